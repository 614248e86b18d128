/*
 * Checks two helpers on real component trees: one lays out the controls of a tool bar, the other
 * brings a control into view and focuses it. The tool bar test compares the final Left of buttons
 * that all started at the same place. The focus tests share a form in which one page control sits
 * inside a page of another, and its handlers write exit and enter events to a log. In both cases
 * the scripted driver is declared before the form and so outlives it.
 */
#include "core/control_placement.h"

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/page_control.h"
#include "platform/ui/testing/scripted_driver.h"

#include <gtest/gtest.h>

namespace {

TEST(OrganizaBarraFerramentas, VisibleControlsSideBySideInTagOrder) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TForm>(nullptr);
  auto* barra = NewControl<TToolBar>(form.get(), "ToolBar1", form.get());
  struct Botao {
    const char* nome;
    long tag;
    int largura;
    bool visivel;
  };
  const Botao botoes[] = {{"B_Sair", 9, 30, true},
                          {"B_Grava", 2, 40, true},
                          {"B_Exclui", 1, 50, false},
                          {"B_Novo", 1, 35, true},
                          {"B_Imprime", 2, 25, true}};
  std::vector<TSpeedButton*> criados;
  for (const Botao& b : botoes) {
    auto* botao = NewControl<TSpeedButton>(form.get(), b.nome, barra);
    botao->SetTag(b.tag);
    // Every button starts at Left 500, so one that the routine leaves alone is recognised by that
    // value. Top 2 has to survive the move.
    botao->SetBounds(500, 2, b.largura, 22);
    botao->SetVisible(b.visivel);
    criados.push_back(botao);
  }
  OrganizaBarraFerramentas(barra);
  // B_Novo (1), then B_Grava and B_Imprime (2, in their order), then B_Sair (9).
  const std::vector<int> esquerdas = {35 + 40 + 25, 35, 500, 0, 35 + 40};
  // The expected positions are listed in creation order, not screen order. B_Sair was created
  // first but lands last, at 35 + 40 + 25 = 100. The hidden B_Exclui keeps 500 and takes no room,
  // although its tag ties with that of B_Novo.
  for (std::size_t i = 0; i < criados.size(); ++i) {
    EXPECT_EQ(criados[i]->Left(), esquerdas[i]) << botoes[i].nome;
    EXPECT_EQ(criados[i]->Top(), 2) << botoes[i].nome;
  }
}

// Two page controls, one inside a page of the other: the edit sits two pages deep.
class TF_Item : public TForm {
public:
  TEdit* edtCodigo;
  TPageControl* PageControl1;
  TTabSheet* TabGeral;
  TTabSheet* TabImpostos;
  TPageControl* PageControl2;
  TTabSheet* TabIcms;
  TTabSheet* TabIpi;
  TPanel* Panel1;
  TEdit* DBEdit20;
  std::vector<std::string> log;

  // Controls are created from the outside in, because each one needs its parent or page control to
  // exist already.
  explicit TF_Item(TComponent* owner) : TForm(owner) {
    SetName("F_Item");
    edtCodigo = NewControl<TEdit>(this, "edtCodigo", this);
    PageControl1 = NewControl<TPageControl>(this, "PageControl1", this);
    TabGeral = Folha("TabGeral", PageControl1);
    TabImpostos = Folha("TabImpostos", PageControl1);
    PageControl2 = NewControl<TPageControl>(this, "PageControl2", TabImpostos);
    TabIcms = Folha("TabIcms", PageControl2);
    TabIpi = Folha("TabIpi", PageControl2);
    Panel1 = NewControl<TPanel>(this, "Panel1", TabIpi);
    DBEdit20 = NewControl<TEdit>(this, "DBEdit20", Panel1);
    edtCodigo->OnExit = [this](TObject*) { log.push_back("edtCodigoExit"); };
    DBEdit20->OnEnter = [this](TObject*) { log.push_back("DBEdit20Enter"); };
  }

  // A sheet joins its page control through SetPageControl instead of a parent argument; the form
  // is passed as its owner.
  TTabSheet* Folha(const char* nome, TPageControl* paginas) {
    auto* folha = NewNamed<TTabSheet>(this, nome);
    folha->SetPageControl(paginas);
    return folha;
  }
};

class FocaControleTest : public ::testing::Test {
protected:
  void SetUp() override {
    form->Show();
    // Showing the form already moves the focus, so the log is emptied to leave only the events a
    // test causes itself.
    form->log.clear();
  }
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Item> form = MakeComponent<TF_Item>(nullptr);
};

TEST_F(FocaControleTest, ActivatesThePagesOnTheWayAndFocusesTheControl) {
  ASSERT_EQ(form->ActiveControl(), form->edtCodigo);
  // The edit sits on pages that are not active, so it cannot take the focus until both levels have
  // been switched.
  ASSERT_FALSE(form->DBEdit20->CanFocus());
  FocaControle(form->DBEdit20);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabImpostos);
  EXPECT_EQ(form->PageControl2->ActivePage(), form->TabIpi);
  EXPECT_EQ(form->ActiveControl(), form->DBEdit20);
  // One exit and one enter, in that order: switching the two pages on the way adds no further
  // entry to the log.
  EXPECT_EQ(form->log, (std::vector<std::string>{"edtCodigoExit", "DBEdit20Enter"}));
}

TEST_F(FocaControleTest, AControlThatCannotTakeTheFocusIsStillBroughtIntoView) {
  // The panel is disabled, not the edit itself, so the obstacle is a parent of the target. The
  // pages must still change, and the focus must simply not arrive.
  form->Panel1->SetEnabled(false);
  FocaControle(form->DBEdit20);
  EXPECT_EQ(form->PageControl1->ActivePage(), form->TabImpostos);
  EXPECT_EQ(form->PageControl2->ActivePage(), form->TabIpi);
  EXPECT_NE(form->ActiveControl(), form->DBEdit20);
}

}  // namespace
