#pragma once
// Manifests (MDF-e, NORVA_FIS.MDFE): the page's send, resolve, cancellation, closing, driver
// inclusion, e-mail, XML export, preview and print, and the TX2 text (operacoes/mdfe_envio.cpp,
// mdfe_eventos.cpp, mdfe_operacoes.cpp, mdfe_tx2.cpp). The manager owns one (TF_eDoc::MDFe())
// and keeps the page: its selection, marks, status panel and buttons (operacoes/mdfe_status.cpp).
// It reaches the manager only through its context.
#include "edoc/contexto_edoc.h"
#include "edoc/tipos_edoc.h"

#include "core/servidor_edoc.h"
#include "platform/base/datetime.h"
#include "platform/base/variant.h"
#include "platform/db/query.h"

#include <string>

class TOperacoesMDFe {
public:
  explicit TOperacoesMDFe(TContextoEDoc& contexto) : contexto_(contexto) {}
  TOperacoesMDFe(const TOperacoesMDFe&) = delete;
  TOperacoesMDFe& operator=(const TOperacoesMDFe&) = delete;

  // The page's commands, on its checked manifests.
  void enviarMDFe();
  void resolverMDFe();
  void cancelarMDFe();
  void reenviarEmailMDFe();
  void previewMDFe();
  void imprimeMDFe();
  // The MDF-e TX2 text (operacoes/mdfe_tx2.cpp): one manifest's blocks under the batch number,
  // stored on the manifest; the technical notes that switch its optional fields.
  void gerarTX2MDFe(TMDFe& mdfe, double numeroLote);
  void gravarTX2MDFe(const TMDFe& mdfe);
  bool notaTecnicaVigente(const std::string& codigo, const std::string& versao, double id_mdfe);
  TDateTime dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao, double id_mdfe);
  bool lerEmpresaModeloMDFe(double id_mdfe, double& codigoEmpresa, std::string& modelo);
  // MDF-e sending and resolving (operacoes/mdfe_envio.cpp).
  bool validaSelecaoMDFe(const std::string& operacao, TQuery* selecao);
  void enviarLoteMDFe(TQuery* selecao, TRetornoManager& result);
  void gravarFormaEmissaoMDFe(TMDFe& mdfe);
  void setarSituacaoMDFeProcessamento(double id_mdfe);
  void setarSituacaoMDFeAutorizado(const TRetornoManager& r);
  void setarSituacaoMDFeEncerrado(const TRetornoManager& r);
  void setarSituacaoMDFeDenegado(double id_mdfe);
  void setarSituacaoMDFeDigitacao(double id_mdfe);
  void gravarXMLMDFe(const TRetornoManager& r);
  void atualizarSituacaoMDFe(const TRetornoManager& r, int resolve);
  void descartarMDFe(const std::string& chave);
  void exibirRetornoMDFe(const TRetornoManager& r);
  void consultarMDFe(const std::string& chave, double id_mdfe, TRetornoManager& result);
  void resolverDocumentoMDFe(double id_mdfe, const std::string& chave, TRetornoManager& result);
  // The MDF-e events and side operations (operacoes/mdfe_eventos.cpp, mdfe_operacoes.cpp):
  // cancellation, closing, driver inclusion, e-mail, XML export, PDF preview and print, and the
  // observations' check of the tab's selection.
  void verificaSelecaoCancelamentoMDFe(TQuery& selecao);
  void gerenciaCancelamentoMDFe(TQuery& selecao);
  void cancelarMDFe(double id_mdfe);
  int validaRetornoCancelamentoMDFe(const std::string& retorno, std::string& codigo, double id_mdfe);
  void setarSituacaoMDFeCancelado(const std::string& chave, double id_mdfe);
  std::string buscarXMLCancelamentoMDFe(const std::string& chave);
  void encerrarFacade();
  void gerenciaEncerramentoMDFe(TQuery& selecao);
  void encerrarMDFe(double id_mdfe);
  void incluirCondutorMDFe();
  Variant pesquisarCondutor();
  void gravarCondutorMDFe(TQuery& condutor, double id_mdfe);
  void verificaSelecaoReenviarEmailMDFe(TQuery& selecao);
  void gerenciaReenvioEmailsMDFe(TQuery& selecao);
  void enviaEmailMDFe(const std::string& chave, double id_mdfe, const std::string& numero);
  void verificaSelecaoExportaXMLMDFe(TQuery& selecao);
  void gerenciaExportacaoMDFe();
  void exportarXMLMDFe(const std::string& chave, const std::string& pasta);
  void verificaSelecaoObservacaoMDFe(TQuery& selecao);

private:
  TContextoEDoc& contexto_;
  std::string ultimaConsulta_;        // the last manifest query's answer
  std::string mensagemCancelamento_;  // the server's cancellation answer for the log
};
