// The manager's document kinds: one object per kind, made on first use over the manager as its
// context and released with it; and the manager's side of a kind: the NFS-e page's selection and
// its fixed status panel.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"
#include "edoc/operacoes/operacoes_nfce.h"
#include "edoc/operacoes/operacoes_nfe.h"
#include "edoc/operacoes/operacoes_nfse.h"
#include "edoc/selecao_pagina.h"

#include "core/clausula_in.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"

void TApagaOperacoesEDoc::operator()(TOperacoesNFCe* operacoes) const { delete operacoes; }
void TApagaOperacoesEDoc::operator()(TOperacoesNFSe* operacoes) const { delete operacoes; }
void TApagaOperacoesEDoc::operator()(TOperacoesMDFe* operacoes) const { delete operacoes; }
void TApagaOperacoesEDoc::operator()(TOperacoesNFe* operacoes) const { delete operacoes; }

TOperacoesNFCe& TF_eDoc::NFCe() {
  if (!nfce_) nfce_.reset(new TOperacoesNFCe(*this));
  return *nfce_;
}

TOperacoesNFSe& TF_eDoc::NFSe() {
  if (!nfse_) nfse_.reset(new TOperacoesNFSe(*this));
  return *nfse_;
}

TOperacoesMDFe& TF_eDoc::MDFe() {
  if (!mdfe_) mdfe_.reset(new TOperacoesMDFe(*this));
  return *mdfe_;
}

TOperacoesNFe& TF_eDoc::NFe() {
  if (!nfe_) nfe_.reset(new TOperacoesNFe(*this));
  return *nfe_;
}

TQuery& TF_eDoc::parametrosEmpresa() {
  if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
  return Q_Parametros;
}

TQuery* TF_eDoc::selecionarNFSe() {
  LimpaClausulaIn(1);
  if (Q_NFSe.Active()) {
    InsereMarcadosNaClausula(Q_NFSe, "ID_NOTA_FISCAL", 1);
  }
  Q_NFeSelecionada.Close();
  Q_NFeSelecionada.Open();
  return &Q_NFeSelecionada;
}

// No status query for the service notes: the panel shows them fixed.
void TF_eDoc::ajustarStatusNFSe() {
  if (!btnAtualizaStatus->Enabled()) return;
  try {
    // The check enables the command buttons again, the status button among them: it comes first,
    // so the button stays disabled.
    verificarCertificadoVencido(TRespostaEDoc({}, delimitador));
    btnAtualizaStatus->SetEnabled(false);
    lblAmbiente->SetCaption("Produção");
    comboModo->SetItemIndex(0);
    comboModo->SetEnabled(false);
    GroupBoxMotivoContingencia->SetVisible(false);
    lblSefaz->SetCaption("-");
    lblScan->SetCaption("-");
    TimerAtualizaStatus->SetEnabled(false);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
}
