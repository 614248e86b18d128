// The connection's session state of NORVA.PKG_NORVA, NORVA.PKG_RPL and SET_NLS_PARAMETERS.
#include <gtest/gtest.h>

#include "tests/support/test_database.h"

using recv::testing::TestDatabase;

// A company chosen by set_empresa lasts only for the connection that ran it, so the set and the
// read share one SQL string; the next scalar call no longer sees company 2.
TEST(ServerSession, CompanyIsOnePerConnectionUntilChosen) {
  TestDatabase db;
  // Company 2 has to be stored first, because set_empresa refuses a code that is not registered.
  db.exec("INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'FILIAL')");
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__get_empresa()"), "1");
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__set_empresa(2); SELECT norva.pkg_norva__get_empresa()"), "2");
  // A new connection starts again from company 1.
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__get_empresa()"), "1");
}

TEST(ServerSession, SetEmpresaRefusesAnUnknownOrMissingCompany) {
  TestDatabase db;
  try {
    db.exec("SELECT norva.pkg_norva__set_empresa(9)");
    // FAIL() records the failure and returns from the test, so the catch block sees only the error
    // raised by the database.
    FAIL() << "company 9 accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Empresa 9 não cadastrada!"), std::string::npos) << e.what();
  }
  try {
    db.exec("SELECT norva.pkg_norva__set_empresa(NULL)");
    FAIL() << "no company accepted";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Empresa não informada!"), std::string::npos) << e.what();
  }
}

TEST(ServerSession, UsuarioDefaultsToTheLoginAndBlankRestoresIt) {
  TestDatabase db;
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__get_usuario()"), "POSTGRES");
  // Surrounding blanks are trimmed and the name is stored in upper case.
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__set_usuario(' mslima '); SELECT norva.pkg_norva__get_usuario()"),
            "MSLIMA");
  // A name is set first, so the blank one has something to undo.
  EXPECT_EQ(db.scalar("SELECT norva.pkg_norva__set_usuario('MSLIMA'); SELECT norva.pkg_norva__set_usuario('  ');"
                      "SELECT norva.pkg_norva__get_usuario()"),
            "POSTGRES");
}

TEST(ServerSession, ReplicationModeIsSwitchedPerConnection) {
  TestDatabase db;
  EXPECT_EQ(db.scalar("SELECT norva.pkg_rpl__is_replication_mode()"), "f");
  EXPECT_EQ(db.scalar("SELECT norva.pkg_rpl__enable_replication_mode(); SELECT norva.pkg_rpl__is_replication_mode()"),
            "t");
  EXPECT_EQ(
      db.scalar("SELECT norva.pkg_rpl__enable_replication_mode(); SELECT norva.pkg_rpl__disable_replication_mode();"
                "SELECT norva.pkg_rpl__is_replication_mode()"),
      "f");
  // Leaves the mode on when its connection ends; the next call must still read "f".
  EXPECT_EQ(db.scalar("SELECT norva.pkg_rpl__enable_replication_mode(); SELECT 1"), "1");
  EXPECT_EQ(db.scalar("SELECT norva.pkg_rpl__is_replication_mode()"), "f");
}

TEST(ServerSession, NlsParametersReadTypedDatesDayFirstAndKeepIsoOutput) {
  TestDatabase db;
  // 05/03 must come out as 5 March, not 3 May, with the year first in the output.
  EXPECT_EQ(db.scalar("SELECT norva.set_nls_parameters(); SELECT '05/03/2024 14:30'::timestamp::text"),
            "2024-03-05 14:30:00");
}
