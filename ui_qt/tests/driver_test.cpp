// What the Qt driver does besides drawing forms: message boxes, the error window, timers,
// the report preview and the unattended screenshots.
#include "ui_qt/tests/qt_fixture.h"

#include "framework/C_Erro.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_Preview.h"
#include "platform/db/query.h"
#include "platform/report/report_devices.h"
#include "platform/ui/buttons.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_box.h"
#include "platform/ui/page_control.h"
#include "platform/ui/timer.h"

#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <set>

#include <unistd.h>
#include <filesystem>

namespace {

using recv::ui_qt::TQtDriver;
using recv::ui_qt::TQtDriverOptions;

ComponentPtr<TForm> SmallForm(const char* name) {
  auto form = MakeComponent<TForm>(nullptr);
  form->SetName(name);
  form->SetCaption("Teste");
  NewControl<TLabel>(form.get(), "Label1", form.get())->SetCaption("Nota");
  NewControl<TEdit>(form.get(), "Edit1", form.get())->SetText("123");
  NewControl<TButton>(form.get(), "B_OK", form.get())->SetCaption("OK");
  return form;
}

TEST_F(QtDriverTest, MessageBoxesOfferThePortugueseButtonsAndAnswerTheOneClicked) {
  struct Case {
    unsigned flags;
    QString click;
    int answer;
    QStringList buttons;
  };
  const Case cases[] = {
      {MB_YESNOCANCEL | MB_ICONQUESTION, "Não", IDNO, {"Cancela", "Não", "Sim"}},
      {MB_YESNO, "Sim", IDYES, {"Não", "Sim"}},
      {MB_OKCANCEL, "Cancela", IDCANCEL, {"Cancela", "OK"}},
      {MB_OK | MB_ICONERROR, "OK", IDOK, {"OK"}},
  };
  for (const Case& c : cases) {
    std::string text;
    QStringList buttons;
    AnswerMessage(c.click, &text, &buttons);
    EXPECT_EQ(Application->MessageBox("Confirma a nota?", "Recebimento", c.flags), c.answer) << c.flags;
    EXPECT_EQ(text, "Confirma a nota?");
    buttons.sort();
    EXPECT_EQ(buttons, c.buttons) << c.flags;
  }
}

// Enter answers the default the call asked for; Alt with the underlined letter its button.
TEST_F(QtDriverTest, MessageBoxesTakeTheirDefaultAndMnemonicsFromTheKeyboard) {
  struct Case {
    unsigned flags;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int answer;
  };
  const Case cases[] = {
      {MB_YESNOCANCEL, Qt::Key_Return, Qt::NoModifier, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON2, Qt::Key_Return, Qt::NoModifier, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, Qt::Key_Return, Qt::NoModifier, IDCANCEL},
      {MB_YESNO | MB_DEFBUTTON2, Qt::Key_S, Qt::AltModifier, IDYES},
      {MB_YESNO, Qt::Key_N, Qt::AltModifier, IDNO},
      {MB_YESNOCANCEL, Qt::Key_C, Qt::AltModifier, IDCANCEL},
  };
  for (const Case& c : cases) {
    WhenMessageShown([&](QMessageBox& box) { QTest::keyClick(&box, c.key, c.modifiers); });
    EXPECT_EQ(Application->MessageBox("Deseja gravar?", "Recebimento", c.flags), c.answer) << c.flags << " " << c.key;
  }
}

// "santa", a triple click, "quimica": the selection is replaced; Home and the arrows move
// the caret inside the text and Shift selects.
TEST_F(QtDriverTest, TheCaretMovesAndASelectionIsReplacedInsideAnEdit) {
  auto form = SmallForm("F_Texto");
  auto* edit = form->Find<TEdit>("Edit1");
  std::vector<std::string> seen;
  WhenShown("F_Texto", [&](QWidget& window) {
    auto* line = Widget<QLineEdit>(window, "Edit1");
    QTest::keyClicks(line, "santa");
    seen.push_back(edit->Text());
    const QPoint middle = line->rect().center();
    QTest::mouseDClick(line, Qt::LeftButton, {}, middle);
    QTest::mouseClick(line, Qt::LeftButton, {}, middle);  // the third click selects the line
    QTest::keyClicks(line, "quimica");
    seen.push_back(edit->Text());
    QTest::keyClick(line, Qt::Key_Home);
    QTest::keyClicks(line, "bio");
    seen.push_back(edit->Text());
    QTest::keyClick(line, Qt::Key_Right);
    QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(line, Qt::Key_Right, Qt::ShiftModifier);
    seen.push_back(line->selectedText().toStdString());
    QTest::keyClicks(line, "U");
    seen.push_back(edit->Text());
    seen.push_back(line->text().toStdString());
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
  EXPECT_EQ(seen, (std::vector<std::string>{"santa", "quimica", "bioquimica", "ui", "bioqUmica", "bioqUmica"}));
}

// The search dialog in its window: columns as wide as their fields and titles fill the grid,
// also with no rows; Down goes from the value into the rows, Enter there chooses the row.
TEST_F(QtDriverTest, TheSearchDialogKeepsItsColumnsAndWorksFromTheKeyboard) {
  Application->CreateForm(F_PesquisaGlobal2);
  const std::string sql = "SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA";
  bool empty = false;
  int total = 0, room = 0, narrowest = 1000;
  WhenShown("F_PesquisaGlobal2", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    empty = table->model()->rowCount() == 0;
    for (int i = 0; i < table->model()->columnCount(); ++i) {
      total += table->columnWidth(i);
      narrowest = std::min(narrowest, table->columnWidth(i));
    }
    room = table->viewport()->width();
    QTest::keyClick(Widget<QPushButton>(window, "B_Cancela"), Qt::Key_Escape);
  });
  EXPECT_TRUE(F_PesquisaGlobal2->Open(sql + " WHERE CODIGO < 0", 1, 2, 1, pgWordSearch).IsNull());
  EXPECT_TRUE(empty);
  EXPECT_GE(narrowest, 64);
  EXPECT_NEAR(total, room, 2);

  WhenShown("F_PesquisaGlobal2", [&](QWidget& window) {
    auto* value = Widget<QLineEdit>(window, "EditValor");
    QTest::keyClicks(value, "Falta");
    QTest::keyClick(value, Qt::Key_Return);
    QTest::keyClick(value, Qt::Key_Down);
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch).AsInteger(), 2);
  F_PesquisaGlobal2->Free();
}

// The control with the focus carries a mark a clerk can see; text fields show their own.
TEST_F(QtDriverTest, TheFocusedControlCarriesAFocusMark) {
  auto form = SmallForm("F_Foco");
  bool markedButton = false, markedEdit = true;
  WhenShown("F_Foco", [&](QWidget& window) {
    auto* line = Widget<QLineEdit>(window, "Edit1");
    QTest::keyClick(line, Qt::Key_Tab);
    auto* button = Widget<QPushButton>(window, "B_OK");
    auto* mark = window.findChild<QWidget*>("MarcaFoco");
    markedButton = mark && mark->isVisible() && mark->geometry().contains(button->geometry());
    QTest::keyClick(button, Qt::Key_Tab);
    markedEdit = mark && mark->isVisible();
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
  EXPECT_TRUE(markedButton);
  EXPECT_FALSE(markedEdit);
}

// A form asked to open maximised fills the screen; another opens at its own size.
TEST_F(QtDriverTest, AFormOpensInItsWindowState) {
  for (const TWindowState state : {wsNormal, wsMaximized}) {
    auto form = SmallForm("F_Estado");
    form->SetWindowState(state);
    bool maximised = state != wsMaximized;
    WhenShown("F_Estado", [&](QWidget& window) {
      maximised = window.windowState().testFlag(Qt::WindowMaximized);
      form->SetModalResult(mrOk);
    });
    form->ShowModal();
    EXPECT_EQ(maximised, state == wsMaximized);
  }
}

// A folder chooser (the XML exports) shows folders only and gives back the folder chosen; a
// file can be neither picked nor typed in its place.
TEST_F(QtDriverTest, AFolderChooserOffersFoldersAndGivesTheOneChosen) {
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("escolha_pasta_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  bool soPastas = false;
  std::function<void()> responde = [&] {
    auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!box) return QTimer::singleShot(10, responde);
    modo = box->fileMode();
    soPastas = box->testOption(QFileDialog::ShowDirsOnly);
    box->setDirectory(QString::fromStdString(pasta.string()));
    static_cast<QDialog*>(box)->accept();  // as its Choose button
  };
  QTimer::singleShot(0, responde);
  ComponentPtr<TOpenDialog> dialogo = MakeComponent<TOpenDialog>(nullptr);
  dialogo->Options = {ofPickFolder};
  dialogo->SetInitialDir(pasta.string());
  ASSERT_TRUE(dialogo->Execute());
  EXPECT_EQ(modo, QFileDialog::Directory);
  EXPECT_TRUE(soPastas);
  EXPECT_EQ(std::filesystem::path(dialogo->FileName()), pasta);
  std::filesystem::remove_all(pasta);
}

// Qt's own dialogs and menus (file and print dialogs, the edit's context menu) speak
// Portuguese.
TEST_F(QtDriverTest, QtsOwnTextsArePortuguese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancela"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "File &name:"), QString("File &name:"));
}

TEST_F(QtDriverTest, WhatTheModuleCopiesReachesTheDesktopClipboard) {
  Clipboard().SetAsText("ORA-00001: chave duplicada");
  EXPECT_EQ(QApplication::clipboard()->text(), QString("ORA-00001: chave duplicada"));
}

// The error window as a clerk meets it: the message beside the error icon, the technical
// part folded behind "Detalhes", centred over the window that raised it and active, and
// closed by Esc.
TEST_F(QtDriverTest, AnExceptionLeavingAClickReachesTheErrorWindow) {
  Application->CreateForm(F_Erro);
  Application->OnException = Bind(F_Erro, &TF_Erro::Translate);
  auto form = SmallForm("F_Teste");
  form->Find<TButton>("B_OK")->OnClick = [](TObject*) { throw Exception("Falha na gravação da nota"); };
  std::string shown;
  bool iconShown = false, detailsFolded = false, detailsOpened = false, active = false;
  QPoint centre, formCentre;
  WhenShown("F_Teste", [&](QWidget& window) {
    window.move(40, 40);
    WhenShown("F_Erro", [&](QWidget& erro) {
      shown = Widget<QLabel>(erro, "LabelMensagem")->text().toStdString();
      const QLabel* icon = Widget<QLabel>(erro, "ImagemErro");
      iconShown = icon && !icon->pixmap().isNull();
      detailsFolded = !Widget<QPlainTextEdit>(erro, "MemoTecnico")->isVisible();
      centre = erro.frameGeometry().center();
      formCentre = window.frameGeometry().center();
      active = QTest::qWaitForWindowActive(&erro, 2000);
      QTest::mouseClick(Widget<QPushButton>(erro, "B_Detalhes"), Qt::LeftButton);
      detailsOpened = Widget<QPlainTextEdit>(erro, "MemoTecnico")->isVisible();
      QTest::keyClick(&erro, Qt::Key_Escape);
    });
    QTest::mouseClick(Widget<QPushButton>(window, "B_OK"), Qt::LeftButton);
    form->SetModalResult(mrOk);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(shown, "Falha na gravação da nota");
  EXPECT_TRUE(iconShown);
  EXPECT_TRUE(detailsFolded);
  EXPECT_TRUE(detailsOpened);
  EXPECT_TRUE(active);
  EXPECT_LE((centre - formCentre).manhattanLength(), 4)
      << centre.x() << "," << centre.y() << " over " << formCentre.x() << "," << formCentre.y();
  Application->OnException = nullptr;
  F_Erro->Free();
  F_Erro = nullptr;
}

TEST_F(QtDriverTest, TimersFireOnTheEventLoopUntilSwitchedOff) {
  auto form = SmallForm("F_Relogio");
  auto* timer = NewNamed<TTimer>(form.get(), "Timer1");
  int fired = 0;
  timer->OnTimer = [&](TObject*) {
    if (++fired == 2) timer->SetEnabled(false);
  };
  timer->SetInterval(5);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(fired, 2);
}

TEST_F(QtDriverTest, PreviewShowsThePageWithItsNumberZoomAndMovesOn) {
  TReportDocument document;
  document.Title = "Conferência";
  for (const char* text : {"Primeira página", "Segunda página"}) {
    TDocPage page;
    TDocText item;
    item.Box = {20, 20, 120, 10};
    item.Text = text;
    page.Items.push_back(item);
    document.Pages.push_back(page);
  }
  int widthAt100 = 0, widthAt200 = 0;
  WhenShown("F_Preview", [&](QWidget& window) {
    auto* page = qobject_cast<QLabel*>(Widget<QScrollArea>(window, "PageView1")->widget());
    EXPECT_EQ(Widget<QLineEdit>(window, "EditPagina")->text(), "1");
    EXPECT_EQ(Widget<QLabel>(window, "LabelPaginas")->text(), "de 2");
    widthAt100 = page->pixmap().width();
    QTest::mouseClick(Widget<QToolButton>(window, "B_Proxima"), Qt::LeftButton);
    EXPECT_EQ(Widget<QLineEdit>(window, "EditPagina")->text(), "2");
    EXPECT_FALSE(Widget<QToolButton>(window, "B_Proxima")->isEnabled());
    // The keys move through the pages too.
    for (auto [key, pagina] :
         {std::pair{Qt::Key_PageUp, "1"}, {Qt::Key_End, "2"}, {Qt::Key_Home, "1"}, {Qt::Key_PageDown, "2"}}) {
      QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, key);
      EXPECT_EQ(Widget<QLineEdit>(window, "EditPagina")->text(), pagina) << key;
    }
    auto* zoom = Widget<QComboBox>(window, "ComboZoom");
    emit zoom->activated(zoom->findText("200%"));
    widthAt200 = page->pixmap().width();
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  TReportPreviewer* anterior = InstalaVisualizadorRelatorio();  // the module's preview window
  PreviewDocument(document);
  SetReportPreviewer(anterior);
  EXPECT_NEAR(widthAt100, 794, 2);  // 210 mm at 96 dpi
  EXPECT_NEAR(widthAt200, 2 * widthAt100, 2);
}

TEST_F(QtDriverTest, UnattendedDriverWritesAReadablePngOfEveryWindowAndClosesIt) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ui_qt_shots_" + server.name());
  std::filesystem::remove_all(dir);
  {
    TQtDriver alone(TQtDriverOptions{dir.string(), true});
    auto form = SmallForm("F_Tela");
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(Application->MessageBox("Deseja excluir registro?", "Aviso", MB_YESNO), IDNO);
    auto aberta = SmallForm("F_Aberta");  // left open: no modal loop will close it
    aberta->Show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(aberta->Visible());
    ASSERT_EQ(alone.Screenshots().size(), 3u);
    EXPECT_EQ(std::filesystem::path(alone.Screenshots()[0]).filename(), "01-F_Tela.png");
    for (const std::string& file : alone.Screenshots()) {
      const QImage image(QString::fromStdString(file));
      ASSERT_FALSE(image.isNull()) << file;
      EXPECT_GT(image.width(), 100);
      QSet<QRgb> colours;
      for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
      EXPECT_GT(colours.size(), 4) << file << " looks blank";
      // The title bar with the caption is drawn above the window's contents.
      EXPECT_EQ(image.pixelColor(image.width() / 2, 2).blue() > image.pixelColor(image.width() / 2, 2).red(), true)
          << file;
    }
  }
  std::filesystem::remove_all(dir);
}

// At a desk too: the window with its title bar, and the message box once it is on screen.
TEST_F(QtDriverTest, TheDriverAtADeskSavesWindowsAndMessageBoxesWithTheirTitle) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ui_qt_desk_" + server.name());
  std::filesystem::remove_all(dir);
  const int before = qApp->property("recv.screenshotCount").toInt();
  {
    TQtDriver desk(TQtDriverOptions{dir.string(), false});
    auto form = SmallForm("F_Mesa");
    int windowHeight = 0;
    WhenShown("F_Mesa", [&](QWidget& window) {
      windowHeight = window.height();
      AnswerMessage("Sim");
      EXPECT_EQ(Application->MessageBox("Confirma a nota?", "Recebimento", MB_YESNO), IDYES);
      form->SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), mrOk);
    ASSERT_EQ(desk.Screenshots().size(), 2u);
    std::string window, box;
    for (const std::string& file : desk.Screenshots()) (file.ends_with("-F_Mesa.png") ? window : box) = file;
    EXPECT_TRUE(box.ends_with("-mensagem.png")) << box;
    const QImage shot(QString::fromStdString(window));
    EXPECT_GT(shot.height(), windowHeight + 10);  // the title bar
  }
  EXPECT_EQ(qApp->property("recv.screenshotCount").toInt(), before + 2);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// A child window opened from a button and closed by its own button: the next click on the
// window under it reaches its button at once, every time.
TEST_F(QtDriverTest, TheFirstClickAfterAChildWindowClosesReachesTheButton) {
  auto form = SmallForm("F_Principal");
  auto* abre = NewControl<TButton>(form.get(), "B_Abre", form.get());
  abre->SetCaption("Abre");
  int cliques = 0;
  form->Find<TButton>("B_OK")->OnClick = [&](TObject*) { ++cliques; };
  abre->OnClick = [&](TObject*) {
    auto filho = SmallForm("F_Filho");
    filho->Find<TButton>("B_OK")->SetModalResult(mrOk);
    filho->ShowModal();
  };
  WhenShown("F_Principal", [&](QWidget& window) {
    for (int vez = 0; vez < 5; ++vez) {
      WhenShown("F_Filho",
                [&](QWidget& filho) { QTest::mouseClick(Widget<QPushButton>(filho, "B_OK"), Qt::LeftButton); });
      QTest::mouseClick(Widget<QPushButton>(window, "B_Abre"), Qt::LeftButton);
      QTest::mouseClick(Widget<QPushButton>(window, "B_OK"), Qt::LeftButton);
      EXPECT_EQ(cliques, vez + 1) << "click " << vez + 1;
    }
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace

namespace {

// A command button without an accelerator in its caption takes the first free initial (else
// letter) of the form, so Alt and that letter click it; the caption shown is its own, and the
// accelerators the form gives stay as given.
TEST_F(QtDriverTest, EveryCommandButtonTakesAnAcceleratorOfItsOwnOnTheForm) {
  auto form = SmallForm("F_Gerenciador");  // "OK" takes O
  std::map<std::string, int> cliques;
  for (const char* caption : {"&Envia", "Resolve", "Cancela", "Imprime", "Inutiliza", "Reenvia", "Envia Lote"}) {
    auto* botao = NewControl<TButton>(form.get(), std::string("B_") + caption, form.get());
    botao->SetCaption(caption);
    botao->OnClick = [&cliques, caption](TObject*) { ++cliques[caption]; };
  }
  WhenShown("F_Gerenciador", [&](QWidget& window) {
    std::map<QString, QString> mostrados;
    std::set<QChar> letras;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      const QString text = button->text();
      const qsizetype at = text.indexOf(u'&');
      ASSERT_GE(at, 0) << text.toStdString();
      EXPECT_TRUE(letras.insert(text[at + 1].toLower()).second) << "two alike: " << text.toStdString();
      mostrados[QString(text).remove(u'&')] = text;
    }
    EXPECT_EQ(mostrados["Envia"], "&Envia");
    EXPECT_EQ(mostrados["OK"], "&OK");
    EXPECT_EQ(mostrados["Resolve"], "&Resolve");
    EXPECT_EQ(mostrados["Inutiliza"], "I&nutiliza") << "its initial is taken: its next free letter";
    EXPECT_EQ(mostrados["Reenvia"], "Reen&via");
    EXPECT_EQ(mostrados["Envia Lote"], "Envia &Lote");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000)) << "a window's mnemonics work while it is active";
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
  EXPECT_EQ(cliques["Envia Lote"], 1);
  EXPECT_EQ(cliques["Imprime"], 1);
  EXPECT_EQ(cliques["Inutiliza"], 0);
}

}  // namespace

namespace {

// The letters go to the buttons shown together: a "Modifica" on each tab takes M on its own
// page and Alt+M clicks the one shown; a letter the caption carries that a button before it
// already shows goes to a free one of its own, its text unchanged.
TEST_F(QtDriverTest, AcceleratorsAreOwnedByTheButtonsShownTogether) {
  auto form = SmallForm("F_Abas");
  auto* imprime = NewControl<TButton>(form.get(), "B_Imprime", form.get());
  imprime->SetCaption("&Imprime Nota");
  auto* pages = NewControl<TPageControl>(form.get(), "Paginas", form.get());
  std::map<std::string, int> cliques;
  std::vector<TTabSheet*> sheets;
  for (const char* nome : {"Itens", "Financeiro"}) {
    auto* sheet = NewNamed<TTabSheet>(form.get(), std::string("Aba") + nome);
    sheet->SetPageControl(pages);
    sheet->SetCaption(nome);
    auto* modifica = NewControl<TButton>(form.get(), std::string("B_Modifica") + nome, sheet);
    modifica->SetCaption("Modifica");
    modifica->OnClick = [&cliques, nome](TObject*) { ++cliques[nome]; };
    sheets.push_back(sheet);
  }
  auto* importar = NewControl<TButton>(form.get(), "B_Importar", sheets[1]);
  importar->SetCaption("&Importar");
  WhenShown("F_Abas", [&](QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    for (TTabSheet* sheet : sheets) {
      pages->SetActivePage(sheet);
      const std::string nome = sheet->Caption();
      EXPECT_EQ(Widget<QPushButton>(window, ("B_Modifica" + nome).c_str())->text(), "&Modifica") << nome;
      QTest::keyClick(&window, Qt::Key_M, Qt::AltModifier);
      EXPECT_EQ(cliques[nome], 1) << nome;
    }
    EXPECT_EQ(cliques["Itens"], 1) << "the hidden page's button stays unpressed";
    EXPECT_EQ(Widget<QPushButton>(window, "B_Imprime")->text(), "&Imprime Nota");
    EXPECT_EQ(Widget<QPushButton>(window, "B_Importar")->text(), "Im&portar");
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

// A key pressed on a modal window acts there only: its "&Sair" closes it, and the "&Sair" of the
// window under it is not pressed.
TEST_F(QtDriverTest, AKeyOnADialogDoesNotReachTheWindowBehind) {
  auto form = SmallForm("F_Detalhe");
  auto* sair = NewControl<TButton>(form.get(), "B_Sair", form.get());
  sair->SetCaption("&Sair");
  int fora = 0;
  sair->OnClick = [&](TObject*) { ++fora; };
  auto* abre = NewControl<TButton>(form.get(), "B_Abre", form.get());
  abre->SetCaption("Divergências");
  abre->OnClick = [&](TObject*) {
    auto dialogo = SmallForm("F_Divergencias");
    auto* dentro = NewControl<TButton>(dialogo.get(), "B_Sair", dialogo.get());
    dentro->SetCaption("&Sair");
    dentro->SetModalResult(mrOk);
    EXPECT_EQ(dialogo->ShowModal(), mrOk);
  };
  WhenShown("F_Detalhe", [&](QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    WhenShown("F_Divergencias", [&](QWidget& dialogo) {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo, 2000));
      // The desktop may leave the keyboard on the window under it.
      window.activateWindow();
      (void)QTest::qWaitForWindowActive(&window, 500);
      QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
      EXPECT_EQ(fora, 0) << "a window under a modal one takes no key";
      dialogo.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo, 2000));
      QTest::keyClick(&dialogo, Qt::Key_S, Qt::AltModifier);
    });
    QTest::mouseClick(Widget<QPushButton>(window, "B_Abre"), Qt::LeftButton);
    QTest::qWait(50);
    EXPECT_EQ(fora, 0);
    form->SetModalResult(mrOk);
  });
  form->ShowModal();
}

}  // namespace

namespace {

// The filter builder's "&OK" answers Alt+O: the filter is built and handed back.
TEST_F(QtDriverTest, TheFilterBuildersOkAnswersItsAccelerator) {
  TQuery consulta;
  consulta.DatabaseName = "Data_Base";
  consulta.SQL.SetText("SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA");
  consulta.Open();
  auto filtro = MakeComponent<TF_FiltroGlobal>(nullptr);
  filtro->SQL_MAINTABLE = consulta.SQL.Text();
  WhenShown("F_FiltroGlobal", [&](QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
    EXPECT_EQ(Widget<QPushButton>(window, "B_AdicionaOrdem")->text(), "Or&dena");
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    if (filtro->ModalResult() == mrNone) filtro->SetModalResult(mrCancel);
  });
  EXPECT_EQ(filtro->Filtro(consulta, false).rfind("SELECT * FROM (", 0), 0u);
}

}  // namespace
