// The NFS-e resolve: each selected note in processing is looked up at the server by its
// integration id, else by the company's CNPJ with its RPS number and series; what the server
// holds becomes the note's situation, a note it does not know goes back to typing. The page has
// no status query: its panel shows a fixed production environment in the normal mode.
#include "edoc/operacoes/operacoes_nfse.h"

#include "core/caminhos_edoc.h"
#include "edoc/operacoes/nfse_leitura.h"
#include "edoc/operacoes/nfse_municipio.h"
#include "edoc/retorno_edoc.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

namespace {

std::string NotaTexto(double id_nota) { return std::to_string(static_cast<long long>(id_nota)); }

}  // namespace

void TOperacoesNFSe::resolverNFSe() { resolverNFSeSelecionadas(); }

void TOperacoesNFSe::resolverNFSeSelecionadas() {
  try {
    TQuery* selecao = contexto_.selecionarNFSe();
    if (!contexto_.verificarSelecaoEnvio("R", selecao)) return;
    if (!selecao->IsEmpty()) contexto_.ajustarStatusNFSe();
    contexto_.logProgresso().Limpa();
    resolverNFSe(*selecao);
    contexto_.exibirLog("", clBlack);
    contexto_.atualizarSelecao(selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    contexto_.exibirLog(e.what(), clRed);
  }
}

void TOperacoesNFSe::resolverNFSe(TQuery& selecao) {
  // 1.
  contexto_.exibirLog("Resolvendo...", clBlack);
  TQuery& parametros = contexto_.parametrosEmpresa();
  // 2.
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const double id = Num(selecao, "ID_NOTA_FISCAL");
    try {
      contexto_.exibirLog("NFSe " + Texto(selecao, "NUMERO_DOCUMENTO"), clBlack);
      contexto_.exibirLog("Consultando primeira tentativa...", clBlack);
      TRespostaEDoc resposta = consultarNFSePorIdIntegracao(id);
      contexto_.validaException(resposta);
      if (!nfseEncontrada(resposta.Texto())) {
        contexto_.exibirLog("  NFSe não localizada...", clBlack);
        contexto_.exibirLog("Consultando segunda tentativa......", clBlack);
        resposta =
            consultarNFSePorRps(Texto(parametros, "CNPJ"), Texto(selecao, "NUMERO_DOCUMENTO"), Texto(selecao, "SERIE"));
        contexto_.validaException(resposta);
      }
      if (nfseEncontrada(resposta.Texto())) {
        contexto_.exibirLog("Resolvendo NFSe...", clBlack);
        TRetornoManager r;
        lerRetornoNFSe(Trim(resposta.Texto()), r);
        conferirRetornoNFSe(r, {id});
        atualizarSituacaoNFSe(r);
        contexto_.exibirRetornoNFe(r, "NFS-e");
      } else {
        contexto_.setarSituacaoNFe(id, "D", "Problemas ao setar a NFe em digitação\r");
        contexto_.exibirLog("  NFSe não localizada, envie-a novamente...", clBlack);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      contexto_.exibirLog(e.what(), clRed);
    }
  }
}

std::string TOperacoesNFSe::handleNFSe(double id_nota) {
  TQuery& parametros = contexto_.parametrosEmpresa();
  const std::string cnpj = Texto(parametros, "CNPJ");
  const TRespostaEDoc resposta = contexto_.Get(
      CaminhoEDoc("nfse/consulta/handle/idintegracao", {{"cnpj", cnpj}, {"idintegracao", NotaTexto(id_nota)}}));
  if (!nfseEncontrada(resposta.Texto()))
    throw Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj + "Código Integração: " + NotaTexto(id_nota));
  return resposta.Texto();
}

TRespostaEDoc TOperacoesNFSe::consultarNFSePorHandle(const std::string& handle) {
  return contexto_.Get(
      CaminhoEDoc("nfse/consulta/handle", {{"campos", std::string(CamposEDoc::S1)}, {"handle", Trim(handle)}}));
}

TRespostaEDoc TOperacoesNFSe::consultarNFSePorIdIntegracao(double id_nota) {
  return contexto_.Get(CaminhoEDoc("nfse/consulta/idintegracao",
                                   {{"campos", std::string(CamposEDoc::S1)}, {"idintegracao", NotaTexto(id_nota)}}));
}

TRespostaEDoc TOperacoesNFSe::consultarNFSePorRps(const std::string& cnpj, const std::string& numero,
                                                  const std::string& serie) {
  return contexto_.Get(
      CaminhoEDoc("nfse/consulta/rps",
                  {{"campos", std::string(CamposEDoc::S1)}, {"cnpj", cnpj}, {"numero", numero}, {"serie", serie}}));
}

std::string TOperacoesNFSe::consultarNFSeExistente(const std::string& linha) {
  TQuery& parametros = contexto_.parametrosEmpresa();
  const TRpsNFSe rps = RpsNFSeExistente(linha);
  return consultarNFSePorRps(Texto(parametros, "CNPJ"), rps.Numero, rps.Serie).Texto();
}

bool TOperacoesNFSe::nfseEncontrada(const std::string& resposta) { return NfseEncontrada(resposta); }

void TOperacoesNFSe::lerRetornoNFSe(const std::string& linha, TRetornoManager& result) {
  result = LerRetornoNFSe(linha, contexto_.delimitadorEDoc());
}

void TOperacoesNFSe::conferirRetornoNFSe(const TRetornoManager& r, const std::vector<double>& notas) const {
  if (const auto motivo = MotivoRetornoNFSeRecusado(r, notas))
    throw Exception("Atenção! O retorno do Manager eDoc não foi aplicado: " + *motivo +
                    ". O servidor respondeu: " + ResumoRetorno(r));
  if (Trim(r.situacao).empty())
    throw Exception(
        "Atenção! O Manager eDoc não retornou a situação da NFSe; ela fica como estava. O servidor "
        "respondeu: " +
        ResumoRetorno(r));
}

void TOperacoesNFSe::atualizarSituacaoNFSe(const TRetornoManager& r) {
  const double id = r.id_documento;
  if (r.situacao == "A") {
    // Unlike the NF-e, no XML is stored.
    try {
      NaTransacao(BaseModulo(), [&] {
        Executa(
            "UPDATE /*PRG #8210*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A',\n"
            "       DATA_AUTORIZACAO = TO_TIMESTAMP(:DATA, 'DD/MM/YYYY HH24:MI:SS'), NUMERO_PROTOCOLO = :PROTOCOLO\n"
            " WHERE ID_NOTA_FISCAL = :ID",
            {{"DATA", r.dataAutorizacao.empty() ? Variant() : Variant(r.dataAutorizacao)},
             {"PROTOCOLO", Variant(r.protocolo)},
             {"ID", Variant(id)}});
      });
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception("Problemas ao setar a NFe para Autorizada\r" + std::string(e.what()));
    }
  } else if (r.situacao == "G") {
    try {
      NaTransacao(BaseModulo(), [&] {
        Executa("SELECT /*PRG #8210*/ NORVA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(:ID_NOTA)",
                {{"ID_NOTA", Variant(id)}});
      });
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception("Problemas ao setar a situação da NFe para Denegada!\r" + std::string(e.what()));
    }
  } else if (r.situacao == "C") {
    contexto_.setarSituacaoNFeCancelada(r.chaveAcesso, r.protocoloCancelamento, r.dataCancelamento, id);
  } else if (r.situacao == "P") {
    contexto_.setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
  } else if (r.situacao == "D") {
    // Unlike the NF-e, the issue mode stays.
    descartarNFSe(id);
    contexto_.setarSituacaoNFe(id, "D", "Problemas ao setar a NFe em digitação\r");
  }
}

void TOperacoesNFSe::descartarNFSe(double id_nota) {
  try {
    const std::string handle = Trim(handleNFSe(id_nota));
    contexto_.validaException(contexto_.Post(
        CaminhoEDoc("nfse/descarta"),
        {"NomeCidade=" + UrlEncodeFormulario(MunicipioLayoutProprio().Nome), "handle=" + UrlEncodeFormulario(handle)}));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Problemas ao descartar NFse do Manager e-Doc!" + std::string(e.what()));
  }
}
