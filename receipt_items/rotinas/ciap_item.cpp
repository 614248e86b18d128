/*
 * Keeps an item's CIAP credit, instalment count and instalment rows in step. Leaving the credit
 * field sets the count and resets the shown instalment value; the generate button then stores the
 * item, has the server create the rows and reopens the list, where a retyped value is written on
 * post. ConfereParcelasCiap compares the stored rows with the item at the end. The asset control,
 * its operation and validaBaseCiap steer these steps, while the hooks and the v_ row supply what
 * differs between forms.
 */
#include "receipt_items/rotinas/ciap_item.h"

#include "core/number_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <utility>

// Rows enter and leave the list only through the server blocks, so inserting or deleting in the
// dataset is aborted and only editing remains.
void TCiapItem::CriaParcelasCiap() {
  using F = TCiapItem;
  Declara(Q_CiapBem, {.Sql = v_.SqlParcelas,
                      .CachedUpdates = true,
                      .Update = &upd_CiapBem,
                      .BeforeOpen = Bind(this, &F::Q_CiapBemBeforeOpen),
                      .AfterOpen = Bind(this, &F::Q_CiapBemAfterOpen),
                      .BeforeInsert = [](TDataSet&) { Abort(); },
                      .AfterPost = Bind(this, &F::Q_CiapBemAfterPost),
                      .BeforeDelete = [](TDataSet&) { Abort(); }});
  // OLD_ binds the key as it was fetched. VALOR is the only column written, whatever else the
  // list's query shows.
  upd_CiapBem.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR\n"
      " WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP");
}

// Binding on every opening ties the list to the item row current at that moment, so reopening is
// enough after the item changes.
void TCiapItem::Q_CiapBemBeforeOpen(TDataSet&) {
  Q_CiapBem.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(ItemCiap(), "SEQUENCIAL_ITEM_ENTRADA"));
  const TField& entrada = Nota().FieldByName("DATA_ENTRADA");
  if (v_.DataComoValor)
    Q_CiapBem.ParamByName("DATA_AQUISICAO").SetValue(entrada.Value());
  else
    Q_CiapBem.ParamByName("DATA_AQUISICAO").SetAsDateTime(entrada.AsDateTime());
}

void TCiapItem::Q_CiapBemAfterPost(TDataSet&) {
  NaTransacao(Q_CiapBem.Database(), [&] { Q_CiapBem.ApplyUpdates(); });
  // The cached change is dropped only after the database has taken it; the other way round, a
  // failed write would leave the list showing a value that was not stored.
  Q_CiapBem.CommitUpdates();
}

void TCiapItem::AbreCiapBem() {
  Q_CiapBem.Close();
  Q_CiapBem.Open();
}

// validaBaseCiap is set back to true on both normal exits, so a caller that clears it skips the
// comparison for one call only.
bool TCiapItem::ConfereParcelasCiap() {
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) {
    validaBaseCiap = true;
    return true;
  }
  TDataSet& item = ItemCiap();
  bool resultado = true;
  if (validaBaseCiap && Num(item, "GERAR_CIAP_BEM") == 1) {
    // The tests run from coarse to fine and only the first failure is shown: no rows, then a wrong
    // count, then a wrong sum. Sums are compared at four decimals: 99.9984 against a credit of 100
    // is refused, while 99.99996 rounds to 100.0000 and passes.
    double parcelas = 0, total = 0;
    ContaParcelasCiap(parcelas, total);
    const double base = Num(item, "VALOR_BASE_CIAP_BEM");
    if (parcelas == 0) {
      MessageDlg("As parcelas do CIAP não foram geradas. \nPor favor, verifique na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      resultado = false;
    } else if (parcelas != Num(item, "NUMERO_PARCELA_CIAP_BEM")) {
      MessageDlg(
          "A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \n"
          "Por favor, verifique na aba CIAP dentro da aba Patrimônio!",
          mtInformation, {mbOK});
      resultado = false;
    } else if (Redonda(total, 4) != Redonda(base, 4)) {  // the database's ROUND
      MessageDlg("A Soma das parcelas do CIAP (R$ " + FormatFloat("#,##0.00", total) +
                     ") não confere com o valor do Crédito (R$ " + FormatFloat("#,##0.00", base) +
                     "). \nPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!",
                 mtInformation, {mbOK});
      resultado = false;
    }
  }
  validaBaseCiap = true;
  return resultado;
}

void TCiapItem::ExcluiParcelasCiap(double SequencialItem) {
  ExecutaBlocoCiap(v_.SqlExcluiParcelas, {{"SEQUENCIAL_ITEM_ENTRADA", Variant(SequencialItem)}});
}

// Remembers the credit on entry so that DBValorCreditoExit can tell a real change from merely
// passing through the field.
void TCiapItem::DBValorCreditoEnter(TObject*) { valorBaseCiapOld = Num(ItemCiap(), "VALOR_BASE_CIAP_BEM"); }

// For example, 960 typed on an item without a count sets the count to 48, copies 960 to
// VALOR_ORIGINAL_CIAP_BEM and resets the shown instalment, which bGerarParcelasClick later works
// out as 960 / 48 = 20.
void TCiapItem::DBValorCreditoExit(TObject*) {
  TDataSet& item = ItemCiap();
  if (!Editando(item)) return;
  const double credito = Num(item, "VALOR_BASE_CIAP_BEM");
  TField& parcelas = item.FieldByName("NUMERO_PARCELA_CIAP_BEM");
  if (credito != 0 && Num(item, "NUMERO_PARCELA_CIAP_BEM") == 0) {
    parcelas.SetAsFloat(48);
    MostraParcelas(48);
  } else if (credito == 0) {
    parcelas.Clear();
    MostraParcelas(0);
  }
  valorBaseCiapNew = credito;
  // With any count other than 48 the original credit is left as it was, so it can differ from the
  // credit now on the item.
  if (Num(item, "NUMERO_PARCELA_CIAP_BEM") == 48) item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(credito);
  if (valorBaseCiapOld != valorBaseCiapNew) {
    // Zero makes the next generation divide the new credit instead of reusing an instalment worked
    // out from the old one.
    MostraValorParcela(0);
    Base_Depreciacao_Bem();
    // The handler is called with a null sender, so each form's version must not rely on it.
    if (vOperacaoControlePatrimonial == "T") cbNumeroParcelaChange(nullptr);
  }
}

void TCiapItem::bGerarParcelasClick(TObject*) {
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return;
  TDataSet& item = ItemCiap();
  if (!ParcelasInformadas()) {
    MessageDlg("O número de parcelas do CIAP deve ser informado. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  if (!(Num(item, "VALOR_BASE_CIAP_BEM") > 0)) {
    MessageDlg("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!", mtError, {mbOK});
    Abort();
  }
  // Storing first lets the credit-against-price check stop the operation before the server
  // generates anything. Count and credit are read afterwards because PreparaItemCiap may touch the
  // row.
  GravaItemCiap();
  const double parcelas = Num(item, "NUMERO_PARCELA_CIAP_BEM");
  const double credito = Num(item, "VALOR_BASE_CIAP_BEM");
  double valor = ValorParcelaMostrado();
  // A value typed in a visible box is kept. Otherwise credit / count is shown and read back: 1200
  // over 48 gives 25.
  if (valor == 0 || !ValorParcelaVisivel()) {
    MostraValorParcela(parcelas != 0 ? credito / parcelas : 0);
    valor = ValorParcelaMostrado();  // the value passed is the one shown
  }
  ExecutaBlocoCiap(
      "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(:SEQUENCIAL_ITEM_ENTRADA,"
      " :NUMERO_PARCELAS, :VALOR_CREDITO, :VALOR_PARCELA); END;",
      {{"SEQUENCIAL_ITEM_ENTRADA", Num(item, "SEQUENCIAL_ITEM_ENTRADA")},
       {"NUMERO_PARCELAS", parcelas},
       {"VALOR_CREDITO", credito},
       {"VALOR_PARCELA", valor}});
  GravaItemCiap();
  AbreCiapBem();
  if (!Q_CiapBem.IsEmpty()) Q_CiapBem.Edit();
}

// The price check comes before any handler is detached, so its abort leaves the row as it was.
// With credit and price both 0, the item is refused only when CreditoZeroConferido is set.
void TCiapItem::GravaItemCiap() {
  TQuery& item = ItemCiap();
  const double credito = Num(item, "VALOR_BASE_CIAP_BEM");
  const double preco = Num(item, "VALOR_UNITARIO_ITEM");
  if ((credito > 0 || v_.CreditoZeroConferido) && credito >= preco) {
    MessageDlg("ATENÇÃO! O valor ICMS unitário do CIAP " + FormatFloat("#,##0.00", credito) +
                   " (Aba Patrimônio) deve ser menor que o valor unitário do item " + FormatFloat("#,##0.00", preco),
               mtError, {mbOK});
    Abort();
  }
  const TDataSetNotifyEvent antes = item.BeforePost, depois = item.AfterPost;
  item.BeforePost = nullptr;
  item.AfterPost = nullptr;
  // Runs on success and on failure alike. Without it the form would lose its own post events, and
  // the clerk the edit state that Post ended.
  const auto Restaura = [&] {
    item.BeforePost = antes;
    item.AfterPost = depois;
    if (!Editando(item)) item.Edit();
  };
  TDatabase& db = item.Database();
  // When a transaction is already open the write joins it, and commit or rollback stay with
  // whoever opened it.
  const bool propria = v_.GravaNaPropriaTransacao && !db.InTransaction();
  try {
    // Inside the try so that a refusal by the form also restores the events, and before Post so
    // that its changes are stored with the row.
    PreparaItemCiap();
    if (propria) db.StartTransaction();
    if (Editando(item)) item.Post();
    item.ApplyUpdates();
    if (propria) db.Commit();
    item.CommitUpdates();
  } catch (...) {
    if (propria && db.InTransaction()) db.Rollback();
    Restaura();
    throw;
  }
  Restaura();
}

// Only destinations the item's dataset has are copied, and a register column is looked up only
// then. The item must already accept writes; nothing is posted here.
void CopiaBemNoItem(TDataSet& Bem, TDataSet& Item) {
  // The register's column, then the item's.
  static constexpr std::pair<const char*, const char*> kCopias[] = {
      {"DESCRICAO", "DESCRICAO_BEM"},
      {"ID_BEM", "ID_BEM"},
      {"COMPLEMENTO", "COMPLEMENTO_BEM"},
      {"ID_CATEGORIA", "ID_CATEGORIA_BEM"},
      {"ID_MARCA_BEM", "ID_MARCA_BEM"},
      {"ID_MODELO_BEM", "ID_MODELO_BEM"},
      {"NUMERO_SERIE", "NUMERO_SERIE_BEM"},
      {"VALOR_BASE_DEPRECIACAO", "VALOR_BASE_DEPRECIACAO_BEM"},
      {"VIDA_UTIL", "VIDA_UTIL_BEM"},
      {"TAXA_DEPRECIACAO", "TAXA_DEPRECIACAO_BEM"},
      {"VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA"},
      {"CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_BEM"},
      {"ID_LOCAL", "ID_LOCAL_BEM"},
      {"RESPONSAVEL", "RESPONSAVEL_BEM"},
      {"DESC_CATEGORIA", "DESC_CATEGORIA"},
      {"CODIGO_MARCA_BEM", "CODIGO_MARCA_BEM"},
      {"DESC_MARCA_BEM", "DESC_MARCA_BEM"},
      {"CODIGO_MODELO_BEM", "CODIGO_MODELO_BEM"},
      {"DESC_MODELO_BEM", "DESC_MODELO_BEM"},
      {"DESC_OBJETO_CUSTO", "DESC_OBJETO_CUSTO"},
      {"DESC_LOCAL", "DESC_LOCAL"}};
  for (const auto& [origem, destino] : kCopias)
    if (TField* f = Item.FindField(destino)) f->SetValue(Bem.FieldByName(origem).Value());
}
