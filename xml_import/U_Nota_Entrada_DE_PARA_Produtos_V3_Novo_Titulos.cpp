// The payables of the import: a CT-e's titles rebuilt at each category, and the rows' own
// handlers.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

// A CT-e's titles follow the category: its carrier rule or its billing. The advances the
// clerk kept stay and are deducted, as at the load.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
  if (TipoDocumentoXML != "CTe") return;
  if (!RxMTitulos.Active()) RxMTitulos.Open();
  for (RxMTitulos.First(); !RxMTitulos.Eof();) {
    if (RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1)
      RxMTitulos.Next();
    else
      RxMTitulos.Delete();
  }
  contadorTitulos_ = 1;
  LePagaveisDocumento(SomaTitulosAdiantamento());
  RxMTitulos.First();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("Adiantamento").SetAsInteger(0);
  DataSet.FieldByName("Sequencial").SetAsInteger(0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosCalcFields(TDataSet& DataSet) {
  DataSet.FieldByName("AdiantamentoDescricao")
      .SetAsString(DataSet.FieldByName("Adiantamento").AsInteger() == 1 ? "Adiantamento" : "");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosBeforeInsert(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosBeforeEdit(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosBeforeDelete(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDocRelacionadosBeforeInsert(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDocRelacionadosBeforeEdit(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDocRelacionadosBeforeDelete(TDataSet&) {}

// Advance rows in blue.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell(TObject*, const TRect& Rect,
                                                                                 int DataCol, TColumn* Column,
                                                                                 TGridDrawState State) {
  TCanvas* canvas = cxGrid2->Canvas();
  canvas->Font()->SetColor(clWindowText);
  if (State.Contains(gdSelected)) {
    canvas->Brush()->SetColor(clWindow);
    canvas->Font()->SetColor(clBlack);
  }
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty() && RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1)
    canvas->Font()->SetColor(clBlue);
  cxGrid2->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Referenced documents not found among the notes in red.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(TObject*, const TRect& Rect,
                                                                               int DataCol, TColumn* Column,
                                                                               TGridDrawState State) {
  if (RxMemoryDocRelacionados.Active() && !RxMemoryDocRelacionados.IsEmpty() &&
      RxMemoryDocRelacionados.FieldByName("NotaEntradaNaoEncontrada").AsInteger() == 1)
    cxGrid3->Canvas()->Font()->SetColor(clRed);
  cxGrid3->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
