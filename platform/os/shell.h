#pragma once
// The desktop's handling of a file in place of the shell verbs "open" and "print": the
// file goes to xdg-open (the user's preferred application) or to lp (the default printer).
#include <filesystem>
#include <string>

namespace os {

// Hands the file to xdg-open and returns without waiting for the application. False when
// xdg-open cannot be started (not installed).
bool ShellOpen(const std::filesystem::path& file);

// Hands a web address to xdg-open (the user's browser) without waiting. Only http and https
// addresses are handed over: anything else would let a text open a local file or program.
// False when refused or when xdg-open cannot be started.
bool ShellOpenUrl(const std::string& url);

// Queues the file on the default printer through lp. False when lp cannot be started or
// refuses the job (no printer, unreadable file).
bool ShellPrint(const std::filesystem::path& file);

}  // namespace os
