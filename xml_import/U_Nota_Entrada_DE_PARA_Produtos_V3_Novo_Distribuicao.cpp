// The financial distribution of a direct-application item: the clerk's shares over ledger
// accounts and cost objects, each named from its code.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"

// A new share of the current item, posted at once (no account yet) for the clerk to fill.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(TObject*) {
  TMemoryData& d = RxMDistribuicaoCusto;
  TMemoryData& i = RxMemoryData;
  // Opened on demand, so a share can be added even when nothing has opened the distribution yet.
  if (!d.Active()) d.Open();
  d.Append();
  // The zero gets through RxMDistribuicaoCustoBeforePost because that check refuses it only once
  // an account code above zero is present, and none is set here.
  d.FieldByName("Valor").SetAsFloat(0);
  // The keys tie the share to the current item. ProdutoPara matters later too, since
  // RxMDistribuicaoCustoAuxFilterRecord picks shares by it. With no current item the share is
  // still posted, without these keys.
  if (i.Active() && !i.IsEmpty()) {
    d.FieldByName("id_item").SetValue(i.FieldByName("id_item").Value());
    d.FieldByName("ProdutoPara").SetAsString(i.FieldByName("ProdutoPara").AsString());
    d.FieldByName("CodigoAlmoxarifado").SetValue(i.FieldByName("CodigoAlmoxarifado").Value());
  }
  d.Post();
  if (Variacao.FocoNaGradeAoIncluir && cxGrid5->CanFocus()) cxGrid5->SetFocus();
  cxGrid5->SetSelectedIndex(0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(TObject*) {
  // Deleting needs a current record, so a closed or empty distribution makes the click do nothing.
  if (RxMDistribuicaoCusto.Active() && !RxMDistribuicaoCusto.IsEmpty()) RxMDistribuicaoCusto.Delete();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(TColumn*, int) {
  if (!RxMDistribuicaoCusto.Active() || RxMDistribuicaoCusto.IsEmpty()) return;
  const std::string codigo = montaSqlPesquisaColuna(8);
  // An empty result leaves the share and its edit state untouched.
  if (codigo.empty()) return;
  // A field can be written only in edit or insert state. A share already being edited stays in
  // that state, so its pending values are kept.
  if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").SetAsString(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(TColumn*, int) {
  if (!RxMDistribuicaoCusto.Active() || RxMDistribuicaoCusto.IsEmpty()) return;
  const std::string codigo = montaSqlPesquisaColuna(9);
  // As with the account, an empty code means no change; the check comes before Edit so the share
  // is not left in edit state for nothing.
  if (codigo.empty()) return;
  if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").SetAsString(codigo);
}

// The account is the company's or one of its branches'.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange(TField& Sender) {
  if (Sender.AsString().empty()) return;
  // The single :EMPRESA value is tried both as a company code and as a branch code. With 12,
  // accounts of company 12 match, and so do those of company 3 if branch 12 belongs to it.
  auto q = NovaConsulta(
      "SELECT DESCRICAO FROM NORVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA\n"
      "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IN\n"
      "        (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = :EMPRESA))");
  q->ParamByName("CONTA").SetAsString(Sender.AsString());
  q->ParamByName("EMPRESA").SetAsFloat(CodigoEmpresa);
  q->Open();
  // The description is read below without another check, so this call has to end the handler when
  // no row was found.
  if (q->IsEmpty()) RecusaGrade("Conta Contábil não existe!", "Distribuição de Custo");
  if (!Editando(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.Edit();
  RxMDistribuicaoCusto.FieldByName("ContaContabil").SetAsString(q->Fields(0).AsString());
}

// Also runs for the save's working copy: it names the share current in the distribution.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange(TField&) {
  TMemoryData& d = RxMDistribuicaoCusto;
  if (!d.Active()) return;
  // The code is read from the distribution itself, not from the field that raised the event, which
  // may belong to the other copy.
  const std::string codigo = d.FieldByName("CodigoObjetoCusto").AsString();
  if (codigo.empty()) return;
  auto q = NovaConsulta("SELECT DESCRICAO FROM NORVA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :OBJETO");
  // Text that is not a number, such as "12A", is searched as -1 instead of raising a conversion
  // error, and so ends in the refusal below unless an object has that code.
  q->ParamByName("OBJETO").SetAsFloat(StrToFloatDef(codigo, -1));
  q->Open();
  if (q->IsEmpty()) RecusaGrade("Objeto de Custo não existe!", "Distribuição de Custo");
  if (!Editando(d)) d.Edit();
  d.FieldByName("ObjetoCusto").SetAsString(q->Fields(0).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforePost(TDataSet& DataSet) {
  const TField& valor = DataSet.FieldByName("Valor");
  const TField& conta = DataSet.FieldByName("CodigoContaContabil");
  // An empty or zero Valor is refused only beside an account code above zero. Valor 0 with account
  // 4101 is refused; Valor 0 with no account passes, even if a cost object is filled in; a
  // negative Valor passes as well.
  if ((valor.IsNull() || valor.AsFloat() == 0) && !conta.IsNull() && conta.AsFloat() > 0)
    RecusaGrade("É necessário informar o Valor! ", "", mtError);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAfterOpen(TDataSet& DataSet) {
  // This changes only how the value is shown, with thousands separators and two decimals; the
  // stored number keeps its precision.
  DataSet.FieldByName("Valor").DisplayFormat = ",0.00";
}

// The save's working copy: the shares of the material it is checking (CodigoProdutoAux).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoAuxFilterRecord(TDataSet& DataSet, bool& Accept) {
  // Both codes are compared as integers, so " 007" matches "7". Blank or non-numeric text counts
  // as 0 on either side, so a blank CodigoProdutoAux accepts the shares that have no numeric
  // product.
  Accept =
      StrToIntDef(Trim(DataSet.FieldByName("ProdutoPara").AsString()), 0) == StrToIntDef(Trim(CodigoProdutoAux), 0);
}

// These three handlers do nothing: inserting, editing and deleting are not held back here, and a
// share is checked when it is posted.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeInsert(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeEdit(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoBeforeDelete(TDataSet&) {}
