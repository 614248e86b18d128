/*
 * Builds and runs the window that edits one goods-receipt note. The constructor creates the
 * controls and declares the queries, FormCreate makes the child dialogs that FormDestroy releases,
 * and FormShow lays the screen out again for each note shown. The note is reached through
 * MainTable, a query held by pointer, while the bound controls read the data source given to the
 * constructor, so both must lead to the same dataset. MainTable must be set before FormShow, which
 * dereferences it at once. Saving, starting a new note and closing the window all look at the
 * note's situation first, then hand over to the TF_DetailGrid2 base.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Ordem.h"

#include "receipt/U_Consulta_Divergencia_Detalhe.h"
#include "receipt/mascara_documento.h"

#include "core/audit_log.h"
#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/ordena_grid.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>

// What the other subsystems read of the detail form (core/nota_entrada_antiga.h).
class TF_Nota_Entrada_Detalhe::TPublicacao final : public INotaEntradaDetalhe {
public:
  // The leading :: picks the pointer at namespace level, which other subsystems read. The object
  // is handed over as the interface while the form's own constructor is still in its initialiser
  // list, so the controls do not exist yet at that moment.
  explicit TPublicacao(TF_Nota_Entrada_Detalhe& f) : f_(f), publicada_(::F_Nota_Entrada_Detalhe, this) {}
  // Hands out the pointer as it stands. Callers must allow for null, as Situacao and ChaveNota do.
  TQuery* MainTable() override { return f_.MainTable; }
  TQuery* Q_Item_Entrada() override { return &f_.Q_Item_Entrada; }
  // Stores only the pointer: the query stays with its owner and must outlive its use here. The
  // bound controls are not redirected, because they follow the data source given to the
  // constructor.
  void DefineMainTable(TQuery* Nota) override { f_.MainTable = Nota; }
  // The value lasts until the next showing, because FormShow calls LeChavesDaCategoria, which
  // overwrites it from the note's category. A caller that wants its own value must set it after
  // the form is shown.
  void DefineBoletimOcorrencia(int Valor) override { f_.solicita_boletim_ocorrencia = Valor; }
  void Grava() override { f_.Grava(); }
  // Returns a reference, so a caller can change the form's flag as well as read it.
  std::string& flag() override { return f_.flag; }
  std::string InsereDataVencimentoTitulo() override { return f_.InsereDataVencimentoTitulo; }

private:
  // A plain reference is enough because the form owns this object through publicacao_ and so
  // outlives it.
  TF_Nota_Entrada_Detalhe& f_;
  TPublicaFormulario<INotaEntradaDetalhe> publicada_;
};

// DS feeds the header controls bound below, while the methods of the form work on MainTable, which
// is not touched here. The tabs and panels are created before the controls that name them as
// parent, so a block cannot be moved above the one that makes its parent.
TF_Nota_Entrada_Detalhe::TF_Nota_Entrada_Detalhe(TComponent* AOwner, TDataSource* DS)
    : TF_DetailGrid2(AOwner), publicacao_(std::make_unique<TPublicacao>(*this)) {
  using F = TF_Nota_Entrada_Detalhe;
  SetName("F_Nota_Entrada_Detalhe");
  SetCaption("Detalhes Nota Entrada");
  SetBounds(11, 1, 1120, 640);  // a supplier's whole name beside the situation
  OnDestroy = Bind(this, &F::FormDestroy);

  // The first button starts three LarguraBotao from the left edge, which leaves that width free
  // for what already stands on the toolbar. Each button shares its handler with an item of the
  // popup menu filled below.
  AddToolButtons(
      this, ToolBar1, {.Width = 130, .Height = 38, .Left = 3 * LarguraBotao},
      {
          {&b_conferir_nota, "b_conferir_nota", "&Fechar Nota", Bind(this, &F::b_conferir_notaClick),
           "Fecha/Reabre a Nota"},
          {&b_baixar, "b_baixar", "&Baixar Divergências", Bind(this, &F::b_baixarClick),
           "Baixa as divergências da nota"},
          {&b_reabrir, "b_reabrir", "Rea&brir Divergências", Bind(this, &F::b_reabrirClick), "Liberar alteração nota"},
          {&btnProtocolo, "btnProtocolo", "Protocolo", Bind(this, &F::btnProtocoloClick),
           "Imprime Protocolo de Pagamento"},
      });
  // The two divergence buttons start disabled. HabilitaBarraPelaSituacao turns b_baixar on at
  // showing time, and it reads the state of b_reabrir to decide, so this starting value matters.
  b_baixar->SetEnabled(false);
  b_reabrir->SetEnabled(false);
  // The menu items share the handlers of the toolbar buttons but not their enabled state. Code
  // that enables or disables a button must set the matching item too, as HabilitaBarraPelaSituacao
  // does.
  AddMenuItems(
      this, PopupMenu1->Items(),
      {{&N2, "N2", "-"},
       {&FecharNota1, "FecharNota1", "Fechar Nota", "", Bind(this, &F::b_conferir_notaClick)},
       {&BaixarDivergncias1, "BaixarDivergncias1", "Baixar Divergências", "", Bind(this, &F::b_baixarClick)},
       {&ReabrirDivergncias1, "ReabrirDivergncias1", "Reabrir Divergências", "", Bind(this, &F::b_reabrirClick)},
       {&Protocolo1, "Protocolo1", "Protocolo", "", Bind(this, &F::btnProtocoloClick)}});
  BaixarDivergncias1->SetEnabled(false);
  ReabrirDivergncias1->SetEnabled(false);

  // Header.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 133});
  Label9 = Add<TLabel>(this, "Label9", {.Parent = Panel1, .Bounds = {8, 6, 60, 16}, .Caption = "Empresa"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5",
                         {.Parent = Panel1,
                          .Bounds = {8, 22, 48, 24},
                          .DataSource = DS,
                          .DataField = "CODIGO_EMPRESA",
                          .OnExit = Bind(this, &F::DBEdit5Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit5KeyDown)});
  b_empresa = Add<TSpeedButton>(
      this, "b_empresa",
      {.Parent = Panel1, .Bounds = {58, 22, 24, 24}, .Caption = "...", .OnClick = Bind(this, &F::b_empresaClick)});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {90, 6, 60, 16}, .Caption = "Categoria"});
  DBEdit28 = Add<TDBEdit>(this, "DBEdit28",
                          {.Parent = Panel1,
                           .Bounds = {90, 22, 60, 24},
                           .DataSource = DS,
                           .DataField = "SEQUENCIAL_CATEGORIA_ENTRADA",
                           .OnExit = Bind(this, &F::DBEdit28Exit),
                           .OnKeyDown = Bind(this, &F::DBEdit28KeyDown)});
  b_categoria = Add<TSpeedButton>(
      this, "b_categoria",
      {.Parent = Panel1, .Bounds = {152, 22, 24, 24}, .Caption = "...", .OnClick = Bind(this, &F::b_categoriaClick)});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {184, 6, 60, 16}, .Caption = "Número"});
  DBEdit4 = Add<TDBEdit>(
      this, "DBEdit4", {.Parent = Panel1, .Bounds = {184, 22, 50, 24}, .DataSource = DS, .DataField = "NOTA_ENTRADA"});
  // The document number and the complement number are placed here as for a firm that uses both.
  // MostraComplementoEDocumento moves, hides and reorders the two fields at each showing, so a
  // change to these positions must be repeated there.
  DBEdit25 = Add<TDBEdit>(this, "DBEdit25",
                          {.Parent = Panel1, .Bounds = {240, 22, 60, 24}, .DataSource = DS, .DataField = "DOCUMENTO"});
  Label29 = Add<TLabel>(this, "Label29", {.Parent = Panel1, .Bounds = {304, 26, 10, 16}, .Caption = "a"});
  DBEdit30 = Add<TDBEdit>(
      this, "DBEdit30",
      {.Parent = Panel1, .Bounds = {316, 22, 60, 24}, .DataSource = DS, .DataField = "NUMERO_COMPLEMENTO"});
  CriaPartes(DS);
  Label6 = Add<TLabel>(this, "Label6", {.Parent = Panel1, .Bounds = {960, 6, 80, 16}, .Caption = "Situação"});
  DBTextSituacao = Add<TDBText>(
      this, "DBTextSituacao",
      {.Parent = Panel1, .Bounds = {960, 22, 140, 24}, .DataSource = DS, .DataField = "DESCRICAO_SITUACAO"});

  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  // Each row holds the address of the member pointer, so one loop can create the tab and store it
  // in the form. The order of the rows is the order of the pages, and B_GravaClick goes to
  // Pages(0) to reach the requester field, so the Dados row must stay first.
  const std::pair<TTabSheet**, std::pair<const char*, const char*>> abas[] = {
      {&TabSheetDados, {"TabSheetDados", "&Dados"}},
      {&TabSheetItens, {"TabSheetItens", "I&tens"}},
      {&TabSheetImpostos, {"TabSheetImpostos", "Imp&ostos"}},
      {&TabSheetFrete, {"TabSheetFrete", "Rateio de Frete"}},
      {&TabSheetCusto, {"TabSheetCusto", "Fin&anceiro"}},
      {&TabSheetEquipamento, {"TabSheetEquipamento", "Histórico do Bem"}},
      {&TabInvoice, {"TabInvoice", "Invoices"}},
      {&tsDocumentosRelacionados, {"tsDocumentosRelacionados", "Documentos Relacionados"}},
      {&tabAnexos, {"tabAnexos", "Anexos"}},
      {&TabSheetConferencia, {"TabSheetConferencia", "Conferência"}},
  };
  for (const auto& [aba, nomes] : abas) {
    *aba = Add<TTabSheet>(this, nomes.first, {.Parent = PageControl1, .Caption = nomes.second});
    (*aba)->SetPageControl(PageControl1);
  }
  PageControl1->SetActivePage(TabSheetDados);

  // Data tab.
  Label7 = Add<TLabel>(this, "Label7", {.Parent = TabSheetDados, .Bounds = {8, 8, 80, 16}, .Caption = "Entrada"});
  DBDateEdit1 = Add<TDBDateEdit>(this, "DBDateEdit1",
                                 {.Parent = TabSheetDados,
                                  .Bounds = {8, 24, 100, 24},
                                  .DataSource = DS,
                                  .DataField = "DATA_ENTRADA",
                                  .OnEnter = Bind(this, &F::DBDateEdit1Enter),
                                  .OnExit = Bind(this, &F::DBDateEdit1Exit)});
  Label8 = Add<TLabel>(this, "Label8", {.Parent = TabSheetDados, .Bounds = {116, 8, 80, 16}, .Caption = "Emissão"});
  DBDateEdit2 = Add<TDBDateEdit>(this, "DBDateEdit2",
                                 {.Parent = TabSheetDados,
                                  .Bounds = {116, 24, 100, 24},
                                  .DataSource = DS,
                                  .DataField = "DATA_EMISSAO",
                                  .OnEnter = Bind(this, &F::DBDateEdit2Enter)});
  Label17 = Add<TLabel>(this, "Label17", {.Parent = TabSheetDados, .Bounds = {224, 8, 50, 16}, .Caption = "Espécie"});
  DBEdit2 =
      Add<TDBEdit>(this, "DBEdit2",
                   {.Parent = TabSheetDados, .Bounds = {224, 24, 50, 24}, .DataSource = DS, .DataField = "ESPECIE"});
  Label10 = Add<TLabel>(this, "Label10", {.Parent = TabSheetDados, .Bounds = {280, 8, 40, 16}, .Caption = "Série"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = TabSheetDados,
                          .Bounds = {280, 24, 40, 24},
                          .DataSource = DS,
                          .DataField = "SERIE",
                          .OnExit = Bind(this, &F::DBEdit3Exit)});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = TabSheetDados, .Bounds = {328, 8, 50, 16}, .Caption = "Modelo"});
  DBEdtModeloDocumento = Add<TDBEdit>(this, "DBEdtModeloDocumento",
                                      {.Parent = TabSheetDados,
                                       .Bounds = {328, 24, 40, 24},
                                       .DataSource = DS,
                                       .DataField = "CODIGO_MODELO_DOCUMENTO",
                                       .OnExit = Bind(this, &F::DBEdtModeloDocumentoExit),
                                       .OnKeyDown = Bind(this, &F::CampoCabecalhoKeyDown)});
  Label12 = Add<TLabel>(this, "Label12",
                        {.Parent = TabSheetDados, .Bounds = {376, 8, 120, 16}, .Caption = "Chave de Acesso"});
  DBEdit_ChaveAcessoNFe = Add<TDBEdit>(this, "DBEdit_ChaveAcessoNFe",
                                       {.Parent = TabSheetDados,
                                        .Bounds = {376, 24, 300, 24},
                                        .DataSource = DS,
                                        .DataField = "CHAVE_ACESSO_NFE",
                                        .OnExit = Bind(this, &F::DBEdit_ChaveAcessoNFeExit)});
  Label19 = Add<TLabel>(this, "Label19", {.Parent = TabSheetDados, .Bounds = {8, 52, 60, 16}, .Caption = "Moeda"});
  DBEdit31 = Add<TDBEdit>(this, "DBEdit31",
                          {.Parent = TabSheetDados,
                           .Bounds = {8, 68, 48, 24},
                           .DataSource = DS,
                           .DataField = "CODIGO_INDICE",
                           .OnExit = Bind(this, &F::DBEdit31Exit),
                           .OnKeyDown = Bind(this, &F::CampoCabecalhoKeyDown)});
  b_indice = Add<TSpeedButton>(this, "b_indice",
                               {.Parent = TabSheetDados,
                                .Bounds = {58, 68, 24, 24},
                                .Caption = "...",
                                .OnClick = Bind(this, &F::b_indiceClick)});
  // The note's nature of operation (CFOP) beside the currency, named as on the unified detail.
  Add<TLabel>(this, "LabelNaturezaOperacao",
              {.Parent = TabSheetDados, .Bounds = {90, 52, 120, 16}, .Caption = "Natureza Operação"});
  // This combo has no data field, so moving to another note does not refresh it. AbreDadosDaNota
  // fills it from the note's tax rows and B_NovoClick empties it by hand.
  Edit1 = Add<TComboBox>(this, "Edit1",
                         {.Parent = TabSheetDados, .Bounds = {90, 68, 80, 24}, .OnExit = Bind(this, &F::Edit1Exit)});
  Label32 = Add<TLabel>(this, "Label32", {.Parent = TabSheetDados, .Bounds = {176, 72, 300, 16}});
  // The value fields share one panel, so HabilitaCompraPelaOrigem can lock them all by disabling
  // the panel alone.
  Panel24 = Add<TPanel>(this, "Panel24",
                        {.Parent = TabSheetDados, .Bounds = {690, 0, 300, 160}, .OnExit = Bind(this, &F::Panel24Exit)});
  // One row describes a label, its edit and the edit's events. The two events default to empty, so
  // a field without a rule on enter or exit can leave them out, as the total does with its exit.
  struct Valor {
    TLabel** rotulo;
    const char* nomeRotulo;
    const char* legenda;
    TDBEdit** campo;
    const char* nome;
    const char* dado;
    TNotifyEvent OnEnter{};
    TNotifyEvent OnExit{};
  };
  // The position of a row in this table decides its place on the panel, so inserting a row in the
  // middle shifts every later field. The IPI field is wired to DBEdit27Exit although the control
  // is called DBEditValorIPI, so look the handler up under that name.
  const Valor valores[] = {
      {&lblValorProdutos, "lblValorProdutos", "Valor Produtos", &DBEdit7, "DBEdit7", "TOTAL_PRODUTOS",
       Bind(this, &F::DBEdit7Enter), Bind(this, &F::DBEdit7Exit)},
      {&lblDescontos, "lblDescontos", "Descontos", &DBEdit8, "DBEdit8", "DESCONTOS", {}, Bind(this, &F::DBEdit8Exit)},
      {&lblDespesas, "lblDespesas", "Desp. Acessórias", &DBEdit9, "DBEdit9", "DESPESAS_ACESSORIAS",
       Bind(this, &F::DBEdit9Enter), Bind(this, &F::DBEdit9Exit)},
      {&lblServicos,
       "lblServicos",
       "Valor Serviços",
       &DBEdit29,
       "DBEdit29",
       "VALOR_SERVICO",
       {},
       Bind(this, &F::DBEdit29Exit)},
      {&lblFrete, "lblFrete", "Frete", &DBEdit6, "DBEdit6", "FRETE", {}, Bind(this, &F::DBEdit6Exit)},
      {&lblSubstituicao,
       "lblSubstituicao",
       "ICMS Subst.",
       &DBEdit26,
       "DBEdit26",
       "SUBSTITUICAO_ICMS",
       {},
       Bind(this, &F::DBEdit26Exit)},
      {&lblValorIPI,
       "lblValorIPI",
       "Valor IPI",
       &DBEditValorIPI,
       "DBEditValorIPI",
       "VALOR_IPI",
       {},
       Bind(this, &F::DBEdit27Exit)},
      {&lblValorTotal, "lblValorTotal", "Valor Total", &DBEdit10, "DBEdit10", "VALOR_TOTAL",
       Bind(this, &F::DBEdit10Enter)},
  };
  int posicao = 0;
  for (const Valor& v : valores) {
    // Fills two columns, left to right and then down. Position 3, the services value, gives left 4
    // + 1 * 106 = 110 and top 4 + 1 * 38 = 42, with its edit 16 lower at 58. Position 7, the
    // total, gets top 118 and its edit ends at 156, just inside the panel's height of 160, so a
    // ninth field would need a taller panel.
    const int esquerda = 4 + (posicao % 2) * 106, topo = 4 + (posicao / 2) * 38;
    *v.rotulo =
        Add<TLabel>(this, v.nomeRotulo, {.Parent = Panel24, .Bounds = {esquerda, topo, 100, 16}, .Caption = v.legenda});
    *v.campo = Add<TDBEdit>(this, v.nome,
                            {.Parent = Panel24,
                             .Bounds = {esquerda, topo + 16, 100, 22},
                             .DataSource = DS,
                             .DataField = v.dado,
                             .OnEnter = v.OnEnter,
                             .OnExit = v.OnExit});
    ++posicao;
  }
  Panel13 = Add<TPanel>(this, "Panel13", {.Parent = TabSheetDados, .Visible = false});

  // Backing-document groups of the data tab.
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Parent = TabSheetDados, .Caption = "Ordem Compra"});
  b_add_ordem = Add<TSpeedButton>(
      this, "b_add_ordem", {.Parent = GroupBox1, .Caption = "Adiciona", .OnClick = Bind(this, &F::b_add_ordemClick)});
  b_exclui_ordem =
      Add<TSpeedButton>(this, "b_exclui_ordem",
                        {.Parent = GroupBox1, .Caption = "Exclui", .OnClick = Bind(this, &F::b_exclui_ordemClick)});
  CriaBoletim(DS);
  gbOrdemAbastecimento = Add<TGroupBox>(this, "gbOrdemAbastecimento",
                                        {.Parent = TabSheetDados, .Caption = "Ordem Abastecimento", .Visible = false});
  b_add_abastecimento = Add<TSpeedButton>(this, "b_add_abastecimento",
                                          {.Parent = gbOrdemAbastecimento,
                                           .Caption = "Adiciona",
                                           .OnClick = Bind(this, &F::btnAdicionaOrdemAbastecimentoClick)});
  b_exclui_abastecimento = Add<TSpeedButton>(this, "b_exclui_abastecimento",
                                             {.Parent = gbOrdemAbastecimento,
                                              .Caption = "Exclui",
                                              .OnClick = Bind(this, &F::btnExcluiOrdemAbastecimentoClick)});
  PopupAbastecimento = Add<TPopupMenu>(this, "PopupAbastecimento");
  AddMenuItems(this, PopupAbastecimento->Items(),
               {{&MenuItem15, "MenuItem15", "Exclui", "", Bind(this, &F::MenuItem15Click)}});
  groupOrdemCompraAnimais = Add<TGroupBox>(
      this, "groupOrdemCompraAnimais", {.Parent = TabSheetDados, .Caption = "Ordem Compra Animais", .Visible = false});
  b_add_ordem_animal = Add<TSpeedButton>(
      this, "b_add_ordem_animal",
      {.Parent = groupOrdemCompraAnimais, .Caption = "Adiciona", .OnClick = Bind(this, &F::btnAdicionaOcClick)});
  b_exclui_ordem_animal = Add<TSpeedButton>(
      this, "b_exclui_ordem_animal",
      {.Parent = groupOrdemCompraAnimais, .Caption = "Exclui", .OnClick = Bind(this, &F::btnExcluiOcClick)});
  grbContratoDespesas = Add<TGroupBox>(this, "grbContratoDespesas",
                                       {.Parent = TabSheetDados, .Caption = "Contrato Despesa", .Visible = false});
  DBEditContrato = Add<TDBEdit>(this, "DBEditContrato",
                                {.Parent = grbContratoDespesas,
                                 .DataSource = DS,
                                 .DataField = "ID_CONTRATO",
                                 .OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtContratoExit)});
  b_contrato = Add<TSpeedButton>(this, "b_contrato",
                                 {.Parent = grbContratoDespesas,
                                  .Caption = "...",
                                  .OnClick = Bind(this, &TF_Nota_Entrada_Detalhe::btnContratoClick)});
  DBEditParcela = Add<TDBEdit>(this, "DBEditParcela",
                               {.Parent = grbContratoDespesas,
                                .DataSource = DS,
                                .DataField = "SEQUENCIAL_TITULO_PAGAR",
                                .OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtParcelaExit)});
  b_parcela = Add<TSpeedButton>(this, "b_parcela",
                                {.Parent = grbContratoDespesas,
                                 .Caption = "...",
                                 .OnClick = Bind(this, &TF_Nota_Entrada_Detalhe::btnParcelaClick)});
  DBDateVencimentoParcela = Add<TDBDateEdit>(this, "DBDateVencimentoParcela",
                                             {.Parent = grbContratoDespesas,
                                              .DataSource = DS,
                                              .DataField = "VENCIMENTO_PARCELA",
                                              .OnExit = Bind(this, &TF_Nota_Entrada_Detalhe::edtDataVencimentoExit)});
  // Hidden until FormShow finds a freight letter key in the note.
  gbCartaFrete =
      Add<TGroupBox>(this, "gbCartaFrete", {.Parent = TabSheetDados, .Caption = "Carta Frete", .Visible = false});
  // MostraSolicitante decides at each showing whether this panel appears. Its visibility is also a
  // condition in B_GravaClick: with the panel hidden, the requester is not demanded.
  panel_Solicitante = Add<TPanel>(this, "panel_Solicitante", {.Parent = TabSheetDados, .Visible = false});
  DBEditSolicitante = Add<TDBEdit>(this, "DBEditSolicitante",
                                   {.Parent = panel_Solicitante,
                                    .DataSource = DS,
                                    .DataField = "CODIGO_FUNCIONARIO",
                                    .OnExit = Bind(this, &F::DBEditSolicitanteExit),
                                    .OnKeyDown = Bind(this, &F::CampoCabecalhoKeyDown)});
  PnlContaCorrente = Add<TPanel>(this, "PnlContaCorrente", {.Parent = TabSheetDados, .Visible = false});
  Add<TLabel>(this, "Lb_ComissaoVenda",
              {.Parent = PnlContaCorrente, .Bounds = {8, 4, 200, 16}, .Caption = "Fechamento Comissão Venda"});
  Pnl_FechamentoComissaEntidade =
      Add<TPanel>(this, "Pnl_FechamentoComissaEntidade", {.Parent = TabSheetDados, .Visible = false});
  Lb_ComissaoEntidade = Add<TLabel>(this, "Lb_ComissaoEntidade", {.Parent = Pnl_FechamentoComissaEntidade});
  PnRecepcao = Add<TPanel>(this, "PnRecepcao", {.Parent = TabSheetDados, .Visible = false});
  Panel9 = Add<TPanel>(this, "Panel9", {.Parent = TabSheetDados, .Visible = false});
  Label63 = Add<TLabel>(this, "Label63", {.Parent = Panel9, .Caption = "UF Destino", .Visible = false});
  DBLookupComboBox1 = Add<TDBLookupComboBox>(
      this, "DBLookupComboBox1", {.Parent = Panel9, .Visible = false, .DataSource = DS, .DataField = "UF_DESTINO"});
  // The list shows and stores the same column. Q_UF adds one null row to the states, which lets
  // the user choose no state.
  DBLookupComboBox1->SetListSource(&DS_UF);
  DBLookupComboBox1->SetKeyField("UF");
  DBLookupComboBox1->SetListField("UF");
  PnlQuantVol = Add<TPanel>(this, "PnlQuantVol", {.Parent = TabSheetDados, .Visible = false});

  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = TabSheetDados, .Bounds = {8, 200, 670, 200}});
  tbsTransporte = Add<TTabSheet>(this, "tbsTransporte", {.Parent = PageControl2, .Caption = "Transporte"});
  tbsContabil = Add<TTabSheet>(this, "tbsContabil", {.Parent = PageControl2, .Caption = "Contábil"});
  tbsEnergia = Add<TTabSheet>(this, "tbsEnergia", {.Parent = PageControl2, .Caption = "Energia"});
  for (TTabSheet* aba : {tbsTransporte, tbsContabil, tbsEnergia}) aba->SetPageControl(PageControl2);
  PageControl2->SetActivePage(tbsTransporte);
  PnlTransporte = Add<TPanel>(this, "PnlTransporte", {.Parent = tbsTransporte});
  Label18 = Add<TLabel>(this, "Label18", {.Parent = PnlTransporte, .Caption = "Transportadora"});
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13",
                          {.Parent = PnlTransporte,
                           .DataSource = DS,
                           .DataField = "SEQUENCIAL_TRANSPORTADORA",
                           .OnExit = Bind(this, &F::DBEdit13Exit),
                           .OnKeyDown = Bind(this, &F::CampoTransporteKeyDown)});
  b_transportadora =
      Add<TSpeedButton>(this, "b_transportadora",
                        {.Parent = PnlTransporte, .Caption = "...", .OnClick = Bind(this, &F::b_transportadoraClick)});
  DBEdit14 = Add<TDBEdit>(this, "DBEdit14",
                          {.Parent = PnlTransporte, .ReadOnly = true, .DataSource = DS, .DataField = "RAZAO_SOCIAL"});
  DBEdit15 = Add<TDBEdit>(this, "DBEdit15", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "PESO_BRUTO"});
  Label16 = Add<TLabel>(this, "Label16", {.Parent = PnlTransporte, .Caption = "Peso Líquido"});
  DBEdit18 = Add<TDBEdit>(this, "DBEdit18", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "PESO_LIQUIDO"});
  Label20 = Add<TLabel>(this, "Label20", {.Parent = PnlTransporte, .Caption = "Volumes"});
  b_modalidade = Add<TSpeedButton>(
      this, "b_modalidade", {.Parent = PnlTransporte, .Caption = "...", .OnClick = Bind(this, &F::b_modalidadeClick)});
  DBText18 =
      Add<TDBText>(this, "DBText18", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "ESPECIE_VOLUMES"});
  DBText19 =
      Add<TDBText>(this, "DBText19", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "QUANTIDADE_VOLUMES"});
  DBEdit17 =
      Add<TDBEdit>(this, "DBEdit17", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "QUANTIDADE_VOLUMES"});
  // FormShow shows or hides this label and the two plate fields together, following UTILIZA_PLACA
  // of the note.
  lblPlaca = Add<TLabel>(this, "lblPlaca", {.Parent = PnlTransporte, .Caption = "Placa Veículo / UF"});
  DBEditPlaca =
      Add<TDBEdit>(this, "DBEditPlaca", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "PLACA_VEICULO"});
  DBEditUFPlaca =
      Add<TDBEdit>(this, "DBEditUFPlaca", {.Parent = PnlTransporte, .DataSource = DS, .DataField = "UF_PLACA"});
  PnlModalidadeFrete = Add<TPanel>(this, "PnlModalidadeFrete", {.Parent = tbsTransporte});
  lblModalidadeFrete =
      Add<TLabel>(this, "lblModalidadeFrete", {.Parent = PnlModalidadeFrete, .Caption = "Modalidade Frete"});
  DBLookupModalidadeFrete = Add<TDBLookupComboBox>(
      this, "DBLookupModalidadeFrete", {.Parent = PnlModalidadeFrete, .DataSource = DS, .DataField = "TIPO_FRETE"});
  // The key stored in TIPO_FRETE is the CODIGO that Q_ModalidadeFrete works out, which is a letter
  // for the first two modes and a number for the others.
  DBLookupModalidadeFrete->SetListSource(&DS_ModalidadeFrete);
  DBLookupModalidadeFrete->SetKeyField("CODIGO");
  DBLookupModalidadeFrete->SetListField("DESCRICAO");
  PnlModalidadeTransporte = Add<TPanel>(this, "PnlModalidadeTransporte", {.Parent = tbsTransporte});
  lblModalidadeTransporte = Add<TLabel>(this, "lblModalidadeTransporte",
                                        {.Parent = PnlModalidadeTransporte, .Caption = "Modalidade Transporte"});
  DBEditModalidadeTransporte = Add<TDBEdit>(this, "DBEditModalidadeTransporte",
                                            {.Parent = PnlModalidadeTransporte,
                                             .DataSource = DS,
                                             .DataField = "CODIGO_MODALIDADE_TRANSPORTE",
                                             .OnExit = Bind(this, &F::DBEditModalidadeTransporteExit),
                                             .OnKeyDown = Bind(this, &F::CampoTransporteKeyDown)});
  CriaFrete(DS);
  CriaOrdensCompra();
  CriaOrdensAnimaisAbastecimento();
  CriaInvoices();
  CriaDocumentosRelacionados(DS);

  // Items, taxes and payables, as far as the frame reaches them.
  PanelItens = Add<TPanel>(this, "PanelItens", {.Parent = TabSheetItens, .Align = alTop, .Height = 44});
  b_add_item = Add<TSpeedButton>(
      this, "b_add_item", {.Parent = PanelItens, .Caption = "Adiciona", .OnClick = Bind(this, &F::b_add_itemClick)});
  b_modifica_item =
      Add<TSpeedButton>(this, "b_modifica_item",
                        {.Parent = PanelItens, .Caption = "Modifica", .OnClick = Bind(this, &F::b_modifica_itemClick)});
  b_exclui_item =
      Add<TSpeedButton>(this, "b_exclui_item",
                        {.Parent = PanelItens, .Caption = "Exclui", .OnClick = Bind(this, &F::b_exclui_itemClick)});
  b_seleciona_tudo = Add<TSpeedButton>(this, "b_seleciona_tudo",
                                       {.Parent = PanelItens,
                                        .Caption = "Seleciona Tudo",
                                        .Hint = "Selecionar todos registros",
                                        .OnClick = Bind(this, &F::B_SelecionarTodosClick)});
  CriaPesquisaItens();
  // A double click opens the item through the same handler as the Modifica button. The title
  // handler captures the form rather than the grid, so DBGrid1 is read at the click, when the
  // assignment has long been made.
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Parent = TabSheetItens,
                          .Align = alClient,
                          .OnDblClick = Bind(this, &F::b_modifica_itemClick),
                          .OnTitleClick = [this](TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }});
  DBGrid1->SetDataSource(&DS_Item_Entrada);
  GrIcmsIpi = Add<TGroupBox>(this, "GrIcmsIpi", {.Parent = TabSheetImpostos, .Caption = "ICMS/IPI/PIS/COFINS/ISS"});
  GrOutrosImpostos =
      Add<TGroupBox>(this, "GrOutrosImpostos", {.Parent = TabSheetImpostos, .Caption = "Outros Impostos"});
  PanelTitulos = Add<TPanel>(this, "PanelTitulos", {.Parent = TabSheetCusto, .Align = alTop, .Height = 44});
  b_add_vencimento = Add<TSpeedButton>(
      this, "b_add_vencimento",
      {.Parent = PanelTitulos, .Caption = "Adiciona", .OnClick = Bind(this, &F::b_add_vencimentoClick)});
  b_modifica_vencimento = Add<TSpeedButton>(
      this, "b_modifica_vencimento",
      {.Parent = PanelTitulos, .Caption = "Modifica", .OnClick = Bind(this, &F::b_modifica_vencimentoClick)});
  b_exclui_vencimento = Add<TSpeedButton>(
      this, "b_exclui_vencimento",
      {.Parent = PanelTitulos, .Caption = "Exclui", .OnClick = Bind(this, &F::b_exclui_vencimentoClick)});
  PopupMenu3 = Add<TPopupMenu>(this, "PopupMenu3");
  AddMenuItems(
      this, PopupMenu3->Items(),
      {{&Adiciona2, "Adiciona2", "Adiciona"}, {&Modifica2, "Modifica2", "Modifica"}, {&Exclui2, "Exclui2", "Exclui"}});
  DBGrid2 = Add<TDBGrid>(this, "DBGrid2",
                         {.Parent = TabSheetCusto, .Height = 160, .OnDblClick = Bind(this, &F::DBGrid2DblClick)});
  CriaTitulos();
  // Hidden until MostraDistribuicaoFinanceira compares the configured start date with the note.
  // DivideAbaFinanceira sets its height.
  GrCusto = Add<TGroupBox>(this, "GrCusto",
                           {.Parent = TabSheetCusto, .Caption = "Distribuição Financeira", .Visible = false});
  GrTitulosCompensados =
      Add<TGroupBox>(this, "GrTitulosCompensados",
                     {.Parent = TabSheetCusto, .Caption = " Título a Receber Compensados ", .Visible = false});
  CriaWorkflow(DS);
  CriaConferencia();

  // The timer is created stopped, with an interval of 6000 milliseconds. FormClose stops it again,
  // so it does not go on ticking for a note that is no longer on screen.
  TimerSefaz = Add<TTimer>(this, "TimerSefaz");
  TimerSefaz->SetInterval(6000);
  TimerSefaz->SetEnabled(false);
  CriaChaveSefaz();
  CriaCabecalho();

  Declara(Q_NumeroNFe,
          {.Sql = "SELECT /*PRG #1753*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL"});
  // VERSAO_NFE is a separate alias because P.* already brings the raw VERSAO_XML_NFE, which may be
  // null. Code that needs a usable version reads the alias, which falls back to 3.10.
  Declara(Q_Parametros, {.Sql = "SELECT /*PRG #1754*/ P.*, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_NFE\n"
                                "  FROM NORVA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The series is turned into a number and written with the model's format. Series '1' with format
  // '000' becomes ' 001' in TO_CHAR, which keeps a blank for the sign, and LTRIM leaves '001'. A
  // model with a format therefore needs a numeric series, and one without a format gives a null
  // SERIE_FORMATADA.
  Declara(Q_EspecieSerie,
          {.Sql = "SELECT /*PRG #1754*/ M.ESPECIE_PADRAO, M.SERIE_PADRAO, M.FORMATO_SERIE,\n"
                  "       CASE WHEN M.FORMATO_SERIE IS NOT NULL\n"
                  "            THEN LTRIM(TO_CHAR(TO_NUMBER(M.SERIE_PADRAO), M.FORMATO_SERIE)) END SERIE_FORMATADA\n"
                  "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD M WHERE M.CODIGO = :CODIGO_MODELO_DOCUMENTO"});
  Declara(Q_NotaReferenciada,
          {.Sql = "SELECT /*PRG #1754*/ norva_mat.pkg_nota_entrada.verificanotareferenciada(:SEQUENCIAL_NOTA_ENTRADA) "
                  "referenciada"
                  " FROM DUAL"});
  // Mode 0 is returned as 'C' and mode 1 as 'F', while the others keep their number as text, so
  // mode 9 is '9'. The filter looks at the first character of the version: '3.10' leaves only the
  // six listed codes, and '4.00' lets all modes through.
  Declara(Q_ModalidadeFrete,
          {.Sql = "SELECT /*PRG #1754*/ DECODE(M.CODIGO, 0, 'C', 1, 'F', TO_CHAR(M.CODIGO)) CODIGO,\n"
                  "       SUBSTR(M.CODIGO || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO\n"
                  "  FROM NORVA_FIS.MODALIDADE_FRETE_NFE M\n"
                  " WHERE (M.CODIGO IN (0, 1, 2, 3, 4, 9) OR SUBSTR(:VERSAO_XML_NFE, 1, 1) BETWEEN '4' AND '9')\n"
                  " ORDER BY M.CODIGO"});
  // The LEFT JOIN keeps a category that has no document model, with the model columns null. Unlike
  // Q_EspecieSerie, a model without a format returns its plain series instead of null.
  Declara(
      Q_Categoria,
      {.Sql = "SELECT /*PRG #1754*/ C.*, M.CODIGO CODIGO_MODELO_DOCUMENTO_EFD, M.DESCRICAO DESC_MODELO_DOCUMENTO_EFD,\n"
              "       CASE WHEN M.FORMATO_SERIE IS NOT NULL\n"
              "            THEN LTRIM(TO_CHAR(TO_NUMBER(M.SERIE_PADRAO), M.FORMATO_SERIE)) ELSE M.SERIE_PADRAO END "
              "SERIE_PADRAO\n"
              "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
              "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
              " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"});
  // The cast gives the bound date a type, so the sum adds days: an entry on the 10th with a
  // minimum of 5 days gives the 15th, and a null minimum gives the entry date itself. A company
  // whose DATA_INICIAL lies after the entry date yields no row, so readers must expect an empty
  // result as well as zeros. DATA_ENTRADA appears twice but is one parameter name.
  Declara(Q_ParametrosFinanceiro,
          {.Sql = "SELECT /*PRG #1754*/ NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,\n"
                  "       NVL(PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR,\n"
                  "       NVL(DIAS_MINIMO_VENCIMENTO, 0) DIAS_MINIMO_VENCIMENTO,\n"
                  "       CAST(:DATA_ENTRADA AS TIMESTAMP) + NVL(DIAS_MINIMO_VENCIMENTO, 0) DATA_VENCIMENTO\n"
                  "  FROM NORVA_FIN.PARAMETROS\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                  "   AND (DATA_INICIAL IS NULL OR DATA_INICIAL <= CAST(:DATA_ENTRADA AS TIMESTAMP))"});
  // UNION ALL adds a null row as the empty choice, and the ascending order of Oracle puts it after
  // the states.
  Declara(Q_UF, {.Sql = "SELECT /*PRG #1754*/ UF FROM NORVA_MAT.ESTADO UNION ALL SELECT NULL FROM DUAL ORDER BY 1"});

  CriaItens();
  CriaItemChecagem();
  CriaContabil(DS);
  CriaImpostos();
  CriaTotais();
  CriaOutrosImpostos();
  CriaEquipamento();
  CriaBaixa();
  CriaFinanceiro(DS);
  CriaCompensacao();
  CriaDistribuicao();
  CriaAnexos();
  CriaProtocolo();
  // Set once the Cria helpers have run. ReiniciaEstadoDaExibicao sets it again at each showing, so
  // a lasting change must be made in both places.
  FirstTabField = DBEdit1;
}

// Defined here and not in the header because publicacao_ is a unique_ptr to TPublicacao, and
// deleting it needs the full class, which only this unit defines.
TF_Nota_Entrada_Detalhe::~TF_Nota_Entrada_Detalhe() = default;

// The item and divergence dialogs are made with no owner and taken out of their smart pointers by
// release(), so from here on the form alone is responsible for them. A dialog added here must also
// be added to the list in FormDestroy, or nothing will free it.
void TF_Nota_Entrada_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  FreteDialogo();
  OrdemDialogo();
  F_Nota_Entrada_Detalhe_Item = MakeComponent<TF_Nota_Entrada_Detalhe_Item>(nullptr, this).release();
  CriaDialogoOutraTributacao();
  F_Consulta_Divergencia_Detalhe = MakeComponent<TF_Consulta_Divergencia_Detalhe>(nullptr).release();
  CriaDialogoCusto();
  CriaDialogoEquipamento();
  CriaDialogoTributacao();
  CriaDialogoAnexos();
  // The designed place suits screens of about 800 pixels; any other is centred.
  if (Screen->Width() < 780 || Screen->Width() > 820)
    SetPosition(poScreenCenter);
  else {
    // Widths from 780 to 820 inclusive come here, so a screen of 800 puts the window at left 11
    // and top 1, the same corner as in the constructor. A screen of 1920 is centred instead.
    SetPosition(poDesigned);
    SetTop(1);
    SetLeft(11);
  }
  codigo_fornecedor_pesquisa_lupa = 0;
}

// The list holds the addresses of the pointers, so each one can be cleared after its dialog is
// released. A dialog that was not made is skipped, and a second call finds only nulls. Release is
// used rather than delete because it lets a dialog finish handling its pending events before it
// goes.
void TF_Nota_Entrada_Detalhe::FormDestroy(TObject*) {
  for (TForm** f : {&F_Nota_Entrada_Frete, &F_Nota_Entrada_Detalhe_Ordem, &F_Nota_Entrada_Detalhe_Item,
                    &F_Nota_Entrada_Detalhe_Outra_Tributacao, &F_Consulta_Divergencia_Detalhe,
                    &F_Nota_Entrada_Detalhe_Custo, &F_Nota_Entrada_Detalhe_Historico_Equipamento,
                    &F_Nota_Entrada_Detalhe_Tributacao, &F_Nota_Entrada_Detalhe_Anexos})
    if (*f) {
      (*f)->Release();
      *f = nullptr;
    }
}

// The same window serves one note after another, so this undoes the locks that PreparaAltera may
// have left from an earlier note.
void TF_Nota_Entrada_Detalhe::PreparaNovo() {
  DBEdit5->SetEnabled(true);
  DBEdit5->SetColor(clWindow);
  b_empresa->SetEnabled(true);
  DBDateEdit1->SetEnabled(true);
  DBDateEdit2->SetEnabled(true);
}

// An existing note keeps its company and entry date. The issue date in DBDateEdit2 is not touched
// here, so it keeps whatever state it had. The menu colour shows the company field as locked.
void TF_Nota_Entrada_Detalhe::PreparaAltera() {
  DBEdit5->SetEnabled(false);
  DBEdit5->SetColor(clMenu);
  b_empresa->SetEnabled(false);
  DBDateEdit1->SetEnabled(false);
}

// Without a query the result is an empty string, which Fechada treats as a note still open.
std::string TF_Nota_Entrada_Detalhe::Situacao() const {
  return MainTable ? MainTable->FieldByName("SITUACAO").AsString() : std::string();
}

// Situations F, C and R lock the screen through ativaDesativaTela and make B_GravaClick and
// B_NovoClick skip their checks. D and V count as open. The three are not equal everywhere:
// HabilitaBarraPelaSituacao keeps b_conferir_nota enabled for F, so that a closed note can be
// reopened, but not for C or R.
bool TF_Nota_Entrada_Detalhe::Fechada() const {
  const std::string s = Situacao();
  return s == "F" || s == "C" || s == "R";
}

// The :: is required: without it the name would find this member, which takes no argument, instead
// of the free function.
bool TF_Nota_Entrada_Detalhe::Editando() const { return ::Editando(MainTable); }

// Returns 0 when there is no query. The key travels as a double, which holds whole numbers exactly
// up to 2^53, and the SQL texts write it with FormatFloat("0"), so no decimals or separators get
// into them.
double TF_Nota_Entrada_Detalhe::ChaveNota() const {
  return MainTable ? MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() : 0;
}

// Grava needs a note in edit or insert, hence the first call to Edit. The second one gives the
// caller a note that can still be changed after the save, so a handler can save halfway and carry
// on.
void TF_Nota_Entrada_Detalhe::GravaEEdita() {
  if (!Editando()) MainTable->Edit();
  Grava();
  MainTable->Edit();
}

// The block must name its parameter :SEQUENCIAL_NOTA, since that is the only one bound here. With
// no query set, the key sent is 0.
void TF_Nota_Entrada_Detalhe::ExecutaBlocoNota(const std::string& Bloco) {
  auto bloco = NovaConsulta(Bloco);
  bloco->ParamByName("SEQUENCIAL_NOTA").SetAsFloat(ChaveNota());
  bloco->ExecSQL();
}

namespace {

// The query is closed first because opening a dataset that is already open does not run it again,
// and the rows of the former key would stay. Taking a Variant lets a null key through; a
// comparison with null matches nothing in SQL, so the query then opens empty. Only one parameter
// is set, so a query with more needs its own code.
void Reabre(TQuery& q, const char* parametro, const Variant& valor) {
  q.Close();
  q.ParamByName(parametro).SetValue(valor);
  q.Open();
}

}  // namespace

// The order of the steps matters. The children are opened before anything reads them, the category
// lays the screen out before the steps that look at tabs and switches, and the lock for a closed
// note comes after the rules that enable single fields. A new step that enables a control should
// go before ativaDesativaTela, or it may open a field on a closed note.
void TF_Nota_Entrada_Detalhe::FormShow(TObject* Sender) {
  TQuery& nota = *MainTable;
  // Read before any step can change the dataset's state. Not inserting does not mean editing: a
  // note that is only being browsed fails both tests, so the steps below that ask for dsEdit skip
  // it.
  const bool inserindo = nota.State() == dsInsert;
  // 1. State of this showing (the window is shown maximised by the front-end's own rule).
  ReiniciaEstadoDaExibicao();
  // 2.
  TF_DetailGrid2::FormShow(Sender);
  // 3.
  LembraValoresIniciais(inserindo);
  // 4. The note's child datasets.
  AbreDadosDaNota();
  // 5. Related documents are open to an unclosed, uncancelled note.
  HabilitaControles(tsDocumentosRelacionados, Situacao() != "F" && Situacao() != "C");
  // 7. The CFOP's description.
  if (!Edit1->Text().empty() && nota.State() == dsEdit && Edit1->CanFocus()) {
    // The taxes area gives the CFOP's exit; until then the label stays as it is.
  } else {
    // Reached for a new note, for one without a CFOP, or when Edit1 cannot take the focus.
    // Clearing the label keeps the description of the note shown before from standing beside this
    // one.
    Label32->SetCaption("");
  }
  // 8.
  PageControl1->SetActivePage(TabSheetDados);
  // 9. and 10. Complement number and document by the settings.
  MostraComplementoEDocumento();
  // 11.
  tbsContabil->SetVisible(RetornaConfig("UTILIZA_OBJETO_CUSTO_ENTRADA").AsInteger() == 1);
  // 12. A note made by the receivables side keeps its purchase data.
  HabilitaCompraPelaOrigem();
  // 13. The category lays the screen out.
  DBEdit28Exit(this);
  // 14.
  HabilitaCategoriaEIndice(inserindo);
  // 15. Toolbar by situation.
  HabilitaBarraPelaSituacao();
  // 16.
  if (nota.State() == dsEdit) numero_antigo = nota.FieldByName("NOTA_ENTRADA").AsFloat();
  // 17. The financial distribution from the date the setting names.
  MostraDistribuicaoFinanceira(inserindo);
  // 18.
  plano_contas_unificado = RetornaConfig("PLANO_CONTAS_UNIFICADO").AsInteger();
  // Reads whether the items tab is visible, so it must come after step 13, where the category
  // arranges the tabs.
  Panel9->SetVisible(plano_contas_unificado == 1 && !TabSheetItens->TabVisible());
  if (nota.State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil();
  // 19. The category's switches.
  LeChavesDaCategoria();
  // 20.
  const bool boletim = nota.State() == dsEdit && solicita_boletim_ocorrencia == 1;
  // Both buttons depend on solicita_boletim_ocorrencia, which LeChavesDaCategoria has just read,
  // so this step cannot be moved above it.
  SpeedButton8->SetEnabled(boletim);
  SpeedButton9->SetEnabled(boletim);
  // 21.
  MostraSolicitante();
  // 22.
  if (tbsTransporte->Visible()) {
    const bool placa = nota.FieldByName("UTILIZA_PLACA").AsInteger() == 1;
    for (TControl* c : std::initializer_list<TControl*>{lblPlaca, DBEditPlaca, DBEditUFPlaca}) c->SetVisible(placa);
  }
  // 23. Commission panels.
  MostraPaineisComissao();
  // 24.
  AbreBO();
  // The focus moves to the category only if the field can take it. HabilitaCategoriaEIndice
  // enables that field on insert alone, so an existing note keeps the focus it was given there.
  valida_ordem_compra_animais = true;
  if (DBEdit28->CanFocus()) DBEdit28->SetFocus();
  // 25.
  new_despesas_acessorias = old_despesas_acessorias = nota.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  // The old and new copies start equal, so a difference between them later means that the value
  // was changed during this showing.
  new_total_produtos = old_total_produtos = nota.FieldByName("TOTAL_PRODUTOS").AsFloat();
  new_descontos = old_descontos = nota.FieldByName("DESCONTOS").AsFloat();
  // 26.
  if (TF_Nota_Entrada_Detalhe_Item* item = FormItem()) item->configurarCampoDesconto(0, 0, "N");
  // 27. Receipt stamps and the tax name of the company's country.
  AplicaPaisDaEmpresa();
  // 29.
  Reabre(Q_NotaReferenciada, "SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  // 30.
  gbCartaFrete->SetVisible(!nota.FieldByName("SEQUENCIAL_CARTA_FRETE").IsNull());
  // 31.
  alternaCamposTransparentes();
  // These field rules run before ativaDesativaTela, which then has the later word for a note in
  // situation F, C or R.
  verificaWorkflow();
  habilitaDesabilitaCampos();
  // 32.
  ativaDesativaTela(!Fechada());
  exibePageControlInferior();
  // 33.
  Reabre(Q_EspecieSerie, "CODIGO_MODELO_DOCUMENTO", nota.FieldByName("CODIGO_MODELO_DOCUMENTO").Value());
  Panel24->SetCaption("");
  // 34.
  if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->SetEnabled(!verificaBOVendaCartao());
  // 35.
  LembraModeloECategoria();
  // 36.
  V_Carrega_CPF_CNPJ = true;
  // The partner's CNPJ or CPF, kept as digits, shows with its punctuation.
  for (const char* campo : {"CGC_FORNECEDOR", "CGC_CLIENTE"})
    if (TField* documento = nota.FindField(campo)) documento->EditMask = MascaraDocumento(documento->AsString());
  // Disabling and enabling the controls makes the bound fields redraw, so the masks just set take
  // effect without moving off the record.
  nota.DisableControls();
  nota.EnableControls();
  // 37. Compensated receivables share the financial tab with the distribution.
  DivideAbaFinanceira();
}

// Depends on obriga_ordem_compra and contrato_despesa, so it must run after LeChavesDaCategoria.
// The requester is asked for only when the workflow is active and the category neither demands a
// purchase order nor is an expense contract. With the workflow on and obriga_ordem_compra at 1,
// for example, the panel stays hidden.
void TF_Nota_Entrada_Detalhe::MostraSolicitante() {
  {
    std::unique_ptr<TQuery> grupo;
    TQuery* q = AbreConsulta(grupo,
                             "SELECT /*PRG #1754*/ NVL(ATIVO, 0) ATIVO FROM NORVA_GER.GRUPO_WORKFLOW"
                             " WHERE ID_TABELA_BASE = 1");
    // No row for the base table counts as an inactive workflow.
    utiliza_workflow = q->IsEmpty() ? 0 : Inteiro(q->FieldByName("ATIVO"));
  }
  panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
}

// Called near the end of FormShow, after the category's exit rule has run, so the values
// remembered are those the user starts from. The first one holds the model's id,
// ID_MODELO_DOCUMENTO_EFD, and not the code typed in the header. The access key state is reset
// before the panel is refreshed, so nothing from the previous note is left when it is drawn.
void TF_Nota_Entrada_Detalhe::LembraModeloECategoria() {
  TQuery& nota = *MainTable;
  v_codigo_modelo_documento_old = nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat();
  v_sequencial_categoria_entrada_old = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  sincronizacao = 0;
  AtualizaPainelChaveAcesso();
}

// The form object is reused, so whatever a former note left in these members is put back before
// the base FormShow runs.
void TF_Nota_Entrada_Detalhe::ReiniciaEstadoDaExibicao() {
  TQuery& nota = *MainTable;
  // Stays false while the screen is being set up and becomes true in step 36, so rules that fire
  // in between can tell loading from typing.
  V_Carrega_CPF_CNPJ = false;
  v_credito_icms_ativo_permanente = 0;
  nao_gravou_detalhe = false;
  vObrigatorioTituloPagar = 0;
  vRealizaApontamentoRetornoNotaRemessa = 0;
  v_larguracoluna = 193;
  // The hook captures this form and receives the operation code from its caller. It is assigned
  // again at each showing, which replaces any hook set meanwhile.
  OnCommit = [this](int op) { enviaReclassificacaoNota(op); };
  FirstTabField = DBEdit1;
  // Despite its name, this holds the supplier's code as text, not a CNPJ. LembraValoresIniciais
  // keeps the same code as a number in v_codigo_fornecedor_old.
  vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
}

// Runs after the base FormShow and takes the client and supplier codes as they stand before the
// user changes them. auxT is true for a note that already exists and false for a new one.
void TF_Nota_Entrada_Detalhe::LembraValoresIniciais(bool inserindo) {
  TQuery& nota = *MainTable;
  quebraPeso.clear();
  utilizaQuantidadeCaixa.clear();
  vNFE_Produtor_Rural.clear();
  vNF_Frete.clear();
  auxT = !inserindo;
  v_codigo_cliente_old = nota.FieldByName("CODIGO_CLIENTE").AsFloat();
  v_codigo_fornecedor_old = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  // The line break sets the caption on two lines and the & marks its shortcut letter. It is
  // written again here so that a reused form starts with this text.
  b_seleciona_tudo->SetCaption("Se&leciona \nTudo");
  GERAR_ITEM_ENTRADA = RetornaConfig("GERAR_ITEM_ENTRADA").AsInteger();
}

// Opens what hangs from the note: the parameters by company, then the items and payables by the
// note's key. It must run before step 7 of FormShow, which tests the CFOP text filled in at the
// end.
void TF_Nota_Entrada_Detalhe::AbreDadosDaNota() {
  TQuery& nota = *MainTable;
  Reabre(Q_Parametros, "CODIGO_EMPRESA", nota.FieldByName("CODIGO_EMPRESA").Value());
  Reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  Reabre(Q_TituloPagar, "SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  AbreDadosDasAreas();
  configuraNotaEnergia();
  {
    std::unique_ptr<TQuery> cfops;
    TQuery* q = AbreConsulta(cfops,
                             "SELECT /*PRG #1754*/ CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                                 FormatFloat("0", ChaveNota()) + "\n ORDER BY SEQUENCIAL_TRIBUTACAO_ENTRADA");
    // Shows the CFOP of the first tax row by sequence: with rows 5 and 8, that of row 5. A note
    // without tax rows empties the field, which matters because the combo still holds the text of
    // the note before.
    Edit1->SetText(q->IsEmpty() ? std::string() : q->Fields(0).AsString());
  }
}

// Two settings decide which of the two number fields is seen. With the document on, it stands at
// 240 and the complement at 316; with it off, the complement moves up to 240 and the tab order is
// swapped to match. The "a" between them makes sense only when both are visible, so it is hidden
// again as soon as one is missing.
void TF_Nota_Entrada_Detalhe::MostraComplementoEDocumento() {
  const bool complemento = RetornaConfig("VISUALIZA_NUMERO_COMPLEMENTO").AsInteger() == 1;
  DBEdit30->SetVisible(complemento);
  Label29->SetVisible(complemento);
  if (RetornaConfig("DOCUMENTO_NOTA_ENTRADA").AsInteger() != 1) {
    DBEdit25->SetVisible(false);
    Label29->SetVisible(false);
    DBEdit30->SetLeft(240);
    DBEdit25->SetLeft(316);
    DBEdit25->SetTabOrder(4);
    DBEdit30->SetTabOrder(3);
  } else {
    DBEdit25->SetVisible(true);
    Label29->SetVisible(DBEdit30->Visible());
    DBEdit30->SetLeft(316);
    DBEdit25->SetLeft(240);
    DBEdit25->SetTabOrder(3);
    DBEdit30->SetTabOrder(4);
  }
}

// For origin R the payables, the items, the order group and the value panel are locked. DBGrid2
// stays enabled, so the payables can still be looked through, and b_modifica_item is not in the
// list. MostraDistribuicaoFinanceira runs later and may disable the payable buttons that this
// method enabled.
void TF_Nota_Entrada_Detalhe::HabilitaCompraPelaOrigem() {
  TQuery& nota = *MainTable;
  const bool naoRecebivel = nota.FieldByName("ORIGEM").AsString() != "R";
  for (TSpeedButton* b :
       {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento, b_add_item, b_exclui_item, b_seleciona_tudo})
    b->SetEnabled(naoRecebivel);
  for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(naoRecebivel);
  DBGrid2->SetEnabled(true);
  GroupBox1->SetEnabled(naoRecebivel);
  Panel24->SetEnabled(naoRecebivel);
}

// Category and currency can be chosen only while the note is being inserted. The colours follow
// the enabled state, so they must be changed along with it.
void TF_Nota_Entrada_Detalhe::HabilitaCategoriaEIndice(bool inserindo) {
  DBEdit28->SetEnabled(inserindo);
  DBEdit28->SetColor(inserindo ? clWindow : clMenu);
  b_categoria->SetEnabled(inserindo);
  DBEdit31->SetEnabled(inserindo);
  DBEdit31->SetColor(inserindo ? clWindow : clMenu);
  b_indice->SetEnabled(inserindo);
  if (!inserindo) {
    // The note number takes the focus for an existing note, since the category field has just been
    // disabled. If it cannot take it, the data tab is brought forward instead.
    if (DBEdit4->CanFocus())
      DBEdit4->SetFocus();
    else
      PageControl1->SetActivePage(TabSheetDados);
  }
}

// For V the user can write off divergences and close the note. For F the closing button stays on,
// now to reopen, and the protocol can be printed. For C and R the write-off, closing and protocol
// buttons are all off.
void TF_Nota_Entrada_Detalhe::HabilitaBarraPelaSituacao() {
  const std::string situacao = Situacao();
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergncias1->SetEnabled(situacao == "V");
  ReabrirDivergncias1->SetEnabled(false);
  b_conferir_nota->SetEnabled(situacao != "C" && situacao != "R");
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->SetEnabled(situacao == "F");
}

// A null start date in the settings means the distribution is not in use. For a new note the date
// alone decides, without a comparison with the entry date; for an existing one the entry date must
// be filled in and not earlier than the start.
void TF_Nota_Entrada_Detalhe::MostraDistribuicaoFinanceira(bool inserindo) {
  TQuery& nota = *MainTable;
  const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  if (inserindo) {
    GrCusto->SetVisible(!inicio.IsNull());
    if (!inicio.IsNull()) {
      DBGrid2->SetEnabled(true);
      // On a new note with the distribution in use, payables are not added by hand. This must come
      // after HabilitaCompraPelaOrigem, which would otherwise enable the buttons again.
      for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->SetEnabled(false);
      for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(false);
    }
  } else {
    const TField& entrada = nota.FieldByName("DATA_ENTRADA");
    // Both dates are compared as day numbers, so an entry on the start day itself already shows
    // the group. The null test on the entry date comes first, so an empty date hides the group
    // instead of being compared.
    GrCusto->SetVisible(!inicio.IsNull() && !entrada.IsNull() && inicio.AsFloat() <= entrada.AsDateTime());
  }
}

// Reads the switches straight from the category table into members that later steps of FormShow
// and other rules use. It must be called again if the category changes, because the members are
// not tied to the field.
void TF_Nota_Entrada_Detalhe::LeChavesDaCategoria() {
  TQuery& nota = *MainTable;
  auto categoria = NovaConsulta(
      "SELECT /*PRG #1754*/ NVL(OBRIGATORIO_ORDEM_COMPRA, 1) OBRIGATORIO_ORDEM_COMPRA,\n"
      "       NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA, SOLICITAR_BOLETIM_OCORRENCIA, VALIDA_COMISSAO,\n"
      "       VALIDA_COMISSAO_COMPRA, VALIDA_FECHAMENTO_FRETE_COMPRA\n"
      "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  categoria->ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  categoria->Open();
  const bool achou = !categoria->IsEmpty();
  // Without a category row the order is required and the other switches are off. The 1 repeats the
  // NVL in the query, so a missing row and a null column give the same answer; change both
  // together.
  obriga_ordem_compra = achou ? Inteiro(categoria->FieldByName("OBRIGATORIO_ORDEM_COMPRA")) : 1;
  contrato_despesa = achou ? Inteiro(categoria->FieldByName("CONTRATO_DESPESA")) : 0;
  solicita_boletim_ocorrencia = achou ? Inteiro(categoria->FieldByName("SOLICITAR_BOLETIM_OCORRENCIA")) : 0;
  valida_comissao = achou && Inteiro(categoria->FieldByName("VALIDA_COMISSAO")) == 1;
  valida_comissao_compra = achou && Inteiro(categoria->FieldByName("VALIDA_COMISSAO_COMPRA")) == 1;
  valida_fechamento_frete_compra = achou && Inteiro(categoria->FieldByName("VALIDA_FECHAMENTO_FRETE_COMPRA")) == 1;
}

void TF_Nota_Entrada_Detalhe::AplicaPaisDaEmpresa() {
  TQuery& nota = *MainTable;
  // The tax caption is set in both cases, because the same window may show a note of a company in
  // another country next.
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() == 5860;
  PnlControleTimbrado->SetVisible(paraguai);
  GrIcmsIpi->SetCaption(paraguai ? "IVA" : "ICMS/IPI/PIS/COFINS/ISS");
  // The items grid may have no ICMS column, so the pointer is tested before the title is changed.
  if (TColumn* icms = DBGrid1->ColumnByFieldName("VALOR_ICMS"); icms && paraguai) icms->SetTitleCaption("IVA");
  // 28. A foreign party's document number keeps no national mask.
  if (nota.FieldByName("TIPO_ENTIDADE").AsString() == "E") {
    // Both properties are cleared because one governs how the number is shown and the other how it
    // is typed.
    nota.FieldByName("NOTA_ENTRADA").DisplayFormat.clear();
    nota.FieldByName("NOTA_ENTRADA").EditMask.clear();
  }
}

// Runs last in FormShow because it shares out the height the tab has by then. With 600 pixels and
// compensation in use on a note that is not a return, each group gets 200 and 200 remain for the
// payables. Otherwise the compensated group shrinks to 0 and the distribution gets 300. The
// division is whole, so 500 gives 166 each.
void TF_Nota_Entrada_Detalhe::DivideAbaFinanceira() {
  TQuery& nota = *MainTable;
  const int altura = TabSheetCusto->Height();
  if (BuscaCampo("NORVA_FIN.PARAMETROS", "UTILIZA_COMPENSACAO_FINANCEIRA", "CODIGO_EMPRESA", "",
                 nota.FieldByName("CODIGO_EMPRESA").Value())
              .AsInteger() == 1 &&
      nota.FieldByName("DEVOLUCAO").AsInteger() == 0) {
    GrTitulosCompensados->SetVisible(true);
    GrTitulosCompensados->SetHeight(altura / 3);
    GrCusto->SetHeight(altura / 3);
  } else {
    GrTitulosCompensados->SetHeight(0);
    GrCusto->SetHeight(altura / 2);
  }
}

// A closed note goes straight to the base save. For an open one the order is: demand a requester,
// move the focus, try to close the note, record a changed number, then save. An Abort in an early
// step leaves through an exception, so the later ones do not run.
void TF_Nota_Entrada_Detalhe::B_GravaClick(TObject* Sender) {
  if (!Fechada()) {
    // The requester is needed only when both the order group and its panel are visible and the
    // field is empty. Even then, one purchase order linked to the note is enough to waive it,
    // which is what the count below finds out.
    if (GroupBox1->Visible() && panel_Solicitante->Visible() && MainTable->FieldByName("CODIGO_FUNCIONARIO").IsNull()) {
      std::unique_ptr<TQuery> ordens;
      TQuery* q = AbreConsulta(ordens,
                               "SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                               " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                                   FormatFloat("0", ChaveNota()));
      if (q->FieldByName("QTD").AsInteger() == 0) {
        // The page must be active before the field can take the focus. The message comes after
        // that, so the user returns to the field that has to be filled in.
        PageControl1->SetActivePage(PageControl1->Pages(0));
        if (DBEditSolicitante->CanFocus()) DBEditSolicitante->SetFocus();
        MessageDlg("Informe o solicitante da ordem de compra!", mtError, {mbOK});
        Abort();
      }
    }
    // Leaving the field in use makes its exit rule run and its text reach the dataset, so the
    // checks that follow see the last thing typed.
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Saving also tries to close the note, through the same click the user would make, as long as
    // no divergence write-off date is recorded and the button is enabled. The click runs all the
    // closing rules and may change the situation or the state of the dataset, so values needed
    // afterwards are read after it.
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled())
      b_conferir_nota->Click();
    const double numero = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
    // Compares with the number FormShow kept when the note was opened for editing. A new note is
    // not logged, as it has no earlier number; a note changed from 120 to 125 gets one entry with
    // both.
    if (MainTable->State() == dsEdit && numero != numero_antigo) {
      std::unique_ptr<TQuery> usuario;
      // Takes the user of the database session, and the time below comes from the server rather
      // than from the workstation.
      Usuario = AbreConsulta(usuario, "select /*PRG #1754*/ user from dual")->Fields(0).AsString();
      Log_Norva = "(Alteração) Numero Antigo da Nota: " + FormatFloat("0", numero_antigo) + " - " +
                  "Numero Novo da Nota: " + FormatFloat("0", numero) + " - Usuário: " + Usuario +
                  " - Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor());
      GravaLogAuditoria(Log_Norva, "update", "F_Nota_Entrada_Detalhe");
    }
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// Before a new note is started, the current one gets the same closing attempt as on save. If it
// still has divergences, nothing new is begun.
void TF_Nota_Entrada_Detalhe::B_NovoClick(TObject* Sender) {
  if (!Fechada()) {
    // The field is enabled first because a disabled control cannot take the focus, and the move is
    // what makes the field in use hand over its text.
    DBEdit1->SetEnabled(true);
    DBEdtCNPJPessoa->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    Edit1->SetText("");
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled())
      b_conferir_nota->Click();
    // Situation D after the closing attempt means divergences remain. The note goes back to edit
    // so they can be dealt with, and Abort stops before the base starts another note.
    if (Situacao() == "D") {
      if (!Editando()) MainTable->Edit();
      Abort();
    }
  }
  // The note on screen may have been closed and its fields locked, so the screen is opened before
  // the base inserts the new one.
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  // Takes away the locked colour that PreparaAltera gives the company field.
  DBEdit5->SetColor(clWindow);
}

// Asks up to two questions, and any answer but Yes keeps the window open by setting caNone and
// returning before the base runs. The timer is left alone in that case, since the note is still
// being worked on.
void TF_Nota_Entrada_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  // The conditions are tested in order, so the question appears only when the invoice tab is
  // visible and the sums differ. Half a cent is the tolerance, to absorb rounding in doubles:
  // 100.004 against 100.00 passes, while 100.01 asks.
  if (TabInvoice->TabVisible() &&
      std::abs(valor_total_invoice() - MainTable->FieldByName("VALOR_TOTAL").AsFloat()) >= 0.005 &&
      MessageDlg("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes) {
    Action = caNone;
    return;
  }
  if (Situacao() == "D" && MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?",
                                      mtConfirmation, {mbYes, mbNo}) != mrYes) {
    Action = caNone;
    // The user chose to stay, so the note is put back in edit, ready for the divergences to be
    // corrected.
    if (!Editando()) MainTable->Edit();
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  Q_Item_Entrada.Close();
  Q_DivergenciaRecepcaoFisica.Close();
  Q_DivergenciaRecepcaoFisicaDet.Close();
  // The base may itself refuse to close, so Action is tested again here. When the window does
  // close, pending changes are dropped with Cancel and the query is run again, so its other users
  // see the rows as they are stored.
  if (Action != caNone && MainTable) {
    if (Editando()) MainTable->Cancel();
    MainTable->Close();
    MainTable->Open();
  }
  TimerSefaz->SetEnabled(false);
}
