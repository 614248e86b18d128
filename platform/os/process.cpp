#include "platform/os/process.h"

#include "platform/os/errors.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace os {

namespace {

pid_t Spawn(const std::vector<std::string>& command, const posix_spawn_file_actions_t* actions = nullptr) {
  if (command.empty() || command.front().empty()) throw EOSError("Nenhum programa informado para execução");
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  // glibc's posix_spawnp reports a program that cannot be executed as its result.
  if (const int code = ::posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ))
    throw EOSError("Não foi possível executar \"" + command.front() + "\": " + DescricaoErro(code), code);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw EOSError(std::string("Falha ao aguardar o programa: ") + DescricaoErro(errno), errno);
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

int RunAndWait(const std::vector<std::string>& command) { return Wait(Spawn(command)); }

int RunAndRead(const std::vector<std::string>& command, std::string& output) {
  output.clear();
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw EOSError(std::string("Falha ao criar o canal: ") + DescricaoErro(errno), errno);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  ::posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  pid_t pid = 0;
  try {
    pid = Spawn(command, &actions);
  } catch (...) {
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    throw;
  }
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  char buffer[4096];
  for (;;) {
    const ssize_t lidos = ::read(pipeFds[0], buffer, sizeof buffer);
    if (lidos > 0) {
      output.append(buffer, static_cast<std::size_t>(lidos));
    } else if (lidos == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeFds[0]);
  return Wait(pid);
}

void Start(const std::vector<std::string>& command) {
  const pid_t pid = Spawn(command);
  std::thread([pid] {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
  }).detach();
}

}  // namespace os
