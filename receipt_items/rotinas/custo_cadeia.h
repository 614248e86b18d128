#pragma once
// One note's step of the stock cost both item forms add up along a chain of complementary
// notes: the note being edited costs the item row, which takes the note's totals first;
// another note costs its stored item of the material (Q_NF_Item, by note and material).
#include <functional>
#include <optional>

class TDataSet;
class TQuery;

// The cost the step adds, through the form's costing of one item row (none: the note has no
// item of the material).
std::optional<double> CustoDaNotaNaCadeia(bool Editada, double SequencialNota, TQuery& NfItem, TDataSet& Nota,
                                          TDataSet& Item, const std::function<double(TDataSet&)>& Custo);
