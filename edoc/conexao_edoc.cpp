// The document server connection of the manager: the company's settings, the requests, the
// answer checks and the readings every kind shares.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "core/text_routines.h"
#include "edoc/retorno_edoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <array>
#include <cstdlib>

namespace {

// The whole exchange's time-out in seconds (RECV_EDOC_TIMEOUT_S, default 120).
long TempoLimiteMs() {
  if (const char* v = std::getenv("RECV_EDOC_TIMEOUT_S")) {
    char* fim = nullptr;
    const long s = std::strtol(v, &fim, 10);
    if (fim != v && *fim == '\0' && s > 0 && s <= 86400) return s * 1000;
  }
  return 120000;
}

TAbaRetorno AbaRetorno(const TF_eDoc& f) {
  if (f.paginaMDFeAtiva()) return TAbaRetorno::MDFe;
  if (f.paginaCTeAtiva()) return TAbaRetorno::CTe;
  if (f.paginaNFSeAtiva()) return TAbaRetorno::NFSe;
  return TAbaRetorno::Outra;
}

}  // namespace

void TF_eDoc::carregarParametrosEDoc(const Variant& cnpj) {
  try {
    // 1.
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresaAtual());
    Q_Parametros.Open();
    // 2. Only NULL counts: an empty text passes.
    const auto faltando = ConfiguracoesFaltando(Q_Parametros, "EDOC_", TFaltaConfiguracao::Nula);
    if (!faltando.empty()) throw Exception(faltando.front());
    // 3. - 6.
    TConfiguracaoEDoc c = ConfiguracaoEDoc(Q_Parametros, "EDOC_");
    if (!cnpj.IsNull()) c.Cnpj = cnpj.AsString();
    configurarServidorEDoc(std::move(c));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    Application->MessageBox(
        "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r" + std::string(e.what()),
        Caption(), MB_OK | MB_ICONERROR);
  }
}

void TF_eDoc::configurarServidorEDoc(TConfiguracaoEDoc c) {
  c.TempoLimiteMs = TempoLimiteMs();
  delimitador = c.Delimitador;
  servidorEDoc = TServidorEDoc(std::move(c));
}

TRespostaEDoc TF_eDoc::Get(const std::string& caminho) { return servidorEDoc.Get(caminho); }

TRespostaEDoc TF_eDoc::Post(const std::string& caminho, const std::vector<std::string>& linhas) {
  return servidorEDoc.Post(caminho, linhas);
}

void TF_eDoc::enviarEmailsEDoc(TQuery& emails, const std::string& caminho, const std::string& chave,
                               const std::string& assunto, const std::string& texto,
                               const std::function<std::string(const std::string&, const std::string&)>& linhaEnviado) {
  for (emails.First(); !emails.Eof(); emails.Next()) {
    const std::string endereco = Texto(emails, "EMAIL");
    const std::vector<std::string> campos = {"EmailDestinatario=" + UrlEncodeFormulario(endereco),
                                             "ChaveNota=" + UrlEncodeFormulario(chave),
                                             "EmailCCo=",
                                             "EmailCC=",
                                             "Assunto=" + UrlEncodeFormulario(assunto),
                                             "Texto=" + UrlEncodeFormulario(texto),
                                             "AnexaPDF=1"};
    exibirLog("Enviando email...", clBlack);
    const TRespostaEDoc resposta = Post(CaminhoEDoc(caminho), campos);
    exibirLog("Recuperando retorno...", clBlack);
    validaException(resposta);
    exibirLog(linhaEnviado(resposta.Texto(), endereco), clGreen);
  }
}

void TF_eDoc::validaException(const TRespostaEDoc& resposta) {
  if (resposta.Excecao()) throw Exception(resposta.TextoExcecao());
}

void TF_eDoc::conferirRetorno(const TRetornoManager& r, const std::string& chave) const {
  if (const auto motivo = MotivoRetornoRecusado(r, chave))
    throw Exception("Atenção! O retorno do Manager eDoc não foi aplicado: " + *motivo +
                    ". O servidor respondeu: " + ResumoRetorno(r));
}

bool TF_eDoc::validaExceptionSemRetornarExcecao(const TRespostaEDoc& resposta) { return resposta.Excecao(); }

bool TF_eDoc::verificarCertificadoVencido(const TRespostaEDoc& resposta) {
  if (const auto texto = resposta.CertificadoVencido()) {
    exibirFalhaComunicacao(true, *texto);
    return true;
  }
  exibirFalhaComunicacao(false, "");
  return false;
}

void TF_eDoc::interpretarRetorno(const std::string& linha, TRetornoManager& result, double id_nota) {
  try {
    const TAbaRetorno aba = AbaRetorno(*this);
    result = LerLinhaRetorno(linha, delimitador, aba);
    result.id_documento = id_nota;
    result.descricaoSituacao = aba == TAbaRetorno::NFSe ? result.situacao : descricaoSituacaoNFe(result.situacao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r" +
                    std::string(e.what()));
  }
}

void TF_eDoc::consultarNFe(const std::string& chave, TRetornoManager& result, double id_nota) {
  const TRespostaEDoc resposta =
      Get(CaminhoEDoc("nfe/consulta/chave", {{"campos", std::string(CamposEDoc::N2)}, {"chave", chave}}));
  validaException(resposta);
  ultimaConsulta_ = Trim(resposta.Texto());
  interpretarRetorno(ultimaConsulta_, result, id_nota);
}

void TF_eDoc::montarRetornoNFe(double id_nota, const std::string& chave, TRetornoManager& result, bool consultar,
                               const std::string& descricaoModo, const std::string& linha) {
  try {
    TRetornoManager lido;
    if (consultar) {
      if (paginaCTeAtiva() || paginaMDFeAtiva()) {
        // The CT-e and MDF-e queries come with their kinds' issues.
        throw Exception(std::string(MensagemFuncaoIndisponivel));
      }
      consultarNFe(chave, lido, id_nota);
    } else {
      interpretarRetorno(linha, lido, id_nota);
    }
    TRetornoManager r;
    r.id_documento = id_nota;
    r.protocolo = lido.protocolo;
    r.chaveAcesso = lido.chaveAcesso;
    r.digitoChaveAcesso = lido.digitoChaveAcesso;
    r.codigoRetorno = lido.codigoRetorno;
    r.descricaoRetorno = lido.descricaoRetorno;
    r.situacao = lido.situacao;
    r.descricaoSituacao = lido.descricaoSituacao;
    r.eMailEnviado = lido.eMailEnviado;
    r.destinatariosEmail = lido.destinatariosEmail;
    r.descricaoFormaEmissao = lido.descricaoFormaEmissao;
    r.dataCancelamento = lido.dataCancelamento;
    r.dataAutorizacao = lido.dataAutorizacao;
    r.numero_documento = lido.numero_documento;
    r.serie_documento = lido.serie_documento;
    r.xmlDestinatario = lido.xmlDestinatario;
    r.EPEC = lido.EPEC;
    if (r.EPEC && Trim(r.codigoRetorno) == "468")
      r.descricaoRetorno +=
          "\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a "
          "Trasmissão da NFe Novamente.";
    if (const auto modo = ContingenciaAceita(consultar ? ultimaConsulta_ : linha, descricaoModo)) {
      const bool registrada = *modo == "FS-DA" || *modo == "CONTINGENCIA";
      r.codigoRetorno = registrada ? "999" : "124";
      r.situacao = "P";
      r.descricaoSituacao = "Processamento";
      r.descricaoRetorno =
          *modo == "CONTINGENCIA" ? "MDFe emitido em Contingência" : "NFe emitida em Contingência " + *modo;
      r.descricaoFormaEmissao = *modo;
    }
    result = r;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r" + std::string(e.what()));
  }
}

void TF_eDoc::exibirRetornoNFe(const TRetornoManager& r, const std::string& tipo) {
  const std::string curta = tipo + ": " + r.numero_documento + " : " + r.descricaoRetorno;
  const std::string longa =
      tipo + ": " + r.numero_documento + " : Código " + Trim(r.codigoRetorno) + "  " + r.descricaoRetorno;
  const std::string modo = r.descricaoFormaEmissao;
  if ((r.situacao == "P" && (modo == "FS-DA" || modo == "DPEC" || modo == "SCAN" || modo == "EPEC")) ||
      r.situacao == "C")
    exibirLog(curta, clGreen);
  else if (r.situacao == "P" || r.situacao == "D" || r.situacao == "G")
    exibirLog(longa, clRed);
  else if (r.situacao != "A")
    exibirLog(longa, clBlack);
  else
    exibirLog(curta, clGreen);
}

void TF_eDoc::lerModoOperacaoServidor() {
  try {
    const std::string caminho = CaminhoEDoc(paginaMDFeAtiva() ? "mdfe/modo/getconfig" : "nfe/modo/getconfig");
    const TRespostaEDoc resposta = Get(caminho);
    const int entrada = EntradaModoServidor(ValorConfiguracaoEDoc(resposta.Texto(), "ModoOperacao"));
    if (entrada >= 0 && entrada < comboModo->Items().Count()) {
      comboModo->SetItemIndex(entrada);
      comboModo->SetTag(entrada);
    }
    GroupBoxMotivoContingencia->SetVisible(comboModo->ItemIndex() != 0);
    exibirFalhaComunicacao(false, "");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    FSemControle = true;
    exibirFalhaComunicacao(true, "Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [" +
                                     std::string(e.what()) + "]");
  }
}

std::string TF_eDoc::numeracaoAutomaticaManager(const std::string& Tipo) {
  std::string tipo;
  if (Tipo == "NFCE")
    tipo = "nfce";
  else if (Tipo == "NFE")
    tipo = "nfe";
  else if (Tipo == "MDFE")
    tipo = "mdfe";
  else if (Tipo == "CTE")
    tipo = "cte";
  else
    return {};
  return ValorConfiguracaoEDoc(Get(CaminhoEDoc(tipo + "/modo/config")).Texto(), "NumeroAutomatico");
}

void TF_eDoc::adicionarCamposTX2(TStringList& lista, const TDataSet& q) {
  for (int i = 0; i + 1 < q.FieldCount(); ++i) {
    const TField& campo = q.Fields(i);
    if (campo.IsNull()) continue;
    const std::string texto = campo.AsString();
    if (texto.empty()) continue;
    lista.Add(campo.FieldName() + "=" + Trim(JuntaLinhas(texto)));
  }
}
