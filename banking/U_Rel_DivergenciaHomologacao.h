#pragma once
// The report of the divergences the last homologation check found, shown in the preview.
// The caller creates the form, calls Pr_ImprimeDivergenciaHomologacao and releases it; the
// form itself is never shown.
#include "framework/C_Filter.h"
#include "platform/db/query.h"
#include "platform/report/elements.h"
#include "platform/report/report.h"

class TF_Rel_DivergenciaHomologacao : public TFilter {
public:
  TQuery Q_DivergenciaHomologacaoBoleto{"Q_DivergenciaHomologacaoBoleto"};
  TppReport ppRelatorio;

  explicit TF_Rel_DivergenciaHomologacao(TComponent* AOwner);
  void Pr_ImprimeDivergenciaHomologacao();

  TppImage* ppLogo = nullptr;
  TppLabel* ppTitulo = nullptr;
  TppLabel* ppUsuario = nullptr;

private:
  void MontaRelatorio();
  bool logoCarregado_ = false;
};
