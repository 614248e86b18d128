/*
 * Turns a slip's data into its 44-digit bar code, its 47-digit digitable line and a printable
 * page. The bank's own free field comes first, the bar code is built around it with a general
 * check digit, and the line is rearranged from that bar code. The page shows the line as text and
 * the code as bars, and the PDF is written from the page. Nothing is cached, so each call works
 * from the current field values, and a bank without a layout stops all of these with an exception.
 */
#include "banking/gb_titulo.h"

#include "core/check_digits.h"
#include "platform/base/exceptions.h"
#include "platform/report/document_render.h"

#include <algorithm>
#include <cmath>

namespace {

std::string Digitos(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The digits right-aligned in `tamanho` places, zeros on the left (the rightmost kept).
std::string Zeros(const std::string& texto, size_t tamanho) {
  // Fixed widths hold the code together: in 4 places "12" becomes "0012" and "12.345-6" becomes
  // "3456".
  const std::string d = Digitos(texto);
  return d.size() >= tamanho ? d.substr(d.size() - tamanho) : std::string(tamanho - d.size(), '0') + d;
}

}  // namespace

int FatorVencimento(TDateTime Vencimento) {
  const double dia = std::floor(Vencimento);
  const double reinicio = EncodeDate(2025, 2, 22);
  // The factor has four digits, so the count starts again once it is used up: 21/02/2025 gives
  // 9999 and 22/02/2025 gives 1000.
  if (dia >= reinicio) return 1000 + static_cast<int>(dia - reinicio);
  return static_cast<int>(dia - EncodeDate(1997, 10, 7));
}

// Weights run 2 to 9 from the right and then start again. For "12" the sum is 2 × 2 + 1 × 3 = 7,
// so the digit is 11 - 7 = 4. Remainders 0 and 1 would give 11 and 10, which do not fit one place,
// and become 1. The text must hold digits only.
int DigitoGeralCodigoBarras(const std::string& CodigoSemDigito) {
  int soma = 0, peso = 2;
  for (auto it = CodigoSemDigito.rbegin(); it != CodigoSemDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto == 0 || resto == 1 || resto == 10 ? 1 : 11 - resto;
}

int TgbTitulo::Banco() const {
  // stoi stops at the first non-digit, so "341-7" gives 341. An empty or non-numeric code gives 0,
  // which has no layout in CampoLivre and raises its exception there.
  try {
    return std::stoi(Cedente.ContaBancaria.Banco.Codigo);
  } catch (const std::exception&) {
    return 0;
  }
}

// Every layout must come to exactly 25 digits, for example 4 + 2 + 11 + 7 + 1 for bank 237,
// because the bar code and the digitable line cut at fixed positions.
std::string TgbTitulo::CampoLivre() const {
  const std::string& Agencia = Cedente.ContaBancaria.CodigoAgencia;
  const std::string& Conta = Cedente.ContaBancaria.NumeroConta;
  const std::string& Convenio = Cedente.CodigoCedente;
  switch (Banco()) {
    case 1:  // agreement of 7 digits: six zeros, the 17-digit nosso número, the portfolio
      return "000000" + Zeros(NossoNumero, 17) + Zeros(Carteira, 2);
    case 33:  // "9", beneficiary, nosso número with its digit, IOF 0, portfolio
      return "9" + Zeros(Convenio, 7) + Zeros(NossoNumero, 13) + "0" + Zeros(Carteira, 3);
    case 104: {  // SIGCB: beneficiary and its digit, the nosso número in three pieces, then its digit
      const std::string beneficiario = Zeros(Convenio, 6);
      const std::string nn = Zeros(NossoNumero, 17);
      // With nosso número 14000000000012345 the pieces are 000, 1, 000, 4 and 000012345: its first
      // two digits are moved in between the groups. The last digit covers all 24 before it.
      const std::string livre = beneficiario + std::to_string(DigitoModulo(beneficiario, 11)) + nn.substr(2, 3) +
                                nn.substr(0, 1) + nn.substr(5, 3) + nn.substr(1, 1) + nn.substr(8, 9);
      return livre + std::to_string(DigitoModulo(livre, 11));
    }
    case 237:  // branch, portfolio, nosso número, account, 0
      return Zeros(Agencia, 4) + Zeros(Carteira, 2) + Zeros(NossoNumero, 11) + Zeros(Conta, 7) + "0";
    case 341: {  // portfolio, nosso número and its digit, branch, account and its digit, 000
      const std::string agencia = Zeros(Agencia, 4), conta = Zeros(Conta, 5), carteira = Zeros(Carteira, 3),
                        nn = Zeros(NossoNumero, 8);
      // The first check digit is worked out over branch, account, portfolio and nosso número in
      // that order, which is not the order they are placed in.
      return carteira + nn + std::to_string(DigitoModulo(agencia + conta + carteira + nn, 10)) + agencia + conta +
             std::to_string(DigitoModulo(agencia + conta, 10)) + "000";
    }
    case 756:  // portfolio, branch, modality, beneficiary, nosso número, instalment 001
      return Zeros(Carteira, 1) + Zeros(Agencia, 4) + Zeros(Modalidade.empty() ? "01" : Modalidade, 2) +
             Zeros(Convenio, 7) + Zeros(NossoNumero, 8) + "001";
    default:
      throw Exception("Leiaute de boleto não disponível para o banco " + Cedente.ContaBancaria.Banco.Codigo + ".");
  }
}

std::string TgbTitulo::CodigoBarras() const {
  const std::string banco = Zeros(std::to_string(Banco()), 3);
  // Rounding matters: 0.29 × 100 falls just under 29 in floating point and would lose a cent if
  // cut off.
  const std::string valor = Zeros(std::to_string(std::llround(ValorDocumento * 100)), 10);
  const std::string fator = Zeros(std::to_string(FatorVencimento(DataVencimento)), 4);
  const std::string semDigito = banco + "9" + fator + valor + CampoLivre();
  // The general digit is worked out over the other 43 digits and only then put in as the fifth.
  return semDigito.substr(0, 4) + std::to_string(DigitoGeralCodigoBarras(semDigito)) + semDigito.substr(4);
}

std::string TgbTitulo::LinhaDigitavel() const { return LinhaDigitavelDoCodigo(CodigoBarras()); }

std::string LinhaDigitavelDoCodigo(const std::string& CodigoBarras) {
  // Expects a full 44-digit code. The free field, last in the bar code, comes first in the line,
  // split 5, 10 and 10 with a modulo 10 digit closing each field; the general digit, factor and
  // amount follow.
  const std::string livre = CodigoBarras.substr(19, 25);
  const std::string campo1 = CodigoBarras.substr(0, 4) + livre.substr(0, 5);
  const std::string campo2 = livre.substr(5, 10);
  const std::string campo3 = livre.substr(15, 10);
  return campo1 + std::to_string(DigitoModulo(campo1, 10)) + campo2 + std::to_string(DigitoModulo(campo2, 10)) +
         campo3 + std::to_string(DigitoModulo(campo3, 10)) + CodigoBarras.substr(4, 1) + CodigoBarras.substr(5, 14);
}

std::vector<int> BarrasIntercalado2de5(const std::string& Digitos) {
  static const char* const padroes[] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                        "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
  std::vector<int> barras{1, 1, 1, 1};
  // Digits go in pairs, the first drawn by the bars and the second by the spaces between them, so
  // the count must be even: "01" gives 1,3,1,1,3,1,3,1,1,3. Only digits may come in, as each one
  // indexes the table.
  for (size_t i = 0; i + 1 < Digitos.size(); i += 2) {
    const char* barra = padroes[Digitos[i] - '0'];
    const char* espaco = padroes[Digitos[i + 1] - '0'];
    for (int k = 0; k < 5; ++k) {
      barras.push_back(barra[k] == 'w' ? 3 : 1);
      barras.push_back(espaco[k] == 'w' ? 3 : 1);
    }
  }
  barras.insert(barras.end(), {3, 1, 1});
  return barras;
}

TReportDocument TgbTitulo::Documento() const {
  // Worked out before any drawing, so an unsupported bank raises its exception with no page begun.
  const std::string codigo = CodigoBarras();
  const std::string linha = LinhaDigitavel();
  const std::string linhaFormatada = linha.substr(0, 5) + "." + linha.substr(5, 5) + " " + linha.substr(10, 5) + "." +
                                     linha.substr(15, 6) + " " + linha.substr(21, 5) + "." + linha.substr(26, 6) + " " +
                                     linha.substr(32, 1) + " " + linha.substr(33);
  TReportDocument documento;
  documento.Title = "Boleto " + NumeroDocumento;
  TDocPage pagina;
  const auto texto = [&](double x, double y, double w, const std::string& t, double tamanho = 9, bool negrito = false) {
    TDocText item;
    item.Box = {x, y, w, 6};
    item.Text = t;
    item.Font.Size = tamanho;
    item.Font.Bold = negrito;
    pagina.Items.push_back(item);
  };
  const auto caixa = [&](double x, double y, double w, double h) {
    TDocBox b;
    b.Box = {x, y, w, h};
    pagina.Items.emplace_back(std::in_place_type<TDocBox>, b);
  };
  const std::string banco = std::to_string(Banco());
  // Pads to three places, bank 1 showing as 001; the min keeps the unsigned subtraction from
  // wrapping on a longer number.
  const std::string bancoTexto = std::string(3 - std::min<size_t>(3, banco.size()), '0') + banco;
  const std::string valor = std::to_string(std::llround(ValorDocumento * 100));
  // The comma is set into the cents by text: 5 gives "0,05" and 123456 gives "1234,56", with no
  // thousands separator.
  const std::string valorTexto = (valor.size() > 2 ? valor.substr(0, valor.size() - 2) : "0") + "," +
                                 (valor.size() >= 2 ? valor.substr(valor.size() - 2) : "0" + valor);
  int dia = 0, mes = 0, ano = 0;
  DecodeDate(DataVencimento, ano, mes, dia);
  const auto dois = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  const std::string vencimento = dois(dia) + "/" + dois(mes) + "/" + std::to_string(ano);
  // The payer's receipt.
  texto(10, 10, 60, bancoTexto, 14, true);
  texto(10, 18, 120, "Recibo do Pagador", 10, true);
  caixa(10, 25, 190, 40);
  if (ReciboPersonalizado.empty()) {
    texto(12, 27, 120, "Beneficiário: " + Cedente.Nome);
    texto(12, 34, 120, "Pagador: " + Sacado.Nome);
    texto(12, 41, 90, "Nosso Número: " + NossoNumero);
    texto(12, 48, 90, "Vencimento: " + vencimento);
    texto(12, 55, 90, "Valor do Documento: " + valorTexto);
  } else {
    for (size_t i = 0; i < ReciboPersonalizado.size() && i < 6; ++i)
      texto(12, 27 + 6.0 * static_cast<double>(i), 186, ReciboPersonalizado[i], 8);
  }
  // The compensation form.
  TDocLine corte;
  corte.X1 = 10;
  corte.X2 = 200;
  corte.Y1 = corte.Y2 = 80;
  pagina.Items.push_back(corte);
  texto(10, 90, 30, bancoTexto, 14, true);
  texto(45, 90, 155, linhaFormatada, 11, true);
  caixa(10, 98, 190, 80);
  texto(12, 100, 150, "Local de Pagamento: " + LocalPagamento);
  texto(12, 107, 120, "Beneficiário: " + Cedente.Nome);
  texto(140, 107, 58, "Vencimento: " + vencimento);
  texto(12, 114, 120, "Nº do Documento: " + NumeroDocumento);
  texto(140, 114, 58, "Nosso Número: " + NossoNumero);
  texto(140, 121, 58, "Valor: " + valorTexto);
  texto(12, 121, 120, "Instruções:");
  std::vector<std::string> impressas;
  // Six instructions reach down to 157 + 6 = 163, just above the payer at 165.
  for (size_t i = 0; i < Instrucoes.size() && i < 6; ++i) {
    texto(12, 127 + 6.0 * static_cast<double>(i), 120, Instrucoes[i], 8);
    impressas.push_back(Instrucoes[i]);
  }
  texto(12, 165, 180, "Pagador: " + Sacado.Nome);
  // The bar code: a narrow unit of 0.33 mm, wide three times as much, 13 mm high.
  double x = 12;
  bool barra = true;
  for (int largura : BarrasIntercalado2de5(codigo)) {
    // Only bars are drawn; a space just moves x on. The widths begin and end with a bar, and 44
    // digits take 405 units, about 134 mm.
    if (barra) {
      TDocBox b;
      b.Box = {x, 185, 0.33 * largura, 13};
      // No outline, since a pen would widen the bars and narrow the spaces between them.
      b.PenWidth = 0;
      b.Filled = true;
      b.FillColor = 0x000000;
      pagina.Items.emplace_back(std::in_place_type<TDocBox>, b);
    }
    x += 0.33 * largura;
    barra = !barra;
  }
  documento.Pages.push_back(pagina);
  return documento;
}

std::vector<std::string> TgbTitulo::GerarPDF(const std::string& Arquivo) const {
  const TReportDocument documento = Documento();
  SavePdf(documento, Arquivo);
  std::vector<std::string> impressas;
  // Reports which instructions were printed; the limit of six must stay the same as in Documento.
  for (size_t i = 0; i < Instrucoes.size() && i < 6; ++i) impressas.push_back(Instrucoes[i]);
  return impressas;
}
