#pragma once
// The amount in words, in Brazilian Portuguese, with the currency words of Currency
// ("real", "reais", "centavo", "centavos"): 1234.78 is "mil, duzentos e trinta e quatro
// reais e setenta e oito centavos". The text is made when Value changes; it starts at
// zero, so an amount of zero leaves the text empty. Negative amounts are written by their
// absolute value.
#include "platform/ui/component.h"

#include <array>
#include <string>

class TExtenso : public TComponent {
public:
  explicit TExtenso(TComponent* owner = nullptr) : TComponent(owner) {}

  // Singular and plural of the unit, then of the cents.
  std::array<std::string, 4> Currency{"real", "reais", "centavo", "centavos"};

  double Value() const { return value_; }
  void SetValue(double value);
  const std::string& Text() const { return text_; }

private:
  double value_ = 0;
  std::string text_;
};

// The words of an amount rounded to cents; empty for zero.
std::string ValorPorExtenso(double valor, const std::array<std::string, 4>& moeda);
