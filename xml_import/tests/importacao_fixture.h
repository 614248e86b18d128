#pragma once
// The import form's fixture: a database of its own with the demo rows (the MT chemical
// supplier 2004 and its advances 60001-60003, the carrier 2003 with its three-instalment
// rule, the closed note 2004 the demo CT-e refers to, categories 60001-60005) and automatic
// entry taxes off; the module's search dialog; the form made as its callers make it, over
// one of the fixtures' documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/nota_entrada_lista.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

namespace xml_import_testing {

inline std::string LeArquivo(const std::string& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::ostringstream texto;
  texto << in.rdbuf();
  return texto.str();
}

// A document of the fixtures, with each (from, to) replaced once.
inline std::string Documento(const std::string& nome,
                             const std::vector<std::pair<std::string, std::string>>& trocas = {}) {
  std::string xml = LeArquivo(std::string(RECV_SOURCE_DIR) + "/xml_import/tests/fixtures/" + nome);
  for (const auto& [de, para] : trocas) {
    const auto pos = xml.find(de);
    if (pos == std::string::npos) throw std::runtime_error("fixture sem '" + de + "'");
    xml.replace(pos, de.size(), para);
  }
  return xml;
}

// The check digit of an access key's first 43 digits (modulo 11).
inline char DigitoChave(const std::string& chave43) {
  int soma = 0, peso = 2;
  for (auto c = chave43.rbegin(); c != chave43.rend(); ++c) {
    soma += (*c - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return static_cast<char>('0' + (resto < 2 ? 0 : 11 - resto));
}

// The text of the first element `tag` after `desde`, empty when there is none.
inline std::string TextoDe(const std::string& xml, const std::string& tag, std::size_t desde = 0) {
  const std::string abre = "<" + tag + ">";
  const auto pos = xml.find(abre, desde);
  if (pos == std::string::npos) return "";
  return xml.substr(pos + abre.size(), xml.find('<', pos + abre.size()) - pos - abre.size());
}

// The document with its key made again from its own issuer, model, series and number (the
// state, month and code kept), and the check digit (and cDV) that go with it.
inline std::string ChaveRefeita(std::string xml) {
  const auto id = xml.find("Id=\"");
  if (id == std::string::npos) throw std::runtime_error("fixture sem Id");
  std::string chave = xml.substr(id + 7, 44);
  auto esquerda = [](std::string t, std::size_t n) {
    while (t.size() < n) t = "0" + t;
    return t;
  };
  const auto emit = xml.find("<emit>");
  std::string emitente = TextoDe(xml, "CNPJ", emit);
  if (emitente.empty() || xml.find("<CPF>", emit) < xml.find("<CNPJ>", emit)) emitente = TextoDe(xml, "CPF", emit);
  const auto ide = xml.find("<ide>");
  std::string numero = TextoDe(xml, "nNF", ide);
  if (numero.empty()) numero = TextoDe(xml, "nCT", ide);
  chave = chave.substr(0, 6) + esquerda(emitente, 14) + esquerda(TextoDe(xml, "mod", ide), 2) +
          esquerda(TextoDe(xml, "serie", ide), 3) + esquerda(numero, 9) + chave.substr(34);
  chave[43] = DigitoChave(chave.substr(0, 43));
  xml.replace(id + 7, 44, chave);
  if (const auto dv = xml.find("<cDV>"); dv != std::string::npos) xml[dv + 5] = chave[43];
  return xml;
}

// A document under another number, its key following it.
inline std::string Renumerado(std::string xml, const std::string& numero) {
  for (const char* tag : {"nNF", "nCT"}) {
    const std::string abre = std::string("<") + tag + ">";
    const auto pos = xml.find(abre);
    if (pos == std::string::npos) continue;
    const auto fim = xml.find('<', pos + abre.size());
    xml.replace(pos + abre.size(), fim - pos - abre.size(), numero);
  }
  return ChaveRefeita(xml);
}

inline constexpr const char* NFe = "nfe400_quimica_mt.xml";
inline constexpr const char* NFeSimples = "nfe400_quimica_mt_simples.xml";
inline constexpr const char* CTe = "cte300_transportadora.xml";
inline constexpr const char* CTeComplemento = "cte300_transportadora_complemento.xml";

}  // namespace xml_import_testing

class ImportacaoXmlTest : public testing::Test {
protected:
  using TImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

  ImportacaoXmlTest() {
    std::vector<std::filesystem::path> demo;
    for (const auto& f : std::filesystem::directory_iterator(std::string(RECV_SOURCE_DIR) + "/server/demo"))
      demo.push_back(f.path());
    std::sort(demo.begin(), demo.end());
    for (const auto& f : demo) server.exec(xml_import_testing::LeArquivo(f.string()));
    server.exec(
        "UPDATE norva.config_norva SET inicio_imposto_entrada_auto = NULL, inicio_nova_dev_financeira = NULL;"
        // Only the advances a test makes.
        "DELETE FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar BETWEEN 60001 AND 60003");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
    if (!F_PesquisaGlobal5) {
      Application->CreateForm(F_PesquisaGlobal5);
      criouPesquisa = true;
    }
    ModoMultiCTe = false;
  }
  ~ImportacaoXmlTest() override {
    form.reset();
    Application->ProcessMessages();
    if (criouPesquisa && F_PesquisaGlobal5) F_PesquisaGlobal5->Free();
    Application->OnException = std::move(previousHandler);
    ModoMultiCTe = false;
  }

  // The form over a document, bound as the list binds it ("NFE" or "CTE").
  TImportacao& Abre(const std::string& xml, const std::string& especie, double fornecedor = 0) {
    form = MakeComponent<TImportacao>(nullptr);
    Liga(*form, xml, especie, fornecedor);
    return *form;
  }
  // A form of company 1 bound to a document (the older form too).
  static void Liga(TImportacao& f, const std::string& xml, const std::string& especie, double fornecedor) {
    f.CodigoEmpresa = 1;
    f.nChaveAcesso = "";
    f.XMLDocument1.SetXML(xml);
    f.ExecutaWS(especie);
    f.nEspecie = especie;
    f.codigo_fornecedor = fornecedor;
  }
  // Bound and loaded, as the show does it.
  TImportacao& Carrega(const std::string& xml, const std::string& especie, double fornecedor = 0) {
    Abre(xml, especie, fornecedor);
    form->HabilitaDesabilitaImpostoEntradaAutomatico();
    form->CarregaDadosNotaFiscal();
    return *form;
  }
  // An open advance of the MT supplier in company 1.
  void Adiantamento(int titulo, double valor, bool liquidado = true, const char* vencimento = "current_date + 10") {
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " numero_titulo, data_emissao, data_vencimento, data_baixa, valor, origem, situacao_aprovacao) VALUES (" +
        std::to_string(titulo) + ", 1, 2004, 'AD-" + std::to_string(titulo) + "', current_date, " + vencimento + ", " +
        (liquidado ? "current_date" : "NULL") + ", " + std::to_string(valor) + ", 'A', 'A')");
  }
  // The rows of RxMTitulos as "value/number/advance" joined by "; ".
  std::string Titulos() {
    std::string texto;
    TMemoryData& t = form->RxMTitulos;
    for (t.First(); !t.Eof(); t.Next()) {
      if (!texto.empty()) texto += "; ";
      texto +=
          t.FieldByName("Valor").IsNull() ? std::string("-") : FormatFloat("0.00", t.FieldByName("Valor").AsFloat());
      texto += "/" + t.FieldByName("NumeroDuplicata").AsString();
      if (t.FieldByName("Adiantamento").AsInteger() == 1) texto += "/A";
    }
    return texto;
  }
  // Appends an item row as the lookup leaves it (no material, the document's side).
  void Item(const std::string& de, double qtde, const std::string& unidade, const std::string& cfopDe = "6102") {
    TMemoryData& t = form->RxMemoryData;
    if (!t.Active()) t.Open();
    t.Append();
    t.FieldByName("ProdutoDe").SetAsString(de);
    t.FieldByName("ProdutoDescricao").SetAsString(de);
    t.FieldByName("ProdutoQtde").SetAsFloat(qtde);
    t.FieldByName("UnidadeMedida").SetAsString(unidade);
    t.FieldByName("ProdutoValor").SetAsFloat(qtde * 10);
    t.FieldByName("ProdutoValorLiquido").SetAsFloat(qtde * 10);
    t.FieldByName("CfopDe").SetAsString(cfopDe);
    t.FieldByName("id_item").SetAsInteger(t.RecordCount() + 1);
    t.Post();
  }
  // Applies a category as the clerk's exit of the field does.
  void Categoria(int categoria) {
    form->edt_CategoriaEntrada->SetText(std::to_string(categoria));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
  }

  // The freight CT-e's one row as the clerk maps it under category 60002: material 1401 with
  // its entry CFOP, IPI and PIS/COFINS situations and one unit.
  void MapeiaFreteCte() {
    form->edt_Data->SetDate(Date());
    form->edt_DataEmi->SetDate(Date());
    Categoria(60002);
    TMemoryData& t = form->RxMemoryData;
    t.First();
    t.Edit();
    t.FieldByName("ProdutoPara").SetAsString("1401");
    t.Edit();
    t.FieldByName("CfopPara").SetAsString("1101");
    t.FieldByName("IpiPara").SetAsString("049");
    t.FieldByName("CofinsPara").SetAsString("070");
    t.FieldByName("QuantidadeConvertida").SetAsFloat(1);
    t.Post();
  }

  // Drops the CT-e's referenced documents the company has no note of, as the clerk does
  // before saving a freight document whose notes are not all entered.
  void DescartaDocumentosNaoEncontrados() {
    TMemoryData& r = form->RxMemoryDocRelacionados;
    for (r.First(); !r.Eof();)
      if (r.FieldByName("NotaEntradaNaoEncontrada").AsInteger() == 1)
        r.Delete();
      else
        r.Next();
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TImportacao> form;

private:
  TExceptionEvent previousHandler;
  bool criouPesquisa = false;
};
