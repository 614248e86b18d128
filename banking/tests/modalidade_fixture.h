#pragma once
// A test's own database with the demo rows, open as "Data_Base" with the scripted driver, and
// the two forms the modality form binds to: a stand-in of the payable detail form named
// F_Titulo_Pagar_Detalhe with the title's modality query (cached updates, its update object
// writing every stored column) and the payable title with its supplier's columns.
#include <gtest/gtest.h>

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "core/titulo_pagar_modalidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/db/database.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <cstdlib>
#include <string>

class DetalheTituloFalso : public TForm, public ITituloPagarDetalheFontes {
public:
  TUpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
  TQuery Q_Titulo_Modalidade{"Q_Titulo_Modalidade"};
  TDataSource DS_Titulo_Modalidade{"DS_Titulo_Modalidade", &Q_Titulo_Modalidade};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  TDataSource DS_TituloPagar{"DS_TituloPagar", &Q_TituloPagar};
  bool fechada = false;
  int bancoNovo = 0;  // the paying bank a new row starts with (0 = none)
  TPublicaFormulario<ITituloPagarDetalheFontes> publicada{F_Titulo_Pagar_Detalhe_Fontes, this};

  DetalheTituloFalso(TComponent* owner, const std::string& colunas) : TForm(owner) {
    SetName("F_Titulo_Pagar_Detalhe");
    Q_Titulo_Modalidade.DatabaseName = "Data_Base";
    Q_Titulo_Modalidade.SQL.SetText(
        "SELECT /*PRG #4044*/ M.*, BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,"
        "       P.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,"
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,"
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"
        "  FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M"
        "  LEFT JOIN NORVA_FIN.BANCO BF ON BF.CODIGO_BANCO = CAST(NULLIF(M.CODIGO_BANCO_FORNECEDOR, '') AS NUMERIC)"
        "  LEFT JOIN NORVA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"
        "  LEFT JOIN NORVA_RH.PARAMETRO_PAGAMENTO_INSS P"
        "    ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
    Q_Titulo_Modalidade.CachedUpdates = true;
    Q_Titulo_Modalidade.UpdateObject = &Upd_Titulo_Modalidade;
    std::string lista, valores, atribuicoes;
    for (size_t inicio = 0; inicio < colunas.size();) {
      const size_t fim = std::min(colunas.find(',', inicio), colunas.size());
      const std::string c = colunas.substr(inicio, fim - inicio);
      lista += (lista.empty() ? "" : ", ") + c;
      valores += (valores.empty() ? ":" : ", :") + c;
      atribuicoes += (atribuicoes.empty() ? "" : ", ") + c + " = :" + c;
      inicio = fim + 1;
    }
    Upd_Titulo_Modalidade.InsertSQL.SetText("INSERT INTO NORVA_FIN.TITULO_PAGAR_MODALIDADE (" + lista + ") VALUES (" +
                                            valores + ")");
    Upd_Titulo_Modalidade.ModifySQL.SetText("UPDATE NORVA_FIN.TITULO_PAGAR_MODALIDADE SET " + atribuicoes +
                                            " WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    Upd_Titulo_Modalidade.DeleteSQL.SetText(
        "DELETE FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE");
    // A new row's key and defaults, as the payable detail form gives them.
    Q_Titulo_Modalidade.AfterInsert = [this](TDataSet& q) {
      TQuery seq;
      seq.DatabaseName = "Data_Base";
      seq.SQL.SetText("SELECT NORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE.NEXTVAL FROM DUAL");
      seq.Open();
      q.FieldByName("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(seq.Fields(0).AsFloat());
      q.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").Value());
      q.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
      q.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
      q.FieldByName("VALOR").SetAsFloat(100);
      q.FieldByName("CODIGO_INDICE").SetAsFloat(1);
      for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        q.FieldByName(c).SetAsFloat(0);
      q.FieldByName("TIPO_CONTA").SetAsString("1");
      if (bancoNovo) q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsFloat(bancoNovo);
    };
    // The detail form's last step before a modality row is posted: the grid's values.
    Q_Titulo_Modalidade.BeforePost = [](TDataSet&) {
      if (F_Titulo_Pagar_Detalhe_Modalidade) F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);
    };
    Q_TituloPagar.DatabaseName = "Data_Base";
    Q_TituloPagar.CachedUpdates = true;  // a test may change the title's shown columns
    Q_TituloPagar.SQL.SetText(
        "SELECT T.*, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.TIPO_PESSOA TIPO_PESSOA_FORNECEDOR,"
        "       F.CGC CGC_FORNECEDOR, CAST(NULL AS VARCHAR(1)) TIPO_PESSOA_FAVORECIDO_CCE,"
        "       CAST(NULL AS VARCHAR(14)) CGC_FAVORECIDO, CAST(NULL AS VARCHAR(100)) RAZAO_FAVORECIDO,"
        "       CAST(NULL AS VARCHAR(5)) CODIGO_BANCO_FAVORECIDO_CCE, CAST(NULL AS VARCHAR(10)) AGENCIA_FAVORECIDO_CCE,"
        "       CAST(NULL AS VARCHAR(2)) DIGITO_AGENCIA_CCE, CAST(NULL AS VARCHAR(20)) CONTA_FAVORECIDO_CCE,"
        "       CAST(NULL AS VARCHAR(2)) DIGITO_CONTA_FAVORECIDO_CCE"
        "  FROM NORVA_FIN.TITULO_PAGAR T JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
  }

  TQuery& ModalidadeQuery() override { return Q_Titulo_Modalidade; }
  TDataSource& ModalidadeFonte() override { return DS_Titulo_Modalidade; }
  bool NotaEntradaFechada() override { return fechada; }

  // Opens the title and its modalities.
  void Abre(int titulo) {
    Q_TituloPagar.Close();
    Q_TituloPagar.ParamByName("CHAVE").SetAsFloat(titulo);
    Q_TituloPagar.Open();
    Q_Titulo_Modalidade.Close();
    Q_Titulo_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(titulo);
    Q_Titulo_Modalidade.Open();
  }
};

class ModalidadeDbTest : public testing::Test {
protected:
  ModalidadeDbTest() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    previousHandler = std::exchange(Application->OnException, nullptr);
    detalhe = MakeComponent<DetalheTituloFalso>(nullptr, server.scalar(
        "SELECT string_agg(column_name, ',' ORDER BY ordinal_position) FROM information_schema.columns"
        " WHERE table_schema = 'norva_fin' AND table_name = 'titulo_pagar_modalidade'"));
    form = MakeComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(detalhe.get(), &detalhe->DS_Titulo_Modalidade,
                                                            &detalhe->DS_TituloPagar);
  }
  ~ModalidadeDbTest() override {
    form.reset();
    detalhe.reset();
    Application->OnException = std::move(previousHandler);
  }

  // The title open for a new modality, which NovoRegistro inserts with the detail form's
  // defaults and the paying bank given.
  void NovaLinha(int titulo, int banco) {
    detalhe->Abre(titulo);
    detalhe->bancoNovo = banco;
  }
  // A stored modality in edit state.
  void Altera(int titulo, int modalidade) {
    detalhe->Abre(titulo);
    ASSERT_TRUE(detalhe->Q_Titulo_Modalidade.Locate("ID_TITULO_PAGAR_MODALIDADE", Variant(double(modalidade))));
    detalhe->Q_Titulo_Modalidade.Edit();
  }
  std::string Coluna(const std::string& coluna, int modalidade) {
    return server.scalar("SELECT " + coluna + " FROM norva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " +
                         std::to_string(modalidade));
  }
  TField& Campo(const char* nome) { return detalhe->Q_Titulo_Modalidade.FieldByName(nome); }

  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<DetalheTituloFalso> detalhe;
  ComponentPtr<TF_Titulo_Pagar_Detalhe_Modalidade> form;

private:
  TExceptionEvent previousHandler;
};
