/*
 * Lists the entry notes that have a stored XML, for a company and a period, and writes the ticked
 * ones as files below the company's base path. Q_Empresa supplies the combo, the path and the
 * CNPJ, and its current row decides which company AbreNotas reads and B_GravaClick exports for.
 * The ticks live in a computed column of the notes query and are kept in memory through cached
 * updates. ExportaXmlNotas sets the company and the dates first, then loads the lists and shows
 * the form modally.
 */
#include "xml_import/U_Nota_Entrada_ExportarXml.h"

#include "core/formato_campos.h"
#include "core/session_routines.h"
#include "core/situation_colours.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/os/replacing_file.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

// This column exists in the query alone, selected as a constant 0, so every reopening of the notes
// starts with nothing ticked.
constexpr const char* CampoMarca = "CHECK";

// Holds the grid's repainting and the current row while the rows are walked.
class TPercorreNotas {
public:
  // The bookmark is taken before the walk moves the cursor, and repainting stops so the grid does
  // not scroll through each row.
  explicit TPercorreNotas(TQuery& q) : q_(q), marca_(q.GetBookmark()) { q_.DisableControls(); }
  // Being a destructor, this also runs when an exception leaves the loop, for instance when a
  // folder cannot be created; the grid would otherwise stay frozen. The row is restored before the
  // controls are enabled, so the grid wakes up at its old position.
  ~TPercorreNotas() {
    if (q_.BookmarkValid(marca_)) q_.GotoBookmark(marca_);
    q_.EnableControls();
  }
  // A copy would enable the controls a second time and break the balance with DisableControls.
  TPercorreNotas(const TPercorreNotas&) = delete;
  TPercorreNotas& operator=(const TPercorreNotas&) = delete;

private:
  // Held by reference, so the query must outlive the guard; the callers use it as a local variable
  // over a member query.
  TQuery& q_;
  TBookmark marca_;
};

// Changes the tick of the current row only. Callers walk the rows under TPercorreNotas, which puts
// the cursor back afterwards.
void Marca(TQuery& q, int valor) {
  q.Edit();
  q.FieldByName(CampoMarca).SetAsInteger(valor);
  q.Post();
}

void CriaPasta(const std::filesystem::path& pasta) {
  std::error_code erro;
  // The overload with an error code reports failure without throwing, and folders that already
  // exist are no error.
  std::filesystem::create_directories(pasta, erro);
  // The second test confirms that the path really is a folder before a file is written into it.
  if (erro || !std::filesystem::is_directory(pasta))
    throw Exception("Não foi possível criar a pasta \"" + pasta.string() + "\".");
}

}  // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  using F = TF_Nota_Entrada_ExportarXml;
  SetName("F_Nota_Entrada_ExportarXml");
  SetCaption("Exportar XML");
  SetWidth(1100);
  SetHeight(560);
  Q_Empresa.DatabaseName = "Data_Base";
  // The added row with code 0 stands for all companies. The notes query reads 0 as "no company
  // filter", and its null path makes B_GravaClick refuse to export. The label puts the code in
  // front of the name, so code 3 shows as "(03)" followed by the name.
  Q_Empresa.SQL.SetText(
      "SELECT /*PRG #1753*/ E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM00') || ') ' || E.RAZAO_SOCIAL\n"
      "       RAZAO_SOCIAL, P.CAMINHO_BASE, E.CGC\n"
      "  FROM NORVA_FIS.EMPRESA E\n"
      "  LEFT JOIN NORVA_FIS.PARAMETRO_LIVROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
      " WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
      "UNION ALL\n"
      "SELECT 0, '<Todas>', NULL, NULL FROM DUAL\n"
      " ORDER BY 2");
  // Ties the path label to the current company row, whichever code moves the cursor.
  Q_Empresa.AfterScroll = Bind(this, &F::Q_EmpresaAfterScroll);
  Q_Nota_Entrada.DatabaseName = "Data_Base";
  // Ticking edits the rows of a joined query with a computed column; cached updates keep those
  // edits in memory instead of sending each one to the database.
  Q_Nota_Entrada.CachedUpdates = true;
  // The inner join with MDE_XMLNFE keeps only notes whose XML is stored, and DOWNLOAD carries its
  // content. The MIN and MAX subqueries pick one title and one manifest event per note, so that
  // several titles or events do not repeat the note in the list. Where the joined fiscal note has
  // EMITENTE 0 the situation text comes from that note, otherwise from the entry note itself. Name
  // and code are the supplier's when its CNPJ is present, else the customer's.
  Q_Nota_Entrada.SQL.SetText(
      "SELECT /*PRG #1753*/ 0 \"CHECK\", N.*,\n"
      "       NVL(M.CODIGO, MC.CODIGO) CODIGO_MODELO_DOCUMENTO,\n"
      "       NVL(M.DESCRICAO, MC.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,\n"
      "       SUBSTR(CASE WHEN NVL(NF.EMITENTE, 1) = 0 THEN NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF')\n"
      "                   ELSE NORVA_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NE') END, 1, 255) DESC_SITUACAO,\n"
      "       SUBSTR(CASE WHEN NVL(NF.EMITENTE, 1) = 0 THEN NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NF.FORMA_EMISSAO, "
      "1))\n"
      "                   ELSE '' END, 1, 255) DESC_FORMA_EMISSAO,\n"
      "       CASE WHEN F.CGC IS NULL THEN C.CODIGO_CLIENTE ELSE F.CODIGO_FORNECEDOR END CODIGO_CLIENTE_FORNECEDOR,\n"
      "       CASE WHEN F.CGC IS NULL THEN C.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END NOME_CLIENTE_FORNECEDOR,\n"
      "       F.CGC CGC_FORNECEDOR,\n"
      "       CASE WHEN NF.ID_NOTA_FISCAL IS NOT NULL\n"
      "            THEN NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI') END CRIACAO,\n"
      "       CASE WHEN N.IMPORTADA = 1 THEN 'Sim' ELSE 'Não' END IMPORTADA_D,\n"
      "       CASE WHEN H.EVENTO IN ('CO', '1') THEN 'Sim/Confirmado' WHEN H.EVENTO IS NOT NULL THEN 'Sim' END MDE,\n"
      "       NORVA_NFE.DESCRICAO_EVENTO_MANIFESTO(H.EVENTO) ULTIMO_EVENTO,\n"
      "       TP.VALOR VALOR_TITULO,\n"
      "       XML.ARQUIVO_XML DOWNLOAD, XML.CHAVE\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  JOIN NORVA_FIS.MDE_XMLNFE XML ON XML.CHAVE = N.CHAVE_ACESSO_NFE\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
      "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
      "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN NORVA_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR =\n"
      "       (SELECT MIN(T2.SEQUENCIAL_TITULO_PAGAR) FROM NORVA_FIN.TITULO_PAGAR T2\n"
      "         WHERE T2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
      "  LEFT JOIN NORVA_NFE.HISTORICO_MANIFESTO H ON H.ID_HISTORICO_MANIFESTO =\n"
      "       (SELECT MAX(H2.ID_HISTORICO_MANIFESTO) FROM NORVA_NFE.HISTORICO_MANIFESTO H2\n"
      "         WHERE H2.CHAVE_ACESSO = N.CHAVE_ACESSO_NFE)\n"
      " WHERE (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
      "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
      "   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
      "                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)\n"
      "   AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
      " ORDER BY N.CODIGO_EMPRESA, N.DATA_ENTRADA, N.SEQUENCIAL_NOTA_ENTRADA");

  // The inherited form brings its own buttons: the one for new records has no use here, and the
  // save button becomes the export, handled in B_GravaClick.
  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Exportar");
  B_Grava->SetHint("Exportar XML para a Caminho configurado nos Parâmetros Fiscais");

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 56});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 4, 200, 16}, .Caption = "E&mpresa"});
  // The list holds names alone. A choice is turned back into a company by its position, so the
  // items must keep the order of Q_Empresa.
  Combo_Empresa = Add<TComboBox>(this, "Combo_Empresa",
                                 {.Parent = Panel1,
                                  .Bounds = {8, 22, 320, 24},
                                  .Style = csDropDownList,
                                  .OnChange = Bind(this, &F::Combo_EmpresaCloseUp)});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {340, 4, 200, 16}, .Caption = "Período Entrada"});
  DataInicialEd = Add<TDateEdit>(this, "DataInicialEd",
                                 {.Parent = Panel1,
                                  .Bounds = {340, 22, 100, 24},
                                  .OnChange = Bind(this, &F::DataInicialEdPropertiesEditValueChanged)});
  DataFinalEd = Add<TDateEdit>(this, "DataFinalEd",
                               {.Parent = Panel1,
                                .Bounds = {446, 22, 100, 24},
                                .OnChange = Bind(this, &F::DataFinalEdPropertiesEditValueChanged)});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {560, 4, 200, 16}, .Caption = "Caminho"});
  lbCaminho = Add<TLabel>(this, "lbCaminho", {.Parent = Panel1, .Bounds = {560, 26, 400, 16}});

  Panel2 = Add<TPanel>(this, "Panel2", {.Align = alBottom, .Height = 40});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = Panel2, .Bounds = {8, 12, 60, 16}, .Caption = "Legenda:"});
  // The legend labels are more than decoration: FormShow gives them their colours and the grid's
  // drawing handler takes the row colours from them.
  lblAbertas = Add<TLabel>(this, "lblAbertas", {.Parent = Panel2, .Bounds = {72, 12, 60, 16}, .Caption = "Abertas"});
  lblDivergentes =
      Add<TLabel>(this, "lblDivergentes", {.Parent = Panel2, .Bounds = {136, 12, 80, 16}, .Caption = "Divergentes"});
  lblCanceladas =
      Add<TLabel>(this, "lblCanceladas", {.Parent = Panel2, .Bounds = {220, 12, 80, 16}, .Caption = "Canceladas"});
  lblFechadas =
      Add<TLabel>(this, "lblFechadas", {.Parent = Panel2, .Bounds = {304, 12, 70, 16}, .Caption = "Fechadas"});
  lblAdvertencias =
      Add<TLabel>(this, "lblAdvertencias", {.Parent = Panel2, .Bounds = {378, 12, 90, 16}, .Caption = "Advertências"});
  lblDenegadas =
      Add<TLabel>(this, "lblDenegadas", {.Parent = Panel2, .Bounds = {472, 12, 80, 16}, .Caption = "Denegadas"});
  b_SelecionarTodos = Add<TButton>(this, "b_SelecionarTodos",
                                   {.Parent = Panel2,
                                    .Bounds = {640, 6, 130, 28},
                                    .Caption = "Selecionar Todos",
                                    .OnClick = Bind(this, &F::b_SelecionarTodosClick)});
  b_DesmarcarTodos = Add<TButton>(this, "b_DesmarcarTodos",
                                  {.Parent = Panel2,
                                   .Bounds = {776, 6, 130, 28},
                                   .Caption = "Desmarcar Todos",
                                   .OnClick = Bind(this, &F::b_DesmarcarTodosClick)});
  b_InverterSelecao = Add<TButton>(this, "b_InverterSelecao",
                                   {.Parent = Panel2,
                                    .Bounds = {912, 6, 130, 28},
                                    .Caption = "Inverter Seleção",
                                    .OnClick = Bind(this, &F::b_InverterSelecaoClick)});

  grd_NotasEntrada = Add<TDBGrid>(this, "grd_NotasEntrada", {.Align = alClient, .DataSource = &DS_Nota_Entrada});
  grd_NotasEntrada->OnDrawColumnCell = Bind(this, &F::view_NotasEntradaCustomDrawCell);
  // The first column is edited as a check box over the computed 0/1 field. SITUACAO is hidden as a
  // column, yet its value still picks each row's colour, because the drawing handler reads it from
  // the query.
  SetColumns(grd_NotasEntrada,
             {
                 {.FieldName = "CHECK", .Title = " ", .Width = 24, .Editor = ceCheckBox},
                 {.FieldName = "CODIGO_EMPRESA", .Title = "Emp.", .Width = 40, .ReadOnly = true},
                 {.FieldName = "CODIGO_MODELO_DOCUMENTO", .Title = "Mod.", .Width = 40, .ReadOnly = true},
                 {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40, .ReadOnly = true},
                 {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
                 {.FieldName = "NOTA_ENTRADA", .Title = "Documento", .Width = 70, .ReadOnly = true},
                 {.FieldName = "DESC_SITUACAO", .Title = "Situação", .Width = 90, .ReadOnly = true},
                 {.FieldName = "DESC_FORMA_EMISSAO", .Title = "Modo", .Width = 90, .ReadOnly = true},
                 {.FieldName = "SEQUENCIAL_CATEGORIA_ENTRADA", .Title = "Categoria", .Width = 60, .ReadOnly = true},
                 {.FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Title = "Remetente", .Width = 70, .ReadOnly = true},
                 {.FieldName = "NOME_CLIENTE_FORNECEDOR", .Title = "Razão Social", .Width = 200, .ReadOnly = true},
                 {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 75, .ReadOnly = true},
                 {.FieldName = "DATA_ENTRADA", .Title = "Entrada", .Width = 75, .ReadOnly = true},
                 {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90, .ReadOnly = true},
                 {.FieldName = "CHAVE_ACESSO_NFE", .Title = "Chave de Acesso", .Width = 290, .ReadOnly = true},
                 {.FieldName = "CRIACAO", .Title = "Criação", .Width = 140, .ReadOnly = true},
                 {.FieldName = "IMPORTADA_D", .Title = "Importada", .Width = 60, .ReadOnly = true},
                 {.FieldName = "SITUACAO", .ReadOnly = true, .Visible = false},
                 {.FieldName = "SEQUENCIAL_NOTA_ENTRADA", .ReadOnly = true, .Visible = false},
                 {.FieldName = "ULTIMO_EVENTO", .Title = "MDe", .Width = 150},
                 {.FieldName = "MDE", .ReadOnly = true, .Visible = false},
             });
  grd_NotasEntrada->SetOptions(grd_NotasEntrada->Options() - dgIndicator);
}

void TF_Nota_Entrada_ExportarXml::FormShow(TObject* Sender) {
  // The inherited handler runs first, and the legend colours are applied on top of whatever it
  // sets up.
  TF_DetailGrid5::FormShow(Sender);
  // The legend takes the colours the list gives its situation boxes.
  const std::pair<TLabel*, const char*> legenda[] = {{lblAbertas, "D"},     {lblAdvertencias, "V"},
                                                     {lblDivergentes, "I"}, {lblCanceladas, "C"},
                                                     {lblDenegadas, "R"},   {lblFechadas, "F"}};
  // One query object serves all the labels; it is closed and opened again with a new parameter for
  // each code.
  TQuery cores("SP_DESCRICAO_SITUACAO_TELAS");
  cores.DatabaseName = "Data_Base";
  cores.SQL.SetText("SELECT COR_LABEL FROM NORVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO)");
  for (const auto& [rotulo, codigo] : legenda) {
    cores.Close();
    cores.ParamByName("SITUACAO").SetAsString(codigo);
    cores.Open();
    rotulo->Font()->SetColor(CorPeloNome(cores.FieldByName("COR_LABEL").AsString()));
  }
}

// Fills the combo in the query's own order, which makes item i the record i + 1. The walk ends
// past the last company, so whoever calls this must position Q_Empresa again.
void TF_Nota_Entrada_ExportarXml::PreencheEmpresas() {
  TStringList nomes;
  for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
    nomes.Add(Q_Empresa.FieldByName("RAZAO_SOCIAL").AsString());
  Combo_Empresa->SetItems(std::move(nomes));
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados() {
  // 1.
  Q_Empresa.Close();
  Q_Empresa.Open();
  PreencheEmpresas();
  // Starts at the company in EmpresaLista, or at the first row when that company is not among
  // those the user may see.
  if (!Q_Empresa.Locate("CODIGO_EMPRESA", Variant(static_cast<double>(EmpresaLista)))) Q_Empresa.First();
  // RecNo counts from 1 and the combo from 0, so the third company is item 2.
  Combo_Empresa->SetItemIndex(Q_Empresa.RecNo() - 1);
  lbCaminho->SetCaption(Q_Empresa.FieldByName("CAMINHO_BASE").AsString());
  // 2.
  AbreNotas();
}

// Reads the notes for the current row of Q_Empresa and the two dates, so the company must be
// positioned and the dates readable before the call. Closing the query discards the ticks made so
// far.
void TF_Nota_Entrada_ExportarXml::AbreNotas() {
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  // The time of day is cut off, so the limits are whole days.
  Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDateTime(std::floor(DataInicialEd->Date()));
  Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDateTime(std::floor(DataFinalEd->Date()));
  Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp(TObject*) {
  const int indice = Combo_Empresa->ItemIndex();
  // Without a chosen item, or before the companies are loaded, there is no row to move to.
  if (indice < 0 || !Q_Empresa.Active()) return;
  Q_Empresa.First();
  // From the first record, the item's index is exactly the number of steps: item 0 stays there,
  // item 2 moves to the third. The path label follows through Q_EmpresaAfterScroll.
  Q_Empresa.MoveBy(indice);
  AbreNotas();
}

void TF_Nota_Entrada_ExportarXml::Q_EmpresaAfterScroll(TDataSet& DataSet) {
  lbCaminho->SetCaption(DataSet.FieldByName("CAMINHO_BASE").AsString());
}

// A date being typed is not a date yet: the notes are read again once it is one.
void TF_Nota_Entrada_ExportarXml::DataInicialEdPropertiesEditValueChanged(TObject*) {
  // Dates changed before the companies are first loaded read nothing; the opening call to
  // AtualizaDados does that once everything is set.
  if (!Q_Empresa.Active()) return;
  try {
    // The results are dropped on purpose: the calls serve to raise EConvertError while either date
    // is incomplete.
    DataInicialEd->Date();
    DataFinalEd->Date();
  } catch (const EConvertError&) {
    return;
  }
  AtualizaDados();
}

void TF_Nota_Entrada_ExportarXml::DataFinalEdPropertiesEditValueChanged(TObject* Sender) {
  // Either date changes the same period, so both edits share one reaction.
  DataInicialEdPropertiesEditValueChanged(Sender);
}

void TF_Nota_Entrada_ExportarXml::MarcaTodas(int Valor) {
  if (!Q_Nota_Entrada.Active()) return;
  // The local guard covers the loop and gives the current row back on return.
  TPercorreNotas percorre(Q_Nota_Entrada);
  for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next()) Marca(Q_Nota_Entrada, Valor);
}

// A tick of 1 becomes 0 and any other value becomes 1.
void TF_Nota_Entrada_ExportarXml::InverteMarcacao() {
  if (!Q_Nota_Entrada.Active()) return;
  TPercorreNotas percorre(Q_Nota_Entrada);
  for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next())
    Marca(Q_Nota_Entrada, Q_Nota_Entrada.FieldByName(CampoMarca).AsInteger() == 1 ? 0 : 1);
}

// Walks all the rows, because the ticks are stored nowhere else. A closed query counts as 0, and
// that makes B_GravaClick stop with its first message.
int TF_Nota_Entrada_ExportarXml::ContaMarcadas() {
  if (!Q_Nota_Entrada.Active()) return 0;
  TPercorreNotas percorre(Q_Nota_Entrada);
  int marcadas = 0;
  for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next())
    if (Q_Nota_Entrada.FieldByName(CampoMarca).AsString() == "1") ++marcadas;
  return marcadas;
}

void TF_Nota_Entrada_ExportarXml::b_SelecionarTodosClick(TObject*) { MarcaTodas(1); }
void TF_Nota_Entrada_ExportarXml::b_DesmarcarTodosClick(TObject*) { MarcaTodas(0); }
void TF_Nota_Entrada_ExportarXml::b_InverterSelecaoClick(TObject*) { InverteMarcacao(); }

// Checks for ticked notes, for a configured path and for the user's consent, in that order, before
// anything is written to disk. Then each ticked note becomes one file.
void TF_Nota_Entrada_ExportarXml::B_GravaClick(TObject*) {
  // 1.
  if (ContaMarcadas() == 0) {
    Application->MessageBox("Não há notas fiscais selecionadas.", "Informação", MB_ICONINFORMATION | MB_OK);
    return;
  }
  // 2.
  if (Q_Empresa.FieldByName("CAMINHO_BASE").IsNull()) {
    // This also stops an export with "<Todas>" selected, since that row has no path; one company
    // with a path has to be chosen.
    Application->MessageBox("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais.",
                            "Informação", MB_ICONINFORMATION | MB_OK);
    return;
  }
  // 3.
  if (MessageDlg("Deseja exportar o arquivo XML das Notas selecionadas?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // 4. A stored CNPJ with "/" nests folders: existing trees are laid out so.
  const std::string base = Q_Empresa.FieldByName("CAMINHO_BASE").AsString();
  // Path and CNPJ are read once from the company row and apply to all files of this run.
  const std::string cgc = Q_Empresa.FieldByName("CGC").AsString();
  {
    // The inner block ends the guard's life before the closing message, so the grid is live again
    // and back on its row while the box is open.
    TPercorreNotas percorre(Q_Nota_Entrada);
    for (Q_Nota_Entrada.First(); !Q_Nota_Entrada.Eof(); Q_Nota_Entrada.Next()) {
      if (Q_Nota_Entrada.FieldByName(CampoMarca).AsInteger() == 1) {
        const TDateTime entrada = Q_Nota_Entrada.FieldByName("DATA_ENTRADA").AsDateTime();
        // The folder follows the entry date, not the issue date: a note entered in March 2024 goes
        // to base/CNPJ/2024-03, in a file named NF plus its access key plus .xml.
        const std::filesystem::path pasta =
            base + "/" + cgc + "/" + FormatDateTime("yyyy", entrada) + "-" + FormatDateTime("mm", entrada);
        const std::filesystem::path arquivo = pasta / ("NF" + Q_Nota_Entrada.FieldByName("CHAVE").AsString() + ".xml");
        // The month's folder may not exist yet, and the write needs it. A failure raises here and
        // ends the export before this note's tick is removed.
        CriaPasta(pasta);
        // A file already there stays; the folder is shared, so a link at the name is never followed.
        os::GravaArquivoExclusivo(arquivo, Q_Nota_Entrada.FieldByName("DOWNLOAD").AsString(), false);
      }
      // The tick goes only after the note was handled. If an error interrupts the run, the notes
      // not yet written keep their ticks and a second export carries on with them.
      Marca(Q_Nota_Entrada, 0);
    }
  }
  // 5.
  Application->MessageBox("Arquivos exportados com sucesso no caminho \"" + base + "\"!", "Informação",
                          MB_ICONINFORMATION | MB_OK);
}

void TF_Nota_Entrada_ExportarXml::view_NotasEntradaCustomDrawCell(TObject*, const TRect& Rect, int DataCol,
                                                                  TColumn* Column, TGridDrawState State) {
  TCanvas* canvas = grd_NotasEntrada->Canvas();
  // The canvas keeps its settings from cell to cell, so colour and style are reset first;
  // otherwise one row's colour would spread to the next.
  canvas->Font()->SetColor(clBlack);
  canvas->Font()->SetStyle({});
  if (Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty()) {
    const std::string situacao = Q_Nota_Entrada.FieldByName("SITUACAO").AsString();
    const std::pair<const char*, TLabel*> cores[] = {{"D", lblDivergentes},  {"A", lblAbertas},    {"F", lblFechadas},
                                                     {"V", lblAdvertencias}, {"C", lblCanceladas}, {"R", lblDenegadas}};
    // Takes the colour from the matching legend label, which keeps legend and rows in agreement. A
    // situation without an entry in the table stays black.
    for (const auto& [letra, rotulo] : cores)
      if (situacao == letra) canvas->Font()->SetColor(rotulo->Font()->Color());
  }
  // Applied after the situation colour so that the selected row stays readable, white on navy,
  // whatever its situation.
  if (State.Contains(gdSelected)) {
    canvas->Brush()->SetColor(clNavy);
    canvas->Font()->SetColor(clWhite);
  }
  grd_NotasEntrada->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Opens the export screen for the calling company and returns once the user closes it. The form is
// held by a local pointer and there is no open window to hand back, hence the null result.
TForm* ExportaXmlNotas(const TArgumentosChamada& a) {
  ComponentPtr<TF_Nota_Entrada_ExportarXml> f = MakeComponent<TF_Nota_Entrada_ExportarXml>(a.Owner);
  f->EmpresaLista = a.Empresa;
  // The grid's amounts take their display formats at every opening: a period or company
  // chosen opens the list again with fields of its own.
  f->Q_Nota_Entrada.AfterOpen = [](TDataSet& notas) { FormataCamposSemFormato(notas); };
  // The server's date is used, so a wrong clock on the workstation does not shift the period. Both
  // limits get the same day, and the first list shows today's entries.
  const TDateTime hoje = std::floor(DataHoraServidor());
  f->DataInicialEd->SetDate(hoje);
  f->DataFinalEd->SetDate(hoje);
  // Has to come after EmpresaLista, the AfterOpen handler and the dates, because it opens the
  // notes with all three.
  f->AtualizaDados();
  f->ShowModal();
  return nullptr;
}
