// A receiving clerk's day, worked through the screens as at the desk: the demo database's
// NF-e 84601 (42 items, three instalments) and its freight CT-e, waiting on the unified
// list's "XML Recebidos" tab, imported with the date and the category typed, material codes
// typed into the grid for the supplier's new codes and searched with F3 for others; the note
// opened in the detail, closed, reopened, an item deleted, saved and closed again; the same
// XML refused the second time. Every item, the titles and the totals are checked against the
// document.
#include "xml_import/tests/importacao_fixture.h"
#include "xml_import/tests/stub_servidor_edoc.h"

#include "xml_import/entradas_importacao.h"

#include "receipt/U_Consulta_Divergencia_Detalhe.h"
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"

#include "legacy_receipt/U_Nota_Entrada.h"

#include "core/call_registry.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"

#include <map>
#include <regex>
#include <set>

using namespace xml_import_testing;

namespace {

constexpr const char* kLista = "F_Nota_Entrada_Novo";
constexpr const char* kImportacao = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo";
constexpr const char* kDetalhe = "F_Nota_Entrada_Detalhe_Novo";
constexpr const char* kPesquisa = "F_PesquisaGlobal5";
constexpr const char* ChaveNfe = "51261222904175000166550010000846011846018469";
constexpr const char* ChaveCte = "52261205832016000184570010000846011846018468";

// The supplier's codes the clerk types (new codes of materials 84601-84604) and those the
// clerk looks up with F3 (84605-84606); the other 36 the import maps by their learned codes.
const std::vector<std::string> Digitados = {"84601", "84602", "84603", "84604"};
const std::vector<std::string> Pesquisados = {"84605", "84606"};

// One <det> of the document as the items are checked: quantity, values and taxes stated.
struct ItemDocumento {
  std::string codigo, cfop, unidade;
  double quantidade = 0, valor = 0, baseIcms = 0, aliquotaIcms = 0, icms = 0, ipi = 0, pis = 0, cofins = 0;
};

// The text of `tag` inside `bloco`, empty when absent.
std::string Em(const std::string& bloco, const std::string& tag) { return TextoDe(bloco, tag); }
double Valor(const std::string& bloco, const std::string& tag) {
  const std::string t = Em(bloco, tag);
  return t.empty() ? 0 : std::stod(t);
}

std::vector<ItemDocumento> ItensDoDocumento(const std::string& xml) {
  std::vector<ItemDocumento> itens;
  for (std::size_t pos = xml.find("<det "); pos != std::string::npos; pos = xml.find("<det ", pos + 1)) {
    const std::string det = xml.substr(pos, xml.find("</det>", pos) - pos);
    const std::string icms = det.substr(det.find("<ICMS>"));
    const std::string ipi = det.substr(det.find("<IPI>"));
    itens.push_back({.codigo = Em(det, "cProd"),
                     .cfop = Em(det, "CFOP"),
                     .unidade = Em(det, "uCom"),
                     .quantidade = Valor(det, "qCom"),
                     .valor = Valor(det, "vProd"),
                     .baseIcms = Valor(icms, "vBC"),
                     .aliquotaIcms = Valor(icms, "pICMS"),
                     .icms = Valor(icms, "vICMS"),
                     .ipi = Valor(ipi.substr(0, ipi.find("</IPI>")), "vIPI"),
                     .pis = Valor(det, "vPIS"),
                     .cofins = Valor(det, "vCOFINS")});
  }
  return itens;
}

// A figure as the server writes it ("1234.50").
std::string Fixo(double v, int casas) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.*f", casas, v);
  return texto;
}
std::string Dinheiro(double v) { return Fixo(v, 2); }

using TImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
TImportacao& Importacao(TForm& f) { return dynamic_cast<TImportacao&>(f); }
TF_Nota_Entrada_Detalhe_Novo& Detalhe(TForm& f) { return dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(f); }

// Puts the grid on the row of the supplier's code, as the clerk's click on it.
std::function<void(TForm&)> NaLinha(const std::string& codigo) {
  return [codigo](TForm& f) { ASSERT_TRUE(Importacao(f).RxMemoryData.Locate("ProdutoDe", Variant(codigo))) << codigo; };
}

// Picks the row whose first column is `codigo` in the open search dialog.
std::function<void(TForm&)> Escolhe(std::string codigo) {
  return [codigo](TForm&) {
    TQuery& q = F_PesquisaGlobal5->Query;
    ASSERT_TRUE(q.Locate(q.Fields(0).FieldName(), Variant(codigo))) << codigo;
  };
}

class DiaDoConferenteTest : public ImportacaoXmlTest {
protected:
  DiaDoConferenteTest() {
    // The day's setting: the unified screens, entry taxes by rule, the supplier's new codes.
    std::string codigos;
    for (const auto& c : Digitados) codigos += (codigos.empty() ? "'" : ",'") + c + "'";
    for (const auto& c : Pesquisados) codigos += ",'" + c + "'";
    server.exec(
        "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1,"
        " inicio_imposto_entrada_auto = DATE '2024-01-01';"
        "DELETE FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004"
        " AND codigo_material_fornecedor IN (" +
        codigos + ")");
    RegistraEntradasImportacaoXml();
    RegistraEntradas(EntradasRecepcao());
    lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
  }
  ~DiaDoConferenteTest() override {
    lista.reset();
    Application->ProcessMessages();
  }

  std::string Sql(const std::string& sql) { return server.scalar(sql); }
  std::string Recebido(const char* chave) {
    return Sql(std::string("SELECT arquivo_xml FROM norva_fis.mde_xmlnfe WHERE chave = '") + chave + "'");
  }
  std::string NotaDe(const char* chave) {
    return Sql(
        std::string("SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe = '") +
        chave + "'");
  }
  // On the list's "XML Recebidos" tab, the clerk picks the document's row and clicks "Importar".
  void ImportaDaLista(const char* chave) {
    UserInput::SelectTab(*lista->PageControl1, *lista->TabSheetXML);
    ASSERT_TRUE(lista->M_XMLRecebidos.Locate("CHAVE", Variant(std::string(chave)))) << chave;
    UserInput::Click(*lista->btnImportarXML);
    ui.Verify();
    Application->ProcessMessages();
  }

  // The import form over NF-e 84601: the entry date and the category typed, the supplier's new
  // codes typed into the grid or searched with F3, "Importar".
  void ImportaNfeDoDia(const std::string& entrada) {
    auto& importacao = ui.OnForm(kImportacao)
                           .Type("edt_Data", entrada)
                           .PressKey(VK_TAB)
                           .Type("edt_CategoriaEntrada", "60001")
                           .PressKey(VK_TAB)
                           .Do([](TForm& f) {
                             EXPECT_EQ(Importacao(f).lblCategoria->Caption(), "COMPRA DE PRODUTOS QUÍMICOS (XML)");
                             TMemoryData& t = Importacao(f).RxMemoryData;
                             EXPECT_EQ(t.RecordCount(), 42);
                             for (t.First(); !t.Eof(); t.Next()) {
                               const std::string de = t.FieldByName("ProdutoDe").AsString();
                               const bool novo = std::count(Digitados.begin(), Digitados.end(), de) +
                                                 std::count(Pesquisados.begin(), Pesquisados.end(), de);
                               EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), novo ? "" : de)
                                   << "learned code of " << de;
                             }
                           });
    for (const auto& codigo : Digitados)
      importacao.Do(NaLinha(codigo)).TypeIntoCell("cxGrid1", "ProdutoPara", codigo).PressKey(VK_TAB);
    for (const auto& codigo : Pesquisados) {
      importacao.Do(NaLinha(codigo)).ClickCell("cxGrid1", "ProdutoPara").PressKey(VK_F3);
      ui.OnForm(kPesquisa).Do(Escolhe(codigo)).Click("B_OK");
    }
    importacao
        .Do([](TForm& f) {
          TMemoryData& t = Importacao(f).RxMemoryData;
          EXPECT_EQ(t.State(), dsBrowse) << "each cell left was written";
          for (t.First(); !t.Eof(); t.Next())
            EXPECT_EQ(t.FieldByName("ProdutoPara").AsString(), t.FieldByName("ProdutoDe").AsString());
        })
        .Click("B_Grava");
    ui.ExpectMessage("Documento 84601 - Dados Importados com sucesso.");
  }

  ComponentPtr<TF_Nota_Entrada_Novo> lista;
};

TEST_F(DiaDoConferenteTest, TheNfeOfTheDayFromTheListToAClosedNoteAndNoSecondImport) {
  const std::string xml = Recebido(ChaveNfe);
  const std::vector<ItemDocumento> documento = ItensDoDocumento(xml);
  ASSERT_EQ(documento.size(), 42u);
  const std::string ontem = DateToStr(Date() - 1);

  ImportaNfeDoDia(ontem);
  // The detail opens over the note the import closed, its items adding up to the document's
  // products; the clerk reopens it, deletes the last item and saves.
  std::string itemExcluido, somaImportada;
  ui.OnForm(kDetalhe)
      .Do([&](TForm& f) {
        EXPECT_EQ(Detalhe(f).b_conferir_nota->Caption(), "&Reabrir Nota");
        EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "F");
        somaImportada =
            Sql("SELECT sum(i.valor_mercadoria) || '/' || min(n.total_produtos) FROM norva_mat.item_entrada i"
                " JOIN norva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada"
                " WHERE n.chave_acesso_nfe = '" +
                std::string(ChaveNfe) + "'");
      })
      .Click("b_conferir_nota")
      .Do([](TForm& f) {
        EXPECT_EQ(Detalhe(f).b_conferir_nota->Caption(), "&Fechar Nota");
        EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "A");
      })
      .SelectTab("PageControl1", "TabSheetItens")
      .Do([&](TForm& f) {
        TDataSet& itens = Detalhe(f).Q_Item_Entrada;
        EXPECT_EQ(itens.RecordCount(), 42);
        itens.Last();
        itemExcluido = itens.FieldByName("CODIGO_MATERIAL").AsString();
      })
      .Click("b_exclui_item")
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).Q_Item_Entrada.RecordCount(), 41); })
      .Click("B_Grava");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  // The save shows the clerk what the note lacks now, the deleted item's value, and the note
  // stays divergent.
  ui.OnForm("F_Consulta_Divergencia_Detalhe")
      .Do([](TForm& f) {
        TQuery& q = dynamic_cast<TF_Consulta_Divergencia_Detalhe&>(f).Q_Compra;
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("OCORRENCIA").AsString(),
                  "Total das mercadorias dos itens difere do total de produtos e serviços da nota.");
        EXPECT_EQ(q.FieldByName("VALOR_A").AsString() + "/" + q.FieldByName("VALOR_B").AsString(), "35172/35328");
      })
      .Close();
  ui.ExpectMessage("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?").Answer(mrYes);
  ImportaDaLista(ChaveNfe);
  EXPECT_EQ(somaImportada, "35328.00/35328.00") << "the imported items add up to the note's products";
  EXPECT_EQ(itemExcluido, "84642");

  // The note as written.
  const std::string nota = NotaDe(ChaveNfe);
  ASSERT_NE(nota, "");
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe = '" + std::string(ChaveNfe) + "'"),
            "1");
  EXPECT_EQ(Sql("SELECT nota_entrada || '/' || serie || '/' || codigo_fornecedor || '/' || sequencial_categoria_entrada"
                " || '/' || situacao || '/' || importada || '/' || to_char(data_entrada, 'DD/MM/YYYY')"
                " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                nota),
            "84601/1/2004/60001/D/1/" + ontem);
  EXPECT_EQ(
      Sql("SELECT total_produtos || '/' || valor_total FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
          nota),
      "35328.00/36644.15");

  // Every item against its <det> (the deleted one gone).
  std::map<std::string, std::string> escritos;
  const std::string linhas = Sql(
      "SELECT string_agg(codigo_material || '|' || quantidade::numeric(15,4) || '|' || valor_mercadoria || '|' ||"
      " codigo_natureza_operacao || '|' || coalesce(base_calculo_icms::numeric(15,2)::text, '-') || '|' ||"
      " icms::numeric(7,2) || '|' || valor_icms_nfe::numeric(15,2) || '|' || "
      "coalesce(valor_icms_destacado_nfe::numeric(15,2)::text, '-') || '|' ||"
      " valor_ipi::numeric(15,2) || '|' || valor_pis_nfe::numeric(15,2) || '|' || valor_cofins_nfe::numeric(15,2), ';'"
      " ORDER BY codigo_material) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
      nota);
  std::stringstream partes(linhas);
  for (std::string linha; std::getline(partes, linha, ';');) escritos[linha.substr(0, linha.find('|'))] = linha;
  EXPECT_EQ(escritos.size(), 41u);
  double soma = 0;
  for (const ItemDocumento& d : documento) {
    if (d.codigo == itemExcluido) {
      EXPECT_EQ(escritos.count(d.codigo), 0u) << "deleted item " << d.codigo;
      continue;
    }
    soma += d.valor;
    const std::string esperado = d.codigo + "|" + Fixo(d.quantidade, 4) + "|" + Dinheiro(d.valor) + "|" + "2102|" +
                                 Dinheiro(d.baseIcms) + "|" + Dinheiro(d.aliquotaIcms) + "|" + Dinheiro(d.icms) + "|" +
                                 Dinheiro(d.icms) + "|" + Dinheiro(d.ipi) + "|" + Dinheiro(d.pis) + "|" +
                                 Dinheiro(d.cofins);
    EXPECT_EQ(escritos[d.codigo], esperado) << "item " << d.codigo;
  }
  // The items left add up to the document's products less the deleted one; the note keeps
  // what the document states.
  EXPECT_EQ(Sql("SELECT sum(valor_mercadoria) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " + nota),
            Dinheiro(soma));

  // The payable titles are the document's <dup> rows.
  std::string dups;
  for (std::size_t pos = xml.find("<dup>"); pos != std::string::npos; pos = xml.find("<dup>", pos + 1)) {
    const std::string dup = xml.substr(pos, xml.find("</dup>", pos) - pos);
    const std::string venc = Em(dup, "dVenc");
    dups += (dups.empty() ? "" : ";") + venc.substr(8, 2) + "/" + venc.substr(5, 2) + "/" + venc.substr(0, 4) + "=" +
            Em(dup, "vDup");
  }
  EXPECT_EQ(
      Sql("SELECT string_agg(to_char(data_vencimento, 'DD/MM/YYYY') || '=' || valor, ';' ORDER BY data_vencimento)"
          " FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = " +
          nota),
      dups);

  // The supplier's new codes were learned.
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004"
                " AND codigo_material_fornecedor IN ('84601','84602','84603','84604','84605','84606')"
                " AND codigo_material::text = codigo_material_fornecedor"),
            "6");

  // The same XML a second time: refused, nothing written.
  ui.ExpectMessageContaining("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  ImportaDaLista(ChaveNfe);
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe = '" + std::string(ChaveNfe) + "'"),
            "1");
}

}  // namespace

namespace {

// The clerk types the year wrong (a date before the automatic entry taxes began), builds the
// grid with the category, then mends the date: the grid is built again, once, on the rules'
// path.
TEST_F(DiaDoConferenteTest, AMendedEntryDateRebuildsTheGridOnceOnItsTaxPath) {
  auto linhas = [](TForm& f, bool automatico) {
    TImportacao& i = Importacao(f);
    EXPECT_EQ(i.vImpostoEntradaAutomatico, automatico);
    TMemoryData& t = i.RxMemoryData;
    EXPECT_EQ(t.RecordCount(), 42);
    std::set<std::string> itens;
    int comRegra = 0;
    for (t.First(); !t.Eof(); t.Next()) {
      itens.insert(t.FieldByName("id_item").AsString());
      comRegra += !t.FieldByName("id_parametro_imp_ent_ICMS").IsNull();
    }
    EXPECT_EQ(itens.size(), 42u) << "each item once";
    EXPECT_EQ(comRegra, automatico ? 42 : 0);
  };
  ui.OnForm(kImportacao)
      .Type("edt_Data", "31/12/2023")
      .PressKey(VK_TAB)
      .Type("edt_CategoriaEntrada", "60001")
      .PressKey(VK_TAB)
      .Do([&](TForm& f) { linhas(f, false); })
      .Type("edt_Data", DateToStr(Date() - 1))
      .PressKey(VK_TAB)
      .Do([&](TForm& f) { linhas(f, true); })
      .Type("edt_Data", DateToStr(Date() - 2))
      .PressKey(VK_TAB)
      .Do([&](TForm& f) { linhas(f, true); })
      .Click("B_Sair");
  ImportaDaLista(ChaveNfe);
}

}  // namespace

namespace {

// The afternoon: the carrier's CT-e for the morning's NF-e, from the same tab. The clerk types
// the date and the freight category (its rule gives the freight row's CFOP and taxes, the
// carrier's learned code its material); the detail opens closed, the clerk reopens and closes
// it; the same XML is refused the second time.
TEST_F(DiaDoConferenteTest, TheCteOfTheDayFollowsItsNfeAndIsImportedOnce) {
  const std::string ontem = DateToStr(Date() - 1);
  ImportaNfeDoDia(ontem);
  ui.OnForm(kDetalhe).Click("B_Sair");
  ImportaDaLista(ChaveNfe);

  ui.OnForm(kImportacao)
      .Type("edt_Data", ontem)
      .PressKey(VK_TAB)
      .Type("edt_CategoriaEntrada", "60002")
      .PressKey(VK_TAB)
      .Do([](TForm& f) {
        TImportacao& i = Importacao(f);
        EXPECT_FALSE(i.pnlDocRefNaoEncontrado->Visible()) << "the morning's NF-e is found";
        TMemoryData& t = i.RxMemoryData;
        ASSERT_EQ(t.RecordCount(), 1);
        t.First();
        EXPECT_EQ(t.FieldByName("ProdutoPara").AsString() + "/" + t.FieldByName("CfopPara").AsString() + "/" +
                      t.FieldByName("IcmsPara").AsString(),
                  "1401/1352/000");
        // The freight row is still being filled, and the footer counts it.
        EXPECT_EQ(Trim(i.cxGrid1->ColumnByFieldName("ProdutoValorLiquido")->FooterText()), "1.500,00");
        // The rule's rate beside the one the CT-e states.
        EXPECT_EQ(i.cxGrid1->ColumnByFieldName("AliquotaIcms")->DisplayText() + "/" +
                      i.cxGrid1->ColumnByFieldName("AliquotaIcmsDocumento")->DisplayText(),
                  "12,00/12,00");
      })
      .Click("B_Grava");
  ui.ExpectMessage("Documento 84601 - Dados Importados com sucesso.");
  ui.OnForm(kDetalhe)
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).b_conferir_nota->Caption(), "&Reabrir Nota"); })
      .Click("b_conferir_nota")
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "A"); })
      .Click("b_conferir_nota")
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "F"); })
      .Click("B_Sair");
  ImportaDaLista(ChaveCte);

  const std::string nota = NotaDe(ChaveCte);
  ASSERT_NE(nota, "");
  EXPECT_EQ(
      Sql("SELECT especie || '/' || nota_entrada || '/' || codigo_fornecedor || '/' || sequencial_categoria_entrada"
          " || '/' || situacao || '/' || valor_total || '/' || to_char(data_entrada, 'DD/MM/YYYY')"
          " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
          nota),
      "CTe/84601/2003/60002/F/1500.00/" + ontem);
  // The freight's route as the CT-e states it (Rio Verde to Goiânia), its value as a service.
  EXPECT_EQ(Sql("SELECT origem_frete || '/' || destino_frete || '/' || total_produtos || '/' || valor_servico"
                " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                nota),
            "78001/78002/0.00/1500.00");
  // Its one item: the freight under the freight category's rules (ICMS 12 % credited over the
  // base the CT-e states, no IPI, PIS/COFINS credited at 1,65 % and 7,6 % over the service's
  // value), the ICMS the CT-e states kept beside the credit (ICMS90: base 1.200,00 after its
  // 20 % reduction, 12 %, 144,00).
  EXPECT_EQ(
      Sql("SELECT count(*) || '|' || min(codigo_material) || '|' || min(quantidade)::numeric(15,4) || '|' ||"
          " sum(valor_mercadoria) || '|' || min(codigo_natureza_operacao) || '|' || min(icms)::numeric(7,2) || '|' ||"
          " min(credita_icms) || '|' || sum(valor_ipi)::numeric(15,2) || '|' ||"
          " min(credita_pis) || '|' || min(aliquota_pis)::numeric(7,2) || '|' || min(aliquota_cofins)::numeric(7,2)"
          " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
          nota),
      "1|1401|1.0000|1500.00|1352|12.00|1|0.00|1|1.65|7.60");
  EXPECT_EQ(Sql("SELECT base_calculo_icms::numeric(15,2) || '|' || valor_icms_nfe::numeric(15,2) || '|' ||"
                " valor_icms_destacado_nfe::numeric(15,2) || '|' || base_calculo_pis::numeric(15,2) || '|' ||"
                " valor_pis_nfe::numeric(15,2) || '|' || base_calculo_cofins::numeric(15,2) || '|' ||"
                " valor_cofins_nfe::numeric(15,2) || '|' || liberado_valor_icms_nfe"
                " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
                nota),
            "1200.00|144.00|144.00|1500.00|24.75|1500.00|114.00|0");
  // The credit agrees with what the CT-e states: the note has no ICMS divergence.
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota),
            "0");
  // The carrier's rule splits the service into three titles.
  EXPECT_EQ(
      Sql("SELECT count(*) || '/' || sum(valor) FROM norva_fin.titulo_pagar WHERE sequencial_nota_entrada = " + nota),
      "3/1500.00");

  // The same XML a second time: the tab opens the form (a CT-e's key is checked by the save),
  // and "Importar" refuses it.
  ui.OnForm(kImportacao)
      .Type("edt_Data", ontem)
      .PressKey(VK_TAB)
      .Type("edt_CategoriaEntrada", "60002")
      .PressKey(VK_TAB)
      .Click("B_Grava")
      .Click("B_Sair");
  ui.ExpectMessageContaining("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema");
  ImportaDaLista(ChaveCte);
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe = '" + std::string(ChaveCte) + "'"),
            "1");
}

}  // namespace

namespace {

// The supplier's second NF-e of the day: item discounts, an item under ICMS-ST, IPI on two
// items. Every code is learned, so the clerk types the date and the category and imports; the
// note closes at once, with no divergence to write off.
TEST_F(DiaDoConferenteTest, AnNfeWithDiscountsStAndIpiClosesWithoutAWriteOff) {
  constexpr const char* Chave = "51261222904175000166550010000846111846118460";
  server.exec(
      "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, cnpj_emitente, nome_emitente,"
      " data_emissao, valor, situacao_sefaz) VALUES ('" +
      std::string(Chave) + "', $xml$" +
      Documento("nfe400_quimica_mt_desconto_st.xml",
                {{"{DH}", FormatDateTime("yyyy-mm-dd", Date() - 1) + "T09:00:00-04:00"},
                 {"{V1}", FormatDateTime("yyyy-mm-dd", Date() + 29)}}) +
      "$xml$, '03487152000159', '22904175000166', 'QUÍMICA SANTA LUZIA LTDA', current_date - 1, 3693.26, '1')");
  ui.OnForm(kImportacao)
      .Type("edt_Data", DateToStr(Date() - 1))
      .PressKey(VK_TAB)
      .Type("edt_CategoriaEntrada", "60001")
      .PressKey(VK_TAB)
      .Do([](TForm& f) { EXPECT_EQ(Importacao(f).RxMemoryData.RecordCount(), 3); })
      .Click("B_Grava");
  ui.ExpectMessage("Documento 84611 - Dados Importados com sucesso.");
  ui.OnForm(kDetalhe)
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "F"); })
      .Click("B_Sair");
  ImportaDaLista(Chave);

  const std::string nota = NotaDe(Chave);
  ASSERT_NE(nota, "");
  EXPECT_EQ(Sql("SELECT situacao || '|' || total_produtos || '|' || valor_total FROM norva_mat.nota_entrada"
                " WHERE sequencial_nota_entrada = " +
                nota),
            "F|3480.00|3693.26");
  // Each item net of its discount, its ST and IPI as the document states them.
  EXPECT_EQ(
      Sql("SELECT string_agg(codigo_material || '=' || valor_mercadoria || '/' ||"
          " coalesce(valor_icms_st_retido, valor_icms_st, 0)::numeric(15,2) || '/' || valor_ipi::numeric(15,2), ';'"
          " ORDER BY codigo_material) FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
          nota),
      "84607=1300.00/0.00/65.00;84608=1380.00/179.26/69.00;84609=700.00/0.00/0.00");
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota),
            "0");
}

}  // namespace

namespace {

// A carrier whose system cuts its ICMS at the cent: its CT-e states 144,00 over a base of
// 1.200,05 at 12 %, where the rate over that base rounds to 144,01. The credit is what the
// CT-e states, and its note closes from the import without a write-off.
TEST_F(DiaDoConferenteTest, ACteWhoseIcmsIsCutAtTheCentIsCreditedAsStated) {
  constexpr const char* ChaveCentavo = "52261205832016000184570010000846021846028460";
  const std::string ontem = DateToStr(Date() - 1);
  server.exec(
      "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, cnpj_emitente, nome_emitente,"
      " data_emissao, valor, situacao_sefaz) VALUES ('" +
      std::string(ChaveCentavo) + "', $xml$" +
      Documento("cte300_transportadora_centavo.xml",
                {{"{DH}", FormatDateTime("yyyy-mm-dd", Date() - 1) + "T10:00:00-03:00"}}) +
      "$xml$, '03487152000159', '05832016000184', 'TRANSPORTADORA RIO VERDE LTDA', current_date - 1, 1500.06,"
      " '1')");
  ImportaNfeDoDia(ontem);
  ui.OnForm(kDetalhe).Click("B_Sair");
  ImportaDaLista(ChaveNfe);

  ui.OnForm(kImportacao)
      .Type("edt_Data", ontem)
      .PressKey(VK_TAB)
      .Type("edt_CategoriaEntrada", "60002")
      .PressKey(VK_TAB)
      .Click("B_Grava");
  ui.ExpectMessage("Documento 84602 - Dados Importados com sucesso.");
  ui.OnForm(kDetalhe)
      .Do([](TForm& f) { EXPECT_EQ(Detalhe(f).MainTable->FieldByName("SITUACAO").AsString(), "F"); })
      .Click("B_Sair");
  ImportaDaLista(ChaveCentavo);

  const std::string nota = NotaDe(ChaveCentavo);
  ASSERT_NE(nota, "");
  EXPECT_EQ(
      Sql("SELECT situacao || '|' || valor_total FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota),
      "F|1500.06");
  EXPECT_EQ(Sql("SELECT min(icms)::numeric(7,2) || '|' || sum(valor_icms_nfe)::numeric(15,2) || '|' ||"
                " sum(valor_icms_destacado_nfe)::numeric(15,2) || '|' || min(credita_icms)"
                " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
                nota),
            "12.00|144.00|144.00|1");
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota),
            "0");
}

}  // namespace

namespace {

// Every NF-e 4.00 the demo's document server delivered carries its items: a key whose check
// digit holds (and cDV with it), and items adding up to the products' total, so that importing
// any of them makes a whole note.
TEST_F(DiaDoConferenteTest, EveryReceivedNfeOfTheDemoCarriesItsItems) {
  const std::string chaves =
      Sql("SELECT string_agg(chave, ',' ORDER BY chave) FROM norva_fis.mde_xmlnfe"
          " WHERE arquivo_xml LIKE '%<nfeProc%versao=\"4.00\"%'");
  std::stringstream lista(chaves);
  int documentos = 0;
  for (std::string chave; std::getline(lista, chave, ',');) {
    SCOPED_TRACE(chave);
    ++documentos;
    const std::string xml = Recebido(chave.c_str());
    EXPECT_EQ(DigitoChave(chave.substr(0, 43)), chave[43]);
    EXPECT_EQ(TextoDe(xml, "cDV"), chave.substr(43));
    const std::vector<ItemDocumento> itens = ItensDoDocumento(xml);
    EXPECT_FALSE(itens.empty());
    double soma = 0;
    for (const ItemDocumento& i : itens) soma += i.valor;
    const std::string total = xml.substr(xml.find("<ICMSTot>"));
    EXPECT_EQ(Dinheiro(soma), TextoDe(total, "vProd"));
  }
  EXPECT_GE(documentos, 5);
}

}  // namespace

namespace {

// The older screens' day: a packaging supplier of the Simples Nacional (CSOSN 101, its ICMS
// credit in the additional information) sends its NF-e 3.10. From the older list's "Importa
// XML" the clerk types the key; on the second generation's form the date and the category,
// then into the grid each item's material, own CFOP, ICMS situation (typed, or looked up with
// F3: the CSOSN has no DE-PARA row) and PIS/COFINS situation; "Importar" saves the note open,
// and the older detail closes it without a divergence to write off.
class DiaDoConferenteAntigoTest : public ImportacaoXmlTest {
protected:
  DiaDoConferenteAntigoTest() {
    server.exec(
        "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 0;"
        "UPDATE norva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = " +
        std::to_string(stub.Porta()) +
        " WHERE codigo_empresa = 1;"
        "UPDATE norva_ven.entidade SET simples_nacional = 1 WHERE id_entidade = 1002");
    RegistraEntradasImportacaoXml();
    if (!F_PesquisaGlobal) {
      Application->CreateForm(F_PesquisaGlobal);
      criouPesquisaAntiga = true;
    }
    lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    Application->ProcessMessages();
  }
  ~DiaDoConferenteAntigoTest() override {
    lista.reset();
    Application->ProcessMessages();
    for (const TEntradaRegistro& e : EntradasImportacaoXml()) RemoveEntrada(e.Nome);
    if (criouPesquisaAntiga && F_PesquisaGlobal) F_PesquisaGlobal->Free();
  }
  std::string Sql(const std::string& sql) { return server.scalar(sql); }

  TStubServidorEdoc stub;
  ComponentPtr<TF_Nota_Entrada> lista;
  bool criouPesquisaAntiga = false;
};

TEST_F(DiaDoConferenteAntigoTest, ASimplesNacionalNfe310ThroughTheOlderImportClosesWithoutAWriteOff) {
  constexpr const char* Chave = "52261211209347000165550010000084701308470121";
  const std::string ontem = DateToStr(Date() - 1);
  const std::string emissao = FormatDateTime("yyyy-mm-dd", Date() - 1) + "T07:40:00-03:00";
  // Issued, left and authorised yesterday; two instalments.
  stub.Responde(Documento("nfe310_embalagens_go_simples.xml", {{"{DH}", emissao},
                                                               {"{DH}", emissao},
                                                               {"{DH}", emissao},
                                                               {"{V1}", FormatDateTime("yyyy-mm-dd", Date() + 27)},
                                                               {"{V2}", FormatDateTime("yyyy-mm-dd", Date() + 57)}}));
  // The company's combo at its first company, as the clerk leaves it.
  const TStringList& empresas = lista->Combo_Empresa->Items();
  for (int i = 0; i < empresas.Count(); ++i)
    if (empresas[i].rfind("(01)", 0) == 0) lista->Combo_Empresa->ChooseItem(i);

  ui.OnForm("F_Dados_XML").Type("edt_ChaveAcesso", Chave).Click("B_Importa").Close();
  ui.ExpectMessage(
      "Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam "
      "exibidos!");
  // Each row as the clerk walks it with Tab: material, own CFOP, ICMS situation (typed on the
  // first two rows, looked up with F3 on the third) and PIS/COFINS situation.
  struct Linha {
    const char *de, *material;
  };
  const Linha linhas[] = {{"SP-6090", "84614"}, {"FT-4850", "84617"}, {"CX-6040", "84618"}};
  auto& importacao = ui.OnForm("F_Nota_Entrada_DE_PARA_Produtos_V2")
                         .Type("edt_Data", ontem)
                         .PressKey(VK_TAB)
                         .Type("edt_CategoriaEntrada", "60001")
                         .PressKey(VK_TAB)
                         .Do([](TForm& f) {
                           TMemoryData& t = Importacao(f).RxMemoryData;
                           ASSERT_EQ(t.RecordCount(), 3);
                           for (t.First(); !t.Eof(); t.Next())
                             EXPECT_EQ(t.FieldByName("IcmsPara").AsString(), "") << "no DE-PARA row of CSOSN 101";
                         });
  for (const Linha& l : linhas) {
    importacao.Do(NaLinha(l.de))
        .TypeIntoCell("cxGrid1", "ProdutoPara", l.material)
        .PressKey(VK_TAB)
        .TypeIntoCell("cxGrid1", "CfopPara", "1101")
        .PressKey(VK_TAB);
    if (std::string(l.de) != "CX-6040") importacao.TypeIntoCell("cxGrid1", "IcmsPara", "090").PressKey(VK_TAB);
    importacao.TypeIntoCell("cxGrid1", "CofinsPara", "070").PressKey(VK_TAB);
  }
  importacao.Do(NaLinha("CX-6040")).ClickCell("cxGrid1", "IcmsPara").PressKey(VK_F3);
  ui.OnForm(kPesquisa).Do(Escolhe("090")).Click("B_OK");
  importacao
      .Do([](TForm& f) {
        TMemoryData& t = Importacao(f).RxMemoryData;
        for (t.First(); !t.Eof(); t.Next())
          EXPECT_EQ(t.FieldByName("IcmsPara").AsString() + "/" + t.FieldByName("CfopPara").AsString(), "090/1101")
              << t.FieldByName("ProdutoDe").AsString();
      })
      .Click("B_Grava");
  ui.ExpectMessage("Dados Importados com sucesso.");
  UserInput::Click(*lista->btnImportaXML);
  ui.Verify();
  Application->ProcessMessages();

  const std::string nota = Sql(std::string("SELECT max(sequencial_nota_entrada) FROM norva_mat.nota_entrada"
                                           " WHERE chave_acesso_nfe = '") +
                               Chave + "'");
  ASSERT_NE(nota, "");
  EXPECT_EQ(Sql("SELECT nota_entrada || '/' || codigo_fornecedor || '/' || situacao || '/' || total_produtos || '/' ||"
                " valor_total FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                nota),
            "8470/2002/A/2042.00/2042.00");

  // The older list opens the note; "Fechar Nota" closes it clean.
  ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(std::stod(nota))));
  ui.OnForm("F_Nota_Entrada_Detalhe").Click("b_conferir_nota").Click("B_Sair");
  UserInput::Click(*lista->B_Altera);
  ui.Verify();
  Application->ProcessMessages();
  EXPECT_EQ(Sql("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + nota), "F");
  EXPECT_EQ(Sql("SELECT count(*) FROM norva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = " + nota),
            "0");
  // Each item with the material, the CFOP and the ICMS situation the clerk gave it.
  EXPECT_EQ(
      Sql("SELECT string_agg(codigo_material || '=' || quantidade::numeric(15,4) || '/' || valor_mercadoria || '/' ||"
          " codigo_natureza_operacao || '/' || coalesce(situacao_tributaria_icms, '-'), ';' ORDER BY codigo_material)"
          " FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = " +
          nota),
      "84614=50.0000/740.00/1101/090;84617=120.0000/522.00/1101/090;84618=200.0000/780.00/1101/090");
  EXPECT_EQ(Sql("SELECT string_agg(valor::text, ';' ORDER BY data_vencimento) FROM norva_fin.titulo_pagar"
                " WHERE sequencial_nota_entrada = " +
                nota),
            "1021.00;1021.00");
}

}  // namespace
