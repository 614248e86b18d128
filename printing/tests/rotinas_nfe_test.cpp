// The server routines the NF-e text file's queries call: the access key (which the note
// detail's key check accepts), the completed state registration, the operation names and the
// ICMS totals.
#include "printing/tests/impressao_fixture.h"

#include "core/access_key.h"
#include "platform/base/datetime.h"

namespace {

class RotinasNFeTest : public ImpressaoDbTest {};

TEST_F(RotinasNFeTest, TheAccessKeyAgreesWithTheNote) {
  const std::string chave = server.scalar("SELECT norva_mat.chave_acesso_nfe(88001, 'E')");
  ASSERT_EQ(chave.size(), 44u);
  EXPECT_EQ(chave.substr(0, 6), "522612") << "GO, December 2026";
  EXPECT_EQ(chave.substr(35, 8), "00088001") << "the note key's last 8 digits";
  EXPECT_EQ(ValidaChaveAcesso(chave, 52, "03487152000159", EncodeDate(2026, 12, 10), 55, 1, 5001, "03487152000159"),
            "");
  // Model from the category, series and number of the note.
  server.exec(
      "INSERT INTO norva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (9, '01');"
      "UPDATE norva_mat.categoria_nota_entrada SET id_modelo_documento_efd = 9;");
  const std::string modelo01 = server.scalar("SELECT norva_mat.chave_acesso_nfe(88002, 'E')");
  EXPECT_EQ(ValidaChaveAcesso(modelo01, 52, "03487152000159", EncodeDate(2026, 12, 10), 1, 2, 5002, "03487152000159"),
            "");
  EXPECT_EQ(server.scalar("SELECT coalesce(norva_mat.chave_acesso_nfe(99999, 'E'), 'nula')"), "nula");
}

// An outgoing note's key ("S") is always of model 55; a cattle settlement's own entry note
// ("EG") takes the entry note's; a kind of key outside them has none.
TEST_F(RotinasNFeTest, TheOutgoingAndSettlementKeysAgreeWithTheirNotes) {
  server.exec(
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, data_emissao)"
      " VALUES (99050, 4050, '3', 1, '2026-11-30');");
  const std::string saida = server.scalar("SELECT norva_mat.chave_acesso_nfe(99050, 's')");
  EXPECT_EQ(ValidaChaveAcesso(saida, 52, "03487152000159", EncodeDate(2026, 11, 30), 55, 3, 4050, "03487152000159"), "")
      << saida;
  EXPECT_EQ(saida.substr(35, 8), "00099050");
  EXPECT_EQ(server.scalar("SELECT norva_mat.chave_acesso_nfe(88001, 'EG')"),
            server.scalar("SELECT norva_mat.chave_acesso_nfe(88001, 'E')"));
  EXPECT_EQ(server.scalar("SELECT coalesce(norva_mat.chave_acesso_nfe(99050, 'X'), 'nula')"), "nula");
  EXPECT_EQ(server.scalar("SELECT coalesce(norva_mat.chave_acesso_nfe(88001, 'S'), 'nula')"), "nula")
      << "no outgoing note of that key";
}

TEST_F(RotinasNFeTest, RegistrationsOperationNamesAndTotals) {
  struct Caso {
    const char* expressao;
    const char* esperado;
  };
  for (const Caso& caso : {
           Caso{"norva.completar_ie('10.482.113-7', 'GO', 'J')", "104821137"},
           Caso{"norva.completar_ie(' isento ', 'GO', 'J')", "ISENTO"},
           Caso{"coalesce(norva.completar_ie(NULL, 'GO', 'F'), 'nula')", "nula"},
           Caso{"norva_mat.concatena_cfop_entrada(88001)",
                "COMPRA PARA INDUSTRIALIZAÇÃO / COMPRA DE MATERIAL DE USO OU CONSUMO"},
           Caso{"norva_mat.f_base_icms(88001) || '/' || norva_mat.f_valor_icms(88001)", "1500.00/180.00"},
           Caso{"norva.codigo_uf_ibge('mt')", "51"},
           Caso{"coalesce(norva_ven.concatena_cfop_saida(99999), 'nula')", "nula"},
           Caso{"norva_fis.base_icms(99999) || '/' || norva_fis.valor_icms(99999) || '/' ||"
                " norva_fis.base_icms_substituicao(99999) || '/' || norva_fis.valor_icms_substituicao(99999)",
                "0/0/0/0"},
       }) {
    EXPECT_EQ(server.scalar(std::string("SELECT ") + caso.expressao), caso.esperado) << caso.expressao;
  }
}

}  // namespace
