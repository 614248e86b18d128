/*
 * Runs the Ravex side of the trip-monitoring form: Oracle queries that collect what is to be sent,
 * and one shared frame that performs each REST call. The openers bind the load, company and the
 * object's vSequencial fields, so those must be set before an opener runs. A member describes its
 * call in a TChamadaRavex; Chama passes it to Prepara for the settings checks and client setup,
 * then to Requisita for the request, and finally acts on the reply. Client, request, response and
 * failure fields live in the shared Acesso object, so one call's results last until the next call
 * replaces them.
 */
#include "integrations/ravex_monitoramento.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/json_values.h"

namespace {

// Writes up to ten decimals and drops trailing zeros, so 12.0 becomes "12" and 2.50 becomes "2.5".
// The refusal text uses it for the API number.
std::string Decimal(double Valor) { return FormatFloat("0.##########", Valor); }

// The order with its customer (the consignee's when there is one), the customer's type and
// the delivery place: address, coordinates, state and city of the place when it has them,
// else of the customer.
constexpr const char* kSqlPedido =
    "SELECT PEDIDO.SEQUENCIAL_PEDIDO, PEDIDO.DATA_ENTREGA, PEDIDO.DATA_EMISSAO, PEDIDO.VALOR, PEDIDO.OBSERVACAO,\n"
    "       CLIENTE.CODIGO_CLIENTE, CLIENTE.CGC, CLIENTE.INSCRICAO_ESTADUAL, CLIENTE.RAZAO_SOCIAL,\n"
    "       SUBSTR(NORVA.SO_NUMERO(NORVA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(CLIENTE.ID_ENTIDADE, NULL)), 1, 20) "
    "TELEFONE,\n"
    "       CLIENTE.EMAIL E_MAIL, CLIENTE.CONTATO,\n"
    "       CASE WHEN LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
    "            THEN LOCAL_ENTREGA.ENDERECO || ', ' || LOCAL_ENTREGA.NUMERO\n"
    "            ELSE CLIENTE.ENDERECO || ', ' || CLIENTE.NUMERO END ENDERECO,\n"
    "       NVL(CASE WHEN LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LOCAL_ENTREGA.BAIRRO\n"
    "                ELSE CLIENTE.BAIRRO END, ' ') BAIRRO,\n"
    "       SUBSTR(NORVA.SO_NUMERO(NVL(LOCAL_ENTREGA.CEP, CLIENTE.CEP)), 1, 10) CEP,\n"
    "       NVL(LOCAL_ENTREGA.LONGITUDE, NVL(CLIENTE.REFE_LONGITUDE, 0)) LONGITUDE,\n"
    "       NVL(LOCAL_ENTREGA.LATITUDE, NVL(CLIENTE.REFE_LATITUDE, 0)) LATITUDE,\n"
    "       NVL(LOCAL_ENTREGA.UF, CLIENTE.UF) UF, NVL(LOCAL_ENTREGA.CIDADE, CLIENTE.CIDADE) CIDADE,\n"
    "       CASE WHEN LOCAL_ENTREGA.UF IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END IDENTIFICAUF,\n"
    "       CASE WHEN LOCAL_ENTREGA.UF IS NOT NULL THEN LOCAL_ENTREGA.ID_CIDADE_RAVEX ELSE CLIENTE.ID_CIDADE_RAVEX "
    "END\n"
    "         ID_CIDADE_RAVEX,\n"
    "       CASE WHEN LOCAL_ENTREGA.UF IS NOT NULL THEN LOCAL_ENTREGA.ID_UF_RAVEX ELSE CLIENTE.ID_UF_RAVEX END "
    "ID_UF_RAVEX,\n"
    "       PEDIDO.SEQUENCIAL_LOCAL_ENTREGA, TIPO_CLIENTE.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID,\n"
    "       CLIENTE.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, PEDIDO.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX\n"
    "  FROM NORVA_VEN.PEDIDO PEDIDO, NORVA_FIN.LOCAL_ENTREGA LOCAL_ENTREGA, NORVA_FIN.CLIENTE CLIENTE,\n"
    "       NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE\n"
    " WHERE CLIENTE.CODIGO_CLIENTE = NVL(PEDIDO.CODIGO_CLIENTE_REMESSA, PEDIDO.CODIGO_CLIENTE)\n"
    "   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
    "   AND LOCAL_ENTREGA.SEQUENCIAL_LOCAL_ENTREGA(+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA\n"
    "   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PEDIDO.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// The Ravex ids of the customer and of its type, side by side; an empty id tells the driver that
// this record still has to be registered. The join is an inner one, so a customer without a
// matching type gives no row.
constexpr const char* kSqlValidaClienteRavex =
    "SELECT CLIENTE.CODIGO_CLIENTE, TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE, TIPO_CLIENTE.DESCRICAO,\n"
    "       CLIENTE.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX,\n"
    "       TIPO_CLIENTE.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX\n"
    "  FROM NORVA_FIN.CLIENTE CLIENTE, NORVA_FIN.TIPO_CLIENTE TIPO_CLIENTE\n"
    " WHERE TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE\n"
    "   AND CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE";

// COUNT(1) OVER () repeats the number of rows on each row: an order with 3 items carries
// TOTAL_REGISTRO 3 three times. The order driver compares that figure with the items it went
// through to decide that the order is complete. An item without a matching product falls out of
// both the rows and the count.
constexpr const char* kSqlItemPedido =
    "SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO, I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX,\n"
    "       P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX, PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX,\n"
    "       PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO, PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO,\n"
    "       PR.PESO_LIQUIDO, PR.PRECO_VENDA, COUNT(1) OVER () TOTAL_REGISTRO\n"
    "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";

// The order's row in the integration table, if there is one. No row is a normal result: the order
// driver then inserts one instead of updating it.
constexpr const char* kSqlPedidoIntegracao =
    "SELECT T.ID_PEDIDO_INTEGRACAO, T.SITUACAO_INTEGRACAO FROM NORVA_VEN.PEDIDO_INTEGRACAO T\n"
    " WHERE T.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";

// One vehicle with its fleet type and owner; the type's tare is the heaviest of its vehicles.
constexpr const char* kSqlTipoVeiculo =
    "SELECT PRO.CNPJ_CPF, PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID,\n"
    "       EQ.NUMERO_PATRIMONIO FROTA, EQ.NUMERO_PLACA, TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM,\n"
    "       (SELECT MAX(V.TARA_KG) FROM NORVA_FRO.V_EQUIPAMENTO V WHERE V.CODIGO_TIPO = TF.CODIGO_TIPO) TARA,\n"
    "       TF.CODIGO_TIPO, PRO.DESCRICAO NOME, PRO.CODIGO_PROPRIETARIO, TF.ID_INTEGRACAO_RAVEX\n"
    "  FROM NORVA_FRO.PROPRIETARIO PRO, NORVA_FRO.V_EQUIPAMENTO EQ, NORVA_FRO.TIPO_FROTA TF\n"
    " WHERE TF.CODIGO_TIPO = EQ.CODIGO_TIPO AND PRO.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO\n"
    "   AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";

// TARA is this vehicle's own, where the type query takes the largest of the type. TIPO_RODADO
// becomes 2 for '02' and '05' and 3 for anything else, null included. ID_INTEGRACAO_RAVEX is the
// owner's id and EQUIPAMENTOID the vehicle's. A vehicle without an owner or fleet type gives no
// row.
constexpr const char* kSqlVeiculo =
    "SELECT PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID, TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID, EQ.NUMERO_PATRIMONIO "
    "FROTA,\n"
    "       EQ.NUMERO_PLACA PLACA, TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM, EQ.TARA_KG TARA,\n"
    "       CASE WHEN EQ.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,\n"
    "       PRO.ID_INTEGRACAO_RAVEX, EQ.CODIGO_PROPRIETARIO, PRO.CNPJ_CPF, EQ.CODIGO_EQUIPAMENTO,\n"
    "       EQ.ID_INTEGRACAO_RAVEX EQUIPAMENTOID\n"
    "  FROM NORVA_FRO.PROPRIETARIO PRO, NORVA_FRO.V_EQUIPAMENTO EQ, NORVA_FRO.TIPO_FROTA TF\n"
    " WHERE TF.CODIGO_TIPO = EQ.CODIGO_TIPO AND PRO.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO\n"
    "   AND EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO";

// The load's invoiced trip: not a transshipment, not cancelled, no returned note; the notes'
// sums; the shipper, unit, owner and vehicle ids.
constexpr const char* kSqlViagemFaturada =
    "SELECT X.SEQUENCIAL_ROMANEIO IDENTIFICADOR, X.DATA_SAIDA ESTIMATIVAINICIO, X.DATA_SAIDA + 1 ESTIMATIVAFIM,\n"
    "       0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO, X.PESO_BRUTO PESOBRUTOTOTAL,\n"
    "       X.PESO_LIQUIDO PESOLIQUIDOTOTAL, X.VALOR_TOTAL VALOR, X.KM_FINAL KMESTIMADO,\n"
    "       X.QUANTIDADE_VOLUMES QUANTIDADECAIXAS, 0 POSSUEMORDEMESPECIAL, 0 DIVISAOEMPRESARIAL, 0 ORIGEMID,\n"
    "       0 DESTINOID, 0 TABELAFRETEID, 0 MOTORISTAID, X.ID_EMBARCADOR_RAVEX, X.UNIDADEID, X.COOPERATIVAID,\n"
    "       X.TRANSPORTADORAID, X.VEICULOID, 0 VIAGEMPLANEJADAID, 0 PROJETOID, X.ID_MONITORAMENTO\n"
    "  FROM (SELECT R.SEQUENCIAL_ROMANEIO, R.DATA_SAIDA, R.KM_FINAL, R.DATA,\n"
    "               (SELECT MAX(N.DATA_SAIDA) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = "
    "R.SEQUENCIAL_ROMANEIO)\n"
    "                 DATA_FATURAMENTO,\n"
    "               (SELECT SUM(N.PESO_BRUTO) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = "
    "R.SEQUENCIAL_ROMANEIO)\n"
    "                 PESO_BRUTO,\n"
    "               (SELECT SUM(N.PESO_LIQUIDO) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = "
    "R.SEQUENCIAL_ROMANEIO)\n"
    "                 PESO_LIQUIDO,\n"
    "               (SELECT SUM(N.QUANTIDADE_VOLUMES) FROM NORVA_MAT.NOTA_SAIDA N\n"
    "                 WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) QUANTIDADE_VOLUMES,\n"
    "               (SELECT SUM(N.VALOR_TOTAL) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = "
    "R.SEQUENCIAL_ROMANEIO)\n"
    "                 VALOR_TOTAL,\n"
    "               PA.ID_EMBARCADOR_RAVEX, PA.ID_EMPRESA_RAVEX UNIDADEID, PRO.ID_INTEGRACAO_RAVEX COOPERATIVAID,\n"
    "               PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORAID, EQ.ID_INTEGRACAO_RAVEX VEICULOID,\n"
    "               NVL(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO\n"
    "          FROM NORVA_VEN.ROMANEIO R, NORVA_FRO.EQUIPAMENTO EQ, NORVA_FRO.PROPRIETARIO PRO, NORVA_FIS.EMPRESA E,\n"
    "               NORVA_VEN.PARAMETROS PA\n"
    "         WHERE EQ.CODIGO_EQUIPAMENTO(+) = R.CODIGO_VEICULO AND PRO.CODIGO_PROPRIETARIO(+) = "
    "EQ.CODIGO_PROPRIETARIO\n"
    "           AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA\n"
    "           AND NVL(R.TRANSBORDO_CARGA, 0) = 0 AND NVL(R.SITUACAO, ' ') <> 'C'\n"
    "           AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.PEDIDO P, NORVA_MAT.NOTA_SAIDA N, NORVA_MAT.NOTA_DEVOLUCAO D\n"
    "                            WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "                              AND N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "                              AND D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)\n"
    "           AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)) X\n"
    " ORDER BY X.DATA, X.SEQUENCIAL_ROMANEIO DESC";

// One row per order of the load, the highest loading order first.
constexpr const char* kSqlEntregas =
    "SELECT ROWNUM SEQUENCIA, X.*\n"
    "  FROM (SELECT 1 QUANTIDADEESTIMADANOTASFISCAIS,\n"
    "               NVL(LE.LATITUDE, NVL(CLI.REFE_LATITUDE, 0)) LATITUDE, NVL(LE.LONGITUDE, NVL(CLI.REFE_LONGITUDE, "
    "0)) LONGITUDE,\n"
    "               NULL DATAESTIMADAINICIOENTREGA, NULL DATAESTIMADAFIMENTREGA,\n"
    "               (SELECT SUM(N.PESO_BRUTO) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = "
    "P.SEQUENCIAL_PEDIDO)\n"
    "                 PESO_BRUTO,\n"
    "               (SELECT SUM(N.PESO_LIQUIDO) FROM NORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = "
    "P.SEQUENCIAL_PEDIDO)\n"
    "                 PESO_LIQUIDO,\n"
    "               0 CUBAGEM, TP.DESCRICAO TIPOCLIENTE,\n"
    "               CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE || '/' || LE.UF\n"
    "                    ELSE CLI.CIDADE || '/' || CLI.UF END CIDADE,\n"
    "               NVL(LE.BAIRRO, CLI.BAIRRO) BAIRRO, CLI.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,\n"
    "               NULL AGENDAMENTODATAHORA, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO\n"
    "          FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R, NORVA_FIN.LOCAL_ENTREGA LE, NORVA_FIN.CLIENTE CLI,\n"
    "               NORVA_FIN.TIPO_CLIENTE TP\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND CLI.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE\n"
    "           AND TP.SEQUENCIAL_TIPO_CLIENTE(+) = CLI.SEQUENCIAL_TIPO_CLIENTE\n"
    "           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = P.SEQUENCIAL_LOCAL_ENTREGA\n"
    "           AND NVL(R.SITUACAO, ' ') <> 'C' AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "         ORDER BY P.ORDEM_CARREGAMENTO DESC, P.SEQUENCIAL_PEDIDO) X";

// One row per authorised NF-e of the load, with its active CT-e when it has one.
constexpr const char* kSqlNotasFiscais =
    "SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NFE.NUMERO_DOCUMENTO NUMERO, NFE.SERIE, SUM(N.PESO_BRUTO) PESOBRUTO,\n"
    "       SUM(N.PESO_LIQUIDO) PESOLIQUIDO, SUM(N.VALOR_TOTAL) VALOR, SUM(N.QUANTIDADE_VOLUMES) QUANTIDADECAIXAS,\n"
    "       C.NUMERO_CTE NUMEROCTE, C.DATA_EMISSAO DATAEMISSAOCTE, NVL(C.VALOR_TOTAL_CARGA, 0) VALORCTE,\n"
    "       PA.ID_EMBARCADOR_RAVEX REMETENDEID, SUM(N.QUANTIDADE_VOLUMES) QUANTIDADEESTIMADAITENS,\n"
    "       R.ID_VIAGEM_MONITORAMENTO, N.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO,\n"
    "       NFE.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA, NFE.ID_NOTA_FISCAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NFE, NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R,\n"
    "       NORVA_VEN.PARAMETROS PA,\n"
    "       (SELECT CVP.SEQUENCIAL_PEDIDO, CT.NUMERO_CTE, CT.DATA_EMISSAO, CT.VALOR_TOTAL_CARGA\n"
    "          FROM NORVA_FIS.CTE CT, NORVA_FIS.CTE_VIAGEM CV, NORVA_FIS.CTE_VIAGEM_PEDIDO CVP\n"
    "         WHERE CV.ID_CTE_VIAGEM = CT.ID_CTE_VIAGEM AND CVP.ID_CTE_VIAGEM = CV.ID_CTE_VIAGEM AND CVP.ID_CTE = "
    "CT.ID_CTE\n"
    "           AND CT.SITUACAO = 'A') C\n"
    " WHERE NFE.SITUACAO = 'A' AND N.ID_NOTA_FISCAL = NFE.ID_NOTA_FISCAL\n"
    "   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
    "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO AND NVL(R.SITUACAO, ' ') <> 'C'\n"
    "   AND PA.CODIGO_EMPRESA(+) = R.CODIGO_EMPRESA AND C.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO\n"
    "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "   AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    " GROUP BY NFE.NUMERO_DOCUMENTO, NFE.SERIE, C.NUMERO_CTE, C.DATA_EMISSAO, C.VALOR_TOTAL_CARGA,\n"
    "          PA.ID_EMBARCADOR_RAVEX, R.ID_VIAGEM_MONITORAMENTO, N.SEQUENCIAL_NOTA_SAIDA, "
    "P.ID_ENTREGA_MONITORAMENTO,\n"
    "          NFE.ID_INTEGRACAO_MONITORAMENTO, NFE.ID_NOTA_FISCAL\n"
    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA";

// The items of one NF-e of the load; weights in kilograms.
constexpr const char* kSqlItensNotasFiscais =
    "SELECT ROWNUM SEQUENCIA, X.*, ROWNUM PRIORIDADE\n"
    "  FROM (SELECT I.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,\n"
    "               I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE_VOLUMES QUANTIDADE,\n"
    "               CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * P.PESO_BRUTO END "
    "PESOBRUTO,\n"
    "               CASE WHEN I.UNIDADE_MEDIDA = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * P.PESO_BRUTO END "
    "PESOLIQUIDO,\n"
    "               I.ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL, P.ID_INTEGRACAO_RAVEX PRODUTOID\n"
    "          FROM NORVA_NFE.ITEM_NOTA I, NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.ROMANEIO R, NORVA_VEN.PRODUTO P\n"
    "         WHERE P.CODIGO_PRODUTO = I.CODIGO_PRODUTO AND I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "           AND I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(R.SITUACAO, ' ') <> 'C' AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    "           AND R.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, R.CODIGO_EMPRESA, :CODIGO_EMPRESA)\n"
    "         ORDER BY N.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA) X";

// The order's weight per product (lowest code first): shipped items their shipped weight,
// items sold by the unit their average stock weight, the others their quantity.
constexpr const char* kSqlPeso =
    "SELECT PR.CODIGO_PRODUTO,\n"
    "       TO_CHAR(SUM(CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND NVL(I.MODO_EMBARQUE, ' ') <> 'b'\n"
    "                        THEN NVL(I.QUANTIDADE_PESO, I.QUANTIDADE)\n"
    "                        WHEN I.TIPO_UNIDADE = 'u' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, PR.PESO_LIQUIDO)\n"
    "                        ELSE I.QUANTIDADE END), 'FM9999999990.00') PESO_BRUTO\n"
    "  FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ITEM_PEDIDO I, NORVA_VEN.PRODUTO PR\n"
    " WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    " GROUP BY PR.CODIGO_PRODUTO\n"
    " ORDER BY PR.CODIGO_PRODUTO";

}  // namespace

// The log callback is optional; while none is set, lines are dropped silently.
void TRavexMonitoramento::Linha(const std::string& Texto, TColor Cor) {
  if (Acesso.Log) Acesso.Log(Texto, Cor);
}

// Separate from openQuerys because the trip driver needs the trip's ID_MONITORAMENTO before it
// opens deliveries and invoices. A company code of 0 switches the company filter off through the
// DECODE, so the load is then found by its number alone.
void TRavexMonitoramento::AbreViagemFaturada() {
  Q_ViagemFaturada = Consulta(kSqlViagemFaturada, {{"SEQUENCIAL_ROMANEIO", Acesso.vSequencialRomaneio},
                                                   {"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}});
}

// Any other layout or process name leaves the data sets as they were. Otherwise a repeated call
// replaces the old TQuery objects, which rereads the tables and puts the cursors back at the
// start; references or positions taken from the old objects no longer hold.
void TRavexMonitoramento::openQuerys(const std::string& vProcesso) {
  if (Acesso.LayoutIntegracao != "X") return;
  if (vProcesso == "EnviaPedidoRavex") {
    Q_Pedido =
        Consulta(kSqlPedido, {{"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}, {"SEQUENCIAL_PEDIDO", vSequencialPedido}});
    // The customer code comes from the order's row, so Q_Pedido has to be open first. That row
    // already prefers the consignee, so the check covers the same customer the order is delivered
    // to.
    Q_ValidaClienteRavex =
        Consulta(kSqlValidaClienteRavex, {{"CODIGO_CLIENTE", Q_Pedido->FieldByName("CODIGO_CLIENTE").AsFloat()}});
    // Both codes are kept in fields beside the data sets, and are refreshed whenever the order is
    // reopened, so they follow vSequencialPedido.
    vCodigoCliente = Q_ValidaClienteRavex->FieldByName("CODIGO_CLIENTE").AsFloat();
    vSequencialTipoCliente = Q_ValidaClienteRavex->FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
  } else if (vProcesso == "MonitoramentoRavex") {
    // Deliveries and invoices share one pair of bind values, so both lists belong to the same load
    // and company.
    const TParametros romaneio{{"SEQUENCIAL_ROMANEIO", Acesso.vSequencialRomaneio},
                               {"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}};
    // The trip is reread as well, so its ID_MONITORAMENTO shows what the database holds now and
    // not what it held when the driver first opened it.
    AbreViagemFaturada();
    // ROWNUM is applied outside the sorted subquery, so SEQUENCIA follows the sorted order:
    // loading orders 3, 2, 1 get 1, 2, 3. Oracle puts nulls first in a descending sort, so orders
    // without a loading order come ahead.
    Q_Entregas = Consulta(kSqlEntregas, romaneio);
    Q_NotasFiscais = Consulta(kSqlNotasFiscais, romaneio);
  }
}

// Uses the current vSequencialPedido. The order driver opens it twice per order, first to check
// the products and again to send the items, so that the second pass reads the ids as stored by
// then.
void TRavexMonitoramento::AbreItemPedido() {
  Q_ItemPedido =
      Consulta(kSqlItemPedido, {{"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}, {"SEQUENCIAL_PEDIDO", vSequencialPedido}});
}

// vSequencialNota must hold the ID_NOTA_FISCAL of the invoice. Items in KG take their quantity as
// gross weight, others multiply it by the product's: 10 units at 12.5 give 125. An item whose
// product code has no product row does not appear.
void TRavexMonitoramento::AbreItensNotasFiscais() {
  Q_ItensNotasFiscais = Consulta(kSqlItensNotasFiscais, {{"ID_NOTA_FISCAL", vSequencialNota},
                                                         {"SEQUENCIAL_ROMANEIO", Acesso.vSequencialRomaneio},
                                                         {"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}});
}

// Filters on the order number alone, without the company. Callers test Eof before reading a field.
void TRavexMonitoramento::AbrePedidoIntegracao() {
  Q_PedidoIntegracao = Consulta(kSqlPedidoIntegracao, {{"SEQUENCIAL_PEDIDO", vSequencialPedido}});
}

// Takes a vehicle code and not a type code: the fleet type is reached through the vehicle, and the
// owner's columns come along in the same row.
void TRavexMonitoramento::AbreTipoVeiculo(double CodigoEquipamento) {
  Q_TipoVeiculo = Consulta(kSqlTipoVeiculo, {{"CODIGO_EQUIPAMENTO", CodigoEquipamento}});
}

// Reads the type's and owner's Ravex ids at the moment it is opened, so it belongs after the step
// that registers the type.
void TRavexMonitoramento::AbreVeiculo(double CodigoEquipamento) {
  Q_Veiculo = Consulta(kSqlVeiculo, {{"CODIGO_EQUIPAMENTO", CodigoEquipamento}});
}

// The weights arrive as text with two decimals and a point, without padding. An item of type 'u'
// with quantity 20 and an average stock weight of 1.5 counts as "30.00"; when that average is
// null, the product's net weight takes its place. Shipped items fall back to their quantity if no
// shipped weight is stored.
void TRavexMonitoramento::AbrePeso() {
  Q_Peso = Consulta(kSqlPeso, {{"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}, {"SEQUENCIAL_PEDIDO", vSequencialPedido}});
}

// Checks the settings and readies the shared client without sending anything. The result tells
// Chama what to do: Recusado ends in false, SemChamada in true with no request made, Pronto goes
// on to the request. A failed check leaves as EAbort unless the row sets ConfiguracaoComErro.
TPreparoRavex TRavexMonitoramento::Prepara(double AIdAPI, const std::string& ARecurso, const TChamadaRavex& C) {
  TAcessoMonitoramentoViagens& a = Acesso;
  if (!C.Progresso.empty() && !C.ProgressoAposVerificar) Linha(C.Progresso, clBlack);
  a.AbreParametrosIntegracao(AIdAPI, ARecurso);
  // A copy, so the values checked below are the ones used for the address, even if the access
  // object loads another resource later.
  const TAcessoMonitoramentoViagens::TRecurso r = a.Q_ParametrosIntegracao;
  const bool semLogin = r.UsuarioNulo || r.SenhaNula;
  // Just the requested name is put in capitals, so the loaded name must already be in capitals to
  // match: "enviarPedido" is compared as "ENVIARPEDIDO".
  const bool semRecurso = r.NomeRecurso != UpperCase(ARecurso);
  // Fills the failure fields before any throw, so they are still there for whoever catches the
  // abort. Status 999 stands for a call refused before the request, and the sent JSON is emptied
  // so that an earlier call's body is not shown with it.
  const auto Recusa = [&](const char* Identificador, const std::string& Texto) {
    a.vStatusCode = 999;
    a.vRecurso = C.Nome;
    a.vJsonEnvio.clear();
    a.vIdentificador = Identificador;
    Linha(Texto, clRed);
  };
  if (semLogin) {
    Recusa("Autenticação Pendente", "Atenção, recurso login não parametrizado no Console de Integração");
    // This way out leaves vErro as it was; the flag is raised below, for rows that turn a missing
    // setting into an error result.
    if (!C.ConfiguracaoComErro) throw EAbort();
  }
  // With ConfiguracaoComErro both checks can fail in one call. Both red lines are then written,
  // and the failure fields keep the values of this second one.
  if (semRecurso) {
    Recusa("Recurso Pendente", "Atenção, recurso " + ARecurso + " não parametrizado na API " + Decimal(AIdAPI) +
                                   ", verifique no console de Integração.");
    if (!C.ConfiguracaoComErro) throw EAbort();
  }
  if (semLogin || semRecurso) {
    a.vErro = true;
    return TPreparoRavex::Recusado;
  }
  // A row can ask to be passed over once the run has an error. The test follows the settings
  // checks, so a missing login or resource is still reported in that case.
  if (C.SemChamadaComErro && a.vErro) return TPreparoRavex::SemChamada;
  if (!C.Progresso.empty() && C.ProgressoAposVerificar) Linha(C.Progresso, clBlack);

  // ResetToDefaults would drop the authenticator along with the rest, so the pointer is held
  // across the reset and put back.
  const TCustomAuthenticator* autenticador = a.restClient.Authenticator;
  a.restClient.ResetToDefaults();
  a.restClient.Authenticator = autenticador;  // the run's authentication stays on the client
  // The configured address is used as it stands unless the row supplies Endereco, which builds the
  // final address from it.
  a.restClient.BaseURL = C.Endereco ? C.Endereco(r.Recurso) : r.Recurso;
  a.restRequest.ResetToDefaults();
  // Has to follow the reset, which would otherwise put the default timeout back.
  a.restRequest.TimeoutMs = a.TempoLimiteMs;
  // Clears the previous reply. If the request then fails before an answer arrives, Falha does not
  // report an older call's status and text.
  a.restResponse.ResetToDefaults();
  return TPreparoRavex::Pronto;
}

// Relies on Prepara having set the address. Both conditions must hold: status 200 with "success"
// "false" is a refusal, and so is any status other than 200, whose body is not examined here.
// Exceptions from the request go up to Chama.
bool TRavexMonitoramento::Requisita(const TChamadaRavex& C) {
  TAcessoMonitoramentoViagens& a = Acesso;
  a.restRequest.Method = C.Metodo;
  a.restRequest.SetBody(C.Corpo, "application/json");
  a.restRequest.Execute();
  return a.restResponse.StatusCode == 200 && getCamposJsonString(a.restResponse.Content, "success") == "true";
}

// True means that the caller may go on, not that Ravex accepted the data: a skipped call and
// several kinds of refusal return true as well. Callers that need to know about errors also look
// at vErro.
bool TRavexMonitoramento::Chama(double AIdAPI, const std::string& ARecurso, const TChamadaRavex& C) {
  TAcessoMonitoramentoViagens& a = Acesso;
  // Stands outside the try, so an abort over missing settings reaches the caller directly and is
  // not turned into a request failure by the handlers below.
  switch (Prepara(AIdAPI, ARecurso, C)) {
    case TPreparoRavex::Recusado: return false;
    case TPreparoRavex::SemChamada: return true;
    case TPreparoRavex::Pronto: break;
  }
  // Shared by refused replies and exceptions. It records status, body and pending text, then
  // writes the red line, with the reply in the middle unless FalhaSemResposta is set. Erro also
  // raises vErro, Aborta throws after the line is written, and the remaining modes just return
  // false.
  const auto Falha = [&](TModoFalhaRavex Modo) {
    a.vStatusCode = a.restResponse.StatusCode;
    a.vRecurso = C.Nome;
    a.vJsonEnvio = C.Corpo;
    a.vIdentificador = C.Pendente;
    Linha(C.Falha + (C.FalhaSemResposta ? std::string() : a.restResponse.Content) + C.FalhaFim, clRed);
    if (Modo == TModoFalhaRavex::Erro) a.vErro = true;
    if (Modo == TModoFalhaRavex::Aborta) throw EAbort();
    return false;
  };
  try {
    const bool aceito = Requisita(C);
    // A reference into the shared response, so another request made by a hook would change what it
    // shows.
    const std::string& resposta = a.restResponse.Content;
    if (aceito) {
      a.vStatusCode = 200;
      // The id is copied out before the hooks run; a row without Campo hands on an empty one.
      const std::string id = C.Campo.empty() ? std::string() : getCamposJsonString(resposta, C.Campo);
      if (C.AoAceitar) C.AoAceitar();
      if (C.Grava) C.Grava(id);
      if (!C.Sucesso.empty()) Linha(C.Sucesso, clGreen);
      // Logged after Grava, so a write that throws leaves no success entry. The row decides
      // whether the identifier and the key are the new id or fixed texts.
      a.GravaLogIntegracao(ARecurso, 0, C.IdentificadorEhId ? id : C.IdentificadorLog, resposta, C.Corpo,
                           C.ChaveEhId ? id : C.ChaveLog, a.vStatusCode, AIdAPI);
      // Runs last, when this call's log entry is already written, because a follow-up step may use
      // the shared response itself. Its result becomes the result of the whole call.
      return C.Depois ? C.Depois() : true;
    }
    // Runs for any refused reply, before the row's choice is applied, but not when the request
    // threw.
    if (C.AoRecusar) C.AoRecusar();
    switch (C.Recusa) {
      case TRecusaRavex::Falha: return Falha(C.Modo);
      case TRecusaRavex::NaoEncontrado:
        if (!C.NaoEncontrado.empty()) Linha(C.NaoEncontrado, clHighlight);
        return true;
      case TRecusaRavex::RespostaCrua: Linha(resposta, clRed); return true;
      // Returns true although it raises vErro, which is why a driver that tests just the result
      // would carry on.
      case TRecusaRavex::RespostaCruaErro:
        Linha(resposta, clRed);
        a.vErro = true;
        return true;
      // A line is written only if the reply itself says "false"; a body without that value passes
      // without a line, and the caller goes on either way.
      case TRecusaRavex::RespostaCruaSeFalso:
        if (getCamposJsonString(resposta, "success") == "false") Linha(resposta, clRed);
        return true;
      case TRecusaRavex::Silencio: return false;
    }
    return false;
  } catch (const EAbort&) {
    // An abort from Falha has its red line already, so it passes on unchanged and is not reported
    // a second time.
    throw;
  } catch (const std::exception&) {
    // Exceptions from the hooks arrive here too. If Grava throws after a status 200 reply, the
    // call is still reported as a failure, with that reply's status and text. ExcecaoPropria lets
    // a row treat exceptions differently from refusals.
    const TModoFalhaRavex modo = C.ExcecaoPropria ? C.ModoExcecao : C.Modo;
    // Leaves the failure fields and the log untouched; the caller receives the original exception.
    if (modo == TModoFalhaRavex::Propaga) throw;
    return Falha(modo);
  }
}
