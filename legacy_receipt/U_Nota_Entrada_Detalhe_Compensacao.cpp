// The receivables a note compensates, listed read-only under its payables with what is still
// open and what the settlement took, and the freight letter a note pays.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"

namespace {

void Formata(TDataSet& d, std::initializer_list<const char*> campos, const std::string& formato) {
  for (const char* c : campos)
    if (TField* f = d.FindField(c)) f->DisplayFormat = formato;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::CriaCompensacao() {
  using F = TF_Nota_Entrada_Detalhe;
  // What the settlement took of a receivable: its receipts in the transaction the
  // compensation row names (a receipt counted once however many links reach it).
  // Nothing is ever written through the list: its update object has no statements.
  Declara(
      Q_Titulo_Compensacao,
      {.Sql =
           "SELECT /*PRG #1754*/ DISTINCT TR.SEQUENCIAL_TITULO_RECEBER, TR.NUMERO_TITULO, TR.DATA_EMISSAO,\n"
           "       TR.DATA_VENCIMENTO, TR.VALOR, TR.MORA_DIARIA, TR.MULTA, I.CIFRA,\n"
           "       NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
           "       NVL((SELECT SUM(DISTINCT RF.VALOR_LIQUIDO)\n"
           "              FROM NORVA_FIN.TRANSACAO_TITULO_RECEBER TTR\n"
           "              JOIN NORVA_FIN.TRANSACAO_RECEBER_PAGAR TRP ON TRP.ID_TRANSACAO = TTR.ID_TRANSACAO\n"
           "              JOIN NORVA_FIN.TRANSACAO_BAIXAS_EFETUADAS TB ON TB.ID_TRANSACAO = TRP.ID_TRANSACAO\n"
           "              JOIN NORVA_FIN.RECEBIMENTO_FATURA RF ON RF.ID_RECEBIMENTO_FATURA = TB.ID_RECEBIMENTO_FATURA\n"
           "             WHERE TTR.ID_TRANSACAO = C.ID_TRANSACAO\n"
           "               AND TTR.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
           "               AND RF.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER), 0) VALOR_COMPENSADO\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA_COMPENSACAO C\n"
           "  JOIN NORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = C.SEQUENCIAL_TITULO_RECEBER\n"
           "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = TR.CODIGO_INDICE\n"
           " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           " ORDER BY TR.DATA_VENCIMENTO",
       .CachedUpdates = true,
       .Update = &Up_Titulo_Compensacao,
       .AfterOpen = Bind(this, &F::Q_Titulo_CompensacaoAfterOpen)});
  // Under the distribution, at the foot of the tab; the show step sizes it.
  GrTitulosCompensados->SetAlign(alBottom);
  GrTitulosCompensados->SetHeight(150);
  view_TitulosCompensados = Add<TDBGrid>(
      this, "view_TitulosCompensados",
      {.Parent = GrTitulosCompensados, .Align = alClient, .ReadOnly = true, .DataSource = &DS_Titulo_Compensacao});
  SetColumns(
      view_TitulosCompensados,
      {{.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 80},
       {.FieldName = "NUMERO_TITULO", .Title = "Título", .Width = 90},
       {.FieldName = "VALOR_ABERTO",
        .Title = "Valor Aberto",
        .Width = 90,
        .Alignment = taRightJustify,
        .FooterFormat = ",0.00"},
       {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify, .FooterFormat = ",0.00"},
       {.FieldName = "MORA_DIARIA", .Title = "Mora Diária", .Width = 80, .Alignment = taRightJustify},
       {.FieldName = "MULTA", .Title = "Multa", .Width = 70, .Alignment = taRightJustify},
       {.FieldName = "CIFRA", .Title = "Moeda", .Width = 50},
       {.FieldName = "VALOR_COMPENSADO",
        .Title = "Valor Compensado",
        .Width = 110,
        .Alignment = taRightJustify,
        .FooterFormat = ",0.00"},
       {.FieldName = "SEQUENCIAL_TITULO_RECEBER", .Title = "Chave", .Width = 70}});

  Declara(Q_CartaFrete,
          {.Sql = "SELECT /*PRG #1754*/ C.ID_CTE CHAVE_CTE, C.NUMERO_CTE, C.VALOR_TOTAL_SERVICO VALOR_CTE,\n"
                  "       CF.ID_CTE_CARTA_FRETE CHAVE_CARTA_FRETE,\n"
                  "       TO_NUMBER(CF.SERIE || TO_CHAR(CF.NUMERO_DOCUMENTO)) NUMERO_CARTA_FRETE,\n"
                  "       CF.VALOR_SUBCONTRATACAO VALOR_CARTA_FRETE,\n"
                  "       C.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL EMPRESA_CTE\n"
                  "  FROM NORVA_FIS.CTE_CARTA_FRETE CF\n"
                  "  JOIN NORVA_FIS.CTE C ON C.ID_CTE = CF.ID_CTE\n"
                  "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                  " WHERE CF.ID_CTE_CARTA_FRETE = :sequencial_carta_frete",
           .AfterOpen = Bind(this, &F::Q_CartaFreteAfterOpen)});
  struct Valor {
    TDBText** texto;
    const char* nome;
    const char* legenda;
    const char* dado;
  };
  const Valor valores[] = {
      {&DBTextChaveCte, "DBTextChaveCte", "Chave CT-e", "CHAVE_CTE"},
      {&DBTextNumeroCte, "DBTextNumeroCte", "Número CT-e", "NUMERO_CTE"},
      {&DBTextValorCte, "DBTextValorCte", "Valor CT-e", "VALOR_CTE"},
      {&DBTextChaveCartaFrete, "DBTextChaveCartaFrete", "Chave Carta Frete", "CHAVE_CARTA_FRETE"},
      {&DBTextNumeroCartaFrete, "DBTextNumeroCartaFrete", "Número Carta Frete", "NUMERO_CARTA_FRETE"},
      {&DBTextValorCartaFrete, "DBTextValorCartaFrete", "Valor Carta Frete", "VALOR_CARTA_FRETE"},
      {&DBTextEmpresaCte, "DBTextEmpresaCte", "Empresa CT-e", "EMPRESA_CTE"},
  };
  int posicao = 0;
  for (const Valor& v : valores) {
    const int esquerda = 8 + (posicao % 4) * 160, topo = 16 + (posicao / 4) * 36;
    Add<TLabel>(this, std::string("lbl") + v.nome,
                {.Parent = gbCartaFrete, .Bounds = {esquerda, topo, 150, 14}, .Caption = v.legenda});
    *v.texto = Add<TDBText>(this, v.nome,
                            {.Parent = gbCartaFrete,
                             .Bounds = {esquerda, topo + 14, posicao == 6 ? 450 : 150, 18},
                             .DataSource = &DS_CartaFrete,
                             .DataField = v.dado});
    ++posicao;
  }
}

void TF_Nota_Entrada_Detalhe::Q_Titulo_CompensacaoAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"}, ",0.00");
}

void TF_Nota_Entrada_Detalhe::Q_CartaFreteAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"VALOR_CTE", "VALOR_CARTA_FRETE"}, "##,###,##0.00");
}

void TF_Nota_Entrada_Detalhe::AbreCompensados() {
  Q_Titulo_Compensacao.Close();
  Q_Titulo_Compensacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Titulo_Compensacao.Open();
}

void TF_Nota_Entrada_Detalhe::AbreCompensacaoCartaFrete() {
  AbreCompensados();
  Q_CartaFrete.Close();
  const TField& carta = MainTable->FieldByName("SEQUENCIAL_CARTA_FRETE");
  if (carta.IsNull()) return;
  Q_CartaFrete.ParamByName("sequencial_carta_frete").SetValue(carta.Value());
  Q_CartaFrete.Open();
}
