// The items tab: the note's items in a read-only, multi-select grid, changed through the
// older item form, the defaults of a new item, the work after an item is saved (totals and
// automatic tax lines), and the rules for deleting items.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt/U_Item_Entrada_Registro.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_DetailGrid2.h"
#include "framework/ordena_grid.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <vector>

namespace {

// Columns absent from the dataset are skipped, so one list can serve a query that does not bring
// them all.
void Formata(TDataSet& d, std::initializer_list<const char*> campos, const std::string& formato) {
  for (const char* campo : campos)
    if (TField* f = d.FindField(campo)) f->DisplayFormat = formato;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaItens() {
  using F = TF_Nota_Entrada_Detalhe;
  // Must come first: it fills in the query's SQL, which the block below then alters.
  DeclaraItemEntrada(Q_Item_Entrada, Upd_Item_Entrada);
  // Here an item is listed by its codes alone: a material or warehouse missing from its
  // register shows without a name rather than hiding the item.
  {
    std::string sql = Q_Item_Entrada.SQL.Text();
    // The search text begins with two spaces, so inserting at p + 2 lands just before JOIN and
    // makes it "  LEFT JOIN". The match is literal: if the declared SQL changes its spacing or
    // aliases, nothing is replaced and no error is raised.
    for (const char* juncao : {"  JOIN NORVA_MAT.MATERIAL M ", "  JOIN NORVA_MAT.ALMOXARIFADO A "})
      if (const auto p = sql.find(juncao); p != std::string::npos) sql.insert(p + 2, "LEFT ");
    Q_Item_Entrada.SQL.SetText(sql);
  }
  // Changes are held in the cache until ApplyUpdates, so a Post or Delete alone does not reach the
  // database; AfterPost and the deletion loop apply them explicitly.
  Declara(Q_Item_Entrada, {.CachedUpdates = true,
                           .Update = &Upd_Item_Entrada,
                           .AfterOpen = Bind(this, &F::Q_Item_EntradaAfterOpen),
                           .AfterInsert = Bind(this, &F::Q_Item_EntradaAfterInsert),
                           .AfterEdit = Bind(this, &F::Q_Item_EntradaAfterEdit),
                           .BeforePost = Bind(this, &F::Q_Item_EntradaBeforePost),
                           .AfterPost = Bind(this, &F::Q_Item_EntradaAfterPost),
                           .BeforeDelete = Bind(this, &F::Q_Item_EntradaBeforeDelete),
                           .AfterDelete = Bind(this, &F::Q_Item_EntradaAfterDelete),
                           .AfterScroll = Bind(this, &F::Q_Item_EntradaAfterScroll)});
  b_exclui_item->SetCaption("Exclui   ");
  int esquerda = 4;
  for (TSpeedButton* b : {b_add_item, b_modifica_item, b_exclui_item, b_seleciona_tudo}) {
    // Buttons of 90 with a gap of 4 stand at 4, 98, 192 and 286.
    b->SetBounds(esquerda, 4, 90, 34);
    esquerda += 94;
  }
  DBGrid1->SetReadOnly(true);
  // Row selection and multi-select go together: ItensSelecionados reads the marked rows, and the
  // grid itself edits nothing.
  DBGrid1->SetOptions(DBGrid1->Options() + dgMultiSelect + dgRowSelect);
  SetColumns(DBGrid1, {
                          {.FieldName = "CODIGO_MATERIAL", .Title = "Produto", .Width = 56},
                          {.FieldName = "CODIGO_MATERIAL_FORNECEDOR", .Title = "Cód Fabricante", .Width = 80},
                          {.FieldName = "NOME_MATERIAL", .Title = "Nome", .Width = 220},
                          {.FieldName = "NOTA_REMESSA", .Title = "Nota Remessa", .Width = 70},
                          {.FieldName = "CODIGO_ALMOXARIFADO", .Title = "Almox.", .Width = 44},
                          {.FieldName = "QUANTIDADE_CONVERSAO", .Title = "Quantidade", .Width = 80},
                          {.FieldName = "UNIDADE_ENTRADA", .Title = "Und", .Width = 36},
                          {.FieldName = "VALOR_UNITARIO_ITEM", .Title = "Unitário", .Width = 80},
                          {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                          {.FieldName = "ICMS", .Title = "ICMS", .Width = 50},
                          {.FieldName = "PERCENTUAL_DESCONTO", .Title = "% Desconto", .Width = 64},
                          {.FieldName = "VALOR_DESCONTO", .Title = "Desconto", .Width = 70},
                          {.FieldName = "PERCENTUAL_ACRESCIMO", .Title = "% Acréscimo", .Width = 64},
                          {.FieldName = "VALOR_ACRESCIMO", .Title = "Acréscimo", .Width = 70},
                          {.FieldName = "VALOR_UNITARIO", .Title = "Custo Médio Unitário", .Width = 100},
                      });
  PopupItens = Add<TPopupMenu>(this, "PopupItens");
  // The menu and its shortcuts call the same handlers as the buttons, which is why the add, change
  // and delete handlers test their button's Enabled themselves.
  AddMenuItems(this, PopupItens->Items(),
               {{&Adiciona3, "Adiciona3", "Adiciona", "Ins", Bind(this, &F::b_add_itemClick)},
                {&Modifica3, "Modifica3", "Modifica", "Enter", Bind(this, &F::b_modifica_itemClick)},
                {&Exclui3, "Exclui3", "Exclui", "Ctrl+Del", Bind(this, &F::b_exclui_itemClick)},
                {&Seleciona3, "Seleciona3", "Seleciona", "", Bind(this, &F::B_SelecionarTodosClick)}});
  DBGrid1->SetPopupMenu(PopupItens);
  // Returns a row when at least one expiry lot of the item has its label printed; BeforeDelete
  // only asks whether the result is empty.
  Declara(Q_VerificaLoteValidade,
          {.Sql = "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.LOTE_VALIDADE\n"
                  " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND ETIQUETA_IMPRESSA = 1"});
}

// Gives null when the form pointer is null or of another type. AfterScroll tests for that; the
// other callers here use the result directly and so need the item form to exist.
TF_Nota_Entrada_Detalhe_Item* TF_Nota_Entrada_Detalhe::FormItem() const {
  return dynamic_cast<TF_Nota_Entrada_Detalhe_Item*>(F_Nota_Entrada_Detalhe_Item);
}

// The key is read again at each call, so the list follows a note that received its key only when
// it was saved. Reopening also moves the cursor, so callers that care must locate their row again.
void TF_Nota_Entrada_Detalhe::ReabreItens() {
  Q_Item_Entrada.Close();
  Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Item_Entrada.Open();
}

void TF_Nota_Entrada_Detalhe::b_add_itemClick(TObject*) {
  // Needed because the Ins shortcut arrives here without passing through the button.
  if (!b_add_item->Enabled()) return;
  // 1. The note row exists before its first item.
  GravaEEdita();
  // 2.
  FormItem()->NovoRegistro(Q_Item_Entrada);
  // 3. and 4.
  habilitaDesabilitaCampos();
  // Reads the items back from the database, so the grid shows what was stored rather than the rows
  // left in the query.
  ReabreItens();
}

void TF_Nota_Entrada_Detalhe::b_modifica_itemClick(TObject*) {
  if (!b_modifica_item->Enabled()) return;
  // 1.
  if (Q_Item_Entrada.IsEmpty()) Abort();
  TF_Nota_Entrada_Detalhe_Item* item = FormItem();
  // 2. The material of an existing item cannot change; its warehouse can.
  item->b_almoxarifado->SetEnabled(true);
  item->DBEdit11->SetEnabled(true);
  // Stays in force on the query after this edit; the next insert sets it back to false.
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = true;
  item->b_fornecedor->SetEnabled(false);
  // 3. The walk ends on the last selected row (the current one when none is selected).
  std::vector<double> selecionados = ItensSelecionados();
  // The keys come in grid order, so back() is the lowest selected row. With no selection the
  // cursor is not moved.
  if (!selecionados.empty()) Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(selecionados.back()));
  item->AlteraRegistro(Q_Item_Entrada);
  // 4. The first selected row ends current.
  ReabreItens();
  // Going backwards, the last Locate is for the first key: with 10, 20 and 30 selected it finds
  // 30, then 20, then 10, and 10 stays current.
  for (auto s = selecionados.rbegin(); s != selecionados.rend(); ++s)
    Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(*s));
}

// Returns the keys of the marked rows in the grid's order, or an empty vector when none is marked;
// callers then fall back on the current row.
std::vector<double> TF_Nota_Entrada_Detalhe::ItensSelecionados() {
  std::vector<double> chaves;
  if (DBGrid1->SelectedRowCount() == 0) return chaves;
  // The scan moves the query's cursor to test each row, so the starting position is kept and
  // restored afterwards.
  const TBookmark atual = Q_Item_Entrada.GetBookmark();
  for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next())
    if (DBGrid1->CurrentRowSelected())
      chaves.push_back(Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
  Q_Item_Entrada.GotoBookmark(atual);
  return chaves;
}

void TF_Nota_Entrada_Detalhe::ExcluiItemAtual() { FormItem()->ExcluiRegistro(Q_Item_Entrada); }

// Deletes the selection or the current row, then rebuilds what depends on the items: automatic
// taxes, the list, the note's value and totals, the distribution, and which fields are enabled.
void TF_Nota_Entrada_Detalhe::b_exclui_itemClick(TObject*) {
  if (Q_Item_Entrada.IsEmpty() || !b_exclui_item->Enabled()) return;
  TQuery& nota = *MainTable;
  const bool importada = nota.FieldByName("IMPORTADA").AsFloat() == 1;
  const std::vector<double> selecionados = ItensSelecionados();
  // 1. An imported note loses all its items or none.
  if (importada && static_cast<int>(selecionados.size()) != Q_Item_Entrada.RecordCount()) {
    MessageDlg(
        "Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\n"
        "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML",
        mtWarning, {mbOK});
    // Leaves before the tax regeneration and the totals, since nothing was deleted.
    return;
  }
  // With none or one marked, the current row is deleted through the item form. Only two or more
  // take the loop below with its single question.
  if (selecionados.size() < 2) {
    // 2.
    ExcluiItemAtual();
  } else if (MessageDlg("Deseja excluir todos os registros selecionados?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
    // 3. Rows deleted before a refusal stay deleted.
    try {
      for (auto s = selecionados.rbegin(); s != selecionados.rend(); ++s) {
        // A key no longer in the query is passed over, so the loop does not delete whichever row
        // happens to be current.
        if (!Q_Item_Entrada.Locate("SEQUENCIAL_ITEM_ENTRADA", Variant(*s))) continue;
        Q_Item_Entrada.Delete();
        // Each row is sent to the database and cleared from the cache before the next one, so a
        // later failure has only its own row left pending.
        Q_Item_Entrada.ApplyUpdates();
        Q_Item_Entrada.CommitUpdates();
      }
    } catch (...) {
      // Drops the pending deletion of the row that failed; rethrowing then skips the whole refresh
      // below. BeforeDelete's Abort comes through here as well.
      Q_Item_Entrada.CancelUpdates();
      throw;
    }
  }
  // 4.
  RegeneraTributacaoAutomatica();
  // Must precede the test below, which is to judge the stored items and not the query's state
  // after the deletions.
  ReabreItens();
  if (importada && Q_Item_Entrada.IsEmpty())
    MessageDlg(
        "Atenção!\r\nO XML desta Nota Fiscal deverá ser importado novamente para continuar a escrituração do mesmo",
        mtInformation, {mbOK});
  // 5.
  AtualizaValorNota();
  // The steps from the tax regeneration to here also run after a "no" in the question above.
  Valor_Total();
  AbreDistribuicao();
  habilitaDesabilitaCampos();
}

// Sets only how values are shown; the stored precision is unchanged. It is tied to the opening
// because the fields are looked up in the open dataset.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterOpen(TDataSet& d) {
  Formata(d,
          {"VALOR_TOTAL",
           "VALOR_IPI",
           "VALOR_MERCADORIA",
           "ICMS",
           "IPI",
           "PERCENTUAL_DESCONTO",
           "PERCENTUAL_ACRESCIMO",
           "VALOR_DESCONTO",
           "VALOR_ACRESCIMO",
           "VALOR_BASE_DEPRECIACAO_BEM",
           "VALOR_DEPRECIACAO_ACUMULADA",
           "BASE_CALCULO_ICMS_ST",
           "VALOR_ICMS_ST",
           "VALOR_ICMS_NFE",
           "BASE_CALCULO_ICMS",
           "VALOR_FRETE",
           "VALOR_IPI_NFE",
           "BASE_CALCULO_IPI",
           "BASE_CALCULO_COFINS",
           "VALOR_PIS_NFE",
           "VALOR_COFINS_NFE",
           "BASE_CALCULO_PIS",
           "BASE_CALCULO_ISS",
           "VALOR_ISS",
           "DESPESAS_ACESSORIAS",
           "DESPESAS_ADUANEIRAS",
           "IOF",
           "BASE_CALCULO_IMPORTACAO",
           "VALOR_IMPOSTO_IMPORTACAO",
           "BASE_CALCULO_ICMS_ST_RETIDO",
           "DESCONTO_NOTA",
           "VALOR_ICMS_ST_RETIDO",
           "IMPRIME_OBS_VALOR_ICMS",
           "IMPRIME_OBS_BASE_CALCULO_ICMS",
           "DIFAL_BASE_ICMS_DESTINO",
           "DIFAL_VALOR_ICMS_INICIO",
           "DIFAL_VALOR_ICMS_DESTINO",
           "DIFAL_VALOR_COMBATE_POBREZA",
           "BASE_DIFERENCIAL_ALIQUOTA",
           "DIFERENCIAL_ALIQUOTA",
           "VALOR_ICMS_DESTACADO_NFE",
           "VALOR_DIFERENCIAL_ALIQUOTA"},
          "###,###,##0.00");
  Formata(d, {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}, "###,###,##0.0000");
  Formata(d, {"QUANTIDADE_UND", "ICMS_DIFERIDO"}, ",0.0000");
  // The unit cost is a quotient and the unit price may carry many decimals, so both get seven
  // places, where the amounts get two.
  Formata(d, {"VALOR_UNITARIO"}, "###,##0.0000000");
  Formata(d, {"VALOR_UNITARIO_ITEM"}, ",0.0000000");
  Formata(d, {"CUSTO_MEDIO"}, "###,##0.000000");
  Formata(d, {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM"},
          ",0.00");
  Formata(d, {"VALOR_BASE_CIAP_BEM"}, ",0.000");
  Formata(d,
          {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS",
           "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
           "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "DIFAL_ALIQUOTA_ICMS_DESTINO",
           "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL",
           "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_ESTADO_ORIGEM"},
          "#0.00");
  Formata(d, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, "#0.0000");
  // Decided once per opening from the row current at that moment and applied to the whole column:
  // with a composition the boxes show two decimals, otherwise whole numbers. An empty list counts
  // as no composition.
  const bool composicao = !d.IsEmpty() && d.FieldByName("POSSUI_COMPOSICAO").AsFloat() != 0;
  Formata(d, {"QUANTIDADE_CAIXA"}, composicao ? ",0.00" : ",0");
}

// Both conditions must hold. It decides whether the IPI situation is filled with "003", on insert
// and, when blank, on edit.
bool TF_Nota_Entrada_Detalhe::PaisSemIpiProprio() const {
  // A note of another country than 55 at a company outside Paraguay (5860).
  return MainTable->FieldByName("CODIGO_PAIS").AsFloat() != 55 &&
         RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() != 5860;
}

// Prepares the item form and fills the new row's defaults. The order counts: later steps read or
// overwrite what earlier ones set, such as the intermediary type and the IPI situation.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterInsert(TDataSet& d) {
  TQuery& nota = *MainTable;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // Sets one number in all the listed columns; despite its name it is also used with 1.
  auto zera = [&](std::initializer_list<const char*> campos, double valor) {
    for (const char* campo : campos) d.FieldByName(campo).SetAsFloat(valor);
  };
  // 1.
  TF_Nota_Entrada_Detalhe_Item* formItem = FormItem();
  Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // Undoes the lock left by b_modifica_itemClick, without which the material of the new row could
  // not be entered.
  d.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
  formItem->b_fornecedor->SetEnabled(true);
  formItem->DBEdit11->SetEnabled(true);
  formItem->b_almoxarifado->SetEnabled(true);
  // 2.
  {
    auto credito = NovaConsulta(
        "Select /*PRG #1754*/ credita_ipi, credita_icms from norva_mat.categoria_nota_entrada\n"
        " where sequencial_categoria_entrada = :sequencial");
    credito->ParamByName("sequencial").SetValue(categoria);
    credito->Open();
    // The category decides the credits. Without a category row the item credits ICMS but not IPI.
    if (!credito->IsEmpty()) {
      d.FieldByName("CREDITA_ICMS").SetValue(credito->FieldByName("credita_icms").Value());
      d.FieldByName("CREDITA_IPI").SetValue(credito->FieldByName("credita_ipi").Value());
    } else {
      d.FieldByName("CREDITA_ICMS").SetAsFloat(1);
      d.FieldByName("CREDITA_IPI").SetAsFloat(0);
    }
  }
  // 3.
  zera({"CREDITA_PIS", "CREDITA_COFINS"}, 0);
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // The key is drawn at insertion, not at saving, so whatever refers to the item can use it before
  // the row is stored. A cancelled insertion leaves a gap in the sequence.
  d.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ProximaSequencia("norva_mat.sq_item_entrada"));
  // 4.
  zera({"VALOR_UNITARIO_ITEM",
        "PERCENTUAL_DESCONTO_ITEM",
        "VALOR_DESCONTO_ITEM",
        "VALOR_MERCADORIA",
        "APLICACAO_DIRETA",
        "VALOR_BASE_DEPRECIACAO_BEM",
        "VIDA_UTIL_BEM",
        "TAXA_DEPRECIACAO_BEM",
        "VALOR_DEPRECIACAO_ACUMULADA",
        "VALOR_BASE_CIAP_BEM",
        "VALOR_ORIGINAL_CIAP_BEM",
        "GERAR_CIAP_BEM",
        "CREDITA_ICMS_ST",
        "BASE_CALCULO_ICMS_ST",
        "ALIQUOTA_ICMS_ST",
        "ALIQUOTA_REDUCAO_ICMS_ST",
        "VALOR_ICMS_ST",
        "DESPESAS_ACESSORIAS",
        "TRIBUTACAO_ALTERADA_MANUAL",
        "ALIQUOTA_PERCENTUAL_PIS",
        "ALIQUOTA_PERCENTUAL_COFINS",
        "CREDITO_PRESUMIDO_PIS_COFINS",
        "VALOR_PIS_NFE",
        "VALOR_COFINS_NFE",
        "BASE_CALCULO_PIS",
        "BASE_CALCULO_COFINS",
        "VALOR_ISS",
        "ALIQUOTA_ISS",
        "BASE_CALCULO_ISS",
        "BASE_CALCULO_IMPORTACAO",
        "VALOR_IMPOSTO_IMPORTACAO",
        "DESPESAS_ADUANEIRAS",
        "IOF",
        "DESTACA_IPI_BASE_CALCULO_ICMS",
        "DESCONTO_NOTA",
        "VALOR_ICMS_ST_RETIDO",
        "IMPRIME_OBS_LIVROS"},
       0);
  // The two columns whose default is 1; adding them to the list above would turn that default off.
  zera({"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO"}, 1);
  // 5.
  d.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA")
      .SetValue(categoria.IsNull() ? Variant::Null()
                                   : BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "CREDITA_DIFERENCIAL_ALIQUOTA",
                                                "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria));
  // 6.
  zera({"IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
        "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1", "LIBERA_RETENCAO_PRINCIPAL",
        "LIBERA_RETENCAO_ADICIONAL", "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO",
        "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM", "VALOR_DIFERENCIAL_ALIQUOTA"},
       0);
  // Type 1 is neither of the two that step 13 looks for, so the intermediary fields start hidden.
  zera({"IMPORT_TIPO_INTERMEDIADOR"}, 1);
  // 7.
  if (PaisSemIpiProprio()) d.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("003");
  // 8.
  if (const TField* importacao = nota.FindField("IMPORTACAO"); importacao && importacao->AsFloat() == 1) {
    d.FieldByName("TIPO_DI").SetAsFloat(0);
    // The radio group is set by hand along with TIPO_DI, so the form and the row agree from the
    // start.
    formItem->cxDBRadioGroup2->SetItemIndex(0);
  }
  // 9. The last item's CFOP and ICMS situation.
  {
    // The highest key stands for the last item. The row being inserted is still only in the query,
    // so the search finds an earlier stored item, or none on the note's first one.
    auto ultimo = NovaConsulta(
        "SELECT /*PRG #1754*/ CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA FROM NORVA_MAT.ITEM_ENTRADA \n"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM NORVA_MAT.ITEM_ENTRADA\n"
        "                                   WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)");
    ultimo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    ultimo->Open();
    if (!ultimo->IsEmpty()) {
      if (!ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()) {
        d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
        // A value set by code does not raise the edit's exit event, so the handler is called
        // directly to do what typing the code would have done.
        formItem->DBEdit18Exit(formItem->DBEdit18);
      }
      // Each of the two codes is copied on its own: a null in one leaves that default alone and
      // does not hold back the other.
      if (!ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull())
        d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
    }
  }
  // 10.
  d.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetAsString("70");
  d.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetAsString("70");
  // 11.
  if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860)
    d.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("003");
  // 12.
  d.FieldByName("PREV_POSSUI_CONTRIBUICAO").SetAsFloat(0);
  // AfterPost may have locked the material edit for grid purchases; each new item starts with it
  // open.
  formItem->DBEdit1->SetReadOnly(false);
  formItem->DBEdit1->SetEnabled(true);
  formItem->DBEdit1->SetColor(clWindow);
  formItem->b_fornecedor->SetEnabled(true);
  // 13. The intermediary only for imports on account and order or by order.
  const double intermediacao = d.FieldByName("IMPORT_TIPO_INTERMEDIADOR").AsFloat();
  // Types 2 and 3 show the four controls. They are switched together, so label, edit, button and
  // name do not get out of step.
  const bool intermediador = intermediacao == 2 || intermediacao == 3;
  for (TControl* c : std::initializer_list<TControl*>{formItem->lblIntermediador, formItem->DBIntermediador,
                                                      formItem->b_Intermediador, formItem->DBTxtIntermediador})
    c->SetVisible(intermediador);
}

// Fills only a blank situation, so a code already chosen for the item survives; the insertion sets
// "003" without that test.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterEdit(TDataSet& d) {
  if (PaisSemIpiProprio() && Vazio(d.FieldByName("SITUACAO_TRIBUTARIA_IPI")))
    d.FieldByName("SITUACAO_TRIBUTARIA_IPI").SetAsString("003");
}

// Sends the saved item to the database, then brings the note up to date: discount, value, totals
// and automatic taxes. The item must be applied first, because the discount is summed by a query
// on the stored rows.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterPost(TDataSet&) {
  // The note's saves below commit the item form's transaction; that save still commits at
  // its end, so it gets a transaction again.
  TDatabase& db = Q_Item_Entrada.Database();
  // Remembered before anything is saved, since afterwards it could no longer be told whether the
  // caller had a transaction open.
  const bool emTransacao = db.InTransaction();
  // 1.
  Q_Item_Entrada.ApplyUpdates();
  Q_Item_Entrada.CommitUpdates();
  // 2. Items with their own discounts make the note's discount their sum.
  if (!DBEdit8->Enabled()) FormItem()->configurarCampoDesconto(0, 0, "S");
  // 3.
  AtualizaValorNota();
  Valor_Total();
  // 4.
  {
    // A null setting counts as no grid purchase. With the setting at 1 both the material edit and
    // its search button are locked; otherwise both are opened.
    const Variant compraGrade = RetornaConfig("COMPRA_GRADE");
    const bool grade = !compraGrade.IsNull() && compraGrade.AsFloat() == 1;
    FormItem()->DBEdit1->SetReadOnly(grade);
    FormItem()->b_fornecedor->SetEnabled(!grade);
  }
  // 5. Entry dates before the cost system's start are locked.
  {
    const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
    const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
    // The date stays editable if either date is missing. With a start of 1 March, an entry on 10
    // February is locked while one on 1 March itself is not.
    DBDateEdit1->SetEnabled(!(!inicio.IsNull() && !entrada.IsNull() && inicio.AsDateTime() > entrada.AsDateTime()));
  }
  // 6.
  RegeneraTributacaoAutomatica();
  // 7.
  FormItem()->Q_SeriePlaca.Close();
  // The parameter takes the key of the item just saved, between closing and opening, so the series
  // and plates shown belong to it.
  FormItem()
      ->Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA")
      .SetAsFloat(Q_Item_Entrada.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
  FormItem()->Q_SeriePlaca.Open();
  // 8.
  AtualizaValorNota();
  // Restarts only when there was a transaction on entry and the saves ended it, so a caller
  // without one does not receive one.
  if (emTransacao && !db.InTransaction()) db.StartTransaction();
}

// An Abort here stops the deletion. The questions therefore come first: the blocks in step 3
// commit, and a refusal after them could not bring the related rows back.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaBeforeDelete(TDataSet& d) {
  const double item = d.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat();
  // 1. and 2.: both questions before any row goes.
  Q_VerificaLoteValidade.Close();
  Q_VerificaLoteValidade.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(item);
  Q_VerificaLoteValidade.Open();
  if (!Q_VerificaLoteValidade.IsEmpty() &&
      MessageDlg("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas "
                 "deverão ser substituídas!Deseja continuar?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  {
    // Searched by material and note, not by item, so the question also comes up when the
    // adjustment was made for another item with the same material.
    auto ajuste = NovaConsulta(
        "select 1\n  from norva_mat.conta_corrente_estoque_ajuste \n"
        " where codigo_material = :codigo_material and sequencial_nota_entrada = :sequencial_nota_entrada");
    ajuste->ParamByName("codigo_material").SetAsFloat(d.FieldByName("CODIGO_MATERIAL").AsFloat());
    ajuste->ParamByName("sequencial_nota_entrada").SetAsFloat(ChaveNota());
    ajuste->Open();
    if (!ajuste->IsEmpty() &&
        MessageDlg("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído "
                   "também. Deseja Continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      Abort();
  }
  // 3. Each in a block of its own that commits.
  for (const char* tabela :
       {"NORVA_MAT.ITEM_ENTRADA_ADICAO", "NORVA_MAT.ITEM_ENTRADA_BEM", "NORVA_FIS.LOCALIZACAO_BEM"}) {
    // A table name cannot be a bind parameter, so it is joined into the text from the fixed list
    // above; the item's key is bound.
    auto bloco = NovaConsulta(std::string("BEGIN\n  DELETE FROM ") + tabela +
                              " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;");
    bloco->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(item);
    // These deletions stay even if the item's own deletion fails afterwards, because CancelUpdates
    // reaches only the query's cache.
    bloco->ExecSQL();
  }
  FormItem()->excluirCiapItem(item);
  // 4.
  if (!DBEdit8->Enabled()) {
    // The item is still stored at this point, so the sum with key 0 includes it and its discount
    // is passed as a negative. With 10 and 30 stored, deleting the first gives 40 - 10 = 30;
    // deleting the last one gives 0, which opens the note's discount again. OldValue is used
    // because the stored value is what the sum holds.
    const Variant antigo = d.FieldByName("VALOR_DESCONTO_ITEM").OldValue();
    FormItem()->configurarCampoDesconto(0, -(antigo.IsNull() ? 0.0 : antigo.AsFloat()), "S");
  }
}

// Edit1 is filled by hand with the current row's supplier code. The form is tested for null, as
// the query can scroll while there is no item form.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterScroll(TDataSet& d) {
  if (TF_Nota_Entrada_Detalhe_Item* item = FormItem())
    if (const TField* codigo = d.FindField("CODIGO_MATERIAL_FORNECEDOR")) item->Edit1->SetText(codigo->AsString());
}

void TF_Nota_Entrada_Detalhe::Q_Item_EntradaAfterDelete(TDataSet& d) {
  // Runs after each deletion but acts only when no item is left; until then the rate difference
  // titles are kept.
  if (d.IsEmpty()) excluiTitulosPagarDifal(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat(), ChaveNota());
}

// Removes the payable titles raised for the note's rate difference, provided the company is set to
// generate them.
void TF_Nota_Entrada_Detalhe::excluiTitulosPagarDifal(double CodigoEmpresa, double SequencialNota) {
  const Variant gera = BuscaCampo("NORVA_MAT.PARAMETRO_MATERIAIS", "NVL(GERAR_TITULO_PAGAR_DIFAL, 0)", "CODIGO_EMPRESA",
                                  "", Variant(CodigoEmpresa));
  // Null means that the company has no parameter row, as the NVL already turns an empty setting
  // into 0; both cases leave the titles alone.
  if (gera.IsNull() || gera.AsFloat() != 1) return;
  // The subquery narrows the deletion to titles tied to tax lines of type 4 and tax 1 with a rate
  // difference filled in; the note's other titles remain.
  auto apaga = NovaConsulta(
      "DELETE /*PRG #1754*/ FROM NORVA_FIN.TITULO_PAGAR T\n"
      " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IN (SELECT E.SEQUENCIAL_TRIBUTACAO_ENTRADA\n"
      "         FROM NORVA_MAT.TRIBUTACAO_ENTRADA E\n"
      "        WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND E.CODIGO_TIPO_TRIBUTACAO = 4\n"
      "          AND E.CODIGO_TIPO_IMPOSTO = 1 AND E.DIFERENCIAL_ALIQUOTA IS NOT NULL)");
  // The name occurs twice in the statement, and this one assignment by name is meant for both
  // places.
  apaga->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  apaga->ExecSQL();
}
