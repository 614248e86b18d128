#pragma once
// Service notes (NFS-e, NORVA_NFE.NOTA_FISCAL): the page's send, resolve and e-mails and the
// RPS text (operacoes/nfse_*.cpp). The manager owns one (TF_eDoc::NFSe()); it reaches the
// manager only through its context.
#include "edoc/contexto_edoc.h"
#include "edoc/tipos_edoc.h"

#include "core/servidor_edoc.h"
#include "platform/db/query.h"

#include <map>
#include <string>
#include <vector>

class TOperacoesNFSe {
public:
  explicit TOperacoesNFSe(TContextoEDoc& contexto) : contexto_(contexto) {}
  TOperacoesNFSe(const TOperacoesNFSe&) = delete;
  TOperacoesNFSe& operator=(const TOperacoesNFSe&) = delete;

  // The page's commands, on its checked notes.
  void enviarNFSe();
  void resolverNFSe();
  void reenviarEmailNFSe();
  // The NFS-e resolve and its server queries (operacoes/nfse_resolucao.cpp): the server knows an
  // NFS-e by its handle and integration id (the note key), or by the company's CNPJ, RPS and series.
  void resolverNFSeSelecionadas();
  void resolverNFSe(TQuery& selecao);
  std::string handleNFSe(double id_nota);
  TRespostaEDoc consultarNFSePorHandle(const std::string& handle);
  TRespostaEDoc consultarNFSePorIdIntegracao(double id_nota);
  TRespostaEDoc consultarNFSePorRps(const std::string& cnpj, const std::string& numero, const std::string& serie);
  std::string consultarNFSeExistente(const std::string& linha);
  bool nfseEncontrada(const std::string& resposta);
  void lerRetornoNFSe(const std::string& linha, TRetornoManager& result);
  // Refuses an answer that may not change a note (one of `notas`), or that has no situation.
  void conferirRetornoNFSe(const TRetornoManager& r, const std::vector<double>& notas) const;
  void atualizarSituacaoNFSe(const TRetornoManager& r);
  void descartarNFSe(double id_nota);
  // The RPS text (operacoes/nfse_tx2.cpp) and its send and e-mails (operacoes/nfse_envio.cpp);
  // the page's selection is its checked rows.
  void gerarNFSe(TNFe& nfse);
  void gerarEmailTX2NFSe(TNFe& nfse);
  void enviarNFSeSelecionadas(TQuery& selecao);
  void enviarLoteNFSe(TQuery& selecao);
  std::string numeroDoHandle(const std::string& handle, const std::map<double, std::string>& numeros,
                             const std::string& ultimo);
  void verificaSelecaoReenviarEmailNFSe(TQuery& selecao);
  void gerenciaReenvioemailsNFSe(TQuery& selecao);
  void gerenciaEnvioemailsNFSe(TQuery& notas);
  void enviarEmailNFSe(double id_nota, const std::string& destinatario, const std::string& numero, double id_entidade);

private:
  TContextoEDoc& contexto_;
};
