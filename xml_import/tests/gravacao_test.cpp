// The save over the demo NF-e: its refusals, the note and items it writes, what it learns,
// and a failure that leaves the database as it was.
#include "xml_import/tests/importacao_fixture.h"

#include "platform/base/datetime.h"

#include <functional>

using namespace xml_import_testing;

namespace {

class GravacaoXmlTest : public ImportacaoXmlTest {
protected:
  // The demo NF-e loaded, category 60001, every PARA column the lookup left empty filled.
  TImportacao& Pronta() {
    server.exec("INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
                " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
                " ON CONFLICT DO NOTHING");
    Carrega(Documento(NFe), "NFE");
    form->edt_Data->SetDate(Date());
    form->edt_DataEmi->SetDate(Date());
    Categoria(60001);
    TMemoryData& t = form->RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      if (t.FieldByName("ProdutoPara").AsString().empty()) t.FieldByName("ProdutoPara").SetAsString("1401");
      t.Edit();
      if (t.FieldByName("CfopPara").AsString().empty())
        t.FieldByName("CfopPara").SetAsString(t.FieldByName("CfopDe").AsString() == "6101" ? "2101" : "2102");
      if (t.FieldByName("IcmsPara").AsString().empty()) t.FieldByName("IcmsPara").SetAsString("090");
      if (t.FieldByName("IpiPara").AsString().empty()) t.FieldByName("IpiPara").SetAsString("049");
      if (t.FieldByName("CofinsPara").AsString().empty()) t.FieldByName("CofinsPara").SetAsString("070");
      if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
        t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
      t.Post();
    }
    return *form;
  }
  std::string Conta(const std::string& sql) { return server.scalar(sql); }
  std::string Gravar() {
    try {
      form->B_GravaClick(form.get());
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
};

TEST_F(GravacaoXmlTest, TheHeaderChecksRefuseBeforeAnyWrite) {
  struct Caso {
    std::function<void(TImportacao&)> prepara;
    const char* texto;
  } casos[] = {
      {[](TImportacao& f) { f.edt_Data->SetText(""); }, " - Operação não realizada! Data Entrada deve ser informada."},
      {[](TImportacao& f) { f.edt_Data->SetDate(Date() + 1); },
       " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {[](TImportacao& f) { f.edt_DataEmi->SetDate(Date() + 1); },
       " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
      {[](TImportacao& f) { f.edt_CategoriaEntrada->SetText(""); },
       " - Operação não realizada! Categoria de Entrada deve ser informada."},
      {[](TImportacao& f) {
         f.RxMemoryData.First();
         f.RxMemoryData.Edit();
         f.RxMemoryData.FieldByName("IcmsPara").SetAsString("");
         f.RxMemoryData.Post();
       },
       "Erro ao importar nota 123456 -  - Existe campo Para do ICMS que deve ser informado."},
  };
  for (auto& c : casos) {
    form.reset();
    c.prepara(Pronta());
    EXPECT_EQ(Gravar(), c.texto);
    EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  }
}

TEST_F(GravacaoXmlTest, TheNoteItsItemsAndTheLearnedMappingsAreWrittenOnce) {
  Pronta();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  EXPECT_TRUE(NotaImportadaXML);
  EXPECT_EQ(Gravar(), "") << "once committed, a second click writes nothing";
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456' AND importada = 1"), "1");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '123456'"),
            "2");
  EXPECT_EQ(Conta("SELECT codigo_st_para FROM norva_mat.depara_situacao_tributaria WHERE codigo_st_de = '030'"
                  " AND sequencial_categoria_entrada = 60001"),
            "090");
  EXPECT_EQ(Conta("SELECT length(arquivo_xml) > 5000 FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "t");
}

}  // namespace
