#include "framework/result_grid.h"

#include "framework/ordena_grid.h"
#include "platform/db/dataset.h"
#include "platform/ui/keys.h"

TGradeResultado CriaGradeResultado(TForm& Form, TDataSource& Fonte, TCustomEdit* Busca) {
  TGradeResultado g{};
  g.DBGrid1 = NewControl<TDBGrid>(&Form, "DBGrid1", &Form);
  g.DBGrid1->SetAlign(alClient);
  g.DBGrid1->SetDataSource(&Fonte);
  g.DBGrid1->SetReadOnly(true);

  g.Panel2 = NewControl<TPanel>(&Form, "Panel2", &Form);
  g.Panel2->SetAlign(alBottom);
  g.Panel2->SetHeight(40);
  const int direita = Form.Width();
  g.B_OK = NewControl<TButton>(&Form, "B_OK", g.Panel2);
  g.B_OK->SetCaption("&OK");
  g.B_OK->SetModalResult(mrOk);
  g.B_OK->SetBounds(direita - 184, 8, 80, 25);
  g.B_Cancela = NewControl<TButton>(&Form, "B_Cancela", g.Panel2);
  g.B_Cancela->SetCaption("&Cancela");
  g.B_Cancela->SetModalResult(mrCancel);
  g.B_Cancela->SetBounds(direita - 96, 8, 80, 25);

  auto temLinhas = [&Fonte] {
    TDataSet* linhas = Fonte.DataSet();
    return linhas && linhas->Active() && !linhas->IsEmpty();
  };
  g.DBGrid1->OnDblClick = [&Form, temLinhas](TObject*) {
    if (temLinhas()) Form.SetModalResult(mrOk);
  };
  g.DBGrid1->OnTitleClick = [](TColumn* coluna) { OrdenaPelaColuna(nullptr, coluna); };
  TDBGrid* grade = g.DBGrid1;
  Form.SetKeyPreview(true);
  Form.OnKeyDown = [&Form, grade, temLinhas](TObject*, Word& Key, TShiftState Shift) {
    if (!Shift.Empty()) return;
    if (Key == VK_ESCAPE) {
      Key = 0;
      Form.SetModalResult(mrCancel);
    } else if (Key == VK_RETURN && Form.ActiveControl() == grade && temLinhas()) {
      Key = 0;
      Form.SetModalResult(mrOk);
    }
  };
  if (Busca)
    Busca->OnKeyDown = [grade](TObject*, Word& Key, TShiftState Shift) {
      if (Key != VK_DOWN || !Shift.Empty() || !grade->CanFocus()) return;
      Key = 0;
      grade->SetFocus();
    };
  return g;
}
