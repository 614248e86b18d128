// The ICMS ST page's handlers, the IVA page of a company of country 5860 and the test by which
// the recomputation may replace the row's ICMS base.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/nota_entrada_detalhe.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"

#include <memory>

namespace {

double N(TDataSet& d, const char* campo) { return d.FieldByName(campo).AsFloat(); }

constexpr Word F3 = 114;

std::string TipoTributacao(const std::string& cst) {
  return BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                    Variant(cst))
      .AsString();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Enter(TObject*) { valor_ipi_Old = N(*MainTable, "VALOR_IPI"); }

namespace {

// Exits that do nothing while their edit is closed.
bool Fechado(TDBEdit* e) { return !e->Enabled() || e->ReadOnly(); }

void Recalcula(TF_Nota_Entrada_Detalhe_Item_Novo& f) {
  TDataSet& item = *f.MainTable;
  f.verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter(TObject*) { base_Old = N(*MainTable, "BASE_CALCULO_ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(TObject*) {
  base_New = N(*MainTable, "BASE_CALCULO_ICMS");
  Recalcula(*this);
  if (EditandoItem()) CalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(TObject*) {
  aliq_red_New = N(*MainTable, "REDUCAO_ICMS");
  Recalcula(*this);
  if (aliq_red_New != aliq_red_Old) CalculaDesoneracaoItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Enter(TObject*) { valor_icms_old = N(*MainTable, "VALOR_ICMS_NFE"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(TObject*) {
  valor_icms_new = N(*MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) CopiaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(TObject*) { valor_frete_Old = N(*MainTable, "VALOR_FRETE"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(TObject*) {
  if (Fechado(DBEdit46)) return;
  Valor_Total(DBEdit46);
  Valor_Unitario();
  valor_frete_New = N(*MainTable, "VALOR_FRETE");
  Recalcula(*this);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(TObject*) {
  if (Fechado(DBEdit19)) return;
  qtde_caixas_New = N(*MainTable, "QUANTIDADE_CAIXA");
}

// Formats 1 and 2 carry the withheld value over to the ST value.
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TObject*) {
  TDataSet& item = *MainTable;
  const double formato = N(item, "FORMATO_ICMS_ST_RETIDO");
  if (formato == 1 || formato == 2) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(N(item, "VALOR_ICMS_ST_RETIDO"));
  Valor_Total(nullptr);
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TObject* Sender) {
  TDataSet& item = *MainTable;
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
  DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(TObject*) {
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *MainTable;
  if (itens.State() != dsEdit && itens.State() != dsInsert) return;
  itens.FieldByName("CREDITA_ICMS_ST").SetAsFloat(CBICMSST->Checked() ? 1 : 0);
  Valor_Unitario();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
  auto q = std::make_unique<TQuery>("Q_BuscaBaseICMS");
  q->DatabaseName = "Data_Base";
  q->SQL.SetText("SELECT /*PRG #1757*/ CASE WHEN NVL(C.IMPORTACAO, 0) = 1 OR NVL(C.NOTA_COMPLEMENTO, 0) = 1 THEN 0 ELSE 1 END"
                 " BUSCA_BASE_ICMS FROM NORVA_MAT.NOTA_ENTRADA N"
                 " JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA"
                 " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQ_NOTA_ENTRADA");
  q->ParamByName("SEQ_NOTA_ENTRADA").SetAsFloat(N(*MainTable, "SEQUENCIAL_NOTA_ENTRADA"));
  q->Open();
  return !q->IsEmpty() && q->FieldByName("BUSCA_BASE_ICMS").AsInteger() == 1;
}

// IVA page: the rubric is the ICMS situation, the rate, base and value are the ICMS columns.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TObject*) {
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ S.DESCRICAO \"Descrição\", S.CODIGO_SITUACAO_TRIBUTARIA \"Código\""
      " FROM NORVA_FIS.SITUACAO_TRIBUTARIA S ORDER BY S.DESCRICAO",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  DBEditRubroExit(DBEditRubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == F3 && B_Rubro->Enabled()) B_RubroClick(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TObject*) {
  sit_trib_Old = MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TObject*) {
  TDataSet& item = *MainTable;
  const std::string codigo = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString();
  if (Trim(codigo).empty()) {
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    Abort();
  }
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetAsString(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO", "CODIGO_SITUACAO_TRIBUTARIA", "",
                              Variant(codigo))
                       .AsString());
  sit_trib_New = codigo;
  const bool mudou = sit_trib_New != sit_trib_Old;
  // The books-observation box follows the move into or out of a taxed situation.
  if (SituacaoNota() == "F") {
    dbCheckImprimeObsLivros->SetEnabled(false);
  } else {
    dbCheckImprimeObsLivros->SetEnabled(!DBEditAliquotaIVA->Enabled());
    if (mudou && Trim(sit_trib_Old).empty()) {
      dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    } else if (mudou) {
      const std::string antes = TipoTributacao(sit_trib_Old), depois = TipoTributacao(sit_trib_New);
      if (antes != "1" && depois == "1") {
        const bool marca = !DBEditAliquotaIVA->Enabled();
        dbCheckImprimeObsLivros->SetChecked(marca);
        if (EditandoItem()) item.FieldByName("IMPRIME_OBS_LIVROS").SetAsFloat(marca ? 1 : 0);
      }
      else if (antes == "1" && depois != "1")
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
    }
  }
  verifica_situacao(codigo, item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
  Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(TObject*) { aliq_Old = N(*MainTable, "ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TObject*) {
  Valor_Unitario();
  TDataSet& item = *MainTable;
  aliq_New = N(item, "ICMS");
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(TObject*) { base_Old = N(*MainTable, "BASE_CALCULO_ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TObject*) {
  TDataSet& item = *MainTable;
  base_New = N(item, "BASE_CALCULO_ICMS");
  verifica_situacao(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_IPI").AsString(),
                    item.FieldByName("SITUACAO_TRIBUTARIA_PIS").AsString());
  if (base_New != base_Old) item.FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(TObject*) {
  valor_icms_old = N(*MainTable, "VALOR_ICMS_NFE");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TObject*) {
  valor_icms_new = N(*MainTable, "VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) MainTable->FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(1);
}
