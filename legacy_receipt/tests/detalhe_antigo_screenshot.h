#pragma once
// The older list opening its note 1 in the detail form, drawn off screen: the checks run on the
// shown form, which is closed however they end (a failed assertion returns early).
#include "ui_qt/tests/screenshot_fixture.h"

#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include <functional>

class DetalheAntigoScreenshotTest : public QtScreenshotTest {
protected:
  void NoDetalhe(const std::function<void(QWidget&, TF_Nota_Entrada_Detalhe&)>& confere) {
    ComponentPtr<TF_Nota_Entrada> lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(1.0)));
    WhenShown("F_Nota_Entrada_Detalhe", [&](QWidget& window) {
      TF_Nota_Entrada_Detalhe& detalhe = *lista->F_Nota_Entrada_Detalhe;
      struct FechaAoFim {
        TF_Nota_Entrada_Detalhe& f;
        ~FechaAoFim() {
          if (f.Visible()) f.SetModalResult(mrCancel);
        }
      } fecha{detalhe};
      confere(window, detalhe);
    });
    lista->B_AlteraClick(nullptr);
  }
};
