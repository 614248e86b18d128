#pragma once
// The banking forms other libraries reach by class name; each module's start block registers
// them.
#include "core/call_registry.h"

#include <span>

// "TF_Titulo_Pagar_Detalhe_Modalidade": the payment-modality form, created owned by the
// payable detail form (Argumentos.Owner) and bound to its published modality data source and
// to the payable list's title. The caller keeps the returned form and opens it through the
// record-form entry points with its modality query.
// "TF_eDocImpressaoBoleto": the slip run (never shown) of the company Argumentos.Empresa,
// owned by Argumentos.Owner, offering IImpressaoBoletoEDoc (core/impressao_boleto_edoc.h).
// The registration also sets core's slip-registration calls.
std::span<const TEntradaRegistro> EntradasBanking();
void RegistraEntradasBanking();

// The name a module's build asks for (-Wl,--undefined=RecvEntradasBanking) so that the table
// is linked before the start unit that registers it.
extern "C" void RecvEntradasBanking();
