// The grid pages' selection buttons: select all, none or the inverse of the shown rows. The
// load page is built; the purchase-order, trip, CT-e and MDF-e pages come with their kinds.
#include "edoc/U_eDoc.h"

#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

TDBGrid* TF_eDoc::gridAtiva() { return PageControl1->ActivePage() == TabSheetRomaneio ? DBTVRomaneio : nullptr; }

void TF_eDoc::marcarGrade(bool Marcar) {
  if (PageControl1->ActivePage() == TabSheetRomaneio) marcarRomaneio(Marcar ? 1 : 0);
  else if (paginaMDFeAtiva()) marcarTodosMDFe(Marcar ? 1 : 0);
  else MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK});
}

void TF_eDoc::inverterGrade() {
  if (PageControl1->ActivePage() == TabSheetRomaneio) inverterRomaneio();
  else if (paginaMDFeAtiva()) inverterSelecaoMDFe();
  else MessageDlg(MensagemFuncaoIndisponivel, mtInformation, {mbOK});
}

// The grid has no grouping: the rows it shows are the dataset's, in its order and filter.
void TF_eDoc::marcarRomaneio(int Valor) {
  Q_Romaneio.Close();
  Q_Romaneio.Open();
  Q_Romaneio.DisableControls();
  try {
    int limite = -1;
    if (Valor == 1 && Q_Romaneio.RecordCount() > 50 &&
        Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
      for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        Q_Romaneio.Edit();
        Q_Romaneio.FieldByName("SEL").SetAsInteger(0);
        Q_Romaneio.Post();
      }
      limite = 50;
    }
    int marcadas = 0;
    for (Q_Romaneio.First(); !Q_Romaneio.Eof() && (limite < 0 || marcadas < limite); Q_Romaneio.Next()) {
      Q_Romaneio.Edit();
      Q_Romaneio.FieldByName("SEL").SetAsInteger(Valor);
      Q_Romaneio.Post();
      ++marcadas;
    }
    Q_Romaneio.First();
  } catch (...) {
    Q_Romaneio.EnableControls();
    throw;
  }
  Q_Romaneio.EnableControls();
}

void TF_eDoc::inverterRomaneio() {
  Q_Romaneio.DisableControls();
  try {
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
      Q_Romaneio.Edit();
      Q_Romaneio.FieldByName("SEL").SetAsInteger(Texto(Q_Romaneio, "SEL") == "1" ? 0 : 1);
      Q_Romaneio.Post();
    }
    Q_Romaneio.First();
  } catch (...) {
    Q_Romaneio.EnableControls();
    throw;
  }
  Q_Romaneio.EnableControls();
}
