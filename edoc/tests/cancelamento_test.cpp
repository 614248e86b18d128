// The cancellation dialog the way a clerk works it over the real manager's selection: the
// notes of a load shipped with the bar-code reader, the motive, the physical reception, the
// destination order and the transfer of the boxes; what the manager receives.
#include "edoc/U_ExportacaoProdutosExpedidos.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the cancellation dialog through scripted input against a seeded database and checks what it
// shows and what it leaves behind. A test ticks notes with Seleciona, queues scripts and expected
// messages on ui, then calls MostraCancelamentoEDoc, which plays them while the dialog is open, so
// anything queued later comes too late. ui.Verify closes the script, and the outcome is read from
// dadosCancelamentoRecebidos and from the boxes in the database. In the dialog's scripts B_Sair is
// the button that confirms and SpeedButton3 the one that leaves without confirming.
constexpr const char* kJustificativa = "Cliente desistiu da compra";

// The seeded ids overlap across tables: 86101 is at once a client, an entity, a product, a load, a
// note and a reception. Read an id together with its table or field before changing one, since the
// expected messages and box numbers are derived from them.
class CancelamentoTest : public testing::Test {
protected:
  CancelamentoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The upsert copes with a parameter row for company 1 that may already exist. It sets the
    // starting point of the tests: reception required, automatic reception off.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, EXIGE_RECEPCAO_CANCELAMENTO, "
        "REALIZA_RECEPCAO_AUTO)\n"
        "VALUES (1, 0, 1, 0) ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET UTILIZA_NFE = 0, EXIGE_RECEPCAO_CANCELAMENTO = "
        "1,\n"
        "  REALIZA_RECEPCAO_AUTO = 0");
    Executa("INSERT INTO NORVA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (86101, 'ATACADÃO BOA CARNE LTDA')");
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CODIGO_ENTIDADE, FANTASIA) VALUES\n"
        "  (86101, 'ATACADÃO BOA CARNE LTDA', 86101, 'BOA CARNE')");
    Executa(
        "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES\n"
        "  (86101, '86101', 'PICANHA BOVINA RESFRIADA', 86101), (86103, '86103', 'KIT CHURRASCO', 86103),\n"
        "  (86105, '86105', 'FRALDINHA BOVINA', 86105)");
    // Product 86103 is made up of product 86101, which is what makes order 86120 a composite
    // destination in the destination checks.
    Executa(
        "INSERT INTO NORVA_VEN.COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_ITEM) VALUES (86101, "
        "86103, 86101)");
    // This row puts product 86105 in a group of substitutes, so order 86119, whose item is 86105,
    // counts as having a similar product.
    Executa(
        "INSERT INTO NORVA_VEN.GRUPO_PRODUTO (ID_GRUPO_PRODUTO, SEQUENCIAL_PRODUTO, PRODUTO_SUBSTITUIDO) VALUES "
        "(86101, 86105, 86104)");
    Executa(
        "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, EXPEDIDO) VALUES (86101, 1, 0), (86102, "
        "1, 1)");
    // The notes' orders (86111, 86112) on load 86101 with reader-shipped boxes; the
    // destinations: 86113 and 86121 free, 86114 invoiced, 86115 without a load, 86116 and
    // 86117 on the shipped load (86117 with boxes), 86119 with a similar product, 86120
    // with a composite one.
    Pedido(86111, "A", 86101, 86101, {86111});
    Pedido(86112, "A", 86101, 86101, {86112});
    Pedido(86113, "A", 86101, 86101, {});
    Pedido(86121, "A", 86101, 86101, {});
    Pedido(86114, "F", 86101, 86101, {});
    Pedido(86115, "A", 0, 86101, {});
    Pedido(86116, "A", 86102, 86101, {});
    Pedido(86117, "A", 86102, 86101, {86117});
    Pedido(86119, "A", 86101, 86105, {});
    Pedido(86120, "A", 86101, 86103, {});
    // The document number is the id less 80000, so note 86101 is the "Documento Nº 6101" of the
    // expected messages. The creation times lie one minute apart in id order, which keeps them
    // distinct.
    for (int id : {86101, 86102, 86103}) {
      Executa(
          "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SEQUENCIAL_NOTA, CODIGO_EMPRESA, SITUACAO, EMITENTE,\n"
          "  FORMA_EMISSAO, TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, ENTIDADE, RAZAO_SOCIAL,\n"
          "  VALOR_TOTAL, ORIGEM, DATA_CRIACAO)\n"
          "VALUES (:ID, :ID, 1, 'A', 1, 1, 1, :ID - 80000, '1', 'NFE', CURRENT_DATE, 86101, 'ATACADÃO BOA CARNE "
          "LTDA',\n"
          "  4200, 'F', LOCALTIMESTAMP + (:ID - 86100) * INTERVAL '1 minute')",
          {{"ID", Variant(static_cast<double>(id))}});
      // The order is the note's id plus 10: 86101 gets 86111 and 86102 gets 86112, both with a
      // box. Note 86103 gets a null order and so has no reader-shipped boxes; the tests use it as
      // the note that needs neither reception nor destination.
      Executa(
          "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, SEQUENCIAL_ROMANEIO, REENTRADA,\n"
          "  SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (:ID, :ID, 86101, 0, :PEDIDO, 1)",
          {{"ID", Variant(static_cast<double>(id))},
           {"PEDIDO", id == 86103 ? Variant() : Variant(static_cast<double>(id + 10))}});
    }
    // Note 86101's goods came back: a closed reception; 86102 has one still open.
    Executa(
        "INSERT INTO NORVA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, TIPO_RECEPCAO, DATA_RECEPCAO,\n"
        "  DATA_ENCERRAMENTO, SEQUENCIAL_NOTA_SAIDA) VALUES (86101, 1, 'N', CURRENT_DATE, CURRENT_DATE, 86101),\n"
        "  (86102, 1, 'N', CURRENT_DATE, NULL, 86102)");
    Executa(
        "INSERT INTO NORVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, ID_RECEPCAO_PRODUTO, "
        "SEQUENCIAL_PRODUTO)\n"
        "VALUES (86101, 86101, 86101), (86102, 86102, 86101)");
    form = MakeComponent<TF_eDoc>(nullptr);
    // UTILIZA_NFE has to be 0 when Q_ParametrosVendas opens below, because the open query keeps
    // the row it fetched. With 0 the reprint choice reaches the manager; the justification test
    // switches to 1 and reopens the query.
    Executa("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 0 WHERE CODIGO_EMPRESA = 1");
    form->Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    form->Q_ParametrosVendas.Open();
  }

  // An order with one item of the product and a box on it for each given box id.
  static void Pedido(int pedido, const char* situacao, int romaneio, int produto, const std::vector<int>& caixas) {
    // A load of 0 is stored as null, which is how order 86115 comes to have no load. The order
    // number equals the order's id, so the id can be typed into the destination field.
    Executa(
        "INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, SITUACAO,\n"
        "  DATA_EMISSAO, SEQUENCIAL_ROMANEIO) VALUES (:P, :P, 86101, 1, :S, CURRENT_DATE, :R)",
        {{"P", Variant(static_cast<double>(pedido))},
         {"S", Variant(situacao)},
         {"R", romaneio ? Variant(static_cast<double>(romaneio)) : Variant()}});
    // The item takes the order's id as its own. That limits an order to one item and lets the
    // boxes below refer to the item through the same number.
    Executa(
        "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, "
        "MODO_EMBARQUE)\n"
        "VALUES (:P, :P, :PR, 'L')",
        {{"P", Variant(static_cast<double>(pedido))}, {"PR", Variant(static_cast<double>(produto))}});
    // A box is named after its id, 86111 becoming CX86111, so a test can tell whose box it is
    // after a move. The box's product is fixed at 86101 whatever product the item has, so give
    // boxes only to orders of that product, as the calls above do.
    for (int caixa : caixas)
      Executa(
          "INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,\n"
          "  NUMERO_CAIXA, PESO, QUANTIDADE) VALUES (:C, :P, 86101, 'CX' || :C, 24.5, 1)",
          {{"C", Variant(static_cast<double>(caixa))}, {"P", Variant(static_cast<double>(pedido))}});
  }

  // The load page with these notes ticked, as the clerk leaves it; `carga` false hides the
  // load page afterwards (a note cancelled from its own page).
  void Seleciona(const std::vector<int>& notas, bool carga = true) {
    // The load page is left as the sole visible one among these four while the selection is made,
    // whatever an earlier call in the same test left showing.
    form->TabSheetNFe->SetTabVisible(false);
    form->TabSheetNFSe->SetTabVisible(false);
    form->TabSheetOrdemCompra->SetTabVisible(false);
    form->TabSheetRomaneio->SetTabVisible(true);
    // Key 14 holds the load to list. It is cleared first so that repeated calls do not pile up,
    // and filled before Q_Romaneio is reopened so that the query sees it.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, Variant(86101.0));
    form->Q_Romaneio.Close();
    form->Q_Romaneio.Open();
    // SEL is written on all rows, 0 as well as 1, so ticks from an earlier selection do not
    // survive. An empty list of notes would untick the whole load.
    for (form->Q_Romaneio.First(); !form->Q_Romaneio.Eof(); form->Q_Romaneio.Next()) {
      bool marca = false;
      for (int n : notas) marca = marca || Inteiro(form->Q_Romaneio, "ID_NOTA_FISCAL") == n;
      form->Q_Romaneio.Edit();
      form->Q_Romaneio.FieldByName("SEL").SetAsInteger(marca ? 1 : 0);
      form->Q_Romaneio.Post();
    }
    // The selection is taken while the load page is still visible; only then is the page hidden
    // for carga false. The dialog therefore meets the same chosen notes in both cases and differs
    // only by the page's visibility.
    form->selecionarNFe();
    form->TabSheetRomaneio->SetTabVisible(carga);
  }

  // Gives the order's box numbers sorted and joined by spaces, or an empty string when it has
  // none. It queries the database on each call, so inside a script step it shows where the boxes
  // are at that moment.
  static std::string Caixas(int pedido) {
    auto q = Consulta(
        "SELECT L.NUMERO_CAIXA FROM NORVA_VEN.ITEM_PEDIDO_LOTE L JOIN NORVA_VEN.ITEM_PEDIDO IP\n"
        "  ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE IP.SEQUENCIAL_PEDIDO = :P ORDER BY 1",
        {{"P", Variant(static_cast<double>(pedido))}});
    std::string caixas;
    for (; !q->Eof(); q->Next()) caixas += (caixas.empty() ? "" : " ") + Texto(*q, "NUMERO_CAIXA");
    return caixas;
  }
  // The cast is unchecked: pass only the form handed to a script of F_eDocCancelamento, not that
  // of the transfer or search form.
  static TF_eDocCancelamento& Dialogo(TForm& f) { return static_cast<TF_eDocCancelamento&>(f); }
  // The transfer form the dialog opens: the boxes move as it shows; the clerk closes it.
  void FechaTransferencia() { ui.OnForm("F_ExportacaoProdutosExpedidos").Click("B_Sair"); }

  // Members are destroyed in reverse order, so the form goes first, while the script driver, the
  // connection and the server it may still use exist. Keep form last and server ahead of dataBase.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

// Which panels and columns show, by the notes chosen, the load page and the company's flags.
TEST_F(CancelamentoTest, PanelsFollowTheNotesTheLoadPageAndTheCompanysFlags) {
  struct Caso {
    const char* nome;
    std::vector<int> notas;
    bool carga;
    int exige;
    int automatica;
    // motive, reception, destination, grid, transfer panels
    std::vector<bool> paineis;
    bool recepcaoHabilitada;
  };
  // The case "uma nota, exige" ticks two notes, yet 86103 has no boxes and does not count, so the
  // single-note panels appear. With 86101 and 86102 both counting, the grid replaces the reception
  // and destination panels, and it is shown at the start only if reception is required.
  for (const Caso& c :
       {Caso{"sem leitor", {86103}, true, 1, 0, {false, false, false, false, false}, false},
        Caso{"página da carga oculta", {86101}, false, 1, 0, {false, false, false, false, false}, false},
        Caso{"uma nota, exige", {86101, 86103}, true, 1, 0, {true, true, true, false, false}, true},
        Caso{"uma nota, não exige", {86101}, true, 0, 0, {true, true, true, false, false}, false},
        Caso{"duas notas, exige", {86101, 86102}, true, 1, 0, {true, false, false, true, false}, false},
        Caso{"duas notas, nada exigido", {86101, 86102}, true, 0, 0, {true, false, false, false, false}, false}}) {
    SCOPED_TRACE(c.nome);
    // The form is shared by the cases, so both flags are written again for each one rather than
    // left over from the case before.
    Executa(
        "UPDATE NORVA_VEN.PARAMETROS SET EXIGE_RECEPCAO_CANCELAMENTO = :E, REALIZA_RECEPCAO_AUTO = :A WHERE "
        "CODIGO_EMPRESA = 1",
        {{"E", Variant(static_cast<double>(c.exige))}, {"A", Variant(static_cast<double>(c.automatica))}});
    Seleciona(c.notas, c.carga);
    auto& script = ui.OnForm("F_eDocCancelamento");
    // The steps capture c by reference. They run inside MostraCancelamentoEDoc further down,
    // within the same iteration, so they see the case they were queued for.
    script.Do([&](TForm& f) {
      auto& d = Dialogo(f);
      EXPECT_EQ(std::vector<bool>({d.pnlMotivoCancelamento->Visible(), d.pnlRecepcaoFisica->Visible(),
                                   d.pnlPedidoDestino->Visible(), d.pnlDocumentosItensLeitor->Visible(),
                                   d.pnlRealizouTransferencia->Visible()}),
                c.paineis);
      // The panel being visible is not enough: with one note and no reception required it shows
      // with its field disabled, as in "uma nota, não exige".
      EXPECT_EQ(d.edtRecepcaoFisica->Enabled(), c.recepcaoHabilitada);
      EXPECT_TRUE(d.rdbDesistenciaVenda->Checked());
      EXPECT_FALSE(d.btnTranferenciaExpedicao->Visible());
      if (d.pnlDocumentosItensLeitor->Visible()) {
        EXPECT_TRUE(d.cxGrid2Level1NotasFat->ColumnByFieldName("ID_RECEPCAO_PRODUTO")->Visible());
        EXPECT_FALSE(d.cxGrid2Level1NotasFat->ColumnByFieldName("SEQUENCIAL_PEDIDO_DESTINO")->Visible());
        EXPECT_EQ(d.cxGrid2Level1NotasFat->DataSet()->RecordCount(), 2);
      }
    });
    // Without the motive panel there is no motive to choose, so the two cases that open with no
    // panels skip this step.
    if (c.paineis[0])
      script.Click("rdbNovoFaturamento").Do([&](TForm& f) {
        auto& d = Dialogo(f);
        // The grid's visibility is read after the click instead of taken from paineis, since
        // choosing the motive can change it. Then exactly one way to transfer is offered: the
        // single button without the grid, or the button column with it.
        const bool grade = d.pnlDocumentosItensLeitor->Visible();
        EXPECT_EQ(d.btnTranferenciaExpedicao->Visible(), !grade);
        EXPECT_EQ(d.cxGrid2Level1NotasFat->ColumnByFieldName("BOTAO_TRANFERENCIA_PEDIDO")->Visible(), grade);
        EXPECT_EQ(d.edtPedidoDestino->Enabled(), !grade && c.paineis[2]);
      });
    script.Click("SpeedButton3");
    MostraCancelamentoEDoc(*form);
    ui.Verify();
    EXPECT_FALSE(form->dadosCancelamentoRecebidos().cancelamento_nota);
  }
}

// 14 characters are refused, 15 pass; the manager receives the six values; a company that
// issues NF-e hands over no reprint.
TEST_F(CancelamentoTest, JustificationOfFifteenCharactersConfirmsAndTheManagerReceivesTheValues) {
  // Note 86103 has no boxes, so no reception or destination is demanded and the length of the
  // justification alone decides.
  Seleciona({86103});
  // Type replaces the text, so the second try is exactly one character longer than the first. The
  // refused click leaves the dialog open for it, and the single expected message shows that the
  // second click passed.
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", "Nota em dobro!")
      .Click("B_Sair")
      .Type("MemoJustificativaCancelamento", "Nota em dobro!!")
      .Click("B_Sair");
  ui.ExpectMessage("A justificativa deve conter mais de 15 caracteres!").OfType(mtError);
  MostraCancelamentoEDoc(*form, 1);
  ui.Verify();
  auto dados = form->dadosCancelamentoRecebidos();
  EXPECT_EQ(dados.justificativa, "Nota em dobro!!");
  EXPECT_EQ(dados.motivo, "D");
  EXPECT_EQ(dados.reimprime, 1);
  EXPECT_EQ(dados.id_recepcao_produto, 0);
  EXPECT_EQ(dados.sequencial_pedido_destino, 0);
  EXPECT_TRUE(dados.cancelamento_nota);
  // The dialog must hand the manager's selection back without a filter, or the steps that follow
  // would see only part of the chosen notes.
  EXPECT_FALSE(form->Q_NFeSelecionada.Filtered());

  Executa("UPDATE NORVA_VEN.PARAMETROS SET UTILIZA_NFE = 1 WHERE CODIGO_EMPRESA = 1");
  // Reopening is needed because the open query still holds the row with UTILIZA_NFE 0. The same
  // argument of 1 then comes back as reprint 0.
  form->Q_ParametrosVendas.Close();
  form->Q_ParametrosVendas.Open();
  ui.OnForm("F_eDocCancelamento").Type("MemoJustificativaCancelamento", kJustificativa).Click("B_Sair");
  MostraCancelamentoEDoc(*form, 1);
  ui.Verify();
  EXPECT_EQ(form->dadosCancelamentoRecebidos().reimprime, 0);
}

// Desistência with one note: a closed reception of the note is needed; an open one is refused.
TEST_F(CancelamentoTest, GivingUpNeedsAClosedReceptionOfTheNote) {
  Seleciona({86101});
  // The first click finds the reception empty. Moving the focus away from the field then runs its
  // check on 86102, which is still open and also belongs to another note. Reception 86101 passes,
  // so the last click confirms with no third message.
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", kJustificativa)
      .Click("B_Sair")
      .Type("edtRecepcaoFisica", "86102")
      .Focus("MemoJustificativaCancelamento")
      .Type("edtRecepcaoFisica", "86101")
      .Click("B_Sair");
  ui.ExpectMessage(
        "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
        "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!")
      .OfType(mtWarning);
  ui.ExpectMessage(
        "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por favor, verifique!")
      .OfType(mtWarning);
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  EXPECT_EQ(form->dadosCancelamentoRecebidos().id_recepcao_produto, 86101);
  EXPECT_EQ(form->dadosCancelamentoRecebidos().motivo, "D");
}

// The destination checks, each with its message; the shipped cases empty the field.
TEST_F(CancelamentoTest, DestinationOrdersAreCheckedAgainstTheirLoad) {
  const std::string invalido =
      "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
      "situação de Aprovado! Por favor, verifique!";
  const std::string similar =
      "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a transferência "
      "de produtos Expedidos manualmente!";
  struct Caso {
    const char* pedido;
    std::string mensagem;
    const char* campoDepois;
  };
  // Order 86114 is invoiced and 86115 has no load, so both get the same refusal and stay in the
  // field. Order 86117 is on a shipped load too, but its box is reported ahead of the load. The
  // similar-product text ends in a space that the composite one lacks, and messages are compared
  // as written.
  for (const Caso& c :
       {Caso{"86114", invalido, "86114"}, Caso{"86115", invalido, "86115"},
        Caso{"86116",
             "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
             ""},
        Caso{"86117",
             "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!", ""},
        Caso{"86119", similar + " ", "86119"}, Caso{"86120", similar, "86120"},
        Caso{"86111", "O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", "86111"}}) {
    SCOPED_TRACE(c.pedido);
    Seleciona({86101});
    ui.OnForm("F_eDocCancelamento")
        .Click("rdbNovoFaturamento")
        .Type("edtPedidoDestino", c.pedido)
        .Focus("MemoJustificativaCancelamento")
        .Do([&](TForm& f) {
          EXPECT_EQ(Dialogo(f).edtPedidoDestino->Text(), c.campoDepois);
          // oldPedido keeps the destination that was last accepted, which a later change uses to
          // undo its transfer. Right after these warnings it is still 0.
          EXPECT_EQ(Dialogo(f).oldPedido, 0);
        })
        .Click("SpeedButton3");
    ui.ExpectMessage(c.mensagem).OfType(mtWarning);
    MostraCancelamentoEDoc(*form);
    ui.Verify();
  }
}

// Novo Faturamento with one note: the boxes move to the destination; OK needs the finished
// transfer; Sair hands over "not confirmed" and moves them back.
TEST_F(CancelamentoTest, NewInvoicingTransfersTheBoxesAndSairUndoesIt) {
  Seleciona({86101});
  // Queued for the transfer form that the dialog opens in the middle of its own script. One is
  // needed for each transfer made; undoing a transfer opens no form and needs none.
  FechaTransferencia();
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", kJustificativa)
      .Click("rdbNovoFaturamento")
      .Click("B_Sair")
      .Type("edtPedidoDestino", "86113")
      .Click("btnTranferenciaExpedicao")
      .Do([&](TForm& f) {
        EXPECT_TRUE(Dialogo(f).ckbRealizaTransferencia->Checked());
        EXPECT_EQ(Caixas(86113), "CX86111");
        EXPECT_EQ(Dialogo(f).oldPedido, 86113);
      })
      .Click("SpeedButton3");
  ui.ExpectMessage(
      "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
      "encontra sem preenchimento! Por favor, verifique!");
  ui.ExpectMessage("Transferência Concluída").OfType(mtInformation);
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  // Leaving put the box back on its original order. The motive and the destination are still
  // handed over, so the caller has to go by cancelamento_nota and not by a filled destination.
  EXPECT_EQ(Caixas(86111), "CX86111");
  EXPECT_EQ(Caixas(86113), "");
  EXPECT_FALSE(form->dadosCancelamentoRecebidos().cancelamento_nota);
  EXPECT_EQ(form->dadosCancelamentoRecebidos().motivo, "N");
  EXPECT_EQ(form->dadosCancelamentoRecebidos().sequencial_pedido_destino, 86113);
  // The transfer and its undoing together must leave no rows in CONTROLE_ETIQUETA.
  EXPECT_EQ(Inteiro(*Consulta("SELECT COUNT(*) N FROM NORVA_VEN.CONTROLE_ETIQUETA"), "N"), 0);
}

// A new destination after a transfer undoes the earlier one first; going back to
// "Desistência da Venda" undoes the transfer too; confirmed, the boxes stay.
TEST_F(CancelamentoTest, ChangingTheDestinationOrTheMotiveUndoesTheEarlierTransfer) {
  Seleciona({86101});
  FechaTransferencia();
  FechaTransferencia();
  // The box CX86111 travels from 86111 to 86113, back when 86121 is typed, on to 86121, back when
  // the motive changes, and to 86121 once more. That makes three transfers, hence three closings
  // of the transfer form and three "Transferência Concluída" messages.
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", kJustificativa)
      .Click("rdbNovoFaturamento")
      .Type("edtPedidoDestino", "86113")
      .Click("btnTranferenciaExpedicao")
      .Type("edtPedidoDestino", "86121")
      .Focus("MemoJustificativaCancelamento")
      .Do([&](TForm&) {
        // Leaving the field with the new order is enough to undo the old transfer; the box waits
        // on its original order until the button is clicked again.
        EXPECT_EQ(Caixas(86113), "");
        EXPECT_EQ(Caixas(86111), "CX86111");
      })
      .Click("btnTranferenciaExpedicao")
      .Click("rdbDesistenciaVenda")
      .Do([&](TForm& f) {
        EXPECT_EQ(Caixas(86121), "");
        // Going back to the first motive also empties the destination, so the script has to type
        // it again before the last transfer.
        EXPECT_EQ(Dialogo(f).edtPedidoDestino->Text(), "");
      })
      .Click("rdbNovoFaturamento")
      .Type("edtPedidoDestino", "86121")
      .Click("btnTranferenciaExpedicao")
      .Click("B_Sair");
  ui.ExpectMessage("Transferência Concluída");
  ui.ExpectMessage("Transferência Concluída");
  FechaTransferencia();
  ui.ExpectMessage("Transferência Concluída");
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  EXPECT_EQ(Caixas(86121), "CX86111");
  EXPECT_TRUE(form->dadosCancelamentoRecebidos().cancelamento_nota);
  EXPECT_EQ(form->dadosCancelamentoRecebidos().sequencial_pedido_destino, 86121);
}

// Several notes: the grid's destination typed and Enter (checked, next row), the row's
// transfer button, a changed destination undoing the row's transfer, OK's demands, and Sair
// moving back what is still transferred.
TEST_F(CancelamentoTest, SeveralNotesWorkInTheGrid) {
  Seleciona({86101, 86102});
  FechaTransferencia();
  FechaTransferencia();
  // The first click is made with no reception in either row, but the message names only the first,
  // document 6101. After the change of motive the rows are judged by destination and finished
  // transfer instead.
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", kJustificativa)
      .Click("B_Sair")
      .Click("rdbNovoFaturamento")
      .TypeIntoCell("cxGrid2Level1NotasFat", "SEQUENCIAL_PEDIDO_DESTINO", "86113")
      .PressKey(VK_RETURN)
      .Do([&](TForm& f) {
        TDataSet& d = *Dialogo(f).cxGrid2Level1NotasFat->DataSet();
        // Enter accepted the destination and moved on to the second row. The step goes back to the
        // first because the cell button acts on the current row, and this is the grid's own
        // dataset.
        EXPECT_EQ(d.RecNo(), 2);
        d.First();
        EXPECT_EQ(Num(d, "SEQUENCIAL_PEDIDO_DESTINO"), 86113);
      })
      .ClickCellButton("cxGrid2Level1NotasFat", "BOTAO_TRANFERENCIA_PEDIDO")
      .Do([&](TForm& f) {
        EXPECT_EQ(Caixas(86113), "CX86111");
        EXPECT_EQ(Num(*Dialogo(f).cxGrid2Level1NotasFat->DataSet(), "FINALIZADA_TRANFERENCIA_PEDIDO"), 1);
      })
      .TypeIntoCell("cxGrid2Level1NotasFat", "SEQUENCIAL_PEDIDO_DESTINO", "86121")
      .PressKey(VK_RETURN)
      .Do([&](TForm& f) {
        // Changing the destination moved the row's box back and reset its finished flag to 0. The
        // cursor is then set on the last row, so that the next typing goes to note 86102.
        EXPECT_EQ(Caixas(86113), "");
        TDataSet& d = *Dialogo(f).cxGrid2Level1NotasFat->DataSet();
        d.First();
        EXPECT_EQ(Num(d, "FINALIZADA_TRANFERENCIA_PEDIDO"), 0);
        d.Last();
      })
      .TypeIntoCell("cxGrid2Level1NotasFat", "SEQUENCIAL_PEDIDO_DESTINO", "86113")
      .PressKey(VK_RETURN)
      .ClickCellButton("cxGrid2Level1NotasFat", "BOTAO_TRANFERENCIA_PEDIDO")
      .Do([](TForm&) { EXPECT_EQ(Caixas(86113), "CX86112"); })
      .Click("B_Sair")
      .Click("SpeedButton3");
  ui.ExpectMessage(
      "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada "
      "para Documento Nº 6101,\r e a mesma se encontra sem preenchimento! Por favor, verifique!");
  ui.ExpectMessage("Transferência Concluída");
  ui.ExpectMessage("Transferência Concluída");
  // The first row has destination 86121 but its transfer was undone, so confirming is refused
  // although the second row is finished. Leaving then has only CX86112 to move back.
  ui.ExpectMessage(
      "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
      "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.");
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  EXPECT_FALSE(form->dadosCancelamentoRecebidos().cancelamento_nota);
  EXPECT_EQ(Caixas(86111), "CX86111");
  EXPECT_EQ(Caixas(86112), "CX86112");
}

}  // namespace

namespace {

// F3 in the reception and destination fields opens their searches; a choice fills the field
// and runs its exit.
TEST_F(CancelamentoTest, F3SearchesTheNotesReceptionsAndTheFreeDestinationOrders) {
  // The search form is a global that the dialog's F3 relies on, so it must exist before the dialog
  // opens. The test frees it and clears the pointer at the end, as the global outlives the test.
  Application->CreateForm(F_PesquisaGlobal5);
  Seleciona({86101});
  // Two scripts for the same form are used in the order queued: this one answers the reception
  // search, the next one the destination search. Of the two receptions only the closed one of the
  // chosen note is offered.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(F_PesquisaGlobal5->Query.RecordCount(), 1);
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Nº Recepção Física").AsInteger(), 86101);
      })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        std::vector<int> pedidos;
        // q refers to the form's own query, so the loop leaves it at the end. The Locate below
        // then puts it on 86113, which is the row B_OK takes.
        for (TQuery& q = F_PesquisaGlobal5->Query; !q.Eof(); q.Next())
          pedidos.push_back(static_cast<int>(q.FieldByName("Nº Pedido Destino").AsInteger()));
        // Newest first, the list leaves out the notes' own orders, the invoiced 86114, 86115
        // without a load and 86117 with boxes. It does include 86116, whose load is shipped, so
        // being listed is not the same as passing the field's check.
        EXPECT_EQ(pedidos, (std::vector<int>{86121, 86120, 86119, 86116, 86113}));
        EXPECT_EQ(F_PesquisaGlobal5->Query.FieldByName("Nome Fantasia").AsString(), "BOA CARNE");
        ASSERT_TRUE(F_PesquisaGlobal5->Query.Locate("Nº Pedido Destino", Variant(86113.0)));
      })
      .Click("B_OK");
  ui.OnForm("F_eDocCancelamento")
      .Focus("edtRecepcaoFisica")
      .PressKey(VK_F3)
      .Do([](TForm& f) { EXPECT_EQ(Dialogo(f).edtRecepcaoFisica->Text(), "86101"); })
      .Click("rdbNovoFaturamento")
      .Focus("edtPedidoDestino")
      .PressKey(VK_F3)
      .Do([](TForm& f) {
        EXPECT_EQ(Dialogo(f).edtPedidoDestino->Text(), "86113");
        // The choice alone sets oldPedido: no transfer was made here, so the value marks an
        // accepted destination and not a finished transfer.
        EXPECT_EQ(Dialogo(f).oldPedido, 86113);
      })
      .Click("SpeedButton3");
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  F_PesquisaGlobal5->Free();
  F_PesquisaGlobal5 = nullptr;
}

}  // namespace

namespace {

// Several notes under "Desistência da Venda": a reception typed into a row is checked as the
// row's data changes (one of another note is refused with the row's number); with a closed
// reception of its own in every row OK confirms.
TEST_F(CancelamentoTest, EveryRowsReceptionIsCheckedAsItsDataChanges) {
  // Both receptions are closed here, so 86102 can be refused in the first row only because it
  // belongs to the other note. The message still uses the wording for a reception that is not
  // closed.
  Executa("UPDATE NORVA_VEN.RECEPCAO_PRODUTO SET DATA_ENCERRAMENTO = CURRENT_DATE WHERE ID_RECEPCAO_PRODUTO = 86102");
  Seleciona({86101, 86102});
  ui.OnForm("F_eDocCancelamento")
      .Type("MemoJustificativaCancelamento", kJustificativa)
      .TypeIntoCell("cxGrid2Level1NotasFat", "ID_RECEPCAO_PRODUTO", "86102")
      .PressKey(VK_RETURN)
      .Do([](TForm& f) {
        TDataSet& d = *Dialogo(f).cxGrid2Level1NotasFat->DataSet();
        // A refused reception holds the cursor on the first row despite Enter. Once 86101 is
        // accepted there, Enter moves on and 86102 goes into the second row, where it belongs.
        EXPECT_EQ(d.RecNo(), 1);
      })
      .TypeIntoCell("cxGrid2Level1NotasFat", "ID_RECEPCAO_PRODUTO", "86101")
      .PressKey(VK_RETURN)
      .TypeIntoCell("cxGrid2Level1NotasFat", "ID_RECEPCAO_PRODUTO", "86102")
      .PressKey(VK_RETURN)
      .Click("B_Sair");
  ui.ExpectMessage(
        "Documento Nº 6101, não será possível cancelar a Nota porque a Recepção Física informada não foi "
        "Encerrado! Por favor, verifique!")
      .OfType(mtWarning);
  MostraCancelamentoEDoc(*form);
  ui.Verify();
  EXPECT_TRUE(form->dadosCancelamentoRecebidos().cancelamento_nota);
  EXPECT_EQ(form->dadosCancelamentoRecebidos().motivo, "D");
}

}  // namespace
