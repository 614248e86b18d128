#include "core/shell_files.h"

#include "platform/base/exceptions.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Stand-ins for xdg-open and lp on PATH that append their arguments, one per line, to a log.
class ShellFilesTest : public ::testing::Test {
protected:
  void Install(const std::string& program) {
    const auto script = folder_ / program;
    const std::string log = (folder_ / (program + ".log")).string();
    WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" + log + "'\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  // xdg-open is not waited for.
  std::string Log(const std::string& program, bool wait = false) {
    const auto log = folder_ / (program + ".log");
    for (int i = 0; wait && i < 500 && !std::filesystem::exists(log); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(log);
  }

  TTestFolder folder_;
  TScopedEnv path_{"PATH", folder_.Path().string() + ":/usr/bin:/bin"};
};

TEST_F(ShellFilesTest, OnlyAnExistingFileGoesToTheDesktop) {
  Install("xdg-open");
  Install("lp");
  const auto nota = folder_ / "Danfe 25032024.pdf";
  WriteFile(nota, "%PDF");
  std::filesystem::create_directory(folder_ / "pasta");

  for (const auto& ausente : {folder_ / "ausente.pdf", folder_ / "pasta", std::filesystem::path()}) {
    EXPECT_FALSE(ImprimeArquivo(ausente.string())) << ausente;
    EXPECT_FALSE(AbreArquivo(ausente.string())) << ausente;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "lp.log"));  // lp is waited for: nothing ran

  EXPECT_TRUE(ImprimeArquivo(nota.string()));
  EXPECT_EQ(Log("lp"), "--\n" + nota.string() + "\n");
  EXPECT_TRUE(AbreArquivo(nota.string()));
  EXPECT_EQ(Log("xdg-open", true), nota.string() + "\n");
}

TEST_F(ShellFilesTest, AnExistingFileAnswersTrueWhateverTheDesktopDoes) {
  TScopedEnv semProgramas{"PATH", folder_.Path().string()};  // neither xdg-open nor lp
  const auto nota = folder_ / "a.pdf";
  WriteFile(nota, "%PDF");
  EXPECT_TRUE(AbreArquivo(nota.string()));
  EXPECT_TRUE(ImprimeArquivo(nota.string()));
}

}  // namespace

namespace {

// The copies of stored files go to the user's own folder under TMPDIR, created private; a
// folder of that name open to others, or a link in its place, is refused before anything is
// written.
TEST(PastaTemporariaPrivadaTest, TheCopyGoesToTheUsersPrivateFolderAndNothingElseIsTrusted) {
  TTestFolder tmp;
  TScopedEnv tmpdir{"TMPDIR", tmp.Path().string()};
  TScopedEnv path{"PATH", tmp.Path().string()};  // no xdg-open: the open is not reported
  const std::filesystem::path pasta = PastaTemporariaPrivada();
  EXPECT_EQ(pasta.parent_path(), tmp.Path());
  EXPECT_EQ(std::filesystem::status(pasta).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(AbreAnexoTemporario("c:\\docs\\..\\nf.pdf", "%PDF"), (pasta / "nf.pdf").string());
  EXPECT_EQ(ReadFile(pasta / "nf.pdf"), "%PDF");

  std::filesystem::permissions(pasta, std::filesystem::perms::others_write, std::filesystem::perm_options::add);
  EXPECT_THROW(PastaTemporariaPrivada(), Exception) << "open to others";
  std::filesystem::remove_all(pasta);
  std::filesystem::create_directory(tmp.Path() / "alvo");
  std::filesystem::create_directory_symlink(tmp.Path() / "alvo", pasta);
  EXPECT_THROW(AbreAnexoTemporario("nf.pdf", "%PDF"), Exception) << "a link in its place";
  EXPECT_FALSE(std::filesystem::exists(tmp.Path() / "alvo" / "nf.pdf"));
}

}  // namespace
