#pragma once
// The check of an account's range of nosso números after the server issued one: a notice when
// the range has ended or, if the account asks for it, when it is about to.
#include "platform/base/variant.h"

#include <string>

// True only when the next number lies beyond the range's end. Warns, never stops: any failure
// is swallowed and leaves the result as it stood.
bool VerificaFaixaNossoNumero(const Variant& Banco, const Variant& Conta);
// Shows the notice with the message, modally.
void ExibeMensagemNossoNumero(const std::string& Mensagem);
