// The item's relieved ICMS: which of the two relief edits the clerk may type, and the value,
// NF-e motive and EFD adjustment code the installation's billing method gives from the note's
// SUFRAMA, public-body and benefit flags and the ICMS situation. Values are written unrounded.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {

TQuery& Nota() { return *F_NotasEntrada->MainTable; }

void Cor(TDBEdit* e) { e->SetColor(e->Enabled() ? clWindow : clMenu); }

}  // namespace

void TF_NotasEntradaDetalheItem::HabilitaCamposDesoneracao() {
  TQuery& item = Item();
  TQuery& nota = Nota();
  const double regimeEspecial = F_NotasEntrada->F_NotasEntradaDetalhe->V_PossuiRegimeEspecial;
  const bool boletim = Num(nota, "SOLICITAR_BOLETIM_OCORRENCIA") == 1;
  const bool motivo = !Vazio(item, "MOTIVO_DESONERACAO_ICMS");
  // 1-3.
  if (boletim && (motivo || Num(nota, "EXIGE_BENEFICIO_FISCAL_ICMS") == 1)) {
    DBEdit25->SetEnabled(true);
    DBEdit26->SetEnabled(chkLiberadaValorDesoneracao->Checked());
  } else {
    DBEdit25->SetEnabled(regimeEspecial == 1);
    DBEdit26->SetEnabled(DBEdit25->Enabled());
  }
  Cor(DBEdit25);
  Cor(DBEdit26);
  // 4. Nothing asks for relief: none stays on the item (a value already 0 is left as it is).
  if (Num(nota, "SOLICITAR_BOLETIM_OCORRENCIA") == 0 && !motivo && regimeEspecial == 0 && Editando(item)) {
    for (const char* c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO"})
      if (Num(item, c) != 0) item.FieldByName(c).SetAsFloat(0);
  }
}

bool TF_NotasEntradaDetalheItem::PossuiBeneficioIcms(const std::string& Cst, const Variant& Empresa) {
  try {
    return !Consulta(
                "SELECT /*PRG# 6775*/ 1 FROM NORVA_FIS.EMPRESA_BENEFICIO_ICMS\n"
                " WHERE CODIGO_EMPRESA = :EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :CST",
                {{"EMPRESA", Empresa}, {"CST", Variant(Cst)}})
                ->IsEmpty();
  } catch (const EDatabaseError&) {
    return false;
  }
}

std::string TF_NotasEntradaDetalheItem::BuscaAjusteIcmsDesonerado(const std::string& Uf, const Variant& Categoria) {
  try {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ CODIGO_AJUSTE COD_AJUSTE_ICMS_DESONERADO FROM NORVA_MAT.CATEGORIA_AJUSTES_EFD\n"
        " WHERE UF = :UF AND FINALIDADE = 'ID' AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
        {{"UF", Variant(Uf)}, {"CATEGORIA", Categoria}});
    return q->IsEmpty() ? std::string() : Texto(*q, "COD_AJUSTE_ICMS_DESONERADO");
  } catch (const EDatabaseError&) {
    return {};
  }
}

void TF_NotasEntradaDetalheItem::CalculaDesoneracao() {
  TQuery& item = Item();
  TQuery& nota = Nota();
  if (!Editando(item) || abrindo_) return;
  // 1-3.
  const Variant config = RetornaConfig("CALCULO_FATURAMENTO");
  const std::string metodo = config.IsNull() ? "" : config.AsString();
  const std::string codigo = !Vazio(item, "COD_AJUSTE_ICMS_DESONERADO")
                                 ? Texto(item, "COD_AJUSTE_ICMS_DESONERADO")
                                 : BuscaAjusteIcmsDesonerado(Texto(nota, "UF_EMPRESA"),
                                                             nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  item.FieldByName("LIBERA_VALOR_DESONERACAO").SetAsFloat(0);
  const bool mh = metodo == "METODO_M" || metodo == "METODO_H";
  const bool e = metodo == "METODO_E";
  const bool op = metodo == "METODO_O" || metodo == "METODO_P";
  // 4.
  if (!mh && !e && !op) return;

  const double A = Num(item, "ALIQUOTA_DESONERACAO");
  const double VM = Num(item, "VALOR_MERCADORIA");
  const double R = Num(item, "REDUCAO_ICMS");
  const bool semSuframa = Vazio(nota, "SUFRAMA");
  const auto Motivo = [&](int motivo, bool comCodigo) {
    if (Num(item, "VALOR_DESONERACAO") <= 0) return;
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").SetAsFloat(motivo);
    if (comCodigo) item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").SetAsString(codigo);
  };
  const auto Limpa = [&] {
    if (Num(item, "VALOR_DESONERACAO") <= 0) return;
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(0);
    item.FieldByName("MOTIVO_DESONERACAO_ICMS").Clear();
    item.FieldByName("COD_AJUSTE_ICMS_DESONERADO").Clear();
  };
  const auto SobreBase = [&] {
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(DesoneracaoSobreBase(A, Num(item, "BASE_CALCULO_ICMS")));
  };
  // A rate of 100 or more has nothing to gross up by: the relief is cleared.
  const auto PorDentro = [&] {
    double valor = 0;
    if (!DesoneracaoPorDentro(valor, VM, A)) return Limpa();
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(valor);
    Motivo(9, true);
  };
  const auto Reduzida = [&] {
    double valor = 0;
    if (!DesoneracaoReduzida(valor, VM, A, R)) return Limpa();
    item.FieldByName("VALOR_DESONERACAO").SetAsFloat(valor);
    Motivo(9, true);
  };
  const auto Diferimento = [&] {
    if (V_Diferimento != 0 || V_CodigoTipoReducao < 1) {
      if (V_Diferimento == 1)
        PorDentro();
      else
        Limpa();
    } else if (R > 0) {
      Reduzida();
    } else {
      Limpa();
    }
  };

  // SUFRAMA or a public body.
  if (mh) {
    const bool suframa =
        !semSuframa && !Vazio(nota, "DATA_VALIDADE_SUFRAMA") &&
        nota.FieldByName("DATA_ENTRADA").AsDateTime() <= nota.FieldByName("DATA_VALIDADE_SUFRAMA").AsDateTime();
    const bool orgao = Num(nota, "ORGAO_PUBLICO") == 1;
    if (suframa || orgao) {
      SobreBase();
      Motivo(orgao && semSuframa ? 8 : 7, false);
      return;
    }
  }
  if (op && !semSuframa) return;

  // The benefit gate.
  const bool beneficio = Num(nota, "EXIGE_BENEFICIO_FISCAL_ICMS") == 1 && A > 0 &&
                         PossuiBeneficioIcms(V_CodigoSituacaoTributaria, nota.FieldByName("CODIGO_EMPRESA").Value());
  if (!beneficio) return Limpa();
  const double resolucao = Num(item, "POSSUI_RESOLUCAO_ICMS_SEFAZ");
  if (metodo == "METODO_M") {
    if (resolucao == 0) {
      SobreBase();
      Motivo(9, false);
    } else if (V_CodigoTipoTributacao == 1) {
      Diferimento();
    } else {
      PorDentro();
    }
    return;
  }
  // "METODO_H", "METODO_E" and, without SUFRAMA, "METODO_O" and "METODO_P".
  if (resolucao != 1) return;
  if (V_CodigoTipoTributacao == 1)
    Diferimento();
  else
    PorDentro();
}

void TF_NotasEntradaDetalheItem::DBEdit25Enter(TObject* Sender) { CampoEnter(Sender); }

void TF_NotasEntradaDetalheItem::DBEdit25Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item) || abrindo_) return;
  aliq_Desoneracao_New = Num(item, "ALIQUOTA_DESONERACAO");
  const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
  if (mudou) Libera(chkLiberadaValorDesoneracao);
  Recalcula({.atualiza_valor_desoneracao = !chkLiberadaValorDesoneracao->Checked()});
  if (mudou) CalculaDesoneracao();
}
