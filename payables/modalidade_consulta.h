#pragma once
// The modality rows of a payable title as the modality form reads and writes them: the
// stored columns, the account defaults taken from the supplier (or its entity's first active
// account), the bank names and layout, the tax parameter, the title's totals and the four
// blocks of a bill's line; the update object writes every stored column. The payable detail
// form holds the query and the modality form (banking) edits its rows, so both read this one
// text, as do the probes that stand in for the detail form.
#include "platform/db/query.h"
#include "platform/db/update_sql.h"

#include <string>
#include <vector>

// The stored columns of NORVA_FIN.TITULO_PAGAR_MODALIDADE, in the update object's order.
const std::vector<std::string>& ColunasTituloModalidade();

// Sets the query's SQL (parameter SEQUENCIAL_TITULO_PAGAR), cached updates and update object.
void PreparaConsultaTituloModalidade(TQuery& Q_Titulo_Modalidade, TUpdateSQL& Upd_Titulo_Modalidade);
