#pragma once
// The import form ready to be saved: the demo NF-e loaded under category 60001 with every PARA
// column the lookup left empty filled, and the save's outcome as text.
#include "xml_import/tests/importacao_fixture.h"

#include "platform/base/datetime.h"

#include <string>

namespace xml_import_testing {

class GravacaoXmlTest : public ImportacaoXmlTest {
protected:
  // `categoria`: SQL run before the category is chosen (its flags for one test).
  // `xml`: the document (the demo NF-e when empty).
  TImportacao& Pronta(const std::string& categoria = "", const std::string& xml = "") {
    server.exec(
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
        " ON CONFLICT DO NOTHING");
    if (!categoria.empty()) server.exec(categoria);
    Carrega(xml.empty() ? Documento(NFe) : xml, "NFE");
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
  // "" when the save went through, else the refusal's text.
  std::string Gravar() {
    try {
      form->B_GravaClick(form.get());
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
};

}  // namespace xml_import_testing
