// Rows written by COPY hold what an INSERT with the same binds writes, texts of every kind
// and NULLs included; a refused row leaves nothing of the copy.
#include <string>
#include <utility>
#include <vector>

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/db/batch.h"
#include "platform/db/copy_rows.h"
#include "platform/db/tests/db_fixture.h"

namespace {

class CopyRows : public DbTest {
protected:
  CopyRows() {
    for (const char* t : {"copiada", "inserida"})
      server.exec(std::string("CREATE TABLE public.") + t +
                  " (id numeric PRIMARY KEY, nome varchar(20), valor numeric(15,2), taxa numeric, dia date,"
                  " codigo varchar(2), outro numeric, padrao numeric DEFAULT 7)");
  }
  // The column OUTRO takes the parameter ID, as an INSERT may name one twice.
  static std::vector<std::pair<std::string, std::string>> Colunas() {
    return {{"ID", "ID"},   {"NOME", "NOME"},     {"VALOR", "VALOR"}, {"TAXA", "TAXA"},
            {"DIA", "DIA"}, {"CODIGO", "CODIGO"}, {"OUTRO", "ID"}};
  }
  // The values in the columns' order; `invertida` adds the parameters the other way round
  // (a row may come from a list of another order).
  static TParams Linha(const std::vector<Variant>& valores, bool invertida = false) {
    const char* nomes[] = {"ID", "NOME", "VALOR", "TAXA", "DIA", "CODIGO"};
    TParams p;
    for (std::size_t i = 0; i < 6; ++i) {
      const std::size_t j = invertida ? 5 - i : i;
      p.Add(nomes[j]).SetValue(valores.at(j));
    }
    return p;
  }
};

TEST_F(CopyRows, WritesWhatTheSameInsertWrites) {
  const Variant dia = Variant::FromDateTime(EncodeDate(2026, 12, 31) + EncodeTime(10, 20, 30, 0));
  const std::vector<std::vector<Variant>> linhas = {
      {Variant(1.0), Variant("Tab\taqui"), Variant(2.345), Variant(0.00001), dia, Variant(12.0)},
      {Variant(2.0), Variant("linha\nnova\r"), Variant(100000.0), Variant(1e20), Variant(), Variant("AB")},
      {Variant(3.0), Variant("barra \\N \\t"), Variant(-0.005), Variant(1.0 / 3), Variant(), Variant("")},
      {Variant(4), Variant(""), Variant(), Variant(7), dia, Variant()},
  };
  db.StartTransaction();
  TCopyRows copia(db, "PUBLIC.COPIADA", Colunas());
  TBatch lote(db);
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const auto& linha = linhas[i];
    const TParams p = Linha(linha, i % 2 == 1);
    copia.Add(p);
    lote.Add(
        "INSERT INTO PUBLIC.INSERIDA (ID, NOME, VALOR, TAXA, DIA, CODIGO, OUTRO)"
        " VALUES (:ID, :NOME, :VALOR, :TAXA, :DIA, :CODIGO, :ID)",
        p);
  }
  EXPECT_EQ(copia.Count(), 4);
  copia.Execute();
  EXPECT_EQ(copia.Count(), 0);
  copia.Execute();  // nothing queued: nothing sent
  lote.Execute();
  db.Commit();
  EXPECT_EQ(Scalar("SELECT count(*) FROM public.copiada"), "4");
  EXPECT_EQ(Scalar("SELECT count(*) FROM (SELECT * FROM public.copiada EXCEPT SELECT * FROM public.inserida) d"), "0");
  EXPECT_EQ(Scalar("SELECT nome FROM public.copiada WHERE id = 3"), "barra \\N \\t");
  EXPECT_EQ(Scalar("SELECT count(*) FROM public.copiada WHERE nome IS NULL AND codigo IS NULL AND padrao = 7"), "1");
}

TEST_F(CopyRows, ARefusedRowLeavesNothingAndTheConnectionGoesOn) {
  const TParams um = Linha({Variant(1.0), Variant("Um"), Variant(1.0), Variant(), Variant(), Variant()});
  for (const bool inTransaction : {false, true}) {
    SCOPED_TRACE(inTransaction ? "inside a transaction" : "outside");
    if (inTransaction) db.StartTransaction();
    TCopyRows copia(db, "PUBLIC.COPIADA", Colunas());
    copia.Add(um);
    copia.Add(Linha({Variant(2.0), Variant("Dois"), Variant(2.0), Variant(), Variant(), Variant("ABC")}));
    EXPECT_THROW(copia.Execute(), EDatabaseError);
    if (inTransaction) db.Rollback();
    EXPECT_EQ(Scalar("SELECT count(*) FROM public.copiada"), "0");
    copia.Add(um);
    copia.Execute();
    EXPECT_EQ(Scalar("SELECT count(*) FROM public.copiada"), "1");
    server.exec("DELETE FROM public.copiada");
  }
  EXPECT_THROW(TCopyRows(db, "PUBLIC.COPIADA; DROP", Colunas()), EDatabaseError);
}

// Inside a transaction the rows go as they are added: a statement in between finds those
// before it, and the rows after it are written by Execute. A copy never executed fails the
// transaction, whose COMMIT then says so.
TEST_F(CopyRows, InsideATransactionTheRowsGoAsTheyAreAdded) {
  const auto linha = [](double id) {
    return Linha({Variant(id), Variant("Linha"), Variant(1.0), Variant(), Variant(), Variant()});
  };
  db.StartTransaction();
  {
    TCopyRows copia(db, "PUBLIC.COPIADA", Colunas());
    copia.Add(linha(1));
    copia.Add(linha(2));
    auto q = Query("SELECT COUNT(*) N FROM PUBLIC.COPIADA");
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), 2);
    copia.Add(linha(3));
    copia.Add(linha(4));
    EXPECT_EQ(copia.Count(), 4);
    copia.Execute();
  }
  db.Commit();
  EXPECT_EQ(Scalar("SELECT string_agg(id::text, ',' ORDER BY id) FROM public.copiada"), "1,2,3,4");

  db.StartTransaction();
  {
    TCopyRows copia(db, "PUBLIC.COPIADA", Colunas());
    copia.Add(linha(5));
  }
  EXPECT_THROW(db.Commit(), EDatabaseError);
  EXPECT_FALSE(db.InTransaction());
  EXPECT_EQ(Scalar("SELECT count(*) FROM public.copiada"), "4");
}

}  // namespace
