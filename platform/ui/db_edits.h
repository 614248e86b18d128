#pragma once
// Data-aware edits: TDBEdit, TDBMemo, TDBDateEdit and the label TDBText, bound to a data
// source and a field name. An edit shows the field's display text, and its edit text
// while focused. The first keystroke puts a browsing dataset into edit (a read-only field,
// dataset or edit takes no keys); what was typed is written into the field when the edit
// is left, before its OnExit runs, and before a post. A value the field refuses keeps the
// focus in the edit. Esc gives the field's value back. Any change of the row or of the
// field from elsewhere shows the field again, dropping what was typed.
#include "platform/ui/edits.h"
#include "platform/ui/field_data_link.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

// What every data-aware control has: its data source, field name and field.
class TDataAwareControl {
public:
  TDataAwareControl(std::function<void()> dataChanged, std::function<void()> updateData)
      : link_(std::move(dataChanged), std::move(updateData)) {}
  virtual ~TDataAwareControl() = default;

  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* dataSource) { link_.SetDataSource(dataSource); }
  const std::string& DataField() const { return link_.FieldName(); }
  void SetDataField(std::string fieldName) { link_.SetFieldName(std::move(fieldName)); }
  TField* Field() const { return link_.Field(); }

protected:
  TFieldDataLink link_;
};

template <class Base>
class TDataAwareEdit : public Base, public TDataAwareControl {
public:
  explicit TDataAwareEdit(TComponent* owner)
      : Base(owner), TDataAwareControl([this] { FieldChanged(); }, [this] { WriteField(); }) {}

  // What was typed and not yet written into the field.
  bool Modified() const { return modified_; }

  void DoEnter() override {
    ShowField(true);
    Base::DoEnter();
  }
  void DoExit() override {
    WriteField();
    ShowField(false);
    Base::DoExit();
  }
  void DefaultKeyPress(char32_t& key) override {
    if (key != 27) return Base::DefaultKeyPress(key);
    modified_ = false;
    ShowField(this->Focused());
  }

protected:
  bool CanModify() override { return !this->ReadOnly() && link_.Edit(); }
  void EditText(std::string text) override {
    Base::EditText(std::move(text));
    modified_ = true;
  }

private:
  void FieldChanged() {
    if (writing_) return;
    modified_ = false;
    ShowField(this->Focused());
  }
  void ShowField(bool editing) {
    if (modified_) return;
    TField* field = Field();
    this->SetText(field ? (editing ? field->Text() : field->DisplayText()) : std::string());
  }
  void WriteField() {
    TField* field = Field();
    if (!modified_ || !field) return;
    writing_ = true;
    try {
      field->SetAsString(this->Text());
    } catch (...) {
      writing_ = false;
      throw;
    }
    writing_ = false;
    modified_ = false;
  }

  bool modified_ = false;
  bool writing_ = false;
};

class TDBEdit : public TDataAwareEdit<TCustomEdit> {
public:
  using TDataAwareEdit::TDataAwareEdit;
};

class TDBMemo : public TDataAwareEdit<TMemo> {
public:
  using TDataAwareEdit::TDataAwareEdit;
};

class TDBDateEdit : public TDataAwareEdit<TDateEdit> {
public:
  using TDataAwareEdit::TDataAwareEdit;
};

class TDBText : public TLabel, public TDataAwareControl {
public:
  explicit TDBText(TComponent* owner)
      : TLabel(owner),
        TDataAwareControl([this] { SetCaption(Field() ? Field()->DisplayText() : std::string()); }, {}) {}
};
