#pragma once
// How the screens show a partner's document (CNPJ or CPF) and an access key: kept as digits,
// each reads through the mask of its length; kept otherwise, as it is. Typing into an edit
// still gives the digits (the mask shows only outside editing).
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"

#include <string>
#include <vector>

inline std::string MascaraDocumento(const std::string& documento) {
  for (char c : documento)
    if (c < '0' || c > '9') return {};
  if (documento.size() == 14) return "99.999.999/9999-99;0;_";
  if (documento.size() == 11) return "999.999.999-99;0;_";
  return {};
}

// An access key of 44 digits in groups of four; anything else as it is.
inline std::string MascaraChaveAcesso(const std::string& chave) {
  if (chave.size() != 44) return {};
  for (char c : chave)
    if (c < '0' || c > '9') return {};
  return "9999 9999 9999 9999 9999 9999 9999 9999 9999 9999 9999;0;_";
}

// The document fields of a data source whose value changes while a screen is open (typed, or
// filled from a registry, or another row): each keeps the mask of its current value. It
// watches the data source through a link of its own, placed before the screen's controls so
// that they show the value with its mask; it leaves the data source when it goes.
class TMascarasDocumento : public TDataLink {
public:
  TMascarasDocumento(TDataSource* Fonte, std::vector<std::string> Campos) : fonte_(Fonte), campos_(std::move(Campos)) {
    if (fonte_) fonte_->AddLink(this);
  }
  ~TMascarasDocumento() override {
    if (fonte_) fonte_->RemoveLink(this);
  }
  TMascarasDocumento(const TMascarasDocumento&) = delete;
  TMascarasDocumento& operator=(const TMascarasDocumento&) = delete;

  void DataChanged(TField*) override { Aplica(); }
  void StateChanged() override { Aplica(); }
  void DataSourceGone() override { fonte_ = nullptr; }

  // Sets each field's mask from its value now.
  void Aplica() {
    TDataSet* dados = fonte_ ? fonte_->DataSet() : nullptr;
    if (!dados || !dados->Active()) return;
    for (const std::string& campo : campos_)
      if (TField* f = dados->FindField(campo)) f->EditMask = MascaraDocumento(f->AsString());
  }

private:
  TDataSource* fonte_;
  std::vector<std::string> campos_;
};
