// Where a title comes from: the origin group's handlers with the removal of its note links,
// the contract and enrolment lookups, and the tab of the notes the title pays.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

// Keeps the index the group had on entry in oldOrigem. RG_OrigemClick goes back to it when the
// clerk refuses to lose the note links, so this handler has to run before the choice can change.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TObject*) { oldOrigem = RG_Origem->ItemIndex(); }

// Reads the ORIGEM field and not the group's index, so a change that comes from the data gives the
// same screen as a click. RG_OrigemClick runs it first, before its own switch may write "M" into
// the field.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TObject*) {
  TDataSet& t = Titulo();
  if (!t.Active() || t.IsEmpty()) return;
  const std::string origem = t.FieldByName("ORIGEM").AsString();
  TabSheet6->SetTabVisible(origem == "M" || origem == "T" || origem == "A");
  Label32->SetVisible(origem == "M" || origem == "T" || origem == "A");
  // The contract fields need both origin "T" and a zero CONTRATO_CAMBIO. RG_OrigemExit tests the
  // same pair before it moves the focus to DBEdit18, so the two conditions have to change
  // together.
  const bool contrato = origem == "T" && Num(t.FieldByName("CONTRATO_CAMBIO")) == 0;
  for (TControl* c : std::initializer_list<TControl*>{Label40, DBEdit18, B_Contrato}) c->SetVisible(contrato);
  const bool academico = origem == "C";
  // These positions repeat the ones given in DeclaraCabecalho and win over them at every change of
  // origin. Moving the three controls means editing both places.
  lblDocumento->SetBounds(565, 104, lblDocumento->Width(), lblDocumento->Height());
  dbdtDocumento->SetBounds(622, 100, dbdtDocumento->Width(), dbdtDocumento->Height());
  b_Matricula->SetBounds(698, 99, b_Matricula->Width(), b_Matricula->Height());
  for (TControl* c : std::initializer_list<TControl*>{lblDocumento, dbdtDocumento, b_Matricula})
    c->SetVisible(academico);
}

// The group's value changes from the data too: the change part always, the click part only for
// the clerk's own choice (the group focused).
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TObject* Sender) {
  TDataSet& t = Titulo();
  if (!t.Active()) return;
  RG_OrigemChange(Sender);
  if (!RG_Origem->Focused()) return;
  const int indice = RG_Origem->ItemIndex();
  // 1.
  switch (indice) {
    case 0:
      TabSheet6->SetTabVisible(true);
      DBEdit20->SetEnabled(false);
      if (Editando(t)) t.FieldByName("ORIGEM").SetAsString("M");
      break;
    case 1:
    case 2:
      TabSheet6->SetTabVisible(true);
      DBEdit20->SetEnabled(false);
      break;
    // Covers index 3 and above, but also -1, when nothing is selected. For a title in dsEdit,
    // EmpresaPorReplicacao then overwrites the state of DBEdit20 chosen here; in an insert it
    // stands.
    default: TabSheet6->SetTabVisible(false); DBEdit20->SetEnabled(true);
  }
  // 2.
  if (t.State() == dsEdit) EmpresaPorReplicacao();
  // 3.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit2, DBEdit20})
    c->SetColor(c->Enabled() ? clWindow : clBtnFace);
  // 4.
  Preenche_Local_Cobranca();
  // 5. The note links go at once, both statements committed together.
  if (indice <= 2 || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
  // Reached only with index 3 or higher and at least one note in the open query, so a title
  // without notes changes origin with no question asked.
  if (MessageDlg("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?", mtWarning, {mbYes, mbNo}) ==
      mrYes) {
    // Both statements use the title's key: the first clears the note number on the title itself,
    // the second removes its rows from VENCIMENTOS_NOTA. They go straight to the tables and do not
    // post the record being edited.
    NaTransacao(Q_NotaEntrada.Database(), [&] {
      auto titulo = NovaConsulta(
          "UPDATE NORVA_FIN.TITULO_PAGAR\n"
          "   SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
          " WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
      titulo->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
      titulo->ExecSQL();
      auto vencimentos =
          NovaConsulta("DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA\n WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
      vencimentos->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
      vencimentos->ExecSQL();
    });
    // The reopening reads the list again after the removal and fires Q_NotaEntradaAfterOpen, which
    // sets the attachments button by what is left.
    Q_NotaEntrada.Close();
    Q_NotaEntrada.Open();
  } else {
    // The refusal puts back the group and the field separately. The range test matters because
    // oldOrigem is -1 when nothing was selected on entry, and Values() has no such entry.
    RG_Origem->SetItemIndex(oldOrigem);
    if (Editando(t) && oldOrigem >= 0 && oldOrigem < RG_Origem->Values().Count())
      t.FieldByName("ORIGEM").SetAsString(RG_Origem->Values()[oldOrigem]);
    if (RG_Origem->CanFocus()) RG_Origem->SetFocus();
  }
}

// Sends the clerk on to the contract when the origin asks for one. CanFocus() keeps the focus
// where it is while DBEdit18 is hidden or disabled.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TObject*) {
  TDataSet& t = Titulo();
  if (t.FieldByName("ORIGEM").AsString() == "T" && Num(t.FieldByName("CONTRATO_CAMBIO")) == 0 && DBEdit18->CanFocus())
    DBEdit18->SetFocus();
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject*) {
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  TDataSet& t = Titulo();
  // The supplier goes into the SQL text as plain digits, so 1523 gives "1523" with no decimals or
  // separators.
  const std::string fornecedor = FormatFloat("0", Num(t.FieldByName("CODIGO_FORNECEDOR")));
  // Lists the supplier's contracts and those with no supplier of their own, for which the name
  // comes from the contract type. DBEdit18Exit checks a typed number with the same types and the
  // same supplier test; keep the two in step, or the list would offer contracts the exit refuses.
  const Variant v = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\",\n"
      "       NVL(F.RAZAO_SOCIAL, FT.RAZAO_SOCIAL) \"Fornecedor\", C.DATA_EMISSAO \"Emissão\",\n"
      "       C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
      "  FROM NORVA_FIN.CONTRATO C\n"
      "  JOIN NORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR FT ON FT.CODIGO_FORNECEDOR = TC.CODIGO_FORNECEDOR_TIT\n"
      " WHERE TC.TIPO IN ('FO', 'DP', 'CG')\n"
      "   AND (C.CODIGO_FORNECEDOR = " +
          fornecedor +
          " OR C.CODIGO_FORNECEDOR IS NULL)\n"
          " ORDER BY C.ID_CONTRATO",
      2, 1, 1, pgWordSearch, "");
  // A null answer leaves the title untouched, without even putting it into edit.
  if (v.IsNull()) return;
  if (!Editando(t)) t.Edit();
  t.FieldByName("ID_CONTRATO").SetValue(v);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TObject*) {
  TDataSet& t = Titulo();
  // An empty contract passes: the check is for a wrong number, not for a missing one. It also has
  // to come before StrToFloat, which needs text to convert.
  if (t.FieldByName("ORIGEM").AsString() != "T" || DBEdit18->Text().empty()) return;
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ 1 FROM NORVA_FIN.CONTRATO C\n"
      "  JOIN NORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
      " WHERE C.ID_CONTRATO = :p_id_contrato AND TC.TIPO IN ('FO', 'DP', 'CG')\n"
      "   AND (C.CODIGO_FORNECEDOR = :p_fornecedor OR C.CODIGO_FORNECEDOR IS NULL)");
  q->ParamByName("p_id_contrato").SetAsFloat(StrToFloat(DBEdit18->Text()));
  q->ParamByName("p_fornecedor").SetValue(t.FieldValues("CODIGO_FORNECEDOR"));
  q->Open();
  if (!q->IsEmpty()) return;
  MessageDlg("Este contrato não pertence a este fornecedor !", mtWarning, {mbOK});
  // The focus goes back first, because Abort() leaves by exception and nothing after it runs.
  if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
  Abort();
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject*) {
  if (dbdtDocumento->CanFocus()) dbdtDocumento->SetFocus();
  TDataSet& t = Titulo();
  const std::string empresa = FormatFloat("0", Num(t.FieldByName("CODIGO_EMPRESA")));
  // The enrolment has no company in this query, so the filter goes through its grade to the
  // course, and the course's company is compared with the title's.
  const Variant v = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4044*/ M.NUMERO_MATRICULA \"Matricula\", M.ANO \"Ano\", P.CODIGO_PESSOA \"Código\",\n"
      "       P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
      "  FROM NORVA_ACAD.MATRICULA M\n"
      "  JOIN NORVA_ACAD.PESSOA P ON P.CODIGO_PESSOA = M.CODIGO_PESSOA\n"
      "  JOIN NORVA_ACAD.SERIE S ON S.CODIGO_SERIE = M.CODIGO_SERIE\n"
      "  JOIN NORVA_ACAD.CURSO C ON C.CODIGO_CURSO = S.CODIGO_CURSO\n"
      " WHERE C.CODIGO_EMPRESA = " +
          empresa +
          "\n"
          " ORDER BY P.NOME, M.ANO",
      1, 1, 1, pgWordSearch, "");
  if (v.IsNull()) return;
  if (!Editando(t)) t.Edit();
  t.FieldByName("DOCUMENTO").SetAsString(v.AsString());
}

// Only while the list is on screen (the note forms never show it): a typed title or a
// forecast may only stay "Outras Despesas".
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  auto* lista = dynamic_cast<TForm*>(Owner());
  // With no form as owner, or a hidden one, the origins stay as the earlier rules left them.
  if (!lista || !lista->Visible()) return;
  const std::string origem = Titulo().FieldByName("ORIGEM").AsString();
  if (origem != "D" && origem != "P") return;
  // Index 3 alone stays open. The list names positions in the group, so a new order of its choices
  // has to be followed here and in habilita_origem_previsao.
  for (std::size_t i : {0, 1, 2, 4, 5, 6}) OrigemHabilitada[i] = false;
  OrigemHabilitada[3] = true;
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  TDataSet& t = Titulo();
  const std::string situacao = t.FieldByName("SITUACAO_APROVACAO").AsString();
  // Needs all three: the title in edit, origin "P" and approval "N" or "V". An insert is left out,
  // since RegraE1 opens its fields.
  if (t.State() != dsEdit || t.FieldByName("ORIGEM").AsString() != "P" || (situacao != "N" && situacao != "V")) return;
  // Runs as E16, after E3 and E15 may have closed these same controls, so a forecast that passes
  // the test gets them back.
  for (TControl* c : std::initializer_list<TControl*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15})
    Habilita(c, true);
  for (TControl* c : std::initializer_list<TControl*>{B_Especie, b_adiciona, b_modifica, b_exclui, RG_Origem})
    c->SetEnabled(true);
  edmObservacao->SetReadOnly(false);
  edmObservacaoPagEletronico->SetReadOnly(false);
  for (std::size_t i : {0, 1, 2, 4, 5, 6}) OrigemHabilitada[i] = false;
  OrigemHabilitada[3] = true;
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(TObject*) {
  // The menu entry Vencimentos1 calls this handler too, so the button's own state is tested here;
  // otherwise the menu would work while the button is disabled.
  if (!SpeedButton6->Enabled() || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
  const double nota = Num(Q_NotaEntrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA"));
  if (nota < 1) return;
  // Created without an owner, so the pointer alone holds the form and frees it on return. The note
  // number must be set before ShowModal().
  ComponentPtr<TF_Titulo_Pagar_Vencimentos_Notas_Entrada> f =
      MakeComponent<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(nullptr);
  f->SetCaption("Vencimentos da Nota de Entrada");
  f->pb_Sequencial_Nota_Entrada = static_cast<int>(nota);
  f->ShowModal();
}

void TF_Titulo_Pagar_Detalhe::Q_NotaEntradaAfterOpen(TDataSet& DataSet) {
  B_AnexosNotaEntrada->SetEnabled(DataSet.Active() && !DataSet.IsEmpty());
  // FindField is tested because a column may be absent from the result; the format is then
  // skipped.
  if (TField* f = DataSet.FindField("VALOR_PAGO")) f->DisplayFormat = ",0.00";
  for (const char* c : {"VALOR_TOTAL", "ADIANTAMENTO"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = ",0.00";
}
