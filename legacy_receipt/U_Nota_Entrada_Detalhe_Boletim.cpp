// The return occurrence reports ("B.O.") behind a customer-return note: attaching the first
// report fills the note's customer, date and totals; each further report adds its total, and
// detaching subtracts it.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// A digits-only text for a statement's literal.
std::string Digitos(const std::string& texto) {
  // "12.345/0001-9" becomes "1234500019". Since only digits get through, no quote in the text can
  // end the literal it is placed in.
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

// Writes the report's link to the note (Nota 0: detaches it).
void VinculaBoletim(double BO, double Nota, bool AtualizaBoletim) {
  // NOTA_ENTRADA is set only on request; it is the flag by which the search in SpeedButton8Click
  // takes a report as free (0 or null). Reports with OPERACAO "R" are left alone, and NVL is
  // needed because in SQL a null compared with 'R' is not true and the row would be skipped.
  auto vinculo =
      NovaConsulta(std::string("UPDATE /*PRG #1754*/ NORVA_VEN.BOLETIM_OCORRENCIA_DEV\n"
                               "   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA") +
                   (AtualizaBoletim ? ", NOTA_ENTRADA = :NOTA_ENTRADA" : "") +
                   "\n WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND NVL(OPERACAO, 'X') <> 'R'");
  // Nota 812 writes key 812 and, when requested, flag 1; Nota 0 writes a null key and flag 0.
  if (Nota != 0)
    vinculo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota);
  else
    vinculo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").Clear();
  // The parameter exists only when the text above includes the column, so it is set under the same
  // condition.
  if (AtualizaBoletim) vinculo->ParamByName("NOTA_ENTRADA").SetAsInteger(Nota != 0 ? 1 : 0);
  vinculo->ParamByName("ID_BOLETIM_OCORRENCIA_DEV").SetAsFloat(BO);
  vinculo->ExecSQL();
}

}  // namespace

// Both group boxes start hidden. The attach and detach handlers apply the financial rule only
// while GRB_RegraFinanceira is visible.
void TF_Nota_Entrada_Detalhe::CriaBoletim(TDataSource* DS) {
  using F = TF_Nota_Entrada_Detalhe;
  GroupBox6 =
      Add<TGroupBox>(this, "GroupBox6", {.Parent = TabSheetDados, .Caption = "Boletim Ocorrência", .Visible = false});
  SpeedButton8 = Add<TSpeedButton>(
      this, "SpeedButton8", {.Parent = GroupBox6, .Caption = "Adiciona", .OnClick = Bind(this, &F::SpeedButton8Click)});
  SpeedButton9 = Add<TSpeedButton>(
      this, "SpeedButton9", {.Parent = GroupBox6, .Caption = "Exclui", .OnClick = Bind(this, &F::SpeedButton9Click)});
  PopupBO = Add<TPopupMenu>(this, "PopupBO");
  AddMenuItems(this, PopupBO->Items(),
               {{&MenuItem9, "MenuItem9", "Adiciona", "", Bind(this, &F::SpeedButton8Click)},
                {&MenuItem11, "MenuItem11", "Exclui", "", Bind(this, &F::SpeedButton9Click)}});
  DBGrid10 = Add<TDBGrid>(this, "DBGrid10",
                          {.Parent = GroupBox6, .ReadOnly = true, .DataSource = &DS_BO, .PopupMenu = PopupBO});
  // Multiple selection lets SpeedButton9Click see that more than one row is marked and detach
  // none.
  DBGrid10->SetOptions(DBGrid10->Options() + dgMultiSelect);
  SetColumns(DBGrid10, {{.FieldName = "ID_BOLETIM_OCORRENCIA_DEV", .Title = "B.O.", .Width = 60},
                        {.FieldName = "DATA", .Title = "Data", .Width = 80},
                        {.FieldName = "SEQUENCIAL_PEDIDO", .Title = "Pedido", .Width = 70},
                        {.FieldName = "NF", .Title = "N.F.", .Width = 70},
                        {.FieldName = "TIPO_DEVOLUCAO", .Title = "Tipo Devolução", .Width = 90}});
  GRB_RegraFinanceira = Add<TGroupBox>(this, "GRB_RegraFinanceira",
                                       {.Parent = TabSheetDados, .Caption = "Regra Financeira", .Visible = false});
  cxDB_RegraFinanceira = Add<TDBRadioGroup>(this, "cxDB_RegraFinanceira",
                                            {.Parent = GRB_RegraFinanceira,
                                             .DataSource = DS,
                                             .DataField = "REGRA_FINANCEIRA_DEVOLUCAO",
                                             .Items = {"Ressarcimento", "Compensação"}});
  // The values pair with the captions by position: index 0 is "Ressarcimento" and stores "R",
  // index 1 is "Compensação" and stores "C". Reordering one list without the other would store the
  // wrong letter, and SetItemIndex(0) in the handlers below relies on this order too.
  TStringList valores;
  valores.Add("R");
  valores.Add("C");
  cxDB_RegraFinanceira->SetValues(std::move(valores));
  // The first half finds the outgoing note through the order, the second through the report's own
  // note key, for options C and N only. UNION removes the row when both halves find the same one.
  // Both joins are inner, so a report without an outgoing note is not listed.
  Declara(Q_BO,
          {.Sql = "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
                  "       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA NF,\n"
                  "       DECODE(B.OPERACAO, 'I', 'Integral', 'Parcial') TIPO_DEVOLUCAO\n"
                  "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                  "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                  " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.OPERACAO, 'X') <> 'R'\n"
                  "UNION\n"
                  "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
                  "       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') DESC_RECEPCAO_FISICA, NS.NOTA_SAIDA NF,\n"
                  "       DECODE(B.OPERACAO, 'I', 'Integral', 'Parcial') TIPO_DEVOLUCAO\n"
                  "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                  "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = B.SEQUENCIAL_NOTA_SAIDA\n"
                  " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NVL(B.OPERACAO, 'X') <> 'R'\n"
                  "   AND B.OPCAO_DEVOLUCAO IN ('C', 'N')\n"
                  " ORDER BY 1"});
}

// Runs after each attach or detach, because the handlers judge by the rows of Q_BO whether a
// report is the first one.
void TF_Nota_Entrada_Detalhe::AbreBO() {
  Q_BO.Close();
  Q_BO.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_BO.Open();
}

// Adjusts the note's totals for one report and must run before Q_BO is reopened, since it reads
// there whether reports were already attached. A first report of 150 sets TOTAL_PRODUTOS to 150, a
// second of 50 makes it 200, and detaching the first leaves 50.
void TF_Nota_Entrada_Detalhe::PreencherDados(double BO, bool Adiciona) {
  TQuery& nota = *MainTable;
  if (nota.FieldByName("IMPORTADA").AsInteger() != 0) return;  // an imported note keeps the document's totals
  std::unique_ptr<TQuery> totalBoletim;
  // Each group of product, price and unit is rounded to cents before the sum. Lines in KG, or
  // without a unit, are valued by weight and the rest by quantity: 10.555 kg at 3.10 gives
  // 32.7205, rounded to 32.72. Grouping by outgoing note keeps the total from being multiplied
  // when the order has several notes; each group carries the same total and only the first row is
  // read.
  TQuery* t = AbreConsulta(
      totalBoletim,
      "SELECT /*PRG #1754*/ B.CODIGO_CLIENTE, SUM(X.VALOR) TOTAL\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  LEFT JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "   AND NS.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
      "  JOIN (SELECT I.ID_BOLETIM_OCORRENCIA_DEV, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,\n"
      "               NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') UNIDADE,\n"
      "               ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN I.PESO ELSE I.QUANTIDADE END\n"
      "                         * I.VALOR_UNITARIO), 2) VALOR\n"
      "          FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
      "         GROUP BY I.ID_BOLETIM_OCORRENCIA_DEV, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,\n"
      "                  NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG')) X ON X.ID_BOLETIM_OCORRENCIA_DEV = "
      "B.ID_BOLETIM_OCORRENCIA_DEV\n"
      " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = " +
          FormatFloat("0", BO) +
          "\n"
          " GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE");
  // A report without items gives no row and counts as 0.
  const double total = t->IsEmpty() ? 0 : t->FieldByName("TOTAL").AsFloat();
  if (!Editando()) nota.Edit();
  const double produtos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat();
  if (Adiciona && !Q_BO.IsEmpty()) {
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(produtos + total);
  } else if (Adiciona) {
    // Only the first report sets the customer; later ones just add their value.
    nota.FieldByName("CODIGO_CLIENTE")
        .SetValue(t->IsEmpty() ? Variant::Null() : t->FieldByName("CODIGO_CLIENTE").Value());
    // Setting the field from code does not fire the edit's exit event, so its handler is called by
    // hand.
    DBEdit1Exit(DBEdit1);
    // A date already entered is kept. The whole part of a date-time is the day and the fraction
    // the time, so floor turns 45000.75 into 45000, the same day at midnight.
    if (nota.FieldByName("DATA_EMISSAO").IsNull())
      nota.FieldByName("DATA_EMISSAO").SetAsDateTime(std::floor(DataHoraServidor()));
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(total);
  } else {
    nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(produtos - total);
  }
  // All three cases end here, so the note's total follows the products' total.
  nota.FieldByName("VALOR_TOTAL").SetAsFloat(nota.FieldByName("TOTAL_PRODUTOS").AsFloat());
}

// Stops the attachment when another note, in a situation other than C or R, already holds the
// report. The current note is excluded, so its own link does not count as a conflict.
void TF_Nota_Entrada_Detalhe::PesquisaBO(double BO) {
  std::unique_ptr<TQuery> q;
  TQuery* n = AbreConsulta(q,
                           "SELECT /*PRG #1754*/ N.NOTA_ENTRADA\n"
                           "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                           "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = B.SEQUENCIAL_NOTA_ENTRADA\n"
                           " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = " +
                               FormatFloat("0", BO) +
                               "\n"
                               "   AND N.SITUACAO NOT IN ('C', 'R') AND NVL(B.OPERACAO, 'X') <> 'R'\n"
                               "   AND N.SEQUENCIAL_NOTA_ENTRADA <> " +
                               FormatFloat("0", ChaveNota()));
  // No such note means the caller goes on; otherwise the message is shown and Abort() ends the
  // whole click.
  if (n->IsEmpty()) return;
  MessageDlg("Este B.O. já está cadastrado para a Nota Fiscal de Nº " + n->FieldByName("NOTA_ENTRADA").AsString() +
                 ". Verifique esta Nota Fiscal ou selecione um novo B.O. !",
             mtWarning, {mbOK});
  Abort();
}

void TF_Nota_Entrada_Detalhe::SpeedButton8Click(TObject*) {
  // This return comes before aoFim exists, so a refused click recalculates nothing.
  if (!SpeedButton8->Enabled() || !Editando() || solicita_boletim_ocorrencia != 1) return;
  TQuery& nota = *MainTable;
  // 6. Whatever became of the attachment: the note's value and weights, and the financial rule
  // a card-paid order fixes.
  struct TAoFim {
    TF_Nota_Entrada_Detalhe& f;
    // Runs on every way out from here on, including a cancelled search and an Abort(). The
    // catch-all is required: an exception leaving a destructor would end the program.
    ~TAoFim() {
      try {
        f.AtualizaValorNota();
        f.Valor_Total();
        f.PesoNota();
        if (f.GRB_RegraFinanceira->Visible()) {
          // Enabled first, so a choice locked by an earlier run is released when
          // verificaBOVendaCartao() no longer holds. When it does, the field, the shown item and
          // the lock are set together.
          f.cxDB_RegraFinanceira->SetEnabled(true);
          if (f.verificaBOVendaCartao()) {
            if (!f.Editando()) f.MainTable->Edit();
            f.MainTable->FieldByName("REGRA_FINANCEIRA_DEVOLUCAO").SetAsString("R");
            f.cxDB_RegraFinanceira->SetItemIndex(0);
            f.cxDB_RegraFinanceira->SetEnabled(false);
          }
        }
      } catch (...) {
        // The attachment's own outcome is the one to report.
      }
    }
  } aoFim{*this};
  // 1. Free reports of the note's company and customer (or of the customer's head office).
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
      "       DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') \"Efetuar Devolução Física\",\n"
      "       C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\"\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
      " WHERE NVL(B.NOTA_ENTRADA, 0) = 0 AND NVL(B.OPERACAO, 'X') <> 'R'\n"
      "   AND B.CODIGO_EMPRESA = " +
          FormatFloat("0", nota.FieldByName("CODIGO_EMPRESA").AsFloat()) +
          "\n"
          "   AND (B.CODIGO_CLIENTE = " +
          FormatFloat("0", nota.FieldByName("CODIGO_CLIENTE").AsFloat()) + " OR C.CGC_MATRIZ = '" +
          Digitos(nota.FieldByName("CGC_CLIENTE").AsString()) + "')",
      1, 1, 1, pgWordSearch, "");
  // 2.
  if (escolhido.IsNull()) return;
  const double bo = escolhido.AsFloat();
  // 3.
  if (DBEdit7->Focused() && DBEdit29->CanFocus()) DBEdit29->SetFocus();
  // 4.
  std::unique_ptr<TQuery> itens;
  // COUNT without grouping gives exactly one row, so QTD can be read without testing for an empty
  // result.
  TQuery* i = AbreConsulta(itens,
                           "SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
                           "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                           "    ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV\n"
                           " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = " +
                               FormatFloat("0", bo) + " AND NVL(B.OPERACAO, 'X') <> 'R'");
  if (i->FieldByName("QTD").AsInteger() == 0) {
    MessageDlg("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ", mtWarning,
               {mbOK});
    Abort();
  }
  // A report still counted by another active note is not taken from it.
  PesquisaBO(bo);
  // 5.
  const Variant produtos = nota.FieldByName("TOTAL_PRODUTOS").Value();
  // Both totals are kept as Variants before any change, so a null goes back as null and not as 0
  // if the attachment fails.
  const Variant total = nota.FieldByName("VALOR_TOTAL").Value();
  try {
    // Read before the steps below, because AbreBO reloads Q_BO and the answer would change. The
    // order matters: totals first, then the save that a first report needs, then the link with the
    // note's key, and last the list.
    const bool primeiro = Q_BO.IsEmpty();
    PreencherDados(bo, true);
    if (primeiro) GravaEEdita();  // a new note gets its key before the report points at it
    VinculaBoletim(bo, ChaveNota(), v_atualiza_boletim);
    AbreBO();
  } catch (const Exception& e) {
    // Undoes the link even if the failure came before it was written; clearing it twice does no
    // harm. The dataset may have left edit state during the save, hence the test before the totals
    // are put back.
    VinculaBoletim(bo, 0, v_atualiza_boletim);
    if (!Editando()) nota.Edit();
    nota.FieldByName("TOTAL_PRODUTOS").SetValue(produtos);
    nota.FieldByName("VALOR_TOTAL").SetValue(total);
    MessageDlg("Problemas ao adicionar o B.O.! " + e.Message(), mtError, {mbOK});
  }
}

// Detaches the current report, with the same conditions as attaching plus an open, non-empty list.
void TF_Nota_Entrada_Detalhe::SpeedButton9Click(TObject*) {
  if (!SpeedButton9->Enabled() || !Editando() || solicita_boletim_ocorrencia != 1) return;
  if (!Q_BO.Active() || Q_BO.IsEmpty()) return;
  // Read before anything else, since the error path still needs the key after Q_BO may have been
  // closed or reloaded.
  const double bo = Q_BO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat();
  try {
    // With two or more rows selected the question is not even asked, as the first condition
    // already fails, and the list is only reloaded.
    if (DBGrid10->SelectedRowCount() < 2 &&
        MessageDlg("Deseja excluir o registro selecionado?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
      VinculaBoletim(bo, 0, v_atualiza_boletim);
      // The report's value is computed again from its items by its own key, so it can be
      // subtracted although the link is already gone.
      PreencherDados(bo, false);
    }
    AbreBO();
    if (GRB_RegraFinanceira->Visible()) {
      cxDB_RegraFinanceira->SetReadOnly(false);
      if (verificaBOVendaCartao()) {
        cxDB_RegraFinanceira->SetItemIndex(0);
        cxDB_RegraFinanceira->SetReadOnly(true);
      }
    }
  } catch (const EAbort&) {
    // Caught ahead of the general handler, so an Abort() goes on to the caller without an error
    // message and without linking the report again.
    throw;
  } catch (const Exception& e) {
    // Points the report back at the note, because the failure may have come after the link was
    // cleared.
    VinculaBoletim(bo, ChaveNota(), v_atualiza_boletim);
    MessageDlg("Problemas ao excluir o B.O.! " + e.Message(), mtError, {mbOK});
  }
}
