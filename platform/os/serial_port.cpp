#include "platform/os/serial_port.h"

#include "platform/base/exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace os {

// Speeds outside the termios set go through the Linux custom-speed call (serial_speed.cpp).
bool DefineVelocidadePersonalizada(int fd, int velocidade);

namespace {

speed_t VelocidadePadrao(int velocidade) {
  switch (velocidade) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return 0;
  }
}

}  // namespace

std::string CaminhoPortaSerial(const std::string& Porta) {
  if (Porta.size() > 3 && (Porta.compare(0, 3, "COM") == 0 || Porta.compare(0, 3, "com") == 0)) {
    int numero = 0;
    for (size_t i = 3; i < Porta.size(); ++i) {
      if (Porta[i] < '0' || Porta[i] > '9') return Porta;
      numero = numero * 10 + (Porta[i] - '0');
    }
    if (numero >= 1) return "/dev/ttyS" + std::to_string(numero - 1);
  }
  return Porta;
}

TSerialPort::~TSerialPort() { Fecha(); }

void TSerialPort::Abre() {
  if (Conectada()) Fecha();
  const std::string caminho = CaminhoPortaSerial(Configuracao.Porta);
  const int fd = ::open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw Exception("Não foi possível abrir a porta " + Configuracao.Porta + ": " + std::strerror(errno));
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    const std::string motivo = std::strerror(errno);
    ::close(fd);
    throw Exception("A porta " + Configuracao.Porta + " não é uma porta serial: " + motivo);
  }
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~CSIZE;
  switch (Configuracao.BitsDados) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  if (Configuracao.BitsParada == TBitsParada::Um) t.c_cflag &= ~CSTOPB; else t.c_cflag |= CSTOPB;
  t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
  switch (Configuracao.Paridade) {
    case TParidade::Nenhuma: break;
    case TParidade::Impar: t.c_cflag |= PARENB | PARODD; break;
    case TParidade::Par: t.c_cflag |= PARENB; break;
    case TParidade::Marca: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case TParidade::Espaco: t.c_cflag |= PARENB | CMSPAR; break;
  }
  t.c_cflag &= ~CRTSCTS;
  t.c_iflag &= ~(IXON | IXOFF);
  if (Configuracao.ControleFluxo == TControleFluxo::Hardware) t.c_cflag |= CRTSCTS;
  if (Configuracao.ControleFluxo == TControleFluxo::Software) t.c_iflag |= IXON | IXOFF;
  const speed_t padrao = VelocidadePadrao(Configuracao.Velocidade);
  if (padrao) cfsetspeed(&t, padrao);
  tcsetattr(fd, TCSANOW, &t);  // a pseudo-terminal takes what it can
  if (!padrao) DefineVelocidadePersonalizada(fd, Configuracao.Velocidade);
  if (::pipe2(parar_, O_CLOEXEC) != 0) {
    ::close(fd);
    throw Exception(std::string("Não foi possível preparar a leitura da porta: ") + std::strerror(errno));
  }
  fd_ = fd;
  leitor_ = std::thread([this] { Le(); });
  if (OnEstado) OnEstado(true);
}

void TSerialPort::Fecha() {
  if (!Conectada()) return;
  const char c = 0;
  [[maybe_unused]] const ssize_t escrito = ::write(parar_[1], &c, 1);
  if (leitor_.joinable()) leitor_.join();
  ::close(fd_);
  ::close(parar_[0]);
  ::close(parar_[1]);
  fd_ = -1;
  parar_[0] = parar_[1] = -1;
  if (OnEstado) OnEstado(false);
}

void TSerialPort::Le() {
  std::string recebido;
  bool dentro = TextoInicio.empty();
  for (;;) {
    pollfd p[2] = {{fd_, POLLIN, 0}, {parar_[0], POLLIN, 0}};
    if (::poll(p, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (p[1].revents) return;
    if (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
      // The other end went away (a pseudo-terminal's master closed): wait to be stopped.
      ::poll(&p[1], 1, -1);
      return;
    }
    char bytes[256];
    const ssize_t n = ::read(fd_, bytes, sizeof bytes);
    if (n <= 0) continue;
    recebido.append(bytes, static_cast<size_t>(n));
    for (;;) {
      if (!dentro) {
        const size_t inicio = recebido.find(TextoInicio);
        if (inicio == std::string::npos) break;
        recebido.erase(0, inicio + TextoInicio.size());
        dentro = true;
      }
      const size_t fim = recebido.find(TextoFim);
      if (fim == std::string::npos) break;
      const std::string pacote = recebido.substr(0, fim);
      recebido.erase(0, fim + TextoFim.size());
      dentro = TextoInicio.empty();
      if (OnPacote) OnPacote(pacote);
    }
  }
}

}  // namespace os
