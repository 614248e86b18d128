#include "framework/C_PesquisaColunas.h"

#include "core/module_query.h"
#include "framework/pesquisa_sql.h"
#include "framework/result_grid.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/graphics.h"

namespace {

constexpr const char* kParametro = "WordSearch";

std::string AvisoValor(TFieldType tipo, const std::string& campo) {
  switch (tipo) {
    case ftDate:
    case ftDateTime: return "Digite uma data (dd/mm/aaaa) para " + campo + ".";
    default: return "Digite um número para " + campo + ".";
  }
}

}  // namespace

TF_PesquisaColunas::TF_PesquisaColunas(TComponent* AOwner, std::string nome, TStringList operadores, bool ocultaRowid)
    : TForm(AOwner), ocultaRowid_(ocultaRowid) {
  SetName(std::move(nome));
  SetCaption("Pesquisa");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 640, 440);
  Query.Name = "Query";
  Query.DatabaseName = NomeBaseDados;

  SearchPanel = NewControl<TPanel>(this, "SearchPanel", this);
  SearchPanel->SetAlign(alTop);
  SearchPanel->SetHeight(64);
  LabelCampo = NewControl<TLabel>(this, "LabelCampo", SearchPanel);
  LabelCampo->SetCaption("Campo");
  LabelCampo->SetBounds(8, 4, 120, 14);
  ComboCampo = NewControl<TComboBox>(this, "ComboCampo", SearchPanel);
  ComboCampo->SetStyle(csDropDownList);
  ComboCampo->SetBounds(8, 20, 160, 21);
  LabelOperador = NewControl<TLabel>(this, "LabelOperador", SearchPanel);
  LabelOperador->SetCaption("Operador");
  LabelOperador->SetBounds(176, 4, 80, 14);
  ComboOperador = NewControl<TComboBox>(this, "ComboOperador", SearchPanel);
  ComboOperador->SetStyle(csDropDownList);
  ComboOperador->SetItems(std::move(operadores));
  ComboOperador->SetBounds(176, 20, 96, 21);
  LabelValor = NewControl<TLabel>(this, "LabelValor", SearchPanel);
  LabelValor->SetCaption("Valor");
  LabelValor->SetBounds(280, 4, 80, 14);
  EditValor = NewControl<TEdit>(this, "EditValor", SearchPanel);
  EditValor->SetBounds(280, 20, 240, 21);
  B_Pesquisa = NewControl<TButton>(this, "B_Pesquisa", SearchPanel);
  B_Pesquisa->SetCaption("&Pesquisa");
  B_Pesquisa->SetBounds(528, 18, 96, 25);
  LabelAviso = NewControl<TLabel>(this, "LabelAviso", SearchPanel);
  LabelAviso->SetBounds(280, 44, 344, 14);
  LabelAviso->Font()->SetColor(clRed);

  const TGradeResultado grade = CriaGradeResultado(*this, DataSource1, EditValor);
  DBGrid1 = grade.DBGrid1;
  Panel2 = grade.Panel2;
  B_OK = grade.B_OK;
  B_Cancela = grade.B_Cancela;

  B_Pesquisa->OnClick = Bind(this, &TF_PesquisaColunas::B_PesquisaClick);
  EditValor->OnKeyPress = Bind(this, &TF_PesquisaColunas::EditValorKeyPress);
}

int TF_PesquisaColunas::Pesquisa(const std::string& SQL, int DefaultField, int DefaultOperator, pgStyle Style,
                                 const std::string& ordem) {
  sql_ = SQL;
  ordem_ = ordem;
  colunas_.clear();
  EditValor->SetText("");
  LabelAviso->SetCaption("");
  Reabre({}, nullptr);

  TStringList nomes;
  for (int i = 0; i < Query.FieldCount(); ++i) {
    const TField& campo = Query.Fields(i);
    if (!campo.Visible) continue;
    colunas_.push_back({campo.FieldName(), NomeColunaSQL(campo), campo.DataType()});
    nomes.Add(campo.FieldName());
  }
  ComboCampo->SetItems(nomes);
  ComboCampo->SetItemIndex(DefaultField >= 1 && DefaultField <= nomes.Count() ? DefaultField - 1 : -1);
  const int operadores = ComboOperador->Items().Count();
  ComboOperador->SetItemIndex(DefaultOperator >= 1 && DefaultOperator <= operadores ? DefaultOperator - 1 : 0);
  SearchPanel->SetVisible(Style == pgWordSearch);
  SetActiveControl(SearchPanel->Visible() ? static_cast<TWinControl*>(EditValor) : DBGrid1);
  return ShowModal();
}

Variant TF_PesquisaColunas::ValorDaLinha(int ResultField) const {
  if (!Query.Active() || Query.IsEmpty()) return Variant::Null();
  return Query.Fields(ResultField - 1).Value();
}

void TF_PesquisaColunas::FechaPesquisa() { Query.Close(); }

void TF_PesquisaColunas::Reabre(const std::string& condicao, const TParam* valor) {
  Query.Close();
  Query.SQL.SetText(SQLPesquisa(sql_, condicao, ordem_));
  for (int i = 0; i < ValoresSQL.Count(); ++i)
    if (TParam* p = Query.Params().FindParam(ValoresSQL[i].Name)) {
      p->DataType = ValoresSQL[i].DataType;
      p->SetValue(ValoresSQL[i].Value());
    }
  if (valor) {
    TParam& parametro = Query.ParamByName(kParametro);
    parametro.DataType = valor->DataType;
    parametro.SetValue(valor->Value());
  }
  Query.Open();
  if (TField* rowid = ocultaRowid_ ? Query.FindField("ROWID") : nullptr) {
    rowid->Visible = false;
    Query.NotifyDataSources(TDataEvent::DataSetChange);
  }
}

void TF_PesquisaColunas::B_PesquisaClick(TObject*) {
  const int indice = ComboCampo->ItemIndex();
  const std::string valor = Trim(EditValor->Text());
  LabelAviso->SetCaption("");
  if (valor.empty() || indice < 0 || ComboOperador->ItemIndex() < 0) {
    Reabre({}, nullptr);
    return;
  }
  const Coluna& coluna = colunas_.at(static_cast<std::size_t>(indice));
  const TOperadorPesquisa operador = OperadorPesquisa(ComboOperador->Text());
  // Converted before the rows are touched: a value that does not convert changes nothing.
  TParam parametro(kParametro);
  try {
    AtribuiValorPesquisa(parametro, coluna.tipo, operador, valor);
  } catch (const EConvertError&) {
    // Said in the dialog, where the value is typed again.
    LabelAviso->SetCaption(AvisoValor(coluna.tipo, coluna.nome));
    EditValor->SelectAll();
    if (EditValor->CanFocus()) EditValor->SetFocus();
    return;
  }
  Reabre(CondicaoPesquisa(coluna.sql, operador, kParametro), &parametro);
}

void TF_PesquisaColunas::EditValorKeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  Key = 0;
  B_PesquisaClick(EditValor);
}
