// Ravex orders and the invoiced trip: orders and their items, the load's trip, one delivery
// per order, the invoices under their deliveries and the invoice items under their invoices;
// each keeps the id Ravex gives it, and the trip's cancellation clears them.
#include "integrations/ravex_monitoramento.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "integrations/ravex_campos.h"
#include "platform/base/datetime.h"
#include "platform/base/decimal.h"
#include "platform/net/json_values.h"

namespace {

// yyyy-mm-ddThh:nn:ss.zzzZ of a stored date-time, unconverted; "" for an empty column.
std::string Iso(const std::unique_ptr<TQuery>& Q, const char* Nome) {
  // The tests run from left to right, so a missing query or one without a row is caught before a
  // field is read. A stored 08:30 leaves as T08:30:00.000Z, with the Z added and the hour not
  // shifted.
  if (!Q || Q->Eof() || Q->FieldByName(Nome).IsNull()) return {};
  return DataHoraIsoMarcadaUtc(Q->FieldByName(Nome).AsDateTime());
}

}  // namespace

// Sends the order on the current row of Q_Pedido. Like the other sends here, it fills a
// TChamadaRavex with address, body, texts and storing step, and leaves the request itself to
// Chama. vSequencialPedido must name the same order as the row, because the id is stored under it.
bool TRavexMonitoramento::enviarPedido(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarPedido";
  c.Progresso = "Enviando Pedido";
  AbrePeso();
  // the order's weight: every product's, gross and net alike (the weight query has no net)
  double peso = 0;
  // Starts from the first row, so the sum does not depend on where the query stood after AbrePeso.
  for (Q_Peso->First(); !Q_Peso->Eof(); Q_Peso->Next()) {
    double produto = 0;
    // A product whose weight cannot be read adds nothing and does not stop the send: 10.5, an
    // unreadable value and 4.25 give 14.75.
    if (TryReadDecimalPoint(Ponto(Col(Q_Peso, "PESO_BRUTO")), produto)) peso += produto;
  }
  // Rounded to two decimals as text, and passed through Ponto like the other amounts of the body.
  const std::string textoPeso = Ponto(FormatFloat("0.00", peso));
  // The unit is not on the order: it is the Ravex id kept in the parameters of the current
  // company.
  auto parametros = Consulta("SELECT ID_EMPRESA_RAVEX FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                             {{"CODIGO_EMPRESA", Acesso.vCodigoEmpresa}});
  // The columns are read now, into finished text, so moving Q_Pedido afterwards does not change
  // what is sent.
  c.Corpo = Corpo({{"numero", Col(Q_Pedido, "SEQUENCIAL_PEDIDO")},
                   {"estimativaEntrega", Iso(Q_Pedido, "DATA_ENTREGA")},
                   {"dataPedido", Iso(Q_Pedido, "DATA_EMISSAO")},
                   {"pesoBruto", textoPeso},
                   {"pesoLiquido", textoPeso},
                   {"valorPedido", Ponto(Col(Q_Pedido, "VALOR"))},
                   {"observacoes", Col(Q_Pedido, "OBSERVACAO")},
                   {"unidadeId", Col(parametros, "ID_EMPRESA_RAVEX")},
                   {"pontoReferenciaId", Col(Q_Pedido, "PONTOREFERENCIAID")}})
                .dump();
  c.Campo = "data";
  // vSequencialPedido is read when this runs and not when it is built, so it must not change
  // during the call.
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"ID", Id}, {"PEDIDO", vSequencialPedido}});
  };
  c.IdentificadorLog = "Confirmação de Envio do Pedido Concluído";
  c.ChaveEhId = true;
  c.Pendente = "Envio de Pedido Pendente";
  c.Falha = "Atenção! Falha no Envio do Pedido - ";
  c.FalhaFim = kVeriqueConsole;
  c.Modo = TModoFalhaRavex::Falso;
  return Chama(AIdAPI, ARecurso, c);
}

// Sends the item on the current row of Q_ItemPedido. The address needs the Ravex id of its order
// and the body that of its product, so both have to be registered there before the item.
bool TRavexMonitoramento::enviarItensPedido(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarItensPedido";
  c.Progresso = "Enviando Item: " + DecimalRavex(vSequencialItemPedido);
  const std::string pedido = Col(Q_ItemPedido, "PED_INTEGRACAO_RAVEX");
  c.Endereco = [pedido](const std::string& Url) { return Substitui(Url, ":id_pedido", pedido); };
  c.Corpo = Corpo({{"quantidade", Col(Q_ItemPedido, "QUANTIDADE")},
                   {"valorUnitario", Ponto(Col(Q_ItemPedido, "VALOR_UNITARIO"))},
                   {"produtoId", Col(Q_ItemPedido, "PROD_INTEGRACAO_RAVEX")}})
                .dump();
  c.Campo = "data";
  // The id goes to the row of vSequencialItemPedido, which has to match the row the body was built
  // from.
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_ITEM_PEDIDO = :ITEM",
            {{"ID", Id}, {"ITEM", vSequencialItemPedido}});
  };
  c.Sucesso = "Itens do Pedido: " + DecimalRavex(vSequencialItemPedido) + " enviado com sucesso...";
  c.IdentificadorLog = "Confirmação de Envio de Itens do Pedido Concluído";
  c.ChaveLog = DecimalRavex(vSequencialItemPedido);
  c.Recusa = TRecusaRavex::Silencio;
  c.Pendente = "Envio de Itens do Pedido Pendente";
  c.Falha = "Atenção! Falha no Envio de Itens do Pedido - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Falso;
  return Chama(AIdAPI, ARecurso, c);
}

// A look-up that stores nothing: it has no Grava, and its answer is the result of Chama. It asks
// by the load's own identifier, so it can be used without a Ravex id for the trip.
bool TRavexMonitoramento::localizarViagemFaturadaIdentificador(double AIdApi, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "localizarViagemFaturadaIdentificador";
  c.Progresso = "Localizando Viagem Faturada";
  c.ConfiguracaoComErro = true;
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string identificador = Col(Q_ViagemFaturada, "IDENTIFICADOR");
  // The identifier is appended to the configured address, where the other calls replace a
  // placeholder, so that address has to end right before the value.
  c.Endereco = [identificador](const std::string& Url) { return Url + identificador; };
  c.Sucesso = "Viagem Faturada encontrada";
  c.IdentificadorLog = "Localiza Viagem Faturada";
  c.ChaveLog = DecimalRavex(Acesso.vSequencialRomaneio);
  c.Recusa = TRecusaRavex::NaoEncontrado;
  c.NaoEncontrado = "Viagem Faturada não encontrada";
  c.Pendente = "Localiza Viagem Faturada Pendente";
  c.Falha = "Atenção! Falha no Localiza Viagem Faturada - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdApi, ARecurso, c);
}

// Builds the trip's body from the current row of Q_ViagemFaturada, which must be open and standing
// on the load to be sent.
std::string TRavexMonitoramento::DocumentoViagemFaturada() {
  // The clock is read once, so the estimated end falls exactly 24 hours after the estimated start.
  const TDateTime agora = DataHoraServidor();
  const auto& q = Q_ViagemFaturada;
  // The estimates are the moment of sending and a day later, not dates of the load. The product,
  // the remarks and the loading order number go out blank, and the two flags are fixed. The two
  // weights and the value pass through Ponto; the other columns go as the query gives them.
  return Corpo({{"identificador", Col(q, "IDENTIFICADOR")},
                {"estimativaInicio", DataHoraIsoMarcadaUtc(agora)},
                {"estimativaFim", DataHoraIsoMarcadaUtc(agora + 1)},
                {"temperaturaMinima", Col(q, "TEMPERATURAMINIMA")},
                {"temperaturaMaxima", Col(q, "TEMPERATURAMAXIMA")},
                {"produto", ""},
                {"observacoes", ""},
                {"tipo", Col(q, "TIPO")},
                {"pesoBrutoTotal", Ponto(Col(q, "PESOBRUTOTOTAL"))},
                {"pesoLiquidoTotal", Ponto(Col(q, "PESOLIQUIDOTOTAL"))},
                {"valor", Ponto(Col(q, "VALOR"))},
                {"numeroOrdemCarregamento", ""},
                {"kmEstimado", Col(q, "KMESTIMADO")},
                {"quantidadeCaixas", Col(q, "QUANTIDADECAIXAS")},
                {"possuiOrdemEspecial", false},
                {"divisaoEmpresarial", Col(q, "DIVISAOEMPRESARIAL")},
                {"computarIndicador", true},
                {"origemId", Col(q, "ORIGEMID")},
                {"destinoId", Col(q, "DESTINOID")},
                {"tabelaFreteId", Col(q, "TABELAFRETEID")},
                {"motoristaId", Col(q, "MOTORISTAID")},
                {"embarcadorId", Col(q, "ID_EMBARCADOR_RAVEX")},
                {"unidadeId", Col(q, "UNIDADEID")},
                {"cooperativaId", Col(q, "COOPERATIVAID")},
                {"transportadoraId", Col(q, "TRANSPORTADORAID")},
                {"veiculoId", Col(q, "VEICULOID")},
                {"viagemPlanejadaId", Col(q, "VIAGEMPLANEJADAID")},
                {"projetoId", Col(q, "PROJETOID")}})
      .dump();
}

// Sends the trip and keeps its id on the load. That id is part of the address of deliveries,
// invoices and invoice items, so the trip has to go before them.
bool TRavexMonitoramento::enviarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarViagemFaturada";
  c.Progresso = "Enviando Viagem Faturada";
  c.ConfiguracaoComErro = true;
  c.Corpo = DocumentoViagemFaturada();
  c.Campo = "data";
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :ID WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
            {{"ID", Id}, {"ROMANEIO", Acesso.vSequencialRomaneio}});
    // Set after the update, so an exception while storing the id leaves the flag as it was.
    Acesso.vViagemFaturada = true;  // what the document manager reads as the trip's success
  };
  c.Sucesso = "Viagem Faturada enviada com sucesso";
  c.IdentificadorLog = "Confirmação de Envio de Viagem Faturada Concluído";
  c.Recusa = TRecusaRavex::RespostaCruaErro;
  c.Pendente = "Envio de Viagem Faturada Pendente";
  c.Falha = "Atenção! Falha no Envio de Viagem Faturada - ";
  c.FalhaFim = kVeriqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdAPI, ARecurso, c);
}

// Looks for a delivery of the trip and stores nothing. The trip comes from Q_ViagemFaturada and
// the place from Q_Entregas, so both must stand on the right rows.
bool TRavexMonitoramento::localizarEntrega(double AIdApi, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "localizarEntrega";
  c.ConfiguracaoComErro = true;
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string viagem = Col(Q_ViagemFaturada, "ID_MONITORAMENTO"), ponto = Col(Q_Entregas, "PONTOREFERENCIAID");
  // The delivery is sought by its reference point, the same value enviarEntrega sends as
  // pontoReferenciaId.
  c.Endereco = [viagem, ponto](const std::string& Url) {
    return Substitui(Substitui(Url, ":id_viagem_monitoramento", viagem), ":id_integracao_ravex_pedido", ponto);
  };
  c.Sucesso = "Entrega encontrada";
  c.IdentificadorLog = "Localiza Entrega";
  c.ChaveLog = Col(Q_ViagemFaturada, "IDENTIFICADOR");
  c.Recusa = TRecusaRavex::NaoEncontrado;
  c.NaoEncontrado = "Entrega não encontrada";
  c.Pendente = "Localiza Entrega Pendente";
  c.Falha = "Atenção! Falha no Localiza Entrega - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdApi, ARecurso, c);
}

// Sends the delivery on the current row of Q_Entregas under the trip of Q_ViagemFaturada.
// vSequencialPedido is not taken from the row here, so the caller must have set it to that
// delivery's order.
bool TRavexMonitoramento::enviarEntrega(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarEntrega";
  c.ConfiguracaoComErro = true;
  const std::string viagem = Col(Q_ViagemFaturada, "ID_MONITORAMENTO");
  c.Endereco = [viagem](const std::string& Url) { return Substitui(Url, ":id_viagem_monitoramento", viagem); };
  const auto& q = Q_Entregas;
  // Delivery estimates and the appointment go as JSON null, not as empty text, and the volume as
  // 0.
  c.Corpo = Corpo({{"sequencia", Col(q, "SEQUENCIA")},
                   {"quantidadeEstimadaNotasFiscais", Col(q, "QUANTIDADEESTIMADANOTASFISCAIS")},
                   {"latitude", Col(q, "LATITUDE")},
                   {"longitude", Col(q, "LONGITUDE")},
                   {"dataEstimadaInicioEntrega", nullptr},
                   {"dataEstimadaFimEntrega", nullptr},
                   {"pesoBruto", Ponto(Col(q, "PESO_BRUTO"))},
                   {"pesoLiquido", Ponto(Col(q, "PESO_LIQUIDO"))},
                   {"cubagem", 0},
                   {"tipoCliente", Col(q, "TIPOCLIENTE")},
                   {"cidade", Col(q, "CIDADE")},
                   {"bairro", Col(q, "BAIRRO")},
                   {"pontoReferenciaId", Col(q, "PONTOREFERENCIAID")},
                   {"agendamentoDataHora", nullptr}})
                .dump();
  c.Campo = "data";
  // Kept in a column apart from the one enviarPedido fills: an order holds one id as an order and
  // another as a delivery.
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :ID WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"ID", Id}, {"PEDIDO", vSequencialPedido}});
  };
  c.Sucesso = "Entrega enviada com sucesso";
  c.IdentificadorLog = "Confirmação de Envio de Entrega Concluído";
  c.ChaveLog = DecimalRavex(vSequencialPedido);
  c.Recusa = TRecusaRavex::RespostaCruaErro;
  c.Pendente = "Envio de Entrega Pendente";
  c.Falha = "Atenção! Falha no Envio de Entrega - ";
  c.FalhaFim = kVeriqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdAPI, ARecurso, c);
}

// Sends the invoice on the current row of Q_NotasFiscais and, in Depois, its items.
// vSequencialNota must name the same invoice, because it decides where the id is stored and which
// invoice enviarItensNotasFiscais looks up.
bool TRavexMonitoramento::enviarNotasFiscais(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarNotasFiscais";
  const auto& q = Q_NotasFiscais;
  const std::string viagem = Col(q, "ID_VIAGEM_MONITORAMENTO"), entrega = Col(q, "NUMEROPEDIDO");
  c.Endereco = [viagem, entrega](const std::string& Url) {
    return Substitui(Substitui(Url, ":id_viagem_monitoramento", viagem), ":id_entrega_monitoramento", entrega);
  };
  // Held as an object and not as finished text, because the CT-e fields are added below when there
  // is one.
  TJSONObject corpo = Corpo({{"sequencia", Col(q, "SEQUENCIA")},
                             {"numero", Col(q, "NUMERO")},
                             {"serie", Col(q, "SERIE")},
                             {"tipoOperacao", Col(q, "TIPOOCORRENCIA")},
                             {"estimativaInicio", nullptr},
                             {"estimativaFim", nullptr},
                             {"pesoBruto", Ponto(Col(q, "PESOBRUTO"))},
                             {"pesoLiquido", Ponto(Col(q, "PESOLIQUIDO"))},
                             {"cubagem", 0},
                             {"valor", Ponto(Col(q, "VALOR"))},
                             {"quantidadeCaixas", Ponto(Col(q, "QUANTIDADECAIXAS"))},
                             {"observacoes", nullptr},
                             {"numeroOrdem", nullptr},
                             {"ordemEspecial", false}});
  if (!Col(q, "NUMEROCTE").empty()) {  // an invoice without an active CT-e sends none of these
    corpo["numeroCte"] = Col(q, "NUMEROCTE");
    corpo["dataEmissaoCte"] = Iso(q, "DATAEMISSAOCTE");
    corpo["valorCte"] = Ponto(Col(q, "VALORCTE"));
  }
  corpo["remetenteId"] = Col(q, "REMETENDEID");
  corpo["quantidadeEstimadaItens"] = Ponto(Col(q, "QUANTIDADEESTIMADAITENS"));
  // Manager, supervisor and salesman are sent as the number 0 and not left out.
  corpo["gerenteId"] = 0;
  corpo["supervisorId"] = 0;
  corpo["vendedorId"] = 0;
  corpo["numeroPedido"] = Col(q, "NUMEROPEDIDO");
  c.Corpo = corpo.dump();
  c.Campo = "data";
  // Stored before the items are sent, since their address contains this id and
  // enviarItensNotasFiscais reads it back from the table.
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_NOTA_FISCAL = :NOTA",
            {{"ID", Id}, {"NOTA", vSequencialNota}});
  };
  c.Sucesso = "Nota Fiscal enviada com sucesso";
  c.IdentificadorLog = "Confirmação de Envio de Nota Fiscal Concluído";
  c.ChaveLog = DecimalRavex(vSequencialNota);
  // the invoice's items, under the new invoice id
  c.Depois = [this, AIdAPI] {
    // The queries are opened again before the items are read, so the tests below work on rows read
    // after the invoice was sent.
    openQuerys("MonitoramentoRavex");
    AbreItensNotasFiscais();
    Linha("Enviando Itens da Nota Fiscal", clBlack);
    for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next()) {
      const std::string item = Col(Q_ItensNotasFiscais, "ID_ITEM_NOTA");
      // An item that already has a Ravex id is passed over, so a repeated send of the invoice goes
      // on with those still missing.
      if (!Col(Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO").empty()) {
        Linha("Item Nota Fiscal: " + item + " já está integrado com Ravex", clHighlight);
        continue;
      }
      // Must be set before the send below, which stores the id and writes its log under this
      // number.
      vSequencialItemNota = StrToFloatDef(item, 0);
      Linha("Item Nota Fiscal: " + item, clBlack);
      // The first item that fails ends the loop. Items sent before it keep their ids.
      if (!enviarItensNotasFiscais(AIdAPI, "enviarItensNotasFiscais")) break;
    }
    // The invoice itself was accepted, so the step reports true whether or not an item broke the
    // loop.
    return true;
  };
  c.Pendente = "Envio de Notas Fiscais Pendente";
  c.Falha = "Atenção! Falha no Envio de Notas Fiscais - ";
  c.FalhaFim = kVeriqueConsole;
  c.Modo = TModoFalhaRavex::Falso;
  return Chama(AIdAPI, ARecurso, c);
}

// Sends the item on the current row of Q_ItensNotasFiscais. The address needs three ids from
// earlier sends: the trip's, the delivery's and the invoice's. It is normally called from the loop
// in enviarNotasFiscais, which sets vSequencialItemNota.
bool TRavexMonitoramento::enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarItensNotasFiscais";
  const std::string viagem = Col(Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO");
  // the delivery of the invoice's order and the invoice's Ravex id, as stored now
  auto nota = Consulta(
      "SELECT P.ID_ENTREGA_MONITORAMENTO, NFE.ID_INTEGRACAO_MONITORAMENTO\n"
      "  FROM NORVA_NFE.NOTA_FISCAL NFE, NORVA_MAT.NOTA_SAIDA N, NORVA_VEN.PEDIDO P\n"
      " WHERE N.ID_NOTA_FISCAL = NFE.ID_NOTA_FISCAL AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "   AND NFE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
      {{"ID_NOTA_FISCAL", vSequencialNota}});
  const std::string entrega = Col(nota, "ID_ENTREGA_MONITORAMENTO"), idNota = Col(nota, "ID_INTEGRACAO_MONITORAMENTO");
  // The three texts are captured by value and put in one after the other, each replacing its own
  // placeholder.
  c.Endereco = [viagem, entrega, idNota](const std::string& Url) {
    return Substitui(
        Substitui(Substitui(Url, ":id_viagem_monitoramento", viagem), ":id_entrega_monitoramento", entrega),
        ":id_integracao_monitoramento_nota", idNota);
  };
  const auto& q = Q_ItensNotasFiscais;
  c.Corpo = Corpo({{"sequencia", Col(q, "SEQUENCIA")},
                   {"referenciaItem", Col(q, "REFERENCIAITEM")},
                   {"descricaoItem", Col(q, "DESCRICAOITEM")},
                   {"unidade", Col(q, "UNIDADE")},
                   {"valorUnitario", Ponto(Col(q, "VALORUNITARIO"))},
                   {"quantidade", Ponto(Col(q, "QUANTIDADE"))},
                   {"pesoBruto", Ponto(Col(q, "PESOBRUTO"))},
                   {"pesoLiquido", Ponto(Col(q, "PESOLIQUIDO"))},
                   {"prioridade", Col(q, "PRIORIDADE")},
                   {"validoAte", nullptr},
                   {"dataFabricacao", nullptr},
                   {"produtoId", Col(q, "PRODUTOID")}})
                .dump();
  c.Campo = "data";
  // This id is what the loop in enviarNotasFiscais tests to pass over an item already sent.
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_ITEM_NOTA = :ITEM",
            {{"ID", Id}, {"ITEM", vSequencialItemNota}});
  };
  c.Sucesso = "Itens da Nota Fiscal enviado com sucesso...";
  c.IdentificadorLog = "Envio Itens da Nota Fiscal Concluído";
  c.ChaveLog = DecimalRavex(vSequencialItemNota);
  c.Recusa = TRecusaRavex::RespostaCrua;
  c.ExcecaoPropria = true;
  c.ModoExcecao = TModoFalhaRavex::Propaga;
  return Chama(AIdAPI, ARecurso, c);
}

// Cancels the load's trip at Ravex and then empties the ids stored by the sends in this file for
// trip, deliveries, invoices and invoice items. The ids of orders and order items, written by
// enviarPedido and enviarItensPedido, are kept.
bool TRavexMonitoramento::cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "cancelarViagemFaturada";
  c.Progresso = "Cancelando Viagem Faturada";
  // Opened before the address is built, because the trip's id is taken from this query.
  AbreViagemFaturada();
  c.Metodo = TRESTRequestMethod::rmPUT;
  const std::string viagem = Col(Q_ViagemFaturada, "ID_MONITORAMENTO");
  c.Endereco = [viagem](const std::string& Url) { return Substitui(Url, ":id_viagem_monitoramento", viagem); };
  c.Corpo = Corpo({{"motivoId", 20020}}).dump();
  // back to "to send": the trip, its deliveries, invoices and invoice items
  c.Grava = [this](const std::string&) {
    Executa("UPDATE NORVA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO",
            {{"ROMANEIO", Acesso.vSequencialRomaneio}});
    openQuerys("MonitoramentoRavex");
    // Each order number comes from the row itself, so vSequencialPedido keeps its value.
    for (; !Q_Entregas->Eof(); Q_Entregas->Next())
      Executa("UPDATE NORVA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
              {{"PEDIDO", Q_Entregas->FieldByName("SEQUENCIAL_PEDIDO").AsFloat()}});
    for (; !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
      // Set before AbreItensNotasFiscais, so the item query is opened with this invoice as the
      // current one. After the loop the field still holds the last invoice.
      vSequencialNota = Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL").AsFloat();
      Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL = :NOTA",
              {{"NOTA", vSequencialNota}});
      AbreItensNotasFiscais();
      // With two invoices of three items, this runs six times. An item that kept its id would be
      // passed over as already integrated when enviarNotasFiscais sends the invoice again.
      for (; !Q_ItensNotasFiscais->Eof(); Q_ItensNotasFiscais->Next())
        Executa("UPDATE NORVA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_ITEM_NOTA = :ITEM",
                {{"ITEM", Q_ItensNotasFiscais->FieldByName("ID_ITEM_NOTA").AsFloat()}});
    }
  };
  c.Sucesso = "Viagem Faturada cancelada com sucesso";
  c.IdentificadorLog = "Cancelamento Viagem Faturada Concluído";
  c.Recusa = TRecusaRavex::RespostaCruaSeFalso;
  c.Pendente = "Cancelamento de Viagem Faturada Pendente";
  c.Falha = "Atenção! Falha no Cancelamento da Viagem Faturada - ";
  c.FalhaFim = kVeriqueConsole;
  c.Modo = TModoFalhaRavex::Falso;
  return Chama(AIdAPI, ARecurso, c);
}
