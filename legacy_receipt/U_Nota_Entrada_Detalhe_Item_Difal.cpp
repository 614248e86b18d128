// The rate differential of the tab "ICMS": the differential rate of the origin and internal
// rates, the "DIF (+)" box that adds it to the stock cost, and its base and value from the
// item package's DIFAL functions; and the page "DIFAL": the destination's ICMS of an
// interstate purchase split between the two states, with the poverty fund.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"
#include "receipt_items/rotinas/valores_item.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/message_box.h"

namespace {

bool Aberta(const std::string& situacao) { return situacao != "C" && situacao != "F" && situacao != "R"; }

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::AtualizaDiferencialAliquota() {
  TQuery& item = Item();
  if (!Aberta(SituacaoNota()) || !Editando(item)) return;
  item.FieldByName("DIFERENCIAL_ALIQUOTA")
      .SetAsFloat(DiferencialAliquota(item.FieldByName("ALIQUOTA_ICMS_INTERNO").Value(),
                                      item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").Value()));
  MarcaDifAutomatico();
}

// Ticked by the company's parameter and a differential above 0, unticked in every other case.
void TF_Nota_Entrada_Detalhe_Item::MarcaDifAutomatico() {
  TQuery& item = Item();
  if (!Aberta(SituacaoNota()) || !Editando(item)) return;
  cbxDifAliquota->SetChecked(MarcarAutoDifal(Num(Nota(), "CODIGO_EMPRESA")) && Num(item, "DIFERENCIAL_ALIQUOTA") > 0);
}

bool TF_Nota_Entrada_Detalhe_Item::MarcarAutoDifal(double CodigoEmpresa) {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) MARCAR\n"
      "  FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", CodigoEmpresa}});
  return !q->IsEmpty() && Num(*q, "MARCAR") > 0;
}

void TF_Nota_Entrada_Detalhe_Item::cbxDifAliquotaClick(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  item.FieldByName("CREDITA_DIFERENCIAL_ALIQUOTA").SetAsFloat(cbxDifAliquota->Checked() ? 1 : 0);
  Valor_Unitario(this);
}

// The item's DIFAL calculation form: its own on an occurrence-bulletin note, else the rules'.
std::string TF_Nota_Entrada_Detalhe_Item::FormaCalculoDifal() {
  TQuery& item = Item();
  TQuery& nota = Nota();
  if (Detalhe->solicita_boletim_ocorrencia == 1) return Texto(item, "FORMA_CALCULO_DIFAL");
  return RetornaFormaCalculoDifal(
      Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(nota, "UF_CLIENTE_FORNECEDOR"), Texto(nota, "UF_EMPRESA"),
      Num(nota, "CODIGO_FORNECEDOR"), Num(item, "CODIGO_MATERIAL"), Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"),
      Num(nota, "NATUREZA_ESTABELECIMENTO"), Num(nota, "ENQUADRAMENTO"), Num(item, "ID_CLASSIFICACAO_FISCAL"),
      Num(item, "CODIGO_NATUREZA_OPERACAO"), nota.FieldByName("DATA_ENTRADA").AsDateTime());
}

void TF_Nota_Entrada_Detalhe_Item::CalculaDiferencialAliquota() {
  TQuery& item = Item();
  if (!Editando(item)) return;
  const std::string forma = FormaCalculoDifal();
  item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
  if (Num(item, "VALOR_MERCADORIA") <= 0) return;
  double valor = 0, base = 0;
  CalculaDifal(forma, valor, base, Num(item, "BASE_CALCULO_ICMS"), Num(item, "DIFERENCIAL_ALIQUOTA"),
               Num(item, "ALIQUOTA_ESTADO_ORIGEM"), Num(item, "ALIQUOTA_ICMS_INTERNO"),
               CKLIBERABASEDIF->Checked() ? 1 : 0, Num(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  item.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").SetAsFloat(valor);
  item.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(base);
}

// The differential base is typed while its box is ticked; unticked, it is computed again.
void TF_Nota_Entrada_Detalhe_Item::CKLIBERABASEDIFClick(TObject*) {
  if (!Editando(Item())) return;
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus()) CalculaDiferencialAliquota();
  HabilitaCampoPorCheck(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

// The typed differential base recomputes on every exit (the rates' pairs are in _Saidas).
void TF_Nota_Entrada_Detalhe_Item::DBEditBASEDIFERENCIALExit(TObject*) {
  AtualizaDiferencialAliquota();
  VerificaCalculoDiferencial();
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit45Exit(TObject*) { Valor_Unitario(this); }

void TF_Nota_Entrada_Detalhe_Item::DeclaraDifal() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  const TDeclaracaoLigada declara(this, &Detalhe->DS_Item_Entrada);
  const auto Campo = [&](const char* nome, int x, int y, const char* titulo, const char* campo, TNotifyEvent sai = {}) {
    declara.Rotulo(tbDifal, std::string("lbl") + nome, {x, y, 140, 16}, titulo);
    return declara.Campo(tbDifal, nome, {x, y + 16, 110, 21}, campo, {.OnExit = std::move(sai)});
  };
  edtDifaBaseCalcUFTermino =
      Campo("edtDifaBaseCalcUFTermino", 8, 4, "Base Calc. UF Término", "DIFAL_BASE_ICMS_DESTINO");
  edtDifaAliquotaUFDestino =
      Campo("edtDifaAliquotaUFDestino", 156, 4, "Alíquota UF Término", "DIFAL_ALIQUOTA_ICMS_DESTINO");
  edtDifaAliquotaInterestadual =
      Campo("edtDifaAliquotaInterestadual", 304, 4, "Alíquota InterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL");
  edtDifaAliquotaReducaoDestino =
      Campo("edtDifaAliquotaReducaoDestino", 452, 4, "Alíq. Redução UF Término", "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  edtDifaPercentualPartilha =
      Campo("edtDifaPercentualPartilha", 600, 4, "Percentual Partilha", "DIFAL_PERCENTUAL_PARTILHA");
  edtDifaPercentualPobreza = Campo("edtDifaPercentualPobreza", 8, 48, "% Combate Pobreza", "DIFAL_PERCENTUAL_POBREZA");
  edtDifaValorCombatePobreza = Campo("edtDifaValorCombatePobreza", 156, 48, "Valor Combate Pobreza",
                                     "DIFAL_VALOR_COMBATE_POBREZA", Bind(this, &F::edtDifaValorCombatePobrezaExit));
  edtDifaValorIcmsInicio = Campo("edtDifaValorIcmsInicio", 304, 48, "Valor ICMS Início", "DIFAL_VALOR_ICMS_INICIO");
  edtDifaValorIcmsDestino = Campo("edtDifaValorIcmsDestino", 452, 48, "Valor ICMS Término", "DIFAL_VALOR_ICMS_DESTINO");
  btnCalculoDifal = Add<TButton>(this, "btnCalculoDifal",
                                 {.Parent = tbDifal,
                                  .Bounds = {600, 63, 110, 25},
                                  .Caption = "Calcular",
                                  .OnClick = Bind(this, &F::btnCalculoDifalClick)});
}

// The page's split: the item's form, the server's base and value, then the share, the
// reduction and the poverty fund (PartilhaDifal, shared with the unified item form). The form
// found is written back whatever follows, a database error included.
void TF_Nota_Entrada_Detalhe_Item::CalculaDifalItem() {
  TQuery& item = Item();
  std::string forma;
  struct TEscreveForma {
    TQuery& item;
    std::string& forma;
    ~TEscreveForma() {
      try {
        if (Editando(item)) item.FieldByName("FORMA_CALCULO_DIFAL").SetAsString(forma);
      } catch (const Exception&) {
        // the error that is already on its way is the one the clerk sees
      }
    }
  } escreveForma{item, forma};
  forma = FormaCalculoDifal();
  GravaPartilhaDifal(item, forma, false, edtDifaAliquotaUFDestino);
}

void TF_Nota_Entrada_Detalhe_Item::RecalculaPisCofinsLiminar() {
  TQuery& item = Item();
  if (BuscaLiminarFornecedor(Num(Nota(), "CODIGO_FORNECEDOR")) != 1 || Num(item, "VALOR_ICMS_DESTACADO_NFE") <= 0)
    return;
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false, true, false,
                    !chkLiberadoPIS->Checked(), !chkLiberadoCOFINS->Checked(), false);
}

void TF_Nota_Entrada_Detalhe_Item::btnCalculoDifalClick(TObject*) {
  if (!Editando(Item())) return;
  CalculaDifalItem();
  RecalculaPisCofinsLiminar();
}

void TF_Nota_Entrada_Detalhe_Item::edtDifaValorCombatePobrezaExit(TObject*) {
  if (!Editando(Item())) return;
  RecalculaPisCofinsLiminar();
}

void TF_Nota_Entrada_Detalhe_Item::tbDifalShow(TObject*) {
  if (edtDifaBaseCalcUFTermino->CanFocus()) edtDifaBaseCalcUFTermino->SetFocus();
}
