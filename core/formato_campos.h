#pragma once
// The formats of the numbers a dataset leaves without one, by the field's name: the one rule
// every screen follows for amounts, quantities, unit values and rates (docs/screens.md).
class TDataSet;

// Every floating-point field of Dados without a display format takes the format of the first
// rule its name fits (a prefix or a name), and the matching edit format (no grouping while
// edited): quantities "###,###,##0.####", unit values "###,###,##0.00####", amounts
// "###,###,##0.00", rates "##0.00", deferrals ",0.0000". A field that has a format keeps it;
// one that fits no rule stays as it is.
void FormataCamposSemFormato(TDataSet& Dados);
