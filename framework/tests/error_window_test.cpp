// The error window as the application's exception handler: the server's wording of a
// database error with the technical text to copy, nothing for the silent abort, the list of
// accounting inconsistencies for a "CTB_ONLINE" message, and no password in what it shows.
#include "dialogs_fixture.h"

#include "framework/C_Erro.h"
#include "framework/C_Inconsistencia_Contabil.h"
#include "platform/ui/clipboard.h"

#include "platform/db/connection_error.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"

namespace {

// A form whose button runs a statement that fails, as a screen's handler would.
class TF_Empresa : public TForm {
public:
  TButton* B_Grava;
  TQuery Q_Empresa;

  explicit TF_Empresa(TComponent* owner) : TForm(owner) {
    SetName("F_Empresa");
    B_Grava = NewControl<TButton>(this, "B_Grava", this);
    Q_Empresa.DatabaseName = "Data_Base";
    B_Grava->OnClick = Bind(this, &TF_Empresa::B_GravaClick);
  }
  void B_GravaClick(TObject*) {
    Q_Empresa.SQL.SetText("INSERT INTO NORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, :razao)");
    Q_Empresa.ParamByName("razao").SetAsString("OUTRA");
    Q_Empresa.ExecSQL();
  }
};

class ErrorWindow : public DialogsDbTest {
protected:
  ErrorWindow() {
    Application->CreateForm(F_Erro);
    Application->OnException = Bind(F_Erro, &TF_Erro::Translate);
  }
  ~ErrorWindow() override {
    Application->OnException = nullptr;
    F_Erro->Free();
  }
};

TEST_F(ErrorWindow, ShowsTheServersWordingWithTheTechnicalPartBehindDetalhes) {
  auto form = MakeComponent<TF_Empresa>(nullptr);
  ui.OnForm("F_Empresa").Click("B_Grava").Close();
  int alturaFechada = 0;
  ui.OnForm("F_Erro")
      .Do([&](TForm& f) {
        auto& erro = static_cast<TF_Erro&>(f);
        EXPECT_EQ(erro.LabelMensagem->Caption(), "Empresa já cadastrada!");
        EXPECT_EQ(erro.ImagemErro->IconName(), "dialog-error");
        EXPECT_FALSE(erro.MostraDetalhes());
        EXPECT_EQ(erro.ActiveControl(), erro.B_OK);
        alturaFechada = erro.Height();
      })
      .Click("B_Detalhes")
      .Do([&](TForm& f) {
        auto& erro = static_cast<TF_Erro&>(f);
        EXPECT_TRUE(erro.MostraDetalhes());
        EXPECT_GT(erro.Height(), alturaFechada);
        const std::string tecnico = erro.MemoTecnico->Text();
        EXPECT_NE(tecnico.find("pk_empresa"), std::string::npos) << tecnico;
        EXPECT_NE(tecnico.find("Classe: EDatabaseError"), std::string::npos) << tecnico;
        EXPECT_NE(tecnico.find("Origem: F_Empresa.B_Grava"), std::string::npos) << tecnico;
        EXPECT_NE(tecnico.find("SQLSTATE: 23505"), std::string::npos) << tecnico;
      })
      .Click("B_Copiar")
      .Click("B_OK");
  form->ShowModal();
  // Both parts: what the clerk reads and what support needs.
  EXPECT_EQ(Clipboard().AsText().rfind("Empresa já cadastrada!", 0), 0u) << Clipboard().AsText();
  EXPECT_NE(Clipboard().AsText().find("pk_empresa"), std::string::npos);

  // Shown again for the next error: the window lives as long as the module.
  ui.OnForm("F_Erro")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Erro&>(f).LabelMensagem->Caption(), "Valor inválido"); })
      .Click("B_OK");
  F_Erro->Translate(nullptr, EConvertError("Valor inválido"));
}

TEST_F(ErrorWindow, EnterAndEscClose) {
  for (Word tecla : {VK_ESCAPE, VK_RETURN}) {
    // Opening the details leaves the focus on OK, so Enter still closes.
    ui.OnForm("F_Erro").Click("B_Detalhes").PressKey(tecla);
    F_Erro->Translate(nullptr, EConvertError("Valor inválido"));
    EXPECT_EQ(F_Erro->ModalResult(), mrOk) << tecla;
  }
}

// Texts a hostile peer controls: a password followed by tens of kilobytes without blanks
// (which overflowed the stack of a regex), a huge fault text, terminal control sequences.
TEST_F(ErrorWindow, HostileTextsAreMaskedCutAndCleanedWithoutCrashing) {
  const std::string longa(60 * 1024, 'x');
  for (const std::string& texto : {"HTTP/1.1 500 password=" + longa, "senha='" + longa,
                                   "http://user:" + longa + "@host", std::string(64 * 1024, 'F')}) {
    const std::string oculto = TF_Erro::OcultaSenhas(texto);
    EXPECT_EQ(oculto.find("xxxx"), std::string::npos) << texto.substr(0, 30);
    ui.OnForm("F_Erro")
        .Do([](TForm& f) {
          auto& erro = static_cast<TF_Erro&>(f);
          EXPECT_LE(erro.LabelMensagem->Caption().size(), TF_Erro::LimiteMensagem + 3);
          EXPECT_LE(erro.MemoTecnico->Text().size(), TF_Erro::LimiteTecnico + 3);
          EXPECT_EQ(erro.LabelMensagem->Caption().find("xxxx"), std::string::npos);
        })
        .Click("B_OK");
    F_Erro->Translate(nullptr, Exception(texto));
  }
  // Many openings without a closing quote or "@" stay linear (no time limit here: this
  // would take minutes when quadratic).
  std::string muitas;
  for (int i = 0; i < 20000; ++i) muitas += "senha='://a:";
  EXPECT_EQ(TF_Erro::OcultaSenhas(muitas).find("senha='://a"), std::string::npos);

  EXPECT_EQ(TF_Erro::TextoExibivel("Falha\x1b[31m grave\x07\r\nna nota\x7f \xc2\x9b\tfim", 100),
            "Falha grave\r\nna nota \tfim");
  EXPECT_EQ(TF_Erro::TextoExibivel("ação", 4), "aç…");
  EXPECT_EQ(TF_Erro::TextoExibivel("ação", 3), "aç…");
  EXPECT_EQ(TF_Erro::TextoExibivel("ação", 6), "ação");
}

TEST_F(ErrorWindow, TheSilentAbortShowsNothing) {
  F_Erro->Translate(nullptr, EAbort());
  Application->Deliver(nullptr, [] { Abort(); });
  EXPECT_TRUE(ui.OpenedForms().empty());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(ErrorWindow, CtbOnlineOpensTheListOfInconsistencies) {
  ui.OnForm("F_Inconsistencia_Contabil")
      .Do([](TForm& f) {
        auto& lista = static_cast<TF_Inconsistencia_Contabil&>(f);
        EXPECT_EQ(Coluna(lista.Q_Inconsistencia, "INCONSISTENCIA"),
                  "Conta 3.1.01 sem centro de custo,Lançamento 12 sem histórico");
      })
      .Click("B_Sair");
  F_Erro->Translate(nullptr, Exception("CTB_ONLINE: Conta 3.1.01 sem centro de custo\nLançamento 12 sem histórico"));
  EXPECT_EQ(ui.OpenedForms(), std::vector<std::string>{"F_Inconsistencia_Contabil"});
}

TEST_F(ErrorWindow, PasswordsNeverShow) {
  struct Caso {
    const char* texto;
    const char* visivel;
  };
  const Caso casos[] = {
      {"falha: host=/run/pg user=norva password=Segr3do dbname=x",
       "falha: host=/run/pg user=norva password=**** dbname=x"},
      {"PASSWORD=Segr3do", "PASSWORD=****"},
      {"senha = 'Segr3do 2'; porta", "senha = ****; porta"},
      {"postgresql://norva:Segr3do@localhost/base", "postgresql://norva:****@localhost/base"},
      {"pwd=\"Segr3do 2\"&x=1 e https://a:b@c", "pwd=****&x=1 e https://a:****@c"},
      {"senha='sem fim", "senha=**** fim"},
      {"password= ; http://host:8080/x", "password= ; http://host:8080/x"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TF_Erro::OcultaSenhas(c.texto), c.visivel) << c.texto;

  ui.OnForm("F_Erro")
      .Do([](TForm& f) {
        auto& erro = static_cast<TF_Erro&>(f);
        EXPECT_EQ(erro.LabelMensagem->Caption().find("Segr3do"), std::string::npos);
        EXPECT_EQ(erro.MemoTecnico->Text().find("Segr3do"), std::string::npos);
      })
      .Click("B_OK");
  F_Erro->Translate(nullptr, EDatabaseError("não conectou: user=norva password=Segr3do"));
}

TEST_F(ErrorWindow, WithoutTheDatabaseTheMessageShowsAsRaised) {
  dataBase.Close();
  ui.OnForm("F_Erro")
      .Do([](TForm& f) { EXPECT_EQ(static_cast<TF_Erro&>(f).LabelMensagem->Caption(), "ORA-20001: Falhou"); })
      .Click("B_OK");
  F_Erro->Translate(nullptr, Exception("ORA-20001: Falhou"));
}

}  // namespace

namespace {

// A connection that failed or was lost: the clerk reads Portuguese; libpq's own text (in
// English, with the socket path) is only behind Detalhes.
TEST_F(ErrorWindow, AConnectionFailureKeepsTheClientsTextBehindDetalhes) {
  dataBase.Close();
  const std::string libpq = "connection to server on socket \"/tmp/x/.s.PGSQL.5432\" failed: No such file or directory";
  ui.OnForm("F_Erro")
      .Do([&](TForm& f) {
        auto& erro = static_cast<TF_Erro&>(f);
        EXPECT_EQ(erro.LabelMensagem->Caption(), "A conexão com o banco de dados foi perdida.");
        EXPECT_NE(erro.MemoTecnico->Text().find("Detalhes: " + libpq), std::string::npos) << erro.MemoTecnico->Text();
      })
      .Click("B_OK");
  F_Erro->Translate(nullptr, EDatabaseConnectionError("A conexão com o banco de dados foi perdida.", libpq));
}

}  // namespace
