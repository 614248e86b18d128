/*
 * Finds which goods-receipt list owns a print screen, by the owner's name, and hands out pointers
 * to that list's own query, data source, property id and printer. NotaChamadora turns a failed
 * search into an Exception.
 */
#include "printing/nota_chamadora.h"

#include "core/nota_entrada_antiga.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/exceptions.h"
#include "platform/ui/component.h"

std::optional<TNotaChamadora> BuscaNotaChamadora(TComponent* Owner) {
  const std::string nome = Owner ? Owner->Name() : std::string();
  // The name alone is not enough: the global form must exist and have a data source, or the search
  // goes on.
  if (nome == "F_Nota_Entrada_Novo" && F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->DS_Nota_Entrada())
    return TNotaChamadora{&F_Nota_Entrada_Novo->Q_Nota_Entrada(), F_Nota_Entrada_Novo->DS_Nota_Entrada(),
                          &F_Nota_Entrada_Novo->id_propriedade(), F_Nota_Entrada_Novo->RDprint()};
  if (nome == "F_Nota_Entrada" && F_Nota_Entrada)
    return TNotaChamadora{&F_Nota_Entrada->Q_Nota_Entrada(), &F_Nota_Entrada->DS_Nota_Entrada(),
                          &F_Nota_Entrada->id_propriedade(), F_Nota_Entrada->RDprint()};
  return std::nullopt;
}

TNotaChamadora NotaChamadora(TComponent* Owner) {
  if (auto nota = BuscaNotaChamadora(Owner)) return *nota;
  throw Exception("A impressão da nota deve ser aberta pela lista de notas de entrada.");
}
