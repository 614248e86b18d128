// The entry category of a note: the switchboard that decides the party kind, the tabs and
// groups shown, the backing documents, the numbering of own-issued notes and the flags the
// other areas read.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/keys.h"

#include <algorithm>

namespace {

// Active categories, and of the restricted ones only those listed for the database user.
constexpr const char* FiltroCategoria =
    "NVL(C.ATIVA, 0) = 1 AND (NVL(C.UTILIZA_PERMISSAO_USUARIO, 0) = 0 OR EXISTS (\n"
    "  SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO U\n"
    "   WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA AND UPPER(U.USERNAME) = USER))";

}  // namespace

// Applies the chosen category to the whole form. The numbered steps depend on one another: the
// category row supplies flags and defaults, the later steps show or hide controls from them, and
// the remembered category is updated at the end. Sender matters only for moving the focus.
void TF_Nota_Entrada_Detalhe::DBEdit28Exit(TObject* Sender) {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // 1. The flags every state needs.
  LeMarcasDaCategoria(categoria);
  // From here on the note's fields are written, which needs insert or edit state.
  if (!Editando()) return;
  const bool inserindo = nota.State() == dsInsert;
  // 2.
  tsDocumentosRelacionados->SetTabVisible(false);
  // 3. The name, when the category is new to this note.
  if (inserindo || categoria.AsFloat() != v_sequencial_categoria_entrada_old) {
    // On an edited note whose category is unchanged this block is skipped. The filter would find
    // no row for a category since deactivated or withdrawn from this user, and the note would lose
    // the name it was saved with.
    std::unique_ptr<TQuery> nome;
    TQuery* n = AbreConsulta(nome, std::string("SELECT /*PRG #1754*/ C.DESCRICAO, C.NOTA_COMPLEMENTO\n"
                                               "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                                               " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = ") +
                                       FormatFloat("0", categoria.AsFloat()) + " AND " + FiltroCategoria);
    // A category the filter rejects leaves an empty name and no complement mark; the steps below
    // still run.
    if (!n->IsEmpty()) {
      nota.FieldByName("NOME_CATEGORIA").SetValue(n->FieldByName("DESCRICAO").Value());
      nota.FieldByName("CATEGORIA_NOTA_COMPLEMENTO").SetValue(n->FieldByName("NOTA_COMPLEMENTO").Value());
    } else {
      nota.FieldByName("NOME_CATEGORIA").SetAsString("");
      nota.FieldByName("CATEGORIA_NOTA_COMPLEMENTO").Clear();
    }
  }
  // 4. The category's row with its document model.
  Q_Categoria.Close();
  // The parameter takes effect when the query is opened, hence the close before it.
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(categoria);
  Q_Categoria.Open();
  TQuery& c = Q_Categoria;
  // Reset first, so the value of a former category does not survive when the method is not
  // METODO_M or the row is missing.
  vInformarQtdeAuxMovEstoque = 0;
  if (!c.IsEmpty() && ::F_Nota_Entrada && ::F_Nota_Entrada->vCalculoFaturamento() == "METODO_M")
    vInformarQtdeAuxMovEstoque = Inteiro(c.FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE"));
  if (!c.IsEmpty()) {
    // Must come first: it writes the document model that the transport step tests, and loads the
    // fixed-asset flag that AplicaAtivoPermanente acts on. DefineParteENumeracao comes late
    // because it may replace the species and series set by the earlier steps.
    LeCategoria(c, inserindo);
    // 5.6 A rural producer's NF-e takes the company's producer series.
    AplicaSerieProdutorRural(c);
    AplicaAtivoPermanente();
    MostraAbasDaCategoria(c);
    MostraTransporteDaCategoria(c);
    DefineParteENumeracao(c, inserindo);
    MostraRecepcaoDaCategoria(c);
    // 6.
    if (!c.FieldByName("OBRIGATORIO_ORDEM_COMPRA").IsNull())
      obriga_ordem_compra = Inteiro(c.FieldByName("OBRIGATORIO_ORDEM_COMPRA"));
  }
  // 7.
  {
    // No workflow group for this base table counts as workflow off.
    std::unique_ptr<TQuery> grupo;
    TQuery* q = AbreConsulta(grupo,
                             "SELECT /*PRG #1754*/ NVL(ATIVO, 0) ATIVO FROM NORVA_GER.GRUPO_WORKFLOW"
                             " WHERE ID_TABELA_BASE = 1");
    utiliza_workflow = q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName("ATIVO").AsInteger());
  }
  // Evaluated after the category steps, which set two of the three values. A category with a null
  // OBRIGATORIO_ORDEM_COMPRA leaves obriga_ordem_compra as it was.
  panel_Solicitante->SetVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
  // 8. Commission panels.
  MostraPaineisComissao();
  // 9.
  SpeedButton8->SetEnabled(solicita_boletim_ocorrencia == 1);
  // Both buttons follow the final value, after the livestock rule in MostraAbasDaCategoria may
  // have set it back to 0.
  SpeedButton9->SetEnabled(solicita_boletim_ocorrencia == 1);
  // 10.
  if (inserindo && nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() == "55")
    nota.FieldByName("ESPECIE").SetAsString("NFe");
  // 11.
  if (Sender == DBEdit28)
    for (TWinControl* proximo :
         std::initializer_list<TWinControl*>{DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem, DBEdtCNPJPessoa})
      if (proximo->CanFocus()) {
        // The first box that can take the focus gets it. When DefineParteENumeracao has disabled
        // the numbering boxes, the choice falls to the origin-note boxes of a complement, and
        // otherwise to the party's document box. A category picked through the button arrives with
        // another Sender and does not move the focus.
        proximo->SetFocus();
        break;
      }
  // 12.
  configuraNotaEnergia();
  exibePageControlInferior();
  configuraModalidadeFrete();
  // Updated last, because step 3 compares against the former value. The next exit with the same
  // category then counts as unchanged.
  v_sequencial_categoria_entrada_old = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat();
  AtualizaPainelChaveAcesso();
}

// Loads the three flags that are needed even without editing. A null category, or one that has no
// row, leaves them as they were.
void TF_Nota_Entrada_Detalhe::LeMarcasDaCategoria(const Variant& categoria) {
  if (!categoria.IsNull()) {
    std::unique_ptr<TQuery> flags;
    TQuery* f = AbreConsulta(flags,
                             "SELECT /*PRG #1754*/ IMPRIME_NOTA_DEVOLUCAO, NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO\n"
                             "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " +
                                 FormatFloat("0", categoria.AsFloat()));
    if (!f->IsEmpty()) {
      // The sense is inverted: the flag is true when the category does not print a return note.
      v_atualiza_boletim = Inteiro(f->FieldByName("IMPRIME_NOTA_DEVOLUCAO")) == 0;
      NFE_transferenciaICMS = Inteiro(f->FieldByName("NOTA_TRANSFERENCIA_ICMS"));
      // Read by MostraTransporteDaCategoria and by the model box's exit handler, where 1 keeps the
      // transport tab visible for any model.
      NFeEstorno = Inteiro(f->FieldByName("NFE_ESTORNO"));
    }
  }
}

// Copies the category into the form's flags and the note. Flags are refreshed on every call. Most
// note fields are filled only while inserting, so that editing a saved note does not replace what
// it was saved with; IMPRIME_NOTA is the exception and follows the category each time.
void TF_Nota_Entrada_Detalhe::LeCategoria(TQuery& c, bool inserindo) {
  TQuery& nota = *MainTable;
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  // 5.1
  vNF_Frete = c.FieldByName("FRETE").AsString();
  Estoque = flag("ESTOQUE");
  utiliza_registroc100 = flag("EFD_REGISTROC100");
  utilizaQuantidadeCaixa = c.FieldByName("UTILIZA_QUANTIDADE_CAIXA").AsString();
  contrato_despesa = flag("CONTRATO_DESPESA");
  vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR");
  vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM");
  vNFE_Produtor_Rural = c.FieldByName("NFE_PRODUTOR_RURAL").AsString();
  valida_comissao = flag("VALIDA_COMISSAO") == 1;
  valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
  valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
  SetsolicitarBoletimOcorrencia(flag("SOLICITAR_BOLETIM_OCORRENCIA"));
  // 5.2
  if (inserindo) {
    // Copied once, at insertion: these fields then belong to the note, and a later change to the
    // category does not reach it.
    nota.FieldByName("EH_FRETE").SetValue(c.FieldByName("FRETE").Value());
    nota.FieldByName("CREDITO_CIAP").SetValue(c.FieldByName("CREDITO_CIAP").Value());
    nota.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").SetValue(c.FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").Value());
  }
  // 5.3
  nota.FieldByName("IMPRIME_NOTA").SetValue(c.FieldByName("IMPRIME_NOTA_DEVOLUCAO").Value());
  // 5.4
  if (inserindo) {
    // Defaults for a new note. The series may still be replaced by the producer's series or by the
    // numbering step.
    nota.FieldByName("CODIGO_MODELO_DOCUMENTO").SetValue(c.FieldByName("CODIGO_MODELO_DOCUMENTO_EFD").Value());
    nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetValue(c.FieldByName("DESC_MODELO_DOCUMENTO_EFD").Value());
    nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetValue(c.FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
    nota.FieldByName("SERIE").SetValue(c.FieldByName("SERIE_PADRAO").Value());
    // The remembered model is set together with the field. Leaving the model box without changing
    // it then finds the same code and does not switch the transport tab a second time.
    v_codigo_modelo_documento_old = c.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat();
  }
  // 5.5
  ExibeChaveAcesso();
  credito_icms_ativo_permanente = flag("CREDITO_ICMS_ATIVO_PERMANENTE");
  v_credito_icms_ativo_permanente = credito_icms_ativo_permanente;
}

// Replaces species and series with the company's producer values; other categories return at once.
// It is called from DBEdit28Exit and again at the end of AplicaPadroesDoModelo, because the
// model's defaults would otherwise overwrite these values.
void TF_Nota_Entrada_Detalhe::AplicaSerieProdutorRural(TQuery& c) {
  TQuery& nota = *MainTable;
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  if (flag("NFE_PRODUTOR_RURAL") != 1) return;
  // Reopened for the note's current company, since the query may be open for another one. It stays
  // open afterwards, and the freight modality step reuses it.
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_NFE_ENT_PRODUTOR_RURAL").Value());
  nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_NFE_ENT_PRODUTOR_RURAL").Value());
}

// Locks or unlocks the totals and the due-date commands. Both branches set every control, because
// the same form serves one category after another and would otherwise keep the former one's state.
void TF_Nota_Entrada_Detalhe::AplicaAtivoPermanente() {
  TQuery& nota = *MainTable;
  // 5.7 A fixed-asset credit note carries no values and no payables of its own.
  TDBEdit* const totais[] = {DBEdit7, DBEdit8, DBEdit9, DBEdit29, DBEdit10};
  if (credito_icms_ativo_permanente != 1) {
    for (TDBEdit* e : totais) {
      e->SetEnabled(true);
      e->SetColor(clWindow);
    }
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->SetEnabled(true);
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(true);
  } else {
    // Values are set to zero before the boxes are disabled, so amounts entered under another
    // category do not stay in fields the user can no longer change.
    for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_SERVICO", "VALOR_TOTAL"})
      nota.FieldByName(campo).SetAsFloat(0);
    for (TDBEdit* e : totais) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
    }
    // Buttons and menu items are switched together; a new due-date command has to be added to both
    // branches.
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->SetEnabled(false);
    for (TMenuItem* m : {Adiciona2, Modifica2, Exclui2}) m->SetEnabled(false);
  }
  DBGrid2->SetEnabled(true);
}

// Decides the tabs and groups from the category's flags, and with them the variables that say
// which backing document is required. Visibility and variable change together in each branch.
void TF_Nota_Entrada_Detalhe::MostraAbasDaCategoria(TQuery& c) {
  TQuery& nota = *MainTable;
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  // 5.8
  PnRecepcao->SetVisible(flag("SOLICITA_NUMERO_RECEPCAO") == 1);
  // 5.9
  TabSheetFrete->SetTabVisible(false);
  if (flag("FRETE") == 1) {
    Panel9->SetVisible(true);
    Label63->SetVisible(true);
    DBLookupComboBox1->SetVisible(true);
    // Closed and reopened so that the list of states is read afresh.
    Q_UF.Close();
    Q_UF.Open();
  } else {
    Label63->SetVisible(false);
    DBLookupComboBox1->SetVisible(false);
    Q_UF.Close();
    // The destination state is cleared with its combo box, or a value from a freight category
    // would stay in the note unseen.
    nota.FieldByName("UF_DESTINO").Clear();
  }
  // 5.10
  if (flag("LIVRO_FISCAL") == 0 && flag("CONTA_DEBITO") == 0) {
    TabSheetImpostos->SetTabVisible(false);
  } else {
    TabSheetImpostos->SetTabVisible(true);
    // INCLUIR_ESC_PIS_COFINS shows this group only if the tab is visible at all. With LIVRO_FISCAL
    // 0 and CONTA_DEBITO 1 it brings the group in; with both at 0 the tab is hidden whatever it
    // says.
    GrIcmsIpi->SetVisible(flag("LIVRO_FISCAL") == 1 || flag("INCLUIR_ESC_PIS_COFINS") == 1);
    GrOutrosImpostos->SetVisible(flag("CONTA_DEBITO") == 1);
  }
  // 5.11
  TabSheetEquipamento->SetTabVisible(flag("INFORMAR_EQUIPAMENTO_ITEM") == 1);
  TabInvoice->SetTabVisible(flag("UTILIZA_INVOICE") == 1);
  // 5.12 Backing documents: the first that applies.
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
    // The chain stops at the first match: a category that asks for both occurrence reports and
    // supply orders gets the reports, and exige_ordem_abastecimento stays 0.
    GroupBox6->SetVisible(true);
    GroupBox1->SetVisible(false);
    gbOrdemAbastecimento->SetVisible(false);
    solicita_boletim_ocorrencia = 1;
    exige_ordem_abastecimento = 0;
    GRB_RegraFinanceira->SetVisible(verificaNovaDevolucaoFinanceira());
  } else if (flag("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
    for (TControl* g : std::initializer_list<TControl*>{GroupBox6, GRB_RegraFinanceira, GroupBox1})
      g->SetVisible(false);
    gbOrdemAbastecimento->SetVisible(true);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 1;
  } else if (flag("CONTRATO_DESPESA") == 1) {
    // This branch also hides the freight-letter and livestock groups, which the others leave
    // alone. The livestock rule below can show its group again.
    grbContratoDespesas->SetVisible(true);
    for (TControl* g : std::initializer_list<TControl*>{GroupBox1, GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento,
                                                        gbCartaFrete, groupOrdemCompraAnimais})
      g->SetVisible(false);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 1;
  } else {
    for (TControl* g : std::initializer_list<TControl*>{GroupBox6, GRB_RegraFinanceira, gbOrdemAbastecimento})
      g->SetVisible(false);
    GroupBox1->SetVisible(true);
    solicita_boletim_ocorrencia = 0;
    exige_ordem_abastecimento = 0;
    contrato_despesa = 0;
  }
  // Livestock orders win over the occurrence reports.
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
    // Separate from the chain and after it, so it overrides the result: a category with both flags
    // first gets GroupBox6 and a 1, then loses the groups here and goes back to 0.
    for (TControl* g : std::initializer_list<TControl*>{GroupBox6, GRB_RegraFinanceira, GroupBox1})
      g->SetVisible(false);
    solicita_boletim_ocorrencia = 0;
    groupOrdemCompraAnimais->SetVisible(true);
  }
  // 5.13
  tbsContabil->SetVisible(RetornaConfig("UTILIZA_OBJETO_CUSTO_ENTRADA").AsFloat() == 1);
  tbsContabil->SetTabVisible(tbsContabil->Visible());
}

// Decides whether the transport tab is shown, then which carrier fields go with it. It reads the
// model from the note, so LeCategoria must have run before it.
void TF_Nota_Entrada_Detalhe::MostraTransporteDaCategoria(TQuery& c) {
  TQuery& nota = *MainTable;
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  // 5.14 Transport data for the documents that carry them.
  const std::string modelo = nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  // Any one condition is enough. The three model codes repeat ModeloTransporte, which is private
  // to the header source, so the two lists have to be changed together.
  const bool transporte = flag("REGISTRO_88_GRF") == 1 || flag("IMPORTACAO") == 1 || flag("NFE_ESTORNO") == 1 ||
                          modelo == "57" || modelo == "63" || modelo == "67" || NFeEstorno == 1;
  TField& placa = nota.FieldByName("PLACA_VEICULO");
  if (!transporte) {
    tbsTransporte->SetTabVisible(false);
    placa.EditMask.clear();
    PnlQuantVol->SetVisible(false);
  } else {
    tbsTransporte->SetTabVisible(true);
    // L asks for a letter, 0 for a digit and A for either, so both "ABC 1234" and "ABC 1D23" fit.
    // The mask is removed when the tab is hidden.
    placa.EditMask = "LLL 0A00";
    PnlQuantVol->SetVisible(flag("IMPORTACAO") == 1 || NFeEstorno == 1);
  }
  // 5.15 Carrier fields.
  auto abreModalidades = [&] {
    // Parameters already open are reused; only a closed query is opened for the note's company.
    if (!Q_Parametros.Active()) {
      Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      Q_Parametros.Open();
    }
    Q_ModalidadeFrete.Close();
    // The modalities listed depend on the company's NF-e layout version; a company without a
    // parameter row gets those of 3.10.
    Q_ModalidadeFrete.ParamByName("VERSAO_XML_NFE")
        .SetAsString(Q_Parametros.IsEmpty() ? std::string("3.10") : Q_Parametros.FieldByName("VERSAO_NFE").AsString());
    Q_ModalidadeFrete.Open();
  };
  TControl* const transportadora[] = {Label18,  DBEdit14, DBEdit15,     DBEdit13, Label16,  b_transportadora,
                                      DBEdit18, Label20,  b_modalidade, DBText18, DBText19, DBEdit17};
  // TabVisible was set just above, so this case is a freight category without transport data: the
  // panel and the modality list are ready, but the carrier fields are hidden. Freight with model
  // 57 takes the other branch and shows them. If neither applies, nothing is changed.
  if (flag("FRETE") == 1 && !tbsTransporte->TabVisible()) {
    PnlTransporte->SetVisible(true);
    abreModalidades();
    for (TControl* t : transportadora) t->SetVisible(false);
  } else if (tbsTransporte->TabVisible()) {
    abreModalidades();
    for (TControl* t : transportadora) t->SetVisible(true);
  }
}

// Sets client or supplier as the party, shows or hides the origin note, and decides whether number
// and series are typed or assigned. The party comes first because its series and number may be
// replaced by the numbering step.
void TF_Nota_Entrada_Detalhe::DefineParteENumeracao(TQuery& c, bool inserindo) {
  TQuery& nota = *MainTable;
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  // 5.16 Party kind.

  const std::string situacaoLista = Situacao();
  // A return is bound to the client, other categories to the supplier. The other party's code is
  // cleared in each case, so the note never leaves here with both.
  if (flag("DEVOLUCAO") == 1) {
    Label1->SetCaption("Cliente");
    DBEdit1->SetDataField("CODIGO_CLIENTE");
    DBEdtCNPJPessoa->SetDataField("CGC_CLIENTE");
    DBText1->SetDataField("RAZAO_SOCIAL_CLIENTE");
    if (!Editando()) nota.Edit();
    nota.FieldByName("CODIGO_FORNECEDOR").Clear();
    if (inserindo && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
      Q_Parametros.Close();
      Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      Q_Parametros.Open();
      // Without number control the species and series come from the document model, and no number
      // is proposed here. A list situation of "F" leaves them alone.
      if (Inteiro(Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA")) != 1) {
        if (situacaoLista != "F") AplicaPadroesDoModelo(c, inserindo, false);
      } else {
        nota.FieldByName("SERIE").SetValue(Q_Parametros.FieldByName("SERIE_MATERIA_PRIMA").Value());
        nota.FieldByName("ESPECIE").SetValue(Q_Parametros.FieldByName("ESPECIE_MATERIA_PRIMA").Value());
        // A number already in the note is kept.
        if (nota.FieldByName("NOTA_ENTRADA").IsNull()) {
          // One above the company's own outbound and own-return numbers of that species and series.
          auto proximo = NovaConsulta(
              "SELECT /*PRG #1754*/ NVL(MAX(NUMERO), 0) + 1 NUMERO FROM (\n"
              "  SELECT NOTA_SAIDA NUMERO FROM NORVA_MAT.NOTA_SAIDA\n"
              "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE\n"
              "  UNION ALL\n"
              "  SELECT NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA\n"
              "   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESPECIE = :ESPECIE AND SERIE = :SERIE AND ORIGEM = 'D') "
              "X");
          // Species and series were written just above and are part of the key, so that order
          // matters. If the highest outbound number is 120 and the highest own return is 125, the
          // result is 126; with no notes at all it is 1.
          proximo->ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
          proximo->ParamByName("ESPECIE").SetAsString(nota.FieldByName("ESPECIE").AsString());
          proximo->ParamByName("SERIE").SetAsString(nota.FieldByName("SERIE").AsString());
          proximo->Open();
          nota.FieldByName("NOTA_ENTRADA").SetValue(proximo->FieldByName("NUMERO").Value());
        }
      }
    }
  } else {
    Label1->SetCaption("Fornecedor");
    DBEdit1->SetDataField("CODIGO_FORNECEDOR");
    DBEdtCNPJPessoa->SetDataField("CGC_FORNECEDOR");
    DBText1->SetDataField("RAZAO_SOCIAL_FORNECEDOR");
    if (!Editando()) nota.Edit();
    nota.FieldByName("CODIGO_CLIENTE").Clear();
  }
  // 5.17 The origin note of a complement.
  const bool complemento = Inteiro(nota.FieldByName("CATEGORIA_NOTA_COMPLEMENTO")) == 1;
  // CATEGORIA_NOTA_COMPLEMENTO was filled in step 3 of DBEdit28Exit, which is why the name step
  // has to precede this one.
  for (TControl* o :
       std::initializer_list<TControl*>{lblNFOrigem, dbNFOrigem, b_NF_Origem, lblSerieOrigem, dbSerieOrigem})
    o->SetVisible(complemento);
  if (!complemento) {
    // Cleared only when filled, so a note that has no origin data is not marked as changed.
    if (!nota.FieldByName("NOTA_COMPLEMENTO").IsNull()) nota.FieldByName("NOTA_COMPLEMENTO").Clear();
    if (!nota.FieldByName("SERIE_COMPLEMENTO").IsNull()) nota.FieldByName("SERIE_COMPLEMENTO").Clear();
  }
  // 5.18 Numbering: an own-issued NF-e is numbered by the server.
  TDBEdit* const numeracao[] = {DBEdit2, DBEdit3, DBEdit4, DBEdit25, DBEdit30};
  // Without the list form the answer is 0, and the numbering stays with the user.
  const int utilizaNfe = ::F_Nota_Entrada ? ::F_Nota_Entrada->utiliza_nfe() : 0;
  if (utilizaNfe == 1 && flag("IMPRIME_NOTA_DEVOLUCAO") == 1) {
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
    Q_Parametros.Open();
    if (inserindo) {
      const bool devolucao = flag("DEVOLUCAO") == 1;
      // "DS" for a return, "NE" for other notes; the producer flag is tested last and turns either
      // into "NEP".
      std::string tipo = devolucao ? "DS" : "NE";
      if (flag("NFE_PRODUTOR_RURAL") == 1) tipo = "NEP";
      Q_NumeroNFe.Close();
      Q_NumeroNFe.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
      Q_NumeroNFe.ParamByName("TIPO_NOTA").SetAsString(tipo);
      Q_NumeroNFe.Open();
      nota.FieldByName("SERIE").SetValue(
          Q_Parametros.FieldByName(devolucao ? "SERIE_DEVOLUCAO_SAIDA" : "SERIE_MATERIA_PRIMA").Value());
      nota.FieldByName("ESPECIE").SetValue(
          Q_Parametros.FieldByName(devolucao ? "ESPECIE_DEVOLUCAO_SAIDA" : "ESPECIE_MATERIA_PRIMA").Value());
      // Replaces any number the party step proposed for a new return.
      nota.FieldByName("NOTA_ENTRADA").SetValue(Q_NumeroNFe.FieldByName("NUMERO_NOTA").Value());
      // 'D' marks the note as the company's own. The next-number query in the party step counts
      // entry notes with this mark only.
      nota.FieldByName("ORIGEM").SetAsString("D");
    }
    // Applies to saved notes as well: their number is not fetched again, but the boxes are locked.
    for (TDBEdit* e : numeracao) e->SetEnabled(false);
  } else {
    if (inserindo) nota.FieldByName("ORIGEM").SetAsString("M");
    for (TDBEdit* e : numeracao) e->SetEnabled(true);
    // This path may run after the party step has already applied the model's defaults; the last
    // argument selects the stricter rules for species and formatted series.
    if (situacaoLista != "F") AplicaPadroesDoModelo(c, inserindo, true);
  }
}

// The species and series the note's document model gives, in the party step (a return's own
// note) or in the numbering step; then the producer's series.
void TF_Nota_Entrada_Detalhe::AplicaPadroesDoModelo(TQuery& c, bool inserindo, bool naNumeracao) {
  TQuery& nota = *MainTable;
  Q_EspecieSerie.Close();
  // Uses the model now in the note, which LeCategoria may just have filled.
  Q_EspecieSerie.ParamByName("CODIGO_MODELO_DOCUMENTO").SetValue(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").Value());
  Q_EspecieSerie.Open();
  TQuery& m = Q_EspecieSerie;
  const bool achou = !m.IsEmpty();
  if (achou && !m.FieldByName("SERIE_PADRAO").IsNull())
    nota.FieldByName("SERIE").SetValue(m.FieldByName("SERIE_PADRAO").Value());
  // The two steps treat gaps differently. In numbering, the species is written only on insertion
  // and only if the model has one, and the formatted series only if there is a default series. In
  // the party step the species is always written, becoming null for a model without a row.
  if (naNumeracao) {
    if (achou && inserindo && !m.FieldByName("ESPECIE_PADRAO").IsNull())
      nota.FieldByName("ESPECIE").SetValue(m.FieldByName("ESPECIE_PADRAO").Value());
    // Written after the plain default above, so the formatted series replaces it.
    if (achou && !m.FieldByName("FORMATO_SERIE").IsNull() && !m.FieldByName("SERIE_PADRAO").IsNull())
      nota.FieldByName("SERIE").SetValue(m.FieldByName("SERIE_FORMATADA").Value());
  } else {
    nota.FieldByName("ESPECIE").SetValue(achou ? m.FieldByName("ESPECIE_PADRAO").Value() : Variant::Null());
    if (achou && !m.FieldByName("FORMATO_SERIE").IsNull())
      nota.FieldByName("SERIE").SetValue(m.FieldByName("SERIE_FORMATADA").Value());
  }
  // Last, so that for a producer category the company's values win over the model's.
  AplicaSerieProdutorRural(c);
}

// Settles the related-documents tab, which DBEdit28Exit hid at the start, and the reception
// comparison.
void TF_Nota_Entrada_Detalhe::MostraRecepcaoDaCategoria(TQuery& c) {
  auto flag = [&](const char* coluna) { return Inteiro(c.FieldByName(coluna)); };
  // 5.20
  tsDocumentosRelacionados->SetTabVisible(flag("RELACIONAR_DOCUMENTOS") == 1);
  // 5.21 The physical-reception comparison and its columns.
  const bool recepcaoMaterial = flag("POSSUI_RECEPCAO_MATERIAL") == 1;
  grpRecepcaoFisica->SetVisible(flag("POSSUI_RECEPCAO_FISICA") == 1 || flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1 ||
                                recepcaoMaterial);
  if (grpRecepcaoFisica->Visible()) {
    // Material reception has no separate quantity columns: they are hidden, and the weight columns
    // take the title "Quantidade". Other categories get both sets, with weights titled "Kg". A
    // column missing from the grid is skipped.
    for (const char* campo :
         {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_NF_COMPLEMENTO", "QTDE_NF_DEVOLUCAO", "DIFERENCA_QTDE"})
      if (TColumn* col = cxGridDBRecepcaoFisica->ColumnByFieldName(campo)) col->SetVisible(!recepcaoMaterial);
    for (const char* campo :
         {"PESO_NOTA", "PESO_RECEPCAO", "PESO_NF_COMPLEMENTO", "PESO_NF_DEVOLUCAO", "DIFERENCA_PESO"})
      if (TColumn* col = cxGridDBRecepcaoFisica->ColumnByFieldName(campo))
        col->SetTitleCaption(recepcaoMaterial ? "Quantidade" : "Kg");
  }
  // 5.22
  v_nf_importacao_cat108 = flag("IMPORTACAO") == 1 && flag("PORTARIA_CAT108_2013") == 1;
}

// Reads the flags loaded by LeCategoria, in order of precedence: valida_comissao wins over both
// purchase checks. The second panel serves two purposes, and when both purchase flags are set its
// caption names the commission.
void TF_Nota_Entrada_Detalhe::MostraPaineisComissao() {
  if (valida_comissao) {
    PnlContaCorrente->SetVisible(true);
    Pnl_FechamentoComissaEntidade->SetVisible(false);
  } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
    PnlContaCorrente->SetVisible(false);
    Pnl_FechamentoComissaEntidade->SetVisible(true);
    Pnl_FechamentoComissaEntidade->SetAlign(alTop);
    Lb_ComissaoEntidade->SetCaption(valida_comissao_compra ? "Fechamento Comissão Compra" : "Fechamento Frete Compra");
  } else {
    PnlContaCorrente->SetVisible(false);
    Pnl_FechamentoComissaEntidade->SetVisible(false);
  }
}

void TF_Nota_Entrada_Detalhe::b_categoriaClick(TObject*) {
  // The requester is cleared before the search opens, so this happens whether or not a category is
  // then picked.
  if (Editando()) {
    MainTable->FieldByName("CODIGO_FUNCIONARIO").Clear();
    MainTable->FieldByName("NOME").Clear();
  }
  if (!DBEdit28->CanFocus()) return;
  // Moving the focus here lets the box the user was in run its exit handler before the search
  // opens.
  DBEdit28->SetFocus();
  // Uses the same filter as the name lookup in DBEdit28Exit, so a category offered here also gets
  // its name there.
  const Variant escolhida = Pesquisa(*F_PesquisaGlobal,
                                     std::string("SELECT /*PRG #1754*/ C.DESCRICAO \"Descrição\",\n"
                                                 "       C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
                                                 "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE ") +
                                         FiltroCategoria + "\n ORDER BY C.DESCRICAO",
                                     {.ResultField = 2});
  if (escolhida.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(escolhida);
  // The button is passed as Sender, so the category is applied in full but the focus is not moved
  // on.
  DBEdit28Exit(b_categoria);
}

// F3 respects the button's state: while it is disabled, the keyboard does not open the search
// either.
void TF_Nota_Entrada_Detalhe::DBEdit28KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_categoria->Enabled()) b_categoria->Click();
}
