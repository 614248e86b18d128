/*
 * Starts real programs to check what RunAndWait answers, that arguments pass unchanged and that a
 * failed start raises EOSError instead of looking like an exit code.
 */
#include "platform/os/process.h"

#include "platform/os/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(RunAndWait, AnswersTheExitCode) {
  struct Case {
    std::vector<std::string> command;
    int expected;
  };
  // Death by a signal is reported as 128 plus its number, as shells do: the last command kills
  // itself with SIGTERM, 15, giving 143.
  const Case cases[] = {
      {{"true"}, 0},
      {{"sh", "-c", "exit 3"}, 3},
      {{"/bin/sh", "-c", "exit 255"}, 255},
      {{"sh", "-c", "kill -TERM $$"}, 128 + 15},
  };
  for (const Case& c : cases) EXPECT_EQ(os::RunAndWait(c.command), c.expected) << c.command.back();
}

TEST(RunAndWait, ArgumentsReachTheProgramAsTheyStand) {
  TTestFolder folder;
  const std::string argument = "a  b \"c\" 'd' $HOME `id`; rm -rf x | y > z \\ ção";
  const auto out = folder / "saída com espaço.txt";
  // After `sh -c` and the script, the next word becomes $0, so `argument` is $1 and `out` is $2.
  // The script quotes both, so any change to the text would come from RunAndWait.
  EXPECT_EQ(os::RunAndWait({"sh", "-c", "printf '%s' \"$1\" > \"$2\"", "sh", argument, out}), 0);
  EXPECT_EQ(ReadFile(out), argument);
}

TEST(RunAndWait, ProgramThatCannotStartRaises) {
  EXPECT_THROW(os::RunAndWait({"recv-no-such-program"}), os::EOSError);
  // The system's reason in Portuguese, as every text the clerk may read.
  try {
    os::RunAndWait({"/recv/no/such/program"});
    ADD_FAILURE() << "started";
  } catch (const os::EOSError& e) {
    EXPECT_EQ(e.Message(), "Não foi possível executar \"/recv/no/such/program\": arquivo ou pasta inexistente");
  }
  EXPECT_THROW(os::RunAndWait({}), os::EOSError);
  TTestFolder folder;
  WriteFile(folder / "nao-executavel", "#!/bin/sh\n");  // no execute permission
  EXPECT_THROW(os::RunAndWait({(folder / "nao-executavel").string()}), os::EOSError);
  EXPECT_THROW(os::Start({"recv-no-such-program"}), os::EOSError);
}

}  // namespace
