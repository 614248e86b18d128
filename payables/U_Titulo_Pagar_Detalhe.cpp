#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_GerarParcelasContasPagar.h"

#include "core/config_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

bool EditandoOuInserindo(const TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* AOwner, TDataSource* DS_TituloPagar)
    : TF_DetailGrid2(AOwner), DS_TituloPagar(DS_TituloPagar) {
  SetName("F_Titulo_Pagar_Detalhe");
  SetCaption("Título a Pagar");

  Q_Total.DatabaseName = "Data_Base";
  Q_Total.SQL.SetText(
      "SELECT /* PRG #4044 */ NORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(:Chave) VALOR_PAGO,\n"
      "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(:Chave) VALOR_ABERTO\n"
      "  FROM DUAL");
  Q_Custo_Titulo_Pagar.DatabaseName = "Data_Base";
  Q_Custo_Titulo_Pagar.SQL.SetText(
      "SELECT /* PRG #4044 */ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_OBJETO_CUSTO,\n"
      "       C.CODIGO_EMPENHO, C.VALOR, C.ORIGEM, C.ID_HISTORICO\n"
      "  FROM NORVA_FIN.CUSTO_TITULO_PAGAR C\n"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
      " ORDER BY C.ID_CUSTO_TITULO_PAGAR");

  Label1 = Add<TLabel>(this, "Label1", {.Caption = "Empresa"});
  DBEdit20 = Add<TDBEdit>(this, "DBEdit20", {.DataSource = DS_TituloPagar, .DataField = "CODIGO_EMPRESA"});
  b_Empresa = Add<TButton>(this, "b_Empresa", {.Caption = "..."});
  Label2 = Add<TLabel>(this, "Label2", {.Caption = "Local de Cobrança"});
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13", {.DataSource = DS_TituloPagar, .DataField = "CODIGO_EMPRESA_LOCAL"});
  B_Local = Add<TButton>(this, "B_Local", {.Caption = "..."});
  Label3 = Add<TLabel>(this, "Label3", {.Caption = "Espécie"});
  DBEdit15 = Add<TDBEdit>(this, "DBEdit15", {.DataSource = DS_TituloPagar, .DataField = "CODIGO_ESPECIE"});
  Label4 = Add<TLabel>(this, "Label4", {.Caption = "Número"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1", {.DataSource = DS_TituloPagar, .DataField = "NUMERO_TITULO"});
  Label5 = Add<TLabel>(this, "Label5", {.Caption = "Fornecedor"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2", {.DataSource = DS_TituloPagar, .DataField = "CODIGO_FORNECEDOR"});
  DBText2 = Add<TDBText>(this, "DBText2", {.DataSource = DS_TituloPagar, .DataField = "RAZAO_SOCIAL_FORNECEDOR"});
  Label6 = Add<TLabel>(this, "Label6", {.Caption = "Emissão"});
  DBDateEdit1 = Add<TDBDateEdit>(this, "DBDateEdit1", {.DataSource = DS_TituloPagar, .DataField = "DATA_EMISSAO"});
  Label7 = Add<TLabel>(this, "Label7", {.Caption = "Vencimento Original"});
  DBDateEdit2 =
      Add<TDBDateEdit>(this, "DBDateEdit2", {.DataSource = DS_TituloPagar, .DataField = "DATA_VENCIMENTO_ORIGINAL"});
  Label8 = Add<TLabel>(this, "Label8", {.Caption = "Vencimento"});
  DBDateEdit3 = Add<TDBDateEdit>(this, "DBDateEdit3", {.DataSource = DS_TituloPagar, .DataField = "DATA_VENCIMENTO"});
  Label9 = Add<TLabel>(this, "Label9", {.Caption = "Valor"});
  DBEdit7 = Add<TDBEdit>(this, "DBEdit7", {.DataSource = DS_TituloPagar, .DataField = "VALOR"});
  Label10 = Add<TLabel>(this, "Label10", {.Caption = "Desconto"});
  AdrockDBCalcEdit4 = Add<TDBEdit>(this, "AdrockDBCalcEdit4", {.DataSource = DS_TituloPagar, .DataField = "DESCONTO"});
  Label11 = Add<TLabel>(this, "Label11", {.Caption = "Data Limite Desconto"});
  DBDateEdit4 = Add<TDBDateEdit>(this, "DBDateEdit4", {.DataSource = DS_TituloPagar, .DataField = "DATA_DESCONTO"});
  RG_Origem = Add<TDBRadioGroup>(
      this, "RG_Origem",
      {.Caption = "Origem",
       .DataSource = DS_TituloPagar,
       .DataField = "ORIGEM",
       .Items = {"Notas de Entradas", "Contratos", "Adiantamento", "Outras Despesas", "Previsões", "Acadêmico",
                 "Conversão", "Folha Pagamento"}});
  RG_Origem->SetValues(TStringList{"M", "T", "A", "D", "P", "C", "O", "L"});
  b_parcela = Add<TButton>(this, "b_parcela", {.Caption = "G&erar Parcelas"});
  FirstTabField = DBEdit1;
  F_GerarParcelasContasPagar = NewComponent<TF_GerarParcelasContasPagar>(this, DS_TituloPagar);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  if (F_GerarParcelasContasPagar && F_GerarParcelasContasPagar->Owner() == this) F_GerarParcelasContasPagar = nullptr;
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  TDataSet& titulo = *DS_TituloPagar->DataSet();
  if (titulo.FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return;
  TField& valor = titulo.FieldByName("VALOR");
  const bool valorMudou = valor.Value() != valor.OldValue();
  if (Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty() && !valorMudou) return;
  const Variant inicioCusto = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  if (inicioCusto.IsNull() || titulo.FieldByName("DATA_EMISSAO").IsNull() ||
      inicioCusto.AsDateTime() > titulo.FieldByName("DATA_EMISSAO").AsDateTime())
    return;
  if (titulo.State() == dsEdit) {
    TQuery atualiza;
    atualiza.DatabaseName = "Data_Base";
    atualiza.SQL.SetText(
        "UPDATE /* PRG #4044 */ NORVA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    atualiza.ParamByName("VALOR").SetValue(valor.Value());
    atualiza.ParamByName("CHAVE").SetValue(titulo.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    atualiza.ExecSQL();
  }
  // The package leaves the commit to the caller: inside the title's save it joins that
  // transaction, otherwise the statement commits on its own.
  TQuery bloco;
  bloco.DatabaseName = "Data_Base";
  bloco.SQL.SetText(
      "BEGIN\n"
      "  NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,\n"
      "    :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO);\n"
      "END;");
  bloco.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(titulo.FieldValues("SEQUENCIAL_NOTA_ENTRADA"));
  bloco.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  bloco.ParamByName("DATA_VENCIMENTO").SetAsDate(titulo.FieldByName("DATA_VENCIMENTO").AsDateTime());
  bloco.ExecSQL();
  Q_Custo_Titulo_Pagar.Close();
  Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Custo_Titulo_Pagar.Open();
}

bool TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  TDataSet& titulo = *DS_TituloPagar->DataSet();
  const double valor = titulo.FieldByName("VALOR").AsFloat();
  if (!AtivaOuDesativa || valor == 0) return true;
  const Variant obrigatorio = BuscaCampo("NORVA_FIN.ESPECIE_TITULO", "OBRIGATORIO_RATEIO_CUSTO_PAGAR",
                                         "CODIGO_ESPECIE", "", titulo.FieldValues("CODIGO_ESPECIE"));
  if (obrigatorio.IsNull() || obrigatorio.AsFloat() != 1) return true;
  const Variant soma = BuscaCampo("NORVA_FIN.CUSTO_TITULO_PAGAR", "SUM(VALOR)", "SEQUENCIAL_TITULO_PAGAR", "",
                                  titulo.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  const std::string textoSoma = FormatFloat("##,###,###,##0.00", soma.IsNull() ? 0 : soma.AsFloat());
  const std::string textoValor = FormatFloat("##,###,###,##0.00", valor);
  if (textoSoma == textoValor) return true;
  if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
  if (!EditandoOuInserindo(titulo)) titulo.Edit();
  MessageDlg("O total do rateio custo ( " + textoSoma + " ) não confere com o \nvalor do título ( " + textoValor +
                 " ) !",
             mtError, {mbOK});
  Abort();
}

// Only while the list form is on screen (the note forms never show it): a typed title or a
// forecast may only stay "Outras Despesas".
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  auto* lista = dynamic_cast<TForm*>(Owner());
  if (!lista || !lista->Visible()) return;
  const std::string origem = DS_TituloPagar->DataSet()->FieldByName("ORIGEM").AsString();
  if (origem != "D" && origem != "P") return;
  for (int item : {0, 1, 2, 4, 5, 6}) OrigemHabilitada[static_cast<std::size_t>(item)] = false;
  OrigemHabilitada[3] = true;
}
