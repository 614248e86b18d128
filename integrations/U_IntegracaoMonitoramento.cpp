#include "integrations/U_IntegracaoMonitoramento.h"

#include "core/monitoramento_viagem.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "integrations/U_IntegracaoSafeTrace.h"
#include "integrations/WSIntegracaoRavex.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/soap/xs_types.h"
#include "platform/xml/document.h"

#include <ctime>
#include <filesystem>
#include <fstream>

namespace {

// The loads of a trip: the load itself unless it has transshipped loads, and the loads
// transshipped into it.
constexpr const char* kCargas =
    "(SELECT R1.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R1\n"
    "   WHERE R1.SEQUENCIAL_ROMANEIO = :ROMANEIO AND NVL(R1.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0\n"
    "  UNION\n"
    "  SELECT R2.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R2\n"
    "   WHERE R2.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO AND R2.TRANSBORDO_CARGA = 1)";

const std::string kSqlViagem =
    "SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, R.SEQUENCIAL_TRANSPORTADORA, CD.CODIGO_MUNICIPIO_IBGE,\n"
    "       R.SEQUENCIAL_REGIAO_VENDA, RV.NOME, PR.TEMPERATURA_MINIMA, PR.TEMPERATURA_MAXIMA, F.NOME MOTORISTA,\n"
    "       R.PLACA_VEICULO, ET.FONE, PR.TIPO_MONITORAMENTO, PS.PESO_BRUTO\n"
    "  FROM NORVA_VEN.ROMANEIO R, NORVA_FIS.EMPRESA E, NORVA_FIN.REGIAO_VENDA RV, NORVA_FIN.CEP CEP,\n"
    "       NORVA_FIN.CIDADE CD, NORVA_RH.FUNCIONARIO F, NORVA_VEN.ENTIDADE ET, NORVA_PEC.PESAGEM PS,\n"
    "       NORVA_VEN.PARAMETROS PR\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "   AND PR.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "   AND CEP.CEP = E.CEP AND CD.CODIGO = CEP.CODIGO_CIDADE\n"
    "   AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA AND ET.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"
    "   AND PS.ID_PESAGEM(+) = R.ID_PESAGEM";

// One row per delivery place: the order's place, or "C" and the customer for an order
// without one; the place's address when it has one, else the customer's.
const std::string kSqlEntregas =
    "SELECT COUNT(*) OVER () QTDE_REG, X.*\n"
    "  FROM (SELECT MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE CL.BAIRRO END) BAIRRO,\n"
    "               MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE CL.CIDADE END) CIDADE,\n"
    "               MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LATITUDE ELSE CL.REFE_LATITUDE "
    "END,\n"
    "                       0)) LATITUDE,\n"
    "               MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LONGITUDE ELSE CL.REFE_LONGITUDE "
    "END,\n"
    "                       0)) LONGITUDE,\n"
    "               MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CODIGO_LOCAL ELSE CL.CGC END) "
    "CODIGO,\n"
    "               MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN CONCAT(LE.ENDERECO, ' ', LE.NUMERO)\n"
    "                        ELSE CONCAT(CL.ENDERECO, ' ', CL.NUMERO) END) ENDERECO,\n"
    "               MAX(MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA))) OVER () ESTIMATIVA_INICIO,\n"
    "               MAX(MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA))) OVER () ESTIMATIVA_FIM,\n"
    "               MAX(CL.RAZAO_SOCIAL) REFERENCIA, MAX(PD.ORDEM_CARREGAMENTO) SEQUENCIA,\n"
    "               MAX(CL.CODIGO_CLIENTE) CODIGO_CLIENTE,\n"
    "               MAX(NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0)) SEQUENCIAL_LOCAL_ENTREGA, 0 CUBAGEM\n"
    "          FROM NORVA_VEN.PEDIDO PD, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE CL, NORVA_FIN.LOCAL_ENTREGA LE\n"
    "         WHERE PD.SEQUENCIAL_ROMANEIO IN " +
    std::string(kCargas) +
    "\n"
    "           AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'I'\n"
    "           AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
    "           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PD.SEQUENCIAL_LOCAL_ENTREGA\n"
    "         GROUP BY NVL(CAST(PD.SEQUENCIAL_LOCAL_ENTREGA AS VARCHAR(20)), CONCAT('C', PD.CODIGO_CLIENTE))) X\n"
    " ORDER BY X.SEQUENCIA, X.CODIGO_CLIENTE";

// The notes of one delivery: of its place, or of its customer without a place.
const std::string kSqlNotas =
    "SELECT COUNT(*) OVER () QTDE_REG, PD.ORDEM_CARREGAMENTO SEQUENCIA, NS.NOTA_SAIDA, NS.SERIE, CL.RAZAO_SOCIAL,\n"
    "       MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA, NS.PESO_BRUTO, NS.PESO_LIQUIDO,\n"
    "       NS.VALOR_TOTAL, CONCAT(NS.OBSERVACOES_CORPO, ' ', NS.OBSERVACOES_ADICIONAIS) OBSERVACOES,\n"
    "       PD.CODIGO_REPRESENTANTE, RP.RAZAO_SOCIAL NOME_VENDEDOR, RP.FONE, RP.E_MAIL, NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA_VEN.PEDIDO PD, NORVA_MAT.NOTA_SAIDA NS, NORVA_FIN.CLIENTE CL, NORVA_FIN.REPRESENTANTE RP\n"
    " WHERE PD.SEQUENCIAL_ROMANEIO IN " +
    std::string(kCargas) +
    "\n"
    "   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'I'\n"
    "   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE AND RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE\n"
    "   AND (NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, -1) = :LOCAL\n"
    "        OR (PD.CODIGO_CLIENTE = :CLIENTE AND NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, 0) = 0))\n"
    " ORDER BY PD.ORDEM_CARREGAMENTO, NS.SEQUENCIAL_NOTA_SAIDA";

// The items of one note with the lots of its order's product: production and validity, the
// lots' weight and tares, and the gross weight shipped (counted once per order item).
constexpr const char* kSqlItens =
    "SELECT COUNT(*) OVER () QTDE_REG, ROWNUM SEQUENCIA, X.*\n"
    "  FROM (SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO UNIDADE, ISP.QUANTIDADE, ISP.VALOR_UNITARIO,\n"
    "               ISP.PESO, LT.DATA_PRODUCAO, LT.DATA_VALIDADE, NVL(LT.PESO_LOTES, 0) PESO_LOTES, LT.TARA1, "
    "LT.TARA2,\n"
    "               NVL(EB.PESO_EMBARCADO, 0) PESO_EMBARCADO, TRUNC(LT.DATA_VALIDADE - SYSDATE) DIAS_VALIDADE\n"
    "          FROM NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.PRODUTO PR,\n"
    "               NORVA_MAT.UNIDADE_MEDIDA UM,\n"
    "               (SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO,\n"
    "                       MIN(L.DATA_VALIDADE) DATA_VALIDADE, SUM(NVL(IPL.PESO, 0)) PESO_LOTES, SUM(L.TARA_TOTAL) "
    "TARA1,\n"
    "                       SUM(CASE WHEN L.ID_LOTE_ENTRADA IS NOT NULL THEN NVL(L.QUANTIDADE, 0) *\n"
    "                                NVL(P2.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0) + NVL(P2.EMBALAGEM_COLETIVA, 0) "
    "END)\n"
    "                         TARA2\n"
    "                  FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.ITEM_PEDIDO_LOTE IPL, NORVA_PCP.LOTE_ENTRADA L,\n"
    "                       NORVA_VEN.PRODUTO P2, NORVA_VEN.EMBALAGEM E\n"
    "                 WHERE IPL.SEQUENCIAL_ITEM_PEDIDO(+) = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "                   AND L.ID_ITEM_PEDIDO_LOTE(+) = IPL.ID_ITEM_PEDIDO_LOTE\n"
    "                   AND P2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND E.ID_EMBALAGEM(+) = P2.ID_EMBALAGEM\n"
    "                 GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO) LT,\n"
    "               (SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
    "                       SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN IP.QUANTIDADE_PESO_BRUTO\n"
    "                                ELSE NVL(IP.QUANTIDADE_PESO, 0) +\n"
    "                                     CASE WHEN P2.TIPO_CLASSIFICACAO = 'CCO' THEN 0\n"
    "                                          ELSE (NVL(P2.EMBALAGEM_INDIVIDUAL, 0) * NVL(P2.QUANTIDADE_EMBALAGEM, 0) "
    "+\n"
    "                                                NVL(E.PESO, 0) + NVL(P2.TARA_PRODUCAO, 0)) *\n"
    "                                               NVL(IP.QUANTIDADE_FATURAR, 0) END END) PESO_EMBARCADO\n"
    "                  FROM NORVA_VEN.ITEM_PEDIDO IP, NORVA_VEN.PRODUTO P2, NORVA_VEN.EMBALAGEM E\n"
    "                 WHERE P2.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND E.ID_EMBALAGEM(+) = P2.ID_EMBALAGEM\n"
    "                 GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO) EB\n"
    "         WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "           AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'\n"
    "           AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
    "           AND UM.CODIGO_UNIDADE_MEDIDA = NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)\n"
    "           AND LT.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO AND LT.SEQUENCIAL_PRODUTO(+) = "
    "ISP.SEQUENCIAL_PRODUTO\n"
    "           AND EB.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO AND EB.SEQUENCIAL_PRODUTO(+) = "
    "ISP.SEQUENCIAL_PRODUTO\n"
    "         ORDER BY ISP.SEQUENCIAL_ITEM_SAIDA) X";

// The company's account at the partner.
struct TParametrosMonitoramento {
  bool Aplica = false;
  std::string Url, Usuario, Senha, CodigoCancelamento;
};

// The gate of the send and the cancel: false when the integration does not apply or an
// account setting is missing (Mensagem then says which).
bool Verifica(double Empresa, TParametrosMonitoramento& P, std::string& Mensagem) {
  auto q = Consulta(
      "SELECT UTILIZA_MONITORAMENTO_VIAGEM, LAYOUT_INTEGRACAO, WEB_SERVICE_URL, WEB_SERVICE_USUARIO,\n"
      "       WEB_SERVICE_SENHA, CODIGO_CANCELAMENTO\n"
      "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
      {{"CODIGO_EMPRESA", Empresa}});
  if (q->Eof() || q->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM").AsInteger() != 1 ||
      q->FieldByName("LAYOUT_INTEGRACAO").AsString() != "R")
    return false;
  P.Url = q->FieldByName("WEB_SERVICE_URL").AsString();
  P.Usuario = q->FieldByName("WEB_SERVICE_USUARIO").AsString();
  P.Senha = q->FieldByName("WEB_SERVICE_SENHA").AsString();
  P.CodigoCancelamento = q->FieldByName("CODIGO_CANCELAMENTO").AsString();
  if (P.Url.empty())
    Mensagem = "URL do webservice não está parametrizado!";
  else if (P.Usuario.empty())
    Mensagem = "O Usuário do webservice não está parametrizado!";
  else if (P.Senha.empty())
    Mensagem = "A Senha do webservice não está parametrizado!";
  return Mensagem.empty();
}

const TArrayInfo& Lista(const TTypeUnit& Unit, std::string_view Nome) {
  return static_cast<const TArrayInfo&>(Unit.Type(Nome));
}

std::string Campo(TQuery& Q, const char* Nome) { return Q.FieldByName(Nome).AsString(); }

// A database date-time handed to the service as it stands, marked as UTC.
std::unique_ptr<TXSDateTime> DataUtc(TDateTime Valor) {
  return std::make_unique<TXSDateTime>(FormatDateTime("yyyy-mm-dd'T'hh:nn:ss", Valor) + "Z");
}

// A decimal text with one decimal and the point ("0.0").
std::unique_ptr<TXSDecimal> UmaDecimal(double Valor) {
  return std::make_unique<TXSDecimal>(StringReplace(FormatFloat("0.0", Valor), ",", ".", rfReplaceAll));
}

std::unique_ptr<TXSDecimal> Decimal(TQuery& Q, const char* Nome) {
  return std::make_unique<TXSDecimal>(TXSDecimal::FromDouble(Q.FieldByName(Nome).AsFloat()));
}

// The items of one note.
std::shared_ptr<TSoapArray> Itens(double Nota) {
  const TTypeUnit& unit = WSIntegracaoRavexTypes();
  auto itens = std::make_shared<TSoapArray>(Lista(unit, "ArrayOfItem"));
  auto q = Consulta(kSqlItens, {{"SEQUENCIAL_NOTA_SAIDA", Nota}});
  if (!q->Eof() && q->FieldByName("QTDE_REG").AsInteger() > 255) throw Exception("Nota com mais de 255 itens.");
  for (; !q->Eof(); q->Next()) {
    auto item = unit.Class("Item").Create();
    item->SetInteger("Sequencia", q->FieldByName("SEQUENCIA").AsInteger());
    item->SetString("Codigo", Campo(*q, "CODIGO_PRODUTO"));
    item->SetString("Descricao", Campo(*q, "DESCRICAO"));
    item->SetString("Unidade", Campo(*q, "UNIDADE"));
    (void)item->SetDecimal("Quantidade", Decimal(*q, "QUANTIDADE"));
    (void)item->SetDecimal("ValorUnitario", Decimal(*q, "VALOR_UNITARIO"));
    (void)item->SetDecimal("PesoUnitario", Decimal(*q, "PESO"));
    const double lotes = q->FieldByName("PESO_LOTES").AsFloat();
    const double tara =
        q->FieldByName("TARA1").IsNull() ? q->FieldByName("TARA2").AsFloat() : q->FieldByName("TARA1").AsFloat();
    const double bruto = lotes == 0 ? q->FieldByName("PESO_EMBARCADO").AsFloat() : tara + lotes;
    (void)item->SetDecimal("PesoTotalBruto", std::make_unique<TXSDecimal>(TXSDecimal::FromDouble(bruto)));
    (void)item->SetDecimal("PesoTotalLiquido", Decimal(*q, "PESO"));
    (void)item->SetDecimal("PesoLiquidoUnitario", std::make_unique<TXSDecimal>());
    (void)item->SetDecimal("CubagemUnitaria", std::make_unique<TXSDecimal>());
    item->SetString("Lote", " ");
    if (!q->FieldByName("DATA_VALIDADE").IsNull())
      (void)item->SetDateTime("ValidoAte", DataUtc(q->FieldByName("DATA_VALIDADE").AsDateTime()));
    if (!q->FieldByName("DATA_PRODUCAO").IsNull())
      (void)item->SetDateTime("FabricadoEm", DataUtc(q->FieldByName("DATA_PRODUCAO").AsDateTime()));
    item->SetInteger("DiasValidade", q->FieldByName("DIAS_VALIDADE").AsInteger());
    itens->AddObject(std::move(item));
  }
  return itens;
}

// The notes of one delivery, with the sums the delivery takes from them.
std::shared_ptr<TSoapArray> Notas(double Romaneio, double Local, double Cliente, double& Valor, double& Peso) {
  const TTypeUnit& unit = WSIntegracaoRavexTypes();
  auto notas = std::make_shared<TSoapArray>(Lista(unit, "ArrayOfNotaFiscal"));
  auto q = Consulta(kSqlNotas, {{"ROMANEIO", Romaneio}, {"LOCAL", Local}, {"CLIENTE", Cliente}});
  for (; !q->Eof(); q->Next()) {
    auto nota = unit.Class("NotaFiscal").Create();
    nota->SetInteger("Sequencia", q->FieldByName("SEQUENCIA").AsInteger());
    nota->SetString("Numero", Campo(*q, "NOTA_SAIDA"));
    nota->SetInteger("Serie", static_cast<std::int32_t>(StrToIntDef(Campo(*q, "SERIE"), 0)));
    nota->SetString("TipoOperacao", "E");
    nota->SetString("Referencia", Campo(*q, "RAZAO_SOCIAL"));
    (void)nota->SetDateTime("EstimativaInicio", DataUtc(q->FieldByName("ESTIMATIVA").AsDateTime()));
    (void)nota->SetDateTime("EstimativaFim", DataUtc(q->FieldByName("ESTIMATIVA").AsDateTime()));
    (void)nota->SetDecimal("Peso", Decimal(*q, "PESO_BRUTO"));
    (void)nota->SetDecimal("PesoLiquido", Decimal(*q, "PESO_LIQUIDO"));
    (void)nota->SetDecimal("Cubagem", std::make_unique<TXSDecimal>());
    (void)nota->SetDecimal("Valor", Decimal(*q, "VALOR_TOTAL"));
    nota->SetString("Observacoes", Campo(*q, "OBSERVACOES"));
    nota->SetString("CodigoVendedor", Campo(*q, "CODIGO_REPRESENTANTE"));
    nota->SetString("NomeVendedor", Campo(*q, "NOME_VENDEDOR"));
    nota->SetString("FoneVendedor", Campo(*q, "FONE"));
    nota->SetString("EmailVendedor", Campo(*q, "E_MAIL"));
    for (const char* vazio :
         {"CodigoPromotor", "CodigoSupervisor", "CodigoGerente", "NomeSupervisor", "FoneSupervisor", "EmailSupervisor",
          "NomePromotor", "FonePromotor", "EmailPromotor", "NomeGerente", "FoneGerente", "EmailGerente"})
      nota->SetString(vazio, " ");
    nota->SetInteger("DivisaoEmpresarial", 1);
    nota->SetArray("Itens", Itens(q->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat()));
    Valor += q->FieldByName("VALOR_TOTAL").AsFloat();
    Peso += q->FieldByName("PESO_BRUTO").AsFloat();
    notas->AddObject(std::move(nota));
  }
  return notas;
}

}  // namespace

void MontaViagem(TRemotable& Viagem, double Romaneio) {
  const TTypeUnit& unit = WSIntegracaoRavexTypes();
  auto q = Consulta(kSqlViagem, {{"ROMANEIO", Romaneio}});
  if (q->Eof()) return;
  Viagem.SetString("Identificador", Campo(*q, "SEQUENCIAL_ROMANEIO"));
  for (const char* zero : {"IdCliente", "IdEmbarcador", "IdUnidade", "IdCooperativa"}) Viagem.SetInteger(zero, 0);
  Viagem.SetString("CNPJUnidade", Campo(*q, "CGC"));
  Viagem.SetInteger("IdTransportadora", q->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsInteger());
  Viagem.SetString("CodigoOrigem", Campo(*q, "CODIGO_MUNICIPIO_IBGE"));
  for (const char* branco : {"Origem", "Produto", "Observacoes"}) Viagem.SetString(branco, " ");
  Viagem.SetString("CodigoDestino", Campo(*q, "SEQUENCIAL_REGIAO_VENDA"));
  Viagem.SetString("Destino", Campo(*q, "NOME"));
  Viagem.SetInteger("TemperaturaMinima", q->FieldByName("TEMPERATURA_MINIMA").AsInteger());
  Viagem.SetInteger("TemperaturaMaxima", q->FieldByName("TEMPERATURA_MAXIMA").AsInteger());
  Viagem.SetString("Motorista", Campo(*q, "MOTORISTA"));
  Viagem.SetString("Placa", Campo(*q, "PLACA_VEICULO"));
  Viagem.SetString("FoneMotorista", Campo(*q, "FONE"));
  Viagem.SetString("Tipo", Campo(*q, "TIPO_MONITORAMENTO"));
  (void)Viagem.SetDecimal("Peso", Decimal(*q, "PESO_BRUTO"));
  (void)Viagem.SetDecimal("Cubagem", std::make_unique<TXSDecimal>());
  Viagem.SetInteger("ViagemPrioritaria", 0);

  auto entregas = std::make_shared<TSoapArray>(Lista(unit, "ArrayOfEntrega"));
  double valorViagem = 0;
  TDateTime inicio = 0, fim = 0;  // 0: not yet set
  auto e = Consulta(kSqlEntregas, {{"ROMANEIO", Romaneio}});
  for (; !e->Eof(); e->Next()) {
    auto entrega = unit.Class("Entrega").Create();
    entrega->SetInteger("Sequencia", e->FieldByName("SEQUENCIA").AsInteger());
    entrega->SetString("Codigo", Campo(*e, "CODIGO"));
    entrega->SetString("Referencia", Campo(*e, "REFERENCIA"));
    entrega->SetString("Endereco", Campo(*e, "ENDERECO"));
    entrega->SetString("Bairro", Campo(*e, "BAIRRO"));
    entrega->SetString("Cidade", Campo(*e, "CIDADE"));
    (void)entrega->SetDecimal("Latitude", Decimal(*e, "LATITUDE"));
    (void)entrega->SetDecimal("Longitude", Decimal(*e, "LONGITUDE"));
    (void)entrega->SetDecimal("Cubagem", Decimal(*e, "CUBAGEM"));
    const TDateTime dIni = e->FieldByName("ESTIMATIVA_INICIO").AsDateTime();
    const TDateTime dFim = e->FieldByName("ESTIMATIVA_FIM").AsDateTime();
    (void)entrega->SetDateTime("EstimativaInicio", DataUtc(dIni));
    (void)entrega->SetDateTime("EstimativaFim", DataUtc(dFim));
    double valor = 0, peso = 0;
    entrega->SetArray("NotasFiscais", Notas(Romaneio, e->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsFloat(),
                                            e->FieldByName("CODIGO_CLIENTE").AsFloat(), valor, peso));
    (void)entrega->SetDecimal("Valor", UmaDecimal(valor));
    (void)entrega->SetDecimal("Peso", UmaDecimal(peso));
    valorViagem += valor;
    if (inicio == 0 || dIni < inicio) inicio = dIni;
    if (fim == 0 || dFim > fim) fim = dFim;
    entregas->AddObject(std::move(entrega));
  }
  Viagem.SetArray("Entregas", entregas);
  (void)Viagem.SetDecimal("Valor", UmaDecimal(valorViagem));
  (void)Viagem.SetDateTime("EstimativaInicio", DataUtc(inicio));
  (void)Viagem.SetDateTime("EstimativaFim", DataUtc(fim));
}

namespace {

std::string EscapaAtributo(const std::string& Texto) {
  std::string saida;
  for (char c : Texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      default: saida += c;
    }
  }
  return saida;
}

const char* NomeServico(TServico Servico) {
  return Servico == TServico::ImportarViagem ? "ImportarViagem" : "CancelarViagem";
}

// The UTC value as the workstation's local wall-clock time, "YYYY-MM-DD hh:nn:ss".
std::string DataLocal(const TXSDateTime& Valor) {
  constexpr double kDiasAte1970 = 25569;  // 1899-12-30 to 1970-01-01
  const double segundos = (Valor.AsDateTime() - kDiasAte1970) * 86400.0;
  const std::time_t instante = static_cast<std::time_t>(segundos < 0 ? segundos - 0.5 : segundos + 0.5) -
                               static_cast<std::time_t>(Valor.UtcOffsetMinutes().value_or(0)) * 60;
  std::tm local{};
  localtime_r(&instante, &local);
  char saida[32];
  std::strftime(saida, sizeof saida, "%Y-%m-%d %H:%M:%S", &local);
  return saida;
}

bool ListaCopiada(const TRemotable& Objeto, const std::string& Membro) {
  const std::string& classe = Objeto.ClassInfo().Name();
  return (classe == "Viagem" && Membro == "Entregas") || (classe == "Entrega" && Membro == "NotasFiscais") ||
         (classe == "NotaFiscal" && Membro == "Itens");
}

// One member's text in the copy.
std::string TextoMembro(const TSoapValue& Valor) {
  if (auto* t = std::get_if<std::string>(&Valor)) return *t;
  if (auto* i = std::get_if<std::int32_t>(&Valor)) return IntToStr(*i);
  if (auto* l = std::get_if<std::int64_t>(&Valor)) return IntToStr(*l);
  if (auto* b = std::get_if<bool>(&Valor)) return *b ? "True" : "False";
  if (auto* d = std::get_if<std::unique_ptr<TXSDateTime>>(&Valor)) return *d ? DataLocal(**d) : std::string();
  if (auto* x = std::get_if<std::unique_ptr<TXSDecimal>>(&Valor))
    return *x ? TXSDecimal::FromDouble((*x)->AsDouble()).AsXS() : std::string();
  if (auto* f = std::get_if<double>(&Valor)) return TXSDecimal::FromDouble(*f).AsXS();
  return {};
}

void ObjetoParaXml(IXMLNode* Pai, const TRemotable& Objeto, TServico Servico, bool Resposta) {
  IXMLNode* no = Pai->AddChild(Resposta ? std::string(NomeServico(Servico)) + "Response" : Objeto.ClassInfo().Name());
  const auto& membros = Objeto.ClassInfo().Members();
  for (size_t i = 0; i < membros.size(); ++i) {
    IXMLNode* filho = no->AddChild(membros[i].Name);
    try {
      const TSoapValue& valor = Objeto.ValueAt(i);
      if (auto* objeto = std::get_if<std::unique_ptr<TRemotable>>(&valor)) {
        if (*objeto) ObjetoParaXml(filho, **objeto, Servico, Resposta);
      } else if (auto* lista = std::get_if<std::shared_ptr<TSoapArray>>(&valor)) {
        if (*lista && ListaCopiada(Objeto, membros[i].Name))
          for (size_t n = 0; n < (*lista)->Count(); ++n)
            if (const TRemotable* item = (*lista)->Object(n)) ObjetoParaXml(filho, *item, Servico, Resposta);
      } else {
        filho->SetText(TextoMembro(valor));
      }
    } catch (const std::exception&) {
      // a property that cannot be read stays an empty element
    }
  }
}

}  // namespace

void MontaEnvelopeXml(const TRemotable& Objeto, const std::string& Login, const std::string& /*Senha*/,
                      const std::string& Arquivo, TServico Servico, bool Resposta, const std::string& Namespace,
                      std::string& Xml) {
  const std::string servico = NomeServico(Servico);
  const std::string elemento = Resposta ? servico + "Response" : servico;
  TXMLDocument documento;
  documento.LoadFromXML(
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><soap:Body><" +
      elemento + " xmlns=\"" + EscapaAtributo(Namespace) + "\"/></soap:Body></soap:Envelope>");
  IXMLNode* operacao = documento.DocumentElement()->ChildNodes()->First()->ChildNodes()->First();
  if (!Resposta) {
    operacao->AddChild("Login")->SetText(Login);
    operacao->AddChild("Senha")->SetText(kMascaraSenha);  // the copy never holds the password
  }
  ObjetoParaXml(operacao, Objeto, Servico, Resposta);
  Xml = documento.SaveToXML();
  if (Arquivo.empty()) return;
  namespace fs = std::filesystem;
  const fs::path caminho(Arquivo);
  const fs::path pasta = caminho.has_filename() ? caminho.parent_path() : caminho;
  std::error_code erro;
  if (!fs::is_directory(pasta.empty() ? fs::path(".") : pasta, erro)) return;
  std::ofstream arquivo(caminho.has_filename() ? caminho : caminho / "XMLEnvioViagem.xml", std::ios::binary);
  arquivo << Xml;
}

void GravaEnvioMonitoramento(const std::string& XmlEnvio, const std::string& XmlRetorno, int Codigo, double Romaneio) {
  const bool aceito = Codigo > 0;
  Executa(
      "UPDATE NORVA_VEN.ROMANEIO SET XML_ENVIO_MONITORAMENTO = :ENVIO, XML_RETORNO_MONITORAMENTO = :RETORNO,\n"
      "       STATUS_MONITORAMENTO = :STATUS, DATA_ENVIO_MONITORAMENTO = :DATA,\n"
      "       USUARIO_ENVIO_MONITORAMENTO = :USUARIO, PROTOCOLO_ENVIO_MONI = :PROTOCOLO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"ENVIO", XmlEnvio},
       {"RETORNO", XmlRetorno},
       {"STATUS", aceito ? "A" : "P"},
       {"DATA", aceito ? Variant::FromDateTime(DataHoraServidor()) : Variant()},
       {"USUARIO", aceito ? Variant(UsuarioBanco()) : Variant()},
       {"PROTOCOLO", aceito ? Variant(Codigo) : Variant()},
       {"ROMANEIO", Romaneio}});
}

void GravaCancelamentoMonitoramento(int Codigo, double Romaneio) {
  if (Codigo <= 0) return;  // a refused cancellation leaves the load as it was
  Executa(
      "UPDATE NORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = :DATA,\n"
      "       USUARIO_CANCELAMENTO_MONI = :USUARIO\n"
      " WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
      {{"DATA", Variant::FromDateTime(DataHoraServidor())}, {"USUARIO", UsuarioBanco()}, {"ROMANEIO", Romaneio}});
}

namespace {

void Resposta(const TRemotable& Retorno, int& Codigo, std::string& Mensagem) {
  Codigo = Retorno.GetInteger("Id");
  Mensagem = IntToStr(Codigo) + " - " + Retorno.GetString("Mensagem");
}

}  // namespace

void EnviaViagemMonitoramento(std::string& XmlEnvio, std::string& XmlRetorno, int& Codigo, double Empresa,
                              double Romaneio, bool Grava, std::string& Mensagem) {
  Mensagem.clear();
  XmlEnvio.clear();
  XmlRetorno.clear();
  Codigo = -1;
  TParametrosMonitoramento p;
  if (!Verifica(Empresa, p, Mensagem)) return;
  // the decimals are written with the point by the runtime and by this unit itself: no
  // process-wide separator is switched
  try {
    const auto proxy = GetSiviraFullWebServiceSoap(false, p.Url);
    const auto viagem = WSIntegracaoRavexTypes().Class("Viagem").Create();  // freed on every exit
    MontaViagem(*viagem, Romaneio);
    MontaEnvelopeXml(*viagem, p.Usuario, p.Senha, "", TServico::ImportarViagem, false, p.Url, XmlEnvio);
    const auto retorno = proxy->ImportarViagem(p.Usuario, p.Senha, *viagem);
    if (!retorno) throw Exception("Resposta do serviço sem retorno");
    MontaEnvelopeXml(*retorno, p.Usuario, p.Senha, "", TServico::ImportarViagem, true, p.Url, XmlRetorno);
    Resposta(*retorno, Codigo, Mensagem);
    if (Grava) GravaEnvioMonitoramento(XmlEnvio, XmlRetorno, Codigo, Romaneio);
  } catch (const std::exception& e) {
    Mensagem = std::string("Falha no envio do XML. Erro: ") + e.what();
  }
}

void CancelaViagemMonitoramento(int IdViagem, const std::string& Identificador, const std::string& Cnpj, double Empresa,
                                std::string& XmlRetorno, int& Codigo, bool Grava, std::string& Mensagem) {
  Mensagem.clear();
  XmlRetorno.clear();
  Codigo = -1;
  TParametrosMonitoramento p;
  if (!Verifica(Empresa, p, Mensagem)) return;
  try {
    const auto proxy = GetSiviraFullWebServiceSoap(false, p.Url);
    const auto retorno = proxy->CancelarViagem(p.Usuario, p.Senha, IdViagem, Identificador, Cnpj, p.CodigoCancelamento);
    if (!retorno) throw Exception("Resposta do serviço sem retorno");
    MontaEnvelopeXml(*retorno, p.Usuario, p.Senha, "", TServico::CancelarViagem, true, p.Url, XmlRetorno);
    Resposta(*retorno, Codigo, Mensagem);
    if (Grava) GravaCancelamentoMonitoramento(Codigo, static_cast<double>(StrToInt(Identificador)));
  } catch (const std::exception& e) {
    Mensagem = std::string("Falha no envio do XML. Erro: ") + e.what();
  }
}

namespace U_IntegracaoMonitoramento {

void AdicionaLog(TMemo& Log, const std::string& Texto, TColor Cor) {
  U_IntegracaoSafeTrace::AdicionaLog(Log, Texto, Cor);
}

}  // namespace U_IntegracaoMonitoramento

void RegistraMonitoramentoViagem() {
  EnviaViagemMonitoramentoSoap = [](double Empresa, double Romaneio, bool Grava) {
    TResultadoMonitoramento r;
    EnviaViagemMonitoramento(r.XmlEnvio, r.XmlRetorno, r.Codigo, Empresa, Romaneio, Grava, r.Mensagem);
    return r;
  };
  CancelaViagemMonitoramentoSoap = [](int IdViagem, const std::string& Identificador, const std::string& Cnpj,
                                      double Empresa, bool Grava) {
    TResultadoMonitoramento r;
    CancelaViagemMonitoramento(IdViagem, Identificador, Cnpj, Empresa, r.XmlRetorno, r.Codigo, Grava, r.Mensagem);
    return r;
  };
  AdicionaLogMonitoramento = &U_IntegracaoMonitoramento::AdicionaLog;
}
