#pragma once
// "&Novo" on an item form, as both forms run it: the form's flag on while the inherited step
// saves and inserts (off again when it fails), then the CIAP box set up anew, the material
// (the item's CODIGO_MATERIAL) and the warehouse open for typing.
#include <functional>
#include <initializer_list>

class TControl;
class TDataSet;

void InsereNovoItem(bool& Novo, TControl* CaixaCiap, const std::function<void()>& Insere, TDataSet& Item,
                    std::initializer_list<TControl*> Abertos);
