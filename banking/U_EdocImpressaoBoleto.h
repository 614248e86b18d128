#pragma once
// The container of a slip run over receivable titles (never shown): the nosso número issued
// by the server in a transaction of its own, the stored slip with its digitable line, the
// newest stored slip written back to a file, and the merged print or view of a run's slips.
#include "framework/C_Filter.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

#include "banking/automacao.h"
#include "banking/gb_titulo.h"
#include "core/impressao_boleto_edoc.h"
#include "platform/base/string_list.h"
#include "platform/base/variant.h"

#include <memory>

#include <string>
#include <vector>

class TF_eDocImpressaoBoleto : public TFilter {
public:
  double Empresa = 0;
  std::string NumeroBoletoTitulo;
  int EnviaBoletoApenasSeNaoExistir = 0;  // 1: titles with a stored slip are not printed again
  TQuery Q_Impressao_Boleto_Laser{"Q_Impressao_Boleto_Laser"};
  // Never opened itself: its text replaces the slip rows' while the manager shows a note tab.
  TQuery Q_Impressao_Boleto_Avulsa_Laser{"Q_Impressao_Boleto_Avulsa_Laser"};
  TQuery Q_Parametros{"Q_Parametros"};                      // sales parameters of the run's company
  TQuery Q_ParametrosFinanceiro{"Q_ParametrosFinanceiro"};  // finance parameters of the run's company
  TQuery Q_DadosCedente{"Q_DadosCedente"};                  // the beneficiary company
  TQuery Q_AgenciaBoleto{"Q_AgenciaBoleto"};                // agency of the title's account and correspondent
  TQuery Q_Observacao_Banco{"Q_Observacao_Banco"};          // the observation of the account or bank
  // The standard duplicate: the receivable titles of the notes listed under key 8, of the
  // companies the session may see; the document manager opens the query and prints the report.
  TQuery Q_Duplicata{"Q_Duplicata"};
  TppReport ppRpDuplicata;
  // The slip object, filled title after title; each title starts from its start values.
  TgbTitulo gbBoleto;

  std::string Metodo_Faturamento;  // billing method of NORVA.CONFIG_NORVA
  std::string Calculo_Mora;        // "METODO_C": the daily interest is a percentage
  std::string Calculo_Multa;       // "METODO_A": the fine is a percentage
  double Seq_Titulo = 0, Codigo_Banco = 0;
  Variant Banco_Correspondente, conta_correspondente;  // Null when the title has none
  double banco_NN = 0, sequencial_conta = 0;
  // Set when the title's observation carried the abatement or the protest-days placeholder.
  int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
  // The title's observation after its placeholders were replaced; empty when it has none.
  std::string ObservacaoBoleto;
  // What the homologation check of the account's slip configuration reads of the title, filled
  // with the slip: the raw observation, the agency's post and the six agency and
  // correspondent values joined by "|". The check runs only when the slip is printed from the
  // receivable title's screen, which no caller of this dialog does.
  std::string V_ObservacaoBoleto, V_PostoAgencia, V_DadosAgenciaBoleto;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  bool VDivergenciaHomologacao = false;         // a title of the run was refused by the check
  Variant CaminhoExe;                           // the component's image folder, then its banner file
  std::shared_ptr<TObjetoAutomacao> CobreBemX;  // the outside slip component of the current title
  std::string sql_boleto_laser, sql_boleto_avulso;

  explicit TF_eDocImpressaoBoleto(TComponent* AOwner);

  // The homologation check of the current title's slip configuration: True (after the
  // refusal's box) when a homologated configuration changed.
  bool DivergeDaHomologacao();

  // The run over the notes listed under key 9 of NORVA.CLAUSULA_IN (origin "A") or the titles
  // under key 10 (other origins): each title reuses its stored slip or gets a new one (nosso
  // número, range check, PDF, storage, notice); the slips listed are merged and opened or
  // printed at the end.
  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  // OpcaoValor: 0 the title's value; 1 its open value; 2 its value updated to DataBase, which is
  // then the slip's due date.
  bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor, TDateTime DataBase,
                   const std::string& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);

  // Has the server issue the title's nosso número and returns it; commits or rolls back alone.
  std::string GeraNossoNumero(double SequencialTitulo);
  // Stores the slip PDF with its value and instruction lines and sets the title's digitable
  // line, in one transaction.
  void GravaBoletoGerado(double SequencialTitulo, const std::string& Arquivo, const std::string& Origem, double Valor,
                         const std::vector<std::string>& LinhasInstrucao, const std::string& MensagemCompleta,
                         const std::string& LinhaDigitavel);
  // Whether any slip of the title is stored.
  static bool ExisteBoletoGerado(double SequencialTitulo);
  // The newest stored slip of the title, written to the temporary folder; empty when none.
  std::string carregarBoleto(double SequencialTitulo);
  // Merges the files into Merge.pdf and opens it (user in view mode) or prints it. False,
  // without a message, when anything fails.
  bool ImprimeBoletosGerados(const TStringList& Boletos);
  // Queues the title's e-mail notice with the PDF at Caminho (or its stored slip). True when
  // nothing is to be done or the notice was queued; False when queuing failed or a missing
  // address was reported in the document manager's log.
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
  // The entity's financial addresses joined by ";".
  static std::string EmailsFinanceirosEntidade(double IdEntidade);
  // The eight instruction lines stored with a slip: from the observation text, each line up to
  // and including the next ".", trimmed and cut to 70 characters (text after the last "." is
  // not used); without an observation, the slip's own instructions cut to 70.
  static std::vector<std::string> LinhasInstrucao(const std::string& Observacao,
                                                  const std::vector<std::string>& Instrucoes);
  // Fills gbBoleto from the current slip row: beneficiary, account, payer, portfolio,
  // discounts, interest, the observation and the standard instruction lines of the billing
  // method. Leaves the title's observation in ObservacaoBoleto.
  void PreencheBoleto(int OpcaoValor);
  // The observation text with its placeholders replaced from the slip row; Flag 1: a standard
  // text whose abatement and protest sentences are written out.
  std::string SubstituiVariaveisObservacao(const std::string& Texto, TQuery& Linha, int Flag, int OpcaoValor);
  // The digits as a number of at least 14 digits; fifteen zeros when there are none.
  static std::string DigitosComZeros14(const std::string& Texto);

  // Accounts that print through the outside slip component: the current title's slip.
  void ImprimeBoletoCobreBemX();
  void ConfiguraCobreBemX();
  void PreencheDocumentoCobreBemX();
  // The bank's own slip layout (HTML); empty when it has none.
  static std::string LayoutHtmlBanco(double Banco);

  // A new run reports missing addresses again (for its first such title).
  static void ReiniciaAvisoNotificacao();

private:
  void MontaDuplicata();
  void MontaConsultas();
  void AbreAgenciaBoleto();
  void AbreObservacao(const Variant& Banco, const Variant& Conta);
};
