// The return item dialog's show and field exits: the total, the tax controls following the
// situations (Habilita_Impostos), the CFOP with its credit setup, and the recomputation each
// changed field asks for.
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include <cmath>

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/base_credito_cfop.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/graphics.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {

using F = TF_NotasEntradaDetalheItemDevolucao;

// The note's header row, looked up through the global form on each call, so F_NotasEntrada must
// exist whenever a handler here runs.
TDataSet& Nota() { return F_NotasEntrada->Q_Nota_Entrada; }

// An edit that is disabled or hidden is passed over quietly, so the caller's Abort still follows.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Brings a tax tab forward and focuses its edit, then the silent abort.
[[noreturn]] void Volta(TTabSheet* Aba, TWinControl* Edit) {
  // The tab has to come first: an edit on a page that is not showing cannot take the focus.
  if (Aba && Aba->PageControl()) Aba->PageControl()->SetActivePage(Aba);
  Foca(Edit);
  Abort();
}

// Changes state and colour together so that a closed edit also looks closed. `fechado` is the
// closed colour: clMenu from FechaCampo, clInactiveBorder from Habilita_Impostos.
void Abre(TDBEdit* e, bool aberto, TColor fechado) {
  e->SetEnabled(aberto);
  e->SetColor(aberto ? clWindow : fechado);
}

// Reads the bound field, not the characters on screen; an edit with no field yields an empty text.
std::string TextoDe(const TDBEdit* e) { return e->Field() ? Texto(*e->Field()) : ""; }

// The taxation type of a situation in its register; 0 when it is not registered.
int TipoTributacao(const char* tabela, const char* chave, const std::string& codigo) {
  // A missing row and a null type both come back as 0. The callers test for 1, or for 1 and 3, so
  // an unregistered situation is handled as untaxed and its rate and value are zeroed.
  auto linha = BuscaCampos(tabela, "CODIGO_TIPO_TRIBUTACAO", chave, "", Variant(codigo));
  return linha && !linha->ParamByName("CODIGO_TIPO_TRIBUTACAO").IsNull()
             ? static_cast<int>(linha->ParamByName("CODIGO_TIPO_TRIBUTACAO").AsFloat())
             : 0;
}

}  // namespace

// Needs a dataset attached to the source. The reference is to the dataset, so reads through it
// follow whichever row is current.
TDataSet& F::Item() const { return *itens_->DataSet(); }

// Keyed by the edit itself, and each entry replaces the text of the one before. The cast is
// unchecked: bind this to a TDBEdit and nothing else.
void F::LembraEntrada(TObject* Sender) {
  const auto* e = static_cast<const TDBEdit*>(Sender);
  entrada_[e] = TextoDe(e);
}

void F::FechaCampo(TDBEdit* e) { Abre(e, false, clMenu); }

// ---------------------------------------------------------------- show

void F::FormShow(TObject* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // 1.
  PageControl1->SetActivePage(tbsIcms);
  TDataSet& item = Item();
  // 2. The right only colours the three edits: step 6 locks them.
  const bool autorizado = F_NotasEntrada->F_NotasEntradaDetalhe->usuario_autorizado_alterar_notas();
  for (TDBEdit* e : {DBEdit3, DBEdit2, DBEdit4}) e->SetColor(autorizado ? clWindow : clMenu);
  // 3.
  aliq_Old = aliq_New = Num(item, "ALIQUOTA_ICMS_NFE");
  // Old and new start equal, so the ICMS exit called in step 7 sees no change and recomputes
  // nothing merely because the item was opened.
  sit_trib_Old = sit_trib_New = Texto(item, "SITUACAO_TRIBUTARIA_ICMS");
  // 4.
  ramoAtividade = RamoAtividadeEmpresa(EmpresaAtual().AsFloat());
  // 5.
  Habilita_Impostos();
  // 6.
  HabilitaControles(Panel1, false);
  // 7. An abort in one exit skips the later ones; the dialog stays open.
  try {
    // These exits ignore their Sender, which is why null will do. An empty IPI situation, for
    // instance, aborts in the second call and the PIS/COFINS check is not reached. Exceptions
    // other than EAbort still leave this method.
    DBEdtSTributariaICMSExit(nullptr);
    DBEditSTributariaIPIExit(nullptr);
    DBEdit51Exit(nullptr);
  } catch (const EAbort&) {}
}

// ---------------------------------------------------------------- values

void F::Valor_Total() {
  // The line of business comes from the note's own company, not from `ramoAtividade`, which
  // FormShow reads for the current company.
  TDataSet& item = Item();
  if (!Editando(item)) return;
  const bool frig = RamoAtividadeEmpresa(Num(Nota(), "CODIGO_EMPRESA")) == "FRIG";
  // All three conditions must hold for weight to count. With FRIG, KG, a weight of 12.5 and a
  // price of 8 the total is 100, whatever the quantity; with a weight of 0 it falls back to
  // quantity times price.
  const double total = frig && Texto(item, "CODIGO_UNIDADE_MEDIDA") == "KG" && Num(item, "PESO") > 0
                           ? Num(item, "VALOR_UNITARIO") * Num(item, "PESO")
                           : Num(item, "QUANTIDADE") * Num(item, "VALOR_UNITARIO");
  // An exact half cent goes to the even neighbour: 2.125 becomes 2.12 and 2.375 becomes 2.38.
  item.FieldByName("VALOR_TOTAL").SetAsFloat(RoundHalfEven(total, 2));
}

void F::RecalculaSeMudou(TObject* Sender, bool todos) {
  const auto* e = static_cast<const TDBEdit*>(Sender);
  // Looking up an edit that was never entered creates an empty text, so any content in it then
  // counts as a change.
  if (TextoDe(e) == entrada_[e]) return;
  // Stored before recomputing, so leaving again with the same text does not recompute a second
  // time.
  entrada_[e] = TextoDe(e);
  Calcula_Impostos(true, true, true, todos, todos);
}

// The total is refreshed on each exit, the taxes just when the text changed. The total goes first
// so that the recomputation starts from a row already holding the new amount.
void F::DBEdit3Exit(TObject* Sender) {
  Valor_Total();
  RecalculaSeMudou(Sender, true);
}

void F::DBEdit4Exit(TObject*) { Valor_Total(); }

// ---------------------------------------------------------------- CFOP

void F::DBEditCFOPEnter(TObject*) { CFOP_Old = Num(Item(), "CODIGO_NATUREZA_OPERACAO"); }

// Validates the CFOP, copies its name and credit setup into the row, then runs the three situation
// exits. An empty CFOP skips the checks but not those exits. A refusal leaves at once, and the
// lines after each Recusa count on it not returning.
void F::DBEditCFOPExit(TObject*) {
  TDataSet& item = Item();
  TDataSet& nota = Nota();
  if (!Vazio(item, "CODIGO_NATUREZA_OPERACAO")) {
    const Variant cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value();
    // 2.
    if (!ValidaCfopEntrada(cfop.AsFloat())) {
      Foca(DBEditCFOP);
      // Cleared before the Abort, which throws, so that the name of an earlier CFOP does not stay
      // beside the refused code.
      item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").Clear();
      Abort();
    }
    // 3.
    auto natureza = Consulta(
        "SELECT /*PRG# 8732*/ TIPO_NATUREZA, NOME FROM NORVA_MAT.NATUREZA_OPERACAO\n"
        " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
        {{"CFOP", cfop}});
    if (natureza->IsEmpty()) Recusa("CFOP inexistente !", {.Foco = DBEditCFOP});
    const std::string tipo = Texto(*natureza, "TIPO_NATUREZA");
    // The state rules are skipped for a note with EH_FRETE set. Otherwise exactly one of the three
    // cases applies: SP and SP require type DE, SP and EX require EI, SP and RJ require FE.
    if (Num(nota, "EH_FRETE") == 0) {
      const std::string empresa = Texto(nota, "UF_EMPRESA"), parceiro = Texto(nota, "UF_CLIENTE_FORNECEDOR");
      RecusaSe(empresa == parceiro && tipo != "DE", "Não pode utilizar este CFOP, pois não é de Dentro do Estado!",
               {.Foco = DBEditCFOP});
      RecusaSe(empresa != parceiro && parceiro == "EX" && tipo != "EI",
               "Não pode utilizar esta CFOP, pois não é Exportação/Importação !", {.Foco = DBEditCFOP});
      RecusaSe(empresa != parceiro && parceiro != "EX" && tipo != "FE",
               "Não pode utilizar este CFOP, pois não é Fora do Estado!", {.Foco = DBEditCFOP});
    }
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza->FieldByName("NOME").Value());
    // 4.
    auto credito = Consulta(kBaseCreditoCfop, {{"CODIGO_NATUREZA_OPERACAO", cfop}});
    if (!Editando(item)) item.Edit();
    // Half a setup counts as none: a CFOP with a credit base but no credit type is refused too.
    // The four fields are cleared first, so no pair from another CFOP survives the refusal.
    if (credito->IsEmpty() || Vazio(*credito, "CODIGO_BASE_CREDITO") || Vazio(*credito, "CODIGO_TIPO_CREDITO")) {
      for (const char* c :
           {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        item.FieldByName(c).Clear();
      Recusa(
          "É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
          "para o CFOP " +
          FormatFloat("0", cfop.AsFloat()) + "! Por favor, verifique!");
    }
    // 5-6. An unchanged CFOP keeps the base and type the clerk chose.
    const bool mudou = cfop.AsFloat() != CFOP_Old;
    // Each suffix gives a code and description pair, such as CODIGO_BASE_CREDITO and
    // DESCRICAO_BASE_CREDITO, so the two are replaced together.
    for (const char* c : {"BASE_CREDITO", "TIPO_CREDITO"}) {
      const std::string codigo = std::string("CODIGO_") + c, descricao = std::string("DESCRICAO_") + c;
      // Decided per field. If the CFOP was 1202 and still is, a filled base stays while an empty
      // type is taken from the setup; if it became 1411, both are overwritten.
      if (!mudou && !Vazio(item, codigo)) continue;
      item.FieldByName(codigo).SetValue(credito->FieldByName(codigo).Value());
      item.FieldByName(descricao).SetValue(credito->FieldByName(descricao).Value());
    }
  }
  // 7.
  DBEdtSTributariaICMSExit(nullptr);
  // Unlike at show, an abort is not caught here: an empty IPI situation stops the exit before the
  // PIS/COFINS check.
  DBEditSTributariaIPIExit(nullptr);
  DBEdit51Exit(nullptr);
}

// ---------------------------------------------------------------- ICMS

void F::DBEdtSTributariaICMSEnter(TObject*) { sit_trib_Old = Texto(Item(), "SITUACAO_TRIBUTARIA_ICMS"); }

// Checks the ICMS situation, copies its description and recomputes when it changed. A refused code
// brings the ICMS tab forward, because the call may come from the CFOP or NCM edit.
void F::DBEdtSTributariaICMSExit(TObject*) {
  TDataSet& item = Item();
  const std::string cst = Texto(item, "SITUACAO_TRIBUTARIA_ICMS");
  // 1.
  if (!ValidaCstIcms(cst, false, DBEdtAliquotaICMS, 0, DBEdtValorICMS, nullptr, "", 0))
    Volta(tbsIcms, DBEdtSTributariaICMS);
  // 2.
  auto situacao =
      BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "", Variant(cst));
  if (situacao && Editando(item))
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(situacao->ParamByName("DESCRICAO").Value());
  // 3.
  sit_trib_New = cst;
  // Going from 00 to 20 recomputes; going from empty to 20 does not. Habilita_Impostos runs before
  // the calculation because it stores the new taxation type and zeroes the fields that no longer
  // apply.
  if (sit_trib_New != sit_trib_Old && !sit_trib_Old.empty()) {
    Habilita_Impostos();
    Calcula_Impostos(true, true, true, false, false);
  }
}

void F::DBEdtAliquotaICMSEnter(TObject*) { aliq_Old = Num(Item(), "ALIQUOTA_ICMS_NFE"); }

// Compares numbers, not text, so a rate written differently but equal in value is no change. PIS
// and COFINS are left out of the recomputation.
void F::DBEdtAliquotaICMSExit(TObject*) {
  aliq_New = Num(Item(), "ALIQUOTA_ICMS_NFE");
  if (aliq_New == aliq_Old) return;
  Habilita_Impostos();
  Calcula_Impostos(true, true, true, false, false);
}

// No earlier value is kept for this field, so each exit recomputes, changed or not.
void F::edtIcmsDiferidoExit(TObject*) {
  Habilita_Impostos();
  Calcula_Impostos(true, true, true, false, false);
}

// ---------------------------------------------------------------- IPI

void F::DBEditSTributariaIPIEnter(TObject*) { sit_trib_IPI_Old = Texto(Item(), "SITUACAO_TRIBUTARIA_IPI"); }

// Same course as the ICMS exit, except that an empty situation aborts at once, after clearing its
// description if the row is being edited.
void F::DBEditSTributariaIPIExit(TObject*) {
  TDataSet& item = Item();
  // 1. The edit cannot be left empty.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_IPI")) {
    if (Editando(item)) item.FieldByName("DESCRICAO_SITUACAO_IPI").Clear();
    Abort();
  }
  const std::string cst = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  // 2.
  if (!ValidaCstIpi(cst, false, DBEdtAliquotaIPI, DBEdtValorImpostoIPI, nullptr)) Volta(tbsIpi, DBEditSTributariaIPI);
  // 3.
  auto situacao = BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO, CODIGO_TIPO_TRIBUTACAO",
                              "CODIGO_SITUACAO_IPI", "", Variant(cst));
  // Description and taxation type come from the same register row, so they stay in step; a code
  // without a row leaves both as they were.
  if (situacao && Editando(item)) {
    item.FieldByName("DESCRICAO_SITUACAO_IPI").SetValue(situacao->ParamByName("DESCRICAO").Value());
    item.FieldByName("CODIGO_TIPO_TRIBUTACAO_IPI").SetValue(situacao->ParamByName("CODIGO_TIPO_TRIBUTACAO").Value());
  }
  sit_trib_IPI_New = cst;
  // An empty earlier situation counts as a change here, unlike in the ICMS exit: going from empty
  // to 49 recomputes.
  if (sit_trib_IPI_New != sit_trib_IPI_Old) {
    Habilita_Impostos();
    Calcula_Impostos(true, true, true, false, false);
  }
}

// ---------------------------------------------------------------- PIS/COFINS and credit

void F::DBEdit49Exit(TObject*) {
  // An empty credit base is accepted. A filled one must suit the row's CFOP, or the focus returns
  // to the edit; Foca precedes Abort because nothing after the throw would run.
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_BASE_CREDITO")) return;
  if (!ValidaBaseCreditoCfop(DBText14, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_BASE_CREDITO"))) {
    Foca(DBEdit49);
    Abort();
  }
}

// Works as the credit base exit does, but an emptied code also takes its description with it.
void F::DBEdit50Exit(TObject*) {
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_TIPO_CREDITO")) {
    if (Editando(item)) item.FieldByName("DESCRICAO_TIPO_CREDITO").Clear();
    return;
  }
  if (!ValidaTipoCreditoCfop(DBText15, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_TIPO_CREDITO"))) {
    Foca(DBEdit50);
    Abort();
  }
}

// The single situation covers both taxes, so the validation receives the rate and value edits of
// PIS and COFINS together.
void F::DBEdit51Exit(TObject*) {
  TDataSet& item = Item();
  // 1. The edit cannot be left empty.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
    if (Editando(item)) item.FieldByName("DESCRICAO_SITUACAO_PIS").Clear();
    Abort();
  }
  const std::string cst = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  // 2.
  if (!ValidaCstPisCofins(cst, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, nullptr, nullptr))
    Volta(tbsPisCofins, DBEdit51);
  // 3.
  auto situacao = BuscaCampos("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
                              " OPERACAO = 'E' ", Variant(cst));
  // A code not found for OPERACAO 'E' sets the description to null, whereas the ICMS and IPI exits
  // keep the old one.
  if (Editando(item))
    item.FieldByName("DESCRICAO_SITUACAO_PIS")
        .SetValue(situacao ? situacao->ParamByName("DESCRICAO").Value() : Variant::Null());
  Habilita_Impostos();
}

// The values come straight from Habilita_Impostos, with no call to Calcula_Impostos.
void F::DBEdit53Exit(TObject*) { Habilita_Impostos(); }

// ---------------------------------------------------------------- tax controls

void F::Habilita_Impostos() {
  const TDataSet& item = Item();
  Habilita_Impostos(Texto(item, "SITUACAO_TRIBUTARIA_ICMS"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"));
}

// Brings controls and row into line with the three situations. The controls are adjusted in any
// state, but the row is written just while it is being edited, so a row being viewed keeps its
// stored values.
void F::Habilita_Impostos(const std::string& icms, const std::string& ipi, const std::string& pis) {
  TDataSet& item = Item();
  const bool grava = Editando(item);
  const auto Grava = [&](const char* campo, double valor) {
    if (grava) item.FieldByName(campo).SetAsFloat(valor);
  };
  // 1.
  auto situacao = Consulta(
      "SELECT /*PRG# 8732*/ CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO, DIFERIMENTO\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
      {{"CST", Variant(icms)}});
  // An unregistered ICMS situation gives type 0, no deferral and no ST, and therefore takes the
  // untaxed branches below.
  const bool achou = !situacao->IsEmpty();
  const double tipoIcms = achou ? Num(*situacao, "CODIGO_TIPO_TRIBUTACAO") : 0;
  Grava("CODIGO_TIPO_TRIBUTACAO_ICMS", tipoIcms);
  const double tipoIpi = TipoTributacao("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", ipi);
  const double tipoPis = TipoTributacao("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS", pis);
  // 2.
  HabilitaDiferimento(icms, edtIcmsDiferido, achou ? static_cast<int>(Num(*situacao, "DIFERIMENTO")) : 0);
  // 3.
  if (tipoIcms == 1) {
    // Even a taxed situation opens the reduction only if its register has a reduction type;
    // otherwise any percentage left from an earlier situation is reset to 0.
    const bool reduz = achou && Num(*situacao, "CODIGO_TIPO_REDUCAO") != 0;
    Abre(DBEdtReducaoICMS, reduz, clInactiveBorder);
    if (!reduz) Grava("REDUCAO_BASE_ICMS", 0);
    Abre(DBEdtBCICMS, true, clInactiveBorder);
  } else {
    Abre(DBEdtReducaoICMS, false, clInactiveBorder);
    for (const char* c : {"ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE"}) Grava(c, 0);
  }
  // 4.
  const bool st = achou && Num(*situacao, "SUBSTITUICAO_TRIBUTARIA") == 1;
  // The flag is stored in the row as well, and the four ST edits follow it as a group; without ST
  // their columns are zeroed so that no old amount remains.
  Grava("SUBSTITUICAO_TRIBUTARIA", st ? 1 : 0);
  for (TDBEdit* e : {DBEdtReducaoICMSST, DBEdtBCICMSST, DBEdtValorICMSST, DBEdtAliquotaICMSST})
    Abre(e, st, clInactiveBorder);
  if (!st)
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST"})
      Grava(c, 0);
  // 5.
  const double total = Num(item, "VALOR_TOTAL");
  // The base is the item total even when IPI does not apply; in that case just rate and value
  // become 0.
  Grava("BASE_CALCULO_IPI", total);
  if (tipoIpi == 1) {
    // A total of 200 at 5 percent gives 10. No rounding is applied at this point.
    Grava("VALOR_IPI_NFE", total * Num(item, "ALIQUOTA_IPI_NFE") / 100);
  } else {
    Grava("ALIQUOTA_IPI_NFE", 0);
    Grava("VALOR_IPI_NFE", 0);
  }
  // 6.
  Grava("BASE_CALCULO_PIS", total);
  // Types 1 and 3 keep their rates: a total of 1000 at 1.65 and 7.6 gives 16.50 of PIS and 76.00
  // of COFINS. With another type both rates and both values are zeroed, so a rate typed under it
  // does not last past the exit while the row is being edited.
  if (tipoPis == 1 || tipoPis == 3) {
    Grava("VALOR_PIS_NFE", total * Num(item, "ALIQUOTA_PERCENTUAL_PIS") / 100);
    Grava("VALOR_COFINS_NFE", total * Num(item, "ALIQUOTA_PERCENTUAL_COFINS") / 100);
  } else {
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"})
      Grava(c, 0);
  }
}
