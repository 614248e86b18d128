// The note's material and service items: their dataset's statements, the "Modifica" command,
// the checks every post of an item runs (their focus targets are the item form's edits), and
// the note's ST total and tax summary that follow a change.
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"

namespace {

// An empty field and a zero one count alike, so an ICMS ST rate left blank and one typed as 0 are
// both refused by the substitution checks below.
bool NuloOuZero(const TDataSet& d, const char* campo) { return Vazio(d, campo) || Num(d, campo) == 0; }

}  // namespace

// Sets the update and delete statements first and then hands the dataset its select, its update
// object and its four event hooks. The dataset works with cached updates, so a post runs the hooks
// but reaches the table only when the cache is applied.
void TF_NotasEntradaDetalhe::DeclaraItens() {
  using F = TF_NotasEntradaDetalhe;
  // Parameters are filled by name from the dataset's fields, so a column added here needs a field
  // of the same name in the select. Columns wrapped in NVL store 0 for an empty field, while the
  // others keep the null. The COFINS situation is written from the PIS parameter, and ALIQUOTA_PIS
  // and ALIQUOTA_COFINS repeat the percentage rates, so each pair stays equal in the table. The
  // OLD_ prefix takes the key as it was read.
  Upd_Item_Entrada.ModifySQL.SetText(
      "UPDATE NORVA_MAT.ITEM_ENTRADA SET\n"
      "  CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO, CODIGO_MATERIAL = :CODIGO_MATERIAL,\n"
      "  VALOR_TOTAL = NVL(:VALOR_TOTAL, 0), ICMS = NVL(:ICMS, 0), IPI = NVL(:IPI, 0),\n"
      "  QUANTIDADE = NVL(:QUANTIDADE, 0), QUANTIDADE_CONFERIDA = NVL(:QUANTIDADE_CONFERIDA, 0),\n"
      "  VALOR_UNITARIO = NVL(:VALOR_UNITARIO, 0),\n"
      "  PERCENTUAL_DESCONTO = NVL(:PERCENTUAL_DESCONTO, 0), PERCENTUAL_ACRESCIMO = NVL(:PERCENTUAL_ACRESCIMO, 0),\n"
      "  VALOR_DESCONTO = NVL(:VALOR_DESCONTO, 0), VALOR_ACRESCIMO = NVL(:VALOR_ACRESCIMO, 0),\n"
      "  PERCENTUAL_DESCONTO_ITEM = NVL(:PERCENTUAL_DESCONTO_ITEM, 0), VALOR_DESCONTO_ITEM = NVL(:VALOR_DESCONTO_ITEM, "
      "0),\n"
      "  REDUCAO_ICMS = NVL(:REDUCAO_ICMS, 0), CREDITA_ICMS = NVL(:CREDITA_ICMS, 0), CREDITA_IPI = NVL(:CREDITA_IPI, "
      "0),\n"
      "  QUANTIDADE_CONVERSAO = NVL(:QUANTIDADE_CONVERSAO, 0), VALOR_MERCADORIA = NVL(:VALOR_MERCADORIA, 0),\n"
      "  VALOR_IPI = NVL(:VALOR_IPI, 0), QUANTIDADE_UND = NVL(:QUANTIDADE_UND, 0),\n"
      "  ALIQUOTA_DESONERACAO = NVL(:ALIQUOTA_DESONERACAO, 0), VALOR_DESONERACAO = NVL(:VALOR_DESONERACAO, 0),\n"
      "  LIBERA_VALOR_DESONERACAO = NVL(:LIBERA_VALOR_DESONERACAO, 0),\n"
      "  VALOR_ICMS_DESTACADO_NFE = NVL(:VALOR_ICMS_DESTACADO_NFE, 0),\n"
      "  ALIQUOTA_ESTADO_ORIGEM = NVL(:ALIQUOTA_ESTADO_ORIGEM, 0),\n"
      "  VALOR_DIFERENCIAL_ALIQUOTA = NVL(:VALOR_DIFERENCIAL_ALIQUOTA, 0),\n"
      "  VALOR_UNITARIO_ITEM = :VALOR_UNITARIO_ITEM, VALOR_FRETE = :VALOR_FRETE, QUANTIDADE_CAIXA = "
      ":QUANTIDADE_CAIXA,\n"
      "  CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA = :UNIDADE_ENTRADA, UTILIZACAO = "
      ":UTILIZACAO,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,\n"
      "  CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI = "
      ":SITUACAO_TRIBUTARIA_IPI,\n"
      "  SITUACAO_TRIBUTARIA_PIS = :SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS = :SITUACAO_TRIBUTARIA_PIS,\n"
      "  CODIGO_BASE_CREDITO = :CODIGO_BASE_CREDITO, CODIGO_TIPO_CREDITO = :CODIGO_TIPO_CREDITO,\n"
      "  BASE_CALCULO_ICMS = :BASE_CALCULO_ICMS, VALOR_ICMS_NFE = :VALOR_ICMS_NFE,\n"
      "  CREDITA_PIS = :CREDITA_PIS, CREDITA_COFINS = :CREDITA_COFINS, CREDITA_ICMS_ST = :CREDITA_ICMS_ST,\n"
      "  CREDITA_DIFERENCIAL_ALIQUOTA = :CREDITA_DIFERENCIAL_ALIQUOTA,\n"
      "  BASE_CALCULO_ICMS_ST = :BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST = :ALIQUOTA_ICMS_ST,\n"
      "  ALIQUOTA_REDUCAO_ICMS_ST = :ALIQUOTA_REDUCAO_ICMS_ST, VALOR_ICMS_ST = :VALOR_ICMS_ST,\n"
      "  ANULACAO_PROPORCIONAL = :ANULACAO_PROPORCIONAL,\n"
      "  FORMATO_ICMS_ST_RETIDO = :FORMATO_ICMS_ST_RETIDO, BASE_CALCULO_ICMS_ST_RETIDO = "
      ":BASE_CALCULO_ICMS_ST_RETIDO,\n"
      "  ALIQUOTA_ICMS_ST_RETIDO = :ALIQUOTA_ICMS_ST_RETIDO, ALIQUOTA_RED_ICMS_ST_RETIDO = "
      ":ALIQUOTA_RED_ICMS_ST_RETIDO,\n"
      "  VALOR_ICMS_ST_RETIDO = :VALOR_ICMS_ST_RETIDO,\n"
      "  BASE_CALCULO_IPI = :BASE_CALCULO_IPI, VALOR_IPI_NFE = :VALOR_IPI_NFE,\n"
      "  ALIQUOTA_PERCENTUAL_PIS = :ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS = "
      ":ALIQUOTA_PERCENTUAL_COFINS,\n"
      "  ALIQUOTA_PIS = :ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_COFINS = :ALIQUOTA_PERCENTUAL_COFINS,\n"
      "  BASE_CALCULO_PIS = :BASE_CALCULO_PIS, BASE_CALCULO_COFINS = :BASE_CALCULO_COFINS,\n"
      "  VALOR_PIS_NFE = :VALOR_PIS_NFE, VALOR_COFINS_NFE = :VALOR_COFINS_NFE,\n"
      "  CREDITO_PRESUMIDO_PIS_COFINS = :CREDITO_PRESUMIDO_PIS_COFINS,\n"
      "  BASE_CALCULO_ISS = :BASE_CALCULO_ISS, ALIQUOTA_ISS = :ALIQUOTA_ISS, VALOR_ISS = :VALOR_ISS,\n"
      "  DIFERENCIAL_ALIQUOTA = :DIFERENCIAL_ALIQUOTA, ALIQUOTA_ICMS_INTERNO = :ALIQUOTA_ICMS_INTERNO,\n"
      "  BASE_DIFERENCIAL_ALIQUOTA = :BASE_DIFERENCIAL_ALIQUOTA, FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL,\n"
      "  LIBERA_BASE_DIF_ALIQUOTA = :LIBERA_BASE_DIF_ALIQUOTA,\n"
      "  DIFAL_BASE_ICMS_DESTINO = :DIFAL_BASE_ICMS_DESTINO, DIFAL_ALIQUOTA_ICMS_DESTINO = "
      ":DIFAL_ALIQUOTA_ICMS_DESTINO,\n"
      "  DIFAL_VALOR_ICMS_DESTINO = :DIFAL_VALOR_ICMS_DESTINO,\n"
      "  DIFAL_ALIQUOTA_REDUCAO_DESTINO = :DIFAL_ALIQUOTA_REDUCAO_DESTINO,\n"
      "  DIFAL_PERCENTUAL_PARTILHA = :DIFAL_PERCENTUAL_PARTILHA, DIFAL_PERCENTUAL_POBREZA = "
      ":DIFAL_PERCENTUAL_POBREZA,\n"
      "  DIFAL_VALOR_COMBATE_POBREZA = :DIFAL_VALOR_COMBATE_POBREZA, DIFAL_VALOR_ICMS_INICIO = "
      ":DIFAL_VALOR_ICMS_INICIO,\n"
      "  DIFAL_ALIQUOTA_INTERESTADUAL = :DIFAL_ALIQUOTA_INTERESTADUAL,\n"
      "  MOTIVO_DESONERACAO_ICMS = :MOTIVO_DESONERACAO_ICMS,\n"
      "  COD_AJUSTE_ICMS_DESONERADO = :COD_AJUSTE_ICMS_DESONERADO, OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF,\n"
      "  LIBERADO_VALOR_ICMS_NFE = :LIBERADO_VALOR_ICMS_NFE, LIBERADO_VALOR_IPI_NFE = :LIBERADO_VALOR_IPI_NFE,\n"
      "  LIBERADO_VALOR_PIS_NFE = :LIBERADO_VALOR_PIS_NFE, LIBERADO_VALOR_COFINS_NFE = :LIBERADO_VALOR_COFINS_NFE,\n"
      "  LIBERADO_VALOR_ISS = :LIBERADO_VALOR_ISS, TRIBUTACAO_ALTERADA_MANUAL = :TRIBUTACAO_ALTERADA_MANUAL,\n"
      "  NCM = :NCM, APLICACAO_DIRETA = :APLICACAO_DIRETA, SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,\n"
      "  ICMS_DIFERIDO = :ICMS_DIFERIDO\n"
      " WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA");
  // Only changing and deleting are declared for these items; no insert statement is set here.
  Upd_Item_Entrada.DeleteSQL.SetText(
      "DELETE FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA");
  // The inner join lists only items tied to an NF-e item, whose NCM stands in when the item has
  // none. CUSTO_MEDIO_1 falls back to the unit value: an average cost of 0 with a unit value of
  // 12.50 gives 12.50. Codes are padded for display, so material 123 reads 000123.
  // ALIQUOTAESTADOORIGEM is worked out only when no origin rate is stored and both other rates are
  // above zero: an internal rate of 18 with a differential of 6 gives 12.
  Declara(
      Q_Item_Entrada,
      {.Sql = "SELECT /*PRG# 6774*/ V.*,\n"
              "       CASE WHEN NVL(V.CUSTO_MEDIO, 0) > 0 THEN V.CUSTO_MEDIO ELSE V.VALOR_UNITARIO END CUSTO_MEDIO_1,\n"
              "       SUBSTR(TO_CHAR(V.CODIGO_MATERIAL, 'FM000009') || ' - ' || V.NOME_MATERIAL, 1, 200) MATERIAL,\n"
              "       SUBSTR(TO_CHAR(V.CODIGO_ALMOXARIFADO, 'FM0009') || ' - ' || V.NOME_ALMOXARIFADO, 1, 50) "
              "ALMOXARIFADO,\n"
              "       NVL(V.NCM, IT.NCM) NCM_ITEM,\n"
              "       CASE WHEN NVL(V.DIFERENCIAL_ALIQUOTA, 0) > 0 AND NVL(V.ALIQUOTA_ESTADO_ORIGEM, 0) = 0\n"
              "             AND NVL(V.ALIQUOTA_ICMS_INTERNO, 0) > 0\n"
              "            THEN V.ALIQUOTA_ICMS_INTERNO - V.DIFERENCIAL_ALIQUOTA END ALIQUOTAESTADOORIGEM\n"
              "  FROM NORVA_MAT.V_ITEM_ENTRADA V\n"
              "  JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_ITEM_NOTA = V.ID_ITEM_NOTA\n"
              " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY V.SEQUENCIAL_ITEM_ENTRADA",
       .CachedUpdates = true,
       .Update = &Upd_Item_Entrada,
       .AfterOpen = Bind(this, &F::Q_Item_EntradaAfterOpen),
       .BeforePost = Bind(this, &F::Q_Item_EntradaBeforePost),
       .AfterPost = Bind(this, &F::Q_Item_EntradaAfterPost),
       .AfterScroll = Bind(this, &F::Q_Item_EntradaAfterScroll)});
}

// The formats of every open, and "Modifica" only with rows.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterOpen(TDataSet& d) {
  // FindField answers null for a name the dataset does not have, and such a name is skipped. This
  // matters because the select takes its columns from a view with V.*, so the field set follows
  // the view. A misspelt name therefore raises nothing and merely leaves its field unformatted.
  const auto Formato = [&d](std::initializer_list<const char*> campos, const char* formato) {
    for (const char* c : campos)
      if (TField* f = d.FindField(c)) f->DisplayFormat = formato;
  };
  // Money and most percentages show two decimals. The format touches the display only: a stored
  // 10.005 keeps its third decimal and is still compared and summed with it.
  Formato({"VALOR_TOTAL",
           "VALOR_IPI",
           "VALOR_MERCADORIA",
           "ICMS",
           "IPI",
           "PERCENTUAL_DESCONTO",
           "PERCENTUAL_ACRESCIMO",
           "VALOR_DESCONTO",
           "VALOR_ACRESCIMO",
           "BASE_CALCULO_ICMS_ST",
           "VALOR_ICMS_ST",
           "BASE_CALCULO_ICMS",
           "VALOR_ICMS_NFE",
           "VALOR_IPI_NFE",
           "BASE_CALCULO_IPI",
           "VALOR_FRETE",
           "BASE_CALCULO_PIS",
           "CREDITO_PRESUMIDO_PIS_COFINS",
           "VALOR_PIS_NFE",
           "VALOR_COFINS_NFE",
           "BASE_CALCULO_ISS",
           "VALOR_ISS",
           "BASE_CALCULO_ICMS_ST_RETIDO",
           "DIFAL_BASE_ICMS_DESTINO",
           "DIFAL_VALOR_ICMS_DESTINO",
           "DIFAL_VALOR_COMBATE_POBREZA",
           "DIFAL_VALOR_ICMS_INICIO",
           "BASE_DIFERENCIAL_ALIQUOTA",
           "VALOR_DESONERACAO",
           "BASE_CALCULO_COFINS",
           "VALOR_ICMS_DESTACADO_NFE",
           "VALOR_DIFERENCIAL_ALIQUOTA",
           "DESCONTO_NOTA"},
          "###,###,##0.00");
  // Quantities and the PIS and COFINS rates need four decimals, as a rate of 0.0065 would
  // otherwise show as 0.01.
  Formato({"QUANTIDADE_UND", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "ICMS_DIFERIDO", "QUANTIDADE"},
          ",0.0000");
  Formato({"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS"}, "###,###,##0.0000");
  // The unit value keeps seven decimals on screen because small prices vanish with fewer:
  // 0.0012345 would read 0.00 in the money format.
  Formato({"VALOR_UNITARIO"}, "###,##0.0000000");
  Formato({"CUSTO_MEDIO"}, "###,##0.000000");
  Formato({"VALOR_UNITARIO_ITEM"}, ",0.0000000");
  Formato({"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "ALIQUOTA_ISS"}, ",0.00");
  Formato({"QUANTIDADE_CAIXA"}, ",0");
  Formato({"ALIQUOTA_REDUCAO_ICMS_ST", "ANULACAO_PROPORCIONAL"}, "#0.0000");
  Formato({"ALIQUOTA_ICMS_INTERNO", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_ST_RETIDO",
           "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "DIFAL_ALIQUOTA_ICMS_DESTINO",
           "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA",
           "DIFAL_ALIQUOTA_INTERESTADUAL", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"},
          "#0.00");
  b_modifica_item->SetEnabled(!d.IsEmpty());
}

// Edit1 is filled by hand from the row the dataset has moved to, so it depends on this hook to
// follow the current item. The item form may not exist yet when the dataset first scrolls, hence
// the test.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterScroll(TDataSet& d) {
  if (F_NotasEntradaDetalheItem) F_NotasEntradaDetalheItem->Edit1->SetText(Texto(d, "CODIGO_MATERIAL_FORNECEDOR"));
}

// Runs at each change the data source reports, but acts only on an edit of VALOR_ICMS_ST. A null
// Field means the notification is not about one single field, as when the row changes, and must be
// tested before its name is read.
void TF_NotasEntradaDetalhe::DS_Item_EntradaDataChange(TDataSource&, TField* Field) {
  if (!Field || Field->FieldName() != "VALOR_ICMS_ST" || !F_NotasEntradaDetalheItem) return;
  // The form is set up again from the row's operation and nature type together with the ST value
  // just typed, without waiting for the post.
  F_NotasEntradaDetalheItem->configurarDief(Texto(Q_Item_Entrada, "OPERACAO"), Texto(Q_Item_Entrada, "TIPO_NATUREZA"),
                                            Num(Q_Item_Entrada, "VALOR_ICMS_ST"));
}

// Showing the items moves one row on and back, so that the first row's scroll runs.
void TF_NotasEntradaDetalhe::TabSheet2Show(TObject*) {
  if (!Q_Item_Entrada.Active()) return;
  Q_Item_Entrada.Next();
  Q_Item_Entrada.First();
}

// Refuses an NCM that the fiscal classification table does not hold. Codes starting with 99 pass
// without a lookup. The material item's post calls this only when its NCM is filled, whereas the
// posts of the described, species and returned items call it without that test.
void TF_NotasEntradaDetalhe::validaNcm(const std::string& ncm) {
  if (ncm.substr(0, 2) == "99") return;
  // Only the table's side goes through SO_NUMERO; the argument is compared as received, so a
  // caller must pass the code in the form that function returns.
  auto q = Consulta(
      "SELECT /*PRG #1498*/ 1 FROM NORVA_FIS.CLASSIFICACAO_FISCAL T WHERE NORVA.SO_NUMERO(T.CODIGO_NCM) = :NCM",
      {{"NCM", Variant(ncm)}});
  RecusaSe(q->IsEmpty(), "NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!");
}

// Adds up the ST value of the note's items as stored and puts it in the note's SUBSTITUICAO_ICMS.
// Changes still in the item cache are not counted: with stored values of 10.00 and 5.50 and the
// second changed to 7.50 but not applied, the total stays 15.50 and becomes 17.50 only after the
// save. That is why the "Modifica" command calls it again.
void TF_NotasEntradaDetalhe::SOMAICMSST() {
  auto q = Consulta(
      "SELECT /*PRG #1754*/ nvl(SUM(t.valor_icms_st),0) TOTAL FROM norva_mat.item_entrada t\n"
      " WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA",
      {{"SEQUENCIAL_NOTA_ENTRADA", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  // The note may already be in edit with values of its own pending, and then it is left so. The
  // total is only set in the row here; saving it is up to the caller.
  if (!Editando(Nota())) Nota().Edit();
  Nota().FieldByName("SUBSTITUICAO_ICMS").SetAsFloat(Num(*q, "TOTAL"));
}

// Checks and completes an item before its post is accepted; a refusal at one step leaves the later
// ones undone. The item form must exist, since its edits serve as focus targets and its check box
// and lot query are read. The order matters where a step writes what a later one reads: the NCM is
// copied from NCM_ITEM before it is validated.
void TF_NotasEntradaDetalhe::Q_Item_EntradaBeforePost(TDataSet& d) {
  TF_NotasEntradaDetalheItem& form = *F_NotasEntradaDetalheItem;
  // 1-3.
  d.FieldByName("NCM").SetValue(d.FieldByName("NCM_ITEM").Value());
  // The Valida functions answer false rather than stop the post themselves, so each of these calls
  // has to be followed by Abort.
  if (!ValidaCfopEntrada(Num(d, "CODIGO_NATUREZA_OPERACAO"))) Abort();
  const double diferido = Num(d, "ICMS_DIFERIDO");
  // Both limits are accepted: 0 and 100 pass, 100.01 and -0.5 are refused.
  RecusaSe(diferido > 100, "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!",
           {.Titulo = "Atenção"});
  RecusaSe(diferido < 0, "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!",
           {.Titulo = "Atenção"});
  // 4-5.
  const double cfop = Num(d, "CODIGO_NATUREZA_OPERACAO");
  if (!ValidaBaseCreditoCfop(form.DBText14, cfop, Num(d, "CODIGO_BASE_CREDITO"))) Abort();
  if (!ValidaTipoCreditoCfop(form.DBText15, cfop, Num(d, "CODIGO_TIPO_CREDITO"))) Abort();
  // The check receives the rate and value edits along with the code, and also depends on the note:
  // its entry category, the ICMS transfer setting and the special regime.
  if (!ValidaCstIcms(Texto(d, "CODIGO_SITUACAO_TRIBUTARIA"), true, form.DBEdit18, vnotaTransferenciaICMS, form.DBEdit5,
                     nullptr, Texto(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA"), V_PossuiRegimeEspecial))
    Abort();
  if (!ValidaCstIpi(Texto(d, "SITUACAO_TRIBUTARIA_IPI"), true, form.DBEdit21, form.DBEditValorIpiNfe, nullptr)) Abort();
  // Only the PIS code is checked, with the edits of both taxes, because the update statement
  // stores that same code for COFINS.
  if (!ValidaCstPisCofins(Texto(d, "SITUACAO_TRIBUTARIA_PIS"), true, form.DBEdit53, form.DBEditValorPis, form.DBEdit54,
                          form.DBEditValorCofins, nullptr, nullptr))
    Abort();
  if (!ValidaCstPisCofinsPessoaFisica(Texto(d, "SITUACAO_TRIBUTARIA_PIS"), Num(Nota(), "CODIGO_FORNECEDOR"))) Abort();
  // 6-7.
  v_AlterouQuery = RegistroAlterado(&Q_Item_Entrada);
  // Stays false until Q_Item_EntradaAfterPost sets it, so an item refused by one of the checks
  // below never counts as a confirmed change.
  v_ConfirmaAlteracao = false;
  {
    // QUANTIDADE is derived at each post from the quantity and unit of entry, so a value put in it
    // by other means is overwritten. If the package converts the unit at 12 to 1, an entry of 10
    // becomes 120.
    auto q = Consulta(
        "SELECT /*PRG# 6774*/ "
        "NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,:UNIDADE) "
        "QTDE FROM DUAL",
        {{"MATERIAL", d.FieldByName("CODIGO_MATERIAL").Value()},
         {"QUANTIDADE", d.FieldByName("QUANTIDADE_UND").Value()},
         {"UNIDADE", d.FieldByName("UNIDADE_ENTRADA").Value()}});
    d.FieldByName("QUANTIDADE").SetAsFloat(q->IsEmpty() ? 0 : Num(*q, "QTDE"));
  }
  // 8.
  if (Texto(d, "UTILIZA_LOTE_VALIDADE") == "S" && d.State() == dsEdit) {
    // The lot query is closed and opened again so that lots changed since its last opening are
    // counted. Its total is compared with the quantity in the entry unit, not with the converted
    // one: lots of 40 and 60 match an entry of 100 whatever the conversion gives.
    form.Q_TotalLote.Close();
    form.Q_TotalLote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetValue(d.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value());
    form.Q_TotalLote.Open();
    RecusaSe(Num(form.Q_TotalLote, "QUANTIDADE") != Num(d, "QUANTIDADE_UND"),
             "Quantidade da Nota divergente da Quantidade do Lote!");
  }
  // 9.
  d.FieldByName("APLICACAO_DIRETA").SetAsFloat(form.CheckBox1->Checked() ? 1 : 0);
  // 10. ICMS substitution with or without credit.
  VerificaSubstituicaoIcms(d, form);
  // 11-12.
  if (!Vazio(d, "NCM")) validaNcm(Texto(d, "NCM"));
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    // When the category asks for the return to be matched with a shipping note, both an empty and
    // a zero link are refused.
    RecusaSe(NuloOuZero(d, "SEQUENCIAL_NOTA_SAIDA"),
             "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno "
             "por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
             {.Foco = form.edtNotaRemessa});
  } else {
    // Without that setting the link has no use, and clearing it keeps an earlier value from being
    // stored with the item.
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
  }
  // 13.
  if (!Vazio(d, "CODIGO_SITUACAO_TRIBUTARIA")) {
    // NVL turns a missing reduction type into 0, so an empty result can only mean that the code
    // itself is not registered.
    auto q = Consulta(
        "SELECT /*PRG# 6774*/ NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO FROM NORVA_FIS.Situacao_Tributaria\n"
        " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
        {{"CST", d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value()}});
    RecusaSe(q->IsEmpty(), "Código Situação Tributária ICMS inválido!");
    // A situation with a reduction type above 0 needs a reduction other than 0: type 1 with 0 is
    // refused, and with 33.33 it passes.
    RecusaSe(Num(*q, "CODIGO_TIPO_REDUCAO") > 0 && Num(d, "REDUCAO_ICMS") == 0,
             "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
             "Redução.",
             {.Foco = form.DBEdit20});
  }
  // 14. The note's DIFAL form.
  if (const TField* forma = Nota().FindField("FORMA_CALCULO_DIFAL"))
    RecusaSe(forma->AsString() == "D" && Num(d, "DIFERENCIAL_ALIQUOTA") > 0 && Num(d, "ALIQUOTA_ICMS_INTERNO") <= 0,
             "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
             "Diferencial de Alíquota.",
             {.Foco = form.DBEdit37});
}

// Step 10 of Q_Item_EntradaBeforePost: ICMS substitution with or without credit.
void TF_NotasEntradaDetalhe::VerificaSubstituicaoIcms(TDataSet& d, TF_NotasEntradaDetalheItem& form) {
  // The situation's own record decides the branch. A null answer is treated like "no substitution"
  // and leads to the checks for ST without credit.
  const Variant st = BuscaCampo("norva_fis.situacao_tributaria", "substituicao_tributaria",
                                "codigo_situacao_tributaria", "", d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
  if (!st.IsNull() && st.AsFloat() == 1) {
    // With credit, base, rate and value must each be filled and different from zero, and each
    // refusal points to its own edit. The ST reduction rate is not required.
    RecusaSe(NuloOuZero(d, "BASE_CALCULO_ICMS_ST"), "Informe Base Calculo ICMS ST ",
             {.Foco = form.DbEdtBaseCalculoAproveitamentoICMSST});
    RecusaSe(NuloOuZero(d, "ALIQUOTA_ICMS_ST"), "Informe Aliquota ICMS ST ",
             {.Foco = form.DbEdtAliquotaAproveitamentoICMSST});
    RecusaSe(NuloOuZero(d, "VALOR_ICMS_ST"), "Informe Valor ICMS ST ", {.Foco = form.DbEdtValorAproveitamentoICMSST});
  } else {
    // Without credit the base and rates are zeroed, but VALOR_ICMS_ST is kept: the format check
    // below reads it and SOMAICMSST adds it to the note's total.
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      d.FieldByName(c).SetAsFloat(0);
    // The format's combo box sits on another page of the form, so the refusals name the tab as
    // well as the control.
    const TRecusa formato{.Foco = form.DBLCBFormatoICMSST, .Aba = form.TabSheet4};
    const std::string f = Texto(d, "FORMATO_ICMS_ST_RETIDO");
    // A value needs a format: 50.00 with an empty format is refused, while 0 with an empty format
    // passes this check and the two that follow.
    RecusaSe(
        Num(d, "VALOR_ICMS_ST") > 0 && f != "1" && f != "2",
        "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar o "
        "Formato!",
        formato);
    // Format 2 demands the withheld base and rate. The withheld value is left to the next check,
    // which covers formats 1 and 2 alike.
    RecusaSe(f == "2" && (NuloOuZero(d, "BASE_CALCULO_ICMS_ST_RETIDO") || NuloOuZero(d, "ALIQUOTA_ICMS_ST_RETIDO")),
             "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
             "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
             formato);
    RecusaSe((f == "1" || f == "2") && NuloOuZero(d, "VALOR_ICMS_ST_RETIDO"),
             "Quando ICMS ST Sem Aproveitamento de Crédito for informado o Formato, é Obrigatório Informar o valor de "
             "ICMS ST!",
             formato);
  }
}

// The posted change stays in the cache: the item form's save applies it in its transaction.
void TF_NotasEntradaDetalhe::Q_Item_EntradaAfterPost(TDataSet&) {
  // The sum read here is still that of the stored rows, since this post is only in the cache. The
  // call also leaves the note in edit.
  SOMAICMSST();
  // Tells b_modifica_itemClick that the post went through its checks.
  v_ConfirmaAlteracao = true;
}

// Opens the current item in its form and, after a confirmed change, brings the note's ST total and
// tax lines up to date. A disabled button is ignored quietly, while an enabled one without a
// current item aborts.
void TF_NotasEntradaDetalhe::b_modifica_itemClick(TObject*) {
  if (!b_modifica_item->Enabled()) return;
  if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) Abort();
  TF_NotasEntradaDetalheItem& form = *F_NotasEntradaDetalheItem;
  form.DBEdit11->SetEnabled(true);
  form.b_almoxarifado->SetEnabled(true);
  // The lock is put on the field itself, so it holds for each control bound to it while the form
  // is open. It is lifted afterwards so that the dataset is left as it was found.
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = true;
  form.b_fornecedor->SetEnabled(false);
  // The lines below rely on this call returning after the form's work is over, with both flags
  // already set by the post hooks.
  form.AlteraRegistro(Q_Item_Entrada);
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
  // Both flags are needed: an item confirmed without changes leaves the first false, and one
  // refused by the checks leaves the second false, and in either case nothing is rebuilt. They are
  // cleared here so that the next use starts from a clean state.
  if (v_AlterouQuery && v_ConfirmaAlteracao) {
    v_AlterouQuery = false;
    v_ConfirmaAlteracao = false;
    // The ST total read again now that the item is stored.
    SOMAICMSST();
    // Saves the note with the total just set, before the tax lines are generated and committed.
    GravaIntermediaria();
    // The block carries its own COMMIT because it runs after the item form's save, outside that
    // transaction. The summary grid is then closed and opened to read the new lines, with the
    // parameters it already has.
    Executa("BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n COMMIT;\nEND;",
            {{"sequencial_nota", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
    Q_Grid_Tributacao.Close();
    Q_Grid_Tributacao.Open();
  }
}
