#pragma once
// The older screens' import forms ready to be saved: made as the older XML import dialog
// makes them over one of the fixtures' documents, shown, under the scenario's category with
// dates of today and every PARA column filled as a clerk would; the caller's context records
// what runs after the commit.
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "platform/base/datetime.h"
#include "platform/db/field_values.h"

#include <functional>
#include <string>
#include <vector>

namespace xml_import_testing {

using TFormaAntiga = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
inline constexpr const char* ChaveNFe400Antiga = "51261222904175000166550010001234561482130571";

// A document the older dialog hands over: the generation's form, the kind, the category.
struct Cenario {
  const char* nome;
  const char* forma;  // "V3", "V2" or "V1" (the first generation)
  const char* documento;
  bool cte;
  int categoria;
};
inline const Cenario kNFeV3{"V3 NF-e", "V3", NFe, false, 60001};
inline const Cenario kCTeV3{"V3 CT-e", "V3", CTe, true, 60002};
inline const Cenario kNFeV2{"V2 NF-e", "V2", "nfe310_quimica_mt.xml", false, 60001};
inline const Cenario kCTeV2{"V2 CT-e", "V2", "cte200_transportadora.xml", true, 60002};
inline const Cenario kNFeV1{"V1 NF-e", "V1", "nfe200_quimica_mt.xml", false, 60001};
inline const Cenario kCTeV1{"V1 CT-e", "V1", "cte104_transportadora.xml", true, 60002};
// A return of the chemical supplier as a customer (the test makes its entity one).
inline const Cenario kDevolucaoV3{"V3 return", "V3", NFe, false, 60003};

class GravacaoAntigaTest : public ImportacaoXmlTest {
protected:
  GravacaoAntigaTest() {
    server.exec(
        "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
        " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
        " ON CONFLICT DO NOTHING");
  }

  // The form made as the dialog makes it, shown (header, issuer, payables), under the
  // scenario's category with dates of today and every PARA column filled as a clerk would.
  TFormaAntiga& Pronta(const Cenario& c, const std::function<void(TFormaAntiga&)>& antes = {}) {
    form.reset();
    const std::string xml = Documento(c.documento);
    const std::string forma = c.forma;
    TForm* f =
        (forma == "V3" ? CriaImportacaoXmlAntigaV3
         : forma == "V2"
             ? CriaImportacaoXmlAntigaV2
             : CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos>)({.Empresa = 1,
                                                                           .ChaveNota = c.cte ? "" : ChaveNFe400Antiga,
                                                                           .Tipo = c.cte ? "CTE" : "NFE",
                                                                           .Documento = xml});
    form.reset(dynamic_cast<TFormaAntiga*>(f));
    IImportacaoXmlAntiga& antiga = dynamic_cast<IImportacaoXmlAntiga&>(*form);
    antiga.Contexto.LimpaChave = [this] { ++chavesLimpas; };
    antiga.Contexto.MoverXML = [this] { ++arquivosMovidos; };
    antiga.Contexto.AtualizaCustoMedio = [this](double nota) { passesCustoMedio.push_back(nota); };
    form->FormShow(form.get());
    form->edt_Data->SetDate(Date());
    form->edt_DataEmi->SetDate(Date());
    if (antes) antes(*form);
    form->edt_CategoriaEntrada->SetText(std::to_string(c.categoria));
    form->edt_CategoriaEntradaExit(form->edt_CategoriaEntrada);
    form->Confere = false;
    TMemoryData& t = form->RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      if (t.FieldByName("ProdutoPara").AsString().empty()) t.FieldByName("ProdutoPara").SetAsString("1401");
      t.Edit();
      const bool dentro = c.cte || t.FieldByName("CfopDe").AsString().starts_with("5");
      for (auto [campo, valor] : {std::pair{"CfopPara", c.cte    ? "1102"
                                                        : dentro ? "1353"
                                                                 : "2102"},
                                  {"IcmsPara", "090"},
                                  {"IpiPara", "049"},
                                  {"CofinsPara", "070"}})
        if (t.FieldByName(campo).AsString().empty()) t.FieldByName(campo).SetAsString(valor);
      if (t.FieldByName("CodigoAlmoxarifado").IsNull() || t.FieldByName("CodigoAlmoxarifado").AsFloat() == 0)
        t.FieldByName("CodigoAlmoxarifado").SetAsFloat(t.FieldByName("ProdutoPara").AsFloat());
      t.FieldByName("AplicacaoDireta").SetAsInteger(0);
      if (t.FieldByName("QuantidadeConvertida").IsNull() || t.FieldByName("QuantidadeConvertida").AsFloat() == 0)
        t.FieldByName("QuantidadeConvertida").SetAsFloat(c.cte ? 1 : t.FieldByName("ProdutoQtde").AsFloat());
      t.Post();
    }
    form->Confere = true;
    return *form;
  }
  // "" when the save went through, "<parada>" after a check's box, else the raised text.
  std::string Gravar() {
    try {
      form->B_GravaClick(form.get());
      return "";
    } catch (const EAbort&) {
      return "<parada>";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  std::string Valor(const std::string& sql) { return server.scalar(sql); }
  // The chemical supplier's entity as a customer too (a return's issuer).
  void FornecedorTambemCliente() {
    server.exec(
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf)"
        " VALUES (85650, 1004, 'QUÍMICA SANTA LUZIA LTDA', '22904175000166', 'MT') ON CONFLICT DO NOTHING");
  }
  std::string Notas() {
    return Valor("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '" + form->NumeroNota +
                 "' AND coalesce(situacao, ' ') <> 'C'");
  }
  // The note written last, set aside (cancelled) so the same document can be saved again.
  void Cancela() {
    server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'C' WHERE nota_entrada = '" + form->NumeroNota + "'");
  }

  int chavesLimpas = 0;
  int arquivosMovidos = 0;
  std::vector<double> passesCustoMedio;
};

}  // namespace xml_import_testing
