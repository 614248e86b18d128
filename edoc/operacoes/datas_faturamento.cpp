// The billing-date control of send, resolve and cancel: with the control on, every normal-mode
// note of the load must leave on the billing date the caller chose, and that date must be
// open. And the selection check the undo-billing commands share.
#include "edoc/U_eDoc.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"

// Stops at the first note that fails, as validarDataFaturamento refuses by exception. Only rows
// with emission form 1 are tested, so a load issued entirely in contingency passes, and so does an
// empty one.
void TF_eDoc::validarDatasFaturamento() {
  // Runs only when the caller turned the control on (vParametroDataFaturamento 1).
  if (vParametroDataFaturamento != 1) return;
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
  // The loop moves the grid's own query, so the position is saved here and restored on both ways
  // out.
  const TBookmark marca = Q_Romaneio.GetBookmark();
  try {
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
      if (Inteiro(Q_Romaneio, "FORMA_EMISSAO") == 1)
        validarDataFaturamento(vDataFaturamento, Texto(Q_Romaneio, "DATA_SAIDA_ENTRADA"), vCodigoEmpresa);
  } catch (...) {
    // Restored before the rethrow, so the user is back on the row they had selected when the
    // refusal appears.
    Q_Romaneio.GotoBookmark(marca);
    throw;
  }
  Q_Romaneio.GotoBookmark(marca);
}

void TF_eDoc::validarDataFaturamento(const std::string& DataFaturamento, const std::string& DataSaida,
                                     double CodigoEmpresa) {
  // An unreadable billing date raises here, before the database is asked.
  const TDateTime faturamento = StrToDate(DataFaturamento);
  // 1.
  auto q = Consulta(
      "SELECT /*PRG #8217*/ SITUACAO FROM NORVA_FIS.CONTROLE_DATA_FATURAMENTO\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA AND TRUNC(DATA_FATURAMENTO) = :DATA\n"
      " ORDER BY ID_CONTROLE_DATA_FATURAMENTO",
      {{"EMPRESA", Variant(CodigoEmpresa)}, {"DATA", Variant::FromDateTime(faturamento)}});
  // With several control rows for the same day the one with the lowest id decides. No row at all
  // gives an empty situation, refused below in the same way as "P".
  const std::string situacao = q->IsEmpty() ? std::string() : Texto(*q, "SITUACAO");
  // 2., 3.
  RecusaSe(situacao.empty() || situacao == "P",
           "Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
  RecusaSe(situacao == "F", "Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
  // 4., 5. An exit date that does not read as a date does not belong to the billing date.
  TDateTime saida = 0;
  // Both dates must be the same day. An exit one day before the billing date is stopped by the
  // first refusal below, one day after by the second.
  const bool temSaida = TryStrToDate(DataSaida, saida);
  RecusaSe(!temSaida || saida < faturamento,
           "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
           "principal! (Data Saída Nota: " +
               DataSaida + " Data de Faturamento: " + DataFaturamento + ")");
  RecusaSe(saida > faturamento,
           "A Data Movimento " + DataSaida + " maior que a Data do Faturamento " + DataFaturamento);
}

// The situation starts as "D" and is replaced only by a row that is out of typing and has no
// exemption: billed order, CT-e imported from a third party, or redelivery. Rows "D" and "A" with
// a billed order pass; rows "D" and "A" with no exemption end as "A" and are refused.
void TF_eDoc::verificaSelecaoFaturamento(TQuery& query) {
  // 1.
  std::string situacao = "D";
  int linhas = 0;
  for (query.First(); !query.Eof(); query.Next()) {
    ++linhas;
    bool faturado = false, importado = false, reentrega = false;
    // A failed lookup leaves the note as not billed, the stricter reading, so it gains no
    // exemption by an error.
    try {
      const Variant pedido = BuscaCampo("NORVA_MAT.NOTA_SAIDA", "SEQUENCIAL_PEDIDO_FATURADO", "ID_NOTA_FISCAL", "",
                                        query.FieldByName("ID_NOTA_FISCAL").Value());
      faturado = !pedido.IsNull() && pedido.AsFloat() > 0;
    } catch (const std::exception&) {}
    // The page queries differ in their columns, hence FindField: a query without this column, or
    // without REENTREGA, simply gives no exemption.
    if (const TField* f = query.FindField("CTE_IMPORTADO_TERCEIRO")) importado = !f->IsNull() && f->AsInteger() == 1;
    if (const TField* f = query.FindField("REENTREGA")) reentrega = f->AsString() == "Sim";
    const std::string s = Texto(query, "SITUACAO");
    if (s != "D" && !faturado && !importado && !reentrega) situacao = s;
  }
  // 2.
  const bool mdfe = paginaMDFeAtiva(), cte = !mdfe && paginaCTeAtiva();
  // Tested before the situation, because an empty selection leaves it at "D" and would otherwise
  // pass.
  RecusaSe(linhas == 0,
           mdfe  ? "Selecione um MDFe para processeguir!"
           : cte ? "Selecione um CTe para prosseguir!"
                 : "Selecione uma nota para prosseguir!",
           {.Tipo = mtWarning});
  // 3.
  RecusaSe(situacao != "D",
           mdfe  ? "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!"
           : cte ? "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"
                 : "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!",
           {.Tipo = mtWarning});
}
