// The header rules of the older note list's Q_Nota_Entrada: the defaults of a new note,
// what follows a post, the delete guard and the checks before a post.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/access_key.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <optional>
#include <set>

namespace {

TDateTime Dia(TDateTime valor) { return std::floor(valor); }

// A query on "Data_Base" with its SQL; parameters are set by the caller.
std::unique_ptr<TQuery> Consulta(const std::string& SQL) {
  auto q = std::make_unique<TQuery>("Q_Regra");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText(SQL);
  return q;
}

std::string Texto(TDataSet& d, const char* campo) { return d.FieldByName(campo).AsString(); }
bool Vazio(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo).AsString()).empty(); }

// A whole number read from a text; none when it is not one.
std::optional<long long> Numero(const std::string& texto) {
  const std::string t = Trim(texto);
  if (t.empty()) return std::nullopt;
  std::size_t usados = 0;
  try {
    const long long n = std::stoll(t, &usados);
    if (usados != t.size()) return std::nullopt;
    return n;
  } catch (...) {
    return std::nullopt;
  }
}

void Recusa(const std::string& Mensagem, TMsgDlgType Tipo) {
  MessageDlg(Mensagem, Tipo, {mbOK});
  Abort();
}

void Advertencia(const std::string& Mensagem) {
  Application->MessageBox(Mensagem, ".:: Advertência ::.", MB_OK | MB_ICONWARNING);
  Abort();
}

}  // namespace

void TF_Nota_Entrada::Q_Nota_EntradaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("TIPO_FRETE").SetAsString("C");
  {
    std::unique_ptr<TQuery> sequencia;
    TQuery* q = AbreConsulta(sequencia, "SELECT NORVA_MAT.SQ_NOTA_ENTRADA.NEXTVAL SEQUENCIAL FROM DUAL ");
    DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(q->FieldByName("SEQUENCIAL").AsFloat());
  }
  if (!Q_Empresa.Active()) Q_Empresa.Open();
  int empresa = EmpresaSelecionada();
  if (empresa == 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  DataSet.FieldByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  auto q = Consulta("SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM NORVA_FIS.EMPRESA E, NORVA_FIS.PAIS P\n"
                    " WHERE E.ID_PAIS = P.ID_PAIS AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  q->Open();
  if (!q->IsEmpty()) {
    DataSet.FieldByName("RAZAO_SOCIAL_EMPRESA").SetAsString(q->FieldByName("RAZAO_SOCIAL").AsString());
    DataSet.FieldByName("UF_EMPRESA").SetAsString(q->FieldByName("UF").AsString());
    DataSet.FieldByName("CODIGO_PAIS").SetValue(q->FieldByName("CODIGO_PAIS").Value());
  }
  if (DataSet.FieldByName("CODIGO_PAIS").AsInteger() == 598) DataSet.FieldByName("SERIE").SetAsString("A");
  DataSet.FieldByName("CONFERIDA").SetAsString("N");
  DataSet.FieldByName("DATA_ENTRADA").SetAsDateTime(Dia(DataHoraServidor()));
  DataSet.FieldByName("SENHA").SetAsFloat(ProximaSequencia("Norva_Mat.SQ_Senha_Nota"));
  for (const char* campo : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  DataSet.FieldByName("SITUACAO").SetAsString("A");
  DataSet.FieldByName("DESCRICAO_SITUACAO").SetAsString("ABERTA");
  DataSet.FieldByName("ORIGEM").SetAsString("M");
  DataSet.FieldByName("TRANSFERENCIA").SetAsInteger(0);
  DataSet.FieldByName("CODIGO_INDICE").SetAsInteger(1);
  DataSet.FieldByName("IMPORTADA").SetAsInteger(0);
  DataSet.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").SetAsString("NE");
  DataSet.FieldByName("RATEIO_MANUAL").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER_UTILIZADO").SetAsInteger(0);
}

void TF_Nota_Entrada::Q_Nota_EntradaAfterPost(TDataSet& DataSet) {
  if (F_Nota_Entrada_Detalhe && !DataSet.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()) {
    F_Nota_Entrada_Detalhe->DBEdit28->SetEnabled(false);
    F_Nota_Entrada_Detalhe->DBEdit28->SetColor(clMenu);
    F_Nota_Entrada_Detalhe->b_categoria->SetEnabled(false);
  }
  if (F_Nota_Entrada_Detalhe && !DataSet.FieldByName("CODIGO_EMPRESA").IsNull()) {
    F_Nota_Entrada_Detalhe->DBEdit5->SetEnabled(false);
    F_Nota_Entrada_Detalhe->DBEdit5->SetColor(clMenu);
    F_Nota_Entrada_Detalhe->b_empresa->SetEnabled(false);
  }
  if (Texto(DataSet, "DESCRICAO_SITUACAO") == "FECHADA" && DataSet.FieldByName("IMPRIME_NOTA").AsInteger() == 0 &&
      !DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull()) {
    auto q = Consulta("UPDATE /*PRG #1753*/ norva_ven.boletim_ocorrencia_dev\nSET situacao = 'I'\n"
                      "WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev");
    q->ParamByName("id_boletim_ocorrencia_dev").SetAsFloat(DataSet.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat());
    q->ExecSQL();
  }
}

void TF_Nota_Entrada::Q_Nota_EntradaBeforeDelete(TDataSet& DataSet) {
  auto q = Consulta("SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  q->Open();
  if (q->FieldByName("QTD").AsInteger() > 0)
    Recusa("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
           "EXCLUIR A NOTA",
           mtError);
}

bool TF_Nota_Entrada::verificaModeloEletronico() {
  if (!F_Nota_Entrada_Detalhe || !F_Nota_Entrada_Detalhe->DBEdit_ChaveAcessoNFe->Enabled()) return false;
  const Variant eletronico = BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD", "",
                                        Q_Nota_Entrada.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
  return !eletronico.IsNull() && eletronico.AsFloat() == 1;
}

TRetornoNFOrigem TF_Nota_Entrada::BuscaNFOrigem(TRetornoNFOrigem NF) {
  auto q = Consulta(
      "SELECT /*PRG #1753*/ N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.NOTA_COMPLEMENTO,\n"
      "       N.SERIE_COMPLEMENTO, NVL(T.DEVOLUCAO, 0) DEVOLUCAO,\n"
      "       CASE WHEN NVL(T.DEVOLUCAO, 0) = 0 THEN N.CODIGO_FORNECEDOR ELSE N.CODIGO_CLIENTE END COD_CLI_FOR\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
      " WHERE T.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE\n"
      "   AND ((:DEVOLUCAO = 0 AND N.CODIGO_FORNECEDOR = :COD_CLI_FOR)\n"
      "        OR (:DEVOLUCAO <> 0 AND N.CODIGO_CLIENTE = :COD_CLI_FOR))\n"
      " ORDER BY N.SEQUENCIAL_NOTA_ENTRADA");
  std::set<double> visitadas{NF.sequencial_nota_entrada};
  for (;;) {
    q->Close();
    q->ParamByName("CODIGO_EMPRESA").SetAsInteger(NF.codigo_empresa);
    q->ParamByName("NOTA_ENTRADA").SetAsFloat(NF.Nota_Complemento);
    q->ParamByName("SERIE").SetAsString(NF.Serie_Complemento);
    q->ParamByName("DEVOLUCAO").SetAsInteger(NF.devolucao);
    q->ParamByName("COD_CLI_FOR").SetAsFloat(NF.cod_cli_for);
    q->Open();
    if (q->IsEmpty()) return NF;
    const double chave = q->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    if (!visitadas.insert(chave).second) return NF;  // a cycle: the last new note reached
    NF.codigo_empresa = static_cast<int>(q->FieldByName("CODIGO_EMPRESA").AsInteger());
    NF.sequencial_nota_entrada = chave;
    NF.Nota_Entrada = q->FieldByName("NOTA_ENTRADA").AsFloat();
    NF.Serie = q->FieldByName("SERIE").AsString();
    NF.Nota_Complemento = q->FieldByName("NOTA_COMPLEMENTO").AsFloat();
    NF.Serie_Complemento = q->FieldByName("SERIE_COMPLEMENTO").AsString();
    NF.cod_cli_for = q->FieldByName("COD_CLI_FOR").AsFloat();
    NF.devolucao = static_cast<int>(q->FieldByName("DEVOLUCAO").AsInteger());
  }
}

void TF_Nota_Entrada::Q_Nota_EntradaBeforePost(TDataSet&) {}
