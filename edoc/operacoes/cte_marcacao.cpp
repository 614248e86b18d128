// A mark of the CT-e or trip grid: the box posts its row at once and the command buttons follow
// the species of the last marked CT-e (an electronic one enables all, a conventional transport
// document only printing).
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "platform/db/field_values.h"

void TF_eDoc::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(TColumn*) { habilitarBotoesSelecaoCTe(Q_Cte); }

void TF_eDoc::cxGridDBTViagemSelPropertiesEditValueChanged(TColumn*) { habilitarBotoesSelecaoCTe(Q_Viagem); }

void TF_eDoc::habilitarBotoesSelecaoCTe(TQuery& grade) {
  if (grade.State() == dsEdit || grade.State() == dsInsert) grade.Post();
  LimpaClausulaIn(1);
  coletarSelecaoGradeCTe(grade);
  Q_CTeSelecionado.Close();
  selecionarCTeMarcadosSemColeta();
  Q_CTeSelecionado.Last();
  const std::string especie = Q_CTeSelecionado.IsEmpty() ? std::string() : Texto(Q_CTeSelecionado, "ESPECIE");
  if (especie == "CTe") {
    habilitarBotoes(true, true);
  } else if (especie == "CT") {
    for (TButton* b : {btnImprime, btnPreview}) b->SetEnabled(true);
    for (TButton* b : {btnEnvia, btnResolve, btnCancela, btnEncerra, btnReenvia, btnExporta, btnInutiliza,
                       btnDocumentos, btnCertificados})
      b->SetEnabled(false);
    btnTermoCompromisso->SetVisible(false);
  } else {
    habilitarBotoes(false, false);
  }
  if (!Q_CTeSelecionado.IsEmpty() && Inteiro(Q_CTeSelecionado, "DOCUMENTO_EMITIDO_FORA_SISTEMA") == 1)
    btnCancela->SetEnabled(true);
}
