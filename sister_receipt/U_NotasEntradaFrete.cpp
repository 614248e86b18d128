/*
 * Edits one freight-link row, where the user gives a supplier and a note number and saving turns
 * that pair into the linked note's sequential key. A typed or searched supplier code ends in
 * DBEdit1Exit, which refreshes the company name on the same row. Saving resolves the key first and
 * then runs the inherited save. The company comes from the current row of F_NotasEntrada, so that
 * form must exist and stand on the freight note.
 */
#include "sister_receipt/U_NotasEntradaFrete.h"

#include "sister_receipt/U_NotasEntrada.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"

TF_NotasEntradaFrete::TF_NotasEntradaFrete(TComponent* AOwner, TDataSource* ds) : TF_DetailGrid2(AOwner) {
  using F = TF_NotasEntradaFrete;
  SetName("F_NotasEntradaFrete");
  SetCaption("Rateio de Frete");
  SetBounds(0, 0, 520, 200);
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 8, 100, 16}, .Caption = "Fornecedor"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {8, 24, 80, 23},
                          .DataSource = ds,
                          .DataField = "CODIGO_FORNECEDOR",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_fornecedor =
      Add<TSpeedButton>(this, "b_fornecedor",
                        {.Bounds = {90, 24, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 =
      Add<TDBText>(this, "DBText1", {.Bounds = {118, 28, 380, 17}, .DataSource = ds, .DataField = "RAZAO_SOCIAL"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 54, 100, 16}, .Caption = "Nota Entrada"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2", {.Bounds = {8, 70, 110, 23}, .DataSource = ds, .DataField = "NOTA_ENTRADA"});
  FirstTabField = DBEdit1;
}

void TF_NotasEntradaFrete::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
}

void TF_NotasEntradaFrete::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_fornecedor->Click();
}

void TF_NotasEntradaFrete::b_fornecedorClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG# 6774*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\",\n"
      "       NOME_FANTASIA \"Fantasia\" FROM NORVA_MAT.FORNECEDOR",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  // The row has to be in edit before the code is set. DBEdit1Exit also returns early outside edit,
  // so without this the name would keep showing the former supplier.
  if (!Editando(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR").SetValue(codigo);
  // Setting the field from code does not leave the edit, so the exit handler is called by hand to
  // refresh RAZAO_SOCIAL.
  DBEdit1Exit(DBEdit1);
}

void TF_NotasEntradaFrete::DBEdit1Exit(TObject*) {
  TQuery& linha = *MainTable;
  if (!Editando(linha)) return;
  linha.FieldByName("RAZAO_SOCIAL")
      .SetValue(BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                           linha.FieldByName("CODIGO_FORNECEDOR").Value()));
}

void TF_NotasEntradaFrete::ObtemSequencialNota() {
  TQuery& linha = *MainTable;
  // The number is read as an integer: other text stops with the conversion's error.
  const std::int64_t numero = StrToInt(Trim(Texto(linha, "NOTA_ENTRADA")));
  // One supplier can have the same number under several series. The sort makes the choice stable:
  // if note 500 exists in series 1 and 2, the key of series 1 is taken, because only the first row
  // is read.
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ sequencial_nota_entrada FROM NORVA_MAT.Nota_Entrada\n"
      " WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY SERIE, sequencial_nota_entrada",
      {{"NOTA_ENTRADA", Variant(static_cast<double>(numero))},
       {"CODIGO_FORNECEDOR", Variant(static_cast<double>(Inteiro(linha, "CODIGO_FORNECEDOR")))},
       {"CODIGO_EMPRESA", Variant(static_cast<double>(Inteiro(*F_NotasEntrada->MainTable, "CODIGO_EMPRESA")))}});
  RecusaSe(q->IsEmpty(), "Nota Entrada não localizada para este fornecedor! Por favor verifique.", {.Foco = DBEdit2});
  linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(q->Fields(0).Value());
}

void TF_NotasEntradaFrete::B_GravaClick(TObject* Sender) {
  ExecutaOnExit();
  // Must precede the inherited save, so that the row is posted with the key that matches the
  // number and supplier now on screen. A refusal here ends the click before anything is saved.
  ObtemSequencialNota();
  TF_DetailGrid2::B_GravaClick(Sender);
}
