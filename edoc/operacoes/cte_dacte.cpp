// The DACTE conference prints of CT-e the server has not processed: the electronic CT-e under
// key 5 (DacteConferencia) and the manual documents under key 25 (ppRCT), one CT-e a page with
// its documents, service components (and the "TARIFA" line) and vehicles as sub-reports.
#include "edoc/U_eDoc.h"

#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"

namespace {

// The insurance, cargo, toll and driver joins each pick the row with the lowest id, so a CT-e with
// several drivers still yields one row and therefore one page. :MANUAL at 1 reads key 25, other
// values read key 5. QUANTIDADE_CARGA leaves the SQL as text with a decimal comma, 1234.5 becoming
// 1234,5000.
constexpr const char* kSqlDacteConferencia =
    "SELECT /*PRG #8222*/ C.ID_CTE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SERIE, C.CHAVE_ACESSO,\n"
    "       TO_CHAR(C.DATA_EMISSAO, 'DD/MM/YYYY HH24:MI:SS') DATA_EMISSAO,\n"
    "       C.EMITENTE_RAZAO_SOCIAL, C.EMITENTE_CNPJ, C.EMITENTE_INSCRICAO_ESTADUAL,\n"
    "       C.EMITENTE_LOGRADOURO || ', ' || COALESCE(C.EMITENTE_NUMERO, '') EMITENTE_ENDERECO,\n"
    "       C.EMITENTE_CIDADE || ' - ' || C.EMITENTE_UF EMITENTE_CIDADE, C.EMITENTE_CEP, C.EMITENTE_FONE,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_RAZAO_SOCIAL WHEN 1 THEN C.DESTINATARIO_RAZAO_SOCIAL\n"
    "         WHEN 3 THEN C.DESTINATARIO_RAZAO_SOCIAL ELSE C.TOMADOR_RAZAO_SOCIAL END TOMADOR_RAZAO_SOCIAL,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_CNPJ WHEN 1 THEN C.DESTINATARIO_CNPJ\n"
    "         WHEN 3 THEN C.DESTINATARIO_CNPJ ELSE C.TOMADOR_CNPJ END TOMADOR_CNPJ,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.REMETENTE_CIDADE || ' - ' || C.REMETENTE_UF\n"
    "         WHEN 1 THEN C.DESTINATARIO_CIDADE || ' - ' || C.DESTINATARIO_UF\n"
    "         ELSE C.TOMADOR_CIDADE || ' - ' || C.TOMADOR_UF END TOMADOR_CIDADE,\n"
    "       C.REMETENTE_RAZAO_SOCIAL, C.REMETENTE_CNPJ, C.REMETENTE_CIDADE || ' - ' || C.REMETENTE_UF "
    "REMETENTE_CIDADE,\n"
    "       C.DESTINATARIO_RAZAO_SOCIAL, C.DESTINATARIO_CNPJ,\n"
    "       C.DESTINATARIO_CIDADE || ' - ' || C.DESTINATARIO_UF DESTINATARIO_CIDADE,\n"
    "       NORVA_FIS.PKG_CTE__DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO_DESCRICAO,\n"
    "       CASE C.TIPO_CTE WHEN 0 THEN 'CT-e Normal' WHEN 1 THEN 'Complemento de Valores'\n"
    "         WHEN 2 THEN 'Anulação de Valores' WHEN 3 THEN 'Substitutivo' END TIPO_CTE_DESCRICAO,\n"
    "       CASE C.FORMA_EMISSAO WHEN 1 THEN 'Normal' WHEN 5 THEN 'FS-DA' WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP'\n"
    "         END FORMA_EMISSAO_DESCRICAO,\n"
    "       CASE C.TIPO_SERVICO WHEN 0 THEN 'Normal' WHEN 1 THEN 'Subcontratação' WHEN 2 THEN 'Redespacho'\n"
    "         WHEN 3 THEN 'Redespacho Intermediário' WHEN 4 THEN 'Vinculado ao Multimodal' END "
    "TIPO_SERVICO_DESCRICAO,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN 'Remetente' WHEN 3 THEN 'Destinatário' ELSE 'Outros' END "
    "TOMADOR_DESCRICAO,\n"
    "       CASE C.FORMA_PAGAMENTO WHEN 0 THEN 'PAGO' WHEN 1 THEN 'A PAGAR' ELSE 'OUTROS' END "
    "FORMA_PAGAMENTO_DESCRICAO,\n"
    "       C.NUMERO_PROTOCOLO, C.NUMERO_PROTOCOLO_CANCELAMENTO,\n"
    "       C.CIDADE_INICIO || ' - ' || C.UF_INICIO INICIO_PRESTACAO, C.CIDADE_FIM || ' - ' || C.UF_FIM "
    "FIM_PRESTACAO,\n"
    "       C.CFOP || ' - ' || COALESCE(C.CFOP_DESCRICAO, '') NATUREZA_PRESTACAO, 'CST ' || C.ICMS_CST ICMS_SITUACAO,\n"
    "       C.ICMS_BASE_CALCULO, C.ICMS_ALIQUOTA, C.ICMS_ALIQUOTA_REDUCAO, C.ICMS_VALOR, C.VALOR_TOTAL_CARGA,\n"
    "       C.CTESUB_VALOR_DOCUMENTO, C.VALOR_PRESTACAO_SERV_RECEBER,\n"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL VALOR_PREST_SERVICO_TOTAL, C.PRODUTO_PREDOMINANTE,\n"
    "       S.NOME_SEGURADORA, CASE S.RESPONSAVEL_SEGURO WHEN 0 THEN 'Remetente' WHEN 1 THEN 'Expedidor'\n"
    "         WHEN 2 THEN 'Recebedor' WHEN 3 THEN 'Destinatário' WHEN 4 THEN 'Emitente do CT-e'\n"
    "         WHEN 5 THEN 'Tomador de Serviço' END RESPONSAVEL_SEGURO, S.NUMERO_APOLICE, S.NUMERO_AVERBACAO,\n"
    "       G.TIPO_MEDIDA, REPLACE(TO_CHAR(G.QUANTIDADE, 'FM9999999990.0000'), '.', ',') QUANTIDADE_CARGA,\n"
    "       P.NUMERO_COMPROVANTE VALE_PEDAGIO, M.NOME MOTORISTA_NOME, M.CPF MOTORISTA_CPF\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  LEFT JOIN NORVA_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO =\n"
    "         (SELECT MIN(X.ID_CTE_SEGURO) FROM NORVA_FIS.CTE_SEGURO X WHERE X.ID_CTE = C.ID_CTE)\n"
    "  LEFT JOIN NORVA_FIS.CTE_CARGA G ON G.ID_CTE_CARGA =\n"
    "         (SELECT MIN(X.ID_CTE_CARGA) FROM NORVA_FIS.CTE_CARGA X WHERE X.ID_CTE = C.ID_CTE)\n"
    "  LEFT JOIN NORVA_FIS.CTE_VALE_PEDAGIO P ON P.ID_CTE_VALE_PEDAGIO =\n"
    "         (SELECT MIN(X.ID_CTE_VALE_PEDAGIO) FROM NORVA_FIS.CTE_VALE_PEDAGIO X WHERE X.ID_CTE = C.ID_CTE)\n"
    "  LEFT JOIN NORVA_FIS.CTE_MOTORISTA M ON M.ID_CTE_MOTORISTA =\n"
    "         (SELECT MIN(X.ID_CTE_MOTORISTA) FROM NORVA_FIS.CTE_MOTORISTA X WHERE X.ID_CTE = C.ID_CTE)\n"
    " WHERE C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = CASE :MANUAL WHEN 1 THEN 25 ELSE 5 "
    "END)\n"
    " ORDER BY C.NUMERO_CTE, C.ID_CTE";

// For an electronic note the number is cut from the access key, 9 digits starting at position 26.
// A document without a key leaves DESC_DOC_NFE null, as that CASE has no ELSE, and is identified
// by DESC_NF, its series and number.
constexpr const char* kSqlDocDacte =
    "SELECT /*PRG #8222*/ CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL\n"
    "         THEN 'CHAVE: ' || D.NFE_CHAVE_ACESSO || ' NF ' || SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9) END DESC_DOC_NFE,\n"
    "       CASE WHEN D.NFE_CHAVE_ACESSO IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC, D.RETIRADA_CNPJ,\n"
    "       D.SERIE || '/' || D.NUMERO DESC_NF, D.NFE_CHAVE_ACESSO\n"
    "  FROM NORVA_FIS.CTE_DOCUMENTO D\n"
    " WHERE D.ID_CTE = :ID_CTE\n"
    " ORDER BY D.ID_CTE_DOCUMENTO";

// The components, then the "TARIFA" line: over the cargo rows of units 01 (kg, in thousands)
// and 02 (tonnes), the components' total by the quantity.
constexpr const char* kSqlServicoDacte =
    "SELECT /*PRG #8222*/ NOME, VALOR FROM (\n"
    "  SELECT 1 ORDEM, S.ID_CTE_SERVICO_COMPONENTE ID, M.NOME, S.VALOR\n"
    "    FROM NORVA_FIS.CTE_SERVICO_COMPONENTE S\n"
    "    LEFT JOIN NORVA_FIS.CTE_COMPONENTE_TRANSPORTE T ON T.ID_CTE_COMPONENTE_TRANSPORTE = "
    "S.ID_CTE_COMPONENTE_TRANSPORTE\n"
    "    LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = T.CODIGO_MATERIAL\n"
    "   WHERE S.ID_CTE = :ID_CTE\n"
    "  UNION ALL\n"
    "  SELECT 2, 0, 'TARIFA', COALESCE(SUM(CASE WHEN COALESCE(G.QUANTIDADE, 0) = 0 THEN 0\n"
    "           ELSE (SELECT COALESCE(SUM(X.VALOR), 0) FROM NORVA_FIS.CTE_SERVICO_COMPONENTE X WHERE X.ID_CTE = "
    ":ID_CTE)\n"
    "                / CASE G.CODIGO_UNIDADE_MEDIDA WHEN '01' THEN G.QUANTIDADE / 1000 ELSE G.QUANTIDADE END END), 0)\n"
    "    FROM NORVA_FIS.CTE_CARGA G\n"
    "   WHERE G.ID_CTE = :ID_CTE AND G.CODIGO_UNIDADE_MEDIDA IN ('01', '02')) L\n"
    " ORDER BY ORDEM, ID";

// The GROUP BY reduces a vehicle recorded twice with the same data to one line. Sorting
// TIPO_RODADO in descending order puts code '00', the trailers, after the vehicles with higher
// codes.
constexpr const char* kSqlDacteTransportador =
    "SELECT /*PRG #8222*/ CASE WHEN V.TIPO_RODADO = '00' THEN 'Reboque' ELSE 'Tração' END TIPO_VEICULO,\n"
    "       CASE V.TIPO_RODADO WHEN '00' THEN 'Não Aplicável' WHEN '01' THEN 'Truck' WHEN '02' THEN 'Toco'\n"
    "         WHEN '03' THEN 'Cavalo Mecânico' WHEN '04' THEN 'VAN' WHEN '05' THEN 'Utilitário' ELSE 'Outros' END "
    "RODADO,\n"
    "       V.PLACA_VEICULO, V.UF_VEICULO, V.PROPRIETARIO_RNTRC\n"
    "  FROM NORVA_FIS.CTE_VEICULO V\n"
    " WHERE V.ID_CTE = :ID_CTE\n"
    " GROUP BY V.TIPO_RODADO, V.PLACA_VEICULO, V.UF_VEICULO, V.PROPRIETARIO_RNTRC\n"
    " ORDER BY V.TIPO_RODADO DESC, V.PLACA_VEICULO";

struct TCampoDacte {
  const char* Rotulo;
  // Must match a column alias of kSqlDacteConferencia, since it becomes the DataField of the
  // printed text.
  const char* Campo;
  // Measured within the detail band. Rows are 10 apart and a caption with its value takes 4 + 5 =
  // 9, so the last row, at 100, ends at 109, just above the sub-reports at 112.
  double Left, Top, Width;
};

// The CT-e's fields in the detail band, each under its caption.
constexpr TCampoDacte kCamposDacte[] = {{"Tipo do CT-e", "TIPO_CTE_DESCRICAO", 0, 0, 45},
                                        {"Tipo do Serviço", "TIPO_SERVICO_DESCRICAO", 47, 0, 45},
                                        {"Forma de Emissão", "FORMA_EMISSAO_DESCRICAO", 94, 0, 30},
                                        {"Situação", "SITUACAO_DESCRICAO", 126, 0, 35},
                                        {"Tomador", "TOMADOR_DESCRICAO", 163, 0, 34},
                                        {"Número", "NUMERO_DOCUMENTO", 0, 10, 25},
                                        {"Série", "SERIE", 27, 10, 12},
                                        {"Emissão", "DATA_EMISSAO", 41, 10, 40},
                                        {"Chave de Acesso", "CHAVE_ACESSO", 83, 10, 114},
                                        {"Natureza da Prestação", "NATUREZA_PRESTACAO", 0, 20, 120},
                                        {"Pagamento", "FORMA_PAGAMENTO_DESCRICAO", 122, 20, 30},
                                        {"Protocolo", "NUMERO_PROTOCOLO", 154, 20, 43},
                                        {"Início da Prestação", "INICIO_PRESTACAO", 0, 30, 97},
                                        {"Término da Prestação", "FIM_PRESTACAO", 99, 30, 98},
                                        {"Remetente", "REMETENTE_RAZAO_SOCIAL", 0, 40, 97},
                                        {"Destinatário", "DESTINATARIO_RAZAO_SOCIAL", 99, 40, 98},
                                        {"Remetente CNPJ", "REMETENTE_CNPJ", 0, 50, 45},
                                        {"Município", "REMETENTE_CIDADE", 47, 50, 50},
                                        {"Destinatário CNPJ", "DESTINATARIO_CNPJ", 99, 50, 45},
                                        {"Município", "DESTINATARIO_CIDADE", 146, 50, 51},
                                        {"Tomador do Serviço", "TOMADOR_RAZAO_SOCIAL", 0, 60, 97},
                                        {"CNPJ", "TOMADOR_CNPJ", 99, 60, 45},
                                        {"Município", "TOMADOR_CIDADE", 146, 60, 51},
                                        {"Produto Predominante", "PRODUTO_PREDOMINANTE", 0, 70, 97},
                                        {"Valor Total da Carga", "VALOR_TOTAL_CARGA", 99, 70, 45},
                                        {"Quantidade", "QUANTIDADE_CARGA", 146, 70, 25},
                                        {"Medida", "TIPO_MEDIDA", 173, 70, 24},
                                        {"Seguradora", "NOME_SEGURADORA", 0, 80, 60},
                                        {"Responsável", "RESPONSAVEL_SEGURO", 62, 80, 40},
                                        {"Apólice", "NUMERO_APOLICE", 104, 80, 40},
                                        {"Averbação", "NUMERO_AVERBACAO", 146, 80, 51},
                                        {"Situação Tributária", "ICMS_SITUACAO", 0, 90, 30},
                                        {"Base de Cálculo", "ICMS_BASE_CALCULO", 32, 90, 30},
                                        {"Alíq. ICMS", "ICMS_ALIQUOTA", 64, 90, 20},
                                        {"Valor ICMS", "ICMS_VALOR", 86, 90, 25},
                                        {"Redução BC", "ICMS_ALIQUOTA_REDUCAO", 113, 90, 20},
                                        {"Valor a Receber", "VALOR_PRESTACAO_SERV_RECEBER", 135, 90, 30},
                                        {"Valor Total da Prestação", "VALOR_PREST_SERVICO_TOTAL", 167, 90, 30},
                                        {"Vale-Pedágio", "VALE_PEDAGIO", 0, 100, 60},
                                        {"Motorista", "MOTORISTA_NOME", 62, 100, 90},
                                        {"CPF", "MOTORISTA_CPF", 154, 100, 43}};

}  // namespace

// Builds one of the two conference reports; they share layout, dataset and events and differ in
// title and report object. logo and pagina are references to the caller's pointers, so the events
// can later reach the image and the page label of each report.
void TF_eDoc::declararRelatorioDacte(TppReport& relatorio, const std::string& titulo, TppImage*& logo,
                                     TppLabel*& pagina) {
  relatorio.PrinterSetup.DocumentName = titulo;
  // Both reports read the same query. That works because mostrarConferenciaDacte reopens it for
  // one kind of document and then prints the one report that belongs to it.
  relatorio.DataPipeline = &Q_DacteConferencia;
  relatorio.BeforePrint = [this] { DacteConferenciaBeforePrint(); };
  // One CT-e a page.
  relatorio.AddGroup("ID_CTE").NewPage = true;
  TppBand& cabecalho = relatorio.HeaderBand();
  cabecalho.Height = 30;
  // The header event does more than the heading: it also opens the documents and components for
  // the CT-e about to be printed.
  cabecalho.BeforePrint = [this] { ppHeaderBand1BeforePrint(); };
  logo = cabecalho.Add<TppImage>("ppImageDacte", 0, 0, 30, 20);
  logo->Stretch = true;
  TppLabel* l = cabecalho.Add<TppLabel>("", 35, 0, 130, 7);
  l->Caption = titulo;
  l->Font.Bold = true;
  l->Font.Size = 11;
  // The four issuer lines are spaced 5 apart from 8 to 23, so the last one ends at 28, inside the
  // header's height of 30.
  for (const auto& [campo, top] : {std::pair{"EMITENTE_RAZAO_SOCIAL", 8.0}, std::pair{"EMITENTE_ENDERECO", 13.0},
                                   std::pair{"EMITENTE_CIDADE", 18.0}, std::pair{"EMITENTE_CNPJ", 23.0}}) {
    TppDBText* t = cabecalho.Add<TppDBText>(campo, 35, top, 130, 5);
    t->DataField = campo;
  }
  // Created without a caption; ppHeaderBand1BeforePrint writes the page text into it.
  pagina = cabecalho.Add<TppLabel>("ppLabelPagina", 170, 0, 27, 6);
  pagina->Alignment = TTextAlign::Right;
  TppBand& detalhe = relatorio.DetailBand();
  // A provisional height that covers the fields; it is replaced at the end, once the sub-reports
  // have been placed.
  detalhe.Height = 112;
  // The vehicles are opened by this event, apart from the other two sub-report datasets, which the
  // header event opens.
  detalhe.BeforePrint = [this] { ppDetailBand4BeforePrint(); };
  for (const TCampoDacte& c : kCamposDacte) {
    TppLabel* rotulo = detalhe.Add<TppLabel>("", c.Left, c.Top, c.Width, 4);
    rotulo->Caption = c.Rotulo;
    rotulo->Font.Size = 6;
    TppDBText* t = detalhe.Add<TppDBText>(c.Campo, c.Left, c.Top + 4, c.Width, 5);
    t->DataField = c.Campo;
    t->Font.Bold = true;
    t->Font.Size = 8;
  }
  // Documents, components and vehicles, each its own dataset's rows.
  struct TSub {
    TQuery* Dados;
    const char* Titulo;
    std::initializer_list<std::pair<const char*, double>> Campos;  // field, width
  };
  // The sub-reports start right below the fields and advance by 12 each, at 112, 124 and 136.
  double top = 112;
  // To add a sub-report, add an entry here and also open its query for the current CT-e in one of
  // the band events; this loop does nothing but lay out the columns.
  for (const TSub& s : {TSub{&Q_DocDacte,
                             "Documentos Originários",
                             {{"TP_DOC", 12}, {"DESC_NF", 25}, {"DESC_DOC_NFE", 120}, {"RETIRADA_CNPJ", 40}}},
                        TSub{&Q_ServicoDacte, "Componentes do Valor da Prestação", {{"NOME", 120}, {"VALOR", 40}}},
                        TSub{&Q_DacteTransportador,
                             "Veículos",
                             {{"TIPO_VEICULO", 30},
                              {"RODADO", 40},
                              {"PLACA_VEICULO", 30},
                              {"UF_VEICULO", 15},
                              {"PROPRIETARIO_RNTRC", 40}}}}) {
    auto* sub = detalhe.Add<TppSubReport>("", 0, top, 197, 10);
    // The sub-report walks through its own query, which has to be filtered beforehand by the CT-e
    // of the page.
    sub->DataPipeline = s.Dados;
    sub->TitleBand().Height = 5;
    TppLabel* t = sub->TitleBand().Add<TppLabel>("", 0, 0, 197, 5);
    t->Caption = s.Titulo;
    t->Font.Bold = true;
    t->Font.Size = 7;
    sub->DetailBand().Height = 4;
    double left = 0;
    // Columns are laid side by side, each starting where the previous one ended. For the documents
    // the widths 12, 25, 120 and 40 give starts at 0, 12, 37 and 157 and end at 197, the full
    // width.
    for (const auto& [campo, largura] : s.Campos) {
      TppDBText* d = sub->DetailBand().Add<TppDBText>(campo, left, 0, largura, 4);
      d->DataField = campo;
      d->Font.Size = 7;
      left += largura;
    }
    top += 12;
  }
  // After three sub-reports this is 112 + 3 * 12 = 148.
  detalhe.Height = top;
}

// Prepares the four queries and both reports on first use, whichever kind of document is asked
// for.
void TF_eDoc::declararConferenciaDacte() {
  // The SQL text doubles as the "already declared" mark. Building again would add a second group
  // and a second set of elements to both reports.
  if (!Q_DacteConferencia.SQL.Text().empty()) return;
  Declara(Q_DacteConferencia,
          {.Sql = kSqlDacteConferencia, .AfterOpen = Bind(this, &TF_eDoc::Q_DacteConferenciaAfterOpen)});
  Declara(Q_DocDacte, {.Sql = kSqlDocDacte});
  // The "TARIFA" line comes last through ORDEM 2. Components adding up to 500.00 over 25000 kg
  // give 500 / 25 = 20.00, and 25 tonnes give the same. A cargo row with zero or null quantity
  // contributes 0 instead of dividing by it, and with no cargo row in those units the line still
  // appears, as 0.
  Declara(Q_ServicoDacte, {.Sql = kSqlServicoDacte, .AfterOpen = [](TDataSet& d) {
                             if (TField* f = d.FindField("VALOR")) f->DisplayFormat = "#,0.00";
                           }});
  Declara(Q_DacteTransportador, {.Sql = kSqlDacteTransportador});
  DacteConferencia.Name = "DacteConferencia";
  ppRCT.Name = "ppRCT";
  // The two calls differ in the pointers they fill: each report gets its own image and page label,
  // and the shared events go through both pairs.
  declararRelatorioDacte(DacteConferencia, "DACTE - Documento Auxiliar do Conhecimento de Transporte Eletrônico",
                         ppImageDacte, ppLabelPagina);
  declararRelatorioDacte(ppRCT, "Conhecimento de Transporte Rodoviário de Cargas", ppImageRCT, ppLabelPaginaRCT);
}

// Shows the conference on screen. manual at 1 means the documents under key 25 and the ppRCT
// report; other values mean key 5 and DacteConferencia. The keys must be filled before the call,
// because nothing is stored in them here.
void TF_eDoc::mostrarConferenciaDacte(int manual) {
  declararConferenciaDacte();
  // Closed first so that Open runs the SELECT again, with the new parameter and the present
  // contents of the key.
  Q_DacteConferencia.Close();
  Q_DacteConferencia.ParamByName("MANUAL").SetAsInteger(manual);
  Q_DacteConferencia.Open();
  // With nothing to show the method leaves without a message, and since this comes before the
  // buttons are disabled there is nothing to restore.
  if (Q_DacteConferencia.IsEmpty()) return;
  // This choice has to agree with the CASE :MANUAL in the SQL; otherwise one kind of document
  // would appear under the other's title.
  TppReport& relatorio = manual == 1 ? ppRCT : DacteConferencia;
  relatorio.DeviceType = TppDeviceType::Screen;
  habilitarBotoes(false, false);
  try {
    relatorio.Print();
  } catch (...) {
    // The buttons come back on failure as well, and the exception goes on to the caller.
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

// Loads the company's logo into both reports, at most once per image. The report event and the
// header event both call it, so most calls find the work done and return quickly.
void TF_eDoc::carregarLogotipoDacte() {
  for (TppImage* imagem : {ppImageDacte, ppImageRCT}) {
    // A null pointer means the report has not been built yet. Tag other than 0 means the logo was
    // already attempted.
    if (!imagem || imagem->Tag != 0) continue;
    // Marked before the attempt, not after it, so a logo that fails to load is not tried again on
    // each following page.
    imagem->Tag = 1;
    try {
      // No logo leaves the image as it was. Errors are swallowed by the catch below because the
      // document can be printed without it, and one image failing does not keep the other from
      // being tried.
      if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) imagem->LoadFromBytes(logo->Data());
    } catch (...) {}
  }
}

void TF_eDoc::DacteConferenciaBeforePrint() { carregarLogotipoDacte(); }

// Moves the dependent datasets to the CT-e of the page. The group starts a new page for each
// ID_CTE, so the row current at this moment is the one whose detail follows.
void TF_eDoc::ppHeaderBand1BeforePrint() {
  carregarLogotipoDacte();
  const Variant id = Q_DacteConferencia.FieldByName("ID_CTE").Value();
  for (TQuery* q : {&Q_DocDacte, &Q_ServicoDacte}) {
    // The parameter is bound between Close and Open; without reopening, the sub-reports would
    // repeat the documents and components of the previous CT-e.
    q->Close();
    q->ParamByName("ID_CTE").SetAsFloat(id.AsFloat());
    q->Open();
  }
  // The counter goes up once per printed header. Starting from 0, the first header reads 1/1 and
  // the next 1/2.
  ++paginaDacte_;
  const std::string texto = "1/" + std::to_string(paginaDacte_);
  // The handler does not know which report is printing, so it writes to both labels and skips one
  // that does not exist yet.
  for (TppLabel* l : {ppLabelPagina, ppLabelPaginaRCT})
    if (l) l->Caption = texto;
}

// Opens the vehicles of the current row before the band is printed. The event comes ahead of the
// band's contents, so the vehicle sub-report finds its rows ready.
void TF_eDoc::ppDetailBand4BeforePrint() {
  Q_DacteTransportador.Close();
  Q_DacteTransportador.ParamByName("ID_CTE").SetAsFloat(Num(Q_DacteConferencia, "ID_CTE"));
  Q_DacteTransportador.Open();
}

// Formats the amounts and also the ICMS rates with two decimals, so a rate of 12 shows its two
// zeros. QUANTIDADE_CARGA is not listed, being text already formatted by the SQL. FindField lets a
// missing column pass without an error.
void TF_eDoc::Q_DacteConferenciaAfterOpen(TDataSet& DataSet) {
  for (const char* campo :
       {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
        "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "#,0.00";
}
