#pragma once
// The slip row of a receivable title: the standard text and the one used while the document
// manager shows a note tab. Both end with the switchable blocks "CRITERIO-00" (titles of key 10
// of NORVA.CLAUSULA_IN) and "CRITERIO-01" (notes of key 9) and bind OPCAO_VALOR and DATA_BASE.
extern const char* const kTextoBoletoLaser;
extern const char* const kTextoBoletoAvulsaLaser;
