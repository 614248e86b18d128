#pragma once
// The units of the material typed on an item form, as both forms take them: the note's
// purchase unit when the item has none yet, then the form's unit list for the material.
class TDataSet;
class TQuery;

// A failing lookup of the purchase unit leaves the item's unit as it is. BrancoSemUnidade: a
// blank unit counts as none too (the older form's test), else only a null one.
void TomaUnidadesMaterial(TDataSet& Item, TQuery& Unidades, double SequencialNota, double Material,
                          bool BrancoSemUnidade);
