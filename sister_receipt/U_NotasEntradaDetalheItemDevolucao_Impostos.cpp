// The return item dialog's tax recomputation: the PIS/COFINS observations of the item's CFOP
// read for the current company, then the sales-side rules over the edited row.
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include <vector>

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/impostos_devolucao.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"

namespace {

// The company's own rows of a tax type when it has any, else those without a company; only
// for a final-consumer customer or a classification not exempt from PIS/COFINS.
constexpr const char* kSqlAliquotaPisCofins =
    "SELECT /*PRG# 8732*/ O.CODIGO_TIPO_IMPOSTO, COUNT(*) QUANTIDADE, O.CODIGO_EMPRESA, O.CODIGO_TIPO_TRIBUTACAO\n"
    "  FROM NORVA_MAT.OBSERVACAO_IMPOSTO O\n"
    "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
    " WHERE O.SEQUENCIAL_NATUREZA_OPERACAO = :SEQUENCIAL_NATUREZA_OPERACAO\n"
    "   AND O.CODIGO_TIPO_IMPOSTO IN (3, 4)\n"
    "   AND (O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "        OR (O.CODIGO_EMPRESA IS NULL\n"
    "            AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.OBSERVACAO_IMPOSTO P\n"
    "                             WHERE P.SEQUENCIAL_NATUREZA_OPERACAO = O.SEQUENCIAL_NATUREZA_OPERACAO\n"
    "                               AND P.CODIGO_TIPO_IMPOSTO = O.CODIGO_TIPO_IMPOSTO\n"
    "                               AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA)))\n"
    "   AND (EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE C\n"
    "                 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND NVL(C.CONSUMIDOR_FINAL, 0) = 1)\n"
    "        OR EXISTS (SELECT 1 FROM NORVA_FIS.CLASSIFICACAO_FISCAL CF\n"
    "                    WHERE CF.ID_CLASSIFICACAO_FISCAL = :ID_CLASSIFICACAO_FISCAL\n"
    "                      AND NVL(CF.ISENCAO_PIS_COFINS, 0) = 0))\n"
    " GROUP BY O.CODIGO_TIPO_IMPOSTO, O.CODIGO_EMPRESA, O.CODIGO_TIPO_TRIBUTACAO\n"
    " ORDER BY O.CODIGO_TIPO_IMPOSTO, O.CODIGO_EMPRESA";

}  // namespace

// Must run before Calcula_Impostos, which sets the four parameters by the names used in this SQL
// and then opens the query.
void TF_NotasEntradaDetalheItemDevolucao::DeclaraImpostos() {
  Declara(Q_AliquotaPisCofins, {.Sql = kSqlAliquotaPisCofins});
}

// The five flags don't affect the query, which runs even when pis and cofins are both false; they
// only travel on to CalculaImpostosDevolucao.
void TF_NotasEntradaDetalheItemDevolucao::Calcula_Impostos(bool icms, bool icms_st, bool ipi, bool pis, bool cofins) {
  TDataSet& item = *itens_->DataSet();
  const TDataSet& nota = F_NotasEntrada->Q_Nota_Entrada;
  // The query is a member reused on each call, so it is closed first; otherwise Open could keep
  // showing the rows of the previous item.
  Q_AliquotaPisCofins.Close();
  // With a null CFOP the SQL equality is never true, so no row comes back and tipos stays empty.
  Q_AliquotaPisCofins.ParamByName("SEQUENCIAL_NATUREZA_OPERACAO")
      .SetValue(item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // The fallback is decided per tax type: a company with its own row for type 3 but none for type
  // 4 gets its own row for 3 and the company-less row for 4.
  Q_AliquotaPisCofins.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_AliquotaPisCofins.ParamByName("CODIGO_CLIENTE").SetValue(nota.FieldByName("CODIGO_CLIENTE").Value());
  Q_AliquotaPisCofins.ParamByName("ID_CLASSIFICACAO_FISCAL")
      .SetValue(item.FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
  Q_AliquotaPisCofins.Open();
  // Holds one entry per group of type, company and taxation code, so a type can repeat: two
  // taxation codes for type 3 and one for type 4 give {3, 3, 4}.
  std::vector<int> tipos;
  for (Q_AliquotaPisCofins.First(); !Q_AliquotaPisCofins.Eof(); Q_AliquotaPisCofins.Next())
    tipos.push_back(static_cast<int>(Inteiro(Q_AliquotaPisCofins, "CODIGO_TIPO_IMPOSTO")));
  Q_AliquotaPisCofins.Close();
  // The item goes in as a mutable reference and the note as const, so results can land only in the
  // item row. The row has to be open for editing by then.
  CalculaImpostosDevolucao(item, nota, ramoAtividade,
                           {.Icms = icms, .IcmsSt = icms_st, .Ipi = ipi, .Pis = pis, .Cofins = cofins}, tipos);
}
