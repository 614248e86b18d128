#pragma once
// The user's record rights, as the record and list forms read them on entry or show.
struct TDireitosRegistro {
  bool NO_Insert = false;  // true = denied
  bool NO_Update = false;
  bool NO_Delete = false;
};

// Runs the rights query on "Data_Base" (1 = denied).
TDireitosRegistro LeDireitosRegistro();
