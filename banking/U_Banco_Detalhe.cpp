/*
 * Edits one bank and the three lists that hang on it: barcode types, statement mappings and
 * financial products. The bank row belongs to the caller's DS_Banco; the lists are this form's own
 * cached queries, which FormShow reopens for the bank on display. Handlers that add to a list
 * first call GravaBancoPendente, so a pending bank is saved before rows refer to its code. Types
 * and mappings are edited in child forms, cheque positions in short-lived dialogs, and product
 * links are written at once by AplicaProduto. The insert and post events supply keys and check the
 * rows.
 */
#include "banking/U_Banco_Detalhe.h"

#include "banking/U_Copia_Config_Boleto.h"
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"
#include "banking/U_Detalhe_Banco_Cheque_Data.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso.h"
#include "banking/U_Detalhe_Banco_Cheque_Extenso2.h"
#include "banking/U_Detalhe_Banco_Cheque_Nominal.h"
#include "banking/U_Detalhe_Banco_Cheque_Valores.h"
#include "banking/U_Detalhe_Banco_Cheque_Vencimento.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/ordena_grid.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// DS_Banco is used but not owned: it must be valid for as long as this form can be shown. The
// child forms are created here as well, because later clicks and events use them without a null
// test.
TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_DetailGrid2(AOwner), DS_Banco(DS_Banco) {
  using F = TF_Banco_Detalhe;
  SetName("F_Banco_Detalhe");
  SetCaption("Detalhes do Banco");
  SetBounds(0, 0, 640, 560);
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 90});
  Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 10, 80, 16}, .Caption = "Banco"});
  // Leaving the field runs DBEdit1Exit, which looks up the code and refills name and web page.
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = Panel1,
                          .Bounds = {90, 6, 60, 22},
                          .DataSource = DS_Banco,
                          .DataField = "CODIGO_BANCO",
                          .OnExit = Bind(this, &F::DBEdit1Exit)});
  // The field holds "1" or "0"; the list form sets 0 on a new bank, so the box starts unticked.
  DBCheckBox1 = Add<TDBCheckBox>(this, "DBCheckBox1",
                                 {.Parent = Panel1,
                                  .Bounds = {170, 8, 200, 20},
                                  .Caption = "Banco Correspondente",
                                  .DataSource = DS_Banco,
                                  .DataField = "BANCO_CORRESPONDENTE",
                                  .ValueChecked = "1",
                                  .ValueUnchecked = "0"});
  Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {8, 36, 80, 16}, .Caption = "Nome"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = Panel1, .Bounds = {90, 32, 400, 22}, .DataSource = DS_Banco, .DataField = "NOME"});
  Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {8, 62, 80, 16}, .Caption = "Página Web"});
  DBEdit3 =
      Add<TDBEdit>(this, "DBEdit3",
                   {.Parent = Panel1, .Bounds = {90, 58, 400, 22}, .DataSource = DS_Banco, .DataField = "HOME_PAGE"});

  PageControl1 = Add<TPageControl>(this, "PageControl1", {.Align = alClient});
  TabPagamentoEletronico = Add<TTabSheet>(this, "TabPagamentoEletronico", {.Caption = "Pagamento Eletrônico"});
  TabPagamentoEletronico->SetPageControl(PageControl1);
  TabCheque = Add<TTabSheet>(this, "TabCheque", {.Caption = "Cheque"});
  TabCheque->SetPageControl(PageControl1);
  TabTiposCodBar = Add<TTabSheet>(this, "TabTiposCodBar", {.Caption = "Tipos de Códigos de Barra"});
  TabTiposCodBar->SetPageControl(PageControl1);
  // One handler serves several fields; MinusculaExit finds out from its Sender which one was left.
  const TNotifyEvent minuscula = Bind(this, &F::MinusculaExit);
  // Builds a labelled edit on the bank's row. Parent, caption, data source and column given in
  // init are overwritten here, so init is only for the rest, such as MaxLength or OnExit. With no
  // aba the field lands on the electronic payment tab.
  const auto campo = [&](const char* nome, const char* caption, const char* coluna, TCaptionedFieldInit init,
                         TWinControl* aba = nullptr) {
    init.Parent = aba ? aba : TabPagamentoEletronico;
    init.Caption = caption;
    init.DataSource = DS_Banco;
    init.DataField = coluna;
    return AddCaptionedField<TDBEdit>(this, nome, std::move(init)).Edit;
  };
  edtRemessa = campo("edtRemessa", "Gera Remessa", "REMESSA_PAGAMENTO_ELETRONICO", {.OnExit = minuscula});
  edtRetorno = campo("edtRetorno", "Processa Retorno", "RETORNO_PAGAMENTO_ELETRONICO", {.OnExit = minuscula});
  Add<TLabel>(this, "lblLeiaute", {.Parent = TabPagamentoEletronico, .Caption = "Leiaute"});
  // The drop-down style allows only these five texts, so a default set in code has to match one of
  // them exactly.
  cmbLeiaute = Add<TDBComboBox>(this, "cmbLeiaute",
                                {.Parent = TabPagamentoEletronico,
                                 .DataSource = DS_Banco,
                                 .DataField = "LEIAUTE_PAGFOR",
                                 .Items = {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"},
                                 .Style = csDropDownList});
  // MaxLength stops at eight characters and the key handler lets only digits be typed.
  edtCodigoISPB = campo("edtCodigoISPB", "Codigo ISPB", "CODIGO_ISPB",
                        {.MaxLength = 8, .OnKeyPress = Bind(this, &F::edtCodigoISPBKeyPress)});
  edtVersaoLeiaute = campo("edtVersaoLeiaute", "Versão Layout Arquivo", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                           {.MaxLength = 3, .OnExit = minuscula});
  edtDensidade = campo("edtDensidade", "Densidade Gravação Remessa", "DENSIDADE_GRAVACAO_PAGFOR",
                       {.MaxLength = 5, .OnExit = minuscula});
  edtNumeroInicialRemessa =
      campo("edtNumeroInicialRemessa", "Número Inícial Remessa", "NUMERO_INICIAL_REMESSA_PAGFOR", {.MaxLength = 5});
  // The cheque's elements where a cheque has them; each button places its element.
  PanelCheque = Add<TPanel>(this, "PanelCheque", {.Parent = TabCheque, .Align = alTop, .Height = 210});
  // Stores the new button in the member passed by reference and binds the given method to this
  // form, so each call below needs only a caption, a place and a handler.
  const auto elemento = [&](TButton*& botao, const char* nome, const char* caption, TBounds limites,
                            void (F::*clique)(TObject*)) {
    botao = Add<TButton>(this, nome,
                         {.Parent = PanelCheque, .Bounds = limites, .Caption = caption, .OnClick = Bind(this, clique)});
  };
  const auto texto = [&](const char* nome, const char* caption, TBounds limites) {
    Add<TLabel>(this, nome, {.Parent = PanelCheque, .Bounds = limites, .Caption = caption});
  };
  // The captions form a sample cheque. The amount in words is one sentence broken over B_Extenso
  // and B_Extenso2, as the two lines are placed separately. An "&" marks the shortcut letter and
  // is not shown.
  elemento(B_Valor, "B_Valor", "&R$ 1.234,78", {480, 10, 130, 24}, &F::B_ValorClick);
  texto("lblPague", "Pague por este cheque", {8, 46, 140, 16});
  elemento(B_Extenso, "B_Extenso", "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", {150, 42, 460, 24},
           &F::B_ExtensoClick);
  elemento(B_Extenso2, "B_Extenso2", "&Oito Centavos)**************************************************",
           {8, 72, 602, 24}, &F::B_Extenso2Click);
  texto("lblNominal", "Nominal a", {8, 108, 70, 16});
  elemento(B_Nominal, "B_Nominal", "No&me da Empresa", {80, 104, 330, 24}, &F::B_NominalClick);
  elemento(B_Data, "B_Data", "C&idade, Dia de Mês ", {300, 136, 240, 24}, &F::B_DataClick);
  elemento(B_Ano, "B_Ano", "&Ano", {544, 136, 66, 24}, &F::B_AnoClick);
  elemento(B_Vencimento, "B_Vencimento", "&Vencimento", {8, 172, 130, 24}, &F::B_VencimentoClick);
  texto("lblAssinatura", "Assinatura", {420, 180, 100, 16});
  TPanel* pagina = Add<TPanel>(this, "PanelPaginaCheque", {.Parent = TabCheque, .Align = alClient});
  // The returned edits are not kept, since nothing here reads them again; they work through their
  // data binding alone. Passing pagina puts them on the cheque tab instead of the default one.
  campo("edtQuantidadeLinhas", "Quantidade Linhas", "QUANTIDADE_LINHAS", {}, pagina);
  campo("edtLargura", "Largura", "LARGURA", {}, pagina);
  campo("edtDigitoImpressora", "Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE", {}, pagina);
  campo("edtQuantidadeCheques", "Quantidade Cheques", "QUANTIDADE_CHEQUES", {}, pagina);

  // The "--" comment runs to the end of its line, so the line break after it must stay: without it
  // FROM and everything behind it would be part of the comment.
  Declara(Q_TipoCodBar, {.Sql = "SELECT ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO --PRG# 3467\n"
                                "  FROM NORVA_FIN.TIPO_CODBAR\n"
                                " WHERE CODIGO_BANCO = :CODIGO_BANCO\n"
                                "/* Clausula ORDER BY */\n"
                                " ORDER BY ID_TIPO_CODBAR",
                         .CachedUpdates = true,
                         .Update = &Upd_TipoCodBar});
  Upd_TipoCodBar.InsertSQL.SetText(
      "INSERT INTO NORVA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
      " VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)");
  // Finds the row by its key as read (OLD_), while the other parameters carry the edited values.
  Upd_TipoCodBar.ModifySQL.SetText(
      "UPDATE NORVA_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,"
      " DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Upd_TipoCodBar.DeleteSQL.SetText("DELETE FROM NORVA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR");
  Q_TipoCodBar.AfterInsert = Bind(this, &F::Q_TipoCodBarAfterInsert);
  Q_TipoCodBar.BeforePost = Bind(this, &F::Q_TipoCodBarBeforePost);
  PopupTipoCodBar = Add<TPopupMenu>(this, "PopupTipoCodBar");
  // The menu entries call the same methods as the buttons. A menu entry or its shortcut does not
  // depend on the button's state, which is why those methods test Enabled and Visible themselves.
  AddMenuItems(this, PopupTipoCodBar->Items(),
               {{&AdicionaTipo1, "AdicionaTipo1", "Adiciona", "Ins", Bind(this, &F::B_AdicionaTipoClick)},
                {&ModificaTipo1, "ModificaTipo1", "Modifica", "Alt+Enter", Bind(this, &F::B_ModificaTipoClick)},
                {&ExcluiTipo1, "ExcluiTipo1", "Exclui", "Ctrl+Del", Bind(this, &F::B_ExcluiTipoClick)},
                {&CopiaTipo1, "CopiaTipo1", "Cópia", "", Bind(this, &F::B_CopiaTipoClick)}});
  TPanel* botoesTipo =
      Add<TPanel>(this, "PanelTiposCodBar", {.Parent = TabTiposCodBar, .Align = alBottom, .Height = 60});
  lblTipoPadrao = Add<TLabel>(this, "lblTipoPadrao",
                              {.Parent = botoesTipo, .Bounds = {8, 4, 200, 16}, .Caption = "Código de Barra Padrão"});
  // The label is the legend of the grid: GridTipoCodBarDrawColumnCell paints the default type in
  // the same blue.
  lblTipoPadrao->Font()->SetColor(clBlue);
  B_AdicionaTipo = Add<TButton>(this, "B_AdicionaTipo",
                                {.Parent = botoesTipo,
                                 .Bounds = {8, 28, 90, 24},
                                 .Caption = "Adiciona",
                                 .OnClick = Bind(this, &F::B_AdicionaTipoClick)});
  B_ModificaTipo = Add<TButton>(this, "B_ModificaTipo",
                                {.Parent = botoesTipo,
                                 .Bounds = {104, 28, 90, 24},
                                 .Caption = "Modifica",
                                 .OnClick = Bind(this, &F::B_ModificaTipoClick)});
  B_ExcluiTipo = Add<TButton>(this, "B_ExcluiTipo",
                              {.Parent = botoesTipo,
                               .Bounds = {200, 28, 90, 24},
                               .Caption = "Exclui",
                               .OnClick = Bind(this, &F::B_ExcluiTipoClick)});
  B_CopiaTipo = Add<TButton>(this, "B_CopiaTipo",
                             {.Parent = botoesTipo,
                              .Bounds = {296, 28, 90, 24},
                              .Caption = "&Copia",
                              .OnClick = Bind(this, &F::B_CopiaTipoClick)});
  GridTipoCodBar = Add<TDBGrid>(this, "GridTipoCodBar",
                                {.Parent = TabTiposCodBar,
                                 .Align = alClient,
                                 .ReadOnly = true,
                                 .DataSource = &DS_TipoCodBar,
                                 .PopupMenu = PopupTipoCodBar,
                                 .OnDblClick = Bind(this, &F::B_ModificaTipoClick)});
  GridTipoCodBar->OnDrawColumnCell = Bind(this, &F::GridTipoCodBarDrawColumnCell);
  GridTipoCodBar->OnTitleClick = Bind(this, &F::GridTipoCodBarTitleClick);
  SetColumns(GridTipoCodBar, {{.FieldName = "ID_TIPO_CODBAR", .Title = "Código", .Width = 70},
                              {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 400}});
  // Must exist before a barcode type is posted, because Q_TipoCodBarBeforePost reads the tick box
  // of this form.
  F_TipoCodBar = NewComponent<TF_TipoCodBar>(this, &DS_TipoCodBar);

  TabExtratoBancario = Add<TTabSheet>(this, "TabExtratoBancario", {.Caption = "Extrato Bancário"});
  TabExtratoBancario->SetPageControl(PageControl1);
  // HISTORICO_BANCARIO is joined twice, once for the credit history and once for the debit
  // history. Left joins keep a mapping that has only one of the two, or neither. Both descriptions
  // are for display and appear in none of the write statements.
  Declara(
      Q_HistConcBanco,
      {.Sql =
           "SELECT /*PRG# 3467*/ H.*, HC.DESCRICAO DESC_HIST_CRE, HD.DESCRICAO DESC_HIST_DEB\n"
           "  FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO H\n"
           "  LEFT JOIN NORVA_FIN.HISTORICO_BANCARIO HC ON HC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO\n"
           "  LEFT JOIN NORVA_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = "
           "H.CODIGO_HISTORICO_BANCARIO_DEB\n"
           " WHERE H.CODIGO_BANCO = :CODIGO_BANCO\n"
           " ORDER BY H.HISTORICO_CORRESPONDENTE",
       .CachedUpdates = true,
       .Update = &Upd_HistConcBanco});
  Upd_HistConcBanco.InsertSQL.SetText(
      "INSERT INTO NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,"
      " HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,"
      " FORMA_BUSCA_HIST_BANCARIO) VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,"
      " :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)");
  // Neither the key nor CODIGO_BANCO is set here, so an existing mapping cannot move to another
  // bank by an update.
  Upd_HistConcBanco.ModifySQL.SetText(
      "UPDATE NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"
      " CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"
      " CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO,"
      " FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO"
      " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Upd_HistConcBanco.DeleteSQL.SetText(
      "DELETE FROM NORVA_FIN.HISTORICO_CONCILIACAO_EXTRATO"
      " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO");
  Q_HistConcBanco.AfterInsert = Bind(this, &F::Q_HistConcBancoAfterInsert);
  Q_HistConcBanco.BeforePost = Bind(this, &F::Q_HistConcBancoBeforePost);
  TPanel* botoes = Add<TPanel>(this, "PanelExtrato", {.Parent = TabExtratoBancario, .Align = alBottom, .Height = 36});
  B_AdicionaExtrato = Add<TButton>(this, "B_AdicionaExtrato",
                                   {.Parent = botoes,
                                    .Bounds = {8, 6, 90, 24},
                                    .Caption = "&Adiciona",
                                    .OnClick = Bind(this, &F::B_AdicionaExtratoClick)});
  B_ModificaExtrato = Add<TButton>(this, "B_ModificaExtrato",
                                   {.Parent = botoes,
                                    .Bounds = {104, 6, 90, 24},
                                    .Caption = "&Modifica",
                                    .OnClick = Bind(this, &F::B_ModificaExtratoClick)});
  B_ExcluiExtrato = Add<TButton>(this, "B_ExcluiExtrato",
                                 {.Parent = botoes,
                                  .Bounds = {200, 6, 90, 24},
                                  .Caption = "&Exclui",
                                  .OnClick = Bind(this, &F::B_ExcluiExtratoClick)});
  GridExtrato = Add<TDBGrid>(this, "GridExtrato",
                             {.Parent = TabExtratoBancario,
                              .Align = alClient,
                              .ReadOnly = true,
                              .DataSource = &DS_HistConcBanco,
                              .OnDblClick = Bind(this, &F::B_ModificaExtratoClick)});
  SetColumns(GridExtrato, {{.FieldName = "HISTORICO_CORRESPONDENTE", .Title = "Descrição Extrato", .Width = 220},
                           {.FieldName = "CODIGO_HISTORICO_BANCARIO", .Title = "Histórico Crédito", .Width = 90},
                           {.FieldName = "DESC_HIST_CRE", .Title = "", .Width = 150},
                           {.FieldName = "CODIGO_HISTORICO_BANCARIO_DEB", .Title = "Histórico Débito", .Width = 90},
                           {.FieldName = "DESC_HIST_DEB", .Title = "", .Width = 150}});
  F_Banco_Detalhe_Extrato_Bancario = NewComponent<TF_Banco_Detalhe_Extrato_Bancario>(this, &DS_HistConcBanco);

  TabProdutosFinanceiros = Add<TTabSheet>(this, "TabProdutosFinanceiros", {.Caption = "Produtos Financeiros"});
  TabProdutosFinanceiros->SetPageControl(PageControl1);
  // The inner join brings the product's description for the grid. There is no update statement: a
  // link is only added or removed, never changed.
  Declara(Q_BancoProduto,
          {.Sql = "SELECT /*PRG# 3468*/ BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, "
                  "P.DESCRICAO\n"
                  "  FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO BP\n"
                  "  JOIN NORVA_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO\n"
                  " WHERE BP.CODIGO_BANCO = :CODIGO_BANCO\n"
                  " ORDER BY BP.ID_PRODUTO_FINANCEIRO",
           .CachedUpdates = true,
           .Update = &Upd_BancoProduto});
  Upd_BancoProduto.InsertSQL.SetText(
      "INSERT INTO NORVA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, "
      "CODIGO_BANCO)"
      " VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)");
  Upd_BancoProduto.DeleteSQL.SetText(
      "DELETE FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = "
      ":OLD_ID_BANCO_PRODUTO_FINANCEIRO");
  TPanel* botoesProduto =
      Add<TPanel>(this, "PanelProdutos", {.Parent = TabProdutosFinanceiros, .Align = alBottom, .Height = 36});
  B_AdicionaProduto = Add<TButton>(this, "B_AdicionaProduto",
                                   {.Parent = botoesProduto,
                                    .Bounds = {8, 6, 90, 24},
                                    .Caption = "Adiciona",
                                    .OnClick = Bind(this, &F::B_AdicionaProdutoClick)});
  B_ExcluiProduto = Add<TButton>(this, "B_ExcluiProduto",
                                 {.Parent = botoesProduto,
                                  .Bounds = {104, 6, 90, 24},
                                  .Caption = "Exclui",
                                  .OnClick = Bind(this, &F::B_ExcluiProdutoClick)});
  GridProdutos = Add<TDBGrid>(
      this, "GridProdutos",
      {.Parent = TabProdutosFinanceiros, .Align = alClient, .ReadOnly = true, .DataSource = &DS_BancoProduto});
  SetColumns(GridProdutos, {{.FieldName = "ID_PRODUTO_FINANCEIRO", .Title = "Código", .Width = 70},
                            {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 300}});
  FirstTabField = DBEdit1;
}

void TF_Banco_Detalhe::FormShow(TObject* Sender) {
  // The base form's own work comes first; the steps after it rely on the bank's data set already
  // standing on the row to be shown.
  TF_DetailGrid2::FormShow(Sender);
  TDataSet& banco = *DS_Banco->DataSet();
  // A new bank can always be identified freely. For a stored one the identity is locked once
  // BancoPossuiContaHomologada finds a homologated account.
  if (banco.State() == dsInsert)
    HabilitaIdentificacaoBanco(true);
  else
    HabilitaIdentificacaoBanco(!BancoPossuiContaHomologada(banco.FieldByName("CODIGO_BANCO").AsFloat()));
  // A parameter takes effect only when the query runs again, so each list is closed, given the
  // bank's code and reopened. Without this the lists would still show the bank from the previous
  // time the form was open.
  for (TQuery* q : {&Q_TipoCodBar, &Q_BancoProduto, &Q_HistConcBanco}) {
    q->Close();
    q->ParamByName("CODIGO_BANCO").SetAsFloat(banco.FieldByName("CODIGO_BANCO").AsFloat());
    q->Open();
  }
}

// Each element's dialog lives for one click, released also when it fails.
template <class TDialogo>
void TF_Banco_Detalhe::MostraDialogoCheque() {
  // The dialog gets the bank's own data source, so what it changes lands in the row this form is
  // editing and is saved with it. ShowModal returns only after the dialog closes, so the pointer
  // outlives its use.
  ComponentPtr<TDialogo> dialogo = MakeComponent<TDialogo>(this, DS_Banco);
  dialogo->ShowModal();
}

// These handlers differ only in the dialog type; the template must be defined above them because
// each call instantiates it here.
void TF_Banco_Detalhe::B_ValorClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::B_ExtensoClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::B_Extenso2Click(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::B_NominalClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Nominal>(); }
void TF_Banco_Detalhe::B_DataClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::B_AnoClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::B_VencimentoClick(TObject*) { MostraDialogoCheque<TF_Detalhe_Banco_Cheque_Vencimento>(); }

// Writes the cached product changes in a transaction of their own. After a failure nothing stays
// behind, either in the database or in the list, and the exception goes on to the caller.
void TF_Banco_Detalhe::AplicaProduto() {
  TDatabase& base = BaseModulo();
  base.StartTransaction();
  try {
    Q_BancoProduto.ApplyUpdates();
    base.Commit();
  } catch (...) {
    base.Rollback();
    // Drops the cached change, so the grid no longer shows a link that was not stored and the next
    // call does not try to write it again.
    Q_BancoProduto.CancelUpdates();
    throw;
  }
  // Clears the cache only after the database commit. Done earlier, a failing commit would leave
  // the list claiming a change the database does not have.
  Q_BancoProduto.CommitUpdates();
}

// A product not yet linked to the bank, chosen in the search, is linked at once.
void TF_Banco_Detalhe::B_AdicionaProdutoClick(TObject*) {
  // The link row carries the bank's code, so a bank still being entered is saved first.
  GravaBancoPendente();
  const double banco = DS_Banco->DataSet()->FieldByName("CODIGO_BANCO").AsFloat();
  // The search offers only products with no link to this bank, which prevents duplicates. The code
  // goes into the text through the format "0", without decimals or separators: 10 becomes "10".
  const Variant produto = F_PesquisaGlobal5->Open(
      "SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\" FROM NORVA_FIN.PRODUTO_FINANCEIRO P"
      " WHERE NOT EXISTS (SELECT 1 FROM NORVA_FIN.BANCO_PRODUTO_FINANCEIRO BP"
      " WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = " +
          FormatFloat("0", banco) + ")",
      1, 2, 3, pgWordSearch, "");
  // Nothing chosen: the handler leaves before a key is drawn or a row appended.
  if (produto.IsNull()) return;
  // The key is fetched before Append, so a failure here leaves no half-filled row in the list.
  auto q = NovaConsulta("SELECT NEXTVAL('NORVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO') ID");
  q->Open();
  Q_BancoProduto.Append();
  Q_BancoProduto.FieldByName("ID_BANCO_PRODUTO_FINANCEIRO").SetAsFloat(q->FieldByName("ID").AsFloat());
  Q_BancoProduto.FieldByName("ID_PRODUTO_FINANCEIRO").SetValue(produto);
  Q_BancoProduto.FieldByName("CODIGO_BANCO").SetAsFloat(banco);
  // The cached row is not read back through the join, so the description has to be filled in by
  // hand for the grid. It is not part of the insert statement.
  const Variant descricao =
      BuscaCampo("NORVA_FIN.PRODUTO_FINANCEIRO", "DESCRICAO", "ID_PRODUTO_FINANCEIRO", "", produto);
  Q_BancoProduto.FieldByName("DESCRICAO").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
  Q_BancoProduto.Post();
  AplicaProduto();
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TObject*) {
  if (Q_BancoProduto.IsEmpty()) return;
  if (MessageDlg("Deseja excluir o registro ?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // Delete removes the row only from the cache; AplicaProduto carries it out in the database, and
  // if that fails its CancelUpdates brings the row back.
  Q_BancoProduto.Delete();
  AplicaProduto();
}

// Saves a bank that is being entered or changed and puts it back into edit, so the user can go on
// working on it. In any other state it does nothing. An exception from Grava() skips Edit() and
// also ends the click that called this method.
void TF_Banco_Detalhe::GravaBancoPendente() {
  TDataSet& banco = *DS_Banco->DataSet();
  if (banco.State() != dsEdit && banco.State() != dsInsert) return;
  Grava();
  banco.Edit();
}

void TF_Banco_Detalhe::B_AdicionaTipoClick(TObject*) {
  // The new type will take its CODIGO_BANCO from the bank's row, so that row is stored before the
  // child form opens.
  GravaBancoPendente();
  if (!B_AdicionaTipo->Enabled() || !B_AdicionaTipo->Visible()) return;
  F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::B_ModificaTipoClick(TObject*) {
  GravaBancoPendente();
  // A double click on an empty grid also ends up here, hence the test for rows next to those for
  // the button.
  if (!B_ModificaTipo->Enabled() || !B_ModificaTipo->Visible() || Q_TipoCodBar.IsEmpty()) return;
  F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

// A type with map rows goes only with them, once the clerk agrees; the rows go at once, even
// when the type's own delete question is then answered No.
void TF_Banco_Detalhe::B_ExcluiTipoClick(TObject*) {
  if (!B_ExcluiTipo->Enabled() || !B_ExcluiTipo->Visible()) return;
  // An unopened query is tested before IsEmpty, and both cases get the same message.
  if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!", ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
    return;
  }
  // COUNT returns exactly one row even when nothing matches, so QTDE can be read without testing
  // for an empty result.
  auto campos =
      NovaConsulta("SELECT COUNT(*) QTDE FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR");
  campos->ParamByName("ID_TIPO_CODBAR").SetAsFloat(Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").AsFloat());
  campos->Open();
  if (campos->FieldByName("QTDE").AsFloat() > 0) {
    // Any answer but Yes leaves both the map rows and the type untouched.
    if (Application->MessageBox("Existem registros de campos para esse tipo de CodBar.\r"
                                "Deseja excluir eles para poder continuar?",
                                ".:: Confirmação ::.", MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    // The map rows point to the type by its key, so they are deleted before it. This statement
    // runs directly and is not among the cached changes of Q_TipoCodBar, so cancelling those does
    // not bring the rows back.
    auto exclui = NovaConsulta("DELETE FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR");
    exclui->ParamByName("ID_TIPO_CODBAR").SetAsFloat(Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").AsFloat());
    exclui->ExecSQL();
  }
  F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
  TDataSet& banco = *DS_Banco->DataSet();
  // If the bank has returned to browsing by now, it is put back into edit so that its fields can
  // still be changed. A bank already in edit or insert is left as it is.
  if (banco.State() == dsBrowse) banco.Edit();
}

// The copy dialog over the current type; back on the list, the same type is current again.
void TF_Banco_Detalhe::B_CopiaTipoClick(TObject*) {
  if (!B_CopiaTipo->Enabled() || !B_CopiaTipo->Visible()) return;
  if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) {
    Application->MessageBox("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!", ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
    return;
  }
  // The key is copied out before the query is closed, since the current row is lost with Close.
  const Variant atual = Q_TipoCodBar.FieldByName("ID_TIPO_CODBAR").Value();
  {
    // The block ends the dialog's life before the list is reopened. Source bank and type are set
    // before ShowModal, so the dialog starts with them; the captions join number and name, as in
    // "10 - " followed by the bank's name.
    TDataSet& banco = *DS_Banco->DataSet();
    ComponentPtr<TF_Copia_Config_Boleto> copia = MakeComponent<TF_Copia_Config_Boleto>(this);
    copia->codigoBancoOrigem = banco.FieldByName("CODIGO_BANCO").AsFloat();
    copia->idTipoCodBarOrigem = atual.AsFloat();
    copia->L_BancoOrigem->SetCaption(FormatFloat("0", copia->codigoBancoOrigem) + " - " +
                                     banco.FieldByName("NOME").AsString());
    copia->L_TipoCodBarOrigem->SetCaption(FormatFloat("0", copia->idTipoCodBarOrigem) + " - " +
                                          Q_TipoCodBar.FieldByName("DESCRICAO").AsString());
    copia->ShowModal();
  }
  // Reopening reads the types again, including those stored while the dialog was open. The bank
  // parameter set in FormShow still applies.
  Q_TipoCodBar.Close();
  Q_TipoCodBar.Open();
  Q_TipoCodBar.Locate("ID_TIPO_CODBAR", atual);
}

// The default type in blue (white on the selection), the others in black.
void TF_Banco_Detalhe::GridTipoCodBarDrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                    TGridDrawState State) {
  // With no rows there is no field to read a colour from, so the handler paints nothing.
  if (!Q_TipoCodBar.Active() || Q_TipoCodBar.IsEmpty()) return;
  // Selection is tested first: white stays readable on the selection bar, whether or not the row
  // is the default type.
  if (State.Contains(gdSelected))
    GridTipoCodBar->Canvas()->Font()->SetColor(clWhite);
  else
    GridTipoCodBar->Canvas()->Font()->SetColor(
        Q_TipoCodBar.FieldByName("CODIGO_BARRA_PADRAO").AsString() == "1" ? clBlue : clBlack);
  // Has to come last, because it draws the cell with the font colour chosen above.
  GridTipoCodBar->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TF_Banco_Detalhe::GridTipoCodBarTitleClick(TColumn* Column) { OrdenaPelaColuna(GridTipoCodBar, Column); }

// A new type: its key, the bank, not the default.
void TF_Banco_Detalhe::Q_TipoCodBarAfterInsert(TDataSet& DataSet) {
  // The key is drawn as soon as the row is created, so Q_TipoCodBarBeforePost can already exclude
  // this row by its own ID_TIPO_CODBAR.
  auto q = NovaConsulta("SELECT NORVA_FIN.SQ_TIPO_CODBAR.NEXTVAL ID FROM DUAL");
  q->Open();
  DataSet.FieldByName("ID_TIPO_CODBAR").SetAsFloat(q->FieldByName("ID").AsFloat());
  DataSet.FieldByName("CODIGO_BANCO").SetAsFloat(DS_Banco->DataSet()->FieldByName("CODIGO_BANCO").AsFloat());
  DataSet.FieldByName("CODIGO_BARRA_PADRAO").SetAsFloat(0);
}

// A bank has one default type at most.
void TF_Banco_Detalhe::Q_TipoCodBarBeforePost(TDataSet& DataSet) {
  // The tick box of the child form decides, not the field. Without a tick there is nothing to
  // compare and the post goes on.
  if (!F_TipoCodBar->chkPadrao->Checked()) return;
  // The type's own key is left out of the search, so the present default can be saved again. With
  // types 10 (default) and 11, saving 10 finds no other, while ticking 11 finds 10 and is refused.
  if (ExisteOutroTipoCodBarPadrao(DataSet.FieldByName("CODIGO_BANCO").AsFloat(),
                                  DataSet.FieldByName("ID_TIPO_CODBAR").AsFloat())) {
    Application->MessageBox("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.",
                            ".:: Informação ::.", MB_OK | MB_ICONINFORMATION);
    // Raised inside BeforePost, this stops the post itself, so the row remains in edit and the
    // user can remove the tick.
    Abort();
  }
  DataSet.FieldByName("CODIGO_BARRA_PADRAO").SetAsFloat(1);
}

// Looks in the database, not in the cached list, so it sees the defaults that are already stored
// there. One matching row is enough; its content does not matter.
bool TF_Banco_Detalhe::ExisteOutroTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar) {
  auto q = NovaConsulta(
      "SELECT 1 FROM NORVA_FIN.TIPO_CODBAR"
      " WHERE CODIGO_BANCO = :CODIGO_BANCO AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR AND CODIGO_BARRA_PADRAO = 1");
  q->ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
  q->ParamByName("ID_TIPO_CODBAR").SetAsFloat(IdTipoCodBar);
  q->Open();
  return !q->IsEmpty();
}

void TF_Banco_Detalhe::B_AdicionaExtratoClick(TObject*) {
  // As with the barcode types, the bank is stored first because the new mapping copies its code.
  GravaBancoPendente();
  F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ModificaExtratoClick(TObject*) {
  // Tested before GravaBancoPendente, so a click or double click on an empty list does not save
  // the bank as a side effect.
  if (Q_HistConcBanco.IsEmpty()) return;
  GravaBancoPendente();
  F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::B_ExcluiExtratoClick(TObject*) {
  // An empty list ends the click before the bank is saved; otherwise the bank is saved first, even
  // if the deletion is then given up.
  if (Q_HistConcBanco.IsEmpty()) return;
  GravaBancoPendente();
  F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

// A new mapping: its key, the bank's code, updating the statement, exact-text search.
void TF_Banco_Detalhe::Q_HistConcBancoAfterInsert(TDataSet& DataSet) {
  // Key and bank code are filled in here because the insert statement sends both, and the update
  // statement never sets the bank code again.
  auto q = NovaConsulta("SELECT NEXTVAL('NORVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO') ID");
  q->Open();
  DataSet.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO").SetAsFloat(q->FieldByName("ID").AsFloat());
  DataSet.FieldByName("CODIGO_BANCO").SetAsFloat(DS_Banco->DataSet()->FieldByName("CODIGO_BANCO").AsFloat());
  DataSet.FieldByName("ATUALIZA_EXTRATO").SetAsFloat(1);
  DataSet.FieldByName("FORMA_BUSCA_HIST_BANCARIO").SetAsFloat(0);
}

void TF_Banco_Detalhe::Q_HistConcBancoBeforePost(TDataSet& DataSet) {
  TField& texto = DataSet.FieldByName("HISTORICO_CORRESPONDENTE");
  // Text made only of spaces counts as empty. Trim serves the test alone: surrounding spaces in a
  // filled text are stored as typed.
  if (Trim(texto.AsString()).empty()) {
    MessageDlg("Campo descrição precisa ser preenchido.", mtInformation, {mbOK});
    Abort();
  }
  // "Tarifa" is stored as "TARIFA". Comparing first avoids writing to a field that is already in
  // capitals.
  if (UpperCase(texto.AsString()) != texto.AsString()) texto.SetAsString(UpperCase(texto.AsString()));
}

// A bank whose account, or whose account's correspondent, has a homologated slip configuration.
bool TF_Banco_Detalhe::BancoPossuiContaHomologada(double CodigoBanco) {
  // The first half finds homologated accounts held at this bank. The second starts from an account
  // of this bank and looks for homologated accounts that name it as their correspondent, wherever
  // those are held. For example, if account 5 is at this bank and homologated account 8 has 5 as
  // its correspondent, the bank counts as homologated although account 5 itself is not. Only the
  // existence of a row is used.
  auto q = NovaConsulta(
      "SELECT 1 FROM NORVA_FIN.HOMOLOGACAO_BOLETO H"
      "  JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = H.SEQUENCIAL_CONTA_CORRENTE"
      "  JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
      " WHERE A.CODIGO_BANCO = :CODIGO_BANCO"
      " UNION "
      "SELECT 1 FROM NORVA_FIN.CONTA_CORRENTE C"
      "  JOIN NORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
      "  JOIN NORVA_FIN.CONTA_CORRENTE O ON O.SEQ_CONTA_CORRESPONDENTE = C.SEQUENCIAL_CONTA_CORRENTE"
      "  JOIN NORVA_FIN.HOMOLOGACAO_BOLETO H ON H.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE"
      " WHERE A.CODIGO_BANCO = :CODIGO_BANCO");
  q->ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
  q->Open();
  return !q->IsEmpty();
}

// Code, name and correspondent flag are locked and released together; the web page field is not
// touched and stays open for changes.
void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool Habilita) {
  HabilitaCampo(DBEdit1, Habilita);
  HabilitaCampo(DBEdit2, Habilita);
  DBCheckBox1->SetEnabled(Habilita);
}

// The code names a stored bank: its name and web page come along; an unknown code empties them.
void TF_Banco_Detalhe::DBEdit1Exit(TObject*) {
  TDataSet& banco = *DS_Banco->DataSet();
  // The field can also be left while the bank is only being viewed; writing to it in that state
  // would be an error, so nothing is looked up.
  if (banco.State() != dsEdit && banco.State() != dsInsert) return;
  const Variant codigo = banco.FieldByName("CODIGO_BANCO").Value();
  // Both lookups go to the stored banks by the code just typed, and their results replace whatever
  // name and page were in the row.
  const Variant nome = BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo);
  const Variant pagina = BuscaCampo("NORVA_FIN.BANCO", "HOME_PAGE", "CODIGO_BANCO", "", codigo);
  // A null result is turned into an empty text before the string is read from it, which is how an
  // unknown code clears the two fields.
  banco.FieldByName("NOME").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
  banco.FieldByName("HOME_PAGE").SetAsString(pagina.IsNull() ? std::string() : pagina.AsString());
}

void TF_Banco_Detalhe::edtCodigoISPBKeyPress(TObject*, char32_t& Key) {
  // Setting Key to 0 discards the character. Backspace arrives as a key as well and must pass, or
  // typing errors could not be corrected.
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
}

void TF_Banco_Detalhe::MinusculaExit(TObject* Sender) {
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  // A sender that is not a TDBEdit, or one with no field behind it, is ignored.
  if (!edit || !edit->Field()) return;
  const std::string texto = edit->Field()->AsString();
  // "REM240" becomes "rem240". The comparison keeps a visit without changes from writing to the
  // field, which also matters when the bank is not in edit.
  if (LowerCase(texto) != texto) edit->Field()->SetAsString(LowerCase(texto));
}
