#include "ui_qt/offscreen_desk.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace recv::ui_qt {

void UseOffscreenDesk(int width, int height) {
  // Qt's off-screen platform reads its screens from a JSON file named in the platform's
  // options. One file per size and user, shared by every process that draws off screen:
  // written once (under a name of its own, then renamed into place, so a reader never sees
  // it half written) and left for the next.
  const std::string tamanho = std::to_string(width) + "x" + std::to_string(height);
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("recv_tela_" + tamanho + "_" + std::to_string(::getuid()) + ".json");
  std::error_code erro;
  if (!std::filesystem::exists(file, erro)) {
    const std::filesystem::path parcial = file.string() + "." + std::to_string(::getpid());
    if (std::FILE* out = std::fopen(parcial.c_str(), "w")) {
      std::fprintf(out,
                   "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": true, \"screens\": [{\"name\":"
                   " \"OffscreenScreen\", \"x\": 0, \"y\": 0, \"width\": %d, \"height\": %d, \"logicalDpi\": 96,"
                   " \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
                   width, height);
      std::fclose(out);
      std::filesystem::rename(parcial, file, erro);
      if (erro) std::filesystem::remove(parcial, erro);
    }
  }
  // Only a file of this user's is read (the temporary folder is everybody's).
  struct stat dono {};
  if (::stat(file.c_str(), &dono) == 0 && dono.st_uid == ::getuid())
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray(file.c_str()));
  else
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace recv::ui_qt
