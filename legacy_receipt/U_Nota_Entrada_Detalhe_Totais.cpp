// The note's amounts kept in step with its items: the note total, the item sums of ICMS
// substitution, freight and import tax, the note's discount and expenses spread over the
// items (their ICMS recomputed), the automatic tax lines regenerated on request, and the
// note's weights.
#include "core/module_query.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "core/icms_item.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Keeps the note's amounts, the shares its items carry of them, and the tax lines consistent with
// each other. Leaving a field recomputes the note total, and leaving the discount field also
// compares the old_ and new_ amounts to decide whether the items must be reprocessed. Reprocessing
// stores new shares and ICMS for the items, passes the rest to a rounding step, regenerates the
// tax lines and only then moves the old_ amounts forward. The note's dataset, the item dataset and
// those old_/new_ pairs are the shared state, so the new_ values must be current before the
// comparison runs.
void TF_Nota_Entrada_Detalhe::CriaTotais() {
  using F = TF_Nota_Entrada_Detalhe;
  DBEdit26->SetEnabled(false);
  b_gera_tributacao = Add<TSpeedButton>(this, "b_gera_tributacao",
                                        {.Parent = PanelTributacao,
                                         .Bounds = {180, 4, 90, 26},
                                         .Caption = "Processar",
                                         .OnClick = Bind(this, &F::b_gera_tributacaoClick)});
  // Created disabled. reprocessaItens calls the handler directly, so that path does not depend on
  // the button's state.
  b_gera_tributacao->SetEnabled(false);
}

// Products less discount, plus freight, expenses, IPI, ICMS substitution and services: 1000 - 50 +
// 30 + 20 + 100 + 40 + 0 gives 1140. Import tax is not a term of the sum. With
// v_nf_importacao_cat108 set, the stored total is left as it is.
void TF_Nota_Entrada_Detalhe::Valor_Total() {
  if (v_nf_importacao_cat108 || !MainTable) return;
  TQuery& nota = *MainTable;
  try {
    if (!Editando()) nota.Edit();
    nota.FieldByName("VALOR_TOTAL")
        .SetAsFloat(Num(nota, "TOTAL_PRODUTOS") - Num(nota, "DESCONTOS") + Num(nota, "FRETE") +
                    Num(nota, "DESPESAS_ACESSORIAS") + Num(nota, "VALOR_IPI") + Num(nota, "SUBSTITUICAO_ICMS") +
                    Num(nota, "VALOR_SERVICO"));
  } catch (const std::exception&) {
    // The total never stops the clerk: a failed sum leaves 0.
    try {
      // Guarded separately because this assignment can fail for the same reason as the sum, for
      // instance when the dataset could not enter edit mode.
      nota.FieldByName("VALOR_TOTAL").SetAsFloat(0);
    } catch (const std::exception&) {}
  }
}

// Takes the discount just typed into new_descontos before anything else, because
// RecalculaImpostoItens compares that member and not the field.
void TF_Nota_Entrada_Detalhe::DBEdit8Exit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  new_descontos = Num(nota, "DESCONTOS");
  // A discount is given either on the note or on its items.
  if (TF_Nota_Entrada_Detalhe_Item* item = FormItem()) {
    // A positive note discount locks both item edits, and going back to 0 unlocks them. This
    // applies only when FormItem() returns a form.
    item->DBEdit12->SetEnabled(new_descontos <= 0);
    item->DBEdit17->SetEnabled(new_descontos <= 0);
  }
  // With no product value the stored total stays untouched. The call below runs either way, and it
  // comes last because it can leave by Abort.
  if (Num(nota, "TOTAL_PRODUTOS") > 0) Valor_Total();
  RecalculaImpostoItens();
}

// Refreshes the total only; unlike the discount handler, it does not start a new spread over the
// items.
void TF_Nota_Entrada_Detalhe::DBEdit26Exit(TObject*) {
  if (Editando()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::DBEdit27Exit(TObject*) {
  if (Editando()) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::DBEdit29Exit(TObject*) {
  if (Editando()) Valor_Total();
}

// Overwrites the note's three amounts with the item sums, whatever they held before. NVL around
// each SUM turns the null of a note without items into 0, so such a note gets zeros.
void TF_Nota_Entrada_Detalhe::AtualizaValorNota() {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  auto somas = NovaConsulta(
      "SELECT /*PRG #1754*/ NVL(SUM(VALOR_ICMS_ST), 0) VALOR_TOTAL_ICMS_ST,\n"
      "       NVL(SUM(VALOR_FRETE), 0) VALOR_FRETE, NVL(SUM(VALOR_IMPOSTO_IMPORTACAO), 0) VALOR_IMPOSTO_IMPORTACAO\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  somas->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  somas->Open();
  if (!Editando()) nota.Edit();
  nota.FieldByName("SUBSTITUICAO_ICMS").SetAsFloat(somas->FieldByName("VALOR_TOTAL_ICMS_ST").AsFloat());
  nota.FieldByName("FRETE").SetAsFloat(somas->FieldByName("VALOR_FRETE").AsFloat());
  nota.FieldByName("VALOR_IMPOSTO_IMPORTACAO").SetAsFloat(somas->FieldByName("VALOR_IMPOSTO_IMPORTACAO").AsFloat());
  GravaEEdita();
}

// Decides whether the items need a new spread, going from the cheapest test to the user's
// confirmation. It works on the old_ and new_ members, with the old_ ones standing for the amounts
// last spread.
void TF_Nota_Entrada_Detalhe::RecalculaImpostoItens() {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  // 1.
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && Num(nota, "VALOR_SERVICO") == 0) {
    // A note made only of services gets past this test: products 0, services 500 and expenses 20
    // go on. Otherwise Abort unwinds the caller too, leaving the old_ and new_ members as they
    // were.
    MessageDlg("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!", mtError, {mbOK});
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    Abort();
  }
  // 2.
  if (new_total_produtos == old_total_produtos && new_despesas_acessorias == old_despesas_acessorias &&
      new_descontos == old_descontos)
    return;
  // A changed product total matters only if there is something to spread. Going from 1000 to 1200
  // with no discount or expenses ends here, while the same change with a discount of 50 goes on,
  // since the shares depend on the total. Testing the old amounts too lets a discount lowered from
  // 50 to 0 through, so the items' shares are cleared.
  if (old_despesas_acessorias <= 0 && new_despesas_acessorias <= 0 && old_descontos <= 0 && new_descontos <= 0) return;
  // 3.
  auto manual = NovaConsulta(
      "SELECT /*PRG #1754*/ MAX(NVL(TRIBUTACAO_ALTERADA_MANUAL, 0)) ALTERADA,\n"
      "       COUNT(TRIBUTACAO_ALTERADA_MANUAL) QTD_ITENS\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  manual->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  manual->Open();
  // The aggregate query returns one row even for a note without items, so the count has to be
  // tested rather than the end of the dataset.
  if (manual->FieldByName("QTD_ITENS").AsInteger() == 0) return;
  // 4.
  if (Num(*manual, "ALTERADA") != 1) {
    reprocessaItens();
    return;
  }
  // Asked only when at least one item has the manual flag at 1, because reprocessing resets that
  // flag and overwrites the item's ICMS figures.
  if (MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão "
                 "reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                 mtWarning, {mbYes, mbNo}) == mrYes) {
    reprocessaItens();
    return;
  }
  // On refusal the fields and the new_ members both go back to the old amounts. Restoring the
  // members as well makes the next call find no difference and not ask again.
  if (!Editando()) nota.Edit();
  nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(old_total_produtos);
  nota.FieldByName("DESCONTOS").SetAsFloat(old_descontos);
  nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(old_despesas_acessorias);
  new_total_produtos = old_total_produtos;
  new_descontos = old_descontos;
  new_despesas_acessorias = old_despesas_acessorias;
}

// Needs MainTable assigned, which RecalculaImpostoItens checks before calling. Each item is
// updated and committed by its own block, so items already handled stay stored if a later one
// fails.
void TF_Nota_Entrada_Detalhe::reprocessaItens() {
  TQuery& nota = *MainTable;
  TQuery& item = Q_Item_Entrada;
  const double chave = ChaveNota();
  // 1.
  item.Close();
  item.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  item.Open();
  auto descontoItens = NovaConsulta(
      "select nvl(sum(valor_desconto_item),0) desc_item from norva_mat.item_entrada "
      "where sequencial_nota_entrada = :sequencial_nota_entrada");
  // Setting TRIBUTACAO_ALTERADA_MANUAL to 0 means a later change of amounts reprocesses without
  // asking, until an item is flagged again. The expenses share goes to two columns from the same
  // parameter.
  auto atualiza = NovaConsulta(
      "BEGIN\n UPDATE NORVA_MAT.ITEM_ENTRADA\n"
      "    SET DESPESAS_ACESSORIAS = :DESPESAS_ACESSORIAS, ACRESCIMO_NOTA = :DESPESAS_ACESSORIAS, ICMS = :ICMS,\n"
      "        REDUCAO_ICMS = :REDUCAO_ICMS, BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS_NFE = "
      ":VALOR_ICMS_NFE,\n"
      "        DESCONTO_NOTA = :DESCONTO_NOTA, TRIBUTACAO_ALTERADA_MANUAL = 0, LIBERADO_VALOR_ICMS_NFE = 0,\n"
      "        LIBERADO_VALOR_IPI_NFE = 0, LIBERADO_VALOR_PIS_NFE = 0, LIBERADO_VALOR_COFINS_NFE = 0,\n"
      "        LIBERADO_VALOR_ISS = 0\n"
      "  WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n COMMIT;\nEND;");
  auto distribuicao = NovaConsulta(
      "BEGIN\n NORVA_MAT.PKG_ITEM_ENTRADA.atualizar_distribuicao_financ(:SEQUENCIAL_ITEM_ENTRADA, :OLD_DESCONTO_NOTA, "
      ":OLD_DESPESAS_ACESSORIAS, :NEW_DESCONTO_NOTA, :NEW_DESPESAS_ACESSORIAS); \n COMMIT;\nEND;");
  // Remains 0 when the note has no items; otherwise it carries the spread discount out of the loop
  // for the remainder step.
  double descontoRateado = 0;
  for (item.First(); !item.Eof(); item.Next()) {
    // a.
    const double ipiNaBase = Num(item, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? Num(item, "VALOR_IPI") : 0;
    // b. A note whose items carry their own discounts spreads none of its own.
    descontoItens->Close();
    descontoItens->ParamByName("sequencial_nota_entrada").SetAsFloat(chave);
    descontoItens->Open();
    // With a note discount of 90, items whose own discounts sum to 0 share the 90; if they sum to
    // 15, the note passes 0 here.
    const double descontoNota = descontoItens->FieldByName("desc_item").AsFloat() == 0 ? Num(nota, "DESCONTOS") : 0;
    descontoRateado = descontoNota;
    // c.
    const bool transferencia =
        NFE_transferenciaICMS == 1 && item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString() == "090";
    // d. Every base recomputed; no list price, deferral or own discount on this path.
    const TIcmsItem icms = CalculaIcmsItem({.Aliquota = Num(item, "ICMS"),
                                            .Reducao = Num(item, "REDUCAO_ICMS"),
                                            .Base = Num(item, "BASE_CALCULO_ICMS"),
                                            .Valor = Num(item, "VALOR_ICMS_NFE"),
                                            .ValorMercadoria = Num(item, "VALOR_MERCADORIA"),
                                            .Frete = Num(item, "VALOR_FRETE"),
                                            .IpiNaBase = ipiNaBase,
                                            .Tributado = Num(item, "CODIGO_TIPO_TRIBUTACAO") == 1,
                                            .Regime090 = transferencia,
                                            .SequencialNota = chave,
                                            .SequencialItem = Num(item, "SEQUENCIAL_ITEM_ENTRADA"),
                                            .DescontosNota = descontoNota,
                                            .TotalNota = Num(nota, "TOTAL_PRODUTOS") + Num(nota, "VALOR_SERVICO"),
                                            .DespesasNota = Num(nota, "DESPESAS_ACESSORIAS"),
                                            .AtualizaBase = true,
                                            .NaoConsideraDesconto = Num(item, "NAO_CONSIDERA_DESCONTO") == 1});
    const double despesas = icms.DespesasItem, desconto = icms.DescontoItem;
    // e.
    atualiza->ParamByName("DESPESAS_ACESSORIAS").SetAsFloat(despesas);
    atualiza->ParamByName("ICMS").SetAsFloat(icms.Aliquota);
    atualiza->ParamByName("REDUCAO_ICMS").SetAsFloat(icms.Reducao);
    atualiza->ParamByName("BASE_CALCULO_ICMS").SetAsFloat(icms.Base);
    atualiza->ParamByName("VALOR_ICMS_NFE").SetAsFloat(icms.Valor);
    atualiza->ParamByName("DESCONTO_NOTA").SetAsFloat(desconto);
    atualiza->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    atualiza->ExecSQL();
    // f. The dataset still holds the shares as they were.
    distribuicao->ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    // These must be the shares from before the update above. That update goes through another
    // query, so the open item dataset still has them; reopening it inside the loop would make old
    // and new equal.
    distribuicao->ParamByName("OLD_DESCONTO_NOTA").SetAsFloat(Num(item, "DESCONTO_NOTA"));
    distribuicao->ParamByName("OLD_DESPESAS_ACESSORIAS").SetAsFloat(Num(item, "DESPESAS_ACESSORIAS"));
    distribuicao->ParamByName("NEW_DESCONTO_NOTA").SetAsFloat(desconto);
    distribuicao->ParamByName("NEW_DESPESAS_ACESSORIAS").SetAsFloat(despesas);
    distribuicao->ExecSQL();
  }
  // 2. The remainder is of the discount spread: none when the items carry their own.
  ajustaDiferencaRateioNota(descontoRateado, Num(nota, "DESPESAS_ACESSORIAS"), chave);
  // 3.
  item.Close();
  // Reloads the stored shares and ICMS now that the old values are no longer needed. The key
  // parameter set at the start still applies.
  item.Open();
  b_gera_tributacaoClick(b_gera_tributacao);
  // Done last: if a step above throws, the old_ amounts still differ from the new_ ones and the
  // next call tries the spread again.
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

// Removes lines whose origem is 'A' or null before generating new ones, so the automatic lines do
// not pile up on repeated runs. Lines with any other origem survive.
void TF_Nota_Entrada_Detalhe::RegeneraTributacaoAutomatica() {
  auto apaga = NovaConsulta(
      "delete /*PRG# 4488*/ norva_mat.tributacao_entrada where SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "  and nvl(origem,'A') = 'A' ");
  apaga->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  apaga->ExecSQL();
  ExecutaBlocoNota(
      "BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;");
}

// The sender is not used, so code can call this as well as the button. The note is written first
// because the package works in the database and cannot see values still held in the dataset.
void TF_Nota_Entrada_Detalhe::b_gera_tributacaoClick(TObject*) {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  // 1. Posted and applied without a transaction of its own: the block below commits it.
  if (!Editando()) nota.Edit();
  nota.Post();
  nota.ApplyUpdates();
  nota.Edit();
  // 2. and 3.
  RegeneraTributacaoAutomatica();
  // 4.
  atualizaGridsTributacao();
}

// Net weight is the quantity itself for items in KG or with APURACAO_QUANTIDADE_EXPEDIDA other
// than 0. Otherwise it is boxes, or the quantity when boxes are null, times the product's net
// weight: 10 boxes at 2.5 give 25. Gross adds the packaging weights, where a product without a
// packaging record counts 0 for it.
void TF_Nota_Entrada_Detalhe::PesoNota() {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  auto peso = NovaConsulta(
      "SELECT /*PRG #1754*/ SUM(X.LIQUIDO) PESO_LIQUIDO_NOTA, SUM(X.LIQUIDO + X.TARA) PESO_BRUTO_NOTA\n"
      "  FROM (SELECT CASE WHEN I.UNIDADE_ENTRADA = 'KG' THEN I.QUANTIDADE\n"
      "                    WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) <> 0 THEN I.QUANTIDADE\n"
      "                    ELSE NVL(I.QUANTIDADE_CAIXA, I.QUANTIDADE) * NVL(P.PESO_LIQUIDO, 0) END LIQUIDO,\n"
      "               NVL(P.QUANTIDADE_EMBALAGEM, 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0) + NVL(E.PESO, 0)\n"
      "               + NVL(P.EMBALAGEM_COLETIVA, 0) TARA\n"
      "          FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "          JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "          LEFT JOIN NORVA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM\n"
      "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) X\n"
      "HAVING COUNT(*) > 0");
  peso->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  peso->Open();
  // HAVING suppresses the row of nulls an aggregate would give for no items, so the weights
  // already on the note are kept instead of becoming 0.
  if (peso->IsEmpty()) return;
  // The note must already be in edit or insert state, since this method does not open it for
  // editing.
  nota.FieldByName("PESO_BRUTO").SetAsFloat(peso->FieldByName("PESO_BRUTO_NOTA").AsFloat());
  nota.FieldByName("PESO_LIQUIDO").SetAsFloat(peso->FieldByName("PESO_LIQUIDO_NOTA").AsFloat());
}
