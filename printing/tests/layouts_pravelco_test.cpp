// The Pravelco layout: numbered on its first print (the number not printed), pages of 14 then
// 13 items with the carried totals, the set-up's answer used.
#include "platform/base/exceptions.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Pravelco.h"
#include "printing/tests/layouts_fixture.h"
#include "printing/tests/lista_de_teste.h"

namespace {

class Pravelco : public LayoutsDbTest {
protected:
  Pravelco() {
    server.exec(
        "INSERT INTO norva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 4511);"
        "UPDATE norva_fin.cliente SET endereco = 'RUA 7', numero = '120', bairro = 'SETOR SUL',"
        " inscricao_estadual = '5544332', cidade = 'RIO VERDE', cep = '75901000', fone = '(64) 99811-2233'"
        " WHERE codigo_cliente = 71");
  }

  void Nota(int chave, int itens) {
    server.exec(SqlNotaLayout(chave, itens, 0, 0));
    server.exec(
        "UPDATE norva_mat.nota_entrada SET observacoes = 'CONFERIDA NA RECEPCAO' || chr(10) || 'LOTE 77'"
        " WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
    lista = MakeComponent<TListaDeTeste>(nullptr, chave);
  }

  std::string Numero(int chave) {
    return server.scalar(
        "SELECT nota_entrada || ' ' || coalesce(uso_interno, '-') || ' ' ||"
        " (SELECT sequencia_nota FROM norva_mat.nota_saida_sequencia WHERE codigo_empresa = 1)"
        " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
  }

  // The item lines (code at column 1) of each page.
  static std::vector<std::vector<int>> LinhasDosItens(const TCharGridDocument& grade) {
    std::vector<std::vector<int>> paginas;
    for (const TCharGridPage& pagina : grade.Pages) {
      std::vector<int> linhas;
      for (const TCharGridText& t : pagina.Texts)
        if (t.Column == 1 && t.Line >= 22 && t.Line <= 40 && !t.Text.starts_with("DE TRANSPORTE"))
          linhas.push_back(t.Line);
      paginas.push_back(linhas);
    }
    return paginas;
  }

  static std::vector<int> Faixa(int de, int ate) {
    std::vector<int> linhas;
    for (int l = de; l <= ate; ++l) linhas.push_back(l);
    return linhas;
  }

  ComponentPtr<TListaDeTeste> lista;
};

TEST_F(Pravelco, FifteenItemsGoldenGridAndTheNumberingOnce) {
  Nota(88801, 15);
  imprime_nota_entrada_pravelco(lista.get(), &lista->Impressora, 88801);
  EXPECT_EQ(Numero(88801), "4512 I 4512");
  EXPECT_EQ(lista->Q_Nota.FieldByName("NOTA_ENTRADA").AsFloat(), 4512);
  EXPECT_FALSE(lista->Q_Nota.UpdatesPending());
  ASSERT_EQ(capture.Grids.size(), 1u);
  EXPECT_EQ(capture.SetupsShown.size(), 1u);
  const std::string texto = CharGridText(capture.Grids[0]);
  EXPECT_EQ(texto, GoldenGrid("pravelco_15_itens", texto));
  EXPECT_EQ(texto.find("4512"), std::string::npos);  // the number is not printed

  imprime_nota_entrada_pravelco(lista.get(), &lista->Impressora, 88801);
  EXPECT_EQ(Numero(88801), "4512 I 4512");
  EXPECT_EQ(CharGridText(capture.Grids.back()), texto);
}

TEST_F(Pravelco, PagesOfFourteenThenThirteenItems) {
  const struct {
    int itens;
    std::vector<std::vector<int>> linhas;
  } casos[] = {
      {14, {Faixa(22, 35)}},
      {15, {Faixa(22, 35), {24}}},
      {28, {Faixa(22, 35), Faixa(24, 36), {24}}},
  };
  int chave = 88810;
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.itens) + " itens");
    Nota(++chave, caso.itens);
    imprime_nota_entrada_pravelco(lista.get(), &lista->Impressora, chave);
    EXPECT_EQ(LinhasDosItens(capture.Grids.back()), caso.linhas);
  }
  // Totals all 0: no carry lines, and every page holds 14 items (the last break leaves the
  // totals to a page of their own, as a page that ends full does).
  Nota(88820, 28);
  server.exec("UPDATE norva_mat.item_entrada SET valor_total = 0 WHERE sequencial_nota_entrada = 88820");
  imprime_nota_entrada_pravelco(lista.get(), &lista->Impressora, 88820);
  EXPECT_EQ(LinhasDosItens(capture.Grids.back()), (std::vector<std::vector<int>>{Faixa(22, 35), Faixa(23, 36), {}}));
  EXPECT_EQ(CharGridText(capture.Grids.back()).find("DE TRANSPORTE"), std::string::npos);
}

TEST_F(Pravelco, ACancelledSetupNumbersAndPrintsNothing) {
  Nota(88830, 3);
  capture.OnSetup = [](TPrinterSetupChoice&) { return false; };
  EXPECT_THROW(imprime_nota_entrada_pravelco(lista.get(), &lista->Impressora, 88830), EAbort);
  EXPECT_EQ(Numero(88830), "8830 - 4511");
  EXPECT_TRUE(capture.Grids.empty());
}

}  // namespace
