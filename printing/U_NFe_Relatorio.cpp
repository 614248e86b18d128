// TF_NFe's conference print: the NF-e rows of the notes a run registered in key 2, one page
// per note (issuer in the page header; recipient, instalments, taxes and carrier in the note's
// header; its items; its complementary information), and the question that opens the
// emitter's web application afterwards.
#include "printing/U_NFe.h"

#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/os/shell.h"
#include "platform/ui/message_box.h"

namespace {

// Masks of the print: money has two decimals, weights have three and quantities four; the item
// table uses kQuantidade for the unit value too.
constexpr const char* kValor = "###,###,##0.00";
constexpr const char* kQuantidade = "###,###,##0.0000";
constexpr const char* kPeso = "###,###,##0.000";
constexpr const char* kData = "dd/mm/yyyy";

// A caption with the field under it, in mm from the band's corner.
struct TCampoConferencia {
  // Dado reads neither Titulo nor Top from this record, since its callers pass the real top as a
  // separate argument. That is why the entries handed straight to Dado have an empty caption and a
  // Top of 0, while those given to Campos fill both.
  const char* Titulo;
  const char* Campo;
  double Left, Top, Width;
  const char* Formato = "";
  TTextAlign Alinhamento = TTextAlign::Left;
};

// The height follows the type size at half a millimetre per point, so size 6 gives a box 3 mm high
// and size 10 one of 5 mm.
TppLabel* Titulo(TppBand& banda, const std::string& texto, double left, double top, double width, double tamanho,
                 bool negrito = false, TTextAlign alinhamento = TTextAlign::Left) {
  TppLabel* rotulo = banda.Add<TppLabel>("", left, top, width, tamanho * 0.5);
  rotulo->Caption = texto;
  rotulo->Font.Size = tamanho;
  rotulo->Font.Bold = negrito;
  rotulo->Alignment = alinhamento;
  return rotulo;
}

// The text keeps the address of dados, so the dataset has to outlive the report. The height
// follows the same rule as in Titulo.
TppDBText* Dado(TppBand& banda, TDataSet& dados, const TCampoConferencia& c, double top, double tamanho,
                bool negrito = false) {
  TppDBText* texto = banda.Add<TppDBText>(c.Campo, c.Left, top, c.Width, tamanho * 0.5);
  texto->DataPipeline = &dados;
  texto->DataField = c.Campo;
  texto->DisplayFormat = c.Formato;
  texto->Alignment = c.Alinhamento;
  texto->Font.Size = tamanho;
  texto->Font.Bold = negrito;
  return texto;
}

// The caption in size 6 takes 3 mm and the value in size 8 another 4, so a cell needs 7 mm. Rows 8
// mm apart leave one free: with tops 6 and 14, the first value ends at 13.
void Campos(TppBand& banda, TDataSet& dados, std::initializer_list<TCampoConferencia> campos) {
  for (const TCampoConferencia& c : campos) {
    Titulo(banda, c.Titulo, c.Left, c.Top, c.Width, 6, false, c.Alinhamento);
    Dado(banda, dados, c, c.Top + 3, 8);
  }
}

// The heading is 3.5 mm high and its rule lies 4 mm below its top, so content has to start at
// least 5 mm down: the section at 0 has its captions at 6, the one at 30 has its text at 35.
void Secao(TppBand& banda, const std::string& texto, double top, double largura) {
  Titulo(banda, texto, 0, top, largura, 7, true);
  auto* regra = banda.Add<TppLine>("", 0, top + 4, largura, 0.5);
  regra->Weight = 0.5;
}

}  // namespace

// The callbacks capture this and the pipelines are addresses of the queries, so the form must stay
// alive while the report can print. Positions are set by hand: making a block taller means moving
// the tops of those beneath it and raising the band's Height.
void TF_NFe::DeclaraRelatorio() {
  // TIPO_NOTA serves the legend in the header: document type 0 becomes 2 (entry) and anything
  // else, null included, becomes 1 (exit). NOTA_SAIDA is padded to eight digits, so 1234 prints as
  // 00001234. The two dates need texts that begin as YYYY-MM-DD. HORA_SAIDA is the database clock
  // when the query opens, not a value of the note. The ORDER BY keeps the rows of a note together,
  // which the group break on ID_NOTA_FISCAL relies on.
  Declara(Q_Relatorio,
          {.Sql = "SELECT /*PRG #8110*/ V.*,\n"
                  "       CASE WHEN V.TIPO_DOCUMENTO = 0 THEN 2 ELSE 1 END TIPO_NOTA,\n"
                  "       TO_CHAR(V.NUMERO_DOCUMENTO, 'FM00000000') NOTA_SAIDA,\n"
                  "       'FONE: ' || V.FONE_EMIT FONE_EMITENTE,\n"
                  "       NORVA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMITENTE,\n"
                  "       NORVA.FORMATA_CNPJ(V.CPF_CNPJ_TRANS) CPF_CNPJ_TRANSPORTADORA,\n"
                  "       NORVA.FORMATA_CNPJ(V.CNPJ_CPF_DEST) CNPJ_CPF_DESTINATARIO,\n"
                  "       V.CEP_EMIT || ' ' || V.MUNICIPIO_EMIT || ' ' || V.UF_EMIT CEP_CIDADE_UF_EMITENTE,\n"
                  "       V.LOGRADOURO_EMIT || ' ' || V.NUMERO_EMIT || ' ' || V.BAIRRO_EMIT ENDERECO_EMITENTE,\n"
                  "       V.LOGRADOURO_DEST || ', ' || V.NUMERO_DEST ENDERECO_DESTINATARIO,\n"
                  "       TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,\n"
                  "       CASE V.FORMA_PAGAMENTO WHEN 0 THEN 'PAGAMENTO A VISTA' WHEN 1 THEN 'PAGAMENTO A PRAZO'\n"
                  "            WHEN 2 THEN 'OUTROS' END DESCRICAO_FATURAMENTO,\n"
                  "       TO_DATE(SUBSTR(V.DATA_EMISSAOH, 1, 10), 'YYYY-MM-DD') DATA_EMISSAO_NOTA,\n"
                  "       TO_DATE(SUBSTR(V.DATA_SAIDA_ENTRADAH, 1, 10), 'YYYY-MM-DD') DATA_SAIDA_NOTA,\n"
                  "       CASE V.MODALIDADE_FRETE WHEN 0 THEN 1 WHEN 1 THEN 2 END MODALIDADE_FRETES\n"
                  "  FROM NORVA_NFE.VW_NFE2 V\n"
                  " WHERE V.ID_NOTA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 2)\n"
                  " ORDER BY V.ID_NOTA_FISCAL"});
  // NOTA has no value until ppGroupHeaderBand2BeforePrint sets it. DVENC is cast to DATE so that
  // the day/month/year mask has a date to work on.
  Declara(Q_RelatorioFatura, {.Sql = "SELECT /*PRG #8110*/ F.*, CAST(F.DVENC AS DATE) DATA_VENCIMENTO\n"
                                     "  FROM NORVA_NFE.VW_FATURA2 F\n"
                                     " WHERE F.ID_NOTA = :NOTA\n"
                                     " ORDER BY F.NDUP"});
  Declara(Q_RelatorioItens,
          {.Sql = "SELECT /*PRG #8110*/ I.*, CAST(I.VALOR_UNITARIO AS NUMERIC) VALOR_UNITARIO_NUMERICO\n"
                  "  FROM NORVA_NFE.VW_ITEM_NFE2 I\n"
                  " WHERE I.ID_NOTA = :NOTA\n"
                  " ORDER BY I.NUMERO_ITEM"});

  Relatorio.Name = "Relatorio";
  Relatorio.PrinterSetup.DocumentName = "Conferência da NF-e";
  Relatorio.DataPipeline = &Q_Relatorio;
  Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
  // Printable width, for rules and for blocks that run to the right edge. Other fields have fixed
  // places that reach 197 mm (152 + 45 for the net weight), so narrower paper or wider margins
  // would push those past the edge while the blocks based on largura shrink.
  const double largura =
      Relatorio.PrinterSetup.PaperWidth - Relatorio.PrinterSetup.MarginLeft - Relatorio.PrinterSetup.MarginRight;

  // The issuer, the document and the entry/exit indicator.
  TppBand& cabecalho = Relatorio.HeaderBand();
  cabecalho.Height = 40;
  // Stays empty here; ConferenciaETransmissao fills it before the preview. The issuer's lines
  // start at 32 mm to clear its width of 30.
  ppImage2 = cabecalho.Add<TppImage>("ppImage2", 0, 0, 30, 22);
  ppImage2->Stretch = true;
  Dado(cabecalho, Q_Relatorio, {"", "NOME_EMIT", 32, 0, 92}, 1, 11, true);
  for (const auto& [campo, top] :
       {std::pair{"ENDERECO_EMITENTE", 8.0}, {"CEP_CIDADE_UF_EMITENTE", 13.0}, {"FONE_EMITENTE", 18.0}})
    Dado(cabecalho, Q_Relatorio, {"", campo, 32, 0, 92}, top, 8);
  Titulo(cabecalho, "CONFERÊNCIA DA NF-e", 126, 1, largura - 126, 10, true, TTextAlign::Center);
  // Legend for the digit in the box beside it; it must agree with the CASE that yields TIPO_NOTA.
  Titulo(cabecalho, "Saída: 1", 128, 8, 30, 8);
  Titulo(cabecalho, "Entrada: 2", 128, 13, 30, 8);
  // The box spans 160 to 172 mm and the digit is centred over the same left and width, so the two
  // have to be moved together.
  auto* caixa = cabecalho.Add<TppShape>("", 160, 7, 12, 11);
  caixa->PenWidth = 0.75;
  Dado(cabecalho, Q_Relatorio, {"", "TIPO_NOTA", 160, 0, 12, "", TTextAlign::Center}, 8.5, 14, true);
  Campos(cabecalho, Q_Relatorio, {{"Nº", "NOTA_SAIDA", 128, 19, 34}, {"Série", "SERIE", 164, 19, 20}});
  Campos(cabecalho, Q_Relatorio,
         {{"CNPJ", "CNPJ_EMITENTE", 0, 28, 38},
          {"Inscrição Estadual", "IE_EMIT", 40, 28, 30},
          {"Natureza da Operação", "NATUREZA_OPERACAO", 72, 28, 52}});
  Titulo(cabecalho, "Chave de Acesso", 126, 28, largura - 126, 6);
  Dado(cabecalho, Q_Relatorio, {"", "CHAVE_ACESSO", 126, 0, largura - 126}, 31, 7);
  cabecalho.Add<TppLine>("", 0, 38, largura, 0.5)->Position = TppLinePosition::Bottom;

  // A page per note: its recipient, instalments, taxes, carrier and volumes.
  TppGroup& nota = Relatorio.AddGroup("ID_NOTA_FISCAL");
  nota.NewPage = true;
  TppBand& ppGroupHeaderBand2 = nota.HeaderBand();
  ppGroupHeaderBand2.Name = "ppGroupHeaderBand2";
  ppGroupHeaderBand2.Height = 92;
  // Opens the instalments of the note about to print; without this the sub-report would not follow
  // the change of note.
  ppGroupHeaderBand2.BeforePrint = [this] { ppGroupHeaderBand2BeforePrint(); };
  Secao(ppGroupHeaderBand2, "DESTINATÁRIO / REMETENTE", 0, largura);
  Campos(ppGroupHeaderBand2, Q_Relatorio,
         {{"Nome / Razão Social", "NOME_DEST", 0, 6, 110},
          {"CNPJ / CPF", "CNPJ_CPF_DESTINATARIO", 112, 6, 45},
          {"Data de Emissão", "DATA_EMISSAO_NOTA", 159, 6, 38, kData},
          {"Endereço", "ENDERECO_DESTINATARIO", 0, 14, 90},
          {"Bairro", "BAIRRO_DEST", 92, 14, 45},
          {"CEP", "CEP_DEST", 139, 14, 18},
          {"Data de Saída", "DATA_SAIDA_NOTA", 159, 14, 38, kData},
          {"Município", "MUNICIPIO_DEST", 0, 22, 70},
          {"Fone", "TELEFONE_DEST", 72, 22, 30},
          {"UF", "UF_DEST", 104, 22, 8},
          {"Inscrição Estadual", "INSCRICAO_ESTADUAL_DEST", 114, 22, 43},
          {"Hora de Saída", "HORA_SAIDA", 159, 22, 38}});
  Secao(ppGroupHeaderBand2, "FATURA", 30, largura);
  Dado(ppGroupHeaderBand2, Q_Relatorio, {"", "DESCRICAO_FATURAMENTO", 0, 0, 60}, 35, 8);
  // Walks Q_RelatorioFatura while the main report stays on the note's row. Its columns are
  // measured from its own left edge at 62 mm, so the due date at 32 lands at 94 mm of the band.
  ppSubReportFatura = ppGroupHeaderBand2.Add<TppSubReport>("ppSubReportFatura", 62, 35, largura - 62, 4);
  ppSubReportFatura->DataPipeline = &Q_RelatorioFatura;
  TppBand& parcela = ppSubReportFatura->DetailBand();
  parcela.Height = 4;
  Dado(parcela, Q_RelatorioFatura, {"", "NDUP", 0, 0, 30}, 0, 8);
  Dado(parcela, Q_RelatorioFatura, {"", "DATA_VENCIMENTO", 32, 0, 25, kData}, 0, 8);
  Dado(parcela, Q_RelatorioFatura, {"", "VDUP", 59, 0, 30, kValor, TTextAlign::Right}, 0, 8);
  Secao(ppGroupHeaderBand2, "CÁLCULO DO IMPOSTO", 41, largura);
  // Six equal columns: at a printable width of 198 mm coluna is 33, so index 5 starts at 165 and
  // is 31 wide, with 2 mm left as a gap.
  const double coluna = largura / 6;
  auto valor = [&](const char* titulo, const char* campo, int i, double top) {
    return TCampoConferencia{titulo, campo, coluna * i, top, coluna - 2, kValor, TTextAlign::Right};
  };
  // The second row leaves index 4 free, which puts the note's total in the last column, right
  // beneath the products' total.
  Campos(ppGroupHeaderBand2, Q_Relatorio,
         {valor("Base de Cálculo do ICMS", "BASE_CALCULO_ICMS", 0, 47), valor("Valor do ICMS", "VALOR_ICMS", 1, 47),
          valor("Base de Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST", 2, 47),
          valor("Valor do ICMS ST", "VALOR_ICMS_ST", 3, 47), valor("Valor do IPI", "VALOR_IPI", 4, 47),
          valor("Valor Total dos Produtos", "TOTAL_PRODUTOS", 5, 47), valor("Valor do Frete", "VALOR_FRETE", 0, 55),
          valor("Valor do Seguro", "VALOR_SEGURO", 1, 55), valor("Desconto", "VALOR_DESCONTO", 2, 55),
          valor("Outras Despesas", "DESPESAS_ACESSORIAS", 3, 55), valor("Valor Total da Nota", "VALOR_TOTAL", 5, 55)});
  Secao(ppGroupHeaderBand2, "TRANSPORTADOR / VOLUMES TRANSPORTADOS", 63, largura);
  Campos(ppGroupHeaderBand2, Q_Relatorio,
         {{"Razão Social", "XNOME_TRANS", 0, 69, 80},
          {"Frete por Conta", "MODALIDADE_FRETES", 82, 69, 24},
          {"Placa do Veículo", "PLACA", 108, 69, 26},
          {"UF", "UF_PLACA", 136, 69, 10},
          {"CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA", 148, 69, 49},
          {"Endereço", "XENDER_TRANS", 0, 77, 80},
          {"Município", "XMUN_TRANS", 82, 77, 52},
          {"UF", "UF_TRANS", 136, 77, 10},
          {"Inscrição Estadual", "IE_TRANS", 148, 77, 49},
          {"Quantidade", "QUANTIDADE_VOLUMES", 0, 85, 24, "###,###,##0"},
          {"Espécie", "ESPECIE_VOLUMES", 26, 85, 40},
          {"Marca", "MARCA", 68, 85, 40},
          {"Peso Bruto", "PESO_BRUTO", 110, 85, 40, kPeso, TTextAlign::Right},
          {"Peso Líquido", "PESO_LIQUIDO", 152, 85, 45, kPeso, TTextAlign::Right}});

  // The note's items.
  TppBand& ppDetailBand2 = Relatorio.DetailBand();
  ppDetailBand2.Name = "ppDetailBand2";
  ppDetailBand2.Height = 14;
  // The main detail band runs once per row of Q_Relatorio. The items come from the sub-report,
  // whose query has to be opened for the current note first.
  ppDetailBand2.BeforePrint = [this] { ppDetailBand2BeforePrint(); };
  Secao(ppDetailBand2, "DADOS DOS PRODUTOS", 0, largura);
  ppSubReportItens = ppDetailBand2.Add<TppSubReport>("ppSubReportItens", 0, 6, largura, 8);
  ppSubReportItens->DataPipeline = &Q_RelatorioItens;
  struct TColunaItem {
    const char* Titulo;
    const char* Campo;
    double Width;
    const char* Formato;
  };
  // The widths add up to 191 mm and must stay within the printable width.
  constexpr TColunaItem kItens[] = {{"Código", "CODIGO_PRODUTO", 12, ""},
                                    {"Descrição", "DESCRICAO", 31, ""},
                                    {"NCM", "NCM", 13, ""},
                                    {"CST", "CST_ICMS", 6, ""},
                                    {"CFOP", "CFOP", 8, ""},
                                    {"Unid.", "UNIDADE_MEDIDA", 8, ""},
                                    {"Quant.", "QUANTIDADE", 15, kQuantidade},
                                    {"Valor Unit.", "VALOR_UNITARIO_NUMERICO", 15, kQuantidade},
                                    {"Valor Total", "TOTAL_ITEM", 15, kValor},
                                    {"Base ICMS", "BASE_CALCULO_ICMS", 15, kValor},
                                    {"Valor ICMS", "VALOR_ICMS", 14, kValor},
                                    {"Alíq. ICMS", "ALIQUOTA_ICMS", 13, "##0.00"},
                                    {"Valor IPI", "VALOR_IPI", 14, kValor},
                                    {"Alíq. IPI", "ALIQUOTA_IPI", 12, "##0.00"}};
  TppBand& titulos = ppSubReportItens->TitleBand();
  titulos.Height = 5;
  TppBand& item = ppSubReportItens->DetailBand();
  item.Height = 4;
  double left = 0;
  // Heading and value share left and width, so the two bands stay in line. With widths 12, 31 and
  // 13 the first columns start at 0, 12 and 43; one millimetre of each width is kept free as a
  // gutter.
  for (const TColunaItem& c : kItens) {
    // The mask also decides the alignment: a numeric column added without one would print on the
    // left like text.
    const TTextAlign alinhamento = *c.Formato ? TTextAlign::Right : TTextAlign::Left;
    Titulo(titulos, c.Titulo, left, 0.5, c.Width - 1, 5.5, true, alinhamento);
    Dado(item, Q_RelatorioItens, {"", c.Campo, left, 0, c.Width - 1, c.Formato, alinhamento}, 0, 6.5);
    left += c.Width;
  }
  titulos.Add<TppLine>("", 0, 4.5, largura, 0.5)->Weight = 0.5;

  // The note's complementary information and the space of the tax authority.
  TppBand& rodape = nota.FooterBand();
  rodape.Height = 40;
  Secao(rodape, "DADOS ADICIONAIS", 2, largura);
  Titulo(rodape, "Informações Complementares", 0, 8, 130, 6);
  TppDBText* complementares = Dado(rodape, Q_Relatorio, {"", "INFORMACOES_COMPLEMENTARES", 0, 0, 128}, 11, 7);
  // The text folds within its 128 mm, clear of the box at 132, and the field grows downwards with
  // it.
  complementares->WordWrap = complementares->Stretch = true;
  Titulo(rodape, "Reservado ao Fisco", 132, 8, largura - 132, 6);
  auto* fisco = rodape.Add<TppShape>("", 132, 11, largura - 132, 26);
  fisco->PenWidth = 0.5;
}

// Reopening makes each print read the rows registered in CLAUSULA_IN at that moment. The query is
// left open, and ConferenciaETransmissao relies on that to learn whether there were notes.
void TF_NFe::RelatorioBeforePrint() {
  Q_Relatorio.Close();
  Q_Relatorio.Open();
}

// Needs Q_Relatorio on the note about to print, since the id comes from its current row. The query
// is closed first because the new parameter takes effect only on reopening. The id travels as a
// double, exact for whole numbers up to 2^53.
void TF_NFe::ppGroupHeaderBand2BeforePrint() {
  Q_RelatorioFatura.Close();
  Q_RelatorioFatura.ParamByName("NOTA").SetAsFloat(Q_Relatorio.FieldByName("ID_NOTA_FISCAL").AsFloat());
  Q_RelatorioFatura.Open();
}

void TF_NFe::ppDetailBand2BeforePrint() {
  Q_RelatorioItens.Close();
  Q_RelatorioItens.ParamByName("NOTA").SetAsFloat(Q_Relatorio.FieldByName("ID_NOTA_FISCAL").AsFloat());
  Q_RelatorioItens.Open();
}

// Both flags must be 1: with ImprimeConferencia at any other value neither the preview nor the
// question appears.
void TF_NFe::ConferenciaETransmissao(const std::string& Ip, const std::string& Porta, int TipoEmissor,
                                     int ImprimeConferencia, int funcaoEmissor) {
  if (funcaoEmissor != 1 || ImprimeConferencia != 1) return;
  // 9. The logo is loaded once; a company without one prints without it.
  Relatorio.DeviceType = TppDeviceType::Screen;
  // Tag marks the logo as tried. It is set before the attempt, so a logo that failed to load is
  // not requested again by this form, and the swallowed exception lets the print go on without it.
  if (ppImage2->Visible && ppImage2->Tag == 0) {
    ppImage2->Tag = 1;
    try {
      if (std::unique_ptr<TBitmap> logotipo = LogotipoEmpresa()) ppImage2->LoadFromBytes(logotipo->Data());
    } catch (const std::exception&) {}
  }
  {
    // The inner block releases the preview before the question below is asked.
    ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
    preview->Execute(Relatorio);
  }
  // 10. Only the web emitter transmits: the question opens its address in the browser.
  if (TipoEmissor != 1 || !Q_Relatorio.Active() || Q_Relatorio.IsEmpty()) return;
  // Reached when the report's query is open and holds notes; a report that has never run leaves it
  // closed, and nothing is asked.
  if (MessageDlg("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // Kept in a variable so that the failure message shows the very address the user has to type.
  const std::string endereco = "http://" + Ip + ":" + Porta + "/norva-nfe/";
  if (!os::ShellOpenUrl(endereco))
    MessageDlg("Não foi possível abrir o navegador. Acesse o emissor em " + endereco, mtInformation, {mbOK});
}
