#include "framework/Extenso.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

const char* const kUnidades[] = {"",         "um",     "dois",      "três",      "quatro",  "cinco",   "seis",
                                 "sete",     "oito",   "nove",      "dez",       "onze",    "doze",    "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};

// 1 to 999.
std::string Trinca(int n) {
  if (n == 100) return "cem";
  std::vector<std::string> partes;
  if (n >= 100) partes.emplace_back(kCentenas[n / 100]);
  int resto = n % 100;
  if (resto >= 20) {
    partes.emplace_back(kDezenas[resto / 10]);
    if (resto % 10) partes.emplace_back(kUnidades[resto % 10]);
  } else if (resto > 0) {
    partes.emplace_back(kUnidades[resto]);
  }
  std::string texto;
  for (const std::string& parte : partes) texto += (texto.empty() ? "" : " e ") + parte;
  return texto;
}

struct Escala {
  const char* singular;
  const char* plural;
};
// Thousands, millions ... up to what 64 bits hold.
const Escala kEscalas[] = {{"mil", "mil"},          {"milhão", "milhões"},         {"bilhão", "bilhões"},
                           {"trilhão", "trilhões"}, {"quatrilhão", "quatrilhões"}, {"quintilhão", "quintilhões"}};

// A whole number: the groups of three digits from the largest, the last one joined by "e"
// when it is below one hundred or a round hundred, the others by a comma.
std::string Inteiro(std::uint64_t n) {
  std::vector<int> grupos;  // from the units up
  for (std::uint64_t resto = n; resto > 0; resto /= 1000) grupos.push_back(static_cast<int>(resto % 1000));
  std::vector<std::pair<int, std::string>> termos;  // value of the group, its words
  for (int i = static_cast<int>(grupos.size()) - 1; i >= 0; --i) {
    int g = grupos[static_cast<std::size_t>(i)];
    if (g == 0) continue;
    std::string palavras;
    if (i == 0)
      palavras = Trinca(g);
    else if (i == 1)
      palavras = g == 1 ? "mil" : Trinca(g) + " mil";
    else
      palavras = Trinca(g) + " " + (g == 1 ? kEscalas[i - 1].singular : kEscalas[i - 1].plural);
    termos.emplace_back(g, palavras);
  }
  std::string texto;
  for (std::size_t i = 0; i < termos.size(); ++i) {
    if (i > 0) {
      bool ultimo = i + 1 == termos.size();
      int g = termos[i].first;
      texto += ultimo && (g < 100 || g % 100 == 0) ? " e " : ", ";
    }
    texto += termos[i].second;
  }
  return texto;
}

}  // namespace

std::string ValorPorExtenso(double valor, const std::array<std::string, 4>& moeda) {
  auto centavosTotal = static_cast<std::uint64_t>(std::llround(std::fabs(valor) * 100));
  std::uint64_t inteiro = centavosTotal / 100;
  int centavos = static_cast<int>(centavosTotal % 100);
  std::string texto;
  if (inteiro > 0) {
    texto = Inteiro(inteiro);
    // "um milhão de reais", "dois bilhões de reais"
    if (inteiro >= 1000000 && inteiro % 1000000 == 0) texto += " de";
    texto += " " + (inteiro == 1 ? moeda[0] : moeda[1]);
  }
  if (centavos > 0) {
    if (!texto.empty()) texto += " e ";
    texto += Trinca(centavos) + " " + (centavos == 1 ? moeda[2] : moeda[3]);
  }
  return texto;
}

void TExtenso::SetValue(double value) {
  if (value == value_) return;
  value_ = value;
  text_ = ValorPorExtenso(value_, Currency);
}
