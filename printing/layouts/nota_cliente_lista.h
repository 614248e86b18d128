#pragma once
// The note as the Morvanta and Varnesca forms print it: the client and the fallback carrier of
// the calling list's current row, the note's own carrier first; a note and row without carrier
// still print ("O Mesmo").
#include <memory>
#include <string>

class TComponent;
class TQuery;

// The note query (tag "/*PRG #7653*/") on the list row that Owner (one of the two note lists)
// shows, opened on its first row; an Exception when Owner is no list.
std::unique_ptr<TQuery> AbreNotaClienteLista(TComponent* Owner, double Nota);
// The item query of both forms: the classification through the material's product row, with its
// code.
std::string SqlItensClienteLista();
