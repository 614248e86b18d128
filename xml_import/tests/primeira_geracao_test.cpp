// The first-generation import form (NF-e 2.00, CT-e 1.04): its own reading of the NF-e 2.00
// (binding and issue date), the save that leaves the CT-e file where it was, and the one
// registry entry its three callers reach (the older dialog, the unified dialog, the list's
// import of several CT-e).
#include "xml_import/tests/importacao_antiga_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/entradas_importacao.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"

#include <string>

using namespace xml_import_testing;

namespace {

constexpr const char* Entrada = "TF_Nota_Entrada_DE_PARA_Produtos";
constexpr const char* ChaveNFe200 = "51150622904175000166550020000654321654321091";
constexpr const char* ChaveCTe104 = "52150605832016000184570010000044211442100019";

using TPrimeira = TF_Nota_Entrada_DE_PARA_Produtos;

class PrimeiraGeracaoTest : public GravacaoAntigaTest {
protected:
  ~PrimeiraGeracaoTest() override {
    RemoveEntrada(Entrada);
    ModoMultiCTe = false;
  }
  std::string Titulos(TForm& f) {
    TMemoryData& t = dynamic_cast<TPrimeira&>(f).RxMTitulos;
    std::string texto;
    for (t.First(); !t.Eof(); t.Next())
      texto += FormatDateTime("yyyy-mm-dd", t.FieldByName("DataVencimento").AsDateTime()) + "=" +
               FormatFloat("0.00", t.FieldByName("Valor").AsFloat()) + ";";
    return texto;
  }
};

// The NF-e 2.00 is bound by its own layout: the issue date from dEmi, the items, the
// duplicatas as titles; the form is this generation's by name, caption and unit.
TEST_F(PrimeiraGeracaoTest, TheNFe200LoadsByItsOwnLayout) {
  TFormaAntiga& f = Pronta(kNFeV1);
  auto& primeira = dynamic_cast<TPrimeira&>(f);
  EXPECT_EQ(f.Name(), "F_Nota_Entrada_DE_PARA_Produtos");
  EXPECT_EQ(f.Caption(), "Importação de XML");
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos, &primeira);
  EXPECT_EQ(U_Nota_Entrada_DE_PARA_Produtos::vTipoDocumento, "NFe");
  EXPECT_NE(primeira.DocXML200, nullptr);
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd", f.DataEmissao), "2015-06-18") << "read from dEmi";
  EXPECT_EQ(f.NumeroNota, "65432");
  EXPECT_EQ(f.ValorTotal, "197.50");
  EXPECT_EQ(f.RxMemoryData.RecordCount(), 2);
  EXPECT_EQ(Titulos(f), "2015-07-18=98,75;2015-08-17=98,75;");
  EXPECT_EQ(primeira.Emitente(), "22904175000166");
  form.reset();
  EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos, nullptr) << "cleared when it goes";
}

// The CT-e 1.04 by its own layout: the notes and the NF-e key under the sender (the key
// completed from the company's own issued note), the taker of toma4, one row per component
// (an accented name as sent), and, without the carrier's rule, its invoice as the one title.
TEST_F(PrimeiraGeracaoTest, TheCTe104ReadsWhatItsLayoutKeepsUnderTheSender) {
  TFormaAntiga& f = Pronta(kCTeV1);
  auto& primeira = dynamic_cast<TPrimeira&>(f);
  ASSERT_NE(primeira.DocXMLCTe104, nullptr);
  EXPECT_EQ(primeira.CNPJEmitenteCTe, "03487152000159");
  EXPECT_EQ(primeira.CNPJTipoCTe, "Tomador");
  EXPECT_EQ(f.ChaveAcessoNFe, ChaveCTe104);
  TMemoryData& d = f.RxMemoryDocRelacionados;
  std::string documentos;
  for (d.First(); !d.Eof(); d.Next())
    documentos += d.FieldByName("Nota").AsString() + "/" + d.FieldByName("especie").AsString() + "/" +
                  d.FieldByName("Mod").AsString() + "/" + d.FieldByName("serie").AsString() + "/" +
                  (d.FieldByName("DataEmissao").IsNull() ? std::string("-") : std::string("d")) + "/" +
                  d.FieldByName("chaveacesso").AsString() + ";";
  EXPECT_EQ(documentos,
            "1201/NF/01/1/d/;88/NFP/04/2/d/;77//02/3/d/;"
            "88001/NFe/NFe/2/d/35261261584223000138550020000880011880019999;");
  TMemoryData& t = f.RxMemoryData;
  std::string componentes;
  for (t.First(); !t.Eof(); t.Next())
    componentes += t.FieldByName("ProdutoDescricao").AsString() + "=" +
                   FormatFloat("0.00", t.FieldByName("ProdutoValor").AsFloat()) + ";";
  EXPECT_EQ(componentes, "FRETE PESO=100,00;PEDÁGIO=15,50;");
}

// A CT-e's titles: at the show the carrier's rule spreads by its criterion ("S": the last
// takes the rest, the first of several approved; else every share its own, none approved);
// at the category the rest always goes to the last and the first is approved; without the
// rule the invoice (fat) is the one title, never its instalments.
TEST_F(PrimeiraGeracaoTest, TheCTeTitlesFollowTheRuleOrTheInvoice) {
  server.exec(
      "UPDATE norva_ven.transp_parametros_parcelas SET percentual = 30 WHERE id_transp_parametros_regras = 60001");
  auto titulos = [](TFormaAntiga& f) {
    std::string texto;
    for (f.RxMTitulos.First(); !f.RxMTitulos.Eof(); f.RxMTitulos.Next())
      texto += FormatFloat("0.00", f.RxMTitulos.FieldByName("Valor").AsFloat()) + "/" +
               f.RxMTitulos.FieldByName("Aprovado").AsString() + ";";
    return texto;
  };
  const struct {
    const char* criterio;
    int categoriaNaExibicao;
    const char* naExibicao;
    const char* naCategoria;
  } casos[] = {
      {"S", 60002, "34,65/1;34,65/0;46,20/0;", "34,65/1;34,65/0;46,20/0;"},
      {"T", 60002, "34,65/0;34,65/0;34,65/0;", "34,65/1;34,65/0;46,20/0;"},
      {"S", 0, "115,50/0;", "34,65/1;34,65/0;46,20/0;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.criterio) + " " + std::to_string(c.categoriaNaExibicao));
    server.exec(std::string("UPDATE norva_ven.transportadora SET criterio_aprovacao_parcelas = '") + c.criterio +
                "' WHERE sequencial_transportadora = 2001");
    form.reset();
    form.reset(dynamic_cast<TFormaAntiga*>(
        CriaImportacaoXmlAntiga<TPrimeira>({.Empresa = 1, .Tipo = "CTE", .Documento = Documento(kCTeV1.documento)})));
    if (c.categoriaNaExibicao) dynamic_cast<TPrimeira&>(*form).SetSeqCategoriaEntrada(Variant(c.categoriaNaExibicao));
    form->FormShow(form.get());
    EXPECT_EQ(titulos(*form), c.naExibicao);
    form->edt_CategoriaEntrada->SetText("60002");
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    EXPECT_EQ(titulos(*form), c.naCategoria);
  }
  // A category without the rule (no freight): the invoice's value, due on the issue date.
  const Cenario semRegra{"V1 CT-e", "V1", kCTeV1.documento, true, 60001};
  EXPECT_EQ(Titulos(Pronta(semRegra)), "2015-06-20=115,50;") << "the invoice, not its instalments";
}

// A CT-e's rows: one per component, matched to the category's parameter whatever the letter
// case; a component without a parameter keeps its PARA material empty and reads IPI "053";
// a CT-e without components gives one row "FRETE" of the whole value.
TEST_F(PrimeiraGeracaoTest, ACTeGivesARowPerComponentMappedByTheCategorysParameters) {
  server.exec(
      "DELETE FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002;"
      "INSERT INTO norva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
      " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
      " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
      " (6531, 60002, 'frete peso', 1401, 'KG', '090', 12, '049', 0, '070', 0, 0)");
  const std::string comComponentes = Documento(kCTeV1.documento);
  std::string semComponentes = comComponentes;
  semComponentes.erase(semComponentes.find("<Comp>"), semComponentes.find("</vPrest>") - semComponentes.find("<Comp>"));
  const struct {
    const char* nome;
    const std::string& documento;
    const char* linhas;
  } casos[] = {
      {"components", comComponentes, "FRETE PESO|1|100,00|1401|>049|;PEDÁGIO|1|15,50||053>|;"},
      {"no component", semComponentes, "FRETE|1|115,50||053>|;"},
      {"the toll learned", comComponentes, "FRETE PESO|1|100,00|1401|>049|;PEDÁGIO|1|15,50|1401|>049|;"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (std::string(c.nome) == "the toll learned")
      server.exec(
          "INSERT INTO norva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
          " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
          " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
          " (6532, 60002, 'PEDÁGIO', 1401, 'UN', '090', 0, '049', 0, '070', 0, 0)");
    form.reset();
    form.reset(dynamic_cast<TFormaAntiga*>(
        CriaImportacaoXmlAntiga<TPrimeira>({.Empresa = 1, .Tipo = "CTE", .Documento = c.documento})));
    form->FormShow(form.get());
    form->edt_CategoriaEntrada->SetText("60002");
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    TMemoryData& t = form->RxMemoryData;
    std::string linhas;
    for (t.First(); !t.Eof(); t.Next())
      linhas += t.FieldByName("ProdutoDescricao").AsString() + "|" +
                FormatFloat("0", t.FieldByName("ProdutoQtde").AsFloat()) + "|" +
                FormatFloat("0.00", t.FieldByName("ProdutoValor").AsFloat()) + "|" +
                t.FieldByName("ProdutoPara").AsString() + "|" + t.FieldByName("IpiDe").AsString() + ">" +
                t.FieldByName("IpiPara").AsString() + "|" + t.FieldByName("CofinsDe").AsString() + ";";
    EXPECT_EQ(linhas, c.linhas);
  }
}

// An accepted CFOP with a default IPI situation sets the row's own IPI to it; one without
// leaves it; a refused CFOP changes nothing.
TEST_F(PrimeiraGeracaoTest, AnAcceptedCFOPBringsItsDefaultIPISituation) {
  server.exec(
      "UPDATE norva_mat.natureza_operacao SET cst_padrao_ipi = CASE codigo_natureza_operacao"
      " WHEN 2102 THEN '003' ELSE NULL END WHERE codigo_natureza_operacao IN (2101, 2102)");
  TFormaAntiga& f = Pronta(kNFeV1);
  TMemoryData& t = f.RxMemoryData;
  const struct {
    const char* cfop;
    const char* ipi;
  } casos[] = {{"2102", "003"}, {"2101", "049"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cfop);
    t.First();
    t.Edit();
    t.FieldByName("IpiPara").SetAsString("049");
    t.FieldByName("CfopPara").SetAsString(c.cfop);
    t.Post();
    EXPECT_EQ(t.FieldByName("CfopPara").AsString(), c.cfop);
    EXPECT_EQ(t.FieldByName("IpiPara").AsString(), c.ipi);
  }
  // From another state only an entry CFOP of that kind ('FE') is accepted: one within the
  // state and an unknown one are refused with the form's box and leave the row as it was.
  for (const char* recusado : {"1102", "9999"}) {
    SCOPED_TRACE(recusado);
    t.First();
    t.Edit();
    ui.ExpectMessage("CFOP inválido.").WithCaption("CFOP").Answer(mrOk);
    EXPECT_THROW(t.FieldByName("CfopPara").SetAsString(recusado), EAbort);
    ui.Verify();
    t.Cancel();
    EXPECT_EQ(t.FieldByName("CfopPara").AsString(), "2101");
  }
}

// Where this generation's ICMS readers part from the second's: an exempt NF-e item's value is
// its vICMS (not the relief), a CT-e's ICMS45 gives its code alone; the groups both read alike
// stay alike. Outputs: code|rate|base|value|ST base|ST rate|ST value.
TEST_F(PrimeiraGeracaoTest, TheICMSReadersTakeThisGenerationsRows) {
  TF_Nota_Entrada_DE_PARA_Produtos primeira(nullptr);
  TF_Nota_Entrada_DE_PARA_Produtos_V2 segunda(nullptr);
  const struct {
    bool cte;
    const char* grupo;
    const char* primeira;
    const char* segunda;
  } casos[] = {
      {false, "<ICMS40><orig>0</orig><CST>40</CST><vICMS>18.00</vICMS><vICMSDeson>12.50</vICMSDeson></ICMS40>",
       "040|||18.00|||", "040|||12.50|||"},
      {true, "<ICMS45><CST>45</CST></ICMS45>", "45||||||", "45|0|0|0|||"},
      {false,
       "<ICMS20><orig>1</orig><CST>20</CST><pRedBC>10.00</pRedBC><vBC>90.00</vBC><pICMS>12.00</pICMS>"
       "<vICMS>10.80</vICMS></ICMS20>",
       "120|12.00|90.00|10.80|||", "120|12.00|90.00|10.80|||"},
      {true,
       "<ICMS90><CST>90</CST><pRedBC>20.00</pRedBC><vBC>800.00</vBC><pICMS>12.00</pICMS><vICMS>96.00</vICMS>"
       "<vCred>4.00</vCred></ICMS90>",
       "90|12.00|800.00|96.00|800.00|20.00|4.00", "90|12.00|800.00|96.00|800.00|20.00|4.00"},
      {false, "<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", "102||||||", "102||||||"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    TXMLDocument documento;
    documento.SetOptions(primeira.XMLDocument1.Options());
    documento.LoadFromXML(
        c.cte ? std::string("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"><CTe><infCte><imp><ICMS>") +
                    c.grupo + "</ICMS></imp></infCte></CTe></cteProc>"
              : std::string("<ICMS>") + c.grupo + "</ICMS>");
    const auto le = [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
      std::string aliquota, aliquotaSt, base, baseSt, valor, valorSt, reducao, reducaoSt, cst;
      if (c.cte)
        f.retornaIcmsCTe(procCTe_v200::GetCteProc(&documento)->Get_CTe()->Get_infCte()->Get_imp(), aliquota, aliquotaSt,
                         base, baseSt, valor, valorSt, cst);
      else
        f.retornaIcmsItemNFe(documento.DocumentElement(), aliquota, aliquotaSt, base, baseSt, valor, valorSt, reducao,
                             reducaoSt, cst);
      return cst + "|" + aliquota + "|" + base + "|" + valor + "|" + baseSt + "|" + aliquotaSt + "|" + valorSt;
    };
    EXPECT_EQ(le(primeira), c.primeira);
    EXPECT_EQ(le(segunda), c.segunda);
  }
}

// Both documents save in one transaction; the CT-e file is not moved, the key is cleared
// and the form closes.
TEST_F(PrimeiraGeracaoTest, EitherDocumentSavesAndNoFileMoves) {
  for (const Cenario* c : {&kNFeV1, &kCTeV1}) {
    SCOPED_TRACE(c->nome);
    TFormaAntiga& f = Pronta(*c);
    ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(Notas(), "1");
    EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                    " (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                    f.NumeroNota + "' AND n.situacao = 'A'"),
              c->cte ? "1" : "2");
    EXPECT_EQ(Valor("SELECT arquivo_xml = $doc$" + Documento(c->documento) +
                    "$doc$ FROM norva_mat.nota_entrada WHERE nota_entrada = '" + f.NumeroNota + "' AND situacao = 'A'"),
              "t");
    EXPECT_EQ(chavesLimpas, 1);
    EXPECT_EQ(arquivosMovidos, 0);
    Cancela();
    chavesLimpas = 0;
  }
}

// The carrier's rule of 30, 30 and 40 per cent on the CT-e's 115.50: the titles saved in
// order of due date, numbered by it, the first one approved and the others not.
TEST_F(PrimeiraGeracaoTest, TheRulesTitlesAreSavedWithTheFirstApproved) {
  server.exec(
      "UPDATE norva_ven.transp_parametros_parcelas SET percentual = CASE numero WHEN 3 THEN 40 ELSE 30 END"
      " WHERE id_transp_parametros_regras = 60001");
  TFormaAntiga& f = Pronta(kCTeV1);
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(Valor("SELECT string_agg(numero_titulo || ':' || to_char(valor, 'FM99990.00') || ':' ||"
                  " coalesce(situacao_aprovacao, '-'), ',' ORDER BY data_vencimento) FROM norva_fin.titulo_pagar t"
                  " JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                  f.NumeroNota + "' AND n.situacao = 'A'"),
            "4421-1:34.65:A,4421-2:34.65:-,4421-3:46.20:-");
}

// The save learns every line under the category: the last line of a shared CFOP wins, an
// empty ICMS code learns as "000", an IPI code 2 as "002" and an empty one as "049", an empty
// PIS/COFINS code learns nothing, and the supplier's code "AB-12" is kept as its digits.
TEST_F(PrimeiraGeracaoTest, TheSaveLearnsEveryLineUnderTheCategory) {
  server.exec(
      "DELETE FROM norva_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 60001"
      " AND codigo_natureza_operacao_de = 6109;"
      "DELETE FROM norva_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 60001"
      " AND codigo_st_de = '000';"
      "DELETE FROM norva_mat.depara_situacao_tributaria_ipi WHERE sequencial_categoria_entrada = 60001"
      " AND codigo_situacao_ipi_de IN ('002', '049');"
      "DELETE FROM norva_mat.depara_st_pis_cofins WHERE sequencial_categoria_entrada = 60001"
      " AND codigo_st_pis_cofins_de = '';");
  TFormaAntiga& f = Pronta(kNFeV1);
  TMemoryData& t = f.RxMemoryData;
  t.SortOnFields("ProdutoPara;AgruparMaterial;id_item");  // the order the save writes the lines in
  f.Confere = false;
  int linha = 0;
  std::string materialAB12;
  for (t.First(); !t.Eof(); t.Next(), ++linha) {
    if (t.FieldByName("ProdutoDe").AsString() == "AB-12") materialAB12 = t.FieldByName("ProdutoPara").AsString();
    t.Edit();
    t.FieldByName("CfopDe").SetAsString("6109");
    t.FieldByName("CfopPara").SetAsString(linha == 0 ? "2101" : "2102");
    if (linha == 0) {
      t.FieldByName("IcmsDe").SetAsString("");
      t.FieldByName("IcmsPara").SetAsString("090");
    }
    t.FieldByName("IpiDe").SetAsString(linha == 0 ? "2" : "");
    t.FieldByName("IpiPara").SetAsString("49");
    t.FieldByName("CofinsDe").SetAsString("");
    t.Post();
  }
  f.Confere = true;
  const std::string pisAntes = Valor("SELECT count(*) FROM norva_mat.depara_st_pis_cofins");
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  const std::string c = " AND sequencial_categoria_entrada = 60001";
  EXPECT_EQ(Valor("SELECT string_agg(codigo_natureza_operacao_para::text, ',') FROM norva_mat.depara_natureza_operacao"
                  " WHERE codigo_natureza_operacao_de = 6109" +
                  c),
            "2102");
  EXPECT_EQ(Valor("SELECT string_agg(codigo_st_para, ',') FROM norva_mat.depara_situacao_tributaria"
                  " WHERE codigo_st_de = '000'" +
                  c),
            "090");
  EXPECT_EQ(Valor("SELECT string_agg(codigo_situacao_ipi_de || '>' || codigo_situacao_ipi_para, ',' ORDER BY 1)"
                  " FROM norva_mat.depara_situacao_tributaria_ipi WHERE codigo_situacao_ipi_de IN ('002', '049')" +
                  c),
            "002>049,049>049");
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.depara_st_pis_cofins"), pisAntes);
  EXPECT_EQ(Valor("SELECT codigo_material_fornecedor FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004"
                  " AND codigo_material = " +
                  materialAB12 + " ORDER BY sequencial_material_fornecedor LIMIT 1"),
            "12")
      << "the first learned code of the material, as its digits";
}

// A category that relates documents writes the CT-e 1.04's sender documents with the note:
// the paper note as informed (nobody holds it), the producer's note as the registered one of
// its day, number and series, the model "02" with nothing of its own, and the key of the
// company's own outgoing note as that note.
TEST_F(PrimeiraGeracaoTest, TheSendersDocumentsAreWrittenAsTheNotesRelatedDocuments) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = "
      "60002;"
      "UPDATE norva_nfe.nota_fiscal SET tipo_documento = 1, sequencial_nota = 86001 WHERE id_nota_fiscal = 86001");
  TFormaAntiga& f = Pronta(kCTeV1);
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(
      Valor("SELECT string_agg(concat_ws('/', coalesce(d.modelo, '-'), coalesce(d.tipo, '-'), d.numero_documento,"
            " d.serie, d.chave_acesso, d.nota_saida_relacionada, d.id_nota_fiscal_produtor), ';'"
            " ORDER BY d.id_nota_entrada_documentos)"
            " FROM norva_mat.nota_entrada_documentos d JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
            " WHERE n.nota_entrada = '" +
            f.NumeroNota + "' AND n.situacao = 'A'"),
      "NF/I/1201/1;NFP/R/85601;-/-;NFE/S/35261261584223000138550020000880011880019999/86001");
}

// Each order of the header's list gets the note's delivery link (a blank line is none); the
// server settles the orders' received quantities at once unless the close-based settling
// starts on or before the entry date.
TEST_F(PrimeiraGeracaoTest, TheListedOrdersAreLinkedAndSettledByTheStartOfTheClosing) {
  const struct {
    const char* inicio;
    const char* recebido;  // whether the orders' received quantities went up
  } casos[] = {{"NULL", "t"}, {"current_date", "f"}, {"current_date + 1", "t"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    server.exec(std::string("UPDATE norva.config_norva SET inicio_baixa_oc_fechamento = ") + c.inicio +
                "; UPDATE norva_mat.item_compra SET quantidade_recebida = 0 WHERE id_item_compra IN (63001, 63002)");
    TFormaAntiga& f = Pronta(kNFeV1);
    for (const char* linha : {"2026/63001", "   ", "2026/63002"}) f.Memo_OrdemCompra->Lines().Add(linha);
    ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(
        Valor("SELECT string_agg(e.ano_ordem_compra || '/' || e.numero_ordem_compra, ',' ORDER BY 1)"
              " FROM norva_mat.ordem_compra_entregue e JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
              " WHERE n.nota_entrada = '" +
              f.NumeroNota + "' AND n.situacao = 'A'"),
        "2026/63001,2026/63002");
    EXPECT_EQ(
        Valor("SELECT sum(quantidade_recebida) > 0 FROM norva_mat.item_compra WHERE id_item_compra IN (63001, 63002)"),
        c.recebido);
    Cancela();
  }
}

// Lines of one own material make one item whose stock quantity is the lines' converted
// quantities summed (as the document quantity is); a complementary category lets a line
// of no converted quantity through, and its unit value is then the item's value.
TEST_F(PrimeiraGeracaoTest, OneMaterialsLinesMakeOneItemOfTheirSummedQuantities) {
  const struct {
    const char* nome;
    int complemento;
    double primeira, segunda;
    const char* item;
  } casos[] = {
      {"grouped", 0, 10, 5, "15.000/15.000/200.00/13.3333"},
      {"complement of no quantity", 1, 0, 0, "0.000/15.000/200.00/200.0000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    server.exec("UPDATE norva_mat.categoria_nota_entrada SET nota_complemento = " + std::to_string(c.complemento) +
                " WHERE sequencial_categoria_entrada = 60001");
    TFormaAntiga& f = Pronta(kNFeV1);
    TMemoryData& t = f.RxMemoryData;
    f.Confere = false;
    int linha = 0;
    for (t.First(); !t.Eof(); t.Next(), ++linha) {
      t.Edit();
      t.FieldByName("ProdutoPara").SetAsString("1401");
      t.Edit();
      t.FieldByName("CodigoAlmoxarifado").SetAsFloat(1401);
      t.FieldByName("CfopPara").SetAsString("2102");
      t.FieldByName("QuantidadeConvertida").SetAsFloat(linha == 0 ? c.primeira : c.segunda);
      t.Post();
    }
    f.Confere = true;
    ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(Valor("SELECT string_agg(to_char(i.quantidade, 'FM99990.000') || '/' || to_char(i.quantidade_conversao,"
                    " 'FM99990.000') || '/' || to_char(i.valor_total + i.valor_desconto_item, 'FM99990.00') || '/' ||"
                    " to_char(i.valor_unitario, 'FM99990.0000'), ';') FROM norva_mat.item_entrada i JOIN"
                    " norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                    f.NumeroNota + "' AND n.situacao = 'A'"),
              c.item);
    Cancela();
  }
  // A line left without a stock quantity is refused even there, and nothing is written.
  TFormaAntiga& f = Pronta(kNFeV1);
  f.RxMemoryData.First();
  f.RxMemoryData.Edit();
  f.RxMemoryData.FieldByName("QuantidadeConvertida").Clear();
  f.RxMemoryData.Post();
  ui.ExpectMessage(
        "Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a "
        "quantidade esteja preenchida! Por Favor Verifique os itens!")
      .WithCaption("Informação")
      .Answer(mrOk);
  EXPECT_EQ(Gravar(), "<parada>");
  ui.Verify();
  EXPECT_EQ(Notas(), "0");
}

// The header as either document writes it: the kind by the model, freight by modFrete (9 is
// the issuer's: "F"; a CT-e "C"), the key without "NFe", the products' or the service value,
// the note's IPI total and the last volume's weights and kind.
TEST_F(PrimeiraGeracaoTest, TheHeaderIsWrittenAsEitherDocumentCarriesIt) {
  const struct {
    const Cenario* cenario;
    const char* cabecalho;
  } casos[] = {
      {&kNFeV1, "NFe/F/51150622904175000166550020000654321654321091/200.00/0.00/5.00/21.000/20.000/SACO"},
      {&kCTeV1, "CTe/C/52150605832016000184570010000044211442100019/0.00/115.50/0.00/0.000/0.000/0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cenario->nome);
    TFormaAntiga& f = Pronta(*c.cenario);
    ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(
        Valor("SELECT concat_ws('/', especie, tipo_frete, chave_acesso_nfe, to_char(total_produtos, 'FM99990.00'),"
              " to_char(valor_servico, 'FM99990.00'), to_char(valor_ipi, 'FM99990.00'),"
              " to_char(peso_bruto, 'FM99990.000'), to_char(peso_liquido, 'FM99990.000'), especie_volumes)"
              " FROM norva_mat.nota_entrada WHERE nota_entrada = '" +
              f.NumeroNota + "' AND situacao = 'A'"),
        c.cabecalho);
    Cancela();
  }
}

// A note with a direct-application item and no order to split its cost: saved without cost
// rows, the success box followed by the reminder to distribute the item's costs.
TEST_F(PrimeiraGeracaoTest, ADirectApplicationWithoutOrdersIsSavedWithItsReminder) {
  TFormaAntiga& f = Pronta(kNFeV1);
  TMemoryData& t = f.RxMemoryData;
  f.Confere = false;
  t.First();
  t.Edit();
  t.FieldByName("AplicacaoDireta").SetAsInteger(1);
  t.Post();
  f.Confere = true;
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  ui.ExpectMessage(
        "No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de entrada "
        "deverá ser informado a distribuição de custos do item.")
      .WithCaption("Importação XML")
      .Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(Notas(), "1");
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.objeto_custo_item_entrada o JOIN norva_mat.nota_entrada n"
                  " USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                  f.NumeroNota + "' AND n.situacao = 'A'"),
            "0");
}

// The older dialog's protocol: without a document the entry gives the form unshown, which
// the dialog drives through the older forms' interface.
TEST_F(PrimeiraGeracaoTest, TheOlderDialogGetsTheFormUnshown) {
  RegistraEntradasImportacaoXml();
  ASSERT_TRUE(EntradaRegistrada(Entrada));
  TForm* f = CriaEntrada(Entrada, {.Modal = false});
  ASSERT_NE(f, nullptr);
  form.reset(dynamic_cast<TFormaAntiga*>(f));
  auto* antiga = dynamic_cast<IImportacaoXmlAntiga*>(f);
  ASSERT_NE(antiga, nullptr);
  antiga->Contexto.Empresa = 1;
  antiga->Contexto.Chave = ChaveNFe200;
  antiga->CarregaDocumento(Documento(kNFeV1.documento));
  antiga->ExecutaWS();
  EXPECT_EQ(antiga->Emitente(), "22904175000166");
  EXPECT_TRUE(ui.OpenedForms().empty());
}

// The unified dialog's protocol: the form opens modally over either document, its supplier
// found; "Sair" writes nothing.
TEST_F(PrimeiraGeracaoTest, TheUnifiedDialogOpensTheFormOverEitherDocument) {
  RegistraEntradasImportacaoXml();
  struct Caso {
    const char* tipo;
    const char* documento;
    const char* chave;
    const char* tipoDocumento;
    const char* numero;
  } casos[] = {{"NFE", kNFeV1.documento, ChaveNFe200, "NFe", "65432"},
               {"CTE", kCTeV1.documento, ChaveCTe104, "CTe", "4421"}};
  const std::string antes = Valor("SELECT count(*) FROM norva_mat.nota_entrada");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos")
        .Do([&](TForm& f) {
          auto& primeira = dynamic_cast<TPrimeira&>(f);
          EXPECT_EQ(primeira.nEspecie, c.tipo);
          EXPECT_EQ(primeira.nChaveAcesso, c.chave);
          EXPECT_EQ(primeira.UfEmpresa, "GO");
          EXPECT_EQ(primeira.NumeroNota, c.numero);
          EXPECT_EQ(primeira.TipoDocumento(), c.tipoDocumento);
          if (std::string(c.tipo) == "NFE") {
            EXPECT_DOUBLE_EQ(primeira.codigo_fornecedor, 2004);
          }
        })
        .Click("B_Sair");
    ChamaEntrada(Entrada, {.Empresa = 1, .ChaveNota = c.chave, .Tipo = c.tipo, .Documento = Documento(c.documento)});
    ui.Verify();
    Application->ProcessMessages();
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos, nullptr) << "freed when it closed";
  }
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.nota_entrada"), antes);
}

// Under the list's import of several CT-e the form is never shown; its boxes are, and a
// refusal reaches the list as the call's end.
TEST_F(PrimeiraGeracaoTest, TheMultiImportDrivesTheFormUnshown) {
  RegistraEntradasImportacaoXml();
  ModoMultiCTe = true;
  TSemInteracao lote;
  ui.ExpectMessage("Operação não realizada! Categoria de Entrada deve ser informada.")
      .WithCaption(".:: Informação ::.")
      .Answer(mrOk);
  EXPECT_THROW(
      ChamaEntrada(Entrada,
                   {.Empresa = 1, .ChaveNota = ChaveCTe104, .Tipo = "CTE", .Documento = Documento(kCTeV1.documento)}),
      EAbort);
  ui.Verify();
  EXPECT_TRUE(ui.OpenedForms().empty()) << "never shown";
  ModoMultiCTe = false;
}

}  // namespace

#include "platform/ui/user_input.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"

#include <filesystem>
#include <fstream>

namespace {

// The list's import of several CT-e sends a CT-e 1.04 to this form by its registry entry:
// never shown, its box answered, the note written and the row "Importado".
TEST_F(PrimeiraGeracaoTest, TheListsMultiImportWritesACTe104) {
  server.exec(
      "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
      "DELETE FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002;"
      "INSERT INTO norva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
      " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
      " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
      " (6521, 60002, 'FRETE PESO', 1401, 'KG', '090', 0, '049', 0, '070', 0, 0),"
      " (6522, 60002, 'PEDÁGIO', 1401, 'KG', '090', 0, '049', 0, '070', 0, 0),"
      " (6523, 60002, 'GRIS', 1401, 'KG', '090', 0, '049', 0, '070', 0, 0);"
      "INSERT INTO norva_mat.depara_natureza_operacao (id_depara_natureza_operacao, codigo_natureza_operacao_de,"
      " codigo_natureza_operacao_para, sequencial_categoria_entrada)"
      " SELECT 6521, 5353, 1102, 60002 WHERE NOT EXISTS (SELECT 1 FROM norva_mat.depara_natureza_operacao"
      " WHERE codigo_natureza_operacao_de = 5353 AND sequencial_categoria_entrada = 60002)");
  RegistraEntradasImportacaoXml();
  RegistraEntradas(EntradasRecepcao());
  const std::filesystem::path pasta = std::filesystem::temp_directory_path() / ("multi_v1_" + server.name());
  std::filesystem::create_directories(pasta);
  const std::string arquivo = (pasta / "cte104.xml").string();
  std::ofstream(arquivo) << Documento(kCTeV1.documento);

  ComponentPtr<TF_Nota_Entrada_Novo> lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
  lista->Show();
  lista->PageControl1->SelectTab(lista->TabSheetMultiCTe);
  ui.ExpectDialog().Choose(std::vector<std::string>{arquivo});
  UserInput::Click(*lista->btnSelecionarCTe);
  lista->edtCategoriaEntrada->SetText("60002");
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  UserInput::Click(*lista->btnImportarCTe);
  ui.Verify();
  for (const auto& f : ui.OpenedForms()) EXPECT_NE(f, "F_Nota_Entrada_DE_PARA_Produtos") << "never shown";
  lista->M_MultiCTe.First();
  EXPECT_EQ(lista->M_MultiCTe.FieldByName("RESULTADO").AsString(), "Importado");
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '4421' AND n.situacao = 'A'"),
            "1")
      << "the three components of one material grouped";
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << "the file stays where it was";
  EXPECT_FALSE(ModoMultiCTe);
  lista.reset();
  Application->ProcessMessages();
  std::filesystem::remove_all(pasta);
  for (const char* nome : {"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"})
    RemoveEntrada(nome);
}

}  // namespace
