// The older screens' import forms of the second and third generation save their document:
// the checks that stop before anything is written, the note in one transaction (a failure
// in any write leaves every table as it was and the form open with the clerk's input), and
// what follows the commit through the caller's context (file moved, average-cost pass, key
// cleared, the form closed).
#include "xml_import/tests/importacao_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "platform/base/datetime.h"
#include "platform/db/field_values.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace xml_import_testing;

namespace {

using TForma = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
constexpr const char* ChaveNFe400 = "51261222904175000166550010001234561482130571";

// A document the older dialog hands over: the generation's form, the kind, the category.
struct Cenario {
  const char* nome;
  const char* forma;  // "V3" or "V2"
  const char* documento;
  bool cte;
  int categoria;
};
const Cenario kNFeV3{"V3 NF-e", "V3", NFe, false, 60001};
const Cenario kCTeV3{"V3 CT-e", "V3", CTe, true, 60002};
const Cenario kNFeV2{"V2 NF-e", "V2", "nfe310_quimica_mt.xml", false, 60001};
const Cenario kCTeV2{"V2 CT-e", "V2", "cte200_transportadora.xml", true, 60002};

class GravacaoAntigaTest : public ImportacaoXmlTest {
protected:
  GravacaoAntigaTest() {
    server.exec("INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
                " SELECT m, u, 1 FROM (VALUES (1401), (1403)) AS a (m), (VALUES ('KG'), ('UN'), ('PAR')) AS b (u)"
                " ON CONFLICT DO NOTHING");
  }

  // The form made as the dialog makes it, shown (header, issuer, payables), under the
  // scenario's category with dates of today and every PARA column filled as a clerk would.
  TForma& Pronta(const Cenario& c, const std::function<void(TForma&)>& antes = {}) {
    form.reset();
    const std::string xml = Documento(c.documento);
    TForm* f = (std::string(c.forma) == "V3" ? CriaImportacaoXmlAntigaV3 : CriaImportacaoXmlAntigaV2)(
        {.Empresa = 1, .ChaveNota = c.cte ? "" : ChaveNFe400, .Tipo = c.cte ? "CTE" : "NFE", .Documento = xml});
    form.reset(dynamic_cast<TForma*>(f));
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
      for (auto [campo, valor] : {std::pair{"CfopPara", c.cte ? "1102" : dentro ? "1353" : "2102"}, {"IcmsPara", "090"},
                                  {"IpiPara", "049"}, {"CofinsPara", "070"}})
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

// Every table the save writes, with a digest of its rows (sequences are not rolled back by
// the server and are left out).
std::string Estado(recv::testing::TestDatabase& server) {
  static const char* kTabelas[] = {"norva_mat.nota_entrada",
                                   "norva_mat.item_entrada",
                                   "norva_mat.material_fornecedor",
                                   "norva_mat.conversao_unidade",
                                   "norva_mat.depara_natureza_operacao",
                                   "norva_mat.depara_situacao_tributaria",
                                   "norva_mat.depara_situacao_tributaria_ipi",
                                   "norva_mat.depara_st_pis_cofins",
                                   "norva_mat.objeto_custo_item_entrada",
                                   "norva_mat.ordem_compra_entregue",
                                   "norva_mat.nota_entrada_documentos",
                                   "norva_mat.parametro_import_xml_cte",
                                   "norva_fin.titulo_pagar",
                                   "norva_fin.custo_titulo_pagar"};
  std::string estado;
  for (const char* t : kTabelas)
    estado += std::string(t) + "=" +
              server.scalar(std::string("SELECT count(*) || ':' || coalesce(md5(string_agg(x::text, '|' ORDER BY "
                                        "x::text)), '') FROM ") + t + " x") + "\n";
  return estado;
}

std::string Gatilho(const std::string& tabela, const std::string& quando = "INSERT OR UPDATE") {
  return "CREATE TRIGGER f BEFORE " + quando + " ON " + tabela +
         " FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()";
}
std::string SemGatilho(const std::string& tabela) { return "DROP TRIGGER f ON " + tabela; }
// A server routine replaced by one that raises.
std::string Substitui(const std::string& rotina, const std::string& argumentos, const std::string& parametros) {
  return "ALTER FUNCTION " + rotina + "(" + argumentos + ") RENAME TO original_falha;"
         "CREATE FUNCTION " + rotina + "(" + parametros + ") RETURNS void LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$";
}
std::string Restaura(const std::string& rotina, const std::string& argumentos) {
  const std::string esquema = rotina.substr(0, rotina.find('.'));
  return "DROP FUNCTION " + rotina + "(" + argumentos + ");ALTER FUNCTION " + esquema + ".original_falha(" +
         argumentos + ") RENAME TO " + rotina.substr(rotina.find('.') + 1);
}

TEST_F(GravacaoAntigaTest, AFaultInAnyWriteRollsEverythingBackAndTheRetryWritesOneNote) {
  server.exec("CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
              " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$;"
              // The freight CT-e records the documents it carries.
              "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = 60002");
  const std::string caixas = "norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada";
  const std::string custo = "norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar";
  struct Falha {
    const char* onde;
    std::string instala, remove;
    std::vector<const Cenario*> cenarios;
    // Run once the form is ready, before the state is taken: what makes the save write there.
    std::string prepara = {};
  };
  const std::vector<const Cenario*> todos{&kNFeV3, &kCTeV3, &kNFeV2, &kCTeV2};
  const std::vector<const Cenario*> nfe{&kNFeV3, &kNFeV2};
  const std::vector<const Cenario*> cte{&kCTeV3, &kCTeV2};
  const Falha falhas[] = {
      {"header", Gatilho("norva_mat.nota_entrada", "INSERT"), SemGatilho("norva_mat.nota_entrada"), todos},
      {"items", Gatilho("norva_mat.item_entrada", "INSERT"), SemGatilho("norva_mat.item_entrada"), todos},
      {"supplier codes", Gatilho("norva_mat.material_fornecedor"), SemGatilho("norva_mat.material_fornecedor"), nfe,
       "DELETE FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004"},
      {"unit conversions", Gatilho("norva_mat.conversao_unidade"), SemGatilho("norva_mat.conversao_unidade"), nfe,
       "UPDATE norva_mat.conversao_unidade SET fator_conversao = fator_conversao + 1 WHERE codigo_material = 1401"},
      {"CFOP mapping", Gatilho("norva_mat.depara_natureza_operacao"), SemGatilho("norva_mat.depara_natureza_operacao"),
       todos},
      {"ICMS mapping", Gatilho("norva_mat.depara_situacao_tributaria"),
       SemGatilho("norva_mat.depara_situacao_tributaria"), todos},
      {"IPI mapping", Gatilho("norva_mat.depara_situacao_tributaria_ipi"),
       SemGatilho("norva_mat.depara_situacao_tributaria_ipi"), todos},
      {"payable titles", Gatilho("norva_fin.titulo_pagar", "INSERT"), SemGatilho("norva_fin.titulo_pagar"), todos},
      {"title costs", Substitui(custo, "numeric, numeric", "p_nota numeric, p_titulo numeric"),
       Restaura(custo, "numeric, numeric"), todos},
      {"referenced documents", Gatilho("norva_mat.nota_entrada_documentos", "INSERT"),
       SemGatilho("norva_mat.nota_entrada_documentos"), {&kCTeV3}},
      {"CT-e parameter", Gatilho("norva_mat.parametro_import_xml_cte", "INSERT"),
       SemGatilho("norva_mat.parametro_import_xml_cte"), cte,
       // The freight's parameter is forgotten once the rows are filled: the save learns it.
       "DELETE FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002"},
      {"box counts", Substitui(caixas, "numeric", "p_sequencial_nota_entrada numeric"), Restaura(caixas, "numeric"),
       todos},
      {"stored document", Gatilho("norva_mat.nota_entrada", "UPDATE OF arquivo_xml"),
       SemGatilho("norva_mat.nota_entrada"), todos},
  };
  std::map<std::string, int> salvos;
  for (const Falha& falha : falhas) {
    for (const Cenario* c : falha.cenarios) {
      SCOPED_TRACE(std::string(c->nome) + " / " + falha.onde);
      TForma& f = Pronta(*c);
      if (!falha.prepara.empty()) server.exec(falha.prepara);
      if (std::string(falha.onde) == "CT-e parameter") f.ParametroCteDaUnidade() = false;
      const int linhas = f.RxMemoryData.RecordCount(), titulos = f.RxMTitulos.RecordCount();
      const bool parametro = f.ParametroCteDaUnidade();
      const std::string antes = Estado(server);
      server.exec(falha.instala);
      const std::string erro = Gravar();
      server.exec(falha.remove);
      EXPECT_NE(erro.find("falha injetada"), std::string::npos) << erro;
      EXPECT_EQ(erro.find("Erro ao importar"), std::string::npos) << "the server's error as raised: " << erro;
      EXPECT_EQ(Estado(server), antes);
      // The form is as the clerk left it; nothing of the after-commit steps ran.
      EXPECT_EQ(f.RxMemoryData.RecordCount(), linhas);
      EXPECT_EQ(f.RxMTitulos.RecordCount(), titulos);
      EXPECT_EQ(f.ParametroCteDaUnidade(), parametro);
      EXPECT_EQ(chavesLimpas + arquivosMovidos, 0);
      ui.Verify();
      // Without the fault the same form writes one note.
      ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
      EXPECT_EQ(Gravar(), "");
      ui.Verify();
      EXPECT_EQ(Notas(), "1");
      EXPECT_EQ(chavesLimpas, 1);
      EXPECT_EQ(arquivosMovidos, 1);
      ++salvos[c->nome];
      Cancela();
      chavesLimpas = arquivosMovidos = 0;
    }
  }
  EXPECT_EQ(salvos.size(), 4u);
}

}  // namespace
