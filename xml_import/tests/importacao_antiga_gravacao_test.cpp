// The older screens' import forms of the second and third generation save their document:
// the checks that stop before anything is written, the note in one transaction (a failure
// in any write leaves every table as it was and the form open with the clerk's input), and
// what follows the commit through the caller's context (file moved, average-cost pass, key
// cleared, the form closed).
#include "xml_import/tests/importacao_antiga_fixture.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace xml_import_testing;

namespace {

using TForma = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
constexpr const char* ChaveNFe400 = ChaveNFe400Antiga;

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
                                        "x::text)), '') FROM ") +
                            t + " x") +
              "\n";
  return estado;
}

std::string Gatilho(const std::string& tabela, const std::string& quando = "INSERT OR UPDATE") {
  return "CREATE TRIGGER f BEFORE " + quando + " ON " + tabela +
         " FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()";
}
std::string SemGatilho(const std::string& tabela) { return "DROP TRIGGER f ON " + tabela; }
// A server routine replaced by one that raises.
std::string Substitui(const std::string& rotina, const std::string& argumentos, const std::string& parametros) {
  return "ALTER FUNCTION " + rotina + "(" + argumentos +
         ") RENAME TO original_falha;"
         "CREATE FUNCTION " +
         rotina + "(" + parametros +
         ") RETURNS void LANGUAGE plpgsql AS"
         " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$";
}
std::string Restaura(const std::string& rotina, const std::string& argumentos) {
  const std::string esquema = rotina.substr(0, rotina.find('.'));
  return "DROP FUNCTION " + rotina + "(" + argumentos + ");ALTER FUNCTION " + esquema + ".original_falha(" +
         argumentos + ") RENAME TO " + rotina.substr(rotina.find('.') + 1);
}

TEST_F(GravacaoAntigaTest, AFaultInAnyWriteRollsEverythingBackAndTheRetryWritesOneNote) {
  server.exec(
      "CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$;"
      // The freight CT-e records the documents it carries.
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = "
      "60002");
  const std::string caixas = "norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada";
  const std::string custo = "norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar";
  struct Falha {
    const char* onde;
    std::string instala, remove;
    std::vector<const Cenario*> cenarios;
    // Run once the form is ready, before the state is taken: what makes the save write there.
    std::string prepara = {};
  };
  FornecedorTambemCliente();
  // The order the NF-e's items name (xPed 2026/15): its list links it, the save records the delivery.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
      " codigo_fornecedor, data_emissao, valor_total, codigo_indice, enviada, aprovado, direta)"
      " VALUES (2026, 15, 1, 2004, current_date - 25, 4800.00, 1, 0, 'S', 0);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
      " codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado)"
      " VALUES (85601, 2026, 15, 1402, 400, 0, 12.00, 4800.00, 1)");
  const std::string entregas = "norva_mat.pkg_nota_entrada__atualizaordemcompra";
  const std::string replicacao = "norva.pkg_rpl__enable_replication_mode";
  const std::vector<const Cenario*> todos{&kNFeV3, &kCTeV3, &kNFeV2, &kCTeV2, &kDevolucaoV3, &kNFeV1, &kCTeV1};
  const std::vector<const Cenario*> nfe{&kNFeV3, &kNFeV2, &kDevolucaoV3, &kNFeV1};
  const std::vector<const Cenario*> cte{&kCTeV3, &kCTeV2, &kCTeV1};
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
      {"order links",
       Gatilho("norva_mat.ordem_compra_entregue", "INSERT"),
       SemGatilho("norva_mat.ordem_compra_entregue"),
       {&kNFeV3}},
      {"order settling",
       Substitui(entregas, "numeric", "p_sequencial_nota_entrada numeric"),
       Restaura(entregas, "numeric"),
       {&kNFeV3}},
      // The carrier's first instalment is pre-approved.
      {"approval", Substitui(replicacao, "", ""), Restaura(replicacao, ""), {&kCTeV3}},
      {"referenced documents",
       Gatilho("norva_mat.nota_entrada_documentos", "INSERT"),
       SemGatilho("norva_mat.nota_entrada_documentos"),
       {&kCTeV3}},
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
      if (c == &kNFeV3) {
        EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.ordem_compra_entregue e JOIN norva_mat.nota_entrada n USING"
                        " (sequencial_nota_entrada) WHERE n.nota_entrada = '123456' AND n.situacao = 'A'"),
                  "1");
      }
      EXPECT_EQ(chavesLimpas, 1);
      // The first generation leaves the file where it was read.
      EXPECT_EQ(arquivosMovidos, std::string(c->forma) == "V1" ? 0 : 1);
      ++salvos[c->nome];
      Cancela();
      chavesLimpas = arquivosMovidos = 0;
    }
  }
  EXPECT_EQ(salvos.size(), 7u);
  // The return names its customer, no supplier.
  EXPECT_EQ(
      Valor("SELECT string_agg(DISTINCT coalesce(codigo_fornecedor::text, '-') || '/' || codigo_cliente, ',')"
            " FROM norva_mat.nota_entrada WHERE nota_entrada = '123456' AND sequencial_categoria_entrada = 60003"),
      "-/85650");
}

// Each check stops the save after its box, before anything is written; the form keeps the
// clerk's input and can save again at once.
TEST_F(GravacaoAntigaTest, EachCheckStopsTheSaveAfterItsBoxAndWritesNothing) {
  auto linha = [](TForma& f, const char* campo, const std::string& valor) {
    TMemoryData& t = f.RxMemoryData;
    t.First();
    t.Edit();
    t.FieldByName(campo).SetAsString(valor);
    t.Post();
  };
  struct Caso {
    const char* nome;
    const Cenario* cenario;
    std::function<void(TForma&)> prepara;
    std::string texto, titulo;
    TMsgDlgType tipo = mtInformation;
  };
  const std::string info = ".:: Informação ::.";
  const Caso casos[] = {
      {"no entry date", &kNFeV3, [](TForma& f) { f.edt_Data->SetText(""); },
       " - Operação não realizada! Data Entrada deve ser informada", info},
      {"entry date tomorrow", &kNFeV2, [](TForma& f) { f.edt_Data->SetDate(Date() + 1); },
       " - Operação não realizada! Data Entrada não pode ser superior a data atual.", info},
      {"no emission date", &kCTeV3, [](TForma& f) { f.edt_DataEmi->SetText(""); },
       " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.",
       info},
      {"no category", &kNFeV3, [](TForma& f) { f.edt_CategoriaEntrada->SetText(""); },
       " - Operação não realizada! Categoria de Entrada deve ser informada.", info},
      {"mandatory order, empty list", &kNFeV3,
       [this](TForma& f) {
         server.exec(
             "UPDATE norva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 1"
             " WHERE sequencial_categoria_entrada = 60001");
         f.Memo_OrdemCompra->Lines().Clear();
       },
       " - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.",
       info},
      {"unfinished fill", &kNFeV2, [](TForma& f) { f.BuscaDeParaConcluida = false; },
       " - Operação não realizada! Os itens do documento não foram carregados por completo. Feche a tela e importe "
       "novamente.",
       "Informação"},
      {"empty own material", &kNFeV3, [&](TForma& f) { linha(f, "ProdutoPara", ""); },
       " - Existe campo Para do produto que deve ser informado.", "informação"},
      {"empty own ICMS", &kCTeV2, [&](TForma& f) { linha(f, "IcmsPara", ""); },
       " - Existe campo Para do ICMS que deve ser informado.", "Informação"},
      {"empty own PIS/COFINS", &kNFeV3, [&](TForma& f) { linha(f, "CofinsPara", ""); },
       " - Existe campo Para do Pis/Cofins que deve ser informado.", "Informação"},
      {"shipment note", &kNFeV3, [](TForma& f) { f.vRealizaApontamentoRetornoNotaRemessa = 1; },
       " - Existe campo Nota Remessa que deve ser informado.", "Informação"},
      {"V2's 3-digit CFOP", &kNFeV2,
       [&](TForma& f) {
         f.RxMemoryData.FieldByName("CfopPara").OnValidate = nullptr;
         linha(f, "CfopPara", "210");
       },
       " - O Campo CFOP Para 210 não pode ser menor que 4 dígitos.", "", mtWarning},
      {"titles over the note", &kNFeV3,
       [](TForma& f) {
         f.RxMTitulos.First();
         f.RxMTitulos.Edit();
         f.RxMTitulos.FieldByName("Valor").SetAsFloat(f.RxMTitulos.FieldByName("Valor").AsFloat() + 0.01);
         f.RxMTitulos.Post();
       },
       " - Valor dos Títulos não confere com os itens da nota.", "Informação"},
      {"return from a non-customer", &kDevolucaoV3, [](TForma&) {},
       " - Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.", "Informação"},
      // The first generation's texts, as it writes them (no leading " - ").
      {"V1 no entry date", &kNFeV1, [](TForma& f) { f.edt_Data->SetText(""); },
       "Operação não realizada! Data Entrada deve ser informada", info},
      {"V1 no emission date", &kCTeV1, [](TForma& f) { f.edt_DataEmi->SetText(""); },
       "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada.", info},
      {"V1 empty own CFOP, every own material set", &kNFeV1,
       [&](TForma& f) {
         f.RxMemoryData.FieldByName("CfopPara").OnValidate = nullptr;
         linha(f, "CfopPara", "");
       },
       "Existe campo Para do CFOP que deve ser informado.", "Informação"},
      {"V1 unfinished fill", &kCTeV1, [](TForma& f) { f.BuscaDeParaConcluida = false; },
       "Operação não realizada! Os itens do documento não foram carregados por completo. Feche a tela e importe "
       "novamente.",
       "Informação"},
      {"V1 unknown stock unit", &kNFeV1, [&](TForma& f) { linha(f, "UnidadeMaterial", "ZZ"); },
       "Unidade de Medida informada não existe! Por Favor verifique!", "Nota Entrada"},
      {"inactive issuer", &kNFeV3,
       [this](TForma& f) {
         server.exec("UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade = " + FormatFloat("0", f.IdEntidade));
       },
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "", mtError},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TForma& f = Pronta(*c.cenario);
    c.prepara(f);
    const std::string antes = Estado(server);
    if (c.titulo.empty())
      ui.ExpectMessage(c.texto).OfType(c.tipo).Answer(mrOk);
    else
      ui.ExpectMessage(c.texto).WithCaption(c.titulo).Answer(mrOk);
    EXPECT_EQ(Gravar(), "<parada>");
    ui.Verify();
    EXPECT_EQ(Estado(server), antes);
    EXPECT_EQ(chavesLimpas + arquivosMovidos, 0);
    server.exec(
        "UPDATE norva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 0;"
        "UPDATE norva_ven.entidade SET ativa = 1 WHERE id_entidade = " +
        FormatFloat("0", f.IdEntidade));
  }
  // The mandatory order with the list hidden (a CT-e) passes.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET obrigatorio_ordem_compra = 1"
      " WHERE sequencial_categoria_entrada = 60002");
  Pronta(kCTeV3);
  ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
}

// A row without one of its own values: the box keeps its text and names the row under
// "Detalhes"; the clerk is left on that row, on the cell to fill, and fills it to save.
TEST_F(GravacaoAntigaTest, AnEmptyOwnValueNamesItsRowAndLeavesTheClerkOnItsCell) {
  for (const auto& [campo, texto] :
       {std::pair{"IcmsPara", " - Existe campo Para do ICMS que deve ser informado."},
        std::pair{"CofinsPara", " - Existe campo Para do Pis/Cofins que deve ser informado."}}) {
    SCOPED_TRACE(campo);
    // On screen, as the clerk has it.
    TForma& f = Pronta(kNFeV3, [](TForma& f) {
      f.Show();
      f.edt_Data->SetDate(Date());
      f.edt_DataEmi->SetDate(Date());
    });
    TMemoryData& t = f.RxMemoryData;
    ASSERT_TRUE(t.Locate("ProdutoDe", Variant(std::string("CX-0450"))));
    const std::string item = t.FieldByName("id_item").AsString();
    t.Edit();
    t.FieldByName(campo).SetAsString("");
    t.Post();
    t.First();
    f.edt_Data->SetFocus();
    ui.ExpectMessage(texto)
        .WithCaption("Informação")
        .WithDetails("Item " + item + ": CX-0450 - CAIXA DE PAPELAO 450X300");
    UserInput::Click(*f.B_Grava);
    ui.Verify();
    EXPECT_EQ(t.FieldByName("ProdutoDe").AsString(), "CX-0450");
    ASSERT_NE(f.cxGrid1->SelectedField(), nullptr);
    EXPECT_EQ(f.cxGrid1->SelectedField()->FieldName(), campo);
    EXPECT_EQ(f.ActiveControl(), f.cxGrid1);
    EXPECT_EQ(Notas(), "0");
    // Typed straight away, the value lands in that cell.
    for (char c : std::string(std::string(campo) == "IcmsPara" ? "020" : "070")) UserInput::PressKey(f, 0, {}, c);
    UserInput::PressKey(f, VK_RETURN);
    EXPECT_EQ(t.FieldByName(campo).AsString(), std::string(campo) == "IcmsPara" ? "020" : "070");
  }
  ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(Notas(), "1");
}

// The titles' total against the note's: to cents in the third and first generations, to whole
// units in the second.
TEST_F(GravacaoAntigaTest, TheTitlesTotalIsComparedToCentsOrToWholeUnits) {
  for (const auto& [cenario, valor, passa] :
       {std::tuple{&kNFeV3, 100.004, true}, std::tuple{&kNFeV3, 100.006, false}, std::tuple{&kNFeV2, 100.004, true},
        std::tuple{&kNFeV2, 100.006, true}, std::tuple{&kNFeV1, 100.004, true}, std::tuple{&kNFeV1, 100.006, false}}) {
    SCOPED_TRACE(std::string(cenario->nome) + " " + FormatFloat("0.000", valor));
    TForma& f = Pronta(*cenario);
    f.ValorTotal = "100.00";
    TMemoryData& t = f.RxMTitulos;
    while (t.RecordCount() > 1) {
      t.Last();
      t.Delete();
    }
    t.First();
    t.Edit();
    t.FieldByName("Valor").SetAsFloat(valor);
    t.Post();
    if (passa) {
      ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
      EXPECT_EQ(Gravar(), "");
      EXPECT_EQ(Notas(), "1");
      Cancela();
    } else {
      // The first generation writes its refusals without the older forms' leading " - ".
      ui.ExpectMessage(std::string(cenario == &kNFeV1 ? "" : " - ") +
                       "Valor dos Títulos não confere com os itens da nota.")
          .Answer(mrOk);
      EXPECT_EQ(Gravar(), "<parada>");
      EXPECT_EQ(Notas(), "0");
    }
    ui.Verify();
  }
}

// After the commit: the file moved, the average-cost pass when a tax was credited, the box,
// the caller's key cleared, the form closed for good; a failure there keeps the note and says
// so instead of the box.
TEST_F(GravacaoAntigaTest, AfterTheCommitTheFileMovesThePassRunsAndTheFormCloses) {
  // No credited tax: no pass.
  TForma& f = Pronta(kNFeV3);
  ui.ExpectMessage("Dados Importados com sucesso.").WithCaption("Informação").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(chavesLimpas, 1);
  EXPECT_EQ(arquivosMovidos, 1);
  const std::string nota = Valor("SELECT sequencial_nota_entrada FROM norva_mat.nota_entrada WHERE nota_entrada = '" +
                                 f.NumeroNota + "' AND situacao = 'A'");
  EXPECT_EQ(passesCustoMedio.size(), f.geraCustoMedio ? 1u : 0u);
  EXPECT_EQ(Gravar(), "") << "once committed, a second click writes nothing";
  EXPECT_EQ(Notas(), "1");
  EXPECT_EQ(
      Valor("SELECT especie || '/' || tipo_frete || '/' || chave_acesso_nfe || '/' || situacao || '/' || origem ||"
            " '/' || importada || '/' || conferida FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
            nota),
      std::string("NFe/C/") + ChaveNFe400 + "/A/M/1/N");
  // The document is stored whole, however long (inside the transaction).
  EXPECT_EQ(Valor("SELECT arquivo_xml = " + std::string("$doc$") + Documento(NFe) +
                  "$doc$ FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota),
            "t");
  EXPECT_EQ(
      Valor("SELECT length(arquivo_xml) > 5000 FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota),
      "t");
  Cancela();

  // A credited ICMS: the pass runs on the note just written.
  TForma& g = Pronta(kNFeV3);
  TMemoryData& t = g.RxMemoryData;
  for (t.First(); !t.Eof(); t.Next()) {
    t.Edit();
    t.FieldByName("IcmsPara").SetAsString("000");
    t.Post();
  }
  passesCustoMedio.clear();
  ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  ASSERT_EQ(passesCustoMedio.size(), 1u);
  EXPECT_EQ(FormatFloat("0", passesCustoMedio[0]),
            Valor("SELECT sequencial_nota_entrada FROM norva_mat.nota_entrada WHERE nota_entrada = '" + g.NumeroNota +
                  "' AND situacao = 'A'"));
  Cancela();

  // A failing pass: the note stays, the clerk reads the inconsistency, the key is cleared.
  TForma& h = Pronta(kNFeV3);
  dynamic_cast<IImportacaoXmlAntiga&>(h).Contexto.MoverXML = [] { throw Exception("pasta de backup inacessível"); };
  chavesLimpas = 0;
  EXPECT_EQ(Gravar(), "Documento 123456 - Importado com inconsistências!\rpasta de backup inacessível");
  ui.Verify();
  EXPECT_EQ(Notas(), "1");
  EXPECT_EQ(chavesLimpas, 1);
  EXPECT_EQ(Gravar(), "");
  EXPECT_EQ(Notas(), "1");
}

// The items' credit flags: the third generation's by its category (no ST, PIS or COFINS
// credit), the second's by the situations; the own ICMS situation on the third's item.
TEST_F(GravacaoAntigaTest, TheItemsCreditByCategoryInTheThirdGenerationAndBySituationsInTheSecond) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET credita_icms = 1, credita_ipi = 0"
      " WHERE sequencial_categoria_entrada = 60001");
  for (const Cenario* c : {&kNFeV3, &kNFeV2}) {
    SCOPED_TRACE(c->nome);
    TForma& f = Pronta(*c);
    TMemoryData& t = f.RxMemoryData;
    for (t.First(); !t.Eof(); t.Next()) {
      t.Edit();
      t.FieldByName("IcmsPara").SetAsString("010");
      t.FieldByName("IpiPara").SetAsString("000");
      t.Post();
    }
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    const std::string flags = Valor(
        "SELECT string_agg(DISTINCT credita_icms || '/' || credita_ipi || '/' || credita_icms_st || '/' || credita_pis"
        " || '/' || credita_cofins || '/' || coalesce(situacao_tributaria_icms, '-'), ',') FROM norva_mat.item_entrada "
        "i"
        " JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
        f.NumeroNota + "' AND n.situacao = 'A'");
    if (c == &kNFeV3)
      EXPECT_EQ(flags, "1/0/0/0/0/010");
    else
      EXPECT_EQ(flags.substr(0, 6), "1/1/1/");
    EXPECT_TRUE(f.geraCustoMedio);
    Cancela();
  }
}

// Titles numbered by due date, a pre-approved one approved, each charged to the clerk's
// collection place (the second generation falls back to the financial parameters).
TEST_F(GravacaoAntigaTest, TitlesAreNumberedByDueDateApprovedAndChargedToTheCollectionPlace) {
  server.exec(
      "DELETE FROM norva_fin.parametro_local_cobranca WHERE codigo_empresa = 1;"
      "UPDATE norva_fin.parametros SET codigo_empresa_local_tit_pagar = 3 WHERE codigo_empresa = 1");
  auto titulos = [this](TForma& f) {
    return Valor(
        "SELECT string_agg(numero_titulo || ':' || to_char(data_vencimento, 'DD/MM') || ':' ||"
        " coalesce(situacao_aprovacao, '-') || ':' || codigo_empresa_local, ',' ORDER BY numero_titulo)"
        " FROM norva_fin.titulo_pagar t JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
        " WHERE n.nota_entrada = '" +
        f.NumeroNota + "' AND n.situacao = 'A'");
  };
  for (const Cenario* c : {&kNFeV3, &kNFeV2}) {
    SCOPED_TRACE(c->nome);
    TForma& f = Pronta(*c);
    TMemoryData& t = f.RxMTitulos;
    const int dias[] = {20, 10, 30};
    const double total = std::stod(f.ValorTotal);
    while (t.RecordCount() < 3) {
      t.Append();
      t.FieldByName("Fornecedor").SetAsFloat(f.codFornec);
      t.Post();
    }
    int i = 0;
    for (t.First(); !t.Eof(); t.Next(), ++i) {
      t.Edit();
      t.FieldByName("DataVencimento").SetAsDateTime(EncodeDate(2027, 5, dias[i]));
      t.FieldByName("Valor").SetAsFloat(i < 2 ? 1 : total - 2);
      t.FieldByName("Aprovado").SetAsInteger(i == 2 ? 1 : 0);
      t.Post();
    }
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    const std::string local = c == &kNFeV3 ? "1" : "3";
    EXPECT_EQ(titulos(f), f.NumeroNota + "-1:10/05:-:" + local + "," + f.NumeroNota + "-2:20/05:-:" + local + "," +
                              f.NumeroNota + "-3:30/05:A:" + local);
    Cancela();
  }
  // The clerk's own collection place wins in both.
  server.exec(
      "INSERT INTO norva_fin.parametro_local_cobranca (id_parametro_local_cobranca, codigo_empresa,"
      " codigo_empresa_local, usuario) VALUES (85699, 1, 4, upper(session_user::text))");
  for (const Cenario* c : {&kNFeV3, &kNFeV2}) {
    SCOPED_TRACE(c->nome);
    TForma& f = Pronta(*c);
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(Valor("SELECT string_agg(DISTINCT codigo_empresa_local::text, ',') FROM norva_fin.titulo_pagar t JOIN"
                    " norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                    f.NumeroNota + "' AND n.situacao = 'A'"),
              "4");
    Cancela();
  }
  // A title whose supplier's entity is inactive stops the save, whatever its place.
  TForma& f = Pronta(kNFeV3);
  f.RxMTitulos.Last();
  f.RxMTitulos.Edit();
  f.RxMTitulos.FieldByName("Fornecedor").SetAsFloat(2003);
  f.RxMTitulos.Post();
  server.exec(
      "UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade = (SELECT id_entidade FROM"
      " norva_mat.fornecedor WHERE codigo_fornecedor = 2003)");
  ui.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")
      .OfType(mtError)
      .Answer(mrOk);
  EXPECT_EQ(Gravar(), "<parada>");
  ui.Verify();
  EXPECT_EQ(Notas(), "0");
}

// A CT-e's freight parameter is learned once per generation while the module lives, from
// the item just written under its own component's name; a rolled-back save learns nothing.
TEST_F(GravacaoAntigaTest, TheCTeParameterIsLearnedOncePerGenerationFromTheItemJustWritten) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 0 WHERE sequencial_categoria_entrada = "
      "60002;"
      "CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$");
  auto aprendidos = [this] {
    return Valor(
        "SELECT coalesce(string_agg(material_descricao_de || ':' || codigo_material, ',' ORDER BY"
        " id_parametro_import_xml_cte), '') FROM norva_mat.parametro_import_xml_cte"
        " WHERE sequencial_categoria_entrada = 60002");
  };
  for (const Cenario* c : {&kCTeV3, &kCTeV2, &kCTeV1}) {
    SCOPED_TRACE(c->nome);
    server.exec("DELETE FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002");
    TForma& f = Pronta(*c);
    f.ParametroCteDaUnidade() = false;
    // Rolled back: nothing learned, the flag unchanged.
    server.exec(
        "CREATE TRIGGER f BEFORE INSERT ON norva_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION"
        " public.falha_injetada()");
    EXPECT_NE(Gravar().find("falha injetada"), std::string::npos);
    server.exec("DROP TRIGGER f ON norva_fin.titulo_pagar");
    EXPECT_EQ(aprendidos(), "");
    EXPECT_FALSE(f.ParametroCteDaUnidade());
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    // One row, the first component's own name (the items are written in material order).
    EXPECT_EQ(aprendidos(), "FRETE PESO:1401");
    EXPECT_TRUE(f.ParametroCteDaUnidade());
    Cancela();
    // The next save of the same generation learns nothing.
    server.exec("DELETE FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002");
    Pronta(*c);
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    EXPECT_EQ(aprendidos(), "");
    Cancela();
  }
}

// The CT-e's referenced documents, each with what the company knows of it: the own NF-e
// keys, the paper notes by their producer invoice or as not found.
TEST_F(GravacaoAntigaTest, TheReferencedDocumentsOfACTeAreWritten) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = "
      "60002");
  TForma& f = Pronta(kCTeV2);
  ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(Valor("SELECT string_agg(coalesce(tipo, '-') || ':' || coalesce(modelo, '-') || ':' ||"
                  " coalesce(id_nota_fiscal_produtor::text, '-') || ':' || coalesce(numero_documento::text, '-'), ','"
                  " ORDER BY id_nota_entrada_documentos) FROM norva_mat.nota_entrada_documentos d JOIN"
                  " norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '" +
                  f.NumeroNota + "' AND n.situacao = 'A'"),
            "I:NF:-:1201,R:NFP:85601:-,-:-:-:-,I:NFE:-:-");
}

// The payables grid: an NF-e's duplicatas (no hand rows); a freight CT-e's carrier rule with
// its buttons and popup items off; a CT-e of another category its invoice and hand rows.
TEST_F(GravacaoAntigaTest, ThePayablesGridByDocumentKindAndTheCarriersRule) {
  auto linhas = [](TForma& f) {
    std::vector<std::string> r;
    TMemoryData& t = f.RxMTitulos;
    for (t.First(); !t.Eof(); t.Next())
      r.push_back(FormatFloat("0.00", t.FieldByName("Valor").AsFloat()) + "/" +
                  t.FieldByName("NumeroDuplicata").AsString() + "/" + t.FieldByName("DataVencimento").AsString() + "/" +
                  t.FieldByName("Aprovado").AsString());
    return r;
  };
  TForma& f = Pronta(kNFeV3);
  EXPECT_EQ(linhas(f), (std::vector<std::string>{"3938,07/001/09/01/2027/0", "3938,07/002/08/02/2027/0",
                                                 "3938,08/003/10/03/2027/0"}));
  f.sbInserirTituloClick(nullptr);
  f.Adiciona1Click(nullptr);
  EXPECT_EQ(f.RxMTitulos.RecordCount(), 3) << "no hand rows on an NF-e";

  TForma& g = Pronta(kCTeV3);
  const std::string emissao = g.edt_DataEmi->Text();
  EXPECT_EQ(linhas(g).size(), 3u);
  EXPECT_FALSE(g.sbInserirTitulo->Enabled());
  EXPECT_FALSE(g.sbExcluirTitulo->Enabled());
  g.Adiciona1Click(nullptr);
  g.Exclui1Click(nullptr);
  EXPECT_EQ(g.RxMTitulos.RecordCount(), 3) << "the popup items act only while their buttons do";
  double soma = 0;
  for (g.RxMTitulos.First(); !g.RxMTitulos.Eof(); g.RxMTitulos.Next())
    soma += g.RxMTitulos.FieldByName("Valor").AsFloat();
  EXPECT_DOUBLE_EQ(soma, 1500);
  g.RxMTitulos.First();
  EXPECT_EQ(g.RxMTitulos.FieldByName("Aprovado").AsInteger(), 1);

  // Under the purchase category the CT-e's invoice, and rows the clerk adds and deletes.
  TForma& h = Pronta(Cenario{"V3 CT-e compra", "V3", CTe, true, 60001});
  const int antes = h.RxMTitulos.RecordCount();
  EXPECT_TRUE(h.sbInserirTitulo->Enabled());
  h.Adiciona1Click(nullptr);
  EXPECT_EQ(h.RxMTitulos.RecordCount(), antes + 1);
  h.RxMTitulos.Last();
  EXPECT_EQ(h.RxMTitulos.FieldByName("NumeroDuplicata").AsString(), "0");
  EXPECT_DOUBLE_EQ(h.RxMTitulos.FieldByName("Fornecedor").AsFloat(), h.codFornec);
  h.Exclui1Click(nullptr);
  EXPECT_EQ(h.RxMTitulos.RecordCount(), antes);
  // A supplier code that does not exist: the box, the name unchanged.
  h.RxMTitulos.First();
  const std::string nome = h.RxMTitulos.FieldByName("RazaoSocial").AsString();
  ui.ExpectMessage(" - Fornecedor não existe!").WithCaption("Títulos").Answer(mrOk);
  h.RxMTitulos.Edit();
  EXPECT_ANY_THROW(h.RxMTitulos.FieldByName("Fornecedor").SetAsFloat(999999));
  ui.Verify();
  h.RxMTitulos.Cancel();
  EXPECT_EQ(h.RxMTitulos.FieldByName("RazaoSocial").AsString(), nome);
  (void)emissao;
}

// The note's header by what the document and the category say: the kind of document, the
// freight type, the model's connection type and voltage group, the route's cities, the
// products or the service value.
TEST_F(GravacaoAntigaTest, TheHeaderRowFollowsTheDocumentModelCitiesAndCategory) {
  server.exec(
      "INSERT INTO norva_mat.parametro_materiais (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
      "UPDATE norva_mat.parametro_materiais SET codigo_tipo_ligacao = 3, codigo_grupo_tensao = 2"
      " WHERE codigo_empresa = 1");
  struct Caso {
    const char* nome;
    const Cenario* cenario;
    std::function<void(TForma&)> prepara;
    std::string esperado;  // especie/tipo_frete/modelo/ligacao/tensao/origem/destino/produtos/servico
  };
  auto especie = [](const char* e) { return [e](TForma& f) { f.Especie = e; }; };
  const Caso casos[] = {
      {"NF-e", &kNFeV3, {}, "NFe/C/2001/-/-/-/-/11000.00/0.00"},
      {"model 65", &kNFeV3, especie("65"), "NF/C/0/-/-/-/-/11000.00/0.00"},
      {"model 06", &kNFeV3, especie("06"), "NF/C/89001/3/2/-/-/11000.00/0.00"},
      // The freight category is a service one.
      {"CT-e", &kCTeV3, {}, "CTe/C/2002/-/-/78001/78002/0.00/1500.00"},
      {"cities absent and empty", &kCTeV3,
       [](TForma& f) {
         f.cMunicipioOrigem = "9999999";
         f.cMunicipioDestino = "";
       },
       "CTe/C/2002/-/-/-/-/0.00/1500.00"},
      {"V3 service category", &kNFeV3,
       [this](TForma& f) {
         server.exec(
             "UPDATE norva_mat.categoria_nota_entrada SET servicos = 1 WHERE sequencial_categoria_entrada = 60001");
         f.vCategoriaServico = 1;
       },
       "NFe/C/2001/-/-/-/-/0.00/"},
      {"V2 CT-e is a service", &kCTeV2, {}, "CTe/C/2002/-/-/78001/78002/0.00/115.50"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TForma& f = Pronta(*c.cenario);
    if (c.prepara) c.prepara(f);
    ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
    EXPECT_EQ(Gravar(), "");
    ui.Verify();
    const std::string linha = Valor(
        "SELECT concat_ws('/', especie, tipo_frete, id_modelo_documento_efd, coalesce(codigo_tipo_ligacao, '-'),"
        " coalesce(codigo_grupo_tensao, '-'), coalesce(origem_frete::text, '-'), coalesce(destino_frete::text, '-'),"
        " to_char(total_produtos, 'FM999999990.00'), to_char(valor_servico, 'FM999999990.00'))"
        " FROM norva_mat.nota_entrada WHERE nota_entrada = '" +
        f.NumeroNota + "' AND situacao = 'A'");
    if (std::string(c.nome) == "V3 service category")
      EXPECT_EQ(linha, c.esperado + Valor("SELECT to_char(" + f.TotalProdutos + "::numeric, 'FM999999990.00')"));
    else
      EXPECT_EQ(linha, c.esperado);
    Cancela();
    server.exec("UPDATE norva_mat.categoria_nota_entrada SET servicos = 0 WHERE sequencial_categoria_entrada = 60001");
  }
}

// A direct-application item's cost distribution: the group box by item, the clerk's shares
// with their account and amount checks, the check of the shares against the items at save
// (V3: to the last digit), the cost rows written.
TEST_F(GravacaoAntigaTest, TheCostDistributionOfADirectApplicationItem) {
  TForma& f = Pronta(kNFeV3);
  TMemoryData& t = f.RxMemoryData;
  TMemoryData& d = f.RxMDistribuicaoCusto;
  t.First();
  const std::string material = t.FieldByName("ProdutoPara").AsString();
  double itens = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    if (t.FieldByName("ProdutoPara").AsString() != material) continue;
    t.Edit();
    t.FieldByName("AplicacaoDireta").SetAsInteger(1);
    t.Post();
    itens += t.FieldByName("ProdutoValorLiquido").AsFloat() + t.FieldByName("ValorIcmsST").AsFloat();
  }
  // Only a direct-application item shows the box.
  for (t.First(); !t.Eof() && t.FieldByName("ProdutoPara").AsString() == material; t.Next()) {}
  if (!t.Eof()) {
    f.RxMemoryDataAfterScroll(t);
    EXPECT_FALSE(f.GBDistribuicao->Visible());
  }
  t.First();
  f.RxMemoryDataAfterScroll(t);
  EXPECT_TRUE(f.GBDistribuicao->Visible());

  f.BIncluirDistribuicaoClick(f.BIncluirDistribuicao);
  ASSERT_EQ(d.RecordCount(), 1);
  EXPECT_EQ(d.FieldByName("ProdutoPara").AsString(), material);
  // An account that does not exist; then one of the company.
  ui.ExpectMessage(" - Conta Contábil não existe!").WithCaption("Distribuição de Custo").Answer(mrOk);
  d.Edit();
  EXPECT_THROW(d.FieldByName("CodigoContaContabil").SetAsFloat(999999), EAbort);
  ui.Verify();
  d.Cancel();
  d.Edit();
  d.FieldByName("CodigoContaContabil").SetAsFloat(101);
  EXPECT_NE(d.FieldByName("ContaContabil").AsString(), "");
  // With an account the amount must be given.
  ui.ExpectMessage("É necessário informar o Valor! ").OfType(mtError).Answer(mrOk);
  EXPECT_THROW(d.Post(), EAbort);
  ui.Verify();
  d.FieldByName("Valor").SetAsFloat(RoundHalfEven(itens, 2) - 0.001);
  d.Post();
  // Off by 0.001: the save stops after the warning, nothing written.
  ui.ExpectMessageContaining(" - Valor da Distribuição Financeira ").OfType(mtWarning).Answer(mrOk);
  EXPECT_EQ(Gravar(), "<parada>");
  ui.Verify();
  EXPECT_EQ(Notas(), "0");
  EXPECT_EQ(d.RecordCount(), 1) << "the clerk's share stays";
  d.Edit();
  d.FieldByName("Valor").SetAsFloat(itens);
  d.Post();
  ui.ExpectMessage("Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  ui.Verify();
  EXPECT_EQ(Valor("SELECT string_agg(o.codigo_material || '/' || o.codigo_empenho || '/' ||"
                  " coalesce(o.codigo_objeto_custo::text, '-') || '/' || o.valor, ',')"
                  " FROM norva_mat.objeto_custo_item_entrada o JOIN norva_mat.nota_entrada n"
                  " USING (sequencial_nota_entrada) WHERE n.nota_entrada = '123456' AND n.situacao = 'A'"),
            material + "/101/-/" + StringReplace(FormatFloat("0.00", RoundHalfEven(itens, 2)), ",", "."));
}

}  // namespace
