// What the save writes beside the note and its items: the distribution it fills before its
// checks, the occurrence bulletins of a return, the payable titles. All of it runs inside
// the save's transaction and commits nothing.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

#include <algorithm>
#include <cmath>
#include <vector>

// S15: the bulletins the return settles; a bulletin of a card-paid sales order fixes the
// return's financial rule to a refund.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaBoletins() {
  // Unless the flag is 1 and there are bulletin rows, the method leaves at once, and the financial
  // rule further down is not touched either.
  TMemoryData& b = RxMemoryBO;
  if (solicita_boletim_ocorrencia != 1 || !b.Active() || b.IsEmpty()) return;
  try {
    // Read once, since the category is the same for the whole note: a value of 0 makes each update
    // also set NOTA_ENTRADA to 1, otherwise that column is left alone.
    const bool marcaNota = q_CategoriaEntrada.FieldByName("IMPRIME_NOTA_DEVOLUCAO").AsInteger() == 0;
    // NVL is needed because in Oracle a null OPERACAO compared with 'R' is neither true nor false,
    // and the row would be skipped. A bulletin whose OPERACAO is 'R' stays unlinked, without an
    // error.
    for (b.First(); !b.Eof(); b.Next())
      Executa(
          std::string("UPDATE NORVA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA") +
              (marcaNota ? ", NOTA_ENTRADA = 1" : "") +
              " WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID AND NVL(OPERACAO, ' ') <> 'R'",
          {{"NOTA", Variant(chaveNotaGravacao_)}, {"ID", Variant(Num(b.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")))}});
    // This must follow the loop: boletimPedidoCartao finds bulletins through the
    // SEQUENCIAL_NOTA_ENTRADA that the updates above have just written.
    if (GRB_RegraFinanceira->Visible()) {
      // Enabled first, so that a lock left by an earlier pass is lifted when no card-paid order is
      // found this time.
      cxDB_RegraFinanceira->SetEnabled(true);
      if (boletimPedidoCartao(chaveNotaGravacao_)) {
        Executa(
            "UPDATE NORVA_MAT.NOTA_ENTRADA SET REGRA_FINANCEIRA_DEVOLUCAO = 'R' WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
            {{"NOTA", Variant(chaveNotaGravacao_)}});
        // The control is moved to its first choice and locked, in step with the 'R' just stored on
        // the note.
        cxDB_RegraFinanceira->SetItemIndex(0);
        cxDB_RegraFinanceira->SetEnabled(false);
      }
    }
  } catch (const std::exception& e) {
    throw Exception(std::string(" - Operação não realizada! Problemas ao adicionar o B.O.!") + e.what());
  }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::boletimPedidoCartao(double SequencialNotaEntrada) {
  // An existence test: one linked bulletin whose order has a charge kind of type 'CT' is enough.
  // The joins are inner, so a bulletin without an order, or an order without a charge kind, does
  // not count.
  auto q = Consulta(
      "SELECT 1 FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "  JOIN NORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.TIPO = 'CT'",
      {{"NOTA", Variant(SequencialNotaEntrada)}});
  return !q->IsEmpty();
}

Variant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EmpresaCobranca() {
  // Looks for a billing company set for this database user and the current company. No row, or a
  // row with a null company, falls back to CodigoEmpresa, so the result can go straight into the
  // title's insert.
  auto local = Consulta(
      "SELECT CODIGO_EMPRESA_LOCAL FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA"
      " WHERE USUARIO = :USUARIO AND CODIGO_EMPRESA = :EMPRESA",
      {{"USUARIO", Variant(Trim(UsuarioBanco()))}, {"EMPRESA", Variant(CodigoEmpresa)}});
  return local->IsEmpty() || local->Fields(0).IsNull() ? Variant(CodigoEmpresa) : local->Fields(0).Value();
}

// S22: the payables in due-date order become the note's titles, numbered by their place in
// that order (an advance uses up its number); an advance title is tied to the note. Each
// title gets its cost rows and, when approved, its approval.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaTitulos() {
  TMemoryData& t = RxMTitulos;
  if (!t.Active() || t.IsEmpty()) return;
  // Depends on the user and company, not on the row, so one lookup before the loop serves all the
  // titles.
  const Variant empresaLocal = EmpresaCobranca();
  struct Linha {
    double fornecedor, valor, titulo;
    TDateTime vencimento;
    bool aprovado, adiantamento;
  };
  // The grid's rows are sorted here, not on the form: a refused save leaves them as they were.
  std::vector<Linha> linhas;
  // A missing due date is held as 0 so that it can be sorted. It comes before present-day dates,
  // so such a row takes the lowest number.
  for (t.First(); !t.Eof(); t.Next())
    linhas.push_back({Num(t.FieldByName("Fornecedor")), Num(t.FieldByName("Valor")),
                      Num(t.FieldByName("SequencialTitulo")),
                      t.FieldByName("DataVencimento").IsNull() ? 0 : t.FieldByName("DataVencimento").AsDateTime(),
                      t.FieldByName("Aprovado").AsInteger() == 1, t.FieldByName("Adiantamento").AsInteger() == 1});
  // Only the day counts: 45000.75 and 45000.25 both compare as 45000. The stable sort then keeps
  // them in grid order, which makes the title numbers repeatable.
  std::stable_sort(linhas.begin(), linhas.end(),
                   [](const Linha& a, const Linha& b) { return std::floor(a.vencimento) < std::floor(b.vencimento); });
  // The index covers advances too. With note number 123 and three rows of which the second is an
  // advance, the new titles are 123-1 and 123-3.
  for (size_t i = 0; i < linhas.size(); ++i) {
    const Linha& l = linhas[i];
    const Variant entidade =
        BuscaCampo("NORVA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", Variant(l.fornecedor));
    // A supplier with no entity is treated like one whose entity is inactive. The null test has to
    // come first, because the entity is read as a number right after it.
    if (entidade.IsNull() || EntidadeAtiva(entidade.AsFloat()) == 0) RecusaEntidadeInativa(true);
    // Turns the 0 placeholder back into a null date and drops the time of day before the value
    // reaches the database.
    const Variant vencimento = l.vencimento == 0 ? Variant() : Variant::FromDateTime(std::floor(l.vencimento));
    double titulo = l.titulo;
    // An advance already exists as a title, so its own key is kept and only the link to the note
    // is written; no sequence number is drawn.
    if (l.adiantamento) {
      Executa(
          "UPDATE NORVA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
          {{"NOTA", Variant(chaveNotaGravacao_)}, {"TITULO", Variant(titulo)}});
      // Adds up what the note's due-date rows record as paid, leaving out titles that carry a
      // SEQUENCIAL_TRIBUTACAO_ENTRADA. NVL turns the sum of no rows into 0, which the next test
      // relies on.
      auto pago = Consulta(
          "SELECT NVL(SUM(V.VALOR_PAGO), 0) FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
          "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR\n"
          " WHERE T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL AND V.SEQUENCIAL_NOTA_ENTRADA = :NOTA",
          {{"NOTA", Variant(chaveNotaGravacao_)}});
      const double soma = Num(pago->Fields(0));
      // Zero against zero needs its own test, since the comparison below would let it through.
      if (soma == 0 && nValotTotalNF == 0)
        throw Exception("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
      // Equality passes: with a note total of 1000, a sum of 1000 is accepted and 1001 raises.
      // Rows handled earlier in the loop are already written by then, so the caller has to roll
      // back when this throws.
      if (soma > nValotTotalNF)
        throw Exception(
            "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor "
            "total da nota!");
    } else {
      // The key is drawn before the insert because the cost call after the branch needs it as
      // well.
      titulo = ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR");
      // VENCIMENTO is bound once and fills both the original and the current due date, so a new
      // title starts with the two equal. EMPRESA and NOTA also feed the subqueries, which give
      // null when they find no row.
      Executa(
          "INSERT INTO NORVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO,\n"
          " DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, CODIGO_EMPRESA, SEQUENCIAL_NOTA_ENTRADA,\n"
          " CODIGO_EMPRESA_LOCAL, SEQUENCIAL_ESPECIE_TITULO, CODIGO_INDICE, ORIGEM, NUMERO_TITULO_BANCO, MULTA,\n"
          " MORA_DIARIA, DESCONTO, VALOR_PAGO, ABATIMENTO, DESPESAS, DESCONTO_DIARIO, JUROS_MULTA, JUROS_MORA)\n"
          "VALUES (:TITULO, :FORNECEDOR, :EMISSAO, :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO, :EMPRESA, :NOTA,\n"
          " :EMPRESA_LOCAL,\n"
          " (SELECT SEQUENCIAL_ESPECIE_DEFAULT FROM NORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA),\n"
          " (SELECT CODIGO_INDICE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA),\n"
          " 'M', '.', 0, 0, 0, 0, 0, 0, 0, 0, 0)",
          {{"TITULO", Variant(titulo)},
           {"FORNECEDOR", Variant(l.fornecedor)},
           {"EMISSAO", Variant::FromDateTime(std::floor(edt_Data->Date()))},
           {"VENCIMENTO", vencimento},
           {"VALOR", Variant(l.valor)},
           {"NUMERO", Variant(NumeroNota + "-" + std::to_string(i + 1))},
           {"EMPRESA", Variant(CodigoEmpresa)},
           {"NOTA", Variant(chaveNotaGravacao_)},
           {"EMPRESA_LOCAL", empresaLocal}});
    }
    // An advance gets its own cost rows and approval.
    GravaCustoTitulo(titulo, vencimento, l.aprovado);
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaCustoTitulo(double Titulo, const Variant& Vencimento,
                                                                bool Aprovado) {
  // One PL/SQL block generates the cost rows and, if asked, approves the title. The status update
  // sits between the replication calls and must stay there to run in that mode. NVL lets a null
  // status be approved, while a title already at 'A' is not updated again. Vencimento may be null
  // here.
  Executa(
      std::string("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO, :VENCIMENTO);\n") +
          (Aprovado ? " NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
                      " UPDATE NORVA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'\n"
                      "  WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';\n"
                      " NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
                    : "") +
          "END;",
      {{"NOTA", Variant(chaveNotaGravacao_)}, {"TITULO", Variant(Titulo)}, {"VENCIMENTO", Vencimento}});
}

// ---- S9: what the distribution is filled with before its check

// A distribution row for the item grid's current row; the value is set before the post (the
// row's own check reads it).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LinhaDistribuicao(const Variant& Conta,
                                                                 const std::string& DescricaoConta, double ObjetoCusto,
                                                                 const std::string& DescricaoObjeto, double Valor) {
  // The item fields are copied from wherever RxMemoryData stands, so a caller must place that
  // cursor on the right row first.
  TMemoryData& d = RxMDistribuicaoCusto;
  TMemoryData& i = RxMemoryData;
  d.Append();
  // Gives the new row a numeric value from the start; the real amount replaces it once the account
  // and cost object are filled in.
  d.FieldByName("Valor").SetAsFloat(0);
  d.FieldByName("id_item").SetValue(i.FieldByName("id_item").Value());
  d.FieldByName("ProdutoPara").SetAsString(i.FieldByName("ProdutoPara").AsString());
  d.FieldByName("CodigoAlmoxarifado").SetValue(i.FieldByName("CodigoAlmoxarifado").Value());
  d.FieldByName("CodigoContaContabil").SetValue(Conta);
  d.FieldByName("ContaContabil").SetAsString(DescricaoConta);
  // A cost object of 0 or less means none, and the field is left unset. Otherwise the number
  // becomes text without decimals, so 15 is stored as "15".
  if (ObjetoCusto > 0) d.FieldByName("CodigoObjetoCusto").SetAsString(FormatFloat("0", ObjetoCusto));
  d.FieldByName("ObjetoCusto").SetAsString(DescricaoObjeto);
  d.FieldByName("Valor").SetAsFloat(Valor);
  d.Post();
}

// An empty distribution takes the linked purchase orders' shares for each direct-application
// row (the orders' cost lines for direct orders, else their requisitions' accounts).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rateiaCustoOrdensCompra() {
  TMemoryData& d = RxMDistribuicaoCusto;
  if (!d.Active()) d.Open();
  // The filter must be off before the emptiness test. Otherwise rows hidden by it would make the
  // distribution look empty, and the shares would be added on top of them.
  d.SetFiltered(false);
  if (!d.IsEmpty()) return;
  std::vector<std::string> ordens;
  for (int k = 0; k < Memo_OrdemCompra->Lines().Count(); ++k) {
    // Blank lines in the memo are dropped. The others are compared as text with year/number, so an
    // entry has to look like 2024/15.
    const std::string linha = Trim(Memo_OrdemCompra->Lines()[k]);
    if (!linha.empty()) ordens.push_back(linha);
  }
  // Without this exit the IN list below would be empty, which is not valid SQL.
  if (ordens.empty()) return;
  std::string marcas;
  // Builds one parameter name per order: two orders give ":O0, :O1". Only these generated names
  // enter the SQL text; the order texts are bound later.
  for (size_t k = 0; k < ordens.size(); ++k) marcas += (k ? ", :O" : ":O") + std::to_string(k);
  // Both queries return the same column names, so one loop can read either. RATEIO is a group's
  // sum over the sum of all groups: groups of 300 and 100 give 0.75 and 0.25. In the requisition
  // query the left joins keep items without a requisition, which form a group with a null account
  // and still take their share.
  const std::string sql =
      ordemCompraDireta
          ? "SELECT C.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, C.CODIGO_OBJETO_CUSTO, O.DESCRICAO DESC_OBJETO_CUSTO,\n"
            "       SUM(C.VALOR) / SUM(SUM(C.VALOR)) OVER () RATEIO\n"
            "  FROM NORVA_MAT.ITEM_COMPRA I\n"
            "  JOIN NORVA_MAT.ITEM_COMPRA_CUSTO C ON C.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
            "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
            "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
            " WHERE I.CODIGO_MATERIAL = :MATERIAL AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (" +
                marcas +
                ")\n"
                " GROUP BY C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO\n"
                " ORDER BY C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO"
          : "SELECT S.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, S.CODIGO_OBJETO_CUSTO, O.DESCRICAO DESC_OBJETO_CUSTO,\n"
            "       SUM(I.VALOR_TOTAL) / SUM(SUM(I.VALOR_TOTAL)) OVER () RATEIO\n"
            "  FROM NORVA_MAT.ITEM_COMPRA I\n"
            "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
            "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
            "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
            " WHERE I.CODIGO_MATERIAL = :MATERIAL AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (" +
                marcas +
                ")\n"
                " GROUP BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO\n"
                " ORDER BY S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO";
  TMemoryData& t = RxMemoryData;
  for (t.First(); !t.Eof(); t.Next()) {
    // Other rows get no distribution from here. The cursor must stay on the accepted row through
    // the inner loop, as LinhaDistribuicao copies its fields.
    if (t.FieldByName("AplicacaoDireta").AsInteger() != 1) continue;
    auto q = NovaConsulta(sql);
    // A product code that is not a number is bound as -1 instead of raising.
    q->ParamByName("MATERIAL").SetAsFloat(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), -1));
    // The names must match the marks built above, index for index.
    for (size_t k = 0; k < ordens.size(); ++k) q->ParamByName("O" + std::to_string(k)).SetAsString(ordens[k]);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
      const double rateio = Num(q->FieldByName("RATEIO"));
      // One distribution row for each account and cost object pair. RATEIO goes to ValorRateado as
      // a fraction of 1, not as a percentage. An item with no matching order lines adds nothing.
      LinhaDistribuicao(q->FieldByName("CODIGO_EMPENHO").Value(), q->FieldByName("DESC_EMPENHO").AsString(),
                        Num(q->FieldByName("CODIGO_OBJETO_CUSTO")), q->FieldByName("DESC_OBJETO_CUSTO").AsString(),
                        ValorRateado(rateio));
    }
  }
}

// The multi-CT-e import's account and cost object take the whole freight.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiCustoMultiCte() {
  if (!SemAtendente() || !RxMemoryData.Active() || RxMemoryData.IsEmpty()) return;
  if (!RxMDistribuicaoCusto.Active()) RxMDistribuicaoCusto.Open();
  // LinhaDistribuicao reads the current item, so the cursor is set explicitly; the amount comes
  // from this first row too.
  RxMemoryData.First();
  // Half-even rounding sends an exact tie to the even cent: 10.125 becomes 10.12, and 10.375
  // becomes 10.38.
  LinhaDistribuicao(Variant(MultiCte_CONTA), MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_OBJETO_CUSTO,
                    MultiCte_DESCR_OBJETO_CUSTO_MC, RoundHalfEven(Num(RxMemoryData.FieldByName("ProdutoValor")), 2));
}

// A freight category's cost: on the stock accounts of the goods the referenced note brought
// (each item's share of that note), or on the category's freight account.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiCustoFrete() {
  // Both the variation's switch and the category's FRETE flag must be on; otherwise the
  // distribution is neither opened nor changed.
  if (!Variacao.DistribuicaoMultiCteEFrete) return;
  if (q_CategoriaEntrada.FieldByName("FRETE").AsInteger() != 1) return;
  TMemoryData& t = RxMemoryData;
  if (!t.Active() || t.IsEmpty()) return;
  if (!RxMDistribuicaoCusto.Active()) RxMDistribuicaoCusto.Open();
  double frete = 0;
  for (t.First(); !t.Eof(); t.Next()) frete += Num(t.FieldByName("ProdutoValorLiquido"));
  // The summing loop leaves the cursor past the last row. Going back to the first gives
  // LinhaDistribuicao a row to copy, so all the freight rows carry the first item's id and
  // product.
  t.First();
  const double objeto = Num(q_CategoriaEntrada.FieldByName("OBJETO_CUSTO_FRETE"));
  if (q_CategoriaEntrada.FieldByName("OBTER_CONTA_DOC_REFERENCIADO").AsInteger() != 0) {
    TMemoryData& r = RxMemoryDocRelacionados;
    // With no referenced document the method stops here; it does not fall back to the category's
    // freight account.
    if (!r.Active() || r.IsEmpty()) return;
    // Takes the note from the current row of the related documents. PERC is measured against that
    // note's total, not against the sum of the items found, and the inner joins leave out items
    // whose group has no stock account. NULLIF makes the percentage null instead of dividing by
    // zero.
    auto q = Consulta(
        "SELECT C.CONTA, I.VALOR_TOTAL / NULLIF(N.VALOR_TOTAL, 0) * 100 PERC\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
        "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
        "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        "  JOIN NORVA_MAT.GRUPO_CONTA_CONTABIL G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA\n"
        "   AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = G.CONTA_ESTOQUE\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND N.CODIGO_EMPRESA = :EMPRESA\n"
        " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA",
        {{"NOTA", Variant(Num(r.FieldByName("sequencial_nota_enbtrada")))}, {"EMPRESA", Variant(CodigoEmpresa)}});
    // One row per item, even when two share an account. An item of 250 on a note of 1000 has PERC
    // 25, so a freight of 80 gives it 20.00. Each row is rounded on its own.
    for (q->First(); !q->Eof(); q->Next())
      LinhaDistribuicao(q->FieldByName("CONTA").Value(), "", objeto, "",
                        RoundHalfEven(Num(q->FieldByName("PERC")) * frete / 100, 2));
    // Keeps the two ways apart: going on would add the whole freight again on the category's
    // account.
    return;
  }
  const TField& empenho = q_CategoriaEntrada.FieldByName("EMPENHO_FRETE");
  // A category without an account still gets its row, with an empty account, so the freight amount
  // shows up in the distribution.
  LinhaDistribuicao(empenho.IsNull() ? Variant() : empenho.Value(), "", objeto, "", RoundHalfEven(frete, 2));
}
