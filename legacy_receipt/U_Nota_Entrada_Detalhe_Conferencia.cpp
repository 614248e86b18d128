// The conference tab: the divergences the server's validation wrote, and the comparison of
// what the note says with what was physically received, refactured, complemented, returned
// and adjusted, product by product, with the components of composed products below them.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "receipt/U_Consulta_Divergencia_Detalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"

namespace {

// One source of the reception detail: its rows give one kind of quantity, zeros the others.
std::string Fonte(const std::string& produto, const std::string& pesoColuna, const std::string& peso,
                  const std::string& qtdeColuna, const std::string& qtde, const std::string& deOnde) {
  static const char* const colunas[] = {
      "PESO_RECEPCAO",    "QTDE_RECEPCAO",  "PESO_REFATURAMENTO", "QTDE_REFATURAMENTO",  "PESO_COMPLEMENTO",
      "QTDE_COMPLEMENTO", "PESO_DEVOLUCAO", "QTDE_DEVOLUCAO",     "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"};
  std::string sql = "  SELECT " + produto + " SEQUENCIAL_PRODUTO";
  for (const char* c : colunas) {
    const std::string coluna = c;
    sql += ", " + (coluna == pesoColuna ? peso : coluna == qtdeColuna ? qtde : std::string("0")) + " " + coluna;
  }
  return sql + "\n" + deOnde;
}

// The quantity a received product counts: a composed product its composition's total, a
// product counted by shipped quantity its quantity (1 when 0), any other 1.
std::string QtdeRecebida(const std::string& p, const std::string& quantidade) {
  return "CASE WHEN NVL(" + p +
         ".ROMANEIO_COMPOSICAO, 0) = 1\n"
         "            THEN (SELECT NVL(SUM(CP.QUANTIDADE), 0) FROM NORVA_VEN.COMPOSICAO CP\n"
         "                   WHERE CP.SEQUENCIAL_PRODUTO = " +
         p +
         ".SEQUENCIAL_PRODUTO)\n"
         "            WHEN NVL(" +
         p +
         ".APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1\n"
         "            THEN DECODE(NVL(" +
         quantidade + ", 0), 0, 1, " + quantidade +
         ")\n"
         "            ELSE 1 END";
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaConferencia() {
  using F = TF_Nota_Entrada_Detalhe;
  cxGrdConferencia = Add<TDBGrid>(this, "cxGrdConferencia",
                                  {.Parent = TabSheetConferencia,
                                   .Align = alTop,
                                   .Height = 150,
                                   .ReadOnly = true,
                                   .DataSource = &DS_Compra,
                                   .OnDrawColumnCell = Bind(this, &F::cxGrdConferenciaDBTableView1CustomDrawCell)});
  SetColumns(cxGrdConferencia, {{.FieldName = "TIPO", .Title = "Tipo", .Width = 40},
                                {.FieldName = "OCORRENCIA", .Title = "Ocorrência", .Width = 742, .ReadOnly = true},
                                {.FieldName = "VALOR_A", .Title = "Valor A", .Width = 90},
                                {.FieldName = "VALOR_B", .Title = "Valor B", .Width = 90}});
  grpRecepcaoFisica = Add<TGroupBox>(
      this, "grpRecepcaoFisica",
      {.Parent = TabSheetConferencia, .Align = alClient, .Caption = "Detalhes da Recepção Física", .Visible = false});
  cxGridDBRecepcaoFisica = Add<TDBGrid>(
      this, "cxGridDBRecepcaoFisica",
      {.Parent = grpRecepcaoFisica, .Align = alClient, .ReadOnly = true, .DataSource = &DS_DivergenciaRecepcaoFisica});
  // Bands by position: 6 "NF Saída" stands for the return reports' shipments, 7 and 8 for
  // the complement and return notes (PageControl1Change swaps them).
  SetBands(cxGridDBRecepcaoFisica, {{.Caption = "Produto"},
                                    {.Caption = "Nota Fiscal"},
                                    {.Caption = "Recepção"},
                                    {.Caption = "Refaturamento"},
                                    {.Caption = "Ajus.Entrada(-)"},
                                    {.Caption = "Ajus.Saída(+)"},
                                    {.Caption = "NF Saída"},
                                    {.Caption = "NF Compl."},
                                    {.Caption = "NF Dev."},
                                    {.Caption = "Diferença", .Highlighted = true}});
  SetColumns(cxGridDBRecepcaoFisica,
             {{.FieldName = "PRODUTO", .Title = "Produto", .Width = 193, .Band = "Produto"},
              {.FieldName = "TOLERANCIA_DESC", .Title = "Tolerância", .Band = "Produto"},
              {.FieldName = "CODIGO_UNIDADE_MEDIDA", .Title = "Unidade", .Band = "Produto"},
              {.FieldName = "QTDE_NOTA", .Title = "Pç", .Band = "Nota Fiscal"},
              {.FieldName = "PESO_NOTA", .Title = "Kg", .Band = "Nota Fiscal"},
              {.FieldName = "QTDE_RECEPCAO", .Title = "Pç", .Band = "Recepção"},
              {.FieldName = "PESO_RECEPCAO", .Title = "Kg", .Band = "Recepção"},
              {.FieldName = "QTDE_REFATURAMENTO", .Title = "Pç", .Band = "Refaturamento"},
              {.FieldName = "PESO_REFATURAMENTO", .Title = "Kg", .Band = "Refaturamento"},
              {.FieldName = "AJUSTE_ENTRADA_PC", .Title = "Pç", .Band = "Ajus.Entrada(-)"},
              {.FieldName = "AJUSTE_ENTRADA", .Title = "Kg", .Band = "Ajus.Entrada(-)"},
              {.FieldName = "AJUSTE_SAIDA_PC", .Title = "Pç", .Band = "Ajus.Saída(+)"},
              {.FieldName = "AJUSTE_SAIDA", .Title = "Kg", .Band = "Ajus.Saída(+)"},
              {.FieldName = "QUANTIDADE_SAIDA", .Title = "Pç", .Visible = false, .Band = "NF Saída"},
              {.FieldName = "PESO_SAIDA", .Title = "Kg", .Visible = false, .Band = "NF Saída"},
              {.FieldName = "QTDE_NF_COMPLEMENTO", .Title = "Pç", .Band = "NF Compl."},
              {.FieldName = "PESO_NF_COMPLEMENTO", .Title = "Kg", .Band = "NF Compl."},
              {.FieldName = "QTDE_NF_DEVOLUCAO", .Title = "Pç", .Band = "NF Dev."},
              {.FieldName = "PESO_NF_DEVOLUCAO", .Title = "Kg", .Band = "NF Dev."},
              {.FieldName = "DIFERENCA_QTDE",
               .Title = "Pç",
               .Band = "Diferença",
               .OnCustomDrawCell = Bind(this, &F::RecepcaoFisicaDBDifQtdeCustomDrawCell)},
              {.FieldName = "DIFERENCA_PESO",
               .Title = "Kg",
               .Band = "Diferença",
               .OnCustomDrawCell = Bind(this, &F::RecepcaoFisicaDBDifPesoCustomDrawCell)}});
  cxGridDBRecepcaoFisica->Bands(6)->SetVisible(false);
  // The components of a composed product, under it.
  cxGridDBRecepcaoFisicaDet = cxGridDBRecepcaoFisica->AddDetailLevel(
      "cxGridDBRecepcaoFisicaDet", &DS_DivergenciaRecepcaoFisicaDet, "CODIGO_MATERIAL", "CODIGO_MATERIAL_PAI");
  cxGridDBRecepcaoFisicaDet->SetOptions(cxGridDBRecepcaoFisicaDet->Options() - dgTitles);
  cxGridDBRecepcaoFisica->SetDetailVisible(false);
  grpResolucao = Add<TGroupBox>(
      this, "grpResolucao",
      {.Parent = grpRecepcaoFisica, .Align = alRight, .Width = 200, .Caption = "Resolução da Divergência"});
  mmResolucaoDivergecia = Add<TDBMemo>(this, "mmResolucaoDivergecia",
                                       {.Parent = grpResolucao,
                                        .Align = alClient,
                                        .ReadOnly = true,
                                        .DataSource = &DS_DivergenciaRecepcaoFisica,
                                        .DataField = "COMO_RESOLVER"});

  Declara(Q_Compra, {.Sql = "SELECT /*PRG #1754*/ DESCRICAO OCORRENCIA, VALOR_A, VALOR_B, TIPO\n"
                            "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            " ORDER BY TIPO DESC, ID_NOTA_ENTRADA_DIVERGENCIA",
                     .AfterOpen = FormataValoresDivergencia});
  Declara(
      Q_DivergenciaRecepcaoFisica,
      {.Sql =
           "SELECT /*PRG #1754*/ X.*, SUBSTR(X.CODIGO_MATERIAL || ' - ' || X.DESCRICAO_MATERIAL, 1, 255) PRODUTO,\n"
           "       LPAD(REPLACE(TO_CHAR(NVL(X.TOLERANCIA, 0), 'FM99999990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC\n"
           "  FROM NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA) X\n"
           " ORDER BY X.CODIGO_MATERIAL",
       .AfterOpen = Bind(this, &F::Q_DivergenciaRecepcaoFisicaAfterOpen)});
  // Received, refactured, returned, complemented and adjusted quantities of each component,
  // under the product of the note it belongs to.
  const std::string recepcaoDaNota = "     WHERE R.NUMERO_NOTA_ENTRADA = NE.NOTA_ENTRADA AND R.SERIE = NE.SERIE";
  const std::string fontes =
      Fonte("P.SEQUENCIAL_PRODUTO", "PESO_RECEPCAO", "IM.PESO", "QTDE_RECEPCAO", QtdeRecebida("P", "IM.QUANTIDADE"),
            "    FROM NORVA_VEN.ITEM_RECEPCAO_MATERIAL IM\n"
            "    JOIN NORVA_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = IM.ID_RECEPCAO_PRODUTO\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = IM.CODIGO_MATERIAL\n"
            "    JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n" +
                recepcaoDaNota) +
      "  UNION ALL\n" +
      Fonte("NVL(IP.SEQUENCIAL_PRODUTO_ORIGEM, P.SEQUENCIAL_PRODUTO)", "PESO_RECEPCAO", "IP.PESO", "QTDE_RECEPCAO",
            "CASE WHEN IP.SEQUENCIAL_PRODUTO_ORIGEM IS NULL THEN " + QtdeRecebida("P", "IP.QUANTIDADE") +
                "\n            WHEN NVL(P.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 1 THEN DECODE(NVL(IP.QUANTIDADE, 0), 0, 1,"
                " IP.QUANTIDADE) ELSE 1 END",
            "    FROM NORVA_VEN.ITEM_RECEPCAO_PRODUTO IP\n"
            "    JOIN NORVA_VEN.RECEPCAO_PRODUTO R ON R.ID_RECEPCAO_PRODUTO = IP.ID_RECEPCAO_PRODUTO\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
            "    JOIN NORVA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
            "    LEFT JOIN NORVA_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n" +
                recepcaoDaNota + " AND R.ID_ENTIDADE = FO.ID_ENTIDADE") +
      "  UNION ALL\n" +
      Fonte("I.SEQUENCIAL_PRODUTO", "PESO_REFATURAMENTO",
            "CASE WHEN I.TIPO_UNIDADE = 'P' THEN I.QUANTIDADE\n"
            "                 WHEN NVL(P.UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA) = 'KG' THEN P.PESO_LIQUIDO * "
            "I.QUANTIDADE\n"
            "                 ELSE P.PESO_LIQUIDO * I.QUANTIDADE / DECODE(NVL(P.QUANTIDADE_EMBALAGEM, 0), 0, 1,"
            " P.QUANTIDADE_EMBALAGEM) END",
            "QTDE_REFATURAMENTO", "DECODE(NVL(I.QUANTIDADE_EXPEDIDA, 0), 0, 1, I.QUANTIDADE_EXPEDIDA)",
            "    FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
            "    JOIN NORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
            "   WHERE B.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota AND I.REFATURAMENTO = 1\n"
            "     AND NVL(I.RECEPCAO_FISICA, 0) = 0") +
      "  UNION ALL\n" +
      Fonte("P.SEQUENCIAL_PRODUTO", "PESO_RECEPCAO", "L.PESO", "QTDE_RECEPCAO", QtdeRecebida("P", "L.QUANTIDADE"),
            "    FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
            "    JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = "
            "B.ID_BOLETIM_OCORRENCIA_DEV\n"
            "    JOIN NORVA_VEN.ITEM_LOTE_DEVOLUCAO L ON L.ID_BOLETIM_OCORRENCIA_DEV_ITEM = "
            "BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(L.SEQUENCIAL_PRODUTO, BI.SEQUENCIAL_PRODUTO)\n"
            "   WHERE B.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota") +
      "  UNION ALL\n" +
      Fonte("P.SEQUENCIAL_PRODUTO", "PESO_COMPLEMENTO", "IC.QUANTIDADE", "QTDE_COMPLEMENTO", "IC.QUANTIDADE_CAIXA",
            "    FROM NORVA_MAT.NOTA_ENTRADA NE\n"
            "    JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CA ON CA.SEQUENCIAL_CATEGORIA_ENTRADA = "
            "NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
            "    JOIN NORVA_MAT.NOTA_ENTRADA NC ON NC.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA\n"
            "     AND NC.SERIE_COMPLEMENTO = NE.SERIE AND NC.SITUACAO = 'F'\n"
            "     AND ((NVL(CA.DEVOLUCAO, 0) = 1 AND NC.CODIGO_CLIENTE = NE.CODIGO_CLIENTE)\n"
            "          OR (NVL(CA.DEVOLUCAO, 0) <> 1 AND NC.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR))\n"
            "    JOIN NORVA_MAT.ITEM_ENTRADA IC ON IC.SEQUENCIAL_NOTA_ENTRADA = NC.SEQUENCIAL_NOTA_ENTRADA\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
            "   WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota") +
      "  UNION ALL\n" +
      Fonte("P.SEQUENCIAL_PRODUTO", "PESO_DEVOLUCAO", "ID.QUANTIDADE_DIGITADA", "QTDE_DEVOLUCAO",
            "ID.QUANTIDADE_CAIXA_DIGITADA",
            "    FROM NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO ED\n"
            "    JOIN NORVA_MAT.NOTA_DEVOLUCAO ND ON ND.ID_NOTA_DEVOLUCAO = ED.ID_NOTA_DEVOLUCAO\n"
            "    JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA AND NS.SITUACAO = "
            "'I'\n"
            "    JOIN NORVA_MAT.ITEM_NOTA_DEVOLUCAO ID ON ID.ID_NOTA_DEVOLUCAO = ND.ID_NOTA_DEVOLUCAO\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = ID.CODIGO_MATERIAL\n"
            "   WHERE ED.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota") +
      "  UNION ALL\n" +
      Fonte("P.SEQUENCIAL_PRODUTO", "", "", "QTDE_AJUSTE_ENTRADA", "A.QUANTIDADE",
            "    FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = A.CODIGO_MATERIAL\n"
            "   WHERE A.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota AND A.OPERACAO = 'E'") +
      "  UNION ALL\n" +
      Fonte("P.SEQUENCIAL_PRODUTO", "", "", "QTDE_AJUSTE_SAIDA", "A.QUANTIDADE",
            "    FROM NORVA_MAT.CONTA_CORRENTE_ESTOQUE_AJUSTE A\n"
            "    JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = A.CODIGO_MATERIAL\n"
            "   WHERE A.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota AND A.OPERACAO = 'S'");
  auto peso = [](const char* coluna) {
    return std::string("SUM(CASE WHEN D.CODIGO_UNIDADE_MEDIDA = 'KG' THEN D.") + coluna + " ELSE 0 END) " + coluna;
  };
  Declara(
      Q_DivergenciaRecepcaoFisicaDet,
      {.Sql =
           "SELECT /*PRG #1754*/ '    ' || D.PRODUTO PRODUTO, D.DESCRICAO_MATERIAL, CAST(NULL AS VARCHAR(9)) "
           "TOLERANCIA_DESC,\n"
           "       D.CODIGO_UNIDADE_MEDIDA, 0 AJUSTE_ENTRADA_PC, 0 AJUSTE_SAIDA_PC, 0 QUANTIDADE_SAIDA, 0 PESO_SAIDA,\n"
           "       CAST(NULL AS NUMERIC) DIFERENCA_QTDE, CAST(NULL AS NUMERIC) DIFERENCA_PESO,\n"
           "       D.CODIGO_MATERIAL_PAI, D.CODIGO_MATERIAL, 0 PESO_NOTA, 0 QTDE_NOTA,\n"
           "       " +
           peso("PESO_RECEPCAO") +
           ", SUM(D.QTDE_RECEPCAO) QTDE_RECEPCAO,\n"
           "       " +
           peso("PESO_REFATURAMENTO") +
           ", SUM(D.QTDE_REFATURAMENTO) QTDE_REFATURAMENTO,\n"
           "       " +
           peso("PESO_COMPLEMENTO") +
           ", SUM(D.QTDE_COMPLEMENTO) QTDE_COMPLEMENTO,\n"
           "       " +
           peso("PESO_DEVOLUCAO") +
           ", SUM(D.QTDE_DEVOLUCAO) QTDE_DEVOLUCAO,\n"
           "       SUM(D.QTDE_AJUSTE_ENTRADA) QTDE_AJUSTE_ENTRADA, SUM(D.QTDE_AJUSTE_SAIDA) QTDE_AJUSTE_SAIDA\n"
           "  FROM (SELECT PR.CODIGO_MATERIAL || ' - ' || PR.DESCRICAO PRODUTO, PR.DESCRICAO DESCRICAO_MATERIAL,\n"
           "               NVL(PR.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA, PR.CODIGO_MATERIAL,\n"
           "               (SELECT MAX(PP.CODIGO_MATERIAL) FROM NORVA_VEN.PRODUTO PP\n"
           "                  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.CODIGO_MATERIAL = PP.CODIGO_MATERIAL\n"
           "                   AND IE.SEQUENCIAL_NOTA_ENTRADA = :p_sequencial_nota\n"
           "                 WHERE PP.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO\n"
           "                    OR EXISTS (SELECT 1 FROM NORVA_VEN.COMPOSICAO C\n"
           "                                WHERE C.SEQUENCIAL_PRODUTO = PP.SEQUENCIAL_PRODUTO\n"
           "                                  AND C.SEQUENCIAL_PRODUTO_ITEM = F.SEQUENCIAL_PRODUTO)) "
           "CODIGO_MATERIAL_PAI,\n"
           "               F.*\n"
           "          FROM (\n" +
           fontes +
           ") F\n"
           "          JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = F.SEQUENCIAL_PRODUTO) D\n"
           " WHERE D.CODIGO_MATERIAL_PAI IS NOT NULL\n"
           " GROUP BY D.PRODUTO, D.DESCRICAO_MATERIAL, D.CODIGO_UNIDADE_MEDIDA, D.CODIGO_MATERIAL_PAI, "
           "D.CODIGO_MATERIAL\n"
           " ORDER BY D.CODIGO_MATERIAL_PAI, D.CODIGO_MATERIAL",
       .AfterOpen = Bind(this, &F::Q_DivergenciaRecepcaoFisicaDetAfterOpen)});
  // The detail's columns stand under the master's, one for one.
  SetColumns(cxGridDBRecepcaoFisicaDet, {{.FieldName = "PRODUTO", .Title = "Produto", .Width = 193},
                                         {.FieldName = "TOLERANCIA_DESC", .Title = "Tolerância"},
                                         {.FieldName = "CODIGO_UNIDADE_MEDIDA", .Title = "Unidade"},
                                         {.FieldName = "QTDE_NOTA", .Title = "Pç"},
                                         {.FieldName = "PESO_NOTA", .Title = "Kg"},
                                         {.FieldName = "QTDE_RECEPCAO", .Title = "Pç"},
                                         {.FieldName = "PESO_RECEPCAO", .Title = "Kg"},
                                         {.FieldName = "QTDE_REFATURAMENTO", .Title = "Pç"},
                                         {.FieldName = "PESO_REFATURAMENTO", .Title = "Kg"},
                                         {.FieldName = "AJUSTE_ENTRADA_PC", .Title = "Pç"},
                                         {.FieldName = "QTDE_AJUSTE_ENTRADA", .Title = "Kg"},
                                         {.FieldName = "AJUSTE_SAIDA_PC", .Title = "Pç"},
                                         {.FieldName = "QTDE_AJUSTE_SAIDA", .Title = "Kg"},
                                         {.FieldName = "QUANTIDADE_SAIDA", .Title = "Pç", .Visible = false},
                                         {.FieldName = "PESO_SAIDA", .Title = "Kg", .Visible = false},
                                         {.FieldName = "QTDE_COMPLEMENTO", .Title = "Pç"},
                                         {.FieldName = "PESO_COMPLEMENTO", .Title = "Kg"},
                                         {.FieldName = "QTDE_DEVOLUCAO", .Title = "Pç"},
                                         {.FieldName = "PESO_DEVOLUCAO", .Title = "Kg"},
                                         {.FieldName = "DIFERENCA_QTDE", .Title = "Pç"},
                                         {.FieldName = "DIFERENCA_PESO", .Title = "Kg"}});
  Declara(Q_Divergencias,
          {.Sql = "SELECT /*PRG #1754*/ D.SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA D\n"
                  " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND D.TIPO_DIVERGENCIA = 'RF'",
           .BeforeOpen = Bind(this, &F::Q_DivergenciasBeforeOpen)});
}

void TF_Nota_Entrada_Detalhe::AbreConferencia() {
  const double chave = ChaveNota();
  Q_Compra.Close();
  Q_Compra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  Q_Compra.Open();
  cxGridLevel2Visible = existemItensCompostos();
  cxGridDBRecepcaoFisica->SetDetailVisible(cxGridLevel2Visible);
  Q_DivergenciaRecepcaoFisica.Close();
  Q_DivergenciaRecepcaoFisica.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
  Q_DivergenciaRecepcaoFisica.Open();
  Q_DivergenciaRecepcaoFisicaDet.Close();
  Q_DivergenciaRecepcaoFisicaDet.ParamByName("p_sequencial_nota").SetAsFloat(chave);
  Q_DivergenciaRecepcaoFisicaDet.Open();
}

void TF_Nota_Entrada_Detalhe::Q_DivergenciasBeforeOpen(TDataSet&) {
  Q_Divergencias.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
}

void TF_Nota_Entrada_Detalhe::Q_DivergenciaRecepcaoFisicaAfterOpen(TDataSet&) {
  TQuery& q = Q_DivergenciaRecepcaoFisica;
  auto formata = [&q](std::initializer_list<const char*> campos, const char* formato) {
    for (const char* campo : campos)
      if (TField* f = q.FindField(campo)) f->DisplayFormat = formato;
  };
  formata({"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO",
           "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"},
          "#,###,###,##0.0000");
  formata({"PESO_SAIDA"}, "#,###,###,##0.000");
  formata({"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO",
           "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"},
          "#,###,###,##0.00");
}

void TF_Nota_Entrada_Detalhe::Q_DivergenciaRecepcaoFisicaDetAfterOpen(TDataSet&) {
  TQuery& q = Q_DivergenciaRecepcaoFisicaDet;
  auto formata = [&q](std::initializer_list<const char*> campos, const char* formato) {
    for (const char* campo : campos)
      if (TField* f = q.FindField(campo)) f->DisplayFormat = formato;
  };
  formata({"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO",
           "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"},
          "#,###,###,##0.000");
  formata({"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"}, "#,###,###,##0.00");
  formata({"QTDE_REFATURAMENTO"}, "#,###,###,##0");
  // Every product with components shows them, from the first row on.
  try {
    if (Q_DivergenciaRecepcaoFisica.Active() && !q.IsEmpty()) cxGridDBRecepcaoFisica->ExpandAll();
  } catch (const Exception&) {
    // A product that cannot expand stays closed.
  }
  if (Q_DivergenciaRecepcaoFisica.Active()) Q_DivergenciaRecepcaoFisica.First();
}

// The selected row white on navy; obligatory divergences red, the others black.
void TF_Nota_Entrada_Detalhe::cxGrdConferenciaDBTableView1CustomDrawCell(TObject*, const TRect& Rect, int DataCol,
                                                                         TColumn* Column, TGridDrawState State) {
  TCanvas& canvas = *cxGrdConferencia->Canvas();
  if (State.Contains(gdSelected)) {
    canvas.Brush()->SetColor(static_cast<TColor>(6956042));
    canvas.Font()->SetColor(clWhite);
  } else {
    canvas.Font()->SetColor(Q_Compra.Active() && Q_Compra.FieldByName("TIPO").AsString() == "O" ? clRed : clBlack);
  }
  cxGrdConferencia->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// A negative weight difference red and bold; the selected row white on navy, regular.
void TF_Nota_Entrada_Detalhe::RecepcaoFisicaDBDifPesoCustomDrawCell(TObject*, const TRect&, int, TColumn*,
                                                                    TGridDrawState State) {
  TCanvas& canvas = *cxGridDBRecepcaoFisica->Canvas();
  if (State.Contains(gdSelected)) {
    canvas.Brush()->SetColor(static_cast<TColor>(6956042));
    canvas.Font()->SetColor(clWhite);
    canvas.Font()->SetStyle({});
    return;
  }
  const bool negativa =
      Q_DivergenciaRecepcaoFisica.Active() && Q_DivergenciaRecepcaoFisica.FieldByName("DIFERENCA_PESO").AsFloat() < 0;
  canvas.Font()->SetColor(negativa ? clRed : clBlack);
  canvas.Font()->SetStyle(negativa ? TFontStyles{fsBold} : TFontStyles{});
}

void TF_Nota_Entrada_Detalhe::RecepcaoFisicaDBDifQtdeCustomDrawCell(TObject*, const TRect&, int, TColumn*,
                                                                    TGridDrawState) {}

bool TF_Nota_Entrada_Detalhe::existemItensCompostos() {
  const double chave = ::F_Nota_Entrada
                           ? ::F_Nota_Entrada->Q_Nota_Entrada().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat()
                           : ChaveNota();
  std::unique_ptr<TQuery> q;
  return !AbreConsulta(q,
                       "SELECT /*PRG #1754*/ 1\n"
                       "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
                       "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                       "  JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
                       " WHERE I.SEQUENCIAL_NOTA_ENTRADA = " +
                           FormatFloat("0", chave) +
                           "\n"
                           "   AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1\n"
                           "        OR (NVL(P.ROMANEIO_COMPOSICAO, 0) = 0 AND EXISTS (\n"
                           "            SELECT 1 FROM NORVA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = "
                           "P.SEQUENCIAL_PRODUTO)))")
              ->IsEmpty();
}
