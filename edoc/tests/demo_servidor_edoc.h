#pragma once
// The demo rows as scripts/run loads them, the module's database open on them, and the
// document-server stand-in on a free port of this test, where company 1 reaches it (only the
// port moves; the rest of company 1's settings are the demo's).
#include "edoc/testing/document_server_stub.h"

#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

struct TDemoServidorEDoc {
  TDemoServidorEDoc() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The manager checks the certificate's expiry when it opens.
    stub.Start();
    stub.DefineVencimentoCertificado("15/12/2099 23:59:59");
    Executa("UPDATE NORVA_NFE.PARAMETROS SET EDOC_HOST = '127.0.0.1', EDOC_PORTA = :PORTA WHERE CODIGO_EMPRESA = 1",
            {{"PORTA", Variant(static_cast<double>(stub.Porta()))}});
  }
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  TDocumentServerStub stub;
};
