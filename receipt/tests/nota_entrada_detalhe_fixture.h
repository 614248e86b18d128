/*
 * Seeds the database for the detail form's tests, opens the list that owns the form and offers
 * helpers that add rows. The constructor writes the master data and registers the forms; a test
 * then adds items and titles, calls AbreLista, moves the list with Posiciona and reaches the form
 * through Detalhe. The member lista is shared by these steps, so AbreLista must come before
 * Posiciona and Detalhe.
 */
#pragma once
// The goods-receipt list's fixture with the detail form registered: the list opens over its
// notes (101 A, 102 D, 103 V, 104 F ...) and creates the detail form; materials 501 and 502
// in warehouses 601 (company 1, active), 602 (company 1, material 502 inactive) and 603
// (company 2).
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt/U_Nota_Entrada_Novo.h"
#include "receipt/entradas_recepcao.h"
#include "receipt/tests/nota_entrada_lista_fixture.h"

#include "core/call_registry.h"
#include "core/nota_entrada_lista.h"

class NotaEntradaDetalheDbTest : public NotaEntradaListaDbTest {
protected:
  NotaEntradaDetalheDbTest() {
    server.exec(
        "UPDATE norva.config_norva SET ativa_nota_entrada_unificada = 1;"
        "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '55', "
        "'NF-e');"
        "UPDATE norva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 1;"
        "INSERT INTO norva_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES"
        " (501, 'SAL MINERAL', 'SC'), (502, 'CAIXA', 'UN');"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES"
        " (601, 'CENTRAL', 1, 1), (602, 'EMBALAGENS', 1, 1), (603, 'FILIAL', 2, 1);"
        "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado, codigo_empresa, ativo) VALUES"
        " (501, 601, 1, 1), (502, 602, 1, 0), (501, 603, 2, 1);"
        "INSERT INTO norva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, "
        "necessita_aprovacao)"
        " VALUES (1, 'DUP', 'DUPLICATA', 0);"
        "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, forma_baixar_divergencia) VALUES (1, 0), (2, 0)"
        " ON CONFLICT (codigo_empresa) DO UPDATE SET forma_baixar_divergencia = 0");
    RegistraEntradas(EntradasRecepcao());
  }
  ~NotaEntradaDetalheDbTest() override {
    // The list goes while its form's entry is still registered. The entry and both flags are
    // global, so without this they would reach the next test.
    lista.reset();
    RemoveEntrada("TF_Nota_Entrada_Detalhe_Novo");
    NotaImportadaXML = false;
    ModoMultiCTe = false;
  }

  void AbreLista() {
    lista = MakeComponent<TF_Nota_Entrada_Novo>(nullptr);
    lista->Show();
    Application->ProcessMessages();
  }
  // A failed ASSERT leaves only this helper: the test goes on, with the failure recorded.
  void Posiciona(int chave) {
    ASSERT_TRUE(lista->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave))));
  }
  // Needs an open list that has created its form, since the cast's result is dereferenced at once.
  TF_Nota_Entrada_Detalhe_Novo& Detalhe() {
    return *dynamic_cast<TF_Nota_Entrada_Detalhe_Novo*>(lista->F_Nota_Entrada_Detalhe_Novo);
  }
  // An item of the note whose merchandise is `valor`.
  void Item(int nota, int item, double valor, const char* extra = "") {
    // `extra` is appended as raw SQL after the closing parenthesis, so a further statement has to
    // begin with a semicolon.
    server.exec(
        "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade, valor_total, valor_mercadoria) VALUES (" +
        std::to_string(item) + ", " + std::to_string(nota) + ", 501, 601, 10, " + std::to_string(valor) + ", " +
        std::to_string(valor) + ")" + extra);
  }
  // `situacaoAprovacao` is raw SQL too: a letter brings its own quotes, as in "'A'", and the
  // default stores NULL.
  void Titulo(int nota, int titulo, double valor, const char* situacaoAprovacao = "NULL") {
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
        " numero_titulo, sequencial_especie_titulo, valor, situacao_aprovacao, origem, sequencial_nota_entrada)"
        " VALUES (" +
        std::to_string(titulo) + ", 1, 21, 'T" + std::to_string(titulo) + "', 1, " + std::to_string(valor) + ", " +
        situacaoAprovacao + ", 'M', " + std::to_string(nota) + ")");
  }
  std::string Situacao(int nota) {
    return server.scalar("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " +
                         std::to_string(nota));
  }

  ComponentPtr<TF_Nota_Entrada_Novo> lista;
};
