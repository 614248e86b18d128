// The documents the clerk ties to the note (purchase orders, cattle orders, the expense
// contract and its instalment, return bulletins) picked from the demo's rows through the
// search dialogs, and what the list form learns of the instalment.
#include "xml_import/tests/importacao_fixture.h"
#include "xml_import/tests/lista_de_teste.h"

#include "framework/C_PesquisaGlobal.h"

#include "platform/base/datetime.h"

using namespace xml_import_testing;

namespace {

// Picks the row of the open search whose column `coluna` (0-based) reads `valor`.
std::function<void(TForm&)> Escolhe(TQuery& (*consulta)(), int coluna, std::string valor) {
  return [consulta, coluna, valor](TForm&) {
    TQuery& q = consulta();
    for (q.First(); !q.Eof(); q.Next())
      if (q.Fields(coluna).AsString() == valor) return;
    FAIL() << valor;
  };
}
TQuery& Pesquisa() { return F_PesquisaGlobal->Query; }
TQuery& Pesquisa5() { return F_PesquisaGlobal5->Query; }

// The search's rows as "column 0|column 1|..." joined by "; ".
std::string Linhas(TQuery& q, std::initializer_list<int> colunas) {
  std::string texto;
  for (q.First(); !q.Eof(); q.Next()) {
    if (!texto.empty()) texto += "; ";
    std::string linha;
    for (int c : colunas) linha += (linha.empty() ? "" : "|") + Trim(q.Fields(c).AsString());
    texto += linha;
  }
  return texto;
}

class VinculosTest : public ImportacaoXmlTest {
protected:
  VinculosTest() {
    if (!F_PesquisaGlobal) {
      Application->CreateForm(F_PesquisaGlobal);
      criouPesquisa = true;
    }
  }
  ~VinculosTest() override {
    form.reset();
    if (criouPesquisa && F_PesquisaGlobal) {
      F_PesquisaGlobal->Free();
      F_PesquisaGlobal = nullptr;
    }
  }
  TImportacao& NFeDeHoje() {
    Carrega(Documento(NFe), "NFE");
    form->edt_Data->SetDate(Date());
    return *form;
  }
  std::string Memo() {
    std::string texto;
    for (int i = 0; i < form->Memo_OrdemCompra->Lines().Count(); ++i)
      texto += (i ? "," : "") + form->Memo_OrdemCompra->Lines()[i];
    return texto;
  }
  bool criouPesquisa = false;
};

TEST_F(VinculosTest, AChosenPurchaseOrderBringsItsTermsAndTheMemoFollowsTheRows) {
  // Order 63002 was quoted: the quotation's condition for the supplier stands before the order's own.
  server.exec(
      "UPDATE norva_mat.ordem_compra SET ano_processo = 2026, numero_processo = 63001"
      " WHERE numero_ordem_compra = 63002;"
      "INSERT INTO norva_mat.condicao_pagamento_compra VALUES (63001, '28/56 DDL');"
      "INSERT INTO norva_mat.cotacao_compra VALUES (63001, 63001, 2026);"
      "INSERT INTO norva_mat.cotacao_compra_fornecedor VALUES (63001, 63001, 2004, 63001);"
      // Another supplier's order and a closed one are never offered.
      "INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa,"
      " codigo_fornecedor, enviada, aprovado, valor_total) VALUES (2026, 63003, 1, 2003, 1, 'S', 10),"
      " (2026, 63004, 1, 2004, 1, 'S', 10);"
      "UPDATE norva_mat.ordem_compra SET data_baixa = current_date WHERE numero_ordem_compra = 63004;"
      "INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
      " quantidade, quantidade_recebida, valor_unitario, aprovado) VALUES"
      " (63003, 2026, 63003, 1401, 1, 0, 10, 1), (63004, 2026, 63004, 1401, 1, 0, 10, 1)");
  TImportacao& f = NFeDeHoje();
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        // Order, document, value and what is still to be received, in the index's money.
        EXPECT_EQ(Linhas(Pesquisa(), {0, 1, 6, 7}),
                  "2026/63001|2026/63001|1.500,00|1.500,00; "
                  "2026/63002|2026/63002|900,00|900,00");
        EXPECT_EQ(F_PesquisaGlobal->ResultField, 2);
      })
      .Do(Escolhe(&Pesquisa, 1, "2026/63001"))
      .Click("B_OK");
  f.b_add_ordemClick(f.b_add_ordem);
  ui.OnForm("F_PesquisaGlobal").Do(Escolhe(&Pesquisa, 1, "2026/63002")).Click("B_OK");
  f.b_add_ordemClick(f.b_add_ordem);
  ui.OnForm("F_PesquisaGlobal").Do(Escolhe(&Pesquisa, 1, "2026/63001")).Click("B_OK");
  f.b_add_ordemClick(f.b_add_ordem);
  // Closing the search adds nothing.
  ui.OnForm("F_PesquisaGlobal").Close();
  f.b_add_ordemClick(f.b_add_ordem);
  ui.Verify();
  TMemoryData& o = f.RxMemoryOrdemCompra;
  std::string linhas;
  for (o.First(); !o.Eof(); o.Next())
    linhas += o.FieldByName("NUMERO_ORDEM_COMPRA").AsString() + ":" + o.FieldByName("CODIGO_EMPENHO").AsString() + ":" +
              o.FieldByName("PRAZO_PAGAMENTO").AsString() + ";";
  EXPECT_EQ(linhas, "63001:101:30 DIAS, 60 DIAS;63002:102:28/56 DDL;63001:101:30 DIAS, 60 DIAS;");
  EXPECT_EQ(Memo(), "2026/63001,2026/63002,2026/63001") << "the same order twice gives two lines";

  // The first listed order decides whether they are of direct application.
  f.verificaOrdemCompraDireta();
  EXPECT_EQ(f.ordemCompraDireta, 1);
  // Deleting asks first; "No" keeps the row.
  o.First();
  ui.ExpectMessage("Confirma exclusão do registro selecionado?").Answer(mrNo);
  f.b_exclui_ordemClick(f.b_exclui_ordem);
  EXPECT_EQ(o.RecordCount(), 3);
  const auto exclui = [&](bool ultima) {
    ultima ? o.Last() : o.First();
    ui.ExpectMessage("Confirma exclusão do registro selecionado?").Answer(mrYes);
    f.b_exclui_ordemClick(f.b_exclui_ordem);
  };
  exclui(false);
  EXPECT_EQ(Memo(), "2026/63002,2026/63001");
  exclui(true);
  f.verificaOrdemCompraDireta();
  EXPECT_EQ(f.ordemCompraDireta, 0) << "63002 is not direct";
  exclui(false);
  ui.Verify();
  EXPECT_EQ(Memo(), "");
  f.ordemCompraDireta = 1;
  f.verificaOrdemCompraDireta();
  EXPECT_EQ(f.ordemCompraDireta, 0);
  // A memo line is a value to compare, never part of the statement.
  f.Memo_OrdemCompra->Lines().Add("0' OR DIRETA = 1 OR '1' = '1");
  f.verificaOrdemCompraDireta();
  EXPECT_EQ(f.ordemCompraDireta, 0);
}

TEST_F(VinculosTest, CattleOrdersAndBulletinsAreAddedFromTheirSearches) {
  TImportacao& f = NFeDeHoje();
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(Linhas(Pesquisa5(), {0, 1, 3, 4}), "63001|48.500,00|JOSÉ CARLOS PEREIRA DA SILVA|FAZENDA BOA VISTA");
      })
      .Do(Escolhe(&Pesquisa5, 0, "63001"))
      .Click("B_OK");
  f.btnAdicionaOcAnimaisClick(nullptr);
  ui.Verify();
  TMemoryData& g = f.RxMemoryOcAnimais;
  ASSERT_EQ(g.RecordCount(), 1);
  EXPECT_EQ(g.FieldByName("ID_ORDEM_COMPRA_GADO").AsFloat(), 63001);
  EXPECT_EQ(g.FieldByName("PECUARISTA").AsString(), "JOSÉ CARLOS PEREIRA DA SILVA");
  EXPECT_EQ(g.FieldByName("PROPRIEDADE").AsString(), "FAZENDA BOA VISTA");
  EXPECT_EQ(g.FieldByName("VALOR_TOTAL").AsFloat(), 48500);
  ui.ExpectMessage("Confirma exclusão do registro selecionado?").Answer(mrYes);
  f.btnExcluiOcAnimaisClick(nullptr);
  EXPECT_TRUE(g.IsEmpty());

  // The supplier is no customer: the bulletin search does not open.
  ui.ExpectMessage("Cliente não encontrado! ").OfType(mtWarning).Answer(mrOk);
  f.btnAdicionaBOClick(nullptr);
  ui.Verify();
  EXPECT_DOUBLE_EQ(f.ClienteBOCodigo, 0);

  // Customer 2001: its open bulletin; one of its head office's too, another company's never.
  server.exec(
      "INSERT INTO norva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz) VALUES"
      " (63001, NULL, 'FILIAL DO JOSÉ', '38120576000199', '38120576462');"
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_cliente, codigo_empresa,"
      " operacao, nota_entrada) VALUES (63002, 63001, 1, 'P', 0), (63003, 2001, 2, 'P', 0),"
      " (63004, 2001, 1, 'R', 0), (63005, 2001, 1, 'P', 1)");
  f.IdEntidade = 1006;
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(Linhas(Pesquisa5(), {0, 3, 5}), "63001|Sim|JOSÉ CARLOS PEREIRA DA SILVA; 63002|Não|FILIAL DO JOSÉ");
      })
      .Do(Escolhe(&Pesquisa5, 0, "63001"))
      .Click("B_OK");
  f.btnAdicionaBOClick(nullptr);
  ui.Verify();
  EXPECT_DOUBLE_EQ(f.ClienteBOCodigo, 2001);
  EXPECT_EQ(f.ClienteBOCnpj, "38120576462");
  TMemoryData& b = f.RxMemoryBO;
  ASSERT_EQ(b.RecordCount(), 1);
  EXPECT_EQ(b.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat(), 63001);
  EXPECT_EQ(b.FieldByName("DESC_RECEPCAO_FISICA").AsString(), "Sim");
  EXPECT_EQ(b.FieldByName("TIPO_DEVOLUCAO").AsString(), "Integral");
  // A bulletin without items is refused.
  ui.OnForm("F_PesquisaGlobal5").Do(Escolhe(&Pesquisa5, 0, "63002")).Click("B_OK");
  ui.ExpectMessage("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ").Answer(mrOk);
  f.btnAdicionaBOClick(nullptr);
  ui.Verify();
  EXPECT_EQ(b.RecordCount(), 1);
}

TEST_F(VinculosTest, TheContractAndItsInstalmentAreChosenOrTypedAndRefusedWithoutTheirKeys) {
  ListaDeTeste lista;
  TImportacao& f = NFeDeHoje();
  ASSERT_DOUBLE_EQ(f.codFornec, 2004);
  // F3 opens the supplier's contracts with their pending value.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(Linhas(Pesquisa5(), {0, 1, 4}), "63001|MANUTENÇÃO DA ESTAÇÃO DE TRATAMENTO|2.400,00");
      })
      .Do(Escolhe(&Pesquisa5, 0, "63001"))
      .Click("B_OK");
  Word f3 = VK_F3;
  f.edtContratoKeyDown(f.edtContrato, f3, {});
  ui.Verify();
  EXPECT_EQ(f.edtContrato->Text(), "63001");
  EXPECT_EQ(f.txtContrato->Caption(), "MANUTENÇÃO DA ESTAÇÃO DE TRATAMENTO");

  // The instalment's search, latest due date first; the choice fills the panel.
  ui.OnForm("F_PesquisaGlobal5")
      .Do([](TForm&) {
        EXPECT_EQ(Linhas(Pesquisa5(), {1, 3}), "CT-63001/2|1.200,00; CT-63001/1|1.200,00");
      })
      .Do(Escolhe(&Pesquisa5, 1, "CT-63001/1"))
      .Click("B_OK");
  f.edtParcelaKeyDown(f.edtParcela, f3, {});
  ui.Verify();
  EXPECT_EQ(f.edtParcela->Text(), "CT-63001/1");
  EXPECT_EQ(f.NumeroTitulo, "CT-63001/1");
  EXPECT_EQ(f.txtValor->Caption(), "1.200,00");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", f.edtDataVencimento->Date()), FormatDateTime("dd/mm/yyyy", Date() + 20));
  EXPECT_EQ(lista.numeroTitulo, "CT-63001/1") << "the list hands it to the note's detail";

  // Typed: a number two open titles share takes the earlier due date; one tied to another
  // note is not offered.
  server.exec(
      "INSERT INTO norva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
      " numero_titulo, data_emissao, data_vencimento, valor, origem, id_contrato) VALUES"
      " (63003, 1, 2004, 'CT-63001/2', current_date, current_date + 5, 300, 'C', 63001),"
      " (63004, 1, 2004, 'CT-63001/2', current_date, current_date + 1, 999, 'C', 63001);"
      "UPDATE norva_mat.nota_entrada SET sequencial_titulo_pagar = 63004 WHERE sequencial_nota_entrada = 2004");
  f.edtParcela->SetText(" CT-63001/2 ");
  f.edtParcelaExit(f.edtParcela);
  EXPECT_EQ(f.txtValor->Caption(), "300,00");
  EXPECT_EQ(FormatDateTime("dd/mm/yyyy", f.edtDataVencimento->Date()), FormatDateTime("dd/mm/yyyy", Date() + 5));

  // A contract category checks the due date on leaving it: empty counts as before the entry.
  f.contrato_despesa = 1;
  f.edtDataVencimento->SetDate(0);
  ui.ExpectMessage(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título"
        " do contrato!")
      .Answer(mrOk);
  f.edtDataVencimentoExit(f.edtDataVencimento);
  f.edtDataVencimento->SetDate(Date());
  f.edtDataVencimentoExit(f.edtDataVencimento);
  ui.Verify();

  // A contract without pending value keeps its number and no description.
  server.exec(
      "INSERT INTO norva_fin.contrato (id_contrato, codigo_fornecedor, descricao) VALUES (63002, 2004, 'QUITADO')");
  f.edtContrato->SetText("63002");
  f.edtContratoExit(f.edtContrato);
  EXPECT_EQ(f.edtContrato->Text(), "63002");
  EXPECT_EQ(f.txtContrato->Caption(), "");

  // 0 or text that is no number clears the panel silently.
  for (const char* texto : {"0", "abc"}) {
    f.edtContrato->SetText(texto);
    f.edtParcela->SetText("CT-63001/1");
    f.edtContratoExit(f.edtContrato);
    EXPECT_EQ(f.edtContrato->Text(), "") << texto;
    EXPECT_EQ(f.edtParcela->Text(), "") << texto;
    EXPECT_EQ(f.edtDataVencimento->Text(), "") << texto;
  }
  // Without a contract the instalment is refused.
  ui.ExpectMessage("É necessário informar o contrato antes de pesquisar a parcela!").Answer(mrOk);
  f.btnParcelaClick(nullptr);
  f.NumeroTitulo = "CT-63001/1";
  f.edtParcela->SetText("CT-63001/1");
  ui.ExpectMessage("É necessário informar o contrato!").Answer(mrOk);
  f.edtParcelaExit(f.edtParcela);
  EXPECT_EQ(f.NumeroTitulo, "");
  // Without a supplier neither the search nor the exit goes on.
  f.codFornec = 0;
  f.edtContrato->SetText("63001");
  ui.ExpectMessage("É necessário informar o fornecedor!").Answer(mrOk);
  f.edtContratoExit(f.edtContrato);
  EXPECT_EQ(f.edtContrato->Text(), "");
  ui.ExpectMessage("É necessário informar o fornecedor!").Answer(mrOk);
  f.btnContratoClick(nullptr);
  ui.Verify();
}

}  // namespace
