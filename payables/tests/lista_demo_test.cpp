// The payable title list on the demo rows, for every situation filter, a company, the
// references' searches and a title click: the titles the filter means, in the list's order, each
// row with its invoices' sale orders and references, its favoured party's bank and its amounts
// as the references' view and the amount routines give them.
#include "payables/U_Titulo_Pagar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "platform/ui/user_input.h"
#include "tests/support/test_database.h"

namespace {

class ListaTitulosDemoTest : public testing::Test {
protected:
  ListaTitulosDemoTest() {
    // Invoices behind two titles' notes (one through a note listing the title among its due
    // dates), a payment with its bank movement and a favoured party with a bank.
    server.exec(R"SQL(
      INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, sequencial_nota_entrada, numero_ordem_venda,
                                            numero_referencia_frigorifico, numero_referencia_cliente)
      VALUES (990001, 2001, 'OV-7', 'RF-1', 'RC-1'), (990002, 2001, 'OV-8', 'RF-1', NULL),
             (990003, 40002, 'OV-9', 'RF-2', 'RC-2');
      INSERT INTO norva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar) VALUES (40002, 3003);
      UPDATE norva_fin.titulo_pagar SET codigo_favorecido = (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor)
       WHERE sequencial_titulo_pagar IN (3001, 40003);
      UPDATE norva_mat.fornecedor SET codigo_banco = '237'
       WHERE codigo_fornecedor = (SELECT min(codigo_fornecedor) FROM norva_mat.fornecedor);
      INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO') ON CONFLICT DO NOTHING;
    )SQL");
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    lista = MakeComponent<TF_Titulo_Pagar>(nullptr);
    lista->Show();
  }

  // A column as text, the amounts as numbers (the list and the check read them through
  // different expressions).
  static std::string Texto(TField& f, bool valor) {
    return f.IsNull() ? "" : valor ? FormatFloat("0.000000", f.AsFloat()) : f.AsString();
  }

  // The listed rows: key, references, favoured bank and amounts, as text.
  std::vector<std::string> Linhas(TQuery& q) {
    std::vector<std::string> linhas;
    for (q.First(); !q.Eof(); q.Next()) {
      std::string l;
      int i = 0;
      for (const char* c :
           {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO",
            "NUMERO_REFERENCIA_CLIENTE", "BANCO_FAV", "VALOR_ATUALIZADO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO_DOLAR"})
        l += Texto(q.FieldByName(c), i++ >= 5) + "|";
      linhas.push_back(l);
    }
    return linhas;
  }

  // The same columns read straight from the titles, the references' view and the routines, for
  // the titles CONDICAO keeps among those the login may see, in ORDEM.
  std::vector<std::string> Esperadas(const std::string& condicao, const std::string& ordem) {
    TQuery q;
    q.SetDatabase(&dataBase);
    q.SQL.SetText(
        "SELECT T.SEQUENCIAL_TITULO_PAGAR, R.NUMERO_ORDEM_VENDA, R.NUMERO_REFERENCIA_FRIGORIFICO,"
        "       R.NUMERO_REFERENCIA_CLIENTE, FAV.CODIGO_BANCO || '-' || BF.NOME BANCO_FAV,"
        "       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"
        "            THEN (T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE,"
        "                                  T.CODIGO_INDICE), 2)) * NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"
        "            ELSE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END A,"
        "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) L,"
        "       CASE WHEN T.CODIGO_INDICE <> CFG.MOEDA_NACIONAL"
        "            THEN T.VALOR - ROUND(NORVA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE,"
        "                                 T.CODIGO_INDICE), 2)"
        "            ELSE NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"
        "                 / NORVA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) END D"
        "  FROM NORVA_FIN.TITULO_PAGAR T"
        "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
        "  JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
        "  JOIN NORVA_FIS.EMPRESA LOC ON LOC.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL"
        " CROSS JOIN NORVA.CONFIG_NORVA CFG"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        "  LEFT JOIN NORVA_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO"
        "  LEFT JOIN NORVA_FIN.BANCO BF ON TO_CHAR(BF.CODIGO_BANCO) = FAV.CODIGO_BANCO"
        "  LEFT JOIN NORVA_FIN.V_TITULO_PAGAR_REFERENCIAS R ON R.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
        " WHERE T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)"
        "   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)"
        "   AND EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO EU"
        "                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO)"
        "   AND (NVL((SELECT MAX(FU.VISUALIZAR_TITULO_PAGAR) FROM NORVA_RH.FUNCIONARIO FU"
        "              WHERE UPPER(FU.USERNAME) = :USUARIO), 0) <> 0 OR T.USUARIO_CRIACAO = :USUARIO)"
        "   AND " +
        condicao + " ORDER BY " + ordem);
    q.ParamByName("HOJE").SetAsDateTime(std::floor(DataHoraServidor()));
    q.ParamByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
    q.Open();
    std::vector<std::string> linhas;
    for (; !q.Eof(); q.Next()) {
      std::string l;
      for (int i = 0; i < 8; ++i) l += Texto(q.Fields(i), i >= 5) + "|";
      linhas.push_back(l);
    }
    return linhas;
  }

  recv::testing::TestDatabase server{"recv_demo"};
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_Titulo_Pagar> lista;
};

TEST_F(ListaTitulosDemoTest, EveryFilterListsItsTitlesInOrderWithTheirReferencesAndAmounts) {
  struct Caso {
    bool abertos, liquidados, vencidos;
    int empresa;                           // 0: <Todas>
    const char *campo, *operador, *texto;  // the search, or none
    const char* coluna;                    // the title clicked, or none
    const char* condicao;                  // what the filter means on the titles
    const char* ordem;                     // the listed order; after a click only that column's
  };
  const char* porVencimento = "T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR";
  const Caso casos[] = {
      {true, false, false, 0, nullptr, nullptr, nullptr, nullptr,
       "T.DATA_BAIXA IS NULL AND T.DATA_VENCIMENTO >= CURRENT_DATE", porVencimento},
      {true, true, false, 0, nullptr, nullptr, nullptr, nullptr,
       "(T.DATA_VENCIMENTO >= CURRENT_DATE OR T.DATA_BAIXA IS NOT NULL)", porVencimento},
      {true, false, true, 0, nullptr, nullptr, nullptr, nullptr, "T.DATA_BAIXA IS NULL", porVencimento},
      {false, true, false, 0, nullptr, nullptr, nullptr, nullptr, "T.DATA_BAIXA IS NOT NULL", porVencimento},
      {false, true, true, 0, nullptr, nullptr, nullptr, nullptr, "T.DATA_VENCIMENTO < CURRENT_DATE", porVencimento},
      {false, false, true, 0, nullptr, nullptr, nullptr, nullptr,
       "T.DATA_BAIXA IS NULL AND T.DATA_VENCIMENTO < CURRENT_DATE", porVencimento},
      {true, true, false, 1, nullptr, nullptr, nullptr, nullptr,
       "(T.DATA_VENCIMENTO >= CURRENT_DATE OR T.DATA_BAIXA IS NOT NULL) AND T.CODIGO_EMPRESA = 1", porVencimento},
      {true, true, true, 0, "No. Ordem Venda", "=", "OV-7,OV-8", nullptr, "R.NUMERO_ORDEM_VENDA = 'OV-7,OV-8'",
       porVencimento},
      {true, true, true, 0, "No. Ordem Venda", "Contendo", "OV-9", nullptr, "R.NUMERO_ORDEM_VENDA LIKE '%OV-9%'",
       porVencimento},
      {true, true, true, 0, "No. Ordem Venda", "Contendo", "7,OV-8", nullptr, "R.NUMERO_ORDEM_VENDA LIKE '%7,OV-8%'",
       porVencimento},
      {true, true, true, 0, "No. Ordem Venda", "Iniciado", "OV-7", nullptr, "R.NUMERO_ORDEM_VENDA LIKE 'OV-7%'",
       porVencimento},
      {true, true, true, 0, "No. Referência Frigorifico", "=", "RF-1", nullptr,
       "R.NUMERO_REFERENCIA_FRIGORIFICO = 'RF-1'", porVencimento},
      {true, true, true, 0, "No. Referência Cliente", "Iniciado", "RC", nullptr,
       "R.NUMERO_REFERENCIA_CLIENTE LIKE 'RC%'", porVencimento},
      {true, true, false, 0, nullptr, nullptr, nullptr, "NUMERO_ORDEM_VENDA",
       "(T.DATA_VENCIMENTO >= CURRENT_DATE OR T.DATA_BAIXA IS NOT NULL)", "R.NUMERO_ORDEM_VENDA"},
      {true, true, true, 0, nullptr, nullptr, nullptr, "VALOR_ATUALIZADO", "1 = 1", "A"},
  };
  for (const Caso& c : casos) {
    const std::string nome = std::to_string(c.abertos) + std::to_string(c.liquidados) + std::to_string(c.vencidos) +
                             " empresa " + std::to_string(c.empresa) + " " + (c.campo ? c.campo : "") + " " +
                             (c.texto ? c.texto : "") + " " + (c.coluna ? c.coluna : "");
    for (auto [caixa, marcada] : {std::pair{lista->CheckBox1, c.abertos}, std::pair{lista->CheckBox2, c.liquidados},
                                  std::pair{lista->CheckBox3, c.vencidos}})
      if (caixa->Checked() != marcada) UserInput::Click(*caixa);
    const TStringList& empresas = lista->Combo_Empresa->Items();
    for (int i = 0; i < empresas.Count(); ++i)
      if (c.empresa == 0 ? empresas[i] == "<Todas>" : empresas[i].find("01)") != std::string::npos)
        UserInput::ChooseItem(*lista->Combo_Empresa, empresas[i]);
    UserInput::ChooseItem(*lista->ComboBox1, c.campo ? c.campo : "Numero_Titulo");
    UserInput::ChooseItem(*lista->ComboBox2, c.operador ? c.operador : "Contendo");
    UserInput::Type(*lista->Word_Search, c.texto ? c.texto : "");
    UserInput::Click(*lista->B_Pesquisa);
    if (c.coluna) {
      bool clicada = false;
      for (int i = 0; i < lista->DBGrid1->ColumnCount(); ++i)
        if (!clicada && lista->DBGrid1->Columns(i)->FieldName() == c.coluna) {
          UserInput::ClickTitle(*lista->DBGrid1, *lista->DBGrid1->Columns(i));
          clicada = true;
        }
      ASSERT_TRUE(clicada) << nome;
    }
    std::vector<std::string> listadas = Linhas(lista->Q_TituloPagar);
    std::vector<std::string> esperadas = Esperadas(c.condicao, c.ordem);
    EXPECT_FALSE(listadas.empty()) << nome;
    if (c.coluna) {
      // Rows equal in the clicked column come in no set order: that column's sequence, then
      // the rows.
      const std::size_t campo = std::string(c.coluna) == "VALOR_ATUALIZADO" ? 5 : 1;
      auto coluna = [campo](const std::vector<std::string>& linhas) {
        std::vector<std::string> valores;
        for (const std::string& l : linhas) {
          std::size_t inicio = 0;
          for (std::size_t k = 0; k < campo; ++k) inicio = l.find('|', inicio) + 1;
          valores.push_back(l.substr(inicio, l.find('|', inicio) - inicio));
        }
        return valores;
      };
      EXPECT_EQ(coluna(listadas), coluna(esperadas)) << nome;
      std::sort(listadas.begin(), listadas.end());
      std::sort(esperadas.begin(), esperadas.end());
    }
    EXPECT_EQ(listadas, esperadas) << nome;
  }
}

}  // namespace
