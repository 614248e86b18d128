/*
 * Exercises TUserSettings on real files in a temporary folder, with the location given either by
 * environment variables or by the constructor. Values must pass between instances through the file
 * alone. The damaged and unwritable cases fix the contrast between reading, which falls back to
 * empty, and writing, which raises.
 */
#include "platform/os/settings.h"

#include "platform/os/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kKey = "Software\\Zentrova\\preferencias\\NotaEntradaImportacaoXML";

TEST(UserSettings, ValuesSurviveANewInstanceAndIgnoreCase) {
  TTestFolder folder;
  // Set before any TUserSettings is built, because the default constructor works out its path at
  // that moment. Declared after `folder`, it is restored before the folder is removed.
  TScopedEnv own("RECV_CONFIG_DIR", folder.Path().string());
  {
    os::TUserSettings settings;
    settings.WriteString(kKey, "caminho", "/home/joão/XML de entrada/nota \"1\".xml");
    settings.WriteString(kKey, "caminhoBackup", "/srv/backup");
    settings.WriteString("Software\\Outro", "caminho", "outro");
  }
  os::TUserSettings settings;
  EXPECT_EQ(settings.File(), folder / "settings.json");
  EXPECT_EQ(settings.ReadString(kKey, "caminho"), "/home/joão/XML de entrada/nota \"1\".xml");
  // Outer backslashes and case both differ from the key as written, and still the same value is
  // found.
  EXPECT_EQ(settings.ReadString("\\software\\ZENTROVA\\Preferencias\\notaentradaimportacaoxml\\", "CAMINHOBACKUP"),
            "/srv/backup");
  EXPECT_EQ(settings.ReadString("Software\\Outro", "caminho"), "outro");

  settings.WriteString(kKey, "CaminhoBackup", "/srv/novo");  // replaces, adds no second value
  EXPECT_EQ(settings.ReadString(kKey, "caminhoBackup"), "/srv/novo");
  // The raw file is searched because a leftover second entry would stay hidden behind the first
  // match that ReadString returns.
  EXPECT_EQ(ReadFile(settings.File()).find("/srv/backup"), std::string::npos);

  settings.DeleteValue(kKey, "caminho");
  EXPECT_FALSE(settings.ValueExists(kKey, "caminho"));
  EXPECT_EQ(settings.ReadString(kKey, "caminho", "padrão"), "padrão");
  EXPECT_EQ(settings.ReadString("Software\\Nenhuma", "caminho"), std::nullopt);
  EXPECT_EQ(std::filesystem::status(settings.File()).permissions() &
                (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);  // per-user: not readable by others
}

TEST(UserSettings, DefaultFileFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> own, xdg, home;
    std::string expected;
  };
  // The cases step down the order of precedence. In the last one the first two variables are set
  // but empty, which must count the same as unset.
  const Case cases[] = {
      {"/o", "/x", "/h", "/o/settings.json"},
      {std::nullopt, "/x", "/h", "/x/recvdesk/settings.json"},
      {"", "", "/h", "/h/.config/recvdesk/settings.json"},
  };
  for (const Case& c : cases) {
    // These restore the variables at the end of each pass, so no case sees the values of the one
    // before.
    TScopedEnv own("RECV_CONFIG_DIR", c.own), xdg("XDG_CONFIG_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(os::TUserSettings::DefaultFile(), c.expected);
  }
}

TEST(UserSettings, DamagedFileReadsEmptyAndIsReplacedOnWrite) {
  TTestFolder folder;
  os::TUserSettings settings(folder / "sub" / "settings.json");  // folder created on write
  EXPECT_FALSE(settings.ValueExists(kKey, "caminho"));
  settings.WriteString(kKey, "caminho", "/a");
  // The broken text takes the place of a file holding "/a"; the next write starts from empty
  // settings and does not try to repair it.
  WriteFile(settings.File(), "{ not json");
  EXPECT_FALSE(settings.ValueExists(kKey, "caminho"));
  settings.WriteString(kKey, "caminho", "/b");
  EXPECT_EQ(settings.ReadString(kKey, "caminho"), "/b");
}

TEST(UserSettings, UnwritableFileRaisesAndLeavesNoTrace) {
  TTestFolder folder;
  WriteFile(folder / "arquivo", "x");  // a file where the folder should be
  os::TUserSettings settings(folder / "arquivo" / "settings.json");
  // The parent path is a regular file, so creating the folder fails before anything is written.
  EXPECT_THROW(settings.WriteString(kKey, "caminho", "/a"), os::EOSError);
  EXPECT_EQ(ReadFile(folder / "arquivo"), "x");
}

}  // namespace
