/*
 * Turns a colour name into a TColor by searching a fixed table held in the function itself. There
 * is no setup, no failure path and no state that changes, so a caller can use the answer without
 * checking it.
 */
#pragma once
// The colour names the server gives the situation texts of the note screens
// (NORVA_NFE.DESCRICAO_SITUACAO_TELAS): the platform's colour constants by name; an unknown
// name draws in the window's text colour.
#include "platform/ui/graphics.h"

#include <array>
#include <string_view>
#include <utility>

// The comparison is exact and case-sensitive: "clRed" gives clRed, while "CLRED" or "clRed " with
// a trailing blank matches nothing. The view is only read during the call and is not kept.
inline TColor CorPeloNome(std::string_view nome) {
  // The size must follow the list. An extra pair does not compile, while a missing one leaves a
  // pair with an empty name that an empty text would match.
  static constexpr std::array<std::pair<std::string_view, TColor>, 16> cores{{{"clBlack", clBlack},
                                                                              {"clMaroon", clMaroon},
                                                                              {"clGreen", clGreen},
                                                                              {"clOlive", clOlive},
                                                                              {"clNavy", clNavy},
                                                                              {"clPurple", clPurple},
                                                                              {"clTeal", clTeal},
                                                                              {"clGray", clGray},
                                                                              {"clSilver", clSilver},
                                                                              {"clRed", clRed},
                                                                              {"clLime", clLime},
                                                                              {"clYellow", clYellow},
                                                                              {"clBlue", clBlue},
                                                                              {"clFuchsia", clFuchsia},
                                                                              {"clAqua", clAqua},
                                                                              {"clWhite", clWhite}}};
  for (const auto& [n, c] : cores)
    if (n == nome) return c;
  // An empty text ends here too, as no name in the table is empty.
  return clWindowText;
}
