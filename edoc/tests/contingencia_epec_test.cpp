// The EPEC contingency list the way a clerk works it: the pending and rejected EPEC notes
// ticked at show, the selection buttons, "&Transmitir" and "&Resolver" handing the ticked
// notes to the manager's resolve (recorded by a subclass until its kind lands), the counters
// and the copy of the manager's log, and a regeneration that fails.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// The manager whose resolve walks the notes it is given, logs them and authorises the first.
class TGerenciadorGravado : public TF_eDoc {
public:
  using TF_eDoc::TF_eDoc;
  int chamadas = 0;
  std::vector<double> selecao;  // Q_NFeSelecionada when the resolve ran
  std::function<void()> aCadaNota;

  void resolverNFeFacade(TQuery* Q_Notas) override {
    ++chamadas;
    selecao.clear();
    for (Q_NFeSelecionada.First(); !Q_NFeSelecionada.Eof(); Q_NFeSelecionada.Next())
      selecao.push_back(Num(Q_NFeSelecionada, "ID_NOTA_FISCAL"));
    Log.Limpa();
    for (; !Q_Notas->Eof(); Q_Notas->Next()) {
      if (AoResolverNota) AoResolverNota(Num(*Q_Notas, "ID_NOTA_FISCAL"));
      if (aCadaNota) aCadaNota();
      exibirLog("Resolvendo NFe...", clBlack);
    }
    Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 87601");
    exibirLog("NFe Resolvida!!", clGreen);
  }
};

class ContingenciaEPECTest : public testing::Test {
protected:
  ContingenciaEPECTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE) VALUES (87601, 'SUPERMERCADO BOA COMPRA "
        "LTDA', 4410)");
    //        id     situação forma origem
    Nota(87601, "P", 4, "F");
    Nota(87602, "R", 4, "A");
    Nota(87603, "A", 4, "F");  // authorised: not listed
    Nota(87604, "P", 1, "F");  // not EPEC: not listed
    Nota(87609, "P", 4, "V");  // an origin the regeneration does not know
    Executa(
        "INSERT INTO NORVA_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA, ID_ITEM_SAIDA_PRODUTO, "
        "SEQUENCIAL_NOTA_SAIDA)\n"
        "VALUES (876011, 876011, 87601), (876012, 876012, 87601)");
    Executa(
        "INSERT INTO NORVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA) VALUES (876021, "
        "87602)");
    form = MakeComponent<TGerenciadorGravado>(nullptr);
    form->comboModo->SetItems(TStringList({"Normal", "FS-DA", "SVC-AN", "EPEC"}));
    form->comboModo->SetItemIndex(0);
  }

  static void Nota(int id, const char* situacao, int forma, const char* origem) {
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, CODIGO_EMPRESA, SITUACAO, EMITENTE, "
        "FORMA_EMISSAO,\n"
        "  TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ID_ENTIDADE_DEST, "
        "RAZAO_SOCIAL,\n"
        "  VALOR_TOTAL, ORIGEM, CATEGORIA, USUARIO_CRIACAO, DATA_CRIACAO)\n"
        "VALUES (:ID, :ID, 1, :SITUACAO, 1, :FORMA, 1, :ID, '1', 'NFE', DATE '2026-12-17', DATE '2026-12-17', 87601,\n"
        "  'SUPERMERCADO BOA COMPRA LTDA', 18450.9, :ORIGEM, 86002, 'FATURAMENTO',\n"
        "  TIMESTAMP '2026-12-17 08:15:00')",
        {{"ID", Variant(static_cast<double>(id))},
         {"SITUACAO", Variant(situacao)},
         {"FORMA", Variant(static_cast<double>(forma))},
         {"ORIGEM", Variant(origem)}});
  }

  static std::string Marcas(TF_eDocContingenciaEPEC& d) {
    std::string m;
    for (d.Q_Nota.First(); !d.Q_Nota.Eof(); d.Q_Nota.Next())
      m += std::to_string(Inteiro(d.Q_Nota, "ID_NOTA_FISCAL")) + "=" + Texto(d.Q_Nota, "SEL") + " ";
    d.Q_Nota.First();
    return m;
  }

  static std::set<int> Regeradas() {
    std::set<int> r;
    for (auto q = Consulta("SELECT ID_NOTA_FISCAL FROM NORVA_NFE.NOTA_FISCAL WHERE DATA_GERACAO_NFE IS NOT NULL");
         !q->Eof(); q->Next())
      r.insert(static_cast<int>(Inteiro(*q, "ID_NOTA_FISCAL")));
    return r;
  }

  static bool ModoReplicacao() {
    return Texto(*Consulta("SELECT CASE WHEN NORVA.PKG_RPL__IS_REPLICATION_MODE() THEN 'S' ELSE 'N' END M"), "M") ==
           "S";
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TGerenciadorGravado> form;
  TF_eDocContingenciaEPEC* dialogo = nullptr;
};

TEST_F(ContingenciaEPECTest, TicksInvertTransmitWithoutRegeneratingAndTheAuthorisedNoteStaysListed) {
  std::vector<std::string> contador;
  form->aCadaNota = [&] { contador.push_back(dialogo->lblTransmQTD->Caption()); };
  ui.OnForm("F_eDocContingenciaEPEC")
      .Do([&](TForm& f) {
        dialogo = &static_cast<TF_eDocContingenciaEPEC&>(f);
        EXPECT_EQ(Marcas(*dialogo), "87601=1 87602=1 87609=1 ");
        EXPECT_EQ(dialogo->lblTransmQTD->Caption(), "0 / 3");
        EXPECT_EQ(dialogo->lblAutorizadosQTD->Caption(), "0");
        EXPECT_EQ(dialogo->lblErrosQTD->Caption(), "3");
        EXPECT_FALSE(dialogo->btnExportaRomaneioExcel->Visible());
      })
      .ToggleCheck("cxGridNFe", "SEL")
      .Do([&](TForm&) { EXPECT_EQ(Marcas(*dialogo), "87601=0 87602=1 87609=1 "); })
      .Click("b_InverterSelecao")
      .Do([&](TForm&) { EXPECT_EQ(Marcas(*dialogo), "87601=1 87602=0 87609=0 "); })
      .Click("b_DesmarcarTodos")
      .Do([&](TForm&) { EXPECT_EQ(Marcas(*dialogo), "87601=0 87602=0 87609=0 "); })
      .Click("b_SelecionarTodos")
      .Do([&](TForm&) { EXPECT_EQ(Marcas(*dialogo), "87601=1 87602=1 87609=1 "); })
      .Click("B_Grava")
      .Do([&](TForm&) {
        EXPECT_EQ(form->chamadas, 1);
        EXPECT_EQ(form->selecao, (std::vector<double>{87601, 87602, 87609}));
        // Each note handed to the server counts one.
        EXPECT_EQ(contador, (std::vector<std::string>{"1 / 3", "2 / 3", "3 / 3"}));
        EXPECT_EQ(dialogo->lblTransmQTD->Caption(), "3 / 3");
        EXPECT_TRUE(Regeradas().empty());
        EXPECT_TRUE(dialogo->B_Grava->Enabled());
        EXPECT_TRUE(dialogo->b_Resolver->Enabled());
        EXPECT_FALSE(dialogo->vEnviandoSefaz);
        // The manager's log, in the colour its box ends with, then the closing line in black.
        const auto& linhas = dialogo->Progresso.Linhas();
        ASSERT_EQ(linhas.size(), 5u);
        EXPECT_EQ(linhas[0].Texto, "Resolvendo NFe...");
        EXPECT_EQ(linhas[0].Cor, clGreen);
        EXPECT_EQ(linhas[3].Texto, "NFe Resolvida!!");
        EXPECT_EQ(linhas[4].Texto, "Processo Concluído");
        EXPECT_EQ(linhas[4].Cor, clBlack);
        EXPECT_FALSE(linhas[4].Negrito);
      })
      .Click("b_localiza")
      .Do([&](TForm&) {
        // The note authorised in the run stays listed (key 2), unticked, and counts as authorised.
        EXPECT_EQ(Marcas(*dialogo), "87601=0 87602=1 87609=1 ");
        EXPECT_EQ(dialogo->lblAutorizadosQTD->Caption(), "1");
        EXPECT_EQ(dialogo->lblErrosQTD->Caption(), "2");
        EXPECT_EQ(dialogo->lblTransmQTD->Caption(), "3 / 3");  // the last run's count stays
      })
      .Click("SpeedButton2");
  MostraContingenciaEPEC(*form);
  ui.Verify();
}

TEST_F(ContingenciaEPECTest, ResolveRegeneratesTheTickedNotesAndAFailureEndsTheRunWithTheButtonsBack) {
  ui.OnForm("F_eDocContingenciaEPEC")
      .Do([&](TForm& f) { dialogo = &static_cast<TF_eDocContingenciaEPEC&>(f); })
      .Do([&](TForm&) { ui.ExpectMessageContaining("Origem de nota desconhecida: V"); })
      .Click("b_Resolver")
      .Do([&](TForm&) {
        // 87601 and 87602 came before the failing note and keep their regeneration.
        EXPECT_EQ(Regeradas(), (std::set<int>{87601, 87602}));
        auto itens = Consulta("SELECT COUNT(*) N FROM NORVA_NFE.ITEM_NOTA_REGERADO");
        EXPECT_EQ(Inteiro(*itens, "N"), 3);
        EXPECT_EQ(form->chamadas, 0);
        EXPECT_TRUE(dialogo->B_Grava->Enabled());
        EXPECT_TRUE(dialogo->b_Resolver->Enabled());
        EXPECT_FALSE(dialogo->vEnviandoSefaz);
        EXPECT_FALSE(ModoReplicacao());
        EXPECT_FALSE(dataBase.InTransaction());
      })
      // The clerk unticks the failing note (the last row) and resolves again.
      .Focus("cxGridNFe")
      .PressKey(VK_DOWN)
      .PressKey(VK_DOWN)
      .ToggleCheck("cxGridNFe", "SEL")
      .Click("b_Resolver")
      .Do([&](TForm&) {
        EXPECT_EQ(form->chamadas, 1);
        EXPECT_EQ(form->selecao, (std::vector<double>{87601, 87602}));
        EXPECT_FALSE(ModoReplicacao());  // switched off after a successful run too
        EXPECT_EQ(dialogo->Progresso.Linhas().back().Texto, "Processo Concluído");
      })
      .Click("SpeedButton2");
  MostraContingenciaEPEC(*form);
  ui.Verify();
}

// The manager's own resolve over a run where the clerk left a rejected note unticked: the
// ticked notes in processing are resolved (without a key, back to typing), the unticked one is
// neither refused nor touched, and the counter counts the two handed over.
TEST_F(ContingenciaEPECTest, TheRealResolveRunsOverTheTickedRowsOnly) {
  auto gerenciador = MakeComponent<TF_eDoc>(nullptr);
  gerenciador->comboModo->SetItems(TStringList({"Normal", "FS-DA", "SVC-AN", "EPEC"}));
  gerenciador->comboModo->SetItemIndex(0);
  ui.OnForm("F_eDocContingenciaEPEC")
      .Do([&](TForm& f) { dialogo = &static_cast<TF_eDocContingenciaEPEC&>(f); })
      .Focus("cxGridNFe")
      .PressKey(VK_DOWN)
      .ToggleCheck("cxGridNFe", "SEL")  // 87602, rejected
      .Click("B_Grava")
      .Do([&](TForm&) {
        EXPECT_EQ(dialogo->lblTransmQTD->Caption(), "2 / 3");
        auto s = Consulta(
            "SELECT STRING_AGG(ID_NOTA_FISCAL || '=' || SITUACAO, ' ' ORDER BY ID_NOTA_FISCAL) S "
            "FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (87601, 87602, 87609)");
        EXPECT_EQ(Texto(*s, "S"), "87601=D 87602=R 87609=D");
        EXPECT_EQ(dialogo->Progresso.Linhas().back().Texto, "Processo Concluído");
      })
      .Click("SpeedButton2");
  MostraContingenciaEPEC(*gerenciador);
  ui.Verify();
}

TEST_F(ContingenciaEPECTest, OnlyTheNormalModeOpensTheList) {
  form->comboModo->SetItemIndex(3);
  ui.ExpectMessage("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique")
      .OfType(mtWarning)
      .Answer(mrOk);
  MostraContingenciaEPEC(*form);
  ui.Verify();
}

}  // namespace
