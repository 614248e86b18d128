/*
 * Gives the tests a ready form whose handlers write to a shared log, so the order of events can be
 * compared as a list of texts. The constructor builds the components, places them on the form, a
 * panel or a tab sheet, and then binds the handlers. Leaving by button or menu goes through Close,
 * while the OK button ends a modal showing through the modal result. One field can refuse to be
 * left, which lets tests follow a focus change that is stopped.
 */
#pragma once
// A small form built as the screens build theirs: a class deriving from TForm, its
// components created in the constructor with their names, its handlers as methods.
#include "platform/ui/application.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"
#include "platform/ui/page_control.h"

#include <string>
#include <vector>

class TF_Teste : public TForm {
public:
  TPanel* Panel1;
  TSpeedButton* B_Sair;
  TLabel* Label1;
  TEdit* edtCodigo;
  TSpeedButton* B_Busca;
  TEdit* edtNome;
  TMemo* MemoObs;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TEdit* edtValor;
  TButton* B_OK;
  TPopupMenu* PopupMenu1;
  TMenuItem* Grava1;
  TMenuItem* Sair1;

  // Entries are added in the order the handlers run; those for B_OK and edtNome also carry the
  // text of edtNome at that moment.
  std::vector<std::string> log;

  explicit TF_Teste(TComponent* owner) : TForm(owner) {
    SetName("F_Teste");
    SetCaption("Teste");
    Panel1 = NewControl<TPanel>(this, "Panel1", this);
    // The owner is the form but the parent is the panel, so the button is found by name on the
    // form and shown inside Panel1.
    B_Sair = NewControl<TSpeedButton>(this, "B_Sair", Panel1);
    B_Sair->SetCaption("&Sair");
    Label1 = NewControl<TLabel>(this, "Label1", this);
    edtCodigo = NewControl<TEdit>(this, "edtCodigo", this);
    B_Busca = NewControl<TSpeedButton>(this, "B_Busca", this);
    edtCodigo->SetSearchButton(B_Busca);
    edtNome = NewControl<TEdit>(this, "edtNome", this);
    MemoObs = NewControl<TMemo>(this, "MemoObs", this);
    PageControl1 = NewControl<TPageControl>(this, "PageControl1", this);
    TabSheet1 = NewNamed<TTabSheet>(this, "TabSheet1");
    TabSheet1->SetPageControl(PageControl1);
    TabSheet2 = NewNamed<TTabSheet>(this, "TabSheet2");
    TabSheet2->SetPageControl(PageControl1);
    // Sits on the second page, so it can be reached only while that page is the one shown.
    edtValor = NewControl<TEdit>(this, "edtValor", TabSheet2);
    B_OK = NewControl<TButton>(this, "B_OK", this);
    B_OK->SetCaption("&OK");
    PopupMenu1 = NewNamed<TPopupMenu>(this, "PopupMenu1");
    Grava1 = NewNamed<TMenuItem>(this, "Grava1");
    Grava1->SetCaption("&Grava");
    Grava1->SetShortCut(TextToShortCut("Ctrl+S"));
    Sair1 = NewNamed<TMenuItem>(this, "Sair1");
    Sair1->SetCaption("&Sair");
    Sair1->SetShortCut(TextToShortCut("Esc"));
    PopupMenu1->Items()->Add(Grava1);
    PopupMenu1->Items()->Add(Sair1);
    SetPopupMenu(PopupMenu1);
    // Lets the form see each key before the focused control does; FormKeyPress depends on it to
    // turn Enter into a move to the next control.
    SetKeyPreview(true);

    // Bound last, when the components that the handlers read have all been created.
    OnCreate = Bind(this, &TF_Teste::FormCreate);
    OnShow = Bind(this, &TF_Teste::FormShow);
    OnClose = Bind(this, &TF_Teste::FormClose);
    OnDestroy = Bind(this, &TF_Teste::FormDestroy);
    OnKeyPress = Bind(this, &TF_Teste::FormKeyPress);
    B_Sair->OnClick = Bind(this, &TF_Teste::B_SairClick);
    B_Busca->OnClick = Bind(this, &TF_Teste::B_BuscaClick);
    B_OK->OnClick = Bind(this, &TF_Teste::B_OKClick);
    edtCodigo->OnEnter = Bind(this, &TF_Teste::edtCodigoEnter);
    edtCodigo->OnExit = Bind(this, &TF_Teste::edtCodigoExit);
    edtNome->OnExit = Bind(this, &TF_Teste::edtNomeExit);
    TabSheet2->OnEnter = Bind(this, &TF_Teste::TabSheet2Enter);
    Grava1->OnClick = Bind(this, &TF_Teste::Grava1Click);
    // The menu item shares the button's handler, so Esc and B_Sair close the form the same way.
    Sair1->OnClick = Bind(this, &TF_Teste::B_SairClick);
  }

  void FormCreate(TObject*) { log.push_back("FormCreate"); }
  void FormShow(TObject*) { log.push_back("FormShow"); }
  void FormClose(TObject*, TCloseAction&) { log.push_back("FormClose"); }
  // Writes to a member of this class, so the event has to run before the members are destroyed.
  void FormDestroy(TObject*) { log.push_back("FormDestroy"); }
  // The key is passed on by reference, so the call can change it before the control receives it.
  void FormKeyPress(TObject*, char32_t& Key) { EnterToNextControl(Key); }
  void B_SairClick(TObject*) { Close(); }
  void B_BuscaClick(TObject*) { log.push_back("B_BuscaClick"); }
  void B_OKClick(TObject*) {
    log.push_back("B_OKClick " + edtNome->Text());
    // Ends ShowModal with mrOk; the log entry is made first, with the text as it was at the click.
    SetModalResult(mrOk);
  }
  void edtCodigoEnter(TObject*) { log.push_back("edtCodigoEnter"); }
  // A refused code shows its message and keeps the focus in the field.
  void edtCodigoExit(TObject*) {
    // Logged before the check, so a refused exit appears in the log as well. With "0" in the field
    // a test must also expect the message.
    log.push_back("edtCodigoExit");
    if (edtCodigo->Text() == "0") {
      MessageDlg("Código inválido!", mtWarning, {mbOK});
      Abort();
    }
  }
  void edtNomeExit(TObject*) { log.push_back("edtNomeExit " + edtNome->Text()); }
  void TabSheet2Enter(TObject*) { log.push_back("TabSheet2Enter"); }
  void Grava1Click(TObject*) { log.push_back("Grava1Click"); }
};
