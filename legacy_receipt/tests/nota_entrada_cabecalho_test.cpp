// Header fields of a note in the older detail form: what the document model switches, the
// electricity defaults, the series format, the letterhead of a foreign party and the CFOP's
// state rules.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

// Checks the header's exit handlers by writing a value into a field or edit box and calling the
// handler directly, as if the user had left the control. The constructor supplies the models,
// company defaults and CFOPs those handlers look up. Refusals are expected as a message followed
// by EAbort, and the message must be queued first. Within a test, steps share one open note, so
// later checks build on values set by earlier ones.
class CabecalhoTest : public DetalheTest {
protected:
  // Model 1B carries the format '000' while 06 has none. The note starts with a freight type so
  // that its clearing by model 55 can be seen.
  CabecalhoTest() {
    server.exec(
        "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, eletronico, "
        "formato_serie)"
        " VALUES (64, '06', 'NOTA FISCAL DE ENERGIA', 0, NULL), (65, '1B', 'SÉRIE FORMATADA', 0, '000');"
        "INSERT INTO norva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao)"
        " VALUES (1, 3, 5);"
        "INSERT INTO norva_mat.natureza_operacao (codigo_natureza_operacao, descricao, tipo_natureza) VALUES"
        " (1102, 'COMPRA PARA COMERCIALIZAÇÃO', 'DE'), (2102, 'COMPRA FORA DO ESTADO', 'FE'),"
        " (3102, 'COMPRA DO EXTERIOR', 'EI');"
        "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 63, tipo_frete = 'F'"
        " WHERE sequencial_nota_entrada = 101");
  }
  // The code goes in before the exit handler runs, because the handler works from the field. An
  // unknown code raises EAbort through this helper.
  void Modelo(TQuery& nota, const std::string& codigo) {
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString(codigo);
    detalhe->DBEdtModeloDocumentoExit(nullptr);
  }
};

TEST_F(CabecalhoTest, TheModelSwitchesTheTransportAndElectricityTabs) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    // Tab and modality are set beforehand so that hiding and clearing them is visibly the model's
    // effect.
    detalhe->tbsTransporte->SetTabVisible(true);
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetAsInteger(1);
    Modelo(nota, "55");
    EXPECT_FALSE(detalhe->tbsTransporte->TabVisible());
    EXPECT_TRUE(nota.FieldByName("TIPO_FRETE").IsNull());
    EXPECT_TRUE(nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").IsNull());
    EXPECT_EQ(nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsInteger(), 61);
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "N");

    Modelo(nota, "57");
    EXPECT_TRUE(detalhe->tbsTransporte->TabVisible());

    // Electricity: the company's defaults only where the note has none.
    nota.FieldByName("CODIGO_GRUPO_TENSAO").SetAsInteger(7);
    Modelo(nota, "06");
    EXPECT_TRUE(detalhe->tbsEnergia->TabVisible());
    EXPECT_EQ(nota.FieldByName("CODIGO_TIPO_LIGACAO").AsInteger(), 3);
    // The company's default is 5, but the note's own 7 stays; the empty connection type above took
    // the default 3.
    EXPECT_EQ(nota.FieldByName("CODIGO_GRUPO_TENSAO").AsInteger(), 7);
    Modelo(nota, "01");
    EXPECT_FALSE(detalhe->tbsEnergia->TabVisible());
    // The 3 taken on under model 06 does not stay behind when the model changes.
    EXPECT_EQ(nota.FieldByName("CODIGO_TIPO_LIGACAO").AsInteger(), 0);

    ui.ExpectMessage("Modelo do Documento inválido ou não cadastrado!").OfType(mtWarning);
    EXPECT_THROW(Modelo(nota, "99"), EAbort);
    EXPECT_TRUE(nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").IsNull());
  });
}

TEST_F(CabecalhoTest, SeriesLetterheadAndCfop) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    Modelo(nota, "1B");
    nota.FieldByName("SERIE").SetAsString("7");
    detalhe->DBEdit3Exit(nullptr);
    EXPECT_EQ(nota.FieldByName("SERIE").AsString(), "007");

    nota.FieldByName("NUMERO_TIMBRADO").SetAsString("123");
    ui.ExpectMessage("Número Timbrado inválido ou não cadastrado! Por favor, verifique!").OfType(mtError);
    EXPECT_THROW(detalhe->DBETimbradoExit(nullptr), EAbort);
    // Changed in the database while the form stays open; the same number 123, refused a moment
    // ago, is then accepted.
    server.exec("UPDATE norva_ven.entidade SET tipo_entidade = 'E' WHERE id_entidade = 11");
    detalhe->DBETimbradoExit(nullptr);  // a foreign party may quote any number

    // Company GO; the party's state decides the CFOP's kind.
    struct Caso {
      const char* uf;
      const char* cfop;
      const char* erro;
    };
    // GO matches the company and needs kind DE, SP needs FE, and EX needs EI. A null erro means
    // the CFOP is accepted.
    for (const Caso& caso :
         {Caso{"GO", "1102", nullptr},
          Caso{"GO", "2102", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
          Caso{"SP", "2102", nullptr}, Caso{"SP", "1102", "Não pode utilizar esta CFOP, pois não é Fora do Estado!"},
          Caso{"EX", "3102", nullptr},
          Caso{"EX", "2102", "Não pode utilizar esta CFOP, pois não é Exportação/Importação !"},
          Caso{"GO", "9999", "CFOP inexistente !"}}) {
      SCOPED_TRACE(std::string(caso.uf) + " " + caso.cfop);
      nota.FieldByName("UF_EMPRESA").SetAsString("GO");
      nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString(caso.uf);
      detalhe->Edit1->SetText(caso.cfop);
      if (caso.erro) {
        ui.ExpectMessage(caso.erro).OfType(mtError);
        EXPECT_THROW(detalhe->Edit1Exit(nullptr), EAbort);
      } else {
        detalhe->Edit1Exit(nullptr);
      }
    }
    // The two cases after EX 3102 were refused, so the caption still describes the last accepted
    // CFOP.
    EXPECT_EQ(detalhe->Label32->Caption(), "COMPRA DO EXTERIOR");
    // A freight category takes any existing CFOP.
    nota.FieldByName("EH_FRETE").SetAsInteger(1);
    // GO with 2102 was refused in the table above, so its acceptance now comes from EH_FRETE.
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString("GO");
    detalhe->Edit1->SetText("2102");
    detalhe->Edit1Exit(nullptr);
    // The half in the third decimal is not rounded up to 2.35.
    EXPECT_DOUBLE_EQ(detalhe->arredondaDecimais(2, 2.345), 2.34);
    detalhe->Edit1->SetText("");
  });
}

}  // namespace
