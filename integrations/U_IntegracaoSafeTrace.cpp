#include "integrations/U_IntegracaoSafeTrace.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "core/config_routines.h"
#include "core/integracao_safetrace.h"
#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "integrations/integracao_comum.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/os/code_page.h"
#include "platform/os/dynamic_library.h"
#include "platform/ui/application.h"
#include "platform/ui/edits.h"
#include "platform/ui/message_box.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"

namespace U_IntegracaoSafeTrace {

namespace {

// The export of the partner's library.
using TEnvioXml = const char*(const char* Url, const char* Xml, const char* Usuario, const char* Senha);

// Orders of the load (Pedido 0: all) whose customer's group takes part, with the company's
// traceability contact and inspection number.
constexpr const char* SqlPedidos =
    "SELECT PD.SEQUENCIAL_PEDIDO, P.DESTINATARIO_SAFE_TRACE, E.SIF, COUNT(1) OVER() QTDE_REG\n"
    "  FROM NORVA_VEN.PEDIDO PD, NORVA_FIN.CLIENTE CL, NORVA_VEN.PARAMETROS P, NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "   AND P.CODIGO_EMPRESA = PD.CODIGO_EMPRESA\n"
    "   AND NVL(P.INTEGRA_SAFE_TRACE, 0) = 1\n"
    "   AND PD.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE G\n"
    "                WHERE NVL(G.CGC_MATRIZ, G.CGC) = NVL(CL.CGC_MATRIZ, CL.CGC) AND G.ATIVO_SAFE_TRACE = 1)\n"
    "   AND PD.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND (PD.SEQUENCIAL_PEDIDO = :PEDIDO OR :PEDIDO = 0)\n"
    " ORDER BY PD.SEQUENCIAL_PEDIDO";

// The boxes of an order, one row per box: an order with several output notes gives each box
// once, with the highest note number.
constexpr const char* SqlCaixas =
    "SELECT LE.ID_LOTE_ENTRADA, LE.ID_TABELA_PCP,\n"
    "       SUBSTR(PD.SEQUENCIAL_PEDIDO, 1, 10) NUMERO_PEDIDO,\n"
    "       SUBSTR(NVL((SELECT MAX(PE.CODIGO_EAN) FROM NORVA_VEN.PRODUTO_EAN PE\n"
    "                    WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "                      AND PE.CODIGO_EMPRESA = PD.CODIGO_EMPRESA AND PE.PADRAO = '13'),\n"
    "                  PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,\n"
    "       SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO,\n"
    "       TRIM(TO_CHAR(IPL.PESO, '9G990D000', 'NLS_NUMERIC_CHARACTERS = ''.,''')) PESO_LIQUIDO_PRODUTO,\n"
    "       SUBSTR(LE.NUMERO_CAIXA, 1, 15) ID_CAIXA,\n"
    "       CONCAT(TO_CHAR(LE.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_DESOSSA,\n"
    "       CASE WHEN LE.DATA_ABATE IS NOT NULL THEN TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END INTER,\n"
    "       LE.CODIGO_SIF,\n"
    "       (SELECT MAX(NS.NOTA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "         WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO) NOTA_SAIDA,\n"
    "       LE.ID_PALLET_EXPEDICAO PALETE,\n"
    "       NORVA.SO_NUMERO(CL.CGC) CNPJ_DESTINO\n"
    "  FROM NORVA_PCP.LOTE_ENTRADA LE, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_VEN.ITEM_PEDIDO IP,\n"
    "       NORVA_VEN.PRODUTO PR, NORVA_FIN.CLIENTE CL, NORVA_VEN.PEDIDO PD\n"
    " WHERE IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE\n"
    "   AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO\n"
    "   AND IP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO\n"
    "   AND PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "   AND PD.CODIGO_CLIENTE = CL.CODIGO_CLIENTE\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO)\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE G\n"
    "                WHERE NVL(G.CGC_MATRIZ, G.CGC) = NVL(CL.CGC_MATRIZ, CL.CGC) AND G.ATIVO_SAFE_TRACE = 1)\n"
    "   AND PD.SEQUENCIAL_PEDIDO = :PEDIDO\n"
    " ORDER BY LE.ID_LOTE_ENTRADA";

// The slaughter date and inspection number of a box lot at a deboning-only unit: of its
// production order when the lot was made here, of its reception item when it was received.
constexpr const char* SqlOrigem =
    "SELECT CASE WHEN NVL(LE.DATA_ABATE, OP.DATA_ABATE) IS NOT NULL\n"
    "            THEN TO_CHAR(NVL(LE.DATA_ABATE, OP.DATA_ABATE), 'YYYY-MM-DD') || ' UTC' END INTER, OP.SIF\n"
    "  FROM NORVA_PCP.LOTE_ENTRADA LE, NORVA_PCP.TABELA_PCP TP, NORVA_PCP.ORDEM_PRODUCAO OP\n"
    " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL\n"
    "   AND TP.ID_TABELA_PCP = LE.ID_TABELA_PCP AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP\n"
    "UNION ALL\n"
    "SELECT CASE WHEN NVL(LE.DATA_ABATE, IRP.DATA_ABATE) IS NOT NULL\n"
    "            THEN TO_CHAR(NVL(LE.DATA_ABATE, IRP.DATA_ABATE), 'YYYY-MM-DD') || ' UTC' END, IRP.SIF\n"
    "  FROM NORVA_PCP.LOTE_ENTRADA LE, NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP\n"
    " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
    "   AND IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO";

// The database link of the unit whose company supplied the order's raw material: through an
// intermediate deboning of a received lot, or through a received quarter lot.
constexpr const char* SqlLink =
    "SELECT DISTINCT U.DBLINK\n"
    "  FROM NORVA.UNIDADE U, NORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR\n"
    " WHERE U.DBLINK IS NOT NULL AND CIR.CODIGO_EMPRESA_ORIGEM = U.CODIGO_EMPRESA\n"
    "   AND CIR.ID_ITEM_RECEPCAO_PRODUTO IN (\n"
    "       SELECT LEQ.ID_ITEM_RECEPCAO_PRODUTO\n"
    "         FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA LE_ACABADO,\n"
    "              NORVA_PCP.ORDEM_PRODUCAO OP, NORVA_PEC.PESAGEM_DESOSSA PD, NORVA_PCP.LOTE_ENTRADA LCMENOR,\n"
    "              NORVA_PCP.ORDEM_PRODUCAO OPCMENOR, NORVA_PEC.PESAGEM_DESOSSA PDCMENOR,\n"
    "              NORVA_PCP.LOTE_ENTRADA LEQ\n"
    "        WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "          AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "          AND LE_ACABADO.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
    "          AND OP.ID_TABELA_PCP = LE_ACABADO.ID_TABELA_PCP\n"
    "          AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND PD.ID_REGISTRO_ABATE IS NULL\n"
    "          AND LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "          AND OPCMENOR.ID_TABELA_PCP = LCMENOR.ID_TABELA_PCP\n"
    "          AND PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO\n"
    "          AND LEQ.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA\n"
    "       UNION\n"
    "       SELECT LEQ.ID_ITEM_RECEPCAO_PRODUTO\n"
    "         FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA LE_ACABADO,\n"
    "              NORVA_PCP.ORDEM_PRODUCAO OP, NORVA_PEC.PESAGEM_DESOSSA PD, NORVA_PCP.LOTE_ENTRADA LEQ,\n"
    "              NORVA_PCP.QUARTEIO Q\n"
    "        WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "          AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "          AND LE_ACABADO.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
    "          AND OP.ID_TABELA_PCP = LE_ACABADO.ID_TABELA_PCP\n"
    "          AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "          AND LEQ.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "          AND Q.ID_LOTE_ENTRADA = LEQ.ID_LOTE_ENTRADA AND Q.ID_REGISTRO_ABATE IS NOT NULL)\n"
    " ORDER BY U.DBLINK";

// One part of the entry query. Sufixo ("" or "@LINK") follows every slaughter-side table;
// DuasEtapas is the trace through an intermediate deboning (weighings without their own
// slaughter record).
std::string ParteEntradas(const std::string& Sufixo, bool DuasEtapas, const std::string& Lista) {
  const std::string s = Sufixo;
  // the deboning weighing whose date and id the entry carries
  const std::string pd = DuasEtapas ? "PDCMENOR" : "PD";
  std::string sql =
      "SELECT " + std::string(DuasEtapas ? "OPCMENOR" : "TP") +
      ".ID_TABELA_PCP NUMERO_PEDIDO,\n"
      "       CONCAT(TO_CHAR(LA.DATA, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_ABATE,\n"
      "       LA.SEQUENCIA LOTE_ABATE, RA.SEQUENCIA_ABATE SEQUENCIAL_ABATE_LOTE, RA.SEXO, Q.BANDA ID_BANDA,\n"
      "       RA.NUMERO_DENTES QTDE_DENTES, QC.DESCRICAO ACABAMENTO,\n"
      "       TRIM(TO_CHAR(CASE WHEN Q.BANDA = 1 THEN CP.PESO1 ELSE CP.PESO2 END, '9G990D000',\n"
      "                    'NLS_NUMERIC_CHARACTERS = ''.,''')) PESO_CARCACA_QUENTE,\n"
      "       CONCAT(TO_CHAR(" +
      pd +
      ".DATA_MOVIMENTO, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_DESOSSA,\n"
      "       " +
      pd +
      ".ID_PESAGEM_DESOSSA LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO,\n"
      "       E.SIF SIF_FRIGORIFICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_FRIGORIFICO, E.UF UF_FRIGORIFICO,\n"
      "       E.CIDADE MUNICIPIO_FRIGORIFICO, NORVA.SO_NUMERO(E.CGC) CNPJ_FRIGORIFICO,\n"
      "       PRR.DESCRICAO NOME_PROPRIEDADE,\n"
      "       CASE WHEN PRR.CNPJ_PROPRIEDADE IS NULL THEN ET.NOME ELSE PRR.DESCRICAO END RAZAO_SOCIAL_PROPRIEDADE,\n"
      "       NORVA.SO_NUMERO(NVL(PRR.CNPJ_PROPRIEDADE, ET.CPF_CNPJ)) CNPJ_PROPRIEDADE,\n"
      "       CD.UF UF_PROPRIEDADE, CD.DESCRICAO MUNICIPIO_PROPRIEDADE, CD.LATITUDE LATITUDE_PROPRIEDADE,\n"
      "       CD.LONGITUDE LONGITUDE_PROPRIEDADE, PRR.NIRF NIRF_PROPRIEDADE, PRR.NUMERO_CAR CAR,\n"
      "       PRR.ID_PROPRIEDADE_RURAL COD_PROPRIEDADE,\n"
      "       (SELECT MAX(NFP.NUMERO_NOTA_FISCAL_PRODUTOR)\n"
      "          FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR" +
      s + " NFP, NORVA_PEC.RECEBIMENTO_GADO" + s +
      " RG\n"
      "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO\n"
      "           AND NFP.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO) NF_PROPRIEDADE,\n"
      "       (SELECT MAX(G.NUMERO_GTA) FROM NORVA_PEC.GTA" +
      s + " G, NORVA_PEC.RECEBIMENTO_GADO" + s +
      " RG\n"
      "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO\n"
      "           AND G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO) GTA,\n"
      "       LE.CODIGO_SIF SIF_DESOSSA,\n"
      "       (SELECT MAX(GE.DESCRICAO)\n"
      "          FROM NORVA_PEC.GRUPO_ESPECIE" +
      s + " GE, NORVA_PEC.ESPECIE_GADO" + s +
      " EG,\n"
      "               NORVA_PEC.ITEM_RECEBIMENTO_GADO" +
      s + " IRG, NORVA_PEC.RECEBIMENTO_GADO" + s +
      " RG\n"
      "         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO\n"
      "           AND IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO\n"
      "           AND EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO\n"
      "           AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) TIPO_PROTEINA\n"
      "  FROM NORVA_PCP.TABELA_PCP TP\n"
      "  JOIN NORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = TP.ID_TABELA_PCP\n"
      "  JOIN NORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n";
  if (DuasEtapas) {
    sql +=
        "   AND PD.ID_REGISTRO_ABATE IS NULL\n"
        "  JOIN NORVA_PCP.LOTE_ENTRADA LCMENOR ON LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
        "  JOIN NORVA_VEN.PRODUTO PCMENOR ON PCMENOR.SEQUENCIAL_PRODUTO = LCMENOR.SEQUENCIAL_PRODUTO\n"
        "  JOIN NORVA_PCP.ORDEM_PRODUCAO OPCMENOR ON OPCMENOR.ID_TABELA_PCP = LCMENOR.ID_TABELA_PCP\n"
        "  JOIN NORVA_PEC.PESAGEM_DESOSSA PDCMENOR ON PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO\n"
        "  JOIN NORVA_PCP.LOTE_ENTRADA LMP ON LMP.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA\n"
        "  JOIN NORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LMP.ID_LOTE_ENTRADA\n"
        "  JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_TABELA_PCP = TP.ID_TABELA_PCP\n";
  } else {
    sql +=
        "  JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
        "  JOIN NORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA\n";
  }
  sql += "  JOIN NORVA_PEC.REGISTRO_ABATE" + s +
         " RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
         "  JOIN NORVA_PEC.LOTE_ABATE" +
         s +
         " LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
         "  JOIN NORVA_PEC.ORDEM_COMPRA_GADO" +
         s +
         " OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO\n"
         "  JOIN NORVA_PEC.PROPRIEDADE_RURAL" +
         s +
         " PRR ON PRR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL\n"
         "  JOIN NORVA_FIS.EMPRESA" +
         s +
         " E ON E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA\n"
         "  LEFT JOIN NORVA_PEC.CARCACA_PESAGEM" +
         s +
         " CP ON CP.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE\n"
         "  LEFT JOIN NORVA_PEC.QUALIDADE_CARCACA" +
         s + " QC ON QC.ID_QUALIDADE_CARCACA = CP.ID_QUALIDADE_CARCACA\n";
  if (DuasEtapas) {
    sql += "  JOIN NORVA_VEN.ENTIDADE" + s +
           " ET ON ET.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO\n"
           "  JOIN NORVA_FIN.CEP" +
           s +
           " CEP ON CEP.CEP = PRR.CEP\n"
           "  JOIN NORVA_FIN.CIDADE" +
           s + " CD ON CD.CODIGO_CIDADE = CEP.CODIGO_CIDADE\n";
  } else {
    sql += "  LEFT JOIN NORVA_VEN.ENTIDADE" + s +
           " ET ON ET.ID_ENTIDADE = PRR.ID_ENTIDADE\n"
           "  LEFT JOIN NORVA_FIN.CEP" +
           s +
           " CEP ON CEP.CEP = PRR.CEP\n"
           "  LEFT JOIN NORVA_FIN.CIDADE" +
           s + " CD ON CD.CODIGO_CIDADE = CEP.CODIGO_CIDADE\n";
  }
  sql +=
      "  LEFT JOIN NORVA_PCP.FAMILIA F ON F.ID_FAMILIA = TP.ID_FAMILIA\n"
      " WHERE TP.ID_TABELA_PCP IN (" +
      Lista + ")\n";
  return sql;
}

std::string SqlEntradas(const std::string& Lista, const std::string& Link) {
  std::string partes = ParteEntradas("", false, Lista);
  if (!Link.empty()) partes += "UNION ALL\n" + ParteEntradas("@" + Link, false, Lista);
  partes += "UNION ALL\n" + ParteEntradas("", true, Lista);
  return "SELECT DISTINCT T.*, COUNT(1) OVER() QTDE_REG FROM (\n"
         "SELECT DISTINCT * FROM (\n" +
         partes +
         ") PARTES) T\n"
         " ORDER BY T.DATA_ABATE, T.LOTE_ABATE, T.SEQUENCIAL_ABATE_LOTE, T.ID_BANDA, T.NUMERO_PEDIDO, T.LOTE_DESOSSA";
}

// A field read as the 64-bit number it holds: empty is 0, anything else must be digits.
std::int64_t Inteiro64(const TQuery& Q, const char* Campo) {
  const std::string texto = Trim(Q.FieldByName(Campo).AsString());
  return texto.empty() ? 0 : StrToInt(texto);
}
std::string Texto(const TQuery& Q, const char* Campo) { return Q.FieldByName(Campo).AsString(); }
std::string TextoNumero(double Valor) { return FormatFloat("0", Valor); }

// The first occurrence of Parte removed.
void RemovePrimeira(std::string& Texto, const std::string& Parte) {
  const auto pos = Texto.find(Parte);
  if (pos != std::string::npos) Texto.erase(pos, Parte.size());
}

// Writing a record: one element per property, in class order.
void Filho(IXMLNode* No, const char* Nome, const std::string& Valor) { No->AddChild(Nome)->SetText(Valor); }
void Filho(IXMLNode* No, const char* Nome, std::int64_t Valor) { Filho(No, Nome, IntToStr(Valor)); }
void Filho(IXMLNode* No, const char* Nome, int Valor) { Filho(No, Nome, IntToStr(Valor)); }

void ObjetoParaXmlSafeTrace(IXMLNode* No, const loteDesossa& L) { Filho(No, "inter", L.inter); }

void ObjetoParaXmlSafeTrace(IXMLNode* No, const caixa& C) {
  Filho(No, "codigoArquivo", C.codigoArquivo);
  Filho(No, "numeroPedido", C.numeroPedido);
  Filho(No, "codigoProduto", C.codigoProduto);
  Filho(No, "nomeProduto", C.nomeProduto);
  Filho(No, "pesoLiquidoProduto", C.pesoLiquidoProduto);
  Filho(No, "idCaixa", C.idCaixa);
  Filho(No, "dataDesossa", C.dataDesossa);
  ObjetoParaXmlSafeTrace(No->AddChild("loteDesossa"), C.loteDesossa);
  Filho(No, "sifFrigorifico", C.sifFrigorifico);
  Filho(No, "numeroNota", C.numeroNota);
  Filho(No, "palete", C.palete);
  Filho(No, "cnpjDestino", C.cnpjDestino);
}

void ObjetoParaXmlSafeTrace(IXMLNode* No, const entrada& E) {
  Filho(No, "codigoArquivo", E.codigoArquivo);
  Filho(No, "numeroPedido", E.numeroPedido);
  Filho(No, "dataAbate", E.dataAbate);
  Filho(No, "loteAbate", E.loteAbate);
  Filho(No, "sequencialAbateLote", E.sequencialAbateLote);
  Filho(No, "sexo", E.sexo);
  Filho(No, "idBanda", E.idBanda);
  Filho(No, "qtdeDentes", E.qtdeDentes);
  Filho(No, "acabamento", E.acabamento);
  Filho(No, "pesoCarcacaQuente", E.pesoCarcacaQuente);
  Filho(No, "dataDesossa", E.dataDesossa);
  Filho(No, "loteDesossa", E.loteDesossa);
  Filho(No, "nomeQuarto", E.nomeQuarto);
  Filho(No, "sifFrigorifico", E.sifFrigorifico);
  Filho(No, "razaosocialFrigorifico", E.razaosocialFrigorifico);
  Filho(No, "cnpjFrigorifico", E.cnpjFrigorifico);
  Filho(No, "ufFrigorifico", E.ufFrigorifico);
  Filho(No, "municipioFrigorifico", E.municipioFrigorifico);
  Filho(No, "nomePropriedade", E.nomePropriedade);
  Filho(No, "razaoSocialPropriedade", E.razaoSocialPropriedade);
  Filho(No, "cnpjPropriedade", E.cnpjPropriedade);
  Filho(No, "ufPropriedade", E.ufPropriedade);
  Filho(No, "nirfPropriedade", E.nirfPropriedade);
  Filho(No, "municipioPropriedade", E.municipioPropriedade);
  Filho(No, "latitudePropriedade", E.latitudePropriedade);
  Filho(No, "longitudePropriedade", E.longitudePropriedade);
  Filho(No, "CAR", E.CAR);
  Filho(No, "codPropriedade", E.codPropriedade);
  Filho(No, "nfPropriedade", E.nfPropriedade);
  Filho(No, "GTA", E.GTA);
  Filho(No, "sifDesossa", E.sifDesossa);
}

void ObjetoParaXmlSafeTrace(IXMLNode* No, const pedido& P) {
  Filho(No, "tipoProteina", P.tipoProteina);
  Filho(No, "numeroPedido", P.numeroPedido);
  Filho(No, "emailRetorno", P.emailRetorno);
  Filho(No, "sifFrigorifico", P.sifFrigorifico);
  Filho(No, "siglaWebService", P.siglaWebService);
  IXMLNode* entradas = No->AddChild("entradas");
  for (const entrada& e : P.entradas) ObjetoParaXmlSafeTrace(entradas->AddChild("entrada"), e);
  IXMLNode* caixas = No->AddChild("caixas");
  for (const caixa& c : P.caixas) ObjetoParaXmlSafeTrace(caixas->AddChild("caixa"), c);
}

void ObjetoParaXmlSafeTrace(IXMLNode* No, const romaneio& R) {
  IXMLNode* pedidos = No->AddChild("pedidos");
  for (const pedido& p : R.pedidos) ObjetoParaXmlSafeTrace(pedidos->AddChild("pedido"), p);
}

template <class T>
void EscreveXml(const T& Objeto, const char* Classe, const std::string& Arquivo, std::string& Xml) {
  TXMLDocument documento;
  documento.LoadFromXML("<?xml version=\"1.0\"?>\n<Envelope/>");
  IXMLNode* corpo = documento.DocumentElement()->AddChild("Body");
  ObjetoParaXmlSafeTrace(corpo->AddChild(Classe), Objeto);
  std::string texto = documento.SaveToXML();
  if (!Arquivo.empty()) {
    namespace fs = std::filesystem;
    const fs::path caminho(Arquivo);
    const fs::path pasta = caminho.has_filename() ? caminho.parent_path() : caminho;
    std::error_code erro;
    if (fs::is_directory(pasta.empty() ? fs::path(".") : pasta, erro)) {
      const fs::path destino = caminho.has_filename() ? caminho : caminho / "XMLEnvioSafeTrace.xml";
      std::ofstream arquivo(destino, std::ios::binary);
      arquivo << texto;
    }
  }
  for (const char* parte :
       {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>", "</Body></Envelope>"})
    RemovePrimeira(texto, parte);
  Xml = texto;
}

std::string PastaPrograma() {
  std::error_code erro;
  const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
  return erro ? std::filesystem::current_path().string() : programa.parent_path().string();
}

// The company's traceability parameters.
struct TParametrosSafeTrace {
  bool Integra = false;
  std::string Url, Usuario, Senha, Destinatario;
  double IdAutoTexto = 0;
};

TParametrosSafeTrace LeParametros(double Empresa) {
  auto q = Consulta(
      "SELECT INTEGRA_SAFE_TRACE, URL_SAFE_TRACE, USUARIO_SAFE_TRACE, SENHA_SAFE_TRACE, DESTINATARIO_SAFE_TRACE,\n"
      "       ID_AUTO_TEXTO_SAFE_TRACE\n"
      "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Empresa}});
  TParametrosSafeTrace p;
  if (q->Eof()) return p;
  p.Integra = !q->FieldByName("INTEGRA_SAFE_TRACE").IsNull() && q->FieldByName("INTEGRA_SAFE_TRACE").AsFloat() == 1;
  p.Url = Texto(*q, "URL_SAFE_TRACE");
  p.Usuario = Texto(*q, "USUARIO_SAFE_TRACE");
  p.Senha = Texto(*q, "SENHA_SAFE_TRACE");
  p.Destinatario = Texto(*q, "DESTINATARIO_SAFE_TRACE");
  p.IdAutoTexto = q->FieldByName("ID_AUTO_TEXTO_SAFE_TRACE").AsFloat();
  return p;
}

}  // namespace

std::string BibliotecaSafeTrace() {
  const std::string configurada = ConfiguracaoModulo(VariavelBibliotecaSafeTrace);
  if (!configurada.empty()) return configurada;
  return (std::filesystem::path(PastaPrograma()) / "DLLSafeTrace.so").string();
}

void MontaRomaneioSafeTrace(romaneio& Romaneio, double Pedido, double SequencialRomaneio) {
  // A database without slaughter records belongs to a deboning-only unit.
  const bool abate = Consulta("SELECT COUNT(1)QTDE FROM NORVA_PEC.REGISTRO_ABATE")->FieldByName("QTDE").AsFloat() != 0;

  auto pedidos = Consulta(SqlPedidos, {{"ROMANEIO", SequencialRomaneio}, {"PEDIDO", Pedido}});
  ArrayOfPedido lista;
  for (; !pedidos->Eof(); pedidos->Next()) {
    pedido p;
    p.numeroPedido = Texto(*pedidos, "SEQUENCIAL_PEDIDO");
    p.sifFrigorifico = Texto(*pedidos, "SIF");
    p.emailRetorno = Texto(*pedidos, "DESTINATARIO_SAFE_TRACE");
    p.siglaWebService = "SAFETRACE";

    std::vector<std::string> tabelas;  // the boxes' production tables, in box order
    auto caixas = Consulta(SqlCaixas, {{"PEDIDO", pedidos->FieldByName("SEQUENCIAL_PEDIDO").Value()}});
    for (; !caixas->Eof(); caixas->Next()) {
      caixa c;
      c.codigoArquivo = 2;
      c.numeroPedido = Texto(*caixas, "NUMERO_PEDIDO");
      c.codigoProduto = Inteiro64(*caixas, "CODIGO_PRODUTO");
      c.nomeProduto = Texto(*caixas, "NOME_PRODUTO");
      c.pesoLiquidoProduto = Texto(*caixas, "PESO_LIQUIDO_PRODUTO");
      c.idCaixa = Texto(*caixas, "ID_CAIXA");
      c.dataDesossa = Texto(*caixas, "DATA_DESOSSA");
      if (abate) {
        c.loteDesossa.inter = Texto(*caixas, "INTER");
        c.sifFrigorifico = Texto(*caixas, "CODIGO_SIF");
      } else {
        auto origem = Consulta(SqlOrigem, {{"ID_LOTE_ENTRADA", caixas->FieldByName("ID_LOTE_ENTRADA").Value()}});
        if (!origem->Eof()) {
          c.loteDesossa.inter = Texto(*origem, "INTER");
          c.sifFrigorifico = Texto(*origem, "SIF");
        }
      }
      c.numeroNota = Texto(*caixas, "NOTA_SAIDA");
      c.palete = Texto(*caixas, "PALETE");
      c.cnpjDestino = Inteiro64(*caixas, "CNPJ_DESTINO");
      if (!caixas->FieldByName("ID_TABELA_PCP").IsNull())
        tabelas.push_back(IntToStr(caixas->FieldByName("ID_TABELA_PCP").AsInteger()));
      p.caixas.push_back(std::move(c));
    }

    if (!tabelas.empty()) {
      auto link = Consulta(SqlLink, {{"SEQUENCIAL_PEDIDO", pedidos->FieldByName("SEQUENCIAL_PEDIDO").Value()}});
      const std::string nomeLink = link->Eof() ? std::string() : Trim(Texto(*link, "DBLINK"));
      std::string lista;
      for (const std::string& t : tabelas) lista += (lista.empty() ? "" : ",") + t;
      auto entradas = Consulta(SqlEntradas(lista, nomeLink));
      for (; !entradas->Eof(); entradas->Next()) {
        entrada e;
        e.codigoArquivo = 1;
        e.numeroPedido = Texto(*entradas, "NUMERO_PEDIDO");
        e.dataAbate = Texto(*entradas, "DATA_ABATE");
        e.loteAbate = Texto(*entradas, "LOTE_ABATE");
        e.sequencialAbateLote = Texto(*entradas, "SEQUENCIAL_ABATE_LOTE");
        e.sexo = Texto(*entradas, "SEXO");
        e.idBanda = Texto(*entradas, "ID_BANDA");
        e.qtdeDentes = static_cast<int>(Inteiro64(*entradas, "QTDE_DENTES"));
        e.acabamento = Texto(*entradas, "ACABAMENTO");
        e.pesoCarcacaQuente = Texto(*entradas, "PESO_CARCACA_QUENTE");
        e.dataDesossa = Texto(*entradas, "DATA_DESOSSA");
        e.loteDesossa = Texto(*entradas, "LOTE_DESOSSA");
        e.nomeQuarto = Texto(*entradas, "NOME_QUARTO");
        e.sifFrigorifico = Texto(*entradas, "SIF_FRIGORIFICO");
        e.razaosocialFrigorifico = Texto(*entradas, "RAZAO_SOCIAL_FRIGORIFICO");
        e.cnpjFrigorifico = Inteiro64(*entradas, "CNPJ_FRIGORIFICO");
        e.ufFrigorifico = Texto(*entradas, "UF_FRIGORIFICO");
        e.municipioFrigorifico = Texto(*entradas, "MUNICIPIO_FRIGORIFICO");
        e.nomePropriedade = Texto(*entradas, "NOME_PROPRIEDADE");
        e.razaoSocialPropriedade = Texto(*entradas, "RAZAO_SOCIAL_PROPRIEDADE");
        e.cnpjPropriedade = Inteiro64(*entradas, "CNPJ_PROPRIEDADE");
        e.ufPropriedade = Texto(*entradas, "UF_PROPRIEDADE");
        e.nirfPropriedade = Texto(*entradas, "NIRF_PROPRIEDADE");
        e.municipioPropriedade = Texto(*entradas, "MUNICIPIO_PROPRIEDADE");
        e.latitudePropriedade = Texto(*entradas, "LATITUDE_PROPRIEDADE");
        e.longitudePropriedade = Texto(*entradas, "LONGITUDE_PROPRIEDADE");
        e.CAR = Texto(*entradas, "CAR");
        e.codPropriedade = Texto(*entradas, "COD_PROPRIEDADE");
        e.nfPropriedade = Texto(*entradas, "NF_PROPRIEDADE");
        e.GTA = Texto(*entradas, "GTA");
        e.sifDesossa = Texto(*entradas, "SIF_DESOSSA");
        p.tipoProteina = Texto(*entradas, "TIPO_PROTEINA");
        p.entradas.push_back(std::move(e));
      }
    }
    lista.push_back(std::move(p));
  }
  Romaneio.pedidos = std::move(lista);
}

romaneio GeraRomaneioSafeTrace(double Pedido, double Romaneio) {
  romaneio r;
  try {
    MontaRomaneioSafeTrace(r, Pedido, Romaneio);
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro na geração dos dados de Integração Safe Trace: ") + e.what());
  }
  return r;
}

void GeraXmlSafeTrace(const romaneio& Objeto, const std::string& Arquivo, std::string& Xml) {
  EscreveXml(Objeto, "romaneio", Arquivo, Xml);
}
void GeraXmlSafeTrace(const pedido& Objeto, const std::string& Arquivo, std::string& Xml) {
  EscreveXml(Objeto, "pedido", Arquivo, Xml);
}

void GravaXmlSafeTrace(const romaneio& Romaneio, double SequencialRomaneio) {
  std::string xml;
  std::vector<std::string> xmlPedidos;
  try {
    GeraXmlSafeTrace(Romaneio, "", xml);
    for (const pedido& p : Romaneio.pedidos) {
      std::string texto;
      GeraXmlSafeTrace(p, "", texto);
      xmlPedidos.push_back(std::move(texto));
    }
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
                    e.what());
  }
  try {
    const bool existe = !Consulta("SELECT 1 FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                                  {{"ROMANEIO", SequencialRomaneio}})
                             ->Eof();
    if (existe)
      Executa(
          "UPDATE NORVA_VEN.SAFETRACE SET XML_REMESSA = :XML, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER\n"
          " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
          {{"XML", xml}, {"ROMANEIO", SequencialRomaneio}});
    else
      Executa(
          "INSERT INTO NORVA_VEN.SAFETRACE (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO,\n"
          "       USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)\n"
          "VALUES (NORVA_VEN.SQ_SAFETRACE.NEXTVAL, :ROMANEIO, :XML, SYSDATE, USER, 'E', 0)",
          {{"XML", xml}, {"ROMANEIO", SequencialRomaneio}});
    for (std::size_t i = 0; i < Romaneio.pedidos.size(); ++i) {
      const std::string& numero = Romaneio.pedidos[i].numeroPedido;
      const bool existePedido =
          !Consulta("SELECT 1 FROM NORVA_VEN.SAFETRACE_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO", {{"PEDIDO", numero}})
               ->Eof();
      if (existePedido)
        Executa(
            "UPDATE NORVA_VEN.SAFETRACE_PEDIDO SET XML_REMESSA = :XML, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER\n"
            " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"XML", xmlPedidos[i]}, {"PEDIDO", numero}});
      else
        Executa(
            "INSERT INTO NORVA_VEN.SAFETRACE_PEDIDO (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, XML_REMESSA,\n"
            "       DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)\n"
            "VALUES (NORVA_VEN.SQ_SAFETRACE_PEDIDO.NEXTVAL, :PEDIDO, :XML, SYSDATE, USER, 'E', 0)",
            {{"XML", xmlPedidos[i]}, {"PEDIDO", numero}});
    }
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro na gravação do XML de Integração Safe Trace ") + e.what());
  }
}

void ChamaEnvioXml(const std::string& Url, const std::string& Xml, const std::string& Usuario, const std::string& Senha,
                   std::string& Resposta) {
  // The file checked is the file loaded: by its absolute path, as the loader would otherwise
  // search its library path for a name without a folder.
  std::error_code erro;
  const std::string caminho = std::filesystem::absolute(BibliotecaSafeTrace(), erro).string();
  if (erro || !std::filesystem::is_regular_file(caminho, erro))
    throw Exception("DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  // loaded once per call and freed on every exit; a load failure raises the loader's text
  os::TDynamicLibrary biblioteca(caminho);
  try {
    auto* envio = biblioteca.Find<TEnvioXml>("envioXML");
    if (!envio) throw Exception("a biblioteca não exporta envioXML");
    const auto ansi = [](const std::string& t) { return os::Utf8ToCodePage(t, os::TCodePage::Windows1252); };
    const char* resposta = envio(ansi(Url).c_str(), ansi(Xml).c_str(), ansi(Usuario).c_str(), ansi(Senha).c_str());
    Resposta = resposta ? os::CodePageToUtf8(resposta, os::TCodePage::Windows1252) : std::string();
  } catch (const std::exception& e) {
    throw Exception(std::string("Falha na comunicação com o WebService Safe Trace ") + e.what());
  }
}

void EnviaXmlPedidoSafeTrace(const std::string& Url, const std::string& Usuario, const std::string& Senha,
                             double Romaneio, double Pedido, std::string& Resposta) {
  TDatabase conexao("SafeTrace");
  AbreConexaoPropria(conexao);
  std::string respostas;
  auto q = ConsultaEm(conexao,
                      "SELECT SP.XML_REMESSA\n"
                      "  FROM NORVA_FIN.CLIENTE C, NORVA_VEN.PEDIDO P, NORVA_VEN.SAFETRACE_PEDIDO SP\n"
                      " WHERE C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND C.ATIVO_SAFE_TRACE = 1\n"
                      "   AND P.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO\n"
                      "   AND P.SEQUENCIAL_ROMANEIO = :ROMANEIO AND P.SEQUENCIAL_PEDIDO = :PEDIDO\n"
                      "   AND SP.XML_REMESSA IS NOT NULL\n"
                      " ORDER BY SP.ID_SAFETRACE_PEDIDO",
                      {{"ROMANEIO", Romaneio}, {"PEDIDO", Pedido}});
  for (; !q->Eof(); q->Next()) {
    std::string resposta;
    ChamaEnvioXml(Url, Texto(*q, "XML_REMESSA"), Usuario, Senha, resposta);
    respostas += (respostas.empty() ? "" : ", ") + resposta;
  }
  q.reset();
  conexao.Close();
  Resposta = respostas;
}

void MarcaEnvioSafeTrace(const std::string& Situacao, double Romaneio) {
  Executa(
      "UPDATE NORVA_VEN.SAFETRACE SET DATA_ENVIO = SYSDATE, USUARIO_ENVIO = USER, SITUACAO = :SITUACAO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"SITUACAO", Situacao}, {"ROMANEIO", Romaneio}});
}

void AtualizaSituacaoSafeTrace(const std::string& Situacao, double Romaneio) {
  if (Situacao == "E")
    MarcaEnvioSafeTrace(Situacao, Romaneio);
  else
    Executa("UPDATE NORVA_VEN.SAFETRACE SET SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
            {{"SITUACAO", Situacao}, {"ROMANEIO", Romaneio}});
}

void NotificaFalhaSafeTrace(const std::string& Destinatario, const std::string& Resposta, double Empresa,
                            double IdAutoTexto, double Romaneio) {
  std::string remetente, assunto, mensagem;
  double processo = 0;
  {
    auto q = Consulta(
        "SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AUT.ASSUNTO, AUT.MENSAGEM\n"
        "  FROM NORVA.AUTO_TEXTO AUT\n"
        "  JOIN NORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AUT.ID_PROCESSO_NOTIFICACAO\n"
        " WHERE AUT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO",
        {{"ID_AUTO_TEXTO", IdAutoTexto}});
    if (!q->Eof()) {
      remetente = Texto(*q, "REMETENTE_DEFAULT");
      processo = q->FieldByName("ID_PROCESSO_NOTIFICACAO").AsFloat();
      assunto = Texto(*q, "ASSUNTO");
      mensagem = Texto(*q, "MENSAGEM");
    }
  }
  double idSafeTrace = 0;
  {
    auto q = Consulta("SELECT ID_SAFETRACE FROM NORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
                      {{"ROMANEIO", Romaneio}});
    if (!q->Eof()) idSafeTrace = q->FieldByName("ID_SAFETRACE").AsFloat();
  }
  if (mensagem.empty())
    mensagem = "Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>.";
  mensagem += Resposta;
  static const std::regex marcador("<SEQUENCIAL_ROMANEIO>", std::regex::icase);
  mensagem = std::regex_replace(mensagem, marcador, TextoNumero(Romaneio));
  if (assunto.empty()) assunto = "Falha envio/estrutura Integração Safe Trace";
  try {
    const double chave = ProximaSequencia("NORVA.SQ_NOTIFICACAO");
    Executa(
        "INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,\n"
        "       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
        "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), TRIM(USER), 'E', :REMETENTE,\n"
        "       :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'NORVA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA)",
        {{"ID_NOTIFICACAO", chave},
         {"ID_PROCESSO_NOTIFICACAO", processo},
         {"REMETENTE", remetente},
         {"DESTINATARIO", Destinatario},
         {"ASSUNTO", assunto},
         {"MENSAGEM", mensagem},
         {"CHAVE", TextoNumero(idSafeTrace)},
         {"CODIGO_EMPRESA", Empresa}});
  } catch (const std::exception& e) {
    MessageDlg(std::string("Erro ao gerar Notificação. Erro: ") + e.what(), mtError, {mbOK});
  }
}

void EnviaRomaneioSafeTrace(std::string& /*Xml*/, bool Opcao, double Empresa, double Romaneio) {
  const TParametrosSafeTrace parametros = LeParametros(Empresa);
  if (!parametros.Integra) return;
  if (parametros.Url.empty()) throw Exception("URL do webservice não está parametrizado!");
  if (parametros.Usuario.empty()) throw Exception("O Usuário do webservice não está parametrizado!");
  if (parametros.Senha.empty()) throw Exception("A Senha do webservice não está parametrizado!");
  if (parametros.Destinatario.empty())
    throw Exception(
        "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!");

  std::string resposta;
  try {
    auto pedidos = Consulta(SqlPedidos, {{"ROMANEIO", Romaneio}, {"PEDIDO", 0}});
    for (; !pedidos->Eof(); pedidos->Next()) {
      const double pedido = pedidos->FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
      const romaneio registro = GeraRomaneioSafeTrace(pedido, Romaneio);
      if (Opcao) GravaXmlSafeTrace(registro, Romaneio);
      EnviaXmlPedidoSafeTrace(parametros.Url, Trim(parametros.Usuario), Trim(parametros.Senha), Romaneio, pedido,
                              resposta);
      if (UpperCase(resposta).find("FALHA") != std::string::npos)
        throw Exception(resposta + " Pedido: " + TextoNumero(pedido));
      MarcaEnvioSafeTrace("E", Romaneio);
    }
  } catch (const std::exception& e) {
    const std::string causa = e.what();
    AtualizaSituacaoSafeTrace("P", Romaneio);
    NotificaFalhaSafeTrace(parametros.Destinatario, resposta, Empresa, parametros.IdAutoTexto, Romaneio);
    throw Exception("Falha no envio do XML. Erro: " + causa);
  }
}

void AdicionaLog(TMemo& Log, const std::string& Texto, TColor /*Cor*/) {
  Log.Lines().Add(Texto);
  if (Log.CanFocus()) Log.SetFocus();
  Application->ProcessMessages();
}

}  // namespace U_IntegracaoSafeTrace

void RegistraSafeTrace() {
  EnviaRomaneioSafeTrace = &U_IntegracaoSafeTrace::EnviaRomaneioSafeTrace;
  AdicionaLogSafeTrace = &U_IntegracaoSafeTrace::AdicionaLog;
}
