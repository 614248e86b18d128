// The payables of the import: a CT-e's titles rebuilt at each category, and the rows' own
// handlers.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "xml_import/documento_xml.h"

// A CT-e's titles follow the category: its carrier rule or its billing. The advances the
// clerk kept stay and are deducted, as at the load.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
  if (TipoDocumento() != "CTe") return;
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

// ---- the clerk's editing of a CT-e's titles

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(TObject*) {
  if (TipoDocumento() != "CTe") return;
  TMemoryData& t = RxMTitulos;
  if (!t.Active()) t.Open();
  t.Append();
  t.FieldByName("Valor").SetAsFloat(0);
  t.FieldByName("NumeroDuplicata").SetAsString("0");
  if (DataEmissao != 0) t.FieldByName("DataVencimento").SetAsDateTime(DataEmissao);
  t.FieldByName("Fornecedor").SetAsFloat(codFornec);
  t.FieldByName("RazaoSocial").SetAsString(L_Remetente->Caption());
  t.Post();
  if (!Variacao.FocoNaGradeAoIncluir) return;
  if (cxGrid2->CanFocus()) cxGrid2->SetFocus();
  cxGrid2->SetSelectedIndex(0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(TObject*) {
  if (TipoDocumento() != "CTe") return;
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty()) RxMTitulos.Delete();
}

// The popup's items act as their buttons do, and only while those are enabled (not in the
// carrier's automatic mode).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Adiciona1Click(TObject*) {
  if (sbInserirTitulo->Enabled()) sbInserirTitulo->Click();
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Exclui1Click(TObject*) {
  if (sbExcluirTitulo->Enabled()) sbExcluirTitulo->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(TColumn*, int) {
  if (!RxMTitulos.Active() || RxMTitulos.IsEmpty()) return;
  const std::string codigo = montaSqlPesquisaColuna(6);
  if (codigo.empty()) return;
  if (!Editando(RxMTitulos)) RxMTitulos.Edit();
  RxMTitulos.FieldByName("Fornecedor").SetAsString(codigo);
}

// Also runs when a referenced document's number changes: it reads the title row's supplier.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange(TField&) {
  if (!RxMTitulos.Active() || (RxMTitulos.IsEmpty() && RxMTitulos.State() != dsInsert)) return;
  const TField& fornecedor = RxMTitulos.FieldByName("Fornecedor");
  // A return from a customer carries code 0: no supplier to name.
  if (fornecedor.AsString().empty() || fornecedor.AsFloat() == 0) return;
  auto q = NovaConsulta("SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F");
  q->ParamByName("F").SetAsFloat(fornecedor.AsFloat());
  q->Open();
  if (q->IsEmpty()) RecusaGrade("Fornecedor não existe!", "Títulos");
  if (RxMTitulos.FieldByName("RazaoSocial").AsString() == q->Fields(0).AsString()) return;
  if (!Editando(RxMTitulos)) RxMTitulos.Edit();
  RxMTitulos.FieldByName("RazaoSocial").SetAsString(q->Fields(0).AsString());
}

// An advance row is an existing title: it can be taken off, never changed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1InitEdit(TColumn*) {
  if (RxMTitulos.Active() && !RxMTitulos.IsEmpty() && RxMTitulos.FieldByName("Adiantamento").AsInteger() == 1) Abort();
}
