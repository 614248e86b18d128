// Accounts whose slips the outside component prints: the account object's settings and the
// title's one collection document, written by property paths, then printed without preview.
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/cobrebemx.h"
#include "core/module_query.h"
#include "core/module_settings.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

namespace {

// The component's e-mail account and web images: installation settings without a built-in
// value; the password is never logged or shown.
constexpr const char* VariavelSmtpUsuario = "RECV_COBREBEMX_SMTP_USUARIO";
constexpr const char* VariavelSmtpSenha = "RECV_COBREBEMX_SMTP_SENHA";
constexpr const char* VariavelUrlImagens = "RECV_COBREBEMX_URL_IMAGENS";
constexpr const char* VariavelUrlLogotipo = "RECV_COBREBEMX_URL_LOGOTIPO";

std::string Hoje() { return FormatDateTime("dd/mm/yyyy", Date()); }

}  // namespace

// Prints one title on a fresh component object, so no setting carries over from the title before.
// The order is fixed: the object must exist before it is configured, the document is added to it
// next, and printing goes through the documents present at that moment. An Abort in either of the
// two middle steps keeps the print call from being reached.
void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX() {
  CobreBemX = CriaObjetoAutomacao(kProgIdCobreBemX);
  ConfiguraCobreBemX();
  PreencheDocumentoCobreBemX();
  CobreBemX->Chama("ImprimeBoletosSemPreview");
}

void TF_eDocImpressaoBoleto::ConfiguraCobreBemX() {
  // The test for an empty set comes first, so the field is read only when there is a row.
  const bool semCaminho =
      Q_ParametrosFinanceiro.IsEmpty() || Q_ParametrosFinanceiro.FieldByName("CAMINHO_IMAGENS_COBREBEMX").IsNull();
  if (semCaminho) {
    MessageDlg("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ", mtError, {mbOK});
    Abort();
  }
  TQuery& q = Q_Impressao_Boleto_Laser;
  conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value();
  AbreAgenciaBoleto();
  // Without an agency row each value is empty and the slip goes on, with no digit appended below.
  const auto agencia = [&](const char* nome) {
    return Q_AgenciaBoleto.IsEmpty() ? std::string() : Q_AgenciaBoleto.FieldByName(nome).AsString();
  };
  TObjetoAutomacao& c = *CobreBemX;
  c.Escreve("CodigoAgencia", agencia("CODIGO_AGENCIA_DEFAULT"));
  // Appends the digit to the code just written: "1234" and "5" become "1234-5". The read relies on
  // the write above, since a path never written raises an error. A blank digit leaves the code
  // without a dash.
  if (!Trim(agencia("DIGITO_AGENCIA_DEFAULT")).empty())
    c.Escreve("CodigoAgencia", c.Le("CodigoAgencia").AsString() + "-" + agencia("DIGITO_AGENCIA_DEFAULT"));
  // The dash separates the check digit, which the component object cuts off again when it builds
  // the slip.
  c.Escreve("NumeroContaCorrente", q.FieldByName("CONTA_CORRENTE_DEFAULT").AsString() + "-" +
                                       q.FieldByName("DIGITO_CONTA_CORRENTE_DEFAULT").AsString());
  c.Escreve("CodigoCedente", Trim(q.FieldByName("CODIGO_CEDENTE_FORMATADO").AsString()));
  // Fixed texts for the number range. The slip's own number is the NossoNumero written on the
  // document, and the printing in cobrebemx.cpp reads that one.
  c.Escreve("InicioNossoNumero", "1");
  c.Escreve("FimNossoNumero", "4");
  c.Escreve("ProximoNossoNumero", "2");
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor", "localhost");
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.SMTP.Porta", Variant(25));
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario", ConfiguracaoModulo(VariavelSmtpUsuario));
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.SMTP.Senha", ConfiguracaoModulo(VariavelSmtpSenha));
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras", ConfiguracaoModulo(VariavelUrlImagens));
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.URLLogotipo", ConfiguracaoModulo(VariavelUrlLogotipo));
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto", "Boleto de Cobrança");
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco",
            q.FieldByName("EMAIL_FINANCEIRO").AsString());
  // Not only for e-mail: the component object also takes the name of the slip's beneficiary from
  // this path.
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome", q.FieldByName("NOME_EMPRESA").AsString());
  c.Escreve("PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio", Variant(0));
  std::string caminho = Q_ParametrosFinanceiro.FieldByName("CAMINHO_IMAGENS_COBREBEMX").AsString();
  if (caminho.empty() || caminho.back() != '\\') caminho += "\\";
  CaminhoExe = Variant(caminho);
  c.Escreve("PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras", CaminhoExe);
  // The member is reused and ends up holding the logo file's path, no longer the folder.
  CaminhoExe = Variant(caminho + "BannerCBX.gif");
  c.Escreve("PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo", CaminhoExe);
  c.Escreve("PadroesBoleto.PadroesBoletoImpresso.MargemSuperior", Variant(3));
}

void TF_eDocImpressaoBoleto::PreencheDocumentoCobreBemX() {
  TQuery& q = Q_Impressao_Boleto_Laser;
  const auto texto = [&](const char* nome) { return q.FieldByName(nome).AsString(); };
  TObjetoAutomacao& c = *CobreBemX;
  // Printing covers each document in the list, so it is emptied before this title's document is
  // added.
  c.Chama("DocumentosCobranca.Clear");
  // An empty text means the bank has no receipt of its own and selects the standard layout. The
  // HTML is written only along with the layout name under which the component object reads it.
  const std::string html = LayoutHtmlBanco(q.FieldByName("CODIGO_BANCO").AsFloat());
  if (html.empty()) {
    c.Escreve("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto", "CarnetReciboTopo");
  } else {
    c.Escreve("PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto", "PadraoReciboPersonalizado");
    c.Escreve("PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado", html);
  }
  // The reference outlives the returned pointer because the account object keeps the document in
  // its own list. A further Clear would leave it dangling.
  TObjetoAutomacao& e = *c.Chama("DocumentosCobranca.Add");
  e.Escreve("NumeroDocumento", NomeArquivoValido(texto("NUMERO_DOCUMENTO")));
  e.Escreve("NomeSacado", texto("NOME_CLIENTE"));
  // "F" selects the personal number; any other type of registration is written as a company's.
  e.Escreve(texto("TIPO_INSCRICAO") == "F" ? "CPFSacado" : "CNPJSacado", texto("CNPJ_CLIENTE"));
  e.Escreve("EnderecoSacado", texto("ENDERECO"));
  e.Escreve("BairroSacado", texto("BAIRRO"));
  e.Escreve("CidadeSacado", texto("CIDADE"));
  e.Escreve("EstadoSacado", texto("UF"));
  e.Escreve("CepSacado", texto("CEP"));
  e.Escreve("DataDocumento", Hoje());
  // A null date leaves the path unwritten, and the component object then sets no due date on the
  // slip.
  if (!q.FieldByName("DATA_VENCIMENTO").IsNull())
    e.Escreve("DataVencimento", FormatDateTime("dd/mm/yyyy", q.FieldByName("DATA_VENCIMENTO").AsDateTime()));
  e.Escreve("DataProcessamento", Hoje());
  e.Escreve("ValorDocumento", Variant(q.FieldByName("VALOR").AsFloat()));
  // Under "METODO_C" the daily interest is a percentage, and stays on the document: a slip
  // without it would not charge the interest owed.
  const bool juroPercentual = Calculo_Mora == "METODO_C";
  // One column feeds either path: a MORA_DIARIA of 0.05 is 0.05 percent a day under "METODO_C" and
  // an amount of 0.05 a day otherwise.
  e.Escreve(juroPercentual ? "PercentualJurosDiaAtraso" : "ValorJurosDiaAtraso",
            Variant(q.FieldByName("MORA_DIARIA").AsFloat()));
  // The fine has its own switch, independent of the interest: "METODO_A" makes it a percentage,
  // anything else an amount.
  e.Escreve(Calculo_Multa == "METODO_A" ? "PercentualMultaAtraso" : "valorMultaAtraso",
            Variant(q.FieldByName("MULTA").AsFloat()));
  // The discount reaches the slip only when the parameter is 1 and ObservacaoValorAbatimento is 0.
  // With a DESCONTO_ABATIMENTO of 15, failing either condition writes 0.
  const bool abatimentoNoBoleto =
      !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  e.Escreve("ValorDesconto", Variant(abatimentoNoBoleto && ObservacaoValorAbatimento == 0
                                         ? q.FieldByName("DESCONTO_ABATIMENTO").AsFloat()
                                         : 0.0));
  // Must stay conditional: the last write to a path wins, so an unconditional 0 would wipe the
  // percentage written above.
  if (!juroPercentual) e.Escreve("PercentualJurosDiaAtraso", Variant(0));
  e.Escreve("ValorOutrosAcrescimos", Variant(0));
  e.Escreve("PadroesBoleto.Demonstrativo", "");

  // The observation is looked up under the correspondent bank when there is one, otherwise under
  // the title's own bank.
  const Variant& correspondente = q.FieldByName("BANCO_CORRESPONDENTE").Value();
  AbreObservacao(correspondente.IsNull() ? q.FieldByName("CODIGO_BANCO").Value() : correspondente,
                 q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
  // Stays empty when the bank has no observation, and is still written below, so the path exists
  // with no instructions in it.
  std::string observacao;
  if (!Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull())
    observacao = SubstituiVariaveisObservacao(
        Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString(), q,
        static_cast<int>(Q_Observacao_Banco.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger()), 0);
  Q_Observacao_Banco.Close();
  e.Escreve("PadroesBoleto.InstrucoesCaixa", observacao);

  TObjetoAutomacao& endereco = *e.Chama("EnderecosEmailSacado.Add");
  // Reads back the name written to the document earlier, so that write has to come first.
  endereco.Escreve("Nome", e.Le("NomeSacado"));
  endereco.Escreve("Endereco", "");
  e.Escreve("ControleProcessamentoDocumento.Imprime", Variant(0));
  e.Escreve("ControleProcessamentoDocumento.EnviaEmail", Variant(0));
  e.Escreve("ControleProcessamentoDocumento.GravaRemessa", Variant(0));
  e.Escreve("NossoNumero", NumeroBoletoTitulo);
  // Read back as text for the checks below. The mask is 17 unless written otherwise, so a number
  // shorter than 18 characters is taken to lack its check digit and asks for one: 17 characters
  // do, 18 do not.
  const std::string nossoNumero = e.Le("NossoNumero").AsString();
  if (!nossoNumero.empty() && Length(nossoNumero) < c.Le("MascaraNossoNumero").AsFloat() + 1)
    e.Escreve("CalculaDacNossoNumero", Variant(true));
  // The empty case is tested first, so StrToFloat is not given an empty text. "000" counts as zero
  // and is refused like a blank; the Abort comes before anything is printed.
  if (nossoNumero.empty() || StrToFloat(nossoNumero) == 0) {
    MessageDlg("Nosso Número em branco ou Inválido (" + nossoNumero + ")", mtError, {mbOK});
    Abort();
  }
}

// Returns an empty text both for an unknown bank and for one whose HTML is null, as the query
// filters out the latter.
std::string TF_eDocImpressaoBoleto::LayoutHtmlBanco(double Banco) {
  auto q = NovaConsulta(
      "SELECT HTML_BOLETO_COBREBEMX FROM NORVA_FIN.BANCO"
      " WHERE CODIGO_BANCO = :BANCO AND HTML_BOLETO_COBREBEMX IS NOT NULL");
  q->ParamByName("BANCO").SetAsFloat(Banco);
  q->Open();
  return q->IsEmpty() ? std::string() : q->FieldByName("HTML_BOLETO_COBREBEMX").AsString();
}
