/*
 * Moves shipped boxes between two orders, an origin and a destination, each living in the local
 * database or in the one behind the @MASTER link. Leaving an order edit finds the order and its
 * database, and leaving an item edit loads that side's boxes. The arrows go through Transfere to
 * TransferirCaixas, which moves the boxes, refreshes the items and writes the control rows in one
 * transaction, then reloads both lists. A caller can also preset the two orders for a
 * cancellation, or undo a transfer without showing the form; executandoCancelamentoNFe,
 * vDesfazerTransferenciaPedido and vSimilarComposicao steer those paths.
 */
#include "edoc/U_ExportacaoProdutosExpedidos.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cmath>

// SetarPedidoOrigemDestino shows the form through this pointer, so it must hold a live form before
// that call; the destructor resets it.
TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// The statements of both databases: `m` is "@MASTER" for the master's tables, "" for the local
// ones. The IN-list key of the moved boxes' old items (the manager's selection keeps key 1).
constexpr int kChaveItensOrigem = 11;
// The UPDATE built in TransferirCaixas spells this key as the literal CHAVE = 2, so a change here
// needs the same change in that text.
constexpr int kChaveItensDestino = 2;
// These two texts are the TIPO column of the lists and also the values of link_PedidoOrigem and
// link_PedidoDestino, which are compared as text. SaiPedido leaves a link empty while its order
// has not been found.
constexpr const char* kLocal = "LOCAL";
constexpr const char* kRemoto = "REMOTO";
constexpr const char* kTituloConfirmacao = ".:: Confirmação ::.";

// The boxes of an order; a product code of digits shows with the database mask, any other
// code as it stands.
std::string SqlPedido(bool remoto) {
  // LTRIM strips the digits, and Oracle treats the empty text left over as null, so NVL makes the
  // length 0 for an all-digit code: '1234' shows as 00001234 while 'A12' stays as it is. The
  // product filter tests the ordered product (PP), but the text shows the shipped one (PE), so a
  // box of B sent against an item of A is found under A's code.
  const std::string m = remoto ? "@MASTER" : "";
  // CODIGO_SIF comes from the local NORVA_PCP tables in both variants, as the suffix is not
  // applied to them. MAX keeps the subquery to one value when a box number has several entries; a
  // box without an entry gets null and stays in the list.
  return std::string("SELECT /*PRG #8102*/ '") + (remoto ? kRemoto : kLocal) +
         "' TIPO, L.ID_ITEM_PEDIDO_LOTE, L.SEQUENCIAL_ITEM_PEDIDO, L.NUMERO_CAIXA, L.SEQUENCIAL_PRODUTO,\n"
         "       SUBSTR(CASE WHEN NVL(LENGTH(LTRIM(PE.CODIGO_PRODUTO, '0123456789')), 0) = 0\n"
         "                   THEN TO_CHAR(TO_NUMBER(PE.CODIGO_PRODUTO), '00000000') ELSE PE.CODIGO_PRODUTO END\n"
         "              || ' - ' || PE.DESCRICAO, 1, 250) PRODUTO,\n"
         "       L.PESO, L.DATA_PRODUCAO, L.QUANTIDADE, IP.SEQUENCIAL_PRODUTO PRODUTO_PEDIDO,\n"
         "       L.SEQUENCIAL_PRODUTO PRODUTO_EXPEDIDO,\n"
         "       (SELECT MAX(NVL(IT.CODIGO_SIF, LE.CODIGO_SIF)) FROM NORVA_PCP.LOTE_ENTRADA LE\n"
         "          LEFT JOIN NORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = LE.ID_TABELA_PCP\n"
         "                                               AND IT.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
         "         WHERE LE.NUMERO_CAIXA = L.NUMERO_CAIXA) CODIGO_SIF\n"
         "  FROM NORVA_VEN.ITEM_PEDIDO_LOTE" +
         m +
         " L\n"
         "  JOIN NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
         "  JOIN NORVA_VEN.PRODUTO" +
         m +
         " PP ON PP.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "  JOIN NORVA_VEN.PRODUTO" +
         m +
         " PE ON PE.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
         " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "   AND (:CODIGO_PRODUTO = '0' OR PP.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
         " ORDER BY L.NUMERO_CAIXA, L.ID_ITEM_PEDIDO_LOTE";
}

// The items that can take a box of the product: of that product, made of it, or made of a
// product made of it. The lowest item takes the box when several can.
std::string SqlItemDestino(bool remoto) {
  const std::string m = remoto ? "@MASTER" : "";
  // All three branches share this filter, so they look at the same order. Item 0 leaves the choice
  // among all its items; another number accepts that item alone.
  const std::string filtro =
      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND (:SEQUENCIAL_ITEM_PEDIDO = 0 OR IP.SEQUENCIAL_ITEM_PEDIDO = :SEQUENCIAL_ITEM_PEDIDO)\n";
  // Each branch goes one composition level deeper. If item 10 orders A, A is made of B and B is
  // made of C, a box of A matches in the first branch, one of B in the second and one of C in the
  // third, each giving item 10. UNION removes an item found twice, and ORDER BY 1 puts the lowest
  // first, which is the row TransferirCaixas reads.
  return "SELECT /*PRG #8102*/ IP.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO" + m + " IP\n" + filtro +
         "   AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
         "UNION\n"
         "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP\n"
         "  JOIN NORVA_VEN.COMPOSICAO" +
         m + " C ON C.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n" + filtro +
         "   AND C.SEQUENCIAL_PRODUTO_ITEM = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
         "UNION\n"
         "SELECT IP.SEQUENCIAL_ITEM_PEDIDO FROM NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP\n"
         "  JOIN NORVA_VEN.COMPOSICAO" +
         m +
         " C1 ON C1.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         "  JOIN NORVA_VEN.COMPOSICAO" +
         m + " C2 ON C2.SEQUENCIAL_PRODUTO = C1.SEQUENCIAL_PRODUTO_ITEM\n" + filtro +
         "   AND C2.SEQUENCIAL_PRODUTO_ITEM = :SEQUENCIAL_PRODUTO_EXPEDIDO\n"
         " ORDER BY 1";
}

// Composite products come first, so that the first row tells whether the order has any.
std::string SqlComposto(bool remoto) {
  const std::string m = remoto ? "@MASTER" : "";
  // The sort uses the larger of the two flags, so a product with 0 and 1 comes before one with 0
  // and 0. ComposicaoOuSimilar reads a single row and depends on this order.
  return "SELECT /*PRG #8102*/ PR.SEQUENCIAL_PRODUTO, PR.ROMANEIO_COMPOSICAO,\n"
         "       NORVA_MAT.COMPOSICAO_VIRTUAL" +
         m +
         "(PR.CODIGO_MATERIAL) COMPOSICAO_VIRTUAL\n"
         "  FROM NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP\n"
         "  JOIN NORVA_VEN.PRODUTO" +
         m +
         " PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         " ORDER BY GREATEST(NVL(PR.ROMANEIO_COMPOSICAO, 0), NORVA_MAT.COMPOSICAO_VIRTUAL" +
         m + "(PR.CODIGO_MATERIAL)) DESC";
}

// A product counts as similar when it has its own row in GRUPO_PRODUTO or is named there as
// PRODUTO_SUBSTITUIDO. ComposicaoOuSimilar asks only whether a row comes back, so one such item
// marks the whole order.
std::string SqlSimilar(bool remoto) {
  const std::string m = remoto ? "@MASTER" : "";
  return "SELECT /*PRG #8102*/ IP.SEQUENCIAL_PRODUTO FROM NORVA_VEN.ITEM_PEDIDO" + m +
         " IP\n"
         "  JOIN NORVA_VEN.GRUPO_PRODUTO" +
         m +
         " G ON G.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "UNION\n"
         "SELECT IP.SEQUENCIAL_PRODUTO FROM NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP\n"
         "  JOIN NORVA_VEN.GRUPO_PRODUTO" +
         m +
         " G ON G.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO\n"
         " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
}

// The order with its customer; an origin order may be invoiced only in cancellation mode, a
// destination order is never invoiced nor cancelled.
std::string SqlBuscaPedido(bool remoto, bool origem) {
  const std::string m = remoto ? "@MASTER" : "";
  // NVL turns a null SITUACAO into a blank, because in Oracle a null compared with 'F' is neither
  // equal nor different and the order would drop out. The customer is an outer join, so an order
  // without one is still found. The CANCELAMENTO bind exists in the origin text alone, and
  // SaiPedido adds the parameter to match.
  return "SELECT /*PRG #8102*/ P.SEQUENCIAL_PEDIDO, C.RAZAO_SOCIAL FROM NORVA_VEN.PEDIDO" + m +
         " P\n"
         "  LEFT JOIN NORVA_FIN.CLIENTE" +
         m +
         " C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
         " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n" +
         (origem ? std::string("   AND (:CANCELAMENTO = 1 OR NVL(P.SITUACAO, ' ') <> 'F')")
                 : std::string("   AND NVL(P.SITUACAO, ' ') NOT IN ('F', 'C')"));
}

// The order's items of the product code ('0': every item). The destination's local lookup
// keeps an order without items.
std::string SqlBuscaItem(bool remoto, bool externo) {
  const std::string m = remoto ? "@MASTER" : "";
  // The product test sits in the join, so a non-matching item keeps its row with an empty product
  // and the WHERE then decides. Such a row passes for code '0' or when the order has no items at
  // all; an order that has items but none of the code gives no row, which SaiItem reads as not
  // found here. These tables are the local ones whatever `remoto` says.
  if (externo)
    return "SELECT /*PRG #8102*/ IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
           "  FROM NORVA_VEN.PEDIDO P\n"
           "  LEFT JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
           "  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
           "       AND (:CODIGO_PRODUTO = '0' OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
           " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
           "   AND (:CODIGO_PRODUTO = '0' OR PR.CODIGO_PRODUTO IS NOT NULL OR IP.SEQUENCIAL_ITEM_PEDIDO IS NULL)\n"
           " ORDER BY PR.CODIGO_PRODUTO NULLS LAST, IP.SEQUENCIAL_ITEM_PEDIDO";
  // Inner joins here: an order without items gives no row, so for an origin it counts as not
  // found.
  return "SELECT /*PRG #8102*/ IP.SEQUENCIAL_ITEM_PEDIDO, PR.CODIGO_PRODUTO, PR.DESCRICAO\n"
         "  FROM NORVA_VEN.ITEM_PEDIDO" +
         m +
         " IP\n"
         "  JOIN NORVA_VEN.PRODUTO" +
         m +
         " PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
         " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
         "   AND (:CODIGO_PRODUTO = '0' OR PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
         " ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO";
}

// The copy's columns: kept, then set.
constexpr const char* kColunasCopia =
    "ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO,\n"
    "    QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA,\n"
    "    CODIGO_ALMOXARIFADO, LIBERADO, USUARIO_CRIACAO, SEQUENCIAL_CONTA_CORRENTE, DATA_DEVOLUCAO,\n"
    "    ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_SAIDA_PRODUTO, CONTA_CORRENTE_CANCELADA";
// Must stay in step with kColunasCopia, shifted by one because the new ID from the sequence comes
// first: 21 columns against that ID and these 20 values. The copy gets LIBERADO 1 and the current
// user as USUARIO_CRIACAO; the five nulls clear the current account, return, reception and exit
// columns, from SEQUENCIAL_CONTA_CORRENTE to CONTA_CORRENTE_CANCELADA.
constexpr const char* kValoresCopia =
    ":SEQ_ITEM_PEDIDO_DESTINO, ID_LOTE, PESO, NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO,\n"
    "    QUANTIDADE, DATA_MOVIMENTACAO, PESO_EMBALAGEM, DISTRIBUIDO, ID_LOTE_VALIDADE, ID_ITEM_PRATELEIRA,\n"
    "    CODIGO_ALMOXARIFADO, 1, USER, NULL, NULL, NULL, NULL, NULL";

// The move of one box by the pair of classifications. Replication mode is switched with the
// moves: a failure rolls the transaction back, the switches with it.
std::string SqlMovimento(const std::string& origem, const std::string& destino) {
  // Within one database the box keeps its row and its ID and only points to another item. Both
  // arguments must be kLocal or kRemoto, since the last block below takes whatever the three tests
  // do not match.
  if (origem == kLocal && destino == kLocal)
    return "BEGIN\n"
           "  UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO\n"
           "   WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
           "  NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(:ID_ITEM_PEDIDO_LOTE);\n"
           "END;";
  // Same change as the local one, run wholly on the master's tables and package, with replication
  // mode switched on there for the duration of the update.
  if (origem == kRemoto && destino == kRemoto)
    return "BEGIN\n"
           "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
           "  UPDATE NORVA_VEN.ITEM_PEDIDO_LOTE@MASTER SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO\n"
           "   WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
           "  NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO@MASTER(:ID_ITEM_PEDIDO_LOTE);\n"
           "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
           "END;";
  // Between databases a box is copied and its old row deleted, with the new ID taken from the
  // receiving side's sequence. The ID held by the list is therefore gone after the move, while
  // NUMERO_CAIXA survives, and that is what the control rows use. The insert must come before the
  // delete, as it reads the row being deleted.
  if (origem == kLocal)
    return std::string(
               "BEGIN\n"
               "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
               "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
               "  INSERT INTO ITEM_PEDIDO_LOTE@MASTER (") +
           kColunasCopia + ")\n  SELECT SQ_ITEM_PEDIDO_LOTE.NEXTVAL@MASTER, " + kValoresCopia +
           "\n    FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
           "  DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
           "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
           "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
           "END;";
  // The mirror case, from the master to the local database: the local sequence gives the ID and
  // the master's row is the one deleted.
  return std::string(
             "BEGIN\n"
             "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
             "  NORVA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
             "  INSERT INTO NORVA_VEN.ITEM_PEDIDO_LOTE (") +
         kColunasCopia + ")\n  SELECT NORVA_VEN.SQ_ITEM_PEDIDO_LOTE.NEXTVAL, " + kValoresCopia +
         "\n    FROM NORVA_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
         "  DELETE FROM NORVA_VEN.ITEM_PEDIDO_LOTE@MASTER WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
         "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
         "  NORVA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
         "END;";
}

// A whole number as the statements' product-code text ("0" for none).
std::string TextoCodigo(double valor) { return std::to_string(static_cast<long long>(std::llround(valor))); }

// Runs the query again with the text and parameters it already has. A list that was not open stays
// closed, so a refresh does not load a side the clerk has not chosen yet.
void Reabre(TQuery& q) {
  if (!q.Active()) return;
  q.Close();
  q.Open();
}

}  // namespace

// Declares the queries and builds the two sides with the arrows between them. The list and item
// queries exist as pairs of templates, one per database; Q_Origem, Q_Destino and
// Q_Item_Pedido_Destino start with the local text and get the right one when used.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* AOwner) : TF_Single_Form(AOwner) {
  using F = TF_ExportacaoProdutosExpedidos;
  SetName("F_ExportacaoProdutosExpedidos");
  SetCaption("Exportação de Produtos Expedidos");
  SetWindowState(wsMaximized);
  SetWidth(1366);
  SetHeight(740);
  Declara(Q_Pedido_Normal, {.Sql = SqlPedido(false)});
  Declara(Q_Pedido_DBLink, {.Sql = SqlPedido(true)});
  // The open and scroll events of both lists lead to AtualizaBotoesTransferencia, so loading
  // either side re-evaluates all four arrows.
  Declara(Q_Origem, {.Sql = SqlPedido(false),
                     .AfterOpen = Bind(this, &F::Q_OrigemAfterOpen),
                     .AfterScroll = Bind(this, &F::Q_OrigemAfterScroll)});
  Declara(Q_Destino, {.Sql = SqlPedido(false),
                      .AfterOpen = Bind(this, &F::Q_DestinoAfterOpen),
                      .AfterScroll = Bind(this, &F::Q_DestinoAfterScroll)});
  for (TQuery* lista : {&Q_Origem, &Q_Destino})
    AddFields(*lista, {{.Name = "PESO", .Type = ftFloat, .DisplayFormat = "##,###,##0.0"}});
  Declara(Q_Item_Pedido_DestinoLocal, {.Sql = SqlItemDestino(false)});
  Declara(Q_Item_Pedido_DestinoRemoto, {.Sql = SqlItemDestino(true)});
  Declara(Q_Item_Pedido_Destino, {.Sql = SqlItemDestino(false)});
  Declara(Q_Verifica_Composto, {.Sql = SqlComposto(false)});
  Declara(Q_Verifica_Composto_DBLink, {.Sql = SqlComposto(true)});
  Declara(Q_Verifica_Similar, {.Sql = SqlSimilar(false)});
  Declara(Q_Verifica_Similar_DBLink, {.Sql = SqlSimilar(true)});
  Declara(
      Q_Controle,
      {.Sql =
           "BEGIN\n"
           "  INSERT INTO NORVA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,\n"
           "    SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)\n"
           "  VALUES (NORVA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :NUMERO_CAIXA, :SEQUENCIAL_PEDIDO_ORIGEM,\n"
           "    :SEQUENCIAL_PEDIDO_DESTINO, :DATA_TRANSFERENCIA, USER);\n"
           "END;"});
  // These two have no text of their own: TransferirCaixas gives Query2 the move statement and
  // DesfazerControleEtiqueta gives Query3 its lookup before each use.
  Declara(Query2, {});
  Declara(Query3, {});

  // Both grids have the same columns and select whole rows, several at a time; the marked rows are
  // what TransferirCaixas moves.
  const auto grade = [this](TWinControl* pai, const char* nome, TDataSource* fonte) {
    TDBGrid* g = Add<TDBGrid>(this, nome, {.Parent = pai, .Align = alClient, .ReadOnly = true, .DataSource = fonte});
    g->SetOptions(g->Options() + dgMultiSelect + dgRowSelect);
    SetColumns(g, {{.FieldName = "NUMERO_CAIXA", .Title = "Número Caixa", .Width = 100},
                   {.FieldName = "PRODUTO", .Title = "Produto", .Width = 215},
                   {.FieldName = "DATA_PRODUCAO", .Title = "Data Produção", .Width = 90},
                   {.FieldName = "PESO", .Title = "Peso", .Width = 60},
                   {.FieldName = "QUANTIDADE", .Title = "Qtde", .Width = 45},
                   {.FieldName = "CODIGO_SIF", .Title = "SIF", .Width = 45},
                   {.FieldName = "ID_ITEM_PEDIDO_LOTE", .Title = "Seq Item Lote", .Width = 85}});
    return g;
  };
  // Builds an edit for whole numbers, since order numbers and product codes are typed here. The
  // exit handler passed in does the lookup, and the shared key handler gives F3.
  const auto numero = [this](TWinControl* pai, const char* nome, TBounds onde, TNotifyEvent saida) {
    TNumEdit* e = Add<TNumEdit>(this, nome,
                                {.Parent = pai,
                                 .Bounds = onde,
                                 .OnExit = std::move(saida),
                                 .OnKeyDown = Bind(this, &TF_ExportacaoProdutosExpedidos::EdicaoKeyDown)});
    e->SetDecimals(0);
    return e;
  };

  GroupBoxOrigem = Add<TGroupBox>(this, "GroupBoxOrigem", {.Align = alLeft, .Width = 660, .Caption = " Origem "});
  TPanel* cabecalhoOrigem = Add<TPanel>(this, "PanelCabecalhoOrigem",
                                        {.Parent = GroupBoxOrigem, .Align = alTop, .Height = 62, .BevelOuter = bvNone});
  LabelPedOrigem =
      Add<TLabel>(this, "LabelPedOrigem", {.Parent = cabecalhoOrigem, .Bounds = {8, 10, 40, 16}, .Caption = "Pedido"});
  nedtPedOrigem = numero(cabecalhoOrigem, "nedtPedOrigem", {52, 6, 90, 24}, Bind(this, &F::nedtPedOrigemExit));
  btnPsqPedOrigem = Add<TSpeedButton>(this, "btnPsqPedOrigem",
                                      {.Parent = cabecalhoOrigem,
                                       .Bounds = {144, 6, 24, 24},
                                       .Caption = "...",
                                       .OnClick = Bind(this, &F::btnPsqPedOrigemClick)});
  lblPedidoOrigem =
      Add<TLabel>(this, "lblPedidoOrigem", {.Parent = cabecalhoOrigem, .Bounds = {176, 10, 420, 16}, .Caption = "-"});
  LabelItemOrigem =
      Add<TLabel>(this, "LabelItemOrigem", {.Parent = cabecalhoOrigem, .Bounds = {8, 38, 40, 16}, .Caption = "Item"});
  Edt_ItemOrigem = numero(cabecalhoOrigem, "Edt_ItemOrigem", {52, 34, 90, 24}, Bind(this, &F::Edt_ItemOrigemExit));
  b_item_origem = Add<TSpeedButton>(this, "b_item_origem",
                                    {.Parent = cabecalhoOrigem,
                                     .Bounds = {144, 34, 24, 24},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_item_origemClick)});
  lb_ItemOrigem = Add<TLabel>(this, "lb_ItemOrigem",
                              {.Parent = cabecalhoOrigem, .Bounds = {176, 38, 420, 16}, .Caption = "<Todos>"});
  cxGridOrigem = grade(GroupBoxOrigem, "cxGridOrigem", &DS_Origem);

  PanelMeio = Add<TPanel>(this, "PanelMeio", {.Align = alLeft, .Width = 46, .BevelOuter = bvNone});
  // Takes the address of the member pointer so that one helper can create a button and store it in
  // its field.
  const auto seta = [&](TButton** b, const char* nome, int topo, const char* texto, const char* dica,
                        TNotifyEvent clique) {
    *b = Add<TButton>(this, nome,
                      {.Parent = PanelMeio,
                       .Bounds = {4, topo, 38, 30},
                       .Caption = texto,
                       .Hint = dica,
                       .OnClick = std::move(clique)});
    (*b)->SetShowHint(true);
  };
  seta(&btnOrigemDestino, "btnOrigemDestino", 160, ">", "Insere o registro selecionado",
       Bind(this, &F::btnOrigemDestinoClick));
  seta(&btnOrigemDestinoTodos, "btnOrigemDestinoTodos", 200, ">>", "Insere todos registros",
       Bind(this, &F::btnOrigemDestinoTodosClick));
  seta(&btnDestinoOrigem, "btnDestinoOrigem", 260, "<", "Retorna o registro selecionado",
       Bind(this, &F::btnDestinoOrigemClick));
  seta(&btnDestinoOrigemTodos, "btnDestinoOrigemTodos", 300, "<<", "Retorna todos registros",
       Bind(this, &F::btnDestinoOrigemTodosClick));

  GroupBoxDestino = Add<TGroupBox>(this, "GroupBoxDestino", {.Align = alClient, .Caption = " Destino "});
  TPanel* cabecalhoDestino = Add<TPanel>(
      this, "PanelCabecalhoDestino", {.Parent = GroupBoxDestino, .Align = alTop, .Height = 62, .BevelOuter = bvNone});
  LabelPedDestino = Add<TLabel>(this, "LabelPedDestino",
                                {.Parent = cabecalhoDestino, .Bounds = {8, 10, 40, 16}, .Caption = "Pedido"});
  nedtPedDestino = numero(cabecalhoDestino, "nedtPedDestino", {52, 6, 90, 24}, Bind(this, &F::nedtPedDestinoExit));
  btnPsqPedDestino = Add<TSpeedButton>(this, "btnPsqPedDestino",
                                       {.Parent = cabecalhoDestino,
                                        .Bounds = {144, 6, 24, 24},
                                        .Caption = "...",
                                        .OnClick = Bind(this, &F::btnPsqPedDestinoClick)});
  lblPedidoDestino =
      Add<TLabel>(this, "lblPedidoDestino", {.Parent = cabecalhoDestino, .Bounds = {176, 10, 420, 16}, .Caption = "-"});
  LabelItemDestino =
      Add<TLabel>(this, "LabelItemDestino", {.Parent = cabecalhoDestino, .Bounds = {8, 38, 40, 16}, .Caption = "Item"});
  Edt_ItemDestino = numero(cabecalhoDestino, "Edt_ItemDestino", {52, 34, 90, 24}, Bind(this, &F::Edt_ItemDestinoExit));
  b_item_destino = Add<TSpeedButton>(this, "b_item_destino",
                                     {.Parent = cabecalhoDestino,
                                      .Bounds = {144, 34, 24, 24},
                                      .Caption = "...",
                                      .OnClick = Bind(this, &F::b_item_destinoClick)});
  Lb_ItemDestino = Add<TLabel>(this, "Lb_ItemDestino",
                               {.Parent = cabecalhoDestino, .Bounds = {176, 38, 420, 16}, .Caption = "<Todos>"});
  cxGridDestino = grade(GroupBoxDestino, "cxGridDestino", &DS_Destino);

  B_Sair->SetHint("Fechar a tela");
  OnClose = Bind(this, &F::FormClose);
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos() {
  // Clears the global only when it points to this instance, so destroying another instance does
  // not cut off the one in use.
  if (F_ExportacaoProdutosExpedidos == this) F_ExportacaoProdutosExpedidos = nullptr;
}

// ------------------------------------------------------------------------- form life

void TF_ExportacaoProdutosExpedidos::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  // Starts in manual mode. With vSimilarComposicao true and the cancellation flag false, FormShow
  // stops after the order edits and the clerk works freely until SetarPedidoOrigemDestino changes
  // the flags.
  executandoDevolucao = false;
  vFinalizadaTransferencia = false;
  executandoCancelamentoNFe = false;
  vSimilarComposicao = true;
  nTodos = 0;
}

void TF_ExportacaoProdutosExpedidos::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  for (TButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
    b->SetEnabled(false);
  // Orders already filled in by a caller are looked up as if typed and then locked. The lock comes
  // after the handler, so an order it refuses leaves the edit open for correction.
  if (nedtPedOrigem->Value() != 0) {
    nedtPedOrigemExit(nedtPedOrigem);
    nedtPedOrigem->SetEnabled(false);
  }
  if (nedtPedDestino->Value() != 0) {
    nedtPedDestinoExit(nedtPedDestino);
    nedtPedDestino->SetEnabled(false);
  }
  // The rest belongs to a cancellation shown on screen. Manual use stops here, and so does the
  // undo, which calls this method for the order lookups above and moves the boxes itself.
  if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido) return;
  if (!vSimilarComposicao) {
    // With no composite or similar product the transfer runs by itself: load the origin, move
    // every box, then load the destination so that it already shows them.
    Edt_ItemOrigem->SetEnabled(true);
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    // Enabled by hand because AtualizaBotoesTransferencia wants both lists open, and the
    // destination list is loaded further down.
    btnOrigemDestinoTodos->SetEnabled(true);
    if (Q_Origem.Active() && !Q_Origem.IsEmpty()) btnOrigemDestinoTodos->Click();
    Edt_ItemDestino->SetEnabled(true);
    Edt_ItemDestinoExit(Edt_ItemDestino);
  }
  // One flag decides who works. When the order needs an item-by-item transfer the controls are
  // open to the clerk; otherwise the move is already done and they are locked. The order searches
  // stay off in both cases, as the caller has fixed the orders.
  for (TControl* c : std::initializer_list<TControl*>{
           nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, GroupBoxOrigem, PanelMeio, GroupBoxDestino,
           btnDestinoOrigemTodos, btnDestinoOrigem, btnOrigemDestinoTodos, b_item_origem, b_item_destino})
    c->SetEnabled(vSimilarComposicao);
  btnPsqPedOrigem->SetEnabled(false);
  btnPsqPedDestino->SetEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormClose(TObject*, TCloseAction&) {
  // The flag is the result left for the caller: true when the origin has no boxes left. It starts
  // as false, so manual use, an origin of 0 or an order without items all end as not finished.
  vFinalizadaTransferencia = false;
  if (!executandoCancelamentoNFe || nedtPedOrigem->Value() == 0) return;
  if (vSimilarComposicao) {
    // SaiItem refuses the list of all items for such an order, so the check goes product by
    // product, with the codes gathered first.
    auto itens = Consulta(SqlBuscaItem(link_PedidoOrigem == kRemoto, false),
                          {{"SEQUENCIAL_PEDIDO", Variant(nedtPedOrigem->Value())}, {"CODIGO_PRODUTO", Variant("0")}});
    if (itens->IsEmpty()) return;
    std::vector<std::string> codigos;
    for (; !itens->Eof(); itens->Next()) codigos.push_back(Texto(*itens, "CODIGO_PRODUTO"));
    bool vazio = true;
    for (const std::string& codigo : codigos) {
      Edt_ItemOrigem->SetText(codigo);
      try {
        Edt_ItemOrigemExit(Edt_ItemOrigem);
      } catch (const EAbort&) {}
      // Every code must end with an open, empty list, and one miss is enough to keep the result
      // false. With three codes and one box left under the second, it turns false there and stays
      // false after the third. A refusal raised by the exit handler is swallowed so that the
      // remaining codes are still visited.
      vazio = vazio && Q_Origem.Active() && Q_Origem.IsEmpty();
    }
    vFinalizadaTransferencia = vazio;
  } else {
    // Code 0 loads the boxes of every item, so one reload answers for the whole order.
    CarregaLista(Q_Origem, link_PedidoOrigem, nedtPedOrigem->Value(), 0);
    vFinalizadaTransferencia = Q_Origem.IsEmpty();
  }
}

// ------------------------------------------------------------------------- the caller's calls

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  // Without both orders nothing is changed and no form is shown.
  if (AOrigem == 0 || ADestino == 0) return;
  // Cancellation mode must be set before the lookups that FormShow triggers, as it lets an
  // invoiced origin be found and suppresses the question before moving everything.
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  nedtPedOrigem->SetValue(AOrigem);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemOrigem->SetValue(0);
  Edt_ItemDestino->SetValue(0);
  // Where the origin lives decides which copy of the checks runs.
  const bool local =
      !Consulta(SqlBuscaPedido(false, true), {{"SEQUENCIAL_PEDIDO", Variant(AOrigem)}, {"CANCELAMENTO", Variant(1.0)}})
           ->IsEmpty();
  // Decides between the automatic transfer and the one made by the clerk: an empty answer, no
  // composite or similar product, gives false and FormShow moves everything.
  vSimilarComposicao = !ComposicaoOuSimilar(AOrigem, local ? kLocal : kRemoto).empty();
  // ShowModal returns when the form is closed, so by then FormClose has set
  // vFinalizadaTransferencia. An undo skips the window and continues in
  // DesfazerTransferenciaPedidoOrigemDestino.
  if (!vDesfazerTransferenciaPedido) F_ExportacaoProdutosExpedidos->ShowModal();
}

// Brings boxes back from the destination order to the origin without showing the form. With an
// order missing there is nothing to undo, and the answer is true.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
  // 1.
  if (AOrigem == 0 || ADestino == 0) return true;
  // 2.
  vDesfazerTransferenciaPedido = true;
  // The undo flag, set just before, has to be in place by now: it keeps SetarPedidoOrigemDestino
  // from opening the window, FormShow from moving boxes forward, and TransferirCaixas from
  // refusing an empty list.
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  for (TNumEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino}) e->SetEnabled(true);
  nedtPedOrigem->SetValue(AOrigem);
  nedtPedDestino->SetValue(ADestino);
  Edt_ItemOrigem->SetValue(0);
  Edt_ItemDestino->SetValue(0);
  // Called directly, since no window opens to trigger it. Its exit handlers find both orders and
  // set link_PedidoDestino, which the query below needs.
  FormShow(this);
  // 3.
  if (vSimilarComposicao) {
    // Orders with composite or similar products are not moved back here. The method checks whether
    // the destination order still holds boxes, in whichever database it lives; a single one gives
    // the message and false, so the caller must stop.
    const bool restam =
        !Consulta(std::string("SELECT /*PRG #8102*/ L.ID_ITEM_PEDIDO_LOTE FROM NORVA_VEN.ITEM_PEDIDO_LOTE") +
                      (link_PedidoDestino == kRemoto ? "@MASTER" : "") +
                      " L\n"
                      "  JOIN NORVA_VEN.ITEM_PEDIDO" +
                      (link_PedidoDestino == kRemoto ? "@MASTER" : "") +
                      " IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
                      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                  {{"SEQUENCIAL_PEDIDO", Variant(ADestino)}})
             ->IsEmpty();
    if (restam) {
      MessageDlg(
          "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
          "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" "
          "de todos os Pedidos de Destino",
          mtError, {mbOK});
      return false;
    }
    return true;
  }
  // 4.
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  // Both lists must be loaded before the move: TransferirCaixas takes its boxes from the
  // destination list, and the two exits set the links and items it receives.
  Edt_ItemDestinoExit(Edt_ItemDestino);
  btnDestinoOrigemTodos->SetEnabled(true);
  btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
  return true;
}

// ------------------------------------------------------------------------- order and item edits

std::string TF_ExportacaoProdutosExpedidos::ComposicaoOuSimilar(double pedido, const std::string& link) {
  // Classifies an order as "C" (composite), "S" (similar) or "" (neither), using the queries of
  // the database it lives in. Composite is tested first, so an order that is both answers "C".
  const bool remoto = link == kRemoto;
  TQuery& composto = remoto ? Q_Verifica_Composto_DBLink : Q_Verifica_Composto;
  composto.Close();
  composto.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  composto.Open();
  // Reading the first row is enough because the query sorts flagged products to the top; a 1 in
  // either column makes the order composite.
  const bool eComposto = !composto.IsEmpty() && (Inteiro(composto, "ROMANEIO_COMPOSICAO") == 1 ||
                                                 Inteiro(composto, "COMPOSICAO_VIRTUAL") == 1);
  composto.Close();
  if (eComposto) return "C";
  TQuery& similar = remoto ? Q_Verifica_Similar_DBLink : Q_Verifica_Similar;
  similar.Close();
  similar.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  similar.Open();
  const bool eSimilar = !similar.IsEmpty();
  similar.Close();
  return eSimilar ? "S" : "";
}

// Exit of an order edit for either side. The references below pick the side's controls and state,
// so both share one set of rules.
void TF_ExportacaoProdutosExpedidos::SaiPedido(bool origem) {
  TNumEdit* edit = origem ? nedtPedOrigem : nedtPedDestino;
  TLabel* cliente = origem ? lblPedidoOrigem : lblPedidoDestino;
  TQuery& lista = origem ? Q_Origem : Q_Destino;
  std::string& link = origem ? link_PedidoOrigem : link_PedidoDestino;
  double& antigo = origem ? pedidoOrigemAntigo : pedidoDestinoAntigo;
  const double pedido = edit->Value();
  // 1.
  if (pedido == 0) {
    cliente->SetCaption("-");
  } else if (pedido != antigo) {
    // The old list is closed and the link emptied before the search, so a refused order cannot
    // leave the previous order's boxes on screen beside the new number. An unchanged order skips
    // all this and keeps its list.
    lista.Close();
    link.clear();
    TParametros parametros{{"SEQUENCIAL_PEDIDO", Variant(pedido)}};
    if (origem) parametros.emplace_back("CANCELAMENTO", Variant(executandoCancelamentoNFe ? 1.0 : 0.0));
    // The local database is asked first, and the master only when nothing is found there; an order
    // present in both is treated as local.
    auto achado = Consulta(SqlBuscaPedido(false, origem), parametros);
    if (!achado->IsEmpty()) {
      link = kLocal;
    } else {
      achado = Consulta(SqlBuscaPedido(true, origem), parametros);
      if (!achado->IsEmpty()) link = kRemoto;
    }
    if (link.empty()) {
      cliente->SetCaption("");
      // The code below counts on this call not returning, since there is no row to read the
      // customer from.
      Recusa(origem ? "Pedido Inexistente ou já Faturado!" : "Pedido Inexistente, Cancelado ou já Faturado!",
             {.Foco = edit});
    }
    // Still the row of whichever search succeeded, local or master.
    cliente->SetCaption(Texto(*achado, "RAZAO_SOCIAL"));
  }
  // 2.
  if (!origem) RecusaSe(pedido == nedtPedOrigem->Value(), "Pedido de Origem e Destino iguais, verifique!");
  // 3.
  antigo = pedido;
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TObject*) { SaiPedido(true); }

void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TObject*) { SaiPedido(false); }

// Loads the boxes of one order into a list, from the database named by the link. Product code 0
// becomes the text '0', which the statement takes as every item. Opening the query fires the
// list's event and so updates the arrows.
void TF_ExportacaoProdutosExpedidos::CarregaLista(TQuery& lista, const std::string& link, double pedido,
                                                  double codigoProduto) {
  lista.Close();
  // The text goes in before the parameters, because those belong to the statement just set.
  lista.SQL.SetText((link == kRemoto ? Q_Pedido_DBLink : Q_Pedido_Normal).SQL.Text());
  lista.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
  lista.ParamByName("CODIGO_PRODUTO").SetAsString(TextoCodigo(codigoProduto));
  lista.Open();
}

void TF_ExportacaoProdutosExpedidos::SaiItem(bool origem) {
  const double pedido = (origem ? nedtPedOrigem : nedtPedDestino)->Value();
  // Without an order there is nothing to search, so leaving an empty form gives no message.
  if (pedido == 0) return;
  TNumEdit* edit = origem ? Edt_ItemOrigem : Edt_ItemDestino;
  TLabel* rotulo = origem ? lb_ItemOrigem : Lb_ItemDestino;
  double& item = origem ? nSeqItemPedidoOrigem : nSeqItemPedidoDestino;
  std::string& link = origem ? link_PedidoOrigem : link_PedidoDestino;
  const double codigo = edit->Value();
  const TParametros parametros{{"SEQUENCIAL_PEDIDO", Variant(pedido)},
                               {"CODIGO_PRODUTO", Variant(TextoCodigo(codigo))}};
  // 1.
  auto itens = Consulta(SqlBuscaItem(false, !origem), parametros);
  // The item search sets the link again, overriding what SaiPedido found: the list is read from
  // the database where the items are. For the destination, a local order without items still gives
  // a row and stays local.
  if (!itens->IsEmpty()) {
    link = kLocal;
  } else {
    itens = Consulta(SqlBuscaItem(true, false), parametros);
    if (itens->IsEmpty()) {
      rotulo->SetCaption("");
      Recusa("Item Pedido inexistente!");
    }
    link = kRemoto;
  }
  if (codigo != 0) {
    // 2.
    rotulo->SetCaption(Texto(*itens, "DESCRICAO"));
    // This number later limits a move toward this side to that item; 0, set below for all items,
    // lets SqlItemDestino choose.
    item = Num(*itens, "SEQUENCIAL_ITEM_PEDIDO");
  } else {
    // 3.
    const std::string tipo = origem ? ComposicaoOuSimilar(pedido, link) : "";
    // Only the origin is tested, because tipo is always empty for the destination. An order with
    // composite or similar products cannot be listed as a whole, so the clerk must enter each
    // product code.
    if (!tipo.empty()) {
      rotulo->SetCaption("");
      Recusa(tipo == "C" ? "O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"
                         : "O Pedido Origem possui itens com produto similar! É necessário transferir item a item!");
    }
    rotulo->SetCaption("<Todos>");
    item = 0;
  }
  // 4.
  CarregaLista(origem ? Q_Origem : Q_Destino, link, pedido, codigo);
  // Moves on to the destination order, the next step for the clerk. The Showing test keeps the
  // undo, which calls this without a window, away from the focus.
  if (origem && Showing() && nedtPedDestino->CanFocus()) nedtPedDestino->SetFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TObject*) { SaiItem(true); }

void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TObject*) { SaiItem(false); }

// ------------------------------------------------------------------------- searches

void TF_ExportacaoProdutosExpedidos::btnPsqPedOrigemClick(TObject*) {
  // The status condition is dropped in cancellation mode, matching the rule SaiPedido applies to
  // an origin order.
  const Variant escolhido = Pesquisa(
      *F_PesquisaGlobal,
      std::string("SELECT /*PRG #8102*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\",\n"
                  "       P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\"\n"
                  "  FROM NORVA_VEN.PEDIDO P LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
                  " WHERE UPPER(C.RAZAO_SOCIAL) LIKE UPPER(:WordSearch)\n") +
          (executandoCancelamentoNFe ? "" : "   AND NVL(P.SITUACAO, ' ') <> 'F'\n") +
          " ORDER BY P.SEQUENCIAL_PEDIDO DESC",
      {.ResultField = 1, .WordSearch = true});
  // Null means that nothing was chosen; the edit and its list stay as they were.
  if (escolhido.IsNull()) return;
  nedtPedOrigem->SetValue(escolhido.AsFloat());
  // Setting the value does not count as leaving the edit here, so the exit handler is called to
  // look up the order and its database.
  nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::btnPsqPedDestinoClick(TObject*) {
  const Variant escolhido =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG #8102*/ P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL "
               "\"Cliente\"\n"
               "  FROM NORVA_VEN.PEDIDO P LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
               " WHERE UPPER(C.RAZAO_SOCIAL) LIKE UPPER(:WordSearch)\n"
               "   AND NVL(P.SITUACAO, ' ') <> 'F'\n"
               " ORDER BY P.SEQUENCIAL_PEDIDO DESC",
               {.ResultField = 1, .WordSearch = true});
  if (escolhido.IsNull()) return;
  nedtPedDestino->SetValue(escolhido.AsFloat());
  nedtPedDestinoExit(nedtPedDestino);
}

namespace {

// The items of the order in the neighbouring order edit (bound as a number).
Variant PesquisaItem(double pedido) {
  // The first column, the product code, is what comes back, because the item edits hold codes and
  // not item numbers.
  return Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #8102*/ PR.CODIGO_PRODUTO \"Produto\", PR.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_VEN.ITEM_PEDIDO IP JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND UPPER(PR.DESCRICAO) LIKE UPPER(:WordSearch)\n"
      " ORDER BY PR.CODIGO_PRODUTO",
      {.ResultField = 1, .WordSearch = true, .Parametros = {{"SEQUENCIAL_PEDIDO", Variant(pedido)}}});
}

}  // namespace

void TF_ExportacaoProdutosExpedidos::b_item_origemClick(TObject*) {
  const Variant escolhido = PesquisaItem(nedtPedOrigem->Value());
  if (escolhido.IsNull()) return;
  // The code arrives as text and is put in as text; the exit handler then turns it into the item
  // and reloads the list.
  Edt_ItemOrigem->SetText(escolhido.AsString());
  Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::b_item_destinoClick(TObject*) {
  const Variant escolhido = PesquisaItem(nedtPedDestino->Value());
  if (escolhido.IsNull()) return;
  Edt_ItemDestino->SetText(escolhido.AsString());
  Edt_ItemDestinoExit(Edt_ItemDestino);
}

// F3 in an edit clicks its search button.
void TF_ExportacaoProdutosExpedidos::EdicaoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  TSpeedButton* botao = Sender == nedtPedOrigem    ? btnPsqPedOrigem
                        : Sender == nedtPedDestino ? btnPsqPedDestino
                        : Sender == Edt_ItemOrigem ? b_item_origem
                                                   : b_item_destino;
  // A disabled button is not clicked, so F3 cannot open a search that FormShow has locked.
  if (botao->Enabled()) botao->Click();
}

// ------------------------------------------------------------------------- lists and arrows

void TF_ExportacaoProdutosExpedidos::AtualizaBotoesTransferencia() {
  // An arrow needs rows on the side it takes from and an open list on the side it gives to, which
  // may be empty. With 3 boxes in the origin and an empty destination, > and >> are enabled while
  // < and << are not.
  const bool origem = Q_Origem.Active() && !Q_Origem.IsEmpty() && Q_Destino.Active();
  const bool destino = Q_Destino.Active() && !Q_Destino.IsEmpty() && Q_Origem.Active();
  btnOrigemDestino->SetEnabled(origem);
  btnOrigemDestinoTodos->SetEnabled(origem);
  btnDestinoOrigem->SetEnabled(destino);
  btnDestinoOrigemTodos->SetEnabled(destino);
}

void TF_ExportacaoProdutosExpedidos::Q_OrigemAfterOpen(TDataSet&) { AtualizaBotoesTransferencia(); }
void TF_ExportacaoProdutosExpedidos::Q_DestinoAfterOpen(TDataSet&) { AtualizaBotoesTransferencia(); }
void TF_ExportacaoProdutosExpedidos::Q_OrigemAfterScroll(TDataSet&) { AtualizaBotoesTransferencia(); }
void TF_ExportacaoProdutosExpedidos::Q_DestinoAfterScroll(TDataSet&) { AtualizaBotoesTransferencia(); }

void TF_ExportacaoProdutosExpedidos::Transfere(bool paraDestino, bool todos) {
  // Moving everything during a cancellation asks nothing, as it is started by code; every other
  // move needs a yes.
  if (!todos || !executandoCancelamentoNFe) {
    const std::string pergunta =
        todos ? "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?"
              : "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido "
                "origem/destino ?";
    if (Application->MessageBox(pergunta, kTituloConfirmacao, MB_YESNO | MB_ICONQUESTION) != mrYes) return;
  }
  // Records the kind of move: 0 for marked boxes, 1 for all toward the destination, 2 for all back
  // to the origin.
  nTodos = !todos ? 0 : paraDestino ? 1 : 2;
  // Going back swaps grids, orders and links, and the item passed is that of the origin, since it
  // is the side receiving the boxes.
  if (paraDestino)
    TransferirCaixas(cxGridOrigem, cxGridDestino, nedtPedOrigem->Value(), nedtPedDestino->Value(),
                     nSeqItemPedidoDestino, link_PedidoOrigem, link_PedidoDestino, todos);
  else
    TransferirCaixas(cxGridDestino, cxGridOrigem, nedtPedDestino->Value(), nedtPedOrigem->Value(), nSeqItemPedidoOrigem,
                     link_PedidoDestino, link_PedidoOrigem, todos);
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TObject*) { Transfere(true, false); }
void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TObject*) { Transfere(true, true); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TObject*) { Transfere(false, false); }
void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TObject*) { Transfere(false, true); }

// ------------------------------------------------------------------------- the move

void TF_ExportacaoProdutosExpedidos::TransferirCaixas(TDBGrid* Origem, TDBGrid*, double PedidoOrigem,
                                                      double PedidoDestino, double ItemDestino,
                                                      const std::string& LinkOrigem, const std::string& LinkDestino,
                                                      bool Todos) {
  // Moves the marked boxes of one grid to another order. PedidoOrigem and LinkOrigem mean the
  // source of this move, so on a return they carry the form's destination order. The cast requires
  // the grid to be fed by a TQuery, as both grids here are.
  auto* lista = static_cast<TQuery*>(Origem->DataSet());
  // 1.
  LimpaClausulaIn(kChaveItensOrigem);
  LimpaClausulaIn(kChaveItensDestino);
  // 2.
  if (lista->IsEmpty()) {
    // In an undo an empty list means that there is nothing to bring back, so it ends quietly
    // instead of refusing.
    if (vDesfazerTransferenciaPedido) return;
    Recusa("Nenhum Registro encontrado para transferir !");
  }
  // 3.
  RecusaSe(Edt_ItemOrigem->Value() != 0 && Edt_ItemDestino->Value() == 0, "Selecione o item de destino!");
  // 4.
  if (Todos) {
    // Any marks made by the clerk are dropped first, then every row of the list is marked, so both
    // kinds of move continue with the same code.
    Origem->ClearSelectedRows();
    for (lista->First(); !lista->Eof(); lista->Next()) Origem->SetCurrentRowSelected(true);
  }
  RecusaSe(Origem->SelectedRowCount() == 0,
           "Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !");
  RecusaSe(PedidoOrigem == 0, "É necessário selecionar o pedido onde se encontram as etiquetas !");
  RecusaSe(PedidoDestino == 0, "É necessário selecionar o pedido para onde serão movidas as etiquetas !");
  // 5.
  if (!executandoCancelamentoNFe) {
    // The status is read again at the time of the move, because the order may have been invoiced
    // since the list was loaded. A cancellation skips this, as it works on invoiced origins too.
    auto situacao = Consulta(std::string("SELECT /*PRG #8102*/ SITUACAO FROM NORVA_VEN.PEDIDO") +
                                 (LinkOrigem == kRemoto ? "@MASTER" : "") + " WHERE SEQUENCIAL_PEDIDO = :P",
                             {{"P", Variant(PedidoOrigem)}});
    RecusaSe(!situacao->IsEmpty() && Texto(*situacao, "SITUACAO") == "F",
             "Não é permitido exportar caixas de Pedidos já Faturados!");
  }
  // The marked boxes, in the order the clerk marked them (read before the rows move).
  std::vector<double> caixas;
  for (TBookmark marca : Origem->SelectedRows()) {
    lista->GotoBookmark(marca);
    caixas.push_back(Num(*lista, "ID_ITEM_PEDIDO_LOTE"));
  }
  // 6.
  TDatabase& base = BaseModulo();
  // Keeps the grid still while the loop below jumps from row to row; both the error path and the
  // normal end switch it back on.
  lista->DisableControls();
  // Joins a transaction that is already open and otherwise starts one. Only in the second case
  // does this method commit, so a caller's transaction stays for the caller to finish.
  const bool propria = !base.InTransaction();
  if (propria) base.StartTransaction();
  // One statement fits all boxes of the call, since the pair of databases does not change within
  // it; the loop just sets new parameters.
  Query2.Close();
  Query2.SQL.SetText(SqlMovimento(LinkOrigem, LinkDestino));
  Q_Item_Pedido_Destino.Close();
  Q_Item_Pedido_Destino.SQL.SetText(
      (LinkDestino == kRemoto ? Q_Item_Pedido_DestinoRemoto : Q_Item_Pedido_DestinoLocal).SQL.Text());
  std::string relatorio;
  std::string ultimoProduto;
  std::vector<std::string> movidas;
  try {
    // 7.
    auto categoria = Consulta(std::string("SELECT /*PRG #8102*/ NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) GERA\n"
                                          "  FROM NORVA_VEN.PEDIDO") +
                                  (LinkOrigem == kRemoto ? "@MASTER" : "") +
                                  " P\n"
                                  "  JOIN NORVA_VEN.CATEGORIA_PEDIDO" +
                                  (LinkOrigem == kRemoto ? "@MASTER" : "") +
                                  " C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO\n"
                                  " WHERE P.SEQUENCIAL_PEDIDO = :P",
                              {{"P", Variant(PedidoOrigem)}});
    // Set by the category of the source order; no category row counts as no.
    const bool consistencia = !categoria->IsEmpty() && Inteiro(*categoria, "GERA") == 1;
    for (double caixa : caixas) {
      // Puts the list on the box whose columns are read below. A box no longer in the list is
      // skipped without a message.
      if (!lista->Locate("ID_ITEM_PEDIDO_LOTE", Variant(caixa))) continue;
      Q_Item_Pedido_Destino.Close();
      // Matches by the shipped product, not the ordered one, because that is what the receiving
      // order must be able to take.
      Q_Item_Pedido_Destino.ParamByName("SEQUENCIAL_PRODUTO_EXPEDIDO").SetAsFloat(Num(*lista, "PRODUTO_EXPEDIDO"));
      Q_Item_Pedido_Destino.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(PedidoDestino);
      Q_Item_Pedido_Destino.ParamByName("SEQUENCIAL_ITEM_PEDIDO").SetAsFloat(ItemDestino);
      Q_Item_Pedido_Destino.Open();
      if (Q_Item_Pedido_Destino.IsEmpty()) {
        const std::string produto = Texto(*lista, "PRODUTO");
        // A box without a fitting item stays where it is and the others go on. The name is
        // compared with the last one reported, so boxes of one product in a row give a single
        // line: A, A, B produces two lines.
        if (produto != ultimoProduto) {
          relatorio += (relatorio.empty() ? "Os seguintes produtos não estão cadastrados no pedido destino e não "
                                            "puderam ser transferidos.\r"
                                          : "\r") +
                       produto;
          ultimoProduto = produto;
        }
        continue;
      }
      // The first row is the lowest item number able to take the box.
      const double itemNovo = Num(Q_Item_Pedido_Destino, "SEQUENCIAL_ITEM_PEDIDO");
      Query2.ParamByName("ID_ITEM_PEDIDO_LOTE").SetAsFloat(caixa);
      Query2.ParamByName("SEQ_ITEM_PEDIDO_DESTINO").SetAsFloat(itemNovo);
      Query2.ExecSQL();
      // Gathers the items that lost and gained boxes, so that step 8 updates each once after all
      // moves instead of once per box. The old item is still readable here because the list is not
      // reloaded until the end.
      InsereClausulaIn(kChaveItensOrigem, Variant(Num(*lista, "SEQUENCIAL_ITEM_PEDIDO")));
      InsereClausulaIn(kChaveItensDestino, Variant(itemNovo));
      movidas.push_back(Texto(*lista, "NUMERO_CAIXA"));
      // Removes the box's consistency rows tied to the order it has just left; the ID used is the
      // one it had before the move.
      if (consistencia)
        Executa(
            "DELETE /*PRG #8102*/ FROM NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO\n"
            " WHERE ID_ITEM_PEDIDO_LOTE = :CAIXA AND SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"CAIXA", Variant(caixa)}, {"PEDIDO", Variant(PedidoOrigem)}});
    }
    Q_Item_Pedido_Destino.Close();
    // 8.
    if (!movidas.empty()) {
      // Everything after the moves goes into one PL/SQL block and one call. The block cannot be
      // empty, because a moved box always contributes a destination item.
      std::string bloco = "BEGIN\n";
      TParametros parametros;
      // DISTINCT gives each item once even when many of its boxes moved.
      auto itens = [&](int chave) {
        std::vector<double> lidos;
        auto q = Consulta("SELECT DISTINCT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY NUMERO",
                          {{"CHAVE", Variant(static_cast<double>(chave))}});
        for (; !q->Eof(); q->Next()) lidos.push_back(Num(*q, "NUMERO"));
        return lidos;
      };
      // The source items are refreshed when they are in the local database and no cancellation is
      // running; the destination items are refreshed in every case.
      if (LinkOrigem == kLocal && !executandoCancelamentoNFe)
        for (double item : itens(kChaveItensOrigem)) {
          // The current parameter count makes the bind names unique across both loops: two source
          // items and one destination item give O0, O1 and D2.
          const std::string nome = "O" + std::to_string(parametros.size());
          bloco += "  NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(:" + nome + ");\n";
          parametros.emplace_back(nome, Variant(item));
        }
      const std::string m = LinkDestino == kRemoto ? "@MASTER" : "";
      // Marks every receiving item as shipped in its own database, reading the item numbers from
      // the local list table.
      bloco += "  UPDATE NORVA_VEN.ITEM_PEDIDO" + m +
               " SET EXPEDIDO = 1\n"
               "   WHERE SEQUENCIAL_ITEM_PEDIDO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2);\n";
      for (double item : itens(kChaveItensDestino)) {
        const std::string nome = "D" + std::to_string(parametros.size());
        bloco += "  NORVA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO" + m + "(:" + nome + ");\n";
        parametros.emplace_back(nome, Variant(item));
      }
      Executa(bloco + "END;", parametros);
    }
    // 9. A control row for every box that moved, also when some could not: a box without
    // its row could not be paired back.
    for (const std::string& numeroCaixa : movidas) {
      // When the move reverses the last recorded one, that record is deleted and no new one is
      // written; otherwise the box gets a row below.
      if (DesfazerControleEtiqueta(numeroCaixa, PedidoOrigem, PedidoDestino)) continue;
      Q_Controle.ParamByName("NUMERO_CAIXA").SetAsString(numeroCaixa);
      Q_Controle.ParamByName("SEQUENCIAL_PEDIDO_ORIGEM").SetAsFloat(PedidoOrigem);
      Q_Controle.ParamByName("SEQUENCIAL_PEDIDO_DESTINO").SetAsFloat(PedidoDestino);
      Q_Controle.ParamByName("DATA_TRANSFERENCIA").SetAsDateTime(Now());
      Q_Controle.ExecSQL();
    }
  } catch (...) {
    // 10.
    if (base.InTransaction()) base.Rollback();
    Origem->ClearSelectedRows();
    lista->EnableControls();
    // Reloaded after the rollback, so the lists show the boxes where they really are; the error
    // then goes on to the caller.
    Reabre(Q_Origem);
    Reabre(Q_Destino);
    throw;
  }
  // The commit comes before the lists are read again and before the message, so a transaction
  // started here is not left open while the dialog waits for the clerk.
  if (propria && base.InTransaction()) base.Commit();
  Origem->ClearSelectedRows();
  lista->EnableControls();
  Reabre(Q_Origem);
  Reabre(Q_Destino);
  // Reached when the move succeeded but some boxes had no fitting item; those remain in the source
  // list for another attempt.
  if (!relatorio.empty()) MessageDlg(relatorio, mtInformation, {mbOK});
}

// Tells whether this move cancels out the latest recorded transfer of the box, and deletes that
// record if so. TransferirCaixas writes a new row only when the answer is false.
bool TF_ExportacaoProdutosExpedidos::DesfazerControleEtiqueta(const std::string& NumeroCaixa, double PedidoOrigem,
                                                              double PedidoDestino) {
  Query3.Close();
  Query3.SQL.SetText(
      "SELECT /*PRG #8102*/ ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO\n"
      "  FROM NORVA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :NUMERO_CAIXA ORDER BY ID_CONTROLE_ETIQUETA DESC");
  Query3.ParamByName("NUMERO_CAIXA").SetAsString(NumeroCaixa);
  Query3.Open();
  bool desfeito = false;
  // Only the newest row is looked at, thanks to the descending order, so the records work like a
  // stack. A box moved from 10 to 20 and then to 30 has two rows; its return from 30 to 20 deletes
  // the second, and the first is again the newest for a return to 10.
  if (!Query3.IsEmpty()) {
    const double origem = Num(Query3, "SEQUENCIAL_PEDIDO_ORIGEM");
    const double destino = Num(Query3, "SEQUENCIAL_PEDIDO_DESTINO");
    // The pair is accepted in either direction, because a return arrives with the two orders
    // swapped.
    if ((origem == PedidoOrigem && destino == PedidoDestino) || (origem == PedidoDestino && destino == PedidoOrigem)) {
      Executa("DELETE /*PRG #8102*/ FROM NORVA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID",
              {{"ID", Variant(Num(Query3, "ID_CONTROLE_ETIQUETA"))}});
      desfeito = true;
    }
  }
  Query3.Close();
  return desfeito;
}
