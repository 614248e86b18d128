#pragma once
// Keys as the handlers see them: virtual-key codes, the shift state, and menu shortcuts
// written as the menus name them ("Ctrl+S", "Ins", "Ctrl+Del", "Esc", "F9", "Alt+V").
#include "platform/ui/enum_set.h"

#include <cstdint>
#include <string>
#include <string_view>

using Word = std::uint16_t;

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl };
using TShiftState = TSet<TShiftStateFlag>;

constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_SHIFT = 0x10;
constexpr Word VK_CONTROL = 0x11;
constexpr Word VK_MENU = 0x12;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21;
constexpr Word VK_NEXT = 0x22;
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_DELETE = 0x2E;
// Digits and letters are their upper-case ASCII codes ('0'..'9', 'A'..'Z').
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F2 = 0x71;
constexpr Word VK_F3 = 0x72;
constexpr Word VK_F4 = 0x73;
constexpr Word VK_F5 = 0x74;
constexpr Word VK_F6 = 0x75;
constexpr Word VK_F7 = 0x76;
constexpr Word VK_F8 = 0x77;
constexpr Word VK_F9 = 0x78;
constexpr Word VK_F10 = 0x79;
constexpr Word VK_F11 = 0x7A;
constexpr Word VK_F12 = 0x7B;

// A shortcut is the key code with the shift keys in the high bits.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(Word key, TShiftState shift);
// 0 when the text names no key.
TShortCut TextToShortCut(std::string_view text);
std::string ShortCutToText(TShortCut shortCut);

// The character that a key press types after its key-down (Enter #13, Esc #27, Backspace
// #8, letters and digits); 0 for keys that type nothing or are held with Ctrl or Alt.
char32_t KeyToChar(Word key, TShiftState shift);
