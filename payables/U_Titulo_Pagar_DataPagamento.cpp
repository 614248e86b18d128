/*
 * Asks for a payment date and prints receipts for selected payable titles, either one per payee or
 * one per title. The constructor declares the queries and draws the six reports, and
 * RelatorioDoLayout then hands out the one that matches a layout code. While a report prints, its
 * band handlers read the current row, rerun the payment queries for that payee and write amounts
 * and texts into labels remembered in the Vias vectors. The titles come from norva.clausula_in
 * rows with chave=0, so those rows must be in place before a report's data is opened.
 */
#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include "core/bitmap.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <map>
#include <type_traits>

namespace {

// Spliced into larger statements as plain text, so the query around it has to call the title table
// T. Q_Recibo_layoutA uses the alias V and therefore spells out the same filter itself; a change
// here has to be repeated there.
constexpr const char* kSelecionados =
    "T.SEQUENCIAL_TITULO_PAGAR IN (select numero from norva.clausula_in where chave=0)";
// COALESCE takes the first non-null code, so a title that carries both codes belongs to the
// client. SqlRecibo publishes this value as CODIGO_FORNECEDOR, and the payment queries compare it
// with the parameter of that name, so both sides must keep using the same expression.
constexpr const char* kFavorecido = "COALESCE(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR)";

// "17 de dezembro de 2026" of the bound date, or of today when it is empty.
constexpr const char* kDataPorExtenso =
    "TO_CHAR(COALESCE(CAST(:DATA AS TIMESTAMP), LOCALTIMESTAMP), 'DD') || ' de ' ||\n"
    "       DECODE(TO_CHAR(COALESCE(CAST(:DATA AS TIMESTAMP), LOCALTIMESTAMP), 'MM'), '01', 'janeiro', '02', "
    "'fevereiro',\n"
    "              '03', 'março', '04', 'abril', '05', 'maio', '06', 'junho', '07', 'julho', '08', 'agosto',\n"
    "              '09', 'setembro', '10', 'outubro', '11', 'novembro', '12', 'dezembro') || ' de ' ||\n"
    "       TO_CHAR(COALESCE(CAST(:DATA AS TIMESTAMP), LOCALTIMESTAMP), 'YYYY')";

// The inner query yields one row per title and the outer one sums them per company, payee, type
// and settled flag. A payee with one open and one settled title therefore gives two rows.
// FILTRA_DATA = 0 switches the date test off; with another value a title needs a payment equal to
// :DATA, and a null :DATA then matches nothing.
std::string SqlRecibo() {
  // ACRESCIMOS adds the fine and the daily interest once the original due date has passed, plus
  // VALOR_JUROS. With MULTA 10, MORA_DIARIA 2, three days late and VALOR_JUROS 1 that is 10 + 2 *
  // 3 + 1 = 17; before the due date just the 1 remains. The columns under MAX describe the payee
  // or the company, so they are aggregated merely to satisfy the GROUP BY. VALOR_TITULO is null
  // unless LISTA_VALOR_LIQUIDADO is 'N'.
  return std::string(
             "SELECT /*PRG #4043*/ X.CODIGO_EMPRESA, X.CODIGO_FORNECEDOR, X.TIPO, X.BAIXA_LIQUIDADA,\n"
             "       MAX(X.NOME) NOME, MAX(X.ENDERECO) ENDERECO, MAX(X.UF) UF, MAX(X.CIDADE) CIDADE, MAX(X.CNPJ) "
             "CNPJ,\n"
             "       MAX(CASE WHEN X.TIPO_PESSOA = 'F' THEN NORVA.FORMATA_CPF(X.CNPJ) ELSE NORVA.FORMATA_CNPJ(X.CNPJ) "
             "END) CGC,\n"
             "       MAX(X.FONE) FONE, MAX(X.BANCO) BANCO, MAX(X.AGENCIA) AGENCIA, MAX(X.CONTA) CONTA,\n"
             "       MAX(EMP.RAZAO_SOCIAL) RAZAO_SOCIAL_EMPRESA, MAX(EMP.CIDADE) CIDADE_EMPRESA,\n"
             "       SUM(X.ACRESCIMOS) ACRESCIMOS, SUM(X.DESCONTOS) DESCONTOS,\n"
             "       NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP)) "
             "NUMERO_TITULO,\n"
             "       NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO(X.CODIGO_FORNECEDOR, CAST(:DATA AS TIMESTAMP)) "
             "EMISSAO,\n"
             "       NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO(X.CODIGO_FORNECEDOR, CAST(:DATA AS "
             "TIMESTAMP)) VENCIMENTO,\n"
             "       NORVA_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO(X.CODIGO_FORNECEDOR, CAST(:DATA AS "
             "TIMESTAMP)) OBSERVACAO,\n"
             "       SUM(X.VALOR) VALOR_TOTAL,\n"
             "       CASE WHEN :LISTA_VALOR_LIQUIDADO = 'N' THEN SUM(X.VALOR) END VALOR_TITULO,\n"
             "       ") +
         kDataPorExtenso +
         " ATUAL_EMISSAO\n"
         "  FROM (SELECT T.CODIGO_EMPRESA, " +
         kFavorecido +
         " CODIGO_FORNECEDOR,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN 'C' ELSE 'F' END TIPO,\n"
         "               CASE WHEN T.DATA_BAIXA IS NULL THEN 0 ELSE 1 END BAIXA_LIQUIDADA,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.ENDERECO ELSE F.ENDERECO END ENDERECO,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.UF ELSE F.UF END UF,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CIDADE ELSE F.CIDADE END CIDADE,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.CGC ELSE F.CGC END CNPJ,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.TIPO_PESSOA ELSE F.TIPO_PESSOA END "
         "TIPO_PESSOA,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN CL.FONE ELSE F.FONE END FONE,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_BANCO END BANCO,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA END "
         "AGENCIA,\n"
         "               CASE WHEN T.CODIGO_CLIENTE IS NULL THEN F.CONTA_CORRENTE || '-' || F.DIGITO_CONTA_CORRENTE "
         "END CONTA,\n"
         "               T.VALOR,\n"
         "               CASE WHEN CURRENT_DATE > T.DATA_VENCIMENTO_ORIGINAL\n"
         "                    THEN COALESCE(T.MULTA, 0) + COALESCE(T.MORA_DIARIA, 0) * (CURRENT_DATE - "
         "T.DATA_VENCIMENTO_ORIGINAL)\n"
         "                    ELSE 0 END + COALESCE(T.VALOR_JUROS, 0) ACRESCIMOS,\n"
         "               CASE WHEN T.VALOR <> NORVA_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)\n"
         "                    THEN COALESCE(T.DESCONTO, 0) * GREATEST(COALESCE(T.DATA_BAIXA, CURRENT_DATE) - "
         "T.DATA_VENCIMENTO, 0)\n"
         "                    ELSE 0 END + COALESCE(T.ABATIMENTO, 0) +\n"
         "               CASE WHEN T.DATA_VENCIMENTO_ORIGINAL > CURRENT_DATE\n"
         "                    THEN COALESCE(T.DESCONTO_DIARIO, 0) * (T.DATA_VENCIMENTO_ORIGINAL - CURRENT_DATE) ELSE 0 "
         "END DESCONTOS\n"
         "          FROM NORVA_FIN.TITULO_PAGAR T\n"
         "          LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
         "          LEFT JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
         "         WHERE " +
         kSelecionados +
         "\n"
         "           AND T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)\n"
         "           AND (CAST(:FILTRA_DATA AS NUMERIC) = 0\n"
         "                OR EXISTS (SELECT 1 FROM NORVA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = "
         "T.SEQUENCIAL_TITULO_PAGAR\n"
         "                              AND P.DATA_PAGAMENTO = CAST(:DATA AS TIMESTAMP))\n"
         "                OR EXISTS (SELECT 1 FROM NORVA_FIN.PAGAMENTO_FATURA P WHERE P.SEQUENCIAL_TITULO_PAGAR = "
         "T.SEQUENCIAL_TITULO_PAGAR\n"
         "                              AND P.DATA_PAGAMENTO = CAST(:DATA AS TIMESTAMP)))) X\n"
         "  JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = X.CODIGO_EMPRESA\n"
         " GROUP BY X.CODIGO_EMPRESA, X.CODIGO_FORNECEDOR, X.TIPO, X.BAIXA_LIQUIDADA\n"
         " ORDER BY NOME, X.CODIGO_FORNECEDOR";
}

// The payments of the selected titles of one payee that were not reversed: by movement, by
// invoice; the abatement occurrences after them.
std::string SqlPagamentosFavorecido() {
  // Q_Pagamento sums this text and Q_FormaPagamento lists it, so the total and the lines rest on
  // the same rows. UNION ALL matters: a plain UNION would merge two equal payments of 50 into one
  // and lower the sum. The column names come from the first SELECT, so the other two must keep the
  // same order. There is no date condition, so payments of any day count.
  return std::string(
             "SELECT P.DATA_PAGAMENTO DATA, TB.DESCRICAO TIPO, '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || "
             "MB.DOCUMENTO DOCUMENTO,\n"
             "       P.VALOR, T.SEQUENCIAL_TITULO_PAGAR\n"
             "  FROM NORVA_FIN.PAGAMENTO_TITULO P JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
             "P.SEQUENCIAL_TITULO_PAGAR\n"
             "  LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = P.SEQUENCIAL_MOVIMENTO\n"
             "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
             " WHERE ") +
         kSelecionados + " AND " + kFavorecido +
         " = :CODIGO_FORNECEDOR\n"
         "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.ESTORNO_PAGAMENTO_TITULO E WHERE E.ID_PAGAMENTO_TITULO = "
         "P.ID_PAGAMENTO_TITULO)\n"
         "UNION ALL\n"
         "SELECT P.DATA_PAGAMENTO, TB.DESCRICAO, '(' || E.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, P.VALOR, "
         "T.SEQUENCIAL_TITULO_PAGAR\n"
         "  FROM NORVA_FIN.PAGAMENTO_FATURA P JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
         "P.SEQUENCIAL_TITULO_PAGAR\n"
         "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
         "  LEFT JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
         " WHERE " +
         kSelecionados + " AND " + kFavorecido +
         " = :CODIGO_FORNECEDOR\n"
         "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIN.ESTORNO_PAGAMENTO_TITULO X WHERE X.ID_PAGAMENTO_FATURA = "
         "P.ID_PAGAMENTO_FATURA)\n"
         "UNION ALL\n"
         "SELECT H.DATA, O.DESCRICAO, '(OCOR.)', TO_NUMBER(H.COMPLEMENTO), T.SEQUENCIAL_TITULO_PAGAR\n"
         "  FROM NORVA_FIN.HISTORICO_OCORRENCIA H JOIN NORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = "
         "H.ID_OCORRENCIA_PAGAR\n"
         "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = H.SEQUENCIAL_TITULO_PAGAR\n"
         " WHERE " +
         kSelecionados + " AND " + kFavorecido +
         " = :CODIGO_FORNECEDOR\n"
         "   AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N' AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = "
         "'A'";
}

// The size test also guards the subtraction, which is unsigned and would wrap to a huge count for
// a longer text. "PIX" with width 30 gets 27 blanks; a text at or over the width comes back uncut
// and pushes what follows to the right.
std::string Preenche(std::string texto, std::size_t largura) {
  if (texto.size() < largura) texto.append(largura - texto.size(), ' ');
  return texto;
}

std::string ValorFormatado(double v) { return FormatFloat("###,###,##0.00", v); }
// The currency wording comes from the TExtenso component, so changing its Currency changes the
// amounts in words on all the receipts.
std::string EntreParenteses(double v, const TExtenso& extenso) {
  return "(" + ValorPorExtenso(v, extenso.Currency) + ")";
}

// The band keeps the label among its elements; the returned pointer is there so that callers can
// style it or fill its caption at print time. It must not be deleted by the caller.
TppLabel* Rotulo(TppBand& banda, const std::string& texto, double left, double top, double width,
                 bool negrito = false) {
  TppLabel* l = banda.Add<TppLabel>("", left, top, width, 4.5);
  l->Caption = texto;
  l->Font.Bold = negrito;
  return l;
}
// The field name doubles as the component name. The text keeps the address of the dataset, so the
// dataset has to live as long as the band, which holds here because the callers pass members of
// the form.
TppDBText* Campo(TppBand& banda, TDataSet& dados, const char* campo, double left, double top, double width) {
  TppDBText* t = banda.Add<TppDBText>(campo, left, top, width, 4.5);
  t->DataPipeline = &dados;
  t->DataField = campo;
  return t;
}

// Loads the company logo at most once per image, using Tag as the "already tried" mark. The null
// test matters because the caller passes the result of a dynamic_cast, which is null for elements
// that are not images. A hidden image keeps Tag 0, so it is tried again if it is visible at a
// later print.
void CarregaLogo(TppImage* imagem) {
  if (!imagem || imagem->Tag != 0 || !imagem->Visible) return;
  // Marked before the load, so that a company without a logo does not cause a new lookup at each
  // print.
  imagem->Tag = 1;
  if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) imagem->LoadFromBytes(logo->Data());
}

}  // namespace

// Declares the queries, creates the prompt's controls and then draws the reports. Nothing is
// opened here: the drawing merely stores addresses of queries and handlers, and the data is read
// when a report runs.
TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(TComponent* AOwner) : TFilter(AOwner) {
  using F = TF_Titulo_Pagar_DataPagamento;
  SetName("F_Titulo_Pagar_DataPagamento");
  SetCaption("Informe a data");
  SetBounds(0, 0, 260, 120);
  OnCreate = Bind(this, &F::FormCreate);

  // The quoted aliases "Filial" and "Endereço" are bound by exactly these names in
  // MontaReciboFavorecido, including case and accent. FAX is filled from TELEFONE. The tax number
  // and the state registration come both raw and formatted, because LAYOUT_F prints the formatted
  // columns and the other payee layouts the raw ones. A null TIPO_PESSOA is treated as 'J'.
  Declara(
      Q_Empresa_Report,
      {.Sql =
           "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, E.ENDERECO || ', ' || E.NUMERO \"Filial\",\n"
           "       E.CIDADE || ' - ' || E.CEP \"Endereço\", E.CIDADE, E.CIDADE || ' - ' || E.UF CIDADE_UF, E.TELEFONE "
           "FAX,\n"
           "       E.CGC, CASE WHEN COALESCE(E.TIPO_PESSOA, 'J') = 'J' THEN NORVA.FORMATA_CNPJ(E.CGC) ELSE "
           "NORVA.FORMATA_CPF(E.CGC) END CGC_FORMATADO,\n"
           "       E.INSCRICAO_ESTADUAL, NORVA.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL) "
           "INSCRICAO_ESTADUAL_FORMATADO\n"
           "  FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  Declara(
      Q_Firma,
      {.Sql = "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, E.ENDERECO, E.NUMERO, E.CIDADE, E.CEP, "
              "E.TELEFONE,\n"
              "       E.CGC, E.INSCRICAO_ESTADUAL FROM NORVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The BeforeOpen handler fills DATA and LISTA_VALOR_LIQUIDADO from the prompt at each opening.
  // It does not touch FILTRA_DATA or CODIGO_EMPRESA-like filters, so FILTRA_DATA keeps whatever
  // value it was given.
  Declara(Q_Recibo, {.Sql = SqlRecibo(), .BeforeOpen = Bind(this, &F::Q_ReciboBeforeOpen)});
  // An aggregate without GROUP BY returns exactly one row, and COALESCE turns the null sum of no
  // payments into 0. That is why the handlers read VALOR_PAGO without testing for an empty result.
  Declara(Q_Pagamento, {.Sql = "SELECT /*PRG #4043*/ COALESCE(SUM(X.VALOR), 0) VALOR_PAGO FROM (" +
                               SqlPagamentosFavorecido() + ") X"});
  // The flag sits in the WHERE clause, so any value other than 'N' empties the list while the
  // total from Q_Pagamento stays unaffected.
  Declara(Q_FormaPagamento,
          {.Sql = "SELECT /*PRG #4043*/ X.* FROM (" + SqlPagamentosFavorecido() +
                  ") X WHERE :LISTA_VALOR_LIQUIDADO = 'N' ORDER BY X.DATA, X.SEQUENCIAL_TITULO_PAGAR"});
  Q_FormaPagamento.BeforeOpen = Bind(this, &F::Q_FormaPagamentoBeforeOpen);
  // Payments made on :DATA for one payee, one row per payment. QTD_BAIXAS, by contrast, counts the
  // title's settlements on all dates, and HistoricoPagamento needs that wider count to tell a
  // first payment from a later one. The join to TIPO_BAIXA is an inner one, so a payment without a
  // matching type drops out. Type 29 leaves the document number out of DESCRICAO. The order by
  // title keeps its payments together, which the blanking of repeated title numbers relies on.
  Declara(
      Q_HistoricoPagamento,
      {.Sql =
           std::string(
               "SELECT /* PRG #4044 */ P.DATA_PAGAMENTO \"Data_Pagamento\", T.DATA_BAIXA \"Data_Baixa\", P.VALOR,\n"
               "       T.SEQUENCIAL_TITULO_PAGAR, 'Título No. ' || T.NUMERO_TITULO || ': ' NUMERO_TITULO, "
               "T.OBSERVACAO, I.CIFRA,\n"
               "       (SELECT COUNT(*) FROM (SELECT Q.CODIGO_TIPO_BAIXA FROM NORVA_FIN.PAGAMENTO_TITULO Q WHERE "
               "Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "                              UNION ALL SELECT Q.CODIGO_TIPO_BAIXA FROM NORVA_FIN.PAGAMENTO_FATURA Q "
               "WHERE Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) Z\n"
               "          JOIN NORVA_FIN.TIPO_BAIXA ZB ON ZB.CODIGO_TIPO_BAIXA = Z.CODIGO_TIPO_BAIXA\n"
               "         WHERE ZB.PAGAR = 1 AND ZB.TIPO IN ('B', 'C', 'D')) QTD_BAIXAS,\n"
               "       TB.DESCRICAO || CASE WHEN TB.CODIGO_TIPO_BAIXA = 29 THEN '' ELSE ' Nº ' || P.DOCUMENTO END ||\n"
               "       ' do Banco ' || P.BANCO || ' - ' || B.NOME DESCRICAO\n"
               "  FROM (SELECT PT.SEQUENCIAL_TITULO_PAGAR, PT.DATA_PAGAMENTO, PT.VALOR, PT.CODIGO_TIPO_BAIXA, "
               "MB.DOCUMENTO, CC.CODIGO_BANCO BANCO\n"
               "          FROM NORVA_FIN.PAGAMENTO_TITULO PT\n"
               "          LEFT JOIN NORVA_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO = "
               "PT.SEQUENCIAL_MOVIMENTO\n"
               "          LEFT JOIN NORVA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = "
               "MB.SEQUENCIAL_CONTA_CORRENTE\n"
               "         WHERE NOT EXISTS (SELECT 1 FROM NORVA_FIN.ESTORNO_PAGAMENTO_TITULO E WHERE "
               "E.ID_PAGAMENTO_TITULO = PT.ID_PAGAMENTO_TITULO)\n"
               "        UNION ALL\n"
               "        SELECT PF.SEQUENCIAL_TITULO_PAGAR, PF.DATA_PAGAMENTO, PF.VALOR, PF.CODIGO_TIPO_BAIXA, "
               "PF.NUMERO_FATURA, NULL\n"
               "          FROM NORVA_FIN.PAGAMENTO_FATURA PF\n"
               "         WHERE NOT EXISTS (SELECT 1 FROM NORVA_FIN.ESTORNO_PAGAMENTO_TITULO E WHERE "
               "E.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA)) P\n"
               "  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
               "  JOIN NORVA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
               "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = P.BANCO\n"
               "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
               " WHERE ") +
           kSelecionados + " AND " + kFavorecido +
           " = :CODIGO_FORNECEDOR\n"
           "   AND P.DATA_PAGAMENTO = CAST(:DATA AS TIMESTAMP) AND TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')\n"
           " ORDER BY T.SEQUENCIAL_TITULO_PAGAR, P.DATA_PAGAMENTO"});
  // One row per title and no parameters, so the date typed in the prompt has no effect on this
  // receipt: its date in words is the title's due date. The surcharge and discount formulas repeat
  // those of SqlRecibo and have to change together with them. Suppliers are joined with LEFT JOIN,
  // so a title without one still prints, with those fields empty.
  Declara(Q_Recibo_layoutA,
          {.Sql = std::string(
               "SELECT /*PRG #4043*/ V.SEQUENCIAL_TITULO_PAGAR, V.VALOR, V.NUMERO_TITULO, V.RAZAO_SOCIAL_FORNECEDOR,\n"
               "       CASE WHEN CURRENT_DATE > V.DATA_VENCIMENTO_ORIGINAL\n"
               "            THEN COALESCE(V.MULTA, 0) + COALESCE(V.MORA_DIARIA, 0) * (CURRENT_DATE - "
               "V.DATA_VENCIMENTO_ORIGINAL)\n"
               "            ELSE 0 END + COALESCE(V.VALOR_JUROS, 0) ACRESCIMOS,\n"
               "       CASE WHEN V.VALOR <> NORVA_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR)\n"
               "            THEN COALESCE(V.DESCONTO, 0) * GREATEST(COALESCE(V.DATA_BAIXA, CURRENT_DATE) - "
               "V.DATA_VENCIMENTO, 0)\n"
               "            ELSE 0 END + COALESCE(V.ABATIMENTO, 0) +\n"
               "       CASE WHEN V.DATA_VENCIMENTO_ORIGINAL > CURRENT_DATE\n"
               "            THEN COALESCE(V.DESCONTO_DIARIO, 0) * (V.DATA_VENCIMENTO_ORIGINAL - CURRENT_DATE) ELSE 0 "
               "END DESCONTOS,\n"
               "       NORVA_FIN.VALOR_LIQUIDO_PAGAR(V.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,\n"
               "       F.CODIGO_BANCO BANCO, F.CODIGO_AGENCIA || '-' || F.DIGITO_AGENCIA AGENCIA,\n"
               "       F.CONTA_CORRENTE || '-' || F.DIGITO_CONTA_CORRENTE CONTA, F.ENDERECO, F.CIDADE, F.UF, F.FONE,\n"
               "       CASE WHEN F.TIPO_PESSOA = 'F' THEN NORVA.FORMATA_CPF(V.CGC_FORNECEDOR) ELSE "
               "NORVA.FORMATA_CNPJ(V.CGC_FORNECEDOR) END CGC,\n"
               "       UPPER(EMP.CIDADE) || ', ' || TO_CHAR(V.DATA_VENCIMENTO, 'DD') || ' de ' ||\n"
               "       DECODE(TO_CHAR(V.DATA_VENCIMENTO, 'MM'), '01', 'janeiro', '02', 'fevereiro', '03', 'março', "
               "'04', 'abril',\n"
               "              '05', 'maio', '06', 'junho', '07', 'julho', '08', 'agosto', '09', 'setembro', '10', "
               "'outubro',\n"
               "              '11', 'novembro', '12', 'dezembro') || ' de ' || TO_CHAR(V.DATA_VENCIMENTO, 'YYYY') "
               "DATA_VENCIMENTO_DESC,\n"
               "       'Recebemos de ' || UPPER(EMP.RAZAO_SOCIAL) \"Recebemos_de\"\n"
               "  FROM NORVA_FIN.V_TITULO_PAGAR V\n"
               "  JOIN NORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
               "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = V.CODIGO_FORNECEDOR\n"
               " WHERE V.SEQUENCIAL_TITULO_PAGAR IN (select numero from norva.clausula_in where chave=0)\n"
               "   AND V.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS EP)\n"
               " ORDER BY V.SEQUENCIAL_TITULO_PAGAR")});

  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {16, 50, 100, 16}, .Caption = "Data Pagamento"});
  data_pagamento = Add<TDateEdit>(this, "data_pagamento", {.Bounds = {120, 46, 100, 22}});
  // The print handlers dereference this component for the amounts in words, so it has to exist
  // before a report is printed.
  Extenso1 = Add<TExtenso>(this, "Extenso1");

  // Each payee report fills its own Vias vector, which its handler later walks. The last argument
  // is the number of copies stacked on one band: 2 gives a band 280 high, 1 gives 140.
  MontaReciboFavorecido(ppReport1, ViasB, "LAYOUT_B", 2);
  MontaReciboFavorecido(ppReport2, ViasC, "LAYOUT_C", 2);
  MontaReciboFavorecido(ppReport3, ViasD, "LAYOUT_D", 1);
  MontaReciboFavorecido(ppReport5, ViasE, "LAYOUT_E", 2);
  MontaReciboFavorecido(ppRLayout_F, ViasF, "LAYOUT_F", 2);
  MontaReciboTitulo();
}

// 'N' makes SqlRecibo return VALOR_TITULO and lets Q_FormaPagamento list its lines. A caller that
// wants another value has to set it after this handler has run.
void TF_Titulo_Pagar_DataPagamento::FormCreate(TObject*) { v_lista_valor_liquidado = "N"; }

// Asks only that some text was typed; whether it is a usable date is decided later, in
// Q_ReciboBeforeOpen. Returning without a modal result keeps the prompt open for another try.
void TF_Titulo_Pagar_DataPagamento::B_OKClick(TObject*) {
  if (Trim(data_pagamento->Text()).empty()) {
    MessageDlg("Informe uma data válida !", mtError, {mbOK});
    if (data_pagamento->CanFocus()) data_pagamento->SetFocus();
    return;
  }
  SetModalResult(mrOk);
}

// The report numbers do not follow the letters: LAYOUT_E is ppReport5, while ppReport4 is the
// receipt per title. The comparison is exact, so an empty, lower-case or unknown code also ends up
// at ppReport4. The reference points to a member and is valid as long as the form exists.
TppReport& TF_Titulo_Pagar_DataPagamento::RelatorioDoLayout(const std::string& Layout) {
  if (Layout == "LAYOUT_B") return ppReport1;
  if (Layout == "LAYOUT_C") return ppReport2;
  if (Layout == "LAYOUT_D") return ppReport3;
  if (Layout == "LAYOUT_E") return ppReport5;
  if (Layout == "LAYOUT_F") return ppRLayout_F;
  return ppReport4;
}

// A date far outside the plausible range is not bound: the receipt then dates itself today.
void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(TDataSet&) {
  TDateTime data = 0;
  // The && order matters: the range is tested only after the text was parsed into data. Both
  // limits are included, so 01/01/1970 and today plus 3650 days pass, while 31/12/1969 does not.
  const bool valida =
      TryStrToDate(Trim(data_pagamento->Text()), data) && data >= EncodeDate(1970, 1, 1) && data <= Date() + 3650;
  if (valida)
    Q_Recibo.ParamByName("DATA").SetAsDate(data);
  else
    Q_Recibo.ParamByName("DATA").Clear();
  Q_Recibo.ParamByName("LISTA_VALOR_LIQUIDADO").SetAsString(v_lista_valor_liquidado);
}

// Takes the payee from the current row of Q_Recibo, so that query must be open and standing on the
// receipt being printed. With the binding done here, ppDetailBand6BeforePrint just closes and
// reopens the list.
void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(TDataSet&) {
  Q_FormaPagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
  Q_FormaPagamento.ParamByName("LISTA_VALOR_LIQUIDADO").SetAsString(v_lista_valor_liquidado);
}

// Looks for images in the detail band, the header and the group headers, since the logo's place
// depends on the layout: LAYOUT_D and ppReport4 draw it in a group header, the others in the
// detail band. Doing this at print time means that no logo is fetched for reports that are never
// printed.
void TF_Titulo_Pagar_DataPagamento::ppReportBeforePrint(TppReport& Report) {
  for (TppBand* banda : {&Report.DetailBand(), &Report.HeaderBand()})
    for (const auto& e : banda->Elements()) CarregaLogo(dynamic_cast<TppImage*>(e.get()));
  for (int g = 0; g < Report.GroupCount(); ++g)
    for (const auto& e : Report.Groups(g).HeaderBand().Elements()) CarregaLogo(dynamic_cast<TppImage*>(e.get()));
}

// One payee receipt: each copy with the amount, the company, the declaration, the titles, the
// place and date and the payee; the per-receipt texts are set by the band's handler.
void TF_Titulo_Pagar_DataPagamento::MontaReciboFavorecido(TppReport& Relatorio, std::vector<TVia>& Vias,
                                                          const std::string& Layout, int Copias) {
  // This mapping has to agree with RelatorioDoLayout and with the handler chosen below. In both
  // places here a code that is not B to E is treated as LAYOUT_F.
  Relatorio.Name = Layout == "LAYOUT_B"   ? "ppReport1"
                   : Layout == "LAYOUT_C" ? "ppReport2"
                   : Layout == "LAYOUT_D" ? "ppReport3"
                   : Layout == "LAYOUT_E" ? "ppReport5"
                                          : "ppRLayout_F";
  Relatorio.PrinterSetup.DocumentName = "Recibo";
  Relatorio.DataPipeline = &Q_Recibo;
  // Captures this and the report by reference. That works because the callers pass members of the
  // form; a local report would leave the reference dangling.
  Relatorio.BeforePrint = [this, &Relatorio] { ppReportBeforePrint(Relatorio); };
  const bool layoutF = Layout == "LAYOUT_F";
  TppBand* banda = &Relatorio.DetailBand();
  // LAYOUT_D draws in the header of a group on CODIGO_FORNECEDOR, so neighbouring rows of one
  // payee, say one open and one settled, share a receipt. The ORDER BY in SqlRecibo puts them next
  // to each other. The other layouts draw in the detail band and print once per row of Q_Recibo.
  if (Layout == "LAYOUT_D") {
    TppGroup& grupo = Relatorio.AddGroup("CODIGO_FORNECEDOR");
    banda = &grupo.HeaderBand();
    banda->BeforePrint = [this] { ppGroupHeaderBand2BeforePrint(); };
  } else if (Layout == "LAYOUT_B") {
    banda->BeforePrint = [this] { ppDetailBand3BeforePrint(); };
  } else if (Layout == "LAYOUT_C") {
    banda->BeforePrint = [this] { ppDetailBand1BeforePrint(); };
  } else if (Layout == "LAYOUT_E") {
    banda->BeforePrint = [this] { ppDetailBand5BeforePrint(); };
  } else {
    banda->BeforePrint = [this] { ppDetailBand6BeforePrint(); };
  }
  const double altura = 140;
  banda->Height = altura * Copias;
  // Draws the same receipt once per copy, shifted down by the copy's offset: the second one starts
  // at y = 140. Positions inside the loop must be relative to y or linha, or the copies would be
  // drawn on top of each other.
  for (int c = 0; c < Copias; ++c) {
    const double y = c * altura;
    // Collects pointers to the elements whose text changes per receipt. Formas, Pagamentos,
    // Titulos and Observacoes exist only in some layouts, so code that serves several layouts must
    // test for them or know the layout.
    TVia via;
    TppImage* logo = banda->Add<TppImage>("", 0, y, 30, 14);
    logo->Stretch = true;
    Rotulo(*banda, "  Recibo", 35, y, 40, true)->Font.Size = 12;
    if (Copias == 2 || Layout == "LAYOUT_D") Rotulo(*banda, c == 0 ? "1ª Via" : "2ª Via", 80, y, 20);
    Rotulo(*banda, "Valor Recebido", 130, y, 30, true);
    Rotulo(*banda, "R$", 160, y, 8, true);
    // Left empty here; ValorNasVias writes the amount just before the band prints.
    via.Valor = Rotulo(*banda, "", 168, y, 29, true);
    via.Valor->Alignment = TTextAlign::Right;
    Rotulo(*banda, "Empresa", 35, y + 7, 20);
    Campo(*banda, Q_Empresa_Report, "RAZAO_SOCIAL", 55, y + 7, 140);
    Rotulo(*banda, "Filial", 35, y + 12, 20);
    Campo(*banda, Q_Empresa_Report, "Filial", 55, y + 12, 60);
    Rotulo(*banda, "Endereço", 115, y + 12, 20);
    Campo(*banda, Q_Empresa_Report, "Endereço", 135, y + 12, 60);
    Rotulo(*banda, layoutF ? "Inscrição Estadual" : "Inscr. Est.", 35, y + 17, 25);
    Campo(*banda, Q_Empresa_Report, layoutF ? "INSCRICAO_ESTADUAL_FORMATADO" : "INSCRICAO_ESTADUAL", 60, y + 17, 40);
    Rotulo(*banda, "CNPJ", 100, y + 17, 12);
    Campo(*banda, Q_Empresa_Report, layoutF ? "CGC_FORMATADO" : "CGC", 112, y + 17, 40);
    Rotulo(*banda, "Fone/Fax", 152, y + 17, 15);
    Campo(*banda, Q_Empresa_Report, "FAX", 167, y + 17, 30);
    Rotulo(*banda,
           layoutF ? "DECLARO, para os devidos fins de direito, ter recebido da empresa "
                   : "DECLARO, para os devidos fins de direito, ter recebido da firma",
           0, y + 25, 110);
    Campo(*banda, Q_Recibo, "RAZAO_SOCIAL_EMPRESA", 110, y + 25, 87);
    Rotulo(*banda, "a importância líquida de R$", 0, y + 30, 40);
    via.Importancia = Rotulo(*banda, "", 40, y + 30, 30);
    via.Extenso = Rotulo(*banda, "", 70, y + 30, 127);
    // The words of a large amount can run past one line, so the label wraps and gets 9, twice the
    // usual 4.5. It then ends at y + 39, just above the next line at y + 40.
    via.Extenso->WordWrap = true;
    via.Extenso->Height = 9;
    // In LAYOUT_C and LAYOUT_D this text is replaced by the phrase that HistoricoPagamento picks;
    // the other layouts print it as written here.
    via.Referente = Rotulo(*banda, "referente ao pagamento do(s):", 0, y + 40, 80);
    Rotulo(*banda, "Título(s):", 0, y + 45, 20);
    Campo(*banda, Q_Recibo, "NUMERO_TITULO", 20, y + 45, 177);
    Rotulo(*banda, layoutF ? "Data de Emissão:" : "Emissão(ões):", 0, y + 50, 25);
    Campo(*banda, Q_Recibo, "EMISSAO", 25, y + 50, 172);
    // Running vertical position for the optional sections; each one moves it on by its own height,
    // and the closing text, date and payee follow from there. LAYOUT_E goes from 55 to 60,
    // LAYOUT_F from 55 to 81 and then 86. A new section has to advance linha too, or the following
    // lines overlap it.
    double linha = y + 55;
    if (Layout == "LAYOUT_E") {
      Rotulo(*banda, "Vencimento(s):", 0, linha, 25);
      Campo(*banda, Q_Recibo, "VENCIMENTO", 25, linha, 172);
      linha += 5;
    }
    if (Layout == "LAYOUT_C" || Layout == "LAYOUT_D" || layoutF) {
      via.Formas = Rotulo(*banda, layoutF ? "Através das formas de Pagamento:" : "Através das formas de pagamento:", 0,
                          linha, 60);
      // LAYOUT_C and LAYOUT_D start with the heading and the memo hidden, and HistoricoPagamento
      // shows them once it has filled them. The handler of LAYOUT_F does not change the
      // visibility, so there they must be visible from the start.
      via.Formas->Visible = layoutF;
      via.Pagamentos = banda->Add<TppMemo>("", 0, linha + 5, 197, Layout == "LAYOUT_D" ? 30 : 20);
      // LAYOUT_D prints the payments without a limit, so its memo must be able to grow. LAYOUT_C
      // stays at a fixed height and is held to four lines by HistoricoPagamento.
      via.Pagamentos->Stretch = Layout == "LAYOUT_D";
      via.Pagamentos->Visible = layoutF;
      linha += Layout == "LAYOUT_D" ? 36 : 26;
    }
    if (Layout == "LAYOUT_C") {
      Rotulo(*banda, "Observações:", 0, linha, 30);
      // Two memos side by side that act as one table: HistoricoPagamento adds a line to both at
      // the same time, so that a title number stands beside its observation.
      via.Titulos = banda->Add<TppMemo>("", 0, linha + 5, 40, 20);
      via.Observacoes = banda->Add<TppMemo>("", 40, linha + 5, 157, 20);
      linha += 26;
    }
    if (layoutF) {
      Rotulo(*banda, "Observação:", 0, linha, 20);
      Campo(*banda, Q_Recibo, "OBSERVACAO", 20, linha, 177);
      linha += 5;
    }
    // This full discharge is the default. LAYOUT_F replaces it for each receipt, depending on
    // whether the titles are settled.
    via.Fechamento = Rotulo(*banda,
                            "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, nada "
                            "mais tendo a receber. ",
                            0, linha + 2, 197);
    Campo(*banda, Q_Recibo, "CIDADE_EMPRESA", 100, linha + 8, 40)->Alignment = TTextAlign::Right;
    Rotulo(*banda, ",", 140, linha + 8, 2);
    Campo(*banda, Q_Recibo, "ATUAL_EMISSAO", 143, linha + 8, 54);
    Rotulo(*banda, "Assinatura", 120, linha + 18, 40);
    Rotulo(*banda, "Nome", 0, linha + 24, 15);
    Campo(*banda, Q_Recibo, "NOME", 15, linha + 24, 100);
    Rotulo(*banda, "Endereço", 0, linha + 29, 15);
    Campo(*banda, Q_Recibo, "ENDERECO", 15, linha + 29, 100);
    Rotulo(*banda, "Cidade", 115, linha + 29, 12);
    Campo(*banda, Q_Recibo, "CIDADE", 127, linha + 29, 70);
    Rotulo(*banda, "CPF/CNPJ:", 0, linha + 34, 18);
    Campo(*banda, Q_Recibo, "CGC", 18, linha + 34, 60);
    // Stores a copy of the pointers, while the elements themselves stay with the band. Removing an
    // element from the band would leave a dangling pointer in Vias.
    Vias.push_back(via);
  }
}

// One "R E C I B O" per title.
void TF_Titulo_Pagar_DataPagamento::MontaReciboTitulo() {
  ppReport4.Name = "ppReport4";
  ppReport4.PrinterSetup.DocumentName = "Recibo";
  ppReport4.DataPipeline = &Q_Recibo_layoutA;
  ppReport4.BeforePrint = [this] { ppReportBeforePrint(ppReport4); };
  // The group breaks when the title number changes, and Q_Recibo_layoutA is sorted by that column.
  // Together with NewPage this starts each title's receipt on a fresh page.
  TppGroup& grupo = ppReport4.AddGroup("SEQUENCIAL_TITULO_PAGAR");
  grupo.NewPage = true;
  TppBand& b = grupo.HeaderBand();
  b.Height = 120;
  b.BeforePrint = [this] { ppGroupHeaderBand4BeforePrint(); };
  TppImage* logo = b.Add<TppImage>("ppImage4", 0, 0, 30, 14);
  logo->Stretch = true;
  Rotulo(b, "R E C I B O", 80, 2, 50, true)->Font.Size = 14;
  // The members share their names with the helper functions Rotulo and Campo. They are reached
  // through l, so the plain names in the loop still mean the functions.
  struct TLinha {
    const char* Rotulo;
    const char* Campo;
  };
  double y = 20;
  // The four amounts land at y = 20, 25, 30 and 35, which leaves the line at 44 free. A fifth row
  // would sit at 40 and run into it, as a row is 4.5 high.
  for (const TLinha& l :
       {TLinha{"VALOR .....................", "VALOR"}, TLinha{"ACRÉSCIMOS..........", "ACRESCIMOS"},
        TLinha{"DESCONTOS...........", "DESCONTOS"}, TLinha{"LÍQUIDO...................", "VALOR_LIQUIDO"}}) {
    Rotulo(b, l.Rotulo, 110, y, 40);
    Rotulo(b, "R$", 150, y, 8);
    Campo(b, Q_Recibo_layoutA, l.Campo, 158, y, 39)->Alignment = TTextAlign::Right;
    y += 5;
  }
  Campo(b, Q_Recibo_layoutA, "Recebemos_de", 0, 44, 197);
  Rotulo(b, "A Importância de :", 0, 50, 30);
  // Kept as a member because the words depend on the current title and are written by
  // ppGroupHeaderBand4BeforePrint; the other values of this receipt are bound to fields and need
  // no handler.
  ppExtensoA = Rotulo(b, "", 30, 50, 167);
  ppExtensoA->WordWrap = true;
  ppExtensoA->Height = 9;
  Rotulo(b, "Referente a:", 0, 60, 20);
  Campo(b, Q_Recibo_layoutA, "NUMERO_TITULO", 20, 60, 100);
  Rotulo(b, "BANCO", 0, 66, 15);
  Campo(b, Q_Recibo_layoutA, "BANCO", 15, 66, 20);
  Rotulo(b, "AGENCIA", 40, 66, 15);
  Campo(b, Q_Recibo_layoutA, "AGENCIA", 55, 66, 25);
  Rotulo(b, "C/ CORRENTE", 85, 66, 22);
  Campo(b, Q_Recibo_layoutA, "CONTA", 107, 66, 40);
  Campo(b, Q_Recibo_layoutA, "RAZAO_SOCIAL_FORNECEDOR", 0, 74, 197);
  Campo(b, Q_Recibo_layoutA, "ENDERECO", 0, 79, 120);
  Campo(b, Q_Recibo_layoutA, "CIDADE", 0, 84, 60);
  Campo(b, Q_Recibo_layoutA, "UF", 62, 84, 10);
  Rotulo(b, "CNPJ/CPF:", 0, 89, 18);
  Campo(b, Q_Recibo_layoutA, "CGC", 18, 89, 50);
  Rotulo(b, "FONE:", 70, 89, 12);
  Campo(b, Q_Recibo_layoutA, "FONE", 82, 89, 40);
  Campo(b, Q_Recibo_layoutA, "DATA_VENCIMENTO_DESC", 80, 98, 117)->Alignment = TTextAlign::Right;
}

// Writes one amount to the three places of each copy, so figures and words cannot drift apart. The
// three labels are used without a null test, which holds because MontaReciboFavorecido creates
// them for all its layouts.
void TF_Titulo_Pagar_DataPagamento::ValorNasVias(std::vector<TVia>& Vias, double ValorRecibo) {
  for (TVia& via : Vias) {
    via.Valor->Caption = ValorFormatado(ValorRecibo);
    via.Importancia->Caption = ValorFormatado(ValorRecibo);
    via.Extenso->Caption = EntreParenteses(ValorRecibo, *Extenso1);
  }
}

// The receipt's amount is what the payee was paid; its words follow the same amount.
void TF_Titulo_Pagar_DataPagamento::ppDetailBand3BeforePrint() {
  // Closing first makes the next Open run the query again with the new payee; otherwise the total
  // of the previous receipt could remain. VALOR_PAGO covers the payments of the selected titles on
  // any date, not just the one typed in the prompt.
  Q_Pagamento.Close();
  Q_Pagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
  Q_Pagamento.Open();
  ValorNasVias(ViasB, Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat());
}

// Same steps as for LAYOUT_B, but for the copies of LAYOUT_E. Both handlers share Q_Pagamento, so
// its result is valid only until the next receipt is prepared.
void TF_Titulo_Pagar_DataPagamento::ppDetailBand5BeforePrint() {
  Q_Pagamento.Close();
  Q_Pagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
  Q_Pagamento.Open();
  ValorNasVias(ViasE, Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat());
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand4BeforePrint() {
  // Spells out VALOR, the first of the four amounts on the receipt, and not VALOR_LIQUIDO.
  ppExtensoA->Caption = EntreParenteses(Q_Recibo_layoutA.FieldByName("VALOR").AsFloat(), *Extenso1);
}

// True turns on the four-line limits and the observation memos, which only LAYOUT_C has. Passing
// true for LAYOUT_D would write through memo pointers it never created.
void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint() { HistoricoPagamento(ViasC, true); }

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint() { HistoricoPagamento(ViasD, false); }

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint() {
  // The payee is bound by the query's own BeforeOpen handler, whereas Q_Pagamento below has none
  // and gets its parameter here.
  Q_FormaPagamento.Close();
  Q_FormaPagamento.Open();
  Q_Pagamento.Close();
  Q_Pagamento.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
  Q_Pagamento.Open();
  ValorNasVias(ViasF, Q_Pagamento.FieldByName("VALOR_PAGO").AsFloat());
  // The flag is part of the GROUP BY in SqlRecibo, so one row never mixes open and settled titles.
  // The full discharge is printed for settled ones; with "0" the closing text is just the plain
  // confirmation.
  const bool liquidado = Q_Recibo.FieldByName("BAIXA_LIQUIDADA").AsString() != "0";
  for (TVia& via : ViasF) {
    via.Fechamento->Caption = liquidado ? "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável "
                                          "quitação, nada mais tendo a receber. "
                                        : "Por ser verdade, firmo o presente recibo. ";
    via.Pagamentos->Lines.Clear();
    // The rows are read again from the first one for each copy; without First the second copy
    // would start at the end of the data and stay empty.
    for (Q_FormaPagamento.First(); !Q_FormaPagamento.Eof(); Q_FormaPagamento.Next())
      via.Pagamentos->Lines.Add(
          "Tipo: " + Preenche(Q_FormaPagamento.FieldByName("TIPO").AsString(), 30) +
          " Documento: " + Preenche(Q_FormaPagamento.FieldByName("DOCUMENTO").AsString(), 35) +
          " Data: " + FormatDateTime("dd/mm/yyyy", Q_FormaPagamento.FieldByName("DATA").AsDateTime()) +
          " Valor : " + ValorFormatado(Q_FormaPagamento.FieldByName("VALOR").AsFloat()));
  }
}

// The payee's payments on the prompt's date: the phrase, the payment lines and the total.
void TF_Titulo_Pagar_DataPagamento::HistoricoPagamento(std::vector<TVia>& Vias, bool LayoutC) {
  // The memos are reused from one payee to the next, so old lines must go first. Titulos and
  // Observacoes are tested because LAYOUT_D does not have them.
  for (TVia& via : Vias) {
    via.Pagamentos->Lines.Clear();
    if (via.Titulos) via.Titulos->Lines.Clear();
    if (via.Observacoes) via.Observacoes->Lines.Clear();
  }
  // A member that carries over between calls; without the reset the total of the previous payee
  // would be added to this one.
  v_valor_titulo = 0;
  TQuery& h = Q_HistoricoPagamento;
  h.Close();
  h.ParamByName("CODIGO_FORNECEDOR").SetValue(Q_Recibo.FieldValues("CODIGO_FORNECEDOR"));
  h.ParamByName("DATA").SetAsDate(data_pagamento->Date());
  h.Open();
  std::string frase;
  // Counts the day's payments per title. The key is the title number read as a double, which is
  // exact for whole numbers up to 2^53.
  std::map<double, int> pagamentosDoTitulo;
  // A first pass is needed because the text of a title's first line already depends on whether
  // more payments of it follow.
  for (h.First(); !h.Eof(); h.Next()) {
    v_valor_titulo += h.FieldByName("VALOR").AsFloat();
    ++pagamentosDoTitulo[h.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat()];
  }
  // The phrase is taken from the first row alone and stands for the whole receipt. If that title
  // has one settlement and the payment date equals Data_Baixa, it reads "total"; with two
  // settlements and equal dates "final"; with differing dates "parcial". Without payments the
  // phrase stays empty, and so does the line on the receipt.
  if (!h.IsEmpty()) {
    h.First();
    const double qtd = h.FieldByName("QTD_BAIXAS").AsFloat();
    const bool datasDiferem = !(h.FieldByName("Data_Baixa").Value() == h.FieldByName("Data_Pagamento").Value());
    if (qtd == 1)
      frase = datasDiferem ? "referente ao pagamento parcial do(s):" : "referente ao pagamento total do(s):";
    else if (qtd > 1)
      frase = datasDiferem ? "referente ao pagamento parcial do(s):" : "referente ao pagamento final do(s):";
  }
  int linhas = 0, observacoes = 0;
  // Makes the first observation count as a new title, so that its number is printed.
  double tituloAnterior = -1;
  for (h.First(); !h.Eof(); h.Next()) {
    std::string descricao = h.FieldByName("DESCRICAO").AsString();
    const double titulo = h.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsFloat();
    // The amount is added only where a title was paid more than once that day: payments of 60 and
    // 40 on one title give two lines, each with its own amount. A single payment shows no amount
    // on its line. The first pass has already counted each title, so the lookup adds no new key.
    if (pagamentosDoTitulo[titulo] > 1)
      descricao +=
          " no valor de " + h.FieldByName("CIFRA").AsString() + " " + ValorFormatado(h.FieldByName("VALOR").AsFloat());
    // Limits LAYOUT_C to four lines. The total was summed in the first pass and still covers the
    // rest: with six payments, four are listed and six are in the amount.
    if (!LayoutC || linhas < 4)
      for (TVia& via : Vias) via.Pagamentos->Lines.Add(descricao);
    ++linhas;
    // Observations have their own counter, as rows with a blank one are skipped; the fifth payment
    // can still supply the first observation. The LayoutC test also keeps LAYOUT_D away from the
    // memos it lacks.
    if (LayoutC && observacoes < 4 && !Trim(h.FieldByName("OBSERVACAO").AsString()).empty()) {
      for (TVia& via : Vias) {
        // A repeated title gets a blank instead of its number, so the two memos keep the same
        // number of lines and stay aligned.
        via.Titulos->Lines.Add(titulo != tituloAnterior ? h.FieldByName("NUMERO_TITULO").AsString() : " ");
        via.Observacoes->Lines.Add(h.FieldByName("OBSERVACAO").AsString());
      }
      tituloAnterior = titulo;
      ++observacoes;
    }
  }
  for (TVia& via : Vias) {
    via.Referente->Caption = frase;
    via.Formas->Visible = true;
    via.Pagamentos->Visible = true;
  }
  // Here the amount is the sum of the payments on the prompt's date, unlike in layouts B, E and F,
  // which print the total from Q_Pagamento.
  ValorNasVias(Vias, v_valor_titulo);
}
