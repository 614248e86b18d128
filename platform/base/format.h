#pragma once
// Display masks of the screens.
//
// FormatFloat: "0" a digit always shown, "#" a digit shown when significant, "." the place
// of the decimal separator (written ","), "," anywhere in the integer part turns on
// thousands grouping (written "."), text in quotes and other characters are copied.
// Sections "positive;negative;zero": the negative section shows the value without its
// sign; the zero section is used when the value rounds to zero. An empty mask gives
// FloatToStr. Halves round away from zero on the value as written (2.675 with "0.00" is
// "2,68"). No scientific ("E+") masks.
//   FormatFloat("###,###,##0.00", 1234567.891) == "1.234.567,89"
//   FormatFloat(",0.00", -5) == "-5,00"      FormatFloat("000", 7) == "007"
//
// FormatDateTime: d dd ddd dddd, m mm mmm mmmm (minutes right after h/hh), yy yyyy,
// h hh, n nn, s ss, z zzz, t (hh:nn) tt (hh:nn:ss), c (date and time), "/" and ":" as
// written, text in quotes copied; case-insensitive, so a literal T is written 'T'.
//   FormatDateTime("dd/mm/yyyy hh:nn:ss", t)   FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", t)
//
// FormatMaskText: a text as an edit mask "body;save;blank" shows it. When the second part
// is "0" the text holds only the typed characters: each of 0 9 # L l A a C c in the body
// takes the next one (the blank character, "_" unless given, where the text ran out), "\"
// writes the character after it, "!" "<" ">" write nothing ("<" and ">" turn what follows
// to lower or upper case) and anything else is written as it stands; characters beyond
// the mask are dropped. Any other second part means the text already holds the literals:
// it is returned as it is.
//   FormatMaskText("99.999.999/9999-99;0;_", "07621438000136") == "07.621.438/0001-36"
#include "platform/base/datetime.h"

#include <string>
#include <string_view>

std::string FormatFloat(std::string_view mask, double value);
std::string FormatDateTime(std::string_view mask, TDateTime value);
std::string FormatMaskText(std::string_view editMask, std::string_view text);
