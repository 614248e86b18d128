/*
 * Shows one NF-e with the events stored for it, fetches further events from the document server
 * and saves the XML of the marked ones to a folder. ConsultaEventosNFe is the way in: it keeps the
 * note's ID, opens both queries and runs the form modally. A search adds the events whose handle
 * is not yet in the table and reopens the grid's query. Marks live only in the cached CHECK column
 * of that query, where the selection buttons write them and the export reads them.
 */
#include "sister_receipt/U_Consultar_Eventos_NFe.h"

#include "sister_receipt/eventos_nfe_resposta.h"

#include "core/caminhos_edoc.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/servidor_edoc.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/os/replacing_file.h"
#include "platform/os/shell.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <fstream>

namespace {

// One selection per kind of installation (Paraguay's code 5860, any other), so the NF-e comes
// once whichever the company's country.
std::string SelecaoNFe(const char* pais) {
  // The condition is pasted as is after the last AND, so it must be a complete SQL test. It comes
  // from the fixed texts below, while the note's ID goes in as a parameter.
  return std::string(
             "SELECT /*PRG# 8995*/ NF.ID_NOTA_FISCAL, CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN 'Saída' ELSE 'Entrada' END "
             "TIPO,\n"
             "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.CHAVE_ACESSO, NF.ID_ENTIDADE_DEST, NF.NOME_DEST, "
             "NF.DATA_EMISSAO,\n"
             "       NF.VALOR_TOTAL, NF.SITUACAO, NF.FORMA_EMISSAO, NF.TIPO_DOCUMENTO, NF.CODIGO_EMPRESA, "
             "NF.SEQUENCIAL_NOTA,\n"
             "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,\n"
             "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,\n"
             "       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') PROTOCOLO,\n"
             "       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY "
             "HH24:MI:SS')\n"
             "         PROTOCOLO_CANCELAMENTO,\n"
             "       NF.USUARIO_CRIACAO, NF.USUARIO_CANCELAMENTO, V.CNPJ_EMIT,\n"
             "       NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(NF.ID_NOTA_FISCAL) LINHA_DIGITAVEL\n"
             "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
             "  JOIN NORVA_NFE.VW_NFE2 V ON V.ID_NOTA = NF.ID_NOTA_FISCAL\n"
             " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
             "   AND ") +
         pais;
}

// The two conditions exclude each other. With country 5860 only the first half returns the note;
// with any other code only the second does. With no code at all, the first comparison is null and
// fails, while NVL turns the null into 0 and lets the second half through. UNION ALL therefore
// cannot repeat the note.
const std::string kSqlNFe = SelecaoNFe("(SELECT MAX(CODIGO_PAIS_EMPRESA) FROM NORVA.CONFIG_NORVA) = 5860") +
                            "\nUNION ALL\n" +
                            SelecaoNFe("NVL((SELECT MAX(CODIGO_PAIS_EMPRESA) FROM NORVA.CONFIG_NORVA), 0) <> 5860");

// CHECK is no table column but a constant 0, so each opening starts with nothing marked. It is
// quoted because the word is reserved in Oracle.
constexpr const char* kSqlEventos =
    "SELECT /*PRG# 8995*/ 0 \"CHECK\", E.ID_NOTA_FISCAL_EVENTOS, E.ID_NOTA_FISCAL, E.HANDLE_EDOC, E.DATA_HORA, "
    "E.TIPO,\n"
    "       E.PROTOCOLO, E.SITUACAO, E.MOTIVO, E.XML\n"
    "  FROM NORVA_NFE.NOTA_FISCAL_EVENTOS E\n"
    " WHERE E.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY E.ID_NOTA_FISCAL_EVENTOS";

// Company 0 is replaced by the one GET_EMPRESA returns; any other number is used as it is. The
// outer join to the state keeps the parameters row even when the company's state finds no match,
// leaving time zone and UF null. The XML_ prefix is the one the configuration readers below are
// given.
constexpr const char* kSqlParametrosEDoc =
    "SELECT /*PRG# 8995*/ P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA,\n"
    "       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, NORVA.SO_NUMERO(E.CGC) CNPJ,\n"
    "       P.IDENTIFICACAO_AMBIENTE_NFE, ES.FUSO_HORARIO, ES.UF\n"
    "  FROM NORVA_NFE.PARAMETROS P\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = E.UF\n"
    " WHERE P.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA, 0, NORVA.PKG_NORVA.GET_EMPRESA, :CODIGO_EMPRESA)";

constexpr TColor kCorLinhaAlternada = 16053492;  // red 244, green 244, blue 244

}  // namespace

// Declares the queries first and then builds the controls from top to bottom: toolbar, note
// fields, cancellation box, event grid. The data-bound controls point to the form's own data
// sources, DS_NFe and DS_Eventos.
TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(TComponent* AOwner) : TForm(AOwner) {
  using F = TF_Consultar_Eventos_NFe;
  SetName("F_Consultar_Eventos_NFe");
  SetCaption("Consultar Eventos NF-e");
  SetBounds(0, 0, 1000, 600);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);

  Declara(Q_NFe, {.Sql = kSqlNFe});
  AddFields(Q_NFe, {{.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"},
                    {.Name = "DATA_EMISSAO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"}});
  // Cached updates make the constant CHECK column editable: a posted mark stays in memory, and
  // this code does not apply it to the database. The two handlers keep the grid from adding or
  // removing rows.
  Declara(Q_Eventos, {.Sql = kSqlEventos,
                      .CachedUpdates = true,
                      .BeforeInsert = Bind(this, &F::Q_EventosBeforeInsert),
                      .BeforeDelete = Bind(this, &F::Q_EventosBeforeDelete)});
  AddFields(Q_Eventos, {{.Name = "DATA_HORA", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"}});
  Declara(Q_ParametrosEDoc, {.Sql = kSqlParametrosEDoc});

  ToolBar1 = Add<TToolBar>(this, "ToolBar1", {.Align = alTop, .Height = 42});
  // The member names do not match what the buttons do: B_Visualiza closes the form, B_Imprime
  // searches for events and B_Exportar saves the XML files.
  AddToolButtons(
      this, ToolBar1, {.Width = 90, .Height = 38},
      {{&B_Visualiza, "B_Visualiza", "&Sair", Bind(this, &F::B_VisualizaClick), "Fechar a tela"},
       {&B_Imprime, "B_Imprime", "&Localizar", Bind(this, &F::B_ImprimeClick), "Localizar eventos da NF-e"},
       {&B_Exportar, "B_Exportar", "&Baixar XML", Bind(this, &F::B_ExportarClick), "Baixar e exportar o arquivo XML"}});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 170, .BevelOuter = bvNone});
  // One row per read-only field. Edit holds the address of the form's member, so the loop below
  // can store the control it creates there; a new field needs one row here and its column in the
  // note's query.
  struct Campo {
    TDBEdit** Edit;
    const char* Nome;
    const char* Rotulo;
    const char* Campo;
    TBounds Onde;
  };
  const Campo campos[] = {
      {&DBEdit1, "DBEdit1", "ID", "ID_NOTA_FISCAL", {8, 22, 90, 23}},
      {&DBEdit2, "DBEdit2", "Tipo", "TIPO", {106, 22, 80, 23}},
      {&DBEdit3, "DBEdit3", "Documento", "NUMERO_DOCUMENTO", {194, 22, 100, 23}},
      {&DBEdit4, "DBEdit4", "Chave de Acesso", "CHAVE_ACESSO", {302, 22, 360, 23}},
      {&DBEdit5, "DBEdit5", "Entidade", "ID_ENTIDADE_DEST", {8, 68, 90, 23}},
      {&DBEdit6, "DBEdit6", "Razão Social", "NOME_DEST", {106, 68, 376, 23}},
      {&DBEdit7, "DBEdit7", "Data Emissão", "DATA_EMISSAO", {490, 68, 90, 23}},
      {&DBEdit8, "DBEdit8", "Valor", "VALOR_TOTAL", {588, 68, 110, 23}},
      {&DBEdit9, "DBEdit9", "Situação", "SITUACAO_NOTA", {8, 114, 160, 23}},
      {&DBEdit10, "DBEdit10", "Modo", "MODO", {176, 114, 150, 23}},
      {&DBEdit11, "DBEdit11", "Protocolo", "PROTOCOLO", {334, 114, 250, 23}},
      {&DBEdit12, "DBEdit12", "Feito por", "USUARIO_CRIACAO", {592, 114, 106, 23}},
  };
  for (const Campo& c : campos) {
    // The label sits 17 pixels above its edit and is 16 high: for an edit at 22 it runs from 5 to
    // 21, which leaves one free pixel.
    Add<TLabel>(this, std::string("lbl") + c.Nome,
                {.Parent = Panel1, .Bounds = {c.Onde.Left, c.Onde.Top - 17, c.Onde.Width, 16}, .Caption = c.Rotulo});
    *c.Edit = Add<TDBEdit>(
        this, c.Nome,
        {.Parent = Panel1, .Bounds = c.Onde, .ReadOnly = true, .DataSource = &DS_NFe, .DataField = c.Campo});
  }
  GroupBox1 =
      Add<TGroupBox>(this, "GroupBox1", {.Parent = Panel1, .Bounds = {712, 4, 270, 140}, .Caption = " Cancelamento "});
  Add<TLabel>(this, "lblDBEdit13", {.Parent = GroupBox1, .Bounds = {10, 20, 100, 16}, .Caption = "Protocolo"});
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13",
                          {.Parent = GroupBox1,
                           .Bounds = {10, 38, 250, 23},
                           .ReadOnly = true,
                           .DataSource = &DS_NFe,
                           .DataField = "PROTOCOLO_CANCELAMENTO"});
  Add<TLabel>(this, "lblDBEdit14", {.Parent = GroupBox1, .Bounds = {10, 70, 100, 16}, .Caption = "Feito por"});
  DBEdit14 = Add<TDBEdit>(this, "DBEdit14",
                          {.Parent = GroupBox1,
                           .Bounds = {10, 88, 150, 23},
                           .ReadOnly = true,
                           .DataSource = &DS_NFe,
                           .DataField = "USUARIO_CANCELAMENTO"});

  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Align = alClient, .Caption = "Eventos vinculados à NF-e"});
  Panel2 = Add<TPanel>(this, "Panel2", {.Parent = GroupBox2, .Align = alBottom, .Height = 30, .BevelOuter = bvNone});
  sbSelecionarTodos = Add<TSpeedButton>(this, "sbSelecionarTodos",
                                        {.Parent = Panel2,
                                         .Bounds = {4, 3, 120, 24},
                                         .Caption = "Selecionar Todos",
                                         .Hint = "Selecionar Todos",
                                         .Flat = true,
                                         .OnClick = Bind(this, &F::sbSelecionarTodosClick)});
  sbDesmarcarTodos = Add<TSpeedButton>(this, "sbDesmarcarTodos",
                                       {.Parent = Panel2,
                                        .Bounds = {128, 3, 120, 24},
                                        .Caption = "Desmarcar Todos",
                                        .Hint = "Desmarcar Todos",
                                        .Flat = true,
                                        .OnClick = Bind(this, &F::sbDesmarcarTodosClick)});
  sbInverterSelecao = Add<TSpeedButton>(this, "sbInverterSelecao",
                                        {.Parent = Panel2,
                                         .Bounds = {252, 3, 120, 24},
                                         .Caption = "Inverter Seleção",
                                         .Hint = "Inverter Seleção",
                                         .Flat = true,
                                         .OnClick = Bind(this, &F::sbInverterSelecaoClick)});
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Parent = GroupBox2,
                          .Align = alClient,
                          .DataSource = &DS_Eventos,
                          .OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell)});
  // Only the CHECK column can be edited. Its checked and unchecked texts must stay "1" and "0",
  // the values Marca writes and the export tests.
  SetColumns(DBGrid1, {{.FieldName = "CHECK",
                        .Title = " ",
                        .Width = 28,
                        .Editor = ceCheckBox,
                        .ValueChecked = "1",
                        .ValueUnchecked = "0",
                        .OnChange = Bind(this, &F::checkChange)},
                       {.FieldName = "DATA_HORA", .Title = "Data Hora", .Width = 90, .ReadOnly = true},
                       {.FieldName = "TIPO", .Title = "Evento", .Width = 200, .ReadOnly = true},
                       {.FieldName = "PROTOCOLO", .Title = "Protocolo", .Width = 130, .ReadOnly = true},
                       {.FieldName = "SITUACAO", .Title = "Situação", .Width = 120, .ReadOnly = true},
                       {.FieldName = "MOTIVO", .Title = "Retorno SEFAZ", .Width = 360, .ReadOnly = true}});

  SelecionaPasta = Add<TOpenDialog>(this, "SelecionaPasta");
  SelecionaPasta->SetTitle("Selecione a pasta de destino");
  // With this option the dialog returns a folder, which the export takes from FileName as its
  // destination.
  SelecionaPasta->Options = {ofPickFolder};
}

// Loads the note and its events, then blocks until the form closes. Each query is closed before
// its parameter changes, so reopening it reads the new note.
void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal) {
  // Kept for the search, which needs the ID both to look for known events and to insert new ones.
  idNotaFiscal_ = id_nota_fiscal;
  Q_NFe.Close();
  Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
  Q_NFe.Open();
  Q_Eventos.Close();
  Q_Eventos.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
  Q_Eventos.Open();
  ShowModal();
}

void TF_Consultar_Eventos_NFe::B_VisualizaClick(TObject*) {
  Q_NFe.Close();
  Q_Eventos.Close();
  Close();
}

// Reads the server settings of the current company and reports whether they are complete. The
// caller must stop on false: the user has already been warned and e_delimitador has not been
// renewed.
bool TF_Consultar_Eventos_NFe::CarregaParametros() {
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
  Q_ParametrosEDoc.Open();
  if (const auto faltando = ConfiguracoesFaltando(Q_ParametrosEDoc, "XML_", TFaltaConfiguracao::Nula);
      !faltando.empty()) {
    // Only the first missing setting is named; the next one shows on the following attempt.
    MessageDlg(faltando.front(), mtWarning, {mbOK});
    return false;
  }
  e_delimitador = Texto(Q_ParametrosEDoc, "EDOC_DELIMITADOR");
  return true;
}

// Asks the server for the events of the note's access key and stores the new ones. A missing
// setting, an exception answer, a failed request or an empty result each ends with a message
// before the table is touched.
void TF_Consultar_Eventos_NFe::B_ImprimeClick(TObject*) {
  if (!CarregaParametros()) return;
  THourGlass ampulheta;
  TConfiguracaoEDoc c = ConfiguracaoEDoc(Q_ParametrosEDoc, "XML_");
  // Set before the configuration is moved into the server object, which is local and lasts for
  // this one search.
  c.Delimitador = e_delimitador;
  const TServidorEDoc servidor(std::move(c));
  ServerURL = servidor.Endereco();
  std::string resposta;
  try {
    const TRespostaEDoc lida =
        servidor.Get(CaminhoEDoc("nfe/consulta/eventos", {{"chave", Texto(Q_NFe, "CHAVE_ACESSO")}}));
    // An exception the server reports in its answer comes as a warning with its text; one raised
    // by the request itself goes to the catch below as an error.
    if (lida.Excecao()) {
      MessageDlg("Ocorreu um erro ao executar consulta: \"" + lida.Texto() + "\"", mtWarning, {mbOK});
      return;
    }
    resposta = lida.Texto();
  } catch (const std::exception& e) {
    MessageDlg(std::string("Erro ao executar consulta:") + e.what(), mtError, {mbOK});
    return;
  }
  TStringList linhas;
  linhas.SetText(resposta);
  // The server tells "no events" by this sentence, so it has to be caught before the lines are
  // read as events.
  if (resposta.find("Nenhum registro encontrado") != std::string::npos) {
    MessageDlg("Nenhum registro encontrado.", mtInformation, {mbOK});
    return;
  }
  // Every second line is read: an answer of five lines gives events from indexes 0, 2 and 4.
  for (int i = 0; i < linhas.Count(); i += 2) {
    const TEventoNFe evento = LeEventoNFe(linhas[i], e_delimitador);
    // The note and the server's handle identify an event, so repeating a search inserts only what
    // is new. If three events come and two are stored, one row is added.
    auto existe = Consulta(
        "SELECT /*PRG# 8995*/ COUNT(1) QTDE FROM NORVA_NFE.NOTA_FISCAL_EVENTOS\n"
        " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND HANDLE_EDOC = :HANDLE_EDOC",
        {{"ID_NOTA_FISCAL", Variant(idNotaFiscal_)}, {"HANDLE_EDOC", Variant(evento.Handle)}});
    if (Inteiro(*existe, "QTDE") > 0) continue;
    std::unique_ptr<TQuery> insere = NovaConsulta(
        "INSERT /*PRG# 8995*/ INTO NORVA_NFE.NOTA_FISCAL_EVENTOS (ID_NOTA_FISCAL_EVENTOS, ID_NOTA_FISCAL, "
        "HANDLE_EDOC,\n"
        "  DATA_HORA, TIPO, PROTOCOLO, SITUACAO, MOTIVO, XML)\n"
        "VALUES (:ID_NOTA_FISCAL_EVENTOS, :ID_NOTA_FISCAL, :HANDLE_EDOC, :DATA_HORA, :TIPO, :PROTOCOLO, :SITUACAO,\n"
        "  :MOTIVO, :XML)");
    insere->ParamByName("ID_NOTA_FISCAL_EVENTOS").SetAsFloat(ProximaSequencia("NORVA_NFE.SQ_NOTA_FISCAL_EVENTOS"));
    insere->ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNotaFiscal_);
    insere->ParamByName("HANDLE_EDOC").SetAsFloat(evento.Handle);
    insere->ParamByName("DATA_HORA").SetAsDateTime(evento.Data);
    insere->ParamByName("TIPO").SetAsString(evento.Tipo);
    insere->ParamByName("PROTOCOLO").SetAsString(evento.Protocolo);
    insere->ParamByName("SITUACAO").SetAsString(evento.Situacao);
    insere->ParamByName("MOTIVO").SetAsString(evento.Motivo);
    insere->ParamByName("XML").SetAsBlob(evento.Xml);
    // Runs through a query of its own, so the handler that stops inserts on Q_Eventos does not
    // interfere.
    insere->ExecSQL();
  }
  // Shows the rows just stored; marks made before the search are lost, as CHECK starts again from
  // 0.
  Q_Eventos.Close();
  Q_Eventos.Open();
}

// Sets the mark on all events: 1 marks, 0 clears and 2 inverts, so marks 1, 0, 1 become 0, 1, 0. A
// closed or empty query is left alone, as there would be no row to edit.
void TF_Consultar_Eventos_NFe::Marca(int modo) {
  if (!Q_Eventos.Active() || Q_Eventos.IsEmpty()) return;
  // The loop moves the dataset's cursor, so the user's row is kept to return to, and the grid is
  // detached to stop it following each step.
  const TBookmark atual = Q_Eventos.GetBookmark();
  Q_Eventos.DisableControls();
  try {
    for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) {
      const int valor = modo == 2 ? (Inteiro(Q_Eventos, "CHECK") == 1 ? 0 : 1) : modo;
      Q_Eventos.Edit();
      Q_Eventos.FieldByName("CHECK").SetAsInteger(valor);
      Q_Eventos.Post();
    }
    Q_Eventos.GotoBookmark(atual);
  } catch (...) {
    // Both ways out must enable the controls again; otherwise the grid would stay frozen after an
    // error.
    Q_Eventos.EnableControls();
    throw;
  }
  Q_Eventos.EnableControls();
}

void TF_Consultar_Eventos_NFe::sbSelecionarTodosClick(TObject*) { Marca(1); }
void TF_Consultar_Eventos_NFe::sbDesmarcarTodosClick(TObject*) { Marca(0); }
void TF_Consultar_Eventos_NFe::sbInverterSelecaoClick(TObject*) { Marca(2); }

// Posts the mark as soon as the box is clicked, so it does not wait in an open edit until the user
// leaves the row. The state test is needed because Post fails when the dataset is not being
// edited.
void TF_Consultar_Eventos_NFe::checkChange(TColumn*) {
  if (Q_Eventos.State() == dsEdit) Q_Eventos.Post();
}

// Writes one file for each marked event into the chosen folder. Cancelling the dialog or having no
// events ends it without a message.
void TF_Consultar_Eventos_NFe::B_ExportarClick(TObject*) {
  if (!SelecionaPasta->Execute()) return;
  const std::filesystem::path pasta = SelecionaPasta->FileName();
  if (!Q_Eventos.Active() || Q_Eventos.IsEmpty()) return;
  const std::string chave = Texto(Q_NFe, "CHAVE_ACESSO");
  int salvos = 0;
  const TBookmark atual = Q_Eventos.GetBookmark();
  Q_Eventos.DisableControls();
  try {
    for (Q_Eventos.First(); !Q_Eventos.Eof(); Q_Eventos.Next()) {
      // An event stored without XML is skipped even when marked, as there is nothing to write.
      if (Inteiro(Q_Eventos, "CHECK") != 1 || Q_Eventos.FieldByName("XML").IsNull()) continue;
      // The event's own ID goes into the name beside its type, because one note can have several
      // events of the same type.
      const std::filesystem::path arquivo = ArquivoEventoNFe(
          pasta, chave, Texto(Q_Eventos, "TIPO"), Q_Eventos.FieldByName("ID_NOTA_FISCAL_EVENTOS").AsString());
      // A fresh file renamed over the name: a link planted in the chosen folder is replaced.
      try {
        os::GravaArquivoExclusivo(arquivo, Q_Eventos.FieldByName("XML").AsString(), true);
      } catch (const std::exception&) {
        // Replaces the cause with the path the user needs to see. The export stops at this file,
        // and those already written stay in the folder.
        throw Exception("Não foi possível gravar o arquivo " + arquivo.string());
      }
      ++salvos;
    }
    Q_Eventos.GotoBookmark(atual);
  } catch (...) {
    Q_Eventos.EnableControls();
    throw;
  }
  Q_Eventos.EnableControls();
  // The question depends on the files written, not on the marks: four marked events of which one
  // lacks XML give 3, and with 0 nothing is asked.
  if (salvos > 0 &&
      MessageDlg("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?", mtConfirmation, {mbYes, mbNo}) == mrYes)
    os::ShellOpen(pasta);
}

void TF_Consultar_Eventos_NFe::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                     TGridDrawState State) {
  // RecNo starts at 1, so record 1 gives 0 and keeps the normal colour, while record 2 gives 1 and
  // is shaded. Selected cells are left out so the highlight stays visible.
  if (!State.Contains(gdSelected) && Q_Eventos.Active() && (Q_Eventos.RecNo() - 1) % 2 == 1)
    DBGrid1->Canvas()->Brush()->SetColor(kCorLinhaAlternada);
  // Draws with the brush as it is now, so the colour has to be set before this call.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Abort raises the silent exception, which cancels the operation without an error box; this stops
// the grid from appending a blank row when the user moves past the last event.
void TF_Consultar_Eventos_NFe::Q_EventosBeforeInsert(TDataSet&) { Abort(); }
// Deletion from the grid is refused in the same way, so stored events cannot be dropped from this
// list.
void TF_Consultar_Eventos_NFe::Q_EventosBeforeDelete(TDataSet&) { Abort(); }
