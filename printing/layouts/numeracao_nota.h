#pragma once
// The numbering of the layouts that give a goods-receipt note its number from the company's
// note sequence (NORVA_MAT.NOTA_SAIDA_SEQUENCIA), in one transaction on "Data_Base": the
// sequence table locked until the transaction ends, the highest number plus one (a multiple of
// 1000000 skipped, so the six printed digits are never all zero), the list row set and posted,
// the sequence, the note (number, mark 'I', the chosen property) and the note's stock movements
// written, committed. Any failure rolls back, cancels the list's cached changes (the row shows
// its old number again) and goes on to the caller; nothing has been written then.
#include <string>
#include <string_view>

class TQuery;

struct TNumeracaoNota {
  std::string_view Tag;  // the layout's program tag
  double Nota = 0;       // SEQUENCIAL_NOTA_ENTRADA
  double Empresa = 0;    // the note's company
  // The list's note dataset positioned on the note (its before-post runs), or nullptr when the
  // layout was called without one: then only the tables are written.
  TQuery* Lista = nullptr;
  double Propriedade = 0;  // the chosen rural property written on the note; 0: none
};

// The number given.
double NumeraNotaEntrada(const TNumeracaoNota& Numeracao);

// The next number after the highest one: a multiple of 1000000 is skipped.
double ProximoNumeroNota(double Maximo);

// The number as the numbering forms print it: its decimal text, or its last six characters.
std::string NumeroImpresso(double Numero);
