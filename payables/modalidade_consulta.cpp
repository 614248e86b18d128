/*
 * Builds the SELECT, INSERT and UPDATE for a title's modality rows from one list of column names,
 * so that the columns read and the columns written stay the same. PreparaConsultaTituloModalidade
 * walks the list twice: once for the select list, where some columns get a default from the
 * supplier or its account, and once for the update object's statements. Columns joined or computed
 * beside the list are read but not written back. The title's key is a parameter the caller must
 * give before opening the query.
 */
#include "payables/modalidade_consulta.h"
#include "core/rotinas_tela.h"

namespace {

// Columns whose value falls back to the supplier's registration, then to its entity's
// first active account.
const char* const kContaFornecedor[][3] = {
    {"CODIGO_BANCO_FORNECEDOR", "F.CODIGO_BANCO", "C.CODIGO_BANCO"},
    {"CODIGO_AGENCIA_FORNECEDOR", "F.CODIGO_AGENCIA", "C.CODIGO_AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "F.DIGITO_AGENCIA", "C.DIGITO_AGENCIA"},
    {"CONTA_CORRENTE_FORNECEDOR", "F.CONTA_CORRENTE", "C.CONTA_CORRENTE"},
    {"DIGITO_CONTA_FORNECEDOR", "F.DIGITO_CONTA_CORRENTE", "C.DIGITO_CONTA"},
};

}  // namespace

// Built on the first call and kept for the program's life, so the reference stays valid. The names
// go into the SQL as they stand: each must be a column of the table, and a name added here is at
// once selected, inserted and updated. A column that needs a default also needs its case in
// PreparaConsultaTituloModalidade.
const std::vector<std::string>& ColunasTituloModalidade() {
  static const std::vector<std::string> colunas{"ID_TITULO_PAGAR_MODALIDADE",
                                                "SEQUENCIAL_TITULO_PAGAR",
                                                "VALOR",
                                                "MODALIDADE_PAGAMENTO",
                                                "DESCRICAO_MODALIDADE",
                                                "CODIGO_BANCO_MODALIDADE",
                                                "RAZAO_SOCIAL_FAVORECIDO",
                                                "TIPO_PESSOA_FAVORECIDO",
                                                "CNPJ_CPF_FAVORECIDO",
                                                "CODIGO_BANCO_FORNECEDOR",
                                                "CODIGO_AGENCIA_FORNECEDOR",
                                                "DIGITO_AGENCIA_FORNECEDOR",
                                                "CONTA_CORRENTE_FORNECEDOR",
                                                "DIGITO_CONTA_FORNECEDOR",
                                                "TIPO_CONTA",
                                                "TIPO_DOCUMENTO",
                                                "CAMPO_LIVRE",
                                                "FINALIDADE_DOC",
                                                "INSTRUCAO",
                                                "HORA_CONSULTA_SALDO",
                                                "CODIGO_COMPENSACAO",
                                                "FINALIDADE_TED",
                                                "COMP_TIPO_SERVICO",
                                                "INDICATIVO_FORMA_PAGAMENTO",
                                                "ID_PARAMETRO_PAGAMENTO_INSS",
                                                "TIPO_CONTRIBUINTE",
                                                "ID_CONTRIBUINTE",
                                                "NOME_CONTRIBUINTE",
                                                "CODIGO_RECEITA_TRIBUTO",
                                                "NUMERO_REFERENCIA_TRIBUTO",
                                                "CODIGO_DIVIDA_ATIVA",
                                                "INSCRICAO_ESTADUAL",
                                                "NUMERO_PARCELA_NOTIFICACAO",
                                                "EXERCICIO",
                                                "RENAVAM",
                                                "NOVO_RENAVAM",
                                                "UNIDADE_FEDERATIVA",
                                                "CODIGO_MUNICIPIO",
                                                "PLACA",
                                                "VALOR_RECEITA_BRUTA_ACUMULADA",
                                                "VALOR_OUTRAS_ENTIDADES",
                                                "VALOR_HONORARIO",
                                                "PAGAMENTO_FGTS",
                                                "ID_FGTS",
                                                "NUMERO_LACRE_CONECT_SOCIAL",
                                                "DIGITO_LACRE_CONECT_SOCIAL",
                                                "CODIGO_FILIAL",
                                                "ID_TIPO_CODBAR",
                                                "CODIGO_BARRA_BOLETO",
                                                "LINHA_DIGITAVEL_BOLETO",
                                                "DATA_VENCIMENTO_BOLETO",
                                                "DATA_PAGAMENTO_BOLETO",
                                                "CARTEIRA",
                                                "VALOR_DOCUMENTO",
                                                "FATOR_VENCIMENTO",
                                                "CODIGO_BANCO",
                                                "CODIGO_EMPRESA_LOCAL",
                                                "NOSSO_NUMERO",
                                                "DIGITO_CODIGO_BARRA",
                                                "MOEDA",
                                                "CODIGO_RASTREAMENTO",
                                                "RECONHECIMENTO_DIVIDA",
                                                "CODIGO_MOTIVO_ALEGACAO",
                                                "CODIGO_INDICE",
                                                "RAZAO_SOCIAL_PAGADOR",
                                                "TIPO_PESSOA_PAGADOR",
                                                "CNPJ_CPF_PAGADOR",
                                                "RAZAO_SOCIAL_SACADOR",
                                                "TIPO_PESSOA_SACADOR",
                                                "CNPJ_CPF_SACADOR",
                                                "TIPO_CHAVE",
                                                "CHAVE_PIX",
                                                "PIX_QRCODE"};
  return colunas;
}

void PreparaConsultaTituloModalidade(TQuery& Q_Titulo_Modalidade, TUpdateSQL& Upd_Titulo_Modalidade) {
  std::string selecao;
  for (const std::string& c : ColunasTituloModalidade()) {
    // The prefix is needed because joined tables share names: SEQUENCIAL_TITULO_PAGAR is in T too,
    // and CODIGO_BANCO in F, C, BF and BM.
    std::string coluna = "M." + c;
    // CODIGO_AGENCIA_FORNECEDOR, for example, becomes COALESCE(M.CODIGO_AGENCIA_FORNECEDOR,
    // F.CODIGO_AGENCIA, C.CODIGO_AGENCIA) CODIGO_AGENCIA_FORNECEDOR. The alias gives the field the
    // stored name, which the update object's parameters carry. Each column falls back by itself,
    // on null alone.
    for (const auto& conta : kContaFornecedor)
      if (c == conta[0]) coluna = "COALESCE(M." + c + ", " + conta[1] + ", " + conta[2] + ") " + c;
    // The person type and the Pix key fall back to the supplier alone, with no third step to the
    // account. The favoured party's name and document have no default and stay null until stored.
    if (c == "TIPO_PESSOA_FAVORECIDO")
      coluna = "COALESCE(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO";
    if (c == "TIPO_CHAVE") coluna = "COALESCE(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE";
    if (c == "CHAVE_PIX") coluna = "COALESCE(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX";
    // The select list keeps the order of ColunasTituloModalidade; the empty test stops a comma
    // from standing before the first column.
    selecao += (selecao.empty() ? "" : ", ") + coluna;
  }
  // Gives one row for each modality of the title. The left joins keep a row whose supplier,
  // account, bank or tax parameter is absent, and MIN picks one active account, so an entity with
  // several does not repeat the row. The totals cover the whole title: with modalities of 100 and
  // 50, the first having one item returned 'O', both rows show 150 launched, 100 settled and 0
  // rejected. They count stored rows, not edits still cached. BF repeats the list's bank fallback
  // so that BANCO_CREDITO names the bank shown; change both together.
  Declara(
      Q_Titulo_Modalidade,
      {.Sql =
           "SELECT /*PRG #4044*/ " + selecao +
           ", BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,"
           " P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,"
           " (SELECT COALESCE(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X"
           "   WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,"
           " (SELECT COALESCE(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X"
           "    JOIN NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = "
           "X.ID_TITULO_PAGAR_MODALIDADE"
           "   WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND I.RETORNO = 'O') VALOR_TOTAL_LIQUIDADO,"
           " (SELECT COALESCE(SUM(X.VALOR), 0) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE X"
           "    JOIN NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = "
           "X.ID_TITULO_PAGAR_MODALIDADE"
           "   WHERE X.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR AND I.RETORNO = 'R') VALOR_TOTAL_REJEITADO,"
           " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"
           " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,"
           " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"
           " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"
           "  FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M"
           "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
           "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
           "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE_ENTIDADE C ON C.ID_CONTA_CORRENTE_ENTIDADE ="
           "       (SELECT MIN(E.ID_CONTA_CORRENTE_ENTIDADE) FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE E"
           "         WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 1)"
           "  LEFT JOIN NORVA_FIN.BANCO BF"
           "    ON BF.CODIGO_BANCO = CAST(NULLIF(COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, C.CODIGO_BANCO), "
           "'') AS NUMERIC)"
           "  LEFT JOIN NORVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"
           "  LEFT JOIN NORVA_RH.PARAMETRO_PAGAMENTO_INSS P"
           "    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
           " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"
           " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE",
       .CachedUpdates = true,
       .Update = &Upd_Titulo_Modalidade});
  // The insert pairs lista with valores by position, so both must grow in the same pass. After two
  // columns they hold "ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR" and
  // ":ID_TITULO_PAGAR_MODALIDADE, :SEQUENCIAL_TITULO_PAGAR", while atribuicoes holds each name set
  // to its own parameter.
  std::string lista, valores, atribuicoes;
  for (const std::string& c : ColunasTituloModalidade()) {
    lista += (lista.empty() ? "" : ", ") + c;
    // The colon is part of the separator, so the first name needs one of its own.
    valores += (valores.empty() ? ":" : ", :") + c;
    atribuicoes += (atribuicoes.empty() ? "" : ", ") + c + " = :" + c;
  }
  // The key is inserted like the other columns, with the value the row holds.
  Upd_Titulo_Modalidade.InsertSQL.SetText("INSERT /*PRG #4044*/ INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (" + lista +
                                          ") VALUES (" + valores + ")");
  // The SET list holds the key too, so the row is found by the OLD_ value, the one it was read
  // with. All stored columns are set, not just the changed ones: a default shown from the supplier
  // is stored with the modality once its row is updated.
  Upd_Titulo_Modalidade.ModifySQL.SetText("UPDATE /*PRG #4044*/ NORVA_FIN.TITULO_PAGAR_MODALIDADE SET " + atribuicoes +
                                          " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
  // Also finds the row by the key as read, whatever the row's key field holds by then.
  Upd_Titulo_Modalidade.DeleteSQL.SetText(
      "DELETE /*PRG #4044*/ FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE"
      " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
}
