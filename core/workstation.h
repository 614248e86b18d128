#pragma once
#include <string>

// The workstation name in upper case: the remote-desktop client name (environment variable
// ClientName) when it is usable, else the local computer name.
std::string NomeEstacao();
