/*
 * Builds the database rows, the printer and the page-reading helpers that the layout tests share.
 * LayoutsDbTest loads the common rows once per test, after which a test runs the SQL from
 * SqlNotaLayout for each note it needs and hands the note's key to a layout with impressora. The
 * pages land in capture, where Celulas reads single cells and GoldenGrid supplies the stored text
 * to compare with. UsoInterno then tells whether the layout marked the note in the database.
 */
#pragma once
// Notes for the customer layouts on top of ImpressaoDbTest's company: a client whose entity
// has a phone and a CPF, payable titles of species 'TIT' (and one of another species that no
// layout prints), and a note generator with n items and observations of a given length.
#include <string>

#include "platform/report/rdprint.h"
#include "platform/report/testing/char_grid_text.h"
#include "platform/report/testing/report_capture.h"
#include "printing/tests/impressao_fixture.h"

inline const char* SqlLayouts() {
  // The UPDATE has no WHERE and has to come first: run after the INSERT, it would also overwrite
  // the phone and city of entity 14. Client 72 points at entity 11, which must already exist.
  // Materials 605 to 850 come from generate_series, with numbers padded to three digits so that
  // order by name equals order by number.
  return "UPDATE norva_ven.entidade SET codigo_entidade = id_entidade + 1000, fone = '(62) 3212-9988',"
         " cidade = 'GOIÂNIA';"
         "INSERT INTO norva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " uf, endereco, numero, bairro, cidade, cep, fone) VALUES"
         " (14, 1014, 'MARIA APARECIDA SOUZA', 'F', '381.205.764-62', '5544332', 'GO', 'RUA 7', '120', 'SETOR SUL',"
         "  'RIO VERDE', '75901000', '(64) 99811-2233');"
         "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES"
         " (71, 14, 'MARIA APARECIDA SOUZA', '38120576462', 'GO'), (72, 11, 'AGROPECUÁRIA VALE D''OURO LTDA',"
         " '07621438000136', 'GO');"
         "INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
         " (91, 'TIT', 'TÍTULO'), (92, 'DUP', 'DUPLICATA');"
         "INSERT INTO norva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES"
         " (503, 'ARAME GALVANIZADO 2,1MM', NULL), (504, 'BOTA DE BORRACHA BRANCA CANO LONGO NUMERO 42 ANTIDERRAPANTE',"
         " NULL);"
         "INSERT INTO norva_mat.material (codigo_material, nome) SELECT 600 + n, 'ITEM DE ESTOQUE ' || lpad(n::text, "
         "3, '0')"
         " FROM generate_series(5, 250) n;";
}

// Note `chave` of company 1 with `itens` items (four materials, then one material each, so the
// order by name is fixed; ICMS 12 on the first), `titulos` payable titles of 'TIT' and observations of `observacao`
// characters.
inline std::string SqlNotaLayout(int chave, int itens, int titulos, int observacao, int cliente = 71) {
  std::string obs;
  // Letters A to Z over and over, without a blank or line break, so a layout can cut this text
  // only by length.
  for (int i = 0; i < observacao; ++i) obs += static_cast<char>('A' + i % 26);
  std::string sql =
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,"
      " nota_entrada, serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada,"
      " total_produtos, frete, valor_total, peso_liquido, peso_bruto, especie_volumes, observacoes,"
      " sequencial_transportadora, origem) VALUES (" +
      std::to_string(chave) + ", 1, 21, " + std::to_string(cliente) + ", " + std::to_string(chave - 80000) +
      ", '1', 'NF', 41, 'F', '2026-12-14', '2026-12-15', 1234.5, 45, 1279.5, 980.25, 1010.5, 'CAIXA', " +
      (obs.empty() ? std::string("NULL") : "'" + obs + "'") + ", 31, 'M');";
  for (int i = 1; i <= itens; ++i) {
    // Items 1 to 4 take materials 501 to 504 and item 5 takes 605, so a note can have up to 250
    // items before the materials run out.
    const int material = i <= 4 ? 500 + i : 600 + i;
    // Item keys are the note's key times 100 plus i, so more than 100 items would run into the
    // keys of the next note. Item i has quantity i.5 and total i * 10 + 0.25: the total is not
    // quantity times price, and 20 items add up to 2100 + 5 = 2105,00.
    sql +=
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_natureza_operacao, unidade_entrada, quantidade_und, valor_unitario_item, valor_total, icms) VALUES (" +
        std::to_string(chave * 100 + i) + ", " + std::to_string(chave) + ", " + std::to_string(material) +
        ", 1101, 'UN', " + std::to_string(i) + ".5, 12.34, " + std::to_string(i * 10) + ".25, " +
        (i == 1 ? "12" : "0") + ");";
  }
  // Title i falls due i * 30 days after 2027-01-10, the first on 2027-02-09, with the value i *
  // 100 + 0.5. Keys are the note's key times 10 plus i, and the ending 9 is taken below, so a note
  // can have at most 8 titles.
  for (int i = 1; i <= titulos; ++i)
    sql +=
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo,"
        " sequencial_especie_titulo, data_vencimento, valor, sequencial_nota_entrada) VALUES (" +
        std::to_string(chave * 10 + i) + ", 1, '" + std::to_string(chave - 80000) + "/" + std::to_string(i) +
        "', 91, DATE '2027-01-10' + " + std::to_string(i * 30) + ", " + std::to_string(i * 100) + ".5, " +
        std::to_string(chave) + ");";
  // Added to every note, even with titulos 0, so a layout that did not filter by species would
  // show it.
  sql +=
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo,"
      " sequencial_especie_titulo, data_vencimento, valor, sequencial_nota_entrada) VALUES (" +
      std::to_string(chave * 10 + 9) + ", 1, 'DUP-1', 92, DATE '2027-01-10', 1, " + std::to_string(chave) + ");";
  // Two tax rows that do not depend on the items: 12% of 1000 is 120 and 5% of 1000 is 50.
  sql +=
      "INSERT INTO norva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,"
      " codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES (" +
      std::to_string(chave * 10) + ", " + std::to_string(chave) + ", 1, 1, 1000, 12, 120), (" +
      std::to_string(chave * 10 + 1) + ", " + std::to_string(chave) + ", 2, 1, 1000, 5, 50);";
  return sql;
}

class LayoutsDbTest : public ImpressaoDbTest {
protected:
  // The base class is built first, so its company and entities are there for these statements; a
  // test class's own constructor runs later and can change the rows again.
  LayoutsDbTest() { server.exec(SqlLayouts()); }

  // A NULL mark comes back as "-", which keeps a note not yet marked apart from one marked "I".
  std::string UsoInterno(int chave) {
    return server.scalar(
        "SELECT coalesce(uso_interno, '-') FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
        std::to_string(chave));
  }

  // Built before the printer and destroyed after it, so the capture exists for as long as the
  // printer does.
  TReportCapture capture;
  TRDprint impressora;
};

#include <fstream>
#include <sstream>

// The golden grid of printing/tests/golden/<nome>.txt; RECV_GOLDEN_WRITE=1 writes it from the
// run instead (then read it against the form's tables before committing it).
inline std::string GoldenGrid(const std::string& nome, const std::string& atual) {
  const std::string caminho = std::string(RECV_SOURCE_DIR) + "/printing/tests/golden/" + nome + ".txt";
  // Any value of the variable counts, even 0. The temporary stream closes at the end of this
  // statement, so the read below sees the whole file and the comparison holds on such a run.
  if (std::getenv("RECV_GOLDEN_WRITE")) std::ofstream(caminho) << atual;
  std::ifstream arquivo(caminho);
  std::stringstream texto;
  // A golden file that does not exist reads as empty text, so the test fails instead of passing
  // unnoticed.
  texto << arquivo.rdbuf();
  return texto.str();
}

// The `tamanho` cells from (linha, coluna) of a page's grid text.
inline std::string Celulas(const TCharGridPage& pagina, int linha, int coluna, int tamanho) {
  const std::string texto = CharGridPageText(pagina);
  const std::string marca = (linha < 10 ? "0" : "") + std::to_string(linha) + "|";
  const auto inicio = texto.find(marca);
  // Lines without text are left out of the grid text, so a line not found counts as empty.
  if (inicio == std::string::npos) return {};
  // Decoded to code points, because a column is one character and an accented letter takes two
  // bytes in UTF-8.
  const std::u32string celulas =
      DecodeUtf8(texto.substr(inicio + marca.size(), texto.find('\n', inicio) - inicio - marca.size()));
  std::string saida;
  // coluna counts from 1 and the index from 0: in "03|    ABxyEF", column 5 with tamanho 2 gives
  // "AB". The result is shorter, or empty, where the line ends early, but blanks inside the line
  // are kept.
  for (int c = coluna - 1; c < coluna - 1 + tamanho && c < static_cast<int>(celulas.size()); ++c)
    AppendUtf8(saida, celulas[static_cast<std::size_t>(c)]);
  return saida;
}
