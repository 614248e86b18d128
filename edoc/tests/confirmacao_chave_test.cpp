// The note-number confirmation and the manual NFS-e key the way a clerk works them; the key
// goes into the document server's NFS-e table of a second database of the test instance.
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"

#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Drives two dialogs by scripts and expected messages queued before the call that opens the
// dialog, with Verify closing each round. The number tests look only at the dialog's answer and
// messages. The key tests also build a TspdNFSe table, point the dialog to it through environment
// variables and read the rows back. Where an exception is expected, the click handler is called
// directly on a form that is not shown.
const std::string kDivergente =
    "O Número de Documento informado (124) não corresponde com a Sequencia correta de Numeração das Notas (123). "
    "Por favor, verifique!";

TEST(ValidaNumeroNota, OnlyTheExpectedNumberConfirmsAndTheDialogStaysOpenOtherwise) {
  recv::testing::ScriptedDriver ui;
  ui.OnForm("F_eDocValidaNumeroNota")
      .Click("SpeedButton2")
      .Do([](TForm& f) { EXPECT_EQ(f.ActiveControl(), static_cast<TF_eDocValidaNumeroNota&>(f).Edit1); })
      .Type("Edit1", "124")
      .Click("SpeedButton2")
      .Do([](TForm& f) { static_cast<TF_eDocValidaNumeroNota&>(f).Edit1->SetText(""); })
      .Type("Edit1", "00123")
      .Click("SpeedButton2");
  // The messages follow the clicks: the empty field first, then 124 against 123. The third click
  // brings none, because 00123 is compared as a number and equals 123.
  ui.ExpectMessage("É necessário informar o número da Nota!").OfType(mtError);
  ui.ExpectMessage(kDivergente).OfType(mtError);
  EXPECT_TRUE(ConfirmaNumeroNota(nullptr, 123));
  ui.Verify();
  // Cancel does not print.
  ui.OnForm("F_eDocValidaNumeroNota").Type("Edit1", "123").Click("SpeedButton1");
  // The right number is in the field, yet the answer is false: it depends on the button that
  // closed the dialog, not on the text.
  EXPECT_FALSE(ConfirmaNumeroNota(nullptr, 123));
  ui.Verify();
}

TEST(ValidaNumeroNota, TextThatIsNoNumberRaisesTheConversionError) {
  ComponentPtr<TF_eDocValidaNumeroNota> f = MakeComponent<TF_eDocValidaNumeroNota>(nullptr);
  f->v_numero_nota = 12;
  // The text starts with the expected 12, so a conversion that stopped at the first letter would
  // wrongly confirm it.
  f->Edit1->SetText("12a");
  EXPECT_THROW(f->SpeedButton2Click(f->SpeedButton2), EConvertError);
  EXPECT_EQ(f->ModalResult(), mrNone);
}

class SetaChaveNFSeTest : public testing::Test {
protected:
  SetaChaveNFSeTest() {
    // RPS 412 has both a rejected and an authorised row, and 413 a rejected one, so an update that
    // filters by number alone or by situation alone touches a row it must not. X1 to X3 tell the
    // rows apart.
    nfse.exec(
        "CREATE TABLE TspdNFSe (nrps varchar(20), situacao varchar(20), nprotocolo varchar(200),\n"
        "  dtautorizacao timestamp, nnota varchar(20), codverificacao varchar(50));\n"
        "INSERT INTO TspdNFSe (nrps, situacao, nprotocolo, nnota, codverificacao) VALUES\n"
        "  ('412', 'REJEITADA', NULL, NULL, 'X1'),\n"
        "  ('412', 'AUTORIZADA', 'WXYZ-ABCD_01/12/2026 00:00:00_1_5208707', '412', 'X2'),\n"
        "  ('413', 'REJEITADA', NULL, NULL, 'X3');");
    // setenv copies the text, so the temporary connection string may end with this statement.
    setenv(VariavelBaseNFSe, nfse.conninfo().c_str(), 1);
    setenv(VariavelCodigoMunicipio, "5208707", 1);
  }
  ~SetaChaveNFSeTest() override {
    // The environment belongs to the whole process; left set, these values would reach later tests
    // after this database is gone.
    unsetenv(VariavelBaseNFSe);
    unsetenv(VariavelCodigoMunicipio);
  }

  recv::testing::TestDatabase nfse;
  recv::testing::ScriptedDriver ui;
};

TEST_F(SetaChaveNFSeTest, TheKeyInCapitalsMarksOnlyTheRejectedRpsAsSentAndASecondRunFindsNone) {
  ui.OnForm("F_eDocSetaChaveNFSe")
      .Do([](TForm& f) {
        auto& d = static_cast<TF_eDocSetaChaveNFSe&>(f);
        EXPECT_FALSE(d.edNFSe->Enabled());
        EXPECT_FALSE(d.edNFSe->TabStop());
        EXPECT_EQ(d.edNFSe->Text(), "412");
      })
      .Type("edChave", "abcd-xy")
      .Click("B_OK")
      .Do([](TForm& f) { static_cast<TF_eDocSetaChaveNFSe&>(f).edChave->SetText(""); })
      .Type("edChave", "abcd-xyz")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_eDocSetaChaveNFSe&>(f).edChave->Text(), "ABCD-XYZ"); })
      .Click("B_OK");
  // This answers the seven characters of "abcd-xy"; the eight of "abcd-xyz" are accepted.
  ui.ExpectMessage("Informe a chave!");
  ui.ExpectMessage("Ok, chave aplicada!").OfType(mtInformation);
  InformaChaveNFSe(nullptr, "412");
  ui.Verify();
  const std::string hoje = FormatDateTime("dd/mm/yyyy", Date());
  // The protocol is built as key, today's date at midnight, 1 and municipality, joined by
  // underscores. The updated row loses its X1, so NULLS FIRST lists it first. The coalesce calls
  // matter because a null would make the whole concatenation null and string_agg would drop the
  // row; the authorised row has no date and therefore ends in a blank.
  EXPECT_EQ(
      nfse.scalar(
          "SELECT string_agg(situacao || ' ' || nprotocolo || ' ' || nnota || ' ' || coalesce(codverificacao, '-')"
          " || ' ' || coalesce(to_char(dtautorizacao, 'DD/MM/YYYY HH24:MI'), ''), ';' ORDER BY codverificacao NULLS "
          "FIRST)"
          " FROM TspdNFSe WHERE nrps = '412'"),
      "ENVIADA ABCD-XYZ_" + hoje + " 00:00:00_1_5208707 412 - " + hoje +
          " 00:00;"
          "AUTORIZADA WXYZ-ABCD_01/12/2026 00:00:00_1_5208707 412 X2 ");
  EXPECT_EQ(nfse.scalar("SELECT situacao FROM TspdNFSe WHERE nrps = '413'"), "REJEITADA");

  // The second run finds no rejected RPS: it says so and stays open.
  ui.OnForm("F_eDocSetaChaveNFSe").Type("edChave", "ABCD-XYZW").Click("B_OK").Click("B_Cancela");
  ui.ExpectMessage("Nenhum RPS rejeitado com o número 412 foi encontrado. A chave não foi aplicada!").OfType(mtWarning);
  InformaChaveNFSe(nullptr, "412");
  ui.Verify();
}

TEST_F(SetaChaveNFSeTest, AnEmptyNumberOrMissingMunicipalityWritesNothingAndAnUnreachableDatabaseRaises) {
  ui.OnForm("F_eDocSetaChaveNFSe").Type("edChave", "ABCD-XYZW").Click("B_OK").Click("B_Cancela");
  // The typed key is long enough, so here the message comes from the empty number.
  ui.ExpectMessage("Informe a chave!");
  InformaChaveNFSe(nullptr, "");
  ui.Verify();

  // Five digits are treated like a code that is not set.
  setenv(VariavelCodigoMunicipio, "52087", 1);
  ui.OnForm("F_eDocSetaChaveNFSe").Type("edChave", "ABCD-XYZW").Click("B_OK").Click("B_Cancela");
  ui.ExpectMessage("Código do município não configurado!");
  InformaChaveNFSe(nullptr, "413");
  ui.Verify();
  EXPECT_EQ(nfse.scalar("SELECT count(*) FROM TspdNFSe WHERE situacao = 'REJEITADA'"), "2");

  // The full code is needed again, or the run would end at the municipality message before trying
  // to connect.
  setenv(VariavelCodigoMunicipio, "5208707", 1);
  setenv(VariavelBaseNFSe, "host=/nonexistent/socket dbname=edoc_nfse connect_timeout=2", 1);
  ComponentPtr<TF_eDocSetaChaveNFSe> f = MakeComponent<TF_eDocSetaChaveNFSe>(nullptr);
  f->edChave->SetText("ABCD-XYZW");
  f->edNFSe->SetText("413");
  EXPECT_ANY_THROW(f->B_OKClick(f->B_OK));
  // The fixture's own connection does not depend on the variable, so it can still confirm that 412
  // and 413 each keep their rejected row.
  EXPECT_EQ(nfse.scalar("SELECT count(*) FROM TspdNFSe WHERE situacao = 'REJEITADA'"), "2");
}

}  // namespace
