// Ravex (layout "X") on the trip-monitoring form against a stub of the provider on 127.0.0.1:
// the resource frame (success test, reply field, failure fields and modes), the master-data
// members with their write-backs, the orders, the invoiced trip with its deliveries, invoices
// and items, and its cancellation.
#include "integrations/U_IntegracaoMonitoramentoViagens.h"

#include "core/clausula_in.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/ui/testing/scripted_driver.h"

#include <nlohmann/json.hpp>

#include <map>

namespace {

using json = nlohmann::ordered_json;

// Fixture for the whole form: SetUp fills the database with one load and its master data, points
// API 9 at the local stub, and the tests then drive the form's buttons or single Ravex members.
// Three things are compared afterwards: the requests the stub received, the lines the form wrote,
// and the ids written back to the tables. Ids of the form R-n come from a counter, so the number
// in an id also tells at which step it was handed out.
class RavexTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    // Resource paths come in three shapes. A ":name" part is replaced by a value, as in
    // /estado/:estadoId/cidade/:nome; a path ending in "/" gets its key appended, giving
    // /transportadora/11444777000161; "/rotas?" gets a query string. The data is deliberately
    // uneven: order 301 has no delivery place and its customer has an address in GO, while order
    // 302 points to delivery place 801 in MT. The parameters use ON CONFLICT so that a row already
    // there for company 1 is changed instead of failing the insert.
    Exec(
        std::string("INSERT INTO norva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES"
                    " (9, 'Ravex', '") +
        api.Url() +
        "', 'frigo', 'SenhaRavex');"
        "INSERT INTO norva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso,"
        " stored_procedure) VALUES (90, 9, 'Authenticate', '/token'),"
        " (91, 9, 'enviarGrupoReferencia', '/grupo'), (92, 9, 'obterEstado', '/estado?sigla=:sigla&pais=:pais'),"
        " (93, 9, 'obterCidade', '/estado/:estadoId/cidade/:nome'), (94, 9, 'enviarPontoReferencia', '/ponto'),"
        " (95, 9, 'enviarProdutos', '/produto'), (96, 9, 'enviarPedido', '/pedido'),"
        " (97, 9, 'enviarItensPedido', '/pedido/:id_pedido/item'), (98, 9, 'enviarTipoVeiculo', '/tipo'),"
        " (99, 9, 'localizarTransportadora', '/transportadora/'), (100, 9, 'enviarVeiculo', '/veiculo'),"
        " (101, 9, 'localizarViagemFaturadaIdentificador', '/vf/identificador/'),"
        " (102, 9, 'enviarViagemFaturada', '/vf'),"
        " (103, 9, 'localizarEntrega', '/vf/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido'),"
        " (104, 9, 'enviarEntregas', '/vf/:id_viagem_monitoramento/entrega'),"
        " (105, 9, 'enviarNotasFiscais', '/vf/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nf'),"
        " (106, 9, 'enviarItensNotasFiscais',"
        "  '/vf/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nf/:id_integracao_monitoramento_nota/item'),"
        " (107, 9, 'cancelarViagemFaturada', '/vf/:id_viagem_monitoramento/cancelar'),"
        " (108, 9, 'obterRotas', '/rotas?'), (109, 9, 'obterItensRota', '/rotas/:id_rota/itens'),"
        " (110, 9, 'cancelarRota', '/rota/:roteiro_integracao_ravex/cancelar'),"
        " (111, 9, 'cancelarPedido', '/rota/:roteiro_integracao_ravex/pedidos'),"
        " (112, 9, 'AlterarPontoReferencia', '/ponto/'), (113, 9, 'alterarVeiculo', '/veiculo/');"
        "INSERT INTO norva_ven.parametros (codigo_empresa, layout_integracao, id_api_ravex, id_empresa_ravex,"
        " id_embarcador_ravex) VALUES (1, 'X', 9, 77, 55) ON CONFLICT (codigo_empresa) DO UPDATE SET"
        " layout_integracao = 'X', id_api_ravex = 9, id_empresa_ravex = 77, id_embarcador_ravex = 55;"
        "INSERT INTO norva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (10, 'Varejo');"
        "INSERT INTO norva_ven.entidade (id_entidade, nome, fone, celular) VALUES (981, 'Sul', NULL, '(62) "
        "99999-0001');"
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, sequencial_tipo_cliente, razao_social, cgc,"
        " inscricao_estadual, email, contato, endereco, numero, bairro, cidade, uf, cep, refe_latitude, refe_longitude)"
        " VALUES (701, 981, 10, 'Acougue Sul Ltda', '12345678000195', '101', 'sul@ex.com', 'Ana', 'Rua A', '10',"
        " 'Centro', 'Anapolis', 'GO', '75000-100', -16.5, -48.25),"
        " (702, NULL, 10, 'Mercado Norte', '98765432000110', '202', NULL, NULL, 'Rua B', '20', 'Vila', 'Goiania',"
        " 'GO', '74000-000', NULL, NULL);"
        "INSERT INTO norva_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, "
        "cidade,"
        " uf, cep, latitude, longitude) VALUES (801, 702, 'Av. Mato', '5', 'Porto', 'Cuiaba', 'MT', '78000-000', -15.6,"
        " -56.1);"
        "INSERT INTO norva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES"
        " (20, 'Transportes Cerrado', '11444777000161');"
        "INSERT INTO norva_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES"
        " (30, 'Truck', 45.5, 12000.75);"
        "INSERT INTO norva_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, codigo_proprietario,"
        " codigo_tipo, tara_kg, numero_patrimonio, ativo_inativo) VALUES (40, 'ABC1D23', '02', 20, 30, 8500.5,"
        " 'F-12', 'A'), (41, 'XYZ9K87', '00', 20, 30, 9100, 'F-13', 'A');"
        "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, situacao, data_saida,"
        " km_final) VALUES (300, 1, 40, 'A', '2026-03-05 14:07:09', 120.5);"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida_indea, "
        "peso_bruto,"
        " peso_liquido) VALUES (901, 'P001', 'Picanha', 'KG', 1.5, 1.25), (902, 'P002', 'Costela', 'CX', 20, 18.5);"
        "INSERT INTO norva_ven.pedido (sequencial_pedido, sequencial_romaneio, codigo_empresa, codigo_cliente,"
        " sequencial_local_entrega, ordem_carregamento, valor, observacao, data_entrega, data_emissao) VALUES"
        " (301, 300, 1, 701, NULL, 1, 1500.25, 'Entregar cedo', '2026-03-06 08:00:00', '2026-03-01 10:30:00'),"
        " (302, 300, 1, 702, 801, 2, 820, NULL, NULL, '2026-03-02 09:00:00');"
        "INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
        " valor_unitario, expedido, quantidade_peso) VALUES (3011, 301, 901, 10, 12.5, 1, 10.04),"
        " (3012, 301, 902, 5, 30, 1, 20.03), (3021, 302, 901, 2, 12.5, 0, NULL);"
        "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, numero_documento, serie, situacao) VALUES"
        " (401, 5001, '1', 'A'), (402, 5002, '1', 'A');"
        "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_romaneio, sequencial_pedido, "
        "codigo_empresa,"
        " codigo_cliente, id_nota_fiscal, valor_total, peso_bruto, peso_liquido, quantidade_volumes, situacao) VALUES"
        " (1, 300, 301, 1, 701, 401, 1500.25, 100.5, 98.25, 10, 'I'), (2, 300, 302, 1, 702, 402, 820, 40, 38, 4, 'I');"
        "INSERT INTO norva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida,"
        " quantidade, valor_unitario, quantidade_volumes) VALUES (4011, 401, 'P001', 'Picanha', 'KG', 10.5, 12.5, 2),"
        " (4012, 401, 'P002', 'Costela', 'CX', 2, 30, 2), (4021, 402, 'P001', 'Picanha', 'KG', 4, 12.5, 1);"
        "INSERT INTO norva_fis.cte_viagem (id_cte_viagem) VALUES (501);"
        "INSERT INTO norva_fis.cte (id_cte, id_cte_viagem, numero_cte, data_emissao, valor_total_carga, situacao)"
        " VALUES (601, 501, 9001, '2026-03-05 15:00:00', 1234.5, 'A');"
        "INSERT INTO norva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_pedido)"
        " VALUES (1, 501, 601, 301)");
    // The handler captures the fixture and reads "respostas" at the moment a request arrives, so a
    // test may replace the map between two clicks without installing a new handler. The token is
    // answered before the map is consulted, which means an entry there cannot alter the login.
    api.Responde = [this](const TPedidoRecebido& r) {
      if (r.Caminho == "/token") return TResposta(200, R"({"access_token":"tok-ravex"})");
      // The first matching prefix wins, and a std::map walks its keys in sorted order, so a short
      // prefix is tried before a longer one that begins with it: "GET /vf/" comes before "GET
      // /vf/identificador/300". Two such entries with different replies would always give the
      // shorter one's reply.
      for (const auto& [prefixo, resposta] : respostas)
        if ((r.Metodo + " " + r.Caminho).rfind(prefixo, 0) == 0) return resposta;
      // A request without an entry succeeds and receives the next id. The counter moves only here,
      // so canned replies and the token use up no number. An unplanned request that lands here
      // shifts the later R-n ids and breaks the tests that name them.
      return TResposta(200, R"({"success":true,"data":"R-)" + std::to_string(++gerado) + "\"}");
    };
  }

  // Gives a new form for company 1 and load 300, both set before FormShow runs. Tests that check a
  // second run call it again, so that run starts with no lines and no datasets left over from the
  // first and must rely on what is stored in the database.
  ComponentPtr<TF_IntegracaoMonitoramentoViagens> Abre() {
    auto form = MakeComponent<TF_IntegracaoMonitoramentoViagens>(nullptr);
    form->vCodigoEmpresa = 1;
    form->vSequencialRomaneio = 300;
    form->Acesso.TempoLimiteMs = 3000;
    form->FormShow(nullptr);
    return form;
  }
  // A member's result, or "abort" for the silent abort.
  static std::string Resultado(const std::function<bool()>& Membro) {
    // Only EAbort is turned into text. Another exception passes through and fails the test, so
    // "abort" cannot hide an unexpected error.
    try {
      return Membro() ? "true" : "false";
    } catch (const EAbort&) {
      return "abort";
    }
  }
  // The form's lines come in pairs with the text at the even index, hence the step of two. For the
  // same reason the colour of the last text is read at size() - 2 and not at size() - 1.
  std::vector<std::string> Textos(const TF_IntegracaoMonitoramentoViagens& form) {
    std::vector<std::string> textos;
    for (size_t i = 0; i < form.Linhas.size(); i += 2) textos.push_back(form.Linhas[i].Texto);
    return textos;
  }
  // Matches by prefix like the stub does, so a broad prefix also collects nested paths: "POST
  // /pedido" returns the order and its items, "POST /pedido/" just the items. Callers rely on
  // front(), back() or the trailing slash to pick the request they mean.
  std::vector<TPedidoRecebido> Feitos(const std::string& prefixo) {
    std::vector<TPedidoRecebido> feitos;
    for (const auto& r : api.Recebidos())
      if ((r.Metodo + " " + r.Caminho).rfind(prefixo, 0) == 0) feitos.push_back(r);
    return feitos;
  }
  // Joins the keys of the log rows with this identifier, in id order. A row with a null key adds
  // an empty string and "-" means there is no row, so "," stands for two rows without a key. The
  // suffix is part of the stored identifier and is added here so that tests pass the plain text.
  std::string Log(const std::string& identificador) {
    return Scalar(
        "SELECT coalesce(string_agg(coalesce(chave, ''), ',' ORDER BY id_integracao_log), '-') FROM "
        "norva_mat.integracao_log"
        " WHERE identificador = '" +
        identificador + " INCLUSÃO'");
  }

  // The orders "Envia Pedidos" integrates, listed on the module's own connection.
  static void Lista(std::initializer_list<double> Pedidos) {
    LimpaClausulaIn(1);
    for (double p : Pedidos) InsereClausulaIn(1, Variant(p));
  }

  // Keys hold the method, a space and the start of the path. Assigning a new map drops the earlier
  // entries, so whatever is not repeated goes back to the default success.
  std::map<std::string, TResposta> respostas;  // by "METHOD /path" prefix
  // Counts the default replies of one test, starting at 1 with the first use; googletest builds a
  // new fixture object for each test, so numbering does not carry over.
  int gerado = 0;
  recv::testing::ScriptedDriver ui;
};

// Walks one member through replies that differ in a single respect. Success needs both status 200
// and a JSON boolean true: the string "True", a missing field, status 404 with a true flag and a
// body that is not JSON all end in the silent abort.
TEST_F(RavexTest, SuccessIsStatus200WithSuccessExactlyTrue) {
  const struct {
    TResposta resposta;
    const char* resultado;
    const char* gravado;
  } casos[] = {
      {{200, R"({"success":true,"data":"G-1"})"}, "true", "G-1"},
      {{200, R"({"success":"True","data":"G-2"})"}, "abort", "-"},
      {{200, R"({"data":"G-3"})"}, "abort", "-"},
      {{200, R"({"success":false,"data":"G-4"})"}, "abort", "-"},
      {{404, R"({"success":true,"data":"G-5"})"}, "abort", "-"},
      {{200, "<html>erro</html>"}, "abort", "-"},
      // an object "data" is never matched: the id stays empty, the call still succeeds
      {{200, R"({"success":true,"data":{"id":"G-6"}})"}, "true", "-"},
  };
  for (const auto& c : casos) {
    // The id stored by an earlier case is cleared first; otherwise G-1 from the first case would
    // still be there when a later case expects "-".
    Exec("UPDATE norva_fin.tipo_cliente SET id_integracao_ravex = NULL");
    respostas = {{"POST /grupo", c.resposta}};
    auto form = Abre();
    form->Ravex.vSequencialPedido = 301;
    form->openQuerys("EnviaPedidoRavex");
    EXPECT_EQ(Resultado([&] { return form->Ravex.enviarGrupoReferencia(9, "enviarGrupoReferencia"); }), c.resultado)
        << c.resposta.Corpo;
    EXPECT_EQ(Scalar("SELECT coalesce(id_integracao_ravex, '-') FROM norva_fin.tipo_cliente"), c.gravado);
    // After a failure the access object keeps the status, resource, body sent and pending
    // identifier of the call, which is what these checks read. After a success just the status is
    // compared.
    const auto& a = form->Acesso;
    if (std::string(c.resultado) == "true") {
      EXPECT_EQ(Textos(*form).back(), "Tipo de Cliente enviado com sucesso...");
      EXPECT_EQ(a.vStatusCode, 200);
    } else {
      EXPECT_EQ(Textos(*form).back(), "Atenção! Falha no Envio do Grupo de Referência - " + c.resposta.Corpo +
                                          ", verifique no console de integração");
      EXPECT_EQ(form->Linhas[form->Linhas.size() - 2].Cor, clRed);
      EXPECT_EQ(a.vStatusCode, c.resposta.Status);
      EXPECT_EQ(a.vRecurso, "enviarGrupoReferencia");
      EXPECT_EQ(a.vJsonEnvio, R"({"nome":"Varejo"})");
      EXPECT_EQ(a.vIdentificador, "Envio de Grupo de Referência Pendente");
    }
  }
  // Two rows with an empty key, one for each case that returned true: G-1 and the reply whose
  // "data" is an object. The five aborted cases add nothing under this identifier.
  EXPECT_EQ(Log("Confirmação de Envio do Grupo de Referência Concluído"), ",");
}

// Covers a lack of configuration, not of connection: the password is null and the resource asked
// for does not exist. The login is examined first, so the sending member reports the login alone
// and aborts, while the state look-up goes on to report the resource too and returns false.
TEST_F(RavexTest, MissingLoginStopsBeforeAnyRequestOrSetsTheErrorForTheLookups) {
  Exec("UPDATE norva_mat.integracao_api SET senha = NULL");
  auto form = Abre();
  form->Ravex.vSequencialPedido = 301;
  form->openQuerys("EnviaPedidoRavex");
  EXPECT_EQ(Resultado([&] { return form->Ravex.enviarGrupoReferencia(9, "naoExiste"); }), "abort");
  EXPECT_EQ(Textos(*form),
            (std::vector<std::string>{"Enviando Tipo de Cliente...",
                                      "Atenção, recurso login não parametrizado no Console de Integração"}));
  EXPECT_EQ(form->Acesso.vIdentificador, "Autenticação Pendente");
  // 999 is set without any HTTP exchange, as the empty request list at the end of the test
  // confirms. It lets a configuration stop be told apart from a real status and from the 0 left by
  // a failed connection.
  EXPECT_EQ(form->Acesso.vStatusCode, 999);
  // the state look-up writes both lines and sets the run's error
  form->Linhas.clear();
  EXPECT_EQ(Resultado([&] { return form->Ravex.ObterEstado(9, "naoExiste"); }), "false");
  EXPECT_EQ(Textos(*form),
            (std::vector<std::string>{
                "Buscando Estado...", "Atenção, recurso login não parametrizado no Console de Integração",
                "Atenção, recurso naoExiste não parametrizado na API 9, verifique no console de Integração."}));
  EXPECT_TRUE(form->Acesso.vErro);
  EXPECT_EQ(form->Acesso.vIdentificador, "Recurso Pendente");
  EXPECT_TRUE(api.Recebidos().empty());
}

// Shows where the state and city ids are written and which data the look-ups read. Order 302 has a
// delivery place, so its ids go to that row and customer 702 stays untouched; order 301 has none,
// so customer 701 receives them. These look-ups take the id from the reply's "id" field, not from
// "data".
TEST_F(RavexTest, StateAndCityGoToTheDeliveryPlaceOrTheCustomer) {
  respostas = {{"GET /estado?sigla=MT", {200, R"({"success":true,"id":"UF-MT"})"}},
               {"GET /estado?sigla=GO", {200, R"({"success":true,"id":"UF-GO"})"}},
               {"GET /estado/UF-MT/cidade/Cuiaba", {200, R"({"success":true,"id":"C-CBA"})"}},
               {"GET /estado//cidade/Anapolis", {200, R"({"success":true,"id":"C-ANA"})"}}};
  auto form = Abre();
  auto& r = form->Ravex;
  for (double pedido : {302.0, 301.0}) {
    r.vSequencialPedido = pedido;
    r.openQuerys("EnviaPedidoRavex");
    // The stored state id is not seen by the row already open. Order 302 is opened again and asks
    // for /estado/UF-MT/cidade/Cuiaba; order 301 is not, so the state part of its path is empty
    // and the request is /estado//cidade/Anapolis, which is why the stub has an entry with the
    // double slash.
    EXPECT_EQ(Resultado([&] { return r.ObterEstado(9, "obterEstado"); }), "true");
    // the city is looked up with the order as read before the state was stored
    if (pedido == 302) r.openQuerys("EnviaPedidoRavex");
    EXPECT_EQ(Resultado([&] { return r.ObterCidade(9, "obterCidade"); }), "true");
  }
  EXPECT_EQ(Scalar("SELECT id_uf_ravex || '|' || id_cidade_ravex FROM norva_fin.local_entrega"), "UF-MT|C-CBA");
  EXPECT_EQ(Scalar("SELECT string_agg(codigo_cliente || ':' || coalesce(id_uf_ravex, '-') || '|' ||"
                   " coalesce(id_cidade_ravex, '-'), ',' ORDER BY codigo_cliente) FROM norva_fin.cliente"),
            "701:UF-GO|C-ANA,702:-|-");
  EXPECT_EQ(Feitos("GET /estado?").front().Caminho, "/estado?sigla=MT&pais=Brasil");

  // not found: a highlighted line, nothing stored, the order goes on; a failed call sets vErro
  Exec("UPDATE norva_fin.cliente SET id_uf_ravex = NULL, id_cidade_ravex = NULL");
  // Two different ways of not finding something, a 404 for the state and a 200 with "success"
  // false for the city. Both must be treated as a normal outcome that returns true and leaves
  // vErro unset.
  respostas = {{"GET /estado?", {404, "{}"}}, {"GET /estado/", {200, R"({"success":false})"}}};
  form->Linhas.clear();
  r.openQuerys("EnviaPedidoRavex");
  EXPECT_EQ(Resultado([&] { return r.ObterEstado(9, "obterEstado"); }), "true");
  EXPECT_EQ(Resultado([&] { return r.ObterCidade(9, "obterCidade"); }), "true");
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"Buscando Estado...", "Estado não encontrada",
                                                     "Buscando Cidade...", "Cidade não encontrada"}));
  // Index 2 is the second text, "Estado não encontrada", because of the paired lines.
  EXPECT_EQ(form->Linhas[2].Cor, clHighlight);
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_fin.cliente WHERE id_uf_ravex IS NOT NULL"), "0");
  EXPECT_FALSE(form->Acesso.vErro);
  // Pointing the API at a port where nothing listens turns the same call into a failed one. With
  // no reply there is no body either, so the message has nothing between the dash and the comma.
  Exec("UPDATE norva_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(PortaFechada()) + "'");
  EXPECT_EQ(Resultado([&] { return r.ObterEstado(9, "obterEstado"); }), "false");
  EXPECT_TRUE(form->Acesso.vErro);
  EXPECT_EQ(form->Acesso.vIdentificador, "Localiza ObterEstado Pendente");
  EXPECT_EQ(Textos(*form).back(), "Atenção! Falha no ObterEstado - , verifique no console de integração");
  // with the error set the look-ups make no request
  form->Linhas.clear();
  // True here means "nothing to stop for", not that an id was found. The state look-up still
  // writes its opening line before it tests the error, whereas the city look-up writes nothing, so
  // a caller must consult vErro and not the result alone.
  EXPECT_EQ(Resultado([&] { return r.ObterEstado(9, "obterEstado"); }), "true");
  EXPECT_EQ(Resultado([&] { return r.ObterCidade(9, "obterCidade"); }), "true");
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"Buscando Estado..."}));
}

// Numbers travel as strings, and their decimal sign depends on the member. Sending a vehicle gives
// "45.5" and "12000,75" in one body, while the vehicle type and the vehicle update give a comma in
// both. A change to shared formatting code would show up in these literals.
TEST_F(RavexTest, VehicleBodiesKeepTheCommaOnlyInTheVolumeAndCountTheAxles) {
  auto form = Abre();
  auto& r = form->Ravex;
  const struct {
    double veiculo;
    const char* eixos;
  } casos[] = {{40, "2"}, {41, "3"}};
  // The axle count follows the vehicle's tipo_rodado: '02' on vehicle 40 gives "2" and '00' on
  // vehicle 41 gives "3".
  for (const auto& c : casos) {
    r.AbreVeiculo(c.veiculo);
    EXPECT_EQ(Resultado([&] { return r.enviarVeiculoRavex(9, "enviarVeiculo"); }), "true");
    const auto corpo = json::parse(Feitos("POST /veiculo").back().Corpo);
    EXPECT_EQ(corpo["eixos"], c.eixos);
    EXPECT_EQ(corpo["peso"], "45.5");
    EXPECT_EQ(corpo["cubagem"], "12000,75");
    EXPECT_EQ(corpo["spot"], false);
  }
  EXPECT_EQ(json::parse(Feitos("POST /veiculo").front().Corpo)["tara"], "8500.5");
  EXPECT_EQ(
      Scalar("SELECT string_agg(id_integracao_ravex, ',' ORDER BY codigo_equipamento) FROM norva_fro.equipamento"),
      "R-1,R-2");
  // the vehicle type: capacities as the database renders them, the heaviest tare of the type
  r.AbreTipoVeiculo(40);
  EXPECT_EQ(Resultado([&] { return r.enviarTipoVeiculo(9, "enviarTipoVeiculo"); }), "true");
  EXPECT_EQ(
      Feitos("POST /tipo").back().Corpo,
      R"({"nome":"Transportes Cerrado","peso":"45,5","cubagem":"12000,75","tara":"9100","descricao":"","ehCavalo":false})");
  EXPECT_EQ(Scalar("SELECT id_integracao_ravex FROM norva_fro.tipo_frota"), "R-3");
  // the update: PUT to the owner's Ravex id, every capacity as rendered, a spot vehicle
  Exec("UPDATE norva_fro.proprietario SET id_integracao_ravex = 'T-20'");
  // The vehicle is opened after the type received R-3 and the owner T-20, since the body and the
  // path need both. The reply's id replaces the R-2 that vehicle 41 got from its first send.
  r.AbreVeiculo(41);
  EXPECT_EQ(Resultado([&] { return r.alterarVeiculoRavex(9, "alterarVeiculo"); }), "true");
  EXPECT_EQ(Feitos("PUT /veiculo/T-20").back().Corpo,
            R"({"tipoVeiculoId":"R-3","frota":"F-13","peso":"45,5","cubagem":"12000,75","tara":"9100","spot":true})");
  EXPECT_EQ(Scalar("SELECT id_integracao_ravex FROM norva_fro.equipamento WHERE codigo_equipamento = 41"), "R-4");
}

// The load button sends the type first, then looks for the carrier by its registration number, and
// sends the vehicle only when the carrier is not found. The type takes R-1 and the vehicle R-2;
// the 404 is a canned reply and uses no number.
TEST_F(RavexTest, LoadVehicleDriverRegistersTypeAndVehicleUnlessTheCarrierIsKnown) {
  respostas = {{"GET /transportadora/11444777000161", {404, R"({"success":false})"}}};
  auto form = Abre();
  form->btnEnviaCargaClick(nullptr);
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"Enviando Tipo Veículo...", "Tipo Veículo enviado com sucesso...",
                                                     "Localizando Transportadora...", "Transportadora não localizada",
                                                     "Enviando Veículo", "Veículo enviado com sucesso..."}));
  EXPECT_EQ(Scalar("SELECT id_integracao_ravex FROM norva_fro.equipamento WHERE codigo_equipamento = 40"), "R-2");
  // a known carrier: its id stored, no vehicle sent
  Exec("UPDATE norva_fro.equipamento SET id_integracao_ravex = NULL");
  respostas = {{"GET /transportadora/", {200, R"({"success":true,"id":"T-9"})"}}};
  auto outro = Abre();
  outro->btnEnviaCargaClick(nullptr);
  EXPECT_EQ(Textos(*outro), (std::vector<std::string>{"Localizando Transportadora...",
                                                      "Atualização Transportadora enviado com sucesso..."}));
  EXPECT_EQ(Scalar("SELECT id_integracao_ravex FROM norva_fro.proprietario"), "T-9");
  // The log row is filed under the id Ravex returned, with the owner's code 20 as its key.
  EXPECT_EQ(Log("T-9"), "20");
  // Counts over both runs: the one request belongs to the first.
  EXPECT_EQ(Feitos("POST /veiculo").size(), 1u);
}

// The whole chain for one order, where each step needs ids from the steps before it. Group R-1,
// point R-2, products R-3 and R-4, then order R-5; the state and city ids are canned. The later
// checks depend on this order: the point names R-1, the order names R-2, and the item path
// contains R-5.
TEST_F(RavexTest, OrderDriverRegistersMasterDataOrderAndItemsOnce) {
  Lista({301});
  respostas = {{"GET /estado?", {200, R"({"success":true,"id":"UF-GO"})"}},
               {"GET /estado/", {200, R"({"success":true,"id":"C-ANA"})"}}};
  auto form = Abre();
  form->btnEnviaPedidosClick(nullptr);
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"Integrando Pedido 301...",
                                                     "Enviando Tipo de Cliente...",
                                                     "Tipo de Cliente enviado com sucesso...",
                                                     "Buscando Estado...",
                                                     "Estado encontrado com sucesso...",
                                                     "Buscando Cidade...",
                                                     "Cidade encontrado com sucesso...",
                                                     "Enviando Ponto de Referencia...",
                                                     "Ponto de Referência enviado com sucesso...",
                                                     "Enviando Produto: 901",
                                                     "Produto: 901 enviado com sucesso!",
                                                     "Enviando Produto: 902",
                                                     "Produto: 902 enviado com sucesso!",
                                                     "Enviando Pedido",
                                                     "Enviando Item: 3011",
                                                     "Itens do Pedido: 3011 enviado com sucesso...",
                                                     "Enviando Item: 3012",
                                                     "Itens do Pedido: 3012 enviado com sucesso...",
                                                     "Pedido 301 integrado com sucesso...",
                                                     "...................................."}));
  // the reference point: "F" always, the phone (mobile for want of a fixed one), the city
  const auto ponto = json::parse(Feitos("POST /ponto").front().Corpo);
  EXPECT_EQ(ponto["tipoPessoa"], "F");
  EXPECT_EQ(ponto["telefone"], "62999990001");
  EXPECT_EQ(ponto["cep"], "75000100");
  EXPECT_EQ(ponto["endereco"], "Rua A, 10");
  EXPECT_EQ(ponto["grupoReferenciaId"], "R-1");
  EXPECT_EQ(ponto["cidadeId"], "C-ANA");
  // the order: ISO dates, the weight of every product (10.04 + 20.03), the unit
  const auto pedido = json::parse(Feitos("POST /pedido").front().Corpo);
  EXPECT_EQ(pedido.dump(), R"({"numero":"301","estimativaEntrega":"2026-03-06T08:00:00.000Z",)"
                           R"("dataPedido":"2026-03-01T10:30:00.000Z","pesoBruto":"30.07","pesoLiquido":"30.07",)"
                           R"("valorPedido":"1500.25","observacoes":"Entregar cedo","unidadeId":"77",)"
                           R"("pontoReferenciaId":"R-2"})");
  const auto item = Feitos("POST /pedido/");
  ASSERT_EQ(item.size(), 2u);
  EXPECT_EQ(item[0].Caminho, "/pedido/R-5/item");
  EXPECT_EQ(item[0].Corpo, R"({"quantidade":"10","valorUnitario":"12.5","produtoId":"R-3"})");
  // In SQL, || gives null when one operand is null, so this single comparison also proves that the
  // three columns are filled.
  EXPECT_EQ(Scalar("SELECT situacao_pedido || situacao_integracao || nome_arquivo FROM norva_ven.pedido_integracao"
                   " WHERE sequencial_pedido = 301"),
            "FEAPI");
  // a second run sends nothing and keeps one integration row
  const size_t antes = api.Recebidos().size();
  auto outro = Abre();
  outro->btnEnviaPedidosClick(nullptr);
  EXPECT_EQ(api.Recebidos().size(), antes);  // the token is still valid
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.pedido_integracao"), "1");
  EXPECT_EQ(Textos(*outro)[1], "Cidade e Estado já parametrizados...");
}

// A failed product returns false where other master data aborts, so the button's handler ends
// normally; an escaping EAbort would fail this test. The ids set beforehand let the run pass the
// customer steps and reach the products directly.
TEST_F(RavexTest, ProductFailureEndsTheOrderRunWithoutAbort) {
  Lista({301, 302});
  Exec(
      "UPDATE norva_fin.cliente SET id_integracao_ravex = 'P-1', id_cidade_ravex = 'C-1';"
      "UPDATE norva_fin.tipo_cliente SET id_integracao_ravex = 'G-1'");
  respostas = {{"POST /produto", {500, "indisponivel"}}};
  auto form = Abre();
  form->btnEnviaPedidosClick(nullptr);
  EXPECT_EQ(Textos(*form).back(),
            "Atenção! Falha no Envio do Produto - indisponivel, verifique no console de integração");
  // No order is posted for either 301 or 302: an order whose products could not be registered must
  // not reach Ravex, since its items refer to the product ids.
  EXPECT_EQ(Feitos("POST /pedido").size(), 0u);
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE identificador LIKE 'Envio de Produto%'"), "0");
}

// Follows one send through four levels, each path built from the id returned one level up. The
// trip takes R-1, the deliveries R-2 and R-3, invoice 401 takes R-4 with items R-5 and R-6,
// invoice 402 takes R-7 with item R-8. The master-data ids are set in advance because the bodies
// refer to them.
TEST_F(RavexTest, SendPostsTheTripItsDeliveriesInvoicesAndItems) {
  Exec(
      "UPDATE norva_fin.cliente SET id_integracao_ravex = 'P-' || codigo_cliente;"
      "UPDATE norva_fro.proprietario SET id_integracao_ravex = 'T-20';"
      "UPDATE norva_fro.equipamento SET id_integracao_ravex = 'V-40' WHERE codigo_equipamento = 40;"
      "UPDATE norva_ven.produto SET id_integracao_ravex = 'PR-' || codigo_produto");
  // Both look-ups, for the trip and for a delivery, need an explicit 404. Without these entries
  // the stub's default would answer them with a success and hand out ids meant for the posts.
  respostas = {{"GET /vf/identificador/300", {404, "{}"}}, {"GET /vf/", {404, "{}"}}};
  auto form = Abre();
  form->btn_EnviaClick(nullptr);
  const auto textos = Textos(*form);
  EXPECT_EQ(textos.back(), "Notas Fiscal Concluída") << textos.back();
  EXPECT_TRUE(form->vViagemFaturada());
  EXPECT_EQ(Scalar("SELECT id_viagem_monitoramento FROM norva_ven.romaneio"), "R-1");

  // The first match is the trip itself; deliveries, invoices and items share the prefix and come
  // later. The totals add up the load's invoices: 100.5 + 40 gives 140.5 and 1500.25 + 820 gives
  // 2320.25.
  const auto viagem = json::parse(Feitos("POST /vf").front().Corpo);
  // The size guards against fields that appear or vanish without a check of their own below.
  EXPECT_EQ(viagem.size(), 28u);
  EXPECT_EQ(viagem["identificador"], "300");
  EXPECT_EQ(viagem["pesoBrutoTotal"], "140.5");
  EXPECT_EQ(viagem["valor"], "2320.25");
  EXPECT_EQ(viagem["kmEstimado"], "120,5");
  EXPECT_EQ(viagem["embarcadorId"], "55");
  EXPECT_EQ(viagem["transportadoraId"], "T-20");
  EXPECT_EQ(viagem["veiculoId"], "V-40");
  EXPECT_EQ(viagem["computarIndicador"], true);

  // deliveries: the highest loading order first, each order's id stored
  const auto entregas = Feitos("POST /vf/R-1/entrega");
  ASSERT_GE(entregas.size(), 2u);
  EXPECT_EQ(json::parse(entregas[0].Corpo)["pontoReferenciaId"], "P-702");
  EXPECT_EQ(json::parse(entregas[0].Corpo)["cidade"], "Cuiaba/MT");
  EXPECT_EQ(json::parse(entregas[1].Corpo)["sequencia"], "2");
  EXPECT_EQ(Scalar("SELECT string_agg(sequencial_pedido || '=' || id_entrega_monitoramento, ',' ORDER BY"
                   " sequencial_pedido) FROM norva_ven.pedido"),
            "301=R-3,302=R-2");
  // invoices under their own order's delivery, CT-e pairs only with a CT-e, items under the new invoice id
  const auto notas = Feitos("POST /vf/R-1/entrega/R-3/nf");
  ASSERT_EQ(notas.size(), 3u);  // the invoice and its two items
  const auto nota = json::parse(notas[0].Corpo);
  EXPECT_EQ(nota["sequencia"], "1");
  EXPECT_EQ(nota["numeroCte"], "9001");
  EXPECT_EQ(nota["dataEmissaoCte"], "2026-03-05T15:00:00.000Z");
  EXPECT_EQ(nota["valorCte"], "1234.5");
  EXPECT_EQ(notas[1].Caminho, "/vf/R-1/entrega/R-3/nf/R-4/item");
  const auto outra = Feitos("POST /vf/R-1/entrega/R-2/nf");
  ASSERT_EQ(outra.size(), 2u);
  EXPECT_FALSE(json::parse(outra[0].Corpo).contains("numeroCte"));
  EXPECT_EQ(outra[1].Caminho, "/vf/R-1/entrega/R-2/nf/R-7/item");
  EXPECT_EQ(json::parse(notas[2].Corpo)["pesoBruto"], "40");  // 2 boxes of 20 kg
  EXPECT_EQ(Scalar("SELECT string_agg(id_item_nota || '=' || id_integracao_monitoramento, ',' ORDER BY id_item_nota)"
                   " FROM norva_nfe.item_nota"),
            "4011=R-5,4012=R-6,4021=R-8");

  // a second send: the trip is known, nothing is posted again
  const size_t antes = api.Recebidos().size();
  auto outro = Abre();
  outro->btn_EnviaClick(nullptr);
  const auto segundos = Textos(*outro);
  EXPECT_NE(std::find(segundos.begin(), segundos.end(), "Viagem já está integrado com Ravex"), segundos.end());
  EXPECT_NE(std::find(segundos.begin(), segundos.end(), "Entrega do pedido: 301 já está integrado com Ravex"),
            segundos.end());
  for (size_t i = antes; i < api.Recebidos().size(); ++i) EXPECT_EQ(api.Recebidos()[i].Metodo, "GET");

  // the cancellation clears every id once Ravex confirms; "success" false changes nothing
  respostas = {{"PUT /vf/R-1/cancelar", {200, R"({"success":false,"message":"em rota"})"}}};
  ui.ExpectMessage("Atenção! Confirma o cancelamento?!").Answer(mrYes);
  outro->btnCancelaClick(nullptr);
  EXPECT_EQ(Textos(*outro).back(), R"({"success":false,"message":"em rota"})");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_nfe.item_nota WHERE id_integracao_monitoramento IS NULL"), "0");
  // With the map empty the same request gets the default success, and the ids of the load, its
  // orders, the invoices and their items are cleared. All four levels matter, because an id left
  // behind would make a later send treat that part as already integrated.
  respostas.clear();
  ui.ExpectMessage("Atenção! Confirma o cancelamento?!").Answer(mrYes);
  outro->btnCancelaClick(nullptr);
  EXPECT_EQ(Textos(*outro).back(), "Viagem Faturada cancelada com sucesso");
  EXPECT_EQ(json::parse(Feitos("PUT /vf/R-1/cancelar").back().Corpo)["motivoId"], 20020);
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.romaneio WHERE id_viagem_monitoramento IS NOT NULL"), "0");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.pedido WHERE id_entrega_monitoramento IS NOT NULL"), "0");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_nfe.nota_fiscal WHERE id_integracao_monitoramento IS NOT NULL"), "0");
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_nfe.item_nota WHERE id_integracao_monitoramento IS NOT NULL"), "0");
}

// The table records how each member ends when no connection is possible, because the drivers
// depend on the difference: an abort ends the run at once, false leaves the decision to the
// caller, and vErro also stops the steps that follow. It is set here just by the look-up and the
// send of the trip and of the deliveries.
TEST_F(RavexTest, WithoutAReplyEachMemberFailsItsOwnWay) {
  Exec("UPDATE norva_mat.integracao_api SET url = 'http://127.0.0.1:" + std::to_string(PortaFechada()) + "'");
  auto form = Abre();
  auto& r = form->Ravex;
  // The datasets are opened first because the members build their paths and bodies from the open
  // rows and are called here without the buttons that normally open them.
  r.vSequencialPedido = 301;
  r.openQuerys("EnviaPedidoRavex");
  r.AbreItemPedido();
  r.AbreTipoVeiculo(40);
  r.AbreVeiculo(40);
  r.openQuerys("MonitoramentoRavex");
  r.AbreItensNotasFiscais();
  using M = bool (TRavexMonitoramento::*)(double, const std::string&);
  const struct {
    M membro;
    const char* recurso;
    const char* resultado;
    const char* linha;
    const char* pendente;
    bool erro;
  } casos[] = {
      {&TRavexMonitoramento::enviarGrupoReferencia, "enviarGrupoReferencia", "abort",
       "Atenção! Falha no Envio do Grupo de Referência - , verifique no console de integração",
       "Envio de Grupo de Referência Pendente", false},
      {&TRavexMonitoramento::enviarPontoReferencia, "enviarPontoReferencia", "abort",
       "Atenção! Falha no Envio do Ponto de Referência - , verifique no console de integração",
       "Envio de Ponto de Referência Pendente", false},
      {&TRavexMonitoramento::alterarPontoReferencia, "AlterarPontoReferencia", "abort",
       "Atenção! Falha na Alteração do Ponto de Referência - ", "300", false},
      {&TRavexMonitoramento::enviarProdutos, "enviarProdutos", "false",
       "Atenção! Falha no Envio do Produto - , verifique no console de integração", "Envio de Produto Pendente", false},
      {&TRavexMonitoramento::enviarTipoVeiculo, "enviarTipoVeiculo", "abort",
       "Atenção! Falha no Envio do Tipo Veículo - , verifique no console de integração",
       "Envio de Tipo Veículo Pendente", false},
      {&TRavexMonitoramento::localizarTransportadora, "localizarTransportadora", "abort",
       "Atenção! Falha na Consulta da Transportadora - , verifique no console de integração",
       "Consulta de Transportadora Pendente", false},
      {&TRavexMonitoramento::enviarVeiculoRavex, "enviarVeiculo", "abort",
       "Atenção! Falha no Envio do Veículo - , verifique no console de integração", "Envio de Veículo Pendente", false},
      {&TRavexMonitoramento::alterarVeiculoRavex, "alterarVeiculo", "abort",
       "Atenção! Falha na Atualização do Veículo - , verifique no console de integração",
       "Atualização de Veículo Pendente", false},
      {&TRavexMonitoramento::enviarPedido, "enviarPedido", "false",
       "Atenção! Falha no Envio do Pedido - , verique no console de integração", "Envio de Pedido Pendente", false},
      {&TRavexMonitoramento::enviarItensPedido, "enviarItensPedido", "false",
       "Atenção! Falha no Envio de Itens do Pedido - , verifique no console de integração",
       "Envio de Itens do Pedido Pendente", false},
      {&TRavexMonitoramento::localizarViagemFaturadaIdentificador, "localizarViagemFaturadaIdentificador", "false",
       "Atenção! Falha no Localiza Viagem Faturada - , verifique no console de integração",
       "Localiza Viagem Faturada Pendente", true},
      {&TRavexMonitoramento::enviarViagemFaturada, "enviarViagemFaturada", "false",
       "Atenção! Falha no Envio de Viagem Faturada - , verique no console de integração",
       "Envio de Viagem Faturada Pendente", true},
      {&TRavexMonitoramento::localizarEntrega, "localizarEntrega", "false",
       "Atenção! Falha no Localiza Entrega - , verifique no console de integração", "Localiza Entrega Pendente", true},
      {&TRavexMonitoramento::enviarEntrega, "enviarEntregas", "false",
       "Atenção! Falha no Envio de Entrega - , verique no console de integração", "Envio de Entrega Pendente", true},
      {&TRavexMonitoramento::enviarNotasFiscais, "enviarNotasFiscais", "false",
       "Atenção! Falha no Envio de Notas Fiscais - , verique no console de integração",
       "Envio de Notas Fiscais Pendente", false},
      {&TRavexMonitoramento::cancelarViagemFaturada, "cancelarViagemFaturada", "false",
       "Atenção! Falha no Cancelamento da Viagem Faturada - , verique no console de integração",
       "Cancelamento de Viagem Faturada Pendente", false},
  };
  // vErro is reset on each turn since it stays set once a member raises it, and would then falsify
  // the expected value of the next case. The status is 0 throughout, as no reply came.
  // AlterarPontoReferencia differs from the others in leaving the load number 300 as identifier.
  for (const auto& c : casos) {
    form->Acesso.vErro = false;
    form->Linhas.clear();
    EXPECT_EQ(Resultado([&] { return (r.*c.membro)(9, c.recurso); }), c.resultado) << c.recurso;
    ASSERT_FALSE(form->Linhas.empty());
    EXPECT_EQ(Textos(*form).back(), c.linha);
    EXPECT_EQ(form->Linhas[form->Linhas.size() - 2].Cor, clRed);
    EXPECT_EQ(form->Acesso.vIdentificador, c.pendente) << c.recurso;
    EXPECT_EQ(form->Acesso.vStatusCode, 0);
    EXPECT_EQ(form->Acesso.vErro, c.erro) << c.recurso;
  }
  // the invoice items' member leaves the exception to its caller
  EXPECT_THROW(r.enviarItensNotasFiscais(9, "enviarItensNotasFiscais"), std::exception);
  // The resource is still the one of the last case in the table, so the invoice items' member left
  // no failure record of its own before the exception went out. A caller that wants one has to
  // write it.
  EXPECT_EQ(form->Acesso.vRecurso, "cancelarViagemFaturada");
}

// Status 200 with "success" false counts as a refusal. The send shows the body unchanged, so the
// provider's reason can be read, and sets vErro, which keeps deliveries from being posted under a
// trip that has no id.
TEST_F(RavexTest, RefusedTripStopsTheSendWithTheRawReply) {
  respostas = {{"GET /vf/identificador/", {404, "{}"}}, {"POST /vf", {200, R"({"success":false,"errors":["placa"]})"}}};
  auto form = Abre();
  form->btn_EnviaClick(nullptr);
  EXPECT_EQ(Textos(*form).back(), R"({"success":false,"errors":["placa"]})");
  EXPECT_TRUE(form->Acesso.vErro);
  EXPECT_FALSE(form->vViagemFaturada());
  // The trailing slash leaves out the trip's own request and matches what would hang below it.
  EXPECT_EQ(Feitos("POST /vf/").size(), 0u);
  EXPECT_EQ(Scalar("SELECT coalesce(id_viagem_monitoramento, '-') FROM norva_ven.romaneio"), "-");
}

// The route import: orders 310 and 311 of company 1 still without a load, 312 of another
// company, 313 cancelled; load 300 holds 301 and 302.
class RavexRotasTest : public RavexTest {
protected:
  void SetUp() override {
    // The parent's data must exist first: the new orders use customers 701 and 702, and the UPDATE
    // needs the parameter row that the parent inserts.
    RavexTest::SetUp();
    Exec(
        "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES"
        " (310, 1, 701, 'A'), (311, 1, 702, 'A'), (312, 2, 701, 'A'), (313, 1, 701, 'C');"
        "UPDATE norva_ven.parametros SET frete_padrao = '1' WHERE codigo_empresa = 1");
  }
  // The distance is pasted into the JSON without quotes, so it arrives as a number, in metres.
  static std::string Rota(const std::string& id, const std::string& placa, const std::string& metros) {
    return R"({"id":")" + id + R"(","veiculo":{"Placa":")" + placa + R"("},"distanciaAjustadaemMetros":)" + metros +
           "}";
  }
  // The loading order is passed as raw JSON text, which allows "null" as well as a number. Item
  // ids are derived from the order, so order 310 becomes IT-310.
  static std::string Itens(std::initializer_list<std::pair<int, const char*>> pedidos) {
    std::string itens;
    for (const auto& [pedido, ordem] : pedidos)
      itens += std::string(itens.empty() ? "" : ",") + R"({"id":"IT-)" + std::to_string(pedido) +
               R"(","pedido":{"numero":)" + std::to_string(pedido) + R"(},"ordemCarregamento":)" + ordem + "}";
    return R"({"success":true,"data":[)" + itens + "]}";
  }
  // Reads the pointer kept on resource 108, the route search; "-" means it was never set. Tests
  // use it to tell a completed import, which moves it, from one that must be repeated.
  std::string Ponteiro() {
    return Scalar(
        "SELECT coalesce(ponteiro_integracao, '-') FROM norva_mat.integracao_recurso WHERE id_integracao_recurso = "
        "108");
  }
  // One entry per imported load: route id, distance, vehicle, freight mode and orders, as in
  // "RT-1:12.500:40:1:310+311". A load where one of the first four is null makes the whole
  // concatenation null, and string_agg drops it. Load 300 is absent because it has no route id.
  std::string Cargas() {
    return Scalar(
        "SELECT coalesce(string_agg(r.id_integracao_ravex || ':' || r.km_final || ':' || r.codigo_veiculo || ':' ||"
        " r.codigo_modalidade_frete || ':' || (SELECT coalesce(string_agg(p.sequencial_pedido::text, '+' ORDER BY"
        " p.sequencial_pedido), '') FROM norva_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio),"
        " ',' ORDER BY r.id_integracao_ravex), '-') FROM norva_ven.romaneio r WHERE r.id_integracao_ravex IS NOT NULL");
  }
};

// One route is already known and one is new. RT-0 belongs to load 299, so it is reported and its
// items are not requested. RT-1 becomes a load with two orders; its plate ABC-1D23 finds the
// vehicle stored as ABC1D23.
TEST_F(RavexRotasTest, ImportCreatesLoadsLinksOrdersAndMovesThePointer) {
  Exec(
      "INSERT INTO norva_ven.romaneio (sequencial_romaneio, codigo_empresa, id_integracao_ravex) VALUES (299, 1, "
      "'RT-0')");
  respostas = {{"GET /rotas?",
                {200, R"({"success":true,"data":[)" + Rota("RT-0", "ABC1D23", "1") + "," +
                          Rota("RT-1", "ABC-1D23", "12500") + "]}"}},
               {"GET /rotas/RT-1/itens", {200, Itens({{310, "null"}, {311, "4"}})}}};
  auto form = Abre();
  form->btnProcessaRetornoClick(nullptr);
  EXPECT_EQ(Textos(*form),
            (std::vector<std::string>{"Localizando Rotas", "Rotas Localizadas", "Iniciando Roteirização",
                                      "Roteirização id: RT-0 já importada", "Iniciando Roteirização",
                                      "Localizando Ítens Rotas...", "Roteirização id: RT-1 concluída..."}));
  // no pointer yet: the day after 1899-12-30
  EXPECT_EQ(Feitos("GET /rotas?").front().Caminho,
            "/rotas?pDataInicial=1899-12-30T00:00:00.000Z&pDataFinal=1899-12-31T00:00:00.000Z");
  // 12500 metres are stored as 12.500 kilometres, and freight mode 1 is the parameter set in
  // SetUp. Load 299 does not show up because it was inserted without distance or vehicle.
  EXPECT_EQ(Cargas(), "RT-1:12.500:40:1:310+311");
  // Order 310 came with a null loading order and is stored with 1, while 311 keeps its 4. The
  // plate is kept here as the route sent it, with the dash.
  EXPECT_EQ(Scalar("SELECT string_agg(sequencial_pedido || '@' || ordem_carregamento || '@' || placa, ',' ORDER BY"
                   " sequencial_pedido) FROM norva_ven.retorno_roteirizador_pedido"),
            "310@1@ABC-1D23,311@4@ABC-1D23");
  EXPECT_EQ(Scalar("SELECT nome_arquivo || situacao FROM norva_ven.retorno_roteirizador"), "Retorno Integração RAVEXF");
  EXPECT_NE(Ponteiro(), "-");
  EXPECT_EQ(Log("Roteirização id: RT-1 concluída..."), "RT-0");
  // The import works in transactions, and one left open would hold back whatever the form does
  // next on this connection.
  EXPECT_FALSE(dataBase->InTransaction());
}

// A day without routes is a complete answer, so the pointer has to move; otherwise the next import
// would ask for the same empty day again. The pointer is text in day/month/year form: '05/03/2026
// 14:07:09' is sent as 2026-03-05T14:07:09 and the window ends 24 hours later.
TEST_F(RavexRotasTest, EmptyDayStillCommitsAndMovesThePointer) {
  Exec(
      "UPDATE norva_mat.integracao_recurso SET ponteiro_integracao = '05/03/2026 14:07:09' WHERE id_integracao_recurso "
      "= 108");
  respostas = {{"GET /rotas?", {200, R"({"success":true,"data":[]})"}}};
  auto form = Abre();
  form->btnProcessaRetornoClick(nullptr);
  EXPECT_EQ(Textos(*form).back(), "Nenhuma Roteirização Disponível...");
  EXPECT_EQ(Feitos("GET /rotas?").front().Caminho,
            "/rotas?pDataInicial=2026-03-05T14:07:09.000Z&pDataFinal=2026-03-06T14:07:09.000Z");
  EXPECT_NE(Ponteiro(), "05/03/2026 14:07:09");
  // The two spaces in the identifier are where the route id would stand; with no route it is
  // empty.
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE identificador = 'Roteirização id:  "
                   "concluída... INCLUSÃO'"),
            "1");
}

// A plate that matches no vehicle stops the import. The inconsistency row must outlast the undone
// load, since it is what tells the user which plate to register; its order number is 0 because the
// problem lies with the route and not with an order.
TEST_F(RavexRotasTest, UnknownPlateKeepsItsInconsistencyAndStopsTheImport) {
  respostas = {{"GET /rotas?", {200, R"({"success":true,"data":[)" + Rota("RT-1", "ZZZ9Z99", "100") + "]}"}}};
  auto form = Abre();
  form->btnProcessaRetornoClick(nullptr);
  const auto textos = Textos(*form);
  ASSERT_GE(textos.size(), 3u);
  EXPECT_EQ(textos[textos.size() - 3], "Atenção! Veículo não cadastrado, verifique no console de integração");
  EXPECT_EQ(textos[textos.size() - 2], "Atenção! Falha na Atualização de Rotas");
  EXPECT_EQ(textos.back(), "");
  EXPECT_EQ(Scalar("SELECT descricao_inconsistencia || '|' || placa || '|' || sequencial_pedido FROM"
                   " norva_ven.retorno_roteirizador_inconsis"),
            "Veículo não cadastrado.|ZZZ9Z99|0");
  EXPECT_EQ(Cargas(), "-");
  EXPECT_EQ(Ponteiro(), "-");  // the failure row the button writes does not move it either
  EXPECT_EQ(form->Acesso.vIdentificador, "Atualização de Rotas Pendente");
}

// Three orders are refused for different reasons: 312 belongs to company 2, 301 is already on load
// 300 and 313 is cancelled. They do not cost the route its load, which is created with order 310
// alone, but the pointer stays so that the same period is requested again.
TEST_F(RavexRotasTest, RefusedOrdersAreSkippedAndThePointerStays) {
  respostas = {{"GET /rotas?", {200, R"({"success":true,"data":[)" + Rota("RT-1", "ABC1D23", "1000") + "]}"}},
               {"GET /rotas/RT-1/itens", {200, Itens({{312, "1"}, {301, "2"}, {313, "3"}, {310, "4"}})}}};
  auto form = Abre();
  form->btnProcessaRetornoClick(nullptr);
  const auto textos = Textos(*form);
  // The first four texts report the search and the start of the route. The comparison runs to the
  // end of the list, so it also shows that no completion line is written after refusals.
  EXPECT_EQ(std::vector<std::string>(textos.begin() + 4, textos.end()),
            (std::vector<std::string>{"Pedido não é da empresa corrente", "Pedido já está vinculado a um romaneio",
                                      "Pedido cancelado"}));
  EXPECT_EQ(Cargas(), "RT-1:1.000:40:1:310");
  EXPECT_EQ(Ponteiro(), "-");
  EXPECT_EQ(Log("Atualização de Ítens Rotas Pendente"), "IT-312,IT-312,IT-312");
}

// Each route stands on its own: RT-1 was finished before RT-2 failed and is kept. As the pointer
// has not moved, the next import receives both routes again, and RT-1 is then recognised by its
// stored id, as RT-0 is in the import test.
TEST_F(RavexRotasTest, FailureMidwayKeepsTheCommittedLoads) {
  respostas = {{"GET /rotas?",
                {200, R"({"success":true,"data":[)" + Rota("RT-1", "ABC1D23", "1000") + "," +
                          Rota("RT-2", "XYZ9K87", "2000") + "]}"}},
               {"GET /rotas/RT-1/itens", {200, Itens({{310, "1"}})}},
               {"GET /rotas/RT-2/itens", {500, "indisponivel"}}};
  auto form = Abre();
  form->btnProcessaRetornoClick(nullptr);
  const auto textos = Textos(*form);
  EXPECT_EQ(textos[textos.size() - 3],
            "Atenção! Falha na Atualização de Ítens Rotas - indisponivel, verifique no console de integração");
  // the second route's load goes with the failure, so a later import brings it whole
  EXPECT_EQ(Cargas(), "RT-1:1.000:40:1:310");
  EXPECT_EQ(Ponteiro(), "-");
  // a refused reply: the pending row stays after the roll-back
  respostas = {{"GET /rotas?", {200, R"({"success":false})"}}};
  form->btnProcessaRetornoClick(nullptr);
  // The log row has to be written so that the roll-back does not take it along; it is the lasting
  // trace of the refused search.
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_mat.integracao_log WHERE identificador = 'Rotas Pendente INCLUSÃO'"),
            "1");
  EXPECT_EQ(Ponteiro(), "-");
}

// Two requests with the same route number: the route first, then its orders. In the second click
// the new map holds just the orders' reply, so the route is cancelled by the default success and
// the failure comes from the second step alone.
TEST_F(RavexRotasTest, RouteCancellationCancelsItsOrdersToo) {
  respostas = {{"PUT /rota/8801/cancelar", {200, R"({"success":true,"data":"cancelada"})"}}};
  auto form = Abre();
  form->Ravex.vidRetornoRoteirizador = 8801;
  form->btnCancelaRotaClick(nullptr);
  EXPECT_EQ(Textos(*form), (std::vector<std::string>{"Cancelando Rota...", "Cancelando Pedidos...",
                                                     "Roteirização Cancelada com sucesso..."}));
  EXPECT_EQ(Feitos("PUT /rota/8801/pedidos").size(), 1u);
  EXPECT_EQ(Log("cancelada"), "8801");  // the route's row; the orders' names their own reply
  respostas = {{"PUT /rota/8801/pedidos", {400, R"({"success":false})"}}};
  form->btnCancelaRotaClick(nullptr);
  const auto textos = Textos(*form);
  // The failure text is the last but one, as the button adds a line of its own after it. The
  // identifier names the cancellation of the route even though it was the orders' request that
  // failed.
  EXPECT_EQ(
      textos[textos.size() - 2],
      R"(Atenção! Falha no Cancelamento dos Pedidos da Roteirização - {"success":false}, verifique no console de integração)");
  EXPECT_EQ(form->Acesso.vIdentificador, "Cancelamento da Roteirização Pendente");
}

}  // namespace
