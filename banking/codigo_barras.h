#pragma once
// Bank-slip and collection-bill codes as the modality form captures them: the check of a typed
// slip bar code or digitable line, the line turned into its bar code, and the decoding of a
// utility or tax bill's 44-digit bar code (FEBRABAN collection layout) into the four blocks of
// its digitable line, its amount and its due date.
#include "platform/base/datetime.h"

#include <string>

// The outcome of the slip edit's check, each with the text the form shows.
enum class TConferenciaBoleto { Correto, QuantidadeLinha, LinhaIncorreta, QuantidadeCodigo, CodigoIncorreto };
const char* MensagemConferenciaBoleto(TConferenciaBoleto Conferencia);

// A bar code longer than 44 or a line longer than 47 fails its count. A shorter text passes
// the count and is checked with the positions it lacks counting as 0 (a bar code is padded
// to 44 on the right); a bar code shorter than 5 or a line shorter than 32 lacks the digits
// the check compares and is refused as incorrect. A non-digit raises EConvertError.
TConferenciaBoleto ConfereCodigoBoleto(const std::string& Texto, bool LinhaDigitavel);

// The 44-digit bar code of a 47-digit digitable line: bank and currency, general check
// digit, due factor and amount, then the free field's three pieces.
std::string LinhaDigitavelParaCodigoBarras(const std::string& Linha);

// A decoded collection bar code.
struct TCodBarFEBRABAN {
  std::string codigoBarra;
  std::string linhaDigitavelBloco1;
  std::string linhaDigitavelBloco2;
  std::string linhaDigitavelBloco3;
  std::string linhaDigitavelBloco4;
  TDateTime DataVencimento = 0;  // 0 = no due date
  double Valor = 0;
};

enum class TDecodificacaoFEBRABAN { Correta, QuantidadeIncorreta, DigitoIncorreto };

// Fills Resultado from the code. The due date is read from the free field (positions 20-27,
// or 24-31 for segment 6) as YYYYMMDD; a date that does not exist, or one before the
// title's issue date, counts as none. Modulo 10 for value types 6 and 7, else 11.
TDecodificacaoFEBRABAN DecodificaFEBRABAN(const std::string& Codigo, TDateTime DataEmissao, TCodBarFEBRABAN& Resultado);
// The modulus of a collection code or line by its value type (third character).
int ModuloFEBRABAN(const std::string& Codigo);
// The due date a 44-digit collection code carries, 0 for none.
TDateTime VencimentoFEBRABAN(const std::string& Codigo, TDateTime DataEmissao);
// True when the 12-character block's last character is the check digit of its first 11
// (a non-digit counts as 0).
bool BlocoFEBRABANCorreto(const std::string& Bloco, int Modulo);
