/*
 * Converts between key codes with shift flags, shortcut text and typed characters. One table of
 * named keys serves both directions: KeyText searches it by code and KeyFromText by name, and both
 * then try function keys, digits and letters. ShortCutToText and TextToShortCut add the modifier
 * prefixes around those two, with an empty string or 0 standing for no shortcut.
 */
#include "platform/ui/keys.h"

#include "platform/base/text.h"

#include <array>
#include <utility>

namespace {

struct KeyName {
  Word key;
  std::string_view name;
};

// The first name of a key is the one written back; the others are accepted when read.
constexpr std::array kKeyNames{
    KeyName{VK_BACK, "BkSp"},     KeyName{VK_BACK, "Backspace"}, KeyName{VK_TAB, "Tab"},
    KeyName{VK_ESCAPE, "Esc"},    KeyName{VK_ESCAPE, "Escape"},  KeyName{VK_RETURN, "Enter"},
    KeyName{VK_RETURN, "Return"}, KeyName{VK_SPACE, "Space"},    KeyName{VK_PRIOR, "PgUp"},
    KeyName{VK_NEXT, "PgDn"},     KeyName{VK_END, "End"},        KeyName{VK_HOME, "Home"},
    KeyName{VK_LEFT, "Left"},     KeyName{VK_UP, "Up"},          KeyName{VK_RIGHT, "Right"},
    KeyName{VK_DOWN, "Down"},     KeyName{VK_INSERT, "Ins"},     KeyName{VK_INSERT, "Insert"},
    KeyName{VK_DELETE, "Del"},    KeyName{VK_DELETE, "Delete"},
};

std::string KeyText(Word key) {
  for (const KeyName& entry : kKeyNames)
    if (entry.key == key) return std::string(entry.name);
  // VK_F1 is 0x70, so 0x78 gives 8 + 1 and reads "F9".
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  return {};
}

Word KeyFromText(std::string_view text) {
  for (const KeyName& entry : kKeyNames)
    if (SameText(entry.name, text)) return entry.key;
  if (text.size() == 1) {
    char c = text[0];
    // Letter codes are the upper-case ones, so the fold is needed: an unfolded 'p' is 0x70, the
    // code of VK_F1.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<Word>(c);
  }
  // A lone "F" was already taken as the letter; "F0" and "F13" fall through to 0.
  if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
    std::int64_t number = 0;
    if (TryStrToInt(text.substr(1), number) && number >= 1 && number <= 12)
      return static_cast<Word>(VK_F1 + number - 1);
  }
  return 0;
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // The high bits belong to the modifiers, so a key code reaching into them would read back as a
  // different shortcut.
  if (key & 0xF000) return 0;
  TShortCut result = key;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

TShortCut TextToShortCut(std::string_view text) {
  constexpr std::array<std::pair<std::string_view, TShortCut>, 3> kModifiers{
      {{"Shift+", scShift}, {"Ctrl+", scCtrl}, {"Alt+", scAlt}}};
  TShortCut modifiers = 0;
  // Passes repeat until one strips nothing, which accepts the prefixes in any order: "Alt+Ctrl+S"
  // loses "Alt+" in the first pass and "Ctrl+" in the second. A prefix must have text after it, so
  // "Ctrl+" alone names no key.
  for (bool found = true; found;) {
    found = false;
    for (const auto& [prefix, bit] : kModifiers)
      if (text.size() > prefix.size() && SameText(text.substr(0, prefix.size()), prefix)) {
        modifiers |= bit;
        text.remove_prefix(prefix.size());
        found = true;
      }
  }
  Word key = KeyFromText(text);
  return key ? static_cast<TShortCut>(key | modifiers) : 0;
}

std::string ShortCutToText(TShortCut shortCut) {
  // Ctrl+S is 0x4053; the mask leaves 0x53, the letter S.
  std::string key = KeyText(shortCut & 0x0FFF);
  if (key.empty()) return {};
  std::string result;
  if (shortCut & scShift) result += "Shift+";
  if (shortCut & scCtrl) result += "Ctrl+";
  if (shortCut & scAlt) result += "Alt+";
  return result + key;
}

char32_t KeyToChar(Word key, TShiftState shift) {
  if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return 0;
  switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK:
    case VK_SPACE: return key;
    default: break;
  }
  if (key >= '0' && key <= '9') return key;
  if (key >= 'A' && key <= 'Z') return shift.Contains(ssShift) ? key : key - 'A' + 'a';
  return 0;
}
