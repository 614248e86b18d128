// The item's tax fields brought in line with its three tax situations: which tax edits are
// open, what an untaxed situation zeroes, the ICMS with the item's shares of the note's
// discount and expenses, the IPI, PIS/COFINS and ISS bases and values, the relief, and the
// credit boxes proposed once after a situation changed. The flags choose what is recomputed,
// so a value the clerk released is left alone.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/recalculo_item.h"

#include "core/control_routines.h"
#include "core/icms_item.h"
#include "core/nota_entrada_detalhe.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <memory>
#include <vector>

namespace {

// Opened: enabled, window colour; closed: disabled, inactive-border colour.
void Abre(TControl* c, bool aberto) {
  c->SetEnabled(aberto);
  c->SetColor(aberto ? clWindow : clInactiveBorder);
}

// The flags of a situation code, in the statement's column order; a code without a row gives
// zeros (untaxed, every flag 0).
std::vector<int> LeSituacao(TQuery& q, const std::string& sql, const std::string& codigo, int colunas) {
  // One query object serves the three situation statements and then the one in step 4, so it is
  // closed before its text and parameter change.
  q.Close();
  q.SQL.SetText(sql);
  q.ParamByName("CODIGO").SetAsString(codigo);
  q.Open();
  // Filled with zeros to the full width before the row is looked at, so callers may index 0 to
  // colunas - 1 even for an unknown code. Only the first row is read, and the cast drops a
  // fraction.
  std::vector<int> v(colunas, 0);
  if (!q.IsEmpty())
    for (int i = 0; i < colunas; ++i) v[i] = static_cast<int>(q.Fields(i).AsFloat());
  return v;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const std::string& Icms, const std::string& Ipi,
                                                          const std::string& PisCofins) {
  // With the flags all false the edits are still opened or closed, and steps 6, 7 and 9 still
  // write rates, zeros and shares while the item is in edit. Step 9 then does not write
  // VALOR_ICMS_NFE, and step 15 is skipped.
  verifica_situacao(Icms, Ipi, PisCofins, false, false, false, false, false, false, false, false, false, false, false);
}

// The steps depend on their order: the types read in step 3 steer the later ones, the shares
// stored in step 9 feed steps 10-13, and step 15 works on the base and rate that step 9 left.
// Callers set the new situation codes first, because step 14 compares them with the old ones.
// Nothing happens while executaVerificaSituacao is off or the note's situation is "F".
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(
    const std::string& situacao_icms, const std::string& situacao_ipi, const std::string& situacao_pis_cofins,
    bool /*pergunta*/, bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
    bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
    bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
  // 1.
  if (!executaVerificaSituacao || SituacaoNota() == "F") return;
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  const bool editando = EditandoItem();
  // Outside edit this writes nothing, so the controls still follow the situation but the stored
  // values stay, and later reads of the item return the stored ones.
  const auto Grava = [&](const char* campo, double valor) {
    if (editando) item.FieldByName(campo).SetAsFloat(valor);
  };
  const bool automatico = vImpostoEntradaAutomatico;

  // 2.
  const bool regimeProprio = TransferenciaOuRegimeEspecial();
  // The code comes from the item and not from situacao_icms, so the field must already hold the
  // code that the caller passes. For "090" an untaxed type keeps the rate: with aliq_New at 12,
  // step 6 writes 12 to ICMS instead of 0.
  const bool cst090 = regimeProprio && Texto(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090";
  const double aliquotaMantida = cst090 ? aliq_New : 0;

  // 3.
  TQuery q("Q_VerificaSituacao");
  q.DatabaseName = "data_base";
  const std::vector<int> icms =
      LeSituacao(q,
                 "SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(SUBSTITUICAO_TRIBUTARIA, 0) ST,"
                 " NVL(CODIGO_TIPO_REDUCAO, 0) REDUCAO, NVL(DIFERIMENTO, 0) DIFERIMENTO FROM "
                 "NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                 situacao_icms, 4);
  const int tipoIcms = icms[0], substituicao = icms[1], tipoReducao = icms[2], diferimento = icms[3];
  // Kept in members for use after this call: DBEdit20Exit hands V_CodigoTipoTributacao to
  // HabilitaIcmsDestacado once the recomputation is done.
  V_CodigoTipoTributacao = tipoIcms;
  V_Diferimento = diferimento;
  V_CodigoTipoReducao = tipoReducao;
  V_CodigoSituacaoTributaria = situacao_icms;
  const int tipoIpi =
      LeSituacao(q,
                 "SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI"
                 " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                 situacao_ipi, 1)[0];
  const std::vector<int> pisCofins =
      LeSituacao(q,
                 "SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(INCIDE_CUSTO_MEDIO, 0) INCIDE"
                 " FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
                 situacao_pis_cofins, 2);
  const int tipoPisCofins = pisCofins[0], incideCustoMedio = pisCofins[1];

  // 4.
  std::string tipoNatureza;
  // A blank CFOP skips the lookup; tipoNatureza then stays empty, which step 5 treats like a type
  // other than "FE", and the rate-difference edits close.
  if (!Trim(Texto(item, "CODIGO_NATUREZA_OPERACAO")).empty()) {
    q.Close();
    q.SQL.SetText(
        "SELECT /*PRG #1757*/ TIPO_NATUREZA FROM NORVA_MAT.NATUREZA_OPERACAO"
        " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO");
    q.ParamByName("CODIGO").SetAsFloat(Num(item, "CODIGO_NATUREZA_OPERACAO"));
    q.Open();
    if (!q.IsEmpty()) tipoNatureza = q.Fields(0).AsString();
  }

  // 5. The rate-difference edits.
  const bool foraEstado = tipoNatureza == "FE";
  if (!automatico) {
    Abre(DBEdit45, false);
    Abre(DBEdit37, foraEstado);
    Abre(Edt_AliquotaEstadoOrigem, foraEstado);
    if (foraEstado) CKLIBERABASEDIF->SetEnabled(true);
  }
  // These two follow the CFOP in automatic mode as well, unlike the edits in the block above.
  Abre(DBEditBASEDIFERENCIAL, foraEstado);
  CKLIBERABASEDIF->SetEnabled(foraEstado);

  // 6. ICMS rate and reduction.
  if (!automatico) {
    // Three cases: a type other than 1 closes the edit and clears the rate (or keeps it for "090")
    // and the reduction; type 1 with a reduction type opens the edit and keeps the reduction; type
    // 1 without one closes it and clears the reduction. This runs before step 9, which builds its
    // input from the item.
    if (tipoIcms != 1) {
      Abre(DBEdit16, false);
      Grava("ICMS", aliquotaMantida);
      Grava("REDUCAO_ICMS", 0);
    } else if (tipoReducao != 0) {
      Abre(DBEdit16, true);
    } else {
      Abre(DBEdit16, false);
      Grava("REDUCAO_ICMS", 0);
    }
  }

  // 7. ICMS ST: with credit, or withheld without credit by its format.
  const auto AbreRetido = [&](bool aberto) {
    for (TDBEdit* e :
         {DbEdtBaseSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST})
      Abre(e, aberto);
  };
  // The two groups exclude each other: the open side keeps its figures, while the closed side
  // loses its base, rate and reduction, so an item does not carry both sets.
  if (substituicao == 1) {
    GBAproveitamentoCreditoICMSST->SetEnabled(true);
    Abre(DbEdtBaseAproveitamentoICMSST, true);
    Abre(DbEdtValorAproveitamentoICMSST, true);
    if (!automatico) {
      Abre(DbEdtAliquotaAproveitamentoICMSST, true);
      Abre(DbEdtAliquotaRedAproveitamentoICMSST, true);
    }
    GBSemAproveitamentoCreditoICMSST->SetEnabled(false);
    Abre(DBLCBFormatoICMSST, false);
    AbreRetido(false);
    Abre(DbEdtValorSAproveitamentoICMSST, false);
    if (editando) item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
    Grava("BASE_CALCULO_ICMS_ST_RETIDO", 0);
    Grava("ALIQUOTA_ICMS_ST_RETIDO", 0);
    Grava("ALIQUOTA_RED_ICMS_ST_RETIDO", 0);
  } else {
    GBAproveitamentoCreditoICMSST->SetEnabled(false);
    Abre(DbEdtBaseAproveitamentoICMSST, false);
    Abre(DbEdtValorAproveitamentoICMSST, false);
    if (!automatico) {
      Abre(DbEdtAliquotaAproveitamentoICMSST, false);
      Abre(DbEdtAliquotaRedAproveitamentoICMSST, false);
    }
    Grava("BASE_CALCULO_ICMS_ST", 0);
    Grava("ALIQUOTA_ICMS_ST", 0);
    Grava("ALIQUOTA_REDUCAO_ICMS_ST", 0);
    GBSemAproveitamentoCreditoICMSST->SetEnabled(true);
    Abre(DBLCBFormatoICMSST, true);
    Abre(DbEdtValorSAproveitamentoICMSST, true);
    // The value edit was opened just above and stays open only for formats 1 and 2, where it is
    // bound to VALOR_ICMS_ST_RETIDO; another format closes it again with the three withheld edits.
    const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
    if (formato == 1 || formato == 2) {
      AbreRetido(true);
      DbEdtValorSAproveitamentoICMSST->SetDataField("VALOR_ICMS_ST_RETIDO");
      if (Num(item, "VALOR_ICMS_ST_RETIDO") == 0) Grava("VALOR_ICMS_ST", 0);
    } else {
      AbreRetido(false);
      Abre(DbEdtValorSAproveitamentoICMSST, false);
    }
  }

  // 8. Deferral.
  HabilitaDiferimento(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), edtIcmsDiferido, diferimento);

  // 9. ICMS base and value, with the item's shares of the note's discount and expenses.
  double despesas = 0, desconto = 0;
  // For a note with CREDITO_CIAP set the whole ICMS step is skipped, and both shares stay 0 in the
  // bases of steps 10-13 even if the item has stored ones.
  if (Num(nota, "CREDITO_CIAP") == 0) {
    INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
    // The note's discount counts only while the note detail exists and its DBEdit8 is enabled;
    // otherwise 0 goes into the calculation.
    const bool descontoNaNota = detalhe && detalhe->DBEdit8() && detalhe->DBEdit8()->Enabled();
    TEntradaIcmsItem entrada = EntradaIcmsDoItem(item, nota);
    entrada.Tributado = Num(item, "CODIGO_TIPO_TRIBUTACAO") == 1;
    entrada.Regime090 = cst090;
    entrada.DescontosNota = descontoNaNota && Num(nota, "DESCONTOS") != 0 ? Num(nota, "DESCONTOS") : 0;
    entrada.AjustaDiferenca = true;
    entrada.AtualizaBase = atualiza_base;
    entrada.NaoConsideraDesconto = cbNaoConsideraDesconto->Checked();
    // Hides the outer icms vector inside this block; the flags of the situation are reached
    // through tipoIcms and the other copies.
    const TIcmsItem icms = CalculaIcmsItem(entrada);
    Grava("ICMS", icms.Aliquota);
    Grava("REDUCAO_ICMS", icms.Reducao);
    // A base already stored survives when BuscaBaseICMS() is false: 1000 stays 1000, while 0 is
    // replaced by the computed base.
    if (BuscaBaseICMS() || Num(item, "BASE_CALCULO_ICMS") == 0) Grava("BASE_CALCULO_ICMS", icms.Base);
    if (atualiza_valor_imposto) Grava("VALOR_ICMS_NFE", icms.Valor);
    Grava("DESPESAS_ACESSORIAS", icms.DespesasItem);
    Grava("DESCONTO_NOTA", icms.DescontoItem);
    Grava("CODIGO_TIPO_TRIBUTACAO", tipoIcms);
    // Read back from the item and not from the result, so that outside edit, where nothing was
    // written, the next steps use the stored shares.
    despesas = Num(item, "DESPESAS_ACESSORIAS");
    desconto = Num(item, "DESCONTO_NOTA");
    VerificaCalculoDifal();
  }

  // 10-13. IPI, PIS/COFINS (the discount always leaves their bases) and ISS.
  const double mercadoria = Num(item, "VALOR_MERCADORIA"), frete = Num(item, "VALOR_FRETE");
  // The callback captures the locals by reference, so linha must not be kept beyond this call.
  TLinhaDataSet linha(item, editando, [&] {
    if (editando) CalculaBasePisCofinsSemIcms(mercadoria, despesas, desconto, frete);
  });
  const bool complemento = Num(nota, "CATEGORIA_NOTA_COMPLEMENTO") != 0;
  // The last braces are filled by position, in another order than this method's parameters: the
  // ISS base follows the PIS and COFINS values here but precedes them there. All are bool, so a
  // swap would still compile.
  RecalculaTributosItem(
      linha, {.Ipi = tipoIpi, .PisCofins = tipoPisCofins},
      BasesDoItem({mercadoria, despesas, desconto, frete, cbNaoConsideraDesconto->Checked(), complemento}),
      {atualiza_base_ipi, atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_valor_pis, atualiza_valor_cofins,
       atualiza_base_iss, atualiza_valor_iss});

  // 14. The credit boxes, once per change of a situation.
  if (sit_trib_Old != sit_trib_New || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new ||
      sitTribIPIOld != sitTribIPINew)
    SugereCreditosImpostos(tipoIcms, substituicao, tipoIpi, tipoPisCofins, incideCustoMedio);
  // Old and new are made equal so that the next call does not propose the boxes again and undo
  // what the clerk ticked in between.
  sit_trib_Old = sit_trib_New;
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
  sitTribIPIOld = sitTribIPINew;

  // 15. Relief of a special-regime note.
  if (atualiza_valor_desoneracao && FlagCategoria("POSSUI_REGIME_ESPECIAL") == 1 && editando) {
    // Comes last because it replaces the VALOR_ICMS_NFE of step 9 with the value that belongs to
    // the relief.
    V_Valor_ICMS = V_Valor_Desonerado = 0;
    if (Num(item, "ALIQUOTA_DESONERACAO") > 0) {
      CalculaIcmsDesonerado(V_Valor_ICMS, V_Valor_Desonerado, Num(item, "BASE_CALCULO_ICMS"), Num(item, "ICMS"),
                            Num(item, "ALIQUOTA_DESONERACAO"));
      Grava("VALOR_ICMS_NFE", V_Valor_ICMS);
      Grava("VALOR_DESONERACAO", V_Valor_Desonerado);
    } else if (Num(item, "VALOR_DESONERACAO") > 0) {
      // Without a relief rate, a value left from an earlier rate is cleared.
      Grava("VALOR_DESONERACAO", 0);
    }
  }
}

// Type 1 alone ticks ICMS and IPI, but PIS and COFINS also need INCIDE_CUSTO_MEDIO: type 1 with 0
// there leaves both unticked. The click handlers are called by hand after the state is set, and
// the PIS and COFINS boxes are both set before either handler runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::SugereCreditosImpostos(int TipoIcms, int SubstituicaoTributaria, int TipoIpi,
                                                               int TipoPisCofins, int IncideCustoMedio) {
  if (!vImpostoEntradaAutomatico) {
    cbIcms->SetChecked(TipoIcms == 1);
    cbIcmsClick(this);
    CBICMSST->SetChecked(SubstituicaoTributaria == 1);
    CBICMSSTClick(this);
    cbIpi->SetChecked(TipoIpi == 1);
    cbIpiClick(this);
    const bool pisCofins = TipoPisCofins == 1 && IncideCustoMedio == 1;
    cbPis->SetChecked(pisCofins);
    cbCofins->SetChecked(pisCofins);
    cbPisClick(this);
    cbCofinsClick(this);
  }
  // Done in automatic mode too, where no box is proposed.
  sit_trib_Old = sit_trib_New;
}
