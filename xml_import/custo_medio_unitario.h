#pragma once
// The unit costs of a note just imported: each of its items is posted again through the
// goods-receipt detail form's item query, the item form recomputing its unit value and cost
// fields on the way (both import forms run it after writing a note with creditable taxes).
// Without the detail form in the module nothing is recomputed.
void AtualizaCustoMedioUnitario(double SequencialNotaEntrada);
// The same pass through the older goods-receipt screens (core/nota_entrada_antiga.h): the
// list's note query reopened on the note alone (its key block) for `Empresa`, so the imported
// note is the current one whatever the list showed; the detail form's items of the note
// posted again, the older item form recomputing each unit value from that note; the list
// stays on the note. Without the older screens, or with a note without items, nothing runs.
void AtualizaCustoMedioUnitarioAntigo(double SequencialNotaEntrada, int Empresa);
