// The items of the note: adding, changing and deleting them through the item form, and the
// checks before an item is saved.
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "platform/base/format.h"
#include "platform/db/database.h"

namespace {

// Adds, changes and deletes the note's items and applies their rules around each save. The buttons
// hand Q_Item_Entrada to the item form. Q_Item_EntradaAfterInsert gives a new row its keys and
// defaults, Q_Item_EntradaBeforePost checks it and fills the derived values, and
// Q_Item_EntradaAfterPost writes it to the database at once. An Abort in the checks stops the
// post, so nothing reaches the database. The item form may be absent, so calls to it are guarded,
// and some checks and values depend on it.
constexpr const char* FormatoRateio = "##,###,###,##0.00";

// The item form as a record form, when the module has one.
TF_DetailGrid2* FormularioItem(TForm* f) { return dynamic_cast<TF_DetailGrid2*>(f); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick(TObject*) {
  // The cast gives null both when there is no item form and when it is not a record form. The
  // click is then passed on by name, and the note is not saved here.
  TF_DetailGrid2* item = FormularioItem(F_Nota_Entrada_Detalhe_Item_Novo);
  if (!item) {
    ChamaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo", {});
    return;
  }
  // The note is saved before its item is opened, because the item carries the note's key and its
  // rules read the note's data.
  SalvaEEdita();
  item->NovoRegistro(Q_Item_Entrada);
  AbreItens();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick(TObject*) {
  // Unlike a deletion, which ignores an empty list, a change tells the clerk that there is nothing
  // to work on.
  if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) {
    MessageDlg("Não há itens para modificar!", mtInformation, {mbOK});
    Abort();
  }
  TF_DetailGrid2* item = FormularioItem(F_Nota_Entrada_Detalhe_Item_Novo);
  if (!item) {
    ChamaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo", {});
    return;
  }
  // The material of an existing item cannot be exchanged while it is being changed; a different
  // material means another item.
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = true;
  try {
    item->AlteraRegistro(Q_Item_Entrada);
  } catch (...) {
    // The lock is lifted on the failing path as well as on the normal one. The field belongs to
    // the dataset that b_add_itemClick also uses, so left on it would keep a new item from
    // receiving its material.
    Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
    throw;
  }
  Q_Item_Entrada.FieldByName("CODIGO_MATERIAL").ReadOnly = false;
  AbreItens();
}

// Deletes the current item in its own transaction after the clerk confirms.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick(TObject*) {
  if (!Q_Item_Entrada.Active() || Q_Item_Entrada.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  TDatabase& db = Q_Item_Entrada.Database();
  try {
    // Delete takes the row out of the dataset and fires Q_Item_EntradaBeforeDelete; ApplyUpdates
    // sends the deletion to the database. Both stay in one block so that the dependent rows and
    // the item go together.
    GravaConfirmado(db, [&] {
      Q_Item_Entrada.Delete();
      Q_Item_Entrada.ApplyUpdates();
    });
  } catch (...) {
    // Brings the row back into the list after a failure, so the screen keeps showing an item that
    // the database still has.
    Q_Item_Entrada.CancelUpdates();
    throw;
  }
  // The pending changes are forgotten only after the transaction has succeeded; any earlier,
  // CancelUpdates would have nothing left to restore.
  Q_Item_Entrada.CommitUpdates();
  AbreItens();
  habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(TDataSet& DataSet) {
  // The key is drawn when the row is created, not when it is saved, so rows that refer to the item
  // can use it at once. An item that is given up leaves a gap in the sequence.
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_ITEM_ENTRADA"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // The note's latest item gives its CFOP and ICMS situation as the new item's defaults; the
  // CFOP is then checked as if it had been typed.
  auto ultimo = NovaConsulta(
      "SELECT /*PRG #1754*/ CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA FROM NORVA_MAT.ITEM_ENTRADA "
      "WHERE SEQUENCIAL_ITEM_ENTRADA = (SELECT MAX(SEQUENCIAL_ITEM_ENTRADA) FROM NORVA_MAT.ITEM_ENTRADA "
      "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)");
  // The query sees saved rows only, so the new item does not count itself: with 101 and 102
  // stored, item 103 takes its defaults from 102.
  ultimo->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  ultimo->Open();
  // The first item of a note has nothing to copy and keeps only its keys.
  if (ultimo->IsEmpty()) return;
  // The two defaults are independent: a missing tax situation is skipped and the CFOP is still
  // copied.
  if (!ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").IsNull())
    DataSet.FieldByName("CODIGO_SITUACAO_TRIBUTARIA")
        .SetValue(ultimo->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value());
  if (ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()) return;
  DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(ultimo->FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
  // Both the form's own reference and the global one must be set, as the call is made through the
  // global one. The handler gets no sender because no field was really left.
  if (F_Nota_Entrada_Detalhe_Item_Novo && ::F_Nota_Entrada_Detalhe_Item_Novo)
    ::F_Nota_Entrada_Detalhe_Item_Novo->DBEdit18Exit(nullptr);
}

// Refuses an item by Abort, which cancels the post, so a check must come before the steps that
// rely on it. The calculations of the item form come first, then the apportionment, the quantities
// in BeforePostItemEntrada, and last the CIAP and DIEF fields.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(TDataSet& DataSet) {
  INotaEntradaDetalheItem* item = ::F_Nota_Entrada_Detalhe_Item_Novo.Get();
  if (item) {
    item->ChecagensImpostoItem(DataSet);
    if (!item->validaSomaParcelaCIAPBem()) Abort();
    // An item being edited updates the asset it already has, and a new one generates it. This
    // depends on the dataset state, which is still the one before the post.
    if (DataSet.State() == dsEdit)
      item->atualizaDadosBemPatrimonio();
    else
      item->GerarBem();
  }
  if (DataSet.FieldByName("UF_DESEMBARACO").AsString() == "EX") {
    MessageDlg("UF do desembaraço deve ser diferente de EX!", mtWarning, {mbOK});
    Abort();
  }
  if (item) {
    // Runs before the test for a negative unit value further down, so that the test judges the
    // value after this call.
    item->Valor_Unitario();
    item->verifica_situacao(DataSet.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                            DataSet.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                            DataSet.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
  }
  const bool objetoPorItem =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(OBJETO_CUSTO_ITEM, 0)", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                 MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsFloat() == 1;
  // Verifica_RateioItem shows its own message, so it is asked only when the category controls cost
  // by item or the item is applied directly. Its false becomes the Abort.
  if ((objetoPorItem || DataSet.FieldByName("APLICACAO_DIRETA").AsInteger() == 1) && !Verifica_RateioItem()) Abort();
  // Zero is accepted; only a value below zero stops the item.
  if (DataSet.FieldByName("VALOR_UNITARIO").AsFloat() < 0) {
    MessageDlg(
        "O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item "
        "não está maior que o Total de Produtos/Serviços!",
        mtWarning, {mbOK});
    Abort();
  }
  // May abort as well, so the fields below are filled only for an item whose quantities were
  // accepted.
  BeforePostItemEntrada();

  // The CIAP original value, by the category's asset operation.
  if (DataSet.FieldByName("GERAR_CIAP_BEM").AsInteger() != 1) {
    // An item that generates no CIAP keeps no original value, even if one was typed before the
    // option was turned off.
    DataSet.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
  } else {
    const std::string operacao =
        BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SUBSTR(OPERACAO_CONTROLE_PATRIMONIAL, 1, 1)",
                   "SEQUENCIAL_CATEGORIA_ENTRADA", "", MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
            .AsString();
    // Only the first letter of the operation counts. A and R copy the base value, T asks the clerk
    // for the original, and any other letter leaves the field as it stands.
    if (operacao == "A" || operacao == "R") {
      DataSet.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(DataSet.FieldByName("VALOR_BASE_CIAP_BEM").AsFloat());
    } else if (operacao == "T") {
      const double original = DataSet.FieldByName("VALOR_ORIGINAL_CIAP_BEM").AsFloat();
      if (original == 0) {
        MessageDlg("Por Favor Informe o Valor Original do CIAP!", mtWarning, {mbOK});
        Abort();
      }
      // With fewer than 48 instalments the original must be above the base. For a base of 1000 and
      // 36 instalments, 1000 is refused and 1200 passes; with 48 the two values are not compared.
      if (DataSet.FieldByName("NUMERO_PARCELA_CIAP_BEM").AsInteger() < 48 &&
          original <= DataSet.FieldByName("VALOR_BASE_CIAP_BEM").AsFloat()) {
        // The refused value is emptied before the message, so a new attempt without a typed value
        // stops at the request to inform it.
        DataSet.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
        MessageDlg(
            "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é "
            "menor que 48. Por Favor Verifique!",
            mtWarning, {mbOK});
        Abort();
      }
    }
  }

  // The DIEF ST operation follows a changed CFOP unless the clerk changed it too.
  auto mudou = [&](const char* campo) {
    const TField& f = DataSet.FieldByName(campo);
    // Null counts as 0 when old and new are compared, so an edit from empty to 0 is no change. On
    // a new item a filled field is a change whatever its value.
    return (f.OldValue().IsNull() ? 0.0 : f.OldValue().AsFloat()) != (f.IsNull() ? 0.0 : f.AsFloat()) ||
           (DataSet.State() == dsInsert && !f.IsNull());
  };
  // True only for an edit. On a new item it is false, so a filled CFOP always brings its own
  // operation.
  auto mudouTexto = [&](const char* campo) {
    const TField& f = DataSet.FieldByName(campo);
    return DataSet.State() == dsEdit && f.OldValue().AsString() != f.AsString();
  };
  // The lookup also depends on the item's ST, own plus retained, so both values must be final by
  // this point.
  if (mudou("CODIGO_NATUREZA_OPERACAO") && !mudouTexto("OPERACAO_ST_DIEF"))
    DataSet.FieldByName("OPERACAO_ST_DIEF")
        .SetValue(RetornaOperacaoStDief(
            "'DE','FE'", DataSet.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(),
            DataSet.FieldByName("VALOR_ICMS_ST").AsFloat() + DataSet.FieldByName("VALOR_ICMS_ST_RETIDO").AsFloat()));
}

// Applies and commits the item at once.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(TDataSet&) {
  // The post only changes the dataset; this sends it to the database in a transaction, and the
  // pending changes are cleared once that has worked.
  NaTransacao(Q_Item_Entrada.Database(), [&] { Q_Item_Entrada.ApplyUpdates(); });
  Q_Item_Entrada.CommitUpdates();
  if (!DBEdit8->Enabled() && ::F_Nota_Entrada_Detalhe_Item_Novo)
    ::F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, 0, "S");
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(TDataSet& DataSet) {
  // The format gives the key as plain digits, with no separator or decimals, as it becomes part of
  // the SQL text.
  const std::string item = FormatFloat("0", DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
  for (const char* tabela :
       {"NORVA_MAT.ITEM_ENTRADA_ADICAO", "NORVA_MAT.ITEM_ENTRADA_BEM", "NORVA_FIS.LOCALIZACAO_BEM"}) {
    // The dependent rows go while the item still exists; afterwards they would be left pointing at
    // a deleted item. When the deletion comes from b_exclui_itemClick, this runs within its
    // confirmed block.
    std::unique_ptr<TQuery> q = NovaConsulta(std::string("BEGIN\n DELETE FROM ") + tabela +
                                             " WHERE SEQUENCIAL_ITEM_ENTRADA = " + item + ";\nEND;");
    q->ExecSQL();
  }
  if (::F_Nota_Entrada_Detalhe_Item_Novo) {
    ::F_Nota_Entrada_Detalhe_Item_Novo->excluirCiapItem(DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat());
    // The item's share of the note discount is passed with its sign reversed: a discount of 25
    // goes as -25, where saving an item passes 0.
    if (!DBEdit8->Enabled())
      ::F_Nota_Entrada_Detalhe_Item_Novo->configurarCampoDesconto(0, -DataSet.FieldByName("DESCONTO_NOTA").AsFloat(),
                                                                  "S");
  }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterScroll(TDataSet& DataSet) {
  const bool temItem = !DataSet.IsEmpty();
  b_modifica_item->SetEnabled(temItem);
  // While the items panel is disabled the delete button is left alone, so moving through the list
  // cannot enable it on a locked note.
  if (PanelItens->Enabled()) b_exclui_item->SetEnabled(temItem);
}

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  // Works on Q_Item_Entrada itself, not on a dataset handed in, so it is valid only while that
  // dataset is being edited or inserted.
  TQuery& it = Q_Item_Entrada;
  {
    std::unique_ptr<TQuery> q = NovaConsulta(
        "SELECT /*PRG #1754*/ NORVA_MAT.PKG_CONTA_CORRENTE_ESTOQUE.QUANTIDADE_CONVERTIDA(:MATERIAL, :QUANTIDADE, "
        ":UNIDADE)"
        " QTD FROM DUAL");
    // The stock quantity from the quantity typed in the entry unit; the purchase quantity
    // stands in when the unit has no conversion.
    q->ParamByName("MATERIAL").SetAsFloat(it.FieldByName("CODIGO_MATERIAL").AsFloat());
    q->ParamByName("QUANTIDADE").SetAsFloat(it.FieldByName("QUANTIDADE_UND").AsFloat());
    q->ParamByName("UNIDADE").SetAsString(it.FieldByName("UNIDADE_ENTRADA").AsString());
    q->Open();
    // If 5 units typed convert to 60, the stock quantity is 60. A result of 0 or less means no
    // conversion, and QUANTIDADE_CONVERSAO is used. The lot test below compares against this new
    // quantity, so it has to come after.
    const double convertida = q->FieldByName("QTD").AsFloat();
    it.FieldByName("QUANTIDADE")
        .SetAsFloat(convertida > 0 ? convertida : it.FieldByName("QUANTIDADE_CONVERSAO").AsFloat());
  }
  INotaEntradaDetalheItem* item = ::F_Nota_Entrada_Detalhe_Item_Novo.Get();
  // Lots are compared for an item being changed, unless the item form reports through
  // ClickAdiciona that it is adding. Without the form the comparison is made.
  if (it.State() == dsEdit && !(item && item->ClickAdiciona())) {
    std::unique_ptr<TQuery> q;
    TQuery* lote = AbreConsulta(q,
                                "SELECT /*PRG #1754*/ COUNT(*) QTD, NVL(SUM(QUANTIDADE), 0) TOTAL"
                                " FROM NORVA_MAT.LOTE_VALIDADE WHERE SEQUENCIAL_ITEM_ENTRADA = " +
                                    FormatFloat("0", it.FieldByName("SEQUENCIAL_ITEM_ENTRADA").AsFloat()));
    // The sums are compared as text with four decimals, so rounding noise is ignored: 10.00001
    // equals 10, while 10.001 does not. An item without lots passes.
    if (lote->FieldByName("QTD").AsInteger() > 0 && FormatFloat("0.0000", lote->FieldByName("TOTAL").AsFloat()) !=
                                                        FormatFloat("0.0000", it.FieldByName("QUANTIDADE").AsFloat())) {
      MessageDlg("Quantidade da Nota divergente da Quantidade do Lote!", mtWarning, {mbOK});
      Abort();
    }
  }
  // The asset's brand and model keys from their codes.
  it.FieldByName("ID_MARCA_BEM")
      .SetValue(it.FieldByName("CODIGO_MARCA_BEM").IsNull()
                    ? Variant::Null()
                    : BuscaCampo("NORVA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO", "",
                                 it.FieldByName("CODIGO_MARCA_BEM").Value()));
  // The model is searched within the brand set just above, so the brand must come first. Without a
  // brand the code alone is searched. An empty code clears the key, or the item would keep the
  // model of an earlier choice.
  it.FieldByName("ID_MODELO_BEM")
      .SetValue(it.FieldByName("CODIGO_MODELO_BEM").IsNull()
                    ? Variant::Null()
                    : BuscaCampo("NORVA_FIS.MODELO_BEM", "ID_MODELO_BEM", "CODIGO",
                                 it.FieldByName("ID_MARCA_BEM").IsNull()
                                     ? std::string()
                                     : "ID_MARCA_BEM = " + FormatFloat("0", it.FieldByName("ID_MARCA_BEM").AsFloat()),
                                 it.FieldByName("CODIGO_MODELO_BEM").Value()));
  // Under asset control an item without CIAP keeps no credit.
  if (BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(CONTROLE_PATRIMONIAL, 0)", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                 MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
              .AsFloat() == 1 &&
      it.FieldByName("GERAR_CIAP_BEM").AsInteger() == 0)
    it.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(0);
  if (item) {
    // The form gives the rate as a fraction and the field holds a percentage, so 0.0165 is stored
    // as 1.65. An item that takes no credit gets 0. The last argument selects the tax, 3 for PIS
    // and 4 for COFINS.
    it.FieldByName("ALIQUOTA_PIS")
        .SetAsFloat(it.FieldByName("CREDITA_PIS").AsInteger() == 1 ? 100 * item->BuscaAliquotaPisCofins(it, 3) : 0);
    it.FieldByName("ALIQUOTA_COFINS")
        .SetAsFloat(it.FieldByName("CREDITA_COFINS").AsInteger() == 1 ? 100 * item->BuscaAliquotaPisCofins(it, 4) : 0);
  }
  // Categories with ST refund keep the refund's base and value; the others none.
  const bool ressarcimento =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(RESSARCIMENTO_ST, 0)", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                 MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsFloat() == 1;
  if (!ressarcimento) {
    // The fields become null instead of 0, so an item without refund differs from one whose refund
    // is zero.
    it.FieldByName("BASE_ICMS_ST_RESSARCIMENTO").Clear();
    it.FieldByName("VALOR_ICMS_ST_RESSARCIMENTO").Clear();
  }
}

// Compares the cost objects recorded for the item with its net value, then with its service order
// quantity if the note demands one. A false result has already been explained to the clerk, so the
// caller only has to abort.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  TQuery& it = Q_Item_Entrada;
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ COUNT(*) QTD, NVL(SUM(VALOR), 0) TOTAL, NVL(SUM(QUANTIDADE_OS_MANUTENCAO), 0) QTD_OS\n"
      "  FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO");
  // The cost rows are found by note, material and warehouse, not by the item's key. The query only
  // aggregates, so it returns one row, with zeros when nothing is recorded.
  q->ParamByName("NOTA").SetAsFloat(ChaveNota());
  q->ParamByName("MATERIAL").SetAsFloat(it.FieldByName("CODIGO_MATERIAL").AsFloat());
  q->ParamByName("ALMOXARIFADO").SetAsFloat(it.FieldByName("CODIGO_ALMOXARIFADO").AsFloat());
  q->Open();
  const std::string rateio = FormatFloat(FormatoRateio, q->FieldByName("TOTAL").AsFloat());
  // An item without merchandise value is accepted in any case; recorded cost rows only bring up a
  // warning.
  if (it.FieldByName("VALOR_MERCADORIA").AsFloat() == 0) {
    if (q->FieldByName("QTD").AsInteger() > 0)
      MessageDlg("O total do rateio custo ( " + rateio + " ) não confere com o \nvalor da nota ( 0,00 ) !", mtWarning,
                 {mbOK});
    return true;
  }
  double valor = it.FieldByName("VALOR_TOTAL").AsFloat();
  // The item's discount counts only if the note has a discount and products or services for it to
  // fall on.
  if (MainTable->FieldByName("DESCONTOS").AsFloat() > 0 &&
      MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() + MainTable->FieldByName("VALOR_SERVICO").AsFloat() > 0)
    valor -= it.FieldByName("DESCONTO_NOTA").AsFloat();
  valor += it.FieldByName("VALOR_FRETE").AsFloat() + it.FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  // Retained ST enters only when the item has no ST of its own. For a total of 1000, discount 50,
  // freight 30, expenses 20 and retained ST 15, the value to match is 1015.
  if (it.FieldByName("VALOR_ICMS_ST").AsFloat() <= 0) valor += it.FieldByName("VALOR_ICMS_ST_RETIDO").AsFloat();
  const std::string valorItem = FormatFloat(FormatoRateio, valor);
  // Both sides are compared as formatted with two decimals, the way the clerk sees them: 1015.001
  // matches 1015, but 1015.01 is refused.
  if (rateio != valorItem) {
    MessageDlg("O total do rateio custo ( " + rateio + " ) não confere com o \nvalor da nota ( " + valorItem + " ) !",
               mtWarning, {mbOK});
    return false;
  }
  // The service order quantity must equal the converted quantity exactly. The test applies only if
  // the note demands it and is not in F.
  if (MainTable->FieldByName("EXIGE_OS_MNT_APLICACAO_DIRETA").AsInteger() == 1 &&
      MainTable->FieldByName("SITUACAO").AsString() != "F" &&
      q->FieldByName("QTD_OS").AsFloat() != it.FieldByName("QUANTIDADE_CONVERSAO").AsFloat()) {
    MessageDlg("A quantidade ( " + FormatFloat("0.####", q->FieldByName("QTD_OS").AsFloat()) +
                   " ) da ordem de serviço na distribuição não confere com a \nquantidade do item ( " +
                   FormatFloat("0.####", it.FieldByName("QUANTIDADE_CONVERSAO").AsFloat()) +
                   " ) ! Por Favor verifique!",
               mtError, {mbOK});
    return false;
  }
  return true;
}

// Returns the warehouse's name when the material may enter there. An empty text means refused,
// with the message already shown, so the caller must test for it.
std::string TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                             double codigo_material) {
  std::unique_ptr<TQuery> q = NovaConsulta(
      "SELECT /*PRG #1754*/ A.NOME, NVL(E.ATIVO, 0) ATIVO\n"
      "  FROM NORVA_MAT.V_ALMOXARIFADO A JOIN NORVA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO\n"
      " WHERE A.CODIGO_ALMOXARIFADO = :ALMOXARIFADO AND A.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_MATERIAL = :MATERIAL");
  q->ParamByName("ALMOXARIFADO").SetAsFloat(codigo_almoxarifado);
  q->ParamByName("EMPRESA").SetAsFloat(codigo_empresa);
  q->ParamByName("MATERIAL").SetAsFloat(codigo_material);
  q->Open();
  // The query joins warehouse, company and stock record, so no row means either that the warehouse
  // is not of this company or that it does not hold the material. The message names both, since
  // the result cannot tell them apart.
  if (q->IsEmpty()) {
    MessageDlg("ATENÇÃO: O almoxarifado " + FormatFloat("0", codigo_almoxarifado) + " não pertence a empresa " +
                   FormatFloat("0", codigo_empresa) + ", ou não pertence ao material " +
                   FormatFloat("0", codigo_material) + "! Por favor, verifique! ",
               mtError, {mbOK});
    return "";
  }
  // A stock record with no value in ATIVO is read as 0 and refused like a deactivated one.
  if (q->FieldByName("ATIVO").AsInteger() != 1) {
    MessageDlg("Operação não permitida! Almoxarifado " + FormatFloat("0", codigo_almoxarifado) +
                   " desativado para o Material " + FormatFloat("0", codigo_material) +
                   "! Verifique o cadastro de Materiais!",
               mtError, {mbOK});
    return "";
  }
  return q->FieldByName("NOME").AsString();
}
