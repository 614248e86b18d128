// The finished-note list over the demo day: its filters, the columns it computes, the
// colours, the title click, the document-number mask, and the commands that open other forms.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_Consultar_Eventos_NFe.h"
#include "sister_receipt/U_HistoricoAlteracaoNFEntrada.h"

#include "core/call_registry.h"
#include "platform/base/format.h"
#include "platform/ui/user_input.h"

#include <array>
#include <cmath>

namespace {

// Runs the list form against a database seeded for the test, with the fixture supplying the
// connection, the form and the scripted driver. A test changes rows by SQL or works the form's
// controls, then reads the result back from the list's own query. Settings the list needs while
// opening are written before Abre, and a later change to the data shows once b_executa runs the
// query again. Commands that act on one note need Posiciona first, and the script or message a
// click will raise is queued before that click.
class ListaIrmaTest : public NotasIrmaTest {};

TEST_F(ListaIrmaTest, EachBoxListsItsSituationAndOpenDivergentOrWarnedNotesNever) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET data_baixa_divergencia = localtimestamp WHERE sequencial_nota_entrada = "
      "89006");
  Abre();
  // The opening statement carries no ordering, so row order is up to the server. Chaves sorts the
  // keys itself, which keeps the comparisons below independent of it.
  EXPECT_EQ(Notas().SQL.Text().find("ORDER BY"), std::string::npos);
  // 89006 ('D' with its divergences written off), 89007 'A', 89008 'D', 89009 'V' never show.
  EXPECT_EQ(Chaves(), "89001,89002,89003,89004,89005,89010,89011,89012,89013");
  struct Caso {
    TCheckBox* TF_NotasEntrada::*caixa;
    const char* chaves;
  };
  // The three lists split the nine keys above without overlap, seven closed, one cancelled and one
  // denied. A note therefore answers to exactly one box here.
  const Caso casos[] = {{&TF_NotasEntrada::CkbFechadas, "89001,89002,89003,89010,89011,89012,89013"},
                        {&TF_NotasEntrada::CkbCanceladas, "89004"},
                        {&TF_NotasEntrada::CkbDenegadas, "89005"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chaves);
    // Clicks just the boxes whose state differs from the wanted one, so whatever the previous case
    // left, caso.caixa ends up ticked alone. Clicking every box blindly would toggle the wrong
    // ones.
    for (const Caso& outro : casos)
      if ((lista.get()->*outro.caixa)->Checked() != (outro.caixa == caso.caixa))
        UserInput::Click(*(lista.get()->*outro.caixa));
    UserInput::Click(*lista->b_executa);
    EXPECT_EQ(Chaves(), caso.chaves);
  }
  // The last case left CkbDenegadas as the one ticked box, so this click clears it and no
  // situation is selected. The query must then return nothing rather than drop the filter.
  UserInput::Click(*lista->CkbDenegadas);
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "") << "every box cleared";
}

TEST_F(ListaIrmaTest, CompanyPeriodAndCategoryRightsChooseTheRows) {
  Abre();
  EXPECT_EQ(lista->Combo_Empresa->Text(), "(01) FRIGORÍFICO SERRA DOURADA LTDA");
  // Choosing the entry for all companies adds 89014 and 89015, the two notes missing from the
  // company's own list.
  lista->Combo_Empresa->ChooseItem(lista->Combo_Empresa->Items().IndexOf("<Todas>"));
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "89001,89002,89003,89004,89005,89010,89011,89012,89013,89014,89015");

  // Yesterday alone: nothing of today's day.
  UserInput::Type(*lista->AdrockDateTimeEdit2, FormatDateTime("dd/mm/yyyy", std::floor(Now()) - 1));
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "");
  UserInput::Type(*lista->AdrockDateTimeEdit2, FormatDateTime("dd/mm/yyyy", std::floor(Now())));

  // A category kept for some users hides its notes from the others.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 1"
      " WHERE sequencial_categoria_entrada = 2004");
  // Note 89010 is the one that drops out, as category 2004 now asks for a user right and nobody
  // has been given one. The row inserted next, under the upper-cased database user, brings it
  // back.
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "89001,89002,89003,89004,89005,89011,89012,89013,89014,89015");
  server.exec(
      "INSERT INTO norva_mat.categoria_entrada_usuario (sequencial_categoria_entrada, username)"
      " VALUES (2004, upper(current_user))");
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "89001,89002,89003,89004,89005,89010,89011,89012,89013,89014,89015");
}

TEST_F(ListaIrmaTest, ComputedColumnsOfBothBranches) {
  // Two letters beside the demo's two of NF-e 89001.
  server.exec(
      "INSERT INTO norva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal) VALUES (1, 89001), (2, 89001)");
  Abre();
  struct Caso {
    int chave;
    const char* origem;
    int devolucao;
    int cce;
    int emitente;
    int historico;
    int automatica;
    const char* situacao;
    const char* modo;
    const char* remetente;
  };
  const Caso casos[] = {
      {89001, "", 0, 0, 1, 1, 0, "Fechada", "", "AGROPECUÁRIA VALE DO ARAGUAIA LTDA"},
      {89002, "", 0, 0, 1, 1, 0, "Fechada", "", "EMBALAGENS PLANALTO INDÚSTRIA E COMÉRCIO LTDA"},
      {89003, "", 0, 4, 0, 0, 1, "Autorizada", "Normal", "AGROPECUÁRIA VALE DO ARAGUAIA LTDA"},
      {89004, "", 0, 0, 1, 0, 0, "Cancelada", "", "COMERCIAL DE SAL MINERAL BOA ESPERANÇA LTDA"},
      {89010, "DEVOLUCAO", 89001, 0, 1, 0, 0, "Fechada", "", "JOSÉ CARLOS PEREIRA DA SILVA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.chave);
    // The inserted letters point at NF-e 89001, which belongs to note 89003 and not to the note
    // with the same number. That is why 89003 counts 2 + 2 = 4 while note 89001 stays at 0.
    Posiciona(c.chave);
    EXPECT_EQ(Texto(Notas(), "DESC_ORIGEM"), c.origem);
    EXPECT_EQ(Inteiro(Notas(), "ID_DEVOLUCAO_CLIENTE"), c.devolucao);
    EXPECT_EQ(Inteiro(Notas(), "CCE"), c.cce);
    EXPECT_EQ(Inteiro(Notas(), "EMITENTE"), c.emitente);
    EXPECT_EQ(Inteiro(Notas(), "HISTORICO"), c.historico);
    EXPECT_EQ(Inteiro(Notas(), "AUTOMATICA"), c.automatica);
    EXPECT_EQ(Texto(Notas(), "DESC_SITUACAO"), c.situacao);
    EXPECT_EQ(Texto(Notas(), "DESC_FORMA_EMISSAO"), c.modo);
    EXPECT_EQ(Texto(Notas(), "NOME_CLIENTE_FORNECEDOR"), c.remetente);
  }
  Posiciona(89003);
  // Only the leading user name and its space are compared, seven characters, because the rest of
  // the text is not fixed by the test.
  EXPECT_EQ(Texto(Notas(), "CRIACAO").substr(0, 7), "MSLIMA ");
  EXPECT_EQ(Notas().FieldByName("VALOR_TOTAL").DisplayText(), "284.300,00");
  // The mask has places for 44 digits, the length of an NF-e access key. Its second part, 0, keeps
  // the punctuation out of the stored value.
  EXPECT_EQ(Notas().FieldByName("CHAVE_ACESSO_NFE").EditMask,
            "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
}

TEST_F(ListaIrmaTest, TheLetterCountFollowsTheLettersAndTheNotesNfe) {
  // Note 89003 is NF-e 89001's, which has the demo's two letters.
  Abre();
  // The steps build on one another, so their order matters. From two letters, the insert gives
  // NF-e 89001 a third; moving letter 1 away leaves 2; the note then switches to NF-e 89002, which
  // holds letters 1 and 2; deleting letter 2 leaves 1; a note without an NF-e counts 0; back on
  // 89001 the demo's two return; and the truncate ends at 0.
  const struct {
    const char* sql;
    int cce;
  } passos[] = {
      {"INSERT INTO norva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal) VALUES (1, 89001), (2, 89002)", 3},
      {"UPDATE norva_nfe.nota_fiscal_cce SET id_nota_fiscal = 89002 WHERE id_nota_fiscal_cce = 1", 2},
      {"UPDATE norva_mat.nota_entrada SET id_nota_fiscal = 89002 WHERE sequencial_nota_entrada = 89003", 2},
      {"DELETE FROM norva_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce = 2", 1},
      {"UPDATE norva_mat.nota_entrada SET id_nota_fiscal = NULL WHERE sequencial_nota_entrada = 89003", 0},
      {"UPDATE norva_mat.nota_entrada SET id_nota_fiscal = 89001 WHERE sequencial_nota_entrada = 89003", 2},
      {"TRUNCATE norva_nfe.nota_fiscal_cce", 0},
  };
  for (const auto& passo : passos) {
    SCOPED_TRACE(passo.sql);
    server.exec(passo.sql);
    // Each step changes the tables behind the open list, so the query has to run again, and the
    // note is located afresh in the new result.
    UserInput::Click(*lista->b_executa);
    Posiciona(89003);
    EXPECT_EQ(Inteiro(Notas(), "CCE"), passo.cce);
  }
}

TEST_F(ListaIrmaTest, SituationColoursComeFromTheServerAndAWrittenOffNoteDrawsClosed) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET data_baixa_divergencia = localtimestamp WHERE sequencial_nota_entrada = "
      "89004");
  Abre();
  EXPECT_EQ(lista->CkbFechadas->Caption(), "Fechadas");
  EXPECT_EQ(lista->CkbFechadas->Font()->Color(), clNavy);
  EXPECT_EQ(lista->CkbCanceladas->Font()->Color(), clGray);
  EXPECT_EQ(lista->CkbDenegadas->Font()->Color(), clPurple);
  const auto cor = [&](int chave) {
    Posiciona(chave);
    TColor desenhada = clNone;
    // The canvas font keeps its colour between calls. Setting it to black first proves that the
    // colour read afterwards came from this row's draw and not from the row before.
    lista->DBGrid1->Canvas()->Font()->SetColor(clBlack);
    lista->DBGrid1DrawColumnCell(nullptr, {}, 0, lista->DBGrid1->Columns(0), {});
    desenhada = lista->DBGrid1->Canvas()->Font()->Color();
    return desenhada;
  };
  EXPECT_EQ(cor(89001), clNavy);
  EXPECT_EQ(cor(89005), clPurple);
  EXPECT_EQ(cor(89004), clNavy) << "cancelled with divergences written off counts as closed";
  // With closed and denied unticked, 89004 is still listed. The write-off changes the colour it is
  // drawn in, while the filter goes on treating it as cancelled.
  UserInput::Click(*lista->CkbFechadas);
  UserInput::Click(*lista->CkbDenegadas);
  UserInput::Click(*lista->b_executa);
  EXPECT_EQ(Chaves(), "89004");
}

TEST_F(ListaIrmaTest, ATitleClickWrapsTheStatementAndOrdersAscending) {
  Abre();
  lista->DBGrid1TitleClick(lista->DBGrid1->ColumnByFieldName("VALOR_TOTAL"));
  // rfind with position 0 tests for a prefix, so the original statement must sit inside the outer
  // SELECT from the very first character.
  EXPECT_EQ(Notas().SQL.Text().rfind("SELECT * FROM (", 0), 0u);
  // Starting at -1, below the amounts expected here, lets the first row pass, and from then on
  // each total must be at least the one before it. Equal totals are allowed.
  double anterior = -1;
  for (Notas().First(); !Notas().Eof(); Notas().Next()) {
    EXPECT_GE(Num(Notas(), "VALOR_TOTAL"), anterior);
    anterior = Num(Notas(), "VALOR_TOTAL");
  }
  // Sorting by a second column must replace the first order, which puts the lowest document
  // number, 322, on the first row.
  lista->DBGrid1TitleClick(lista->DBGrid1->ColumnByFieldName("NOTA_ENTRADA"));
  Notas().First();
  EXPECT_EQ(Inteiro(Notas(), "NOTA_ENTRADA"), 322);
}

TEST_F(ListaIrmaTest, Country5860TakesTheCompanysDocumentMask) {
  server.exec(
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860;"
      "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, mascara_numero_documento)"
      " VALUES (1, '000-000-0000000') ON CONFLICT (codigo_empresa) DO UPDATE SET mascara_numero_documento = "
      "excluded.mascara_numero_documento");
  Abre();
  // The mask has to reach both properties: DisplayFormat for the number as shown and EditMask for
  // the number as typed.
  EXPECT_EQ(Notas().FieldByName("NOTA_ENTRADA").DisplayFormat, "000-000-0000000");
  EXPECT_EQ(Notas().FieldByName("NOTA_ENTRADA").EditMask, "000-000-0000000");
}

// The history command follows the rows the note has, counted again when the cursor reaches
// a note: nothing is posted by a scroll.
TEST_F(ListaIrmaTest, TheHistoryCommandFollowsTheNotesRowsWithoutPostingAndShowsThem) {
  Abre();
  Posiciona(89004);
  EXPECT_FALSE(lista->btnHistorico->Enabled());
  server.exec(
      "INSERT INTO norva_mat.historico_alteracao_nf_entrada (id_historico_alteracao, sequencial_nota_entrada,"
      " data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo)"
      " VALUES (1, 89004, localtimestamp, 'MSLIMA', 'NOTA_ENTRADA', 'OBSERVACOES', repeat('x', 300), NULL)");
  // The rows are counted when the cursor arrives at a note, so the test leaves 89004 and comes
  // back. Staying on it would leave the button as it was before the insert.
  Posiciona(89005);
  Posiciona(89004);
  EXPECT_TRUE(lista->btnHistorico->Enabled());
  EXPECT_TRUE(lista->Histrico1->Enabled());
  EXPECT_EQ(Notas().State(), dsBrowse);
  EXPECT_FALSE(Notas().UpdatesPending());

  ui.OnForm("F_HistoricoAlteracaoNFEntrada")
      .Do([](TForm& f) {
        auto& h = dynamic_cast<TF_HistoricoAlteracaoNFEntrada&>(f);
        EXPECT_EQ(h.Q_Historico.RecordCount(), 1);
        // The stored text has 300 characters and the history form's query delivers the first 255.
        // The null new value must stay null rather than turn into an empty string.
        EXPECT_EQ(Texto(h.Q_Historico, "VALOR_ANTERIOR"), std::string(255, 'x'));
        EXPECT_TRUE(h.Q_Historico.FieldByName("VALOR_NOVO").IsNull());
        EXPECT_EQ(h.DBGrid1->Columns(4)->TitleCaption(), "Valor Anterior");
      })
      .Close();
  UserInput::Click(*lista->btnHistorico);

  Posiciona(89001);
  ui.OnForm("F_HistoricoAlteracaoNFEntrada")
      .Do([](TForm& f) {
        auto& h = dynamic_cast<TF_HistoricoAlteracaoNFEntrada&>(f);
        EXPECT_EQ(h.Q_Historico.RecordCount(), 2);
        EXPECT_EQ(Texto(h.Q_Historico, "NOME_CAMPO"), "DATA_EMISSAO") << "oldest first";
        // Sorted by field name, DATA_EMISSAO comes before OBSERVACOES, so the last row tells the
        // new order.
        h.DBGrid1TitleClick(h.DBGrid1->ColumnByFieldName("NOME_CAMPO"));
        h.Q_Historico.Last();
        EXPECT_EQ(Texto(h.Q_Historico, "NOME_CAMPO"), "OBSERVACOES");
      })
      .Close();
  UserInput::Click(*lista->btnHistorico);
}

TEST_F(ListaIrmaTest, TheManagerCommandNeedsAnNfeAndReachesTheManagerByName) {
  Abre();
  Posiciona(89001);
  ui.ExpectMessage("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!")
      .OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);

  Posiciona(89002);
  // While no entry is registered under TF_eDoc, the command ends in the unavailable-function
  // message and leaves the list's query open.
  ui.ExpectMessage(std::string(MensagemFuncaoIndisponivel)).OfType(mtInformation);
  UserInput::Click(*lista->BtneDoc);
  EXPECT_TRUE(Notas().Active());

  TArgumentosChamada recebidos;
  int chamadas = 0;
  // The callback records its arguments in locals held by reference, so it must be removed before
  // the test returns. It opens no form and answers nullptr, which the command has to accept.
  RegistraEntrada("TF_eDoc", [&](const TArgumentosChamada& a) -> TForm* {
    recebidos = a;
    ++chamadas;
    return nullptr;
  });
  UserInput::Click(*lista->BtneDoc);
  RemoveEntrada("TF_eDoc");
  EXPECT_EQ(chamadas, 1);
  EXPECT_EQ(recebidos.Tipo, "NFe");
  EXPECT_EQ(recebidos.ChaveNota, "89002");
  EXPECT_EQ(recebidos.Documento, "Ex_F_Nota_Entrada_Novo");
  EXPECT_EQ(recebidos.Empresa, 1);
  EXPECT_TRUE(recebidos.Modal);
}

TEST_F(ListaIrmaTest, EventsNeedAnOwnIssuedNfeAndTheLetterCountIsWrittenIntoTheRow) {
  Abre();
  // Both notes are rejected for the same reason, since their EMITENTE is 1. Note 89003, with
  // EMITENTE 0, is the one that gets through.
  for (int chave : {89001, 89002}) {
    Posiciona(chave);
    ui.ExpectMessage("Atenção! somente é possível visualizar eventos de NF-e com emissão própria.").OfType(mtWarning);
    UserInput::Click(*lista->btnEventos);
  }
  // The own-issued NF-e's events open on it.
  Posiciona(89003);
  ui.OnForm("F_Consultar_Eventos_NFe")
      .Do([](TForm& f) {
        EXPECT_EQ(Inteiro(dynamic_cast<TF_Consultar_Eventos_NFe&>(f).Q_NFe, "ID_NOTA_FISCAL"), 89001);
      })
      .Click("B_Visualiza");
  UserInput::Click(*lista->btnEventos);

  // Letters sent since the list opened: the count goes into the row, through the header
  // checks (the note's key agrees with today's emission only on today's demo; the key field
  // of the detail is not enabled outside it).
  server.exec(
      "INSERT INTO norva_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, sequencial_evento)"
      " VALUES (1, 89001, 3)");
  ui.OnForm("F_CartaCorrecaoEletronica").Click("B_Sair");
  UserInput::Click(*lista->btnCartaCorrecao);
  // No b_executa runs in between, so the new count can only have been written into the current
  // row. The browse state shows that no edit is left open behind it.
  EXPECT_EQ(Inteiro(Notas(), "CCE"), 3);  // the demo's two letters and this one
  EXPECT_EQ(Notas().State(), dsBrowse);
}

}  // namespace
