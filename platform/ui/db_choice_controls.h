#pragma once
// Data-aware choices: check box, combo box, radio group and lookup combo box. A choice
// made by the user puts a browsing dataset into edit; the check box, combo and radio group
// write the field when left and before a post, the lookup combo at once.
#include "platform/ui/check_controls.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/db_edits.h"

class TDBCheckBox : public TCheckBox, public TDataAwareControl {
public:
  explicit TDBCheckBox(TComponent* owner);

  // The field's texts for checked and unchecked ("True"/"False" unless set; "S"/"N").
  // Setting them shows the field again by the new texts.
  const std::string& ValueChecked() const { return valueChecked_; }
  void SetValueChecked(std::string value);
  const std::string& ValueUnchecked() const { return valueUnchecked_; }
  void SetValueUnchecked(std::string value);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed("ReadOnly");
  }

  void Toggle() override;
  void DoExit() override;

private:
  void ShowField();
  void WriteField();

  std::string valueChecked_ = "True";
  std::string valueUnchecked_ = "False";
  bool readOnly_ = false;
  bool modified_ = false;
  bool showing_ = false;
};

class TDBComboBox : public TComboBox, public TDataAwareControl {
public:
  explicit TDBComboBox(TComponent* owner);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed("ReadOnly");
  }

  void ChooseItem(int index) override;
  void DefaultKeyPress(char32_t& key) override;
  void DoExit() override;

private:
  void ShowField();
  void WriteField();

  bool readOnly_ = false;
  bool modified_ = false;
};

class TDBRadioGroup : public TRadioGroup, public TDataAwareControl {
public:
  explicit TDBRadioGroup(TComponent* owner);

  // The field value of each item; the items' own texts when empty.
  const TStringList& Values() const { return values_; }
  void SetValues(TStringList values);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed("ReadOnly");
  }

  // The user's choice: refused (no change) while the field cannot be edited.
  void ChooseItem(int index) override;
  void DoExit() override;

private:
  std::string ValueOf(int index) const;
  void ShowField();
  void WriteField();

  TStringList values_;
  bool readOnly_ = false;
  bool modified_ = false;
};

// Shows, for the field's value, the ListField of the ListSource row whose KeyField holds
// it; choosing an item writes that row's key into the field.
class TDBLookupComboBox : public TWinControl, public TDataAwareControl {
public:
  explicit TDBLookupComboBox(TComponent* owner);
  ~TDBLookupComboBox() override;

  TDataSource* ListSource() const { return listLink_.DataSource(); }
  void SetListSource(TDataSource* source) { listLink_.SetDataSource(source); }
  const std::string& KeyField() const { return keyField_; }
  void SetKeyField(std::string field);
  const std::string& ListField() const { return listField_; }
  void SetListField(std::string field);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) {
    if (readOnly == readOnly_) return;
    readOnly_ = readOnly;
    Changed("ReadOnly");
  }

  Variant KeyValue() const;
  // The texts of ListField over the list's rows, in order.
  std::vector<std::string> ListItems() const;
  // The user picks the list row showing `text`. False when no row shows it or the field
  // cannot change. The list then closes: OnChange, then OnCloseUp.
  bool ChooseItem(std::string_view text);
  TNotifyEvent OnChange;
  TNotifyEvent OnCloseUp;

private:
  void ShowField();

  TFieldDataLink listLink_;
  std::string keyField_, listField_;
  bool readOnly_ = false;
};
