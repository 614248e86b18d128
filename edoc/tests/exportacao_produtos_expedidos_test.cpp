// The transfer of shipped boxes the way a clerk works it: orders typed into the edits, boxes
// marked in the grids, the arrows clicked; and the cancellation mode the cancellation dialog
// drives (automatic transfer at show, undo). Orders live locally or only in the master
// database behind the link MASTER.
#include "edoc/U_ExportacaoProdutosExpedidos.h"

#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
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

// Drives the box-transfer form through a scripted user interface and checks the rows it leaves in
// the tables. The fixture seeds equal products and customers in the local and the master schema,
// then orders, items and boxes. A test queues its steps and the expected messages on the driver,
// and only then calls ShowModal or one of the form's own entries, which plays them. Afterwards
// Numero, CaixasDoPedido and Controles read the outcome straight from the database. The form is
// also published through the global F_ExportacaoProdutosExpedidos, which has to be set again
// whenever a test makes a new form.
const std::string kPerguntaSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?";
// The question of the buttons that move every box; the text above belongs to the button that moves
// only the marked rows.
const std::string kPerguntaTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";

class ExportacaoTest : public testing::Test {
protected:
  ExportacaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Both schemas get the same products, customers and category under the same ids, so a box
    // finds its product on either side of the link and only the orders differ.
    for (const char* esquema : {"NORVA", "MASTER_NORVA"}) {
      const std::string v = std::string(esquema) == "NORVA" ? "NORVA_VEN" : "MASTER_NORVA_VEN";
      const std::string f = std::string(esquema) == "NORVA" ? "NORVA_FIN" : "MASTER_NORVA_FIN";
      Executa("INSERT INTO " + f +
              ".CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES\n"
              "  (86101, 'ATACADÃO BOA CARNE LTDA'), (86102, 'CASA DE CARNES SÃO JORGE')");
      Executa("INSERT INTO " + v +
              ".PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_MATERIAL) VALUES\n"
              "  (86101, '86101', 'PICANHA BOVINA RESFRIADA', 86101), (86102, '86102', 'ALCATRA BOVINA RESFRIADA', "
              "86102),\n"
              "  (86103, '86103', 'KIT CHURRASCO', 86103), (86104, '86104', 'COSTELA BOVINA', 86104)");
      // Product 86103 is made up of product 86101. This row is what makes order 86105, whose one
      // item is product 86103, a composite origin.
      Executa("INSERT INTO " + v +
              ".COMPOSICAO (ID_COMPOSICAO, SEQUENCIAL_PRODUTO, SEQUENCIAL_PRODUTO_ITEM) VALUES (86101, 86103, 86101)");
      // Pedido gives this category to each order it inserts. The first test relies on the flag to
      // see the consistency rows of the moved box deleted.
      Executa("INSERT INTO " + v +
              ".CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, GERA_CONSISTENCIA_ENTRADA) VALUES (86101, 1)");
    }
    // Local: 86101 (picanha, alcatra, costela; boxes), 86102 (picanha, alcatra; empty),
    // 86105 (a composite product), 86106 invoiced, 86107 (picanha only). Master: 86103
    // (picanha, alcatra; empty), 86104 (picanha with two boxes).
    Pedido("NORVA_VEN", 86101, "A", {{86101, 86101}, {86102, 86102}, {86103, 86104}});
    Pedido("NORVA_VEN", 86102, "A", {{86104, 86101}, {86105, 86102}});
    Pedido("NORVA_VEN", 86105, "A", {{86109, 86103}});
    Pedido("NORVA_VEN", 86106, "F", {{86110, 86101}});
    Pedido("NORVA_VEN", 86107, "A", {{86111, 86101}});
    Pedido("MASTER_NORVA_VEN", 86103, "A", {{86106, 86101}, {86107, 86102}});
    Pedido("MASTER_NORVA_VEN", 86104, "A", {{86108, 86101}});
    // Order 86101 ends up with six boxes: three of picanha, one of alcatra and two of costela.
    // Order 86102 has items for the first two products only, so four of the six can move there and
    // two cannot.
    Caixa("NORVA_VEN", 86101, 86101, 86101, 24.5);
    Caixa("NORVA_VEN", 86102, 86101, 86101, 23.8);
    Caixa("NORVA_VEN", 86103, 86101, 86101, 25.1);
    Caixa("NORVA_VEN", 86104, 86102, 86102, 18.2);
    Caixa("NORVA_VEN", 86105, 86103, 86104, 30.0);
    Caixa("NORVA_VEN", 86106, 86103, 86104, 29.4);
    Caixa("NORVA_VEN", 86107, 86111, 86101, 22.0);
    Caixa("NORVA_VEN", 86108, 86110, 86101, 21.0);
    Caixa("NORVA_VEN", 86109, 86109, 86101, 20.0);
    Caixa("MASTER_NORVA_VEN", 86121, 86108, 86101, 26.0);
    Caixa("MASTER_NORVA_VEN", 86122, 86108, 86101, 27.0);
    // The first row hangs on box 86101, which the first test moves, so it must disappear. The
    // second hangs on box 86105, whose product order 86102 lacks, so it must survive.
    Executa(
        "INSERT INTO NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO (ID_CONSISTENCIA_ITEM_RECEPCAO, ID_ITEM_PEDIDO_LOTE,\n"
        "  SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO) VALUES (86101, 86101, 86101, 86101), (86102, 86105, 86101, "
        "86103)");
    form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
    // form owns the object and the global only refers to it. A test that replaces form has to
    // assign the global again, or it would not refer to the form on screen.
    F_ExportacaoProdutosExpedidos = form.get();
  }

  // The order number equals its key, and the items come as pairs of item id and product id, so
  // {86104, 86101} is item 86104 for product 86101.
  static void Pedido(const std::string& esquema, int pedido, const char* situacao,
                     const std::vector<std::pair<int, int>>& itens) {
    Executa("INSERT INTO " + esquema +
                ".PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_CLIENTE, CODIGO_EMPRESA, SITUACAO,\n"
                "  DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:P, :P, 86101, 1, :S, CURRENT_DATE, 86101)",
            {{"P", Variant(static_cast<double>(pedido))}, {"S", Variant(situacao)}});
    for (auto [item, produto] : itens)
      Executa("INSERT INTO " + esquema +
                  ".ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,\n"
                  "  QUANTIDADE, MODO_EMBARQUE) VALUES (:I, :P, :PR, 10, 'L')",
              {{"I", Variant(static_cast<double>(item))},
               {"P", Variant(static_cast<double>(pedido))},
               {"PR", Variant(static_cast<double>(produto))}});
  }
  static void Caixa(const std::string& esquema, int id, int item, int produto, double peso) {
    // The box number is built from the id: box 86101 becomes CX86101. Tests look boxes up by this
    // number, because the id can change in a move while the number stays.
    Executa("INSERT INTO " + esquema +
                ".ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO,\n"
                "  NUMERO_CAIXA, PESO, QUANTIDADE, ID_LOTE, DATA_PRODUCAO, LIBERADO, USUARIO_CRIACAO)\n"
                "VALUES (:ID, :I, :PR, 'CX' || :ID, :PESO, 1, 7001, DATE '2026-12-14', 0, 'EXPEDICAO')",
            {{"ID", Variant(static_cast<double>(id))},
             {"I", Variant(static_cast<double>(item))},
             {"PR", Variant(static_cast<double>(produto))},
             {"PESO", Variant(peso)}});
  }
  // Gives the first field of the first row, or -1 when there is no row or the field is NULL, so
  // that a missing row cannot pass for a count or quantity of 0.
  static double Numero(const std::string& sql) {
    auto q = Consulta(sql);
    return q->IsEmpty() || q->Fields(0).IsNull() ? -1 : q->Fields(0).AsFloat();
  }
  // Lists the box numbers of all items of the order, sorted and parted by one space; an order
  // without boxes gives an empty text. The schema has to be named because local and master orders
  // live in separate tables.
  static std::string CaixasDoPedido(const std::string& esquema, int pedido) {
    auto q = Consulta("SELECT L.NUMERO_CAIXA FROM " + esquema + ".ITEM_PEDIDO_LOTE L JOIN " + esquema +
                          ".ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                          " WHERE IP.SEQUENCIAL_PEDIDO = :P ORDER BY L.NUMERO_CAIXA",
                      {{"P", Variant(static_cast<double>(pedido))}});
    std::string caixas;
    for (; !q->Eof(); q->Next()) caixas += (caixas.empty() ? "" : " ") + Texto(*q, "NUMERO_CAIXA");
    return caixas;
  }
  static double Controles() { return Numero("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ETIQUETA"); }

  // The clerk's typing of both orders with every item; the lists open.
  static recv::testing::FormScript& AbrePedidos(recv::testing::FormScript& s, int origem, int destino) {
    // The 0 typed as item stands for every item of the order. The exit of an edit does the
    // loading, so the closing Focus on the grid is needed: without it the last edit would never be
    // left and the destination list would stay shut.
    return s.Type("nedtPedOrigem", std::to_string(origem))
        .Type("Edt_ItemOrigem", "0")
        .Type("nedtPedDestino", std::to_string(destino))
        .Type("Edt_ItemDestino", "0")
        .Focus("cxGridOrigem");
  }

  // Destruction runs in reverse order, so the form goes before the driver, the connection and the
  // server that it uses.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_ExportacaoProdutosExpedidos> form;
};

// One marked box in each pair of local and master orders: moved (a copy with a new id across
// the link), the items recalculated and marked shipped, a control row, and the consistency
// rows removed by the origin's category.
TEST_F(ExportacaoTest, OneMarkedBoxMovesInEveryPairOfLocalAndMasterOrders) {
  struct Caso {
    int origem;
    const char* esquemaOrigem;
    int destino;
    const char* esquemaDestino;
    const char* caixa;
    int itemDestino;
  };
  // The cases run local to local, local to master, master to local and master to master. They
  // share one database, so each takes a box of its own, and the destination items keep what
  // earlier cases brought: item 86104 receives a box in the first case and another in the third.
  for (const Caso& c : {Caso{86101, "NORVA_VEN", 86102, "NORVA_VEN", "CX86101", 86104},
                        Caso{86101, "NORVA_VEN", 86103, "MASTER_NORVA_VEN", "CX86102", 86106},
                        Caso{86104, "MASTER_NORVA_VEN", 86102, "NORVA_VEN", "CX86121", 86104},
                        Caso{86104, "MASTER_NORVA_VEN", 86103, "MASTER_NORVA_VEN", "CX86122", 86106}}) {
    SCOPED_TRACE(std::to_string(c.origem) + " -> " + std::to_string(c.destino));
    form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
    F_ExportacaoProdutosExpedidos = form.get();
    // Read before the move, because a move across the link leaves no row at the origin to read it
    // from.
    const double idAntes = Numero(std::string("SELECT ID_ITEM_PEDIDO_LOTE FROM ") + c.esquemaOrigem +
                                  ".ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = '" + c.caixa + "'");
    AbrePedidos(ui.OnForm("F_ExportacaoProdutosExpedidos"), c.origem, c.destino)
        .Do([&](TForm&) {
          EXPECT_EQ(form->lblPedidoOrigem->Caption(), "ATACADÃO BOA CARNE LTDA");
          EXPECT_EQ(form->link_PedidoOrigem, c.esquemaOrigem == std::string("NORVA_VEN") ? "LOCAL" : "REMOTO");
          EXPECT_EQ(form->link_PedidoDestino, c.esquemaDestino == std::string("NORVA_VEN") ? "LOCAL" : "REMOTO");
          EXPECT_TRUE(form->btnOrigemDestino->Enabled());
          ASSERT_TRUE(form->Q_Origem.Locate("NUMERO_CAIXA", Variant(c.caixa)));
          // Locate has placed the dataset on the box and RecNo gives the row to click, so the test
          // does not depend on how the list is sorted.
          UserInput::ClickRow(*form->cxGridOrigem, form->Q_Origem.RecNo());
        })
        .Click("btnOrigemDestino")
        .Do([&](TForm&) {
          EXPECT_TRUE(form->Q_Destino.Locate("NUMERO_CAIXA", Variant(c.caixa)));
          EXPECT_TRUE(form->btnDestinoOrigem->Enabled());
        })
        .Click("B_Sair");
    // The answer has to be registered before ShowModal, since that call plays the whole script and
    // returns only after the form has closed.
    ui.ExpectMessage(kPerguntaSelecionadas).WithCaption(".:: Confirmação ::.").Answer(mrYes);
    form->ShowModal();
    ui.Verify();
    const std::string onde = std::string(c.esquemaDestino) + ".ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = '" + c.caixa + "'";
    EXPECT_EQ(Numero("SELECT SEQUENCIAL_ITEM_PEDIDO FROM " + onde), c.itemDestino);
    const double idDepois = Numero("SELECT ID_ITEM_PEDIDO_LOTE FROM " + onde);
    if (std::string(c.esquemaOrigem) == c.esquemaDestino)
      EXPECT_EQ(idDepois, idAntes);
    else
      EXPECT_NE(idDepois, idAntes);
    // Counted in the origin's schema. When both orders share a schema, the one row is still there
    // under its new item; across the link it must be gone, or the same box would exist twice.
    EXPECT_EQ(Numero(std::string("SELECT COUNT(*) FROM ") + c.esquemaOrigem +
                     ".ITEM_PEDIDO_LOTE WHERE NUMERO_CAIXA = '" + c.caixa + "'"),
              std::string(c.esquemaOrigem) == c.esquemaDestino ? 1 : 0);
    // A row that was only updated keeps the 0 it was seeded with, while the copy made across the
    // link arrives with 1.
    EXPECT_EQ(Numero("SELECT LIBERADO FROM " + onde), std::string(c.esquemaOrigem) == c.esquemaDestino ? 0 : 1);
    EXPECT_EQ(Numero(std::string("SELECT EXPEDIDO FROM ") + c.esquemaDestino +
                     ".ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = " + std::to_string(c.itemDestino)),
              1);
    // Only a lower bound is checked, because an item may already hold a box from an earlier case.
    // The lightest box moved here weighs 23.8, so one box is enough to pass 20.
    EXPECT_GE(Numero(std::string("SELECT PESO_EXPEDIDO FROM ") + c.esquemaDestino +
                     ".ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = " + std::to_string(c.itemDestino)),
              20.0);
    EXPECT_EQ(Numero(std::string("SELECT COUNT(*) FROM NORVA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = '") + c.caixa +
                     "' AND SEQUENCIAL_PEDIDO_ORIGEM = " + std::to_string(c.origem) +
                     " AND SEQUENCIAL_PEDIDO_DESTINO = " + std::to_string(c.destino) +
                     " AND USUARIO_TRANSFERENCIA IS NOT NULL"),
              1);
    // The second argument makes current_setting return NULL instead of raising an error when the
    // setting was never made, and the CASE turns that into 0. The mode must be off again once the
    // move is over.
    EXPECT_EQ(Numero("SELECT CASE WHEN current_setting('norva.replication_mode', true) = '1' THEN 1 ELSE 0 END"), 0);
  }
  // The local origin's category asks for consistency rows: the moved box's rows went.
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE ID_ITEM_PEDIDO_LOTE = 86101"), 0);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE ID_ITEM_PEDIDO_LOTE = 86105"), 1);
}

// Three boxes marked with Ctrl: three control rows, in the order marked; moved back, the
// rows are gone.
TEST_F(ExportacaoTest, ThreeBoxesThereAndBackLeaveNoControlRow) {
  // The plain click on row 3 starts the selection; the two Ctrl clicks add rows 1 and 2 without
  // dropping it.
  AbrePedidos(ui.OnForm("F_ExportacaoProdutosExpedidos"), 86101, 86102)
      .ClickRow("cxGridOrigem", 3)
      .ClickRow("cxGridOrigem", 1, {ssCtrl})
      .ClickRow("cxGridOrigem", 2, {ssCtrl})
      .Do([&](TForm&) { EXPECT_EQ(form->cxGridOrigem->SelectedRowCount(), 3); })
      .Click("btnOrigemDestino")
      .Do([&](TForm&) {
        EXPECT_EQ(Controles(), 3);
        EXPECT_EQ(form->Q_Destino.RecordCount(), 3);
      })
      .Click("btnDestinoOrigemTodos")
      .Click("B_Sair");
  ui.ExpectMessage(kPerguntaSelecionadas).Answer(mrYes);
  ui.ExpectMessage(kPerguntaTodas).Answer(mrYes);
  form->ShowModal();
  ui.Verify();
  EXPECT_EQ(Controles(), 0);
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86101), "CX86101 CX86102 CX86103 CX86104 CX86105 CX86106");
  // The way back also recalculates the item that lost its boxes. It must end at 0 and not at NULL,
  // for which Numero would give -1.
  EXPECT_EQ(Numero("SELECT QUANTIDADE_EXPEDIDA FROM NORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = 86104"), 0);
}

// ">>" with boxes of a product the destination lacks: those stay, named once per run of the
// same product; the boxes that did move keep their control rows.
TEST_F(ExportacaoTest, AllBoxesReportTheProductsTheDestinationLacksAndRecordTheMovedOnes) {
  AbrePedidos(ui.OnForm("F_ExportacaoProdutosExpedidos"), 86101, 86102).Click("btnOrigemDestinoTodos").Click("B_Sair");
  ui.ExpectMessage(kPerguntaTodas).Answer(mrYes);
  // Two boxes of costela stay behind, but the product appears once, with its code padded to eight
  // digits: 86104 becomes 00086104.
  ui.ExpectMessage(
        "Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r"
        " 00086104 - COSTELA BOVINA")
      .OfType(mtInformation);
  form->ShowModal();
  ui.Verify();
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86101), "CX86105 CX86106");
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86102), "CX86101 CX86102 CX86103 CX86104");
  // Six boxes less the two refused ones leave four control rows, one for each box that moved.
  EXPECT_EQ(Controles(), 4);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE ID_ITEM_PEDIDO_LOTE = 86105"), 1);
}

// The exits' and the move's refusals: the message, and nothing moved.
TEST_F(ExportacaoTest, RefusalsOfTheEditsAndOfTheMove) {
  // A case holds the steps that provoke one refusal and the text expected. A case that leaves out
  // pergunta gets false, meaning that no question precedes the error.
  struct Caso {
    const char* nome;
    std::function<void(recv::testing::FormScript&)> passos;
    std::string mensagem;
    bool pergunta = false;  // ">" asks before it refuses
  };
  // Errors raised on leaving an edit need a final Focus on another control, or the exit would not
  // run. Two edits left empty count as the same order and get the same text as 86101 typed into
  // both.
  const std::vector<Caso> casos{
      {"origem inexistente", [](auto& s) { s.Type("nedtPedOrigem", "86199").Focus("Edt_ItemOrigem"); },
       "Pedido Inexistente ou já Faturado!"},
      {"origem faturada", [](auto& s) { s.Type("nedtPedOrigem", "86106").Focus("Edt_ItemOrigem"); },
       "Pedido Inexistente ou já Faturado!"},
      {"destino faturado", [](auto& s) { s.Type("nedtPedDestino", "86106").Focus("Edt_ItemDestino"); },
       "Pedido Inexistente, Cancelado ou já Faturado!"},
      {"destino igual",
       [](auto& s) { s.Type("nedtPedOrigem", "86101").Type("nedtPedDestino", "86101").Focus("Edt_ItemDestino"); },
       "Pedido de Origem e Destino iguais, verifique!"},
      {"ambos vazios", [](auto& s) { s.Focus("nedtPedDestino").Focus("Edt_ItemDestino"); },
       "Pedido de Origem e Destino iguais, verifique!"},
      {"item inexistente",
       [](auto& s) { s.Type("nedtPedOrigem", "86101").Type("Edt_ItemOrigem", "1403").Focus("nedtPedDestino"); },
       "Item Pedido inexistente!"},
      {"origem composta",
       [](auto& s) { s.Type("nedtPedOrigem", "86105").Type("Edt_ItemOrigem", "0").Focus("nedtPedDestino"); },
       "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"},
      {"nada marcado", [](auto& s) { AbrePedidos(s, 86101, 86102).Click("btnOrigemDestino"); },
       "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", true},
      {"item de destino",
       [](auto& s) {
         // Here the origin is opened on the single item 86101 while the destination stays on every
         // item. Such a move needs one target item, so it is refused even though a row is marked.
         s.Type("nedtPedOrigem", "86101")
             .Type("Edt_ItemOrigem", "86101")
             .Type("nedtPedDestino", "86102")
             .Type("Edt_ItemDestino", "0")
             .Focus("cxGridOrigem")
             .ClickRow("cxGridOrigem", 1)
             .Click("btnOrigemDestino");
       },
       "Selecione o item de destino!", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
    F_ExportacaoProdutosExpedidos = form.get();
    auto& s = ui.OnForm("F_ExportacaoProdutosExpedidos");
    c.passos(s);
    s.Click("B_Sair");
    // The question is registered ahead of the error because it appears first; the refusal comes
    // only after the user has said yes.
    if (c.pergunta) ui.ExpectMessage(kPerguntaSelecionadas).Answer(mrYes);
    ui.ExpectMessage(c.mensagem).OfType(mtError);
    form->ShowModal();
    ui.Verify();
  }
  // Checked once after the loop: a single box moved by any of the cases would show up here.
  EXPECT_EQ(Controles(), 0);
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86102), "");
}

// The cancellation dialog's call on an order of plain products: every box moves as the form
// opens, the form is locked, and the result says the origin is empty; the undo moves them back.
TEST_F(ExportacaoTest, CancellationModeMovesEverythingAtShowAndTheUndoBringsItBack) {
  // There is no ShowModal in this part: SetarPedidoOrigemDestino opens the form itself, so the
  // script has to be queued before it. The transfer is already done when the first step runs,
  // which is why the origin is empty by then.
  ui.OnForm("F_ExportacaoProdutosExpedidos")
      .Do([&](TForm&) {
        EXPECT_TRUE(form->Q_Origem.IsEmpty());
        EXPECT_EQ(form->Q_Destino.RecordCount(), 1);
        for (TControl* c :
             std::initializer_list<TControl*>{form->nedtPedOrigem, form->Edt_ItemDestino, form->btnDestinoOrigemTodos,
                                              form->btnPsqPedOrigem, form->GroupBoxOrigem})
          EXPECT_FALSE(c->Enabled()) << c->Name();
      })
      .Click("B_Sair");
  form->SetarPedidoOrigemDestino(86107, 86102);
  ui.Verify();
  EXPECT_TRUE(form->vFinalizadaTransferencia);
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86102), "CX86107");
  EXPECT_EQ(Controles(), 1);

  // The undo runs on a new form, so it has to find what to bring back from the tables and not from
  // anything the transferring form remembered.
  form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
  F_ExportacaoProdutosExpedidos = form.get();
  EXPECT_TRUE(form->DesfazerTransferenciaPedidoOrigemDestino(86107, 86102));
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86107), "CX86107");
  EXPECT_EQ(Controles(), 0);
  // Nothing left at the destination: True, without a word.
  form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
  F_ExportacaoProdutosExpedidos = form.get();
  EXPECT_TRUE(form->DesfazerTransferenciaPedidoOrigemDestino(86107, 86102));
  EXPECT_TRUE(form->DesfazerTransferenciaPedidoOrigemDestino(0, 86102));
  // Covers the whole test: neither the automatic transfer nor any of the undos may show or ask
  // anything.
  EXPECT_TRUE(ui.Messages().empty());
}

// A composite origin is left open for item-by-item work; its undo is refused while the
// destination still holds boxes.
TEST_F(ExportacaoTest, CompositeOriginIsLeftOpenAndItsUndoIsRefused) {
  ui.OnForm("F_ExportacaoProdutosExpedidos")
      .Do([&](TForm&) {
        // The orders are fixed, so the search button is off, but the item edit stays on because
        // the user has to pick the items one by one. The origin list remains closed until then.
        EXPECT_TRUE(form->vSimilarComposicao);
        EXPECT_TRUE(form->Edt_ItemOrigem->Enabled());
        EXPECT_FALSE(form->btnPsqPedOrigem->Enabled());
        EXPECT_FALSE(form->Q_Origem.Active());
      })
      .Click("B_Sair");
  // Destination 86101 already holds six boxes from the fixture. The undo below therefore finds
  // boxes there and refuses, although this opening transferred nothing.
  form->SetarPedidoOrigemDestino(86105, 86101);
  ui.Verify();
  EXPECT_FALSE(form->vFinalizadaTransferencia);

  form = MakeComponent<TF_ExportacaoProdutosExpedidos>(nullptr);
  F_ExportacaoProdutosExpedidos = form.get();
  ui.ExpectMessage(
        "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
        "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" "
        "de todos os Pedidos de Destino")
      .OfType(mtError);
  EXPECT_FALSE(form->DesfazerTransferenciaPedidoOrigemDestino(86105, 86101));
  ui.Verify();
}

// A failure on the second box rolls every move of the run back, and both lists open again.
TEST_F(ExportacaoTest, AFailureOnTheSecondBoxRollsTheWholeMoveBack) {
  // The trigger raises only for box 86102, so box 86101 can be updated before the error comes.
  // That is what gives the rollback something to take back.
  Executa(
      "CREATE FUNCTION public.falha_caixa() RETURNS trigger LANGUAGE plpgsql AS $$\n"
      "BEGIN IF NEW.id_item_pedido_lote = 86102 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$");
  Executa(
      "CREATE TRIGGER falha_caixa BEFORE UPDATE ON norva_ven.item_pedido_lote FOR EACH ROW\n"
      "  EXECUTE FUNCTION public.falha_caixa()");
  AbrePedidos(ui.OnForm("F_ExportacaoProdutosExpedidos"), 86101, 86102)
      .ClickRow("cxGridOrigem", 1)
      .ClickRow("cxGridOrigem", 2, {ssCtrl})
      .Click("btnOrigemDestino")
      .Do([&](TForm&) {
        EXPECT_EQ(form->Q_Origem.RecordCount(), 6);
        EXPECT_TRUE(form->Q_Destino.Active());
        EXPECT_TRUE(form->Q_Destino.IsEmpty());
      })
      .Click("B_Sair");
  ui.ExpectMessage(kPerguntaSelecionadas).Answer(mrYes);
  ui.ExpectMessageContaining("falha injetada");
  form->ShowModal();
  ui.Verify();
  EXPECT_EQ(CaixasDoPedido("NORVA_VEN", 86102), "");
  EXPECT_EQ(Controles(), 0);
  EXPECT_EQ(Numero("SELECT COUNT(*) FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (2, 11)"), 0);
  // A transaction left open would swallow the next command on this connection, so the failure path
  // has to end it as well.
  EXPECT_FALSE(dataBase.InTransaction());
}

}  // namespace

namespace {

// F3 in the order and item edits opens their searches; a choice fills the edit and runs its exit.
TEST_F(ExportacaoTest, F3SearchesTheOrdersAndTheItemsOfTheOrder) {
  Application->CreateForm(F_PesquisaGlobal);
  // Two scripts are queued for the same search form: the first serves the order search, the second
  // the item search. They play at the two F3 presses of the script queued after them.
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        EXPECT_FALSE(F_PesquisaGlobal->Query.Locate("Pedido", Variant(86106.0)));  // invoiced
        ASSERT_TRUE(F_PesquisaGlobal->Query.Locate("Pedido", Variant(86101.0)));
        EXPECT_EQ(F_PesquisaGlobal->Query.FieldByName("Cliente").AsString(), "ATACADÃO BOA CARNE LTDA");
      })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        // The search is limited to the order chosen before, which has three items. Product 86102
        // belongs to item 86102 with a single box, hence the one row in the origin list further
        // down.
        EXPECT_EQ(F_PesquisaGlobal->Query.RecordCount(), 3);
        ASSERT_TRUE(F_PesquisaGlobal->Query.Locate("Produto", Variant("86102")));
      })
      .Click("B_OK");
  ui.OnForm("F_ExportacaoProdutosExpedidos")
      .Focus("nedtPedOrigem")
      .PressKey(VK_F3)
      .Do([&](TForm&) {
        EXPECT_EQ(form->nedtPedOrigem->Value(), 86101);
        EXPECT_EQ(form->link_PedidoOrigem, "LOCAL");
      })
      .Focus("Edt_ItemOrigem")
      .PressKey(VK_F3)
      .Do([&](TForm&) {
        EXPECT_EQ(form->lb_ItemOrigem->Caption(), "ALCATRA BOVINA RESFRIADA");
        EXPECT_EQ(form->nSeqItemPedidoOrigem, 86102);
        EXPECT_EQ(form->Q_Origem.RecordCount(), 1);
      })
      .Click("B_Sair");
  form->ShowModal();
  ui.Verify();
  // The pointer is global and outlives the test, so it is cleared after Free; a later test could
  // otherwise reach a destroyed form through it.
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal = nullptr;
}

}  // namespace
