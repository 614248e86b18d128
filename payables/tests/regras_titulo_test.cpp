// The title dataset's rules as the note forms use them without showing the list (a new
// title with the note's defaults, a change, a delete), and as the clerk meets them in the
// list: each check before a post with its message, the abatement, the issue-date window, the
// favoured party of an approved title, the edit of a visaed title, the delete refusals and
// the audit log.
#include "payables/U_Titulo_Pagar.h"
#include "payables/entradas_titulos.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "core/call_registry.h"
#include "core/nota_entrada_detalhe.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/user_input.h"

#include <cmath>

namespace {

// The unified note detail form as the titles see it: its MainTable on note 50.
class NotaFalsa : public INotaEntradaDetalheNovo {
public:
  // The query is opened at once, so the fields of note 50 can be read as soon as the stub is
  // published.
  NotaFalsa() {
    q.DatabaseName = "Data_Base";
    q.SQL.SetText("SELECT * FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 50");
    q.Open();
  }
  TQuery* MainTable() override { return &q; }
  TQuery q{"Q_Nota_Entrada"};

  // The rest of the detail form is not read by the titles.
  TQuery& Q_Item_Entrada() override { return q; }
  // These members satisfy the interface. The int accessors share one variable, so a value written
  // through one would be seen through the others.
  int& solicita_boletim_ocorrencia() override { return inteiro; }
  int& FsolicitarBoletimOcorrencia() override { return inteiro; }
  int& Estoque() override { return inteiro; }
  int& vInformarQtdeAuxMovEstoque() override { return inteiro; }
  int& vRealizaApontamentoRetornoNotaRemessa() override { return inteiro; }
  TDBEdit* DBEdit8() override { return nullptr; }
  std::string& flag() override { return texto; }
  std::string& InsereDataVencimentoTitulo() override { return texto; }
  double& SequenceNotaEntradaImportacao() override { return numero; }
  void HabilitaFornecedorOuCliente(int) override {}
  void b_conferir_notaClick(TObject*) override {}
  int inteiro = 0;
  std::string texto;
  double numero = 0;
};

// Runs the title rules mostly on a list that is created but not shown. AbreSemMostrar opens the
// dataset on one key, NovoTitulo puts a valid new row on it, Grava stores the row and Coluna reads
// the result from the server rather than from the dataset. A test spoils one thing in the valid
// row and looks at what the post does.
class RegrasTituloTest : public TituloPagarDbTest {
protected:
  RegrasTituloTest() { Funcionario("1"); }

  // The list created unshown and opened on one key, as the note forms do.
  TQuery& AbreSemMostrar(double chave) {
    // The new list is built before the assignment frees the old one, so loops reset `lista` first
    // to keep the two from overlapping. Freeing the list also ends the life of its query, so a
    // TQuery reference from an earlier call must not be used again.
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->Q_Empresa.Open();
    TQuery& q = lista->Q_TituloPagar;
    q.ParamByName("CHAVE").SetAsFloat(chave);
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.ParamByName("USUARIO").SetAsString(usuario);
    q.Open();
    return q;
  }
  // Post, apply and commit as the note forms do with insere_titulo_automatico_nf 1.
  void Grava(TQuery& q) {
    // Post runs the title's checks and can throw before anything reaches the server. The rollback
    // also covers a failure in ApplyUpdates, and the rethrow lets the test see the exception.
    dataBase.StartTransaction();
    try {
      q.Post();
      q.ApplyUpdates();
      dataBase.Commit();
    } catch (...) {
      dataBase.Rollback();
      throw;
    }
    // The cached changes are dropped only once the commit has succeeded; after a failure they stay
    // in the dataset.
    q.CommitUpdates();
  }
  // A new typed title that passes every check, unposted.
  TQuery& NovoTitulo() {
    // The key opens the dataset; the new row gets a key of its own from Insert.
    TQuery& q = AbreSemMostrar(1);
    q.Insert();
    q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(10);
    // The name is set along with the code because a blank name is refused as an unknown supplier,
    // whatever the code says.
    q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("FRIGORIFICO BOM BOI");
    q.FieldByName("NUMERO_TITULO").SetAsString("X-1");
    q.FieldByName("VALOR").SetAsFloat(500);
    q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(Date() + 30);
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(Date() + 30);
    return q;
  }
  // `coluna` can be any SQL expression over the title's row. With count(*) a deleted title gives
  // "0".
  std::string Coluna(const std::string& coluna, int chave) {
    return server.scalar("SELECT " + coluna +
                         " FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + std::to_string(chave));
  }

  ComponentPtr<TF_Titulo_Pagar> lista;
};

TEST_F(RegrasTituloTest, ANoteFormCreatesChangesAndDeletesItsTitleThroughTheUnshownList) {
  NotaFalsa nota;
  // The note is published before the list is opened, because the insert below takes its defaults
  // from it.
  TPublicaFormulario<INotaEntradaDetalheNovo> publicada{F_Nota_Entrada_Detalhe_Novo, &nota};
  TQuery& q = AbreSemMostrar(1);
  EXPECT_TRUE(q.IsEmpty());
  // An unshown list has v_origem "O"; the delete test below finds "T" once the list is on screen.
  EXPECT_EQ(lista->v_origem, "O");
  EXPECT_EQ(F_Titulo_Pagar, lista.get());
  ASSERT_NE(F_Titulo_Pagar_Detalhe, nullptr);
  EXPECT_EQ(F_Titulo_Pagar_Detalhe->MainTable, &q);

  // New: the note's defaults.
  lista->titulo = true;
  q.Insert();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(), "50");
  EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR").AsString(), "10");
  EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "M");
  EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), 3000.50);
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString(), "4711");
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO_BANCO").AsString(), "4711");
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "TIT") << "the note category's species";
  EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "FRIGORIFICO BOM BOI");
  EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsString(), "1");
  EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "00");
  EXPECT_EQ(q.FieldByName("USUARIO_CRIACAO").AsString(), usuario);
  EXPECT_EQ(q.FieldByName("DESC_TIPO_DESCONTO").AsString(), "%");
  EXPECT_DOUBLE_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime(), Date());
  // The 0.75 is 18:00 on the due day. The stored date is compared further down by day alone.
  q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(Date() + 30 + 0.75);  // a time part is not stored
  q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(Date() + 30);
  // These two are emptied to show what the post puts in their place: 0.00 for the fine and "." for
  // the bank's title number, not nulls.
  q.FieldByName("MULTA").Clear();
  q.FieldByName("NUMERO_TITULO_BANCO").Clear();
  // The key is given out at Insert, so it can be read before the row is stored and used to find it
  // afterwards.
  const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  Grava(q);
  EXPECT_EQ(Coluna("origem || ' ' || valor || ' ' || numero_titulo || ' ' || sequencial_especie_titulo", chave),
            "M 3000.50 4711 2");
  // The workstation's dates (the server's day may differ near midnight).
  EXPECT_EQ(Coluna("to_char(data_vencimento, 'YYYY-MM-DD') || ' ' || to_char(data_emissao, 'YYYY-MM-DD')", chave),
            FormatDateTime("yyyy-mm-dd", Date() + 30) + " " + FormatDateTime("yyyy-mm-dd", Date()));
  EXPECT_EQ(Coluna("multa || ' ' || numero_titulo_banco || ' ' || abatimento", chave), "0.00 . 0.00");

  // Change: the list reopened on the new key, the edit button, the detail form saves.
  q.Close();
  q.ParamByName("CHAVE").SetAsFloat(chave);
  q.Open();
  ASSERT_EQ(q.RecordCount(), 1);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        EXPECT_EQ(q.State(), dsEdit);
        EXPECT_TRUE(F_Titulo_Pagar_Detalhe->AtivaOuDesativa);
        EXPECT_TRUE(F_Titulo_Pagar_Detalhe->b_parcela->Enabled())
            << "the list disables it, the opening's rules enable it";
      })
      .Type("DBEdit1", "4711-A")
      .Click("B_Grava");
  // The handler is called directly because the list is not on screen to be clicked. It opens the
  // detail form, so the script above has to be queued first.
  lista->B_AlteraClick(nullptr);
  EXPECT_EQ(Coluna("numero_titulo", chave), "4711-A");
  EXPECT_NE(lista->Log_Norva.find("Chave: " + std::to_string(chave) + "; Emissao: "), std::string::npos);
  // The detail form's totals query was given the key of the title being edited.
  EXPECT_EQ(F_Titulo_Pagar_Detalhe->Q_Total.ParamByName("Chave").AsFloat(), chave);

  // Delete: through the detail form with v_origem "O", so a note title's origin is no stop.
  lista->v_origem = "O";
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  // The answer to the confirmation is queued first, and the row must already be current in the
  // dataset passed in.
  F_Titulo_Pagar_Detalhe->ExcluiRegistro(q);
  EXPECT_EQ(Coluna("count(*)", chave), "0");
}

// The note detail form reaches the titles through the registry: "NOVO" adds a title to its
// note with the note's defaults, "EXCLUI" deletes one by key.
TEST_F(RegrasTituloTest, TheRegistryEntryAddsAndDeletesANotesTitle) {
  NotaFalsa nota;
  TPublicaFormulario<INotaEntradaDetalheNovo> publicada{F_Nota_Entrada_Detalhe_Novo, &nota};
  RegistraEntradasTitulosPagar();
  // The script stands ready before ChamaEntrada, which with Modal set shows the detail form and
  // waits for it. Just the two due dates are filled in; number, value, supplier and species come
  // from the note.
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([](TForm&) {
        TQuery& q = *F_Titulo_Pagar_Detalhe->MainTable;
        EXPECT_EQ(q.State(), dsInsert);
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(), "50");
        q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(Date() + 30);
        q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(Date() + 30);
      })
      .Click("B_Grava");
  // ChaveNota changes meaning with Tipo: for "NOVO" it is the note's key, 50, but for "EXCLUI"
  // below it is the title's own key.
  ChamaEntrada("TF_Titulo_Pagar", {.Empresa = 1, .ChaveNota = "50", .Tipo = "NOVO", .Modal = true});
  ui.Verify();
  const std::string chave = server.scalar(
      "SELECT max(sequencial_titulo_pagar) FROM norva_fin.titulo_pagar"
      " WHERE sequencial_nota_entrada = 50");
  // Stops here when no title was stored, because std::stoi throws on an empty string.
  ASSERT_FALSE(chave.empty());
  EXPECT_EQ(Coluna("valor || ' ' || numero_titulo", std::stoi(chave)), "3000.50 4711");

  auto dono = MakeComponent<TForm>(nullptr);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  // A call that went through returns the Owner it was given; a refused one returns null, as the
  // loop below shows.
  EXPECT_EQ(ChamaEntrada("TF_Titulo_Pagar", {.Owner = dono.get(), .Empresa = 1, .ChaveNota = chave, .Tipo = "EXCLUI"}),
            dono.get());
  EXPECT_EQ(Coluna("count(*)", std::stoi(chave)), "0");
  // The title has just been deleted, so its key no longer finds a row and both calls are refused
  // without a message.
  for (const char* tipo : {"ALTERA", "EXCLUI"})
    EXPECT_EQ(ChamaEntrada("TF_Titulo_Pagar", {.Owner = dono.get(), .Empresa = 1, .ChaveNota = chave, .Tipo = tipo}),
              nullptr)
        << tipo << ": a title the user cannot see is refused";
  // The entry is taken out again so that it does not outlive this test.
  RemoveEntrada("TF_Titulo_Pagar");
}

TEST_F(RegrasTituloTest, ANewTypedTitleTakesTheFirstSpeciesOfTheUserAndTheSessionsCompany) {
  // With species 1 withdrawn from the user, the first one left is TIT.
  server.exec("DELETE FROM norva_fin.especie_titulo_usuario WHERE id_especie_titulo = 1");
  TQuery& q = AbreSemMostrar(1);
  q.Insert();
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "TIT");
  EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsString(), "1");
  EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsString(), "1");
  q.Cancel();

  // With no species granted, Insert still succeeds and leaves key 0 and an empty code; the refusal
  // comes at the post.
  server.exec("DELETE FROM norva_fin.especie_titulo_usuario");
  q.Insert();
  EXPECT_EQ(q.FieldByName("SEQUENCIAL_ESPECIE_TITULO").AsString(), "0");
  EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "");
  // The supplier is filled in so that the post gets past the supplier check and fails on the
  // species.
  q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(10);
  q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("FRIGORIFICO BOM BOI");
  ui.ExpectMessage("Espécie de título não permitida para o usuário! Por favor, verifique!");
  EXPECT_THROW(q.Post(), EAbort);
  EXPECT_EQ(q.State(), dsInsert);
}

TEST_F(RegrasTituloTest, EachCheckBeforeThePostStopsItWithItsMessage) {
  // The rows prepare one fault each. Supplier 13 is active but its entity is not. Contract 1
  // belongs to supplier 11 while the title has 10, and contract 2 names no supplier. Enrolment 77
  // leads through its grade and course to company 2, while the title is in company 1. The view
  // leaves company 2 out of what the user may use.
  server.exec(R"SQL(
    INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (900, 'INATIVA', 0);
    INSERT INTO norva_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade)
    VALUES (12, 'INATIVO', 'I', NULL), (13, 'ENTIDADE INATIVA', 'A', 900);
    INSERT INTO norva_fin.tipo_contrato (id_tipo_contrato, tipo) VALUES (1, 'FO'), (2, 'CL');
    INSERT INTO norva_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor) VALUES (1, 1, 11), (2, 2, NULL);
    INSERT INTO norva_acad.curso (codigo_curso, codigo_empresa) VALUES (1, 2);
    INSERT INTO norva_acad.serie (codigo_serie, codigo_curso) VALUES (1, 1);
    INSERT INTO norva_acad.matricula (id_matricula, codigo_serie) VALUES (77, 1);
    CREATE OR REPLACE VIEW norva.empresas_permitidas (codigo_empresa) AS
      SELECT codigo_empresa FROM norva_fis.empresa WHERE codigo_empresa <> 2;
  )SQL");
  // The fields are written over a title that would otherwise pass, so the message can be traced to
  // the fault in `campos`.
  struct Caso {
    std::vector<std::pair<const char*, const char*>> campos;
    const char* mensagem;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"RAZAO_SOCIAL_FORNECEDOR", ""}}, "Fornecedor inexistente ou inativo!"},
           {{{"CODIGO_FORNECEDOR", "12"}}, "ATENÇÃO: Este fornecedor está inativo !"},
           {{{"CODIGO_FORNECEDOR", "13"}},
            "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
           {{{"ORIGEM", "C"}, {"DOCUMENTO", "77"}}, "A matrícula informada não pertence a mesma empresa do título!"},
           {{{"ORIGEM", "T"}}, "É necessário informar o contrato !"},
           {{{"ORIGEM", "T"}, {"ID_CONTRATO", "1"}}, "Este contrato não pertence a este fornecedor !"},
           {{{"ORIGEM", "T"}, {"ID_CONTRATO", "2"}}, "Este contrato não pertence a este fornecedor !"},
           {{{"CODIGO_EMPRESA", "2"}}, "Empresa não permitida para este usuário! "},
           {{{"CODIGO_EMPRESA_LOCAL", "2"}}, "Local de Cobrança não permitido para este usuário! "},
           {{{"DESCONTO", "10"}},
            "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
            "verifique!"},
           {{{"CODIGO_ESPECIE", "NF"}}, "Espécie de título não permitida para o usuário! Por favor, verifique!"},
       }) {
    TQuery& q = NovoTitulo();
    for (const auto& [campo, valor] : c.campos) q.FieldByName(campo).SetAsString(valor);
    ui.ExpectMessage(c.mensagem);
    // The user has already seen the message when EAbort leaves Post, so the exception just stops
    // the caller.
    EXPECT_THROW(q.Post(), EAbort) << c.mensagem;
    EXPECT_EQ(q.State(), dsInsert) << "the row stays as typed";
    // The refused row is still in insert state, so it is cancelled before the list is freed for
    // the next case.
    q.Cancel();
    lista.reset();
  }
  // The same title without the faults is stored, with the species key taken from its code.
  TQuery& q = NovoTitulo();
  // The contract refused above now passes, because the supplier is changed to 11, the one named in
  // contract 1.
  q.FieldByName("ORIGEM").SetAsString("T");
  q.FieldByName("ID_CONTRATO").SetAsString("1");
  q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(11);
  q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("EMBALAGENS SUL");
  // Just the code is set here; the post finds its key, 2.
  q.FieldByName("CODIGO_ESPECIE").SetAsString("TIT");
  const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  Grava(q);
  EXPECT_EQ(Coluna("sequencial_especie_titulo || ' ' || tipo_desconto", chave), "2 P");
}

TEST_F(RegrasTituloTest, TheAbatementIsTheTotalOfTheAbatementOccurrences) {
  // Both occurrence types are set up as abatements and differ in atualiza_titulo: type 1 updates
  // the title, type 2 does not.
  server.exec(R"SQL(
    INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, tipo_complemento, campo_modificacao, tipo_modificacao,
           atualiza_titulo) VALUES (1, 'N', 'A', 'A', 1), (2, 'N', 'A', 'A', 0);
  )SQL");
  TQuery& q = NovoTitulo();
  const int chave = static_cast<int>(q.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
  // A typed abatement does not survive the post. Without occurrences the 80 is stored as 0.00.
  q.FieldByName("ABATIMENTO").SetAsFloat(80);
  Grava(q);
  EXPECT_EQ(Coluna("abatimento", chave), "0.00") << "no abatement occurrence";
  // The total is 100 + 50 = 150. The 999 belongs to type 2 and stays out, and the 10 typed below
  // is replaced by the total.
  server.exec(
      "INSERT INTO norva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
      " sequencial_titulo_pagar, complemento) VALUES (1, 1, " +
      std::to_string(chave) + ", '100'), (2, 1, " + std::to_string(chave) + ", '50'), (3, 2, " + std::to_string(chave) +
      ", '999')");
  q.Close();
  q.ParamByName("CHAVE").SetAsFloat(chave);
  q.Open();
  // The abatement is worked out when the title is posted, so the new occurrences show after this
  // edit is saved.
  q.Edit();
  q.FieldByName("ABATIMENTO").SetAsFloat(10);
  Grava(q);
  EXPECT_EQ(Coluna("abatimento", chave), "150.00");
}

TEST_F(RegrasTituloTest, TheIssueDateOfATypedTitleStaysInsideTheAccountingWindow) {
  struct Caso {
    const char* janela;  // "" = no parameter row
    int dias;            // issue date = today + dias
    bool aceita;
  };
  // With a window of 5 days the issue date may run from five days ago to today, both included: -5
  // and 0 pass, -6 and 1 are refused. A parameter of 0, or none at all, means no window, so -400
  // passes.
  for (const Caso& c : {Caso{"5", -5, true}, Caso{"5", 0, true}, Caso{"5", -6, false}, Caso{"5", 1, false},
                        Caso{"0", -400, true}, Caso{"", -400, true}}) {
    // The parameter is cleared each time, so the case with an empty `janela` really runs without a
    // row.
    server.exec("DELETE FROM norva_fis.parametro_contabil");
    if (*c.janela)
      server.exec(std::string("INSERT INTO norva_fis.parametro_contabil (nome, valor_n) VALUES"
                              " ('p$dias_emissao_titulo_avulso', ") +
                  c.janela + ")");
    TQuery& q = NovoTitulo();
    q.FieldByName("DATA_EMISSAO").SetAsDateTime(Date() + c.dias);
    // The window also decides whether the issue date is open to change: true with 5 days, false
    // with 0 or no parameter.
    EXPECT_EQ(lista->habilitarDataEmissao(q), std::string(c.janela) == "5");
    if (c.aceita) {
      EXPECT_NO_THROW(Grava(q)) << c.janela << " " << c.dias;
    } else {
      // The message names both ends of the window, worked out from the workstation's date.
      ui.ExpectMessage("Data de Emissão não permitida!\r Informe uma data entre " + DateToStr(Date() - 5) + " e " +
                       DateToStr(Date()))
          .WithCaption("Atenção");
      EXPECT_THROW(q.Post(), EAbort) << c.dias;
    }
    lista.reset();
  }
}

TEST_F(RegrasTituloTest, TheFavouredPartyOfAnApprovedTitleCannotChange) {
  // Supplier 10 leads to entity 910 and supplier 11 to entity 911. Account 5 belongs to 910 in
  // favour of 911, so it is the one that fits when supplier 11 becomes the favoured party of a
  // title of supplier 10.
  server.exec(R"SQL(
    INSERT INTO norva_ven.entidade (id_entidade, nome) VALUES (910, 'BOM BOI'), (911, 'SUL');
    UPDATE norva_mat.fornecedor SET id_entidade = 910 WHERE codigo_fornecedor = 10;
    UPDATE norva_mat.fornecedor SET id_entidade = 911 WHERE codigo_fornecedor = 11;
    INSERT INTO norva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido)
    VALUES (5, 910, 911);
  )SQL");
  Titulo(20, "V-1", 10);
  Titulo(21, "A-1", 10);
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = 'V' WHERE sequencial_titulo_pagar = 20;"
      "UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 21");
  {
    // The block ends the life of this reference before the next AbreSemMostrar replaces the list
    // it belongs to.
    TQuery& q = AbreSemMostrar(20);
    q.Edit();
    q.FieldByName("CODIGO_FAVORECIDO").SetAsFloat(11);
    Grava(q);
    // Status V still lets the favoured party change, and the post fills in the matching account by
    // itself.
    EXPECT_EQ(Coluna("codigo_favorecido || ' ' || id_conta_corrente_entidade", 20), "11 5");
  }
  TQuery& q = AbreSemMostrar(21);
  q.Edit();
  q.FieldByName("CODIGO_FAVORECIDO").SetAsFloat(11);
  ui.ExpectMessage(
      "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o "
      "processo de aprovação!");
  EXPECT_THROW(q.Post(), EAbort);
  // The refused change did not reach the server: the column is still null, and the boolean comes
  // back as "t".
  EXPECT_EQ(Coluna("codigo_favorecido IS NULL", 21), "t");
}

TEST_F(RegrasTituloTest, AVisaedTitleOpensForEditOnlyWhereTheCompanyAllowsIt) {
  Titulo(30, "V-30", 10);
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, data, tipo, usuario)"
      " VALUES (30, now(), 'V', 'CHEFE')");
  // The company's parameter row is replaced on each turn, with editing of visaed titles first
  // forbidden and then allowed.
  for (const char* altera : {"0", "1"}) {
    server.exec(std::string("DELETE FROM norva_fin.parametros; INSERT INTO norva_fin.parametros (codigo_empresa,"
                            " altera_titulo_pagar) VALUES (1, ") +
                altera + ")");
    TQuery& q = AbreSemMostrar(30);
    // Makes sure the list sees the visa; without it the title would be an ordinary one and the
    // test would prove nothing.
    ASSERT_EQ(q.FieldByName("EXISTE_VISTO").AsString(), "1");
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .Do([&](TForm&) {
          // The detail form opens either way. With the setting at 0 it shows the title in browse
          // state, with 1 it goes to edit.
          EXPECT_EQ(q.State(), *altera == '1' ? dsEdit : dsBrowse) << altera;
          EXPECT_EQ(F_Titulo_Pagar_Detalhe->AtivaOuDesativa, *altera == '1');
        })
        .Close();
    lista->B_AlteraClick(nullptr);
    lista.reset();
  }
}

TEST_F(RegrasTituloTest, TheListRefusesToDeleteNoteTitlesAndApprovedOnes) {
  // The three titles differ in what blocks them: 40 has the origin of an entry note, 41 is a typed
  // title with an approval row, and 42 is a typed title with neither.
  Titulo(40, "M-40", 10, nullptr, 100, 1, "", 1, "M");
  Titulo(41, "D-41", 11, nullptr, 100, 1, "", 1, "D");
  Titulo(42, "D-42", 12, nullptr, 100, 1, "", 1, "D");
  server.exec(
      "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
      "INSERT INTO norva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, data, tipo) VALUES (41, now(), 'A')");
  // Created after the rows and the approval setting are in place.
  lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        TQuery& q = lista->Q_TituloPagar;
        // With "T", the value of a shown list, the origin of a note title does block the delete,
        // unlike "O" in the note form's path.
        EXPECT_EQ(lista->v_origem, "T");
        struct Caso {
          int chave;
          const char* mensagem;  // "" = deleted
        };
        for (const Caso& c :
             {Caso{40,
                   "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                   "Conversão por suas respectivas Telas!"},
              Caso{41, "Atenção! Não é permitido excluir um título já aprovado!"}, Caso{42, ""}}) {
          ASSERT_TRUE(q.Locate("SEQUENCIAL_TITULO_PAGAR", Variant(static_cast<double>(c.chave))));
          // The question comes before the checks, so it is expected for the refused titles too,
          // followed by the refusal.
          ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
          if (*c.mensagem) ui.ExpectMessage(c.mensagem);
          UserInput::Click(*lista->B_Exclui);
          // A refusal must leave the row on the server, while the title without a message must be
          // gone.
          EXPECT_EQ(Coluna("count(*)", c.chave), *c.mensagem ? "1" : "0") << c.chave;
        }
        EXPECT_NE(lista->Log_Norva.find("Número: D-42; Chave: 42"), std::string::npos);
      })
      .Close();
  lista->ShowModal();
}

TEST_F(RegrasTituloTest, TheAuditLogKeepsTheTextAsTypedAndOnlyWhenSwitchedOn) {
  lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  // The apostrophe, the brackets and the dashes must come back unchanged, which shows that the
  // text is stored as a plain value.
  std::string texto = "Chave: 1; Obs: d'Ávila '); DROP TABLE x; --";
  lista->Registra_Log_Norva(texto, "Alteração", "F_Titulo_Pagar");
  // The text is passed by reference and emptied once it is written, ready for the next entry.
  EXPECT_EQ(texto, "");
  EXPECT_EQ(server.scalar("SELECT form || '|' || action || '|' || observacao FROM norva.log_norva"),
            "F_Titulo_Pagar|Alteração|Chave: 1; Obs: d'Ávila '); DROP TABLE x; --");
  // With the setting at 1 nothing is written: the count stays at one, and the caller's text is
  // left as it was.
  server.exec("UPDATE norva.config_norva SET ativa_log_auditoria = 1");
  texto = "outro";
  lista->Registra_Log_Norva(texto, "Exclusão", "F_Titulo_Pagar");
  EXPECT_EQ(texto, "outro");
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva.log_norva"), "1");
}

}  // namespace

namespace {

TEST_F(RegrasTituloTest, ARefusedSaveInTheDetailFormFocusesTheFieldToCorrect) {
  lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
  ui.OnForm("F_Titulo_Pagar")
      .Do([&](TForm&) {
        // One script covers three clicks on B_Grava in the same open form: the first two are
        // refused and the third saves. After a refusal it checks where the focus went and corrects
        // that field.
        ui.OnForm("F_Titulo_Pagar_Detalhe")
            .Type("DBEdit1", "Z-1")
            .Do([&](TForm&) {
              TQuery& q = lista->Q_TituloPagar;
              EXPECT_EQ(q.State(), dsInsert);
              EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
              q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(10);
              q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("FRIGORIFICO BOM BOI");
              q.FieldByName("DATA_VENCIMENTO").SetAsDateTime(Date() + 10);
              // A discount without its limit date causes the first refusal, which sends the focus
              // to DBDateEdit4.
              q.FieldByName("DESCONTO").SetAsFloat(10);
            })
            .Click("B_Grava")
            .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), F_Titulo_Pagar_Detalhe->DBDateEdit4); })
            .Type("DBDateEdit4", DateToStr(Date() + 5))
            .Do([&](TForm&) { lista->Q_TituloPagar.FieldByName("CODIGO_ESPECIE").SetAsString("NF"); })
            .Click("B_Grava")
            .Do([&](TForm& f) { EXPECT_EQ(f.ActiveControl(), F_Titulo_Pagar_Detalhe->DBEdit15); })
            .Type("DBEdit15", "DUP")
            .Click("B_Grava");
        // The messages are queued in the order the two refusals raise them.
        ui.ExpectMessage(
            "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
            "verifique!");
        ui.ExpectMessage("Espécie de título não permitida para o usuário! Por favor, verifique!");
        // The click inserts a row and opens the detail form, and it returns only after the last
        // B_Grava. The script and the messages must therefore be ready before it.
        UserInput::Click(*lista->B_Novo);
        // There is no WHERE because this is the sole title in the table; two refused saves and a
        // good one leave a single row.
        EXPECT_EQ(server.scalar("SELECT numero_titulo || ' ' || desconto || ' ' || to_char(data_desconto, 'YYYY-MM-DD')"
                                " FROM norva_fin.titulo_pagar"),
                  "Z-1 10.00 " + FormatDateTime("yyyy-mm-dd", Date() + 5));
      })
      .Close();
  lista->ShowModal();
}

TEST_F(RegrasTituloTest, TheOriginChoicesFollowTheAcademicSettingAndTheTitle) {
  struct Caso {
    const char* academico;
    const char* origem;
    bool mostrada;            // the list on screen
    const char* habilitadas;  // M T A D P C O L
    bool grupo;
  };
  // The digits follow the letters M T A D P C O L. For an M title "11011001" opens M, T, D, P and
  // L; with the academic setting on, C opens and L closes, giving "11011100". An O title turns the
  // whole group off. A D title keeps just D and L when the list is on screen, and the same choices
  // as M when it is not.
  for (const Caso& c : {Caso{"0", "M", false, "11011001", true}, Caso{"1", "M", false, "11011100", true},
                        Caso{"0", "O", false, "11011101", false}, Caso{"0", "D", true, "00010001", true},
                        Caso{"0", "D", false, "11011001", true}}) {
    server.exec(std::string("UPDATE norva.config_norva SET utiliza_academico = ") + c.academico);
    TQuery& q = AbreSemMostrar(1);
    // Visible is enough to count as shown; no modal loop is needed for this case.
    if (c.mostrada) lista->SetVisible(true);
    q.Insert();
    q.FieldByName("ORIGEM").SetAsString(c.origem);
    // Everything starts enabled, so a 0 in the result means that OrigemDetalhe switched that
    // choice off.
    F_Titulo_Pagar_Detalhe->OrigemHabilitada.fill(true);
    lista->OrigemDetalhe();
    std::string habilitadas;
    for (bool b : F_Titulo_Pagar_Detalhe->OrigemHabilitada) habilitadas += b ? '1' : '0';
    EXPECT_EQ(habilitadas, c.habilitadas) << c.academico << c.origem << c.mostrada;
    EXPECT_EQ(F_Titulo_Pagar_Detalhe->RG_Origem->Enabled(), c.grupo);
    q.Cancel();
    // The list is hidden again before it is freed for the next case.
    lista->SetVisible(false);
    lista.reset();
  }
}

}  // namespace
