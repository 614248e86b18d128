/*
 * Runs the modal dialog that collects the justification and motive for cancelling the notes
 * selected in the e-Doc manager, then hands the answers to that manager. It has no dataset of its
 * own: all rows are read and written in the manager's selection query, which is filtered to notes
 * with reader items while the dialog is open. On show, the rows are counted first, then the panels
 * are laid out, then the filter goes on. The motive decides between a physical reception and a
 * destination order, typed in a field for one note or in the grid for several. Transfers made here
 * are remembered in a set, and closing without a confirmed OK undoes them.
 */
#include "edoc/U_eDocCancelamento.h"

#include "edoc/U_ExportacaoProdutosExpedidos.h"
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cstdlib>

namespace {

constexpr const char* kRestaramItens =
    "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos para o "
    "Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\"";

// A whole number typed into a field; 0 when empty or not a number.
int Inteiro0(const std::string& texto) {
  // Trimming first makes a field holding just blanks count as empty, so it gives 0 here.
  const std::string t = Trim(texto);
  if (t.empty()) return 0;
  char* fim = nullptr;
  const long valor = std::strtol(t.c_str(), &fim, 10);
  // strtol stops at the first character it cannot use, so the number counts only if it stopped at
  // the end: "120" gives 120, while "12a" stops at "a" and gives 0.
  return *fim == '\0' ? static_cast<int>(valor) : 0;
}

// A checked number: a text that is not a whole number raises the conversion error.
double Numero(const std::string& texto) {
  const std::string t = Trim(texto);
  // An empty field is not an error here: it gives 0, which the callers read as "nothing informed".
  if (t.empty()) return 0;
  char* fim = nullptr;
  const long valor = std::strtol(t.c_str(), &fim, 10);
  // Same end test as in Inteiro0, but "12a" raises instead of becoming 0, so a mistyped number
  // cannot pass for an empty field.
  if (*fim != '\0') throw Exception("'" + t + "' não é um valor inteiro válido");
  return static_cast<double>(valor);
}

// The cast drops the decimals before formatting: 1234.0 becomes "1234", where to_string on the
// double itself would give "1234.000000". The search statements and the edit fields rely on
// getting plain digits.
std::string Inteiro(double valor) { return std::to_string(static_cast<long long>(valor)); }

}  // namespace

// Builds all controls in code and binds their handlers. Which panels appear is not settled here
// but in FormShow, since that depends on the selected notes.
TF_eDocCancelamento::TF_eDocCancelamento(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  using F = TF_eDocCancelamento;
  SetName("F_eDocCancelamento");
  SetCaption("Cancelamento");
  SetWidth(640);
  // Documentos raises when the manager is not open, so the dialog cannot be built without it.
  dtsDocumentosComLeitor.SetDataSet(&Documentos());
  dtsDocumentosComLeitor.OnDataChange = Bind(this, &F::dtsDocumentosComLeitorDataChange);

  B_Sair->SetCaption("&OK");
  B_Sair->SetHint("Confirma os dados");
  B_Sair->SetIconName("emblem-default");
  // The handler names are crossed with the button names: B_Sair is the OK button and runs
  // SpeedButton3Click, which confirms, while SpeedButton3 is "Sair" and runs B_SairClick, which
  // leaves without confirming.
  B_Sair->OnClick = Bind(this, &F::SpeedButton3Click);
  SpeedButton3 = NovoBotao("SpeedButton3", "&Sair", 1);
  SpeedButton3->SetHint("Fecha a tela");
  SpeedButton3->SetIconName("application-exit");
  SpeedButton3->OnClick = Bind(this, &F::B_SairClick);

  pnlJustificativa = Add<TPanel>(this, "pnlJustificativa", {.Align = alTop, .Height = 120, .BevelOuter = bvNone});
  lblJustificativa = Add<TLabel>(this, "lblJustificativa",
                                 {.Parent = pnlJustificativa, .Bounds = {8, 6, 200, 16}, .Caption = "Justificativa"});
  MemoJustificativaCancelamento =
      Add<TMemo>(this, "MemoJustificativaCancelamento", {.Parent = pnlJustificativa, .Bounds = {8, 24, 616, 88}});
  pnlMotivoCancelamento =
      Add<TPanel>(this, "pnlMotivoCancelamento", {.Align = alTop, .Height = 36, .BevelOuter = bvNone});
  lblMotivo =
      Add<TLabel>(this, "lblMotivo", {.Parent = pnlMotivoCancelamento, .Bounds = {8, 10, 60, 16}, .Caption = "Motivo"});
  rdbDesistenciaVenda = Add<TRadioButton>(this, "rdbDesistenciaVenda",
                                          {.Parent = pnlMotivoCancelamento,
                                           .Bounds = {80, 8, 180, 20},
                                           .Caption = "Desistência da Venda",
                                           .OnClick = Bind(this, &F::rdbDesistenciaVendaClick)});
  rdbNovoFaturamento = Add<TRadioButton>(this, "rdbNovoFaturamento",
                                         {.Parent = pnlMotivoCancelamento,
                                          .Bounds = {280, 8, 180, 20},
                                          .Caption = "Novo Faturamento",
                                          .OnClick = Bind(this, &F::rdbNovoFaturamentoClick)});
  pnlRecepcaoFisica = Add<TPanel>(this, "pnlRecepcaoFisica", {.Align = alTop, .Height = 36, .BevelOuter = bvNone});
  lblRecepcaoFisica =
      Add<TLabel>(this, "lblRecepcaoFisica",
                  {.Parent = pnlRecepcaoFisica, .Bounds = {8, 10, 110, 16}, .Caption = "Recepção Física"});
  edtRecepcaoFisica = Add<TEdit>(this, "edtRecepcaoFisica",
                                 {.Parent = pnlRecepcaoFisica,
                                  .Bounds = {120, 6, 100, 24},
                                  .OnExit = Bind(this, &F::edtRecepcaoFisicaExit),
                                  .OnKeyDown = Bind(this, &F::edtRecepcaoFisicaKeyDown)});
  spBtnPesquisaRecepFisica = Add<TSpeedButton>(this, "spBtnPesquisaRecepFisica",
                                               {.Parent = pnlRecepcaoFisica,
                                                .Bounds = {222, 6, 24, 24},
                                                .Caption = "...",
                                                .OnClick = Bind(this, &F::spBtnPesquisaRecepFisicaClick)});
  pnlPedidoDestino = Add<TPanel>(this, "pnlPedidoDestino", {.Align = alTop, .Height = 36, .BevelOuter = bvNone});
  lblPedidoDestino = Add<TLabel>(this, "lblPedidoDestino",
                                 {.Parent = pnlPedidoDestino, .Bounds = {8, 10, 110, 16}, .Caption = "Pedido Destino"});
  edtPedidoDestino = Add<TEdit>(this, "edtPedidoDestino",
                                {.Parent = pnlPedidoDestino,
                                 .Bounds = {120, 6, 100, 24},
                                 .OnExit = Bind(this, &F::edtPedidoDestinoExit),
                                 .OnKeyDown = Bind(this, &F::edtPedidoDestinoKeyDown)});
  spBtnPesquisaPedidoDestino = Add<TSpeedButton>(this, "spBtnPesquisaPedidoDestino",
                                                 {.Parent = pnlPedidoDestino,
                                                  .Bounds = {222, 6, 24, 24},
                                                  .Caption = "...",
                                                  .OnClick = Bind(this, &F::spBtnPesquisaPedidoDestinoClick)});
  btnTranferenciaExpedicao = Add<TButton>(this, "btnTranferenciaExpedicao",
                                          {.Parent = pnlPedidoDestino,
                                           .Bounds = {260, 5, 160, 26},
                                           .Caption = "Transferir Expedição",
                                           .Hint = "Transferir Expedição do Pedido Origem para o Pedido Destino",
                                           .OnClick = Bind(this, &F::btnTranferenciaExpedicaoClick)});
  pnlDocumentosItensLeitor =
      Add<TPanel>(this, "pnlDocumentosItensLeitor", {.Align = alTop, .Height = 180, .BevelOuter = bvNone});
  grpBoxVariasNotasSelecionadas =
      Add<TGroupBox>(this, "grpBoxVariasNotasSelecionadas",
                     {.Parent = pnlDocumentosItensLeitor, .Align = alClient, .Caption = " Documentos com Leitor "});
  cxGrid2Level1NotasFat =
      Add<TDBGrid>(this, "cxGrid2Level1NotasFat",
                   {.Parent = grpBoxVariasNotasSelecionadas, .Align = alClient, .DataSource = &dtsDocumentosComLeitor});
  cxGrid2Level1NotasFat->SetOptions(cxGrid2Level1NotasFat->Options() + dgMultiSelect);
  // The reception and destination columns share the grid, and AjustaControlesMotivo shows the one
  // that fits the motive. The transfer tick is read-only because the transfer handlers write it.
  // The last column is there for its button, so its text is blanked.
  SetColumns(cxGrid2Level1NotasFat,
             {{.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 100, .ReadOnly = true},
              {.FieldName = "ID_RECEPCAO_PRODUTO",
               .Title = "Recepção Física",
               .Width = 130,
               .Editor = ceButton,
               .OnButtonClick = Bind(this, &F::cxGrid2Level1NotasFatRecepcaoFisicaButtonClick)},
              {.FieldName = "SEQUENCIAL_PEDIDO_DESTINO",
               .Title = "Pedido Destino",
               .Width = 130,
               .Editor = ceButton,
               .OnButtonClick = Bind(this, &F::cxGrid2Level1NotasFatPedidoDestinoButtonClick)},
              {.FieldName = "FINALIZADA_TRANFERENCIA_PEDIDO",
               .Title = "Transferência Expedição",
               .Width = 150,
               .ReadOnly = true,
               .Editor = ceCheckBox,
               .ValueChecked = "1",
               .ValueUnchecked = "0"},
              {.FieldName = "BOTAO_TRANFERENCIA_PEDIDO",
               .Title = " ",
               .Width = 40,
               .Editor = ceLookupButton,
               .OnButtonClick = Bind(this, &F::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoButtonClick),
               .OnGetDisplayText = [](TColumn*, std::string& texto) { texto.clear(); }}});
  // These two handlers work as a pair: InitEdit remembers the destination a row had before
  // editing, and EditKeyDown compares it with the new one to decide whether a transfer must be
  // undone.
  cxGrid2Level1NotasFat->OnInitEdit = Bind(this, &F::cxGrid2Level1NotasFatInitEdit);
  cxGrid2Level1NotasFat->OnEditKeyDown = Bind(this, &F::cxGrid2Level1NotasFatEditKeyDown);
  pnlRealizouTransferencia =
      Add<TPanel>(this, "pnlRealizouTransferencia", {.Align = alTop, .Height = 30, .BevelOuter = bvNone});
  // Disabled for the user: the tick is set by the code from the result of a transfer, and
  // TransferenciaConcluida reads it as proof that the transfer finished.
  ckbRealizaTransferencia = Add<TCheckBox>(this, "ckbRealizaTransferencia",
                                           {.Parent = pnlRealizouTransferencia,
                                            .Bounds = {8, 6, 340, 20},
                                            .Caption = "Realizou Transferência dos Produtos Expedidos",
                                            .Enabled = false});
  // Checked last, when the panels and grid columns that the click handler works on already exist.
  rdbDesistenciaVenda->SetChecked(true);
  OnClose = Bind(this, &F::FormClose);
}

// The query belongs to the manager, so it is only unlinked here, not closed or freed.
TF_eDocCancelamento::~TF_eDocCancelamento() { dtsDocumentosComLeitor.SetDataSet(nullptr); }

// The cast gives null both when no manager is open and when the form is of another type, so one
// test covers both cases and callers can use the reference without checking it.
TF_eDoc& TF_eDocCancelamento::Gerenciador() const {
  auto* gerenciador = dynamic_cast<TF_eDoc*>(F_eDoc.Get());
  if (!gerenciador) throw Exception("Gerenciador e-Doc não está aberto.");
  return *gerenciador;
}

// Looked up through the manager on each call. Every method therefore works on the same cursor,
// filter and edit state, and a loop over the rows moves the current row for the grid as well.
TQuery& TF_eDocCancelamento::Documentos() const { return Gerenciador().Q_NFeSelecionada; }

// ------------------------------------------------------------------------- the manager's calls

void TF_eDocCancelamento::validaReimpressao(const std::string&) {}

void TF_eDocCancelamento::validaJustificativa(const std::string& justificativa) {
  // Characters, not bytes: "ç" counts once.
  std::size_t caracteres = 0;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, and these are
  // skipped. "ç" is C3 A7: C3 & C0 is C0 and counts, A7 & C0 is 80 and does not.
  for (unsigned char c : justificativa) caracteres += (c & 0xC0) != 0x80;
  RecusaSe(caracteres < 15, "A justificativa deve conter mais de 15 caracteres!");
}

// ------------------------------------------------------------------------- life

void TF_eDocCancelamento::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  // Until OK sets this flag, DesfazTransferencias treats the dialog as cancelled and undoes its
  // transfers.
  vConfirma = false;
}

// The order matters: the counts feed ConfiguraPaineis, whose flags feed AjustaControlesMotivo,
// whose grid visibility feeds AjustaControlesTransferencia. AjustaAltura comes last because it
// adds up whatever panels are visible by then.
void TF_eDocCancelamento::FormShow(TObject* Sender) {
  // 2.1
  TF_Single_Form5::FormShow(Sender);
  // oldPedido is the destination last accepted and newPedido the one being examined; 0 means none.
  // edtPedidoDestinoExit compares them to notice a change of destination.
  oldPedido = 0;
  newPedido = 0;
  edtRecepcaoFisica->SetText("");
  edtPedidoDestino->SetText("");
  ckbRealizaTransferencia->SetChecked(false);
  // 2.2 to 2.4
  VerificaItensLeitor();
  ContaDocumentosComLeitor();
  ConfiguraPaineis();
  // 2.5
  AjustaControlesMotivo();
  // 2.6
  TQuery& d = Documentos();
  // The filter goes on only after ContaDocumentosComLeitor has cleared the answers in the whole
  // selection. From here on, the row loops of the undo, of the transfer check and of OK meet just
  // the notes with at least one reader item.
  d.SetFiltered(false);
  d.OnFilterRecord = [](TDataSet& ds, bool& aceita) { aceita = Num(ds, "QTD_ITENS_LEITOR") >= 1; };
  d.SetFiltered(true);
  // 2.7
  AjustaControlesTransferencia();
  AjustaAltura();
}

// Runs for every way of closing. If a transfer cannot be undone, caNone keeps the dialog open, so
// the user is not left with products moved to an order for a cancellation that was not confirmed.
void TF_eDocCancelamento::FormClose(TObject*, TCloseAction& Action) {
  if (!DesfazTransferencias()) {
    Action = caNone;
    return;
  }
  // Closed by the window's box too: the manager gets its whole selection back.
  Documentos().SetFiltered(false);
}

// The form is as tall as its visible panels.
void TF_eDocCancelamento::AjustaAltura() {
  int altura = ToolBar1->Height() + 40;
  // Hidden panels add nothing, so this has to be called again after each change of visibility.
  for (TPanel* p : {pnlJustificativa, pnlMotivoCancelamento, pnlRecepcaoFisica, pnlPedidoDestino,
                    pnlDocumentosItensLeitor, pnlRealizouTransferencia})
    if (p->Visible()) altura += p->Height();
  SetHeight(altura);
}

// Sets the flag when at least one selected note has reader items. The flag is reset before the
// Active test, so a closed query leaves it false. The scan stops at the first hit and leaves the
// cursor there.
void TF_eDocCancelamento::VerificaItensLeitor() {
  vExistePedidoItensLeitor = false;
  TQuery& d = Documentos();
  if (!d.Active()) return;
  for (d.First(); !d.Eof(); d.Next())
    if (Num(d, "QTD_ITENS_LEITOR") >= 1) {
      vExistePedidoItensLeitor = true;
      break;
    }
}

// Counts the notes with reader items and, in the same pass, empties the reception and destination
// of each row, so answers from an earlier opening of the dialog do not reappear.
void TF_eDocCancelamento::ContaDocumentosComLeitor() {
  TQuery& d = Documentos();
  if (!d.Active()) return;
  vQtdNfeSelecComLeitor = 0;
  for (d.First(); !d.Eof(); d.Next()) {
    d.Edit();
    d.FieldByName("ID_RECEPCAO_PRODUTO").Clear();
    d.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Clear();
    d.Post();
    if (Num(d, "QTD_ITENS_LEITOR") > 0) ++vQtdNfeSelecComLeitor;
  }
  // Back to the first row, because ConfiguraPaineis takes the company code from the current one.
  d.First();
}

// Derives the flags the rest of the dialog depends on from the company's parameters and the counts
// made just before. With reception required and two notes with reader items, the single reception
// and destination panels stay hidden and the grid is shown; with one such note it is the reverse.
void TF_eDocCancelamento::ConfiguraPaineis() {
  vNotaFaturamento = vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = false;
  TQuery& d = Documentos();
  // R tells whether any note has reader items and L how many do; E, below, tells whether the
  // company requires a physical reception.
  const bool R = vExistePedidoItensLeitor;
  const int L = vQtdNfeSelecComLeitor;
  if (d.Active()) {
    auto parametros = Consulta(
        "SELECT /*PRG #8104*/ NVL(EXIGE_RECEPCAO_CANCELAMENTO, 0) EXIGE_RECEPCAO_CANCELAMENTO,\n"
        "       NVL(REALIZA_RECEPCAO_AUTO, 0) REALIZA_RECEPCAO_AUTO\n"
        "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        {{"CODIGO_EMPRESA", Variant(Num(d, "CODIGO_EMPRESA"))}});
    // The visibility of the manager's tab decides whether the notes are treated as billing notes.
    // Without it the motive panels are hidden, OK skips the motive checks, and undoing has nothing
    // to do.
    vNotaFaturamento = Gerenciador().TabSheetRomaneio->TabVisible();
    // A company with no parameter row gets false for both options; NVL does the same for a row
    // whose values are null.
    vExigeRecepcaoFisicaDesistencia =
        !parametros->IsEmpty() && Inteiro(*parametros, "EXIGE_RECEPCAO_CANCELAMENTO") == 1;
    vRecepcaoAutomatica = !parametros->IsEmpty() && Inteiro(*parametros, "REALIZA_RECEPCAO_AUTO") == 1;
    const bool E = vExigeRecepcaoFisicaDesistencia;
    const bool recepcao = E && R && L == 1;
    pnlRecepcaoFisica->SetVisible(recepcao);
    pnlRecepcaoFisica->SetEnabled(recepcao);
    edtRecepcaoFisica->SetEnabled(recepcao);
    spBtnPesquisaRecepFisica->SetEnabled(recepcao);
    pnlPedidoDestino->SetVisible(R && L == 1);
    pnlMotivoCancelamento->SetVisible(R);
    pnlDocumentosItensLeitor->SetVisible(E && L > 1);
    // Remembers that the answers are taken from the grid rows instead of the single edit fields.
    // ValidarRecepcaoFisica, ValidaPedidoDestino and DesfazTransferencias choose their source by
    // it.
    vVariosDocumentosComLeitor = pnlDocumentosItensLeitor->Visible();
  }
  // Applied after the settings above, so it overrides them: a closed query or a non-billing
  // selection leaves just the justification on screen.
  if (!d.Active() || !vNotaFaturamento)
    for (TPanel* p : {pnlRecepcaoFisica, pnlPedidoDestino, pnlMotivoCancelamento, pnlDocumentosItensLeitor})
      p->SetVisible(false);
}

// Starts by disabling all four input controls and then enables what the motive allows, so nothing
// from the previous motive stays usable. It relies on the flags from ConfiguraPaineis and is
// called again at each change of motive.
void TF_eDocCancelamento::AjustaControlesMotivo() {
  // 3.1
  for (TControl* c : std::initializer_list<TControl*>{edtRecepcaoFisica, spBtnPesquisaRecepFisica, edtPedidoDestino,
                                                      spBtnPesquisaPedidoDestino})
    c->SetEnabled(false);
  // 3.2
  if (!vNotaFaturamento || !vExistePedidoItensLeitor) return;
  const bool desistencia = rdbDesistenciaVenda->Checked();
  const bool E = vExigeRecepcaoFisicaDesistencia;
  if (vQtdNfeSelecComLeitor == 1) {
    if (desistencia) {
      // 3.3
      if (!edtPedidoDestino->Text().empty()) {
        // The transfer tick speaks for the destination in the field, so the two are cleared
        // together.
        edtPedidoDestino->SetText("");
        ckbRealizaTransferencia->SetChecked(false);
      }
      // For a withdrawn sale the panel is shown even when the company does not require a
      // reception; the field inside is then disabled.
      pnlRecepcaoFisica->SetVisible(true);
      edtRecepcaoFisica->SetEnabled(E);
      spBtnPesquisaRecepFisica->SetEnabled(E);
    } else {
      // 3.4
      if (!edtRecepcaoFisica->Text().empty()) edtRecepcaoFisica->SetText("");
      // A new billing needs a destination whatever the company's reception setting, so E is not
      // consulted here.
      edtPedidoDestino->SetEnabled(true);
      spBtnPesquisaPedidoDestino->SetEnabled(true);
    }
  } else if (vQtdNfeSelecComLeitor > 1) {
    // 3.5
    pnlDocumentosItensLeitor->SetVisible(!desistencia || E || vRecepcaoAutomatica);
    // With several notes, the motive swaps the columns: the reception shows for a withdrawn sale,
    // the destination for a new billing. When receptions are made automatically, the reception
    // column can be seen but not typed in.
    TColumn* recepcao = cxGrid2Level1NotasFat->ColumnByFieldName("ID_RECEPCAO_PRODUTO");
    recepcao->SetVisible(desistencia);
    recepcao->SetReadOnly(vRecepcaoAutomatica);
    cxGrid2Level1NotasFat->ColumnByFieldName("SEQUENCIAL_PEDIDO_DESTINO")->SetVisible(!desistencia);
  }
}

// Transfers exist just for a new billing. The result and its button are shown either in the grid
// columns or in the panels below the field, never in both, so this must run after
// AjustaControlesMotivo has settled the grid's visibility.
void TF_eDocCancelamento::AjustaControlesTransferencia() {
  const bool novo = rdbNovoFaturamento->Checked();
  const bool grade = pnlDocumentosItensLeitor->Visible();
  btnTranferenciaExpedicao->SetVisible(!grade && novo);
  pnlRealizouTransferencia->SetVisible(!grade && novo);
  cxGrid2Level1NotasFat->ColumnByFieldName("FINALIZADA_TRANFERENCIA_PEDIDO")->SetVisible(grade && novo);
  cxGrid2Level1NotasFat->ColumnByFieldName("BOTAO_TRANFERENCIA_PEDIDO")->SetVisible(grade && novo);
}

// ------------------------------------------------------------------------- motive

void TF_eDocCancelamento::rdbDesistenciaVendaClick(TObject*) {
  // Skips the click caused by the code itself while it restores a motive, and a click on a button
  // that did not end up checked.
  if (mudandoMotivo_ || !rdbDesistenciaVenda->Checked()) return;
  // 5.
  if (!DesfazTransferencias()) {
    // The undo failed, so the motive goes back to "Novo Faturamento", the one the remaining
    // transfers belong to. The flag keeps this change from running the click handlers again.
    mudandoMotivo_ = true;
    rdbNovoFaturamento->SetChecked(true);
    mudandoMotivo_ = false;
    return;
  }
  AjustaControlesMotivo();
  AjustaControlesTransferencia();
  AjustaAltura();
}

// Needs no undo, unlike its counterpart: a withdrawn sale has no transfers, and leaving a new
// billing has already undone them.
void TF_eDocCancelamento::rdbNovoFaturamentoClick(TObject*) {
  if (mudandoMotivo_ || !rdbNovoFaturamento->Checked()) return;
  AjustaControlesMotivo();
  AjustaControlesTransferencia();
  AjustaAltura();
}

// ------------------------------------------------------------------------- checks

void TF_eDocCancelamento::ValidarRecepcaoFisica() {
  // The typed number is used for a single note; with several notes, or an empty field, the value
  // comes from the current row. A text that is not a number raises in Numero.
  TQuery& d = Documentos();
  // 6.1
  const double recepcao = !vVariosDocumentosComLeitor && !Trim(edtRecepcaoFisica->Text()).empty()
                              ? Numero(edtRecepcaoFisica->Text())
                              : Num(d, "ID_RECEPCAO_PRODUTO");
  // An empty reception passes here, so the user can move between fields and rows;
  // SpeedButton3Click is where it is refused when required.
  if (recepcao == 0) return;
  // 6.2
  auto conta = Consulta(
      "SELECT /*PRG #8104*/ COUNT(*) TOTAL FROM NORVA_VEN.RECEPCAO_PRODUTO RP\n"
      " WHERE RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO AND RP.TIPO_RECEPCAO = 'N'\n"
      "   AND RP.DATA_ENCERRAMENTO IS NOT NULL AND RP.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_RECEPCAO_PRODUTO = "
      "RP.ID_RECEPCAO_PRODUTO)\n"
      "   AND EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA N JOIN NORVA_VEN.ITEM_PEDIDO P ON P.SEQUENCIAL_PEDIDO = "
      "N.SEQUENCIAL_PEDIDO\n"
      "                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_NOTA_SAIDA = "
      ":SEQUENCIAL_NOTA\n"
      "                  AND P.MODO_EMBARQUE = 'L')",
      {{"ID_RECEPCAO_PRODUTO", Variant(recepcao)},
       {"CODIGO_EMPRESA", Variant(Num(d, "CODIGO_EMPRESA"))},
       {"SEQUENCIAL_NOTA", Variant(Num(d, "SEQUENCIAL_NOTA"))}});
  // 6.3
  if (Num(*conta, "TOTAL") == 0)
    Recusa(vVariosDocumentosComLeitor
               ? "Documento Nº " + Texto(d, "NUMERO_DOCUMENTO") +
                     ", não será possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                     "favor, verifique!"
               : std::string("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                             "favor, verifique!"),
           {.Tipo = mtWarning});
}

// Reads the state of an order in one query. Having aggregates and no GROUP BY, it returns one row
// even when no order matches, so callers test TOTAL for 0 rather than IsEmpty. EXPEDIDO_PEDIDO
// counts the lots of the other orders in the same romaneio, and EXPEDIDO_PEDIDO_ATUAL those of the
// order itself.
std::unique_ptr<TQuery> TF_eDocCancelamento::SituacaoPedido(double pedido) {
  return Consulta(
      "SELECT /*PRG #8104*/ COUNT(*) TOTAL, MAX(NVL(R.EXPEDIDO, 0)) EXPEDIDO,\n"
      "       MAX((SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "              JOIN NORVA_VEN.PEDIDO O ON O.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      "             WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND O.SEQUENCIAL_PEDIDO <> "
      "P.SEQUENCIAL_PEDIDO))\n"
      "         EXPEDIDO_PEDIDO,\n"
      "       MAX((SELECT COUNT(*) FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
      "              JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
      "             WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) EXPEDIDO_PEDIDO_ATUAL\n"
      "  FROM NORVA_VEN.PEDIDO P JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      " WHERE P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"SEQUENCIAL_PEDIDO", Variant(pedido)}, {"CODIGO_EMPRESA", Variant(Num(Documentos(), "CODIGO_EMPRESA"))}});
}

// Checks whether the destination order can receive the products. It returns normally when there is
// nothing to object to and otherwise leaves by exception, so code placed after a call runs only
// for an accepted destination.
void TF_eDocCancelamento::ValidaPedidoDestino() {
  TQuery& d = Documentos();
  // 9.1
  const double pedido = !vVariosDocumentosComLeitor && !Trim(edtPedidoDestino->Text()).empty()
                            ? Numero(edtPedidoDestino->Text())
                            : Num(d, "SEQUENCIAL_PEDIDO_DESTINO");
  // 9.2
  bool feita = false;
  // Finds out whether the transfer to this destination is already finished, from the tick for a
  // single note or from the current row for the grid.
  if (rdbNovoFaturamento->Checked()) {
    if (!vVariosDocumentosComLeitor && pnlRealizouTransferencia->Visible())
      feita = ckbRealizaTransferencia->Checked();
    else if (pnlDocumentosItensLeitor->Visible() && d.Active())
      feita = Num(d, "FINALIZADA_TRANFERENCIA_PEDIDO") > 0;
  }
  // No destination means nothing to check, and a finished transfer is not questioned again.
  if (pedido == 0 || feita) return;
  // 9.3
  auto situacao = SituacaoPedido(pedido);
  // 9.4
  RecusaSe(Num(*situacao, "TOTAL") == 0,
           "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está na "
           "situação de Aprovado! Por favor, verifique!",
           {.Tipo = mtWarning});
  // 9.5 and 9.6: the message, then the destination is emptied.
  const auto recusaEsvazia = [&](const std::string& mensagem) {
    MessageDlg(mensagem, mtWarning, {mbOK});
    // Empties the destination where it was entered: the edit field if it is in use, otherwise the
    // current row of the query. The tick goes with the field, as it refers to that destination.
    if (edtPedidoDestino->Visible() && edtPedidoDestino->CanFocus() && !edtPedidoDestino->Text().empty()) {
      edtPedidoDestino->SetText("");
      ckbRealizaTransferencia->SetChecked(false);
    } else if (!Vazio(d, "SEQUENCIAL_PEDIDO_DESTINO")) {
      if (!Editando(d)) d.Edit();
      d.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Clear();
    }
    // Ends the check without a second message, since the user has just been shown one. The tests
    // below rely on not being reached after a refusal.
    Abort();
  };
  // Two cases of a shipped romaneio, told apart by whose lots they are. With EXPEDIDO 1, 3 lots in
  // other orders and none in this one, this first message is shown; with lots only in this order,
  // the second.
  if (Num(*situacao, "EXPEDIDO") == 1 && Num(*situacao, "EXPEDIDO_PEDIDO") > 0)
    recusaEsvazia(
        "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!");
  if (Num(*situacao, "EXPEDIDO") == 1 && Num(*situacao, "EXPEDIDO_PEDIDO_ATUAL") > 0)
    recusaEsvazia("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!");
  // 9.7
  const TParametros pedidoParametro{{"SEQUENCIAL_PEDIDO", Variant(pedido)}};
  // The union finds products that belong to a group themselves and products that a group entry
  // names as replaced. A single row from either half is enough to refuse, because such items have
  // to be transferred by hand.
  RecusaSe(!Consulta("SELECT /*PRG #8104*/ PR.SEQUENCIAL_PRODUTO FROM NORVA_VEN.GRUPO_PRODUTO PR\n"
                     "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                     " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
                     "UNION\n"
                     "SELECT PR.SEQUENCIAL_PRODUTO FROM NORVA_VEN.GRUPO_PRODUTO PR\n"
                     "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON PR.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO\n"
                     " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                     pedidoParametro)
                ->IsEmpty(),
           "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
           "transferência de produtos Expedidos manualmente! ",
           {.Tipo = mtWarning});
  // 9.8 Composite products first, so that the first row tells.
  auto composto = Consulta(
      "SELECT /*PRG #8104*/ NVL(PR.ROMANEIO_COMPOSICAO, 0) ROMANEIO_COMPOSICAO,\n"
      "       NORVA_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) COMPOSICAO_VIRTUAL\n"
      "  FROM NORVA_VEN.ITEM_PEDIDO IP JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
      " WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
      " ORDER BY GREATEST(NVL(PR.ROMANEIO_COMPOSICAO, 0), NORVA_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL)) DESC",
      pedidoParametro);
  // Only the first row is read. With items flagged (0, 0) and (0, 1), GREATEST gives 0 and 1, the
  // descending order puts the second item first, and the order is refused.
  RecusaSe(
      !composto->IsEmpty() && (Num(*composto, "ROMANEIO_COMPOSICAO") == 1 || Num(*composto, "COMPOSICAO_VIRTUAL") == 1),
      "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a fazer a "
      "transferência de produtos Expedidos manualmente!",
      {.Tipo = mtWarning});
}

// Unlike ValidaPedidoDestino, this reports a refusal by returning false after the message, which
// lets the caller fall back to the previous destination.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino) {
  if (vOrigem == vDestino) {
    MessageDlg("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! ", mtWarning, {mbOK});
    return false;
  }
  // An unchanged destination is not tested for lots, and the query is then not even run. Only a
  // newly chosen order has to be free of them.
  if (vDestino != vOldDestino && Num(*SituacaoPedido(vDestino), "EXPEDIDO_PEDIDO_ATUAL") > 0) {
    MessageDlg("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, verifique!",
               mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDocCancelamento::edtRecepcaoFisicaExit(TObject*) { ValidarRecepcaoFisica(); }

// Accepts a new destination in steps: the general checks, which may abort, then the checks against
// the origin order, and last the undo of what was moved to the former destination.
void TF_eDocCancelamento::edtPedidoDestinoExit(TObject*) {
  // 10.1
  ValidaPedidoDestino();
  // 10.2
  newPedido = Inteiro0(edtPedidoDestino->Text());
  // 10.3
  if (newPedido > 0 && !ValidaPedido(Num(Documentos(), "SEQUENCIAL_PEDIDO"), newPedido, oldPedido))
    newPedido = oldPedido;
  // 10.4
  if (oldPedido > 0 && oldPedido != newPedido && !DesfazTransferencias()) {
    // The products are still in the former order, so the field goes back to it. Changing 100 to
    // 200 with a failed undo shows 100 again and keeps oldPedido at 100.
    edtPedidoDestino->SetText(Inteiro(oldPedido));
    newPedido = oldPedido;
  }
  // 10.5
  oldPedido = newPedido;
}

// Checks the reception as the user moves through the rows or changes them. It keeps out while the
// form is not showing and for a new billing, where receptions play no part.
void TF_eDocCancelamento::dtsDocumentosComLeitorDataChange(TDataSource&, TField*) {
  if (!Showing() || !rdbDesistenciaVenda->Checked() || !Documentos().Active()) return;
  ValidarRecepcaoFisica();
}

// ------------------------------------------------------------------------- searches

std::string TF_eDocCancelamento::SQLPesquisaRecepcao() {
  TQuery& d = Documentos();
  // Lists closed receptions of the current note under the same conditions as
  // ValidarRecepcaoFisica, so a choice from the list passes that check. The two have to be changed
  // together. The company and the note go into the text as digits produced by Inteiro.
  return "SELECT /*PRG #8104*/ RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\"\n"
         "  FROM NORVA_VEN.RECEPCAO_PRODUTO RP\n"
         " WHERE RP.TIPO_RECEPCAO = 'N' AND RP.DATA_ENCERRAMENTO IS NOT NULL\n"
         "   AND RP.CODIGO_EMPRESA = " +
         Inteiro(Num(d, "CODIGO_EMPRESA")) +
         "\n"
         "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO I WHERE I.ID_RECEPCAO_PRODUTO = "
         "RP.ID_RECEPCAO_PRODUTO)\n"
         "   AND EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA N JOIN NORVA_VEN.ITEM_PEDIDO P ON P.SEQUENCIAL_PEDIDO = "
         "N.SEQUENCIAL_PEDIDO\n"
         "                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA\n"
         "                  AND N.SEQUENCIAL_NOTA_SAIDA = " +
         Inteiro(Num(d, "SEQUENCIAL_NOTA")) +
         " AND P.MODO_EMBARQUE = 'L')\n"
         " ORDER BY RP.ID_RECEPCAO_PRODUTO DESC";
}

// Offers approved orders that are in a romaneio and have no lots yet, in the company of the
// current note. This anticipates part of ValidaPedidoDestino, which still has to run on the chosen
// order for the remaining rules.
std::string TF_eDocCancelamento::SQLPesquisaPedidoDestino() {
  return "SELECT /*PRG #8104*/ P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\",\n"
         "       E.FANTASIA \"Nome Fantasia\", P.DATA_EMISSAO \"Data Emissao\"\n"
         "  FROM NORVA_VEN.PEDIDO P JOIN NORVA_VEN.ENTIDADE E ON P.CODIGO_CLIENTE = E.CODIGO_ENTIDADE\n"
         " WHERE P.SITUACAO = 'A' AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
         "   AND P.CODIGO_EMPRESA = " +
         Inteiro(Num(Documentos(), "CODIGO_EMPRESA")) +
         "\n"
         "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
         "                     JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO\n"
         "                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)\n"
         " ORDER BY P.SEQUENCIAL_PEDIDO DESC";
}

void TF_eDocCancelamento::spBtnPesquisaRecepFisicaClick(TObject*) {
  if (edtRecepcaoFisica->CanFocus()) edtRecepcaoFisica->SetFocus();
  const Variant escolhida = F_PesquisaGlobal5->Open(SQLPesquisaRecepcao(), 1, 1, 3, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  edtRecepcaoFisica->SetText(Inteiro(escolhida.AsFloat()));
  // Called directly so that the chosen reception is checked at once, not just when the user leaves
  // the field.
  edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::spBtnPesquisaPedidoDestinoClick(TObject*) {
  if (edtPedidoDestino->CanFocus()) edtPedidoDestino->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(SQLPesquisaPedidoDestino(), 1, 2, 3, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  edtPedidoDestino->SetText(Inteiro(escolhido.AsFloat()));
  // Runs the same steps as a typed number, including the undo of a transfer to the former
  // destination.
  edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamento::edtRecepcaoFisicaKeyDown(TObject*, Word& Key, TShiftState) {
  // F3 is a shortcut for the search button and follows its state, so it does nothing while the
  // motive keeps the button disabled.
  if (Key == VK_F3 && spBtnPesquisaRecepFisica->Enabled()) spBtnPesquisaRecepFisica->Click();
}

void TF_eDocCancelamento::edtPedidoDestinoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && spBtnPesquisaPedidoDestino->Enabled()) spBtnPesquisaPedidoDestino->Click();
}

// Puts the choice into the current row and leaves the row in edit mode; it is posted on Enter, or
// by OK before its checks. A cancelled search returns null and changes nothing.
void TF_eDocCancelamento::cxGrid2Level1NotasFatRecepcaoFisicaButtonClick(TColumn*, int) {
  const Variant escolhida = F_PesquisaGlobal5->Open(SQLPesquisaRecepcao(), 1, 1, 3, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  TQuery& d = Documentos();
  d.Edit();
  d.FieldByName("ID_RECEPCAO_PRODUTO").SetValue(escolhida);
}

void TF_eDocCancelamento::cxGrid2Level1NotasFatPedidoDestinoButtonClick(TColumn*, int) {
  const Variant escolhido = F_PesquisaGlobal5->Open(SQLPesquisaPedidoDestino(), 1, 1, 3, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  TQuery& d = Documentos();
  if (!Editando(d)) d.Edit();
  d.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetValue(escolhido);
}

// ------------------------------------------------------------------------- transfers

bool TF_eDocCancelamento::Transfere(double origem, double destino) {
  ComponentPtr<TF_ExportacaoProdutosExpedidos> transferencia = MakeComponent<TF_ExportacaoProdutosExpedidos>(this);
  F_ExportacaoProdutosExpedidos = transferencia.get();
  transferencia->SetarPedidoOrigemDestino(origem, destino);
  // The pair is recorded even when the transfer did not finish, since part of the products may
  // have moved and must be brought back if the dialog is cancelled. The set keeps a repeated
  // attempt as one entry.
  transferidos_.insert({origem, destino});
  return transferencia->vFinalizadaTransferencia;
}

// Returns true when nothing is left to undo, including for a pair this dialog never moved. On
// failure the pair stays in the set, so the undo can be tried again.
bool TF_eDocCancelamento::Desfaz(double origem, double destino) {
  // Only what this dialog moved is moved back.
  if (!transferidos_.contains({origem, destino})) return true;
  ComponentPtr<TF_ExportacaoProdutosExpedidos> transferencia = MakeComponent<TF_ExportacaoProdutosExpedidos>(this);
  F_ExportacaoProdutosExpedidos = transferencia.get();
  const bool desfeita = transferencia->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
  if (desfeita) transferidos_.erase({origem, destino});
  return desfeita;
}

void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(TObject*) {
  ColetaDados();
  TQuery& d = Documentos();
  // ColetaDados gives 0 for a withdrawn sale as well as for an empty field, so neither starts a
  // transfer.
  if (vPedidoDestino < 1 || !d.Active()) return;
  const bool finalizada = Transfere(Num(d, "SEQUENCIAL_PEDIDO"), vPedidoDestino);
  ckbRealizaTransferencia->SetChecked(finalizada);
  // The order is remembered even if items remained, so a later change of the field finds a former
  // destination to undo.
  oldPedido = vPedidoDestino;
  if (finalizada)
    MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  else
    MessageDlg(kRestaramItens, mtWarning, {mbOK});
}

// The grid's version of the transfer button: origin and destination come from the current row, and
// the result is stored in that same row, where TransferenciaConcluida looks for it.
void TF_eDocCancelamento::cxGrid2Level1NotasFatbotaoTranferenciaExpedicaoButtonClick(TColumn*, int) {
  TQuery& d = Documentos();
  vPedidoDestino = rdbNovoFaturamento->Checked() ? static_cast<int>(Num(d, "SEQUENCIAL_PEDIDO_DESTINO")) : 0;
  if (vPedidoDestino <= 0 || !d.Active()) return;
  const bool finalizada = Transfere(Num(d, "SEQUENCIAL_PEDIDO"), vPedidoDestino);
  if (finalizada) MessageDlg("Transferência Concluída", mtInformation, {mbOK});
  if (!Editando(d)) d.Edit();
  d.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").SetAsInteger(finalizada ? 1 : 0);
  d.Post();
}

// Brings back the products moved by this dialog and returns false as soon as one undo fails.
// Callers must then keep the state they had: the form stays open, the motive is restored, or the
// old destination returns to its field.
bool TF_eDocCancelamento::DesfazTransferencias() {
  TQuery& d = Documentos();
  // After a confirmed OK the transfers are part of the result and must stay, although the closing
  // form still passes through here.
  if (!vNotaFaturamento || !d.Active() || vConfirma) return true;
  // The transfers this dialog made from a note's order are undone, whatever its fields or
  // rows show by now (a motive change has already ticked "Desistência da Venda").
  const auto desfazDoPedido = [this](double origem) {
    bool desfeitas = true;
    // Loops over a copy, because Desfaz erases from transferidos_ and would invalidate the
    // iterator of a loop over the set itself.
    for (auto [o, destino] : std::set<std::pair<double, double>>(transferidos_))
      if (desfeitas && o == origem) {
        vPedidoDestino = static_cast<int>(destino);
        desfeitas = Desfaz(o, destino);
      }
    return desfeitas;
  };
  if (!vVariosDocumentosComLeitor && pnlPedidoDestino->Visible()) {
    const bool desfeitas = desfazDoPedido(Num(d, "SEQUENCIAL_PEDIDO"));
    // The tick is cleared only when everything was undone; after a failure it still describes
    // products sitting in the destination.
    if (desfeitas) ckbRealizaTransferencia->SetChecked(false);
    return desfeitas;
  }
  if (!pnlDocumentosItensLeitor->Visible()) return true;
  bool desfeitas = true;
  for (d.First(); !d.Eof() && desfeitas; d.Next()) {
    desfeitas = desfazDoPedido(Num(d, "SEQUENCIAL_PEDIDO"));
    // Rows that were not marked as finished are left alone, which avoids a needless edit and post.
    if (desfeitas && Num(d, "FINALIZADA_TRANFERENCIA_PEDIDO") != 0) {
      if (!Editando(d)) d.Edit();
      d.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").SetAsInteger(0);
      d.Post();
    }
  }
  return desfeitas;
}

// Undoes one pair for the grid. The parameters come as destination and origin, the reverse of
// Desfaz, so the call below swaps them.
bool TF_eDocCancelamento::DesfazTransferenciaPedido(double destino, double origem) {
  if (!vNotaFaturamento || !Documentos().Active() || vConfirma || destino <= 0 || origem <= 0) return true;
  return Desfaz(origem, destino);
}

// Keeps the destination from before the edit, since by the time Enter is handled the row already
// holds the new one.
void TF_eDocCancelamento::cxGrid2Level1NotasFatInitEdit(TColumn* Column) {
  if (Column->FieldName() == "SEQUENCIAL_PEDIDO_DESTINO")
    destinoAntesDaEdicao_ = Num(Documentos(), "SEQUENCIAL_PEDIDO_DESTINO");
}

// 14. Enter in the column of the chosen motive.
void TF_eDocCancelamento::cxGrid2Level1NotasFatEditKeyDown(TColumn* Column, Word& Key, TShiftState) {
  if (Key != VK_RETURN) return;
  const bool desistencia = rdbDesistenciaVenda->Checked();
  const std::string campo = Column->FieldName();
  if (campo != (desistencia ? "ID_RECEPCAO_PRODUTO" : "SEQUENCIAL_PEDIDO_DESTINO")) return;
  TQuery& d = Documentos();
  // The key is consumed before the work starts, so the grid does not also act on it, even when a
  // check below raises.
  Key = 0;
  if (d.Active()) {
    // What was typed is written first.
    if (auto pendente = cxGrid2Level1NotasFat->PendingCell()) cxGrid2Level1NotasFat->SetCellText(pendente->Text);
    if (!desistencia) {
      const double anterior = destinoAntesDaEdicao_;
      // Used once: cleared so that a later Enter without a new edit does not undo anything on the
      // strength of an old value.
      destinoAntesDaEdicao_ = 0;
      const double atual = Num(d, "SEQUENCIAL_PEDIDO_DESTINO");
      // Changing 100 to 200 undoes the transfer to 100 first. If that fails, 100 is written back
      // to the row; if it works, the finished mark is reset, as nothing has been moved to 200 yet.
      if (anterior > 0 && anterior != atual && !DesfazTransferenciaPedido(anterior, Num(d, "SEQUENCIAL_PEDIDO"))) {
        if (!Editando(d)) d.Edit();
        d.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetAsFloat(anterior);
      } else if (anterior > 0 && anterior != atual) {
        if (!Editando(d)) d.Edit();
        d.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").SetAsInteger(0);
      }
    }
    // Checked before the post: a refused value raises here, so the row is neither saved nor left
    // for the next one.
    ValidaPedidoDestino();
  }
  if (Editando(d)) d.Post();
  d.Next();
}

// ------------------------------------------------------------------------- OK and Sair

bool TF_eDocCancelamento::TransferenciaConcluida() {
  // For a single note the tick is the whole answer. The panel is visible just for a new billing
  // without the grid, so a withdrawn sale does not stop here.
  if (pnlRealizouTransferencia->Visible()) return ckbRealizaTransferencia->Checked();
  TQuery& d = Documentos();
  // Cases that need no transfer count as concluded, so that OK is not blocked.
  if (!(vVariosDocumentosComLeitor && pnlDocumentosItensLeitor->Visible() && rdbNovoFaturamento->Checked() &&
        d.Active()))
    return true;
  try {
    for (d.First(); !d.Eof(); d.Next())
      if (Num(d, "FINALIZADA_TRANFERENCIA_PEDIDO") != 1) return false;
  } catch (const Exception&) {
    // A row that cannot be read counts as not transferred, which blocks OK instead of letting it
    // through.
    return false;
  }
  return true;
}

// Turns the controls into the values passed to the manager. The answer belonging to the motive
// that was not chosen is forced to 0, so a leftover text cannot travel with the wrong motive.
void TF_eDocCancelamento::ColetaDados() {
  const bool desistencia = rdbDesistenciaVenda->Checked();
  vMotivoCancelamento = desistencia ? "D" : "N";
  vRecepcaoFisica = desistencia ? Inteiro0(edtRecepcaoFisica->Text()) : 0;
  vPedidoDestino = desistencia ? 0 : Inteiro0(edtPedidoDestino->Text());
}

// Confirms the cancellation. All checks come first and leave by exception, so a refusal keeps the
// dialog open with filter, rows and transfers as they were; only then is the manager called and
// the form closed.
void TF_eDocCancelamento::SpeedButton3Click(TObject*) {
  // 16.1
  validaJustificativa(MemoJustificativaCancelamento->Text());
  TQuery& d = Documentos();
  // 16.2
  if (vNotaFaturamento) {
    const bool desistencia = rdbDesistenciaVenda->Checked();
    if (pnlDocumentosItensLeitor->Visible()) {
      // An unfinished row edit is saved before the loop, so that its values are part of the check.
      if (Editando(d)) d.Post();
      // A refusal inside the loop leaves the cursor on the incomplete note, the one whose number
      // the message gives.
      for (d.First(); !d.Eof(); d.Next()) {
        const std::string documento = Texto(d, "NUMERO_DOCUMENTO");
        if (desistencia && vExigeRecepcaoFisicaDesistencia && Num(d, "ID_RECEPCAO_PRODUTO") == 0)
          Recusa(
              "ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada "
              "para Documento Nº " +
                  documento + ",\r e a mesma se encontra sem preenchimento! Por favor, verifique!",
              {.Tipo = mtWarning});
        if (!desistencia && Num(d, "SEQUENCIAL_PEDIDO_DESTINO") == 0)
          Recusa(
              "ATENÇÃO!\rPara o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
              "Documento Nº " +
                  documento + ",\r e o mesmo se encontra sem preenchimento! Por favor, verifique!",
              {.Tipo = mtWarning});
      }
    } else if (desistencia) {
      RecusaSe(
          vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia && Trim(edtRecepcaoFisica->Text()).empty(),
          "ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física encerrada e a "
          "mesma se encontra sem preenchimento! Por favor, verifique!",
          {.Tipo = mtWarning, .Foco = edtRecepcaoFisica});
    } else {
      RecusaSe(Trim(edtPedidoDestino->Text()).empty(),
               "ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o mesmo se "
               "encontra sem preenchimento! Por favor, verifique!",
               {.Tipo = mtWarning, .Foco = edtPedidoDestino});
    }
    // Comes after the destination checks, so a user who has not yet chosen an order is told that
    // first, not that items remain.
    RecusaSe(!TransferenciaConcluida(),
             "ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
             "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição.",
             {.Tipo = mtWarning});
  }
  // 16.3
  d.SetFiltered(false);
  // 16.4
  TQuery& parametros = Gerenciador().Q_ParametrosVendas;
  // Overrides the value received by MostraCancelamentoEDoc when the company's sales parameters
  // have UTILIZA_NFE at 1.
  if (parametros.Active() && !parametros.IsEmpty() && Num(parametros, "UTILIZA_NFE") == 1) imprime = 0;
  // 16.5
  ColetaDados();
  // The filter is already off here, so the manager finds its full selection, including notes
  // without reader items. The final true marks the data as confirmed.
  Gerenciador().dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, imprime, vRecepcaoFisica,
                                  vPedidoDestino, true);
  // Must be set before Close, or FormClose would undo the transfers just confirmed. Being set
  // after the manager's call, it stays false if that call raises, and the transfers can still be
  // undone.
  vConfirma = true;
  Close();
}

// Leaves without confirming: the manager gets the answers with imprime 0 and a final false, and
// nothing is validated. vConfirma stays false, so Close leads FormClose to undo the transfers.
void TF_eDocCancelamento::B_SairClick(TObject*) {
  ColetaDados();
  Gerenciador().dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, 0, vRecepcaoFisica,
                                  vPedidoDestino, false);
  Documentos().SetFiltered(false);
  Close();
}

// Entry point for the manager. A new dialog is made for each call, so the set of transfers and the
// confirmation flag start fresh. imprime must be set before ShowModal, which returns only once the
// dialog has been closed.
void MostraCancelamentoEDoc(TF_eDoc& gerenciador, int imprime) {
  ComponentPtr<TF_eDocCancelamento> dialogo = MakeComponent<TF_eDocCancelamento>(&gerenciador);
  dialogo->MemoJustificativaCancelamento->SetText("");
  dialogo->imprime = imprime;
  dialogo->validaReimpressao("");
  dialogo->ShowModal();
}
