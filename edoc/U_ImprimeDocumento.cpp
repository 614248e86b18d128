/*
 * Loads a document model by number, builds one input box per parameter of the model, and previews
 * or prints the model filled with the rows of its own queries. Leaving the number box drives the
 * loading: it discards what the previous model left behind, checks the user's access and rebuilds
 * the boxes. A preview or print request then goes through Despacha, which reads the model into
 * Q_Reports and picks the report engine for type "R" or the office merge for the rest. Both paths
 * share fontes_, which is emptied, refilled from the model's queries, given the values of the
 * boxes and only then opened. The merged files listed in DocOpenOffice outlive a preview and are
 * deleted at the next office run, change of model or close of the form.
 */
#include "edoc/U_ImprimeDocumento.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "edoc/documento_office.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/office/errors.h"
#include "platform/os/process.h"
#include "platform/report/report_devices.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/ui/value_edits.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace {

constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";

// The models the session's user may use: one of the user's document groups owns the model's
// folder.
constexpr const char* kCondicaoAcesso =
    "EXISTS (SELECT 1 FROM NORVA.GRUPO_DOCUMENTO_PASTA PASTA, NORVA.GRUPO_DOCUMENTO_USUARIO GU"
    " WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA"
    " AND GU.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND UPPER(USER) LIKE UPPER(TRIM(GU.USUARIO)))";

// Parameters flagged PARAMETRO_INTERNO are left out here, so the user gets no input box for them;
// kSqlTodosParametros still returns them for typing the queries.
constexpr const char* kSqlParametros =
    "SELECT /*PRG #7730*/ P.NOME, P.LABEL, P.TIPO, P.TAMANHO, P.ORDEM, P.VALOR_DEFAULT, P.PESQUISA_DESCRICAO,\n"
    "       P.ID_MODELO_DOCUMENTO_QUERY, M.TIPO TIPO_MODELO\n"
    "  FROM NORVA.MODELO_DOCUMENTO_PARAMETRO P, NORVA.MODELO_DOCUMENTO M\n"
    " WHERE M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO\n"
    "   AND COALESCE(P.PARAMETRO_INTERNO, 0) = 0\n"
    " ORDER BY P.ORDEM";

constexpr const char* kSqlReports =
    "SELECT /*PRG #7730*/ ID_MODELO_DOCUMENTO, DESCRICAO, TIPO, NOME_ARQUIVO, MODELO\n"
    "  FROM NORVA.MODELO_DOCUMENTO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO";

// Queries flagged PESQUISA serve the lookups and stay out of the data sources. Sorting by master
// puts the top-level queries (master 0) first, and fontes_ keeps that order when they are opened
// and merged.
constexpr const char* kSqlConsultas =
    "SELECT /*PRG #7730*/ NOME, COMANDO_SQL, COALESCE(ID_QUERY_MASTER, 0) ID_QUERY_MASTER\n"
    "  FROM NORVA.MODELO_DOCUMENTO_QUERY\n"
    " WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO AND COALESCE(PESQUISA, 0) = 0\n"
    " ORDER BY COALESCE(ID_QUERY_MASTER, 0), ID_MODELO_DOCUMENTO_QUERY";

constexpr const char* kSqlTodosParametros =
    "SELECT /*PRG #7730*/ NOME, TIPO, VALOR_DEFAULT, COALESCE(PARAMETRO_INTERNO, 0) PARAMETRO_INTERNO\n"
    "  FROM NORVA.MODELO_DOCUMENTO_PARAMETRO WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO";

// Yields a row only when the parameter is linked to a lookup query, so an empty result means the
// parameter has no search.
constexpr const char* kSqlComandoPesquisa =
    "SELECT /*PRG #7730*/ Q.COMANDO_SQL FROM NORVA.MODELO_DOCUMENTO_PARAMETRO P, NORVA.MODELO_DOCUMENTO_QUERY Q\n"
    " WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY AND P.ID_MODELO_DOCUMENTO = "
    ":ID_MODELO_DOCUMENTO\n"
    "   AND UPPER(P.NOME) = UPPER(:NOME)";

// The first query parameter of that name, ignoring case; nullptr when none.
TParam* ParametroConsulta(TQuery& q, const std::string& nome) {
  for (int i = 0; i < q.Params().Count(); ++i)
    if (UpperCase(q.Params()[i].Name) == UpperCase(nome)) return &q.Params()[i];
  return nullptr;
}

// The office program shows the copies when the sender is a preview button.
bool Visivel(TObject* sender) {
  // The decision rests on the exact caption, accelerator included. Any other sender, or null,
  // still gets its copies merged in a preview, but the office program is not started for them.
  auto* controle = dynamic_cast<TControl*>(sender);
  return controle && controle->Caption() == "&Visualiza";
}

std::string LeArquivo(const std::filesystem::path& arquivo) {
  // Binary mode keeps the PDF bytes unchanged. A file that cannot be opened gives an empty string,
  // not an exception.
  std::ifstream in(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The PDF file of copy `indice` when the clerk chose a file in place of a printer: the first
// copy takes the name chosen, the next ones that name with their number ("Ficha_2.pdf").
std::string ArquivoDaCopia(const std::string& escolhido, std::size_t indice) {
  // An empty name means a real printer was chosen and stays empty, which is what the print loop
  // tests afterwards.
  if (escolhido.empty() || indice == 0) return escolhido;
  const std::filesystem::path caminho(escolhido);
  return (caminho.parent_path() /
          (caminho.stem().string() + "_" + std::to_string(indice + 1) + caminho.extension().string()))
      .string();
}

// The number box sees Tab in its key-down before the form moves the focus: the model loads on
// Tab even when no other control takes the focus yet.
class TEditDocumento : public TEdit {
public:
  using TEdit::TEdit;
  // Shift+Tab is taken as well, while Ctrl+Tab keeps its ordinary handling.
  bool WantsKeyFirst(Word key, TShiftState shift) const override { return key == VK_TAB && !shift.Contains(ssCtrl); }
  void DefaultKeyDown(Word& key, TShiftState shift) override {
    if (key != VK_TAB) {
      TEdit::DefaultKeyDown(key, shift);
      return;
    }
    // The handler loads the model first, so the parameter boxes already exist when SelectNext
    // looks for the next control. The exit event that the focus move raises finds the number
    // unchanged and does nothing. Zeroing the key marks the Tab as consumed, so the focus does not
    // move a second time.
    if (OnKeyDown) OnKeyDown(this, key, shift);
    if (TForm* form = ParentForm()) form->SelectNext(this, !shift.Contains(ssShift));
    key = 0;
  }
};

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* AOwner) : TF_Print_Form5(AOwner) {
  using F = TF_ImprimeDocumento;
  // The form height of 145 and the group height of 25 set below are the sizes without parameters.
  // LimpaParametros returns to the same two figures, so they have to change together.
  SetName("F_ImprimeDocumento");
  SetCaption("Impressão de Documentos");
  SetWidth(640);
  SetHeight(145);
  Declara(qryParametros, {.Sql = kSqlParametros});
  qryParametros.ParamByName("ID_MODELO_DOCUMENTO").DataType = ftFloat;
  Declara(Q_Reports, {.Sql = kSqlReports});
  Q_Reports.ParamByName("ID_MODELO_DOCUMENTO").DataType = ftFloat;

  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {4, 50, 72, 17}, .Caption = "Documento"});
  edtDocumento = Add<TEditDocumento>(this, "edtDocumento",
                                     {.Bounds = {80, 46, 70, 23},
                                      .OnEnter = Bind(this, &F::edtDocumentoEnter),
                                      .OnExit = Bind(this, &F::edtDocumentoExit),
                                      .OnChange = Bind(this, &F::edtDocumentoChange),
                                      .OnKeyDown = Bind(this, &F::edtDocumentoKeyDown)});
  btnDocumento = Add<TSpeedButton>(
      this, "btnDocumento",
      {.Bounds = {152, 46, 23, 23}, .Caption = "...", .Flat = true, .OnClick = Bind(this, &F::btnDocumentoClick)});
  lblDocumento = Add<TLabel>(this, "lblDocumento", {.Bounds = {180, 50, 450, 17}, .Caption = "<Nenhum>"});
  lblDocumento->Font()->SetColor(clNavy);
  lblDocumento->Font()->SetStyle({fsBold});
  gbParametros = Add<TGroupBox>(
      this, "gbParametros",
      {.Bounds = {4, 76, 624, 25}, .Caption = "Parâmetros", .OnEnter = Bind(this, &F::gbParametrosEnter)});
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() = default;

void TF_ImprimeDocumento::FormCreate(TObject* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  DiretorioTemp = PastaTemporariaPrivada();
  OnClose = Bind(this, &TF_ImprimeDocumento::FormClose);
}

// Empty or non-numeric text counts as 0.
double TF_ImprimeDocumento::NumeroDocumento() const { return StrToFloatDef(Trim(edtDocumento->Text()), 0); }

void TF_ImprimeDocumento::btnDocumentoClick(TObject*) {
  edtDocumento->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(
      std::string("SELECT /*PRG #7730*/ MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\"\n"
                  "  FROM NORVA.MODELO_DOCUMENTO MODELO WHERE ") +
          kCondicaoAcesso,
      1, 1, 2, pgWordSearch, "");
  // A cancelled search leaves the current model and its boxes as they were.
  if (escolhido.IsNull()) return;
  edtDocumento->SetText(escolhido.AsString());
  // Setting the text does not load the model, and the focus is still in the box, so the exit step
  // is run by hand.
  edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(TObject*) { NovoDocumento.clear(); }

void TF_ImprimeDocumento::edtDocumentoChange(TObject*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  // Enter and Tab load the model at once; the later real exit is harmless because the exit step
  // ignores an unchanged number.
  if (Key == VK_TAB || Key == VK_RETURN) edtDocumentoExit(Sender);
}

void TF_ImprimeDocumento::edtDocumentoExit(TObject*) {
  NovoDocumento = edtDocumento->Text();
  // The raw texts are compared, so leaving the box again with the same number keeps the values
  // already typed in the parameter boxes.
  if (NovoDocumento == AntigoDocumento) return;
  LiberaFonteDados(StrToFloatDef(Trim(AntigoDocumento), 0));
  FechaAplicativos();
  // Recorded before the number is checked, so a number that is not found warns once and not again
  // at each exit.
  AntigoDocumento = NovoDocumento;
  LimpaParametros();
  const std::string numero = Trim(NovoDocumento);
  if (numero.empty()) return;
  // A number the key cannot hold is no model of the user's.
  const double id = StrToFloatDef(numero, -1);
  // Text that is no number becomes -1, and anything negative is answered with null without asking
  // the database.
  const Variant descricao = id < 0 ? Variant::Null()
                                   : BuscaCampo("NORVA.MODELO_DOCUMENTO MODELO", "MODELO.DESCRICAO",
                                                "MODELO.ID_MODELO_DOCUMENTO", kCondicaoAcesso, Variant(id));
  // A model that does not exist and one outside the user's document groups both come back null and
  // get the same message.
  if (descricao.IsNull()) {
    MessageDlg("Atenção! Documento não localizado. Por favor verifique.", mtWarning, {mbOK});
    lblDocumento->SetCaption("<Nenhum>");
    return;
  }
  lblDocumento->SetCaption(descricao.AsString());
  MontaParametros(id);
}

// Frees the group's components from the last one back, counting again at each turn because Free
// takes the component off the list. This includes the labels and search buttons, whose names must
// be free again before MontaParametros reuses them.
void TF_ImprimeDocumento::LimpaParametros() {
  while (gbParametros->ComponentCount() > 0) gbParametros->Components(gbParametros->ComponentCount() - 1)->Free();
  gbParametros->SetHeight(25);
  SetHeight(145);
}

// The parameter's NOME is the name of its input box, and the prefixes "lbl", "psq" and "lblPsq"
// name its label, search button and description. The other methods find the controls again through
// these names, so a change of prefix has to be made there too. The Tag holds ORDEM, which for a
// list is also the key its lines are stored under.
void TF_ImprimeDocumento::MontaParametros(double ID) {
  using F = TF_ImprimeDocumento;
  qryParametros.Close();
  qryParametros.ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(ID);
  qryParametros.Open();
  // Leaves 70 pixels of the screen free, and assumes a height of 768 when the screen reports none.
  const int limite = Screen->Height() > 0 ? Screen->Height() - 70 : 768 - 70;
  // The group grows for each parameter, the form only while it fits the limit. With a screen of
  // 768 the limit is 698: 22 single rows bring the form to 145 + 550 = 695, and the 23rd would
  // need 720, so the form stays at 695.
  auto cresce = [&](int pixels) {
    gbParametros->SetHeight(gbParametros->Height() + pixels);
    if (limite >= Height() + pixels) SetHeight(Height() + pixels);
  };
  int y = 0;
  for (qryParametros.First(); !qryParametros.Eof(); qryParametros.Next()) {
    const std::string nome = Texto(qryParametros, "NOME");
    const std::string tipo = UpperCase(Texto(qryParametros, "TIPO"));
    const int tamanho = static_cast<int>(qryParametros.FieldByName("TAMANHO").AsFloat());
    const long ordem = static_cast<long>(qryParametros.FieldByName("ORDEM").AsFloat());
    const bool pesquisa = qryParametros.FieldByName("PESQUISA_DESCRICAO").AsFloat() == 1;
    cresce(25);
    Add<TLabel>(gbParametros, "lbl" + nome,
                {.Bounds = {2, y + 28, 100, 17}, .Caption = Texto(qryParametros, "LABEL"), .Tag = ordem});
    // Stays null for a type not handled below; such a parameter shows its label, and a search
    // button if it has a lookup, but no box.
    TControl* controle = nullptr;
    bool lista = false;
    if (tipo == "CARACTER" || tipo == "NUMÉRICO") {
      controle = Add<TEdit>(
          gbParametros, nome,
          {.Bounds = {104, y + 25, tamanho, 23}, .Caption = Texto(qryParametros, "VALOR_DEFAULT"), .Tag = ordem});
    } else if (tipo == "DATA") {
      auto* data = Add<TDateEdit>(gbParametros, nome, {.Bounds = {104, y + 25, tamanho, 23}, .Tag = ordem});
      // Dates start at today; VALOR_DEFAULT is not used for their box.
      data->SetDate(Date());
      controle = data;
    } else if (tipo == "LISTA DE VALORES") {
      auto* memo = Add<TMemo>(
          gbParametros, nome,
          {.Bounds = {104, y + 25, tamanho, 50}, .Hint = "Pressione Ctrl+ENTER para adicionar itens", .Tag = ordem});
      memo->SetShowHint(true);
      if (pesquisa) memo->OnKeyDown = Bind(this, &F::ParametroKeyDown);
      controle = memo;
      lista = true;
      // The memo is 50 high against 23 for a plain box, so the group gets 28 more on top of the 25
      // of the row. The position moves on by 50 in all: a memo placed at y + 25 ends at y + 75,
      // exactly where the next box starts.
      cresce(28);
    }
    if (pesquisa) {
      Add<TSpeedButton>(gbParametros, "psq" + nome,
                        {.Bounds = {tamanho + 104 + 2, y + 25, 23, 23},
                         .Caption = "...",
                         .Flat = true,
                         .Tag = ordem,
                         .OnClick = Bind(this, &F::psqClick)});
      // A list can hold many codes, so it gets no description label beside it.
      if (!lista) {
        auto* descricao =
            Add<TLabel>(gbParametros, "lblPsq" + nome, {.Bounds = {tamanho + 104 + 27, y + 28, 0, 17}, .Tag = ordem});
        descricao->Font()->SetColor(clNavy);
        descricao->Font()->SetStyle({fsBold});
        // Null for a date box or when no box was made; those get neither the F3 key nor the
        // description on exit.
        if (auto* texto = dynamic_cast<TEdit*>(controle)) {
          texto->OnKeyDown = Bind(this, &F::ParametroKeyDown);
          texto->OnExit = Bind(this, &F::ParametroExit);
        }
      }
    }
    y += 25;
    if (lista) y += 25;
  }
  qryParametros.Close();
}

void TF_ImprimeDocumento::gbParametrosEnter(TObject*) {
  // When the group itself receives the focus, it is passed on to a control inside it. The test
  // keeps a child that was focused directly from losing the focus.
  if (ActiveControl() == gbParametros) SelectNext(gbParametros, true, true);
}

void TF_ImprimeDocumento::psqClick(TObject* Sender) {
  // Removes the three letters of the "psq" prefix: "psqCLIENTE" gives "CLIENTE", the name of the
  // input box.
  const std::string nome = static_cast<TComponent*>(Sender)->Name().substr(3);
  if (dynamic_cast<TMemo*>(gbParametros->FindComponent(nome)))
    PesquisaLista(nome);
  else
    PesquisaParametro(nome);
}

void TF_ImprimeDocumento::ParametroKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  const std::string nome = static_cast<TComponent*>(Sender)->Name();
  if (dynamic_cast<TMemo*>(Sender))
    PesquisaLista(nome);
  else
    PesquisaParametro(nome);
}

void TF_ImprimeDocumento::ParametroExit(TObject* Sender) {
  PesquisaDescricao(static_cast<TComponent*>(Sender)->Name());
}

// Returns an empty string for a parameter without a lookup, which the callers take as nothing to
// search.
std::string TF_ImprimeDocumento::ComandoPesquisa(double Documento, const std::string& Nome) {
  auto q = Consulta(kSqlComandoPesquisa, {{"ID_MODELO_DOCUMENTO", Variant(Documento)}, {"NOME", Variant(Nome)}});
  return q->IsEmpty() ? std::string() : Texto(*q, "COMANDO_SQL");
}

void TF_ImprimeDocumento::PesquisaParametro(const std::string& Nome) {
  const std::string sql = ComandoPesquisa(static_cast<double>(StrToIntDef(Trim(edtDocumento->Text()), 0)), Nome);
  if (sql.empty()) return;
  const Variant escolhido = F_PesquisaGlobal5->Open(sql, 1, 1, 2, pgWordSearch, "");
  auto* caixa = dynamic_cast<TEdit*>(gbParametros->FindComponent(Nome));
  if (!caixa) return;  // a date or other kind: the choice is not used
  // Cancelling keeps the text and description already there; the focus returns to the box in both
  // cases.
  if (!escolhido.IsNull()) {
    caixa->SetText(escolhido.AsString());
    PesquisaDescricao(Nome);
  }
  caixa->SetFocus();
}

void TF_ImprimeDocumento::PesquisaDescricao(const std::string& Nome) {
  auto* caixa = dynamic_cast<TEdit*>(gbParametros->FindComponent(Nome));
  auto* descricao = gbParametros->Find<TLabel>("lblPsq" + Nome);
  if (!caixa || !descricao) return;
  // Cleared before anything can return early, so the description of an earlier code never stays
  // beside a new one.
  descricao->SetCaption("");
  if (caixa->Text().empty()) return;
  const std::string sql = ComandoPesquisa(static_cast<double>(StrToIntDef(Trim(edtDocumento->Text()), 0)), Nome);
  if (sql.empty()) return;
  // The row whose code, read as text, is the box's text (the lookup's own columns may be named
  // in any case or quoted, so its rows are compared here rather than by a condition on them).
  auto q = Consulta(sql);
  // The code comes from the first column and the description from the second, so a lookup with
  // fewer than two columns cannot supply one.
  if (q->FieldCount() < 2) return;
  // The match is on exact text: "007" typed against a code read as "7" finds nothing and leaves
  // the description empty. The lookup runs again on each call, so a large one makes leaving the
  // box slower.
  for (q->First(); !q->Eof(); q->Next())
    if (Texto(q->Fields(0)) == caixa->Text()) {
      descricao->SetCaption(Texto(q->Fields(1)));
      return;
    }
}

// Stores the lines of each list box under its ORDEM, where the queries can use them as an IN list.
// Each key is emptied first, so lines deleted from the memo disappear and an empty memo leaves an
// empty list. Two lists of one model must not share an ORDEM, or the second would erase the first.
void TF_ImprimeDocumento::GravaListasClausulaIn() {
  for (int i = 0; i < gbParametros->ComponentCount(); ++i) {
    auto* memo = dynamic_cast<TMemo*>(gbParametros->Components(i));
    if (!memo) continue;
    const int chave = static_cast<int>(memo->Tag());
    LimpaClausulaIn(chave);
    const TStringList linhas = memo->Lines().Lines();
    for (int l = 0; l < linhas.Count(); ++l) InsereClausulaIn(chave, Variant(linhas[l]));
  }
}

void TF_ImprimeDocumento::PesquisaLista(const std::string& Nome) {
  auto* lista = dynamic_cast<TMemo*>(gbParametros->FindComponent(Nome));
  if (!lista) return;
  const std::string sql = ComandoPesquisa(static_cast<double>(StrToIntDef(Trim(edtDocumento->Text()), 0)), Nome);
  if (sql.empty()) return;
  // Done before the lookup opens, because its SQL may depend on the lists as they stand in the
  // memos now.
  GravaListasClausulaIn();
  // The lookup's parameters that name an input box take that box's value.
  TQuery nomes;
  // This query is never opened; it serves to extract the parameter names from the SQL text.
  nomes.SQL.SetText(sql);
  F_PesquisaGlobal5->ValoresSQL.Clear();
  for (int i = 0; i < nomes.Params().Count(); ++i) {
    const std::string parametro = nomes.Params()[i].Name;
    TComponent* caixa = gbParametros->FindComponent(parametro);
    // Names without a box are left out, and a name that occurs twice in the SQL is added once.
    if (!caixa || F_PesquisaGlobal5->ValoresSQL.FindParam(parametro)) continue;
    TParam& valor = F_PesquisaGlobal5->ValoresSQL.Add(parametro);
    if (auto* data = dynamic_cast<TDateEdit*>(caixa))
      valor.SetAsDateTime(data->Date());
    else if (auto* memo = dynamic_cast<TMemo*>(caixa))
      valor.SetAsString(memo->Lines().Count() > 0 ? memo->Lines()[0] : std::string());
    else if (auto* texto = dynamic_cast<TEdit*>(caixa))
      valor.SetAsString(texto->Text());
  }
  Variant escolhido;
  try {
    escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, "");
  } catch (...) {
    // The search form is shared, so the values are cleared on failure as well as on success;
    // otherwise the next search would inherit them.
    F_PesquisaGlobal5->ValoresSQL.Clear();
    throw;
  }
  F_PesquisaGlobal5->ValoresSQL.Clear();
  // The choice is added as a new line, so repeated searches build the list up; nothing prevents
  // the same code from appearing twice.
  if (!escolhido.IsNull()) lista->Lines().Add(escolhido.AsString());
  lista->SetFocus();
}

// Builds one closed query per row of kSqlConsultas and appends it to fontes_. It does not empty
// the vector, so callers run LiberaFonteDados first. A default value that cannot be converted
// raises an exception, which ends the run in progress.
void TF_ImprimeDocumento::CriaFonteDados(const std::string& Tipo, double ID) {
  auto consultas = Consulta(kSqlConsultas, {{"ID_MODELO_DOCUMENTO", Variant(ID)}});
  auto parametros = Consulta(kSqlTodosParametros, {{"ID_MODELO_DOCUMENTO", Variant(ID)}});
  for (consultas->First(); !consultas->Eof(); consultas->Next()) {
    const std::string nome = Texto(*consultas, "NOME");
    TFonte fonte;
    fonte.Query = NovaConsulta(Texto(*consultas, "COMANDO_SQL"));
    fonte.Query->Name = "RBqry_" + nome;
    for (parametros->First(); !parametros->Eof(); parametros->Next()) {
      // A parameter of the model that this query does not use is skipped.
      TParam* p = ParametroConsulta(*fonte.Query, Texto(*parametros, "NOME"));
      if (!p) continue;
      const std::string tipo = Texto(*parametros, "TIPO");
      // Types are compared with their exact spelling here. A list of values matches none of the
      // three, so its parameter keeps the type it had.
      if (tipo == "Caracter")
        p->DataType = ftString;
      else if (tipo == "Numérico")
        p->DataType = ftFloat;
      else if (tipo == "Data")
        p->DataType = ftDateTime;
      // Internal parameters receive their type but no default value.
      if (parametros->FieldByName("PARAMETRO_INTERNO").AsFloat() == 0) {
        const std::string padrao = Texto(*parametros, "VALOR_DEFAULT");
        if (p->DataType == ftDateTime) {
          // An empty default leaves a date or a number unset, while a text parameter is set to the
          // empty string.
          if (!padrao.empty()) p->SetAsDateTime(StrToDateTime(padrao));
        } else if (p->DataType == ftFloat) {
          if (!padrao.empty()) p->SetAsFloat(StrToFloat(padrao));
        } else {
          p->SetAsString(padrao);
        }
      }
    }
    // The data source holds a plain pointer to the query. It stays valid when the TFonte is moved
    // into the vector, because the query object itself does not move.
    fonte.DataSource = std::make_unique<TDataSource>("RBds_" + nome, fonte.Query.get());
    fonte.Pipeline = Tipo == "R";
    fonte.TopoDeLista = consultas->FieldByName("ID_QUERY_MASTER").AsFloat() == 0;
    fontes_.emplace_back(nome, std::move(fonte));
  }
}

// Runs after CriaFonteDados and replaces the defaults with what the boxes hold. Closing each query
// first makes the next opening read the new values.
void TF_ImprimeDocumento::AtribuiParametros(double) {
  for (auto& [nome, fonte] : fontes_) {
    TQuery& q = *fonte.Query;
    q.Close();
    for (int i = 0; i < q.Params().Count(); ++i) {
      TParam& p = q.Params()[i];
      TComponent* caixa = gbParametros->FindComponent(p.Name);
      // A query parameter without an input box, such as an internal one, keeps what CriaFonteDados
      // gave it.
      if (!dynamic_cast<TCustomEdit*>(caixa)) continue;
      if (p.DataType == ftDateTime) {
        if (auto* data = dynamic_cast<TDateEdit*>(caixa)) p.SetAsDateTime(data->Date());
      } else {
        // A number goes as the text typed; the server reads it in the column's type.
        p.DataType = ftString;
        p.SetAsString(static_cast<TCustomEdit*>(caixa)->Text());
      }
    }
  }
  // The lists have to be stored before the queries open, as their rows may depend on them.
  GravaListasClausulaIn();
}

void TF_ImprimeDocumento::LiberaFonteDados(double) { fontes_.clear(); }

// The name is compared ignoring case and null means no such query. The result still belongs to
// fontes_, so it must not be used after LiberaFonteDados.
TQuery* TF_ImprimeDocumento::FonteDados(const std::string& Nome) const {
  for (const auto& [nome, fonte] : fontes_)
    if (UpperCase(nome) == UpperCase(Nome)) return fonte.Query.get();
  return nullptr;
}

void TF_ImprimeDocumento::B_VisualizaClick(TObject* Sender) {
  const bool visualiza = Sender == B_Visualiza;
  // The button itself is passed on because Visivel looks at its caption later. Any sender other
  // than B_Visualiza counts as a print request.
  Despacha(visualiza ? static_cast<TObject*>(B_Visualiza) : B_Imprime, visualiza);
}

void TF_ImprimeDocumento::Despacha(TObject* Sender, bool visualiza) {
  // 1.
  if (Trim(edtDocumento->Text()).empty()) {
    Application->MessageBox("Informe um modelo antes !!!", kTituloAdvertencia, MB_ICONWARNING);
    return;
  }
  // 2.
  const double id = NumeroDocumento();
  std::string tipo;
  try {
    Q_Reports.Close();
    Q_Reports.ParamByName("ID_MODELO_DOCUMENTO").SetAsFloat(id);
    Q_Reports.Open();
    // Thrown to reach the handler below, so a missing model and a database failure give the same
    // message. Q_Reports stays open after this step, since both output paths read the template
    // from it.
    if (Q_Reports.IsEmpty()) throw EDatabaseError("Modelo ausente");
    tipo = Texto(Q_Reports, "TIPO");
  } catch (const Exception&) {
    Application->MessageBox("Problemas ao buscar o modelo. Verifique o cadastro de modelos!", kTituloAdvertencia,
                            MB_ICONERROR);
    return;
  }
  // 3.
  try {
    if (tipo == "R")
      RelatorioModelo(visualiza);
    else
      OfficeModelo(Sender, visualiza);
  } catch (...) {
    // The data sources are released on failure too, and the exception goes on to the caller.
    LiberaFonteDados(id);
    throw;
  }
  // 4.
  LiberaFonteDados(id);
}

void TF_ImprimeDocumento::RelatorioModelo(bool visualiza) {
  const double id = NumeroDocumento();
  LiberaFonteDados(id);
  CurrentReport = std::make_unique<TppReport>();
  CriaFonteDados("R", id);
  TppPipelines pipelines;
  // The order matters from here on: the pipelines are registered under the query names before the
  // template that refers to them is loaded, and the parameters are set before any query opens.
  for (const auto& [nome, fonte] : fontes_) pipelines.Add(nome, fonte.Query.get());
  CurrentReport->Name = Texto(Q_Reports, "DESCRICAO");
  LoadReportTemplate(*CurrentReport, Q_Reports.FieldByName("MODELO").AsString(), pipelines);
  AtribuiParametros(id);
  for (const auto& [nome, fonte] : fontes_) fonte.Query->Open();
  if (visualiza) {
    CurrentReport->DeviceType = TppDeviceType::Screen;
    ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
    preview->Execute(*CurrentReport);
  } else {
    // The engine's print dialog: printer, pages and copies.
    CurrentReport->DeviceType = TppDeviceType::Printer;
    ImprimeComDialogo(CurrentReport->Render(), *PrintDialog1);
  }
}

void TF_ImprimeDocumento::OfficeModelo(TObject* Sender, bool visualiza) {
  const double id = NumeroDocumento();
  // 1.
  if (VerificaSoftware() == "NENHUM") {
    Application->MessageBox(
        "Não existe nenhum Software necessário para visualizar o documento!\r"
        "Verifique a instalação do Microsoft Office ou OpenOffice",
        kTituloAdvertencia, MB_ICONERROR);
    return;
  }
  // 3. The office program is started per copy; what stays open from an earlier run closes.
  FechaAplicativos();
  try {
    LiberaFonteDados(id);
    CriaFonteDados("D", id);
    AtribuiParametros(id);
    const std::string nome = NomeArquivoAnexo(Texto(Q_Reports, "NOME_ARQUIVO"));
    // Lower-casing accepts "FICHA.DOCX", while "ficha.doc" is refused. The exception for a refused
    // or empty name is caught below, so the user sees the general warning and not its text.
    const std::string extensao = LowerCase(std::filesystem::path(nome).extension().string());
    if (nome.empty() || (extensao != ".docx" && extensao != ".odt"))
      throw office::EOfficeError("Modelo sem arquivo de texto aberto: " + nome);
    std::filesystem::create_directories(DiretorioTemp);
    const std::filesystem::path arquivo = DiretorioTemp / nome;
    GravaArquivoModelo(arquivo, Q_Reports.FieldByName("MODELO").AsString());
    MesclaDocumentos(arquivo, "OPENOFFICE", Sender, id);
  } catch (const Exception&) {
    Application->MessageBox(
        "Não foi possível acessar o modelo do OpenOffice.\r\n"
        "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!",
        kTituloAdvertencia, MB_ICONWARNING);
    return;
  }
  // The preview returns without deleting the copies, since the office program may still have them
  // open.
  if (visualiza) {
    // 4. The copies open in the office program and stay open.
    if (Visivel(Sender)) {
      std::vector<std::string> comando{ProgramaOffice()};
      for (const auto& copia : DocOpenOffice) comando.push_back(copia.string());
      try {
        os::Start(comando);
      } catch (const Exception&) {
        Application->MessageBox("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!",
                                kTituloAdvertencia, MB_ICONWARNING);
        return;
      }
    }
    Application->MessageBox("Processo Concluído!", ".:: Aviso ::.", MB_ICONINFORMATION);
    return;
  }
  // 5. Each copy as PDF to the printer chosen, with the copies chosen, the queue waited for.
  if (!DocOpenOffice.empty()) {
    TPrinterSetupChoice escolha;
    // The dialog starts with the number of copies set in PrintDialog1. If it is cancelled nothing
    // prints and no closing message appears, but the merged files are still removed.
    escolha.Copies = PrintDialog1->Copies();
    if (ExecutePrinterSetup(escolha)) {
      for (std::size_t i = 0; i < DocOpenOffice.size(); ++i) {
        const auto& copia = DocOpenOffice[i];
        try {
          TPrintJob trabalho;
          trabalho.Title = copia.filename().string();
          trabalho.Pdf = LeArquivo(ConvertePdf(copia));
          // A count of zero or less prints one copy.
          trabalho.Copies = escolha.Copies > 0 ? escolha.Copies : 1;
          trabalho.PrinterName = escolha.PrinterName;
          trabalho.FileName = ArquivoDaCopia(escolha.FileName, i);
          PrintJob(trabalho);
          // Output to a file has no printer queue to wait for, so the loop goes straight to the
          // next copy.
          if (!trabalho.FileName.empty()) {
            NotifyPrintFileWritten(trabalho.FileName);
            continue;
          }
          // The pause gives the job just sent time to show up in the queue before the queue is
          // watched; without it the wait could end before the job is listed.
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
          AguardaFilaImpressao(escolha.PrinterName);
        } catch (const Exception&) {
          // A failing copy is skipped.
        }
      }
      Application->MessageBox("Processo Concluído!", ".:: Aviso ::.", MB_ICONINFORMATION);
    }
  }
  // Comes after the queue wait of the last copy, because it deletes the merged files and their
  // PDFs.
  FechaAplicativos();
}

// Turns each row into a list of upper-cased field names with their text and hands them to
// MesclaCopias together. Two top-level queries with 2 and 3 rows give 5 entries, numbered 0 to 4.
void TF_ImprimeDocumento::MesclaDocumentos(const std::filesystem::path& Arquivo, const std::string&, TObject*, double) {
  // Every top-level query's rows, the copy index running on across them.
  std::vector<std::vector<std::pair<std::string, std::string>>> linhas;
  bool algumaConsulta = false;
  for (auto& [nome, fonte] : fontes_) {
    // Queries that have a master contribute no rows of their own here.
    if (!fonte.TopoDeLista) continue;
    algumaConsulta = true;
    TQuery& q = *fonte.Query;
    if (!q.Active()) q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      std::vector<std::pair<std::string, std::string>> campos;
      for (int i = 0; i < q.FieldCount(); ++i)
        campos.emplace_back(UpperCase(q.Fields(i).FieldName()), Texto(q.Fields(i)));
      linhas.push_back(std::move(campos));
    }
  }
  // Top-level queries that return no rows mean no copies at all. A model without any top-level
  // query is a different case: it goes on to MesclaCopias with an empty list.
  if (algumaConsulta && linhas.empty()) {
    DocOpenOffice.clear();
    return;
  }
  DocOpenOffice = MesclaCopias(Arquivo, linhas);
}

// Deletes the merged copies and the PDF beside each, "Ficha.odt" and "Ficha.pdf" for example. The
// error code overload keeps a missing or locked file from raising an exception, and the list is
// emptied even if a file could not be deleted.
void TF_ImprimeDocumento::FechaAplicativos() {
  std::error_code erro;
  for (const auto& copia : DocOpenOffice) {
    std::filesystem::remove(copia, erro);
    std::filesystem::remove(copia.parent_path() / (copia.stem().string() + ".pdf"), erro);
  }
  DocOpenOffice.clear();
}

void TF_ImprimeDocumento::SemTela(double ID, const TParams& Params, TObject* Sender, bool visualiza) {
  // 1.
  edtDocumento->SetText(FormatFloat("0", ID));
  // Builds the parameter boxes, which must exist before the values below can be placed in them. If
  // the form already shows this model, the boxes stay and keep the values that Params does not
  // replace.
  edtDocumentoExit(edtDocumento);
  // The exit step has already warned the user that the model was not found.
  if (lblDocumento->Caption() == "<Nenhum>") return;
  // 2.
  for (int i = 0; i < Params.Count(); ++i) {
    const TParam& p = Params[i];
    // A name without a box gives null, all three casts then fail, and the parameter is ignored.
    TComponent* caixa = gbParametros->FindComponent(p.Name);
    if (auto* data = dynamic_cast<TDateEdit*>(caixa))
      data->SetDate(p.AsDateTime());
    else if (auto* memo = dynamic_cast<TMemo*>(caixa))
      memo->SetText(p.AsString());
    else if (auto* texto = dynamic_cast<TEdit*>(caixa))
      texto->SetText(p.AsString());
  }
  // 3.
  Despacha(Sender, visualiza);
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const TParams& Params, TObject* Sender) {
  // The caller's own sender is passed on, so the office program opens the copies only if that
  // control carries the preview caption.
  SemTela(ID, Params, Sender, true);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const TParams& Params, TObject* Sender) {
  SemTela(ID, Params, Sender, false);
}

void TF_ImprimeDocumento::FormClose(TObject*, TCloseAction&) {
  // The queries go first, then the files that a preview left behind.
  LiberaFonteDados(NumeroDocumento());
  FechaAplicativos();
}
