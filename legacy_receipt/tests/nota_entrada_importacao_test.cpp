// The import declaration an item of an import note must carry: each missing value is refused
// with its own message, in order; 0 is a value for customs expenses and IOF, not for the
// import tax base.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"

#include "platform/base/exceptions.h"

#include <string>

namespace {

// Checks validaDadosImportacao against one item of note 101 that starts complete and loses one
// value at a time. This statement restores the import fields of the item; comItem runs it, applies
// a single change and reopens the item query, so the validation sees stored data and no gap is
// left over from the case before. Every refusal must show its own warning and end in EAbort.
constexpr const char* Completo =
    "UPDATE norva_mat.item_entrada SET tipo_di = 1, numero_di = '24/0001234-5', data_registro_di = current_date,"
    " id_entidade_exportador = 11, uf_desembaraco = 'SP', local_desembaraco = 'SANTOS',"
    " data_desembaraco = current_date, base_calculo_importacao = 1000, despesas_aduaneiras = 0, iof = 0"
    " WHERE sequencial_item_entrada = 9101";

class ImportacaoTest : public DetalheTest {
protected:
  ImportacaoTest() {
    // The material and the warehouse go in before the item that refers to them. The item hangs on
    // note 101, the one the test opens.
    server.exec(
        "INSERT INTO norva_mat.material (codigo_material, nome) VALUES (9101, 'MÁQUINA IMPORTADA');"
        "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa, ativo) VALUES (9101, "
        "'CENTRAL', 1, 1);"
        "INSERT INTO norva_mat.item_entrada (codigo_material, codigo_almoxarifado, sequencial_item_entrada,"
        " sequencial_nota_entrada, tipo_di, numero_di,"
        " data_registro_di, id_entidade_exportador, uf_desembaraco, local_desembaraco, data_desembaraco,"
        " base_calculo_importacao, despesas_aduaneiras, iof)"
        " VALUES (9101, 9101, 9101, 101, 1, '24/0001234-5', current_date, 11, 'SP', 'SANTOS', current_date, 1000, 0, "
        "0)");
  }
};

TEST_F(ImportacaoTest, EachMissingValueIsRefusedWithItsMessage) {
  Abre();
  NaNota(101, [&](TQuery&) {
    TQuery& item = detalhe->Q_Item_Entrada;
    // The complete item with one change, as stored.
    const auto comItem = [&](const std::string& mudanca) {
      // Restore and change go in one call. For the case IOF the second statement sets "IOF = NULL"
      // on an item that is otherwise complete, so the expected message can only come from that
      // field.
      server.exec(std::string(Completo) + "; UPDATE norva_mat.item_entrada SET " + mudanca +
                  " WHERE sequencial_item_entrada = 9101");
      // The form's query still holds the rows it read earlier; closing it, setting the note and
      // opening it again brings in the change.
      item.Close();
      item.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(101);
      item.Open();
    };
    // Assigns iof to itself, which changes nothing, so this loads the complete item.
    comItem("iof = iof");
    // Stops here if the item did not load, since the refusals below would then prove nothing about
    // the fields.
    ASSERT_FALSE(item.IsEmpty());
    detalhe->validaDadosImportacao();  // complete, with 0 customs expenses and IOF

    struct Caso {
      const char* campo;
      bool zero;  // 0 in place of empty
      const char* mensagem;
    };
    // BASE_CALCULO_IMPORTACAO appears twice, once empty and once as 0, with the same message. A
    // field that gains a rule against 0 needs a second row like this one.
    const Caso casos[] = {
        {"TIPO_DI", false, "Para nota de importação é necessário informar o Tipo DI!"},
        {"NUMERO_DI", false, "Para nota de importação é necessário informar o Número DI!"},
        {"DATA_REGISTRO_DI", false, "Para nota de importação é necessário informar a Data Registro DI!"},
        {"ID_ENTIDADE_EXPORTADOR", false, "Código do exportador incorreto ou não informado!"},
        {"UF_DESEMBARACO", false, "Para nota de importação é necessário informar a UF Desembaraço!"},
        {"LOCAL_DESEMBARACO", false, "Para nota de importação é necessário informar o Local Desembaraço!"},
        {"DATA_DESEMBARACO", false, "Para nota de importação é necessário informar a Data Desembaraco!"},
        {"BASE_CALCULO_IMPORTACAO", false,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
        {"BASE_CALCULO_IMPORTACAO", true,
         "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
        {"DESPESAS_ADUANEIRAS", false, "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
        {"IOF", false, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
    };
    for (const Caso& caso : casos) {
      SCOPED_TRACE(caso.campo);
      comItem(std::string(caso.campo) + (caso.zero ? " = 0" : " = NULL"));
      // Queued before the call because the validation shows the warning before it throws.
      ui.ExpectMessage(caso.mensagem).OfType(mtWarning);
      EXPECT_THROW(detalhe->validaDadosImportacao(), EAbort);
    }
    // Two gaps: only the first is told.
    comItem("local_desembaraco = NULL, iof = NULL");
    // Both the clearance place and IOF are empty, and the place is checked first. One message is
    // queued and EAbort ends the validation before it reaches IOF.
    ui.ExpectMessage("Para nota de importação é necessário informar o Local Desembaraço!");
    EXPECT_THROW(detalhe->validaDadosImportacao(), EAbort);
  });
}

}  // namespace
