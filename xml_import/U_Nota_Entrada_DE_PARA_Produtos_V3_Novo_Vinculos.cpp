// The documents the note is tied to, picked from the database in the panel the category
// shows: purchase orders (and their payment terms), cattle orders, an expense contract with
// one of its open instalments, return bulletins; and the red rows of referenced documents
// not found among the notes.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// The panels' notices: a warning and the handler goes on (no refusal: nothing is aborted).
void Aviso(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

// The panels' buttons give their edit the focus first, whatever follows (not a refusal's focus).
void Foca(TWinControl* controle) {
  // CanFocus is asked first because a panel's edit may be hidden or disabled when its button runs;
  // in that case the focus simply stays where it was.
  if (controle->CanFocus()) controle->SetFocus();
}

// The question of these panels' delete buttons; no other screen asks it.
bool ConfirmaExclusao() {
  // Closing the box without choosing counts as No, since mrYes is the one answer accepted.
  return MessageDlg("Confirma exclusão do registro selecionado?", mtConfirmation, {mbYes, mbNo}) == mrYes;
}

// A contract's titles that are still open and not taken by another note.
constexpr const char* kTituloLivre =
    "TP.DATA_BAIXA IS NULL\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
    "                    WHERE N.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR\n"
    "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> NVL(TP.SEQUENCIAL_NOTA_ENTRADA, -1))";

// Builds the contract query shared by the search button and by the typed number. Its condition is
// pasted into the SQL as text, so a caller passes either a number already formatted as digits or a
// bind placeholder such as :CONTRATO, which it fills afterwards.
std::string ContratosPendentes(const std::string& condicao) {
  // The inner query adds up each contract's free titles, and the plain JOIN drops contracts that
  // have none. With titles of 100, 200 (already paid) and 300, the pending value is 400.
  // kTituloLivre refers to the alias TP, so a query that embeds it must name TITULO_PAGAR that
  // way. Its NVL with -1 makes a title linked to no note count as taken as soon as a note points
  // at it.
  return std::string(
             "SELECT /*PRG #1766*/ C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO "
             "\"Tipo\",\n"
             "       T.DESCRICAO \"Descrição Tipo\", TO_CHAR(P.PENDENTE, 'FM999G999G990D90') \"Valor Pendente\"\n"
             "  FROM NORVA_FIN.CONTRATO C\n"
             "  LEFT JOIN NORVA_FIN.TIPO_CONTRATO T ON T.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO\n"
             "  JOIN (SELECT TP.ID_CONTRATO, SUM(TP.VALOR) PENDENTE FROM NORVA_FIN.TITULO_PAGAR TP\n"
             "         WHERE ") +
         kTituloLivre +
         "\n         GROUP BY TP.ID_CONTRATO) P ON P.ID_CONTRATO = C.ID_CONTRATO\n"
         " WHERE P.PENDENTE > 0 AND " +
         condicao + "\n ORDER BY C.ID_CONTRATO";
}

// The contract typed in edtContrato, 0 when it is no number above 0.
double ContratoDigitado(TEdit& edit) { return TextoParaValor(Trim(edit.Text()), 0); }

}  // namespace

// ---- purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra() {
  // Rewrites the memo from the order rows, one "year/number" per line. The clearing comes before
  // the Active test, so a closed dataset leaves an empty memo and not the old lines.
  // verificaOrdemCompraDireta compares these lines with the same concatenation in SQL, so the two
  // formats have to change together.
  Memo_OrdemCompra->Lines().Clear();
  TMemoryData& o = RxMemoryOrdemCompra;
  if (!o.Active()) return;
  // The loop runs to the end of the rows, so the current row is remembered here and restored
  // below; otherwise the user's selection in the grid would jump after each refresh.
  const TBookmark atual = o.GetBookmark();
  for (o.First(); !o.Eof(); o.Next())
    Memo_OrdemCompra->Lines().Add(o.FieldByName("ANO_ORDEM_COMPRA").AsString() + "/" +
                                  o.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
  // With no rows left there may be nothing to return to, hence the validity test before the jump.
  if (o.BookmarkValid(atual)) o.GotoBookmark(atual);
}

// A form whose order rows are its items' references keeps its memo as its own order button
// and list refresh write it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterPost(TDataSet&) {
  if (!Variacao.OrdemDoItem) atualizaMemoOrdemCompra();
}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryOrdemCompraAfterDelete(TDataSet&) {
  // The memo is rebuilt whole after a removal, not edited line by line, so its text follows the
  // remaining rows and the removed order no longer counts in verificaOrdemCompraDireta.
  if (!Variacao.OrdemDoItem) atualizaMemoOrdemCompra();
}

// The memo's lines reach the query as bound values.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
  // Reset before anything else, so an empty memo, or orders that are not in the table, leave the
  // flag at 0 and not at the value of an earlier check.
  ordemCompraDireta = 0;
  std::string lista;
  std::vector<std::pair<std::string, Variant>> valores;
  for (int i = 0; i < Memo_OrdemCompra->Lines().Count(); ++i) {
    const std::string linha = Trim(Memo_OrdemCompra->Lines()[i]);
    if (linha.empty()) continue;
    // The name takes its number from the values gathered so far, not from the line index, so
    // skipped blank lines leave no gap: "2024/10", "" and "2024/11" give :ORDEM0 and :ORDEM1.
    const std::string nome = "ORDEM" + std::to_string(valores.size());
    lista += (lista.empty() ? ":" : ", :") + nome;
    valores.emplace_back(nome, Variant(linha));
  }
  // Without this return the query would hold an empty IN (), which Oracle refuses.
  if (valores.empty()) return;
  auto q = NovaConsulta(
      "SELECT /*PRG #1766*/ NVL(DIRETA, 0) DIRETA FROM NORVA_MAT.ORDEM_COMPRA\n"
      " WHERE ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA IN (" +
      lista +
      ")\n"
      " ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA");
  for (const auto& [nome, valor] : valores) q->ParamByName(nome).SetValue(valor);
  q->Open();
  // One row decides: the first by year and number among the listed orders. The ORDER BY is
  // therefore part of the rule, and removing it would leave the answer to chance.
  if (!q->IsEmpty() && q->Fields(0).AsFloat() == 1) ordemCompraDireta = 1;
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PesquisaOrdemCompra() {
  // The search form is a shared global object, so the width for this wide list is set just before
  // it opens.
  F_PesquisaGlobal->SetWidth(750);
  // Offers orders of this company that are sent, approved and not closed, with at least one
  // approved item still to be received. The supplier matches by its own CNPJ, as head office, or
  // through a shared head office. Amounts are multiplied by FATOR, the index value on the entry
  // date; a missing or zero index counts as 1, so the amount shows unchanged. An item of 10 units
  // at 25 with 4 received adds (10 - 4) * 25 = 150 to the pending value before the factor.
  return Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #1766*/ SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
      "       O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\",\n"
      "       CASE WHEN O.NUMERO_PROCESSO IS NOT NULL THEN O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO END \"Processo "
      "Compra\",\n"
      "       O.PREVISAO_ENTREGA \"Previsão Entrega\", TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA) \"Atraso\",\n"
      "       TO_CHAR(O.VALOR_TOTAL * F.FATOR, '999G999G999G999D99') \"Valor\",\n"
      "       TO_CHAR(NVL((SELECT SUM((I.QUANTIDADE - NVL(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO)\n"
      "                      FROM NORVA_MAT.ITEM_COMPRA I\n"
      "                     WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
      "O.NUMERO_ORDEM_COMPRA\n"
      "                       AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE AND I.APROVADO = 1), 0) * F.FATOR,\n"
      "               '999G999G999G999D99') \"Vr.Pendente\",\n"
      "       X.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\"\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
      "  LEFT JOIN NORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE\n"
      "  LEFT JOIN NORVA_MAT.PROCESSO_COMPRA PC ON PC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA\n"
      "        AND PC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
      "  CROSS JOIN LATERAL (SELECT CASE WHEN NVL(NORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao), 0) = 0 THEN "
      "1\n"
      "                                  ELSE NORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :data_emissao) END FATOR) F\n"
      " WHERE O.ENVIADA = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL AND O.CODIGO_EMPRESA = :codigo_empresa\n"
      "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_COMPRA I\n"
      "                 JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
      "                WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = "
      "O.NUMERO_ORDEM_COMPRA\n"
      "                  AND NVL(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE AND I.APROVADO = 1)\n"
      "   AND O.CODIGO_FORNECEDOR IN\n"
      "       (SELECT F1.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F1\n"
      "         WHERE F1.CGC = :fornecedor OR F1.CGC_MATRIZ = :fornecedor\n"
      "            OR F1.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :fornecedor)\n"
      "            OR F1.CGC IN (SELECT F2.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR F2 WHERE F2.CGC = :fornecedor))\n"
      " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA",
      {.ResultField = 2,
       .Parametros = {{"fornecedor", Variant(CNPJEmitente)},
                      {"data_emissao", Variant::FromDateTime(std::floor(edt_Data->Date()))},
                      {"codigo_empresa", Variant(CodigoEmpresa)}}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject*) {
  // The search yields only the chosen value; the order's data is read again below before a row is
  // added.
  const Variant escolhida = PesquisaOrdemCompra();
  if (escolhida.IsNull()) return;
  // The payment term comes first from the description of the condition in the purchase quotation,
  // and only when that is null from the order's own concatenated payment forms. Either is cut to
  // 40 characters.
  auto ordem = Consulta(
      "SELECT /*PRG #1766*/ O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,\n"
      "       SUBSTR(COALESCE((SELECT MAX(CP.DESCRICAO) FROM NORVA_MAT.COTACAO_COMPRA C\n"
      "                     JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA\n"
      "                     LEFT JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP\n"
      "                       ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
      "                    WHERE C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO\n"
      "                      AND NVL(CF.CODIGO_FORNECEDOR, O.CODIGO_FORNECEDOR) = O.CODIGO_FORNECEDOR),\n"
      "                  NORVA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.ANO_ORDEM_COMPRA, "
      "O.NUMERO_ORDEM_COMPRA)),\n"
      "              1, 40) PRAZO_PAGAMENTO\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA O WHERE O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA = :ORDEM",
      {{"ORDEM", Variant(escolhida.AsString())}});
  // An order that cannot be read back adds no row, yet the materials are still refreshed after
  // this block.
  if (!ordem->IsEmpty()) {
    TMemoryData& o = RxMemoryOrdemCompra;
    // The memory table may still be closed when the first order is added, and appending needs it
    // open.
    if (!o.Active()) o.Open();
    o.Append();
    o.FieldByName("ANO_ORDEM_COMPRA").SetValue(ordem->FieldByName("ANO_ORDEM_COMPRA").Value());
    o.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString(ordem->FieldByName("NUMERO_ORDEM_COMPRA").AsString());
    o.FieldByName("CODIGO_EMPENHO").SetValue(ordem->FieldByName("CODIGO_EMPENHO").Value());
    o.FieldByName("PRAZO_PAGAMENTO").SetAsString(ordem->FieldByName("PRAZO_PAGAMENTO").AsString());
    o.Post();
  }
  // The items' materials depend on the chosen orders.
  AtualizaDadosMateriais();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject*) {
  // A closed or empty table has no current row to remove, so the question is not even asked. The
  // deletion touches the form's list, not the purchase order in the database.
  if (!RxMemoryOrdemCompra.Active() || RxMemoryOrdemCompra.IsEmpty()) return;
  if (ConfirmaExclusao()) RxMemoryOrdemCompra.Delete();
}

// ---- cattle orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject*) {
  Foca(cxGridOcAnimais);
  // The text ends inside its WHERE clause on purpose: the search adds an ORDER BY to it and the
  // second read adds an AND. Any new condition goes before that end. The column order matters too,
  // since the values are read by position below.
  constexpr const char* kOrdens =
      "SELECT /*PRG #1766*/ G.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(G.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\",\n"
      "       P.CODIGO_PECUARISTA \"Código\", E.NOME \"Pecuarista\", R.DESCRICAO \"Propriedade\"\n"
      "  FROM NORVA_PEC.ORDEM_COMPRA_GADO G\n"
      "  JOIN NORVA_PEC.PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = G.ID_PROPRIEDADE_RURAL\n"
      "  JOIN NORVA_PEC.PECUARISTA P ON P.CODIGO_PECUARISTA = R.CODIGO_PECUARISTA\n"
      "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
      " WHERE G.VALOR_TOTAL > 0\n";
  const Variant escolhida =
      F_PesquisaGlobal5->Open(std::string(kOrdens) + " ORDER BY G.DATA_EMISSAO DESC", 1, 4, 1, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  // Reads the chosen order again through the same joins and the same filter on the total. A choice
  // that does not convert to a number turns into -1 for the lookup.
  auto ordem = Consulta(std::string(kOrdens) + "   AND G.ID_ORDEM_COMPRA_GADO = :ID",
                        {{"ID", Variant(TextoParaValor(escolhida.AsString(), -1))}});
  // The order may have changed since the search listed it; then nothing is appended.
  if (ordem->IsEmpty()) return;
  TMemoryData& o = RxMemoryOcAnimais;
  if (!o.Active()) o.Open();
  o.Append();
  // Positions follow the SELECT list of kOrdens: 0 is the order number, 3 the cattle farmer's name
  // and 4 the rural property.
  o.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(ordem->Fields(0).Value());
  o.FieldByName("PECUARISTA").SetAsString(ordem->Fields(3).AsString());
  o.FieldByName("PROPRIEDADE").SetAsString(ordem->Fields(4).AsString());
  // kOrdens delivers the total as formatted text for display, so the plain number is fetched
  // separately for the row.
  auto total = Consulta("SELECT VALOR_TOTAL FROM NORVA_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :ID",
                        {{"ID", ordem->Fields(0).Value()}});
  o.FieldByName("VALOR_TOTAL").SetValue(total->Fields(0).Value());
  o.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject*) {
  // Same guard as for the purchase orders; here too just the row in the form's list goes away.
  if (!RxMemoryOcAnimais.Active() || RxMemoryOcAnimais.IsEmpty()) return;
  if (ConfirmaExclusao()) RxMemoryOcAnimais.Delete();
}

// ---- expense contract and its instalment

namespace {

// The contract panel's four fields, emptied together: this panel's own.
void LimpaContrato(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
  // The date 0 set at the end stands for "no due date", and edtDataVencimentoExit treats it as
  // missing.
  f.edtContrato->SetText("");
  f.txtContrato->SetCaption("");
  f.edtParcela->SetText("");
  f.txtValor->SetCaption("");
  f.edtDataVencimento->SetDate(0);
}

}  // namespace

// Lets the user pick one of the supplier's contracts with a pending value, then hands the choice
// to edtContratoExit, so that a picked contract and a typed one go through the same checks.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject*) {
  Foca(edtContrato);
  // Written as a negated comparison so that zero, a negative code and a value that is not a number
  // are all refused.
  if (!(codFornec > 0)) {
    LimpaContrato(*this);
    Aviso("É necessário informar o fornecedor!");
    return;
  }
  // The search receives finished SQL text without parameters, so the supplier's code is written in
  // by FormatFloat as plain digits: 1234.0 becomes "1234".
  const Variant escolhido = F_PesquisaGlobal5->Open(
      ContratosPendentes("C.CODIGO_FORNECEDOR = " + FormatFloat("0", codFornec)), 1, 1, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  edtContrato->SetText(escolhido.AsString());
  // Called directly so that the caption is filled at once, without waiting for the user to leave
  // the edit.
  edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject*, Word& Key, TShiftState) {
  // F3 works as the button does, so a disabled button disables the key as well.
  if (Key == VK_F3 && btnContrato->Enabled()) btnContrato->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject*) {
  // Blank text, letters and 0 all arrive here as 0 and empty the whole panel, with no notice,
  // because leaving the edit empty is allowed.
  const double contrato = ContratoDigitado(*edtContrato);
  if (!(contrato > 0)) {
    LimpaContrato(*this);
    return;
  }
  if (!(codFornec > 0)) {
    LimpaContrato(*this);
    Aviso("É necessário informar o fornecedor!");
    return;
  }
  // The contract number is bound here, unlike in the search, where it has to be part of the text.
  auto q = NovaConsulta(ContratosPendentes("C.ID_CONTRATO = :CONTRATO"));
  q->ParamByName("CONTRATO").SetAsFloat(contrato);
  q->Open();
  // A contract without pending titles shows an empty description; the typed number stays in the
  // edit.
  txtContrato->SetCaption(q->IsEmpty() ? std::string() : q->FieldByName("Descrição").AsString());
  Foca(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject*) {
  Foca(edtParcela);
  const double contrato = ContratoDigitado(*edtContrato);
  // Instalments are searched within one contract, so the number must be known first.
  if (!(contrato > 0)) {
    Aviso("É necessário informar o contrato antes de pesquisar a parcela!");
    return;
  }
  // Lists the contract's free instalments, latest due date first. The contract is written in as
  // digits, for the same reason as the supplier's code above.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      std::string(
          "SELECT /*PRG #1766*/ TP.SEQUENCIAL_TITULO_PAGAR \"Sequencial\", TP.NUMERO_TITULO \"Número Título\",\n"
          "       TP.DATA_VENCIMENTO \"Data Vencimento\", TO_CHAR(TP.VALOR, 'FM999G999G990D90') \"Valor\"\n"
          "  FROM NORVA_FIN.TITULO_PAGAR TP\n"
          " WHERE TP.ID_CONTRATO = ") +
          FormatFloat("0", contrato) + "\n   AND " + kTituloLivre + "\n ORDER BY TP.DATA_VENCIMENTO DESC",
      1, 2, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  // The search returns the title's internal key, while edtParcela and edtParcelaExit work with the
  // title number, so the key is translated first.
  const Variant numero = BuscaCampo("NORVA_FIN.TITULO_PAGAR", "NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "",
                                    Variant(TextoParaValor(escolhido.AsString(), -1)));
  NumeroTitulo = numero.IsNull() ? std::string() : numero.AsString();
  edtParcela->SetText(NumeroTitulo);
  // Runs the same step as leaving the edit, which fills the due date and the value and passes the
  // number on. An empty number makes it clear the value instead.
  edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnParcela->Enabled()) btnParcela->Click();
}

// Turns the typed instalment number into a due date, a value and NumeroTitulo. Both
// btnParcelaClick and leaving the edit end here.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject*) {
  const std::string parcela = Trim(edtParcela->Text());
  // An emptied edit also drops the remembered number, so that no instalment chosen earlier stays
  // tied to the note.
  if (parcela.empty()) {
    NumeroTitulo.clear();
    txtValor->SetCaption("");
    return;
  }
  const double contrato = ContratoDigitado(*edtContrato);
  if (!(contrato > 0)) {
    NumeroTitulo.clear();
    txtValor->SetCaption("");
    Aviso("É necessário informar o contrato!");
    return;
  }
  // The free-title condition is applied again, since a typed number has not passed through the
  // search. When several instalments of the contract share a number, the one due earliest is the
  // first row and is the one used.
  auto q = Consulta(std::string("SELECT /*PRG #1766*/ TP.NUMERO_TITULO, TP.DATA_VENCIMENTO, TP.VALOR\n"
                                "  FROM NORVA_FIN.TITULO_PAGAR TP\n"
                                " WHERE TP.ID_CONTRATO = :CONTRATO AND TP.NUMERO_TITULO = :NUMERO\n"
                                "   AND ") +
                        kTituloLivre + "\n ORDER BY TP.DATA_VENCIMENTO, TP.NUMERO_TITULO DESC",
                    {{"CONTRATO", Variant(contrato)}, {"NUMERO", Variant(parcela)}});
  if (q->IsEmpty()) return;
  edtDataVencimento->SetDate(q->FieldByName("DATA_VENCIMENTO").AsDateTime());
  NumeroTitulo = q->FieldByName("NUMERO_TITULO").AsString();
  // Shown with thousands separators and two decimals: 1234.5 appears as 1.234,50 with Brazilian
  // separators.
  txtValor->SetCaption(FormatFloat(",0.00", q->FieldByName("VALOR").AsFloat()));
  // The note form may not exist at this moment; when it does, it gets the same title number
  // through the reference this call returns.
  if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->v_numero_titulo() = NumeroTitulo;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject*) {
  // The comparison concerns notes paid through an expense contract; for others the due date is not
  // checked here.
  if (contrato_despesa != 1) return;
  // Both dates lose their time of day, and a date that cannot be read counts as 0, so a half-typed
  // value raises no error on leaving the edit.
  double vencimento = 0;
  try {
    vencimento = std::floor(edtDataVencimento->Date());
  } catch (const std::exception&) {
    vencimento = 0;
  }
  double entrada = 0;
  try {
    entrada = std::floor(edt_Data->Date());
  } catch (const std::exception&) {
    entrada = 0;
  }
  // Warns when the due date is missing or earlier than the entry: due on the 10th with entry on
  // the 12th warns, both on the 12th does not. An unreadable entry date is 0 and leaves only the
  // missing due date to warn about.
  if (vencimento == 0 || vencimento < entrada)
    Aviso(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
        "contrato!");
}

// ---- return bulletins

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject*) {
  // One entity may own several customer records; the first by code is used.
  auto cliente = Consulta(
      "SELECT /*PRG #1766*/ CODIGO_CLIENTE, CGC FROM NORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ENTIDADE"
      " ORDER BY CODIGO_CLIENTE",
      {{"ENTIDADE", Variant(IdEntidade)}});
  if (cliente->IsEmpty()) {
    // Both values are emptied so the customer of an earlier search does not linger.
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    Aviso("Cliente não encontrado! ");
    return;
  }
  ClienteBOCodigo = cliente->Fields(0).AsFloat();
  ClienteBOCnpj = cliente->Fields(1).AsString();
  // The customer's own CNPJ is read again by its code: only numbers go into the search's text.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\",\n"
      "       CASE WHEN NVL(B.GERA_RECEPCAO_FISICA, 0) = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\",\n"
      "       B.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\"\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE\n"
      " WHERE NVL(B.NOTA_ENTRADA, 0) = 0 AND NVL(B.OPERACAO, ' ') <> 'R'\n"
      "   AND B.CODIGO_EMPRESA = " +
          FormatFloat("0", CodigoEmpresa) +
          "\n"
          "   AND (B.CODIGO_CLIENTE = " +
          FormatFloat("0", ClienteBOCodigo) +
          "\n"
          "        OR C.CGC_MATRIZ = (SELECT K.CGC FROM NORVA_FIN.CLIENTE K WHERE K.CODIGO_CLIENTE = " +
          FormatFloat("0", ClienteBOCodigo) +
          "))\n"
          " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV",
      1, 1, 1, pgWordSearch, "");
  if (escolhido.IsNull()) return;
  // Joins the bulletin with its items, so one without items comes back empty and is refused below.
  // The row added afterwards describes the bulletin as a whole and is filled from the first of
  // these records.
  auto itens = Consulta(
      "SELECT /*PRG #1766*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO,\n"
      "       NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA, B.OPERACAO, S.NOTA_SAIDA\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  LEFT JOIN NORVA_MAT.NOTA_SAIDA S ON S.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID AND NVL(B.OPERACAO, ' ') <> 'R'\n"
      " ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM",
      {{"ID", Variant(TextoParaValor(escolhido.AsString(), -1))}});
  if (itens->IsEmpty()) {
    Aviso("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
    return;
  }
  TMemoryData& b = RxMemoryBO;
  if (!b.Active()) b.Open();
  b.Append();
  b.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").SetValue(itens->FieldByName("ID_BOLETIM_OCORRENCIA_DEV").Value());
  b.FieldByName("DATA").SetValue(itens->FieldByName("DATA").Value());
  b.FieldByName("SEQUENCIAL_PEDIDO").SetValue(itens->FieldByName("SEQUENCIAL_PEDIDO").Value());
  b.FieldByName("DESC_RECEPCAO_FISICA")
      .SetAsString(itens->FieldByName("GERA_RECEPCAO_FISICA").AsFloat() == 1 ? "Sim" : "Não");
  // The outgoing note comes through a LEFT JOIN on the order, so it stays null when the order has
  // none.
  b.FieldByName("NF").SetValue(itens->FieldByName("NOTA_SAIDA").Value());
  // Only "I" and "P" have a text; for another code the return type is left unset. "R" cannot
  // appear, as the query leaves it out.
  const std::string operacao = itens->FieldByName("OPERACAO").AsString();
  if (operacao == "I")
    b.FieldByName("TIPO_DEVOLUCAO").SetAsString("Integral");
  else if (operacao == "P")
    b.FieldByName("TIPO_DEVOLUCAO").SetAsString("Parcial");
  b.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject*) {
  // As in the other lists, what is removed is the row on the form; the bulletin itself stays in
  // the database.
  if (!RxMemoryBO.Active() || RxMemoryBO.IsEmpty()) return;
  if (ConfirmaExclusao()) RxMemoryBO.Delete();
}

// ---- referenced documents: a CT-e's documents not found among the notes in red

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(TObject*, const TRect& Rect,
                                                                                int DataCol, TColumn* Column,
                                                                                TGridDrawState State) {
  // While the grid paints, the dataset stands on the row being drawn, so the field read here
  // belongs to that row. The open and not-empty tests come first because the field is read only
  // after they pass.
  if (TipoDocumentoXML == "CTe" && RxMemoryDocRelacionados.Active() && !RxMemoryDocRelacionados.IsEmpty() &&
      RxMemoryDocRelacionados.FieldByName("NotaEntradaNaoEncontrada").AsInteger() == 1) {
    cxGrid3->Canvas()->Font()->SetColor(clRed);
    // Painting the first such row also reveals the explanatory panel; this handler only switches
    // it on.
    pnlDocRefNaoEncontrado->SetVisible(true);
  }
  // The default drawing comes last and uses the font colour set above, so every cell passes
  // through it, red or not.
  cxGrid3->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}
