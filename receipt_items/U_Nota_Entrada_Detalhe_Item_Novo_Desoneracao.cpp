// The item's relieved ICMS: value, reason and adjustment code by the company's invoicing
// method, the item's CST and the note's public-body or SUFRAMA status.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_detalhe.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <memory>

namespace {

// Works out the relieved ICMS of one item and writes value, reason and, in some branches,
// adjustment code to MainTable. CalculaDesoneracaoItem leaves at once for invoicing methods it
// does not handle, tries the SUFRAMA and public-body case with its own formula, and only then
// applies the company's benefit rules. Those rules read V_CodigoTipoTributacao, V_Diferimento and
// V_CodigoTipoReducao, form state that has to be set before the call. HabilitaCamposDesoneracao is
// separate: it opens or closes the edits and may zero the stored figures.
int EmpresaPossuiBeneficioIcms(const std::string& Cst, double Empresa) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ 1 FROM NORVA_FIS.EMPRESA_BENEFICIO_ICMS B"
      " WHERE B.CODIGO_EMPRESA = :EMPRESA AND B.CODIGO_SITUACAO_TRIBUTARIA = :CST");
  q->ParamByName("EMPRESA").SetAsFloat(Empresa);
  q->ParamByName("CST").SetAsString(Cst);
  q->Open();
  return q->IsEmpty() ? 0 : 1;
}

// Codigo is overwritten in both outcomes, with blank when no row matches, so the caller asks only
// when the item has no code of its own.
void RetornaCodigoAjusteDesonerado(const std::string& Uf, std::string& Codigo, double Categoria) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ C.CODIGO_AJUSTE FROM NORVA_MAT.CATEGORIA_AJUSTES_EFD C"
      " WHERE C.UF = :UF AND C.FINALIDADE = 'ID' AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA");
  q->ParamByName("UF").SetAsString(Uf);
  q->ParamByName("CATEGORIA").SetAsFloat(Categoria);
  q->Open();
  Codigo = q->IsEmpty() ? std::string{} : q->FieldByName("CODIGO_AJUSTE").AsString();
}

int EmpresaExigeBeneficioFiscal(double Empresa) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE FROM NORVA_FIS.EMPRESA E"
      " WHERE E.CODIGO_EMPRESA = :EMPRESA");
  q->ParamByName("EMPRESA").SetAsFloat(Empresa);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("EXIGE").AsInteger();
}

// The note's columns that only some note queries carry.
std::string TextoNota(TDataSet& nota, const char* campo) {
  // FindField gives null for a column the query lacks, where FieldByName would raise; a missing
  // column thus reads as blank.
  TField* f = nota.FindField(campo);
  return f ? Trim(f->AsString()) : std::string{};
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoItem() {
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  const std::string metodo = RetornaConfig("calculo_faturamento").AsString();
  const bool m = metodo == "METODO_M", h = metodo == "METODO_H";
  const bool op = metodo == "METODO_O" || metodo == "METODO_P";
  if (!m && !h && !op && metodo != "METODO_E") return;

  const std::string suframa = TextoNota(nota, "SUFRAMA");
  if (op && !suframa.empty()) return;
  if (m || h) {
    TField* validade = nota.FindField("DATA_VALIDADE_SUFRAMA");
    // An entry on the very day the registration expires still counts, since only a later date
    // fails.
    const bool suframaValida =
        !suframa.empty() && validade && !(nota.FieldByName("DATA_ENTRADA").AsDateTime() > validade->AsDateTime());
    const bool orgaoPublico = TextoNota(nota, "ORGAO_PUBLICO") == "1";
    if (suframaValida || orgaoPublico) {
      // A rate of 18 on a base of 1000 gives 180.
      const double valor = Num(item, "ALIQUOTA_DESONERACAO") / 100 * Num(item, "BASE_CALCULO_ICMS");
      item.FieldByName("VALOR_DESONERACAO").SetAsFloat(valor);
      // Reason 8 needs a public body with a blank SUFRAMA; with a registration present it is 7. A
      // zero value leaves the reason as it was.
      if (Num(item, "VALOR_DESONERACAO") > 0)
        item.FieldByName("MOTIVO_DESONERACAO_ICMS").SetAsString(orgaoPublico && suframa.empty() ? "8" : "7");
      return;
    }
  }

  const double empresa = Num(nota, "CODIGO_EMPRESA");
  std::string codigo = Trim(item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").AsString());
  if (codigo.empty())
    RetornaCodigoAjusteDesonerado(nota.FieldByName("UF_EMPRESA").AsString(), codigo,
                                  Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));

  const double A = Num(item, "ALIQUOTA_DESONERACAO"), B = Num(item, "BASE_CALCULO_ICMS");
  const double V = Num(item, "VALOR_MERCADORIA"), R = Num(item, "REDUCAO_ICMS");
  // The conditions run left to right, so the benefit query is spared when the company does not
  // demand the benefit or the rate is zero.
  const bool beneficio =
      EmpresaExigeBeneficioFiscal(empresa) == 1 && A > 0 &&
      EmpresaPossuiBeneficioIcms(item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), empresa) == 1;
  const bool resolucao = Num(item, "POSSUI_RESOLUCAO_ICMS_SEFAZ") == 1;

  // Acts only on a positive value, so a reason or code standing beside a zero value is not
  // touched.
  const auto limpa = [&] {
    if (Num(item, "VALOR_DESONERACAO") <= 0) return;
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(0);
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").Clear();
    item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").Clear();
  };
  // The value is stored even when zero, but reason and code are written only for a positive one;
  // comCodigo false leaves the item's code alone.
  const auto registra = [&](double valor, const char* motivo, bool comCodigo) {
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(valor);
    if (Num(item, "VALOR_DESONERACAO") <= 0) return;
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").SetAsString(motivo);
    if (comCodigo) item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").SetAsString(codigo);
  };
  // A rate of 100 or more leaves nothing to gross up: no relief.
  const auto porDentro = [&] {
    if (A >= 100) return limpa();
    // The tax is part of its own base: goods of 820 at 18 gross up to 820 / 0.82 = 1000, and 18%
    // of that is 180.
    registra(V / (1 - A / 100) * (A / 100), "9", true);
  };
  const auto sobreBase = [&] { registra(A / 100 * B, "9", false); };
  const auto regraTributada = [&] {
    if (V_Diferimento == 0 && V_CodigoTipoReducao > 0) {
      // The rate must stay below 100 because the formula divides by 1 - A / 100. With V 820, A 18
      // and R 50 the result is 0.91 * 820 / 0.82 - 820 = 90.
      if (A > 0 && A < 100 && R > 0)
        registra((1 - A / 100 * (1 - R / 100)) * V / (1 - A / 100) - V, "9", true);
      else
        limpa();
    } else if (A > 0 && V_Diferimento == 1) {
      porDentro();
    } else {
      limpa();
    }
  };

  // Without the benefit, relief left by an earlier calculation is removed rather than kept.
  if (!beneficio) return limpa();
  if (V_CodigoTipoTributacao == 1) {
    if (resolucao)
      regraTributada();
    else if (m)
      sobreBase();
  } else if (resolucao) {
    porDentro();
  } else if (m) {
    sobreBase();
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(TDBEdit* Aliquota, TDBEdit* Valor,
                                                                  double RegimeEspecial, TDBCheckBox* Libera) {
  TDataSet& item = *MainTable;
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  const int boletim = detalhe ? detalhe->solicita_boletim_ocorrencia() : 0;
  const bool temMotivo = !Trim(item.FieldByName("MOTIVO_DESONERACAO_ICMS").AsString()).empty();
  const bool aliquota = boletim == 1 && (temMotivo || EmpresaExigeBeneficioFiscal(Num(Nota(), "CODIGO_EMPRESA")) == 1)
                            ? true
                            : RegimeEspecial == 1;
  Aliquota->SetEnabled(aliquota);
  Valor->SetEnabled(Libera->Checked());
  for (TDBEdit* e : {Aliquota, Valor}) e->SetColor(e->Enabled() ? clWindow : clMenu);
  Libera->SetEnabled(aliquota);
  // Zeroing needs the dataset in edit or insert, as a field cannot be written while browsing. A
  // closed detail counts as boletim 0, and an item with a reason keeps its figures.
  if (boletim == 0 && !temMotivo && RegimeEspecial == 0 && (item.State() == dsEdit || item.State() == dsInsert)) {
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(0);
    item.FieldByName("ALIQUOTA_DESONERACAO").SetAsFloat(0);
    item.FieldByName("LIBERA_VALOR_DESONERACAO1").SetAsFloat(0);
  }
}
