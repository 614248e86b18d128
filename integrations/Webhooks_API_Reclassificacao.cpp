#include "integrations/Webhooks_API_Reclassificacao.h"

#include <cmath>
#include <memory>

#include "integrations/Webhooks_API_Conn.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace {

constexpr const char* NomeApi = "ZentrovaWebhooks";
constexpr const char* NomeRecurso = "Reclassificacao";

// One branch per type; only the branch whose literal equals :TIPO yields rows.
constexpr const char* SqlDocumento =
    "SELECT CODIGO_EMPRESA, DATA, DOCUMENTO FROM (\n"
    // a reclassification production table
    "SELECT T.CODIGO_EMPRESA, CAST(T.DATA_CRIACAO AS TIMESTAMP) DATA, 'OP' || TO_CHAR(T.ID_TABELA_PCP) DOCUMENTO\n"
    "  FROM NORVA_PCP.TABELA_PCP T\n"
    " WHERE :TIPO = 'OP' AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_PCP.ORDEM_PRODUCAO OP\n"
    "                 JOIN NORVA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO\n"
    "                 JOIN NORVA_MAT.MATERIAL MO ON MO.CODIGO_MATERIAL = PO.CODIGO_MATERIAL\n"
    "                 JOIN NORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = OP.ID_TABELA_PCP\n"
    "                 JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_TABELA_PCP = IT.ID_TABELA_PCP\n"
    "                  AND LE.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "                WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP AND MO.ID_TIPO_ITEM_EFD IS NOT NULL)\n"
    "UNION ALL\n"
    // a goods-receipt note whose reception brought products of a composition the note holds
    "SELECT NE.CODIGO_EMPRESA, CAST(NE.DATA_ENTRADA AS TIMESTAMP), 'NE' || TO_CHAR(NE.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    " WHERE :TIPO = 'NF' AND NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.RECEPCAO_PRODUTO RP\n"
    "                 JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = RP.ID_ENTIDADE\n"
    "                 JOIN NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
    "                 JOIN NORVA_VEN.COMPOSICAO C\n"
    "                   ON (C.SEQUENCIAL_PRODUTO = IRP.SEQUENCIAL_PRODUTO OR C.SEQUENCIAL_PRODUTO_ITEM = "
    "IRP.SEQUENCIAL_PRODUTO)\n"
    "                 JOIN NORVA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO\n"
    "                 JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
    "                  AND IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL\n"
    "                WHERE RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE\n"
    "                  AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR)\n"
    "UNION ALL\n"
    // the orders of a load booked from a product's account, with lots
    "SELECT P.CODIGO_EMPRESA, CAST(P.DATA_EMISSAO AS TIMESTAMP), 'ROM' || TO_CHAR(P.SEQUENCIAL_ROMANEIO)\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    " WHERE :TIPO = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO IP\n"
    "                 JOIN NORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQ_CONTA_CORRENTE = "
    "IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
    "                 JOIN NORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "                 JOIN NORVA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO\n"
    "                 JOIN NORVA_MAT.MATERIAL MC ON MC.CODIGO_MATERIAL = PC.CODIGO_MATERIAL\n"
    "                WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND MC.ID_TIPO_ITEM_EFD IS NOT NULL)\n"
    "UNION ALL\n"
    // a deboning production table
    "SELECT T.CODIGO_EMPRESA, CAST(T.DATA_CRIACAO AS TIMESTAMP), 'EP' || TO_CHAR(T.ID_TABELA_PCP)\n"
    "  FROM NORVA_PCP.TABELA_PCP T\n"
    " WHERE :TIPO = 'EP' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_PCP.ORDEM_PRODUCAO OP\n"
    "                 JOIN NORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "                 JOIN NORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
    "                WHERE OP.ID_TABELA_PCP = T.ID_TABELA_PCP)\n"
    ") DOCUMENTOS\n"
    "ORDER BY DATA, DOCUMENTO";

constexpr const char* SqlItens =
    "SELECT CODIGO_PRODUTO_ORIGEM, CODIGO_ALMOXARIFADO_ORIGEM, ' ' ID_ENDERECO_ORIGEM, CODIGO_PRODUTO_DESTINO,\n"
    "       CODIGO_ALMOXARIFADO_ORIGEM CODIGO_ALMOXARIFADO_DESTINO, ' ' ID_ENDERECO_DESTINO, QUANTIDADE, PESO\n"
    "  FROM (\n"
    "SELECT PO.CODIGO_PRODUTO CODIGO_PRODUTO_ORIGEM, PI.CODIGO_PRODUTO CODIGO_PRODUTO_DESTINO,\n"
    "       LE.CODIGO_ALMOXARIFADO CODIGO_ALMOXARIFADO_ORIGEM, COUNT(*) QUANTIDADE, SUM(LE.PESO) PESO\n"
    "  FROM NORVA_PCP.TABELA_PCP T\n"
    "  JOIN NORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN NORVA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_MAT.MATERIAL MO ON MO.CODIGO_MATERIAL = PO.CODIGO_MATERIAL\n"
    "  JOIN NORVA_PCP.ITEM_TABELA_PCP IT ON IT.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN NORVA_VEN.PRODUTO PI ON PI.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_TABELA_PCP = T.ID_TABELA_PCP AND LE.SEQUENCIAL_PRODUTO = "
    "IT.SEQUENCIAL_PRODUTO\n"
    " WHERE :TIPO = 'OP' AND T.OPERACAO = 'C' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO\n"
    "   AND MO.ID_TIPO_ITEM_EFD IS NOT NULL\n"
    " GROUP BY PO.CODIGO_PRODUTO, PI.CODIGO_PRODUTO, LE.CODIGO_ALMOXARIFADO\n"
    "UNION ALL\n"
    "SELECT TO_CHAR(PP.CODIGO_MATERIAL), TO_CHAR(PR.CODIGO_MATERIAL), IRP.ALMOXARIFADO_RECEPCAO,\n"
    "       SUM(CASE WHEN PR.ROMANEIO_COMPOSICAO = 1\n"
    "                THEN (SELECT SUM(CP.QUANTIDADE) FROM NORVA_VEN.COMPOSICAO CP\n"
    "                       WHERE CP.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO)\n"
    "                WHEN NVL(PR.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1\n"
    "                WHEN NVL(IRP.QUANTIDADE, 0) = 0 THEN 1\n"
    "                ELSE IRP.QUANTIDADE END),\n"
    "       SUM(IRP.PESO)\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  JOIN NORVA_VEN.RECEPCAO_PRODUTO RP ON RP.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA AND RP.SERIE = NE.SERIE\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = RP.ID_ENTIDADE AND F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "  JOIN NORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IRP.SEQUENCIAL_PRODUTO\n"
    "  JOIN (SELECT DISTINCT C.SEQUENCIAL_PRODUTO PAI, C.SEQUENCIAL_PRODUTO MEMBRO FROM NORVA_VEN.COMPOSICAO C\n"
    "        UNION\n"
    "        SELECT C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_ITEM FROM NORVA_VEN.COMPOSICAO C) C\n"
    "    ON C.MEMBRO = IRP.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.PAI\n"
    " WHERE :TIPO = 'NF' AND NE.SEQUENCIAL_NOTA_ENTRADA = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_ENTRADA IE\n"
    "                WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = "
    "PP.CODIGO_MATERIAL)\n"
    " GROUP BY PP.CODIGO_MATERIAL, PR.CODIGO_MATERIAL, IRP.ALMOXARIFADO_RECEPCAO\n"
    "UNION ALL\n"
    "SELECT PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, COUNT(*), SUM(L.PESO)\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
    "  JOIN NORVA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_MAT.MATERIAL MC ON MC.CODIGO_MATERIAL = PC.CODIGO_MATERIAL\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "  JOIN NORVA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    " WHERE :TIPO = 'FAT' AND P.SEQUENCIAL_ROMANEIO = :ID_RECLASSIFICACAO AND MC.ID_TIPO_ITEM_EFD IS NOT NULL\n"
    " GROUP BY PL.CODIGO_PRODUTO, PC.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO\n"
    "UNION ALL\n"
    "SELECT TO_CHAR(MF.CODIGO_MATERIAL), PD.CODIGO_PRODUTO, C.CODIGO_ALMOXARIFADO, COUNT(*), SUM(W.PESO)\n"
    "  FROM NORVA_PCP.TABELA_PCP T\n"
    "  JOIN NORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN NORVA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = OP.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_PEC.PESAGEM_DESOSSA W ON W.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "  JOIN NORVA_VEN.COMPOSICAO C ON C.SEQUENCIAL_PRODUTO = W.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_VEN.PRODUTO PF ON PF.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_ITEM\n"
    "  JOIN NORVA_MAT.MATERIAL MF ON MF.CODIGO_MATERIAL = PF.CODIGO_MATERIAL\n"
    " WHERE :TIPO = 'EP' AND T.ID_TABELA_PCP = :ID_RECLASSIFICACAO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.CONTA_CORRENTE_PRODUTO CC\n"
    "                 JOIN NORVA_VEN.TIPO_MOVIMENTO_PRODUTO TM ON TM.ID_TIPO_MOVIMENTO_PRODUTO = "
    "CC.ID_TIPO_MOVIMENTO_PRODUTO\n"
    "                WHERE CC.DOCUMENTO = T.ID_TABELA_PCP AND CC.ID_PESAGEM_DESOSSA = W.ID_PESAGEM_DESOSSA\n"
    "                  AND CC.OPERACAO = 'S' AND CC.QUANTIDADE > 0 AND CC.QUANTIDADE2 > 0 AND TM.CLASSE = 'R'\n"
    "                  AND CC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_ITEM)\n"
    " GROUP BY MF.CODIGO_MATERIAL, C.CODIGO_ALMOXARIFADO, PD.CODIGO_PRODUTO, PD.CODIGO_ALMOXARIFADO\n"
    ") MOVIMENTOS\n"
    " WHERE CODIGO_PRODUTO_ORIGEM <> CODIGO_PRODUTO_DESTINO\n"
    " ORDER BY CODIGO_PRODUTO_ORIGEM, CODIGO_PRODUTO_DESTINO";

TJSONObject Numero(double valor) {
  if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 9.0e15)
    return TJSONObject(static_cast<std::int64_t>(valor));
  return TJSONObject(valor);
}

}  // namespace

TJSONObject LinhaParaJson(const TDataSet& DataSet) {
  TJSONObject linha = TJSONObject::object();
  for (int i = 0; i < DataSet.FieldCount(); ++i) {
    const TField& campo = DataSet.Fields(i);
    const std::string nome = LowerCase(campo.FieldName());
    switch (campo.DataType()) {
      case ftSmallint:
      case ftInteger:
      case ftLargeint:
      case ftFloat: linha[nome] = campo.IsNull() ? TJSONObject(0) : Numero(campo.AsFloat()); break;
      case ftDateTime:
        linha[nome] = campo.IsNull() ? TJSONObject(nullptr)
                                     : TJSONObject(FormatDateTime("yyyy-mm-dd hh:nn:ss", campo.AsDateTime()));
        break;
      case ftDate:
        linha[nome] =
            campo.IsNull() ? TJSONObject(nullptr) : TJSONObject(FormatDateTime("yyyy-mm-dd", campo.AsDateTime()));
        break;
      case ftTime:
        linha[nome] =
            campo.IsNull() ? TJSONObject(nullptr) : TJSONObject(FormatDateTime("hh:nn:ss", campo.AsDateTime()));
        break;
      case ftBoolean: linha[nome] = campo.IsNull() ? TJSONObject(nullptr) : TJSONObject(campo.AsBoolean()); break;
      default: linha[nome] = campo.IsNull() ? std::string() : campo.AsString(); break;
    }
  }
  return linha;
}

std::string TReclassificacao::Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                                   const std::string& ATipoReclassificacao,
                                                   const std::string& AJsonRetorno) {
  TConexao conexao;
  conexao.TempoLimiteMs = TempoLimiteMs;
  if (!conexao.RecursoHabilitado(NomeApi, NomeRecurso)) return "OK";
  try {
    double id = 0;
    if (!TryStrToFloat(Trim(AId_Reclassificacao), id)) id = 0;
    const TParametros parametros = {{"ID_RECLASSIFICACAO", id}, {"TIPO", ATipoReclassificacao}};
    auto documento = Consulta(SqlDocumento, parametros);
    if (documento->IsEmpty()) return "OK";
    auto itens = Consulta(SqlItens, parametros);
    if (itens->IsEmpty()) return "Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao;
    // The key travels as a JSON number written as the caller gave it: a text that is no number
    // would make the document invalid, so nothing is sent.
    if (!LiteralNumericoJson(AId_Reclassificacao))
      return "Identificador inválido para integração: " + AId_Reclassificacao;

    const std::string servico = conexao.RetornaNomeServico(NomeApi, NomeRecurso);
    TJSONObject corpo = RetornaHeadJson("Reclassificacao", RetornaOperacao(AOperacao), AId_Reclassificacao);
    TJSONObject dados = LinhaParaJson(*documento);
    TJSONObject lista = TJSONObject::array();
    for (itens->First(); !itens->Eof(); itens->Next()) lista.push_back(LinhaParaJson(*itens));
    dados["itens"] = std::move(lista);
    corpo["dados"] = std::move(dados);

    int status = 0;
    return conexao.RequestJson(NomeApi, "I", servico, AId_Reclassificacao, corpo, status, AOperacao, AJsonRetorno);
  } catch (const Exception& e) {
    return e.Message();
  }
}

void RegistraReclassificacao() {
  CriaReclassificacao = [] { return std::make_unique<TReclassificacao>(); };
}
