#pragma once
// The IN-list work table NORVA.CLAUSULA_IN: a caller empties its key, fills it with values
// and selects "IN" the rows of its key. One statement each, no transaction of their own.
#include "platform/base/variant.h"

void LimpaClausulaIn(int Chave);

// Numbers go to NUMERO, dates to DATA, texts to CARACTER; any other kind of value raises
// "Tipo de dado inválido!".
void InsereClausulaIn(int Chave, const Variant& Valor);
