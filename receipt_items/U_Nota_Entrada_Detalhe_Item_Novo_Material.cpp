// What was received: the material (its master data, the automatic entry-tax rules, the
// default warehouse, cost discount, lots and direct application), the supplier's own code,
// the purchase quantity and unit, and the warehouse.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "receipt_items/rotinas/U_MsgRegraNaoLocalizada.h"
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"
#include "receipt_items/rotinas/aplicacao_direta.h"
#include "receipt_items/rotinas/unidade_item.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <vector>

namespace {

// A rule element (a text or a number) read as a flag: its integer, 0 for anything that is not a number.
int ElementoInteiro(const Variant& v) {
  if (v.IsNull()) return 0;
  double d = 0;
  return TryStrToFloat(Trim(v.AsString()), d) ? static_cast<int>(d) : 0;
}

// Blank text counts as empty but "0" does not. This is what lets a code such as "00" be applied
// where a test for a number above zero would drop it.
bool ElementoVazio(const Variant& v) { return v.IsNull() || Trim(v.AsString()).empty(); }
// Null, blank and text that is not a number all give 0, so callers cannot tell a missing element
// from a real zero.
double ElementoNumero(const Variant& v) {
  double d = 0;
  return !v.IsNull() && TryStrToFloat(Trim(v.AsString()), d) ? d : 0;
}

// A control's own enter and exit handlers, as if the clerk had passed through it.
void Entra(TControl* c) {
  // Does nothing for a control without the handler or one that is not a window control. The focus
  // does not move.
  if (auto* w = dynamic_cast<TWinControl*>(c); w && w->OnEnter) w->OnEnter(w);
}
void Sai(TControl* c) {
  if (auto* w = dynamic_cast<TWinControl*>(c); w && w->OnExit) w->OnExit(w);
}

}  // namespace

// The fields the automatic entry-tax rules fill, in the order they are cleared, locked and
// coloured: control, column, lookup button, description column.
struct TCampoRegra {
  TControl* Controle;
  const char* Coluna;
  // Null when the field has no lookup button, as with ICMS; users of the table test it first.
  TControl* Botao;
  // Null when the column has no description beside it. Where it exists, it is cleared along with
  // the code.
  const char* Descricao;
};

// The table is built on each call from the form's current pointers. A row added here is cleared,
// locked and coloured by the three methods below without further change, but filling it from a
// rule takes a separate row in AplicaRegrasImpostoEntrada.
static std::vector<TCampoRegra> CamposRegra(TF_Nota_Entrada_Detalhe_Item_Novo& f) {
  return {
      {f.DBEdit18, "CODIGO_NATUREZA_OPERACAO", f.b_cfop, "DESCRICAO_NATUREZA_OPERACAO"},
      {f.DBEdit20, "CODIGO_SITUACAO_TRIBUTARIA", f.b_STributaria, "DESCRICAO_SITUACAO_TRIBUTARIA"},
      {f.DBEdit4, "ICMS", nullptr, nullptr},
      {f.DBEdit16, "REDUCAO_ICMS", nullptr, nullptr},
      {f.edtIcmsDiferido, "ICMS_DIFERIDO", nullptr, nullptr},
      {f.DBEdit45, "DIFERENCIAL_ALIQUOTA", nullptr, nullptr},
      {f.DBEdit37, "ALIQUOTA_ICMS_INTERNO", nullptr, nullptr},
      {f.DbEdtAliquotaRedAproveitamentoICMSST, "ALIQUOTA_REDUCAO_ICMS_ST", nullptr, nullptr},
      {f.DbEdtAliquotaAproveitamentoICMSST, "ALIQUOTA_ICMS_ST", nullptr, nullptr},
      {f.Edt_AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", nullptr, nullptr},
      {f.DBLCBFormatoICMSST, "FORMATO_ICMS_ST_RETIDO", nullptr, nullptr},
      {f.DBEdit38, "SITUACAO_TRIBUTARIA_IPI", f.SpeedButton11, "DESCRICAO_SITUACAO_IPI"},
      {f.DBEdit5, "IPI", nullptr, nullptr},
      {f.DBEdit49, "CODIGO_BASE_CREDITO", f.b_base_credito, "DESCRICAO_BASE_CREDITO"},
      {f.DBEdit50, "CODIGO_TIPO_CREDITO", f.b_tipo_credito, "DESCRICAO_TIPO_CREDITO"},
      {f.DBEdit51, "SITUACAO_TRIBUTARIA_PIS", f.b_sit_pis_cofins, "descricao_situacao_pis_cofins"},
      {f.DBEdit53, "ALIQUOTA_PERCENTUAL_PIS", nullptr, nullptr},
      {f.DBEdit54, "ALIQUOTA_PERCENTUAL_COFINS", nullptr, nullptr},
      {f.DBEdit55, "CREDITO_PRESUMIDO_PIS_COFINS", nullptr, nullptr},
  };
}

// Used when a rule is missing or its search fails: it empties the columns as well as locking them,
// so no half-filled set of taxes stays behind. The credit boxes are not touched here.
void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaImpostosEntrada() {
  for (const TCampoRegra& c : CamposRegra(*this)) {
    MainTable->FieldByName(c.Coluna).Clear();
    if (c.Descricao) MainTable->FieldByName(c.Descricao).Clear();
    c.Controle->SetEnabled(false);
    if (c.Botao) c.Botao->SetEnabled(false);
  }
  CorCamposImpostoEntrada(clBtnFace);
}

// Locks the same fields as LimpaImpostosEntrada but keeps their values, and locks the credit boxes
// too.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaImpostosEntrada() {
  for (const TCampoRegra& c : CamposRegra(*this)) {
    c.Controle->SetEnabled(false);
    if (c.Botao) c.Botao->SetEnabled(false);
  }
  // These six boxes are not part of CamposRegra, so they have to be locked separately.
  for (TControl* c : std::initializer_list<TControl*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
    c->SetEnabled(false);
  CorCamposImpostoEntrada(clBtnFace);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposImpostoEntrada(TColor Cor) {
  // The ICMS ST format combo keeps its own colour, though it is in the table for clearing and
  // locking. DBText13 is the reverse case: it is coloured with the others without being in the
  // table.
  for (const TCampoRegra& c : CamposRegra(*this))
    if (c.Controle != DBLCBFormatoICMSST) c.Controle->SetColor(Cor);
  DBText13->SetColor(Cor);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SituacaoMaterial(const std::string& CodigoMaterial, std::string& Situacao) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ SITUACAO FROM NORVA_MAT.MATERIAL WHERE TO_CHAR(CODIGO_MATERIAL) = :CODIGO_MATERIAL");
  q->ParamByName("CODIGO_MATERIAL").SetAsString(CodigoMaterial);
  q->Open();
  // An unknown material and one without a status both come back as an empty string, so a caller
  // cannot tell them apart by this result.
  Situacao = q->IsEmpty() ? std::string{} : q->FieldByName("SITUACAO").AsString();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraMaterial(double CodigoMaterial, double SequencialNota) {
  return ExisteCompraAprovada(CodigoMaterial, SequencialNota);
}

// Counts the material's products in any unit, but requires one in the material's own unit with
// QUANTIDADE_CAIXA 1. With three products, one of them being that base product, the result is 3;
// without a base product the join finds nothing and the result is 0. COUNT returns a row in both
// cases, so no empty test is needed.
double TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosMaterial() {
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ COUNT(*) PRODUTO FROM NORVA_VEN.PRODUTO P\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "  JOIN NORVA_VEN.PRODUTO P2 ON P2.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
      "       AND P2.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA AND P2.QUANTIDADE_CAIXA = 1\n"
      " WHERE P.CODIGO_MATERIAL = :P_CODIGO_MATERIAL");
  q->ParamByName("P_CODIGO_MATERIAL").SetAsFloat(Num(*MainTable, "CODIGO_MATERIAL"));
  q->Open();
  return q->FieldByName("PRODUTO").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  ConfereAplicacaoDireta(*MainTable, cbTipoAplicacao, Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  // Passes F3 to the button's own handler, provided the button is enabled, so the key opens
  // nothing that a click could not.
  if (Key == VK_F3 && b_fornecedor->Enabled() && b_fornecedor->OnClick) b_fornecedor->OnClick(b_fornecedor);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_almoxarifado->Enabled() && b_almoxarifado->OnClick) b_almoxarifado->OnClick(b_almoxarifado);
}

// Runs on leaving the material. A changed row first takes the master data, then the tax rules are
// applied if they are automatic, and last the form is adjusted. Several steps end in Abort or an
// early return, so later steps can rely on what the earlier ones established.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit(TObject*) {
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  const double material = Num(item, "CODIGO_MATERIAL");
  const bool novo = item.State() == dsInsert;
  // Stays 0 if the next block is skipped or finds no entity. The IPI and PIS/COFINS rule searches
  // receive it.
  double entidade = 0;

  // 1. Master data of a changed row.
  if (!item.FieldByName("CODIGO_MATERIAL").IsNull() && RegistroAlterado(MainTable)) {
    auto existe = NovaConsulta("SELECT 1 FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :P_CODIGO_MATERIAL");
    existe->ParamByName("P_CODIGO_MATERIAL").SetAsFloat(material);
    existe->Open();
    // Abort leaves the handler before the item has been written to, so an unknown code brings no
    // master data with it.
    if (existe->IsEmpty()) {
      MessageDlg("Código Informado não é um material cadastrado!", mtError, {mbOK});
      if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
      Abort();
    }
    std::string situacao;
    // The status query compares text, so the code is formatted without decimals first: 1234
    // becomes "1234". Status "B" gives a message and the entry goes on.
    SituacaoMaterial(FormatFloat("0", material), situacao);
    if (situacao == "B")
      MessageDlg("Código informado pertence a um material Bloqueado, verifique!", mtInformation, {mbOK});

    // A note comes from a supplier or, when CODIGO_FORNECEDOR is 0, from a client. The same test
    // chooses both the query and the code put into :CODIGO, so the two conditions must change
    // together.
    auto ent = NovaConsulta(
        Num(nota, "CODIGO_FORNECEDOR") != 0
            ? "SELECT /*PRG #1757*/ E.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F"
              " LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE F.CODIGO_FORNECEDOR = :CODIGO"
            : "SELECT /*PRG #1757*/ E.ID_ENTIDADE FROM NORVA_FIN.CLIENTE C"
              " LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CODIGO_CLIENTE = :CODIGO");
    ent->ParamByName("CODIGO").SetAsFloat(Num(nota, "CODIGO_FORNECEDOR") != 0 ? Num(nota, "CODIGO_FORNECEDOR")
                                                                              : Num(nota, "CODIGO_CLIENTE"));
    ent->Open();
    if (!ent->IsEmpty()) entidade = ent->FieldByName("ID_ENTIDADE").AsFloat();

    // The two bulletin descriptions are read as MAX subqueries, not joins, so several bulletin
    // items cannot multiply the material's row. The left join keeps a material that has no fiscal
    // classification.
    auto m = NovaConsulta(
        "SELECT /*PRG #1757*/ M.*, CF.CODIGO_NCM, NORVA.SO_NUMERO(CF.CODIGO_NCM) NCM_DIGITOS,\n"
        "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_VEN.PRODUTO P, NORVA_VEN.COMPOSICAO C WHERE P.CODIGO_MATERIAL ="
        " M.CODIGO_MATERIAL AND C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) THEN 1 ELSE 0 END POSSUI_COMPOSICAO,\n"
        "       (SELECT MAX(P.DESCRICAO_EXPORTACAO) FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B,"
        " NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.PRODUTO P, NORVA_VEN.CONTAINER_PRODUTO CP\n"
        "         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND BI.ID_BOLETIM_OCORRENCIA_DEV ="
        " B.ID_BOLETIM_OCORRENCIA_DEV AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL ="
        " M.CODIGO_MATERIAL AND CP.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND CP.SEQUENCIAL_PRODUTO ="
        " P.SEQUENCIAL_PRODUTO) DESC_EXPORTACAO,\n"
        "       (SELECT MAX(P.DESCRICAO_FATURAMENTO) FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B,"
        " NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI, NORVA_VEN.PRODUTO P\n"
        "         WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND BI.ID_BOLETIM_OCORRENCIA_DEV ="
        " B.ID_BOLETIM_OCORRENCIA_DEV AND P.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL ="
        " M.CODIGO_MATERIAL) DESCRICAO_FATURAMENTO_BO\n"
        "  FROM NORVA_MAT.MATERIAL M LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CF"
        " ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    m->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Num(nota, "SEQUENCIAL_NOTA_ENTRADA"));
    m->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
    m->Open();
    if (!m->IsEmpty()) {
      TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
      // The detail form may not exist and its bulletin query may be closed or empty, so these are
      // tested in this order before the id is read.
      const bool boletim = detalhe && detalhe->Q_BO.Active() && !detalhe->Q_BO.IsEmpty() &&
                           detalhe->Q_BO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").AsFloat() > 0;
      std::string nome = m->FieldByName("NOME").AsString();
      // For a note with a return bulletin the export description comes first, then the billing
      // description, and the material's own name is the fallback. Without a bulletin the name is
      // used directly.
      if (boletim && !Texto(*m, "DESC_EXPORTACAO").empty())
        nome = Texto(*m, "DESC_EXPORTACAO");
      else if (boletim && !Texto(*m, "DESCRICAO_FATURAMENTO_BO").empty())
        nome = Texto(*m, "DESCRICAO_FATURAMENTO_BO");
      item.FieldByName("NOME_MATERIAL").SetAsString(nome);
      const std::string unidade = m->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString();
      item.FieldByName("UNIDADE_ENTRADA").SetAsString(unidade);
      item.FieldByName("DESC_UNIDADE_ENTRADA")
          .SetValue(BuscaCampo("NORVA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "", Variant(unidade)));
      item.FieldByName("DESTACA_IPI_BASE_CALCULO_ICMS")
          .SetValue(m->FieldByName("DESTACA_IPI_BASE_CALCULO_ICMS").Value());
      item.FieldByName("CODIGO_NCM").SetValue(m->FieldByName("CODIGO_NCM").Value());
      item.FieldByName("NCM").SetValue(m->FieldByName("NCM_DIGITOS").Value());
      item.FieldByName("POSSUI_COMPOSICAO").SetValue(m->FieldByName("POSSUI_COMPOSICAO").Value());
      item.FieldByName("ID_CLASSIFICACAO_FISCAL").SetValue(m->FieldByName("ID_CLASSIFICACAO_FISCAL").Value());
      // Changes how the quantity is shown, not what is stored: two decimals for a material whose
      // product has a composition, none for the others.
      item.FieldByName("QUANTIDADE_CAIXA").DisplayFormat =
          m->FieldByName("POSSUI_COMPOSICAO").AsInteger() != 0 ? ",0.00" : ",0";
    }

    // 1.4 Companies outside Brazil take the material's IVA parameters.
    if (F_Nota_Entrada_Novo->Q_ConfigNorva().FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860) {
      // The five IVA columns are required together, so a material with one of them missing yields
      // no row and is reported as having no parameters.
      auto iva = NovaConsulta(
          "SELECT /*PRG #1757*/ IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA"
          " FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND IVA_CODIGO_CFOP IS NOT NULL"
          " AND IVA_RUBRO IS NOT NULL AND IVA_INCISO IS NOT NULL AND IVA_CAIXA IS NOT NULL"
          " AND IVA_ALIQUOTA IS NOT NULL");
      iva->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
      iva->Open();
      if (!iva->IsEmpty()) {
        item.FieldByName("CODIGO_NATUREZA_OPERACAO").SetValue(iva->FieldByName("IVA_CODIGO_CFOP").Value());
        item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(iva->FieldByName("IVA_RUBRO").Value());
        item.FieldByName("IVA_INCISO").SetValue(iva->FieldByName("IVA_INCISO").Value());
        item.FieldByName("IVA_CAIXA").SetValue(iva->FieldByName("IVA_CAIXA").Value());
        item.FieldByName("ICMS").SetValue(iva->FieldByName("IVA_ALIQUOTA").Value());
        // Setting the operation code from code does not fire its exit handler, so it is run by
        // hand. The edit and its button are locked afterwards, because the code now comes from the
        // material.
        DBEdit18Exit(DBEdit18);
        DBEdit18->SetEnabled(false);
        b_cfop->SetEnabled(false);
      } else {
        // This branch informs and moves the focus back without aborting, so the steps below still
        // run.
        MessageDlg("ATENÇÃO! \nO Produto informado " + FormatFloat("0", material) + " - " +
                       item.FieldByName("NOME_MATERIAL").AsString() +
                       "\n não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!",
                   mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
      }
    }

    // 1.5 and 1.6 The purchase unit and the unit list.
    TomaUnidadesMaterial(item, Q_Unidade, Num(nota, "SEQUENCIAL_NOTA_ENTRADA"), material, false);

    // 1.7 The default warehouse of a new item.
    if (novo && material != 0) {
      // Fetches the candidates in one row: the material's own warehouse, whether that one belongs
      // to the note's company, and the lowest-numbered warehouse with active stock that belongs to
      // the company or to none.
      auto a = NovaConsulta(
          "SELECT /*PRG #1757*/ M.CODIGO_ALMOXARIFADO PROPRIO,\n"
          "       (SELECT 1 FROM NORVA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
          "           AND A.CODIGO_EMPRESA = :EMPRESA) DA_EMPRESA,\n"
          "       (SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ESTOQUE E, NORVA_MAT.V_ALMOXARIFADO A\n"
          "         WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.ATIVO = '1'\n"
          "           AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
          "           AND (A.CODIGO_EMPRESA = :EMPRESA OR A.CODIGO_EMPRESA IS NULL)) MENOR_ATIVO\n"
          "  FROM NORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
      a->ParamByName("EMPRESA").SetAsFloat(Num(nota, "CODIGO_EMPRESA"));
      a->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
      a->Open();
      Variant almoxarifado;
      if (!a->IsEmpty()) {
        // The own warehouse wins if it belongs to the company. Otherwise the lowest active one is
        // taken, and the own one is used again if there is no such warehouse. Example: own 5
        // belongs to another company and active stock lies in 8 and 12, so the item gets 8.
        if (!a->FieldByName("PROPRIO").IsNull() && !a->FieldByName("DA_EMPRESA").IsNull())
          almoxarifado = a->FieldByName("PROPRIO").Value();
        else if (!a->FieldByName("MENOR_ATIVO").IsNull())
          almoxarifado = a->FieldByName("MENOR_ATIVO").Value();
        else
          almoxarifado = a->FieldByName("PROPRIO").Value();
      }
      // Reached with null when the material has neither an own warehouse nor a usable active one.
      // A new item cannot go on without a warehouse, so the handler stops.
      if (almoxarifado.IsNull()) {
        MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        Abort();
      }
      item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(almoxarifado);
      // Validates the chosen warehouse and fills in its name; it can abort as well if the
      // validation gives no name.
      DBEdit11Exit(DBEdit11);
    }

    // 1.8 The company's automatic cost discount.
    if (novo) {
      auto d = NovaConsulta(
          "SELECT /*PRG #1757*/ NVL(PM.DESCONTO_AUTOMATICO_CUSTO, 0) DESCONTO_AUTOMATICO_CUSTO,\n"
          "       NVL(PM.PERCENTUAL_DESCONTO_CUSTO, 0) PERCENTUAL_DESCONTO_CUSTO,\n"
          "       NVL(P.SUBSTITUICAO_PIS_COFINS, 0) SUBSTITUICAO_PIS_COFINS\n"
          "  FROM NORVA_VEN.PRODUTO P JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
          "       AND M.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA\n"
          "  JOIN NORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = :EMPRESA\n"
          " WHERE P.CODIGO_MATERIAL = :CODIGO_MATERIAL ORDER BY P.SEQUENCIAL_PRODUTO");
      d->ParamByName("EMPRESA").SetAsFloat(Num(nota, "CODIGO_EMPRESA"));
      d->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
      d->Open();
      // Without the company's automatic discount the percentage is left as it is. With it, a
      // product under PIS/COFINS substitution gets 0 and others get the company's rate: a rate of
      // 5 gives 5 or 0. The query may return several products, and the one with the lowest
      // sequence decides.
      if (!d->IsEmpty() && d->FieldByName("DESCONTO_AUTOMATICO_CUSTO").AsInteger() == 1)
        item.FieldByName("PERCENTUAL_DESCONTO")
            .SetAsFloat(d->FieldByName("SUBSTITUICAO_PIS_COFINS").AsFloat() != 0
                            ? 0
                            : d->FieldByName("PERCENTUAL_DESCONTO_CUSTO").AsFloat());
    }

    // 1.9 Lots and direct application.
    if (Editando(item) && Num(nota, "TRANSFERENCIA") == 0) {
      auto l = NovaConsulta(
          "SELECT /*PRG #1757*/ UTILIZA_LOTE_VALIDADE, TIPO_MATERIAL FROM NORVA_MAT.MATERIAL"
          " WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
      l->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
      l->Open();
      const std::string lote = l->IsEmpty() ? std::string{} : l->FieldByName("UTILIZA_LOTE_VALIDADE").AsString();
      // The lot page shows for "S" alone; a null flag or a missing row hides it.
      TabLoteValidade->SetTabVisible(lote == "S");
      item.FieldByName("UTILIZA_LOTE_VALIDADE").SetAsString(lote);
      // Type "S" forces direct application. The combo is then locked by testing the item's value,
      // so an item that already had direct application set is locked too.
      if (!l->IsEmpty() && l->FieldByName("TIPO_MATERIAL").AsString() == "S")
        item.FieldByName("APLICACAO_DIRETA").SetAsInteger(1);
      cbTipoAplicacao->SetEnabled(Num(item, "APLICACAO_DIRETA") != 1);
    }
  }

  // 2. The automatic entry-tax rules.
  if (Editando(item) && !Trim(DBEdit1->Text()).empty()) {
    VerificaImpostoEntradaAutomatico();
    // This step stands outside the changed-row block, so it also runs when the material was left
    // unchanged. A false result means the fields were cleared and the clerk was told, so the
    // completion steps are skipped.
    if (vImpostoEntradaAutomatico && !AplicaRegrasImpostoEntrada(static_cast<int>(entidade))) return;
  }

  // 3. Completion.
  VerificaAplicacaoDireta();
  AjustaForm();
  if (novo && TabSheet2->TabVisible()) PageControl1->SetActivePage(TabSheet2);
  // Keeps the unit value as it stands after the rules, as the old value for later comparison.
  ValorUnitarioAntigo = Num(item, "VALOR_UNITARIO");
  CalculaDiferencialAliquota();
}

// Applies the three rules; false when one was missing (the fields are then cleared and the
// not-found dialog was shown).
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostoEntrada(int Entidade) {
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  const int categoria = static_cast<int>(Num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA"));
  const int classificacao = static_cast<int>(Num(item, "ID_CLASSIFICACAO_FISCAL"));
  const TDateTime entrada = nota.FieldByName("DATA_ENTRADA").AsDateTime();

  // States when a rule element counts. Rates and numeric codes need a value above zero, situation
  // codes just need text, since "00" is a value there, and credit flags are written whatever they
  // hold.
  enum class Quando { AcimaDeZero, NaoVazio, Sempre };
  // States how an element is written: with the edit's enter and exit handlers around it, stored
  // alone, stored and followed by the exit handler, as a credit flag, or as the ICMS ST format.
  enum class Acao { ViaEdit, Guarda, GuardaESai, Credito, Formato };
  struct TRegra {
    // Position in the list returned by the rule search. Positions belong to one tax: 6 is the IPI
    // rate in the IPI rule but the credit base code in the PIS/COFINS rule.
    size_t Elemento;
    Quando Condicao;
    Acao Faz;
    const char* Coluna;
    TControl* Controle;
    TControl* Botao;
    // When the rule gives no value, true reopens the edit and its button so the clerk can type
    // one; false leaves them as they are.
    bool DestravaSenao;
  };
  const auto Aplica = [&](const TRetornaRegra& regra, std::initializer_list<TRegra> linhas) {
    for (const TRegra& l : linhas) {
      // A list shorter than expected gives null here instead of a read past its end, and the
      // element then counts as missing.
      const Variant v = l.Elemento < regra.size() ? regra[l.Elemento] : Variant();
      const bool aplica = l.Condicao == Quando::Sempre ||
                          (l.Condicao == Quando::AcimaDeZero ? ElementoNumero(v) > 0 : !ElementoVazio(v));
      if (!aplica) {
        if (l.DestravaSenao) {
          l.Controle->SetEnabled(true);
          if (l.Botao) l.Botao->SetEnabled(true);
        }
        continue;
      }
      switch (l.Faz) {
        case Acao::ViaEdit:
          // The enter handler runs before the write and the exit handler after it, so the first
          // sees the old value and the second the new one, as when the clerk types.
          Entra(l.Controle);
          item.FieldByName(l.Coluna).SetValue(v);
          Sai(l.Controle);
          break;
        case Acao::Guarda: item.FieldByName(l.Coluna).SetValue(v); break;
        case Acao::GuardaESai:
          item.FieldByName(l.Coluna).SetValue(v);
          Sai(l.Controle);
          break;
        case Acao::Credito:
          item.FieldByName(l.Coluna).SetAsInteger(ElementoInteiro(v));
          // The flag is stored even when it is 0, but this continue goes to the next row of the
          // loop and skips the lock below. A credit box is therefore locked just when the rule
          // grants the credit, and the unit value is recomputed in that case.
          if (ElementoInteiro(v) <= 0) continue;
          Valor_Unitario();
          break;
        case Acao::Formato:
          item.FieldByName(l.Coluna).SetValue(v);
          if (ElementoVazio(v)) continue;
          Sai(l.Controle);
          break;
      }
      // Reached when a value was applied: what came from a rule can no longer be typed over.
      l.Controle->SetEnabled(false);
      if (l.Botao) l.Botao->SetEnabled(false);
    }
  };
  // Runs the steps of one tax. An abort raised by an exit handler passes through without an error
  // message; other failures are shown with the tax's name, empty the fields and end the whole
  // application, so the taxes after it are not tried.
  const auto Guarda = [&](const char* tributo, bool foco, const std::function<void()>& passo) {
    try {
      passo();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      MessageDlg(std::string("Ocorreu um erro ao buscar as Regras de ") + tributo + " para entrada desse produto: \n" +
                     e.what(),
                 mtError, {mbOK});
      LimpaImpostosEntrada();
      if (foco && DBEdit1->CanFocus()) DBEdit1->SetFocus();
      Abort();
    }
  };
  // A rule counts as found when its first element, the parameter id, is above zero. An empty list
  // is tested first, because r[0] would not exist.
  const auto Encontrada = [](const TRetornaRegra& r) { return !r.empty() && ElementoNumero(r[0]) > 0; };

  // The three results are collected before anything is reported, so a missing ICMS rule does not
  // prevent the IPI and PIS/COFINS searches and one dialog can name them together.
  bool faltaIcms = false, faltaIpi = false, faltaPisCofins = false;
  Guarda("Impostos de ICMS", true, [&] {
    const TRetornaRegra r = RetornaRegraIcms(categoria, Texto(nota, "UF_CLIENTE_FORNECEDOR"), Texto(nota, "UF_EMPRESA"),
                                             static_cast<int>(Num(nota, "NATUREZA_ESTABELECIMENTO")),
                                             static_cast<int>(Num(nota, "ENQUADRAMENTO")), classificacao, entrada);
    faltaIcms = !Encontrada(r);
    // Leaves just this step's lambda; the next tax is still searched.
    if (faltaIcms) return;
    // The id is kept on the item so that btnVisualizaRegrasImpostosClick can show which rule was
    // applied.
    item.FieldByName("ID_PARAMETRO_IMP_ENT_ICMS").SetValue(r[0]);
    // Rows are applied from top to bottom, and exit handlers run in between, so the order of the
    // rows is also the order of their side effects. Example: element 10 at 18 writes 18 to ICMS
    // and locks DBEdit4; at 0 it leaves the column alone and reopens the edit.
    Aplica(
        r,
        {{8, Quando::AcimaDeZero, Acao::ViaEdit, "CODIGO_NATUREZA_OPERACAO", DBEdit18, b_cfop, true},
         {9, Quando::NaoVazio, Acao::ViaEdit, "CODIGO_SITUACAO_TRIBUTARIA", DBEdit20, b_STributaria, true},
         {10, Quando::AcimaDeZero, Acao::ViaEdit, "ICMS", DBEdit4, nullptr, true},
         {11, Quando::AcimaDeZero, Acao::ViaEdit, "REDUCAO_ICMS", DBEdit16, nullptr, true},
         {15, Quando::AcimaDeZero, Acao::GuardaESai, "ICMS_DIFERIDO", edtIcmsDiferido, nullptr, true},
         {21, Quando::AcimaDeZero, Acao::GuardaESai, "DIFERENCIAL_ALIQUOTA", DBEdit45, nullptr, false},
         {14, Quando::AcimaDeZero, Acao::Guarda, "ALIQUOTA_REDUCAO_ICMS_ST", DbEdtAliquotaRedAproveitamentoICMSST,
          nullptr, true},
         {13, Quando::AcimaDeZero, Acao::Guarda, "ALIQUOTA_ICMS_ST", DbEdtAliquotaAproveitamentoICMSST, nullptr, true},
         {22, Quando::Sempre, Acao::Credito, "CREDITA_ICMS", cbIcms, nullptr, false},
         {23, Quando::Sempre, Acao::Credito, "CREDITA_ICMS_ST", CBICMSST, nullptr, false},
         {24, Quando::Sempre, Acao::Credito, "CREDITA_DIFERENCIAL_ALIQUOTA", cbxDifAliquota, nullptr, false},
         {25, Quando::Sempre, Acao::Formato, "FORMATO_ICMS_ST_RETIDO", DBLCBFormatoICMSST, nullptr, false},
         {26, Quando::AcimaDeZero, Acao::Guarda, "ALIQUOTA_ESTADO_ORIGEM", Edt_AliquotaEstadoOrigem, nullptr, false},
         {27, Quando::AcimaDeZero, Acao::Guarda, "ALIQUOTA_ICMS_INTERNO", DBEdit37, nullptr, false}});
  });
  Guarda("impostos de IPI", false, [&] {
    // The IPI rule depends on the entity found by DBEdit1Exit, which the ICMS search does not
    // take; that one uses the states of both parties instead.
    const TRetornaRegra r = RetornaRegraIpi(categoria, classificacao, Entidade, entrada);
    faltaIpi = !Encontrada(r);
    if (faltaIpi) return;
    item.FieldByName("ID_PARAMETRO_IMP_ENT_IPI").SetValue(r[0]);
    Aplica(r, {{5, Quando::NaoVazio, Acao::ViaEdit, "SITUACAO_TRIBUTARIA_IPI", DBEdit38, SpeedButton11, true},
               {6, Quando::AcimaDeZero, Acao::ViaEdit, "IPI", DBEdit5, nullptr, true},
               {12, Quando::Sempre, Acao::Credito, "CREDITA_IPI", cbIpi, nullptr, false}});
  });
  Guarda("impostos de PIS/COFINS", true, [&] {
    const TRetornaRegra r = RetornaRegraPisCofins(categoria, classificacao,
                                                  static_cast<int>(Num(nota, "ENQUADRAMENTO")), Entidade, entrada);
    faltaPisCofins = !Encontrada(r);
    if (faltaPisCofins) return;
    item.FieldByName("ID_PARAMETRO_IMP_ENT_PISCOFINS").SetValue(r[0]);
    // The credit base and type run just their exit handlers, while the situation code and the two
    // rates go through enter and exit.
    Aplica(r, {{6, Quando::AcimaDeZero, Acao::GuardaESai, "CODIGO_BASE_CREDITO", DBEdit49, b_base_credito, true},
               {7, Quando::AcimaDeZero, Acao::GuardaESai, "CODIGO_TIPO_CREDITO", DBEdit50, b_tipo_credito, true},
               {8, Quando::NaoVazio, Acao::ViaEdit, "SITUACAO_TRIBUTARIA_PIS", DBEdit51, b_sit_pis_cofins, true},
               {9, Quando::AcimaDeZero, Acao::ViaEdit, "ALIQUOTA_PERCENTUAL_PIS", DBEdit53, nullptr, true},
               {10, Quando::AcimaDeZero, Acao::ViaEdit, "ALIQUOTA_PERCENTUAL_COFINS", DBEdit54, nullptr, true},
               {17, Quando::Sempre, Acao::Credito, "CREDITA_PIS", cbPis, nullptr, false},
               {18, Quando::Sempre, Acao::Credito, "CREDITA_COFINS", cbCofins, nullptr, false}});
  });
  if (!faltaIcms && !faltaIpi && !faltaPisCofins) return true;

  // This data source lives on the stack and the dialog keeps a pointer to it, so the dialog has to
  // be gone before the method returns.
  TDataSource dsNota("DS_Nota", &nota);
  auto* dialogo = NewComponent<TF_MsgRegraNaoLocalizada>(this);
  F_MsgRegraNaoLocalizada = dialogo;
  dialogo->DS_Item = &DS_Item_Entrada;
  dialogo->DS_Nota = &dsNota;
  dialogo->ChamaTela(faltaIcms, faltaIpi, faltaPisCofins);
  Application->ProcessMessages();  // the closed dialog frees itself before its data source goes
  // One missing rule clears the values of the others as well, including those just applied. The
  // item is left either with all three rules or with none of their field values.
  LimpaImpostosEntrada();
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  return false;
}

// Finds the material by the supplier's own code for it, then brings in its unit and, for a new
// item, its warehouse. A blank code changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TObject*) {
  const std::string codigo = Trim(Edit1->Text());
  if (codigo.empty()) return;
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  auto q = NovaConsulta(
      "SELECT /*PRG #1757*/ MF.CODIGO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.CODIGO_ALMOXARIFADO\n"
      "  FROM NORVA_MAT.MATERIAL_FORNECEDOR MF JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = MF.CODIGO_MATERIAL\n"
      " WHERE MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO");
  q->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(Num(nota, "CODIGO_FORNECEDOR"));
  q->ParamByName("CODIGO").SetAsString(codigo);
  q->Open();
  if (!q->IsEmpty()) {
    // A read-only material code is respected, and the name is then left alone too, so code and
    // name stay together.
    if (!item.FieldByName("CODIGO_MATERIAL").ReadOnly) {
      item.FieldByName("NOME_MATERIAL").SetValue(q->FieldByName("NOME").Value());
      item.FieldByName("CODIGO_MATERIAL").SetValue(q->FieldByName("CODIGO_MATERIAL").Value());
    }
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
    // Goes on to DBEdit19 when it is visible and to the quantity otherwise.
    TWinControl* proximo = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13;
    if (proximo->CanFocus()) proximo->SetFocus();
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    // There is no abort here, so the steps below continue with the material the item already has.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // Read after the lookup, so it is the new material when one was found.
  const double material = Num(item, "CODIGO_MATERIAL");
  // An ordinary failure while reading the unit is dropped and the handler goes on; an abort still
  // ends it.
  try {
    auto m = NovaConsulta(
        "SELECT /*PRG #1757*/ M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM NORVA_MAT.MATERIAL M"
        " LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"
        " WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL");
    m->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
    m->Open();
    item.FieldByName("UNIDADE_ENTRADA").SetValue(m->FieldByName("CODIGO_UNIDADE_MEDIDA").Value());
    item.FieldByName("DESC_UNIDADE_ENTRADA").SetValue(m->FieldByName("DESCRICAO").Value());
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(codigo);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  TomaUnidadesMaterial(item, Q_Unidade, Num(nota, "SEQUENCIAL_NOTA_ENTRADA"), material, false);
  // An item already saved keeps its warehouse. A new one takes the material's own directly,
  // without the company and stock choice that DBEdit1Exit makes.
  if (item.State() == dsInsert && material != 0) {
    auto a = NovaConsulta(
        "SELECT /*PRG #1757*/ CODIGO_ALMOXARIFADO FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL");
    a->ParamByName("CODIGO_MATERIAL").SetAsFloat(material);
    a->Open();
    if (a->IsEmpty()) {
      MessageDlg("Este material não possui almoxarifado !", mtError, {mbOK});
      Abort();
    }
    item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(a->FieldByName("CODIGO_ALMOXARIFADO").Value());
  }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Enter(TObject*) {
  verificaBoletimNotaEntrada();
  // Remembers the quantities on entry. DBEdit13Exit compares against quantidade_Old to decide
  // whether the taxes must follow a new quantity.
  quantidade_Old = Num(*MainTable, "QUANTIDADE_CONVERSAO");
  qtd_compra_old = quantidade_Old;
  qtd_estoque_old = Num(*MainTable, "QUANTIDADE_UND");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit(TObject*) {
  // The exit handler is also called from the unit combo's key event, so it checks for itself that
  // the quantity may be edited.
  if (!DBEdit13->Enabled() || DBEdit13->ReadOnly()) return;
  TDataSet& item = *MainTable;
  if (vCalculaQtdeEstoque) {
    auto q = NovaConsulta(
        "SELECT /*PRG #1757*/ norva_mat.f_fator_conversao_compra(:cod_material,:unidade) FATOR_CONVERSAO FROM Dual");
    q->ParamByName("cod_material").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
    q->ParamByName("unidade").SetAsString(Texto(item, "CODIGO_UNIDADE_MEDIDA"));
    q->Open();
    // Stock quantity is the purchase quantity times the conversion factor of the chosen unit: with
    // a factor of 12, buying 3 gives 36. Without vCalculaQtdeEstoque the stock quantity is left as
    // it is.
    item.FieldByName("QUANTIDADE_UND")
        .SetAsFloat(q->FieldByName("FATOR_CONVERSAO").AsFloat() * Num(item, "QUANTIDADE_CONVERSAO"));
  }
  Valor_Total_Item(nullptr);
  Valor_Unitario();
  Valor_Total(nullptr);
  qtd_estoque_new = Num(item, "QUANTIDADE_UND");
  qtd_compra_new = Num(item, "QUANTIDADE_CONVERSAO");
  quantidade_new = qtd_compra_new;
  // The comparison uses the purchase quantity, not the stock quantity, so a change of unit alone
  // does not reset the releases.
  const bool mudou = quantidade_Old != quantidade_new;
  // The released values follow the new quantity again.
  if (mudou)
    for (TDBCheckBox* c :
         {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
      ReiniciaLiberacao(c);
  // A release column at 1 means the clerk holds the value, so it is not recomputed. After a
  // changed quantity the resets above have already stored 0 for the boxes that took effect, so
  // this must be read after them.
  const auto Livre = [&](const char* liberacao) { return Num(item, liberacao) != 1; };
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, Livre("TRIBUTACAO_ALTERADA_MANUAL"),
                    Livre("LIBERADO_VALOR_ICMS_NFE1"), mudou, Livre("LIBERADO_VALOR_IPI_NFE1"), mudou, mudou,
                    Livre("LIBERADO_VALOR_PIS_NFE1"), Livre("LIBERADO_VALOR_COFINS_NFE1"), Livre("LIBERADO_VALOR_ISS1"),
                    false);
  // The page needs a purchase quantity of exactly 1 as well as operation "A"; a quantity of 2
  // hides it.
  TabSheet7->SetTabVisible(Num(item, "QUANTIDADE_CONVERSAO") == 1 && vOperacaoControlePatrimonial == "A");
  // Makes the current quantity the new reference, so a second call without entering the edit again
  // does not reset the releases a second time.
  quantidade_Old = quantidade_new;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1KeyUp(TObject* Sender, Word&, TShiftState) {
  // A new unit changes the conversion factor, so choosing one by keyboard does the same work as
  // leaving the quantity.
  DBEdit13Exit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLookupComboBox1Click(TObject*) {
  // The query is closed and opened again so that the list follows the item's current material.
  Q_Unidade.Close();
  Q_Unidade.ParamByName("MATERIAL").SetAsFloat(Num(*MainTable, "CODIGO_MATERIAL"));
  Q_Unidade.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit11Exit(TObject*) {
  if (!DBEdit11->Enabled() || DBEdit11->ReadOnly()) return;
  TDataSet& item = *MainTable;
  // A new row takes the company from the note; a saved row uses its own.
  const double empresa = item.State() == dsInsert ? Num(Nota(), "CODIGO_EMPRESA") : Num(item, "CODIGO_EMPRESA");
  std::string nome;
  if (Num(item, "CODIGO_ALMOXARIFADO") > 0) {
    TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
    // The detail form does the validation. An empty name means the warehouse was refused or the
    // form does not exist, and both abort. A warehouse of 0 skips this step and leaves the name
    // blank.
    nome = detalhe
               ? detalhe->ValidaAlmoxarifado(Num(item, "CODIGO_ALMOXARIFADO"), empresa, Num(item, "CODIGO_MATERIAL"))
               : std::string{};
    if (nome.empty()) Abort();
  }
  item.FieldByName("NOME_ALMOXARIFADO").SetAsString(nome);
}

// Compares the item's warehouse with the reception warehouse recorded for the same note. It
// returns true when there is no conflict; a conflict shows a message and ends in Abort, so callers
// do not receive false.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
  TDataSet& item = *MainTable;
  TQuery& nota = Nota();
  Q_ValidaNotaAlmoxarifado.Close();
  Q_ValidaNotaAlmoxarifado.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(nota, "CODIGO_EMPRESA"));
  Q_ValidaNotaAlmoxarifado.ParamByName("ENTIDADE").SetAsFloat(Num(nota, "CODIGO_FORNECEDOR"));
  Q_ValidaNotaAlmoxarifado.ParamByName("NOTA_ENTRADA").SetAsFloat(Num(nota, "NOTA_ENTRADA"));
  Q_ValidaNotaAlmoxarifado.ParamByName("SERIE").SetAsString(Texto(nota, "SERIE"));
  Q_ValidaNotaAlmoxarifado.Open();
  // With no material or no recorded reception there is nothing to compare, and the item passes.
  if (item.FieldByName("CODIGO_MATERIAL").IsNull()) return true;
  if (Q_ValidaNotaAlmoxarifado.IsEmpty()) return true;
  TQuery& q = Q_ValidaNotaAlmoxarifado;
  if (Num(item, "CODIGO_ALMOXARIFADO") == Num(q, "ALMOXARIFADO_RECEPCAO")) return true;
  // The comparison uses the row the query stands on after opening. A different material there is
  // no conflict: reception of material 10 into warehouse 3 stops an item of material 10 in
  // warehouse 4, but not one of material 11.
  if (Num(item, "CODIGO_MATERIAL") != Num(q, "CODIGO_MATERIAL")) return true;
  MessageDlg("O Almoxarifado: " + DBEdit11->Text() + " - " + DBText3->Caption() + " está Divergente do Almoxarifado " +
                 Texto(q, "ALMOXARIFADO_RECEPCAO") + " - " + Texto(q, "NOME_ALMOXARIFADO") +
                 " Informado nos Itens da Nota: " + Texto(q, "NOTA_ENTRADA") + " Série: " + Texto(q, "SERIE") +
                 " Emitida Dia: " + Texto(q, "DATA_EMISSAO") + " Por Favor, Verifique o Almoxarifado!",
             mtError, {mbOK});
  Abort();
}
