/*
 * Replaces xdg-open and lp with small scripts in a folder that is the whole PATH, then checks the
 * arguments they logged. A program that was not installed therefore cannot be found, whatever the
 * machine has. Tests call Install first, run the shell function and read the result with Log.
 */
#include "platform/os/shell.h"

#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Stand-ins for xdg-open and lp on PATH that write their arguments, one per line, to a log.
class ShellTest : public ::testing::Test {
protected:
  // The script sets its own PATH, since the inherited one holds just the test folder and `mv`
  // would not be found. It writes to a ".part" file and renames it, so a log that exists is
  // already complete.
  void Install(const std::string& program, int exitCode) {
    const auto script = folder_ / program;
    const std::string log = (folder_ / (program + ".log")).string();
    WriteFile(script,
              "#!/bin/sh\nPATH=/usr/bin:/bin\n"
              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                  log +
                  ".part'\n"
                  "mv '" +
                  log + ".part' '" + log +
                  "'\n"
                  "exit " +
                  std::to_string(exitCode) + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  std::string Log(const std::string& program) {
    const auto log = folder_ / (program + ".log");
    // ShellOpen returns before the program has run, so the log is awaited for up to 500 × 10 ms,
    // about 5 s. If it never comes, the answer is empty.
    for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(log);
  }

  TTestFolder folder_;
  // Uses folder_, so it must stay declared after it; PATH is also restored before the folder goes.
  TScopedEnv path_{"PATH", folder_.Path().string()};
};

TEST_F(ShellTest, OpenAndPrintPassTheAbsoluteFileName) {
  Install("xdg-open", 0);
  Install("lp", 0);
  const auto file = folder_ / "Danfe 01.pdf";
  WriteFile(file, "%PDF");
  EXPECT_TRUE(os::ShellOpen(file));
  EXPECT_EQ(Log("xdg-open"), file.string() + "\n");

  const auto cwd = std::filesystem::current_path();
  // The relative name below resolves against this folder, which gives the path expected in the
  // log.
  std::filesystem::current_path(folder_.Path());
  EXPECT_TRUE(os::ShellPrint("-d x.pdf"));  // relative, starting like an option
  std::filesystem::current_path(cwd);
  EXPECT_EQ(Log("lp"), "--\n" + (folder_ / "-d x.pdf").string() + "\n");
}

TEST_F(ShellTest, OnlyWebAddressesReachTheBrowser) {
  Install("xdg-open", 0);
  EXPECT_TRUE(os::ShellOpenUrl("HTTP://127.0.0.1:8080/norva-nfe/"));
  EXPECT_EQ(Log("xdg-open"), "HTTP://127.0.0.1:8080/norva-nfe/\n");
  // Without this, the later Log call would find the old file at once and not wait for the new one.
  std::filesystem::remove(folder_ / "xdg-open.log");
  for (const char* refused : {"file:///etc/passwd", "/usr/bin/xterm", "-h", "javascript:alert(1)", "https:x", ""})
    EXPECT_FALSE(os::ShellOpenUrl(refused)) << refused;
  EXPECT_TRUE(os::ShellOpenUrl("https://emissor.local/"));
  EXPECT_EQ(Log("xdg-open"), "https://emissor.local/\n");  // none of the refused ones ran it
}

TEST_F(ShellTest, FailuresAnswerFalse) {
  EXPECT_FALSE(os::ShellOpenUrl("http://127.0.0.1/"));  // no xdg-open installed
  EXPECT_FALSE(os::ShellOpen(folder_ / "a.pdf"));       // no xdg-open installed
  EXPECT_FALSE(os::ShellPrint(folder_ / "a.pdf"));      // no lp installed
  Install("lp", 1);                                     // lp refuses the job
  EXPECT_FALSE(os::ShellPrint(folder_ / "a.pdf"));
}

}  // namespace
