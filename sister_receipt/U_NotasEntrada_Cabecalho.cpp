// The header checks of the note row (Q_Nota_EntradaBeforePost): every post of a list row,
// whether the detail form's save, a correction-letter count or another form's, runs them in
// this order; a failing one shows its message, brings the detail's first tab forward where
// it names a field, and aborts the post silently, leaving the row in edit with what was typed.
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "core/access_key.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <cmath>

namespace {

// A post can come from another form while the detail is closed. A null detail then gives a null
// tab instead of being dereferenced.
TTabSheet* PrimeiraAba(TF_NotasEntradaDetalhe* detalhe) { return detalhe ? detalhe->TabSheet1 : nullptr; }

}  // namespace

// Steps 3 and 7 also write to the row, so the order matters: step 2 compares the supplier code as
// it stood before step 3 replaces it from the CNPJ. A refusal stops the post, and the later steps
// do not run, but values already written by an earlier step stay on the row.
void TF_NotasEntrada::Q_Nota_EntradaBeforePost(TDataSet& Nota) {
  // 1. The document model.
  RecusaSe(Vazio(Nota, "CODIGO_MODELO_DOCUMENTO"), "É necessário informar o Modelo do Documento na Aba Dados! ",
           {.Tipo = mtError,
            .Foco = F_NotasEntradaDetalhe ? F_NotasEntradaDetalhe->DBEdtModeloDocumento : nullptr,
            .Aba = PrimeiraAba(F_NotasEntradaDetalhe)});
  ChecaRenumeracao(Nota);         // 2
  PreencheCodigosPeloCnpj(Nota);  // 3
  ChecaEmissaoOrdemCompra(Nota);  // 4
  // 5. Emission after entry.
  RecusaSe(!Nota.FieldByName("DATA_EMISSAO").IsNull() && !Nota.FieldByName("DATA_ENTRADA").IsNull() &&
               Data(Nota, "DATA_EMISSAO") > Data(Nota, "DATA_ENTRADA"),
           "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!");
  ChecaPedidosDevolvidos(Nota);  // 6
  ChecaContabil(Nota);           // 7
  ChecaCategoria(Nota);          // 8
  ChecaChaveAcesso(Nota);        // 9
}

// 2. A note whose NF-e was transmitted keeps its number; a category that prints return notes
// keeps its series, species and number.
void TF_NotasEntrada::ChecaRenumeracao(TDataSet& Nota) {
  // Reads the note as stored, to compare it with the values being posted. The inner joins give no
  // row for a note not yet stored, or one without a fiscal document or category, and such a note
  // passes.
  auto q = Consulta(
      "SELECT /*PRG# 6773*/ e.nota_entrada,n.situacao, n.numero_documento,n.serie,n.codigo_empresa, n.especie,"
      "e.codigo_fornecedor, c.imprime_nota_devolucao\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA e\n"
      "  JOIN NORVA_NFE.NOTA_FISCAL n ON n.id_nota_fiscal = e.id_nota_fiscal\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA c ON c.sequencial_categoria_entrada = e.sequencial_categoria_entrada\n"
      " WHERE e.sequencial_nota_entrada = :nota_entrada",
      {{"nota_entrada", Variant(Num(Nota, "SEQUENCIAL_NOTA_ENTRADA"))}});
  if (q->IsEmpty()) return;
  TWinControl* numero = F_NotasEntradaDetalhe ? F_NotasEntradaDetalhe->DBEdit4 : nullptr;
  // The number is compared with the stored entry note, while series and species below are compared
  // with the linked fiscal document.
  const bool outroNumero = Num(*q, "nota_entrada") != Num(Nota, "NOTA_ENTRADA");
  // Applies when the number changed while species, series, company and supplier still match the
  // stored ones. For example, 100 changed to 101 with all the rest equal is refused in situation
  // A.
  if (outroNumero && Texto(*q, "situacao") == "A" && Texto(*q, "especie") == Texto(Nota, "ESPECIE") &&
      Texto(*q, "serie") == Texto(Nota, "SERIE") && Num(*q, "codigo_empresa") == Num(Nota, "CODIGO_EMPRESA") &&
      Num(*q, "codigo_fornecedor") == Num(Nota, "CODIGO_FORNECEDOR"))
    Recusa("Esta nota já foi transmitida, impossível alterar sua numeração!", {.Tipo = mtError, .Foco = numero});
  // Here one difference in number, species or series is enough, and the situation plays no part;
  // the stored category decides, not one newly chosen on the row.
  if ((outroNumero || Texto(*q, "especie") != Texto(Nota, "ESPECIE") || Texto(*q, "serie") != Texto(Nota, "SERIE")) &&
      Num(*q, "imprime_nota_devolucao") == 1)
    Recusa(
        "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! "
        "Pois notas com esta opção são transmitidas!",
        {.Tipo = mtError, .Foco = numero});
}

// 3. The party's code from the CNPJ that remains on the row (0 when no party has it).
void TF_NotasEntrada::PreencheCodigosPeloCnpj(TDataSet& Nota) {
  // The CNPJ wins over the code: when it is filled, the supplier code on the row is overwritten at
  // every post. With an empty CNPJ the code stays as it was.
  if (!Vazio(Nota, "CGC_FORNECEDOR")) {
    auto q = Consulta("SELECT /*PRG# 6773*/ codigo_fornecedor FROM NORVA_MAT.Fornecedor\nWHERE (cgc = :cgc)",
                      {{"cgc", Variant(Texto(Nota, "CGC_FORNECEDOR"))}});
    Nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(q->IsEmpty() ? 0 : Inteiro(*q, "codigo_fornecedor"));
  }
  if (!Nota.FieldByName("CGC_CLIENTE").IsNull()) {
    auto q = Consulta("SELECT /*PRG# 6773*/ codigo_cliente FROM NORVA_FIN.cliente\nWHERE (cgc = :cgc)",
                      {{"cgc", Variant(Texto(Nota, "CGC_CLIENTE"))}});
    Nota.FieldByName("CODIGO_CLIENTE").SetAsInteger(q->IsEmpty() ? 0 : Inteiro(*q, "codigo_cliente"));
  }
}

// 4. A new emission date may not come before the emission of an order the note delivers.
void TF_NotasEntrada::ChecaEmissaoOrdemCompra(TDataSet& Nota) {
  TField& emissao = Nota.FieldByName("DATA_EMISSAO");
  // OldValue is the date before this edit, so posts that leave the date alone skip the query. The
  // check also depends on the open detail's validar_emissao_compra.
  if (emissao.Value() == emissao.OldValue() || !F_NotasEntradaDetalhe ||
      !F_NotasEntradaDetalhe->validar_emissao_compra())
    return;
  // The comparison is strict, so an order issued on the note's own date passes. A cleared emission
  // date matches no order either, since a comparison with null is never true in SQL.
  auto q = Consulta(
      "SELECT /*PRG# 6773*/ 1 FROM NORVA_MAT.v_ordem_compra_entregue o\n"
      " WHERE o.sequencial_nota_entrada = :sequencial_nota AND o.data_emissao > :emissao_nota",
      {{"sequencial_nota", Variant(Num(Nota, "SEQUENCIAL_NOTA_ENTRADA"))}, {"emissao_nota", emissao.Value()}});
  RecusaSe(!q->IsEmpty(), "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
}

// 6. A return note may not be issued before the billing of an order it returns: each order's
// earliest billing date, from the bulletin's order or its items' orders; the lowest order
// number that fails is named.
void TF_NotasEntrada::ChecaPedidosDevolvidos(TDataSet& Nota) {
  if (Nota.FieldByName("DATA_EMISSAO").IsNull()) return;
  // The first half takes orders named on the bulletin itself; the second goes through the items,
  // only for bulletins without an order. MIN makes the earliest billing count: an order billed on
  // the 5th and the 20th allows a return note from the 5th on. The sort by number decides which
  // failing order is met first.
  auto q = Consulta(
      "SELECT /*PRG# 6773*/ P.NUMERO_PEDIDO, MIN(P.DATA_FATURAMENTO) DATA_FATURAMENTO\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
      " GROUP BY P.NUMERO_PEDIDO\n"
      "UNION\n"
      "SELECT P.NUMERO_PEDIDO, MIN(P.DATA_FATURAMENTO)\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI ON BI.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV\n"
      "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
      "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND B.SEQUENCIAL_PEDIDO IS NULL\n"
      " GROUP BY P.NUMERO_PEDIDO\n"
      " ORDER BY 1",
      {{"SEQUENCIAL_NOTA", Variant(Num(Nota, "SEQUENCIAL_NOTA_ENTRADA"))}});
  const TDateTime emissao = Data(Nota, "DATA_EMISSAO");
  for (q->First(); !q->Eof(); q->Next()) {
    // An order not yet billed sets no limit, and billing on the emission date itself is accepted.
    if (q->FieldByName("DATA_FATURAMENTO").IsNull() || Data(*q, "DATA_FATURAMENTO") <= emissao) continue;
    Recusa(
        "ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido "
        "devolvido! Pedido: " +
        Texto(*q, "NUMERO_PEDIDO") + " Data Faturamento: " + q->FieldByName("DATA_FATURAMENTO").AsString());
  }
}

// 7. With the unified chart, the commitment is an account of the note's company and decides
// the cost object.
void TF_NotasEntrada::ChecaContabil(TDataSet& Nota) {
  if (!F_NotasEntradaDetalhe || F_NotasEntradaDetalhe->plano_contas_unificado != 1) return;
  TF_NotasEntradaDetalhe& d = *F_NotasEntradaDetalhe;
  // Called before Q_ContaContabil is read, since the tests below rely on that query for the
  // commitment now on the row.
  d.verifica_conta_contabil(Num(Nota, "CODIGO_EMPENHO"));
  TQuery& conta = d.Q_ContaContabil;
  // An account that requires a cost object accepts only an active one linked to it. A row without
  // a cost object finds no match here and is refused too.
  if (!conta.IsEmpty() && Num(conta, "POSSUI_OBJETO_CUSTO") >= 1) {
    auto q = Consulta(
        "SELECT /*PRG #6773*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND CO.CODIGO_CONTA_CONTABIL = :CONTA",
        {{"OBJETO", Nota.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
         {"CONTA", conta.FieldByName("CODIGO_CONTA_CONTABIL").Value()}});
    RecusaSe(q->IsEmpty(), "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  }
  // Without an account, or with one that has no cost centre, a cost object left on the row is
  // removed silently rather than refused.
  if ((conta.IsEmpty() || Num(conta, "POSSUI_CENTRO_CUSTO") == 0) && !Nota.FieldByName("CODIGO_OBJETO_CUSTO").IsNull())
    Nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  // A note may have no commitment, but this exit comes after the clearing above, so such a note
  // can still lose its cost object.
  if (Vazio(Nota, "CODIGO_EMPENHO")) return;
  // The commitment must be active, financial and tied to an account with no child accounts. The
  // account may belong to the note's company or to the company that has it as a branch: if FILIAL
  // lists 12 under company 1, a note of 12 accepts accounts of 12 and of 1.
  auto q = Consulta(
      "SELECT /*PRG #6773*/ 1 FROM NORVA_GER.EMPENHO E\n"
      "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
      " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
      "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
      "   AND (C.CODIGO_EMPRESA = :EMPRESA\n"
      "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = "
      ":EMPRESA))",
      {{"EMPENHO", Variant(Num(Nota, "CODIGO_EMPENHO"))}, {"EMPRESA", Variant(Num(Nota, "CODIGO_EMPRESA"))}});
  RecusaSe(q->IsEmpty(),
           "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ");
}

// 8. A category change may not switch printing return notes or generating assets.
void TF_NotasEntrada::ChecaCategoria(TDataSet& Nota) {
  TField& categoria = Nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA");
  // A note that had no category before, such as a new one, may take any; an unchanged category
  // needs no queries.
  if (categoria.OldValue().IsNull() || categoria.Value() == categoria.OldValue()) return;
  // NVL turns an unset flag into 0, so moving between an unset flag and 0 does not count as a
  // change.
  const auto flags = [](const Variant& chave) {
    return Consulta(
        "SELECT /*PRG# 6773*/ NVL(IMPRIME_NOTA_DEVOLUCAO, 0) IMPRIME, NVL(CONTROLE_PATRIMONIAL, 0) PATRIMONIO\n"
        "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
        {{"CATEGORIA", chave}});
  };
  auto antiga = flags(categoria.OldValue());
  auto nova = flags(categoria.Value());
  const std::string de = categoria.OldValue().AsString(), para = categoria.AsString();
  const double imprimeAntes = Num(*antiga, "IMPRIME"), imprimeAgora = Num(*nova, "IMPRIME");
  // The new flag picks the message: from 1 to 0 it says the new category does not print, from 0 to
  // 1 that it does. Printing is tested before assets, so a change that switches both reports
  // printing.
  if (imprimeAntes != imprimeAgora)
    Recusa(imprimeAgora == 0
               ? "Não é possível alterar a categoria " + de + " que imprime nota, para a " + para + " que não imprime!"
               : "Não é possível alterar a categoria " + de + " que não imprime nota, para a " + para +
                     " que imprime!");
  const double bemAntes = Num(*antiga, "PATRIMONIO"), bemAgora = Num(*nova, "PATRIMONIO");
  if (bemAntes != bemAgora)
    Recusa(bemAgora == 0 ? "Não é possível alterar a categoria " + de + " que Gera Patrimonio/Bem, para a " + para +
                               " que Não Gera Patrimonio/Bem!"
                         : "Não é possível alterar a categoria " + de + " que Não Gera Patrimonio/Bem, para a " + para +
                               " que Gera Patrimonio/Bem!");
}

// 9. An electronic document's access key, while the detail's key field is enabled.
void TF_NotasEntrada::ChecaChaveAcesso(TDataSet& Nota) {
  // The enabled state of the key field decides whether a key is demanded, so a post made with the
  // detail closed skips all the checks below.
  if (!F_NotasEntradaDetalhe || !F_NotasEntradaDetalhe->DBEdit_ChaveAcessoNFe->Enabled()) return;
  TF_NotasEntradaDetalhe& d = *F_NotasEntradaDetalhe;
  RecusaSe(Vazio(Nota, "CHAVE_ACESSO_NFE"),
           "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!",
           {.Tipo = mtWarning, .Foco = d.DBEdit_ChaveAcessoNFe, .Aba = d.TabSheet1});
  // The series is needed as a number for the key validation further down. Spaces around it are
  // ignored: \" 1 \" gives 1, while \"A1\" is refused.
  double serie = 0;
  RecusaSe(!TryStrToFloat(Trim(Texto(Nota, "SERIE")), serie),
           "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!",
           {.Tipo = mtWarning, .Foco = d.DBEdit44, .Aba = d.TabSheet1});
  const std::string uf = Texto(Nota, "UF_CLIENTE_FORNECEDOR");
  auto estado =
      Consulta("SELECT /*PRG #1754*/ codigo_orgao_sefaz FROM norva_mat.estado\nWHERE UF = :uf ", {{"uf", Variant(uf)}});
  RecusaSe(estado->IsEmpty(),
           "Estado (" + uf +
               ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
               "Verifique o Cadastro!",
           {.Tipo = mtWarning});
  const double orgao = Num(*estado, "codigo_orgao_sefaz");
  // A state found without an agency code is refused separately from a missing state, so the
  // message points to the entry to complete. The validation below takes this code as an argument.
  RecusaSe(orgao == 0,
           "É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
               ", Essa Código deve ser informado no Cadastro de estado!",
           {.Tipo = mtWarning});
  // An NF-e key embeds the issuer's state, year and month, CNPJ, model, series and number, so the
  // row's own values are passed along for comparison. This includes the supplier code's CNPJ as
  // typed on the note. A model that is not numeric goes in as 0. An empty result means the key is
  // accepted; other text is shown as the refusal message.
  const std::string erro = ValidaChaveAcesso(Texto(Nota, "CHAVE_ACESSO_NFE"), static_cast<int>(orgao),
                                             Texto(Nota, "CGC_FORNECEDOR"), Data(Nota, "DATA_EMISSAO"),
                                             static_cast<int>(StrToFloatDef(Texto(Nota, "CODIGO_MODELO_DOCUMENTO"), 0)),
                                             static_cast<int>(serie), static_cast<int>(Num(Nota, "NOTA_ENTRADA")), "");
  RecusaSe(!erro.empty(), erro, {.Tipo = mtWarning, .Foco = d.DBEdit_ChaveAcessoNFe, .Aba = d.TabSheet1});
}
