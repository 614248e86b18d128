// The note's taxes tab: the tax summary the server builds from the items (only a line's
// observation changes here) and the other taxes, chiefly those withheld at source, that the
// clerk adds, changes and deletes through their dialogs.
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalheOutraTributacao.h"
#include "sister_receipt/U_NotasEntradaDetalheTributacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/dialogs.h"

// Sets the statements through which the two tax datasets write, and runs the tab that shows them.
// The buttons pass a dataset to its dialog, and the dataset's events then do their part here: the
// open sets formats and enables the change buttons, the insert fills the keys, and the post
// validates the line. The statements store fewer columns than the datasets show, so a value that
// is only displayed, such as the retention code, has to be turned into its stored id before the
// post. The visibility of TabSheet4 stands for a return note and limits what can be changed.
void TF_NotasEntradaDetalhe::DeclaraImpostos() {
  // OBSERVACOES is the one column set, so the texts that Q_Grid_TributacaoBeforePost puts in the
  // row stay on the screen.
  UPD_grid_Tributacao.ModifySQL.SetText(
      "UPDATE /*PRG #6774*/ NORVA_MAT.TRIBUTACAO_ENTRADA SET OBSERVACOES = :OBSERVACOES\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  // The treatment code is the constant 1, the same value by which Q_Outra_Tributacao selects its
  // lines. An empty credited tax is stored as 0.
  Upd_Outra_Tributacao.InsertSQL.SetText(
      "INSERT /*PRG #6774*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO,\n"
      "  CODIGO_NATUREZA_OPERACAO, DESTACADO, ID_TIPO_RETENCAO_IRRF)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, :BASE_CALCULO,\n"
      "  :ALIQUOTA, NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF)");
  // The treatment code is not among the changed columns, so an edited line remains in the list.
  // The row is found by the key it was read with.
  Upd_Outra_Tributacao.ModifySQL.SetText(
      "UPDATE /*PRG #6774*/ NORVA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,\n"
      "  IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0), CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  DESTACADO = :DESTACADO, ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  Upd_Outra_Tributacao.DeleteSQL.SetText(
      "DELETE /*PRG #6774*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
}

// 1. A summary line opens only when there is one; the tab is refreshed in every case.
void TF_NotasEntradaDetalhe::b_update_tributacaoClick(TObject*) {
  TF_NotasEntradaDetalheTributacao& dialogo = *F_NotasEntradaDetalheTributacao;
  // Set at each click, because the dialog outlives the click and would otherwise keep the value of
  // the note before.
  dialogo.nota_devolucao = TabSheet4->TabVisible() ? 1 : 0;
  // An open dataset without rows stands at its end, so this one test also covers the empty
  // summary.
  if (Q_Grid_Tributacao.Active() && !Q_Grid_Tributacao.Eof()) {
    dialogo.cxDBRadioGroup1->SetEnabled(false);
    dialogo.PnlTributacao->SetVisible(true);
    // The height follows the panel: a panel of 200 gives a dialog of 280. It is set before
    // AlteraRegistro opens the dialog.
    dialogo.SetHeight(dialogo.PnlTributacao->Height() + 80);
    dialogo.AlteraRegistro(Q_Grid_Tributacao);
  }
  PageControl1Change(b_update_tributacao);
}

// 2. Only the observation reaches the database; the close has the server validate the taxes.
void TF_NotasEntradaDetalhe::Q_Grid_TributacaoBeforePost(TDataSet& d) {
  alterou_tributacao = true;
  static const char* const kImpostos[] = {"ICMS", "IPI", "PIS", "COFINS"};
  static const char* const kTributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  const auto tipo = Inteiro(d, "CODIGO_TIPO_IMPOSTO");
  // The codes start at 1 and the array at 0, so type 3 takes kImpostos[2], "PIS". The range test
  // keeps other codes, such as 11, from reading past the array; they keep the text that the query
  // gave.
  if (tipo >= 1 && tipo <= 4) d.FieldByName("TIPO_IMPOSTO").SetAsString(kImpostos[tipo - 1]);
  const auto tributacao = Inteiro(d, "CODIGO_TIPO_TRIBUTACAO");
  // The same shift applies: code 4 gives "Diferença". The query also lets code 5 through, and that
  // line keeps the view's own text.
  if (tributacao >= 1 && tributacao <= 4) d.FieldByName("TRIBUTACAO").SetAsString(kTributacoes[tributacao - 1]);
}

// 3. Other taxes.

void TF_NotasEntradaDetalhe::b_adiciona_outros_impostosClick(TObject* Sender) {
  // One handler serves adding and changing: the add button starts a new line, and another sender
  // opens the current one, if there is one. The test on the group stops calls that arrive while
  // the other taxes are hidden.
  if (!GrOutrosImpostos->Visible()) return;
  TF_NotasEntradaDetalheOutraTributacao& dialogo = *F_NotasEntradaDetalheOutraTributacao;
  if (Sender == b_adiciona_outros_impostos) {
    dialogo.NovoRegistro(Q_Outra_Tributacao);
  } else if (Q_Outra_Tributacao.Active() && !Q_Outra_Tributacao.IsEmpty()) {
    dialogo.AlteraRegistro(Q_Outra_Tributacao);
  }
}

// The same conditions as for changing, gathered in one test, so with nothing to delete the click
// ends quietly.
void TF_NotasEntradaDetalhe::b_del_tributacaoClick(TObject*) {
  if (!GrOutrosImpostos->Visible() || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
  F_NotasEntradaDetalheOutraTributacao->ExcluiRegistro(Q_Outra_Tributacao);
}

// "Modifica" has something to open exactly when there are lines; a return note's lines stay.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterOpen(TDataSet& d) {
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = "##,###,##0.00";
  if (TField* f = d.FindField("ALIQUOTA")) f->DisplayFormat = "##,###,##0.0000";
  // Worked out at each open, for the button and the menu entry together, so the two do not
  // disagree. On a return note both stay disabled even when there are lines.
  const bool modifica = !d.IsEmpty() && !TabSheet4->TabVisible();
  b_modifica_outros_impostos->SetEnabled(modifica);
  Modifica5->SetEnabled(modifica);
}

// The key comes from the sequence before the line is written, and DESTACADO starts as 1. The
// treatment code is not filled here because the insert statement supplies it.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_TRIBUTACAO_ENTRADA"));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  d.FieldByName("DESTACADO").SetAsFloat(1);
}

// The checks run in order and the first that fails stops the post. The retention id is settled
// here too, so this handler has to run before the line is written.
void TF_NotasEntradaDetalhe::Q_Outra_TributacaoBeforePost(TDataSet& d) {
  TQuery& nota = Nota();
  // The country is read back from the dataset's own parameter, so the check uses the same country
  // as the list on screen. Null becomes 0, which is not 55, and then no type is excluded.
  const double pais = Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").IsNull()
                          ? 0
                          : Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").AsFloat();
  // 1. An entry type of the company's country allowed for the note's category; a Brazilian
  // company has its own lines for ICMS, IPI, PIS, COFINS (and ISS but on a freight note).
  const char* excluidos = pais != 55                   ? ""
                          : Num(nota, "EH_FRETE") != 0 ? " AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)"
                                                       : " AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)";
  // One row found is enough to make the type valid. A null PERMITIR_TODAS_CATEGORIAS counts as 1
  // and admits the type for each category, while 0 requires a row for the note's category. For
  // country 55, type 11 is refused on an ordinary note, but on a freight note the exclusion stops
  // at 4 and the type only has to pass the other conditions.
  const bool valido =
      !Consulta(std::string("SELECT /*PRG# 6774*/ 1 FROM NORVA_FIS.PAIS P\n"
                            "  JOIN NORVA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS\n"
                            "  JOIN NORVA_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO\n"
                            " WHERE P.CODIGO_PAIS = :CODIGO_PAIS AND T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO = :TIPO\n"
                            "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
                            "        OR (T.PERMITIR_TODAS_CATEGORIAS = 0 AND EXISTS (\n"
                            "              SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                            "               WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                            "                 AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)))") +
                    excluidos,
                {{"CODIGO_PAIS", Variant(pais)},
                 {"TIPO", d.FieldByName("CODIGO_TIPO_IMPOSTO").Value()},
                 {"CATEGORIA", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}})
           ->IsEmpty();
  RecusaSe(!valido, "Tipo imposto inválido !");
  // 2.
  RecusaSe(F_NotasEntradaDetalheOutraTributacao->PanelCodigoRetencao->Visible() && Vazio(d, "CODIGO_RETENCAO"),
           "Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", {.Tipo = mtWarning});
  // 3. A retention code left on the line is checked whether its panel shows or not.
  if (Vazio(d, "CODIGO_RETENCAO")) {
    // The statements store the id and not the code, so an emptied code has to clear the id as
    // well; otherwise the former retention would still be saved.
    d.FieldByName("ID_TIPO_RETENCAO_IRRF").Clear();
  } else {
    // The code is looked up together with the tax type, so a code that exists but is not permitted
    // for this tax returns no row and is refused.
    auto retencao = Consulta(
        "SELECT /*PRG# 6774*/ R.ID_TIPO_RETENCAO_IRRF FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
        "  JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF\n"
        " WHERE R.CODIGO_RETENCAO = :CODIGO_RETENCAO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
        {{"CODIGO_RETENCAO", Variant(Texto(d, "CODIGO_RETENCAO"))},
         {"TIPO", d.FieldByName("CODIGO_TIPO_IMPOSTO").Value()}});
    RecusaSe(retencao->IsEmpty(),
             "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
             {.Tipo = mtWarning});
    // Taken from the lookup at each post, so the id follows a change of code or of tax type.
    d.FieldByName("ID_TIPO_RETENCAO_IRRF").SetValue(retencao->FieldByName("ID_TIPO_RETENCAO_IRRF").Value());
  }
  // 4.
  RecusaSe(Vazio(d, "CODIGO_NATUREZA_OPERACAO"), "É obrigatório informar a Natureza de Operação! Por favor Verifique!",
           {.Tipo = mtWarning});
}
