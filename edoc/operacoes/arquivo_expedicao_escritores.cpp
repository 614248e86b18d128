// The expedition file's writers: one row of the table per text kind (separator, the rule of a
// row's first and further fields, trimming, header line), the value rules they share and the
// JSON kind. A field's kind comes from its description, its format from the layout row of its
// position; the data statement's columns are those positions. Text is written in
// Windows-1252, each row ending with CR LF.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/os/code_page.h"
#include "platform/os/replacing_file.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <regex>
#include <vector>

namespace {

enum class TTipoCampoExpedicao { TextoFixo, Data, Hora, Zeros, Outro };

// How a column that is not a number is turned into text: the full rule, or the short rule
// of the delimited kinds ("P" and "I", whose separator in a fixed text becomes a blank) or of
// the comma kind ("T": zeros before time, no mask step).
enum class TRegraExpedicao { Completa, CurtaDelimitada, CurtaVirgula };

struct TEscritorExpedicao {
  const char* formato;
  const char* separador;  // before each further field
  TRegraExpedicao primeiro;
  TRegraExpedicao demais;
  bool apara;           // each field's text trimmed
  bool cabecalho;       // a first line of the descriptions joined by the separator
  bool pontoNosDemais;  // a further field's commas written as points
};

constexpr TEscritorExpedicao kEscritores[] = {
    {"F", "", TRegraExpedicao::Completa, TRegraExpedicao::Completa, false, false, false},
    {"P", ";", TRegraExpedicao::Completa, TRegraExpedicao::CurtaDelimitada, true, false, false},
    {"I", "|", TRegraExpedicao::Completa, TRegraExpedicao::CurtaDelimitada, true, false, false},
    {"T", ",", TRegraExpedicao::CurtaVirgula, TRegraExpedicao::CurtaVirgula, true, false, true},
    {"E", ";", TRegraExpedicao::Completa, TRegraExpedicao::Completa, true, true, false},
};

const TEscritorExpedicao* EscritorExpedicao(const std::string& formato) {
  for (const auto& e : kEscritores)
    if (formato == e.formato) return &e;
  return nullptr;
}

struct TCampoExpedicao {
  std::string descricao;
  std::string formato;
  TTipoCampoExpedicao tipo;
};

TTipoCampoExpedicao TipoCampo(const std::string& descricao) {
  if (descricao.starts_with("Texto Fixo")) return TTipoCampoExpedicao::TextoFixo;
  if (descricao.starts_with("Data")) return TTipoCampoExpedicao::Data;
  if (UpperCase(descricao).find("HORA") != std::string::npos) return TTipoCampoExpedicao::Hora;
  if (descricao.starts_with("Zeros")) return TTipoCampoExpedicao::Zeros;
  return TTipoCampoExpedicao::Outro;
}

// Q_LocalizaFormatoCampo for every position at once: the layout's fields by ORDEM.
std::vector<TCampoExpedicao> CamposLayout(double idLayout) {
  auto q = Consulta(
      "SELECT /*PRG #8228*/ D.DESCRICAO, LC.FORMATO\n"
      "  FROM NORVA_VEN.LAYOUT_EXP_REC_CAMPOS LC\n"
      "  JOIN NORVA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D ON D.CAMPO = LC.CAMPO\n"
      " WHERE LC.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT\n"
      " ORDER BY LC.ORDEM",
      {{"ID_LAYOUT", Variant(idLayout)}});
  std::vector<TCampoExpedicao> campos;
  for (q->First(); !q->Eof(); q->Next()) {
    const std::string descricao = Texto(*q, "DESCRICAO");
    campos.push_back({descricao, Texto(*q, "FORMATO"), TipoCampo(descricao)});
  }
  return campos;
}

bool ColunaNumero(const TField& f) { return f.DataType() == ftFloat; }

// The date step: a text that reads as dd/mm/yyyy [hh:nn:ss] written with the format as a
// date pattern.
bool PassoData(std::string& valor, const std::string& formato) {
  static const std::regex data(R"(^\d{2}/\d{2}/\d{4}( \d{2}:\d{2}:\d{2})?$)");
  TDateTime d;
  if (!std::regex_match(valor, data) || !TryStrToDateTime(valor, d)) return false;
  valor = FormatDateTime(formato, d);
  return true;
}

// The mask step: each digit position of the format ("9", also "0") takes the next digit of
// the text, a blank where the digits ran out; the format's other characters are written.
std::string PassoMascara(const std::string& valor, const std::string& formato) {
  std::string digitos;
  for (const char c : valor)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  std::string r;
  size_t i = 0;
  for (const char c : formato) {
    if (c == '9' || c == '0')
      r += i < digitos.size() ? digitos[i++] : ' ';
    else
      r += c;
  }
  return r;
}

std::string Apara(const std::string& s) { return Trim(s); }

// The value rules over the manager's formatting statements.
class TValoresExpedicao {
public:
  explicit TValoresExpedicao(TF_eDoc& f) : f_(f) {}

  std::string Numero(const TCampoExpedicao& c, const TField& coluna) {
    if (coluna.IsNull() && c.formato.starts_with("9")) return " ";
    return f_.formatarNumeroExpedicao(c.formato, coluna.IsNull() ? 0.0 : coluna.AsFloat());
  }

  std::string Completa(const TCampoExpedicao& c, const TField& coluna) {
    std::string r;
    switch (c.tipo) {
      case TTipoCampoExpedicao::TextoFixo: r = c.formato; break;
      case TTipoCampoExpedicao::Data: r = coluna.AsString(); break;
      case TTipoCampoExpedicao::Hora: r = f_.formatarHoraExpedicao(coluna.AsString(), c.formato); break;
      default:
        if (c.formato.starts_with("0") || c.formato.starts_with("9"))
          r = f_.formatarNumeroExpedicao(c.formato, coluna.IsNull() ? 0.0 : coluna.AsFloat());
        else
          r = f_.completarTextoExpedicao(c.formato, coluna.AsString());
    }
    if (!PassoData(r, c.formato) && c.formato.find('9') != std::string::npos &&
        c.tipo != TTipoCampoExpedicao::TextoFixo)
      r = PassoMascara(r, c.formato);
    return r;
  }

  std::string Curta(const TCampoExpedicao& c, const TField& coluna, TRegraExpedicao regra, const char* separador) {
    const bool virgula = regra == TRegraExpedicao::CurtaVirgula;
    std::string r;
    if (c.tipo == TTipoCampoExpedicao::TextoFixo)
      r = virgula ? c.formato : StringReplace(c.formato, separador, " ", rfReplaceAll);
    else if (c.tipo == TTipoCampoExpedicao::Hora)
      r = f_.formatarHoraExpedicao(coluna.AsString(), c.formato);
    else if (c.tipo == TTipoCampoExpedicao::Zeros)
      r = c.formato;
    else
      r = StringReplace(coluna.AsString(), ",", ".", rfReplaceAll);
    if (!PassoData(r, c.formato) && !virgula && c.formato.find('9') != std::string::npos &&
        c.tipo != TTipoCampoExpedicao::TextoFixo)
      r = PassoMascara(r, c.formato);
    return r;
  }

private:
  TF_eDoc& f_;
};

void GravaTexto(const std::string& arquivo, const std::string& texto) {
  // The private temporary folder's file, read back and mailed: never written through a link.
  try {
    os::GravaArquivoExclusivo(arquivo, os::Utf8ToCodePage(texto, os::TCodePage::Windows1252), true, 0600);
  } catch (const std::exception&) {
    throw Exception("Não foi possível gravar o arquivo " + arquivo);
  }
}

}  // namespace

void TF_eDoc::gravarArquivoTextoExpedicao(TQuery& dados, const std::string& formato, double idLayout,
                                          const std::string& arquivo) {
  const TEscritorExpedicao* escritor = EscritorExpedicao(formato);
  if (!escritor) return;
  const std::vector<TCampoExpedicao> campos = CamposLayout(idLayout);
  const int n = std::min(static_cast<int>(campos.size()), dados.FieldCount());
  TValoresExpedicao valores(*this);
  std::string texto;
  if (escritor->cabecalho) {
    for (int i = 0; i < n; ++i) texto += (i ? escritor->separador : "") + campos[i].descricao;
    texto += "\r\n";
  }
  for (dados.First(); !dados.Eof(); dados.Next()) {
    std::string linha;
    for (int i = 0; i < n; ++i) {
      const TCampoExpedicao& c = campos[i];
      const TField& coluna = dados.Fields(i);
      vCampoExpedicao = std::to_string(i + 1) + " - " + c.descricao;
      const TRegraExpedicao regra = i == 0 ? escritor->primeiro : escritor->demais;
      std::string v;
      if (ColunaNumero(coluna))
        v = valores.Numero(c, coluna);
      else if (regra == TRegraExpedicao::Completa)
        v = valores.Completa(c, coluna);
      else
        v = valores.Curta(c, coluna, regra, escritor->separador);
      if (i > 0 && escritor->pontoNosDemais) v = StringReplace(v, ",", ".", rfReplaceAll);
      if (escritor->apara) v = Apara(v);
      linha += (i ? escritor->separador : "") + v;
    }
    texto += linha + "\r\n";
  }
  GravaTexto(arquivo, texto);
}

void TF_eDoc::gravarArquivoJsonExpedicao(TQuery& dados, double idLayout, const std::string& arquivo) {
  const std::vector<TCampoExpedicao> campos = CamposLayout(idLayout);
  const int n = std::min(static_cast<int>(campos.size()), dados.FieldCount());
  nlohmann::ordered_json lista = nlohmann::ordered_json::array();
  for (dados.First(); !dados.Eof(); dados.Next()) {
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (int i = 0; i < n; ++i) {
      const TCampoExpedicao& c = campos[i];
      const TField& coluna = dados.Fields(i);
      vCampoExpedicao = std::to_string(i + 1) + " - " + c.descricao;
      if (ColunaNumero(coluna)) {
        const double v = coluna.IsNull() ? 0.0 : coluna.AsFloat();
        if (v == static_cast<double>(static_cast<long long>(v)))
          objeto[c.descricao] = static_cast<long long>(v);
        else
          objeto[c.descricao] = v;
      } else {
        std::string v = c.tipo == TTipoCampoExpedicao::TextoFixo ? c.formato : coluna.AsString();
        PassoData(v, c.formato);
        objeto[c.descricao] = v;
      }
    }
    lista.push_back(std::move(objeto));
  }
  GravaTexto(arquivo, lista.dump() + "\r\n");
}
