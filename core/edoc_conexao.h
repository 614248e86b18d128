#pragma once
// What every form that talks to the document server (Manager eDoc) reads the same way: the
// authentication cookie line, one field of a delimited answer, a server-side error in an
// answer and the expired-certificate phrase. Pure text routines: a marker that is missing or
// a line that is too short gives an empty piece, never a read past the text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The value of the request's Cookie header: "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo +
// "&usuario=" + usuario + "&senha=" + senha + ";", values as they stand (the server reads
// them so). The password travels only here.
std::string LinhaCookieEDoc(std::string_view cnpj, std::string_view grupo, std::string_view usuario,
                            std::string_view senha);

// The one splitter of the server's delimited answers. No answer is split with an empty
// delimiter: each raises kDelimitadorNaoConfigurado, and the operation stops there with nothing
// stored. A delimiter of several characters is split on as a whole.
inline constexpr const char* kDelimitadorNaoConfigurado = "Atenção! Delimitador não configurado!";
// Field `numero` (from 1) of a line cut by `delimitador`; empty when the line has fewer fields.
std::string CampoEDoc(std::string_view linha, std::string_view delimitador, int numero);
// The first `maximo` fields of a line and where each begins; the rest of the line is never cut,
// so a line of millions of delimiters costs `maximo` fields.
struct TCamposEDoc {
  std::vector<std::string_view> campos;
  std::vector<std::size_t> inicios;
};
TCamposEDoc CortaCamposEDoc(std::string_view linha, std::string_view delimitador, std::size_t maximo);
// Raises kDelimitadorNaoConfigurado for an empty delimiter.
void ExigeDelimitadorEDoc(std::string_view delimitador);

// The upper-cased answer contains "EXCEPTION" (ASCII letters only are folded, so byte
// positions stay those of the answer).
bool ExcecaoEDoc(std::string_view resposta);

// The error text of an exception answer: everything up to and including the first delimiter
// dropped; then the part before the next delimiter, a blank and the part after it. "A|B|C"
// gives "B C"; "A|B" gives " B"; without any delimiter " " + the answer. A text longer than
// kLimiteTextoExcecao characters is cut there and "…" follows.
inline constexpr std::size_t kLimiteTextoExcecao = 2000;
// The first `limite` characters (UTF-8) of a server's text for the log, "…" after them when it
// goes on.
std::string TextoLimitadoEDoc(std::string texto, std::size_t limite = kLimiteTextoExcecao);
std::string TextoExcecaoEDoc(std::string_view resposta, std::string_view delimitador);

// "Atenção! " + the 43 characters of the answer from "CERTIFICADO VENCIDO EM" (any case; as
// the server wrote them, fewer when the answer ends first), or nothing.
std::optional<std::string> CertificadoVencidoEDoc(std::string_view resposta);

// ASCII upper case, byte for byte.
std::string MaiusculasAscii(std::string_view texto);
