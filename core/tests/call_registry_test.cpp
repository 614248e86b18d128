// Calls between subsystems: a registered entry creates its form and runs its calling
// protocol with the caller's arguments; a missing one shows that the function is not
// available (a command) or stays silent (a creation at start-up); interfaces published by
// a form last as long as the form.
#include "core/call_registry.h"
#include "core/form_interface.h"

#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The callee of another library: its calling protocol sets the note and the kind, then
// shows the form modally or leaves it shown for its caller.
class TF_Chamada : public TForm {
public:
  using TForm::TForm;
  std::string ChaveNota, Tipo;
};

TForm* CriaChamada(const TArgumentosChamada& a) {
  auto* form = NewComponent<TF_Chamada>(a.Owner);
  form->SetName("F_Chamada");
  form->ChaveNota = a.ChaveNota;
  form->Tipo = a.Tipo;
  form->SetCaption("Nota " + a.ChaveNota + " da empresa " + std::to_string(a.Empresa));
  if (!a.Modal) {
    form->Show();
    return form;
  }
  form->ShowModal();
  form->Free();
  return nullptr;
}

class CallRegistry : public testing::Test {
protected:
  CallRegistry() {
    static const std::array<TEntradaRegistro, 1> tabela{{{"TF_Chamada", &CriaChamada}}};
    RegistraEntradas(tabela);
  }
  ~CallRegistry() override {
    RemoveEntrada("TF_Chamada");
    ui.Verify();
  }
  recv::testing::ScriptedDriver ui;
};

TEST_F(CallRegistry, ARegisteredEntryRunsItsCallingProtocolWithTheArguments) {
  ComponentPtr<TForm> chamador = MakeComponent<TForm>(nullptr);
  ui.OnForm("F_Chamada")
      .Do([](TForm& f) {
        EXPECT_EQ(f.Caption(), "Nota 35120 da empresa 7");
        EXPECT_EQ(static_cast<TF_Chamada&>(f).Tipo, "CTe");
      })
      .CloseWith(mrOk);
  EXPECT_EQ(ChamaEntrada("TF_Chamada", {.Owner = chamador.get(), .Empresa = 7, .ChaveNota = "35120", .Tipo = "CTe"}),
            nullptr);
  EXPECT_EQ(ui.OpenedForms(), std::vector<std::string>{"F_Chamada"});

  // Modeless: the caller keeps the form its owner frees.
  TForm* mantido = CriaEntrada("TF_Chamada", {.Owner = chamador.get(), .ChaveNota = "1", .Modal = false});
  ASSERT_NE(mantido, nullptr);
  EXPECT_EQ(mantido->Owner(), chamador.get());
  EXPECT_TRUE(mantido->Visible());
  EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(CallRegistry, AMissingEntryShowsItsMessageForACommandAndNothingAtStartUp) {
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation).Answer(mrOk);
  EXPECT_EQ(ChamaEntrada("TF_Dados_XML_Novo", {}), nullptr);
  EXPECT_EQ(ui.Messages().size(), 1u);

  EXPECT_EQ(CriaEntrada("TF_Dados_XML_Novo", {}), nullptr);
  EXPECT_EQ(ui.Messages().size(), 1u) << "a creation at start-up says nothing";
  EXPECT_TRUE(ui.OpenedForms().empty());

  EXPECT_FALSE(EntradaRegistrada("tf_chamada")) << "names are exact";
  RemoveEntrada("TF_Chamada");
  EXPECT_FALSE(EntradaRegistrada("TF_Chamada"));
}

// A member another library reads through core.
class IListaNotas {
public:
  virtual ~IListaNotas() = default;
  virtual std::string Empresa() const = 0;
};

TReferenciaFormulario<IListaNotas> F_Lista_Notas;

class TF_Lista_Notas : public TForm, public IListaNotas {
public:
  TF_Lista_Notas(TComponent* owner, std::string empresa) : TForm(owner), empresa_(std::move(empresa)) {}
  std::string Empresa() const override { return empresa_; }

private:
  std::string empresa_;
  TPublicaFormulario<IListaNotas> publicada_{F_Lista_Notas, this};
};

TEST_F(CallRegistry, AFormPublishesItsInterfaceWhileItLives) {
  EXPECT_FALSE(F_Lista_Notas);
  {
    ComponentPtr<TF_Lista_Notas> primeira = MakeComponent<TF_Lista_Notas>(nullptr, "1");
    EXPECT_EQ(F_Lista_Notas->Empresa(), "1");
    {
      ComponentPtr<TF_Lista_Notas> segunda = MakeComponent<TF_Lista_Notas>(nullptr, "2");
      EXPECT_EQ(F_Lista_Notas->Empresa(), "2");
    }
    EXPECT_FALSE(F_Lista_Notas) << "the last one created went";
    ComponentPtr<TF_Lista_Notas> terceira = MakeComponent<TF_Lista_Notas>(nullptr, "3");
    primeira.reset();
    EXPECT_EQ(F_Lista_Notas->Empresa(), "3") << "an older form going leaves the newer one";
  }
  EXPECT_FALSE(F_Lista_Notas);
}

}  // namespace
