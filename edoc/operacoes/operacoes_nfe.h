#pragma once
// Electronic notes (NF-e, NORVA_NFE.NOTA_FISCAL): the note's TX2 text, its blocks and the
// lookups they bind (operacoes/nfe_tx2.cpp, nfe_tx2_partes.cpp), and the steps around a send
// and resolve (operacoes/nfe_passos_envio.cpp), the e-mail and the XML export
// (operacoes/nfe_email_exportacao.cpp). The manager owns one
// (TF_eDoc::NFe()); it reaches the manager only through its context.
#include "edoc/contexto_edoc.h"
#include "edoc/tipos_edoc.h"

#include "platform/base/datetime.h"
#include "platform/base/string_list.h"
#include "platform/base/variant.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"

#include <string>

class TOperacoesNFe {
public:
  explicit TOperacoesNFe(TContextoEDoc& contexto) : contexto_(contexto) {}
  TOperacoesNFe(const TOperacoesNFe&) = delete;
  TOperacoesNFe& operator=(const TOperacoesNFe&) = delete;

  // The NF-e TX2 text (operacoes/nfe_tx2.cpp).
  void gerarTX2NFe(TNFe& nfe);
  void validarCategoriaEstorno(int tipoDocumento, double id_nota);
  void validarSeriePessoaFisica(int serie, bool pessoaFisica);
  void gerarEmailTX2NFe(TNFe& nfe);
  void gerarCobrancaTX2NFe(TStringList& lista, double id_nota);
  void gerarExportacaoTX2NFe(TStringList& lista, double id_nota);
  void gerarObsContTX2NFe(TStringList& lista, double id_nota);
  void gerarAutXMLTX2NFe(TStringList& lista, double id_nota);
  void gerarDITX2NFe(TStringList& lista, double id_item_nota);
  void gerarAdicoesTX2NFe(TStringList& lista, const Variant& sequencial_item_entrada);
  void gerarItensTX2NFe(TStringList& lista, double id_nota);
  void gerarPagamentoTX2NFe(TStringList& lista, double id_nota);
  // The reference parts, the item's export fields, export details and fuel origins
  // (operacoes/nfe_tx2_partes.cpp), and the lookups the items and payments bind.
  void gerarReferenciasTX2NFe(TStringList& lista, double id_nota);
  void gerarExportacaoItemTX2NFe(TStringList& lista, double id_item_nota);
  void gerarDetExportTX2NFe(TStringList& lista, double id_item_nota);
  void gerarOrigemCombustivelTX2NFe(TStringList& lista, double id_item_nota);
  void escreverPartesTX2(TStringList& lista, TDataSet& q, const std::string& parte);
  // "2", "3" or "4": the first character of the note's company's layout version.
  std::string layoutNFe(double id_nota);
  std::string modeloDocumentoNFe(double id_nota);
  double empresaNFe(double id_nota);
  std::string cnpjIntermediadorNFe(double id_nota);
  std::string perfilIntermediadorNFe(double id_nota);
  void recusaMeioPagamento(TDataSet& pagamentos, double id_nota, bool temData, TDateTime dataVigencia, TDateTime hoje,
                           const std::string& ambiente, const char* campo);
  void escreveIntermediador(TStringList& lista, double id_nota);

  // The steps around a send and resolve (operacoes/nfe_passos_envio.cpp): the card checkout
  // of the load page's notes, the traceability send and the numbered-state trip monitoring.
  void consultarPagamentoCartao();
  void capturarTransacaoCartao();
  void enviarXMLSafeTrace();
  void integrarMonitoramentoViagens();
  // The e-mail and XML export of the page's selection (operacoes/nfe_email_exportacao.cpp).
  void reenviarEmailNFe();
  void verificaSelecaoReenviarEmail(TQuery& selecao);
  void gerenciaReenvioemails(TQuery& selecao);
  void enviarEmailNFe(const std::string& chave, const std::string& destinatario, const std::string& numero,
                      double id_entidade);
  void verificaSelecaoExportaXml(TQuery& selecao);
  void exportarXMLNFe(const std::string& chave, const std::string& caminho, double id_nota);

private:
  TContextoEDoc& contexto_;
};
