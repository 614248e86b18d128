// The taxes tab's other taxes: every tax besides ICMS, IPI, PIS, COFINS and ISS for a
// Brazilian company (all taxed lines elsewhere), the taxes withheld at source among them.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_DetailGrid2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>

// The query declared here stays closed until AbreOutrasTributacoes() fills its three parameters.
// Posting a line then runs Q_Outra_TributacaoBeforePost, which can refuse it, followed by
// Q_Outra_TributacaoAfterPost, which runs a server procedure for the note; moving between lines
// resets the buttons through AfterScroll.
void TF_Nota_Entrada_Detalhe::CriaOutrosImpostos() {
  using F = TF_Nota_Entrada_Detalhe;
  // The last condition is decided by company country and freight. With country 55 and FRETE = 0,
  // types 1, 2, 3, 4 and 11 are left out; with country 55 and FRETE = 1, type 11 comes back
  // through the last OR branch; with another country no type is left out. The LEFT JOINs keep a
  // line whose tax type or retention code has no matching row, with those columns null.
  Declara(
      Q_Outra_Tributacao,
      {.Sql =
           "SELECT /*PRG #1754*/ T.*, I.DESCRICAO NOME_IMPOSTO, I.RETENCAO_FONTE, I.BASE_CALCULO_CUMULATIVA,\n"
           "       I.TIPO_ALIQUOTA_IMP_RETENCAO, E.DESTACADO, E.ID_TIPO_RETENCAO_IRRF, E.LIBERADO_IMPOSTO_CREDITADO,\n"
           "       R.CODIGO_RETENCAO, R.DESCRICAO DESCRICAO_CODIGO_RETENCAO\n"
           "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
           "  JOIN NORVA_MAT.TRIBUTACAO_ENTRADA E ON E.SEQUENCIAL_TRIBUTACAO_ENTRADA = "
           "T.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
           "  LEFT JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
           "  LEFT JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = E.ID_TIPO_RETENCAO_IRRF\n"
           " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
           "   AND ((:CODIGO_PAIS = 55 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)) OR :CODIGO_PAIS <> 55\n"
           "        OR (:FRETE = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))\n"
           " ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA",
       .CachedUpdates = true,
       .Update = &Upd_Outra_Tributacao,
       .AfterInsert = Bind(this, &F::Q_Outra_TributacaoAfterInsert),
       .BeforePost = Bind(this, &F::Q_Outra_TributacaoBeforePost),
       .AfterPost = Bind(this, &F::Q_Outra_TributacaoAfterPost),
       .AfterScroll = Bind(this, &F::Q_Outra_TributacaoAfterScroll)});
  PanelOutrosImpostos =
      Add<TPanel>(this, "PanelOutrosImpostos", {.Parent = GrOutrosImpostos, .Align = alTop, .Height = 34});
  // The grid is read-only because lines are edited in the separate dialog, which shares
  // DS_Outra_Tributacao; a double-click is a shortcut to the Modifica button.
  DBGrid5 = Add<TDBGrid>(this, "DBGrid5",
                         {.Parent = GrOutrosImpostos,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Outra_Tributacao,
                          .OnDblClick = [this](TObject* Sender) {
                            // A double-click can land on an automatic line too, so it obeys the
                            // button state set by AfterScroll.
                            if (b_modifica_tributacao->Enabled()) b_modifica_tributacaoClick(Sender);
                          }});
  SetColumns(DBGrid5, {
                          {.FieldName = "NOME_IMPOSTO", .Title = "Imposto", .Width = 200},
                          {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 90},
                          {.FieldName = "ALIQUOTA", .Title = "Alíquota", .Width = 70},
                          {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor", .Width = 90},
                      });
  // Must come after the panel and the grid exist: the buttons are parented to PanelOutrosImpostos
  // and the popup is attached to DBGrid5.
  CriaBotoesOutrosImpostos();
}

// Reopens the list for the current note. The three parameters have to be set between Close() and
// Open(); CODIGO_PAIS is also read back by Q_Outra_TributacaoBeforePost, so it has to stay the
// country of the note's company.
void TF_Nota_Entrada_Detalhe::AbreOutrasTributacoes() {
  TQuery& nota = *MainTable;
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // Two tables are joined in one lookup: the company code selects the company, and its id_pais
  // leads to the country code.
  const Variant pais = BuscaCampo("norva_fis.pais, norva_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                                  "pais.id_pais = empresa.id_pais", nota.FieldByName("CODIGO_EMPRESA").Value());
  // A company without a country gives 0. Since 0 <> 55, the query then lists the taxes without
  // leaving out any type, as for a foreign company.
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").SetAsFloat(pais.IsNull() ? 0 : pais.AsFloat());
  Q_Outra_Tributacao.ParamByName("FRETE").SetAsFloat(nota.FieldByName("EH_FRETE").AsFloat());
  Q_Outra_Tributacao.Open();
  // Amounts show two decimals and the rate below shows four, so a rate of 0.65 appears with the
  // digits 0.6500. FindField is tested for null, so a column absent from the result is passed over
  // instead of failing. The edit masks are cleared so that they do not interfere with the numeric
  // formats.
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = Q_Outra_Tributacao.FindField(campo)) {
      f->DisplayFormat = "##,###,##0.00";
      f->EditMask.clear();
    }
  if (TField* f = Q_Outra_Tributacao.FindField("ALIQUOTA")) {
    f->DisplayFormat = "##,###,##0.0000";
    f->EditMask.clear();
  }
}

namespace {}  // namespace

// Gives the cached-update object its three statements, then builds the buttons and the popup over
// the same three handlers. The statements write to the table TRIBUTACAO_ENTRADA, while the query
// reads its lines through a view.
void TF_Nota_Entrada_Detalhe::CriaBotoesOutrosImpostos() {
  using F = TF_Nota_Entrada_Detalhe;
  // CODIGO_TIPO_TRIBUTACAO is written as the literal 1, the same value the list query filters on;
  // with another value a new line would vanish from the grid when reopened. A null tax amount is
  // stored as 0.
  Upd_Outra_Tributacao.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, "
      "CODIGO_NATUREZA_OPERACAO,\n"
      "  DESTACADO, ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1, :BASE_CALCULO, "
      ":ALIQUOTA,\n"
      "  NVL(:IMPOSTO_CREDITADO, 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF,\n"
      "  :LIBERADO_IMPOSTO_CREDITADO)");
  // The row is located by the OLD_ value of its key, meaning the value before the edit.
  // CODIGO_NATUREZA_OPERACAO and CODIGO_TIPO_TRIBUTACAO are not in the SET list, so a line keeps
  // the ones it was inserted with.
  Upd_Outra_Tributacao.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,\n"
      "  IMPOSTO_CREDITADO = NVL(:IMPOSTO_CREDITADO, 0), DESTACADO = :DESTACADO,\n"
      "  ID_TIPO_RETENCAO_IRRF = :ID_TIPO_RETENCAO_IRRF, LIBERADO_IMPOSTO_CREDITADO = :LIBERADO_IMPOSTO_CREDITADO\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  Upd_Outra_Tributacao.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  b_add_tributacao = Add<TSpeedButton>(this, "b_add_tributacao",
                                       {.Parent = PanelOutrosImpostos,
                                        .Bounds = {4, 4, 80, 26},
                                        .Caption = "Adiciona",
                                        .OnClick = Bind(this, &F::b_add_tributacaoClick)});
  b_modifica_tributacao = Add<TSpeedButton>(this, "b_modifica_tributacao",
                                            {.Parent = PanelOutrosImpostos,
                                             .Bounds = {88, 4, 80, 26},
                                             .Caption = "Modifica",
                                             .OnClick = Bind(this, &F::b_modifica_tributacaoClick)});
  b_del_tributacao = Add<TSpeedButton>(this, "b_del_tributacao",
                                       {.Parent = PanelOutrosImpostos,
                                        .Bounds = {172, 4, 80, 26},
                                        .Caption = "Exclui   ",
                                        .OnClick = Bind(this, &F::b_del_tributacaoClick)});
  PopupOutrosImpostos = Add<TPopupMenu>(this, "PopupOutrosImpostos");
  // AfterScroll enables and disables the buttons but not these items, so a menu choice or its
  // shortcut still reaches the handler on an automatic line. That is why the handlers test the
  // button's Enabled state themselves.
  AddMenuItems(this, PopupOutrosImpostos->Items(),
               {{&Adiciona5, "Adiciona5", "Adiciona", "Ins", Bind(this, &F::b_add_tributacaoClick)},
                {&Modifica5, "Modifica5", "Modifica", "Enter", Bind(this, &F::b_modifica_tributacaoClick)},
                {&Exclui5, "Exclui5", "Exclui", "Ctrl+Del", Bind(this, &F::b_del_tributacaoClick)}});
  DBGrid5->SetPopupMenu(PopupOutrosImpostos);
}

// Creates the dialog once for the form. The note's dataset is handed over before the dialog is
// stored in the member through which the other methods reach it.
void TF_Nota_Entrada_Detalhe::CriaDialogoOutraTributacao() {
  // release() takes the dialog out of its smart pointer, so from here on it is held by a raw
  // pointer. A second call would overwrite that pointer without destroying the first dialog.
  auto* dialogo = MakeComponent<TF_Nota_Entrada_Detalhe_Outra_Tributacao>(nullptr, &DS_Outra_Tributacao).release();
  dialogo->Nota = MainTable;
  F_Nota_Entrada_Detalhe_Outra_Tributacao = dialogo;
}

// Tells Q_Outra_TributacaoBeforePost whether a retention code is mandatory: the requirement
// follows what the dialog is showing. A dialog not yet created makes the cast yield null, which
// counts as not visible.
bool TF_Nota_Entrada_Detalhe::PainelCodigoRetencaoVisivel() const {
  auto* dialogo = dynamic_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao*>(F_Nota_Entrada_Detalhe_Outra_Tributacao);
  return dialogo && dialogo->PanelCodigoRetencao->Visible();
}

// Gives the dialog under its general grid type, which offers the new, change and delete calls. The
// result is null before CriaDialogoOutraTributacao() has run, and the click handlers then do
// nothing.
TF_DetailGrid2* TF_Nota_Entrada_Detalhe::DialogoOutraTributacao() const {
  return dynamic_cast<TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::b_add_tributacaoClick(TObject*) {
  if (!b_add_tributacao->Enabled()) return;
  // The note goes through GravaEEdita() before a line is started, because its key is needed
  // straight after: as the query parameter when the list is still closed, and in AfterInsert as
  // the line's link to the note.
  GravaEEdita();
  if (!Q_Outra_Tributacao.Active()) AbreOutrasTributacoes();
  if (TF_DetailGrid2* dialogo = DialogoOutraTributacao()) dialogo->NovoRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::b_modifica_tributacaoClick(TObject*) {
  // An inactive or empty list has no current line to hand to the dialog, so those two cases stop
  // here along with the disabled button.
  if (!b_modifica_tributacao->Enabled() || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
  if (TF_DetailGrid2* dialogo = DialogoOutraTributacao()) dialogo->AlteraRegistro(Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe::b_del_tributacaoClick(TObject*) {
  if (!b_del_tributacao->Enabled() || !Q_Outra_Tributacao.Active() || Q_Outra_Tributacao.IsEmpty()) return;
  if (TF_DetailGrid2* dialogo = DialogoOutraTributacao()) dialogo->ExcluiRegistro(Q_Outra_Tributacao);
}

// Recomputes the two buttons for the line just reached. The IsEmpty() test comes first so that
// ORIGEM is not read without a record; an empty list disables both buttons.
void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoAfterScroll(TDataSet& d) {
  // Automatic lines are the server's; a closed or cancelled note keeps its lines.
  const bool manual = !d.IsEmpty() && d.FieldByName("ORIGEM").AsString() != "A";
  const std::string situacao = Situacao();
  b_modifica_tributacao->SetEnabled(manual);
  // Deleting is stricter than changing: on a manual line of a note in situation "C" or "F",
  // Modifica stays enabled while Exclui does not.
  b_del_tributacao->SetEnabled(manual && situacao != "C" && situacao != "F");
}

// Fills in what the clerk does not type. The key is drawn from the sequence at insert, not at
// post, so an insert that is cancelled leaves a gap in the numbers.
void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_TRIBUTACAO_ENTRADA"));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // The operation nature is copied from the text of Edit1 as it stands now; if that is empty the
  // field stays unset.
  if (!Edit1->Text().empty()) d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(Edit1->Text());
  // A starting value: BeforePost turns it to 0 when the chosen type proves to be a tax withheld at
  // source.
  d.FieldByName("DESTACADO").SetAsFloat(1);
  d.FieldByName("LIBERADO_IMPOSTO_CREDITADO").SetAsFloat(0);
}

// Checks and completes the line in five steps. Each refusal shows its message and calls Abort(),
// which ends the method by exception, so the line is not posted and the later steps do not run.
// Steps 2 and 4 write fields of the line itself, so they have to happen before the post.
void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoBeforePost(TDataSet& d) {
  TQuery& nota = *MainTable;
  const double tipo = d.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat();
  // Taken from the parameter the list was opened with, so the list and this check judge by the
  // same country.
  const double pais = Q_Outra_Tributacao.ParamByName("CODIGO_PAIS").AsFloat();
  const bool frete = nota.FieldByName("EH_FRETE").AsFloat() != 0;
  // 1.
  {
    // A row comes back when the type is registered for the country, is flagged ENTRADA = 1 and is
    // open to the note's category. A null PERMITIR_TODAS_CATEGORIAS counts as 1, open to every
    // category; otherwise the category must be linked to the type.
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_FIS.PAIS PA, NORVA_FIS.PAIS_TIPO_IMPOSTO PT, NORVA_FIS.TIPO_IMPOSTO T\n"
        " WHERE PT.ID_PAIS = PA.ID_PAIS AND T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO AND T.ENTRADA = 1\n"
        "   AND PA.CODIGO_PAIS = :CODIGO_PAIS AND T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO\n"
        "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1 OR EXISTS (SELECT 1\n"
        "          FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
        "         WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
        "           AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA))");
    q->ParamByName("CODIGO_PAIS").SetAsFloat(pais);
    q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(tipo);
    q->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
        .SetAsFloat(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat());
    q->Open();
    // For country 55 these types are refused even when registered. Type 11 depends on freight:
    // with EH_FRETE = 1 proprio is false and the line may pass, with EH_FRETE = 0 it is refused.
    const bool proprio = tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 8 || (tipo == 11 && !frete);
    if (q->IsEmpty() || (pais == 55 && proprio)) {
      MessageDlg("Tipo imposto inválido !", mtError, {mbOK});
      Abort();
    }
  }
  // 2. A withheld tax is not shown on the note.
  std::unique_ptr<TParams> tipoImposto = BuscaCampos(
      "NORVA_FIS.TIPO_IMPOSTO", "RETENCAO_FONTE, BASE_CALCULO_CUMULATIVA", "CODIGO_TIPO_IMPOSTO", "", Variant(tipo));
  // Reads a flag of the tax type as a number, taking a missing row, a null or an empty text as 0.
  // An unset flag thus means not withheld, and a base that is not cumulative.
  const auto coluna = [&](const char* nome) {
    if (!tipoImposto) return 0.0;
    const Variant v = tipoImposto->ParamByName(nome).Value();
    return v.IsNull() || v.AsString().empty() ? 0.0 : v.AsFloat();
  };
  // Overrides the 1 from AfterInsert; for other taxes DESTACADO is left as it is.
  if (coluna("RETENCAO_FONTE") == 1) d.FieldByName("DESTACADO").SetAsFloat(0);
  // 3.
  if (PainelCodigoRetencaoVisivel() && d.FieldByName("CODIGO_RETENCAO").IsNull()) {
    MessageDlg("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  // 4.
  if (d.FieldByName("CODIGO_RETENCAO").IsNull()) {
    // The stored column is the id, not the code. Without this, a line whose code was erased would
    // keep pointing at the former retention.
    d.FieldByName("ID_TIPO_RETENCAO_IRRF").Clear();
  } else {
    // Turns the typed code into the id that is saved, searching just the retentions permitted for
    // this tax. A code that exists but is not linked to the type gives no row, like an unknown
    // one.
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ TRI.ID_TIPO_RETENCAO_IRRF FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP\n"
        "  JOIN NORVA_FIS.TIPO_RETENCAO_IRRF TRI ON TRI.ID_TIPO_RETENCAO_IRRF = TIRP.ID_TIPO_RETENCAO_IRRF\n"
        " WHERE TRI.CODIGO_RETENCAO = :CODIGO_RETENCAO AND TIRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO");
    q->ParamByName("CODIGO_RETENCAO").SetAsString(d.FieldByName("CODIGO_RETENCAO").AsString());
    q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(tipo);
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg(
          "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
          mtWarning, {mbOK});
      Abort();
    }
    d.FieldByName("ID_TIPO_RETENCAO_IRRF").SetValue(q->Fields(0).Value());
  }
  // 5. Both sides rounded to cents before they are compared.
  if (coluna("BASE_CALCULO_CUMULATIVA") == 0) {
    // A cumulative base may exceed the note and skips this check. Otherwise, for a total of
    // 1000.00, a base of 1000.004 rounds to 1000.00 and passes, while 1000.01 is refused; an equal
    // base is accepted.
    const double base = RoundHalfEven(d.FieldByName("BASE_CALCULO").AsFloat(), 2);
    const double total = RoundHalfEven(nota.FieldByName("VALOR_TOTAL").AsFloat(), 2);
    if (base > total) {
      MessageDlg("ATENÇÃO: a base de cálculo informada (" + FormatFloat("#.00########", base) +
                     ") está maior que o total da nota (" + FormatFloat("#.00########", total) + ")",
                 mtWarning, {mbOK});
      Abort();
    }
  }
}

void TF_Nota_Entrada_Detalhe::Q_Outra_TributacaoAfterPost(TDataSet&) {
  const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
  // The date edit is disabled in one case: both dates are present and the configured start is
  // later than the note's entry date. Equal dates, or either one missing, leave it enabled.
  DBDateEdit1->SetEnabled(!(!inicio.IsNull() && !entrada.IsNull() && inicio.AsDateTime() > entrada.AsDateTime()));
  // The block ends with its own COMMIT, so whatever is pending in that database transaction
  // becomes permanent with it and can no longer be rolled back.
  ExecutaBlocoNota(
      "BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;");
}

// Answers whether the withheld taxes of a note can generate their payable titles. It looks for
// taxes flagged both RETENCAO_FONTE and GERA_TITULO_PAGAR that have no title parameters for the
// note's company; none found, including a note without such taxes, means true. Otherwise the clerk
// is shown the list and the result is false.
bool TF_Nota_Entrada_Detalhe::Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada) {
  // The grouping gives one row per tax type, so a type with three lines in the note is named once
  // in the message.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO, SUM(T.IMPOSTO_CREDITADO) IMPOSTO_CREDITADO\n"
      "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
      "  JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.RETENCAO_FONTE = 1 AND I.GERA_TITULO_PAGAR = "
      "1\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_TITULO P\n"
      "                    WHERE P.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO AND P.CODIGO_EMPRESA = "
      "N.CODIGO_EMPRESA)\n"
      " GROUP BY T.CODIGO_TIPO_IMPOSTO, I.DESCRICAO\n"
      " ORDER BY T.CODIGO_TIPO_IMPOSTO");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Sequencial_Nota_Entrada);
  q->Open();
  if (q->IsEmpty()) return true;
  std::string texto =
      "Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\r"
      "Tipo Imposto: ";
  // Each type goes on its own line as code, hyphen and description.
  for (q->First(); !q->Eof(); q->Next())
    texto += "\r" + q->FieldByName("CODIGO_TIPO_IMPOSTO").AsString() + "-" + q->FieldByName("DESCRICAO").AsString();
  Application->MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
  return false;
}
