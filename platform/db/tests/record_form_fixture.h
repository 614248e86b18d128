#pragma once
// A record form's query on a small table, with its update object and the form's save
// sequence.
#include <functional>
#include <memory>
#include <string>

#include "platform/db/tests/db_fixture.h"
#include "platform/db/update_sql.h"

class RecordFormSave : public DbTest {
protected:
  RecordFormSave() {
    server.exec(
        "CREATE SCHEMA tst; CREATE SEQUENCE tst.sq_ocorrencia;"
        "CREATE TABLE tst.ocorrencia (id numeric PRIMARY KEY, descricao varchar(40) NOT NULL, valor numeric(15,2));"
        "INSERT INTO tst.ocorrencia VALUES (1, 'Primeira', 10)");
    upd.InsertSQL.SetText("INSERT INTO TST.OCORRENCIA (ID, DESCRICAO, VALOR) VALUES (:ID, :DESCRICAO, :VALOR)");
    upd.ModifySQL.SetText(
        "UPDATE TST.OCORRENCIA SET ID = :ID, DESCRICAO = :DESCRICAO, VALOR = :VALOR WHERE ID = :OLD_ID");
    upd.DeleteSQL.SetText("DELETE TST.OCORRENCIA WHERE ID = :OLD_ID");
    q = Query("SELECT ID, DESCRICAO, VALOR FROM TST.OCORRENCIA ORDER BY ID");
    q->CachedUpdates = true;
    q->UpdateObject = &upd;
    q->AfterInsert = [this](TDataSet& ds) {
      auto seq = Query("SELECT TST.SQ_OCORRENCIA.NEXTVAL SEQUENCIAL FROM DUAL");
      seq->Open();
      ds.FieldByName("ID").SetAsFloat(seq->FieldByName("SEQUENCIAL").AsFloat() + 100);
    };
    q->Open();
  }

  // The record form's save: transaction, post, apply, the screen's commit hook, commit; on
  // failure roll back and put the row back into edit state.
  void Grava(const std::function<void()>& onCommit = {}) {
    if (!db.InTransaction()) db.StartTransaction();
    try {
      q->Post();
      q->ApplyUpdates();
      if (onCommit) onCommit();
      db.Commit();
    } catch (...) {
      if (db.InTransaction()) db.Rollback();  // a failed COMMIT has already ended it
      q->Edit();
      throw;
    }
    q->CommitUpdates();
  }

  std::string Rows() {
    return Scalar("SELECT string_agg(id || ':' || descricao, ',' ORDER BY id) FROM tst.ocorrencia");
  }

  TUpdateSQL upd;
  std::unique_ptr<TQuery> q;
};
