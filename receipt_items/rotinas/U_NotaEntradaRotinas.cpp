/*
 * Checks the tax codes of an incoming note's item and computes its ICMS relief and rate
 * differential. Each validator looks up its code in the database, reports a refusal in a message
 * box and returns false. Those that receive edits and tick boxes also open, lock or zero them to
 * suit the code. The differential is worked out in steps: the calculation form is chosen first,
 * the base follows from the form, and the value from the base. Amounts come back through reference
 * parameters or as the result, and nothing is remembered between calls.
 */
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include <memory>

#include "core/module_query.h"
#include "core/number_routines.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/message_box.h"

namespace {

// TColor keeps blue in its highest colour byte, so AE is the blue part and both FF bytes are green
// and red.
constexpr TColor CorLiberado = 0x00AEFFFF;  // light yellow
constexpr TColor CorTextoRetido = 0x808080;

// Liberado and Retido switch read-only, while Aberto and Travado switch enabled. The two settings
// are independent: releasing an edit does not enable one that Travado disabled, and whichever
// helper runs last decides the background colour.
void Liberado(TDBEdit* edit) {
  edit->SetReadOnly(false);
  edit->SetColor(CorLiberado);
  edit->Font()->SetColor(clBlack);
}
void Retido(TDBEdit* edit) {
  edit->SetReadOnly(true);
  edit->SetColor(clBtnFace);
  edit->Font()->SetColor(CorTextoRetido);
}
void Aberto(TDBEdit* edit) {
  edit->SetEnabled(true);
  edit->SetColor(clWindow);
}
void Travado(TDBEdit* edit) {
  edit->SetEnabled(false);
  edit->SetColor(clMenu);
}

// Only edit and insert count as editing; in any other state the helpers below leave the row alone.
bool EmEdicao(const TField& campo) {
  const TDataSetState estado = campo.DataSet().State();
  return estado == dsEdit || estado == dsInsert;
}

// The value of the field an edit shows; empty (or no field) reads 0.
double ValorDo(const TDBEdit* edit) {
  const TField* campo = edit ? edit->Field() : nullptr;
  return campo && !campo->IsNull() ? campo->AsFloat() : 0;
}

// Writes into the edit's field only while the row is being edited: a browsing row is not
// the routine's to change.
void ZeraCampo(TDBEdit* edit) {
  // Accepts a null edit and an edit with no field, so callers can pass optional controls straight
  // through.
  TField* campo = edit ? edit->Field() : nullptr;
  if (campo && EmEdicao(*campo)) campo->SetAsFloat(0);
}

// A disabled box is also unticked, in the row as on screen.
void HabilitaMarca(TDBCheckBox* marca, bool habilita) {
  // Enabling does not tick the box; it only lets the user do so. Disabling changes the screen even
  // when the row is not being edited.
  marca->SetEnabled(habilita);
  if (habilita) return;
  // Unticking comes before the callers run LiberaPelaMarca, which reads Checked; a disabled box
  // therefore leaves its value edit read-only.
  marca->SetChecked(false);
  TField* campo = marca->Field();
  // The field is written only when its text differs from the unticked value, so a row already
  // unticked gets no assignment.
  if (campo && EmEdicao(*campo) && campo->AsString() != marca->ValueUnchecked())
    campo->SetAsString(marca->ValueUnchecked());
}

// The value edit may be null, but the box may not: callers test it first. The edit opens only when
// the box is ticked and the tax code permits it.
void LiberaPelaMarca(TDBEdit* valor, TDBCheckBox* marca, bool permitido) {
  if (!valor) return;
  if (marca->Checked() && permitido)
    Liberado(valor);
  else
    Retido(valor);
}

void MostraErro(const std::string& mensagem) { MessageDlg(mensagem, mtError, {mbOK}); }

std::string NumeroComoTexto(double numero) { return FloatToStr(numero); }

// Shared by the credit type and credit base checks. The statement must take the parameters CFOP
// and CODIGO and return the description as its second column. A row means that the pair is
// allowed.
bool ValidaCreditoCfop(TDataAwareControl* descricao, const std::string& sql, double cfop, double codigo,
                       const std::string& recusa) {
  auto consulta = NovaConsulta(sql);
  consulta->ParamByName("CFOP").SetAsFloat(cfop);
  consulta->ParamByName("CODIGO").SetAsFloat(codigo);
  consulta->Open();
  TField* campo = descricao ? descricao->Field() : nullptr;
  if (!consulta->IsEmpty()) {
    if (campo) campo->SetAsString(consulta->Fields(1).AsString());
    return true;
  }
  // A refused code also clears the description, so the text of an earlier valid code does not stay
  // beside it.
  if (campo) campo->SetAsString("");
  MostraErro(recusa + NumeroComoTexto(cfop) + "! ");
  return false;
}

}  // namespace

// Returns true in every case; without a box the value edit is left as it is.
bool HabilitaCampoPorCheck(TDBEdit* Valor, TDBCheckBox* Marca) {
  if (!Marca) return true;
  LiberaPelaMarca(Valor, Marca, true);
  return true;
}

// The box is available only while both amounts are above zero. With 100 and 0 it is disabled and
// unticked, and Alvo becomes read-only. The result is true whatever the amounts.
bool HabilitaCampoPorValores(TDBEdit* Valor1, TDBEdit* Valor2, TDBEdit* Alvo, TDBCheckBox* Marca) {
  if (!Marca) return true;
  const bool positivos = ValorDo(Valor1) > 0 && ValorDo(Valor2) > 0;
  HabilitaMarca(Marca, positivos);
  LiberaPelaMarca(Alvo, Marca, positivos);
  return true;
}

// Returns false only for an unregistered code. Messages about a zero rate or value are warnings,
// after which the controls are still adjusted and the result is true.
bool ValidaCstIcms(const std::string& Cst, bool MostraMensagens, TDBEdit* Aliquota, double TransferenciaIcms,
                   TDBEdit* Valor, TDBCheckBox* Marca, const std::string& Categoria, double RegimeEspecial) {
  auto categoria = NovaConsulta(
      "SELECT NVL(RESSARCIMENTO_ST, 0) RESSARCIMENTO_ST FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA "
      "WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
  // The category arrives as text; blank or non-numeric text is looked up as 0.
  categoria->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(StrToFloatDef(Trim(Categoria), 0));
  categoria->Open();
  // An unknown category counts as one without the ST refund flag, so the zero checks below stay
  // active.
  const double ressarcimentoSt = categoria->IsEmpty() ? 0 : categoria->Fields(0).AsFloat();

  auto cst = NovaConsulta(
      "SELECT CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO FROM NORVA_FIS.SITUACAO_TRIBUTARIA "
      "WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA");
  cst->ParamByName("CODIGO_SITUACAO_TRIBUTARIA").SetAsString(Cst);
  cst->Open();
  if (cst->IsEmpty()) {
    MostraErro("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
    return false;
  }
  const bool tributado = cst->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat() == 1;
  const bool diferido = cst->FieldByName("DIFERIMENTO").AsFloat() != 0;

  // At most one warning appears, the rate being tested before the value. A deferred code is
  // excused a zero value but not a zero rate; a category with the refund flag is excused both.
  if (ressarcimentoSt == 0 && MostraMensagens && tributado) {
    if (ValorDo(Aliquota) <= 0)
      MostraErro("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
    else if (ValorDo(Valor) <= 0 && !diferido)
      MostraErro("O valor de ICMS deve ser maior que zero. Por favor verifique!");
  }

  // Transfer and special-regime notes keep situation 090's rate and value open.
  const bool regimeProprio = TransferenciaIcms == 1 || RegimeEspecial == 1;
  // A taxed code is never locked here. For an untaxed one, code "041" with TransferenciaIcms 1
  // locks whatever MostraMensagens says, while "090" stays open. With both regime arguments at 0,
  // it locks only when MostraMensagens is false.
  const bool trava = !tributado && ((!MostraMensagens && TransferenciaIcms == 0 && RegimeEspecial == 0) ||
                                    (regimeProprio && Cst != "090"));
  if (Aliquota) {
    if (trava) {
      Travado(Aliquota);
      ZeraCampo(Aliquota);
      // The value is zeroed only together with a locked rate; when no rate edit is passed, neither
      // is touched.
      ZeraCampo(Valor);
    } else {
      Aberto(Aliquota);
    }
  }

  if (Marca) {
    // Not the exact opposite of the lock above: an untaxed code with messages on and no special
    // regime leaves the rate open but disables the box.
    const bool habilita = tributado || (regimeProprio && Cst == "090");
    HabilitaMarca(Marca, habilita);
    LiberaPelaMarca(Valor, Marca, habilita);
  }
  return true;
}

// Unlike the ICMS check, a zero rate or value makes this one return false, and every refusal
// leaves before any control is changed.
bool ValidaCstIpi(const std::string& Cst, bool MostraMensagens, TDBEdit* Aliquota, TDBEdit* Valor, TDBCheckBox* Marca) {
  auto cst = NovaConsulta(
      "SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO "
      "FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO_SITUACAO_IPI");
  cst->ParamByName("CODIGO_SITUACAO_IPI").SetAsString(Cst);
  cst->Open();
  if (cst->IsEmpty()) {
    MostraErro("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
    return false;
  }
  // Only codes marked "E", for entry, are accepted; others are registered but refused with their
  // own message.
  if (cst->FieldByName("OPERACAO").AsString() != "E") {
    MostraErro("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
    return false;
  }
  const bool tributado = cst->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat() == 1;
  // A code can be taxed and still flagged as zero rate, in which case the checks for amounts above
  // zero do not apply.
  const bool tributadoComAliquota = tributado && cst->FieldByName("TRIBUTADO_ALIQUOTA_ZERO").AsFloat() != 1;

  if (MostraMensagens && tributadoComAliquota) {
    if (ValorDo(Aliquota) <= 0) {
      MostraErro("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
    if (ValorDo(Valor) <= 0) {
      MostraErro("O valor de IPI deve ser maior que zero. Por favor verifique!");
      return false;
    }
  }

  if (Aliquota) {
    // With messages on, the rate opens even for an untaxed code. Locking and zeroing happen only
    // with messages off and a code that carries no rate.
    if (MostraMensagens || tributadoComAliquota) {
      Aberto(Aliquota);
    } else {
      Travado(Aliquota);
      ZeraCampo(Aliquota);
      ZeraCampo(Valor);
    }
  }
  if (Marca) {
    // Depends on the code being taxed, not on its rate, so a taxed code flagged as zero rate can
    // still have its box ticked.
    HabilitaMarca(Marca, tributado);
    LiberaPelaMarca(Valor, Marca, tributado);
  }
  return true;
}

// Once the code is found, the tick boxes are updated even when the result is false. Only an
// unregistered code leaves all the controls as they were.
bool ValidaCstPisCofins(const std::string& Cst, bool MostraMensagens, TDBEdit* AliquotaPis, TDBEdit* ValorPis,
                        TDBEdit* AliquotaCofins, TDBEdit* ValorCofins, TDBCheckBox* MarcaPis,
                        TDBCheckBox* MarcaCofins) {
  auto cst = NovaConsulta(
      "SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO "
      "FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS");
  cst->ParamByName("CODIGO_SITUACAO_PIS_COFINS").SetAsString(Cst);
  cst->Open();
  if (cst->IsEmpty()) {
    MostraErro("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");
    return false;
  }
  // A null type becomes -1, which matches none of the types tested below and so gives no credit.
  const double tipo =
      cst->FieldByName("CODIGO_TIPO_TRIBUTACAO").IsNull() ? -1 : cst->FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat();
  const bool aliquotaZero = cst->FieldByName("TRIBUTADO_ALIQUOTA_ZERO").AsFloat() == 1;
  // Types 1 and 3 allow the credit boxes, but only type 1 has its rates and values checked.
  const bool comCredito = tipo == 1 || tipo == 3;

  // Running the checks in a lambda lets each one return early while the tick boxes further down
  // are still brought into line with the code.
  const auto resultado = [&]() -> bool {
    if (cst->FieldByName("OPERACAO").AsString() != "E") {
      MostraErro(
          "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
      return false;
    }
    if (MostraMensagens && tipo == 1 && !aliquotaZero) {
      // The two taxes are judged together: a PIS rate of 1.65 with a COFINS rate of 0 is refused.
      if (ValorDo(AliquotaPis) <= 0 || ValorDo(AliquotaCofins) <= 0) {
        MostraErro("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return false;
      }
      if (ValorDo(ValorPis) <= 0 || ValorDo(ValorCofins) <= 0) {
        MostraErro("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
        return false;
      }
    }
    TDBEdit* const campos[] = {AliquotaPis, ValorPis, AliquotaCofins, ValorCofins};
    // Type 2 and the zero-rate flag close all four edits, whatever MostraMensagens says. A type 1
    // code with the flag keeps its boxes available, yet a ticked box does not re-enable the value
    // edit, because releasing changes only read-only, colour and font.
    if (tipo == 2 || aliquotaZero) {
      for (TDBEdit* campo : campos) {
        if (!campo) continue;
        Travado(campo);
        ZeraCampo(campo);
      }
      return true;
    }
    // A type outside 1, 2 and 3 without the zero-rate flag is refused with no message.
    if (!comCredito) return false;
    for (TDBEdit* campo : campos)
      if (campo) Aberto(campo);
    return true;
  }();

  const std::pair<TDBCheckBox*, TDBEdit*> marcas[] = {{MarcaPis, ValorPis}, {MarcaCofins, ValorCofins}};
  // Runs after the edits were opened or locked, so the look given by the tick box is the final one
  // for the two value edits.
  for (const auto& [marca, valor] : marcas) {
    if (!marca) continue;
    HabilitaMarca(marca, comCredito);
    LiberaPelaMarca(valor, marca, comCredito);
  }
  return resultado;
}

// An unknown code and a code that is not for entry are told apart by their messages; both return
// false.
bool ValidaCfopEntrada(double Cfop) {
  auto cfop = NovaConsulta(
      "SELECT OPERACAO FROM NORVA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO");
  cfop->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(Cfop);
  cfop->Open();
  if (cfop->IsEmpty()) {
    MostraErro("É necessário informar um CFOP válido! Por favor verifique!");
    return false;
  }
  if (cfop->Fields(0).AsString() != "E") {
    MostraErro("O CFOP informado não é de Entrada! Por favor, verifique! ");
    return false;
  }
  return true;
}

bool ValidaTipoCreditoCfop(TDataAwareControl* Descricao, double Cfop, double TipoCredito) {
  // The join keeps only credit types linked to this CFOP, so a registered type without a link is
  // refused like an unknown one. The description must stay second in the select, as the shared
  // check reads it by position.
  return ValidaCreditoCfop(Descricao,
                           "SELECT /*PRG #1757*/ T.CODIGO_TIPO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                           "FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
                           "JOIN NORVA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO\n"
                           "WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_TIPO_CREDITO = :CODIGO",
                           Cfop, TipoCredito, "Tipo de Crédito não permitido para o CFOP ");
}

bool ValidaBaseCreditoCfop(TDataAwareControl* Descricao, double Cfop, double BaseCredito) {
  // The same check against the credit bases linked to the CFOP, with the same column order.
  return ValidaCreditoCfop(Descricao,
                           "SELECT /*PRG #1757*/ B.CODIGO_BASE_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                           "FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS B\n"
                           "JOIN NORVA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO\n"
                           "WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND B.CODIGO_BASE_CREDITO = :CODIGO",
                           Cfop, BaseCredito, "Base de Crédito não permitido para o CFOP ");
}

// Refuses only when the supplier's entity type is "F" and the tax code does not permit natural
// persons; a null permission counts as not permitted.
bool ValidaCstPisCofinsPessoaFisica(const std::string& Cst, double Fornecedor) {
  auto consulta = NovaConsulta(
      "SELECT E.TIPO_ENTIDADE, NVL(S.PERMITE_PESSOA_FISICA, 0) PERMITE_PESSOA_FISICA\n"
      "FROM NORVA_MAT.FORNECEDOR F\n"
      "JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
      "JOIN NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = :CST\n"
      "WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
  consulta->ParamByName("CST").SetAsString(Cst);
  consulta->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(Fornecedor);
  consulta->Open();
  // An unknown supplier or tax code yields no joined row and passes here, so this check does not
  // prove that either exists.
  if (consulta->IsEmpty() || consulta->Fields(0).AsString() != "F" || consulta->Fields(1).AsFloat() != 0) return true;
  Application->MessageBox("Situação Tributária " + Cst +
                              " de Pis/Cofins não permitida para pessoa física!\n"
                              "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de "
                              "Situação Tributária de Pis/Cofins.",
                          "..:: Atenção ::..", MB_ICONWARNING | MB_OK);
  return false;
}

// Base 1000, rate 18 and reduction 10 give a reduced base of 900, an ICMS of 162 and relief of 180
// - 162 = 18. The relief is taken from unrounded amounts and rounded once, with halves going to
// the even cent.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double Base, double Aliquota, double Reducao) {
  const double baseReduzida = Base - Base * Reducao / 100;
  const double valor = baseReduzida * Aliquota / 100;
  const double cheio = Base * Aliquota / 100;
  ValorIcms = RoundHalfEven(valor, 2);
  ValorDesonerado = RoundHalfEven(cheio - valor, 2);
}

// The plain product, left unrounded: 18 percent of 1000 is 180.
double DesoneracaoSobreBase(double Aliquota, double Base) { return Aliquota / 100 * Base; }

// Treats the merchandise value as net of tax and grosses it up first. 820 at 18 percent becomes
// 820 / 0.82 = 1000, of which 180 is the relief.
bool DesoneracaoPorDentro(double& Valor, double ValorMercadoria, double Aliquota) {
  // A rate of 100 would divide by zero and a higher one would turn the gross negative, so Valor is
  // left untouched and the caller must look at the result.
  if (Aliquota >= 100) return false;
  Valor = ValorMercadoria / (1 - Aliquota / 100) * (Aliquota / 100);
  return true;
}

// Grosses up as above, takes off the tax on the reduced base and then the merchandise itself. For
// 820, rate 18 and reduction 10, the factor is 1 - 0.18 * 0.9 = 0.838, the gross 1000 leaves 838,
// and the relief is 18. A reduction of 0 gives no relief; 100 gives the full 180.
bool DesoneracaoReduzida(double& Valor, double ValorMercadoria, double Aliquota, double Reducao) {
  if (Aliquota >= 100) return false;
  Valor = (1 - Aliquota / 100 * (1 - Reducao / 100)) * ValorMercadoria / (1 - Aliquota / 100) - ValorMercadoria;
  return true;
}

// Gathers candidates from up to three places in one statement and returns the form of the first by
// priority: a matching entry rule, then the material's fiscal classification, then the supplier.
std::string RetornaFormaCalculoDifal(const std::string& Cst, const std::string& UfOrigem, const std::string& UfDestino,
                                     double Fornecedor, double Material, double Categoria, double Natureza,
                                     double Enquadramento, double ClassificacaoFiscal, double Cfop,
                                     TDateTime DataEntrada) {
  auto config = NovaConsulta(
      "SELECT NVL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0) ATIVA_NOTA_ENTRADA_UNIFICADA, INICIO_IMPOSTO_ENTRADA_AUTO "
      "FROM NORVA.CONFIG_NORVA");
  config->Open();
  // The rules take part only when the switch is on and the start date is filled. That date is
  // tested for presence, not compared with DataEntrada.
  const bool regras =
      !config->IsEmpty() && !Trim(config->Fields(1).AsString()).empty() && config->Fields(0).AsFloat() > 0;

  // A filled rule column must equal the argument, unless the argument is empty.
  const auto casa = [](const std::string& coluna, const std::string& parametro) {
    // Zero or null on either side acts as a wildcard: a rule with no CFOP fits any note, and a
    // CFOP argument of 0 fits any rule.
    return " AND (NVL(R." + coluna + ", 0) = 0 OR R." + coluna + " = :" + parametro + " OR NVL(:" + parametro +
           ", 0) = 0)";
  };
  std::string sql = "SELECT FORMA FROM (\n";
  if (regras) {
    // ORDEM ranks rules by how specific they are, from 0 with all three columns filled to 7 with
    // none. A rule naming nature and fiscal classification gets 2 and beats one naming only the
    // classification, at 5. CFOP and tax code filter the rules but do not affect the rank; ties go
    // to the lowest key.
    sql +=
        "  SELECT R.DIFAL_FORMA_CALCULO FORMA,\n"
        "         CASE WHEN NVL(R.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(R.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0\n"
        "                   AND NVL(R.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 0\n"
        "              WHEN NVL(R.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(R.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 "
        "THEN 1\n"
        "              WHEN NVL(R.NATUREZA_ESTABELECIMENTO, 0) <> 0 AND NVL(R.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 2\n"
        "              WHEN NVL(R.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 AND NVL(R.ID_CLASSIFICACAO_FISCAL, 0) <> 0 "
        "THEN 3\n"
        "              WHEN NVL(R.NATUREZA_ESTABELECIMENTO, 0) <> 0 THEN 4\n"
        "              WHEN NVL(R.ID_CLASSIFICACAO_FISCAL, 0) <> 0 THEN 5\n"
        "              WHEN NVL(R.ENQUADRAMENTO_ESTABELECIMENTO, 0) <> 0 THEN 6\n"
        "              ELSE 7 END ORDEM,\n"
        "         R.ID_PARAMETRO_IMP_ENT_ICMS CHAVE\n"
        "  FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS R\n"
        "  WHERE R.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
        "    AND R.UF_ORIGEM = :UF_ORIGEM AND R.UF_DESTINO = :UF_DESTINO\n"
        "    AND ((TRUNC(:DATA_ENTRADA) >= TRUNC(NVL(R.DATA_INICIAL, SYSDATE)) OR (R.DATA_INICIAL IS NULL))\n"
        "    AND (TRUNC(:DATA_ENTRADA) <= TRUNC(NVL(R.DATA_FINAL, SYSDATE)) OR (R.DATA_FINAL IS NULL)))\n" +
        casa("NATUREZA_ESTABELECIMENTO", "NATUREZA") + casa("ENQUADRAMENTO_ESTABELECIMENTO", "ENQUADRAMENTO") +
        casa("ID_CLASSIFICACAO_FISCAL", "CLASSIFICACAO") + casa("CODIGO_NATUREZA_OPERACAO", "CFOP") +
        "\n    AND (NVL(R.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR R.CODIGO_SITUACAO_TRIBUTARIA = :CST"
        " OR NVL(:CST, '0') = '0')\n"
        "  UNION ALL\n";
  }
  // Ranks 9 and 10 sort after every rule, so these two serve as fallbacks. The classification
  // counts only when flagged as an exception.
  sql +=
      "  SELECT C.FORMA_CALCULO_DIFAL FORMA, 9 ORDEM, 0 CHAVE\n"
      "  FROM NORVA_MAT.MATERIAL M\n"
      "  JOIN NORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
      "  WHERE M.CODIGO_MATERIAL = :MATERIAL AND C.POSSUI_EXCECAO_REGRA_DIFAL = 1\n"
      "  UNION ALL\n"
      "  SELECT F.FORMA_CALCULO_DIFAL FORMA, 10 ORDEM, 0 CHAVE\n"
      "  FROM NORVA_MAT.FORNECEDOR F\n"
      "  WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR\n"
      ") FORMAS ORDER BY ORDEM, CHAVE";
  auto consulta = NovaConsulta(sql);
  // These parameters appear only in the rules block, so they are bound only when that block is in
  // the statement. The last two are always present.
  if (regras) {
    consulta->ParamByName("CATEGORIA").SetAsFloat(Categoria);
    consulta->ParamByName("UF_ORIGEM").SetAsString(UfOrigem);
    consulta->ParamByName("UF_DESTINO").SetAsString(UfDestino);
    consulta->ParamByName("DATA_ENTRADA").SetAsDateTime(DataEntrada);
    consulta->ParamByName("NATUREZA").SetAsFloat(Natureza);
    consulta->ParamByName("ENQUADRAMENTO").SetAsFloat(Enquadramento);
    consulta->ParamByName("CLASSIFICACAO").SetAsFloat(ClassificacaoFiscal);
    consulta->ParamByName("CFOP").SetAsFloat(Cfop);
    consulta->ParamByName("CST").SetAsString(Cst);
  }
  consulta->ParamByName("MATERIAL").SetAsFloat(Material);
  consulta->ParamByName("FORNECEDOR").SetAsFloat(Fornecedor);
  consulta->Open();
  // "U" is the default when no source gives a row; it is also the form that PartilhaDifal treats
  // as a single base.
  if (consulta->IsEmpty()) return "U";
  return consulta->Fields(0).AsString();
}

// The difference is absolute, so 18 and 12 give 6 in either order; PartilhaDifal relies on this
// when it passes the interstate rate first. A null rate counts as 0.
double DiferencialAliquota(const Variant& AliquotaIcms, const Variant& AliquotaOrigem) {
  auto consulta =
      NovaConsulta("SELECT ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0)) DIFERENCIAL FROM DUAL");
  // An empty rate still binds as a number.
  const auto vincula = [&](const char* nome, const Variant& valor) {
    TParam& parametro = consulta->ParamByName(nome);
    // The type is set before the value because a null carries no type of its own.
    parametro.DataType = ftFloat;
    parametro.SetValue(valor.IsNull() ? Variant::Null() : Variant(valor.AsFloat()));
  };
  vincula("ALIQUOTA_ICMS", AliquotaIcms);
  vincula("ALIQUOTA_ICMS_ORIGEM", AliquotaOrigem);
  consulta->Open();
  return consulta->Fields(0).AsFloat();
}

// The base is computed by the database package; an empty or null answer becomes 0.
double CalculaBaseDifal(const std::string& Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                        double AliquotaInterna, double LiberaBase, double BaseDigitada) {
  auto consulta = NovaConsulta(
      "SELECT NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
      "       :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ESTADO_ORIGEM, :P_ALIQUOTA_ICMS_INTERNO,\n"
      "       :P_LIBERA_BASE_DIF_ALIQUOTA, :P_BASE_DIFERENCIAL_ALIQUOTA) BASE FROM DUAL");
  consulta->ParamByName("P_FORMA_CALCULO_DIFAL").SetAsString(Forma);
  consulta->ParamByName("P_VALOR_MERCADORIA").SetAsFloat(ValorMercadoria);
  consulta->ParamByName("P_DIFERENCIAL_ALIQUOTA").SetAsFloat(Diferencial);
  consulta->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(AliquotaOrigem);
  consulta->ParamByName("P_ALIQUOTA_ICMS_INTERNO").SetAsFloat(AliquotaInterna);
  consulta->ParamByName("P_LIBERA_BASE_DIF_ALIQUOTA").SetAsFloat(LiberaBase);
  consulta->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(BaseDigitada);
  consulta->Open();
  return consulta->IsEmpty() || consulta->Fields(0).IsNull() ? 0 : consulta->Fields(0).AsFloat();
}

// The package takes the internal rate before the origin rate here, the reverse of the base
// function. Binding by name keeps each rate in its place, so the statement text is where the order
// matters.
double CalculaValorDifal(const std::string& Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                         double AliquotaInterna, double Base) {
  auto consulta = NovaConsulta(
      "SELECT NORVA_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(:P_FORMA_CALCULO_DIFAL, :P_VALOR_MERCADORIA,\n"
      "       :P_BASE_DIFERENCIAL_ALIQUOTA, :P_DIFERENCIAL_ALIQUOTA, :P_ALIQUOTA_ICMS_INTERNO,\n"
      "       :P_ALIQUOTA_ESTADO_ORIGEM) VALOR FROM DUAL");
  consulta->ParamByName("P_FORMA_CALCULO_DIFAL").SetAsString(Forma);
  consulta->ParamByName("P_VALOR_MERCADORIA").SetAsFloat(ValorMercadoria);
  consulta->ParamByName("P_BASE_DIFERENCIAL_ALIQUOTA").SetAsFloat(Base);
  consulta->ParamByName("P_DIFERENCIAL_ALIQUOTA").SetAsFloat(Diferencial);
  consulta->ParamByName("P_ALIQUOTA_ICMS_INTERNO").SetAsFloat(AliquotaInterna);
  consulta->ParamByName("P_ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(AliquotaOrigem);
  consulta->Open();
  return consulta->IsEmpty() || consulta->Fields(0).IsNull() ? 0 : consulta->Fields(0).AsFloat();
}

void CalculaDifal(const std::string& Forma, double& Valor, double& Base, double ValorMercadoria, double Diferencial,
                  double AliquotaOrigem, double AliquotaInterna, double LiberaBase, double BaseDigitada) {
  // Both outputs are cleared first, so if a query raises, the caller does not keep amounts from an
  // earlier calculation.
  Valor = 0;
  Base = 0;
  Base =
      CalculaBaseDifal(Forma, ValorMercadoria, Diferencial, AliquotaOrigem, AliquotaInterna, LiberaBase, BaseDigitada);
  // Needs the base just computed, so the two calls cannot be swapped.
  Valor = CalculaValorDifal(Forma, ValorMercadoria, Diferencial, AliquotaOrigem, AliquotaInterna, Base);
}

// Splits the differential between the destination and origin states and works out the poverty fund
// amount. All amounts derive from Base; ValorMercadoria is only tested for being positive. Valores
// is reset first, so after a refusal it holds just the normalised share and fund percentages.
TResultadoPartilhaDifal PartilhaDifal(const std::string& Forma, double ValorMercadoria, double Base,
                                      double AliquotaInterestadual, double AliquotaDestino, double Reducao,
                                      double Pobreza, double Partilha, TPartilhaDifal& Valores) {
  const double A = Base, i = AliquotaInterestadual, d = AliquotaDestino, R = Reducao;
  Valores = TPartilhaDifal{};
  // A share of 0 means the whole amount goes to the destination. A negative one passes through
  // here and is refused by the check on P.
  Valores.Partilha = Partilha == 0 ? 100 : Partilha;
  Valores.Pobreza = Pobreza <= 0 ? 0 : Pobreza;
  const double P = Valores.Partilha, F = Valores.Pobreza;
  // Keeping d below 100 also guarantees that the fallback divisor further down, 1 - d / 100, stays
  // above zero.
  if (d <= 0 || d >= 100 || i <= 0 || P <= 0) return TResultadoPartilhaDifal::SemAliquotas;
  if (ValorMercadoria <= 0) return TResultadoPartilhaDifal::SemMercadoria;

  // The double base rounds as the forms' RedondaValores, the interstate ICMS and the single
  // base by a two-digit step; both send halves to the even cent.
  const auto cents = [](double x) { return RedondaValores(x, 2); };
  const auto centsUnica = [](double x) { return RoundHalfEven(x, 2); };
  const double dif = DiferencialAliquota(Variant(i), Variant(d));
  // The last two zeros pass no released base and no typed base to the package.
  const double base0 = CalculaBaseDifal(Forma, A, dif, i, d, 0, 0);
  const double valor0 = CalculaValorDifal(Forma, A, dif, i, d, base0);
  const double proprio = centsUnica(i * A / 100);  // the interstate ICMS
  if (Forma == "U") {
    Valores.BaseDestino = base0;
    double r = base0, B = valor0;
    // With base0 and A at 1000, R 10, d 18 and i 12, the reduced base is 900 and B = 162 - 120 =
    // 42. BaseDestino still reports the unreduced 1000.
    if (R > 0) {
      r = Redonda(base0 - R * base0 / 100, 2);
      B = centsUnica(d / 100 * r) - proprio;
    }
    Valores.ValorDestino = centsUnica(P / 100 * B);
    Valores.ValorInicio = centsUnica(B * (100 - P) / 100);
    // In this form the fund is taken on the reduced base and is not deducted from the
    // differential: 2 percent of 900 is 18.
    Valores.ValorPobreza = F <= 0 ? 0 : centsUnica(F / 100 * r);
    return TResultadoPartilhaDifal::Calculada;
  }
  double B = valor0;
  // With neither reduction nor fund, the package's own base and value are used as they came.
  if (R <= 0 && F <= 0) {
    Valores.BaseDestino = base0;
  } else {
    // Rebuilds the base by removing the interstate ICMS and grossing up at the internal rate plus
    // the fund. With A 1000, i 12, d 18, F 2 and no reduction, G is 880, J is 0.20, L is 1100 and
    // B = 220 - 120 = 100.
    double G = cents(A - proprio);
    if (R > 0) G = cents(G - R * G / 100);
    double J = (F + d) / 100;
    // Rate and fund together can reach 100 percent, which would make the divisor zero or negative.
    // With d 99 and F 2, J falls from 1.01 back to 0.99.
    if (J >= 1) J = d / 100;
    const double L = cents(G / (1 - J));
    Valores.BaseDestino = L;
    B = cents(J * L) - proprio;
  }
  // The fund is taken on Base, not on the grossed-up L, and comes out of B before the split. In
  // the example above it is 20, which leaves 80 to share.
  Valores.ValorPobreza = F <= 0 ? 0 : cents(F / 100 * A);
  Valores.ValorDestino = cents((B - Valores.ValorPobreza) * P / 100);
  // The origin's part is what remains, so the three amounts add up to B. With a share of 60, the
  // 80 splits into 48 and 32.
  Valores.ValorInicio = cents(B - Valores.ValorPobreza - Valores.ValorDestino);
  return TResultadoPartilhaDifal::Calculada;
}
