#pragma once
// The older list open on the fixture's notes with its detail form, and the global search
// dialogs the detail form's lookups use.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/tests/nota_entrada_antiga_fixture.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include <functional>
#include <string>

class DetalheTest : public NotaEntradaAntigaDbTest {
protected:
  ~DetalheTest() override {
    lista.reset();
    for (TForm** f : {reinterpret_cast<TForm**>(&F_PesquisaGlobal), reinterpret_cast<TForm**>(&F_PesquisaGlobal5)})
      if (*f) {
        (*f)->Free();
        *f = nullptr;
      }
  }
  void Abre() {
    if (!F_PesquisaGlobal) Application->CreateForm(F_PesquisaGlobal);
    if (!F_PesquisaGlobal5) Application->CreateForm(F_PesquisaGlobal5);
    lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    detalhe = lista->F_Nota_Entrada_Detalhe;
    Reabre();
  }
  void Reabre() {
    lista->Q_Nota_Entrada.Close();
    lista->Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
    lista->Q_Nota_Entrada.Open();
  }
  void Posiciona(int chave) {
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave))));
  }
  // Opens the note in the detail form ("&Altera"), runs the step, and leaves without saving.
  void NaNota(int chave, const std::function<void(TQuery& nota)>& passo) {
    Posiciona(chave);
    ui.OnForm("F_Nota_Entrada_Detalhe")
        .Do([&](TForm&) { passo(*detalhe->MainTable); })
        .Do([&](TForm&) {
          if (detalhe->MainTable->State() != dsBrowse) detalhe->MainTable->Cancel();
          detalhe->MainTable->CancelUpdates();
        })
        .Close();
    lista->B_AlteraClick(nullptr);
    ui.Verify();
  }
  std::string S(const std::string& sql) { return server.scalar(sql); }

  ComponentPtr<TF_Nota_Entrada> lista;
  TF_Nota_Entrada_Detalhe* detalhe = nullptr;
};
