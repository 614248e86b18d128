// Quantities and values: the stock quantity from the purchase unit, the goods value, item
// total and unit price, the unit stock cost over the chain of complementary notes, the value
// fields' enter and exit family, and the note discount kept in step with the items'.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "receipt_items/rotinas/custo_cadeia.h"
#include "receipt_items/rotinas/valores_item.h"

#include "core/config_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <functional>
#include <set>
#include <vector>

namespace {

// One value field of the enter and exit family: its edit, its column and snapshot pair, what
// entering also does, what leaving recomputes (told whether the pair differs), which release
// boxes a change resets, and what follows the tax recomputation.
struct TCampoValor {
  // Matched by pointer against the event's Sender, so an edit appears in one entry at most; an
  // edit without an entry makes both family methods do nothing.
  TDBEdit* Edit;
  const char* Coluna;
  // Points into the form rather than holding a number, because the table is built anew on each
  // event and a value kept in it would be gone between enter and exit.
  double* Antigo;
  double* Novo;
  bool VerificaBoletim;
  std::function<void()> AoEntrar;
  // Called on each exit, changed or not; an entry that wants to skip the work tests the argument
  // itself. It may be empty.
  std::function<void(bool mudou)> Recalcula;
  std::vector<TDBCheckBox*> Caixas;
  bool SoIpi;     // the IPI value's flags: no PIS/COFINS or ISS recomputation
  // False also leaves the release boxes' state unread on exit.
  bool Verifica;  // runs the tax recomputation
  std::function<void()> Depois;
};

// Builds the whole table for one event. The lambdas hold references to the form and its item
// query, so an entry must not outlive the handler that asked for it.
std::vector<TCampoValor> CamposValor(TF_Nota_Entrada_Detalhe_Item& f) {
  TQuery& item = f.Item();
  const std::vector<TDBCheckBox*> seis{f.chkLiberadaBaseICMS, f.chkLiberadoICMS, f.chkLiberadoIPI,
                                       f.chkLiberadoCOFINS,   f.chkLiberadoPIS,  f.chkLiberadoISS};
  // The order matters: the goods value comes from quantity and unit price, and the item total and
  // the stock cost are worked out after it.
  const auto valores = [&f](bool) {
    f.Valor_Total_Item(nullptr);
    f.Valor_Total(nullptr);
    f.Valor_Unitario(nullptr);
  };
  const auto totalECusto = [&f](bool) {
    f.Valor_Total(nullptr);
    f.Valor_Unitario(nullptr);
  };
  return {
      {f.DBEdit13, "QUANTIDADE_CONVERSAO", &f.quantidade_Old, &f.quantidade_new, true,
       [&f, &item] {
         // EntraValor has already filled quantidade_Old when this runs, so the purchase quantity
         // is copied from there and only the stock quantity is read from the row.
         f.qtd_compra_old = f.quantidade_Old;
         f.qtd_estoque_old = Num(item, "QUANTIDADE_UND");
       },
       [&f, &item](bool) {
         // The stock quantity by the purchase unit's factor, unless it is typed.
         if (f.vCalculaQtdeEstoque) {
           auto q = Consulta(
               "SELECT /*PRG #1757*/ norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM "
               "Dual",
               {{"cod_material", Num(item, "CODIGO_MATERIAL")}, {"unidade", Texto(item, "CODIGO_UNIDADE_MEDIDA")}});
           // Purchase quantity times factor: 3 boxes with a factor of 12 give a stock quantity of
           // 36. It must be written before the unit cost is recomputed and before qtd_estoque_new
           // is taken below.
           item.FieldByName("QUANTIDADE_UND")
               .SetAsFloat(Num(*q, "FATOR_CONVERSAO") * Num(item, "QUANTIDADE_CONVERSAO"));
         }
         f.Valor_Total_Item(nullptr);
         f.Valor_Unitario(nullptr);
         f.Valor_Total(nullptr);
         f.qtd_estoque_new = Num(item, "QUANTIDADE_UND");
         f.qtd_compra_new = Num(item, "QUANTIDADE_CONVERSAO");
       },
       seis, false, true,
       [&f, &item] {
         // The tab shows only for a quantity of exactly 1 in a category whose patrimonial control
         // is "A"; a closed or empty category query hides it, and the query's field is not read
         // then.
         f.TabSheet7->SetTabVisible(Num(item, "QUANTIDADE_CONVERSAO") == 1 && f.Q_Categoria.Active() &&
                                    !f.Q_Categoria.IsEmpty() &&
                                    Texto(f.Q_Categoria, "OPERACAO_CONTROLE_PATRIMONIAL") == "A");
         // The unit combo reaches the exit without a new enter. Moving the new value into the old
         // one keeps a second exit from reporting the same change again.
         f.quantidade_Old = f.quantidade_new;
       }},
      {f.DBEdit3,
       "VALOR_UNITARIO_ITEM",
       &f.valor_unitario_Old,
       &f.valor_unitario_new,
       true,
       {},
       valores,
       seis,
       false,
       true,
       {}},
      {f.DBEdit12,
       "PERCENTUAL_DESCONTO_ITEM",
       &f.desconto_Old,
       &f.desconto_New,
       false,
       {},
       valores,
       seis,
       false,
       true,
       {}},
      {f.DBEdit17,
       "VALOR_DESCONTO_ITEM",
       &f.valorDescontoOld,
       &f.valorDescontoNew,
       false,
       {},
       [&f, &item](bool mudou) {
         // Unlike the other entries, an unchanged discount recomputes no values, so passing
         // through the field does not rewrite the note's discount.
         if (!mudou) return;
         // SaiValor has already stored the typed discount in valorDescontoNew. The item's key goes
         // along so that its stored row is left out of the sum and the typed value is counted
         // once.
         f.configurarCampoDesconto(Num(item, "SEQUENCIAL_ITEM_ENTRADA"), f.valorDescontoNew, "S");
         f.Valor_Total_Item(nullptr);
         f.Valor_Total(nullptr);
         f.Valor_Unitario(nullptr);
       },
       seis,
       false,
       true,
       {}},
      {f.DBEdit14,
       "VALOR_MERCADORIA",
       &f.valor_total_Old,
       &f.valor_total_New,
       true,
       {},
       [&f](bool) {
         // The goods value was typed here, so Valor_Total_Item, which works it out from quantity
         // and unit price, is not called; with Estoque at 1 the unit price is derived from it
         // instead.
         f.Valor_Total(nullptr);
         if (f.Estoque() == 1) {
           f.Valor_Unitario(nullptr);
           f.Valor_Unitario_Item(nullptr);
         }
       },
       seis,
       false,
       true,
       {}},
      {f.DBEdit46,
       "VALOR_FRETE",
       &f.valor_frete_Old,
       &f.valor_frete_New,
       false,
       {},
       totalECusto,
       seis,
       false,
       true,
       {}},
      {f.DBEdit15,
       "VALOR_IPI",
       &f.valor_ipi_Old,
       &f.valor_ipi_New,
       false,
       {},
       totalECusto,
       {f.chkLiberadaBaseICMS, f.chkLiberadoICMS, f.chkLiberadoIPI},
       true,
       true,
       {}},
      {f.DBEdit19, "QUANTIDADE_CAIXA", &f.qtde_caixas_Old, &f.qtde_caixas_New, false, {}, {}, {}, false, false, {}},
  };
}

}  // namespace

int TF_Nota_Entrada_Detalhe_Item::Estoque() const { return Detalhe->Estoque; }

// Takes the "before" value that SaiValor compares with. The snapshot is read from the row, not
// from the edit's text.
void TF_Nota_Entrada_Detalhe_Item::EntraValor(TObject* Sender) {
  for (const TCampoValor& c : CamposValor(*this)) {
    if (c.Edit != Sender) continue;
    // Runs ahead of the snapshot, so if it stops the event by an exception the old value stays as
    // it was.
    if (c.VerificaBoletim) verificaBoletimNotaEntrada();
    *c.Antigo = Num(Item(), c.Coluna);
    if (c.AoEntrar) c.AoEntrar();
    return;
  }
}

// Common exit: read the new value, recompute the amounts, reset the release boxes if the value
// moved, recompute the taxes, then run the closing step. The taxes come late because they need the
// new amounts and the boxes already reset.
void TF_Nota_Entrada_Detalhe_Item::SaiValor(TObject* Sender) {
  for (const TCampoValor& c : CamposValor(*this)) {
    if (c.Edit != Sender) continue;
    // Also covers the unit combo's events: with the quantity edit disabled or read-only, a change
    // of unit recomputes nothing here.
    if (!c.Edit->Enabled() || c.Edit->ReadOnly()) return;
    TQuery& item = Item();
    *c.Novo = Num(item, c.Coluna);
    // Exact comparison of two readings of the same column; it is decided before Recalcula, so what
    // the recomputation writes does not alter it.
    const bool mudou = *c.Antigo != *c.Novo;
    if (c.Recalcula) c.Recalcula(mudou);
    if (mudou)
      for (TDBCheckBox* caixa : c.Caixas) ReiniciaLiberacao(caixa);
    if (c.Verifica) {
      // A checked box means the user has taken that value over, so its tax counts as free to
      // recompute only while the box is unchecked. It is evaluated after the resets above.
      const auto livre = [](TDBCheckBox* caixa) { return !caixa->Checked(); };
      // The flags go by position, so their order must match the declaration. For the IPI value the
      // last flags are forced to false: even an unchecked PIS, COFINS or ISS box does not let
      // those taxes be recomputed.
      verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                        Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, livre(chkLiberadaBaseICMS),
                        livre(chkLiberadoICMS), mudou, livre(chkLiberadoIPI), !c.SoIpi && mudou, !c.SoIpi && mudou,
                        !c.SoIpi && livre(chkLiberadoPIS), !c.SoIpi && livre(chkLiberadoCOFINS),
                        !c.SoIpi && livre(chkLiberadoISS));
    }
    if (c.Depois) c.Depois();
    return;
  }
}

// A checked box is unchecked in the row (the box follows its field); its click handler runs
// either way.
void TF_Nota_Entrada_Detalhe_Item::ReiniciaLiberacao(TDBCheckBox* Liberacao) {
  TQuery& item = Item();
  // The row is written only while it is being edited; otherwise the box keeps its state and only
  // the click handler runs.
  if (Liberacao->Checked() && Editando(item))
    item.FieldByName(Liberacao->DataField()).SetAsString(Liberacao->ValueUnchecked());
  chkLiberadoICMSClick(Liberacao);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit13Enter(TObject* Sender) { EntraValor(Sender); }
// Also the unit combo's exit and close-up.
void TF_Nota_Entrada_Detalhe_Item::DBEdit13Exit(TObject*) { SaiValor(DBEdit13); }
// The combo is not in the table, so the quantity edit is passed in place of Sender; a new unit
// changes the factor and with it the stock quantity.
void TF_Nota_Entrada_Detalhe_Item::DBLookupComboBox1KeyUp(TObject*, Word&, TShiftState) { SaiValor(DBEdit13); }
void TF_Nota_Entrada_Detalhe_Item::DBLookupComboBox1CloseUp(TObject*) { SaiValor(DBEdit13); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit3Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit3Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit12Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit12Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit17Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit17Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit14Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit14Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit46Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit46Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit15Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit15Exit(TObject* Sender) { SaiValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit19Enter(TObject* Sender) { EntraValor(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit19Exit(TObject* Sender) { SaiValor(Sender); }
// Outside the enter and exit table: no snapshot, no box reset and no tax recomputation, just the
// unit stock cost.
void TF_Nota_Entrada_Detalhe_Item::DBEdit9Exit(TObject* Sender) { Valor_Unitario(Sender); }

void TF_Nota_Entrada_Detalhe_Item::cbNaoConsideraDescontoClick(TObject*) {
  TQuery& item = Item();
  // A click raised while the form is hidden or the row is only being browsed must not reset boxes
  // or recompute taxes.
  if (!Visible() || !Editando(item)) return;
  for (TDBCheckBox* c :
       {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
    ReiniciaLiberacao(c);
  // The boxes have just been reset, so all flags are passed as true and nothing is compared with
  // an old value.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), true, true, true, true, true, true, true, true, true, true);
}

void TF_Nota_Entrada_Detalhe_Item::Valor_Total_Item(TObject*) {
  TQuery& item = Item();
  // The product is rounded to two places before it is handed over: 3 at 1.3333 is 3.9999 and goes
  // on as 4.00.
  CalculaValorMercadoria(item, Redonda(Num(item, "QUANTIDADE_CONVERSAO") * Num(item, "VALOR_UNITARIO_ITEM"), 2),
                         DBEdit17);
}

void TF_Nota_Entrada_Detalhe_Item::Valor_Total(TObject*) { CalculaValorTotal(Item()); }

void TF_Nota_Entrada_Detalhe_Item::Valor_Unitario_Item(TObject*) { CalculaValorUnitarioItem(Item()); }

// Returns the cost of the whole row, not of one unit, and hands the stock quantity back in
// Divisor; Valor_Unitario divides once, after summing the chain. Credited taxes are taken off, the
// other charges added.
double TF_Nota_Entrada_Detalhe_Item::CustoItemEstoque(TDataSet& l, double& Divisor) {
  // 1.
  Divisor = Num(l, "QUANTIDADE_UND");
  // The item's own discount is put back, since the note's discount is taken off by share further
  // down: goods of 90 with a discount of 10 count as 100.
  const double bruto = Num(l, "VALOR_MERCADORIA") + Num(l, "VALOR_DESCONTO_ITEM");
  // 2. The item's share of the note's products, in whole hundredths.
  double participacao = 0;
  // Truncated, not rounded: 100 out of 300 is 33.33, so three equal items share 99.99 percent. A
  // note total of zero leaves the share at 0, and then neither discount nor expenses reach the
  // item.
  if (Num(l, "TOTAL_PRODUTOS_NOTA") != 0) participacao = TruncaDuasCasas(bruto * 100 / Num(l, "TOTAL_PRODUTOS_NOTA"));
  // 3.
  const double desconto = RedondaFormatado(Num(l, "DESCONTOS_NOTA") * participacao / 100);
  const double despesas = RedondaFormatado(Num(l, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  // The freight is the item's own amount, so the share is not applied to it.
  const double frete = RedondaFormatado(Num(l, "VALOR_FRETE"));
  // 4.
  const double ipi =
      Num(l, "CREDITA_IPI") == 1 ? RedondaFormatado(Num(l, "IPI") * Num(l, "VALOR_MERCADORIA") / 100) : 0;
  // 5.
  double icms = 0;
  if (Num(l, "CREDITA_ICMS") == 1) {
    const double base = RedondaFormatado(bruto) - desconto;
    // With a base of 200 and a reduction of 25 the reduced base is 150; an ICMS rate of 18 then
    // gives 27.
    const double reduzida = RedondaFormatado(base - RedondaFormatado(Num(l, "REDUCAO_ICMS")) * base / 100);
    icms = RedondaFormatado(RedondaFormatado(Num(l, "ICMS")) * (reduzida != 0 ? reduzida : base) / 100);
  }
  // 6.
  const double pis = Num(l, "CREDITA_PIS") == 1 ? RedondaFormatado(Num(l, "VALOR_PIS_NFE")) : 0;
  const double cofins = Num(l, "CREDITA_COFINS") == 1 ? RedondaFormatado(Num(l, "VALOR_COFINS_NFE")) : 0;
  // 7.
  double st = 0, stRetido = 0;
  if (Num(l, "CREDITA_ICMS_ST") == 1) {
    st = RedondaFormatado(Num(l, "VALOR_ICMS_ST"));
    // The retained ST counts only when the ordinary ST is zero, so the two are not both added to
    // one row.
    if (Num(l, "VALOR_ICMS_ST_RETIDO") > 0 && Num(l, "VALOR_ICMS_ST") == 0)
      stRetido = RedondaFormatado(Num(l, "VALOR_ICMS_ST_RETIDO"));
  }
  // 8. The rate difference enters the cost only when "DIF (+)" says so, as ST does.
  CalculaDiferencialAliquota();
  const double difal =
      Num(l, "CREDITA_DIFERENCIAL_ALIQUOTA") == 1 ? RedondaFormatado(Num(l, "VALOR_DIFERENCIAL_ALIQUOTA")) : 0;
  // 9. "Outras Despesas" does not enter the cost.
  return RedondaFormatado(RedondaFormatado(Num(l, "VALOR_IPI")) + RedondaFormatado(bruto) - ipi - icms - pis - cofins -
                          desconto + despesas + frete + st + stRetido + difal);
}

// Walks forward to the last complementary note, then back to the origin, adding up each note's
// cost for the material, and divides the sum by one stock quantity. Needs the item row in edit,
// otherwise it leaves the cost untouched.
void TF_Nota_Entrada_Detalhe_Item::Valor_Unitario(TObject*) {
  if (!MainTable || !MainTable->Active() || !Editando(*MainTable)) return;
  TQuery& item = *MainTable;
  TQuery& nota = Nota();
  // 1.
  const double inicio = Num(nota, "SEQUENCIAL_NOTA_ENTRADA");
  double chave = inicio, empresa = Num(nota, "CODIGO_EMPRESA");
  double devolucao = 0;
  if (chave != 0) {
    const Variant d = BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "DEVOLUCAO", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                                 nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
    devolucao = d.IsNull() ? 0 : d.AsFloat();
  }
  // The other party of a return is the customer, otherwise the supplier; the chain queries receive
  // it together with the return flag.
  double parte = devolucao != 0 ? Num(nota, "CODIGO_CLIENTE") : Num(nota, "CODIGO_FORNECEDOR");
  // One step of a walk; a note already passed ends it (notes complementing one another in a
  // circle would make it endless).
  std::set<double> vistas{chave};
  // Moves the walk's state (key, company, party, return flag) one note along the given query. On
  // false the state is unchanged, so chave still names the last note reached.
  const auto Passo = [&](TQuery& q) {
    q.Close();
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(chave);
    q.ParamByName("DEVOLUCAO").SetAsFloat(devolucao);
    q.ParamByName("CLI_FOR").SetAsFloat(parte);
    q.Open();
    // insert reports false for a key already in the set, which ends a circular chain; the test
    // comes before any state is overwritten.
    if (q.IsEmpty() || !vistas.insert(Num(q, "SEQUENCIAL_NOTA_ENTRADA")).second) return false;
    chave = Num(q, "SEQUENCIAL_NOTA_ENTRADA");
    empresa = Num(q, "CODIGO_EMPRESA");
    parte = Num(q, "COD_CLI_FOR");
    devolucao = Num(q, "DEVOLUCAO");
    return true;
  };
  // 2. To the last complement.
  while (Passo(Q_NF_Complementar)) {}
  // 3. Back to the origin, costing the material's item of each note.
  double total = 0, divisor = 0;
  // Starts again with the turning point alone. The keys gathered on the way forward would
  // otherwise stop the walk back at its first step.
  vistas = {chave};
  // The body runs before the first step, so a note with no complement or origin is still costed.
  do {
    // The first argument is true only for the note open on the form. The lambda overwrites divisor
    // at each call, so the quantity of the last row costed remains: a complement costing 20, then
    // an origin costing 100 for 10 units, gives 120 / 10 = 12.
    const auto custo = CustoDaNotaNaCadeia(chave == inicio, chave, Q_NF_Item, nota, item,
                                           [&](TDataSet& linha) { return CustoItemEstoque(linha, divisor); });
    if (custo) total = RedondaFormatado(total + *custo);
  } while (Passo(Q_NF_Origem));
  // 4.
  if (divisor == 0) divisor = 1;
  // 5.
  Custo_medio_unit_old = Num(item, "VALOR_UNITARIO");
  item.FieldByName("VALOR_UNITARIO").SetAsFloat(total / divisor);
  Custo_medio_unit_new = total / divisor;
  // The depreciation base is refreshed only for a positive cost; zero or less leaves it as it was.
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

// Adds the given discount to those stored for the note's other items. A key of 0 leaves no row
// out, which lets callers pass 0 for a plain sum or a negative amount to take a discount away.
bool TF_Nota_Entrada_Detalhe_Item::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item,
                                                           const std::string& gravar_valor) {
  TQuery& nota = Nota();
  auto q = Consulta(
      "SELECT SUM(NVL(I.VALOR_DESCONTO_ITEM, 0)) DESCONTO FROM NORVA_MAT.ITEM_ENTRADA I\n"
      " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND (I.SEQUENCIAL_ITEM_ENTRADA <> :SEQUENCIAL_ITEM_ENTRADA OR :SEQUENCIAL_ITEM_ENTRADA = 0)",
      {{"SEQUENCIAL_NOTA_ENTRADA", Num(nota, "SEQUENCIAL_NOTA_ENTRADA")},
       {"SEQUENCIAL_ITEM_ENTRADA", sequencial_item_entrada}});
  const double total = Num(*q, "DESCONTO") + desconto_item;
  // The note's discount can be typed only while the items' sum is exactly zero. This enabled state
  // also serves as a flag: the items tab reads it to know that the items carry discounts of their
  // own.
  Detalhe->DBEdit8->SetEnabled(total == 0);
  Detalhe->DBEdit8->SetColor(total == 0 ? clWindow : clMenu);
  if (gravar_valor == "S") {
    // The note is put into edit when needed and stays there; posting is left to the caller's later
    // steps.
    if (!Editando(nota)) nota.Edit();
    nota.FieldByName("DESCONTOS").SetAsFloat(total);
  }
  return true;
}
