// The bank slips of the outgoing notes: the mode of the titles' account (slips made by the
// banking subsystem's slip run, "SM", or registered at the slip-registration service, "PM" and
// "PA"), the slips made or registered after a send, the registration itself, and the
// homologation check of the titles' accounts. The slip run and the service's client are the
// banking subsystem's, reached through core (registry entry "TF_eDocImpressaoBoleto" and the
// registration calls); the slip rows are the run's own statement, which banking hands over.
#include "edoc/U_eDoc.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/impressao_boleto_edoc.h"
#include "core/permission_checks.h"
#include "core/rotinas_tela.h"
#include "core/sql_blocks.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/component.h"

#include <chrono>
#include <thread>

namespace {

// Q_NotasPlugBoleto: the outgoing notes of the loads under key 13, a transshipped load's notes
// counting with its master load.
constexpr const char* kSqlNotasPlugBoleto =
    "SELECT /*PRG #8215*/ NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    " WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 13)\n"
    "    OR (COALESCE(R.TRANSBORDO_CARGA, 0) = 1\n"
    "        AND R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 13))\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA";

// Q_NotaSaidaPlugBoleto: the receivable titles of one NF-e.
constexpr const char* kSqlNotaSaidaPlugBoleto =
    "SELECT /*PRG #8215*/ DISTINCT RT.SEQUENCIAL_TITULO_RECEBER\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY RT.SEQUENCIAL_TITULO_RECEBER";

// Q_SolicitaPlugBoleto: the titles under key 12 with their registration ids.
constexpr const char* kSqlSolicitaPlugBoleto =
    "SELECT /*PRG #8215*/ T.SEQUENCIAL_TITULO_RECEBER, T.VALOR, T.ID_INTEGRACAO_PLUGBOLETO\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 12)\n"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

// Q_Obs_Bancos: the slip observation, the account's own when it uses it, else the bank's.
constexpr const char* kSqlObsBancos =
    "SELECT /*PRG #8215*/ CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN C.OBSERVACAO_BOLETO\n"
    "                          ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO\n"
    "  FROM NORVA_FIN.BANCO B\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = :SEQ_CONTA_CORRENTE_DEFAULT\n"
    " WHERE B.CODIGO_BANCO = :CODIGO_BANCO";

constexpr const char* kSqlTipoRemessa =
    "SELECT /*PRG #8215*/ TIPO_REMESSA FROM NORVA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA";

// Q_Documentos_Financeiros: the outgoing notes of the NF-e under key 7, newest first; a note
// whose collection species (the order's, else the note's) is of type "CA" prints duplicates.
constexpr const char* kSqlDocumentosFinanceiros =
    "SELECT /*PRG #8215*/ NF.CODIGO_EMPRESA, R.DISTRIBUIR, NS.SEQUENCIAL_ROMANEIO,\n"
    "       CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA, NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "  LEFT JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC\n"
    "         ON EC.ID_ESPECIE_COBRANCA = COALESCE(PD.ID_ESPECIE_COBRANCA, NS.ID_ESPECIE_COBRANCA)\n"
    " WHERE CI.CHAVE = 7\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC";

// The titles of the outgoing notes of the NF-e under key 7 grouped by collection species,
// current account (the correspondent's, else the title's, else the bank's default) and
// buyer-financing authorisation.
constexpr const char* kSqlHomologacao =
    "SELECT /*PRG #8215*/ G.ID_ESPECIE_COBRANCA, G.CONTA, G.SUPPLIER_CODIGO_AUTORIZACAO,\n"
    "       CONCAT(C.NUMERO_CONTA, '-', C.DIGITO_CONTA) NUMERO_CONTA\n"
    "  FROM (SELECT DISTINCT T.ID_ESPECIE_COBRANCA,\n"
    "               COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) "
    "CONTA,\n"
    "               NULLIF(TRIM(T.SUPPLIER_CODIGO_AUTORIZACAO), '') SUPPLIER_CODIGO_AUTORIZACAO\n"
    "          FROM NORVA.CLAUSULA_IN CI\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = CI.NUMERO\n"
    "          JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "          JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "          LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "         WHERE CI.CHAVE = 7) G\n"
    "  LEFT JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = G.CONTA\n"
    " ORDER BY G.CONTA, G.ID_ESPECIE_COBRANCA";

// Whether a receivable title of the NF-e already has its slip's digitable line.
constexpr const char* kSqlLinhaDigitavel =
    "SELECT /*PRG #8215*/ COUNT(*) QUANTIDADE\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA AND LENGTH(TRIM(T.LINHA_DIGITAVEL_BOLETO)) > 0";

// Fills a key with one column of every row of a query.
void PoeNaChave(int chave, TQuery& q, const char* campo) {
  LimpaClausulaIn(chave);
  for (q.First(); !q.Eof(); q.Next()) InsereClausulaIn(chave, q.FieldByName(campo).Value());
}

// The slip run of the company, released when it goes out of scope.
struct TDialogoBoleto {
  ComponentPtr<TForm> Form;
  IImpressaoBoletoEDoc* Run = nullptr;

  explicit TDialogoBoleto(double empresa) {
    Form.reset(CriaEntrada("TF_eDocImpressaoBoleto", {.Empresa = static_cast<int>(empresa), .Modal = false}));
    Run = dynamic_cast<IImpressaoBoletoEDoc*>(Form.get());
    if (!Run) throw Exception(std::string(MensagemFuncaoIndisponivel));
    Run->DefineEmpresa(empresa);
  }
};

}  // namespace

void TF_eDoc::abrirParametrosPlugBoleto() {
  // The title list of the shown tab first: the loads' notes, or the current NF-e's titles.
  Q_ParametrosPlugBoleto.Close();
  if (TextoDadosBoletoEDoc.empty()) throw Exception(std::string(MensagemFuncaoIndisponivel));
  FSQLPlugBoleto = TextoDadosBoletoEDoc;
  Q_ParametrosPlugBoleto.SQL.SetText(FSQLPlugBoleto);
  if (TabSheetRomaneio->TabVisible()) {
    PoeNaChave(13, Q_Romaneio, "SEQUENCIAL_ROMANEIO");
    auto notas = Consulta(kSqlNotasPlugBoleto);
    PoeNaChave(9, *notas, "SEQUENCIAL_NOTA_SAIDA");
    AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00", "CRITERIO-01"}, false);
    AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-01"}, true);
  } else if (TabSheetNFe->TabVisible()) {
    const double nota = Q_NFe.Active() && !Q_NFe.IsEmpty() ? Num(Q_NFe, "ID_NOTA_FISCAL") : 0;
    auto titulos = Consulta(kSqlNotaSaidaPlugBoleto, {{"ID_NOTA_FISCAL", Variant(nota)}});
    PoeNaChave(10, *titulos, "SEQUENCIAL_TITULO_RECEBER");
    AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00", "CRITERIO-01"}, false);
    AtivaBlocoSQL(Q_ParametrosPlugBoleto, {"CRITERIO-00"}, true);
  }
  Q_ParametrosPlugBoleto.SQL.SetText(Q_ParametrosPlugBoleto.SQL.Text() +
                                     " ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
  Q_ParametrosPlugBoleto.ParamByName("OPCAO_VALOR").SetAsFloat(0);
  Q_ParametrosPlugBoleto.ParamByName("DATA_BASE").SetAsDateTime(Date());
  Q_ParametrosPlugBoleto.Open();
}

std::string TF_eDoc::modoRemessaBoleto() {
  if (!Q_ParametrosPlugBoleto.Active() || Q_ParametrosPlugBoleto.IsEmpty()) return "SM";
  Q_ParametrosPlugBoleto.First();
  auto conta =
      Consulta(kSqlTipoRemessa, {{"CONTA", Q_ParametrosPlugBoleto.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value()}});
  const std::string modo = conta->IsEmpty() ? std::string() : Trim(Texto(*conta, "TIPO_REMESSA"));
  return modo.empty() ? "SM" : modo;
}

bool TF_eDoc::verificarHomologacaoBoletos() {
  auto grupos = Consulta(kSqlHomologacao);
  for (grupos->First(); !grupos->Eof(); grupos->Next()) {
    if (!grupos->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").IsNull()) continue;
    if (!VerificaHomologacaoBoleto(Texto(*grupos, "NUMERO_CONTA"), true, Num(*grupos, "CONTA"),
                                   Num(*grupos, "ID_ESPECIE_COBRANCA")))
      return false;
  }
  return true;
}

void TF_eDoc::registrarBoletosPlugBoleto() {
  // 1.
  abrirParametrosPlugBoleto();
  TQuery& titulos = Q_ParametrosPlugBoleto;
  try {
    if (!IncluiBoletosPlugBoletoEDoc || !ConsultaBoletoPlugBoletoEDoc || !ImprimeBoletosPlugBoletoEDoc)
      throw Exception(std::string(MensagemFuncaoIndisponivel));
    // 2. The bank's numbers, each in a transaction of its own; a failure leaves the title as it is.
    titulos.First();
    const std::string numeroBanco = Trim(Texto(titulos, "NUMERO_TITULO_BANCO"));
    if (!titulos.IsEmpty() && (numeroBanco.empty() || numeroBanco == ".")) {
      for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        try {
          ExecutaConfirmado(
              "BEGIN NORVA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(:p_sequencial_titulo_receber); END;",
              {{"p_sequencial_titulo_receber", titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value()}});
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception&) {}
      }
      titulos.Close();
      titulos.Open();
    }
    // 3.
    exibirLog("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", clBlack);
    auto obs = NovaConsulta(kSqlObsBancos);
    titulos.First();
    obs->ParamByName("CODIGO_BANCO").SetValue(titulos.FieldByName("CODIGO_BANCO").Value());
    obs->ParamByName("SEQ_CONTA_CORRENTE_DEFAULT").SetValue(titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").Value());
    {
      THourGlass ampulheta;
      IncluiBoletosPlugBoletoEDoc(this, titulos, *obs, this);
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    // 4.
    PoeNaChave(12, titulos, "SEQUENCIAL_TITULO_RECEBER");
    auto solicita = Consulta(kSqlSolicitaPlugBoleto);
    if (!solicita->IsEmpty() && ConsultaBoletoPlugBoletoEDoc(this, *solicita, "GESTAO_VENDAS", "E-DOC", ""))
      ImprimeBoletosPlugBoletoEDoc(this, *solicita, "Print", nullptr, "");
  } catch (...) {
    for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
    titulos.Close();
    throw;
  }
  // 5.
  for (int chave : {9, 10, 12, 13}) LimpaClausulaIn(chave);
  titulos.Close();
}

void TF_eDoc::gerarBoletosNFe(TQuery* selecao, int operacao) {
  try {
    // 1.
    LimpaClausulaIn(7);
    for (selecao->First(); !selecao->Eof(); selecao->Next())
      if (Texto(*selecao, "SITUACAO").rfind('A', 0) == 0)
        InsereClausulaIn(7, selecao->FieldByName("ID_NOTA_FISCAL").Value());
    auto documentos = Consulta(kSqlDocumentosFinanceiros);
    LimpaClausulaIn(9);
    bool haBoletos = false;
    for (documentos->First(); !documentos->Eof(); documentos->Next())
      if (Texto(*documentos, "DUPLICATA") != "S") {
        InsereClausulaIn(9, documentos->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
        haBoletos = true;
      }
    // 2.
    if (haBoletos && modoRemessaBoleto() == "SM") {
      documentos->First();
      TDialogoBoleto dialogo(Num(*documentos, "CODIGO_EMPRESA"));
      dialogo.Run->DefineEnviaBoletoApenasSeNaoExistir(1);
      exibirLog("", clBlack);
      if (verificarHomologacaoBoletos()) {
        exibirLog("Iniciando geração e envio dos Boletos...", clBlack);
        if (dialogo.Run->GerenciarGeracaoBoleto(operacao == 0 ? opEnviar : opReenviar, true, false))
          exibirLog("Geração dos Boletos Concluída...", clGreen);
        else
          exibirLog("Falha no Envio dos Boletos!", clRed);
      }
    }
  } catch (const EAbort&) {
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
    throw;
  } catch (const std::exception& e) {
    // 3.
    exibirLog(e.what(), clRed);
  }
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
}

void TF_eDoc::gerarBoletosAposEnvio(TQuery* selecao) {
  try {
    selecao->Close();
    selecao->Open();
    abrirParametrosPlugBoleto();
    const std::string modo = modoRemessaBoleto();
    Q_ParametrosPlugBoleto.Close();
    if (modo == "PM" || modo == "PA") {
      registrarBoletosPlugBoleto();
    } else if (modo == "SM") {
      selecao->First();
      const bool linha =
          !selecao->IsEmpty() &&
          Inteiro(*Consulta(kSqlLinhaDigitavel, {{"ID_NOTA", selecao->FieldByName("ID_NOTA_FISCAL").Value()}}),
                  "QUANTIDADE") > 0;
      gerarBoletosNFe(selecao, linha ? 1 : 0);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The slips are a side step of the send: its failure is logged and the send goes on.
    exibirLog(e.what(), clRed);
  }
}
