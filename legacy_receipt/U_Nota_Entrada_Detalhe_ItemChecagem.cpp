// The checks an item passes before it is saved, and the three the older item form also calls
// itself: derived columns completed, ICMS substitution, the cost distribution against the
// item's value, and the warehouse of the company and material.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/control_placement.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace {

// The test is for exactly 0, so a negative figure counts as filled in. The ICMS ST checks that use
// it refuse zero and let any other number pass.
bool ZeroOuVazio(const TDataSet& d, const char* campo) { return Num(d, campo) == 0; }

// Numbers in messages as the default float-to-text conversion writes them.
std::string NumeroEmTexto(double v) { return FormatFloat("0.##########", v); }

}  // namespace

// The returned name doubles as the result: a non-empty text means the warehouse may be used, an
// empty one means it was refused. Both refusals show their own message here, so the caller only
// has to stop the save.
std::string TF_Nota_Entrada_Detalhe::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                        double codigo_material) {
  // The join yields a row only when the warehouse belongs to the company and also has a stock
  // record for the material. An empty result can come from either cause, which is why the message
  // below names both.
  auto q = NovaConsulta(
      "SELECT /*PRG# 1707*/ A.Nome, A.Codigo_Almoxarifado, E.ativo \n"
      "  FROM NORVA_MAT.v_Almoxarifado A, norva_mat.estoque E \n"
      " WHERE A.codigo_empresa = :codigo_empresa \n"
      "   AND A.codigo_almoxarifado = E.codigo_almoxarifado \n"
      "   AND E.codigo_material = :codigo_material \n"
      "   AND A.codigo_almoxarifado = :codigo_almoxarifado ");
  q->ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
  q->ParamByName("codigo_material").SetAsFloat(codigo_material);
  q->ParamByName("codigo_almoxarifado").SetAsFloat(codigo_almoxarifado);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + NumeroEmTexto(codigo_almoxarifado) + " não pertence a empresa " +
                   NumeroEmTexto(codigo_empresa) + ", ou não pertence ao material " + NumeroEmTexto(codigo_material) +
                   "! Por favor, verifique! ",
               mtError, {mbOK});
    return {};
  }
  // The stock record exists but is switched off for this material. The flag belongs to the pair of
  // warehouse and material, so the same warehouse can still serve other materials.
  if (q->FieldByName("ativo").AsFloat() == 0) {
    MessageDlg("Operação não permitida! Almoxarifado " + NumeroEmTexto(codigo_almoxarifado) +
                   " desativado para o Material " + NumeroEmTexto(codigo_material) +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return {};
  }
  return q->FieldByName("Nome").AsString();
}

// Compares the cost distribution stored for the item with the value the item should carry. True
// lets the save go on, even after a warning; false makes the before-post handler abort. It reads
// Q_Item_Entrada and the note header directly, so both must stand on the rows being saved.
bool TF_Nota_Entrada_Detalhe::Verifica_RateioItem() {
  TQuery& nota = *MainTable;
  TQuery& item = Q_Item_Entrada;
  const char* const mascara = "##,###,###,##0.00";
  // A sum without GROUP BY returns one row even when nothing was distributed, and NVL turns the
  // missing total into 0. The total can therefore be read without testing for an empty result.
  auto rateio = NovaConsulta(
      "SELECT /*PRG #1754*/ NVL(SUM(VALOR),0) TOTAL, SUM(nvl(QUANTIDADE_OS_MANUTENCAO,0)) QUANTIDADE_OS\n"
      "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
      "   AND CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
  rateio->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  rateio->ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  rateio->ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(Num(item, "CODIGO_ALMOXARIFADO"));
  rateio->Open();
  const double distribuido = rateio->FieldByName("TOTAL").AsFloat();
  // 1.
  if (Num(item, "VALOR_MERCADORIA") == 0) {
    // Goods worth zero should carry no distribution. One that exists brings a warning, but the
    // item is accepted either way and the service order quantity is not compared.
    if (distribuido != 0)
      MessageDlg("O total do rateio custo ( " + FormatFloat(mascara, distribuido) +
                     " ) não confere com o \r\n"
                     "valor da nota ( 0,00 ) !",
                 mtWarning, {mbOK});
    return true;
  }
  // 2.
  const double total = Num(item, "VALOR_TOTAL");
  // Builds the value the distribution must reach. With a total of 1000, note discount 50, freight
  // 30, expenses 20, VALOR_ICMS_ST 0 and retained ST 15, the result is 1000 - 50 + 30 + 20 + 15 =
  // 1015. With VALOR_ICMS_ST at 10 the retained 15 stays out and the result is 1000.
  double valor = total;
  // The item's share of the note discount counts only when the header has a discount and also a
  // positive sum of products and services to spread it over.
  if (Num(nota, "DESCONTOS") > 0 && Num(nota, "TOTAL_PRODUTOS") + Num(nota, "VALOR_SERVICO") > 0)
    valor = total - Num(item, "DESCONTO_NOTA");
  valor += Num(item, "VALOR_FRETE") + Num(item, "DESPESAS_ACESSORIAS");
  if (Num(item, "VALOR_ICMS_ST") <= 0) valor += Num(item, "VALOR_ICMS_ST_RETIDO");
  // A total of 0 leaves this text empty. No formatted figure equals an empty text, so such an item
  // takes the mismatch branch whatever was distributed.
  const std::string esperado = total != 0 ? FormatFloat(mascara, valor) : std::string();
  // 3. and 4.
  const std::string textoRateio = FormatFloat(mascara, distribuido);
  // Comparing the formatted texts means comparing at two decimals, so floating-point residue from
  // the sums does not matter: 1015.001 and 1015 give the same text, while 1015.01 differs.
  if (textoRateio != esperado) {
    // During an XML import the item is refused without a word.
    auto* lista = dynamic_cast<TF_Nota_Entrada*>(Owner());
    // Owner may be another kind of form. The cast then gives null and the clerk gets the warning,
    // as also happens when the list form's XML window is not showing.
    if (lista && lista->F_Dados_XML && lista->F_Dados_XML->Showing()) return false;
    MessageDlg(
        "O total do rateio custo ( " + textoRateio + " ) não confere com o \r\nvalor da nota ( " + esperado + " ) !",
        mtWarning, {mbOK});
    // With a clerk at the screen a difference in value is only a warning. The item is accepted
    // here, before the service order quantity is looked at.
    return true;
  }
  // 5.
  const double quantidadeOs = rateio->FieldByName("QUANTIDADE_OS").AsFloat();
  // FindField gives null when the note query has no such column, and the condition below then
  // treats the requirement as switched off. FieldByName would raise an error instead.
  const TField* exigeOs = nota.FindField("EXIGE_OS_MNT_APLICACAO_DIRETA");
  // The order quantity has to match the converted quantity exactly, but only if the flag is 1 and
  // the note's situation is not F. Unlike the value mismatch, this one refuses the item.
  if (Num(item, "QUANTIDADE_CONVERSAO") != quantidadeOs && exigeOs && exigeOs->AsFloat() == 1 && Situacao() != "F") {
    MessageDlg("A quantidade ( " + NumeroEmTexto(quantidadeOs) +
                   " ) da ordem de serviço na distribuição não confere com a \r\n"
                   "quantidade do item ( " +
                   NumeroEmTexto(Num(item, "QUANTIDADE_CONVERSAO")) + " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

// Completes the derived columns of Q_Item_Entrada and applies the ICMS ST rules. The before-post
// handler calls it as step 11, ahead of the steps that read the CIAP base and the ST values it
// settles. It needs the item form to exist, since it uses that form's controls and lot query
// without a null test.
void TF_Nota_Entrada_Detalhe::BeforePostItemEntrada() {
  TQuery& item = Q_Item_Entrada;
  // 1.
  {
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL,:QUANTIDADE,"
        ":UNIDADE) QTDE FROM DUAL ");
    q->ParamByName("MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
    q->ParamByName("QUANTIDADE").SetAsFloat(Num(item, "QUANTIDADE_UND"));
    q->ParamByName("UNIDADE").SetAsString(item.FieldByName("UNIDADE_ENTRADA").AsString());
    q->Open();
    const double convertida = q->FieldByName("QTDE").AsFloat();
    // The database's conversion wins when it is positive. If it gives 0 or less, the quantity
    // already converted on the item is stored instead, so a result of 120 is kept and a result of
    // 0 falls back to QUANTIDADE_CONVERSAO.
    item.FieldByName("QUANTIDADE").SetAsFloat(convertida > 0 ? convertida : Num(item, "QUANTIDADE_CONVERSAO"));
  }
  TF_Nota_Entrada_Detalhe_Item* formItem = FormItem();
  // 2. The lot total; the item form's own add path compares none.
  if (item.FieldByName("UTILIZA_LOTE_VALIDADE").AsString() == "S" && item.State() == dsEdit &&
      !formItem->ClickAdiciona) {
    TQuery& lote = formItem->Q_TotalLote;
    // Opening a query that is already open does nothing, so it is closed first. Otherwise the
    // total of the previously read item would be compared.
    lote.Close();
    lote.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    lote.Open();
    if (Num(item, "QUANTIDADE_UND") != lote.FieldByName("QUANTIDADE").AsFloat())
      Recusa("Quantidade da Nota divergente da Quantidade do Lote!");
  }
  // 3.
  if (!item.FieldByName("CODIGO_MARCA_BEM").IsNull())
    item.FieldByName("ID_MARCA_BEM")
        .SetValue(BuscaCampo("NORVA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO", "",
                             item.FieldByName("CODIGO_MARCA_BEM").Value()));
  // The model is looked up within the brand id, so the brand has to be resolved first. With id 12
  // the extra filter reads "ID_MARCA_BEM = 12", which keeps equal model codes of two brands apart.
  if (!item.FieldByName("CODIGO_MODELO_BEM").IsNull())
    item.FieldByName("ID_MODELO_BEM")
        .SetValue(BuscaCampo("NORVA_FIS.MODELO_BEM", "ID_MODELO_BEM", "CODIGO",
                             "ID_MARCA_BEM = " + FormatFloat("0", Num(item, "ID_MARCA_BEM")),
                             item.FieldByName("CODIGO_MODELO_BEM").Value()));
  // 4.
  if (formItem->controle_patrimonial == 1) {
    // Once the item carries an asset code, the field and its button are locked and greyed; without
    // one they are open for input. This happens only while the form has asset control switched on.
    const bool semBem = item.FieldByName("CODIGO_BEM").IsNull();
    formItem->DBEdit29->SetEnabled(semBem);
    formItem->DBEdit29->SetColor(semBem ? clWindow : clMenu);
    formItem->SpeedButton8->SetEnabled(semBem);
  }
  if (!item.FieldByName("ID_CATEGORIA_BEM").IsNull()) {
    // The category's depreciation flag is copied over the item's own. If the lookup finds nothing,
    // the item keeps the flag it had.
    const Variant calcula = BuscaCampo("NORVA_FIS.CATEGORIA", "CALCULAR_DEPRECIACAO", "ID_CATEGORIA", "",
                                       item.FieldByName("ID_CATEGORIA_BEM").Value());
    if (!calcula.IsNull()) item.FieldByName("CALCULAR_DEPRECIACAO").SetValue(calcula);
  }
  // An item that generates no CIAP must not keep a base from an earlier choice. Step 13 of the
  // before-post handler reads this column afterwards.
  if (Num(item, "GERAR_CIAP_BEM") == 0) item.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(0);
  // 5. A missing category counts as without ST refund.
  const Variant ressarcimento =
      MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").IsNull()
          ? Variant::Null()
          : BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "RESSARCIMENTO_ST", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                       MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  // The ST rules run only when the category does not handle a refund. With a non-zero refund flag
  // the whole block is skipped and the ST columns stay as entered.
  if (ressarcimento.IsNull() || ressarcimento.AsFloat() == 0) {
    // The tax situation decides which of two sets of columns is valid: flag 1 demands the ST base,
    // rate and value, and anything else, including an unknown code, leads to the retained ST set.
    const Variant substituicao =
        BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "SUBSTITUICAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", "",
                   item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
    if (!substituicao.IsNull() && substituicao.AsFloat() == 1) {
      TTabSheet* aba = formItem->TSICMSST;
      if (ZeroOuVazio(item, "BASE_CALCULO_ICMS_ST"))
        Recusa("Informe Base Calculo ICMS ST ",
               {.Tipo = mtError, .Foco = formItem->DbEdtBaseCalculoAproveitamentoICMSST, .Aba = aba});
      if (ZeroOuVazio(item, "ALIQUOTA_ICMS_ST"))
        Recusa("Informe Aliquota ICMS ST ",
               {.Tipo = mtError, .Foco = formItem->DbEdtAliquotaAproveitamentoICMSST, .Aba = aba});
      if (ZeroOuVazio(item, "VALOR_ICMS_ST"))
        Recusa("Informe Valor ICMS ST ",
               {.Tipo = mtError, .Foco = formItem->DbEdtValorAproveitamentoICMSST, .Aba = aba});
      // The tests above have passed, so the format, base and rates of the other set are emptied.
      // Leftovers from an earlier tax situation would otherwise be saved beside the valid figures.
      item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
      for (const char* campo :
           {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        item.FieldByName(campo).SetAsFloat(0);
    } else {
      for (const char* campo : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        item.FieldByName(campo).SetAsFloat(0);
      const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
      // Format 2 uses only the retained columns, so a value typed in VALOR_ICMS_ST is dropped; a
      // null becomes 0. This comes before the tests below, which read the column.
      if (formato == 2 || item.FieldByName("VALOR_ICMS_ST").IsNull()) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(0);
      TTabSheet* aba = formItem->TSICMSST;
      TWinControl* campo = formItem->DBLCBFormatoICMSST;
      // Take a VALOR_ICMS_ST of 80. Without a format it is refused here; with format 1 it stays,
      // and only the retained value is demanded; with format 2 it has already become 0, and
      // retained base, rate and value are all demanded.
      if (Num(item, "VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
        Recusa(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar "
            "o Formato!",
            {.Tipo = mtError, .Foco = campo, .Aba = aba});
      if (formato == 2 &&
          (ZeroOuVazio(item, "BASE_CALCULO_ICMS_ST_RETIDO") || ZeroOuVazio(item, "ALIQUOTA_ICMS_ST_RETIDO")))
        Recusa(
            "Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
            "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!",
            {.Tipo = mtError, .Foco = campo, .Aba = aba});
      if ((formato == 1 || formato == 2) && ZeroOuVazio(item, "VALOR_ICMS_ST_RETIDO"))
        Recusa(
            "Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor "
            "de ICMS ST!",
            {.Tipo = mtError, .Foco = campo, .Aba = aba});
    }
  }
  // 6.
  item.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(item.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value());
  // COFINS follows PIS: the tax situation is copied across, and both rates come from their
  // percentage columns. The handler validates only the PIS situation, which also covers COFINS
  // because of this copy.
  item.FieldByName("ALIQUOTA_PIS").SetValue(item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").Value());
  item.FieldByName("ALIQUOTA_COFINS").SetValue(item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").Value());
  // The PIS base is copied to COFINS only while no ICMS highlighted on the electronic invoice is
  // recorded. With such a value the COFINS base stays as it is.
  if (Num(item, "VALOR_ICMS_DESTACADO_NFE") == 0)
    item.FieldByName("BASE_CALCULO_COFINS").SetValue(item.FieldByName("BASE_CALCULO_PIS").Value());
}

// Sets up the query that step 15 of the before-post handler opens, so it has to run before the
// first item is saved. The query selects a constant because only the existence of a row matters:
// an order behind the note's return report with an item shipped in mode L.
void TF_Nota_Entrada_Detalhe::CriaItemChecagem() {
  Declara(Q_ItemPedidoBO,
          {.Sql = "SELECT /*PRG #1754*/ 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
                  "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = "
                  "B.ID_BOLETIM_OCORRENCIA_DEV\n"
                  "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
                  "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
                  " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IP.MODO_EMBARQUE = 'L'"});
}

// Runs every check on the item before it is posted. A failing step leaves through Recusa or Abort,
// and nothing is posted, though columns filled by earlier steps keep their new values in the row
// being edited. The helpers read Q_Item_Entrada instead of the parameter, so d has to be that
// dataset.
void TF_Nota_Entrada_Detalhe::Q_Item_EntradaBeforePost(TDataSet& d) {
  TQuery& nota = *MainTable;
  TF_Nota_Entrada_Detalhe_Item* item = FormItem();
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // Reads one column of the note's category as a number. A missing category or an empty column
  // gives 0, so tests for 1 fail and tests for 0 hold: a note without a category gets no exemption
  // from the quantity check below.
  auto daCategoria = [&](const char* campo) {
    if (categoria.IsNull()) return 0.0;
    const Variant v =
        BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", campo, "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria);
    return v.IsNull() ? 0.0 : v.AsFloat();
  };
  // 1.
  if (Num(d, "QUANTIDADE_UND") <= 0 && (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      daCategoria("NOTA_COMPLEMENTO") == 0 && daCategoria("NOTA_TRANSFERENCIA_ICMS") == 0)
    Recusa(
        "Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
        "conversão(Cadastro do Material) da unidade de medida informada!",
        {.Tipo = mtError, .Foco = item->DBEdit13});
  // 2. The tax codes, for Brazilian notes; the routines show their own messages.
  if (nota.FieldByName("CODIGO_PAIS").AsFloat() == 55) {
    const double cfop = Num(d, "CODIGO_NATUREZA_OPERACAO");
    if (!ValidaCfopEntrada(cfop)) Abort();
    // The deferred percentage must lie from 0 to 100, with both ends allowed.
    if (Num(d, "ICMS_DIFERIDO") > 100) {
      Application->MessageBox("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!",
                              "Atenção", MB_OK | MB_ICONERROR);
      Abort();
    }
    if (Num(d, "ICMS_DIFERIDO") < 0) {
      Application->MessageBox(
          "Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", "Atenção",
          MB_OK | MB_ICONERROR);
      Abort();
    }
    if (!ValidaBaseCreditoCfop(item->DBText14, cfop, Num(d, "CODIGO_BASE_CREDITO"))) Abort();
    if (!ValidaTipoCreditoCfop(item->DBText15, cfop, Num(d, "CODIGO_TIPO_CREDITO"))) Abort();
    if (!ValidaCstIcms(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), true, item->DBEdit4,
                       NFE_transferenciaICMS, item->DBEdit44, nullptr,
                       categoria.IsNull() ? std::string() : categoria.AsString(), 0))
      Abort();
    if (!ValidaCstIpi(d.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(), true, item->DBEdit5, item->DBEdit48,
                      nullptr))
      Abort();
    if (!ValidaCstPisCofins(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), true, item->DBEdit53, item->DBEdit56,
                            item->DBEdit54, item->DBEdit57, nullptr, nullptr))
      Abort();
    if (!ValidaCstPisCofinsPessoaFisica(d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(),
                                        nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()))
      Abort();
  }
  // 3.
  if (!item->validaSomaParcelaCIAPBem()) Abort();
  // 4.
  if (d.State() == dsEdit)
    item->atualizaDadosBemPatrimonio();
  else if (d.State() == dsInsert)
    item->GerarBem();
  // 5.
  if (d.FieldByName("UF_DESEMBARACO").AsString() == "EX")
    Recusa("UF do desembaraço deve ser diferente de EX!",
           {.Tipo = mtWarning, .Foco = item->DBEdit66, .Aba = item->TS_Importacao});
  // 6.
  item->Valor_Unitario(this);
  item->verifica_situacao(d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                          d.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                          d.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString(), false, false, false, false, false, false,
                          false, false, false, false);
  // 7.
  if (daCategoria("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || Num(d, "APLICACAO_DIRETA") == 1)
    if (!Verifica_RateioItem()) Abort();
  // 8.
  if (d.FieldByName("CODIGO_AGREGADO").IsNull()) {
    // Without an aggregate code, the description and id copied for an earlier code must go too, or
    // the row would still point to that asset.
    d.FieldByName("DESC_AGREGADO").Clear();
    d.FieldByName("ID_AGREGADO").Clear();
  } else {
    TQuery& bem = item->Q_Bem;
    bem.Close();
    bem.ParamByName("CODIGO_BEM").SetValue(d.FieldByName("CODIGO_AGREGADO").Value());
    bem.Open();
    if (!bem.IsEmpty()) {
      d.FieldByName("DESC_AGREGADO").SetValue(bem.FieldByName("DESCRICAO").Value());
      d.FieldByName("ID_AGREGADO").SetValue(bem.FieldByName("ID_BEM").Value());
    }
  }
  // 9. The import declaration, for categories of imports.
  if (daCategoria("IMPORTACAO") == 1) validaDadosImportacao();
  // 10.
  if (Num(d, "VALOR_UNITARIO") < 0)
    Recusa(
        "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item não "
        "está maior que o Total de Produtos/Serviços!",
        {.Tipo = mtWarning});
  // 11.
  BeforePostItemEntrada();
  // 12.
  quebraPeso = "0";
  // quebraPeso goes back to "0" for each item, because it is a member and would otherwise carry
  // over from the last one. Step 15 reads it, so this block has to come first.
  if (solicita_boletim_ocorrencia == 1) {
    // The reason is joined with LEFT JOIN so that a report without one still returns its row. An
    // empty result then means that the material is not on the report, which is what the refusal
    // says.
    auto bo = NovaConsulta(
        "SELECT /*PRG #1754*/ M.QUEBRA_PESO FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I\n"
        "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.ID_BOLETIM_OCORRENCIA_DEV = I.ID_BOLETIM_OCORRENCIA_DEV\n"
        "  JOIN NORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN NORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
        "    ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA\n"
        " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    bo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    bo->ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(d, "CODIGO_MATERIAL"));
    bo->Open();
    if (bo->IsEmpty()) Recusa("O Material deverá pertencer ao Boletim de Ocorrência selecionado! ");
    quebraPeso = FormatFloat("0", bo->FieldByName("QUEBRA_PESO").AsFloat());
  }
  // 13.
  if (Num(d, "GERAR_CIAP_BEM") != 1) {
    d.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
  } else if (daCategoria("CONTROLE_PATRIMONIAL") == 1) {
    // Only the first letter of the operation counts. A missing operation gives an empty text,
    // which matches no case and leaves the original value untouched.
    const Variant operacao = categoria.IsNull()
                                 ? Variant::Null()
                                 : BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "OPERACAO_CONTROLE_PATRIMONIAL",
                                              "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria);
    const std::string op = operacao.IsNull() ? std::string() : operacao.AsString().substr(0, 1);
    if (op == "A" || op == "R") {
      // For operations A and R the original value is not asked for; it repeats the base, which
      // step 11 has already settled.
      d.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetValue(d.FieldByName("VALOR_BASE_CIAP_BEM").Value());
    } else if (op == "T") {
      if (Num(d, "VALOR_ORIGINAL_CIAP_BEM") == 0) Recusa("Por Favor Informe o Valor Original do CIAP!");
      // Fewer than 48 instalments require a base below the original value. With 36 instalments and
      // an original value of 1000, a base of 750 passes and a base of 1000 is refused; from 48
      // instalments on the two are not compared.
      if (Num(d, "NUMERO_PARCELA_CIAP_BEM") < 48 &&
          !(Num(d, "VALOR_BASE_CIAP_BEM") < Num(d, "VALOR_ORIGINAL_CIAP_BEM"))) {
        MessageDlg(
            "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas "
            "é menor que 48. Por Favor Verifique!",
            mtError, {mbOK});
        // The rejected figure is reset before the abort, so the next attempt stops at the request
        // for the original value until a new one is entered.
        d.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
        Abort();
      }
    }
  }
  // 14.
  if (Num(d, "IMPRIME_OBS_LIVROS") == 1)
    for (const char* campo : {"IMPRIME_OBS_CST_ICMS_NOTA", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                              "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_VALOR_ICMS"})
      if (d.FieldByName(campo).IsNull())
        Recusa(
            "Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS "
            "da nota do fornecedor!");
  // 15. Boxes or pieces, unless the loss is by weight or the report ships nothing loose.
  if (quebraPeso == "0" && utilizaQuantidadeCaixa == "1") {
    bool aplica = true;
    // With this setting on, the box quantity is demanded only if the query finds a mode L item for
    // the note. With it off, the demand stands without looking.
    if (vInformarQtdeAuxMovEstoque == 1) {
      Q_ItemPedidoBO.Close();
      Q_ItemPedidoBO.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      Q_ItemPedidoBO.Open();
      aplica = !Q_ItemPedidoBO.IsEmpty();
    }
    if (aplica && Num(d, "QUANTIDADE_CAIXA") <= 0)
      Recusa(solicita_boletim_ocorrencia == 1
                 ? "Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução "
                   "informado neste Item do B.O. não estiver configurado como Quebra de Peso! "
                 : "A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!");
  }
  // 16.
  const std::string almoxarifado =
      ValidaAlmoxarifado(Num(d, "CODIGO_ALMOXARIFADO"), Num(d, "CODIGO_EMPRESA"), Num(d, "CODIGO_MATERIAL"));
  // The reason has already been shown by ValidaAlmoxarifado, so the save stops without a second
  // message.
  if (almoxarifado.empty()) Abort();
  d.FieldByName("NOME_ALMOXARIFADO").SetAsString(almoxarifado);
  // 17. Imported on account and order, or by order: the intermediary is named.
  {
    const double intermediacao = Num(d, "IMPORT_TIPO_INTERMEDIADOR");
    if ((intermediacao == 2 || intermediacao == 3) && d.FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull())
      Recusa("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!",
             {.Tipo = mtWarning, .Foco = item->DBIntermediador});
  }
  // 18.
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    if (Num(d, "SEQUENCIAL_NOTA_SAIDA") == 0) {
      MessageDlg(
          "Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de "
          "Retorno por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!",
          mtError, {mbOK});
      FocaControle(item->edtNotaRemessa);
      Abort();
    }
  } else {
    // When the category does not track returns by remittance note, any link left on the item is
    // removed.
    d.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
  }
  // 19. Recomputed when the CFOP changed and the clerk left the operation alone.
  {
    const TField& cfop = d.FieldByName("CODIGO_NATUREZA_OPERACAO");
    const TField& dief = d.FieldByName("OPERACAO_ST_DIEF");
    auto numero = [](const Variant& v) { return v.IsNull() ? 0.0 : v.AsFloat(); };
    // A new item has no earlier values, so both count as 0. A filled CFOP then differs from 0, and
    // the operation is computed if it is still empty or 0; one the clerk chose, say 3, is kept.
    const bool novo = d.State() == dsInsert;
    const double cfopAntigo = novo ? 0 : numero(cfop.OldValue());
    const double diefAntigo = novo ? 0 : numero(dief.OldValue());
    // On an edited item both conditions matter: a CFOP changed from 1102 to 1403 with the
    // operation still at its old value triggers the computation, while a changed operation is
    // respected. The two ST values added here were settled in step 11, so this step must come
    // later.
    if (numero(cfop.Value()) != cfopAntigo && numero(dief.Value()) == diefAntigo)
      d.FieldByName("OPERACAO_ST_DIEF")
          .SetValue(RetornaOperacaoStDief("'DE','FE'", numero(cfop.Value()),
                                          Num(d, "VALOR_ICMS_ST") + Num(d, "VALOR_ICMS_ST_RETIDO")));
  }
  // 20.
  if (!d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull()) {
    std::unique_ptr<TParams> cst =
        BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO",
                    "CODIGO_SITUACAO_TRIBUTARIA", "", d.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
    // An empty pointer means the code is not in the table. Recusa must not return here, because
    // the next line uses the pointer.
    if (!cst) Recusa("Código Situação Tributária ICMS inválido!");
    const Variant reducao = cst->ParamByName("CODIGO_TIPO_REDUCAO").Value();
    // A reduction type above 0 marks a tax situation with a reduced base, which makes no sense
    // with a reduction of 0. A null or zero type demands nothing.
    if (!reducao.IsNull() && reducao.AsFloat() > 0 && Num(d, "REDUCAO_ICMS") == 0) {
      MessageDlg(
          "Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
          "Redução.",
          mtError, {mbOK});
      FocaControle(item->DBEdit16);
      Abort();
    }
  }
  // 21.
  {
    // The column may be absent from the note query, in which case the rule is skipped. With form
    // D, a differential of 50 and an internal rate of 0 is refused, while a rate of 18 passes;
    // without a differential the rate is not needed.
    const TField* forma = nota.FindField("FORMA_CALCULO_DIFAL");
    if (forma && forma->AsString() == "D" && Num(d, "DIFERENCIAL_ALIQUOTA") > 0 &&
        Num(d, "ALIQUOTA_ICMS_INTERNO") <= 0) {
      MessageDlg(
          "Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao "
          "Diferencial de Alíquota.",
          mtError, {mbOK});
      FocaControle(item->DBEdit37);
      Abort();
    }
  }
}
