/*
 * Switches form controls between editable and closed, choosing the treatment by the run-time class
 * of each control. One routine walks a whole container, one handles a single editor with its
 * colour and tab stop, and one lets a tax flag decide.
 */
#include "core/control_routines.h"

#include "core/config_routines.h"
#include "platform/db/dataset.h"
#include "platform/ui/buttons.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/edits.h"
#include "platform/ui/value_edits.h"

namespace {

template <class... T>
bool Eh(const TControl* controle) {
  // True when the control is of one of the listed classes or derives from it; false for null.
  return ((dynamic_cast<const T*>(controle) != nullptr) || ...);
}

}  // namespace

void HabilitaControles(TWinControl* Container, bool Habilita) {
  if (!Container) return;
  for (int i = 0; i < Container->ControlCount(); ++i) {
    TControl* controle = Container->Controls(i);
    // Date and amount edits are tested first so that they are disabled as a whole, not merely made
    // read-only.
    if (Eh<TDateEdit, TCurrencyEdit>(controle))
      controle->SetEnabled(Habilita);
    else if (Eh<TEdit, TDBEdit>(controle))
      static_cast<TCustomEdit*>(controle)->SetReadOnly(!Habilita);
    else if (Eh<TButton, TSpeedButton, TRadioGroup, TCheckBox, TDBLookupComboBox, TDBGrid>(controle))
      controle->SetEnabled(Habilita);
    // Runs for matched and unmatched controls alike, so a panel stays unchanged while its children
    // are still reached.
    if (auto* filhos = dynamic_cast<TWinControl*>(controle)) HabilitaControles(filhos, Habilita);
  }
}

void HabilitaCampo(TWinControl* Controle, bool Editavel) {
  const auto aplica = [&](auto* editor) {
    // Closing does not disable the editor; it only becomes read-only.
    if (Editavel) editor->SetEnabled(true);
    editor->SetReadOnly(!Editavel);
    editor->SetTabStop(Editavel);
    editor->SetColor(Editavel ? clWhite : clMenu);
  };
  // A null control fails every cast below and nothing is done.
  if (auto* edit = dynamic_cast<TCustomEdit*>(Controle))
    aplica(edit);  // edits, memos, date and amount edits
  else if (auto* combo = dynamic_cast<TDBComboBox*>(Controle))
    aplica(combo);
  else if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(Controle))
    aplica(lookup);
  else if (auto* simples = dynamic_cast<TComboBox*>(Controle)) {
    // A plain combo has no read-only state: it takes input only while enabled.
    simples->SetEnabled(Editavel);
    simples->SetTabStop(Editavel);
    simples->SetColor(Editavel ? clWhite : clMenu);
  }
}

void HabilitaDiferimento(const std::string& CST, TDBEdit* Campo, int Diferimento) {
  // With -1 and an empty CST no lookup takes place, and -1 closes the edit below.
  if (Diferimento == -1 && !CST.empty())
    Diferimento = static_cast<int>(
        BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DIFERIMENTO", "CODIGO_SITUACAO_TRIBUTARIA", "", CST).AsInteger());
  if (!Campo) return;
  if (Diferimento == 1) {
    Campo->SetEnabled(true);
    Campo->SetColor(clWhite);
    return;
  }
  Campo->SetEnabled(false);
  Campo->SetColor(clMenu);
  TField* campo = Campo->Field();
  // Outside edit and insert states the stored value stays untouched.
  if (campo && (campo->DataSet().State() == dsEdit || campo->DataSet().State() == dsInsert)) campo->SetAsFloat(0);
}
