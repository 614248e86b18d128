#include "platform/os/serial_port.h"

#include "platform/base/exceptions.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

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
  if (Porta.size() > 3 && Porta.size() <= 6 && (Porta.compare(0, 3, "COM") == 0 || Porta.compare(0, 3, "com") == 0)) {
    int numero = 0;  // at most three digits: no overflow
    for (size_t i = 3; i < Porta.size(); ++i) {
      if (Porta[i] < '0' || Porta[i] > '9') return Porta;
      numero = numero * 10 + (Porta[i] - '0');
    }
    if (numero >= 1 && numero <= MaiorPortaCom) return "/dev/ttyS" + std::to_string(numero - 1);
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
  if (Configuracao.BitsParada == TBitsParada::Um)
    t.c_cflag &= ~CSTOPB;
  else
    t.c_cflag |= CSTOPB;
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
  size_t varrido = 0;
  bool dentro = TextoInicio.empty();
  bool descartando = false;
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
    Separa(recebido, varrido, dentro, descartando);
  }
}

// Each search starts where the one before stopped (less the marker's length, which may have
// been cut between two reads), so every byte is looked at a bounded number of times.
void TSerialPort::Separa(std::string& recebido, size_t& varrido, bool& dentro, bool& descartando) {
  size_t inicio = 0;  // what is consumed is erased once, at the end
  for (;;) {
    if (!dentro) {
      const size_t de = std::max(inicio, varrido > TextoInicio.size() ? varrido - TextoInicio.size() : 0);
      const size_t achado = recebido.find(TextoInicio, de);
      if (achado == std::string::npos) {
        varrido = recebido.size();
        break;
      }
      inicio = achado + TextoInicio.size();
      varrido = inicio;
      dentro = true;
    }
    const size_t de = std::max(inicio, varrido > TextoFim.size() ? varrido - TextoFim.size() : 0);
    const size_t fim = recebido.find(TextoFim, de);
    if (fim == std::string::npos) {
      varrido = recebido.size();
      break;
    }
    const bool descartado = descartando;
    const std::string pacote = recebido.substr(inicio, fim - inicio);
    inicio = fim + TextoFim.size();
    varrido = inicio;
    dentro = TextoInicio.empty();
    descartando = false;
    if (!descartado && OnPacote) OnPacote(pacote);
  }
  recebido.erase(0, inicio);
  varrido -= inicio;
  // A packet that passes the limit is dropped up to its end, and the caller is told once.
  if (dentro && recebido.size() > LimitePacote) {
    if (!descartando && OnDescarte)
      OnDescarte("A leitura da porta " + Configuracao.Porta + " passou de " + std::to_string(LimitePacote / 1024) +
                 " KB sem fim de linha e foi descartada.");
    descartando = true;
    const size_t guarda = TextoFim.size() > 1 ? TextoFim.size() - 1 : 0;  // a marker cut in two
    recebido.erase(0, recebido.size() - guarda);
    varrido = 0;
  } else if (!dentro && recebido.size() > TextoInicio.size()) {
    recebido.erase(0, recebido.size() - TextoInicio.size());  // nothing before a start is kept
    varrido = 0;
  }
}

}  // namespace os
