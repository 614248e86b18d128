// The detail form's locking by the note's situation and content, the tab changes that
// generate on the server, the freight defaults of a category, and the handlers of the
// header's date, value and partner fields.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/module_query.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// Reopens a child query of the note for its key.
void AbreDaNota(TQuery& q, const TQuery& nota) {
  // Callers that want to keep rows already loaded test Active() first; the others call this
  // directly to force a fresh read.
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  q.Open();
}

// The comparison is on exact text: "57" matches, while "057" or an empty model does not.
bool ModeloDeTransporte(const std::string& modelo) { return modelo == "57" || modelo == "63" || modelo == "67"; }

}  // namespace

// Status true opens the form for editing and false locks it. The steps go from whole areas to
// single controls, and later steps deliberately override earlier ones, so moving an exception
// above its area's pass would undo it.
void TF_Nota_Entrada_Detalhe::ativaDesativaTela(bool status) {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  const std::string situacao = Situacao();
  // 1.
  b_conferir_nota->SetCaption(status ? "&Fechar Nota" : "&Reabrir Nota");
  FecharNota1->SetCaption(status ? "Fechar Nota" : "Reabrir Nota");
  // 2.
  for (TWinControl* area :
       std::initializer_list<TWinControl*>{Panel1, TabSheetDados, PanelItens, gbPesquisa, DBGrid1, GrIcmsIpi,
                                           GrOutrosImpostos, TabSheetFrete, GrCusto, PanelTitulos, DBGrid2})
    HabilitaControles(area, status);
  DBGrid1->SetEnabled(status);
  DBGrid2->SetEnabled(status);
  cbCampoPesq->SetEnabled(status);
  Edit1->SetEnabled(status);
  // 3. A fixed-asset credit note has no payables of its own.
  if (status && v_credito_icms_ativo_permanente == 1) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->SetEnabled(false);
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(false);
  }
  // 4.
  for (TWinControl* area :
       std::initializer_list<TWinControl*>{TabSheetConferencia, TabSheetEquipamento, TabInvoice, PanelAnexos})
    HabilitaControles(area, status);
  // 5. Related documents are typed only where the category allows it.
  if (situacao != "F") {
    // A note without a category skips the lookup and counts as not allowed, as does a category
    // whose flag is null or anything but "1". In situation F the tab keeps the state it had.
    const Variant manual =
        nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()
            ? Variant::Null()
            : BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "PERMITIR_DIGITACAO_MANUAL",
                         "SEQUENCIAL_CATEGORIA_ENTRADA", "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    HabilitaControles(tsDocumentosRelacionados, !manual.IsNull() && manual.AsString() == "1");
  }
  // 6.
  Panel1->SetEnabled(status);
  // 7. A locked note can still be looked at.
  if (!status) {
    // These come after the area passes, which would switch the buttons off again.
    b_modifica_item->SetEnabled(true);
    b_ModificaCusto->SetEnabled(true);
    if (v_credito_icms_ativo_permanente != 1) b_modifica_vencimento->SetEnabled(true);
  }
  // 8.
  b_baixar->SetEnabled(situacao == "V" && !b_reabrir->Enabled());
  BaixarDivergncias1->SetEnabled(situacao == "V");
  ReabrirDivergncias1->SetEnabled(false);
  btnProtocolo->SetEnabled(situacao == "F");
  Protocolo1->SetEnabled(situacao == "F");
  // 9.
  const bool contrato = situacao == "A" || situacao == "D";
  for (TControl* c :
       std::initializer_list<TControl*>{DBEditContrato, b_contrato, DBEditParcela, b_parcela, DBDateVencimentoParcela})
    c->SetEnabled(contrato);
  // 10. belongs to the other-taxes area, which keeps its own buttons.
  // 11. An imported note keeps the document's data.
  const bool importada = nota.FieldByName("IMPORTADA").AsInteger() == 1;
  if (!importada) {
    if (contrato) b_add_ordem->SetEnabled(true);
  } else {
    // The lock ignores status, so these panels stay closed even on an imported note that is
    // otherwise open.
    for (TWinControl* area :
         std::initializer_list<TWinControl*>{panel_propriedade, PnlControleTimbrado, Panel24, tbsTransporte,
                                             tbsContabil, PnlQuantVol, tbsEnergia, PnRecepcao, PnlContaCorrente})
      HabilitaControles(area, false);
    b_add_item->SetEnabled(false);
    // The IPI value is the one header value the clerk may still correct.
    if (!situacao.empty() && situacao[0] != 'C' && situacao[0] != 'F' && situacao[0] != 'R') {
      DBEditValorIPI->SetEnabled(true);
      DBEditValorIPI->SetReadOnly(false);
    }
    b_add_ordem->SetEnabled(false);
    // Without a handler the buttons do nothing even when enabled. That matters for the two
    // animal-order buttons: their group is enabled just below, and step 12 then enables them with
    // it.
    b_add_ordem->OnClick = nullptr;
    b_exclui_ordem->OnClick = nullptr;
    b_add_ordem_animal->OnClick = nullptr;
    b_exclui_ordem_animal->OnClick = nullptr;
    groupOrdemCompraAnimais->SetEnabled(true);
  }
  // 12.
  b_add_ordem_animal->SetEnabled(groupOrdemCompraAnimais->Enabled());
  b_exclui_ordem_animal->SetEnabled(groupOrdemCompraAnimais->Enabled());
  // 13.
  if (GRB_RegraFinanceira->Visible()) cxDB_RegraFinanceira->SetEnabled(!verificaBOVendaCartao());
}

// Once the note has an item or a payable, the header fields those rows were built on are closed.
// Both queries are opened only if needed, so a call does not disturb rows already loaded.
void TF_Nota_Entrada_Detalhe::habilitaDesabilitaCampos() {
  if (!MainTable) return;
  if (!Q_Item_Entrada.Active()) AbreDaNota(Q_Item_Entrada, *MainTable);
  if (!Q_TituloPagar.Active()) AbreDaNota(Q_TituloPagar, *MainTable);
  const bool comFilhos = !Q_Item_Entrada.IsEmpty() || !Q_TituloPagar.IsEmpty();
  // This field needs both conditions: no children, and DBEdit28 enabled.
  DBEdit4->SetEnabled(!comFilhos && DBEdit28->Enabled());
  for (TControl* campo : std::initializer_list<TControl*>{DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa, DBEdit31,
                                                          DBEdit2, DBEdit3, DBDateEdit1, DBDateEdit2})
    campo->SetEnabled(!comFilhos);
  DBDateEdit1->SetReadOnly(comFilhos);
  DBDateEdit2->SetReadOnly(comFilhos);
}

void TF_Nota_Entrada_Detalhe::exibePageControlInferior() {
  PageControl2->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
}

// A category can dictate the freight type, the transport mode, both or neither. Each dictated
// value is locked and shown in the menu colour, and the other stays free. This applies only to
// transport document models; for other models everything is released.
void TF_Nota_Entrada_Detalhe::configuraModalidadeFrete() {
  if (!tbsTransporte->TabVisible() || !MainTable) return;
  TQuery& nota = *MainTable;
  auto liberaTudo = [&] {
    for (TControl* c : std::initializer_list<TControl*>{PnlModalidadeFrete, PnlModalidadeTransporte, lblModalidadeFrete,
                                                        lblModalidadeTransporte})
      c->SetEnabled(true);
    DBLookupModalidadeFrete->SetColor(clWindow);
    DBEditModalidadeTransporte->SetColor(clWindow);
  };
  if (!ModeloDeTransporte(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString())) {
    liberaTudo();
    return;
  }
  // The code below may write to the note's fields, which needs a record in edit mode. Outside
  // editing the panels keep their current state.
  if (!Editando()) return;
  // The filter lets a category through only if it has at least one default, so an empty result
  // means there is nothing to impose. Each column can still be null on its own and is tested
  // separately below.
  auto padrao = NovaConsulta(
      "SELECT /*PRG #1754*/ TIPO_FRETE, ID_MODALIDADE_TRANSPORTE FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
      "   AND (TIPO_FRETE IS NOT NULL OR ID_MODALIDADE_TRANSPORTE IS NOT NULL)");
  padrao->ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  padrao->Open();
  if (padrao->IsEmpty()) {
    liberaTudo();
    return;
  }
  // The defaults apply only when this editing changed the category or the model.
  const bool mudou = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat() != v_sequencial_categoria_entrada_old ||
                     nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat() != v_codigo_modelo_documento_old;
  // The lock depends on the category alone, while mudou decides whether the value is copied.
  // Reopening an old note with an unchanged category and model therefore locks the field but keeps
  // the value stored in the note.
  const bool tipoFrete = !padrao->FieldByName("TIPO_FRETE").IsNull();
  lblModalidadeFrete->SetEnabled(!tipoFrete);
  PnlModalidadeFrete->SetEnabled(!tipoFrete);
  DBLookupModalidadeFrete->SetColor(tipoFrete ? clMenu : clWindow);
  if (tipoFrete) {
    // The lookup list depends on the NFE version and is opened just once. Without a parameter row
    // the version falls back to "3.10".
    if (!Q_ModalidadeFrete.Active()) {
      const std::string versao = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                     ? Q_Parametros.FieldByName("VERSAO_NFE").AsString()
                                     : std::string("3.10");
      Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE").SetAsString(versao);
      Q_ModalidadeFrete.Open();
    }
    if (mudou) nota.FieldByName("TIPO_FRETE").SetAsString(padrao->FieldByName("TIPO_FRETE").AsString());
  }
  const bool modalidade = !padrao->FieldByName("ID_MODALIDADE_TRANSPORTE").IsNull();
  lblModalidadeTransporte->SetEnabled(!modalidade);
  PnlModalidadeTransporte->SetEnabled(!modalidade);
  DBEditModalidadeTransporte->SetColor(modalidade ? clMenu : clWindow);
  if (modalidade && mudou) {
    nota.FieldByName("ID_MODALIDADE_TRANSPORTE").SetValue(padrao->FieldByName("ID_MODALIDADE_TRANSPORTE").Value());
    // The note holds both the id and the code of the transport mode, so the code is looked up and
    // written together with the id to keep the pair consistent.
    const Variant codigo = BuscaCampo("NORVA_MAT.MODALIDADE_TRANSPORTE", "CODIGO", "ID_MODALIDADE_TRANSPORTE", "",
                                      padrao->FieldByName("ID_MODALIDADE_TRANSPORTE").Value());
    nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetValue(codigo);
  }
}

// The steps run in order on each tab change. First the chosen tab's data is opened or generated,
// then the form is locked or opened for the note's situation, and last come the button rules and
// the workflow check, which work on the result.
void TF_Nota_Entrada_Detalhe::PageControl1Change(TObject*) {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  TTabSheet* const aba = PageControl1->ActivePage();
  const std::string situacao = Situacao();
  // 1.
  AbreDaNota(Q_NotaReferenciada, nota);
  // 2. Taxes: the automatic lines are generated on the server when there are none.
  if (aba == TabSheetImpostos && GrIcmsIpi->Visible()) MostraImpostosDaNota();
  // 3. Items: generated on the server from the note's orders when there are none.
  if (aba == TabSheetItens) MostraItensDaNota(situacao);
  // 4.
  if (aba == TabSheetDados) habilitaDesabilitaCampos();
  // 5. The reception grid's layout: return reports compare with what was shipped.
  ArrumaGradeRecepcao(aba);
  // 6.
  if (aba == TabSheetConferencia) AbreConferencia();
  // 7.
  if (aba == TabSheetEquipamento) AbreHistoricoEquipamento();
  // 8. Costs: saved first, then the freight costs are generated from the setting's date on.
  if (aba == TabSheetCusto) MostraCustosDaNota(situacao);
  // 9. Without an items tab the items come from the tax lines.
  if (!TabSheetItens->TabVisible()) {
    std::unique_ptr<TQuery> linhas;
    // COUNT returns a row even when nothing matches, so QTD can be read without a test for empty.
    // The key is written into the SQL with the "0" format, as plain digits: 12345 becomes "12345",
    // with no separators or decimals.
    TQuery* q = AbreConsulta(linhas,
                             "SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.TRIBUTACAO_ENTRADA"
                             " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                                 FormatFloat("0", ChaveNota()));
    if (q->FieldByName("QTD").AsInteger() > 0)
      ExecutaBlocoNota("BEGIN\n norva_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota);\n  COMMIT; \nEND;");
  }
  // 10. The entry date of a new note is fixed once it has payables.
  if (TabSheetDados->TabVisible() && !auxT) {
    if (!Q_TituloPagar.Active()) AbreDaNota(Q_TituloPagar, nota);
    DBDateEdit1->SetEnabled(Q_TituloPagar.IsEmpty());
    DBDateEdit1->SetReadOnly(!Q_TituloPagar.IsEmpty());
  }
  // 12.
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
  Panel13->SetVisible(false);
  // 13.
  if (aba == TabSheetCusto) {
    // Unlike step 10, this reads again even when the query is open, so the payables buttons are
    // set from current rows.
    AbreDaNota(Q_TituloPagar, nota);
    controlaBotoesTitulosPagar();
  }
  // 14.
  if (aba == tsDocumentosRelacionados) ativaDocumentosRelacionados();
  // 16.
  verificaWorkflow();
}

// Lists the note's distinct operation codes in Edit1 and selects the first. The selection is made
// before the grids are refreshed at the end.
void TF_Nota_Entrada_Detalhe::MostraImpostosDaNota() {
  std::unique_ptr<TQuery> linhas;
  TQuery* q = AbreConsulta(linhas,
                           "SELECT /*PRG #1754*/ DISTINCT CODIGO_NATUREZA_OPERACAO\n"
                           "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                               FormatFloat("0", ChaveNota()) + "\n ORDER BY 1");
  if (q->IsEmpty()) {
    ExecutaBlocoNota(
        "BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;");
    // The result was fetched before the server generated the lines, so the same query has to be
    // run again to see them.
    q->Close();
    q->Open();
  }
  TStringList cfops;
  for (q->First(); !q->Eof(); q->Next()) cfops.Add(q->Fields(0).AsString());
  Edit1->SetItems(cfops);
  if (cfops.Count() > 0) Edit1->SetItemIndex(0);
  // With no codes, even after generation, nothing is selected, so the label is cleared instead of
  // keeping the text of an earlier note.
  if (Edit1->Text().empty()) Label32->SetCaption("");
  atualizaGridsTributacao();
}

// Items are generated only when the note has none and GERAR_ITEM_ENTRADA is 1, so existing items
// are not generated twice. The query is read a second time after the server has run.
void TF_Nota_Entrada_Detalhe::MostraItensDaNota(const std::string& situacao) {
  TQuery& nota = *MainTable;
  AbreDaNota(Q_Item_Entrada, nota);
  if (Q_Item_Entrada.IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
    // The server block works from stored data and gets only the note's key, so values still on
    // screen must be saved first. A note in situation F skips this.
    if (situacao != "F") GravaEEdita();
    ExecutaBlocoNota("BEGIN\n norva_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota);\n  COMMIT; \nEND;");
    AbreDaNota(Q_Item_Entrada, nota);
  }
  cbCampoPesq->SetItemIndex(0);
  edtPesq->SetText("");
  if (TabSheetItens->Enabled() && edtPesq->CanFocus()) edtPesq->SetFocus();
  // The remittance note is shown only when the category records it on the items.
  if (TColumn* remessa = DBGrid1->ColumnByFieldName("NOTA_REMESSA"))
    remessa->SetVisible(vRealizaApontamentoRetornoNotaRemessa == 1);
}

// Switches the reception grid between two layouts. The occurrence-report layout shows the shipped
// weight and quantity; the normal one shows complement, return and tolerance. The first applies
// only on the conference tab with solicita_boletim_ocorrencia at 1, so going to another tab
// restores the normal one.
void TF_Nota_Entrada_Detalhe::ArrumaGradeRecepcao(TTabSheet* aba) {
  TDBGrid& grade = *cxGridDBRecepcaoFisica;
  TColumn* produto = grade.ColumnByFieldName("PRODUTO");
  TColumn* tolerancia = grade.ColumnByFieldName("TOLERANCIA_DESC");
  // The width starts from the stored base on each call, so the widening below does not add up.
  // With a base of 200 and a tolerance column of 60, the product column is 260 in the report
  // layout however often the tab is chosen, and 200 again afterwards.
  produto->SetWidth(v_larguracoluna);
  const bool boletim = solicita_boletim_ocorrencia == 1 && aba == TabSheetConferencia;
  grade.Bands(6)->SetVisible(boletim);
  grade.Bands(7)->SetVisible(!boletim);
  grade.Bands(8)->SetVisible(!boletim);
  // The components' columns follow the products' one for one.
  TDBGrid& componentes = *cxGridDBRecepcaoFisicaDet;
  // Both grids are switched in one call so that their columns stay aligned. Two names are passed
  // because the component grid drops the "NF_" part: PESO_NF_COMPLEMENTO goes with
  // PESO_COMPLEMENTO.
  const auto mostra = [&](const char* campo, const char* campoComponente, bool visivel) {
    grade.ColumnByFieldName(campo)->SetVisible(visivel);
    componentes.ColumnByFieldName(campoComponente)->SetVisible(visivel);
  };
  mostra("PESO_SAIDA", "PESO_SAIDA", boletim);
  mostra("QUANTIDADE_SAIDA", "QUANTIDADE_SAIDA", boletim);
  mostra("PESO_NF_COMPLEMENTO", "PESO_COMPLEMENTO", !boletim);
  mostra("QTDE_NF_COMPLEMENTO", "QTDE_COMPLEMENTO", !boletim);
  mostra("PESO_NF_DEVOLUCAO", "PESO_DEVOLUCAO", !boletim);
  mostra("QTDE_NF_DEVOLUCAO", "QTDE_DEVOLUCAO", !boletim);
  mostra("TOLERANCIA_DESC", "TOLERANCIA_DESC", !boletim);
  if (boletim) {
    produto->SetWidth(v_larguracoluna + tolerancia->Width());
    // Index -1 takes the column out of the bands, and the product column has just been given its
    // width. The normal layout puts it back in band 0.
    tolerancia->SetBandIndex(-1);
  } else {
    tolerancia->SetBandIndex(0);
  }
  grade.BandChanged();
}

void TF_Nota_Entrada_Detalhe::MostraCustosDaNota(const std::string& situacao) {
  TQuery& nota = *MainTable;
  if (situacao != "F") GravaEEdita();
  const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
  if (!inicio.IsNull()) {
    const TField& entrada = nota.FieldByName("DATA_ENTRADA");
    // A null entry date is tested first and hides the costs like a date before the start. An entry
    // date equal to the start counts as on time. With no start configured the group is hidden as
    // well, and no costs are generated.
    if (entrada.IsNull() || inicio.AsFloat() > entrada.AsDateTime()) {
      GrCusto->SetVisible(false);
    } else {
      GrCusto->SetVisible(true);
      ExecutaBlocoNota(
          "BEGIN\n norva_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete(:sequencial_nota);\n COMMIT; \nEND;");
    }
  } else {
    GrCusto->SetVisible(false);
  }
  // The distribution is opened after the server block, so it includes costs that were just
  // generated, and it is opened even when GrCusto is hidden.
  AbreDistribuicao();
  if (GrTitulosCompensados->Visible()) AbreCompensados();
}

bool TF_Nota_Entrada_Detalhe::verificaNovaDevolucaoFinanceira() {
  const Variant inicio = RetornaConfig("INICIO_NOVA_DEV_FINANCEIRA");
  if (inicio.IsNull() || !MainTable) return false;
  const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
  // Both dates are cut to whole days. With a start of 45000.75 and an entry of 45000.25 the rule
  // already applies, though the entry is earlier in the day. A missing start date or entry date
  // means the rule is off.
  return !entrada.IsNull() && std::floor(entrada.AsDateTime()) >= std::floor(inicio.AsFloat());
}

namespace {

bool TemBoletim(const TQuery& nota) { return !nota.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull(); }

}  // namespace

// The date is locked only if an occurrence report is linked and IMPRIME_NOTA is 1. The same
// assignment lifts the lock when either no longer holds. With FsolicitarBoletimOcorrencia other
// than 1, the read-only state set elsewhere is left alone.
void TF_Nota_Entrada_Detalhe::DBDateEdit1Enter(TObject*) {
  if (FsolicitarBoletimOcorrencia != 1) return;
  const bool trava = TemBoletim(*MainTable) && MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  if (trava)
    MessageDlg(
        "Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota de "
        "Entrada ",
        mtWarning, {mbOK});
  DBDateEdit1->SetReadOnly(trava);
}

// Applies the entry date's rule to the issue date. Neither handler aborts, so the user can still
// enter the field and read it.
void TF_Nota_Entrada_Detalhe::DBDateEdit2Enter(TObject*) {
  if (FsolicitarBoletimOcorrencia != 1) return;
  const bool trava = TemBoletim(*MainTable) && MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  if (trava)
    MessageDlg(
        "Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na Nota de "
        "Entrada ",
        mtWarning, {mbOK});
  DBDateEdit2->SetReadOnly(trava);
}

// The financial rule depends on the entry date, so its group is shown or hidden again once that
// date may have changed.
void TF_Nota_Entrada_Detalhe::DBDateEdit1Exit(TObject*) {
  GRB_RegraFinanceira->SetVisible(verificaNovaDevolucaoFinanceira());
}

// Choosing a day in the calendar need not move focus out of the field, so closing it runs the exit
// logic directly.
void TF_Nota_Entrada_Detalhe::DBDateEdit1PropertiesCloseUp(TObject* Sender) { DBDateEdit1Exit(Sender); }

void TF_Nota_Entrada_Detalhe::DBEdit7Enter(TObject*) {
  // The former total is kept before anything can change it, including the reset to zero below.
  old_total_produtos = MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat();
  if (FsolicitarBoletimOcorrencia != 1) return;
  if (TemBoletim(*MainTable)) {
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
        "Entrada ",
        mtWarning, {mbOK});
    // Here a linked report alone is enough, and entry is refused outright by the exception, unlike
    // the date fields, which only become read-only.
    Abort();
  }
  if (Editando()) MainTable->FieldByName("TOTAL_PRODUTOS").SetAsFloat(0);
}

// The new total is read after Valor_Total, so it includes whatever that call may change, and the
// items' taxes are recalculated last. A total of zero or less skips Valor_Total but not the tax
// step.
void TF_Nota_Entrada_Detalhe::DBEdit7Exit(TObject*) {
  if (!Editando()) return;
  if (MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() > 0) Valor_Total();
  new_total_produtos = MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat();
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::DBEdit9Enter(TObject*) {
  // Typing overwrites the field, so the value from before the edit has to be captured on entry.
  // DBEdit9Exit stores its counterpart before the taxes are recalculated.
  old_despesas_acessorias = MainTable->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
}

void TF_Nota_Entrada_Detalhe::DBEdit9Exit(TObject*) {
  if (!Editando()) return;
  new_despesas_acessorias = MainTable->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  if (MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() > 0) Valor_Total();
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::DBEdit6Exit(TObject*) {
  if (Editando()) Valor_Total();
}

// The total is refreshed on the way in, whereas DBEdit6Exit and Panel24Exit do it on the way out.
void TF_Nota_Entrada_Detalhe::DBEdit10Enter(TObject*) {
  if (Editando()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::Panel24Exit(TObject*) {
  if (Editando()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Enter(TObject*) {
  // Keeps the supplier as it was before typing starts.
  vCGCFornecedorold = MainTable->FieldByName("CODIGO_FORNECEDOR").AsString();
  alternaCamposTransparentes();
}

// Another party leaves the commission accounts of the former one behind.
void TF_Nota_Entrada_Detalhe::DBEdit1Change(TObject*) {
  // A change event can also come from loading a record. The focus test limits the clearing to the
  // user's own typing, so scrolling to another note does not wipe its accounts.
  if (!DBEdit1->Focused() || !Editando()) return;
  if (valida_comissao && !MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE").IsNull())
    MainTable->FieldByName("ID_CONTA_CORRENTE_AGENTE").Clear();
  // Either of the two settings clears the entity's account, independently of the agent's account
  // above. The null test avoids touching a field that is already empty.
  if ((valida_comissao_compra || valida_fechamento_frete_compra) &&
      !MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE").IsNull())
    MainTable->FieldByName("ID_CONTA_CORRENTE_ENTIDADE").Clear();
}

// The menu item goes through the button, so both run the same handler.
void TF_Nota_Entrada_Detalhe::MenuItem15Click(TObject*) { b_exclui_abastecimento->Click(); }
