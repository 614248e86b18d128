/*
 * Pins down how a Variant takes its kind from its constructor, converts to other types and
 * compares, and how the exception classes relate. Conversions are checked in both directions where
 * text is involved, with the decimal comma and day-first dates. Null converts quietly to an empty
 * or zero value, while text that cannot be read raises EConvertError.
 */
#include "platform/base/exceptions.h"
#include "platform/base/variant.h"

#include <gtest/gtest.h>

namespace {

TEST(Variant, KindsFromEachConstructor) {
  EXPECT_EQ(Variant().Kind(), VariantKind::Null);
  EXPECT_TRUE(Variant::Null().IsNull());
  // A string literal converts to bool by a standard conversion, which C++ prefers over building a
  // std::string, so this catches a literal that ends up as Boolean.
  EXPECT_EQ(Variant("x").Kind(), VariantKind::Text);
  EXPECT_EQ(Variant(std::string("x")).Kind(), VariantKind::Text);
  EXPECT_EQ(Variant(1).Kind(), VariantKind::Integer);
  // A value past 32 bits must remain an integer and not turn into a float.
  EXPECT_EQ(Variant(std::int64_t{1} << 40).Kind(), VariantKind::Integer);
  EXPECT_EQ(Variant(1.0).Kind(), VariantKind::Float);
  EXPECT_EQ(Variant(true).Kind(), VariantKind::Boolean);
  EXPECT_EQ(Variant::FromDateTime(1).Kind(), VariantKind::DateTime);
  // The explicit length is needed because a plain literal would end at its first zero byte.
  EXPECT_EQ(Variant::FromBlob(std::string("\0\1", 2)).Kind(), VariantKind::Blob);
  EXPECT_FALSE(Variant("").IsNull());  // an empty text is a value
}

TEST(Variant, AsString) {
  EXPECT_EQ(Variant().AsString(), "");
  EXPECT_EQ(Variant(1.5).AsString(), "1,5");
  EXPECT_EQ(Variant(-42).AsString(), "-42");
  EXPECT_EQ(Variant(true).AsString(), "True");
  // A date at midnight is written without a time; the next case has one and shows it.
  EXPECT_EQ(Variant::FromDateTime(EncodeDate(2024, 3, 5)).AsString(), "05/03/2024");
  EXPECT_EQ(Variant::FromDateTime(EncodeDateTime(2024, 3, 5, 14, 0, 1)).AsString(), "05/03/2024 14:00:01");
  EXPECT_EQ(Variant::FromBlob(std::string("a\0b", 3)).AsString(), std::string("a\0b", 3));
}

TEST(Variant, NumbersFromTextUseTheDecimalComma) {
  EXPECT_DOUBLE_EQ(Variant("1,5").AsFloat(), 1.5);
  EXPECT_DOUBLE_EQ(Variant(" 10 ").AsFloat(), 10);
  EXPECT_EQ(Variant("42").AsInteger(), 42);
  // 2,5 lies midway and goes to the even 2, as 3.5 below goes to 4.
  EXPECT_EQ(Variant("2,5").AsInteger(), 2);  // halves to even
  EXPECT_EQ(Variant(3.5).AsInteger(), 4);
  EXPECT_EQ(Variant().AsFloat(), 0);
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_DOUBLE_EQ(Variant::FromDateTime(45000.25).AsFloat(), 45000.25);
  // Empty text is refused although Null gives 0, and "1.5" is refused because the point is not the
  // decimal separator.
  for (const Variant& bad : {Variant("abc"), Variant(""), Variant("1.5")}) {
    EXPECT_THROW(bad.AsFloat(), EConvertError) << bad.AsString();
    EXPECT_THROW(bad.AsInteger(), EConvertError) << bad.AsString();
  }
  try {
    Variant("abc").AsFloat();
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' não é um valor numérico válido");
  }
}

TEST(Variant, DatesAndBooleans) {
  EXPECT_EQ(Variant("05/03/2024").AsDateTime(), EncodeDate(2024, 3, 5));
  EXPECT_EQ(Variant("05/03/2024 10:30:00").AsDateTime(), EncodeDateTime(2024, 3, 5, 10, 30, 0));
  // A plain number is taken as the day serial itself.
  EXPECT_EQ(Variant(45000).AsDateTime(), 45000);
  EXPECT_EQ(Variant().AsDateTime(), 0);
  EXPECT_THROW(Variant("32/01/2024").AsDateTime(), EConvertError);
  EXPECT_TRUE(Variant("true").AsBoolean());
  EXPECT_FALSE(Variant("False").AsBoolean());
  EXPECT_TRUE(Variant(1).AsBoolean());
  EXPECT_FALSE(Variant().AsBoolean());
  EXPECT_THROW(Variant("talvez").AsBoolean(), EConvertError);
}

TEST(Variant, Equality) {
  EXPECT_EQ(Variant(), Variant::Null());
  EXPECT_NE(Variant(), Variant(""));
  EXPECT_NE(Variant(), Variant(0));
  // Integer and float compare by numeric value, so the differing kinds do not matter.
  EXPECT_EQ(Variant(2), Variant(2.0));
  EXPECT_EQ(Variant("a"), Variant("a"));
  EXPECT_NE(Variant("a"), Variant("A"));
  EXPECT_EQ(Variant::FromDateTime(45000), Variant(45000));
  EXPECT_EQ(Variant(1.5), Variant("1,5"));  // compared as text
  // The first number is 2^53 + 1, which no double can hold; comparing both as doubles would make
  // them equal.
  EXPECT_NE(Variant(std::int64_t{9007199254740993}), Variant(std::int64_t{9007199254740992}));
}

TEST(Exceptions, FamilyAndSilentAbort) {
  EXPECT_THROW(Abort(), EAbort);
  try {
    Abort();
  } catch (const Exception& e) {
    // Catching by reference to the base keeps the real type, so a general handler can still
    // recognise an EAbort.
    EXPECT_NE(dynamic_cast<const EAbort*>(&e), nullptr);
  }
  const EDatabaseError error("ORA-00001: unique constraint");
  EXPECT_STREQ(error.what(), "ORA-00001: unique constraint");
  // Binding the temporary to a const reference keeps it alive until the end of the test.
  const std::exception& base = EConvertError("x");
  EXPECT_STREQ(base.what(), "x");
}

}  // namespace
