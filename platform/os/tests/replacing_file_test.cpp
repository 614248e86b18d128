// Files written where others may write: never through a link at the target's name, and, when
// asked not to replace, never over whatever holds the name.
#include "platform/os/replacing_file.h"
#include "platform/os/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

// Counts the names directly in the folder. A link counts as one entry even when it points at
// nothing.
std::size_t Entradas(const std::filesystem::path& pasta) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(pasta)) ++n;
  return n;
}

TEST(ExclusiveFile, ALinkAtTheNameIsNeverFollowed) {
  TTestFolder pasta;
  const auto alvo = pasta / "nota.xml", vitima = pasta / "vitima", ausente = pasta / "ausente";
  WriteFile(vitima, "intacta");
  std::filesystem::create_symlink(vitima, alvo);
  EXPECT_FALSE(os::GravaArquivoExclusivo(alvo, "novo", false)) << "the link holds the name";
  std::filesystem::remove(alvo);
  // A plain open-and-create would follow this link and make `ausente`, so the checks look at that
  // name as well as at the return value.
  std::filesystem::create_symlink(ausente, alvo);  // pointing at nothing yet
  EXPECT_FALSE(os::GravaArquivoExclusivo(alvo, "novo", false));
  EXPECT_FALSE(std::filesystem::exists(ausente));
  EXPECT_TRUE(os::GravaArquivoExclusivo(alvo, "novo", true)) << "replacing takes the link's place";
  EXPECT_FALSE(std::filesystem::is_symlink(alvo));
  EXPECT_EQ(ReadFile(alvo), "novo");
  // Replacing must exchange the name itself; writing through the first link would have changed
  // this file.
  EXPECT_EQ(ReadFile(vitima), "intacta");
  EXPECT_FALSE(std::filesystem::exists(ausente));
  // The two entries are `alvo` and `vitima`.
  EXPECT_EQ(Entradas(pasta.Path()), 2u) << "no temporary file stays";

  EXPECT_FALSE(os::GravaArquivoExclusivo(alvo, "outro", false)) << "a file already there stays";
  EXPECT_EQ(ReadFile(alvo), "novo");
  EXPECT_TRUE(os::GravaArquivoExclusivo(pasta / "nova.xml", "nova", false));
  EXPECT_EQ(ReadFile(pasta / "nova.xml"), "nova");
  EXPECT_THROW(os::GravaArquivoExclusivo(pasta / "sem" / "pasta.xml", "x", false), os::EOSError);
  // Only nova.xml was added: the refused write and the one into a missing folder leave nothing
  // behind.
  EXPECT_EQ(Entradas(pasta.Path()), 3u);
}

}  // namespace
