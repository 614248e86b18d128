#pragma once
// The XML import's creation entries that the goods-receipt list reaches by class name; the
// module's start block registers them.
#include "core/call_registry.h"

#include <span>

// "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo": Documento is the XML, ChaveNota its access key,
// Empresa the company. Tipo "NFE" runs the NF-e import, any other the CT-e import; while the
// list's unattended import of several CT-e runs (ModoMultiCTe) the form is driven unshown
// with the list's category, account and cost object, and saves.
std::span<const TEntradaRegistro> EntradasImportacaoXml();
void RegistraEntradasImportacaoXml();

// The three calling protocols, one per caller.
TForm* ImportaNFe(const TArgumentosChamada& Argumentos);
TForm* ImportaCTe(const TArgumentosChamada& Argumentos);
TForm* ImportaMultiCTe(const TArgumentosChamada& Argumentos);
// "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo" (NF-e 3.10, CT-e 2.00 and the CT-e of other
// layouts the multi import sends there): the same protocols on the older form; under the
// multi import it runs its show step and shows its boxes.
template <class TForma>
TForm* ImportaNFeEm(const TArgumentosChamada& Argumentos);
template <class TForma>
TForm* ImportaCTeEm(const TArgumentosChamada& Argumentos);
TForm* ImportaMultiCTeV2(const TArgumentosChamada& Argumentos);

// The name a module's build asks for (-Wl,--undefined=RecvEntradasImportacaoXml) so that the
// table is linked before the start unit that registers it.
extern "C" void RecvEntradasImportacaoXml();
