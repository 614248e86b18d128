#pragma once
// The item's direct application ("Aplicação Direta") against its material, as both item forms
// check it.
class TCheckBox;
class TDataSet;

// A purchase order delivered on the note has an approved item of the material.
bool ExisteCompraAprovada(double Material, double SequencialNota);

// A product may not be a direct application (refused, the item's flag cleared, aborted); a
// material without an approved purchase item on the note takes its register's flag (the box
// then locked) or leaves the box open.
void ConfereAplicacaoDireta(TDataSet& Item, TCheckBox* Caixa, double SequencialNota);
