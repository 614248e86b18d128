/*
 * Edits one remark about an asset and accepts only assets found among the cost objects of the
 * note's items. The search button and F3 lead to b_equipamentoClick, which stores the chosen code
 * and then runs DBEdit4Exit, the check a typed code also goes through. The note's key comes from
 * the ChaveNota callback, so whoever creates the form has to set it before a code is searched or
 * checked.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

// DS supplies the history row that the controls edit; the constructor binds them to it and leaves
// ChaveNota unset.
TF_Nota_Entrada_Detalhe_Historico_Equipamento::TF_Nota_Entrada_Detalhe_Historico_Equipamento(TComponent* AOwner,
                                                                                             TDataSource* DS)
    : TF_DetailGrid2(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Historico_Equipamento;
  SetName("F_Nota_Entrada_Detalhe_Historico_Equipamento");
  SetCaption("Detalhes Histórico do Equipamento");
  SetBounds(0, 0, 520, 260);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 8, 60, 16}, .Caption = "Bem"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4",
                         {.Bounds = {8, 24, 80, 22},
                          .DataSource = DS,
                          .DataField = "CODIGO_BEM",
                          .OnExit = Bind(this, &F::DBEdit4Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit4KeyDown)});
  b_equipamento =
      Add<TSpeedButton>(this, "b_equipamento",
                        {.Bounds = {90, 24, 24, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_equipamentoClick)});
  DBText1 = Add<TDBText>(this, "DBText1", {.Bounds = {120, 26, 380, 18}, .DataSource = DS, .DataField = "DESCRICAO"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 52, 100, 16}, .Caption = "Observações"});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Bounds = {8, 68, 490, 140}, .MaxLength = 512, .DataSource = DS, .DataField = "OBSERVACOES"});
  FirstTabField = DBEdit4;
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento::FormCreate(TObject* Sender) {
  // Set before the inherited FormCreate runs, so the base class finds it already in place.
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormCreate(Sender);
}

// Looks the code up through the note's cost objects rather than in the asset table alone, so an
// asset that exists but has no entry in this note is refused. An empty code is searched as 0.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento::DBEdit4Exit(TObject*) {
  TQuery& linha = *MainTable;
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ B.CODIGO_BEM, B.ID_BEM, B.DESCRICAO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      "  JOIN NORVA_FIS.BEM B ON B.ID_BEM = O.ID_BEM\n"
      " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND B.CODIGO_BEM = :CODIGO_BEM");
  // An empty callback would throw when called, so key 0 is used in its place.
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota ? ChaveNota() : 0);
  q->ParamByName("CODIGO_BEM").SetAsFloat(linha.FieldByName("CODIGO_BEM").AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamento para o mesmo nesta nota !", mtInformation, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    Abort();
  }
  // Query and row use the same three names. Several items may share the asset and give several
  // rows, but these columns are equal in all of them, so the first is enough.
  for (const char* campo : {"CODIGO_BEM", "ID_BEM", "DESCRICAO"})
    linha.FieldByName(campo).SetValue(q->FieldByName(campo).Value());
}

// The assets the note's items distribute cost to, searched by description.
void TF_Nota_Entrada_Detalhe_Historico_Equipamento::b_equipamentoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  // DISTINCT keeps an asset charged by several items from being listed more than once. ResultField
  // 1 returns the asset code.
  const Variant escolhido =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT DISTINCT /*PRG #1754*/ B.CODIGO_BEM \"Código\", B.DESCRICAO \"Descrição\","
               " B.ID_BEM \"Código Identificador\"\n"
               "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
               "  JOIN NORVA_FIS.BEM B ON B.ID_BEM = O.ID_BEM\n"
               " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND B.DESCRICAO LIKE :WordSearch",
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"SEQUENCIAL_NOTA_ENTRADA", Variant(ChaveNota ? ChaveNota() : 0.0)}}});
  if (escolhido.IsNull()) return;
  if (!Editando(MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_BEM").SetAsFloat(escolhido.AsFloat());
  // Brings in ID_BEM and the description, which the search result does not carry.
  DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Historico_Equipamento::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_equipamento->Click();
}
