#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/audit_log.h"
#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// What the other subsystems read of the detail form (core/nota_entrada_antiga.h).
class TF_Nota_Entrada_Detalhe::TPublicacao final : public INotaEntradaDetalhe {
public:
  explicit TPublicacao(TF_Nota_Entrada_Detalhe& f) : f_(f), publicada_(::F_Nota_Entrada_Detalhe, this) {}
  TQuery* MainTable() override { return f_.MainTable; }
  void Grava() override { f_.Grava(); }
  std::string& flag() override { return f_.flag; }

private:
  TF_Nota_Entrada_Detalhe& f_;
  TPublicaFormulario<INotaEntradaDetalhe> publicada_;
};

TF_Nota_Entrada_Detalhe::TF_Nota_Entrada_Detalhe(TComponent* AOwner, TDataSource* DS)
    : TF_DetailGrid2(AOwner), publicacao_(std::make_unique<TPublicacao>(*this)) {
  SetName("F_Nota_Entrada_Detalhe");
  SetCaption("Detalhes Nota Entrada");
  SetBounds(11, 1, 1000, 640);

  AddToolButtons(this, ToolBar1, {.Width = 76, .Height = 38, .Left = 3 * LarguraBotao},
                 {
                     {&b_conferir_nota, "b_conferir_nota", "&Fechar Nota",
                      Bind(this, &TF_Nota_Entrada_Detalhe::b_conferir_notaClick), "Fecha/Reabre a Nota"},
                     {&b_baixar, "b_baixar", "&Baixar Divergências", {}, "Baixa as divergências da nota"},
                     {&b_reabrir, "b_reabrir", "Rea&brir Divergências", {}, "Liberar alteração nota"},
                     {&btnProtocolo, "btnProtocolo", "Protocolo", {}, "Imprime Protocolo de Pagamento"},
                 });
  b_baixar->SetEnabled(false);
  b_reabrir->SetEnabled(false);

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 96});
  Label9 = Add<TLabel>(this, "Label9", {.Parent = Panel1, .Bounds = {8, 6, 60, 16}, .Caption = "Empresa"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5", {.Parent = Panel1, .Bounds = {8, 22, 48, 24}, .DataSource = DS,
                                           .DataField = "CODIGO_EMPRESA"});
  b_empresa = Add<TSpeedButton>(this, "b_empresa", {.Parent = Panel1, .Bounds = {58, 22, 24, 24}, .Caption = "..."});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {90, 6, 60, 16}, .Caption = "Categoria"});
  DBEdit28 = Add<TDBEdit>(this, "DBEdit28", {.Parent = Panel1, .Bounds = {90, 22, 60, 24}, .DataSource = DS,
                                             .DataField = "SEQUENCIAL_CATEGORIA_ENTRADA"});
  b_categoria = Add<TSpeedButton>(this, "b_categoria", {.Parent = Panel1, .Bounds = {152, 22, 24, 24}, .Caption = "..."});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {184, 6, 60, 16}, .Caption = "Número"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4", {.Parent = Panel1, .Bounds = {184, 22, 90, 24}, .DataSource = DS,
                                           .DataField = "NOTA_ENTRADA"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {282, 6, 80, 16}, .Caption = "Fornecedor"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Parent = Panel1, .Bounds = {282, 22, 70, 24}, .DataSource = DS,
                                           .DataField = "CODIGO_CLIENTE_FORNECEDOR"});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = Panel1, .Bounds = {356, 6, 80, 16}, .Caption = "Razão Social"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2", {.Parent = Panel1, .Bounds = {356, 22, 300, 24}, .ReadOnly = true,
                                           .DataSource = DS, .DataField = "NOME_CLIENTE_FORNECEDOR"});
  Label6 = Add<TLabel>(this, "Label6", {.Parent = Panel1, .Bounds = {664, 6, 80, 16}, .Caption = "Situação"});
  DBText1 = Add<TDBText>(this, "DBText1", {.Parent = Panel1, .Bounds = {664, 22, 140, 24}, .DataSource = DS,
                                           .DataField = "DESCRICAO_SITUACAO"});

  PageControl1 = Add<TPageControl>(this, "PageControl1", {.Align = alClient});
  PageControl1->OnChange = Bind(this, &TF_Nota_Entrada_Detalhe::PageControl1Change);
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
  Label7 = Add<TLabel>(this, "Label7", {.Parent = TabSheetDados, .Bounds = {8, 8, 80, 16}, .Caption = "Entrada"});
  DBDateEdit1 = Add<TDBDateEdit>(this, "DBDateEdit1", {.Parent = TabSheetDados, .Bounds = {8, 24, 100, 24},
                                                       .DataSource = DS, .DataField = "DATA_ENTRADA"});
  Label8 = Add<TLabel>(this, "Label8", {.Parent = TabSheetDados, .Bounds = {116, 8, 80, 16}, .Caption = "Emissão"});
  DBDateEdit2 = Add<TDBDateEdit>(this, "DBDateEdit2", {.Parent = TabSheetDados, .Bounds = {116, 24, 100, 24},
                                                       .DataSource = DS, .DataField = "DATA_EMISSAO"});
  Label10 = Add<TLabel>(this, "Label10", {.Parent = TabSheetDados, .Bounds = {224, 8, 40, 16}, .Caption = "Série"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3", {.Parent = TabSheetDados, .Bounds = {224, 24, 40, 24}, .DataSource = DS,
                                           .DataField = "SERIE"});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = TabSheetDados, .Bounds = {272, 8, 50, 16}, .Caption = "Modelo"});
  DBEdtModeloDocumento = Add<TDBEdit>(this, "DBEdtModeloDocumento",
                                      {.Parent = TabSheetDados, .Bounds = {272, 24, 40, 24}, .DataSource = DS,
                                       .DataField = "CODIGO_MODELO_DOCUMENTO"});
  Label12 = Add<TLabel>(this, "Label12",
                        {.Parent = TabSheetDados, .Bounds = {320, 8, 120, 16}, .Caption = "Chave de Acesso"});
  DBEdit_ChaveAcessoNFe = Add<TDBEdit>(this, "DBEdit_ChaveAcessoNFe",
                                       {.Parent = TabSheetDados, .Bounds = {320, 24, 360, 24}, .DataSource = DS,
                                        .DataField = "CHAVE_ACESSO_NFE"});
  using F = TF_Nota_Entrada_Detalhe;
  Panel24 = Add<TPanel>(this, "Panel24", {.Parent = TabSheetDados, .Bounds = {690, 0, 300, 110}});
  Panel24->OnExit = Bind(this, &F::Panel24Exit);
  Label13 = Add<TLabel>(this, "Label13", {.Parent = Panel24, .Bounds = {4, 4, 100, 16}, .Caption = "Valor Produtos"});
  DBEdit7 = Add<TDBEdit>(this, "DBEdit7", {.Parent = Panel24, .Bounds = {4, 20, 100, 24}, .DataSource = DS,
                                           .DataField = "TOTAL_PRODUTOS", .OnEnter = Bind(this, &F::DBEdit7Enter),
                                           .OnExit = Bind(this, &F::DBEdit7Exit)});
  Label14 = Add<TLabel>(this, "Label14", {.Parent = Panel24, .Bounds = {110, 4, 100, 16}, .Caption = "Desp. Acessórias"});
  DBEdit9 = Add<TDBEdit>(this, "DBEdit9", {.Parent = Panel24, .Bounds = {110, 20, 100, 24}, .DataSource = DS,
                                           .DataField = "DESPESAS_ACESSORIAS", .OnEnter = Bind(this, &F::DBEdit9Enter),
                                           .OnExit = Bind(this, &F::DBEdit9Exit)});
  Label15 = Add<TLabel>(this, "Label15", {.Parent = Panel24, .Bounds = {4, 52, 100, 16}, .Caption = "Frete"});
  DBEdit6 = Add<TDBEdit>(this, "DBEdit6", {.Parent = Panel24, .Bounds = {4, 68, 100, 24}, .DataSource = DS,
                                           .DataField = "FRETE", .OnExit = Bind(this, &F::DBEdit6Exit)});
  Label16 = Add<TLabel>(this, "Label16", {.Parent = Panel24, .Bounds = {110, 52, 100, 16}, .Caption = "Valor Total"});
  DBEdit10 = Add<TDBEdit>(this, "DBEdit10", {.Parent = Panel24, .Bounds = {110, 68, 100, 24}, .DataSource = DS,
                                             .DataField = "VALOR_TOTAL", .OnEnter = Bind(this, &F::DBEdit10Enter)});
  DBDateEdit1->OnEnter = Bind(this, &F::DBDateEdit1Enter);
  DBDateEdit2->OnEnter = Bind(this, &F::DBDateEdit2Enter);
  DBEdit1->OnEnter = Bind(this, &F::DBEdit1Enter);
  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = TabSheetDados, .Bounds = {8, 120, 760, 260}});
  tbsTransporte = Add<TTabSheet>(this, "tbsTransporte", {.Parent = PageControl2, .Caption = "Transporte"});
  tbsContabil = Add<TTabSheet>(this, "tbsContabil", {.Parent = PageControl2, .Caption = "Contábil"});
  tbsEnergia = Add<TTabSheet>(this, "tbsEnergia", {.Parent = PageControl2, .Caption = "Energia"});
  for (TTabSheet* aba : {tbsTransporte, tbsContabil, tbsEnergia}) aba->SetPageControl(PageControl2);
  PageControl2->SetActivePage(tbsTransporte);

  TimerSefaz = Add<TTimer>(this, "TimerSefaz");
  TimerSefaz->SetInterval(6000);
  TimerSefaz->SetEnabled(false);

  Q_NumeroNFe.DatabaseName = "Data_Base";
  Q_NumeroNFe.SQL.SetText(
      "SELECT /*PRG #1753*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL");
  Q_ContaContabil.DatabaseName = "Data_Base";
  Q_Item_Entrada.DatabaseName = "Data_Base";
  Q_Item_Entrada.SQL.SetText("SELECT /*PRG #1754*/ I.* FROM NORVA_MAT.ITEM_ENTRADA I\n"
                             " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
  Q_TituloPagar.DatabaseName = "Data_Base";
  Q_TituloPagar.SQL.SetText("SELECT /*PRG #1754*/ T.* FROM NORVA_FIN.TITULO_PAGAR T\n"
                            " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  qryOrdCompAnimais.DatabaseName = "Data_Base";

  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Detalhe::~TF_Nota_Entrada_Detalhe() = default;

void TF_Nota_Entrada_Detalhe::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  const TArgumentosChamada semDono{.Owner = nullptr, .Modal = false};
  F_Nota_Entrada_Frete = CriaEntrada("TF_Nota_Entrada_Frete", semDono);
  F_Nota_Entrada_Detalhe_Ordem = CriaEntrada("TF_Nota_Entrada_Detalhe_Ordem", semDono);
  F_Nota_Entrada_Detalhe_Item = CriaEntrada("TF_Nota_Entrada_Detalhe_Item", semDono);
  F_Nota_Entrada_Detalhe_Outra_Tributacao = CriaEntrada("TF_Nota_Entrada_Detalhe_Outra_Tributacao", semDono);
  F_Consulta_Divergencia_Detalhe = CriaEntrada("TF_Consulta_Divergencia_Detalhe", semDono);
  F_Nota_Entrada_Detalhe_Custo = CriaEntrada("TF_Nota_Entrada_Detalhe_Custo", semDono);
  F_Nota_Entrada_Detalhe_Historico_Equipamento = CriaEntrada("TF_Nota_Entrada_Detalhe_Historico_Equipamento", semDono);
  F_Nota_Entrada_Detalhe_Tributacao = CriaEntrada("TF_Nota_Entrada_Detalhe_Tributacao", semDono);
  F_Nota_Entrada_Detalhe_Anexos = CriaEntrada("TF_Nota_Entrada_Detalhe_Anexos", semDono);
  codigo_fornecedor_pesquisa_lupa = 0;
}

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

void TF_Nota_Entrada_Detalhe::PreparaNovo() {
  DBEdit5->SetEnabled(true);
  DBEdit5->SetColor(clWindow);
  b_empresa->SetEnabled(true);
  DBDateEdit1->SetEnabled(true);
  DBDateEdit2->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe::PreparaAltera() {
  DBEdit5->SetEnabled(false);
  DBEdit5->SetColor(clMenu);
  b_empresa->SetEnabled(false);
  DBDateEdit1->SetEnabled(false);
}

std::string TF_Nota_Entrada_Detalhe::Situacao() const {
  return MainTable ? MainTable->FieldByName("SITUACAO").AsString() : std::string();
}

bool TF_Nota_Entrada_Detalhe::Fechada() const {
  const std::string s = Situacao();
  return s == "F" || s == "C" || s == "R";
}

void TF_Nota_Entrada_Detalhe::FormShow(TObject* Sender) {
  V_Carrega_CPF_CNPJ = false;
  v_credito_icms_ativo_permanente = 0;
  nao_gravou_detalhe = false;
  vObrigatorioTituloPagar = 0;
  vRealizaApontamentoRetornoNotaRemessa = 0;
  v_larguracoluna = 193;
  FirstTabField = DBEdit1;
  vCGCFornecedorold = MainTable->FieldByName("CODIGO_FORNECEDOR").AsString();
  TF_DetailGrid2::FormShow(Sender);

  quebraPeso.clear();
  utilizaQuantidadeCaixa.clear();
  vNFE_Produtor_Rural.clear();
  vNF_Frete.clear();
  auxT = MainTable->State() != dsInsert;
  v_codigo_cliente_old = MainTable->FieldByName("CODIGO_CLIENTE").AsFloat();
  v_codigo_fornecedor_old = MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat();
  const Variant gerar = RetornaConfig("GERAR_ITEM_ENTRADA");
  GERAR_ITEM_ENTRADA = gerar.IsNull() ? 0 : static_cast<int>(gerar.AsInteger());

  PageControl1->SetActivePage(TabSheetDados);
  const Variant objetoCusto = RetornaConfig("UTILIZA_OBJETO_CUSTO_ENTRADA");
  tbsContabil->SetVisible(!objetoCusto.IsNull() && objetoCusto.AsInteger() == 1);

  // The category field and button are open only for a new note.
  const bool inserindo = MainTable->State() == dsInsert;
  DBEdit28->SetEnabled(inserindo);
  DBEdit28->SetColor(inserindo ? clWindow : clMenu);
  b_categoria->SetEnabled(inserindo);
  if (!inserindo && DBEdit4->CanFocus()) DBEdit4->SetFocus();

  if (MainTable->State() == dsEdit) numero_antigo = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();

  const Variant plano = RetornaConfig("PLANO_CONTAS_UNIFICADO");
  plano_contas_unificado = plano.IsNull() ? 0 : static_cast<int>(plano.AsInteger());

  // The category's switches.
  {
    TQuery categoria("Q_CategoriaSwitches");
    categoria.DatabaseName = "Data_Base";
    categoria.SQL.SetText(
        "SELECT /*PRG #1754*/ NVL(OBRIGATORIO_ORDEM_COMPRA, 1) OBRIGATORIO_ORDEM_COMPRA,\n"
        "       NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA, SOLICITAR_BOLETIM_OCORRENCIA, VALIDA_COMISSAO,\n"
        "       VALIDA_COMISSAO_COMPRA, VALIDA_FECHAMENTO_FRETE_COMPRA\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    categoria.ParamByName("CATEGORIA").SetValue(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    categoria.Open();
    const bool achou = !categoria.IsEmpty();
    obriga_ordem_compra = achou ? static_cast<int>(categoria.FieldByName("OBRIGATORIO_ORDEM_COMPRA").AsInteger()) : 1;
    contrato_despesa = achou ? static_cast<int>(categoria.FieldByName("CONTRATO_DESPESA").AsInteger()) : 0;
    solicita_boletim_ocorrencia = achou ? static_cast<int>(categoria.FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger()) : 0;
    valida_comissao = achou && categoria.FieldByName("VALIDA_COMISSAO").AsInteger() == 1;
    valida_comissao_compra = achou && categoria.FieldByName("VALIDA_COMISSAO_COMPRA").AsInteger() == 1;
    valida_fechamento_frete_compra = achou && categoria.FieldByName("VALIDA_FECHAMENTO_FRETE_COMPRA").AsInteger() == 1;
  }
  FsolicitarBoletimOcorrencia = solicita_boletim_ocorrencia;
  valida_ordem_compra_animais = true;

  new_despesas_acessorias = old_despesas_acessorias = MainTable->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  new_total_produtos = old_total_produtos = MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat();
  new_descontos = old_descontos = MainTable->FieldByName("DESCONTOS").AsFloat();

  // A foreign party's document number keeps no national mask.
  if (MainTable->FieldByName("TIPO_ENTIDADE").AsString() == "E") {
    MainTable->FieldByName("NOTA_ENTRADA").DisplayFormat.clear();
    MainTable->FieldByName("NOTA_ENTRADA").EditMask.clear();
  }

  habilitaDesabilitaCampos();
  ativaDesativaTela(!Fechada());
  exibePageControlInferior();

  v_codigo_modelo_documento_old = MainTable->FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat();
  v_sequencial_categoria_entrada_old = MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  V_Carrega_CPF_CNPJ = true;
}

void TF_Nota_Entrada_Detalhe::ativaDesativaTela(bool status) {
  b_conferir_nota->SetCaption(status ? "&Fechar Nota" : "&Reabrir Nota");
  HabilitaControles(Panel1, status);
  HabilitaControles(TabSheetDados, status);
  for (TTabSheet* aba : {TabSheetConferencia, TabSheetEquipamento, TabInvoice}) HabilitaControles(aba, status);
  if (Situacao() != "F") {
    const Variant manual = MainTable && !MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()
                               ? BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "PERMITIR_DIGITACAO_MANUAL",
                                            "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                                            MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
                               : Variant::Null();
    HabilitaControles(tsDocumentosRelacionados, !manual.IsNull() && manual.AsString() == "1");
  }
  Panel1->SetEnabled(status);
  const std::string situacao = Situacao();
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  btnProtocolo->SetEnabled(situacao == "F");
  // An imported note keeps the document's header values.
  if (MainTable && MainTable->FieldByName("IMPORTADA").AsInteger() == 1) HabilitaControles(Panel24, false);
}

void TF_Nota_Entrada_Detalhe::b_conferir_notaClick(TObject*) {}

void TF_Nota_Entrada_Detalhe::B_GravaClick(TObject* Sender) {
  if (!Fechada()) {
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled())
      b_conferir_nota->Click();
    const double numero = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
    if (MainTable->State() == dsEdit && numero != numero_antigo) {
      std::unique_ptr<TQuery> usuario;
      Usuario = AbreConsulta(usuario, "select /*PRG #1754*/ user from dual")->Fields(0).AsString();
      Log_Norva = "(Alteração) Numero Antigo da Nota: " + FormatFloat("0", numero_antigo) + " - " +
                  "Numero Novo da Nota: " + FormatFloat("0", numero) + " - Usuário: " + Usuario +
                  " - Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor());
      GravaLogAuditoria(Log_Norva, "update", "F_Nota_Entrada_Detalhe");
    }
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe::B_NovoClick(TObject* Sender) {
  if (!Fechada()) {
    DBEdit1->SetEnabled(true);
    DBEdit2->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled())
      b_conferir_nota->Click();
    if (Situacao() == "D") {
      if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
      Abort();
    }
  }
  ativaDesativaTela(true);
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit5->SetColor(clWindow);
}

void TF_Nota_Entrada_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  if (Situacao() == "D" &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes) {
    Action = caNone;
    if (MainTable->State() != dsEdit && MainTable->State() != dsInsert) MainTable->Edit();
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action != caNone && MainTable) {
    if (MainTable->State() == dsEdit || MainTable->State() == dsInsert) MainTable->Cancel();
    MainTable->Close();
    MainTable->Open();
  }
  TimerSefaz->SetEnabled(false);
}
