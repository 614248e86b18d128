// The item form's life: creation, the decisions taken each time it is shown (situation,
// country, category, configuration), its release, and the automatic entry-tax mode.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/formato_campos.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

namespace {

// Prepares the item form each time it is shown and releases what it created. FormCreate publishes
// the form and creates the companion forms that do not exist yet; FormDestroy frees them. FormShow
// is one ordered sequence: it reads item, note, category and configuration, loads the Old and New
// pairs, then settles which edits and tabs are open, with later steps overriding earlier ones. Its
// closing calls apply the DIFAL, relieved ICMS and automatic entry-tax rules, which rely on the
// state set before them.
void Liga(TControl* c, bool ligado, TColor corDesligado = clMenu) {
  c->SetEnabled(ligado);
  c->SetColor(ligado ? clWindow : corDesligado);
}

// For these letters step 3 of FormShow opens no controls, and the highlighted ICMS edit stays
// closed.
bool SomenteLeitura(const std::string& s) { return s == "C" || s == "F" || s == "O" || s == "R"; }

}  // namespace

// The note is read through the list form's query, so that form has to be alive for as long as this
// one is used.
TQuery& TF_Nota_Entrada_Detalhe_Item_Novo::Nota() { return F_Nota_Entrada_Novo->Q_Nota_Entrada(); }

// Only the first letter counts; a blank situation gives a blank string, which the tests here treat
// as open.
std::string TF_Nota_Entrada_Detalhe_Item_Novo::SituacaoNota() { return Copy(Texto(Nota(), "SITUACAO"), 1, 1); }

void TF_Nota_Entrada_Detalhe_Item_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // From here other code can reach this form through the global reference; FormDestroy ends that
  // by resetting publicacao_.
  publicacao_ = std::make_unique<TPublicaFormulario<INotaEntradaDetalheItem>>(::F_Nota_Entrada_Detalhe_Item_Novo, this);
  // Created only when absent, and with a null component in place of an owner, which is why
  // FormDestroy has to free it.
  if (!F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo =
        NewComponent<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo>(static_cast<TComponent*>(nullptr), this);
  if (!F_NotaEntradaDetalheItemAdicao_Novo)
    F_NotaEntradaDetalheItemAdicao_Novo =
        NewComponent<TF_NotaEntradaDetalheItemAdicao_Novo>(static_cast<TComponent*>(nullptr), this);
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto) NewComponent<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy(TObject*) {
  // The viewer clears its own reference when it goes.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto) F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo->Free();
  if (F_NotaEntradaDetalheItemAdicao_Novo) F_NotaEntradaDetalheItemAdicao_Novo->Free();
  publicacao_.reset();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow(TObject* Sender) {
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  const std::string situacao = SituacaoNota();
  FormataCamposSemFormato(item);
  item.DisableControls();
  item.EnableControls();  // the edits show the formats

  // 1.
  ValorUnitarioAntigo = Num(item, "VALOR_UNITARIO");
  Q_FormatoICMSSTRetido.Close();
  Q_FormatoICMSSTRetido.Open();
  // Stays false while the pairs and the taxation type are loaded, and turns true before step 9
  // evaluates the situation.
  executaVerificaSituacao = false;
  vCalculaQtdeEstoque = true;
  // Cleared so that this item does not inherit the previous item's taxation;
  // CalculaDesoneracaoItem chooses its formula from these values.
  V_CodigoTipoTributacao = V_Diferimento = V_CodigoTipoReducao = 0;
  V_CodigoSituacaoTributaria.clear();
  TF_Nota_Entrada_Detalhe_Novo* telaNota = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  // Active is tested first because a closed dataset cannot be asked whether it is empty; closed
  // counts as empty.
  const auto Vazia = [](TQuery& q) { return !q.Active() || q.IsEmpty(); };

  // 2. An auxiliary stock quantity is typed when the occurrence report has no items shipped whole.
  bool semItensBoletim = false;
  if (detalhe && detalhe->vInformarQtdeAuxMovEstoque() == 1 && telaNota) {
    TQuery& itensBo = telaNota->Q_ItemPedidoBO;
    itensBo.Close();
    // FindParam gives null when the statement lacks the parameter, so the step is skipped instead
    // of raising. Without a report the id goes in as 0.
    if (TParam* p = itensBo.Params().FindParam("ID_BOLETIM_OCORRENCIA_DEV"))
      p->SetAsFloat(Vazia(telaNota->Q_BO) ? 0 : telaNota->Q_BO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat());
    if (TParam* p = itensBo.Params().FindParam("SEQUENCIAL_NOTA_ENTRADA"))
      p->SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_ENTRADA"));
    itensBo.Open();
    semItensBoletim = itensBo.IsEmpty();
    if (semItensBoletim) vCalculaQtdeEstoque = false;
  }

  // 3. Editability by situation.
  if (!SomenteLeitura(situacao)) {
    if (Num(nota, "IMPORTADA") == 1) {
      // Both panels are closed as a whole and the three edits are opened afterwards; in the other
      // order they would be closed again.
      HabilitaControles(pnlCodigo, false);
      HabilitaControles(pnlValores, false);
      for (TWinControl* c : std::initializer_list<TWinControl*>{DBLookupComboBox1, DBEdit19, DBEdit15}) {
        c->SetEnabled(true);
        HabilitaCampo(c, true);
      }
    } else {
      for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, PageControl1, pnlCodigo, pnlValores})
        HabilitaControles(c, true);
      DBLCBFormatoICMSST->SetEnabled(true);
    }
  }

  // 4. Country layout.
  const bool paisIva = F_Nota_Entrada_Novo->Q_ConfigNorva().FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860;
  // The IVA layout and the tax tabs exclude each other, so each SetVisible here has its
  // counterpart in TabIVA below.
  for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->SetVisible(!paisIva);
  Label10->SetTop(paisIva ? 17 : 68);
  DBEdit10->SetTop(paisIva ? 13 : 64);
  GroupBox2->SetHeight(paisIva ? 45 : 89);
  for (TTabSheet* aba : {TabSheet10, TSICMSST, TabSheet12, TabSheet13, TabSheet14}) aba->SetTabVisible(!paisIva);
  TabIVA->SetTabVisible(paisIva);
  PageControl4->SetActivePage(paisIva ? TabIVA : TabSheet10);

  // Guards the field writes below, which would fail on a dataset in browse state. Step 5 fills the
  // origin rate only when it is null, so a stored 0 is kept.
  const bool editando = item.State() == dsEdit || item.State() == dsInsert;
  // 5.
  if (editando && item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").IsNull() && Num(item, "ALIQUOTAESTADOORIGEM") > 0)
    item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(Num(item, "ALIQUOTAESTADOORIGEM"));

  // 6. The remembered pairs.
  valor_total_Old = valor_total_New = Num(item, "VALOR_MERCADORIA");
  valor_frete_Old = valor_frete_New = Num(item, "VALOR_FRETE");
  quantidade_Old = quantidade_new = Num(item, "QUANTIDADE_CONVERSAO");
  valor_unitario_Old = valor_unitario_new = Num(item, "VALOR_UNITARIO_ITEM");
  valor_ipi_Old = valor_ipi_New = Num(item, "VALOR_IPI");
  desconto_Old = desconto_New = Num(item, "PERCENTUAL_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = Num(item, "QUANTIDADE_CAIXA");
  base_Old = base_New = Num(item, "BASE_CALCULO_ICMS");
  aliq_Old = aliq_New = Num(item, "ICMS");
  aliq_red_Old = aliq_red_New = Num(item, "REDUCAO_ICMS");
  qtd_compra_old = qtd_compra_new = Num(item, "QUANTIDADE_CONVERSAO");
  qtd_estoque_old = qtd_estoque_new = Num(item, "QUANTIDADE_UND");
  sit_trib_Old = sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  sitTribIPIOld = sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  valorDescontoOld = valorDescontoNew = Num(item, "VALOR_DESCONTO_ITEM");
  valorBaseCiapOld = valorBaseCiapNew = Num(item, "VALOR_BASE_CIAP_BEM");
  Custo_medio_unit_old = Custo_medio_unit_new = Num(item, "VALOR_UNITARIO");
  aliq_Desoneracao_Old = aliq_Desoneracao_New = Num(item, "ALIQUOTA_DESONERACAO");
  aliq_estado_origem_old = aliq_estado_origem_new = Num(item, "ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = Num(item, "ALIQUOTA_ICMS_INTERNO");

  // 7.
  V_CodigoTipoTributacao = Trim(sit_trib_Old).empty() ? -1 : static_cast<int>(Num(item, "CODIGO_TIPO_TRIBUTACAO"));
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  executaVerificaSituacao = true;

  // 8. The category.
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  Q_Categoria.Open();
  // Without a category row each option reads as 0, so what depends on it stays off.
  const auto Categoria = [&](const char* campo) { return Q_Categoria.IsEmpty() ? 0.0 : Num(Q_Categoria, campo); };
  const bool pauta = Categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1;
  ckbBaseICMSPauta->SetVisible(pauta);
  ckbBaseICMSSTPauta->SetVisible(pauta);

  // 9.
  if (item.State() == dsEdit) verifica_situacao(sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old);

  // 10, 11.
  Cfop_Old = CFOP_new = Num(item, "CODIGO_NATUREZA_OPERACAO");
  codBemOld = codBemNew = Num(item, "CODIGO_BEM_INICIAL");
  plano_contas_unificado = RetornaConfig("plano_contas_unificado").AsInteger();
  Panel5->SetVisible(plano_contas_unificado == 1);
  cxGridDistribuicao->ColumnByFieldName("CODIGO_EMPENHO")
      ->SetTitleCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");

  // 12, 13.
  if (item.State() != dsEdit) cbTipoAplicacao->SetEnabled(true);
  DBEdit1->SetEnabled(true);
  if (detalhe && detalhe->solicita_boletim_ocorrencia() == 0) {
    // With no occurrence report in the note, the warehouse can be chosen only while the item is
    // new.
    const bool novo = item.State() == dsInsert;
    Liga(DBEdit11, novo);
    b_almoxarifado->SetEnabled(novo);
  }

  // 14. A category that moves no stock, without orders or occurrence reports, carries no
  // quantities or prices.
  const bool semEstoque = detalhe && detalhe->Estoque() == 0 &&
                          (!telaNota || Vazia(telaNota->Q_Ordem_Compra_Entregue)) &&
                          (!telaNota || Vazia(telaNota->Q_BO));
  // Step 35 sets DBEdit12 and DBEdit17 again and repeats the stock condition; a change here has to
  // be made there too.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit19, DBEdit13, DBEdit3, DBEdit12, DBEdit17})
    Liga(c, !semEstoque);
  // The closed edits could otherwise keep earlier figures that the user can no longer correct.
  if (semEstoque && editando)
    for (const char* campo : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                              "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
      item.FieldByName(campo).SetAsFloat(0);

  // 15. Material edit by size-grid purchasing.
  const bool compraGrade = RetornaConfig("compra_grade").AsInteger() == 1;
  // Comes after step 13, which enables DBEdit1 in every case; under size-grid purchasing an
  // existing item keeps its material.
  if (compraGrade && item.State() == dsEdit) {
    Liga(DBEdit1, false);
    b_fornecedor->SetEnabled(false);
  } else {
    Liga(DBEdit1, true);
    b_fornecedor->SetEnabled(item.State() == dsInsert || !item.FieldByName("CODIGO_MATERIAL").ReadOnly);
  }

  // 16. A new item has no books observation yet.
  if (item.State() == dsInsert) {
    HabilitaObservacaoLivros(false);
    dbCheckImprimeObsLivros->SetEnabled(false);
  }

  // 17, 18.
  FirstTabField = DBEdit1->Enabled()    ? static_cast<TWinControl*>(DBEdit1)
                  : DBEdit11->Enabled() ? static_cast<TWinControl*>(DBEdit11)
                                        : static_cast<TWinControl*>(DBEdit13);
  if (editando && Trim(item.FieldByName("UTILIZACAO").AsString()).empty())
    item.FieldByName("UTILIZACAO").SetAsString("C");
  // FirstTabField was chosen just above from the enabled states left by steps 13 and 15, so the
  // base class runs only after those are settled.
  TF_DetailGrid2::FormShow(Sender);

  // 19.
  Q_Unidade.Close();
  Q_Unidade.ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  Q_Unidade.Open();
  AbreLocalizacaoBem();
  AbreAdicao();
  for (TQuery* q : {&Q_Objeto_Custo_Empenho, &Q_Total_Custo}) {
    q->Close();
    q->Open();
  }
  // Unlike quantidade_Old, this copy is rounded to 4 places: 2.00004 is remembered as 2.
  Qtde_Old = Redonda(Num(item, "QUANTIDADE_CONVERSAO"), 4);
  UNIDADE_MEDIDA_OLD = Texto(item, "CODIGO_UNIDADE_MEDIDA");
  ValorAntigo = 0;
  Novo = false;

  // 20, 21, 22. Distribution, lots and boxes.
  TabSheet2->SetTabVisible(Categoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 || Num(item, "APLICACAO_DIRETA") == 1);
  // Called directly, so the distribution page is prepared whether or not its tab is the active
  // one.
  if (TabSheet2->TabVisible()) TabSheet2Show(TabSheet2);
  TabLoteValidade->SetTabVisible(Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 &&
                                 situacao != "C" && situacao != "R" && situacao != "O");
  for (TQuery* q : {&Q_LoteValidade, &Q_TotalLote}) {
    q->Close();
    // The item's number has to be set between Close and Open, or the lots and totals of the
    // previous item would be fetched.
    q->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    q->Open();
  }
  ClickAdicionaFlag = false;
  const bool caixas = Categoria("UTILIZA_QUANTIDADE_CAIXA") == 1;
  Label23->SetVisible(caixas);
  DBEdit19->SetVisible(caixas);

  // 23. A note made outside these screens keeps its header and distribution.
  const bool origemExterna = Texto(nota, "ORIGEM") == "R";
  // Disabling a parent blocks the controls inside it without altering their own enabled states.
  Panel1->SetEnabled(!origemExterna);
  TabSheet2->SetEnabled(!origemExterna);
  LayoutLote(origemExterna);

  // 24. Only a service takes details.
  if (item.State() == dsEdit) {
    // The type is looked up by the item's material code; only "S" opens the details memo.
    const bool servico = BuscaCampo("NORVA_MAT.MATERIAL", "TIPO_MATERIAL", "CODIGO_MATERIAL", "",
                                    item.FieldByName("CODIGO_MATERIAL").Value())
                             .AsString() == "S";
    Liga(DBMemo1, servico);
  }

  // 25. Code panels left to right.
  PosicionaPainelNotaRemessa();

  // 26. A foreign supplier of a Brazilian company: no taxation group.
  GroupBox1->SetVisible(!(Num(nota, "CODIGO_PAIS") != 55 && !paisIva));

  // 27. Asset control.
  controle_patrimonial = static_cast<int>(Categoria("CONTROLE_PATRIMONIAL"));
  if (controle_patrimonial != 1) {
    for (TTabSheet* aba : {TabSheet1, TabSheet7, TabSheet9}) aba->SetTabVisible(false);
    vOperacaoControlePatrimonial.clear();
  } else {
    TabSheet1->SetTabVisible(true);
    // The query has a row here, because Categoria would have given 0 for an empty one and taken
    // the other branch.
    vOperacaoControlePatrimonial = Copy(Q_Categoria.FieldByName("OPERACAO_CONTROLE_PATRIMONIAL").AsString(), 1, 1);
    LayoutPatrimonio();
  }

  // 28, 29.
  if (TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
  PageControl4->SetActivePage(paisIva ? TabIVA : TabSheet10);
  TS_Importacao->SetTabVisible(Categoria("IMPORTACAO") == 1);

  // 30. Closed and awaiting notes are read only.
  const bool bloqueada = situacao == "F" || situacao == "O";
  // Steps 13 to 15 enable edits without looking at the situation, so this lock has to follow them.
  if (bloqueada) {
    HabilitaControles(Panel1, false);
    HabilitaControles(PageControl1, false);
    DBLCBFormatoICMSST->SetEnabled(false);
  }
  for (TComponent* c : std::initializer_list<TComponent*>{B_Novo, B_Grava})
    static_cast<TControl*>(c)->SetEnabled(!bloqueada);
  Novo1->SetEnabled(!bloqueada);
  Grava1->SetEnabled(!bloqueada);

  // 31. The instalments as stored.
  if (editando && item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat() > 0)
    item.FieldByName("NUMERO_PARCELA_CIAP_BEM")
        .SetValue(BuscaCampo("NORVA_MAT.ITEM_ENTRADA", "NUMERO_PARCELA_CIAP_BEM", "SEQUENCIAL_ITEM_ENTRADA", "",
                             item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()));

  // 32.
  if (item.State() != dsInsert) AbreSeriePlaca();

  // 33. The size follows the lower pages.
  AjustaForm();
  validaBaseCiap = true;

  // 34. The intermediary lines as the item has them.
  LayoutImportacao(false);

  // 35. A discount typed on the note excludes item discounts.
  if (detalhe && detalhe->DBEdit8()) {
    TDBEdit* descontoNota = detalhe->DBEdit8();
    // Item discounts stay open when the note's discount edit is closed or its discount is zero. A
    // discount of 50 in an enabled edit closes both item edits.
    const bool itemDesconta = !descontoNota->Enabled() || Num(nota, "DESCONTOS") == 0;
    Liga(DBEdit12, itemDesconta && !semEstoque);
    Liga(DBEdit17, itemDesconta && !semEstoque);
  }

  // 36.
  old_total_item = new_total_item = item.State() == dsInsert ? 0 : Num(item, "VALOR_MERCADORIA");

  // 37.
  btnDespesa->SetEnabled(b_exc_obj_custo_empenho->Enabled());

  // 38. The stock quantity is derived unless the auxiliary quantity is typed.
  if (detalhe && detalhe->vInformarQtdeAuxMovEstoque() == 1 && semItensBoletim) {
    DBTxtQdtEstoque->SetReadOnly(false);
    DBTxtQdtEstoque->SetTabStop(true);
    DBTxtQdtEstoque->SetColor(clWindow);
    DBTxtQdtEstoque->Font()->SetColor(clWindowText);
    DBTxtQdtEstoque->Font()->SetStyle({});
    // Overrides step 22, which may have shown the box quantity because of the category.
    Label23->SetVisible(false);
    DBEdit19->SetVisible(false);
    if (editando) item.FieldByName("QUANTIDADE_CAIXA").Clear();
    // The pair is loaded again after the clearing, so the emptied quantity does not look like a
    // change made by the user.
    qtde_caixas_Old = qtde_caixas_New = Num(item, "QUANTIDADE_CAIXA");
    vCalculaQtdeEstoque = false;
  } else {
    DBTxtQdtEstoque->SetReadOnly(true);
    DBTxtQdtEstoque->SetTabStop(false);
    DBTxtQdtEstoque->SetColor(clBtnFace);
    DBTxtQdtEstoque->Font()->SetColor(clNavy);
    DBTxtQdtEstoque->Font()->SetStyle({fsBold});
    // The other branch also restores read-only state, color and font, since the same form may have
    // been shown before with the quantity open for typing.
    vCalculaQtdeEstoque = true;
  }

  // 39, 40.
  ExibeLiberacoesESituacoes();
  HabilitaAbaDifal();
  LayoutPrevidencia();
  VerificaImpostoEntradaAutomatico();
  CopiaIcmsDestacado();
  if (item.State() == dsInsert)
    HabilitaObservacaoLivros(false);
  else
    HabilitaObservacaoLivros(dbCheckImprimeObsLivros->Checked());
  // Reads the release check box as it now stands to open or close the value edit; a missing
  // category counts as no special regime.
  HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao,
                            Q_Categoria.IsEmpty() ? 0 : Num(Q_Categoria, "POSSUI_REGIME_ESPECIAL"),
                            chkLiberadaValorDesoneracao);
  // Does nothing for a locked note or an item not being edited; otherwise it stores the difference
  // and sets the credit mark.
  CalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int TipoTributacao) {
  const std::string s = SituacaoNota();
  // Type 1 and the -1 of a blank CST keep the edit closed; 0 and 2 upward open it unless the note
  // is locked.
  const bool habilita = !SomenteLeitura(s) && TipoTributacao >= 0 && TipoTributacao != 1;
  Edt_ValorIcmsDestacadoNfe->SetEnabled(habilita);
  Edt_ValorIcmsDestacadoNfe->SetReadOnly(!habilita);
  Edt_ValorIcmsDestacadoNfe->SetColor(habilita ? clWindow : clMenu);
  Edt_ValorIcmsDestacadoNfe->Font()->SetColor(habilita ? clBlack : clWindowText);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {
  const double categoria = Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  std::unique_ptr<TQuery> q;
  AbreConsulta(q,
               "SELECT /*PRG #1757*/ NVL(DEVOLUCAO, 0) DEVOLUCAO, IMPRIME_NOTA_DEVOLUCAO, NOTA_TRANSFERENCIA_ICMS,"
               " NFE_ESTORNO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " +
                   FormatFloat("0", categoria));
  // A category that is not found counts as not being a return.
  const bool devolucao = !q->IsEmpty() && q->FieldByName("DEVOLUCAO").AsFloat() != 0;
  // The flag and the button are switched off before the early exits, so leaving early cannot keep
  // the mode of the previous item.
  vImpostoEntradaAutomatico = false;
  btnVisualizaRegrasImpostos->SetVisible(false);
  if (devolucao || !ImpostoEntradaAutomatico()) return;
  vDataImpostoEntradaAutomatico = InicioImpostoEntradaAuto();
  const TDateTime entrada = Nota().FieldByName("DATA_ENTRADA").AsDateTime();
  // The casts drop the time of day, so an entry at 08:00 on the starting day qualifies even if the
  // start is stored as noon. A null start sets no lower limit.
  if (!vDataImpostoEntradaAutomatico.IsNull() &&
      static_cast<long>(entrada) < static_cast<long>(vDataImpostoEntradaAutomatico.AsDateTime()))
    return;
  vImpostoEntradaAutomatico = true;
  btnVisualizaRegrasImpostos->SetVisible(true);
  // Reached only when the mode applies, with the flag already true for whatever the call consults.
  BloqueiaImpostosEntrada();
}
