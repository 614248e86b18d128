// The save and what hangs from it: the DE-PARA lookup, the side writes, the links, the
// payables' editing, the cost distribution, the DANFE view and the divergence report. The
// form calls them already; their bodies come with the save.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

// Gives the form's handlers and helper calls bodies that return at once, so a click, a field exit
// or a dataset event routed here changes no field, row or control. The single exception is the
// filter handler of the auxiliary distribution dataset, which reports its row as accepted. Nothing
// here keeps state or raises, so these methods need no order of calls among themselves.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosCustoMedioUnitario() {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra() {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject*, Word&, TShiftState) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject*, Word&, TShiftState) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject*) {}


void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAuxFilterRecord(TDataSet&, bool& Accept) {
  // Accept is the handler's only output: setting it for whatever row is being tested means that
  // this filter, even when switched on, hides nothing.
  Accept = true;
}
// A Before event stops a dataset change by raising. This one and the edit and delete hooks below
// return normally, so none of them holds back a change to the distribution.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeInsert(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeEdit(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeDelete(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject*) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ppRDivergenciaBeforePrint(TObject*) {}
