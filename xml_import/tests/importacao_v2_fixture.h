#pragma once
// The NF-e 3.10 / CT-e 2.00 import form over the fixtures' older documents, in the newer
// form's database fixture.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "platform/base/datetime.h"

namespace xml_import_testing {

inline constexpr const char* NFe310 = "nfe310_quimica_mt.xml";
inline constexpr const char* CTe200 = "cte200_transportadora.xml";
inline constexpr const char* CTe400 = "cte400_transportadora.xml";

class ImportacaoV2Test : public ImportacaoXmlTest {
protected:
  using TV2 = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

  ~ImportacaoV2Test() override {
    v2.reset();
    Application->ProcessMessages();
  }

  // Bound as its callers bind it, then loaded as its show does (the switch, the load).
  TV2& CarregaV2(const std::string& xml, const std::string& especie) {
    v2 = MakeComponent<TV2>(nullptr);
    Liga(*v2, xml, especie, 0);
    v2->UfEmpresa = "GO";
    v2->HabilitaDesabilitaImpostoEntradaAutomatico();
    v2->CarregaDadosNotaFiscal();
    return *v2;
  }
  void CategoriaV2(int categoria) {
    v2->edt_CategoriaEntrada->SetText(std::to_string(categoria));
    v2->edt_CategoriaEntradaExit(v2->edt_CategoriaEntrada);
  }
  // Loaded under category 60001 with dates of today and every PARA column the lookup left
  // empty filled (material 1401 where none was learned, its warehouse), ready for "&Importar".
  TV2& ProntaV2(const std::string& xml = Documento(NFe310), const std::string& especie = "NFE") {
    CarregaV2(xml, especie);
    v2->edt_Data->SetDate(Date());
    v2->edt_DataEmi->SetDate(Date());
    CategoriaV2(60001);
    // Filled as a clerk would, past the grid's own checks.
    v2->Confere = false;
    TMemoryData& t = v2->RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      if (t.FieldByName("ProdutoPara").AsString().empty()) t.FieldByName("ProdutoPara").SetAsString("1401");
      t.Edit();
      const bool dentro = t.FieldByName("CfopDe").AsString().starts_with("5");
      for (auto [campo, valor] : {std::pair{"CfopPara", dentro ? "1353" : "2102"},
                                  {"IcmsPara", "090"},
                                  {"IpiPara", "049"},
                                  {"CofinsPara", "070"}})
        if (t.FieldByName(campo).AsString().empty()) t.FieldByName(campo).SetAsString(valor);
      // The demo's warehouses bear their material's code; no direct-application order.
      if (t.FieldByName("CodigoAlmoxarifado").IsNull() || t.FieldByName("CodigoAlmoxarifado").AsFloat() == 0)
        t.FieldByName("CodigoAlmoxarifado").SetAsFloat(t.FieldByName("ProdutoPara").AsFloat());
      t.FieldByName("AplicacaoDireta").SetAsInteger(0);
      if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
        t.FieldByName("QuantidadeConvertida").SetAsFloat(t.FieldByName("ProdutoQtde").AsFloat());
      t.Post();
    }
    v2->Confere = true;
    return *v2;
  }
  // "" when the save went through, else the text it ended with (a refusal's box comes first).
  std::string GravarV2() {
    try {
      v2->B_GravaClick(v2.get());
      return "";
    } catch (const EAbort&) {
      return "<parada>";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  std::string Valor(const std::string& sql) { return server.scalar(sql); }

  ComponentPtr<TV2> v2;
};

}  // namespace xml_import_testing
