// Showing the item: every use starts here, reloading what depends on the row, the note and the
// settings; the form's height and place, the stock-credit boxes and the code row's panels.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

namespace {

// Enabled state and colour change together; the third argument matters just for a disabled
// control, since an enabled one goes back to clWindow.
void Habilita(TWinControl* c, bool habilita, TColor desabilitada = clMenu) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitada);
}

// Closes first so that Open runs the query again with the values bound in between. Each name given
// must be a parameter of the query.
void Reabre(TQuery& q, std::initializer_list<std::pair<const char*, Variant>> parametros) {
  q.Close();
  for (const auto& [nome, valor] : parametros) q.ParamByName(nome).SetValue(valor);
  q.Open();
}

}  // namespace

// The order of the steps is part of the logic. Whole-panel enabling comes before the rules for
// single controls, the old/new pairs are loaded before the exit handlers are called near the end,
// and tab visibility is settled before pages are activated and the height is chosen.
void TF_Nota_Entrada_Detalhe_Item::FormShow(TObject* Sender) {
  TQuery& item = Item();
  TQuery& nota = Nota();
  TF_Nota_Entrada_Detalhe& d = *Detalhe;
  const std::string situacao = SituacaoNota();
  const bool fechada = situacao == "C" || situacao == "F" || situacao == "R";
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
  // 1.
  FormataPrevidencia();
  AbreCategoria();
  Q_FormatoICMSSTRetido.Close();
  Q_FormatoICMSSTRetido.Open();
  // 2.
  ckbBaseICMSPauta->SetVisible(Categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1);
  ckbBaseICMSSTPauta->SetVisible(Categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1);
  // 3.
  executaVerificaSituacao = false;
  // Starts from a computed stock quantity. Both flags flip just when the auxiliary quantity is
  // asked for and Q_ItemPedidoBO comes back empty; step 36 then reads semItensPedidoBO to let the
  // quantity be typed.
  vCalculaQtdeEstoque = true;
  semItensPedidoBO = false;
  if (d.vInformarQtdeAuxMovEstoque == 1) {
    Reabre(d.Q_ItemPedidoBO, {{"SEQUENCIAL_NOTA_ENTRADA", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    if (d.Q_ItemPedidoBO.IsEmpty()) {
      vCalculaQtdeEstoque = false;
      semItensPedidoBO = true;
    }
  }
  // 4. An imported note keeps what came from its XML, but for the unit, boxes and IPI value.
  if (Num(nota, "IMPORTADA") == 1 && !fechada) {
    // The panels are closed as a whole, so the three exceptions have to be opened after them; in
    // the other order they would be locked too. The cast limits SetReadOnly to controls that are
    // edits.
    HabilitaControles(pnlCodigo, false);
    HabilitaControles(pnlValores, false);
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBEdit19, DBEdit15}) {
      c->SetEnabled(true);
      if (auto* e = dynamic_cast<TCustomEdit*>(c)) e->SetReadOnly(false);
    }
  } else if (!fechada) {
    // 5.
    for (TWinControl* c :
         std::initializer_list<TWinControl*>{Panel1, PageControl1, pnlCodigo, pnlValores, DBLCBFormatoICMSST})
      HabilitaControles(c, true);
    // Reached by open notes that weren't imported. A closed note takes neither branch and is
    // locked in step 31.
    Adiciona1->SetEnabled(true);
    Exclui1->SetEnabled(true);
  }
  // Never typed: the stock cost, the pattern flags and the rate difference.
  Habilita(DBEdit10, false);
  // Has to follow steps 4 and 5, whose panel-wide enabling could open these controls again.
  DBEdit10->SetReadOnly(true);
  ckbBaseICMSPauta->SetEnabled(false);
  ckbBaseICMSSTPauta->SetEnabled(false);
  Habilita(DBEdit45, false, clInactiveBorder);
  // 6.
  for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota, Label9,
                                                      DBEdit9, Label20})
    c->SetVisible(!paraguai);
  // With the credit boxes hidden, the stock cost moves up into their place: its box goes from 80
  // to 13 and the group shrinks from 113 to 45.
  Label10->SetTop(paraguai ? 17 : 84);
  DBEdit10->SetTop(paraguai ? 13 : 80);
  GroupBox2->SetHeight(paraguai ? 45 : 113);
  for (TTabSheet* aba : {TabSheet10, TSICMSST, TabSheet12, TabSheet13, TabSheet14}) aba->SetTabVisible(!paraguai);
  TabIVA->SetTabVisible(paraguai);
  if (paraguai) PageControl4->SetActivePage(TabIVA);
  // 7.
  if (TField* calculada = item.FindField("ALIQUOTAESTADOORIGEM");
      calculada && Editando(item) && item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").IsNull() && calculada->AsFloat() > 0)
    item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(calculada->AsFloat());
  // 8.
  valor_total_Old = valor_total_New = Num(item, "VALOR_MERCADORIA");
  // Each old/new pair starts out equal, so comparing the two finds no change until something is
  // edited. A field added to the change tracking needs its pair loaded here, or it would still
  // hold the previous item's value.
  valor_frete_Old = valor_frete_New = Num(item, "VALOR_FRETE");
  // QUANTIDADE_CONVERSAO feeds two pairs, the quantity and the purchase quantity; the stock
  // quantity has its own pair from QUANTIDADE_UND.
  quantidade_Old = quantidade_new = qtd_compra_old = qtd_compra_new = Num(item, "QUANTIDADE_CONVERSAO");
  qtd_estoque_old = qtd_estoque_new = Num(item, "QUANTIDADE_UND");
  valor_unitario_Old = valor_unitario_new = Num(item, "VALOR_UNITARIO_ITEM");
  valor_ipi_Old = valor_ipi_New = Num(item, "VALOR_IPI");
  desconto_Old = desconto_New = Num(item, "PERCENTUAL_DESCONTO_ITEM");
  valorDescontoOld = valorDescontoNew = Num(item, "VALOR_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = Num(item, "QUANTIDADE_CAIXA");
  base_Old = base_New = Num(item, "BASE_CALCULO_ICMS");
  aliq_Old = aliq_New = Num(item, "ICMS");
  aliq_red_Old = aliq_red_New = Num(item, "REDUCAO_ICMS");
  sit_trib_Old = sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  sitTribIPIOld = sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  valorBaseCiapOld = valorBaseCiapNew = Num(item, "VALOR_BASE_CIAP_BEM");
  Custo_medio_unit_old = Custo_medio_unit_new = Num(item, "VALOR_UNITARIO");
  // Read after step 7, so an origin rate filled in there already counts as the old value.
  aliq_estado_origem_old = aliq_estado_origem_new = Num(item, "ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = Num(item, "ALIQUOTA_ICMS_INTERNO");
  // 9.
  const TField* tipoTributacao = item.FindField("CODIGO_TIPO_TRIBUTACAO");
  // -1 means no tax type: either the item has no tax situation or the dataset has no such field.
  // It keeps that case apart from a type of 0.
  V_CodigoTipoTributacao =
      Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA") || !tipoTributacao ? -1 : static_cast<int>(tipoTributacao->AsFloat());
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  // 10.
  executaVerificaSituacao = true;
  if (item.State() == dsEdit) {
    // Runs for a row in edit state, not for one being inserted or just browsed, and with every
    // flag false, unlike RecalculaPisCofinsLiminar, which sets some of them.
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, false, false, false,
                      false, false);
    dbCheckImprimeObsLivrosClick(this);
  }
  // Read after the check above, so whatever the row holds once it has run is the starting value.
  Cfop_Old = CFOP_new = Num(item, "CODIGO_NATUREZA_OPERACAO");
  codBemOld = codBemNew = Num(item, "CODIGO_BEM_INICIAL");
  // 11.
  plano_contas_unificado = static_cast<int>(RetornaConfig("plano_contas_unificado").AsFloat());
  // Needs plano_contas_unificado loaded first: it decides whether Panel5 shows and whether the
  // grid column is titled "Conta Contábil" or "Empenho".
  LayoutDistribuicao();
  // 12.
  if (item.State() != dsEdit) cbTipoAplicacao->SetEnabled(true);
  // Provisional: each branch of step 15 sets this box again.
  DBEdit1->SetEnabled(true);
  // 13.
  if (d.solicita_boletim_ocorrencia == 0) {
    // Without a bulletin, the box and the warehouse button open for a new row alone. Distribution
    // rows are matched by note, material and warehouse, so a saved item's warehouse is part of how
    // they are found.
    Habilita(DBEdit11, item.State() == dsInsert);
    b_almoxarifado->SetEnabled(item.State() == dsInsert);
  }
  // 14. A category that moves no stock, without orders, bulletins or ICMS transfer, takes
  // values only.
  const bool somenteValor = d.Estoque == 0 &&
                            (!d.Q_Ordem_Compra_Entregue.Active() || d.Q_Ordem_Compra_Entregue.IsEmpty()) &&
                            (!d.Q_BO.Active() || d.Q_BO.IsEmpty()) && Categoria("NOTA_TRANSFERENCIA_ICMS") != 1;
  // For the values-only test above, a query that isn't active counts as empty, so it doesn't keep
  // the quantities open.
  for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17})
    Habilita(c, !somenteValor);
  // Clears quantities left on the row, so a closed box can't keep an old number. A quantity of 10
  // at a unit value of 5 becomes 0 and 0, while VALOR_MERCADORIA isn't touched here.
  if (somenteValor && Editando(item))
    for (const char* campo : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                              "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
      item.FieldByName(campo).SetAsFloat(0);
  // 15.
  const bool semRateio = [&] {
    // True when no distribution row exists for this note, material and warehouse. Since those rows
    // carry the material code, a saved item's code stays editable just while there are none.
    auto q = Consulta(
        "SELECT /*PRG #1757*/ 1 FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
        "   AND CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO",
        {{"NOTA", Num(nota, "SEQUENCIAL_NOTA_ENTRADA")},
         {"MATERIAL", Num(item, "CODIGO_MATERIAL")},
         {"ALMOXARIFADO", Num(item, "CODIGO_ALMOXARIFADO")}});
    return q->IsEmpty();
  }();
  // CanFocus is asked first because the rules above may have hidden or disabled the target; the
  // focus then stays where it was.
  const auto Foca = [](TWinControl* c) {
    if (c->CanFocus()) c->SetFocus();
  };
  const bool novo = item.State() == dsInsert;
  // When compra_grade isn't 1, a saved item's material can still change while it has no
  // distribution; when it is 1, a saved item's material is locked in every case.
  if (static_cast<int>(RetornaConfig("compra_grade").AsFloat()) != 1) {
    Habilita(DBEdit1, semRateio);
    b_fornecedor->SetEnabled(!item.FieldByName("CODIGO_MATERIAL").ReadOnly);
    if (novo) {
      // A new row overrides the distribution test, so its material can be typed whatever the query
      // found.
      Habilita(DBEdit1, true);
      b_fornecedor->SetEnabled(true);
      Foca(DBEdit1);
    } else if (Categoria("UTILIZA_QUANTIDADE_CAIXA") == 1) {
      // When the category moves stock the clerk starts on the box quantity, otherwise on the
      // lookup combo, because step 14 may have closed the quantity boxes.
      Foca(d.Estoque == 1 ? static_cast<TWinControl*>(DBEdit19) : DBLookupComboBox1);
    } else if (Texto(nota, "ORIGEM") != "R") {
      Foca(d.Estoque == 1 ? static_cast<TWinControl*>(DBEdit13) : DBLookupComboBox1);
    } else if (TabLoteValidade->TabVisible()) {
      PageControl1->SetActivePage(TabLoteValidade);
    }
  } else if (novo) {
    Habilita(DBEdit1, semRateio);
    b_fornecedor->SetEnabled(true);
    Foca(DBEdit1);
  } else {
    Habilita(DBEdit1, false);
    b_fornecedor->SetEnabled(false);
    // The material is locked here, so the focus goes to DBEdit11 if step 13 left it enabled, else
    // to DBEdit13.
    Foca(DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11) : DBEdit13);
  }
  // 16.
  if (novo) HabilitaObservacaoLivros(false);
  // 17.
  FirstTabField = DBEdit1->Enabled()    ? static_cast<TWinControl*>(DBEdit1)
                  : DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11)
                                        : DBEdit13;
  // FirstTabField is set before the base handler runs, and from the enabled states left by step
  // 15. DBEdit13 is the last choice and isn't tested.
  if (Visible()) TF_DetailGrid2::FormShow(Sender);
  // 18.
  if (TField* utilizacao = item.FindField("UTILIZACAO"); utilizacao && Vazio(item, "UTILIZACAO") && Editando(item))
    utilizacao->SetAsString("C");
  // 19.
  Reabre(Q_Unidade, {{"MATERIAL", Variant(Num(item, "CODIGO_MATERIAL"))}});
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.Open();
  Q_Total_Custo.Close();
  Q_Total_Custo.Open();
  Novo = false;
  // 20.
  const bool distribuicao = Categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 || Num(item, "APLICACAO_DIRETA") == 1;
  // Either the category or the item's own direct application is enough to show the page. Its show
  // handler is called directly, so loading it doesn't depend on a page change.
  TabSheet2->SetTabVisible(distribuicao);
  if (distribuicao) TabSheet2Show(TabSheet2);
  // 21.
  TabLoteValidade->SetTabVisible(Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 &&
                                 SituacaoNota() != "C" && SituacaoNota() != "R");
  ClickAdiciona = false;
  // 22.
  Label23->SetVisible(Categoria("UTILIZA_QUANTIDADE_CAIXA") == 1);
  DBEdit19->SetVisible(Categoria("UTILIZA_QUANTIDADE_CAIXA") == 1);
  // 23.
  const bool retorno = Texto(nota, "ORIGEM") == "R";
  // An origin of "R" closes both containers as a whole, which blocks the controls inside them
  // whatever the earlier steps enabled one by one.
  Panel1->SetEnabled(!retorno);
  TabSheet2->SetEnabled(!retorno);
  LayoutLote(retorno);
  // 24.
  if (item.State() == dsEdit) {
    const Variant tipo =
        BuscaCampo("NORVA_MAT.MATERIAL", "TIPO_MATERIAL", "CODIGO_MATERIAL", "", Variant(Num(item, "CODIGO_MATERIAL")));
    // The memo opens for a material of type "S"; a null type, as when no material is found, keeps
    // it closed.
    Habilita(DBMemo1, !tipo.IsNull() && tipo.AsString() == "S");
  }
  // 25.
  PosicionaPaineisCodigo();
  VerificaAplicacaoDireta();
  // 26.
  GroupBox1->SetVisible(!(Num(nota, "CODIGO_PAIS") != 55 && !paraguai));
  // 27.
  TabSheet1->SetTabVisible(controle_patrimonial == 1);
  MostraPatrimonio();
  // 28.
  if (TabSheet9->TabVisible()) PageControl3->SetActivePage(TabSheet9);
  // Comes after the steps that show or hide these tabs. A hidden page isn't activated, so the page
  // control keeps the one it had.
  if (TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
  // 29.
  PageControl4->SetActivePage(paraguai ? TabIVA : TabSheet10);
  // 30.
  TS_Importacao->SetTabVisible(Categoria("IMPORTACAO") == 1);
  if (TS_Importacao->TabVisible()) AbreAdicao();
  // 31. A closed note ("C", "F" or "R") is shown read-only.
  for (TControl* c : std::initializer_list<TControl*>{lblPrevProcessoPrincipal, lblPrevProcessoAdicional})
    c->SetEnabled(!fechada);
  // Placed after the enabling steps above so that it overrides them for the panels listed.
  if (fechada) {
    for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, DBLCBFormatoICMSST})
      HabilitaControles(c, false);
    Adiciona1->SetEnabled(false);
    Exclui1->SetEnabled(false);
  }
  // The static_cast isn't checked at run time, so anything added to this list must really be a
  // TControl.
  for (TComponent* c : std::initializer_list<TComponent*>{B_Novo, B_Grava})
    static_cast<TControl*>(c)->SetEnabled(!fechada);
  Novo1->SetEnabled(!fechada);
  Grava1->SetEnabled(!fechada);
  // 32.
  if (item.State() == dsEdit) {
    // Reads the number of instalments from the table again and puts it on the row; a null there
    // leaves the row's value as it is.
    const Variant parcelas = BuscaCampo("NORVA_MAT.ITEM_ENTRADA", "NUMERO_PARCELA_CIAP_BEM", "SEQUENCIAL_ITEM_ENTRADA",
                                        "", Variant(Num(item, "SEQUENCIAL_ITEM_ENTRADA")));
    if (!parcelas.IsNull()) item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetValue(parcelas);
  }
  // 33.
  if (!novo) Reabre(Q_SeriePlaca, {{"SEQUENCIAL_ITEM_ENTRADA", Variant(Num(item, "SEQUENCIAL_ITEM_ENTRADA"))}});
  // 34.
  AjustaForm();
  validaBaseCiap = true;
  // 35. A discount is typed on the note or on its items, never on both.
  LayoutImportacao(false);
  // With DBEdit8 enabled and DESCONTOS at 50, both item discount boxes close; with DESCONTOS at 0,
  // or DBEdit8 disabled, they open. A values-only item skips this and keeps them closed from step
  // 14.
  const bool descontoItem = !d.DBEdit8->Enabled() || Num(nota, "DESCONTOS") == 0;
  if (!somenteValor)
    for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit12, DBEdit17}) Habilita(c, descontoItem);
  btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());
  // Index 0 and -1, no choice made, both hide the intermediary's controls.
  const bool intermediador = rgTipoIntermediador->ItemIndex() == 1 || rgTipoIntermediador->ItemIndex() == 2;
  for (TControl* c :
       std::initializer_list<TControl*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
    c->SetVisible(intermediador);
  // 36. The stock quantity: shown as computed, or typed when the category asks for it.
  if (d.vInformarQtdeAuxMovEstoque != 1 || !semItensPedidoBO) {
    // Both branches set the same properties of the box, because the form is shown again for other
    // items and each layout has to undo the other.
    DBTxtQdtEstoque->SetTop(DBTxtDescUnidadeEntrada->Top());
    DBTxtQdtEstoque->SetHeight(DBTxtDescUnidadeEntrada->Height());
    DBTxtQdtEstoque->SetTabStop(false);
    DBTxtQdtEstoque->SetReadOnly(true);
    DBTxtQdtEstoque->SetColor(clBtnFace);
    DBTxtQdtEstoque->Font()->SetColor(clNavy);
    DBTxtQdtEstoque->Font()->SetStyle(TFontStyles{fsBold});
    vCalculaQtdeEstoque = true;
  } else {
    DBTxtQdtEstoque->SetTop(DBTxtDescUnidadeEntrada->Top() - 4);
    DBTxtQdtEstoque->SetHeight(21);
    DBTxtQdtEstoque->SetTabStop(true);
    DBTxtQdtEstoque->SetReadOnly(false);
    DBTxtQdtEstoque->SetColor(clWindow);
    DBTxtQdtEstoque->Font()->SetColor(clWindowText);
    DBTxtQdtEstoque->Font()->SetStyle(TFontStyles{});
    // Hidden after step 22 made its choice from the category; that step decides again on the next
    // show, so this doesn't stick.
    Label23->SetVisible(false);
    DBEdit19->SetVisible(false);
    if (Editando(item)) item.FieldByName("QUANTIDADE_CAIXA").Clear();
    // Loaded again after the field is cleared, so the clearing itself doesn't look like an edit.
    qtde_caixas_Old = qtde_caixas_New = Num(item, "QUANTIDADE_CAIXA");
    vCalculaQtdeEstoque = false;
  }
  // 37.
  for (TDBCheckBox* c :
       {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
    chkLiberadoICMSClick(c);
  // While the item is being edited and the box is unticked, the handler computes the differential
  // again if the base field can take the focus, and then sets the field from the box.
  CKLIBERABASEDIFClick(CKLIBERABASEDIF);
  // Takes the focus from the control chosen in step 15 whenever the material box can have it.
  Foca(DBEdit1);
  // 38.
  DBEdit20Exit(nullptr);
  // These exit handlers are run as if the clerk had left the fields, which is why the pairs of
  // step 8 must be loaded by now.
  DBEdit38Exit(nullptr);
  DBEdit51Exit(DBEdit51);
  HabilitaAbaDifal();
  AtualizaIcmsDestacado();
  // 39.
  MostraPrevidencia();
  // 40.
  Habilita(Edt_ValorDiferencialAliquota, false, clInactiveBorder);
  // Does nothing unless the note is open and the item is being edited. It writes the differential
  // from the internal and origin rates, so it must follow step 7, and the automatic tick then
  // depends on that value being above 0.
  AtualizaDiferencialAliquota();
  MarcaDifAutomatico();
}

// Tall enough for the lower tabs when any shows, and kept on the screen.
void TF_Nota_Entrada_Detalhe_Item::AjustaForm() {
  // Reads the tabs' visibility, so it must run after the steps that set it.
  const bool abas = TabSheet2->TabVisible() || TabLoteValidade->TabVisible() || TabSheet1->TabVisible() ||
                    TS_Importacao->TabVisible();
  SetHeight(abas ? 742 : 510);
  if (Left() < 0) SetLeft(0);
  if (Top() < 0) SetTop(0);
  if (Left() + Width() > Screen->Width()) SetLeft(std::max(0, Screen->Width() - Width()));
  // Keeps 30 pixels free at the bottom. On a screen 900 high, a form of 742 at top 200 would reach
  // 942, past 870, and moves up to 128. A form too tall to fit is pinned at 0, so its title bar
  // stays reachable.
  if (Top() + Height() > Screen->Height() - 30) SetTop(std::max(0, Screen->Height() - Height() - 30));
}

// Applies the same limits while the form is moved, but without the 30 pixels, so it can be dragged
// right down to the bottom edge.
void TF_Nota_Entrada_Detalhe_Item::WMMove(TObject*) {
  if (Left() < 0) SetLeft(0);
  if (Top() < 0) SetTop(0);
  if (Left() + Width() > Screen->Width()) SetLeft(std::max(0, Screen->Width() - Width()));
  if (Top() + Height() > Screen->Height()) SetTop(std::max(0, Screen->Height() - Height()));
}

void TF_Nota_Entrada_Detalhe_Item::AtualizaCreditosEstoque(bool creditaIcms, bool substituicao, bool creditaIpi,
                                                           bool creditaPisCofins) {
  // PIS and COFINS share one flag. The order of the array is the order in which the click handlers
  // run.
  const std::pair<TDBCheckBox*, bool> caixas[] = {{cbIcms, creditaIcms},
                                                  {CBICMSST, substituicao},
                                                  {cbIpi, creditaIpi},
                                                  {cbPis, creditaPisCofins},
                                                  {cbCofins, creditaPisCofins}};
  // A box whose state changes runs its click handler; one that keeps it runs it directly.
  for (const auto& [caixa, marca] : caixas) {
    if (caixa->Checked() != marca)
      caixa->SetChecked(marca);
    else if (caixa->OnClick)
      caixa->OnClick(caixa);
  }
  // Marks the current tax situation as dealt with, so a later comparison of the pair finds no
  // change.
  sit_trib_Old = sit_trib_New;
}

// Material code, then the storage-shipment note when the category asks for one, then the
// supplier's code and the direct application, each after the last one shown.
void TF_Nota_Entrada_Detalhe_Item::PosicionaPaineisCodigo() {
  // With the product panel ending at 200 and a shipment panel 150 wide, the supplier panel starts
  // at 350 when the shipment note shows and at 200 when it doesn't, leaving no gap.
  const bool remessa = Detalhe->vRealizaApontamentoRetornoNotaRemessa == 1;
  pnlNotaSaida->SetVisible(remessa);
  int esquerda = pnlCodigoProduto->Left() + pnlCodigoProduto->Width();
  if (remessa) {
    pnlNotaSaida->SetLeft(esquerda);
    esquerda += pnlNotaSaida->Width();
  }
  pnlFabricante->SetLeft(esquerda);
  pnlAplicacaoDireta->SetLeft(esquerda + pnlFabricante->Width());
}
