#include "platform/office/document_merge.h"

#include "platform/base/text.h"
#include "platform/office/errors.h"

#include <zip.h>
#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace office {

namespace {

struct TZipFechado {
  void operator()(zip_t* zip) const {
    if (zip) zip_discard(zip);
  }
};
using TZip = std::unique_ptr<zip_t, TZipFechado>;

TZip Abre(const std::filesystem::path& file, int flags) {
  int erro = 0;
  return TZip(zip_open(file.c_str(), flags, &erro));
}

bool TemParte(zip_t* zip, const char* nome) { return zip_name_locate(zip, nome, 0) >= 0; }

// A part is read only when its declared size and its compression ratio are believable: a
// small model may not unpack into gigabytes.
std::string LeParte(zip_t* zip, zip_int64_t indice, const char* nome) {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat_index(zip, static_cast<zip_uint64_t>(indice), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
    throw EOfficeError("Parte ilegível no documento");
  if (info.size > kTamanhoMaximoParte)
    throw EOfficeError(std::string("A parte ") + nome + " do documento passa de " +
                       std::to_string(kTamanhoMaximoParte / (1024 * 1024)) + " MB");
  if ((info.valid & ZIP_STAT_COMP_SIZE) && info.size > kTamanhoLivreDeRazao &&
      info.size > kRazaoMaximaCompressao * std::max<zip_uint64_t>(info.comp_size, 1))
    throw EOfficeError(std::string("A parte ") + nome + " do documento tem compressão acima de " +
                       std::to_string(kRazaoMaximaCompressao) + ":1");
  std::string bytes(static_cast<std::size_t>(info.size), '\0');
  zip_file_t* parte = zip_fopen_index(zip, static_cast<zip_uint64_t>(indice), 0);
  if (!parte) throw EOfficeError("Parte ilegível no documento");
  const zip_int64_t lidos = zip_fread(parte, bytes.data(), bytes.size());
  zip_fclose(parte);
  if (lidos != static_cast<zip_int64_t>(bytes.size())) throw EOfficeError("Parte ilegível no documento");
  return bytes;
}

// Upper case for matching, byte for byte (a letter whose capital takes other bytes keeps its own).
std::string Maiusculas(const std::string& texto) {
  const std::string maiusculo = UpperCase(texto);
  if (maiusculo.size() == texto.size()) return maiusculo;
  std::string ascii = texto;
  for (char& c : ascii)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ascii;
}

struct TTroca {
  std::size_t inicio, fim;
  const std::string* valor;
};

// The tags in upper case with their values (the first of a repeated field wins), and the
// longest tag's length.
struct TTags {
  std::unordered_map<std::string, std::string> Valores;
  std::size_t Maior = 0;
};

bool ParagrafoOuNota(std::string_view nome) {
  return nome == "w:p" || nome == "text:p" || nome == "text:h" || nome == "w:instrText" || nome == "text:note";
}

// The text nodes of one paragraph in reading order, as a .docx writes runs (w:t) and an .odt
// spans (any text below the paragraph that is not inside a nested paragraph or a note).
// Walked with a stack of its own: a model's nesting never reaches the process's stack.
void ColetaTextos(pugi::xml_node paragrafo, TDocumentKind tipo, std::vector<pugi::xml_node>& textos) {
  std::vector<pugi::xml_node> pendentes;
  for (pugi::xml_node filho = paragrafo.last_child(); filho; filho = filho.previous_sibling())
    pendentes.push_back(filho);
  while (!pendentes.empty()) {
    const pugi::xml_node no = pendentes.back();
    pendentes.pop_back();
    if (no.type() == pugi::node_pcdata) {
      if (tipo == TDocumentKind::Odt || std::string_view(no.parent().name()) == "w:t") textos.push_back(no);
    } else if (no.type() == pugi::node_element && !ParagrafoOuNota(no.name())) {
      for (pugi::xml_node filho = no.last_child(); filho; filho = filho.previous_sibling()) pendentes.push_back(filho);
    }
  }
}

bool Substitui(pugi::xml_node paragrafo, TDocumentKind tipo, const TTags& tags) {
  std::vector<pugi::xml_node> textos;
  ColetaTextos(paragrafo, tipo, textos);
  if (textos.empty()) return false;
  std::string junto;
  std::vector<std::size_t> inicios;
  for (const auto& t : textos) {
    inicios.push_back(junto.size());
    junto += t.value();
  }
  const std::string maiusculo = Maiusculas(junto);
  // Each "<<" looks up the text up to the first ">>" within the longest tag's length: one pass
  // over the paragraph, whatever the number of fields.
  std::vector<TTroca> trocas;
  for (std::size_t pos = maiusculo.find("<<"); pos != std::string::npos; pos = maiusculo.find("<<", pos)) {
    const std::size_t fim = maiusculo.find(">>", pos + 2);
    if (fim != std::string::npos && fim + 2 - pos <= tags.Maior) {
      const auto achada = tags.Valores.find(maiusculo.substr(pos, fim + 2 - pos));
      if (achada != tags.Valores.end()) {
        trocas.push_back({pos, fim + 2, &achada->second});
        pos = fim + 2;
        continue;
      }
    }
    ++pos;
  }
  if (trocas.empty()) return false;
  // Each node keeps its characters outside the tags; a tag's value goes where the tag began.
  std::size_t t = 0;
  for (std::size_t i = 0; i < textos.size(); ++i) {
    const std::size_t de = inicios[i], ate = i + 1 < textos.size() ? inicios[i + 1] : junto.size();
    std::string novo;
    for (std::size_t pos = de; pos < ate; ++pos) {
      while (t < trocas.size() && trocas[t].fim <= pos) ++t;
      if (t < trocas.size() && pos >= trocas[t].inicio) {
        if (pos == trocas[t].inicio) novo += *trocas[t].valor;
        continue;
      }
      novo += junto[pos];
    }
    if (novo != textos[i].value()) {
      textos[i].set_value(novo.c_str());
      pugi::xml_node elemento = textos[i].parent();
      if (tipo == TDocumentKind::Docx && !elemento.attribute("xml:space"))
        elemento.append_attribute("xml:space") = "preserve";
    }
  }
  return true;
}

// Every paragraph of the part, inside tables, frames and notes too, walked with a stack of its
// own; a part nested deeper than kNiveisMaximos is refused.
bool SubstituiEm(pugi::xml_node raiz, TDocumentKind tipo, const TTags& tags, const char* nome) {
  bool mudou = false;
  std::vector<std::pair<pugi::xml_node, int>> pendentes{{raiz, 0}};
  while (!pendentes.empty()) {
    const auto [no, nivel] = pendentes.back();
    pendentes.pop_back();
    if (nivel > kNiveisMaximos)
      throw EOfficeError(std::string("A parte ") + nome + " do documento tem mais de " +
                         std::to_string(kNiveisMaximos) + " níveis de elementos aninhados");
    for (pugi::xml_node filho = no.last_child(); filho; filho = filho.previous_sibling()) {
      if (filho.type() != pugi::node_element) continue;
      const std::string_view nomeFilho = filho.name();
      const bool paragrafo =
          tipo == TDocumentKind::Docx ? nomeFilho == "w:p" : nomeFilho == "text:p" || nomeFilho == "text:h";
      if (paragrafo) mudou = Substitui(filho, tipo, tags) || mudou;
      pendentes.emplace_back(filho, nivel + 1);
    }
  }
  return mudou;
}

// The model as a whole within its caps, before any part is read.
void ConfereModelo(zip_t* zip, const std::filesystem::path& model) {
  const std::string nome = model.filename().string();
  const zip_int64_t partes = zip_get_num_entries(zip, 0);
  if (partes > kPartesMaximas)
    throw EOfficeError("O modelo " + nome + " tem mais de " + std::to_string(kPartesMaximas) + " partes");
  unsigned long long total = 0;
  for (zip_int64_t i = 0; i < partes; ++i) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE))
      throw EOfficeError("O modelo " + nome + " tem uma parte ilegível");
    total += info.size;
    if (total > kTamanhoMaximoModelo)
      throw EOfficeError("O modelo " + nome + " passa de " + std::to_string(kTamanhoMaximoModelo / (1024 * 1024)) +
                         " MB descompactado");
  }
}

// A folder of the merged parts beside the output, removed with what it holds when the merge ends.
struct TPastaPartes {
  std::filesystem::path caminho;
  ~TPastaPartes() {
    std::error_code erro;
    std::filesystem::remove_all(caminho, erro);
  }
};

bool ParteDeTexto(TDocumentKind tipo, const std::string& nome) {
  if (tipo == TDocumentKind::Odt) return nome == "content.xml" || nome == "styles.xml";
  return nome == "word/document.xml" ||
         (nome.rfind("word/header", 0) == 0 && nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0) ||
         (nome.rfind("word/footer", 0) == 0 && nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0);
}

}  // namespace

TDocumentKind DocumentKind(const std::filesystem::path& file) {
  TZip zip = Abre(file, ZIP_RDONLY);
  if (!zip) return TDocumentKind::None;
  if (TemParte(zip.get(), "word/document.xml")) return TDocumentKind::Docx;
  if (TemParte(zip.get(), "content.xml")) return TDocumentKind::Odt;
  return TDocumentKind::None;
}

std::string MergeTag(const std::string& field) { return "<<" + UpperCase(field) + ">>"; }

void MergeDocument(const std::filesystem::path& model, const std::filesystem::path& output,
                   const std::vector<std::pair<std::string, std::string>>& values) {
  const TDocumentKind tipo = DocumentKind(model);
  if (tipo == TDocumentKind::None)
    throw EOfficeError("O arquivo " + model.filename().string() + " não é um documento .docx ou .odt");
  TTags tags;
  for (const auto& [campo, valor] : values) {
    std::string tag = Maiusculas(MergeTag(campo));
    tags.Maior = std::max(tags.Maior, tag.size());
    tags.Valores.emplace(std::move(tag), valor);
  }

  const std::filesystem::path temporario = output.string() + ".parcial";
  std::error_code erro;
  std::filesystem::copy_file(model, temporario, std::filesystem::copy_options::overwrite_existing, erro);
  if (erro) throw EOfficeError("Não foi possível gravar " + output.string() + ": " + erro.message());
  try {
    TZip zip = Abre(temporario, 0);
    if (!zip) throw EOfficeError("Não foi possível abrir " + output.string());
    ConfereModelo(zip.get(), model);
    // Each merged part goes to a file of its own, read again only when the zip is written.
    TPastaPartes pasta{output.string() + ".partes"};
    std::filesystem::remove_all(pasta.caminho, erro);
    std::filesystem::create_directory(pasta.caminho, erro);
    if (erro) throw EOfficeError("Não foi possível gravar " + output.string() + ": " + erro.message());
    const zip_int64_t partes = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < partes; ++i) {
      const char* nome = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0);
      if (!nome || !ParteDeTexto(tipo, nome)) continue;
      const std::string xml = LeParte(zip.get(), i, nome);
      pugi::xml_document documento;
      if (!documento.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                                 pugi::encoding_utf8))
        throw EOfficeError(std::string("Parte ilegível no documento: ") + nome);
      if (!SubstituiEm(documento, tipo, tags, nome)) continue;
      const std::filesystem::path arquivo = pasta.caminho / std::to_string(i);
      if (!documento.save_file(arquivo.c_str(), "", pugi::format_raw, pugi::encoding_utf8))
        throw EOfficeError(std::string("Não foi possível gravar a parte ") + nome);
      zip_source_t* fonte = zip_source_file(zip.get(), arquivo.c_str(), 0, -1);
      if (!fonte || zip_file_replace(zip.get(), static_cast<zip_uint64_t>(i), fonte, 0) != 0) {
        if (fonte) zip_source_free(fonte);
        throw EOfficeError(std::string("Não foi possível gravar a parte ") + nome);
      }
    }
    if (zip_close(zip.get()) != 0) throw EOfficeError("Não foi possível gravar " + output.string());
    zip.release();
    std::filesystem::rename(temporario, output, erro);
    if (erro) throw EOfficeError("Não foi possível gravar " + output.string() + ": " + erro.message());
  } catch (...) {
    std::filesystem::remove(temporario, erro);
    throw;
  }
}

}  // namespace office
