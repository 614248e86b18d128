// The group "Títulos a Pagar" of the financial tab: the note's payable titles, the rules that
// enable their buttons, and changing or deleting one through the payables forms. A title made
// elsewhere (an advance, origin A or T) is only unlinked from the note, never deleted.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/nota_entrada_antiga.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/titulo_pagar_nota.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// Titles the note owns (no link row) and titles linked to it, with what each counts for the
// note; each branch carries its own total.
const char* const kTitulosNota =
    "SELECT /*PRG #1754*/ T.*, T.VALOR VALOR_TITULO, SUM(T.VALOR) OVER () VALOR_TOTAL\n"
    "  FROM NORVA_FIN.V_TITULO_PAGAR T\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
    "                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA\n"
    "                      AND VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT T.*, VN.VALOR_PAGO VALOR_TITULO, SUM(VN.VALOR_PAGO) OVER () VALOR_TOTAL\n"
    "  FROM NORVA_FIN.V_TITULO_PAGAR T\n"
    "  JOIN NORVA_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    " ORDER BY DATA_VENCIMENTO";

// Every title of the note at once (both branches of the list): the ones made elsewhere
// unlinked, the others deleted.
const char* const kExcluirTitulos =
    "BEGIN\n"
    " DELETE /*PRG #1754*/ FROM NORVA_FIN.TITULO_PAGAR T\n"
    "  WHERE NVL(T.ORIGEM, ' ') NOT IN ('A', 'T')\n"
    "    AND (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "         OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT VN.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
    "                                           WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA));\n"
    " UPDATE NORVA_FIN.TITULO_PAGAR T SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
    "  WHERE T.ORIGEM IN ('A', 'T')\n"
    "    AND (T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "         OR T.SEQUENCIAL_TITULO_PAGAR IN (SELECT VN.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
    "                                           WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA));\n"
    " DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
    "  WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
    "    AND VN.SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM NORVA_FIN.TITULO_PAGAR T\n"
    "                                        WHERE T.ORIGEM IN ('A', 'T'));\n"
    "END;";

}  // namespace

// Sets up the queries, the update statements and the controls that the other title methods use, so
// it has to run before the first AbreTitulos. The list is read-only in the grid; changes go
// through the payables forms or through the blocks in the delete handler.
void TF_Nota_Entrada_Detalhe::CriaTitulos() {
  using F = TF_Nota_Entrada_Detalhe;
  // The list is a UNION ALL, which cannot be written back row by row, so the dataset keeps its
  // changes in cache and Upd_Titulo_Pagar holds the statements for the base table. VALOR_TITULO
  // and VALOR_TOTAL are worked out in the SELECT and appear in none of those statements.
  Declara(Q_TituloPagar, {.Sql = kTitulosNota,
                          .CachedUpdates = true,
                          .Update = &Upd_Titulo_Pagar,
                          .AfterOpen = Bind(this, &F::Q_TituloPagarAfterOpen),
                          .AfterInsert = Bind(this, &F::Q_TituloPagarAfterInsert),
                          .BeforePost = Bind(this, &F::Q_TituloPagarBeforePost),
                          .AfterScroll = Bind(this, &F::Q_TituloPagarAfterScroll)});
  // The paid value goes in as the literal 0 and the origin as 'M', whatever the row holds. Fine,
  // daily interest, discount, rebate and expenses turn a null into 0, so sums over these columns
  // need no null handling.
  Upd_Titulo_Pagar.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO,\n"
      "  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, "
      "DATA_DESCONTO,\n"
      "  VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
      "  CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_EMPENHO, SEQUENCIAL_NOTA_ENTRADA, SITUACAO_APROVACAO)\n"
      "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL,\n"
      "  :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, NVL(:MULTA, 0), NVL(:MORA_DIARIA, 0), NVL(:DESCONTO, 0),\n"
      "  :DATA_DESCONTO, 0, :SEQUENCIAL_ESPECIE_TITULO, 'M', NVL(:ABATIMENTO, 0), NVL(:DESPESAS, 0),\n"
      "  :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :CODIGO_INDICE, :NUMERO_TITULO_BANCO, :CODIGO_EMPENHO,\n"
      "  :SEQUENCIAL_NOTA_ENTRADA, :SITUACAO_APROVACAO)");
  // The row is found by the OLD_ value of the key, meaning the value it had when it was read, so
  // an edit of the key field in the dataset would still reach the right record.
  Upd_Titulo_Pagar.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_FIN.TITULO_PAGAR SET CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
      "  DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL,\n"
      "  DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR = :VALOR, NUMERO_TITULO = :NUMERO_TITULO,\n"
      "  MULTA = NVL(:MULTA, 0), MORA_DIARIA = NVL(:MORA_DIARIA, 0), DESCONTO = NVL(:DESCONTO, 0),\n"
      "  DATA_DESCONTO = :DATA_DESCONTO, VALOR_PAGO = :VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO = "
      ":SEQUENCIAL_ESPECIE_TITULO,\n"
      "  ORIGEM = 'M', ABATIMENTO = NVL(:ABATIMENTO, 0), DESPESAS = NVL(:DESPESAS, 0), CODIGO_EMPRESA = "
      ":CODIGO_EMPRESA,\n"
      "  CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL, CODIGO_INDICE = :CODIGO_INDICE,\n"
      "  NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
      "  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, SITUACAO_APROVACAO = :SITUACAO_APROVACAO\n"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  Upd_Titulo_Pagar.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
  // Gives the supplier's own commitment code, which the new-title code uses as its first choice.
  // It has to be opened with the supplier before a title is inserted.
  Declara(Q_Empenho, {.Sql = "SELECT /*PRG #1754*/ CODIGO_EMPENHO FROM NORVA_MAT.FORNECEDOR\n"
                             " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"});
  // Returns one row per instalment of the carrier's rule, in instalment order, with the flag and
  // ULTIMA_PARCELA repeated in each. A rule of three instalments gives three rows, numbered 1 to
  // 3, each with ULTIMA_PARCELA 3. The left joins keep a single row with a null NUMERO when the
  // supplier is no carrier or has no rule. GERA_TITULO_FRETE_AUTO is 1 only when the category is
  // freight, the rule exists and the general setting is on; a null in any of them counts as 0.
  Declara(
      Q_VerificaTransportadora,
      {.Sql = "SELECT /*PRG #1754*/\n"
              "       CASE WHEN NVL(C.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
              "             AND NVL(CN.UTILIZA_FECHAMENTO_FIN_FRETE, 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
              "       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') "
              "CRITERIO_APROVACAO_PARCELAS,\n"
              "       (SELECT MAX(P2.NUMERO) FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P2\n"
              "         WHERE P2.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
              "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
              "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
              "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
              "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
              "  LEFT JOIN NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = "
              "T.ID_TRANSP_PARAMETROS_REGRAS\n"
              "  CROSS JOIN NORVA.CONFIG_NORVA CN\n"
              " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY P.NUMERO"});
  // Inserts one freight instalment per execution. The index comes from the note's own row and the
  // species from the company's default, so neither is a parameter; a note key that matches no row
  // inserts nothing. Fine, interest, discount and paid value start at 0.
  Declara(Q_GeraTituloPagar,
          {.Sql = "BEGIN\n"
                  " INSERT /*PRG #1754*/ INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, "
                  "DATA_EMISSAO,\n"
                  "   DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, "
                  "VALOR_PAGO,\n"
                  "   SEQUENCIAL_ESPECIE_TITULO, ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
                  "CODIGO_INDICE,\n"
                  "   NUMERO_TITULO_BANCO, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA, SEQUENCIAL_NOTA_ENTRADA)\n"
                  " SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL,\n"
                  "   :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, 0, 0, 0, 0,\n"
                  "   (SELECT PM.SEQUENCIAL_ESPECIE_DEFAULT FROM NORVA_MAT.PARAMETRO_MATERIAIS PM\n"
                  "     WHERE PM.CODIGO_EMPRESA = :CODIGO_EMPRESA),\n"
                  "   'M', 0, 0, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, N.CODIGO_INDICE, '.', 0, 0, 0, "
                  ":SEQUENCIAL_NOTA_ENTRADA\n"
                  "   FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA;\n"
                  "END;"});
  // An aggregate without GROUP BY returns one row even when it finds nothing. The HAVING drops
  // that row, so IsEmpty tells a note without a return slip from one whose rate is 0.
  Declara(Q_TaxaDescontoContratual,
          {.Sql = "SELECT /*PRG #1754*/ MAX(NVL(IP.DESCONTO_CONTRATUAL, 0)) DESCONTO_CONTRATUAL\n"
                  "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                  "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = "
                  "B.ID_BOLETIM_OCORRENCIA_DEV\n"
                  "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
                  " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "HAVING COUNT(*) > 0"});
  // The database function is called through a SELECT from DUAL, so its result is read like a field
  // of an ordinary query.
  Declara(
      SP_ComplementoTitulo,
      {.Sql = "SELECT /*PRG #1754*/ NORVA_FIN.COMPLEMENTO_TITULO(:P_SEQUENCIAL_NOTA_ENTRADA, :P_COMPLEMENTO_TITULO,\n"
              "       :P_NUMERO_COMPLEMENTO) P_COMPLEMENTO_TITULO_NUMERO FROM DUAL"});
  // The order inside this block matters: the link rows go last, because the two statements before
  // them use VENCIMENTOS_NOTA to find the linked titles. If the links went first, a title tied to
  // the note through its link row alone would be missed.
  Declara(Q_ExcluirTitulos, {.Sql = kExcluirTitulos});

  // The group takes the frame's buttons and grid.
  GrTitulo = Add<TGroupBox>(this, "GrTitulo",
                            {.Parent = TabSheetCusto, .Align = alTop, .Height = 220, .Caption = "Títulos a Pagar"});
  PanelTitulos->SetParent(GrTitulo);
  DBGrid2->SetParent(GrTitulo);
  DBGrid2->SetAlign(alClient);
  LabelValorTotalTitulos = Add<TLabel>(this, "LabelValorTotalTitulos",
                                       {.Parent = PanelTitulos, .Bounds = {260, 14, 70, 16}, .Caption = "Valor Total"});
  // The total is read from the current row, and each half of the union sums itself. With own
  // titles of 600 and 400 and a linked part of 250, the text shows 1000 on the first two rows and
  // 250 on the third.
  DBTextValorTotalTitulos = Add<TDBText>(this, "DBTextValorTotalTitulos",
                                         {.Parent = PanelTitulos,
                                          .Bounds = {334, 14, 100, 16},
                                          .DataSource = &DS_Titulo_Pagar,
                                          .DataField = "VALOR_TOTAL"});
  // Places the three buttons side by side, 76 wide in steps of 80, at 4, 84 and 164. The last one
  // ends at 240, which leaves room for the total's label at 260; a fourth button would run over
  // it.
  int esquerda = 4;
  for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) {
    b->SetBounds(esquerda, 4, 76, 36);
    esquerda += 80;
  }
  // Each item clicks its button only while the button is enabled.
  const std::pair<TMenuItem*, std::pair<TSpeedButton*, const char*>> itens[] = {
      {Adiciona2, {b_add_vencimento, "Ins"}},
      {Modifica2, {b_modifica_vencimento, "Enter"}},
      {Exclui2, {b_exclui_vencimento, "Ctrl+Del"}},
  };
  for (const auto& [item, botao] : itens) {
    item->SetShortCut(TextToShortCut(botao.second));
    // The button pointer is copied into the handler because the loop's variables are gone by the
    // time the menu item is clicked. The enabled test is needed since a shortcut reaches the item
    // even while its button is greyed out.
    item->OnClick = [b = botao.first](TObject*) {
      if (b->Enabled()) b->Click();
    };
  }
  DBGrid2->SetDataSource(&DS_Titulo_Pagar);
  DBGrid2->SetReadOnly(true);
  DBGrid2->SetPopupMenu(PopupMenu3);
  // The grid shows VALOR_TITULO and not VALOR, so a linked title appears with the part that counts
  // for this note. An advance of 1000 with 300 applied here is listed as 300.
  SetColumns(DBGrid2, {
                          {.FieldName = "NUMERO_TITULO", .Title = "Número", .Width = 90},
                          {.FieldName = "CODIGO_ESPECIE", .Title = "Espécie", .Width = 50},
                          {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 80},
                          {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 80},
                          {.FieldName = "VALOR_TITULO", .Title = "Valor", .Width = 90},
                          {.FieldName = "VALOR_PAGO", .Title = "Valor Pago", .Width = 90},
                          {.FieldName = "DESCONTO", .Title = "Desconto", .Width = 70},
                          {.FieldName = "ORIGEM", .Title = "Origem", .Width = 50},
                          {.FieldName = "RAZAO_SOCIAL_FORNECEDOR", .Title = "Favorecido", .Width = 220},
                      });
}

// Reloads the list for the current note. The query is closed first so that the new key takes
// effect and rows written directly by SQL blocks show up; the cursor does not stay on the row it
// was on.
void TF_Nota_Entrada_Detalhe::AbreTitulos() {
  Q_TituloPagar.Close();
  Q_TituloPagar.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_TituloPagar.Open();
}

void TF_Nota_Entrada_Detalhe::VoltaNotaDaLista() {
  // Points MainTable back at the list form's query. The title handlers call it once they are done
  // with the payables forms, and nothing changes when the list form does not exist.
  if (F_Nota_Entrada) MainTable = &F_Nota_Entrada->Q_Nota_Entrada();
}

void TF_Nota_Entrada_Detalhe::Q_TituloPagarAfterOpen(TDataSet& d) {
  // FindField gives null for a column that the query does not return, so the format is set on the
  // fields that exist and a missing one raises no error. The format groups thousands and keeps two
  // decimals, so 1234.5 is shown with its cents as 50.
  for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_TOTAL", "DESPESAS", "ABATIMENTO", "DESCONTO",
                            "MULTA", "MORA_DIARIA"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = ",0.00";
}

void TF_Nota_Entrada_Detalhe::Q_TituloPagarAfterInsert(TDataSet& d) {
  // Fills a new title from the note's current row. The steps run in order because a later one may
  // replace what an earlier one set: the commitment from a purchase order in step 6 overwrites the
  // supplier's from step 4.
  TQuery& nota = *MainTable;
  // 1.
  {
    // This pointer owns the query that AbreConsulta opens, so it has to live until the sequence
    // value has been read from it; the block then releases it at once.
    std::unique_ptr<TQuery> sequencia;
    d.FieldByName("SEQUENCIAL_TITULO_PAGAR")
        .SetAsFloat(
            AbreConsulta(sequencia, "SELECT /*PRG #1754*/ NORVA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL")
                ->FieldByName("SEQUENCIAL")
                .AsFloat());
  }
  // 2.
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  d.FieldByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  d.FieldByName("CODIGO_FORNECEDOR").SetValue(nota.FieldByName("CODIGO_FORNECEDOR").Value());
  d.FieldByName("DATA_EMISSAO").SetValue(nota.FieldByName("DATA_ENTRADA").Value());
  d.FieldByName("CODIGO_INDICE").SetAsInteger(1);
  d.FieldByName("ORIGEM").SetAsString("M");
  // The proposed value is the note's whole total; titles the note already has are not taken off
  // here.
  d.FieldByName("VALOR").SetValue(nota.FieldByName("VALOR_TOTAL").Value());
  // 3.
  const std::string numero = nota.FieldByName("NOTA_ENTRADA").AsString();
  const TField& complemento = nota.FieldByName("NUMERO_COMPLEMENTO");
  // Note 123 without a complement gives title number "123", and with complement 2 it gives "123 a
  // 2". The bank's number below stays the plain note number in both cases.
  d.FieldByName("NUMERO_TITULO").SetAsString(complemento.IsNull() ? numero : numero + " a " + complemento.AsString());
  d.FieldByName("NUMERO_TITULO_BANCO").SetAsString(numero);
  // 4.
  if (Q_Empenho.Active() && !Q_Empenho.IsEmpty())
    d.FieldByName("CODIGO_EMPENHO").SetValue(Q_Empenho.FieldByName("CODIGO_EMPENHO").Value());
  // 5.
  {
    auto especie = NovaConsulta(
        "SELECT /*PRG #1754*/ E.SEQUENCIAL_ESPECIE_TITULO FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
        "  JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
    especie->ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    especie->Open();
    // The species is chosen in three tries: the one of the note's category, then the company's
    // default from the materials parameters, then 1. A category without a species and a query
    // without rows both count as missing, so the title never leaves this step without one.
    Variant valor = especie->IsEmpty() ? Variant::Null() : especie->Fields(0).Value();
    if (valor.IsNull()) {
      valor = BuscaCampo("NORVA_MAT.PARAMETRO_MATERIAIS", "SEQUENCIAL_ESPECIE_DEFAULT", "CODIGO_EMPRESA", "",
                         nota.FieldByName("CODIGO_EMPRESA").Value());
      if (valor.IsNull()) valor = Variant(1.0);
    }
    d.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(valor);
  }
  // 6.
  if (Q_Ordem_Compra_Entregue.Active() && !Q_Ordem_Compra_Entregue.IsEmpty()) {
    auto empenho =
        NovaConsulta("SELECT /*PRG #1754*/ NVL(NORVA_MAT.F_EMPENHO_SOLICITACAO(:NUMERO, :ANO), 0) EMPENHO FROM DUAL");
    // A note may have several purchase orders; the commitment is taken from the first one alone.
    // Moving to it changes the current row of the orders' query, which is not put back afterwards.
    Q_Ordem_Compra_Entregue.First();
    empenho->ParamByName("NUMERO").SetValue(Q_Ordem_Compra_Entregue.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    empenho->ParamByName("ANO").SetValue(Q_Ordem_Compra_Entregue.FieldByName("ANO_ORDEM_COMPRA").Value());
    empenho->Open();
    d.FieldByName("CODIGO_EMPENHO").SetValue(empenho->Fields(0).Value());
  }
}

void TF_Nota_Entrada_Detalhe::Q_TituloPagarBeforePost(TDataSet& d) {
  TField& empresa = d.FieldByName("CODIGO_EMPRESA");
  // The company is looked up by its own code under the permission filter, and the field takes what
  // the lookup returns. What gets posted is therefore the lookup's answer, not simply the code
  // that was in the row.
  empresa.SetValue(BuscaCampo("NORVA_FIS.EMPRESA", "CODIGO_EMPRESA", "CODIGO_EMPRESA",
                              "norva.permissao_empresa(codigo_empresa) = 1", empresa.Value()));
}

void TF_Nota_Entrada_Detalhe::Q_TituloPagarAfterScroll(TDataSet& d) {
  // On a note in situation "F" the buttons are left as they are, so that moving through the rows
  // does not switch them on again.
  if (Situacao() == "F") return;
  const bool bloqueado = v_credito_icms_ativo_permanente != 0;
  if (d.IsEmpty()) {
    // With no current title there is nothing to change or delete, so both buttons go off before
    // any field is read.
    b_modifica_vencimento->SetEnabled(false);
    b_exclui_vencimento->SetEnabled(false);
    return;
  }
  b_modifica_vencimento->SetEnabled(!bloqueado);
  // A title that carries SEQUENCIAL_TRIBUTACAO_ENTRADA came from one of the note's taxes; it can
  // be opened for change but its delete button stays off. A nonzero
  // v_credito_icms_ativo_permanente blocks both actions.
  b_exclui_vencimento->SetEnabled(!bloqueado && d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").IsNull());
}

void TF_Nota_Entrada_Detalhe::controlaBotoesTitulosPagar() {
  // Applies the note-wide rules on top of the per-row ones. The value 2 turns all three buttons
  // off and ends the method, so the contract rule below is not looked at.
  if (vObrigatorioTituloPagar == 2) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->SetEnabled(false);
    return;
  }
  // Without an expense contract the buttons keep the state that AfterScroll gave them. With one,
  // titles can be neither added nor deleted, and changing is left on when the list has a title and
  // the credit flag is 0.
  if (contrato_despesa != 1) return;
  // The list has to be open before IsEmpty can say whether the note has titles.
  if (!Q_TituloPagar.Active()) AbreTitulos();
  const bool comTitulos = !Q_TituloPagar.IsEmpty();
  b_add_vencimento->SetEnabled(false);
  b_modifica_vencimento->SetEnabled(comTitulos && v_credito_icms_ativo_permanente == 0);
  b_exclui_vencimento->SetEnabled(false);
}

void TF_Nota_Entrada_Detalhe::DBGrid2DblClick(TObject*) {
  if (b_modifica_vencimento->Enabled()) b_modifica_vencimento->Click();
}

void TF_Nota_Entrada_Detalhe::b_modifica_vencimentoClick(TObject*) {
  // The checks come before any field is read, because the title's key is taken from the current
  // row and a closed or empty list has none.
  if (!b_modifica_vencimento->Enabled() || !Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
  // CriaTituloPagarNota is a callable that may be unset. In that case the payables entry is called
  // by name without a title, and the handler ends without reloading the list.
  if (!CriaTituloPagarNota) {
    ChamaEntrada("TF_Titulo_Pagar", {});
    return;
  }
  flag = "Modifica";
  {
    // The form object lives inside this block, so it is destroyed before MainTable is pointed back
    // and the list is reloaded.
    std::unique_ptr<ITituloPagarNota> titulos = CriaTituloPagarNota();
    titulos->AbreTitulo(Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat());
    // An empty result after opening by key means that the payables query does not give this title
    // to the user, though the note's list shows it; the message below tells them so.
    if (!titulos->Q_TituloPagar().IsEmpty()) {
      titulos->PreparaDetalheNota();
      const std::string situacao = Situacao();
      // The detail is opened as closed in two cases: the note's situation is C, F or R, or the
      // carrier's rule makes the titles. The freight query runs only when the first test fails, so
      // a note in situation "C" is decided without it.
      bool fechada = situacao == "C" || situacao == "F" || situacao == "R";
      if (!fechada) {
        Q_VerificaTransportadora.Close();
        Q_VerificaTransportadora.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
        Q_VerificaTransportadora.Open();
        fechada = Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() == 1;
      }
      // Set before B_AlteraClick, so the form already knows whether the note is closed when it
      // goes into the change.
      titulos->v_nota_entrada_fechado() = fechada;
      titulos->B_AlteraClick();
    } else {
      MessageDlg("Usuário não possui direitos para alterar este vencimento !", mtInformation, {mbOK});
    }
  }
  VoltaNotaDaLista();
  AbreTitulos();
}

// Deletes the current title by one of three routes, tried in this order: all titles of the note
// when a freight rule makes them, unlinking for origins A and T, and the payables form for the
// rest. The freight test comes first, so it also covers linked titles on such a note.
void TF_Nota_Entrada_Detalhe::b_exclui_vencimentoClick(TObject*) {
  if (!b_exclui_vencimento->Enabled() || !Q_TituloPagar.Active() || Q_TituloPagar.IsEmpty()) return;
  // 1.
  b_exclui_vencimento->SetEnabled(false);
  // The closing work sits in one function because it has to run after success and after an error
  // alike. It tests that the list is open, since a failure while reloading may have left it
  // closed.
  const auto aoTerminar = [this] {
    // 5.
    if (Q_TituloPagar.Active() && !Q_TituloPagar.IsEmpty())
      b_exclui_vencimento->SetEnabled(v_credito_icms_ativo_permanente == 0);
    // The compensation list is reloaded while its group is shown, because removing a title may
    // change what it displays.
    if (GrTitulosCompensados->Visible()) AbreCompensacaoCartaFrete();
  };
  try {
    // 2.
    Q_VerificaTransportadora.Close();
    Q_VerificaTransportadora.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_VerificaTransportadora.Open();
    // Key and origin are copied into variables before any route runs, since deleting and reloading
    // move the list off this row.
    const double titulo = Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    const std::string origem = Q_TituloPagar.FieldByName("ORIGEM").AsString();
    if (Q_VerificaTransportadora.FieldByName("GERA_TITULO_FRETE_AUTO").AsInteger() != 0) {
      // The instalments of a freight rule share out one amount, so they leave together; taking out
      // a single one would leave the others short of the note.
      Q_ExcluirTitulos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      Q_ExcluirTitulos.ExecSQL();
      AbreTitulos();
    } else if (origem == "A" || origem == "T") {
      // 3.
      ExecutaBlocoNota(
          "BEGIN\n UPDATE /*PRG #1754*/ NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
          "  WHERE SEQUENCIAL_TITULO_PAGAR = " +
          FormatFloat("0", titulo) +
          ";\n"
          " DELETE FROM NORVA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
          "  AND SEQUENCIAL_TITULO_PAGAR = " +
          FormatFloat("0", titulo) + ";\nEND;");
      AbreTitulos();
    } else if (!CriaTituloPagarNota) {
      // Without the payables factory nothing is deleted here; the entry is called by name and the
      // list stays as it is.
      ChamaEntrada("TF_Titulo_Pagar", {});
    } else {
      // 4.
      const Variant tributacao = Q_TituloPagar.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").Value();
      {
        // The tax key was read just above, before this deletion, because afterwards the list may
        // stand on another row or be empty, and the tax routine further down still needs it.
        std::unique_ptr<ITituloPagarNota> titulos = CriaTituloPagarNota();
        titulos->AbreTitulo(titulo);
        if (!titulos->Q_TituloPagar().IsEmpty()) {
          titulos->v_origem() = "O";
          // The form is handed the note's own list as the record to delete, after it has opened
          // the same title under its own rules; when that gives no row, the message takes the
          // place of the deletion.
          titulos->ExcluiRegistro(Q_TituloPagar);
        } else {
          MessageDlg("Usuário não possui direitos para excluir este vencimento !", mtInformation, {mbOK});
        }
      }
      {
        auto bloco = NovaConsulta(
            "BEGIN\n"
            " NORVA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(:P_SEQUENCIAL_NOTA_ENTRADA,\n"
            "   :P_SEQ_TRIBUTACAO_ENTRADA, :P_CODIGO_EMPRESA);\n"
            " COMMIT;\n"
            "END;");
        // The tax routine runs after the deletion, so it works on the titles that remain. The
        // block commits on its own; the company goes in as null when the list has become empty.
        bloco->ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
        bloco->ParamByName("P_SEQ_TRIBUTACAO_ENTRADA").SetValue(tributacao);
        bloco->ParamByName("P_CODIGO_EMPRESA")
            .SetValue(Q_TituloPagar.IsEmpty() ? Variant::Null() : Q_TituloPagar.FieldByName("CODIGO_EMPRESA").Value());
        bloco->ExecSQL();
      }
      // The main table is put back before the list is reloaded, because the note's key and fields
      // are read again from here on.
      VoltaNotaDaLista();
      AbreTitulos();
      habilitaDesabilitaCampos();
    }
  } catch (...) {
    // Runs the closing work and then passes the error on, so the caller still sees it while the
    // button does not stay off.
    aoTerminar();
    throw;
  }
  aoTerminar();
}
