// The item's values: goods value, item total, unit price from a typed goods value, the unit
// stock cost over the chain of complementary notes, the two roundings, and the note's
// discount edit kept in step with the item discounts.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt_items/rotinas/custo_cadeia.h"
#include "receipt_items/rotinas/valores_item.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <set>

// Gives the net cost of one item line: goods, IPI, freight and a share of the note's expenses,
// less a share of its discount and the taxes taken as credit. The parts are rounded before they
// are summed, so merging steps can change the cents. Quantidade is overwritten on each call, not
// accumulated.
double TF_Nota_Entrada_Detalhe_Item_Novo::CustoItemNota(TDataSet& Item, double& Quantidade) {
  const double M = Num(Item, "VALOR_MERCADORIA");
  Quantidade = Num(Item, "QUANTIDADE_UND");
  const double totalNota = Num(Item, "TOTAL_PRODUTOS_NOTA");
  // The item's share of the note as a percentage. Goods of 200 in a note of 1000 give 20, so a
  // note discount of 50 puts 10 on this item. A note without products gives a share of 0 instead
  // of a division by zero.
  const double participacao = totalNota == 0 ? 0 : M * 100 / totalNota;
  const double D = RedondaFormatado(Num(Item, "DESCONTOS_NOTA") * participacao / 100);
  const double A = RedondaFormatado(Num(Item, "DESPESAS_ACESSORIAS_NOTA") * participacao / 100);
  const double F = RedondaFormatado(Num(Item, "VALOR_FRETE"));
  const double creditoIpi = Num(Item, "CREDITA_IPI") == 1 ? RedondaFormatado(Num(Item, "IPI") * M / 100) : 0;
  double creditoIcms = 0;
  if (Num(Item, "CREDITA_ICMS") == 1) {
    // The credit base is goods less discount, cut by the reduction. Goods of 1000, a discount of
    // 100 and a reduction of 20 give 900 - 180 = 720, and a rate of 18 then credits 129.60.
    const double base = RedondaFormatado(RedondaFormatado(M) - D -
                                         (RedondaFormatado(M) - D) * RedondaFormatado(Num(Item, "REDUCAO_ICMS")) / 100);
    creditoIcms = base != 0 ? RedondaFormatado(RedondaFormatado(Num(Item, "ICMS")) * base / 100)
                            : RedondaFormatado((RedondaFormatado(M) - D) * RedondaFormatado(Num(Item, "ICMS")) / 100);
  }
  const double creditoPis = Num(Item, "CREDITA_PIS") == 1 ? RedondaFormatado(Num(Item, "VALOR_PIS_NFE")) : 0;
  const double creditoCofins = Num(Item, "CREDITA_COFINS") == 1 ? RedondaFormatado(Num(Item, "VALOR_COFINS_NFE")) : 0;
  // This flag works the other way from the IPI, ICMS, PIS and COFINS ones: 1 adds the ST to the
  // cost. The withheld ST counts only when the ordinary ST is zero, so the two are not added
  // together.
  const bool entraSt = Num(Item, "CREDITA_ICMS_ST") == 1;
  const double st = entraSt ? RedondaFormatado(Num(Item, "VALOR_ICMS_ST")) : 0;
  const double stRetido = entraSt && Num(Item, "VALOR_ICMS_ST_RETIDO") > 0 && Num(Item, "VALOR_ICMS_ST") == 0
                              ? RedondaFormatado(Num(Item, "VALOR_ICMS_ST_RETIDO"))
                              : 0;
  // Only the line being edited is recalculated, and this must happen before its rate difference is
  // read just below. Lines of other notes in the chain use the value they bring.
  if (&Item == MainTable) CalculaDifalItem();
  // The rate difference enters the cost only when "DIF (+)" says so, as ST does.
  const double difal =
      Num(Item, "CREDITA_DIFERENCIAL_ALIQUOTA") == 1 ? RedondaFormatado(Num(Item, "VALOR_DIFERENCIAL_ALIQUOTA")) : 0;
  return RedondaFormatado(RedondaFormatado(M) + RedondaFormatado(Num(Item, "VALOR_IPI")) - creditoIpi - creditoIcms -
                          creditoPis - creditoCofins - D + A + F + st + stRetido + difal);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario() {
  // The method writes to the item, so it does nothing unless the item is open and being edited.
  if (!MainTable || !MainTable->Active() || !Editando(*MainTable)) return;
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  // Kept apart because the walk below changes sequencial, and the edited note must still be
  // recognised when its turn comes.
  const double notaEditada = Num(nota, "SEQUENCIAL_NOTA_ENTRADA");
  double sequencial = notaEditada;
  double empresa = Num(nota, "CODIGO_EMPRESA");
  int devolucao = 0;
  // A note that has no number yet skips the category lookup and is treated as no return, so its
  // partner is the supplier.
  if (sequencial != 0)
    devolucao = BuscaCampo("Norva_Mat.Categoria_Nota_Entrada", "nvl(Devolucao,0)", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                           nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
                    .AsInteger();
  double parceiro = devolucao != 0 ? Num(nota, "CODIGO_CLIENTE") : Num(nota, "CODIGO_FORNECEDOR");

  // One step along the chain. When a note is found, the four captured variables move to it and the
  // next call starts from there; when none is found they stay, which leaves the walk on the last
  // note reached.
  const auto Abre = [&](TQuery& q) {
    q.Close();
    q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(sequencial);
    q.ParamByName("EMPRESA").SetAsFloat(empresa);
    q.ParamByName("DEVOLUCAO").SetAsInteger(devolucao);
    q.ParamByName("CLI_FOR").SetAsFloat(parceiro);
    q.Open();
    if (q.IsEmpty()) return false;
    sequencial = Num(q, "SEQUENCIAL_NOTA_ENTRADA");
    empresa = Num(q, "CODIGO_EMPRESA");
    parceiro = Num(q, "COD_CLI_FOR");
    devolucao = static_cast<int>(Num(q, "DEVOLUCAO"));
    return true;
  };
  // A chain that comes back to a note already passed is walked once.
  std::set<double> passadas{sequencial};
  // First goes forward to the last complementary note. An insert that adds nothing means the note
  // was already passed, and the loop ends.
  while (Abre(Q_NF_Complementar) && passadas.insert(sequencial).second) {}

  double total = 0, quantidade = 0;
  // Emptied because the way back through the origin notes passes the same notes again.
  passadas = {};
  // The note reached is costed before its origin is looked up, so a note with no chain is still
  // counted once.
  do {
    if (!passadas.insert(sequencial).second) break;
    const auto custo = CustoDaNotaNaCadeia(sequencial == notaEditada, sequencial, Q_NF_Item, nota, item,
                                           [&](TDataSet& linha) { return CustoItemNota(linha, quantidade); });
    // A note that yields no cost adds nothing, but the walk still goes on to its origin.
    if (custo) total = RedondaFormatado(total + *custo);
  } while (Abre(Q_NF_Origem));

  // The quantity is the one of the line costed last, not a sum over the chain. A total of 500 over
  // 4 gives 125; with a quantity of 0 the whole 500 becomes the unit cost.
  if (quantidade == 0) quantidade = 1;
  Custo_medio_unit_old = Num(item, "VALOR_UNITARIO");
  item.FieldByName("VALOR_UNITARIO").SetAsFloat(total / quantidade);
  // Read back from the field, so it is the value the item really holds after the assignment.
  Custo_medio_unit_new = Num(item, "VALOR_UNITARIO");
  if (Custo_medio_unit_new > 0) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(TObject*) { CalculaValorUnitarioItem(*MainTable); }

// The gross total by the server's rounding.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(TObject*) {
  TDataSet& item = *MainTable;
  CalculaValorMercadoria(item, Redonda(Num(item, "QUANTIDADE_CONVERSAO") * Num(item, "VALOR_UNITARIO_ITEM"), 2),
                         DBEdit17);
}

// Moves the previous total to old_total_item before taking the new one. Two calls in a row without
// a change leave both equal, and the earlier difference is lost.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(TObject*) {
  CalculaValorTotal(*MainTable);
  old_total_item = new_total_item;
  new_total_item = Num(*MainTable, "VALOR_TOTAL");
}

// Each call opens a query on the server, which matters if it is used in a loop.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(double VR, int casasDecimais) {
  auto q = std::make_unique<TQuery>("Q_Redonda");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText("select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual ");
  q->ParamByName("valor").SetAsFloat(VR);
  q->ParamByName("casas_decimais").SetAsInteger(casasDecimais);
  q->Open();
  return q->FieldByName("valor").AsFloat();
}

// The leading :: reaches the free function; without it the method would call itself without end.
double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(double Vr, int Casas) { return ::RedondaValores(Vr, Casas); }

// Adds the typed discount to the stored discounts of the note's other items. The edited item is
// left out because its stored value may be outdated: with 10 and 5 stored and the 5 changed to 8,
// the sum is 18. An Item of 0 leaves none out. Any sum other than zero closes the note's own
// discount edit, and only "S" writes the sum to the note.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double Item, double Desconto,
                                                                const std::string& Atualiza) {
  if (!::F_Nota_Entrada_Detalhe_Novo) return;
  TQuery* nota = ::F_Nota_Entrada_Detalhe_Novo->MainTable();
  auto q = std::make_unique<TQuery>("Q_DescontoItens");
  q->DatabaseName = nota->DatabaseName;
  q->SQL.SetText(
      "SELECT  SUM(coalesce(i.valor_desconto_item,0)) desconto FROM norva_mat.item_entrada i "
      "WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada "
      "and ((i.sequencial_item_entrada <> :sequencial_item_entrada) OR (:sequencial_item_entrada = 0))");
  q->ParamByName("sequencial_nota_entrada").SetAsFloat(nota->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  q->ParamByName("sequencial_item_entrada").SetAsFloat(Item);
  q->Open();
  const double soma = q->FieldByName("desconto").AsFloat() + Desconto;
  if (TDBEdit* descontoNota = ::F_Nota_Entrada_Detalhe_Novo->DBEdit8()) {
    descontoNota->SetEnabled(soma == 0);
    descontoNota->SetColor(soma == 0 ? clWindow : clMenu);
  }
  if (Atualiza == "S") {
    if (!Editando(*nota)) nota->Edit();
    nota->FieldByName("DESCONTOS").SetAsFloat(soma);
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
  TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  if (!detalhe || detalhe->FsolicitarBoletimOcorrencia != 1) return;
  // The query is asked whether it is empty only when it is open.
  const bool vinculado = detalhe->Q_BO.Active() && !detalhe->Q_BO.IsEmpty();
  if (vinculado)
    MessageDlg(
        "Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
        "Entrada ",
        mtWarning, {mbOK});
  // Runs in both cases, so the three edits are enabled again once no occurrence is linked. The
  // early return above leaves them as they were.
  for (TControl* c : std::initializer_list<TControl*>{DBEdit13, DBEdit3, DBEdit14}) c->SetEnabled(!vinculado);
}

// Keeps the unit price and goods value as they were on entering the edit, before anything is
// typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Enter(TObject*) {
  verificaBoletimNotaEntrada();
  valor_unitario_Old = Num(*MainTable, "VALOR_UNITARIO_ITEM");
  valor_total_Old = Num(*MainTable, "VALOR_MERCADORIA");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Enter(TObject* Sender) { DBEdit3Enter(Sender); }
// Leaving any of these four edits recalculates the unit cost over the whole chain, with its
// queries.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit6Exit(TObject*) { Valor_Unitario(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit7Exit(TObject*) { Valor_Unitario(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit8Exit(TObject*) { Valor_Unitario(); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit9Exit(TObject*) { Valor_Unitario(); }
