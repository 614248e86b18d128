// The routes Ravex plans, imported as loads of the company with their orders, and the
// cancellation of a route and its orders there. The import reads the 24 hours after the
// resource's pointer; each order it links commits the load so far, and the pointer moves
// only after a complete call.
#include "integrations/ravex_monitoramento.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "integrations/ravex_campos.h"
#include "platform/base/datetime.h"
#include "platform/base/decimal.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/net/json_values.h"

namespace {

// Joins an open transaction instead of nesting one, so obterRotas can call it per route and
// obterItensRota again per reply. After a Confirma the next call opens a fresh one.
void Inicia() {
  if (!BaseModulo().InTransaction()) BaseModulo().StartTransaction();
}
// Does nothing when no transaction is open, so a second commit in a row does no harm.
void Confirma() {
  if (BaseModulo().InTransaction()) BaseModulo().Commit();
}
// Tests for an open transaction because Falha can run after the work was already committed or
// rolled back.
void Desfaz() {
  if (BaseModulo().InTransaction()) BaseModulo().Rollback();
}

// A reply number ("12500", "12.5"); 0 when it is none.
double Numero(const std::string& Texto) {
  double valor = 0;
  return TryReadDecimalPoint(Texto, valor) ? valor : 0;
}

// The reply's top-level array of that name; empty when it has none.
TJSONObject ArrayTopo(const std::string& Resposta, const char* Nome) {
  // A reply that does not parse ends in the empty array below, so the callers' loops make no pass
  // and no parse error reaches them.
  try {
    const TJSONObject json = TJSONObject::parse(Resposta);
    // The name is tested before it is indexed: json is const, so indexing cannot add a missing
    // key.
    if (json.is_object() && json.contains(Nome) && json[Nome].is_array()) return json[Nome];
  } catch (const std::exception&) {}
  return TJSONObject::array();
}

// A plate as the look-up compares it: dashes as blanks, then no blank at all.
constexpr const char* kPlacaNormalizada = "REPLACE(TRIM(REPLACE(%s, '-', ' ')), ' ', '')";

// Wraps an SQL expression, a column or a bind name, so that both sides of the comparison are
// reduced the same way. 'ABC-1234' becomes 'ABC 1234' and then 'ABC1234', which equals a plate
// stored as 'ABC 1234'. The expression is spliced into the statement, so it must be SQL text; the
// plate itself travels as the bind :PLACA. Letter case is left as it is.
std::string Normaliza(const char* Expressao) {
  std::string sql = kPlacaNormalizada;
  return Substitui(sql, "%s", Expressao);
}

}  // namespace

// Gives the code of the active vehicle with that plate, or does not return: an unknown plate is
// stored as an inconsistency, reported on the screen and ended with EAbort. Its commit closes
// whatever transaction the caller has open, so call it before writing rows that should be undone
// together.
double TRavexMonitoramento::ObterEquipamentoPlaca(const std::string& APlaca, double CodigoEmpresa,
                                                  double SequencialRomaneio) {
  // The outer joins (+) keep a vehicle that has no asset or model row. Should two active vehicles
  // share a plate, the ordering makes the lowest code the answer on each run.
  auto q = Consulta(
      "SELECT EQ.CODIGO_EQUIPAMENTO\n"
      "  FROM NORVA_FRO.EQUIPAMENTO EQ, NORVA_FIS.BEM B, NORVA_FRO.MODELO M\n"
      " WHERE B.ID_BEM(+) = EQ.ID_BEM AND M.CODIGO_MODELO(+) = EQ.CODIGO_MODELO\n"
      "   AND " +
          Normaliza("EQ.NUMERO_PLACA") + " = " + Normaliza(":PLACA") +
          "\n"
          "   AND EQ.ATIVO_INATIVO = 'A'\n"
          " ORDER BY EQ.CODIGO_EQUIPAMENTO",
      {{"PLACA", APlaca}});
  if (!q->Eof()) return q->FieldByName("CODIGO_EQUIPAMENTO").AsFloat();
  // SequencialRomaneio was drawn from the sequence by obterRotas, but the load with that number is
  // not inserted yet. The row says which load the plate was meant for.
  Executa(
      "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO,\n"
      "       DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA)\n"
      "VALUES (:ID, :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA, :DATA, 0, :PLACA)",
      {{"ID", TAcessoMonitoramentoViagens::Sequence("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON")},
       {"ROMANEIO", SequencialRomaneio},
       {"EMPRESA", CodigoEmpresa},
       {"DATA", Variant::FromDateTime(DataHoraServidor())},
       {"PLACA", APlaca}});
  Confirma();  // the inconsistency stays, whatever the import does next
  Linha("Atenção! Veículo não cadastrado, verifique no console de integração", clRed);
  throw EAbort();
}

// True when the company has no order with this number, which covers an order that does not exist
// at all. A reply number that could not be read arrives as 0 and is looked up as order 0. The
// plate parameter has no name because it takes no part in the test.
bool TRavexMonitoramento::PedidoDeOutraEmpresa(const std::string&, double CodigoEmpresa, double SequencialPedido) {
  const bool outra =
      Consulta("SELECT 1 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND CODIGO_EMPRESA = :EMPRESA",
               {{"PEDIDO", SequencialPedido}, {"EMPRESA", CodigoEmpresa}})
          ->Eof();
  if (outra) Linha("Pedido não é da empresa corrente", clRed);
  return outra;
}

// The inner join asks for an existing load, so an order with an empty SEQUENCIAL_ROMANEIO is free.
// An order listed twice in one reply is refused here the second time, because the first pass has
// already linked it.
bool TRavexMonitoramento::PedidoVinculadoRomaneio(const std::string&, double CodigoEmpresa, double SequencialPedido) {
  const bool vinculado = !Consulta(
                              "SELECT 1 FROM NORVA_VEN.PEDIDO P, NORVA_VEN.ROMANEIO R\n"
                              " WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
                              "   AND P.SEQUENCIAL_PEDIDO = :PEDIDO AND P.CODIGO_EMPRESA = :EMPRESA",
                              {{"PEDIDO", SequencialPedido}, {"EMPRESA", CodigoEmpresa}})
                              ->Eof();
  if (vinculado) Linha("Pedido já está vinculado a um romaneio", clRed);
  return vinculado;
}

// Situations 'C' and 'R' both count as cancelled and give the same message.
bool TRavexMonitoramento::PedidoCancelado(const std::string&, double CodigoEmpresa, double SequencialPedido) {
  const bool cancelado = !Consulta(
                              "SELECT 1 FROM NORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO\n"
                              "   AND CODIGO_EMPRESA = :EMPRESA AND SITUACAO IN ('C', 'R')",
                              {{"PEDIDO", SequencialPedido}, {"EMPRESA", CodigoEmpresa}})
                              ->Eof();
  if (cancelado) Linha("Pedido cancelado", clRed);
  return cancelado;
}

// Asks for one window of routes and turns each new one into a return row and a load, then hands it
// to obterItensRota for its orders. It gives true after a complete call and also when a refused
// order ends the import early; failures leave as EAbort. The shared fields vSequencialRomaneio and
// vIdRota carry the current route to obterItensRota.
bool TRavexMonitoramento::obterRotas(double AIdAPI, const std::string& ARecurso) {
  TAcessoMonitoramentoViagens& a = Acesso;
  TChamadaRavex c;
  c.Nome = "obterRotas";
  c.Progresso = "Localizando Rotas";
  c.Metodo = TRESTRequestMethod::rmGET;
  // the window: the 24 hours after the pointer (the last complete import)
  a.AbreParametrosIntegracao(AIdAPI, ARecurso);
  // The resource id comes from the parameters opened just above, so that call has to stay first.
  auto ponteiro =
      Consulta("SELECT PONTEIRO_INTEGRACAO FROM NORVA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = :ID",
               {{"ID", a.Q_ParametrosIntegracao.IdIntegracaoRecurso}});
  // An empty pointer leaves 0 as the start. This part runs before the try, so an exception here
  // goes straight to the caller without passing through Falha.
  TDateTime inicio = 0;
  const std::string texto = Col(ponteiro, "PONTEIRO_INTEGRACAO");
  if (!texto.empty()) inicio = StrToDateTime(texto);
  // TDateTime counts in days, so + 1 is 24 hours: a pointer at 08:00 asks up to 08:00 of the
  // following day.
  const std::string janela =
      "pDataInicial=" + DataHoraIsoMarcadaUtc(inicio) + "&pDataFinal=" + DataHoraIsoMarcadaUtc(inicio + 1);
  // The window is captured by value, so the function does not depend on the local text.
  c.Endereco = [janela](const std::string& Url) { return Url + janela; };
  Prepara(AIdAPI, ARecurso, c);

  // Leaves the details of the last reply in Acesso, rolls back what is still open and throws. When
  // the failure came from the items' request, the status is that of the items' reply. Orders
  // already committed are not taken back.
  const auto Falha = [&] {
    a.vStatusCode = a.restResponse.StatusCode;
    a.vRecurso = "obterRotas";
    a.vJsonEnvio = "{}";
    a.vIdentificador = "Atualização de Rotas Pendente";
    Linha("Atenção! Falha na Atualização de Rotas", clRed);
    Desfaz();
    throw EAbort();
  };
  try {
    Inicia();
    if (!Requisita(c)) {
      Desfaz();  // the pending row is written after the roll-back, so it stays
      a.GravaLogIntegracao("obterRotas", 0, "Rotas Pendente", a.restResponse.Content, "{}",
                           getCamposJsonString(a.restResponse.Content, "id"), a.restResponse.StatusCode, AIdAPI);
      throw EAbort();
    }
    a.vStatusCode = 200;
    const std::string resposta = a.restResponse.Content;
    const TJSONObject rotas = ArrayTopo(resposta, "data");
    std::string resumo;
    // An empty window is still a complete call: the loop makes no pass, the log is written and the
    // pointer moves on.
    if (rotas.empty()) {
      Linha("Nenhuma Roteirização Disponível...", clHighlight);
      resumo = "Roteirização id: " + vIdRota + " concluída...";
    } else {
      Linha("Rotas Localizadas", clBlack);
    }
    auto parametros = Consulta("SELECT FRETE_PADRAO FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                               {{"EMPRESA", a.vCodigoEmpresa}});
    std::string modalidade = Col(parametros, "FRETE_PADRAO");
    // Covers both a company without a parameter row and one whose default freight is empty.
    if (modalidade.empty()) modalidade = "0";
    for (const auto& rota : rotas) {
      const std::string textoRota = rota.dump();
      Linha("Iniciando Roteirização", clBlack);
      const std::string id = getCamposJsonString(textoRota, "id");
      // a route already imported is not imported again
      if (!Consulta("SELECT 1 FROM NORVA_VEN.ROMANEIO WHERE CODIGO_EMPRESA = :EMPRESA AND ID_INTEGRACAO_RAVEX = :ROTA",
                    {{"EMPRESA", a.vCodigoEmpresa}, {"ROTA", id}})
               ->Eof()) {
        // After an incomplete call the pointer stands still and the same window is read again, so
        // routes loaded before come back. The skip covers the whole route: its orders are not
        // requested again either.
        Linha("Roteirização id: " + id + " já importada", clHighlight);
        continue;
      }
      // each route's load in a transaction: a failure before its orders are linked takes it back
      Inicia();
      // Kept in Acesso because obterItensRota reads it to link the orders to this load.
      a.vSequencialRomaneio = TAcessoMonitoramentoViagens::Sequence("NORVA_VEN.SQ_ROMANEIO");
      // A route without a vehicle gives an empty object, so the plate is still read from valid
      // JSON.
      const std::string veiculo = rota.contains("veiculo") ? rota["veiculo"].dump() : std::string("{}");
      const std::string placa = getCamposJsonString(veiculo, "Placa");
      // Metres to kilometres: 12500 becomes 12.5. A missing or unreadable distance gives 0.
      const double km = Numero(getCamposJsonString(textoRota, "distanciaAjustadaemMetros")) / 1000;
      // This look-up precedes both inserts on purpose. On an unknown plate it commits, and at this
      // point nothing of the current route has been written that the commit could keep.
      const double equipamento = ObterEquipamentoPlaca(placa, a.vCodigoEmpresa, a.vSequencialRomaneio);
      // Must be set before obterItensRota, which puts it in the address of its request.
      vIdRota = id;
      // The same id ties three things together: this return row, the load that carries it, and the
      // order rows obterItensRota writes under it.
      const double retorno = TAcessoMonitoramentoViagens::Sequence("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR");
      // One reading of the server clock serves the return row and the load, so their dates agree.
      const TDateTime agora = DataHoraServidor();
      Executa(
          "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO,\n"
          "       NOME_ARQUIVO, SITUACAO)\n"
          "VALUES (:ID, :EMPRESA, :DATA, 'Retorno Integração RAVEX', 'F')",
          {{"ID", retorno}, {"EMPRESA", a.vCodigoEmpresa}, {"DATA", Variant::FromDateTime(agora)}});
      // The starting kilometre is 0 and the final one is the planned distance, so their difference
      // is the length of the route. DATA and DATA_SAIDA receive the same moment.
      Executa(
          "INSERT INTO NORVA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO,\n"
          "       CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO,\n"
          "       POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL,\n"
          "       USUARIO_VISTO, CODIGO_VEICULO, VALOR_PEDAGIO)\n"
          "VALUES (:ROTA, :RETORNO, :ROMANEIO, :EMPRESA, 0, 'PR', 0, 1, 0, 'L', 0, :MODALIDADE, 'E', :DATA, :DATA,\n"
          "        :KM, 0, :USUARIO, :VEICULO, 0)",
          {{"ROTA", id},
           {"RETORNO", retorno},
           {"ROMANEIO", a.vSequencialRomaneio},
           {"EMPRESA", a.vCodigoEmpresa},
           {"MODALIDADE", modalidade},
           {"DATA", Variant::FromDateTime(agora)},
           {"KM", km},
           {"USUARIO", UsuarioBanco()},
           {"VEICULO", equipamento}});
      // False means that at least one order was refused. The loop there has already committed this
      // load and the orders it accepted; the routes after it, the closing log and the pointer are
      // left for another call on the same window.
      if (!obterItensRota(AIdAPI, "obterItensRota", placa, retorno)) return true;  // the import ends here
      resumo = "Roteirização id: " + vIdRota + " concluída...";
      Linha(resumo, clGreen);
    }
    a.GravaLogIntegracao("obterRotas", 0, resumo, resposta, "{}", getCamposJsonString(resposta, "id"), 200, AIdAPI);
    // The commit comes before the pointer moves. A failure up to here leaves the old pointer, and
    // the next call reads the window again, skipping the loads that are already stored.
    Confirma();
    Executa("UPDATE NORVA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :PONTEIRO WHERE ID_INTEGRACAO_RECURSO = :ID",
            {{"PONTEIRO", PonteiroIntegracao()}, {"ID", a.Q_ParametrosIntegracao.IdIntegracaoRecurso}});
    return true;
  } catch (const std::exception&) {
    // Rolls back the route in progress if none of its orders has been committed; earlier loads
    // that were committed stay.
    Falha();
  }
  // Not reached, since Falha ends in a throw.
  return false;
}

// Links the orders of the route in vIdRota to the load in Acesso.vSequencialRomaneio, both set by
// obterRotas beforehand. Each order is committed on its own, and the first commit also makes the
// caller's load permanent. The result is false if one or more orders were refused; a failed
// request or an exception ends in EAbort.
bool TRavexMonitoramento::obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                                         double idRetornoRoterizador) {
  TAcessoMonitoramentoViagens& a = Acesso;
  TChamadaRavex c;
  c.Nome = "obterItensRotas";
  c.Progresso = "Localizando Ítens Rotas...";
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string rota = vIdRota;
  c.Endereco = [rota](const std::string& Url) { return Substitui(Url, ":id_rota", rota); };
  Prepara(AIdAPI, ARecurso, c);
  const auto Falha = [&] {
    a.vStatusCode = a.restResponse.StatusCode;
    a.vRecurso = "obterRotas";
    a.vJsonEnvio = "{}";
    a.vIdentificador = "Atualização de Ítens Rotas Pendente";
    Linha("Atenção! Falha na Atualização de Ítens Rotas - " + a.restResponse.Content + kVerifiqueConsole, clRed);
    Desfaz();
    throw EAbort();
  };
  try {
    // Normally joins the transaction obterRotas opened, which is why the load and its first order
    // are stored together.
    Inicia();
    if (!Requisita(c)) Falha();
    a.vStatusCode = 200;
    const std::string resposta = a.restResponse.Content;
    // Read from the whole reply and not from one element, so the log rows of this call share the
    // same key.
    const std::string chave = getCamposJsonString(resposta, "id");
    bool resultado = true;
    // With no elements the loop is skipped and the result is true. The load is then still
    // uncommitted and waits for a later commit in obterRotas.
    for (const auto& elemento : ArrayTopo(resposta, "data")) {
      const std::string texto = elemento.dump();
      // The order number may sit inside a "pedido" object or directly on the element; the nested
      // one is used when that object is present.
      const std::string numero = elemento.contains("pedido") ? getCamposJsonString(elemento["pedido"].dump(), "numero")
                                                             : getCamposJsonString(texto, "numero");
      const double pedido = Numero(numero);
      const std::string ordem = getCamposJsonString(texto, "ordemCarregamento");
      // The tests stop at the first that refuses, so one reason is shown per order. The company
      // test goes first, and the other two run for orders of this company.
      const bool recusado = PedidoDeOutraEmpresa(APlaca, a.vCodigoEmpresa, pedido) ||
                            PedidoVinculadoRomaneio(APlaca, a.vCodigoEmpresa, pedido) ||
                            PedidoCancelado(APlaca, a.vCodigoEmpresa, pedido);
      // A refusal does not stop the loop: the remaining orders are still linked, and the false
      // result tells obterRotas to stop after this route.
      if (recusado) {
        resultado = false;
        a.GravaLogIntegracao("obterItensRota", 0, "Atualização de Ítens Rotas Pendente", resposta, "{}", chave,
                             a.vStatusCode, AIdAPI);
        Confirma();  // the route's load and the orders linked so far stay
        continue;
      }
      // without a loading order: one after the highest linked to the load
      Variant carregamento;
      // A JSON null can arrive as the text "null", so it is treated like a missing value.
      if (ordem.empty() || ordem == "null") {
        // Sees the rows inserted earlier in this loop. The first order of a return gets 0 + 1 = 1;
        // after orders 1 and 3 the next gets 4.
        auto maior = Consulta(
            "SELECT NVL(MAX(ORDEM_CARREGAMENTO), 0) + 1 PROXIMA FROM NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO\n"
            " WHERE ID_RETORNO_ROTEIRIZADOR = :RETORNO",
            {{"RETORNO", idRetornoRoterizador}});
        carregamento = maior->FieldByName("PROXIMA").AsFloat();
      } else {
        carregamento = Numero(ordem);
      }
      // This row, the link on the order and the log share one commit below, so an order is not
      // left with a return row but no load.
      Executa(
          "INSERT INTO NORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
          "ID_RETORNO_ROTEIRIZADOR,\n"
          "       CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO)\n"
          "VALUES (:ID, :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO)",
          {{"ID", TAcessoMonitoramentoViagens::Sequence("NORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO")},
           {"RETORNO", idRetornoRoterizador},
           {"EMPRESA", a.vCodigoEmpresa},
           {"PLACA", APlaca},
           {"ORDEM", carregamento},
           {"PEDIDO", pedido}});
      // The order number alone is enough in the condition, since the tests above have confirmed
      // that the order belongs to the company and is free.
      Executa(
          "UPDATE NORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, USUARIO_INCLUSAO_ROMANEIO = :USUARIO,\n"
          "       DATA_INCLUSAO_ROMANEIO = :DATA\n"
          " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
          {{"ROMANEIO", a.vSequencialRomaneio},
           {"USUARIO", UsuarioBanco()},
           {"DATA", Variant::FromDateTime(DataHoraServidor())},
           {"PEDIDO", pedido}});
      a.GravaLogIntegracao("obterItensRota", 0, "Atualização de Ítens Rotas Concluído", resposta, "{}", chave,
                           a.vStatusCode, AIdAPI);
      // From here on a failure with a later order takes back that later order and leaves this one
      // linked.
      Confirma();
    }
    return resultado;
  } catch (const EAbort&) {
    // Falha throws EAbort from inside this try. Passing it on keeps the failure from being
    // reported a second time by the handler below.
    throw;
  } catch (const std::exception&) {
    Falha();
  }
  return false;
}

// Common path of the two cancellations: a PUT on the route reference, then Depois, then the log. A
// false from Depois is returned at once without a log row. A refused request and an exception
// other than EAbort both fall to the closing lines, which report the failure and throw EAbort.
bool TRavexMonitoramento::CancelaRoteirizacao(double AIdAPI, const std::string& ARecurso, const char* Nome,
                                              const char* Progresso, const std::string& FalhaLinha,
                                              const std::function<bool()>& Depois) {
  TAcessoMonitoramentoViagens& a = Acesso;
  TChamadaRavex c;
  c.Nome = Nome;
  c.Progresso = Progresso;
  c.Metodo = TRESTRequestMethod::rmPUT;
  const std::string referencia = DecimalRavex(vidRetornoRoteirizador);
  c.Endereco = [referencia](const std::string& Url) { return Substitui(Url, ":roteiro_integracao_ravex", referencia); };
  Prepara(AIdAPI, ARecurso, c);
  try {
    if (Requisita(c)) {
      a.vStatusCode = 200;
      // Copied before Depois runs: in cancelarRota that step sends another request, which replaces
      // the content of restResponse.
      const std::string resposta = a.restResponse.Content;
      if (!Depois()) return false;
      // the vehicle's code once the load-vehicle driver opened it, else the route reference
      const std::string chave = Q_Veiculo ? Col(Q_Veiculo, "CODIGO_EQUIPAMENTO") : referencia;
      a.GravaLogIntegracao(ARecurso, 0, getCamposJsonString(resposta, "data"), resposta, "{}", chave, 200, AIdAPI);
      return true;
    }
  } catch (const EAbort&) {
    // An EAbort from the nested cancellation has already been reported there, so it passes through
    // without a second message.
    throw;
  } catch (const std::exception&) {}
  a.vStatusCode = a.restResponse.StatusCode;
  a.vRecurso = Nome;
  a.vJsonEnvio = "{}";
  a.vIdentificador = "Cancelamento da Roteirização Pendente";
  Linha(FalhaLinha + a.restResponse.Content + kVerifiqueConsole, clRed);
  throw EAbort();
}

// Cancels the route first and its orders from within that call. The route's log row is written
// after the orders succeed; if they fail, EAbort leaves before it.
bool TRavexMonitoramento::cancelarRota(double AIdAPI, const std::string& ARecurso) {
  return CancelaRoteirizacao(AIdAPI, ARecurso, "cancelarRota", "Cancelando Rota...",
                             "Atenção! Falha no Cancelamento da Roteirização - ",
                             [this, AIdAPI] { return cancelarPedido(AIdAPI, "cancelarPedido"); });
}

// The last step of the chain, normally run from cancelarRota. Its own Depois sends nothing more;
// it announces the success and lets the log be written.
bool TRavexMonitoramento::cancelarPedido(double AIdAPI, const std::string& ARecurso) {
  return CancelaRoteirizacao(AIdAPI, ARecurso, "cancelarPedido", "Cancelando Pedidos...",
                             "Atenção! Falha no Cancelamento dos Pedidos da Roteirização - ", [this] {
                               Linha("Roteirização Cancelada com sucesso...", clGreen);
                               return true;
                             });
}
