#include "banking/U_Banco_Detalhe.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_DetailGrid2(AOwner), DS_Banco(DS_Banco) {
  using F = TF_Banco_Detalhe;
  SetName("F_Banco_Detalhe");
  SetCaption("Detalhes do Banco");
  SetBounds(0, 0, 640, 460);
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 90});
  Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 10, 80, 16}, .Caption = "Banco"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.Parent = Panel1, .Bounds = {90, 6, 60, 22}, .DataSource = DS_Banco,
                                           .DataField = "CODIGO_BANCO", .OnExit = Bind(this, &F::DBEdit1Exit)});
  DBCheckBox1 = Add<TDBCheckBox>(this, "DBCheckBox1",
                                 {.Parent = Panel1, .Bounds = {170, 8, 200, 20}, .Caption = "Banco Correspondente",
                                  .DataSource = DS_Banco, .DataField = "BANCO_CORRESPONDENTE", .ValueChecked = "1",
                                  .ValueUnchecked = "0"});
  Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {8, 36, 80, 16}, .Caption = "Nome"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = Panel1, .Bounds = {90, 32, 400, 22}, .DataSource = DS_Banco, .DataField = "NOME"});
  Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {8, 62, 80, 16}, .Caption = "Página Web"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = Panel1, .Bounds = {90, 58, 400, 22}, .DataSource = DS_Banco, .DataField = "HOME_PAGE"});

  PageControl1 = Add<TPageControl>(this, "PageControl1", {.Align = alClient});
  TabPagamentoEletronico = Add<TTabSheet>(this, "TabPagamentoEletronico", {.Caption = "Pagamento Eletrônico"});
  TabPagamentoEletronico->SetPageControl(PageControl1);
  TabCheque = Add<TTabSheet>(this, "TabCheque", {.Caption = "Cheque"});
  TabCheque->SetPageControl(PageControl1);
  const auto campo = [&](TTabSheet* aba, const char* nome, const char* caption, const char* coluna, int tamanho) {
    Add<TLabel>(this, std::string("lbl") + nome, {.Parent = aba, .Caption = caption});
    return Add<TDBEdit>(this, nome, {.Parent = aba, .MaxLength = tamanho, .DataSource = DS_Banco, .DataField = coluna});
  };
  edtRemessa = campo(TabPagamentoEletronico, "edtRemessa", "Gera Remessa", "REMESSA_PAGAMENTO_ELETRONICO", 0);
  edtRetorno = campo(TabPagamentoEletronico, "edtRetorno", "Processa Retorno", "RETORNO_PAGAMENTO_ELETRONICO", 0);
  Add<TLabel>(this, "lblLeiaute", {.Parent = TabPagamentoEletronico, .Caption = "Leiaute"});
  cmbLeiaute = Add<TDBComboBox>(this, "cmbLeiaute",
                                {.Parent = TabPagamentoEletronico, .DataSource = DS_Banco, .DataField = "LEIAUTE_PAGFOR",
                                 .Items = {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"},
                                 .Style = csDropDownList});
  edtCodigoISPB = campo(TabPagamentoEletronico, "edtCodigoISPB", "Codigo ISPB", "CODIGO_ISPB", 8);
  edtCodigoISPB->OnKeyPress = Bind(this, &F::edtCodigoISPBKeyPress);
  edtVersaoLeiaute = campo(TabPagamentoEletronico, "edtVersaoLeiaute", "Versão Layout Arquivo",
                           "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", 3);
  edtDensidade = campo(TabPagamentoEletronico, "edtDensidade", "Densidade Gravação Remessa",
                       "DENSIDADE_GRAVACAO_PAGFOR", 5);
  edtNumeroInicialRemessa = campo(TabPagamentoEletronico, "edtNumeroInicialRemessa", "Número Inícial Remessa",
                                  "NUMERO_INICIAL_REMESSA_PAGFOR", 5);
  for (TDBEdit* e : {edtRemessa, edtRetorno, edtVersaoLeiaute, edtDensidade}) e->OnExit = Bind(this, &F::MinusculaExit);
  campo(TabCheque, "edtQuantidadeLinhas", "Quantidade Linhas", "QUANTIDADE_LINHAS", 0);
  campo(TabCheque, "edtLargura", "Largura", "LARGURA", 0);
  campo(TabCheque, "edtDigitoImpressora", "Digito Impressora", "DIGITO_IMPRESSORA_CHEQUE", 0);
  campo(TabCheque, "edtQuantidadeCheques", "Quantidade Cheques", "QUANTIDADE_CHEQUES", 0);
  FirstTabField = DBEdit1;
}

void TF_Banco_Detalhe::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TDataSet& banco = *DS_Banco->DataSet();
  if (banco.State() == dsInsert)
    HabilitaIdentificacaoBanco(true);
  else
    HabilitaIdentificacaoBanco(!BancoPossuiContaHomologada(banco.FieldByName("CODIGO_BANCO").AsFloat()));
}

// A bank whose account, or whose account's correspondent, has a homologated slip configuration.
bool TF_Banco_Detalhe::BancoPossuiContaHomologada(double CodigoBanco) {
  TQuery q;
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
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
  q.ParamByName("CODIGO_BANCO").SetAsFloat(CodigoBanco);
  q.Open();
  return !q.IsEmpty();
}

void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool Habilita) {
  HabilitaCampo(DBEdit1, Habilita);
  HabilitaCampo(DBEdit2, Habilita);
  DBCheckBox1->SetEnabled(Habilita);
}

// The code names a stored bank: its name and web page come along; an unknown code empties them.
void TF_Banco_Detalhe::DBEdit1Exit(TObject*) {
  TDataSet& banco = *DS_Banco->DataSet();
  if (banco.State() != dsEdit && banco.State() != dsInsert) return;
  const Variant codigo = banco.FieldByName("CODIGO_BANCO").Value();
  const Variant nome = BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo);
  const Variant pagina = BuscaCampo("NORVA_FIN.BANCO", "HOME_PAGE", "CODIGO_BANCO", "", codigo);
  banco.FieldByName("NOME").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
  banco.FieldByName("HOME_PAGE").SetAsString(pagina.IsNull() ? std::string() : pagina.AsString());
}

void TF_Banco_Detalhe::edtCodigoISPBKeyPress(TObject*, char32_t& Key) {
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
}

void TF_Banco_Detalhe::MinusculaExit(TObject* Sender) {
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  if (!edit || !edit->Field()) return;
  const std::string texto = edit->Field()->AsString();
  if (LowerCase(texto) != texto) edit->Field()->SetAsString(LowerCase(texto));
}
