#pragma once
// The module's windows in the host's Qt application. Each module has an application object
// of its own, so each installs its own Qt driver in it; Qt itself is a shared library, so
// the host's QApplication is the module's too.

// At DBSync: when the host runs a QApplication, draws the module's forms in it, with the
// screenshot folder and the unattended mode the host asked for (module_abi.h). Once only.
void InstalaDesktop();

// At LibExit: delivers what the module left in Qt's event queue (its code leaves with the
// library) and removes the driver.
void RemoveDesktop();
