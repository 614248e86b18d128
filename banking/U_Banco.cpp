/*
 * Lists the banks in a grid and passes adding, changing and deleting to a detail form that works
 * on the same data source. The constructor declares the query and builds its insert, update and
 * delete statements from one column array, so grid, cached rows and SQL share the same field
 * names. FormCreate then creates the detail form and opens the query, which must happen before the
 * buttons are used. Q_BancoAfterInsert fills a new row with defaults and Q_BancoBeforePost
 * corrects the first remittance number on each post.
 */
#include "banking/U_Banco.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"

namespace {

// Written by insert and update, in this order: identity, electronic payment, cheque page and
// positions, second and third cheques, the other written columns. Line and column numbers
// count printed lines and characters from the cheque's top left corner (1, 1); the columns of
// the second and third cheques place the same elements on the cheques further along a form
// that holds QUANTIDADE_CHEQUES cheques side by side; IMPRESSAO_OITAVOS 1 prints at eight lines
// per inch; DIGITO_IMPRESSORA_CHEQUE is the printer's own code of the bank.
const char* const kColunas[] = {"CODIGO_BANCO",
                                "NOME",
                                "HOME_PAGE",
                                "BANCO_CORRESPONDENTE",
                                "REMESSA_PAGAMENTO_ELETRONICO",
                                "RETORNO_PAGAMENTO_ELETRONICO",
                                "LEIAUTE_PAGFOR",
                                "CODIGO_ISPB",
                                "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
                                "DENSIDADE_GRAVACAO_PAGFOR",
                                "QUANTIDADE_LINHAS",
                                "LARGURA",
                                "DIGITO_IMPRESSORA_CHEQUE",
                                "QUANTIDADE_CHEQUES",
                                "LINHA_VALOR",
                                "COLUNA_VALOR",
                                "LINHA_EXTENSO1",
                                "COLUNA_EXTENSO1",
                                "LINHA_EXTENSO2",
                                "COLUNA_EXTENSO2",
                                "LINHA_NOMINAL",
                                "COLUNA_NOMINAL",
                                "LINHA_DATA",
                                "COLUNA_DATA",
                                "LINHA_ANO",
                                "COLUNA_ANO",
                                "LINHA_VENCIMENTO",
                                "COLUNA_VENCIMENTO",
                                "ANO_QUANTIDADE_CASAS",
                                "DESCRICAO_VENCIMENTO",
                                "COLUNA_VALOR_CHEQUE2",
                                "COLUNA_EXTENSO1_CHEQUE2",
                                "COLUNA_EXTENSO2_CHEQUE2",
                                "COLUNA_NOMINAL_CHEQUE2",
                                "COLUNA_DATA_CHEQUE2",
                                "COLUNA_ANO_CHEQUE2",
                                "COLUNA_VALOR_CHEQUE3",
                                "COLUNA_EXTENSO1_CHEQUE3",
                                "COLUNA_EXTENSO2_CHEQUE3",
                                "COLUNA_NOMINAL_CHEQUE3",
                                "COLUNA_DATA_CHEQUE3",
                                "COLUNA_ANO_CHEQUE3",
                                "IMPRESSAO_OITAVOS",
                                "TAXA",
                                "ENDERECO",
                                "CIDADE",
                                "CEP",
                                "SEQUENCIAL_CONTA_GARANTIDA",
                                "INCIDE_FLUXO",
                                "SEQUENCIAL_CONTA_COBRANCA",
                                "TIPO_NUMERACAO_BOLETO",
                                "NUMERO_DOCUMENTO_BOLETO"};

}  // namespace

// Only declares and wires things up; the query is opened later, in FormCreate, when its statements
// and events are already in place.
TF_Banco::TF_Banco(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  using F = TF_Banco;
  SetName("F_Banco");
  SetCaption("Bancos");
  SetBounds(0, 0, 640, 420);
  // The outer select lets conditions and sorting use the plain names of the joined columns. The
  // left join keeps banks that have no account. NUMERO_CONTA and NOME_CONTA_CORRENTE are for
  // reading only: they are not in kColunas, so neither insert nor update writes them.
  Declara(
      Q_Banco,
      {.Sql = "SELECT * FROM (SELECT /*PRG# 3466*/ B.*, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE\n"
              "  FROM NORVA_FIN.BANCO B\n"
              "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE) X\n"
              "/* Clausula WHERE */\n"
              "/* Clausula ORDER BY */\n"
              " ORDER BY CODIGO_BANCO",
       .CachedUpdates = true,
       .Update = &Upd_Banco});
  // Builds three lists in step, with each parameter named after its column. The first two columns
  // give "CODIGO_BANCO, NOME", then ":CODIGO_BANCO, :NOME", then "CODIGO_BANCO = :CODIGO_BANCO,
  // NOME = :NOME". A column added to kColunas therefore reaches both insert and update, and the
  // query must supply a field of that name.
  std::string lista, valores, atribuicoes;
  for (const char* c : kColunas) {
    const std::string v = std::string(":") + c;
    lista += (lista.empty() ? "" : ", ") + std::string(c);
    valores += (valores.empty() ? "" : ", ") + v;
    atribuicoes += (atribuicoes.empty() ? "" : ", ") + std::string(c) + " = " + v;
  }
  // This column stays out of kColunas because its value is wrapped: a null is stored as 1. Adding
  // it to the array as well would name it twice in one statement.
  const std::string remessa = "COALESCE(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)";
  Upd_Banco.InsertSQL.SetText("INSERT INTO NORVA_FIN.BANCO (" + lista + ", NUMERO_INICIAL_REMESSA_PAGFOR) VALUES (" +
                              valores + ", " + remessa + ")");
  // The row is found by the code it had when read, so the code itself can be changed: SET takes
  // the new CODIGO_BANCO and WHERE the old one.
  Upd_Banco.ModifySQL.SetText("UPDATE NORVA_FIN.BANCO SET " + atribuicoes + ", NUMERO_INICIAL_REMESSA_PAGFOR = " +
                              remessa + " WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  Upd_Banco.DeleteSQL.SetText("DELETE FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO");
  Q_Banco.AfterInsert = Bind(this, &F::Q_BancoAfterInsert);
  Q_Banco.BeforePost = Bind(this, &F::Q_BancoBeforePost);

  // The grid is read-only; a double click opens the record in the detail form, as the change
  // button does.
  DBGrid1 = Add<TDBGrid>(
      this, "DBGrid1",
      {.Align = alClient, .ReadOnly = true, .DataSource = &DS_Banco, .OnDblClick = Bind(this, &F::B_AlteraClick)});
  SetColumns(DBGrid1, {{.FieldName = "CODIGO_BANCO", .Title = "Código", .Width = 60},
                       {.FieldName = "NOME", .Title = "Nome", .Width = 300},
                       {.FieldName = "HOME_PAGE", .Title = "Home Page", .Width = 220}});
  MainTable = &Q_Banco;
  Grid = DBGrid1;
}

TF_Banco::~TF_Banco() {
  // The comparison keeps this form from clearing the pointer when another instance has since taken
  // it over.
  if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Banco = this;
  MainTable = &Q_Banco;
  // The detail form is created before the query opens and receives DS_Banco, so both forms stand
  // on the same row. This form is passed as its owner.
  F_Banco_Detalhe = NewComponent<TF_Banco_Detalhe>(this, &DS_Banco);
  Q_Banco.Open();
}

// Clears the module-wide pointer as soon as the form is torn down; the destructor repeats the test
// for a form that goes without this event.
void TF_Banco::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Banco == this) F_Banco = nullptr;
}

void TF_Banco::B_NovoClick(TObject*) {
  if (!B_Novo->Enabled()) return;
  F_Banco_Detalhe->NovoRegistro(Q_Banco);
}

void TF_Banco::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // A double click on an empty grid also arrives here. Abort() leaves the handler by an exception
  // that shows no message, so the detail form is never asked to change a row that does not exist.
  if (Q_Banco.IsEmpty()) Abort();
  F_Banco_Detalhe->AlteraRegistro(Q_Banco);
}

void TF_Banco::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // The button state is tested here too, so a call that does not come from the button itself
  // cannot delete while deletion is disabled.
  if (!B_Exclui->Enabled() || Q_Banco.IsEmpty()) Abort();
  F_Banco_Detalhe->ExcluiRegistro(Q_Banco);
}

// A new bank's defaults: no correspondent, numbering by the bank, empty cheque positions.
void TF_Banco::Q_BancoAfterInsert(TDataSet& DataSet) {
  // Runs once the new row is in insert state, so the detail form already shows these values and
  // the user may overwrite them.
  DataSet.FieldByName("BANCO_CORRESPONDENTE").SetAsFloat(0);
  DataSet.FieldByName("TIPO_NUMERACAO_BOLETO").SetAsString("B");
  DataSet.FieldByName("NUMERO_DOCUMENTO_BOLETO").SetAsString("T");
  // These numbers start at 0 instead of null, so the insert stores a number even when the cheque
  // page is never visited.
  for (const char* c : {"LINHA_VALOR",
                        "LINHA_EXTENSO1",
                        "LINHA_EXTENSO2",
                        "LINHA_NOMINAL",
                        "LINHA_DATA",
                        "LINHA_ANO",
                        "COLUNA_VALOR",
                        "COLUNA_EXTENSO1",
                        "COLUNA_EXTENSO2",
                        "COLUNA_NOMINAL",
                        "COLUNA_DATA",
                        "COLUNA_ANO",
                        "COLUNA_VALOR_CHEQUE2",
                        "COLUNA_EXTENSO1_CHEQUE2",
                        "COLUNA_EXTENSO2_CHEQUE2",
                        "COLUNA_NOMINAL_CHEQUE2",
                        "COLUNA_DATA_CHEQUE2",
                        "COLUNA_ANO_CHEQUE2",
                        "COLUNA_VALOR_CHEQUE3",
                        "COLUNA_EXTENSO1_CHEQUE3",
                        "COLUNA_EXTENSO2_CHEQUE3",
                        "COLUNA_NOMINAL_CHEQUE3",
                        "COLUNA_DATA_CHEQUE3",
                        "COLUNA_ANO_CHEQUE3",
                        "IMPRESSAO_OITAVOS",
                        "QUANTIDADE_CHEQUES",
                        "QUANTIDADE_LINHAS",
                        "LARGURA"})
    DataSet.FieldByName(c).SetAsFloat(0);
  DataSet.FieldByName("ANO_QUANTIDADE_CASAS").SetAsFloat(4);
  DataSet.FieldByName("DESCRICAO_VENCIMENTO").SetAsString("BOM PARA ");
  // Must be one of the texts offered by cmbLeiaute in the detail form, a list that takes no free
  // typing.
  DataSet.FieldByName("LEIAUTE_PAGFOR").SetAsString("CNAB 240");
  DataSet.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR").SetAsFloat(1);
}

void TF_Banco::Q_BancoBeforePost(TDataSet& DataSet) {
  TField& remessa = DataSet.FieldByName("NUMERO_INICIAL_REMESSA_PAGFOR");
  // Null, 0 and negative numbers become 1, while 7 stays 7. The null test comes first so that no
  // value is read from an empty field. COALESCE in the SQL covers only null, so the lower limit is
  // kept here.
  if (remessa.IsNull() || remessa.AsFloat() < 1) remessa.SetAsFloat(1);
}
