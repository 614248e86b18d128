// The item form's situations, CFOP and credit checks, relief and rate difference: declared with
// the form and still empty; the form's show and the recomputation already call them.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

void TF_NotasEntradaDetalheItem::configurarDief(const std::string&, const std::string&, double) {}
void TF_NotasEntradaDetalheItem::CalculaDiferencialAliquota() {}
void TF_NotasEntradaDetalheItem::HabilitaCamposDesoneracao() {}
void TF_NotasEntradaDetalheItem::CalculaDesoneracao() {}
void TF_NotasEntradaDetalheItem::HabilitaAbaDifal() {}
void TF_NotasEntradaDetalheItem::AtualizaDiferencialAliquota() {}
void TF_NotasEntradaDetalheItem::CalculaPartilhaDifal() {}
void TF_NotasEntradaDetalheItem::RecalculaDifalSeCompleto() {}
void TF_NotasEntradaDetalheItem::b_STributariaClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit23Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::SpeedButton11Click(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit38Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::b_sit_pis_cofinsClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit51Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::b_cfopClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit22Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::b_base_creditoClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit49Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::b_tipo_creditoClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit50Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::B_RubroClick(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit25Enter(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit25Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit37Enter(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEdit37Exit(TObject*) {}
void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemEnter(TObject*) {}
void TF_NotasEntradaDetalheItem::Edt_AliquotaEstadoOrigemExit(TObject*) {}
void TF_NotasEntradaDetalheItem::DBEditbasedifExit(TObject*) {}
void TF_NotasEntradaDetalheItem::chkliberadifaliqClick(TObject*) {}
void TF_NotasEntradaDetalheItem::btnCalculoDifalClick(TObject*) {}
void TF_NotasEntradaDetalheItem::tbDifalShow(TObject*) {}
