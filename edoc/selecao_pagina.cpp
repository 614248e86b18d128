/*
 * Walks a dataset's rows to fill an IN-list or to collect document numbers; both loops move the
 * cursor, so each puts it back afterwards.
 */
#include "edoc/selecao_pagina.h"

#include "core/clausula_in.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"

void InsereMarcadosNaClausula(TQuery& pagina, const char* campo, int clausula) {
  const TBookmark marca = pagina.GetBookmark();
  pagina.DisableControls();
  for (pagina.First(); !pagina.Eof(); pagina.Next())
    if (Texto(pagina, "SEL") == "1") InsereClausulaIn(clausula, Variant(Num(pagina, campo)));
  pagina.GotoBookmark(marca);
  pagina.EnableControls();
}

std::string NumerosForaDeAutorizadasOuCanceladas(TQuery& selecao) {
  std::string lista;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string s = Texto(selecao, "SITUACAO");
    // A row with an empty SITUACAO counts as neither authorised nor cancelled, so its number is
    // listed.
    if (!s.empty() && (s[0] == 'A' || s[0] == 'C')) continue;
    lista += (lista.empty() ? "" : ",") + Texto(selecao, "NUMERO_DOCUMENTO");
  }
  selecao.First();
  return lista;
}
