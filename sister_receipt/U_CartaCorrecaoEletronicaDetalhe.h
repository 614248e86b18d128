#pragma once
// The text of a new correction letter (F_CartaCorrecaoEletronicaDetalhe), a record form used
// as a plain dialog: the clerk types the correction and "&OK" sends it through the letter
// list, whose steps show in the progress log; it closes once the letter is registered.
#include "framework/C_DetailGrid5.h"

#include "sister_receipt/log_colorido.h"

#include "platform/ui/containers.h"
#include "platform/ui/edits.h"

class TF_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaDetalhe : public TF_DetailGrid5 {
public:
  TGroupBox* GroupBox1;
  TMemo* cxMemoTextoCorrecao;
  TGroupBox* GroupBox2;  // "Progresso da Operação"
  TLogColorido* logProgresso;

  TF_CartaCorrecaoEletronicaDetalhe(TComponent* AOwner, TF_CartaCorrecaoEletronica& lista);

  // "&OK", "&Sair" and the text, together.
  void habilitarControles(bool habilitar);
  // The text and the log emptied.
  void limparFormulario();
  void B_GravaClick(TObject* Sender) override;

private:
  TF_CartaCorrecaoEletronica& lista_;
};
