/*
 * Finds the CUPS printers through lpstat and keeps each printer's paper forms as text under its
 * own key in the user's settings. Le and Escreve are the two directions of that text and must
 * change together. DefineFormularioPapel rewrites the list and records the selected name and
 * number, which FormularioSelecionado reads back. MidiaCups turns a form's size into a CUPS media
 * name.
 */
#include "edoc/formularios_papel.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/os/process.h"
#include "platform/os/settings.h"

#include <sstream>

namespace {

std::string Chave(const std::string& impressora) { return "Software\\Zentrova\\Impressoras\\" + impressora; }

// "nome=largura x altura" lines, one per form, in their order.
std::vector<TFormularioPapel> Le(const std::string& texto) {
  std::vector<TFormularioPapel> formularios;
  std::istringstream linhas(texto);
  std::string linha;
  while (std::getline(linhas, linha)) {
    // Searching from the right lets a form's name hold these characters itself: "A=B=1000x2000"
    // gives the name "A=B", 1000 and 2000.
    const size_t igual = linha.rfind('=');
    const size_t x = linha.rfind('x');
    if (igual == std::string::npos || x == std::string::npos || x < igual) continue;
    try {
      formularios.push_back(
          {linha.substr(0, igual), std::stol(linha.substr(igual + 1, x - igual - 1)), std::stol(linha.substr(x + 1))});
    } catch (const std::exception&) {
      // A line damaged by hand is not a form.
    }
  }
  return formularios;
}

std::string Escreve(const std::vector<TFormularioPapel>& formularios) {
  std::string texto;
  for (const auto& f : formularios)
    texto += f.Nome + "=" + std::to_string(f.Largura) + "x" + std::to_string(f.Altura) + "\n";
  return texto;
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::istringstream entrada(texto);
  std::string linha;
  while (std::getline(entrada, linha))
    if (!Trim(linha).empty()) linhas.push_back(Trim(linha));
  return linhas;
}

}  // namespace

std::vector<std::string> ImpressorasCups() {
  std::string saida;
  try {
    if (os::RunAndRead({"lpstat", "-e"}, saida) != 0) return {};
  } catch (const Exception&) {
    return {};
  }
  return Linhas(saida);
}

std::optional<std::string> ImpressoraAtual() {
  const std::vector<std::string> impressoras = ImpressorasCups();
  if (impressoras.empty()) return std::nullopt;
  std::string saida;
  try {
    // "system default destination: NAME"
    if (os::RunAndRead({"lpstat", "-d"}, saida) == 0) {
      const size_t doisPontos = saida.rfind(':');
      const std::string padrao = doisPontos == std::string::npos ? std::string() : Trim(saida.substr(doisPontos + 1));
      // The default counts only when it is among the listed printers. An answer without a colon
      // gives an empty name, which matches none, as Linhas drops blank lines.
      for (const std::string& i : impressoras)
        if (i == padrao) return i;
    }
  } catch (const Exception&) {}
  return impressoras.front();
}

std::vector<TFormularioPapel> FormulariosImpressora(const std::string& impressora) {
  return Le(os::TUserSettings().ReadString(Chave(impressora), "Formularios", ""));
}

int DefineFormularioPapel(const std::string& impressora, const TFormularioPapel& formulario) {
  std::vector<TFormularioPapel> formularios = FormulariosImpressora(impressora);
  // Names match regardless of case. The form goes to the end of the list even when it replaces one
  // from the middle, so the number is its position from 1: three forms with one replaced leave
  // two, and the answer is 3.
  std::erase_if(formularios, [&](const TFormularioPapel& f) { return SameText(f.Nome, formulario.Nome); });
  const int numero = static_cast<int>(formularios.size()) + 1;
  formularios.push_back(formulario);
  os::TUserSettings settings;
  settings.WriteString(Chave(impressora), "Formularios", Escreve(formularios));
  settings.WriteString(Chave(impressora), "FormularioSelecionado", formulario.Nome);
  settings.WriteString(Chave(impressora), "NumeroPapel", std::to_string(numero));
  return numero;
}

std::optional<TFormularioPapel> FormularioSelecionado(const std::string& impressora, int* numeroPapel) {
  os::TUserSettings settings;
  const std::string nome = settings.ReadString(Chave(impressora), "FormularioSelecionado", "");
  // Cleared before the search, so the caller reads 0 when the selected name matches no form.
  if (numeroPapel) *numeroPapel = 0;
  for (const auto& f : FormulariosImpressora(impressora))
    if (SameText(f.Nome, nome)) {
      if (numeroPapel) *numeroPapel = std::atoi(settings.ReadString(Chave(impressora), "NumeroPapel", "0").c_str());
      return f;
    }
  return std::nullopt;
}

std::string MidiaCups(const TFormularioPapel& formulario) {
  const auto mm = [](long milesimos) {
    std::string texto = std::to_string(milesimos / 1000);
    if (milesimos % 1000) {
      // Adding 1000 keeps the leading zeros of the remainder: 210050 leaves 50, then "1050", "050"
      // and "05", for "210.05". The remainder is not zero here, so the trimming loop stops at a
      // digit.
      std::string decimais = std::to_string(1000 + milesimos % 1000).substr(1);
      while (decimais.back() == '0') decimais.pop_back();
      texto += "." + decimais;
    }
    return texto;
  };
  return "Custom." + mm(formulario.Largura) + "x" + mm(formulario.Altura) + "mm";
}

void DefineFormularioImpressoraAtual(const std::string& nome, int ax, int ay) {
  const std::optional<std::string> impressora = ImpressoraAtual();
  if (!impressora) return;
  // One centimetre is 10000 thousandths of a millimetre: 18 becomes 180000, which MidiaCups writes
  // as "180".
  DefineFormularioPapel(*impressora, {nome, ax * 10000L, ay * 10000L});
}
