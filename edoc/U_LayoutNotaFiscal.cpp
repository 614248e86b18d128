/*
 * Lists the invoice layouts and hands adding, changing and deleting to a single detail form that
 * works on the list's own data source. That form is built in FormCreate and freed in FormDestroy,
 * so the button handlers may be used only between the two. Apart from the list, two methods set up
 * paper on the current printer, one by defining a form and the other by choosing an existing one
 * through the CUPS lpoptions command.
 */
#include "edoc/U_LayoutNotaFiscal.h"

#include "edoc/U_LayoutNotaFiscalDetalhe.h"
#include "edoc/formularios_papel.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/os/process.h"
#include "platform/ui/declare.h"

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(TComponent* AOwner) : TF_EntryGrid5(AOwner) {
  using F = TF_LayoutNotaFiscal;
  SetName("F_LayoutNotaFiscal");
  SetCaption("Layout Nota Fiscal");
  SetWidth(560);
  SetHeight(420);
  // Only the description is written from here. The LAYOUT blob is left out of both the update and
  // the insert, because the detail form saves the template with its own statement. The OLD_
  // parameter carries the key as it was read.
  Upd_LayoutNotaFiscal.ModifySQL.SetText(
      "UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO WHERE ID_LAYOUT_NOTA_FISCAL = "
      ":OLD_ID_LAYOUT_NOTA_FISCAL");
  Upd_LayoutNotaFiscal.InsertSQL.SetText(
      "INSERT INTO NORVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) VALUES (:ID_LAYOUT_NOTA_FISCAL, "
      ":DESCRICAO)");
  Upd_LayoutNotaFiscal.DeleteSQL.SetText(
      "DELETE FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL");
  Declara(Q_LayoutNotaFiscal, {.Sql = "SELECT /*PRG #8112*/ L.* FROM NORVA_FIS.LAYOUT_NOTA_FISCAL L\n"
                                      "/* Clausula WHERE */\n"
                                      "/* Clausula ORDER BY */\n"
                                      " ORDER BY L.ID_LAYOUT_NOTA_FISCAL",
                               .CachedUpdates = true,
                               .Update = &Upd_LayoutNotaFiscal,
                               .AfterInsert = Bind(this, &F::MainTableAfterInsert)});
  AddFields(Q_LayoutNotaFiscal, {{.Name = "ID_LAYOUT_NOTA_FISCAL", .Type = ftFloat, .DisplayLabel = "Código"},
                                 {.Name = "DESCRICAO", .Type = ftString, .Size = 40, .DisplayLabel = "Descrição"},
                                 {.Name = "LAYOUT", .Type = ftBlob}});
  MainTable = &Q_LayoutNotaFiscal;
  B_Localiza->SetVisible(false);
  B_Print->SetVisible(false);
  cxGrid1 = Add<TDBGrid>(this, "cxGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_LayoutNotaFiscal,
                          .OnDblClick = Bind(this, &F::B_AlteraClick)});
  SetColumns(cxGrid1, {{.FieldName = "ID_LAYOUT_NOTA_FISCAL", .Title = "Código", .Width = 70, .ReadOnly = true},
                       {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 380, .ReadOnly = true}});
}

void TF_LayoutNotaFiscal::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // The detail form receives the list's data source, so its edits act on the row selected in the
  // grid and no copying back is needed.
  F_LayoutNotaFiscalDetalhe = NewComponent<TF_LayoutNotaFiscalDetalhe>(this, &DS_LayoutNotaFiscal);
}

void TF_LayoutNotaFiscal::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  Q_LayoutNotaFiscal.Close();
  Q_LayoutNotaFiscal.Open();
}

void TF_LayoutNotaFiscal::FormDestroy(TObject* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  // The pointer is cleared after the release so that a second pass through this method finds
  // nothing to free.
  if (F_LayoutNotaFiscalDetalhe) F_LayoutNotaFiscalDetalhe->Free();
  F_LayoutNotaFiscalDetalhe = nullptr;
}

void TF_LayoutNotaFiscal::MainTableAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_LAYOUT_NOTA_FISCAL").SetAsFloat(ProximaSequencia("NORVA_FIS.SQ_LAYOUT_NOTA_FISCAL"));
}

void TF_LayoutNotaFiscal::B_NovoClick(TObject*) { F_LayoutNotaFiscalDetalhe->NovoRegistro(Q_LayoutNotaFiscal); }

// A double click in the grid arrives here as well as the button.
void TF_LayoutNotaFiscal::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  F_LayoutNotaFiscalDetalhe->AlteraRegistro(Q_LayoutNotaFiscal);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  F_LayoutNotaFiscalDetalhe->ExcluiRegistro(Q_LayoutNotaFiscal, true, 0);
}

void TF_LayoutNotaFiscal::SetCustomForm(const std::string& FormName, int ax, int ay) {
  DefineFormularioImpressoraAtual(FormName, ax, ay);
}

// Works in three steps: check that the printer answers, find the form by its exact name, then
// store it as the media option. Each step throws its own message, so the text tells which one
// failed.
void TF_LayoutNotaFiscal::SetFormToPrinter(const std::string& FormName) {
  const std::optional<std::string> impressora = ImpressoraAtual();
  if (!impressora) throw Exception("OpenPrinter() failed.");
  std::string opcoes;
  // Starts as a nonzero value so that a command that could not be started, whose exception is
  // swallowed below, counts as a failure. The text read into opcoes is not examined; the exit code
  // alone decides.
  int codigo = 127;
  try {
    codigo = os::RunAndRead({"lpoptions", "-p", *impressora}, opcoes);
  } catch (const Exception&) {}
  if (codigo != 0) throw Exception("Falha no GetPrinter!");
  const TFormularioPapel* formulario = nullptr;
  const std::vector<TFormularioPapel> formularios = FormulariosImpressora(*impressora);
  // The loop runs by reference because formulario keeps the address of a list element, which stays
  // valid while formularios lives. With several forms of the same name, the last one wins.
  for (const auto& f : formularios)
    if (f.Nome == FormName) formulario = &f;
  if (!formulario) throw Exception("Falha no segundo GetPrinter().");
  try {
    // With -o and no job, lpoptions saves the media as a default for this printer, so later jobs
    // take it up without naming it.
    codigo = os::RunAndWait({"lpoptions", "-p", *impressora, "-o", "media=" + MidiaCups(*formulario)});
  } catch (const Exception&) {
    codigo = 127;
  }
  if (codigo != 0) throw Exception("Falha no WinSpool.SetPrinter().");
}
