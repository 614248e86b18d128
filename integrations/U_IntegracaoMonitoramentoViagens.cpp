/*
 * Runs the sending, resolving and cancelling of a load's trip at one of three tracking providers,
 * picked by the letter P, T or X in the company's parameters. FormShow has to run before a button
 * is used: it opens the parameters, sets vIdApi and hands the load to Acesso. Button handlers pass
 * a driver to ExecutaBotao, which clears the previous exchange and turns an exception into a log
 * line and a log record. A working driver goes through Verifica first, then calls the steps in
 * Acesso or Ravex. Steps report through shared fields of Acesso, above all vErro, besides their
 * return value, and validation leaves the load's state in vEstado for the drivers.
 */
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include "core/edoc_log.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

std::string Decimal(double Valor) { return FormatFloat("0.##########", Valor); }

}  // namespace

// Builds the whole form in code. Queries are only declared here and open later, in FormShow,
// CarregaDadosRomaneio or ValidaParametrizacao, because the company and load are assigned after
// construction.
TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(TComponent* AOwner) : TForm(AOwner) {
  using F = TF_IntegracaoMonitoramentoViagens;
  SetName("F_IntegracaoMonitoramentoViagens");
  SetCaption("Integração Monitoramento de Viagens");
  SetWidth(640);
  SetHeight(460);
  SetColor(clWhite);
  SetPosition(poDesktopCenter);

  // Holds the provider letter and a separate API id column for each provider; FormShow picks the
  // column that matches the letter.
  Declara(Q_Parametros,
          {.Sql = "SELECT P.LAYOUT_INTEGRACAO, P.ID_API_CARGA_PATHFIND, P.ID_API_CARGA_TRAFEGUS,\n"
                  "       P.CODIGO_PGR_PADRAO, P.ID_API_RAVEX, P.ID_EMPRESA_RAVEX, P.ID_EMBARCADOR_RAVEX\n"
                  "  FROM NORVA_VEN.PARAMETROS P\n"
                  " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Gives one row per order of the load, lowest order number first. The outer join keeps a load
  // without a driver, while a load without a matching vehicle gives no row. LPAD turns the order
  // number into 15-character text, so 1234 becomes "000000000001234". In the DECODE an empty wheel
  // type yields 4, since Oracle's DECODE matches NULL with NULL, and an unlisted code yields NULL.
  Declara(
      Q_Romaneio,
      {.Sql = "SELECT NVL(ROMANEIO.ID_VIAGEM_TRAFEGUS, 0) ID_VIAGEM_TRAFEGUS,\n"
              "       NVL(PEDIDO.ROTA_MONITORAMENTO_ID, 0) ROTA_MONITORAMENTO_ID,\n"
              "       LPAD(PEDIDO.SEQUENCIAL_PEDIDO, 15, 0) SEQUENCIAL_PEDIDO,\n"
              "       NVL(ROMANEIO.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO, ROMANEIO.SEQUENCIAL_ROMANEIO,\n"
              "       CASE WHEN PEDIDO.ROTA_MONITORAMENTO_ID IS NULL THEN 1 ELSE 0 END ROTA_MONITORAMENTO_PENDENTE,\n"
              "       ROMANEIO.CODIGO_VEICULO, ROMANEIO.CODIGO_MOTORISTA,\n"
              "       REPLACE(EQUIPAMENTO.NUMERO_PLACA, ' ', '') PLACA_VEICULO,\n"
              "       DECODE(EQUIPAMENTO.TIPO_RODADO, '00', 1, '03', 2, '01', 3, '04', 5, '05', 6, '02', 7, NULL, 4, "
              "NULL) TIPO_RODADO,\n"
              "       (SELECT E.CPF_CNPJ FROM NORVA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = MOTORISTA.ID_ENTIDADE) "
              "CPF_CNPJ_MOTORISTA,\n"
              "       MOTORISTA.NOME, MOTORISTA.ID_ENTIDADE ID_ENTIDADE_MOTORISTA, MOTORISTA.ID_MOTORISTA_TRAFEGUS,\n"
              "       ROMANEIO.POLYLINE_ROTEIRIZADOR\n"
              "  FROM NORVA_VEN.ROMANEIO ROMANEIO, NORVA_RH.FUNCIONARIO MOTORISTA, NORVA_FRO.EQUIPAMENTO EQUIPAMENTO,\n"
              "       NORVA_VEN.PEDIDO PEDIDO\n"
              " WHERE PEDIDO.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO\n"
              "   AND MOTORISTA.CODIGO_FUNCIONARIO(+) = ROMANEIO.CODIGO_MOTORISTA\n"
              "   AND EQUIPAMENTO.CODIGO_EQUIPAMENTO = ROMANEIO.CODIGO_VEICULO\n"
              "   AND ROMANEIO.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
              "   AND ROMANEIO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
              " ORDER BY PEDIDO.SEQUENCIAL_PEDIDO",
       .CachedUpdates = true});
  // Reads the state apart from Q_Romaneio, so that each validation gets the current value from the
  // database even when the load's data was opened earlier or not at all.
  Declara(Q_ValidaStatusRomaneio, {.Sql = "SELECT NVL(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO\n"
                                          "  FROM NORVA_VEN.ROMANEIO R\n"
                                          " WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                          "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                                   .CachedUpdates = true});
  // A row here is an order that still lacks its route id, so an empty result means the load
  // passes.
  Declara(Q_ValidaRotaIdRomaneio, {.Sql = "SELECT P.ROTA_MONITORAMENTO_ID, P.SEQUENCIAL_PEDIDO\n"
                                          "  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO P\n"
                                          " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                          "   AND P.ROTA_MONITORAMENTO_ID IS NULL\n"
                                          "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                          "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                          " ORDER BY P.SEQUENCIAL_PEDIDO",
                                   .CachedUpdates = true});
  // Works the opposite way to Q_ValidaRotaIdRomaneio: rows are the route points found, and an
  // empty result is what refuses the load.
  Declara(Q_ValidaRotaMonitoramentoPOI, {.Sql = "SELECT P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI\n"
                                                "  FROM NORVA_VEN.ROMANEIO R, NORVA_VEN.PEDIDO P\n"
                                                " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                                "   AND P.ROTA_MONITORAMENTO_POI IS NOT NULL\n"
                                                "   AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                                                "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
                                                " GROUP BY P.ROTA_MONITORAMENTO_ID, P.ROTA_MONITORAMENTO_POI",
                                         .CachedUpdates = true});

  pnlRomaneio = Add<TPanel>(this, "pnlRomaneio", {.Align = alTop, .Height = 64, .Color = clWhite});
  lblRomaneio =
      Add<TLabel>(this, "lblRomaneio", {.Parent = pnlRomaneio, .Bounds = {12, 10, 80, 16}, .Caption = "Romaneio:"});
  dbRomaneio = Add<TDBText>(this, "dbRomaneio",
                            {.Parent = pnlRomaneio,
                             .Bounds = {100, 10, 120, 16},
                             .DataSource = &DS_Romaneio,
                             .DataField = "SEQUENCIAL_ROMANEIO"});
  lblPlaca = Add<TLabel>(this, "lblPlaca", {.Parent = pnlRomaneio, .Bounds = {260, 10, 50, 16}, .Caption = "Placa:"});
  dbPlaca = Add<TDBText>(
      this, "dbPlaca",
      {.Parent = pnlRomaneio, .Bounds = {316, 10, 120, 16}, .DataSource = &DS_Romaneio, .DataField = "PLACA_VEICULO"});
  lblTransportador = Add<TLabel>(this, "lblTransportador",
                                 {.Parent = pnlRomaneio, .Bounds = {12, 36, 90, 16}, .Caption = "Transportador:"});
  dbCodTransportador = Add<TDBText>(this, "dbCodTransportador",
                                    {.Parent = pnlRomaneio,
                                     .Bounds = {100, 36, 80, 16},
                                     .DataSource = &DS_Romaneio,
                                     .DataField = "ID_ENTIDADE_MOTORISTA"});
  dbTransportador = Add<TDBText>(
      this, "dbTransportador",
      {.Parent = pnlRomaneio, .Bounds = {190, 36, 420, 16}, .DataSource = &DS_Romaneio, .DataField = "NOME"});

  pnlOperacoes = Add<TPanel>(this, "pnlOperacoes", {.Align = alBottom, .Height = 48, .Color = clWhite});
  lblOperacoes =
      Add<TLabel>(this, "lblOperacoes", {.Parent = pnlOperacoes, .Bounds = {12, 16, 70, 16}, .Caption = "Operações"});
  btn_Envia = Add<TButton>(this, "btn_Envia",
                           {.Parent = pnlOperacoes,
                            .Bounds = {90, 10, 90, 28},
                            .Caption = "Envia",
                            .OnClick = Bind(this, &F::btn_EnviaClick)});
  btnCorrige = Add<TButton>(this, "btnCorrige",
                            {.Parent = pnlOperacoes,
                             .Bounds = {186, 10, 90, 28},
                             .Caption = "Resolve",
                             .OnClick = Bind(this, &F::btnCorrigeClick)});
  btnCancela = Add<TButton>(this, "btnCancela",
                            {.Parent = pnlOperacoes,
                             .Bounds = {282, 10, 90, 28},
                             .Caption = "Cancela",
                             .OnClick = Bind(this, &F::btnCancelaClick)});
  // This button and the next three start hidden and share the left position 378, so showing two of
  // them together would make them overlap.
  btnEnviaCarga = Add<TButton>(this, "btnEnviaCarga",
                               {.Parent = pnlOperacoes,
                                .Bounds = {378, 10, 90, 28},
                                .Caption = "Envia Carga",
                                .Visible = false,
                                .OnClick = Bind(this, &F::btnEnviaCargaClick)});
  btnProcessaRetorno = Add<TButton>(this, "btnProcessaRetorno",
                                    {.Parent = pnlOperacoes,
                                     .Bounds = {378, 10, 110, 28},
                                     .Caption = "Processa Retorno",
                                     .Visible = false,
                                     .OnClick = Bind(this, &F::btnProcessaRetornoClick)});
  btnCancelaRota = Add<TButton>(this, "btnCancelaRota",
                                {.Parent = pnlOperacoes,
                                 .Bounds = {378, 10, 100, 28},
                                 .Caption = "Cancelar Rotas",
                                 .Visible = false,
                                 .OnClick = Bind(this, &F::btnCancelaRotaClick)});
  btnEnviaPedidos = Add<TButton>(this, "btnEnviaPedidos",
                                 {.Parent = pnlOperacoes,
                                  .Bounds = {378, 10, 100, 28},
                                  .Caption = "Envia Pedidos",
                                  .Visible = false,
                                  .OnClick = Bind(this, &F::btnEnviaPedidosClick)});

  gbProgresso = Add<TGroupBox>(this, "gbProgresso", {.Align = alClient, .Caption = " Progresso ", .Color = clWhite});
  memoRetorno = Add<TMemo>(this, "memoRetorno",
                           {.Parent = gbProgresso,
                            .Align = alClient,
                            .Color = clWhite,
                            .ReadOnly = true,
                            .OnChange = Bind(this, &F::memoRetornoPropertiesChange)});

  // Messages from Acesso end up in the same log as the form's own. The lambda captures this, so it
  // must not be called once the form is destroyed.
  Acesso.Log = [this](const std::string& Texto, TColor Cor) { exibirLog(Texto, Cor); };
}

// Gives an empty string when the parameters are closed or the company has no row. Callers compare
// it with P, T and X, so an empty letter matches no provider branch.
std::string TF_IntegracaoMonitoramentoViagens::Layout() const {
  return Q_Parametros.Active() && !Q_Parametros.Eof() ? Texto(Q_Parametros, "LAYOUT_INTEGRACAO") : std::string();
}

// Holds only what was written to this form's memo; lines that exibirLog passed on to F_eDoc are
// not in it.
std::string TF_IntegracaoMonitoramentoViagens::TextoRetorno() const { return memoRetorno->Text(); }

// Needs vCodigoEmpresa and vSequencialRomaneio already set. It is also called directly by
// CriaMonitoramentoViagens, so it must not depend on its sender argument or on the window being
// visible.
void TF_IntegracaoMonitoramentoViagens::FormShow(TObject*) {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(vCodigoEmpresa);
  Q_Parametros.Open();
  const std::string letra = Layout();
  // Stays 0 for a letter that matches no provider, so an id from an earlier showing is not carried
  // over.
  vIdApi = 0;
  if (letra == "P")
    vIdApi = static_cast<int>(Num(Q_Parametros, "ID_API_CARGA_PATHFIND"));
  else if (letra == "T")
    vIdApi = static_cast<int>(Num(Q_Parametros, "ID_API_CARGA_TRAFEGUS"));
  else if (letra == "X")
    vIdApi = static_cast<int>(Num(Q_Parametros, "ID_API_RAVEX"));
  // Acesso keeps its own copy of company, load and letter. The copy is made before
  // CarregaDadosRomaneio, which already calls into Acesso.
  Acesso.vCodigoEmpresa = vCodigoEmpresa;
  Acesso.vSequencialRomaneio = vSequencialRomaneio;
  Acesso.LayoutIntegracao = letra;
  // For X the load's rows are read only when the form was opened from "Faturamento"; otherwise
  // Q_Romaneio is not opened here and code that uses it must test Active first.
  if (letra != "X" || vForm == "Faturamento") CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// Both arguments are unnamed and unused: the load comes from the members, so a caller has to set
// those to change which load is read.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double) {
  Q_Romaneio.Close();
  Q_Romaneio.ParamByName("CODIGO_EMPRESA").SetAsFloat(vCodigoEmpresa);
  Q_Romaneio.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
  Q_Romaneio.Open();
  Acesso.AbreRomaneio();
  const std::string letra = Layout();
  if (letra == "P") {
    dbCodTransportador->SetDataSource(&DS_Romaneio);
    // Under P the code shown beside the name is the driver's employee code instead of the entity
    // id bound in the constructor.
    dbCodTransportador->SetDataField("CODIGO_MOTORISTA");
    dbTransportador->SetDataSource(&DS_Romaneio);
    dbTransportador->SetDataField("NOME");
  } else if (letra == "T") {
    // T's send has steps for a helper and a trip that the other providers lack, so these are
    // opened for that letter alone.
    Acesso.AbreAjudante();
    Acesso.AbreViagem();
  }
}

void TF_IntegracaoMonitoramentoViagens::openQuerys(const std::string& vProcesso) { Ravex.openQuerys(vProcesso); }

// Records a refusal without throwing or ending the caller: it fills the step and identifier in
// Acesso, empties the request text, logs in red, sets vErro and turns Resultado false. When a
// validation refuses twice, both messages appear in the log but Acesso keeps the details of the
// last one.
void TF_IntegracaoMonitoramentoViagens::Recusa(const std::string& Recurso, const std::string& Identificador,
                                               const std::string& Mensagem, bool& Resultado) {
  Acesso.vStatusCode = 999;
  Acesso.vRecurso = Recurso;
  Acesso.vIdentificador = Identificador;
  Acesso.vJsonEnvio.clear();
  exibirLog(Mensagem, clRed);
  Acesso.vErro = true;
  Resultado = false;
}

// Checks parameters and load state against the pressed button, named in actionButton. Refusals
// accumulate instead of stopping at the first: under T, a missing API id with state 1 and "Envia"
// logs both the missing API and the scheduled trip. As a side effect it refreshes vEstado. The
// numeric argument is ignored.
bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const std::string& AIntegracao) {
  bool resultado = true;
  const std::string romaneio = Decimal(vSequencialRomaneio);
  // Closes before binding, so the query runs again with the current company and load instead of
  // keeping rows from an earlier click.
  const auto Reabre = [this](TQuery& Q) {
    Q.Close();
    Q.ParamByName("CODIGO_EMPRESA").SetAsFloat(vCodigoEmpresa);
    Q.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(vSequencialRomaneio);
    Q.Open();
  };
  Reabre(Q_ValidaStatusRomaneio);
  // A load that is not found counts as state 0, the same value the query gives for an empty state.
  const int estado =
      Q_ValidaStatusRomaneio.Eof() ? 0 : static_cast<int>(Num(Q_ValidaStatusRomaneio, "STATUS_MONITORAMENTO"));
  // OperacaoResolve and OperacaoCancela choose their call by this value, so they depend on
  // Verifica having run first.
  vEstado = estado;
  const bool temParametros = Q_Parametros.Active() && !Q_Parametros.Eof();
  // With no parameter row every field counts as empty, so the load is refused as not configured
  // instead of reading a field from an empty result.
  const auto Nulo = [&](const char* Campo) { return !temParametros || Q_Parametros.FieldByName(Campo).IsNull(); };
  const std::string semApi =
      "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
      "Comerciais, aba Sistema Monitoramento";

  // P can only cancel from state 3. A missing API id takes precedence, so the state message does
  // not appear on top of it.
  if (AIntegracao == "P") {
    if (Nulo("ID_API_CARGA_PATHFIND"))
      Recusa("Parametrização", "API não encontrada", semApi, resultado);
    else if (estado != 3 && actionButton == "Cancela")
      Recusa("Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!", resultado);
  }
  // State numbers differ by provider: 3 is a released trip under P, which is what allows its
  // cancel, but a cancelled trip under T, which forbids it. A rule cannot be copied from one
  // letter to the other without checking this.
  if (AIntegracao == "T") {
    if (Nulo("ID_API_CARGA_TRAFEGUS"))
      Recusa("Parametrização", "API não encontrada", semApi, resultado);
    else if (Nulo("CODIGO_PGR_PADRAO"))
      Recusa(
          "Parametrização", "Código PGR Padrão não encontrada",
          "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
          "Parâmetros Comerciais, aba Sistema Monitoramento",
          resultado);
    if (estado == 1 && actionButton == "Envia")
      Recusa("Validação Romaneio Trafegus", romaneio, "Atenção Viagem Agendada, utilize a opção resolve!", resultado);
    if (estado == 3 && actionButton == "Cancela")
      Recusa("Validação Romaneio Trafegus", romaneio, "Atenção, Viagem Cancelada", resultado);
  }
  // X is held to its API id alone; none of the state rules below apply to it.
  if (AIntegracao == "X" && Nulo("ID_API_RAVEX")) Recusa("Parametrização", "API não encontrada", semApi, resultado);

  if (AIntegracao != "X") {
    const bool p = AIntegracao == "P", t = AIntegracao == "T";
    // a letter of no provider keeps the step name of the last refusal
    const std::string passo = p ? "Validação Romaneio Pathfind" : t ? "Validação Romaneio Trafegus" : Acesso.vRecurso;
    // Applies to every letter except X, including an empty one: a load in state 0 has nothing to
    // resolve.
    if (estado == 0 && actionButton == "Resolve")
      Recusa(passo, romaneio, "Atenção, viagem não enviada, utilize o botão Envia", resultado);
    // State 3 is final for sending and resolving under both letters; only the message differs.
    if ((p || t) && estado == 3 && (actionButton == "Envia" || actionButton == "Resolve"))
      Recusa(passo, romaneio, p ? "Viagem Liberada" : "Atenção Viagem Cancelada", resultado);
    // State 2 blocks a second send. P points the user to "Resolve", which asks for the release
    // result, while T reports the trip as already sent.
    if ((p || t) && estado == 2 && actionButton == "Envia")
      Recusa(passo, romaneio, p ? "Viagem em Liberação, utilize a opção Resolve" : "Atenção Viagem Enviada!",
             resultado);
  }
  if (AIntegracao != "P") return resultado;

  // The checks from here on belong to P and run for whichever button was pressed, cancel included.
  // Only the first order lacking an id is named, even if several do.
  Reabre(Q_ValidaRotaIdRomaneio);
  if (!Q_ValidaRotaIdRomaneio.Eof())
    Recusa("Validação Romaneio", "Pedido sem id de monitoramento",
           "Atenção, pedido " + Texto(Q_ValidaRotaIdRomaneio, "SEQUENCIAL_PEDIDO") +
               " não possui id de monitoramento informado ",
           resultado);
  // Looks at all refusals so far, not just the one above, so the route point query is skipped once
  // anything has failed.
  if (!resultado) return false;

  Reabre(Q_ValidaRotaMonitoramentoPOI);
  if (Q_ValidaRotaMonitoramentoPOI.Eof()) {
    // the order named is the load's first (Q_Romaneio's first row)
    std::string pedido;
    if (Q_Romaneio.Active() && !Q_Romaneio.Eof()) {
      Q_Romaneio.First();
      // Going through a number drops the padding added by the query: "000000000001234" is shown as
      // "1234". If Q_Romaneio is closed or empty the message goes out with no order number.
      pedido = Decimal(Num(Q_Romaneio, "SEQUENCIAL_PEDIDO"));
    }
    Recusa("Validação Romaneio", "Pedido sem poi de monitoramento",
           "Atenção, pedido " + pedido + " não possui poi de monitoramento informado ", resultado);
  }
  return resultado;
}

// The two checks every driver makes: the parameters and the load's state, then the
// authentication.
bool TF_IntegracaoMonitoramentoViagens::Verifica(double AIdAPI, const std::string& AIntegracao) {
  // Validation comes first so that a refused load causes no authentication request.
  if (!ValidaParametrizacao(AIdAPI, AIntegracao)) return false;
  return Acesso.Autenticacao(AIdAPI, "Authenticate") && !Acesso.vErro;
}

// The returned string is empty on every path; the outcome is in Acesso and the log. Each provider
// has its own chain, and a failed step ends it, because later steps build on earlier ones.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI, const std::string& AIntegracao) {
  Acesso.vViagemFaturada = false;
  // Verifica fails while vErro is set, so a refusal left by an earlier click has to be cleared
  // before it runs.
  Acesso.vErro = false;
  if (!Verifica(AIdAPI, AIntegracao)) return {};
  TAcessoMonitoramentoViagens& a = Acesso;
  // A step counts as done only if it returned true and also left vErro clear, since Recusa and the
  // steps share that flag.
  const auto Segue = [&a](bool Resultado) { return Resultado && !a.vErro; };
  if (AIntegracao == "P") {
    exibirLog("Integração Monitoramento de Viagens..", clBlack);
    if (!Segue(a.ConfirmarCarregamento(AIdAPI, "confirmarCarregamento"))) return {};
    a.LiberarViagem(AIdAPI, "consultarliberacaoViagem");
  } else if (AIntegracao == "T") {
    if (!Segue(a.BuscarVeiculoTrafegus(AIdAPI, "BuscarVeiculo"))) return {};
    if (!Segue(a.BuscarMotorista(AIdAPI, "BuscarMotorista"))) return {};
    // The helper lookup is skipped when the load has no helper, and the chain then goes straight
    // on to the carrier.
    if (a.Q_BuscaAjudanteRomaneio.PossuiEntregador && !Segue(a.BuscarAjudante(AIdAPI, "BuscarAjudante"))) return {};
    if (!Segue(a.BuscarTransportador(AIdAPI, "BuscarTransportador"))) return {};
    if (!Segue(a.InserirViagem(AIdAPI, "InserirViagem"))) return {};
    a.AtualizarViagem(AIdAPI, "AtualizarViagem");
  } else if (AIntegracao == "X") {
    EnviaRavex(AIdAPI);
  }
  return {};
}

// Picks up a trip where its state left it: P releases in state 1 and asks for the release result
// in state 2, and T updates in state 1. Any other combination that passes validation makes no call
// beyond the authentication.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI, const std::string& AIntegracao) {
  if (!Verifica(AIdAPI, AIntegracao)) return {};
  if (AIntegracao == "P") {
    if (vEstado == 1)
      Acesso.LiberarViagem(AIdAPI, "liberarViagem");
    else if (vEstado == 2)
      Acesso.ConsultarLiberacaoViagem(AIdAPI, "consultaliberacaoViagem");
  } else if (AIntegracao == "T" && vEstado == 1) {
    Acesso.AtualizarViagem(AIdAPI, "AtualizarViagem");
  }
  return {};
}

// P needs no state test here because validation has already required state 3. T cancels from state
// 1 or 2 only, and X cancels without looking at vEstado.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI, const std::string& AIntegracao) {
  if (!Verifica(AIdAPI, AIntegracao)) return {};
  if (AIntegracao == "P")
    Acesso.ReverterLiberacaoViagem(AIdAPI, "reverterliberacaoViagem");
  else if (AIntegracao == "T" && (vEstado == 1 || vEstado == 2))
    Acesso.CancelarViagem(AIdAPI, "cancelarViagem");
  else if (AIntegracao == "X")
    Ravex.cancelarViagemFaturada(AIdAPI, "cancelarViagemFaturada");
  return {};
}

// Does not look at the letter after Verifica: the routes are requested through Ravex whichever
// provider is configured.
std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double AIdAPI,
                                                                           const std::string& AIntegracao) {
  if (Verifica(AIdAPI, AIntegracao)) Ravex.obterRotas(AIdAPI, "obterRotas");
  return {};
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double AIdAPI,
                                                                                const std::string& AIntegracao) {
  if (Verifica(AIdAPI, AIntegracao)) Ravex.cancelarRota(AIdAPI, "cancelarRota");
  return {};
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(double, const std::string&) {
  return {};
}

// Common path of the buttons. Acao is more than a label: ValidaParametrizacao compares it with the
// exact texts "Envia", "Resolve" and "Cancela", so renaming one here would silently switch off its
// state rules.
void TF_IntegracaoMonitoramentoViagens::ExecutaBotao(
    const std::string& Acao, std::string (TF_IntegracaoMonitoramentoViagens::*Driver)(double, const std::string&),
    TLinhaFalha Falha) {
  actionButton = Acao;
  // Emptied before the driver runs, so that a failure record does not carry the step, key or
  // messages of the previous click.
  Acesso.vRecurso.clear();
  Acesso.vJsonEnvio.clear();
  Acesso.vJsonRetorno.clear();
  Acesso.vIdentificador.clear();
  try {
    (this->*Driver)(vIdApi, Layout());
  } catch (const Exception& E) {
    const int status = Acesso.restResponse.StatusCode;
    std::string texto = E.Message();
    // Falha decides how much the HTTP status may replace the exception text. Status 400 is
    // translated for both status modes, 404 only for PorStatus, and Original keeps the exception's
    // message. With PorStatusSem404 a 404 therefore shows the message as raised.
    if (Falha != TLinhaFalha::Original && ((status == 404 && Falha == TLinhaFalha::PorStatus) || status == 400))
      texto = "Falha de Comunicação, verifique a URL no Cadastro de API";
    else if (Falha != TLinhaFalha::Original && status == 403)
      texto = "Falha de Comunicação, verifique as regras de Acesso a Internet";
    else if (Falha != TLinhaFalha::Original && status == 401)
      texto = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
    else if (dynamic_cast<const EAbort*>(&E) || SameText(texto, "Operation aborted"))
      texto.clear();  // the silent stop of every refusal: an empty line, whichever the button
    // The text shown to the user also becomes the logged answer, replacing whatever the service
    // had returned.
    Acesso.vJsonRetorno = texto;
    exibirLog(texto, Falha == TLinhaFalha::Original ? clBlack : clRed);
    // The send records the step it had reached, as left in vRecurso; the other buttons record the
    // resource name from the integration parameters.
    const std::string recurso = Acao == "Envia" ? Acesso.vRecurso : Acesso.Q_ParametrosIntegracao.NomeRecurso;
    Acesso.GravaLogIntegracao(recurso, 0, Acesso.vIdentificador, Acesso.vJsonRetorno, Acesso.vJsonEnvio,
                              Decimal(vSequencialRomaneio), Acesso.vStatusCode, vIdApi);
  }
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(TObject*) {
  // PorStatus, so a 404 on sending is explained as a wrong address in the API settings.
  ExecutaBotao("Envia", &TF_IntegracaoMonitoramentoViagens::OperacaoEnvia, TLinhaFalha::PorStatus);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(TObject*) {
  ExecutaBotao("Resolve", &TF_IntegracaoMonitoramentoViagens::OperacaoResolve, TLinhaFalha::Original);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(TObject*) {
  // Any answer but Yes, including closing the dialog, leaves before ExecutaBotao clears or changes
  // anything.
  if (MessageDlg("Atenção! Confirma o cancelamento?!", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  ExecutaBotao("Cancela", &TF_IntegracaoMonitoramentoViagens::OperacaoCancela, TLinhaFalha::Original);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(TObject*) {
  // Unlike "Envia", a 404 here keeps its own message, while 400, 401 and 403 are still translated.
  ExecutaBotao("Envia Carga", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga, TLinhaFalha::PorStatusSem404);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(TObject*) {
  ExecutaBotao("Processa Retorno", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno,
               TLinhaFalha::Original);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(TObject*) {
  // "Cancela Rota" is not equal to "Cancela", so the state rules for cancelling a trip do not
  // apply to it; the parameter checks still do.
  ExecutaBotao("Cancela Rota", &TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas,
               TLinhaFalha::Original);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(TObject*) {
  ExecutaBotao("Envia Pedido", &TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido, TLinhaFalha::Original);
}

// While the F_eDoc window is showing it takes the line alone, and neither Linhas nor this form's
// memo gets a copy.
void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, TColor cor) {
  if (F_eDoc && F_eDoc->Exibindo()) {
    F_eDoc->exibirLog(texto, cor);
    return;
  }
  // the line and the break after it: an empty line follows every entry
  Linhas.push_back({texto, cor});
  // Linhas mirrors the memo line by line and keeps the colour beside each text, so both must grow
  // together.
  Linhas.push_back({"", cor});
  memoRetorno->Lines().Add(texto);
  memoRetorno->Lines().Add("");
  // Lets the memo repaint while a driver is still busy on the interface thread; without it the
  // progress would appear only at the end.
  Application->ProcessMessages();
}

void TF_IntegracaoMonitoramentoViagens::memoRetornoPropertiesChange(TObject*) {}

// Creates the form and sends the load at once, with no click from the user. The load number
// arrives as text in ChaveNota, and StrToFloat raises an exception if it is not numeric. The form
// belongs to the Owner given in the arguments.
TForm* CriaMonitoramentoViagens(const TArgumentosChamada& Argumentos) {
  auto* form = new TF_IntegracaoMonitoramentoViagens(Argumentos.Owner);
  form->vCodigoEmpresa = Argumentos.Empresa;
  form->vSequencialRomaneio = StrToFloat(Argumentos.ChaveNota);
  // Must come after the two assignments, which it reads, and before the send, which needs the
  // letter and vIdApi it sets.
  form->FormShow(nullptr);
  form->btn_EnviaClick(nullptr);
  return form;
}
