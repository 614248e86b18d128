// The TX2 text of one MDF-e: the header row over V_MDFE and the fourteen blocks of its child
// rows, each written with the row rule (adicionarCamposTX2) between its markers, and stored on
// the manifest row. Every value is turned into text by its statement, so the text never
// depends on the client's number format; the identifiers are written in capitals, as the server
// reads them.
#include "edoc/operacoes/operacoes_mdfe.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <span>
#include <string_view>

namespace {

// Builds the text of a manifest from SELECT statements in which each column alias is an identifier
// and each expression its value; a TCampoMDFe holds one such pair for the header. gerarTX2MDFe
// takes the access key from the header row, stops if there is none, then appends the blocks in a
// fixed order to mdfe.MDFe and ends with gravarTX2MDFe. The technical notes in force are worked
// out once per manifest and reach the statements as parameters of 1 or 0, which switch columns
// between a value and NULL. Simple blocks go through Com and Blocos, while unloading towns and
// insurances have their own loops because each has child rows.
struct TCampoMDFe {
  std::string_view Identificador;
  std::string_view Fonte;
};

// Joins the pairs into a SELECT list, for example V.SERIE AS "SERIE_9". The quotes keep the alias
// exactly as typed, and the comma goes before every entry but the first, so none is left hanging
// before FROM.
std::string Selecao(std::span<const TCampoMDFe> campos) {
  std::string sql;
  for (const auto& c : campos) {
    if (!sql.empty()) sql += ",\n       ";
    sql += std::string(c.Fonte) + " AS \"" + std::string(c.Identificador) + "\"";
  }
  return sql;
}

// Two decimals (or four), point as the decimal mark, no thousands separator.
#define DUAS(x) "TO_CHAR(" x ", 'FM999999999999990.00')"
// FM removes the padding blanks, so 12.5 becomes '12.5000'. A NULL argument stays NULL.
#define QUATRO(x) "TO_CHAR(" x ", 'FM999999999999990.0000')"
// Pads on the left to a fixed width: 123 with a width of 8 gives '00000123'. LPAD also cuts, so a
// longer value keeps only its first n characters. The width is turned into text by the
// preprocessor and must therefore be a literal number.
#define ZEROS(x, n) "LPAD((" x ")::TEXT, " #n ", '0')"
// Date only; a time of day in the column is dropped.
#define DIA(x) "TO_CHAR(" x ", 'YYYY-MM-DD')"
// A count written with its decimal point, left out when 0.
#define CONTAGEM(x) "CASE WHEN COALESCE(" x ", 0) <> 0 THEN TO_CHAR(" x ", 'FM9999990') END"

// The expressions rely on the aliases V, CF and P of kDeCabecalho. ID_3 must stay in the list,
// because gerarTX2MDFe cuts the access key out of it. QCARGA_75 adds 0.0001 so that the weight is
// not sent as zero: a missing or zero weight becomes '0.0001' and 1500.5 becomes '1500.5001'. The
// numeric suffixes also keep repeated names such as CEP_204 and CEP_207 apart as columns.
const TCampoMDFe kCabecalho[] = {
    {"VERSAO_2", "'3.00'"},
    {"ID_3", "'MDFe' || V.CHAVE_ACESSO"},
    {"CUF_5", ZEROS("V.EMITENTE_UF_CODIGO_IBGE", 2)},
    {"TPAMB_6", "V.TIPO_AMBIENTE::TEXT"},
    {"TPEMIT_7", "V.TIPO_EMITENTE::TEXT"},
    {"TPTRANSP_20",
     "CASE UPPER(TRIM(V.TIPO_TRANSPORTADOR)) WHEN 'ETC' THEN '1' WHEN 'TAC' THEN '2' WHEN 'CTC' THEN '3' END"},
    {"MOD_8", ZEROS("V.MODELO_CODIGO_DOCUMENTO", 2)},
    {"SERIE_9", "V.SERIE"},
    {"NMDF_10", "V.NUMERO_MDFE::TEXT"},
    {"CMDF_11", ZEROS("V.ID_MDFE", 8)},
    {"CDV_12", "V.CHAVE_ACESSO_DIGITO::TEXT"},
    {"MODAL_13", "V.MODALIDADE_TRANSPORTE::TEXT"},
    // The connection's offset from UTC at the issue moment, as "-03:00".
    {"DHEMI_14",
     "TO_CHAR(V.DATA_EMISSAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') || TO_CHAR(V.DATA_EMISSAO::TIMESTAMPTZ, 'TZH:TZM')"},
    {"TPEMIS_15", "V.FORMA_EMISSAO::TEXT"},
    {"PROCEMI_16", "V.PROCESSO_EMISSAO::TEXT"},
    {"VERPROC_17", "V.PROCESSO_EMISSAO_VERSAO"},
    {"UFINI_18", "V.UF_CARREGAMENTO_INICIAL"},
    {"UFFIM_19", "V.UF_DESCARREGAMENTO_FINAL"},
    {"CNPJ_26", "V.EMITENTE_CNPJ"},
    {"IE_27", "V.EMITENTE_IE"},
    {"XNOME_28", "V.EMITENTE_NOME"},
    {"XFANT_29", "V.EMITENTE_FANTASIA"},
    {"XLGR_31", "V.EMITENTE_LOGRADOURO"},
    {"NRO_32", "V.EMITENTE_NUMERO"},
    {"XCPL_33", "V.EMITENTE_COMPLEMENTO"},
    {"XBAIRRO_34", "V.EMITENTE_BAIRRO"},
    {"CMUN_35", ZEROS("V.EMITENTE_CODIGO_MUNICIPIO", 7)},
    {"XMUN_36", "V.EMITENTE_MUNICIPIO"},
    {"CEP_37", "NORVA.SO_NUMERO(V.EMITENTE_CEP)"},
    {"UF_38", "V.EMITENTE_UF"},
    {"FONE_39", "V.EMITENTE_FONE"},
    {"EMAIL_40", "V.EMITENTE_EMAIL"},
    {"VERSAOMODAL_42", "V.PROCESSO_EMISSAO_VERSAO"},
    {"QCTE_69", CONTAGEM("V.TOTAL_QUANTIDADE_CTE")},
    {"QCT_70", CONTAGEM("V.TOTAL_QUANTIDADE_CT")},
    {"QNFE_71", CONTAGEM("V.TOTAL_QUANTIDADE_NFE")},
    {"QNF_72", CONTAGEM("V.TOTAL_QUANTIDADE_NF")},
    {"VCARGA_73", DUAS("V.TOTAL_VALOR_MERCADORIA_TRANSP")},
    {"CUNID_74", "V.TOTAL_UNIDADE_MEDIDA_CARGA"},
    {"QCARGA_75", QUATRO("COALESCE(V.TOTAL_PESO_BRUTO, 0) + 0.0001")},
    {"INFADFISCO_79", "V.INFORMACAO_FISCO"},
    {"INFCPL_80", "V.INFORMACAO_COMPLEMENTAR"},
    {"TPCARGA_200", ZEROS("V.TIPO_CARGA", 2)},
    {"XPROD_201", "V.PRODUTO_PREDOMINANTE"},
    {"CEAN_202", "V.CEAN"},
    {"NCM_203", "NORVA.SO_NUMERO(CF.CODIGO_NCM)"},
    {"CEP_204", "NORVA.SO_NUMERO(V.CEP_INICIAL)"},
    {"CEP_207", "NORVA.SO_NUMERO(V.CEP_FINAL)"},
    {"CNPJ_179", "P.REPONSAVEL_TECNICO_CNPJ"},
    {"XCONTATO_180", "P.REPONSAVEL_TECNICO_CONTATO"},
    {"EMAIL_181", "P.REPONSAVEL_TECNICO_EMAIL"},
    {"FONE_182", "P.REPONSAVEL_TECNICO_FONE"},
    {"IDCSRT_183", "CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN P.ID_CSRT_RESP_TECNICO::TEXT END"},
    {"HASHCSRT_184", "CASE WHEN P.ENVIA_HASH_RESP_TECNICO = 1 THEN :HASHCSRT END"},
    {"ID_MDFE", "V.ID_MDFE"},
};
// The outer joins keep the header row when the manifest has no fiscal classification or its
// company has no parameters; the CF and P columns are then NULL.
constexpr const char* kDeCabecalho =
    "  FROM NORVA_FIS.V_MDFE V\n"
    "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = V.ID_CLASSIFICACAO_FISCAL\n"
    "  LEFT JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
    " WHERE V.ID_MDFE = :ID_MDFE";

// Grouping gives one block per town even when it was entered several times, and MIN of the row id
// keeps the order of first entry. Rows for towns A, B, A give two blocks, A then B.
constexpr const char* kSqlCarregamento =
    "SELECT /*PRG #8213*/ " ZEROS("L.CODIGO_MUNICIPIO", 7) " AS \"CMUNCARREGA_21\",\n"
    "       SUBSTR(MIN(L.NOME_MUNICIPIO), 1, 60) AS \"XMUNCARREGA_22\", L.CODIGO_MUNICIPIO\n"
    "  FROM NORVA_FIS.MDFE_LOCAL_CARREGAMENTO L WHERE L.ID_MDFE = :ID_MDFE\n"
    " GROUP BY L.CODIGO_MUNICIPIO ORDER BY MIN(L.ID_MDFE_LOCAL_CARREGAMENTO)";

// The row id decides the order of the states along the route, so they come out in ascending id,
// not by name.
constexpr const char* kSqlPercurso =
    "SELECT /*PRG #8213*/ U.UF AS \"UFPER_24\", U.ID_MDFE_UF_PERCURSO\n"
    "  FROM NORVA_FIS.MDFE_UF_PERCURSO U WHERE U.ID_MDFE = :ID_MDFE ORDER BY U.ID_MDFE_UF_PERCURSO";

// Groups by the IBGE code, so city records that share a code fall into one block.
// CODIGO_MUNICIPIO_IBGE must stay in the list under that name: gerarTX2MDFe passes it to the
// document statements, which filter on the same code and so find the documents of all those
// records.
constexpr const char* kSqlDescarga =
    "SELECT /*PRG #8213*/ C.CODIGO_MUNICIPIO_IBGE::TEXT AS \"CMUNDESCARGA_46\", MIN(C.DESCRICAO) AS "
    "\"XMUNDESCARGA_47\",\n"
    "       C.CODIGO_MUNICIPIO_IBGE\n"
    "  FROM NORVA_FIS.MDFE_DOCUMENTO D JOIN NORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n"
    " WHERE D.ID_MDFE = :ID_MDFE GROUP BY C.CODIGO_MUNICIPIO_IBGE ORDER BY C.CODIGO_MUNICIPIO_IBGE";

// The documents of one unloading town of the manifest, by kind.
#define DOCUMENTOS_DO_MUNICIPIO(tipo)                                                                               \
  "  FROM NORVA_FIS.MDFE_DOCUMENTO D JOIN NORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = D.MUNICIPIO_DESCARREGAMENTO_ID\n" \
  " WHERE D.ID_MDFE = :ID_MDFE AND C.CODIGO_MUNICIPIO_IBGE = :MUNICIPIO AND D.MODELO_TIPO = " #tipo                 \
  "\n ORDER BY D.ID_MDFE_DOCUMENTO"

// The key on the linked CT-e row wins; the one typed on the document is used when there is no
// linked row or its key is NULL.
constexpr const char* kSqlCTe =
    "SELECT /*PRG #8213*/ COALESCE((SELECT T.CHAVE_ACESSO FROM NORVA_FIS.CTE T WHERE T.ID_CTE = D.ID_CTE),\n"
    "       D.CHAVE_ACESSO) AS \"CHCTE_49\", D.ID_MDFE_DOCUMENTO\n" DOCUMENTOS_DO_MUNICIPIO(1);
// Documents of kind 2 are identified by number, series, date and value, with no access key in the
// list.
constexpr const char* kSqlCT =
    "SELECT /*PRG #8213*/ D.NUMERO::TEXT AS \"NCT_52\", D.SERIE AS \"SERIE_53\", " DIA("D.DATA_EMISSAO") " AS \"DEMI_55\",\n"
    "       " DUAS("D.VALOR") " AS \"VCARGA_56\", D.ID_MDFE_DOCUMENTO\n" DOCUMENTOS_DO_MUNICIPIO(2);
// The key is chosen as in kSqlCTe. SEGCODBARRA_59 gets a value only for a linked note whose
// FORMA_EMISSAO is 5; for others the inner SELECT finds no row and yields NULL.
constexpr const char* kSqlNFe =
    "SELECT /*PRG #8213*/ COALESCE((SELECT N.CHAVE_ACESSO FROM NORVA_NFE.NOTA_FISCAL N\n"
    "        WHERE N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL), D.CHAVE_ACESSO) AS \"CHNFE_58\",\n"
    "       (SELECT NORVA_NFE.CHAVE_ACESSO_CONTINGENCIA(N.ID_NOTA_FISCAL) FROM NORVA_NFE.NOTA_FISCAL N\n"
    "        WHERE N.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL AND N.FORMA_EMISSAO = 5) AS \"SEGCODBARRA_59\", "
    "D.ID_MDFE_DOCUMENTO\n" DOCUMENTOS_DO_MUNICIPIO(3);
constexpr const char* kSqlNF =
    "SELECT /*PRG #8213*/ D.CNPJ AS \"CNPJ_61\", C.UF AS \"UF_62\", D.NUMERO::TEXT AS \"NNF_63\", D.SERIE AS \"SERIE_64\",\n"
    "       " DIA("D.DATA_EMISSAO") " AS \"DEMI_65\", " DUAS("D.VALOR") " AS \"VNF_66\", D.PIN_SUFRAMA AS \"PIN_67\",\n"
    "       D.ID_MDFE_DOCUMENTO\n" DOCUMENTOS_DO_MUNICIPIO(4);

constexpr const char* kSqlLacres =
    "SELECT /*PRG #8213*/ L.NUMERO_LACRE AS \"NLACRE_77\", L.ID_MDFE_LACRE\n"
    "  FROM NORVA_FIS.MDFE_LACRE L WHERE L.ID_MDFE = :ID_MDFE ORDER BY L.ID_MDFE_LACRE";

// The owner of vehicle n, written only when the vehicle belongs to someone else.
#define DONO(n, campo) "CASE WHEN COALESCE(M.VEICULO" #n "_OUTRO_PROPRIETARIO, 0) <> 0 THEN " campo " END"
// Lists the owner columns of vehicle n. The document goes under cpf for type 'F' and under cnpj
// for type 'J', so at most one of the two is filled. Aliases are arguments because the first
// vehicle and the trailers use different identifiers for the same data. The number is pasted into
// column names such as M.VEICULO2_PROPRIETARIO_NOME, so it has to be a literal.
#define DONO_CAMPOS(n, cpf, cnpj, rntrc, nome, ie, uf, tp)                                                    \
  DONO(n, "CASE WHEN M.VEICULO" #n "_PROPRIETARIO_TIPO = 'F' THEN M.VEICULO" #n "_PROPRIETARIO_CPF_CNPJ END") \
  " AS \"" cpf "\",\n       " DONO(n, "CASE WHEN M.VEICULO" #n "_PROPRIETARIO_TIPO = 'J' THEN M.VEICULO" #n          \
                                      "_PROPRIETARIO_CPF_CNPJ END") " AS \"" cnpj "\",\n       "                       \
  DONO(n, ZEROS("M.VEICULO" #n "_PROPRIETARIO_RNTRC", 8)) " AS \"" rntrc "\",\n       "                              \
  DONO(n, "M.VEICULO" #n "_PROPRIETARIO_NOME") " AS \"" nome "\",\n       "                                          \
  DONO(n, "M.VEICULO" #n "_PROPRIETARIO_IE") " AS \"" ie "\",\n       "                                              \
  DONO(n, "M.VEICULO" #n "_PROPRIETARIO_UF") " AS \"" uf "\",\n       " DONO(n, "'2'") " AS \"" tp "\""

// Filters on the manifest id and covers vehicle 1 only; vehicles 2 to 4 belong to kSqlReboque. The
// vehicle combination is kept on the toll rows, so MAX reduces them to one value: rows with 2 and
// 4 give '04'. Without toll rows, or with note 2021.001 not in force, it is NULL.
constexpr const char* kSqlRodo =
    "SELECT /*PRG #8213*/ " ZEROS("M.RNTRC", 8) " AS \"RNTRC_RODO_2\", M.VEICULO1_CODIGO AS \"CINT_RODO_5\",\n"
    "       M.VEICULO1_PLACA AS \"PLACA_RODO_6\", M.VEICULO1_TARA::TEXT AS \"TARA_RODO_7\",\n"
    "       M.VEICULO1_CAPACIDADE_KG::TEXT AS \"CAPKG_RODO_8\", M.VEICULO1_CAPACIDADE_M3::TEXT AS \"CAPM3_RODO_9\",\n"
    "       " DONO_CAMPOS(1, "CPF_RODO_28", "CNPJ_RODO_29", "RNTRC_RODO_11", "XNOME_RODO_30", "IE_RODO_31", "UF_RODO_32",
                          "TPPROP_33") ",\n"
    "       M.VEICULO1_TIPO_RODADO AS \"TPROD_RODO_34\", M.VEICULO1_TIPO_CARROCERIA AS \"TPCAR_RODO_35\",\n"
    "       M.VEICULO1_UF AS \"UF_RODO_36\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN (SELECT " ZEROS("MAX(P.COMBINACAO_VEICULAR)", 2) "\n"
    "         FROM NORVA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = M.ID_MDFE) END AS \"CATEGCOMBVEIC_RODO_213\",\n"
    "       M.ID_MDFE\n"
    "  FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE";

// A row counts only with both a number and a non-blank document. kSqlContratante repeats this
// condition to find out whether any such row exists, so a change here has to be made there too.
constexpr const char* kSqlCIOT =
    "SELECT /*PRG #8213*/ " ZEROS("C.NUMERO_CIOT", 12) " AS \"CIOT_RODO_3\", C.CNPJ_CPF AS \"CNPJ_RODO_161\",\n"
    "       C.ID_MDFE_CIOT\n"
    "  FROM NORVA_FIS.MDFE_CIOT C WHERE C.ID_MDFE = :ID_MDFE AND C.NUMERO_CIOT IS NOT NULL\n"
    "   AND COALESCE(LENGTH(TRIM(C.CNPJ_CPF)), 0) > 0 ORDER BY C.ID_MDFE_CIOT";

constexpr const char* kSqlCondutor =
    "SELECT /*PRG #8213*/ M.NOME AS \"XNOME_RODO_13\", M.CPF AS \"CPF_RODO_14\", M.ID_MDFE_MOTORISTA\n"
    "  FROM NORVA_FIS.MDFE_MOTORISTA M WHERE M.ID_MDFE = :ID_MDFE ORDER BY M.ID_MDFE_MOTORISTA";

// One trailer as a SELECT that gives no row when the vehicle's code is NULL or blank. ORDEM
// carries the vehicle number for the sort in kSqlReboque. The column list is the same for each n,
// as UNION ALL matches columns by position.
#define REBOQUE(n) \
  "SELECT M.VEICULO" #n "_CODIGO AS \"CINT_RODO_16\", M.VEICULO" #n "_PLACA AS \"PLACA_RODO_17\",\n"            \
  "       M.VEICULO" #n "_TARA::TEXT AS \"TARA_RODO_18\", M.VEICULO" #n "_CAPACIDADE_KG::TEXT AS \"CAPKG_RODO_19\",\n" \
  "       M.VEICULO" #n "_CAPACIDADE_M3::TEXT AS \"CAPM3_RODO_20\",\n"                                           \
  "       " DONO_CAMPOS(n, "CPF_RODO_37", "CNPJ_RODO_38", "RNTRC_RODO_22", "XNOME_RODO_39", "IE_RODO_40",        \
                        "UF_RODO_41", "TPPROP_42") ",\n"                                                        \
  "       M.VEICULO" #n "_TIPO_CARROCERIA AS \"TPCAR_RODO_43\", M.VEICULO" #n "_UF AS \"UF_RODO_44\", " #n     \
  " AS ORDEM\n  FROM NORVA_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE AND COALESCE(LENGTH(TRIM(M.VEICULO" #n "_CODIGO)), 0) > 0"

// The outer ORDER BY is needed because UNION ALL promises no order. With vehicles 2 and 4 filled
// in and 3 blank, the result is two rows, 2 then 4.
constexpr const char* kSqlReboque = "SELECT /*PRG #8213*/ * FROM (\n" REBOQUE(2) "\nUNION ALL\n" REBOQUE(
    3) "\nUNION ALL\n" REBOQUE(4) ") R ORDER BY ORDEM";

// The toll type is NULL until note 2021.001 is in force. Any row of this table, whatever its
// contents, also keeps the contracting parties of kSqlContratante out of the text.
constexpr const char* kSqlVale =
    "SELECT /*PRG #8213*/ P.CNPJ_FORNECEDOR AS \"CNPJFORN_RODO_25\", P.CNPJ_PAGADOR AS \"CNPJPG_RODO_26\",\n"
    "       P.NUMERO_COMPRA AS \"NCOMPRA_RODO_27\", " DUAS("P.VALOR") " AS \"VVALEPED_RODO_71\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN " ZEROS("P.TIPO_VALE", 2) " END AS \"TPVALEPED_RODO_212\",\n"
    "       P.ID_MDFE_VALE_PEDAGIO\n"
    "  FROM NORVA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_VALE_PEDAGIO";

// Gives rows only when the manifest has neither a usable CIOT, by the test of kSqlCIOT, nor a toll
// row. One toll row is enough to leave out every contracting party. The contract number and global
// value also wait for note 2022.001.
constexpr const char* kSqlContratante =
    "SELECT /*PRG #8213*/ C.CPF AS \"CPF_RODO_172\", C.CNPJ AS \"CNPJ_RODO_173\", C.NOME AS \"XNOME_210\",\n"
    "       C.ID_ESTRANGEIRO AS \"IDESTRANGEIRO_211\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN C.NUMERO_CONTRATO END AS \"NROCONTRATO_219\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN " DUAS("C.VALOR_CONTRATO_GLOBAL") " END AS \"VCONTRATOGLOBAL_220\",\n"
    "       C.ID_MDFE_CONTRATANTE\n"
    "  FROM NORVA_FIS.MDFE_CONTRATANTE C WHERE C.ID_MDFE = :ID_MDFE\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_CIOT I WHERE I.ID_MDFE = C.ID_MDFE AND I.NUMERO_CIOT IS NOT NULL\n"
    "                      AND COALESCE(LENGTH(TRIM(I.CNPJ_CPF)), 0) > 0)\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.MDFE_VALE_PEDAGIO P WHERE P.ID_MDFE = C.ID_MDFE)\n"
    " ORDER BY C.ID_MDFE_CONTRATANTE";

// Codes 4 and 5 are translated to '1' and '2', and other codes pass through as text.
// ID_MDFE_SEGURO must stay in the list, since the loop in gerarTX2MDFe uses it to fetch the
// endorsements.
constexpr const char* kSqlSeguro =
    "SELECT /*PRG #8213*/ CASE S.RESPONSAVEL_SEGURO WHEN 4 THEN '1' WHEN 5 THEN '2'\n"
    "         ELSE S.RESPONSAVEL_SEGURO::TEXT END AS \"RESPSEG_153\",\n"
    "       S.CNPJ_RESPONSAVEL AS \"CNPJ_154\", S.NOME_SEGURADORA AS \"XSEG_156\", S.CNPJ_SEGURADORA AS \"CNPJ_157\",\n"
    "       S.NUMERO_APOLICE AS \"NAPOL_158\", S.ID_MDFE_SEGURO\n"
    "  FROM NORVA_FIS.MDFE_SEGURO S WHERE S.ID_MDFE = :ID_MDFE ORDER BY S.ID_MDFE_SEGURO";

// Takes the insurance id, not the manifest's. Blank numbers are filtered out, so they do not
// produce empty blocks.
constexpr const char* kSqlAverbacao =
    "SELECT /*PRG #8213*/ TRIM(A.NUMERO_AVERBACAO) AS \"NAVER_159\", A.ID_MDFE_SEGURO_AVERBACAO\n"
    "  FROM NORVA_FIS.MDFE_SEGURO_AVERBACAO A WHERE A.ID_MDFE_SEGURO = :ID_SEGURO\n"
    "   AND COALESCE(LENGTH(TRIM(A.NUMERO_AVERBACAO)), 0) > 0 ORDER BY A.ID_MDFE_SEGURO_AVERBACAO";

// Bank fields go under note 2021.001 only when no PIX key is given.
#define SEM_PIX "(:NT_2021_001 = 0 OR COALESCE(LENGTH(TRIM(P.CHAVE_PIX)), 0) = 0)"

// Before note 2021.001 the PIX column is NULL and the bank columns are filled; afterwards a
// non-blank PIX key makes the bank columns NULL, and a key of blanks counts as none. CONCAT
// ignores NULL, so agency '1234' without a digit stays '1234', where the || operator would give
// NULL. The advance is given only for payment type 1 under note 2021.002, as '0.00' when it is
// missing. TIPO_ENTIDADE picks which of the three document columns is filled.
constexpr const char* kSqlPagamento =
    "SELECT /*PRG #8213*/ P.NOME_RESPONSAVEL AS \"XNOME_185\",\n"
    "       CASE WHEN P.TIPO_ENTIDADE = 'F' THEN P.DOCUMENTO_RESPONSAVEL END AS \"CPF_186\",\n"
    "       CASE WHEN P.TIPO_ENTIDADE = 'J' THEN P.DOCUMENTO_RESPONSAVEL END AS \"CNPJ_187\",\n"
    "       CASE WHEN P.TIPO_ENTIDADE = 'E' THEN P.DOCUMENTO_RESPONSAVEL END AS \"IDESTRANGEIRO_188\",\n"
    "       " DUAS("COALESCE(P.VALOR_CONTRATO, 0)") " AS \"VCONTRATO_189\",\n"
    "       CASE WHEN :NT_2021_001 = 1 AND P.ALTO_DESEMPENHO = 1 THEN '1' END AS \"INDALTODESEMP_214\",\n"
    "       P.TIPO_PAGAMENTO::TEXT AS \"INDPAG_190\",\n"
    "       CASE WHEN :NT_2021_001 = 1 THEN P.CHAVE_PIX END AS \"PIX_215\",\n"
    "       CASE WHEN " SEM_PIX " THEN " ZEROS("P.CODIGO_BANCO", 3) " END AS \"CODBANCO_191\",\n"
    "       CASE WHEN " SEM_PIX " THEN CONCAT(TRIM(P.CODIGO_AGENCIA), TRIM(P.DIGITO_AGENCIA)) END AS \"CODAGENCIA_192\",\n"
    "       CASE WHEN " SEM_PIX " THEN P.CNPJ_IPEF END AS \"CNPJIPEF_193\",\n"
    "       CASE WHEN :NT_2021_002 = 1 AND P.TIPO_PAGAMENTO = 1 THEN " DUAS("COALESCE(P.VALOR_ADIANTAMENTO, 0)") " END\n"
    "         AS \"VADIANT_216\",\n"
    "       CASE WHEN :NT_2022_001 = 1 AND P.ANTECIPA_ADIANTAMENTO > 0 THEN P.ANTECIPA_ADIANTAMENTO::TEXT END\n"
    "         AS \"INDANTECIPAADIANT_217\",\n"
    "       CASE WHEN :NT_2022_001 = 1 THEN COALESCE(P.TIPO_ANTECIPACAO, 0)::TEXT END AS \"TPANTECIP_218\",\n"
    "       P.ID_MDFE_PAGAMENTO_FRETE\n"
    "  FROM NORVA_FIS.MDFE_PAGAMENTO_FRETE P WHERE P.ID_MDFE = :ID_MDFE ORDER BY P.ID_MDFE_PAGAMENTO_FRETE";

// Components are reached through their payment, since they hold no manifest id in this join, and
// come out grouped by payment. Types not listed in V_TIPO_COMPONENTE_FRETE are dropped.
constexpr const char* kSqlComponentes =
    "SELECT /*PRG #8213*/ " ZEROS("C.TIPO_COMPONENTE", 2) " AS \"TPCOMP_194\", " DUAS("C.VALOR") " AS \"VCOMP_195\",\n"
    "       SUBSTR(C.DESCRICAO, 1, 60) AS \"XCOMP_196\", C.ID_MDFE_COMPONENTES_PAG_FRETE\n"
    "  FROM NORVA_FIS.MDFE_COMPONENTES_PAG_FRETE C\n"
    "  JOIN NORVA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = C.ID_MDFE_PAGAMENTO_FRETE\n"
    " WHERE P.ID_MDFE = :ID_MDFE AND C.TIPO_COMPONENTE IN (SELECT T.CODIGO FROM NORVA_FIS.V_TIPO_COMPONENTE_FRETE T)\n"
    " ORDER BY P.ID_MDFE_PAGAMENTO_FRETE, C.ID_MDFE_COMPONENTES_PAG_FRETE";

// Numbers the instalments by due date, with the row id settling equal dates: due dates of 10, 20
// and 20 May give '001', '002' and '003'. The window and the final ORDER BY use the same keys, so
// the numbers rise through the text; change them together. Only payments of type 1 have
// instalments here.
constexpr const char* kSqlPrazo =
    "SELECT /*PRG #8213*/ LPAD(ROW_NUMBER() OVER (ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO)::TEXT, 3, '0')\n"
    "         AS \"NPARCELA_197\", " DIA("Z.DATA_VENCIMENTO") " AS \"DVENC_198\", " DUAS("Z.VALOR") " AS \"VPARCELA_199\",\n"
    "       Z.ID_MDFE_PAGAMENTO_PRAZO\n"
    "  FROM NORVA_FIS.MDFE_PAGAMENTO_PRAZO Z\n"
    "  JOIN NORVA_FIS.MDFE_PAGAMENTO_FRETE P ON P.ID_MDFE_PAGAMENTO_FRETE = Z.ID_MDFE_PAGAMENTO_FRETE\n"
    " WHERE P.ID_MDFE = :ID_MDFE AND P.TIPO_PAGAMENTO = 1\n"
    " ORDER BY Z.DATA_VENCIMENTO, Z.ID_MDFE_PAGAMENTO_PRAZO";

// One block per row of the query, between its markers.
void Blocos(const TContextoEDoc& contexto, TStringList& lista, TDataSet& q, const std::string& abre,
            const std::string& fecha) {
  // An empty result adds nothing, not even the markers, so an optional block disappears as a
  // whole.
  for (q.First(); !q.Eof(); q.Next()) {
    lista.Add(abre);
    contexto.linhasTX2(lista, q);
    lista.Add(fecha);
  }
}

// Lets gerarTX2MDFe keep one parameter list for statements that use different parts of it:
// kSqlLacres gets ID_MDFE alone, while kSqlVale gets ID_MDFE and NT_2021_001.
TParametros Com(TParametros p, const std::string& sql) {
  // A statement receives only the parameters it names.
  TParametros usados;
  // This is a plain text search, so a name that begins another name would match that one too. The
  // names passed in must not overlap in this way, and the present ones do not.
  for (auto& [nome, valor] : p)
    if (sql.find(":" + nome) != std::string::npos) usados.push_back({nome, valor});
  return usados;
}

}  // namespace

// Returns false when the manifest does not exist and then leaves both output arguments as they
// were. A NULL model is read as '58'.
bool TOperacoesMDFe::lerEmpresaModeloMDFe(double id_mdfe, double& codigoEmpresa, std::string& modelo) {
  auto q = Consulta(
      "SELECT /*PRG #8213*/ CODIGO_EMPRESA, COALESCE(TRIM(MODELO_CODIGO_DOCUMENTO), '58') MODELO\n"
      "  FROM NORVA_FIS.MDFE WHERE ID_MDFE = :ID",
      {{"ID", Variant(id_mdfe)}});
  if (q->IsEmpty()) return false;
  codigoEmpresa = q->FieldByName("CODIGO_EMPRESA").AsFloat();
  modelo = Texto(*q, "MODELO");
  return true;
}

// Looks the date up by the manifest's own company and model and the current environment. 1 January
// 2021 stands for "no date known", both for a missing manifest and for a note without a date, and
// notaTecnicaVigente depends on that value.
TDateTime TOperacoesMDFe::dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao,
                                                  double id_mdfe) {
  double empresa = 0;
  std::string modelo;
  if (!lerEmpresaModeloMDFe(id_mdfe, empresa, modelo)) return EncodeDate(2021, 1, 1);
  const Variant data = contexto_.vigenciaNotaTecnica(codigo, modelo, contexto_.ambienteEDoc(), versao, empresa);
  return data.IsNull() ? EncodeDate(2021, 1, 1) : data.AsDateTime();
}

bool TOperacoesMDFe::notaTecnicaVigente(const std::string& codigo, const std::string& versao, double id_mdfe) {
  const TDateTime data = dataVigenciaNotaTecnica(codigo, versao, id_mdfe);
  // The first comparison is strict so that the fallback date counts as not in force. A note dated
  // 1 June 2021 gives false while the server clock shows 31 May and true from the start of 1 June.
  // The server's time is used, so the workstation's clock has no influence.
  return data > EncodeDate(2021, 1, 1) && data <= DataHoraServidor();
}

// Fills mdfe.chave_acesso and mdfe.MDFe from the database; of the caller's data it needs only
// id_mdfe and the batch number. The manifest's rows, its access key included, must be in place
// beforehand.
void TOperacoesMDFe::gerarTX2MDFe(TMDFe& mdfe, double numeroLote) {
  const double id = mdfe.id_mdfe;
  // 1. The technical responsible's hash covers the manifest's key.
  if (!contexto_.consultaParametros().Active()) {
    contexto_.consultaParametros().ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    contexto_.consultaParametros().Open();
  }
  std::string hash;
  if (!contexto_.consultaParametros().IsEmpty() &&
      Inteiro(contexto_.consultaParametros(), "ENVIA_HASH_RESP_TECNICO") == 1) {
    auto chave =
        Consulta("SELECT /*PRG #8213*/ CHAVE_ACESSO FROM NORVA_FIS.MDFE WHERE ID_MDFE = :ID", {{"ID", Variant(id)}});
    // The hash stays empty if the parameters do not ask for it or the manifest is not found. It
    // reaches the header as :HASHCSRT, where the company's own parameter row decides whether it is
    // used.
    if (!chave->IsEmpty()) hash = contexto_.hashCSRTNFe(Trim(Texto(*chave, "CHAVE_ACESSO")));
  }
  // 2.
  auto cabecalho = Consulta("SELECT /*PRG #8213*/ " + Selecao(kCabecalho) + "\n" + kDeCabecalho,
                            {{"ID_MDFE", Variant(id)}, {"HASHCSRT", Variant(hash)}});
  // ID_3 is 'MDFe' followed by the key, and joining with a NULL key makes the whole column NULL. A
  // missing header row is treated in the same way, as empty text.
  const std::string id3 = cabecalho->IsEmpty() ? std::string() : Texto(*cabecalho, "ID_3");
  // Skips the four letters of 'MDFe' and takes the 44 characters of the key. The size test also
  // keeps substr from starting beyond the end of the text, which would throw.
  mdfe.chave_acesso = id3.size() > 4 ? id3.substr(4, 44) : std::string();
  // Stops before the list is cleared and before anything is stored, so the text already on the
  // manifest row remains.
  if (Trim(mdfe.chave_acesso).empty()) throw Exception("Atenção! A Chave de acesso não foi gerada corretamente!");
  // 3. Block 1.
  TStringList& l = mdfe.MDFe;
  // The list belongs to the caller's object and may hold an earlier text, which would otherwise
  // come before the new one.
  l.Clear();
  l.Add("incluirenviMDFe");
  // The format has no decimals, so batch 15 is written as idLote=15.
  l.Add("idLote=" + FormatFloat("0", numeroLote));
  l.Add("versao=3.00");
  contexto_.linhasTX2(l, *cabecalho);
  l.Add("salvarenviMDFe");
  cabecalho.reset();
  // The dates of the notes are checked once here, so all blocks of a text follow the same rules
  // even if a note comes into force meanwhile.
  const TParametros p = {
      {"ID_MDFE", Variant(id)},
      {"NT_2021_001", Variant(notaTecnicaVigente("2021.001", "1.01", id) ? 1.0 : 0.0)},
      {"NT_2021_002", Variant(notaTecnicaVigente("2021.002", "1.02", id) ? 1.0 : 0.0)},
      {"NT_2022_001", Variant(notaTecnicaVigente("2022.001", "1", id) ? 1.0 : 0.0)},
  };
  // Runs a statement with just the parameters it names and appends its rows to the same list. The
  // order of the calls below is therefore the order of the blocks in the text.
  auto bloco = [&](const char* sql, const std::string& abre, const std::string& fecha) {
    auto q = Consulta(sql, Com(p, sql));
    Blocos(contexto_, l, *q, abre, fecha);
  };
  // Blocks 2 and 3.
  bloco(kSqlCarregamento, "incluirinfMunCarrega", "salvarinfMunCarrega");
  bloco(kSqlPercurso, "incluirinfPercurso", "salvarinfPercurso");
  // Block 4: each unloading town with its documents by kind.
  auto municipios = Consulta(kSqlDescarga, {{"ID_MDFE", Variant(id)}});
  for (municipios->First(); !municipios->Eof(); municipios->Next()) {
    l.Add("incluirinfMunDescarga");
    contexto_.linhasTX2(l, *municipios);
    // Taken from the current town row and passed on as a Variant, it ties the four document
    // queries to this town.
    const Variant municipio = municipios->FieldByName("CODIGO_MUNICIPIO_IBGE").Value();
    const std::pair<const char*, std::string> tipos[] = {
        {kSqlCTe, "infCTe"}, {kSqlCT, "infCT"}, {kSqlNFe, "infNFe"}, {kSqlNF, "infNF"}};
    // The name builds both markers, for example incluirinfCTe and salvarinfCTe. Kinds without
    // documents in this town add no lines.
    for (const auto& [sql, nome] : tipos) {
      auto q = Consulta(sql, {{"ID_MDFE", Variant(id)}, {"MUNICIPIO", municipio}});
      Blocos(contexto_, l, *q, "incluir" + nome, "salvar" + nome);
    }
    // Closed only after the documents, so they stand inside their town's block. Moving this line
    // up would separate them from it.
    l.Add("salvarinfMunDescarga");
  }
  // Blocks 5 to 11.
  bloco(kSqlLacres, "incluirlacres", "salvarlacres");
  // The vehicle block precedes the CIOT, driver, trailer, toll and contracting party blocks.
  bloco(kSqlRodo, "incluirRodo", "salvarRodo");
  bloco(kSqlCIOT, "INCLUIRINFCIOT", "SALVARINFCIOT");
  bloco(kSqlCondutor, "incluircondutor", "salvarcondutor");
  bloco(kSqlReboque, "incluirveicReboque", "salvarveicReboque");
  bloco(kSqlVale, "incluirdisp", "salvardisp");
  bloco(kSqlContratante, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE");
  // Block 12: each insurance followed by its endorsements.
  auto seguros = Consulta(kSqlSeguro, {{"ID_MDFE", Variant(id)}});
  for (seguros->First(); !seguros->Eof(); seguros->Next()) {
    l.Add("incluirseg");
    contexto_.linhasTX2(l, *seguros);
    // Unlike a town, the insurance is closed before its child rows. Its endorsements are tied to
    // it only by following it directly, so they must be written before the loop moves to the next
    // insurance.
    l.Add("salvarseg");
    auto averbacoes = Consulta(kSqlAverbacao, {{"ID_SEGURO", seguros->FieldByName("ID_MDFE_SEGURO").Value()}});
    Blocos(contexto_, l, *averbacoes, "INCLUIRNAVER", "SALVARNAVER");
  }
  // Blocks 13 to 15.
  bloco(kSqlPagamento, "incluirinfPag", "salvarinfPag");
  // Components and instalments follow after all payments, each in a pass over the whole manifest.
  bloco(kSqlComponentes, "incluirComp", "salvarComp");
  bloco(kSqlPrazo, "incluirinfPrazo", "salvarinfPrazo");
  // 4.
  gravarTX2MDFe(mdfe);
}

// The last step of gerarTX2MDFe. An ordinary failure here does not reach the caller, so a normal
// return does not prove that the row was updated.
void TOperacoesMDFe::gravarTX2MDFe(const TMDFe& mdfe) {
  try {
    Executa("UPDATE /*PRG #8213*/ NORVA_FIS.MDFE SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_MDFE = :ID",
            {{"ARQUIVO", Variant(mdfe.MDFe.Text())}, {"ID", Variant(static_cast<double>(mdfe.id_mdfe))}});
  } catch (const EAbort&) {
    // An abort has its own handler so that it still ends the operation, instead of being swallowed
    // like the other errors.
    throw;
  } catch (const std::exception&) {
    // The text still goes to the server; only its copy on the row is missing.
  }
}
