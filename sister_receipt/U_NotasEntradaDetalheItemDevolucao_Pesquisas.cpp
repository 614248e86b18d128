// The return item dialog's product exit and its searches: each focuses its edit, and a chosen
// code goes into the row and runs the edit's exit; F3 in a code edit clicks its button (the NCM
// edit the CFOP's).
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/escolha_pesquisa.h"
#include "sister_receipt/tipo_natureza_nota.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"

#include <utility>

namespace {

using F = TF_NotasEntradaDetalheItemDevolucao;

// Goes through the global entry form on each call, so that form must exist before a search of this
// dialog uses the note.
TDataSet& Nota() { return F_NotasEntrada->Q_Nota_Entrada; }

// As in the VCL, SetFocus on a hidden or disabled control raises an error; the test turns that
// case into no focus change, and the search still opens.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Retorno is the one-based position of the code in the SELECT list: 2 where the description comes
// first, 1 where the code does. Reordering the columns of a search means changing this number too,
// or a description would be written into the code field.
Variant Pesquisa(const std::string& sql, int Retorno, int Padrao) {
  return F_PesquisaGlobal5->Open(sql, Retorno, Padrao, 1, pgWordSearch, "");
}

// The row's CFOP as a number literal for the credit searches.
std::string Cfop(const TDataSet& item) { return FormatFloat("0", Num(item, "CODIGO_NATUREZA_OPERACAO")); }

}  // namespace

// Fills the row from the product whose code was typed or picked. It runs both when the user leaves
// the edit and when b_produtoClick calls it after a choice.
void F::DBEdit1Exit(TObject*) {
  TDataSet& item = Item();
  const std::string codigo = Trim(Texto(item, "CODIGO_PRODUTO"));
  // A blank or "0" code counts as no product and triggers no lookup. The Editando test matters
  // because assigning fields of a dataset that is not in edit or insert state fails.
  if (codigo.empty() || codigo == "0" || !Editando(item)) return;
  auto produto = Consulta(
      "SELECT /*PRG# 6775*/ SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, CODIGO_ALMOXARIFADO\n"
      "  FROM NORVA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO",
      {{"CODIGO_PRODUTO", Variant(codigo)}});
  // The unknown code is cleared before the refusal, since Recusa is expected to leave the method:
  // there is no return after it, and the copies below need a product row to read from.
  if (produto->IsEmpty()) {
    item.FieldByName("CODIGO_PRODUTO").Clear();
    Recusa("Produto inexistente !", {.Foco = DBEdit1});
  }
  // These copies happen on every successful exit, even with an unchanged code, so a warehouse set
  // by hand in the row is replaced by the product's own.
  item.FieldByName("SEQUENCIAL_PRODUTO").SetValue(produto->FieldByName("SEQUENCIAL_PRODUTO").Value());
  item.FieldByName("DESCRICAO_PRODUTO").SetValue(produto->FieldByName("DESCRICAO").Value());
  item.FieldByName("CODIGO_ALMOXARIFADO").SetValue(produto->FieldByName("CODIGO_ALMOXARIFADO").Value());
}

void F::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // The table is built on each call because it holds the current control pointers. Each edit
  // appears once, so a key press clicks at most one button, and an edit that is not listed ignores
  // F3. A new search edit needs a pair here as well as its button.
  const std::pair<TObject*, TSpeedButton*> botoes[] = {{DBEdit1, b_produto},
                                                       {DBEditCFOP, btn_cfop},
                                                       {DBEdit5, btn_cfop},
                                                       {DBEdtSTributariaICMS, btn_STributaria},
                                                       {DBEditSTributariaIPI, Btn_STributariaIPI},
                                                       {DBEdit49, b_base_credito},
                                                       {DBEdit50, b_tipo_credito},
                                                       {DBEdit51, b_sit_pis_cofins}};
  // The locked top panel's product search stays locked for F3 as for the mouse.
  for (const auto& [edit, botao] : botoes)
    if (Sender == edit && botao->Enabled()) botao->Click();
}

void F::b_produtoClick(TObject*) {
  Foca(DBEdit1);
  // The code is the second column, hence Retorno 2.
  const Variant codigo = Pesquisa(
      "SELECT /*PRG #7815*/ DESCRICAO \"Descrição\", CODIGO_PRODUTO \"Código\"\n  FROM NORVA_VEN.Produto", 2, 2);
  // The chosen code is turned into text, the form in which DBEdit1Exit reads it. A null is passed
  // on as null instead of being converted, so GravaEscolha can still tell "nothing chosen" from a
  // code.
  GravaEscolha(Item(), codigo.IsNull() ? codigo : Variant(codigo.AsString()), {"CODIGO_PRODUTO"},
               [&] { DBEdit1Exit(DBEdit1); });
}

// All CFOPs for a freight note; otherwise those of the kind the note's states call for (one
// of three fixed texts).
void F::btn_cfopClick(TObject*) {
  Foca(DBEditCFOP);
  // With EH_FRETE equal to 1 the filter is empty and the SQL goes straight from the table name to
  // ORDER BY. The filter brings its own leading line break, so both forms join up correctly.
  const std::string filtro =
      Num(Nota(), "EH_FRETE") != 1 ? "\n WHERE TIPO_NATUREZA = '" + TipoNaturezaNota(Nota()) + "'" : "";
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG# 6775*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                        "  FROM NORVA_MAT.NATUREZA_OPERACAO" +
                            filtro + "\n ORDER BY NOME",
                        2, 1),
               {"CODIGO_NATUREZA_OPERACAO"}, [&] { DBEditCFOPExit(DBEditCFOP); });
}

void F::btn_STributariaClick(TObject*) {
  // The searched column is CODIGO_SITUACAO_TRIBUTARIA, but the row keeps the code under
  // SITUACAO_TRIBUTARIA_ICMS, the name GravaEscolha needs.
  Foca(DBEdtSTributariaICMS);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG# 6775*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\"\n"
                        "  FROM NORVA_FIS.Situacao_Tributaria\n ORDER BY DESCRICAO",
                        2, 1),
               {"SITUACAO_TRIBUTARIA_ICMS"}, [&] { DBEdtSTributariaICMSExit(DBEdtSTributariaICMS); });
}

void F::Btn_STributariaIPIClick(TObject*) {
  // The OPERACAO = 'E' condition narrows only this list; a code typed straight into the edit never
  // passes through this query.
  Foca(DBEditSTributariaIPI);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
                        "  FROM NORVA_FIS.Situacao_Tributaria_ipi\n WHERE OPERACAO = 'E'\n ORDER BY DESCRICAO",
                        2, 1),
               {"SITUACAO_TRIBUTARIA_IPI"}, [&] { DBEditSTributariaIPIExit(DBEditSTributariaIPI); });
}

// The credit bases the row's CFOP allows.
void F::b_base_creditoClick(TObject*) {
  // The CFOP is read from the row when the search opens, so it must be filled in first. With CFOP
  // 1202 the condition ends in "= 1202"; a CFOP with no row in base_credito_cfop gives an empty
  // list. The B prefix is required, as both joined tables have a CODIGO_BASE_CREDITO column.
  Foca(DBEdit49);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #6775*/ B.CODIGO_BASE_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.base_credito_pis_cofins B\n"
                        "  JOIN NORVA_FIS.base_credito_cfop C ON C.CODIGO_BASE_CREDITO = B.CODIGO_BASE_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = " +
                            Cfop(Item()) + "\n ORDER BY B.CODIGO_BASE_CREDITO",
                        1, 2),
               {"CODIGO_BASE_CREDITO"}, [&] { DBEdit49Exit(DBEdit49); });
}

// The credit types the row's CFOP allows.
void F::b_tipo_creditoClick(TObject*) {
  // Built like the credit base search, through its own link table tipo_credito_cfop, so a CFOP may
  // allow credit bases and still offer no credit types, or the reverse.
  Foca(DBEdit50);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #7815*/ T.CODIGO_TIPO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.tipo_credito_pis_cofins T\n"
                        "  JOIN NORVA_FIS.tipo_credito_cfop C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_TIPO_CREDITO\n"
                        " WHERE C.CODIGO_NATUREZA_OPERACAO = " +
                            Cfop(Item()) + "\n ORDER BY T.CODIGO_TIPO_CREDITO",
                        1, 2),
               {"CODIGO_TIPO_CREDITO"}, [&] { DBEdit50Exit(DBEdit50); });
}

void F::b_sit_pis_cofinsClick(TObject*) {
  // The code comes from a table shared by PIS and COFINS, but this call writes the PIS field only;
  // whatever else depends on the choice is left to DBEdit51Exit.
  Foca(DBEdit51);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #1757*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.situacao_tributaria_pis_cofins\n WHERE operacao = 'E'\n"
                        " ORDER BY CODIGO_SITUACAO_PIS_COFINS",
                        1, 2),
               {"SITUACAO_TRIBUTARIA_PIS"}, [&] { DBEdit51Exit(DBEdit51); });
}
