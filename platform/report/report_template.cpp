/*
 * Saves a report's layout as XML text and loads it back. SaveReportTemplate walks the bands and
 * elements through SalvaBanda and SalvaElemento. LoadReportTemplate parses the text, checks
 * version, nesting and encoding, and then fills the report through Carrega, LeBanda and
 * LeElemento. Both directions share the name tables for the enum values, and datasets are stored
 * by the names TppPipelines gives them. The band and element functions call each other
 * recursively, because a sub-report contains bands. Values that fail a check raise EReportError
 * through Invalido.
 */
#include "platform/report/report_template.h"

#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/report/report_error.h"
#include "platform/report/subreport.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr const char* kRaiz = "recvReport";
// Written on save and compared for equality on load, so raising it makes templates that carry the
// earlier number unreadable unless LoadReportTemplate is changed to accept both.
constexpr int kVersao = 1;

// It does not return, which is why functions such as Valor and LeBooleano can end with a call to
// it and no return statement.
[[noreturn]] void Invalido(const std::string& motivo) { throw EReportError("Modelo de relatório inválido: " + motivo); }

// ---------------------------------------------------------------- names of the kinds

template <class E>
struct TNome {
  E valor;
  const char* nome;
};

// The names in these tables are part of the file format and serve both directions: changing one
// makes existing templates fail to load. A new enum value needs a row here and a larger array
// size.
constexpr std::array<TNome<TppBandType>, 8> kBandas{{{TppBandType::Title, "title"},
                                                     {TppBandType::Header, "header"},
                                                     {TppBandType::ColumnHeader, "columnHeader"},
                                                     {TppBandType::GroupHeader, "groupHeader"},
                                                     {TppBandType::Detail, "detail"},
                                                     {TppBandType::GroupFooter, "groupFooter"},
                                                     {TppBandType::Summary, "summary"},
                                                     {TppBandType::Footer, "footer"}}};
constexpr std::array<TNome<TppVarType>, 6> kVariaveis{{{TppVarType::PrintDateTime, "printDateTime"},
                                                       {TppVarType::PrintDate, "printDate"},
                                                       {TppVarType::PrintTime, "printTime"},
                                                       {TppVarType::PageNo, "pageNo"},
                                                       {TppVarType::PageCount, "pageCount"},
                                                       {TppVarType::PageNoDesc, "pageNoDesc"}}};
constexpr std::array<TNome<TppLinePosition>, 4> kPosicoes{{{TppLinePosition::Top, "top"},
                                                           {TppLinePosition::Bottom, "bottom"},
                                                           {TppLinePosition::Left, "left"},
                                                           {TppLinePosition::Right, "right"}}};
constexpr std::array<TNome<TppShapeType>, 2> kFormas{
    {{TppShapeType::Rectangle, "rectangle"}, {TppShapeType::RoundRect, "roundRect"}}};
constexpr std::array<TNome<TTextAlign>, 3> kAlinhamentos{
    {{TTextAlign::Left, "left"}, {TTextAlign::Center, "center"}, {TTextAlign::Right, "right"}}};

template <class E, std::size_t N>
const char* Nome(const std::array<TNome<E>, N>& tabela, E valor) {
  for (const auto& linha : tabela)
    if (linha.valor == valor) return linha.nome;
  // A value with no row comes out under the first row's name, so a kind left out of its table
  // would be saved as another kind without an error.
  return tabela[0].nome;
}

template <class E, std::size_t N>
E Valor(const std::array<TNome<E>, N>& tabela, std::string_view nome, const char* oque) {
  // The match is exact and case-sensitive: "pageNo" is found, "pageno" is refused. The text in
  // oque names the kind of value in the error message.
  for (const auto& linha : tabela)
    if (nome == linha.nome) return linha.valor;
  Invalido(std::string(oque) + " \"" + std::string(nome) + "\" desconhecido");
}

// An optional kind: its default when the attribute is absent.
template <class E, std::size_t N>
E Valor(const std::array<TNome<E>, N>& tabela, const pugi::xml_node& no, const char* atributo, E padrao,
        const char* oque) {
  const pugi::xml_attribute a = no.attribute(atributo);
  // An attribute that is present but empty does not count as absent; it is looked up in the table
  // and refused as unknown.
  return a ? Valor(tabela, a.value(), oque) : padrao;
}

// ---------------------------------------------------------------- attribute values

std::string Numero(double valor) {
  char texto[32];
  // Six significant digits: 6.35 stays 6.35 and 210 stays 210, while 12.3456789 is saved as
  // 12.3457.
  std::snprintf(texto, sizeof texto, "%.6g", valor);
  return texto;
}

// A measure, a size or a count: a finite number within ±kValorMaximo (nothing a page holds
// comes near it), so every later conversion is defined.
constexpr double kValorMaximo = 1e6;

double LeNumero(const pugi::xml_node& no, const char* atributo, double padrao) {
  const pugi::xml_attribute a = no.attribute(atributo);
  if (!a) return padrao;
  const std::string_view texto = a.value();
  double valor = 0;
  // The whole text must be the number. For "12mm" from_chars reads 12 and stops at the m, so fim
  // falls short of the end and the value is refused; an empty text fails through erro.
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (erro != std::errc() || fim != texto.data() + texto.size() || !std::isfinite(valor) ||
      std::fabs(valor) > kValorMaximo)
    Invalido(std::string("valor \"") + a.value() + "\" de " + atributo + " em <" + no.name() + ">");
  return valor;
}

// A whole number from MINIMO to MAXIMO.
long LeInteiro(const pugi::xml_node& no, const char* atributo, long padrao, long minimo, long maximo) {
  const double valor = LeNumero(no, atributo, static_cast<double>(padrao));
  // The default goes through the same test, so callers must pass one that is whole and in range. A
  // value such as 2.5 differs from its floor and is refused instead of being cut to 2 by the
  // conversion below.
  if (valor != std::floor(valor) || valor < static_cast<double>(minimo) || valor > static_cast<double>(maximo))
    Invalido(std::string("valor \"") + no.attribute(atributo).value() + "\" de " + atributo + " em <" + no.name() +
             ">");
  return static_cast<long>(valor);
}

bool LeBooleano(const pugi::xml_node& no, const char* atributo, bool padrao) {
  const pugi::xml_attribute a = no.attribute(atributo);
  if (!a) return padrao;
  const std::string_view texto = a.value();
  // Only these two spellings are accepted; "1" or "True" raises an error instead of counting as
  // false.
  if (texto == "true") return true;
  if (texto == "false") return false;
  Invalido(std::string("valor \"") + a.value() + "\" de " + atributo + " em <" + no.name() + ">");
}

std::string Cor(TReportColor cor) {
  char texto[16];
  // The mask keeps the low 24 bits, so the text is a # and six digits, the seven characters LeCor
  // requires: 255 gives #0000FF.
  std::snprintf(texto, sizeof texto, "#%06X", static_cast<unsigned>(cor & 0xFFFFFF));
  return texto;
}

TReportColor LeCor(const pugi::xml_node& no, const char* atributo, TReportColor padrao) {
  const pugi::xml_attribute a = no.attribute(atributo);
  if (!a) return padrao;
  const std::string_view texto = a.value();
  unsigned valor = 0;
  // The pointer test catches a bad digit in the middle: for #12G456 from_chars stops at the G,
  // before the end. The length is tested first, so the fixed offsets 1 and 7 stay inside the text.
  if (texto.size() != 7 || texto[0] != '#' ||
      std::from_chars(texto.data() + 1, texto.data() + 7, valor, 16).ptr != texto.data() + 7)
    Invalido(std::string("cor \"") + a.value() + "\" em <" + no.name() + ">");
  return valor;
}

void Booleano(pugi::xml_node& no, const char* atributo, bool valor) {
  no.append_attribute(atributo) = valor ? "true" : "false";
}

std::string Hexadecimal(std::string_view bytes) {
  static constexpr char digitos[] = "0123456789abcdef";
  std::string texto;
  texto.reserve(bytes.size() * 2);
  // Read as unsigned char: a byte of 0x80 or more held in a signed char would be negative and c >>
  // 4 would index before the table. A byte of 0x4A gives 4 and a.
  for (unsigned char c : bytes) {
    texto += digitos[c >> 4];
    texto += digitos[c & 15];
  }
  return texto;
}

std::string LeHexadecimal(std::string_view texto) {
  std::string bytes;
  // Holds the first digit of a pair, or -1 between pairs. For "4a4D" it becomes 4, then the a
  // makes the byte 4 * 16 + 10 = 74; the second pair makes 77. A digit still held at the end means
  // an odd count.
  int alto = -1;
  for (char c : texto) {
    // Blanks may fall anywhere, even between the two digits of one byte, so the digits can be
    // wrapped over several lines.
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    int v = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (v < 0) Invalido("imagem com caractere fora do hexadecimal");
    if (alto < 0) {
      alto = v;
    } else {
      bytes += static_cast<char>(alto * 16 + v);
      alto = -1;
    }
  }
  if (alto >= 0) Invalido("imagem com número ímpar de dígitos");
  return bytes;
}

// ---------------------------------------------------------------- saving

void SalvaFonte(pugi::xml_node& no, const TReportFont& fonte) {
  pugi::xml_node f = no.append_child("font");
  f.append_attribute("name") = fonte.Name.c_str();
  // pugixml copies the text assigned to an attribute, so the temporary string may go at the end of
  // the statement. The other saving functions rely on this too.
  f.append_attribute("size") = Numero(fonte.Size).c_str();
  Booleano(f, "bold", fonte.Bold);
  Booleano(f, "italic", fonte.Italic);
  Booleano(f, "underline", fonte.Underline);
  f.append_attribute("color") = Cor(fonte.Color).c_str();
}

std::string NomeDoPipeline(const TDataSet* dataSet, const TppPipelines& pipelines, const std::string& elemento) {
  // No dataset gives an empty name, and the callers then leave the attribute out, which LePipeline
  // reads back as no dataset. A dataset without a name is an error, since the template would have
  // no way to refer to it.
  if (!dataSet) return {};
  std::string nome = pipelines.NameOf(dataSet);
  if (nome.empty()) throw EReportError("O pipeline de " + elemento + " não está entre os do relatório");
  return nome;
}

void SalvaBanda(pugi::xml_node& pai, TppBand& banda, const TppPipelines& pipelines);

void SalvaElemento(pugi::xml_node& banda, const TppElement& e, const TppPipelines& pipelines) {
  pugi::xml_node no;
  const auto texto = dynamic_cast<const TppTextElement*>(&e);
  // The first cast that matches decides the tag, and LeElemento needs a branch for the same tag
  // and attributes. A new element class must be added in both places; without a branch here,
  // saving a report that uses it ends in the throw below.
  if (auto* label = dynamic_cast<const TppLabel*>(&e)) {
    no = banda.append_child("label");
    no.append_attribute("caption") = label->Caption.c_str();
  } else if (auto* dado = dynamic_cast<const TppDBText*>(&e)) {
    no = banda.append_child("dbText");
    const std::string pipeline = NomeDoPipeline(dado->DataPipeline, pipelines, e.Name);
    if (!pipeline.empty()) no.append_attribute("pipeline") = pipeline.c_str();
    no.append_attribute("field") = dado->DataField.c_str();
    // An empty format is left out. LeElemento gets an empty string from a missing attribute, so
    // the element loads the same.
    if (!dado->DisplayFormat.empty()) no.append_attribute("format") = dado->DisplayFormat.c_str();
  } else if (auto* variavel = dynamic_cast<const TppSystemVariable*>(&e)) {
    no = banda.append_child("systemVariable");
    no.append_attribute("kind") = Nome(kVariaveis, variavel->VarType);
    if (!variavel->DisplayFormat.empty()) no.append_attribute("format") = variavel->DisplayFormat.c_str();
  } else if (auto* memo = dynamic_cast<const TppMemo*>(&e)) {
    no = banda.append_child("memo");
    for (int i = 0; i < memo->Lines.Count(); ++i) no.append_child("line").text() = memo->Lines[i].c_str();
  } else if (auto* linha = dynamic_cast<const TppLine*>(&e)) {
    no = banda.append_child("line");
    no.append_attribute("position") = Nome(kPosicoes, linha->Position);
    no.append_attribute("weight") = Numero(linha->Weight).c_str();
    no.append_attribute("color") = Cor(linha->Color).c_str();
  } else if (auto* forma = dynamic_cast<const TppShape*>(&e)) {
    no = banda.append_child("shape");
    no.append_attribute("shape") = Nome(kFormas, forma->Shape);
    no.append_attribute("penWidth") = Numero(forma->PenWidth).c_str();
    no.append_attribute("penColor") = Cor(forma->PenColor).c_str();
    Booleano(no, "filled", forma->Filled);
    no.append_attribute("brushColor") = Cor(forma->BrushColor).c_str();
  } else if (auto* imagem = dynamic_cast<const TppImage*>(&e)) {
    no = banda.append_child("image");
    Booleano(no, "stretch", imagem->Stretch);
    Booleano(no, "maintainAspectRatio", imagem->MaintainAspectRatio);
    Booleano(no, "center", imagem->Center);
    // The picture is stored inside the template as the hexadecimal of its PictureData bytes, two
    // characters for each byte; without a picture the element has no text.
    if (!imagem->PictureData().empty()) no.text() = Hexadecimal(imagem->PictureData()).c_str();
  } else if (auto* sub = dynamic_cast<const TppSubReport*>(&e)) {
    no = banda.append_child("subReport");
    const std::string pipeline = NomeDoPipeline(sub->DataPipeline, pipelines, e.Name);
    if (!pipeline.empty()) no.append_attribute("pipeline") = pipeline.c_str();
    // The band accessors and SalvaBanda work on non-const objects, but saving only reads the
    // bands, so the sub-report is not changed through this cast.
    auto& bandas = const_cast<TppSubReport&>(*sub);
    SalvaBanda(no, bandas.TitleBand(), pipelines);
    SalvaBanda(no, bandas.DetailBand(), pipelines);
    SalvaBanda(no, bandas.SummaryBand(), pipelines);
  } else {
    throw EReportError("O elemento " + e.Name + " não tem forma no modelo");
  }
  // Common attributes go first for a reader of the file.
  no.prepend_attribute("height") = Numero(e.Height).c_str();
  no.prepend_attribute("width") = Numero(e.Width).c_str();
  no.prepend_attribute("top") = Numero(e.Top).c_str();
  no.prepend_attribute("left") = Numero(e.Left).c_str();
  // Each prepend puts its attribute in front of the earlier ones, so the name, added last, comes
  // first, followed by left, top, width and height.
  no.prepend_attribute("name") = e.Name.c_str();
  // Visible and Tag are written only when they differ from true and 0, the values LeElemento
  // assumes when they are missing.
  if (!e.Visible) Booleano(no, "visible", false);
  if (e.Tag) no.append_attribute("tag") = static_cast<long long>(e.Tag);
  // The settings shared by the text elements are written once here, whichever branch above chose
  // the tag.
  if (texto) {
    no.append_attribute("alignment") = Nome(kAlinhamentos, texto->Alignment);
    Booleano(no, "autoSize", texto->AutoSize);
    Booleano(no, "wordWrap", texto->WordWrap);
    Booleano(no, "stretch", texto->Stretch);
    SalvaFonte(no, texto->Font);
  }
}

void SalvaBanda(pugi::xml_node& pai, TppBand& banda, const TppPipelines& pipelines) {
  pugi::xml_node no = pai.append_child("band");
  // On loading, this kind selects the band to fill; the band's position in the file does not
  // matter.
  no.append_attribute("kind") = Nome(kBandas, banda.BandType());
  if (!banda.Name.empty()) no.append_attribute("name") = banda.Name.c_str();
  no.append_attribute("height") = Numero(banda.Height).c_str();
  if (!banda.Visible) Booleano(no, "visible", false);
  for (const auto& e : banda.Elements()) SalvaElemento(no, *e, pipelines);
}

// ---------------------------------------------------------------- loading

TDataSet* LePipeline(const pugi::xml_node& no, const TppPipelines& pipelines) {
  const pugi::xml_attribute a = no.attribute("pipeline");
  // A missing attribute means no dataset, while a name that is not found is an error, so a
  // misspelt pipeline does not load as a report without rows.
  if (!a) return nullptr;
  TDataSet* dataSet = pipelines.Find(a.value());
  if (!dataSet) Invalido(std::string("pipeline \"") + a.value() + "\" não encontrado");
  return dataSet;
}

void LeFonte(const pugi::xml_node& no, TReportFont& fonte) {
  const pugi::xml_node f = no.child("font");
  if (!f) return;
  if (f.attribute("name")) fonte.Name = f.attribute("name").value();
  fonte.Size = LeNumero(f, "size", fonte.Size);
  // Missing styles become false and a missing colour 0, while a missing name or size keeps what
  // the font already had. Without a font element the function has returned and nothing changes.
  fonte.Bold = LeBooleano(f, "bold", false);
  fonte.Italic = LeBooleano(f, "italic", false);
  fonte.Underline = LeBooleano(f, "underline", false);
  fonte.Color = LeCor(f, "color", 0);
}

void LeBanda(const pugi::xml_node& no, TppBand& banda, const TppPipelines& pipelines);

// The element joins the band before its attributes are read, so an error midway leaves a partly
// filled band behind. LoadReportTemplate lets that happen to its scratch report instead of the
// caller's.
void LeElemento(const pugi::xml_node& no, TppBand& banda, const TppPipelines& pipelines) {
  const std::string tipo = no.name();
  const std::string nome = no.attribute("name").value();
  TppElement* e = nullptr;
  if (tipo == "label") {
    auto* label = banda.Add<TppLabel>(nome);
    label->Caption = no.attribute("caption").value();
    e = label;
  } else if (tipo == "dbText") {
    auto* dado = banda.Add<TppDBText>(nome);
    dado->DataPipeline = LePipeline(no, pipelines);
    dado->DataField = no.attribute("field").value();
    dado->DisplayFormat = no.attribute("format").value();
    e = dado;
  } else if (tipo == "systemVariable") {
    auto* variavel = banda.Add<TppSystemVariable>(nome);
    variavel->VarType = Valor(kVariaveis, no, "kind", variavel->VarType, "tipo de variável");
    variavel->DisplayFormat = no.attribute("format").value();
    e = variavel;
  } else if (tipo == "memo") {
    auto* memo = banda.Add<TppMemo>(nome);
    for (const pugi::xml_node linha : no.children("line")) memo->Lines.Add(linha.text().get());
    e = memo;
  } else if (tipo == "line") {
    auto* linha = banda.Add<TppLine>(nome);
    linha->Position = Valor(kPosicoes, no, "position", linha->Position, "posição de linha");
    linha->Weight = LeNumero(no, "weight", linha->Weight);
    linha->Color = LeCor(no, "color", linha->Color);
    e = linha;
  } else if (tipo == "shape") {
    auto* forma = banda.Add<TppShape>(nome);
    forma->Shape = Valor(kFormas, no, "shape", forma->Shape, "forma");
    forma->PenWidth = LeNumero(no, "penWidth", forma->PenWidth);
    forma->PenColor = LeCor(no, "penColor", forma->PenColor);
    forma->Filled = LeBooleano(no, "filled", false);
    forma->BrushColor = LeCor(no, "brushColor", forma->BrushColor);
    e = forma;
  } else if (tipo == "image") {
    auto* imagem = banda.Add<TppImage>(nome);
    imagem->Stretch = LeBooleano(no, "stretch", false);
    imagem->MaintainAspectRatio = LeBooleano(no, "maintainAspectRatio", true);
    imagem->Center = LeBooleano(no, "center", false);
    const std::string bytes = LeHexadecimal(no.text().get());
    // An image element without digits stays without a picture, and the pager then prints nothing
    // for it.
    if (!bytes.empty()) {
      try {
        imagem->LoadFromBytes(bytes);
      } catch (const EReportError& erro) {
        // Raised again with the element's name, so that the message tells which of the report's
        // pictures could not be loaded.
        Invalido("imagem " + nome + ": " + erro.Message());
      }
    }
    e = imagem;
  } else if (tipo == "subReport") {
    auto* sub = banda.Add<TppSubReport>(nome);
    sub->DataPipeline = LePipeline(no, pipelines);
    for (const pugi::xml_node b : no.children("band")) {
      const TppBandType kind = Valor(kBandas, b.attribute("kind").value(), "tipo de banda");
      // Only these three kinds exist in a sub-report. Other known kinds, such as "footer", end up
      // null and are refused, while an unknown kind has already failed in Valor.
      TppBand* alvo = kind == TppBandType::Title     ? &sub->TitleBand()
                      : kind == TppBandType::Detail  ? &sub->DetailBand()
                      : kind == TppBandType::Summary ? &sub->SummaryBand()
                                                     : nullptr;
      if (!alvo) Invalido("banda \"" + std::string(b.attribute("kind").value()) + "\" num sub-relatório");
      LeBanda(b, *alvo, pipelines);
    }
    e = sub;
  } else {
    Invalido("elemento <" + tipo + "> desconhecido");
  }
  // Every branch above has set e or left through Invalido, so it is not null here. A missing
  // position or size becomes 0.
  e->Left = LeNumero(no, "left", 0);
  e->Top = LeNumero(no, "top", 0);
  e->Width = LeNumero(no, "width", 0);
  e->Height = LeNumero(no, "height", 0);
  e->Visible = LeBooleano(no, "visible", true);
  e->Tag = LeInteiro(no, "tag", 0, -static_cast<long>(kValorMaximo), static_cast<long>(kValorMaximo));
  if (auto* texto = dynamic_cast<TppTextElement*>(e)) {
    texto->Alignment = Valor(kAlinhamentos, no, "alignment", texto->Alignment, "alinhamento");
    texto->AutoSize = LeBooleano(no, "autoSize", false);
    texto->WordWrap = LeBooleano(no, "wordWrap", texto->WordWrap);
    texto->Stretch = LeBooleano(no, "stretch", false);
    LeFonte(no, texto->Font);
  }
}

void LeBanda(const pugi::xml_node& no, TppBand& banda, const TppPipelines& pipelines) {
  // Clearing first means that when a template gives the same band twice, the last one replaces the
  // earlier one's elements, name and height instead of adding to them.
  banda.ClearElements();
  banda.Name = no.attribute("name").value();
  banda.Height = LeNumero(no, "height", 0);
  banda.Visible = LeBooleano(no, "visible", true);
  for (const pugi::xml_node e : no.children()) {
    // Nodes that are not elements, such as text between the tags, are passed over. An element with
    // an unknown tag is not: it fails in LeElemento.
    if (e.type() != pugi::node_element) continue;
    LeElemento(e, banda, pipelines);
  }
}

// The group kinds belong to a TppGroup and not to the report itself, so they reach the default and
// are refused. The nome argument serves only that message.
TppBand& BandaDoRelatorio(TppReport& report, TppBandType kind, const char* nome) {
  switch (kind) {
    case TppBandType::Title: return report.TitleBand();
    case TppBandType::Header: return report.HeaderBand();
    case TppBandType::ColumnHeader: return report.ColumnHeaderBand();
    case TppBandType::Detail: return report.DetailBand();
    case TppBandType::Summary: return report.SummaryBand();
    case TppBandType::Footer: return report.FooterBand();
    default: Invalido(std::string("banda \"") + nome + "\" fora de um grupo");
  }
}

void Carrega(TppReport& report, const pugi::xml_node& raiz, const TppPipelines& pipelines) {
  report.Name = raiz.attribute("name").value();
  report.DataPipeline = LePipeline(raiz, pipelines);
  // Starts from the defaults of TppPrinterSetup and not from the report's current setup, so
  // missing attributes, or a missing page element, give A4 portrait, margins of 6.35 and one copy.
  TppPrinterSetup setup;
  if (const pugi::xml_node page = raiz.child("page")) {
    setup.DocumentName = page.attribute("documentName").value();
    setup.PaperWidth = LeNumero(page, "width", setup.PaperWidth);
    setup.PaperHeight = LeNumero(page, "height", setup.PaperHeight);
    const std::string orientacao = page.attribute("orientation").as_string("portrait");
    if (orientacao != "portrait" && orientacao != "landscape") Invalido("orientação \"" + orientacao + "\"");
    setup.Orientation = orientacao == "landscape" ? TppOrientation::Landscape : TppOrientation::Portrait;
    setup.MarginTop = LeNumero(page, "marginTop", setup.MarginTop);
    setup.MarginBottom = LeNumero(page, "marginBottom", setup.MarginBottom);
    setup.MarginLeft = LeNumero(page, "marginLeft", setup.MarginLeft);
    setup.MarginRight = LeNumero(page, "marginRight", setup.MarginRight);
    setup.Copies = static_cast<int>(LeInteiro(page, "copies", 1, 1, 999));
    setup.PrinterName = page.attribute("printer").value();
  }
  report.PrinterSetup = setup;
  for (TppBandType kind : {TppBandType::Title, TppBandType::Header, TppBandType::ColumnHeader, TppBandType::Detail,
                           TppBandType::Summary, TppBandType::Footer}) {
    // A band the template leaves out must not keep what the report had before. With height 0 the
    // pager prints nothing for it. None of the six kinds listed can raise the group error, hence
    // the empty name.
    TppBand& banda = BandaDoRelatorio(report, kind, "");
    banda.ClearElements();
    banda.Height = 0;
    banda.Visible = true;
    banda.Name.clear();
  }
  // AddGroup appends, so groups left from before would stay as the outermost ones around those the
  // template brings.
  report.ClearGroups();
  for (const pugi::xml_node no : raiz.children()) {
    const std::string tipo = no.name();
    // The page element was already read above, wherever it stands among the root's children.
    if (no.type() != pugi::node_element || tipo == "page") continue;
    if (tipo == "band") {
      const char* nome = no.attribute("kind").value();
      LeBanda(no, BandaDoRelatorio(report, Valor(kBandas, nome, "tipo de banda"), nome), pipelines);
    } else if (tipo == "group") {
      // Groups nest in the order of the file, and SaveReportTemplate writes the outermost first.
      // Swapping two group elements in a template therefore changes which one encloses the other.
      TppGroup& grupo = report.AddGroup(no.attribute("breakField").value());
      grupo.NewPage = LeBooleano(no, "newPage", false);
      for (const pugi::xml_node b : no.children("band")) {
        const char* nome = b.attribute("kind").value();
        const TppBandType kind = Valor(kBandas, nome, "tipo de banda");
        // A detail or title band inside a group is refused here, just as BandaDoRelatorio refuses
        // a group band directly under the root.
        if (kind != TppBandType::GroupHeader && kind != TppBandType::GroupFooter)
          Invalido(std::string("banda \"") + nome + "\" dentro de um grupo");
        LeBanda(b, kind == TppBandType::GroupHeader ? grupo.HeaderBand() : grupo.FooterBand(), pipelines);
      }
    } else {
      Invalido("elemento <" + tipo + "> desconhecido");
    }
  }
}

}  // namespace

void TppPipelines::Add(std::string userName, TDataSet* dataSet) {
  // Names are not checked for duplicates: when two entries match, Find returns the one added
  // first.
  pipelines_.emplace_back(std::move(userName), dataSet);
}

TppPipelines TppPipelines::FromDataSources(std::initializer_list<const TDataSource*> sources) {
  TppPipelines pipelines;
  // A source named RBds_Lista becomes the pipeline Lista, because the prefix is five characters
  // long. Null sources, sources with another prefix and sources without a dataset are skipped
  // without an error.
  for (const TDataSource* source : sources)
    if (source && source->Name.rfind("RBds_", 0) == 0 && source->DataSet())
      pipelines.Add(source->Name.substr(5), source->DataSet());
  return pipelines;
}

TDataSet* TppPipelines::Find(std::string_view userName) const {
  for (const auto& [nome, dataSet] : pipelines_)
    if (SameText(nome, userName)) return dataSet;
  return nullptr;
}

// A dataset added under two names is saved under the first of them. An empty result means it is
// not in the list, which NomeDoPipeline turns into an error.
std::string TppPipelines::NameOf(const TDataSet* dataSet) const {
  for (const auto& [nome, d] : pipelines_)
    if (d == dataSet) return nome;
  return {};
}

std::vector<std::string> TppPipelines::Names() const {
  std::vector<std::string> nomes;
  for (const auto& p : pipelines_) nomes.push_back(p.first);
  return nomes;
}

// The text is returned only when complete: a dataset missing from pipelines, or an element without
// a tag of its own, ends in EReportError.
std::string SaveReportTemplate(TppReport& report, const TppPipelines& pipelines) {
  pugi::xml_document documento;
  pugi::xml_node raiz = documento.append_child(kRaiz);
  raiz.append_attribute("version") = kVersao;
  raiz.append_attribute("name") = report.Name.c_str();
  const std::string pipeline = NomeDoPipeline(report.DataPipeline, pipelines, "relatório");
  if (!pipeline.empty()) raiz.append_attribute("pipeline") = pipeline.c_str();
  const TppPrinterSetup& setup = report.PrinterSetup;
  pugi::xml_node page = raiz.append_child("page");
  page.append_attribute("documentName") = setup.DocumentName.c_str();
  page.append_attribute("width") = Numero(setup.PaperWidth).c_str();
  page.append_attribute("height") = Numero(setup.PaperHeight).c_str();
  page.append_attribute("orientation") = setup.Orientation == TppOrientation::Landscape ? "landscape" : "portrait";
  page.append_attribute("marginTop") = Numero(setup.MarginTop).c_str();
  page.append_attribute("marginBottom") = Numero(setup.MarginBottom).c_str();
  page.append_attribute("marginLeft") = Numero(setup.MarginLeft).c_str();
  page.append_attribute("marginRight") = Numero(setup.MarginRight).c_str();
  page.append_attribute("copies") = setup.Copies;
  if (!setup.PrinterName.empty()) page.append_attribute("printer") = setup.PrinterName.c_str();
  SalvaBanda(raiz, report.TitleBand(), pipelines);
  SalvaBanda(raiz, report.HeaderBand(), pipelines);
  SalvaBanda(raiz, report.ColumnHeaderBand(), pipelines);
  for (int i = 0; i < report.GroupCount(); ++i) {
    TppGroup& grupo = report.Groups(i);
    pugi::xml_node no = raiz.append_child("group");
    no.append_attribute("breakField") = grupo.BreakField.c_str();
    Booleano(no, "newPage", grupo.NewPage);
    SalvaBanda(no, grupo.HeaderBand(), pipelines);
    SalvaBanda(no, grupo.FooterBand(), pipelines);
  }
  SalvaBanda(raiz, report.DetailBand(), pipelines);
  SalvaBanda(raiz, report.SummaryBand(), pipelines);
  SalvaBanda(raiz, report.FooterBand(), pipelines);
  std::ostringstream texto;
  documento.save(texto, "  ", pugi::format_default, pugi::encoding_utf8);
  return texto.str();
}

namespace {

// Before anything is read, in one walk with a stack of its own: the nesting within
// kNiveisMaximos (sub-reports inside bands inside sub-reports are read, drawn and saved by
// recursion) and every name and text well-formed UTF-8 (the page's text layer takes nothing
// else).
constexpr int kNiveisMaximos = 256;

void VerificaEstrutura(const pugi::xml_node& raiz) {
  // Each entry is an element with its level, the root being 1. A sub-report in a band of the
  // report is at level 3, and each further one nested inside it adds two levels, its band and
  // itself, so level 255 holds the 127th.
  std::vector<std::pair<pugi::xml_node, int>> pendentes{{raiz, 1}};
  while (!pendentes.empty()) {
    // Copied and not bound by reference, because pop_back destroys the entry and emplace_back
    // below may move the whole vector.
    const auto [no, nivel] = pendentes.back();
    pendentes.pop_back();
    if (nivel > kNiveisMaximos)
      Invalido("mais de " + std::to_string(kNiveisMaximos) + " níveis de elementos aninhados em <" + no.name() + ">");
    for (const pugi::xml_attribute a : no.attributes())
      if (!IsWellFormedUtf8(a.value()))
        Invalido(std::string("texto que não é UTF-8 em ") + a.name() + " de <" + no.name() + ">");
    for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling()) {
      if (filho.type() == pugi::node_element) {
        // Element names are checked from their parent. The root has none, but its name has already
        // been compared with kRaiz.
        if (!IsWellFormedUtf8(filho.name()))
          Invalido("nome de elemento que não é UTF-8 em <" + std::string(no.name()) + ">");
        pendentes.emplace_back(filho, nivel + 1);
      } else if (!IsWellFormedUtf8(filho.value())) {
        Invalido("texto que não é UTF-8 em <" + std::string(no.name()) + ">");
      }
    }
  }
}

}  // namespace

void LoadReportTemplate(TppReport& report, std::string_view text, const TppPipelines& pipelines) {
  pugi::xml_document documento;
  const pugi::xml_parse_result lido =
      documento.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // The parser's own description goes into the message, so malformed XML is told apart from a
  // well-formed text that is not a template.
  if (!lido) Invalido(std::string("o texto não é XML (") + lido.description() + ")");
  const pugi::xml_node raiz = documento.document_element();
  if (std::string_view(raiz.name()) != kRaiz) Invalido("a raiz não é <" + std::string(kRaiz) + ">");
  // A missing version counts as 0 and is refused like any other number that differs from kVersao.
  if (raiz.attribute("version").as_int(0) != kVersao)
    Invalido(std::string("versão \"") + raiz.attribute("version").value() + "\" não suportada");
  // Has to run before Carrega, whose recursion goes as deep as the sub-reports in the text are
  // nested.
  VerificaEstrutura(raiz);
  // The whole template is read into a scratch report first: a fault found on the way leaves
  // the report as it was.
  TppReport rascunho;
  Carrega(rascunho, raiz, pipelines);
  // The same nodes and pipelines are read a second time, so the checks that passed on the scratch
  // report pass again. Until this call the caller's report has not been touched.
  Carrega(report, raiz, pipelines);
}
