// The older item form's "Distribuição Financeira" page: the shared page (TDistribuicaoItem)
// with this form's row and hooks. Its totals count the rows of the item's own warehouse and
// give the gross value and the discount share; its service orders come through purchase
// orders that still exist; its refusals end in the silent abort; the table's block commits
// itself.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Despesa.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

const TVariacaoDistribuicao kVariacaoDistribuicaoAntiga{
    // The item's totals: what its rows hold and what is left, with the note's discount share
    // when no item of the note carries a discount of its own. The item and the rows are those
    // of the material and warehouse being edited (another warehouse's item of the same
    // material is another item).
    .SqlTotais =
        "SELECT /*PRG #1757*/ X.VALOR_DISTRIBUIDO, ROUND(X.BRUTO - X.VLR_AUX, 2) - X.VALOR_DISTRIBUIDO A_DISTRIBUIR,\n"
        "       X.BRUTO - X.VLR_AUX A_DISTRIBUIR_, X.VALOR_TOTAL, X.VALOR_MERCADORIA, X.VLR_AUX\n"
        "  FROM (SELECT I.SEQUENCIAL_ITEM_ENTRADA,\n"
        "               NVL((SELECT SUM(O.VALOR) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
        "                     WHERE O.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "                       AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "                       AND O.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO), 0) VALOR_DISTRIBUIDO,\n"
        "               NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) VALOR_TOTAL,\n"
        "               NVL(I.VALOR_MERCADORIA, 0) VALOR_MERCADORIA,\n"
        "               NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_FRETE, 0) BRUTO,\n"
        "               CASE WHEN NVL(N.DESCONTOS, 0) = 0 OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0\n"
        "                      OR NVL((SELECT SUM(NVL(I2.VALOR_DESCONTO_ITEM, 0)) FROM NORVA_MAT.ITEM_ENTRADA I2\n"
        "                               WHERE I2.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "                                 AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)\n"
        "                         + :VALOR_DESCONTO > 0 THEN 0\n"
        "                    ELSE ROUND(N.DESCONTOS * NVL(I.VALOR_MERCADORIA, 0)\n"
        "                               / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)), 2) END VLR_AUX\n"
        "          FROM NORVA_MAT.ITEM_ENTRADA I\n"
        "          JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL\n"
        "           AND I.CODIGO_ALMOXARIFADO = :ALMOXARIFADO) X\n"
        " ORDER BY X.SEQUENCIAL_ITEM_ENTRADA",
    .ParametroNotaTotais = "NOTA_ENTRADA",
    .ParametroDescontoTotais = "VALOR_DESCONTO",
    // The service orders behind the purchase orders delivered with the note; 0 lists them all.
    .SqlOrdensServico =
        "SELECT /*PRG #1757*/ DISTINCT S.SEQUENCIAL_ORDEM_SERVICO\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC, NORVA_MAT.ORDEM_COMPRA C, NORVA_MAT.PROCESSO_COMPRA P,\n"
        "       NORVA_MAT.SOLICITACAO_COMPRA S\n"
        " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND C.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND C.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
        "   AND P.NUMERO_ORDEM_COMPRA = C.NUMERO_ORDEM_COMPRA AND P.ANO_ORDEM_COMPRA = C.ANO_ORDEM_COMPRA\n"
        "   AND S.ID_PROCESSO_COMPRA = P.ID_PROCESSO_COMPRA AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
        "   AND (:SEQUENCIAL_ORDEM_SERVICO = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :SEQUENCIAL_ORDEM_SERVICO)\n"
        " ORDER BY 1",
    .ParametroOrdemServico = "SEQUENCIAL_ORDEM_SERVICO",
    .SqlGeraDaTabela =
        "BEGIN\n"
        "  norva_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada(:p_id_tabela_rateio, :p_codigo_almoxarifado,\n"
        "    :p_codigo_material, :p_sequencial_nota_entrada);\n"
        "  COMMIT;\n"
        "END;",
    .TituloExclui = "Exclui",
    .LarguraDescricao = 220,
    .LarguraEmpenho = 90,
    .LarguraValor = 110,
    .TotalNoRodape = false,
    .RecusaAborta = true,
    .ModificaReconfereBotao = false,
    .DespesaPeloMenuConfereBotao = false,
};

TDataSet& TF_Nota_Entrada_Detalhe_Item::ItemDistribuido() { return Item(); }

TF_Objeto_Custo_Detalhe& TF_Nota_Entrada_Detalhe_Item::DialogoDistribuicao() {
  return *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe;
}

TF_Despesa_Distribuicao* TF_Nota_Entrada_Detalhe_Item::NovoSeletorDespesas() {
  return NewComponent<TF_Nota_Entrada_Detalhe_Item_Despesa>(static_cast<TComponent*>(this));
}

// The note detail's lighter item check, then the item row written.
void TF_Nota_Entrada_Detalhe_Item::GravaItemDistribuido() {
  Detalhe->BeforePostItemEntrada();
  Grava();
}

bool TF_Nota_Entrada_Detalhe_Item::AlmoxarifadoRecusado() {
  TQuery& item = Item();
  return Detalhe
      ->ValidaAlmoxarifado(Num(item, "CODIGO_ALMOXARIFADO"), Num(Nota(), "CODIGO_EMPRESA"),
                           Num(item, "CODIGO_MATERIAL"))
      .empty();
}

void TF_Nota_Entrada_Detalhe_Item::RecusaAlmoxarifado() {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  cbTipoAplicacao->SetChecked(false);
}

void TF_Nota_Entrada_Detalhe_Item::MaterialEditavel(bool Editavel) {
  DBEdit1->SetEnabled(Editavel);
  b_fornecedor->SetEnabled(Editavel);
}

void TF_Nota_Entrada_Detalhe_Item::LayoutDistribuicao() {
  Panel5->SetVisible(plano_contas_unificado == 1);
  cxGridDistribuicao->ColumnByFieldName("CODIGO_EMPENHO")
      ->SetTitleCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
}
