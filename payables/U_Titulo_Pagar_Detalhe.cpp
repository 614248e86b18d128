// The detail form's life cycle: creation, the opening sequence, saving, the instalments, the
// tab changes, the hosting of the modality tab, the occurrence viewer and closing.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "payables/detalhe_comum.h"
#include "payables/notas_abertas.h"

#include "core/call_registry.h"
#include "core/module_query.h"
#include "core/record_changes.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

// Drives one payable title's record form through a whole session. FormCreate builds the helper
// dialogs and the origin choices; FormShow then ties the form to the title current in the list's
// dataset, reopens the dependent queries for that title's key and applies the enabling rules in
// stages. The button and tab handlers work on that same dataset row through Titulo(), so they
// often put it back into edit after saving or reloading. FormClose settles pending changes, can
// refuse to close, and resets captions and controls because the same form object serves the next
// title. gerou_parcela links two of these steps: the instalment button sets it and FormClose reads
// it to refresh the list.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* AOwner, TDataSource* DS_TituloPagar)
    : TF_DetailGrid2(AOwner), DS_TituloPagar(DS_TituloPagar) {
  using F = TF_Titulo_Pagar_Detalhe;
  SetName("F_Titulo_Pagar_Detalhe");
  SetCaption("Título Pagar Detalhe");
  SetWidth(1180);  // every page's tab and the header's names show whole on a desk of 1366
  SetHeight(640);
  DeclaraConsultas();
  // The instalment button sits right after the 8-pixel divider, which itself follows three
  // standard buttons. With a LarguraBotao of 76, for instance, the divider starts at 228 and the
  // button at 236. FormShow moves both when it hides B_Novo, so a change of widths here has to be
  // carried there.
  AddToolButtons(
      this, ToolBar1, {.Width = 100, .Height = 38, .Left = 3 * LarguraBotao + 8},
      {{&b_parcela, "b_parcela", "G&erar Parcelas", Bind(this, &F::b_parcelaClick), "Gera as parcelas do Título"}});
  ToolButton1 = Add<TSpeedButton>(this, "ToolButton1", {.Parent = ToolBar1, .Bounds = {3 * LarguraBotao, 0, 8, 38}});
  DeclaraCabecalho();
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  DeclaraAbas();
  DeclaraRelatorio();
  // A starting value; FormShow replaces it at each opening with a field that is enabled at that
  // moment.
  FirstTabField = DBEdit1;
  OnDestroy = Bind(this, &F::FormDestroy);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  // The pointer is a global that the latest detail form to be created overwrites, so it is cleared
  // only when the dialog belongs to this form. Without the owner test, destroying one detail form
  // would take the dialog away from another.
  if (F_GerarParcelasContasPagar && F_GerarParcelasContasPagar->Owner() == this) F_GerarParcelasContasPagar = nullptr;
}

// True when either kind of note form is open. FormClose uses it to leave out the apportionment
// check in that case.
bool TF_Titulo_Pagar_Detalhe::FormularioNotaExiste() const {
  return NotaDetalheAntiga() != nullptr || NotaDetalheUnificada() != nullptr;
}

void TF_Titulo_Pagar_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  // Owned by this form, so that a second list (the note forms make one per call) never meets
  // the names of the first one's dialogs.
  F_Titulo_Pagar_Detalhe_Custo = NewComponent<TF_Titulo_Pagar_Detalhe_Custo>(this, this);
  // Banking's form, when that library is in the module; its buttons say so otherwise.
  F_Titulo_Pagar_Detalhe_Modalidade = CriaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = this});
  // Unlike the dialogs held in members, this one is reached through a global, so creating a second
  // detail form redirects it to that form's dialog.
  F_GerarParcelasContasPagar = NewComponent<TF_GerarParcelasContasPagar>(this, DS_TituloPagar);
  F_Titulo_Pagar_Detalhe_Ocorrencia = NewComponent<TF_Titulo_Pagar_Detalhe_Ocorrencia>(this, this);
  F_Titulo_Pagar_Detalhe_Anexos = NewComponent<TF_Titulo_Pagar_Detalhe_Anexos>(this, this);
  F_Titulo_Pagar_Detalhe_Anexos->OnCommit = [this](int operacao) { GravaConteudoAnexo(operacao); };
  academico_ = Config("UTILIZA_ACADEMICO") == 1;
  // The two lists run in parallel: the caption at a position belongs to the code at the same
  // position, and the code is what goes into the field. An entry added to one needs its partner in
  // the other. OrigemHabilitada has eight places, which is exactly the longest list: five fixed
  // choices, the optional one and the last two.
  std::vector<std::string> itens{"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas", "Previsões"};
  std::vector<std::string> valores{"M", "T", "A", "D", "P"};
  if (academico_) {
    itens.push_back("Acadêmico");
    valores.push_back("C");
  }
  // These go in after the optional choice, so their positions shift: "Conversão" is at 5 without
  // "Acadêmico" and at 6 with it. Code that needs a particular origin is better off testing the
  // letter than the position.
  itens.insert(itens.end(), {"Conversão", "Folha Pagamento"});
  valores.insert(valores.end(), {"O", "L"});
  TStringList texto, codigos;
  for (auto& i : itens) texto.Add(i);
  for (auto& v : valores) codigos.Add(v);
  RG_Origem->SetItems(std::move(texto));
  RG_Origem->SetValues(std::move(codigos));
  // Position 2 is "Adiantamento" in both variants of the list, because the optional choice is
  // inserted further down.
  OrigemHabilitada[2] = AdiantamentoFornecedorDetalhe;
}

// The dialogs go with this form, their owner; only the references are cleared.
void TF_Titulo_Pagar_Detalhe::FormDestroy(TObject*) {
  F_Titulo_Pagar_Detalhe_Custo = nullptr;
  F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
  F_Titulo_Pagar_Detalhe_Anexos = nullptr;
  F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
  if (F_GerarParcelasContasPagar && F_GerarParcelasContasPagar->Owner() == this) F_GerarParcelasContasPagar = nullptr;
}

void TF_Titulo_Pagar_Detalhe::ReabreBaixa(const std::string& sql) {
  Q_Baixa.Close();
  Q_Baixa.SQL.SetText(sql);
  Q_Baixa.ParamByName("sequencial").SetValue(Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  // The cast drops the time of day, since a TDateTime counts days and keeps the time in its
  // fraction: 45000.75 becomes 45000, midnight of the same day. The server's clock is used, not
  // the workstation's.
  Q_Baixa.ParamByName("HOJE").SetAsDateTime(static_cast<double>(static_cast<long long>(DataHoraServidor())));
  Q_Baixa.Open();
}

// The numbered steps depend on their order. The key is read once at the top and bound to the
// queries that follow. The rules run in three consecutive ranges, E1 to E2, E3 to E16 and E17 to
// E19, with the note-form defaults, the conversion and the contract layout between them, so a
// later range sees what those steps changed.
void TF_Titulo_Pagar_Detalhe::FormShow(TObject* Sender) {
  TDataSet& t = Titulo();
  const Variant chave = t.FieldValues("SEQUENCIAL_TITULO_PAGAR");
  // Closes the query before binding, so that Open fetches the rows of this title instead of
  // keeping those of the one shown before.
  auto reabre = [&](TQuery& q, const char* parametro) {
    q.Close();
    q.ParamByName(parametro).SetValue(chave);
    q.Open();
  };
  // 1.
  pgcObservacao->SetActivePage(tsObservacao);
  // 2.
  if (t.FieldByName("ORIGEM").AsString() != "A") {
    // An origin that is still empty also takes this branch, which agrees with step 11, where an
    // empty origin becomes "M".
    p_Total->Hide();
    gbTipoBaixa->Hide();
    gbNotaEntrada->SetAlign(alClient);
    TabSheet6->SetCaption("Nota Entrada");
  } else {
    reabre(Q_Total, "Chave");
    p_Total->Show();
    gbTipoBaixa->Show();
    gbNotaEntrada->SetAlign(alTop);
    gbNotaEntrada->SetHeight(132);
    TabSheet6->SetCaption("Compensação");
  }
  // 3.
  sql_baixa = Q_Baixa.SQL.Text();
  // 4.
  if (ConfigTexto("CALCULO_FATURAMENTO") == "METODO_C") Label32->SetCaption("Movimento");
  // 5.
  FirstTabField = DBEdit15;
  // The first enabled control of the three wins, in this order; DBEdit15 remains when none is
  // enabled. The choice is made before the inherited FormShow runs.
  for (TWinControl* c : std::initializer_list<TWinControl*>{RG_Origem, DBEdit13, DBEdit20})
    if (c->Enabled()) {
      FirstTabField = c;
      break;
    }
  TF_DetailGrid2::FormShow(Sender);
  // 6.
  plano_contas_unificado = static_cast<int>(Config("PLANO_CONTAS_UNIFICADO"));
  // From here on saving, the change test and FormClose work on the list's own query. Without a
  // list form MainTable keeps the value it already had.
  if (F_Titulo_Pagar) MainTable = &F_Titulo_Pagar->Q_TituloPagar;
  PageControl1->SetActivePage(TabSheet1);
  // 7.
  const std::string formato = t.FieldByName("VALOR").DisplayFormat;
  for (const char* c :
       {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    if (TField* f = t.FindField(c)) f->DisplayFormat = formato;
  // 8.
  LegendasMoeda();
  CotacaoDia(false);
  // 9.
  ReabreBaixa(sql_baixa);
  b_imprimir->SetEnabled(!Q_Baixa.IsEmpty());
  // 10.
  reabre(Q_ConfigNorva, "sequencial");
  Q_Resumo.Close();
  // Q_ConfigNorva has to be open by now, because it supplies the two international currencies of
  // this summary.
  Q_Resumo.ParamByName("sequencial").SetValue(chave);
  Q_Resumo.ParamByName("moeda_internacional1").SetValue(Q_ConfigNorva.FieldValues("MOEDA_INTERNACIONAL1"));
  Q_Resumo.ParamByName("moeda_internacional2").SetValue(Q_ConfigNorva.FieldValues("MOEDA_INTERNACIONAL2"));
  Q_Resumo.Open();
  Q_Cotacao.Close();
  Q_Cotacao.ParamByName("ORIGEM").SetAsString(t.FieldByName("ORIGEM").AsString());
  Q_Cotacao.ParamByName("VALOR").SetValue(t.FieldValues("VALOR_CAMBIO"));
  // Despite the parameter's name, the quotation is taken with the title's issue date and not with
  // the current day.
  Q_Cotacao.ParamByName("HOJE").SetValue(t.FieldValues("DATA_EMISSAO"));
  Q_Cotacao.ParamByName("CODIGO_INDICE").SetValue(t.FieldValues("CODIGO_INDICE"));
  Q_Cotacao.Open();
  reabre(Q_Custo_Titulo_Pagar, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_Titulo_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_Total_Modalidade, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_HistoricoOcorrencia, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_TituloPagarAnexos, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_HistoricoCancelamentoPagFor, "sequencial");
  TabSheet7->SetTabVisible(!Q_HistoricoCancelamentoPagFor.IsEmpty());
  reabre(Q_NotaEntrada, "SEQUENCIAL_TITULO_PAGAR");
  reabre(Q_TipoBaixa, "sequencial");
  // 11.
  if (Editando(t) && Vazio(t.FieldByName("ORIGEM"))) t.FieldByName("ORIGEM").SetAsString("M");
  // 12.
  if (Numero(BuscaCampo("NORVA_FIN.TITULO_PAGAR", "PEDIDO_CHEQUE", "SEQUENCIAL_TITULO_PAGAR", "", chave)) == 1)
    MessageDlg("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !", mtInformation, {mbOK});
  // 13.
  AplicaRegras("E1", "E2");
  // 14.
  gerou_parcela = 0;
  // 15. The older note form first, then the unified one.
  for (auto [existe, adicao] : {std::pair{NotaDetalheAntiga() != nullptr, AdicaoNotaAntiga()},
                                std::pair{NotaDetalheUnificada() != nullptr, AdicaoNotaUnificada()}}) {
    // Applies only to a note form that is adding a title. The due dates are cleared when that form
    // supplied none, and only in edit state, as a field can't be written otherwise. The two exit
    // handlers are called by hand because the company fields were filled by code and no one left
    // them, so their follow-up work would not have run.
    if (!existe || adicao.flag != "Adiciona") continue;
    if (adicao.InsereDataVencimentoTitulo.empty() && Editando(t)) {
      t.FieldByName("DATA_VENCIMENTO_ORIGINAL").Clear();
      t.FieldByName("DATA_VENCIMENTO").Clear();
    }
    DBEdit13Exit(DBEdit13);
    DBEdit20Exit(DBEdit20);
    if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  }
  // 16.
  AplicaRegras("E3", "E16");
  // 17.
  AbreConversao();
  Q_TitulosAdiantamento.Close();
  Q_TitulosAdiantamento.ParamByName("sequencial").SetValue(chave);
  Q_TitulosAdiantamento.Open();
  tabTitulosAdiantamento->SetTabVisible(!Q_TitulosAdiantamento.IsEmpty());
  // 18.
  if (t.FieldByName("ORIGEM").AsString() == "T") {
    // A contract title can't be followed by a new one from here. The remaining buttons close the
    // gap: save at 0, exit at 76, the divider at 152 and, after its 8 pixels, the instalment
    // button at 160. The menu item loses its shortcut too, so the key can't start what the button
    // no longer offers.
    B_Novo->Hide();
    B_Novo->SetEnabled(false);
    B_Grava->SetLeft(0);
    B_Sair->SetLeft(76);
    ToolButton1->SetLeft(152);
    b_parcela->SetLeft(160);
    Novo1->SetVisible(false);
    Novo1->SetEnabled(false);
    Novo1->SetShortCut(0);
  }
  // 19.
  AplicaRegras("E17", "E19");
  // 20.
  Q_HistoricoCancelamento.Close();
  Q_HistoricoCancelamento.ParamByName("sequencial_titulo").SetValue(chave);
  Q_HistoricoCancelamento.Open();
}

void TF_Titulo_Pagar_Detalhe::Gravar(TQuery& Tabela) {
  try {
    // Post moves the edited row into the update cache, ApplyUpdates sends the cache to the
    // database and CommitUpdates empties it; another order would lose or resend changes. The final
    // Edit leaves the row open for further typing.
    Tabela.Post();
    Tabela.ApplyUpdates();
    Tabela.CommitUpdates();
    Tabela.Edit();
  } catch (...) {
    try {
      // After a failed save the row goes back to edit so the user can correct it. This attempt may
      // fail as well, hence its own handler.
      Tabela.Edit();
    } catch (...) {
      // The save's own error is the one to report.
    }
    // The inner handler has finished by now, so this rethrows the save's exception and not one
    // raised by Edit.
    throw;
  }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TObject* Sender) {
  TDataSet& t = Titulo();
  t.NotifyDataSources(TDataEvent::UpdateRecord);  // what is typed in the focused edit counts
  if (Vazio(t.FieldByName("NUMERO_TITULO"))) {
    MessageDlg("Numero do Titulo Precisa Ser Preenchido !", mtError, {mbOK});
    // Abort leaves by an exception, so neither the inherited save nor anything the caller does
    // after it is reached.
    Abort();
  }
  if (Vazio(t.FieldByName("CODIGO_ESPECIE"))) {
    MessageDlg("Espécie de Título não permitida para o usuário! Por favor, verifique!", mtError, {mbOK});
    Abort();
  }
  if (!Editando(t)) t.Edit();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TObject* Sender) {
  // The current title's cost rows are completed and checked before it is left. Verifica_Rateio can
  // raise EAbort, and then no new record is started.
  GeraCustoTituloPagar();
  Verifica_Rateio();
  TDataSet& t = Titulo();
  if (!Editando(t)) t.Edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->SetEnabled(true);
  if (B_Novo->Enabled() && RG_Origem->CanFocus()) RG_Origem->SetFocus();
  // The previous title may have left these controls locked, and a new one needs them open.
  // DBEdit20 has three separate properties to restore: enabled, read-only and colour.
  DBEdit20->SetEnabled(true);
  DBEdit20->SetReadOnly(false);
  DBEdit20->SetColor(clWindow);
  b_Empresa->SetEnabled(true);
  AdrockDBCalcEdit4->SetEnabled(true);
  DBDateEdit4->SetEnabled(true);
  edmObservacao->SetReadOnly(false);
  edmObservacaoPagEletronico->SetReadOnly(false);
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TObject*) {
  TDataSet& t = Titulo();
  // 1.
  if (DBEdit7->Text().empty()) {
    MessageDlg("Valor deve ser digitado !", mtError, {mbOK});
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    return;
  }
  // 2.
  GeraCustoTituloPagar();
  // 3.
  TQuery* lista = F_Titulo_Pagar ? &F_Titulo_Pagar->Q_TituloPagar : MainTable;
  // A pending title is saved before the dialog opens. This is skipped when the title may not be
  // edited, is already settled, or its dataset is not being edited.
  if (AtivaOuDesativa && Vazio(t.FieldByName("DATA_BAIXA")) && lista && Editando(*lista)) Grava();
  // 4.
  TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
  // The dialog object is reused, so its fields are filled again each time. A null due date is
  // passed as TDateTime(0) instead of being read as a date.
  g.Edit1->SetText("1");
  g.Label7->SetCaption(FormatFloat("##,###,##0.00", Num(t.FieldByName("VALOR"))));
  g.cxDateEdit1->SetDate(t.FieldByName("DATA_VENCIMENTO_ORIGINAL").IsNull()
                             ? TDateTime(0)
                             : t.FieldByName("DATA_VENCIMENTO_ORIGINAL").AsDateTime());
  for (TControl* c : std::initializer_list<TControl*>{g.Label5, g.Label8, g.Label6, g.DBText1}) c->Hide();
  g.AdrockRadioGroup1->SetItemIndex(2);
  g.ShowModal();
  // 5.
  const double chave = g.v_new_sequencial != 0 ? g.v_new_sequencial : Num(t.FieldByName("SEQUENCIAL_TITULO_PAGAR"));
  // 6.
  if (lista) {
    // The list is reduced to one title: the key the dialog returned or, when that is 0, the
    // current one. With v_new_sequencial 0 and title 812, 812 is loaded. The main SQL is put back
    // first, since the parameters below belong to that text. The three situation parameters get
    // "S" whatever the list's filters say, so the title's situation doesn't matter. FormClose
    // brings back the wider list.
    lista->Close();
    const std::string principal = F_Titulo_Pagar ? F_Titulo_Pagar->GetSQLPrincipal() : std::string();
    if (!principal.empty()) lista->SQL.SetText(principal);
    lista->ParamByName("empresa").SetAsFloat(0);
    lista->ParamByName("Usuario").SetAsString(UsuarioBanco());
    lista->ParamByName("chave").SetAsFloat(chave);
    for (const char* p : {"aberto", "liquidado", "vencido"}) lista->ParamByName(p).SetAsString("S");
    lista->Open();
    lista->Edit();
  }
  // 7.
  Q_Custo_Titulo_Pagar.Close();
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(chave);
  Q_Custo_Titulo_Pagar.Open();
  PageControl1->SetActivePage(TabSheet1);
  if (DBDateEdit2->Enabled() && DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
  // Set even when the dialog was closed without generating anything, because its result isn't
  // looked at; the list was narrowed to one title in either case.
  gerou_parcela = 1;
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  TDataSet& t = Titulo();
  if (aba == TabSheet4) {
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    Q_Titulo_Modalidade.Open();
  }
  if (aba == TabSheet2) GeraCustoTituloPagar();
  desabilita_origem_avulso();
  if (aba == TabSheet3) {
    // Any currency other than the configured national one counts as foreign: with MOEDA_NACIONAL
    // 1, a title in index 2 shows the foreign panel.
    const bool estrangeira = Num(t.FieldByName("CODIGO_INDICE")) != Config("MOEDA_NACIONAL");
    Exibe_Paineis_Moeda(estrangeira);
    if (estrangeira) lbMoedaEstrangeira->SetCaption(Cifra_Moeda(Num(t.FieldByName("CODIGO_INDICE"))));
    // With nothing left open, the day's quotation has nothing to convert and is zeroed. The state
    // test is needed because assigning a field outside edit raises an error.
    if (Num(t.FieldByName("VALOR_ABERTO")) == 0 && Editando(t)) t.FieldByName("COTACAO_HOJE").SetAsFloat(0);
  }
  if (aba == tbFavorecido) {
    const std::string tipo = t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").AsString();
    // Anything but "J", an empty type included, is labelled as a CPF.
    lblCNPJ->SetCaption(tipo == "J" ? "CNPJ" : "CPF");
    MascaraFavorecido(tipo);
  }
}

void TF_Titulo_Pagar_Detalhe::MascaraFavorecido(const std::string& TipoPessoa) {
  Q_Aux.Close();
  Q_Aux.ParamByName("TIPO_ENTIDADE").SetAsString(TipoPessoa);
  Q_Aux.Open();
  // The mask is set on the field of the list's dataset, so it stays there until the favoured-party
  // tab is entered again.
  Titulo().FieldByName("CGC_FAVORECIDO").EditMask = Q_Aux.FieldByName("MASCARA").AsString();
}

// The modality tab's buttons: the form is the banking library's, reached by its class name.
void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TObject*) {
  if (!SpeedButton1->Enabled()) return;
  // The cast gives null both when the form was never created and when it is of another class, so
  // one test covers both; ChamaEntrada then takes over.
  auto* modalidade = dynamic_cast<TF_DetailGrid2*>(F_Titulo_Pagar_Detalhe_Modalidade);
  if (!modalidade) {
    ChamaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = this});
    return;
  }
  TDataSet& t = Titulo();
  // The title is saved first so that the new modality row has a stored title to refer to. When the
  // title is not being edited no row is added, and the queries below are just reloaded.
  if (Editando(t)) {
    Grava();
    t.Edit();
    modalidade->NovoRegistro(Q_Titulo_Modalidade);
  }
  if (!v_nota_entrada_fechado && !Editando(t)) t.Edit();
  // Both queries keep the key bound by FormShow, so closing and opening is enough. The total has
  // to be reloaded with the rows or it would show the old sum.
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.Open();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TObject*) {
  auto* modalidade = dynamic_cast<TF_DetailGrid2*>(F_Titulo_Pagar_Detalhe_Modalidade);
  if (!modalidade) {
    ChamaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = this});
    return;
  }
  TDataSet& t = Titulo();
  // Changing a modality forces a save only for a title that was just inserted and is not in the
  // database yet; an existing one keeps its pending edits.
  if (t.State() == dsInsert) {
    Grava();
    t.Edit();
  }
  modalidade->AlteraRegistro(Q_Titulo_Modalidade);
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.Open();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TObject*) {
  if (!SpeedButton3->Enabled()) return;
  auto* modalidade = dynamic_cast<TF_DetailGrid2*>(F_Titulo_Pagar_Detalhe_Modalidade);
  if (!modalidade) {
    ChamaEntrada("TF_Titulo_Pagar_Detalhe_Modalidade", {.Owner = this});
    return;
  }
  modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
  Q_Titulo_Modalidade.Close();
  Q_Titulo_Modalidade.Open();
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.Open();
}

void TF_Titulo_Pagar_Detalhe::DBGrid3DblClick(TObject* Sender) {
  // SpeedButton2Click doesn't test the button's state itself, unlike the handlers of the other
  // two, so the test has to be here.
  if (SpeedButton2->Enabled()) SpeedButton2Click(Sender);
}

// A click on the "Descrição" column shows the observation's first 250 characters.
void TF_Titulo_Pagar_Detalhe::DBGrid4CellClick(TColumn* Column) {
  // Columns count from zero, so 4 is the fifth. The count is tested first so that Columns(4) is
  // never asked for on a shorter grid.
  if (!Column || DBGrid4->ColumnCount() < 5 || Column != DBGrid4->Columns(4)) return;
  const std::string texto = Q_HistoricoOcorrencia.FieldByName("OBSERVACAO_MOSTRAR").AsString();
  if (!texto.empty()) {
    ComponentPtr<TF_Titulo_Pagar_Ocorrencia> viewer = MakeComponent<TF_Titulo_Pagar_Ocorrencia>(nullptr);
    viewer->SetCaption("Observação");
    viewer->mObservacao->SetText(texto);
    viewer->ShowModal();
  }
  if (Q_HistoricoOcorrencia.Active() && Q_HistoricoOcorrencia.State() == dsBrowse && !Q_HistoricoOcorrencia.IsEmpty())
    Q_HistoricoOcorrencia.Edit();
}

// Each refusal sets caNone and returns at once, so the resets at the end happen only when the form
// really closes.
void TF_Titulo_Pagar_Detalhe::FormClose(TObject*, TCloseAction& Action) {
  TQuery* q = MainTable;
  // What is still in the focused control counts as a change.
  if (q && q->Active() && Editando(*q)) q->NotifyDataSources(TDataEvent::UpdateRecord);
  // 1.
  if (q && !NO_Update && q->CachedUpdates && HaAlteracoes()) {
    // Cancel, or any answer other than yes and no, keeps the form open with its changes. An
    // exception from Grava also leaves before the steps below.
    switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
      case mrYes: Grava(); break;
      case mrNo:
        Cancela();
        nao_gravou = true;
        break;
      default: Action = caNone; return;
    }
  }
  // 2.
  if (AtivaOuDesativa && q) {
    if (!FormularioNotaExiste()) {
      try {
        // A wrong apportionment is reported by raising EAbort. It is caught here and turned into a
        // refusal to close; other exceptions pass through.
        Verifica_Rateio();
      } catch (const EAbort&) {
        Action = caNone;
        return;
      }
    }
    if (gerou_parcela == 1 && F_Titulo_Pagar) {
      TF_Titulo_Pagar& l = *F_Titulo_Pagar;
      // Undoes the narrowing done by b_parcelaClick: key 0, default filters and a new search. This
      // is normally the very query q points to, so the step below has to ask again whether it is
      // active.
      l.Q_TituloPagar.Close();
      l.Q_TituloPagar.ParamByName("chave").SetAsFloat(0);
      l.Combo_Empresa->SetItemIndex(0);
      l.CheckBox1->SetChecked(true);
      l.CheckBox2->SetChecked(false);
      l.CheckBox3->SetChecked(false);
      l.ComboBox1->SetItemIndex(0);
      l.ComboBox2->SetItemIndex(0);
      l.Word_Search->SetText("");
      l.B_Pesquisa->Click();
    }
    // 3. Minimum due term: only while changes are still pending.
    if (q->Active() && HaAlteracoes()) {
      auto parametro = NovaConsulta(
          "SELECT /*PRG #4044*/ NVL(P.DIAS_MINIMO_VENCIMENTO, 0) DIAS_MINIMO_VENCIMENTO,\n"
          "       TRUNC(T.DATA_VENCIMENTO) - TRUNC(T.DATA_EMISSAO) DIAS\n"
          "  FROM NORVA_FIN.TITULO_PAGAR T\n"
          "  JOIN NORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL\n"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
      parametro->ParamByName("CHAVE").SetValue(q->FieldValues("SEQUENCIAL_TITULO_PAGAR"));
      parametro->Open();
      // The term is the due date minus the issue date with the times cut off: issued on 1 March at
      // 15:00 and due on 11 March gives 10.
      double minimo = parametro->IsEmpty() ? 0 : Num(parametro->FieldByName("DIAS_MINIMO_VENCIMENTO"));
      const double dias = parametro->IsEmpty() ? 0 : Num(parametro->FieldByName("DIAS"));
      auto empenho = NovaConsulta(
          "SELECT /*PRG #4044*/ NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) MINIMO\n"
          "  FROM NORVA_FIN.PARAMETROS_EMPENHO PE\n"
          "  JOIN NORVA_FIN.PARAMETROS P ON P.ID_PARAMETRO = PE.ID_PARAMETRO\n"
          "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE\n"
          "   AND PE.CODIGO_EMPENHO IN (SELECT C.CODIGO_EMPENHO FROM NORVA_FIN.CUSTO_TITULO_PAGAR C\n"
          "                              WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
      empenho->ParamByName("CHAVE").SetValue(q->FieldValues("SEQUENCIAL_TITULO_PAGAR"));
      empenho->Open();
      const double porEmpenho = Num(empenho->FieldByName("MINIMO"));
      // The smallest term among the title's allocations replaces the company's. The query is an
      // aggregate, so it returns one row even with no match, and -1 then means none was found.
      // With a company term of 10, a result of -1 keeps 10, 5 gives 5, and 0 switches the check
      // off.
      if (porEmpenho >= 0) minimo = porEmpenho;
      auto conversao = NovaConsulta(
          "SELECT /*PRG #4044*/ 1 FROM NORVA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE");
      conversao->ParamByName("CHAVE").SetValue(q->FieldValues("SEQUENCIAL_TITULO_PAGAR"));
      conversao->Open();
      // A title that is the destination of a conversion is exempt, and so is a minimum of 0. With
      // a minimum of 10 and a term of 7, the message appears and the form stays open on the due
      // date.
      if (minimo > 0 && dias < minimo && conversao->IsEmpty() && !RegistroAlterado(q)) {
        MessageDlg("O prazo de vencimento deve ser maior que " + FormatFloat("0", minimo) + " dias!", mtInformation,
                   {mbOK});
        PageControl1->SetActivePage(TabSheet1);
        if (DBDateEdit2->CanFocus()) DBDateEdit2->SetFocus();
        Action = caNone;
        return;
      }
    }
  }
  // 4.
  LbNacional->SetCaption("Liquidado");
  LbEstrangeira1->SetCaption("Liquidado");
  lbMoedaNacional->SetCaption("Moeda Nacional");
  // The rules disable controls according to the title, so they are enabled again for the next one.
  // FormShow picks its first field by what is enabled, which makes this the state it starts from.
  for (TControl* c :
       std::initializer_list<TControl*>{DBEdit1,     DBEdit2,           DBEdit13,      DBEdit15,
                                        DBEdit18,    DBEdit20,          DBEdit4,       DBEdit7,
                                        dbMultaPerc, dbMoraPerc,        DBEdit12,      DBEdit8,
                                        DBEdit9,     DBEdit14,          DBEdit11,      DBEdit16,
                                        DBEdit10,    dbEdtTaxaBoleto,   dbdtDocumento, B_Local,
                                        b_Empresa,   B_Especie,         b_Fornecedor,  B_Contrato,
                                        b_Matricula, b_indice,          b_Banco,       DBDateEdit2,
                                        DBDateEdit3, DBDateEdit4,       edmObservacao, edmObservacaoPagEletronico,
                                        DBComboBox1, AdrockDBCalcEdit4, RG_Origem})
    c->SetEnabled(true);
  // The title may still be in edit without anything to save; cancelling returns the list's dataset
  // to browsing.
  if (q && Editando(*q)) q->Cancel();
}
