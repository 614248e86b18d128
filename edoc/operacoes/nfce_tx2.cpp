// The TX2 body of one point-of-sale coupon: an NFC-e (model 65) or, from the same coupon, an
// NF-e of model 55. The header, totals, items and payments are statements on the
// point-of-sale connection whose column aliases are the field names; every value is made text
// by the statement itself (NORVA_PDV.FORMAT_VALOR_NFCE), so the body never depends on the
// client's number format. The row rule is the manager's: nulls omitted, the last column a key.
#include "edoc/operacoes/operacoes_nfce.h"

#include "core/caminhos_edoc.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

namespace {

#define V2(x) "NORVA_PDV.FORMAT_VALOR_NFCE(" x ", 2)"
#define V4(x) "NORVA_PDV.FORMAT_VALOR_NFCE(" x ", 4)"
#define SN(x) "NORVA_PDV.SO_NUMERO(" x ")"
// A version of technical note 2020.006 is in force today for the coupon's company and model.
#define VIGENTE(versao)                                                               \
  "COALESCE(CURRENT_DATE >= NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :EMPRESA, " \
  "COALESCE(:MODELO_DOC, '65'), '" versao "', :AMBIENTE), FALSE)"
#define NFCE "(:PTIPO_ENVIO = 'NFCE')"
#define V3X "(:PVERSAO_XML_NFE IN ('3.10', '4.00'))"
#define ZEROS "(C.CPF = '00000000000')"
#define COM_PR "(PR.ID_PROPRIEDADE_RURAL IS NOT NULL)"
#define SEM_CNPJ_PR "(PR.CNPJ IS NULL)"
#define FORA_EX "(COALESCE(CIDCL.UF, '-') <> 'EX')"
#define IE_DEST "COALESCE(" SN("C.INSCRICAO_ESTADUAL") ", " SN("CLI.INSCRICAO_ESTADUAL") ")"
#define ISENTO                                                                                     \
  "(" IE_DEST                                                                                      \
  " IS NULL OR UPPER(TRIM(COALESCE(C.INSCRICAO_ESTADUAL, CLI.INSCRICAO_ESTADUAL))) IN ('ISENTO', " \
  "'ISENTA'))"
#define INDPRES "(" NFCE " OR " V3X ")"
#define FONE12(x) "SUBSTR(LPAD(" SN(x) ", 12, '0'), 2, 11)"

constexpr const char* kSqlExisteCST900 =
    "SELECT MAX(ID_CUPOM) EXISTE FROM NORVA_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM AND ICMS_CST = '900'";

// The header: the coupon, its company, buyer (customer or rural property) and parameters.
constexpr const char* kSqlTagsNFCe =
    "SELECT :PTIPO_ENVIO || C.CHAVE_ACESSO \"ID_A03\",\n"
    "       CASE WHEN :PTIPO_ENVIO = 'NFE' THEN PNFE.VERSAO_XML ELSE PNFE.VERSAO_XML_NFCE END \"VERSAO_A02\",\n"
    "       SUBSTR(CIDE.CODIGO_IBGE, 1, 2) \"CUF_B02\",\n"
    "       COALESCE(C.SENHA_CHAVE_ACESSO, TO_CHAR(C.ID_CUPOM, 'FM9999999999')) \"CNF_B03\",\n"
    "       (SELECT SUBSTR(TO_CHAR(N.CODIGO_NATUREZA_OPERACAO, 'FM99999') || ' ' || N.NOME, 1, 60)\n"
    "          FROM NORVA_PDV.CUPOM_ITEM CI JOIN NORVA_PDV.NATUREZA_OPERACAO N\n"
    "            ON N.CODIGO_NATUREZA_OPERACAO = CI.CODIGO_NATUREZA_OPERACAO\n"
    "         WHERE CI.ID_CUPOM = C.ID_CUPOM\n"
    "         GROUP BY N.CODIGO_NATUREZA_OPERACAO, N.NOME\n"
    "         ORDER BY SUM(COALESCE(CI.VALOR_BRUTO, 0)) DESC, N.CODIGO_NATUREZA_OPERACAO\n"
    "         FETCH FIRST 1 ROWS ONLY) \"NATOP_B04\",\n"
    "       CASE WHEN :PVERSAO_XML_NFE = '3.10' THEN NORVA_PDV.RETORNA_FORMA_PGTO_NFCE(C.ID_CUPOM) END \"INDPAG_B05\",\n"
    "       C.CODIGO_MODELO_DOCUMENTO \"MOD_B06\",\n"
    "       CASE WHEN " NFCE " THEN C.SERIE ELSE C.SERIE_NFE END \"SERIE_B07\",\n"
    "       TO_CHAR(CASE WHEN " NFCE " THEN C.NUMERO_CUPOM ELSE C.NUMERO_DOCUMENTO END, 'FM9999999999') \"NNF_B08\",\n"
    "       CASE WHEN " INDPRES " THEN NORVA_PDV.FORMAT_DATE_NFCE(C.DATA_EMISSAO) END \"DHEMI_B09\",\n"
    "       CASE WHEN NOT " INDPRES " THEN TO_CHAR(C.DATA_EMISSAO, 'YYYY-MM-DD') || 'T' ||\n"
    "            TO_CHAR(C.DATA_EMISSAO, 'HH24:MI:SS') END \"DEMI_B09\",\n"
    "       '1' \"TPNF_B11\",\n"
    "       CASE WHEN " INDPRES " THEN '1' END \"IDDEST_B11A\",\n"
    "       CIDE.CODIGO_IBGE \"CMUNFG_B12\",\n"
    "       CASE WHEN " NFCE " THEN '4' ELSE '1' END \"TPIMP_B21\",\n"
    "       TO_CHAR(C.TIPO_EMISSAO_NFCE, 'FM99') \"TPEMIS_B22\",\n"
    "       SUBSTR(C.CHAVE_ACESSO, 44, 1) \"CDV_B23\",\n"
    "       TO_CHAR(PNFE.IDENTIFICACAO_AMBIENTE_NFCE, 'FM9') \"TPAMB_B24\",\n"
    "       '1' \"FINNFE_B25\",\n"
    "       CASE WHEN " INDPRES " THEN '1' END \"INDFINAL_B25A\",\n"
    "       CASE WHEN " INDPRES " THEN '1' END \"INDPRES_B25B\",\n"
    "       CASE WHEN " INDPRES " AND " VIGENTE("1.10") "\n"
    "            THEN TO_CHAR(COALESCE(CATP.UTILIZA_INTERMEDIADOR, 0), 'FM9') END \"indIntermed_b25c\",\n"
    "       '0' \"PROCEMI_B26\",\n"
    "       '0' \"VERPROC_B27\",\n"
    "       LPAD(" SN("E.CGC") ", 14, '0') \"CNPJ_C02\",\n"
    "       E.RAZAO_SOCIAL \"XNOME_C03\",\n"
    "       E.NOME_FANTASIA \"XFANT_C04\",\n"
    "       TRIM(E.ENDERECO) \"XLGR_C06\",\n"
    "       COALESCE(TRIM(E.NUMERO), 'SN') \"NRO_C07\",\n"
    "       TRIM(E.BAIRRO) \"XBAIRRO_C09\",\n"
    "       CIDE.CODIGO_IBGE \"CMUN_C10\",\n"
    "       TRIM(E.CIDADE) \"XMUN_C11\",\n"
    "       E.UF \"UF_C12\",\n"
    "       REPLACE(E.CEP, '-') \"CEP_C13\",\n"
    "       '1058' \"CPAIS_C14\",\n"
    "       'BRASIL' \"XPAIS_C15\",\n"
    "       CASE WHEN TRIM(E.FONE) IS NOT NULL THEN " FONE12("E.FONE") " END \"FONE_C16\",\n"
    "       " SN("E.INSCRICAO_ESTADUAL") " \"IE_C17\",\n"
    "       TO_CHAR(E.REGIME_TRIBUTARIO, 'FM9') \"CRT_C21\",\n"
    "       CASE WHEN " SEM_CNPJ_PR " THEN CASE WHEN LENGTH(C.CPF) = 14 AND " FORA_EX " THEN C.CPF END\n"
    "            WHEN C.CPF IS NOT NULL THEN " SN("PR.CNPJ") " END \"CNPJ_E02\",\n"
    "       CASE WHEN " SEM_CNPJ_PR " AND LENGTH(C.CPF) < 14 AND NOT " ZEROS " AND " FORA_EX " THEN C.CPF END "
    "\"CPF_E03\",\n"
    "       CASE WHEN " ZEROS " THEN NULL\n"
    "            WHEN PNFE.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL'\n"
    "            ELSE CLI.RAZAO_SOCIAL END \"XNOME_E04\",\n"
    "       CASE WHEN NOT " ZEROS " THEN CASE WHEN " COM_PR " THEN TRIM(PR.ENDERECO) ELSE TRIM(CLI.ENDERECO) END END "
    "\"XLGR_E06\",\n"
    "       CASE WHEN NOT " ZEROS " THEN COALESCE(CASE WHEN " COM_PR " THEN TRIM(PR.NUMERO) ELSE TRIM(CLI.NUMERO) END,\n"
    "            'S/N') END \"NRO_E07\",\n"
    "       CASE WHEN NOT " ZEROS " THEN CASE WHEN " COM_PR " THEN PR.BAIRRO ELSE TRIM(CLI.BAIRRO) END END "
    "\"XBAIRRO_E09\",\n"
    "       CASE WHEN NOT " ZEROS " THEN CASE WHEN " COM_PR " THEN CIDPR.CODIGO_IBGE ELSE CIDCL.CODIGO_IBGE END END "
    "\"CMUN_E10\",\n"
    "       CASE WHEN NOT " ZEROS " THEN INITCAP(TRIM(CASE WHEN " COM_PR " THEN CIDPR.NOME ELSE CLI.CIDADE END)) END "
    "\"XMUN_E11\",\n"
    "       CASE WHEN NOT " ZEROS " THEN CASE WHEN " COM_PR " THEN CIDPR.UF ELSE CIDCL.UF END END \"UF_E12\",\n"
    "       CASE WHEN NOT " ZEROS " THEN REPLACE(CASE WHEN " COM_PR " THEN PR.CODIGO_CEP ELSE CLI.CODIGO_CEP END, '-') "
    "END \"CEP_E13\",\n"
    "       CASE WHEN NOT " ZEROS " THEN '1058' END \"CPAIS_E14\",\n"
    "       CASE WHEN NOT " ZEROS " THEN 'BRASIL' END \"XPAIS_E15\",\n"
    "       CASE WHEN NOT " ZEROS " AND TRIM(CASE WHEN " COM_PR " THEN PR.TELEFONE ELSE CLI.FONE END) IS NOT NULL\n"
    "            THEN " FONE12("CASE WHEN " COM_PR " THEN PR.TELEFONE ELSE CLI.FONE END") " END \"FONE_E16\",\n"
    "       CASE WHEN " NFCE " THEN NULL WHEN " V3X " THEN CASE WHEN NOT " ISENTO " THEN " IE_DEST " END\n"
    "            ELSE " IE_DEST " END \"IE_E17\",\n"
    "       CASE WHEN " NFCE " THEN CASE WHEN :PVERSAO_XML = '3.00' THEN NULL ELSE '9' END\n"
    "            WHEN " V3X " THEN CASE WHEN CLI.TIPO IN ('E', 'F') OR ENT.NAO_CONTRIBUINTE_ICMS = 1 THEN '9'\n"
    "                                   WHEN " ISENTO " THEN '2' ELSE '1' END END \"INDIEDEST_E16A\",\n"
    "       CASE WHEN NOT " ZEROS " THEN CLI.SUFRAMA END \"ISUF_E18\",\n"
    "       C.OBSERVACOES \"INFCPL_Z03\",\n"
    "       CASE WHEN " NFCE " AND COALESCE(:PVERSAO_XML, '-') <> '3.10' THEN " V2(
        "COALESCE((SELECT SUM(CI.VALOR_DESONERACAO_BENEFICIO) FROM NORVA_PDV.CUPOM_ITEM CI WHERE CI.ID_CUPOM = "
        "C.ID_CUPOM), 0)") " END \"VICMSDESON_W04A\",\n"
    "       CASE WHEN COALESCE(:PVERSAO_XML, '-') <> '3.10' THEN '0.00' END \"VFCP_W04H\",\n"
    "       PNFE.CNPJ_RESP_TECNICO \"CNPJ_ZD02\",\n"
    "       PNFE.NOME_RESP_TECNICO \"XCONTATO_ZD04\",\n"
    "       PNFE.EMAIL_RESP_TECNICO \"EMAIL_ZD05\",\n"
    "       PNFE.FONE_RESP_TECNICO \"FONE_ZD06\",\n"
    "       C.ID_CUPOM\n"
    "  FROM NORVA_PDV.CUPOM C\n"
    "  JOIN NORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.CEP CEPE ON CEPE.CODIGO_CEP = REPLACE(E.CEP, '-')\n"
    "  LEFT JOIN NORVA_PDV.CIDADE CIDE ON CIDE.ID_CIDADE = CEPE.ID_CIDADE\n"
    "  LEFT JOIN NORVA_PDV.CLIENTE CLI ON CLI.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_PDV.ENTIDADE ENT ON ENT.ID_ENTIDADE = CLI.ID_ENTIDADE\n"
    "  LEFT JOIN NORVA_PDV.CEP CEPCL ON CEPCL.CODIGO_CEP = REPLACE(CLI.CODIGO_CEP, '-')\n"
    "  LEFT JOIN NORVA_PDV.CIDADE CIDCL ON CIDCL.ID_CIDADE = CEPCL.ID_CIDADE\n"
    "  LEFT JOIN NORVA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL\n"
    "  LEFT JOIN NORVA_PDV.CEP CEPPR ON CEPPR.CODIGO_CEP = REPLACE(PR.CODIGO_CEP, '-')\n"
    "  LEFT JOIN NORVA_PDV.CIDADE CIDPR ON CIDPR.ID_CIDADE = CEPPR.ID_CIDADE\n"
    "  LEFT JOIN NORVA_PDV.CATEGORIA_PEDIDO CATP ON CATP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

#define BASE                                                                                                           \
  "('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900'" \
  ")"
#define ST "('010','030','070','090','110','130','170','190','201','202','210','230','270','290','900')"
#define SOMA(x) V2("COALESCE(SUM(" x "), 0)")
#define SE_310(x) "CASE WHEN COALESCE(:PVERSAO_XML_NFE, '-') <> '3.10' THEN " x " END"

constexpr const char* kSqlTotais =
    "SELECT\n"
    "       CASE WHEN COALESCE(SUM(CI.ICMS_BASE_CALCULO), 0) = 0 OR (MAX(E.REGIME_TRIBUTARIO) = 1 AND :PEXISTECST900 = 0)\n"
    "            THEN '0.00' ELSE " SOMA("CASE WHEN CI.ICMS_CST IN " BASE " THEN CI.ICMS_BASE_CALCULO END") " END \"VBC_W03\",\n"
    "       " SOMA("CASE WHEN CI.ICMS_CST IN " BASE " THEN CI.ICMS_VALOR END") " \"VICMS_W04\",\n"
    "       " SOMA("CASE WHEN CI.ICMS_CST IN " ST " THEN CI.ICMS_ST_BASE_CALCULO END") " \"VBCST_W05\",\n"
    "       " SOMA("CI.ICMS_ST_VALOR") " \"VST_W06\",\n"
    "       " SE_310("'0.00'") " \"VFCPST_W06A\",\n"
    "       " SE_310("'0.00'") " \"VFCPSTRET_W06B\",\n"
    "       " SOMA("CI.VALOR_BRUTO") " \"VPROD_W07\",\n"
    "       " SOMA("CI.IPI_VALOR") " \"VII_W11\",\n"
    "       " SOMA("CI.IPI_VALOR") " \"VIPI_W12\",\n"
    "       " SE_310("'0.00'") " \"VIPIDEVOL_W12A\",\n"
    "       " SOMA("CI.PIS_VALOR") " \"VPIS_W13\",\n"
    "       " SOMA("CI.COFINS_VALOR") " \"VCOFINS_W14\",\n"
    "       " SOMA("COALESCE(CI.VALOR_ACRESCIMO, 0) + COALESCE(CI.VALOR_ACRESCIMO_VENDA, 0)") " \"VOUTRO_W15\",\n"
    "       " SOMA("COALESCE(CI.VALOR_DESCONTO, 0) + COALESCE(CI.VALOR_DESCONTO_VENDA, 0)") " \"VDESC_W10\",\n"
    "       " SOMA("COALESCE(CI.VALOR_BRUTO, 0) - COALESCE(CI.VALOR_DESCONTO, 0) - COALESCE(CI.VALOR_DESCONTO_VENDA, 0)"
    " + COALESCE(CI.ICMS_ST_VALOR, 0) + COALESCE(CI.VALOR_ACRESCIMO, 0) + COALESCE(CI.VALOR_ACRESCIMO_VENDA, 0)"
    " + COALESCE(CI.IPI_VALOR, 0)") " \"VNF_W16\",\n"
    "       " SOMA("CASE WHEN CI.VALOR_APROXIMADO_TRIBUTOS > 0 THEN CI.VALOR_APROXIMADO_TRIBUTOS ELSE "
    "CI.VALOR_TOTAL_TRIBUTOS END") " \"vTotTrib_W16a\",\n"
    "       " SOMA("CI.VALOR_DESONERACAO_BENEFICIO") " \"vICMSDeson_W04a\",\n"
    "       " SE_310("'0.00'") " \"VFCP_W04H\",\n"
    "       '0.00' \"VFRETE_W08\",\n"
    "       '0.00' \"VSEG_W09\",\n"
    "       '9' \"MODFRETE_X02\",\n"
    "       MAX(C.ID_CUPOM) ID_CUPOM\n"
    "  FROM NORVA_PDV.CUPOM C\n"
    "  JOIN NORVA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_PDV.CUPOM_ITEM CI ON CI.ID_CUPOM = C.ID_CUPOM\n"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

#define FULL                                                                                                           \
  "('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900'" \
  ","                                                                                                                  \
  "'030','040','041','050','060','101','102','130','140','141','150','160','201','202','230','240','241','250','260'," \
  "'500')"
#define NORMAL                                                                                                    \
  "('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290'," \
  "'030','040','041','050','060','130','140','141','150','160','230','240','241','250','260')"
#define REDUCAO "('020','051','070','090','120','151','170','190','220','251','270','290','900')"
#define DESON                                                                                                          \
  "('020','030','040','041','050','070','090','120','130','140','141','150','170','190','220','230','240','241','250'" \
  ",'270','290')"
#define CSOSN "('101','102','201','202','500','900')"
#define CRED "('101','201','900')"
#define PIS_BASE(cst) "(" cst " IN ('01', '02') OR " cst " NOT IN ('01','02','03','04','06','07','08','09'))"
#define PIS_VALOR(cst) "(" cst " IN ('01', '02', '03') OR " cst " NOT IN ('01','02','03','04','06','07','08','09'))"
#define L3 "(X.LAYOUT3 = 1)"
#define NAO_ZERO(x) "CASE WHEN COALESCE(" x ", 0) <> 0 THEN " V2(x) " END"

// The items in insertion order, in the layout-3 or the current form.
constexpr const char* kSqlItens =
    "SELECT TO_CHAR(X.NITEM, 'FM999') \"NITEM_H02\",\n"
    "       CASE WHEN " L3 " THEN ' ' ELSE X.CODIGO_BARRA END \"CEAN_I03\",\n"
    "       TO_CHAR(X.CODIGO_PRODUTO, 'FM9999999999') \"CPROD_I02\",\n"
    "       CASE WHEN X.IDENTIFICACAO_AMBIENTE_NFCE = 2 AND X.SEQUENCIAL_INS = X.PRIMEIRO\n"
    "            THEN 'NOTA FISCAL EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE X.DESCRICAO END \"XPROD_I04\",\n"
    "       CASE WHEN X.CODIGO_NCM = '99' THEN '99' ELSE LPAD(REPLACE(X.CODIGO_NCM, '.'), 8, '0') END \"NCM_I05\",\n"
    "       LPAD(REPLACE(X.CODIGO_CEST, '.'), 7, '0') \"CEST_I05c\",\n"
    "       CASE WHEN NOT " L3 " THEN X.CODIGO_BENEFICIO_ICMS END \"cBenef_I05f\",\n"
    "       TO_CHAR(X.CODIGO_NATUREZA_OPERACAO, 'FM99999') \"CFOP_I08\",\n"
    "       X.CODIGO_UNIDADE_MEDIDA \"UCOM_I09\",\n"
    "       X.CODIGO_UNIDADE_MEDIDA \"UTRIB_I13\",\n"
    "       " V4("X.QUANTIDADE") " \"QCOM_I10\",\n"
    "       " V4("X.QUANTIDADE") " \"QTRIB_I14\",\n"
    "       " V2("X.VALOR_UNITARIO") " \"VUNCOM_I10A\",\n"
    "       " V2("X.VALOR_UNITARIO") " \"VUNTRIB_I14A\",\n"
    "       " V2("X.VALOR_BRUTO") " \"VPROD_I11\",\n"
    "       CASE WHEN NOT " L3 " THEN X.CODIGO_BARRA END \"cEANTrib_I12\",\n"
    "       CASE WHEN X.ICMS_CST IN " FULL " THEN CASE WHEN X.ORIGEM = 9 THEN '0' ELSE TO_CHAR(X.ORIGEM, 'FM9') END END "
    "\"ORIG_N11\",\n"
    "       CASE WHEN X.ICMS_CST IN " NORMAL " THEN SUBSTR(X.ICMS_CST, 2, 2) END \"CST_N12\",\n"
    "       CASE WHEN X.ICMS_CST IN " BASE " THEN TO_CHAR(X.ORIGEM, 'FM9') END \"MODBC_N13\",\n"
    "       CASE WHEN X.ICMS_CST IN " BASE " THEN " V2("X.ICMS_BASE_CALCULO") " END \"VBC_N15\",\n"
    "       CASE WHEN X.ICMS_CST IN " BASE " THEN " V2("X.ICMS_ALIQUOTA") " END \"PICMS_N16\",\n"
    "       CASE WHEN X.ICMS_CST IN " BASE " THEN " V2("X.ICMS_VALOR") " END \"VICMS_N17\",\n"
    "       CASE WHEN NOT " L3 " AND X.VALOR_DESONERACAO_BENEFICIO > 0 AND X.ICMS_CST IN " DESON "\n"
    "            THEN " V2("X.VALOR_DESONERACAO_BENEFICIO") " END \"vICMSDeson_N28a\",\n"
    "       CASE WHEN NOT " L3 " AND ((X.ICMS_CST ~ '^[0-8](30|40|41|51)$' AND X.VALOR_DESONERACAO_BENEFICIO IS NOT NULL)\n"
    "              OR (X.CODIGO_BENEFICIO_ICMS IS NOT NULL AND X.VALOR_DESONERACAO_BENEFICIO IS NOT NULL\n"
    "                  AND X.ICMS_MODALIDADE IS NOT NULL))\n"
    "            THEN TO_CHAR(X.ICMS_MODALIDADE, 'FM9') END \"MOTDESICMS_N28\",\n"
    "       CASE WHEN X.ICMS_CST IN " ST " THEN TO_CHAR(X.ICMS_MODALIDADE, 'FM9') END \"MODBCST_N18\",\n"
    "       CASE WHEN X.ICMS_CST IN ('201', '202') THEN " V2("X.ICMS_ST_MARGEM_LUCRO") " END \"PMVAST_N19\",\n"
    "       CASE WHEN X.ICMS_CST IN " ST " THEN " V2("X.ICMS_ST_BASE_CALCULO") " END \"VBCST_N21\",\n"
    "       CASE WHEN X.ICMS_CST IN " ST " THEN " V2("X.ICMS_ALIQUOTA") " END \"PICMSST_N22\",\n"
    "       CASE WHEN X.ICMS_CST IN " ST " THEN " V2("X.ICMS_ST_VALOR") " END \"VICMSST_N23\",\n"
    "       CASE WHEN X.ICMS_CST IN " REDUCAO " THEN " NAO_ZERO("X.ICMS_ALIQUOTA_REDUCAO") " END \"PREDBC_N14\",\n"
    "       CASE WHEN X.ICMS_CST IN " CSOSN " THEN X.ICMS_CST END \"CSOSN_N12A\",\n"
    "       CASE WHEN X.ICMS_CST IN " CRED " THEN " NAO_ZERO("X.ICMS_ALIQUOTA") " END \"PCREDSN_N29\",\n"
    "       CASE WHEN X.ICMS_CST IN " CRED " THEN " NAO_ZERO("X.ICMS_VALOR") " END \"VCREDICMSSN_N30\",\n"
    "       CASE WHEN X.TIPO_NOTA <> 'NFCE' THEN '999' END \"CENQ_O06\",\n"
    "       CASE WHEN X.TIPO_NOTA <> 'NFCE' AND X.IPI_VALOR > 0 THEN SUBSTR(LPAD(X.IPI_CST, 2, '0'), -2) END \"CST_O09\",\n"
    "       CASE WHEN X.TIPO_NOTA <> 'NFCE' THEN " V2("X.IPI_BASE_CALCULO") " END \"vBC_O10\",\n"
    "       CASE WHEN X.TIPO_NOTA <> 'NFCE' THEN " V2("X.IPI_ALIQUOTA") " END \"pIPI_O13\",\n"
    "       CASE WHEN X.TIPO_NOTA <> 'NFCE' THEN " V2("X.IPI_VALOR") " END \"vIPI_O14\",\n"
    "       X.PIS_CST \"CST_Q06\",\n"
    "       CASE WHEN " PIS_BASE("X.PIS_CST") " THEN " V2("X.PIS_BASE_CALCULO") " END \"VBC_Q07\",\n"
    "       CASE WHEN " PIS_BASE("X.PIS_CST") " THEN " V2("X.PIS_ALIQUOTA") " END \"PPIS_Q08\",\n"
    "       CASE WHEN " PIS_VALOR("X.PIS_CST") " THEN " V2("X.PIS_VALOR") " END \"VPIS_Q09\",\n"
    "       CASE WHEN X.PIS_CST = '03' THEN " V4("X.QUANTIDADE") " END \"QBCPROD_Q10\",\n"
    "       CASE WHEN X.PIS_CST = '03' THEN " V2("X.PIS_VALOR") " END \"VALIQPROD_Q11\",\n"
    "       X.COFINS_CST \"CST_S06\",\n"
    "       CASE WHEN " PIS_BASE("X.COFINS_CST") " THEN " V2("X.COFINS_BASE_CALCULO") " END \"VBC_S07\",\n"
    "       CASE WHEN " PIS_BASE("X.COFINS_CST") " THEN " V2("X.COFINS_ALIQUOTA") " END \"PCOFINS_S08\",\n"
    "       CASE WHEN " PIS_VALOR("X.COFINS_CST") " THEN " V2("X.COFINS_VALOR") " END \"VCOFINS_S11\",\n"
    "       CASE WHEN X.COFINS_CST = '03' THEN " V2("X.QUANTIDADE") " END \"QBCPROD_S09\",\n"
    "       CASE WHEN X.COFINS_CST = '03' THEN " V2("X.COFINS_VALOR") " END \"VALIQPROD_S10\",\n"
    "       " NAO_ZERO("COALESCE(X.VALOR_DESCONTO, 0) + COALESCE(X.VALOR_DESCONTO_VENDA, 0)") " \"VDESC_I17\",\n"
    "       " NAO_ZERO("COALESCE(X.VALOR_ACRESCIMO, 0) + COALESCE(X.VALOR_ACRESCIMO_VENDA, 0)") " \"VOUTRO_I17A\",\n"
    "       '1' \"INDTOT_I17B\",\n"
    "       " V2("CASE WHEN X.VALOR_APROXIMADO_TRIBUTOS > 0 THEN X.VALOR_APROXIMADO_TRIBUTOS ELSE X.VALOR_TOTAL_TRIBUTOS "
    "END") " \"vTotTrib_M02\",\n"
    "       X.SEQUENCIAL_INS\n"
    "  FROM (SELECT CI.*, P.DESCRICAO, P.CODIGO_UNIDADE_MEDIDA, CF.CODIGO_NCM, CF.CODIGO_CEST, C.TIPO_NOTA,\n"
    "               PNFE.IDENTIFICACAO_AMBIENTE_NFCE,\n"
    "               ROW_NUMBER() OVER (ORDER BY CI.SEQUENCIAL_INS) NITEM,\n"
    "               MIN(CI.SEQUENCIAL_INS) OVER () PRIMEIRO,\n"
    "               CASE WHEN SUBSTR(CASE WHEN C.TIPO_NOTA = 'NFE' THEN PNFE.VERSAO_XML ELSE PNFE.VERSAO_XML_NFCE END,\n"
    "                                1, 1) = '3' THEN 1 ELSE 0 END LAYOUT3\n"
    "          FROM NORVA_PDV.CUPOM_ITEM CI\n"
    "          JOIN NORVA_PDV.CUPOM C ON C.ID_CUPOM = CI.ID_CUPOM\n"
    "          LEFT JOIN NORVA_PDV.PARAMETROS PNFE ON PNFE.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "          LEFT JOIN NORVA_PDV.PRODUTO P ON P.CODIGO_PRODUTO = CI.CODIGO_PRODUTO\n"
    "          LEFT JOIN NORVA_PDV.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
    "         WHERE CI.ID_CUPOM = :P_ID_CUPOM) X\n"
    " ORDER BY X.SEQUENCIAL_INS";

// The card terminal's payments first, then the typed ones.
#define BANDEIRA(nome)                                            \
  "CASE WHEN " nome " LIKE '%VISA%' THEN '01' WHEN " nome         \
  " LIKE '%MASTERCARD%' THEN '02'"                                \
  " WHEN " nome " LIKE '%AMERICAN%EXPRESS%' THEN '03' WHEN " nome \
  " LIKE '%SOROCRED%' THEN '04'"                                  \
  " WHEN " nome " LIKE '%DINERS%CLUB%' THEN '05' WHEN " nome      \
  " LIKE '%ELO%' THEN '06'"                                       \
  " WHEN " nome " LIKE '%HIPERCARD%' THEN '07' WHEN " nome        \
  " LIKE '%AURA%' THEN '08'"                                      \
  " WHEN " nome " LIKE '%CABAL%' THEN '09' WHEN " nome            \
  " LIKE '%ALELO%' THEN '10'"                                     \
  " WHEN " nome " LIKE '%BANES CARD%' THEN '11' WHEN " nome       \
  " LIKE '%CALCARD%' THEN '12'"                                   \
  " WHEN " nome " LIKE '%CREDZ%' THEN '13' WHEN " nome            \
  " LIKE '%DISCOVER%' THEN '14'"                                  \
  " WHEN " nome " LIKE '%GOODCARD%' THEN '15' WHEN " nome         \
  " LIKE '%GREENCARD%' THEN '16'"                                 \
  " WHEN " nome " LIKE '%HIPER%' THEN '17' WHEN " nome            \
  " LIKE '%JCB%' THEN '18'"                                       \
  " WHEN " nome " LIKE '%MAIS%' THEN '19' WHEN " nome             \
  " LIKE '%MAXVAN%' THEN '20'"                                    \
  " WHEN " nome " LIKE '%POLICARD%' THEN '21' WHEN " nome         \
  " LIKE '%REDECOMPRAS%' THEN '22'"                               \
  " WHEN " nome " LIKE '%SODEXO%' THEN '23' WHEN " nome           \
  " LIKE '%VALECARD%' THEN '24'"                                  \
  " WHEN " nome " LIKE '%VEROCHEQUE%' THEN '25' WHEN " nome       \
  " LIKE '%VR%' THEN '26'"                                        \
  " WHEN " nome " LIKE '%TICKET%' THEN '27' ELSE '99' END"
#define TERMINAL "(X.TERMINAL = 1)"
#define V3_PAG "(SUBSTR(COALESCE(:PVERSAO_XML, '4.00'), 1, 1) = '3')"

constexpr const char* kSqlParteNFCe =
    "SELECT X.CODIGO_FORMA_PGTO_SEFAZ \"tPag_YA02\",\n"
    "       CASE WHEN " VIGENTE("1.20") " AND X.CODIGO_FORMA_PGTO_SEFAZ = '99'\n"
    "            THEN COALESCE(X.DESC_CUPOM, X.DESC_FORMA) END \"xPag_YA02a\",\n"
    "       CASE WHEN " V3_PAG " THEN " V2("X.VALOR") "\n"
    "            WHEN X.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN " V2("COALESCE(X.VALOR, 0) + COALESCE(X.VALOR_TROCO, 0)") "\n"
    "            ELSE " V2("X.VALOR") " END \"vPag_YA03\",\n"
    "       CASE WHEN " TERMINAL " THEN '1' WHEN X.CODIGO_FORMA_PGTO_SEFAZ IN ('03', '04') THEN '2' END "
    "\"tpIntegra_YA04a\",\n"
    "       CASE WHEN " VIGENTE("1.10") " THEN\n"
    "            CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED\n"
    "                 WHEN " TERMINAL " THEN " SN("X.CNPJ_OPERADORA") " END END \"CNPJ_YA05\",\n"
    "       CASE WHEN " TERMINAL " THEN " BANDEIRA("X.NOME_CARTAO") " END \"tBand_YA06\",\n"
    "       CASE WHEN " TERMINAL " THEN X.PROTOCOLO_AUTORIZACAO END \"cAut_YA07\",\n"
    "       CASE WHEN NOT " V3_PAG " AND X.CODIGO_FORMA_PGTO_SEFAZ = '01' THEN " V2("COALESCE(X.VALOR_TROCO, 0)") " END "
    "\"vTroco_YA09\",\n"
    "       X.ID_CUPOM_RECEBIMENTO\n"
    "  FROM (SELECT CR.ID_CUPOM_RECEBIMENTO, CR.VALOR, CR.PROTOCOLO_AUTORIZACAO, C.VALOR_TROCO,\n"
    "               FP.CODIGO_FORMA_PGTO_SEFAZ, FP.DESC_MEIO_PAGAMENTO_SEFAZ DESC_FORMA,\n"
    "               C.DESC_MEIO_PAGAMENTO_SEFAZ DESC_CUPOM,\n"
    "               UPPER(COALESCE(CP.DESCRICAO, CR.NOME_ADM_CARTAO)) NOME_CARTAO,\n"
    "               CASE WHEN CR.ORIGEM = 'T' THEN 1 ELSE 0 END TERMINAL,\n"
    "               COALESCE(ECP.CPF_CNPJ,\n"
    "                 (SELECT EA.CPF_CNPJ FROM NORVA_PDV.CARTAO_OPERADORA A JOIN NORVA_PDV.ENTIDADE EA\n"
    "                     ON EA.ID_ENTIDADE = A.ID_ENTIDADE\n"
    "                   WHERE A.ID_REDE = CR.ID_REDE AND UPPER(A.DESCRICAO) LIKE '%' || UPPER(CR.NOME_ADQUIRENTE) || '%'\n"
    "                   ORDER BY A.ID_ENTIDADE DESC FETCH FIRST 1 ROWS ONLY),\n"
    "                 (SELECT EM.CPF_CNPJ FROM NORVA_PDV.ENTIDADE EM\n"
    "                   WHERE EM.ID_ENTIDADE = (SELECT MAX(A.ID_CARTAO_OPERADORA) FROM NORVA_PDV.CARTAO_OPERADORA A\n"
    "                                            WHERE A.ID_REDE = CR.ID_REDE))) CNPJ_OPERADORA\n"
    "          FROM NORVA_PDV.CUPOM_RECEBIMENTO CR\n"
    "          JOIN NORVA_PDV.CUPOM C ON C.ID_CUPOM = CR.ID_CUPOM\n"
    "          LEFT JOIN NORVA_PDV.FORMA_PAGAMENTO FP ON FP.ID_FORMA_PAGAMENTO = CR.ID_FORMA_PAGAMENTO\n"
    "          LEFT JOIN NORVA_PDV.CARTAO_OPERADORA CP ON CP.ID_CARTAO_OPERADORA = CR.ID_CARTAO_OPERADORA\n"
    "          LEFT JOIN NORVA_PDV.ENTIDADE ECP ON ECP.ID_ENTIDADE = CP.ID_ENTIDADE\n"
    "         WHERE CR.ID_CUPOM = :P_ID_CUPOM\n"
    "           AND ((CR.ORIGEM = 'T'\n"
    "                 AND EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T\n"
    "                              WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CRT')\n"
    "                 AND NOT EXISTS (SELECT 1 FROM NORVA_PDV.TEF_OPERACAO T\n"
    "                                  WHERE T.ID_CUPOM_RECEBIMENTO = CR.ID_CUPOM_RECEBIMENTO AND T.TIPO_OPERACAO = 'CNC'))\n"
    "                OR CR.ORIGEM = 'M' OR CR.ORIGEM IS NULL)) X\n"
    " ORDER BY X.TERMINAL DESC, X.ID_CUPOM_RECEBIMENTO";

constexpr const char* kSqlParteYB =
    "SELECT CASE WHEN :ENVIOU_B25C = '1' THEN :CNPJ_INTERMED END \"CNPJ_YB02\",\n"
    "       CASE WHEN :ENVIOU_B25C = '1' THEN :ID_PERFIL END \"idCadIntTran_YB03\",\n"
    "       1 CHAVE\n"
    "  FROM DUAL";

constexpr const char* kSqlExtra =
    "SELECT " V2("C.VALOR_TROCO") " \"ValorTroco\", C.ID_CUPOM FROM NORVA_PDV.CUPOM C\n"
    " WHERE C.ID_CUPOM = :P_ID_CUPOM";

Variant Id(double id) { return Variant(id); }

// "P" or "H": the first letter of the environment's name ("1 - Produção" or "Produção").
std::string LetraAmbiente(const std::string& texto) {
  const std::string t = Trim(texto);
  const auto pos = t.find_first_not_of("0123456789 -");
  return pos == std::string::npos ? std::string() : UpperCase(t.substr(pos, 1));
}

}  // namespace

void TOperacoesNFCe::adicionarCamposTX2PDV(TStringList& lista, const TDataSet& q) { contexto_.linhasTX2(lista, q); }

double TOperacoesNFCe::empresaCupom(double idCupom) {
  auto q = consultaPDV("SELECT CODIGO_EMPRESA FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID", {{"ID", Id(idCupom)}});
  return q->Eof() ? 0 : q->Fields(0).AsFloat();
}

std::string TOperacoesNFCe::modeloDocumentoCupom(double idCupom) {
  auto q = consultaPDV(
      "SELECT M.CODIGO FROM NORVA_PDV.CUPOM C\n"
      "  JOIN NORVA_PDV.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
      " WHERE C.ID_CUPOM = :ID",
      {{"ID", Id(idCupom)}});
  return q->Eof() ? std::string() : q->Fields(0).AsString();
}

double TOperacoesNFCe::categoriaCupom(double idCupom) {
  auto q =
      Consulta("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :ID", {{"ID", Id(idCupom)}});
  return q->Eof() ? 0 : q->Fields(0).AsFloat();
}

std::string TOperacoesNFCe::cnpjIntermediadorCupom(double categoria) {
  auto q = Consulta("SELECT CNPJ_INTERMEDIADOR FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
                    {{"C", Id(categoria)}});
  return q->Eof() ? std::string() : q->Fields(0).AsString();
}

std::string TOperacoesNFCe::perfilIntermediadorCupom(double categoria) {
  auto q =
      Consulta("SELECT IDENTIFICACAO_PERFIL FROM NORVA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C",
               {{"C", Id(categoria)}});
  return q->Eof() ? std::string() : q->Fields(0).AsString();
}

Variant TOperacoesNFCe::vigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo,
                                               const std::string& ambiente, const std::string& versao, double empresa) {
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT NORVA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO, :AMBIENTE) "
      "AS DATA_VIGENCIA FROM DUAL");
  q->DatabaseName = conexaoPDV().DatabaseName();
  q->ParamByName("CODTECNICO").SetAsString(codigo);
  q->ParamByName("EMPRESA").SetAsFloat(empresa);
  q->ParamByName("MODELO_DOCUMENTO").SetAsString(modelo);
  q->ParamByName("VERSAO").SetAsString(versao);
  q->ParamByName("AMBIENTE").SetAsString(ambiente);
  q->Open();
  return q->Fields(0).Value();
}

std::string TOperacoesNFCe::ambienteNFCe() {
  if (!contexto_.ambienteExibido().empty()) return contexto_.ambienteExibido();
  return ValidarStatusNFCe(contexto_.Get(CaminhoEDoc("nfce/status")).Texto()).Ambiente;
}

void TOperacoesNFCe::gerarTX2NFCe(TNFCe& rNFCe, TRichEdit* mmFita) {
  const double id = rNFCe.id_NFCe;
  const std::string ambiente = ambienteNFCe();
  const std::string letraAmbiente = LetraAmbiente(ambiente);
  if (Q_Parametros_NFCe_DBE.Active() == false) throw Exception("Atenção! Parâmetros do PDV não carregados!");
  const std::string versaoNFCe = Q_Parametros_NFCe_DBE.FieldByName("VERSAO_XML_NFCE").AsString();
  const std::string versaoNFe = Q_Parametros_NFCe_DBE.FieldByName("VERSAO_XML").AsString();
  const bool modelo55 = rNFCe.TipoEnvio == TeNFE;
  const Variant empresa(empresaCupom(id));
  const std::string modelo = modeloDocumentoCupom(id);

  TStringList& lista = rNFCe.NFCe;
  lista.Clear();
  lista.Add("INCLUIR");
  auto cst900 = consultaPDV(kSqlExisteCST900, {{"P_ID_CUPOM", Id(id)}});
  const int existeCST900 = !cst900->Eof() && !cst900->Fields(0).IsNull() ? 1 : 0;
  auto tags = consultaPDV(kSqlTagsNFCe, {{"P_ID_CUPOM", Id(id)},
                                         {"PVERSAO_XML", Variant(versaoNFCe)},
                                         {"PVERSAO_XML_NFE", Variant(versaoNFe)},
                                         {"PTIPO_ENVIO", Variant(std::string(modelo55 ? "NFE" : "NFCE"))},
                                         {"AMBIENTE", Variant(letraAmbiente)},
                                         {"EMPRESA", empresa},
                                         {"MODELO_DOC", Variant(modelo)}});
  auto totais = consultaPDV(kSqlTotais, {{"P_ID_CUPOM", Id(id)},
                                         {"PVERSAO_XML_NFE", Variant(versaoNFe)},
                                         {"PEXISTECST900", Variant(static_cast<double>(existeCST900))}});
  if (!tags->Eof()) adicionarCamposTX2PDV(lista, *tags);
  if (!totais->Eof()) adicionarCamposTX2PDV(lista, *totais);
  gerarItensTX2NFCe(lista, mmFita, id, {});
  if (!modelo55 || versaoNFe == "4.00") gerarPagamentoTX2NFCe(lista, id, ambiente);
  const std::string impressora = Q_Parametros_NFCe_DBE.FieldByName("NFCE_IMPRESSORA").AsString();
  if (!modelo55 && Q_Parametros_NFCe_DBE.FieldByName("FORMA_IMPRESSAO").AsString() == "E" && !impressora.empty())
    lista.Add("Impressora=" + impressora);
  gerarEmailTX2NFCe(lista, mmFita, rNFCe.TipoEnvio, id);
  lista.Add("SALVAR");
  if (versaoNFe == "3.10") {
    auto extra = consultaPDV(kSqlExtra, {{"P_ID_CUPOM", Id(id)}});
    if (!extra->Eof()) adicionarCamposTX2PDV(lista, *extra);
  }
}

void TOperacoesNFCe::gerarItensTX2NFCe(TStringList& lista, TRichEdit*, double idCupom, const TParametros&) {
  auto itens = consultaPDV(kSqlItens, {{"P_ID_CUPOM", Id(idCupom)}});
  for (; !itens->Eof(); itens->Next()) {
    lista.Add("INCLUIRITEM");
    adicionarCamposTX2PDV(lista, *itens);
    lista.Add("SALVARITEM");
  }
}

void TOperacoesNFCe::gerarPagamentoTX2NFCe(TStringList& lista, double idCupom, const std::string& ambiente) {
  // The intermediary flag of the header line, which stays only once the note is in force.
  std::string enviou = "0";
  int linhaIntermed = -1;
  for (int i = 0; i < lista.Count(); ++i) {
    const std::string& linha = lista[i];
    const auto igual = linha.find('=');
    if (igual == std::string::npos || UpperCase(linha.substr(0, igual)) != "INDINTERMED_B25C") continue;
    linhaIntermed = i;
    if (Trim(linha.substr(igual + 1)) == "1") enviou = "1";
  }
  const double categoria = categoriaCupom(idCupom);
  const double empresa = empresaCupom(idCupom);
  const std::string modelo = modeloDocumentoCupom(idCupom);
  const std::string letraAmbiente = ambiente.empty() ? "P" : LetraAmbiente(ambiente);
  const Variant vigencia =
      vigenciaNotaTecnicaPDV("2020.006", modelo.empty() ? "65" : modelo, letraAmbiente, "1", empresa);
  const bool temData = !vigencia.IsNull();
  const TDateTime dataVigencia = temData ? vigencia.AsDateTime() : TDateTime(0);
  const bool vigente = temData && dataVigencia > EncodeDate(2021, 1, 1) && DataHoraServidor() >= dataVigencia;
  if (!vigente) {
    if (linhaIntermed >= 0) lista.Delete(linhaIntermed);
    enviou = "0";
  }
  const std::string cnpjIntermed = cnpjIntermediadorCupom(categoria);
  auto pagamentos =
      consultaPDV(kSqlParteNFCe, {{"P_ID_CUPOM", Id(idCupom)},
                                  {"PVERSAO_XML", Q_Parametros_NFCe_DBE.FieldByName("VERSAO_XML_NFCE").Value()},
                                  {"ENVIOU_B25C", Variant(enviou)},
                                  {"CNPJ_INTERMED", Variant(cnpjIntermed)},
                                  {"EMPRESA", Variant(empresa)},
                                  {"MODELO_DOC", Variant(modelo)},
                                  {"AMBIENTE", Variant(letraAmbiente)}});
  // Payment codes 16 to 19 only from the note's day on: the send stops without a box.
  if (!pagamentos->Eof() && temData) {
    const std::string codigo = pagamentos->FieldByName("tPag_YA02").AsString();
    if ((codigo == "16" || codigo == "17" || codigo == "18" || codigo == "19") && Date() < dataVigencia) {
      contexto_.logProgresso().Adiciona(
          "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
              DateToStr(dataVigencia) + " para o ambiente de " + ambiente + ".",
          clRed);
      Abort();
    }
  }
  std::unique_ptr<TQuery> yb = NovaConsulta(kSqlParteYB);
  yb->ParamByName("ENVIOU_B25C").SetAsString(enviou);
  yb->ParamByName("CNPJ_INTERMED").SetAsString(cnpjIntermed);
  yb->ParamByName("ID_PERFIL").SetAsString(perfilIntermediadorCupom(categoria));
  yb->Open();
  for (; !pagamentos->Eof(); pagamentos->Next()) {
    lista.Add("INCLUIRPARTE=YA");
    adicionarCamposTX2PDV(lista, *pagamentos);
    lista.Add("SALVARPARTE=YA");
  }
  if (enviou == "1" && !yb->Eof()) {
    lista.Add("INCLUIRPARTE=YB");
    contexto_.linhasTX2(lista, *yb);
    lista.Add("SALVARPARTE=YB");
  }
}

void TOperacoesNFCe::gerarEmailTX2NFCe(TStringList& lista, TRichEdit*, TTipoEnvioNFCe TipoEnvio, double idCupom) {
  auto q = consultaPDV("SELECT EMAIL FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM", {{"P_ID_CUPOM", Id(idCupom)}});
  const std::string email = q->Eof() ? std::string() : Trim(q->Fields(0).AsString());
  if (email.empty()) return;
  lista.Add("EmailDestinatario=" + email);
  if (TipoEnvio == TeNFE) {
    lista.Add("Assunto= Você recebeu uma NF-e!");
    lista.Add("Texto=Segue em anexo o XML e o PDF da NF-e");
  } else {
    lista.Add("Assunto= Você recebeu uma NFC-e!");
    lista.Add("Texto=Segue em anexo o XML e o PDF da NFC-e");
  }
  lista.Add("AnexaPDF=1");
}
