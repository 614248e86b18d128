// The note's material items over the demo day: the item form opened from "Itens" by
// "Modifica", what its save writes, the checks a post runs with their focus, and the values
// and average unit cost the form keeps.
#include "sister_receipt/tests/notas_fixture.h"

#include "sister_receipt/U_NotasEntradaDetalheItem.h"
#include "sister_receipt/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/number_routines.h"
#include "platform/base/exceptions.h"
#include "platform/ui/graphics.h"

#include <string>

namespace {

class ItensIrmaTest : public NotasIrmaTest {
protected:
  ItensIrmaTest() {
    // Records the item tax recomputation the command runs after a saved change.
    server.exec(
        "CREATE TABLE norva_mat.chamadas_teste (rotina text, chave numeric);"
        "GRANT ALL ON norva_mat.chamadas_teste TO PUBLIC;"
        "CREATE OR REPLACE FUNCTION norva_mat.pkg_tributacao_entrada__gera_tributacao_item(numeric) RETURNS void"
        " LANGUAGE sql AS $$ INSERT INTO norva_mat.chamadas_teste VALUES ('GERA_TRIBUTACAO_ITEM', $1) $$");
  }
  std::string Item(int chave, const std::string& colunas) {
    return Valor("SELECT " + colunas +
                 " FROM norva_mat.item_entrada WHERE sequencial_item_entrada = " + std::to_string(chave));
  }
  // On "Itens" of note `nota`, the item `item` opened by "Modifica"; `passos` drive the item
  // form, which they end.
  void NoItem(int nota, int item, const std::function<void(recv::testing::FormScript&)>& passos) {
    Abre();
    NaNota(nota, [&](recv::testing::FormScript& s) {
      s.SelectTab("PageControl1", "TabSheet2").Do([&](TForm&) {
        ASSERT_TRUE(Detalhe().Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(static_cast<double>(item))));
      });
      passos(ui.OnForm("F_NotasEntradaDetalheItem"));
      s.Click("b_modifica_item").Close();
    });
    ui.Verify();
  }
};

// The save writes the typed rate, stores 0 for the empty columns the statement guards and the
// copies it makes; the tax summary is rebuilt once and the note's ST total follows the item.
TEST_F(ItensIrmaTest, ASavedItemReachesItsTableWithItsZerosAndCopies) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET reducao_icms = NULL, quantidade_conferida = NULL, valor_ipi = NULL,"
      " aliquota_desoneracao = NULL, valor_desoneracao = NULL, valor_icms_destacado_nfe = NULL,"
      " aliquota_estado_origem = NULL, valor_diferencial_aliquota = NULL, situacao_tributaria_cofins = '99',"
      " aliquota_pis = 0, aliquota_cofins = 0, codigo_situacao_tributaria = '000' WHERE sequencial_item_entrada = "
      "97103");
  NoItem(89001, 97103, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet4")
        .Focus("DbEdtValorAproveitamentoICMSST")
        .Type("DbEdtValorAproveitamentoICMSST", "0")
        .SelectTab("PageControl2", "TabSheet5")
        .Focus("DBEdit18")
        .Type("DBEdit18", "12")
        .Click("B_Grava");
  });
  EXPECT_EQ(Item(97103,
                 "icms || '/' || reducao_icms || '/' || quantidade_conferida || '/' || valor_ipi || '/' ||"
                 " aliquota_desoneracao || '/' || valor_desoneracao || '/' ||"
                 " (valor_icms_destacado_nfe = valor_icms_nfe AND valor_icms_nfe > 0)::int || '/' ||"
                 " aliquota_estado_origem || '/' || valor_diferencial_aliquota"),
            "12/0/0/0/0/0/1/0/0");
  EXPECT_EQ(Item(97103, "situacao_tributaria_cofins || '/' || aliquota_pis || '/' || aliquota_cofins"), "70/0/0");
  EXPECT_EQ(Valor("SELECT string_agg(rotina || ' ' || chave, ', ') FROM norva_mat.chamadas_teste"),
            "GERA_TRIBUTACAO_ITEM 89001");
}

TEST_F(ItensIrmaTest, TheSTTotalOfTheNoteIncludesTheSavedItem) {
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet4")
        .Focus("DbEdtValorAproveitamentoICMSST")
        .Type("DbEdtValorAproveitamentoICMSST", "12600")
        .Focus("DbEdtAliquotaAproveitamentoICMSST")
        .Click("B_Grava");
  });
  EXPECT_EQ(Item(97102, "valor_icms_st"), "12600");
  EXPECT_EQ(Valor("SELECT substituicao_icms FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 89001"),
            "12600");
}

// The ST proportional annulment is typed beside the ST reduction while the situation takes
// the credit and reaches the table; a situation without ST credit locks the edit and stores 0.
TEST_F(ItensIrmaTest, TheStAnnulmentIsTypedWithCreditAndClearedWithoutIt) {
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet4")
        .Do([&](TForm&) {
          TDBEdit* anulacao = F_NotasEntradaDetalheItem->DbEdtAnulacaoAproveitamentoICMSST;
          EXPECT_TRUE(anulacao->Enabled());
          EXPECT_EQ(anulacao->Color(), clWindow);
        })
        .Focus("DbEdtValorAproveitamentoICMSST")
        .Type("DbEdtValorAproveitamentoICMSST", "12600")
        .Focus("DbEdtAnulacaoAproveitamentoICMSST")
        .Type("DbEdtAnulacaoAproveitamentoICMSST", "25,5")
        .Focus("DbEdtAliquotaAproveitamentoICMSST")
        .Click("B_Grava");
  });
  EXPECT_EQ(Item(97102, "(anulacao_proporcional = 25.5)::int"), "1");

  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl2", "TabSheet4")
        .Focus("DbEdtValorAproveitamentoICMSST")
        .Type("DbEdtValorAproveitamentoICMSST", "0")
        .SelectTab("PageControl2", "TabSheet5")
        .Focus("DBEdit23")
        .Type("DBEdit23", "000")
        .Focus("DBEdit4")
        .Do([&](TForm&) {
          TDBEdit* anulacao = F_NotasEntradaDetalheItem->DbEdtAnulacaoAproveitamentoICMSST;
          EXPECT_FALSE(anulacao->Enabled());
          EXPECT_EQ(anulacao->Color(), clInactiveBorder);
          EXPECT_EQ(Num(*F_NotasEntradaDetalheItem->MainTable, "ANULACAO_PROPORCIONAL"), 0);
        })
        .Click("B_Grava");
  });
  EXPECT_EQ(Item(97102, "codigo_situacao_tributaria || '/' || anulacao_proporcional"), "000/0");
}

// Closing without a post recomputes nothing.
TEST_F(ItensIrmaTest, ClosingWithoutSavingRecomputesNothing) {
  NoItem(89001, 97101, [&](recv::testing::FormScript& f) { f.Close(); });
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.chamadas_teste"), "0");
}

TEST_F(ItensIrmaTest, EachCheckOfAPostRefusesWithItsMessageAndFocus) {
  struct Caso {
    const char* caso;
    int item;
    const char* preparo;
    const char* aba;  // PageControl2's tab the clerk types on
    const char* campo;
    const char* texto;
    const char* mensagem;           // empty: saved
    const char* foco;               // the item form's control focused after the refusal
    const char* corrige = nullptr;  // what the clerk then puts right so that the form may close
  };
  // The deferral edit is open only for a situation that allows deferral.
  static constexpr const char* kDiferimento =
      "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '051' WHERE sequencial_item_entrada = 97101";
  const Caso casos[] = {
      {"deferral 0", 97101, kDiferimento, "TabSheet5", "edtIcmsDiferido", "0", "", ""},
      {"deferral 100", 97101, kDiferimento, "TabSheet5", "edtIcmsDiferido", "100", "", ""},
      {"deferral over 100", 97101, kDiferimento, "TabSheet5", "edtIcmsDiferido", "100,01",
       "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "DBEdit22"},
      {"deferral below 0", 97101, kDiferimento, "TabSheet5", "edtIcmsDiferido", "-0,01",
       "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", "DBEdit22"},
      {"ST with credit, no value", 97102, "", "TabSheet4", "DbEdtAliquotaAproveitamentoICMSST", "18",
       "Informe Valor ICMS ST ", "DbEdtValorAproveitamentoICMSST"},
      {"ST with credit, no rate", 97102,
       "UPDATE norva_mat.item_entrada SET valor_icms_st = 12600 WHERE sequencial_item_entrada = 97102", "TabSheet4",
       "DbEdtAliquotaAproveitamentoICMSST", "0", "Informe Aliquota ICMS ST ", "DbEdtAliquotaAproveitamentoICMSST"},
      {"ST without credit, value without format", 97101, "", "TabSheet4", "DbEdtValorAproveitamentoICMSST", "100",
       "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
       "Formato!",
       "DBLCBFormatoICMSST"},
      {"format 2 without base", 97101,
       "UPDATE norva_mat.item_entrada SET formato_icms_st_retido = '2' WHERE sequencial_item_entrada = 97101",
       "TabSheet4", "DbEdtValorAproveitamentoICMSST", "100",
       "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
       "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
       "DBLCBFormatoICMSST"},
      {"format 1 without retained value", 97101,
       "UPDATE norva_mat.item_entrada SET formato_icms_st_retido = '1' WHERE sequencial_item_entrada = 97101",
       "TabSheet4", "DbEdtValorAproveitamentoICMSST", "100",
       "Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório Informar o valor de ICMS "
       "ST!",
       "DBLCBFormatoICMSST"},
      {"NCM 99 unregistered", 97101, "", nullptr, "DBEdit24", "99887766", "", ""},
      {"NCM unknown", 97101, "", nullptr, "DBEdit24", "12345678",
       "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!", "DBEdit22"},
      {"reduction type without rate", 97101,
       "UPDATE norva_mat.item_entrada SET codigo_situacao_tributaria = '020' WHERE sequencial_item_entrada = 97101",
       "TabSheet5", "DBEdit23", "020",
       "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
       "Redução.",
       "DBEdit20"},
      {"batch total differs", 97102,
       "UPDATE norva_mat.item_entrada SET valor_icms_st = 12600 WHERE sequencial_item_entrada = 97102;"
       "UPDATE norva_mat.lote_validade SET quantidade = 99999.5 WHERE id_lote_validade = 97101",
       "TabSheet5", "DBEdit18", "12", "Quantidade da Nota divergente da Quantidade do Lote!", "DBEdit22",
       "UPDATE norva_mat.lote_validade SET quantidade = 100000 WHERE id_lote_validade = 97101"},
      {"shipment note required", 97101,
       "UPDATE norva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 "
       "WHERE sequencial_categoria_entrada = 2002",
       "TabSheet5", "DBEdit18", "18",
       "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno por "
       "Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
       "edtNotaRemessa"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    server.exec(
        "UPDATE norva_mat.item_entrada SET formato_icms_st_retido = NULL, codigo_situacao_tributaria = '000',"
        " icms_diferido = 0, valor_icms_nfe = 3321 WHERE sequencial_item_entrada = 97101");
    if (*c.preparo) server.exec(c.preparo);
    NoItem(89001, c.item, [&](recv::testing::FormScript& f) {
      if (c.aba) f.SelectTab("PageControl2", c.aba);
      f.Focus(c.campo).Type(c.campo, c.texto).Focus("DBEdit22");
      if (*c.mensagem) {
        ui.ExpectMessage(c.mensagem);
        f.Click("B_Grava").Do([&](TForm& form) {
          ASSERT_NE(form.ActiveControl(), nullptr);
          EXPECT_EQ(form.ActiveControl()->Name(), c.foco);
          EXPECT_EQ(F_NotasEntradaDetalheItem->MainTable->State(), dsEdit);
          if (c.corrige) server.exec(c.corrige);
        });
        ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
        f.Close();
      } else {
        f.Click("B_Grava");
      }
    });
    EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.chamadas_teste"), *c.mensagem ? "0" : "1");
    server.exec("TRUNCATE norva_mat.chamadas_teste");
  }
}
}  // namespace

namespace {

class ValoresIrmaTest : public ItensIrmaTest {
protected:
  // The item form on item `item` of note `nota`; `passo` runs while it is open with the item
  // row; the form then closes without saving.
  void ComItem(int nota, int item, const std::function<void(TQuery&)>& passo) {
    NoItem(nota, item, [&](recv::testing::FormScript& f) {
      f.Do([&](TForm&) { passo(*F_NotasEntradaDetalheItem->MainTable); });
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      f.Close();
    });
  }
};

void Define(TQuery& q, const char* campo, double valor) { q.FieldByName(campo).SetAsFloat(valor); }

TEST_F(ValoresIrmaTest, TheGoodsValueFollowsQuantityUnitValueAndDiscount) {
  struct Caso {
    double quantidade, unitario, percentual, desconto, esperado;
  };
  const Caso casos[] = {
      {10, 12.345, 0, 0, 123.45},     // the gross value rounded by the server's ROUND
      {10, 12.345, 10, 0, 111.105},   // the percentage's discount is not rounded again
      {10, 12.345, 0, 3.45, 120.00},  // the typed discount when there is no percentage
      {0, 12.345, 0, 0, 120.00},      // gross 0 keeps the goods value
  };
  ComItem(89002, 97104, [&](TQuery& item) {
    for (const Caso& c : casos) {
      Define(item, "QUANTIDADE_CONVERSAO", c.quantidade);
      Define(item, "VALOR_UNITARIO_ITEM", c.unitario);
      Define(item, "PERCENTUAL_DESCONTO_ITEM", c.percentual);
      Define(item, "VALOR_DESCONTO_ITEM", c.desconto);
      F_NotasEntradaDetalheItem->Valor_Total_Item(nullptr);
      EXPECT_NEAR(Num(item, "VALOR_MERCADORIA"), c.esperado, 1e-9) << c.quantidade << " " << c.percentual;
    }
    // The unit value from the goods value; with a purchase quantity of 0 it stays.
    Define(item, "VALOR_MERCADORIA", 450);
    Define(item, "PERCENTUAL_DESCONTO_ITEM", 10);
    Define(item, "VALOR_UNITARIO_ITEM", 0);
    Define(item, "QUANTIDADE_CONVERSAO", 10);
    F_NotasEntradaDetalheItem->Valor_Unitario_Item(nullptr);
    EXPECT_NEAR(Num(item, "VALOR_UNITARIO_ITEM"), 50, 1e-9);
    Define(item, "VALOR_UNITARIO_ITEM", 0);
    Define(item, "QUANTIDADE_CONVERSAO", 0);
    F_NotasEntradaDetalheItem->Valor_Unitario_Item(nullptr);
    EXPECT_EQ(Num(item, "VALOR_UNITARIO_ITEM"), 0);
  });
  EXPECT_EQ(Redonda(0.125, 2), 0.13);
  EXPECT_EQ(RedondaValores(0.125, 2), 0.12);
}

// Note 1000 with discount 50, expenses 20 and freight 10; the item's goods 250 with IPI 10 %
// credited (25) and ICMS 18 % credited, 10 units: shares 12.50/5.00/2.50, ICMS credit 42.75,
// cost 202.25.
TEST_F(ValoresIrmaTest, TheAverageCostCreditsTaxesAndTakesTheNotesShares) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 1000, descontos = 50, despesas_acessorias = 20, frete = 10"
      " WHERE sequencial_nota_entrada = 89002;"
      "UPDATE norva_mat.item_entrada SET valor_mercadoria = 250, ipi = 10, credita_ipi = 1, valor_ipi = 25, icms = 18,"
      " credita_icms = 1, reducao_icms = 0, quantidade_und = 10, credita_pis = 0, credita_cofins = 0,"
      " percentual_desconto = 0, valor_desconto = 0, percentual_acrescimo = 0, valor_acrescimo = 0,"
      " valor_icms_st = 0, credita_diferencial_aliquota = 0 WHERE sequencial_item_entrada = 97104");
  struct Caso {
    const char* caso;
    const char* campo;
    double valor;
    double unitario;
  };
  const Caso casos[] = {
      {"hand-worked", nullptr, 0, 20.225},
      {"ST added without its credit flag", "VALOR_ICMS_ST", 7.5, 20.975},
      {"ST added with its credit flag", "CREDITA_ICMS_ST", 1, 20.975},
      {"a base reduced to nothing gives no ICMS credit", "REDUCAO_ICMS", 100, 25.25},
      {"stock 0 divides by 1", "QUANTIDADE_UND", 0, 252.5},
  };
  ComItem(89002, 97104, [&](TQuery& item) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.caso);
      if (c.campo) Define(item, c.campo, c.valor);
      F_NotasEntradaDetalheItem->Valor_Unitario(nullptr);
      EXPECT_NEAR(Num(item, "VALOR_UNITARIO"), c.unitario, 1e-9);
    }
    EXPECT_EQ(Num(item, "TOTAL_PRODUTOS_NOTA"), 1000);
    EXPECT_EQ(Num(item, "FRETE_NOTA"), 10);
  });
}

// Note 89002's knives (1000 for 100 units) and their price complement (200, no units): 12.00
// from either note; a chain that comes back to a note ends.
TEST_F(ValoresIrmaTest, AComplementChainIsAveragedFromEitherNoteAndACycleEnds) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 1000, descontos = 0, despesas_acessorias = 0, frete = 0"
      " WHERE sequencial_nota_entrada = 89002;"
      "UPDATE norva_mat.item_entrada SET valor_mercadoria = 1000, valor_ipi = 0, valor_icms_st = 0,"
      " quantidade_und = 100, credita_icms = 0, credita_ipi = 0, credita_pis = 0, credita_cofins = 0"
      " WHERE sequencial_item_entrada = 97104;"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
      " serie, especie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, descontos, despesas_acessorias, frete, valor_ipi, substituicao_icms, valor_servico, origem,"
      " conferida, codigo_indice, nota_complemento, serie_complemento, usuario)"
      " VALUES (97101, 1, 2002, 9440, '2', 'NFe', 2001, 'F', current_date, current_date, 200, 200, 0, 0, 0, 0, 0, 0,"
      " 'M', 'S', 1, 9412, '2', 'MSLIMA');"
      "INSERT INTO norva_nfe.item_nota (id_item_nota, ncm) VALUES (97199, '82119100');"
      "INSERT INTO norva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, id_item_nota,"
      " codigo_material, codigo_almoxarifado, codigo_natureza_operacao, valor_mercadoria, valor_total,"
      " quantidade_und, quantidade_conversao) VALUES (97199, 97101, 97199, 1406, 1402, 1102, 200, 200, 0, 0);"
      "INSERT INTO norva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,"
      " codigo_objeto_custo, valor, origem) VALUES (97101, 97101, 41001, 4501, 200, 'M')");
  for (int nota : {89002, 97101, 89002}) {
    SCOPED_TRACE(nota);
    ComItem(nota, nota == 89002 ? 97104 : 97199, [&](TQuery& item) {
      F_NotasEntradaDetalheItem->Valor_Unitario(nullptr);
      EXPECT_NEAR(Num(item, "VALOR_UNITARIO"), 12, 1e-9);
    });
    // The last round: the original note also names the complement as its own origin.
    server.exec(
        "UPDATE norva_mat.nota_entrada SET nota_complemento = 9440, serie_complemento = '2'"
        " WHERE sequencial_nota_entrada = 89002");
  }
}

// Leaving the stock quantity at 0 is refused unless the material is a service; the refused exit
// keeps the focus in the edit.
TEST_F(ValoresIrmaTest, AStockQuantityOfZeroIsRefusedExceptForServices) {
  for (const char* tipo : {"M", "S"}) {
    SCOPED_TRACE(tipo);
    server.exec(std::string("UPDATE norva_mat.material SET tipo_material = '") + tipo +
                "' WHERE codigo_material = 1406");
    NoItem(89002, 97104, [&](recv::testing::FormScript& f) {
      f.Focus("DBEdit2").Do([](TForm&) { Define(*F_NotasEntradaDetalheItem->MainTable, "QUANTIDADE_UND", 0); });
      if (std::string(tipo) == "M") ui.ExpectMessage("Quantidade de estoque deve ser maior que ZERO !");
      f.Focus("DBEdit3").Do([&](TForm& form) {
        EXPECT_EQ(form.ActiveControl()->Name(), std::string(tipo) == "M" ? "DBEdit2" : "DBEdit3");
      });
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      f.Close();
    });
  }
}

}  // namespace

namespace {

class LotesIrmaTest : public ItensIrmaTest {
protected:
  LotesIrmaTest() {
    // Records the generation and generates as the server does.
    server.exec(
        "CREATE OR REPLACE FUNCTION norva_mat.pkg_lote_validade__gera_lote_validade(p_sequencial_item numeric,"
        " p_codigo_material numeric)"
        " RETURNS void LANGUAGE sql AS $$"
        " INSERT INTO norva_mat.chamadas_teste VALUES ('GERA_LOTE_VALIDADE', p_sequencial_item);"
        " INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, "
        "quantidade)"
        " SELECT nextval('norva_mat.sq_lote_validade'), p_sequencial_item, 1401, 100000"
        "  WHERE NOT EXISTS (SELECT 1 FROM norva_mat.lote_validade WHERE sequencial_item_entrada = p_sequencial_item)"
        " $$");
  }
  std::string Lotes() {
    return Valor(
        "SELECT coalesce(string_agg(coalesce(sequencial_produto::text, '-') || '/' || quantidade || '/' ||"
        " coalesce(numero_lote_fabrica, '-'), ', ' ORDER BY id_lote_validade), '') FROM norva_mat.lote_validade"
        " WHERE sequencial_item_entrada = 97102");
  }
};

TEST_F(LotesIrmaTest, TheFirstVisitGeneratesTheBatchesOnceAndTheFamilyShowsDocumentAndReference) {
  server.exec(
      "DELETE FROM norva_mat.lote_validade WHERE sequencial_item_entrada = 97102;"
      "INSERT INTO norva_mat.familia (codigo_familia, descricao, lote_validade_compra) VALUES (97101, 'SAL', 1);"
      "UPDATE norva_mat.material SET codigo_familia = 97101 WHERE codigo_material = 1402");
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet3")
        .SelectTab("PageControl1", "TabSheet1")
        .SelectTab("PageControl1", "TabSheet3")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalheItem& item = *F_NotasEntradaDetalheItem;
          EXPECT_EQ(item.Q_LoteValidade.RecordCount(), 1);
          EXPECT_EQ(item.DBTextTotalLote->Caption(), "100.000,000");
          EXPECT_TRUE(item.DBGrid2->Columns(7)->Visible());
          EXPECT_TRUE(item.DBGrid2->Columns(8)->Visible());
        })
        .Close();
  });
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.chamadas_teste WHERE rotina = 'GERA_LOTE_VALIDADE'"), "1");
  EXPECT_EQ(Lotes(), "1401/100000/-");
}

// The clerk completes a batch row in the grid: a validity of today and a quantity of 0 are
// refused in their columns; a whole row is written at once.
TEST_F(LotesIrmaTest, BatchRowsAreCheckedInTheGridAndWrittenAtOnce) {
  const std::string hoje = Valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
  const std::string proximoAno = Valor("SELECT to_char(current_date + 365, 'DD/MM/YYYY')");
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    ui.ExpectMessage("Data de Validade tem que ser maior que a Data Atual !");
    ui.ExpectMessage("Quantidade do Lote não pode ser zero! ");
    f.SelectTab("PageControl1", "TabSheet3")
        .Click("b_ModificaLote")
        .Focus("DBGrid2")
        .TypeIntoCell("DBGrid2", "DATA_VALIDADE", hoje)
        .PressKey(VK_RETURN)
        .Do([](TForm&) { EXPECT_EQ(F_NotasEntradaDetalheItem->DBGrid2->SelectedIndex(), 5); })
        .TypeIntoCell("DBGrid2", "DATA_VALIDADE", proximoAno)
        .ClickCell("DBGrid2", "QUANTIDADE")
        .TypeIntoCell("DBGrid2", "QUANTIDADE", "0")
        .PressKey(VK_RETURN)
        .Do([](TForm&) { EXPECT_EQ(F_NotasEntradaDetalheItem->DBGrid2->SelectedIndex(), 4); })
        .TypeIntoCell("DBGrid2", "QUANTIDADE", "100000")
        .ClickCell("DBGrid2", "NUMERO_LOTE_FABRICA")
        .TypeIntoCell("DBGrid2", "NUMERO_LOTE_FABRICA", "SG-2612-09")
        .PressKey(VK_RETURN)
        .Do([&](TForm&) { EXPECT_EQ(Lotes(), "1401/100000/SG-2612-09"); })
        .Close();
  });
}

// A row without product goes when its last column is left; a batch of 0 goes at the close.
TEST_F(LotesIrmaTest, ARowWithoutProductAndBatchesOfZeroGo) {
  server.exec(
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)"
      " VALUES (97102, 97102, NULL, 5), (97103, 97102, 1401, 0)");
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet3")
        .Do([](TForm&) {
          ASSERT_TRUE(F_NotasEntradaDetalheItem->Q_LoteValidade.Locate("ID_LOTE_VALIDADE", Variant(97102.0)));
        })
        .Focus("DBGrid2")
        .ClickCell("DBGrid2", "NUMERO_LOTE_FABRICA")
        .PressKey(VK_RETURN)
        .Do([&](TForm&) { EXPECT_EQ(Lotes(), "1401/100000/SG-2612-07, 1401/0/-"); })
        .Close();
  });
  EXPECT_EQ(Lotes(), "1401/100000/SG-2612-07");
}

// "Adiciona" offers the batches that came with the note's delivered purchase orders and are
// still free; the chosen one is attached to the item. "Exclui" only detaches such a batch.
TEST_F(LotesIrmaTest, AddingAttachesAFreePurchaseOrderBatchAndDeletingDetachesIt) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET valor_icms_st = 12600 WHERE sequencial_item_entrada = 97102;"
      "UPDATE norva_mat.nota_entrada SET substituicao_icms = 12600 WHERE sequencial_nota_entrada = 89001;"
      "UPDATE norva_ven.produto SET descricao = descricao_faturamento WHERE sequencial_produto = 1401;"
      "INSERT INTO norva_mat.item_compra (id_item_compra, numero_ordem_compra, ano_ordem_compra, codigo_material)"
      " VALUES (89201, 8920, 2026, 1402), (89202, 8921, 2026, 1402);"
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
      " VALUES (89001, 8920, 2026);"
      "INSERT INTO norva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,"
      " data_validade, numero_lote_fabrica, id_item_compra) VALUES"
      " (89201, NULL, 1401, 500, current_date + 200, 'SG-OC-01', 89201),"
      " (89202, NULL, 1401, 700, current_date + 200, 'SG-OC-02', 89202)");
  Application->CreateForm(F_PesquisaGlobal);
  ui.OnForm("F_PesquisaGlobal")
      .Do([](TForm&) {
        EXPECT_EQ(F_PesquisaGlobal->Query.RecordCount(), 1);  // the other order was not delivered by the note
      })
      .Click("B_OK");
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.SelectTab("PageControl1", "TabSheet3")
        .ChooseMenuItem("Adiciona1")
        .Do([&](TForm&) {
          EXPECT_EQ(Lotes(), "1401/500/SG-OC-01, 1401/100000/SG-2612-07");
          ASSERT_TRUE(F_NotasEntradaDetalheItem->Q_LoteValidade.Locate("ID_LOTE_VALIDADE", Variant(89201.0)));
        })
        .ChooseMenuItem("Exclui1")
        .Close();
  });
  EXPECT_EQ(Lotes(), "1401/100000/SG-2612-07");
  EXPECT_EQ(Valor("SELECT count(*) FROM norva_mat.lote_validade WHERE id_lote_validade = 89201"), "1");
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal = nullptr;
}

// Without a free purchase-order batch the clerk picks a product of the material: all of them
// while at most one comes in the material's unit one to the box, else only the other units.
TEST_F(LotesIrmaTest, AddingWithoutPurchaseOrderBatchesOffersTheMaterialsProducts) {
  server.exec(
      "UPDATE norva_mat.item_entrada SET valor_icms_st = 12600 WHERE sequencial_item_entrada = 97102;"
      "UPDATE norva_mat.nota_entrada SET substituicao_icms = 12600 WHERE sequencial_nota_entrada = 89001;"
      "UPDATE norva_ven.produto SET descricao = descricao_faturamento WHERE codigo_material = 1402");
  Application->CreateForm(F_PesquisaGlobal);
  for (const auto& [outro, produtos] : {std::pair{"", 2}, std::pair{"KG", 1}}) {
    SCOPED_TRACE(outro);
    if (*outro)
      server.exec(
          "INSERT INTO norva_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida,"
          " quantidade_caixa, descricao) VALUES (89201, '9003', 1402, 'KG', 1, 'SAL GROSSO BALDE')");
    ui.OnForm("F_PesquisaGlobal")
        .Do([&](TForm&) { EXPECT_EQ(F_PesquisaGlobal->Query.RecordCount(), produtos); })
        .Click("B_Cancela");
    NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
      f.SelectTab("PageControl1", "TabSheet3").ChooseMenuItem("Adiciona1").Close();
    });
  }
  F_PesquisaGlobal->Free();
  F_PesquisaGlobal = nullptr;
}

class DistribuicaoIrmaTest : public ItensIrmaTest {};

// Item 500 with expenses 10 and freight 5; the note's discount 100 over products of 1000 takes
// 50 from it, unless another item carries a discount of its own.
TEST_F(DistribuicaoIrmaTest, WhatIsLeftToDistributeTakesTheNotesDiscountShare) {
  server.exec(
      "UPDATE norva_mat.nota_entrada SET total_produtos = 1000, descontos = 100 WHERE sequencial_nota_entrada = 89002;"
      "UPDATE norva_mat.item_entrada SET valor_total = 500, valor_mercadoria = 500, despesas_acessorias = 10,"
      " valor_frete = 5, valor_desconto_item = 0 WHERE sequencial_item_entrada = 97104;"
      "UPDATE norva_mat.item_entrada SET valor_desconto_item = 0 WHERE sequencial_item_entrada = 97105");
  for (const char* outro : {"0", "20"}) {
    SCOPED_TRACE(outro);
    server.exec(std::string("UPDATE norva_mat.item_entrada SET valor_desconto_item = ") + outro +
                " WHERE sequencial_item_entrada = 97105");
    NoItem(89002, 97104, [&](recv::testing::FormScript& f) {
      f.Do([&](TForm&) {
         TF_NotasEntradaDetalheItem& item = *F_NotasEntradaDetalheItem;
         EXPECT_EQ(Num(item.Q_Total_Custo, "A_DISTRIBUIR"), std::string(outro) == "0" ? 465 : 515);
         EXPECT_EQ(Num(item.Q_Total_Custo, "A_DISTRIBUIR_"), 465);
         EXPECT_EQ(item.DBTextADistribuir->Caption(), std::string(outro) == "0" ? "465,00" : "515,00");
         EXPECT_FALSE(item.b_modify_obj_custo_empenho->Enabled());
       }).Close();
    });
  }
}

// The diesel's distribution opens in the dialog, shown with the fleet group; a changed value
// no longer matches the item and the close is refused.
TEST_F(DistribuicaoIrmaTest, TheDialogEditsARowAndTheCloseChecksTheTotal) {
  server.exec(
      "UPDATE norva.config_norva SET calculo_faturamento = 'METODO_C';"
      "UPDATE norva_mat.material SET codigo_grupo = 97101, codigo_familia = 97101 WHERE codigo_material = 1404;"
      "INSERT INTO norva_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel, codigo_familia_combustivel)"
      " VALUES (1, 97101, 97101)");
  NoItem(89001, 97103, [&](recv::testing::FormScript& f) {
    ui.OnForm("F_NotasEntradaDetalheItemObjetoCustoDetalhe")
        .Do([](TForm& d) { EXPECT_EQ(d.Height(), 325); })
        .Type("DBEdit3", "47000")
        .Focus("DBEdit6")
        .Click("B_Grava");
    ui.ExpectMessage("O total do rateio custo ( 47.000,00 ) não confere com o \nvalor da nota ( 48.000,00 ) !");
    f.SelectTab("PageControl1", "TabSheet2")
        .Click("b_modify_obj_custo_empenho")
        .Do([](TForm&) {
          EXPECT_EQ(F_NotasEntradaDetalheItem->ValorAntigo, 48000);
          EXPECT_EQ(Num(F_NotasEntradaDetalheItem->Q_Total_Custo, "A_DISTRIBUIR"), 1000);
        })
        .Close();
    ui.OnForm("F_NotasEntradaDetalheItemObjetoCustoDetalhe").Type("DBEdit3", "48000").Focus("DBEdit6").Click("B_Grava");
    f.Click("b_modify_obj_custo_empenho").Close();
  });
  EXPECT_EQ(Valor("SELECT valor FROM norva_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 97101"),
            "48000");
}

// "METODO_C" only asks that the codes exist; otherwise the user's own cost objects decide.
TEST_F(DistribuicaoIrmaTest, TheDialogsChecksFollowTheBillingMethod) {
  struct Caso {
    const char* metodo;
    const char* campo;
    const char* texto;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"METODO_C", "DBEdit2", "99999", "Empenho não cadastrado ou não permitido para o usuário!"},
      {"METODO_C", "DBEdit1", "99999", "Objeto Custo não cadastrado ou não permitido para o usuário!"},
      {"METODO_C", "DBEdit1", "4502", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.metodo) + " " + c.campo + " " + c.texto);
    server.exec(std::string("UPDATE norva.config_norva SET calculo_faturamento = '") + c.metodo + "'");
    NoItem(89001, 97103, [&](recv::testing::FormScript& f) {
      auto& d = ui.OnForm("F_NotasEntradaDetalheItemObjetoCustoDetalhe");
      d.Focus(c.campo).Type(c.campo, c.texto).Focus("DBEdit3");
      if (*c.mensagem) {
        ui.ExpectMessage(c.mensagem).OfType(mtWarning);
        d.Do([&](TForm& form) { EXPECT_EQ(form.ActiveControl()->Name(), c.campo); });
      }
      ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      d.Close();
      f.SelectTab("PageControl1", "TabSheet2").Click("b_modify_obj_custo_empenho").Close();
    });
  }
}

}  // namespace

namespace {

class PesquisasIrmaTest : public ItensIrmaTest {};

// The locked lookups still check what reaches them when the focus passes: an unknown warehouse
// is cleared, 0 is taken as it is; an unknown supplier code is told and the clerk goes on; a
// shipment note that is not one of this supplier's storage shipments of the material is refused.
TEST_F(PesquisasIrmaTest, TheChecksOfTheWarehouseSupplierCodeAndShipmentNote) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = 1 "
      "WHERE sequencial_categoria_entrada = 2002");
  // Set by the first step, read by the later ones: it lives as long as the whole script runs.
  TQuery* item = nullptr;
  NoItem(89001, 97101, [&](recv::testing::FormScript& f) {
    f.Do([&](TForm&) {
       item = F_NotasEntradaDetalheItem->MainTable;
       EXPECT_TRUE(F_NotasEntradaDetalheItem->pnlNotaRemessa->Visible());
       EXPECT_GT(F_NotasEntradaDetalheItem->Edit1->Left(), F_NotasEntradaDetalheItem->pnlNotaRemessa->Left());
       // The show locks the warehouse; a modify with the grid's lock lifted reaches its check.
       F_NotasEntradaDetalheItem->DBEdit11->SetEnabled(true);
     })
        .Focus("DBEdit11")
        .Do([&](TForm&) { item->FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(0); })
        .Focus("DBEdit3")
        .Focus("DBEdit11")
        .Do([&](TForm&) { item->FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(9999); });
    ui.ExpectMessage("Almoxarifado não cadastrado ou inativo no Sistema !");
    f.Focus("DBEdit3").Do([&](TForm& form) {
      EXPECT_TRUE(item->FieldByName("CODIGO_ALMOXARIFADO").IsNull());
      EXPECT_EQ(form.ActiveControl()->Name(), "DBEdit11");
    });
    ui.ExpectMessage("Código Material Fornecedor não Cadastrado !");
    f.Focus("Edit1")
        .Do([](TForm&) { F_NotasEntradaDetalheItem->Edit1->SetText("XX-999"); })
        .Focus("DBEdit3")
        .Do([&](TForm&) {
          EXPECT_EQ(Texto(*item, "CODIGO_MATERIAL_FORNECEDOR"), "XX-999");
          EXPECT_EQ(Texto(*item, "UNIDADE_ENTRADA"), "KG");
        });
    ui.ExpectMessage("Atenção! Nota Remessa não localizada. Por favor verifique.").OfType(mtInformation);
    // Leaving the material edit the message focused runs its own check, which moves on to the
    // quantity; the clerk then clicks into the shipment note.
    f.Focus("edtNotaRemessa")
        .Focus("edtNotaRemessa")
        .Do([&](TForm&) {
          item->FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(51001);
          item->FieldByName("NOTA_REMESSA").SetAsFloat(9101);
        })
        .Focus("DBEdit3")
        .Do([&](TForm& form) {
          EXPECT_TRUE(item->FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull());
          EXPECT_EQ(form.ActiveControl()->Name(), "edtNotaRemessa");
          item->FieldByName("NOTA_REMESSA").Clear();
        });
    ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
    f.Focus("DBEdit3").Close();
  });
  EXPECT_EQ(Valor("SELECT norva.verifica_bloqueio(1406, 'M') || norva.verifica_bloqueio(1401, 'M')"), "BD");
}

}  // namespace

namespace {

class OutrosItensIrmaTest : public ItensIrmaTest {};

// A species row is refused without NCM, with an unknown one, and without CFOP; the deferral
// limits are those of the material items.
TEST_F(OutrosItensIrmaTest, SpeciesRowsNeedANcmACfopAndADeferralWithinLimits) {
  struct Caso {
    const char* ncm;
    const char* cfop;  // empty: none
    double diferido;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"", "1102", 0, "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!"},
      {"12345678", "1102", 0,
       "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!"},
      {"01022990", "1102", 100.01,
       "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"},
      {"01022990", "", 0, "Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !"},
      {"99001122", "1102", 100, ""},
  };
  Abre();
  NaNota(89003, [&](recv::testing::FormScript& s) {
    s.Do([&](TForm&) {
       TQuery& especies = Detalhe().Q_ItemEspecieNota;
       for (const Caso& c : casos) {
         SCOPED_TRACE(c.ncm);
         if (*c.mensagem) ui.ExpectMessage(c.mensagem);
         especies.Edit();
         especies.FieldByName("NCM").SetAsString(c.ncm);
         if (*c.cfop)
           especies.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(c.cfop);
         else
           especies.FieldByName("CODIGO_NATUREZA_OPERACAO").Clear();
         especies.FieldByName("ICMS_DIFERIDO").SetAsFloat(c.diferido);
         if (*c.mensagem) {
           EXPECT_THROW(especies.Post(), EAbort);
           especies.Cancel();
         } else {
           especies.Post();
         }
       }
     }).Close();
  });
  ui.Verify();
}

}  // namespace

namespace {

// The items' grid offers "Modifica" only, orders by the clicked title, and its command does
// nothing while disabled.
TEST_F(ItensIrmaTest, TheItemsGridOrdersByTitleAndOffersOnlyModifica) {
  Abre();
  NaNota(89001, [&](recv::testing::FormScript& s) {
    s.SelectTab("PageControl1", "TabSheet2")
        .Do([&](TForm&) {
          TF_NotasEntradaDetalhe& d = Detalhe();
          EXPECT_FALSE(d.Adiciona3->Visible());
          EXPECT_FALSE(d.Exclui3->Visible());
          EXPECT_TRUE(d.Modifica3->Visible());
          d.DBGrid3->OnTitleClick(d.DBGrid3->ColumnByFieldName("VALOR_TOTAL"));
          std::string ordem;
          for (d.Q_Item_Entrada.First(); !d.Q_Item_Entrada.Eof(); d.Q_Item_Entrada.Next())
            ordem += Texto(d.Q_Item_Entrada, "SEQUENCIAL_ITEM_ENTRADA") + " ";
          EXPECT_EQ(ordem, "97101 97103 97102 ");
          d.b_modifica_item->SetEnabled(false);
          d.b_modifica_itemClick(d.SpeedButton1);  // no item form opens
        })
        .Close();
  });
  ui.Verify();
}

}  // namespace

namespace {

// 4 sacks of 25 kg entered: the post stores the stock account's 100 kg; the units offered are
// the material's conversions.
TEST_F(ItensIrmaTest, ThePostConvertsTheEnteredQuantityIntoTheStockUnit) {
  server.exec(
      "UPDATE norva_mat.material SET utiliza_lote_validade = 'N' WHERE codigo_material = 1402;"
      "UPDATE norva_mat.item_entrada SET quantidade_und = 4, unidade_entrada = 'SC', valor_icms_st = 12600"
      " WHERE sequencial_item_entrada = 97102");
  NoItem(89001, 97102, [&](recv::testing::FormScript& f) {
    f.Do([](TForm&) {
       TQuery& unidades = F_NotasEntradaDetalheItem->Q_UndEquivalente;
       EXPECT_EQ(unidades.RecordCount(), 2);
       EXPECT_TRUE(unidades.Locate("CODIGO_UNIDADE_MEDIDA", Variant(std::string("KG"))));
       EXPECT_TRUE(unidades.Locate("CODIGO_UNIDADE_MEDIDA", Variant(std::string("SC"))));
     })
        .Focus("DBEdit18")
        .Type("DBEdit18", "12")
        .Click("B_Grava");
  });
  EXPECT_EQ(Item(97102, "quantidade || '/' || icms"), "100/12");
}

}  // namespace

namespace {

// The item form's show by the company's country, the note's origin, the purchase grid setting,
// direct application and the batch flag.
TEST_F(ItensIrmaTest, TheShowFollowsCountryOriginSettingsAndTheItem) {
  struct Caso {
    const char* caso;
    const char* preparo;
    int item;
    bool iva, creditos, topo, material, distribuicao, lote;
  };
  const Caso casos[] = {
      {"Brazil", "", 97101, false, true, true, true, false, false},
      {"country 5860", "UPDATE norva.config_norva SET codigo_pais_empresa = 5860", 97101, true, false, true, true,
       false, false},
      {"blank IPI situation, 5860", "UPDATE norva_mat.item_entrada SET situacao_tributaria_ipi = NULL", 97101, true,
       false, true, true, false, false},
      {"purchase grid", "UPDATE norva.config_norva SET codigo_pais_empresa = 1058, compra_grade = 1", 97101, false,
       true, true, false, false, false},
      {"note from the reception",
       "UPDATE norva.config_norva SET compra_grade = 0;"
       "UPDATE norva_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 89001",
       97101, false, true, false, true, false, false},
      {"direct application with its distribution",
       "UPDATE norva_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 89001", 97103, false, true, true,
       true, true, false},
      {"batch-controlled material", "", 97102, false, true, true, true, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    if (*c.preparo) server.exec(c.preparo);
    NoItem(89001, c.item, [&](recv::testing::FormScript& f) {
      f.Do([&](TForm&) {
         TF_NotasEntradaDetalheItem& i = *F_NotasEntradaDetalheItem;
         EXPECT_EQ(i.TabSheet9->TabVisible(), c.iva);
         EXPECT_EQ(i.TabSheet5->TabVisible(), !c.iva);
         EXPECT_EQ(i.PageControl2->ActivePage(), c.iva ? i.TabSheet9 : i.TabSheet5);
         EXPECT_EQ(i.cbIcms->Visible(), c.creditos);
         EXPECT_EQ(i.Panel1->Enabled(), c.topo);
         EXPECT_EQ(i.b_fornecedor->Enabled(), false);  // the group is locked after the show's choice
         EXPECT_EQ(i.DBEdit1->Color() == clMenu, !c.material);
         EXPECT_EQ(i.TabSheet2->TabVisible(), c.distribuicao);
         EXPECT_EQ(i.TabSheet3->TabVisible(), c.lote);
         EXPECT_EQ(i.Edit1->Text(), c.item == 97101 ? "STR-500-23" : "");
       }).Close();
    });
  }
}

}  // namespace

namespace {

// Under the unified chart the row's cost object must be one of the account's, and the account
// must be visible to the financial module.
TEST_F(DistribuicaoIrmaTest, TheUnifiedChartRefusesACostObjectOrAnAccountItDoesNotAllow) {
  server.exec("UPDATE norva.config_norva SET plano_contas_unificado = 1, calculo_faturamento = 'METODO_C'");
  struct Caso {
    const char* preparo;
    const char* objeto;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"", "40001", "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "},
      {"UPDATE norva_ger.grupo_empenho SET tipo = 'R' WHERE codigo_grupo_empenho = 4501", "4503",
       "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de "
       "Contas! "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.objeto);
    if (*c.preparo) server.exec(c.preparo);
    NoItem(89001, 97103, [&](recv::testing::FormScript& f) {
      auto& d = ui.OnForm("F_NotasEntradaDetalheItemObjetoCustoDetalhe");
      d.Do([](TForm&) { EXPECT_EQ(F_NotasEntradaDetalheItem->F_ObjetoCusto->Label2->Caption(), "Conta Contábil"); })
          .Focus("DBEdit1")
          .Type("DBEdit1", c.objeto)
          .Focus("DBEdit3");
      ui.ExpectMessage(c.mensagem);
      d.Click("B_Grava");
      // The row as it was shown asks nothing at the close.
      if (std::string(c.objeto) != "4503") ui.ExpectMessage("Dados alterados. Deseja gravar o registro?").Answer(mrNo);
      d.Close();
      f.SelectTab("PageControl1", "TabSheet2").Click("b_modify_obj_custo_empenho").Close();
    });
    EXPECT_EQ(Valor("SELECT codigo_objeto_custo FROM norva_mat.objeto_custo_item_entrada"
                    " WHERE id_objeto_custo_item_entrada = 97101"),
              "4503");
  }
}

}  // namespace
