// The slip's e-mail notice: one queue row per slip through the notification service, with
// the company's automatic text, the customer's financial addresses, the tags and the PDF.
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/edoc_log.h"
#include "core/module_query.h"
#include "edoc/notify/U_Notify.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {
// Reports a missing sender or recipient for the first such title of a run only.
bool avisoEnderecosDado = false;
}  // namespace

void TF_eDocImpressaoBoleto::ReiniciaAvisoNotificacao() { avisoEnderecosDado = false; }

std::string TF_eDocImpressaoBoleto::EmailsFinanceirosEntidade(double IdEntidade) {
  auto q = NovaConsulta(
      "SELECT EM.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EM"
      " WHERE EM.ID_ENTIDADE = :id_entidade AND EM.TIPO_MAIL = 'FI' ORDER BY EM.ID_ENTIDADE_EMAIL");
  q->ParamByName("id_entidade").SetAsFloat(IdEntidade);
  q->Open();
  std::string emails;
  for (; !q->Eof(); q->Next()) emails += (emails.empty() ? "" : ";") + q->FieldByName("EMAIL").AsString();
  return emails;
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
  return GerarNotificacaoEnvioBoleto(SequencialTitulo, "", Enviar);
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho,
                                                         bool Enviar) {
  if (!Enviar) return true;
  {
    auto chave = NovaConsulta(
        "SELECT 1 FROM NORVA_FIN.TITULO_RECEBER T"
        "  JOIN NORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER AND P.ENVIAR_EMAIL_BOLETO = 1");
    chave->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    chave->Open();
    if (chave->IsEmpty()) return true;
  }
  auto dados = NovaConsulta(
      "SELECT P.ENVIAR_EMAIL_BOLETO, P.ID_AUTO_TEXTO, A.ASSUNTO, A.MENSAGEM, PN.REMETENTE_DEFAULT,"
      "       PN.ID_PROCESSO_NOTIFICACAO, C.ID_ENTIDADE, C.RAZAO_SOCIAL, C.CGC CLIENTE_CNPJ, T.CODIGO_EMPRESA,"
      "       T.SEQUENCIAL_TITULO_RECEBER, T.DATA_VENCIMENTO, E.CGC EMPRESA_CNPJ, E.RAZAO_SOCIAL EMPRESA_RAZAO_SOCIAL,"
      "       E.ENDERECO EMPRESA_ENDERECO, E.CEP EMPRESA_CEP, E.UF EMPRESA_UF, E.CIDADE EMPRESA_CIDADE,"
      "       (SELECT MIN(NS.NUMERO_NOTA) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
      "         WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) NOTA_SAIDA"
      "  FROM NORVA_FIN.TITULO_RECEBER T"
      "  JOIN NORVA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND P.ENVIAR_EMAIL_BOLETO = 1"
      "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
      "  LEFT JOIN NORVA.AUTO_TEXTO A ON A.ID_AUTO_TEXTO = P.ID_AUTO_TEXTO"
      "  LEFT JOIN NORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO"
      "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
      " WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  dados->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  dados->Open();
  if (dados->IsEmpty()) {
    if (F_eDoc)
      F_eDoc->exibirLog("Esta empresa não está com parâmetros de Notificação configurados.", clRed);
    else
      MessageDlg("ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados.", mtWarning, {mbOK});
    return true;
  }
  const auto texto = [&](const char* coluna) { return dados->FieldByName(coluna).AsString(); };
  const std::string destinatarios = EmailsFinanceirosEntidade(dados->FieldByName("ID_ENTIDADE").AsFloat());
  ComponentPtr<TF_Notify> notify = MakeComponent<TF_Notify>(this);
  TNotificacoes n;
  n.chave = Variant(SequencialTitulo);
  n.tabela = Variant(std::string("NORVA_FIN.TITULO_RECEBER"));
  n.remetente = Variant(texto("REMETENTE_DEFAULT"));
  n.destinatario = Variant(destinatarios);
  n.assunto = Variant(texto("ASSUNTO"));
  n.mensagem = Variant(texto("MENSAGEM"));
  n.nome = Variant(texto("RAZAO_SOCIAL"));
  n.codigoEmpresa = dados->FieldByName("CODIGO_EMPRESA").Value();
  n.idProcesso = dados->FieldByName("ID_PROCESSO_NOTIFICACAO").Value();
  n.Entidade->idEntidade = dados->FieldByName("ID_ENTIDADE").Value();
  const std::pair<const char*, std::string> tags[] = {
      {"<EMPRESA_CNPJ>", texto("EMPRESA_CNPJ")},
      {"<EMPRESA_RAZAO_SOCIAL>", texto("EMPRESA_RAZAO_SOCIAL")},
      {"<EMPRESA_ENDERECO>", texto("EMPRESA_ENDERECO")},
      {"<EMPRESA_CEP>", texto("EMPRESA_CEP")},
      {"<EMPRESA_UF>", texto("EMPRESA_UF")},
      {"<EMPRESA_CIDADE>", texto("EMPRESA_CIDADE")},
      {"<CLIENTE_CNPJ>", texto("CLIENTE_CNPJ")},
      {"<CLIENTE_RAZAO_SOCIAL>", texto("RAZAO_SOCIAL")},
      {"<CLIENTE_LISTA_ATRASADOS>", ""},
      {"<CLIENTE_TOTAL_ATRASADOS>", ""},
      {"<CLIENTE_LISTA_VENCER>", ""},
      {"<CLIENTE_TOTAL_VENCER>", ""},
      {"<CLIENTE_LISTA_ABERTOS>", ""},
      {"<CLIENTE_TOTAL_ABERTOS>", ""},
      {"<CLIENTE_LIMITE_CREDITO>", ""},
      {"<CLIENTE_SALDO_LIMITE_CREDITO>", ""},
      {"<TITULO_DATA_VENCIMENTO>",
       dados->FieldByName("DATA_VENCIMENTO").IsNull()
           ? std::string()
           : FormatDateTime("dd/mm/yyyy", dados->FieldByName("DATA_VENCIMENTO").AsDateTime())},
      {"<TITULO_NUMERO_NOTA>", texto("NOTA_SAIDA")}};
  for (const auto& [tag, valor] : tags) n.Entidade->adicionarTag(Variant(std::string(tag)), Variant(valor));
  const std::string caminho = Caminho.empty() ? carregarBoleto(SequencialTitulo) : Caminho;
  if (!caminho.empty()) {
    auto anexo = std::make_unique<TAnexo>();
    const std::string nome = std::filesystem::path(caminho).filename().string();
    anexo->nomeArquivo = Variant(nome);
    anexo->caminhoArquivo = Variant(caminho);
    anexo->tamanhoArquivo = Variant(TF_Notify::getTamanhoArquivoFormatado(caminho));
    n.ListaAnexos.push_back(std::move(anexo));
    n.Entidade->adicionarTag(Variant(std::string("<LISTA_ANEXO>")), Variant(nome));
  }
  const std::string remetente = Trim(texto("REMETENTE_DEFAULT"));
  if (!Trim(destinatarios).empty() && !remetente.empty()) return notify->notificar({&n});
  if (avisoEnderecosDado || !F_eDoc) return true;
  auto nota = NovaConsulta(
      "SELECT NF.NUMERO_DOCUMENTO, NF.SERIE FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
      "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = 'I'"
      "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:titulo AS NUMERIC)");
  nota->ParamByName("titulo").SetAsString(FormatFloat("0", SequencialTitulo));
  nota->Open();
  const std::string numero = nota->IsEmpty() ? std::string() : nota->FieldByName("NUMERO_DOCUMENTO").AsString();
  const std::string serie = nota->IsEmpty() ? std::string() : nota->FieldByName("SERIE").AsString();
  if (remetente.empty())
    F_eDoc->exibirLog(
        "É necessário informar o email do remetente(Processo Notificação 1) para a NFe " + numero + " série " + serie,
        clRed);
  if (Trim(destinatarios).empty())
    F_eDoc->exibirLog(
        "É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe " + numero +
            " série " + serie,
        clRed);
  avisoEnderecosDado = true;
  return false;
}
