// The item form's "Distribuição Financeira" page: the shared page (TDistribuicaoItem) with
// this form's row and hooks, and the server's recompute of the rows. Its totals count the
// distributed rows of the material in every warehouse; a total label sits beside the buttons;
// its refusals return quietly; the table's block runs committed at once.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/execucao_imediata.h"

#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

// Fits the shared distribution page to this form: the constant supplies its SQL, parameter names,
// widths and switches, and the short methods give it the item row, the entry dialog, the expense
// picker and the warehouse check. Generating rows from a table and recomputing them both reach the
// server through ExecutaImediato. The recompute saves the item first and reopens the rows
// afterwards, so the server block works on stored data and the page shows its result.
const TVariacaoDistribuicao kVariacaoDistribuicaoNova{
    // The item row of the material and warehouse being edited, with the note's discount share
    // when no item of the note carries a discount of its own.
    .SqlTotais =
        "SELECT /*PRG #1757*/ NVL(D.DISTRIBUIDO, 0) VALOR_DISTRIBUIDO,\n"
        "       NVL(ROUND(NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_FRETE, 0)\n"
        "             - CASE WHEN NVL((SELECT SUM(NVL(I2.VALOR_DESCONTO_ITEM, 0)) FROM NORVA_MAT.ITEM_ENTRADA I2\n"
        "                               WHERE I2.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "                                 AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)\n"
        "                        + :VALOR_DESCONTO_ITEM > 0\n"
        "                         OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 OR NVL(N.DESCONTOS, 0) = "
        "0\n"
        "                    THEN 0\n"
        "                    ELSE ROUND(N.DESCONTOS * (NVL(I.VALOR_MERCADORIA, 0) * 100\n"
        "                               / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END, 2)\n"
        "           - NVL(D.DISTRIBUIDO, 0), 0) A_DISTRIBUIR\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "  LEFT JOIN (SELECT SUM(O.VALOR) DISTRIBUIDO FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
        "              WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :MATERIAL) D "
        "ON 1 = 1\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL\n"
        "   AND I.CODIGO_ALMOXARIFADO = :ALMOXARIFADO\n"
        " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
    .ParametroNotaTotais = "SEQUENCIAL_NOTA_ENTRADA",
    .ParametroDescontoTotais = "VALOR_DESCONTO_ITEM",
    .SqlOrdensServico =
        "SELECT /*PRG #1757*/ DISTINCT S.SEQUENCIAL_ORDEM_SERVICO\n"
        "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OC, NORVA_MAT.PROCESSO_COMPRA P, NORVA_MAT.SOLICITACAO_COMPRA S\n"
        " WHERE OC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND P.NUMERO_ORDEM_COMPRA = OC.NUMERO_ORDEM_COMPRA AND P.ANO_ORDEM_COMPRA = OC.ANO_ORDEM_COMPRA\n"
        "   AND S.ID_PROCESSO_COMPRA = P.ID_PROCESSO_COMPRA AND S.SEQUENCIAL_ORDEM_SERVICO IS NOT NULL\n"
        "   AND (:ORDEM_SERVICO = 0 OR S.SEQUENCIAL_ORDEM_SERVICO = :ORDEM_SERVICO)\n"
        " ORDER BY 1",
    .ParametroOrdemServico = "ORDEM_SERVICO",
    .SqlGeraDaTabela =
        "BEGIN NORVA_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_ENTRADA(:P_ID_TABELA_RATEIO,"
        " :P_CODIGO_ALMOXARIFADO, :P_CODIGO_MATERIAL, :P_SEQUENCIAL_NOTA_ENTRADA); END;",
    .TituloExclui = "Exclui   ",
    .LarguraDescricao = 200,
    .LarguraEmpenho = 80,
    .LarguraValor = 100,
    .TotalNoRodape = true,
    .RecusaAborta = false,
    .ModificaReconfereBotao = true,
    .DespesaPeloMenuConfereBotao = true,
};

TDataSet& TF_Nota_Entrada_Detalhe_Item_Novo::ItemDistribuido() { return *MainTable; }

// Dereferences the global dialog without a test, so it must exist by then; FormCreate creates it
// when it is absent.
TF_Objeto_Custo_Detalhe& TF_Nota_Entrada_Detalhe_Item_Novo::DialogoDistribuicao() {
  return *F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
}

// This form is passed as the component's owner, which ties the picker's lifetime to the form.
TF_Despesa_Distribuicao* TF_Nota_Entrada_Detalhe_Item_Novo::NovoSeletorDespesas() {
  return NewComponent<TF_Nota_Entrada_Detalhe_Item_Despesa_Novo>(static_cast<TComponent*>(this));
}

// The detail's item preparation (when the detail is open), then the item written if edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDistribuido() {
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual())
    detalhe->BeforePostItemEntrada();
  // The preparation above runs in any state; only the write depends on the item being edited.
  if (Editando(*MainTable)) Grava();
}

// An empty answer from the detail means refusal. Without an open detail there is nothing to ask
// and the warehouse is accepted.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AlmoxarifadoRecusado() {
  TDataSet& item = *MainTable;
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  return detalhe && detalhe
                        ->ValidaAlmoxarifado(Num(item, "CODIGO_ALMOXARIFADO"), Num(Nota(), "CODIGO_EMPRESA"),
                                             Num(item, "CODIGO_MATERIAL"))
                        .empty();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::RecusaAlmoxarifado() {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  // The direct-application mark is taken back only while the item is being edited, since a field
  // cannot be written in browse state.
  if (Editando(*MainTable)) MainTable->FieldByName("APLICACAO_DIRETA").SetAsInteger(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MaterialEditavel(bool Editavel) {
  DBEdit1->SetEnabled(Editavel);
  b_fornecedor->SetEnabled(Editavel);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExecutaGeracaoDaTabela(const std::string& Sql, const TParametros& Parametros) {
  std::vector<std::pair<const char*, Variant>> valores;
  // The loop binds by reference on purpose: valores keeps bare pointers into the names held by
  // Parametros, and a copied name would be gone before the call.
  for (const auto& [nome, valor] : Parametros) valores.emplace_back(nome.c_str(), valor);
  ExecutaImediato(Sql, valores);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizarDistribuicaoFinanceira() {
  // The server block receives only the item's sequence number, so what is on screen has to be
  // saved before it runs.
  SalvaItemDistribuicao(false);
  ExecutaImediato("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.ATUALIZAR_DISTRIBUICAO_FINANC(:SEQUENCIAL_ITEM_ENTRADA); END;",
                  {{"SEQUENCIAL_ITEM_ENTRADA", Num(*MainTable, "SEQUENCIAL_ITEM_ENTRADA")}});
  // The block changes rows behind the open queries, so they are opened again to show the result.
  AbreDistribuicao();
}
