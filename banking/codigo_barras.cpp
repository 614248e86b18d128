/*
 * Checks and decodes the digit strings of bank slips and collection bills by cutting them at fixed
 * positions counted from 1. The slip side validates a typed text and rearranges a digitable line
 * into its bar code. The collection side takes one modulus from the code's third character and
 * uses it both to test the general check digit and to work out the digit added to each block. No
 * state is kept between calls, and short input yields short or empty pieces, which the decoder
 * allows for.
 */
#include "banking/codigo_barras.h"

#include "core/check_digits.h"

#include <charconv>
#include <cmath>

namespace {

// Characters [first, first + count) counted from 1; fewer when the text ends first.
std::string Trecho(const std::string& texto, size_t primeiro, size_t quantidade) {
  if (primeiro == 0 || primeiro > texto.size()) return {};
  return texto.substr(primeiro - 1, quantidade);
}

// The whole text must be a number: "20A5" is refused although valor already holds 20 by then, so
// use valor only when the result is true.
bool LeInteiro(const std::string& texto, int& valor) {
  if (texto.empty()) return false;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return erro == std::errc() && fim == texto.data() + texto.size();
}

}  // namespace

const char* MensagemConferenciaBoleto(TConferenciaBoleto Conferencia) {
  switch (Conferencia) {
    case TConferenciaBoleto::QuantidadeLinha: return "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!";
    case TConferenciaBoleto::LinhaIncorreta:
      return "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!";
    case TConferenciaBoleto::QuantidadeCodigo: return "Atenção! Quantidade de dígitos do Código de Barra Incorreta!";
    case TConferenciaBoleto::CodigoIncorreto:
      return "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!";
    case TConferenciaBoleto::Correto: break;
  }
  return "";
}

TConferenciaBoleto ConfereCodigoBoleto(const std::string& Texto, bool LinhaDigitavel) {
  if (LinhaDigitavel) {
    if (Texto.size() > 47) return TConferenciaBoleto::QuantidadeLinha;
    if (Texto.size() < 32 || !ValidaLinhaDigitavel(Texto)) return TConferenciaBoleto::LinhaIncorreta;
    return TConferenciaBoleto::Correto;
  }
  if (Texto.size() > 44) return TConferenciaBoleto::QuantidadeCodigo;
  if (Texto.size() < 5) return TConferenciaBoleto::CodigoIncorreto;
  const std::string codigo = Texto + std::string(44 - Texto.size(), '0');
  return ValidaCodigoBarrasBoleto(codigo) ? TConferenciaBoleto::Correto : TConferenciaBoleto::CodigoIncorreto;
}

std::string LinhaDigitavelParaCodigoBarras(const std::string& Linha) {
  // Positions 10, 21 and 32, the check digits of the line's three fields, are left out, which
  // takes 47 digits down to 3 + 1 + 1 + 14 + 5 + 10 + 10 = 44.
  return Trecho(Linha, 1, 3) + Trecho(Linha, 4, 1) + Trecho(Linha, 33, 1) + Trecho(Linha, 34, 14) +
         Trecho(Linha, 5, 5) + Trecho(Linha, 11, 10) + Trecho(Linha, 22, 10);
}

int ModuloFEBRABAN(const std::string& Codigo) {
  const std::string tipo = Trecho(Codigo, 3, 1);
  return tipo == "6" || tipo == "7" ? 10 : 11;
}

TDateTime VencimentoFEBRABAN(const std::string& Codigo, TDateTime DataEmissao) {
  const std::string livre = Trecho(Codigo, 2, 1) == "6" ? Trecho(Codigo, 24, 21) : Trecho(Codigo, 20, 25);
  int ano = 0, mes = 0, dia = 0;
  TDateTime data = 0;
  if (!LeInteiro(Trecho(livre, 1, 4), ano) || !LeInteiro(Trecho(livre, 5, 2), mes) ||
      !LeInteiro(Trecho(livre, 7, 2), dia) || !TryEncodeDate(ano, mes, dia, data))
    return 0;
  // The time of day is dropped from the issue date, so a bill due on the day of issue keeps its
  // due date.
  return data < std::floor(DataEmissao) ? 0 : data;
}

bool BlocoFEBRABANCorreto(const std::string& Bloco, int Modulo) {
  const char ultimo = Bloco.size() >= 12 ? Bloco[11] : '0';
  const int digito = ultimo >= '0' && ultimo <= '9' ? ultimo - '0' : 0;
  return DigitoModulo(Trecho(Bloco, 1, 11), Modulo) == digito;
}

TDecodificacaoFEBRABAN DecodificaFEBRABAN(const std::string& Codigo, TDateTime DataEmissao,
                                          TCodBarFEBRABAN& Resultado) {
  Resultado = {};
  if (Codigo.size() > 44) return TDecodificacaoFEBRABAN::QuantidadeIncorreta;
  Resultado.codigoBarra = Codigo;
  Resultado.linhaDigitavelBloco1 = Trecho(Codigo, 1, 11);
  Resultado.linhaDigitavelBloco2 = Trecho(Codigo, 12, 11);
  Resultado.linhaDigitavelBloco3 = Trecho(Codigo, 23, 11);
  Resultado.linhaDigitavelBloco4 = Trecho(Codigo, 34, 11);
  long long centavos = 0;
  const std::string valor = Trecho(Codigo, 5, 11);
  // The amount is in cents: "00000012345" gives 123.45. Text that is not wholly a number leaves
  // Valor at 0 without failing the decoding.
  const auto [fim, erro] = std::from_chars(valor.data(), valor.data() + valor.size(), centavos);
  if (!valor.empty() && erro == std::errc() && fim == valor.data() + valor.size())
    Resultado.Valor = static_cast<double>(centavos) / 100;
  Resultado.DataVencimento = VencimentoFEBRABAN(Codigo, DataEmissao);
  const int modulo = ModuloFEBRABAN(Codigo);
  const std::string geral = Trecho(Codigo, 4, 1);
  // The general digit in position 4 is left out of its own calculation. A mismatch clears
  // Resultado again, so the caller gets no half-filled bill.
  if (geral.empty() || std::to_string(DigitoModulo(Trecho(Codigo, 1, 3) + Trecho(Codigo, 5, 40), modulo)) != geral) {
    Resultado = {};
    return TDecodificacaoFEBRABAN::DigitoIncorreto;
  }
  // Runs last because it lengthens each block in place from 11 to 12 characters, the form
  // BlocoFEBRABANCorreto takes.
  for (std::string* bloco : {&Resultado.linhaDigitavelBloco1, &Resultado.linhaDigitavelBloco2,
                             &Resultado.linhaDigitavelBloco3, &Resultado.linhaDigitavelBloco4})
    *bloco += std::to_string(DigitoModulo(*bloco, modulo));
  return TDecodificacaoFEBRABAN::Correta;
}
