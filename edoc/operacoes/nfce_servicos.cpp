// The point-of-sale coupon's side operations: cancellation (inside a transaction on the
// point-of-sale connection, committed only when the server confirms), voiding, e-mail, the
// authorised XML, the NFC-e service status and mode, the contingency reasons and the PDVs'
// emission type with its change log.
#include "edoc/operacoes/operacoes_nfce.h"
#include "edoc/retorno_edoc.h"
#include "edoc/retorno_nfce.h"

#include "core/caminhos_edoc.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/os/replacing_file.h"
#include "platform/ui/application.h"

#include <filesystem>
#include <fstream>

namespace {

const std::string kTracos(40, '-');
std::string Especie(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? "NFe" : "NFCe"; }

void TresCampos(const std::string& retorno, const std::string& delimitador, std::string& primeiro, std::string& segundo,
                std::string& resto) {
  CamposRetornoNFCe(retorno, delimitador, primeiro, segundo, resto);
}

}  // namespace

bool TOperacoesNFCe::existeFechamentoCaixa(double idCupom) {
  auto q = consultaPDV(
      "SELECT COUNT(1) FROM NORVA_PDV.FECHAMENTO F JOIN NORVA_PDV.CUPOM C ON C.SEQUENCIAL_PDV = F.SEQUENCIAL_PDV\n"
      " WHERE C.ID_CUPOM = :ID AND F.DATA_FECHAMENTO >= C.CRIACAO_DATA",
      {{"ID", Variant(idCupom)}});
  return q->Fields(0).AsInteger() > 0;
}

void TOperacoesNFCe::CancelarNFCe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                                  TRichEdit* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio) {
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  logNFCe("Cancelando " + Especie(TipoEnvio) + "...", mmFita, id_Cupom, clBlack);
  auto cupom = consultaPDV(
      "SELECT CANCELAMENTO_DATA, SITUACAO, CANCELAMENTO_MOTIVO, NUMERO_CUPOM, DATA_EMISSAO, CHAVE_ACESSO, ID_CUPOM\n"
      "  FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM",
      {{"P_ID_CUPOM", Variant(id_Cupom)}});
  if (cupom->FieldByName("SITUACAO").AsString() != "A") {
    MessageDlg(
        "Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na situação "
        "\"Autorizada\"!",
        mtWarning, {mbOK});
    logNFCe(kTracos, mmFita, id_Cupom, clBlack);
    return;
  }
  TDatabase& conexao = conexaoPDV();
  if (!conexao.InTransaction()) conexao.StartTransaction();
  try {
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    setarNFCeCancelada(id_Cupom, FormatDateTime("dd/mm/yyyy hh:nn:ss", contexto_.fDataServidor()), Justificativa,
                       UserName);
    const TRespostaEDoc resposta =
        contexto_.Post(CaminhoEDoc(PastaNFCe(TipoEnvio) + "cancela"),
                       {"ChaveNota=" + UrlEncodeFormulario(cupom->FieldByName("CHAVE_ACESSO").AsString()),
                        "Justificativa=" + UrlEncodeFormulario(Justificativa),
                        "CNPJ=" + Q_Parametros_NFCe_DBE.FieldByName("CNPJ").AsString(),
                        "Grupo=" + UrlEncodeFormulario(Q_Parametros_NFCe_DBE.FieldByName("EDOC_GRUPO").AsString())});
    contexto_.validaException(resposta);
    TRetornoManager r;
    TresCampos(resposta.Texto(), contexto_.delimitadorEDoc(), r.protocoloCancelamento, r.codigoRetorno,
               r.descricaoRetorno);
    const std::string descricao = r.descricaoRetorno;
    if (TipoEnvio == teNFCE || TipoEnvio == TeNFE) {
      r = consultarChaveNFCe(chave_Acesso, id_Cupom, TipoEnvio);
      conferirRetornoNFCe(r);  // only the coupon's own cancellation confirms it
    }
    if (r.situacao != "C") {
      logNFCe("   " + descricao, mmFita, id_Cupom, clRed);
      if (conexao.InTransaction()) conexao.Rollback();
    } else {
      gravarProtocoloCancelamentoNFCe(id_Cupom, r.protocoloCancelamento);
      logNFCe("   Evento Registrado e Vinculado a " + Especie(TipoEnvio) + "!", mmFita, id_Cupom, clGreen);
      if (conexao.InTransaction()) conexao.Commit();
    }
  } catch (const EAbort&) {
    if (conexao.InTransaction()) conexao.Rollback();
    throw;
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    Application->MessageBox("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, contexto_.titulo(),
                            MB_OK | MB_ICONERROR);
    if (conexao.InTransaction()) conexao.Rollback();
    logNFCe("   " + mensagem, mmFita, id_Cupom, clRed);
    Abort();
  }
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
}

TRetornoManager TOperacoesNFCe::InutilizarNFCe(const std::string& Serie, const std::string& NotaIni,
                                               const std::string& NotaFin, const std::string& motivo,
                                               bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
  const std::string ano = FormatDateTime("yy", contexto_.fDataServidor());
  const TRespostaEDoc resposta =
      contexto_.Post(CaminhoEDoc(PastaNFCe(TipoEnvio) + "inutiliza"),
                     {"Ano=" + ano, "Serie=" + UrlEncodeFormulario(Serie), "NFIni=" + UrlEncodeFormulario(NotaIni),
                      "NFFin=" + UrlEncodeFormulario(NotaFin),
                      "CNPJ=" + UrlEncodeFormulario(Q_Parametros_NFCe_DBE.FieldByName("CNPJ").AsString()),
                      "Justificativa=" + UrlEncodeFormulario(motivo)});
  TRetornoManager r;
  TresCampos(resposta.Texto(), contexto_.delimitadorEDoc(), r.protocolo, r.codigoRetorno, r.descricaoRetorno);
  r.retorno_completo = resposta.Texto();
  if (MostrarExcecao) validarRetornoInutilizacaoNFCe(resposta.Texto());
  return r;
}

void TOperacoesNFCe::validarRetornoInutilizacaoNFCe(const std::string& retorno) {
  if (const auto texto = RejeicaoInutilizacaoNFCe(retorno, contexto_.delimitadorEDoc())) throw Exception(*texto);
}

void TOperacoesNFCe::EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso,
                                     TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  if (Emails.empty()) return;
  logNFCe(kTracos, mmFita, idCupom, clBlack);
  logNFCe("Enviando e-mail...", mmFita, idCupom, clBlack);
  std::string resposta;
  bool falhou = false;
  try {
    const TRespostaEDoc lida = contexto_.Post(
        CaminhoEDoc(PastaNFCe(TipoEnvio) + "email"),
        {"EmailDestinatario=" + UrlEncodeFormulario(Emails), "ChaveNota=" + UrlEncodeFormulario(Chave_Acesso)});
    resposta = lida.Texto();
    contexto_.validaException(lida);
  } catch (const std::exception& e) {
    falhou = true;
    if (resposta.empty()) resposta = e.what();
  }
  // A refused e-mail is not reported as sent.
  logNFCe("   " + resposta, mmFita, idCupom, falhou ? clRed : clBlack);
  logNFCe((falhou ? "   E-mail não enviado para: " : "   E-mail enviado para: ") + Emails, mmFita, idCupom, clBlack);
  logNFCe(kTracos, mmFita, idCupom, clBlack);
}

void TOperacoesNFCe::RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom,
                                      TTipoEnvioNFCe TipoEnvio) {
  if (Trim(chave_acesso).empty()) return;
  // The key names the file: only a key of 44 digits is taken.
  if (!ChaveAcessoValida(chave_acesso))
    throw Exception("Atenção! Chave de acesso inválida (" + chave_acesso.substr(0, 60) +
                    "); o xml não foi recuperado.");
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  logNFCe("Recuperando o xml...", mmFita, id_Cupom, clBlack);
  const TRespostaEDoc resposta =
      contexto_.Get(CaminhoEDoc(PastaNFCe(TipoEnvio) + "consulta/xmlautorizado", {{"chave", chave_acesso}}));
  contexto_.validaException(resposta);
  const std::string xml = removerCDATA(resposta.Texto());
  if (!Trim(xml).empty()) {
    const std::filesystem::path arquivo = std::filesystem::path(contexto_.pastaPrivada()) / (chave_acesso + ".xml");
    os::GravaArquivoExclusivo(arquivo, xml, true, 0600);
    logNFCe("   Arquivo xml gerado em: " + arquivo.string(), mmFita, id_Cupom, clBlack);
    if (MessageDlg("Deseja visualizar o arquivo XML referente ao cupom nº " + FloatToStr(id_Cupom) + "?",
                   mtConfirmation, {mbYes, mbNo}) == mrYes)
      AbreArquivo(arquivo.string());
  } else {
    logNFCe("  Não foi possível recuperar o xml.", mmFita, id_Cupom, clBlack);
  }
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
}

TStatusNFCe TOperacoesNFCe::ConsultarStatusNFCe(TRichEdit* mmFita) {
  try {
    logNFCe("Consultando Status do Serviço...", mmFita, 0, clBlack);
    const TRespostaEDoc resposta = contexto_.Get(CaminhoEDoc("nfce/status"));
    TStatusNFCe s = ValidarStatusNFCe(resposta.Texto());
    logNFCe("   " + resposta.Texto(), mmFita, 0, clBlack);
    return s;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}

TStatusNFCe TOperacoesNFCe::ValidarStatusNFCe(const std::string& retorno) { return LerStatusNFCe(retorno); }

bool TOperacoesNFCe::verificarManagerAtivoNFCe() {
  return !contexto_.servidor().Get(CaminhoEDoc("nfce/modo/ativo")).Excecao();
}

void TOperacoesNFCe::SetarModoManagerNFCe(const std::string& modo) {
  const std::string valor = modo == "1" ? "1" : modo == "5" ? "FSDA" : modo == "9" ? "10" : "";
  try {
    contexto_.Get(CaminhoEDoc("nfce/modo", {{"modo", valor}}));
  } catch (const std::exception& e) {
    Application->MessageBox("Problemas ao alterar Modo!\n" + std::string(e.what()), contexto_.titulo(),
                            MB_OK | MB_ICONERROR);
  }
}

void TOperacoesNFCe::CarregarMotivosContingenciaNFCe(TComboBox* Combo) {
  if (!Q_Parametros_NFCe_DBE.Active()) Q_Parametros_NFCe_DBE.Open();
  TStringList itens = Combo->Items();
  std::string motivos = Q_Parametros_NFCe_DBE.FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString();
  std::size_t inicio = 0;
  while (inicio <= motivos.size()) {
    const auto fim = motivos.find(';', inicio);
    const std::string peca = Trim(motivos.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
    if (!peca.empty()) itens.Add(peca);
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  Combo->SetItems(itens);
  Combo->SetItemIndex(-1);
}

void TOperacoesNFCe::AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao,
                                              double Codigo_Empresa, const std::string& Motivo_Contingencia,
                                              TDateTime Data_Contingencia) {
  const TTipoConexao anterior = FtipoConexao;
  FtipoConexao = TipoConexao;
  try {
    executaPDV(
        "BEGIN\n"
        "  UPDATE NORVA_PDV.PDV SET TIPO_EMISSAO = :TIPO_EMISSAO,\n"
        "         CONTINGENCIA_DATA = NORVA_PDV.FORMAT_DATE_PDV(:DATA_CONTINGENCIA),\n"
        "         CONTINGENCIA_MOTIVO = :MOTIVO\n"
        "   WHERE CODIGO_EMPRESA = :EMPRESA AND ATIVO = 1;\n"
        "  COMMIT;\n"
        "END;",
        {{"TIPO_EMISSAO", Variant(TipoEmissao)},
         {"DATA_CONTINGENCIA",
          Variant(Data_Contingencia > 0 ? FormatDateTime("dd/mm/yyyy hh:nn:ss", Data_Contingencia) : std::string())},
         {"MOTIVO", Variant(Motivo_Contingencia)},
         {"EMPRESA", Variant(Codigo_Empresa)}});
  } catch (...) {
    FtipoConexao = anterior;
    throw;
  }
  FtipoConexao = anterior;
}

void TOperacoesNFCe::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario,
                                           double CodigoEmpresa, const std::string& Motivo, const std::string& Usuario,
                                           const std::string& ContingenciaForma, TTipoConexao TipoConexao) {
  const TTipoConexao anterior = FtipoConexao;
  FtipoConexao = TipoConexao;
  try {
    // One key per row from the sequence.
    executaPDV(
        "BEGIN\n"
        "  INSERT INTO NORVA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,\n"
        "         TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)\n"
        "  SELECT NORVA_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, "
        "LOCALTIMESTAMP(0)),\n"
        "         CASE WHEN P.SEQUENCIAL_PDV = :SEQUENCIAL_PDV THEN SUBSTR(:MOTIVO, 1, 256)\n"
        "              ELSE SUBSTR('Tipo Emissão Alterado pelo PDV:  ' || :PDV_TEXTO || ' Motivo: ' || :MOTIVO, 1, "
        "256) END,\n"
        "         :TIPO_EMISSAO, :USUARIO, :ID_USUARIO, :CONTINGENCIA_FORMA\n"
        "    FROM NORVA_PDV.PDV P\n"
        "   WHERE P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE' AND P.CODIGO_EMPRESA = :EMPRESA;\n"
        "  COMMIT;\n"
        "END;",
        {{"SEQUENCIAL_PDV", Variant(SequencialPDV)},
         {"MOTIVO", Variant(Motivo)},
         {"PDV_TEXTO", Variant(FloatToStr(SequencialPDV))},
         {"TIPO_EMISSAO", Variant(TipoEmissao)},
         {"USUARIO", Variant(Usuario)},
         {"ID_USUARIO", Variant(IdUsuario)},
         {"CONTINGENCIA_FORMA", Variant(ContingenciaForma)},
         {"EMPRESA", Variant(CodigoEmpresa)}});
  } catch (...) {
    FtipoConexao = anterior;
    throw;
  }
  FtipoConexao = anterior;
}
