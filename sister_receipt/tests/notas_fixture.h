#pragma once
// A test's own database with the demo rows (the sister module's day: notes 89001-89015 entered
// today, server/demo/890_notas_entrada_irma.sql), open as "Data_Base", and the scripted driver.
// The list opens on today's finished notes of the connection's company (1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

class NotasIrmaTest : public testing::Test {
protected:
  NotasIrmaTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
  }
  ~NotasIrmaTest() override {
    lista.reset();
    Application->ProcessMessages();
    Application->OnException = std::move(previousHandler);
  }

  void Abre() {
    lista.reset();
    Application->ProcessMessages();  // a former list's detail form goes
    lista = MakeComponent<TF_NotasEntrada>(nullptr);
    lista->Show();
  }
  TF_NotasEntradaDetalhe& Detalhe() { return *lista->F_NotasEntradaDetalhe; }
  TQuery& Notas() { return lista->Q_Nota_Entrada; }

  // The sister demo's notes the list shows (89001-89099), in key order.
  std::string Chaves() {
    std::vector<long long> chaves;
    for (Notas().First(); !Notas().Eof(); Notas().Next()) {
      const long long c = Inteiro(Notas(), "SEQUENCIAL_NOTA_ENTRADA");
      if (c >= 89001 && c <= 89099) chaves.push_back(c);
    }
    std::sort(chaves.begin(), chaves.end());
    std::string texto;
    for (long long c : chaves) texto += (texto.empty() ? "" : ",") + std::to_string(c);
    return texto;
  }
  void Posiciona(int chave) {
    ASSERT_TRUE(Notas().Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave)))) << chave;
  }
  // One value of the database.
  std::string Valor(const std::string& sql) {
    TQuery q("Q_Valor");
    q.DatabaseName = "Data_Base";
    q.SQL.SetText(sql);
    q.Open();
    return q.IsEmpty() ? "<nenhuma linha>" : q.Fields(0).AsString();
  }
  // Opens note `chave` in the detail form as "&Altera" does, with the clerk's steps (which
  // end by closing the form).
  void NaNota(int chave, const std::function<void(recv::testing::FormScript&)>& passos) {
    Posiciona(chave);
    passos(ui.OnForm("F_NotasEntradaDetalhe"));
    UserInput::Click(*lista->B_Altera);
  }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_NotasEntrada> lista;

private:
  TExceptionEvent previousHandler;
};
