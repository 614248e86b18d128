// The fuel orders of the trips of the marked CT-e, one order a row of ppRViagemAbastecimento,
// printed or previewed (the trip-document print dialog calls it with its button).
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// The open fuel orders (not cancelled, no goods-receipt note) of the trips of the CT-e under
// key 5 whose trip order's category is not a manual document.
constexpr const char* kSqlCTeViagemAbastecimento =
    "SELECT /*PRG #8209*/ X.*, MOD(ROW_NUMBER() OVER (ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR\n"
    "  FROM (SELECT DISTINCT A.CODIGO_ORDEM_ABASTECIMENTO,\n"
    "         E.NOME EMITENTE_NOME, E.CPF_CNPJ EMITENTE_CPF_CNPJ, E.RG_INSCRICAO EMITENTE_RG_INSCRICAO,\n"
    "         E.ENDERECO EMITENTE_ENDERECO, E.NUMERO EMITENTE_NUMERO, E.BAIRRO EMITENTE_BAIRRO,\n"
    "         E.CIDADE EMITENTE_CIDADE, E.UF EMITENTE_UF, E.FONE EMITENTE_FONE, E.TIPO_ENTIDADE EMITENTE_TIPO,\n"
    "         F.RAZAO_SOCIAL FORNECEDOR_NOME, F.CIDADE FORNECEDOR_CIDADE, F.UF FORNECEDOR_UF,\n"
    "         EQ.NUMERO_PLACA PLACA_VEICULO, M.NOME MOTORISTA_NOME, NORVA.FORMATA_CPF(M.CPF) MOTORISTA_CPF,\n"
    "         CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE'\n"
    "              ELSE TO_CHAR(A.QUANTIDADE, 'FM999999990') || ' LITROS' END QUANTIDADE,\n"
    "         MT.NOME COMBUSTIVEL, G.NOME GERENTE_NOME,\n"
    "         'CNPJ: ' || NORVA.FORMATA_CNPJ(E.CPF_CNPJ) || ' ' || 'Insc. Estadual: ' ||\n"
    "           NORVA.FORMATA_RG_INSCRICAO(E.RG_INSCRICAO) P_CNPJ_INSCRICAO_EMITENTE,\n"
    "         COALESCE(E.ENDERECO, '') || CASE WHEN E.NUMERO IS NOT NULL THEN ', ' || E.NUMERO ELSE '' END ||\n"
    "           ', ' || COALESCE(E.BAIRRO, '') || ', ' || COALESCE(E.CIDADE, '') || ' - ' || COALESCE(E.UF, '') || "
    "'.'\n"
    "           P_ENDERECO_EMITENTE,\n"
    "         'Fone: ' || COALESCE(E.FONE, '') P_FONE_EMITENTE,\n"
    "         F.CIDADE || ' - ' || F.UF CIDADE_UF_FORNECEDOR,\n"
    "         'CPF: ' || NORVA.FORMATA_CPF(M.CPF) DESC_CPF_MOTORISTA, 'Motorista: ' || M.NOME DESC_NOME_MOTORISTA,\n"
    "         TO_CHAR(LOCALTIMESTAMP(0), 'DD/MM/YYYY') DATA\n"
    "    FROM NORVA_FIS.CTE C\n"
    "    JOIN NORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE\n"
    "    LEFT JOIN NORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    "    JOIN NORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = COALESCE(VP.ID_CTE_VIAGEM, C.ID_CTE_VIAGEM)\n"
    "    JOIN NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A ON A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM\n"
    "    LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_EMITENTE\n"
    "    LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
    "    LEFT JOIN NORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = V.CODIGO_VEICULO\n"
    "    LEFT JOIN NORVA_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = EQ.CODIGO_MATERIAL\n"
    "    LEFT JOIN NORVA_FIS.CTE_VIAGEM_MOTORISTA M ON M.ID_CTE_VIAGEM_MOTORISTA =\n"
    "           (SELECT MIN(X.ID_CTE_VIAGEM_MOTORISTA) FROM NORVA_FIS.CTE_VIAGEM_MOTORISTA X\n"
    "             WHERE X.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM)\n"
    "    LEFT JOIN NORVA_VEN.ENTIDADE G ON G.ID_ENTIDADE = A.ID_ENTIDADE_GERENTE\n"
    "   WHERE C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = 5)\n"
    "     AND COALESCE(CC.DOCUMENTO_MANUAL, 0) = 0\n"
    "     AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL) X\n"
    " ORDER BY X.CODIGO_ORDEM_ABASTECIMENTO";

// One printed value of the fuel order. Rotulo is the small caption above it, null when the value
// prints alone. The positions share the units of the band's Height.
struct TCampoAbastecimento {
  const char* Rotulo;
  const char* Campo;
  double Left, Top, Width;
};

// Campo must be a column alias of kSqlCTeViagemAbastecimento, since the name goes straight into
// DataField. The issuer's lines start at 35 to clear the logo, which is 30 wide, and the
// right-hand columns end at 197, the width of the closing line (122 + 75, 124 + 73). A captioned
// value takes 9 units of height, 4 for the caption and 5 for the text, so the row at 34 ends at 43
// and the next one starts at 44.
constexpr TCampoAbastecimento kCamposAbastecimento[] = {{nullptr, "EMITENTE_NOME", 35, 0, 160},
                                                        {nullptr, "P_CNPJ_INSCRICAO_EMITENTE", 35, 6, 160},
                                                        {nullptr, "P_ENDERECO_EMITENTE", 35, 11, 160},
                                                        {nullptr, "P_FONE_EMITENTE", 35, 16, 80},
                                                        {"Ordem Nº", "CODIGO_ORDEM_ABASTECIMENTO", 0, 24, 40},
                                                        {"Data", "DATA", 42, 24, 30},
                                                        {"Posto", "FORNECEDOR_NOME", 0, 34, 120},
                                                        {"Cidade", "CIDADE_UF_FORNECEDOR", 122, 34, 75},
                                                        {"Placa", "PLACA_VEICULO", 0, 44, 40},
                                                        {"Combustível", "COMBUSTIVEL", 42, 44, 80},
                                                        {"Quantidade", "QUANTIDADE", 124, 44, 73},
                                                        {nullptr, "DESC_NOME_MOTORISTA", 0, 54, 120},
                                                        {nullptr, "DESC_CPF_MOTORISTA", 122, 54, 75},
                                                        {"Autorizado por", "GERENTE_NOME", 0, 62, 120}};

}  // namespace

// Builds the query and the layout in code on the first call. previewAbastecimentoViagem calls it
// on each run, before it touches the query or the report.
void TF_eDoc::declararRelatorioAbastecimento() {
  // The query's SQL text doubles as the mark that the report is built. Without this return a
  // second call would add the image, labels and fields to the same band again, over the first set.
  if (!Q_CTE_Viagem_Abastecimento.SQL.Text().empty()) return;
  Declara(Q_CTE_Viagem_Abastecimento, {.Sql = kSqlCTeViagemAbastecimento});
  ppRViagemAbastecimento.Name = "ppRViagemAbastecimento";
  ppRViagemAbastecimento.PrinterSetup.DocumentName = "Ordem de Abastecimento";
  ppRViagemAbastecimento.DataPipeline = &Q_CTE_Viagem_Abastecimento;
  // The lambda holds this, so the report must not print once the form is gone.
  ppRViagemAbastecimento.BeforePrint = [this] { ppRViagemAbastecimentoBeforePrint(); };
  TppBand& detalhe = ppRViagemAbastecimento.DetailBand();
  detalhe.Height = 78;
  // The pointer is kept because ppRViagemAbastecimentoBeforePrint loads the picture later; only
  // its place and size are set here.
  ppImage1 = detalhe.Add<TppImage>("ppImage1", 0, 0, 30, 20);
  ppImage1->Stretch = true;
  TppLabel* titulo = detalhe.Add<TppLabel>("", 140, 24, 57, 6);
  titulo->Caption = "ORDEM DE ABASTECIMENTO";
  titulo->Font.Bold = true;
  for (const TCampoAbastecimento& c : kCamposAbastecimento) {
    // A caption pushes its value down by 4: "Placa" has Top 44, so the caption sits at 44 and the
    // plate at 48, while EMITENTE_NOME has no caption and stays at 0.
    double top = c.Top;
    if (c.Rotulo) {
      TppLabel* l = detalhe.Add<TppLabel>("", c.Left, top, c.Width, 4);
      l->Caption = c.Rotulo;
      l->Font.Size = 6;
      top += 4;
    }
    TppDBText* t = detalhe.Add<TppDBText>(c.Campo, c.Left, top, c.Width, 5);
    t->DataField = c.Campo;
    t->Font.Size = 9;
    t->Font.Bold = c.Rotulo != nullptr;
  }
  // Closes the order below its last value, which ends at 71, and inside the band's height of 78. A
  // row added to the table has to fit above it.
  detalhe.Add<TppLine>("", 0, 76, 197, 1);
}

// True sends the orders to the printer, false opens them on screen. The CT-e ids reach the query
// through the IN-list and not as parameters, so the list has to be filled before the query opens.
void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir) {
  declararRelatorioAbastecimento();
  // 1.
  try {
    // The SQL reads key 5. It is emptied first, or the CT-e of an earlier run would print along
    // with the ones marked now.
    LimpaClausulaIn(5);
    TQuery* selecao = selecionarCTe();
    for (selecao->First(); !selecao->Eof(); selecao->Next()) InsereClausulaIn(5, Variant(Num(*selecao, "ID_CTE")));
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {}
  // 2.
  Q_CTE_Viagem_Abastecimento.Close();
  // Closed and opened again on each run, because a query left open would still show the orders of
  // the previous selection.
  Q_CTE_Viagem_Abastecimento.Open();
  // 3.
  if (Q_CTE_Viagem_Abastecimento.IsEmpty()) {
    // Reached not only when no CT-e is marked: trips without fuel orders, or whose orders are all
    // cancelled or already have a receipt note, also give an empty result.
    MessageDlg("Não foi Encontrado Dados para a Impressão!", mtWarning, {mbOK});
    return;
  }
  // 4.
  if (p_imprimir) {
    // Set on each run because the same report object serves both ways and keeps the device of the
    // last one.
    ppRViagemAbastecimento.DeviceType = TppDeviceType::Printer;
    ppRViagemAbastecimento.Print();
    return;
  }
  habilitarBotoes(false, false);
  try {
    ppRViagemAbastecimento.DeviceType = TppDeviceType::Screen;
    ppRViagemAbastecimento.Print();
  } catch (...) {
    // Restores the buttons before the error goes on; otherwise a failed preview would leave the
    // form with them disabled.
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::ppRViagemAbastecimentoBeforePrint() {
  // 5. The logo once for the report's lifetime; a failure leaves it empty.
  if (!ppImage1 || !ppImage1->Visible || ppImage1->Tag != 0) return;
  // Tag goes from 0 to 1 before the load is tried, so a missing or unreadable logo is not looked
  // for again at the next print.
  ppImage1->Tag = 1;
  try {
    if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppImage1->LoadFromBytes(logo->Data());
  } catch (...) {}
}
