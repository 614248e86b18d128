// The item's cost distribution: its rows (edited in the cost-object dialog), the defaults and
// account checks of a post, the totals distributed and still to distribute, and the close
// check that the distribution matches the item's value.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

namespace {
using F = TF_NotasEntradaDetalheItem;
}

void TF_NotasEntradaDetalheItem::DeclaraCusto() {
  UPD_Objeto_Custo_Empenho.InsertSQL.SetText(
      "INSERT INTO NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA (ID_OBJETO_CUSTO_ITEM_ENTRADA, CODIGO_MATERIAL,\n"
      "  CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, KM_ATUAL)\n"
      "VALUES (:ID_OBJETO_CUSTO_ITEM_ENTRADA, :CODIGO_MATERIAL, :CODIGO_ALMOXARIFADO, :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, :VALOR, :KM_ATUAL)");
  UPD_Objeto_Custo_Empenho.ModifySQL.SetText(
      "UPDATE NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
      "  CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR,\n"
      "  KM_ATUAL = :KM_ATUAL\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  UPD_Objeto_Custo_Empenho.DeleteSQL.SetText(
      "DELETE FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
      " WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = :OLD_ID_OBJETO_CUSTO_ITEM_ENTRADA");
  Declara(Q_Objeto_Custo_Empenho,
          {.Sql = "SELECT /*PRG# 6775*/ O.*, E.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO\n"
                  "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
                  "  JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                  " WHERE O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                  "   AND O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA",
           .CachedUpdates = true,
           .Update = &UPD_Objeto_Custo_Empenho,
           .AfterOpen = Bind(this, &F::Q_Objeto_Custo_EmpenhoAfterOpen),
           .BeforePost = Bind(this, &F::Q_Objeto_Custo_EmpenhoBeforePost)});
  // The note's discount reaches the item by its share of the products, unless some item of the
  // note carries a discount of its own.
  Declara(
      Q_Total_Custo,
      {.Sql =
           "SELECT /*PRG# 6775*/ X.VALOR_DISTRIBUIDO,\n"
           "       ROUND(X.VALOR_TOTAL + X.DESPESAS + X.FRETE_ITEM - X.PARTE_DESCONTO, 2) - X.VALOR_DISTRIBUIDO "
           "A_DISTRIBUIR_,\n"
           "       NVL(ROUND(CASE WHEN X.PERCENTUAL_DESCONTO = 0 THEN X.VALOR_TOTAL + X.DESPESAS + X.FRETE_ITEM\n"
           "                      ELSE X.VALOR_TOTAL + X.DESPESAS + X.FRETE_ITEM - X.DESCONTO_NOTA_ITEM END, 2)\n"
           "           - X.VALOR_DISTRIBUIDO, 0) A_DISTRIBUIR,\n"
           "       X.VALOR_TOTAL + X.DESPESAS VALOR_TOTAL, X.VALOR_MERCADORIA,\n"
           "       X.VALOR_TOTAL + X.DESPESAS - X.PARTE_DESCONTO VLR_AUX\n"
           "  FROM (SELECT I.VALOR_TOTAL, NVL(I.DESPESAS_ACESSORIAS, 0) DESPESAS, NVL(I.VALOR_FRETE, 0) FRETE_ITEM,\n"
           "               I.VALOR_MERCADORIA,\n"
           "               (SELECT NVL(SUM(O.VALOR), 0) FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
           "                 WHERE O.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
           "                   AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL) VALOR_DISTRIBUIDO,\n"
           "               CASE WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) > 0\n"
           "                    THEN NVL(N.DESCONTOS, 0) * (I.VALOR_TOTAL * 100 / (NVL(N.TOTAL_PRODUTOS, 0)\n"
           "                         + NVL(N.VALOR_SERVICO, 0))) / 100 ELSE 0 END PARTE_DESCONTO,\n"
           "               CASE WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 OR NVL(N.DESCONTOS, 0) = "
           "0\n"
           "                    THEN 0 ELSE N.DESCONTOS * 100 / (N.TOTAL_PRODUTOS + NVL(N.VALOR_SERVICO, 0)) END\n"
           "                 PERCENTUAL_DESCONTO,\n"
           "               CASE WHEN (SELECT NVL(SUM(I2.VALOR_DESCONTO_ITEM), 0) FROM NORVA_MAT.ITEM_ENTRADA I2\n"
           "                           WHERE I2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
           "                             AND I2.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA)\n"
           "                         + NVL(:VALOR_DESCONTO_ITEM, 0) > 0 THEN 0\n"
           "                    WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0\n"
           "                    ELSE ROUND(NVL(N.DESCONTOS, 0) * (I.VALOR_MERCADORIA * 100 / (NVL(N.TOTAL_PRODUTOS, "
           "0)\n"
           "                         + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END DESCONTO_NOTA_ITEM\n"
           "          FROM NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.NOTA_ENTRADA N\n"
           "         WHERE N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
           "           AND I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           "           AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL) X",
       .AfterOpen = Bind(this, &F::Q_Total_CustoAfterOpen)});
  AddFields(Q_Total_Custo, {{.Name = "VALOR_DISTRIBUIDO", .Type = ftFloat, .DisplayFormat = ",0.00"},
                            {.Name = "A_DISTRIBUIR_", .Type = ftFloat, .DisplayFormat = ",0.00"},
                            {.Name = "A_DISTRIBUIR", .Type = ftFloat, .DisplayFormat = ",0.00"},
                            {.Name = "VALOR_TOTAL", .Type = ftFloat},
                            {.Name = "VALOR_MERCADORIA", .Type = ftFloat},
                            {.Name = "VLR_AUX", .Type = ftFloat}});

  pnlCusto = Add<TPanel>(this, "pnlCusto", {.Parent = TabSheet2, .Align = alTop, .Height = 34});
  b_modify_obj_custo_empenho = Add<TSpeedButton>(this, "b_modify_obj_custo_empenho",
                                                 {.Parent = pnlCusto,
                                                  .Bounds = {4, 4, 90, 26},
                                                  .Caption = "Modifica",
                                                  .Hint = "Edita o registro corrente",
                                                  .OnClick = Bind(this, &F::b_modify_obj_custo_empenhoClick)});
  LabelDistribuido = Add<TLabel>(this, "LabelDistribuido",
                                 {.Parent = pnlCusto, .Bounds = {120, 9, 100, 16}, .Caption = "Distribuído R$ "});
  DBTextDistribuido = Add<TDBText>(this, "DBTextDistribuido",
                                   {.Parent = pnlCusto,
                                    .Bounds = {220, 9, 110, 16},
                                    .DataSource = &DS_Total_Custo,
                                    .DataField = "VALOR_DISTRIBUIDO"});
  LabelADistribuir = Add<TLabel>(this, "LabelADistribuir",
                                 {.Parent = pnlCusto, .Bounds = {350, 9, 110, 16}, .Caption = "A Distribuir R$ "});
  DBTextADistribuir = Add<TDBText>(
      this, "DBTextADistribuir",
      {.Parent = pnlCusto, .Bounds = {460, 9, 110, 16}, .DataSource = &DS_Total_Custo, .DataField = "A_DISTRIBUIR"});
  PopupMenu2 = Add<TPopupMenu>(this, "PopupMenu2");
  AddMenuItems(this, PopupMenu2->Items(), {{&Modifica1, "Modifica1", "Modifica", "", Bind(this, &F::Modifica1Click)}});
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Parent = TabSheet2,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Objeto_Custo_Empenho,
                          .PopupMenu = PopupMenu2,
                          .OnDblClick = Bind(this, &F::DBGrid1DblClick)});
  SetColumns(DBGrid1, {{.FieldName = "CODIGO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 90},
                       {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Descrição", .Width = 260},
                       {.FieldName = "CODIGO_EMPENHO", .Title = "Empenho", .Width = 100},
                       {.FieldName = "DESCRICAO_EMPENHO", .Title = "Descrição", .Width = 260},
                       {.FieldName = "VALOR", .Title = "Valor", .Width = 110}});
}

void TF_NotasEntradaDetalheItem::AbreObjetoCusto() {
  TQuery& item = Item();
  Q_Objeto_Custo_Empenho.Close();
  Q_Objeto_Custo_Empenho.ParamByName("CODIGO_ALMOXARIFADO").SetValue(item.FieldByName("CODIGO_ALMOXARIFADO").Value());
  Q_Objeto_Custo_Empenho.ParamByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
  Q_Objeto_Custo_Empenho.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  Q_Objeto_Custo_Empenho.Open();
}

void TF_NotasEntradaDetalheItem::AbreTotalCusto() {
  TQuery& item = Item();
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("VALOR_DESCONTO_ITEM").SetValue(item.FieldByName("VALOR_DESCONTO_ITEM").Value());
  Q_Total_Custo.ParamByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
  Q_Total_Custo.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  Q_Total_Custo.Open();
}

void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR").DisplayFormat = ",0.00";
  d.FieldByName("VALOR").EditFormat = "0.00";  // the dialog's edit: decimals, no grouping
  d.FieldByName("QUANTIDADE_COMBUSTIVEL").DisplayFormat = "##,###,##0.00";
  d.FieldByName("KM_ATUAL").DisplayFormat = "##,###,##0";
  b_modify_obj_custo_empenho->SetEnabled(!d.IsEmpty());
}

void TF_NotasEntradaDetalheItem::Q_Total_CustoAfterOpen(TDataSet& d) {
  for (const char* c : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) d.FieldByName(c).DisplayFormat = ",0.00";
}

void TF_NotasEntradaDetalheItem::Q_Objeto_Custo_EmpenhoBeforePost(TDataSet& d) {
  TQuery& item = Item();
  const auto NuloOuZero = [&d](const char* c) { return Vazio(d, c) || Num(d, c) == 0; };
  if (NuloOuZero("ID_OBJETO_CUSTO_ITEM_ENTRADA"))
    d.FieldByName("ID_OBJETO_CUSTO_ITEM_ENTRADA")
        .SetAsFloat(ProximaSequencia("norva_mat.sq_objeto_custo_item_entrada"));
  if (Vazio(d, "CODIGO_MATERIAL"))
    d.FieldByName("CODIGO_MATERIAL").SetValue(item.FieldByName("CODIGO_MATERIAL").Value());
  if (NuloOuZero("CODIGO_ALMOXARIFADO"))
    d.FieldByName("CODIGO_ALMOXARIFADO").SetValue(item.FieldByName("CODIGO_ALMOXARIFADO").Value());
  if (NuloOuZero("SEQUENCIAL_NOTA_ENTRADA"))
    d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  TF_NotasEntradaDetalheItemObjetoCustoDetalhe& dialogo = *F_ObjetoCusto;
  if (dialogo.plano_contas_unificado != 1) return;
  dialogo.verifica_conta_contabil(Num(d, "CODIGO_EMPENHO"));
  TQuery& conta = dialogo.Q_ContaContabil;
  const bool temConta = conta.Active() && !conta.IsEmpty();
  if (temConta && Num(conta, "POSSUI_OBJETO_CUSTO") >= 1) {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ 1 FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, NORVA_GER.OBJETO_CUSTO O\n"
        " WHERE O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1\n"
        "   AND CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND CO.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO",
        {{"CODIGO_CONTA_CONTABIL", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value()},
         {"CODIGO_OBJETO_CUSTO", d.FieldByName("CODIGO_OBJETO_CUSTO").Value()}});
    RecusaSe(q->IsEmpty(), "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  }
  if (!temConta || Num(conta, "POSSUI_CENTRO_CUSTO") == 0) d.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  if (!Vazio(d, "CODIGO_EMPENHO")) {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ 1 FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G, NORVA_FIS.CONTA_CONTABIL C\n"
        " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
        "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
        "   AND C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30)) AND C.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
        "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL "
        "FI\n"
        "                                                         WHERE FI.CODIGO_FILIAL = :EMPRESA))\n"
        "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0",
        {{"CODIGO_EMPENHO", d.FieldByName("CODIGO_EMPENHO").Value()},
         {"EMPRESA", F_NotasEntrada->MainTable->FieldByName("CODIGO_EMPRESA").Value()}});
    RecusaSe(q->IsEmpty(),
             "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
             "Plano de Contas! ");
  }
}

void TF_NotasEntradaDetalheItem::b_modify_obj_custo_empenhoClick(TObject*) {
  if (!Q_Objeto_Custo_Empenho.Active() || Q_Objeto_Custo_Empenho.IsEmpty()) return;
  F_ObjetoCusto->AlteraRegistro(Q_Objeto_Custo_Empenho);
  AbreTotalCusto();
}

void TF_NotasEntradaDetalheItem::Modifica1Click(TObject*) { b_modify_obj_custo_empenho->Click(); }
void TF_NotasEntradaDetalheItem::DBGrid1DblClick(TObject*) { b_modify_obj_custo_empenho->Click(); }

// An item of total 0 expects a distribution of 0,00.
void TF_NotasEntradaDetalheItem::Verifica_Rateio() {
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  if (Num(item, "VALOR_MERCADORIA") == 0) return;
  Valor_Total(nullptr);
  double esperado = Num(item, "VALOR_TOTAL");
  if (Num(nota, "DESCONTOS") > 0 && Num(nota, "TOTAL_PRODUTOS") + Num(nota, "VALOR_SERVICO") > 0)
    esperado -= Num(item, "DESCONTO_NOTA");
  esperado += Num(item, "VALOR_FRETE") + Num(item, "DESPESAS_ACESSORIAS");
  const std::string textoEsperado = FormatFloat("##,###,###,##0.00", esperado);
  auto q = Consulta(
      "SELECT /*PRG# 6775*/ NVL(SUM(VALOR),0) TOTAL FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA \n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO",
      {{"SEQUENCIAL_NOTA_ENTRADA", item.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
       {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()},
       {"CODIGO_ALMOXARIFADO", item.FieldByName("CODIGO_ALMOXARIFADO").Value()}});
  const std::string textoDistribuido = FormatFloat("##,###,###,##0.00", Num(*q, "TOTAL"));
  if (textoDistribuido != textoEsperado) {
    if (!Editando(item)) item.Edit();
    Recusa("O total do rateio custo ( " + textoDistribuido + " ) não confere com o \nvalor da nota ( " + textoEsperado +
           " ) !");
  }
}
