// The proofs of the selected outgoing notes: the delivery proof, each note's items in blocks of
// 13 lines, every block printed twice ("1a. Via", "2a. Via"), and the stub list, chosen in the
// proof dialog and printed or shown on screen.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"
#include "edoc/elementos_relatorio.h"

#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/report/subreport.h"
#include "platform/ui/component.h"
#include "platform/ui/message_box.h"

namespace {

// Q_ComprovanteQuebra: for each note of key 1 one row per block of :LINHAS item lines (at
// least one), QUEBRA_FINAL the note's blocks of 13 lines, each block twice (VIA 1 and 2).
constexpr const char* kSqlComprovanteQuebra =
    "SELECT /*PRG #8214*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL,\n"
    "       B.QUEBRA, GREATEST(CEIL(I.ITENS / 13.0), 1) QUEBRA_FINAL,\n"
    "       B.QUEBRA * :LINHAS - (:LINHAS - 1) INICIO_SELECAO, B.QUEBRA * :LINHAS FIM_SELECAO, V.VIA,\n"
    "       V.VIA || 'a. Via' DESCRICAO_VIA\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  CROSS JOIN LATERAL (SELECT COUNT(*) ITENS FROM NORVA_NFE.ITEM_NOTA IT WHERE IT.ID_NOTA_FISCAL = "
    "NF.ID_NOTA_FISCAL) I\n"
    "  CROSS JOIN LATERAL GENERATE_SERIES(1, CAST(GREATEST(CEIL(I.ITENS / CAST(:LINHAS AS NUMERIC)), 1) AS INTEGER)) B "
    "(QUEBRA)\n"
    "  CROSS JOIN (VALUES (1), (2)) V (VIA)\n"
    " WHERE CI.CHAVE = 1\n"
    " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL, B.QUEBRA, V.VIA";

// Q_Comprovante: the note's item lines of one block, in item order.
constexpr const char* kSqlComprovante =
    "SELECT /*PRG #8214*/ X.* FROM (\n"
    "  SELECT ROW_NUMBER() OVER (ORDER BY IT.NUMERO_ITEM, IT.ID_ITEM_NOTA) LINHA, IT.CODIGO_PRODUTO, IT.DESCRICAO,\n"
    "         IT.UNIDADE_MEDIDA, IT.QUANTIDADE, IT.VALOR_UNITARIO, IT.TOTAL_ITEM\n"
    "    FROM NORVA_NFE.ITEM_NOTA IT WHERE IT.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) X\n"
    " WHERE X.LINHA BETWEEN :INICIO_SELECAO AND :FIM_SELECAO\n"
    " ORDER BY X.LINHA";

// Q_ComprovanteTotal: the note's totals for its last block and the receipt's text.
constexpr const char* kSqlComprovanteTotal =
    "SELECT /*PRG #8214*/ NF.ID_NOTA_FISCAL, COUNT(IT.ID_ITEM_NOTA) ITENS, COALESCE(SUM(IT.QUANTIDADE), 0) "
    "QUANTIDADE,\n"
    "       COALESCE(SUM(IT.TOTAL_ITEM), 0) TOTAL_ITENS, COALESCE(NF.VALOR_TOTAL, 0) VALOR_TOTAL,\n"
    "       'Recebemos de ' || COALESCE(NF.RAZAO_SOCIAL, '') || ' a importância de R$ '\n"
    "         || TRANSLATE(TO_CHAR(COALESCE(NF.VALOR_TOTAL, 0), 'FM999,999,999,990.00'), ',.', '.,')\n"
    "         || ' referente à Nota Fiscal ' || COALESCE(NF.NUMERO_DOCUMENTO::TEXT, '') || '.' TEXTO_RECIBO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN NORVA_NFE.ITEM_NOTA IT ON IT.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " GROUP BY NF.ID_NOTA_FISCAL, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.NUMERO_DOCUMENTO";

// Q_ComprovanteTitulos: the note's receivable titles by due date.
constexpr const char* kSqlComprovanteTitulos =
    "SELECT /*PRG #8214*/ DISTINCT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER";

// The order of a note's outgoing note (the proofs' orders under key 13).
constexpr const char* kSqlPedidoNota =
    "SELECT /*PRG #8214*/ MIN(NS.SEQUENCIAL_PEDIDO) FROM NORVA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID";

// Q_ComprovanteRastreabilidade: the slaughter records behind the boxes of the proofs' orders
// (key 13), for companies that print it: a box's production order, the weighings of its
// deboning, their input lots' quarters and the animals they came from. One row per order item
// and animal: the boxes and their weight, the item's price and the value of that weight.
constexpr const char* kSqlComprovanteRastreabilidade =
    "SELECT /*PRG #8214*/ X.TIPO_ANIMAL, X.SEQUENCIA_ABATE, X.DATA_ABATE, X.PRODUTO, X.QUANTIDADE, X.PESO,\n"
    "       X.VALOR_UNITARIO, ROUND(X.PESO * X.VALOR_UNITARIO, 2) VALOR, X.CLIENTE, X.CNPJ_CLIENTE, X.CIDADE_CLIENTE,\n"
    "       X.UF_CLIENTE, X.CONDICAO_PAGAMENTO, X.NUMERO_PEDIDO, X.DOCUMENTO\n"
    "  FROM (SELECT (SELECT MAX(GE.DESCRICAO)\n"
    "                  FROM NORVA_PEC.RECEBIMENTO_GADO RG\n"
    "                  JOIN NORVA_PEC.ITEM_RECEBIMENTO_GADO IRG ON IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO\n"
    "                  JOIN NORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO\n"
    "                  JOIN NORVA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE\n"
    "                 WHERE RG.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO) TIPO_ANIMAL,\n"
    "               RA.SEQUENCIA_ABATE, LA.DATA DATA_ABATE, PR.DESCRICAO PRODUTO, COUNT(C.ID_ITEM_PEDIDO_LOTE) "
    "QUANTIDADE,\n"
    "               COALESCE(SUM(C.PESO), 0) PESO, COALESCE(IP.VALOR_UNITARIO, 0) VALOR_UNITARIO, CL.RAZAO_SOCIAL "
    "CLIENTE,\n"
    "               CL.CGC CNPJ_CLIENTE, CL.CIDADE CIDADE_CLIENTE, CL.UF UF_CLIENTE, CP.DESCRICAO CONDICAO_PAGAMENTO,\n"
    "               P.NUMERO_PEDIDO,\n"
    "               (SELECT MIN(COALESCE(NF.NUMERO_DOCUMENTO, NS.NOTA_SAIDA)) FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "                  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "                 WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) DOCUMENTO,\n"
    "               P.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "          FROM (SELECT DISTINCT IP.SEQUENCIAL_ITEM_PEDIDO, IPL.ID_ITEM_PEDIDO_LOTE, IPL.PESO, "
    "Q.ID_REGISTRO_ABATE\n"
    "                  FROM NORVA.CLAUSULA_IN CI\n"
    "                  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = CI.NUMERO\n"
    "                  JOIN NORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
    "                  JOIN NORVA_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE\n"
    "                  JOIN NORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LE.ID_TABELA_PCP\n"
    "                  JOIN NORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "                  JOIN NORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
    "                 WHERE CI.CHAVE = 13 AND Q.ID_REGISTRO_ABATE IS NOT NULL) C\n"
    "          JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = C.SEQUENCIAL_ITEM_PEDIDO\n"
    "          JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO\n"
    "          JOIN NORVA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND V.IMP_RASTREAB_COMPROV_ENTREGA = "
    "1\n"
    "          JOIN NORVA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = C.ID_REGISTRO_ABATE\n"
    "          JOIN NORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE\n"
    "          LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "          LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    "          LEFT JOIN NORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.CODIGO_CONDICAO_PAGAMENTO = "
    "P.CODIGO_CONDICAO_PAGAMENTO\n"
    "         GROUP BY LA.ID_ORDEM_COMPRA_GADO, RA.SEQUENCIA_ABATE, LA.DATA, PR.DESCRICAO, IP.VALOR_UNITARIO,\n"
    "                  CL.RAZAO_SOCIAL, CL.CGC, CL.CIDADE, CL.UF, CP.DESCRICAO, P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO,\n"
    "                  IP.SEQUENCIAL_ITEM_PEDIDO, RA.ID_REGISTRO_ABATE) X\n"
    " ORDER BY X.NUMERO_PEDIDO, X.SEQUENCIAL_ITEM_PEDIDO, X.DATA_ABATE, X.SEQUENCIA_ABATE";

// Q_Canhotos: the notes under key 13 with their recipient, for the stub list.
constexpr const char* kSqlCanhotos =
    "SELECT /*PRG #8215*/ NF.NUMERO_DOCUMENTO, NF.SERIE, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL,\n"
    "       TO_CHAR(NF.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 13)\n"
    " ORDER BY NF.NUMERO_DOCUMENTO";

}  // namespace

// Gives the queries their SQL and builds the layouts; the rows are fetched later, by the print
// methods and the BeforePrint handlers set here. The numbers passed to RotuloRelatorio and
// CampoRelatorio are left, top and width, and a full row is 196 wide. The handlers run after this
// method has returned, so they capture this and copies of the element pointers, not references to
// its local variables.
void TF_eDoc::declaraComprovantes() {
  Declara(Q_ComprovanteQuebra, {.Sql = kSqlComprovanteQuebra});
  Declara(Q_Comprovante, {.Sql = kSqlComprovante});
  Declara(Q_Canhotos, {.Sql = kSqlCanhotos});
  Declara(Q_ComprovanteTotal, {.Sql = kSqlComprovanteTotal});
  Declara(Q_ComprovanteTitulos, {.Sql = kSqlComprovanteTitulos});
  Declara(Q_ComprovanteRastreabilidade, {.Sql = kSqlComprovanteRastreabilidade});
  // The delivery proof: a copy of a block of 13 lines takes half a page (the item lines grow the
  // band, the receipt lines below them follow).
  ppComprovante.Name = "ppComprovante";
  ppComprovante.PrinterSetup.DocumentName = "Comprovante de Entrega";
  // One row of this query prints the detail band once. A note of 30 items has three blocks, so it
  // gives six bands: block 1 as copies 1 and 2, then block 2 and block 3 the same way.
  ppComprovante.DataPipeline = &Q_ComprovanteQuebra;
  TppBand& via = ppComprovante.DetailBand();
  via.Height = 70;
  TppLabel* titulo = RotuloRelatorio(via, "COMPROVANTE DE ENTREGA", 0, 2, 120);
  titulo->Font.Bold = true;
  titulo->Font.Size = 12;
  CampoRelatorio(via, "DESCRICAO_VIA", 160, 2, 36)->Font.Bold = true;
  RotuloRelatorio(via, "Nota:", 0, 10, 14);
  CampoRelatorio(via, "NUMERO_DOCUMENTO", 15, 10, 25);
  RotuloRelatorio(via, "Série:", 42, 10, 12);
  CampoRelatorio(via, "SERIE", 55, 10, 10);
  RotuloRelatorio(via, "Bloco:", 140, 10, 14);
  ppLabel368 = CampoRelatorio(via, "QUEBRA", 155, 10, 10);
  RotuloRelatorio(via, "de", 166, 10, 6);
  ppLabel415 = CampoRelatorio(via, "QUEBRA_FINAL", 173, 10, 10);
  RotuloRelatorio(via, "Destinatário:", 0, 16, 28);
  CampoRelatorio(via, "RAZAO_SOCIAL", 29, 16, 120);
  // A report nested in the band, run again for each block copy, so the column headings in its
  // title band stand above the lines of every block.
  auto* itens = via.Add<TppSubReport>("ppSubReportComprovante", 0, 24, 196, 1);
  itens->DataPipeline = &Q_Comprovante;
  itens->TitleBand().Height = 6;
  itens->DetailBand().Height = 5;
  struct TColuna {
    const char* Titulo;
    const char* Campo;
    double Esquerda, Largura;
    const char* Formato;
  };
  // Heading and field take their place from the same entry, which keeps them aligned. Each column
  // starts one unit after the previous one ends (0 + 20, then 21) and the last ends at 171 + 25 =
  // 196, the full width, so widening one column means narrowing another.
  for (const TColuna& c :
       {TColuna{"Código", "CODIGO_PRODUTO", 0, 20, ""}, TColuna{"Descrição", "DESCRICAO", 21, 90, ""},
        TColuna{"Un.", "UNIDADE_MEDIDA", 112, 10, ""}, TColuna{"Quantidade", "QUANTIDADE", 123, 22, "#,##0.000"},
        TColuna{"Valor Unit.", "VALOR_UNITARIO", 146, 24, "#,##0.00"},
        TColuna{"Total", "TOTAL_ITEM", 171, 25, "#,##0.00"}}) {
    RotuloRelatorio(itens->TitleBand(), c.Titulo, c.Esquerda, 0, c.Largura)->Font.Bold = true;
    CampoRelatorio(itens->DetailBand(), c.Campo, c.Esquerda, 0, c.Largura, c.Formato);
  }
  itens->BeforePrint = [this] {
    Q_Comprovante.Close();
    for (const char* p : {"ID_NOTA_FISCAL", "INICIO_SELECAO", "FIM_SELECAO"})
      Q_Comprovante.ParamByName(p).SetValue(Q_ComprovanteQuebra.FieldByName(p).Value());
    Q_Comprovante.Open();
  };
  // Below the lines: a block that is not the note's last says so; the last one closes the note
  // with its totals and receivable titles.
  TppLabel* continua = RotuloRelatorio(via, "CONTINUA NO PRÓXIMO BLOCO...", 0, 26, 196);
  continua->Font.Italic = true;
  auto* total = via.Add<TppSubReport>("ppSubReportComprovanteTotal", 0, 26, 196, 1);
  total->DataPipeline = &Q_ComprovanteTotal;
  total->DetailBand().Height = 6;
  RotuloRelatorio(total->DetailBand(), "Itens:", 0, 1, 12)->Font.Bold = true;
  CampoRelatorio(total->DetailBand(), "ITENS", 13, 1, 12);
  RotuloRelatorio(total->DetailBand(), "Quantidade:", 60, 1, 24)->Font.Bold = true;
  CampoRelatorio(total->DetailBand(), "QUANTIDADE", 85, 1, 30, "#,##0.000");
  RotuloRelatorio(total->DetailBand(), "Valor Total:", 130, 1, 26)->Font.Bold = true;
  CampoRelatorio(total->DetailBand(), "VALOR_TOTAL", 157, 1, 39, "#,##0.00");
  auto* titulos = via.Add<TppSubReport>("ppSubReportComprovanteTitulos", 0, 28, 196, 1);
  titulos->DataPipeline = &Q_ComprovanteTitulos;
  titulos->TitleBand().Height = 6;
  RotuloRelatorio(titulos->TitleBand(), "Título", 0, 1, 40)->Font.Bold = true;
  RotuloRelatorio(titulos->TitleBand(), "Vencimento", 60, 1, 30)->Font.Bold = true;
  RotuloRelatorio(titulos->TitleBand(), "Valor", 130, 1, 30)->Font.Bold = true;
  titulos->DetailBand().Height = 5;
  CampoRelatorio(titulos->DetailBand(), "NUMERO_TITULO", 0, 0, 40);
  // The due date comes from the query as a date and needs its format here, unlike the issue date
  // of the stub list, which the SQL already turns into text.
  CampoRelatorio(titulos->DetailBand(), "DATA_VENCIMENTO", 60, 0, 30, "dd/mm/yyyy");
  CampoRelatorio(titulos->DetailBand(), "VALOR", 130, 0, 30, "#,##0.00");
  // Runs before each block copy and prepares what depends on the row: the orders for the
  // traceability pages, which closing part is shown, and the totals and titles of the note.
  via.BeforePrint = [this, continua, total, titulos] {
    const Variant nota = Q_ComprovanteQuebra.FieldByName("ID_NOTA_FISCAL").Value();
    // The order joins key 13 once per note (its first block's first copy).
    if (Inteiro(Q_ComprovanteQuebra, "QUEBRA") == 1 && Inteiro(Q_ComprovanteQuebra, "VIA") == 1) {
      // MIN gives one row even for a note without an outgoing note, its value then null, and such
      // a note adds no order. A note with several orders adds the lowest. Two notes of the same
      // order put the number in key 13 twice, which does no harm to the traceability, as its inner
      // query is DISTINCT.
      auto pedido = Consulta(kSqlPedidoNota, {{"ID", nota}});
      if (!pedido->Fields(0).IsNull()) InsereClausulaIn(13, pedido->Fields(0).Value());
    }
    // A note without items still has one block, with QUEBRA and QUEBRA_FINAL both 1, so it prints
    // its totals and titles under an empty list.
    const bool ultimo = Inteiro(Q_ComprovanteQuebra, "QUEBRA") >= Inteiro(Q_ComprovanteQuebra, "QUEBRA_FINAL");
    continua->Visible = !ultimo;
    total->Visible = ultimo;
    titulos->Visible = ultimo;
    // Both queries follow the note even on blocks where their subreports are hidden, because the
    // receipt in the page footer reads its text from Q_ComprovanteTotal. Opening them for the last
    // block alone would leave the footer with the text of an earlier note, or none.
    for (TQuery* q : {&Q_ComprovanteTotal, &Q_ComprovanteTitulos}) {
      q->Close();
      q->ParamByName("ID_NOTA_FISCAL").SetValue(nota);
      q->Open();
    }
  };
  RotuloRelatorio(via, "Recebi(emos) as mercadorias constantes desta nota fiscal.", 0, 40, 196);
  RotuloRelatorio(via, "Data: ____/____/________      Assinatura: ________________________________________", 0, 52,
                  196);
  // The page footer: the payment receipt of the companies that give one at delivery.
  ppFooterBand4 = &ppComprovante.FooterBand();
  ppFooterBand4->Height = 22;
  TppLabel* recibo = RotuloRelatorio(*ppFooterBand4, "RECIBO", 0, 1, 196);
  recibo->Font.Bold = true;
  recibo->Alignment = TTextAlign::Center;
  TppDBText* textoRecibo = CampoRelatorio(*ppFooterBand4, "TEXTO_RECIBO", 0, 8, 196);
  // TEXTO_RECIBO is not a column of the report's own query, so this field is tied to the totals
  // query, which the detail band keeps on the note being printed.
  textoRecibo->DataPipeline = &Q_ComprovanteTotal;
  RotuloRelatorio(*ppFooterBand4, "Data: ____/____/________      Assinatura: ________________________________________",
                  0, 16, 196);
  // Set again at the start of each print, since the traceability subreport turns the footer off
  // and the same report object serves the next print. The parameter is also read at that moment,
  // not when the layout is built.
  ppComprovante.BeforePrint = [this] {
    ppFooterBand4->Visible = Inteiro(Q_ParametrosVendas, "IMPRIME_RECIBO_PGTO_ENTREGA") == 1;
  };
  declaraRastreabilidadeComprovante();
  // The stub list.
  ppCanhotos.Name = "ppCanhotos";
  ppCanhotos.PrinterSetup.DocumentName = "Relação de Canhotos";
  // One row is one note, and the detail band holds its data with a line for date and signature
  // below.
  ppCanhotos.DataPipeline = &Q_Canhotos;
  ppCanhotos.HeaderBand().Height = 12;
  TppLabel* cabecalho = RotuloRelatorio(ppCanhotos.HeaderBand(), "RELAÇÃO DE CANHOTOS", 0, 2, 196);
  cabecalho->Font.Bold = true;
  cabecalho->Font.Size = 12;
  TppBand& canhoto = ppCanhotos.DetailBand();
  canhoto.Height = 14;
  RotuloRelatorio(canhoto, "Nota:", 0, 2, 12);
  CampoRelatorio(canhoto, "NUMERO_DOCUMENTO", 13, 2, 22);
  CampoRelatorio(canhoto, "DATA_EMISSAO", 36, 2, 22);
  CampoRelatorio(canhoto, "RAZAO_SOCIAL", 60, 2, 100);
  CampoRelatorio(canhoto, "VALOR_TOTAL", 165, 2, 31, "#,##0.00");
  RotuloRelatorio(canhoto, "Recebido em: ____/____/________   Assinatura: ________________________________", 0, 8, 196);
}

// Checks the selection, asks in the dialog which papers are wanted and prints them. The checks
// come before the dialog, so a selection that cannot be printed is refused before any choice is
// made.
void TF_eDoc::btnComprovanteClick(TObject*) {
  try {
    // 1.
    TQuery* selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para Impressão do Comprovante!", mtWarning, {mbOK});
      return;
    }
    // 2.
    std::string lista;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string s = Texto(*selecao, "SITUACAO");
      // A document is held back when its situation is neither "A" nor "C", its FORMA_EMISSAO is 1
      // and notaSemValidadeFiscal says no. With another FORMA_EMISSAO it passes in any situation.
      // The calls are ordered so that notaSemValidadeFiscal is asked just for documents that fail
      // the other tests.
      if (s != "A" && s != "C" && Inteiro(*selecao, "FORMA_EMISSAO") == 1 &&
          !notaSemValidadeFiscal(Num(*selecao, "ID_NOTA_FISCAL")))
        lista += (lista.empty() ? "" : ", ") + Texto(*selecao, "NUMERO_DOCUMENTO");
    }
    if (!lista.empty()) {
      MessageDlg("Os Documentos " + lista +
                     " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                     "Denegados!",
                 mtWarning, {mbOK});
      // One document on the list stops the printing for the whole selection, the authorized ones
      // included.
      return;
    }
    // 3.
    LimpaClausulaIn(13);
    ComponentPtr<TF_eDoc_Impressao_Comprovantes> dialogo = MakeComponent<TF_eDoc_Impressao_Comprovantes>(this);
    // The dialog also decides between screen and printer, through vVisualiza, for both papers.
    // Leaving it by anything but OK prints nothing, and so does OK with neither box checked.
    if (dialogo->ShowModal() != mrOk) return;
    // The 13 is the number of lines in a block, not the key 13 used around it. The proofs go first
    // because the stub list empties that key and fills it with note ids, where the proofs need
    // order numbers.
    if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, dialogo->vVisualiza);
    if (dialogo->cbxRelacaoCanhotos->Checked()) imprimirCanhotos(dialogo->vVisualiza);
  } catch (const EAbort&) {
    // An abort goes on to the caller; the handler below would end it here in silence.
    throw;
  } catch (const std::exception&) {
    // 4. A failure ends the proofs without a message.
  }
}

// Prints the proofs of the notes under key 1, which must hold the selection by the time of the
// call.
void TF_eDoc::imprimeComprovante(int linhas, bool Visualiza) {
  Q_ComprovanteQuebra.Close();
  // LINHAS sets how many blocks a note gets and the lines of each, while QUEBRA_FINAL divides by a
  // fixed 13. The two agree when linhas is 13. With 20, a note of 30 items would get two blocks
  // but a QUEBRA_FINAL of 3, and no block would count as the last, so the 13 in the SQL must
  // change along with the argument.
  Q_ComprovanteQuebra.ParamByName("LINHAS").SetAsFloat(linhas);
  Q_ComprovanteQuebra.Open();
  ppComprovante.DeviceType = Visualiza ? TppDeviceType::Screen : TppDeviceType::Printer;
  ppComprovante.Print();
}

// Prints one stub for each note in Q_NFeSelecionada, read directly and in full.
void TF_eDoc::imprimirCanhotos(bool previa) {
  // Key 13 may still hold the order numbers of proofs printed just before. Here it holds note ids,
  // so the old content has to go, or an order number equal to some note's id would add that note
  // to the list.
  LimpaClausulaIn(13);
  for (Q_NFeSelecionada.First(); !Q_NFeSelecionada.Eof(); Q_NFeSelecionada.Next())
    InsereClausulaIn(13, Q_NFeSelecionada.FieldByName("ID_NOTA_FISCAL").Value());
  Q_Canhotos.Close();
  Q_Canhotos.Open();
  // Without rows neither a page nor the preview is produced.
  if (Q_Canhotos.IsEmpty()) return;
  ppCanhotos.DeviceType = previa ? TppDeviceType::Screen : TppDeviceType::Printer;
  ppCanhotos.Print();
}

// Unlike the parts of the detail band, this section is not tied to one note: it covers the orders
// of all the notes in the print at once, which is why it sits in the summary.
void TF_eDoc::declaraRastreabilidadeComprovante() {
  // The summary: the slaughter traceability of the proofs' orders on pages of its own, with
  // its heading and the company logo above the rows; the receipt is left off those pages.
  TppBand& resumo = ppComprovante.SummaryBand();
  auto* rastreabilidade = resumo.Add<TppSubReport>("ppSubReportRastreabilidade", 0, 0, 196, 1);
  rastreabilidade->DataPipeline = &Q_ComprovanteRastreabilidade;
  // The flag stays off after the traceability has printed; ppComprovante.BeforePrint sets it again
  // for the next print.
  rastreabilidade->BeforePrint = [this] { ppFooterBand4->Visible = false; };
  TppBand& cabecalho = rastreabilidade->TitleBand();
  cabecalho.Height = 30;
  ppImage1SbrCompRast = cabecalho.Add<TppImage>("ppImage1SbrCompRast", 0, 0, 40, 16);
  ppImage1SbrCompRast->Stretch = true;
  // The logo is loaded when the heading is about to print, not when the layout is built.
  cabecalho.BeforePrint = [this] { CarregaLogotipoRelatorio(ppImage1SbrCompRast); };
  TppLabel* titulo = RotuloRelatorio(cabecalho, "RASTREABILIDADE DO ABATE", 45, 4, 151);
  titulo->Font.Bold = true;
  titulo->Font.Size = 12;
  struct TColuna {
    const char* Titulo;
    const char* Campo;
    double Esquerda, Largura;
    const char* Formato;
  };
  // As in the item list, heading and field share left and width. The headings sit at 24 in a title
  // band of height 30, below the logo, which takes the top 16.
  for (const TColuna& c :
       {TColuna{"Espécie", "TIPO_ANIMAL", 0, 18, ""}, TColuna{"Seq.", "SEQUENCIA_ABATE", 19, 12, ""},
        TColuna{"Abate", "DATA_ABATE", 32, 20, "dd/mm/yyyy"}, TColuna{"Produto", "PRODUTO", 53, 58, ""},
        TColuna{"Qtde", "QUANTIDADE", 112, 12, "#,##0"}, TColuna{"Peso", "PESO", 125, 24, "#,##0.000"},
        TColuna{"Vr. Unit.", "VALOR_UNITARIO", 150, 20, "#,##0.00"}, TColuna{"Valor", "VALOR", 171, 25, "#,##0.00"}}) {
    TppLabel* rotulo = RotuloRelatorio(cabecalho, c.Titulo, c.Esquerda, 24, c.Largura);
    rotulo->Font.Bold = true;
    TppDBText* campo = CampoRelatorio(rastreabilidade->DetailBand(), c.Campo, c.Esquerda, 0, c.Largura, c.Formato);
    // The number columns, from "Qtde" at 112 to "Valor" at 171, are aligned right, heading and
    // field alike; "Produto" at 53 stays left. The test goes by position, so moving "Qtde" left of
    // 112 would also change its alignment.
    if (c.Esquerda >= 112) rotulo->Alignment = campo->Alignment = TTextAlign::Right;
  }
  // Each row takes three lines: the columns above at 0, the customer at 5 and the order at 10,
  // which the height of 16 set at the end has to hold.
  TppBand& linha = rastreabilidade->DetailBand();
  RotuloRelatorio(linha, "Cliente:", 0, 5, 14);
  CampoRelatorio(linha, "CLIENTE", 15, 5, 80);
  CampoRelatorio(linha, "CNPJ_CLIENTE", 96, 5, 32);
  CampoRelatorio(linha, "CIDADE_CLIENTE", 129, 5, 45);
  CampoRelatorio(linha, "UF_CLIENTE", 175, 5, 8);
  RotuloRelatorio(linha, "Cond.:", 0, 10, 12);
  CampoRelatorio(linha, "CONDICAO_PAGAMENTO", 13, 10, 80);
  RotuloRelatorio(linha, "Pedido:", 96, 10, 16);
  CampoRelatorio(linha, "NUMERO_PEDIDO", 113, 10, 24);
  RotuloRelatorio(linha, "Documento:", 140, 10, 22);
  CampoRelatorio(linha, "DOCUMENTO", 163, 10, 33);
  linha.Height = 16;
  // Reopened before the summary: with rows it fills a page body, so it starts a new page.
  resumo.BeforePrint = [this, &resumo] {
    // Key 13 is complete just now, after the detail bands have each added their note's order.
    // Opened any earlier, the query would miss the orders of the notes still to come.
    Q_ComprovanteRastreabilidade.Close();
    Q_ComprovanteRastreabilidade.Open();
    // The query also drops the orders of companies whose IMP_RASTREAB_COMPROV_ENTREGA is not 1, so
    // for them the summary is empty and hidden. The handler can hold resumo by reference because
    // it refers to the report's own band, not to a local object.
    resumo.Visible = !Q_ComprovanteRastreabilidade.IsEmpty();
    const TppPrinterSetup& pagina = ppComprovante.PrinterSetup;
    // The height is that of a page body: on paper 297 high with margins of 10 and the footer of 22
    // showing, 297 - 10 - 10 - 22 = 255. Without the footer it is 277. With no rows it is 0, so
    // the hidden band takes no room and adds no page.
    resumo.Height = resumo.Visible ? pagina.PaperHeight - pagina.MarginTop - pagina.MarginBottom -
                                         (ppFooterBand4->Visible ? ppFooterBand4->Height : 0)
                                   : 0;
  };
}
