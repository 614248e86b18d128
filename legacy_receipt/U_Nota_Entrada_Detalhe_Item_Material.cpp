// The code row: the material (its data, purchase unit, default warehouse, cost discount and
// kind), the supplier's own code, the warehouse, the storage-shipment note, direct
// application, the occurrence-bulletin lock and the small lookups the other areas call.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt_items/rotinas/aplicacao_direta.h"
#include "receipt_items/rotinas/pesquisa_material.h"
#include "receipt_items/rotinas/unidade_item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/graphics.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// Asks CanFocus first, so a control that is hidden or disabled at that moment is simply left out
// instead of being told to take the focus.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

// F3 does the same as the search button beside the box, and only while that button is enabled, so
// disabling the button closes the keyboard route too. The two key handlers below keep the same
// rule.
void TF_Nota_Entrada_Detalhe_Item::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_fornecedor->Enabled()) b_fornecedorClick(b_fornecedor);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_almoxarifado->Enabled()) b_almoxarifadoClick(b_almoxarifado);
}

void TF_Nota_Entrada_Detalhe_Item::edtNotaRemessaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnNotaRemessa->Enabled()) btnNotaRemessaClick(btnNotaRemessa);
}

// Runs when the code box is left and is also called directly by b_fornecedorClick, so typed and
// searched codes share one path. The refusals come before the first write to the item; the later
// steps read what the earlier ones wrote, so their order matters.
void TF_Nota_Entrada_Detalhe_Item::DBEdit1Exit(TObject*) {
  TQuery& item = Item();
  TQuery& nota = Nota();
  // Read once at the top because the default warehouse, the automatic discount and the jump to the
  // tab at the end apply only to an item being inserted.
  const bool novo = item.State() == dsInsert;
  // Without the change test, just passing through the box on an untouched record would put the
  // material's name and unit back over what the item holds.
  if (!Vazio(item, "CODIGO_MATERIAL") && RegistroAlterado(&item)) {
    const std::string codigo = Texto(item, "CODIGO_MATERIAL");
    const double material = Num(item, "CODIGO_MATERIAL");
    // 1.
    if (Consulta("SELECT 1 FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL",
                 {{"P_CODIGO_MATERIAL", material}})
            ->IsEmpty())
      Recusa("Código Informado não é um material cadastrado!", {.Tipo = mtError, .Foco = DBEdit1});
    // 2.
    if (SituacaoMaterial(codigo) == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation, {mbOK});
    // 3.
    auto m = Consulta(
        "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.DESTACA_IPI_BASE_CALCULO_ICMS,\n"
        "       NORVA.SO_NUMERO(CF.CODIGO_NCM) NCM, CF.CODIGO_NCM, M.ID_CLASSIFICACAO_FISCAL,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_VEN.PRODUTO P JOIN NORVA_VEN.COMPOSICAO C\n"
        "                           ON C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "                         WHERE P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) THEN 1 ELSE 0 END POSSUI_COMPOSICAO,\n"
        "       (SELECT MIN(P.DESCRICAO_EXPORTACAO) FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
        "          JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = "
        "BI.ID_BOLETIM_OCORRENCIA_DEV\n"
        "          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "          JOIN NORVA_VEN.CONTAINER_PRODUTO CP ON CP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
        "               AND CP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) "
        "DESC_EXPORTACAO,\n"
        "       (SELECT MIN(P.DESCRICAO_FATURAMENTO) FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
        "          JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = "
        "BI.ID_BOLETIM_OCORRENCIA_DEV\n"
        "          JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO\n"
        "         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :V_SEQ_NOTA_ENTRADA AND P.CODIGO_MATERIAL = M.CODIGO_MATERIAL) "
        "DESCRICAO_FATURAMENTO\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
        {{"CODIGO_MATERIAL", material}, {"V_SEQ_NOTA_ENTRADA", Num(item, "SEQUENCIAL_NOTA_ENTRADA")}});
    {
      // With a bulletin on the note, the name comes from the product: the export description
      // first, then the billing one, then the material's own name. For example, bulletin 12 with a
      // null DESC_EXPORTACAO gives DESCRICAO_FATURAMENTO. The MIN in both subselects keeps them to
      // one value when the bulletin lists several products of the material.
      TQuery& bo = Detalhe->Q_BO;
      const bool boletim = bo.Active() && !bo.IsEmpty() && Num(bo, "ID_BOLETIM_OCORRENCIA_DEV") > 0;
      std::string nome = Texto(*m, "NOME");
      if (boletim && !Vazio(*m, "DESC_EXPORTACAO"))
        nome = Texto(*m, "DESC_EXPORTACAO");
      else if (boletim && !Vazio(*m, "DESCRICAO_FATURAMENTO"))
        nome = Texto(*m, "DESCRICAO_FATURAMENTO");
      item.FieldByName("NOME_MATERIAL").SetAsString(nome);
      item.FieldByName("UNIDADE_ENTRADA").SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
      item.FieldByName("DESC_UNIDADE_ENTRADA")
          .SetValue(BuscaCampo("NORVA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                               m->FieldByName("CODIGO_UNIDADE_MEDIDA").Value()));
      // The fiscal classification is LEFT JOINed, so a material without one brings a null
      // CODIGO_NCM and NCM, and these replace the codes left by the material entered before.
      for (const char* campo :
           {"DESTACA_IPI_BASE_CALCULO_ICMS", "CODIGO_NCM", "NCM", "POSSUI_COMPOSICAO", "ID_CLASSIFICACAO_FISCAL"})
        item.FieldByName(campo).SetValue(m->FieldByName(campo).Value());
      // Only the display changes, not the stored quantity: 12.5 shows two decimals for a material
      // with a composition and is rounded to a whole number for the others.
      item.FieldByName("QUANTIDADE_CAIXA").DisplayFormat = Num(*m, "POSSUI_COMPOSICAO") != 0 ? ",0.00" : ",0";
    }
    // 4. A company in Paraguay takes the material's IVA parameters.
    if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860) {
      // The five parameters count only as a set. A material with four of them filled returns no
      // row and gets the warning below, so the item never receives half a set from here.
      auto iva = Consulta(
          "SELECT IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA FROM NORVA_MAT.MATERIAL\n"
          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL\n"
          "   AND IVA_INCISO IS NOT NULL AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL",
          {{"CODIGO_MATERIAL", material}});
      if (!iva->IsEmpty()) {
        item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(iva->FieldByName("IVA_CODIGO_CFOP").Value());
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(iva->FieldByName("IVA_RUBRO").Value());
        item.FieldByName("IVA_INCISO").SetValue(iva->FieldByName("IVA_INCISO").Value());
        item.FieldByName("IVA_CAIXA").SetValue(iva->FieldByName("IVA_CAIXA").Value());
        item.FieldByName("ICMS").SetValue(iva->FieldByName("IVA_ALIQUOTA").Value());
        // Assigning fields from code fires no exit event, so both handlers are called by hand.
        // They run before their boxes are disabled because an exit handler may return early on a
        // disabled box, as DBEdit11Exit does.
        DBEdit18Exit(DBEdit18);
        DBEditRubroExit(DBEditRubro);
        for (TControl* c : std::initializer_list<TControl*>{DBEdit18, b_cfop, DBEditRubro}) c->SetEnabled(false);
      } else {
        // This is a warning and not a refusal: after the message and the change of focus the steps
        // below still run. The text uses NOME_MATERIAL, which step 3 has already filled.
        MessageDlg("ATENÇÃO! \rO Produto informado " + codigo + " - " + Texto(item, "NOME_MATERIAL") +
                       "\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
                   mtError, {mbOK});
        Foca(DBEdit1);
      }
    }
    // 5. and 6. The purchase unit and the unit list.
    TomaUnidadesMaterial(item, Q_Unidade, Num(nota, "SEQUENCIAL_NOTA_ENTRADA"), material, true);
    // 7. The default warehouse of a new item: the material's own when it is the company's,
    // else the lowest with an active stock row, else the material's own.
    if (novo && material > 0) {
      const double empresa = Num(nota, "CODIGO_EMPRESA");
      // The company filter makes a warehouse of another company look the same as none at all: both
      // give an empty result and lead to the stock search below.
      auto proprio = Consulta(
          "SELECT /*PRG #1757*/ nvl(M.CODIGO_ALMOXARIFADO,-1)CODIGO_ALMOXARIFADO\n"
          "  FROM norva_mat.material M JOIN norva_mat.v_almoxarifado A ON A.CODIGO_ALMOXARIFADO = "
          "M.CODIGO_ALMOXARIFADO\n"
          " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA",
          {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", empresa}});
      Variant almoxarifado;
      if (!proprio->IsEmpty() && Num(*proprio, "CODIGO_ALMOXARIFADO") != -1) {
        almoxarifado = proprio->FieldByName("CODIGO_ALMOXARIFADO").Value();
      } else {
        // MIN over no rows is null, and that is what lets NVL fall back to the material's own
        // warehouse. With active stock in warehouses 7 and 3 the result is 3; with no active stock
        // row it is M.CODIGO_ALMOXARIFADO, whatever its company. Warehouses that have no company
        // take part as well.
        auto menor = Consulta(
            "SELECT /*PRG #1757*/ NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM norva_mat.estoque E\n"
            "                            JOIN norva_mat.v_almoxarifado A ON A.CODIGO_ALMOXARIFADO = "
            "E.CODIGO_ALMOXARIFADO\n"
            "                           WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.ativo = '1'\n"
            "                             AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA OR A.CODIGO_EMPRESA IS NULL)),\n"
            "           M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO\n"
            "  FROM norva_mat.material M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL",
            {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", empresa}});
        if (menor->IsEmpty() || Vazio(*menor, "CODIGO_ALMOXARIFADO"))
          Recusa("Este material não possui almoxarifado !", {.Tipo = mtError, .Foco = DBEdit1});
        almoxarifado = menor->FieldByName("CODIGO_ALMOXARIFADO").Value();
      }
      // The code must be in the item before DBEdit11Exit runs, since that handler reads it from
      // there to check it and fill in the name. If it aborts, this handler stops too and steps 8
      // to 10 are not reached.
      item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
      DBEdit11Exit(DBEdit11);
    }
    // 8. The company's automatic cost discount.
    if (novo) {
      // Looks only at products in the material's own unit and uses the first by
      // SEQUENCIAL_PRODUTO. With a company percentage of 5 the item gets 5, or 0 when that product
      // has SUBSTITUICAO_PIS_COFINS set. With no row, or with the automatic discount off, the
      // item's percentage stays as it was.
      auto d = Consulta(
          "SELECT /*PRG #1757*/ P.SUBSTITUICAO_PIS_COFINS, PM.DESCONTO_AUTOMATICO_CUSTO, PM.PERCENTUAL_DESCONTO_CUSTO\n"
          "  FROM NORVA_MAT.MATERIAL M\n"
          "  JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND P.CODIGO_UNIDADE_MEDIDA = "
          "M.CODIGO_UNIDADE_MEDIDA\n"
          "  JOIN NORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
          " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY P.SEQUENCIAL_PRODUTO",
          {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", Num(nota, "CODIGO_EMPRESA")}});
      if (!d->IsEmpty() && Num(*d, "DESCONTO_AUTOMATICO_CUSTO") == 1)
        item.FieldByName("PERCENTUAL_DESCONTO")
            .SetAsFloat(Num(*d, "SUBSTITUICAO_PIS_COFINS") != 0 ? 0 : Num(*d, "PERCENTUAL_DESCONTO_CUSTO"));
    }
    // 9. Lots and the kind of material.
    if (Editando(item) && Num(nota, "TRANSFERENCIA") == 0) {
      // The result is read without a test for empty because step 1 has already shown that the
      // material's row exists.
      auto k = Consulta(
          "SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL FROM NORVA_MAT.MATERIAL\n"
          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL",
          {{"CODIGO_MATERIAL", material}});
      TabLoteValidade->SetTabVisible(Texto(*k, "UTILIZA_LOTE_VALIDADE") == "S");
      item.FieldByName("UTILIZA_LOTE_VALIDADE").SetValue(k->FieldByName("UTILIZA_LOTE_VALIDADE").Value());
      // Kind S turns the flag on, but no other kind turns it off here. The check box then follows
      // the field and not the kind, so an item already marked as direct application also has its
      // box locked.
      if (Texto(*k, "TIPO_MATERIAL") == "S") item.FieldByName("APLICACAO_DIRETA").SetAsFloat(1);
      cbTipoAplicacao->SetEnabled(Num(item, "APLICACAO_DIRETA") != 1);
    }
  }
  // 10.
  VerificaAplicacaoDireta();
  // This call and the check above also run when the code is empty or unchanged; only the jump to
  // the tab is kept for a new item.
  AjustaForm();
  if (novo && TabSheet2->TabVisible()) {
    PageControl1->SetActivePage(TabSheet2);
    Q_SeriePlaca.Close();
  }
}

// The supplier's code goes into the statement as a number, never as typed text.
void TF_Nota_Entrada_Detalhe_Item::b_fornecedorClick(TObject*) {
  Foca(DBEdit1);
  TQuery& nota = Nota();
  // Both conditions are needed, and the flag governs three pieces of the statement together: the
  // extra column, the join and the filter. The MF alias exists only with the join, so none of the
  // three can be switched alone.
  const bool porFornecedor =
      RetornaConfig("utiliza_material_fornecedor").AsFloat() == 1 && !Vazio(nota, "CODIGO_FORNECEDOR");
  // The "0" format gives plain digits without decimals or thousands separators, so 1234 enters the
  // SQL as 1234.
  const std::string fornecedor = FormatFloat("0", Num(nota, "CODIGO_FORNECEDOR"));
  std::string sql = std::string("SELECT /*PRG #1757*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\", ") +
                    (porFornecedor ? "MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\", " : "") +
                    "P.CODIGO_PRODUTO \"Código Produto\",\n"
                    "       DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') \"Situação\"\n"
                    "  FROM NORVA_MAT.MATERIAL M\n"
                    "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n";
  if (porFornecedor) sql += "  LEFT JOIN NORVA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n";
  // A condition that is always true lets each optional filter below start with AND, whether or not
  // the other one is present.
  sql += " WHERE 1 = 1";
  // NVL keeps the materials that have no supplier row at all. For supplier 15, a row of 15 passes,
  // a null from the LEFT JOIN becomes 15 and passes, and a row of 22 is dropped. A material linked
  // only to other suppliers is therefore not listed.
  if (porFornecedor) sql += "\n   AND NVL(MF.CODIGO_FORNECEDOR, " + fornecedor + ") = " + fornecedor;
  if (Categoria("SOLICITAR_BOLETIM_OCORRENCIA") == 1)
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI JOIN NORVA_VEN.PRODUTO PB\n"
        "                 ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO WHERE PB.CODIGO_MATERIAL = "
        "M.CODIGO_MATERIAL)";
  const Variant codigo = PesquisaMaterial(sql);
  TQuery& item = Item();
  // A cancelled search, or a code field that is read-only, leaves the item as it was.
  if (codigo.IsNull() || item.FieldByName("CODIGO_MATERIAL").ReadOnly) return;
  item.FieldByName("CODIGO_MATERIAL").SetValue(codigo);
  // Setting the field does not run the box's exit event, so the handler is called here to give the
  // chosen code the same checks and fill-in as a typed one.
  DBEdit1Exit(DBEdit1);
}

// Finds the material by the code that the note's supplier uses for it. It fills the name, unit and
// a new item's warehouse itself and does not go through DBEdit1Exit, so a change to the material
// steps there does not reach this path. An empty box changes nothing.
void TF_Nota_Entrada_Detalhe_Item::Edit1Exit(TObject*) {
  const std::string codigo = Edit1->Text();
  if (codigo.empty()) return;
  TQuery& item = Item();
  TQuery& nota = Nota();
  // 1.-3.
  auto q = Consulta(
      "SELECT /*PRG #1757*/ MF.CODIGO_MATERIAL, M.NOME FROM NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
      " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = "
      ":CODIGO_MATERIAL_FORNECEDOR",
      {{"CODIGO_FORNECEDOR", Num(nota, "CODIGO_FORNECEDOR")}, {"CODIGO_MATERIAL_FORNECEDOR", codigo}});
  if (!q->IsEmpty()) {
    if (!item.FieldByName("CODIGO_MATERIAL").ReadOnly) {
      item.FieldByName("NOME_MATERIAL").SetValue(q->FieldByName("NOME").Value());
      item.FieldByName("CODIGO_MATERIAL").SetValue(q->FieldByName("CODIGO_MATERIAL").Value());
    }
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
    Foca(DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13);
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    Foca(DBEdit1);
  }
  // Read back from the item and not from the query: when the code field is read-only the item
  // keeps its own material, and the unit and unit list below must belong to that one.
  const double material = Num(item, "CODIGO_MATERIAL");
  // 4.
  try {
    const Variant unidade =
        BuscaCampo("NORVA_MAT.MATERIAL", "Codigo_Unidade_Medida", "CODIGO_MATERIAL", "", Variant(material));
    item.FieldByName("UNIDADE_ENTRADA").SetValue(unidade);
    item.FieldByName("DESC_UNIDADE_ENTRADA")
        .SetValue(BuscaCampo("NORVA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "", unidade));
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  } catch (const EAbort&) {
    // EAbort is caught first and passed on, so a deliberate stop still ends the handler. Any other
    // failure while filling the unit is dropped, and the work goes on with the unit list.
    throw;
  } catch (const std::exception&) {}
  // 5.
  TomaUnidadesMaterial(item, Q_Unidade, Num(nota, "SEQUENCIAL_NOTA_ENTRADA"), material, true);
  // 6.
  if (item.State() == dsInsert && material > 0) {
    auto a = Consulta(
        "SELECT /*PRG #1757*/ NVL(Codigo_Almoxarifado, 0) CODIGO_ALMOXARIFADO FROM NORVA_MAT.MATERIAL\n"
        " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL",
        {{"CODIGO_MATERIAL", material}});
    if (a->IsEmpty()) Recusa("Este material não possui almoxarifado !", {.Tipo = mtError});
    item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(a->FieldByName("CODIGO_ALMOXARIFADO").Value());
  }
}

void TF_Nota_Entrada_Detalhe_Item::b_almoxarifadoClick(TObject*) {
  Foca(DBEdit11);
  // ResultField 2 returns the second column, the code, while the first shows the name; the SELECT
  // has to keep that order. Only the company's warehouses with an active stock row for the item's
  // material are offered.
  const Variant codigo = Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #1757*/ A.nome \"Nome\", A.Codigo_Almoxarifado \"Código\"\n"
      "  FROM NORVA_MAT.v_Almoxarifado A JOIN norva_mat.estoque E ON E.CODIGO_ALMOXARIFADO = A.Codigo_Almoxarifado\n"
      " WHERE A.CODIGO_EMPRESA = :empresa AND E.ativo = 1 AND E.codigo_material = :codigo_material\n"
      " ORDER BY A.nome",
      {.ResultField = 2,
       .Parametros = {{"empresa", Num(Nota(), "CODIGO_EMPRESA")},
                      {"codigo_material", Num(Item(), "CODIGO_MATERIAL")}}});
  if (codigo.IsNull()) return;
  Item().FieldByName("CODIGO_ALMOXARIFADO").SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

// A disabled or read-only box leaves the code and name untouched. An item being inserted is
// checked against the note's company, an existing one against the company stored in it. An empty
// or zero code skips the check and clears the name.
void TF_Nota_Entrada_Detalhe_Item::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly()) return;
  TQuery& item = Item();
  // 1.
  const double empresa = item.State() == dsInsert ? Num(Nota(), "CODIGO_EMPRESA") : Num(item, "CODIGO_EMPRESA");
  // 2.
  std::string nome;
  if (Num(item, "CODIGO_ALMOXARIFADO") > 0) {
    // An empty name means the warehouse was not accepted. Abort then leaves before
    // NOME_ALMOXARIFADO is written, and it also stops a caller such as DBEdit1Exit.
    nome = Detalhe->ValidaAlmoxarifado(Num(item, "CODIGO_ALMOXARIFADO"), empresa, Num(item, "CODIGO_MATERIAL"));
    if (nome.empty()) Abort();
  }
  // 3.
  item.FieldByName("NOME_ALMOXARIFADO").SetAsString(nome);
}

void TF_Nota_Entrada_Detalhe_Item::VerificaAplicacaoDireta() {
  ConfereAplicacaoDireta(Item(), cbTipoAplicacao, Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
}

bool TF_Nota_Entrada_Detalhe_Item::ExisteItemCompraAprovado(double material, double notaEntrada) {
  return ExisteCompraAprovada(material, notaEntrada);
}

// Deletes by note, material and warehouse, not by the item's own sequence, so items that agree in
// all three share the rows removed. The values come from the current item, so the call has to come
// before any of them is changed. The block commits, and cancelling the item's edit afterwards does
// not bring the rows back.
void TF_Nota_Entrada_Detalhe_Item::ExcluiDistribuicaoItem() {
  TQuery& item = Item();
  Executa(
      "BEGIN\n"
      "  DELETE /*PRG #1757*/ FROM norva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = "
      ":sequencial_nota_entrada\n"
      "     AND codigo_material = :codigo_material AND codigo_almoxarifado = :codigo_almoxarifado;\n"
      "  COMMIT;\n"
      "END;",
      {{"sequencial_nota_entrada", Num(item, "SEQUENCIAL_NOTA_ENTRADA")},
       {"codigo_material", Num(item, "CODIGO_MATERIAL")},
       {"codigo_almoxarifado", Num(item, "CODIGO_ALMOXARIFADO")}});
}

// Does nothing while the form is hidden, since both the refusal and the later steps require it to
// be visible.
void TF_Nota_Entrada_Detalhe_Item::cbTipoAplicacaoClick(TObject*) {
  TQuery& item = Item();
  // 1. The distribution rows keep the item a direct application.
  if (Q_Objeto_Custo_Empenho.Active() && !Q_Objeto_Custo_Empenho.IsEmpty() && Visible() && !Novo &&
      !cbTipoAplicacao->Checked()) {
    // The box and the field are restored before the refusal, because nothing after Recusa runs. If
    // setting the box fires this handler again, Checked is already true, so the refusal is not
    // repeated.
    cbTipoAplicacao->SetChecked(true);
    item.FieldByName("APLICACAO_DIRETA").SetAsFloat(1);
    Recusa("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !",
           {.Tipo = mtError});
  }
  // 2.
  if (!Visible()) return;
  VerificaAplicacaoDireta();
  // A null result counts as 0, meaning no distribution by item for the note's category.
  const Variant porItem =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0)",
                 "SEQUENCIAL_CATEGORIA_ENTRADA", "", Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  MostraDistribuicaoPorAplicacao(!porItem.IsNull() && porItem.AsFloat() != 0, TabSheet2, DBMemo1);
  AjustaForm();
}

namespace {

// The issued output notes of a storage-shipment order category to the note's supplier, with
// an item of the material.
const char* const kFiltroRemessa =
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
    " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO I JOIN NORVA_VEN.PRODUTO P\n"
    "                 ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "               WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL)";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::btnNotaRemessaClick(TObject*) {
  if (!btnNotaRemessa->Enabled()) return;
  Foca(edtNotaRemessa);
  // Word search over a fixed statement: the keys are numbers of the stored rows.
  const std::string sql =
      std::string("SELECT DISTINCT /*PRG #1757*/ NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n") +
      kFiltroRemessa + "\n ORDER BY NS.DATA_SAIDA";
  std::string texto = sql;
  // The leading colon in the name keeps the column of the same name intact: with supplier 123,
  // "F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR" ends in "= 123". The search resumes where the
  // digits were put, and digits cannot contain the name, so the loop ends.
  const auto Substitui = [&texto](const std::string& nome, double valor) {
    for (size_t p = texto.find(nome); p != std::string::npos; p = texto.find(nome, p))
      texto.replace(p, nome.size(), FormatFloat("0", valor));
  };
  Substitui(":CODIGO_FORNECEDOR", Num(Nota(), "CODIGO_FORNECEDOR"));
  Substitui(":CODIGO_MATERIAL", Num(Item(), "CODIGO_MATERIAL"));
  const Variant nota = F_PesquisaGlobal2->Open(texto, 1, 1, 1, pgWordSearch);
  if (nota.IsNull()) return;
  Item().FieldByName("NOTA_REMESSA").SetValue(nota);
  // The search returns the note's number, not its key. The exit handler finds
  // SEQUENCIAL_NOTA_SAIDA with the same filter, so both places must go on sharing kFiltroRemessa.
  edtNotaRemessaExit(edtNotaRemessa);
}

// Keeps SEQUENCIAL_NOTA_SAIDA in step with the typed number: an empty number clears the link, and
// a number that is found replaces it.
void TF_Nota_Entrada_Detalhe_Item::edtNotaRemessaExit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "NOTA_REMESSA")) {
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    return;
  }
  // Several notes may carry the same number, and the order makes the choice fixed: with sequences
  // 40 and 52 under one number, the item is linked to 40.
  auto q = Consulta(std::string("SELECT NS.SEQUENCIAL_NOTA_SAIDA\n") + kFiltroRemessa +
                        "\n   AND NS.NOTA_SAIDA = :NOTA_SAIDA ORDER BY NS.SEQUENCIAL_NOTA_SAIDA",
                    {{"CODIGO_FORNECEDOR", Num(Nota(), "CODIGO_FORNECEDOR")},
                     {"CODIGO_MATERIAL", Num(item, "CODIGO_MATERIAL")},
                     {"NOTA_SAIDA", Num(item, "NOTA_REMESSA")}});
  if (q->IsEmpty()) {
    // Cleared before the refusal, which does not return; otherwise the item would stay linked to
    // the note entered before.
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    Recusa("Atenção! Nota Remessa não localizada. Por favor verifique.", {.Tipo = mtInformation});
  }
  item.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(q->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
}

// When the bulletin is not requested, the three boxes keep the state they have. Otherwise the
// method works both ways, locking them while a bulletin is linked and enabling them again when
// there is none.
void TF_Nota_Entrada_Detalhe_Item::verificaBoletimNotaEntrada() {
  if (Detalhe->solicitarBoletimOcorrencia() != 1) return;
  TQuery& bo = Detalhe->Q_BO;
  const bool vinculado = bo.Active() && !bo.IsEmpty();
  if (vinculado)
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ",
        mtWarning, {mbOK});
  for (TControl* c : std::initializer_list<TControl*>{DBEdit13, DBEdit3, DBEdit14}) c->SetEnabled(!vinculado);
}

// Compares the item's warehouse with the one the query gives for the same note and material. It
// returns true or leaves through Recusa, so a caller never receives false and must expect the
// exception.
bool TF_Nota_Entrada_Detalhe_Item::ValidaNotaAlmoxarifado() {
  TQuery& item = Item();
  TQuery& nota = Nota();
  TQuery& q = Q_ValidaNotaAlmoxarifado;
  // Closed first so that Open runs the query again with this note's parameters instead of keeping
  // the rows of an earlier call.
  q.Close();
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(nota, "CODIGO_EMPRESA"));
  q.ParamByName("NOTA_ENTRADA").SetAsString(Texto(nota, "NOTA_ENTRADA"));
  q.ParamByName("SERIE").SetAsString(Texto(nota, "SERIE"));
  q.ParamByName("ENTIDADE").SetAsFloat(Num(nota, "CODIGO_FORNECEDOR"));
  q.Open();
  // For material 500 in warehouse 3, a query row of material 500 in warehouse 7 is refused, while
  // a row of material 501 is accepted because it says nothing about this item.
  if (Vazio(item, "CODIGO_MATERIAL") || Num(item, "CODIGO_ALMOXARIFADO") == Num(q, "ALMOXARIFADO_RECEPCAO") ||
      Num(item, "CODIGO_MATERIAL") != Num(q, "CODIGO_MATERIAL"))
    return true;
  Recusa("O Almoxarifado: " + DBEdit11->Text() + " - " + DBText3->Caption() + " está Divergente do Almoxarifado " +
             Texto(q, "ALMOXARIFADO_RECEPCAO") + " - " + Texto(q, "NOME_ALMOXARIFADO") +
             " Informado nos Itens da Nota: " + Texto(q, "NOTA_ENTRADA") + " Série: " + Texto(q, "SERIE") +
             " Emitida Dia: " + Texto(q, "DATA_EMISSAO") + " Por Favor, Verifique o Almoxarifado!",
         {.Tipo = mtError});
}

// The column is turned into text for the comparison, so a code that is not a number finds no row
// instead of raising a conversion error. An unknown code gives an empty string.
std::string TF_Nota_Entrada_Detalhe_Item::SituacaoMaterial(const std::string& codigoMaterial) {
  auto q = Consulta("SELECT SITUACAO FROM NORVA_MAT.MATERIAL WHERE TO_CHAR(CODIGO_MATERIAL) = :CODIGO_MATERIAL",
                    {{"CODIGO_MATERIAL", codigoMaterial}});
  return q->IsEmpty() ? std::string() : Texto(*q, "SITUACAO");
}

// Group and family must both match in the same parameter row of the note's company; a material
// with either one null is not counted as fuel.
bool TF_Nota_Entrada_Detalhe_Item::MaterialFamiliaCombustivel() {
  return !Consulta(
              "SELECT /*PRG #1757 */ 1 FROM NORVA_MAT.MATERIAL M\n"
              "  JOIN NORVA_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_GRUPO_COMBUSTIVEL = M.CODIGO_GRUPO\n"
              "       AND P.CODIGO_FAMILIA_COMBUSTIVEL = M.CODIGO_FAMILIA\n"
              " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
              {{"CODIGO_MATERIAL", Num(Item(), "CODIGO_MATERIAL")}, {"CODIGO_EMPRESA", Num(Nota(), "CODIGO_EMPRESA")}})
              ->IsEmpty();
}

// COUNT without grouping returns one row even when nothing matches, so the field can be read
// without a test for empty. Zero means that no product in the material's own unit has
// QUANTIDADE_CAIXA equal to 1.
double TF_Nota_Entrada_Detalhe_Item::ContaProdutosCaixaUnitaria() {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ COUNT(*) \"Produto\" FROM NORVA_VEN.PRODUTO P\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "  JOIN NORVA_VEN.PRODUTO P2 ON P2.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
      "       AND P2.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND P2.QUANTIDADE_CAIXA = 1\n"
      " WHERE P.CODIGO_MATERIAL = :P_CODIGO_MATERIAL",
      {{"P_CODIGO_MATERIAL", Num(Item(), "CODIGO_MATERIAL")}});
  return q->Fields(0).AsFloat();
}

// With True only the validity column of the lot grid stays writable; False gives back the
// grid's own read-only columns (lot, code, product).
void TF_Nota_Entrada_Detalhe_Item::BloqueiaColunasLote(bool bloqueia) {
  // These are positions in DBGrid2 counted from 0, so moving a column there means changing them
  // here. With true, column 5 alone can be edited; with false, columns 0 to 2 are read-only and
  // those from 3 on are writable.
  constexpr int ColunaValidade = 5, UltimaSoLeitura = 2;
  for (int i = 0; i < DBGrid2->ColumnCount(); ++i)
    DBGrid2->Columns(i)->SetReadOnly(bloqueia ? i != ColunaValidade : i <= UltimaSoLeitura);
}
