#pragma once
// Calls between subsystems. A screen of one subsystem opens a screen of another (the note
// list opens the XML import; the import opens the note detail) without linking its
// library: each subsystem library lists its forms' creation entries in a table that the
// module's start block hands over here at module load, and callers reach a form by its
// class name with a small argument record. The caller includes none of the callee's
// headers.
//
//   // receipt_items, at module load:
//   RegistraEntradas(EntradasItensNota);   // {{"TF_Item_Nota_Entrada", &CriaItemNotaEntrada}, ...}
//   // receipt, on a button:
//   ChamaEntrada("TF_Item_Nota_Entrada", {.Owner = this, .Empresa = 1, .ChaveNota = chave, .Modal = true});
//
// An entry creates the callee and runs its calling protocol (the properties set, then
// ShowModal or Show); it returns the form when it stays alive (a modeless form, a form kept
// by its caller), else nullptr.
#include "platform/ui/form.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TArgumentosChamada {
  TComponent* Owner = nullptr;
  int Empresa = 0;          // company code
  std::string ChaveNota{};  // the note's key (access key or sequential)
  std::string Tipo{};       // the kind the callee is opened for (NF-e, CT-e ...)
  std::string Documento{};  // a document's text (an XML)
  bool Modal = true;
};

using TEntradaChamada = std::function<TForm*(const TArgumentosChamada& Argumentos)>;

struct TEntradaRegistro {
  std::string_view Nome;
  TEntradaChamada Entrada;
};

// The text a command shows when its entry is not in this module.
inline constexpr std::string_view MensagemFuncaoIndisponivel =
    "Esta função ainda não está disponível nesta versão do módulo.";

// Adds a library's entries; an entry of a name already present replaces it.
void RegistraEntradas(std::span<const TEntradaRegistro> Entradas);
void RegistraEntrada(std::string_view Nome, TEntradaChamada Entrada);
void RemoveEntrada(std::string_view Nome);
// Names are exact (the class names).
bool EntradaRegistrada(std::string_view Nome);
// Every name registered, sorted.
std::vector<std::string> EntradasRegistradas();

// A command: runs the entry. Missing, it shows MensagemFuncaoIndisponivel (information),
// changes nothing and returns nullptr.
TForm* ChamaEntrada(std::string_view Nome, const TArgumentosChamada& Argumentos);
// A creation at start-up (a form the caller keeps a reference to): missing, nullptr without
// a message.
TForm* CriaEntrada(std::string_view Nome, const TArgumentosChamada& Argumentos);
