// The trip-monitoring form the way the document manager and a clerk work it, against a stub of
// Trafegus and of the route planner on 127.0.0.1: the registry entry, the checks of each
// button by provider and trip state, the send chain, the trip document, the failure lines and
// records, and the manager's log.
#include "integrations/U_IntegracaoMonitoramentoViagens.h"
#include "integrations/entradas_integracoes.h"

#include "core/edoc_log.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/ui/testing/scripted_driver.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <regex>

namespace {

// The document manager's log, shown on screen.
class TLogGerenciador : public IEDocLog {
public:
  // Each call is kept as a pair of text and colour in arrival order, so a test can read the first
  // and last line along with their colours.
  void exibirLog(const std::string& texto, TColor cor) override { Linhas.push_back({texto, cor}); }
  // Saying yes here is what stands for a manager on screen. With it published, the form's lines
  // arrive in this object and its own memo stays empty.
  bool Exibindo() const override { return true; }
  std::vector<std::pair<std::string, TColor>> Linhas;
};

// Each test gets load 300 of company 1, wired through API 8 to the local stub, and judges a run by
// three things: the requests the stub received, the load's state in the database and the lines the
// form wrote.
class MonitoramentoFormTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    // The value comes back in every request as AppTrafegus, which the send chain test compares
    // with 417.
    setenv("RECV_TRAFEGUS_APP_CODE", "417", 1);
    // CriaEntrada looks forms up by name, so the entries have to be registered before a test asks
    // for one.
    RegistraEntradas(EntradasIntegracoes());
    // The rows build one load with three orders. Orders 301 and 302 go to customer 701 and carry
    // notes of 1500.25 and 820; order 303 goes to customer 702. CT-e 9003 has situation 'C' where
    // the others have 'A', so the trip document can show that it is left out. The load gets no
    // monitoring state, which leaves that column to its default, and the API row takes the stub's
    // own URL so that the form's calls land there.
    Exec(
        std::string("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
                    " VALUES (8, 'Trafegus', '") +
        api.Url() +
        "', 'frigo', 'SenhaTrafegus');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
        " stored_procedure) VALUES (81, 8, 'Authenticate', '/'), (82, 8, 'BuscarVeiculo', '/veiculo/'),"
        " (83, 8, 'EnviarVeiculo', '/veiculo'), (84, 8, 'BuscarMotorista', '/motorista/'),"
        " (85, 8, 'EnviarMotorista', '/motorista'), (86, 8, 'AtualizarViagem', '/viagem/:id_viagem/status'),"
        " (87, 8, 'cancelarViagem', '/viagem/:id_viagem/status'), (88, 8, 'BuscarAjudante', '/ajudante/'),"
        " (89, 8, 'EnviarAjudante', '/ajudante'), (92, 8, 'BuscarTransportador', '/transportador/'),"
        " (93, 8, 'EnviarTransportador', '/transportador'), (94, 8, 'InserirViagem', '/viagem');"
        "INSERT INTO norva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao)"
        " VALUES (1, 'T', 8, '88') ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'T',"
        " id_api_carga_trafegus = 8, codigo_pgr_padrao = '88';"
        "UPDATE norva_fis.empresa SET nome_fantasia = 'Frigorífico Serra', endereco = 'Rod. GO-060', numero = 'KM 12',"
        " bairro = 'Zona Rural', cidade = 'Goiânia', cep = '74000000', uf = 'GO' WHERE codigo_empresa = 1;"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)"
        " VALUES (980, 'Carlos Souza', 'F', '12345678909');"
        "INSERT INTO norva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'Carlos Souza', 980);"
        "INSERT INTO norva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado) VALUES (40, 'ABC 1D23', "
        "'00');"
        "INSERT INTO norva_ven.transportadora (sequencial_transportadora, razao_social, cgc)"
        " VALUES (60, 'Transportes Cerrado Ltda', '11444777000161');"
        "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista,"
        " sequencial_transportadora, situacao, polyline_roteirizador) VALUES (300, 1, 40, 50, 60, 'A', 'abc~xyz');"
        // two customers: Sul (a long street, two CT-e) and Norte (abroad, left out)
        "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro,"
        " cidade, uf, cep, refe_latitude, refe_longitude) VALUES"
        " (701, 'Açougue Sul Ltda', 'AÇOUGUE SÃO JOÃO', '12345678000195', '" +
        std::string(48, 'R') +
        "', '1234', 'Centro', 'Anápolis', 'GO', '75000-100', -16.32861111, -48.95305556),"
        " (702, 'Norte Foods', 'NORTE', '98765432000110', 'Av. Norte', '9', 'Downtown', 'Miami', 'EX', '', NULL, NULL);"
        "INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf, codigo_municipio_ibge) VALUES (95001, 'Anápolis', "
        "'GO', 5201108);"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,"
        " ordem_carregamento) VALUES (301, 300, 1, 701, 1), (302, 300, 1, 701, 1), (303, 300, 1, 702, 2);"
        "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, valor_total, situacao) VALUES"
        " (401, 5001, 1500.25, 'A'), (402, 5002, 820, 'A');"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, sequencial_pedido, "
        "codigo_empresa,"
        " codigo_cliente, id_nota_fiscal, valor_total, uf, uf_dest) VALUES"
        " (1, 300, 301, 1, 701, 401, 1500.25, 'GO', 'GO'), (2, 300, 302, 1, 701, 402, 820, 'GO', 'MT');"
        "INSERT INTO norva_fis.cte_viagem (id_cte_viagem) VALUES (501);"
        "INSERT INTO norva_fis.cte (id_cte, id_cte_viagem, numero_cte, valor_prestacao_servico_total, situacao) VALUES"
        " (601, 501, 9001, 150.5, 'A'), (602, 501, 9002, 90, 'A'), (603, 501, 9003, 70, 'C');"
        "INSERT INTO norva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_pedido) "
        "VALUES"
        " (1, 501, 601, 301), (2, 501, 602, 302), (3, 501, 603, 301)");
  }
  void TearDown() override {
    // The environment belongs to the whole process, so the code is removed here to keep it from
    // leaking into tests that run later.
    unsetenv("RECV_TRAFEGUS_APP_CODE");
    IntegracaoTest::TearDown();
  }

  // The form as the manager opens it, without the send.
  ComponentPtr<TF_IntegracaoMonitoramentoViagens> Abre(int empresa = 1) {
    // Company and load are set before FormShow, which fills the captions and vIdApi from them. It
    // is called directly, so a test can inspect the form or press a button without a modal loop.
    auto form = MakeComponent<TF_IntegracaoMonitoramentoViagens>(nullptr);
    form->vCodigoEmpresa = empresa;
    form->vSequencialRomaneio = 300;
    form->Acesso.TempoLimiteMs = 3000;
    form->FormShow(nullptr);
    return form;
  }
  std::vector<std::string> Textos(const TF_IntegracaoMonitoramentoViagens& form) {
    std::vector<std::string> textos;
    // Linhas holds two entries per written line, with the text at the even index. Three lines
    // therefore have their texts at 0, 2 and 4, and the last text sits at size minus 2; other
    // tests index it directly by this rule.
    for (size_t i = 0; i < form.Linhas.size(); i += 2) textos.push_back(form.Linhas[i].Texto);
    return textos;
  }
  std::vector<std::string> Pedidos() {
    std::vector<std::string> feitos;
    // Method and path are joined in the order of arrival, so comparing the whole list checks the
    // sequence and also proves that no extra call was made.
    for (const auto& r : api.Recebidos()) feitos.push_back(r.Metodo + " " + r.Caminho);
    return feitos;
  }
  std::string Estado() {
    // NULL becomes "-", which keeps a load that never got a state apart from one whose state is
    // '0'.
    return Scalar("SELECT coalesce(status_monitoramento, '-') FROM norva_ven.romaneio WHERE sequencial_romaneio = 300");
  }
  // Trafegus answering every step as a known or accepted record.
  static TResposta Aceita(const TPedidoRecebido& r) {
    // Any lookup finds a record with code 11, so vehicle, driver and carrier count as known and
    // are not posted. Only the trip insertion returns an id, 7788, and whatever is left, such as
    // the status change, gets 201. Being static, the function can be assigned to the stub and
    // called from lambdas that capture nothing.
    if (r.Metodo == "GET") return TResposta(200, R"({"codigo":"11"})");
    if (r.Caminho == "/viagem") return TResposta(200, R"({"cod_viagem":"7788"})");
    return TResposta(201, "{}");
  }

  // Clicks and dialog answers are queued here before ShowModal, because that call does not return
  // until the form closes. Verify then checks that the script was played out.
  recv::testing::ScriptedDriver ui;
};

TEST_F(MonitoramentoFormTest, RegistryEntryWithoutParametersWritesTheLoginLinesAndAnEmptyRedLine) {
  // Company 3 has no parameter row, so no API is found and vIdApi stays 0. Creating the entry
  // already runs the send: the lines below exist without any click, and the form is never shown.
  TForm* criado = CriaEntrada("TF_IntegracaoMonitoramentoViagens", {.Empresa = 3, .ChaveNota = "300"});
  ASSERT_NE(criado, nullptr);
  // The entry returns a raw pointer that the caller must own. The null check comes first, and the
  // reference taken next is valid only as long as this owner lives.
  ComponentPtr<TForm> dono(criado);
  auto& form = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(*criado);
  EXPECT_FALSE(form.Visible());
  EXPECT_EQ(form.vIdApi, 0);
  EXPECT_EQ(Textos(form),
            (std::vector<std::string>{
                "Atenção, recurso login não parametrizado no Console de Integração",
                "Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.", ""}));
  // Index 4 is the text of the third line, the empty one that closes the run.
  EXPECT_EQ(form.Linhas[4].Cor, clRed);
  EXPECT_FALSE(form.vViagemFaturada());
  EXPECT_NE(form.TextoRetorno().find("Atenção, recurso login"), std::string::npos);
  EXPECT_TRUE(api.Recebidos().empty());
}

TEST_F(MonitoramentoFormTest, ManagerOnScreenTakesEveryLineAndTheMemoStaysEmpty) {
  TLogGerenciador gerenciador;
  // The publication lasts for this scope. It is declared after the manager and before the form, so
  // destruction runs in the needed order: form first, then the publication, then the object it
  // points to.
  TPublicaFormulario<IEDocLog> publicado{F_eDoc, &gerenciador};
  // The answers must be in place before CriaEntrada, since the send happens inside it.
  api.Responde = &Aceita;
  TForm* criado = CriaEntrada("TF_IntegracaoMonitoramentoViagens", {.Empresa = 1, .ChaveNota = "300"});
  ComponentPtr<TForm> dono(criado);
  auto& form = dynamic_cast<TF_IntegracaoMonitoramentoViagens&>(*criado);
  EXPECT_TRUE(form.vViagemFaturada());
  // An empty memo together with the filled list below shows that lines go to the manager instead
  // of to both places.
  EXPECT_EQ(form.TextoRetorno(), "");
  ASSERT_FALSE(gerenciador.Linhas.empty());
  EXPECT_EQ(gerenciador.Linhas.front().first, "Buscando veículo");
  EXPECT_EQ(gerenciador.Linhas.back().first, "Viagem Efetivada com sucesso!");
  EXPECT_EQ(gerenciador.Linhas.back().second, clGreen);
}

TEST_F(MonitoramentoFormTest, SendChainRegistersTheTripAndStartsItInOneRun) {
  api.Responde = &Aceita;
  auto form = Abre();
  // The plate is stored as 'ABC 1D23'; the caption and the lookup path both use it without the
  // blank.
  EXPECT_EQ(form->dbPlaca->Caption(), "ABC1D23");
  // Despite its name, this label shows the load's driver, not the carrier's company name.
  EXPECT_EQ(form->dbTransportador->Caption(), "Carlos Souza");
  form->btn_EnviaClick(nullptr);
  // Three lookups that find their record lead straight to the trip, with no registration in
  // between. The 7788 in the last path is the cod_viagem that the POST just before it returned.
  EXPECT_EQ(Pedidos(),
            (std::vector<std::string>{"GET /veiculo/ABC1D23", "GET /motorista/12345678909",
                                      "GET /transportador/11444777000161", "POST /viagem", "PUT /viagem/7788/status"}));
  for (const auto& r : api.Recebidos()) EXPECT_EQ(r.AppTrafegus, "417") << r.Caminho;
  // State 2 is reached only after the start was accepted; an insertion alone leaves 1, as the
  // second half of this test shows.
  EXPECT_EQ(Estado(), "2");
  EXPECT_EQ(Scalar("SELECT id_viagem_trafegus FROM norva_ven.romaneio WHERE sequencial_romaneio = 300"), "7788");
  EXPECT_TRUE(form->vViagemFaturada());
  EXPECT_EQ(Scalar("SELECT identificador || '|' || mensagem_retorno FROM norva_mat.integracao_log"
                   " WHERE identificador LIKE 'InserirViagem%'"),
            "InserirViagem Romaneio: 300 INCLUSÃO|Sucesso");
  // credentials travel only in the header
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE concat(json_envio, json_retorno,"
                   " mensagem_retorno, identificador) LIKE '%SenhaTrafegus%'"),
            "0");

  // the start refused: the trip stays inserted (state 1) and the run still counts as sent
  Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '0'");
  // The state was put back to '0' first, because a load in state 2 is turned away by the button's
  // check. Everything but the PUT is still accepted, so the failure falls exactly between
  // insertion and start.
  api.Responde = [](const TPedidoRecebido& r) {
    return r.Metodo == "PUT" ? TResposta(400, "status invalido") : Aceita(r);
  };
  form->btn_EnviaClick(nullptr);
  EXPECT_EQ(Estado(), "1");
  EXPECT_TRUE(form->vViagemFaturada());
  // The body of the refused answer is itself the last line shown to the clerk.
  EXPECT_EQ(Textos(*form).back(), "status invalido");
}

TEST_F(MonitoramentoFormTest, TripDocumentListsThePlacesWithTheirCteAndNotes) {
  auto form = Abre();
  // The document is requested directly, with no button pressed, so the test supplies the company
  // itself.
  form->Acesso.vCodigoEmpresa = 1;
  auto documento = nlohmann::ordered_json::parse(form->Acesso.DocumentoViagem());
  // This is a reference into the parsed document, not a copy. Replacing the two times further down
  // therefore also changes what the final comparison sees.
  auto& viagem = documento["viagem"][0];
  // The times need milliseconds and a zone, either Z or an offset such as -03:00.
  const std::regex iso(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}(Z|[+-]\d{2}:\d{2}))");
  EXPECT_TRUE(std::regex_match(viagem["viag_previsao_inicio"].get<std::string>(), iso));
  EXPECT_TRUE(std::regex_match(viagem["viag_previsao_fim"].get<std::string>(), iso));
  // The forecasts depend on the moment of the run. Once their format is checked, fixed words take
  // their place so the rest can be compared exactly.
  viagem["viag_previsao_inicio"] = "INICIO";
  viagem["viag_previsao_fim"] = "FIM";
  // The seeded street has 48 characters. As a stop it is cut to 44 before ",1234" is added, while
  // the destination keeps all 48 and no number.
  const std::string rua44(44, 'R');
  const auto local = [&](bool destino) {
    // The place takes the trade name without accents, the postcode without its hyphen and the city
    // as its IBGE code. Coordinates are cut to six decimals, not rounded: -48.95305556 gives
    // -48.953055, where rounding would end in 056.
    auto l = nlohmann::ordered_json{{"vloc_descricao", "ACOUGUE SAO JOAO"},
                                    {"logradouro", destino ? std::string(48, 'R') : rua44 + ",1234"},
                                    {"complemento", ""},
                                    {"cep", "75000100"},
                                    {"numero", "1234"},
                                    {"bairro", "Centro"},
                                    {"cida_descricao_ibge", "5201108"},
                                    {"sigla_estado", "GO"},
                                    {"pais", ""},
                                    {"refe_latitude", "-16.328611"},
                                    {"refe_longitude", "-48.953055"}};
    return l;
  };
  // The cargo value is the sum of both notes, 1500.25 + 820 = 2320.25, written with a point,
  // whereas the CT-e and note values below use a comma. The origin comes from the company's row
  // and keeps its accents. An ordered type is used because key order is part of the expected text.
  auto esperado = nlohmann::ordered_json::parse(R"({"viagem":[{
    "viag_codigo_externo":"300","viag_ttra_codigo":"2","viag_pgpg_codigo":"88",
    "documento_transportador":"11444777000161","viag_valor_carga":"2320.25",
    "veiculos":[{"placa":"ABC 1D23"}],"motoristas":[{"cpf_moto":"12345678909"}],
    "viag_previsao_inicio":"INICIO","viag_previsao_fim":"FIM","coordenadas":"abc~xyz",
    "origem":{"vloc_descricao":"Frigorífico Serra","logradouro":"Rod. GO-060","complemento":"","cep":"74000000",
              "numero":"KM 12","bairro":"Zona Rural","cida_descricao_ibge":"Goiânia","sigla_estado":"GO","pais":"",
              "refe_latitude":"","refe_longitude":""}}]})");
  auto sul = local(false);
  // Each CT-e brings the note of its own order: 9001 goes with order 301 and note 5001, 9002 with
  // order 302 and note 5002. Trailing zeros are dropped, so 150.5 becomes "150,5" and 90 stays
  // "90".
  sul["conhecimentos"] = nlohmann::ordered_json::parse(R"([
    {"vlco_numero":"9001","vlco_valor":"150,5","notas_fiscais":[{"vnfi_numero":"5001","vnfi_pedido":"301","vnfi_valor":"1500,25"}]},
    {"vlco_numero":"9002","vlco_valor":"90","notas_fiscais":[{"vnfi_numero":"5002","vnfi_pedido":"302","vnfi_valor":"820"}]}])");
  // Two orders for the same customer make a single stop, and the customer abroad makes none.
  esperado["viagem"][0]["locais"] = nlohmann::ordered_json::array({sul});
  auto destino = local(true);
  // The destination repeats the last remaining customer but carries only the first CT-e.
  destino["conhecimentos"] = nlohmann::ordered_json::array({sul["conhecimentos"][0]});
  esperado["viagem"][0]["destino"] = destino;
  // Comparing the dumped text makes key order count, as well as whether a value is a string or a
  // number.
  EXPECT_EQ(documento.dump(2), esperado.dump(2));
  // 44 characters of street plus the five of ",1234" give 49.
  EXPECT_EQ(viagem["locais"][0]["logradouro"].get<std::string>().size(), 49u);
  // written with two blanks per level
  EXPECT_EQ(form->Acesso.DocumentoViagem().substr(0, 16), "{\n  \"viagem\": [\n");
}

TEST_F(MonitoramentoFormTest, ChecksByProviderStateAndButton) {
  // Company 2 is set to layout 'P' with API 7, so the same load can be checked under either
  // provider. The conflict clauses let this work whether or not the rows already exist.
  Exec(
      "INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)"
      " VALUES (7, 'PathFind', 'http://127.0.0.1:1', 'u', 's');"
      "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'Filial') ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind) VALUES (2, 'P', 7)"
      " ON CONFLICT (codigo_empresa) DO UPDATE SET layout_integracao = 'P', id_api_carga_pathfind = 7");
  // A state means different things per provider: 3 is cancelled for company 1 but released for
  // company 2. For company 2 the checks add up instead of stopping at the first, so the line about
  // order 301 follows the state's line. The blank at the end of that line is part of the message.
  const struct {
    int empresa;
    const char* estado;
    const char* botao;
    std::vector<std::string> linhas;
  } casos[] = {
      {1, "1", "Envia", {"Atenção Viagem Agendada, utilize a opção resolve!"}},
      {1, "2", "Envia", {"Atenção Viagem Enviada!"}},
      {1, "3", "Envia", {"Atenção Viagem Cancelada"}},
      {1, "0", "Resolve", {"Atenção, viagem não enviada, utilize o botão Envia"}},
      {1, "3", "Cancela", {"Atenção, Viagem Cancelada"}},
      {2, "3", "Envia", {"Viagem Liberada", "Atenção, pedido 301 não possui id de monitoramento informado "}},
      {2,
       "2",
       "Envia",
       {"Viagem em Liberação, utilize a opção Resolve",
        "Atenção, pedido 301 não possui id de monitoramento informado "}},
      {2,
       "1",
       "Cancela",
       {"Atenção viagem não liberada!", "Atenção, pedido 301 não possui id de monitoramento informado "}},
      {2, "0", "Envia", {"Atenção, pedido 301 não possui id de monitoramento informado "}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.botao) + " " + c.estado + " " + std::to_string(c.empresa));
    // The load moves to the case's company along with the state, and the form opened next starts
    // with no lines from the case before.
    Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '" + std::string(c.estado) +
         "', codigo_empresa = " + std::to_string(c.empresa));
    auto form = Abre(c.empresa);
    // A click would normally lead here; calling the check alone means naming the button by hand,
    // since the same state gives different lines for different buttons.
    form->actionButton = c.botao;
    EXPECT_FALSE(form->ValidaParametrizacao(form->vIdApi, c.empresa == 1 ? "T" : "P"));
    EXPECT_EQ(Textos(*form), c.linhas);
    // 999 is no HTTP status, so a refusal by the form's own checks can be told from an answer of
    // the provider.
    EXPECT_EQ(form->Acesso.vStatusCode, 999);
    EXPECT_TRUE(form->Acesso.vErro);
  }
  // route ids present, no stop: the load's first order is named
  Exec(
      "UPDATE norva_ven.pedido SET rota_monitoramento_id = 'R-1'; UPDATE norva_ven.romaneio SET status_monitoramento = "
      "'0'");
  // The load still belongs to company 2 from the last case of the loop, which this step relies on.
  // With route ids filled in, the check moves on to the stop, and though every order lacks one,
  // only 301 is named.
  auto form = Abre(2);
  form->actionButton = "Envia";
  EXPECT_FALSE(form->ValidaParametrizacao(7, "P"));
  EXPECT_EQ(Textos(*form), std::vector<std::string>{"Atenção, pedido 301 não possui poi de monitoramento informado "});

  // no PGR code: its line, nothing called, no failure record
  Exec(
      "UPDATE norva_ven.parametros SET codigo_pgr_padrao = NULL WHERE codigo_empresa = 1;"
      "UPDATE norva_ven.romaneio SET status_monitoramento = NULL, codigo_empresa = 1");
  // The state is NULL here and adds no line of its own, so an unset state is treated as not yet
  // sent.
  auto semPgr = Abre();
  semPgr->btn_EnviaClick(nullptr);
  EXPECT_EQ(Textos(*semPgr),
            std::vector<std::string>{"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não "
                                     "parametrizada. Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"});
  EXPECT_TRUE(api.Recebidos().empty());
  EXPECT_EQ(Linhas(), 0);
}

TEST_F(MonitoramentoFormTest, CancelAskedOnTheShownFormRunsOnlyOnYes) {
  // State 2 lets the cancel button through, and the stored trip id is what ends up in the
  // request's path.
  Exec("UPDATE norva_ven.romaneio SET status_monitoramento = '2', id_viagem_trafegus = 7788");
  auto form = Abre();
  api.Resposta = TResposta(201, "{}");
  // The answers are used in order: the first click meets No, the second Yes.
  ui.ExpectMessage("Atenção! Confirma o cancelamento?!").Answer(mrNo);
  ui.ExpectMessage("Atenção! Confirma o cancelamento?!").Answer(mrYes);
  ui.OnForm("F_IntegracaoMonitoramentoViagens").Click("btnCancela").Click("btnCancela").Close();
  form->ShowModal();
  ui.Verify();
  // Two clicks but a single PUT: the refused question sent nothing.
  EXPECT_EQ(Pedidos(), std::vector<std::string>{"PUT /viagem/7788/status"});
  EXPECT_EQ(Estado(), "3");
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"CancelarViagem", "Viagem Cancelada com sucesso!"}));
}

TEST_F(MonitoramentoFormTest, FailureLinesByButtonAndStatusWithTheirRecord) {
  const struct {
    const char* botao;
    int status;
    const char* linha;
    TColor cor;
  } casos[] = {
      {"btn_Envia", 401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", clRed},
      {"btn_Envia", 404, "Falha de Comunicação, verifique a URL no Cadastro de API", clRed},
      {"btn_Envia", 403, "Falha de Comunicação, verifique as regras de Acesso a Internet", clRed},
      {"btnCorrige", 404, "", clBlack},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.botao) + " " + std::to_string(c.status));
    // The state is chosen to pass each button's own check, '0' for the send and '1' for the
    // resolve, so the run gets as far as the failure under test. Old log rows go too.
    Exec("DELETE FROM norva_mat.integracao_log; UPDATE norva_ven.romaneio SET status_monitoramento = '" +
         std::string(std::string(c.botao) == "btn_Envia" ? "0" : "1") + "', id_viagem_trafegus = 7788");
    // Clearing the callback makes the stub fall back on the one fixed answer set next.
    api.Responde = nullptr;
    api.Resposta = TResposta(c.status, "recusado");
    // Resolve stops at its missing resource: a red line, then the silent stop as an empty line
    if (std::string(c.botao) == "btnCorrige")
      Exec("DELETE FROM norva_mat.integracao_recurso WHERE id_integracao_recurso = 86");
    auto form = Abre();
    ui.OnForm("F_IntegracaoMonitoramentoViagens").Click(c.botao).Close();
    form->ShowModal();
    ui.Verify();
    ASSERT_FALSE(form->Linhas.empty());
    // The last text is at size minus 2. The size is unsigned, so an empty list would wrap around;
    // the assertion above rules that out.
    const auto& ultima = form->Linhas[form->Linhas.size() - 2];
    EXPECT_EQ(ultima.Texto, c.linha);
    EXPECT_EQ(ultima.Cor, c.cor);
  }
  // the send's failure record names the step and keeps the status
  Exec("DELETE FROM norva_mat.integracao_log; UPDATE norva_ven.romaneio SET status_monitoramento = '0'");
  // The callback is still cleared from the loop, so the first lookup already gets 401. The
  // resource deleted for the last case is not needed, because the chain ends at the vehicle.
  api.Resposta = TResposta(401, "recusado");
  auto form = Abre();
  form->btn_EnviaClick(nullptr);
  // The log was emptied beforehand, so this reads the record of this send. It keeps the message
  // shown to the clerk rather than the raw body "recusado", and its key is the load number.
  EXPECT_EQ(Scalar("SELECT identificador || '|' || json_retorno || '|' || chave || '|' || situacao"
                   " FROM norva_mat.integracao_log"),
            "BuscarVeiculo Placa: ABC1D23 INCLUSÃO|Acesso não Autorizado, verifique as Credenciais no Cadastro de API|"
            "300|Integração Pendente (Cliente)");
}

TEST_F(MonitoramentoFormTest, UnknownDriverRejectedStopsTheSendBeforeTheCarrier) {
  api.Responde = [](const TPedidoRecebido& r) {
    // rfind with position 0 is a prefix test, so it covers both the lookup and the registration.
    // The lookup answers without a code, meaning unknown driver. The registration is refused with
    // status 200 and an error list, so the failure can only be found in the body.
    if (r.Caminho.rfind("/motorista", 0) == 0)
      return r.Metodo == "GET" ? TResposta(200, "{}") : TResposta(200, R"({"error":["CPF inválido"]})");
    return Aceita(r);
  };
  auto form = Abre();
  form->btn_EnviaClick(nullptr);
  // The vehicle is known and needs no POST; the driver's POST is the last call, with no carrier
  // lookup or trip after it.
  EXPECT_EQ(Pedidos(),
            (std::vector<std::string>{"GET /veiculo/ABC1D23", "GET /motorista/12345678909", "POST /motorista"}));
  EXPECT_EQ(Textos(*form).back(), R"(Falha! ["CPF inválido"])");
  // The state is still NULL, so a send that breaks off before the trip leaves the load free to be
  // sent again.
  EXPECT_EQ(Estado(), "-");
  EXPECT_FALSE(form->vViagemFaturada());
}

TEST_F(MonitoramentoFormTest, RoutePlannerSendConfirmsTheLoadingAndAsksForTheRelease) {
  // API 7 is pointed at the stub and company 1 is switched to layout 'P'. All three orders receive
  // the same route and stop, which matters for the body checked below.
  Exec(std::string("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha)"
                   " VALUES (7, 'PathFind', 'OPER9', '") +
       api.Url() +
       "', 'roteiro', 'uuid-secreto');"
       "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
       " stored_procedure) VALUES (71, 7, 'Authenticate', '/auth'), (72, 7, 'confirmarCarregamento', "
       "'/rotas/confirmar'),"
       " (73, 7, 'consultarliberacaoViagem', '/rotas/:idRoute/liberar');"
       "UPDATE norva_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 7 WHERE codigo_empresa = 1;"
       "UPDATE norva_ven.pedido SET rota_monitoramento_id = 'R-77', rota_monitoramento_poi = 'POI-1'");
  api.Responde = [](const TPedidoRecebido& r) {
    // The login must return a token before anything else; the release answers 202, accepted but
    // not finished.
    if (r.Caminho == "/auth") return TResposta(200, R"({"token":"tok-1"})");
    if (r.Caminho == "/rotas/confirmar") return TResposta(200, "{}");
    return TResposta(202, "{}");
  };
  auto form = Abre();
  EXPECT_EQ(form->vIdApi, 7);
  EXPECT_EQ(form->dbCodTransportador->Caption(), "50");  // the driver's code on the route planner's loads
  form->btn_EnviaClick(nullptr);
  // The :idRoute part of the configured path is filled with the orders' route id, R-77.
  EXPECT_EQ(Pedidos(), (std::vector<std::string>{"POST /auth", "POST /rotas/confirmar", "POST /rotas/R-77/liberar"}));
  EXPECT_EQ(api.Recebidos()[1].Autorizacao, "Bearer tok-1");
  // Three orders share route R-77 and stop POI-1, yet the body names each once: orders are grouped
  // by route and repeated stops are dropped.
  EXPECT_EQ(api.Recebidos()[1].Corpo, R"([{"idRoute":"R-77","pois":["POI-1"]}])");
  // For this provider state 2 means the release is pending, the same state the checks answer with
  // "Viagem em Liberação".
  EXPECT_EQ(Estado(), "2");
  EXPECT_FALSE(form->vViagemFaturada());  // the release is only requested
  EXPECT_EQ(Textos(*form).front(), "Integração Monitoramento de Viagens..");
}

}  // namespace
