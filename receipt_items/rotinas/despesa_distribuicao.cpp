/*
 * Lets the clerk pick a supplier's undistributed trip expenses and turns the picked ones into the
 * item's cost distribution. The query carries a mark column that lives only in the dataset's
 * cache; MarcaLinhas sets it, TotalSelecionado adds up by it and Grava acts on it. Declara must
 * run first, since the marks and the links rely on the cached updates it sets up. The search
 * helpers translate a grid column title, an operator and a text into a condition with one bind.
 */
#include "receipt_items/rotinas/despesa_distribuicao.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace despesa_distribuicao {

namespace {

// Titles are matched exactly as shown; if two columns share one, the later wins. The result is
// null when none matches, and callers handle that.
TColumn* ColunaTitulada(TDBGrid& Grade, const std::string& Campo) {
  TColumn* coluna = nullptr;
  for (int i = 0; i < Grade.ColumnCount(); ++i)
    if (Grade.Columns(i)->TitleCaption() == Campo) coluna = Grade.Columns(i);
  return coluna;
}

}  // namespace

void Declara(TQuery& Despesas, TUpdateSQL& Atualiza) {
  Despesas.DatabaseName = "Data_Base";
  // SELECIONADO is a constant 0, so every opening starts with nothing marked. The test for a null
  // link leaves out expenses already distributed, and the left joins keep those without an asset
  // or cost object.
  Despesas.SQL.SetText(
      "SELECT /*PRG #1757*/ D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA, D.ID_OBJETO_CUSTO_ITEM_ENTRADA, D.QUANTIDADE,\n"
      "       D.DESPESA_VALOR, D.ID_BEM, B.DESCRICAO DESCRICAO_BEM, D.CODIGO_CONTA_CONTABIL, C.CONTA CONTA_CONTABIL,\n"
      "       C.DESCRICAO DESCRICAO_CONTA, D.CODIGO_OBJETO_CUSTO, O.DESCRICAO DESCRICAO_OBJ_CUSTO, 0 SELECIONADO\n"
      "  FROM NORVA_FIS.CTE_VIAGEM_DESPESA D\n"
      "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = D.CODIGO_CONTA_CONTABIL\n"
      "  LEFT JOIN NORVA_FIS.BEM B ON B.ID_BEM = D.ID_BEM\n"
      "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = D.CODIGO_OBJETO_CUSTO\n"
      " WHERE D.CODIGO_FORNECEDOR = :codigo_fornecedor AND C.CODIGO_EMPRESA = :codigo_empresa\n"
      "   AND D.ID_OBJETO_CUSTO_ITEM_ENTRADA IS NULL\n"
      " ORDER BY D.ID_CTE_VIAGEM, D.ID_CTE_VIAGEM_DESPESA");
  // Only the link to the distribution is written back; the mark has no column in the table.
  Atualiza.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_FIS.CTE_VIAGEM_DESPESA SET ID_OBJETO_CUSTO_ITEM_ENTRADA = "
      ":ID_OBJETO_CUSTO_ITEM_ENTRADA\n"
      " WHERE ID_CTE_VIAGEM_DESPESA = :OLD_ID_CTE_VIAGEM_DESPESA");
  Despesas.CachedUpdates = true;
  Despesas.UpdateObject = &Atualiza;
  Despesas.BeforeInsert = [](TDataSet&) { Abort(); };
  Despesas.BeforeDelete = [](TDataSet&) { Abort(); };
}

// The condition is returned and its value goes out through ValorPesquisa, to be bound as
// VALOR_PESQUISA. The surrounding query must use the alias X. The column is upper-cased but Valor
// is taken as given, so the caller supplies it in upper case. "Iniciado" with PNEU looks for
// PNEU%.
std::string Predicado(TDBGrid& Grade, const std::string& Campo, const std::string& Operador, const std::string& Valor,
                      Variant& ValorPesquisa) {
  TColumn* coluna = ColunaTitulada(Grade, Campo);
  const std::string campo =
      "UPPER(CAST(X." + (coluna ? coluna->FieldName() : std::string("ID_BEM")) + " AS VARCHAR(4000)))";
  if (Operador == "Contendo") {
    ValorPesquisa = Variant("%" + Valor + "%");
    return campo + " LIKE :VALOR_PESQUISA";
  }
  if (Operador == "Iniciado") {
    ValorPesquisa = Variant(Valor + "%");
    return campo + " LIKE :VALOR_PESQUISA";
  }
  if (Operador == "Finalizado") {
    ValorPesquisa = Variant("%" + Valor);
    return campo + " LIKE :VALOR_PESQUISA";
  }
  ValorPesquisa = Variant(Valor);
  // The operator reaches the SQL text only if it equals one of these; anything else falls back to
  // equality.
  for (const char* o : {"=", "<", "<=", ">", ">=", "<>"})
    if (Operador == o) return campo + " " + o + " :VALOR_PESQUISA";
  return campo + " = :VALOR_PESQUISA";
}

// Predicado compares columns as text, so a number is first brought to its plain form: "007"
// becomes "7". Text columns, and titles that match no field, return the text untouched.
std::string ValorDaPesquisa(TDBGrid& Grade, TQuery& Despesas, const std::string& Campo, const std::string& Texto) {
  TColumn* coluna = ColunaTitulada(Grade, Campo);
  TField* campo = coluna ? Despesas.FindField(coluna->FieldName()) : nullptr;
  if (!campo || campo->DataType() == ftString || campo->DataType() == ftMemo) return Texto;
  double numero = 0;
  if (!TryStrToFloat(Texto, numero)) {
    MessageDlg("Valor Inválido!", mtError, {mbOK});
    Abort();
  }
  return FloatToStr(numero);
}

// Novo receives the current mark and returns the new one, so one loop serves marking, clearing or
// inverting. The cursor ends past the last row.
void MarcaLinhas(TQuery& Despesas, int (*Novo)(int)) {
  if (!Despesas.Active()) return;
  for (Despesas.First(); !Despesas.Eof(); Despesas.Next()) {
    const int atual = Despesas.FieldByName("SELECIONADO").AsInteger();
    const int marca = Novo(atual);
    // Rows that already have the wanted mark are not posted, which spares them the dataset's post
    // events.
    if (marca == atual) continue;
    Despesas.Edit();
    Despesas.FieldByName("SELECIONADO").SetAsInteger(marca);
    Despesas.Post();
  }
}

double TotalSelecionado(TQuery& Despesas) {
  // The scan moves the cursor, so the position is kept and the controls are frozen; going back
  // before enabling them hides the movement. With 100.50 and 20 marked and 40 not, the total is
  // 120.50.
  const TBookmark marca = Despesas.GetBookmark();
  Despesas.DisableControls();
  double total = 0;
  for (Despesas.First(); !Despesas.Eof(); Despesas.Next())
    if (Despesas.FieldByName("SELECIONADO").AsInteger() == 1) total += Despesas.FieldByName("DESPESA_VALOR").AsFloat();
  Despesas.GotoBookmark(marca);
  Despesas.EnableControls();
  return total;
}

// Each marked expense gives one distribution row, and the expense then takes that row's key as its
// link. Item and Nota are only read, and both must stand on the right row.
void Grava(TQuery& Despesas, const TDataSet& Item, const TDataSet& Nota) {
  TQuery& q = Despesas;
  TDatabase& db = q.Database();
  const bool propria = !db.InTransaction();
  const TDataSetNotifyEvent aposGravar = q.AfterPost;
  // The loop posts once per linked row, and the form's AfterPost must not run for each of them.
  q.AfterPost = nullptr;
  const auto Restaura = [&] {
    q.AfterPost = aposGravar;
    q.EnableControls();
  };
  try {
    // A mark still in edit is posted before the scan, so that it is included.
    if (q.State() == dsEdit) q.Post();
    q.DisableControls();
    if (propria) db.StartTransaction();
    TQuery insere("Q_InsereDistribuicao");
    insere.DatabaseName = "Data_Base";
    insere.SQL.SetText(
        "INSERT /*PRG #1757*/ INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA,\n"
        "       SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
        "VALOR,\n"
        "       ID_BEM, QUANTIDADE_COMBUSTIVEL)\n"
        "VALUES (:ID, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :CODIGO_OBJETO_CUSTO,\n"
        "       :CODIGO_EMPENHO, :VALOR, :ID_BEM, :QUANTIDADE_COMBUSTIVEL)");
    for (q.First(); !q.Eof(); q.Next()) {
      if (q.FieldByName("SELECIONADO").AsInteger() != 1) continue;
      // The key is drawn before the insert because both the new row and the expense's link need
      // it.
      const double chave = ProximaSequencia("NORVA_MAT.SQ_OBJETO_CUSTO_ITEM_ENTRADA");
      insere.ParamByName("ID").SetAsFloat(chave);
      insere.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(Nota, "SEQUENCIAL_NOTA_ENTRADA"));
      insere.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(Item, "CODIGO_MATERIAL"));
      insere.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(Item, "CODIGO_ALMOXARIFADO"));
      // Columns that may be empty are passed as variants, so an expense without a cost object,
      // asset or quantity stores null rather than zero.
      insere.ParamByName("CODIGO_OBJETO_CUSTO").SetValue(q.FieldByName("CODIGO_OBJETO_CUSTO").Value());
      insere.ParamByName("CODIGO_EMPENHO")
          .SetValue(BuscaCampo("NORVA_GER.EMPENHO", "CODIGO_EMPENHO", "CODIGO_CONTA_CONTABIL", "",
                               q.FieldByName("CODIGO_CONTA_CONTABIL").Value()));
      insere.ParamByName("VALOR").SetAsFloat(q.FieldByName("DESPESA_VALOR").AsFloat());
      insere.ParamByName("ID_BEM").SetValue(q.FieldByName("ID_BEM").Value());
      insere.ParamByName("QUANTIDADE_COMBUSTIVEL").SetValue(q.FieldByName("QUANTIDADE").Value());
      insere.ExecSQL();
      q.Edit();
      q.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA").SetAsFloat(chave);
      q.Post();
    }
    // The inserts have already gone to the database, while the links are still cached; this sends
    // them in the same transaction. CommitUpdates waits for the commit, so a failure there can
    // still be undone in the cache.
    q.ApplyUpdates();
    if (propria) db.Commit();
    q.CommitUpdates();
  } catch (...) {
    // Rows and links go together: nothing stays written.
    if (propria && db.InTransaction()) db.Rollback();
    // Cancelling discards the cached links and marks alike, so the clerk has to mark the rows
    // again. In a transaction opened by the caller, the rollback is left to the caller, who learns
    // of the failure from the rethrow.
    q.CancelUpdates();
    Restaura();
    throw;
  }
  Restaura();
}

}  // namespace despesa_distribuicao
