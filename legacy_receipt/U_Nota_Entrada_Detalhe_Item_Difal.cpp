// The rate differential of the tab "ICMS": the differential rate of the origin and internal
// rates, the "DIF (+)" box that adds it to the stock cost, and its base and value from the
// item package's DIFAL functions.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"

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
  auto q = Consulta("SELECT /*PRG #1757*/ NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) MARCAR\n"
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
  return RetornaFormaCalculoDifal(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(nota, "UF_CLIENTE_FORNECEDOR"),
                                  Texto(nota, "UF_EMPRESA"), Num(nota, "CODIGO_FORNECEDOR"), Num(item, "CODIGO_MATERIAL"),
                                  Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"), Num(nota, "NATUREZA_ESTABELECIMENTO"),
                                  Num(nota, "ENQUADRAMENTO"), Num(item, "ID_CLASSIFICACAO_FISCAL"),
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
               Num(item, "ALIQUOTA_ESTADO_ORIGEM"), Num(item, "ALIQUOTA_ICMS_INTERNO"), CKLIBERABASEDIF->Checked() ? 1 : 0,
               Num(item, "BASE_DIFERENCIAL_ALIQUOTA"));
  item.FieldByName("VALOR_DIFERENCIAL_ALIQUOTA").SetAsFloat(valor);
  item.FieldByName("BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(base);
}

// The differential base is typed while its box is ticked; unticked, it is computed again.
void TF_Nota_Entrada_Detalhe_Item::CKLIBERABASEDIFClick(TObject*) {
  if (!Editando(Item())) return;
  if (!CKLIBERABASEDIF->Checked() && DBEditBASEDIFERENCIAL->CanFocus()) CalculaDiferencialAliquota();
  HabilitaCampoPorCheck(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

// The internal and origin rates: a change recomputes the differential rate and, through the
// guard, its base and value; the typed base does so on every exit.
void TF_Nota_Entrada_Detalhe_Item::DBEdit37Enter(TObject*) { aliq_icms_interno_old = Num(Item(), "ALIQUOTA_ICMS_INTERNO"); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit37Exit(TObject*) {
  aliq_icms_interno_new = Num(Item(), "ALIQUOTA_ICMS_INTERNO");
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  AtualizaDiferencialAliquota();
  VerificaCalculoDiferencial();
}
void TF_Nota_Entrada_Detalhe_Item::Edt_AliquotaEstadoOrigemEnter(TObject*) {
  aliq_estado_origem_old = Num(Item(), "ALIQUOTA_ESTADO_ORIGEM");
}
void TF_Nota_Entrada_Detalhe_Item::Edt_AliquotaEstadoOrigemExit(TObject*) {
  aliq_estado_origem_new = Num(Item(), "ALIQUOTA_ESTADO_ORIGEM");
  if (aliq_estado_origem_new == aliq_estado_origem_old) return;
  AtualizaDiferencialAliquota();
  VerificaCalculoDiferencial();
}
void TF_Nota_Entrada_Detalhe_Item::DBEditBASEDIFERENCIALExit(TObject*) {
  AtualizaDiferencialAliquota();
  VerificaCalculoDiferencial();
}
