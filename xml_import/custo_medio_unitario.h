#pragma once
// The unit costs of a note just imported: each of its items is posted again through the
// goods-receipt detail form's item query, the item form recomputing its unit value and cost
// fields on the way (both import forms run it after writing a note with creditable taxes).
// Without the detail form in the module nothing is recomputed.
void AtualizaCustoMedioUnitario(double SequencialNotaEntrada);
