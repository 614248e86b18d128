// The slip run: the titles of the listed notes or the listed titles, each reusing its stored
// slip or getting a new one, and the merged print at the end.
#include "banking/U_EdocImpressaoBoleto.h"

#include "banking/U_ValidacaoHomologacaoBoleto.h"

#include "banking/gb_titulo.h"
#include "banking/nosso_numero.h"
#include "banking/textos_boleto.h"
#include "core/config_routines.h"
#include "core/edoc_log.h"
#include "core/rotinas_tela.h"
#include "core/sql_blocks.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {

// The null test on F_eDoc comes first, so callers that put this call ahead of && may dereference
// F_eDoc in the rest of the condition. Moving it later in such a condition would lose that guard.
bool GerenciadorExibindo() { return F_eDoc && F_eDoc->Exibindo(); }

}  // namespace

// The run's queries, the two slip-row texts and the billing, mora and fine methods.
void TF_eDocImpressaoBoleto::MontaConsultas() {
  Declara(Q_Impressao_Boleto_Laser, {.Sql = kTextoBoletoLaser});
  Declara(Q_Impressao_Boleto_Avulsa_Laser, {.Sql = kTextoBoletoAvulsaLaser});
  Declara(Q_Parametros, {.Sql = "SELECT VALOR_MINIMO_BOLETO, TAXA_ADICIONAL, DESCONTO_ABATIMENTO_BOLETO"
                                "  FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  Declara(Q_ParametrosFinanceiro, {.Sql = "SELECT IMPRIME_COMPROVANTE_ENTREGA, CAMINHO_IMAGENS_COBREBEMX"
                                          "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Under billing method "METODO_E" companies 1 and 2 bill for companies 3 and 4.
  Declara(
      Q_DadosCedente,
      {.Sql = "SELECT RAZAO_SOCIAL CEDENTE, CGC, ENDERECO, CEP, BAIRRO, CIDADE, UF FROM NORVA_FIS.EMPRESA"
              " WHERE CODIGO_EMPRESA = CASE WHEN (SELECT MAX(CALCULO_FATURAMENTO) FROM NORVA.CONFIG_NORVA) = 'METODO_E'"
              "                             THEN CASE CAST(:EMPRESA AS NUMERIC) WHEN 1 THEN 3 WHEN 2 THEN 4 ELSE "
              "CAST(:EMPRESA "
              "AS NUMERIC) END"
              "                             ELSE CAST(:EMPRESA AS NUMERIC) END"});
  // Both accounts come back in one row: each CASE keeps the value of its own account, and MAX
  // drops the nulls of the other. With accounts 10 and 25, the _DEFAULT columns hold account 10
  // and the _CORRESPONDENTE ones account 25. A null correspondent matches nothing in the IN list,
  // so its columns stay null. Having no GROUP BY, the query gives its row even when no account is
  // found, so test the columns and not for an empty result.
  Declara(
      Q_AgenciaBoleto,
      {.Sql =
           "SELECT MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN C.CODIGO_AGENCIA END) "
           "CODIGO_AGENCIA_DEFAULT,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN A.DIGITO_AGENCIA END) "
           "DIGITO_AGENCIA_DEFAULT,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN C.NUMERO_CONTA END) "
           "NUMERO_CONTA_DEFAULT,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN C.DIGITO_CONTA END) "
           "DIGITO_CONTA_DEFAULT,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN C.PREFIXO_BOLETO END) "
           "PREFIXO_BOLETO_DEFAULT,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE THEN A.POSTO_AGENCIA END) "
           "POSTO_AGENCIA,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN C.CODIGO_AGENCIA END) "
           "CODIGO_AGENCIA_CORRESPONDENTE,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN A.DIGITO_AGENCIA END) "
           "DIGITO_AGENCIA_CORRESPONDENTE,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN C.NUMERO_CONTA END) "
           "NUMERO_CONTA_CORRESPONDENTE,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN C.DIGITO_CONTA END) "
           "DIGITO_CONTA_CORRESPONDENTE,"
           "       MAX(CASE WHEN C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRESPONDENTE THEN C.PREFIXO_BOLETO END) "
           "PREFIXO_BOLETO_CORRESPONDENTE"
           "  FROM NORVA_FIN.CONTA_CORRENTE C"
           "  LEFT JOIN NORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA"
           " WHERE C.SEQUENCIAL_CONTA_CORRENTE IN (:SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE)"});
  // The account's own observation when it uses one, else the bank's.
  Declara(
      Q_Observacao_Banco,
      {.Sql =
           "SELECT CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END "
           "OBSERVACAO_BOLETO,"
           "       CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN COALESCE(C.GERAR_OBS_PADRAO_VARIAVEIS, 0) ELSE 0 END"
           "       GERAR_OBS_PADRAO_VARIAVEIS"
           "  FROM NORVA_FIN.BANCO B"
           "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
           " WHERE B.CODIGO_BANCO = :BANCO"});
  // GerarBoleto rewrites the text of Q_Impressao_Boleto_Laser on each run, switching criterion
  // blocks and adding an ORDER BY. These copies are the untouched texts it starts from; without
  // them a second run would append a second ORDER BY.
  sql_boleto_laser = Q_Impressao_Boleto_Laser.SQL.Text();
  sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser.SQL.Text();
  // A null setting becomes an empty text, so the three method fields below hold a string in either
  // case.
  const auto texto = [](const Variant& v) { return v.IsNull() ? std::string() : v.AsString(); };
  Metodo_Faturamento = texto(RetornaConfig("calculo_faturamento"));
  Calculo_Mora = texto(RetornaConfig("calculo_mora"));
  Calculo_Multa = texto(RetornaConfig("calculo_multa"));
}

// Takes the default account from the current row of Q_Impressao_Boleto_Laser and the correspondent
// from the member conta_correspondente. The caller must therefore stand on the title and have set
// that member first, or the row would carry the previous title's correspondent.
void TF_eDocImpressaoBoleto::AbreAgenciaBoleto() {
  Q_AgenciaBoleto.Close();
  Q_AgenciaBoleto.ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(Q_Impressao_Boleto_Laser.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
  Q_AgenciaBoleto.ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(conta_correspondente);
  Q_AgenciaBoleto.Open();
}

// The manager's NFS-e tab asks for the chosen service invoice's title (key 10) and only shows it.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
  // The tab is asked for after GerenciadorExibindo has confirmed that the manager exists. Origin
  // "M" makes GerarBoleto select by the titles criterion instead of the notes one.
  if (GerenciadorExibindo() && F_eDoc->AbaNFSeVisivel() && Operacao == opVisualizar)
    return GerarBoleto("M", "I", 0, Date(), "", false, Enviar, SomenteLinhaDigitavel);
  // An operation other than viewing becomes "N", which makes GerarBoleto send the notice again for
  // a slip already stored; "I" leaves a stored slip without one. A newly formed slip goes through
  // the notice step under both.
  return GerarBoleto("A", Operacao == opVisualizar ? "I" : "N", 0, Date(), "", false, Enviar, SomenteLinhaDigitavel);
}

// Returns true when the slip must be refused, and the caller then skips the title.
// ValidaHomologacaoBoleto has to run before ExisteDivergenciaHomologacao, which reports on that
// comparison. The source holds pointers to the form's queries, so these must stand on the title
// being checked.
bool TF_eDocImpressaoBoleto::DivergeDaHomologacao() {
  TFonteHomologacaoBoleto fonte;
  fonte.Laser = &Q_Impressao_Boleto_Laser;
  fonte.ParametrosFinanceiro = &Q_ParametrosFinanceiro;
  fonte.Parametros = &Q_Parametros;
  fonte.V_ObservacaoBoleto = V_ObservacaoBoleto;
  fonte.V_PostoAgencia = V_PostoAgencia;
  fonte.V_DadosAgenciaBoleto = V_DadosAgenciaBoleto;
  ValidaHomologacaoBoleto(fonte);
  if (!ExisteDivergenciaHomologacao()) return false;
  MessageDlg("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!", mtError,
             {mbOK});
  // The divergence report goes with the refusal only outside the title screen's printing,
  // where this check never runs.
  VDivergenciaHomologacao = true;
  return true;
}

// For each title the run takes the stored slip or, failing that, gets a nosso número, fills
// gbBoleto, writes the PDF, stores it and sends the notice. The paths gathered on the way go to
// one merged print. Origem "A" selects by notes, other values by titles. Operacao matters just for
// a slip that is already stored.
bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                                         TDateTime DataBase, const std::string& /*Justificativa*/, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  bool resultado = true;
  TStringList caminhos;
  TQuery& q = Q_Impressao_Boleto_Laser;
  q.Close();
  // Either text goes into the same query object, so the steps below and AbreAgenciaBoleto read
  // their fields from one place whichever was chosen.
  q.SQL.SetText(GerenciadorExibindo() && (F_eDoc->AbaNFeVisivel() || F_eDoc->AbaNFSeVisivel()) ? sql_boleto_avulso
                                                                                               : sql_boleto_laser);
  // Both criteria are switched off before one is switched on, so a single selection is active
  // whatever state the stored text has. The ORDER BY is added afterwards because it has to end the
  // statement.
  AtivaBlocoSQL(q, {"CRITERIO-00", "CRITERIO-01"}, false);
  if (Origem == "A") {
    AtivaBlocoSQL(q, {"CRITERIO-01"}, true);
    q.SQL.Add(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
  } else {
    AtivaBlocoSQL(q, {"CRITERIO-00"}, true);
    q.SQL.Add(" ORDER BY t.sequencial_titulo_receber ");
  }
  q.ParamByName("DATA_BASE").SetAsDateTime(DataBase);
  q.ParamByName("OPCAO_VALOR").SetAsInteger(OpcaoValor);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Não há boletos a serem impressos!", mtError, {mbOK});
    Abort();
  }
  // Read on the first row, before the loop moves the cursor. A title with a supplier authorisation
  // passes without a bank or a default account.
  if (Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").AsString()).empty()) {
    if (q.FieldByName("CODIGO_BANCO").IsNull()) {
      MessageDlg("O título referente a nota " + q.FieldByName("NOTA_SAIDA").AsString() +
                     " não esta relacionado a nenhum banco!",
                 mtError, {mbOK});
      Abort();
    }
    if (q.FieldByName("CONTA_CORRENTE_DEFAULT").IsNull()) {
      MessageDlg("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!", mtError,
                 {mbOK});
      Abort();
    }
  }
  // Every title of the run takes the first title's company parameters and beneficiary.
  const auto abre = [](TQuery& consulta, const char* parametro, const Variant& valor) {
    consulta.Close();
    consulta.ParamByName(parametro).SetValue(valor);
    consulta.Open();
  };
  abre(Q_ParametrosFinanceiro, "CODIGO_EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value());
  abre(Q_Parametros, "CODIGO_EMPRESA", q.FieldByName("CODIGO_EMPRESA").Value());
  // The beneficiary follows EMPRESA_LOCAL, while the two parameter queries above follow
  // CODIGO_EMPRESA. Under "METODO_E" the query also maps the company: a local company 1 prints the
  // data of company 3, and 2 that of 4, while a 5 stays 5.
  abre(Q_DadosCedente, "EMPRESA", q.FieldByName("EMPRESA_LOCAL").Value());
  bool imprimeNoFim = false;
  for (; !q.Eof(); q.Next()) {
    // A title not approved ends the whole run, not just its own turn. A request for the digitable
    // line alone is let through.
    if (q.FieldByName("SITUACAO_APROVACAO").AsString() != "A" && !SomenteLinhaDigitavel) {
      MessageDlg(
          "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não "
          "autorizada!",
          mtError, {mbOK});
      Abort();
    }
    const double titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    // These members outlive the turn of the loop. Without the reset, the observation of one title
    // could reach LinhasInstrucao for the next.
    ObservacaoBoleto.clear();
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    // A species not billed by slip at invoicing still gets its slip stored, but neither its
    // notice nor a place in the final print.
    bool envia = Enviar;
    bool lista = true;
    if (Origem == "A" && Enviar && q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO").AsInteger() == 1) {
      envia = false;
      lista = false;
    } else if (EnviaBoletoApenasSeNaoExistir == 1 && ExisteBoletoGerado(titulo)) {
      // Leaves the stored slip out of the merged print, while envia keeps the value asked for, so
      // the notice can still go out.
      lista = false;
      imprimeNoFim = false;
    } else {
      imprimeNoFim = true;
    }
    // A title of a supplier authorisation keeps its slip for the rest of the run.
    if (!Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").AsString()).empty()) regerar = false;
    // An empty path is the signal to form a new slip: regerar forces it, and otherwise it means
    // that carregarBoleto had none to give.
    std::string caminho = regerar ? std::string() : carregarBoleto(titulo);
    if (!caminho.empty()) {
      if (Operacao == "N") {
        resultado = GerarNotificacaoEnvioBoleto(titulo, envia);
        if (!resultado) imprimeNoFim = false;
      } else {
        resultado = true;
      }
    } else {
      // These members must be set before the calls below, since AbreAgenciaBoleto reads
      // conta_correspondente.
      Seq_Titulo = titulo;
      Codigo_Banco = q.FieldByName("CODIGO_BANCO").AsFloat();
      Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE").Value();
      conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value();
      AbreAgenciaBoleto();
      GeraNossoNumero(titulo);
      // The number range belongs to the bank that registers the slip. A title of bank 756 with
      // correspondent 237 is checked against 237 and the correspondent account; without a
      // correspondent, against 756 and the default account.
      if (!Banco_Correspondente.IsNull()) {
        banco_NN = Banco_Correspondente.AsFloat();
        sequencial_conta = conta_correspondente.AsFloat();
      } else {
        banco_NN = Codigo_Banco;
        sequencial_conta = q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsFloat();
      }
      VerificaFaixaNossoNumero(Variant(banco_NN), Variant(sequencial_conta));
      if (q.FieldByName("UTILIZA_COBREBEMX").AsInteger() == 1) {
        // Copy counts from 1, so for bank 104 this drops the first character: "14000012" becomes
        // "4000012".
        if (static_cast<int>(Codigo_Banco) == 104)
          NumeroBoletoTitulo = Copy(NumeroBoletoTitulo, 2, Length(NumeroBoletoTitulo));
        // This path prints by itself and Abort then leaves the run, so the PDF, its storage and
        // the merged print below are not reached.
        ImprimeBoletoCobreBemX();
        Abort();
      }
      PreencheBoleto(OpcaoValor);
      // A homologated configuration that changed refuses the slip; checked only for a slip
      // printed from the receivable title's screen.
      if (ImpressaoBoletoPelaTelaTituloReceber && DivergeDaHomologacao()) continue;
      try {
        // The name joins the title and its number: title 1234 with number 00017 gives
        // Boleto_1234_00017.pdf. The "0" format keeps decimals of the double out of the name.
        caminho = (std::filesystem::temp_directory_path() /
                   ("Boleto_" + FormatFloat("0", titulo) + "_" + NumeroBoletoTitulo + ".pdf"))
                      .string();
        const std::vector<std::string> linhas = LinhasInstrucao(ObservacaoBoleto, gbBoleto.Instrucoes);
        // GerarPDF both writes the file and returns the lines it printed, so it has to run before
        // GravaBoletoGerado, which receives the path and this joined text. The separate linhas
        // holds the instruction lines built from the observation.
        std::string completa;
        for (const std::string& l : gbBoleto.GerarPDF(caminho)) completa += l + "\n";
        GravaBoletoGerado(titulo, caminho, Origem, q.FieldByName("VALOR").AsFloat(), linhas, completa,
                          gbBoleto.LinhaDigitavel());
        resultado = true;
        // For notes, a notice that fails turns the result false and holds back the merged print.
        // For other origins the notice is given the path of the new file and its outcome does not
        // change the result.
        if (Origem == "A") {
          if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
            imprimeNoFim = false;
            resultado = false;
          }
        } else {
          GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
        }
      } catch (...) {
        resultado = false;
        throw;
      }
    }
    // The path may be of a stored or a new slip. Adding it here keeps the print in the order of
    // the query, and a title refused by the homologation check has already left through continue.
    if (lista) caminhos.Add(caminho);
  }
  // When the print runs, its outcome replaces the result left by the titles.
  if (imprimeNoFim) resultado = ImprimeBoletosGerados(caminhos);
  return resultado;
}

// Uses a query of its own, so the cursor of the title loop that calls it stays where it is. It
// tells just that a slip row exists, without loading the slip.
bool TF_eDocImpressaoBoleto::ExisteBoletoGerado(double SequencialTitulo) {
  auto q = NovaConsulta(
      "SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  q->Open();
  return !q->IsEmpty();
}
