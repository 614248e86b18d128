// The print-data dialog worked as a clerk does, on note 88001 of a list: the rows each
// billing mode shows, the lookups, F3, OK's checks and what it stores, Cancel.
#include "printing/tests/impressao_fixture.h"
#include "printing/tests/lista_de_teste.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/field_values.h"
#include "platform/ui/keys.h"
#include "printing/U_Nota_Entrada_Impressao.h"
#include "printing/entradas_impressao.h"

namespace {

class ImpressaoDialogoTest : public ImpressaoDbTest {
protected:
  ImpressaoDialogoTest() {
    RegistraEntradasImpressao();
    server.exec(
        "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, nome_fantazia) VALUES"
        " (71, 11, 'AGROPECUÁRIA VALE D''OURO LTDA', '07621438000136', 'VALE D''OURO'),"
        " (72, 12, 'JOSÉ CARLOS PEREIRA', '38120576462', NULL);"
        "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES"
        " (12, 'FAZENDA BOA VISTA', 11), (14, 'SÍTIO SÃO JOSÉ', 12);"
        "INSERT INTO norva_coop.propriedade_rural (id_propriedade_rural, id_entidade, endereco) VALUES"
        " (12, 11, 'ESTRADA DO CAFEZAL KM 4'), (13, 12, 'LINHA SÃO PEDRO S/N');");
    Application->CreateForm(F_PesquisaGlobal2);
    lista = MakeComponent<TListaDeTeste>(nullptr, 88001);
  }
  ~ImpressaoDialogoTest() override {
    lista.reset();
    if (F_PesquisaGlobal2) F_PesquisaGlobal2->Free();
    F_PesquisaGlobal2 = nullptr;
  }
  void Modo(const char* valor) {
    server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = ") + valor);
  }
  // The dialog through the registry, as the lists call it.
  ComponentPtr<TForm> Abre() {
    return ComponentPtr<TForm>(
        ChamaEntrada("TF_Nota_Entrada_Impressao", {.Owner = lista.get(), .ChaveNota = "88001", .Modal = true}));
  }
  std::string Gravado(const char* coluna) {
    return server.scalar(std::string("SELECT ") + coluna +
                         " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 88001");
  }

  ComponentPtr<TListaDeTeste> lista;
};

TEST_F(ImpressaoDialogoTest, EachBillingModeShowsItsRows) {
  struct Caso {
    const char* modo;
    bool cliente, propriedade;
    const char* textoPropriedade;
    const char* nomePropriedade;
  };
  server.exec(
      "UPDATE norva_mat.nota_entrada SET id_propriedade_rural = 12, sequencial_transportadora = 31"
      " WHERE sequencial_nota_entrada = 88001");
  lista->Q_Nota.Close();
  lista->Q_Nota.Open();
  for (const Caso& caso :
       {Caso{"'METODO_A'", true, true, "12", "ESTRADA DO CAFEZAL KM 4"}, Caso{"'METODO_C'", false, true, "12", "-"},
        Caso{"NULL", true, false, "", "-"}, Caso{"'METODO_M'", true, false, "", "-"}}) {
    SCOPED_TRACE(caso.modo);
    Modo(caso.modo);
    ui.OnForm("F_Nota_Entrada_Impressao")
        .Do([&](TForm& f) {
          auto& d = dynamic_cast<TF_Nota_Entrada_Impressao&>(f);
          EXPECT_EQ(d.Caption(), "Impressão");
          EXPECT_EQ(d.DBEdit1->Visible(), caso.cliente);
          EXPECT_EQ(d.DBText1->Visible(), caso.cliente);
          EXPECT_EQ(d.Edit_Propriedade->Visible(), caso.propriedade);
          EXPECT_EQ(d.Lb_Propriedade->Visible(), caso.propriedade);
          EXPECT_EQ(d.Edit_Propriedade->Text(), caso.textoPropriedade);
          EXPECT_EQ(d.Lb_Propriedade->Caption(), caso.nomePropriedade);
          EXPECT_EQ(d.Lb_Transportadora->Caption(), "TRANSPORTADORA RIO VERDE LTDA");
          EXPECT_TRUE(Editando(lista->Q_Nota)) << "the row is put into edit";
        })
        .Click("B_Cancela");
    EXPECT_EQ(Abre(), nullptr);
    ui.Verify();
    lista->Q_Nota.Cancel();
  }
}

TEST_F(ImpressaoDialogoTest, LookupsFillTheRowAndF3ClicksOnlyAnEnabledButton) {
  Modo("'METODO_A'");
  ui.OnForm("F_Nota_Entrada_Impressao")
      .Focus("DBEdit1")
      .PressKey(VK_F3)
      .Do([](TForm& f) {
        EXPECT_EQ(
            Texto(dynamic_cast<TF_Nota_Entrada_Impressao&>(f).DBEdit1->DataSource()->DataSet()[0], "CODIGO_CLIENTE"),
            "72");
      })
      .Focus("Edit_Propriedade")
      .PressKey(VK_F3)
      .Do([](TForm& f) {
        auto& d = dynamic_cast<TF_Nota_Entrada_Impressao&>(f);
        EXPECT_EQ(d.Edit_Propriedade->Text(), "13");
        EXPECT_EQ(d.Lb_Propriedade->Caption(), "LINHA SÃO PEDRO S/N");
        // A disabled button: F3 does nothing (no search opens).
        d.b_Cliente->SetEnabled(false);
      })
      .Focus("DBEdit1")
      .PressKey(VK_F3)
      .Focus("DBEdit2")
      .PressKey(VK_F3)
      .Do([](TForm& f) {
        EXPECT_EQ(dynamic_cast<TF_Nota_Entrada_Impressao&>(f).Lb_Transportadora->Caption(),
                  "TRANSPORTADORA RIO VERDE LTDA");
      })
      .Click("B_OK");
  // The client search (every client), the property search of client 72's properties only,
  // the carrier search.
  ui.OnForm("F_PesquisaGlobal2")
      .Do([](TForm& f) { EXPECT_EQ(dynamic_cast<TF_PesquisaGlobal2&>(f).Query.RecordCount(), 2); })
      .Type("EditValor", "JOSÉ")
      .Click("B_Pesquisa")
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal2")
      .Do([](TForm& f) { EXPECT_EQ(dynamic_cast<TF_PesquisaGlobal2&>(f).Query.RecordCount(), 1); })
      .Click("B_OK");
  ui.OnForm("F_PesquisaGlobal2").Click("B_OK");
  ComponentPtr<TForm> dialogo = Abre();
  ui.Verify();
  ASSERT_NE(dialogo, nullptr) << "alive after OK";
  EXPECT_EQ(Gravado("concat(codigo_cliente, '/', sequencial_transportadora, '/', id_propriedade_rural)"), "72/31/13");
  EXPECT_EQ(lista->propriedade, 13);
}

TEST_F(ImpressaoDialogoTest, OkRefusesAnUnknownClientAndStoresWhatWasChosen) {
  struct Caso {
    const char* nome;
    const char* modo;
    const char* cliente;
    const char* propriedade;
    const char* mensagem;  // empty: stored
    const char* gravado;
    double lista;
  };
  const Caso casos[] = {
      {"unknown client", "NULL", "999", "", "Cliente não cadastrado !", "/", 0},
      {"empty client", "NULL", "", "", "Cliente não cadastrado !", "/", 0},
      {"client, no property", "NULL", "71", "", "", "71/", 0},
      {"no client needed, property 12", "'METODO_C'", "", "12", "", "/12", 12},
      {"property not a number", "'METODO_C'", "", "abc", "abc", "/", 0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    Modo(caso.modo);
    server.exec(
        "UPDATE norva_mat.nota_entrada SET codigo_cliente = NULL, id_propriedade_rural = NULL"
        " WHERE sequencial_nota_entrada = 88001");
    lista->Q_Nota.Close();
    lista->Q_Nota.Open();
    auto& passos = ui.OnForm("F_Nota_Entrada_Impressao");
    if (std::string(caso.modo) != "'METODO_C'") passos.Type("DBEdit1", caso.cliente);
    if (*caso.propriedade) passos.Type("Edit_Propriedade", caso.propriedade);
    passos.Click("B_OK");
    if (*caso.mensagem) {
      ui.ExpectMessageContaining(caso.mensagem);
      passos.Do([](TForm& f) { EXPECT_TRUE(f.Visible()) << "the dialog stays open"; }).Click("B_Cancela");
    }
    ComponentPtr<TForm> dialogo = Abre();
    ui.Verify();
    EXPECT_EQ(dialogo != nullptr, !*caso.mensagem);
    EXPECT_EQ(Gravado("concat(codigo_cliente, '/', id_propriedade_rural)"), caso.gravado);
    EXPECT_EQ(lista->propriedade, caso.lista);
    lista->Q_Nota.CancelUpdates();
  }
}

TEST_F(ImpressaoDialogoTest, OkTakesTheClientCnpjFromTheSupplierAndAFailedSaveStaysOpen) {
  Modo("NULL");
  // 88001's supplier CNPJ belongs to client 71: the empty client CNPJ is filled from it.
  ui.OnForm("F_Nota_Entrada_Impressao").Type("DBEdit1", "72").Click("B_OK");
  ComponentPtr<TForm> dialogo = Abre();
  ASSERT_NE(dialogo, nullptr);
  EXPECT_EQ(Texto(lista->Q_Nota, "CGC_CLIENTE"), "07621438000136") << "the client holding the supplier's CNPJ";
  dialogo.reset();
  // A trigger refuses the save: the error reaches the clerk, the cached change is dropped and
  // the dialog stays open.
  server.exec(
      "CREATE FUNCTION pg_temp_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " RAISE EXCEPTION 'nota bloqueada'; END $$;"
      "CREATE TRIGGER recusa BEFORE UPDATE ON norva_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION"
      " pg_temp_recusa();");
  ui.ExpectMessageContaining("nota bloqueada");
  ui.OnForm("F_Nota_Entrada_Impressao")
      .Type("DBEdit1", "71")
      .Click("B_OK")
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible());
        EXPECT_FALSE(lista->Q_Nota.UpdatesPending());
      })
      .Click("B_Cancela");
  EXPECT_EQ(Abre(), nullptr);
  ui.Verify();
  EXPECT_EQ(Gravado("codigo_cliente"), "72");
}

}  // namespace
