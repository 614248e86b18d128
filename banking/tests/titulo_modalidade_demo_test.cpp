// The modality form reached as the clerk reaches it on the demo rows: a note's title opened
// through the title list's entry, its "Modalidade Pagamento" tab, a row, "&Modifica". The
// detail form's own query feeds the form, so every column the form reads must be in it.
#include "banking/tests/titulo_demo_fixture.h"

#include "platform/db/query.h"

#include <string>
#include <vector>

namespace {

using TituloModalidadeDemoTest = TituloDemoTest;

// One demo row of each modality kind, opened from its title's tab: the form shows the row
// (its launch fields read, no field missing) and closes without writing.
TEST_F(TituloModalidadeDemoTest, EveryDemoModalityKindOpensFromItsTitlesTab) {
  struct Linha {
    std::string titulo, modalidade, id;
    int posicao;  // the row's place in the title's grid
  };
  std::vector<Linha> linhas;
  {
    TQuery q;
    q.DatabaseName = "Data_Base";
    q.SQL.SetText(
        "SELECT sequencial_titulo_pagar, modalidade_pagamento, id_titulo_pagar_modalidade, posicao FROM"
        " (SELECT m.*, row_number() OVER (PARTITION BY sequencial_titulo_pagar ORDER BY id_titulo_pagar_modalidade)"
        "         posicao,"
        "         row_number() OVER (PARTITION BY modalidade_pagamento ORDER BY sequencial_titulo_pagar,"
        "                            id_titulo_pagar_modalidade) n"
        "    FROM norva_fin.titulo_pagar_modalidade m) x"
        " WHERE n = 1 ORDER BY modalidade_pagamento");
    q.Open();
    for (; !q.Eof(); q.Next())
      linhas.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                        static_cast<int>(q.Fields(3).AsInteger())});
  }
  std::vector<std::string> tipos;
  for (const Linha& l : linhas) tipos.push_back(l.modalidade);
  // Title 40001 carries the credit, the DOC/TED and the bank slip; the others the DARF and PIX.
  ASSERT_EQ(tipos, (std::vector<std::string>{"01", "03", "16", "31", "45", "47"}));
  const std::string antes = server.scalar(
      "SELECT md5(string_agg(m::text, ',' ORDER BY id_titulo_pagar_modalidade))"
      " FROM norva_fin.titulo_pagar_modalidade m");
  for (const Linha& l : linhas) {
    SCOPED_TRACE(l.modalidade + " of title " + l.titulo);
    std::string lida;
    ui.OnForm("F_Titulo_Pagar_Detalhe")
        .SelectTab("PageControl1", "TabSheet4")
        .ClickRow("DBGrid3", l.posicao)
        .Click("SpeedButton2")
        .Close();
    ui.OnForm("F_Titulo_Pagar_Detalhe_Modalidade")
        .Do([&](TForm& f) {
          ASSERT_EQ(f.Owner(), F_Titulo_Pagar_Detalhe);
          TQuery& q = F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
          lida = q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsString() + "/" +
                 q.FieldByName("MODALIDADE_PAGAMENTO").AsString();
          // Columns only the launch forms read: the slip's bar-code kind and free field, the payer.
          for (const char* c : {"ID_TIPO_CODBAR", "CAMPO_LIVRE", "TIPO_DOCUMENTO", "NOSSO_NUMERO", "CNPJ_CPF_PAGADOR"})
            EXPECT_NE(q.FindField(c), nullptr) << c;
        })
        .Click("B_Sair");
    ChamaEntrada("TF_Titulo_Pagar", {.ChaveNota = l.titulo, .Tipo = "ALTERA"});
    ui.Verify();
    Application->ProcessMessages();
    EXPECT_EQ(lida, l.id + "/" + l.modalidade);
  }
  EXPECT_EQ(server.scalar("SELECT md5(string_agg(m::text, ',' ORDER BY id_titulo_pagar_modalidade))"
                          " FROM norva_fin.titulo_pagar_modalidade m"),
            antes)
      << "cancelled: nothing written";
}

}  // namespace
