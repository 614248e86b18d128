#pragma once
// State shared by the whole module: written by the base forms, read by the global routines.
#include <string>

struct TEstadoModulo {
  std::string FormularioAtual;         // name of the form shown last (the dialog bases' FormShow)
  bool FormularioCriado = false;       // some form of the module was created
  bool FormularioListaCriado = false;  // some list form was created (the audit log needs one)
};

TEstadoModulo& EstadoModulo();
