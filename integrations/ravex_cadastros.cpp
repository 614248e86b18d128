// Ravex master data: each member registers (or looks up) one record and keeps the id Ravex
// gives it on the local row.
#include "integrations/ravex_monitoramento.h"

#include "core/rotinas_tela.h"
#include "integrations/ravex_campos.h"

namespace {

std::string Decimal(double Valor) { return DecimalRavex(Valor); }

}  // namespace

namespace {

// The customer as a reference point, from Q_Pedido.
TJSONObject PontoReferencia(const std::unique_ptr<TQuery>& Q) {
  return Corpo({{"codigo", Col(Q, "CODIGO_CLIENTE")},
                {"tipoPessoa", "F"},
                {"cnPjCpf", Col(Q, "CGC")},
                {"numeroIdentificacao", Col(Q, "INSCRICAO_ESTADUAL")},
                {"nome", Col(Q, "RAZAO_SOCIAL")},
                {"telefone", Col(Q, "TELEFONE")},
                {"email", Col(Q, "E_MAIL")},
                {"contato", Col(Q, "CONTATO")},
                {"endereco", Col(Q, "ENDERECO")},
                {"complemento", ""},
                {"bairro", Col(Q, "BAIRRO")},
                {"cep", Col(Q, "CEP")},
                {"latitude", Col(Q, "LATITUDE")},
                {"longitude", Col(Q, "LONGITUDE")},
                {"grupoReferenciaId", Col(Q, "GRUPOREFERENCIAID")}});
}

}  // namespace

void TRavexMonitoramento::GravaLocalidade(const char* Coluna, const std::string& Id) {
  const std::string coluna = Coluna;
  if (Col(Q_Pedido, "IDENTIFICAUF") == "localEntrega" && !Col(Q_Pedido, "SEQUENCIAL_LOCAL_ENTREGA").empty())
    Executa("UPDATE NORVA_FIN.LOCAL_ENTREGA SET " + coluna + " = :ID WHERE SEQUENCIAL_LOCAL_ENTREGA = :LOCAL",
            {{"ID", Id}, {"LOCAL", Q_Pedido->FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsFloat()}});
  else
    Executa("UPDATE NORVA_FIN.CLIENTE SET " + coluna + " = :ID WHERE CODIGO_CLIENTE = :CLIENTE",
            {{"ID", Id}, {"CLIENTE", Q_Pedido ? Q_Pedido->FieldByName("CODIGO_CLIENTE").AsFloat() : 0.0}});
}

bool TRavexMonitoramento::enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarGrupoReferencia";
  c.Progresso = "Enviando Tipo de Cliente...";
  c.Corpo = Corpo({{"nome", Col(Q_ValidaClienteRavex, "DESCRICAO")}}).dump();
  c.Campo = "data";
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_TIPO_CLIENTE = :TIPO",
            {{"ID", Id}, {"TIPO", vSequencialTipoCliente}});
  };
  c.Sucesso = "Tipo de Cliente enviado com sucesso...";
  c.IdentificadorLog = "Confirmação de Envio do Grupo de Referência Concluído";
  c.ChaveLog = Col(Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX");
  c.Pendente = "Envio de Grupo de Referência Pendente";
  c.Falha = "Atenção! Falha no Envio do Grupo de Referência - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::enviarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarPontoReferencia";
  c.Progresso = "Enviando Ponto de Referencia...";
  TJSONObject corpo = PontoReferencia(Q_Pedido);
  corpo["cidadeId"] = Col(Q_Pedido, "ID_CIDADE_RAVEX");
  c.Corpo = corpo.dump();
  c.Campo = "data";
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CLIENTE",
            {{"ID", Id}, {"CLIENTE", vCodigoCliente}});
  };
  c.Sucesso = "Ponto de Referência enviado com sucesso...";
  c.IdentificadorLog = "Envio de Ponto de Referência Concluído";
  c.ChaveEhId = true;
  c.Pendente = "Envio de Ponto de Referência Pendente";
  c.Falha = "Atenção! Falha no Envio do Ponto de Referência - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::alterarPontoReferencia(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "AlterarPontoReferencia";
  c.Progresso = "Alterando Ponto de Referência...";
  c.Metodo = TRESTRequestMethod::rmPUT;
  const std::string ponto = Col(Q_Pedido, "PONTOREFERENCIAID");
  c.Endereco = [ponto](const std::string& Url) { return Url + ponto; };
  c.Corpo = PontoReferencia(Q_Pedido).dump();
  c.Campo = "id";
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CLIENTE",
            {{"ID", Id}, {"CLIENTE", vCodigoCliente}});
  };
  c.Sucesso = "Ponto de Referência alterado com sucesso...";
  c.IdentificadorLog = "Update de Ponto de Referência Concluído";
  c.ChaveEhId = true;
  c.Pendente = Decimal(Acesso.vSequencialRomaneio);
  c.Falha = "Atenção! Falha na Alteração do Ponto de Referência - ";
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::enviarProdutos(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarProdutos";
  c.Progresso = "Enviando Produto: " + Decimal(vSequencialProduto);
  c.Corpo = Corpo({{"codigo", Col(Q_ItemPedido, "CODIGO_PRODUTO")},
                   {"descricao", Col(Q_ItemPedido, "DESCRICAO")},
                   {"unidade", Col(Q_ItemPedido, "UNIDADE_MEDIDA_INDEA")},
                   {"pesoLiquido", Col(Q_ItemPedido, "PESO_LIQUIDO")},
                   {"pesoBruto", Col(Q_ItemPedido, "PESO_BRUTO")}})
                .dump();
  c.Campo = "data";
  c.Grava = [this](const std::string& Id) {
    Executa("UPDATE NORVA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PRODUTO = :PRODUTO",
            {{"ID", Id}, {"PRODUTO", vSequencialProduto}});
  };
  c.Sucesso = "Produto: " + Decimal(vSequencialProduto) + " enviado com sucesso!";
  c.IdentificadorLog = "Envio de Produto Concluído";
  c.ChaveLog = Decimal(vSequencialProduto);
  c.Pendente = "Envio de Produto Pendente";
  c.Falha = "Atenção! Falha no Envio do Produto - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Falso;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarTipoVeiculo";
  c.Progresso = "Enviando Tipo Veículo...";
  c.Corpo = Corpo({{"nome", Col(Q_TipoVeiculo, "NOME")},
                   {"peso", Col(Q_TipoVeiculo, "PESO")},
                   {"cubagem", Col(Q_TipoVeiculo, "CUBAGEM")},
                   {"tara", Col(Q_TipoVeiculo, "TARA")},
                   {"descricao", ""},
                   {"ehCavalo", false}})
                .dump();
  c.Campo = "data";
  const std::string tipo = Col(Q_TipoVeiculo, "CODIGO_TIPO");
  c.Grava = [tipo](const std::string& Id) {
    Executa("UPDATE NORVA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_TIPO = :TIPO",
            {{"ID", Id}, {"TIPO", StrToFloat(tipo)}});
  };
  c.Sucesso = "Tipo Veículo enviado com sucesso...";
  c.IdentificadorLog = "Envio de Tipo Veículo Concluído";
  c.ChaveLog = tipo;
  c.Pendente = "Envio de Tipo Veículo Pendente";
  c.Falha = "Atenção! Falha no Envio do Tipo Veículo - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::localizarTransportadora(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "localizarTransportadora";
  c.Progresso = "Localizando Transportadora...";
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string documento = Col(Q_TipoVeiculo, "CNPJ_CPF");
  c.Endereco = [documento](const std::string& Url) { return Url + documento; };
  c.Campo = "id";
  const std::string proprietario = Col(Q_Veiculo, "CODIGO_PROPRIETARIO");
  c.AoAceitar = [this] { vExisteTransportadora = true; };
  c.Grava = [proprietario](const std::string& Id) {
    Executa("UPDATE NORVA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_PROPRIETARIO = :PROPRIETARIO",
            {{"ID", Id}, {"PROPRIETARIO", StrToFloatDef(proprietario, 0)}});
  };
  c.Sucesso = "Atualização Transportadora enviado com sucesso...";
  c.IdentificadorEhId = true;
  c.ChaveLog = proprietario;
  c.Recusa = TRecusaRavex::NaoEncontrado;
  c.AoRecusar = [this] { vExisteTransportadora = false; };
  c.Pendente = "Consulta de Transportadora Pendente";
  c.Falha = "Atenção! Falha na Consulta da Transportadora - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

namespace {

void GravaEquipamento(const std::string& Equipamento, const std::string& Id) {
  Executa("UPDATE NORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_EQUIPAMENTO = :EQUIPAMENTO",
          {{"ID", Id}, {"EQUIPAMENTO", StrToFloatDef(Equipamento, 0)}});
}

}  // namespace

bool TRavexMonitoramento::enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "enviarVeiculo";
  c.Progresso = "Enviando Veículo";
  c.Corpo = Corpo({{"transportadoraId", Col(Q_Veiculo, "TRANSPORTADORID")},
                   {"tipoVeiculoId", Col(Q_Veiculo, "TIPOVEICULOID")},
                   {"frota", Col(Q_Veiculo, "FROTA")},
                   {"placa", Col(Q_Veiculo, "PLACA")},
                   {"peso", Ponto(Col(Q_Veiculo, "PESO"))},
                   {"cubagem", Col(Q_Veiculo, "CUBAGEM")},
                   {"tara", Ponto(Col(Q_Veiculo, "TARA"))},
                   {"eixos", Col(Q_Veiculo, "TIPO_RODADO")},
                   {"spot", false},
                   {"estrangeiro", false}})
                .dump();
  c.Campo = "data";
  const std::string equipamento = Col(Q_Veiculo, "CODIGO_EQUIPAMENTO");
  c.Grava = [equipamento](const std::string& Id) { GravaEquipamento(equipamento, Id); };
  c.Sucesso = "Veículo enviado com sucesso...";
  c.IdentificadorEhId = true;
  c.ChaveLog = equipamento;
  c.Pendente = "Envio de Veículo Pendente";
  c.Falha = "Atenção! Falha no Envio do Veículo - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "alterarVeiculo";
  c.Progresso = "Enviando Atualização Veículo...";
  c.Metodo = TRESTRequestMethod::rmPUT;
  const std::string dono = Col(Q_Veiculo, "ID_INTEGRACAO_RAVEX");
  c.Endereco = [dono](const std::string& Url) { return Url + dono; };
  c.Corpo = Corpo({{"tipoVeiculoId", Col(Q_Veiculo, "TIPOVEICULOID")},
                   {"frota", Col(Q_Veiculo, "FROTA")},
                   {"peso", Col(Q_Veiculo, "PESO")},
                   {"cubagem", Col(Q_Veiculo, "CUBAGEM")},
                   {"tara", Col(Q_Veiculo, "TARA")},
                   {"spot", true}})
                .dump();
  c.Campo = "data";
  const std::string equipamento = Col(Q_Veiculo, "CODIGO_EQUIPAMENTO");
  c.Grava = [equipamento](const std::string& Id) { GravaEquipamento(equipamento, Id); };
  c.Sucesso = "Veículo enviado com sucesso...";
  c.IdentificadorEhId = true;
  c.ChaveLog = equipamento;
  c.Pendente = "Atualização de Veículo Pendente";
  c.Falha = "Atenção! Falha na Atualização do Veículo - ";
  c.FalhaFim = kVerifiqueConsole;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::ObterEstado(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "ObterEstado";
  c.Progresso = "Buscando Estado...";
  c.ConfiguracaoComErro = true;
  c.SemChamadaComErro = true;
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string uf = Col(Q_Pedido, "UF");
  c.Endereco = [uf](const std::string& Url) { return Substitui(Substitui(Url, ":sigla", uf), ":pais", "Brasil"); };
  c.Campo = "id";
  c.Grava = [this](const std::string& Id) { GravaLocalidade("ID_UF_RAVEX", Id); };
  c.Sucesso = "Estado encontrado com sucesso...";
  c.IdentificadorLog = "ObterEstado";
  c.ChaveLog = Col(Q_Pedido, "SEQUENCIAL_PEDIDO");
  c.Recusa = TRecusaRavex::NaoEncontrado;
  c.NaoEncontrado = "Estado não encontrada";
  c.Pendente = "Localiza ObterEstado Pendente";
  c.Falha = "Atenção! Falha no ObterEstado - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdAPI, ARecurso, c);
}

bool TRavexMonitoramento::ObterCidade(double AIdAPI, const std::string& ARecurso) {
  TChamadaRavex c;
  c.Nome = "obterCidade";
  c.Progresso = "Buscando Cidade...";
  c.ProgressoAposVerificar = true;
  c.ConfiguracaoComErro = true;
  c.SemChamadaComErro = true;
  c.Metodo = TRESTRequestMethod::rmGET;
  const std::string estado = Col(Q_Pedido, "ID_UF_RAVEX"), cidade = Col(Q_Pedido, "CIDADE");
  c.Endereco = [estado, cidade](const std::string& Url) {
    return Substitui(Substitui(Url, ":estadoId", estado), ":nome", cidade);
  };
  c.Campo = "id";
  c.Grava = [this](const std::string& Id) { GravaLocalidade("ID_CIDADE_RAVEX", Id); };
  c.Sucesso = "Cidade encontrado com sucesso...";
  c.IdentificadorLog = "ObterCidade";
  c.ChaveLog = Col(Q_Pedido, "SEQUENCIAL_PEDIDO");
  c.Recusa = TRecusaRavex::NaoEncontrado;
  c.NaoEncontrado = "Cidade não encontrada";
  c.Pendente = "Localiza ObterCidade Pendente";
  c.Falha = "Atenção! Falha no ObterCidade - ";
  c.FalhaFim = kVerifiqueConsole;
  c.Modo = TModoFalhaRavex::Erro;
  return Chama(AIdAPI, ARecurso, c);
}
