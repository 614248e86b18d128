/*
 * Loads real system libraries to check symbol lookup, transfer of ownership and the error for a
 * missing file. It needs libz.so.1 and libc.so.6 on the machine.
 */
#include "platform/os/dynamic_library.h"

#include "platform/os/errors.h"
#include "platform/os/tests/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicLibrary, LoadsALibraryAndFindsItsFunctions) {
  os::TDynamicLibrary zlib("libz.so.1");
  auto* zlibVersion = zlib.Find<const char*()>("zlibVersion");
  ASSERT_NE(zlibVersion, nullptr);
  EXPECT_EQ(std::string(zlibVersion()).substr(0, 2), "1.");
  // An unknown symbol answers null and does not throw, so callers have to test the pointer.
  EXPECT_EQ(zlib.Symbol("recv_no_such_symbol"), nullptr);

  os::TDynamicLibrary moved = std::move(zlib);  // ownership moves; the library stays loaded
  EXPECT_NE(moved.Symbol("zlibVersion"), nullptr);
  // The emptied object must answer null, not look the name up elsewhere.
  EXPECT_EQ(zlib.Symbol("zlibVersion"), nullptr);
}

TEST(DynamicLibrary, MissingLibraryRaisesAndIsNotAvailable) {
  try {
    os::TDynamicLibrary ausente("librecv-no-such-library.so");
    FAIL() << "expected EOSError";
  } catch (const os::EOSError& e) {
    EXPECT_STREQ(e.what(),
                 "Não foi possível carregar a biblioteca \"librecv-no-such-library.so\": arquivo não encontrado");
  }
  EXPECT_FALSE(os::LibraryAvailable("librecv-no-such-library.so"));
  TTestFolder folder;
  WriteFile(folder / "falsa.so", "not a library");
  // The file exists but is no shared object: being present is not enough to count as available.
  EXPECT_FALSE(os::LibraryAvailable((folder / "falsa.so").string()));
  EXPECT_TRUE(os::LibraryAvailable("libc.so.6"));
  EXPECT_TRUE(os::LibraryAvailable("libz.so.1"));
}

}  // namespace
