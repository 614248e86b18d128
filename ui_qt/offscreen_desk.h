#pragma once
// The off-screen desk, apart from the driver so that the host program (which links no
// driver) draws its --offscreen windows at the same size as the tests.

namespace recv::ui_qt {

// Before the QApplication: windows drawn off screen, on one screen of a clerk's desk
// (1366x768), so that a form wider than Qt's default off-screen 800x600 is drawn whole.
void UseOffscreenDesk(int width = 1366, int height = 768);

}  // namespace recv::ui_qt
