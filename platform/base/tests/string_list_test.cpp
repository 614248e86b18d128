/*
 * Exercises the list as plain lines, as "NAME=value" pairs and as an object whose owner listens
 * for changes. The hook test counts calls, so it also catches an operation that notifies twice.
 */
#include "platform/base/string_list.h"

#include <gtest/gtest.h>

namespace {

TEST(StringList, LinesAndText) {
  TStringList sql;
  sql.Add("SELECT *");
  sql.Add("FROM DUAL");
  EXPECT_EQ(sql.Text(), "SELECT *\nFROM DUAL\n");
  sql.Insert(1, "/*PRG #1754*/");
  sql.Delete(0);
  EXPECT_EQ(sql.Text(), "/*PRG #1754*/\nFROM DUAL\n");
  // Mixes the three line endings; "\n\n" yields an empty line, and the final "d" needs no
  // terminator.
  sql.SetText("a\r\nb\rc\n\nd");
  EXPECT_EQ(sql, (TStringList{"a", "b", "c", "", "d"}));
  EXPECT_EQ(sql.IndexOf("C"), 2);
  EXPECT_EQ(sql.IndexOf("x"), -1);
  EXPECT_THROW(sql.Delete(5), std::out_of_range);
}

TEST(StringList, NameValueLines) {
  TStringList params{"SERVER NAME=orcl", "USER NAME=norva", "PASSWORD=a=b"};
  EXPECT_EQ(params.Values("user name"), "norva");
  EXPECT_EQ(params.Values("PASSWORD"), "a=b");  // the value keeps later "="
  EXPECT_EQ(params.Values("missing"), "");
  params.SetValue("BLOB SIZE", "32768");
  // The whole line is replaced, so the name takes the new spelling and its lower case shows up in
  // Names(0).
  params.SetValue("server name", "other");
  EXPECT_EQ(params.Names(0), "server name");
  EXPECT_EQ(params.ValueFromIndex(0), "other");
  EXPECT_EQ(params.Values("BLOB SIZE"), "32768");
  params.SetValue("PASSWORD", "");
  EXPECT_EQ(params.IndexOfName("PASSWORD"), -1);
  // Three lines at the start, one appended and one removed.
  EXPECT_EQ(params.Count(), 3);
}

TEST(StringList, OwnerHearsEveryChangeButCopiesDoNotTakeItsHook) {
  TStringList sql;
  int changes = 0;
  sql.OnChange = [&] { ++changes; };
  sql.SetText("SELECT 1\nFROM DUAL");
  sql.Add("WHERE 1 = 1");
  sql.Set(0, "SELECT 2");
  sql.Insert(0, "/* PRG */");
  sql.Delete(0);
  // The name is absent, so this appends through Add and must count once.
  sql.SetValue("A", "1");
  sql.Clear();
  EXPECT_EQ(changes, 7);

  TStringList copy = sql;
  copy.Add("x");  // the copy has no owner to tell
  sql = copy;     // assigning keeps the owner's hook and tells it
  EXPECT_EQ(changes, 8);
  EXPECT_EQ(sql, copy);
}

}  // namespace
