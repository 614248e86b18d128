/*
 * Builds and drives the screen on which the lines of an incoming NF-e or CT-e are matched with the
 * company's own materials and tax codes before an entry note is made of them. The constructor
 * declares the queries and memory tables, ties their events to handlers and lays out the controls
 * bound to them. Where sibling forms differ, the shared code asks the VariacaoImportacaoXml row it
 * was built with or calls a virtual step. FormCreate publishes the open instance; FormShow settles
 * the automatic-tax state and then reads the document, which must be bound by then. The entry date
 * decides whether taxes follow the rules, and with it whether the tax columns are locked. Refusals
 * leave through an exception, so their callers have no result to test.
 */
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml_import/verificacao_documento.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"

#include "core/nota_entrada_lista.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/graphics.h"
#include "platform/ui/progress_bar.h"
#include "platform/xml/xml_values.h"

#include <cmath>

// Set by GuardaReferencia and cleared by the destructor. The sibling forms override
// GuardaReferencia and keep a reference of their own, so this one stays null while only a sibling
// is open.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo* F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
// The document kind is kept at module level and reached through TipoDocumento(), which returns a
// reference. A sibling form overrides that accessor with a variable of its own, so two different
// forms open at once do not overwrite each other's kind. Shared code should therefore go through
// the accessor and not name this variable.
std::string TipoDocumentoXML;

// The designated names must follow the order in which the struct declares them, and a member left
// out silently takes its default. A new option therefore has to be added at the same place in each
// form's row. In the code below, RecusaEmCaixa decides whether a refusal shows a box, and
// ModoSemAtendente whether the form can run unattended at all.
const VariacaoImportacaoXml kVariacaoImportacaoV3{
    .Nome = "F_Nota_Entrada_DE_PARA_Produtos_V3_Novo",
    .Titulo = "Importação de XML CTe 3.00 e NFe 4.00",
    .AlturaGradeCte = 210,
    .ListaFormatoSt = true,
    .OrdensNoCabecalho = false,
    .EntidadeAusenteEmCaixa = false,
    .LeUfDestinatario = true,
    .Adiantamentos = true,
    .ModoSemAtendente = true,
    .OrdemDoItem = false,
    .ReducaoDoDocumento = true,
    .LeituraPrimeiraGeracao = false,
    .HistoricoIpi = true,
    .PisCofinsPadraoEmpresa = true,
    .IpiNoLiquido = true,
    .FreteNoLiquido = false,
    .RetidoSt = true,
    .LinhaPorComponente = false,
    .ParametroCteAntesDasRegras = false,
    .RecusaEmCaixa = false,
    .VinculosCategoria = true,
    .CfopQuatroDigitos = false,
    .DistribuicaoMultiCteEFrete = true,
    .TitulosEmUnidades = false,
    .ValoresPorEspecie = false,
    .QuantidadeTambemEmDevolucao = false,
    .ConversaoAprendida = false,
    .ItemComoAgrupado = false,
    .CobrancaComParametros = false,
    .CreditoPelaCategoria = false,
    .SituacaoIcmsNoItem = false,
    .RegraCfopEmTodaLinha = false,
    .FocoNaGradeAoIncluir = true,
    .ListaMaterialComCodigoProduto = true,
};

namespace {

// The item table's fields, shared in part by the grouped-items table of the save.
void CamposItens(TDataSet& tabela, bool auxiliar) {
  // With auxiliar set, the table gets no AgruparMaterial and no NotaRemessa, and its material
  // description holds 40 characters instead of 60. The fields are added in several calls so that
  // those two keep their place in the order of the full table. The money mask groups thousands and
  // shows two decimals; the rate mask below shows at least two whole digits, so 7 appears as
  // 07.00.
  const char* moeda = "###,###,###,##0.00";
  const char* taxa = ",00.00";  // rates as the screens give them
  // Product, CFOP and tax codes are text even where they hold numbers. Code that compares or sums
  // by them has to convert first, as the distribution check does with ProdutoPara, where an empty
  // code then counts as 0.
  AddFields(tabela, {
                        {.Name = "ProdutoDe", .Size = 20},
                        {.Name = "ProdutoPara", .Size = 20},
                        {.Name = "ProdutoDescricao", .Size = 40},
                        {.Name = "ProdutoQtde", .Type = ftFloat, .DisplayFormat = "#,###,##0.00"},
                        {.Name = "ProdutoUnitario", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ProdutoValor", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "CfopDe", .Size = 20},
                    });
  // Edited through a check box column whose states are the texts "True" and "False", so a test on
  // this field compares text and not a boolean.
  if (!auxiliar) AddFields(tabela, {{.Name = "AgruparMaterial", .Size = 20}});
  // The fields ending in De are read-only in the item grid, and the matching Para fields are the
  // ones the clerk fills. The quantities in stock and purchase units show three decimals, since a
  // conversion factor can produce fractions that the two decimals of the document quantity would
  // hide.
  AddFields(tabela, {
                        {.Name = "CfopPara", .Size = 20},
                        {.Name = "IcmsDe", .Size = 20},
                        {.Name = "IcmsPara", .Size = 20},
                        {.Name = "IpiDe", .Size = 20},
                        {.Name = "IpiPara", .Size = 20},
                        {.Name = "CofinsDe", .Size = 20},
                        {.Name = "CofinsPara", .Size = 20},
                        {.Name = "AliquotaIPI", .Type = ftFloat},
                        {.Name = "AliquotaIcms", .Type = ftFloat},
                        {.Name = "ReducaoIcms", .Type = ftFloat, .DisplayFormat = taxa},
                        {.Name = "AliquotaPis", .Type = ftFloat},
                        {.Name = "AliquotaCofins", .Type = ftFloat},
                        {.Name = "BaseCalculoIcms", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "BaseCalculoIcmsST", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "AliquotaIcmsST", .Type = ftFloat, .DisplayFormat = taxa},
                        {.Name = "ValorIcmsST", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "BaseCalculoIPI", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ValorIPI", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "BaseCalculoPIS", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "BaseCalculoCofins", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ValorPIS", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ValorCofins", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ValorIcms", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "DescontoItem", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ValorFrete", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "DespesasAcessorias", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "UnidadeMedida", .Size = 20},
                        {.Name = "DescricaoProdutoPara", .Size = auxiliar ? 40 : 60},
                        {.Name = "UnidadeMaterial", .Size = 20},
                        {.Name = "FatorConversao", .Type = ftFloat},
                        {.Name = "QuantidadeConvertida", .Type = ftFloat, .DisplayFormat = "#,0.000"},
                        {.Name = "CodigoAlmoxarifado", .Type = ftFloat},
                        {.Name = "AplicacaoDireta", .Type = ftInteger},
                        {.Name = "id_item", .Type = ftInteger},
                        {.Name = "ProdutoValorLiquido", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "QuantidadeCompra", .Type = ftFloat, .DisplayFormat = "#,0.000"},
                        {.Name = "UnidadeEstoque", .Size = 20},
                    });
  // Exists in the items table only, so code that copies a row to the auxiliary table by field name
  // has to leave this field out, as well as AgruparMaterial.
  if (!auxiliar) AddFields(tabela, {{.Name = "NotaRemessa", .Type = ftInteger}});
  // FORMATO_ICMS_ST_RETIDO holds the ID given by Q_FormatoST: 1, 2, or null for the blank first
  // line of that list. The grid shows the description in its place.
  AddFields(tabela, {
                        {.Name = "SequencialNotaSaida", .Type = ftInteger},
                        {.Name = "QtdeCxPc", .Type = ftInteger},
                        {.Name = "PctReducaoAliq", .Type = ftInteger},
                        {.Name = "id_parametro_imp_ent_ICMS", .Type = ftFloat},
                        {.Name = "id_parametro_imp_ent_IPI", .Type = ftFloat},
                        {.Name = "id_parametro_imp_ent_PISCOFINS", .Type = ftFloat},
                        {.Name = "FORMATO_ICMS_ST_RETIDO", .Type = ftFloat},
                        {.Name = "ALIQUOTA_ICMS_ST_RETIDO", .Type = ftFloat, .DisplayFormat = taxa},
                        {.Name = "BASE_CALCULO_ICMS_ST_RETIDO", .Type = ftFloat, .DisplayFormat = moeda},
                        {.Name = "ALIQUOTA_RED_ICMS_ST_RETIDO", .Type = ftFloat, .DisplayFormat = taxa},
                        {.Name = "VALOR_ICMS_ST_RETIDO", .Type = ftFloat, .DisplayFormat = moeda},
                        // The ICMS the document states (its rate and value), kept beside the credit
                        // the entry rule computes.
                        {.Name = "AliquotaIcmsDocumento", .Type = ftFloat},
                        {.Name = "ValorIcmsDocumento", .Type = ftFloat, .DisplayFormat = moeda},
                    });
}

// Both distribution tables take their fields from here, which lets rows be copied between them by
// field name. ProdutoPara, CodigoAlmoxarifado and id_item tie a distribution row to the item it
// belongs to; the remaining fields say where the value goes and how much it is.
void CamposDistribuicao(TDataSet& tabela) {
  AddFields(tabela, {
                        {.Name = "CodigoContaContabil", .Type = ftFloat},
                        {.Name = "ContaContabil", .Size = 100},
                        {.Name = "CodigoObjetoCusto", .Size = 7},
                        {.Name = "ObjetoCusto", .Size = 19},
                        {.Name = "Valor", .Type = ftFloat},
                        {.Name = "ProdutoPara", .Size = 20},
                        {.Name = "CodigoAlmoxarifado", .Type = ftFloat},
                        {.Name = "id_item", .Type = ftInteger},
                    });
}

}  // namespace

// The form in its own right uses its own row of options; the other constructor is the way in for a
// derived form that brings a different row.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(AOwner, kVariacaoImportacaoV3) {}

// The order inside matters. A table's fields are added before FieldByName looks them up to attach
// handlers, and a panel is created before the controls that name it as parent. Handlers are bound
// to this object while the derived part of a sibling form does not exist yet, so nothing here may
// rely on members that a derived class declares.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(
    TComponent* AOwner, const VariacaoImportacaoXml& Variacao_)
    : TF_DetailGrid5(AOwner), Variacao(Variacao_) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
  // Name and title come from the options, so sibling forms show up under their own names. The
  // width and height are the size the window has when it is not maximized.
  SetName(Variacao.Nome);
  SetCaption(Variacao.Titulo);
  SetWindowState(wsMaximized);
  SetWidth(1280);
  SetHeight(760);

  // ---- datasets
  Declara(Q_FormatoST,
          {.Sql = "SELECT /*PRG #1766*/ ID, DESCRICAO FROM (\n"
                  "  SELECT 0 INDICE, NULL ID, CAST(NULL AS VARCHAR(100)) DESCRICAO FROM DUAL\n"
                  "  UNION ALL SELECT 1, 1, 'ICMS Retido por ST' FROM DUAL\n"
                  "  UNION ALL SELECT 2, 2, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento' FROM DUAL) F\n"
                  " ORDER BY INDICE"});
  // The code and the description are selected twice, once under a readable caption and once under
  // the column name that FieldByName uses. Switches wrapped in NVL read as 0 when they were never
  // filled in. UTILIZA_QUANTIDADE_CAIXA, ID_MODALIDADE_TRANSPORTE, NOTA_COMPLEMENTO, EMPENHO_FRETE
  // and OBJETO_CUSTO_FRETE come as stored and can be null.
  Declara(
      q_CategoriaEntrada,
      {.Sql =
           "SELECT /*PRG #1766*/ C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Descrição\",\n"
           "       C.SEQUENCIAL_CATEGORIA_ENTRADA, C.DESCRICAO, C.UTILIZA_QUANTIDADE_CAIXA,\n"
           "       NVL(C.REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM, NVL(C.SERVICOS, 0) SERVICOS,\n"
           "       C.ID_MODALIDADE_TRANSPORTE, NVL(C.PERMITIR_TRANSP_INTERESTADUAL, 0) PERMITIR_TRANSP_INTERESTADUAL,\n"
           "       NVL(C.DEVOLUCAO, 0) DEVOLUCAO, C.NOTA_COMPLEMENTO,\n"
           "       NVL(C.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"
           "       NVL(C.CONTRATO_DESPESA, 0) CONTRATO_DESPESA, NVL(C.EXIGE_ORDEM_COMPRA_ANIMAIS, 0) "
           "EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
           "       NVL(C.RELACIONAR_DOCUMENTOS, 0) RELACIONAR_DOCUMENTOS, NVL(C.IMPRIME_NOTA_DEVOLUCAO, 0) "
           "IMPRIME_NOTA_DEVOLUCAO,\n"
           "       NVL(C.FRETE, 0) FRETE, C.EMPENHO_FRETE, C.OBJETO_CUSTO_FRETE,\n"
           "       NVL(C.OBTER_CONTA_DOC_REFERENCIADO, 0) OBTER_CONTA_DOC_REFERENCIADO, NVL(C.CREDITA_ICMS, 0) "
           "CREDITA_ICMS,\n"
           "       NVL(C.CREDITA_IPI, 0) CREDITA_IPI\n"
           "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
           " WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"});
  Declara(Q_ParametrosMateriais,
          {.Sql = "SELECT /*PRG #1766*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM NORVA_MAT.PARAMETRO_MATERIAIS\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Open advance and contract payables of the supplier group (its CNPJ, its head office, the
  // head office's branches) in the company and its sister branches, less what is settled.
  Declara(
      Q_Titulo_Adiantamento,
      {.Sql = "SELECT /*PRG 1766*/ * FROM (\n"
              "SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, "
              "T.VALOR,\n"
              "       T.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
              "                       WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
              "               - "
              "NVL(NORVA_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento(T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
              "               - "
              "NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
              "         VALOR_ABERTO,\n"
              "       NVL((SELECT SUM(NORVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))\n"
              "              FROM NORVA_FIN.TITULO_RECEBER R\n"
              "             WHERE R.SEQUENCIAL_TITULO_PAGAR_ADIANT = T.SEQUENCIAL_TITULO_PAGAR), 0) "
              "RESSARCIMENTO_ABERTO,\n"
              "       T.DATA_BAIXA,\n"
              "       DECODE(T.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos',\n"
              "              'P', 'Previsões') DESCRICAO_ORIGEM,\n"
              "       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,\n"
              "       DECODE(T.SITUACAO_APROVACAO, 'A', 1, 0) SITUACAO_APROVACAO\n"
              "  FROM NORVA_FIN.TITULO_PAGAR T, NORVA_MAT.FORNECEDOR F\n"
              " WHERE F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
              "   AND T.ORIGEM IN ('A', 'T')\n"
              "   AND T.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT C.NUMERO FROM NORVA.CLAUSULA_IN C\n"
              "                                          WHERE C.CHAVE = 1 AND C.NUMERO IS NOT NULL)\n"
              "   AND T.CODIGO_FORNECEDOR IN (\n"
              "       SELECT G.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR G\n"
              "        WHERE G.CGC = :CGC_FORNECEDOR\n"
              "           OR G.CGC_MATRIZ IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = "
              ":CGC_FORNECEDOR)\n"
              "           OR G.CGC IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = :CGC_FORNECEDOR)\n"
              "           OR G.CGC_MATRIZ = :CGC_FORNECEDOR)\n"
              "   AND ((NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
              "                      WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
              "         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
              "     OR T.VALOR > NVL((SELECT SUM(V.VALOR_PAGO) FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
              "                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)\n"
              "                + "
              "NVL(NORVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0))\n"
              "   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
              "     OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_FILIAL FROM NORVA_FIS.FILIAL FI\n"
              "                              WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
              "     OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_FILIAL FROM NORVA_FIS.FILIAL FI\n"
              "                              WHERE FI.CODIGO_EMPRESA IN (SELECT FM.CODIGO_EMPRESA FROM "
              "NORVA_FIS.FILIAL FM\n"
              "                                                           WHERE FM.CODIGO_FILIAL = :CODIGO_EMPRESA))\n"
              "     OR T.CODIGO_EMPRESA IN (SELECT FM.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FM\n"
              "                              WHERE FM.CODIGO_FILIAL = :CODIGO_EMPRESA))\n"
              ") A WHERE A.VALOR_ABERTO > 0\n"
              " ORDER BY A.DATA_VENCIMENTO, A.NUMERO_TITULO",
       .AfterOpen = [](TDataSet& q) {
         // The fields come from the SQL text and are there only once the query is open, so the
         // formats are set after each opening. VALOR_ABERTO is the title's value less payments,
         // compensations and refunds: 1000 with 300 paid, 200 compensated and 100 refunded leaves
         // 400. A title with nothing left is dropped by the outer condition.
         for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
           q.FieldByName(campo).DisplayFormat = ",0.00";
       }});
  // GERA_TITULO_FRETE_AUTO is 1 only when three things hold together: the category is one of
  // freight, the carrier has a set of instalment rules, and the general configuration uses the
  // freight closing. The outer joins keep a supplier that is no carrier: it gives one row with the
  // flag at 0 and no instalment. Otherwise there is a row per instalment in number order, each
  // repeating the highest number so that the last one can be recognized.
  Declara(
      Q_VerificaTransportadora,
      {.Sql = "SELECT /*PRG #1766*/\n"
              "       CASE WHEN (SELECT NVL(C.FRETE, 0) FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
              "                   WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA) = 1\n"
              "             AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0\n"
              "             AND (SELECT NVL(MAX(CN.UTILIZA_FECHAMENTO_FIN_FRETE), 0) FROM NORVA.CONFIG_NORVA CN) = 1\n"
              "            THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,\n"
              "       P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, T.RAZAO_SOCIAL,\n"
              "       NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,\n"
              "       (SELECT MAX(U.NUMERO) FROM NORVA_VEN.TRANSP_PARAMETROS_PARCELAS U\n"
              "         WHERE U.ID_TRANSP_PARAMETROS_REGRAS = T.ID_TRANSP_PARAMETROS_REGRAS) ULTIMA_PARCELA\n"
              "  FROM NORVA_MAT.FORNECEDOR F\n"
              "  LEFT JOIN NORVA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE\n"
              "  LEFT JOIN NORVA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.ID_TRANSP_PARAMETROS_REGRAS = "
              "T.ID_TRANSP_PARAMETROS_REGRAS\n"
              " WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
              " ORDER BY P.NUMERO"});
  // Finds an entry note the company already has under this access key. The document model is the
  // note's own when it has one, else that of its category; the outer joins keep the note in the
  // result when neither is filled in.
  Declara(
      Q_BuscaNotaEntrada,
      {.Sql =
           "SELECT /*PRG #1766*/ N.SEQUENCIAL_NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.NOTA_ENTRADA DOCUMENTO, "
           "N.DATA_EMISSAO,\n"
           "       N.VALOR_TOTAL, N.SITUACAO, NVL(MN.CODIGO, MC.CODIGO) CODIGO_MODELO\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MN ON MN.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
           "  LEFT JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
           "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD\n"
           " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE"});
  // A situation without a reduction type reads as 0, so a test for "not 0" is enough to find the
  // reduced ones. An unknown code gives no row at all, which callers have to check before they
  // read a field.
  Declara(
      Q_SituacaoTributaria,
      {.Sql = "SELECT /*PRG #1766*/ CODIGO_TIPO_TRIBUTACAO, NVL(CODIGO_TIPO_REDUCAO, 0) CODIGO_TIPO_REDUCAO\n"
              "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA"});
  // A material's order items in the listed orders (keys 98 and 99), shared by their
  // requisitions' ledger accounts and cost objects.
  Declara(Q_RateioCusto,
          {.Sql = "SELECT /*PRG #1766*/ I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, E.DESCRICAO DESC_EMPENHO, "
                  "S.CODIGO_OBJETO_CUSTO,\n"
                  "       O.DESCRICAO DESC_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) VALOR_TOTAL,\n"
                  "       SUM(I.VALOR_TOTAL) / SUM(SUM(I.VALOR_TOTAL)) OVER () RATEIO\n"
                  "  FROM NORVA_MAT.ITEM_COMPRA I\n"
                  "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
                  "  LEFT JOIN NORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = S.CODIGO_EMPENHO\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = S.CODIGO_OBJETO_CUSTO\n"
                  " WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
                  "   AND I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN\n"
                  "       (SELECT C.CARACTER FROM NORVA.CLAUSULA_IN C WHERE C.CHAVE IN (98, 99))\n"
                  " GROUP BY I.CODIGO_MATERIAL, S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, E.DESCRICAO, O.DESCRICAO"});
  // The account is looked up together with its company, so a code that exists only in another
  // company gives no row. POSSUI_OBJETO_CUSTO comes as stored and can be null.
  Declara(
      Q_ContaContabil,
      {.Sql = "SELECT /*PRG #1766*/ C.CODIGO_CONTA_CONTABIL, C.POSSUI_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL C\n"
              " WHERE C.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The import time is cut to its day before the comparison, so DATA_IMPORTACAO must be passed as
  // a whole day; a parameter with a time of day would match nothing. The joins are inner ones: a
  // divergence whose return code or company is not registered is left out of the list.
  Declara(Q_Divergencia,
          {.Sql = "SELECT /*PRG #1766*/ D.DATA_IMPORTACAO, D.USUARIO_IMPORTACAO, D.CHAVE_NFE, D.CODIGO_EMPRESA,\n"
                  "       D.CODIGO_RETORNO_SEFAZ, S.DESCRICAO DESCRICAO_SEFAZ, E.RAZAO_SOCIAL\n"
                  "  FROM NORVA_MAT.DIVERGENCIA_XML D\n"
                  "  JOIN NORVA_MAT.DIVERGENCIAS_SEFAZ S ON S.CODIGO_RETORNO_SEFAZ = D.CODIGO_RETORNO_SEFAZ\n"
                  "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
                  " WHERE D.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TRUNC(D.DATA_IMPORTACAO) = :DATA_IMPORTACAO\n"
                  " ORDER BY D.DATA_IMPORTACAO, D.CHAVE_NFE"});
  DeclaraRelatorioDivergencia();

  // The fields must exist before the handlers are attached by name further down.
  CamposItens(RxMemoryData, false);
  Declara(RxMemoryData, {.AfterOpen = Bind(this, &F::RxMemoryDataAfterOpen),
                         .BeforeInsert = Bind(this, &F::RxMemoryDataBeforeInsert),
                         .OnNewRecord = Bind(this, &F::RxMemoryDataNewRecord),
                         .BeforeEdit = Bind(this, &F::RxMemoryDataBeforeEdit),
                         .BeforeDelete = Bind(this, &F::RxMemoryDataBeforeDelete),
                         .AfterScroll = Bind(this, &F::RxMemoryDataAfterScroll)});
  // OnValidate runs before the new value is stored and can still turn it down by raising an
  // exception; OnChange runs after it has been stored. Both run for values assigned by code as
  // well as for typed ones, so filling these fields during the load sets off the same handlers as
  // the clerk's typing.
  RxMemoryData.FieldByName("ProdutoPara").OnValidate = Bind(this, &F::RxMemoryDataProdutoParaValidate);
  RxMemoryData.FieldByName("ProdutoPara").OnChange = Bind(this, &F::rxmDataProdutoChange);
  RxMemoryData.FieldByName("CfopPara").OnValidate = Bind(this, &F::RxMemoryDataCfopParaValidate);
  RxMemoryData.FieldByName("IcmsPara").OnValidate = Bind(this, &F::RxMemoryDataIcmsParaValidate);
  RxMemoryData.FieldByName("IcmsPara").OnChange = Bind(this, &F::RxMemoryDataIcmsParaChange);
  RxMemoryData.FieldByName("IpiPara").OnValidate = Bind(this, &F::RxMemoryDataIpiParaValidate);
  RxMemoryData.FieldByName("IpiPara").OnChange = Bind(this, &F::RxMemoryDataIpiParaChange);
  RxMemoryData.FieldByName("CofinsPara").OnValidate = Bind(this, &F::RxMemoryDataCofinsParaValidate);
  RxMemoryData.FieldByName("CofinsPara").OnChange = Bind(this, &F::RxMemoryDataCofinsParaChange);
  RxMemoryData.FieldByName("UnidadeMaterial").OnValidate = Bind(this, &F::RxMemoryDataUnidadeMaterialValidate);
  RxMemoryData.FieldByName("FatorConversao").OnChange = Bind(this, &F::RxMemoryDataFatorConversaoChange);
  RxMemoryData.FieldByName("NotaRemessa").OnValidate = Bind(this, &F::RxMemoryDataNotaRemessaValidate);
  // This table gets no handlers, so writing to it checks nothing and triggers no further change,
  // unlike writing to the same fields of RxMemoryData.
  CamposItens(RxMemoryDataAux, true);

  // AdiantamentoDescricao is calculated: OnCalcFields supplies it whenever a row is read, so it is
  // never assigned like the others. SequencialTitulo is a float because it carries a database key,
  // while Sequencial only numbers rows inside this table.
  AddFields(RxMTitulos, {
                            {.Name = "Fornecedor", .Type = ftFloat},
                            {.Name = "RazaoSocial", .Size = 100},
                            {.Name = "NumeroDuplicata", .Size = 7},
                            {.Name = "Valor", .Type = ftFloat, .DisplayFormat = "###,###,###,##0.00"},
                            {.Name = "Sequencial", .Type = ftInteger},
                            {.Name = "DataVencimento", .Type = ftDate},
                            {.Name = "Aprovado", .Type = ftInteger},
                            {.Name = "Adiantamento", .Type = ftInteger},
                            {.Name = "SequencialTitulo", .Type = ftFloat},
                            {.Name = "AdiantamentoDescricao", .Size = 40, .Kind = fkCalculated},
                        });
  // The same handler is attached to the Nota field of RxMemoryDocRelacionados below, so a change
  // to it acts on the payables and on the referenced documents alike.
  RxMTitulos.FieldByName("Fornecedor").OnChange = Bind(this, &F::RxMTitulosfornecedorChange);
  Declara(RxMTitulos, {.BeforeInsert = Bind(this, &F::RxMTitulosBeforeInsert),
                       .OnNewRecord = Bind(this, &F::RxMTitulosNewRecord),
                       .BeforeEdit = Bind(this, &F::RxMTitulosBeforeEdit),
                       .BeforeDelete = Bind(this, &F::RxMTitulosBeforeDelete),
                       .OnCalcFields = Bind(this, &F::RxMTitulosCalcFields)});

  // Valor is text because it keeps the amount as the source wrote it, and only the grid formats
  // it. chaveacesso has room for the 44 digits of an access key. The last field is spelled
  // sequencial_nota_enbtrada, and code that looks it up must use exactly that spelling.
  AddFields(RxMemoryDocRelacionados, {
                                         {.Name = "Nota", .Type = ftFloat},
                                         {.Name = "DataEmissao", .Type = ftDate, .DisplayFormat = "dd/mm/yyyy"},
                                         {.Name = "especie", .Size = 7},
                                         {.Name = "serie", .Size = 19},
                                         {.Name = "chaveacesso", .Size = 44},
                                         {.Name = "Mod", .Size = 20},
                                         {.Name = "Valor", .Size = 20},
                                         {.Name = "NotaEntradaNaoEncontrada", .Type = ftInteger},
                                         {.Name = "sequencial_nota_enbtrada", .Type = ftFloat},
                                     });
  RxMemoryDocRelacionados.FieldByName("Nota").OnChange = Bind(this, &F::RxMTitulosfornecedorChange);
  // LeDocumentosReferenciadosCTe fills this table through Append, so the handler for BeforeInsert
  // also runs for each document loaded and not only for rows the clerk might add.
  Declara(RxMemoryDocRelacionados, {.BeforeInsert = Bind(this, &F::RxMemoryDocRelacionadosBeforeInsert),
                                    .BeforeEdit = Bind(this, &F::RxMemoryDocRelacionadosBeforeEdit),
                                    .BeforeDelete = Bind(this, &F::RxMemoryDocRelacionadosBeforeDelete)});

  CamposDistribuicao(RxMDistribuicaoCusto);
  // The account and the cost object each have a read-only name beside them in the grid, so a
  // change of either code is the moment at which the rest of the row can follow.
  RxMDistribuicaoCusto.FieldByName("CodigoContaContabil").OnChange =
      Bind(this, &F::RxMDistribuicaoCustoCodigoContaContabilChange);
  RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto").OnChange =
      Bind(this, &F::RxMDistribuicaoCustoCodigoObjetoCustoChange);
  // The filter handler has a say only while the table's Filtered is on. Code that needs the rows
  // of all items, such as a check of totals, has to switch the filter off first or it will add up
  // only the rows that pass.
  Declara(RxMDistribuicaoCusto, {.AfterOpen = Bind(this, &F::RxMDistribuicaoCustoAfterOpen),
                                 .BeforeInsert = Bind(this, &F::RxMDistribuicaoCustoBeforeInsert),
                                 .BeforeEdit = Bind(this, &F::RxMDistribuicaoCustoBeforeEdit),
                                 .BeforePost = Bind(this, &F::RxMDistribuicaoCustoBeforePost),
                                 .BeforeDelete = Bind(this, &F::RxMDistribuicaoCustoBeforeDelete),
                                 .OnFilterRecord = Bind(this, &F::RxMDistribuicaoCustoFilterRecord)});
  CamposDistribuicao(RxMDistribuicaoCustoAux);
  // The handler is the one used on the main distribution table, so it also runs for each row
  // copied into this one, and a change to it affects both tables. The account field has no handler
  // here.
  RxMDistribuicaoCustoAux.FieldByName("CodigoObjetoCusto").OnChange =
      Bind(this, &F::RxMDistribuicaoCustoCodigoObjetoCustoChange);
  Declara(RxMDistribuicaoCustoAux, {.OnFilterRecord = Bind(this, &F::RxMDistribuicaoCustoAuxFilterRecord)});

  // The number is text and the year a float, so an order is identified by the two together; a
  // number alone can come back in another year. Q_RateioCusto compares orders in the form
  // year/number.
  AddFields(RxMemoryOrdemCompra, {
                                     {.Name = "NUMERO_ORDEM_COMPRA", .Size = 15},
                                     {.Name = "ANO_ORDEM_COMPRA", .Type = ftFloat},
                                     {.Name = "CODIGO_EMPENHO", .Type = ftFloat},
                                     {.Name = "PRAZO_PAGAMENTO", .Size = 40},
                                 });
  // Attached to the events that come after the change, so the handlers see the list with the order
  // already added or already gone.
  Declara(RxMemoryOrdemCompra, {.AfterPost = Bind(this, &F::RxMemoryOrdemCompraAfterPost),
                                .AfterDelete = Bind(this, &F::RxMemoryOrdemCompraAfterDelete)});
  AddFields(RxMemoryBO, {
                            {.Name = "ID_BOLETIM_OCORRENCIA_DEV", .Type = ftFloat},
                            {.Name = "DATA", .Type = ftDateTime},
                            {.Name = "SEQUENCIAL_PEDIDO", .Type = ftFloat},
                            {.Name = "DESC_RECEPCAO_FISICA", .Size = 3},
                            {.Name = "NF", .Type = ftFloat},
                            {.Name = "TIPO_DEVOLUCAO", .Size = 8},
                        });
  // The mask has one section for positive and one for negative amounts. The positive one starts
  // with a blank where the other has its minus sign, so the digits line up: 1234.5 shows as "
  // 1,234.50" and -5 as "-5.00".
  AddFields(RxMemoryOcAnimais, {
                                   {.Name = "ID_NOTA_ENTRADA_ORD_COMP_GADO", .Type = ftFloat},
                                   {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                   {.Name = "ID_ORDEM_COMPRA_GADO", .Type = ftFloat},
                                   {.Name = "PECUARISTA", .Size = 100},
                                   {.Name = "PROPRIEDADE", .Size = 40},
                                   {.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = " ,0.00;-,0.00"},
                               });

  // Reading an element by name creates it when the document does not have it, so optional tags
  // read as empty instead of failing. The option has to be set before a document is read through
  // the binding.
  XMLDocument1.SetOptions(doNodeAutoCreate);

  // ---- toolbar: the base buttons, with the form's captions
  B_Grava->SetCaption("&Importar");
  B_Novo->SetCaption("&Imprimir Divergencias");
  // The button and the menu entry are both hidden and disabled. Hiding only one of them would
  // leave the other way to the same command open.
  B_Novo->SetVisible(false);
  B_Novo->SetEnabled(false);
  Novo1->SetVisible(false);
  Novo1->SetEnabled(false);

  // ---- header
  Panel_Dados = Add<TPanel>(this, "Panel_Dados", {.Align = alTop, .Height = 130});
  lblNotaEntrada =
      Add<TLabel>(this, "lblNotaEntrada", {.Parent = Panel_Dados, .Bounds = {8, 6, 80, 18}, .Caption = "Nota Entrada"});
  // In this row of the header, the labels named lbl hold a fixed caption, and the ones named L_
  // beside them start without text and take the value from the document.
  L_Documento = Add<TLabel>(this, "L_Documento", {.Parent = Panel_Dados, .Bounds = {92, 6, 116, 18}});
  lblRemetente =
      Add<TLabel>(this, "lblRemetente", {.Parent = Panel_Dados, .Bounds = {216, 6, 70, 18}, .Caption = "Remetente"});
  L_Remetente = Add<TLabel>(this, "L_Remetente", {.Parent = Panel_Dados, .Bounds = {290, 6, 306, 18}});
  lblValor = Add<TLabel>(this, "lblValor", {.Parent = Panel_Dados, .Bounds = {604, 6, 40, 18}, .Caption = "Valor"});
  L_Valor = Add<TLabel>(this, "L_Valor", {.Parent = Panel_Dados, .Bounds = {648, 6, 116, 18}});
  // The helper hands back the label and the edit together, and both are kept in members because
  // other steps reach them by name. The entry date has handlers for change and exit since it
  // decides more than its own value: HabilitaDesabilitaImpostoEntradaAutomatico reads it to see
  // whether the automatic tax rules apply.
  auto data = AddCaptionedField<TDateEdit>(this, "edt_Data",
                                           {.Parent = Panel_Dados,
                                            .LabelName = "lblData",
                                            .Caption = "Data Entrada",
                                            .LabelBounds = {8, 30, 100, 16},
                                            .Bounds = {8, 48, 100, 22},
                                            .OnExit = Bind(this, &F::edt_DataPropertiesEditValueChanged),
                                            .OnChange = Bind(this, &F::edt_DataPropertiesChange)});
  lblData = data.Label;
  edt_Data = data.Edit;
  auto emissao = AddCaptionedField<TDateEdit>(this, "edt_DataEmi",
                                              {.Parent = Panel_Dados,
                                               .LabelName = "lblDataEmi",
                                               .Caption = "Data Emissão",
                                               .LabelBounds = {116, 30, 100, 16},
                                               .Bounds = {116, 48, 100, 22}});
  lblDataEmi = emissao.Label;
  edt_DataEmi = emissao.Edit;
  // The handlers are bound through member pointers of this class, and such a call still follows
  // the virtual table. When a derived form overrides edt_CategoriaEntradaExit, leaving the field
  // runs the override even though the binding is made here, in the base constructor.
  auto categoria = AddCaptionedField<TNumEdit>(this, "edt_CategoriaEntrada",
                                               {.Parent = Panel_Dados,
                                                .LabelName = "lblCategoriaEntrada",
                                                .Caption = "Categoria de Entrada",
                                                .LabelBounds = {224, 30, 140, 16},
                                                .Bounds = {224, 48, 80, 22},
                                                .ButtonName = "b_Pesquisa",
                                                .ButtonBounds = {306, 48, 24, 22},
                                                .OnButtonClick = Bind(this, &F::b_PesquisaClick),
                                                .OnExit = Bind(this, &F::edt_CategoriaEntradaExit),
                                                .OnChange = Bind(this, &F::edt_CategoriaEntradaChange),
                                                .OnKeyDown = Bind(this, &F::edt_CategoriaEntradaKeyDown)});
  lblCategoriaEntrada = categoria.Label;
  edt_CategoriaEntrada = categoria.Edit;
  b_Pesquisa = categoria.Button;
  // The category is a whole-number key, so no decimals can be typed.
  edt_CategoriaEntrada->SetDecimals(0);
  edt_CategoriaEntrada->SetAlignment(taRightJustify);
  lblCategoria = Add<TLabel>(this, "lblCategoria", {.Parent = Panel_Dados, .Bounds = {336, 52, 490, 16}});
  btnPreview = Add<TButton>(this, "btnPreview",
                            {.Parent = Panel_Dados,
                             .Bounds = {644, 76, 90, 28},
                             .Caption = "&DANFE",
                             .OnClick = Bind(this, &F::btnPreviewClick)});
  Label8 = Add<TLabel>(this, "Label8",
                       {.Parent = Panel_Dados,
                        .Bounds = {8, 80, 600, 16},
                        .Caption = "*Agrupar Qtde: Não somar a quantidade ao fazer a importação"});
  lbPreenchimento = Add<TLabel>(this, "lbPreenchimento",
                                {.Parent = Panel_Dados,
                                 .Bounds = {8, 100, 600, 16},
                                 .Caption = "* Preencher a Data de Entrada e Categoria para os ítens serem exibidos",
                                 .Visible = false});

  // ---- right of the header: the category's links, all hidden until a category asks
  pnTopoDireito = Add<TPanel>(this, "pnTopoDireito", {.Parent = Panel_Dados, .Align = alRight, .Width = 520});
  // The group boxes of this panel all fill its client area and start hidden. They are
  // alternatives: code that shows one for a category should hide the others, or they would share
  // out the same space.
  gbOrdemCompra = Add<TGroupBox>(
      this, "gbOrdemCompra", {.Parent = pnTopoDireito, .Align = alClient, .Caption = "Ordem Compra", .Visible = false});
  b_add_ordem = Add<TSpeedButton>(this, "b_add_ordem",
                                  {.Parent = gbOrdemCompra,
                                   .Caption = "+",
                                   .Hint = "Adiciona registro ",
                                   .OnClick = Bind(this, &F::b_add_ordemClick)});
  b_exclui_ordem = Add<TSpeedButton>(this, "b_exclui_ordem",
                                     {.Parent = gbOrdemCompra,
                                      .Caption = "-",
                                      .Hint = "Exclui registro ",
                                      .OnClick = Bind(this, &F::b_exclui_ordemClick)});
  // The list cannot be typed in; rows come and go through the buttons and the menu. PopupMenu2
  // also hangs on the payables grid cxGrid2, so an entry added to the menu or taken out of it
  // changes both places.
  view_OC = Add<TDBGrid>(this, "view_OC",
                         {.Parent = gbOrdemCompra,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_OrdemCompra,
                          .PopupMenu = PopupMenu2});
  SetColumns(view_OC, {
                          {.FieldName = "ANO_ORDEM_COMPRA", .Title = "Ano", .Width = 50},
                          {.FieldName = "NUMERO_ORDEM_COMPRA", .Title = "Número", .Width = 80},
                          {.FieldName = "CODIGO_EMPENHO", .Title = "Conta Contábil", .Width = 90},
                          {.FieldName = "PRAZO_PAGAMENTO", .Title = "Prazo Pagamento", .Width = 220},
                      });
  // Created in every variant, though it is hidden here, because the shared code may use the text
  // list whichever way orders are shown. A form that keeps its orders in the header moves this
  // same memo there instead of creating a second one.
  Memo_OrdemCompra = Add<TMemo>(this, "Memo_OrdemCompra", {.Parent = gbOrdemCompra, .Visible = false});
  gbBoletimOcorrencia =
      Add<TGroupBox>(this, "gbBoletimOcorrencia",
                     {.Parent = pnTopoDireito, .Align = alClient, .Caption = "Boletim Ocorrência", .Visible = false});
  btnAdicionaBO = Add<TSpeedButton>(this, "btnAdicionaBO",
                                    {.Parent = gbBoletimOcorrencia,
                                     .Caption = "+",
                                     .Hint = "Adiciona registro ",
                                     .OnClick = Bind(this, &F::btnAdicionaBOClick)});
  btnExcluiBO = Add<TSpeedButton>(this, "btnExcluiBO",
                                  {.Parent = gbBoletimOcorrencia,
                                   .Caption = "-",
                                   .Hint = "Exclui registro ",
                                   .OnClick = Bind(this, &F::btnExcluiBOClick)});
  GRB_RegraFinanceira = Add<TGroupBox>(
      this, "GRB_RegraFinanceira", {.Parent = gbBoletimOcorrencia, .Align = alRight, .Width = 150, .Visible = false});
  // The position of an option is what the group reports as its index, 0 for Reembolso and 1 for
  // Compensação, so changing their order changes the meaning of a chosen index.
  cxDB_RegraFinanceira = Add<TRadioGroup>(this, "cxDB_RegraFinanceira",
                                          {.Parent = GRB_RegraFinanceira,
                                           .Align = alClient,
                                           .Caption = "Regra Financeira",
                                           .Items = {"Reembolso", "Compensação"}});
  cxGridBO = Add<TDBGrid>(this, "cxGridBO",
                          {.Parent = gbBoletimOcorrencia, .Align = alClient, .ReadOnly = true, .DataSource = &DS_BO});
  SetColumns(cxGridBO, {
                           {.FieldName = "ID_BOLETIM_OCORRENCIA_DEV", .Title = "B.O.", .Width = 70},
                           {.FieldName = "DATA", .Title = "Data", .Width = 80},
                           {.FieldName = "SEQUENCIAL_PEDIDO", .Title = "Pedido", .Width = 70},
                           {.FieldName = "NF", .Title = "N.F.", .Width = 70},
                           {.FieldName = "TIPO_DEVOLUCAO", .Title = "Tipo Devolução", .Width = 90},
                       });
  gbOrdemCompraAnimais =
      Add<TGroupBox>(this, "gbOrdemCompraAnimais",
                     {.Parent = pnTopoDireito, .Align = alClient, .Caption = "Ordem Compra Animais", .Visible = false});
  btnAdicionaOcAnimais = Add<TSpeedButton>(
      this, "btnAdicionaOcAnimais",
      {.Parent = gbOrdemCompraAnimais, .Caption = "+", .OnClick = Bind(this, &F::btnAdicionaOcAnimaisClick)});
  btnExcluiOcAnimais = Add<TSpeedButton>(
      this, "btnExcluiOcAnimais",
      {.Parent = gbOrdemCompraAnimais, .Caption = "-", .OnClick = Bind(this, &F::btnExcluiOcAnimaisClick)});
  cxGridOcAnimais =
      Add<TDBGrid>(this, "cxGridOcAnimais",
                   {.Parent = gbOrdemCompraAnimais, .Align = alClient, .ReadOnly = true, .DataSource = &DS_OcAnimais});
  SetColumns(cxGridOcAnimais, {
                                  {.FieldName = "ID_ORDEM_COMPRA_GADO", .Title = "Número", .Width = 70},
                                  {.FieldName = "PECUARISTA", .Title = "Pecuarista", .Width = 180},
                                  {.FieldName = "PROPRIEDADE", .Title = "Propriedade", .Width = 140},
                                  {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                              });
  gbContratoDespesas =
      Add<TGroupBox>(this, "gbContratoDespesas",
                     {.Parent = pnTopoDireito, .Align = alClient, .Caption = "Contrato Despesas", .Visible = false});
  edtContrato = Add<TEdit>(this, "edtContrato",
                           {.Parent = gbContratoDespesas,
                            .Bounds = {8, 20, 80, 22},
                            .OnExit = Bind(this, &F::edtContratoExit),
                            .OnKeyDown = Bind(this, &F::edtContratoKeyDown)});
  btnContrato = Add<TSpeedButton>(this, "btnContrato",
                                  {.Parent = gbContratoDespesas,
                                   .Bounds = {90, 20, 24, 22},
                                   .Caption = "...",
                                   .OnClick = Bind(this, &F::btnContratoClick)});
  txtContrato = Add<TLabel>(this, "txtContrato", {.Parent = gbContratoDespesas, .Bounds = {120, 24, 380, 16}});
  edtParcela = Add<TEdit>(this, "edtParcela",
                          {.Parent = gbContratoDespesas,
                           .Bounds = {8, 50, 80, 22},
                           .OnExit = Bind(this, &F::edtParcelaExit),
                           .OnKeyDown = Bind(this, &F::edtParcelaKeyDown)});
  btnParcela = Add<TSpeedButton>(this, "btnParcela",
                                 {.Parent = gbContratoDespesas,
                                  .Bounds = {90, 50, 24, 22},
                                  .Caption = "...",
                                  .OnClick = Bind(this, &F::btnParcelaClick)});
  txtValor = Add<TLabel>(this, "txtValor", {.Parent = gbContratoDespesas, .Bounds = {120, 54, 160, 16}});
  edtDataVencimento = Add<TDateEdit>(
      this, "edtDataVencimento",
      {.Parent = gbContratoDespesas, .Bounds = {290, 50, 100, 22}, .OnExit = Bind(this, &F::edtDataVencimentoExit)});

  // ---- bottom: payables, referenced documents, cost distribution
  pnlVencimentos = Add<TPanel>(this, "pnlVencimentos", {.Align = alBottom, .Height = 200});
  // The bottom strip is shared by three boxes: payables on the left with 560, the distribution on
  // the right with 420, and the referenced documents in what is left. At a width of 1280 the
  // documents get about 720 while the distribution is hidden and about 300 once it shows.
  grpTituloPagar = Add<TGroupBox>(
      this, "grpTituloPagar", {.Parent = pnlVencimentos, .Align = alLeft, .Width = 560, .Caption = "Títulos a Pagar"});
  // The insert and delete buttons lie on this panel, so they stay out of reach until it is made
  // visible.
  pTituloPagar =
      Add<TPanel>(this, "pTituloPagar", {.Parent = grpTituloPagar, .Align = alBottom, .Height = 30, .Visible = false});
  sbInserirTitulo = Add<TSpeedButton>(this, "sbInserirTitulo",
                                      {.Parent = pTituloPagar,
                                       .Bounds = {4, 3, 100, 24},
                                       .Caption = "Inclui Titulo",
                                       .OnClick = Bind(this, &F::sbInserirTituloClick)});
  sbExcluirTitulo = Add<TSpeedButton>(this, "sbExcluirTitulo",
                                      {.Parent = pTituloPagar,
                                       .Bounds = {108, 3, 100, 24},
                                       .Caption = "Exclui Titulo",
                                       .OnClick = Bind(this, &F::sbExcluirTituloClick)});
  cxGrid2 =
      Add<TDBGrid>(this, "cxGrid2",
                   {.Parent = grpTituloPagar, .Align = alClient, .DataSource = &DS_Titulos, .PopupMenu = PopupMenu2});
  // The supplier's code can be typed or picked, with the button or F3, while the name and the
  // remark are read-only because they follow from other fields. The footer sums the instalments so
  // that they can be compared with the value of the document. The three hidden columns hold state
  // of the title that the clerk does not edit.
  SetColumns(cxGrid2, {
                          {.FieldName = "Fornecedor",
                           .Title = "Fornecedor",
                           .Width = 70,
                           .Editor = ceButton,
                           .ButtonOnF3 = true,
                           .OnButtonClick = Bind(this, &F::cxGrid2DBTableView1FornedeorPropertiesButtonClick)},
                          {.FieldName = "RazaoSocial", .Title = "Razão Social", .Width = 170, .ReadOnly = true},
                          {.FieldName = "DataVencimento", .Title = "Data Vencimento", .Width = 108},
                          {.FieldName = "Valor",
                           .Title = "Valor",
                           .Width = 90,
                           .FooterSum = true,
                           .FooterFormat = "###,###,###,##0.00"},
                          {.FieldName = "AdiantamentoDescricao", .Title = "Observação", .Width = 90, .ReadOnly = true},
                          {.FieldName = "Aprovado", .Visible = false},
                          {.FieldName = "SequencialTitulo", .Visible = false},
                          {.FieldName = "Adiantamento", .Visible = false},
                      });
  cxGrid2->OnDrawColumnCell = Bind(this, &F::cxGrid2DBTableView1CustomDrawCell);
  cxGrid2->OnInitEdit = Bind(this, &F::cxGrid2DBTableView1InitEdit);
  grpDocReferenciados =
      Add<TGroupBox>(this, "grpDocReferenciados",
                     {.Parent = pnlVencimentos, .Align = alClient, .Caption = "Documentos Referenciados"});
  // Starts hidden, and FormShow hides it again after the document has been read, so the notice
  // does not stand there when the form opens.
  pnlDocRefNaoEncontrado =
      Add<TPanel>(this, "pnlDocRefNaoEncontrado",
                  {.Parent = grpDocReferenciados, .Align = alBottom, .Height = 22, .Visible = false});
  lblDocRefNaoEncontrado = Add<TLabel>(
      this, "lblDocRefNaoEncontrado",
      {.Parent = pnlDocRefNaoEncontrado,
       .Align = alClient,
       .Caption = "Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada"});
  // Read-only because the rows state what the document refers to; the clerk does not enter them
  // here.
  cxGrid3 = Add<TDBGrid>(
      this, "cxGrid3",
      {.Parent = grpDocReferenciados, .Align = alClient, .ReadOnly = true, .DataSource = &DS_DocRelacionados});
  SetColumns(cxGrid3, {
                          {.FieldName = "Nota", .Title = "Nota", .Width = 70},
                          {.FieldName = "serie", .Title = "Série", .Width = 40},
                          {.FieldName = "especie", .Title = "Espécie", .Width = 50},
                          {.FieldName = "Mod", .Title = "Modelo", .Width = 50},
                          {.FieldName = "DataEmissao", .Title = "Emissão", .Width = 80},
                          // The value is kept as text, the note's or the document's ("30000.00");
                          // shown as an amount.
                          {.FieldName = "Valor",
                           .Title = "Valor",
                           .Width = 80,
                           .Alignment = taRightJustify,
                           .OnGetDisplayText =
                               [](TColumn*, std::string& texto) {
                                 // Text that is no decimal number, including an empty one, is
                                 // shown as it is. "30000.00" becomes 30,000.00 on screen with the
                                 // separators in use, while the stored text does not change.
                                 double valor = 0;
                                 if (TryXmlDecimal(texto, valor)) texto = FormatFloat(",0.00", valor);
                               }},
                          {.FieldName = "chaveacesso", .Title = "Chave de Acesso", .Width = 300},
                      });
  cxGrid3->OnDrawColumnCell = Bind(this, &F::cxGridDBTableView1CustomDrawCell);
  GBDistribuicao = Add<TGroupBox>(this, "GBDistribuicao",
                                  {.Parent = pnlVencimentos,
                                   .Align = alRight,
                                   .Width = 420,
                                   .Caption = "Distribuição Financeira",
                                   .Visible = false});
  BIncluirDistribuicao = Add<TSpeedButton>(this, "BIncluirDistribuicao",
                                           {.Parent = GBDistribuicao,
                                            .Caption = "+",
                                            .Hint = "Inclui Distribuição Financeira",
                                            .OnClick = Bind(this, &F::BIncluirDistribuicaoClick)});
  BExcluirDistribuicao = Add<TSpeedButton>(this, "BExcluirDistribuicao",
                                           {.Parent = GBDistribuicao,
                                            .Caption = "-",
                                            .Hint = "Exclui Distribuição Financeira",
                                            .OnClick = Bind(this, &F::BExcluirDistribuicaoClick)});
  // The clerk edits the two codes and the value. The names beside the codes are read-only, so a
  // code and its description cannot be made to disagree by typing.
  cxGrid5 =
      Add<TDBGrid>(this, "cxGrid5", {.Parent = GBDistribuicao, .Align = alClient, .DataSource = &DS_DistribuicaoCusto});
  SetColumns(cxGrid5, {
                          {.FieldName = "CodigoContaContabil",
                           .Title = "Conta",
                           .Width = 60,
                           .Editor = ceButton,
                           .ButtonOnF3 = true,
                           .OnButtonClick = Bind(this, &F::cxGrid5DBCodigoContaContabilPropertiesButtonClick)},
                          {.FieldName = "ContaContabil", .Title = "Conta Contábil", .Width = 130, .ReadOnly = true},
                          {.FieldName = "CodigoObjetoCusto",
                           .Title = "Objeto",
                           .Width = 60,
                           .Editor = ceButton,
                           .ButtonOnF3 = true,
                           .OnButtonClick = Bind(this, &F::cxGrid5DBCodObjetoCustoPropertiesButtonClick)},
                          {.FieldName = "ObjetoCusto", .Title = "Objeto de Custo", .Width = 100, .ReadOnly = true},
                          {.FieldName = "Valor", .Title = "Valor", .Width = 70},
                      });

  // ---- items
  Panel3 = Add<TPanel>(this, "Panel3", {.Align = alClient});
  // Tab goes from the header to the items, then to the payables below them.
  Panel3->SetTabOrder(Panel_Dados->TabOrder() + 1);
  // Hidden until HabilitaDesabilitaImpostoEntradaAutomatico finds that the rules apply to the
  // entry date; with taxes typed by hand there are no rules to look at.
  btnVisualizaRegrasImpostos = Add<TSpeedButton>(this, "btnVisualizaRegrasImpostos",
                                                 {.Parent = Panel3,
                                                  .Align = alTop,
                                                  .Height = 24,
                                                  .Caption = "Regras de Impostos",
                                                  .Hint = "Visualizar Regras de Impostos",
                                                  .Visible = false,
                                                  .OnClick = Bind(this, &F::btnVisualizaRegrasImpostosClick)});
  cxGrid1 =
      Add<TDBGrid>(this, "cxGrid1", {.Parent = Panel3, .Align = alClient, .Height = 262, .DataSource = &DataSource1});
  cxGrid1->OnEditKeyDown = Bind(this, &F::cxGrid1DBBandedTableView1EditKeyDown);
  // One handler serves all button columns of the item grid and is given the column that was
  // clicked, so a new button column needs a case there as well as an entry below. The lambda holds
  // this form's pointer, which stays valid because the grid belongs to the form.
  const TColumnButtonClickEvent botao = [this](TColumn* Column, int ButtonIndex) {
    cxGrid1DBBandedTableView1PropertiesButtonClick(Column, ButtonIndex);
  };
  // The titles also serve as keys: the Band of each column below has to repeat one of them
  // exactly. They tell apart columns whose own titles are the same, such as the DE and PARA of
  // CFOP, ICMS, IPI and PIS/COFINS.
  SetBands(cxGrid1, {{"Itens"}, {"Material", true}, {"CFOP"}, {"ICMS"}, {"ICMS ST"}, {"IPI"}, {"PIS/COFINS"}});
  // Since titles repeat, code finds a column by its field name, and a field should appear only
  // once in this list. ProdutoPara is checked at two levels: the OnValidate given here belongs to
  // the grid's column, while the one attached to the field also covers values set by code.
  // NotaRemessa, QtdeCxPc and ReducaoIcms start hidden, and code that shows them does so according
  // to the category or the tax situation.
  SetColumns(
      cxGrid1,
      {
          {.FieldName = "ProdutoDe", .Title = "Código", .Width = 70, .ReadOnly = true, .Band = "Itens"},
          {.FieldName = "ProdutoDescricao",
           .Title = "Descrição",
           .Width = 180,
           .ReadOnly = true,
           .Band = "Itens",
           .Editor = ceMemo,
           .PopupWidth = 360},
          {.FieldName = "ProdutoQtde", .Title = "Qtde", .Width = 70, .ReadOnly = true, .Band = "Itens"},
          {.FieldName = "UnidadeMedida", .Title = "Und", .Width = 40, .Band = "Itens"},
          {.FieldName = "ProdutoUnitario", .Title = "Unitário", .Width = 70, .ReadOnly = true, .Band = "Itens"},
          {.FieldName = "ProdutoValor", .Title = "Valor Bruto", .Width = 80, .ReadOnly = true, .Band = "Itens"},
          {.FieldName = "ProdutoValorLiquido",
           .Title = "Valor Líquido",
           .Width = 80,
           .ReadOnly = true,
           .Band = "Itens",
           .FooterSum = true,
           .FooterFormat = "###,###,###,##0.00"},
          {.FieldName = "ProdutoPara",
           .Title = "Código",
           .Width = 60,
           .Band = "Material",
           .Editor = ceButton,
           .ButtonOnF3 = true,
           .OnButtonClick = botao,
           .OnValidate = Bind(this, &F::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate)},
          {.FieldName = "DescricaoProdutoPara",
           .Title = "Descrição",
           .Width = 160,
           .ReadOnly = true,
           .Band = "Material"},
          {.FieldName = "NotaRemessa",
           .Title = "Nota Remessa",
           .Width = 70,
           .Visible = false,
           .Band = "Material",
           .Editor = ceButton,
           .OnButtonClick = botao},
          {.FieldName = "UnidadeMaterial",
           .Title = "Und",
           .Width = 52,
           .Band = "Material",
           .Editor = ceButton,
           .OnButtonClick = botao},
          {.FieldName = "QtdeCxPc", .Title = "Qtde Cx/Pç", .Width = 60, .Visible = false, .Band = "Material"},
          {.FieldName = "QuantidadeCompra", .Title = "Qtde Compra", .Width = 84, .ReadOnly = true, .Band = "Material"},
          {.FieldName = "FatorConversao", .Title = "Fator", .Width = 50, .Band = "Material"},
          {.FieldName = "UnidadeEstoque", .Title = "Und Estoque", .Width = 82, .ReadOnly = true, .Band = "Material"},
          {.FieldName = "QuantidadeConvertida",
           .Title = "Qtde Estoque",
           .Width = 86,
           .ReadOnly = true,
           .Band = "Material"},
          {.FieldName = "AplicacaoDireta", .Title = "Ap.D", .Width = 35, .ReadOnly = true, .Band = "Material"},
          {.FieldName = "CodigoAlmoxarifado",
           .Title = "Almox",
           .Width = 62,
           .Band = "Material",
           .Editor = ceButton,
           .OnButtonClick = botao},
          {.FieldName = "AgruparMaterial",
           .Title = "Agrupar Qtde*",
           .Width = 92,
           .Band = "Material",
           .Editor = ceCheckBox,
           .ValueChecked = "True",
           .ValueUnchecked = "False"},
          {.FieldName = "CfopDe", .Title = "DE", .Width = 45, .ReadOnly = true, .Band = "CFOP"},
          {.FieldName = "CfopPara",
           .Title = "PARA",
           .Width = 66,
           .Band = "CFOP",
           .Editor = ceButton,
           .ButtonOnF3 = true,
           .OnButtonClick = botao},
          {.FieldName = "IcmsDe", .Title = "DE", .Width = 45, .ReadOnly = true, .Band = "ICMS"},
          {.FieldName = "IcmsPara",
           .Title = "PARA",
           .Width = 58,
           .Band = "ICMS",
           .Editor = ceButton,
           .ButtonOnF3 = true,
           .OnButtonClick = botao},
          {.FieldName = "AliquotaIcms", .Title = "Alíq.", .Width = 45, .Band = "ICMS"},
          {.FieldName = "AliquotaIcmsDocumento", .Title = "Alíq. Doc.", .Width = 64, .ReadOnly = true, .Band = "ICMS"},
          {.FieldName = "ReducaoIcms",
           .Title = "% Redução",
           .Width = 55,
           .Visible = false,
           .Band = "ICMS",
           .OnValidate = Bind(this, &F::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate)},
          {.FieldName = "FORMATO_ICMS_ST_RETIDO",
           .Title = "Formato",
           .Width = 90,
           .Band = "ICMS ST",
           .Editor = ceDropDownList,
           .ListSource = &DS_FormatoST,
           .KeyField = "ID",
           .ListField = "DESCRICAO"},
          {.FieldName = "BASE_CALCULO_ICMS_ST_RETIDO", .Title = "Base Cálculo", .Width = 84, .Band = "ICMS ST"},
          {.FieldName = "ALIQUOTA_ICMS_ST_RETIDO", .Title = "Alíq.", .Width = 45, .Band = "ICMS ST"},
          {.FieldName = "ALIQUOTA_RED_ICMS_ST_RETIDO", .Title = "Alíq Red.", .Width = 60, .Band = "ICMS ST"},
          {.FieldName = "VALOR_ICMS_ST_RETIDO", .Title = "Valor", .Width = 60, .Band = "ICMS ST"},
          {.FieldName = "IpiDe", .Title = "DE", .Width = 40, .ReadOnly = true, .Band = "IPI"},
          {.FieldName = "IpiPara",
           .Title = "PARA",
           .Width = 54,
           .Band = "IPI",
           .Editor = ceButton,
           .ButtonOnF3 = true,
           .OnButtonClick = botao},
          {.FieldName = "AliquotaIPI", .Title = "Alíq.", .Width = 45, .Band = "IPI"},
          {.FieldName = "CofinsDe", .Title = "DE", .Width = 40, .ReadOnly = true, .Band = "PIS/COFINS"},
          {.FieldName = "CofinsPara",
           .Title = "PARA",
           .Width = 54,
           .Band = "PIS/COFINS",
           .Editor = ceButton,
           .ButtonOnF3 = true,
           .OnButtonClick = botao},
          {.FieldName = "AliquotaPis", .Title = "Alíq.PIS", .Width = 62, .Band = "PIS/COFINS"},
          {.FieldName = "AliquotaCofins", .Title = "Alíq.COF", .Width = 62, .Band = "PIS/COFINS"},
      });

  // The "saving" notice, centred over the form while the note is being closed.
  pnlGerandoNota = Add<TPanel>(
      this, "pnlGerandoNota",
      {.Bounds = {440, 300, 400, 60}, .Caption = "Aguarde, criando nota!", .Visible = false, .Color = clWhite});
  pbGerandoNota = Add<TProgressBar>(this, "pbGerandoNota", {.Parent = pnlGerandoNota, .Bounds = {10, 38, 380, 16}});

  // These two menu entries come from the inherited form, so they get this form's add and delete
  // handlers here instead of being created.
  Adiciona1->OnClick = Bind(this, &F::Adiciona1Click);
  Exclui1->OnClick = Bind(this, &F::Exclui1Click);
  // Esc would close the form and lose every mapped row: here it only drops a cell's typing
  // (the grid's), and the clerk leaves by "Sair".
  Sair1->SetShortCut(0);
}

TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::~TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo() {
  // The picker and the list reach the open form through the module-wide reference.
  if (F_Nota_Entrada_DE_PARA_Produtos_V3_Novo == this) F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = nullptr;
}

// The inherited creation runs first, and the flags are set after it so that it cannot leave other
// values in them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  Confere = false;
  ExisteRegraNFE = false;
  // Only a variant that can run unattended resets this switch; a form without that mode leaves it
  // as it finds it.
  if (Variacao.ModoSemAtendente) ModoMultiCTe = false;
  // Called here and not in the constructor: while this class's constructor runs, a virtual call
  // would not reach the override of a derived form, and the wrong reference would be set.
  GuardaReferencia();
  // Created with this form as owner, so it lives as long as the form and needs no deletion of its
  // own.
  RegrasImposto = NewComponent<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(this);
}

// The tax state is settled before the document is read, so the load already finds the flag and the
// column locks in place. The document has to be in XMLDocument1 before the form is shown, because
// nothing here loads it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  HabilitaDesabilitaImpostoEntradaAutomatico();
  // The second argument tells the two layouts apart: any nEspecie other than exactly "NFE", an
  // empty one included, is read as a CT-e. CarregaDadosNotaFiscal is handed over as a callback, so
  // the reader decides when it runs.
  LeDocumentoLigado(XMLDocument1.DocumentElement(), nEspecie != "NFE", [this] { CarregaDadosNotaFiscal(); });
  pnlDocRefNaoEncontrado->SetVisible(false);
}

// Action is passed on by reference, and the inherited close may change it. It is set again
// afterwards so that the form is always freed when it closes; its destructor then clears the
// module-wide reference.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  Action = caFree;
  TF_DetailGrid5::FormClose(Sender, Action);
  Action = caFree;
}

// The rules apply when both settings are on and the entry date is not before the day they start.
// The answer depends on a field the clerk can change, so it has to be worked out again after each
// change of the entry date.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = SegueRegrasImpostoEntrada() && ImpostoEntradaAutomatico();
  if (vImpostoEntradaAutomatico) {
    // Read only when both settings are on. Otherwise the member keeps its earlier value, so
    // vImpostoEntradaAutomatico is the one to test.
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAuto();
    // Whole days: the start date counts from its first moment; no entry date is before it.
    TDateTime entrada = 0;
    // A date that is half typed or invalid raises an exception when read. It is taken as no date,
    // which switches the automatic taxes off instead of breaking the show of the form.
    try {
      entrada = edt_Data->Date();
    } catch (const Exception&) {
      entrada = 0;
    }
    // Without a start date the limit is 0, and any filled entry date qualifies. With one, its time
    // of day is cut off: a start of 45000.6 becomes 45000, so an entry dated 45000 qualifies and
    // one dated 44999 does not.
    const double inicio =
        vDataImpostoEntradaAutomatico.IsNull() ? 0 : std::floor(vDataImpostoEntradaAutomatico.AsDateTime());
    // The test for 0 is needed besides the comparison: with no start date the limit is 0 as well,
    // and an empty entry date would not count as earlier than that.
    if (entrada == 0 || std::floor(entrada) < inicio) {
      vImpostoEntradaAutomatico = false;
      btnVisualizaRegrasImpostos->SetVisible(false);
    } else {
      btnVisualizaRegrasImpostos->SetVisible(true);
    }
  } else {
    btnVisualizaRegrasImpostos->SetVisible(false);
  }
  // Called on every path, also when the rules turned out not to apply, because the same routine
  // unlocks the columns that an earlier date had locked.
  HabilitaDesabilitaColunasImpostoAuto();
}

// With automatic taxes the twelve tax columns are also locked: typing there would bypass the
// rules, and the item form locks the same fields.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  static const char* const kEditaveis[] = {"CfopPara",    "IcmsPara",   "AliquotaIcms", "IpiPara",
                                           "AliquotaIPI", "CofinsPara", "AliquotaPis",  "AliquotaCofins"};
  // The flag itself is written to ReadOnly, so one loop both locks and unlocks. A field without a
  // column in the grid is passed over.
  for (const char* campo : kEditaveis)
    if (TColumn* c = Coluna(campo)) c->SetReadOnly(vImpostoEntradaAutomatico);
  // The DE columns are read-only either way.
  if (vImpostoEntradaAutomatico) {
    // If the selected cell is in one of the tax columns, the selection moves to the first column,
    // so that the clerk is not left in a cell that has just been locked. The list here is longer
    // than the one above because the DE columns count as tax columns too. A selection elsewhere
    // stays where it is.
    if (TColumn* atual = cxGrid1->SelectedColumn()) {
      static const char* const kImpostos[] = {"CfopPara",    "IcmsPara",   "AliquotaIcms", "IpiPara",
                                              "AliquotaIPI", "CofinsPara", "AliquotaPis",  "AliquotaCofins",
                                              "CfopDe",      "IcmsDe",     "IpiDe",        "CofinsDe"};
      for (const char* campo : kImpostos)
        if (atual->FieldName() == campo) {
          cxGrid1->SetSelectedIndex(0);
          break;
        }
    }
  } else if (TColumn* c = Coluna("CofinsDe")) {
    // With the rules off, each call puts the selection on CofinsDe, wherever it was before. Code
    // that wants another cell selected has to choose it after this has run, which is why
    // RecusaLinha moves the focus first and picks its column afterwards.
    cxGrid1->SetSelectedIndex(c->Index());
  }
}

// Both have to hold: the program runs without interaction and this variant supports that. An older
// form therefore answers no even when it is driven by an unattended import.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::SemAtendente() const {
  return Variacao.ModoSemAtendente && SemInteracao();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos_V3_Novo = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TipoDocumento() { return TipoDocumentoXML; }

// Does nothing here because this form shows its purchase orders in the side panel. Forms that keep
// them in the header override it to show their controls for an NF-e and hide them for a CT-e.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraOrdensCabecalho(bool) {}

// Control never returns to the caller: whether or not a box is shown, the call ends in an
// exception. Checks can therefore refuse in the middle of their work with no return after the
// call, and the steps that follow are skipped.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Recusa(const std::string& Texto, const std::string& Titulo,
                                                      TWinControl* Foco, TMsgDlgType Tipo,
                                                      const std::string& Detalhes) {
  // Prepared once, so that the box and the exception carry the same text.
  const std::string texto = TextoRecusa(Texto);
  // A type of mtCustom means the caller asked for no particular icon: the box uses the information
  // icon and the caller's title. With any other type the icon is kept and the title is dropped.
  // Detalhes appears only in the box and is not part of the exception's text.
  if (Variacao.RecusaEmCaixa) {
    // The older form has no unattended mode: its box shows also when the list's unattended
    // import drives it.
    TComInteracao comCaixa;
    ::Recusa(texto, {.Tipo = Tipo == mtCustom ? mtInformation : Tipo,
                     .Foco = Foco,
                     .Titulo = Tipo == mtCustom ? Titulo : std::string(),
                     .Detalhes = Detalhes});
  }
  // The newer form shows no refusal box in any run: its save reports the raised text.
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  // The same exception type that the date and category readers catch, so a refusal raised inside
  // such a block would be swallowed there.
  throw Exception(texto);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaLinha(const std::string& Texto, const std::string& Titulo,
                                                           const char* Campo) {
  TMemoryData& t = RxMemoryData;
  // The grid follows the table's cursor: the row refused is the grid's current one. Focused
  // first, so that the exit of the control left (which may pick a column) runs before the
  // cell is chosen.
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  // A hidden column cannot take the selection. In that case, or when the field has no column, the
  // current cell stays and the row is still refused.
  if (TColumn* c = Coluna(Campo); c && c->Visible()) cxGrid1->SetSelectedIndex(c->Index());
  // No control is passed to focus, since the grid has it already and another one would take the
  // clerk away from the cell just chosen. The detail line names the item: number 3, code A10 and
  // description Parafuso give "Item 3: A10 - Parafuso". The type mtCustom lets the title through
  // to the box.
  Recusa(Texto, Titulo, nullptr, mtCustom,
         "Item " + t.FieldByName("id_item").AsString() + ": " + t.FieldByName("ProdutoDe").AsString() + " - " +
             t.FieldByName("ProdutoDescricao").AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaGrade(const std::string& Texto, const std::string& Titulo,
                                                           TMsgDlgType Tipo) {
  // Only a plain refusal of a form that uses boxes gets the dash: "Informe o CFOP" becomes " -
  // Informe o CFOP". With an icon of its own, or in the form without boxes, the text goes on
  // unchanged.
  Recusa(Variacao.RecusaEmCaixa && Tipo == mtCustom ? " - " + Texto : Texto, Titulo, nullptr, Tipo);
}

TColumn* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Coluna(const char* Campo) const {
  // Looks the column up by field name because titles repeat between bands. The methods of this
  // class test the result before they use it, since a form may do without a column.
  return cxGrid1->ColumnByFieldName(Campo);
}
