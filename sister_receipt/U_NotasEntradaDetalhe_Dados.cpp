// The datasets of the note detail: what the show opens, as their statements read. The item
// datasets are declared with their checks (U_NotasEntradaDetalhe_Itens.cpp for the material
// items, U_NotasEntradaDetalhe_OutrosItens.cpp for the others); the tax datasets' update
// statements come with the area that edits them.
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"

// Gives each dataset its SQL, its event handlers and, where rows can be edited, the update object
// that writes them back. Most statements take the note's key as a named parameter, so the key has
// to be set before the open. The editable sets work with cached updates: a posted row waits in
// memory until the updates are applied, and then runs the insert, update or delete text of its
// paired update object. The freight and cost texts are set here, those of the taxes in
// DeclaraImpostos. The bound handlers are methods of this same form, so opening, scrolling or
// posting a dataset runs their checks and defaults.
void TF_NotasEntradaDetalhe::DeclaraDados() {
  using F = TF_NotasEntradaDetalhe;
  // NVL covers a company row without a version. The case of no row at all is covered again in
  // Q_ModalidadeFrete, so the default '3.10' has to stay the same in both places.
  Declara(
      Q_Parametros,
      {.Sql = "SELECT /*PRG# 6774*/ SERIE_MATERIA_PRIMA, ESPECIE_MATERIA_PRIMA, CONTROLA_NUMERACAO_NOTA,\n"
              "       SERIE_DEVOLUCAO_SAIDA, ESPECIE_DEVOLUCAO_SAIDA, SERIE_NFE_ENT_PRODUTOR_RURAL,\n"
              "       ESPECIE_NFE_ENT_PRODUTOR_RURAL, LIMITE_QUEBRA_PESO, NVL(VERSAO_XML_NFE, '3.10') VERSAO_XML_NFE\n"
              "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The second branch adds a one-space row, so the list can offer a blank state. UNION also
  // removes repeated codes, and the space sorts ahead of the letters.
  Declara(Q_UF, {.Sql = "SELECT /*PRG# 6774*/ UF FROM NORVA_MAT.ESTADO UNION SELECT ' ' FROM DUAL ORDER BY 1"});
  // A dataset of its own with the same list as Q_UF, so that moving in one does not move the
  // other.
  Declara(Q_UF_Destino, {.Sql = "SELECT /*PRG# 6774*/ UF FROM NORVA_MAT.ESTADO UNION SELECT ' ' FROM DUAL ORDER BY 1"});
  Declara(qryTipoLigacao,
          {.Sql = "SELECT /*PRG# 6774*/ CODIGO, DESCRICAO FROM NORVA_FIS.V_TIPO_LIGACAO ORDER BY CODIGO"});
  Declara(qryGrupoTensao,
          {.Sql = "SELECT /*PRG# 6774*/ CODIGO, DESCRICAO FROM NORVA_FIS.V_GRUPO_TENSAO ORDER BY CODIGO"});
  // Codes 0 to 4 and 9 are listed for every version; the rest of the table appears only when the
  // version starts with a digit from 4 to 9. With '3.10' the first character is '3', so a code 5
  // is left out; with '4.00' it is '4' and the whole table is listed. CODIGO_EXIBICAO turns 0 into
  // C and 1 into F and shows other codes as their own number, cast to text because the DECODE
  // results are text.
  Declara(
      Q_ModalidadeFrete,
      {.Sql =
           "SELECT /*PRG# 6774*/ CODIGO CODIGO_MODALIDADE_FRETE,\n"
           "       SUBSTR(CODIGO || ' - ' || DESCRICAO, 1, 120) DESCRICAO,\n"
           "       DECODE(CODIGO, 0, 'C', 1, 'F', CAST(CODIGO AS VARCHAR(10))) CODIGO_EXIBICAO\n"
           "  FROM NORVA_FIS.MODALIDADE_FRETE_NFE\n"
           " WHERE (CODIGO IN (0, 1, 2, 3, 4, 9) OR SUBSTR(:VERSAO_XML_NFE, 1, 1) IN ('4', '5', '6', '7', '8', '9'))\n"
           " ORDER BY CODIGO",
       .BeforeOpen = [this](TDataSet&) {
         // Runs at each open, so Q_Parametros has to be open before this list for the company's
         // version to count. If it is closed or empty, the fallback "3.10" limits the list to the
         // fixed codes.
         Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE")
             .SetAsString(Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                              ? Q_Parametros.FieldByName("VERSAO_XML_NFE").AsString()
                              : "3.10");
       }});
  // Finds the account whose CONTA is the commitment's code written as text, in the given company
  // or in the company that FILIAL names for it. The cast goes from number to text because turning
  // CONTA into a number would fail on an account with other characters. POSSUI_OBJETO_CUSTO is a
  // count, not a flag. CODIGO_OBJETO_CUSTO is filled only when that count is 1: a single link to
  // object 7 gives 7, while no link or two links give null, as there is then no one object to
  // propose.
  Declara(
      Q_ContaContabil,
      {.Sql = "SELECT /*PRG# 6774*/ E.CODIGO_EMPENHO, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
              "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
              "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
              "            THEN (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,\n"
              "       C.CODIGO_CONTA_CONTABIL, C.CONTA, OC.DESCRICAO\n"
              "  FROM NORVA_FIS.CONTA_CONTABIL C\n"
              "  JOIN NORVA_GER.EMPENHO E ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
              "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO =\n"
              "       (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
              "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)\n"
              " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
              "   AND (C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
              "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
              "                                 WHERE F.CODIGO_FILIAL = :CODIGO_EMPRESA))"});
  // ChecaDireitosDistribuicao walks these rows and reads SITUACAO_APROVACAO and ORIGEM from them,
  // so the view has to keep both columns.
  Declara(Q_Titulo_Pagar, {.Sql = "SELECT /*PRG# 6774*/ * FROM NORVA_FIN.V_TITULO_PAGAR\n"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});
  // A title can belong to the note through VENCIMENTOS_NOTA or by carrying the note's key itself.
  // The second branch leaves out what the first has already found: if title 10 is linked and both
  // 10 and 11 carry the key, the first branch gives 10 and the second only 11.
  Declara(
      Q_Vencimentos_Nota,
      {.Sql = "SELECT /*PRG# 6774*/ V.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
              "  FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
              "  JOIN NORVA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
              " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              "UNION\n"
              "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
              "  FROM NORVA_FIN.V_TITULO_PAGAR T\n"
              " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              "   AND T.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM "
              "NORVA_MAT.VENCIMENTOS_NOTA V\n"
              "                                          WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"});
  DeclaraItens();
  DeclaraOutrosItens();
  // TIPO_IMPOSTO is computed here and is null for a code that the DECODE does not list. FRETE has
  // to be set to 0 or 1 before the open: 1 leaves out type 11, and another value, null included,
  // matches neither condition and returns no rows.
  Declara(Q_Grid_Tributacao,
          {.Sql = "SELECT /*PRG #6774*/ T.*,\n"
                  "       DECODE(T.CODIGO_TIPO_IMPOSTO, 1, DECODE((SELECT CODIGO_PAIS_EMPRESA FROM "
                  "NORVA.CONFIG_NORVA), 5860,\n"
                  "              'IVA', 'ICMS'), 2, 'IPI', 3, 'PIS', 4, 'COFINS', 11, 'ISS') TIPO_IMPOSTO\n"
                  "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
                  " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND T.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5\n"
                  "   AND ((:FRETE = 0 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11))\n"
                  "        OR (:FRETE = 1 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
                  " ORDER BY T.CODIGO_TIPO_TRIBUTACAO",
           .CachedUpdates = true,
           .Update = &UPD_grid_Tributacao,
           .AfterOpen =
               [](TDataSet& d) {
                 // The formats are set after the open, when the columns are there to be found; a
                 // column that the view lacks is passed over. Amounts take two decimals, and the
                 // rates below take four.
                 for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
                   if (TField* f = d.FindField(campo)) f->DisplayFormat = "#,###,###,##0.00";
                 for (const char* campo : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
                   if (TField* f = d.FindField(campo)) f->DisplayFormat = "##,###,##0.0000";
               },
           .BeforePost = Bind(this, &TF_NotasEntradaDetalhe::Q_Grid_TributacaoBeforePost)});
  // For country 55 this is the other half of Q_Grid_Tributacao: types 1, 2, 3, 4 and 11 are left
  // out, but 11 comes back on a freight note, where the grid drops it. For another country, or a
  // null one (read as 0), no type is left out. The filter on CODIGO_TIPO_TRIBUTACAO = 1 matches
  // the constant written by the insert statement; if the two differed, a new line would vanish at
  // the next open.
  Declara(
      Q_Outra_Tributacao,
      {.Sql = "SELECT /*PRG #6774*/ T.*, I.DESCRICAO NOME_IMPOSTO, I.RETENCAO_FONTE, I.TIPO_ALIQUOTA_IMP_RETENCAO,\n"
              "       E.DESTACADO, E.ID_TIPO_RETENCAO_IRRF, R.CODIGO_RETENCAO,\n"
              "       R.DESCRICAO DESCRICAO_CODIGO_RETENCAO\n"
              "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T\n"
              "  JOIN NORVA_MAT.TRIBUTACAO_ENTRADA E ON E.SEQUENCIAL_TRIBUTACAO_ENTRADA = "
              "T.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
              "  LEFT JOIN NORVA_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
              "  LEFT JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = E.ID_TIPO_RETENCAO_IRRF\n"
              " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
              "   AND (NVL(:CODIGO_PAIS, 0) <> 55\n"
              "        OR T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)\n"
              "        OR (:FRETE = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)))\n"
              " ORDER BY T.SEQUENCIAL_TRIBUTACAO_ENTRADA",
       .CachedUpdates = true,
       .Update = &Upd_Outra_Tributacao,
       .AfterOpen = Bind(this, &TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterOpen),
       .AfterInsert = Bind(this, &TF_NotasEntradaDetalhe::Q_Outra_TributacaoAfterInsert),
       .BeforePost = Bind(this, &TF_NotasEntradaDetalhe::Q_Outra_TributacaoBeforePost)});
  // Sets the statements of UPD_grid_Tributacao and Upd_Outra_Tributacao, which have to be in place
  // before either dataset applies its updates.
  DeclaraImpostos();
  // The notes whose freight this freight note carries; the link keeps the two keys.
  Upd_Frete_Nota.ModifySQL.SetText(
      "UPDATE /*PRG# 6774*/ NORVA_MAT.FRETE_NOTA_ENTRADA SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,\n"
      "  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
  // The parameter called SEQUENCIAL_NOTA_ENTRADA is compared with SEQUENCIAL_NOTA_FRETE: the note
  // on screen is the freight note, and the rows are the notes it carries. The left joins keep a
  // link visible even when its note or supplier is not found.
  Declara(Q_Frete_Nota,
          {.Sql = "SELECT /*PRG# 6774*/ F.SEQUENCIAL_FRETE_NOTA_ENTRADA, F.SEQUENCIAL_NOTA_FRETE, "
                  "F.SEQUENCIAL_NOTA_ENTRADA,\n"
                  "       N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL, N.CODIGO_FORNECEDOR,\n"
                  "       FO.RAZAO_SOCIAL\n"
                  "  FROM NORVA_MAT.FRETE_NOTA_ENTRADA F\n"
                  "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = F.SEQUENCIAL_NOTA_ENTRADA\n"
                  "  LEFT JOIN NORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                  " WHERE F.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY F.SEQUENCIAL_FRETE_NOTA_ENTRADA",
           .CachedUpdates = true,
           .Update = &Upd_Frete_Nota});

  // The key, the note and ORIGEM are filled by Q_DistribuicaoCustoAfterInsert. This is the only
  // one of the three statements that writes ORIGEM.
  Upd_DistribuicaoCusto.InsertSQL.SetText(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO,\n"
      "  CODIGO_OBJETO_CUSTO, CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)\n"
      "VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO,\n"
      "  :CODIGO_CONTA_CONTABIL, :VALOR, :ORIGEM)");
  // ORIGEM and the note's key are left out, so editing a row keeps where it came from and the note
  // it belongs to. The OLD_ parameter carries the key as it was read.
  Upd_DistribuicaoCusto.ModifySQL.SetText(
      "UPDATE NORVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = "
      ":CODIGO_EMPENHO,\n"
      "  CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, VALOR = :VALOR\n"
      " WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  Upd_DistribuicaoCusto.DeleteSQL.SetText(
      "DELETE FROM NORVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :OLD_ID_NOTA_ENTRADA_CUSTO");
  // The left joins matter because Q_DistribuicaoCustoBeforePost can clear the cost object; with
  // inner joins such a row would disappear from the list. The joined descriptions and CONTA are
  // for display and are in none of the write statements.
  Declara(Q_DistribuicaoCusto,
          {.Sql = "SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_EMPENHO,\n"
                  "       C.CODIGO_OBJETO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.VALOR, C.ORIGEM,\n"
                  "       E.DESCRICAO DESCRICAO_EMPENHO, O.DESCRICAO DESCRICAO_OBJETO_CUSTO,\n"
                  "       CC.DESCRICAO DESCRICAO_CONTA_CONTABIL, CC.CONTA\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA_CUSTO C\n"
                  "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
                  "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
                  " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY C.ID_NOTA_ENTRADA_CUSTO",
           .CachedUpdates = true,
           .Update = &Upd_DistribuicaoCusto,
           .AfterOpen =
               [](TDataSet& d) {
                 // The dialog opens with the amount in its edit: with its decimals, without grouping.
                 TField& valor = d.FieldByName("VALOR");
                 // With these two formats 1234.5 shows as 1,234.50 and is edited as 1234.50, the
                 // separators following the local settings.
                 valor.DisplayFormat = ",0.00";
                 valor.EditFormat = "0.00";
               },
           .AfterInsert = Bind(this, &F::Q_DistribuicaoCustoAfterInsert),
           .BeforePost = Bind(this, &F::Q_DistribuicaoCustoBeforePost),
           .AfterScroll = Bind(this, &F::Q_DistribuicaoCustoAfterScroll)});
  // The join repeats the note once per cost row, so MAX takes its total a single time where SUM
  // would multiply it. A note of 1000 with rows of 300 and 200 gives 500 distributed and 500 left;
  // without cost rows it gives 0 and 1000. The sums come from the table, so a row still waiting in
  // the cache is not counted.
  Declara(
      Q_Total_Custo,
      {.Sql = "SELECT /*PRG #1754*/ NVL(SUM(C.VALOR), 0) VALOR_DISTRIBUIDO,\n"
              "       MAX(N.VALOR_TOTAL) - NVL(SUM(C.VALOR), 0) A_DISTRIBUIR\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
              "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA_CUSTO C ON C.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});
  // Both columns are computed by the statement, so their type and format are fixed here.
  AddFields(Q_Total_Custo, {{.Name = "VALOR_DISTRIBUIDO", .Type = ftFloat, .DisplayFormat = ",0.00"},
                            {.Name = "A_DISTRIBUIR", .Type = ftFloat, .DisplayFormat = ",0.00"}});
  // Looks for the commitment among the note's item distributions. The match is by note and
  // commitment, not by cost object, so one item row under a commitment is enough for
  // b_ModificaCustoClick to refuse each of the note's rows with that commitment.
  Declara(Q_validaAlteracaoDistribuicao,
          {.Sql = "SELECT /*PRG #1754*/ C.ID_NOTA_ENTRADA_CUSTO FROM NORVA_MAT.NOTA_ENTRADA_CUSTO C\n"
                  " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND C.CODIGO_EMPENHO = :CODIGO_EMPENHO\n"
                  "   AND EXISTS (SELECT 1 FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                  "                WHERE O.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
                  "                  AND O.CODIGO_EMPENHO = C.CODIGO_EMPENHO)"});
  // Bound on the data source, so it also runs when the dataset behind it opens or closes, not just
  // when editing starts or ends.
  DS_Vencimentos_Nota.OnStateChange = Bind(this, &F::DS_Vencimentos_NotaStateChange);
}
