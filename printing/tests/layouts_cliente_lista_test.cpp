// The Morvanta and Varnesca layouts on the calling list's row: their pages against golden
// grids, the item limits, the observations line by line after the items, the list row's client
// and carrier, a note and row without carrier ("O Mesmo"), the preview.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Morvanta.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Varnesca.h"
#include "printing/tests/layouts_fixture.h"
#include "printing/tests/lista_de_teste.h"

namespace {

// One row per layout, so the tests below put both through the same checks and take their line
// numbers from here.
struct TForma {
  const char* nome;
  void (*imprime)(TComponent*, TRDprint*, double);
  // primeiraLinha holds the first item and limite is the most items a note may have, so the last
  // allowed item stands on primeiraLinha + limite - 1: 32 + 20 - 1 = 51 for Morvanta, 25 + 11 - 1
  // = 35 for Varnesca.
  int colunas, primeiraLinha, limite, colunaObservacao;
};

const TForma Formas[] = {{"morvanta", &imprime_nota_entrada_morvanta, 175, 32, 20, 2},
                         {"varnesca", &imprime_nota_entrada_varnesca, 83, 25, 11, 8}};

class ClienteLista : public LayoutsDbTest {
protected:
  // Runs after the base class has inserted client 71, which the first UPDATE needs. The product
  // row carries material code 501, the material of the first item in a generated note.
  ClienteLista() {
    server.exec(
        "UPDATE norva_fin.cliente SET endereco = 'RUA 7', numero = '120', bairro = 'SETOR SUL',"
        " inscricao_estadual = '5544332', cidade = 'RIO VERDE', cep = '75901000', fone = '(64) 99811-2233'"
        " WHERE codigo_cliente = 71;"
        "UPDATE norva_fis.classificacao_fiscal SET codigo_classificacao = 'B207' WHERE id_classificacao_fiscal = 61;"
        "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material,"
        " id_classificacao_fiscal) VALUES (88901, '501', 'SAL MINERAL', 501, 61)");
  }
  // observacoes is an SQL expression, not plain text: it goes into the UPDATE unquoted, so it can
  // build line breaks with chr(). An empty string leaves the NULL that SqlNotaLayout wrote.
  void Nota(int chave, int itens, const std::string& observacoes) {
    server.exec(SqlNotaLayout(chave, itens, 0, 0));
    if (!observacoes.empty())
      server.exec("UPDATE norva_mat.nota_entrada SET observacoes = " + observacoes +
                  " WHERE sequencial_nota_entrada = " + std::to_string(chave));
    lista = MakeComponent<TListaDeTeste>(nullptr, chave);
  }
  // Three breaks, one CR LF and two bare LF, make four lines; the CR LF has to count as a single
  // break, or an empty line would follow the first.
  static std::string QuatroLinhas() {
    return "'CONFERIDA NA RECEPCAO' || chr(13) || chr(10) || 'LOTE 77' || chr(10) || 'SEM AVARIAS' || chr(10) ||"
           " 'PALETE 3'";
  }
  ComponentPtr<TListaDeTeste> lista;
};

TEST_F(ClienteLista, PagesWithTheListsClientAndTheObservationsAfterTheItems) {
  // Raised before each note, so every form prints a note of its own that starts unmarked.
  int chave = 88900;
  for (const TForma& forma : Formas) {
    SCOPED_TRACE(forma.nome);
    Nota(++chave, 3, QuatroLinhas());
    forma.imprime(lista.get(), &lista->Impressora, chave);
    ASSERT_EQ(capture.Grids.size(), 1u);
    EXPECT_EQ(capture.Grids[0].Setup.Columns, forma.colunas);
    ASSERT_EQ(capture.Previews.size(), 1u) << "shown in the preview";
    const TCharGridPage& pagina = capture.Grids[0].Pages[0];
    for (int k = 0; k < 4; ++k)
      EXPECT_NE(Celulas(pagina, forma.primeiraLinha + 3 + k, forma.colunaObservacao, 3), "") << k;
    EXPECT_EQ(Celulas(pagina, forma.primeiraLinha + 7, forma.colunaObservacao, 3), "");
    const std::string texto = CharGridText(capture.Grids[0]);
    EXPECT_EQ(texto, GoldenGrid(std::string(forma.nome) + "_3_itens_4_linhas_observacao", texto));
    EXPECT_EQ(UsoInterno(chave), "I");
    // The next form again expects exactly one grid and one preview, so this form's are dropped.
    capture.Grids.clear();
    capture.Previews.clear();
  }
}

TEST_F(ClienteLista, TheItemLimitOfEachForm) {
  int chave = 88910;
  for (const TForma& forma : Formas) {
    SCOPED_TRACE(forma.nome);
    Nota(++chave, forma.limite, "");
    forma.imprime(lista.get(), &lista->Impressora, chave);
    ASSERT_EQ(capture.Grids.size(), 1u);
    EXPECT_NE(Celulas(capture.Grids[0].Pages[0], forma.primeiraLinha + forma.limite - 1, 1, 8), "");
    capture.Grids.clear();

    Nota(++chave, forma.limite + 1, "");
    // The expected message is set up before the print, because the layout shows it while it runs
    // and then aborts.
    ui.ExpectMessage("A nota possui mais itens que o permitido!").OfType(mtInformation).Answer(mrOk);
    EXPECT_THROW(forma.imprime(lista.get(), &lista->Impressora, chave), EAbort);
    ui.Verify();
    EXPECT_TRUE(capture.Grids.empty());
    // "-" stands for a NULL mark: a refused note must not count as printed.
    EXPECT_EQ(UsoInterno(chave), "-");
  }
}

// The list row gives client and fallback carrier: a row without client prints nothing; a note
// and row without carrier print "O Mesmo".
TEST_F(ClienteLista, TheListRowsClientAndCarrier) {
  int chave = 88920;
  for (const TForma& forma : Formas) {
    SCOPED_TRACE(forma.nome);
    Nota(++chave, 1, "");
    server.exec("UPDATE norva_mat.nota_entrada SET codigo_cliente = NULL WHERE sequencial_nota_entrada = " +
                std::to_string(chave));
    // Built again after the UPDATE, so the print cannot work from a row that the list made by Nota
    // may have read before it.
    lista = MakeComponent<TListaDeTeste>(nullptr, chave);
    // No exception is expected here: without a client the export returns quietly, with no page and
    // no mark.
    forma.imprime(lista.get(), &lista->Impressora, chave);
    EXPECT_TRUE(capture.Grids.empty());
    EXPECT_EQ(UsoInterno(chave), "-");

    Nota(++chave, 1, "");
    server.exec("UPDATE norva_mat.nota_entrada SET sequencial_transportadora = NULL WHERE sequencial_nota_entrada = " +
                std::to_string(chave));
    lista = MakeComponent<TListaDeTeste>(nullptr, chave);
    forma.imprime(lista.get(), &lista->Impressora, chave);
    ASSERT_EQ(capture.Grids.size(), 1u);
    const std::string texto = CharGridText(capture.Grids[0]);
    EXPECT_NE(texto.find("O Mesmo"), std::string::npos);
    // This is what MascaraCpfCnpj gives for an empty number: the separators alone.
    EXPECT_NE(texto.find("..-"), std::string::npos);
    EXPECT_EQ(UsoInterno(chave), "I");
    capture.Grids.clear();
    capture.Previews.clear();
  }
  // Another owner than a list is refused.
  EXPECT_THROW(imprime_nota_entrada_morvanta(nullptr, &impressora, chave), Exception);
}

}  // namespace
