// The manager's document kinds: one object per kind, made on first use over the manager as its
// context and released with it.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfce.h"

void TApagaOperacoesEDoc::operator()(TOperacoesNFCe* operacoes) const { delete operacoes; }

TOperacoesNFCe& TF_eDoc::NFCe() {
  if (!nfce_) nfce_.reset(new TOperacoesNFCe(*this));
  return *nfce_;
}
