// The XML intake tab: what the document server delivered for the company, the refusals
// before an import form opens, and the manifestation of the ticked keys.
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/tests/nota_entrada_lista_fixture.h"

#include "core/call_registry.h"
#include "core/nota_entrada_lista.h"
#include "platform/ui/declare.h"
#include "platform/ui/user_input.h"

#include <string>
#include <vector>

namespace {

// Characters 20 and 21, counted from 0, are 55 in the NF-e keys and 57 in the CT-e keys, and the
// import test derives the expected type from them. Characters 6 to 19 repeat the issuer's CNPJ
// that the XML carries, so a new key should keep both in step.
constexpr const char* Nfe400 = "52261207621438000136550010000010011000000017";
constexpr const char* Nfe310 = "52261207621438000136550010000010021000000022";
constexpr const char* SemXml = "52261207621438000136550010000010031000000038";
constexpr const char* Importada = "52261207621438000136550010000010041000000043";
constexpr const char* Desconhecido = "52261211111111000191550010000010051000000055";
constexpr const char* Quebrado = "52261207621438000136550010000010061000000064";
constexpr const char* Cte200 = "52261205832016000184570010000010071000000071";
constexpr const char* Cte300 = "52261205832016000184570010000010081000000087";
constexpr const char* Cte400 = "52261205832016000184570010000010091000000092";

// Holds little more than the layout version on the root and the issuer's CNPJ, the two things the
// refusal cases vary.
std::string Nfe(const std::string& versao, const std::string& emitente) {
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + versao + "\"><NFe><infNFe><emit><CNPJ>" +
         emitente + "</CNPJ></emit></infNFe></NFe></nfeProc>";
}
std::string Cte(const std::string& versao) {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"" + versao +
         "\"><CTe><infCte><emit><CNPJ>05832016000184</CNPJ></emit></infCte></CTe></cteProc>";
}
// Nothing is escaped, so the text must not contain a single quote; the XML built above uses double
// quotes for that reason.
std::string Literal(const std::string& texto) { return "'" + texto + "'"; }

// The manifestation dialog as another subsystem's entry would show it: closes with the
// answer the test chose.
class TDialogoTeste : public TForm, public IManifestacaoDestinatario {
public:
  TDialogoTeste(TComponent* owner, int resultado, int evento, std::string texto)
      : TForm(owner), resultado_(resultado), evento_(evento), texto_(std::move(texto)) {
    SetName("F_Notas_Destinadas_Mde");
  }
  int ModalResultado() override { return resultado_; }
  int Evento() override { return evento_; }
  std::string Justificativa() override { return texto_; }

private:
  int resultado_, evento_;
  std::string texto_;
  // Ties the global F_Notas_Destinadas_Mde to this instance. The event test checks that the global
  // is empty again once the dialog has run.
  TPublicaFormulario<IManifestacaoDestinatario> publicada_{F_Notas_Destinadas_Mde, this};
};

// Seeds the database first and opens the form afterwards, so the list that is loaded with the XML
// tab already has the nine documents. Each test therefore starts on that tab with no row ticked.
class XmlRecebidosTest : public NotaEntradaListaDbTest {
protected:
  XmlRecebidosTest() {
    std::string linhas;
    const std::pair<const char*, std::string> documentos[] = {
        {Nfe400, Literal(Nfe("4.00", "07621438000136"))},
        {Nfe310, Literal(Nfe("3.10", "07621438000136"))},
        {SemXml, "NULL"},
        {Importada, Literal(Nfe("4.00", "07621438000136"))},
        {Desconhecido, Literal(Nfe("4.00", "11111111000191"))},
        {Quebrado, "'<nfeProc versao=\"4.00\"><NFe>'"},
        {Cte200, Literal(Cte("2.00"))},
        {Cte300, Literal(Cte("3.00"))},
        {Cte400, Literal(Cte("4.00"))},
    };
    // Each document gets its own issue date, going back one day at a time: Nfe400 is dated
    // yesterday, Importada four days ago and Cte400 nine days ago.
    int dia = 1;
    for (const auto& [chave, xml] : documentos)
      linhas += std::string(linhas.empty() ? "" : ",") + "('" + chave + "', " + xml +
                ", '03487152000159', current_date - " + std::to_string(dia++) + ", 10, '1')";
    // Note 104 takes the key of Importada, which makes that document count as already entered.
    // Only company 1 gets a server host here; the test of the branch without a document server
    // depends on company 2 having none.
    server.exec(
        "INSERT INTO norva_fis.mde_xmlnfe (chave, arquivo_xml, cnpj_destinatario, data_emissao, valor,"
        " situacao_sefaz) VALUES " +
        linhas +
        ";"
        "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = '" +
        Importada +
        "' WHERE sequencial_nota_entrada = 104;"
        "INSERT INTO norva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_usuario, xml_senha, xml_grupo)"
        " VALUES (1, '127.0.0.1', 8080, 'u', 's', 'G')");
    lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
    lista->PageControl1->SelectTab(lista->TabSheetXML);
  }
  // The registered entries capture locals of the test by reference, so none may outlive it. The
  // test that expects the dialog to be unavailable also needs the registry without them.
  ~XmlRecebidosTest() override {
    for (const char* nome : {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "TF_Notas_Destinadas_Mde"})
      RemoveEntrada(nome);
  }
  // A failed ASSERT leaves this helper only, not the calling test. The key in the failure text
  // shows which row was missing.
  void Posiciona(const std::string& chave) {
    ASSERT_TRUE(lista->M_XMLRecebidos.Locate("CHAVE", Variant(chave))) << chave;
  }
  // Moves the cursor to each key in turn, so the last one given is the current row afterwards.
  void Marca(std::initializer_list<const char*> chaves) {
    for (const char* chave : chaves) {
      Posiciona(chave);
      UserInput::DoubleClick(*lista->grdXML);
    }
  }
  // "key:ok/falhou:text" of each line of the result panel.
  std::vector<std::string> Resultados() {
    std::vector<std::string> linhas;
    TMemoryData& m = lista->M_Resultado;
    // A data set that is not open yields an empty list instead of being walked.
    if (!m.Active()) return linhas;
    for (m.First(); !m.Eof(); m.Next())
      linhas.push_back(m.FieldByName("CHAVE").AsString() + ":" +
                       (m.FieldByName("SUCESSO").AsInteger() ? "ok" : "falhou") + ":" +
                       m.FieldByName("RESULTADO").AsString());
    return linhas;
  }
  // Gives "key:type:justification" for each event, in the order of recording. Without the coalesce
  // a null justification would turn the whole entry into null and string_agg would skip it; with
  // it the entry just ends in a colon. An empty table is compared with "" by the tests.
  std::string Historico() {
    return server.scalar(
        "SELECT string_agg(chave_acesso || ':' || evento || ':' || coalesce(justificativa, ''), ','"
        " ORDER BY id_historico_manifesto) FROM norva_nfe.historico_manifesto");
  }

  ComponentPtr<TF_Nota_Entrada_Novo> lista;
};

TEST_F(XmlRecebidosTest, ListsTheCompanysDocumentsAndNeedsACompany) {
  EXPECT_EQ(lista->M_XMLRecebidos.RecordCount(), 9);
  ASSERT_TRUE(lista->ServidorXML);
  EXPECT_EQ(lista->ServidorXML->Endereco(), "http://127.0.0.1:8080") << "set up on entering the tab";
  Posiciona(SemXml);
  EXPECT_EQ(lista->M_XMLRecebidos.FieldByName("POSSUI_XML").AsString(), "Não");
  Posiciona(Importada);
  EXPECT_EQ(lista->M_XMLRecebidos.FieldByName("NOTA_ENTRADA").AsString(), "5004");
  EXPECT_EQ(lista->M_XMLRecebidos.FieldByName("ESPECIE").AsString(), "NFe");

  // "Sel." is a check box; a double click ticks the row.
  TColumn* selecao = lista->grdXML->ColumnByFieldName("MARCADO");
  EXPECT_EQ(selecao->Editor(), ceCheckBox);
  EXPECT_FALSE(selecao->Checked());
  Marca({Importada});
  EXPECT_TRUE(selecao->Checked());

  lista->Combo_Empresa->ChooseItem(lista->Combo_Empresa->Items().IndexOf("<Todas>"));
  // With "<Todas>" there is no single company to work for, and each of the three commands has to
  // refuse by itself. Verifying inside the loop pins a missing message on the button named in the
  // trace.
  for (TButton* botao : {lista->btnPesquisarXML, lista->btnImportarXML, lista->btnManifestar}) {
    SCOPED_TRACE(botao->Name());
    ui.ExpectMessage("Empresa não foi selecionada.").WithCaption("Informação");
    UserInput::Click(*botao);
    ui.Verify();
  }
}

TEST_F(XmlRecebidosTest, ACompanyWithoutADocumentServerIsToldOnTheTabAndKeepsItsNotes) {
  // The fixture already stands on the XML tab, so the test leaves it first; the message is
  // expected on entering it again with the branch selected.
  UserInput::SelectTab(*lista->PageControl1, *lista->TabSheetNotas);
  lista->Combo_Empresa->ChooseItem(lista->Combo_Empresa->Items().IndexOf("(02) FILIAL ANÁPOLIS"));
  EXPECT_EQ(lista->Q_Nota_Entrada.RecordCount(), 1);
  ui.ExpectMessage("Atenção! Host não configurado para CNPJ 03487152000230");
  UserInput::SelectTab(*lista->PageControl1, *lista->TabSheetXML);
  ui.Verify();
  EXPECT_EQ(lista->M_XMLRecebidos.RecordCount(), 0);
  EXPECT_EQ(lista->Q_Nota_Entrada.RecordCount(), 1);
}

TEST_F(XmlRecebidosTest, ImportRefusesWhatTheImportFormsCannotTakeAndHandsOverTheRest) {
  std::vector<TArgumentosChamada> chamadas;
  // Takes the place of the import form: it records the arguments and returns no form, so the test
  // sees what would have been handed over without opening anything.
  RegistraEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", [&](const TArgumentosChamada& a) -> TForm* {
    chamadas.push_back(a);
    return nullptr;
  });
  struct Caso {
    const char* chave;
    std::string mensagem;  // empty: handed over
  };
  // The order matters, because a check after the loop picks a message by its position. The entry
  // date expected for Importada is that of note 104, three days ago, and not the issue date of the
  // document.
  const Caso casos[] = {
      {SemXml, std::string("XML da chave ") + SemXml +
                   " não está armazenado! Manifeste a Ciência da Operação e aguarde o download."},
      {Nfe310, "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!"},
      {Importada,
       "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 5004\r"
       "Data de Entrada: " +
           server.scalar("SELECT to_char(current_date - 3, 'DD/MM/YYYY')")},
      {Desconhecido, "Fornecedor não cadastrado"},
      {Cte200, "Versão de XML não suportada! Apenas permitida versão 3.00 e 4.00 do layout do CTe!"},
      {Nfe400, ""},
      {Cte300, ""},
      {Cte400, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chave);
    chamadas.clear();
    Posiciona(caso.chave);
    if (!caso.mensagem.empty()) ui.ExpectMessage(caso.mensagem);
    UserInput::Click(*lista->btnImportarXML);
    ui.Verify();
    // The list is cleared for each case, so a refusal must leave it empty and a hand-over must add
    // exactly one call.
    ASSERT_EQ(chamadas.size(), caso.mensagem.empty() ? 1u : 0u);
    if (!chamadas.empty()) {
      EXPECT_EQ(chamadas[0].ChaveNota, caso.chave);
      EXPECT_EQ(chamadas[0].Empresa, 1);
      // For Cte300 the two characters from position 20 are "57", giving "CTE"; for Nfe400 they are
      // "55", giving "NFE".
      EXPECT_EQ(chamadas[0].Tipo, std::string(caso.chave).substr(20, 2) == "57" ? "CTE" : "NFE");
      EXPECT_NE(chamadas[0].Documento.find("versao="), std::string::npos);
    }
  }
  // Index 3 is the fourth refusal, "Fornecedor não cadastrado", after those for SemXml, Nfe310 and
  // Importada.
  EXPECT_EQ(ui.Messages()[3].request.Caption, "Importação XML");

  // Kept out of the table because the middle of this message is not fixed by the test: only the
  // beginning and the key at the end are compared.
  Posiciona(Quebrado);
  ui.ExpectMessageContaining("Erro ao importar XML: ");
  UserInput::Click(*lista->btnImportarXML);
  ui.Verify();
  EXPECT_NE(ui.Messages().back().request.Text.find(std::string(" - Chave de Acesso: ") + Quebrado), std::string::npos);
}

// Tries both sides of the allowed range: no key ticked, then 51. Both give the same single line,
// with an empty key, and record no event.
TEST_F(XmlRecebidosTest, ManifestationNeedsOneToFiftyKeys) {
  UserInput::Click(*lista->btnManifestar);
  EXPECT_EQ(Resultados(), (std::vector<std::string>{":falhou:Selecione no mímino 1 chave e no máximo 50 chaves."}));

  // 42 rows added to the fixture's nine make 51, one above the limit. Padding with nines gives
  // distinct 44-character keys here, 1 ending in 991 and 42 in 942; a range reaching 99 would
  // repeat the key of 9.
  server.exec(
      "INSERT INTO norva_fis.mde_xmlnfe (chave, cnpj_destinatario, data_emissao)"
      " SELECT lpad(n::text, 44, '9'), '03487152000159', current_date - 1 FROM generate_series(1, 42) n");
  // The search has to run again before the selection, or the rows just inserted would not be in
  // the list to be ticked.
  UserInput::Click(*lista->btnPesquisarXML);
  UserInput::Click(*lista->btnSelecionarTodos);
  ASSERT_EQ(lista->M_XMLRecebidos.RecordCount(), 51);
  UserInput::Click(*lista->btnManifestar);
  EXPECT_EQ(Resultados(), (std::vector<std::string>{":falhou:Selecione no mímino 1 chave e no máximo 50 chaves."}));
  EXPECT_EQ(Historico(), "");
}

TEST_F(XmlRecebidosTest, EachEventGoesAsItsTypeAndTheJustificationOnlyWhereItBelongs) {
  struct Caso {
    int evento;
    const char* historico;
  };
  // The dialog's option number is not the recorded event type: 0 becomes 2, 1 becomes 1, 2 becomes
  // 3 and 3 becomes 4. The dialog offers "motivo" every time, so the empty endings of the first
  // two cases show that the text is dropped there.
  const Caso casos[] = {
      {0, ":2:"},
      {1, ":1:"},
      {2, ":3:motivo"},
      {3, ":4:motivo"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.evento);
    server.exec("DELETE FROM norva_nfe.historico_manifesto");
    RegistraEntrada("TF_Notas_Destinadas_Mde", [&](const TArgumentosChamada& a) -> TForm* {
      EXPECT_EQ(a.Tipo, "NFE");
      EXPECT_EQ(a.Documento, std::string(Nfe400));
      return NewComponent<TDialogoTeste>(a.Owner, mrOk, caso.evento, "motivo");
    });
    // Ticks last from one case to the next, so they are cleared before the key is ticked again.
    UserInput::Click(*lista->btnDesmarcarTodos);
    Marca({Nfe400});
    UserInput::Click(*lista->btnManifestar);
    EXPECT_EQ(Historico(), std::string(Nfe400) + caso.historico);
    EXPECT_EQ(Resultados(), (std::vector<std::string>{std::string(Nfe400) + ":ok:Evento registrado para envio."}));
  }
  EXPECT_FALSE(F_Notas_Destinadas_Mde) << "the dialog is freed after its run";
}

// Three runs share one form and one history: the CT-e disagreement, a mixed selection with one
// failing key, and a cancelled dialog. Option 4 is recorded as type X together with its
// justification.
TEST_F(XmlRecebidosTest, ACteGetsItsDisagreementAndAFailingKeyDoesNotStopTheOthers) {
  RegistraEntrada("TF_Notas_Destinadas_Mde", [&](const TArgumentosChamada& a) -> TForm* {
    EXPECT_EQ(a.Tipo, "CTE");
    return NewComponent<TDialogoTeste>(a.Owner, mrOk, 4, "carga avariada");
  });
  Marca({Cte300});
  UserInput::Click(*lista->btnManifestar);
  EXPECT_EQ(Historico(), std::string(Cte300) + ":X:carga avariada");

  // An NF-e event for a CT-e key fails at the server; the NF-e after it is still sent.
  server.exec("DELETE FROM norva_nfe.historico_manifesto");
  RegistraEntrada("TF_Notas_Destinadas_Mde", [&](const TArgumentosChamada& a) -> TForm* {
    return NewComponent<TDialogoTeste>(a.Owner, mrOk, 0, "");
  });
  // Cte300 is still ticked from the first run and would add a third result line.
  UserInput::Click(*lista->btnDesmarcarTodos);
  Marca({Cte400, Nfe400});
  UserInput::Click(*lista->btnManifestar);
  const std::vector<std::string> resultados = Resultados();
  ASSERT_EQ(resultados.size(), 2u);
  // The failing key stands first in the results, so the success at index 1 proves that the run
  // went on after the error.
  EXPECT_EQ(resultados[0], std::string(Cte400) + ":falhou:Para CT-e só é possível manifestar o Desacordo.");
  EXPECT_EQ(resultados[1], std::string(Nfe400) + ":ok:Evento registrado para envio.");
  EXPECT_EQ(Historico(), std::string(Nfe400) + ":2:");

  // Cancelled: nothing sent.
  RegistraEntrada("TF_Notas_Destinadas_Mde", [&](const TArgumentosChamada& a) -> TForm* {
    return NewComponent<TDialogoTeste>(a.Owner, mrCancel, 0, "");
  });
  UserInput::Click(*lista->btnManifestar);
  // The history was not cleared after the previous run, so its single entry must still be the only
  // one.
  EXPECT_EQ(Historico(), std::string(Nfe400) + ":2:");
}

// Registers no entry for the dialog, so the button has to end in the unavailable-function message
// with the key ticked and nothing recorded.
TEST_F(XmlRecebidosTest, WithoutTheDialogInTheModuleManifestingSaysSo) {
  Marca({Nfe400});
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel));
  UserInput::Click(*lista->btnManifestar);
  ui.Verify();
  EXPECT_EQ(Historico(), "");
}

}  // namespace
