// The TX2 text of one NF-e: the header statement over VW_NFE2 with the emission-time values
// bound, the billing groups, the items with their taxes, the payment parts and the mail lines,
// written with the row rule (adicionarCamposTX2) and stored on the note row.
//
// Every statement has a layout 4.00 and a layout 3.10 variant, chosen by the first character
// of the company's `versao_xml`; the variants are built from one table of identifiers, each
// with its 4.00 source and, where the layouts differ, its 3.10 source. Every value is turned
// into text by the statement itself, so the text never depends on the client's number format.
#include "edoc/operacoes/operacoes_nfe.h"

#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/os/crypto.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

// One line of the layout. Identificador becomes the column alias and so the key of a "key=value"
// line; the sources are SQL expressions pasted into the statement as they stand. An empty Fonte310
// and the text "NULL" differ: the first reuses the 4.00 source, the second keeps the column in the
// 3.10 variant without a value. The members are views, so they must point at text that outlives
// the table, as the literals here do.
struct TCampoTX2 {
  std::string_view Identificador;
  std::string_view Fonte400;
  std::string_view Fonte310 = {};  // empty: the same as 4.00
};

// The SELECT list of one variant: every identifier quoted, so its case reaches the text.
std::string ListaCampos(std::span<const TCampoTX2> campos, bool v310) {
  // Both variants list every identifier in table order, even those without a value in one layout.
  // DuasVersoes relies on that, because UNION ALL pairs columns by position and not by name.
  std::string sql;
  for (const auto& c : campos) {
    if (!sql.empty()) sql += ",\n       ";
    // For vFCPST_W06a the 3.10 list takes its own source, "NULL"; for vBCST_W05, which has none,
    // it falls back to the 4.00 expression.
    const std::string_view fonte = v310 && !c.Fonte310.empty() ? c.Fonte310 : c.Fonte400;
    sql += std::string(fonte) + " AS \"" + std::string(c.Identificador) + "\"";
  }
  return sql;
}

// The two variants of a statement, one row source each, chosen by the layout version.
std::string DuasVersoes(std::span<const TCampoTX2> campos, std::string_view de, std::string_view ordem = {}) {
  // Both halves read the same row source and differ in the version filter. That filter starts with
  // AND, so `de` must end inside an open WHERE and must bring in the alias P. The filters exclude
  // each other: '3.10' gives '3' and feeds the second half, while a null version counts as '4.00'
  // and feeds the first, so a company's note gets its rows from one half only.
  std::string sql = "SELECT * FROM (\nSELECT /*PRG #8204*/ " + ListaCampos(campos, false) + "\n" + std::string(de) +
                    "\n   AND SUBSTR(COALESCE(P.VERSAO_XML, '4.00'), 1, 1) <> '3'\nUNION ALL\nSELECT " +
                    ListaCampos(campos, true) + "\n" + std::string(de) +
                    "\n   AND SUBSTR(COALESCE(P.VERSAO_XML, '4.00'), 1, 1) = '3') X";
  // The order is applied outside the union, so it has to name the quoted output column. The items
  // pass ("nItem_H02")::INTEGER because the column is text, and as text "10" would sort before
  // "2".
  if (!ordem.empty()) sql += "\n ORDER BY " + std::string(ordem);
  return sql;
}

// Two decimals, point as the decimal mark, no thousands separator.
#define DUAS(x) "TO_CHAR(" x ", 'FM999999999999990.00')"
// The same with four decimals: 1234.5 gives "1234.5000" and 0.5 gives "0.5000". FM drops the
// padding blanks, and the 0 before the point keeps the leading zero.
#define QUATRO(x) "TO_CHAR(" x ", 'FM999999999999990.0000')"
// A technical note's version in force today for the note's company, model and environment.
#define VIGENTE(codigo, versao)                                         \
  "COALESCE(CURRENT_DATE >= NORVA_PDV.DATAVIGENCIANOTATECNICA('" codigo \
  "', N.CODIGO_EMPRESA, "                                               \
  "COALESCE(N.MODELO_DOCUMENTO, '55'), '" versao "', :AMBIENTE), FALSE)"

// Tells when the header writes '0' for the ordinary ICMS base and value: there is no base, or the
// company is of regime 1 and no item has CST 900, or the note has a monophase item. In the last
// case the same two columns go out as qBCMono_W06b1 and vICMSMono_W06c instead. Both parameters
// are compared as numbers and must be bound as 0 or 1.
#define ZERA_ICMS \
  "(N.BASE_CALCULO_ICMS IS NULL OR (E.REGIME_TRIBUTARIO = 1 AND :EXISTE_CST900 = 0) OR :EXISTE_MONO = 1)"
// Null when either state is missing, which a CASE treats as not true; ID_DEST then falls to its
// ELSE and gives 2.
#define MESMA_UF "(N.UF_DEST = N.UF_EMIT)"
// With NAO_ENVIA_TRANSP = 0 the vehicle is shown for a destination abroad or in the issuer's
// state; with any other value, only when the destination is also in the issuer's municipality. A
// note between two municipalities of SP shows the plate with 0 and hides it with 1; one from SP to
// RJ hides it either way.
#define MOSTRA_VEICULO                                         \
  "((:NAO_ENVIA_TRANSP = 0 AND (N.UF_DEST = 'EX' OR " MESMA_UF \
  "))"                                                         \
  " OR (:NAO_ENVIA_TRANSP <> 0 AND " MESMA_UF " AND N.CODIGO_MUNICIPIO_DEST = N.CODIGO_MUNICIPIO_EMIT))"
// 'EX' is tested first, so a destination abroad is 3 whatever the issuer's state. SP to SP gives 1
// and SP to RJ gives 2. It stays a number here because vFCP_W04h compares it with 2; idDest_B11a
// adds the cast to text.
#define ID_DEST "CASE WHEN N.UF_DEST = 'EX' THEN 3 WHEN " MESMA_UF " THEN 1 ELSE 2 END"
// The carrier's name, registration and address are written only beside a document number. A
// carrier abroad is the exception, because CNPJ_X04 and CPF_X05 both leave its number out.
#define TEM_DOC_TRANSP "(COALESCE(LENGTH(N.CPF_CNPJ_TRANS), 0) > 0 OR N.UF_TRANS = 'EX')"
// A null total becomes '0', so the line has a value even when the note leaves the column empty. A
// filled one is cast as it is stored, with the column's own decimals.
#define ZERO_OU(x) "COALESCE(" x "::TEXT, '0')"

#define CARRETA "N.PLACA_CARRETA"
// The trailer lines need both a trailer plate and the vehicle rule. The 3.10 sources of placa_X23
// and UF_X24 look at the plate alone.
#define COM_CARRETA(x) "CASE WHEN N.PLACA_CARRETA IS NOT NULL AND " MOSTRA_VEICULO " THEN " x " END"

// Other steps find some of these lines by name: gerarTX2NFe reads ID_A03, tpNF_B11 and serie_B07
// from the row, and gerarPagamentoTX2NFe searches the text for indIntermed_b25c, so renaming one
// means changing its reader too. Layout 4.00 gives FCP lines of its own and takes the amount out
// of the ICMS total, while 3.10 leaves it in: VALOR_ICMS 200.00 with VALOR_FCP 20.00 gives
// "180.00" and 200.00. vST_W06 does the same with the two FCP amounts of the ST.
const TCampoTX2 kCabecalho[] = {
    {"versao_A02", "P.VERSAO_XML"},
    {"ID_A03", "'NFe' || N.CHAVE_ACESSO"},
    {"cUF_B02", "N.UF"},
    {"cNF_B03", "COALESCE(N.SENHA_CHAVE_ACESSO, N.ID_NOTA_FISCAL)::TEXT"},
    {"natOp_B04", "N.NATUREZA_OPERACAO"},
    {"indPag_B05", "NULL", "N.FORMA_PAGAMENTO::TEXT"},
    {"mod_B06", "COALESCE(N.MODELO_DOCUMENTO, '55')"},
    {"serie_B07", "N.SERIE"},
    {"nNF_B08", "N.NUMERO_DOCUMENTO::TEXT"},
    {"dEmi_B09", "NULL"},
    {"dSaiEnt_B10", "NULL"},
    {"hSaiEnt_B10a", "NULL"},
    {"dhEmi_B09", "N.DATA_EMISSAOH"},
    {"dhSaiEnt_B10", "N.DATA_SAIDA_ENTRADAH"},
    {"tpNF_B11", "N.TIPO_DOCUMENTO::TEXT"},
    {"cMunFG_B12", "N.CODIGO_MUNICIPIO_EMIT"},
    {"tpImp_B21", "'1'"},
    {"tpEmis_B22", "N.FORMA_EMISSAO::TEXT"},
    {"cDV_B23", "N.DV_CHAVE_ACESSO::TEXT"},
    {"tpAmb_B24", "COALESCE(P.IDENTIFICACAO_AMBIENTE_NFE, 2)::TEXT"},
    {"finNFe_B25", "N.FINALIDADE_EMISSAO::TEXT"},
    {"indFinal_B25a",
     "CASE WHEN C.CONSUMIDOR_FINAL = 1 OR COALESCE(N.VALOR_ICMS_INTER_UF_DESTINO, 0) > 0\n"
     "  OR COALESCE(LENGTH(TRIM(N.INSCRICAO_ESTADUAL_DEST)), 0) = 0 OR N.IDENTIFICACAO_IE_DESTINATARIO IN (9, 2)\n"
     "  THEN '1' ELSE '0' END"},
    {"indPres_B25b", "CASE WHEN N.FINALIDADE_EMISSAO IN (2, 3) THEN '0' ELSE '9' END"},
    {"indIntermed_b25c",
     "CASE WHEN " VIGENTE("2020.006", "1.10") " AND COALESCE(N.FINALIDADE_EMISSAO, 1) NOT IN (2, 3)\n"
                                              "  THEN CASE WHEN N.TIPO_DOCUMENTO = 1 THEN "
                                              "COALESCE(N.UTILIZA_INTERMEDIADOR, 0)::TEXT ELSE '0' END END",
     "CASE WHEN (" VIGENTE("2020.006", "1.10") " OR " VIGENTE(
         "2020.006", "1.00") ")\n"
                             "  AND COALESCE(N.FINALIDADE_EMISSAO, 1) NOT IN (2, 3)\n"
                             "  THEN CASE WHEN N.TIPO_DOCUMENTO = 1 THEN COALESCE(N.UTILIZA_INTERMEDIADOR, 0)::TEXT "
                             "ELSE '0' END END"},
    {"procEmi_B26", "'0'"},
    {"verProc_B27", "P.VERSAO_PROCEDIMENTO"},
    {"dhCont_B28", "N.DATA_CONTINGENCIA"},
    {"xJust_B29", "N.JUSTIFICATIVA_CONTINGENCIA"},
    {"CNPJ_C02", "CASE WHEN COALESCE(N.TIPO_PESSOA, 'J') <> 'F' THEN N.CNPJ_EMIT END"},
    {"CPF_C02a", "CASE WHEN N.TIPO_PESSOA = 'F' THEN N.CNPJ_EMIT END"},
    {"xNome_C03", "N.NOME_EMIT"},
    {"xFant_C04", "N.FANTASIA_EMIT"},
    {"xLgr_C06", "N.LOGRADOURO_EMIT"},
    {"nro_C07", "N.NUMERO_EMIT"},
    {"xCpl_C08", "N.COMPLEMENTO_EMIT"},
    {"xBairro_C09", "N.BAIRRO_EMIT"},
    {"cMun_C10", "N.CODIGO_MUNICIPIO_EMIT"},
    {"xMun_C11", "N.MUNICIPIO_EMIT"},
    {"UF_C12", "N.UF_EMIT"},
    {"CEP_C13", "N.CEP_EMIT"},
    {"cPais_C14", "N.CODIGO_PAIS_EMIT"},
    {"xPais_C15", "N.PAIS_EMIT"},
    {"fone_C16", "N.FONE_EMIT"},
    {"IE_C17", "N.IE_EMIT"},
    {"IEST_C18", "N.IEST"},
    {"CRT_C21", "E.REGIME_TRIBUTARIO::TEXT"},
    {"CNPJ_E02",
     "CASE WHEN COALESCE(LENGTH(N.CNPJ_CPF_DEST), 0) = 0 OR N.UF_DEST = 'EX' THEN ' '\n"
     "  WHEN LENGTH(N.CNPJ_CPF_DEST) = 14 THEN N.CNPJ_CPF_DEST END"},
    {"CPF_E03",
     "CASE WHEN LENGTH(N.CNPJ_CPF_DEST) < 14 AND COALESCE(N.UF_DEST, 'XX') <> 'EX' THEN N.CNPJ_CPF_DEST END"},
    {"idEstrangeiro_E03a", "CASE WHEN N.UF_DEST = 'EX' THEN N.CNPJ_CPF_DEST END"},
    {"xNome_E04",
     "CASE WHEN COALESCE(P.IDENTIFICACAO_AMBIENTE_NFE, 2) = 2\n"
     "  THEN 'NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL' ELSE N.NOME_DEST END"},
    {"indIEDest_E16a", "N.IDENTIFICACAO_IE_DESTINATARIO::TEXT"},
    {"xLgr_E06", "N.LOGRADOURO_DEST"},
    {"nro_E07", "N.NUMERO_DEST"},
    {"xCpl_E08", "NULL"},
    {"xBairro_E09", "N.BAIRRO_DEST"},
    {"cMun_E10", "N.CODIGO_MUNICIPIO_DEST"},
    {"xMun_E11", "N.MUNICIPIO_DEST"},
    {"UF_E12", "N.UF_DEST"},
    {"CEP_E13", "N.CEP_DEST"},
    {"cPais_E14", "N.CODIGO_PAIS_DEST"},
    {"xPais_E15", "N.PAIS_DEST"},
    {"fone_E16", "N.TELEFONE_DEST"},
    {"IE_E17",
     "CASE WHEN COALESCE(N.IDENTIFICACAO_IE_DESTINATARIO, 1) IN (9, 2) THEN NULL\n"
     "  ELSE N.INSCRICAO_ESTADUAL_DEST END"},
    {"ISUF_E18", "N.SUFRAMA_DEST"},
    {"email_E19", "SUBSTR(TRIM(C.EMAIL), 1, 60)"},
    {"vBC_W03", "CASE WHEN " ZERA_ICMS " THEN '0' ELSE N.BASE_CALCULO_ICMS::TEXT END"},
    {"vICMS_W04",
     "CASE WHEN N.VALOR_ICMS IS NULL OR " ZERA_ICMS " THEN '0'\n"
     "  ELSE " DUAS("N.VALOR_ICMS - COALESCE(N.VALOR_FCP, 0)") " END",
     "CASE WHEN N.VALOR_ICMS IS NULL OR " ZERA_ICMS " THEN '0' ELSE N.VALOR_ICMS::TEXT END"},
    {"vICMSDeson_W04a", "N.VALOR_DESONERACAO_ICMS::TEXT"},
    {"vBCST_W05", ZERO_OU("N.BASE_CALCULO_ICMS_ST")},
    {"vST_W06",
     "CASE WHEN N.VALOR_ICMS_ST IS NULL THEN '0'\n"
     "  ELSE " DUAS("N.VALOR_ICMS_ST - COALESCE(N.VALOR_FCPST, 0) - COALESCE(N.VALOR_FCPSTRET, 0)") " END",
     ZERO_OU("N.VALOR_ICMS_ST")},
    {"vFCPST_W06a", DUAS("COALESCE(N.VALOR_FCPST, 0)"), "NULL"},
    {"vFCPSTRet_W06b", DUAS("COALESCE(N.VALOR_FCPSTRET, 0)"), "NULL"},
    {"qBCMono_W06b1", "CASE WHEN :EXISTE_MONO = 1 THEN N.BASE_CALCULO_ICMS::TEXT END"},
    {"vICMSMono_W06c", "CASE WHEN :EXISTE_MONO = 1 THEN N.VALOR_ICMS::TEXT END"},
    {"qBCMonoReten_W06c1", "CASE WHEN N.QBCMONORETEN > 0 OR :EXISTE_MONO = 1 THEN N.QBCMONORETEN::TEXT END"},
    {"vICMSMonoReten_W06d", "CASE WHEN N.VICMSMONORETEN > 0 OR :EXISTE_MONO = 1 THEN N.VICMSMONORETEN::TEXT END"},
    {"qBCMonoRet_W06d1", "CASE WHEN N.QBCMONORET > 0 OR :EXISTE_MONO = 1 THEN N.QBCMONORET::TEXT END"},
    {"vICMSMonoRet_W06e", "CASE WHEN N.VICMSMONORET > 0 OR :EXISTE_MONO = 1 THEN N.VICMSMONORET::TEXT END"},
    {"vProd_W07", ZERO_OU("N.TOTAL_PRODUTOS")},
    {"vFrete_W08", ZERO_OU("N.VALOR_FRETE")},
    {"vSeg_W09", ZERO_OU("N.VALOR_SEGURO")},
    {"vDesc_W10", ZERO_OU("N.VALOR_DESCONTO")},
    {"vII_W11", ZERO_OU("N.VALOR_IMPOSTO_IMPORTACAO")},
    {"vIPI_W12", ZERO_OU("N.VALOR_IPI")},
    {"vIPIDevol_W12a", "'0.00'", "NULL"},
    {"vPIS_W13", ZERO_OU("N.VALOR_PIS")},
    {"vCOFINS_W14", ZERO_OU("N.VALOR_COFINS")},
    {"vOutro_W15", ZERO_OU("N.DESPESAS_ACESSORIAS")},
    {"vNF_W16", ZERO_OU("N.VALOR_TOTAL")},
    {"vTotTrib_W16a", ZERO_OU("N.VALOR_TOTAL_IMPOSTOS")},
    {"modFrete_X02", "N.MODALIDADE_FRETE::TEXT"},
    {"CNPJ_X04",
     "CASE WHEN LENGTH(N.CPF_CNPJ_TRANS) = 14 AND COALESCE(N.UF_TRANS, 'XX') <> 'EX' THEN N.CPF_CNPJ_TRANS END"},
    {"CPF_X05",
     "CASE WHEN LENGTH(N.CPF_CNPJ_TRANS) < 14 AND COALESCE(N.UF_TRANS, 'XX') <> 'EX' THEN N.CPF_CNPJ_TRANS END"},
    {"xNome_X06", "CASE WHEN " TEM_DOC_TRANSP " THEN N.XNOME_TRANS END"},
    {"IE_X07", "CASE WHEN " TEM_DOC_TRANSP " THEN N.IE_TRANS END"},
    {"xEnder_X08", "CASE WHEN " TEM_DOC_TRANSP " THEN N.XENDER_TRANS END"},
    {"xMun_X09", "CASE WHEN " TEM_DOC_TRANSP " THEN N.XMUN_TRANS END"},
    {"UF_X10", "CASE WHEN " TEM_DOC_TRANSP " THEN N.UF_TRANS END"},
    {"placa_X19", "CASE WHEN " MOSTRA_VEICULO " THEN N.PLACA END", "N.PLACA"},
    {"UF_X20", "CASE WHEN " MOSTRA_VEICULO " AND COALESCE(LENGTH(TRIM(N.PLACA)), 0) > 0 THEN N.UF_PLACA END",
     "CASE WHEN COALESCE(LENGTH(TRIM(N.PLACA)), 0) > 0 THEN N.UF_PLACA END"},
    {"RNTC_X21", "CASE WHEN " MOSTRA_VEICULO " THEN N.RNTC END", "N.RNTC"},
    {"placa_X23", COM_CARRETA(CARRETA), CARRETA},
    {"UF_X24", COM_CARRETA("N.UF_PLACA_CARRETA"), "CASE WHEN N.PLACA_CARRETA IS NOT NULL THEN N.UF_PLACA_CARRETA END"},
    {"qVol_X27", "N.QUANTIDADE_VOLUMES::TEXT"},
    {"esp_X28", "N.ESPECIE_VOLUMES"},
    {"marca_X29", "N.MARCA"},
    {"pesoL_X31", "N.PESO_LIQUIDO::TEXT"},
    {"pesoB_X32", "N.PESO_BRUTO::TEXT"},
    {"nLacre_X34", "N.NUMERO_LACRE"},
    {"infCpl_Z03", "N.INFORMACOES_COMPLEMENTARES"},
    {"impressora", "CAST(:IMPRESSORA AS TEXT)"},
    {"idDest_B11a", ID_DEST "::TEXT"},
    {"vFCPUFDest_W04c", "CASE WHEN N.VALOR_ICMS_INTER_UF_DESTINO > 0 THEN N.VALOR_COMBATE_POBREZA::TEXT END"},
    {"vICMSUFDest_W04e", "CASE WHEN N.VALOR_ICMS_INTER_UF_DESTINO > 0 THEN N.VALOR_ICMS_INTER_UF_DESTINO::TEXT END"},
    {"vICMSUFRemet_W04g", "CASE WHEN N.VALOR_ICMS_INTER_UF_DESTINO > 0 THEN N.VALOR_ICMS_INTER_UF_REM::TEXT END"},
    {"vFCP_W04h",
     "CASE WHEN (C.CONSUMIDOR_FINAL = 1 AND N.IDENTIFICACAO_IE_DESTINATARIO = 9 AND " ID_DEST " = 2) THEN '0'\n"
     "  ELSE " DUAS("COALESCE(N.VALOR_FCP, 0)") " END",
     "NULL"},
    {"vServ_X12",
     "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.TRANSP_VALOR_SERVICO_RETENCAO::TEXT END"},
    {"vBCRet_X13",
     "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.TRANSP_BASE_ICMS_RETENCAO::TEXT END"},
    {"pICMSRet_X14",
     "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.TRANSP_ALIQUOTA_ICMS_RETENCAO::TEXT END"},
    {"vICMSRet_X15",
     "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.TRANSP_VALOR_ICMS_RETENCAO::TEXT END"},
    {"CFOP_X16", "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.TRANSP_CFOP_RETENCAO END"},
    {"cMunFG_X17", "CASE WHEN COALESCE(N.TRANSP_VALOR_ICMS_RETENCAO, 0) <> 0 THEN N.CODIGO_MUNICIPIO_EMIT END"},
    {"CNPJ_ZD02", "P.REPONSAVEL_TECNICO_CNPJ", "NULL"},
    {"XCONTATO_ZD04", "P.REPONSAVEL_TECNICO_CONTATO", "NULL"},
    {"EMAIL_ZD05", "P.REPONSAVEL_TECNICO_EMAIL", "NULL"},
    {"FONE_ZD06", "P.REPONSAVEL_TECNICO_FONE", "NULL"},
    {"idCSRT_ZD08",
     "CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 AND COALESCE(LENGTH(CAST(:HASH_CSRT AS TEXT)), 0) > 0 AND " VIGENTE(
         "2020.005", "1.20") " THEN P.ID_CSRT_RESP_TECNICO::TEXT END",
     "NULL"},
    {"hashCSRT_ZD09",
     "CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 AND COALESCE(LENGTH(CAST(:HASH_CSRT AS TEXT)), 0) > 0 AND " VIGENTE(
         "2020.005", "1.20") " THEN :HASH_CSRT END",
     "NULL"},
    {"id_nota", "N.ID_NOTA"},
};

// The parameters and the company are inner joins, so a note whose company lacks either gives no
// header at all. The customer comes through a lateral with LIMIT 1 because one entity may have
// several customer codes, and a plain join would repeat the header for each; the lowest code wins.
// LEFT with ON TRUE keeps a note whose entity has no customer.
const std::string kDeCabecalho = std::string(
    "  FROM NORVA_NFE.VW_NFE2 N\n"
    "  JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN LATERAL (SELECT CL.CONSUMIDOR_FINAL, CL.EMAIL FROM NORVA_FIN.CLIENTE CL\n"
    "       WHERE CL.ID_ENTIDADE = N.ID_ENTIDADE ORDER BY CL.CODIGO_CLIENTE LIMIT 1) C ON TRUE\n"
    " WHERE N.ID_NOTA = :ID_NOTA AND N.VISUALIZAR = 1");

// Items: the ICMS tag (origin + CST, or a CSOSN) decides which tax lines an item carries.
#define TAG "I.TAG_ICMS"
// Compares the whole three-character tag, unlike CST_EM, which looks at its last two. Tags on this
// list are kept out of every CST test.
#define CSOSN "(" TAG " IN ('101','102','103','201','202','203','300','400','500','900'))"
// Together with CSOSN it decides where the tag goes: when both hold, CSOSN_N12a takes it, CST_N12
// stays empty and orig_N11 is '0'.
#define REGIME1 "(E.REGIME_TRIBUTARIO = 1)"
// Skips the origin digit and compares the two that follow, so '060' and '160' both match '60'. The
// CSOSN exclusion is needed because both kinds have three characters: '500' would otherwise read
// as CST '00' and bring base, rate and value lines that do not belong to it.
#define CST_EM(lista) "(SUBSTR(" TAG ", 2, 2) IN (" lista ") AND NOT " CSOSN ")"
// Describes a final consumer, with recipient indicator 9, outside the company's state. The item's
// own FCP lines are left out for such a sale; the header makes a similar test before writing '0'
// in vFCP_W04h.
#define FCP_DEST_FINAL "(C.CONSUMIDOR_FINAL = 1 AND NF.IDENTIFICACAO_IE_DESTINATARIO = 9 AND NF.UF_DEST <> E.UF)"
// Codes '01' and '02' carry a base and a rate, and so does any code outside the eight listed, such
// as '49' or '99'. '03' is excluded because its lines are a quantity and a value per unit instead
// (qBCProd_Q10, vAliqProd_Q11). The COFINS lines use the same test with their own code.
#define PIS_BASE(cst) "(" cst " IN ('01','02') OR " cst " NOT IN ('01','02','03','04','06','07','08','09'))"
// The destination state's share of an inter-state sale to a final consumer.
#define DIFAL(x) "CASE WHEN I.ALIQ_ICMS_INTERNA_UF_DESTINO > 0 THEN " x " END"
// PIS_BASE plus '03', which has a tax value although it has no base or rate: an item with '03'
// writes vPIS_Q09 but neither vBC_Q07 nor pPis_Q08, and one with '06' writes none of the three.
#define PIS_VALOR(cst) "(" cst " IN ('01','02','03') OR " cst " NOT IN ('01','02','03','04','06','07','08','09'))"
// A technical note's version in force today for the bound company, model and environment.
#define VIGENTE_ITEM(codigo, versao)                                    \
  "COALESCE(CURRENT_DATE >= NORVA_PDV.DATAVIGENCIANOTATECNICA('" codigo \
  "', CAST(:EMPRESA AS NUMERIC), "                                      \
  "CAST(:MODELO_DOC AS TEXT), '" versao "', CAST(:AMBIENTE AS TEXT)), FALSE)"
// The box rule: a product counted in boxes at the shipment, of the one installation that sells so.
#define CAIXA                                                                                       \
  "(COALESCE(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) > 0 AND COALESCE(PR.QUANTIDADE_EMBALAGEM, 0) > 1 " \
  "AND (SELECT MAX(PA.NAME) FROM NORVA.PARAMETERS PA) = 'DROSTELBEEF')"
// The tag alone is not enough, the item must also be flagged as monophase: a '061' item without
// the flag writes none of the qBCMonoRet_N43a group.
#define MONO(tag) "(" TAG " = '" tag "' AND IT.TRIBUTACAO_MONOFASICA = 1)"
// There is no ELSE, so a condition that is false or null gives a null value.
#define SE(cond, x) "CASE WHEN " cond " THEN " x " END"

// id_item_nota must stay the last entry, because gerarItensTX2NFe reads the item's id by position.
// nItem_H02 is a fresh count, so stored numbers 1, 3 and 7 go out as 1, 2 and 3. Where the box
// rule holds, quantity is divided and price multiplied by the box content: 120 units at 5 in boxes
// of 12 give 10.0000 at 60.0000000000, still 600. In 4.00 rate and value go out without the FCP:
// 20 percent with 2 of FCP gives "18.0000", while 3.10 writes the full rate.
const TCampoTX2 kItens[] = {
    {"nItem_H02", "ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA)::TEXT"},
    {"cProd_I02", "I.CODIGO_PRODUTO"},
    {"cEAN_I03",
     "CASE WHEN " CAIXA " AND NORVA.VALIDA_GTIN(PE.EAN14) = 1 THEN PE.EAN14\n"
     "  WHEN " CAIXA " THEN COALESCE(NULLIF(TRIM(I.EAN), ''), 'SEM GTIN')\n"
     "  ELSE COALESCE(NULLIF(TRIM(PR.DUN14_COMERCIAL), ''), NULLIF(TRIM(I.EAN), ''), 'SEM GTIN') END",
     "CASE WHEN COALESCE(LENGTH(TRIM(I.EAN)), 0) > 0 THEN I.EAN ELSE ' ' END"},
    {"cBarra_I03a", SE(VIGENTE_ITEM("2020.005", "1.00"), "IT.CODIGO_BARRAS")},
    {"xProd_I04",
     "CASE WHEN COALESCE(LENGTH(IT.PEDIDO_CLIENTE_ITEM_PRODUTO), 0) > 0\n"
     "  THEN IT.PEDIDO_CLIENTE_ITEM_PRODUTO || ' - ' || I.DESCRICAO ELSE I.DESCRICAO END"},
    {"NCM_I05", "I.NCM"},
    {"CEST_I05c", "I.CODIGO_CEST"},
    {"indEscala_I05d", "CASE WHEN COALESCE(LENGTH(I.CODIGO_CEST), 0) > 0 THEN 'S' END", "NULL"},
    {"CNPJFab_I05e", "NULL"},
    {"cBenef_I05f", "IT.CODIGO_BENEFICIO_ICMS", "NULL"},
    {"EXTIPI_I06", "NULL"},
    {"CFOP_I08", "I.CFOP"},
    {"uCom_I09", "CASE WHEN " CAIXA " THEN 'CX' ELSE COALESCE(IT.UNIDADE_COMERCIAL, I.UNIDADE_MEDIDA) END",
     "I.UNIDADE_MEDIDA"},
    {"qCom_I10",
     "CASE WHEN IT.TIPO_DEVOLUCAO = 'V' THEN '0'\n"
     "  WHEN " CAIXA " THEN " QUATRO(
         "I.QUANTIDADE / PR.QUANTIDADE_EMBALAGEM") "\n"
                                                   "  ELSE COALESCE(IT.QUANTIDADE_COMERCIAL, I.QUANTIDADE)::TEXT END"},
    {"vUnCom_I10a",
     "CASE WHEN " CAIXA " THEN TO_CHAR(I.VALOR_UNITARIO * PR.QUANTIDADE_EMBALAGEM, 'FM99999999990.0000000000')\n"
     "  ELSE COALESCE(IT.VALOR_UNITARIO_COMERCIAL, I.VALOR_UNITARIO)::TEXT END"},
    {"vProd_I11", "CASE WHEN NF.ORIGEM = 'A' AND COALESCE(I.VALOR_DESCONTO, 0) > 0 THEN " DUAS(
                      "I.QUANTIDADE * I.VALOR_UNITARIO") " ELSE I.TOTAL_ITEM::TEXT END"},
    {"cEANTrib_I12", "CASE WHEN COALESCE(LENGTH(TRIM(I.EAN)), 0) > 0 THEN TRIM(I.EAN) ELSE 'SEM GTIN' END",
     "CASE WHEN COALESCE(LENGTH(TRIM(I.EAN)), 0) > 0 THEN TRIM(I.EAN) ELSE ' ' END"},
    {"cBarraTrib_I71", SE(VIGENTE_ITEM("2020.005", "1.00"), "TRIM(IT.CODIGO_BARRAS)")},
    {"uTrib_I13", "COALESCE(IT.UNIDADE_TRIBUTAVEL, I.UNIDADE_MEDIDA)"},
    {"qTrib_I14",
     "CASE WHEN IT.TIPO_DEVOLUCAO = 'V' THEN '0' ELSE COALESCE(IT.QUANTIDADE_TRIBUTAVEL, I.QUANTIDADE)::TEXT END"},
    {"vUnTrib_I14a", "COALESCE(IT.VALOR_UNITARIO_TRIBUTAVEL, I.VALOR_UNITARIO)::TEXT"},
    {"vFrete_I15", "NULLIF(I.VALOR_FRETE::TEXT, '0.00')"},
    {"vSeg_I16", "I.VALOR_SEGURO::TEXT"},
    {"vDesc_I17", "I.VALOR_DESCONTO::TEXT"},
    {"vOutro_I17a", "I.DESPESAS_ACESSORIAS::TEXT"},
    {"indTot_I17b", "'1'"},
    {"infAdProd_V01", "I.INFORMACOES_ADICIONAIS"},
    {"xPED_I30", "NULL"},
    {"nItemPed_I31", "NULL"},
    {"orig_N11",
     "CASE WHEN I.ORIGEM = 9 THEN '0' WHEN " CSOSN " AND " REGIME1 " THEN '0' ELSE COALESCE(I.ORIGEM, 0)::TEXT END"},
    {"CST_N12", "CASE WHEN " CSOSN " AND " REGIME1 " THEN NULL ELSE I.CST_ICMS END"},
    {"CSOSN_N12a",
     "CASE WHEN " TAG " IN ('101','102','201','202','900') OR (" CSOSN " AND " REGIME1 ") THEN " TAG " END"},
    {"modBC_N13", "CASE WHEN " CST_EM("'30','40','41','50','60'") " OR " TAG " IN ('002','015','053','061') THEN NULL\n"
                                                                  "  ELSE I.MODALIDADE_ICMS::TEXT END"},
    {"vBC_N15",
     "CASE WHEN (" CST_EM("'00','10','20','51','70','90'") " OR " TAG " = '900')\n"
                                                           "  AND NOT (SUBSTR(" TAG
                                                           ", 2, 2) = '51' AND COALESCE(I.BASE_CALCULO_ICMS, 0) = 0) "
                                                           "THEN I.BASE_CALCULO_ICMS::TEXT END"},
    {"pICMS_N16",
     "CASE WHEN (" CST_EM("'00','10','20','51','70','90'") " OR " TAG " = '900')\n"
                                                           "  AND NOT (SUBSTR(" TAG
                                                           ", 2, 2) = '51' AND COALESCE(I.BASE_CALCULO_ICMS, 0) = 0)\n"
                                                           "  THEN " QUATRO(
                                                               "I.ALIQUOTA_ICMS - COALESCE(I.PERC_FCP, 0)") " END",
     "CASE WHEN (" CST_EM("'00','10','20','51','70','90'") " OR " TAG " = '900')\n"
                                                           "  AND NOT (SUBSTR(" TAG
                                                           ", 2, 2) = '51' AND COALESCE(I.BASE_CALCULO_ICMS, 0) = 0) "
                                                           "THEN I.ALIQUOTA_ICMS::TEXT END"},
    {"vICMS_N17",
     "CASE WHEN (" CST_EM("'00','10','20','51','70','90'") " OR " TAG " = '900')\n"
                                                           "  AND NOT (SUBSTR(" TAG
                                                           ", 2, 2) = '51' AND COALESCE(I.BASE_CALCULO_ICMS, 0) = 0)\n"
                                                           "  THEN " DUAS(
                                                               "I.VALOR_ICMS - COALESCE(I.VALOR_FCP, 0)") " END",
     "CASE WHEN (" CST_EM("'00','10','20','51','70','90'") " OR " TAG " = '900')\n"
                                                           "  AND NOT (SUBSTR(" TAG
                                                           ", 2, 2) = '51' AND COALESCE(I.BASE_CALCULO_ICMS, 0) = 0) "
                                                           "THEN I.VALOR_ICMS::TEXT END"},
    {"vBCFCP_N17a",
     "CASE WHEN " CST_EM("'10','20','51','70','90'") " AND COALESCE(I.PERC_FCP, 0) <> 0 AND NOT " FCP_DEST_FINAL
                                                     " THEN I.BASE_FCP::TEXT END",
     "NULL"},
    {"pFCP_N17b",
     "CASE WHEN " CST_EM("'00','10','20','51','70','90'") " AND COALESCE(I.PERC_FCP, 0) <> 0 AND NOT " FCP_DEST_FINAL
                                                          " THEN I.PERC_FCP::TEXT END",
     "NULL"},
    {"vFCP_N17c",
     "CASE WHEN " CST_EM("'00','10','20','51','70','90'") " AND COALESCE(I.PERC_FCP, 0) <> 0 AND NOT " FCP_DEST_FINAL
                                                          " THEN I.VALOR_FCP::TEXT END",
     "NULL"},
    {"vBCFCPST_N23a", SE(CST_EM("'10','30','70','90'"), "IT.BASE_FCPST::TEXT"), "NULL"},
    {"pFCPST_N23b", SE(CST_EM("'10','30','70','90'"), "IT.PERC_FCPST::TEXT"), "NULL"},
    {"vFCPST_N23d", SE(CST_EM("'10','30','70','90'"), "IT.VALOR_FCPST::TEXT"), "NULL"},
    {"pST_N26a", SE(CST_EM("'60'"), "IT.ALIQUOTA_ICMS_ST_CF::TEXT"), "NULL"},
    {"vICMSSubstituto_N26b", SE(CST_EM("'60'"), "IT.VALOR_ICMS_SUBSTITUTO::TEXT"), "NULL"},
    {"vBCFCPSTRet_N27a", SE(CST_EM("'60'"), "IT.BASE_FCPSTRET::TEXT"), "NULL"},
    {"pFCPSTRet_N27b", SE(CST_EM("'60'"), "IT.PERC_FCPSTRET::TEXT"), "NULL"},
    {"vFCPSTRet_N27d", SE(CST_EM("'60'"), "IT.VALOR_FCPSTRET::TEXT"), "NULL"},
    {"vICMSDeson_N28a", SE(CST_EM("'20','30','40','41','50','70','90'"), "IT.VALOR_DESONERACAO_ICMS::TEXT"), "NULL"},
    {"qBCMono_N37a",
     SE("(" TAG " IN ('002','015','053') AND IT.TRIBUTACAO_MONOFASICA = 1 AND IT.VALOR_ICMS_MONOFASICA IS NOT NULL)",
        "IT.BASE_CALCULO_ICMS_MONOFASICA::TEXT")},
    {"adRemICMS_N38",
     SE("(" TAG " IN ('002','015','053') AND IT.TRIBUTACAO_MONOFASICA = 1 AND IT.VALOR_ICMS_MONOFASICA IS NOT NULL)",
        "IT.ALIQUOTA_ICMS_MONOFASICA::TEXT")},
    {"vICMSMono_N39",
     SE("(" TAG " IN ('002','015','053') AND IT.TRIBUTACAO_MONOFASICA = 1 AND IT.VALOR_ICMS_MONOFASICA IS NOT NULL)",
        "IT.VALOR_ICMS_MONOFASICA::TEXT")},
    {"modBCST_N18",
     "CASE WHEN " CST_EM("'10','30','70','90'") " OR " TAG " IN ('203','900') THEN I.MODALIDADE_ICMS_ST::TEXT END"},
    {"pMVAST_N19",
     "CASE WHEN (" CST_EM("'10','30','70','90'") " OR " TAG " IN ('203','900')) AND I.MODALIDADE_ICMS_ST = 4\n"
                                                 "  AND I.MARGEM_LUCRO IS NOT NULL THEN I.MARGEM_LUCRO::TEXT END",
     "NULL"},
    {"pRedBCST_N20",
     SE("(" CST_EM("'30','70','90'") " OR " TAG " = '900')", "NULLIF(IT.ALIQUOTA_REDUCAO_ST::TEXT, '0.0000')")},
    {"vBCST_N21",
     "CASE WHEN (" CST_EM("'10','30','70','90'") " OR " TAG " IN ('203','900')) AND I.VALOR_ICMS_ST IS NOT NULL\n"
                                                 "  THEN I.BASE_CALCULO_ST::TEXT END"},
    {"pICMSST_N22",
     "CASE WHEN (" CST_EM("'10','30','70','90'") " OR " TAG " IN ('203','900')) AND I.VALOR_ICMS_ST IS NOT NULL\n"
                                                 "  THEN I.ALIQUOTA_ICMS_ST::TEXT END"},
    {"vICMSST_N23",
     "CASE WHEN " CST_EM("'10','30','70','90'") " OR " TAG " IN ('203','900') THEN I.VALOR_ICMS_ST::TEXT END"},
    {"pRedBC_N14",
     "CASE WHEN " CST_EM("'20','51','70','90'") " OR " TAG
                                                " = '900' THEN NULLIF(I.ALIQUOTA_REDUCAO::TEXT, '0.0000') END"},
    {"qBCMonoReten_N39a", SE("(" MONO("015") " AND IT.VICMSMONORETEN IS NOT NULL)", "IT.QBCMONORETEN::TEXT")},
    {"adRemICMSReten_N40", SE("(" MONO("015") " AND IT.VICMSMONORETEN IS NOT NULL)", "IT.ADREMICMSRETEN::TEXT")},
    {"vICMSMonoReten_N41", SE("(" MONO("015") " AND IT.VICMSMONORETEN IS NOT NULL)", "IT.VICMSMONORETEN::TEXT")},
    {"pRedAdRem_N47", SE("(" MONO("015") " AND IT.VICMSMONORETEN IS NOT NULL)", "IT.PREDADREM::TEXT")},
    {"motRedAdRem_N48", SE("(" MONO("015") " AND IT.VICMSMONORETEN IS NOT NULL)", "IT.MOTREDADREM::TEXT")},
    {"motDesICMS_N28",
     "CASE WHEN IT.VALOR_DESONERACAO_ICMS IS NOT NULL AND (" CST_EM(
         "'30','40','41','51'") " OR " TAG " = '090')\n"
                                "  OR (COALESCE(LENGTH(IT.CODIGO_BENEFICIO_ICMS), 0) > 0 AND IT.VALOR_DESONERACAO_ICMS "
                                "IS NOT NULL\n"
                                "      AND IT.MOTIVO_DESONERACAO_ICMS IS NOT NULL) THEN "
                                "IT.MOTIVO_DESONERACAO_ICMS::TEXT END",
     SE("(IT.VALOR_DESONERACAO_ICMS IS NOT NULL AND " CST_EM("'20','30','40','41','50','51','70','90'") ")",
        "IT.MOTIVO_DESONERACAO_ICMS::TEXT")},
    {"VICMSOP_N16A", SE("(" TAG " = '051' AND IT.ICMS_DIFERIDO > 0)", "COALESCE(IT.VALOR_ICMS_OPERACAO, 0)::TEXT"),
     "NULL"},
    {"PDIF_N16B", SE("(" TAG " = '051' AND IT.ICMS_DIFERIDO > 0)", "COALESCE(IT.PDIF_N16B, 0)::TEXT"), "NULL"},
    {"VICMSDIF_N16C", SE("(" TAG " = '051' AND IT.ICMS_DIFERIDO > 0)", "COALESCE(IT.VALOR_ICMS_DIFERIDO, 0)::TEXT"),
     "NULL"},
    {"vICMSMonoOP_N41a", SE(MONO("053"), "IT.VICMSMONOOP::TEXT")},
    {"pDif_n42", SE(MONO("053"), "IT.PDIF::TEXT")},
    {"vICMSMonoDif_N43", SE(MONO("053"), "IT.VICMSMONODIF::TEXT")},
    {"vBCSTRet_N26", "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.BASE_CALCULO_ICMS_ST_RETIDO::TEXT, '0.00') END",
     "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.BASE_CALCULO_ST::TEXT, '0.00') END"},
    {"vICMSSTRet_N27", "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.VALOR_ICMS_ST_RETIDO::TEXT, '0.00') END",
     "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.VALOR_ICMS_ST::TEXT, '0.00') END"},
    {"vBCSTDest_N31", "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.BASE_CALCULO_ST::TEXT, '0.00') END",
     "CASE WHEN " CST_EM("'60'") " THEN '0.00' END"},
    {"vICMSSTDest_N32", "CASE WHEN " CST_EM("'60'") " THEN COALESCE(I.VALOR_ICMS_ST::TEXT, '0.00') END",
     "CASE WHEN " CST_EM("'60'") " THEN '0.00' END"},
    {"vICMSDeson_N27a", "NULL", "IT.VALOR_DESONERACAO_ICMS::TEXT"},
    {"qBCMonoRet_N43a", SE(MONO("061"), "IT.QBCMONORET::TEXT")},
    {"adRemICMSRet_N44", SE(MONO("061"), "IT.ADREMICMSRET::TEXT")},
    {"vICMSMonoRet_N45", SE(MONO("061"), "IT.VICMSMONORET::TEXT")},
    {"pCredSN_N29", "CASE WHEN " TAG " IN ('101','201','900') THEN NULLIF(I.ALIQUOTA_ICMS::TEXT, '0.0000') END"},
    {"vCredICMSSN_N30", "CASE WHEN " TAG " IN ('101','201','900') THEN NULLIF(I.VALOR_ICMS::TEXT, '0.00') END"},
    {"cEnq_O06", "LPAD(I.CODIGO_ENQUADRAMENTO, 3, '0')"},
    {"CST_O09", "I.CST_IPI"},
    {"vBC_O10", SE("IT.TAG_IPI = '07'", "I.BASE_CALCULO_IPI::TEXT")},
    {"pIPI_O13", SE("IT.TAG_IPI = '07'", "I.ALIQUOTA_IPI::TEXT")},
    {"vIPI_O14", SE("IT.TAG_IPI = '07'", "I.VALOR_IPI::TEXT")},
    {"vBC_P02", SE("COALESCE(IT.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0", "IT.BASE_CALCULO_IMPORTACAO::TEXT")},
    {"vDespAdu_P03", SE("COALESCE(IT.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0", "IT.DESPESAS_ADUANEIRAS::TEXT")},
    {"vII_P04", SE("COALESCE(IT.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0", "IT.VALOR_IMPOSTO_IMPORTACAO::TEXT")},
    {"vIOF_P05", SE("COALESCE(IT.VALOR_IMPOSTO_IMPORTACAO, 0) <> 0", "IT.IOF::TEXT")},
    {"CST_Q06", "I.CST_PIS"},
    {"vBC_Q07", "CASE WHEN " PIS_BASE("I.CST_PIS") " THEN I.BASE_CALCULO_PIS::TEXT END"},
    {"pPis_Q08", "CASE WHEN " PIS_BASE("I.CST_PIS") " THEN I.ALIQUOTA_PIS::TEXT END"},
    {"vPIS_Q09", "CASE WHEN " PIS_VALOR("I.CST_PIS") " THEN I.VALOR_PIS::TEXT END"},
    {"qBCProd_Q10", "CASE WHEN I.CST_PIS = '03' THEN I.QUANTIDADE::TEXT END"},
    {"vAliqProd_Q11", "CASE WHEN I.CST_PIS = '03' THEN " QUATRO("I.VALOR_PIS") " END"},
    {"CST_S06", "I.CST_COFINS"},
    {"vBC_S07", "CASE WHEN " PIS_BASE("I.CST_COFINS") " THEN I.BASE_CALCULO_COFINS::TEXT END"},
    {"pcofins_S08", "CASE WHEN " PIS_BASE("I.CST_COFINS") " THEN I.ALIQUOTA_COFINS::TEXT END"},
    {"vcofins_S11", "CASE WHEN " PIS_VALOR("I.CST_COFINS") " THEN I.VALOR_COFINS::TEXT END"},
    {"qBCProd_S09", "CASE WHEN I.CST_COFINS = '03' THEN I.QUANTIDADE::TEXT END"},
    {"vAliqProd_S10", "CASE WHEN I.CST_COFINS = '03' THEN " QUATRO("I.VALOR_COFINS") " END"},
    {"vTotTrib_M02", ZERO_OU("I.VALOR_TOTAL_IMPOSTOS")},
    {"UFCons_LA06", "CASE WHEN COALESCE(I.CODIGO_PRODUTO_ANP, 0) <> 0 THEN COALESCE(I.UF_CONSUMO, NF.UF_DEST) END"},
    {"cProdANP_LA02", "CASE WHEN COALESCE(I.CODIGO_PRODUTO_ANP, 0) <> 0 THEN I.CODIGO_PRODUTO_ANP::TEXT END"},
    {"descANP_LA03", "CASE WHEN COALESCE(I.CODIGO_PRODUTO_ANP, 0) <> 0 THEN I.DESCRICAO_PRODUTO_ANP END"},
    {"pBio_LA17", "CASE WHEN COALESCE(I.CODIGO_PRODUTO_ANP, 0) <> 0 THEN " QUATRO("I.INDICE_MISTURA") " END"},
    {"nRECOPI_LB01", "I.NUMERO_RECOPI"},
    {"vBCUFDest_NA03", DIFAL("I.BASE_CALCULO_ICMS_UF_DESTINO::TEXT")},
    {"vBCFCPUfDest_NA04",
     DIFAL("CASE WHEN COALESCE(I.VALOR_COMBATE_POBREZA, 0) <> 0 THEN I.BASE_CALCULO_ICMS_UF_DESTINO::TEXT END"),
     "NULL"},
    {"pFCPUFDest_NA05", DIFAL("I.PERCENTUAL_COMBATE_POBREZA::TEXT")},
    {"pICMSUFDest_NA07", DIFAL("I.ALIQ_ICMS_INTERNA_UF_DESTINO::TEXT")},
    {"pICMSInter_NA09", DIFAL("I.ALIQUOTA_ICMS_INTER::TEXT")},
    {"pICMSInterPart_NA11", DIFAL("I.PERCENTUAL_ICMS_INTER_PART::TEXT")},
    {"vFCPUFDest_NA13", DIFAL("I.VALOR_COMBATE_POBREZA::TEXT")},
    {"vICMSUFDest_NA15", DIFAL("I.VALOR_ICMS_INTER_UF_DESTINO::TEXT")},
    {"vICMSUFRemet_NA17", DIFAL("I.VALOR_ICMS_INTER_UF_REM::TEXT")},
    {"xPED_I60", "SUBSTR(TRIM(I.PEDIDO_CLIENTE), 1, 15)"},
    {"nItemPed_I61",
     "CASE WHEN COALESCE(LENGTH(TRIM(I.PEDIDO_CLIENTE)), 0) > 0 THEN LPAD(COALESCE(I.PEDIDO_CLIENTE_ITEM,\n"
     "  ROW_NUMBER() OVER (ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA))::TEXT, 6, '0') END"},
    {"id_item_nota", "I.ID_ITEM_NOTA"},
};

const std::string kDeItens =
    "  FROM NORVA_NFE.VW_ITEM_NFE2 I\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = I.ID_NOTA\n"
    "  JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  LEFT JOIN LATERAL (SELECT CL.CONSUMIDOR_FINAL FROM NORVA_FIN.CLIENTE CL\n"
    "       WHERE CL.ID_ENTIDADE = NF.ID_ENTIDADE_DEST ORDER BY CL.CODIGO_CLIENTE LIMIT 1) C ON TRUE\n"
    "  JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_ITEM_NOTA = I.ID_ITEM_NOTA\n"
    "  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN LATERAL (SELECT MAX(PE.CODIGO_EAN) EAN14 FROM NORVA_VEN.PRODUTO_EAN PE\n"
    "       WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND PE.PADRAO = '14'\n"
    "         AND PE.CODIGO_EMPRESA = NF.CODIGO_EMPRESA) PE ON TRUE\n"
    " WHERE I.ID_NOTA = :ID_NOTA";

// Reads the bill from the same view and with the same VDUP filter as kSqlDuplicatas; LIMIT 1 is
// there because the bill is written once, however many instalments the view has. The discount has
// three ways to be written: environment 2, the fixed day reached, or a value other than zero. From
// that day on a zero discount therefore goes out as '0.00' instead of being left out.
constexpr const char* kSqlFatura =
    "SELECT /*PRG #8219*/ F.NUMERO_DOCUMENTO::TEXT \"nFat_Y03\", F.VORIG::TEXT \"vOrig_Y04\",\n"
    "       CASE WHEN :AMBIENTE_NUM = 2 OR CURRENT_DATE >= DATE '2018-09-03' OR " DUAS("COALESCE(F.VDESC, 0)") " <> '0.00'\n"
    "            THEN " DUAS("COALESCE(F.VDESC, 0)") " END \"vDesc_Y05\",\n"
    "       F.VLIQ::TEXT \"vLiq_Y06\", F.ID_NOTA\n"
    "  FROM NORVA_NFE.VW_FATURA2 F\n"
    " WHERE F.ID_NOTA = :ID_NOTA AND F.VDUP > 0\n"
    " LIMIT 1";

// The instalment number is counted here and not taken from NDUP: rows with NDUP 5 and 9 go out as
// "001" and "002". The window and the final ORDER BY use the same three columns, so the numbers
// rise in the order the blocks are written.
constexpr const char* kSqlDuplicatas =
    "SELECT /*PRG #8219*/ LPAD((ROW_NUMBER() OVER (ORDER BY F.NDUP, F.DVENC, F.VDUP))::TEXT, 3, '0') \"nDup_Y08\",\n"
    "       TO_CHAR(F.DVENC, 'YYYY-MM-DD') \"dVenc_Y09\", F.VDUP::TEXT \"vDup_Y10\", F.ID_NOTA\n"
    "  FROM NORVA_NFE.VW_FATURA2 F\n"
    " WHERE F.ID_NOTA = :ID_NOTA AND F.VDUP > 0\n"
    " ORDER BY F.NDUP, F.DVENC, F.VDUP";

// The plain payment of a layout 4.00 note: its code from the note, else from the outgoing
// note's collection kind.
constexpr const char* kSqlPagamento =
    "SELECT /*PRG #8219*/ PG.TPAG \"TPAG_YA02\",\n"
    "       CASE WHEN " VIGENTE("2020.006", "1.20") " THEN N.DESC_MEIO_PAGAMENTO_SEFAZ END \"XPAG_YA02A\",\n"
    "       CASE WHEN PG.TPAG = '90' OR COALESCE(N.FINALIDADE_EMISSAO, 1) <> 1 THEN '0.00'\n"
    "            ELSE " DUAS("COALESCE(N.VALOR_TOTAL, 0)") " END \"VPAG_YA03\",\n"
    "       CASE WHEN N.TIPO_DOCUMENTO = 0 THEN NULL\n"
    "            WHEN PG.TPAG IN ('03', '04') OR :INTERMEDIADOR = '1' THEN '1' END \"TPINTEGRA_YA04a\",\n"
    "       CASE WHEN " VIGENTE("2020.006", "1.10") " AND N.TIPO_DOCUMENTO = 1 AND :INTERMEDIADOR = '1'\n"
    "            THEN NORVA.SO_NUMERO(CP.CNPJ_INTERMEDIADOR) END \"CNPJ_YA05\",\n"
    "       N.ID_NOTA_FISCAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
    "  CROSS JOIN LATERAL (SELECT CASE\n"
    "       WHEN COALESCE(N.FINALIDADE_EMISSAO, 1) <> 1 THEN COALESCE(N.FORMA_PGTO_SEFAZ, '90')\n"
    "       WHEN N.TIPO_DOCUMENTO = 0 THEN COALESCE(N.FORMA_PGTO_SEFAZ, '99')\n"
    "       ELSE COALESCE(N.FORMA_PGTO_SEFAZ, '99') END TPAG) PG\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA\n"
    "   AND SUBSTR(COALESCE(P.VERSAO_XML, '4.00'), 1, 1) <> '3'";

// The card payment of a billed note: its order's card collection kind, the acquirer of that
// kind's integration and the order's latest card transaction (its brand and authorisation).
constexpr const char* kSqlCartao =
    "SELECT /*PRG #8219*/ COALESCE(EC.FORMA_PGTO_SEFAZ, '03') \"TPAG_YA02\",\n"
    "       CASE WHEN " VIGENTE("2020.006", "1.20") " AND COALESCE(EC.FORMA_PGTO_SEFAZ, '03') = '99'\n"
    "            THEN EC.DESC_MEIO_PAGAMENTO_SEFAZ END \"xPag_YA02a\",\n"
    "       " DUAS("COALESCE(N.VALOR_TOTAL, 0)") " \"VPAG_YA03\",\n"
    "       CASE WHEN N.TIPO_DOCUMENTO = 0 THEN NULL ELSE '1' END \"TPINTEGRA_YA04A\",\n"
    "       CASE WHEN " VIGENTE("2020.006", "1.10") "\n"
    "            THEN CASE WHEN N.TIPO_DOCUMENTO = 1 THEN CASE WHEN :INTERMEDIADOR = '1'\n"
    "                 THEN NORVA.SO_NUMERO(CP.CNPJ_INTERMEDIADOR) ELSE NORVA.SO_NUMERO(CR.CNPJ) END END\n"
    "            ELSE NORVA.SO_NUMERO(CR.CNPJ) END \"CNPJ_YA05\",\n"
    "       CASE UPPER(TRIM(H.BANDEIRA)) WHEN 'VISA' THEN '01' WHEN 'MASTERCARD' THEN '02' WHEN 'AMERICAN EXPRESS' THEN '03'\n"
    "            WHEN 'SOROCRED' THEN '04' WHEN 'DINERS CLUB' THEN '05' WHEN 'ELO' THEN '06' WHEN 'HIPERCARD' THEN '07'\n"
    "            WHEN 'AURA' THEN '08' WHEN 'CABAL' THEN '09' WHEN 'ALELO' THEN '10' WHEN 'BANES CARD' THEN '11'\n"
    "            WHEN 'CALCARD' THEN '12' WHEN 'CREDZ' THEN '13' WHEN 'DISCOVER' THEN '14' WHEN 'GOODCARD' THEN '15'\n"
    "            WHEN 'GREENCARD' THEN '16' WHEN 'HIPER' THEN '17' WHEN 'JCB' THEN '18' WHEN 'MAIS' THEN '19'\n"
    "            WHEN 'MAXVAN' THEN '20' WHEN 'POLICARD' THEN '21' WHEN 'REDECOMPRAS' THEN '22' WHEN 'SODEXO' THEN '23'\n"
    "            WHEN 'VALECARD' THEN '24' WHEN 'VEROCHEQUE' THEN '25' WHEN 'VR' THEN '26' WHEN 'TICKET' THEN '27'\n"
    "            ELSE '99' END \"TBAND_YA06\",\n"
    "       H.CODIGO_AUTORIZACAO \"CAUT_YA07\", '0.00' \"VTROCO_YA09\",\n"
    "       CASE WHEN :INTERMEDIADOR = '1' THEN NORVA.SO_NUMERO(CP.CNPJ_INTERMEDIADOR) END \"CNPJ_YB02\",\n"
    "       CASE WHEN :INTERMEDIADOR = '1' THEN CP.IDENTIFICACAO_PERFIL END \"idCadIntTran_YB02\",\n"
    "       N.ID_NOTA_FISCAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = PD.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CT'\n"
    "  LEFT JOIN NORVA_FIN.CREDENCIADORA_CARTAO CR ON CR.TIPO_INTEGRACAO_API = EC.TIPO_INTEGRACAO_API\n"
    "  LEFT JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
    "  LEFT JOIN LATERAL (SELECT HT.BANDEIRA, HT.CODIGO_AUTORIZACAO FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO HT\n"
    "       WHERE HT.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO\n"
    "       ORDER BY HT.DATA DESC NULLS LAST, HT.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) H ON TRUE\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA";

// Returns no row when the note's CATEGORIA matches no order category, so the caller has to test
// for that before reading the two fields.
constexpr const char* kSqlIntermediador =
    "SELECT /*PRG #8219*/ NORVA.SO_NUMERO(CP.CNPJ_INTERMEDIADOR) CNPJ, CP.IDENTIFICACAO_PERFIL PERFIL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA";

// The place goes out under UFSaidaPais_ZA02 and xLocExporta_ZA03; the two embarkation names stay
// in the list with null values. A note that is not in the view gives no row, and then no line is
// written.
constexpr const char* kSqlExportacao =
    "SELECT /*PRG #8219*/ NULL \"UFEmbarq_ZA02\", NULL \"xLocEmbarq_ZA03\", CE.UF_EMBARQUE \"UFSaidaPais_ZA02\",\n"
    "       CE.LOCAL_EMBARQUE \"xLocExporta_ZA03\", CE.ID_NOTA\n"
    "  FROM NORVA_NFE.VW_COMERCIO_EXTERIOR2 CE\n"
    " WHERE CE.ID_NOTA = :ID_NOTA\n"
    // A container invoiced under a sales order of type "FE" leaves the place to that order.
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "         JOIN NORVA_VEN.CONTAINER CT ON CT.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "         JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = CT.ID_ORDEM_VENDA\n"
    "        WHERE NS.ID_NOTA_FISCAL = CE.ID_NOTA AND OV.TIPO = 'FE')";

// The contributor observation: the branch observation of a billed note's order, the
// early-slaughter incentive map of the livestock settlement of an entry note whose own livestock
// items carry the incentive, the containers' insured value (rows with an empty text dropped).
constexpr const char* kSqlObsCont =
    "SELECT /*PRG #8219*/ O.CAMPO \"xCampo_Z05\", O.TEXTO \"xTexto_Z06\", O.ORDEM FROM (\n"
    "SELECT 'Filial' CAMPO, TRIM(P.OBS_CONT) TEXTO, NS.SEQUENCIAL_NOTA_SAIDA ORDEM\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND N.ORIGEM = 'F'\n"
    "UNION ALL\n"
    "SELECT 'Precoce_MS', TRIM(NORVA_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(N.CODIGO_EMPRESA, A.ID_ACERTO, 0)),\n"
    "       1E10 + A.ID_ACERTO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_PEC.ACERTO A ON A.ID_ORDEM_COMPRA_GADO = NE.ID_ORDEM_COMPRA_GADO\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_PEC.ITEM_ESPECIE_NOTA IE\n"
    "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND IE.INCENTIVO_PRECOCE = 1)\n"
    "UNION ALL\n"
    "SELECT 'ValorContainer', TO_CHAR(N.VALOR_COBERTURA_CONTAINER, 'FM9999999999990.00'), 2E10\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_NFE.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND N.ORIGEM = 'F' AND PA.INCLUI_VALOR_CONTAINER_XML = 1\n"
    "   AND N.VALOR_COBERTURA_CONTAINER > 0) O\n"
    " WHERE COALESCE(LENGTH(O.TEXTO), 0) > 0\n"
    " ORDER BY O.ORDEM";

// The length is taken after SO_NUMERO and decides the column: 14 digits fill CNPJ_GA02, fewer fill
// CPF_GA03. At most one of the two has a value, so a part never carries both.
constexpr const char* kSqlAutXml =
    "SELECT /*PRG #8219*/ CASE WHEN LENGTH(NORVA.SO_NUMERO(E.CPF_CNPJ)) = 14 THEN NORVA.SO_NUMERO(E.CPF_CNPJ) END "
    "\"CNPJ_GA02\",\n"
    "       CASE WHEN LENGTH(NORVA.SO_NUMERO(E.CPF_CNPJ)) < 14 THEN NORVA.SO_NUMERO(E.CPF_CNPJ) END \"CPF_GA03\",\n"
    "       A.ID_NOTA_FISCAL_AUTORIZA_XML\n"
    "  FROM NORVA_NFE.NOTA_FISCAL_AUTORIZA_XML A\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = A.ID_ENTIDADE\n"
    " WHERE A.ID_NOTA_FISCAL = :ID_NOTA\n"
    " ORDER BY A.ID_NOTA_FISCAL_AUTORIZA_XML";

// The import declaration of an entry note's item, and the additions of its goods-receipt item.
constexpr const char* kSqlDI =
    "SELECT /*PRG #8219*/ I.NUMERO_DI \"nDI_I19\", TO_CHAR(I.DATA_DI, 'YYYY-MM-DD') \"dDI_I20\",\n"
    "       TO_CHAR(I.DATA_DESEMBARACO, 'YYYY-MM-DD') \"dDesemb_I23\", I.LOCAL_DESEMBARACO \"xLocDesemb_I21\",\n"
    "       I.UF_DESEMBARACO \"UFDesemb_I22\",\n"
    "       CASE WHEN I.IMPORT_TIPO_INTERMEDIADOR = 1 THEN NULL ELSE I.UF_TERCEIRO END \"ufTerceiro_I23e\",\n"
    "       I.VIA_TRANSPORTE::TEXT \"tpViaTransp_I23a\",\n"
    "       CASE WHEN I.VIA_TRANSPORTE = 1 THEN " DUAS("COALESCE(I.DESPESAS_ADUANEIRAS, 0)") " END \"vAFRMM_I23b\",\n"
    "       I.TIPO_INTERMEDIO::TEXT \"tpIntermedio_I23c\",\n"
    "       CASE WHEN I.IMPORT_TIPO_INTERMEDIADOR = 1 THEN NULL ELSE NORVA.SO_NUMERO(EX.CPF_CNPJ) END \"cnpj_I23d\",\n"
    "       I.ID_ENTIDADE_EXPORTADOR::TEXT \"cExportador_I24\", I.SEQUENCIAL_ITEM_ENTRADA\n"
    "  FROM NORVA_NFE.ITEM_NOTA I\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE EX ON EX.ID_ENTIDADE = I.ID_ENTIDADE_EXPORTADOR\n"
    " WHERE I.ID_ITEM_NOTA = :ID_ITEM AND N.TIPO_DOCUMENTO = 0 AND COALESCE(LENGTH(TRIM(I.NUMERO_DI)), 0) > 0";

// The additions hang on the goods-receipt item and not on the note's item, which is why kSqlDI
// also returns SEQUENCIAL_ITEM_ENTRADA. nSeqAdic_I27 counts the rows from 1 in the order they are
// written, and a zero discount is left null.
constexpr const char* kSqlAdicoes =
    "SELECT /*PRG #8219*/ A.NUMERO_ADICAO::TEXT \"nAdicao_I26\",\n"
    "       (ROW_NUMBER() OVER (ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_ENTRADA_ADICAO))::TEXT \"nSeqAdic_I27\",\n"
    "       A.CODIGO_FABRICANTE::TEXT \"cFabricante_I28\",\n"
    "       CASE WHEN COALESCE(A.DESCONTO, 0) <> 0 THEN A.DESCONTO::TEXT END \"vDescDI_I29\",\n"
    "       A.NUMERO_ACDRAW \"nDraw_I29a\", A.ID_ITEM_ENTRADA_ADICAO\n"
    "  FROM NORVA_MAT.ITEM_ENTRADA_ADICAO A\n"
    " WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
    " ORDER BY A.NUMERO_ADICAO, A.ID_ITEM_ENTRADA_ADICAO";

// Returns 1 or 0 and not a bool because the result is bound into comparisons such as
// ":EXISTE_CST900 = 0". `lista` is pasted into the statement and not bound, so it must bring its
// own quotes and commas and come from a literal, as both callers do.
int ExisteCST(double id_nota, const char* lista) {
  auto q =
      Consulta(std::string("SELECT /*PRG #8204*/ COUNT(*) FROM NORVA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :ID_NOTA\n"
                           "   AND CST_ICMS IN (") +
                   lista + ")",
               {{"ID_NOTA", Variant(id_nota)}});
  // COUNT without GROUP BY gives one row even when no item matches, so the field can be read
  // without testing for an empty result.
  return q->Fields(0).AsInteger() > 0 ? 1 : 0;
}

}  // namespace

// Builds the whole text between INCLUIR and SALVAR: header, the header's groups, items, payment,
// mail. The order matters, because the payment step searches the list for a line that the header
// wrote and may delete it. The access key is taken from the header on the way and left in
// nfe.chave_acesso. Refusals are thrown, so a caller that catches one finds nfe.NFe partly filled.
void TOperacoesNFe::gerarTX2NFe(TNFe& nfe) {
  // 1.
  nfe.NFe.Clear();
  nfe.NFe.Add("INCLUIR");
  const double id = nfe.id_nota;
  // 2. The emission-time values.
  const int existeCST900 = ExisteCST(id, "'900'");
  // '061' is not on this list, so a note whose monophase items all have that tag keeps its
  // ordinary ICMS totals, and its qBCMonoRet_W06d1 line depends on QBCMONORET being above zero.
  const int existeCSTMonofasica = ExisteCST(id, "'002', '015', '053'");
  std::string impressora = contexto_.impressoraEDocSelecionada();
  // 0 is the wider rule of MOSTRA_VEICULO, and it stands when the sales parameters are closed or
  // empty.
  int naoEnviaTransp = 0;
  if (contexto_.consultaParametrosVendas().Active() && !contexto_.consultaParametrosVendas().IsEmpty())
    naoEnviaTransp = static_cast<int>(Inteiro(contexto_.consultaParametrosVendas(), "NAO_ENVIAR_TRANSP_OP_INTERMUN"));
  const std::string ambiente = contexto_.ambienteEDoc();
  // The CSRT digest covers the note's own key, read before the header binds it.
  std::string hash;
  // The hash stays empty unless the company is set to send it. idCSRT_ZD08 and hashCSRT_ZD09 both
  // test the length of the bound value, so without a hash the two are left out together.
  if (Inteiro(contexto_.consultaParametros(), "ENVIA_HASH_RESP_TECNICO") == 1) {
    auto chave = Consulta("SELECT /*PRG #8204*/ CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                          {{"ID", Variant(id)}});
    if (!chave->IsEmpty()) hash = contexto_.hashCSRTNFe(Trim(Texto(*chave, "CHAVE_ACESSO")));
  }
  // 3.
  auto cabecalho = Consulta(DuasVersoes(kCabecalho, kDeCabecalho),
                            {{"ID_NOTA", Variant(id)},
                             {"EXISTE_CST900", Variant(static_cast<double>(existeCST900))},
                             {"EXISTE_MONO", Variant(static_cast<double>(existeCSTMonofasica))},
                             {"IMPRESSORA", Variant(impressora)},
                             {"NAO_ENVIA_TRANSP", Variant(static_cast<double>(naoEnviaTransp))},
                             {"AMBIENTE", Variant(ambiente)},
                             {"HASH_CSRT", Variant(hash)}});
  // The column is 'NFe' followed by the key, so three characters or fewer mean that there is no
  // key, and substr takes the 44 characters after the prefix. In SQL a null key makes the whole
  // concatenation null, so a note without one does not pass as a bare 'NFe'.
  const std::string idA03 = cabecalho->IsEmpty() ? std::string() : Texto(*cabecalho, "ID_A03");
  nfe.chave_acesso = idA03.size() > 3 ? idA03.substr(3, 44) : std::string();
  // A header without rows ends here as well, for instance when the view does not show the note or
  // its company has no parameters. Past this line the header has a row.
  if (Trim(nfe.chave_acesso).empty()) throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  // 4.
  const bool pessoaFisica = contexto_.consultaParametrosVendas().Active() &&
                            !contexto_.consultaParametrosVendas().IsEmpty() &&
                            Texto(contexto_.consultaParametrosVendas(), "TIPO_PESSOA") == "F";
  // Both checks run before the first header line is added, so a refused note stops with only
  // INCLUIR in the list.
  for (cabecalho->First(); !cabecalho->Eof(); cabecalho->Next()) {
    validarCategoriaEstorno(static_cast<int>(Inteiro(*cabecalho, "tpNF_B11")), id);
    validarSeriePessoaFisica(static_cast<int>(Inteiro(*cabecalho, "serie_B07")), pessoaFisica);
    // Marks where the header's own lines begin, so the search for the printer's line covers only
    // what linhasTX2 has just added. In that rewrite 11 is the length of "IMPRESSORA=", so the
    // value after it is kept as it is.
    const int inicio = nfe.NFe.Count();
    contexto_.linhasTX2(nfe.NFe, *cabecalho);
    // The printer's identifier is the one all-lower-case name of the header; the data layer
    // gives such names in capitals, so it is written back as the server reads it.
    for (int i = inicio; i < nfe.NFe.Count(); ++i)
      if (nfe.NFe[i].rfind("IMPRESSORA=", 0) == 0) nfe.NFe.Set(i, "impressora=" + nfe.NFe[i].substr(11));
    // These five add to the note's open block, after the header's fields and ahead of the first
    // item.
    gerarReferenciasTX2NFe(nfe.NFe, id);
    gerarCobrancaTX2NFe(nfe.NFe, id);
    gerarExportacaoTX2NFe(nfe.NFe, id);
    gerarObsContTX2NFe(nfe.NFe, id);
    gerarAutXMLTX2NFe(nfe.NFe, id);
  }
  // 5.
  cabecalho.reset();
  gerarItensTX2NFe(nfe.NFe, id);
  // Has to come after the header, whose intermediary line it looks for. It reads the list from the
  // top and stops at the first match, so the items added in between do not disturb it.
  gerarPagamentoTX2NFe(nfe.NFe, id);
  // 6., 7.
  gerarEmailTX2NFe(nfe);
  // Closes the block opened by INCLUIR, so nothing that belongs to the note may be added after it.
  nfe.NFe.Add("SALVAR");
  // 8.
  contexto_.gravarTX2NFe(nfe);
}

// The statement looks for the wrong set-up, so a row means refusal and an empty result is a pass.
// It finds a category that does not update stock and has no movement type for a cancellation, on a
// note of ORIGEM 'ES'. A note of another origin, or one whose category is not found, passes.
// Documents of a type other than 0 leave before anything is logged.
void TOperacoesNFe::validarCategoriaEstorno(int tipoDocumento, double id_nota) {
  if (tipoDocumento != 0) return;
  contexto_.exibirLog("Validando Categoria da Nota de Entrada", clBlack);
  auto q = Consulta(
      "SELECT /*PRG #8204*/ C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO\n"
      "  FROM NORVA_NFE.NOTA_FISCAL N\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA\n"
      " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND C.ATUALIZA_ESTOQUE_ENTRADA = 'N'\n"
      "   AND C.TIPO_MOVIMENTACAO_CANCELAMENTO IS NULL AND N.ORIGEM = 'ES'",
      {{"ID_NOTA", Variant(id_nota)}});
  if (!q->IsEmpty())
    throw Exception(
        "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
        "Categoria da Nota!\rCategoria de Entrada: " +
        Texto(*q, "SEQUENCIAL_CATEGORIA_ENTRADA") + "-" + Texto(*q, "DESCRICAO"));
  contexto_.exibirLog("Categoria da Nota de Entrada Validada!!", clBlack);
}

// Applies only when the issuer is a natural person. Both ends of the range are allowed: 920 and
// 969 pass, 919 and 970 are refused.
void TOperacoesNFe::validarSeriePessoaFisica(int serie, bool pessoaFisica) {
  if (pessoaFisica && (serie < 920 || serie > 969))
    throw Exception(
        "Atenção! Série " + std::to_string(serie) +
        " não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969");
}

// The text needs a main recipient before it can have a copy. With both addresses the carrier goes
// to EmailCCo; with the carrier alone it moves up to EmailDestinatario; with neither the method
// returns early, so no subject, body or PDF line is written for a mail without a recipient.
void TOperacoesNFe::gerarEmailTX2NFe(TNFe& nfe) {
  const TEmailsNFe e = contexto_.buscarEmailsNFe(nfe.id_nota);
  // Trimmed before the tests, so an address made of blanks counts as none.
  const std::string destinatarios = Trim(e.Destinatarios);
  const std::string transportadora = Trim(e.Transportadora);
  if (!destinatarios.empty() && !transportadora.empty()) {
    nfe.NFe.Add("EmailDestinatario=" + destinatarios);
    nfe.NFe.Add("EmailCCo=" + transportadora);
  } else if (!destinatarios.empty()) {
    nfe.NFe.Add("EmailDestinatario=" + destinatarios);
  } else if (!transportadora.empty()) {
    nfe.NFe.Add("EmailDestinatario=" + transportadora);
  } else {
    return;
  }
  nfe.NFe.Add("Assunto=NOTA FISCAL ELETRÔNICA : " + e.NumeroDocumento);
  nfe.NFe.Add("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
  nfe.NFe.Add("AnexaPDF=1");
}

// Writes the bill in one INCLUIRCOBRANCA block and each instalment in a block of its own. Both
// statements filter the same view by VDUP > 0, so a bill comes with at least one instalment: three
// instalments make four blocks.
void TOperacoesNFe::gerarCobrancaTX2NFe(TStringList& lista, double id_nota) {
  // Bound as a number because kSqlFatura compares it with 2, unlike the text from ambienteEDoc
  // that the other statements take. Closed parameters count as environment 2, the same default the
  // header uses for a null column.
  const Variant ambiente(static_cast<double>(contexto_.consultaParametros().Active()
                                                 ? Inteiro(contexto_.consultaParametros(), "IDENTIFICACAO_AMBIENTE_NFE")
                                                 : 2));
  auto fatura = Consulta(kSqlFatura, {{"ID_NOTA", Variant(id_nota)}, {"AMBIENTE_NUM", ambiente}});
  // No row with an amount means nothing to bill, so not even the block marks are written.
  if (fatura->IsEmpty()) return;
  lista.Add("INCLUIRCOBRANCA");
  contexto_.linhasTX2(lista, *fatura);
  lista.Add("SALVARCOBRANCA");
  auto duplicatas = Consulta(kSqlDuplicatas, {{"ID_NOTA", Variant(id_nota)}});
  for (duplicatas->First(); !duplicatas->Eof(); duplicatas->Next()) {
    lista.Add("INCLUIRCOBRANCA");
    contexto_.linhasTX2(lista, *duplicatas);
    lista.Add("SALVARCOBRANCA");
  }
}

// Each item is one block from INCLUIRITEM to SALVARITEM, with its own lines first and its
// sub-parts after them. Model, company and environment are bound here because VIGENTE_ITEM takes
// them as parameters, where the header's VIGENTE reads the first two from the note.
void TOperacoesNFe::gerarItensTX2NFe(TStringList& lista, double id_nota) {
  // 1.
  auto itens = Consulta(DuasVersoes(kItens, kDeItens, "(\"nItem_H02\")::INTEGER"),
                        {{"ID_NOTA", Variant(id_nota)},
                         {"MODELO_DOC", Variant(modeloDocumentoNFe(id_nota))},
                         {"EMPRESA", Variant(empresaNFe(id_nota))},
                         {"AMBIENTE", Variant(contexto_.ambienteEDoc())}});
  // 2.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    // Takes the id by position: it is the last entry of kItens. An entry added after it there
    // would be passed to the four calls below as the item's id.
    const double id_item = itens->Fields(itens->FieldCount() - 1).AsFloat();
    lista.Add("INCLUIRITEM");
    contexto_.linhasTX2(lista, *itens);
    // The four calls run while the item's block is open, since the parts they write belong to this
    // item; after SALVARITEM they would fall outside it.
    gerarDITX2NFe(lista, id_item);
    gerarExportacaoItemTX2NFe(lista, id_item);
    gerarDetExportTX2NFe(lista, id_item);
    gerarOrigemCombustivelTX2NFe(lista, id_item);
    lista.Add("SALVARITEM");
  }
}

// Writes the YA payment parts and, for a note with an intermediary, the YB part. A note whose
// order is collected by card takes its payment from kSqlCartao and leaves early; any other takes
// it from kSqlPagamento, which gives no row for layout 3.10. Both ways pass through
// recusaMeioPagamento before a line is written.
void TOperacoesNFe::gerarPagamentoTX2NFe(TStringList& lista, double id_nota) {
  // 1. The intermediary flag the header wrote.
  int linhaIntermediador = -1;
  // Kept as text because the statements compare :INTERMEDIADOR with '1'. A header without the
  // line, or with another value in it, counts as having no intermediary.
  std::string flag = "0";
  for (int i = 0; i < lista.Count(); ++i) {
    // The key is compared in capitals, so the case it was written in does not matter. The prefix
    // has 17 characters, which is where the substr below starts: "indIntermed_b25c=1" leaves "1".
    if (UpperCase(lista[i]).rfind("INDINTERMED_B25C=", 0) != 0) continue;
    // The position is kept because the line may have to be removed further down.
    linhaIntermediador = i;
    if (Trim(lista[i].substr(17)) == "1") flag = "1";
    break;
  }
  // 2., 3. Without card payment: the flag's line stays only once its technical note is in force.
  const std::string ambiente = contexto_.ambienteEDoc();
  auto vigencia = Consulta(
      "SELECT /*PRG #8219*/ NORVA_PDV.DATAVIGENCIANOTATECNICA('2020.006', N.CODIGO_EMPRESA,\n"
      "       COALESCE(N.MODELO_DOCUMENTO, '55'), '1', :AMBIENTE) DATA_VIGENCIA, N.TIPO_DOCUMENTO,\n"
      "       CURRENT_DATE HOJE\n"
      "  FROM NORVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :ID_NOTA",
      {{"ID_NOTA", Variant(id_nota)}, {"AMBIENTE", Variant(ambiente)}});
  // TDateTime() cannot say by itself that there is no date, so temData keeps that apart, and each
  // later comparison with dataVigencia asks it first. HOJE comes from the same row, so the
  // validity is judged by the database's day and not the client's.
  const bool temData = !vigencia->IsEmpty() && !vigencia->FieldByName("DATA_VIGENCIA").IsNull();
  const TDateTime dataVigencia = temData ? vigencia->FieldByName("DATA_VIGENCIA").AsDateTime() : TDateTime();
  const TDateTime hoje = vigencia->IsEmpty() ? TDateTime() : vigencia->FieldByName("HOJE").AsDateTime();
  // False also when the note gave no row, which keeps the YB part out.
  const bool saida = !vigencia->IsEmpty() && Inteiro(*vigencia, "TIPO_DOCUMENTO") == 1;
  // 4., 5. The card payment first.
  auto cartao = Consulta(
      kSqlCartao, {{"ID_NOTA", Variant(id_nota)}, {"AMBIENTE", Variant(ambiente)}, {"INTERMEDIADOR", Variant(flag)}});
  if (!cartao->IsEmpty()) {
    // Checked over all rows before the first INCLUIRPARTE, so a refused payment code leaves no
    // half-written part. The check runs the cursor to its end, which is why the loop below starts
    // again with First.
    recusaMeioPagamento(*cartao, id_nota, temData, dataVigencia, hoje, ambiente, "TPAG_YA02");
    for (cartao->First(); !cartao->Eof(); cartao->Next()) {
      lista.Add("INCLUIRPARTE=YA");
      contexto_.linhasTX2(lista, *cartao);
      lista.Add("SALVARPARTE=YA");
    }
    // With a card the YB part needs all four: the flag, an outgoing note, a known validity date
    // and that date reached. The date is tested here because, unlike the branch below, this one
    // does not reset the flag.
    if (flag == "1" && saida && temData && hoje >= dataVigencia) escreveIntermediador(lista, id_nota);
    // Leaving here keeps the plain payment from being added to a note that already has its card
    // part.
    return;
  }
  // 6. Without card: the flag's line stays only once its technical note is in force.
  const bool vigente = temData && dataVigencia > EncodeDate(2021, 1, 1) && hoje >= dataVigencia;
  // Here the validity must also fall after a fixed day: an earlier date counts as not in force, as
  // does a missing one.
  if (!vigente) {
    // -1 means that no line was found, and position 0 holds INCLUIR, so a line found by the search
    // is always above 0. Deleting shifts the lines after it, and the position is not used again.
    if (linhaIntermediador > 0) lista.Delete(linhaIntermediador);
    // The flag must follow the removed line. It is bound into kSqlPagamento, where '1' fills
    // TPINTEGRA_YA04a and may fill CNPJ_YA05, and it decides the YB part at the end.
    flag = "0";
  }
  auto pagamento =
      Consulta(kSqlPagamento,
               {{"ID_NOTA", Variant(id_nota)}, {"AMBIENTE", Variant(ambiente)}, {"INTERMEDIADOR", Variant(flag)}});
  // An empty result, as for layout 3.10, goes through this check and the loop without writing
  // anything.
  recusaMeioPagamento(*pagamento, id_nota, temData, dataVigencia, hoje, ambiente, "TPAG_YA02");
  for (pagamento->First(); !pagamento->Eof(); pagamento->Next()) {
    lista.Add("INCLUIRPARTE=YA");
    contexto_.linhasTX2(lista, *pagamento);
    lista.Add("SALVARPARTE=YA");
  }
  // No date test is needed here: the flag can still be "1" only if the validity test above held.
  if (flag == "1" && saida) escreveIntermediador(lista, id_nota);
}

// Returns normally when every code is acceptable; otherwise it logs, changes the note's situation
// and throws, so callers need no result to test. It moves the cursor of the dataset it is given.
void TOperacoesNFe::recusaMeioPagamento(TDataSet& pagamentos, double id_nota, bool temData, TDateTime dataVigencia,
                                        TDateTime hoje, const std::string& ambiente, const char* campo) {
  // Payment codes 16 to 19 only from their day on: the note goes back to typing and the send
  // stops without a box.
  for (pagamentos.First(); !pagamentos.Eof(); pagamentos.Next()) {
    // Read as a number, so '03' is 3 and the range test below works whatever the leading zeros.
    const int codigo = static_cast<int>(Inteiro(pagamentos, campo));
    // 15 and 20 pass on any day; 17 passes only with a known date already reached. Without a date
    // the four codes are refused too, and the message then leaves the day blank.
    if (codigo < 16 || codigo > 19 || (temData && hoje >= dataVigencia)) continue;
    contexto_.exibirLog(
        "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia " +
            (temData ? FormatDateTime("dd/mm/yyyy", dataVigencia) : std::string()) + " para o ambiente de " + ambiente +
            ".",
        clRed);
    // The situation is written before the throw because nothing after the throw would run.
    Executa("UPDATE /*PRG #8219*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'D' WHERE ID_NOTA_FISCAL = :ID",
            {{"ID", Variant(id_nota)}});
    throw EAbort();
  }
}

// Does not look at the flag, the document type or the validity: the caller has to have decided
// that the note has an intermediary.
void TOperacoesNFe::escreveIntermediador(TStringList& lista, double id_nota) {
  auto intermediador = Consulta(kSqlIntermediador, {{"ID_NOTA", Variant(id_nota)}});
  lista.Add("INCLUIRPARTE=YB");
  // The two lines are composed by hand because the statement's column names, CNPJ and PERFIL, are
  // not the identifiers of the text.
  if (!intermediador->IsEmpty()) {
    lista.Add("CNPJ_YB02=" + Trim(Texto(*intermediador, "CNPJ")));
    lista.Add("idCadIntTran_YB03=" + Trim(Texto(*intermediador, "PERFIL")));
  }
  lista.Add("SALVARPARTE=YB");
}

// The lines join the note's open block without part marks of their own, and an empty result adds
// nothing.
void TOperacoesNFe::gerarExportacaoTX2NFe(TStringList& lista, double id_nota) {
  auto q = Consulta(kSqlExportacao, {{"ID_NOTA", Variant(id_nota)}});
  if (!q->IsEmpty()) contexto_.linhasTX2(lista, *q);
}

// One call without a loop, so a single observation goes out, the first by ORDEM. The offsets in
// the statement set the precedence: a branch observation has its small outgoing-note number, the
// container value a fixed 2E10, so with both present the branch observation is the one written.
void TOperacoesNFe::gerarObsContTX2NFe(TStringList& lista, double id_nota) {
  auto q = Consulta(kSqlObsCont, {{"ID_NOTA", Variant(id_nota)}});
  if (!q->IsEmpty()) contexto_.linhasTX2(lista, *q);
}

// Each authorised person gets a part of its own, in the order of the authorisation ids; a note
// without any writes no marks.
void TOperacoesNFe::gerarAutXMLTX2NFe(TStringList& lista, double id_nota) {
  auto q = Consulta(kSqlAutXml, {{"ID_NOTA", Variant(id_nota)}});
  for (q->First(); !q->Eof(); q->Next()) {
    lista.Add("INCLUIRPARTE=AUTXML");
    contexto_.linhasTX2(lista, *q);
    lista.Add("SALVARPARTE=AUTXML");
  }
}

// Called for every item, but the statement gives a row only for an entry note's item with a
// declaration number. The test comes before the opening mark, so other items get no empty DI part.
void TOperacoesNFe::gerarDITX2NFe(TStringList& lista, double id_item_nota) {
  auto di = Consulta(kSqlDI, {{"ID_ITEM", Variant(id_item_nota)}});
  if (di->IsEmpty()) return;
  lista.Add("INCLUIRPARTE=DI");
  contexto_.linhasTX2(lista, *di);
  // Called before the closing mark because the additions are nested in the declaration's part. The
  // key is passed on as a Variant and not as a number, so a null one can stay null; an SQL
  // comparison with null matches nothing, and the declaration then goes out without additions.
  gerarAdicoesTX2NFe(lista, di->FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
  lista.Add("SALVARPARTE=DI");
}

// Writes one ADI part per addition, opened and closed inside the DI part of the caller; with no
// additions the DI part keeps only its own lines.
void TOperacoesNFe::gerarAdicoesTX2NFe(TStringList& lista, const Variant& sequencial_item_entrada) {
  auto adicoes = Consulta(kSqlAdicoes, {{"SEQUENCIAL_ITEM_ENTRADA", sequencial_item_entrada}});
  for (adicoes->First(); !adicoes->Eof(); adicoes->Next()) {
    lista.Add("INCLUIRPARTE=ADI");
    contexto_.linhasTX2(lista, *adicoes);
    lista.Add("SALVARPARTE=ADI");
  }
}
