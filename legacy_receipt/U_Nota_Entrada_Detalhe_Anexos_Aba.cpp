// The "Anexos" tab: the note's own attachments with those of its payable titles. The note's
// are added, described, replaced and deleted through the attachment dialog; any listed file
// opens from its name. The bytes live in the attachment row.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Anexos.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <fstream>
#include <sstream>

// Builds the dataset, its update statements and the tab's controls. The list mixes two kinds of
// row, but the statements below write only to NOTA_ENTRADA_ANEXOS, so rows of payable titles must
// be kept away from them; Q_NotaEntradaAnexosAfterScroll does that by switching the buttons off.
void TF_Nota_Entrada_Detalhe::CriaAnexos() {
  using F = TF_Nota_Entrada_Detalhe;
  // With cached updates a Post stays in memory until the updates are applied, and only then do the
  // UPD_NotaEntradaAnexos statements run.
  Declara(Q_NotaEntradaAnexos, {.Sql = SqlAnexosNotaEntrada("1754"),
                                .CachedUpdates = true,
                                .Update = &UPD_NotaEntradaAnexos,
                                .AfterInsert = Bind(this, &F::Q_NotaEntradaAnexosAfterInsert),
                                .BeforePost = Bind(this, &F::Q_NotaEntradaAnexosBeforePost),
                                .AfterScroll = Bind(this, &F::Q_NotaEntradaAnexosAfterScroll)});
  UPD_NotaEntradaAnexos.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_ANEXOS (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS,\n"
      "  SEQUENCIAL_NOTA_ENTRADA)\n"
      "VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA)");
  // ARQUIVO is in neither the insert nor this update, so changing a name or description leaves the
  // stored bytes alone; GravaArquivoAnexo writes them with its own statement. The OLD_ prefix
  // binds the key as it was before the edit.
  UPD_NotaEntradaAnexos.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_ANEXOS SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO\n"
      " WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS");
  UPD_NotaEntradaAnexos.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = "
      ":OLD_ID_NOTA_ENTRADA_ANEXOS");
  // TIPO, ORIGEM and ID_ANEXO serve the list and the opening of files; no update statement writes
  // them. ID_ANEXO is the row's key in whichever table TIPO points to.
  AddFields(Q_NotaEntradaAnexos, {{.Name = "TIPO", .Type = ftString, .Size = 1},
                                  {.Name = "ORIGEM", .Type = ftString, .Size = 60},
                                  {.Name = "DESCRICAO", .Type = ftString, .Size = 250},
                                  {.Name = "NOME_ARQUIVO", .Type = ftString, .Size = 500},
                                  {.Name = "ID_NOTA_ENTRADA_ANEXOS", .Type = ftFloat},
                                  {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                  {.Name = "ID_ANEXO", .Type = ftFloat}});

  PanelAnexos = Add<TPanel>(this, "PanelAnexos", {.Parent = tabAnexos, .Align = alTop, .Height = 44});
  B_AdicionaAnexos = Add<TSpeedButton>(this, "B_AdicionaAnexos",
                                       {.Parent = PanelAnexos,
                                        .Bounds = {4, 4, 76, 36},
                                        .Caption = "Adiciona",
                                        .Hint = "Adiciona Anexo",
                                        .OnClick = Bind(this, &F::B_AdicionaAnexosClick)});
  B_ExcluiAnexos = Add<TSpeedButton>(this, "B_ExcluiAnexos",
                                     {.Parent = PanelAnexos,
                                      .Bounds = {82, 4, 76, 36},
                                      .Caption = "Exclui",
                                      .Hint = "Exclui Anexo",
                                      .OnClick = Bind(this, &F::B_ExcluiAnexosClick)});
  B_ModificaAnexos = Add<TSpeedButton>(this, "B_ModificaAnexos",
                                       {.Parent = PanelAnexos,
                                        .Bounds = {160, 4, 76, 36},
                                        .Caption = "Modifica",
                                        .Hint = "Modifica Anexo",
                                        .OnClick = Bind(this, &F::B_ModificaAnexosClick)});
  PopupMenu14 = Add<TPopupMenu>(this, "PopupMenu14");
  // The items share the buttons' handlers, and those test the button's Enabled state first, so a
  // shortcut is refused whenever its button is off.
  AddMenuItems(this, PopupMenu14->Items(),
               {{&Adiciona14, "Adiciona14", "Adiciona", "Ins", Bind(this, &F::B_AdicionaAnexosClick)},
                {&Modifica14, "Modifica14", "Modifica", "Alt+Enter", Bind(this, &F::B_ModificaAnexosClick)},
                {&Exclui14, "Exclui14", "Exclui", "Ctrl+Del", Bind(this, &F::B_ExcluiAnexosClick)}});
  cxGridAnexosDBTV = Add<TDBGrid>(this, "cxGridAnexosDBTV",
                                  {.Parent = tabAnexos,
                                   .Align = alClient,
                                   .DataSource = &DS_NotaEntradaAnexos,
                                   .PopupMenu = PopupMenu14,
                                   .OnDblClick = Bind(this, &F::cxGridAnexosDBTVDblClick)});
  // Every column is read-only: changes go through the dialog, where the file and description are
  // handled together.
  SetColumns(cxGridAnexosDBTV,
             {{.FieldName = "ORIGEM", .Title = "Origem", .Width = 160, .ReadOnly = true},
              {.FieldName = "DESCRICAO",
               .Title = "Descrição",
               .Width = 320,
               .ReadOnly = true,
               .Editor = ceMemo,
               .PopupWidth = 400},
              {.FieldName = "NOME_ARQUIVO",
               .Title = "Arquivo",
               .Width = 260,
               .ReadOnly = true,
               .Editor = ceHyperlink,
               .OnButtonClick = [this](TColumn* c, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(c); }}});
}

// The dialog is created without an owner and released from its smart pointer, so nothing here
// frees it. OnCommit ties its save to GravaArquivoAnexo, without which the row would be written
// but not the bytes.
void TF_Nota_Entrada_Detalhe::CriaDialogoAnexos() {
  auto* dialogo = MakeComponent<TF_Nota_Entrada_Detalhe_Anexos>(nullptr, &DS_NotaEntradaAnexos).release();
  dialogo->OnCommit = [this](int Operacao) { GravaArquivoAnexo(Operacao); };
  F_Nota_Entrada_Detalhe_Anexos = dialogo;
}

// The cast gives null if the pointer holds nothing or another kind of form. Callers use the result
// directly, so CriaDialogoAnexos must have run before them.
TF_Nota_Entrada_Detalhe_Anexos* TF_Nota_Entrada_Detalhe::DialogoAnexos() const {
  return dynamic_cast<TF_Nota_Entrada_Detalhe_Anexos*>(F_Nota_Entrada_Detalhe_Anexos);
}

// The query is closed first so that it runs again with the current note's key; rows fetched for
// another note are dropped.
void TF_Nota_Entrada_Detalhe::AbreAnexos() {
  Q_NotaEntradaAnexos.Close();
  Q_NotaEntradaAnexos.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_NotaEntradaAnexos.Open();
}

void TF_Nota_Entrada_Detalhe::B_AdicionaAnexosClick(TObject*) {
  if (!B_AdicionaAnexos->Enabled()) return;
  // Pending changes of the note are saved before the dialog opens, so a new note already has its
  // key when Q_NotaEntradaAnexosAfterInsert copies it into the attachment.
  if (Editando()) GravaEEdita();
  if (!Q_NotaEntradaAnexos.Active()) AbreAnexos();
  DialogoAnexos()->NovoRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::B_ModificaAnexosClick(TObject*) {
  // The double click and the menu shortcut also land here, so the button state, an unopened query
  // and an empty list are all checked again.
  if (!B_ModificaAnexos->Enabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  if (Editando()) GravaEEdita();
  DialogoAnexos()->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TF_Nota_Entrada_Detalhe::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || !Q_NotaEntradaAnexos.Active() || Q_NotaEntradaAnexos.IsEmpty()) return;
  if (Editando()) GravaEEdita();
  DialogoAnexos()->ExcluiRegistro(Q_NotaEntradaAnexos, true, 0);
}

void TF_Nota_Entrada_Detalhe::cxGridAnexosDBTVDblClick(TObject* Sender) { B_ModificaAnexosClick(Sender); }

// One sequence value fills both keys: if the sequence gives 501, ID_NOTA_ENTRADA_ANEXOS and
// ID_ANEXO are both 501, and the new row can be opened through ID_ANEXO like any listed one. TIPO
// "N" marks it as the note's own, which keeps Modifica and Exclui enabled for it.
void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosAfterInsert(TDataSet& DataSet) {
  const double chave = ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA_ANEXOS");
  DataSet.FieldByName("ID_NOTA_ENTRADA_ANEXOS").SetAsFloat(chave);
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  DataSet.FieldByName("TIPO").SetAsString("N");
  DataSet.FieldByName("ORIGEM").SetAsString("Nota Entrada");
  DataSet.FieldByName("ID_ANEXO").SetAsFloat(chave);
}

// Abort() raises a silent exception that stops the Post, so the row stays open for correction
// after the message. The file is checked first: with both fields missing, only the message about
// the file appears.
void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosBeforePost(TDataSet& DataSet) {
  // Null and an empty text both count as missing; a text made of spaces does not.
  auto vazio = [&](const char* campo) {
    const TField& f = DataSet.FieldByName(campo);
    return f.IsNull() || f.AsString().empty();
  };
  if (vazio("NOME_ARQUIVO")) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError, {mbOK});
    Abort();
  }
  if (vazio("DESCRICAO")) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.", mtError,
               {mbOK});
    Abort();
  }
}

// Inside the dialog's save, once the row is written and before the commit: the chosen file's
// bytes, so that row and bytes are committed or rolled back together. A row changed without a
// new file keeps its bytes.
void TF_Nota_Entrada_Detalhe::GravaArquivoAnexo(int Operacao) {
  // Any other operation code leaves the stored bytes and the remembered path untouched.
  if (Operacao != 0) return;
  TDataSet& DataSet = Q_NotaEntradaAnexos;
  // Taken by reference, so the clear() at the end empties the dialog's own member and not a copy.
  std::string& arquivo = DialogoAnexos()->arquivoAnexado;
  if (arquivo.empty()) return;
  // Binary mode keeps the bytes exact; in text mode Windows would translate line ends and damage
  // most non-text files.
  std::ifstream entrada(arquivo, std::ios::binary);
  // Raising here, before the update, makes the save fail instead of leaving a row that names a
  // file whose bytes were not stored.
  if (!entrada) throw Exception("Não foi possível ler o arquivo \"" + arquivo + "\"");
  std::ostringstream conteudo;
  // An empty file inserts no characters and sets the stream's fail bit, but str() still returns an
  // empty text, so the update runs with empty content.
  conteudo << entrada.rdbuf();
  std::unique_ptr<TQuery> grava = NovaConsulta(
      "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO\n"
      " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS");
  grava->ParamByName("ARQUIVO").SetAsBlob(conteudo.str());
  // A new row got this key in Q_NotaEntradaAnexosAfterInsert, so the update can find the row that
  // the same save has just inserted.
  grava->ParamByName("ID_NOTA_ENTRADA_ANEXOS").SetValue(DataSet.FieldByName("ID_NOTA_ENTRADA_ANEXOS").Value());
  grava->ExecSQL();
  // Reached only when the update succeeded. A failed save keeps the path for another try, and a
  // later save of the same row does not load the file again.
  arquivo.clear();
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaAnexosAfterScroll(TDataSet& DataSet) {
  // Scroll events can come while the form has no main table or is closed; the buttons then keep
  // their state.
  if (!MainTable || Fechada()) return;
  // Only a row with TIPO "N" may be changed or deleted here. A title's row or an empty list
  // switches off both buttons and both menu items. Adiciona is left alone, since it does not
  // depend on the current row.
  const bool daNota = !DataSet.IsEmpty() && DataSet.FieldByName("TIPO").AsString() == "N";
  B_ModificaAnexos->SetEnabled(daNota);
  B_ExcluiAnexos->SetEnabled(daNota);
  Modifica14->SetEnabled(daNota);
  Exclui14->SetEnabled(daNota);
}

// Reads name and bytes from the database at the moment of the click, since the list's declared
// fields do not include the content, and passes them to AbreAnexoTemporario.
void TF_Nota_Entrada_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column) {
  if (!Column || Column->FieldName() != "NOME_ARQUIVO" || !Q_NotaEntradaAnexos.Active() ||
      Q_NotaEntradaAnexos.IsEmpty())
    return;
  // TIPO picks the table and ID_ANEXO the row in it: "N" with 501 reads note attachment 501, any
  // other type with 501 reads title attachment 501. The two key ranges may overlap, so the key
  // alone would not be enough.
  const bool daNota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  std::unique_ptr<TQuery> q =
      NovaConsulta(daNota ? "SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                            " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"
                          : "SELECT /*PRG #1754*/ NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS\n"
                            " WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
  q->ParamByName("ID").SetValue(Q_NotaEntradaAnexos.FieldByName("ID_ANEXO").Value());
  q->Open();
  // The row may have been deleted since the list was loaded; nothing is opened then.
  if (q->IsEmpty()) return;
  AbreAnexoTemporario(q->FieldByName("NOME_ARQUIVO").AsString(), q->FieldByName("ARQUIVO").AsString());
}
