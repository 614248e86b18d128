// The item's CFOP and its three tax situations (ICMS, IPI, PIS/COFINS): their searches, F3
// keys, the checks when they are left and the recomputation that follows; the PIS/COFINS
// credit rate by CFOP that the note detail stores before an item is posted; and the checks
// of the tax routines that the note detail runs before it posts an item.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/natureza_item.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_detalhe.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <memory>

namespace {

constexpr Word F3 = 114;

// The company outside Brazil, from the note list's configuration row.
bool PaisIva() { return F_Nota_Entrada_Novo->Q_ConfigNorva().FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860; }

// A hidden or disabled control cannot take the focus; the test lets the caller carry on with its
// search or message in that case.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

void MostraErro(const std::string& texto) { MessageDlg(texto, mtError, {mbOK}); }

// The type comes back as text, so callers compare it with "1" or pass it through InteiroDoTexto.
std::string TipoTributacaoIcms(const std::string& cst) {
  return BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                    Variant(cst))
      .AsString();
}

// Text that is empty or not a number gives 0, the same value that an untaxed situation has; a
// fraction is cut off.
int InteiroDoTexto(const std::string& texto) {
  double d = 0;
  return TryStrToFloat(Trim(texto), d) ? static_cast<int>(d) : 0;
}

}  // namespace

// Keeps the category row open and queries again only when the note's category differs from the
// parameter of the open query, so reading several flags in a row costs one query. A change made to
// the category in the database meanwhile is not seen until then. Without a row the flag is 0;
// Campo must be a column of Q_Categoria.
double TF_Nota_Entrada_Detalhe_Item_Novo::FlagCategoria(const char* Campo) {
  const double categoria = Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA");
  TParam& p = Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA");
  if (!Q_Categoria.Active() || p.AsFloat() != categoria) {
    Q_Categoria.Close();
    p.SetAsFloat(categoria);
    Q_Categoria.Open();
  }
  return Q_Categoria.IsEmpty() ? 0 : Num(Q_Categoria, Campo);
}

// Either flag is enough. Together with situation "090" this is what lets verifica_situacao keep
// the rate of an untaxed item.
bool TF_Nota_Entrada_Detalhe_Item_Novo::TransferenciaOuRegimeEspecial() {
  return FlagCategoria("NOTA_TRANSFERENCIA_ICMS") == 1 || FlagCategoria("POSSUI_REGIME_ESPECIAL") == 1;
}

// Searches ------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TObject*) {
  // The focus goes to the edit first, so that DBEdit18Enter can note the present CFOP before the
  // search replaces it.
  Foca(DBEdit18);
  // An empty type leaves the list unfiltered, so it shows the CFOPs of every entry nature.
  const std::string tipo = TipoNaturezaNota(Nota());
  const Variant cfop = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ N.DESCRICAO \"Descrição\", N.CODIGO_NATUREZA_OPERACAO \"Código\""
      " FROM NORVA_MAT.NATUREZA_OPERACAO N WHERE N.OPERACAO = 'E'" +
          (tipo.empty() ? std::string() : " AND N.TIPO_NATUREZA = '" + tipo + "'") + " ORDER BY N.DESCRICAO",
      2, 1, 1, pgWordSearch);
  // A null result means nothing was chosen: the item stays as it is and no check runs.
  if (cfop.IsNull()) return;
  MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(cfop);
  // Setting the field from code does not leave the edit, so the exit handler is called directly to
  // run the checks and the recomputation.
  DBEdit18Exit(b_cfop);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TObject*) {
  Foca(DBEdit20);
  const Variant cst = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_TRIBUTARIA \"Código\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA S ORDER BY S.DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (cst.IsNull()) return;
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(cst);
  // Called by hand as in the CFOP search; without it the new code would be stored with the old
  // description and taxes.
  DBEdit20Exit(b_STributaria);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TObject*) {
  Foca(DBEdit38);
  const Variant cst = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_IPI \"Código\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'E' ORDER BY S.DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (cst.IsNull()) return;
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_IPI").SetValue(cst);
  DBEdit38Exit(SpeedButton11);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TObject*) {
  Foca(DBEdit51);
  // The code is the first column of this list and the second in the other searches, hence 1, 2 in
  // the arguments where they pass 2, 1.
  const Variant cst = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #4489*/ S.CODIGO_SITUACAO_PIS_COFINS \"Código\", S.DESCRICAO \"Descrição\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S WHERE S.OPERACAO = 'E' ORDER BY S.CODIGO_SITUACAO_PIS_COFINS",
      1, 2, 1, pgWordSearch);
  if (cst.IsNull()) return;
  // One choice fills both fields. The exit handler reads only the PIS one, so the two must be
  // written together.
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_PIS").SetValue(cst);
  MainTable->FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(cst);
  DBEdit51Exit(b_sit_pis_cofins);
}

// The key does what the button does and respects its state: a disabled button disables F3 as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && b_cfop->Enabled()) b_cfopClick(b_cfop);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && b_STributaria->Enabled()) b_STributariaClick(b_STributaria);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && SpeedButton11->Enabled()) SpeedButton11Click(SpeedButton11);
}

// Setting Key to 0 drops the character. Backspace arrives here as a character too and has to pass,
// or the clerk could not delete.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TObject*, char32_t& Key) {
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
}

// The value on entry decides at exit whether the CFOP changed, and so whether the item's credit
// codes are replaced.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TObject*) {
  Cfop_Old = Num(*MainTable, "CODIGO_NATUREZA_OPERACAO");
}
// Read by DBEdit20Exit to see a change, by AtualizaObsLivrosPorSituacao to compare the tax types,
// and by step 14 of verifica_situacao.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TObject*) {
  sit_trib_Old = Texto(*MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TObject*) {
  sitTribIPIOld = Texto(*MainTable, "SITUACAO_TRIBUTARIA_IPI");
}
// The PIS code stands for both taxes, as it does at exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TObject*) {
  sit_trib_pis_cofins_old = Texto(*MainTable, "SITUACAO_TRIBUTARIA_PIS");
}

// The CFOP ------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TObject*) {
  // Whatever happens, the DIFAL page follows the CFOP.
  struct Fim {
    // A destructor runs on the normal end and also when Abort() leaves by exception, which a call
    // at the end of the method would miss. It may run during unwinding, so HabilitaAbaDifal must
    // not let an exception out.
    TF_Nota_Entrada_Detalhe_Item_Novo& f;
    ~Fim() { f.HabilitaAbaDifal(); }
  } fim{*this};
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  CFOP_new = Num(item, "CODIGO_NATUREZA_OPERACAO");
  const std::string cfop = Trim(Texto(item, "CODIGO_NATUREZA_OPERACAO"));
  if (cfop.empty()) {
    // Text made only of blanks becomes null before Abort() ends the handler, without a message.
    if (EditandoItem()) item.FieldByName("CODIGO_NATUREZA_OPERACAO").Clear();
    Abort();
  }

  if (!PaisIva()) {
    if (!ValidaCfopEntrada(CFOP_new)) {
      Foca(DBEdit18);
      Abort();
    }
    // Both the credit base and the credit type must be set up for the CFOP; one of them missing is
    // treated like a CFOP without a row.
    Q_BaseCreditoCFOP.Close();
    Q_BaseCreditoCFOP.ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(CFOP_new);
    Q_BaseCreditoCFOP.Open();
    if (Q_BaseCreditoCFOP.IsEmpty() || Q_BaseCreditoCFOP.FieldByName("CODIGO_BASE_CREDITO").IsNull() ||
        Q_BaseCreditoCFOP.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      // Removes the four credit fields so that the codes of the former CFOP do not stay beside one
      // that has none.
      if (EditandoItem())
        for (const char* campo :
             {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
          item.FieldByName(campo).Clear();
      MostraErro(
          "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
          "para o CFOP " +
          cfop + "! Por favor, verifique!");
      Foca(DBEdit18);
      Abort();
    }
    // The assignments below are not guarded by EditandoItem(), so the item has to be in edit from
    // here on.
    if (!EditandoItem()) item.Edit();
    // A base already on the item is kept while the CFOP is unchanged: on entry and exit with 1102
    // it stays, from 1102 to 1556 it is replaced. An empty one is filled in either case.
    if (Cfop_Old != CFOP_new || item.FieldByName("CODIGO_BASE_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_BASE_CREDITO").SetValue(Q_BaseCreditoCFOP.FieldByName("CODIGO_BASE_CREDITO").Value());
      item.FieldByName("DESCRICAO_BASE_CREDITO")
          .SetValue(Q_BaseCreditoCFOP.FieldByName("DESCRICAO_BASE_CREDITO").Value());
    }
    // Tested apart from the base, so an item that lacks only its credit type gets that one filled
    // and keeps its base.
    if (Cfop_Old != CFOP_new || item.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(Q_BaseCreditoCFOP.FieldByName("CODIGO_TIPO_CREDITO").Value());
      item.FieldByName("DESCRICAO_TIPO_CREDITO")
          .SetValue(Q_BaseCreditoCFOP.FieldByName("DESCRICAO_TIPO_CREDITO").Value());
    }
  }

  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ TIPO_NATUREZA, DESCRICAO NOME FROM NORVA_MAT.NATUREZA_OPERACAO"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO");
  q->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(CFOP_new);
  q->Open();
  // Outside Brazil the block above is skipped, which makes this the check that the CFOP exists.
  if (q->IsEmpty()) {
    MostraErro("CFOP inexistente !");
    Foca(DBEdit18);
    Abort();
  }
  // Freight notes skip both the comparison of the nature's type with the note and the writing of
  // the CFOP's description.
  if (Num(nota, "EH_FRETE") == 0) {
    // A null result means the type is accepted; otherwise it is the message to show, which is
    // ignored for a company outside Brazil.
    const char* recusado = TipoNaturezaRecusado(nota, Texto(*q, "TIPO_NATUREZA"));
    if (recusado && RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() != 5860) {
      MostraErro(recusado);
      Foca(DBEdit18);
      Abort();
    }
    if (EditandoItem()) item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(q->FieldByName("NOME").Value());
  }
  // Reached only when no check has aborted, so the unit value is not recomputed for a refused
  // CFOP.
  Valor_Unitario();
}

// The situations ------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaObsLivrosPorSituacao(bool Mudou, bool Habilita) {
  // For a note in situation "F" the box is closed and its state is left alone, whether or not the
  // code changed.
  if (SituacaoNota() == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
    return;
  }
  dbCheckImprimeObsLivros->SetEnabled(Habilita);
  // Without a change only the enabled state is brought up to date; a tick set by the clerk stays.
  if (!Mudou) return;
  // With no earlier code there is no type to compare, so the box's own handler settles the state.
  if (Trim(sit_trib_Old).empty()) {
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    return;
  }
  // The tax types are compared, not the codes: going from one taxed code to another leaves the box
  // as it is. Only entering type 1 or leaving it has an effect.
  const std::string antes = TipoTributacaoIcms(sit_trib_Old), depois = TipoTributacaoIcms(sit_trib_New);
  if (antes != "1" && depois == "1") {
    dbCheckImprimeObsLivros->SetChecked(Habilita);
    if (EditandoItem()) MainTable->FieldByName("IMPRIME_OBS_LIVROS").SetAsFloat(Habilita ? 1 : 0);
  } else if (antes == "1" && depois != "1") {
    dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  if (Trim(codigo).empty()) {
    if (EditandoItem()) item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    return;
  }
  // Set before the recomputation because verifica_situacao compares it with the old code to decide
  // on the credit boxes.
  sit_trib_New = codigo;
  // Worked out once and kept: verifica_situacao makes the old code equal to the new one, so the
  // same comparison after Recalcula would be false and the later steps would not run.
  const bool mudou = sit_trib_New != sit_trib_Old;
  // Comes before the recomputation, which reads LIBERADO_VALOR_ICMS_NFE1 to decide whether the
  // ICMS value may be overwritten.
  if (mudou) ReiniciaLiberacao(chkLiberadoICMS);

  const double transferencia = FlagCategoria("NOTA_TRANSFERENCIA_ICMS"),
               regime = FlagCategoria("POSSUI_REGIME_ESPECIAL");
  // For a transfer or special-regime note "090" does not go through ValidaCstIcms; the two edits
  // are opened here instead, except in automatic mode. Any other code is validated.
  if ((transferencia == 1 || regime == 1) && codigo == "090") {
    if (!vImpostoEntradaAutomatico) {
      vHabilitaCheck = true;
      for (TDBEdit* e : {DBEdit4, DBEdit43}) {
        e->SetEnabled(true);
        e->SetColor(clWindow);
      }
    }
  } else if (!ValidaCstIcms(codigo, false, DBEdit4, transferencia, DBEdit44, chkLiberadoICMS,
                            FormatFloat("0", Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA")), regime)) {
    vHabilitaCheck = false;
    if (!PaisIva()) {
      // The page is shown first, since an edit on a hidden page cannot take the focus. Outside
      // Brazil a refused code does not stop the handler.
      PageControl4->SetActivePage(TabSheet10);
      Foca(DBEdit20);
      return;
    }
  }

  HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, regime, chkLiberadaValorDesoneracao);
  if (EditandoItem())
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
        .SetAsString(
            BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(codigo))
                .AsString());
  V_CodigoTipoTributacao = InteiroDoTexto(TipoTributacaoIcms(codigo));
  // Has to run before Recalcula, because it needs the old code to look up the former tax type.
  AtualizaObsLivrosPorSituacao(mudou, !vHabilitaCheck);
  if (mudou && EditandoItem()) item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(0);

  const auto Liberado = [&](const char* campo) { return Num(item, campo) == 1; };
  // Maps four flags to their places among the eleven bools, in the order PIS/COFINS base, PIS
  // value, COFINS value, ICMS value. The codes are read from the item at each call.
  const auto Recalcula = [&](bool abpc, bool avp, bool avc, bool avi) {
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, avi, false, false, abpc, false, avp, avc,
                      false, false);
  };
  // First pass, for ICMS only: with LIBERADO_VALOR_ICMS_NFE1 at 1 the flag is false and the
  // released VALOR_ICMS_NFE stays.
  Recalcula(false, false, false, !Liberado("LIBERADO_VALOR_ICMS_NFE1"));
  Valor_Unitario();
  CalculaDifalItem();
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  // When the supplier's ICMS leaves the PIS base, the new ICMS changes that base too. This second
  // pass must follow the first, whose ICMS it needs, and passes false for the ICMS value so as not
  // to write it again.
  if (mudou && FornecedorExcluiIcmsBasePis(Num(Nota(), "CODIGO_FORNECEDOR")) == 1)
    Recalcula(true, !Liberado("LIBERADO_VALOR_PIS_NFE1"), !Liberado("LIBERADO_VALOR_COFINS_NFE1"), false);
  if (mudou) CalculaDesoneracaoItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  // Stored before the blank test, so a cleared situation also differs from the old code when step
  // 14 next compares them.
  sitTribIPINew = codigo;
  if (Trim(codigo).empty()) {
    if (EditandoItem()) item.FieldByName("DESCRICAO_SITUACAO_IPI").Clear();
    return;
  }
  const bool mudou = codigo != sitTribIPIOld;
  if (mudou) ReiniciaLiberacao(chkLiberadoIPI);
  // The validation stands first in the condition so that it also runs outside Brazil, where only
  // its refusal is ignored.
  if (!ValidaCstIpi(codigo, false, DBEdit5, DBEditValorIpi, chkLiberadoIPI) && !PaisIva()) {
    PageControl4->SetActivePage(TabSheet12);
    Foca(DBEdit38);
    return;
  }
  if (EditandoItem())
    item.FieldByName("DESCRICAO_SITUACAO_IPI")
        .SetAsString(
            BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", "", Variant(codigo))
                .AsString());
  sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  // The IPI base is recomputed only after a change of situation, the value at each exit unless it
  // was released. Leaving the edit with the same code therefore keeps a base typed by hand.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), sitTribIPINew, Texto(item, "SITUACAO_TRIBUTARIA_PIS"),
                    false, false, false, mudou, Num(item, "LIBERADO_VALOR_IPI_NFE1") != 1, false, false, false, false,
                    false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  if (Trim(codigo).empty()) {
    if (EditandoItem()) item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS").Clear();
    return;
  }
  sit_trib_pis_cofins_new = codigo;
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  // PIS and COFINS have separate releases but share the situation, so a change resets both.
  if (mudou) {
    ReiniciaLiberacao(chkLiberadoPIS);
    ReiniciaLiberacao(chkLiberadoCOFINS);
  }
  if (!ValidaCstPisCofins(codigo, false, DBEdit53, DBEditValorPis, DBEdit54, DBEditValorCofins, chkLiberadoPIS,
                          chkLiberadoCOFINS) &&
      !PaisIva()) {
    PageControl4->SetActivePage(TabSheet13);
    Foca(DBEdit51);
    return;
  }
  const bool editando = EditandoItem();
  if (editando)
    item.FieldByName("DESCRICAO_SITUACAO_PIS_COFINS")
        .SetAsString(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
                                "OPERACAO = 'E'", Variant(codigo))
                         .AsString());

  // The company's regime picks the rates: INCIDENCIA_TRIB_PIS_COFINS of 1 or null gives the
  // non-cumulative pair, another value the cumulative one. The two tables are tied only by the two
  // parameters, so a missing situation or company gives no row, and the boxes, deductions and
  // rates then stay as they were.
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ S.CODIGO_TIPO_TRIBUTACAO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE E.ALIQ_PIS_CUMULATIVO END ALIQUOTA_PIS,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN E.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE E.ALIQ_COFINS_CUMULATIVO END ALIQUOTA_COFINS,\n"
      "       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,\n"
      "       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) "
      "DEDUZ_ICMS_BASE_COFINS,\n"
      "       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) "
      "DEDUZ_FECP_BASE_COFINS\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, NORVA_FIS.EMPRESA E\n"
      " WHERE S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO").SetAsString(codigo);
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
  q->Open();
  if (!q->IsEmpty()) {
    // The same rule as in SugereCreditosImpostos; here the boxes are also disabled, so the
    // situation alone decides the credit.
    const bool credita = Num(*q, "CODIGO_TIPO_TRIBUTACAO") == 1 && Num(*q, "INCIDE_CUSTO_MEDIO") == 1;
    for (TDBCheckBox* c : {cbPis, cbCofins}) {
      c->SetChecked(credita);
      c->SetEnabled(false);
    }
    if (editando) {
      // The names serve both as columns of the query and as fields of the item, so an alias in the
      // statement must change together with its field.
      for (const char* campo : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                                "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
        item.FieldByName(campo).SetAsFloat(Num(*q, campo));
      // The company's rates replace those of the item only after a change; otherwise a rate set by
      // hand would be lost each time the edit is left.
      if (mudou) {
        item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetValue(q->FieldByName("ALIQUOTA_PIS").Value());
        item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetValue(q->FieldByName("ALIQUOTA_COFINS").Value());
      }
    }
  }
  // Runs after the deductions and rates are on the item, so that the recomputation finds the new
  // ones. The base follows a change of situation, while each value depends on its own release.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"), codigo, false,
                    false, false, false, false, mudou, false, Num(item, "LIBERADO_VALOR_PIS_NFE1") != 1,
                    Num(item, "LIBERADO_VALOR_COFINS_NFE1") != 1, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TObject*) {
  TTabSheet* aba = PageControl4->ActivePage();
  // Each page listed here has one edit to start from; for another page the result is null and the
  // focus stays where it is.
  TWinControl* campo = aba == TabSheet10   ? static_cast<TWinControl*>(DBEdit20)
                       : aba == TSICMSST   ? static_cast<TWinControl*>(DbEdtAliquotaAproveitamentoICMSST)
                       : aba == TabSheet12 ? static_cast<TWinControl*>(DBEdit38)
                       : aba == TabSheet13 ? static_cast<TWinControl*>(DBEdit51)
                       : aba == TabSheet14 ? static_cast<TWinControl*>(DBEdit58)
                                           : nullptr;
  if (campo) Foca(campo);
}

// The PIS/COFINS credit rate -------------------------------------------------------------------

double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaObservacaoImposto(double CodigoEmpresa, double CodigoNatureza,
                                                                         double TipoImposto) {
  try {
    // The company's own row sorts before the general one without a company, and the lowest ID
    // settles a tie; only the first row is read. The rate is returned as a percentage, which the
    // caller divides by 100.
    auto q = NovaConsulta(
        "SELECT /*PRG #1757*/ O.ALIQUOTA FROM NORVA_MAT.OBSERVACAO_IMPOSTO O\n"
        " WHERE O.SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND O.CODIGO_TIPO_IMPOSTO = :TIPO\n"
        "   AND (O.CODIGO_EMPRESA = :EMPRESA OR O.CODIGO_EMPRESA IS NULL)\n"
        " ORDER BY O.CODIGO_EMPRESA NULLS LAST, O.ID_OBSERVACAO_IMPOSTO");
    q->ParamByName("CFOP").SetAsFloat(CodigoNatureza);
    q->ParamByName("TIPO").SetAsFloat(TipoImposto);
    q->ParamByName("EMPRESA").SetAsFloat(CodigoEmpresa);
    q->Open();
    return q->IsEmpty() ? 0 : q->FieldByName("ALIQUOTA").AsFloat();
  } catch (const EAbort&) {
    // An abort has to reach the caller and is passed on; another failure gives 0, which the caller
    // cannot tell from a missing rate.
    throw;
  } catch (const std::exception&) {
    return 0;
  }
}

// Returns a fraction, reduced by the presumed credit when there is one: a rate of 7.6 with a
// presumed credit of 60 gives 0.076 * 0.6 = 0.0456, and without it 0.076. A presumed credit of 0
// means the full rate, not no credit.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(TDataSet& Item, int Imposto) {
  double presumido = 0;
  try {
    // The product's classification takes precedence over the material's. The outer joins keep a
    // material that has no product or classification, and with several products the first row
    // counts.
    auto q = NovaConsulta(
        "SELECT /*PRG #1757*/ NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) PRESUMIDO\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    q->ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(Item, "CODIGO_MATERIAL"));
    q->Open();
    presumido = q->IsEmpty() ? 0 : Num(*q, "PRESUMIDO") / 100;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    presumido = 0;
  }
  const double aliquota =
      BuscaAliquotaObservacaoImposto(Num(Item, "CODIGO_EMPRESA"), Num(Item, "CODIGO_NATUREZA_OPERACAO"), Imposto) / 100;
  return presumido > 0 ? aliquota * presumido : aliquota;
}

// The checks before the note detail posts an item ----------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::ChecagensImpostoItem(TDataSet& Item) {
  // A foreign supplier's item carries no Brazilian taxes (its taxation group is hidden).
  if (Num(Nota(), "CODIGO_PAIS") != 55 || PaisIva()) return;
  const double cfop = Num(Item, "CODIGO_NATUREZA_OPERACAO");
  // The checks are joined by &&, so the first refusal ends the chain and the later ones do not
  // run. The situation checks get true where the exit handlers pass false, and null in place of
  // the release boxes.
  const bool aceito =
      ValidaCfopEntrada(cfop) && ValidaBaseCreditoCfop(DBText14, cfop, Num(Item, "CODIGO_BASE_CREDITO")) &&
      ValidaTipoCreditoCfop(DBText15, cfop, Num(Item, "CODIGO_TIPO_CREDITO")) &&
      ValidaCstIcms(Texto(Item, "CODIGO_SITUACAO_TRIBUTARIA"), true, DBEdit4, FlagCategoria("NOTA_TRANSFERENCIA_ICMS"),
                    DBEdit44, nullptr, FormatFloat("0", Num(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA")),
                    FlagCategoria("POSSUI_REGIME_ESPECIAL")) &&
      ValidaCstIpi(Texto(Item, "SITUACAO_TRIBUTARIA_IPI"), true, DBEdit5, DBEditValorIpi, nullptr) &&
      ValidaCstPisCofins(Texto(Item, "SITUACAO_TRIBUTARIA_PIS"), true, DBEdit53, DBEditValorPis, DBEdit54,
                         DBEditValorCofins, nullptr, nullptr) &&
      ValidaCstPisCofinsPessoaFisica(Texto(Item, "SITUACAO_TRIBUTARIA_PIS"), Num(Nota(), "CODIGO_FORNECEDOR"));
  // Ends the caller's posting by exception, so the caller must let it through for the item to stay
  // unposted.
  if (!aceito) Abort();
}
