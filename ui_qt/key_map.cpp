/*
 * Translates a Qt key event into the key code, shift state and typed character that a form's
 * handlers take. KeyStrokeOf looks up the code through KeyCodeOf, adds the modifiers and then
 * settles the character from the code or the event's text. Nothing is kept between calls.
 */
#include "ui_qt/key_map.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace recv::ui_qt {

namespace {

constexpr std::array<std::pair<int, Word>, 19> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
}};

Word KeyCodeOf(int qtKey) {
  for (auto [qt, vk] : kNamedKeys)
    if (qt == qtKey) return vk;
  // Function keys run consecutively on both sides, so an offset is enough: Qt::Key_F5 gives VK_F1
  // + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return static_cast<Word>(VK_F1 + (qtKey - Qt::Key_F1));
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<Word>(qtKey);  // Qt and the forms both use the ASCII codes
  if (qtKey == Qt::Key_Alt) return VK_MENU;
  return 0;
}

}  // namespace

TKeyStroke KeyStrokeOf(const QKeyEvent& event) {
  TKeyStroke stroke;
  stroke.Key = KeyCodeOf(event.key());
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  // Shift+Tab arrives as Key_Backtab, which the table turns into VK_TAB; Shift is set here even
  // without the modifier, or it would look like a plain Tab.
  if (modifiers & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) stroke.Shift.Include(ssShift);
  if (modifiers & Qt::ControlModifier) stroke.Shift.Include(ssCtrl);
  if (modifiers & Qt::AltModifier) stroke.Shift.Include(ssAlt);
  // Ctrl and Alt combinations keep Typed at 0, so Ctrl+A is a key and no character.
  if (stroke.Shift.Contains(ssCtrl) || stroke.Shift.Contains(ssAlt)) return stroke;
  // What the layout types: Enter, Esc and Backspace as their control characters.
  switch (stroke.Key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_BACK: stroke.Typed = stroke.Key; return stroke;
    case VK_TAB: return stroke;
    default: break;
  }
  const auto text = event.text().toUcs4();
  // Control characters and DEL (0x7F) in the text type nothing.
  if (!text.isEmpty() && text.front() >= U' ' && text.front() != 0x7F) stroke.Typed = text.front();
  return stroke;
}

bool IsNavigationKey(Word key) {
  switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return true;
    default: return false;
  }
}

}  // namespace recv::ui_qt
