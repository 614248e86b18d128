// The numeric edit and the amount in words.
#include "framework/Extenso.h"
#include "framework/NumEdit.h"

#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"

#include <gtest/gtest.h>

namespace {

TEST(NumEditTest, ValueReadsTheTextAndEmptyOrTheNameIsZero) {
  auto form = MakeComponent<TForm>(nullptr);
  auto* edit = NewControl<TNumEdit>(form.get(), "edt_CategoriaEntrada", form.get());
  struct Caso {
    const char* texto;
    double valor;
  };
  for (const Caso& c : {Caso{"", 0}, Caso{"  ", 0}, Caso{"edt_CategoriaEntrada", 0}, Caso{"12", 12},
                        Caso{"1.234,56", 1234.56}, Caso{"-7,5", -7.5}}) {
    edit->SetText(c.texto);
    EXPECT_DOUBLE_EQ(edit->Value(), c.valor) << c.texto;
  }
  edit->SetText("abc");
  EXPECT_THROW(edit->Value(), EConvertError);
}

TEST(NumEditTest, SetValueShowsDecimalsAndSeparator) {
  auto form = MakeComponent<TForm>(nullptr);
  auto* edit = NewControl<TNumEdit>(form.get(), "NumEdit1", form.get());
  edit->SetValue(1234.5);
  EXPECT_EQ(edit->Text(), "1234,50");
  edit->SetShowSeparator(true);
  edit->SetValue(1234567.891);
  EXPECT_EQ(edit->Text(), "1.234.567,89");
  edit->SetDecimals(0);
  edit->SetValue(1234);
  EXPECT_EQ(edit->Text(), "1.234");
  EXPECT_DOUBLE_EQ(edit->Value(), 1234);
}

TEST(NumEditTest, TakesOnlyNumberKeysAndShowsTheValueWhenLeft) {
  recv::testing::ScriptedDriver ui;
  auto form = MakeComponent<TForm>(nullptr);
  auto* edit = NewControl<TNumEdit>(form.get(), "NumEdit1", form.get());
  auto* outro = NewControl<TNumEdit>(form.get(), "NumEdit2", form.get());
  edit->SetShowSeparator(true);
  edit->SetTabStop(true);
  outro->SetTabStop(true);
  form->Show();
  UserInput::Type(*edit, "12a34,5x");
  EXPECT_EQ(edit->Text(), "1234,5");
  UserInput::Focus(*outro);
  EXPECT_EQ(edit->Text(), "1.234,50");
  outro->SetDecimals(0);
  UserInput::Type(*outro, "7,5");
  EXPECT_EQ(outro->Text(), "75") << "no decimal comma without decimals";
}

TEST(ExtensoTest, WordsOfAmounts) {
  struct Caso {
    double valor;
    const char* texto;
  };
  for (const Caso& c : {
           Caso{0.01, "um centavo"},
           Caso{0.5, "cinquenta centavos"},
           Caso{1, "um real"},
           Caso{1.01, "um real e um centavo"},
           Caso{2.5, "dois reais e cinquenta centavos"},
           Caso{15, "quinze reais"},
           Caso{21, "vinte e um reais"},
           Caso{100, "cem reais"},
           Caso{101, "cento e um reais"},
           Caso{110.1, "cento e dez reais e dez centavos"},
           Caso{999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
           Caso{1000, "mil reais"},
           Caso{1001, "mil e um reais"},
           Caso{1200, "mil e duzentos reais"},
           Caso{1234.78, "mil, duzentos e trinta e quatro reais e setenta e oito centavos"},
           Caso{2016, "dois mil e dezesseis reais"},
           Caso{100000, "cem mil reais"},
           Caso{1000000, "um milhão de reais"},
           Caso{1000000.5, "um milhão de reais e cinquenta centavos"},
           Caso{1500000, "um milhão e quinhentos mil reais"},
           Caso{2000001, "dois milhões e um reais"},
           Caso{1234567.89,
                "um milhão, duzentos e trinta e quatro mil, quinhentos e sessenta e sete reais e oitenta e nove "
                "centavos"},
           Caso{3000000000, "três bilhões de reais"},
           Caso{-12.3, "doze reais e trinta centavos"},
       }) {
    TExtenso extenso;
    extenso.SetValue(c.valor);
    EXPECT_EQ(extenso.Text(), c.texto) << c.valor;
  }
}

TEST(ExtensoTest, TextIsMadeWhenTheValueChangesSoZeroLeavesItEmpty) {
  TExtenso extenso;
  extenso.SetValue(0);
  EXPECT_EQ(extenso.Text(), "");
  extenso.Currency = {"dólar", "dólares", "cent", "cents"};
  extenso.SetValue(2.01);
  EXPECT_EQ(extenso.Text(), "dois dólares e um cent");
  extenso.SetValue(0);
  EXPECT_EQ(extenso.Text(), "");
}

}  // namespace
