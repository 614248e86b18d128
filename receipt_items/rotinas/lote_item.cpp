/*
 * Runs the lot page of an item form, from building its controls to storing its rows. CriaLote ties
 * the dataset events and buttons to the handlers, so it must run before the others, which use the
 * controls it creates. A click sets the mode flag and calls a lote_validade routine on a TGrade;
 * that routine's inserts, posts and deletes fire the events here, which check the row, store it
 * and refresh the total. Two pieces of state steer this: Q_LoteValidadeTag lets inserts through,
 * and AdicionandoLote relaxes the checks before a post.
 */
#include "receipt_items/rotinas/lote_item.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "receipt_items/rotinas/lote_validade_grade.h"
#include "receipt_items/rotinas/lote_validade_sql.h"

namespace {

// Bundles references, not copies, so the routines act on the page's live datasets. It is built
// anew in each handler because the item row comes from the form, and it dereferences DBGrid2,
// which CriaLote sets.
lote_validade::TGrade Grade(TLoteItem& f, TDataSet& item) {
  return {f.Q_LoteValidade, f.Q_TotalLote, *f.DBGrid2, item};
}

}  // namespace

void TLoteItem::CriaLote(TComponent* Dono, TTabSheet* Pagina) {
  using F = TLoteItem;
  lote_validade::Declara(Q_LoteValidade, Q_TotalLote, Upd_LoteValidade);
  Q_LoteValidade.BeforeInsert = Bind(this, &F::Q_LoteValidadeBeforeInsert);
  Q_LoteValidade.BeforePost = Bind(this, &F::Q_LoteValidadeBeforePost);
  Q_LoteValidade.AfterPost = Bind(this, &F::Q_LoteValidadeAfterPost);
  Q_LoteValidade.AfterDelete = Bind(this, &F::Q_LoteValidadeAfterDelete);
  Q_LoteValidade.AfterOpen = Bind(this, &F::Q_LoteValidadeAfterOpen);
  // The open handler can serve inserts too, because it does nothing but set formats on the fields
  // of the dataset it is given.
  if (v_.FormataAoInserir) Q_LoteValidade.AfterInsert = Bind(this, &F::Q_LoteValidadeAfterOpen);
  Q_TotalLote.AfterOpen = Bind(this, &F::Q_TotalLoteAfterOpen);

  pnlBotoesLote = Add<TPanel>(Dono, "pnlBotoesLote", {.Parent = Pagina, .Align = alTop, .Height = v_.AlturaBotoes});
  b_AdicionaLote = Add<TButton>(Dono, "b_AdicionaLote",
                                {.Parent = pnlBotoesLote,
                                 .Bounds = v_.Adiciona,
                                 .Caption = "Adiciona",
                                 .OnClick = Bind(this, &F::b_AdicionaLoteClick)});
  b_ModificaLote = Add<TButton>(Dono, "b_ModificaLote",
                                {.Parent = pnlBotoesLote,
                                 .Bounds = v_.Modifica,
                                 .Caption = "Modifica",
                                 .OnClick = Bind(this, &F::b_ModificaLoteClick)});
  b_ExcluiLote = Add<TButton>(Dono, "b_ExcluiLote",
                              {.Parent = pnlBotoesLote,
                               .Bounds = v_.Exclui,
                               .Caption = v_.TituloExclui,
                               .OnClick = Bind(this, &F::b_ExcluiLoteClick)});
  lblTotalLote = Add<TLabel>(Dono, "lblTotalLote", {.Parent = pnlBotoesLote, .Bounds = v_.Total, .Caption = ""});
  // The menu is created before the grid, which takes it as its PopupMenu.
  MenuLote = Add<TPopupMenu>(Dono, v_.NomeMenu);
  AddMenuItems(Dono, MenuLote->Items(),
               {{&Adiciona2, "Adiciona2", "Adiciona", "Ins", Bind(this, &F::Adiciona2Click)},
                {&Exclui2, "Exclui2", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui2Click)}});
  DBGrid2 = Add<TDBGrid>(Dono, "DBGrid2", {.Parent = Pagina, .Align = alClient, .PopupMenu = MenuLote});
  DBGrid2->SetDataSource(&DS_LoteValidade);
  DBGrid2->OnColExit = Bind(this, &F::DBGrid2ColExit);
  // The order here must match the Coluna constants: QUANTIDADE is index 4, DATA_VALIDADE 5,
  // NUMERO_LOTE_FABRICA 6 and REFERENCIA2 9. A column moved or inserted without changing them
  // would send refusals to the wrong cell and make SaiColuna post on the wrong exit.
  SetColumns(DBGrid2, {{.FieldName = "ID_LOTE_VALIDADE", .Title = "Nº Lote", .Width = 60, .ReadOnly = true},
                       {.FieldName = "CODIGO_PRODUTO", .Title = "Código", .Width = 70, .ReadOnly = true},
                       {.FieldName = "DESCRICAO", .Title = "Produto", .Width = 220, .ReadOnly = true},
                       {.FieldName = "DESCRICAO_UNIDADE_MEDIDA", .Title = "Unidade", .Width = v_.LarguraUnidade},
                       {.FieldName = "QUANTIDADE", .Title = "Qtde", .Width = 90},
                       {.FieldName = "DATA_VALIDADE", .Title = "Validade", .Width = 80},
                       {.FieldName = "NUMERO_LOTE_FABRICA", .Title = "N° Lote Fábrica", .Width = 110},
                       {.FieldName = "DOCUMENTO", .Title = "At./Cert.", .Width = 80},
                       {.FieldName = "REFERENCIA", .Title = "Pureza", .Width = 70},
                       {.FieldName = "REFERENCIA2", .Title = "Germinação", .Width = 80}});
}

void TLoteItem::Q_LoteValidadeAfterOpen(TDataSet& DataSet) {
  // The fixed 0.000 tail shows three decimals even for a whole quantity.
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  DataSet.FieldByName("DATA_VALIDADE").EditMask = "!99/99/0000;1;_";
}

// Runs whenever the total is reopened, so callers refresh the label just by calling Abre on
// Q_TotalLote.
void TLoteItem::Q_TotalLoteAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.000";
  // The form may have no item row yet; the label then carries the number without a unit.
  lblTotalLote->SetCaption(
      "Total do Lote: " + FormatFloat("###,###,##0.000", DataSet.FieldByName("QUANTIDADE").AsFloat()) + " " +
      (ItemDoLote() ? Texto(Item(), "CODIGO_UNIDADE_MEDIDA") : std::string()));
}

// A lot joins an item only once the item is stored (a tab change or "Adiciona" allows it).
void TLoteItem::Q_LoteValidadeBeforeInsert(TDataSet&) {
  // Abort cancels the insert silently. InsereLote passes through here as well, so the tag must be
  // 1 before it runs.
  if (Q_LoteValidadeTag != 1) Abort();
}

void TLoteItem::Q_LoteValidadeBeforePost(TDataSet&) {
  // The flag is read at the moment of the post, so the relaxed checks last from "Adiciona" until
  // "Modifica" turns them off, not just for the row being added.
  auto g = Grade(*this, Item());
  lote_validade::ChecaLinha(g, AdicionandoLote());
}

// Each lot is stored at once; the posted row stays stored even when the total passes the
// item's quantity (the close refuses until it matches).
void TLoteItem::Q_LoteValidadeAfterPost(TDataSet&) {
  auto g = Grade(*this, Item());
  lote_validade::DepoisDeGravar(g);
}

// Catches deletes from the button as well as the removal of rows without a product, so none of
// them needs its own store step.
void TLoteItem::Q_LoteValidadeAfterDelete(TDataSet&) { GravaLote(); }

void TLoteItem::GravaLote() { lote_validade::Grava(Q_LoteValidade); }

// Item() dereferences the form's row, so this and AbreTotalLote may be called only once the form
// has an item.
void TLoteItem::AbreLoteValidade() { lote_validade::Abre(Q_LoteValidade, Item()); }

void TLoteItem::AbreTotalLote() { lote_validade::Abre(Q_TotalLote, Item()); }

// Rows are added unchecked until "Modifica"; the product comes from a search over the
// material's products (only those of another unit when it has several).
void TLoteItem::b_AdicionaLoteClick(TObject*) {
  TDataSet& item = Item();
  // Set before anything is posted: the new lot starts with quantity 0 and no validity, which the
  // full checks would refuse.
  AdicionandoLote() = true;
  if (Editando(item)) {
    // The item is stored first so that the lot can refer to its key. Edit then puts the item back
    // in edit state, and the tag opens the way for Q_LoteValidadeBeforeInsert.
    GravaItemDoLote();
    item.Edit();
    Q_LoteValidadeTag = 1;
  } else if (v_.PesquisaSoEditando) {
    // A form without PesquisaSoEditando goes on to the search with the tag as it stands, so its
    // insert passes only if an earlier step has set it to 1.
    return;
  }
  // With a count of 3 the search is narrowed to products in another unit; with 1 the product is
  // offered whatever its unit.
  const bool filtra = ProdutosDoMaterial() > 1;
  std::string sql = std::string("SELECT /*PRG #1757*/ P.CODIGO_PRODUTO ") +
                    (filtra && v_.CodigoSemAcentoFiltrado ? "\"Codigo\"" : "\"Código\"") +
                    ", P.DESCRICAO \"Descrição\", U.DESCRICAO \"Unidade Medida\"\n"
                    "  FROM NORVA_VEN.PRODUTO P\n"
                    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
                    "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
                    " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND UPPER(P.DESCRICAO) LIKE :WordSearch";
  // A comparison with null is not true in SQL, so a product without a unit drops out here, while
  // the unfiltered search keeps it through the LEFT JOIN.
  if (filtra) sql += "\n   AND P.CODIGO_UNIDADE_MEDIDA <> M.CODIGO_UNIDADE_MEDIDA";
  sql += "\n ORDER BY P.DESCRICAO";
  // ResultField 1 is the first selected column, the product code. A null result leaves the lots as
  // they are.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal, sql,
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"CODIGO_MATERIAL", Variant(static_cast<double>(Num(item, "CODIGO_MATERIAL")))}}});
  auto g = Grade(*this, item);
  if (!codigo.IsNull()) lote_validade::InsereLote(g, codigo.AsString());
  lote_validade::FocaQuantidade(g);
}

void TLoteItem::b_ModificaLoteClick(TObject*) {
  // From here on a post goes through the quantity, validity and maker's lot checks.
  AdicionandoLote() = false;
  if (Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty()) Q_LoteValidade.Edit();
}

void TLoteItem::b_ExcluiLoteClick(TObject*) {
  auto g = Grade(*this, Item());
  lote_validade::ExcluiLote(g);
}

// LayoutLote disables the buttons but not the menu items, so the menu and its shortcut must ask
// the button whether the action is allowed.
void TLoteItem::Adiciona2Click(TObject* Sender) {
  if (b_AdicionaLote->Enabled()) b_AdicionaLoteClick(Sender);
}

void TLoteItem::Exclui2Click(TObject* Sender) {
  if (b_ExcluiLote->Enabled()) b_ExcluiLoteClick(Sender);
}

void TLoteItem::DBGrid2ColExit(TObject*) {
  auto g = Grade(*this, Item());
  lote_validade::SaiColuna(g);
}

void TLoteItem::LayoutLote(bool OrigemExterna) {
  // A note of external origin can neither gain nor lose lots, but "Modifica" stays on so that the
  // validity can still be corrected.
  b_AdicionaLote->SetEnabled(!OrigemExterna);
  b_ExcluiLote->SetEnabled(!OrigemExterna);
  b_ModificaLote->SetEnabled(true);
  BloqueiaColunasLote(OrigemExterna);
  // The update statement changes together with the column lock; both must follow the same flag, or
  // the stored columns would differ from those open for typing.
  Upd_LoteValidade.ModifySQL.SetText(OrigemExterna ? lote_validade::ModificaValidade : lote_validade::Modifica);
}
