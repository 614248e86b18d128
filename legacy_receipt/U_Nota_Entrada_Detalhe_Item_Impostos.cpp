// The CFOP exit and the tax recomputation by the item's three tax situations; the handlers
// of the tax fields, release boxes and DIFAL the form declares but does not yet drive are
// empty here.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// A tax field enabled white or locked in the given colour.
void Habilita(TWinControl* c, bool habilita, TColor desabilitada = clInactiveBorder) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitada);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::DBEdit18Exit(TObject*) {
  TQuery& item = Item();
  TQuery& nota = Nota();
  TField& cfop = item.FieldByName("CODIGO_NATUREZA_OPERACAO");
  auto recusa = [this](const std::string& mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
    Abort();
  };
  // 2.
  if (cfop.IsNull() || cfop.AsString().empty()) {
    if (Editando(item)) cfop.Clear();
    Abort();
  }
  const double codigo = cfop.AsFloat();
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
  // 3. The CFOP's PIS/COFINS credit base and type.
  if (!paraguai) {
    if (!ValidaCfopEntrada(codigo)) {
      if (DBEdit18->CanFocus()) DBEdit18->SetFocus();
      Abort();
    }
    TQuery credito("Q_BaseCreditoCFOP");
    credito.DatabaseName = "Data_Base";
    credito.SQL.SetText("SELECT /*PRG# 6775*/ B.CODIGO_BASE_CREDITO, BP.DESCRICAO DESCRICAO_BASE_CREDITO,\n"
                        "       T.CODIGO_TIPO_CREDITO, TP.DESCRICAO DESCRICAO_TIPO_CREDITO\n"
                        "  FROM (SELECT MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM NORVA_FIS.BASE_CREDITO_CFOP\n"
                        "         WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) B\n"
                        "  CROSS JOIN (SELECT MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM NORVA_FIS.TIPO_CREDITO_CFOP\n"
                        "               WHERE CODIGO_NATUREZA_OPERACAO = :CFOP) T\n"
                        "  LEFT JOIN NORVA_FIS.BASE_CREDITO_PIS_COFINS BP ON BP.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO\n"
                        "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_PIS_COFINS TP ON TP.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO");
    credito.ParamByName("CFOP").SetAsFloat(codigo);
    credito.Open();
    if (credito.IsEmpty() || credito.FieldByName("CODIGO_BASE_CREDITO").IsNull() ||
        credito.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      if (!Editando(item)) item.Edit();
      for (const char* campo : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        if (TField* f = item.FindField(campo)) f->Clear();
      recusa("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, "
             "para o CFOP " + FormatFloat("0", codigo) + "! Por favor, verifique!");
    }
    if (!Editando(item)) item.Edit();
    const bool mudou = Cfop_Old != codigo;
    if (mudou || item.FieldByName("CODIGO_BASE_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_BASE_CREDITO").SetValue(credito.FieldByName("CODIGO_BASE_CREDITO").Value());
      item.FieldByName("DESCRICAO_BASE_CREDITO").SetValue(credito.FieldByName("DESCRICAO_BASE_CREDITO").Value());
    }
    if (mudou || item.FieldByName("CODIGO_TIPO_CREDITO").IsNull()) {
      item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(credito.FieldByName("CODIGO_TIPO_CREDITO").Value());
      item.FieldByName("DESCRICAO_TIPO_CREDITO").SetValue(credito.FieldByName("DESCRICAO_TIPO_CREDITO").Value());
    }
  }
  Cfop_Old = codigo;
  // 4. The nature against the states of company and partner.
  TQuery natureza("Q_NaturezaCfop");
  natureza.DatabaseName = "Data_Base";
  natureza.SQL.SetText("SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM NORVA_MAT.NATUREZA_OPERACAO\n"
                       " WHERE CODIGO_NATUREZA_OPERACAO = :CFOP");
  natureza.ParamByName("CFOP").SetAsFloat(codigo);
  natureza.Open();
  if (natureza.IsEmpty()) recusa("CFOP inexistente !");
  if (Num(nota, "EH_FRETE") == 0) {
    const std::string tipo = natureza.FieldByName("TIPO_NATUREZA").AsString();
    const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
    const std::string ufParte = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    if (!paraguai && ufEmpresa == ufParte && tipo != "DE")
      recusa("Não pode utilizar este CFOP, pois não é de Dentro do Estado!");
    if (!paraguai && ufParte == "EX" && tipo != "EI")
      recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    if (!paraguai && ufEmpresa != ufParte && ufParte != "EX" && tipo != "FE")
      recusa("Não pode utilizar este CFOP, pois não é Fora do Estado!");
    if (!Editando(item)) item.Edit();
    item.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(natureza.FieldByName("NOME").Value());
  }
  // 5.
  Valor_Unitario(this);
  CFOP_new = codigo;
}

void TF_Nota_Entrada_Detalhe_Item::verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                                                     const std::string& situacao_pis_cofins, bool,
                                                     bool, bool, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                     bool atualiza_base_pis_cofins, bool atualiza_base_iss,
                                                     bool atualiza_valor_pis, bool atualiza_valor_cofins,
                                                     bool atualiza_valor_iss) {
  TQuery& nota = Nota();
  TQuery& item = Item();
  // 1.
  if (!executaVerificaSituacao || nota.FieldByName("SITUACAO").AsString() == "F" || !Editando(item)) return;
  AbreCategoria();
  // 2.
  const double inicial = Num(Q_Categoria, "NOTA_TRANSFERENCIA_ICMS") == 1 &&
                                 item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString() == "090"
                             ? Num(item, "ICMS")
                             : 0;
  // 3.
  TQuery s("Q_Situacoes");
  s.DatabaseName = "Data_Base";
  s.SQL.SetText(
      "SELECT /*PRG #1757*/\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) TIPO_ICMS,\n"
      "  (SELECT NVL(SUBSTITUICAO_TRIBUTARIA, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) ST,\n"
      "  (SELECT NVL(CODIGO_TIPO_REDUCAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) REDUCAO,\n"
      "  (SELECT NVL(DIFERIMENTO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :ICMS) DIFERIMENTO,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :IPI) TIPO_IPI,\n"
      "  (SELECT NVL(CODIGO_TIPO_TRIBUTACAO, 0) FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      "    WHERE CODIGO_SITUACAO_PIS_COFINS = :PIS) TIPO_PIS\n"
      "  FROM DUAL");
  s.ParamByName("ICMS").SetAsString(situacao_icms);
  s.ParamByName("IPI").SetAsString(situacao_ipi);
  s.ParamByName("PIS").SetAsString(situacao_pis_cofins);
  s.Open();
  const double tipoIcms = Num(s, "TIPO_ICMS"), st = Num(s, "ST"), reducao = Num(s, "REDUCAO"),
               diferimento = Num(s, "DIFERIMENTO"), tipoIpi = Num(s, "TIPO_IPI"), tipoPis = Num(s, "TIPO_PIS");
  // 4. Rate difference only for CFOPs from another state.
  {
    const Variant natureza = item.FieldByName("CODIGO_NATUREZA_OPERACAO").IsNull()
                                 ? Variant::Null()
                                 : BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "TIPO_NATUREZA", "CODIGO_NATUREZA_OPERACAO",
                                              "", item.FieldByName("CODIGO_NATUREZA_OPERACAO").Value());
    const bool fe = !natureza.IsNull() && natureza.AsString() == "FE";
    Habilita(DBEdit45, false);
    Habilita(DBEdit37, fe);
  }
  // 5.
  if (tipoIcms != 1) {
    Habilita(DBEdit16, false);
    item.FieldByName("ICMS").SetAsFloat(inicial);
    item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  } else if (reducao != 0) {
    Habilita(DBEdit16, true);
  } else {
    Habilita(DBEdit16, false);
    if (item.State() == dsEdit) item.FieldByName("REDUCAO_ICMS").SetAsFloat(0);
  }
  // 6.
  for (TDBEdit* e : {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST}) Habilita(e, st == 1);
  GBAproveitamentoCreditoICMSST->SetEnabled(st == 1);
  GBSemAproveitamentoCreditoICMSST->SetEnabled(st != 1);
  if (st == 1) {
    DBLCBFormatoICMSST->SetEnabled(false);
    for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
      Habilita(e, false);
    item.FieldByName("FORMATO_ICMS_ST_RETIDO").Clear();
    for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
      item.FieldByName(c).SetAsFloat(0);
  } else {
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
      item.FieldByName(c).SetAsFloat(0);
    DBLCBFormatoICMSST->SetEnabled(true);
    Habilita(DbEdtValorSAproveitamentoICMSST, true);
    const double formato = Num(item, "FORMATO_ICMS_ST_RETIDO");
    const bool retido = formato == 1 || formato == 2;
    for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST}) Habilita(e, retido);
    if (retido && Num(item, "VALOR_ICMS_ST_RETIDO") == 0) item.FieldByName("VALOR_ICMS_ST").SetAsFloat(0);
  }
  // 7.
  Habilita(edtIcmsDiferido, diferimento == 1, clMenu);
  if (diferimento != 1) item.FieldByName("ICMS_DIFERIDO").SetAsFloat(0);
  // 9.-13. The bases and values the caller asked for; the situations zero what they exclude.
  const double d = Num(item, "DESPESAS_ACESSORIAS"), n = Num(item, "DESCONTO_NOTA");
  const bool semDesconto = Num(item, "NAO_CONSIDERA_DESCONTO") == 1;
  const double mercadoria = Num(item, "VALOR_MERCADORIA"), frete = Num(item, "VALOR_FRETE");
  if (tipoIpi == 1) {
    if (atualiza_base_ipi)
      item.FieldByName("BASE_CALCULO_IPI").SetAsFloat(mercadoria + d - (semDesconto ? 0 : n) + frete);
    if (atualiza_valor_ipi) item.FieldByName("VALOR_IPI_NFE").SetAsFloat(Num(item, "IPI") * Num(item, "BASE_CALCULO_IPI") / 100);
  } else {
    item.FieldByName("IPI").SetAsFloat(0);
    if (atualiza_base_ipi)
      item.FieldByName("BASE_CALCULO_IPI")
          .SetAsFloat(mercadoria + d - (semDesconto ? 0 : n) + Num(item, "VALOR_IPI") + frete);
    if (atualiza_valor_ipi) item.FieldByName("VALOR_IPI_NFE").SetAsFloat(0);
  }
  if (atualiza_base_pis_cofins && Num(nota, "CATEGORIA_NOTA_COMPLEMENTO") == 0) {
    item.FieldByName("BASE_CALCULO_PIS").SetAsFloat(mercadoria + d - n + frete);
    item.FieldByName("BASE_CALCULO_COFINS").SetAsFloat(mercadoria + d - n + frete);
  }
  if (tipoPis == 1 || tipoPis == 3) {
    if (atualiza_valor_pis)
      item.FieldByName("VALOR_PIS_NFE").SetAsFloat(Num(item, "ALIQUOTA_PERCENTUAL_PIS") * Num(item, "BASE_CALCULO_PIS") / 100);
    if (atualiza_valor_cofins) {
      if (Num(item, "VALOR_ICMS_DESTACADO_NFE") == 0)
        item.FieldByName("BASE_CALCULO_COFINS").SetValue(item.FieldByName("BASE_CALCULO_PIS").Value());
      item.FieldByName("VALOR_COFINS_NFE")
          .SetAsFloat(Num(item, "ALIQUOTA_PERCENTUAL_COFINS") * Num(item, "BASE_CALCULO_COFINS") / 100);
    }
  } else {
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
      item.FieldByName(c).SetAsFloat(0);
  }
  if (atualiza_base_iss) item.FieldByName("BASE_CALCULO_ISS").SetAsFloat(mercadoria + d - (semDesconto ? 0 : n));
  if (atualiza_valor_iss)
    item.FieldByName("VALOR_ISS").SetAsFloat(Num(item, "ALIQUOTA_ISS") * Num(item, "BASE_CALCULO_ISS") / 100);
}

void TF_Nota_Entrada_Detalhe_Item::chkLiberadoICMSClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::CKLIBERABASEDIFClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::DBEdit20Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::DBEdit38Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::DBEdit51Exit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::DBEditRubroExit(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::dbCheckImprimeObsLivrosClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::HabilitaIcmsDestacado(int) {}
void TF_Nota_Entrada_Detalhe_Item::HabilitaObservacaoLivros(bool) {}
void TF_Nota_Entrada_Detalhe_Item::HabilitaAbaDifal() {}
void TF_Nota_Entrada_Detalhe_Item::AtualizaIcmsDestacado() {}
void TF_Nota_Entrada_Detalhe_Item::TotalizaPrevidencia() {}
void TF_Nota_Entrada_Detalhe_Item::chkPossuiContribuicaoClick(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::AtualizaDiferencialAliquota() {}
void TF_Nota_Entrada_Detalhe_Item::MarcaDifAutomatico() {}
void TF_Nota_Entrada_Detalhe_Item::CalculaDiferencialAliquota() {}
void TF_Nota_Entrada_Detalhe_Item::TabSheet2Show(TObject*) {}
void TF_Nota_Entrada_Detalhe_Item::Base_Depreciacao_Bem() {}
