// A form's resize events (refused, changed, applied) and the read-only vertical grid: its
// rows, hidden rows and the texts of the current record.
#include "platform/ui/form.h"
#include "platform/ui/form_sizing.h"
#include "platform/ui/vertical_grid.h"

#include "platform/db/memory_data.h"

#include <gtest/gtest.h>

namespace {

// The inherited constructors still run the member initializers, so Sizing is created with the form
// as its owner once the TForm part exists.
class TF_Tamanho : public TForm {
public:
  TFormSizing* Sizing = NewNamed<TFormSizing>(this, "Sizing");
  std::vector<int> larguras;
  using TForm::TForm;
};

TEST(FormSizing, CanResizeRefusesOrChangesAndResizeFollows) {
  auto form = MakeComponent<TF_Tamanho>(nullptr);
  // Set before OnResize is assigned, so this size is not in the recorded widths.
  form->SetBounds(0, 0, 800, 600);
  EXPECT_EQ(FormSizingOf(*form), form->Sizing);
  form->Sizing->OnResize = [&](TObject*) { form->larguras.push_back(form->Width()); };

  EXPECT_TRUE(form->Sizing->Resize(1300, 600));
  EXPECT_EQ(form->Width(), 1300);

  // The size arrives by reference: over 2000 the handler refuses, and under 500 it raises the
  // width to 500.
  form->Sizing->OnCanResize = [](TObject*, int& largura, int&, bool& permite) {
    if (largura > 2000) permite = false;
    largura = std::max(largura, 500);
  };
  // A refusal leaves the size alone and does not run OnResize, which is why 2500 leaves no entry
  // in the widths.
  EXPECT_FALSE(form->Sizing->Resize(2500, 600));
  EXPECT_EQ(form->Width(), 1300);
  // The width asked for, 300, becomes 500, while the height of 700 is applied as given.
  EXPECT_TRUE(form->Sizing->Resize(300, 700));
  EXPECT_EQ(form->Width(), 500);
  EXPECT_EQ(form->Height(), 700);
  EXPECT_EQ(form->larguras, (std::vector<int>{1300, 500}));

  auto semSizing = MakeComponent<TForm>(nullptr);
  EXPECT_EQ(FormSizingOf(*semSizing), nullptr);
}

TEST(DBVerticalGrid, ShowsTheCurrentRecordRowByRow) {
  TMemoryData dados;
  dados.AddField("CODIGO", ftInteger);
  dados.AddField("ALIQUOTA", ftFloat).DisplayFormat = "#,0.00";
  dados.AddField("SELECIONADO", ftInteger);
  TDataSource fonte(&dados);
  auto form = MakeComponent<TForm>(nullptr);
  auto* grade = NewControl<TDBVerticalGrid>(form.get(), "Grade", form.get());
  grade->SetDataSource(&fonte);
  grade->AddRow("Código Regra", "CODIGO");
  grade->AddRow("Alíquota", "ALIQUOTA");
  // The last argument hides the row: it counts in RowCount, 4, but not among the 3 visible rows.
  grade->AddRow("", "SELECIONADO", false);
  // A row may name a field the dataset lacks; it stays visible and its text is empty.
  grade->AddRow("Sem campo", "NAO_EXISTE");

  ASSERT_EQ(grade->RowCount(), 4);
  ASSERT_EQ(grade->VisibleRows().size(), 3u);
  EXPECT_EQ(grade->DisplayText(*grade->RowByCaption("Alíquota")), "");  // closed

  dados.Open();
  EXPECT_EQ(grade->DisplayText(*grade->RowByCaption("Alíquota")), "");  // no record
  dados.Append();
  dados.FieldByName("CODIGO").SetAsInteger(4001);
  dados.FieldByName("ALIQUOTA").SetAsFloat(1234.5);
  dados.Post();
  EXPECT_EQ(grade->DisplayText(*grade->RowByCaption("Código Regra")), "4001");
  // The field's DisplayFormat shapes the text, with "." between thousands and "," before decimals:
  // 1234.5 reads "1.234,50".
  EXPECT_EQ(grade->DisplayText(*grade->RowByCaption("Alíquota")), "1.234,50");
  EXPECT_EQ(grade->DisplayText(*grade->RowByCaption("Sem campo")), "");
  EXPECT_EQ(grade->RowByCaption("Outra"), nullptr);
}

}  // namespace
