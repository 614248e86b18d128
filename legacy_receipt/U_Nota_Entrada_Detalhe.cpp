#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/call_registry.h"
#include "platform/ui/declare.h"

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
                     {&b_conferir_nota, "b_conferir_nota", "&Fechar Nota", {}, "Fecha/Reabre a Nota"},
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
  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = TabSheetDados, .Bounds = {8, 60, 760, 300}});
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
