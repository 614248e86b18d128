#pragma once
// A test's own database with the demo rows, open as "Data_Base" with the scripted driver, and
// the two forms the modality form binds to: a stand-in of the payable detail form named
// F_Titulo_Pagar_Detalhe with the title's modality query, and the payable title with its
// supplier's columns.
#include <gtest/gtest.h>

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "core/titulo_pagar_modalidade.h"
#include "framework/C_PesquisaGlobal.h"
#include "payables/modalidade_consulta.h"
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

  explicit DetalheTituloFalso(TComponent* owner) : TForm(owner) {
    SetName("F_Titulo_Pagar_Detalhe");
    PreparaConsultaTituloModalidade(Q_Titulo_Modalidade, Upd_Titulo_Modalidade);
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
    detalhe = MakeComponent<DetalheTituloFalso>(nullptr);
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
    return server.scalar(
        "SELECT " + coluna +
        " FROM norva_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = " + std::to_string(modalidade));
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
