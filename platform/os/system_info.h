#pragma once
// What the system tells about the session: the user's temporary folder and the computer's
// name.
#include <string>

namespace os {

// $TMPDIR when it names a folder, else /tmp; always with a trailing "/". Empty when no
// temporary folder exists.
std::string TempFolder();

// The host name as the system reports it; empty when it cannot be read.
std::string ComputerName();

}  // namespace os
