/*
 * Builds the SQL text that limits which ledger accounts a note may use. RestricaoReferenciada
 * returns a fragment ready to append to a WHERE clause and calls EmpresaOuFilial when branches
 * count too, while kSqlContaContabil is a complete statement that applies the same
 * company-or-branch test through bind parameters.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Distribuicao.h"

#include "platform/base/format.h"

namespace distribuicao {

// Both arguments are spliced in as text, so Empresa must already be a valid SQL number or
// expression. The outer parentheses keep the OR from escaping into the caller's AND chain.
std::string EmpresaOuFilial(const std::string& Coluna, const std::string& Empresa) {
  return "(" + Coluna + " = " + Empresa + " OR " + Coluna +
         " IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = " + Empresa + "))";
}

std::string RestricaoReferenciada(int Referenciada, const std::string& ColunaConta, double Nota, double Empresa,
                                  bool Filial) {
  // The "0" format writes the keys as whole digits, so no decimal separator reaches the SQL text.
  const std::string nota = FormatFloat("0", Nota), empresa = FormatFloat("0", Empresa);
  if (Referenciada == 1)
    return "   AND " + ColunaConta +
           " IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC\n"
           "        JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.NOTA_ENTRADA_RELACIONADA = "
           "NC.SEQUENCIAL_NOTA_ENTRADA\n"
           "       WHERE D.SEQUENCIAL_NOTA_ENTRADA = " +
           nota + ")\n";
  if (Referenciada == 2)
    return "   AND " + ColunaConta +
           " IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM NORVA_MAT.ITEM_ENTRADA IE\n"
           "        JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IE.CODIGO_MATERIAL\n"
           "        JOIN NORVA_MAT.GRUPO_CONTA_CONTABIL GC ON GC.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
           "                                              AND GC.CODIGO_GRUPO = M.CODIGO_GRUPO\n"
           "       WHERE IE.SEQUENCIAL_NOTA_ENTRADA = " +
           nota +
           "\n"
           "         AND " +
           (Filial ? EmpresaOuFilial("GC.CODIGO_EMPRESA", empresa) : "GC.CODIGO_EMPRESA = " + empresa) + ")\n";
  return "";
}

// The object subquery counts per account: with one object its code and description come back, with
// two POSSUI_OBJETO_CUSTO is 2 and both are null. The account row survives without commitment or
// objects because those joins are LEFT.
const char* const kSqlContaContabil =
    "SELECT /*PRG #1754*/ E.CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
    "       NVL(X.QUANTIDADE, 0) POSSUI_OBJETO_CUSTO,\n"
    "       CASE WHEN X.QUANTIDADE = 1 THEN X.OBJETO END CODIGO_OBJETO_CUSTO, O.DESCRICAO,\n"
    "       CC.CODIGO_CONTA_CONTABIL, CC.CONTA\n"
    "  FROM NORVA_FIS.CONTA_CONTABIL CC\n"
    "  LEFT JOIN NORVA_GER.EMPENHO E ON TO_CHAR(E.CODIGO_EMPENHO) = CC.CONTA\n"
    "  LEFT JOIN (SELECT CO.CODIGO_CONTA_CONTABIL, COUNT(*) QUANTIDADE, MAX(CO.CODIGO_OBJETO_CUSTO) OBJETO\n"
    "               FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO GROUP BY CO.CODIGO_CONTA_CONTABIL) X\n"
    "    ON X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = CASE WHEN X.QUANTIDADE = 1 THEN X.OBJETO END\n"
    " WHERE CC.CONTA = TO_CHAR(CAST(:codigo_empenho AS NUMERIC))\n"
    "   AND (CC.CODIGO_EMPRESA = :codigo_empresa\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_FILIAL = :codigo_empresa))";

}  // namespace distribuicao
