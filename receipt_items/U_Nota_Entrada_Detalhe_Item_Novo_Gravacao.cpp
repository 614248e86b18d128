// Storing and leaving the item: "&Grava", "&Novo", "&Sair", the close checks, the lower tabs
// (a new item is stored before them and its lots generated), direct application and the
// form's height.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/execucao_imediata.h"
#include "receipt_items/rotinas/novo_item.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

// Recomputes the total and unit cost first, so the inherited save at the end stores fresh figures.
// Abort raises an exception, so when the tax check fails that save is never reached.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick(TObject* Sender) {
  Valor_Total(nullptr);
  Valor_Unitario();
  // The totals query belongs to the detail form, so it is refreshed only when that form exists and
  // the query has the parameter. It is closed before the key is set so that Open runs with the
  // current note.
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual()) {
    if (TParam* p = detalhe->Q_Total_Custo.Params().FindParam("SEQUENCIAL_NOTA_ENTRADA")) {
      detalhe->Q_Total_Custo.Close();
      p->SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
      detalhe->Q_Total_Custo.Open();
    }
  }
  // One missing code is enough to stop: tax type 3 with service type 0 aborts just as 0 with 0
  // does.
  if (chkPossuiContribuicao->Checked() &&
      (Num(*MainTable, "CODIGO_TIPO_IMPOSTO") == 0 || Num(*MainTable, "CODIGO_TIPO_SERVICO") == 0)) {
    MessageDlg("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
               mtWarning, {mbOK});
    Abort();
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick(TObject* Sender) {
  // The inherited insert is handed over as a callback, so the shared routine decides when it runs.
  // The qualified call names the base version and does not come back into this handler.
  InsereNovoItem(Novo, cbGerarCIAP, [&] { TF_DetailGrid2::B_NovoClick(Sender); }, *MainTable,
                 {DBEdit11, b_almoxarifado, b_fornecedor});
}

// A read-only note leaves without a question, dropping what was typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick(TObject* Sender) {
  // The save button's state serves as the test for an editable note. FormClose tests the same
  // button, so when it is disabled the Close below passes without checks or questions.
  if (B_Grava->Enabled()) {
    TF_DetailGrid2::B_SairClick(Sender);
    return;
  }
  // The row being edited is cancelled first, then the cached changes that were already posted are
  // dropped.
  if (Editando(*MainTable)) MainTable->Cancel();
  MainTable->CancelUpdates();
  Close();
}

// Runs the checks first and asks about saving last. Each refusal sets Action to caNone, which
// keeps the form open, and returns before the later steps.
void TF_Nota_Entrada_Detalhe_Item_Novo::FormClose(TObject*, TCloseAction& Action) {
  if (!MainTable || !B_Grava->Enabled()) return;
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  const std::string situacao = SituacaoNota();
  if (!validaSomaParcelaCIAPBem()) {
    Action = caNone;
    return;
  }
  // The spread over cost objects goes to the item's assets.
  if (!RepassaObjetoCustoBens()) {
    Action = caNone;
    return;
  }
  // The lots must add up to the stock quantity.
  if (Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 && situacao != "C" &&
      situacao != "R") {
    // Reopened with this item's key so that the sum comes from the database now and not from an
    // earlier visit to the lots tab. Lots adding up to 10 against a QUANTIDADE_UND of 12 stop the
    // close and put the item back in edit.
    Q_TotalLote.Close();
    Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    Q_TotalLote.Open();
    if (Q_TotalLote.FieldByName("QUANTIDADE").AsFloat() != Num(item, "QUANTIDADE_UND")) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      if (!Editando(item)) item.Edit();
      Action = caNone;
      return;
    }
    if (Q_LoteValidade.Active() && Editando(Q_LoteValidade)) Q_LoteValidade.Post();
    // Lots with a zero or null quantity add nothing to the sum, so removing them leaves the total
    // unchanged.
    ExecutaImediato(
        "DELETE /*PRG #1757*/ FROM NORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA ="
        " :SEQUENCIAL_ITEM_ENTRADA AND NVL(QUANTIDADE, 0) = 0",
        {{"SEQUENCIAL_ITEM_ENTRADA", Num(item, "SEQUENCIAL_ITEM_ENTRADA")}});
  }
  // Only what the clerk changed since the form was shown is asked about; the form's own
  // recomputation on opening is dropped with the untouched row.
  if (!AlteradoDesdeExibicao()) {
    DescartaAbertura();
  } else {
    // Yes stores the item, No can still be refused by the cost distribution check, and any other
    // answer keeps the form open with the data as typed.
    switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
      case mrYes: Grava(); break;
      case mrNo: {
        const bool pendente = MainTable->UpdatesPending();
        if (pendente || item.State() == dsEdit) {
          // NVL turns an unset category flag into 0, so only a stored 1 asks for cost objects per
          // item. That flag or direct application makes the distribution check apply even when the
          // clerk declines to save, provided the detail form exists to run it.
          const bool objetoPorItem =
              BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0)",
                         "SEQUENCIAL_CATEGORIA_ENTRADA", "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
                  .AsInteger() == 1;
          TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
          if ((objetoPorItem || Num(item, "APLICACAO_DIRETA") == 1) && detalhe && !detalhe->Verifica_RateioItem()) {
            if (!Editando(item)) item.Edit();
            Action = caNone;
            return;
          }
        }
        if (item.State() == dsInsert && !pendente) item.FieldByName("CODIGO_MATERIAL").Clear();
        Cancela();
        break;
      }
      default: Action = caNone; return;
    }
  }
  // Reached only when the close goes ahead; the early returns leave the tag as it was.
  cbGerarCIAP->SetTag(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change(TObject*) {
  TDataSet& item = *MainTable;
  if (item.State() == dsInsert) {
    // The new item is stored before its lots are handled, because the queries and the procedure
    // below work by its key. Edit then reopens the row so that the clerk can go on typing.
    Grava();
    item.Edit();
    Q_LoteValidadeTag = 1;
  }
  const std::string situacao = SituacaoNota();
  // Apart from the active page, these are the conditions FormClose uses, so lots are generated for
  // the same items whose lots it later adds up. Change both together.
  if (PageControl1->ActivePage() == TabLoteValidade && Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" &&
      Num(Nota(), "TRANSFERENCIA") == 0 && situacao != "C" && situacao != "R") {
    const double chave = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
    DBGrid2->SetEnabled(true);
    // For origin "R" the three lot buttons keep their present state, while the grid is enabled
    // either way.
    if (Texto(Nota(), "ORIGEM") != "R")
      for (TControl* b : std::initializer_list<TControl*>{b_AdicionaLote, b_ModificaLote, b_ExcluiLote})
        b->SetEnabled(true);
    Q_LoteValidade.Close();
    Q_LoteValidade.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(chave);
    Q_LoteValidade.Open();
    // Lots are generated only when the item has none, so coming back to the tab keeps the existing
    // ones.
    if (Q_LoteValidade.IsEmpty())
      ExecutaImediato("BEGIN norva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item, :codigo_material); END;",
                      {{"sequencial_item", chave}, {"codigo_material", Num(item, "CODIGO_MATERIAL")}});
    // An open query does not show rows inserted behind it, so it is reopened to pick up what the
    // procedure created. The total is read after that for the same reason.
    Q_LoteValidade.Close();
    Q_LoteValidade.Open();
    Q_TotalLote.Close();
    Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(chave);
    Q_TotalLote.Open();
    if (!Q_LoteValidade.IsEmpty()) {
      DBGrid2->SetSelectedIndex(0);
      if (DBGrid2->CanFocus()) DBGrid2->SetFocus();
    }
  }
}

// Deletes by note, material and warehouse, not by the item's own key: two items of one note
// sharing material and warehouse lose their distribution together.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExcluiDistribuicaoItem() {
  ExecutaImediato(
      "BEGIN DELETE /*PRG #1757*/ FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA ="
      " :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_MATERIAL = :CODIGO_MATERIAL AND CODIGO_ALMOXARIFADO ="
      " :CODIGO_ALMOXARIFADO; END;",
      {{"SEQUENCIAL_NOTA_ENTRADA", Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA")},
       {"CODIGO_MATERIAL", Num(*MainTable, "CODIGO_MATERIAL")},
       {"CODIGO_ALMOXARIFADO", Num(*MainTable, "CODIGO_ALMOXARIFADO")}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TObject*) {
  TDataSet& item = *MainTable;
  const bool temRateio = Q_Objeto_Custo_Empenho.Active() && !Q_Objeto_Custo_Empenho.IsEmpty();
  // The box cannot be cleared on an existing item that has distributions. The field is put back to
  // 1 before Abort leaves the handler; the Visible test keeps changes made while the form is
  // hidden from raising the message.
  if (temRateio && Visible() && !Novo && !cbTipoAplicacao->Checked()) {
    item.FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
    MessageDlg(
        "Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
        mtError, {mbOK});
    Abort();
  }
  if (Visible()) {
    VerificaAplicacaoDireta();
    // A closed or empty category query counts as no cost object per item.
    const bool objetoPorItem = !Q_Categoria.Active() || Q_Categoria.IsEmpty()
                                   ? false
                                   : Q_Categoria.FieldByName("OBJETO_CUSTO_ITEM_NOTA_ENTRADA").AsFloat() != 0;
    MostraDistribuicaoPorAplicacao(objetoPorItem, TabSheet2, DBMemo1);
  }
  // Runs last because the height depends on which tabs the lines above have shown or hidden.
  AjustaForm();
}

// Tall enough for the lower pages when any of them shows.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm() {
  const bool paginas = TabSheet2->TabVisible() || TabLoteValidade->TabVisible() || TabSheet1->TabVisible() ||
                       TS_Importacao->TabVisible();
  // The height is set before the position tests, which read it. With a tab showing on a screen
  // 1080 high, a form at Top 400 would end at 1142, past the limit of 1050, so Top becomes 308.
  SetHeight(paginas ? 742 : 515);
  if (Left() < 0) SetLeft(0);
  if (Top() < 0) SetTop(0);
  if (Left() + Width() > Screen->Width()) SetLeft(Screen->Width() - Width());
  if (Top() + Height() > Screen->Height() - 30) SetTop(Screen->Height() - Height() - 30);
}

// Keeps the form inside the whole screen while it is moved. Unlike AjustaForm it reserves no 30
// pixels at the bottom, so a form 742 high on a 1080 screen may sit as low as Top 338.
void TF_Nota_Entrada_Detalhe_Item_Novo::AoMoverJanela(TObject*) {
  if (Left() < 0) SetLeft(0);
  if (Top() < 0) SetTop(0);
  if (Left() + Width() > Screen->Width()) SetLeft(Screen->Width() - Width());
  if (Top() + Height() > Screen->Height()) SetTop(Screen->Height() - Height());
}

// True when both the material's group and its family equal the fuel ones in the company's
// parameters. A company without a parameter row, or with either code null, gives no row and so
// false.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
  TQuery q("Q_Combustivel");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT /*PRG #1757*/ 1 FROM NORVA_MAT.MATERIAL M, NORVA_FRO.PARAMETRO_EMPRESA P\n"
      " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL");
  // The detail form's item list is preferred when that form exists; otherwise the material comes
  // from this form's own table.
  TQuery* itens = ::F_Nota_Entrada_Detalhe_Novo ? &::F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada() : MainTable;
  q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(*itens, "CODIGO_MATERIAL"));
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
  q.Open();
  return !q.IsEmpty();
}

// Copies the size grid of the purchase order items into the received item with a single statement.
// The orders are those linked to the note, narrowed to the item's material; without a match
// nothing is inserted. The statement does not test for rows copied earlier.
void TF_Nota_Entrada_Detalhe_Item_Novo::Verifica_Insercao_Automatica() {
  TQuery q("Q_Grade");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.ITEM_ENTRADA_GRADE\n"
      " (ID_ITEM_ENTRADA_GRADE, SEQUENCIAL_ITEM_ENTRADA, ID_ITEM_COMPRA_GRADE, T1, T2, T3, T4, T5, T6, T7, T8, T9, "
      "T10,\n"
      "  DESTINO, TIPO)\n"
      "SELECT NORVA_MAT.SQ_ITEM_ENTRADA_GRADE.NEXTVAL, :SEQUENCIAL_ITEM_ENTRADA, G.ID_ITEM_COMPRA_GRADE, G.T1, G.T2, "
      "G.T3,\n"
      "       G.T4, G.T5, G.T6, G.T7, G.T8, G.T9, G.T10, G.DESTINO, G.TIPO\n"
      "  FROM NORVA_MAT.ITEM_COMPRA_GRADE G, NORVA_MAT.ITEM_COMPRA I, NORVA_MAT.ORDEM_COMPRA_ENTREGUE O\n"
      " WHERE G.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
      "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " ORDER BY G.ID_ITEM_COMPRA_GRADE");
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(*MainTable, "SEQUENCIAL_ITEM_ENTRADA"));
  q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(*MainTable, "CODIGO_MATERIAL"));
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
  q.ExecSQL();
}
