// The described item dialog's lookups: each focuses its edit, and a chosen code goes into the
// row and runs the edit's exit; F3 in a code edit clicks its button.
#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "sister_receipt/escolha_pesquisa.h"

#include "framework/C_PesquisaGlobal5.h"

#include "platform/db/data_source.h"

#include <utility>

namespace {

using F = TF_NotasEntradaDetalheItemNota;

// The CanFocus test lets a lookup go on to its search even when the edit cannot take the focus at
// that moment.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Each statement below selects the code as its first column and passes 1 as Retorno, so the code
// and not the description reaches GravaEscolha. Reordering a SELECT means changing that number
// too.
Variant Pesquisa(const std::string& sql, int Retorno, int Padrao) {
  return F_PesquisaGlobal5->Open(sql, Retorno, Padrao, 1, pgWordSearch, "");
}

}  // namespace

void F::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // One handler serves seven edits and finds the button by comparing Sender with each edit's
  // pointer. A new code edit needs a pair here as well as the key event; an edit that is not
  // listed ignores F3.
  const std::pair<TObject*, TSpeedButton*> botoes[] = {
      {DBEdit2, SpeedButton1},
      {DBEdit9, SpeedButton2},
      {DBEdit10, SpeedButton3},
      {DBEdit11, b_classificacao_fiscal},
      {dbeBaseCreditoPisCofins, btnBaseCreditoPisCofins},
      {dbeTipoCreditoPisCofins, btnTipoCreditoPisCofins},
      {dbeSituacaoTributariaPisCofins, btnSituacaoTributariaPisCofins}};
  // A disabled button also disables F3, so the keyboard cannot open a lookup that the dialog has
  // switched off.
  for (const auto& [edit, botao] : botoes)
    if (Sender == edit && botao->Enabled()) botao->Click();
}

void F::SpeedButton1Click(TObject*) {
  Foca(DBEdit2);
  // The exit is passed as a callback because writing the field from code is not the same as
  // leaving the edit. Without it the choice would skip the work done for a typed code.
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG# 6975*/ CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de Medida\"\n"
                        "  FROM NORVA_MAT.UNIDADE_MEDIDA",
                        1, 1),
               {"CODIGO_UNIDADE_MEDIDA"}, [&] { DBEdit2Exit(DBEdit2); });
}

void F::SpeedButton2Click(TObject*) {
  Foca(DBEdit9);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG# 6975*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA",
                        1, 2),
               {"CODIGO_SITUACAO_TRIBUTARIA"}, [&] { DBEdit9Exit(DBEdit9); });
}

void F::SpeedButton3Click(TObject*) {
  Foca(DBEdit10);
  // The name in braces is the row's field, not the lookup's column: CODIGO_SITUACAO_IPI is stored
  // in SITUACAO_TRIBUTARIA_IPI.
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG# 6975*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI",
                        1, 2),
               {"SITUACAO_TRIBUTARIA_IPI"}, [&] { DBEdit10Exit(DBEdit10); });
}

void F::b_classificacao_fiscalClick(TObject*) {
  Foca(DBEdit11);
  // Only the description shown in the search is cut, to 250 characters; the code is returned
  // whole.
  GravaEscolha(
      Item(),
      Pesquisa("SELECT /*PRG# 6975*/ CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\"\n"
               "  FROM NORVA_FIS.CLASSIFICACAO_FISCAL",
               1, 2),
      {"CODIGO_CLASSIFICACAO_FISCAL"}, [&] { DBEdit11Exit(DBEdit11); });
}

void F::btnBaseCreditoPisCofinsClick(TObject*) {
  Foca(dbeBaseCreditoPisCofins);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #1757*/ CODIGO_BASE_CREDITO \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS\n ORDER BY CODIGO_BASE_CREDITO",
                        1, 2),
               {"CODIGO_BASE_CREDITO_PISCOFINS"}, [&] { dbeBaseCreditoPisCofinsExit(dbeBaseCreditoPisCofins); });
}

void F::btnTipoCreditoPisCofinsClick(TObject*) {
  Foca(dbeTipoCreditoPisCofins);
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #1757*/ CODIGO_TIPO_CREDITO \"Código\", DESCRICAO \"Descrição\"\n"
                        "  FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS\n ORDER BY CODIGO_TIPO_CREDITO",
                        1, 2),
               {"CODIGO_TIPO_CREDITO_PISCOFINS"}, [&] { dbeTipoCreditoPisCofinsExit(dbeTipoCreditoPisCofins); });
}

// The search sets both situations; a typed code sets only the PIS one.
void F::btnSituacaoTributariaPisCofinsClick(TObject*) {
  Foca(dbeSituacaoTributariaPisCofins);
  // The list offers only situations whose OPERACAO is 'E'. One choice fills two fields: picking
  // code 50 writes 50 to both PIS and COFINS, and a single exit call then covers the pair.
  GravaEscolha(Item(),
               Pesquisa("SELECT /*PRG #4489*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", SUBSTR(DESCRICAO, 1, 254) "
                        "\"Descrição\"\n  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n WHERE OPERACAO = 'E'\n"
                        " ORDER BY CODIGO_SITUACAO_PIS_COFINS",
                        1, 2),
               {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS"},
               [&] { dbeSituacaoTributariaPisCofinsExit(dbeSituacaoTributariaPisCofins); });
}
