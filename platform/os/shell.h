#pragma once
// The desktop's handling of a file in place of the shell verbs "open" and "print": the
// file goes to xdg-open (the user's preferred application) or to lp (the default printer).
#include <filesystem>

namespace os {

// Hands the file to xdg-open and returns without waiting for the application. False when
// xdg-open cannot be started (not installed).
bool ShellOpen(const std::filesystem::path& file);

// Queues the file on the default printer through lp. False when lp cannot be started or
// refuses the job (no printer, unreadable file).
bool ShellPrint(const std::filesystem::path& file);

}  // namespace os
