/*
 * Checks CriptografaTexto, which seals a text with mode 'E' and unseals it with mode 'D'. The
 * result depends on two keys: the module's, set for the whole process by DefineChaveCriptografia,
 * and the one the caller passes. The fixture sets the module's key before each of its tests, so a
 * test may replace it freely. Whatever cannot be unsealed raises an Exception and never returns a
 * damaged text.
 */
#include "core/sealing.h"

#include "platform/base/exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::MatchesRegex;

class CriptografaTextoTest : public ::testing::Test {
protected:
  void SetUp() override { DefineChaveCriptografia("chave-de-teste-do-modulo-com-47-caracteres-xyz"); }
  void TearDown() override { DefineChaveCriptografia(""); }
};

TEST_F(CriptografaTextoTest, SealsToHexAndUnsealsBack) {
  const std::string chave = "341|0001|12345-6|Carteira 109|Ação";
  const std::string selado = CriptografaTexto('E', chave, "");
  EXPECT_THAT(selado, MatchesRegex("[0-9A-F]+"));
  // Neither the text nor its plain hex form shows through ("|Carteira 109|" in hex).
  EXPECT_EQ(selado.find("7C4361727465697261203130397C"), std::string::npos);
  EXPECT_EQ(CriptografaTexto('D', selado, ""), chave);
  // Unsealing again gives the same text, so a stored value can be read any number of times.
  EXPECT_EQ(CriptografaTexto('D', selado, ""), chave);
}

TEST_F(CriptografaTextoTest, SealsDifferentlyEachTime) {
  // Equal texts give different sealed values, so sealed values cannot be compared or searched for;
  // unseal them first.
  EXPECT_NE(CriptografaTexto('E', "mesmo texto", ""), CriptografaTexto('E', "mesmo texto", ""));
}

TEST_F(CriptografaTextoTest, TheCallersKeyTakesPart) {
  const std::string selado = CriptografaTexto('E', "texto", "outra");
  EXPECT_EQ(CriptografaTexto('D', selado, "outra"), "texto");
  EXPECT_THROW(CriptografaTexto('D', selado, ""), Exception);
}

TEST_F(CriptografaTextoTest, RefusesAlteredOrForeignTexts) {
  std::string selado = CriptografaTexto('E', "texto", "");
  // A 0 becomes 1 and any other digit becomes 0, so the character always changes and is still
  // hexadecimal. The refusal therefore comes from the content, not from the hex reading.
  selado[selado.size() / 2] = selado[selado.size() / 2] == '0' ? '1' : '0';
  EXPECT_THROW(CriptografaTexto('D', selado, ""), Exception);
  EXPECT_THROW(CriptografaTexto('D', "nao e hexadecimal", ""), Exception);
  // This is valid hexadecimal, but nothing that was ever sealed.
  EXPECT_THROW(CriptografaTexto('D', "0A1B", ""), Exception);

  const std::string outro = CriptografaTexto('E', "texto", "");
  // Changing the module's key makes earlier sealed texts unreadable, even with the same caller's
  // key.
  DefineChaveCriptografia("outra chave do modulo");
  EXPECT_THROW(CriptografaTexto('D', outro, ""), Exception);
}

TEST_F(CriptografaTextoTest, EmptyTextStaysEmptyAndOtherModesFail) {
  EXPECT_EQ(CriptografaTexto('E', "", ""), "");
  EXPECT_EQ(CriptografaTexto('D', "", ""), "");
  EXPECT_THROW(CriptografaTexto('X', "texto", ""), Exception);
}

TEST(CriptografaTexto, FailsWithoutTheModulesKey) {
  DefineChaveCriptografia("");
  EXPECT_FALSE(ChaveCriptografiaDefinida());
  try {
    // The caller's key does not stand in for the module's: sealing stops with the message below.
    CriptografaTexto('E', "texto", "chave do chamador");
    FAIL() << "sealed without the module's key";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Chave de criptografia do módulo não configurada.");
  }
}

}  // namespace
