/*
 * Gives a host one object for a coupon's whole life: building its text, transmitting it, reading
 * the answer, recording the situation, and later reprinting, cancelling or discarding it. The
 * calls carry what they work on, mostly the coupon id or access key, the tape and a
 * TTipoEnvioNFCe, and server outcomes travel between methods as TRetornoManager or TRespostaEDoc
 * values. What stays in the object between calls is the connection kind, the origin for the log, a
 * stand-by flag and the parameter query, which are public and can be changed by the host directly.
 * Configuration therefore has to come before the first operation.
 */
#pragma once
// Point-of-sale coupons (NORVA_PDV.CUPOM): the NFC-e, model-55 and CF-e SAT operations a
// point-of-sale host calls after setarParametrosEDocNFCe (operacoes/nfce_*.cpp, cfe_sat.cpp).
// The manager owns one (TF_eDoc::NFCe()); it reaches the manager only through its context.
// The tape may be nil.
#include "edoc/contexto_edoc.h"
#include "edoc/fita_pdv.h"
#include "edoc/tipos_edoc.h"

#include "core/rotinas_tela.h"
#include "platform/base/variant.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/combo_box.h"

#include <memory>
#include <string>

class TOperacoesNFCe {
public:
  // Keeps a reference to the context and copies nothing, so the context must outlive this object;
  // explicit stops a context from being turned into an operations object by an implicit
  // conversion.
  explicit TOperacoesNFCe(TContextoEDoc& contexto) : contexto_(contexto) {}
  TOperacoesNFCe(const TOperacoesNFCe&) = delete;
  // With the copies deleted no move is generated either, so the object stays where its owner built
  // it and there is one set of connection settings and one parameter query per owner.
  TOperacoesNFCe& operator=(const TOperacoesNFCe&) = delete;

  // The initial values hold from construction until something assigns them, so an object that no
  // host has configured already has a definite connection kind and origin.
  TTipoConexao FtipoConexao = tcDBE;
  TOrigemEnvio_Log fOrigemEnvioNota = oeGerenciadoreDOC;
  bool exceptionStandBy = false;
  // Held by value, so the query lives exactly as long as this object and a pointer to it must not
  // be kept longer.
  TQuery Q_Parametros_NFCe_DBE{"Q_Parametros_NFCe_DBE"};
  void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                               TOrigemEnvio_Log Origem_Envio_log);
  // The statement on the point-of-sale connection (tcDBE) or on "Data_Base" (tcBDE).
  std::unique_ptr<TQuery> consultaPDV(const std::string& sql, const TParametros& parametros = {});
  // Returns nothing, so a statement whose rows are needed goes through consultaPDV, whose
  // unique_ptr hands the query to the caller to keep and destroy.
  void executaPDV(const std::string& sql, const TParametros& parametros = {});
  TDatabase& conexaoPDV();
  // Ids and batch numbers are doubles here; whole numbers stay exact up to 9007199254740992 (2 to
  // the 53rd), beyond which neighbouring values merge.
  double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
  bool EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                  TTipoEnvioNFCe TipoEnvio);
  // The coupon comes in by non-const reference, so the caller's object may be changed by the
  // transmission, while the answer comes back as a separate value.
  TRetornoManager transmitirNFCe(TNFCe& rNFCe, TRichEdit* mmFita, const TFormaEmissao& forma);
  TRetornoManager transmitirNFePDV(TNFCe& rNFCe, TRichEdit* mmFita, const TFormaEmissao& forma);
  void atualizarDataEmissaoNFCe(double idCupom);
  void validarSituacaoEnvioNFCe(const TDataSet& q_nfce, const std::string& operacao, const TFormaEmissao& forma);
  void gravarTX2NFCe(double idCupom, const TStringList& texto);
  TRetornoManager consultarChaveNFCe(const std::string& chave, double idCupom, TTipoEnvioNFCe TipoEnvio);
  TRetornoManager lerRetornoConsultaNFCe(const std::string& retorno, double idCupom);
  TRetornoManager tratarRetornoContingenciaNFCe(const std::string& retorno, const std::string& forma,
                                                TTipoEnvioNFCe TipoEnvio, double idCupom);
  std::string descricaoSituacaoNFCe(const std::string& situacao);
  void atualizarSituacaoNFCe(const TRetornoManager& r, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  // conferirRetorno against the coupon's key (the answer's, for a coupon the server keys).
  void conferirRetornoNFCe(const TRetornoManager& r);
  void setarNFCeAutorizada(const TRetornoManager& r);
  void setarNFCeDenegada(double idCupom);
  void setarNFCeDigitacao(double idCupom);
  void setarNFCeProcessamento(double idCupom);
  void setarNFCeNaoTransmitida(double idCupom);
  // The date is text here, unlike the TDateTime of AtualizarTipoEmissaoPDVs, so its format is part
  // of what the caller must get right.
  void setarNFCeCancelada(double idCupom, const std::string& data, const std::string& motivo,
                          const std::string& usuario);
  void gravarProtocoloCancelamentoNFCe(double idCupom, const std::string& protocolo);
  void GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ, const std::string& RetornoSEFAZ,
                             double id_cupom);
  static std::string removerCDATA(const std::string& texto);
  std::string ResolverNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                           TTipoEnvioNFCe TipoEnvio);
  TRespostaEDoc resolverManagerNFCe(const std::string& chave, TTipoEnvioNFCe TipoEnvio);
  bool ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
  void TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom);
  TRetornoManager ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso, TRichEdit* mmFita,
                                TTipoEnvioNFCe TipoEnvio);
  // ID_CUPOM is text in this call, while the neighbouring operations take the coupon id as a
  // double.
  std::string ImprimirNFe_NFCeManagerEdoc(const std::string& ID_CUPOM, const std::string& chave_acesso,
                                          TTipoEnvioNFCe TipoEnvio, const std::string& TipoImpressao);
  void ImprimirNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  void PreviewNFCe(const std::string& chave_acesso, TRichEdit* mmFita);
  void DescartarNFCe(double id_cupom, const std::string& chave_Acesso, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
  // Works from the key alone and gives back the server's answer; DescartarNFCe is the call that
  // also knows the coupon id and the tape.
  TRespostaEDoc descartarManagerNFCe(const std::string& chave, TTipoEnvioNFCe TipoEnvio);
  void RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita, double idCupom);
  // A coloured line on the tape (bold unless black), logged as RegistrarLogNFCe does.
  void logNFCe(const std::string& linha, TRichEdit* mmFita, double idCupom, TColor cor);
  // The coupon's TX2 body (operacoes/nfce_tx2.cpp).
  void gerarTX2NFCe(TNFCe& rNFCe, TRichEdit* mmFita);
  // The parts receive the caller's list by reference and return nothing, so the text accumulates
  // in that one list.
  void gerarItensTX2NFCe(TStringList& lista, TRichEdit* mmFita, double idCupom, const TParametros& parametros);
  void gerarPagamentoTX2NFCe(TStringList& lista, double idCupom, const std::string& ambiente);
  void gerarEmailTX2NFCe(TStringList& lista, TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio, double idCupom);
  void adicionarCamposTX2PDV(TStringList& lista, const TDataSet& q);
  double empresaCupom(double idCupom);
  std::string modeloDocumentoCupom(double idCupom);
  double categoriaCupom(double idCupom);
  std::string cnpjIntermediadorCupom(double categoria);
  std::string perfilIntermediadorCupom(double categoria);
  // A Variant can be null where a TDateTime can't, so check the result before converting it to a
  // date.
  Variant vigenciaNotaTecnicaPDV(const std::string& codigo, const std::string& modelo, const std::string& ambiente,
                                 const std::string& versao, double empresa);
  // The environment's text: the status label's caption, else the server's NFC-e status.
  std::string ambienteNFCe();
  // Side operations (operacoes/nfce_servicos.cpp).
  void CancelarNFCe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                    TRichEdit* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  bool existeFechamentoCaixa(double idCupom);
  // The first and last numbers are text: compared as strings "10" sorts before "9", so a range
  // check has to convert them first.
  TRetornoManager InutilizarNFCe(const std::string& Serie, const std::string& NotaIni, const std::string& NotaFin,
                                 const std::string& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
  void validarRetornoInutilizacaoNFCe(const std::string& retorno);
  void EnviarEmailNFCe(double idCupom, const std::string& Emails, const std::string& Chave_Acesso, TRichEdit* mmFita,
                       TTipoEnvioNFCe TipoEnvio);
  void RecuperarXMLNFCe(const std::string& chave_acesso, TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
  TStatusNFCe ConsultarStatusNFCe(TRichEdit* mmFita);
  // Static, so it judges an answer from its text alone, without a configured object or a
  // connection.
  static TStatusNFCe ValidarStatusNFCe(const std::string& retorno);
  bool verificarManagerAtivoNFCe();
  void SetarModoManagerNFCe(const std::string& modo);
  void CarregarMotivosContingenciaNFCe(TComboBox* Combo);
  void AtualizarTipoEmissaoPDVs(const std::string& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                const std::string& Motivo_Contingencia, TDateTime Data_Contingencia);
  // Four doubles in a row and then three strings: two swapped arguments of the same type still
  // compile, so check the order at each call. The emission type is a number here but text in
  // AtualizarTipoEmissaoPDVs.
  void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                             const std::string& Motivo, const std::string& Usuario,
                             const std::string& ContingenciaForma, TTipoConexao TipoConexao);
  // CF-e SAT coupons (operacoes/cfe_sat.cpp).
  TRetornoManager EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                               TTipoEnvioNFCe TipoEnvio);
  bool ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                   const std::string& UserName, TTipoEnvioNFCe TipoEnvio);
  void CancelarCFe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                   TRichEdit* mmFita, const std::string& UserName, TTipoEnvioNFCe TipoEnvio);

private:
  // Not owned; as a reference it can't be reseated after construction.
  TContextoEDoc& contexto_;
};
