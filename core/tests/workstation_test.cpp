/*
 * Checks how NomeEstacao chooses between the ClientName variable and the computer name. The tests
 * change the process environment, so the fixture saves the variable before each and restores it
 * afterwards.
 */
#include "core/workstation.h"

#include "platform/base/text.h"
#include "platform/os/system_info.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>

namespace {

// Sets ClientName for one test and puts the former value back.
class ClientNameTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (const char* v = std::getenv("ClientName")) antes_ = v;
  }
  void TearDown() override {
    if (antes_)
      setenv("ClientName", antes_->c_str(), 1);
    else
      unsetenv("ClientName");
  }
  static std::string Computador() { return UpperCase(os::ComputerName()); }

private:
  // Empty when the variable was unset, which TearDown must tell apart from a variable set to an
  // empty text.
  std::optional<std::string> antes_;
};

TEST_F(ClientNameTest, UsesAUsableClientNameInUpperCase) {
  setenv("ClientName", "caixa-02", 1);
  EXPECT_EQ(NomeEstacao(), "CAIXA-02");
  setenv("ClientName", "estação", 1);
  EXPECT_EQ(NomeEstacao(), "ESTAÇÃO");
}

TEST_F(ClientNameTest, FallsBackToTheComputerName) {
  unsetenv("ClientName");
  EXPECT_EQ(NomeEstacao(), Computador());
  // Each value breaks one rule. The last literal is split because the hex escape would otherwise
  // take in the digits 01.
  for (const char* inutil : {"", "Console", "MS Sans Serif", "abc", "pc?01", "pcÿ01",
                             "pc\xFF"
                             "01"}) {
    setenv("ClientName", inutil, 1);
    EXPECT_EQ(NomeEstacao(), Computador()) << inutil;
  }
}

}  // namespace
