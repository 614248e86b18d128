// The release boxes of the item's computed tax values: a ticked box lets the clerk type the
// value and keeps the recomputation off it; clearing it by a click recomputes that value at
// once. One handler serves the seven boxes, dispatching on the box's column.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

namespace {

// Writes the tick to the box's column at once as 1 or 0. Code that reads the column later in the
// same click, such as DBEdit13Exit after a reset, then sees the new state.
void Guarda(TDataSet& item, TDBCheckBox* caixa) {
  item.FieldByName(caixa->DataField()).SetAsFloat(caixa->Checked() ? 1 : 0);
}

// A held value: read-only in the button-face colour.
void Trava(TDBEdit* e) {
  e->SetReadOnly(true);
  e->SetColor(clBtnFace);
}

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

// Brings a box back to unticked and has the handler run in either case. A box that is already
// clear would raise no click, so the handler is then called directly.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReiniciaLiberacao(TDBCheckBox* Liberacao) {
  if (Liberacao->Checked())
    Liberacao->SetChecked(false);  // its click runs the handler
  else
    chkLiberadoICMSClick(Liberacao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TObject* Sender) {
  auto* caixa = dynamic_cast<TDBCheckBox*>(Sender);
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  // The edit state is tested on the entry detail's item query when that form exists, and on this
  // form's own row otherwise. The values are read from and written to MainTable in both cases.
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *MainTable;
  if (!caixa || (itens.State() != dsEdit && itens.State() != dsInsert)) return;
  TDataSet& item = *MainTable;
  const std::string campo = caixa->DataField();
  const bool marcado = caixa->Checked();
  // A click by the clerk: the box has the focus; a reset by a field handler does not.
  const bool clicado = ActiveControl() == caixa;
  // Names the switches of verifica_situacao that this handler uses and fixes the others at false,
  // so each branch states which values are to be computed again.
  const auto Recalcula = [&](bool base, bool icms, bool ipi, bool basePisCofins, bool pis, bool cofins, bool iss,
                             bool desoneracao) {
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, base, icms, false, ipi, basePisCofins, false, pis,
                      cofins, iss, desoneracao);
  };
  const bool semIcms = Trim(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA")).empty();

  if (campo == "TRIBUTACAO_ALTERADA_MANUAL") {
    Guarda(item, caixa);
    HabilitaCampoPorCheck(DBEdit43, caixa);
    if (marcado) Foca(DBEdit43);
    if (clicado) {
      // Changing who controls the base also drops a manual ICMS value. The focus stays on the base
      // box, so the nested run of the handler does not count as a click and leaves the
      // recomputation to the next line.
      if (chkLiberadoICMS->Checked()) chkLiberadoICMS->SetChecked(false);
      // Ticking recomputes just the ICMS value, now from a typed base. Clearing also brings back
      // the base, the PIS/COFINS base and both of their values.
      Recalcula(!marcado, true, false, !marcado, !marcado, !marcado, false, false);
    }
  } else if (campo == "LIBERADO_VALOR_ICMS_NFE1") {
    Guarda(item, caixa);
    // Without an ICMS situation code there is no value to release: the tick is undone, the edit
    // locked, and the automatic-rule check at the end is skipped.
    if (semIcms) {
      caixa->SetChecked(false);
      Trava(DBEdit44);
      return;
    }
    DBEdit44->SetReadOnly(false);
    ValidaCstIcms(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), false, DBEdit4, FlagCategoria("NOTA_TRANSFERENCIA_ICMS"),
                  DBEdit44, caixa, FormatFloat("0", Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA")),
                  FlagCategoria("POSSUI_REGIME_ESPECIAL"));
    if (marcado)
      Foca(DBEdit44);
    else if (clicado)
      Recalcula(false, true, false, false, false, false, false, false);
  } else if (campo == "LIBERADO_VALOR_IPI_NFE1") {
    Guarda(item, caixa);
    if (Trim(Texto(item, "SITUACAO_TRIBUTARIA_IPI")).empty()) {
      caixa->SetChecked(false);
      Trava(DBEdit5);
      return;
    }
    DBEdit5->SetReadOnly(false);
    ValidaCstIpi(Texto(item, "SITUACAO_TRIBUTARIA_IPI"), false, DBEdit5, DBEditValorIpi, caixa);
    if (marcado && DBEditValorIpi->CanFocus()) {
      DBEditValorIpi->SetFocus();
    } else if (!marcado && clicado) {
      Recalcula(false, false, true, false, false, false, false, false);
    }
  } else if (campo == "LIBERADO_VALOR_ISS1") {
    Guarda(item, caixa);
    // ISS needs both a base and a rate. A base of 100 with a rate of 0 still refuses the release.
    if (Num(item, "BASE_CALCULO_ISS") <= 0 || Num(item, "ALIQUOTA_ISS") <= 0) {
      caixa->SetChecked(false);
      Trava(DBEditValorIss);
      return;
    }
    DBEditValorIss->SetReadOnly(false);
    HabilitaCampoPorValores(DBEdit58, DBEdit59, DBEditValorIss, caixa);
    if (marcado && DBEditValorIss->CanFocus()) {
      DBEditValorIss->SetFocus();
    } else if (!marcado && clicado) {
      Recalcula(false, false, false, false, false, false, true, false);
    }
  } else if (campo == "LIBERADO_VALOR_PIS_NFE1" || campo == "LIBERADO_VALOR_COFINS_NFE1") {
    // PIS and COFINS depend on one situation code, so both boxes are stored, validated and,
    // without a code, cleared together, whichever was clicked. The focus and the recomputation
    // concern the clicked one alone.
    Guarda(item, chkLiberadoPIS);
    Guarda(item, chkLiberadoCOFINS);
    if (Trim(Texto(item, "SITUACAO_TRIBUTARIA_PIS")).empty()) {
      chkLiberadoPIS->SetChecked(false);
      chkLiberadoCOFINS->SetChecked(false);
      Trava(DBEditValorPis);
      Trava(DBEditValorCofins);
      return;
    }
    DBEditValorPis->SetReadOnly(false);
    DBEditValorCofins->SetReadOnly(false);
    ValidaCstPisCofins(Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, DBEdit53, DBEditValorPis, DBEdit54,
                       DBEditValorCofins, chkLiberadoPIS, chkLiberadoCOFINS);
    const bool pis = caixa == chkLiberadoPIS;
    if (marcado) {
      if (pis)
        Foca(DBEditValorPis);
      else
        Foca(DBEditValorCofins);
    } else if (clicado) {
      Recalcula(false, false, false, false, pis, !pis, false, false);
    }
  } else if (campo == "LIBERA_VALOR_DESONERACAO1") {
    Guarda(item, caixa);
    HabilitaCampoPorCheck(Edt_ValorDesoneracao, caixa);
    if (semIcms) {
      caixa->SetChecked(false);
      Trava(Edt_ValorDesoneracao);
      return;
    }
    Edt_ValorDesoneracao->SetReadOnly(false);
    if (marcado)
      Foca(Edt_ValorDesoneracao);
    else if (clicado)
      Recalcula(false, false, false, false, false, false, false, true);
    // Set after the branch's other steps, so enabling and colours end up following the tick.
    Edt_ValorDesoneracao->SetEnabled(marcado);
    Edt_ValorDesoneracao->SetColor(marcado ? TColor(0x00AEFFFF) : clBtnFace);
    Edt_ValorDesoneracao->Font()->SetColor(marcado ? clBlack : clGrayText);
  }
  VerificaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExibeLiberacoesESituacoes() {
  // Runs the handler on the boxes as they stand, so that locks and edits match the stored releases
  // when the item is shown.
  for (TDBCheckBox* c :
       {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
    chkLiberadoICMSClick(c);
  CKLIBERABASEDIFClick(CKLIBERABASEDIF);
  chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  // Ticked boxes move the focus to their value edits, so it is brought back to the material here.
  // The exit handlers that follow are called directly and do not need the focus.
  Foca(DBEdit1);
  DBEdit20Exit(DBEdit20);
  DBEdit38Exit(DBEdit38);
  DBEdit51Exit(DBEdit51);
}
