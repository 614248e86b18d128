// The Linux custom-speed call, apart: its header clashes with <termios.h>.
#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace os {

bool DefineVelocidadePersonalizada(int fd, int velocidade) {
  struct termios2 t;
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  t.c_cflag &= ~CBAUD;
  t.c_cflag |= BOTHER;
  t.c_ispeed = static_cast<speed_t>(velocidade);
  t.c_ospeed = static_cast<speed_t>(velocidade);
  return ioctl(fd, TCSETS2, &t) == 0;
}

}  // namespace os
