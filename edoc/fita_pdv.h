#pragma once
// The point-of-sale caller's log tape: a memo that appends lines in the colour and weight its
// selection colour names (SelColor) and yields its plain text, the copy the coupon
// row keeps of a sale's log.
#include "edoc/log_progresso.h"

#include "platform/ui/edits.h"
#include "platform/ui/graphics.h"

#include <string>
#include <vector>

class TRichEdit : public TMemo {
public:
  explicit TRichEdit(TComponent* owner) : TMemo(owner) { log_.Vincula(this); }

  // The colour of the next appended line (coloured lines are bold, black ones regular).
  TColor SelColor = clBlack;

  void Adiciona(const std::string& texto) { log_.Adiciona(texto, SelColor); }
  void Limpa() { log_.Limpa(); }
  const std::vector<TLinhaLog>& Linhas() const { return log_.Linhas(); }
  // The tape's plain text, one line per appended line.
  std::string Conteudo() const { return log_.Texto(); }

private:
  TLogProgresso log_;
};
