/*
 * Builds the detail form of one goods-receipt note in code and fits it to that note each time it
 * is shown. The form keeps no copy of the header: its controls are bound to the list's data source
 * and Nota() reaches the same row, so edits and saves act on the list's current record. The
 * constructor makes the controls and FormCreate the line dialogs; FormShow then reopens the note's
 * datasets and picks tabs, panels and enabled fields from origin, category flags and
 * configuration. Later steps there override earlier ones, so their order matters. Closing can be
 * refused when the cost distribution doesn't match the note's total.
 */
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalheCusto.h"
#include "sister_receipt/U_NotasEntradaDetalheItem.h"
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"
#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"
#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"
#include "sister_receipt/U_NotasEntradaDetalheOutraTributacao.h"
#include "sister_receipt/U_NotasEntradaDetalheTributacao.h"
#include "sister_receipt/U_NotasEntradaFrete.h"

#include "framework/ordena_grid.h"

#include "core/audit_log.h"
#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

constexpr TColor clMenuCor = clMenu;

// Switches state and colour together, so that a field's background tells whether it can be edited:
// `ligado` when enabled, the menu colour when not. Callers that want plain white instead of the
// window colour pass clWhite.
void Habilita(TWinControl* c, bool habilita, TColor ligado = clWindow) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? ligado : clMenuCor);
}

}  // namespace

// Makes every control of the form; no dataset is opened here by the code below, that is left to
// FormShow. `lista_` must already be set when the Cria methods run, because CriaCabecalho,
// CriaAbaDados and CriaAbaFinanceiro bind their fields to it.
TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TComponent* AOwner, TDataSource* Lista)
    : TF_DetailGrid2(AOwner), lista_(Lista), publicada_(::F_NotasEntradaDetalhe, this) {
  using F = TF_NotasEntradaDetalhe;
  SetName("F_NotasEntradaDetalhe");
  SetCaption("Detalhes Nota Entrada");
  SetBounds(10, 0, 1300, 700);
  OnDestroy = Bind(this, &F::FormDestroy);
  // The form only changes notes that exist, so the inherited button for a new record and its menu
  // item stay hidden.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);

  DeclaraDados();
  CriaCabecalho();
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  // One row of the table below. `campo` is the address of the form's own member pointer, so the
  // loop can create the tab and store it in the right member in one step. OnShow stays empty for
  // the tabs that need nothing when they come up.
  struct Aba {
    TTabSheet** campo;
    const char* nome;
    const char* titulo;
    TNotifyEvent OnShow{};
  };
  // The order of the rows is the order of the tabs on screen. Five of them share the title "Itens"
  // because they hold different kinds of lines; MostraAbasDeItens and MostraFolders decide which
  // are visible for a note, so that the clerk sees a tab called "Itens" whatever the origin.
  const Aba abas[] = {
      {&TabSheet1, "TabSheet1", "Dados"},      {&TabSheet2, "TabSheet2", "Itens", Bind(this, &F::TabSheet2Show)},
      {&TabSheet10, "TabSheet10", "Itens"},    {&TabSheet7, "TabSheet7", "Itens"},
      {&TabSheet8, "TabSheet8", "Itens"},      {&TabSheet4, "TabSheet4", "Itens"},
      {&TabSheet3, "TabSheet3", "Impostos"},   {&TabSheet5, "TabSheet5", "Rateio de Frete"},
      {&TabSheet9, "TabSheet9", "Financeiro"},
  };
  // The tabs must exist before the Cria methods that follow, which use them as parents for their
  // controls.
  for (const Aba& a : abas) {
    *a.campo = Add<TTabSheet>(this, a.nome, {.Parent = PageControl1, .Caption = a.titulo, .OnShow = a.OnShow});
    (*a.campo)->SetPageControl(PageControl1);
  }
  PageControl1->SetActivePage(TabSheet1);
  CriaAbaDados();
  CriaAbasItens();
  CriaAbaImpostos();
  CriaAbaFinanceiro();
  // DBEdit28, the category, is made in CriaCabecalho, so this can't move above that call. FormShow
  // sets the same field again at each show.
  FirstTabField = DBEdit28;
}

TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe() = default;

// The list's current row, not a copy. It dereferences both the list and its MainTable without a
// test, so the list must be alive; handlers that can fire outside a normal show, such as
// DS_Vencimentos_NotaStateChange and PageControl1Change, test the list before they call it. Moving
// the list's cursor changes the note this form works on.
TQuery& TF_NotasEntradaDetalhe::Nota() const { return *F_NotasEntrada->MainTable; }

// Lays out the panel above the tabs and the value panel below them. A coded field is made of three
// controls: the edit with the code, a "..." button next to it, and a TDBText bound to the
// description column of the same row. The description therefore follows the record and not the
// edit, and has to be written to the row when the code changes.
void TF_NotasEntradaDetalhe::CriaCabecalho() {
  using F = TF_NotasEntradaDetalhe;
  TDataSource* DS = lista_;
  const auto f3 = Bind(this, &F::CampoKeyDown);
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 96});
  Label9 = Add<TLabel>(this, "Label9", {.Parent = Panel1, .Bounds = {8, 4, 60, 16}, .Caption = "Empresa"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5",
                         {.Parent = Panel1,
                          .Bounds = {8, 20, 44, 23},
                          .DataSource = DS,
                          .DataField = "CODIGO_EMPRESA",
                          .OnExit = Bind(this, &F::DBEdit5Exit),
                          .OnKeyDown = f3});
  b_empresa = Add<TSpeedButton>(
      this, "b_empresa",
      {.Parent = Panel1, .Bounds = {54, 20, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_empresaClick)});
  DBText5 = Add<TDBText>(
      this, "DBText5",
      {.Parent = Panel1, .Bounds = {82, 24, 330, 17}, .DataSource = DS, .DataField = "RAZAO_SOCIAL_EMPRESA"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {420, 4, 60, 16}, .Caption = "Categoria"});
  DBEdit28 = Add<TDBEdit>(this, "DBEdit28",
                          {.Parent = Panel1,
                           .Bounds = {420, 20, 60, 23},
                           .DataSource = DS,
                           .DataField = "SEQUENCIAL_CATEGORIA_ENTRADA",
                           .OnExit = Bind(this, &F::DBEdit28Exit),
                           .OnKeyDown = f3});
  b_categoria = Add<TSpeedButton>(
      this, "b_categoria",
      {.Parent = Panel1, .Bounds = {482, 20, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_categoriaClick)});
  DBText28 =
      Add<TDBText>(this, "DBText28",
                   {.Parent = Panel1, .Bounds = {510, 24, 360, 17}, .DataSource = DS, .DataField = "NOME_CATEGORIA"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {880, 4, 60, 16}, .Caption = "Número"});
  DBEdit4 = Add<TDBEdit>(
      this, "DBEdit4", {.Parent = Panel1, .Bounds = {880, 20, 90, 23}, .DataSource = DS, .DataField = "NOTA_ENTRADA"});
  Label25 = Add<TLabel>(this, "Label25", {.Parent = Panel1, .Bounds = {976, 4, 70, 16}, .Caption = "Documento"});
  DBEdit25 = Add<TDBEdit>(this, "DBEdit25",
                          {.Parent = Panel1, .Bounds = {976, 20, 90, 23}, .DataSource = DS, .DataField = "DOCUMENTO"});
  Label30 = Add<TLabel>(this, "Label30", {.Parent = Panel1, .Bounds = {1072, 4, 80, 16}, .Caption = "Complemento"});
  DBEdit30 = Add<TDBEdit>(
      this, "DBEdit30",
      {.Parent = Panel1, .Bounds = {1072, 20, 80, 23}, .DataSource = DS, .DataField = "NUMERO_COMPLEMENTO"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 48, 80, 16}, .Caption = "Fornecedor"});
  // Bound to the supplier here as a starting point only. DefineParte points this edit, its label
  // and DBText1 at the customer columns when the note's party is a customer.
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = Panel1,
                          .Bounds = {8, 64, 130, 23},
                          .DataSource = DS,
                          .DataField = "CGC_FORNECEDOR",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = f3});
  b_fornecedor = Add<TSpeedButton>(
      this, "b_fornecedor",
      {.Parent = Panel1, .Bounds = {140, 64, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = Panel1, .Bounds = {168, 68, 500, 17}, .DataSource = DS, .DataField = "RAZAO_SOCIAL_FORNECEDOR"});
  Label6 = Add<TLabel>(this, "Label6", {.Parent = Panel1, .Bounds = {880, 48, 80, 16}, .Caption = "Situação"});
  DBTextSituacao =
      Add<TDBText>(this, "DBTextSituacao",
                   {.Parent = Panel1, .Bounds = {880, 68, 270, 17}, .DataSource = DS, .DataField = "DESC_SITUACAO"});

  // The note's values, below the tabs.
  Panel3 = Add<TPanel>(this, "Panel3", {.Align = alBottom, .Height = 50});
  // One column of the value panel: a label above an edit. As with the tabs, the addresses of the
  // member pointers let one loop fill them all; only the discount gives an OnExit.
  struct Valor {
    TLabel** rotulo;
    const char* nomeRotulo;
    TDBEdit** campo;
    const char* nome;
    const char* legenda;
    const char* coluna;
    TNotifyEvent OnExit{};
  };
  const Valor valores[] = {
      {&Label37, "Label37", &DBEdit37, "DBEdit37", "Total Produtos", "TOTAL_PRODUTOS"},
      {&Label39Descontos, "Label39Descontos", &DBEdit39, "DBEdit39", "Descontos", "DESCONTOS",
       Bind(this, &F::DBEdit39Exit)},
      {&Label40, "Label40", &DBEdit40, "DBEdit40", "Frete", "FRETE"},
      {&Label41, "Label41", &DBEdit41, "DBEdit41", "Despesas Acessórias", "DESPESAS_ACESSORIAS"},
      {&Label45, "Label45", &DBEdit45, "DBEdit45", "Valor IPI", "VALOR_IPI"},
      {&Label48, "Label48", &DBEdit48, "DBEdit48", "Substituição ICMS", "SUBSTITUICAO_ICMS"},
      {&Label49, "Label49", &DBEdit49, "DBEdit49", "Valor Serviço", "VALOR_SERVICO"},
      {&Label42, "Label42", &DBEdit42, "DBEdit42", "Valor Total", "VALOR_TOTAL"},
  };
  // Each pair takes 130 pixels plus a gap of 10. With the eight values of the table the edits
  // start at 8, 148, 288 and so on up to 988, so the last one ends at 1118, inside the form's
  // 1300. A new value goes in the table, and the positions follow.
  int esquerda = 8;
  for (const Valor& v : valores) {
    *v.rotulo =
        Add<TLabel>(this, v.nomeRotulo, {.Parent = Panel3, .Bounds = {esquerda, 4, 130, 16}, .Caption = v.legenda});
    *v.campo = Add<TDBEdit>(this, v.nome,
                            {.Parent = Panel3,
                             .Bounds = {esquerda, 20, 130, 23},
                             .DataSource = DS,
                             .DataField = v.coluna,
                             .OnExit = v.OnExit});
    esquerda += 140;
  }
}

// Lays out the first tab. Several of its panels serve only some notes and are made here
// regardless: FormShow, ConfiguraNotaEnergia, MostraFolders and MostraTransporte show or hide them
// later. Hence the fixed coordinates, which leave a gap where a panel is hidden.
void TF_NotasEntradaDetalhe::CriaAbaDados() {
  using F = TF_NotasEntradaDetalhe;
  TDataSource* DS = lista_;
  TTabSheet* T = TabSheet1;
  const auto f3 = Bind(this, &F::CampoKeyDown);
  Label7 = Add<TLabel>(this, "Label7", {.Parent = T, .Bounds = {8, 6, 80, 16}, .Caption = "Entrada"});
  DBDateEdit3 = Add<TDBDateEdit>(
      this, "DBDateEdit3", {.Parent = T, .Bounds = {8, 22, 100, 23}, .DataSource = DS, .DataField = "DATA_ENTRADA"});
  Label8 = Add<TLabel>(this, "Label8", {.Parent = T, .Bounds = {116, 6, 80, 16}, .Caption = "Emissão"});
  DBDateEdit1 = Add<TDBDateEdit>(
      this, "DBDateEdit1", {.Parent = T, .Bounds = {116, 22, 100, 23}, .DataSource = DS, .DataField = "DATA_EMISSAO"});
  Label43 = Add<TLabel>(this, "Label43", {.Parent = T, .Bounds = {224, 6, 50, 16}, .Caption = "Espécie"});
  DBEdit43 = Add<TDBEdit>(this, "DBEdit43",
                          {.Parent = T, .Bounds = {224, 22, 50, 23}, .DataSource = DS, .DataField = "ESPECIE"});
  Label44 = Add<TLabel>(this, "Label44", {.Parent = T, .Bounds = {280, 6, 40, 16}, .Caption = "Série"});
  DBEdit44 = Add<TDBEdit>(this, "DBEdit44",
                          {.Parent = T, .Bounds = {280, 22, 40, 23}, .DataSource = DS, .DataField = "SERIE"});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = T, .Bounds = {328, 6, 120, 16}, .Caption = "Modelo Documento"});
  DBEdtModeloDocumento = Add<TDBEdit>(this, "DBEdtModeloDocumento",
                                      {.Parent = T,
                                       .Bounds = {328, 22, 40, 23},
                                       .DataSource = DS,
                                       .DataField = "CODIGO_MODELO_DOCUMENTO",
                                       .OnExit = Bind(this, &F::DBEdtModeloDocumentoExit),
                                       .OnKeyDown = Bind(this, &F::DBEdtModeloDocumentoKeyDown)});
  B_ModeloDocumento = Add<TSpeedButton>(
      this, "B_ModeloDocumento",
      {.Parent = T, .Bounds = {370, 22, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::B_ModeloDocumentoClick)});
  DBTextModelo = Add<TDBText>(
      this, "DBTextModelo",
      {.Parent = T, .Bounds = {398, 26, 300, 17}, .DataSource = DS, .DataField = "DESCRICAO_MODELO_DOCUMENTO"});
  Label12 = Add<TLabel>(this, "Label12", {.Parent = T, .Bounds = {704, 6, 120, 16}, .Caption = "Chave de Acesso"});
  DBEdit_ChaveAcessoNFe =
      Add<TDBEdit>(this, "DBEdit_ChaveAcessoNFe",
                   {.Parent = T, .Bounds = {704, 22, 380, 23}, .DataSource = DS, .DataField = "CHAVE_ACESSO_NFE"});
  // Enabled by the show for an electronic model: until then the header checks leave the key alone.
  Habilita(DBEdit_ChaveAcessoNFe, false);

  Label50 = Add<TLabel>(this, "Label50", {.Parent = T, .Bounds = {8, 50, 60, 16}, .Caption = "Moeda"});
  DBEdit50 = Add<TDBEdit>(this, "DBEdit50",
                          {.Parent = T,
                           .Bounds = {8, 66, 44, 23},
                           .DataSource = DS,
                           .DataField = "CODIGO_INDICE",
                           .OnExit = Bind(this, &F::DBEdit50Exit),
                           .OnKeyDown = f3});
  SpeedButton8 = Add<TSpeedButton>(
      this, "SpeedButton8",
      {.Parent = T, .Bounds = {54, 66, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton8Click)});
  DBText50 = Add<TDBText>(
      this, "DBText50", {.Parent = T, .Bounds = {82, 70, 130, 17}, .DataSource = DS, .DataField = "DESCRICAO_INDICE"});
  Label14 = Add<TLabel>(this, "Label14", {.Parent = T, .Bounds = {224, 50, 40, 16}, .Caption = "UF"});
  // Its choices aren't given here: AbreDadosDaNota fills them from Q_UF at each show. The
  // destination state below works differently, as a lookup on a dataset that Valida_UF_Destino
  // opens for freight categories only.
  DBComboBoxUF = Add<TDBComboBox>(this, "DBComboBoxUF",
                                  {.Parent = T, .Bounds = {224, 66, 60, 23}, .DataSource = DS, .DataField = "UF"});
  LabelUFDestino =
      Add<TLabel>(this, "LabelUFDestino", {.Parent = T, .Bounds = {292, 50, 80, 16}, .Caption = "UF Destino"});
  DBLookupUFDestino =
      Add<TDBLookupComboBox>(this, "DBLookupUFDestino",
                             {.Parent = T, .Bounds = {292, 66, 70, 23}, .DataSource = DS, .DataField = "UF_DESTINO"});
  DBLookupUFDestino->SetListSource(&DS_UF_Destino);
  DBLookupUFDestino->SetKeyField("UF");
  DBLookupUFDestino->SetListField("UF");
  Label32 = Add<TLabel>(this, "Label32", {.Parent = T, .Bounds = {376, 50, 120, 16}, .Caption = "Propriedade Rural"});
  DBEdit32 = Add<TDBEdit>(this, "DBEdit32",
                          {.Parent = T,
                           .Bounds = {376, 66, 60, 23},
                           .DataSource = DS,
                           .DataField = "ID_PROPRIEDADE_RURAL",
                           .OnExit = Bind(this, &F::DBEdit32Exit),
                           .OnKeyDown = f3});
  SpeedButton5 = Add<TSpeedButton>(
      this, "SpeedButton5",
      {.Parent = T, .Bounds = {438, 66, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton5Click)});
  DBText32 =
      Add<TDBText>(this, "DBText32",
                   {.Parent = T, .Bounds = {466, 70, 230, 17}, .DataSource = DS, .DataField = "PROPRIEDADE_RURAL"});

  // Two settings govern this panel. FormShow shows it when Utiliza_Objeto_Custo_Entrada is 1, and
  // MostraFolders then hides it if the category keeps the cost object on each item instead of on
  // the header.
  pnlEmpenho = Add<TPanel>(this, "pnlEmpenho", {.Parent = T, .Bounds = {700, 48, 560, 46}});
  Label52 = Add<TLabel>(this, "Label52", {.Parent = pnlEmpenho, .Bounds = {4, 2, 100, 16}, .Caption = "Empenho"});
  DBEdit46 = Add<TDBEdit>(this, "DBEdit46",
                          {.Parent = pnlEmpenho,
                           .Bounds = {4, 18, 60, 23},
                           .DataSource = DS,
                           .DataField = "CODIGO_EMPENHO",
                           .OnExit = Bind(this, &F::DBEdit46Exit),
                           .OnKeyDown = f3});
  SpeedButton6 = Add<TSpeedButton>(this, "SpeedButton6",
                                   {.Parent = pnlEmpenho,
                                    .Bounds = {66, 18, 23, 23},
                                    .Caption = "...",
                                    .OnClick = Bind(this, &F::SpeedButton6Click)});
  DBText46 = Add<TDBText>(
      this, "DBText46",
      {.Parent = pnlEmpenho, .Bounds = {94, 22, 180, 17}, .DataSource = DS, .DataField = "DESCRICAO_EMPENHO"});
  Label47 = Add<TLabel>(this, "Label47",
                        {.Parent = pnlEmpenho, .Bounds = {280, 2, 130, 16}, .Caption = "Código Objeto Custo"});
  DBEdit47 = Add<TDBEdit>(this, "DBEdit47",
                          {.Parent = pnlEmpenho,
                           .Bounds = {280, 18, 60, 23},
                           .DataSource = DS,
                           .DataField = "CODIGO_OBJETO_CUSTO",
                           .OnExit = Bind(this, &F::DBEdit47Exit),
                           .OnKeyDown = f3});
  SpeedButton7 = Add<TSpeedButton>(this, "SpeedButton7",
                                   {.Parent = pnlEmpenho,
                                    .Bounds = {342, 18, 23, 23},
                                    .Caption = "...",
                                    .OnClick = Bind(this, &F::SpeedButton7Click)});
  DBText47 = Add<TDBText>(
      this, "DBText47",
      {.Parent = pnlEmpenho, .Bounds = {370, 22, 180, 17}, .DataSource = DS, .DataField = "DESCRICAO_OBJETO_CUSTO"});

  // Shown by ConfiguraNotaEnergia for the document models 06, 28 and 29. Both lookups store the
  // CODIGO of their list, which is two-digit text such as "03", so a value written by code has to
  // have the same form to be found.
  pnlNotaEnergiaEletrica = Add<TPanel>(this, "pnlNotaEnergiaEletrica", {.Parent = T, .Bounds = {8, 96, 560, 46}});
  LabelTipoLigacao =
      Add<TLabel>(this, "LabelTipoLigacao",
                  {.Parent = pnlNotaEnergiaEletrica, .Bounds = {4, 2, 120, 16}, .Caption = "Tipo Ligação"});
  DBLookupTipoLigacao = Add<TDBLookupComboBox>(this, "DBLookupTipoLigacao",
                                               {.Parent = pnlNotaEnergiaEletrica,
                                                .Bounds = {4, 18, 260, 23},
                                                .DataSource = DS,
                                                .DataField = "CODIGO_TIPO_LIGACAO"});
  DBLookupTipoLigacao->SetListSource(&DS_TipoLigacao);
  DBLookupTipoLigacao->SetKeyField("CODIGO");
  DBLookupTipoLigacao->SetListField("DESCRICAO");
  LabelGrupoTensao =
      Add<TLabel>(this, "LabelGrupoTensao",
                  {.Parent = pnlNotaEnergiaEletrica, .Bounds = {280, 2, 120, 16}, .Caption = "Grupo Tensão"});
  DBLookupGrupoTensao = Add<TDBLookupComboBox>(this, "DBLookupGrupoTensao",
                                               {.Parent = pnlNotaEnergiaEletrica,
                                                .Bounds = {280, 18, 260, 23},
                                                .DataSource = DS,
                                                .DataField = "CODIGO_GRUPO_TENSAO"});
  DBLookupGrupoTensao->SetListSource(&DS_GrupoTensao);
  DBLookupGrupoTensao->SetKeyField("CODIGO");
  DBLookupGrupoTensao->SetListField("DESCRICAO");

  // FormShow shows this panel for companies in Paraguay only. The number starts read-only and in
  // the menu colour, so that it looks as locked as it is.
  PnlControleTimbrado = Add<TPanel>(this, "PnlControleTimbrado", {.Parent = T, .Bounds = {700, 96, 560, 46}});
  LabelTimbrado = Add<TLabel>(this, "LabelTimbrado",
                              {.Parent = PnlControleTimbrado, .Bounds = {4, 2, 100, 16}, .Caption = "Nº Timbrado"});
  DBETimbrado = Add<TDBEdit>(this, "DBETimbrado",
                             {.Parent = PnlControleTimbrado,
                              .Bounds = {4, 18, 120, 23},
                              .ReadOnly = true,
                              .DataSource = DS,
                              .DataField = "NUMERO_TIMBRADO",
                              .OnExit = Bind(this, &F::DBETimbradoExit)});
  DBETimbrado->SetColor(clMenu);
  DBTextValidadeTimbrado = Add<TDBText>(
      this, "DBTextValidadeTimbrado",
      {.Parent = PnlControleTimbrado, .Bounds = {130, 22, 100, 17}, .DataSource = DS, .DataField = "DATA_VALIDADE"});
  DBComboFormaPagamento = Add<TDBComboBox>(this, "DBComboFormaPagamento",
                                           {.Parent = PnlControleTimbrado,
                                            .Bounds = {240, 18, 120, 23},
                                            .DataSource = DS,
                                            .DataField = "FORMA_PAGAMENTO",
                                            .Items = {"CONTADO", "CREDITO"}});

  const auto memoTab = Bind(this, &F::MemoKeyDown);
  LabelObservacao =
      Add<TLabel>(this, "LabelObservacao", {.Parent = T, .Bounds = {8, 146, 120, 16}, .Caption = "O&bservação"});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Parent = T,
                          .Bounds = {8, 162, 560, 60},
                          .MaxLength = 512,
                          .DataSource = DS,
                          .DataField = "OBSERVACOES",
                          .OnKeyDown = memoTab});
  LabelObsLivro = Add<TLabel>(this, "LabelObsLivro",
                              {.Parent = T, .Bounds = {580, 146, 200, 16}, .Caption = "Observação &Livro Fiscal"});
  DBMemoOBSLivro = Add<TDBMemo>(this, "DBMemoOBSLivro",
                                {.Parent = T,
                                 .Bounds = {580, 162, 560, 60},
                                 .MaxLength = 512,
                                 .DataSource = DS,
                                 .DataField = "OBSERVACAO_MANUAL_LIVRO",
                                 .OnKeyDown = memoTab});

  // Holds the transport panel and the complement panel. Both are switched separately by
  // MostraTransporte, and the box as a whole is hidden when neither applies, so showing a panel
  // without showing the box has no visible effect.
  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Parent = T, .Bounds = {8, 228, 1250, 170}, .Caption = "Complemento"});
  PnlTransportadora = Add<TPanel>(this, "PnlTransportadora", {.Parent = GroupBox2, .Bounds = {4, 16, 1240, 96}});
  TPanel* P = PnlTransportadora;
  LabelTipoFrete =
      Add<TLabel>(this, "LabelTipoFrete", {.Parent = P, .Bounds = {4, 2, 120, 16}, .Caption = "Modalidade Frete"});
  DBLookupComboBox1 =
      Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                             {.Parent = P, .Bounds = {4, 18, 250, 23}, .DataSource = DS, .DataField = "TIPO_FRETE"});
  // The note's TIPO_FRETE is matched against CODIGO_EXIBICAO, not against a key of the list's
  // table. MostraTransporte reopens the list behind it each time it runs.
  DBLookupComboBox1->SetListSource(&DS_ModalidadeFrete);
  DBLookupComboBox1->SetKeyField("CODIGO_EXIBICAO");
  DBLookupComboBox1->SetListField("DESCRICAO");
  Label52Transp =
      Add<TLabel>(this, "Label52Transp", {.Parent = P, .Bounds = {262, 2, 120, 16}, .Caption = "Transportadora"});
  DBEdit52 = Add<TDBEdit>(this, "DBEdit52",
                          {.Parent = P,
                           .Bounds = {262, 18, 60, 23},
                           .DataSource = DS,
                           .DataField = "SEQUENCIAL_TRANSPORTADORA",
                           .OnExit = Bind(this, &F::DBEdit52Exit),
                           .OnKeyDown = f3});
  SpeedButton10 = Add<TSpeedButton>(
      this, "SpeedButton10",
      {.Parent = P, .Bounds = {324, 18, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton10Click)});
  DBText52 = Add<TDBText>(
      this, "DBText52",
      {.Parent = P, .Bounds = {352, 22, 260, 17}, .DataSource = DS, .DataField = "RAZAO_SOCIAL_TRANSPORTADORA"});
  Label17 =
      Add<TLabel>(this, "Label17", {.Parent = P, .Bounds = {620, 2, 160, 16}, .Caption = "Modalidade Transporte"});
  DBEdit17 = Add<TDBEdit>(this, "DBEdit17",
                          {.Parent = P,
                           .Bounds = {620, 18, 50, 23},
                           .DataSource = DS,
                           .DataField = "CODIGO_MODALIDADE_TRANSPORTE",
                           .OnExit = Bind(this, &F::DBEdit17Exit),
                           .OnKeyDown = f3});
  b_modalidade = Add<TSpeedButton>(
      this, "b_modalidade",
      {.Parent = P, .Bounds = {672, 18, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::b_modalidadeClick)});
  DBText17 = Add<TDBText>(
      this, "DBText17",
      {.Parent = P, .Bounds = {700, 22, 220, 17}, .DataSource = DS, .DataField = "DESCRICAO_MODALIDADE_TRANSP"});
  LabelPlaca =
      Add<TLabel>(this, "LabelPlaca", {.Parent = P, .Bounds = {930, 2, 130, 16}, .Caption = "Placa Veículo / UF"});
  DBEditPlaca = Add<TDBEdit>(
      this, "DBEditPlaca", {.Parent = P, .Bounds = {930, 18, 80, 23}, .DataSource = DS, .DataField = "PLACA_VEICULO"});
  DBEditUFPlaca = Add<TDBEdit>(this, "DBEditUFPlaca",
                               {.Parent = P, .Bounds = {1014, 18, 36, 23}, .DataSource = DS, .DataField = "UF_PLACA"});
  LabelPesoBruto =
      Add<TLabel>(this, "LabelPesoBruto", {.Parent = P, .Bounds = {4, 48, 90, 16}, .Caption = "Peso Bruto"});
  DBEditPesoBruto = Add<TDBEdit>(
      this, "DBEditPesoBruto", {.Parent = P, .Bounds = {4, 64, 100, 23}, .DataSource = DS, .DataField = "PESO_BRUTO"});
  LabelPesoLiquido =
      Add<TLabel>(this, "LabelPesoLiquido", {.Parent = P, .Bounds = {112, 48, 90, 16}, .Caption = "Peso Líquido"});
  DBEditPesoLiquido =
      Add<TDBEdit>(this, "DBEditPesoLiquido",
                   {.Parent = P, .Bounds = {112, 64, 100, 23}, .DataSource = DS, .DataField = "PESO_LIQUIDO"});
  LabelEspecieVolumes = Add<TLabel>(this, "LabelEspecieVolumes",
                                    {.Parent = P, .Bounds = {220, 48, 120, 16}, .Caption = "Espécie Volumes"});
  DBEditEspecieVolumes =
      Add<TDBEdit>(this, "DBEditEspecieVolumes",
                   {.Parent = P, .Bounds = {220, 64, 120, 23}, .DataSource = DS, .DataField = "ESPECIE_VOLUMES"});
  Label19 = Add<TLabel>(this, "Label19", {.Parent = P, .Bounds = {350, 48, 120, 16}, .Caption = "Município Origem"});
  DBEdit19 = Add<TDBEdit>(this, "DBEdit19",
                          {.Parent = P,
                           .Bounds = {350, 64, 60, 23},
                           .DataSource = DS,
                           .DataField = "ORIGEM_FRETE",
                           .OnExit = Bind(this, &F::DBEdit19Exit),
                           .OnKeyDown = f3});
  btnCidadeOrigem = Add<TSpeedButton>(
      this, "btnCidadeOrigem",
      {.Parent = P, .Bounds = {412, 64, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::btnCidadeOrigemClick)});
  DBText19 = Add<TDBText>(this, "DBText19",
                          {.Parent = P, .Bounds = {440, 68, 200, 17}, .DataSource = DS, .DataField = "CID_ORIG_DESC"});
  Label22 = Add<TLabel>(this, "Label22", {.Parent = P, .Bounds = {650, 48, 120, 16}, .Caption = "Município Destino"});
  DBEdit22 = Add<TDBEdit>(this, "DBEdit22",
                          {.Parent = P,
                           .Bounds = {650, 64, 60, 23},
                           .DataSource = DS,
                           .DataField = "DESTINO_FRETE",
                           .OnExit = Bind(this, &F::DBEdit22Exit)});
  btnCidadeDestino = Add<TSpeedButton>(
      this, "btnCidadeDestino",
      {.Parent = P, .Bounds = {712, 64, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::btnCidadeDestinoClick)});
  DBText22 = Add<TDBText>(this, "DBText22",
                          {.Parent = P, .Bounds = {740, 68, 200, 17}, .DataSource = DS, .DataField = "CID_DEST_DESC"});
  PnlComplemento = Add<TPanel>(this, "PnlComplemento", {.Parent = GroupBox2, .Bounds = {4, 114, 600, 50}});
  Label51 =
      Add<TLabel>(this, "Label51", {.Parent = PnlComplemento, .Bounds = {4, 2, 120, 16}, .Caption = "Ordem Compra"});
  DBEdit51 = Add<TDBEdit>(this, "DBEdit51",
                          {.Parent = PnlComplemento,
                           .Bounds = {4, 18, 80, 23},
                           .DataSource = DS,
                           .DataField = "ID_ORDEM_COMPRA_GADO",
                           .OnKeyDown = f3});
  SpeedButton9 = Add<TSpeedButton>(this, "SpeedButton9",
                                   {.Parent = PnlComplemento,
                                    .Bounds = {86, 18, 23, 23},
                                    .Caption = "...",
                                    .OnClick = Bind(this, &F::SpeedButton9Click)});
}

// Makes the five item tabs through one local helper, then the pop-up menus. The grids are
// read-only: a line is changed in its dialog, reached by the tab's button and, where a grid has
// them, by double-click or menu, which press that button so that all ways run the same handler.
void TF_NotasEntradaDetalhe::CriaAbasItens() {
  using F = TF_NotasEntradaDetalhe;
  // Each tab's "Modifica" opens its row in its dialog; the grid's events come in `ev`.
  const auto grade = [this](const char* nome, TTabSheet* aba, TDataSource* fonte, const char* nomeBotao,
                            TSpeedButton** botao, TNotifyEvent modifica, TControlInit ev = {}) {
    // The bar's name is derived from the button's, e.g. "pnlb_modifica_item", so distinct button
    // names give distinct bar names.
    TPanel* barra = Add<TPanel>(this, std::string("pnl") + nomeBotao, {.Parent = aba, .Align = alTop, .Height = 34});
    *botao = Add<TSpeedButton>(
        this, nomeBotao,
        {.Parent = barra, .Bounds = {4, 4, 90, 26}, .Caption = "Modifica", .OnClick = std::move(modifica)});
    // Set after the caller's values, so parent, alignment, read-only state and source are the same
    // for every grid made here, whatever `ev` holds. The callers fill in events only.
    ev.Parent = aba;
    ev.Align = alClient;
    ev.ReadOnly = true;
    ev.DataSource = fonte;
    return Add<TDBGrid>(this, nome, std::move(ev));
  };
  // The handlers capture `this` and read DBGrid3 and b_modifica_item when they run. That matters
  // because the lambdas are created before the helper has returned the grid and stored it in the
  // member; capturing the pointer itself would keep the value from before.
  DBGrid3 = grade("DBGrid3", TabSheet2, &DS_Item_Entrada, "b_modifica_item", &b_modifica_item,
                  Bind(this, &F::b_modifica_itemClick),
                  {.OnDblClick = [this](TObject*) { b_modifica_item->Click(); },
                   .OnTitleClick = [this](TColumn* coluna) { OrdenaGridPeloTitulo(DBGrid3, coluna); }});
  SetColumns(DBGrid3, {{.FieldName = "SEQUENCIAL_ITEM_ENTRADA", .Title = "Item", .Width = 60},
                       {.FieldName = "MATERIAL", .Title = "Material", .Width = 320},
                       {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 90},
                       {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 110},
                       {.FieldName = "VALOR_MERCADORIA", .Title = "Valor Mercadoria", .Width = 110},
                       {.FieldName = "DESCONTO_NOTA", .Title = "Desconto", .Width = 90},
                       {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 110}});
  // A second view of the same Q_Item_Entrada rows, with fewer columns and the item titled
  // "Serviço". MostraFolders shows either this tab or TabSheet2, and both open the line through
  // b_modifica_item, so a change to that button's handler affects the two.
  DBGrid10 = grade("DBGrid10", TabSheet10, &DS_Item_Entrada, "SpeedButton1", &SpeedButton1,
                   Bind(this, &F::b_modifica_itemClick),
                   {.OnDblClick = [this](TObject*) { b_modifica_item->Click(); },
                    .OnTitleClick = [this](TColumn* coluna) { OrdenaGridPeloTitulo(DBGrid10, coluna); }});
  SetColumns(DBGrid10, {{.FieldName = "MATERIAL", .Title = "Serviço", .Width = 320},
                        {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 90},
                        {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 110}});
  // Items are neither added nor deleted here: the pop-up offers "&Modifica" only.
  PopupMenuItens = Add<TPopupMenu>(this, "PopupMenuItens");
  AddMenuItems(this, PopupMenuItens->Items(),
               {{&Adiciona3, "Adiciona3", "A&diciona", "", nullptr},
                {&Modifica3, "Modifica3", "&Modifica", "", [this](TObject*) { b_modifica_item->Click(); }},
                {&Exclui3, "Exclui3", "&Exclui", "", nullptr}});
  // The two entries are made, then hidden, which keeps their members valid for code that refers to
  // them. They have no handler, so making them visible alone would give entries that do nothing.
  Adiciona3->SetVisible(false);
  Exclui3->SetVisible(false);
  DBGrid3->SetPopupMenu(PopupMenuItens);
  DBGrid10->SetPopupMenu(PopupMenuItens);
  DS_Item_Entrada.OnDataChange = Bind(this, &TF_NotasEntradaDetalhe::DS_Item_EntradaDataChange);
  DBGrid1 = grade("DBGrid1", TabSheet7, &DS_ItemNotaServico, "SpeedButton2", &SpeedButton2,
                  Bind(this, &F::SpeedButton2Click));
  SetColumns(DBGrid1, {{.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 320},
                       {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 90},
                       {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 110}});
  DBGrid2 = grade("DBGrid2", TabSheet8, &DS_ItemEspecieNota, "SpeedButton3", &SpeedButton3,
                  Bind(this, &F::SpeedButton3Click));
  // The column names must match the aliases of the query exactly; "TOTAL DOS PRODUTOS" is one
  // field name with spaces in it, not a caption.
  SetColumns(DBGrid2, {{.FieldName = "DESCRICAO", .Title = "Espécie", .Width = 200},
                       {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 90},
                       {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 110},
                       {.FieldName = "TOTAL DOS PRODUTOS", .Title = "Total dos Produtos", .Width = 120},
                       {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "CFOP", .Width = 60},
                       {.FieldName = "NCM", .Title = "NCM", .Width = 90},
                       {.FieldName = "CODIGO_SITUACAO_TRIBUTARIA", .Title = "CST", .Width = 50},
                       {.FieldName = "ICMS_DIFERIDO", .Title = "% Diferido", .Width = 80}});
  DBGrid8 = grade("DBGrid8", TabSheet4, &DS_Item_Devolucao, "b_modifica_item_devolucao", &b_modifica_item_devolucao,
                  Bind(this, &F::b_modifica_item_devolucaoClick),
                  {.OnDblClick = [this](TObject*) { b_modifica_item_devolucao->Click(); }});
  SetColumns(DBGrid8, {{.FieldName = "NOTA_SAIDA", .Title = "Nota Venda", .Width = 80},
                       {.FieldName = "CODIGO_PRODUTO", .Title = "Produto", .Width = 70},
                       {.FieldName = "DESCRICAO_PRODUTO", .Title = "Descrição", .Width = 240},
                       {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 100},
                       {.FieldName = "PESO", .Title = "Peso", .Width = 90},
                       {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 100},
                       {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 100},
                       {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "CFOP", .Width = 60},
                       {.FieldName = "VALOR_FRETE", .Title = "Frete", .Width = 80}});
  PopupMenuEspecie = Add<TPopupMenu>(this, "PopupMenuEspecie");
  AddMenuItems(this, PopupMenuEspecie->Items(),
               {{&Modifica6, "Modifica6", "&Modifica", "Enter", [this](TObject*) { SpeedButton3->Click(); }}});
  DBGrid2->SetPopupMenu(PopupMenuEspecie);
  PopupMenuDevolucao = Add<TPopupMenu>(this, "PopupMenuDevolucao");
  AddMenuItems(
      this, PopupMenuDevolucao->Items(),
      {{&MenuItem4, "MenuItem4", "&Modifica", "Enter", [this](TObject*) { b_modifica_item_devolucao->Click(); }}});
  DBGrid8->SetPopupMenu(PopupMenuDevolucao);
}

// Puts the tax summary on top and the other taxes below it, on the same tab. The lower group fills
// what the upper one leaves, so when MostraFolders hides the upper group the lower takes the whole
// tab.
void TF_NotasEntradaDetalhe::CriaAbaImpostos() {
  using F = TF_NotasEntradaDetalhe;
  GrIcmsIpi = Add<TGroupBox>(
      this, "GrIcmsIpi", {.Parent = TabSheet3, .Align = alTop, .Height = 253, .Caption = "ICMS/IPI/PIS/COFINS/ISS"});
  b_update_tributacao = Add<TSpeedButton>(this, "b_update_tributacao",
                                          {.Parent = GrIcmsIpi,
                                           .Bounds = {8, 18, 90, 26},
                                           .Caption = "M&odifica",
                                           .OnClick = Bind(this, &F::b_update_tributacaoClick)});
  DBGrid4 = Add<TDBGrid>(this, "DBGrid4",
                         {.Parent = GrIcmsIpi,
                          .Bounds = {8, 48, 1200, 196},
                          .ReadOnly = true,
                          .DataSource = &ds_grid_tributacao,
                          .OnDblClick = [this](TObject*) {
                            // The double-click respects the state of the button. FormShow disables
                            // the button for a company in Paraguay, and without this test the grid
                            // would still press it.
                            if (b_update_tributacao->Enabled()) b_update_tributacao->Click();
                          }});
  SetColumns(DBGrid4, {{.FieldName = "TIPO_IMPOSTO", .Title = "Tipo Imposto", .Width = 90},
                       {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "Natureza", .Width = 70},
                       {.FieldName = "DESCRICAO_NATUREZA_OPERACAO", .Title = "Descrição", .Width = 280},
                       {.FieldName = "TRIBUTACAO", .Title = "Tipo", .Width = 110},
                       {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 110},
                       {.FieldName = "ALIQUOTA", .Title = "Aliquota", .Width = 80},
                       {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor Imposto", .Width = 110},
                       {.FieldName = "OBSERVACOES", .Title = "Observações", .Width = 300}});
  PopupMenuTributacao = Add<TPopupMenu>(this, "PopupMenuTributacao");
  // This entry presses the button without testing it, so FormShow enables and disables Modificar1
  // together with b_update_tributacao. Keep the two in step.
  AddMenuItems(this, PopupMenuTributacao->Items(),
               {{&Modificar1, "Modificar1", "Modifica", "", [this](TObject*) { b_update_tributacao->Click(); }}});
  DBGrid4->SetPopupMenu(PopupMenuTributacao);
  GrOutrosImpostos =
      Add<TGroupBox>(this, "GrOutrosImpostos", {.Parent = TabSheet3, .Align = alClient, .Caption = "Outros Impostos"});
  b_adiciona_outros_impostos = Add<TSpeedButton>(this, "b_adiciona_outros_impostos",
                                                 {.Parent = GrOutrosImpostos,
                                                  .Bounds = {8, 18, 90, 26},
                                                  .Caption = "A&diciona",
                                                  .OnClick = Bind(this, &F::b_adiciona_outros_impostosClick)});
  b_modifica_outros_impostos = Add<TSpeedButton>(this, "b_modifica_outros_impostos",
                                                 {.Parent = GrOutrosImpostos,
                                                  .Bounds = {100, 18, 90, 26},
                                                  .Caption = "Modifica",
                                                  .OnClick = Bind(this, &F::b_adiciona_outros_impostosClick)});
  b_del_tributacao = Add<TSpeedButton>(this, "b_del_tributacao",
                                       {.Parent = GrOutrosImpostos,
                                        .Bounds = {192, 18, 90, 26},
                                        .Caption = "Exclui",
                                        .OnClick = Bind(this, &F::b_del_tributacaoClick)});
  DBGrid5 = Add<TDBGrid>(this, "DBGrid5",
                         {.Parent = GrOutrosImpostos,
                          .Bounds = {8, 48, 1200, 120},
                          .ReadOnly = true,
                          .DataSource = &DS_Outra_Tributacao,
                          .OnDblClick = [this](TObject*) {
                            // With no line to open the button is disabled in FormShow, and then a
                            // double-click on the empty grid does nothing.
                            if (b_modifica_outros_impostos->Enabled()) b_modifica_outros_impostos->Click();
                          }});
  SetColumns(DBGrid5, {{.FieldName = "CODIGO_TIPO_IMPOSTO", .Title = "Código", .Width = 60},
                       {.FieldName = "NOME_IMPOSTO", .Title = "Imposto", .Width = 220},
                       {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "Natureza", .Width = 70},
                       {.FieldName = "CODIGO_RETENCAO", .Title = "Retenção", .Width = 70},
                       {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 110},
                       {.FieldName = "ALIQUOTA", .Title = "Aliquota", .Width = 80},
                       {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor Imposto", .Width = 110}});
  PopupMenuOutros = Add<TPopupMenu>(this, "PopupMenuOutros");
  AddMenuItems(this, PopupMenuOutros->Items(),
               {{&Adiciona5, "Adiciona5", "A&diciona", "", [this](TObject*) { b_adiciona_outros_impostos->Click(); }},
                {&Modifica5, "Modifica5", "&Modifica", "", [this](TObject*) { b_modifica_outros_impostos->Click(); }},
                {&Exclui5, "Exclui5", "&Exclui", "", [this](TObject*) { b_del_tributacao->Click(); }}});
  DBGrid5->SetPopupMenu(PopupMenuOutros);
  DBGrid6 = Add<TDBGrid>(this, "DBGrid6",
                         {.Parent = TabSheet5, .Align = alClient, .ReadOnly = true, .DataSource = &DS_Frete_Nota});
  SetColumns(DBGrid6, {{.FieldName = "NOTA_ENTRADA", .Title = "Nota", .Width = 90}});
}

// Lays out the cost distribution: its lines in the grid, the buttons above them and the totals
// below. The note's value comes from the list's row, while the distributed and remaining amounts
// come from DS_Total_Custo, so these two are only as fresh as the last AbreTotais.
void TF_NotasEntradaDetalhe::CriaAbaFinanceiro() {
  using F = TF_NotasEntradaDetalhe;
  GroupBoxDistribuicao = Add<TGroupBox>(this, "GroupBoxDistribuicao",
                                        {.Parent = TabSheet9, .Align = alClient, .Caption = "Distribuição Financeira"});
  Panel19 = Add<TPanel>(this, "Panel19", {.Parent = GroupBoxDistribuicao, .Align = alTop, .Height = 34});
  LabelTabela = Add<TLabel>(this, "LabelTabela", {.Parent = Panel19, .Bounds = {8, 9, 40, 16}, .Caption = "Tabela"});
  Edit2 = Add<TEdit>(this, "Edit2", {.Parent = Panel19, .Bounds = {52, 5, 70, 23}});
  SpeedButton11 = Add<TSpeedButton>(
      this, "SpeedButton11",
      {.Parent = Panel19, .Bounds = {124, 5, 23, 23}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton11Click)});
  SpeedButton12 = Add<TSpeedButton>(this, "SpeedButton12",
                                    {.Parent = Panel19,
                                     .Bounds = {150, 5, 90, 23},
                                     .Caption = "Aplicar",
                                     .OnClick = Bind(this, &F::SpeedButton12Click)});
  Label39 = Add<TLabel>(this, "Label39", {.Parent = Panel19, .Bounds = {250, 9, 400, 16}});
  TPanel* botoes =
      Add<TPanel>(this, "PanelBotoesCusto", {.Parent = GroupBoxDistribuicao, .Align = alTop, .Height = 34});
  b_AdicionaCusto = Add<TSpeedButton>(this, "b_AdicionaCusto",
                                      {.Parent = botoes,
                                       .Bounds = {8, 4, 90, 26},
                                       .Caption = "&Adiciona",
                                       .OnClick = Bind(this, &F::b_AdicionaCustoClick)});
  b_ModificaCusto = Add<TSpeedButton>(this, "b_ModificaCusto",
                                      {.Parent = botoes,
                                       .Bounds = {100, 4, 90, 26},
                                       .Caption = "M&odifica",
                                       .OnClick = Bind(this, &F::b_ModificaCustoClick)});
  b_ExcluiCusto = Add<TSpeedButton>(this, "b_ExcluiCusto",
                                    {.Parent = botoes,
                                     .Bounds = {192, 4, 90, 26},
                                     .Caption = "E&xclui",
                                     .OnClick = Bind(this, &F::b_ExcluiCustoClick)});
  PanelTotais = Add<TPanel>(this, "PanelTotais", {.Parent = GroupBoxDistribuicao, .Align = alBottom, .Height = 30});
  LabelValorNota =
      Add<TLabel>(this, "LabelValorNota", {.Parent = PanelTotais, .Bounds = {8, 7, 70, 16}, .Caption = "Valor Nota"});
  DBTextValorNota = Add<TDBText>(
      this, "DBTextValorNota",
      {.Parent = PanelTotais, .Bounds = {80, 7, 110, 16}, .DataSource = lista_, .DataField = "VALOR_TOTAL"});
  LabelDistribuido = Add<TLabel>(this, "LabelDistribuido",
                                 {.Parent = PanelTotais, .Bounds = {210, 7, 70, 16}, .Caption = "Distribuído"});
  DBTextDistribuido = Add<TDBText>(this, "DBTextDistribuido",
                                   {.Parent = PanelTotais,
                                    .Bounds = {284, 7, 110, 16},
                                    .DataSource = &DS_Total_Custo,
                                    .DataField = "VALOR_DISTRIBUIDO"});
  LabelADistribuir = Add<TLabel>(this, "LabelADistribuir",
                                 {.Parent = PanelTotais, .Bounds = {414, 7, 80, 16}, .Caption = "A Distribuir"});
  DBTextADistribuir = Add<TDBText>(
      this, "DBTextADistribuir",
      {.Parent = PanelTotais, .Bounds = {498, 7, 110, 16}, .DataSource = &DS_Total_Custo, .DataField = "A_DISTRIBUIR"});
  DBGrid9 = Add<TDBGrid>(this, "DBGrid9",
                         {.Parent = GroupBoxDistribuicao,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_DistribuicaoCusto,
                          .OnDblClick = Bind(this, &F::b_ModificaCustoClick),
                          .OnTitleClick = Bind(this, &F::DBGrid9TitleClick)});
  // FormShow addresses these columns by position, counted from 0: 1 is the description whose title
  // changes, 4 and 5 are the account columns that are hidden under a unified chart of accounts.
  // Inserting or moving a column here means changing those numbers too.
  SetColumns(DBGrid9, {{.FieldName = "CODIGO_EMPENHO", .Title = "Cód.", .Width = 60},
                       {.FieldName = "DESCRICAO_EMPENHO", .Title = "Empenho", .Width = 240},
                       {.FieldName = "CODIGO_OBJETO_CUSTO", .Title = "Cód.", .Width = 60},
                       {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 240},
                       {.FieldName = "CONTA", .Title = "Cód.", .Width = 90},
                       {.FieldName = "DESCRICAO_CONTA_CONTABIL", .Title = "Conta Contábil", .Width = 240},
                       {.FieldName = "VALOR", .Title = "Valor", .Width = 110}});
  PopupMenuCusto = Add<TPopupMenu>(this, "PopupMenuCusto");
  // The popup's "&Exclui" opens the modification too, as the clerks know it.
  AddMenuItems(this, PopupMenuCusto->Items(),
               {{&MenuItem6, "MenuItem6", "A&diciona", "", Bind(this, &F::b_AdicionaCustoClick)},
                {&MenuItem7, "MenuItem7", "&Modifica", "", Bind(this, &F::b_ModificaCustoClick)},
                {&MenuItem8, "MenuItem8", "&Exclui", "", Bind(this, &F::b_ModificaCustoClick)}});
  DBGrid9->SetPopupMenu(PopupMenuCusto);
}

// ---------------------------------------------------------------- creation and destruction

void TF_NotasEntradaDetalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // Each dialog gets the data source of the lines it edits, so it works on the row that is current
  // in the grid. These are owned by Application, not by this form, which is why FormDestroy has to
  // release them.
  F_NotasEntradaDetalheItem = NewComponent<TF_NotasEntradaDetalheItem>(Application, &DS_Item_Entrada);
  F_NotasEntradaDetalheOutraTributacao =
      NewComponent<TF_NotasEntradaDetalheOutraTributacao>(Application, &DS_Outra_Tributacao);
  F_NotasEntradaFrete = NewComponent<TF_NotasEntradaFrete>(Application, &DS_Frete_Nota);
  F_NotasEntradaDetalheCusto = NewComponent<TF_NotasEntradaDetalheCusto>(Application, &DS_DistribuicaoCusto);
  F_NotasEntradaDetalheItemNota = NewComponent<TF_NotasEntradaDetalheItemNota>(Application, &DS_ItemNotaServico);
  F_NotasEntradaDetalheItemEspecie = NewComponent<TF_NotasEntradaDetalheItemEspecie>(Application, &DS_ItemEspecieNota);
  F_NotasEntradaDetalheItemDevolucao =
      NewComponent<TF_NotasEntradaDetalheItemDevolucao>(Application, &DS_Item_Devolucao);
  // Unlike the dialogs above, this one is owned by the form itself.
  F_NotasEntradaDetalheTributacao = NewComponent<TF_NotasEntradaDetalheTributacao>(this, &ds_grid_tributacao);
}

void TF_NotasEntradaDetalhe::FormDestroy(TObject*) {
  // The mark is the connection's; a module going down after its database closed has none.
  if (BaseModuloConectada()) SetarNotaSuprimento(0);
  // The dialogs are the application's: when it goes down it frees them itself, the last made
  // first, so they may be gone before this form.
  const auto libera = [](auto*& dialogo) {
    if (dialogo && !Application->IsDestroying()) dialogo->Release();
    // `auto*&` binds to the member itself, whatever its dialog type, so the assignment clears the
    // form's own pointer and not a copy. The pointer is cleared even when the dialog isn't
    // released, and a second call on the same member then does nothing.
    dialogo = nullptr;
  };
  libera(F_NotasEntradaDetalheItem);
  libera(F_NotasEntradaDetalheOutraTributacao);
  libera(F_NotasEntradaFrete);
  libera(F_NotasEntradaDetalheCusto);
  libera(F_NotasEntradaDetalheItemNota);
  libera(F_NotasEntradaDetalheItemEspecie);
  libera(F_NotasEntradaDetalheItemDevolucao);
  libera(F_NotasEntradaDetalheTributacao);
}

// Marks in the database package whether the note on screen is a supplies one. FormShow sends 1 or
// 0 for each note, and FormDestroy sends 0 so that the mark doesn't outlive the form. The block
// ends with a commit, which in Oracle also ends whatever transaction the same connection has open,
// so don't call it between statements that must be undone together.
void TF_NotasEntradaDetalhe::SetarNotaSuprimento(int Valor) {
  Executa("Begin\n  Norva_mat.pkg_nota_entrada.set_nota_suprimento(:p_nota_suprimento);\ncommit;\nEnd;",
          {{"p_nota_suprimento", Variant(static_cast<double>(Valor))}});
}

// ---------------------------------------------------------------- showing

bool TF_NotasEntradaDetalhe::ParteCliente() const { return DBEdit1->DataField() == "CGC_CLIENTE"; }

// Points the party's label, code and name at the customer or at the supplier. The edit's data
// field is also the form's only record of the choice: ParteCliente reads it back instead of a
// separate flag, so the party has to be switched here and nowhere else.
void TF_NotasEntradaDetalhe::DefineParte(bool Cliente) {
  Label1->SetCaption(Cliente ? "Cliente" : "Fornecedor");
  DBEdit1->SetDataField(Cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
  DBText1->SetDataField(Cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

// Fits the whole form to the current note. The order carries meaning: origin decides first
// (DefineParte, MostraAbasDeItens), the category's flags then refine it in MostraFolders, and the
// steps after that read the resulting tab visibility. It can leave the row in edit state, because
// MostraFolders and the checks beside it write to the note.
void TF_NotasEntradaDetalhe::FormShow(TObject* Sender) {
  TQuery& nota = Nota();
  const bool devolucao = Texto(nota, "DESC_ORIGEM") == "DEVOLUCAO";
  const std::string origem = Texto(nota, "ORIGEM");
  // The origins F and E are handled alike throughout the form: they use the service or species
  // item tabs, never TabSheet2, and their own rules for the value fields. A return is recognised
  // by DESC_ORIGEM instead, and is tested first where both could decide.
  const bool pecuaria = origem == "F" || origem == "E";
  // 1-3.
  ExibeChaveAcesso();
  Habilita(DBEdit48, false);
  PageControl1->SetActivePage(TabSheet1);
  FirstTabField = DBEdit28;
  TF_DetailGrid2::FormShow(Sender);
  // 4-5.
  Q_Parametros.Close();
  // The parameters belong to the note's company, so they are read again at every show and not once
  // per form.
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  GERAR_ITEM_ENTRADA = static_cast<int>(RetornaConfig("GERAR_ITEM_ENTRADA").AsInteger());
  // These flags describe what has happened to the note on screen. Left over from the previous
  // note, the first would make FormClose validate taxes that weren't touched, and the second would
  // make it skip its checks.
  alterou_tributacao = false;
  notaForaDaLista_ = false;
  // 6.
  DefineParte(devolucao);
  if (devolucao) B_Sair->SetEnabled(true);
  // 7.
  const Variant chave = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  AbreDadosDaNota(chave);
  // 8-10.
  const bool documento = RetornaConfig("Documento_Nota_Entrada").AsInteger() == 1;
  DBEdit25->SetVisible(documento);
  Label25->SetVisible(documento);
  // When the document number is hidden, the complement moves into its place, from 1072 to 976, so
  // that the header shows no gap. Both positions are set at each show, because the form is reused
  // and the setting may differ from the last time.
  Label30->SetLeft(documento ? 1072 : 976);
  DBEdit30->SetLeft(documento ? 1072 : 976);
  const bool complemento = RetornaConfig("VISUALIZA_NUMERO_COMPLEMENTO").AsInteger() == 1;
  DBEdit30->SetVisible(complemento);
  Label30->SetVisible(complemento);
  pnlEmpenho->SetVisible(RetornaConfig("Utiliza_Objeto_Custo_Entrada").AsInteger() == 1);
  // 11-13.
  qryTipoLigacao.Close();
  // The two lists are opened before ConfiguraNotaEnergia, so that the lookups can already display
  // a default that it writes to the note.
  qryTipoLigacao.Open();
  qryGrupoTensao.Close();
  qryGrupoTensao.Open();
  ConfiguraNotaEnergia();
  // Keeps the number the note had before the clerk changes it, provided the row is in edit state
  // by now. B_GravaClick compares the saved number with it to decide on the audit line.
  if (Editando(nota)) numero_antigo = Inteiro(nota, "NOTA_ENTRADA");
  // Notes of origin R show their values but can't change them. Disabling the panel blocks all its
  // edits at once, whatever HabilitaValoresPelaOrigem sets on single fields later.
  Panel3->SetEnabled(origem != "R");
  // 14. Item tabs by origin.
  const bool suprimentos = MostraAbasDeItens(devolucao, pecuaria, chave);
  // 15.
  MostraFolders();
  SetarNotaSuprimento(suprimentos ? 1 : 0);
  // 16. Value fields by origin.
  HabilitaValoresPelaOrigem(devolucao, pecuaria, origem);
  // 17-18.
  Valida_UF_Destino();
  // With a unified chart of accounts the commitment field holds an account, so its code is checked
  // as one and the label changes to match. The check needs the row in edit state.
  plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").AsInteger());
  if (Editando(nota) && plano_contas_unificado == 1) verifica_conta_contabil(Num(nota, "CODIGO_EMPENHO"));
  Label52->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // 19-21.
  v_AlterouQuery = false;
  v_ConfirmaAlteracao = false;
  // "Modifica" has lines to open (set again at every open of the other taxes).
  b_modifica_outros_impostos->SetEnabled(Q_Outra_Tributacao.Active() && !Q_Outra_Tributacao.IsEmpty());
  // The menu entry takes the button's state just computed, and both are then switched off for
  // returns, whose tab TabSheet4 MostraFolders has made visible by now. Testing before that call
  // would see the tabs of the previous note.
  Modifica5->SetEnabled(b_modifica_outros_impostos->Enabled());
  if (TabSheet4->TabVisible()) {
    b_adiciona_outros_impostos->SetEnabled(false);
    b_modifica_outros_impostos->SetEnabled(false);
    Modifica5->SetEnabled(false);
  }
  // The distribution exists only for origin M, and only when the date Data_Sistema_Custo_NE is
  // configured. This visibility is also what VerificaTotalDistribuicao tests, so a note without
  // the tab closes without comparing totals.
  TabSheet9->SetTabVisible(origem == "M" && !RetornaConfig("Data_Sistema_Custo_NE").IsNull());
  // 22.
  const bool unificado = plano_contas_unificado == 1;
  // Reads the visibility of TabSheet2, so it must stay after MostraFolders. The panel that applies
  // a distribution table appears under a unified chart when the goods item tab is hidden.
  Panel19->SetVisible(unificado && !TabSheet2->TabVisible());
  DBGrid9->Columns(1)->SetTitleCaption(unificado ? "Conta Contábil" : "Empenho");
  DBGrid9->Columns(4)->SetVisible(!unificado);
  DBGrid9->Columns(5)->SetVisible(!unificado);
  // 23.
  Q_DistribuicaoCusto.Close();
  Q_DistribuicaoCusto.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  Q_DistribuicaoCusto.Open();
  AbreTotais();
  // Both start from the stored discount, so old and new are equal until the clerk changes the
  // value.
  new_descontos = old_descontos = Num(nota, "DESCONTOS");
  // 24. Country.
  const bool paraguai = Inteiro(F_NotasEntrada->Q_ConfigNorva, "CODIGO_PAIS_EMPRESA") == 5860;
  // For a company in Paraguay the tax group is titled "IVA" and its lines can't be modified:
  // button and menu entry go off together. In the other countries the same statements restore the
  // defaults, which is needed because the form is reused.
  PnlControleTimbrado->SetVisible(paraguai);
  GrIcmsIpi->SetCaption(paraguai ? "IVA" : "ICMS/IPI/PIS/COFINS/ISS");
  b_update_tributacao->SetEnabled(!paraguai);
  Modificar1->SetEnabled(!paraguai);
}

// Step 7 of FormShow: the note's datasets.
void TF_NotasEntradaDetalhe::AbreDadosDaNota(const Variant& chave) {
  // Reopens every set that depends on the note. Each query is closed before its parameters are
  // set, so that the open that follows runs for the new note and the rows of the previous one
  // aren't kept.
  TQuery& nota = Nota();
  const Variant frete = Variant(Num(nota, "EH_FRETE"));
  for (TQuery* q : {&Q_Titulo_Pagar, &Q_Vencimentos_Nota, &Q_Item_Entrada, &Q_Frete_Nota}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  }
  Q_Titulo_Pagar.Open();
  Q_Vencimentos_Nota.Open();
  Q_Item_Entrada.Open();
  Q_Frete_Nota.Open();
  Q_UF.Close();
  Q_UF.Open();
  TStringList estados;
  // The codes are trimmed so that the combo's entries have no padding and can equal the value
  // stored in the note.
  for (Q_UF.First(); !Q_UF.Eof(); Q_UF.Next()) estados.Add(Trim(Texto(Q_UF, "UF")));
  DBComboBoxUF->SetItems(std::move(estados));
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  Q_Grid_Tributacao.ParamByName("FRETE").SetValue(frete);
  Q_Grid_Tributacao.Open();
  Q_Outra_Tributacao.Close();
  Q_Outra_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
  // The other taxes depend on the country of the note's company. The lookup joins the two tables
  // through `id_pais` and returns the country's code for that company, not its internal id.
  Q_Outra_Tributacao.ParamByName("CODIGO_PAIS")
      .SetValue(BuscaCampo("norva_fis.pais, norva_fis.empresa", "pais.codigo_pais", "empresa.codigo_empresa",
                           "pais.id_pais = empresa.id_pais", nota.FieldByName("CODIGO_EMPRESA").Value()));
  Q_Outra_Tributacao.ParamByName("FRETE").SetValue(frete);
  Q_Outra_Tributacao.Open();
}

// Step 14 of FormShow: the item tabs by origin; whether the note is a supplies one.
bool TF_NotasEntradaDetalhe::MostraAbasDeItens(bool devolucao, bool pecuaria, const Variant& chave) {
  // Makes the first choice of item tabs, from the origin alone; MostraFolders corrects it by
  // category right after. A return gets TabSheet4 and can't add or delete other taxes. Origins F
  // and E get the species or the service tab. The rest get TabSheet2 and are the only ones
  // reported as supplies notes, the value FormShow passes to SetarNotaSuprimento.
  TQuery& nota = Nota();
  bool suprimentos = false;
  if (!devolucao) {
    TabSheet4->SetTabVisible(false);
    b_adiciona_outros_impostos->SetEnabled(true);
    b_del_tributacao->SetEnabled(true);
    if (!pecuaria) {
      TabSheet2->SetTabVisible(true);
      GroupBox2->SetVisible(true);
      PnlComplemento->SetVisible(true);
      PnlComplemento->SetHeight(67);
      TabSheet7->SetTabVisible(false);
      TabSheet8->SetTabVisible(false);
      suprimentos = true;
    } else {
      TabSheet2->SetTabVisible(false);
      const bool especies = Num(nota, "AUTOMATICA") != 0;
      TabSheet8->SetTabVisible(especies);
      TabSheet7->SetTabVisible(!especies);
      // AUTOMATICA decides between the two tabs, and only the set behind the visible one is
      // opened. MostraFolders repeats the same test for its tabs; if the two differed, a visible
      // tab could have a closed dataset.
      TQuery& itens = especies ? Q_ItemEspecieNota : Q_ItemNotaServico;
      itens.Close();
      itens.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
      itens.Open();
    }
  } else {
    TabSheet2->SetTabVisible(false);
    TabSheet7->SetTabVisible(false);
    TabSheet8->SetTabVisible(false);
    TabSheet4->SetTabVisible(true);
    for (TControl* c : std::initializer_list<TControl*>{b_adiciona_outros_impostos, b_del_tributacao})
      c->SetEnabled(false);
    Adiciona5->SetEnabled(false);
    Exclui5->SetEnabled(false);
    Q_Item_Devolucao.Close();
    Q_Item_Devolucao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(chave);
    Q_Item_Devolucao.Open();
  }
  return suprimentos;
}

// Step 16 of FormShow: the value fields by origin.
void TF_NotasEntradaDetalhe::HabilitaValoresPelaOrigem(bool devolucao, bool pecuaria, const std::string& origem) {
  // Decides who may change which value. Origins F and E: product total and note total need the
  // user's authorisation, and the rural property is open. Origin D: everything is locked when
  // SITUACAO_NFE is "A", otherwise the two totals depend on the authorisation. Remaining notes
  // that aren't returns have both totals open to everyone. A return of another origin passes
  // through unchanged.
  TQuery& nota = Nota();
  if (pecuaria) {
    Habilita(DBEdit32, true, clWhite);
    SpeedButton5->SetEnabled(true);
    const bool autorizado = usuario_autorizado_alterar_notas();
    Habilita(DBEdit37, autorizado, clWhite);
    Habilita(DBEdit42, autorizado, clWhite);
  } else if (origem == "D") {
    if (Texto(nota, "SITUACAO_NFE") == "A") {
      HabilitaControles(Panel3, false);
    } else {
      // The whole panel is enabled first and the two totals are set afterwards. In the opposite
      // order this call would undo the restriction on an unauthorised user.
      HabilitaControles(Panel3, true);
      Habilita(DBEdit32, false);
      SpeedButton5->SetEnabled(false);
      GroupBox2->SetVisible(false);
      const bool autorizado = usuario_autorizado_alterar_notas();
      Habilita(DBEdit37, autorizado, clWhite);
      Habilita(DBEdit42, autorizado, clWhite);
    }
  } else if (!devolucao) {
    Habilita(DBEdit32, false);
    SpeedButton5->SetEnabled(false);
    Habilita(DBEdit37, true);
    Habilita(DBEdit42, true);
  }
}

// The entry date can change only while nothing depends on it: no payable title and no item
// of a material.
void TF_NotasEntradaDetalhe::DS_Vencimentos_NotaStateChange(TDataSource&) {
  // State changes can also reach this handler while the list is absent or its query closed, when
  // there is no note to read, so this test comes before Nota().
  if (!F_NotasEntrada || !F_NotasEntrada->MainTable || !F_NotasEntrada->MainTable->Active()) return;
  TQuery& nota = Nota();
  if (Texto(nota, "DESC_ORIGEM") == "DEVOLUCAO" || Texto(nota, "SITUACAO_NFE") == "A") return;
  auto itens = Consulta(
      "SELECT /*PRG# 6774*/ COUNT(1) QTDE FROM NORVA_MAT.ITEM_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL AND CODIGO_MATERIAL IS NOT NULL",
      {{"SEQUENCIAL", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  if (!Q_Vencimentos_Nota.Active()) return;
  // Both conditions must hold. A note with no title but 2 items of a material keeps the date
  // locked; with no title and items that have no material code the count is 0 and the date opens.
  // Returns and notes whose SITUACAO_NFE is "A" left above, so their date keeps the state it has.
  const bool livre = Q_Vencimentos_Nota.IsEmpty() && Inteiro(*itens, "QTDE") == 0;
  Habilita(DBDateEdit3, livre);
}

void TF_NotasEntradaDetalhe::ExibeChaveAcesso() {
  TQuery& nota = Nota();
  const Variant eletronico = BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD", "",
                                        nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
  // The key can be typed only for an electronic model that this company doesn't print itself:
  // IMPRIME_NOTA must be 0 and the model's ELETRONICO 1. A model that isn't found gives null,
  // which is tested before the number is read and locks the field.
  Habilita(DBEdit_ChaveAcessoNFe, Num(nota, "IMPRIME_NOTA") == 0 && !eletronico.IsNull() && eletronico.AsFloat() == 1);
}

// Shows the electricity fields for models 06, 28 and 29 and fills in the company's defaults. For
// other models it hides them and, if the row is in edit state, resets both codes to "0"; a row
// that is only being viewed isn't touched.
void TF_NotasEntradaDetalhe::ConfiguraNotaEnergia() {
  TQuery& nota = Nota();
  const std::string modelo = Texto(nota, "CODIGO_MODELO_DOCUMENTO");
  if (modelo == "06" || modelo == "28" || modelo == "29") {
    pnlNotaEnergiaEletrica->SetVisible(true);
    auto p = Consulta(
        "SELECT /*PRG# 6774*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM NORVA_MAT.PARAMETRO_MATERIAIS\n"
        " WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value()}});
    if (p->IsEmpty()) return;
    for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
      // A choice already made on the note is kept; the default fills only a code that is 0. The
      // row goes into edit state only when there is a default to write, so a company without one
      // leaves the note as it was.
      if (Num(nota, campo) != 0) continue;
      const double padrao = Num(*p, campo);
      if (padrao > 0) {
        if (!Editando(nota)) nota.Edit();
        nota.FieldByName(campo).SetAsString(FormatFloat("00", padrao));  // the lookups' codes: "03"
      }
    }
  } else {
    if (Editando(nota)) {
      nota.FieldByName("CODIGO_TIPO_LIGACAO").SetAsString("0");
      nota.FieldByName("CODIGO_GRUPO_TENSAO").SetAsString("0");
    }
    pnlNotaEnergiaEletrica->SetVisible(false);
  }
}

// Arranges tabs, groups and party by the note's category. The category is read twice: the first
// query respects activity and user permission and supplies name and values, the second ignores
// both and supplies the layout flags. So a note of a category now inactive, or closed to this
// user, is still laid out correctly although its name comes out blank.
void TF_NotasEntradaDetalhe::MostraFolders() {
  TQuery& nota = Nota();
  // Taken once at the start, so the steps below act on the state in which the method was entered.
  // Step 11 may put the row in edit state, which doesn't change this value.
  const bool editando = Editando(nota);
  const bool devolucao = Texto(nota, "DESC_ORIGEM") == "DEVOLUCAO";
  const std::string origem = Texto(nota, "ORIGEM");
  const bool pecuaria = origem == "F" || origem == "E";
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // 1-2.
  PnlTransportadora->SetVisible(false);
  GroupBox2->SetVisible(false);
  if (editando) {
    auto c = Consulta(
        "SELECT /*PRG# 6774*/ DESCRICAO, NOTA_TRANSFERENCIA_ICMS, NVL(POSSUI_REGIME_ESPECIAL, 0) REGIME\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND ATIVA = 1\n"
        "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
        "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
        "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
        "                      AND UPPER(CU.USERNAME) = USER))",
        {{"CATEGORIA", categoria}});
    nota.FieldByName("NOME_CATEGORIA").SetAsString(c->IsEmpty() ? "" : Texto(*c, "DESCRICAO"));
    // These two are kept in members beyond this method. A category that the query doesn't return
    // sets them to 0, so that no value of the previous category remains.
    vnotaTransferenciaICMS = c->IsEmpty() ? 0 : Num(*c, "NOTA_TRANSFERENCIA_ICMS");
    V_PossuiRegimeEspecial = c->IsEmpty() ? 0 : Num(*c, "REGIME");
  }
  // 3.
  auto f = Consulta(
      "SELECT /*PRG# 6774*/ NVL(SERVICOS, 0) SERVICOS, NVL(FRETE, 0) FRETE, NVL(ESTOQUE, 0) ESTOQUE,\n"
      "       NVL(LIVRO_FISCAL, 0) LIVRO_FISCAL, NVL(CONTA_DEBITO, 0) CONTA_DEBITO,\n"
      "       NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0) OBJETO_CUSTO_ITEM_NOTA_ENTRADA, NVL(DEVOLUCAO, 0) DEVOLUCAO,\n"
      "       NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME_NOTA_DEVOLUCAO, NVL(REGISTRO_88_GRF, 0) REGISTRO_88_GRF,\n"
      "       NVL(IMPORTACAO, 0) IMPORTACAO, NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO\n"
      "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
      {{"CATEGORIA", categoria}});
  // Without a category there are no flags to apply. The item tabs stay as MostraAbasDeItens left
  // them, the party as DefineParte set it, and the complement group stays hidden.
  if (f->IsEmpty()) return;
  const auto flag = [&](const char* campo) { return Num(*f, campo); };
  // 4.
  if (editando) nota.FieldByName("IMPRIME_NOTA").SetAsFloat(flag("IMPRIME_NOTA_DEVOLUCAO"));
  // 5. Item tabs.
  if (!devolucao) {
    // A category that neither moves stock nor complements another note has no goods items. Only
    // TabSheet2 is hidden here, so for origins F and E the tab chosen earlier remains.
    if (flag("ESTOQUE") != 1 && flag("NOTA_COMPLEMENTO") != 1) {
      TabSheet2->SetTabVisible(false);
    } else if (!pecuaria) {
      TabSheet2->SetTabVisible(true);
    } else {
      TabSheet2->SetTabVisible(false);
      const bool especies = Num(nota, "AUTOMATICA") != 0;
      TabSheet8->SetTabVisible(especies);
      TabSheet7->SetTabVisible(!especies);
    }
  } else {
    TabSheet2->SetTabVisible(false);
    TabSheet7->SetTabVisible(false);
    TabSheet8->SetTabVisible(false);
    TabSheet4->SetTabVisible(true);
  }
  // 6-7. Complement group and transport.
  MostraTransporte(*f, editando, pecuaria, origem);
  // 8-9.
  TabSheet5->SetTabVisible(false);
  // The tax tab appears when either flag is set, and each group then has its own rule. With
  // LIVRO_FISCAL 1, CONTA_DEBITO 0 and origin M, only the ICMS group shows; with 0 and 1, only the
  // other taxes.
  if (flag("LIVRO_FISCAL") != 0 || flag("CONTA_DEBITO") != 0) {
    TabSheet3->SetTabVisible(true);
    GrIcmsIpi->SetVisible(flag("LIVRO_FISCAL") == 1);
    if ((flag("CONTA_DEBITO") == 1 && origem == "M") || pecuaria || devolucao) GrIcmsIpi->SetHeight(253);
    // Read without the negation: the group shows when CONTA_DEBITO is 1, or for origins F and E,
    // or for a return.
    GrOutrosImpostos->SetVisible(!(flag("CONTA_DEBITO") != 1 && !pecuaria && !devolucao));
  } else {
    TabSheet3->SetTabVisible(false);
  }
  // 10.
  if (RetornaConfig("Utiliza_Objeto_Custo_Entrada").AsInteger() == 1 && flag("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1)
    pnlEmpenho->SetVisible(false);
  // 11. Party of the note.
  if (!Editando(nota)) nota.Edit();
  // A return by origin and a category flagged as a return both have a customer as party. FormShow
  // knows the origin only, so this call may change what it set.
  const bool cliente = devolucao || flag("DEVOLUCAO") == 1;
  DefineParte(cliente);
  // The party not in use is emptied, so that a note carries a supplier or a customer and not both.
  // This is a write to the row, hence the edit state ensured just above.
  nota.FieldByName(cliente ? "CGC_FORNECEDOR" : "CGC_CLIENTE").Clear();
  // 12. Service items.
  const bool servicos =
      (flag("SERVICOS") == 1 && !TabSheet7->TabVisible() && !TabSheet8->TabVisible()) ||
      (flag("FRETE") == 1 && !TabSheet4->TabVisible() && !TabSheet7->TabVisible() && !TabSheet8->TabVisible());
  // Services replace the goods tab, since both show the same items. The test reads the visibility
  // of the other item tabs, so it has to come after step 5. A freight category also needs
  // TabSheet4 hidden, so a return keeps its own tab for that case.
  TabSheet10->SetTabVisible(servicos);
  if (servicos) TabSheet2->SetTabVisible(false);
}

// Steps 6-7 of MostraFolders: the complement group and the transport fields by the category.
void TF_NotasEntradaDetalhe::MostraTransporte(TQuery& categoria, bool editando, bool pecuaria,
                                              const std::string& origem) {
  TQuery& nota = Nota();
  const auto flag = [&](const char* campo) { return Num(categoria, campo); };
  // 6. Complement group.
  GroupBox2->SetVisible(true);
  // The complement panel starts hidden and with height 0, overriding the 67 that MostraAbasDeItens
  // gave it. The import and registry branch is the one that opens it again.
  PnlComplemento->SetVisible(false);
  PnlComplemento->SetHeight(0);
  const auto transporteVisivel = [&](bool visivel) {
    for (TControl* c : std::initializer_list<TControl*>{Label17, DBEdit17, b_modalidade, DBText17})
      c->SetVisible(visivel);
  };
  const bool registro88 = flag("REGISTRO_88_GRF") == 1 && origem == "M";
  // Three cases. Origins F and E see the transport data disabled and without the transport mode.
  // Import categories and those with REGISTRO_88_GRF on origin M get all the fields enabled. For
  // the remaining categories the group is hidden and, in edit state, its fields are cleared, so
  // that no transport data stays on a note that can't show it.
  if (pecuaria) {
    PnlTransportadora->SetVisible(true);
    HabilitaControles(PnlTransportadora, false);
    transporteVisivel(false);
  } else if (flag("IMPORTACAO") == 1 || registro88) {
    PnlTransportadora->SetVisible(true);
    HabilitaControles(PnlTransportadora, true);
    transporteVisivel(true);
    for (TControl* c : std::initializer_list<TControl*>{Label52Transp, DBEdit52, SpeedButton10, DBText52, LabelPlaca,
                                                        DBEditPlaca, DBEditUFPlaca})
      c->SetVisible(true);
    PnlComplemento->SetVisible(true);
    PnlComplemento->SetHeight(67);
    // The purchase order belongs to the registry case. With IMPORTACAO 1 it is hidden, even if
    // REGISTRO_88_GRF is 1 as well.
    const bool ordem = flag("IMPORTACAO") != 1;
    for (TControl* c : std::initializer_list<TControl*>{Label51, DBEdit51, SpeedButton9}) c->SetVisible(ordem);
  } else {
    GroupBox2->SetVisible(false);
    if (editando)
      for (const char* campo :
           {"CODIGO_MODALIDADE_TRANSPORTE", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "UF_PLACA",
            "DESCRICAO_MODALIDADE_TRANSP", "RAZAO_SOCIAL_TRANSPORTADORA", "PESO_LIQUIDO", "PESO_BRUTO"})
        nota.FieldByName(campo).Clear();
  }
  // 7.
  Q_ModalidadeFrete.Close();
  Q_ModalidadeFrete.Open();
  // A freight category that got no transport panel above still shows one, but disabled and without
  // carrier, plate and transport mode. The test relies on MostraFolders having hidden the panel
  // before this method runs; otherwise a panel left from the previous category would look like one
  // opened here.
  if (flag("FRETE") == 1 && !PnlTransportadora->Visible()) {
    GroupBox2->SetVisible(true);
    PnlTransportadora->SetVisible(true);
    for (TControl* c : std::initializer_list<TControl*>{Label52Transp, DBEdit52, SpeedButton10, DBText52, LabelPlaca,
                                                        DBEditPlaca, DBEditUFPlaca})
      c->SetVisible(false);
    transporteVisivel(false);
    HabilitaControles(PnlTransportadora, false);
  }
}

// The destination state applies to freight categories only. For any other category its fields are
// hidden, the list behind them is closed, and a state left on the note is cleared, which can put
// the row in edit state. The return flag is zeroed first, so that a category not found leaves 0
// and not the last note's value.
void TF_NotasEntradaDetalhe::Valida_UF_Destino() {
  TQuery& nota = Nota();
  vRealizaApontamentoRetornoNotaRemessa = 0;
  auto c = Consulta(
      "SELECT /*PRG# 6774*/ NVL(FRETE, 0) FRETE, NVL(REALIZAR_APONTAMENTO_RET_REM, 0) APONTAMENTO\n"
      "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
      {{"CATEGORIA", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
  if (!c->IsEmpty()) vRealizaApontamentoRetornoNotaRemessa = static_cast<int>(Inteiro(*c, "APONTAMENTO"));
  const bool frete = !c->IsEmpty() && Num(*c, "FRETE") == 1;
  LabelUFDestino->SetVisible(frete);
  DBLookupUFDestino->SetVisible(frete);
  Q_UF_Destino.Close();
  if (frete) {
    Q_UF_Destino.Open();
  } else if (!nota.FieldByName("UF_DESTINO").IsNull()) {
    if (!Editando(nota)) nota.Edit();
    nota.FieldByName("UF_DESTINO").Clear();
  }
}

// Looks up the employee whose USERNAME is the connected database user. The stored name is
// upper-cased for the comparison, as Oracle's USER normally is. A user with no employee row is not
// authorised.
bool TF_NotasEntradaDetalhe::usuario_autorizado_alterar_notas() {
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ NVL(ALTERAR_VALOR_NOTA, 0) ALTERAR FROM NORVA_RH.FUNCIONARIO\n"
      " WHERE UPPER(USERNAME) = TRIM(USER)");
  return !q->IsEmpty() && Num(*q, "ALTERAR") == 1;
}

// An order's emission is checked against the note's when the category asks for it.
bool TF_NotasEntradaDetalhe::validar_emissao_compra() {
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0) VALIDAR\n"
      "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
      {{"CATEGORIA", Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}});
  // A category that isn't found counts as not asking for the check.
  return !q->IsEmpty() && Num(*q, "VALIDAR") == 1;
}

// ---------------------------------------------------------------- saving and closing

void TF_NotasEntradaDetalhe::GravaIntermediaria() {
  if (!Editando(MainTable)) MainTable->Edit();
  Grava();
  if (!Editando(MainTable)) MainTable->Edit();
}

// The renumbering's audit line is written once the save went through: a refused save leaves
// none.
void TF_NotasEntradaDetalhe::B_GravaClick(TObject* Sender) {
  if (!Editando(MainTable)) MainTable->Edit();
  // Moving the focus makes the control that had it run its exit handling, so a value just typed
  // reaches the row before the number is read below. CanFocus is tested because focusing a hidden
  // or disabled control is an error.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const long long numero = Inteiro(*MainTable, "NOTA_ENTRADA");
  // Both numbers are taken before the save, so nothing that runs during it can alter the
  // comparison. Changing 1200 to 1250 gives one audit line naming both; saving an unchanged 1200
  // gives none.
  const long long antigo = numero_antigo;
  Grava();
  if (numero != antigo) {
    auto u = Consulta("select /*PRG# 6774*/ user from dual");
    Usuario = u->Fields(0).AsString();
    Log_Norva = "(Alteração) Numero Antigo da Nota: " + std::to_string(antigo) + " - " +
                "Numero Novo da Nota: " + std::to_string(numero) + " - Usuário: " + Usuario +
                " - Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor());
    GravaLogAuditoria(Log_Norva, "update", "F_NotasEntradaDetalhe");
    // The saved number becomes the reference, so a later save of the same note is compared with it
    // and the change isn't logged twice.
    numero_antigo = numero;
  }
  Close();
  (void)Sender;
}

void TF_NotasEntradaDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // The base form may already have refused to close, and then no check is due. With
  // `notaForaDaLista_` set the checks are left out too, because they would read the list's current
  // row through Nota().
  if (Action == caNone || notaForaDaLista_) return;
  // The database validates the note's taxes only if they were changed during this show. The call
  // is outside the `try`, so an error it raises isn't turned into a quiet refusal to close but
  // goes on to the caller.
  if (alterou_tributacao)
    Executa("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA_IMPOSTO(:SEQUENCIAL_NOTA);\nEND;",
            {{"SEQUENCIAL_NOTA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  try {
    VerificaTotalDistribuicao();
  } catch (const EAbort&) {
    // VerificaTotalDistribuicao has shown its message before aborting, so the abort is absorbed
    // here and only keeps the form open.
    Action = caNone;
  }
}

// Requires the cost distribution to add up to the note's value. It reopens the totals first, so
// lines changed in the dialog are counted. On a mismatch it shows both amounts, brings up the
// distribution tab, puts the row back in edit state and aborts; FormClose turns that into a
// refused close.
void TF_NotasEntradaDetalhe::VerificaTotalDistribuicao() {
  if (!TabSheet9->TabVisible()) return;
  AbreTotais();
  const double distribuido = Num(Q_Total_Custo, "VALOR_DISTRIBUIDO");
  const double total = Num(Nota(), "VALOR_TOTAL");
  // Compared after rounding to cents, because sums of doubles may differ in far decimals: 1500.004
  // and 1500.00 count as equal, 1499.99 and 1500.00 don't. A visible tab with nothing distributed
  // fails as well, unless the note's value is 0.
  if (Redonda(distribuido, 2) == Redonda(total, 2)) return;
  MessageDlg("O total do rateio custo ( " + FormatFloat("#,###,##0.00", distribuido) + " ) não confere com o \n" +
                 "valor da nota ( " + FormatFloat("#,###,##0.00", total) + " ) !",
             mtError, {mbOK});
  PageControl1->SetActivePage(TabSheet9);
  if (DBGrid9->CanFocus()) DBGrid9->SetFocus();
  if (!Editando(Nota())) Nota().Edit();
  Abort();
}

// Every tab change (and a tax line's modification) reopens the distribution with its totals
// and, on "Impostos", the tax summary; the items grid draws again from its dataset.
void TF_NotasEntradaDetalhe::PageControl1Change(TObject*) {
  if (!F_NotasEntrada || !Nota().Active()) return;
  // Closing and opening is how the set is read again; one that hasn't been opened yet is left for
  // FormShow, which gives it its note first.
  if (Q_DistribuicaoCusto.Active()) {
    Q_DistribuicaoCusto.Close();
    Q_DistribuicaoCusto.Open();
  }
  AbreTotais();
  if (PageControl1->ActivePage() == TabSheet3) {
    Q_Grid_Tributacao.Close();
    // The parameters are set again from the current row, so the summary follows a change of
    // EH_FRETE made since the show.
    Q_Grid_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    Q_Grid_Tributacao.ParamByName("FRETE").SetValue(Nota().FieldByName("EH_FRETE").Value());
    Q_Grid_Tributacao.Open();
  }
  // Detaching and attaching the same source makes the grid rebuild itself from the dataset.
  // Nothing is queried again, and the current item stays the same.
  DBGrid3->SetDataSource(nullptr);
  DBGrid3->SetDataSource(&DS_Item_Entrada);
}
