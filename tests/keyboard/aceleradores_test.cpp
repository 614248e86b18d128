// Every screen of the two modules opened through the real Qt windows (off screen, nobody at the
// desk) on the demo database: each command button the clerk sees carries an accelerator, and no
// two buttons shown together carry the same one, on every page of every page control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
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
#include "platform/ui/application.h"
#include "platform/ui/page_control.h"
#include "tests/support/test_database.h"
#include "ui_qt/form_view.h"
#include "ui_qt/offscreen_desk.h"
#include "ui_qt/qt_driver.h"
#include "ui_qt/tests/whole_window.h"

namespace {

bool StartApplication() {
  if (QApplication::instance()) return true;
  recv::ui_qt::UseOffscreenDesk();
  static int argc = 1;
  static char name[] = "keyboard_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  return true;
}

void PageControls(const TComponent& root, std::vector<TPageControl*>& found) {
  for (int i = 0; i < root.ComponentCount(); ++i) {
    if (auto* pages = dynamic_cast<TPageControl*>(root.Components(i))) found.push_back(pages);
    PageControls(*root.Components(i), found);
  }
}

// The letter after the caption's "&" ("&&" is an ampersand), null when it has none.
QChar Accelerator(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == u'&') {
      if (text[i + 1] != u'&') return text[i + 1].toLower();
      ++i;
    }
  return {};
}

bool ShownInForm(const TControl& control, const TForm& form) {
  for (const TControl* c = &control; c && c != &form; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

// The driver nobody sits at, which looks at every window it draws: the buttons shown, then again
// on each page of each page control of the form.
class TAcceleratorCheck : public recv::ui_qt::TQtDriver {
public:
  // With RECV_SCREENSHOT_DIR set, every window drawn is kept there, in a folder per screen.
  explicit TAcceleratorCheck(std::string screenshots)
      : TQtDriver({.ScreenshotDir = screenshots, .AnswerAlone = true}) {}

  void FormShown(TForm& form) override {
    TQtDriver::FormShown(form);
    Check(form);
  }
  void ModalStarted(TForm& form) override {
    TQtDriver::ModalStarted(form);
    Check(form);
  }

  std::vector<std::string> faults;
  std::vector<std::string> forms;
  std::set<std::string> drawn;

private:
  void Check(TForm& form) {
    forms.push_back(form.Name());
    CheckShown(*WindowOf(form), form);
    // The forms a screen keeps ready for its commands (the lists' details), drawn without showing.
    std::vector<TForm*> kept;
    KeptForms(*Application, kept);
    for (TForm* other : kept) {
      if (WindowOf(*other) || !drawn.insert(other->Name()).second) continue;
      recv::ui_qt::TFormView view(*other, [](recv::ui_qt::TFormView&) {});
      CheckPages(*view.Window(), *other);
    }
    CheckPages(*WindowOf(form), form);
  }
  static void KeptForms(const TComponent& root, std::vector<TForm*>& found) {
    for (int i = 0; i < root.ComponentCount(); ++i) {
      if (auto* form = dynamic_cast<TForm*>(root.Components(i))) found.push_back(form);
      KeptForms(*root.Components(i), found);
    }
  }
  void CheckPages(QWidget& window, TForm& form) {
    CheckShown(window, form);
    std::vector<TPageControl*> pageControls;
    PageControls(form, pageControls);
    for (TPageControl* pages : pageControls) {
      TTabSheet* before = pages->ActivePage();
      for (int i = 0; i < pages->PageCount(); ++i) {
        TTabSheet* page = pages->Pages(i);
        if (!page->TabVisible() || !ShownInForm(*pages, form)) continue;
        pages->SetActivePage(page);
        CheckShown(window, form, " (" + page->Name() + ")");
      }
      if (before) pages->SetActivePage(before);
    }
  }
  void CheckShown(QWidget& window, TForm& form, const std::string& where = "") {
    if (window.isVisible()) ExpectWindowWhole(window, form.Name() + where);
    std::vector<QString> shown;
    for (QPushButton* b : window.findChildren<QPushButton*>())
      if (b->isVisibleTo(&window)) shown.push_back(b->text());
    for (QToolButton* b : window.findChildren<QToolButton*>())
      if (b->isVisibleTo(&window)) shown.push_back(b->text());
    // The tab bar's own arrows carry no caption, a lookup's "..." no letter to mark.
    std::erase_if(shown, [](const QString& text) {
      return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    });
    std::map<QChar, QString> taken;
    for (const QString& text : shown)
      if (const QChar letter = Accelerator(text); !letter.isNull())
        if (auto [other, fresh] = taken.emplace(letter, text); !fresh)
          faults.push_back(form.Name() + where + ": \"" + text.toStdString() + "\" and \"" +
                           other->second.toStdString() + "\" share one");
    for (const QString& text : shown) {
      if (!Accelerator(text).isNull()) continue;
      // Only where every letter of the caption is another's may it go without one.
      const bool free = std::any_of(text.begin(), text.end(),
                                    [&](QChar c) { return c.isLetterOrNumber() && !taken.count(c.toLower()); });
      const std::string at = form.Name() + where + ": \"" + text.toStdString() + "\"";
      if (free)
        faults.push_back(at + " has no accelerator though a letter of it is free");
      else
        std::cout << at << " has no accelerator: the buttons shown with it hold every letter of it\n";
    }
  }
};

void ListaIn(int chave, std::initializer_list<double> valores) {
  LimpaClausulaIn(chave);
  for (double v : valores) InsereClausulaIn(chave, Variant(v));
}

struct TScreen {
  const char* Name;
  bool Recvdesk2;
  std::function<void()> Open;
};

void PrintTo(const TScreen& s, std::ostream* os) { *os << s.Name; }

// The hosts' lists and the registry's entries that open on their own, as the walk opens them.
const std::vector<TScreen>& Screens() {
  static const std::vector<TScreen> screens{
      {"Ex_F_Nota_Entrada_Novo", true, [] { Ex_F_Nota_Entrada_Novo(nullptr, false); }},
      {"executa_nota_entrada", true, [] { executa_nota_entrada(nullptr, false); }},
      {"Ex_F_NotasEntrada", false, [] { Ex_F_NotasEntrada(nullptr, false); }},
      {"TF_eDoc_NFe", true, [] { ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "87003", .Tipo = "NFe"}); }},
      {"TF_eDoc_MDFe", true,
       [] {
         ListaIn(16, {87001, 87703});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarMDFe"});
       }},
      {"TF_eDoc_CTe", true,
       [] {
         ListaIn(15, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarCTe"});
       }},
      {"TF_eDoc_Romaneio", true,
       [] {
         ListaIn(14, {87001});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .Tipo = "gerenciarRomaneio"});
       }},
      {"TF_eDoc_NFSe", true,
       [] {
         ListaIn(17, {87006});
         ChamaEntrada("TF_eDoc", {.Empresa = 1, .ChaveNota = "17", .Tipo = "gerenciarNFSe"});
       }},
      {"TF_Inutilizacao_eDoc", true, [] { ChamaEntrada("TF_Inutilizacao_eDoc", {.Empresa = 1, .Tipo = "0"}); }},
      {"TF_Inutilizacao_CTe", true, [] { ChamaEntrada("TF_Inutilizacao_CTe", {.Empresa = 1}); }},
      {"TF_Titulo_Pagar", true, [] { ChamaEntrada("TF_Titulo_Pagar", {.ChaveNota = "40001", .Tipo = "ALTERA"}); }},
      {"TF_ImprimeDocumento", true, [] { ChamaEntrada("TF_ImprimeDocumento", {.Empresa = 1}); }},
  };
  return screens;
}

class Accelerators : public testing::TestWithParam<TScreen> {
protected:
  void SetUp() override {
    stub.DefineVencimentoCertificado("15/12/2027 23:59:59");
    stub.Start();
    server.exec(SqlPortasDemo(stub.Porta()));
    if (GetParam().Recvdesk2)
      IniciaRecvdesk2();
    else
      IniciaRecvdesk();
    TDatabase& base = DataModule_Library->Database1;
    base.Params.SetValue("SERVER NAME", server.conninfo());
    base.Open();
    Application->OnException = [](TObject*, const Exception&) {};
  }
  void TearDown() override {
    Application->OnException = nullptr;
    if (DataModule_Library) DataModule_Library->Database1.Close();
  }

  recv::testing::TestDatabase server{"recv_demo"};
  TDocumentServerStub stub;
  bool started = StartApplication();
  TAcceleratorCheck driver{std::getenv("RECV_SCREENSHOT_DIR")
                               ? std::string(std::getenv("RECV_SCREENSHOT_DIR")) + "/" + GetParam().Name
                               : std::string()};
};

TEST_P(Accelerators, EveryCommandShownHasAnAcceleratorOfItsOwn) {
  GetParam().Open();
  // The modeless list closes from the event loop.
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  ASSERT_FALSE(driver.forms.empty()) << "no window was drawn";
  std::string faults;
  for (const std::string& f : driver.faults) faults += "\n  " + f;
  EXPECT_TRUE(driver.faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(Screens, Accelerators, testing::ValuesIn(Screens()),
                         [](const testing::TestParamInfo<TScreen>& i) { return std::string(i.param.Name); });

}  // namespace
