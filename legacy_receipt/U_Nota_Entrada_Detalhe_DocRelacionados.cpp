// Related documents of a note: the page with its kind chooser, manual apportionment box and
// grid, the references' dataset over the eight kinds of source, adding, changing and
// deleting a reference, a new reference's defaults, the value still to apportion by hand and
// the limit of what may be apportioned.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The columns every branch of the references' union yields, in order.
const char* const kSelectDocumentos =
    // 1. Entry note of a customer.
    "SELECT /*PRG #1754*/ DECODE(D.TIPO, 'I', 'Inconsistência', 'Entrada') TIPO, N.ESPECIE, N.SERIE,\n"
    "       N.NOTA_ENTRADA NUMERO_DOCUMENTO, N.DATA_EMISSAO, N.DATA_ENTRADA, C.RAZAO_SOCIAL CLIENTE_FORNECEDOR,\n"
    "       N.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC CODIGO_FORNECEDOR, CAST(NULL AS NUMERIC) "
    "CODIGO_ENTIDADE,\n"
    "       NULL DESCRICAO_FORNECEDOR, NULL DESCRICAO_NOTA, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR,\n"
    "       D.SEQUENCIAL_NOTA_ENTRADA, CAST(NULL AS NUMERIC) SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA_RELACIONADA,\n"
    "       D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0 VALOR_FRETE, NF.CHAVE_ACESSO,\n"
    "       NVL(D.VALOR_RATEIO, 0) VALOR_RATEIO, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL,\n"
    "       NULL DESC_PROPRIEDADE_RURAL, D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 2. Entry note of a supplier, with the freight of the orders the referenced notes deliver.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Entrada'), N.ESPECIE, N.SERIE, N.NOTA_ENTRADA, N.DATA_EMISSAO,\n"
    "       N.DATA_ENTRADA, F.RAZAO_SOCIAL, N.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, F.CGC, NULL,\n"
    "       F.RAZAO_SOCIAL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,\n"
    "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,\n"
    "       NVL((SELECT SUM(OC.FRETE) FROM NORVA_MAT.ORDEM_COMPRA OC\n"
    "             WHERE (OC.NUMERO_ORDEM_COMPRA, OC.ANO_ORDEM_COMPRA) IN\n"
    "                   (SELECT OCE.NUMERO_ORDEM_COMPRA, OCE.ANO_ORDEM_COMPRA\n"
    "                      FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OCE\n"
    "                      JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D2\n"
    "                        ON D2.NOTA_ENTRADA_RELACIONADA = OCE.SEQUENCIAL_NOTA_ENTRADA\n"
    "                     WHERE D2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)), 0),\n"
    "       NF.CHAVE_ACESSO, NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,\n"
    "       D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 3. Outbound note, with the freight its sales order pays.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Saída'), S.ESPECIE, S.SERIE, S.NOTA_SAIDA, S.DATA_EMISSAO,\n"
    "       S.DATA_EMISSAO, C.RAZAO_SOCIAL, S.VALOR_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS, C.CGC, NULL, NULL, NULL,\n"
    "       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, S.SEQUENCIAL_NOTA_SAIDA,\n"
    "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, S.SEQUENCIAL_ROMANEIO,\n"
    "       NVL(P.VALOR_FRETE_PAGAR, 0), NF.CHAVE_ACESSO, 0, D.NP_MODELO_DOCUMENTO_FISCAL,\n"
    "       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_NOTA_SAIDA = D.NOTA_SAIDA_RELACIONADA\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = S.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 4. Producer's note without cattle receipt: the freight of its order's first receipt.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NFP.ESPECIE, NFP.SERIE,\n"
    "       NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO, NFP.DATA_EMISSAO, F.RAZAO_SOCIAL, NFP.VALOR_TOTAL,\n"
    "       D.ID_NOTA_ENTRADA_DOCUMENTOS, CAST(F.CODIGO_FORNECEDOR AS VARCHAR(20)), NULL, F.RAZAO_SOCIAL,\n"
    "       NFP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY'),\n"
    "       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,\n"
    "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO,\n"
    "       NVL((SELECT RG.VALOR_FRETE FROM NORVA_PEC.RECEBIMENTO_GADO RG\n"
    "             WHERE RG.ID_RECEBIMENTO_GADO = (SELECT MIN(R2.ID_RECEBIMENTO_GADO) FROM NORVA_PEC.RECEBIMENTO_GADO "
    "R2\n"
    "                                              WHERE R2.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO)), 0),\n"
    "       ' ', 0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR =\n"
    "       (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.ID_ENTIDADE = NFP.ID_ENTIDADE)\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.ID_RECEBIMENTO_GADO IS NULL\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 5. Producer's note with its cattle receipt.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), NFP.ESPECIE, NFP.SERIE,\n"
    "       NFP.NUMERO_NOTA_FISCAL_PRODUTOR, NFP.DATA_EMISSAO, NFP.DATA_EMISSAO, F.RAZAO_SOCIAL, NFP.VALOR_TOTAL,\n"
    "       D.ID_NOTA_ENTRADA_DOCUMENTOS, CAST(F.CODIGO_FORNECEDOR AS VARCHAR(20)), NULL, F.RAZAO_SOCIAL,\n"
    "       NFP.NUMERO_NOTA_FISCAL_PRODUTOR || ' - ' || TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY'),\n"
    "       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,\n"
    "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, NVL(RG.VALOR_FRETE, 0),\n"
    "       ' ', 0, D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_NOTA_FISCAL_PRODUTOR = D.ID_NOTA_FISCAL_PRODUTOR\n"
    "  LEFT JOIN NORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = D.ID_RECEBIMENTO_GADO\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR =\n"
    "       (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.ID_ENTIDADE = NFP.ID_ENTIDADE)\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.ID_RECEBIMENTO_GADO IS NOT NULL\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 6. A document the import did not find: what the import read of it.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Recebimento'), D.MODELO, D.SERIE, D.NUMERO_DOCUMENTO,\n"
    "       D.DATA_EMISSAO, D.DATA_EMISSAO, NULL, 0, D.ID_NOTA_ENTRADA_DOCUMENTOS, NULL, NULL,\n"
    "       DECODE(D.MODELO, 'NFP', 'NFP não encontrada', 'nfe não encontrada'), NULL, D.ID_RECEBIMENTO_GADO,\n"
    "       D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL, D.NOTA_ENTRADA_RELACIONADA,\n"
    "       D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0, D.CHAVE_ACESSO, 0, D.NP_MODELO_DOCUMENTO_FISCAL,\n"
    "       D.NP_ID_PROPRIEDADE_RURAL, NULL, D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.NOTA_ENTRADA_RELACIONADA IS NULL AND D.NOTA_SAIDA_RELACIONADA IS NULL\n"
    "   AND D.ID_NOTA_FISCAL_PRODUTOR IS NULL\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NULL AND NVL(D.TIPO, 'X') <> 'C'\n"
    "UNION ALL\n"
    // 7. A producer's note typed by hand.
    "SELECT DECODE(D.TIPO, 'I', 'Inconsistência', 'Nota Fiscal Produtor'), D.NP_ESPECIE, D.NP_SERIE,\n"
    "       D.NP_NUMERO_NOTA_FISCAL_PRODUTOR, D.NP_DATA_EMISSAO, D.NP_DATA_EMISSAO, E.NOME,\n"
    "       NVL(D.VALOR_RATEIO, 0), D.ID_NOTA_ENTRADA_DOCUMENTOS, E.CPF_CNPJ, E.CODIGO_ENTIDADE, NULL, NULL,\n"
    "       D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA, NULL,\n"
    "       D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0, D.NP_CHAVE_ACESSO,\n"
    "       NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, PR.DESCRICAO,\n"
    "       D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = D.NP_ID_ENTIDADE\n"
    "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = D.NP_ID_PROPRIEDADE_RURAL\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND D.NP_NUMERO_NOTA_FISCAL_PRODUTOR IS NOT NULL AND D.TIPO IN ('P', 'I')\n"
    "UNION ALL\n"
    // 8. CT-e: the owning note's party takes part in it.
    "SELECT 'CT-e', CT.ESPECIE, CT.SERIE, CT.NUMERO_CTE, CT.DATA_EMISSAO, CT.DATA_EMISSAO,\n"
    "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL), CT.VALOR_PRESTACAO_SERVICO_TOTAL, D.ID_NOTA_ENTRADA_DOCUMENTOS,\n"
    "       NULL, NULL, NULL, NULL, D.ID_RECEBIMENTO_GADO, D.ID_NOTA_FISCAL_PRODUTOR, D.SEQUENCIAL_NOTA_ENTRADA,\n"
    "       NULL, D.NOTA_ENTRADA_RELACIONADA, D.NOTA_SAIDA_RELACIONADA, D.SEQUENCIAL_ROMANEIO, 0, CT.CHAVE_ACESSO,\n"
    "       NVL(D.VALOR_RATEIO, 0), D.NP_MODELO_DOCUMENTO_FISCAL, D.NP_ID_PROPRIEDADE_RURAL, NULL,\n"
    "       D.NP_ID_ENTIDADE, D.ID_CTE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
    "  JOIN NORVA_FIS.CTE CT ON CT.ID_CTE = D.ID_CTE\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
    " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO = 'C'\n"
    " ORDER BY 9";

}  // namespace

// Declares the datasets first and then the controls that bind to them; nothing is opened here,
// which is left to AbreDocumentosRelacionados. DS must expose TIPO_DOCUMENTOS_RELACIONADOS and
// RATEIO_MANUAL, because the kind chooser and the manual box write straight into those two fields
// of the note.
void TF_Nota_Entrada_Detalhe::CriaDocumentosRelacionados(TDataSource* DS) {
  using F = TF_Nota_Entrada_Detalhe;
  // The codes are literals that other methods compare against, such as "NE" for manual
  // apportioning, "NS" for the freight column, "CT" for the date columns and "NP" for the typed
  // note's defaults, so renaming one here means changing those tests as well. ORDEM exists for
  // sorting: by description "CT-e" would come first instead of last.
  Declara(Q_TipoDocRelacionados,
          {.Sql = "SELECT /*PRG #1754*/ 'NE' CODIGO, 'Nota Entrada' DESCRICAO, 1 ORDEM FROM DUAL\n"
                  "UNION ALL SELECT 'NS', 'Nota Saída', 2 FROM DUAL\n"
                  "UNION ALL SELECT 'RG', 'Recebimento de Gado', 3 FROM DUAL\n"
                  "UNION ALL SELECT 'NP', 'Nota Fiscal Produtor', 4 FROM DUAL\n"
                  "UNION ALL SELECT 'CT', 'CT-e', 5 FROM DUAL\n"
                  " ORDER BY 3"});

  // A union cannot be written back by itself, so the changes are cached and go through the
  // statements of UPD_DocumentosRelacionados. The branches of the select are kept apart by their
  // filters: the first six demand an empty NP_NUMERO_NOTA_FISCAL_PRODUTOR and a TIPO other than
  // 'C', the seventh a filled number, the eighth TIPO 'C'. The closing ORDER BY 9 is positional
  // and means ID_NOTA_ENTRADA_DOCUMENTOS, so a column inserted before it would change the sort.
  Declara(q_DocumentosRelacionados, {.Sql = kSelectDocumentos,
                                     .CachedUpdates = true,
                                     .Update = &UPD_DocumentosRelacionados,
                                     .AfterOpen = Bind(this, &F::q_DocumentosRelacionadosAfterOpen),
                                     .AfterInsert = Bind(this, &F::q_DocumentosRelacionadosAfterInsert),
                                     .BeforePost = Bind(this, &F::q_DocumentosRelacionadosBeforePost)});
  // The typed producer's note is written only on rows of that kind; 0 means no note.
  UPD_DocumentosRelacionados.InsertSQL.SetText(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,\n"
      "  NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, TIPO, ID_RECEBIMENTO_GADO,\n"
      "  VALOR_RATEIO, SEQUENCIAL_ROMANEIO, ID_CTE, NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO,\n"
      "  NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO)\n"
      "VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, NULLIF(:NOTA_ENTRADA_RELACIONADA, 0),\n"
      "  NULLIF(:NOTA_SAIDA_RELACIONADA, 0), :ID_NOTA_FISCAL_PRODUTOR, CAST(:TIPO AS VARCHAR(30)), "
      ":ID_RECEBIMENTO_GADO, :VALOR_RATEIO,\n"
      "  :SEQUENCIAL_ROMANEIO, :ID_CTE,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS NUMERIC) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:ESPECIE AS VARCHAR(7)) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:CHAVE_ACESSO AS VARCHAR(44)) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:NUMERO_DOCUMENTO AS NUMERIC) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:SERIE AS VARCHAR(5)) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS NUMERIC) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:NP_ID_ENTIDADE AS NUMERIC) END,\n"
      "  CASE WHEN CAST(:TIPO AS VARCHAR(30)) = 'P' THEN CAST(:DATA_EMISSAO AS DATE) END)");
  // The CASEs test the stored TIPO column, not a parameter, because on a loaded row the dataset's
  // TIPO holds the label the select decoded, for instance 'Nota Fiscal Produtor' where the table
  // has 'P'. For the same reason TIPO is absent from the SET list: writing it back would store the
  // label. The row is found by the OLD_ value of its key.
  UPD_DocumentosRelacionados.ModifySQL.SetText(
      "UPDATE NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS SET\n"
      "       NOTA_ENTRADA_RELACIONADA = NULLIF(:NOTA_ENTRADA_RELACIONADA, 0),\n"
      "       NOTA_SAIDA_RELACIONADA = NULLIF(:NOTA_SAIDA_RELACIONADA, 0),\n"
      "       ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO = :ID_RECEBIMENTO_GADO,\n"
      "       VALOR_RATEIO = :VALOR_RATEIO, SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ID_CTE = :ID_CTE,\n"
      "       NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS NUMERIC) "
      "END,\n"
      "       NP_ESPECIE = CASE WHEN TIPO = 'P' THEN CAST(:ESPECIE AS VARCHAR(7)) END,\n"
      "       NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN CAST(:CHAVE_ACESSO AS VARCHAR(44)) END,\n"
      "       NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN CAST(:NUMERO_DOCUMENTO AS NUMERIC) END,\n"
      "       NP_SERIE = CASE WHEN TIPO = 'P' THEN CAST(:SERIE AS VARCHAR(5)) END,\n"
      "       NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS NUMERIC) END,\n"
      "       NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN CAST(:NP_ID_ENTIDADE AS NUMERIC) END,\n"
      "       NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN CAST(:DATA_EMISSAO AS DATE) END\n"
      " WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS");
  // The names must match the aliases of the union's first branch, since the first select of a
  // UNION ALL names the result. ESPECIE, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO and CHAVE_ACESSO
  // serve two purposes: they show what the joined document says, and on a typed producer's note
  // they carry the values that the update statements store in the NP_ columns.
  AddFields(q_DocumentosRelacionados, {{.Name = "TIPO", .Type = ftString, .Size = 30},
                                       {.Name = "ESPECIE", .Type = ftString, .Size = 7},
                                       {.Name = "SERIE", .Type = ftString, .Size = 5},
                                       {.Name = "NUMERO_DOCUMENTO", .Type = ftFloat},
                                       {.Name = "DATA_EMISSAO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"},
                                       {.Name = "DATA_ENTRADA", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"},
                                       {.Name = "CLIENTE_FORNECEDOR", .Type = ftString, .Size = 100},
                                       {.Name = "VALOR_TOTAL", .Type = ftFloat},
                                       {.Name = "ID_NOTA_ENTRADA_DOCUMENTOS", .Type = ftFloat},
                                       {.Name = "CODIGO_FORNECEDOR", .Type = ftString, .Size = 20},
                                       {.Name = "CODIGO_ENTIDADE", .Type = ftFloat},
                                       {.Name = "DESCRICAO_FORNECEDOR", .Type = ftString, .Size = 100},
                                       {.Name = "DESCRICAO_NOTA", .Type = ftString, .Size = 60},
                                       {.Name = "ID_RECEBIMENTO_GADO", .Type = ftFloat},
                                       {.Name = "ID_NOTA_FISCAL_PRODUTOR", .Type = ftFloat},
                                       {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                       {.Name = "SEQUENCIAL_NOTA_SAIDA", .Type = ftFloat},
                                       {.Name = "NOTA_ENTRADA_RELACIONADA", .Type = ftFloat},
                                       {.Name = "NOTA_SAIDA_RELACIONADA", .Type = ftFloat},
                                       {.Name = "SEQUENCIAL_ROMANEIO", .Type = ftFloat},
                                       {.Name = "VALOR_FRETE", .Type = ftFloat},
                                       {.Name = "CHAVE_ACESSO", .Type = ftString, .Size = 44},
                                       {.Name = "VALOR_RATEIO", .Type = ftFloat},
                                       {.Name = "NP_MODELO_DOCUMENTO_FISCAL", .Type = ftFloat},
                                       {.Name = "NP_ID_PROPRIEDADE_RURAL", .Type = ftFloat},
                                       {.Name = "DESC_PROPRIEDADE_RURAL", .Type = ftString, .Size = 100},
                                       {.Name = "NP_ID_ENTIDADE", .Type = ftFloat},
                                       {.Name = "ID_CTE", .Type = ftFloat}});

  // Writes a reference straight to the table, past the cached dataset, so the row appears in the
  // grid after the next reopening. The key comes from the sequence inside the block, whereas a row
  // inserted through the dataset receives its key in q_DocumentosRelacionadosAfterInsert. As in
  // the other statements, a note key of 0 is stored as null, which keeps it out of the joins on
  // the related notes.
  Declara(
      Q_InsereNotasRomaneioRef,
      {.Sql = "BEGIN\n"
              "  INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,\n"
              "    NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)\n"
              "  VALUES (NORVA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA,\n"
              "    NULLIF(:NOTA_ENTRADA_RELACIONADA, 0), NULLIF(:NOTA_SAIDA_RELACIONADA, 0), :TIPO, "
              ":SEQUENCIAL_ROMANEIO);\n"
              "END;"});

  // The panel takes the top 44 pixels of the page and the grid, aligned to the client area, takes
  // the rest. The buttons are 36 high from top 4, so they end at 40 and fit inside it.
  pnlDocumentosRelacionados = Add<TPanel>(this, "pnlDocumentosRelacionados",
                                          {.Parent = tsDocumentosRelacionados, .Align = alTop, .Height = 44});
  lblTipoDocRelacionados =
      Add<TLabel>(this, "lblTipoDocRelacionados",
                  {.Parent = pnlDocumentosRelacionados, .Bounds = {8, 14, 40, 16}, .Caption = "Tipo"});
  dbcomboTipo = Add<TDBLookupComboBox>(this, "dbcomboTipo",
                                       {.Parent = pnlDocumentosRelacionados,
                                        .Bounds = {48, 10, 180, 24},
                                        .DataSource = DS,
                                        .DataField = "TIPO_DOCUMENTOS_RELACIONADOS",
                                        .OnCloseUp = Bind(this, &F::dbcomboTipoCloseUp)});
  // The chooser shows DESCRICAO but stores CODIGO: picking "Nota Saída" puts "NS" in the note.
  dbcomboTipo->SetListSource(&DS_TipoDocRelacionados);
  dbcomboTipo->SetKeyField("CODIGO");
  dbcomboTipo->SetListField("DESCRICAO");
  // The checked and unchecked values are the texts "1" and "0", which is how the other methods
  // test RATEIO_MANUAL. Changing them here would break those comparisons.
  checkRateioManual = Add<TDBCheckBox>(this, "checkRateioManual",
                                       {.Parent = pnlDocumentosRelacionados,
                                        .Bounds = {240, 12, 110, 20},
                                        .Caption = "Rateio Manual",
                                        .DataSource = DS,
                                        .DataField = "RATEIO_MANUAL",
                                        .ValueChecked = "1",
                                        .ValueUnchecked = "0",
                                        .OnClick = Bind(this, &F::checkRateioManualClick)});
  b_addDocumentosRelacionados = Add<TSpeedButton>(this, "b_addDocumentosRelacionados",
                                                  {.Parent = pnlDocumentosRelacionados,
                                                   .Bounds = {370, 4, 76, 36},
                                                   .Caption = "Adiciona",
                                                   .OnClick = Bind(this, &F::b_addDocumentosRelacionadosClick)});
  b_delDocumentosRelacionados = Add<TSpeedButton>(this, "b_delDocumentosRelacionados",
                                                  {.Parent = pnlDocumentosRelacionados,
                                                   .Bounds = {448, 4, 76, 36},
                                                   .Caption = "Exclui",
                                                   .OnClick = Bind(this, &F::b_delDocumentosRelacionadosClick)});
  // The three buttons stand side by side with a gap of 2 pixels: 370 + 76 + 2 = 448 and 448 + 76 +
  // 2 = 526. Widening one means moving those to its right.
  B_modificaRef = Add<TSpeedButton>(this, "B_modificaRef",
                                    {.Parent = pnlDocumentosRelacionados,
                                     .Bounds = {526, 4, 76, 36},
                                     .Caption = "Modifica",
                                     .OnClick = Bind(this, &F::B_modificaRefClick)});
  PopupMenu13 = Add<TPopupMenu>(this, "PopupMenu13");
  // The menu items run the same handlers as the buttons. Those handlers look at the button's
  // Enabled state first, so disabling a button also stops its menu item and its shortcut from
  // acting, without a separate switch for the menu.
  AddMenuItems(this, PopupMenu13->Items(),
               {{&AdicionaRef, "AdicionaRef", "Adiciona", "Ins", Bind(this, &F::b_addDocumentosRelacionadosClick)},
                {&ModificaRef, "ModificaRef", "Modifica", "Alt+Enter", Bind(this, &F::B_modificaRefClick)},
                {&ExcluiRef, "ExcluiRef", "Exclui", "Ctrl+Del", Bind(this, &F::b_delDocumentosRelacionadosClick)}});
  // Cells cannot be typed in: a reference is changed through the dialog, so that the defaults, the
  // saving of the note and the reload around it take place.
  cxGridDocRelacionadosDBTableView1 = Add<TDBGrid>(this, "cxGridDocRelacionadosDBTableView1",
                                                   {.Parent = tsDocumentosRelacionados,
                                                    .Align = alClient,
                                                    .ReadOnly = true,
                                                    .DataSource = &ds_DocumentosRelacionados,
                                                    .PopupMenu = PopupMenu13});
  const char* const rodape = " ,0.00;- ,0.00";
  // VALOR_RATEIO, VALOR_FRETE, DATA_ENTRADA and DATA_EMISSAO must stay in this list, because other
  // methods look these columns up by field name to show or hide them according to the note's kind
  // and flags.
  SetColumns(cxGridDocRelacionadosDBTableView1,
             {{.FieldName = "VALOR_RATEIO",
               .Title = "Rateio",
               .Width = 80,
               .Alignment = taRightJustify,
               .FooterFormat = rodape},
              {.FieldName = "ESPECIE", .Title = "Espécie", .Width = 50},
              {.FieldName = "SERIE", .Title = "Série", .Width = 40},
              {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 80},
              {.FieldName = "DATA_ENTRADA", .Title = "Data Entrada", .Width = 80},
              {.FieldName = "DATA_EMISSAO", .Title = "Data Emissão", .Width = 80},
              {.FieldName = "CLIENTE_FORNECEDOR", .Title = "Cliente/Fornecedor", .Width = 260},
              {.FieldName = "VALOR_TOTAL",
               .Title = "Valor Documento",
               .Width = 100,
               .Alignment = taRightJustify,
               .FooterFormat = rodape},
              {.FieldName = "VALOR_FRETE",
               .Title = "Valor Frete",
               .Width = 90,
               .Alignment = taRightJustify,
               .FooterFormat = rodape},
              {.FieldName = "SEQUENCIAL_ROMANEIO", .Title = "Romaneio", .Width = 80}});
}

// Loads the references of the current note and sets the controls to suit. Once a reference exists,
// the kind and the apportioning mode are locked, because the note has a single value of each and
// the stored rows were entered under it.
void TF_Nota_Entrada_Detalhe::AbreDocumentosRelacionados() {
  // The list of kinds does not depend on the note, so it is opened once and kept, unlike the
  // references, which are reloaded on every call.
  if (!Q_TipoDocRelacionados.Active()) Q_TipoDocRelacionados.Open();
  // The query is closed before its parameter changes so that Open runs it again for this note;
  // rows of the note shown before would otherwise remain.
  q_DocumentosRelacionados.Close();
  q_DocumentosRelacionados.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q_DocumentosRelacionados.Open();
  TQuery& nota = *MainTable;
  if (!q_DocumentosRelacionados.IsEmpty()) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    // With no references the manual box follows the kind: offered for "NE", hidden and disabled
    // for the others. Releasing the chooser after the last reference is deleted is the work of
    // atualizaDocumentosRelacionados.
    const bool ne = nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == "NE";
    checkRateioManual->SetVisible(ne);
    checkRateioManual->SetEnabled(ne);
  }
  // The column follows the flag held by the note, while checkRateioManualClick later follows the
  // box as the user toggles it. BandChanged comes after the visibility changes, here and in the
  // other methods that show or hide columns.
  cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")
      ->SetVisible(nota.FieldByName("RATEIO_MANUAL").AsString() == "1");
  cxGridDocRelacionadosDBTableView1->BandChanged();
}

// Fits the page to the note without reloading the references: it locks the chooser and the manual
// box if rows are already loaded, then picks the freight and date columns from the note's kind. It
// does not unlock anything, so it can run repeatedly without undoing what another method has
// locked.
void TF_Nota_Entrada_Detalhe::ativaDocumentosRelacionados() {
  TQuery& nota = *MainTable;
  // The company's parameters are needed for the freight test below, so they are fetched at the
  // first need and the query stays open. dbcomboTipoCloseUp has the same guard, so either method
  // may run first.
  if (!Q_Parametros.Active()) {
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
  }
  // Active is tested before IsEmpty because this method can run before the references have been
  // opened.
  if (q_DocumentosRelacionados.Active() && !q_DocumentosRelacionados.IsEmpty()) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  }
  const std::string tipo = nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
  TDBGrid& grade = *cxGridDocRelacionadosDBTableView1;
  // Freight is shown when three conditions meet: the references are outbound notes, the note
  // itself is marked as freight, and the company closes freight through invoicing. With "NS",
  // EH_FRETE "1" and the parameter "0", the column stays hidden. dbcomboTipoCloseUp repeats this
  // test, so a change here belongs there too.
  grade.ColumnByFieldName("VALOR_FRETE")
      ->SetVisible(tipo == "NS" && nota.FieldByName("EH_FRETE").AsString() == "1" &&
                   Q_Parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO").AsString() == "1");
  // Exactly one of the two dates is visible. The CT-e branch of the select fills both fields from
  // the same emission date, so showing both would repeat it; for the other kinds the entry date is
  // the one displayed.
  grade.ColumnByFieldName("DATA_EMISSAO")->SetVisible(tipo == "CT");
  grade.ColumnByFieldName("DATA_ENTRADA")->SetVisible(tipo != "CT");
  grade.BandChanged();
}

// Reloads the references after an add, a change or a deletion and locks or releases the controls
// by what is now stored. Adding the first row locks the chooser and the manual box; deleting the
// last one releases them.
void TF_Nota_Entrada_Detalhe::atualizaDocumentosRelacionados() {
  q_DocumentosRelacionados.Close();
  q_DocumentosRelacionados.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q_DocumentosRelacionados.Open();
  if (!q_DocumentosRelacionados.IsEmpty()) {
    dbcomboTipo->SetEnabled(false);
    checkRateioManual->SetEnabled(false);
  } else {
    dbcomboTipo->SetEnabled(true);
    // Called directly, as if the user had just closed the list, so that the manual box and the
    // freight column follow the kind again. For a kind other than "NE" this may also put the note
    // in edit mode to reset RATEIO_MANUAL.
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

// Applies the kind chosen to the rest of the page. The sender is ignored and the kind is read from
// the note's field, which is why atualizaDocumentosRelacionados can call it without any user
// action.
void TF_Nota_Entrada_Detalhe::dbcomboTipoCloseUp(TObject*) {
  TQuery& nota = *MainTable;
  const std::string tipo = nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
  // 1. Apportioning by hand exists for entry notes only.
  if (tipo != "NE") {
    checkRateioManual->SetVisible(false);
    checkRateioManual->SetEnabled(false);
    // The flag is written only when it differs from "0", so a note that is already right is not
    // put into edit mode just because the list was opened and closed. Without the reset, a note
    // switched from "NE" to "CT" would keep manual apportioning on with its box hidden, and new
    // references would still receive a pending value.
    if (nota.FieldByName("RATEIO_MANUAL").AsString() != "0") {
      // The leading :: selects the free function that takes a dataset; inside this class the plain
      // name would find the member Editando, which takes no argument. Edit is skipped when the
      // note is already being edited.
      if (!::Editando(nota)) nota.Edit();
      nota.FieldByName("RATEIO_MANUAL").SetAsInteger(0);
    }
  } else {
    checkRateioManual->SetVisible(true);
    checkRateioManual->SetEnabled(true);
  }
  // 2.
  if (!Q_Parametros.Active()) {
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
  }
  // Same three conditions as in ativaDocumentosRelacionados, evaluated again because the kind may
  // just have changed. The date columns are not touched here.
  cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_FRETE")
      ->SetVisible(tipo == "NS" && nota.FieldByName("EH_FRETE").AsString() == "1" &&
                   Q_Parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO").AsString() == "1");
  cxGridDocRelacionadosDBTableView1->BandChanged();
}

// Asks the box itself rather than RATEIO_MANUAL, so the column follows the click whether or not
// the note's field already has the new value.
void TF_Nota_Entrada_Detalhe::checkRateioManualClick(TObject*) {
  cxGridDocRelacionadosDBTableView1->ColumnByFieldName("VALOR_RATEIO")->SetVisible(checkRateioManual->Checked());
  cxGridDocRelacionadosDBTableView1->BandChanged();
}

namespace {

// The reference dialog lives for one add or modify and is released whatever happens.
class TDialogoReferencia {
public:
  // The dialog is created without an owner, so the destructor below is what releases it. Its
  // pointer is kept in the detail form rather than here, which means that one instance at a time
  // may exist: a second would overwrite the pointer of the first.
  explicit TDialogoReferencia(TF_Nota_Entrada_Detalhe& detalhe) : detalhe_(detalhe) {
    detalhe_.F_Nota_entrada_Detalhe_Documento_Referenciados =
        NewComponent<TF_Nota_entrada_Detalhe_Documento_Referenciados>(static_cast<TComponent*>(nullptr), &detalhe_);
  }
  // The pointer is cleared after the release so that the detail form is not left pointing at a
  // dialog that no longer exists. As a destructor it also runs when an exception, such as the one
  // Abort raises, leaves the block.
  ~TDialogoReferencia() {
    detalhe_.F_Nota_entrada_Detalhe_Documento_Referenciados->Free();
    detalhe_.F_Nota_entrada_Detalhe_Documento_Referenciados = nullptr;
  }
  // Goes through the form's pointer on each call, so it is valid between the constructor and the
  // destructor and nowhere else.
  TF_Nota_entrada_Detalhe_Documento_Referenciados* operator->() const {
    return detalhe_.F_Nota_entrada_Detalhe_Documento_Referenciados;
  }

private:
  // A reference, not a copy: the detail form must outlive this object, which holds when it is a
  // local of one of the form's own methods.
  TF_Nota_Entrada_Detalhe& detalhe_;
};

}  // namespace

// Adds a reference through the dialog and reloads the grid. Storing the note first matters because
// the reference points to the note's key and because retornaValorPendenteRel reads the total from
// the table, not from the screen.
void TF_Nota_Entrada_Detalhe::b_addDocumentosRelacionadosClick(TObject*) {
  // Needed although a disabled button does not click: the menu item and its Ins shortcut arrive
  // here as well.
  if (!b_addDocumentosRelacionados->Enabled()) return;
  // A new note is stored before its first reference.
  if (Editando()) GravaEEdita();
  {
    // The inner block ends the dialog's life before the reload below, so the dialog is gone by the
    // time the dataset it was given is closed and reopened. A row inserted in that dataset gets
    // its key and defaults from q_DocumentosRelacionadosAfterInsert.
    TDialogoReferencia dialogo(*this);
    dialogo->NovoRegistro(q_DocumentosRelacionados);
  }
  atualizaDocumentosRelacionados();
}

// Changes the selected reference through the same dialog and reload as the add. Nothing happens
// when the button is disabled or when there is no row to change.
void TF_Nota_Entrada_Detalhe::B_modificaRefClick(TObject*) {
  if (!B_modificaRef->Enabled()) return;
  if (!q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty()) return;
  // Compares with the label that the select decodes from the stored code 'I', accent included, so
  // the text here and the DECODE literals must stay identical. The refusal applies while the note
  // is in edit state; the user is told to delete the row and enter it again.
  if (q_DocumentosRelacionados.FieldByName("TIPO").AsString() == "Inconsistência" && MainTable->State() == dsEdit) {
    MessageDlg(
        "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após "
        "a importação!Por favor, exclua e lance-o novamente!",
        mtWarning, {mbOK});
    // Leaves before the note is saved, so a refused change has no effect on the note either.
    return;
  }
  GravaEEdita();
  {
    // As in the add, the block releases the dialog before atualizaDocumentosRelacionados closes
    // and reopens the dataset it worked on.
    TDialogoReferencia dialogo(*this);
    dialogo->AlteraRegistro(q_DocumentosRelacionados);
  }
  atualizaDocumentosRelacionados();
}

// Deletes the selected reference after confirmation and reloads. The row is removed by a statement
// of its own, run at once, rather than through the cached dataset, whose update object is given
// just an insert and an update statement in CriaDocumentosRelacionados.
void TF_Nota_Entrada_Detalhe::b_delDocumentosRelacionadosClick(TObject*) {
  if (!b_delDocumentosRelacionados->Enabled()) return;
  if (!q_DocumentosRelacionados.Active() || q_DocumentosRelacionados.IsEmpty()) return;
  // Closing the question without an answer counts as a refusal, because anything but mrYes leaves
  // the row alone.
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  auto exclui = NovaConsulta(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID");
  // The key is taken from the row under the cursor, so it has to be read before the reload moves
  // or closes the dataset.
  exclui->ParamByName("ID").SetAsFloat(q_DocumentosRelacionados.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS").AsFloat());
  exclui->ExecSQL();
  // If that was the last reference, the reload finds the set empty and gives the kind chooser back
  // to the user.
  atualizaDocumentosRelacionados();
}

// Runs at each opening of the references, so the formats are set again after every reload. The
// digit groups of the key's mask, 2+4+2+3+3+4+2+2+3+9+9+1, add up to 44, the size of the
// CHAVE_ACESSO field; a change to one must keep the other in step.
void TF_Nota_Entrada_Detalhe::q_DocumentosRelacionadosAfterOpen(TDataSet& DataSet) {
  for (const char* campo : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
    DataSet.FieldByName(campo).DisplayFormat = "0.00";
  // The literals of the mask are not stored: the column holds the 44 digits.
  DataSet.FieldByName("CHAVE_ACESSO").EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

// Fills a new reference before the user sees it. The key is drawn here, not at posting, so that
// validaValorRateioDocRel has a value to exclude: a comparison with null would match no row and
// the other references would count as zero. With manual apportioning on, the value offered is what
// remains of the note's total.
void TF_Nota_Entrada_Detalhe::q_DocumentosRelacionadosAfterInsert(TDataSet& DataSet) {
  TQuery& nota = *MainTable;
  // 1.
  DataSet.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")
      .SetAsFloat(ProximaSequencia("norva_mat.sq_nota_entrada_documentos"));
  // 2.
  if (nota.FieldByName("RATEIO_MANUAL").AsString() == "1")
    DataSet.FieldByName("VALOR_RATEIO").SetAsFloat(retornaValorPendenteRel());
  // 3. A producer's note typed by hand starts from the note's own stock farmer and property.
  if (nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() == "NP") {
    // This and the values below have columns of their own in the table, prefixed NP_; the insert
    // statement moves ESPECIE to NP_ESPECIE and DATA_EMISSAO to NP_DATA_EMISSAO, for example.
    DataSet.FieldByName("ESPECIE").SetAsString("NFP");
    // Supplier and property are taken together or not at all: a note with a supplier but no
    // property offers neither.
    if (!nota.FieldByName("CODIGO_FORNECEDOR").IsNull() && !nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
      DataSet.FieldByName("CODIGO_ENTIDADE").SetValue(nota.FieldByName("CODIGO_FORNECEDOR").Value());
      DataSet.FieldByName("CLIENTE_FORNECEDOR").SetValue(nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Value());
      DataSet.FieldByName("NP_ID_PROPRIEDADE_RURAL").SetValue(nota.FieldByName("ID_PROPRIEDADE_RURAL").Value());
      // The description is for display: the insert stores the property's id, and after a reload
      // the text comes from the property's own table.
      DataSet.FieldByName("DESC_PROPRIEDADE_RURAL").SetValue(nota.FieldByName("DESC_PROPRIEDADE_RURAL").Value());
    } else {
      for (const char* campo :
           {"CODIGO_FORNECEDOR", "CLIENTE_FORNECEDOR", "NP_ID_PROPRIEDADE_RURAL", "DESC_PROPRIEDADE_RURAL"})
        DataSet.FieldByName(campo).Clear();
    }
    // A starting value copied from the note; later changes to the note's date do not reach the
    // reference.
    DataSet.FieldByName("DATA_EMISSAO").SetValue(nota.FieldByName("DATA_EMISSAO").Value());
    // This is the code the insert's CASEs look for. With any other value the NP_ columns would be
    // stored as null, and without NP_NUMERO_NOTA_FISCAL_PRODUTOR the row would no longer qualify
    // for the typed-note branch of the select. After the reload the field shows 'Nota Fiscal
    // Produtor' instead of 'P'.
    DataSet.FieldByName("TIPO").SetAsString("P");
    DataSet.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").SetAsInteger(4);
  }
}

// Gives what is left of the note's total after the references already stored. With a total of 1000
// and references of 300 and 250 it returns 450. The LEFT JOIN keeps a note that has no reference
// yet, for which the sum is 0 and the whole total is pending.
double TF_Nota_Entrada_Detalhe::retornaValorPendenteRel() {
  // The stored total and the stored references count, not the edited ones.
  auto pendente = NovaConsulta(
      "SELECT /*PRG #1754*/ N.VALOR_TOTAL - SUM(NVL(D.VALOR_RATEIO, 0)) VALOR_RATEIO\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " GROUP BY N.VALOR_TOTAL");
  pendente->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  pendente->Open();
  // No row means that the note itself is not in the table yet, so there is nothing to apportion.
  if (pendente->IsEmpty()) return 0;
  const double valor = pendente->FieldByName("VALOR_RATEIO").AsFloat();
  // Never negative: with a total of 1000 and 1100 already apportioned the difference is -100 and
  // the result 0, so a new reference is not offered a negative value.
  return valor > 0 ? valor : 0;
}

// Refuses a reference that would take the apportioned sum above the note's total. It must run
// before the reference is stored, and the reference must already have its key. The message is
// shown first, then Abort raises its silent exception, so the caller does not go on to the step
// that follows.
void TF_Nota_Entrada_Detalhe::validaValorRateioDocRel(TDataSet& Referencia) {
  auto outras = NovaConsulta(
      "SELECT /*PRG #1754*/ SUM(NVL(VALOR_RATEIO, 0)) VALOR_RATEIO\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID_NOTA_ENTRADA_DOCUMENTOS");
  outras->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // The reference being checked is left out of the stored sum because its current value is added
  // below. With 600 in the others and this one changing from 300 to 350, the total is 950 and not
  // 1250.
  outras->ParamByName("ID_NOTA_ENTRADA_DOCUMENTOS")
      .SetAsFloat(Referencia.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS").AsFloat());
  outras->Open();
  // An aggregate without GROUP BY returns one row even when no other reference exists; the sum is
  // then null and is read as 0, so no IsEmpty test is needed here, unlike in
  // retornaValorPendenteRel.
  const double total = outras->FieldByName("VALOR_RATEIO").AsFloat() + Referencia.FieldByName("VALOR_RATEIO").AsFloat();
  // The limit is the total the form holds at this moment, which may include edits not yet stored,
  // whereas retornaValorPendenteRel works from the stored total.
  const double nota = MainTable->FieldByName("VALOR_TOTAL").AsFloat();
  // Reaching the total exactly is allowed: with a note of 1000 and 700 in the others, 300 passes
  // and 301 is refused. A sum below the total is accepted as well, so the apportioning may be left
  // incomplete.
  if (total > nota) {
    MessageDlg("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " + FloatToStr(total) +
                   " ultrapassou o valor da nota Fiscal R$ " + FloatToStr(nota) + "! Por Favor Verifique!",
               mtError, {mbOK});
    Abort();
  }
}
