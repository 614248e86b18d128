/*
 * Hands a goods-receipt note its number by locking the sequence table, reading the company's
 * highest number and writing the next one to the list row, the sequence, the note and its stock
 * movements. NumeraNotaEntrada holds this in one transaction, and the order matters: the lock must
 * come before the read, and the list's cached change is cleared only after the commit. The other
 * functions work out the number and its printed form.
 */
#include "printing/layouts/numeracao_nota.h"

#include <cmath>

#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

std::string Marca(std::string_view Tag) { return Tag.empty() ? std::string() : "/*" + std::string(Tag) + "*/"; }

// Cancel comes first because a failed Post leaves the row in edit state; CancelUpdates then drops
// a change that was posted to the cache but never committed.
void DesfazLista(TQuery* Lista) {
  if (!Lista) return;
  if (Lista->State() == dsEdit || Lista->State() == dsInsert) Lista->Cancel();
  Lista->CancelUpdates();
}

// Rounded to a whole number first, because std::to_string on a double would add six decimals.
std::string TextoInteiro(double Numero) { return std::to_string(static_cast<long long>(std::llround(Numero))); }

}  // namespace

double ProximoNumeroNota(double Maximo) {
  const double proxima = Maximo + 1;
  const std::string texto = TextoInteiro(proxima);
  // After 999999 comes 1000000, whose last six digits are zero, so 1000001 is given. Shorter
  // numbers need no test.
  if (texto.size() > 6 && std::stoll(texto.substr(texto.size() - 6)) == 0) return proxima + 1;
  return proxima;
}

std::string NumeroImpresso(double Numero) {
  const std::string texto = TextoInteiro(Numero);
  // Leading zeros stay, as this is a cut of the text: 1000001 prints as 000001, while 42 prints as
  // 42.
  return texto.size() > 6 ? texto.substr(texto.size() - 6) : texto;
}

double NumeraNotaEntrada(const TNumeracaoNota& Numeracao) {
  TDatabase* dataBase = &BaseModulo();
  // Joins a transaction that is already open; the commit or rollback below then also settles what
  // the caller had pending in it.
  if (!dataBase->InTransaction()) dataBase->StartTransaction();
  double numero = 0;
  try {
    // A second numbering waits here until this transaction ends, so two notes cannot read the same
    // highest number.
    TQuery trava;
    trava.SetDatabase(dataBase);
    trava.SQL.Add("Begin ");
    trava.SQL.Add("lock table norva_mat.nota_saida_sequencia in exclusive mode; ");
    trava.SQL.Add("End; ");
    trava.ExecSQL();

    TQuery sequencia;
    sequencia.SetDatabase(dataBase);
    // Max without a matching row still returns one row, holding null, so the null test below is
    // what catches a company with no sequence.
    sequencia.SQL.Add("Select " + Marca(Numeracao.Tag) + " Max(sequencia_nota) + 1 proxima_nota ");
    sequencia.SQL.Add("  from norva_mat.nota_saida_sequencia ");
    sequencia.SQL.Add(" where codigo_empresa = :empresa ");
    sequencia.ParamByName("empresa").SetAsFloat(Numeracao.Empresa);
    sequencia.Open();
    // A company without a sequence row would number every note 0 for good.
    if (sequencia.Eof() || sequencia.FieldByName("proxima_nota").IsNull())
      throw Exception("Sequência de notas não cadastrada para a empresa " + TextoInteiro(Numeracao.Empresa) + ".");
    // The query has already added one, so it is taken off again to let ProximoNumeroNota apply the
    // skip: 41 reads as 42, goes in as 41 and comes out as 42.
    numero = ProximoNumeroNota(sequencia.FieldByName("proxima_nota").AsFloat() - 1);
    sequencia.Close();

    if (TQuery* lista = Numeracao.Lista) {
      if (lista->State() != dsEdit && lista->State() != dsInsert) lista->Edit();
      lista->FieldByName("nota_entrada").SetAsFloat(numero);
      lista->Post();
    }

    TQuery grava;
    grava.SetDatabase(dataBase);
    grava.SQL.Add("BEGIN");
    grava.SQL.Add(" UPDATE " + Marca(Numeracao.Tag) + " NORVA_MAT.NOTA_SAIDA_SEQUENCIA ");
    grava.SQL.Add("    SET SEQUENCIA_NOTA = :nota     ");
    grava.SQL.Add("  WHERE CODIGO_EMPRESA = :empresa; ");
    grava.SQL.Add(" UPDATE NORVA_MAT.NOTA_ENTRADA ");
    grava.SQL.Add("    SET USO_INTERNO  = 'I',  ");
    // The parameter exists only when this line is added, so the binding below repeats the same
    // condition.
    if (Numeracao.Propriedade > 0) grava.SQL.Add("        ID_PROPRIEDADE_RURAL = :propriedade, ");
    grava.SQL.Add("        NOTA_ENTRADA = :nota   ");
    grava.SQL.Add("  WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada; ");
    grava.SQL.Add(" UPDATE NORVA_MAT.CONTA_CORRENTE_ESTOQUE ");
    grava.SQL.Add("    SET DOCUMENTO = :documento ");
    grava.SQL.Add(
        "  WHERE SEQUENCIAL_MATERIAL IN ( SELECT SEQUENCIAL_MATERIAL FROM NORVA_MAT.ITEM_ENTRADA"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada); ");
    grava.SQL.Add("END;");
    grava.ParamByName("nota").SetAsFloat(numero);
    grava.ParamByName("documento").SetAsFloat(numero);
    grava.ParamByName("empresa").SetAsFloat(Numeracao.Empresa);
    grava.ParamByName("sequencial_nota_entrada").SetAsFloat(Numeracao.Nota);
    if (Numeracao.Propriedade > 0) grava.ParamByName("propriedade").SetAsFloat(Numeracao.Propriedade);
    grava.ExecSQL();

    if (dataBase->InTransaction()) dataBase->Commit();
  } catch (...) {
    // A failed commit arrives here too. The rollback also releases the table lock.
    if (dataBase->InTransaction()) dataBase->Rollback();
    DesfazLista(Numeracao.Lista);
    throw;
  }
  if (TQuery* lista = Numeracao.Lista) {
    // The number is in the database now: the row's posted change is no longer pending. The
    // dataset's CommitUpdates clears applied changes only, so the row takes its values as
    // read back.
    lista->CommitUpdates();
    if (lista->UpdateStatus() != usUnmodified) {
      lista->Edit();
      lista->AcceptRecord();
    }
  }
  return numero;
}
