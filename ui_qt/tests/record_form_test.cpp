// A record form of the framework in a real window: the widget tree follows the model, and
// typing, Tab, Enter, F3 and clicks reach the model through the user-input path.
#include "ui_qt/tests/qt_fixture.h"

#include "framework/C_DetailGrid2.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A small record form over one data source: three edits bound to fields, a search button tied to
// the second edit, and two controls that start hidden or disabled so a test can switch them on. No
// control is given a position, so the window has to lay them out itself.
class TF_Ocorrencia : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TLabel* Label2;
  TDBEdit* DBEdit2;
  TSpeedButton* B_Pesquisa;
  TLabel* Label3;
  TDBEdit* DBEdit3;
  TCheckBox* CheckBox1;
  TButton* B_Extra;
  int saidas = 0;
  int pesquisas = 0;

  TF_Ocorrencia(TComponent* owner, TDataSource* DS) : TF_DetailGrid2(owner) {
    SetName("F_Ocorrencia");
    SetCaption("Detalhes da Ocorrência");
    Label1 = NewControl<TLabel>(this, "Label1", this);
    Label1->SetCaption("&Descrição");
    DBEdit1 = NewControl<TDBEdit>(this, "DBEdit1", this);
    DBEdit1->SetDataSource(DS);
    DBEdit1->SetDataField("DESCRICAO");
    Label2 = NewControl<TLabel>(this, "Label2", this);
    Label2->SetCaption("Valor");
    DBEdit2 = NewControl<TDBEdit>(this, "DBEdit2", this);
    DBEdit2->SetDataSource(DS);
    DBEdit2->SetDataField("VALOR");
    B_Pesquisa = NewControl<TSpeedButton>(this, "B_Pesquisa", this);
    B_Pesquisa->SetCaption("...");
    // Ties the button to this edit, so that F3 typed in the edit clicks it and raises `pesquisas`.
    DBEdit2->SetSearchButton(B_Pesquisa);
    Label3 = NewControl<TLabel>(this, "Label3", this);
    Label3->SetCaption("Código");
    DBEdit3 = NewControl<TDBEdit>(this, "DBEdit3", this);
    DBEdit3->SetDataSource(DS);
    DBEdit3->SetDataField("CODIGO");
    DBEdit3->SetReadOnly(true);
    CheckBox1 = NewControl<TCheckBox>(this, "CheckBox1", this);
    CheckBox1->SetCaption("Urgente");
    CheckBox1->SetVisible(false);
    B_Extra = NewControl<TButton>(this, "B_Extra", this);
    B_Extra->SetCaption("Extra");
    B_Extra->SetEnabled(false);
    FirstTabField = DBEdit1;
    // Counts the exit before checking it, so refused exits count too. It reads the field rather
    // than the edit, so the typed text must already have reached the field. "ab" is refused with 2
    // letters and "abc" passes; surrounding spaces do not count. Abort stops the exit by a silent
    // exception, which keeps the focus in the edit.
    DBEdit1->OnExit = [this](TObject*) {
      ++saidas;
      if (Length(Trim(MainTable->FieldByName("DESCRICAO").AsString())) < 3) {
        MessageDlg("A descrição deve ter ao menos 3 letras!", mtWarning, {mbOK});
        Abort();
      }
    };
    B_Pesquisa->OnClick = [this](TObject*) { ++pesquisas; };
  }
};

// Opens the query on the three seeded rows and stands on the second one, code 2, "Falta", 250.50.
// Updates are cached and written through the update statement, so an edit reaches the table only
// once it is applied.
class RecordForm : public QtDriverTest {
protected:
  RecordForm() {
    Q_Ocorrencia.DatabaseName = "Data_Base";
    Q_Ocorrencia.SQL.SetText("SELECT CODIGO, DESCRICAO, VALOR FROM TST.OCORRENCIA ORDER BY CODIGO");
    // OLD_CODIGO is the key as it was read, so the statement finds the row by its original key.
    Upd_Ocorrencia.ModifySQL.SetText(
        "UPDATE TST.OCORRENCIA SET DESCRICAO = :DESCRICAO, VALOR = :VALOR WHERE CODIGO = :OLD_CODIGO");
    Q_Ocorrencia.CachedUpdates = true;
    Q_Ocorrencia.UpdateObject = &Upd_Ocorrencia;
    Q_Ocorrencia.Open();
    Q_Ocorrencia.SetRecNo(2);
  }

  TQuery Q_Ocorrencia;
  TUpdateSQL Upd_Ocorrencia;
  TDataSource DS_Ocorrencia{&Q_Ocorrencia};
  // Declared last because it is built with the address of DS_Ocorrencia; it is also destroyed
  // first, while the data source and query still exist. It is created before the constructor body
  // opens the query.
  ComponentPtr<TF_Ocorrencia> form = MakeComponent<TF_Ocorrencia>(nullptr, &DS_Ocorrencia);
};

TEST_F(RecordForm, WidgetTreeMirrorsTheFormAndFollowsItsChanges) {
  // Shows that the steps really ran. If the form returned without showing its window, the
  // expectations inside would be skipped unnoticed.
  bool checked = false;
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    checked = true;
    EXPECT_EQ(window.windowTitle(), "Detalhes da Ocorrência");
    EXPECT_TRUE(window.isModal());
    // Every control has its widget, inside the widget of its parent.
    for (int i = 0; i < form->ComponentCount(); ++i) {
      // The form may also own components that are not controls; these have no widget to look for.
      auto* control = dynamic_cast<TControl*>(form->Components(i));
      if (!control) continue;
      auto* widget = window.findChild<QWidget*>(QString::fromStdString(control->Name()));
      ASSERT_NE(widget, nullptr) << control->Name();
      if (control->Parent() != form.get()) {
        EXPECT_EQ(widget->parentWidget()->objectName().toStdString(), control->Parent()->Name()) << control->Name();
      }
    }
    auto* edit1 = Widget<QLineEdit>(window, "DBEdit1");
    auto* edit2 = Widget<QLineEdit>(window, "DBEdit2");
    auto* label1 = Widget<QLabel>(window, "Label1");
    EXPECT_EQ(edit1->text(), "Falta");
    EXPECT_EQ(edit2->text().toStdString(), form->DBEdit2->Text());
    // The label shows its caption without the mnemonic mark, while the tool button below keeps the
    // mark in its text.
    EXPECT_EQ(label1->text(), "Descrição");
    EXPECT_EQ(Widget<QToolButton>(window, "B_Grava")->text(), "&Grava");
    EXPECT_TRUE(Widget<QLineEdit>(window, "DBEdit3")->isReadOnly());
    EXPECT_FALSE(edit1->isReadOnly());
    EXPECT_TRUE(Widget<QCheckBox>(window, "CheckBox1")->isHidden());
    EXPECT_FALSE(Widget<QPushButton>(window, "B_Extra")->isEnabled());
    EXPECT_EQ(window.focusWidget(), edit1);  // the form's first field

    // Without positions: caption and field share a row, below the toolbar.
    const QRect label = label1->geometry(), edit = edit1->geometry();
    EXPECT_GT(edit.left(), label.right());
    EXPECT_NEAR(label.center().y(), edit.center().y(), 2);
    EXPECT_GE(edit.top(), Widget<QWidget>(window, "ToolBar1")->geometry().bottom());
    EXPECT_GT(edit2->geometry().top(), edit.bottom());

    // The model's changes reach the widgets.
    form->DBEdit2->SetEnabled(false);
    form->Label1->SetCaption("Nome");
    form->CheckBox1->SetVisible(true);
    form->B_Extra->SetEnabled(true);
    // Changing the field, not the edit, checks the path from dataset to widget. It also leaves the
    // record modified, which is why closing asks about saving.
    Q_Ocorrencia.FieldByName("DESCRICAO").SetAsString("Avaria grave");
    EXPECT_FALSE(edit2->isEnabled());
    EXPECT_EQ(label1->text(), "Nome");
    EXPECT_FALSE(Widget<QCheckBox>(window, "CheckBox1")->isHidden());
    EXPECT_TRUE(Widget<QPushButton>(window, "B_Extra")->isEnabled());
    EXPECT_EQ(edit1->text(), "Avaria grave");
    form->SetCaption("Ocorrência");
    EXPECT_EQ(window.windowTitle(), "Ocorrência");

    // Queued before the click, because the click does not return until the question is answered.
    // "Não" drops the change, so Rows() still gives the seeded values.
    AnswerMessage("Não");  // "Dados alterados. Deseja gravar o registro?"
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  form->AlteraRegistro(Q_Ocorrencia);
  EXPECT_TRUE(checked);
  EXPECT_EQ(driver.WindowOf(*form), nullptr);
  EXPECT_EQ(Rows(), "1:Avaria:10.00,2:Falta:250.50,3:Sobra:7.00");
}

// Consult mode: keys reach no data-aware control, the fields show the read-only colour
// (as the read-only key "Código" always does), and closing asks nothing.
TEST_F(RecordForm, ALockedFormRefusesInputShowsTheReadOnlyColourAndNeverAsksToSave) {
  // A check box over the same field as DBEdit1. Row 2 holds "Falta", so it starts checked, and a
  // toggle that got through would put "Outra" in the record.
  auto* ativa = NewControl<TDBCheckBox>(form.get(), "DBCheckBox1", form.get());
  ativa->SetCaption("Falta");
  ativa->SetValueChecked("Falta");
  ativa->SetValueUnchecked("Outra");
  ativa->SetDataSource(&DS_Ocorrencia);
  ativa->SetDataField("DESCRICAO");
  bool checked = false;
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    checked = true;
    auto* edit1 = Widget<QLineEdit>(window, "DBEdit1");
    const QColor face = QApplication::palette().color(QPalette::Window);
    EXPECT_EQ(edit1->palette().color(QPalette::Base), face);
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit3")->palette().color(QPalette::Base), face);
    QTest::keyClicks(edit1, "Quimica");
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_EQ(edit1->text(), "Falta");
    auto* box = Widget<QCheckBox>(window, "DBCheckBox1");
    EXPECT_TRUE(box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    // Still browsing: neither the keys nor the click put the dataset into edit mode.
    EXPECT_EQ(Q_Ocorrencia.State(), dsBrowse);
    // No answer is queued here, so a question about saving would keep the form from closing.
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  form->ConsultaRegistro(Q_Ocorrencia);
  EXPECT_TRUE(checked);
  EXPECT_EQ(driver.WindowOf(*form), nullptr);
  EXPECT_EQ(Rows(), "1:Avaria:10.00,2:Falta:250.50,3:Sobra:7.00");
}

// The toolbar buttons show their theme icons; an edit is as wide as its field's mask (a
// CNPJ's 18 characters with punctuation); every caption ends the same gap before its field.
TEST_F(RecordForm, ToolbarButtonsShowIconsAndEditsFitTheirMask) {
  // The mask is set before the form is shown, so that the edit's width can be worked out from it.
  Q_Ocorrencia.FieldByName("DESCRICAO").EditMask = "99.999.999/9999-99;0;_";
  bool checked = false;
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    checked = true;
    for (const char* name : {"B_Novo", "B_Grava", "B_Sair"}) {
      auto* button = Widget<QToolButton>(window, name);
      EXPECT_FALSE(button->icon().isNull()) << name;
      EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << name;
    }
    auto* edit = Widget<QLineEdit>(window, "DBEdit1");
    EXPECT_GE(edit->width(), edit->fontMetrics().horizontalAdvance("07.621.438/0001-36") + 8);
    std::vector<int> gaps;
    for (const char* pair : {"1", "2", "3"}) {
      auto* label = Widget<QLabel>(window, (std::string("Label") + pair).c_str());
      auto* field = Widget<QLineEdit>(window, (std::string("DBEdit") + pair).c_str());
      // Measures from the end of the caption's text, not from the label's right edge, which could
      // be stretched. With fields at 100, captions 60 and 35 wide must start at 30 and 55 to leave
      // the same gap of 10.
      gaps.push_back(field->geometry().left() - label->geometry().left() - label->sizeHint().width());
    }
    EXPECT_EQ(gaps[0], gaps[1]);
    EXPECT_EQ(gaps[1], gaps[2]);
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  form->ConsultaRegistro(Q_Ocorrencia);
  EXPECT_TRUE(checked);
}

TEST_F(RecordForm, TypingAndTabRunTheExitWriteTheFieldAndSave) {
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    auto* edit1 = Widget<QLineEdit>(window, "DBEdit1");
    QTest::keyClicks(edit1, "Quebra");  // the focus came with the text selected: it is replaced
    EXPECT_EQ(edit1->text(), "Quebra");
    // Typing alone does not run the exit; the Tab that follows does, and by then the field holds
    // the new text.
    EXPECT_EQ(form->saidas, 0);
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_EQ(form->saidas, 1);
    EXPECT_EQ(Q_Ocorrencia.FieldByName("DESCRICAO").AsString(), "Quebra");
    EXPECT_EQ(form->ActiveControl(), form->DBEdit2);
    EXPECT_EQ(window.focusWidget(), Widget<QLineEdit>(window, "DBEdit2"));
    // Saves and closes with no question to answer. The update also writes VALOR, which was not
    // edited and so stays 250.50.
    QTest::mouseClick(Widget<QToolButton>(window, "B_Grava"), Qt::LeftButton);
  });
  form->AlteraRegistro(Q_Ocorrencia);
  EXPECT_EQ(Rows(), "1:Avaria:10.00,2:Quebra:250.50,3:Sobra:7.00");
}

TEST_F(RecordForm, AnAbortInTheExitKeepsTheFocusWhereItWas) {
  std::string message;
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    auto* edit1 = Widget<QLineEdit>(window, "DBEdit1");
    auto* edit2 = Widget<QLineEdit>(window, "DBEdit2");
    QTest::keyClicks(edit1, "ab");
    // The message box opens inside the click below, so its answer has to be waiting already. When
    // the click returns, the box is closed and `message` is filled.
    AnswerMessage("OK", &message);
    QTest::mouseClick(edit2, Qt::LeftButton);  // a click elsewhere leaves the field
    EXPECT_EQ(message, "A descrição deve ter ao menos 3 letras!");
    EXPECT_EQ(form->ActiveControl(), form->DBEdit1);
    EXPECT_EQ(window.focusWidget(), edit1);

    // Cleared so that the second check cannot pass on the text left by the first refusal.
    message.clear();
    AnswerMessage("OK", &message);
    QTest::keyClick(edit1, Qt::Key_Tab);
    EXPECT_EQ(message, "A descrição deve ter ao menos 3 letras!");
    EXPECT_EQ(form->ActiveControl(), form->DBEdit1);
    EXPECT_EQ(window.focusWidget(), edit1);
    // One exit tried by mouse and one by Tab; both were refused and both counted.
    EXPECT_EQ(form->saidas, 2);

    // This also shows that the refused exit did not select the text again: "c" would then have
    // replaced "ab" and been refused as too short.
    QTest::keyClicks(edit1, "c");  // "abc" passes
    QTest::mouseClick(edit2, Qt::LeftButton);
    EXPECT_EQ(form->ActiveControl(), form->DBEdit2);
    EXPECT_EQ(window.focusWidget(), edit2);
    // The description is now "abc", so closing asks whether to save; the answer is queued first.
    AnswerMessage("Não");
    form->Close();
  });
  form->AlteraRegistro(Q_Ocorrencia);
}

TEST_F(RecordForm, EnterMovesOnAndF3ClicksTheSearchButton) {
  WhenShown("F_Ocorrencia", [&](QWidget& window) {
    auto* edit1 = Widget<QLineEdit>(window, "DBEdit1");
    // Enter leaves the field as Tab does, running its exit. The text is still "Falta", long enough
    // to pass, so no message appears.
    QTest::keyClick(edit1, Qt::Key_Return);
    EXPECT_EQ(form->ActiveControl(), form->DBEdit2);
    EXPECT_EQ(form->saidas, 1);
    auto* edit2 = Widget<QLineEdit>(window, "DBEdit2");
    QTest::keyClick(edit2, Qt::Key_F3);
    EXPECT_EQ(form->pesquisas, 1);
    EXPECT_EQ(edit2->text().toStdString(), form->DBEdit2->Text());  // F3 typed nothing
    // Nothing was changed, so leaving needs no queued answer and AlteraRegistro returns.
    QTest::keyClick(edit2, Qt::Key_Escape);                         // the form's menu: Esc leaves
  });
  form->AlteraRegistro(Q_Ocorrencia);
  EXPECT_EQ(driver.WindowOf(*form), nullptr);
}

}  // namespace
