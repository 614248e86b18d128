#include "banking/nosso_numero.h"

#include "banking/U_MensagemNossoNumero.h"
#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"

#include <memory>

void ExibeMensagemNossoNumero(const std::string& Mensagem) {
  std::unique_ptr<TF_MensagemNossoNumero, void (*)(TF_MensagemNossoNumero*)> aviso(
      NewComponent<TF_MensagemNossoNumero>(static_cast<TComponent*>(Application)), [](TF_MensagemNossoNumero* f) {
        F_MensagemNossoNumero = nullptr;
        f->Free();
      });
  F_MensagemNossoNumero = aviso.get();
  aviso->lblMensagem->SetCaption(Mensagem);
  aviso->ShowModal();
}

bool VerificaFaixaNossoNumero(const Variant& Banco, const Variant& Conta) {
  bool resultado = false;
  try {
    auto q = NovaConsulta(
        "SELECT /*PRG# 4405*/ COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') TIPO_NUMERACAO_BOLETO,"
        "       CAST(CASE COALESCE(B.TIPO_NUMERACAO_BOLETO, 'B') WHEN 'B' THEN COALESCE(B.NUMERO_BOLETO, 0)"
        "            WHEN 'C' THEN COALESCE(C.NUMERO_BOLETO, 0) END AS VARCHAR(30)) NUMERO_BOLETO,"
        "       B.NOME NOME_BANCO, C.NUMERO_CONTA || '-' || C.DIGITO_CONTA || '(' || C.NOME || ')' NOME_CONTA,"
        "       C.NOSSO_NUMERO_INI, CAST(C.NOSSO_NUMERO_FIM AS VARCHAR(30)) NOSSO_NUMERO_FIM, C.FLAG_MENSAGEM,"
        "       CAST(COALESCE(C.QUANTIDADE_RESTA_MSG, 0) AS VARCHAR(30)) QUANTIDADE_RESTA_MSG"
        "  FROM NORVA_FIN.BANCO B"
        "  JOIN NORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = B.CODIGO_BANCO"
        "  JOIN NORVA_FIN.CONTA_CORRENTE C ON C.CODIGO_BANCO = A.CODIGO_BANCO AND C.CODIGO_AGENCIA = A.CODIGO_AGENCIA"
        " WHERE B.CODIGO_BANCO = :CODIGO_BANCO AND C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_NUMERO_CONTA");
    q->ParamByName("CODIGO_BANCO").SetValue(Banco);
    q->ParamByName("SEQ_NUMERO_CONTA").SetValue(Conta);
    q->Open();
    if (q->IsEmpty() || q->FieldByName("NOSSO_NUMERO_FIM").IsNull()) return false;
    // Numbers of up to 19 digits (Banco do Brasil's have 17): whole-number arithmetic, no double.
    const long long numero = std::stoll(q->FieldByName("NUMERO_BOLETO").AsString());
    const long long proximo = numero + 1;
    const long long fim = std::stoll(q->FieldByName("NOSSO_NUMERO_FIM").AsString());
    const bool porBanco = q->FieldByName("TIPO_NUMERACAO_BOLETO").AsString() == "B";
    const std::string conta = q->FieldByName("NOME_CONTA").AsString();
    const std::string corpo = "\rNosso-Número: \r Atual  -> " + std::to_string(proximo) + "\r Limite -> " +
                              std::to_string(fim) + "\r\rEntre em contato com o Banco " +
                              q->FieldByName("NOME_BANCO").AsString() + ", para obter uma nova faixa.";
    if (proximo >= fim) {
      resultado = proximo > fim;
      ExibeMensagemNossoNumero("A faixa de nosso-número " +
                               (porBanco ? std::string("acabou!") : "da conta corrente " + conta + " acabou!") + corpo);
    } else if (numero + std::stoll(q->FieldByName("QUANTIDADE_RESTA_MSG").AsString()) >= fim &&
               q->FieldByName("FLAG_MENSAGEM").AsString() == "1") {
      ExibeMensagemNossoNumero(
          "A faixa de nosso-número atual " +
          (porBanco ? std::string("está acabando!!") : "da conta corrente " + conta + " está acabando!!") + corpo);
    }
  } catch (...) {
    // The check only warns: the number issued stands whatever happens here.
  }
  return resultado;
}
