// The trip-monitoring form's Ravex drivers: the send of the load's invoiced trip, the
// registration of the load's vehicle ("Envia Carga") and of the listed orders ("Envia
// Pedidos").
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include "core/rotinas_tela.h"
#include "integrations/ravex_campos.h"

// Sends trip, deliveries and invoices in that order, because the invoice query reads the trip and
// delivery ids stored on the load and its orders. Rows that already have a Ravex id are passed
// over, so a run that stopped halfway can be started again.
void TF_IntegracaoMonitoramentoViagens::EnviaRavex(double AIdAPI) {
  TRavexMonitoramento& r = Ravex;
  TAcessoMonitoramentoViagens& a = Acesso;
  // A member can return true and still have raised vErro, as Chama does for RespostaCruaErro, so
  // both are tested.
  const auto Segue = [&a](bool Resultado) { return Resultado && !a.vErro; };
  r.AbreViagemFaturada();
  if (!Segue(r.localizarViagemFaturadaIdentificador(AIdAPI, "localizarViagemFaturadaIdentificador"))) return;
  // Read after the search, so that what the search left in the data set counts. The query turns a
  // missing id into 0, hence the test for "0" beside the empty text.
  const std::string viagem = Col(r.Q_ViagemFaturada, "ID_MONITORAMENTO");
  if (viagem.empty() || viagem == "0") {
    if (!Segue(r.enviarViagemFaturada(AIdAPI, "enviarViagemFaturada"))) return;
  } else {
    exibirLog("Viagem já está integrado com Ravex", clHighlight);
  }

  r.openQuerys("MonitoramentoRavex");
  for (; !r.Q_Entregas->Eof(); r.Q_Entregas->Next()) {
    const std::string pedido = Col(r.Q_Entregas, "SEQUENCIAL_PEDIDO");
    // Set before the search and the send, which work on the current order through this field. Text
    // that is not a number gives 0.
    r.vSequencialPedido = StrToFloatDef(pedido, 0);
    exibirLog("Localizando Entrega: " + pedido, clBlack);
    if (!r.localizarEntrega(AIdAPI, "localizarEntrega")) return;
    exibirLog("Enviando Entrega", clBlack);
    if (!Col(r.Q_Entregas, "ID_ENTREGA_MONITORAMENTO").empty() || a.vErro) {
      exibirLog(r.vSequencialPedido == 0 ? std::string("Entrega já está integrado com Ravex")
                                         : "Entrega do pedido: " + pedido + " já está integrado com Ravex",
                clHighlight);
      continue;
    }
    exibirLog("Entrega do pedido: " + pedido, clBlack);
    if (!Segue(r.enviarEntrega(AIdAPI, "enviarEntregas"))) return;
  }
  if (a.vErro) return;

  // Opened again because the invoice rows carry the delivery id of their order, and the first
  // opening came before the deliveries were sent.
  r.openQuerys("MonitoramentoRavex");
  exibirLog("Enviando Notas Fiscais", clBlack);
  for (; !r.Q_NotasFiscais->Eof(); r.Q_NotasFiscais->Next()) {
    const std::string documento =
        "Nota Fiscal Documento: " + Col(r.Q_NotasFiscais, "NUMERO") + " Série: " + Col(r.Q_NotasFiscais, "SERIE");
    // Holds the ID_NOTA_FISCAL, the value AbreItensNotasFiscais binds.
    r.vSequencialNota = StrToFloatDef(Col(r.Q_NotasFiscais, "ID_NOTA_FISCAL"), 0);
    if (Col(r.Q_NotasFiscais, "ID_MONITORAMENTO_NOTA").empty()) {
      exibirLog(documento, clBlack);
      // a sent invoice reopens the list, which starts again and passes over the sent ones
      if (!r.enviarNotasFiscais(AIdAPI, "enviarNotasFiscais")) return;
      continue;
    }
    exibirLog(documento + " já está integrado com Ravex", clHighlight);
    // An invoice with an id may still have unsent items, so they are checked one by one: of three
    // items with the last lacking an id, two are reported as integrated and the third is sent.
    r.AbreItensNotasFiscais();
    exibirLog("Verificando Itens Pendentes de Nota Fiscal Integrada", clBlack);
    for (; !r.Q_ItensNotasFiscais->Eof(); r.Q_ItensNotasFiscais->Next()) {
      const std::string item = Col(r.Q_ItensNotasFiscais, "ID_ITEM_NOTA");
      if (!Col(r.Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO").empty()) {
        exibirLog("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
        continue;
      }
      r.vSequencialItemNota = StrToFloatDef(item, 0);
      exibirLog("Item Nota Fiscal: " + item, clBlack);
      // A failed item ends the whole run and not just this invoice, so the closing green line is
      // not written.
      if (!r.enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) return;
    }
  }
  exibirLog("Notas Fiscal Concluída", clGreen);
}

// Registers the fleet type, looks for the carrier and then deals with the vehicle. The returned
// text is empty on every path; the outcome shows in the log lines and the failure fields.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao) {
  if (!Verifica(AIdAPI, AIntegracao)) return {};
  TRavexMonitoramento& r = Ravex;
  // no route-planning screen here: the vehicle is the load's
  double veiculo = vCodigoVeiculoCarga;
  // Zero means that no vehicle was given, and the load's own row supplies it. Company 0 is no
  // wildcard here, unlike in the queries that use DECODE.
  if (veiculo == 0)
    veiculo = Consulta(
                  "SELECT CODIGO_VEICULO FROM NORVA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                  "   AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                  {{"CODIGO_EMPRESA", vCodigoEmpresa}, {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio}})
                  ->FieldByName("CODIGO_VEICULO")
                  .AsFloat();
  r.AbreTipoVeiculo(veiculo);
  if (Col(r.Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX").empty() && !r.enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo"))
    return {};
  // Opened after the type was sent, since its row includes the type's Ravex id.
  r.AbreVeiculo(veiculo);
  // The flag outlives a run. With no CNPJ_CPF the search is skipped, and a value from an earlier
  // load would otherwise decide the next step.
  r.vExisteTransportadora = false;
  if (!Col(r.Q_TipoVeiculo, "CNPJ_CPF").empty()) {
    if (!r.localizarTransportadora(AIdAPI, "localizarTransportadora")) return {};
    if (!r.vExisteTransportadora) exibirLog("Transportadora não localizada", clHighlight);
  }
  if (!r.vExisteTransportadora && Col(r.Q_Veiculo, "EQUIPAMENTOID").empty())
    r.enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
  return {};
}

// Takes the listed orders one at a time and registers what each depends on before the order
// itself: customer type, city and state, customer, products. The first member that returns false
// ends the whole list, so later orders are not tried.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao) {
  if (!Verifica(AIdAPI, AIntegracao)) return {};
  TRavexMonitoramento& r = Ravex;
  // The order numbers must be in this table under key 1 beforehand; with none there, the loop does
  // not run.
  auto pedidos = Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1");
  for (; !pedidos->Eof(); pedidos->Next()) {
    r.vSequencialPedido = pedidos->FieldByName("NUMERO").AsFloat();
    const std::string pedido = DecimalRavex(r.vSequencialPedido);
    exibirLog("Integrando Pedido " + pedido + "...", clBlack);
    r.openQuerys("EnviaPedidoRavex");
    if (Col(r.Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX").empty() &&
        !r.enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
      return {};
    // Reopened so that the customer type's id, possibly just stored, is in the rows used below.
    r.openQuerys("EnviaPedidoRavex");
    // The state is looked up before the city and just when its id is missing: with a state id but
    // no city id, ObterCidade runs alone.
    if (Col(r.Q_Pedido, "ID_CIDADE_RAVEX").empty()) {
      if (Col(r.Q_Pedido, "ID_UF_RAVEX").empty() && !r.ObterEstado(AIdAPI, "obterEstado")) return {};
      if (!r.ObterCidade(AIdAPI, "obterCidade")) return {};
    } else {
      exibirLog("Cidade e Estado já parametrizados...", clBlack);
    }
    if (Col(r.Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX").empty()) {
      // Brings the city and state ids stored a moment ago into Q_Pedido before the customer is
      // sent.
      r.openQuerys("EnviaPedidoRavex");
      if (!r.enviarPontoReferencia(AIdAPI, "enviarPontoReferencia")) return {};
    }
    r.AbreItemPedido();
    for (; !r.Q_ItemPedido->Eof(); r.Q_ItemPedido->Next()) {
      r.vSequencialProduto = r.Q_ItemPedido->FieldByName("SEQUENCIAL_PRODUTO").AsFloat();
      if (Col(r.Q_ItemPedido, "PROD_INTEGRACAO_RAVEX").empty() && !r.enviarProdutos(AIdAPI, "enviarProdutos"))
        return {};
    }
    // The order row also carries the customer's Ravex id, so it is reread after the customer step.
    r.openQuerys("EnviaPedidoRavex");
    if (Col(r.Q_Pedido, "PED_INTEGRACAO_RAVEX").empty() && !r.enviarPedido(AIdAPI, "enviarPedido")) return {};
    // A fresh pass from the first item, now with the order's and products' ids as stored.
    r.AbreItemPedido();
    int contagem = 0, total = 0;
    for (; !r.Q_ItemPedido->Eof(); r.Q_ItemPedido->Next()) {
      total = r.Q_ItemPedido->FieldByName("TOTAL_REGISTRO").AsInteger();
      r.vSequencialItemPedido = r.Q_ItemPedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO").AsFloat();
      if (Col(r.Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX").empty() && !r.enviarItensPedido(AIdAPI, "enviarItensPedido"))
        return {};
      ++contagem;
    }
    // Three items sent or already registered give 3 == 3. An order without items leaves both at 0
    // and counts as complete too.
    if (contagem == total) {
      r.AbrePedidoIntegracao();
      if (!r.Q_PedidoIntegracao->Eof()) {
        // An existing row is updated only when its status differs, so repeating the operation on a
        // finished order writes nothing here.
        if (Col(r.Q_PedidoIntegracao, "SITUACAO_INTEGRACAO") != "E")
          Executa("UPDATE NORVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E' WHERE ID_PEDIDO_INTEGRACAO = :ID",
                  {{"ID", r.Q_PedidoIntegracao->FieldByName("ID_PEDIDO_INTEGRACAO").AsFloat()}});
      } else {
        Executa(
            "INSERT INTO NORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO,\n"
            "       SITUACAO_INTEGRACAO, NOME_ARQUIVO)\n"
            "VALUES (:ID, :PEDIDO, 'F', 'E', 'API')",
            {{"ID", TAcessoMonitoramentoViagens::Sequence("norva_ven.sq_pedido_integracao")},
             {"PEDIDO", r.vSequencialPedido}});
      }
      exibirLog("Pedido " + pedido + " integrado com sucesso...", clGreen);
    }
    exibirLog("....................................", clBlack);
  }
  return {};
}
