/*
 * Runs the payables title list: it searches, fills new titles with defaults, checks them before
 * posting and hands editing to the detail form. A search restores the SQL text saved at creation,
 * sets parameters and opens; the before-open handler then switches criteria in that text on or
 * off. Posts are cached and written with the statements set in the constructor. List and detail
 * share Q_TituloPagar, so the handlers here also run for work done in the detail. FormCreate must
 * come before the first search, as it saves the SQL text and creates the detail form.
 */
#include "payables/U_Titulo_Pagar.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/sql_blocks.h"
#include "framework/ordena_grid.h"
#include "payables/notas_abertas.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// The title query: every stored column, the derived columns and the switchable criteria. The
// search blocks fill one line each, whose only "=" the search replaces by its operator.
constexpr const char* kSqlTituloPagar =
    R"SQL(SELECT /*PRG #4043*/ T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL,
       T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE, T.CODIGO_FAVORECIDO, T.ID_CONTA_CORRENTE_ENTIDADE,
       T.RAZAO_SOCIAL_FAVORECIDO, T.TIPO_PESSOA_FAVORECIDO, T.CNPJ_CPF_FAVORECIDO, T.CODIGO_REPRESENTANTE,
       T.NUMERO_TITULO, T.SEQUENCIAL_ESPECIE_TITULO, T.ORIGEM, T.DOCUMENTO, SUBSTR(T.OBSERVACAO, 1, 255) OBSERVACAO,
       T.JUSTIFICATIVA, T.FINALIDADE_TITULO, T.FINALIDADE_CHEQUE, T.CODIGO_OBJETO_CUSTO, T.CODIGO_EMPENHO,
       T.ID_CONTRATO, T.ID_CONTRATO_CAMBIO, T.SEQUENCIAL_NOTA_ENTRADA, T.SEQUENCIAL_TRIBUTACAO_ENTRADA,
       T.ID_BOLETIM_OCORRENCIA_DEV, T.ID_BOLETIM_OCORRENCIA_GNRE, T.ID_CTE_VIAGEM, T.ID_ADIANTAMENTO_FORNECEDOR,
       T.SEQUENCIAL_ROMANEIO, T.TITULO_ICMS_FRETE, T.ID_INTEGRACAO_CONTABIL, T.COMPRA_GADO_APROVADA,
       T.NUMERO_RECNO_DATAFLEX, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.DATA_DESCONTO,
       T.DATA_BAIXA, T.DATA_CRIACAO, T.DATA_ENVIO, T.DATA_INTEGRACAO, T.DATA_REDIRECIONAMENTO, T.DATA_BAIXA_PAGFOR,
       T.DATA_APROVACAO_PAGTO, T.DATA_FECHAMENTO_CAMBIO, T.VALOR, T.VALOR_PAGO, T.CODIGO_INDICE, T.MULTA,
       T.MORA_DIARIA, T.JUROS_MULTA, T.JUROS_MORA, T.VALOR_JUROS, T.DESCONTO, T.TIPO_DESCONTO, T.DESCONTO_DIARIO,
       T.ABATIMENTO, T.DESPESAS, T.VALOR_DOCUMENTO, T.VALOR_CARTEIRA, T.TAXA_BOLETO, T.VALOR_FECHAMENTO_CAMBIO,
       T.CODIGO_BANCO, T.MODALIDADE_PAGAMENTO, T.TIPO_DOCUMENTO, T.FINALIDADE_DOC, T.TIPO_CONTA, T.INSTRUCAO,
       T.CARTEIRA, T.FATOR_VENCIMENTO, T.CAMPO_LIVRE, T.DIGITO_CODIGO_BARRA, T.NOSSO_NUMERO, T.ANO_NOSSO_NUMERO,
       T.NUMERO_TITULO_BANCO, T.CODIGO_BANCO_FORNECEDOR, T.CODIGO_AGENCIA_FORNECEDOR, T.DIGITO_AGENCIA_FORNECEDOR,
       T.CONTA_CORRENTE_FORNECEDOR, T.DIGITO_CONTA_FORNECEDOR, T.STATUS_PAGFOR, T.OBSERVACAO_PAGFOR,
       T.EXCLUIR_FLUXO_CAIXA, T.PAGAMENTO_ANTECIPADO_LIBERADO, T.PEDIDO_CHEQUE, T.SITUACAO_APROVACAO,
       T.USUARIO_APROVACAO_PAGTO, T.USUARIO_CRIACAO, T.CODIGO_USUARIO, T.USUARIO_BAIXA, T.USUARIO_REDIRECIONAMENTO,
       T.CODIGO_TIPO_BAIXA,
       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
            THEN T.VALOR * CASE WHEN T.ORIGEM = 'T' AND CTC.VALOR_CAMBIO IS NOT NULL THEN CTC.VALOR_CAMBIO
                                ELSE NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END
            ELSE T.VALOR END VALOR_TITULO,
       CASE WHEN T.ORIGEM = 'T' AND CTC.VALOR_CAMBIO IS NOT NULL THEN CTC.VALOR_CAMBIO
            ELSE NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,
       NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) COTACAO_HOJE,
       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE), 'FM9990D000') COTACAO_DIA,
       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_LIQUIDO,
       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
            THEN (T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))
                 * NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)
            ELSE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ATUALIZADO,
       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL
            THEN T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)
            ELSE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)
                 / NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END VALOR_ATUALIZADO_DOLAR,
       ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) VALOR_LIQUIDO_DOLAR,
       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,
       T.VALOR VALOR_TOTAL,
       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,
       F.RAZAO_SOCIAL FAVORECIDO, F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,
       FAV.RAZAO_SOCIAL RAZAO_FAVORECIDO,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CGC ELSE F.CGC END CGC_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END RAZAO_SOCIAL_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.TIPO_PESSOA ELSE F.TIPO_PESSOA END TIPO_PESSOA_FORNECEDOR,
       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN T.CODIGO_CLIENTE ELSE T.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,
       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,
       F.CONTA_CORRENTE CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,
       EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOC.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,
       B.NOME NOME_BANCO,
       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') SITUACAO,
       (SELECT A.USUARIO FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V'
         ORDER BY A.DATA DESC FETCH FIRST 1 ROWS ONLY) USUARIO_VISTO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') DATA_VISTO,
       (SELECT A.USUARIO FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A'
         ORDER BY A.DATA DESC FETCH FIRST 1 ROWS ONLY) USUARIO_APROVACAO,
       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') DATA_APROVACAO,
       (SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,
       (SELECT COUNT(*) FROM NORVA_FIN.TITULO_PAGAR_APROVACAO A
         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,
       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO IPE
                                                   WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
                                                     AND IPE.DATA_RETORNO IS NULL) THEN 1 ELSE 0 END RETORNO,
       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,
       DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,
       (SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' ELSE MAX(M.DESCRICAO_MODALIDADE) END
          FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M
         WHERE M.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,
       (SELECT CASE WHEN COUNT(DISTINCT CC.CODIGO_BANCO) > 1 THEN 'DIVERSOS' ELSE NVL(TO_CHAR(MAX(CC.CODIGO_BANCO)), '0') END
          FROM NORVA_FIN.PAGAMENTO_TITULO P JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO
          JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CODIGO_BANCO_PAGAMENTO,
       (SELECT CASE WHEN COUNT(DISTINCT CC.CODIGO_AGENCIA) > 1 THEN 'DIVERSAS' ELSE NVL(MAX(CC.CODIGO_AGENCIA), '0') END
          FROM NORVA_FIN.PAGAMENTO_TITULO P JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO
          JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) CODIGO_AGENCIA_PAGAMENTO,
       (SELECT CASE WHEN COUNT(DISTINCT CC.NUMERO_CONTA) > 1 THEN 'DIVERSAS' ELSE NVL(MAX(CC.NUMERO_CONTA), '0') END
          FROM NORVA_FIN.PAGAMENTO_TITULO P JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO
          JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) NUMERO_CONTA_PAGAMENTO,
       (SELECT CASE WHEN COUNT(DISTINCT MB.CODIGO_ESPECIE_MOVIMENTO || MB.DOCUMENTO) > 1 THEN 'DIVERSOS'
                    ELSE NVL(MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO), '0') END
          FROM NORVA_FIN.PAGAMENTO_TITULO P JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO
         WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) DOCUMENTO_PAGAMENTO,
       (SELECT COUNT(*) FROM NORVA_FIN.CONTRATO CX WHERE CX.ID_CONTRATO = T.ID_CONTRATO_CAMBIO) CONTRATO_CAMBIO,
       REF.NUMERO_ORDEM_VENDA, REF.NUMERO_REFERENCIA_FRIGORIFICO, REF.NUMERO_REFERENCIA_CLIENTE,
       NVL(CCE.CNPJ_CPF, FAV.CGC) CGC_FAVORECIDO,
       NVL(CCE.CODIGO_BANCO, FAV.CODIGO_BANCO) || '-' || BF.NOME BANCO_FAV,
       NVL(CCE.CODIGO_AGENCIA, FAV.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, FAV.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,
       NVL(CCE.CONTA_CORRENTE, FAV.CONTA_CORRENTE) || '-' || NVL(CCE.DIGITO_CONTA, FAV.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,
       NVL(CCE.TIPO_PESSOA, FAV.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO_CCE,
       NVL(CCE.CODIGO_BANCO, FAV.CODIGO_BANCO) CODIGO_BANCO_FAVORECIDO_CCE,
       NVL(CCE.CONTA_CORRENTE, FAV.CONTA_CORRENTE) CONTA_FAVORECIDO_CCE,
       NVL(CCE.DIGITO_CONTA, FAV.DIGITO_CONTA_CORRENTE) DIGITO_CONTA_FAVORECIDO_CCE,
       NVL(CCE.CODIGO_AGENCIA, FAV.CODIGO_AGENCIA) AGENCIA_FAVORECIDO_CCE,
       NVL(CCE.DIGITO_AGENCIA, FAV.DIGITO_AGENCIA) DIGITO_AGENCIA_CCE,
       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE,
       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :NUMERO_TITULO P_NUMERO_TITULO, :CODIGO_ESPECIE P_CODIGO_ESPECIE,
       :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO, :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA,
       :DATA_EMISSAO P_DATA_EMISSAO, :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,
       :RETORNO_PAGFOR P_RETORNO_PAGFOR, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,
       :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO, :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE
  FROM NORVA_FIN.TITULO_PAGAR T
  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  JOIN NORVA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  CROSS JOIN NORVA.CONFIG_NORVA CFG
  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
  LEFT JOIN NORVA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO
  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN NORVA_FIN.CONTRATO CTC ON CTC.ID_CONTRATO = T.ID_CONTRATO_CAMBIO
  LEFT JOIN NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE
  LEFT JOIN NORVA_FIN.BANCO BF ON TO_CHAR(BF.CODIGO_BANCO) = NVL(CCE.CODIGO_BANCO, FAV.CODIGO_BANCO)
  LEFT JOIN NORVA_FIN.V_TITULO_PAGAR_REFERENCIAS REF ON REF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)
   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)
/*CRITERIO-A(I)*/ AND T.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/
/*CRITERIO-B(I)*/ AND T.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/
/*CRITERIO-C(I)*/ AND T.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/
/*CRITERIO-D(I)*/ AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') /*CRITERIO-D(F)*/
/*CRITERIO-F(I)*/ AND (T.DATA_VENCIMENTO >= :HOJE OR T.DATA_BAIXA IS NOT NULL) /*CRITERIO-F(F)*/
/*CRITERIO-E(I)*/ AND T.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/
/*CRITERIO-U(I)*/ AND T.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/
/*CRITERIO-U2(I)*/ AND EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO) /*CRITERIO-U2(F)*/
/*CRITERIO-R(I)*/ AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM NORVA_FIN.ITEM_PAGAMENTO_ELETRONICO IPR WHERE IPR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPR.DATA_RETORNO IS NULL) /*CRITERIO-R(F)*/
/*CRITERIO-00(I)*/ AND T.NUMERO_TITULO = :NUMERO_TITULO /*CRITERIO-00(F)*/
/*CRITERIO-01(I)*/ AND T.SEQUENCIAL_TITULO_PAGAR = :CHAVE /*CRITERIO-01(F)*/
/*CRITERIO-02(I)*/ AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE /*CRITERIO-02(F)*/
/*CRITERIO-03(I)*/ AND T.NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/
/*CRITERIO-04(I)*/ AND F.RAZAO_SOCIAL = :FAVORECIDO /*CRITERIO-04(F)*/
/*CRITERIO-05(I)*/ AND F.NOME_FANTASIA = :NOME_FANTASIA /*CRITERIO-05(F)*/
/*CRITERIO-06(I)*/ AND T.DATA_EMISSAO = :DATA_EMISSAO /*CRITERIO-06(F)*/
/*CRITERIO-07(I)*/ AND T.DATA_VENCIMENTO = :DATA_VENCIMENTO /*CRITERIO-07(F)*/
/*CRITERIO-08(I)*/ AND T.DATA_BAIXA = :DATA_BAIXA /*CRITERIO-08(F)*/
/*CRITERIO-09(I)*/ AND T.VALOR = :VALOR /*CRITERIO-09(F)*/
/*CRITERIO-10(I)*/ AND TO_CHAR(T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR /*CRITERIO-10(F)*/
/*CRITERIO-11(I)*/ AND REF.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA /*CRITERIO-11(F)*/
/*CRITERIO-12(I)*/ AND REF.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO /*CRITERIO-12(F)*/
/*CRITERIO-13(I)*/ AND REF.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE /*CRITERIO-13(F)*/
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR)SQL";

// Columns written on insert and update (the conversions of empty values in the statements).
constexpr const char* kInsert = R"SQL(INSERT /*PRG #4043*/ INTO NORVA_FIN.TITULO_PAGAR
  (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_FORNECEDOR, CODIGO_FAVORECIDO,
   ID_CONTA_CORRENTE_ENTIDADE, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO, NUMERO_TITULO,
   SEQUENCIAL_ESPECIE_TITULO, ORIGEM, DOCUMENTO, OBSERVACAO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ID_CONTRATO,
   ID_CONTRATO_CAMBIO, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TRIBUTACAO_ENTRADA, ID_BOLETIM_OCORRENCIA_DEV,
   ID_BOLETIM_OCORRENCIA_GNRE, ID_CTE_VIAGEM, ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_ROMANEIO, COMPRA_GADO_APROVADA,
   DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_DESCONTO, DATA_FECHAMENTO_CAMBIO, VALOR,
   CODIGO_INDICE, MULTA, MORA_DIARIA, JUROS_MULTA, JUROS_MORA, VALOR_JUROS, DESCONTO, TIPO_DESCONTO, DESCONTO_DIARIO,
   ABATIMENTO, DESPESAS, VALOR_DOCUMENTO, VALOR_CARTEIRA, TAXA_BOLETO, VALOR_FECHAMENTO_CAMBIO, CODIGO_BANCO,
   MODALIDADE_PAGAMENTO, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO,
   CAMPO_LIVRE, DIGITO_CODIGO_BARRA, NOSSO_NUMERO, NUMERO_TITULO_BANCO, CODIGO_BANCO_FORNECEDOR,
   CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,
   OBSERVACAO_PAGFOR, USUARIO_CRIACAO, CODIGO_USUARIO)
VALUES
  (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :CODIGO_FORNECEDOR, :CODIGO_FAVORECIDO,
   :ID_CONTA_CORRENTE_ENTIDADE, :RAZAO_SOCIAL_FAVORECIDO, :TIPO_PESSOA_FAVORECIDO, :CNPJ_CPF_FAVORECIDO, :NUMERO_TITULO,
   :SEQUENCIAL_ESPECIE_TITULO, :ORIGEM, :DOCUMENTO, :OBSERVACAO, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :ID_CONTRATO,
   :ID_CONTRATO_CAMBIO, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TRIBUTACAO_ENTRADA, :ID_BOLETIM_OCORRENCIA_DEV,
   :ID_BOLETIM_OCORRENCIA_GNRE, :ID_CTE_VIAGEM, :ID_ADIANTAMENTO_FORNECEDOR, :SEQUENCIAL_ROMANEIO, :COMPRA_GADO_APROVADA,
   TRUNC(CAST(:DATA_EMISSAO AS DATE)), TRUNC(CAST(:DATA_VENCIMENTO_ORIGINAL AS DATE)), TRUNC(CAST(:DATA_VENCIMENTO AS DATE)), TRUNC(CAST(:DATA_DESCONTO AS DATE)),
   :DATA_FECHAMENTO_CAMBIO, :VALOR, :CODIGO_INDICE, COALESCE(:MULTA, 0), COALESCE(:MORA_DIARIA, 0), COALESCE(:JUROS_MULTA, 0),
   COALESCE(:JUROS_MORA, 0), COALESCE(:VALOR_JUROS, 0), :DESCONTO, :TIPO_DESCONTO, COALESCE(:DESCONTO_DIARIO, 0), COALESCE(:ABATIMENTO, 0),
   COALESCE(:DESPESAS, 0), COALESCE(:VALOR_DOCUMENTO, 0), :VALOR_CARTEIRA, :TAXA_BOLETO, :VALOR_FECHAMENTO_CAMBIO, :CODIGO_BANCO,
   :MODALIDADE_PAGAMENTO, :TIPO_DOCUMENTO, :FINALIDADE_DOC, :TIPO_CONTA, :INSTRUCAO, :CARTEIRA, :FATOR_VENCIMENTO,
   :CAMPO_LIVRE, :DIGITO_CODIGO_BARRA, :NOSSO_NUMERO, COALESCE(:NUMERO_TITULO_BANCO, '.'), :CODIGO_BANCO_FORNECEDOR,
   :CODIGO_AGENCIA_FORNECEDOR, :DIGITO_AGENCIA_FORNECEDOR, :CONTA_CORRENTE_FORNECEDOR, :DIGITO_CONTA_FORNECEDOR,
   :OBSERVACAO_PAGFOR, :USUARIO_CRIACAO, :CODIGO_USUARIO))SQL";

// Finds the row by the key's old value. SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_FORNECEDOR,
// SEQUENCIAL_ROMANEIO and CODIGO_USUARIO are written by the insert but not here, so they keep
// their first value. Settlement and approval columns such as DATA_BAIXA, VALOR_PAGO and
// SITUACAO_APROVACAO are in neither statement; setting them in the dataset does not change the
// table. TRUNC keeps the due, issue and discount dates free of a time of day.
constexpr const char* kModify = R"SQL(UPDATE /*PRG #4043*/ NORVA_FIN.TITULO_PAGAR SET
   CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,
   CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, CODIGO_FAVORECIDO = :CODIGO_FAVORECIDO,
   ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE, RAZAO_SOCIAL_FAVORECIDO = :RAZAO_SOCIAL_FAVORECIDO,
   TIPO_PESSOA_FAVORECIDO = :TIPO_PESSOA_FAVORECIDO, CNPJ_CPF_FAVORECIDO = :CNPJ_CPF_FAVORECIDO,
   NUMERO_TITULO = :NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, ORIGEM = :ORIGEM,
   DOCUMENTO = :DOCUMENTO, OBSERVACAO = :OBSERVACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,
   CODIGO_EMPENHO = :CODIGO_EMPENHO, ID_CONTRATO = :ID_CONTRATO, ID_CONTRATO_CAMBIO = :ID_CONTRATO_CAMBIO,
   SEQUENCIAL_TRIBUTACAO_ENTRADA = :SEQUENCIAL_TRIBUTACAO_ENTRADA, ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV,
   ID_BOLETIM_OCORRENCIA_GNRE = :ID_BOLETIM_OCORRENCIA_GNRE, ID_CTE_VIAGEM = :ID_CTE_VIAGEM,
   COMPRA_GADO_APROVADA = :COMPRA_GADO_APROVADA, DATA_EMISSAO = TRUNC(CAST(:DATA_EMISSAO AS DATE)),
   DATA_VENCIMENTO_ORIGINAL = TRUNC(CAST(:DATA_VENCIMENTO_ORIGINAL AS DATE)), DATA_VENCIMENTO = TRUNC(CAST(:DATA_VENCIMENTO AS DATE)),
   DATA_DESCONTO = TRUNC(CAST(:DATA_DESCONTO AS DATE)), DATA_FECHAMENTO_CAMBIO = :DATA_FECHAMENTO_CAMBIO, VALOR = :VALOR,
   CODIGO_INDICE = :CODIGO_INDICE, MULTA = COALESCE(:MULTA, 0), MORA_DIARIA = COALESCE(:MORA_DIARIA, 0),
   JUROS_MULTA = COALESCE(:JUROS_MULTA, 0), JUROS_MORA = COALESCE(:JUROS_MORA, 0), VALOR_JUROS = COALESCE(:VALOR_JUROS, 0),
   DESCONTO = :DESCONTO, TIPO_DESCONTO = :TIPO_DESCONTO, DESCONTO_DIARIO = COALESCE(:DESCONTO_DIARIO, 0),
   ABATIMENTO = COALESCE(:ABATIMENTO, 0), DESPESAS = COALESCE(:DESPESAS, 0), VALOR_DOCUMENTO = :VALOR_DOCUMENTO,
   VALOR_CARTEIRA = :VALOR_CARTEIRA, TAXA_BOLETO = :TAXA_BOLETO,
   VALOR_FECHAMENTO_CAMBIO = COALESCE(:VALOR_FECHAMENTO_CAMBIO, 0), CODIGO_BANCO = :CODIGO_BANCO,
   MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO, TIPO_DOCUMENTO = :TIPO_DOCUMENTO, FINALIDADE_DOC = :FINALIDADE_DOC,
   TIPO_CONTA = :TIPO_CONTA, INSTRUCAO = :INSTRUCAO, CARTEIRA = :CARTEIRA, FATOR_VENCIMENTO = :FATOR_VENCIMENTO,
   CAMPO_LIVRE = :CAMPO_LIVRE, DIGITO_CODIGO_BARRA = :DIGITO_CODIGO_BARRA, NOSSO_NUMERO = :NOSSO_NUMERO,
   NUMERO_TITULO_BANCO = COALESCE(:NUMERO_TITULO_BANCO, '.'), CODIGO_BANCO_FORNECEDOR = :CODIGO_BANCO_FORNECEDOR,
   CODIGO_AGENCIA_FORNECEDOR = :CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR = :DIGITO_AGENCIA_FORNECEDOR,
   CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR = :DIGITO_CONTA_FORNECEDOR,
   OBSERVACAO_PAGFOR = :OBSERVACAO_PAGFOR, USUARIO_CRIACAO = :USUARIO_CRIACAO
 WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR)SQL";

// The search fields of ComboBox1: parameter and how the value is bound.
enum class TTipoBusca { Texto, Numero, Data };
// One search field: its caption in ComboBox1, the query parameter that takes the value and the
// conversion applied to the typed text.
struct TCampoBusca {
  const char* Item;
  const char* Parametro;
  TTipoBusca Tipo;
};
// A row's position is also its block number in the SQL: position 7, Data_Vencimento, belongs to
// CRITERIO-07. ComboBox1 is filled in this order, and ComboBox1Change tests positions 1 and 6 to
// 9. A row put in the middle would shift all of these, so new fields belong at the end with a
// matching block.
constexpr TCampoBusca kCamposBusca[] = {
    {"Numero_Titulo", "NUMERO_TITULO", TTipoBusca::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", TTipoBusca::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", TTipoBusca::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", TTipoBusca::Texto},
    {"Favorecido", "FAVORECIDO", TTipoBusca::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", TTipoBusca::Texto},
    {"Data_Emissao", "DATA_EMISSAO", TTipoBusca::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", TTipoBusca::Data},
    {"Data_Baixa", "DATA_BAIXA", TTipoBusca::Data},
    {"Valor", "VALOR", TTipoBusca::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", TTipoBusca::Texto},
    {"No. Ordem Venda", "NUMERO_ORDEM_VENDA", TTipoBusca::Texto},
    {"No. Referência Frigorifico", "NUMERO_REFERENCIA_FRIGORIFICO", TTipoBusca::Texto},
    {"No. Referência Cliente", "NUMERO_REFERENCIA_CLIENTE", TTipoBusca::Texto},
};
// The first three are turned into LIKE patterns by the before-open handler; the others go into the
// SQL exactly as written here, so each must be a valid operator.
const std::vector<std::string> kOperadores{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
// For numbers and dates. The pattern words are missing because they add percent signs, which
// StrToFloat and StrToDate could not convert.
const std::vector<std::string> kOperadoresComparacao{"=", "<", "<=", ">", ">=", "<>"};

// Situation table: (Abertos, Liquidados, Vencidos) -> blocks switched on.
struct TSituacao {
  // State of the three situation boxes that a row stands for; a row applies only when all three
  // agree.
  bool aberto, liquidado, vencido;
  std::vector<std::string> blocos;
};
// Abertos alone gives unsettled titles due today or later; with Vencidos added, the due date no
// longer matters and CRITERIO-A is enough. Abertos with Liquidados gives titles that are settled
// or not yet overdue. A combination without a row, such as all three ticked, switches on no
// situation block, so titles in each state are listed.
const std::vector<TSituacao> kSituacoes{
    {true, false, false, {"CRITERIO-A", "CRITERIO-B"}},
    {true, true, false, {"CRITERIO-F"}},
    {true, false, true, {"CRITERIO-A"}},
    {false, true, false, {"CRITERIO-D"}},
    {false, true, true, {"CRITERIO-C"}},
    {false, false, true, {"CRITERIO-A", "CRITERIO-C"}},
};

// Used to switch the whole set off before each open. A block added to the SQL must be added here
// too, or it would stay on after the open that first needed it.
const std::vector<std::string> kTodosBlocos{"CRITERIO-00", "CRITERIO-01", "CRITERIO-02", "CRITERIO-03", "CRITERIO-04",
                                            "CRITERIO-05", "CRITERIO-06", "CRITERIO-07", "CRITERIO-08", "CRITERIO-09",
                                            "CRITERIO-10", "CRITERIO-11", "CRITERIO-12", "CRITERIO-13", "CRITERIO-A",
                                            "CRITERIO-B",  "CRITERIO-C",  "CRITERIO-D",  "CRITERIO-E",  "CRITERIO-U",
                                            "CRITERIO-U2", "CRITERIO-R",  "CRITERIO-F"};

// Accepts null and skips a control that cannot take the focus, so a refusal can point to a field
// without raising a second error.
void FocaSePuder(TWinControl* controle) {
  if (controle && controle->CanFocus()) controle->SetFocus();
}

// "S" or "N" of a check box.
std::string SN(const TCheckBox* c) { return c->Checked() ? "S" : "N"; }

}  // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  using F = TF_Titulo_Pagar;
  SetName("F_Titulo_Pagar");
  SetCaption("Título a Pagar");
  SetBounds(0, 0, 1000, 560);

  Upd_TituloPagar.InsertSQL.SetText(kInsert);
  Upd_TituloPagar.ModifySQL.SetText(kModify);
  Upd_TituloPagar.DeleteSQL.SetText(
      "DELETE /*PRG #4043*/ FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  // With cached updates a post stays in the dataset until the updates are applied through
  // Upd_TituloPagar. The handlers bound here therefore check and complete a record before it
  // reaches the table.
  Declara(Q_TituloPagar, {.Sql = kSqlTituloPagar,
                          .CachedUpdates = true,
                          .Update = &Upd_TituloPagar,
                          .BeforeOpen = Bind(this, &F::Q_TituloPagarBeforeOpen),
                          .AfterOpen = Bind(this, &F::Q_TituloPagarAfterOpen),
                          .AfterInsert = Bind(this, &F::Q_TituloPagarAfterInsert),
                          .AfterEdit = Bind(this, &F::Q_TituloPagarAfterEdit),
                          .BeforePost = Bind(this, &F::Q_TituloPagarBeforePost),
                          .AfterPost = Bind(this, &F::Q_TituloPagarAfterPost),
                          .BeforeDelete = Bind(this, &F::Q_TituloPagarBeforeDelete)});

  // Code 0 stands for the "<Todas>" row. EmpresaEscolhida returns it, and the before-open handler
  // then leaves the company criterion off.
  Declara(Q_Empresa,
          {.Sql = "SELECT /*PRG #4043*/ CODIGO_EMPRESA, NOME FROM (\n"
                  "  SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL NOME\n"
                  "    FROM NORVA_FIS.EMPRESA E\n"
                  "   WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                  "  UNION ALL\n"
                  "  SELECT 0, '<Todas>' FROM DUAL) X\n"
                  " ORDER BY NOME"});
  // Tells whether titles that already have an approval or a visa may still be changed, one setting
  // for each company; B_AlteraClick asks it for the title's own company.
  Declara(Q_BloqueiaAlteracaoTitulo, {.Sql = "SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM NORVA_FIN.PARAMETROS WHERE "
                                             "CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Total that the before-post handler writes into ABATIMENTO. The filter on TIPO_COMPLEMENTO goes
  // with TO_NUMBER, which raises an error on text that is not a number.
  Declara(Q_Ocorrencias,
          {.Sql = "SELECT /*PRG #4043*/ SUM(TO_NUMBER(H.COMPLEMENTO)) TOTAL\n"
                  "  FROM NORVA_FIN.HISTORICO_OCORRENCIA H\n"
                  "  JOIN NORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
                  " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
                  "   AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A'\n"
                  "   AND O.ATUALIZA_TITULO = 1"});

  // Starts hidden; FormShow reveals it when the configuration asks for receipts.
  B_Recibo = Add<TSpeedButton>(this, "B_Recibo",
                               {.Parent = ToolBar1,
                                .Caption = "&Recibo",
                                .Hint = "Imprime o recibo de pagamento",
                                .Visible = false,
                                .OnClick = Bind(this, &F::B_ReciboClick)});
  b_solicitacao = Add<TSpeedButton>(this, "b_solicitacao",
                                    {.Parent = ToolBar1,
                                     .Caption = "Solicitação de C&heque",
                                     .Visible = false,
                                     .OnClick = Bind(this, &F::b_solicitacaoClick)});
  // Image1 and Image2 are never shown as controls. They hold the two icons that
  // DBGrid1DrawColumnCell paints into the PagFor column.
  Image1 = Add<TImage>(this, "Image1", {.Visible = false});
  Image1->SetIconName("emblem-default");
  Image2 = Add<TImage>(this, "Image2", {.Visible = false});
  Image2->SetIconName("mail-send-receive");

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 92});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 8, 60, 16}, .Caption = "Empresa"});
  Combo_Empresa = Add<TComboBox>(this, "Combo_Empresa",
                                 {.Parent = Panel1,
                                  .Bounds = {8, 26, 300, 22},
                                  .Style = csDropDownList,
                                  .OnChange = Bind(this, &F::Combo_EmpresaCloseUp)});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Parent = Panel1, .Bounds = {8, 52, 310, 36}, .Caption = "Situação"});
  CheckBox1 = Add<TCheckBox>(this, "CheckBox1", {.Parent = GroupBox1, .Bounds = {4, 14, 70, 18}, .Caption = "Abertos"});
  // Open titles that are not overdue are the starting selection, as the other situation boxes
  // begin unticked.
  CheckBox1->SetChecked(true);
  CheckBox2 = Add<TCheckBox>(this, "CheckBox2",
                             {.Parent = GroupBox1,
                              .Bounds = {76, 14, 86, 18},
                              .Caption = "Liquidados",
                              .OnClick = Bind(this, &F::CheckBox2Click)});
  CheckBox3 =
      Add<TCheckBox>(this, "CheckBox3", {.Parent = GroupBox1, .Bounds = {164, 14, 76, 18}, .Caption = "Vencidos"});
  CheckBox4 = Add<TCheckBox>(this, "CheckBox4",
                             {.Parent = GroupBox1,
                              .Bounds = {242, 14, 64, 18},
                              .Caption = "PagFor",
                              .OnClick = Bind(this, &F::CheckBox4Click)});
  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Parent = Panel1, .Bounds = {320, 4, 660, 84}, .Caption = "Pesquisa"});
  std::vector<std::string> campos;
  // Keeps the captions in table order, so that the combo's ItemIndex can be used directly as an
  // index into kCamposBusca.
  for (const TCampoBusca& c : kCamposBusca) campos.emplace_back(c.Item);
  ComboBox1 = Add<TComboBox>(this, "ComboBox1",
                             {.Parent = GroupBox2,
                              .Bounds = {8, 18, 200, 22},
                              .Items = campos,
                              .ItemIndex = 0,
                              .Style = csDropDownList,
                              .OnChange = Bind(this, &F::ComboBox1Change)});
  // Begins with the text operators because the first search field is a text field; ComboBox1Change
  // swaps the list when the field's kind changes.
  ComboBox2 = Add<TComboBox>(this, "ComboBox2",
                             {.Parent = GroupBox2,
                              .Bounds = {214, 18, 100, 22},
                              .Items = kOperadores,
                              .ItemIndex = 0,
                              .Style = csDropDownList});
  RadioMaiuscula = Add<TRadioButton>(this, "RadioMaiuscula",
                                     {.Parent = GroupBox2, .Bounds = {320, 18, 100, 18}, .Caption = "&Maiúsculas"});
  // Decides how the typed text is changed, not how the column is compared. A value turned into
  // capitals finds only rows stored in capitals.
  RadioMaiuscula->SetChecked(true);
  RadioMinuscula = Add<TRadioButton>(this, "RadioMinuscula",
                                     {.Parent = GroupBox2, .Bounds = {424, 18, 100, 18}, .Caption = "Mi&núsculas"});
  RadioIdentico = Add<TRadioButton>(this, "RadioIdentico",
                                    {.Parent = GroupBox2, .Bounds = {528, 18, 100, 18}, .Caption = "&Idêntico"});
  Word_Search = Add<TEdit>(this, "Word_Search", {.Parent = GroupBox2, .Bounds = {8, 48, 540, 22}});
  B_Pesquisa = Add<TButton>(this, "B_Pesquisa",
                            {.Parent = GroupBox2,
                             .Bounds = {556, 46, 90, 26},
                             .Caption = "&Pesquisa",
                             .OnClick = Bind(this, &F::B_PesquisaClick)});

  // Read-only, so a title is changed through the detail form; a double click takes the same path
  // as the edit button, with the same approval check.
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_TituloPagar,
                          .OnDblClick = Bind(this, &F::B_AlteraClick)});
  DBGrid1->SetOptions(DBGrid1->Options() + dgMultiSelect);
  // The order matters: RETORNO is at position 10 counting from 0, and both the drawing handler and
  // the mouse handler address the PagFor column by that number.
  SetColumns(DBGrid1,
             {
                 {.FieldName = "CODIGO_EMPRESA", .Title = "Empresa", .Width = 58},
                 {.FieldName = "SEQUENCIAL_TITULO_PAGAR", .Title = "Chave", .Width = 60},
                 {.FieldName = "CODIGO_ESPECIE", .Title = "Espécie", .Width = 50},
                 {.FieldName = "NUMERO_TITULO", .Title = "Número", .Width = 90},
                 {.FieldName = "CODIGO_FORNECEDOR", .Title = "Fornecedor", .Width = 70},
                 {.FieldName = "RAZAO_SOCIAL_FORNECEDOR", .Title = "Favorecido", .Width = 220},
                 {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 75},
                 {.FieldName = "CIFRA", .Title = "Moeda", .Width = 46},
                 {.FieldName = "VALOR", .Title = "Valor", .Width = 90},
                 {.FieldName = "SITUACAO", .Title = "Situação", .Width = 75},
                 {.FieldName = "RETORNO", .Title = "PagFor", .Width = 40, .Alignment = taCenter},
                 {.FieldName = "VALOR_ATUALIZADO", .Title = "Valor Atualizado", .Width = 100},
                 {.FieldName = "VALOR_PAGO", .Title = "Valor Pago", .Width = 90},
                 {.FieldName = "NUMERO_TITULO_BANCO", .Title = "Nº Título Banco", .Width = 100},
                 {.FieldName = "DATA_VENCIMENTO_ORIGINAL", .Title = "Vencto Original", .Width = 94},
                 {.FieldName = "DATA_BAIXA", .Title = "Liquidação", .Width = 75},
                 {.FieldName = "CODIGO_TIPO_BAIXA", .Title = "Tipo Baixa", .Width = 66},
                 {.FieldName = "DESCRICAO_MODALIDADE_PAGAMENTO", .Title = "Modalidade Pagamento", .Width = 140},
                 {.FieldName = "CODIGO_BANCO_PAGAMENTO", .Title = "Banco Pagamento", .Width = 110},
                 {.FieldName = "CODIGO_AGENCIA_PAGAMENTO", .Title = "Agência Pagamento", .Width = 120},
                 {.FieldName = "NUMERO_CONTA_PAGAMENTO", .Title = "Conta Corrente Pagamento", .Width = 160},
                 {.FieldName = "DOCUMENTO_PAGAMENTO", .Title = "Documento Pagamento", .Width = 140},
                 {.FieldName = "NUMERO_ORDEM_VENDA", .Title = "No. Ordem Venda", .Width = 106},
                 {.FieldName = "NUMERO_REFERENCIA_FRIGORIFICO", .Title = "No. Referência Frigorífico", .Width = 148},
                 {.FieldName = "NUMERO_REFERENCIA_CLIENTE", .Title = "No. Frigorífico Cliente", .Width = 128},
             });
  DBGrid1->OnTitleClick = Bind(this, &F::DBGrid1TitleClick);
  DBGrid1->OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell);
  DBGrid1->OnMouseUp = Bind(this, &F::DBGrid1MouseUp);
  OnKeyDown = Bind(this, &F::FormKeyDown);
  CriaRelatorio();
  // The new, edit and delete buttons pass MainTable on to the detail form, so it must be the same
  // dataset that the grid shows.
  MainTable = &Q_TituloPagar;
  Grid = DBGrid1;
}

// Publishes this list in its global pointer and creates the detail and payment date forms with it
// as owner. FormDestroy uses that ownership to decide which of them to release.
void TF_Titulo_Pagar::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Titulo_Pagar = this;
  F_Titulo_Pagar_Detalhe = NewComponent<TF_Titulo_Pagar_Detalhe>(this, &DS_TituloPagar);
  F_Titulo_Pagar_DataPagamento = NewComponent<TF_Titulo_Pagar_DataPagamento>(this);
  MainTable = &Q_TituloPagar;
  // The detail form edits the list's own dataset, so both see the same current record and no
  // copying between them is needed.
  F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
  // FormShow changes this to T. While it is O, the before-delete handler skips its refusal by
  // origin, which matters to code that creates the list without showing it.
  v_origem = "O";
  vCapitalGiro = false;
  // Clean copy of the query. The search writes operators into the text, so each search has to
  // begin from this copy.
  sql_titulo_pagar = Q_TituloPagar.SQL.Text();
  Q_BloqueiaAlteracaoTitulo.Close();
  // Opened for the session's company at first; B_AlteraClick opens it again for the company of the
  // title at hand.
  Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_BloqueiaAlteracaoTitulo.Open();
}

// The global pointer is cleared only if it still refers to this form, so a newer instance that
// replaced it keeps its registration.
void TF_Titulo_Pagar::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  if (F_Titulo_Pagar == this) F_Titulo_Pagar = nullptr;
  // Releases the detail form only when this list owns it. It was given the address of
  // DS_TituloPagar and must not outlive it. Clearing the pointer makes later null tests in the
  // handlers work.
  if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->Owner() == this) {
    F_Titulo_Pagar_Detalhe->Release();
    F_Titulo_Pagar_Detalhe = nullptr;
  }
  if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == this) {
    F_Titulo_Pagar_DataPagamento->Release();
    F_Titulo_Pagar_DataPagamento = nullptr;
  }
}

// Fills the company combo, runs a first search and resets the state that other screens may change.
// The combo comes before the search, because the search reads the chosen company from it.
void TF_Titulo_Pagar::FormShow(TObject* Sender) {
  Q_Empresa.Close();
  Q_Empresa.Open();
  codigosEmpresa_.clear();
  TStringList nomes;
  int todas = 0;
  for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
    // The rows are sorted by name, so the place of "<Todas>" is not fixed; its index is noted when
    // code 0 comes by and selected afterwards.
    if (Num(Q_Empresa.FieldByName("CODIGO_EMPRESA")) == 0) todas = static_cast<int>(codigosEmpresa_.size());
    // Filled in step with the combo's names: entry i is the code of item i. Adding to one list
    // without the other would make the search use the wrong company.
    codigosEmpresa_.push_back(Num(Q_Empresa.FieldByName("CODIGO_EMPRESA")));
    nomes.Add(Q_Empresa.FieldByName("NOME").AsString());
  }
  Combo_Empresa->SetItems(std::move(nomes));
  Combo_Empresa->SetItemIndex(todas);
  ComboBox1->SetItemIndex(0);
  ComboBox2->SetItemIndex(0);
  B_PesquisaClick(B_Pesquisa);
  const Variant recibo = RetornaConfig("RECIBO_TITULO_PAGAR");
  // Shown only when the setting exists and equals 1.
  B_Recibo->SetVisible(!recibo.IsNull() && recibo.AsFloat() == 1);
  titulo = false;
  utiliza_devolucao = 0;
  v_CadastroContrato = false;
  // From here on, titles with origin M, T, A or O can no longer be deleted from this list.
  v_origem = "T";
  TF_EntryGrid2::FormShow(Sender);
}

// Translates the combo's position into a company code. No selection, or a position outside the
// list, gives 0, the code for all companies.
double TF_Titulo_Pagar::EmpresaEscolhida() const {
  const int i = Combo_Empresa->ItemIndex();
  return i >= 0 && i < static_cast<int>(codigosEmpresa_.size()) ? codigosEmpresa_[static_cast<std::size_t>(i)] : 0;
}

// Passes the form's choices to the query as parameters. The before-open handler reads the boxes
// from these parameters and not from the controls, so they must be set before each open.
void TF_Titulo_Pagar::ParametrosSituacao() {
  Q_TituloPagar.ParamByName("EMPRESA").SetAsFloat(EmpresaEscolhida());
  Q_TituloPagar.ParamByName("USUARIO").SetAsString(UsuarioBanco());
  // Searching by key leaves the searched value in this parameter. Without the reset, the next open
  // would take it for a request for that single title and ignore the situation boxes.
  Q_TituloPagar.ParamByName("CHAVE").SetAsFloat(0);
  Q_TituloPagar.ParamByName("ABERTO").SetAsString(SN(CheckBox1));
  Q_TituloPagar.ParamByName("LIQUIDADO").SetAsString(SN(CheckBox2));
  Q_TituloPagar.ParamByName("VENCIDO").SetAsString(SN(CheckBox3));
}

// Runs the search from a fresh SQL text. The wait cursor is put back on both ways out, and an
// error such as an invalid date in the search text still reaches the caller.
void TF_Titulo_Pagar::B_PesquisaClick(TObject*) {
  const TCursor anterior = Screen->Cursor();
  Screen->SetCursor(crHourGlass);
  try {
    Q_TituloPagar.Close();
    // Undoes the operator that the previous search wrote into its criterion line; that line no
    // longer holds the plain equals sign the replacement looks for.
    Q_TituloPagar.SQL.SetText(sql_titulo_pagar);
    ParametrosSituacao();
    Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetAsFloat(CheckBox4->Checked() ? 1 : 0);
    Q_TituloPagar.Open();
  } catch (...) {
    Screen->SetCursor(anterior);
    throw;
  }
  Screen->SetCursor(anterior);
}

void TF_Titulo_Pagar::FormKeyDown(TObject*, Word& Key, TShiftState) {
  // F9 searches from wherever the focus is on the form, provided the form receives the key.
  if (Key == VK_F9) B_PesquisaClick(B_Pesquisa);
}

// Lists the chosen company at once. The situation boxes are read again, while RETORNO_PAGFOR keeps
// the value of the last search, as only B_PesquisaClick sets it.
void TF_Titulo_Pagar::Combo_EmpresaCloseUp(TObject*) {
  Q_TituloPagar.Close();
  ParametrosSituacao();
  Q_TituloPagar.Open();
}

// Awaiting a bank return implies an unsettled title, so ticking PagFor selects open and overdue
// titles and drops settled ones. Keeping Liquidados ticked would add a situation that CRITERIO-R
// excludes.
void TF_Titulo_Pagar::CheckBox4Click(TObject*) {
  if (!CheckBox4->Checked()) return;
  CheckBox1->SetChecked(true);
  CheckBox3->SetChecked(true);
  CheckBox2->SetChecked(false);
}

// Counterpart of CheckBox4Click. It acts only when the box becomes ticked, so the unticking done
// there does not bounce back and clear PagFor.
void TF_Titulo_Pagar::CheckBox2Click(TObject*) {
  if (CheckBox2->Checked()) CheckBox4->SetChecked(false);
}

void TF_Titulo_Pagar::ComboBox1Change(TObject*) {
  const int campo = ComboBox1->ItemIndex();
  // Positions 1 and 6 to 9 are the key, the three dates and the value: the fields of kCamposBusca
  // that are bound as numbers or dates. Their operators are limited to comparisons.
  const bool comparacao = campo == 1 || (campo >= 6 && campo <= 9);
  TStringList operadores;
  for (const std::string& o : comparacao ? kOperadoresComparacao : kOperadores) operadores.Add(o);
  ComboBox2->SetItems(std::move(operadores));
  // The new list may be shorter, and the same position means another operator in it, so the choice
  // starts again at the first item.
  ComboBox2->SetItemIndex(0);
}

// Turns the parameters and search controls into the final SQL text just before it is sent.
// Criteria are added on top of one another: user rights and species, company and bank return, then
// one key or the situation, then the searched field. All must hold for a title to be listed.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(TDataSet&) {
  TQuery& q = Q_TituloPagar;
  // 1. Every block off.
  AtivaBlocoSQL(q, kTodosBlocos, false);
  // 2. Today on the server, and the user.
  q.ParamByName("HOJE").SetAsDateTime(std::floor(DataHoraServidor()));
  const std::string usuario = Trim(UsuarioBanco());
  // Used by the creator criterion and by the species criterion, so it must be set on each open,
  // whether or not the user may see the titles of others.
  q.ParamByName("USUARIO").SetAsString(usuario);
  // 3. Rights, species, company, bank return.
  const Variant visualiza =
      BuscaCampo("NORVA_RH.FUNCIONARIO", "VISUALIZAR_TITULO_PAGAR", "UPPER(USERNAME)", "", Variant(usuario));
  // A user without a matching employee row is treated like one without the right: only titles
  // created under the same user name are listed.
  if (visualiza.IsNull() || visualiza.AsFloat() == 0) AtivaBlocoSQL(q, {"CRITERIO-U"}, true);
  // Applies to each search: a title whose species is not assigned to the user stays out of the
  // list, even for users who may see the titles of others.
  AtivaBlocoSQL(q, {"CRITERIO-U2"}, true);
  if (!q.ParamByName("EMPRESA").IsNull() && q.ParamByName("EMPRESA").AsFloat() != 0)
    AtivaBlocoSQL(q, {"CRITERIO-E"}, true);
  if (!q.ParamByName("RETORNO_PAGFOR").IsNull() && q.ParamByName("RETORNO_PAGFOR").AsFloat() == 1)
    AtivaBlocoSQL(q, {"CRITERIO-R"}, true);
  // 4. One key, or the situation table.
  if (!q.ParamByName("CHAVE").IsNull() && q.ParamByName("CHAVE").AsFloat() != 0) {
    // A key set by the caller replaces the situation boxes, so the title is found whether it is
    // open, settled or overdue. Rights, species and company still apply.
    AtivaBlocoSQL(q, {"CRITERIO-01"}, true);
  } else {
    const bool aberto = q.ParamByName("ABERTO").AsString() == "S";
    const bool liquidado = q.ParamByName("LIQUIDADO").AsString() == "S";
    const bool vencido = q.ParamByName("VENCIDO").AsString() == "S";
    for (const TSituacao& s : kSituacoes)
      if (s.aberto == aberto && s.liquidado == liquidado && s.vencido == vencido) AtivaBlocoSQL(q, s.blocos, true);
  }
  // 5. The searched field's block with the operator in its line.
  std::string valor = Word_Search->Text();
  // Without search text the query is complete, and the operator and field combos have no effect.
  if (valor.empty()) return;
  const int campo = ComboBox1->ItemIndex();
  if (campo < 0 || campo >= static_cast<int>(std::size(kCamposBusca))) return;
  // The position is padded to two digits: 7 gives CRITERIO-07 and 12 gives CRITERIO-12.
  const std::string bloco = FormatFloat("CRITERIO-00", campo);
  AtivaBlocoSQL(q, {bloco}, true);
  const std::string operador = ComboBox2->Text();
  const bool semelhante = operador == "Contendo" || operador == "Iniciado" || operador == "Finalizado";
  for (int i = 0; i < q.SQL.Count(); ++i) {
    // The block is recognised by its name within a line, so its marks and its condition must stay
    // together on one line of the SQL.
    if (q.SQL[i].find(bloco) == std::string::npos) continue;
    // With "Contendo" the number criterion becomes T.NUMERO_TITULO LIKE :NUMERO_TITULO; with ">="
    // the value criterion becomes T.VALOR >= :VALOR. Every equals sign in the line is replaced, so
    // such a block can hold no second one.
    q.SQL.Set(i, StringReplace(q.SQL[i], "=", semelhante ? " LIKE " : " " + operador + " ", {rfReplaceAll}));
  }
  // 6. The value shaped by the case option and the operator.
  if (RadioMaiuscula->Checked())
    valor = UpperCase(Trim(valor));
  else if (RadioMinuscula->Checked())
    valor = LowerCase(Trim(valor));
  else
    valor = Trim(valor);
  // "12" becomes "%12%" for Contendo, "12%" for Iniciado and "%12" for Finalizado. With the other
  // operators the value stays as typed, apart from case and outer spaces.
  if (operador == "Contendo")
    valor = "%" + valor + "%";
  else if (operador == "Iniciado")
    valor += "%";
  else if (operador == "Finalizado")
    valor = "%" + valor;
  // 7. Bound by the field's type.
  const TCampoBusca& c = kCamposBusca[campo];
  // For the key field this sets CHAVE after the single-title decision above. A key typed in the
  // search box therefore still respects the situation boxes: a settled title is not found while
  // only Abertos is ticked.
  TParam& p = q.ParamByName(c.Parametro);
  switch (c.Tipo) {
    case TTipoBusca::Texto: p.SetAsString(valor); break;
    // The conversions for numbers and dates raise an error on unusable text, which stops the open
    // before the query is sent.
    case TTipoBusca::Numero: p.SetAsFloat(StrToFloat(valor)); break;
    case TTipoBusca::Data: p.SetAsDateTime(StrToDate(valor)); break;
  }
}

// Sets display masks after each open. FindField gives null for a missing column, so the lists may
// name fields that a changed query no longer returns.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(TDataSet& DataSet) {
  for (const char* campo :
       {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
        "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
        "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.0000";
  for (const char* campo :
       {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_DESCONTO", "DATA_BAIXA"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy";
}

void TF_Titulo_Pagar::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

// The PagFor column keeps its width, whatever the mouse did to it.
void TF_Titulo_Pagar::DBGrid1MouseUp(TObject*, TMouseButton, TShiftState, int, int) {
  // Position 10 and width 40 repeat what the constructor set for RETORNO; both must change
  // together with the column list there.
  DBGrid1->Columns(10)->SetWidth(40);
}

// Overdue open titles red, other open ones blue, settled ones as the grid draws them; a
// selected cell of the focused grid white; the PagFor column shows whether the bank's return
// is awaited.
void TF_Titulo_Pagar::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State) {
  TCanvas* canvas = DBGrid1->Canvas();
  // The font colour has to be set before DefaultDrawColumnCell, which paints the text with it.
  if (State.Contains(gdSelected) && DBGrid1->Focused()) {
    canvas->Font()->SetColor(clWhite);
  } else if (Q_TituloPagar.FieldByName("DATA_BAIXA").IsNull()) {
    // Compares with today's date without a time, so a title due today is still blue and turns red
    // tomorrow. One without a due date counts as not overdue.
    const bool vencido = !Q_TituloPagar.FieldByName("DATA_VENCIMENTO").IsNull() &&
                         Q_TituloPagar.FieldByName("DATA_VENCIMENTO").AsDateTime() < Date();
    canvas->Font()->SetColor(vencido ? clRed : clBlue);
  }
  // Drawn first, so that the icon below lies on top of the cell and is not painted over.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
  if (DataCol == 10)  // PagFor
    canvas->Draw(Rect.Left + 14, Rect.Top + 2, Q_TituloPagar.FieldByName("RETORNO").AsFloat() != 0 ? Image2 : Image1);
}

// Prepares a new record in layers: general defaults first, then those of an incoming note if one
// is being entered, which overwrite company, origin, value and species. Keeping that order is what
// lets the note win.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  // 1. Key.
  campo("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR"));
  // 2. Company: the chosen one, the session's for "<Todas>".
  const Variant empresaAtual = EmpresaAtual();
  double empresa = 0;
  // The sources are tried in rising priority: the row on which Q_Empresa stands, then the combo's
  // choice. Code 0 means all companies, which a title cannot belong to, so the session's company
  // takes its place.
  if (Q_Empresa.Active() && !Q_Empresa.IsEmpty()) empresa = Num(Q_Empresa.FieldByName("CODIGO_EMPRESA"));
  if (Combo_Empresa->ItemIndex() >= 0) empresa = EmpresaEscolhida();
  if (empresa == 0) empresa = empresaAtual.AsFloat();
  campo("CODIGO_EMPRESA").SetAsFloat(empresa);
  campo("RAZAO_SOCIAL_EMPRESA")
      .SetValue(BuscaCampo("NORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant(empresa)));
  // 3. Paying company.
  Variant local =
      BuscaCampo("NORVA_FIN.PARAMETROS", "CODIGO_EMPRESA_LOCAL_TIT_PAGAR", "CODIGO_EMPRESA", "", empresaAtual);
  // The paying company is configured under the session's company, not under the one chosen for the
  // title; without a setting the session's company pays.
  if (local.IsNull()) local = empresaAtual;
  campo("CODIGO_EMPRESA_LOCAL").SetValue(local);
  campo("RAZAO_SOCIAL_LOCAL").SetValue(BuscaCampo("NORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", local));
  // 4. Creator, origin and modality.
  const std::string usuario = UsuarioBanco();
  campo("CODIGO_USUARIO").SetAsFloat(static_cast<double>(CodigoUsuarioBanco()));
  campo("ORIGEM").SetAsString("D");
  campo("USUARIO_CRIACAO").SetAsString(usuario);
  campo("MODALIDADE_PAGAMENTO").SetAsString("00");
  // 5. Amounts.
  for (const char* nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                           "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                           "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
    campo(nome).SetAsFloat(0);
  // Both discount fields must agree. The before-post handler works out TIPO_DESCONTO from the
  // displayed sign, so setting only the stored code would be lost on posting.
  campo("TIPO_DESCONTO").SetAsString("P");
  campo("DESC_TIPO_DESCONTO").SetAsString("%");
  // 6. The first species the user may use: DUP, then TIT, then any other.
  {
    // The sort puts DUP before TIT and TIT before the rest, then the lowest key, and only the
    // first row is used. A user allowed TIT and two other species starts with TIT.
    auto especie = NovaConsulta(
        "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO\n"
        "  FROM NORVA_FIN.ESPECIE_TITULO E\n"
        " WHERE EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO U\n"
        "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)\n"
        " ORDER BY DECODE(E.CODIGO_ESPECIE, 'DUP', 1, 'TIT', 2, 3), E.SEQUENCIAL_ESPECIE_TITULO");
    especie->ParamByName("USUARIO").SetAsString(UpperCase(Trim(usuario)));
    especie->Open();
    // A user without an assigned species gets key 0 and an empty code; the permission test before
    // posting then has to stop the title.
    if (especie->IsEmpty()) {
      campo("SEQUENCIAL_ESPECIE_TITULO").SetAsFloat(0);
      campo("CODIGO_ESPECIE").SetAsString("");
    } else {
      campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie->FieldValues("SEQUENCIAL_ESPECIE_TITULO"));
      campo("CODIGO_ESPECIE").SetValue(especie->FieldValues("CODIGO_ESPECIE"));
      campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie->FieldValues("DESCRICAO"));
    }
  }
  // 7. The company's currency.
  {
    auto indice = NovaConsulta(
        "SELECT /*PRG #4043*/ I.CODIGO_INDICE, I.DESCRICAO FROM NORVA_FIS.EMPRESA E\n"
        "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = E.CODIGO_INDICE WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    indice->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    indice->Open();
    // When the company has no currency, the two currency fields are left as they are.
    if (!indice->IsEmpty()) {
      campo("CODIGO_INDICE").SetValue(indice->FieldValues("CODIGO_INDICE"));
      campo("DESCRICAO_INDICE").SetValue(indice->FieldValues("DESCRICAO"));
    }
  }
  // 8. The note's defaults, the older note form first, the unified one last.
  auto padraoNota = [&](TDataSet& nota) {
    campo("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota.FieldValues("SEQUENCIAL_NOTA_ENTRADA"));
    campo("CODIGO_EMPRESA").SetValue(nota.FieldValues("CODIGO_EMPRESA"));
    // A note without a supplier belongs to a customer, so the customer's code is taken instead;
    // only one of the two is set.
    if (nota.FieldByName("CODIGO_FORNECEDOR").IsNull())
      campo("CODIGO_CLIENTE").SetValue(nota.FieldValues("CODIGO_CLIENTE"));
    else
      campo("CODIGO_FORNECEDOR").SetValue(nota.FieldValues("CODIGO_FORNECEDOR"));
    campo("ORIGEM").SetAsString("M");
    campo("VALOR").SetValue(nota.FieldValues("VALOR_TOTAL"));
    const std::string numero = nota.FieldByName("NOTA_ENTRADA").AsString();
    campo("NUMERO_TITULO").SetAsString(numero);
    campo("NUMERO_TITULO_BANCO").SetAsString(numero);
    // Three candidates in order of preference: the species of the note's category, the materials
    // default of its company, and the species code written on the note. ORDER BY 4 sorts by that
    // rank, and the first row found is used.
    auto especie = NovaConsulta(
        "SELECT /*PRG #4043*/ E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO, 1 ORDEM\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
        "UNION ALL\n"
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE, E.DESCRICAO, 2\n"
        "  FROM NORVA_MAT.PARAMETRO_MATERIAIS P\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA\n"
        "UNION ALL\n"
        "SELECT E.SEQUENCIAL_ESPECIE_TITULO, NULL, NULL, 3\n"
        "  FROM NORVA_FIN.ESPECIE_TITULO E WHERE E.CODIGO_ESPECIE = :ESPECIE\n"
        " ORDER BY 4");
    especie->ParamByName("CATEGORIA").SetValue(nota.FieldValues("SEQUENCIAL_CATEGORIA_ENTRADA"));
    especie->ParamByName("EMPRESA").SetValue(nota.FieldValues("CODIGO_EMPRESA"));
    especie->ParamByName("ESPECIE").SetAsString(nota.FieldByName("ESPECIE").AsString());
    especie->Open();
    if (!especie->IsEmpty()) {
      campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie->FieldValues("SEQUENCIAL_ESPECIE_TITULO"));
      // Rank 3 brings null for code and description; copying them would blank the fields.
      if (especie->FieldByName("ORDEM").AsFloat() < 3) {
        campo("CODIGO_ESPECIE").SetValue(especie->FieldValues("CODIGO_ESPECIE"));
        campo("DESCRICAO_ESPECIE_TITULO").SetValue(especie->FieldValues("DESCRICAO"));
      }
    }
    campo("RAZAO_SOCIAL_FORNECEDOR")
        .SetValue(BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "",
                             campo("CODIGO_FORNECEDOR").Value()));
  };
  // A null pointer means that the form in question supplies no note. If both do, the unified one
  // has the last word.
  if (TDataSet* nota = NotaDetalheAntiga()) padraoNota(*nota);
  if (TDataSet* nota = NotaDetalheUnificada()) padraoNota(*nota);
  // 9. Issue date: today at the workstation (the note forms set their own afterwards).
  campo("DATA_EMISSAO").SetAsDateTime(Date());
}

// Checks a title and completes its derived fields before the post; Abort on a failed check cancels
// the post and leaves the record in edit. Some steps use the results of earlier ones: the
// permission test reads the species key found in step 3, so moving these blocks can change what is
// checked.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(TDataSet& DataSet) {
  auto campo = [&](const char* nome) -> TField& { return DataSet.FieldByName(nome); };
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  // 1.
  if (Vazio(campo("MODALIDADE_PAGAMENTO"))) campo("MODALIDADE_PAGAMENTO").SetAsString("00");
  // 2.
  if (Vazio(campo("RAZAO_SOCIAL_FORNECEDOR"))) Recusa("Fornecedor inexistente ou inativo!");
  // 3.
  campo("SEQUENCIAL_ESPECIE_TITULO")
      .SetValue(BuscaCampo("NORVA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                           campo("CODIGO_ESPECIE").Value()));
  // 4.
  {
    // Fetched from the server for display. FAVORECIDO is in neither the insert nor the update
    // statement, so this text is not stored with the title.
    auto descricao = NovaConsulta("SELECT /*PRG #4043*/ SUBSTR(NORVA_FIN.DESCRICAO_TITULO(:CHAVE), 1, 40) D FROM DUAL");
    descricao->ParamByName("CHAVE").SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
    descricao->Open();
    campo("FAVORECIDO").SetValue(descricao->FieldValues("D"));
  }
  // 5. An academic title's enrolment belongs to the title's company.
  if (campo("ORIGEM").AsString() == "C") {
    // For origin C, DOCUMENTO holds the enrolment's id as text. The joins lead from enrolment
    // through series to course, whose company must be that of the title; an unknown id finds no
    // row and is refused just the same.
    auto matricula = NovaConsulta(
        "SELECT /*PRG #4043*/ 1 FROM NORVA_ACAD.MATRICULA M\n"
        "  JOIN NORVA_ACAD.SERIE S ON S.CODIGO_SERIE = M.CODIGO_SERIE\n"
        "  JOIN NORVA_ACAD.CURSO C ON C.CODIGO_CURSO = S.CODIGO_CURSO\n"
        " WHERE M.ID_MATRICULA = :ID_MATRICULA AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    double idMatricula = 0;
    TryStrToFloat(Trim(campo("DOCUMENTO").AsString()), idMatricula);
    // Ids are whole numbers, so a typed fraction is cut off: 123.7 is looked up as 123.
    matricula->ParamByName("ID_MATRICULA").SetAsFloat(std::trunc(idMatricula));
    matricula->ParamByName("CODIGO_EMPRESA").SetValue(campo("CODIGO_EMPRESA").Value());
    matricula->Open();
    if (matricula->IsEmpty()) Recusa("A matrícula informada não pertence a mesma empresa do título!");
  }
  // 6. The furthest due date of a title with a cost allocation (information only).
  if (detalhe && detalhe->Q_Custo_Titulo_Pagar.Active() && !detalhe->Q_Custo_Titulo_Pagar.IsEmpty() &&
      !campo("DATA_EMISSAO").IsNull() && !campo("DATA_VENCIMENTO").IsNull()) {
    // The limit belongs to the paying company. A missing limit or one of 0 switches the notice
    // off.
    const Variant dias = BuscaCampo("NORVA_FIN.PARAMETROS", "DIAS_VENCIMENTO_FUTURO_PAGAR", "CODIGO_EMPRESA", "",
                                    campo("CODIGO_EMPRESA_LOCAL").Value());
    // Whole days between the two dates. Issued on 1 March and due on 30 April makes 60; with a
    // limit of 45 the user is told, and the post goes on.
    const double prazo =
        std::floor(campo("DATA_VENCIMENTO").AsDateTime()) - std::floor(campo("DATA_EMISSAO").AsDateTime());
    if (!dias.IsNull() && dias.AsFloat() > 0 && prazo > dias.AsFloat())
      MessageDlg("Data vencimento maior que " + FormatFloat("0", dias.AsFloat()) + " dias!", mtInformation, {mbOK});
  }
  // 7. Supplier and its entity active.
  {
    auto fornecedor = NovaConsulta(
        "SELECT /*PRG #4043*/ SITUACAO, ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = "
        ":CODIGO_FORNECEDOR");
    fornecedor->ParamByName("CODIGO_FORNECEDOR").SetValue(campo("CODIGO_FORNECEDOR").Value());
    fornecedor->Open();
    // A title without a matching supplier row skips both tests. For the others the supplier's own
    // status comes first, then that of the entity behind it, if it has one.
    if (!fornecedor->IsEmpty()) {
      if (fornecedor->FieldByName("SITUACAO").AsString() == "I") Recusa("ATENÇÃO: Este fornecedor está inativo !");
      if (!fornecedor->FieldByName("ID_ENTIDADE").IsNull() &&
          EntidadeAtiva(fornecedor->FieldByName("ID_ENTIDADE").AsFloat()) == 0)
        Recusa("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    }
  }
  // 8. A contract title names a supplier contract of its supplier (or of none).
  if (campo("ORIGEM").AsString() == "T" && Num(campo("CONTRATO_CAMBIO")) == 0 &&
      Num(campo("ID_CONTRATO_CAMBIO")) == 0) {
    // Reached only for origin T without an exchange contract. A missing contract is reported apart
    // from one that does not fit, because the query below could not tell the two cases apart.
    if (Num(campo("ID_CONTRATO")) == 0) {
      MessageDlg("É necessário informar o contrato !", mtWarning, {mbOK});
      Abort();
    }
    // A contract without a supplier of its own fits each supplier; one that names a supplier must
    // name this title's. The contract's type must also be one of the three listed.
    auto contrato = NovaConsulta(
        "SELECT /*PRG #4043*/ 1 FROM NORVA_FIN.CONTRATO C\n"
        "  JOIN NORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
        " WHERE C.ID_CONTRATO = :ID_CONTRATO AND TC.TIPO IN ('FO', 'DP', 'CG')\n"
        "   AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)");
    contrato->ParamByName("ID_CONTRATO").SetValue(campo("ID_CONTRATO").Value());
    contrato->ParamByName("CODIGO_FORNECEDOR").SetValue(campo("CODIGO_FORNECEDOR").Value());
    contrato->Open();
    if (contrato->IsEmpty()) {
      MessageDlg("Este contrato não pertence a este fornecedor !", mtWarning, {mbOK});
      Abort();
    }
  }
  // 9. The abatement is the total of the abatement occurrences.
  Q_Ocorrencias.Close();
  // Read again for each post, since occurrences may have been added while the title was open. An
  // amount typed into the abatement field does not last: the total of the occurrences replaces it.
  Q_Ocorrencias.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(campo("SEQUENCIAL_TITULO_PAGAR").Value());
  Q_Ocorrencias.Open();
  const double ocorrencias = Num(Q_Ocorrencias.FieldByName("TOTAL"));
  // Written only when it differs, which avoids marking the field as changed for nothing.
  if (Num(campo("ABATIMENTO")) != ocorrencias) campo("ABATIMENTO").SetAsFloat(ocorrencias);
  // 10. Companies the user may see.
  for (const auto& [coluna, mensagem] :
       {std::pair{"CODIGO_EMPRESA", "Empresa não permitida para este usuário! "},
        std::pair{"CODIGO_EMPRESA_LOCAL", "Local de Cobrança não permitido para este usuário! "}}) {
    // The same lookup runs for the title's company and for the paying company, each with its own
    // message. Both are filters of the list query too, so a title saved with another company would
    // vanish from the user's list.
    auto permitida =
        NovaConsulta("SELECT /*PRG #4043*/ 1 FROM NORVA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA");
    permitida->ParamByName("EMPRESA").SetValue(campo(coluna).Value());
    permitida->Open();
    if (permitida->IsEmpty()) Recusa(mensagem);
  }
  // 11. A discount needs its limit date.
  if (Num(campo("DESCONTO")) != 0 && campo("DATA_DESCONTO").IsNull()) {
    MessageDlg(
        "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
        "verifique!",
        mtError, {mbOK});
    // The focus is moved before Abort, because nothing after it runs.
    if (detalhe) FocaSePuder(detalhe->DBDateEdit4);
    Abort();
  }
  // 12. The user may use the species.
  {
    // Checks the key that step 3 derived from the typed code, so the test covers a species typed
    // by hand as well as the proposed one.
    auto especie = NovaConsulta(
        "SELECT /*PRG #4043*/ 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO\n"
        " WHERE ID_ESPECIE_TITULO = :ID_ESPECIE_TITULO AND USUARIO = :USUARIO");
    especie->ParamByName("ID_ESPECIE_TITULO").SetValue(campo("SEQUENCIAL_ESPECIE_TITULO").Value());
    especie->ParamByName("USUARIO").SetAsString(UpperCase(Trim(UsuarioBanco())));
    especie->Open();
    if (especie->IsEmpty()) {
      MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtError, {mbOK});
      if (detalhe) FocaSePuder(detalhe->DBEdit15);
      Abort();
    }
  }
  // 13.
  campo("TIPO_DESCONTO").SetAsString(campo("DESC_TIPO_DESCONTO").AsString() == "%" ? "P" : "V");
  // 14. The issue date of a new typed title within the accounting window.
  if (habilitarDataEmissao(DataSet)) {
    // The window is a number of days back from today. With 5 days on the 20th, issue dates from
    // the 15th to the 20th pass; a later date is refused, as is the 14th.
    const Variant janela = BuscaCampo("NORVA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", "",
                                      Variant(std::string("p$dias_emissao_titulo_avulso")));
    const double dias = janela.IsNull() ? 0 : janela.AsFloat();
    const TDateTime hoje = Date();
    const TDateTime inicio = hoje - dias;
    // Drops the time of day, so that a date on either edge of the window still compares as inside
    // it.
    const TDateTime emissao = std::floor(campo("DATA_EMISSAO").AsDateTime());
    if (emissao >= inicio && emissao <= hoje) {
      // Once the date is accepted, its field is locked and greyed in the detail form.
      if (detalhe) {
        detalhe->DBDateEdit1->SetEnabled(false);
        detalhe->DBDateEdit1->SetColor(clBtnFace);
      }
    } else {
      Application->MessageBox(
          "Data de Emissão não permitida!\r Informe uma data entre " + DateToStr(inicio) + " e " + DateToStr(hoje),
          "Atenção", MB_ICONWARNING);
      Abort();
    }
  }
  // 15. The favoured party's registered account; an approved title keeps its favoured party.
  if (Num(campo("CODIGO_FAVORECIDO")) <= 0) {
    campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
  } else {
    // The supplier's entity owns the account entry and the favoured party's entity is the one it
    // names. If several are registered, the one with the lowest id is taken; with none, the link
    // is cleared.
    auto conta = NovaConsulta(
        "SELECT /*PRG #4043*/ C.ID_CONTA_CORRENTE_ENTIDADE\n"
        "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
        "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "  JOIN NORVA_MAT.FORNECEDOR FV ON FV.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
        " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND FV.CODIGO_FORNECEDOR = :CODIGO_FAVORECIDO\n"
        " ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE");
    conta->ParamByName("CODIGO_FORNECEDOR").SetValue(campo("CODIGO_FORNECEDOR").Value());
    conta->ParamByName("CODIGO_FAVORECIDO").SetValue(campo("CODIGO_FAVORECIDO").Value());
    conta->Open();
    if (conta->IsEmpty())
      campo("ID_CONTA_CORRENTE_ENTIDADE").Clear();
    else
      campo("ID_CONTA_CORRENTE_ENTIDADE").SetValue(conta->FieldValues("ID_CONTA_CORRENTE_ENTIDADE"));
    // Only an existing title whose favoured party really changed is tested, so other edits to an
    // approved title do not fail here.
    if (DataSet.State() == dsEdit && !(campo("CODIGO_FAVORECIDO").Value() == campo("CODIGO_FAVORECIDO").OldValue())) {
      // Asks the table and not the dataset, because the title may have been approved by someone
      // else after the list was loaded.
      const Variant situacao = BuscaCampo("NORVA_FIN.TITULO_PAGAR", "SITUACAO_APROVACAO", "SEQUENCIAL_TITULO_PAGAR", "",
                                          campo("SEQUENCIAL_TITULO_PAGAR").Value());
      if (!situacao.IsNull() && situacao.AsString() == "A")
        Recusa(
            "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de "
            "aprovação!");
    }
  }
}

// Runs the detail form's cost step after the post, when the title's values are final for this
// edit. Without a detail form there is nothing to do.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(TDataSet& DataSet) {
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  if (!detalhe) return;
  detalhe->GeraCustoTituloPagar();
  const Variant replicacao = RetornaConfig("UTILIZA_REPLICACAO_DADOS");
  // With data replication in use, the company of a posted title can no longer be changed: its
  // field becomes read-only and grey, and the lookup button is disabled.
  if (!replicacao.IsNull() && replicacao.AsFloat() == 1 && !DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
    detalhe->DBEdit20->SetReadOnly(true);
    detalhe->DBEdit20->SetColor(clBtnFace);
    detalhe->b_Empresa->SetEnabled(false);
  }
  OrigemDetalhe();
}

// Brings the record up to date as soon as it is opened for editing. The list may have been loaded
// long before, so status and due date are read again from the table.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("VALOR_LIQUIDO")) f->DisplayFormat = "##,###,##0.00";
  OrigemDetalhe();
  auto armazenado = NovaConsulta(
      "SELECT /*PRG #4043*/ SITUACAO_APROVACAO,\n"
      "       DECODE(SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', 'Não Aprovado') "
      "SITUACAO,\n"
      "       DATA_VENCIMENTO\n"
      "  FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  armazenado->ParamByName("CHAVE").SetValue(DataSet.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  armazenado->Open();
  // No stored row means there is nothing to compare with, as for a title that has not yet been
  // written.
  if (armazenado->IsEmpty()) return;
  DataSet.FieldByName("SITUACAO_APROVACAO").SetValue(armazenado->FieldValues("SITUACAO_APROVACAO"));
  DataSet.FieldByName("SITUACAO").SetValue(armazenado->FieldValues("SITUACAO"));
  // The due date is assigned only when the table holds a different one, so an edit that found
  // nothing new leaves the field untouched.
  if (!(armazenado->FieldValues("DATA_VENCIMENTO") == DataSet.FieldValues("DATA_VENCIMENTO")))
    DataSet.FieldByName("DATA_VENCIMENTO").SetValue(armazenado->FieldValues("DATA_VENCIMENTO"));
}

// Adjusts which origins the detail form offers, by position in OrigemHabilitada, and runs after
// each edit start and each post. A title of origin O has the whole group locked. A missing
// academic setting counts as switched off.
void TF_Titulo_Pagar::OrigemDetalhe() {
  TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
  if (!detalhe) return;
  const Variant academicoValor = RetornaConfig("UTILIZA_ACADEMICO");
  const bool academico = !academicoValor.IsNull() && academicoValor.AsFloat() == 1;
  auto& itens = detalhe->OrigemHabilitada;
  if (Q_TituloPagar.FieldByName("ORIGEM").AsString() != "O") {
    detalhe->RG_Origem->SetEnabled(true);
    itens[5] = academico;
    itens[6] = !academico;
  } else {
    detalhe->RG_Origem->SetEnabled(false);
  }
  itens[6] = itens[6] && academico;
  itens[7] = !academico;
  itens[2] = detalhe->AdiantamentoFornecedorDetalhe;
  // Comes last, so that it works on the flags just set.
  detalhe->desabilita_origem_avulso();
}

// Two separate barriers: the origin, which sends the user to the screen that made the title, and
// the approval history, which is looked at only when payment approval is configured.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(TDataSet& DataSet) {
  const std::string origem = DataSet.FieldByName("ORIGEM").AsString();
  if (v_origem != "O" && (origem == "M" || origem == "T" || origem == "A" || origem == "O")) {
    MessageDlg(
        "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
        "Conversão por suas respectivas Telas!",
        mtInformation, {mbOK});
    Abort();
  }
  const Variant aprovacao = RetornaConfig("APROVACAO_PAGAMENTO");
  // Without approval configured as 1 the delete goes on, even if approval records exist.
  if (aprovacao.IsNull() || aprovacao.AsFloat() != 1) return;
  // One row with a count for each kind of act. Over no rows SUM gives null, not an empty result,
  // so FieldByName still has a row to read.
  auto atos = NovaConsulta(
      "SELECT /*PRG #4043*/ SUM(DECODE(TIPO, 'A', 1, 0)) A, SUM(DECODE(TIPO, 'V', 1, 0)) V, SUM(DECODE(TIPO, 'R', 1, "
      "0)) R\n"
      "  FROM NORVA_FIN.TITULO_PAGAR_APROVACAO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  atos->ParamByName("CHAVE").SetValue(DataSet.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  atos->Open();
  // The order decides the message: a title that was both vetted and approved is reported as
  // approved. The first element is the name of the column in the query above.
  for (const auto& [tipo, mensagem] : {std::pair{"A", "Atenção! Não é permitido excluir um título já aprovado!"},
                                       std::pair{"V", "Atenção! Não é permitido excluir um título já vistado!"},
                                       std::pair{"R", "Atenção! Não é permitido excluir um título reprovado!"}}) {
    if (Num(atos->FieldByName(tipo)) > 0) {
      MessageDlg(mensagem, mtInformation, {mbOK});
      Abort();
    }
  }
}

// The instalment button is offered for a new title only; B_AlteraClick switches it off again for
// existing ones.
void TF_Titulo_Pagar::B_NovoClick(TObject*) {
  F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
  F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
  F_Titulo_Pagar_Detalhe->NovoRegistro(*MainTable);
}

// Opens the title for editing, or just for viewing when it has been vetted or approved and its
// company does not allow changes after that.
void TF_Titulo_Pagar::B_AlteraClick(TObject* Sender) {
  TQuery& q = Q_TituloPagar;
  if (q.IsEmpty()) return;
  // Both counts come from the list query, so they show the state at the last open. A title with
  // neither approval nor visa is editable without asking the company's setting.
  bool permite = Num(q.FieldByName("EXISTE_APROVACAO")) <= 0 && Num(q.FieldByName("EXISTE_VISTO")) <= 0;
  if (!permite) {
    // Here the setting of the title's company counts, which may differ from the session's company
    // used in FormCreate.
    Q_BloqueiaAlteracaoTitulo.Close();
    Q_BloqueiaAlteracaoTitulo.ParamByName("CODIGO_EMPRESA").SetValue(q.FieldValues("CODIGO_EMPRESA"));
    Q_BloqueiaAlteracaoTitulo.Open();
    permite =
        !Q_BloqueiaAlteracaoTitulo.IsEmpty() && Num(Q_BloqueiaAlteracaoTitulo.FieldByName("ALTERA_TITULO_PAGAR")) != 0;
  }
  if (permite) {
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // Taken before the edit starts, so the log text holds the values as they were before the
    // change.
    Log_Norva = "Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
                "; Emissao: " + q.FieldByName("DATA_EMISSAO").DisplayText() +
                "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").DisplayText() +
                "; Valor: " + FormatFloat("###,###,##0.00", Num(q.FieldByName("VALOR"))) +
                "; Baixa: " + q.FieldByName("DATA_BAIXA").DisplayText() +
                "; Valor Pago: " + FormatFloat("###,###,##0.00", Num(q.FieldByName("VALOR_PAGO"))) +
                "; Local de cobrança: " + q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
    F_Titulo_Pagar_Detalhe->AlteraRegistro(*MainTable);
  } else {
    // Cleared before the form is shown, so that it opens for viewing; no edit is started on the
    // dataset.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
    F_Titulo_Pagar_Detalhe->MainTable = MainTable;
    F_Titulo_Pagar_Detalhe->ShowModal();
  }
  TQuery& total = F_Titulo_Pagar_Detalhe->Q_Total;
  // Loads the detail form's totals again for this title after either path; the parameter must be
  // set while the query is closed.
  total.Close();
  total.ParamByName("Chave").SetValue(q.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  total.Open();
}

void TF_Titulo_Pagar::B_ExcluiClick(TObject* Sender) {
  TQuery& q = Q_TituloPagar;
  // With no record there is nothing to delete and no values for the log text.
  if (q.IsEmpty()) return;
  F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
  // Built before the delete, while the fields can still be read; afterwards the current record
  // would be another title or none.
  Log_Norva = "Número: " + q.FieldByName("NUMERO_TITULO").AsString() +
              "; Chave: " + q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
              "; Emissao: " + q.FieldByName("DATA_EMISSAO").DisplayText() +
              "; Vencimento: " + q.FieldByName("DATA_VENCIMENTO").DisplayText() +
              "; Valor: " + FormatFloat("###,###,##0.00", Num(q.FieldByName("VALOR"))) +
              "; Baixa: " + q.FieldByName("DATA_BAIXA").DisplayText() +
              "; Valor Pago: " + FormatFloat("###,###,##0.00", Num(q.FieldByName("VALOR_PAGO")));
  TF_EntryGrid2::B_ExcluiClick(Sender);
  F_Titulo_Pagar_Detalhe->ExcluiRegistro(*MainTable);
}

// The text goes as bound values, so quotes in it are stored as typed; a failure of the log
// itself never stops the caller.
void TF_Titulo_Pagar::Registra_Log_Norva(std::string& log, const std::string& action, const std::string& form) {
  const Variant ativa = RetornaConfig("ATIVA_LOG_AUDITORIA");
  if (ativa.IsNull() || ativa.AsFloat() != 0) return;
  try {
    auto insere = NovaConsulta(
        "INSERT /*PRG #4043*/ INTO NORVA.LOG_NORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
        "VALUES (USER, SYSDATE, :FORM, :ACTION, :OBSERVACAO)");
    insere->ParamByName("FORM").SetAsString(form);
    insere->ParamByName("ACTION").SetAsString(action);
    insere->ParamByName("OBSERVACAO").SetAsString(log);
    insere->ExecSQL();
  } catch (const Exception&) {}
  // Reached after a failed insert as well, so the text of one action is not written again with the
  // next.
  log.clear();
}

void TF_Titulo_Pagar::InserirTituloPagar(double) { MessageDlg("Teste", mtWarning, {mbOK}); }

// True only for a record being inserted with origin D, and only when a window of more than 0 days
// is configured. The before-post handler uses it to decide whether the issue date is checked, so
// existing titles and those from notes or contracts keep dates outside the window.
bool TF_Titulo_Pagar::habilitarDataEmissao(TDataSet& dataSet) {
  if (dataSet.State() != dsInsert) return false;
  if (dataSet.FieldByName("ORIGEM").AsString().substr(0, 1) != "D") return false;
  const Variant janela = BuscaCampo("NORVA_FIS.PARAMETRO_CONTABIL", "VALOR_N", "NOME", "",
                                    Variant(std::string("p$dias_emissao_titulo_avulso")));
  // A missing setting and one of 0 both mean that no window applies.
  return !janela.IsNull() && janela.AsFloat() > 0;
}
