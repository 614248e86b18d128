/*
 * Builds at compile time the SQL texts that read one note for the NF-e text file, for seven note
 * kinds, and hands them out by kind code. A header statement is a chain of shared fragments joined
 * by Junta: select columns first, then the fragment that carries FROM, then the joins, the WHERE
 * and the ORDER BY. Fragments work together through fixed aliases (NE or NS, E, CID, P, ENT_FOR,
 * PR, CID2, TRANS, ENT_TRANS), so a column fragment needs its join fragment in the same chain.
 * Item statements give the same column names for every kind. Nothing changes at run time; the
 * lookup at the end returns entries of a constant table.
 */
#include "printing/nfe_fontes.h"

#include <array>

namespace {

// Kind ES, the goods-receipt note of supplies: the recipient is the supplier's entity (the
// customer's when the note has no supplier), or the producer's rural property. The inner joins
// (company, its postal code and town, the recipient entity, its postal code and town, the
// company's parameters, the entry category) leave a note without them out of the file.
constexpr std::string_view kNotaEncontradaES = R"(SELECT /*PRG #8110*/ TO_CHAR(NE.NOTA_ENTRADA, 'FM000000000') NOTA,
       LPAD(NE.SERIE, 3, '0') SERIE,
       SUBSTR(TO_CHAR(ENT.ID_ENTIDADE, 'FM9999999999') || ' - ' || ENT.NOME, 1, 40) DESTINATARIO
  FROM NORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN NORVA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)";

// Statements are joined from shared fragments at compile time: Junta<a, b, ...>::Texto.
template <const std::string_view&... Partes>
struct Junta {
  // Holds the joined characters in static storage, one array per distinct list of fragments. The
  // lambda is called on the spot in a constant expression, so the joining costs nothing at run
  // time. The size is the sum of the fragment lengths plus one: fragments of 3 and 4 characters
  // give an array of 8.
  static constexpr auto Bytes = [] {
    // The empty braces set every element to zero. The loop below writes one character fewer than
    // the array holds, so the last element stays zero and the text is also terminated for code
    // that reads it as a C string through its data pointer.
    std::array<char, (Partes.size() + ... + 0) + 1> a{};
    std::size_t i = 0;
    // Walks the fragments in the order of the template arguments, so that order is the order of
    // the SQL text. Nothing is put between two fragments: each one must bring its own newline or
    // blank and, inside the select list, its own closing comma, or two SQL words would run
    // together at the joint.
    for (std::string_view p : {Partes...})
      for (char c : p) a[i++] = c;
    return a;
  }();
  // Leaves the terminating zero out of the length, so an 8-byte array gives a view of 7
  // characters. The view points into the static array above and stays valid for the whole run of
  // the program.
  static constexpr std::string_view Texto{Bytes.data(), Bytes.size() - 1};
};

// Header fragments of the kinds whose notes are goods-receipt notes (NE): the issuer and the
// note's identification, the recipient ENT_FOR (or its property PR), the totals, the carrier
// TRANS with its entity ENT_TRANS, the volumes and weights. Each ends with a comma.
#define RECV_NFE_VALOR(expr) "TO_CHAR(NVL(" expr ", 0), 'FM999999999999990.00')"
// An amount in the observations: "." between thousands, "," before the two decimals.
#define RECV_NFE_VALOR_BR(expr) "TRANSLATE(TO_CHAR(" expr ", 'FM999,999,999,999,990.00'), ',.', '.,')"

// The identification of an entry note: `chave` its access key kind, `natOp` and `indPag`.
#define RECV_NFE_IDENTIFICACAO_ENTRADA(chave, natOp, indPag)                                   \
  "SELECT /*PRG #8110*/\n"                                                                     \
  "       NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA, NE.ID_NOTA_FISCAL,\n" \
  "       TRIM(P.VERSAO_XML_NFE) versao,\n"                                                    \
  "       'NFe' || NORVA_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, '" chave             \
  "') id,\n"                                                                                   \
  "       NORVA.CODIGO_UF_IBGE(E.UF) cUF,\n"                                                   \
  "       LPAD(TO_CHAR(NE.SEQUENCIAL_NOTA_ENTRADA, 'FM999999999999'), 9, '0') cNF,\n"          \
  "       SUBSTR(" natOp                                                                       \
  ", 1, 60) natOp,\n"                                                                          \
  "       " indPag                                                                             \
  " indPag,\n"                                                                                 \
  "       NVL(MD.CODIGO, '55') mod,\n"                                                         \
  "       NVL(NORVA.SO_NUMERO(NE.SERIE), '1') serie,\n"                                        \
  "       TO_CHAR(NE.NOTA_ENTRADA, 'FM999999999999') nNF,\n"                                   \
  "       TO_CHAR(NE.DATA_EMISSAO, 'YYYY-MM-DD') dEmi,\n"                                      \
  "       TO_CHAR(NE.DATA_ENTRADA, 'YYYY-MM-DD') dSaiEnt,\n"                                   \
  "       '0' tpNF,\n"                                                                         \
  "       SUBSTR(NORVA_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, '" chave               \
  "'), 44, 1) cDV,\n"                                                                          \
  "       '1' finNFe,"
// Serves kinds ES, EC and DS. The arguments are quoted in two ways: the key kind is given bare
// because the macro pastes it inside SQL quotes, while the operation and the payment indicator are
// pasted as whole SQL expressions, so the constant zero has to bring its own quotes. The operation
// text is cut to 60 characters by the macro.
constexpr std::string_view kIdentificacaoEntrada =
    RECV_NFE_IDENTIFICACAO_ENTRADA("E", "NORVA_MAT.CONCATENA_CFOP_ENTRADA(NE.SEQUENCIAL_NOTA_ENTRADA)", "'0'");

// The issuing company E (its town CID) and the NF-e parameters P, the same for every kind.
constexpr std::string_view kEmitente = R"(
       TO_CHAR(CID.CODIGO_MUNICIPIO_IBGE, 'FM9999999') cMunFG,
       TO_CHAR(NVL(P.FORMATO_IMPRESSAO_DANFE, 1), 'FM9') tpImp,
       '1' tpEmis,
       TO_CHAR(NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2), 'FM9') tpAmb,
       '3' procEmi,)";
// The company's municipal registration and activity code; kind FE writes neither.
constexpr std::string_view kInscricaoMunicipal = R"(
       E.INSCRICAO_MUNICIPAL IM,
       CASE WHEN E.INSCRICAO_MUNICIPAL IS NULL THEN ' ' ELSE E.CNAE END CNAE,)";
// Keeps the same two column names as kInscricaoMunicipal, with a blank in each, so that kind FE's
// result has the same columns as the other headers and a reader that looks them up by name still
// finds them.
constexpr std::string_view kSemInscricaoMunicipal = R"(
       ' ' IM, ' ' CNAE,)";
// The phone is left-padded with blanks to 11 characters, characters 2 to 11 are taken and the
// blanks removed. An 11-character value thus loses its first character, a 10-character one is kept
// whole, and an 8-character one comes out as its 8 characters. The fragment ends with a newline
// after its comma because the name and registration fragment that follows starts without one.
constexpr std::string_view kEmitenteEndereco = R"(
       TRIM(P.VERSAO_PROCESSO_EMISSAO_NFE) verProc,
       TRIM(E.RAZAO_SOCIAL) xNome, TRIM(E.NOME_FANTASIA) xFant,
       NORVA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J') IE,
       ' ' IEST,
       LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') CNPJ,
       E.ENDERECO xLgr, NVL(E.NUMERO, 'SN') nro, ' ' xCpl, E.BAIRRO xBairro,
       TO_CHAR(CID.CODIGO_MUNICIPIO_IBGE, 'FM9999999') cMun,
       INITCAP(TRIM(CID.NOME)) xMun, E.UF UF,
       REPLACE(E.CEP, '-', '') CEP,
       '1058' cPais, 'BRASIL' xPais,
       REPLACE(SUBSTR(LPAD(NORVA.SO_NUMERO(E.TELEFONE), 11, ' '), 2, 10), ' ', '') fone,
)";

// The recipient's name and state registration: the entity's, or the property's registration
// column `inscricao` (the producer's or the state one) when the note names a property PR.
#define RECV_NFE_NOME_IE_DEST(inscricao)                                                           \
  "       TRIM(SUBSTR(ENT_FOR.NOME, 1, 60)) xNomedest,\n"                                          \
  "       CASE WHEN PR.ID_PROPRIEDADE_RURAL IS NULL\n"                                             \
  "            THEN NORVA.COMPLETAR_IE(ENT_FOR.RG_INSCRICAO, ENT_FOR.UF, ENT_FOR.TIPO_ENTIDADE)\n" \
  "            ELSE NORVA.COMPLETAR_IE(PR." inscricao ", NVL(CID2.UF, ENT_FOR.UF), 'P') END IEdest,\n"
// Used by every kind but EC. The name is the entity's even when the note names a property; only
// the registration changes. The property's registration is completed for the state of CID2, the
// town of the entity's postal code, or for the entity's own state when CID2 gives none, and with
// type 'P' in place of the entity's type. The chain must join ENT_FOR, CID2 and a PR that has the
// column INSCRICAO_PRODUTOR.
constexpr std::string_view kNomeIeProdutor = RECV_NFE_NOME_IE_DEST("INSCRICAO_PRODUTOR");
// Kind EC's variant. It reads INSCRICAO_ESTADUAL, which the cooperative property joined by
// kJuncaoCooperadoEC supplies; the property joined for outgoing notes does not expose that column,
// so this fragment can't be swapped into kinds DE or A.
constexpr std::string_view kNomeIeCooperado = RECV_NFE_NOME_IE_DEST("INSCRICAO_ESTADUAL");
#undef RECV_NFE_NOME_IE_DEST

// The recipient's tax id and address up to its district; the town, the country and the phone
// follow in each kind's own fragments.
#define RECV_NFE_CNPJ_DEST \
  "LPAD(NORVA.SO_NUMERO(ENT_FOR.CPF_CNPJ), CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'J' THEN 14 ELSE 11 END, '0')"
// One test, whether the property has a street, decides street, number and district together, so
// the parts of two addresses are not mixed. A property with a street gives that street, 'SN' as
// the number and its district or a blank. A property without a street gives the entity's street,
// number and district, even if the property's own district is filled in.
constexpr std::string_view kEnderecoDestinatario = R"(
       NVL(PR.ENDERECO, ENT_FOR.ENDERECO) xLgrdest,
       CASE WHEN PR.ENDERECO IS NULL THEN NVL(ENT_FOR.NUMERO, 'SN') ELSE 'SN' END nrodest,
       ' ' xCpldest,
       CASE WHEN PR.ENDERECO IS NULL THEN ENT_FOR.BAIRRO ELSE NVL(PR.BAIRRO, ' ') END xBairrodest,)";
// Takes the phone as an SQL expression, because the kinds differ in whose phone comes first, and
// cuts it to ten characters as the issuer's phone is cut. The postal code is chosen on its own,
// the property's first and else the entity's, without looking at which street
// kEnderecoDestinatario picked.
#define RECV_NFE_CEP_FONE_DEST(fone)                               \
  "\n       REPLACE(NVL(PR.CEP, ENT_FOR.CEP), '-', '') CEPdest,\n" \
  "       REPLACE(SUBSTR(LPAD(NORVA.SO_NUMERO(" fone "), 11, ' '), 2, 10), ' ', '') fonedest,"
// The entity's phone comes first and the property's only fills in when the entity has none. Used
// by every kind but EC. PR is joined by a left join in these kinds, so its phone is simply null
// for a note without a property.
constexpr std::string_view kCepFoneDestinatario = RECV_NFE_CEP_FONE_DEST("NVL(ENT_FOR.TELEFONE, PR.TELEFONE)");
// A cooperative member's property phone comes first.
constexpr std::string_view kCepFonePropriedade = RECV_NFE_CEP_FONE_DEST("NVL(PR.TELEFONE, ENT_FOR.TELEFONE)");
#undef RECV_NFE_CEP_FONE_DEST

// The totals of a goods-receipt note: the entry functions and the credited tax lines.
#define RECV_NFE_SOMA_IMPOSTO(tipo)                                                                                \
  "TO_CHAR(NVL((SELECT SUM(TE.IMPOSTO_CREDITADO) FROM NORVA_MAT.TRIBUTACAO_ENTRADA TE\n"                           \
  "                     WHERE TE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND TE.CODIGO_TIPO_IMPOSTO " \
  "= " tipo "), 0), 'FM999999999999990.00')"
// Column names and order match RECV_NFE_TOTAIS_SAIDA, the outgoing counterpart. Amounts pass
// through RECV_NFE_VALOR, so null becomes "0.00" and 12.5 becomes "12.50"; insurance and import
// tax have no source and are a blank. The freight is blank only when the company's parameter is
// exactly 0; a null parameter falls into the ELSE and shows the amount. A note without lines of a
// tax type gets "0.00" for it. Freight type 'C' gives mode '0'; anything else, null included,
// gives '1'.
constexpr std::string_view kTotaisEntrada =
    "\n       " RECV_NFE_VALOR("NORVA_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA)") " vBC_ICMS,\n"
    "       " RECV_NFE_VALOR("NORVA_MAT.F_VALOR_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA)") " vICMS,\n"
    "       " RECV_NFE_VALOR("NORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA)") " vBCST_ICMS,\n"
    "       " RECV_NFE_VALOR("NORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NE.SEQUENCIAL_NOTA_ENTRADA)") " vST,\n"
    "       " RECV_NFE_VALOR("NE.TOTAL_PRODUTOS") " vProd,\n"
    "       CASE WHEN P.EXIBE_VALOR_FRETE_NFE = 0 THEN ' ' ELSE " RECV_NFE_VALOR("NE.FRETE") " END vFrete,\n"
    "       ' ' vSeg,\n"
    "       " RECV_NFE_VALOR("NE.DESCONTOS") " vDesc,\n"
    "       ' ' vII,\n"
    "       " RECV_NFE_SOMA_IMPOSTO("2") " vIPI,\n"
    "       " RECV_NFE_SOMA_IMPOSTO("3") " vPIS,\n"
    "       " RECV_NFE_SOMA_IMPOSTO("4") " vCOFINS,\n"
    "       " RECV_NFE_VALOR("NE.DESPESAS_ACESSORIAS") " vOutro,\n"
    "       " RECV_NFE_VALOR("NE.VALOR_TOTAL") " vNF,\n"
    "       CASE WHEN NE.TIPO_FRETE = 'C' THEN '0' ELSE '1' END modFrete,";

// The carrier's columns, each from TRANS and ENT_TRANS.
#define RECV_NFE_TRANS_CNPJ                                                                      \
  "CASE WHEN TRANS.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'X05|'"                                \
  " WHEN ENT_TRANS.TIPO_ENTIDADE = 'J' THEN 'X04|' || LPAD(NORVA.SO_NUMERO(TRANS.CGC), 14, '0')" \
  " ELSE 'X05|' || LPAD(NORVA.SO_NUMERO(ENT_TRANS.CPF_CNPJ), 11, '0') END"
// Each RECV_NFE_TRANS_ macro of a carrier column holds a bare expression without its alias, so
// that the same text can stand alone in the select list or become the ELSE branch of
// RECV_NFE_TRANS_OU. The NVL covers the note without a carrier, for which the left join leaves
// TRANS null.
#define RECV_NFE_TRANS_NOME "NVL(TRANS.RAZAO_SOCIAL, ' ')"
// Comes from the town text on the carrier's own row, with no lookup by postal code and no change
// of case, unlike the issuer's and the recipient's towns, which are read through CID and CID2.
#define RECV_NFE_TRANS_MUN "NVL(TRANS.CIDADE, ' ')"
#define RECV_NFE_TRANS_UF "NVL(TRANS.UF, ' ')"
// Only a company carrier has its registration written. With no carrier, or with a carrier that has
// no entity row, the comparison with 'J' is not true and the ELSE gives a blank.
#define RECV_NFE_TRANS_IE                                                                                    \
  "CASE WHEN ENT_TRANS.TIPO_ENTIDADE = 'J' THEN NORVA.COMPLETAR_IE(TRANS.INSCRICAO_ESTADUAL, TRANS.UF, 'J')" \
  " ELSE ' ' END"
// Joins street and number with a blank between them and trims the result, so a street without a
// number leaves no trailing blank and a number without a street no leading one. The first branch
// is needed because with both missing the trimmed text would be empty rather than the single blank
// the other carrier columns give.
#define RECV_NFE_TRANS_ENDER                                           \
  "CASE WHEN TRANS.ENDERECO IS NULL AND TRANS.NUMERO IS NULL THEN ' '" \
  " ELSE TRIM(TRANS.ENDERECO || ' ' || TRANS.NUMERO) END"
// The five carrier columns after the tax id, with their aliases. The tax id is left out because
// kTransportadora and kTransportadoraFE write it differently and put it in front. It starts
// without a newline and ends with a comma, so it must follow a newline and come before another
// column.
#define RECV_NFE_TRANSPORTADORA_NOME \
  "       " RECV_NFE_TRANS_NOME      \
  " xNome_TRANS,\n"                  \
  "       " RECV_NFE_TRANS_MUN       \
  " xMun_TRANS,\n"                   \
  "       " RECV_NFE_TRANS_UF        \
  " UF_TRANS,\n"                     \
  "       " RECV_NFE_TRANS_IE        \
  " IE_TRANS,\n"                     \
  "       " RECV_NFE_TRANS_ENDER " xEnder_TRANS,"
// A cattle settlement's note: the carrier's own tax id kind ("X05| " without a carrier).
constexpr std::string_view kTransportadoraFE =
    "\n       CASE WHEN TRANS.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 'X05| '\n"
    "            WHEN ENT_TRANS.TIPO_ENTIDADE = 'J' THEN 'X04|' || LPAD(NORVA.SO_NUMERO(TRANS.CGC), 14, '0')\n"
    "            ELSE 'X05|' || LPAD(NORVA.SO_NUMERO(TRANS.CGC), 11, '0') END "
    "CPF_CNPJ_TRANS,\n" RECV_NFE_TRANSPORTADORA_NOME;
// Used by kinds ES, EC and A. Tag and tax id travel in one column parted by '|': a company carrier
// gives "X04|" and 14 digits, any other "X05|" and 11. It differs from kTransportadoraFE in two
// points: a note without a carrier gives "X05|" with no blank after the bar, and a carrier that is
// not a company is identified by its entity's tax id instead of the one on the carrier's row.
constexpr std::string_view kTransportadora =
    "\n       " RECV_NFE_TRANS_CNPJ " CPF_CNPJ_TRANS,\n" RECV_NFE_TRANSPORTADORA_NOME;
#undef RECV_NFE_TRANSPORTADORA_NOME

// A carrier without a tax id gives way to the recipient (freight "F") or to the issuing
// company (freight "C") in every carrier column.
#define RECV_NFE_SEM_CNPJ                       \
  "TRANS.SEQUENCIAL_TRANSPORTADORA IS NOT NULL" \
  " AND NORVA.SO_NUMERO(NVL(TRANS.CGC, ENT_TRANS.CPF_CNPJ)) IS NULL"
// Chooses among three expressions for one column. The substitutes apply only when a carrier row
// exists, neither it nor its entity has a tax id, and the freight type is 'F' or 'C'; a note with
// no carrier, or with any other freight type, keeps the carrier's expression and so its blanks.
// RECV_NFE_FRETE is not a parameter: it is expanded where the final constant is defined and has to
// be defined at that point.
#define RECV_NFE_TRANS_OU(transportadora, destinatario, empresa)                        \
  "CASE WHEN " RECV_NFE_SEM_CNPJ " AND " RECV_NFE_FRETE " = 'F' THEN " destinatario     \
  "\n            WHEN " RECV_NFE_SEM_CNPJ " AND " RECV_NFE_FRETE " = 'C' THEN " empresa \
  "\n            ELSE " transportadora " END"
// All six carrier columns go through the same test, so the carrier is replaced as a whole; a
// column added without RECV_NFE_TRANS_OU would put a carrier's datum beside the recipient's or the
// issuer's. The recipient stands in with its entity's address, not with the property PR. The chain
// needs E, CID, ENT_FOR, CID2, TRANS and ENT_TRANS, plus the alias named by RECV_NFE_FRETE.
#define RECV_NFE_TRANSPORTADORA_OU_SUBSTITUTO \
  "\n       " RECV_NFE_TRANS_OU( \
        RECV_NFE_TRANS_CNPJ, \
        "CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'J' THEN 'X04|' ELSE 'X05|' END || " RECV_NFE_CNPJ_DEST, \
        "'X04|' || LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0')") " CPF_CNPJ_TRANS,\n" \
    "       " RECV_NFE_TRANS_OU(RECV_NFE_TRANS_NOME, "TRIM(SUBSTR(ENT_FOR.NOME, 1, 60))", \
                               "TRIM(E.RAZAO_SOCIAL)") " xNome_TRANS,\n" \
    "       " RECV_NFE_TRANS_OU(RECV_NFE_TRANS_MUN, "NVL(INITCAP(TRIM(CID2.NOME)), ENT_FOR.CIDADE)", \
                               "INITCAP(TRIM(CID.NOME))") " xMun_TRANS,\n" \
    "       " RECV_NFE_TRANS_OU(RECV_NFE_TRANS_UF, "ENT_FOR.UF", "E.UF") " UF_TRANS,\n" \
    "       " RECV_NFE_TRANS_OU(RECV_NFE_TRANS_IE, \
                               "NORVA.COMPLETAR_IE(ENT_FOR.RG_INSCRICAO, ENT_FOR.UF, ENT_FOR.TIPO_ENTIDADE)", \
                               "NORVA.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, 'J')") " IE_TRANS,\n" \
    "       " RECV_NFE_TRANS_OU(RECV_NFE_TRANS_ENDER, "TRIM(ENT_FOR.ENDERECO || ' ' || NVL(ENT_FOR.NUMERO, 'SN'))", \
                               "TRIM(E.ENDERECO || ' ' || NVL(E.NUMERO, 'SN'))") " xEnder_TRANS,"
// The freight mode, on the note itself or (a return to a supplier) on its return record ND.
#define RECV_NFE_FRETE "NE.TIPO_FRETE"
// Kind DS's carrier columns, with the freight mode on the entry note. The text is fixed here: the
// preprocessor replaces RECV_NFE_FRETE at this line, so later definitions of that macro don't
// alter this constant.
constexpr std::string_view kTransportadoraOuSubstituto = RECV_NFE_TRANSPORTADORA_OU_SUBSTITUTO;
#undef RECV_NFE_FRETE
// The macro is undefined before it is defined again, because a second definition with a different
// body is not allowed without an #undef between them. The same large text is then expanded once
// more with the new column.
#define RECV_NFE_FRETE "ND.TIPO_FRETE"
// Kind DE's version. It reads ND, which kObservacaoDE joins, so it can't be used in a chain
// without that fragment.
constexpr std::string_view kTransportadoraOuSubstitutoDevolucao = RECV_NFE_TRANSPORTADORA_OU_SUBSTITUTO;
#undef RECV_NFE_FRETE
#define RECV_NFE_FRETE "NS.TIPO_FRETE"
// Kind F's version. Kind A, the other outgoing kind with its freight type on NS, uses the plain
// kTransportadora and so makes no substitution.
constexpr std::string_view kTransportadoraOuSubstitutoSaida = RECV_NFE_TRANSPORTADORA_OU_SUBSTITUTO;
#undef RECV_NFE_FRETE
#undef RECV_NFE_TRANSPORTADORA_OU_SUBSTITUTO

// The volumes' kind and the weights of a goods-receipt note.
#define RECV_NFE_PESO(valor)                                                      \
  "CASE WHEN P.EXIBE_PESO_NFE_ENTRADA = 0 THEN ' ' ELSE TO_CHAR(ROUND(NVL(" valor \
  ", 0), CAST(NVL(P.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM999999999999990.000') END"
// Weights are rounded to the company's number of decimals, 3 when it is null, but the mask prints
// three decimals whatever that number is: 12.3456 becomes "12.346" by default and "12.350" with
// the parameter at 2. A null weight counts as zero and gives "0.000". A parameter of exactly 0 in
// EXIBE_PESO_NFE_ENTRADA blanks both weights. Used by kinds ES, EC and DS.
constexpr std::string_view kEspeciePesosEntrada =
    "\n       NVL(NE.ESPECIE_VOLUMES, ' ') esp,\n"
    "       " RECV_NFE_PESO("NE.PESO_LIQUIDO") " pesoL,\n"
    "       " RECV_NFE_PESO("NE.PESO_BRUTO") " pesoB,";

// The issuing company E and its town CID; the company's parameters P; the entry category CAT
// and its model MD; the selection of the notes of key 1.
#define RECV_NFE_JUNCAO_EMPRESA(nota)                        \
  "\n  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = " nota \
  ".CODIGO_EMPRESA"                                          \
  "\n  JOIN NORVA_FIN.CEP CEP ON CEP.CEP = E.CEP"            \
  "\n  JOIN NORVA_FIN.CIDADE CID ON CID.CODIGO_CIDADE = CEP.CODIGO_CIDADE"
// Comes right after the fragment with FROM, ahead of the other joins, because later joins may use
// E; kind DS tests E.RAMO_ATIVIDADE in an ON clause. The town is reached through the company's
// postal code, and the inner joins need that code to be present in the postal code table in the
// same form.
constexpr std::string_view kJuncaoEmpresa = RECV_NFE_JUNCAO_EMPRESA("NE");
constexpr std::string_view kJuncaoParametrosCategoria = R"(
  JOIN NORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CAT.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN NORVA_VEN.ENTIDADE ENT_TRANS ON ENT_TRANS.ID_ENTIDADE = TRANS.ID_ENTIDADE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1))";

// Kind ES's own columns and joins.
constexpr std::string_view kDestinatarioES = R"(
       ' ' ISUF,
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END TAG_E02_03,
       )" RECV_NFE_CNPJ_DEST R"( CNPJdest,)";
// Town, state and country for kinds that have no rule for foreign recipients; the country is a
// constant. Those kinds join CID2 with an inner join, so the fallbacks to the entity serve a town
// row whose name or state is null, not a missing town. The town is that of the entity's postal
// code, also when the address is the property's.
constexpr std::string_view kMunicipioES = R"(
       TO_CHAR(CID2.CODIGO_MUNICIPIO_IBGE, 'FM9999999') cMundest,
       NVL(INITCAP(TRIM(CID2.NOME)), ENT_FOR.CIDADE) xMundest,
       NVL(CID2.UF, ENT_FOR.UF) UFdest,
       '1058' cPaisdest, 'BRASIL' xPaisdest,)";
// The carrier's plate comes first and the plate on the note's record second; blanks, hyphens and
// dots are then removed, so "ABC-1234" becomes "ABC1234", and a missing plate gives a blank. The
// plate's state is picked by the same preference but on its own. The argument is the alias of the
// record that holds PLACA_VEICULO and UF_PLACA.
#define RECV_NFE_PLACA(nota)                                            \
  "\n       NVL(REPLACE(REPLACE(REPLACE(NVL(TRANS.PLACA_VEICULO, " nota \
  ".PLACA_VEICULO), ' ', ''), '-', ''), '.', ''), ' ')"                 \
  " placa,\n"                                                           \
  "       NVL(NVL(TRANS.UF_PLACA, " nota ".UF_PLACA), ' ') UF_placa,"
// Only kind ES among the entry kinds uses the plate macro: EC and DS write blanks through
// kSemPlaca, and FE finds its plate in the cattle weighings.
constexpr std::string_view kPlacaES = RECV_NFE_PLACA("NE");
// Writes the two plate columns as blanks for kinds EC and DS, so that the result keeps the columns
// that RECV_NFE_PLACA gives elsewhere.
constexpr std::string_view kSemPlaca = R"(
       ' ' placa, ' ' UF_placa,)";
// The number of volumes is the sum of the items' QUANTIDADE_UND; the mask has no decimals, so the
// sum is rounded to a whole number, and a note without items gives "0". Inside the subquery IE is
// the item table, not the column alias IE of the issuer's registration. Shared by kinds ES and EC.
constexpr std::string_view kVolumesES = R"(
       ' ' RNTC, ' ' marca, ' ' nVol, ' ' nLacre, ' ' infAdFisco,
       TO_CHAR(NVL((SELECT SUM(IE.QUANTIDADE_UND) FROM NORVA_MAT.ITEM_ENTRADA IE
                     WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), 0), 'FM999999999999999') qVol,)";
// Puts the additional observations first, closed with ". ", and then the first 255 characters of
// the trimmed observations: "Lote 7" and "Entregar hoje" give "Lote 7. Entregar hoje". Line breaks
// are removed, not replaced by blanks. This is the last column, hence no comma, and the same
// fragment carries the FROM; a new column must go in an earlier fragment and a join in a later
// one.
constexpr std::string_view kObservacaoES = R"(
       TRIM(REPLACE(REPLACE(CASE WHEN TRIM(NE.OBSERVACOES_ADICIONAIS) IS NULL THEN NULL
                                 ELSE NE.OBSERVACOES_ADICIONAIS || '. ' END
                            || SUBSTR(TRIM(NE.OBSERVACOES), 1, 255), CHR(13), ''), CHR(10), '')) infCpl
  FROM NORVA_MAT.NOTA_ENTRADA NE)";
// ENT_FOR is the supplier's entity, or the customer's when there is no supplier or the supplier
// has no entity. F and CL are left joins because a note may have just one of them, but ENT_FOR is
// an inner join, so a note that leads to no entity is dropped. The same holds for an entity whose
// postal code or town isn't found.
constexpr std::string_view kJuncaoFornecedorCliente = R"(
  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = NVL(F.ID_ENTIDADE, CL.ID_ENTIDADE)
  JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE)";
// A left join: a note without a property leaves PR null, and the registration, address, postal
// code and phone expressions then fall back to the entity. Adding a condition on PR to the WHERE
// would drop those notes.
constexpr std::string_view kJuncaoProdutorES = R"(
  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL)";
// Takes the carrier from the entry note itself, for kinds ES and EC. It stands before
// kJuncaoParametrosCategoria, which reads TRANS.ID_ENTIDADE to find the carrier's entity.
constexpr std::string_view kJuncaoTransportadoraNota = R"(
  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANS ON TRANS.SEQUENCIAL_TRANSPORTADORA = NE.SEQUENCIAL_TRANSPORTADORA)";
// Closes every entry header and so must be the last fragment of the chain. Notes come out by
// number; the order of two notes with the same number is not fixed.
constexpr std::string_view kOrdemEntrada = R"(
 ORDER BY NE.NOTA_ENTRADA)";

// The chain shows the order the others keep: the identification with its SELECT, issuer,
// recipient, totals, carrier, volumes and weights, then kObservacaoES, which ends the columns and
// opens the FROM, then the joins, the WHERE and the order. The recipient fragments read ENT_FOR,
// PR and CID2, which only exist through kJuncaoFornecedorCliente and kJuncaoProdutorES; replacing
// one side means checking the other.
constexpr std::string_view kCabecalhoES =
    Junta<kIdentificacaoEntrada, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor, kDestinatarioES,
          kEnderecoDestinatario, kMunicipioES, kCepFoneDestinatario, kTotaisEntrada, kTransportadora, kPlacaES,
          kVolumesES, kEspeciePesosEntrada, kObservacaoES, kJuncaoEmpresa, kJuncaoFornecedorCliente, kJuncaoProdutorES,
          kJuncaoTransportadoraNota, kJuncaoParametrosCategoria, kOrdemEntrada>::Texto;

// Kind EC, a cooperative member's milk delivery: as ES, the recipient's property being the
// member's cooperative property, whose tax id (a company's, then E02) and state registration
// stand for the member's; its phone first; no plate.
constexpr std::string_view kDestinatarioEC = R"(
       ' ' ISUF,
       CASE WHEN NORVA.SO_NUMERO(PR.CNPJ) IS NOT NULL OR ENT_FOR.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END TAG_E02_03,
       CASE WHEN NORVA.SO_NUMERO(PR.CNPJ) IS NOT NULL THEN LPAD(NORVA.SO_NUMERO(PR.CNPJ), 14, '0')
            ELSE )" RECV_NFE_CNPJ_DEST R"( END CNPJdest,)";
// Uses the same alias PR as kind ES but reads the cooperative's table, which also gives the CNPJ
// and INSCRICAO_ESTADUAL columns that kDestinatarioEC and kNomeIeCooperado need. The address
// fragments work unchanged because they only know the alias.
constexpr std::string_view kJuncaoCooperadoEC = R"(
  LEFT JOIN NORVA_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL)";

// Differs from kCabecalhoES in five fragments: the registration, the recipient's tax id, the
// postal code and phone, the plate and the property's join. The first two read columns of the
// cooperative property, so they and kJuncaoCooperadoEC must be changed together. Totals, carrier,
// volumes and observations are those of kind ES.
constexpr std::string_view kCabecalhoEC =
    Junta<kIdentificacaoEntrada, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeCooperado, kDestinatarioEC,
          kEnderecoDestinatario, kMunicipioES, kCepFonePropriedade, kTotaisEntrada, kTransportadora, kSemPlaca,
          kVolumesES, kEspeciePesosEntrada, kObservacaoES, kJuncaoEmpresa, kJuncaoFornecedorCliente, kJuncaoCooperadoEC,
          kJuncaoTransportadoraNota, kJuncaoParametrosCategoria, kOrdemEntrada>::Texto;

// Kind DS, a customer's return of a sale (NORVA_VEN.DEVOLUCAO_CLIENTE, which also names the
// carrier): the recipient is the customer's entity, or the customer's rural property when the
// issuing company is agricultural; a foreign customer (entity type "E") has no tax id, town
// "9999999" "Exterior", state "EX" and its own country.
constexpr std::string_view kNotaEncontradaDS = R"(SELECT /*PRG #8110*/ TO_CHAR(NE.NOTA_ENTRADA, 'FM000000000') NOTA,
       LPAD(NE.SERIE, 3, '0') SERIE,
       SUBSTR(TO_CHAR(CL.CODIGO_CLIENTE, 'FM9999999999') || ' - ' || CL.RAZAO_SOCIAL, 1, 40) DESTINATARIO
  FROM NORVA_MAT.NOTA_ENTRADA NE
  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA)";
// Shared by kinds DS and F, which both join the customer as CL; the first 9 characters of its
// SUFRAMA number are written. An entity of type 'E' is not of type 'J', so a foreign customer gets
// '03' as its tag, with a blank in place of the tax id.
constexpr std::string_view kDestinatarioExterior = R"(
       NVL(SUBSTR(CL.SUFRAMA, 1, 9), ' ') ISUF,
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END TAG_E02_03,
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'E' THEN ' ' ELSE )" RECV_NFE_CNPJ_DEST R"( END CNPJdest,)";
// Town, code and state turn on the entity type, while the country doesn't look at it: a customer
// with no country row, or with country code -1, is written as 1058 BRASIL, and any other gets the
// code and name from PA. CID2 is a left join in the kinds that use this fragment, so the fixed
// foreign values are also what fills the columns when no town is found.
constexpr std::string_view kMunicipioExterior = R"(
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'E' THEN '9999999' ELSE TO_CHAR(CID2.CODIGO_MUNICIPIO_IBGE, 'FM9999999') END cMundest,
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'E' THEN 'Exterior' ELSE NVL(INITCAP(TRIM(CID2.NOME)), ENT_FOR.CIDADE) END xMundest,
       CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'E' THEN 'EX' ELSE NVL(CID2.UF, ENT_FOR.UF) END UFdest,
       CASE WHEN NVL(PA.CODIGO_PAIS, -1) = -1 THEN '1058' ELSE TO_CHAR(PA.CODIGO_PAIS, 'FM99999') END cPaisdest,
       CASE WHEN NVL(PA.CODIGO_PAIS, -1) = -1 THEN 'BRASIL' ELSE PA.NOME END xPaisdest,)";
// Volumes are the sum of the returned quantities under the return record DC, rounded to a whole
// number, "0" without rows. The note's own observations, cut to 255 characters, go to infAdFisco
// here, whereas kind ES puts them in infCpl; this leaves infCpl of kind DS with the additional
// observations alone.
constexpr std::string_view kVolumesDS = R"(
       ' ' RNTC, ' ' marca, ' ' nVol, ' ' nLacre,
       NVL(SUBSTR(NE.OBSERVACOES, 1, 255), ' ') infAdFisco,
       TO_CHAR(NVL((SELECT SUM(DI.QUANTIDADE) FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DI
                     WHERE DI.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE), 0), 'FM999999999999999') qVol,)";
// Joins DC together with the FROM because both the volumes and the carrier are read from it. The
// inner join keeps out an entry note that has no customer return record. The additional
// observations are passed on as stored, line breaks included.
constexpr std::string_view kObservacaoDS = R"(
       NE.OBSERVACOES_ADICIONAIS infCpl
  FROM NORVA_MAT.NOTA_ENTRADA NE
  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE DC ON DC.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)";
// The test for an agricultural company stands in the ON clause of PR: with another line of
// business PR is null and the entity's address is used, whereas the same test in the WHERE would
// drop the note. It reads E, so kJuncaoEmpresa has to come first. Postal code and town are left
// joins so that a foreign customer passes; kDestinatarioLocalizado restores the requirement for
// the others. The carrier comes from DC, not from the note.
constexpr std::string_view kJuncaoClienteDS = R"(
  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NE.CODIGO_CLIENTE
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  LEFT JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE
  LEFT JOIN NORVA_FIS.PAIS PA ON PA.CODIGO_PAIS = CL.CODIGO_PAIS
  LEFT JOIN NORVA_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'
  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANS ON TRANS.SEQUENCIAL_TRANSPORTADORA = DC.SEQUENCIAL_TRANSPORTADORA)";
// A national customer's postal code and town are inner joins, as for kind ES.
constexpr std::string_view kDestinatarioLocalizado = R"(
   AND (CID2.CODIGO_CIDADE IS NOT NULL OR ENT_FOR.TIPO_ENTIDADE = 'E'))";

// kDestinatarioLocalizado starts with AND and must stay behind kJuncaoParametrosCategoria, which
// opens the WHERE, and ahead of the order. The identification, totals and weights are the entry
// kinds' own, since this return is itself an entry note; the recipient's fragments are the ones
// shared with kind F.
constexpr std::string_view kCabecalhoDS =
    Junta<kIdentificacaoEntrada, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor,
          kDestinatarioExterior, kEnderecoDestinatario, kMunicipioExterior, kCepFoneDestinatario, kTotaisEntrada,
          kTransportadoraOuSubstituto, kSemPlaca, kVolumesDS, kEspeciePesosEntrada, kObservacaoDS, kJuncaoEmpresa,
          kJuncaoClienteDS, kJuncaoParametrosCategoria, kDestinatarioLocalizado, kOrdemEntrada>::Texto;

// The outgoing notes the customer return sends back: the stored access key or, without one,
// the note's identification; the customer's tax id for a company customer, else the issuer's.
constexpr std::string_view kReferenciadasDS = R"(SELECT /*PRG #8110*/
       NF.CHAVE_ACESSO refNFe,
       NORVA.CODIGO_UF_IBGE(E.UF) cUF,
       TO_CHAR(NS.DATA_EMISSAO, 'YYMM') AAMM,
       CASE WHEN ENT.TIPO_ENTIDADE = 'J' THEN LPAD(NORVA.SO_NUMERO(ENT.CPF_CNPJ), 14, '0')
            ELSE LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') END CNPJ,
       '01' mod,
       NVL(NORVA.SO_NUMERO(NS.SERIE), '1') serie,
       TO_CHAR(NS.NOTA_SAIDA, 'FM999999999999') nNF,
       ' Nota fiscal Nro. ' || TO_CHAR(NS.NOTA_SAIDA, 'FM999999999999') || ' emitida em: ' ||
         TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY') observacao,
       NS.ID_NOTA_FISCAL, 'D' TIPO
  FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC
  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE
  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA
  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN NORVA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA
 ORDER BY NS.NOTA_SAIDA)";

// Kind FE, the company's own entry note of a cattle purchase (the settlement A when the note is
// one's, through ACERTO_NOTA_FISCAL; the purchase order OC, the settlement's or the note's):
// the recipient the supplier's entity as producer PEC, with the note's property PR; a foreign
// supplier (state "EX") keeps its own address, town "9999999" "EXTERIOR" and its country.
// The carrier TC: the carriers of the order's cattle receptions for a settlement's note, else
// the note's own; carriers that disagree leave none and make the payment indicator "2".
#define RECV_NFE_CFOP_MAIOR(nota)                                                                    \
  "(SELECT MAX(CAST(TE.CODIGO_NATUREZA_OPERACAO AS NUMERIC)) FROM NORVA_MAT.TRIBUTACAO_ENTRADA TE\n" \
  "                     WHERE TE.SEQUENCIAL_NOTA_ENTRADA = " nota ")"
// The operation is the highest operation code among the note's tax lines with its name, such as
// "1101 - " and the description; a note without tax lines has none. For the payment indicator, the
// days come from the settlement's payments when there is a settlement and otherwise from the
// note's payment condition; the two tests on A.ID_ACERTO exclude each other. No instalment gives
// '2', days that add up to 0 give '0', and 0 and 30 days add up to 30 and give '1'.
constexpr std::string_view kIdentificacaoFE = RECV_NFE_IDENTIFICACAO_ENTRADA(
    "EG",
    "(SELECT TO_CHAR(N.CODIGO_NATUREZA_OPERACAO, 'FM0000') || ' - ' || N.DESCRICAO FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
    "               WHERE N.CODIGO_NATUREZA_OPERACAO = " RECV_NFE_CFOP_MAIOR("NE.SEQUENCIAL_NOTA_ENTRADA") ")",
    "CASE WHEN TC.TRANSPORTADORAS > 1 THEN '2'\n"
    "            ELSE (SELECT CASE WHEN COUNT(*) = 0 THEN '2' WHEN SUM(NVL(D.DIAS, 0)) = 0 THEN '0' ELSE '1' END\n"
    "                    FROM (SELECT AFP.QUANTIDADE_DIAS DIAS FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AFP\n"
    "                           WHERE A.ID_ACERTO IS NOT NULL AND AFP.ID_ACERTO = A.ID_ACERTO\n"
    "                          UNION ALL\n"
    "                          SELECT PC.QUANTIDADE_DIAS FROM NORVA_VEN.PARCELA_CONDICAO PC\n"
    "                           WHERE A.ID_ACERTO IS NULL\n"
    "                             AND PC.CODIGO_CONDICAO_PAGAMENTO = NE.SEQUENCIAL_CONDICAO_PAGAMENTO) D) END");
// Covers what takes three fragments in the other kinds, from the tax id to the country, because
// each part tests for a foreign supplier first. The tax id is then the producer's CNPJ if
// POSSUI_CNPJ is 1, else the producer's or the entity's number padded to 14 for a company and to
// 11 for others. PEC is a left join: without a producer row the test isn't true and the entity's
// number is used. A foreign address comes from the supplier F, not from the entity.
constexpr std::string_view kDestinatarioFE = R"(
       ' ' ISUF,
       CASE WHEN PEC.POSSUI_CNPJ = 1 OR ENT_FOR.TIPO_ENTIDADE = 'J' THEN '02' ELSE '03' END TAG_E02_03,
       CASE WHEN ENT_FOR.UF = 'EX' THEN ' '
            WHEN PEC.POSSUI_CNPJ = 1 THEN LPAD(NORVA.SO_NUMERO(PEC.CNPJ), 14, '0')
            ELSE LPAD(NORVA.SO_NUMERO(NVL(PEC.CPF_CNPJ, ENT_FOR.CPF_CNPJ)),
                      CASE WHEN ENT_FOR.TIPO_ENTIDADE = 'J' THEN 14 ELSE 11 END, '0') END CNPJdest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN F.ENDERECO ELSE NVL(PR.ENDERECO, ENT_FOR.ENDERECO) END xLgrdest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN NVL(F.NUMERO, 'SN') WHEN PR.ENDERECO IS NULL THEN NVL(ENT_FOR.NUMERO, 'SN')
            ELSE 'SN' END nrodest,
       ' ' xCpldest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN NVL(F.BAIRRO, ' ') WHEN PR.ENDERECO IS NULL THEN ENT_FOR.BAIRRO
            ELSE NVL(PR.BAIRRO, ' ') END xBairrodest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN '9999999' ELSE TO_CHAR(CID2.CODIGO_MUNICIPIO_IBGE, 'FM9999999') END cMundest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN 'EXTERIOR' ELSE NVL(INITCAP(TRIM(CID2.NOME)), ENT_FOR.CIDADE) END xMundest,
       CASE WHEN ENT_FOR.UF = 'EX' THEN 'EX' ELSE NVL(CID2.UF, ENT_FOR.UF) END UFdest,
       CASE WHEN NVL(PA.CODIGO_PAIS, -1) = -1 THEN '1058' ELSE TO_CHAR(PA.CODIGO_PAIS, 'FM99999') END cPaisdest,
       CASE WHEN NVL(PA.CODIGO_PAIS, -1) = -1 THEN 'BRASIL' ELSE PA.NOME END xPaisdest,)";
// The plate is that of the earliest weighing of the order that has one, the lower key deciding
// between equal dates; without one the note's plate is used. The heads are the sum of the species
// lines, and the described lines count only when that sum is null: species lines of 20 and 15 give
// "35" whatever the described lines hold. The kind of volume is the alphabetically first species
// group of the note. Since this fragment writes esp itself, kEspeciePesosEntrada can't be added to
// the chain.
constexpr std::string_view kVolumesFE = R"(
       NVL((SELECT REPLACE(REPLACE(PG.PLACA_CAMINHAO, '-', ''), ' ', '') FROM NORVA_PEC.PESAGEM_GADO PG
             WHERE PG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO AND TRIM(PG.PLACA_CAMINHAO) IS NOT NULL
             ORDER BY PG.DATA_PESAGEM, PG.ID_PESAGEM_GADO FETCH FIRST 1 ROWS ONLY),
           NVL(REPLACE(REPLACE(NE.PLACA_VEICULO, '-', ''), ' ', ''), ' ')) placa,
       NVL(NE.UF_PLACA, ' ') UF_placa,
       ' ' RNTC, ' ' marca, ' ' nVol, ' ' nLacre, ' ' infAdFisco,
       TO_CHAR(NVL(NVL((SELECT SUM(IEN.QUANTIDADE) FROM NORVA_PEC.ITEM_ESPECIE_NOTA IEN
                         WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA),
                       (SELECT SUM(IDN.QUANTIDADE) FROM NORVA_PEC.ITEM_DESCRICAO_NOTA IDN
                         WHERE IDN.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)), 0), 'FM999999999999999') qVol,
       NVL((SELECT MIN(GE.DESCRICAO) FROM NORVA_PEC.ITEM_ESPECIE_NOTA IEN
              JOIN NORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IEN.ID_ESPECIE_GADO
              JOIN NORVA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
             WHERE IEN.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), ' ') esp,)";
// Sums a weight over all weighings of the purchase order and falls back to the entry note's own
// weight when there are none. One argument names the column in both tables, so it must exist in
// PESAGEM_GADO and in NOTA_ENTRADA alike. The result is a number without a mask, ready for
// RECV_NFE_PESO.
#define RECV_NFE_PESAGEM(coluna)       \
  "NVL((SELECT SUM(PG." coluna         \
  ") FROM NORVA_PEC.PESAGEM_GADO PG\n" \
  "                  WHERE PG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO), NE." coluna ")"
// Passing the weighing sum through RECV_NFE_PESO keeps the display switch, the rounding and the
// mask of the other entry kinds. Weighings of 5000.125 and 4999.5 add up to 9999.625 and print as
// "9999.625", or as "9999.600" when the company rounds to one decimal.
constexpr std::string_view kPesosFE =
    "\n       " RECV_NFE_PESO(RECV_NFE_PESAGEM("PESO_LIQUIDO")) " pesoL,\n"
    "       " RECV_NFE_PESO(RECV_NFE_PESAGEM("PESO_BRUTO")) " pesoB,";
#undef RECV_NFE_PESAGEM
// Gives the credited total of one tax type as a number, null when the note has no such line.
// RECV_NFE_SOMA_IMPOSTO would not do here: it returns formatted text, and RECV_NFE_PARTE has to
// compare the amount with zero and format it in another way.
#define RECV_NFE_CREDITO(tipo)                                                                                        \
  "(SELECT SUM(TE.IMPOSTO_CREDITADO) FROM NORVA_MAT.TRIBUTACAO_ENTRADA TE\n"                                          \
  "                 WHERE TE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND TE.CODIGO_TIPO_IMPOSTO = " tipo \
  ")"
// Writes a labelled amount or nothing: 1234.5 under the label "Desconto: " gives "Desconto:
// 1.234,50. ", while null, zero or a negative amount gives null, which Oracle's || treats as empty
// text. The amount's expression is pasted twice, once for the test and once for the text, so a
// subquery passed in appears twice in the statement.
#define RECV_NFE_PARTE(rotulo, valor) \
  "CASE WHEN NVL(" valor ", 0) > 0 THEN '" rotulo "' || " RECV_NFE_VALOR_BR(valor) " || '. ' END"
// Kind FE's observations: the discount, the producer tax, the ICMS collected at origin, the
// advance, the withheld taxes, the order's producer notes (the lowest number, " e " or " a "
// the highest, the latest emission, " ENTRADA PARCIAL" for a settlement of one batch taken in
// part), the additional observations.
constexpr std::string_view kObservacaoFE =
    "\n       A.ID_ACERTO, NE.ID_PROPRIEDADE_RURAL, OC.ID_ORDEM_COMPRA_GADO,\n"
    "       REPLACE(REPLACE(\n"
    "         " RECV_NFE_PARTE("Desconto: ", "NE.DESCONTOS") " ||\n"
    "         CASE WHEN PEC.DESTACA_FUNRURAL = 1 AND A.VALOR_FUNRURAL IS NOT NULL\n"
    "              THEN PPEC.DESCRICAO_FUNRURAL || ' ' || " RECV_NFE_VALOR_BR("PPEC.PERCENTUAL_FUNRURAL") " || '% : ' ||\n"
    "                   " RECV_NFE_VALOR_BR("A.VALOR_FUNRURAL") " || '. ' END ||\n"
    "         " RECV_NFE_PARTE("ICMS rec. na origem: ", "A.ICMS_REC_ORIGEM") " ||\n"
    "         " RECV_NFE_PARTE("Adiantamento: ", "A.VALOR_ADIANTAMENTO") " ||\n"
    "         " RECV_NFE_PARTE("IRRF: ", RECV_NFE_CREDITO("5")) " ||\n"
    "         " RECV_NFE_PARTE("INSS: ", RECV_NFE_CREDITO("6")) " ||\n"
    "         " RECV_NFE_PARTE("CSLL: ", RECV_NFE_CREDITO("11")) " ||\n"
    "         (SELECT 'NFP n. ' || TO_CHAR(MIN(N.NUMERO_NOTA_FISCAL_PRODUTOR), 'FM999999999999') ||\n"
    "                 CASE WHEN MAX(N.NUMERO_NOTA_FISCAL_PRODUTOR) <> MIN(N.NUMERO_NOTA_FISCAL_PRODUTOR)\n"
    "                      THEN CASE WHEN COUNT(DISTINCT N.NUMERO_NOTA_FISCAL_PRODUTOR) = 2 THEN ' e ' ELSE ' a ' END ||\n"
    "                           TO_CHAR(MAX(N.NUMERO_NOTA_FISCAL_PRODUTOR), 'FM999999999999') END ||\n"
    "                 ' de ' || TO_CHAR(MAX(N.DATA_EMISSAO), 'DD/MM/YYYY') ||\n"
    "                 CASE WHEN (SELECT COUNT(*) FROM NORVA_PEC.ACERTO_LOTE AL WHERE AL.ID_ACERTO = A.ID_ACERTO) = 1\n"
    "                       AND (SELECT MIN(NVL(LA.LOTE_INTEIRO, 1)) FROM NORVA_PEC.ACERTO_LOTE AL\n"
    "                              JOIN NORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
    "                             WHERE AL.ID_ACERTO = A.ID_ACERTO) = 0 THEN ' ENTRADA PARCIAL' END || '; '\n"
    "            FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR N WHERE N.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO\n"
    "          HAVING COUNT(*) > 0) ||\n"
    "         CASE WHEN TRIM(NE.OBSERVACOES_ADICIONAIS) IS NOT NULL THEN NE.OBSERVACOES_ADICIONAIS || '. ' END,\n"
    "         CHR(13), ''), CHR(10), '') infCpl\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  LEFT JOIN NORVA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "  LEFT JOIN NORVA_PEC.ACERTO A ON A.ID_ACERTO = ANF.ID_ACERTO\n"
    "  CROSS JOIN LATERAL (SELECT NVL(A.ID_ORDEM_COMPRA_GADO, NE.ID_ORDEM_COMPRA_GADO) ID_ORDEM_COMPRA_GADO FROM DUAL) OC\n"
    "  LEFT JOIN NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PPEC ON PPEC.CODIGO_EMPRESA = NE.CODIGO_EMPRESA";
#undef RECV_NFE_PARTE
#undef RECV_NFE_CREDITO
// TC reads A and OC, so this fragment must follow kObservacaoFE, which joins them. Counting
// distinct carriers ignores nulls: receptions with carriers 7, 7 and none give carrier 7 and a
// count of 1; carriers 7 and 9 give no carrier and a count of 2, which kIdentificacaoFE tests. The
// country is joined only for state 'EX', so kDestinatarioFE writes the national country for every
// other supplier.
constexpr std::string_view kJuncaoProdutorFE = R"(
  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  LEFT JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE
  LEFT JOIN NORVA_FIS.PAIS PA ON PA.ID_PAIS = ENT_FOR.ID_PAIS AND ENT_FOR.UF = 'EX'
  LEFT JOIN NORVA_PEC.PECUARISTA PEC ON PEC.ID_ENTIDADE = ENT_FOR.ID_ENTIDADE
  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
  CROSS JOIN LATERAL (
    SELECT CASE WHEN COUNT(DISTINCT X.SEQUENCIAL_TRANSPORTADORA) = 1 THEN MAX(X.SEQUENCIAL_TRANSPORTADORA) END
             SEQUENCIAL_TRANSPORTADORA,
           COUNT(DISTINCT X.SEQUENCIAL_TRANSPORTADORA) TRANSPORTADORAS
      FROM (SELECT RG.SEQUENCIAL_TRANSPORTADORA FROM NORVA_PEC.RECEBIMENTO_GADO RG
             WHERE A.ID_ACERTO IS NOT NULL AND RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
            UNION ALL
            SELECT NE.SEQUENCIAL_TRANSPORTADORA FROM DUAL WHERE A.ID_ACERTO IS NULL) X) TC
  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANS ON TRANS.SEQUENCIAL_TRANSPORTADORA = TC.SEQUENCIAL_TRANSPORTADORA)";
// Lets a foreign supplier through without a town and holds the others to having one. It tests the
// state, as the rest of kind FE does, where kDestinatarioLocalizado tests the entity type; the two
// aren't interchangeable. It belongs after the fragment that opens the WHERE.
constexpr std::string_view kDestinatarioLocalizadoFE = R"(
   AND (CID2.CODIGO_CIDADE IS NOT NULL OR ENT_FOR.UF = 'EX'))";

// The order is tighter than in the other chains: kObservacaoFE brings in A and OC, then the
// company, then kJuncaoProdutorFE with the carrier that depends on them. The columns ID_ACERTO and
// ID_ORDEM_COMPRA_GADO that kObservacaoFE adds bear the names of the binds of kPagamentosAcerto
// and kTotalNotasProdutor. No kEnderecoDestinatario or kMunicipioES appears, because
// kDestinatarioFE already writes those columns.
constexpr std::string_view kCabecalhoFE =
    Junta<kIdentificacaoFE, kEmitente, kSemInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor, kDestinatarioFE,
          kCepFoneDestinatario, kTotaisEntrada, kTransportadoraFE, kVolumesFE, kPesosFE, kObservacaoFE, kJuncaoEmpresa,
          kJuncaoProdutorFE, kJuncaoParametrosCategoria, kDestinatarioLocalizadoFE, kOrdemEntrada>::Texto;

// The outgoing kinds' notes (NS, NORVA_MAT.NOTA_SAIDA): the note's identification, with the
// outgoing key kind "S", the outgoing operation names and "1" for an outgoing note.
constexpr std::string_view kIdentificacaoSaida = R"(SELECT /*PRG #8110*/
       NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, NS.ID_NOTA_FISCAL,
       TRIM(P.VERSAO_XML_NFE) versao,
       'NFe' || NORVA_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S') id,
       NORVA.CODIGO_UF_IBGE(E.UF) cUF,
       LPAD(TO_CHAR(NS.SEQUENCIAL_NOTA_SAIDA, 'FM999999999999'), 9, '0') cNF,
       SUBSTR(NORVA_VEN.CONCATENA_CFOP_SAIDA(NS.SEQUENCIAL_NOTA_SAIDA), 1, 60) natOp,
       '55' mod,
       NVL(NORVA.SO_NUMERO(NS.SERIE), '1') serie,
       TO_CHAR(NS.NOTA_SAIDA, 'FM999999999999') nNF,
       TO_CHAR(NS.DATA_EMISSAO, 'YYYY-MM-DD') dEmi,
       TO_CHAR(NS.DATA_SAIDA, 'YYYY-MM-DD') dSaiEnt,
       '1' tpNF,
       SUBSTR(NORVA_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S'), 44, 1) cDV,)";

// The totals of an outgoing note: the outgoing functions and the debited tax lines; the
// freight mode from `frete`.
#define RECV_NFE_DEBITO(tipo)                                                                                         \
  "TO_CHAR(NVL((SELECT SUM(TS.IMPOSTO_DEBITADO) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS\n"                                 \
  "                     WHERE TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND TS.CODIGO_TIPO_IMPOSTO = " tipo \
  "), 0), 'FM999999999999990.00')"
// The parameters are not of one sort. `desconto` is a numeric expression that the macro formats;
// `ipi` is pasted as it stands and must already be formatted text, such as RECV_NFE_DEBITO or
// RECV_NFE_VALOR gives; `frete` is the column with the freight type. Names and order of the
// columns equal those of kTotaisEntrada, and the freight and null rules are the same.
#define RECV_NFE_TOTAIS_SAIDA(desconto, ipi, frete) \
  "\n       " RECV_NFE_VALOR("NORVA_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)") " vBC_ICMS,\n"                     \
  "       " RECV_NFE_VALOR("NORVA_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)") " vICMS,\n"                         \
  "       " RECV_NFE_VALOR("NORVA_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)") " vBCST_ICMS,\n"        \
  "       " RECV_NFE_VALOR("NORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)") " vST,\n"              \
  "       " RECV_NFE_VALOR("NS.TOTAL_PRODUTOS") " vProd,\n"                                                      \
  "       CASE WHEN P.EXIBE_VALOR_FRETE_NFE = 0 THEN ' ' ELSE " RECV_NFE_VALOR("NS.FRETE") " END vFrete,\n"     \
  "       ' ' vSeg,\n"                                                                                          \
  "       " RECV_NFE_VALOR(desconto) " vDesc,\n"                                                                 \
  "       ' ' vII,\n"                                                                                           \
  "       " ipi " vIPI,\n"                                                                                    \
  "       " RECV_NFE_DEBITO("3") " vPIS,\n"                                                                      \
  "       " RECV_NFE_DEBITO("4") " vCOFINS,\n"                                                                   \
  "       " RECV_NFE_VALOR("NS.DESPESAS_ACESSORIAS") " vOutro,\n"                                                \
  "       " RECV_NFE_VALOR("NS.VALOR_TOTAL") " vNF,\n"                                                           \
  "       CASE WHEN " frete " = 'C' THEN '0' ELSE '1' END modFrete,"

// Kind DE, goods returned to a supplier: the outgoing note with its return record ND, which
// holds the operation, the freight mode, the carrier, the plate and the volumes; the recipient
// the supplier's entity or the note's rural property (the livestock one, else the
// agricultural one).
constexpr std::string_view kNotaEncontradaDE = R"(SELECT /*PRG #8110*/ TO_CHAR(NS.NOTA_SAIDA, 'FM000000000') NOTA,
       LPAD(NS.SERIE, 3, '0') SERIE,
       SUBSTR(TO_CHAR(F.CODIGO_FORNECEDOR, 'FM9999999999') || ' - ' || F.RAZAO_SOCIAL, 1, 40) DESTINATARIO
  FROM NORVA_MAT.NOTA_SAIDA NS
  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA)";
// kIdentificacaoSaida stops before the payment indicator and the purpose, unlike the entry macro,
// so each outgoing kind supplies these two columns in its own fragment. For kind DE both are
// constants.
constexpr std::string_view kPagamentoDE = R"(
       '0' indPag, '1' finNFe,)";
// The discount is the note's own total, the IPI the sum of the debited lines of type 2. The
// freight mode is read from ND, so the fragment works only with the join in kObservacaoDE.
constexpr std::string_view kTotaisDE = RECV_NFE_TOTAIS_SAIDA("NS.DESCONTOS", RECV_NFE_DEBITO("2"), "ND.TIPO_FRETE");
// The fallback for the plate and its state is the return record, as it is for the carrier and the
// volumes of this kind; the carrier's own plate still comes first.
constexpr std::string_view kPlacaDE = RECV_NFE_PLACA("ND");
// Volumes are a stored figure on the return record here, not a sum over items as in the entry
// kinds; null gives "0". It also writes the kind of volume, so only the weights are left for the
// next fragment.
constexpr std::string_view kVolumesDE = R"(
       ' ' RNTC, ' ' marca, ' ' nVol, ' ' nLacre, ' ' infAdFisco,
       TO_CHAR(NVL(ND.QUANTIDADE_VOLUMES, 0), 'FM999999999999999') qVol,
       NVL(ND.ESPECIE_VOLUMES, ' ') esp,)";
// The weights come from the outgoing note NS, although the volumes of kind DE come from the return
// record ND. Kinds A and F write their weights within their own volume fragments and don't use
// this one.
constexpr std::string_view kPesosSaida =
    "\n       " RECV_NFE_PESO("NS.PESO_LIQUIDO") " pesoL,\n"
    "       " RECV_NFE_PESO("NS.PESO_BRUTO") " pesoB,";
// Body text and additional observations are joined with ". " and closed with a full stop: "A" and
// "B" give "A. B.". The inner join on ND is what limits the result to outgoing notes that have a
// return record, and it must come with the FROM because the freight, plate, volume and carrier
// fragments all read ND.
constexpr std::string_view kObservacaoDE = R"(
       NS.OBSERVACOES_CORPO || '. ' || NS.OBSERVACOES_ADICIONAIS || '.' infCpl
  FROM NORVA_MAT.NOTA_SAIDA NS
  JOIN NORVA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)";
// The same joins as kJuncaoEmpresa with the outgoing note's alias; E, CEP and CID keep their
// names, which is why the issuer fragments serve both entry and outgoing kinds unchanged.
constexpr std::string_view kJuncaoEmpresaSaida = RECV_NFE_JUNCAO_EMPRESA("NS");
// Inner joins throughout: a return whose supplier has no entity, or whose entity's postal code or
// town isn't found, gives no row. There is no country here, in keeping with kMunicipioES, which
// writes a constant one.
constexpr std::string_view kJuncaoFornecedorDE = R"(
  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = F.ID_ENTIDADE
  JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE)";
// An outgoing note's rural property: the livestock one, else the agricultural one.
constexpr std::string_view kJuncaoPropriedadeSaida = R"(
  LEFT JOIN (SELECT PP.ID_PROPRIEDADE_RURAL, PP.INSCRICAO_PRODUTOR, PP.ENDERECO, PP.BAIRRO, PP.CEP, PP.TELEFONE
               FROM NORVA_PEC.PROPRIEDADE_RURAL PP
             UNION ALL
             SELECT PA.ID_PROPRIEDADE_RURAL, PA.INSCRICAO_PRODUTOR, PA.ENDERECO, PA.BAIRRO, PA.CEP, PA.TELEFONE
               FROM NORVA_AGR.PROPRIEDADE_RURAL PA
              WHERE NOT EXISTS (SELECT 1 FROM NORVA_PEC.PROPRIEDADE_RURAL PP
                                 WHERE PP.ID_PROPRIEDADE_RURAL = PA.ID_PROPRIEDADE_RURAL)) PR
    ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL)";
// The carrier is the one on the return record ND. Like the other carrier joins it stands before
// the fragment that joins ENT_TRANS through TRANS.
constexpr std::string_view kJuncaoTransportadoraDE = R"(
  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANS ON TRANS.SEQUENCIAL_TRANSPORTADORA = ND.SEQUENCIAL_TRANSPORTADORA)";
// The outgoing counterpart of kJuncaoParametrosCategoria: it ends the joins and opens the WHERE.
// It has no category join, since the model is a constant in kIdentificacaoSaida and kinds A and F
// join their order category themselves. Key 1 of NORVA.CLAUSULA_IN must hold outgoing sequence
// numbers here, where the entry kinds expect entry numbers under the same key, so the list has to
// be filled for the kind being run.
constexpr std::string_view kJuncaoParametrosSaida = R"(
  JOIN NORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
  LEFT JOIN NORVA_VEN.ENTIDADE ENT_TRANS ON ENT_TRANS.ID_ENTIDADE = TRANS.ID_ENTIDADE
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1))";
// The last fragment of the outgoing chains, as kOrdemEntrada is of the entry ones: notes by
// number, with no second criterion.
constexpr std::string_view kOrdemSaida = R"(
 ORDER BY NS.NOTA_SAIDA)";

// Reuses the recipient fragments of kind ES, which read only ENT_FOR, PR and CID2; here these come
// from the supplier's join and from kJuncaoPropriedadeSaida. kPagamentoDE goes right behind the
// identification to complete it. The supplier, property and carrier joins must all precede
// kJuncaoParametrosSaida.
constexpr std::string_view kCabecalhoDE =
    Junta<kIdentificacaoSaida, kPagamentoDE, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor,
          kDestinatarioES, kEnderecoDestinatario, kMunicipioES, kCepFoneDestinatario, kTotaisDE,
          kTransportadoraOuSubstitutoDevolucao, kPlacaDE, kVolumesDE, kPesosSaida, kObservacaoDE, kJuncaoEmpresaSaida,
          kJuncaoFornecedorDE, kJuncaoPropriedadeSaida, kJuncaoTransportadoraDE, kJuncaoParametrosSaida,
          kOrdemSaida>::Texto;

// The entry notes the return sends goods back from: their stored access key or, without one,
// their identification under the supplier that issued them.
constexpr std::string_view kReferenciadasDE = R"(SELECT /*PRG #8110*/
       NE.CHAVE_ACESSO_NFE refNFe,
       NORVA.CODIGO_UF_IBGE(NVL(ENT.UF, F.UF)) cUF,
       TO_CHAR(NE.DATA_EMISSAO, 'YYMM') AAMM,
       LPAD(NORVA.SO_NUMERO(NVL(ENT.CPF_CNPJ, F.CGC)), 14, '0') CNPJ,
       '01' mod,
       NVL(NORVA.SO_NUMERO(NE.SERIE), '1') serie,
       TO_CHAR(NE.NOTA_ENTRADA, 'FM999999999999') nNF,
       NE.ID_NOTA_FISCAL, 'D' TIPO
  FROM NORVA_MAT.NOTA_DEVOLUCAO ND
  JOIN NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ENDV ON ENDV.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO
  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ENDV.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN NORVA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
 ORDER BY NE.NOTA_ENTRADA)";

// Kind A, a stand-alone outgoing note under its order category CP: the recipient the customer's
// entity or the note's rural property; the payment indicator from its payment condition; a
// complementary note (the category's NOTA_COMPLEMENTO) has purpose "2"; the discount the sum
// of the note's discount lines; its own carrier and plate; the weights always written.
constexpr std::string_view kNotaEncontradaCliente = R"(SELECT /*PRG #8110*/ TO_CHAR(NS.NOTA_SAIDA, 'FM000000000') NOTA,
       LPAD(NS.SERIE, 3, '0') SERIE,
       SUBSTR(TO_CHAR(CL.CODIGO_CLIENTE, 'FM9999999999') || ' - ' || CL.RAZAO_SOCIAL, 1, 40) DESTINATARIO
  FROM NORVA_MAT.NOTA_SAIDA NS
  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA)";
// CP and CP_PAG are two tables, the order category and the payment condition, both joined in
// kObservacaoA. The condition is a left join, so a note without one gets indicator '0'. A category
// whose NOTA_COMPLEMENTO is null or not 1 gives purpose '1'.
constexpr std::string_view kPagamentoA = R"(
       TO_CHAR(NVL(CP_PAG.TIPO_CONDICAO, 0), 'FM9') indPag,
       CASE WHEN CP.NOTA_COMPLEMENTO = 1 THEN '2' ELSE '1' END finNFe,)";
// A bare numeric subquery, null for a note without discount lines. It is meant for the `desconto`
// parameter, where RECV_NFE_VALOR turns the null into "0.00"; lines of 10 and 2.5 come out as
// "12.50".
#define RECV_NFE_DESCONTO_LINHAS                                    \
  "(SELECT SUM(DNS.VALOR) FROM NORVA_MAT.DESCONTO_NOTA_SAIDA DNS\n" \
  "                     WHERE DNS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"
// Same shape as kTotaisDE, but the discount is added up from the note's discount lines and the
// freight type is read from the note, so no other record than NS and the parameters P is needed.
constexpr std::string_view kTotaisA =
    RECV_NFE_TOTAIS_SAIDA(RECV_NFE_DESCONTO_LINHAS, RECV_NFE_DEBITO("2"), "NS.TIPO_FRETE");
#undef RECV_NFE_DESCONTO_LINHAS
// For kind A the plate falls back to the outgoing note itself. Kind F does not use the macro: its
// plate is the one of the load.
constexpr std::string_view kPlacaA = RECV_NFE_PLACA("NS");
constexpr std::string_view kVolumesA = R"(
       ' ' RNTC, NVL(NS.MARCA, ' ') marca, ' ' nVol, ' ' nLacre, ' ' infAdFisco,
       TO_CHAR(NVL(NS.QUANTIDADE_VOLUMES, 0), 'FM999999999999999') qVol,
       NVL(NS.ESPECIE_VOLUMES, ' ') esp,
       TO_CHAR(ROUND(NVL(NS.PESO_LIQUIDO, 0), CAST(NVL(P.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM999999999999990.000') pesoL,
       TO_CHAR(ROUND(NVL(NS.PESO_BRUTO, 0), CAST(NVL(P.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM999999999999990.000') pesoB,)";
// The freight sentence needs a positive freight and a parameter that is not 0; with the parameter
// null the test isn't true and the sentence is left out. A freight of 1234.5 reads "Vlr frete:
// 1.234,50. ". Tabs are removed here as well as line breaks. The category CP is an inner join, so
// a note without one is dropped; the payment condition is optional.
constexpr std::string_view kObservacaoA =
    "\n       REPLACE(REPLACE(REPLACE(CASE WHEN NVL(NS.FRETE, 0) > 0 AND P.EXIBE_VALOR_FRETE_NFE <> 0\n"
    "                                    THEN 'Vlr frete: ' || " RECV_NFE_VALOR_BR("NS.FRETE") " || '. ' END\n"
    "                               || NS.OBSERVACOES_CORPO || '. ' || NS.OBSERVACOES_ADICIONAIS || '. ',\n"
    "                               CHR(13), ''), CHR(10), ''), CHR(9), '') infCpl\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP_PAG ON CP_PAG.CODIGO_CONDICAO_PAGAMENTO = NS.CODIGO_CONDICAO_PAGAMENTO";
// CL is a left join but ENT_FOR is an inner join through it, so a note without a customer still
// gives no row. Postal code and town are inner joins too; kind A has no rule for foreign
// customers, which kind F handles with its own joins.
constexpr std::string_view kJuncaoClienteSaida = R"(
  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = CL.ID_ENTIDADE
  JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE)";
// Takes the carrier from the outgoing note, for kinds A and F. It comes before
// kJuncaoParametrosSaida, where ENT_TRANS is found through TRANS.
constexpr std::string_view kJuncaoTransportadoraSaida = R"(
  LEFT JOIN NORVA_VEN.TRANSPORTADORA TRANS ON TRANS.SEQUENCIAL_TRANSPORTADORA = NS.SEQUENCIAL_TRANSPORTADORA)";

// Combines kind ES's recipient fragments with the outgoing joins. The carrier is written as
// stored, with no substitution by recipient or issuer. kObservacaoA must close the columns, and
// its joins supply the CP and CP_PAG that kPagamentoA reads at the top of the select list; SQL
// allows a column to use an alias joined further down.
constexpr std::string_view kCabecalhoA =
    Junta<kIdentificacaoSaida, kPagamentoA, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor,
          kDestinatarioES, kEnderecoDestinatario, kMunicipioES, kCepFoneDestinatario, kTotaisA, kTransportadora,
          kPlacaA, kVolumesA, kObservacaoA, kJuncaoEmpresaSaida, kJuncaoClienteSaida, kJuncaoPropriedadeSaida,
          kJuncaoTransportadoraSaida, kJuncaoParametrosSaida, kOrdemSaida>::Texto;

// The documents a stand-alone note refers to: the NF-e a complementary note complements ("C")
// and the entry notes of a cattle settlement this note returns ("D"), each with its sentence.
constexpr std::string_view kReferenciadasA = R"(SELECT /*PRG #8110*/
       NF.CHAVE_ACESSO refNFe,
       NORVA.CODIGO_UF_IBGE(E.UF) cUF,
       TO_CHAR(NF.DATA_EMISSAO, 'YYMM') AAMM,
       LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0') CNPJ,
       '01' mod,
       NVL(NORVA.SO_NUMERO(NF.SERIE), '1') serie,
       TO_CHAR(NF.NUMERO_DOCUMENTO, 'FM999999999999') nNF,
       ' Nota fiscal Nro. ' || TO_CHAR(NF.NUMERO_DOCUMENTO, 'FM999999999999') || ' emitida em: ' ||
         TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') observacao,
       NF.ID_NOTA_FISCAL, 'C' TIPO, 1 ORDEM, NF.NUMERO_DOCUMENTO NUMERO
  FROM NORVA_MAT.NOTA_SAIDA NS
  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA
  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
UNION ALL
SELECT NE.CHAVE_ACESSO_NFE,
       NORVA.CODIGO_UF_IBGE(E.UF),
       TO_CHAR(NE.DATA_EMISSAO, 'YYMM'),
       LPAD(NORVA.SO_NUMERO(E.CGC), 14, '0'),
       '01',
       NVL(NORVA.SO_NUMERO(NE.SERIE), '1'),
       TO_CHAR(NE.NOTA_ENTRADA, 'FM999999999999'),
       ' Nota fiscal Nro. ' || TO_CHAR(NE.NOTA_ENTRADA, 'FM999999999999') || ' emitida em: ' ||
         TO_CHAR(NE.DATA_EMISSAO, 'DD/MM/YYYY'),
       NE.ID_NOTA_FISCAL, 'D', 2, NE.NOTA_ENTRADA
  FROM NORVA_MAT.NOTA_SAIDA NS
  JOIN NORVA_PEC.ACERTO_NOTA_FISCAL ANF ON ANF.ID_NOTA_FISCAL_DEVOLUCAO = NS.ID_NOTA_FISCAL
  JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA
  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
 ORDER BY 11, 12)";

// Kind F, the billing of a sale: the outgoing note NS of its load R (and driver MOT), its order
// PED (payment condition, delivery place LE, loading order) and category CP; the recipient the
// customer, or its rural property for an agricultural company, with the foreign customer's
// rules of kind DS. In production a category that makes documents without fiscal validity
// makes no NF-e.
constexpr std::string_view kNotaEncontradaF = kNotaEncontradaCliente;
// Here CP_PAG is reached through the order PED, not through the note as in kind A, so a note
// without an order gets indicator '0'. The load's number is an additional column that the other
// kinds don't return.
constexpr std::string_view kPagamentoF = R"(
       TO_CHAR(NVL(CP_PAG.TIPO_CONDICAO, 0), 'FM9') indPag, '1' finNFe,
       NS.SEQUENCIAL_ROMANEIO,)";
// The discount and the IPI are totals kept on the note, not sums over lines. The IPI is wrapped in
// RECV_NFE_VALOR because the macro pastes that parameter unformatted, while the discount is passed
// bare because the macro formats it.
constexpr std::string_view kTotaisF =
    RECV_NFE_TOTAIS_SAIDA("NS.DESCONTO_VALOR", RECV_NFE_VALOR("NS.VALOR_IPI"), "NS.TIPO_FRETE");
// The order's delivery place, with the customer's tax id.
constexpr std::string_view kLocalEntregaF = R"(
       PED.SEQUENCIAL_LOCAL_ENTREGA sequencial_local_entrega,
       CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN ' ' ELSE )" RECV_NFE_CNPJ_DEST R"( END CNPJentr,
       NVL(LE.ENDERECO, ' ') xLgrentr, NVL(LE.NUMERO, 'SN') nroentr, ' ' xCplentr, NVL(LE.BAIRRO, ' ') xBairroentr,
       NVL(TO_CHAR(CID3.CODIGO_MUNICIPIO_IBGE, 'FM9999999'), ' ') cMunentr,
       NVL(INITCAP(TRIM(NVL(CID3.NOME, LE.CIDADE))), ' ') xMunentr, NVL(LE.UF, ' ') UFentr,)";
// Plate, plate state and seal come from the load R, which kObservacaoF joins with an inner join;
// the carrier's and the note's plates are not consulted. The note's observations go to infAdFisco,
// cut to 255 characters, so infCpl is built from other fields. The weights follow the outgoing
// switch EXIBE_PESO_NFE_SAIDA: 0 blanks them, any other value or null shows them with three
// decimals.
constexpr std::string_view kVolumesF = R"(
       NVL(REPLACE(REPLACE(REPLACE(R.PLACA, ' ', ''), '-', ''), '.', ''), ' ') placa,
       NVL(R.UF_PLACA, ' ') UF_placa,
       ' ' RNTC, NVL(NS.MARCA, ' ') marca, ' ' nVol, NVL(R.NUMERO_LACRE, ' ') nLacre,
       NVL(SUBSTR(NS.OBSERVACOES, 1, 255), ' ') infAdFisco,
       TO_CHAR(NVL(NS.QUANTIDADE_VOLUMES, 0), 'FM999999999999999') qVol,
       NVL(NS.ESPECIE_VOLUMES, ' ') esp,
       CASE WHEN P.EXIBE_PESO_NFE_SAIDA = 0 THEN ' ' ELSE TO_CHAR(ROUND(NVL(NS.PESO_LIQUIDO, 0),
         CAST(NVL(P.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM999999999999990.000') END pesoL,
       CASE WHEN P.EXIBE_PESO_NFE_SAIDA = 0 THEN ' ' ELSE TO_CHAR(ROUND(NVL(NS.PESO_BRUTO, 0),
         CAST(NVL(P.CASA_DECIMAL_PESO_NFE, 3) AS INTEGER)), 'FM999999999999990.000') END pesoB,)";
// Like RECV_NFE_PARTE, but with a free condition and a free text instead of an amount. A condition
// that is false or unknown gives null, which adds nothing to the concatenation. The macro appends
// ". ", so the text must not bring its own ending: order 512 becomes "Nro pedido: 512. ".
#define RECV_NFE_PARTE_F(condicao, texto) "CASE WHEN " condicao " THEN " texto " || '. ' END"
// Kind F's observations, each part only with its data and ending with ". ".
constexpr std::string_view kObservacaoF =
    "\n       REPLACE(REPLACE(\n"
    "         " RECV_NFE_PARTE_F("EP.CNPJ IS NOT NULL AND TRIM(E.SIF) IS NOT NULL", "EP.TEXTO || ' ' || TRIM(E.SIF)") " ||\n"
    "         " RECV_NFE_PARTE_F("ENT_FOR.TIPO_ENTIDADE = 'E' AND PA.NOME IS NOT NULL", "'País destino: ' || PA.NOME") " ||\n"
    "         " RECV_NFE_PARTE_F("NS.SEQUENCIAL_ROMANEIO IS NOT NULL",
                              "'Romaneio: ' || TO_CHAR(NS.SEQUENCIAL_ROMANEIO, 'FM9999999999')") " ||\n"
    "         " RECV_NFE_PARTE_F("PED.NUMERO_PEDIDO IS NOT NULL",
                              "'Nro pedido: ' || TO_CHAR(PED.NUMERO_PEDIDO, 'FM9999999999')") " ||\n"
    "         " RECV_NFE_PARTE_F("PED.ORDEM_CARREGAMENTO IS NOT NULL",
                              "'Seq.: ' || TO_CHAR(PED.ORDEM_CARREGAMENTO, 'FM9999999999')") " ||\n"
    "         " RECV_NFE_PARTE_F("TRIM(MOT.NOME) IS NOT NULL", "'Motorista: ' || TRIM(MOT.NOME)") " ||\n"
    "         " RECV_NFE_PARTE_F("NVL(NS.FRETE, 0) > 0 AND P.EXIBE_VALOR_FRETE_NFE <> 0",
                              "'Valor frete: ' || " RECV_NFE_VALOR_BR("NS.FRETE")) " ||\n"
    "         " RECV_NFE_PARTE_F("P.IMPRIME_ICMS_FRETE_NOTA = 1 AND NVL(NS.VALOR_ICMS_FRETE, 0) > 0",
                              "' Base Cálculo Frete: ' || " RECV_NFE_VALOR_BR("NS.BASE_ICMS_FRETE")
                              " || ' Valor ICMS frete: ' || " RECV_NFE_VALOR_BR("NS.VALOR_ICMS_FRETE")
                              " || ' Aliq.: ' || " RECV_NFE_VALOR_BR("NS.ALIQUOTA_ICMS_FRETE")) " ||\n"
    "         " RECV_NFE_PARTE_F("TRIM(R.NUMERO_LACRE) IS NOT NULL", "'Nro lacre: ' || TRIM(R.NUMERO_LACRE)") " ||\n"
    "         " RECV_NFE_PARTE_F("TRIM(NS.OBSERVACOES_CORPO) IS NOT NULL", "NS.OBSERVACOES_CORPO") " ||\n"
    "         " RECV_NFE_PARTE_F("CP.VALIDA_SUFRAMA = 1 AND TRIM(CL.SUFRAMA) IS NOT NULL"
                              " AND CL.DATA_VALIDADE_SUFRAMA >= TRUNC(NS.DATA_EMISSAO)",
                              "'Cadastro SUFRAMA nro: ' || TRIM(CL.SUFRAMA) || ' Validade: ' ||"
                              " TO_CHAR(CL.DATA_VALIDADE_SUFRAMA, 'DD/MM/YYYY')") " ||\n"
    "         " RECV_NFE_PARTE_F("P.UTILIZA_SELO_FISCAL = 1 AND TRIM(NS.SELO_FISCAL) IS NOT NULL",
                              "'Esta NF-e acompanha selo fiscal nro. ' || TRIM(NS.SELO_FISCAL)") " ||\n"
    "         " RECV_NFE_PARTE_F("TRIM(NS.OBSERVACOES_ADICIONAIS) IS NOT NULL", "NS.OBSERVACOES_ADICIONAIS") ",\n"
    "         CHR(13), ''), CHR(10), '') infCpl\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN NORVA_RH.FUNCIONARIO MOT ON MOT.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP_PAG ON CP_PAG.CODIGO_CONDICAO_PAGAMENTO = PED.CODIGO_CONDICAO_PAGAMENTO\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO";
#undef RECV_NFE_PARTE_F
// LE is found through PED and PR tests E, so this fragment follows kObservacaoF and
// kJuncaoEmpresaSaida. Left joins from the postal code onward keep notes without a delivery place,
// a property or a national town; kSelecaoF then judges the town. EP is matched on the company's
// CNPJ reduced by SO_NUMERO, and its text opens the observations when the company also has a SIF
// number. CID3 is the town of the delivery place, apart from the recipient's CID2.
constexpr std::string_view kJuncaoClienteF = R"(
  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN NORVA_VEN.ENTIDADE ENT_FOR ON ENT_FOR.ID_ENTIDADE = CL.ID_ENTIDADE
  LEFT JOIN NORVA_FIN.CEP CEP2 ON CEP2.CEP = ENT_FOR.CEP
  LEFT JOIN NORVA_FIN.CIDADE CID2 ON CID2.CODIGO_CIDADE = CEP2.CODIGO_CIDADE
  LEFT JOIN NORVA_FIS.PAIS PA ON PA.CODIGO_PAIS = CL.CODIGO_PAIS
  LEFT JOIN NORVA_AGR.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NS.ID_PROPRIEDADE_RURAL AND E.RAMO_ATIVIDADE = 'AGRI'
  LEFT JOIN NORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PED.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN NORVA_FIN.CEP CEP3 ON CEP3.CEP = LE.CEP
  LEFT JOIN NORVA_FIN.CIDADE CID3 ON CID3.CODIGO_CIDADE = CEP3.CODIGO_CIDADE
  LEFT JOIN NORVA_VEN.NFE_ESTABELECIMENTO_PRODUTOR EP ON EP.CNPJ = NORVA.SO_NUMERO(E.CGC))";
// Both conditions extend the WHERE opened by kJuncaoParametrosSaida. The second drops a note only
// when the environment is 1 and the category's flag is 1: environment 1 with the flag 0 or null
// passes, environment 2 passes with either flag. A null environment counts as 2, as in kEmitente,
// and so never drops a note.
constexpr std::string_view kSelecaoF = R"(
   AND (CID2.CODIGO_CIDADE IS NOT NULL OR ENT_FOR.TIPO_ENTIDADE = 'E')
   AND (NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) <> 1 OR NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 1))";

// The longest outgoing chain. It shares the foreign customer's fragments with kind DS and adds the
// delivery place and the load. kObservacaoF joins R, MOT, PED, CP_PAG and CP, and kJuncaoClienteF
// builds on PED and on E, so these three join fragments can't change places. kSelecaoF goes
// between the WHERE and the order.
constexpr std::string_view kCabecalhoF =
    Junta<kIdentificacaoSaida, kPagamentoF, kEmitente, kInscricaoMunicipal, kEmitenteEndereco, kNomeIeProdutor,
          kDestinatarioExterior, kEnderecoDestinatario, kMunicipioExterior, kCepFoneDestinatario, kTotaisF,
          kLocalEntregaF, kTransportadoraOuSubstitutoSaida, kVolumesF, kObservacaoF, kJuncaoEmpresaSaida,
          kJuncaoClienteF, kJuncaoTransportadoraSaida, kJuncaoParametrosSaida, kSelecaoF, kOrdemSaida>::Texto;

// The observations of a note (Q_infCpl), for the kind :TPNF: for kind F sold to a public body,
// the ICMS the body is discounted, recomputed item by item; for kinds F and A, one sentence
// per ICMS, PIS or COFINS tax line taxed in full, unless the order category taxes the freight
// or is the serosa one; for kinds F, A and DE, the distinct observations of the ICMS groups of
// the note's products (materials for DE) for the recipient's state; for kind FE, the
// observation of the livestock parameters' group for the supplier's state, with "; "; for kind
// DS, those of the products of the outgoing notes the return sends back, for the customer's
// state.
constexpr std::string_view kObservacoes =
    "SELECT /*PRG#8110*/ 'VALOR DO ICMS DESCONTADO R$ ' ||\n"
    "       " RECV_NFE_VALOR_BR("SUM(ROUND((NVL(I.BASE_CALCULO_ICMS, 0) - NVL(I.BASE_CALCULO_ICMS, 0) *"
                                " NVL(I.REDUCAO_ICMS, 0) / 100) * NVL(I.ALIQUOTA_ICMS_NFE, 0) / 100, 2))") " OBSERVACAO,\n"
    "       0 PARTE, 0 ORDEM\n"
    "  FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE CAST(:TPNF AS VARCHAR(2)) = 'F' AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA AND CP.VENDA_ORGAO_PUBLICO = 1\n"
    "HAVING COUNT(*) > 0\n"
    "UNION ALL\n"
    "SELECT 'Nat. Op.: ' || TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM0000') ||\n"
    "       ' Base Calc. Prod.: ' || " RECV_NFE_VALOR_BR("TS.BASE_CALCULO") " ||\n"
    "       ' Valor ' || CASE TS.CODIGO_TIPO_IMPOSTO WHEN 1 THEN 'ICMS' WHEN 3 THEN 'PIS' ELSE 'COFINS' END ||\n"
    "       ' Prod.: ' || " RECV_NFE_VALOR_BR("TS.IMPOSTO_DEBITADO") " ||\n"
    "       ' Aliq.: ' || " RECV_NFE_VALOR_BR("TS.ALIQUOTA") " || ' ' || SUBSTR(TS.OBSERVACOES, 1, 20) || '; ' OBSERVACAO,\n"
    "       1, TS.SEQUENCIAL_TRIBUTACAO_SAIDA\n"
    "  FROM NORVA_FIS.TRIBUTACAO_SAIDA TS\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = TS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE CAST(:TPNF AS VARCHAR(2)) IN ('F', 'A') AND TS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND TS.CODIGO_TIPO_IMPOSTO IN (1, 3, 4) AND TS.CODIGO_TIPO_TRIBUTACAO = 1\n"
    "   AND NVL(CP.CALCULA_ICMS_SOBRE_FRETE, 0) = 0 AND NVL(CP.CATEGORIA_SEROSA, 0) = 0\n"
    "UNION ALL\n"
    "SELECT G.OBSERVACAO, 2, ROW_NUMBER() OVER (ORDER BY G.OBSERVACAO)\n"
    "  FROM (SELECT DISTINCT GU.OBSERVACAO\n"
    "          FROM (SELECT PROD.ID_GRUPO_ICMS, NS.SEQUENCIAL_NOTA_SAIDA FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "                  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "                  JOIN NORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "                 WHERE CAST(:TPNF AS VARCHAR(2)) = 'F'\n"
    "                UNION\n"
    "                SELECT PROD.ID_GRUPO_ICMS, I.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.ITEM_NOTA_SERVICO I\n"
    "                  JOIN NORVA_VEN.PRODUTO PROD ON PROD.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
    "                 WHERE CAST(:TPNF AS VARCHAR(2)) = 'A'\n"
    "                UNION\n"
    "                SELECT M.ID_GRUPO_ICMS, ND.SEQUENCIAL_NOTA_SAIDA FROM NORVA_MAT.NOTA_DEVOLUCAO ND\n"
    "                  JOIN NORVA_MAT.ITEM_NOTA_DEVOLUCAO MI ON MI.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
    "                  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MI.CODIGO_MATERIAL\n"
    "                 WHERE CAST(:TPNF AS VARCHAR(2)) = 'DE') PG\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = PG.SEQUENCIAL_NOTA_SAIDA\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "          LEFT JOIN NORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR\n"
    "          JOIN NORVA_FIS.GRUPO_ICMS_UF GU ON GU.ID_GRUPO_ICMS = PG.ID_GRUPO_ICMS\n"
    "                                         AND GU.UF = CASE WHEN CAST(:TPNF AS VARCHAR(2)) = 'DE' THEN FO.UF ELSE CL.UF END\n"
    "         WHERE PG.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA AND TRIM(GU.OBSERVACAO) IS NOT NULL) G\n"
    "UNION ALL\n"
    "SELECT GU.OBSERVACAO || '; ', 3, 0\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PPEC ON PPEC.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
    "  JOIN NORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "  JOIN NORVA_FIS.GRUPO_ICMS_UF GU ON GU.ID_GRUPO_ICMS = PPEC.ID_GRUPO_ICMS_DEVOLUCAO AND GU.UF = FO.UF\n"
    " WHERE CAST(:TPNF AS VARCHAR(2)) = 'FE' AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "   AND TRIM(GU.OBSERVACAO) IS NOT NULL\n"
    "UNION ALL\n"
    "SELECT G.OBSERVACAO, 4, ROW_NUMBER() OVER (ORDER BY G.OBSERVACAO)\n"
    "  FROM (SELECT DISTINCT GU.OBSERVACAO\n"
    "          FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
    "          JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
    "          JOIN NORVA_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
    "          JOIN NORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "          JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA\n"
    "          JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
    "          JOIN NORVA_FIS.GRUPO_ICMS_UF GU ON GU.ID_GRUPO_ICMS = PROD.ID_GRUPO_ICMS AND GU.UF = CL.UF\n"
    "         WHERE CAST(:TPNF AS VARCHAR(2)) = 'DS' AND DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    "           AND TRIM(GU.OBSERVACAO) IS NOT NULL) G\n"
    " ORDER BY 2, 3";

// The instalments of an outgoing note (Q_Titulo): its receivable titles, related to the note or
// to its order, with a representative whose commission kind is not composed on receipt; each
// value converted by its index at the note's emission; the total, the discount (the total by
// the titles' summed discount percentages) and the net total on every row.
constexpr std::string_view kTitulos = R"(SELECT /*PRG #8110*/
       TO_CHAR(CAST(:NFAT AS NUMERIC), 'FM999999999999') NFAT,
       TO_CHAR(T.TOTAL, 'FM999999999999990.00') VOrig,
       CASE WHEN ROUND(T.TOTAL * T.DESCONTOS / 100, 2) = 0 THEN ' '
            ELSE TO_CHAR(ROUND(T.TOTAL * T.DESCONTOS / 100, 2), 'FM999999999999990.00') END VDesc,
       TO_CHAR(T.TOTAL - ROUND(T.TOTAL * T.DESCONTOS / 100, 2), 'FM999999999999990.00') VLiq,
       T.NUMERO_TITULO NDup,
       TO_CHAR(T.VENCIMENTO, 'YYYY-MM-DD') DVenc,
       TO_CHAR(T.VALOR_CONVERTIDO, 'FM999999999999990.00') VDup
  FROM (SELECT TR.NUMERO_TITULO, C.VENCIMENTO, C.VALOR_CONVERTIDO,
               SUM(C.VALOR_CONVERTIDO) OVER () TOTAL, SUM(NVL(TR.DESCONTO, 0)) OVER () DESCONTOS
          FROM NORVA_MAT.NOTA_SAIDA NS
          JOIN NORVA_FIN.TITULO_RECEBER TR
            ON EXISTS (SELECT 1 FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RTR
                        WHERE RTR.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
                          AND (RTR.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
                               OR RTR.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
          JOIN NORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = TR.CODIGO_REPRESENTANTE
          LEFT JOIN NORVA_FIN.ESPECIE_COMISSAO EC ON EC.ID_ESPECIE_COMISSAO = R.ID_ESPECIE_COMISSAO
          LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA COB ON COB.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA
          CROSS JOIN LATERAL (SELECT CASE WHEN COB.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL
                                          ELSE TR.DATA_VENCIMENTO END VENCIMENTO,
                                     ROUND(TR.VALOR * NORVA_FIN.VALOR_INDICE(TR.CODIGO_INDICE, NS.DATA_EMISSAO), 2)
                                       VALOR_CONVERTIDO) C
         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA
           AND NVL(EC.COMPOSICAO, ' ') <> 'R') T
 ORDER BY T.VENCIMENTO, T.NUMERO_TITULO)";

// Kind FE's producer notes: the total of the purchase order's distinct producer notes
// (Q_TotalNFP), and the settlement's payments in date order (Q_NPR).
constexpr std::string_view kTotalNotasProdutor =
    "SELECT /*PRG#8110*/ 'Total NFP.: ' || " RECV_NFE_VALOR_BR("SUM(N.VALOR_TOTAL)") " || ';' NFP_VALOR_TOTAL\n"
    "  FROM (SELECT DISTINCT N.ID_NOTA_FISCAL_PRODUTOR, N.VALOR_TOTAL FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR N\n"
    "         WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO) N\n"
    "HAVING COUNT(*) > 0";
// One row per payment of the settlement, such as " Vlr.: 1.500,00 Venc.: " followed by the due
// date as DD/MM/YYYY and a semicolon. The key decides between payments due on the same day, which
// keeps the order stable. With no aggregate there is no need for a HAVING: a settlement without
// payments simply gives no rows.
constexpr std::string_view kPagamentosAcerto =
    "SELECT /*PRG#8110*/ ' Vlr.: ' || " RECV_NFE_VALOR_BR("AFP.VALOR") " || ' Venc.: ' ||\n"
    "       TO_CHAR(AFP.DATA_VENCIMENTO, 'DD/MM/YYYY') || ';' NPR\n"
    "  FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AFP\n"
    " WHERE AFP.ID_ACERTO = :ID_ACERTO\n"
    " ORDER BY AFP.DATA_VENCIMENTO, AFP.ID_ACERTO_FORMA_PAGAMENTO";

#undef RECV_NFE_TOTAIS_SAIDA
#undef RECV_NFE_DEBITO
#undef RECV_NFE_PLACA
#undef RECV_NFE_JUNCAO_EMPRESA
#undef RECV_NFE_PESO
#undef RECV_NFE_TRANS_OU
#undef RECV_NFE_SEM_CNPJ
#undef RECV_NFE_TRANS_ENDER
#undef RECV_NFE_TRANS_IE
#undef RECV_NFE_TRANS_UF
#undef RECV_NFE_TRANS_MUN
#undef RECV_NFE_TRANS_NOME
#undef RECV_NFE_TRANS_CNPJ
#undef RECV_NFE_SOMA_IMPOSTO
#undef RECV_NFE_CNPJ_DEST

// Item fragments. A situation code: the stored code left-padded with zeros to 3 characters,
// characters 2 and 3.
#define RECV_SITUACAO(coluna) "SUBSTR(LPAD(TRIM(I." coluna "), 3, '0'), 2, 2)"

// The IPI recovery switch and the IPI framing columns, the same for every item.
#define RECV_NFE_ENQUADRAMENTO                                                    \
  "       CASE WHEN CFG.RECUPERA_IPI = 1 THEN 'SIM' ELSE 'NAO' END CRIA_TAG_O,\n" \
  "       ' ' clEnq, ' ' CNPJProd, ' ' cSelo, ' ' qSelo, '999' cEnq\n"

// The tax columns of an item row I (same column names in every kind's item table): `nota` the
// note key, `modalidade` the ICMS base modality, `reducao` the ICMS base reduction, `base` the
// quantity of the PIS and COFINS bases.
#define RECV_NFE_IMPOSTOS_ITEM(base_nota, modalidade, reducao, base) \
  "       '0' orig,\n"                                                                                             \
  "       NVL(" RECV_SITUACAO("SITUACAO_TRIBUTARIA_ICMS") ", '40') CST,\n"                                          \
  "       CASE " RECV_SITUACAO("SITUACAO_TRIBUTARIA_ICMS") " WHEN '00' THEN '02' WHEN '10' THEN '03'\n"             \
  "            WHEN '20' THEN '04' WHEN '30' THEN '05' WHEN '40' THEN '06' WHEN '51' THEN '07'\n"                   \
  "            WHEN '60' THEN '08' WHEN '70' THEN '09' WHEN '90' THEN '10' ELSE '06' END TAG_N,\n"                  \
  "       NVL(TO_CHAR(" modalidade ", 'FM9'), '3') modBC,\n"                                                       \
  "       CASE WHEN NVL(" base_nota ", 0) = 0 THEN '0.00'\n"                                                     \
  "            ELSE TO_CHAR(NVL(I.BASE_CALCULO_ICMS, 0), 'FM999999999999990.00') END vBC,\n"                       \
  "       TO_CHAR(NVL(I.ALIQUOTA_ICMS_NFE, 0), 'FM99990.00') pICMS,\n"                                             \
  "       TO_CHAR(NVL(I.VALOR_ICMS_NFE, 0), 'FM999999999999990.00') vICMS,\n"                                      \
  "       CASE WHEN NVL(" reducao ", 0) = 0 THEN ' ' ELSE TO_CHAR(" reducao ", 'FM99990.00') END pRedBC,\n"         \
  "       '3' modBCST, ' ' pMVast,\n"                                                                               \
  "       CASE WHEN NVL(I.ALIQUOTA_REDUCAO_ICMS_ST, 0) = 0 THEN ' '\n"                                              \
  "            ELSE TO_CHAR(I.ALIQUOTA_REDUCAO_ICMS_ST, 'FM99990.00') END pRedBCST,\n"                              \
  "       TO_CHAR(NVL(I.BASE_CALCULO_ICMS_ST, 0), 'FM999999999999990.00') vBCST,\n"                                \
  "       TO_CHAR(NVL(I.ALIQUOTA_ICMS_ST, 0), 'FM99990.00') pICMSST,\n"                                            \
  "       TO_CHAR(NVL(I.VALOR_ICMS_ST, 0), 'FM999999999999990.00') vICMSST,\n"                                     \
  "       NVL(" RECV_SITUACAO("SITUACAO_TRIBUTARIA_IPI") ", '52') CST_IPI,\n"                                       \
  "       CASE WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_IPI") " IN ('00', '49', '50', '99') THEN '07' ELSE '08' END\n" \
  "         TAG_O07_O08,\n"                                                                                         \
  "       TO_CHAR(NVL(I.VALOR_IPI_NFE, 0), 'FM999999999999990.00') vIPI,\n"                                        \
  "       TO_CHAR(NVL(I.BASE_CALCULO_IPI, 0), 'FM999999999999990.00') vBCIPI,\n"                                   \
  "       TO_CHAR(NVL(I.ALIQUOTA_IPI_NFE, 0), 'FM99990.00') pIPI,\n"                                               \
  "       NVL(" RECV_SITUACAO("SITUACAO_TRIBUTARIA_PIS") ", '07') CST_PIS,\n"                                       \
  "       CASE WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_PIS") " IN ('01', '02') THEN '02'\n"                       \
  "            WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_PIS") " = '03' THEN '03'\n"                                \
  "            WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_PIS") " = '99' THEN '05' ELSE '04' END TAG_Q,\n"           \
  "       TO_CHAR(NVL(I.BASE_CALCULO_PIS, 0), 'FM999999999999990.00') vBC_PIS,\n"                                  \
  "       TO_CHAR(NVL(I.ALIQUOTA_PERCENTUAL_PIS, 0), 'FM99990.00') pPIS,\n"                                        \
  "       TO_CHAR(NVL(I.VALOR_PIS_NFE, 0), 'FM999999999999990.00') vPIS,\n"                                        \
  "       TO_CHAR(NVL(" base ", 0), 'FM9999999999999990.0000') qBCProd,\n"                                         \
  "       TO_CHAR(NVL(I.VALOR_PIS_NFE, 0), 'FM9999999999999990.0000') vAliqProd,\n"                                \
  "       NVL(" RECV_SITUACAO("SITUACAO_TRIBUTARIA_COFINS") ", '07') CST_CONFINS,\n"                                \
  "       CASE WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_COFINS") " IN ('01', '02') THEN '02'\n"                    \
  "            WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_COFINS") " = '03' THEN '03'\n"                             \
  "            WHEN " RECV_SITUACAO("SITUACAO_TRIBUTARIA_COFINS") " = '99' THEN '05' ELSE '04' END TAG_S,\n"        \
  "       TO_CHAR(NVL(I.BASE_CALCULO_COFINS, 0), 'FM999999999999990.00') vBC_COFINS,\n"                            \
  "       TO_CHAR(NVL(I.ALIQUOTA_PERCENTUAL_COFINS, 0), 'FM99990.00') pCOFINS,\n"                                  \
  "       TO_CHAR(NVL(I.VALOR_COFINS_NFE, 0), 'FM999999999999990.00') vCOFINS,\n"                                  \
  "       TO_CHAR(NVL(" base ", 0), 'FM9999999999999990.0000') qBCProd_COFINS,\n"                                   \
  "       TO_CHAR(NVL(I.VALOR_COFINS_NFE, 0), 'FM9999999999999990.0000') vAliqProd_COFINS,\n"                      \
  RECV_NFE_ENQUADRAMENTO

// The item number comes from a window with the same order as the final ORDER BY; changing one
// without the other would put the numbers out of step with the rows. The tributable unit, quantity
// and price repeat the commercial ones. The NCM loses its dots and is padded to 8, so "0102.29.90"
// gives "01022990". CONFIG_NORVA is cross-joined and must hold exactly one row: none would leave
// the note without items, two would double them. This applies to each item statement.
constexpr std::string_view kItensES =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_ENTRADA), 'FM99999') nItem,\n"
    "       ' ' infAdProd, TO_CHAR(M.CODIGO_MATERIAL, 'FM999999999999') cProd, ' ' cEAN,\n"
    "       SUBSTR(NVL(I.DETALHES, M.NOME), 1, 120) xProd,\n"
    "       LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM0000') CFOP,\n"
    "       I.UNIDADE_ENTRADA uCom, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, I.UNIDADE_ENTRADA uTrib, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA)", "I.MODALIDADE_ICMS", "I.REDUCAO_ICMS", "I.QUANTIDADE")
    "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA";

// Kind DS's items: the returned rows with their product, counted by the returned weight in the
// product's weight unit (KG when it has none).
constexpr std::string_view kItensDS =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM), 'FM99999') nItem,\n"
    "       ' ' infAdProd, NVL(I.CODIGO_PRODUTO, PROD.CODIGO_PRODUTO) cProd, ' ' cEAN,\n"
    "       SUBSTR(NVL(PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO), 1, 120) xProd,\n"
    "       LPAD(REPLACE(NVL(I.NCM, CF.CODIGO_NCM), '.', ''), 8, '0') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM0000') CFOP,\n"
    "       NVL(PROD.CODIGO_UNIDADE_PESO, 'KG') uCom, TO_CHAR(I.PESO, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(ROUND(I.PESO * I.VALOR_UNITARIO, 2), 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, NVL(PROD.CODIGO_UNIDADE_PESO, 'KG') uTrib, TO_CHAR(I.PESO, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_MAT.F_BASE_ICMS(DC.SEQUENCIAL_NOTA_ENTRADA)", "CAST(NULL AS NUMERIC)", "I.REDUCAO_BASE_ICMS", "I.PESO")
    "  FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
    "  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM I ON I.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
    "  JOIN NORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PROD.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM";

// Kind DE's items: first the returned cattle, by the entry note they came in on (coded "CFOP"
// and the return's operation, under the highest operation of the note's tax lines, counted by
// head), then the returned materials (the material and its name, without NCM, under the
// return's operation).
#define RECV_NFE_COLUNAS_IMPOSTO(t)                                                                                  \
  t ".MODALIDADE_ICMS, " t ".REDUCAO_ICMS, " t ".SITUACAO_TRIBUTARIA_ICMS, " t ".BASE_CALCULO_ICMS, " t              \
    ".ALIQUOTA_ICMS_NFE, " t ".VALOR_ICMS_NFE, " t ".ALIQUOTA_REDUCAO_ICMS_ST, " t ".BASE_CALCULO_ICMS_ST, " t       \
    ".ALIQUOTA_ICMS_ST, " t ".VALOR_ICMS_ST, " t ".SITUACAO_TRIBUTARIA_IPI, " t ".VALOR_IPI_NFE, " t                 \
    ".BASE_CALCULO_IPI, " t ".ALIQUOTA_IPI_NFE, " t ".SITUACAO_TRIBUTARIA_PIS, " t ".BASE_CALCULO_PIS, " t           \
    ".ALIQUOTA_PERCENTUAL_PIS, " t ".VALOR_PIS_NFE, " t ".SITUACAO_TRIBUTARIA_COFINS, " t ".BASE_CALCULO_COFINS, " t \
    ".ALIQUOTA_PERCENTUAL_COFINS, " t ".VALOR_COFINS_NFE"
// The two halves have keys from different tables, so PARTE leads both orders and keeps the cattle
// first. UNION ALL matches by position and takes its names from the first half;
// RECV_NFE_COLUNAS_IMPOSTO lists the tax columns once for both. In the tax columns a stored ICMS
// code "0" is padded to "000", read as "00" and tagged '02'; "041" is read as "41", has no branch
// and gets '06'; null is written as '40' with '06'. Materials have no NCM and get a blank.
constexpr std::string_view kItensDE =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.PARTE, I.CHAVE), 'FM99999') nItem,\n"
    "       ' ' infAdProd, I.PRODUTO cProd, ' ' cEAN,\n"
    "       SUBSTR(I.DESCRICAO, 1, 120) xProd,\n"
    "       NVL(LPAD(REPLACE(I.NCM, '.', ''), 8, '0'), ' ') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM0000') CFOP,\n"
    "       I.UNIDADE uCom, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, I.UNIDADE uTrib, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_FIS.BASE_ICMS(I.SEQUENCIAL_NOTA_SAIDA)", "I.MODALIDADE_ICMS", "I.REDUCAO_ICMS", "I.QUANTIDADE")
    "  FROM (SELECT 1 PARTE, G.ID_ITEM_NOTA_DEVOLUCAO CHAVE, ND.SEQUENCIAL_NOTA_SAIDA,\n"
    "               'CFOP' || TO_CHAR(ND.CODIGO_NATUREZA_OPERACAO, 'FM0000') PRODUTO, EG.DESCRICAO, G.NCM,\n"
    "               (SELECT MAX(TS.CODIGO_NATUREZA_OPERACAO) FROM NORVA_FIS.TRIBUTACAO_SAIDA TS\n"
    "                 WHERE TS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
    "               NVL(G.CODIGO_UNIDADE_MEDIDA, 'CB') UNIDADE, G.QUANTIDADE, G.VALOR_UNITARIO, G.VALOR_TOTAL,\n"
    "               " RECV_NFE_COLUNAS_IMPOSTO("G") "\n"
    "          FROM NORVA_MAT.NOTA_DEVOLUCAO ND\n"
    "          JOIN NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ENDV ON ENDV.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
    "          JOIN NORVA_PEC.ITEM_NOTA_DEVOLUCAO G ON G.ID_NOTA_DEVOLUCAO = ENDV.ID_NOTA_DEVOLUCAO\n"
    "                                             AND G.SEQUENCIAL_NOTA_ENTRADA = ENDV.SEQUENCIAL_NOTA_ENTRADA\n"
    "          LEFT JOIN NORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = G.ID_ESPECIE_GADO\n"
    "        UNION ALL\n"
    "        SELECT 2, MI.ID_ITEM_NOTA_DEVOLUCAO, ND.SEQUENCIAL_NOTA_SAIDA,\n"
    "               TO_CHAR(M.CODIGO_MATERIAL, 'FM999999999999'), M.NOME, NULL, ND.CODIGO_NATUREZA_OPERACAO,\n"
    "               NVL(M.CODIGO_UNIDADE_MEDIDA, 'UN'), MI.QUANTIDADE_DIGITADA, MI.VALOR_UNITARIO, MI.VALOR_TOTAL,\n"
    "               " RECV_NFE_COLUNAS_IMPOSTO("MI") "\n"
    "          FROM NORVA_MAT.NOTA_DEVOLUCAO ND\n"
    "          JOIN NORVA_MAT.ITEM_NOTA_DEVOLUCAO MI ON MI.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
    "          JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MI.CODIGO_MATERIAL) I\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.PARTE, I.CHAVE";
#undef RECV_NFE_COLUNAS_IMPOSTO

// Kind A's items, numbered in their key's order: the item's product or "CFOP" and the note's
// operation, the description with the quantity, counted by weight when the unit (the
// product's weight unit, else the item's, else "UN") is "KG".
constexpr std::string_view kItensA =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO), 'FM99999') nItem,\n"
    "       ' ' infAdProd,\n"
    "       NVL(I.CODIGO_PRODUTO, 'CFOP' || TO_CHAR(I.CFOP_NOTA, 'FM0000')) cProd, ' ' cEAN,\n"
    "       SUBSTR(I.DESCRICAO || ' (' || RTRIM(RTRIM(TO_CHAR(I.QTD, 'FM999999999990.9999'), '0'), '.') || ')', 1, 120)"
    " xProd,\n"
    "       NVL(LPAD(REPLACE(I.CODIGO_NCM, '.', ''), 8, '0'), ' ') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(I.CFOP_NOTA, 'FM0000') CFOP,\n"
    "       I.UNIDADE uCom, TO_CHAR(I.QTD, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, I.UNIDADE uTrib, TO_CHAR(I.QTD, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_FIS.BASE_ICMS(I.SEQUENCIAL_NOTA_SAIDA)", "I.MODALIDADE_ICMS", "I.REDUCAO_ICMS", "I.QTD")
    "  FROM (SELECT S.*, U.UNIDADE, CASE WHEN U.UNIDADE = 'KG' THEN S.PESO ELSE S.QUANTIDADE END QTD,\n"
    "               NS.CODIGO_NATUREZA_OPERACAO CFOP_NOTA, CF.CODIGO_NCM\n"
    "          FROM NORVA_MAT.ITEM_NOTA_SERVICO S\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
    "          LEFT JOIN NORVA_VEN.PRODUTO PROD ON PROD.CODIGO_PRODUTO = S.CODIGO_PRODUTO\n"
    "          LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PROD.ID_CLASSIFICACAO_FISCAL\n"
    "          CROSS JOIN LATERAL (SELECT NVL(PROD.CODIGO_UNIDADE_PESO, NVL(S.CODIGO_UNIDADE_MEDIDA, 'UN')) UNIDADE) U) I\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

// Kind FE's items: the cattle species lines, then the described lines, under the highest
// operation of the note's tax lines; counted by head ("CB") when the line has no unit.
#define RECV_NFE_NULO "CAST(NULL AS NUMERIC)"
// The second half matches the first by position, so each missing column holds a place with a typed
// null; the cast keeps it numeric for the shared tax expressions, which turn it into zero or a
// blank. The described lines have no ICMS base and thus show "0.00". The PIS base also stands for
// the COFINS base in both halves. The ICMS modality is null for every row and comes out as '3'.
// PARTE precedes the key because the two tables' keys may coincide.
constexpr std::string_view kItensFE =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.PARTE, I.CHAVE), 'FM99999') nItem,\n"
    "       ' ' infAdProd, I.PRODUTO cProd, ' ' cEAN,\n"
    "       SUBSTR(I.DESCRICAO, 1, 120) xProd,\n"
    "       NVL(LPAD(REPLACE(I.NCM, '.', ''), 8, '0'), ' ') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(" RECV_NFE_CFOP_MAIOR("I.SEQUENCIAL_NOTA_ENTRADA") ", 'FM0000') CFOP,\n"
    "       NVL(I.UNIDADE, 'CB') uCom, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(I.VALOR_TOTAL, 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, NVL(I.UNIDADE, 'CB') uTrib, TO_CHAR(I.QUANTIDADE, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA)", RECV_NFE_NULO, "I.REDUCAO_ICMS", "I.QUANTIDADE")
    "  FROM (SELECT 1 PARTE, G.ID_ITEM_ESPECIE_NOTA CHAVE, G.SEQUENCIAL_NOTA_ENTRADA,\n"
    "               TO_CHAR(G.ID_ESPECIE_GADO, 'FM9999999999') PRODUTO, EG.DESCRICAO, G.NCM,\n"
    "               G.CODIGO_UNIDADE_MEDIDA UNIDADE, G.QUANTIDADE, G.VALOR_UNITARIO, G.VALOR_TOTAL,\n"
    "               G.REDUCAO_BASE_ICMS REDUCAO_ICMS, G.SITUACAO_TRIBUTARIA_ICMS, G.BASE_CALCULO_ICMS,\n"
    "               G.ALIQUOTA_ICMS ALIQUOTA_ICMS_NFE, G.VALOR_ICMS_NFE,\n"
    "               " RECV_NFE_NULO " ALIQUOTA_REDUCAO_ICMS_ST, " RECV_NFE_NULO " BASE_CALCULO_ICMS_ST,\n"
    "               " RECV_NFE_NULO " ALIQUOTA_ICMS_ST, " RECV_NFE_NULO " VALOR_ICMS_ST,\n"
    "               G.SITUACAO_TRIBUTARIA_IPI, G.VALOR_IPI_NFE, G.BASE_CALCULO_IPI, G.ALIQUOTA_IPI_NFE,\n"
    "               G.SITUACAO_TRIBUTARIA_PIS, G.BASE_CALCULO_PIS, G.ALIQUOTA_PERCENTUAL_PIS, G.VALOR_PIS_NFE,\n"
    "               G.SITUACAO_TRIBUTARIA_COFINS, G.BASE_CALCULO_PIS BASE_CALCULO_COFINS,\n"
    "               G.ALIQUOTA_PERCENTUAL_COFINS, G.VALOR_COFINS_NFE\n"
    "          FROM NORVA_PEC.ITEM_ESPECIE_NOTA G\n"
    "          LEFT JOIN NORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = G.ID_ESPECIE_GADO\n"
    "        UNION ALL\n"
    "        SELECT 2, D.ID_ITEM_DESCRICAO_NOTA, D.SEQUENCIAL_NOTA_ENTRADA,\n"
    "               TO_CHAR(D.ID_ITEM_DESCRICAO_NOTA, 'FM9999999999'), D.DESCRICAO, D.NCM,\n"
    "               D.CODIGO_UNIDADE_MEDIDA, D.QUANTIDADE, D.VALOR_UNITARIO, D.VALOR_TOTAL_ITEM,\n"
    "               D.REDUCAO_ICMS, D.CODIGO_SITUACAO_TRIBUTARIA, " RECV_NFE_NULO ", D.ALIQUOTA_ICMS, D.VALOR_ICMS_NFE,\n"
    "               " RECV_NFE_NULO ", " RECV_NFE_NULO ", " RECV_NFE_NULO ", " RECV_NFE_NULO ",\n"
    "               D.SITUACAO_TRIBUTARIA_IPI, D.VALOR_IPI, " RECV_NFE_NULO ", D.ALIQUOTA_IPI,\n"
    "               D.SITUACAO_TRIBUTARIA_PIS, D.BASE_CALCULO_PIS, D.ALIQUOTA_PERCENTUAL_PIS, D.VALOR_PIS_NFE,\n"
    "               D.SITUACAO_TRIBUTARIA_COFINS, D.BASE_CALCULO_PIS, D.ALIQUOTA_PERCENTUAL_COFINS, D.VALOR_COFINS_NFE\n"
    "          FROM NORVA_PEC.ITEM_DESCRICAO_NOTA D) I\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.PARTE, I.CHAVE";
#undef RECV_NFE_NULO

// Kind F's items: the sold products, described for billing (for export to a foreign
// customer) with the quantity, counted by weight ("P") or by units as the item says, the value
// net of the item's discount; the ST columns only for an item with an ST modality. An item sold
// below its product's price in the company's tariff table (TABELA_PAUTA) states that price.
#define RECV_NFE_ST(coluna) "CASE WHEN S.MODALIDADE_ICMS_ST IS NULL THEN CAST(NULL AS NUMERIC) ELSE S." coluna " END"
// The value is quantity times price less the discount: 10 at 25.50 with 5 percent gives 242.25.
// For the quantity in the description the mask leaves the point on whole numbers, 120 becoming
// "120.", so trimming zeros stops at the point and the second trim yields "(120)"; 12.5 yields
// "(12.5)". The cut at 120 characters falls after the quantity is appended. A price of 8 under a
// tariff of 9.5 adds "Pauta Fiscal: R$ 9,50"; without a tariff price the comparison isn't true and
// the column is a blank.
constexpr std::string_view kItensF =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_SAIDA), 'FM99999') nItem,\n"
    "       CASE WHEN I.VALOR_UNITARIO < I.PRECO_PAUTA\n"
    "            THEN 'Pauta Fiscal: R$ ' || " RECV_NFE_VALOR_BR("I.PRECO_PAUTA") " ELSE ' ' END infAdProd,\n"
    "       I.CODIGO_PRODUTO cProd, ' ' cEAN,\n"
    "       SUBSTR(I.DESCRICAO || ' (' || RTRIM(RTRIM(TO_CHAR(I.QTD, 'FM999999999990.9999'), '0'), '.') || ')', 1, 120)"
    " xProd,\n"
    "       NVL(LPAD(REPLACE(I.CODIGO_NCM, '.', ''), 8, '0'), ' ') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(I.CODIGO_NATUREZA_OPERACAO, 'FM0000') CFOP,\n"
    "       I.UNIDADE uCom, TO_CHAR(I.QTD, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(ROUND(I.QTD * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2),"
    " 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, I.UNIDADE uTrib, TO_CHAR(I.QTD, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(I.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n" RECV_NFE_IMPOSTOS_ITEM(
        "NORVA_FIS.BASE_ICMS(I.SEQUENCIAL_NOTA_SAIDA)", "I.MODALIDADE_ICMS", "I.REDUCAO_ICMS", "I.QTD")
    "  FROM (SELECT S.SEQUENCIAL_ITEM_SAIDA, S.SEQUENCIAL_NOTA_SAIDA, S.CODIGO_NATUREZA_OPERACAO, S.VALOR_UNITARIO,\n"
    "               S.PERCENTUAL_DESCONTO, S.MODALIDADE_ICMS, S.REDUCAO_ICMS, S.SITUACAO_TRIBUTARIA_ICMS,\n"
    "               S.BASE_CALCULO_ICMS, S.ALIQUOTA_ICMS_NFE, S.VALOR_ICMS_NFE,\n"
    "               " RECV_NFE_ST("ALIQUOTA_REDUCAO_ICMS_ST") " ALIQUOTA_REDUCAO_ICMS_ST,\n"
    "               " RECV_NFE_ST("BASE_CALCULO_ICMS_ST") " BASE_CALCULO_ICMS_ST,\n"
    "               " RECV_NFE_ST("ALIQUOTA_ICMS_ST") " ALIQUOTA_ICMS_ST,\n"
    "               " RECV_NFE_ST("VALOR_ICMS_ST") " VALOR_ICMS_ST,\n"
    "               S.SITUACAO_TRIBUTARIA_IPI, S.VALOR_IPI_NFE, S.BASE_CALCULO_IPI, S.ALIQUOTA_IPI_NFE,\n"
    "               S.SITUACAO_TRIBUTARIA_PIS, S.BASE_CALCULO_PIS, S.ALIQUOTA_PERCENTUAL_PIS, S.VALOR_PIS_NFE,\n"
    "               S.SITUACAO_TRIBUTARIA_COFINS, S.BASE_CALCULO_COFINS, S.ALIQUOTA_PERCENTUAL_COFINS, S.VALOR_COFINS_NFE,\n"
    "               PROD.CODIGO_PRODUTO, CF.CODIGO_NCM,\n"
    "               CASE WHEN ENT.TIPO_ENTIDADE = 'E' THEN NVL(PROD.DESCRICAO_EXPORTACAO, PROD.DESCRICAO_FATURAMENTO)\n"
    "                    ELSE NVL(PROD.DESCRICAO_FATURAMENTO, PROD.DESCRICAO) END DESCRICAO,\n"
    "               NVL(S.CODIGO_UNIDADE_MEDIDA, NVL(PROD.CODIGO_UNIDADE_MEDIDA, 'UN')) UNIDADE,\n"
    "               CASE WHEN S.TIPO_UNIDADE = 'P' THEN S.PESO ELSE S.QUANTIDADE END QTD, TP.PRECO PRECO_PAUTA\n"
    "          FROM NORVA_VEN.ITEM_SAIDA_PRODUTO S\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA_SAIDA\n"
    "          JOIN NORVA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN NORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
    "          LEFT JOIN NORVA_VEN.TABELA_PAUTA_PRODUTO TP ON TP.CODIGO_TABELA = PV.TABELA_PAUTA\n"
    "                                                     AND TP.SEQUENCIAL_PRODUTO = S.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PROD.ID_CLASSIFICACAO_FISCAL\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "          LEFT JOIN NORVA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = CL.ID_ENTIDADE) I\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA";
#undef RECV_NFE_ST

// Kind EC's items: the milk received on the note and its components, those whose type prints
// on the note and whose converted quantity is positive, in litres, each component after its
// milk. No tax falls on them: ICMS 40, IPI 52, PIS and COFINS 07, every value zero.
constexpr std::string_view kItensEC =
    "SELECT /*PRG #8110*/\n"
    "       TO_CHAR(ROW_NUMBER() OVER (ORDER BY L.ID_RECEPCAO_LEITE, L.ORDEM), 'FM99999') nItem,\n"
    "       ' ' infAdProd, TO_CHAR(L.ID_TIPO_LEITE, 'FM999999999999') cProd, ' ' cEAN,\n"
    "       SUBSTR(T.DESCRICAO, 1, 120) xProd,\n"
    "       LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0') NCM,\n"
    "       ' ' EX_TIPI, ' ' genero,\n"
    "       TO_CHAR(L.CODIGO_NATUREZA_OPERACAO, 'FM0000') CFOP,\n"
    "       'LT' uCom, TO_CHAR(L.QUANTIDADE_CONVERTIDA, 'FM999999999990.0000') qCom,\n"
    "       TO_CHAR(L.VALOR_UNITARIO, 'FM99999999990.0000') vUnCom,\n"
    "       TO_CHAR(ROUND(ROUND(L.QUANTIDADE_CONVERTIDA) * L.VALOR_UNITARIO, 2), 'FM999999999999990.00') vProd,\n"
    "       ' ' cEANtrib, 'LT' uTrib, TO_CHAR(L.QUANTIDADE_CONVERTIDA, 'FM999999999990.0000') qTrib,\n"
    "       TO_CHAR(L.VALOR_UNITARIO, 'FM99999999990.0000') vUnTrib,\n"
    "       ' ' vFrete, ' ' vSeg, ' ' vDesc,\n"
    "       '0' orig, '40' CST, '06' TAG_N, '3' modBC, '0.00' vBC, '0.00' pICMS, '0.00' vICMS, ' ' pRedBC,\n"
    "       '3' modBCST, ' ' pMVast, ' ' pRedBCST, '0.00' vBCST, '0.00' pICMSST, '0.00' vICMSST,\n"
    "       '52' CST_IPI, '08' TAG_O07_O08, '0.00' vIPI, '0.00' vBCIPI, '0.00' pIPI,\n"
    "       '07' CST_PIS, '04' TAG_Q, '0.00' vBC_PIS, '0.00' pPIS, '0.00' vPIS, '0.0000' qBCProd, '0.0000' vAliqProd,\n"
    "       '07' CST_CONFINS, '04' TAG_S, '0.00' vBC_COFINS, '0.00' pCOFINS, '0.00' vCOFINS,\n"
    "       '0.0000' qBCProd_COFINS, '0.0000' vAliqProd_COFINS,\n" RECV_NFE_ENQUADRAMENTO
    "  FROM (SELECT R.SEQUENCIAL_NOTA_ENTRADA, R.ID_RECEPCAO_LEITE, 0 ORDEM, R.ID_TIPO_LEITE,\n"
    "               R.CODIGO_NATUREZA_OPERACAO, R.QUANTIDADE_CONVERTIDA, R.VALOR_UNITARIO\n"
    "          FROM NORVA_COOP.RECEPCAO_LEITE R\n"
    "        UNION ALL\n"
    "        SELECT R.SEQUENCIAL_NOTA_ENTRADA, R.ID_RECEPCAO_LEITE, C.ID_RECEPCAO_LEITE_COMPONENTE, C.ID_TIPO_LEITE,\n"
    "               R.CODIGO_NATUREZA_OPERACAO, C.QUANTIDADE_CONVERTIDA, C.VALOR_UNITARIO\n"
    "          FROM NORVA_COOP.RECEPCAO_LEITE_COMPONENTE C\n"
    "          JOIN NORVA_COOP.RECEPCAO_LEITE R ON R.ID_RECEPCAO_LEITE = C.ID_RECEPCAO_LEITE) L\n"
    "  JOIN NORVA_COOP.TIPO_LEITE T ON T.ID_TIPO_LEITE = L.ID_TIPO_LEITE\n"
    "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = T.ID_CLASSIFICACAO_FISCAL\n"
    "  CROSS JOIN NORVA.CONFIG_NORVA CFG\n"
    " WHERE L.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND T.IMPRIME_NOTA = 1 AND L.QUANTIDADE_CONVERTIDA > 0\n"
    " ORDER BY L.ID_RECEPCAO_LEITE, L.ORDEM";

#undef RECV_NFE_ENQUADRAMENTO
#undef RECV_NFE_CFOP_MAIOR
#undef RECV_NFE_IMPOSTOS_ITEM
#undef RECV_SITUACAO
#undef RECV_NFE_VALOR

// One row per kind; the values are positional and follow the member order of TTipoNotaNFe. The
// first flag is true for the entry kinds and false for F, A and DE, in step with the key column
// named before it. Only F and A carry the instalments statement. The flag after it is set for the
// five kinds that have a branch in kObservacoes; ES and EC leave it to the default. The last one
// is given for FE alone. FE and EC share ES's search statement. A new row also needs the array
// size raised.
constexpr std::array<TTipoNotaNFe, 7> kTiposNFe{{
    {"F", kNotaEncontradaF, kCabecalhoF, kItensF, "", "NORVA_MAT.ARQUIVO_TEXTO_NFE", "SEQUENCIAL_NOTA_SAIDA", false,
     kTitulos, true},
    {"A", kNotaEncontradaCliente, kCabecalhoA, kItensA, kReferenciadasA, "NORVA_MAT.ARQUIVO_TEXTO_NFE",
     "SEQUENCIAL_NOTA_SAIDA", false, kTitulos, true},
    {"DE", kNotaEncontradaDE, kCabecalhoDE, kItensDE, kReferenciadasDE, "NORVA_MAT.ARQUIVO_TEXTO_NFE",
     "SEQUENCIAL_NOTA_SAIDA", false, "", true},
    {"DS", kNotaEncontradaDS, kCabecalhoDS, kItensDS, kReferenciadasDS, "NORVA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA",
     "SEQUENCIAL_NOTA_ENTRADA", true, "", true},
    {"FE", kNotaEncontradaES, kCabecalhoFE, kItensFE, "", "NORVA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA",
     "SEQUENCIAL_NOTA_ENTRADA", true, "", true, true},
    {"ES", kNotaEncontradaES, kCabecalhoES, kItensES, "", "NORVA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA",
     "SEQUENCIAL_NOTA_ENTRADA", true},
    {"EC", kNotaEncontradaES, kCabecalhoEC, kItensEC, "", "NORVA_MAT.ARQUIVO_TEXTO_NFE_ENTRADA",
     "SEQUENCIAL_NOTA_ENTRADA", true},
}};

}  // namespace

// Finds a kind by its exact code; case and blanks count, so "f" or "F " is not found. The pointer
// leads into the constant table, stays valid for the whole run and must not be freed. The few rows
// are searched in order.
const TTipoNotaNFe* TipoNotaNFe(std::string_view Tipo) {
  // The loop variable has to be a reference: the address returned is then that of the table's row,
  // where a copy would leave the caller with a pointer to a variable that ends with the loop.
  for (const TTipoNotaNFe& t : kTiposNFe)
    if (t.Tipo == Tipo) return &t;
  // An unknown code is answered with null, not with an exception or a default kind, so the caller
  // has to test the result before using it.
  return nullptr;
}

// One statement for all kinds, steered by the binds :TPNF, :SEQUENCIAL_NOTA and :CODIGO_EMPRESA.
// Each branch tests :TPNF, so the other branches give no rows, and kinds ES and EC match none.
// Rows come out by part and then by order within the part. In the public body's branch an item
// with base 1000, reduction 10 and rate 18 counts 900 at 18 percent, that is 162.00, rounded per
// item before the sum.
std::string_view ObservacoesNFe() { return kObservacoes; }
// Expects the bind :ID_ORDEM_COMPRA_GADO. Notes of 1000 and 500.50 give the single row "Total
// NFP.: 1.500,50;". The HAVING is needed because a sum without GROUP BY would otherwise return one
// row even for an order without producer notes.
std::string_view TotalNotasProdutorNFe() { return kTotalNotasProdutor; }
// Expects the bind :ID_ACERTO and gives as many rows as the settlement has payments. A null bind
// matches nothing, so a note without a settlement yields an empty result.
std::string_view PagamentosAcertoNFe() { return kPagamentosAcerto; }
