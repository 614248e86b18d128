// The "Documento" tab's amounts: the amount payable today, the updated value, the field exits
// with their mutual exclusions, the due dates, the value conversion of a new title, the day
// quotation, the exchange closing and the payments outside modalities.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "core/session_routines.h"
#include "core/sql_blocks.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

// Null until DefineDataHojeTitulo supplies a source; while it is null, DataHojeTitulo falls back
// to the system date.
TDataHoje hojeTitulo = nullptr;

// Focus is requested only when the control can take it, because field exits call this for edits
// that may be disabled at that moment.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

void DefineDataHojeTitulo(TDataHoje Hoje) { hojeTitulo = Hoje; }
TDateTime DataHojeTitulo() { return hojeTitulo ? hojeTitulo() : Date(); }

// Builds the amount from the title's fields as they stand in the dataset, unsaved edits included,
// and writes nothing. A title that already has a settlement date is worth 0. The figures are
// combined in a fixed order: abatement, late charges, discounts, then the slip fee.
double TF_Titulo_Pagar_Detalhe::Valor_Liquido_Hoje() {
  TDataSet& t = Titulo();
  auto v = [&](const char* c) { return Num(t.FieldByName(c)); };
  // The time of day is dropped here and from the dates compared below, so the differences are
  // whole days.
  const TDateTime hoje = DateOf(DataHojeTitulo());
  // 1.
  if (!Vazio(t.FieldByName("DATA_BAIXA"))) return 0;
  // 2.
  const double abatimento = v("ABATIMENTO");
  double base = v("VALOR");
  if (abatimento > 0) base -= abatimento;
  // 3. A due date on a weekend counts as the Monday after.
  const TField& original = t.FieldByName("DATA_VENCIMENTO_ORIGINAL");
  const bool semOriginal = Vazio(original);
  const TDateTime vencimento = semOriginal ? 0 : DateOf(original.AsDateTime());
  TDateTime referencia = vencimento;
  // DayOfWeek counts from Sunday = 1, so this asks whether today is a Monday. A title due Saturday
  // the 10th is then compared as if due Monday the 12th and owes no fine or daily interest that
  // day; on Tuesday the 13th the shift no longer applies and three days are charged, counted from
  // the 10th.
  if (!semOriginal && DayOfWeek(hoje) == 2) {
    if (DayOfWeek(vencimento) == 7)
      referencia = vencimento + 2;
    else if (DayOfWeek(vencimento) == 1)
      referencia = vencimento + 1;
  }
  const bool vencido = hoje > referencia;
  // 4. - 6.
  const double multa = vencido && v("MULTA") > 0 ? v("MULTA") : 0;
  const double mora = vencido && v("MORA_DIARIA") > 0 ? (hoje - referencia) * v("MORA_DIARIA") : 0;
  // Unlike the fine and the daily interest, this interest amount is charged whether or not the
  // title is overdue.
  const double juros = v("VALOR_JUROS") > 0 ? v("VALOR_JUROS") : 0;
  // 7.
  double desconto = 0;
  const TField& limite = t.FieldByName("DATA_DESCONTO");
  // The limit date is inclusive: a discount valid until today still counts. A percentage is taken
  // on the full VALOR, not on the value after abatement, so 2% of 1000 is 20 even when the
  // abatement is 100.
  if (!Vazio(limite) && DateOf(limite.AsDateTime()) >= hoje && v("DESCONTO") > 0)
    desconto = t.FieldByName("DESC_TIPO_DESCONTO").AsString() != "%" ? v("DESCONTO") : v("DESCONTO") / 100 * v("VALOR");
  // 8.
  double descontoDiario = 0;
  // Earned per day of early payment, measured from the unshifted due date: 1.50 a day paid four
  // days early gives 6.00.
  if (!semOriginal && vencimento > hoje && v("DESCONTO_DIARIO") > 0)
    descontoDiario = v("DESCONTO_DIARIO") * (vencimento - hoje);
  // 9.
  double total = base + multa + mora + juros;
  // Without an abatement both discounts add up; with one, only a single discount is taken, and the
  // dated one goes first. With VALOR 1000, discount 20 and daily discount 6 the result is 974;
  // with an abatement of 100 it is 900 - 20 = 880.
  if (abatimento <= 0)
    total -= desconto + descontoDiario;
  else
    total -= desconto > 0 ? desconto : descontoDiario;
  // 10.
  return total + v("TAXA_BOLETO");
}

// Most field exits end here. The updated value comes from the database query, while the net value
// is computed locally by Valor_Liquido_Hoje. The query is reopened even when the title is only
// being viewed, but the two fields are written only in edit or insert state.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  TDataSet& t = Titulo();
  Q_ValorAtualizado.Close();
  Q_ValorAtualizado.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_ValorAtualizado.Open();
  if (!Editando(t)) return;
  t.FieldByName("VALOR_ATUALIZADO")
      .SetAsFloat(Q_ValorAtualizado.IsEmpty() ? 0 : Num(Q_ValorAtualizado.FieldByName("VALOR_ATUALIZADO")));
  t.FieldByName("VALOR_LIQUIDO").SetAsFloat(Valor_Liquido_Hoje());
}

// Gives 1 when the function returns nothing, so a caller that multiplies by the result keeps its
// amount unchanged.
double TF_Titulo_Pagar_Detalhe::Valor_Indice_Hoje(double Indice) {
  auto q = NovaConsulta("SELECT /*PRG #4044*/ NORVA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)) VALOR FROM DUAL");
  q->ParamByName("INDICE").SetAsFloat(Indice);
  q->Open();
  if (q->IsEmpty() || q->FieldByName("VALOR").IsNull()) return 1;
  return q->FieldByName("VALOR").AsFloat();
}

double TF_Titulo_Pagar_Detalhe::Valor_Pago_Sem_Modalidade() {
  ReabreBaixa(sql_baixa);
  SubstituiNoSQL(Q_Baixa, "/*FILTRO*/", "AND pagamento_titulo.id_titulo_pagar_modalidade is null");
  ReabreBaixa(Q_Baixa.SQL.Text());
  if (Q_Baixa.IsEmpty()) return 0;
  double soma = 0;
  const TBookmark marca = Q_Baixa.GetBookmark();
  for (Q_Baixa.First(); !Q_Baixa.Eof(); Q_Baixa.Next()) {
    const double bruto = Num(Q_Baixa.FieldByName("VALOR_BRUTO"));
    // A reversal counts against the payments: 100 paid and 40 reversed add up to 60.
    soma += Num(Q_Baixa.FieldByName("ESTORNO")) != 0 ? -bruto : bruto;
  }
  Q_Baixa.GotoBookmark(marca);
  return soma;
}

// The day quotation of a third currency; with `atualiza` (the currency exit) its text too.
void TF_Titulo_Pagar_Detalhe::CotacaoDia(bool atualiza) {
  TDataSet& t = Titulo();
  const TField& indice = t.FieldByName("CODIGO_INDICE");
  // True only for a filled currency that is neither the national one nor the first foreign one.
  const bool terceira =
      !Vazio(indice) && Num(indice) != Config("MOEDA_NACIONAL") && Num(indice) != Config("MOEDA_ESTRANGEIRA1");
  Label45->SetVisible(terceira);
  DBText28->SetVisible(terceira);
  // The label and the text follow the currency on every call; the quotation itself is fetched only
  // when asked for and while the title can be written.
  if (!terceira || !atualiza || !Editando(t)) return;
  Q_CotacaoDia.Close();
  Q_CotacaoDia.ParamByName("codigo_indice").SetValue(indice.Value());
  Q_CotacaoDia.Open();
  t.FieldByName("COTACAO_DIA").SetValue(Q_CotacaoDia.FieldValues("COTACAO_DIA"));
}

void TF_Titulo_Pagar_Detalhe::Verifica_Fechamento_Cambio() {
  TDataSet& t = Titulo();
  try {
    auto q = NovaConsulta("SELECT /*PRG #4044*/ moeda_nacional FROM NORVA.CONFIG_NORVA");
    q->Open();
    if (!q->IsEmpty())
      pnlFechamentoCambio->SetVisible(Num(t.FieldByName("CODIGO_INDICE")) != Num(q->FieldByName("MOEDA_NACIONAL")));
  } catch (const Exception&) {
    pnlFechamentoCambio->Hide();
  }
  // With the panel visible the closing data belongs to the title and stays; otherwise the date and
  // the amount are emptied below.
  if (pnlFechamentoCambio->Visible()) return;
  // Only what differs is written, so an untouched national title shows no pending change.
  TField& data = t.FieldByName("DATA_FECHAMENTO_CAMBIO");
  TField& valor = t.FieldByName("VALOR_FECHAMENTO_CAMBIO");
  if (data.IsNull() && (valor.IsNull() || valor.AsFloat() == 0)) return;
  // Unlike the field exits, this puts the dataset in edit state by itself, since there is
  // something to clear.
  if (!Editando(t)) t.Edit();
  data.Clear();
  valor.SetAsFloat(0);
}

// Turns the percentage into an amount: 2% on a VALOR of 1500 gives a MULTA of 30. A zero
// percentage leaves a typed amount alone, and the net value is recalculated either way.
void TF_Titulo_Pagar_Detalhe::RegraMultaPerc() {
  TDataSet& t = Titulo();
  if (Num(t.FieldByName("JUROS_MULTA")) > 0 && Editando(t))
    t.FieldByName("MULTA").SetAsFloat(Num(t.FieldByName("JUROS_MULTA")) * Num(t.FieldByName("VALOR")) / 100);
  Calcula_Valor_Liquido();
}

// The percentage is per day: 0.1 on a VALOR of 1500 gives 1.50 daily. Daily interest and the fixed
// VALOR_JUROS exclude each other; here the daily one wins, and in DBEdit12Exit the fixed one does.
void TF_Titulo_Pagar_Detalhe::RegraMoraPerc() {
  TDataSet& t = Titulo();
  if (!Editando(t)) return;
  if (Num(t.FieldByName("JUROS_MORA")) > 0)
    t.FieldByName("MORA_DIARIA").SetAsFloat(Num(t.FieldByName("JUROS_MORA")) * Num(t.FieldByName("VALOR")) / 100);
  if (Num(t.FieldByName("MORA_DIARIA")) != 0 && Num(t.FieldByName("VALOR_JUROS")) != 0)
    t.FieldByName("VALOR_JUROS").SetAsFloat(0);
  Calcula_Valor_Liquido();
}

// A limit on the due date itself is accepted. A later one brings the warning and the focus back to
// the date, but is erased only while the title is being edited.
void TF_Titulo_Pagar_Detalhe::ChecaDataDesconto() {
  TDataSet& t = Titulo();
  const TField& limite = t.FieldByName("DATA_DESCONTO");
  const TField& vencimento = t.FieldByName("DATA_VENCIMENTO");
  if (Vazio(limite) || Vazio(vencimento) || DateOf(limite.AsDateTime()) <= DateOf(vencimento.AsDateTime())) return;
  MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
             mtInformation, {mbOK});
  if (Editando(t)) t.FieldByName("DATA_DESCONTO").Clear();
  Foca(DBDateEdit4);
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TObject*) { RegraMultaPerc(); }

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(TObject*) {
  ChecaDataDesconto();
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit(TObject*) {
  ChecaDataDesconto();
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TObject*) { RegraMoraPerc(); }

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TObject*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TObject*) {
  TDataSet& t = Titulo();
  if (!Editando(t)) return;
  if (Num(t.FieldByName("VALOR_JUROS")) != 0 && Num(t.FieldByName("MORA_DIARIA")) != 0) {
    t.FieldByName("MORA_DIARIA").SetAsFloat(0);
    // The percentage must go too, or the next RegraMoraPerc would rebuild MORA_DIARIA from it and
    // erase the interest just typed.
    t.FieldByName("JUROS_MORA").SetAsFloat(0);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TObject*) {
  TDataSet& t = Titulo();
  if (!Editando(t)) return;
  // The daily discount just entered replaces the dated one, whose limit date goes with it. The
  // exits of the discount and of its type do the opposite.
  if (Num(t.FieldByName("DESCONTO_DIARIO")) > 0 && Num(t.FieldByName("DESCONTO")) > 0) {
    t.FieldByName("DESCONTO").SetAsFloat(0);
    t.FieldByName("DATA_DESCONTO").Clear();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TObject*) {
  TDataSet& t = Titulo();
  if (!Editando(t)) return;
  // A discount needs a type and a limit date, so both controls open and the focus moves to the
  // type; the daily discount is dropped. With no discount the date is cleared, both controls close
  // and the focus skips to DBEdit16.
  if (Num(t.FieldByName("DESCONTO")) != 0) {
    DBDateEdit4->SetEnabled(true);
    Habilita(DBComboBox1, true);
    Foca(DBComboBox1);
    if (Num(t.FieldByName("DESCONTO_DIARIO")) != 0) t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
  } else {
    t.FieldByName("DATA_DESCONTO").Clear();
    DBDateEdit4->SetEnabled(false);
    Habilita(DBComboBox1, false, clMenu);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TObject*) {
  TDataSet& t = Titulo();
  if (!Editando(t)) return;
  // Repeats the exclusion of the discount's own exit, then leads on to the limit date, the next
  // step of the same entry.
  if (Num(t.FieldByName("DESCONTO")) != 0) {
    DBDateEdit4->SetEnabled(true);
    Foca(DBDateEdit4);
    if (Num(t.FieldByName("DESCONTO_DIARIO")) != 0) t.FieldByName("DESCONTO_DIARIO").SetAsFloat(0);
  } else {
    t.FieldByName("DATA_DESCONTO").Clear();
    DBDateEdit4->SetEnabled(false);
    Foca(DBEdit16);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TObject*) {
  TDataSet& t = Titulo();
  if (Editando(t) && Num(t.FieldByName("TAXA_BOLETO")) != 0) Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TObject*) {
  TDataSet& t = Titulo();
  // The original due date is only a default: once DATA_VENCIMENTO holds a date, a change in the
  // original one does not overwrite it.
  if (!DBDateEdit3->CanFocus() || !Vazio(t.FieldByName("DATA_VENCIMENTO"))) return;
  DBDateEdit3->SetText(DBDateEdit2->Text());
  // An untouched date mask reads as blanks and slashes rather than as an empty text, so both forms
  // are tested before the field is filled.
  if (DBDateEdit2->Text() != "  /  /    " && !DBDateEdit2->Text().empty() && Editando(t))
    t.FieldByName("DATA_VENCIMENTO").SetValue(t.FieldValues("DATA_VENCIMENTO_ORIGINAL"));
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TObject*) {
  TDataSet& t = Titulo();
  if (Vazio(t.FieldByName("DATA_VENCIMENTO"))) {
    MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, {mbOK});
    Foca(DBDateEdit3);
    // Abort raises a silent exception, so neither the discount check nor the recalculation runs
    // without a due date.
    Abort();
  }
  if (!DBDateEdit4->Text().empty()) ChecaDataDesconto();
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TObject*) {
  TDataSet& t = Titulo();
  // 1.
  GeraCustoTituloPagar();
  // 2.
  RegraMultaPerc();
  // Both rules derive their amounts from VALOR, so they run again whenever it may have changed.
  RegraMoraPerc();
  // 3. A new title's figures in the national and the title's currency.
  if (t.State() != dsInsert) return;
  Q_Cotacao.Close();
  Q_Cotacao.ParamByName("ORIGEM").SetAsString(t.FieldByName("ORIGEM").AsString());
  Q_Cotacao.ParamByName("VALOR").SetValue(t.FieldValues("VALOR_CAMBIO"));
  Q_Cotacao.ParamByName("HOJE").SetValue(t.FieldValues("DATA_EMISSAO"));
  Q_Cotacao.ParamByName("CODIGO_INDICE").SetValue(t.FieldValues("CODIGO_INDICE"));
  Q_Cotacao.Open();
  const double valor = Num(t.FieldByName("VALOR"));
  const double indice = Num(t.FieldByName("CODIGO_INDICE"));
  const double cotacao = Valor_Indice_Hoje(indice);
  // For a VALOR of 200 at a rate of 5, a currency other than 1 stores 200 as VALOR_TOTAL and 1000
  // as VALOR_TITULO; currency 1 stores them the other way round.
  if (indice != 1) {
    t.FieldByName("VALOR_TOTAL").SetAsFloat(valor);
    t.FieldByName("VALOR_TITULO").SetAsFloat(valor * cotacao);
  } else {
    t.FieldByName("VALOR_TOTAL").SetAsFloat(valor * cotacao);
    t.FieldByName("VALOR_TITULO").SetAsFloat(valor);
  }
  // Comes after the two rules because their recalculation also writes VALOR_ATUALIZADO; on a new
  // title the converted value must be the last one written.
  t.FieldByName("VALOR_ATUALIZADO").SetAsFloat(valor * cotacao);
  t.FieldByName("VALOR_ABERTO").SetAsFloat(valor);
  t.FieldByName("VALOR_CAMBIO").SetValue(Q_Cotacao.FieldValues("VALOR_CAMBIO"));
  t.FieldByName("COTACAO_HOJE").SetValue(Q_Cotacao.FieldValues("COTACAO_HOJE"));
}
