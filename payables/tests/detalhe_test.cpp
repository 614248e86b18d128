// The payable title's detail form: the amount payable today, the number normalisation, the
// favoured party's document digits, the enabling rules at the opening, the allocation right,
// the modality checks, occurrences, attachments and the payment history.
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/documento_favorecido.h"
#include "payables/tests/titulo_pagar_fixture.h"

#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/os/tests/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace {

// HojeFixo takes no argument, so the day it reports has to travel through this variable. A test
// sets it before handing the function to DefineDataHojeTitulo.
TDateTime hojeFixo = 0;
TDateTime HojeFixo() { return hojeFixo; }

// Shared ground for the detail form's tests: an employee holding the rights the form asks about, a
// list opened on one title through Abre, and the detail form reached through its global pointer. A
// test that wants a refusal takes a right away itself. The derived fixtures add their rows and
// open just the datasets they work on.
class DetalheTituloTest : public TituloPagarDbTest {
protected:
  // The UPDATE has no WHERE and changes nothing in an empty table, so Funcionario("1") has to run
  // first to leave a row. The three rights start granted so that a refusal in a test comes from
  // what that test changed.
  DetalheTituloTest() {
    Funcionario("1");
    server.exec(
        "UPDATE norva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1,"
        " permite_excluir_ocorrencia = 1");
  }
  // Runs after a failed ASSERT too, so the fixed day of one test does not reach a later test in
  // the same process.
  ~DetalheTituloTest() override { DefineDataHojeTitulo(nullptr); }

  // The list created unshown on one title, as the note forms open it.
  TQuery& Abre(double chave) {
    // The right-hand side is evaluated before the assignment, so calling Abre over a live list
    // would build the new form while the old one still exists. Tests that open a second list call
    // lista.reset() first.
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->Q_Empresa.Open();
    TQuery& q = lista->Q_TituloPagar;
    // The parameters go in before Open, which runs the query with them. CHAVE is the title's
    // sequencial_titulo_pagar; the instalment test expects it back at 0 once the list shows the
    // open titles again.
    q.ParamByName("CHAVE").SetAsFloat(chave);
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.ParamByName("USUARIO").SetAsString(usuario);
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(s).SetAsString("S");
    q.Open();
    return q;
  }
  // Dereferences the global pointer without a check, so it may be called only after Abre and
  // before lista is reset.
  TF_Titulo_Pagar_Detalhe& Detalhe() { return *F_Titulo_Pagar_Detalhe; }
  // Asks the server and not the form's dataset, so it shows what is stored, while Q_TituloPagar
  // may hold a pending change. The text goes into the SELECT as it stands and can be an
  // expression, such as "origem || coalesce(...)". The answer comes back as text, so a zero amount
  // compares as "0.00".
  std::string Coluna(const std::string& coluna, int chave) {
    return server.scalar("SELECT " + coluna +
                         " FROM norva_fin.titulo_pagar WHERE sequencial_titulo_pagar = " + std::to_string(chave));
  }

  // Owns the list form. As a member of the derived fixture it is destroyed before the base
  // fixture's own members, so the forms go while the base part still exists.
  ComponentPtr<TF_Titulo_Pagar> lista;
};

TEST(NumeroTitulo, AccentsLoseTheirMarksSymbolsBecomeStopsAndCedillaStays) {
  struct Caso {
    const char* numero;
    const char* esperado;
  };
  // The mapping is by character and not by byte: the fourth case has eight symbols, three of them
  // two bytes long in UTF-8, and gives eight stops. Ç and ñ pass through unchanged, unlike the
  // accented vowels.
  for (const Caso& c : {Caso{"ÁÀÂÃÄ-éèêë", "AAAAA-eeee"}, Caso{"ÍÌÎÏ/óòôõö", "IIII/ooooo"},
                        Caso{"ÚÙÛÜ ùúûü", "UUUU uuuu"}, Caso{"$@^`~ªº´", "........"}, Caso{"Çç 12ñ", "Çç 12ñ"}})
    EXPECT_EQ(NormalizaNumeroTitulo(c.numero), c.esperado) << c.numero;
}

// Worked through for the CNPJ 11.222.333/0001: the first weighted sum is 102, 102 mod 11 is 3 and
// 11 - 3 gives 8; the second sum is 120, 120 mod 11 is 10 and 11 - 10 gives 1, hence 81. For the
// CPF 529.982.247 the sums 295 and 347 leave 9 and 6, hence 25.
TEST(DocumentoFavorecido, CnpjAndCpfCheckDigitsWithMasksAndLetters) {
  struct Caso {
    const char* documento;
    bool cnpj, cpf;
  };
  // A mask may be absent, but one that is present must be the right one: 529.982/247-25 has valid
  // digits and is refused for its slash. A letter among the check digits, a missing digit and the
  // empty text fail both checks, and a valid number of one kind is never accepted as the other.
  for (const Caso& c :
       {Caso{"11.222.333/0001-81", true, false}, Caso{"11222333000181", true, false},
        Caso{"11.222.333/0001-82", false, false}, Caso{"11.222.333/0001-8A", false, false},
        Caso{"529.982.247-25", false, true}, Caso{"52998224725", false, true}, Caso{"529.982.247-24", false, false},
        Caso{"529.982/247-25", false, false}, Caso{"5299822472", false, false}, Caso{"", false, false}}) {
    EXPECT_EQ(CnpjValido(c.documento), c.cnpj) << c.documento;
    EXPECT_EQ(CpfValido(c.documento), c.cpf) << c.documento;
  }
}

// On a workstation clock set by the test (Monday 14/12/2026).
TEST_F(DetalheTituloTest, TheAmountPayableTodayFollowsItsRules) {
  hojeFixo = EncodeDate(2026, 12, 14);
  // DayOfWeek counts from Sunday as 1, so 2 is Monday. The two weekend cases depend on it: due
  // dates of -2 and -1 days are a Saturday and a Sunday only when today is a Monday, and with
  // another day their expected 1000 would mean nothing.
  ASSERT_EQ(DayOfWeek(hojeFixo), 2);
  DefineDataHojeTitulo(&HojeFixo);
  Titulo(1, "L-1", 10);
  TQuery& q = Abre(1);
  // One row per rule. The day offsets count from hojeFixo, so 0 is today and a negative number is
  // past; 99 cannot serve as a real offset because it marks an empty date.
  struct Caso {
    const char* nome;
    double valor, abatimento, multa, mora, juros, desconto;
    const char* tipo;
    int limiteDesconto;  // days from today; 99 = none
    double descontoDiario;
    int vencimento;  // original due date, days from today; 99 = none
    bool baixado;
    double taxa, esperado;
  };
  // Overdue by five days: 1000 + 20 fine + 5 x 0.50 interest + 2.50 slip fee = 1025. A due date on
  // the weekend just past adds neither fine nor interest on the Monday. The discount's last day
  // counts: 500 less 10% is 450 today and 500 a day later. With an abatement and a discount the
  // daily discount drops out, 1000 - 100 - 10 = 890; without the discount it returns for the five
  // days left, 1000 - 100 - 5 = 895. Without an abatement both apply, 1000 - 10 - 5 = 985. A title
  // with no original due date still bears the fine.
  const Caso casos[] = {
      {"settled", 1000, 0, 20, 1, 0, 0, "$", 99, 0, -5, true, 0, 0},
      {"five days overdue", 1000, 0, 20, 0.5, 0, 0, "$", 99, 0, -5, false, 2.5, 1025},
      {"Saturday before a Monday", 1000, 0, 20, 1, 0, 0, "$", 99, 0, -2, false, 0, 1000},
      {"Sunday before a Monday", 1000, 0, 20, 1, 0, 0, "$", 99, 0, -1, false, 0, 1000},
      {"% discount to today", 500, 0, 0, 0, 0, 10, "%", 0, 0, 5, false, 0, 450},
      {"% discount to yesterday", 500, 0, 0, 0, 0, 10, "%", -1, 0, 5, false, 0, 500},
      {"abatement with a discount", 1000, 100, 0, 0, 0, 10, "$", 3, 1, 5, false, 0, 890},
      {"abatement without a discount", 1000, 100, 0, 0, 0, 0, "$", 99, 1, 5, false, 0, 895},
      {"discount and daily discount", 1000, 0, 0, 0, 0, 10, "$", 3, 1, 5, false, 0, 985},
      {"fixed interest", 1000, 0, 0, 0, 7, 0, "$", 99, 0, 5, false, 0, 1007},
      {"no original due date", 1000, 0, 20, 0, 0, 0, "$", 99, 0, 99, false, 0, 1020},
  };
  for (const Caso& c : casos) {
    // The values live only in the edit buffer of the list's row, which is where Valor_Liquido_Hoje
    // finds them. The Cancel at the end of the pass throws them away, so a case cannot inherit a
    // field from the one before.
    q.Edit();
    auto num = [&](const char* campo, double v) { q.FieldByName(campo).SetAsFloat(v); };
    num("VALOR", c.valor);
    num("ABATIMENTO", c.abatimento);
    num("MULTA", c.multa);
    num("MORA_DIARIA", c.mora);
    num("VALOR_JUROS", c.juros);
    num("DESCONTO", c.desconto);
    num("DESCONTO_DIARIO", c.descontoDiario);
    num("TAXA_BOLETO", c.taxa);
    q.FieldByName("DESC_TIPO_DESCONTO").SetAsString(c.tipo);
    // Turns an offset into a date, or into a null field for 99. Clearing matters as much as
    // setting, because a null limit or due date takes its own path in the calculation.
    auto data = [&](const char* campo, int dias) {
      if (dias == 99)
        q.FieldByName(campo).Clear();
      else
        q.FieldByName(campo).SetAsDateTime(hojeFixo + dias);
    };
    data("DATA_DESCONTO", c.limiteDesconto);
    data("DATA_VENCIMENTO_ORIGINAL", c.vencimento);
    // The settlement date alone separates the settled case from the overdue ones: that row also
    // carries a fine and five days of interest, and the amount payable is still 0.
    if (c.baixado)
      q.FieldByName("DATA_BAIXA").SetAsDateTime(hojeFixo);
    else
      q.FieldByName("DATA_BAIXA").Clear();
    EXPECT_NEAR(Detalhe().Valor_Liquido_Hoje(), c.esperado, 0.001) << c.nome;
    q.Cancel();
  }
}

// Without an employee row, or with the column 0, the allocation cannot change at all; on an
// approved title the second right decides.
TEST_F(DetalheTituloTest, TheAllocationRightReadsTheEmployeesTwoColumns) {
  Titulo(1, "P-1", 10);
  // Both parts are needed for an approved title: approval of payments switched on in the
  // configuration and the title itself in situation 'A'. Without them the fourth case would have
  // no second right to fail on.
  server.exec(
      "UPDATE norva.config_norva SET aprovacao_pagamento = 1;"
      "UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = 'A'");
  Abre(1);
  struct Caso {
    const char* funcionario;  // UPDATE of the row, "" = no row
    const char* mensagem;     // "" = allowed
  };
  // NULL in the first column refuses just as 0 does. The first three cases stop at the first right
  // and share its message; the fourth holds the first right and fails on the second, with a
  // message that names approved titles; the last holds both.
  const Caso casos[] = {
      {"", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
      {"permite_excluir_distrib_fin = 0", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
      {"permite_excluir_distrib_fin = NULL", "Usuário não possui permissão para alterar a Distribuição Financeira !"},
      {"permite_excluir_distrib_fin = 1, alterar_distribuicao = 0",
       "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
      {"permite_excluir_distrib_fin = 1, alterar_distribuicao = 1", ""},
  };
  for (const Caso& c : casos) {
    // An empty code stands for a user without an employee row. The UPDATE that follows has no
    // WHERE and relies on the row this call provides.
    Funcionario(*c.funcionario ? "1" : "");
    if (*c.funcionario) server.exec(std::string("UPDATE norva_rh.funcionario SET ") + c.funcionario);
    if (*c.mensagem) {
      ui.ExpectMessage(c.mensagem);
      // EAbort is the VCL's silent exception: the user has already read the reason in the message,
      // so the exception only stops the operation. The test therefore checks the text through ui
      // and the stop through the throw.
      EXPECT_THROW(Detalhe().Verifica_Permissao_Distribuicao(1), EAbort) << c.funcionario;
    } else {
      EXPECT_TRUE(Detalhe().Verifica_Permissao_Distribuicao(1));
    }
    // Inside the loop, so that a message that did not appear is charged to its own case and not to
    // a later one.
    ui.Verify();
  }
}

// The rules of the opening on a stored title in edit state, case by case.
TEST_F(DetalheTituloTest, TheOpeningEnablesWhatTheTitleAllows) {
  // A case is the configuration, the title's state and a check to run while the form is open. The
  // origins used are "D" for a typed title, "P" for a forecast and "M" for one that comes from a
  // note.
  struct Caso {
    const char* nome;
    const char* aprovacao;
    const char* situacao;
    const char* origem;
    bool ativa;
    bool notaFechada;
    const char* replicacao;
    std::function<void(TF_Titulo_Pagar_Detalhe&)> confere;
  };
  // The first two cases differ only in origin: approval locks the header of the typed title, apart
  // from its number in DBEdit1, and leaves the forecast editable. The closed note leaves the
  // amount field enabled but read-only, while the allocation and the instalment button are shut
  // off.
  const Caso casos[] = {
      {"approved typed title", "1", "A", "D", true, false, "0",
       [](TF_Titulo_Pagar_Detalhe& d) {
         EXPECT_FALSE(d.DBEdit15->Enabled());
         EXPECT_FALSE(d.DBDateEdit2->Enabled());
         EXPECT_FALSE(d.DBEdit7->Enabled());
         EXPECT_FALSE(d.DBEdit2->Enabled());
         EXPECT_FALSE(d.AdrockDBCalcEdit4->Enabled());
         EXPECT_TRUE(d.DBEdit1->Enabled());
         EXPECT_TRUE(d.TabSheet6->TabVisible());
       }},
      {"approved forecast", "1", "A", "P", true, false, "0",
       [](TF_Titulo_Pagar_Detalhe& d) {
         EXPECT_TRUE(d.DBEdit15->Enabled());
         EXPECT_TRUE(d.DBEdit7->Enabled());
         EXPECT_FALSE(d.TabSheet6->TabVisible());
       }},
      {"read-only view", "0", "N", "D", false, false, "0",
       [](TF_Titulo_Pagar_Detalhe& d) {
         EXPECT_FALSE(d.DBEdit1->Enabled());
         EXPECT_FALSE(d.DBEdit13->Enabled());
         EXPECT_TRUE(d.edmObservacao->ReadOnly());
         EXPECT_FALSE(d.B_Novo->Enabled());
       }},
      {"replication in edit", "0", "N", "D", true, false, "1",
       [](TF_Titulo_Pagar_Detalhe& d) {
         EXPECT_FALSE(d.DBEdit20->Enabled());
         EXPECT_FALSE(d.b_Empresa->Enabled());
         EXPECT_TRUE(d.DBEdit1->Enabled());
       }},
      {"closed note", "0", "N", "M", true, true, "0",
       [](TF_Titulo_Pagar_Detalhe& d) {
         EXPECT_TRUE(d.DBEdit7->ReadOnly());
         EXPECT_TRUE(d.SpeedButton2->Enabled());
         EXPECT_FALSE(d.SpeedButton3->Enabled());
         EXPECT_FALSE(d.b_parcela->Enabled());
         EXPECT_FALSE(d.AdrockDBCalcEdit4->Enabled());
       }},
  };
  int chave = 1;
  for (const Caso& c : casos) {
    // Written before Abre creates the forms, so both the creation and the opening see this case's
    // configuration.
    server.exec(std::string("UPDATE norva.config_norva SET aprovacao_pagamento = ") + c.aprovacao +
                ", utiliza_replicacao_dados = " + c.replicacao);
    // Earlier cases leave their titles in the database, so each pass takes a new key and number:
    // R-1, R-2 and so on. The UPDATE below names the key for the same reason.
    Titulo(chave, "R-" + std::to_string(chave), 10, nullptr, 100, 1, "", 1, c.origem);
    server.exec("UPDATE norva_fin.titulo_pagar SET situacao_aprovacao = '" + std::string(c.situacao) +
                "' WHERE sequencial_titulo_pagar = " + std::to_string(chave));
    TQuery& q = Abre(chave++);
    // Both flags are inputs of the opening rules and have to be set before the form opens.
    // AtivaOuDesativa must also agree with the method called below: true with AlteraRegistro,
    // false with ConsultaRegistro.
    Detalhe().AtivaOuDesativa = c.ativa;
    Detalhe().v_nota_entrada_fechado = c.notaFechada;
    // The steps are queued before the opening call, because they run while the form is up. The
    // closing click on B_Sair is what lets AlteraRegistro or ConsultaRegistro return to the test.
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .Do([&](TForm&) {
          SCOPED_TRACE(c.nome);
          c.confere(Detalhe());
        })
        .Click("B_Sair");
    if (c.ativa)
      Detalhe().AlteraRegistro(q);
    else
      Detalhe().ConsultaRegistro(q);
    ui.Verify();
    // The next case gets newly created forms. On a reused form a control disabled by one case
    // could stay disabled and satisfy the next one by accident.
    lista.reset();
  }
}

// Adds a title of 1000.00 and the commitments, cost objects and grants that its allocation is
// checked against. The detail form is never shown: the allocation dataset is opened by hand and
// its events are driven through Post.
class CustoTest : public DetalheTituloTest {
protected:
  CustoTest() {
    // Employee 1 is granted cost object 200 only. Commitment 100 is linked to objects 200 and 201,
    // 101 to 200 but in a group of type 'R', and 102 to 201 alone. Each refusal in the tests comes
    // from one of these gaps. The species is set to require an allocation.
    server.exec(R"SQL(
      INSERT INTO norva_ger.grupo_empenho (codigo_grupo_empenho, tipo) VALUES (1, 'D'), (2, 'R');
      INSERT INTO norva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)
      VALUES (100, 'MATERIAL', 1, 1, 1), (101, 'RECEITA', 1, 1, 2), (102, 'ALHEIO', 1, 1, 1);
      INSERT INTO norva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (200, 'ABATE', 1), (201, 'OUTRO', 1);
      INSERT INTO norva_ger.empenho_conta (codigo_empenho, codigo_objeto_custo, codigo_empresa)
      VALUES (100, 200, 1), (101, 200, 1), (102, 201, 1), (100, 201, 1);
      INSERT INTO norva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (200, 1);
      UPDATE norva_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1;
    )SQL");
    Titulo(1, "C-1", 10, nullptr, 1000);
    TQuery& q = Abre(1);
    q.Edit();
    // With the flag off Verifica_Rateio returns true without looking at the shares, so the
    // allocation tests need it on.
    Detalhe().AtivaOuDesativa = true;
    TQuery& c = Detalhe().Q_Custo_Titulo_Pagar;
    // The key goes in before Open. The form's own opening does not run here, so nothing else
    // supplies it.
    c.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(1);
    c.Open();
  }
  // A new share of 10.00 posted; the message of its refusal, "" when it passes.
  void Linha(double empenho, double objeto, const std::string& mensagem) {
    TQuery& c = Detalhe().Q_Custo_Titulo_Pagar;
    c.Insert();
    c.FieldByName("CODIGO_EMPENHO").SetAsFloat(empenho);
    // A cost object of 0 leaves the field null, which is different from posting a code 0.
    if (objeto) c.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(objeto);
    c.FieldByName("VALOR").SetAsFloat(10);
    if (mensagem.empty()) {
      EXPECT_NO_THROW(c.Post()) << empenho << "/" << objeto;
      // Post has put the row in the dataset's cache, and CancelUpdates takes it out again. The
      // next call then starts without shares and the database never receives one.
      c.CancelUpdates();
    } else {
      ui.ExpectMessage(mensagem);
      EXPECT_THROW(c.Post(), EAbort) << mensagem;
      // After a refused Post the new row is still in insert state. Cancel drops it, since the next
      // Insert would otherwise try to post it first.
      c.Cancel();
    }
    // Checked on each call, so a message left over from one pair cannot be taken for that of the
    // next.
    ui.Verify();
  }
};

TEST_F(CustoTest, EachShareIsCheckedAgainstTheUsersCommitmentsAndCostObjects) {
  // The pair the user fully holds, and the reference for the rest: the refusals below change one
  // of the two codes or the rules around them.
  Linha(100, 200, "");
  // Commitment 102 is linked only to object 201, which the user does not hold, so the commitment
  // itself already fails and the object is not reached.
  Linha(102, 201, "Empenho Inexistente ou não permitido para o usuário!");
  // Commitment 100 is allowed through object 200, so this time the check passes the commitment and
  // stops at the object.
  Linha(100, 201, "Objeto Custo Inexistente ou não permitido para o usuário!");
  // The pair is linked and granted; what fails is the commitment's group, which has type 'R'.
  Linha(101, 200, "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
  // The movement-date costing leaves the commitment to anyone, never the cost object.
  server.exec("UPDATE norva.config_norva SET calculo_faturamento = 'METODO_C'");
  // The same pair as the second call. The message now speaks of the cost object, which shows that
  // the commitment check let it through and the next one stopped it.
  Linha(102, 201, "Objeto Custo não cadastrado ou não permitido para o usuário!");
  // A commitment with a minimum due term the title does not keep, unless the due date was released.
  server.exec(
      "UPDATE norva.config_norva SET calculo_faturamento = NULL;"
      "INSERT INTO norva_fin.parametros (codigo_empresa, id_parametro) VALUES (1, 7);"
      "INSERT INTO norva_fin.parametros_empenho (id_parametros_empenho, id_parametro, codigo_empenho,"
      " dias_minimo_vencimento) VALUES (1, 7, 100, 45)");
  // The title falls due 10 days from today and the commitment asks for 45, so the pair accepted at
  // the start is now refused.
  Linha(100, 200, "O prazo de vencimento deve ser maior que 45 dias!");
  // The release has the title's company, supplier and number and copies its due date from the row
  // itself. The minimum of 45 days stays in force while the same share passes.
  server.exec(
      "INSERT INTO norva_fin.liberacao_vencimento_pagar (sequencial_liberacao, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, data_vencimento) SELECT 1, 1, 10, 'C-1', data_vencimento FROM norva_fin.titulo_pagar");
  Linha(100, 200, "");
}

TEST_F(CustoTest, ANotesTitleKeepsItsNotesAllocation) {
  // The title is tied to note 50, both get origin 'M', and the costing of notes is dated 100 days
  // back. These are written together because the refusal concerns a title whose allocation belongs
  // to its note.
  server.exec(
      "UPDATE norva.config_norva SET data_sistema_custo_ne = current_date - 100;"
      "UPDATE norva_mat.nota_entrada SET origem = 'M';"
      "UPDATE norva_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 50");
  // The fixture opened the title before these changes. A new list reads the row with its note and
  // origin.
  lista.reset();
  TQuery& q = Abre(1);
  q.Edit();
  Detalhe().Q_Custo_Titulo_Pagar.Open();
  // The fixture's accepted pair is used again, so the refusal can only come from the note and not
  // from the codes.
  Linha(100, 200,
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é "
        "necessário ajustar a Distribuição Financeira da Nota!");
}

// Shares summing to 1000.004 match a title of 1000.00 once both read to two decimals.
TEST_F(CustoTest, TheAllocationMustAddUpToTheValueToTheCent) {
  server.exec(
      "INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,"
      " valor) VALUES (1, 1, 100, 500.002), (2, 1, 100, 500.002)");
  // The shares were inserted on the server after the fixture opened the dataset, so the check has
  // to total them in the database and not from the rows the form holds.
  EXPECT_TRUE(Detalhe().Verifica_Rateio());
  // 500.002 + 499.99 = 999.992, which reads as 999,99 to two decimals and no longer matches
  // 1.000,00. The message shows both figures in that rounded form.
  server.exec("UPDATE norva_fin.custo_titulo_pagar SET valor = 499.99 WHERE id_custo_titulo_pagar = 2");
  ui.ExpectMessage("O total do rateio custo ( 999,99 ) não confere com o \nvalor do título ( 1.000,00 ) !");
  EXPECT_THROW(Detalhe().Verifica_Rateio(), EAbort);
  Detalhe().AtivaOuDesativa = false;
  EXPECT_TRUE(Detalhe().Verifica_Rateio()) << "a read-only opening checks nothing";
}

TEST_F(CustoTest, AnApportionmentTableFillsTheAllocation) {
  // The percentages add up to 100, so on a title of 1000.00 the two items give 600.00 and 400.00
  // with nothing left to distribute.
  server.exec(
      "INSERT INTO norva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (3, 'METADE');"
      "INSERT INTO norva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho,"
      " codigo_objeto_custo, percentual) VALUES (1, 3, 100, 200, 60), (2, 3, 100, 201, 40)");
  // The fixture leaves the title in edit state; here the table is applied to a title that is not
  // being edited.
  lista->Q_TituloPagar.Cancel();
  Detalhe().Edit2->SetText("3");
  // Leaving the field looks up table 3 and puts its name in Label44. The same name then appears in
  // the question, so this step has to come before the button.
  Detalhe().Edit2Exit(nullptr);
  EXPECT_EQ(Detalhe().Label44->Caption(), "METADE");
  ui.ExpectMessage("Deseja incluir a Distribuição Financeira com base na Tabela METADE?").Answer(mrYes);
  Detalhe().SpeedButton5Click(nullptr);
  // Read from the server, which shows that the button stores the shares at once instead of leaving
  // them pending in the dataset. The count below shows that the form's dataset holds them as well.
  EXPECT_EQ(server.scalar("SELECT string_agg(codigo_objeto_custo || ':' || valor, ',' ORDER BY codigo_objeto_custo)"
                          " FROM norva_fin.custo_titulo_pagar"),
            "200:600.00,201:400.00");
  EXPECT_EQ(Detalhe().Q_Custo_Titulo_Pagar.RecordCount(), 2);
}

// Opens a title's payment modalities without showing the form. What the form's opening would have
// prepared and these checks read is filled in by hand.
class ModalidadeTest : public DetalheTituloTest {
protected:
  ModalidadeTest() {
    Titulo(1, "MOD-1", 10, nullptr, 1000);
    // Set before the list is created. The cases that refuse or accept a payee's CPF and CNPJ run
    // with this validation on.
    server.exec("UPDATE norva.config_norva SET validar_cnpj_cpf = 1");
    TQuery& q = Abre(1);
    q.Edit();
    // The open value differs from the net and updated values on purpose: a slip of 950 passes and
    // one of 960 fails, which tells that the slip is compared with the open value and not with the
    // 1000.
    q.FieldByName("VALOR_LIQUIDO").SetAsFloat(1000);
    q.FieldByName("VALOR_ABERTO").SetAsFloat(950);
    q.FieldByName("VALOR_ATUALIZADO").SetAsFloat(1000);
    // The form keeps the original text of its payments query in this member. It is filled here
    // because the opening is not run.
    Detalhe().sql_baixa = Detalhe().Q_Baixa.SQL.Text();
    TQuery& m = Detalhe().Q_Titulo_Modalidade;
    m.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(1);
    m.Open();
  }
};

// Each case posts one new row of 100.00; the title's net value is 1,000.00.
TEST_F(ModalidadeTest, TheSaveChecksEachBanksRules) {
  // The extra fields are written after the common ones, so a case can replace a default: VALOR
  // takes the place of the 100 and an empty text clears the field.
  struct Caso {
    int banco;
    const char* favorecido;  // payee bank
    const char* modalidade;
    std::map<std::string, std::string> campos;
    const char* mensagem;  // "" = posted
  };
  // Read the rows in pairs. For bank 399, modality 03 wants different banks and 01 the same one;
  // for 409, modality 02 stays inside the bank while 05 does not care. The PIX key of type 03 has
  // 12 characters where 11 or 14 are needed. Bank 341 asks for the payee's CPF in modality 01 but
  // not in 22. A payment equal to the title's 1000.00 passes and one cent more is refused. In the
  // last row the bank is cleared and its absence is reported.
  const Caso casos[] = {
      {399, "399", "03", {}, "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
      {399, "341", "03", {}, ""},
      {399, "341", "01", {}, "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
      {409,
       "237",
       "02",
       {},
       "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
      {409, "409", "02", {}, ""},
      {409, "237", "05", {}, ""},
      {237,
       "237",
       "45",
       {{"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}, {"FINALIDADE_DOC", "1"}},
       "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
      {237,
       "237",
       "45",
       {{"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "sem-arroba"}},
       "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
      {237, "237", "45", {{"TIPO_CHAVE", "01"}}, "O tipo de chave está marcado, necessário informar a chave pix."},
      {237,
       "237",
       "47",
       {{"FINALIDADE_DOC", "1"}},
       "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
       "Verificar!"},
      {341,
       "341",
       "45",
       {{"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "chave"}},
       "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor "
       "Verificar!"},
      {341,
       "341",
       "01",
       {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}, {"TIPO_PESSOA_FAVORECIDO", "F"}},
       "CPF do Favorecido inválido !"},
      {341,
       "341",
       "01",
       {{"RAZAO_SOCIAL_FAVORECIDO", "EMPRESA"},
        {"TIPO_PESSOA_FAVORECIDO", "J"},
        {"CNPJ_CPF_FAVORECIDO", "11.222.333/0001-81"}},
       ""},
      {341, "341", "22", {{"RAZAO_SOCIAL_FAVORECIDO", "FULANO"}, {"TIPO_PESSOA_FAVORECIDO", "F"}}, ""},
      {33, "33", "01", {{"VALOR", "1000.01"}}, "O valor a pagar não pode ser maior que o valor do título!"},
      {33, "33", "01", {{"VALOR", "1000.00"}}, ""},
      {1, "1", "11", {{"VALOR_DOCUMENTO", "950"}}, ""},
      {1,
       "1",
       "11",
       {{"VALOR_DOCUMENTO", "960"}},
       "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
      {0, "1", "01", {{"CODIGO_BANCO_MODALIDADE", ""}}, "É necessário informar o Banco! "},
  };
  TQuery& m = Detalhe().Q_Titulo_Modalidade;
  for (const Caso& c : casos) {
    const std::string nome = std::to_string(c.banco) + "/" + c.favorecido + "/" + c.modalidade;
    m.Insert();
    m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(c.banco);
    m.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsString(c.favorecido);
    m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString(c.modalidade);
    m.FieldByName("VALOR").SetAsFloat(100);
    // The two amounts are turned into numbers here, since the table writes them with a decimal
    // point while the form's own texts use the Brazilian comma, as in "1.234,56".
    for (const auto& [campo, valor] : c.campos) {
      if (valor.empty())
        m.FieldByName(campo).Clear();
      else if (campo == "VALOR" || campo == "VALOR_DOCUMENTO")
        m.FieldByName(campo).SetAsFloat(std::stod(valor));
      else
        m.FieldByName(campo).SetAsString(valor);
    }
    if (*c.mensagem) {
      ui.ExpectMessage(c.mensagem);
      EXPECT_THROW(m.Post(), EAbort) << nome;
      m.Cancel();
    } else {
      EXPECT_NO_THROW(m.Post()) << nome;
      // Takes the posted row out of the cache, so the next case is again a single new row of
      // 100.00 against the whole title. A refused row never got that far and is cancelled instead.
      m.CancelUpdates();
    }
    ui.Verify();
  }
}

TEST_F(ModalidadeTest, ANewRowProposesWhatIsLeftAndBank33DropsTheBarCodeOutsideItsSlipModalities) {
  // Row 901 has an electronic payment item with return 'R', which marks it as rejected, so its 250
  // is free to be paid again. The proposal is 1000 - 400 = 600 and not 350.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
      " modalidade_pagamento, codigo_banco_modalidade) VALUES (900, 1, 400, '01', 341), (901, 1, 250, '01', 341);"
      "INSERT INTO norva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar,"
      " id_titulo_pagar_modalidade, retorno) VALUES (900, 1, 901, 'R')");
  TQuery& m = Detalhe().Q_Titulo_Modalidade;
  // The stored rows arrived after m was opened, so the amount left has to be worked out from the
  // database. The insert also proposes modality 01, its description and an account type.
  m.Insert();
  EXPECT_DOUBLE_EQ(m.FieldByName("VALOR").AsFloat(), 600) << "1000 less the 400 not rejected";
  EXPECT_EQ(m.FieldByName("MODALIDADE_PAGAMENTO").AsString(), "01");
  EXPECT_EQ(m.FieldByName("DESCRICAO_MODALIDADE").AsString(), "Crédito Conta Corrente");
  EXPECT_EQ(m.FieldByName("TIPO_CONTA").AsString(), "1");
  // The proposed modality 01 is kept on purpose: it is not one of bank 33's slip modalities, so
  // Post clears the bar code while the row itself is accepted.
  m.FieldByName("VALOR").SetAsFloat(100);
  m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(33);
  m.FieldByName("CODIGO_BARRA_BOLETO").SetAsString("23790000000000000000000000000000000000000000");
  m.Post();
  EXPECT_TRUE(m.FieldByName("CODIGO_BARRA_BOLETO").IsNull());
  // The same kind of cleaning for another bank: with 756 and modality 02 the tax reference is
  // dropped on Post. CODIGO_BANCO is not set here either; Post fills it from the modality's bank.
  m.Insert();
  m.FieldByName("VALOR").SetAsFloat(100);
  m.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(756);
  m.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("02");
  m.FieldByName("NUMERO_REFERENCIA_TRIBUTO").SetAsString("REF");
  m.Post();
  EXPECT_TRUE(m.FieldByName("NUMERO_REFERENCIA_TRIBUTO").IsNull());
  EXPECT_EQ(m.FieldByName("CODIGO_BANCO").AsString(), "756");
}

// A title fully covered by its modalities keeps a portfolio value of 0, never below.
TEST_F(ModalidadeTest, ThePortfolioValueIsNeverNegative) {
  Detalhe().AtivaOuDesativa = true;
  // 1200 against a title of 1000 would leave -200, and the portfolio value stops at 0.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor,"
      " modalidade_pagamento, codigo_banco_modalidade) VALUES (900, 1, 1200, '01', 341)");
  TQuery& m = Detalhe().Q_Titulo_Modalidade;
  // The row was inserted behind the dataset's back. Reopening it is what makes the form recompute
  // the portfolio value and switch its controls.
  m.Close();
  m.Open();
  EXPECT_DOUBLE_EQ(lista->Q_TituloPagar.FieldByName("VALOR_CARTEIRA").AsFloat(), 0);
  // Nothing is left to pay, so the button goes off although the form is in edit mode.
  EXPECT_FALSE(Detalhe().SpeedButton1->Enabled());
  EXPECT_FALSE(Detalhe().edtFavorecido->Enabled()) << "the favoured party is chosen before any modality";
  EXPECT_EQ(Coluna("valor_carteira", 1), "0.00");
}

// Three kinds of occurrence on one title: 1 carries a date, 2 a text that replaces the title's
// number, and 3 no complement and no effect on the title. One stored row of each is created at two
// hours ago, one hour ago and now.
class OcorrenciaTest : public DetalheTituloTest {
protected:
  OcorrenciaTest() {
    Titulo(1, "OC-1", 10);
    // The creation times give the rows their order, which the delete rule depends on; data is the
    // same day for the three. Row 12 is the newest but its kind does not update the title.
    server.exec(R"SQL(
      INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
             campo_modificacao, atualiza_titulo)
      VALUES (1, 'PRORROGAÇÃO', 1, 'D', NULL, 1), (2, 'NOVO NÚMERO', 1, 'C', 'U', 1), (3, 'AVISO', 0, NULL, NULL, 0);
      INSERT INTO norva_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar,
             data, usuario, complemento, data_criacao)
      VALUES (10, 1, 1, current_date, 'X', '01/01/2027', now() - interval '2 hours'),
             (11, 2, 1, current_date, 'X', 'N-2', now() - interval '1 hour'),
             (12, 3, 1, current_date, 'X', '.', now());
    )SQL");
    // Opened after the occurrences were stored, because storing them changes the title: the list
    // must read it with number N-2 and the due date 01/01/2027.
    TQuery& q = Abre(1);
    q.Edit();
    TQuery& o = Detalhe().Q_HistoricoOcorrencia;
    o.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(1);
    o.Open();
  }
  TDatabase& db() { return dataBase; }
  void Posiciona(int id) {
    // An ASSERT inside a helper leaves the helper only. If the row is missing the test is marked
    // as failed but goes on with the cursor where it was. The key is passed as a double, the type
    // in which the fixture also sets its key parameters.
    ASSERT_TRUE(Detalhe().Q_HistoricoOcorrencia.Locate("ID_HISTORICO_OCORRENCIA", Variant(double(id))));
  }
};

TEST_F(OcorrenciaTest, TitleUpdatingOccurrencesGoNewestFirst) {
  // Row 10 is refused because row 11 is newer and also updates the title. The question comes first
  // and the refusal after the answer, so two messages are queued.
  Posiciona(10);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessageContaining("a última criada deverá ser a primeira a ser excluída");
  EXPECT_THROW(Detalhe().b_del_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.historico_ocorrencia"), "3");
  Posiciona(11);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Detalhe().b_del_ocorrenciaClick(nullptr);
  // With row 11 gone, row 10 can be deleted although row 12 is newer still: occurrences that leave
  // the title alone do not count in the order.
  Posiciona(10);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Detalhe().b_del_ocorrenciaClick(nullptr);
  EXPECT_EQ(server.scalar("SELECT string_agg(id_historico_ocorrencia::text, ',') FROM norva_fin.historico_ocorrencia"),
            "12");
}

// The stored title-updating occurrences changed the title; deleting them puts back what each
// replaced, and an abatement's amount must read as a number.
TEST_F(OcorrenciaTest, TitleUpdatingOccurrencesChangeTheTitleAndTheirDeletePutsItBack) {
  // Both effects are visible together: the number comes from row 11 and the due date from row 10.
  EXPECT_EQ(Coluna("numero_titulo || ' ' || to_char(data_vencimento, 'DD/MM/YYYY')", 1), "N-2 01/01/2027");
  Posiciona(11);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Detalhe().b_del_ocorrenciaClick(nullptr);
  EXPECT_EQ(lista->Q_TituloPagar.FieldByName("NUMERO_TITULO").AsString(), "OC-1") << "re-read after the delete";
  Posiciona(10);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  Detalhe().b_del_ocorrenciaClick(nullptr);
  // Back to 10 days from today, the date the title was created with.
  EXPECT_EQ(Coluna("(data_vencimento = current_date + 10)::text", 1), "true") << "the due date put back";

  server.exec(
      "INSERT INTO norva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,"
      " campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (4, 'ABATIMENTO', 1, 'N', 'A', 'A', 1)");
  TQuery& o = Detalhe().Q_HistoricoOcorrencia;
  // The first complement is a number in Brazilian writing and ends up as 1234.56. The second
  // cannot be converted and fails in Post, before anything is sent to the server, so the abatement
  // checked after the loop is still that of the first.
  for (const char* complemento : {"1.234,56", "12x"}) {
    o.Insert();
    o.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(4);
    o.FieldByName("COMPLEMENTO").SetAsString(complemento);
    if (std::string(complemento) == "12x") {
      EXPECT_THROW(o.Post(), EConvertError);
      o.Cancel();
      continue;
    }
    o.Post();
    // Post only puts the row in the cache; ApplyUpdates sends it inside the transaction.
    // CommitUpdates empties the cache and comes after Commit, so a failure before that point
    // leaves the row pending and not lost.
    db().StartTransaction();
    o.ApplyUpdates();
    db().Commit();
    o.CommitUpdates();
  }
  EXPECT_EQ(Coluna("abatimento", 1), "1234.56");
}

TEST_F(OcorrenciaTest, DeleteRefusalsNameTheirReason) {
  // An automatic occurrence: origin 'A', tied to a note, and an observation that begins with
  // "(CVF)". The refusal expected below names the due date rule that generated it.
  server.exec(
      "UPDATE norva_fin.historico_ocorrencia SET sequencial_nota_entrada = 50, origem = 'A',"
      " observacao = '(CVF) vencimento fixo' WHERE id_historico_ocorrencia = 12");
  // Reopened because the row was changed on the server; the cached one would still look like an
  // ordinary occurrence.
  Detalhe().Q_HistoricoOcorrencia.Close();
  Detalhe().Q_HistoricoOcorrencia.Open();
  Posiciona(12);
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessage(
      "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em "
      "dias Fixo. Por favor verifique.");
  EXPECT_THROW(Detalhe().b_del_ocorrenciaClick(nullptr), EAbort);
  // The employee's right is checked before the question, so the confirmation is no longer expected
  // from here on. A user without an employee row gets the same refusal as one with the right at 0.
  server.exec("UPDATE norva_rh.funcionario SET permite_excluir_ocorrencia = 0");
  ui.ExpectMessage("Usuário não possui permissão para excluir a Ocorrência !");
  EXPECT_THROW(Detalhe().b_del_ocorrenciaClick(nullptr), EAbort);
  Funcionario("");
  ui.ExpectMessage("Usuário não possui permissão para excluir a Ocorrência !");
  EXPECT_THROW(Detalhe().b_del_ocorrenciaClick(nullptr), EAbort);
  Funcionario("1");
  // The right has to be given back first, otherwise its refusal would hide this one. The
  // occurrence's kind now lists another user, and that is also checked before the question.
  server.exec(
      "UPDATE norva_rh.funcionario SET permite_excluir_ocorrencia = 1;"
      "UPDATE norva_fin.ocorrencia_pagar SET usuarios = 'OUTRO' WHERE id_ocorrencia_pagar = 3");
  ui.ExpectMessage("Operação não permitida! Usuário: \"" + usuario +
                   "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!");
  EXPECT_THROW(Detalhe().b_del_ocorrenciaClick(nullptr), EAbort);
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.historico_ocorrencia"), "3");
}

// The database changed the title while an occurrence was stored: the form shows the stored
// values and holds no change of its own.
TEST_F(OcorrenciaTest, TheReloadShowsTheStoredTitleWithoutWritingItBack) {
  // The fixture left the title in edit state, and the server row now differs from it. The reload
  // must give up the edit and show the stored values without marking them as changes, or a later
  // save would send them back.
  TQuery& q = lista->Q_TituloPagar;
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET numero_titulo = 'SERVIDOR', abatimento = 12.5"
      " WHERE sequencial_titulo_pagar = 1");
  Detalhe().Recarrega_Titulo();
  EXPECT_EQ(q.State(), dsBrowse);
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString(), "SERVIDOR");
  EXPECT_DOUBLE_EQ(q.FieldByName("ABATIMENTO").AsFloat(), 12.5);
  EXPECT_FALSE(q.UpdatesPending());
  EXPECT_FALSE(Detalhe().DBEdit7->Enabled()) << "without a note form the header stays locked";
}

TEST_F(OcorrenciaTest, TheComplementFollowsTheType) {
  TQuery& o = Detalhe().Q_HistoricoOcorrencia;
  o.Insert();
  EXPECT_EQ(o.FieldByName("USUARIO").AsString(), usuario);
  auto& dialogo = *Detalhe().F_Titulo_Pagar_Detalhe_Ocorrencia;
  // Kind 3 takes no complement: the field receives "." as a filler and the input is disabled. The
  // handler is called directly, since the code is set in the dataset and no control loses focus.
  o.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(3);
  dialogo.DBEdit1Exit(nullptr);
  EXPECT_EQ(o.FieldByName("COMPLEMENTO").AsString(), ".");
  EXPECT_FALSE(dialogo.AdrockMaskEdit1->Enabled());
  // Moving from a kind without complement to a textual one has to enable the exchange again: the
  // title's present number is proposed both in the input and in the row.
  o.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(2);
  dialogo.DBEdit1Exit(nullptr);
  const std::string numero = lista->Q_TituloPagar.FieldByName("NUMERO_TITULO").AsString();
  EXPECT_EQ(dialogo.AdrockMaskEdit1->Text(), numero) << "the title number, proposed";
  EXPECT_EQ(o.FieldByName("COMPLEMENTO").AsString(), numero);
  o.FieldByName("ID_OCORRENCIA_PAGAR").SetAsFloat(1);
  dialogo.DBEdit1Exit(nullptr);
  // In a VCL edit mask the 0 after the first semicolon keeps the literals out of the text, so a
  // date typed as 01/01/2027 reads back as 01012027.
  EXPECT_EQ(dialogo.AdrockMaskEdit1->EditMask(), "!99/99/0000;0;");
  // Kind 1 needs a complement, so an empty one stops the Post. The row stays in insert state until
  // the Cancel.
  o.FieldByName("COMPLEMENTO").Clear();
  ui.ExpectMessage("Por Favor informe o Complemento!");
  EXPECT_THROW(o.Post(), EAbort);
  o.Cancel();
}

// Opens the attachments of one title and gives the test a folder for its files, named after the
// test database so that tests running at the same time do not share it.
class AnexoTest : public DetalheTituloTest {
protected:
  AnexoTest() {
    Titulo(1, "AX-1", 10);
    TQuery& q = Abre(1);
    q.Edit();
    TQuery& a = Detalhe().Q_TituloPagarAnexos;
    a.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(1);
    a.Open();
    pasta = std::filesystem::temp_directory_path() / ("anexos_" + server.name());
    std::filesystem::create_directories(pasta);
  }
  // Removes the folder with whatever the test left in it, after a failed check too. It runs before
  // the list form, a member of the base fixture, is destroyed.
  ~AnexoTest() override { std::filesystem::remove_all(pasta); }
  std::filesystem::path Arquivo(const std::string& nome, const std::string& conteudo) {
    const std::filesystem::path p = pasta / nome;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the path is returned. Binary mode keeps the bytes exactly as given, which the
    // comparison with the stored content needs.
    std::ofstream(p, std::ios::binary) << conteudo;
    return p;
  }
  std::filesystem::path pasta;
};

TEST_F(AnexoTest, TheRowAndItsContentAreSavedTogetherAndADescriptionChangeKeepsTheContent) {
  auto& dialogo = *Detalhe().F_Titulo_Pagar_Detalhe_Anexos;
  const std::filesystem::path nota = Arquivo("nota.pdf", "%PDF-1.4 conteudo");
  ui.ExpectDialog().Choose(nota.string());
  // The first B_Grava has no file and is refused, and the form must survive it, because the same
  // script goes on to attach, describe and save. The row receives the bare file name while
  // arquivoAnexado keeps the full path, from which the content is still to be read.
  ui.OnForm("F_Titulo_Pagar_Detalhe_Anexos")
      .Click("B_Grava")  // no file yet
      .Click("B_Anexo")
      .Do([&](TForm&) {
        EXPECT_EQ(Detalhe().Q_TituloPagarAnexos.FieldByName("NOME_ARQUIVO").AsString(), "nota.pdf");
        EXPECT_EQ(dialogo.arquivoAnexado, nota.string());
      })
      .Type("edtDescricao", "Nota digitalizada")
      .Click("B_Grava");
  ui.ExpectMessage("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.");
  Detalhe().B_AdicionaAnexosClick(nullptr);
  ui.Verify();
  EXPECT_EQ(server.scalar("SELECT descricao || '|' || nome_arquivo || '|' || convert_from(arquivo, 'UTF8')"
                          " FROM norva_fin.titulo_pagar_anexos"),
            "Nota digitalizada|nota.pdf|%PDF-1.4 conteudo");

  // No file is chosen this time. The save must leave the stored content as it is instead of
  // replacing it with nothing.
  ui.OnForm("F_Titulo_Pagar_Detalhe_Anexos").Type("edtDescricao", "Outra descrição").Click("B_Grava");
  Detalhe().B_ModificaAnexosClick(nullptr);
  ui.Verify();
  EXPECT_EQ(
      server.scalar("SELECT descricao || '|' || convert_from(arquivo, 'UTF8') FROM norva_fin.titulo_pagar_anexos"),
      "Outra descrição|%PDF-1.4 conteudo");
}

// The stored name is outside input: only its last part names the copy in the temporary folder,
// which the desktop's "open" (xdg-open first on PATH, recording its argument) receives.
TEST_F(AnexoTest, OpeningWritesTheTemporaryCopyAndHandsItToTheDesktop) {
  const std::filesystem::path registro = pasta / "xdg-open.log";
  const std::filesystem::path bin = pasta / "bin";
  std::filesystem::create_directories(bin);
  {
    // The inner block closes the script before it is used: Linux refuses to execute a file that is
    // still open for writing. The script appends, so two openings leave two lines in the log.
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\necho \"$1\" >> " << registro.string() << "\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // getenv returns null when the variable is not set, and a std::string cannot be built from null.
  const std::string caminho = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (bin.string() + ":" + caminho).c_str(), 1);
  // This test's own temporary folder: tests running side by side write the same file names.
  TScopedEnv temporario{"TMPDIR", pasta.string()};
  // The stored name mixes both separators and climbs out of its folder: "..\..\etc/recibo_" and
  // the rest. Only recibo_ followed by the database's name and ".txt" may remain.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao,"
      " nome_arquivo, arquivo) VALUES (5, 1, 'Recibo', '..\\..\\etc/recibo_" +
      server.name() + ".txt', convert_to('conteúdo', 'UTF8'))");
  TQuery& a = Detalhe().Q_TituloPagarAnexos;
  a.Close();
  a.Open();
  // Opened twice, so the second time a copy of the same name is already there and has to be dealt
  // with. Both openings must hand over the same path.
  for (int vez = 0; vez < 2; ++vez)
    Detalhe().cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(
        Detalhe().cxGridAnexos->ColumnByFieldName("NOME_ARQUIVO"));
  setenv("PATH", caminho.c_str(), 1);
  // TMPDIR still points to the test's folder at this moment, so the call gives the same place that
  // the form wrote to.
  const std::filesystem::path copia = PastaTemporariaPrivada() / ("recibo_" + server.name() + ".txt");
  std::ifstream lido(copia, std::ios::binary);
  std::string conteudo((std::istreambuf_iterator<char>(lido)), {});
  EXPECT_EQ(conteudo, "conteúdo");
  // The program started by the click records only the path and never reads the copy, so removing
  // it before both lines have arrived does no harm.
  std::filesystem::remove(copia);
  // Each open hands the copy to a program of its own that runs on after the click: both lines
  // are waited for, so that neither is still writing in the folder when the test removes it.
  std::string linhas;
  // Waits in steps of 10 ms, at most about 10 seconds, and stops as soon as two line ends are
  // there. Counting line ends rather than length avoids taking a half-written second line for a
  // finished one.
  for (int espera = 0; espera < 1000 && std::count(linhas.begin(), linhas.end(), '\n') < 2; ++espera) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    linhas = ReadFile(registro);
  }
  EXPECT_EQ(linhas, copia.string() + "\n" + copia.string() + "\n");
  // When the last part is "..", nothing usable as a file name remains and the result is empty. The
  // next case shows that a backslash separates parts here, on a system where it could be an
  // ordinary character.
  EXPECT_EQ(NomeArquivoAnexo("a/b\\.."), "");
  EXPECT_EQ(NomeArquivoAnexo("c:\\docs\\nf.pdf"), "nf.pdf");
}

TEST_F(DetalheTituloTest, TheNoteViewerListsTheNotesAndItsTitlesAttachments) {
  Titulo(1, "V-1", 10);
  Titulo(2, "V-2", 10);
  // Title 1 belongs to note 50 and title 2 does not, so boleto.pdf is expected in the viewer
  // beside the note's own file and outro.pdf is not.
  server.exec(R"SQL(
    UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 50 WHERE sequencial_titulo_pagar = 1;
    INSERT INTO norva_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo)
    VALUES (7, 50, 'XML', 'nf.xml');
    INSERT INTO norva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo)
    VALUES (8, 1, 'Boleto', 'boleto.pdf'), (9, 2, 'Outro', 'outro.pdf');
  )SQL");
  TQuery& q = Abre(1);
  q.Edit();
  TQuery& n = Detalhe().Q_NotaEntrada;
  n.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(1);
  n.Open();
  // An ASSERT and not an EXPECT, because the button and the viewer below work from this note row.
  ASSERT_EQ(n.RecordCount(), 1);
  EXPECT_TRUE(Detalhe().B_AnexosNotaEntrada->Enabled());
  ui.OnForm("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada")
      .Do([](TForm& f) {
        // The viewer is reached through its component names: the grid is found on the form and its
        // dataset walked from First to Eof. The expected text therefore fixes the order too, the
        // note's file before the title's.
        TQuery& a = *dynamic_cast<TQuery*>(static_cast<TDBGrid*>(f.FindComponent("cxGridAnexos"))->DataSet());
        std::string linhas;
        for (a.First(); !a.Eof(); a.Next())
          linhas += a.FieldByName("TIPO").AsString() + ":" + a.FieldByName("ORIGEM").AsString() + ":" +
                    a.FieldByName("NOME_ARQUIVO").AsString() + ";";
        EXPECT_EQ(linhas, "N:Nota Entrada:nf.xml;T:Título - V-1:boleto.pdf;");
      })
      .Click("B_Sair");
  Detalhe().B_AnexosNotaEntradaClick(nullptr);
  // With both tables empty the viewer is not opened; no step is queued for it and only the message
  // is expected.
  server.exec("DELETE FROM norva_mat.nota_entrada_anexos; DELETE FROM norva_fin.titulo_pagar_anexos");
  ui.ExpectMessage("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
  Detalhe().B_AnexosNotaEntradaClick(nullptr);
}

// Payments, invoice payments, a pending workflow payment and a reversal listed twice.
TEST_F(DetalheTituloTest, ThePaymentHistoryListsItsFiveSources) {
  Titulo(1, "H-1", 10, nullptr, 1000);
  // Payment 2 appears as itself and again as its reversal, movement 3. The invoice workflow has
  // one row pending and one of 999 in situation 'A', which must not show up. The dates run from
  // five days ago to yesterday, one day for each expected line, so the order is fixed.
  server.exec(R"SQL(
    INSERT INTO norva_fin.movimento_bancario (sequencial_movimento, codigo_especie_movimento, documento, situacao, data)
    VALUES (1, 'DEB', 'D1', 'C', current_date - 5), (2, 'DEB', 'D2', 'A', current_date - 4),
           (3, 'CRE', 'E2', 'A', current_date - 1);
    INSERT INTO norva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento,
           data_pagamento, valor, moeda_pagamento, data_criacao)
    VALUES (1, 1, 1, current_date - 5, 100, 1, now() - interval '5 days'),
           (2, 1, 2, current_date - 4, 50, 1, now() - interval '4 days');
    INSERT INTO norva_fin.estorno_pagamento (id_estorno_pagamento, data_estorno, usuario, sequencial_movimento)
    VALUES (1, current_date - 1, 'X', 3);
    INSERT INTO norva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
           sequencial_titulo_pagar, id_pagamento_titulo) VALUES (1, 1, 1, 2);
    INSERT INTO norva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data_pagamento, valor)
    VALUES (1, 1, current_date - 3, 30);
    INSERT INTO norva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data_pagamento, valor,
           situacao) VALUES (1, 1, current_date - 2, 20, 'P'), (2, 1, current_date - 2, 999, 'A');
  )SQL");
  TQuery& q = Abre(1);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        TQuery& b = Detalhe().Q_Baixa;
        std::string linhas;
        for (b.First(); !b.Eof(); b.Next())
          linhas += b.FieldByName("DOCUMENTO").AsString() + "/" + b.FieldByName("SITUACAO").AsString() + "/" +
                    b.FieldByName("ESTORNO").AsString() + ";";
        EXPECT_EQ(linhas,
                  "(DEB) D1/Aprovado/0;(DEB) D2/Aprovado/0;(DUP) H-1/Aprovado/0;(DUP) H-1/Aguardando Aprovação/0;"
                  "(CRE) E2/Aprovado/1;");
        // 100 + 50 + 30 - 50 = 130: two payments and the invoice, less the reversed one. The
        // pending 20 is listed but not counted.
        EXPECT_DOUBLE_EQ(b.FieldByName("VALOR_LIQUIDADO").AsFloat(), 130)
            << "the reversal nets out, the pending is left out";
        EXPECT_TRUE(Detalhe().b_imprimir->Enabled());
        EXPECT_EQ(Detalhe().LbNacional->Caption(), "Liquidado");
        EXPECT_EQ(Detalhe().lbMoedaNacional->Caption(), "Moeda Nacional (R$) ");
        EXPECT_FALSE(Detalhe().tbs_Conversao->TabVisible());
        EXPECT_FALSE(Detalhe().tabTitulosAdiantamento->TabVisible());
      })
      .Click("B_Sair");
  Detalhe().AtivaOuDesativa = false;
  Detalhe().ConsultaRegistro(q);
  ui.Verify();
  // Reopened: the captions are rebuilt, not appended to.
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) { EXPECT_EQ(Detalhe().lbMoedaNacional->Caption(), "Moeda Nacional (R$) "); })
      .Click("B_Sair");
  // The same form object is opened a second time without a new list, which is the situation in
  // which leftovers of the first opening would show.
  Detalhe().ConsultaRegistro(q);
}

TEST_F(DetalheTituloTest, PrintingAnEmptyHistoryIsRefused) {
  Titulo(1, "H-2", 10);
  TQuery& q = Abre(1);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        // The button is disabled, so the handler is called directly to show that it refuses by
        // itself and does not depend on the button's state.
        EXPECT_FALSE(Detalhe().b_imprimir->Enabled());
        ui.ExpectMessage("Não há Dados para Imprimir! ");
        EXPECT_THROW(Detalhe().b_imprimirClick(Detalhe().b_imprimir), EAbort);
      })
      .Click("B_Sair");
  Detalhe().AtivaOuDesativa = false;
  Detalhe().ConsultaRegistro(q);
}

}  // namespace

namespace {

// Leaving the goods-receipt origin removes the title's note links at once, in one committed
// unit that a later cancel of the title does not bring back; refusing puts the choice back.
TEST_F(DetalheTituloTest, LeavingTheNoteOriginRemovesTheNoteLinksAtOnce) {
  Titulo(1, "LK-1", 10, nullptr, 100, 1, "", 1, "M");
  // The link exists in two places, the title's own note column and the row in vencimentos_nota.
  // Both have to disappear when the origin is left.
  server.exec(
      "UPDATE norva_fin.titulo_pagar SET sequencial_nota_entrada = 50;"
      "INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
      " VALUES (50, 1, 100)");
  TQuery& q = Abre(1);
  // The same choice is made twice because the first confirmation is answered No and the second
  // Yes. The checks after the second read the server while the form is still open, which shows
  // that the removal did not wait for a save.
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) { EXPECT_EQ(Detalhe().Q_NotaEntrada.RecordCount(), 1); })
      .Choose("RG_Origem", "Outras Despesas")
      .Do([&](TForm&) { EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "M") << "the choice put back"; })
      .Choose("RG_Origem", "Outras Despesas")
      .Do([&](TForm&) {
        EXPECT_EQ(Coluna("coalesce(sequencial_nota_entrada::text, 'sem nota')", 1), "sem nota");
        EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.vencimentos_nota"), "0");
        EXPECT_TRUE(Detalhe().Q_NotaEntrada.IsEmpty());
      })
      .Close();
  // The answers are queued in the order the questions come up: refuse, confirm, and then the
  // question on closing.
  ui.ExpectMessage("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?").Answer(mrNo);
  ui.ExpectMessage("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?").Answer(mrYes);
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);  // the choice edited the row
  Detalhe().AtivaOuDesativa = true;
  Detalhe().AlteraRegistro(q);
  ui.Verify();
  EXPECT_EQ(q.State(), dsBrowse) << "the title itself left unsaved";
  // The origin is still "M" because the title was not saved, and the "-" stands for the empty note
  // column.
  EXPECT_EQ(Coluna("origem || coalesce(sequencial_nota_entrada::text, '-')", 1), "M-") << "the links stay removed";
}

// The close question: Cancel keeps the form open with the change; Yes saves it; the minimum
// due term is not asked after the question.
TEST_F(DetalheTituloTest, TheCloseQuestionKeepsSavesOrDropsTheChange) {
  Titulo(1, "FC-1", 10);
  // The title falls due in 10 days and the company asks for 90, so the term would be broken if it
  // were checked. No message about it is queued.
  server.exec("INSERT INTO norva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (1, 90)");
  TQuery& q = Abre(1);
  // The first Close meets Cancel and the script continues on the same open form. The second Close
  // meets Yes and ends the form, after which AlteraRegistro returns.
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Type("DBEdit1", "FC-1B")
      .Close()
      .Do([&](TForm& f) {
        EXPECT_TRUE(f.Visible()) << "Cancel keeps it open";
        EXPECT_FALSE(Detalhe().nao_gravou);
      })
      .Close();
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrCancel);
  ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrYes);
  Detalhe().AtivaOuDesativa = true;
  Detalhe().AlteraRegistro(q);
  ui.Verify();
  EXPECT_EQ(Coluna("numero_titulo", 1), "FC-1B");
  EXPECT_EQ(q.State(), dsBrowse);
}

}  // namespace

namespace {

// Without the banking library the modality buttons say so and change nothing; the detail form
// publishes its modality rows for that library's form meanwhile.
TEST_F(DetalheTituloTest, TheModalityButtonsWaitForTheBankingLibrary) {
  Titulo(1, "MB-1", 10);
  TQuery& q = Abre(1);
  ASSERT_TRUE(F_Titulo_Pagar_Detalhe_Fontes);
  // The addresses are compared, so what is published is the form's own dataset and not a second
  // query on the same rows. Whoever uses it sees the form's unsaved rows.
  EXPECT_EQ(&F_Titulo_Pagar_Detalhe_Fontes->ModalidadeQuery(), &Detalhe().Q_Titulo_Modalidade);
  EXPECT_EQ(Detalhe().F_Titulo_Pagar_Detalhe_Modalidade, nullptr);
  q.Edit();
  Detalhe().SpeedButton1->SetEnabled(true);
  // The handlers are called through member pointers with a null sender, one message for each. The
  // dialog's pointer is null here, so they must stop before using it.
  for (auto botao : {&TF_Titulo_Pagar_Detalhe::SpeedButton1Click, &TF_Titulo_Pagar_Detalhe::SpeedButton2Click,
                     &TF_Titulo_Pagar_Detalhe::SpeedButton3Click}) {
    ui.ExpectMessage("Esta função ainda não está disponível nesta versão do módulo.");
    (Detalhe().*botao)(nullptr);
  }
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.titulo_pagar_modalidade"), "0");
  // The published object refers to a dataset of the form, so it must not outlive it.
  lista.reset();
  EXPECT_FALSE(F_Titulo_Pagar_Detalhe_Fontes) << "cleared with the form";
}

}  // namespace

namespace {

// The amount fields exclude each other; a new title's value is converted by its currency.
TEST_F(DetalheTituloTest, AmountExitsExcludeEachOtherAndConvertANewTitlesValue) {
  Titulo(1, "AM-1", 10, nullptr, 1000);
  TQuery& q = Abre(1);
  // The amounts are put into the dataset and the exit handlers called directly. No control changes
  // focus, so a handler runs only where the test calls it and its effect can be read alone.
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  q.Edit();
  auto v = [&](const char* c) { return q.FieldByName(c).AsFloat(); };
  q.FieldByName("MORA_DIARIA").SetAsFloat(3);
  q.FieldByName("JUROS_MORA").SetAsFloat(0.3);
  q.FieldByName("VALOR_JUROS").SetAsFloat(15);
  d.DBEdit12Exit(nullptr);
  EXPECT_EQ(v("MORA_DIARIA") + v("JUROS_MORA"), 0) << "a fixed interest clears the daily one";
  // 0.5% of the 1000.00 title is 5.00 a day. The percentage is what the user gives and the amount
  // is derived from it.
  q.FieldByName("JUROS_MORA").SetAsFloat(0.5);
  d.dbMoraPercExit(nullptr);
  EXPECT_DOUBLE_EQ(v("MORA_DIARIA"), 5);
  EXPECT_EQ(v("VALOR_JUROS"), 0) << "a daily interest percentage clears the fixed interest";
  // 2% of 1000.00 gives a fine of 20.00.
  q.FieldByName("JUROS_MULTA").SetAsFloat(2);
  d.dbMultaPercExit(nullptr);
  EXPECT_DOUBLE_EQ(v("MULTA"), 20);
  q.FieldByName("DESCONTO").SetAsFloat(10);
  q.FieldByName("DATA_DESCONTO").SetAsDateTime(Date() + 5);
  q.FieldByName("DESCONTO_DIARIO").SetAsFloat(1);
  d.DBEdit16Exit(nullptr);
  EXPECT_EQ(v("DESCONTO"), 0);
  EXPECT_TRUE(q.FieldByName("DATA_DESCONTO").IsNull()) << "a daily discount clears the discount and its date";
  q.FieldByName("DESCONTO").SetAsFloat(10);
  d.AdrockDBCalcEdit4Exit(nullptr);
  EXPECT_EQ(v("DESCONTO_DIARIO"), 0) << "a discount clears the daily discount";
  // One day past the due date is enough to be refused. The handler clears the date and returns,
  // whereas the missing due date below also stops the operation with EAbort.
  q.FieldByName("DATA_DESCONTO").SetAsDateTime(q.FieldByName("DATA_VENCIMENTO").AsDateTime() + 1);
  ui.ExpectMessage("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!");
  d.DBDateEdit4Exit(nullptr);
  EXPECT_TRUE(q.FieldByName("DATA_DESCONTO").IsNull());
  q.FieldByName("DATA_VENCIMENTO").Clear();
  ui.ExpectMessage("Atenção! Informe a data de vencimento! ");
  EXPECT_THROW(d.DBDateEdit3Exit(nullptr), EAbort);
  q.Cancel();

  // A new title: index 1 keeps the value as the title's, another index as the total.
  server.exec(
      "INSERT INTO norva_fin.valor_indice (codigo_indice, data, valor) VALUES (1, current_date, 1),"
      " (2, current_date, 5)");
  // With index 1 at 1 and index 2 at 5 today, a typed 100 gives a title value of 100 or 500. The
  // total and the open value stay at the typed 100 in both cases, while the updated value follows
  // the converted one.
  for (const int indice : {1, 2}) {
    q.Insert();
    q.FieldByName("CODIGO_INDICE").SetAsFloat(indice);
    q.FieldByName("VALOR").SetAsFloat(100);
    d.DBEdit7Exit(nullptr);
    EXPECT_DOUBLE_EQ(v("VALOR_TITULO"), indice == 1 ? 100 : 500) << indice;
    EXPECT_DOUBLE_EQ(v("VALOR_TOTAL"), indice == 1 ? 100 : 100) << indice;
    EXPECT_DOUBLE_EQ(v("VALOR_ATUALIZADO"), indice == 1 ? 100 : 500) << indice;
    EXPECT_DOUBLE_EQ(v("VALOR_ABERTO"), 100) << indice;
    q.Cancel();
  }
}

// The header's lookups on leaving a field: the companies allowed, the species granted, the
// supplier's entity and block, the number's characters.
TEST_F(DetalheTituloTest, HeaderExitsCheckTheCodesAndFillTheNames) {
  Titulo(1, "HD-1", 10);
  // Company 1 is granted to the user and company 2 is not, so the same exit accepts the first code
  // and throws on the second.
  server.exec("INSERT INTO norva.usuario_empresa (username, codigo_empresa) VALUES ('" + usuario + "', 1)");
  TQuery& q = Abre(1);
  TF_Titulo_Pagar_Detalhe& d = Detalhe();
  q.Edit();
  d.DBEdit20->SetText("1");
  d.DBEdit20Exit(nullptr);
  d.DBEdit20->SetText("2");
  EXPECT_THROW(d.DBEdit20Exit(nullptr), Exception);
  d.DBEdit15->SetText("NF");
  ui.ExpectMessage("Espécie de título não permitida para o usuário! Por favor, verifique!");
  EXPECT_THROW(d.DBEdit15Exit(nullptr), EAbort);
  // The refused species does not stay in the row, so a save cannot pick it up after the message.
  EXPECT_TRUE(q.FieldByName("CODIGO_ESPECIE").IsNull());
  q.FieldByName("CODIGO_ESPECIE").SetAsString("TIT");
  d.DBEdit15->SetText("TIT");
  d.DBEdit15Exit(nullptr);
  EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "TÍTULO");
  // A supplier in situation 'B' is treated as not found: the name stays empty and no message is
  // expected. It differs from the case below, where the supplier is active and its entity is not.
  server.exec("UPDATE norva_mat.fornecedor SET situacao = 'B' WHERE codigo_fornecedor = 11");
  d.DBEdit2->SetText("11");
  d.DBEdit2Exit(nullptr);
  EXPECT_TRUE(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").IsNull()) << "not an active supplier";
  server.exec(
      "UPDATE norva_mat.fornecedor SET situacao = 'A', id_entidade = 1001 WHERE codigo_fornecedor = 11;"
      "INSERT INTO norva_ven.entidade (id_entidade, nome, ativa) VALUES (1001, 'SUL', 0)");
  ui.ExpectMessage("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  // The lookup fills the name before it checks the entity, so the name is there even though the
  // exit ends in EAbort.
  EXPECT_THROW(d.DBEdit2Exit(nullptr), EAbort);
  EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "EMBALAGENS SUL");
  // The ordinal sign becomes a stop, ã loses its tilde and ç stays, by the same rules as
  // NormalizaNumeroTitulo.
  d.DBEdit1->SetText("Nº Ação-1");
  d.DBEdit1Exit(nullptr);
  EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString(), "N. Açao-1");
  q.Cancel();
}

}  // namespace

namespace {

// The instalment button presets the generator, reloads the list on the title afterwards and,
// once the form closes, puts the list back on the open titles.
TEST_F(DetalheTituloTest, TheInstalmentButtonPresetsTheGeneratorAndReloadsTheList) {
  Titulo(1, "PC-1", 10, nullptr, 1000);
  TQuery& q = Abre(1);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        // An empty value brings a message and no exception, and the generator is not opened:
        // gerou_parcela is still 0 when the value is put back.
        Detalhe().DBEdit7->SetText("");
        ui.ExpectMessage("Valor deve ser digitado !");
        Detalhe().b_parcelaClick(nullptr);
        Detalhe().DBEdit7->SetText("1.000,00");
        EXPECT_EQ(Detalhe().gerou_parcela, 0);
      })
      .Click("b_parcela")
      .Do([&](TForm&) {
        // The reload closes and reopens the list's query, yet the detail form is still editing.
        // The row must therefore be the same title again and back in edit state.
        EXPECT_EQ(Detalhe().gerou_parcela, 1);
        EXPECT_EQ(q.State(), dsEdit);
        EXPECT_EQ(q.ParamByName("CHAVE").AsFloat(), 1) << "the list reloaded on the title";
        EXPECT_EQ(q.FieldByName("NUMERO_TITULO").AsString(), "PC-1");
      })
      .Click("B_Sair");
  // Queued after the detail form's steps but run in the middle of them: the click on b_parcela
  // opens the generator, and closing it with B_Sair lets that script go on.
  ui.OnForm("F_GerarParcelasContasPagar")
      .Do([](TForm&) {
        TF_GerarParcelasContasPagar& g = *F_GerarParcelasContasPagar;
        EXPECT_EQ(g.Edit1->Text(), "1");
        EXPECT_EQ(g.Label7->Caption(), "1.000,00");
        EXPECT_EQ(g.AdrockRadioGroup1->ItemIndex(), 2) << "Projeção Dias";
        EXPECT_FALSE(g.Label5->Visible());
      })
      .Click("B_Sair");
  Detalhe().AtivaOuDesativa = true;
  Detalhe().AlteraRegistro(q);
  ui.Verify();
  EXPECT_EQ(q.ParamByName("CHAVE").AsFloat(), 0) << "closing went back to the open titles";
  EXPECT_TRUE(lista->CheckBox1->Checked());
  EXPECT_EQ(lista->Word_Search->Text(), "");
}

}  // namespace

namespace {

// An advance title shows its compensation: what paid other titles, its balance, and the notes
// and payments made with it; a conversion shows its origin and destination titles.
TEST_F(DetalheTituloTest, AnAdvanceShowsItsCompensationAndAConversionItsTitles) {
  Titulo(1, "ADT-1", -5, nullptr, 5000, 1, "", 1, "A");
  Titulo(2, "PG-2", 10, "0", 3000);
  Titulo(3, "CV-3", 20, nullptr, 800, 1, "", 1, "O");
  // Title 2 of 3000 was paid with the advance, which is title 1 of 5000, so 3000 is compensated
  // and the balance is 2000. Conversion 7 takes title 2 as its origin and title 3 as its
  // destination; the advance has no part in it.
  server.exec(R"SQL(
    INSERT INTO norva_ger.empenho (codigo_empenho, descricao) VALUES (100, 'GADO');
    INSERT INTO norva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor)
    VALUES (1, 1, 100, 5000);
    INSERT INTO norva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
           sequencial_titulo_adiantamento, valor_pago) VALUES (1, 2, 1, 3000);
    INSERT INTO norva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, valor)
    VALUES (7, 1, current_date, 800);
    INSERT INTO norva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
           sequencial_titulo_destino, valor) VALUES (1, 7, 2, 3, 800);
  )SQL");
  TQuery& q = Abre(1);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        TF_Titulo_Pagar_Detalhe& d = Detalhe();
        // The same tab serves two purposes: it is captioned "Compensação" for an advance and "Nota
        // Entrada" for the converted title opened below.
        EXPECT_EQ(d.TabSheet6->Caption(), "Compensação");
        EXPECT_TRUE(d.p_Total->Visible());
        ASSERT_FALSE(d.Q_Total.IsEmpty());
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("T_COMPENSADO").AsFloat(), 3000);
        EXPECT_DOUBLE_EQ(d.Q_Total.FieldByName("SALDO").AsFloat(), 2000);
        EXPECT_EQ(d.Q_TipoBaixa.RecordCount(), 1);
        EXPECT_FALSE(d.tbs_Conversao->TabVisible()) << "not part of a conversion";
      })
      .Click("B_Sair");
  Detalhe().AtivaOuDesativa = false;
  Detalhe().ConsultaRegistro(q);
  ui.Verify();
  // The second title is opened on new forms, so the tabs and captions checked there do not come
  // from the advance.
  lista.reset();

  TQuery& destino = Abre(3);
  ui.OnForm("F_Titulo_Pagar_Detalhe")
      .Do([&](TForm&) {
        TF_Titulo_Pagar_Detalhe& d = Detalhe();
        EXPECT_TRUE(d.tbs_Conversao->TabVisible());
        EXPECT_EQ(d.Q_ConversaoOrigem.FieldByName("Número Título").AsString(), "PG-2");
        EXPECT_EQ(d.Q_ConversaoDestino.FieldByName("Número Título").AsString(), "CV-3");
        EXPECT_EQ(d.TabSheet6->Caption(), "Nota Entrada");
      })
      .Click("B_Sair");
  Detalhe().ConsultaRegistro(destino);
}

}  // namespace
