#include "framework/result_grid.h"

#include "platform/db/dataset.h"

TGradeResultado CriaGradeResultado(TForm& Form, TDataSource& Fonte) {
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

  g.DBGrid1->OnDblClick = [&Form, &Fonte](TObject*) {
    TDataSet* linhas = Fonte.DataSet();
    if (linhas && linhas->Active() && !linhas->IsEmpty()) Form.SetModalResult(mrOk);
  };
  return g;
}
