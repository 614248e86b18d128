// The certificate and transit guide dialog on outgoing note 88201 of company 1 (one edible and
// one inedible product, a service item without product): what the show step fills in, the
// print step's refusals, the page geometry by routine name, the routine called with the dialog,
// the consignee check, the line-break cleaner and the closing blocks against golden grids.
#include "printing/tests/layouts_fixture.h"

#include <array>
#include <regex>

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/print_exports.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "printing/U_Rel_Nota_Avulsa_Certificado.h"
#include "printing/entradas_impressao.h"

namespace {

using TDialogo = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Seeds the rows the tests count on, as one batch of statements. Note 88201 has two items of
// product 88201 (120 + 80 pieces, 9840.5 + 6410.25 kg), one of the inedible 88202 and one with no
// product, so grouping by product, the edible check and the totals can all be seen on one note.
// The three print settings start as NULL, so a test has to set the ones it needs.
const char* SqlCertificado() {
  return "UPDATE norva_fis.empresa SET cidade = 'RIO VERDE', sif = '1473' WHERE codigo_empresa = 1;"
         "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, cidade, uf) VALUES"
         " (2, 'FRIGORÍFICO SERRA DOURADA FILIAL', 'ANÁPOLIS', 'GO') ON CONFLICT DO NOTHING;"
         "UPDATE norva_ven.parametros SET serie_certificado = 2, graus_certificado = 12, vias_certificado = 3,"
         " informar_numero_sif = 1, imprime_dados_certificado = 0 WHERE codigo_empresa = 1;"
         "UPDATE norva.config_norva SET sif_tesquira = '1473', sif_ondramar = '2215', sif_tervanil = '3308',"
         " calculo_faturamento = NULL, imprime_guia_transito = NULL, imprime_certificado_inspecao = NULL;"
         "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf) VALUES"
         " (88201, 'DISTRIBUIDORA DE CARNES PLANALTO LTDA', 'AV. DAS NAÇÕES', '2200', 'BRASÍLIA', 'DF');"
         "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_certificado,"
         " especie_volume, comestivel) VALUES"
         " (88201, '88201', 'TRASEIRO BOVINO RESFRIADO', 'CARNE BOVINA RESFRIADA COM OSSO', 'PEÇAS', 1),"
         " (88202, '88202', 'SEBO BOVINO INDUSTRIAL', NULL, 'TAMBORES', 0);"
         "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) VALUES"
         " (88201, 1, 'A'), (88209, 1, 'A');"
         // 88202 is typed, not issued; 88203 carries 88201's number in company 2, inedible only;
         // 88204 is an inedible note of company 1.
         "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, nota_saida, codigo_empresa,"
         " codigo_cliente, situacao, data_emissao, marca) VALUES"
         " (88201, 88201, 88201, 1, 88201, 'I', '2026-12-18', 'SERRA DOURADA'),"
         " (88202, NULL, 88202, 1, 88201, 'D', '2026-12-18', NULL),"
         " (88203, NULL, 88201, 2, 88201, 'I', '2026-12-18', NULL),"
         " (88204, NULL, 88204, 1, 88201, 'I', '2026-12-18', NULL);"
         "INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
         " codigo_unidade_medida, codigo_produto, quantidade, peso) VALUES"
         " (88201, 88201, 'TRASEIRO BOVINO RESFRIADO', 'KG', '88201', 120, 9840.5),"
         " (88202, 88201, 'TRASEIRO BOVINO RESFRIADO', 'KG', '88201', 80, 6410.25),"
         " (88203, 88201, 'SEBO BOVINO INDUSTRIAL', 'KG', '88202', 40, 7200),"
         " (88204, 88201, 'PALETES DE MADEIRA', 'UN', NULL, 12, 240),"
         " (88205, 88202, 'SEBO BOVINO INDUSTRIAL', 'KG', '88202', 1, 1),"
         " (88206, 88203, 'SEBO BOVINO INDUSTRIAL', 'KG', '88202', 1, 1),"
         " (88207, 88204, 'SEBO BOVINO INDUSTRIAL', 'KG', '88202', 5, 900);";
}

// What the stand-in routine saw of the dialog when it was called.
struct TChamada {
  // Read back from the setting of the chosen document type, so it tells which name was configured
  // at the moment of the call.
  std::string rotina;
  int linhas = 0, colunas = 0;
  TLinha espacamento = Seis;
  TSize fonte = S10cpp;
  // tesquira is true when the report query has the column CODIGO_PRODUTO_SIF, which is how a test
  // tells the switched query from the usual one.
  bool trabalhoAberto = false, preview = false, tesquira = false;
  // Starts at -1 so that a value not copied from the dialog cannot pass for 0 (inedible) or 1
  // (edible).
  int comestivel = -1;
  std::string primeiraDescricao;
};
// Shared by the substitutes and the tests. The fixture empties it before a test, and tests that
// loop over cases clear it again so that a count of 1 means this case's call.
std::vector<TChamada> chamadas;
// Optional extra step run inside the routine call, while the print job is open and the report
// query is on its rows; empty means the call is only recorded.
std::function<void(TDialogo&)> aoChamar;

// The index is not used in the body. It exists to give each routine name a function of its own, so
// the table holds distinct addresses as a table of real routines would.
template <std::size_t I>
void Substituta(TComponent* Dialogo) {
  // The cast to a reference throws when the routine is handed something other than this dialog, so
  // a wrong argument fails the test at once.
  auto& d = dynamic_cast<TDialogo&>(*Dialogo);
  // Item 0 of the radio group is the transit guide. The designated initialisers must follow the
  // order in which TChamada declares its fields.
  chamadas.push_back({.rotina = Trim(RetornaConfig(d.rgTipoDocumento->ItemIndex() == 0 ? "imprime_guia_transito"
                                                                                       : "imprime_certificado_inspecao")
                                         .AsString()),
                      .linhas = d.RDprint1.TamanhoQteLinhas,
                      .colunas = d.RDprint1.TamanhoQteColunas,
                      .espacamento = d.RDprint1.TamanhoQteLPP,
                      .fonte = d.RDprint1.FonteTamanhoPadrao,
                      .trabalhoAberto = d.RDprint1.JobOpen(),
                      .preview = d.RDprint1.OpcoesPreview.Preview,
                      .tesquira = d.Q_Relatorio.FindField("CODIGO_PRODUTO_SIF") != nullptr,
                      .comestivel = d.layout_comestivel,
                      .primeiraDescricao = Texto(d.Q_Relatorio, "DESCRICAO")});
  if (aoChamar) aoChamar(d);
}

// Every name of the geometry table, plus one that no row names.
constexpr std::array<std::string_view, 24> kNomes{"ex_impressao_guia_transito_calbrino_para",
                                                  "ex_impressao_guia_transito_sarvinho",
                                                  "ex_ImpressaoGuiaTransitoSarvinhoLumbraz",
                                                  "ex_impressao_guia_transito_sarvinho_murtavel",
                                                  "ex_impressao_guia_transito_lumbraz",
                                                  "ex_impressao_guia_transito_ondramar",
                                                  "ex_impressao_guia_transito_tervanil",
                                                  "ex_ImpressaoGuiaTransitoVestrigo",
                                                  "ex_impressao_guia_transito_melcora",
                                                  "ex_impressao_guia_transito_tesquira_tirvana",
                                                  "ex_impressao_guia_transito_drostel_beef",
                                                  "ex_impressao_guia_transito_parvessa_alimentos",
                                                  "ex_impressao_certificado_sanitario_caldemor",
                                                  "ex_impressao_certificado_sanitario_calbrino_para",
                                                  "ex_impressao_certificado_sanitario_sarvinho",
                                                  "ex_impressao_certificado_sanitario_bresquel",
                                                  "ex_impressao_certificado_sanitario_sarvinho_murtavel",
                                                  "ex_ImpressaoCertificadoSanitarioSarvinhoLumbraz",
                                                  "ex_impressao_certificado_sanitario_sarvinho_corumel",
                                                  "ex_impressao_certificado_sanitario_ondramar",
                                                  "ex_ImpressaoCertificadoSanitarioVestrigo",
                                                  "ex_impressao_certificado_sanitario_melcora",
                                                  "ex_impressao_certificado_sanitario_drostel_beef",
                                                  "ex_impressao_outro_cliente"};

template <std::size_t... I>
std::array<TExportacaoImpressaoDialogo, sizeof...(I) + 1> TabelaSubstitutas(std::index_sequence<I...>) {
  // Expands to one entry per name in kNomes plus a last one written out by hand, 24 + 1 = 25. The
  // index 99 lies outside kNomes, which does no harm because Substituta does not look the name up.
  return {{{kNomes[I], &Substituta<I>}..., {"ex_impressao_certificado_sanitario_parvessa_alimentos", &Substituta<99>}}};
}
const auto kSubstitutas = TabelaSubstitutas(std::make_index_sequence<kNomes.size()>());

// Gives each test a seeded database, the registered print entries and empty recording state. The
// routine table is not set here: tests that need substitutes install kSubstitutas themselves, and
// the registry test runs without them.
class Certificado : public LayoutsDbTest {
protected:
  Certificado() {
    server.exec(SqlCertificado());
    RegistraEntradasImpressao();
    chamadas.clear();
    aoChamar = nullptr;
  }
  ~Certificado() override {
    // The routine table is global, so it is emptied here; otherwise the substitutes would still be
    // installed for the next test in the process.
    DefineExportacoesImpressaoDialogo({});
    aoChamar = nullptr;
  }
  // Writes both settings at once, so a name left by an earlier case cannot linger in the one not
  // under test.
  void Rotinas(const std::string& guia, const std::string& certificado) {
    server.exec("UPDATE norva.config_norva SET imprime_guia_transito = " + Literal(guia) +
                ", imprime_certificado_inspecao = " + Literal(certificado));
  }
  // Empty text becomes NULL, which stands for a setting that was not filled in.
  static std::string Literal(const std::string& texto) { return texto.empty() ? "NULL" : "'" + texto + "'"; }
  // The dialog for note `nota` of company 1, its inputs set as the registry entry sets them.
  ComponentPtr<TDialogo> Dialogo(double nota = 88201, double numero = 88201) {
    // The dialog has no owner, so the ComponentPtr holds it. nota and numero are separate because
    // the report goes by the note's key while the edible check goes by its printed number; tests
    // pass different values to tell the two apart.
    ComponentPtr<TDialogo> d = MakeComponent<TDialogo>(nullptr);
    d->SequencialNotaSaida = nota;
    d->NotaSaida = numero;
    d->CodigoEmpresa = 1;
    d->CIDADE = "RIO VERDE - GO";
    d->NOME_EMPRESA = "FRIGORÍFICO SERRA DOURADA LTDA";
    return d;
  }
  // Chooses the document and clicks the button, the dialog shown modally.
  void Imprime(TDialogo& d, const char* documento, const char* botao = "B_Imprime", int vezes = 1) {
    // The steps are queued before ShowModal, which does not return until the form closes; hence
    // the closing step at the end. A null documento leaves the radio group untouched, and botao
    // chooses between printing and preview.
    auto& script = ui.OnForm("F_Rel_Nota_Avulsa_Certificado_Inspecao");
    if (documento) script.Choose("rgTipoDocumento", documento);
    for (int i = 0; i < vezes; ++i) script.Click(botao);
    script.Close();
    d.ShowModal();
  }
};

// Drives the dialog through its registry entry rather than building it directly, so the inputs
// checked here are the ones the entry looks up from the NF-e key. The cases share one database and
// build on each other: the second turns the SIF display off, the third turns it on again but
// clears the company's number, the fourth deletes the parameters.
TEST_F(Certificado, TheRegistryEntryOpensTheDialogOnTheNfesOutgoingNote) {
  struct Caso {
    const char* descricao;
    const char* sql;
    const char* serie;
    const char* graus;
    const char* vias;
    bool sif;
    const char* textoSif;
  } casos[] = {
      {"parâmetros e SIF", "", "2", "12", "3", true, "1473"},
      {"SIF não informado", "UPDATE norva_ven.parametros SET informar_numero_sif = 0 WHERE codigo_empresa = 1", "2",
       "12", "3", false, ""},
      {"empresa sem SIF",
       "UPDATE norva_ven.parametros SET informar_numero_sif = 1 WHERE codigo_empresa = 1;"
       "UPDATE norva_fis.empresa SET sif = NULL WHERE codigo_empresa = 1",
       "2", "12", "3", true, ""},
      {"sem parâmetros", "DELETE FROM norva_ven.parametros WHERE codigo_empresa = 1", "", "", "", false, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    // The first case has no statement of its own and runs on the seeded rows.
    if (*caso.sql) server.exec(caso.sql);
    ui.OnForm("F_Rel_Nota_Avulsa_Certificado_Inspecao")
        .Do([&](TForm& f) {
          auto& d = dynamic_cast<TDialogo&>(f);
          EXPECT_EQ(d.Caption(), "Parâmetros de Impressão do Certificado / Guia");
          EXPECT_DOUBLE_EQ(d.SequencialNotaSaida, 88201);
          EXPECT_DOUBLE_EQ(d.NotaSaida, 88201);
          EXPECT_EQ(d.CodigoEmpresa, 1);
          EXPECT_EQ(d.CIDADE, "RIO VERDE - GO");
          EXPECT_EQ(d.NOME_EMPRESA, "FRIGORÍFICO SERRA DOURADA LTDA");
          // No document type is chosen on opening, which is what the refusal for a missing type
          // depends on.
          EXPECT_EQ(d.rgTipoDocumento->ItemIndex(), -1);
          EXPECT_EQ(d.edSerie->Text(), caso.serie);
          EXPECT_EQ(d.edGrau1->Text(), caso.graus);
          EXPECT_EQ(d.edGrau2->Text(), "GRAUS");
          EXPECT_EQ(d.edVias->Text(), caso.vias);
          EXPECT_EQ(d.AdrockDateTimeEdit3->Text(), "00:00");
          EXPECT_EQ(d.EdtSif->Visible(), caso.sif);
          EXPECT_EQ(d.LblSIF->Visible(), caso.sif);
          EXPECT_EQ(d.EdtSif->Text(), caso.textoSif);
          // The show step opens the query that says whether certificate data is printed, while the
          // print parameters stay closed until a print is asked for.
          EXPECT_TRUE(d.Q_Verifica_Imprime_Dados.Active());
          EXPECT_FALSE(d.Q_Parametro_Impressao.Active());
        })
        .Type("edMeioTransporte", "caminhão baú")
        .Do([](TForm& f) { EXPECT_EQ(dynamic_cast<TDialogo&>(f).edMeioTransporte->Text(), "CAMINHÃO BAÚ"); })
        .Close();
    EXPECT_EQ(ChamaEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao",
                           {.Owner = nullptr, .Empresa = 1, .ChaveNota = "88201", .Modal = true}),
              nullptr);
  }

  // An NF-e of no outgoing note: the dialog opens and its print finds no products.
  ui.OnForm("F_Rel_Nota_Avulsa_Certificado_Inspecao")
      .Do([](TForm& f) { EXPECT_DOUBLE_EQ(dynamic_cast<TDialogo&>(f).SequencialNotaSaida, 0); })
      .Choose("rgTipoDocumento", "Guia Trânsito")
      .Click("B_Imprime")
      .Close();
  // Queued ahead of the call, because the message comes up while the modal dialog is still running
  // inside ChamaEntrada.
  ui.ExpectMessage("Não há produtos para imprimir!").OfType(mtError).Answer(mrOk);
  // 88209 is seeded as an NF-e with no outgoing note pointing to it, so the lookup ends with key 0
  // and the report has no rows.
  ChamaEntrada("TF_Rel_Nota_Avulsa_Certificado_Inspecao", {.Empresa = 1, .ChaveNota = "88209"});
  ui.Verify();
  EXPECT_TRUE(capture.Grids.empty());
}

TEST_F(Certificado, RefusesWithoutTypeOrProductsAndOpensNoJob) {
  DefineExportacoesImpressaoDialogo(kSubstitutas);
  // Both settings name routines that exist, so a refusal here can only come from the missing type
  // or the missing products.
  Rotinas("ex_impressao_guia_transito_sarvinho", "ex_impressao_certificado_sanitario_sarvinho");
  auto d = Dialogo();
  ui.ExpectMessage("Informe o tipo de Documento para imprimir!").OfType(mtInformation).Answer(mrOk);
  Imprime(*d, nullptr);
  ui.Verify();
  EXPECT_TRUE(chamadas.empty());

  // Note 88202 does have an item with a product, but its situation is "D" instead of "I"; key 0
  // matches no row at all.
  for (double nota : {88202.0, 0.0}) {  // a note not issued, none at all
    auto sem = Dialogo(nota);
    ui.ExpectMessage("Não há produtos para imprimir!").OfType(mtError).Answer(mrOk);
    Imprime(*sem, "Certificado Sanitário");
    ui.Verify();
    EXPECT_TRUE(chamadas.empty());
    EXPECT_FALSE(sem->RDprint1.JobOpen());
  }
  EXPECT_TRUE(capture.Grids.empty());
}

// Follows one successful preview and then three failed lookups on the same dialog. The first part
// checks the report's columns from inside the routine, where the query is open and on its first
// row; the second part checks that an unknown or empty name leads to the message of the chosen
// document type and leaves no print behind.
TEST_F(Certificado, CallsTheNamedRoutineWithTheJobOpenElseShowsItsMessage) {
  DefineExportacoesImpressaoDialogo(kSubstitutas);
  aoChamar = [](TDialogo& d) {
    d.RDprint1.Imp(1, 1, d.RemoveChar(d.Memo1->Text()));
    EXPECT_EQ(Texto(d.Q_Relatorio, "NOTAS"), "88201");
    EXPECT_EQ(Texto(d.Q_Relatorio, "CONSIGNATARIO"), "DISTRIBUIDORA DE CARNES PLANALTO LTDA");
    EXPECT_EQ(Texto(d.Q_Relatorio, "DESTINO"), "BRASÍLIA - DF");
    EXPECT_EQ(Texto(d.Q_Relatorio, "ENDERECO_DESTINO"), "AV. DAS NAÇÕES 2200");
    EXPECT_EQ(Texto(d.Q_Relatorio, "NATUREZA_VOLUME"), "PEÇAS");
    EXPECT_EQ(Texto(d.Q_Relatorio, "PONTO_EMBARQUE"), "RIO VERDE - GO");
    EXPECT_EQ(Texto(d.Q_Relatorio, "MARCA"), "SERRA DOURADA");
    // Two items of the same product merge into one row: 120 + 80 = 200 pieces and 9840.5 + 6410.25
    // = 16250.75 kg.
    EXPECT_DOUBLE_EQ(Num(d.Q_Relatorio, "QUANTIDADE"), 200);
    EXPECT_DOUBLE_EQ(Num(d.Q_Relatorio, "PESO"), 16250.75);
    // Not the sum of the item quantities, which would be 120 + 80 + 40 + 12 = 252. The weight
    // total does cover all items: 16250.75 + 7200 + 240 = 23690.75.
    EXPECT_EQ(Inteiro(d.Q_Relatorio, "QUANTIDADE_TOTAL"), 3);
    EXPECT_DOUBLE_EQ(Num(d.Q_Relatorio, "PESO_TOTAL"), 23690.75);
    d.Q_Relatorio.Last();
    // This product has no certificate description, so its ordinary one is shown. The rows come in
    // order of the shown text: CARNE, PALETES, SEBO.
    EXPECT_EQ(Texto(d.Q_Relatorio, "DESCRICAO"), "SEBO BOVINO INDUSTRIAL");
    d.Q_Relatorio.Prior();
    EXPECT_EQ(Texto(d.Q_Relatorio, "DESCRICAO"), "PALETES DE MADEIRA");
    EXPECT_EQ(Texto(d.Q_Relatorio, "NATUREZA_VOLUME"), "UN");  // no product: the item's unit
  };
  Rotinas("", "ex_impressao_certificado_sanitario_sarvinho");
  auto d = Dialogo();
  d->Memo1->SetText("carga lacrada");
  Imprime(*d, "Certificado Sanitário", "B_Visualiza");
  // An ASSERT, since the lines below index the first call and must not run on an empty list.
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_TRUE(chamadas[0].trabalhoAberto);
  EXPECT_TRUE(chamadas[0].preview);
  EXPECT_EQ(chamadas[0].primeiraDescricao, "CARNE BOVINA RESFRIADA COM OSSO");
  EXPECT_FALSE(d->RDprint1.JobOpen());
  ASSERT_EQ(capture.Previews.size(), 1u);
  ASSERT_EQ(capture.Grids.size(), 1u);
  // "carga lacrada" is 13 characters long, hence the width.
  EXPECT_EQ(Celulas(capture.Grids[0].Pages[0], 1, 1, 13), "carga lacrada");

  // The guide's setting is empty, then names a routine the module does not carry: the job is
  // opened and closed with nothing printed.
  aoChamar = nullptr;
  for (const char* guia : {"", "ex_impressao_guia_inexistente"}) {
    SCOPED_TRACE(guia);
    // The certificate keeps a valid name while the guide's is bad, so the message shows that the
    // setting is picked by the chosen document type.
    Rotinas(guia, "ex_impressao_certificado_sanitario_sarvinho");
    ui.ExpectMessage("Não foi possível executar a impressão da(s) guia(s) de transito!").OfType(mtError).Answer(mrOk);
    Imprime(*d, "Guia Trânsito");
    ui.Verify();
  }
  Rotinas("ex_impressao_guia_transito_sarvinho", "ex_impressao_certificado_inexistente");
  ui.ExpectMessage("Não foi possível executar a impressão do(s) certificado(s) sanitário!")
      .OfType(mtError)
      .Answer(mrOk);
  Imprime(*d, "Certificado Sanitário");
  ui.Verify();
  // Still the one call and the one grid of the preview above: the failed prints added neither.
  EXPECT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.PrintJobs.size(), 0u);
  EXPECT_FALSE(d->RDprint1.JobOpen());
}

// Runs the geometry rows one after the other on a single dialog, where values a row does not set
// carry over. The name without a row shows it: after the melcora guide it keeps font S17cpp, and
// after the corumel certificate it keeps 155 columns and S20cpp, while its page length is 44 both
// times. Moving, adding or dropping a case can therefore change the values expected of the cases
// after it.
TEST_F(Certificado, PageGeometryByRoutineNameKeepsWhatADashLeaves) {
  DefineExportacoesImpressaoDialogo(kSubstitutas);
  struct Caso {
    const char* documento;
    std::string_view rotina;
    int linhas, colunas;
    TLinha espacamento;
    TSize fonte;
  };
  // One dialog for the whole table, in this order: each row starts from what the one before
  // left where its own row has a dash.
  const Caso casos[] = {
      {"Guia Trânsito", "ex_impressao_guia_transito_calbrino_para", 51, 136, Seis, S10cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_sarvinho", 57, 155, Oito, S20cpp},
      {"Guia Trânsito", "ex_ImpressaoGuiaTransitoSarvinhoLumbraz", 57, 155, Oito, S20cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_tesquira_tirvana", 48, 136, Oito, S20cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_sarvinho_murtavel", 57, 155, Oito, S20cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_ondramar", 64, 160, Oito, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_caldemor", 51, 160, Oito, S17cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_tervanil", 51, 136, Seis, S17cpp},
      {"Guia Trânsito", "ex_ImpressaoGuiaTransitoVestrigo", 48, 133, Seis, S17cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_melcora", 64, 133, Oito, S17cpp},
      {"Guia Trânsito", "ex_impressao_outro_cliente", 44, 136, Oito, S17cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_drostel_beef", 63, 140, Oito, S17cpp},
      {"Guia Trânsito", "ex_impressao_guia_transito_parvessa_alimentos", 44, 136, Seis, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_calbrino_para", 51, 136, Seis, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_sarvinho", 57, 155, Oito, S20cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_bresquel", 57, 155, Oito, S20cpp},
      {"Certificado Sanitário", "ex_ImpressaoCertificadoSanitarioSarvinhoLumbraz", 57, 155, Oito, S20cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_sarvinho_corumel", 57, 155, Oito, S20cpp},
      {"Certificado Sanitário", "ex_impressao_outro_cliente", 44, 155, Oito, S20cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_ondramar", 64, 160, Oito, S17cpp},
      {"Certificado Sanitário", "ex_ImpressaoCertificadoSanitarioVestrigo", 48, 133, Seis, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_melcora", 64, 133, Oito, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_drostel_beef", 44, 136, Seis, S17cpp},
      {"Certificado Sanitário", "ex_impressao_certificado_sanitario_parvessa_alimentos", 48, 136, Seis, S17cpp},
  };
  auto d = Dialogo();
  // Checked before the first print, as this is the state from which the first row starts.
  EXPECT_EQ(d->RDprint1.TamanhoQteLinhas, 66);  // the printer's start geometry
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.rotina));
    // Comparing through string_view compares the text; comparing the two pointers would not.
    const bool guia = std::string_view(caso.documento) == "Guia Trânsito";
    // The setting of the other document type is set to NULL, so the routine can be reached only
    // through the type chosen in this case.
    Rotinas(guia ? std::string(caso.rotina) : "", guia ? "" : std::string(caso.rotina));
    chamadas.clear();
    Imprime(*d, caso.documento);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].rotina, caso.rotina);
    EXPECT_EQ(chamadas[0].linhas, caso.linhas);
    EXPECT_EQ(chamadas[0].colunas, caso.colunas);
    EXPECT_EQ(chamadas[0].espacamento, caso.espacamento);
    EXPECT_EQ(chamadas[0].fonte, caso.fonte);
    EXPECT_FALSE(chamadas[0].preview);
  }
  EXPECT_EQ(capture.Grids.size(), 0u);  // the stand-ins print nothing
}

// Note 88201 has an edible and an inedible product and counts as edible (1); note 88204 has just
// the inedible one (0). For the drostel_beef guide the answer changes the page, 63 by 140 at Oito
// against 44 by 136 at Seis; for parvessa_alimentos the page is the same and only the flag
// differs.
TEST_F(Certificado, TheEdibleCheckOfTwoGuidesReadsTheNumberWithinTheCompany) {
  DefineExportacoesImpressaoDialogo(kSubstitutas);
  struct Caso {
    double nota, numero;
    const char* rotina;
    int comestivel, linhas, colunas;
    TLinha espacamento;
  } casos[] = {
      // both kinds on the note: edible wins; company 2's inedible note of the same number is not read
      {88201, 88201, "ex_impressao_guia_transito_drostel_beef", 1, 63, 140, Oito},
      {88204, 88204, "ex_impressao_guia_transito_drostel_beef", 0, 44, 136, Seis},
      {88204, 88204, "ex_impressao_guia_transito_parvessa_alimentos", 0, 44, 136, Seis},
      {88201, 88201, "ex_impressao_guia_transito_parvessa_alimentos", 1, 44, 136, Seis},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.rotina) + " " + std::to_string(caso.nota));
    Rotinas(caso.rotina, "");
    chamadas.clear();
    // A new dialog per case, so page size and spacing cannot carry over from the case before.
    auto d = Dialogo(caso.nota, caso.numero);
    Imprime(*d, "Guia Trânsito");
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].comestivel, caso.comestivel);
    EXPECT_EQ(chamadas[0].linhas, caso.linhas);
    EXPECT_EQ(chamadas[0].colunas, caso.colunas);
    EXPECT_EQ(chamadas[0].espacamento, caso.espacamento);
  }
  // A number whose notes have no product rows: refused before any job.
  Rotinas("ex_impressao_guia_transito_drostel_beef", "");
  chamadas.clear();
  // The key still points to note 88201, whose report has rows; only the number 99999 finds
  // nothing. The refusal thus comes from the edible check and not from the report query.
  auto d = Dialogo(88201, 99999);
  ui.ExpectMessage("Não há produtos para imprimir!").OfType(mtError).Answer(mrOk);
  Imprime(*d, "Guia Trânsito");
  ui.Verify();
  EXPECT_TRUE(chamadas.empty());
  EXPECT_FALSE(d->RDprint1.JobOpen());
}

// The switch follows the guide's setting even when a certificate is printed, as the first print
// shows. The settings are then changed, yet the second print on the same dialog still has the
// switched query; a dialog made after the change starts with the usual one.
TEST_F(Certificado, TheLumbrazGuideSwitchesTheQueryForTheDialogsLife) {
  DefineExportacoesImpressaoDialogo(kSubstitutas);
  Rotinas("ex_impressao_guia_transito_lumbraz", "ex_impressao_certificado_sanitario_sarvinho");
  auto d = Dialogo();
  aoChamar = [](TDialogo& dd) {
    // Product code, a slash, then 1473, which is seeded both as the company's SIF and as
    // sif_tesquira. The hook stays set for both prints, so the second one must pass these checks
    // too.
    EXPECT_EQ(Texto(dd.Q_Relatorio, "CODIGO_PRODUTO_SIF"), "88201/1473");
    EXPECT_EQ(dd.Q_Relatorio.FindField("DATA_EMISSAO"), nullptr);
    EXPECT_EQ(Texto(dd.Q_Relatorio, "NOTAS"), "88201");
  };
  Imprime(*d, "Certificado Sanitário");
  Rotinas("ex_impressao_guia_transito_sarvinho", "ex_impressao_certificado_sanitario_sarvinho");
  Imprime(*d, "Guia Trânsito");
  ASSERT_EQ(chamadas.size(), 2u);
  EXPECT_TRUE(chamadas[0].tesquira);
  EXPECT_TRUE(chamadas[1].tesquira);

  // The hook has to go before the next dialog prints, because that dialog's query lacks the column
  // it reads.
  aoChamar = nullptr;
  auto outro = Dialogo();
  Imprime(*outro, "Guia Trânsito");
  ASSERT_EQ(chamadas.size(), 3u);
  EXPECT_FALSE(chamadas[2].tesquira);
}

TEST_F(Certificado, RemoveCharAndVerificaDiversos) {
  auto d = Dialogo();
  // The expected texts show the rule: CR and LF turn into one space each, but only within the
  // first n characters, n being the length after trimming. "a\r\nb\r\n" trims to 4, so the final
  // line break stays; "  a\rb  " trims to 3, so the CR in fourth place is not reached.
  const struct {
    std::string entrada, saida;
  } linhas[] = {
      {"a\r\nb\r\n", "a  b\r\n"},
      {"\r\nab", "  ab"},
      {"  a\rb  ", "  a\rb  "},  // the trimmed length, counted from the line's first character
      {"", ""},
  };
  for (const auto& l : linhas) EXPECT_EQ(d->RemoveChar(l.entrada), l.saida) << l.entrada;

  d->Q_Relatorio.ParamByName("NOTA_SAIDA").SetAsFloat(88201);
  d->Q_Relatorio.Open();
  // Both the name and the destination must differ from the note's for the result to be true; a
  // difference in just one of them gives false.
  const struct {
    const char* consignatario;
    const char* destino;
    bool diversos;
  } casos[] = {{"OUTRO CLIENTE", "GOIÂNIA - GO", true},
               {"OUTRO CLIENTE", "BRASÍLIA - DF", false},
               {"DISTRIBUIDORA DE CARNES PLANALTO LTDA", "GOIÂNIA - GO", false}};
  for (const auto& caso : casos) {
    // The decision is kept in the dialog once made, so each case needs a new one.
    auto v = Dialogo();
    v->Q_Relatorio.ParamByName("NOTA_SAIDA").SetAsFloat(88201);
    v->Q_Relatorio.Open();
    v->Consignatario_Ini = caso.consignatario;
    v->Destino_Ini = caso.destino;
    v->VerificaDiversos();
    EXPECT_EQ(v->ImprimeDiversos, caso.diversos) << caso.consignatario << " " << caso.destino;
    EXPECT_TRUE(v->ChecouDiversos);
    EXPECT_EQ(v->Consignatario_Fim, "DISTRIBUIDORA DE CARNES PLANALTO LTDA");
    EXPECT_EQ(v->Destino_Fim, "BRASÍLIA - DF");
    // Decided once: another first consignee later changes nothing.
    v->Consignatario_Ini = caso.diversos ? "DISTRIBUIDORA DE CARNES PLANALTO LTDA" : "OUTRO CLIENTE";
    v->Destino_Ini = caso.diversos ? "BRASÍLIA - DF" : "GOIÂNIA - GO";
    v->VerificaDiversos();
    EXPECT_EQ(v->ImprimeDiversos, caso.diversos);
  }
}

// The date lines of a closing block read today: checked on their own, then left out of the
// golden grid.
std::string SemLinha(std::string texto, int linha) {
  const std::string marca = (linha < 10 ? "0" : "") + std::to_string(linha) + "|";
  const auto inicio = texto.find(marca);
  if (inicio == std::string::npos) return texto;
  return texto.replace(inicio, texto.find('\n', inicio) - inicio, marca + "<data>");
}

// Calls each closing block straight through a member pointer, without showing the dialog, and
// compares the printed page with the stored grid of the same name. Since the show and print steps
// do not run, the test itself opens the queries, fills the inputs, sets the totals and opens and
// closes the print job.
TEST_F(Certificado, ClosingBlocksAgainstGoldenGrids) {
  using TBloco = void (TDialogo::*)();
  struct Caso {
    const char* nome;
    TBloco bloco;
    bool metodoC, dados, diversos;
    // Where the block prints its date: the line, then the start columns of day and year before the
    // left offset is added.
    int linhaData, colunaDia, colunaAno;
  } casos[] = {
      {"certificado_sanitario", &TDialogo::ImprimeTotaisCertificadoSanitario, false, false, false, 34, 94, 135},
      {"certificado_sanitario_dados_diversos", &TDialogo::ImprimeTotaisCertificadoSanitario, false, true, true, 34, 94,
       135},
      {"certificado_sanitario_metodo_c", &TDialogo::ImprimeTotaisCertificadoSanitario, true, false, false, 34, 87, 122},
      {"certificado_sanitario_metodo_c_dados_diversos", &TDialogo::ImprimeTotaisCertificadoSanitario, true, true, true,
       34, 87, 122},
      {"guia_tesquira_metodo_c", &TDialogo::ImprimeTotaisGuiaTransitoTesquira, true, true, false, 32, 87, 122},
      {"guia_tesquira_tirvana", &TDialogo::ImprimeTotaisGuiaTransitoTesquiraTirvana, false, true, true, 34, 94, 135},
      {"guia_tesquira_tirvana_metodo_c", &TDialogo::ImprimeTotaisGuiaTransitoTesquiraTirvana, true, false, false, 32,
       87, 122},
      {"ondramar", &TDialogo::ImprimeTotaisCertificadoSanitarioOndramar, false, false, false, 51, 87, 122},
      {"ondramar_dados", &TDialogo::ImprimeTotaisGuiaTransitoOndramar, true, true, false, 51, 87, 122},
      {"guia_tervanil", &TDialogo::ImprimeTotaisGuiaTransitoTervanil, false, true, false, 35, 87, 122},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Both settings are rewritten for each case, so the order of the cases does not matter.
    server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = ") +
                (caso.metodoC ? "'METODO_C'" : "NULL") +
                "; UPDATE norva_ven.parametros SET imprime_dados_certificado = " + (caso.dados ? "1" : "0") +
                " WHERE codigo_empresa = 1");
    auto d = Dialogo();
    d->Q_Verifica_Imprime_Dados.ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
    // Opened by hand because the show step, which otherwise does it, is not run here.
    d->Q_Verifica_Imprime_Dados.Open();
    d->Q_Relatorio.ParamByName("NOTA_SAIDA").SetAsFloat(88201);
    d->Q_Relatorio.Open();
    d->edSerie->SetText("2");
    d->edGrau1->SetText("12");
    d->edVias->SetValue(3);
    d->AdrockDateTimeEdit3->SetText("07:45");
    d->edNumeroLacre->SetText("SL-004512");
    d->edMeioTransporte->SetText("CAMINHÃO BAÚ");
    d->EdtSif->SetText("1473");
    // The left offset of the print: with Col at 2, a day column of 94 is expected at 96 in the
    // checks below.
    d->Col = 2;
    d->Total_Peso = 23690.75;
    // 120 + 80 + 40 pieces; the 12 pallets, an item without product, are not counted, although
    // their 240 kg are part of the weight above.
    d->Total_Quantidade = 240;
    d->Consignatario_Ini = "DISTRIBUIDORA DE CARNES PLANALTO LTDA";
    // Sets the outcome directly instead of calling VerificaDiversos, which has its own test.
    d->ImprimeDiversos = caso.diversos;
    // One page of 160 by 64 for all blocks, large enough for the lowest date line, 51, and the
    // furthest year column, 135.
    d->RDprint1.TamanhoQteColunas = 160;
    d->RDprint1.TamanhoQteLinhas = 64;
    d->RDprint1.Abrir();
    ((*d).*caso.bloco)();
    d->RDprint1.Fechar();
    ASSERT_EQ(capture.Grids.size(), 1u);
    const TCharGridPage& pagina = capture.Grids[0].Pages[0];
    // The Tervanil guide prints the note's issue date, seeded as 2026-12-18; the other blocks
    // print today's date.
    const TDateTime dia =
        caso.bloco == &TDialogo::ImprimeTotaisGuiaTransitoTervanil ? EncodeDate(2026, 12, 18) : Date();
    EXPECT_EQ(Celulas(pagina, caso.linhaData, caso.colunaDia + 2, 2), FormatDateTime("dd", dia));
    // This block prints a two-digit year under METODO_C and four digits otherwise, so the number
    // of cells read below follows the length of the text.
    const std::string ano = caso.bloco == &TDialogo::ImprimeTotaisGuiaTransitoTesquiraTirvana && caso.metodoC
                                ? FormatDateTime("yy", dia)
                                : FormatDateTime("yyyy", dia);
    EXPECT_EQ(Celulas(pagina, caso.linhaData, caso.colunaAno + 2, static_cast<int>(ano.size())), ano);
    // Today's date would make the grid differ from day to day, so its line is masked after being
    // checked above.
    const std::string texto = SemLinha(CharGridText(capture.Grids[0]), caso.linhaData);
    EXPECT_EQ(texto, GoldenGrid(std::string("certificado_") + caso.nome, texto));
    // Emptied so that the count of one grid holds for the next case as well.
    capture.Grids.clear();
  }
}

}  // namespace
