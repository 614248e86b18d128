/*
 * Checks whether a goods receipt may be closed or reopened, looking at finished inventories,
 * closed tax assessments and approved payable titles. The functions that refuse return the text
 * for the user, and an empty string means no objection. They are independent queries on the note's
 * number, except that RecusaTitulosAprovados lists the note's titles in CLAUSULA_IN under key 10
 * and UsuarioAprovaTitulosMarcados reads that list, so it must be filled first.
 */
#include "receipt/verificacoes_fechamento.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "platform/base/format.h"

// Acao must be exactly "Fechar" or "Reabrir"; anything else returns no refusal without running a
// query. The same word is placed in the message.
std::string RecusaInventario(double SequencialNota, const std::string& Acao) {
  std::string condicao;
  // Closing compares whole days: with a base date of 10 May 15:00, a note entered on 9 May is
  // refused and one of 10 May is not. Reopening is stricter and also refuses 10 May. Where the
  // base date is not used, a note entered on its creation day is judged by creation time: if the
  // count ended on 10 May at 15:00, one created that day at 14:00 is refused and one created at
  // 16:00 is not.
  if (Acao == "Fechar")
    condicao =
        "((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA < TRUNC(I.DATA_BASE_ESTOQUE))\n"
        "  OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM)))";
  else if (Acao == "Reabrir")
    condicao =
        "((P.UTILIZA_DATA_BASE_INVENTARIO = 1 AND NE.DATA_ENTRADA <= I.DATA_BASE_ESTOQUE)\n"
        "  OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA < TRUNC(I.DATA_FIM_CONTAGEM))\n"
        "  OR (P.UTILIZA_DATA_BASE_INVENTARIO = 0 AND NE.DATA_ENTRADA = TRUNC(NE.DATA_CRIACAO)\n"
        "      AND NE.DATA_CRIACAO <= I.DATA_FIM_CONTAGEM))";
  else
    return {};
  // Only notes whose category has ATUALIZA_ESTOQUE_ENTRADA = 'N' can be refused, as a null counts
  // as 'S'. The inventory's warehouse must belong to the note's company, and a company without a
  // row in PARAMETROS never matches because of the inner join.
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ DISTINCT I.ID_INVENTARIO\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.ITEM_ENTRADA IE, NORVA_VEN.PRODUTO PR, NORVA_MAT.MATERIAL M,\n"
      "       NORVA_PCP.INVENTARIO_PRODUTO IP, NORVA_PCP.INVENTARIO I, NORVA_MAT.ALMOXARIFADO A,\n"
      "       NORVA_MAT.CATEGORIA_NOTA_ENTRADA C, NORVA_PCP.PARAMETROS P, NORVA_PCP.OPERACAO_INVENTARIO O\n"
      " WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL AND PR.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "   AND IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND I.ID_INVENTARIO = IP.ID_INVENTARIO\n"
      "   AND O.CODIGO_OPERACAO = I.CODIGO_OPERACAO AND A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
      "   AND A.CODIGO_EMPRESA = NE.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
      "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "   AND O.TIPO_OPERACAO = 'C' AND NVL(O.REALIZAR_CONTAGEM_ENDERECO, 0) = 0\n"
      "   AND NVL(O.REALIZAR_CONTAGEM_PALLET, 0) = 0 AND NVL(C.ATUALIZA_ESTOQUE_ENTRADA, 'S') = 'N'\n"
      "   AND I.SITUACAO = 2 AND NE.SEQUENCIAL_NOTA_ENTRADA = :P_SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND " +
      condicao +
      "\n"
      " ORDER BY 1");
  q->ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  q->Open();
  if (q->IsEmpty()) return {};
  // The query is ordered by the id, so the lowest one is named when several inventories match: 12
  // out of 12 and 15.
  return "Atenção! Não é possível " + Acao + " a Nota pois existe o Inventário " +
         q->FieldByName("ID_INVENTARIO").AsString() + " finalizado com data posterior a data de Entrada da Nota.";
}

std::string RecusaApuracaoFechada(double SequencialNota) {
  std::unique_ptr<TQuery> q;
  // Builds a count tied to the outer NE row: the note's items found in the view, for periods of
  // its company that have a closing date. BETWEEN includes both ends, so an entry dated on the
  // first day of the period counts.
  auto apuracao = [](const char* visao, const char* tabela) {
    return std::string("(SELECT COUNT(*) FROM NORVA_MAT.ITEM_ENTRADA IE, ") + visao + " V, " + tabela +
           " AP\n"
           "  WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND V.ID_ITEM_NOTA = "
           "IE.SEQUENCIAL_ITEM_ENTRADA\n"
           "    AND AP.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
           "    AND NE.DATA_ENTRADA BETWEEN AP.DATA_INICIAL AND AP.DATA_FINAL AND AP.DATA_FECHAMENTO IS NOT NULL)";
  };
  TQuery* a =
      AbreConsulta(q, "SELECT /*PRG #1754*/ " + apuracao("NORVA_FIS.V_NOTA_ENTRADA_ICMS", "NORVA_FIS.APURACAO_ICMS") +
                          " APURACAO_ICMS_IPI,\n       " +
                          apuracao("NORVA_FIS.V_NOTA_ENTRADA_PIS_COFINS", "NORVA_FIS.APURACAO_PIS_COFINS") +
                          " APURACAO_PIS_COFINS\n  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
                          " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = " +
                          FormatFloat("0", SequencialNota));
  // Counts give 0 rather than no row, so an empty result means that the note itself was not found,
  // which is no refusal.
  if (a->IsEmpty()) return {};
  const bool icms = a->FieldByName("APURACAO_ICMS_IPI").AsInteger() > 0;
  const bool pis = a->FieldByName("APURACAO_PIS_COFINS").AsInteger() > 0;
  std::string texto;
  if (icms && pis)
    texto =
        "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. "
        "Por favor, reabra as apurações para prosseguir com a reabertura da Nota!";
  else if (icms)
    texto =
        "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, "
        "reabra a apuração para prosseguir com a reabertura da Nota!";
  else if (pis)
    texto =
        "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, "
        "reabra a apuração para prosseguir com a reabertura da Nota!";
  return texto;
}

// All joins are inner: a component counts only if its item, both products, its stock account and
// its item type exist.
bool ExistemItensEntradaComposto(double SequencialNota) {
  std::unique_ptr<TQuery> q;
  return !AbreConsulta(
              q,
              "SELECT /*PRG #1754*/ 1\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
              "  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
              "  JOIN NORVA_MAT.ITEM_ENTRADA_COMPOSTO IC ON IC.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
              "   AND IC.SEQUENCIAL_ITEM_ENTRADA = IE.SEQUENCIAL_ITEM_ENTRADA\n"
              "  JOIN NORVA_MAT.MATERIAL MI ON MI.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
              "  JOIN NORVA_VEN.PRODUTO PI ON PI.CODIGO_MATERIAL = MI.CODIGO_MATERIAL\n"
              "  JOIN NORVA_MAT.MATERIAL MC ON MC.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
              "  JOIN NORVA_VEN.PRODUTO PC ON PC.CODIGO_MATERIAL = MC.CODIGO_MATERIAL\n"
              "  JOIN NORVA_MAT.CONTA_CORRENTE_ESTOQUE CC ON CC.SEQUENCIAL_MATERIAL = IC.SEQUENCIAL_ESTOQUE\n"
              "  JOIN NORVA_FIS.TIPO_ITEM_EFD TE ON TE.ID_TIPO_ITEM_EFD = MC.ID_TIPO_ITEM_EFD\n"
              " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = " +
                  FormatFloat("0", SequencialNota))
              ->IsEmpty();
}

// One match is enough: with titles 501 and 502 listed, a user who is in the approval hierarchy of
// 501 alone gets true. An empty list under key 10 gives false. The user is the database login,
// compared with the employee's name in capitals.
bool UsuarioAprovaTitulosMarcados() {
  std::unique_ptr<TQuery> q;
  return AbreConsulta(q,
                      "SELECT /*DB#376*/ COUNT(*) QTD\n"
                      "  FROM NORVA_FIN.TITULO_PAGAR T, NORVA_FIN.ESPECIE_TITULO E, NORVA_GER.TIPO_ALCADA TA,\n"
                      "       NORVA_GER.ALCADA A, NORVA_GER.ALCADA_HIERARQUIA H, NORVA_RH.FUNCIONARIO F\n"
                      " WHERE E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND TA.ID_TIPO_ALCADA = "
                      "E.ID_TIPO_ALCADA\n"
                      "   AND A.ID_TIPO_ALCADA = TA.ID_TIPO_ALCADA AND H.ID_ALCADA = A.ID_ALCADA\n"
                      "   AND F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO AND UPPER(F.USERNAME) = USER\n"
                      "   AND H.TIPO IN ('V', 'A')\n"
                      "   AND T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10)")
             ->FieldByName("QTD")
             .AsInteger() != 0;
}

// A title belongs to the note through VENCIMENTOS_NOTA, or through its own note number if no
// VENCIMENTOS_NOTA row mentions it, so a title tied there to another note alone is left out.
std::string RecusaTitulosAprovados(double SequencialNota, bool Verifica, int Criador) {
  // The number arrives as a double and goes into the SQL as text; the "0" format writes it without
  // decimals or exponent.
  const std::string chave = FormatFloat("0", SequencialNota);
  std::unique_ptr<TQuery> titulos;
  TQuery* t = AbreConsulta(
      titulos,
      "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO,\n"
      "       T.SITUACAO_APROVACAO\n"
      "  FROM NORVA_FIN.TITULO_PAGAR T\n"
      "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " WHERE NVL(T.SITUACAO_APROVACAO, 'X') <> 'C' AND NVL(T.ORIGEM, 'X') NOT IN ('A', 'T')\n"
      "   AND (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
      "                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = " +
          chave +
          ")\n"
          "        OR (T.SEQUENCIAL_NOTA_ENTRADA = " +
          chave +
          "\n"
          "            AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
          "                             WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)))");
  // Without this, titles left from an earlier note would take part in the approver check.
  LimpaClausulaIn(10);
  bool necessitaAprovacao = false, aprovado = false;
  // The two flags are gathered over all titles separately: one title may need approval while
  // another is the approved one.
  for (t->First(); !t->Eof(); t->Next()) {
    InsereClausulaIn(10, t->FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
    necessitaAprovacao = necessitaAprovacao || t->FieldByName("NECESSITA_APROVACAO").AsInteger() == 1;
    const std::string s = t->FieldByName("SITUACAO_APROVACAO").AsString();
    aprovado = aprovado || s == "V" || s == "A";
  }
  // Returns only after the loop, so key 10 holds this note's titles even when no check was asked
  // for.
  if (!Verifica) return {};
  // With Criador 0, approved titles refuse the note only if none of them needs approval. With
  // Criador 1 they refuse it when one does need approval, unless the current user is an approver.
  // Other values never refuse.
  bool recusa = Criador == 0 && !necessitaAprovacao && aprovado;
  if (Criador == 1 && necessitaAprovacao && aprovado) recusa = !UsuarioAprovaTitulosMarcados();
  if (!recusa) return {};
  return "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o "
         "cancelamento da aprovação para depois reabrir a nota!";
}
