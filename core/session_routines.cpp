#include "core/session_routines.h"

#include "core/module_query.h"
#include "platform/base/text.h"

namespace {

Variant PrimeiroValor(TQuery& consulta) {
  consulta.Open();
  return consulta.IsEmpty() ? Variant::Null() : consulta.Fields(0).Value();
}

Variant PrimeiroValor(const std::string& SQL) { return PrimeiroValor(*NovaConsulta(SQL)); }

}  // namespace

TDateTime DataHoraServidor() { return PrimeiroValor("SELECT SYSDATE \"Data\" FROM DUAL").AsDateTime(); }

Variant EmpresaAtual() { return PrimeiroValor("select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"); }

std::string UsuarioBanco() { return PrimeiroValor("select user \"USER\" from dual").AsString(); }

std::int64_t CodigoUsuarioBanco() {
  // The login's role id, as Oracle's UID numbers the session user.
  return PrimeiroValor("SELECT CAST(R.OID AS BIGINT) CODIGO FROM PG_CATALOG.PG_ROLES R WHERE R.ROLNAME = SESSION_USER")
      .AsInteger();
}

std::string NomeInstalacao() { return PrimeiroValor("select UPPER(min(name)) NAME from NORVA.parameters").AsString(); }

std::string MensagemServidor(const std::string& Mensagem) {
  auto consulta = NovaConsulta("select norva.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual");
  consulta->ParamByName("mensagem").SetAsString(Mensagem);
  const std::string traduzida = PrimeiroValor(*consulta).AsString();
  return Trim(traduzida).empty() ? Mensagem : traduzida;
}
