// Every screen of the two modules walked on the demo database as scripts/run makes it: each on a
// copy of its own, its module started as the host loads it, the outside programs on PATH
// recording their calls, the document server on a local stand-in. One case per screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/data_module.h"
#include "edoc/testing/document_server_stub.h"
#include "modules/recvdesk/recvdesk.h"
#include "modules/recvdesk/recvdesk_registro.h"
#include "modules/recvdesk2/recvdesk2.h"
#include "modules/recvdesk2/recvdesk2_registro.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/application.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "tests/support/test_database.h"
#include "tests/walk/passeio.h"

namespace {

namespace fs = std::filesystem;
using recv::walk::TComandoFora;
using recv::walk::TDesabilitadoEsperado;
using recv::walk::TPasseio;
using recv::walk::TRecusaEsperada;

enum class TModulo { Recvdesk2, Recvdesk };

// What the clerk expects of a command of the walk, checked once the screen's walk is over: the
// query's one value (a row written, a state changed, or left as the command's refusal or its
// doing nothing leaves it), or, with no query, the form named in `Esperado` opened.
struct TEspera {
  const char* Consulta;
  const char* Esperado;
  const char* Comando;  // the command, and what it is meant to do on the demo row
};
TEspera Abre(const char* form, const char* comando) { return {nullptr, form, comando}; }

struct TTela {
  const char* Nome;
  TModulo Modulo;
  std::function<void()> Abre;
  // The row of the day the clerk stands on (the list's own-issued entry NF-e), if any.
  std::function<void(TForm&)> Prepara = {};
  // What the clerk expects the walk's commands to have done.
  std::vector<TEspera> Espera = {};
};

// The counts the demo leaves, for the commands meant to write nothing on it.
const char* const kNotas = "SELECT count(*) FROM norva_mat.nota_entrada";
const char* const kNotasDemo = "76";
const char* const kInutilizacoes = "SELECT count(*) FROM norva_mat.inutilizacao_nfe";
const char* const kInutilizacoesDemo = "3";
const char* const kManifestos = "SELECT count(*) FROM norva_nfe.historico_manifesto";
const char* const kManifestosDemo = "10";

// Puts the unified list on the note `chave` (while the list still shows it).
std::function<void(TForm&)> NaNota(double chave) {
  return [=](TForm& f) {
    auto* lista = dynamic_cast<TF_Nota_Entrada_Novo*>(&f);
    ASSERT_NE(lista, nullptr) << f.Name();
    if (lista->Q_Nota_Entrada.Active()) lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(chave));
  };
}

void PrintTo(const TTela& t, std::ostream* os) { *os << t.Nome; }

// The registry's IN lists that the callers of the manager's pages fill (the loads, CT-e or
// manifests chosen in the other module's list).
void ListaIn(int chave, std::initializer_list<double> valores) {
  LimpaClausulaIn(chave);
  for (double v : valores) InsereClausulaIn(chave, Variant(v));
}

// The screens: the host's list of each module, and the registry's entries that open on their
// own (the manager's pages as the other modules' lists open them).
const std::vector<TTela>& Telas() {
  static const std::vector<TTela> telas{
      {"Ex_F_Nota_Entrada_Novo",
       TModulo::Recvdesk2,
       [] { Ex_F_Nota_Entrada_Novo(nullptr, false); },
       NaNota(88001),
       {{"SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 88001", "1",
         "B_Exclui/Exclui1 recusam: a nota do dia tem ordem de compra"},
        {kNotas, kNotasDemo, "o Inclui do passeio deixa o registro vazio e o detalhe o recusa: nenhuma nota gravada"},
        Abre("F_Nota_Entrada_Detalhe_Novo", "B_Altera/B_Inclui abrem o detalhe"),
        {kManifestos, kManifestosDemo,
         "btnManifestar sem chave marcada: o resultado pede uma chave, nada manifestado"}}},
      {"executa_nota_entrada",
       TModulo::Recvdesk2,
       [] { executa_nota_entrada(nullptr, false); },
       {},
       {{kNotas, kNotasDemo,
         "B_Exclui/Exclui1 recusados (a nota da linha tem itens); o Inclui vazio recusado: nenhuma nota a mais ou a "
         "menos"},
        Abre("F_Nota_Entrada_Detalhe", "B_Altera/B_Inclui abrem o detalhe")}},
      {"Ex_F_NotasEntrada",
       TModulo::Recvdesk,
       [] { Ex_F_NotasEntrada(nullptr, false); },
       {},
       {{kNotas, kNotasDemo, "B_Exclui recusado (a nota tem itens); o Inclui vazio recusado: nenhuma nota a mais"},
        Abre("F_NotasEntradaDetalhe", "B_Altera/B_Inclui abrem o detalhe")}},
      {"TF_eDoc_NFe",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87003", .Tipo = "NFe"}); },
       {},
       {{"SELECT situacao FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 87003", "A",
         "btnEnvia/btnResolve recusam a NF-e autorizada; btnCancela fica sem justificativa"}}},
      {"TF_eDoc_MDFe",
       TModulo::Recvdesk2,
       [] {
         ListaIn(16, {87001, 87703});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarMDFe"});
       },
       {},
       {{"SELECT string_agg(id_mdfe || ':' || situacao_mdfe, ' ' ORDER BY id_mdfe) FROM norva_fis.mdfe"
         " WHERE id_mdfe IN (87001, 87703)",
         "87001:E 87703:D", "btnEncerra encerra a autorizada; btnEnvia recusa a digitada (nota não autorizada)"}}},
      {"TF_eDoc_MDFe_305",
       TModulo::Recvdesk2,
       [] {
         ListaIn(16, {87703});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarMDFe"});
       },
       {},
       {{"SELECT situacao_mdfe FROM norva_fis.mdfe WHERE id_mdfe = 87703", "E", "btnEnvia envia, btnEncerra encerra"}}},
      {"TF_eDoc_CTe",
       TModulo::Recvdesk2,
       [] {
         ListaIn(15, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarCTe"});
       },
       {},
       {{"SELECT situacao FROM norva_fis.cte WHERE id_cte = 87001", "A",
         "a CT-e autorizada continua autorizada (btnCancela fica sem justificativa)"}}},
      {"TF_eDoc_Romaneio",
       TModulo::Recvdesk2,
       [] {
         ListaIn(14, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarRomaneio"});
       },
       {},
       {{"SELECT situacao_mdfe FROM norva_fis.mdfe WHERE id_mdfe = 87001", "E",
         "btnEncerra encerra o MDF-e da carga"}}},
      {"TF_eDoc_Romaneio_86501",
       TModulo::Recvdesk2,
       [] {
         ListaIn(14, {86501});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarRomaneio"});
       },
       {},
       {{"SELECT string_agg(id_nota_fiscal || ':' || situacao, ' ' ORDER BY id_nota_fiscal) FROM norva_nfe.nota_fiscal"
         " WHERE id_nota_fiscal IN (86501, 86502)",
         "86501:A 86502:A", "btnEnvia envia e autoriza as duas vendas digitadas"}}},
      {"TF_eDoc_Viagem",
       TModulo::Recvdesk2,
       [] {
         ListaIn(14, {87901});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarViagem"});
       },
       {},
       {Abre("F_eDocImpressaoDocumentos", "os papéis da viagem abrem a impressão dos documentos")}},
      {"TF_eDoc_NFSe", TModulo::Recvdesk2,
       [] {
         ListaIn(17, {87006});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "17", .Tipo = "gerenciarNFSe"});
       }},
      {"TF_eDoc_OrdemCompra",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "63001", .Tipo = "gerenciarOrdemCompra"}); },
       {},
       {{"SELECT situacao FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 86503", "A",
         "btnEnvia envia e autoriza a NF-e de entrada do gado"}}},
      {"TF_Notas_Destinadas_Mde",
       TModulo::Recvdesk2,
       [] {
         ChamaEntrada(
             "TF_Notas_Destinadas_Mde",
             {.Empresa = 1, .Tipo = "NFE", .Documento = "52261211209347000165550020000093771220173403", .Modal = true});
       },
       {},
       {{kManifestos, kManifestosDemo,
         "o diálogo só devolve o evento escolhido a quem o abriu: sozinho não grava nada"}}},
      {"TF_Inutilizacao_eDoc",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_Inutilizacao_eDoc", {.Empresa = 1, .Tipo = "0"}); },
       {},
       {{kInutilizacoes, kInutilizacoesDemo, "B_Grava recusa a faixa vazia: nada inutilizado"}}},
      {"TF_Inutilizacao_CTe",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_Inutilizacao_CTe", {.Empresa = 1}); },
       {},
       {{kInutilizacoes, kInutilizacoesDemo, "B_Grava recusa a faixa vazia: nada inutilizado"}}},
      {"TF_Titulo_Pagar",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_Titulo_Pagar", {.ChaveNota = "40001", .Tipo = "ALTERA"}); },
       {},
       {{"SELECT count(*) FROM norva_fin.titulo_pagar_modalidade WHERE sequencial_titulo_pagar = 40001", "3",
         "SpeedButton3 exclui a modalidade da linha (confirmado)"},
        {"SELECT count(*) FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 40001", "1",
         "o título continua (nenhum comando o exclui)"}}},
      {"TF_ImprimeDocumento",
       TModulo::Recvdesk2,
       [] { ChamaEntrada("TF_ImprimeDocumento", {.Empresa = 1}); },
       {},
       {{"SELECT 'nada'", "nada",
         "B_Visualiza/B_Imprime recusam sem modelo: nada impresso (a impressão é conferida pelo passeio)"}}},
      {"TF_HistoricoManifesto",
       TModulo::Recvdesk2,
       [] {
         ChamaEntrada("TF_HistoricoManifesto",
                      {.Empresa = 1, .ChaveNota = "52261211209347000165550020000093771220173403", .Tipo = "NFe"});
       },
       {},
       {{kManifestos, kManifestosDemo, "só mostra o histórico: não faz nada"}}},
  };
  return telas;
}

// The registry's entries that a screen above opens with its own context (its form as the
// owner, its current row): walked one level down from that screen.
const std::set<std::string> AbertasPorOutraTela{
    "TF_eDoc",                                  // every page above
    "TF_eDocObservacao",                        // the manager's "Observações"
    "TF_eDocCancelamento",                      // the manager's "Cancela"
    "TF_eDocContingenciaEPEC",                  // the manager's "!"
    "TF_eDocImpressaoDocumentos",               // the manager's trip papers
    "TF_eDocImpressaoBoleto",                   // the manager's bank slips
    "TF_Rel_Nota_Avulsa_Certificado_Inspecao",  // the manager's certificate print
    "TF_Nota_Entrada_Detalhe_Novo",             // the unified list's "Altera"/"Inclui"
    "TF_Nota_Entrada_Detalhe_Item_Novo",        // the detail's items
    "TF_Dados_XML_Novo",                        // the unified list's XML import
    "TF_Dados_XML",                             // the older list's XML import
    "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
    "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo",
    "TF_Nota_Entrada_DE_PARA_Produtos_V3",
    "TF_Nota_Entrada_DE_PARA_Produtos_V2",
    "TF_Nota_Entrada_DE_PARA_Produtos",    // the XML dialogs' import of the document chosen
    "TF_Notas_Destinadas_Mde",             // the unified list's manifest
    "TF_Nota_Entrada_ExportarXml",         // the unified list's XML export
    "TF_Nota_Entrada_Impressao",           // the lists' "Imprime Nota"
    "TF_Rel_Nota_Entrada_Unica",           // the lists' single-note report
    "TF_Relatorio_Recibo_Nota",            // the lists' receipt
    "TF_NFe",                              // the lists' NF-e text file
    "TF_Titulo_Pagar_Detalhe_Modalidade",  // the title's "Modalidade Pagamento"
    "TF_Item_Nota_Entrada",                // the older detail's items
    "TF_IntegracaoMonitoramentoViagens",   // the NF-e send of a monitored load
    "TF_HistoricoAlteracaoNFEntrada",      // the sister list's history
};

// The commands the walk leaves out, and why.
const std::vector<TComandoFora> Fora{
    {"F_NotasEntradaDetalhe", "b_ExcluiCusto",
     "sem o rateio de custo a nota não pode ser gravada nem fechada até que o custo seja distribuído de novo "
     "(regra da nota: \"O total do rateio custo ... não confere com o valor da nota\")"},
};

// The refusals the clerk expects of the walk's commands on the demo rows. The walk types
// nothing: a record it creates stays empty, a dialog it opens keeps its empty fields, and the
// forms' own checks refuse them. The manager's pages list rows of every situation, all ticked
// as the page opens them: a command meant for one situation refuses the others (each group
// below in the system's words). Any other refusal box fails the walk.
const char* const kVazio = "o passeio não digita: o registro novo ou o campo pedido fica vazio";
const char* const kSituacao =
    "a página lista, marcadas, linhas de todas as situações; o comando recusa as que não são da sua";
const std::vector<TRecusaEsperada> Recusas{
    // Records and dialogs left empty.
    {"F_Nota_Entrada_Detalhe*", "Informe o Fornecedor para prosseguir", kVazio},
    {"F_Nota_Entrada_Detalhe*", "Obrigatório Informar a Chave de Acesso", kVazio},
    {"F_Nota_Entrada_Detalhe.b_adiciona_tributacao", "Informe a Natureza de Operação", kVazio},
    {"F_Nota_Entrada_Detalhe_Novo.b_add_item", "Situação Tributária de ICMS não cadastrado", kVazio},
    {"F_Dados_XML*", "É necessário informar uma chave de acesso", kVazio},
    {"F_ImprimeDocumento*", "Informe um modelo antes", kVazio},
    {"F_Inutilizacao_*", "O Campo faixa inicial deve ser preenchido", kVazio},
    {"F_Login_Confirmacao.B_OK", "Senha e usuário não combinam", kVazio},
    {"F_Nota_Entrada_Impressao.B_OK", "Cliente não cadastrado", kVazio},
    {"F_Rel_Nota_Entrada_Unica*", "A empresa destino deve ser informada", kVazio},
    {"F_Titulo_Pagar_Detalhe*", "Numero do Titulo Precisa Ser Preenchido", kVazio},
    {"F_Titulo_Pagar_Detalhe*", "Fornecedor inexistente ou inativo", kVazio},
    {"F_Titulo_Pagar_Detalhe_Anexos*", "É Obrigatório anexar um arquivo", kVazio},
    {"F_Titulo_Pagar_Detalhe_Custo*", "Empenho Inexistente ou não permitido", kVazio},
    {"F_Titulo_Pagar_Detalhe_Modalidade*", "É necessário informar o Banco", kVazio},
    {"F_Titulo_Pagar_Detalhe_Ocorrencia*", "Por Favor informe o Complemento", kVazio},
    {"F_eDocCancelamento.B_Sair", "A justificativa deve conter mais de 15 caracteres", kVazio},
    {"F_eDocSetaChaveNFSe.B_OK", "Informe a chave", kVazio},
    // What the demo row holds, or held once an earlier command of the walk changed it.
    {"F_Nota_Entrada.B_Exclui", "O registro não pode ser excluído", "a nota do dia tem itens (regra da base)"},
    {"F_Nota_Entrada.Exclui1", "O registro não pode ser excluído", "a nota do dia tem itens (regra da base)"},
    {"F_Nota_Entrada_Novo*", "POSSUI ORDEM DE COMPRA", "a nota do dia tem ordem de compra (regra da lista)"},
    {"F_Nota_Entrada_Novo.CancelaNota1", "Cancele a NF-e no Gerenciador", "a NF-e da nota está autorizada"},
    {"F_Nota_Entrada_Novo.btnImportarXML", "já existe cadastrada no sistema", "o XML do dia já foi importado"},
    {"F_NotasEntrada.CartaCorreo1", "Somente é possível gerar carta de correção",
     "a nota da linha não tem NF-e autorizada"},
    {"F_NotasEntradaDetalhe*", "Não há mais Saldo a ser Distribuído", "o custo da nota já está todo distribuído"},
    {"F_Nota_Entrada_Detalhe*", "Não existe Protocolo a ser impresso", "a nota da linha não tem protocolo"},
    {"F_Nota_Entrada_Detalhe.b_exclui_tributacao", "Não existe Tributação gerada", "a nota nova não tem tributação"},
    {"F_Titulo_Pagar_Detalhe.B_AnexosNotaEntrada", "não possue anexos", "a nota do título não tem anexos"},
    {"F_Titulo_Pagar_Detalhe_Modalidade.B_AtualizaCadForn", "Dados atualizados", "o aviso do próprio comando"},
    {"F_eDocObservacao*", "Cofirma a operação", "a pergunta do próprio comando (várias CT-e marcadas)"},
    // The manager's pages: every situation ticked at once.
    {"F_eDoc.btnEnvia", "Somente é permitido enviar", kSituacao},
    {"F_eDoc.btnEnvia", "Possui nota(s) em que a situação não está Autorizada", kSituacao},
    {"F_eDoc.btnResolve", "Somente é permitido resolver", kSituacao},
    {"F_eDoc.btnCancela", "somente é permitido o cancelamento", kSituacao},
    {"F_eDoc.btnExporta", "Somente é permitido exportar XML", kSituacao},
    {"F_eDoc.btnImprime", "não serão impressos pois não se encontram Autorizados", kSituacao},
    {"F_eDoc.btnPreview", "não serão impressos pois não se encontram Autorizados", kSituacao},
    {"F_eDoc.btnDocumentos", "somente é permitido a impressão de Documentos", kSituacao},
    {"F_eDoc.btnDocumentos", "Os Títulos a Receber estão baixados", kSituacao},
    {"F_eDoc.btnReenvia", "Somente é permitido enviar e-mail", kSituacao},
    {"F_eDoc.btnReenvia", "Não há boletos a serem impressos", kSituacao},
    {"F_eDoc.btnEncerra", "Somente é permitido encerrar uma MDFe", kSituacao},
    {"F_eDoc.btnDesfazerFaturamento", "Somente é permitido Desfazer o faturamento", kSituacao},
    {"F_eDoc.btnObservacoes*", "Somente é permitido alterar observações", kSituacao},
    {"F_eDocImpressaoDocumentos*", "Não esta com situação Autorizada", kSituacao},
    // What the demonstration leaves unset.
    {"F_eDoc.btn*", "Não está homologada a impressão de boleto",
     "a conta de cobrança dos títulos da venda 86501 não está homologada para boleto na demonstração"},
    {"F_eDoc.btnTermoCompromisso", "É necessário parametrizar o documento referente ao Termo de Compromisso",
     "o termo de compromisso não está parametrizado na demonstração"},
};

// The commands shown disabled as their form opens on the demo row, and the rule that disables
// them there. Any other disabled command fails the walk.
const char* const kFechada =
    "a nota aberta pela lista está fechada ou importada: o cabeçalho e suas pesquisas não se alteram";
const std::vector<TDesabilitadoEsperado> Desabilitados{
    {"F_Nota_Entrada_Novo.B_Localiza", "sem pesquisa própria: mostrado desabilitado"},
    {"F_Nota_Entrada.B_Localiza", "sem pesquisa própria: mostrado desabilitado"},
    {"F_NotasEntrada.B_Localiza", "sem pesquisa própria: mostrado desabilitado"},
    {"F_NotasEntrada.btnHistorico", "a nota da linha não tem histórico de alteração"},
    {"F_Nota_Entrada_Detalhe.B_ModeloDocumento", kFechada},
    {"F_Nota_Entrada_Detalhe.SpeedButton5", kFechada},
    {"F_Nota_Entrada_Detalhe.b_add_ordem", kFechada},
    {"F_Nota_Entrada_Detalhe.b_exclui_ordem", kFechada},
    {"F_Nota_Entrada_Detalhe.b_categoria", kFechada},
    {"F_Nota_Entrada_Detalhe.b_empresa", kFechada},
    {"F_Nota_Entrada_Detalhe.b_fornecedor", kFechada},
    {"F_Nota_Entrada_Detalhe.b_indice", kFechada},
    {"F_Nota_Entrada_Detalhe.b_propriedade", kFechada},
    {"F_Nota_Entrada_Detalhe.b_baixar", "só uma nota com advertências (V) baixa divergências"},
    {"F_Nota_Entrada_Detalhe_Novo.b_baixar", "só uma nota com advertências (V) baixa divergências"},
    {"F_Nota_Entrada_Detalhe.btnProtocolo", "só uma nota fechada (F) tem protocolo"},
    {"F_NotasEntradaDetalhe.SpeedButton5", kFechada},
    {"F_Preview.B_Primeira", "a visualização abre na primeira página"},
    {"F_Preview.B_Anterior", "a visualização abre na primeira página"},
    {"F_Preview.B_Proxima", "o relatório do passeio tem uma página"},
    {"F_Preview.B_Ultima", "o relatório do passeio tem uma página"},
    {"F_Titulo_Pagar_Detalhe.B_Local", "o usuário da demonstração tem local de cobrança fixado no parâmetro"},
    {"F_Titulo_Pagar_Detalhe.b_Empresa", "o título 40001 nasceu de uma nota (origem M): empresa e fornecedor são dela"},
    {"F_Titulo_Pagar_Detalhe.b_Fornecedor",
     "o título 40001 nasceu de uma nota (origem M): empresa e fornecedor são dela"},
};

class PasseioTelas : public testing::TestWithParam<TTela> {
protected:
  void SetUp() override {
    // The outside programs: each records its call and ends at once.
    fs::create_directories(pasta / "bin");
    for (const char* programa : {"xdg-open", "lp", "lpr", "soffice", "libreoffice"}) {
      const fs::path arquivo = pasta / "bin" / programa;
      std::ofstream(arquivo) << "#!/bin/sh\necho \"$0 $*\" >>'" << (pasta / "programas.log").string() << "'\n";
      fs::permissions(arquivo, fs::perms::owner_all);
    }
    setenv("PATH", ((pasta / "bin").string() + ":" + caminho).c_str(), 1);
    // The demo's document server (and the older list's XML server) on a stand-in of this case.
    stub.DefineVencimentoCertificado("15/12/2027 23:59:59");
    stub.AutorizaLotes(true);
    stub.Start();
    server.exec(SqlPortasDemo(stub.Porta()));
    if (GetParam().Modulo == TModulo::Recvdesk2)
      IniciaRecvdesk2();
    else
      IniciaRecvdesk();
    TDatabase& base = DataModule_Library->Database1;
    base.Params.SetValue("SERVER NAME", server.conninfo());
    base.Open();
    Application->OnException = [this](TObject*, const Exception& e) { passeio.Excecao(e); };
    fs::create_directories(pasta / "respostas");
    passeio.DefinePasta(pasta / "respostas");
    impressora.OnSetup = [this](TPrinterSetupChoice& escolha) {
      escolha.FileName = (pasta / "respostas" / ("configuracao_" + std::to_string(++configuracoes) + ".pdf")).string();
      escolha.PrinterName.clear();
      return true;
    };
  }
  void TearDown() override {
    Application->OnException = nullptr;
    // The module's connection ends here, while the case's database and the data layer's own
    // tables still stand; what the screens left to the application object goes at exit and
    // finds the connection closed, as when a module goes down.
    if (DataModule_Library) DataModule_Library->Database1.Close();
    setenv("PATH", caminho.c_str(), 1);
    fs::remove_all(pasta);
  }

  recv::testing::TestDatabase server{"recv_demo"};
  TDocumentServerStub stub;
  TPasseio passeio{Fora, Recusas, Desabilitados};
  // The machine's printer and preview: the trip papers print to the current printer without a
  // dialog, and a preview is shown; the printer set-up dialog chooses "Arquivo PDF".
  TReportCapture impressora;
  const std::string caminho = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  const fs::path pasta = fs::temp_directory_path() / ("passeio_" + server.name());
  int configuracoes = 0;
};

TEST_P(PasseioTelas, EveryCommandRunsWithoutAFault) {
  try {
    passeio.Percorre(GetParam().Abre, GetParam().Prepara);
  } catch (const EUiDriverFailure& e) {
    ADD_FAILURE() << "the walk stopped: " << e.what();
  }
  for (const std::string& linha : passeio.Registro()) std::cout << linha << "\n";
  EXPECT_GT(passeio.Comandos(), 0) << "nothing was pressed";
  for (const TEspera& e : GetParam().Espera) {
    if (e.Consulta)
      EXPECT_EQ(server.scalar(e.Consulta), e.Esperado) << e.Comando << "\n  " << e.Consulta;
    else
      EXPECT_TRUE(passeio.Abertos().count(e.Esperado)) << e.Comando << ": " << e.Esperado << " não abriu";
  }
  std::string falhas;
  for (const std::string& f : passeio.Falhas()) falhas += "\n  " + f;
  EXPECT_TRUE(passeio.Falhas().empty()) << falhas;
}

INSTANTIATE_TEST_SUITE_P(Telas, PasseioTelas, testing::ValuesIn(Telas()),
                         [](const testing::TestParamInfo<TTela>& i) { return std::string(i.param.Nome); });

// Every entry either module registers is a screen of the walk or is opened by one.
TEST(PasseioCobertura, EveryRegisteredEntryIsWalked) {
  std::set<std::string> telas;
  for (const TTela& t : Telas()) telas.insert(t.Nome);
  IniciaRecvdesk2();
  IniciaRecvdesk();
  std::string faltam;
  for (const std::string& nome : EntradasRegistradas())
    if (!telas.count(nome) && !AbertasPorOutraTela.count(nome)) faltam += " " + nome;
  EXPECT_EQ(faltam, "");
}

}  // namespace
