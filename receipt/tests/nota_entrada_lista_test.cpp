// The goods-receipt list: its creation gate, the filters of the notes tab, the commands that
// wait for other subsystems, printing, the cancel and the document server's address.
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/tests/nota_entrada_lista_fixture.h"

#include "core/call_registry.h"
#include "core/print_exports.h"
#include "platform/net/http_client.h"
#include "platform/ui/keys.h"
#include "platform/ui/user_input.h"
#include "receipt/tests/stub_servidor_xml.h"

#include <array>
#include <string>

namespace {

constexpr const char* MensagemGate =
    "É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota de "
    "Entrada Unificada\" nas Configurações do Sistema!\" ";

class ListaTest : public NotaEntradaListaDbTest {
protected:
  void Abre() {
    lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
  }
  // The keys of the notes listed, in key order.
  std::string Chaves() {
    TQuery& q = lista->Q_Nota_Entrada;
    std::vector<long long> chaves;
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger());
    std::sort(chaves.begin(), chaves.end());
    std::string texto;
    for (long long c : chaves) texto += (texto.empty() ? "" : ",") + std::to_string(c);
    return texto;
  }
  void Posiciona(int chave) {
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave))));
  }
  void EscolheEmpresa(const std::string& texto) {
    const TStringList& itens = lista->Combo_Empresa->Items();
    for (int i = 0; i < itens.Count(); ++i)
      if (itens[i] == texto) {
        lista->Combo_Empresa->ChooseItem(i);
        return;
      }
    FAIL() << "no company " << texto;
  }

  ComponentPtr<TF_Nota_Entrada_Novo> lista;
};

TEST_F(ListaTest, RefusesOnlyWhenTheUnifiedScreensAreSwitchedOff) {
  struct Caso {
    const char* valor;
    bool abre;
  };
  for (const Caso& caso : std::array<Caso, 4>{{{"0", false}, {"1", true}, {"NULL", true}, {"2", true}}}) {
    SCOPED_TRACE(caso.valor);
    server.exec(std::string("UPDATE norva.config_norva SET ativa_nota_entrada_unificada = ") + caso.valor);
    if (!caso.abre) ui.ExpectMessage(MensagemGate).OfType(mtError);
    Abre();
    Application->ProcessMessages();
    ui.Verify();
    EXPECT_EQ(lista->vAtivaCadNotaEntrada, caso.abre);
    EXPECT_EQ(lista->Visible(), caso.abre);
    EXPECT_EQ(static_cast<bool>(F_Nota_Entrada_Novo), caso.abre) << "the list publishes itself only when open";
    EXPECT_EQ(lista->Q_Nota_Entrada.Active(), caso.abre);
    lista.reset();
    EXPECT_FALSE(F_Nota_Entrada_Novo);
  }
}

TEST_F(ListaTest, StartsOnTheCurrentCompanyWithTheLastSixtyDaysAndEverySituation) {
  Abre();
  EXPECT_EQ(lista->Combo_Empresa->Text(),
            "(01) " + server.scalar("SELECT razao_social FROM norva_fis.empresa WHERE codigo_empresa = 1"));
  EXPECT_EQ(lista->Combo_Empresa->Items()[0],
            "(01) " + server.scalar("SELECT razao_social FROM norva_fis.empresa WHERE codigo_empresa = 1"));
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,109,110");
  EXPECT_EQ(lista->CkbAbertas->Caption(), "Abertas");
  EXPECT_EQ(lista->CkbDivergentes->Font()->Color(), clRed);
  EXPECT_EQ(lista->utiliza_nfe, 1);
  EXPECT_EQ(lista->tipo_ambiente, 1);
  EXPECT_EQ(&F_Nota_Entrada_Novo->Q_Nota_Entrada(), &lista->Q_Nota_Entrada);
}

TEST_F(ListaTest, RowsAreDrawnInTheirSituationsColourAndOrderedByTheTitleClicked) {
  Abre();
  struct Caso {
    int chave;
    TColor cor;
  };
  for (const Caso& caso : {Caso{101, clGreen}, Caso{102, clRed}, Caso{103, clOlive}, Caso{104, clNavy},
                           Caso{105, clGray}, Caso{106, clPurple}, Caso{109, clRed}}) {
    SCOPED_TRACE(caso.chave);
    Posiciona(caso.chave);
    EXPECT_EQ(lista->DBGrid1->DrawCell(4).FontColor, caso.cor);
  }
  UserInput::ClickTitle(*lista->DBGrid1, *lista->DBGrid1->ColumnByFieldName("DATA_ENTRADA"));
  std::string ordem;
  TQuery& q = lista->Q_Nota_Entrada;
  for (q.First(); !q.Eof(); q.Next()) ordem += q.FieldByName("NOTA_ENTRADA").AsString().substr(2) + " ";
  EXPECT_EQ(ordem, "06 05 03 02 09 10 01 04 ");
}

// The columns read from the supplier or customer, the category, the document model and the
// note's NF-e show those rows as they are now, whichever was written last, and a title click
// sorts by them.
TEST_F(ListaTest, ColumnsFromOtherRowsFollowTheirChangesAndSortByTitle) {
  server.exec(
      "INSERT INTO norva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES (22, 11, "
      "'ALFA', '1', 'GO');"
      "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (32, 12, 'BETA', 'GO');"
      "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '55', "
      "'NF-e');"
      "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa, devolucao,"
      " id_modelo_documento_efd) VALUES (43, 'BENS', 1, 0, 1);"
      "UPDATE norva_mat.nota_entrada SET codigo_fornecedor = 22 WHERE sequencial_nota_entrada = 103;"
      "UPDATE norva_mat.nota_entrada SET codigo_fornecedor = NULL, codigo_cliente = 32,"
      " sequencial_categoria_entrada = 43, id_nota_fiscal = 902 WHERE sequencial_nota_entrada = 104;"
      "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao,"
      " usuario_criacao, data_criacao) VALUES (902, 1, 'A', 0, 2, 'MARIA', timestamp '2026-12-01 10:30:00');"
      "UPDATE norva_mat.fornecedor SET razao_social = 'ZETA' WHERE codigo_fornecedor = 22;"
      "UPDATE norva_fin.cliente SET razao_social = 'GAMA' WHERE codigo_cliente = 32;"
      "UPDATE norva_mat.categoria_nota_entrada SET descricao = 'ATIVO IMOBILIZADO' WHERE sequencial_categoria_entrada "
      "= 43;"
      "UPDATE norva_fis.modelo_documento_efd SET codigo = '57' WHERE id_modelo_documento_efd = 1;"
      "UPDATE norva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 902");
  Abre();
  TQuery& q = lista->Q_Nota_Entrada;
  struct Caso {
    int chave;
    const char *codigo, *nome, *categoria, *modelo, *situacao, *forma, *criacao;
  };
  for (const Caso& caso :
       {Caso{103, "22", "ZETA", "CONSUMO", "", "Advertências", "", ""},
        Caso{104, "32", "GAMA", "ATIVO IMOBILIZADO", "57", "Cancelada", "Contingência FS", "MARIA 01/12/2026 10:30"},
        Caso{101, "21", "FORNECEDOR UM", "CONSUMO", "", "Aberta", "", ""}}) {
    SCOPED_TRACE(caso.chave);
    Posiciona(caso.chave);
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE_FORNECEDOR").AsString(), caso.codigo);
    EXPECT_EQ(q.FieldByName("NOME_CLIENTE_FORNECEDOR").AsString(), caso.nome);
    EXPECT_EQ(q.FieldByName("NOME_CATEGORIA").AsString(), caso.categoria);
    EXPECT_EQ(q.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString(), caso.modelo);
    EXPECT_EQ(q.FieldByName("DESC_SITUACAO").AsString(), caso.situacao);
    EXPECT_EQ(q.FieldByName("DESC_FORMA_EMISSAO").AsString(), caso.forma);
    EXPECT_EQ(q.FieldByName("CRIACAO").AsString(), caso.criacao);
  }
  // The NF-e removed: the note reads its own situation again.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET id_nota_fiscal = NULL WHERE sequencial_nota_entrada = 104;"
      "DELETE FROM norva_nfe.nota_fiscal WHERE id_nota_fiscal = 902");
  UserInput::ClickTitle(*lista->DBGrid1, *lista->DBGrid1->ColumnByFieldName("NOME_CLIENTE_FORNECEDOR"));
  q.First();
  EXPECT_EQ(q.FieldByName("NOME_CLIENTE_FORNECEDOR").AsString(), "FORNECEDOR UM");
  UserInput::ClickTitle(*lista->DBGrid1, *lista->DBGrid1->ColumnByFieldName("NOME_CLIENTE_FORNECEDOR"));
  q.First();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 103);
  q.Next();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 104);
  EXPECT_EQ(q.FieldByName("DESC_SITUACAO").AsString(), "Fechada");
  EXPECT_EQ(q.FieldByName("CRIACAO").AsString(), "");
}

TEST_F(ListaTest, EachSituationBoxListsItsNotes) {
  Abre();
  struct Caso {
    TCheckBox* TF_Nota_Entrada_Novo::*caixa;
    const char* chaves;
  };
  const Caso casos[] = {
      {&TF_Nota_Entrada_Novo::CkbAbertas, "101"},
      {&TF_Nota_Entrada_Novo::CkbDivergentes, "102,109,110"},  // L listed with the divergences
      {&TF_Nota_Entrada_Novo::CkbAdvertencia, "103"},
      {&TF_Nota_Entrada_Novo::CkbFechadas, "104,109"},  // closed divergences count as closed
      {&TF_Nota_Entrada_Novo::CkbCanceladas, "105"},
      {&TF_Nota_Entrada_Novo::CkbDenegadas, "106"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chaves);
    for (const Caso& outro : casos) (lista.get()->*outro.caixa)->SetChecked(outro.caixa == caso.caixa);
    UserInput::Click(*lista->b_executa);
    EXPECT_EQ(Chaves(), caso.chaves);
  }
  for (const Caso& outro : casos) (lista.get()->*outro.caixa)->SetChecked(false);
  UserInput::PressKey(*lista, VK_F9);
  EXPECT_EQ(Chaves(), "") << "no box: no note, whatever the dates (F9 runs the list)";
}

TEST_F(ListaTest, EntradaOffDropsTheDatesAndTodasShowsEveryCompany) {
  Abre();
  UserInput::Click(*lista->CheckBox6);
  EXPECT_FALSE(lista->DataInicialEd->Enabled());
  EXPECT_EQ(lista->DataInicialEd->Text(), "");
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,108,109,110");

  EscolheEmpresa("<Todas>");
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,107,108,109,110");

  UserInput::Click(*lista->CheckBox6);
  EXPECT_TRUE(lista->DataInicialEd->Enabled());
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "101,102,103,104,105,106,107,109,110");
}

TEST_F(ListaTest, TheFilterBuilderNarrowsTheListKeepingItsParameters) {
  Abre();
  lista->AplicaFiltro("NOTA_ENTRADA > 5003");
  EXPECT_EQ(Chaves(), "104,105,106,109,110");
  lista->CkbCanceladas->SetChecked(false);
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "104,106,109,110");
}

TEST_F(ListaTest, AnImportLandsOnItsNoteWhateverItsDate) {
  Abre();
  TQuery& q = lista->Q_Nota_Entrada;
  q.Close();
  q.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(1);
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(108);
  q.Open();
  EXPECT_EQ(Chaves(), "108");
}

TEST_F(ListaTest, CompaniesTheLoginMayNotUseAreNeitherOfferedNorListed) {
  server.exec("INSERT INTO norva.usuario_empresa (username, codigo_empresa) VALUES (upper(session_user::text), 2)");
  Abre();
  ASSERT_EQ(lista->Combo_Empresa->Items().Count(), 2);
  EscolheEmpresa("<Todas>");
  EXPECT_EQ(Chaves(), "107");
}

TEST_F(ListaTest, EDocNeedsTheNotesOwnNFeAndWaitsForTheDocumentManager) {
  Abre();
  Posiciona(101);
  ui.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!")
      .OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);
  ui.Verify();

  EscolheEmpresa("<Todas>");
  Posiciona(107);
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);
  ui.Verify();

  TArgumentosChamada recebidos;
  RegistraEntrada("TF_eDoc", [&](const TArgumentosChamada& a) -> TForm* {
    recebidos = a;
    return nullptr;
  });
  UserInput::Click(*lista->BtneDoc);
  RemoveEntrada("TF_eDoc");
  EXPECT_EQ(recebidos.Owner, lista.get());
  EXPECT_EQ(recebidos.ChaveNota, "901");
  EXPECT_EQ(recebidos.Empresa, 2);
  // The list comes back on the note the manager was opened on, not on its first row.
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 107);
}

TEST_F(ListaTest, CommandsOfSubsystemsNotInTheModuleSayItAndChangeNothing) {
  Abre();
  Posiciona(101);
  for (TSpeedButton* botao : {lista->BtnImprime1, lista->btnExportarXML, lista->btnHistoricoMDe, lista->b_recibo}) {
    SCOPED_TRACE(botao->Name());
    ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
    UserInput::Click(*botao);
    ui.Verify();
  }
}

// The print export a test installs: what it was handed.
TComponent* donoImpresso = nullptr;
TRDprint* impressoraUsada = nullptr;
double notaImpressa = 0;
void ImprimeTeste(TComponent* Owner, TRDprint* Impressora, double Nota) {
  donoImpresso = Owner;
  impressoraUsada = Impressora;
  notaImpressa = Nota;
}

TEST_F(ListaTest, PrintingTheNoteFollowsTheSettingAndTheCategory) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 41");
  Abre();
  Posiciona(101);
  // The print-data dialog: OK (a form the caller releases) or Cancel (nullptr, after writing
  // into the row as its lookups do).
  bool confirma = true;
  int dialogos = 0;
  RegistraEntrada("TF_Nota_Entrada_Impressao", [&](const TArgumentosChamada& a) -> TForm* {
    EXPECT_EQ(a.Owner, lista.get());
    ++dialogos;
    if (confirma) return NewComponent<TForm>(static_cast<TComponent*>(nullptr));
    lista->Q_Nota_Entrada.Edit();
    lista->Q_Nota_Entrada.FieldByName("OBSERVACOES").SetAsString("abandonado");
    return nullptr;
  });
  std::vector<TArgumentosChamada> arquivos;
  RegistraEntrada("TF_NFe", [&](const TArgumentosChamada& a) -> TForm* {
    arquivos.push_back(a);
    return nullptr;
  });
  static constexpr std::array<TExportacaoImpressao, 1> exportacoes{{{"ImprimeTeste", &ImprimeTeste}}};
  DefineExportacoesImpressao(exportacoes);
  server.exec("UPDATE norva.config_norva SET imprime_nota_entrada = 'ImprimeTeste'");
  lista->Q_ConfigNorva.Close();

  // NF-e in production on a category that prints: the text file of kind ES, no layout.
  UserInput::Click(*lista->b_imprime_nota);
  ui.Verify();
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].Owner, lista.get());
  EXPECT_EQ(arquivos[0].ChaveNota, "101");
  EXPECT_EQ(arquivos[0].Tipo, "ES");
  EXPECT_EQ(notaImpressa, 0);

  // Cancel: nothing printed, and what the dialog left in the row is dropped.
  confirma = false;
  UserInput::Click(*lista->b_imprime_nota);
  EXPECT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(lista->Q_Nota_Entrada.State(), dsBrowse);
  EXPECT_FALSE(lista->Q_Nota_Entrada.UpdatesPending());
  EXPECT_TRUE(lista->Q_Nota_Entrada.FieldByName("OBSERVACOES").IsNull());
  confirma = true;

  // Homologation: both the text file and the layout, handed the list, its printer and the note.
  lista->tipo_ambiente = 2;
  UserInput::Click(*lista->b_imprime_nota);
  EXPECT_EQ(arquivos.size(), 2u);
  EXPECT_EQ(donoImpresso, lista.get());
  EXPECT_EQ(impressoraUsada, &lista->RDprint);
  EXPECT_EQ(notaImpressa, 101);

  // Without NF-e: the layout only; a missing layout says so.
  lista->utiliza_nfe = 0;
  lista->tipo_ambiente = 1;
  for (const char* nome : {"NULL", "'ImprimeNaoExiste'"}) {
    SCOPED_TRACE(nome);
    server.exec(std::string("UPDATE norva.config_norva SET imprime_nota_entrada = ") + nome);
    lista->Q_ConfigNorva.Close();
    ui.ExpectMessage("Não foi possível executar a impressão da nota!").OfType(mtError);
    UserInput::Click(*lista->b_imprime_nota);
    ui.Verify();
  }
  EXPECT_EQ(arquivos.size(), 2u);

  // NF-e in production on a category that does not print: the message, before any dialog.
  lista->utiliza_nfe = 1;
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 0");
  UserInput::Click(*lista->b_executa);
  Posiciona(101);
  dialogos = 0;
  ui.ExpectMessage("A categoria desta nota não permite impressão.");
  UserInput::Click(*lista->b_imprime_nota);
  ui.Verify();
  EXPECT_EQ(dialogos, 0);
  RemoveEntrada("TF_Nota_Entrada_Impressao");
  RemoveEntrada("TF_NFe");
  DefineExportacoesImpressao({});
}

TEST_F(ListaTest, CancelOnlyOpenDivergentWarnedOrReleasedNotesAfterTheQuestion) {
  Abre();
  EscolheEmpresa("<Todas>");
  struct Caso {
    int chave;
    const char* mensagem;  // the refusal, or empty when the question comes
    TModalResult resposta;
    const char* situacao;  // afterwards
  };
  const Caso casos[] = {
      {101, "", mrYes, "C"},
      {102, "", mrYes, "C"},
      {103, "", mrNo, "V"},
      {110, "", mrYes, "C"},
      {104, "Somente notas abertas, com divergências, com advertências ou liberadas podem ser canceladas!", mrNone,
       "F"},
      {106, "Somente notas abertas, com divergências, com advertências ou liberadas podem ser canceladas!", mrNone,
       "R"},
      {107, "Cancele a NF-e no Gerenciador e-Doc antes de cancelar a nota!", mrNone, "A"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chave);
    Posiciona(caso.chave);
    if (*caso.mensagem)
      ui.ExpectMessage(caso.mensagem);
    else
      ui.ExpectMessage("Deseja realmente cancelar a nota " + std::to_string(caso.chave + 4900) + "?")
          .Answer(caso.resposta);
    UserInput::Click(*lista->btnCancelaNota);
    ui.Verify();
    EXPECT_EQ(server.scalar("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                            std::to_string(caso.chave)),
              caso.situacao);
  }
  server.exec("UPDATE norva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 901");
  UserInput::Click(*lista->b_executa);
  Posiciona(107);
  ui.ExpectMessage("Deseja realmente cancelar a nota 5007?").Answer(mrYes);
  UserInput::Click(*lista->btnCancelaNota);
  EXPECT_EQ(server.scalar("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 107"), "C");
  EXPECT_EQ(lista->Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 107) << "stays on the note";
}

TEST_F(ListaTest, DocumentServerAddressAndHeadersComeFromTheCompanysParameters) {
  Abre();
  struct Caso {
    const char* host;
    const char* url;
  };
  for (const Caso& caso : {Caso{"10.0.0.5", "http://10.0.0.5:8080"}, Caso{"https://h", "https://h:8080"}}) {
    SCOPED_TRACE(caso.host);
    server.exec(
        "DELETE FROM norva_nfe.parametros; INSERT INTO norva_nfe.parametros (codigo_empresa, xml_host, xml_porta,"
        " xml_usuario, xml_senha, xml_grupo) VALUES (1, '" +
        std::string(caso.host) + "', 8080, 'u', 's', 'G')");
    lista->ConfiguraServidorXML(1);
    ASSERT_TRUE(lista->ServidorXML);
    EXPECT_EQ(lista->ServidorXML->Endereco(), caso.url);
    EXPECT_EQ(F_Nota_Entrada_Novo->ServidorXML()->Endereco(), caso.url);
  }
  const auto h = lista->ServidorXML->Autenticacao();
  ASSERT_EQ(h.size(), 4u);
  EXPECT_EQ(h[0].Name + "=" + h[0].Value, "encode=true");
  EXPECT_EQ(h[1].Name + "=" + h[1].Value, "cnpj=03487152000159");
  EXPECT_EQ(h[2].Name + "=" + h[2].Value, "grupo=G");
  EXPECT_EQ(h[3].Value, "Basic dTpz");  // u:s

  server.exec("UPDATE norva_nfe.parametros SET xml_host = NULL");
  try {
    lista->ConfiguraServidorXML(1);
    FAIL() << "no host";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! Host não configurado para CNPJ 03487152000159");
  }
}

TEST_F(ListaTest, TheDocumentServerSeesTheCompanysHeadersAndAuthentication) {
  TStubServidorXml stub;
  server.exec(
      "INSERT INTO norva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_usuario, xml_senha, xml_grupo)"
      " VALUES (1, '127.0.0.1', " +
      std::to_string(stub.Porta()) + ", 'serra', 'segredo', 'SERRA')");
  Abre();
  lista->ConfiguraServidorXML(1);
  EXPECT_EQ(F_Nota_Entrada_Novo->ServidorXML()->Get("/danfe").Texto(), "ok");
  EXPECT_EQ(stub.Cabecalho("encode"), "true");
  EXPECT_EQ(stub.Cabecalho("cnpj"), "03487152000159");
  EXPECT_EQ(stub.Cabecalho("grupo"), "SERRA");
  EXPECT_EQ(stub.Cabecalho("Authorization"), "Basic c2VycmE6c2VncmVkbw==");  // serra:segredo
}

TEST_F(ListaTest, ANewNoteStartsWithItsDefaultsAndTheInsertWritesTheCarrier) {
  server.exec(
      "INSERT INTO norva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (61, 'TRANSP');"
      "SELECT setval('norva_mat.sq_nota_entrada', 500)");
  Abre();
  EscolheEmpresa("<Todas>");
  TQuery& q = lista->Q_Nota_Entrada;
  q.BeforePost = nullptr;  // the update object alone, without the header checks of a save
  q.Append();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 501);
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1) << "<Todas> gives the current company";
  EXPECT_EQ(q.FieldByName("SITUACAO").AsString() + q.FieldByName("ORIGEM").AsString() +
                q.FieldByName("TIPO_FRETE").AsString() + q.FieldByName("CONFERIDA").AsString() +
                q.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString(),
            "AMCNNE");
  EXPECT_EQ(q.FieldByName("CODIGO_PAIS").AsInteger(), 55);
  EXPECT_TRUE(q.FieldByName("SERIE").IsNull());
  EXPECT_FALSE(q.FieldByName("SENHA").IsNull());
  q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(41);
  q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(0);
  q.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(61);
  q.FieldByName("NOTA_ENTRADA").SetAsInteger(777);
  q.Post();
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(
      server.scalar("SELECT coalesce(codigo_fornecedor::text, 'nulo') || ':' || sequencial_transportadora || ':' ||"
                    " valor_servico FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 501"),
      "nulo:61:0.00");
}

TEST_F(ListaTest, AnEditKeepsZeroSupplierCodesAndTheKeyOfImportedNotes) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET importada = 1, chave_acesso_nfe = 'ANTIGA' WHERE sequencial_nota_entrada = "
      "102");
  Abre();
  TQuery& q = lista->Q_Nota_Entrada;
  q.BeforePost = nullptr;  // the update object alone, without the header checks of a save
  for (int chave : {101, 102}) {
    Posiciona(chave);
    q.Edit();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(0);
    q.FieldByName("CODIGO_CLIENTE").SetAsInteger(0);
    q.FieldByName("CHAVE_ACESSO_NFE").SetAsString("NOVA");
    q.FieldByName("VALOR_TOTAL").Clear();
    q.Post();
  }
  q.ApplyUpdates();
  q.CommitUpdates();
  EXPECT_EQ(
      server.scalar(
          "SELECT string_agg(sequencial_nota_entrada || ':' || codigo_fornecedor || ':' ||"
          " coalesce(codigo_cliente::text, 'nulo') || ':' || chave_acesso_nfe || ':' || valor_total, ','"
          " ORDER BY sequencial_nota_entrada) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada IN (101, 102)"),
      "101:0:nulo:NOVA:0.00,102:0:nulo:ANTIGA:0.00");
}

TEST_F(ListaTest, ANoteWithDeliveredPurchaseOrdersIsNotDeleted) {
  server.exec(
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (101, 7, 2026)");
  Abre();
  Posiciona(101);
  ui.ExpectMessage(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
        "EXCLUIR A NOTA")
      .OfType(mtError);
  EXPECT_THROW(lista->Q_Nota_Entrada.Delete(), EAbort);
  ui.Verify();
  Posiciona(102);
  lista->Q_Nota_Entrada.Delete();
  lista->Q_Nota_Entrada.ApplyUpdates();
  lista->Q_Nota_Entrada.CommitUpdates();
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada IN (101, 102)"),
            "1");
}

}  // namespace
