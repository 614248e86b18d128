/*
 * Copies selected advance payables from the import form's query into its RxMTitulos list. The grid
 * shows the import form's own data source, and btnAdicionaVencimentoClick walks that same query,
 * checks the selection against rVALOR_TOTAL and appends one row per title. The caller has to set
 * rVALOR_TOTAL beforehand, since it is both the limit for the sum and the cap for each row. After
 * the copy the query is opened again and the selection cleared.
 */
#include "xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"

#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/ordena_grid.h"

#include "core/clausula_in.h"
#include "platform/base/rounding.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3;
  SetName("F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
  SetCaption("Titulo Adiantamento");
  SetWidth(1190);
  SetHeight(360);
  // The exit button first, then the form's own.
  btnAdicionaVencimento = NovoBotao("btnAdicionaVencimento", "Adiciona no Vencimento", 1);
  btnAdicionaVencimento->SetWidth(150);
  btnAdicionaVencimento->SetHint("Adiciona no Vencimento");
  btnAdicionaVencimento->OnClick = Bind(this, &F::btnAdicionaVencimentoClick);
  // The data belongs to the import form. When that form does not exist the grid gets no source,
  // and the button handler likewise returns without doing anything.
  TDataSource* origem = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo
                            ? &F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->DS_Titulo_Adiantamento
                            : nullptr;
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.Align = alClient, .ReadOnly = true, .DataSource = origem});
  // Multiple selection by whole rows is what SelectedRowCount and CurrentRowSelected depend on in
  // the methods below.
  DBGrid1->SetOptions(DBGrid1->Options() + dgMultiSelect + dgRowSelect);
  DBGrid1->OnTitleClick = Bind(this, &F::DBGrid1TitleClick);
  // Each caption whole; the amounts right-aligned.
  SetColumns(DBGrid1,
             {
                 {.FieldName = "CODIGO_EMPRESA", .Title = "Empresa", .Width = 62, .Alignment = taRightJustify},
                 {.FieldName = "DATA_EMISSAO", .Title = "Data Emissão", .Width = 92},
                 {.FieldName = "NUMERO_TITULO", .Title = "Número Título", .Width = 100},
                 {.FieldName = "DESCRICAO_ORIGEM", .Title = "Origem", .Width = 90},
                 {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 86},
                 {.FieldName = "VALOR", .Title = "Valor Título", .Width = 90, .Alignment = taRightJustify},
                 {.FieldName = "VALOR_ABERTO", .Title = "Valor Aberto", .Width = 90, .Alignment = taRightJustify},
                 {.FieldName = "RESSARCIMENTO_ABERTO",
                  .Title = "Ressarcimento em Aberto",
                  .Width = 158,
                  .Alignment = taRightJustify},
                 {.FieldName = "DATA_BAIXA", .Title = "Data Liquidação", .Width = 106},
                 {.FieldName = "CODIGO_FORNECEDOR", .Title = "Fornecedor", .Width = 78, .Alignment = taRightJustify},
                 {.FieldName = "RAZAO_SOCIAL_FORNECEDOR", .Title = "Razão Social", .Width = 190},
             });
}

// Adds up VALOR_ABERTO over the selected rows. The grid can only tell whether the current row is
// selected, so the whole dataset is walked and is left at its end; a caller that needs a position
// must set it again.
double TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::SomaValorAbertoSelecionados() {
  TDataSet* q = DBGrid1->DataSet();
  if (!q || !q->Active()) return 0;
  double soma = 0;
  for (q->First(); !q->Eof(); q->Next())
    if (DBGrid1->CurrentRowSelected()) soma += q->FieldByName("VALOR_ABERTO").AsFloat();
  return soma;
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::btnAdicionaVencimentoClick(TObject*) {
  TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* importacao = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  if (!importacao) return;
  TQuery& q = importacao->Q_Titulo_Adiantamento;
  TMemoryData& titulos = importacao->RxMTitulos;
  auto focaGrade = [&] {
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
  };
  // 1.
  if (DBGrid1->SelectedRowCount() == 0) {
    // Nothing has been changed yet at this point or in the refusals of step 2, so the user can
    // correct the selection and press again.
    MessageDlg("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !", mtError, {mbOK});
    focaGrade();
    return;
  }
  // 2. Amounts compared in cents.
  if (DBGrid1->SelectedRowCount() > 1) {
    // Without rounding, binary residue could refuse an exact match: 0.1 + 0.2 adds up to slightly
    // more than 0.3. A single title skips this check, because its value is capped when it is
    // appended.
    const double soma = RoundHalfAwayFromZero(SomaValorAbertoSelecionados(), 2);
    const double total = RoundHalfAwayFromZero(rVALOR_TOTAL, 2);
    if (soma == 0 && total == 0) {
      MessageDlg("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!", mtWarning,
                 {mbOK});
      focaGrade();
      return;
    }
    // Equality passes: titles of 600 and 400 fit a note of 1000, while 600 and 400.01 do not.
    if (soma > total) {
      MessageDlg(
          "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da "
          "nota!",
          mtWarning, {mbOK});
      focaGrade();
      return;
    }
  }
  // 3.
  LimpaClausulaIn(1);
  // 4.
  auto reabre = [&] {
    // The selection refers to rows of the open result, so it is cleared before the query is closed
    // and read again.
    DBGrid1->ClearSelectedRows();
    q.Close();
    q.Open();
  };
  for (q.First(); !q.Eof(); q.Next()) {
    if (!DBGrid1->CurrentRowSelected()) continue;
    const double sequencial = q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    // The title's key identifies it in the list, so pressing the button again does not enter the
    // same advance twice.
    if (titulos.Locate("SequencialTitulo", Variant(sequencial))) continue;
    // An advance counts as a payment only once it is settled. The first unsettled one stops the
    // loop; titles appended before it stay in the list.
    if (q.FieldByName("DATA_BAIXA").IsNull()) {
      const std::string numero = q.FieldByName("NUMERO_TITULO").AsString();
      MessageDlg("O adiantamento não está liquidado! Efetue a liquidação deste título (" + numero +
                     ") para poder inclui-lo nos Vencimentos desta Nota!",
                 mtError, {mbOK});
      reabre();
      return;
    }
    const double aberto = q.FieldByName("VALOR_ABERTO").AsFloat();
    titulos.Append();
    // A single advance may be larger than the note: 1500 open against a total of 1000 enters as
    // 1000.
    titulos.FieldByName("Valor").SetAsFloat(aberto > rVALOR_TOTAL ? rVALOR_TOTAL : aberto);
    titulos.FieldByName("NumeroDuplicata").SetAsString(q.FieldByName("NUMERO_TITULO").AsString());
    titulos.FieldByName("DataVencimento").SetValue(q.FieldByName("DATA_VENCIMENTO").Value());
    titulos.FieldByName("Fornecedor").SetValue(q.FieldByName("CODIGO_FORNECEDOR").Value());
    titulos.FieldByName("RazaoSocial").SetAsString(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString());
    titulos.FieldByName("Sequencial").SetAsFloat(sequencial);
    titulos.FieldByName("Aprovado").SetAsInteger(q.FieldByName("SITUACAO_APROVACAO").AsInteger());
    // The Locate above searches this field, so it must be filled on each appended row for the
    // duplicate test to work.
    titulos.FieldByName("SequencialTitulo").SetAsFloat(sequencial);
    titulos.FieldByName("Adiantamento").SetAsInteger(1);
    titulos.Post();
    // Uses the same number 1 that LimpaClausulaIn received before the loop; the two calls have to
    // stay in step.
    InsereClausulaIn(1, Variant(sequencial));
  }
  // 5.
  reabre();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3::DBGrid1TitleClick(TColumn* Column) {
  OrdenaPelaColuna(DBGrid1, Column);
}
