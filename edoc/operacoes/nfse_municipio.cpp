#include "edoc/operacoes/nfse_municipio.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

bool TMunicipioLayoutProprio::E(const std::string& cidade) const {
  return !Trim(Municipio).empty() && UpperCase(Trim(cidade)) == UpperCase(Trim(Municipio));
}

TMunicipioLayoutProprio MunicipioLayoutProprio() {
  auto q = Consulta(
      "SELECT /*PRG #8210*/ NFSE_LAYOUT_PROPRIO_MUNICIPIO, NFSE_LAYOUT_PROPRIO_NOME, NFSE_LAYOUT_PROPRIO_NOME_UF\n"
      "  FROM NORVA.CONFIG_NORVA LIMIT 1");
  TMunicipioLayoutProprio m;
  if (q->IsEmpty()) return m;
  m.Municipio = Texto(*q, "NFSE_LAYOUT_PROPRIO_MUNICIPIO");
  m.Nome = Texto(*q, "NFSE_LAYOUT_PROPRIO_NOME");
  m.NomeUF = Texto(*q, "NFSE_LAYOUT_PROPRIO_NOME_UF");
  return m;
}
