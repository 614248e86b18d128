// Storing and leaving the item: "&Grava", "&Novo", "&Sair", the close checks and the tab
// changes (a new item is stored before the lower tabs, whose rows need its key).
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "receipt_items/rotinas/novo_item.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

// The withholding needs the item's tax and service types; checked before every save the
// clerk asks for ("&Grava", "&Novo", Yes to the close question).
void TF_Nota_Entrada_Detalhe_Item::VerificaRetencao() {
  TQuery& item = Item();
  if (Num(item, "PREV_POSSUI_CONTRIBUICAO") == 1 &&
      (Num(item, "CODIGO_TIPO_IMPOSTO") == 0 || Num(item, "CODIGO_TIPO_SERVICO") == 0))
    Recusa("Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!",
           {.Tipo = mtWarning});
}

void TF_Nota_Entrada_Detalhe_Item::B_GravaClick(TObject* Sender) {
  // 1.
  Valor_Total(nullptr);
  Valor_Unitario(nullptr);
  // 2.
  TQuery& total = Detalhe->Q_Total_Custo;
  if (TParam* p = total.Params().FindParam("sequencial_nota_entrada")) {
    total.Close();
    p->SetAsFloat(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
    total.Open();
  }
  // 3.
  VerificaRetencao();
  // 4.
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Item::B_NovoClick(TObject* Sender) {
  VerificaRetencao();
  InsereNovoItem(Novo, cbGerarCIAP, [&] { TF_DetailGrid2::B_NovoClick(Sender); }, *MainTable,
                 {DBEdit11, b_almoxarifado, b_fornecedor});
}

// A closed note leaves without a question, dropping what was typed.
void TF_Nota_Entrada_Detalhe_Item::B_SairClick(TObject* Sender) {
  if (B_Grava->Enabled()) {
    TF_DetailGrid2::B_SairClick(Sender);
    return;
  }
  if (Editando(*MainTable)) MainTable->Cancel();
  Close();
}

void TF_Nota_Entrada_Detalhe_Item::FormClose(TObject*, TCloseAction& Action) {
  // A view that cannot save (closed note, no update right) closes at once: its checks would
  // only refuse or write.
  if (!MainTable || !B_Grava->Enabled()) return;
  TQuery& item = *MainTable;
  TQuery& nota = Nota();
  const std::string situacao = SituacaoNota();
  // 1-2. The assets' steps.
  if (!FechaPatrimonio()) {
    Action = caNone;
    return;
  }
  // 3. The lots must add up to the stock quantity.
  if (Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 && situacao != "C" &&
      situacao != "F" && situacao != "R") {
    Q_TotalLote.Close();
    Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    Q_TotalLote.Open();
    if (Num(Q_TotalLote, "QUANTIDADE") != Num(item, "QUANTIDADE_UND")) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtError, {mbOK});
      if (!Editando(item)) item.Edit();
      Action = caNone;
      return;
    }
    if (Q_LoteValidade.Active() && Editando(Q_LoteValidade)) Q_LoteValidade.Post();
    Executa(
        "DELETE /*PRG #1757*/ FROM NORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"
        " AND NVL(QUANTIDADE, 0) = 0",
        {{"SEQUENCIAL_ITEM_ENTRADA", Num(item, "SEQUENCIAL_ITEM_ENTRADA")}});
  }
  // 4. Only what the clerk changed since the form was shown is asked about; the form's own
  // recomputation on opening is dropped with the untouched row.
  if (!AlteradoDesdeExibicao()) {
    DescartaAbertura();
  } else {
    switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
      case mrYes:
        // A refused or failing save keeps the form open; its error reaches the error window.
        try {
          VerificaRetencao();
          Grava();
        } catch (...) {
          Action = caNone;
          Application->HandleException(this);
          return;
        }
        break;
      case mrNo: {
        const bool pendente = item.UpdatesPending();
        if ((pendente || item.State() == dsEdit) &&
            (Categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || Num(item, "APLICACAO_DIRETA") == 1) &&
            !Detalhe->Verifica_RateioItem()) {
          if (!Editando(item)) item.Edit();
          Action = caNone;
          return;
        }
        Cancela();
        break;
      }
      default: Action = caNone; return;
    }
  }
  // 5.
  cbGerarCIAP->SetTag(0);
}

void TF_Nota_Entrada_Detalhe_Item::PageControl1Change(TObject*) {
  TQuery& item = *MainTable;
  if (item.State() == dsInsert) {
    Grava();
    item.Edit();
    Q_LoteValidadeTag = 1;
  }
  AtivaLoteValidade();
}

void TF_Nota_Entrada_Detalhe_Item::PageControl4Change(TObject*) {
  TTabSheet* aba = PageControl4->ActivePage();
  TWinControl* primeiro = aba == TabSheet10   ? static_cast<TWinControl*>(DBEdit20)
                          : aba == TSICMSST   ? DbEdtAliquotaAproveitamentoICMSST
                          : aba == TabSheet12 ? DBEdit38
                          : aba == TabSheet13 ? DBEdit51
                          : aba == TabSheet14 ? DBEdit58
                          : aba == TabIVA     ? DBEditRubro
                                              : nullptr;
  if (primeiro && primeiro->CanFocus()) primeiro->SetFocus();
}
