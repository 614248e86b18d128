#pragma once
// The host program's command line:
//   host --module recvdesk2 --screen Ex_F_Nota_Entrada_Novo [--db CONNINFO] [--modeless]
//        [--module-dir DIR] [--offscreen] [--screenshot DIR]
//   host --module recvdesk2 --list-screens [--module-dir DIR]
//   host --help
// --module takes a module's name only: the folder it is loaded from comes from --module-dir.
// --db refuses a password, which would show in the process list to every user of the
// machine: libpq reads it from PGPASSWORD or the password file (PGPASSFILE, ~/.pgpass).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct THostOptions {
  std::string Module;
  std::string Screen;
  std::string Conninfo;   // empty: the private instance
  std::string ModuleDir;  // empty: the build tree the host belongs to
  bool Modal = true;
  bool Offscreen = false;     // drawn without a display, nobody at the screen
  std::string ScreenshotDir;  // a PNG of every window opened goes here
  bool Help = false;          // print the usage and stop
  bool ListScreens = false;   // print the module's screens and stop
};

// The options, or nothing with `error` saying what is wrong.
std::optional<THostOptions> ParseHostOptions(const std::vector<std::string>& args, std::string& error);

extern const char* const HostUsage;

// A module's name: letters, digits, "_" and "-" only, so it never names a path.
bool ModuleNameValid(const std::string& name);

// The private instance that scripts/run prepares: $RECV_DATA_DIR, else /var/lib/recvdesk for
// root and ~/.local/share/recvdesk for anyone else; its socket, database norva.
std::string PrivateInstanceConninfo();

// lib<module>.so in --module-dir, else in <build>/modules/<module>/ of the build tree that
// holds the host program (<build>/host/host).
std::filesystem::path ModulePath(const THostOptions& options, const std::filesystem::path& hostProgram);
