// The stand-alone routines: SO_NUMERO, PKG_ERRO, PKG_TITULO_PAGAR.LiberacaoVencimentoPagar and the
// NF-e situation texts.
#include <gtest/gtest.h>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;

namespace {

// A text as an SQL literal (E'' form, so "\n" in the case tables is a line break).
std::string literal(const std::string& text) {
  // Inside E'' a backslash starts an escape, so it is doubled like the quote: it's becomes
  // E'it''s'. All other bytes, accented letters included, pass unchanged.
  std::string out = "E'";
  for (char ch : text) {
    if (ch == '\'')
      out += "''";
    else if (ch == '\\')
      out += "\\\\";
    else if (ch == '\n')
      out += "\\n";
    else
      out += ch;
  }
  return out + "'";
}

}  // namespace

TEST(ServerRoutines, SoNumeroKeepsTheDigitsOnly) {
  TestDatabase db;
  struct Case {
    const char* text;
    const char* digits;  // "" = NULL
  };
  // Digits from separate places are joined, 7 and 45 giving 745, and 0012 keeps its zeros, so the
  // result has to be text and not a number.
  for (const Case& c : {Case{"03.487.152/0001-59", "03487152000159"}, Case{" Rua 7, nº 45 ", "745"},
                        Case{"0012", "0012"}, Case{"sem número", ""}, Case{"", ""}}) {
    EXPECT_EQ(db.scalar("SELECT norva.so_numero(" + literal(c.text) + ")"), c.digits) << c.text;
  }
  // An expected "" cannot tell NULL from an empty text, so here the server itself is asked.
  EXPECT_EQ(db.scalar("SELECT norva.so_numero(NULL) IS NULL"), "t");
}

TEST(ServerRoutines, DescricaoSituacaoNamesEveryLetterTheManagerWrites) {
  TestDatabase db;
  struct Case {
    const char* letra;
    const char* nf;
  };
  // The second argument chooses the wording: R is "Rejeitada" for 'NF' but "Denegada" for 'NE',
  // while 'NF' uses G for "Denegada".
  for (const Case& c :
       {Case{"D", "Em Digitação"}, Case{"P", "Processamento"}, Case{"A", "Autorizada"}, Case{"C", "Cancelada"},
        Case{"G", "Denegada"}, Case{"R", "Rejeitada"}, Case{"X", "Não Enviada"}}) {
    EXPECT_EQ(db.scalar(std::string("SELECT norva_nfe.descricao_situacao('") + c.letra + "', 'NF')"), c.nf) << c.letra;
  }
  // The goods-receipt note's own letters keep their words.
  EXPECT_EQ(db.scalar("SELECT norva_nfe.descricao_situacao('R', 'NE')"), "Denegada");
}

TEST(ServerRoutines, MensagemPkgKeepsTheMessageItself) {
  TestDatabase db;
  struct Case {
    const char* raw;
    const char* message;  // "" = NULL
  };
  // What goes is the leading ERROR: or ORA-20001: and the trailing CONTEXT, LINE and ORA-06512
  // lines. Cutting at the first line break would not do: "Nota sem itens:" has a second line that
  // belongs to the message and must stay. Outer blanks are trimmed, and a prefix with nothing
  // after it gives NULL.
  for (const Case& c : {
           Case{"ERROR:  Empresa 9 não cadastrada!\nCONTEXT:  PL/pgSQL function norva.pkg_norva__set_empresa"
                "(numeric) line 7 at RAISE",
                "Empresa 9 não cadastrada!"},
           Case{"ORA-20001: Título já baixado!\nORA-06512: at \"NORVA_FIN.PKG_TITULO_PAGAR\", line 120",
                "Título já baixado!"},
           Case{"ERROR:  column \"xyz\" does not exist\nLINE 1: SELECT xyz FROM NORVA.CONFIG_NORVA\n"
                "               ^",
                "column \"xyz\" does not exist"},
           Case{"Nota sem itens:\nInforme ao menos um item.", "Nota sem itens:\nInforme ao menos um item."},
           Case{"  Falha na integração  ", "Falha na integração"},
           Case{"ERROR:  ", ""},
           Case{"", ""},
       }) {
    EXPECT_EQ(db.scalar("SELECT norva.pkg_erro__mensagem_pkg(" + literal(c.raw) + ")"), c.message) << c.raw;
  }
}

TEST(ServerRoutines, MensagemErroWordsKnownConstraints) {
  TestDatabase db;
  struct Case {
    const char* raw;
    const char* message;
  };
  // The constraint pk_empresa gets its wording from both the PostgreSQL and the Oracle form, in
  // either case and with or without a schema in front. A constraint with no wording of its own,
  // such as pk_outra, falls back to the server's message without the prefix, as does a message
  // that names no constraint.
  for (const Case& c : {
           Case{"ERROR:  duplicate key value violates unique constraint \"pk_empresa\"\n"
                "DETAIL:  Key (codigo_empresa)=(1) already exists.",
                "Empresa já cadastrada!"},
           Case{"ORA-00001: unique constraint (NORVA_FIS.PK_EMPRESA) violated", "Empresa já cadastrada!"},
           Case{"ERROR:  new row for relation \"entidade\" violates check constraint \"ck_entidade_tipo\"",
                "Tipo de entidade deve ser F (pessoa física) ou J (pessoa jurídica)!"},
           Case{"ERROR:  duplicate key value violates unique constraint \"pk_outra\"",
                "duplicate key value violates unique constraint \"pk_outra\""},
           Case{"ERROR:  Empresa 9 não cadastrada!", "Empresa 9 não cadastrada!"},
       }) {
    EXPECT_EQ(db.scalar("SELECT norva.pkg_erro__mensagem_erro(" + literal(c.raw) + ")"), c.message) << c.raw;
  }
}

TEST(ServerRoutines, MensagemErroTranslatesTheServersOwnErrors) {
  TestDatabase db;
  // The texts as the server raises them, caught where they occur.
  const auto translated = [&](const std::string& statement) {
    // The handler swallows the error so that the batch goes on to the SELECT, and the false passed
    // to set_config keeps the text for the session, beyond the DO block's transaction. SQLERRM
    // carries no ERROR: prefix, unlike the raw texts of the other tests. If the statement raises
    // nothing, t.erro is never set and current_setting fails. The statement is PL/pgSQL, so a
    // function is called with PERFORM, and it must not contain $$.
    return db.scalar("DO $$ BEGIN " + statement +
                     "; EXCEPTION WHEN OTHERS THEN PERFORM set_config('t.erro', SQLERRM, false); END $$;"
                     "SELECT norva.pkg_erro__mensagem_erro(current_setting('t.erro'))");
  };
  // This relies on a new test database already having company 1; the next check relies on it
  // having no company 9.
  EXPECT_EQ(translated("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'OUTRA')"),
            "Empresa já cadastrada!");
  EXPECT_EQ(translated("PERFORM norva.pkg_norva__set_empresa(9)"), "Empresa 9 não cadastrada!");
}

TEST(ServerRoutines, LiberacaoVencimentoPagarFindsTheReleaseOfThatDueDate) {
  TestDatabase db;
  // The first release has no user and so serves anyone; the second is tied to MSLIMA.
  db.exec(
      "INSERT INTO norva_fin.liberacao_vencimento_pagar (sequencial_liberacao, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, data_vencimento, usuario) VALUES"
      " (1, 1, 1001, 'NF123/1', DATE '2024-05-10', NULL),"
      " (2, 1, 1001, 'NF124/1', DATE '2024-05-10', 'MSLIMA')");
  struct Case {
    const char* number;
    const char* user;
    int company;
    int supplier;
    const char* due;
    const char* released;
  };
  // The first case matches release 1, and the next four each vary it. Blanks around the number and
  // the time of day do not count, but another date, company or supplier gives 0. For release 2 the
  // user must match, ignoring case: mslima passes and OUTRO does not. NF125/1 has no release at
  // all.
  for (const Case& c : {
           Case{"NF123/1", "QUALQUER", 1, 1001, "2024-05-10", "1"},
           Case{" NF123/1 ", "QUALQUER", 1, 1001, "2024-05-10 17:45:00", "1"},
           Case{"NF123/1", "QUALQUER", 1, 1001, "2024-05-11", "0"},
           Case{"NF123/1", "QUALQUER", 2, 1001, "2024-05-10", "0"},
           Case{"NF123/1", "QUALQUER", 1, 1002, "2024-05-10", "0"},
           Case{"NF124/1", "mslima", 1, 1001, "2024-05-10", "1"},
           Case{"NF124/1", "OUTRO", 1, 1001, "2024-05-10", "0"},
           Case{"NF125/1", "MSLIMA", 1, 1001, "2024-05-10", "0"},
       }) {
    // The due date is passed as a TIMESTAMP, so a bare date means midnight and 17:45:00 reaches
    // the function intact.
    EXPECT_EQ(db.scalar("SELECT norva_fin.pkg_titulo_pagar__liberacaovencimentopagar(" + literal(c.number) + ", " +
                        literal(c.user) + ", " + std::to_string(c.company) + ", " + std::to_string(c.supplier) +
                        ", TIMESTAMP '" + c.due + "')"),
              c.released)
        << c.number << " " << c.user << " " << c.company << " " << c.supplier << " " << c.due;
  }
}
