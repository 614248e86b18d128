/*
 * Stands in for the slip component: it collects documents through method names, turns each into a
 * title and prints it as a PDF. The caller writes properties by path first; nothing is interpreted
 * until ImprimeBoletosSemPreview, when Boleto reads the account's paths and the document's paths
 * together. Bank and portfolio come from the module settings instead. A custom receipt arrives as
 * HTML and is reduced to plain lines.
 */
#include "banking/cobrebemx.h"

#include "core/module_settings.h"
#include "core/shell_files.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/report/document_render.h"

#include <filesystem>

const char* const kProgIdCobreBemX = "CobreBemX.ContaCorrente";

namespace {

// The value itself does not matter; initialising it registers the maker at program start, before
// CriaObjetoAutomacao is asked for this ProgID.
const bool registrado = [] {
  RegistraObjetoAutomacao(kProgIdCobreBemX, [] { return std::make_shared<TCobreBemXContaCorrente>(); });
  return true;
}();

// Treats "\r\n", "\r" and "\n" each as one break and returns at least one line, even for an empty
// text. "a\r\n\r\nb" gives "a", "" and "b"; both callers drop the blank lines.
std::vector<std::string> SeparaLinhas(const std::string& Texto) {
  std::vector<std::string> linhas(1);
  for (size_t i = 0; i < Texto.size(); ++i) {
    if (Texto[i] == '\r' || Texto[i] == '\n') {
      if (Texto[i] == '\r' && i + 1 < Texto.size() && Texto[i + 1] == '\n') ++i;
      linhas.emplace_back();
    } else {
      linhas.back() += Texto[i];
    }
  }
  return linhas;
}

// "1234-5" -> "1234": the number without its check digit.
std::string AntesDoTraco(const std::string& Texto) { return Texto.substr(0, Texto.find('-')); }

}  // namespace

std::shared_ptr<TObjetoAutomacao> TDocumentoCobreBemX::Chama(const std::string& Metodo) {
  if (!SameText(Metodo, "EnderecosEmailSacado.Add")) return TObjetoAutomacao::Chama(Metodo);
  // The list shares ownership with the caller, so the address stays alive after the returned
  // pointer is gone.
  EnderecosEmailSacado.push_back(std::make_shared<TObjetoAutomacao>());
  return EnderecosEmailSacado.back();
}

// Supplies a default for the one path the caller reads without writing; a value written explicitly
// takes precedence.
Variant TCobreBemXContaCorrente::Le(const std::string& Caminho) const {
  // The nosso número's digits before its check digit.
  if (SameText(Caminho, "MascaraNossoNumero") && !Escrita(Caminho)) return Variant(std::string("17"));
  return TObjetoAutomacao::Le(Caminho);
}

std::shared_ptr<TObjetoAutomacao> TCobreBemXContaCorrente::Chama(const std::string& Metodo) {
  if (SameText(Metodo, "DocumentosCobranca.Clear")) {
    DocumentosCobranca.clear();
    // Clearing and printing make no object, so their result must not be dereferenced.
    return nullptr;
  }
  if (SameText(Metodo, "DocumentosCobranca.Add")) {
    DocumentosCobranca.push_back(std::make_shared<TDocumentoCobreBemX>());
    return DocumentosCobranca.back();
  }
  if (!SameText(Metodo, "ImprimeBoletosSemPreview")) return TObjetoAutomacao::Chama(Metodo);
  for (const auto& documento : DocumentosCobranca) {
    const TgbTitulo boleto = Boleto(*documento);
    // The name comes from the document number, so printing the same number again writes to the
    // same file.
    const std::string arquivo =
        (std::filesystem::temp_directory_path() / ("CobreBemX_" + NomeArquivoValido(boleto.NumeroDocumento) + ".pdf"))
            .string();
    SavePdf(boleto.Documento(), arquivo);
    ImprimeArquivo(arquivo);
    // Recorded only once the file has gone through ImprimeArquivo; if one document fails, the list
    // still names those before it.
    Impressos.push_back(arquivo);
  }
  return nullptr;
}

TgbTitulo TCobreBemXContaCorrente::Boleto(const TDocumentoCobreBemX& d) const {
  // Turns the error for a path never written into an empty text, so optional data may be missing
  // from the slip.
  const auto texto = [](const TObjetoAutomacao& o, const char* caminho) {
    try {
      return o.Le(caminho).AsString();
    } catch (const Exception&) {
      return std::string();
    }
  };
  TgbTitulo t;
  t.Cedente.ContaBancaria.Banco.Codigo = ConfiguracaoModulo(VariavelBancoCobreBemX);
  // The bank is required, so its absence stops the printing before a file is written; the
  // portfolio setting read next may be empty.
  if (t.Cedente.ContaBancaria.Banco.Codigo.empty())
    throw Exception("Licença do CobreBemX sem banco: informe " + std::string(VariavelBancoCobreBemX) + ".");
  t.Carteira = ConfiguracaoModulo(VariavelCarteiraCobreBemX);
  // A text without a dash is kept whole, as find then yields npos and substr takes everything.
  t.Cedente.ContaBancaria.CodigoAgencia = AntesDoTraco(texto(*this, "CodigoAgencia"));
  t.Cedente.ContaBancaria.NumeroConta = AntesDoTraco(texto(*this, "NumeroContaCorrente"));
  t.Cedente.CodigoCedente = AntesDoTraco(texto(*this, "CodigoCedente"));
  t.Cedente.Nome = texto(*this, "PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome");
  t.NumeroDocumento = texto(d, "NumeroDocumento");
  t.NossoNumero = texto(d, "NossoNumero");
  t.Sacado.Nome = texto(d, "NomeSacado");
  const std::string vencimento = texto(d, "DataVencimento");
  // Expects the day-first text that PreencheDocumentoCobreBemX writes; the two must change
  // together.
  if (!vencimento.empty()) t.DataVencimento = StrToDate(vencimento);
  // Read without the forgiving helper: a document with no amount raises an error instead of
  // printing as zero.
  t.ValorDocumento = d.Le("ValorDocumento").AsFloat();
  for (const std::string& linha : SeparaLinhas(texto(d, "PadroesBoleto.InstrucoesCaixa")))
    if (!Trim(linha).empty()) t.Instrucoes.push_back(linha);
  if (texto(*this, "PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto") == "PadraoReciboPersonalizado")
    t.ReciboPersonalizado = TextoDoHtml(texto(*this, "PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado"));
  return t;
}

// Drops the tags and keeps the text between them, trimmed and without blank lines.
// "<p>Um</p><b>Dois</b>" becomes "Um" and "Dois": the closing paragraph breaks the line, the bold
// tags do not. Entities pass through as written.
std::vector<std::string> TextoDoHtml(const std::string& Html) {
  std::string semTags;
  bool dentro = false;
  for (size_t i = 0; i < Html.size(); ++i) {
    const char c = Html[i];
    if (c == '<') {
      dentro = true;
      // A line break or the end of a block ends the line.
      const std::string tag = UpperCase(Html.substr(i, 4));
      if (tag.rfind("<BR", 0) == 0 || tag.rfind("</P", 0) == 0 || tag.rfind("</TR", 0) == 0 ||
          tag.rfind("</DI", 0) == 0)
        semTags += '\n';
    } else if (c == '>') {
      dentro = false;
    } else if (!dentro) {
      semTags += c;
    }
  }
  std::vector<std::string> linhas;
  for (const std::string& linha : SeparaLinhas(semTags))
    if (!Trim(linha).empty()) linhas.push_back(Trim(linha));
  return linhas;
}
