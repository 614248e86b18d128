#pragma once
// A serial port on termios with a reader thread: the thread splits what arrives into packets
// at the stop string (CR LF) and hands each packet, and each change of the connection, to
// the callbacks, on the reader's own thread (the caller moves them to its user-interface
// thread). Port names "COM1" to "COM256" name /dev/ttyS0 to /dev/ttyS255; any other text is a
// device path. A packet that passes LimitePacote without its end is dropped up to its end.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace os {

enum class TBitsParada { Um, UmEMeio, Dois };  // one and a half become two: Linux lines have no 1.5
enum class TParidade { Nenhuma, Impar, Par, Marca, Espaco };
enum class TControleFluxo { Nenhum, Hardware, Software };

struct TConfiguracaoSerial {
  std::string Porta = "COM2";
  int Velocidade = 9600;  // bits per second
  int BitsDados = 8;
  TBitsParada BitsParada = TBitsParada::Um;
  TParidade Paridade = TParidade::Nenhuma;
  TControleFluxo ControleFluxo = TControleFluxo::Hardware;
};

inline constexpr int MaiorPortaCom = 256;

// The device path of a port name.
std::string CaminhoPortaSerial(const std::string& Porta);

class TSerialPort {
public:
  TSerialPort() = default;
  ~TSerialPort();
  TSerialPort(const TSerialPort&) = delete;
  TSerialPort& operator=(const TSerialPort&) = delete;

  TConfiguracaoSerial Configuracao;
  std::string TextoInicio;                           // packets start after it ("" = at once)
  std::string TextoFim = "\r\n";                     // and end before it
  std::function<void(const std::string&)> OnPacote;  // on the reader thread
  std::function<void(bool)> OnEstado;                // connected / not, on the caller's or the reader thread
  // A packet dropped for its size, with the reason to show (once per packet), on the reader thread.
  std::function<void(const std::string&)> OnDescarte;
  static constexpr size_t LimitePacote = 64 * 1024;

  // Opens the port with the configuration; raises Exception with the system's reason.
  void Abre();
  void Fecha();
  bool Conectada() const { return fd_ >= 0; }

private:
  void Le();
  void Separa(std::string& recebido, size_t& varrido, bool& dentro, bool& descartando);
  int fd_ = -1;
  int parar_[2] = {-1, -1};  // a pipe that wakes the reader to stop
  std::thread leitor_;
};

}  // namespace os
