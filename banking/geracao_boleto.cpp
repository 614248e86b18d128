// The slip run: the titles of the listed notes or the listed titles, each reusing its stored
// slip or getting a new one, and the merged print at the end.
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/gb_titulo.h"
#include "banking/nosso_numero.h"
#include "core/edoc_log.h"
#include "core/sql_blocks.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {

// The manager on screen with its NF-e or NFS-e tab: the titles of a note reached through its
// relation rows, strictly joined to note and bank; otherwise the note is reached optionally.
const char* TextoBoleto(bool avulso) {
  return avulso
             ? "SELECT /*PRG# 4406*/ T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_BANCO, T.NUMERO_TITULO,"
               "       COALESCE(CASE :OPCAO_VALOR WHEN 0 THEN T.VALOR"
               "                WHEN 1 THEN NORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
               "                ELSE NORVA_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
               "                       CAST(:DATA_BASE AS TIMESTAMP)) END, 0) VALOR,"
               "       CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS DATE) ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,"
               "       NORVA_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) PARCELA, T.SITUACAO_APROVACAO, T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"
               "       C.CODIGO_AGENCIA, C.NUMERO_CONTA, C.CARTEIRA, C.CODIGO_CEDENTE, CL.RAZAO_SOCIAL SACADO,"
               "       E.RAZAO_SOCIAL CEDENTE, R.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA,"
               "       COALESCE(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO\n"
               "  FROM NORVA_FIN.TITULO_RECEBER T\n"
               "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "  JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
               "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
               "  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
               "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               " WHERE T.DATA_BAIXA IS NULL\n"
               "/*CRITERIO-00(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10)"
               " /*CRITERIO-00(F)*/\n"
               "/*CRITERIO-01(I)*/ AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9)"
               " /*CRITERIO-01(F)*/"
             : "SELECT /*PRG# 4405*/ T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_EMPRESA, T.CODIGO_BANCO, T.NUMERO_TITULO,"
               "       COALESCE(CASE :OPCAO_VALOR WHEN 0 THEN T.VALOR"
               "                WHEN 1 THEN NORVA_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
               "                ELSE NORVA_FIN.PKG_TITULO_RECEBER__VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER,"
               "                       CAST(:DATA_BASE AS TIMESTAMP)) END, 0) VALOR,"
               "       CASE WHEN :OPCAO_VALOR = 2 THEN CAST(:DATA_BASE AS DATE) ELSE T.DATA_VENCIMENTO END DATA_VENCIMENTO,"
               "       CASE WHEN T.CODIGO_BANCO = 756 THEN '001' ELSE NORVA_FIN.PARCELA(T.SEQUENCIAL_TITULO_RECEBER) END PARCELA, T.SITUACAO_APROVACAO, T.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"
               "       C.CODIGO_AGENCIA, C.NUMERO_CONTA, C.CARTEIRA, C.CODIGO_CEDENTE, CL.RAZAO_SOCIAL SACADO,"
               "       E.RAZAO_SOCIAL CEDENTE, R.SEQUENCIAL_NOTA_SAIDA NOTA_SAIDA,"
               "       COALESCE(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO\n"
               "  FROM NORVA_FIN.TITULO_RECEBER T\n"
               "  LEFT JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE\n"
               "  LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
               "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               " WHERE T.DATA_BAIXA IS NULL\n"
               "/*CRITERIO-00(I)*/ AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10)"
               " /*CRITERIO-00(F)*/\n"
               "/*CRITERIO-01(I)*/ AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9)"
               " /*CRITERIO-01(F)*/";
}

bool GerenciadorExibindo() { return F_eDoc && F_eDoc->Exibindo(); }

}  // namespace

// The manager's NFS-e tab asks for the chosen service invoice's title (key 10) and only shows it.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
  if (GerenciadorExibindo() && F_eDoc->AbaNFSeVisivel() && Operacao == opVisualizar)
    return GerarBoleto("M", "I", 0, Date(), "", false, Enviar, SomenteLinhaDigitavel);
  return GerarBoleto("A", Operacao == opVisualizar ? "I" : "N", 0, Date(), "", false, Enviar, SomenteLinhaDigitavel);
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const std::string& /*Justificativa*/, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  bool resultado = true;
  TStringList caminhos;
  TQuery& q = Q_Impressao_Boleto_Laser;
  q.Close();
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(TextoBoleto(GerenciadorExibindo() && (F_eDoc->AbaNFeVisivel() || F_eDoc->AbaNFSeVisivel())));
  AtivaBlocoSQL(q, {"CRITERIO-00", "CRITERIO-01"}, false);
  if (Origem == "A") {
    AtivaBlocoSQL(q, {"CRITERIO-01"}, true);
    q.SQL.Add(" ORDER BY R.SEQUENCIAL_NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
  } else {
    AtivaBlocoSQL(q, {"CRITERIO-00"}, true);
    q.SQL.Add(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER ");
  }
  q.ParamByName("OPCAO_VALOR").SetAsInteger(OpcaoValor);
  q.ParamByName("DATA_BASE").SetAsDateTime(DataBase);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Não há boletos a serem impressos!", mtError, {mbOK});
    Abort();
  }
  if (q.FieldByName("CODIGO_BANCO").IsNull()) {
    MessageDlg("O título referente a nota " + q.FieldByName("NOTA_SAIDA").AsString() +
                   " não esta relacionado a nenhum banco!",
               mtError, {mbOK});
    Abort();
  }
  if (q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").IsNull()) {
    MessageDlg("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!", mtError, {mbOK});
    Abort();
  }
  bool imprimeNoFim = false;
  for (; !q.Eof(); q.Next()) {
    if (q.FieldByName("SITUACAO_APROVACAO").AsString() != "A" && !SomenteLinhaDigitavel) {
      MessageDlg("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não "
                 "autorizada!",
                 mtError, {mbOK});
      Abort();
    }
    const double titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    // A species not billed by slip at invoicing still gets its slip stored, but neither its
    // notice nor a place in the final print.
    bool envia = Enviar;
    bool lista = true;
    if (Origem == "A" && Enviar && q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO").AsInteger() == 1) {
      envia = false;
      lista = false;
    } else if (EnviaBoletoApenasSeNaoExistir == 1 && ExisteBoletoGerado(titulo)) {
      lista = false;
      imprimeNoFim = false;
    } else {
      imprimeNoFim = true;
    }
    std::string caminho = regerar ? std::string() : carregarBoleto(titulo);
    if (!caminho.empty()) {
      if (Operacao == "N") {
        resultado = GerarNotificacaoEnvioBoleto(titulo, envia);
        if (!resultado) imprimeNoFim = false;
      } else {
        resultado = true;
      }
    } else {
      GeraNossoNumero(titulo);
      const double banco = q.FieldByName("CODIGO_BANCO").AsFloat();
      VerificaFaixaNossoNumero(Variant(banco), q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
      TgbTitulo boleto;
      boleto.Banco = static_cast<int>(banco);
      boleto.Agencia = q.FieldByName("CODIGO_AGENCIA").AsString();
      boleto.Conta = q.FieldByName("NUMERO_CONTA").AsString();
      boleto.Carteira = q.FieldByName("CARTEIRA").AsString();
      boleto.Convenio = q.FieldByName("CODIGO_CEDENTE").AsString();
      boleto.NossoNumero = NumeroBoletoTitulo;
      boleto.DataVencimento = q.FieldByName("DATA_VENCIMENTO").AsDateTime();
      boleto.ValorDocumento = q.FieldByName("VALOR").AsFloat();
      boleto.Cedente = q.FieldByName("CEDENTE").AsString();
      boleto.Sacado = q.FieldByName("SACADO").AsString();
      boleto.NumeroDocumento = q.FieldByName("NUMERO_TITULO").AsString();
      caminho = (std::filesystem::temp_directory_path() /
                 ("Boleto_" + FormatFloat("0", titulo) + "_" + NumeroBoletoTitulo + ".pdf"))
                    .string();
      const std::vector<std::string> linhas = LinhasInstrucao("", boleto.Instrucoes);
      std::string completa;
      for (const std::string& l : boleto.GerarPDF(caminho)) completa += l + "\n";
      GravaBoletoGerado(titulo, caminho, Origem, boleto.ValorDocumento, linhas, completa, boleto.LinhaDigitavel());
      resultado = true;
      if (Origem == "A") {
        if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
          imprimeNoFim = false;
          resultado = false;
        }
      } else {
        GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
      }
    }
    if (lista) caminhos.Add(caminho);
  }
  if (imprimeNoFim) resultado = ImprimeBoletosGerados(caminhos);
  return resultado;
}

bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
  TQuery q;
  q.DatabaseName = "Data_Base";
  q.SQL.SetText("SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  q.ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  q.Open();
  return !q.IsEmpty();
}
