// The queries and reports of "Documentos": the financial rows of the notes under key 7, the
// duplicate statements over the outgoing notes under key 8, the card voucher of one note and
// the company's list of the selected notes (key 1), each report with the company logo.
#include "edoc/U_eDoc.h"
#include "edoc/elementos_relatorio.h"

#include "core/lookup_routines.h"
#include "platform/db/field_values.h"

#include <string>

namespace {

// Q_Documentos_Financeiros: "S" prints duplicates; MARCHANT counts the load's orders whose
// representative is the customer himself with a commission kind of composition "R".
constexpr const char* kSqlDocumentos =
    "SELECT /*PRG #8215*/ NF.CODIGO_EMPRESA, R.DISTRIBUIR,\n"
    "       (SELECT COUNT(*) FROM NORVA_VEN.PEDIDO P\n"
    "          JOIN NORVA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "          JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE AND C.ID_ENTIDADE = RP.ID_ENTIDADE\n"
    "          JOIN NORVA_FIN.ESPECIE_COMISSAO EK ON EK.ID_ESPECIE_COMISSAO = RP.ID_ESPECIE_COMISSAO\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND EK.COMPOSICAO = 'R') MARCHANT,\n"
    "       NS.SEQUENCIAL_ROMANEIO, CASE WHEN EC.TIPO = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,\n"
    "       NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "  LEFT JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA EC\n"
    "         ON EC.ID_ESPECIE_COBRANCA = COALESCE(PD.ID_ESPECIE_COBRANCA, NS.ID_ESPECIE_COBRANCA)\n"
    " WHERE CI.CHAVE = 7\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC";

// Q_VerificaMarchant: the load's orders of representatives of commission kind 3.
constexpr const char* kSqlVerificaMarchant =
    "SELECT /*PRG #8215*/ COUNT(*) QTDE FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND RP.ID_ESPECIE_COMISSAO = 3";

// The duplicate statements share their columns, so one duplicate print reads any of them. The
// standard one: a duplicate per receivable title of the outgoing notes under key 8.
constexpr const char* kSqlDuplicata =
    "SELECT /*PRG #8215*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, T.NUMERO_TITULO, T.DATA_EMISSAO, "
    "T.DATA_VENCIMENTO,\n"
    "       T.VALOR, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, C.UF\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = CI.NUMERO\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = COALESCE(T.CODIGO_CLIENTE, P.CODIGO_CLIENTE)\n"
    " WHERE CI.CHAVE = 8\n"
    " ORDER BY NS.NOTA_SAIDA, T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER";

// Method C: one duplicate per note, its titles summed, due at the last of them.
constexpr const char* kSqlDuplicataMetodoC =
    "SELECT /*PRG #8215*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, CAST(NS.NOTA_SAIDA AS VARCHAR(20)) NUMERO_TITULO,\n"
    "       MIN(T.DATA_EMISSAO) DATA_EMISSAO, MAX(T.DATA_VENCIMENTO) DATA_VENCIMENTO, SUM(T.VALOR) VALOR,\n"
    "       C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, C.UF\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = CI.NUMERO\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE CI.CHAVE = 8\n"
    " GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, C.UF\n"
    " ORDER BY NS.NOTA_SAIDA";

// Without titles: one duplicate per note for its own value, due on its issue.
constexpr const char* kSqlDuplicataSemTitulo =
    "SELECT /*PRG #8215*/ NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, CAST(NS.NOTA_SAIDA AS VARCHAR(20)) NUMERO_TITULO,\n"
    "       NF.DATA_EMISSAO, NF.DATA_EMISSAO DATA_VENCIMENTO, NS.VALOR_TOTAL VALOR,\n"
    "       C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, C.UF\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = CI.NUMERO\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE CI.CHAVE = 8\n"
    " ORDER BY NS.NOTA_SAIDA";

// The merchant's: the load's titles summed per customer, due at the last of them.
constexpr const char* kSqlDuplicataMarchant =
    "SELECT /*PRG #8215*/ MIN(NS.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_NOTA_SAIDA, MIN(NS.NOTA_SAIDA) NOTA_SAIDA,\n"
    "       STRING_AGG(DISTINCT CAST(NS.NOTA_SAIDA AS VARCHAR(20)), '/') NUMERO_TITULO, MIN(T.DATA_EMISSAO) "
    "DATA_EMISSAO,\n"
    "       MAX(T.DATA_VENCIMENTO) DATA_VENCIMENTO, SUM(T.VALOR) VALOR, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, "
    "C.UF\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = CI.NUMERO\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
    " WHERE CI.CHAVE = 8\n"
    " GROUP BY C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.CIDADE, C.UF\n"
    " ORDER BY C.RAZAO_SOCIAL";

// QVoucher: the card payment of the note's order, when its latest payment row is paid (2) or
// authorised (7).
constexpr const char* kSqlVoucher =
    "SELECT /*PRG #8215*/ E.RAZAO_SOCIAL EMPRESA, E.CGC CNPJ_EMPRESA, NF.NUMERO_DOCUMENTO, NF.SERIE,\n"
    "       NF.RAZAO_SOCIAL CLIENTE, P.NUMERO_PEDIDO, H.DATA, H.VALOR, H.BANDEIRA, H.CODIGO_AUTORIZACAO,\n"
    "       CASE H.STATUS WHEN 2 THEN 'Pago' ELSE 'Autorizado' END SITUACAO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  CROSS JOIN LATERAL (SELECT * FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO HT\n"
    "                       WHERE HT.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND HT.OPERACAO = 'F'\n"
    "                       ORDER BY HT.DATA DESC, HT.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1) H\n"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTAFISCAL AND H.STATUS IN (2, 7)";

// Q_Relatorio: the selected notes (key 1) under their company, with its total.
constexpr const char* kSqlRelatorio =
    "SELECT /*PRG #8215*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL EMPRESA, E.CGC CNPJ_EMPRESA,\n"
    "       TRIM(COALESCE(E.ENDERECO, '') || ', ' || COALESCE(E.NUMERO, '') || ' - ' || COALESCE(E.CIDADE, '') || '/' "
    "||\n"
    "            COALESCE(E.UF, '')) ENDERECO_EMPRESA,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.RAZAO_SOCIAL CLIENTE, NF.VALOR_TOTAL,\n"
    "       COUNT(*) OVER (PARTITION BY E.CODIGO_EMPRESA) DOCUMENTOS,\n"
    "       SUM(NF.VALOR_TOTAL) OVER (PARTITION BY E.CODIGO_EMPRESA) TOTAL_EMPRESA\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    " WHERE CI.CHAVE = 1\n"
    " ORDER BY E.CODIGO_EMPRESA, NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

}  // namespace

// Gives the queries their SQL and builds the two report layouts; no query is opened here. The
// statements read their selection from NORVA.CLAUSULA_IN, so the ids must be stored under key 7, 8
// or 1 before the matching query opens; the voucher takes its note as a parameter instead. It adds
// bands and elements to the form's own reports, so it is meant to run once per form.
void TF_eDoc::declaraDocumentosFinanceiros() {
  // The rows come with the highest SEQUENCIAL_NOTA_SAIDA first, and escolherDuplicata decides on
  // that first row, so changing the ORDER BY can change which duplicate is printed. A note without
  // an outgoing note has no row; one without a load has a null DISTRIBUIR and a MARCHANT of 0.
  Declara(Q_Documentos_Financeiros, {.Sql = kSqlDocumentos});
  Declara(Q_VerificaMarchant, {.Sql = kSqlVerificaMarchant});
  // The inner joins to the titles leave out a note that has none. The customer comes from the
  // title first and from the order only when the title names none.
  Declara(Q_Impressao_Duplicata, {.Sql = kSqlDuplicata});
  // A note with titles of 100.00 due on the 10th and 150.00 due on the 20th gives one row of
  // 250.00 due on the 20th. The customer is found only through the order, so a note without one
  // still prints, with the customer columns null.
  Declara(Q_Impressao_Duplicata_MetodoC, {.Sql = kSqlDuplicataMetodoC});
  Declara(Q_DuplicataSemTitulo, {.Sql = kSqlDuplicataSemTitulo});
  // Grouping is by customer and not by note: notes 101 and 102 of one customer become a single row
  // numbered with both, joined by "/". DISTINCT keeps a note with two titles from being listed
  // twice, while VALOR still sums both titles.
  Declara(Q_Duplicata_Marchant, {.Sql = kSqlDuplicataMarchant});
  // The status is tested after the latest "F" row has been picked, so an older paid row doesn't
  // count when a newer one has another status: the query is then empty. The id breaks ties between
  // rows of the same date.
  Declara(QVoucher, {.Sql = kSqlVoucher});
  // The window functions repeat the company's count and sum on each of its rows: notes of 100.00
  // and 250.00 both carry 350.00. The footer can therefore print plain fields without adding
  // anything up.
  Declara(Q_Relatorio, {.Sql = kSqlRelatorio});

  // The card voucher: half a page with the logo, the company, the note and the payment.
  ppVoucher.Name = "ppVoucher";
  ppVoucher.PrinterSetup.DocumentName = "Comprovante de Pagamento";
  ppVoucher.DataPipeline = &QVoucher;
  // The lambda captures this, not the image, so it reads ppImage7 when the report prints; that is
  // why it can be set before the image is created below.
  ppVoucher.BeforePrint = [this] { CarregaLogotipoRelatorio(ppImage7); };
  TppBand& voucher = ppVoucher.DetailBand();
  // The nine lines below start at 22 and advance by 5, so the last one sits at 62 and ends by 67.
  // A tenth line needs a taller band.
  voucher.Height = 70;
  ppImage7 = voucher.Add<TppImage>("ppImage7", 0, 0, 40, 16);
  // The logo is scaled to the 40 by 16 box whatever its own size, which keeps it clear of the
  // texts that start at 45.
  ppImage7->Stretch = true;
  TppLabel* titulo = RotuloRelatorio(voucher, "COMPROVANTE DE PAGAMENTO COM CARTÃO", 45, 2, 151);
  titulo->Font.Bold = true;
  titulo->Font.Size = 12;
  CampoRelatorio(voucher, "EMPRESA", 45, 9, 110);
  CampoRelatorio(voucher, "CNPJ_EMPRESA", 156, 9, 40);
  struct TLinha {
    const char* Rotulo;
    const char* Campo;
    const char* Formato;
  };
  double topo = 22;
  // The order of this list is the printing order. In the date mask "nn" stands for minutes,
  // because "mm" is the month.
  for (const TLinha& l : {TLinha{"Nota Fiscal:", "NUMERO_DOCUMENTO", ""}, TLinha{"Série:", "SERIE", ""},
                          TLinha{"Cliente:", "CLIENTE", ""}, TLinha{"Pedido:", "NUMERO_PEDIDO", ""},
                          TLinha{"Data:", "DATA", "dd/mm/yyyy hh:nn"}, TLinha{"Bandeira:", "BANDEIRA", ""},
                          TLinha{"Autorização:", "CODIGO_AUTORIZACAO", ""}, TLinha{"Situação:", "SITUACAO", ""},
                          TLinha{"Valor:", "VALOR", "#,##0.00"}}) {
    RotuloRelatorio(voucher, l.Rotulo, 0, topo, 30)->Font.Bold = true;
    CampoRelatorio(voucher, l.Campo, 31, topo, 120, l.Formato);
    // Advances after both the label and its field are placed, so the two share a line.
    topo += 5;
  }

  // The company's list of the selected notes: a group per company with its logo and address.
  ppRelatorio.Name = "ppRelatorio";
  ppRelatorio.PrinterSetup.DocumentName = "Relação de Documentos";
  ppRelatorio.DataPipeline = &Q_Relatorio;
  // As with the voucher, ppImage3 is read at print time and is assigned further down.
  ppRelatorio.BeforePrint = [this] { CarregaLogotipoRelatorio(ppImage3); };
  // A group breaks whenever CODIGO_EMPRESA changes from one row to the next, so it depends on
  // kSqlRelatorio ordering by company first; otherwise a company's header and total would appear
  // several times.
  TppGroup& empresa = ppRelatorio.AddGroup("CODIGO_EMPRESA");
  TppBand& cabecalho = empresa.HeaderBand();
  // The column captions are placed at 25, which leaves them the last 5 of this height, the same as
  // a detail row.
  cabecalho.Height = 30;
  ppImage3 = cabecalho.Add<TppImage>("ppImage3", 0, 0, 40, 16);
  ppImage3->Stretch = true;
  CampoRelatorio(cabecalho, "EMPRESA", 45, 1, 151)->Font.Bold = true;
  CampoRelatorio(cabecalho, "CNPJ_EMPRESA", 45, 7, 60);
  CampoRelatorio(cabecalho, "ENDERECO_EMPRESA", 45, 12, 151);
  TppLabel* relacao = RotuloRelatorio(cabecalho, "RELAÇÃO DE DOCUMENTOS", 0, 18, 196);
  relacao->Font.Bold = true;
  relacao->Alignment = TTextAlign::Center;
  struct TColuna {
    const char* Titulo;
    const char* Campo;
    double Esquerda, Largura;
    const char* Formato;
  };
  ppRelatorio.DetailBand().Height = 5;
  // Each column ends one unit before the next begins (0 to 22, 23 to 35, 36 to 58, 59 to 167) and
  // the last runs from 168 to 196, the full width. Caption and value take the same left and width,
  // so they stay aligned when a column is moved here.
  for (const TColuna& c :
       {TColuna{"Número", "NUMERO_DOCUMENTO", 0, 22, ""}, TColuna{"Série", "SERIE", 23, 12, ""},
        TColuna{"Emissão", "DATA_EMISSAO", 36, 22, "dd/mm/yyyy"}, TColuna{"Cliente", "CLIENTE", 59, 108, ""},
        TColuna{"Valor", "VALOR_TOTAL", 168, 28, "#,##0.00"}}) {
    TppLabel* rotulo = RotuloRelatorio(cabecalho, c.Titulo, c.Esquerda, 25, c.Largura);
    rotulo->Font.Bold = true;
    TppDBText* campo = CampoRelatorio(ppRelatorio.DetailBand(), c.Campo, c.Esquerda, 0, c.Largura, c.Formato);
    // Only the value column, at 168, meets this test; the client column at 59 keeps its default
    // alignment. A column added at 168 or beyond would be right-aligned too, and moving the value
    // column left would lose it.
    if (c.Esquerda >= 168) rotulo->Alignment = campo->Alignment = TTextAlign::Right;
  }
  TppBand& total = empresa.FooterBand();
  total.Height = 8;
  RotuloRelatorio(total, "Documentos:", 0, 2, 28)->Font.Bold = true;
  // The count is the same on all of the company's rows, so it doesn't matter which row is current
  // when the footer prints.
  CampoRelatorio(total, "DOCUMENTOS", 29, 2, 20, "#,##0");
  RotuloRelatorio(total, "Total:", 140, 2, 27)->Font.Bold = true;
  // Same left, width and alignment as the value column, so the total stands under the amounts;
  // change them together.
  CampoRelatorio(total, "TOTAL_EMPRESA", 168, 2, 28, "#,##0.00")->Alignment = TTextAlign::Right;
}

// Chooses one duplicate query for the whole selection, from the first financial row alone.
// Q_Documentos_Financeiros must already be open, and its cursor is left on the first row. The
// result points to a query of the form: the caller doesn't own it and still has to open it, with
// the outgoing notes stored under key 8.
TQuery* TF_eDoc::escolherDuplicata() {
  TQuery& linhas = Q_Documentos_Financeiros;
  linhas.First();
  // With no financial rows there is no company to read, so the activity is asked for company 0.
  const std::string ramo = RamoAtividadeEmpresa(linhas.IsEmpty() ? 0 : Num(linhas, "CODIGO_EMPRESA"));
  // Any other activity takes the standard duplicate, one per title, without looking at the load.
  if (ramo != "FRIG" && ramo != "SOAP") return &Q_Impressao_Duplicata;
  // Both tests must hold to go on: a MARCHANT of 2, or a DISTRIBUIR of "C" with a MARCHANT of 0,
  // goes straight to the merchant's duplicate at the end.
  if (Inteiro(linhas, "MARCHANT") == 0 && Texto(linhas, "DISTRIBUIR") != "C") {
    // Closed first so that the Open below runs again for this load instead of keeping the rows of
    // an earlier choice. A note without a load binds null, which matches no order, so the count is
    // 0.
    Q_VerificaMarchant.Close();
    Q_VerificaMarchant.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(linhas.FieldByName("SEQUENCIAL_ROMANEIO").Value());
    Q_VerificaMarchant.Open();
    // COUNT gives one row even when nothing matches, so QTDE can be read directly: 1 or more
    // orders choose the duplicate without titles, 0 chooses method C.
    return Inteiro(Q_VerificaMarchant, "QTDE") > 0 ? &Q_DuplicataSemTitulo : &Q_Impressao_Duplicata_MetodoC;
  }
  return &Q_Duplicata_Marchant;
}
