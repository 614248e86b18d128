#pragma once
// Starting programs. The command is an argument vector: command[0] is the program, found
// on PATH unless it names a path, and every argument reaches it as it stands; no shell sees
// it, so blanks, quotes and other shell characters carry no meaning.
#include <string>
#include <vector>

namespace os {

// Starts the program and waits for it to end. Answers its exit code, or 128 + the signal
// number when a signal ended it. EOSError when the program cannot be started.
int RunAndWait(const std::vector<std::string>& command);

// Starts the program, collects what it writes to its standard output and waits for it to
// end; answers its exit code as RunAndWait. EOSError when the program cannot be started.
int RunAndRead(const std::vector<std::string>& command, std::string& output);

// Starts the program and returns at once; the ended program is reaped in the background.
// EOSError when the program cannot be started.
void Start(const std::vector<std::string>& command);

}  // namespace os
