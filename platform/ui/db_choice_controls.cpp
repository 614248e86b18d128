/*
 * Ties check boxes, combo boxes, radio groups and lookups to a dataset field. ShowField brings the
 * field's value into the control and clears modified_. A user's change first asks link_.Edit(),
 * then sets modified_, and WriteField stores it when the control is left or the link asks for it.
 * The lookup differs: it writes the field as soon as an item is picked, and also follows a second
 * dataset that supplies its rows.
 */
#include "platform/ui/db_choice_controls.h"

#include "platform/base/text.h"

TDBCheckBox::TDBCheckBox(TComponent* owner)
    : TCheckBox(owner), TDataAwareControl([this] { ShowField(); }, [this] { WriteField(); }) {}

void TDBCheckBox::ShowField() {
  modified_ = false;
  TField* field = Field();
  TCheckBoxState state = cbUnchecked;
  // A null field shows as grayed only where graying is allowed. Text other than the checked value
  // shows as unchecked, with case ignored.
  if (field && field->IsNull())
    state = AllowGrayed() ? cbGrayed : cbUnchecked;
  else if (field && SameText(field->AsString(), valueChecked_))
    state = cbChecked;
  showing_ = true;
  SetState(state);
  showing_ = false;
}

void TDBCheckBox::SetValueChecked(std::string value) {
  valueChecked_ = std::move(value);
  // A tick not yet written must not be replaced by the field's older value.
  if (!modified_) ShowField();
}

void TDBCheckBox::SetValueUnchecked(std::string value) {
  valueUnchecked_ = std::move(value);
  if (!modified_) ShowField();
}

void TDBCheckBox::Toggle() {
  if (readOnly_ || !link_.Edit()) return;
  TCheckBox::Toggle();
  // Set last, because a ShowField run during the steps above clears it.
  modified_ = true;
}

void TDBCheckBox::WriteField() {
  TField* field = Field();
  if (!modified_ || !field) return;
  // Cleared before the field is set, so a WriteField reached again from that write returns at
  // once.
  modified_ = false;
  // Grayed is stored as null, the reverse of how ShowField reads it.
  if (State() == cbGrayed)
    field->Clear();
  else
    field->SetAsString(Checked() ? valueChecked_ : valueUnchecked_);
}

void TDBCheckBox::DoExit() {
  // Writes before the base runs OnExit, so the handler finds the new value in the field.
  WriteField();
  TCheckBox::DoExit();
}

TDBComboBox::TDBComboBox(TComponent* owner)
    : TComboBox(owner), TDataAwareControl([this] { ShowField(); }, [this] { WriteField(); }) {}

void TDBComboBox::ShowField() {
  modified_ = false;
  TField* field = Field();
  SetText(field ? field->AsString() : std::string());
}

void TDBComboBox::ChooseItem(int index) {
  if (readOnly_ || !link_.Edit()) return;
  TComboBox::ChooseItem(index);
  modified_ = true;
}

void TDBComboBox::DefaultKeyPress(char32_t& key) {
  // Repeats the base class's test so that a key it would ignore does not start an edit.
  if (Style() == csDropDownList || key == 0 || (key < U' ' && key != U'\b')) return;
  if (readOnly_ || !link_.Edit()) {
    // Clears the refused key for the caller too, as it is passed by reference.
    key = 0;
    return;
  }
  TComboBox::DefaultKeyPress(key);
  modified_ = true;
}

void TDBComboBox::WriteField() {
  TField* field = Field();
  if (!modified_ || !field) return;
  modified_ = false;
  field->SetAsString(Text());
}

void TDBComboBox::DoExit() {
  WriteField();
  TComboBox::DoExit();
}

TDBRadioGroup::TDBRadioGroup(TComponent* owner)
    : TRadioGroup(owner), TDataAwareControl([this] { ShowField(); }, [this] { WriteField(); }) {}

void TDBRadioGroup::SetValues(TStringList values) {
  values_ = std::move(values);
  ShowField();
}

std::string TDBRadioGroup::ValueOf(int index) const {
  if (index < 0) return {};
  // Items without a value of their own stand for themselves: with items "One", "Two" and the
  // single value "1", index 0 gives "1" and index 1 gives "Two".
  return index < values_.Count() ? values_[index] : Items()[index];
}

void TDBRadioGroup::ShowField() {
  modified_ = false;
  TField* field = Field();
  int index = -1;
  // The comparison is exact, and with duplicate values the last match wins. A null or unmatched
  // value leaves no item chosen.
  if (field && !field->IsNull())
    for (int i = 0; i < Items().Count(); ++i)
      if (ValueOf(i) == field->AsString()) index = i;
  SetItemIndex(index);
}

void TDBRadioGroup::ChooseItem(int index) {
  if (readOnly_ || !link_.Edit()) return;
  // Goes to SetItemIndex, which ShowField uses too; modified_ is what tells a pick from a display.
  SetItemIndex(index);
  modified_ = true;
}

void TDBRadioGroup::WriteField() {
  TField* field = Field();
  if (!modified_ || !field) return;
  modified_ = false;
  field->SetAsString(ValueOf(ItemIndex()));
}

void TDBRadioGroup::DoExit() {
  WriteField();
  TRadioGroup::DoExit();
}

// Neither link has a write step, since ChooseItem sets the field itself. Both run ShowField, so
// the text can follow the field and the list.
TDBLookupComboBox::TDBLookupComboBox(TComponent* owner)
    : TWinControl(owner), TDataAwareControl([this] { ShowField(); }, {}), listLink_([this] { ShowField(); }, {}) {
  SetTabStop(true);
  SetColor(clWindow);
}

TDBLookupComboBox::~TDBLookupComboBox() = default;

void TDBLookupComboBox::SetKeyField(std::string field) {
  keyField_ = std::move(field);
  ShowField();
}

void TDBLookupComboBox::SetListField(std::string field) {
  listField_ = std::move(field);
  ShowField();
}

Variant TDBLookupComboBox::KeyValue() const {
  TField* field = Field();
  return field ? field->Value() : Variant();
}

namespace {
// Set while a pick moves the list to the chosen row, or the items are read from it: the lookups showing that list
// (several may share it) must not move it back to their own keys before the pick reads its key.
bool escolhendoNaLista = false;
}  // namespace

std::vector<std::string> TDBLookupComboBox::ListItems() const {
  std::vector<std::string> items;
  TDataSet* list = listLink_.DataSet();
  if (!list || !list->Active() || listField_.empty()) return items;
  {
    escolhendoNaLista = true;
    // Lowers the flag when the block is left, even by an exception; otherwise every lookup would
    // stop refreshing.
    struct Fim {
      ~Fim() { escolhendoNaLista = false; }
    } fim;
    // Moves the list's own cursor and leaves it at the end, so code that needs a certain row must
    // locate it afterwards.
    for (list->First(); !list->Eof(); list->Next()) items.push_back(list->FieldByName(listField_).DisplayText());
  }
  return items;
}

bool TDBLookupComboBox::ChooseItem(std::string_view text) {
  TDataSet* list = listLink_.DataSet();
  if (readOnly_ || !list || !list->Active()) return false;
  Variant chave;
  {
    escolhendoNaLista = true;
    struct Fim {
      ~Fim() { escolhendoNaLista = false; }
    } fim;
    if (!list->Locate(listField_, Variant(std::string(text)))) return false;
    // The key is copied while the flag is up, before another lookup can move the shared list to a
    // different row.
    chave = list->FieldByName(keyField_).Value();
  }
  // Editing starts only after a row was found, so unmatched text leaves the record alone.
  if (!link_.Edit()) return false;
  // The field holds the new key before OnChange and then OnCloseUp run.
  Field()->SetValue(chave);
  if (OnChange) OnChange(this);
  if (OnCloseUp) OnCloseUp(this);
  return true;
}

void TDBLookupComboBox::ShowField() {
  if (escolhendoNaLista) return;
  TDataSet* list = listLink_.DataSet();
  Variant key = KeyValue();
  std::string text;
  if (list && list->Active() && !key.IsNull() && !keyField_.empty() && !listField_.empty() &&
      list->Locate(keyField_, key))
    text = list->FieldByName(listField_).DisplayText();
  // The text stays empty when the key is null, a field name is not set, the list is closed or no
  // row matches.
  SetText(std::move(text));
}
