#pragma once
// The host's desktop: the Qt application the modules draw their windows in.
#include <QApplication>

#include <memory>
#include <string>

#include "host/host_options.h"

// A display to draw on: $DISPLAY or $WAYLAND_DISPLAY is set.
bool HasDisplay();

// The application, to create before the module loads, with the options' wishes as the
// properties a module reads (modules/common/module_abi.h). With --offscreen Qt draws
// without a display and nobody is at the screen.
std::unique_ptr<QApplication> StartDesktop(const THostOptions& options, int& argc, char** argv);

// Runs Qt's event loop while a window is on screen: the forms a screen export left open.
void RunWhileWindowsOpen();

// The database could not be reached at start: the Portuguese text with what to check, and
// libpq's own text as the details. A window when someone is at the screen; on the error
// output too, always.
void MostraFalhaConexao(const THostOptions& options, const std::string& detalhes);
