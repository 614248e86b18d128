#pragma once
// The note-printing forms other subsystems reach by class name; each module's start block
// registers them.
//
// "TF_Nota_Entrada_Impressao": the print-data dialog on the current note of the list given as
//   Owner, shown modally; the dialog after OK (the caller releases it), nullptr after Cancel.
// "TF_Rel_Nota_Entrada_Unica": the single-note report dialog on the Owner list's note, modally.
// "TF_Relatorio_Recibo_Nota": the material receipt of note ChaveNota printed at once: Documento
//   the receiving user, Tipo the copies.
// "TF_NFe": the NF-e text file of one note: Tipo the kind ("ES" from the goods-receipt
//   lists), ChaveNota the note key; the form is shown, generates and is released.
// "TF_Rel_Nota_Avulsa_Certificado_Inspecao": the certificate and transit guide dialog for the
//   NF-e whose ID_NOTA_FISCAL is ChaveNota, of company Empresa; modally, released after.
#include "core/call_registry.h"

#include <span>

std::span<const TEntradaRegistro> EntradasImpressao();
void RegistraEntradasImpressao();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasImpressao) so that the
// table is linked before the start unit that registers it.
extern "C" void RecvEntradasImpressao();
