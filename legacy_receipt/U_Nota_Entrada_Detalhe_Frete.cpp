// Freight and transport of a note: the notes whose freight this freight note carries ("Rateio
// de Frete"), the carrier with its plate, the transport modality, the freight's cities and
// the physical product reception the note belongs to.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Frete.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

// Builds the freight and transport controls of the note form and handles their events; CriaFrete
// declares the queries, grid, buttons and edits, and wires each to a handler below. The handlers
// share MainTable, the note being edited, and ChaveNota(), its key, which also filters the list of
// carried notes. A search button stores the chosen code in the note and then calls the matching
// exit handler by hand, so a picked code goes through the same lookup as a typed one. Carrier,
// modality and reception handlers refuse a bad code with a message, focus on the field and Abort.
void TF_Nota_Entrada_Detalhe::CriaFrete(TDataSource* DS) {
  using F = TF_Nota_Entrada_Detalhe;
  // The parameter carries the name of a column that means something else here: it receives the key
  // of the open freight note and is compared with SEQUENCIAL_NOTA_FRETE, while the selected
  // SEQUENCIAL_NOTA_ENTRADA is the carried note. With the freight note 900 open, a row (900, 350)
  // says that 900 carries 350. Rows come in key order.
  Declara(Q_Frete_Nota,
          {.Sql = "SELECT /*PRG #1754*/ FN.SEQUENCIAL_FRETE_NOTA_ENTRADA, FN.SEQUENCIAL_NOTA_FRETE, "
                  "FN.SEQUENCIAL_NOTA_ENTRADA,\n"
                  "       N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, N.VALOR_TOTAL, F.RAZAO_SOCIAL, "
                  "F.CODIGO_FORNECEDOR\n"
                  "  FROM NORVA_MAT.FRETE_NOTA_ENTRADA FN\n"
                  "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = FN.SEQUENCIAL_NOTA_ENTRADA\n"
                  "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
                  " WHERE FN.SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY FN.SEQUENCIAL_FRETE_NOTA_ENTRADA",
           .CachedUpdates = true,
           .Update = &Upd_Frete_Nota,
           .OnNewRecord = Bind(this, &F::Q_Frete_NotaNewRecord),
           .BeforePost = Bind(this, &F::Q_Frete_NotaBeforePost)});
  // The three statements write only FRETE_NOTA_ENTRADA. The columns joined from the note and the
  // supplier are for display and must stay out of them.
  Upd_Frete_Nota.InsertSQL.SetText(
      "INSERT INTO NORVA_MAT.FRETE_NOTA_ENTRADA (SEQUENCIAL_FRETE_NOTA_ENTRADA, SEQUENCIAL_NOTA_FRETE,\n"
      "  SEQUENCIAL_NOTA_ENTRADA)\n"
      "VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA)");
  // The OLD_ prefix binds the key as it was read, so the row is still found if the key field was
  // changed in memory.
  Upd_Frete_Nota.ModifySQL.SetText(
      "UPDATE NORVA_MAT.FRETE_NOTA_ENTRADA SET SEQUENCIAL_NOTA_FRETE = :SEQUENCIAL_NOTA_FRETE,\n"
      "       SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
  // Removes just the link between the two notes; the carried note itself stays.
  Upd_Frete_Nota.DeleteSQL.SetText(
      "DELETE FROM NORVA_MAT.FRETE_NOTA_ENTRADA WHERE SEQUENCIAL_FRETE_NOTA_ENTRADA = "
      ":OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA");
  // The names must match the columns of the SELECT above; a column added there needs its entry
  // here too.
  AddFields(Q_Frete_Nota, {{.Name = "SEQUENCIAL_FRETE_NOTA_ENTRADA", .Type = ftFloat},
                           {.Name = "SEQUENCIAL_NOTA_FRETE", .Type = ftFloat},
                           {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                           {.Name = "NOTA_ENTRADA", .Type = ftString, .Size = 20},
                           {.Name = "SERIE", .Type = ftString, .Size = 3},
                           {.Name = "ESPECIE", .Type = ftString, .Size = 5},
                           {.Name = "DATA_ENTRADA", .Type = ftDateTime},
                           {.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"},
                           {.Name = "RAZAO_SOCIAL", .Type = ftString, .Size = 100},
                           {.Name = "CODIGO_FORNECEDOR", .Type = ftFloat}});

  // The last condition makes an empty result meaningful: the category sets neither a freight type
  // nor a modality. When a row does come back, one of the two columns may still be null.
  Declara(Q_ModalidadeTransporte,
          {.Sql = "SELECT /*PRG #1754*/ TIPO_FRETE, ID_MODALIDADE_TRANSPORTE FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                  " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA\n"
                  "   AND (TIPO_FRETE IS NOT NULL OR ID_MODALIDADE_TRANSPORTE IS NOT NULL)"});

  PanelFrete = Add<TPanel>(this, "PanelFrete", {.Parent = TabSheetFrete, .Align = alTop, .Height = 44});
  B_Adiciona_Nota =
      Add<TSpeedButton>(this, "B_Adiciona_Nota",
                        {.Parent = PanelFrete, .Caption = "Adiciona", .OnClick = Bind(this, &F::B_Adiciona_NotaClick)});
  B_Exclui_Nota =
      Add<TSpeedButton>(this, "B_Exclui_Nota",
                        {.Parent = PanelFrete, .Caption = "Exclui", .OnClick = Bind(this, &F::B_Exclui_NotaClick)});
  PopupFrete = Add<TPopupMenu>(this, "PopupFrete");
  // The menu items click the buttons instead of calling the handlers, so Ins and Ctrl+Del take the
  // same path as the mouse.
  AddMenuItems(
      this, PopupFrete->Items(),
      {{&MenuAdicionaFrete, "MenuAdicionaFrete", "Adiciona", "Ins", [this](TObject*) { B_Adiciona_Nota->Click(); }},
       {&MenuExcluiFrete, "MenuExcluiFrete", "Exclui", "Ctrl+Del", [this](TObject*) { B_Exclui_Nota->Click(); }}});
  // Read-only because lines enter and leave through the two buttons, not by typing in the grid.
  DBGrid6 = Add<TDBGrid>(this, "DBGrid6",
                         {.Parent = TabSheetFrete,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Frete_Nota,
                          .PopupMenu = PopupFrete});
  SetColumns(DBGrid6, {{.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40},
                       {.FieldName = "NOTA_ENTRADA", .Title = "Nota Entrada", .Width = 80},
                       {.FieldName = "SERIE", .Title = "Sér.", .Width = 40},
                       {.FieldName = "CODIGO_FORNECEDOR", .Title = "Fornecedor", .Width = 70},
                       {.FieldName = "RAZAO_SOCIAL", .Title = "Razão Social", .Width = 260},
                       {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 90, .Alignment = taRightJustify}});

  // The freight's cities.
  lblCidadeOrigem = Add<TLabel>(this, "lblCidadeOrigem", {.Parent = PnlTransporte, .Caption = "Cidade Origem"});
  // Holds the city code. Leaving the field fills CID_ORIG_DESC, which the read-only edit beside it
  // shows; the destination pair below works the same way with CID_DEST_DESC.
  DBEdit19 = Add<TDBEdit>(this, "DBEdit19",
                          {.Parent = PnlTransporte,
                           .DataSource = DS,
                           .DataField = "ORIGEM_FRETE",
                           .OnExit = Bind(this, &F::DBEdit19Exit),
                           .OnKeyDown = Bind(this, &F::CampoTransporteKeyDown)});
  btnCidadeOrigem =
      Add<TSpeedButton>(this, "btnCidadeOrigem",
                        {.Parent = PnlTransporte, .Caption = "...", .OnClick = Bind(this, &F::btnCidadeOrigemClick)});
  DBEditCidOrig =
      Add<TDBEdit>(this, "DBEditCidOrig",
                   {.Parent = PnlTransporte, .ReadOnly = true, .DataSource = DS, .DataField = "CID_ORIG_DESC"});
  lblCidadeDestino = Add<TLabel>(this, "lblCidadeDestino", {.Parent = PnlTransporte, .Caption = "Cidade Destino"});
  DBEdit22 = Add<TDBEdit>(this, "DBEdit22",
                          {.Parent = PnlTransporte,
                           .DataSource = DS,
                           .DataField = "DESTINO_FRETE",
                           .OnExit = Bind(this, &F::DBEdit22Exit),
                           .OnKeyDown = Bind(this, &F::CampoTransporteKeyDown)});
  btnCidadeDestino =
      Add<TSpeedButton>(this, "btnCidadeDestino",
                        {.Parent = PnlTransporte, .Caption = "...", .OnClick = Bind(this, &F::btnCidadeDestinoClick)});
  DBEditCidDest =
      Add<TDBEdit>(this, "DBEditCidDest",
                   {.Parent = PnlTransporte, .ReadOnly = true, .DataSource = DS, .DataField = "CID_DEST_DESC"});

  // The product reception, on the data tab and at the top of the form.
  lblRecepcao = Add<TLabel>(this, "lblRecepcao", {.Parent = PnRecepcao, .Caption = "Recepção Produto"});
  DBEdit16 = Add<TDBEdit>(this, "DBEdit16",
                          {.Parent = PnRecepcao,
                           .DataSource = DS,
                           .DataField = "ID_RECEPCAO_PRODUTO",
                           .OnExit = Bind(this, &F::DBEdit16Exit)});
  SpeedButton7 = Add<TSpeedButton>(
      this, "SpeedButton7", {.Parent = PnRecepcao, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton7Click)});
  // Shares its handler with SpeedButton7, so the search behaves alike from the top of the form and
  // from the data tab.
  SpeedButton5 = Add<TSpeedButton>(
      this, "SpeedButton5", {.Parent = Panel1, .Caption = "Recepção", .OnClick = Bind(this, &F::SpeedButton7Click)});
}

// Closing first makes Open run the query again with the current key, so this serves both to open
// the list and to refresh it.
void TF_Nota_Entrada_Detalhe::AbreFrete() {
  Q_Frete_Nota.Close();
  Q_Frete_Nota.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Frete_Nota.Open();
}

// Creates the dialog on the first call and hands back the same one afterwards. It is built with a
// null owner, so no owning component frees it. The cast relies on F_Nota_Entrada_Frete holding
// nothing but this type.
TF_Nota_Entrada_Frete* TF_Nota_Entrada_Detalhe::FreteDialogo() {
  if (!F_Nota_Entrada_Frete)
    F_Nota_Entrada_Frete = NewComponent<TF_Nota_Entrada_Frete>(static_cast<TComponent*>(nullptr), &DS_Frete_Nota, this);
  return static_cast<TF_Nota_Entrada_Frete*>(F_Nota_Entrada_Frete);
}

void TF_Nota_Entrada_Detalhe::B_Adiciona_NotaClick(TObject*) {
  if (!B_Adiciona_Nota->Enabled()) return;
  // Comes before AbreFrete because both the list and the new line take the note's key from
  // ChaveNota().
  GravaEEdita();
  AbreFrete();
  FreteDialogo()->NovoRegistro(Q_Frete_Nota);
  // Reads the list again after the dialog: Q_Frete_NotaNewRecord sets only the line's own two
  // keys, while number, supplier and value of the carried note come from the join.
  AbreFrete();
}

void TF_Nota_Entrada_Detalhe::B_Exclui_NotaClick(TObject*) {
  // The handler can also be reached by the shortcut, so it tests the button's state itself, and an
  // empty list leaves nothing to delete.
  if (!B_Exclui_Nota->Enabled() || Q_Frete_Nota.IsEmpty()) return;
  FreteDialogo()->ExcluiRegistro(Q_Frete_Nota);
}

// Gives a new line its own key from the sequence and ties it to the open freight note. The insert
// statement takes the key from the row, so it has to be set here. The carried note is left to be
// filled in.
void TF_Nota_Entrada_Detalhe::Q_Frete_NotaNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_FRETE_NOTA_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_FRETE_NOTA_ENTRADA"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_FRETE").SetAsFloat(ChaveNota());
}

// Asks for confirmation when the carried note and the freight note have different entry dates.
// With 10/03 on one and 12/03 on the other the question appears; any answer but Yes ends in Abort,
// which raises a silent exception and so stops the post.
void TF_Nota_Entrada_Detalhe::Q_Frete_NotaBeforePost(TDataSet& DataSet) {
  auto ligada = NovaConsulta(
      "SELECT /*PRG #1754*/ NOTA_ENTRADA, DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  ligada->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  ligada->Open();
  // A key that matches no note has no date to compare, so the post goes on without a question.
  if (ligada->IsEmpty()) return;
  const TDateTime entrada = MainTable->FieldByName("DATA_ENTRADA").AsDateTime();
  if (ligada->FieldByName("DATA_ENTRADA").AsDateTime() == entrada) return;
  // The question prints this note's entry date, the date it compares.
  if (MessageDlg("A nota entrada " + ligada->FieldByName("NOTA_ENTRADA").AsString() +
                     " a qual irá fazer o rateio possui data entrada " +
                     FormatDateTime("dd/mm/yyyy", ligada->FieldByName("DATA_ENTRADA").AsDateTime()) +
                     " diferente da nota do frete " + FormatDateTime("dd/mm/yyyy", entrada) + ", deseja prosseguir ?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
}

// ---------------------------------------------------------------- carrier and modality

void TF_Nota_Entrada_Detalhe::b_transportadoraClick(TObject*) {
  // The search shows the name first, but ResultField 2 returns the second column, the code that
  // goes into SEQUENCIAL_TRANSPORTADORA.
  const Variant escolhida =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG#4407*/ RAZAO_SOCIAL \"Razão Social\", SEQUENCIAL_TRANSPORTADORA \"Código\"\n"
               "  FROM NORVA_VEN.TRANSPORTADORA\n"
               " WHERE RAZAO_SOCIAL LIKE :WordSearch\n"
               " ORDER BY RAZAO_SOCIAL",
               {.ResultField = 2, .WordSearch = true});
  // A null result means nothing was chosen; the note is left as it was and is not put into edit
  // mode.
  if (escolhida.IsNull()) return;
  // A field can be assigned only while the dataset is in edit or insert state, and the button may
  // be clicked while the note is just being viewed.
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("SEQUENCIAL_TRANSPORTADORA").SetValue(escolhida);
  // Assigning the field in code fires no exit event, so the validation that also fills name and
  // plate is called directly.
  DBEdit13Exit(DBEdit13);
}

// Checks the carrier code and copies the carrier's data into the note. It does nothing outside
// editing or while the carrier button is disabled, so merely tabbing through a note being viewed
// changes nothing.
void TF_Nota_Entrada_Detalhe::DBEdit13Exit(TObject*) {
  if (!Editando() || !b_transportadora->Enabled()) return;
  TQuery& nota = *MainTable;
  TField& codigo = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // An empty code, zero or a negative one counts as no carrier: the displayed name is emptied and
  // no lookup runs.
  if (codigo.IsNull() || codigo.AsFloat() <= 0) {
    nota.FieldByName("RAZAO_SOCIAL").Clear();
    return;
  }
  auto transportadora = NovaConsulta(
      "SELECT /*PRG #1754*/ RAZAO_SOCIAL, PLACA_VEICULO, UF_PLACA, ID_ENTIDADE\n"
      "  FROM NORVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = :CODIGO");
  transportadora->ParamByName("CODIGO").SetAsFloat(codigo.AsFloat());
  transportadora->Open();
  if (transportadora->IsEmpty()) {
    MessageDlg("Tranportadora não encontrada ou não cadastrada!", mtWarning, {mbOK});
    // Focus goes back to the code before Abort, since the exception ends the handler and nothing
    // after it would run.
    if (DBEdit13->CanFocus()) DBEdit13->SetFocus();
    Abort();
  }
  // Plate and plate state are taken from the carrier's record each time the code passes the
  // lookup, replacing what the note held.
  nota.FieldByName("PLACA_VEICULO").SetValue(transportadora->FieldByName("PLACA_VEICULO").Value());
  nota.FieldByName("UF_PLACA").SetValue(transportadora->FieldByName("UF_PLACA").Value());
  nota.FieldByName("RAZAO_SOCIAL").SetValue(transportadora->FieldByName("RAZAO_SOCIAL").Value());
  // Finding the carrier is not enough: its entity must also have status 1, and any other value
  // ends in the message and Abort.
  if (EntidadeAtiva(transportadora->FieldByName("ID_ENTIDADE").AsFloat()) != 1) {
    MessageDlg("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe::b_modalidadeClick(TObject*) {
  // ResultField 1 returns CODIGO, the code the clerk knows. The exit handler called at the end
  // turns it into ID_MODALIDADE_TRANSPORTE.
  const Variant escolhida = Pesquisa(*F_PesquisaGlobal,
                                     "SELECT /*PRG#4407*/ CODIGO \"Código\", DESCRICAO \"Descrição\"\n"
                                     "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE\n"
                                     " WHERE DESCRICAO LIKE :WordSearch\n"
                                     " ORDER BY CODIGO",
                                     {.ResultField = 1, .WordSearch = true});
  if (escolhida.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_MODALIDADE_TRANSPORTE").SetValue(escolhida);
  DBEditModalidadeTransporteExit(DBEditModalidadeTransporte);
}

// Resolves the typed code into the modality's id, description and plate flag, and shows or hides
// the plate controls to suit.
void TF_Nota_Entrada_Detalhe::DBEditModalidadeTransporteExit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  const std::string codigo = Trim(nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").AsString());
  // Blank text removes the modality altogether. The id, description and flag are reset together so
  // that none of them outlives the code.
  if (codigo.empty()) {
    nota.FieldByName("ID_MODALIDADE_TRANSPORTE").Clear();
    nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").SetAsString("");
    nota.FieldByName("UTILIZA_PLACA").SetAsInteger(0);
    return;
  }
  // The code is compared as text, so typing letters simply finds no row instead of failing on a
  // number conversion. With a numeric CODIGO of 1, " 1 " is trimmed and matches, but "01" does
  // not. A null UTILIZA_PLACA is read as 1, so a modality without the flag uses a plate.
  auto modalidade = NovaConsulta(
      "SELECT /*PRG #1754*/ ID_MODALIDADE_TRANSPORTE, DESCRICAO, NVL(UTILIZA_PLACA, 1) UTILIZA_PLACA\n"
      "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE WHERE TO_CHAR(CODIGO) = :CODIGO");
  modalidade->ParamByName("CODIGO").SetAsString(codigo);
  modalidade->Open();
  if (modalidade->IsEmpty()) {
    MessageDlg("Modalidade de Transporte não encontrada!", mtWarning, {mbOK});
    if (DBEditModalidadeTransporte->CanFocus()) DBEditModalidadeTransporte->SetFocus();
    Abort();
  }
  nota.FieldByName("ID_MODALIDADE_TRANSPORTE").SetValue(modalidade->FieldByName("ID_MODALIDADE_TRANSPORTE").Value());
  nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").SetValue(modalidade->FieldByName("DESCRICAO").Value());
  nota.FieldByName("UTILIZA_PLACA").SetValue(modalidade->FieldByName("UTILIZA_PLACA").Value());
  // Only the value 1 shows the plate label, the plate and its state; with 0 all three disappear.
  const bool placa = modalidade->FieldByName("UTILIZA_PLACA").AsInteger() == 1;
  for (TControl* c : std::initializer_list<TControl*>{lblPlaca, DBEditPlaca, DBEditUFPlaca}) c->SetVisible(placa);
}

// ---------------------------------------------------------------- cities

namespace {

// Shared by the origin and destination buttons, which store the returned value as the city code
// and take null as no choice.
Variant EscolheCidade() {
  return F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ CODIGO_CIDADE \"Código\", NOME \"Cidade\", UF \"UF\"\n"
      "  FROM NORVA_FIN.CIDADE",
      1, 2, 1, pgWordSearch, "");
}

}  // namespace

void TF_Nota_Entrada_Detalhe::btnCidadeOrigemClick(TObject*) {
  const Variant cidade = EscolheCidade();
  if (cidade.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("ORIGEM_FRETE").SetValue(cidade);
  // Fills the origin's name at once, as leaving the field would.
  DBEdit19Exit(DBEdit19);
}

void TF_Nota_Entrada_Detalhe::btnCidadeDestinoClick(TObject*) {
  const Variant cidade = EscolheCidade();
  if (cidade.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("DESTINO_FRETE").SetValue(cidade);
  DBEdit22Exit(DBEdit22);
}

// Refreshes the origin's name from its code. Unlike the carrier and the modality, a code for which
// the lookup returns null brings no message and no Abort; the name just becomes empty.
void TF_Nota_Entrada_Detalhe::DBEdit19Exit(TObject*) {
  if (!Editando()) return;
  TField& codigo = MainTable->FieldByName("ORIGEM_FRETE");
  // The null test comes first, so an empty code never reaches the lookup and simply blanks the
  // name.
  const Variant nome =
      codigo.IsNull() ? Variant::Null() : BuscaCampo("NORVA_FIN.CIDADE", "NOME", "CODIGO_CIDADE", "", codigo.Value());
  MainTable->FieldByName("CID_ORIG_DESC").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
}

// The same rule for the destination: CID_DEST_DESC follows DESTINO_FRETE, and becomes empty when
// there is no code or no name.
void TF_Nota_Entrada_Detalhe::DBEdit22Exit(TObject*) {
  if (!Editando()) return;
  TField& codigo = MainTable->FieldByName("DESTINO_FRETE");
  const Variant nome =
      codigo.IsNull() ? Variant::Null() : BuscaCampo("NORVA_FIN.CIDADE", "NOME", "CODIGO_CIDADE", "", codigo.Value());
  MainTable->FieldByName("CID_DEST_DESC").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
}

// One handler serves the four code fields: F3 clicks the search button that belongs to the field
// that sent the key.
void TF_Nota_Entrada_Detalhe::CampoTransporteKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  TSpeedButton* botao = Sender == DBEdit13                     ? b_transportadora
                        : Sender == DBEditModalidadeTransporte ? b_modalidade
                        : Sender == DBEdit19                   ? btnCidadeOrigem
                        : Sender == DBEdit22                   ? btnCidadeDestino
                                                               : nullptr;
  // A sender outside the list gives a null button and the key is ignored; so is F3 on a field
  // whose button is disabled.
  if (botao && botao->Enabled()) botao->Click();
}

// ---------------------------------------------------------------- product reception

namespace {

// The entity of the note's party: its supplier's, else its customer's.
double EntidadeDaNota(TQuery& nota) {
  // A null supplier code reads as 0, so the customer is looked up only when the note has no
  // supplier. If both codes are filled, the supplier wins.
  const bool fornecedor = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() > 0;
  const Variant entidade = fornecedor ? BuscaCampo("NORVA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
                                                   nota.FieldByName("CODIGO_FORNECEDOR").Value())
                                      : BuscaCampo("NORVA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "",
                                                   nota.FieldByName("CODIGO_CLIENTE").Value());
  // No entity found becomes 0, which the reception queries then use as the entity to match.
  return entidade.IsNull() ? 0 : entidade.AsFloat();
}

}  // namespace

// Offers the receptions of the note's company and party that no note has taken yet, whether by
// number and series or by a direct link. This list makes no exception for the open note, so a
// reception already linked to it in the database is not offered. The "0" format writes plain
// digits, 1234567 as 1234567, so no separator gets into the SQL.
void TF_Nota_Entrada_Detalhe::SpeedButton7Click(TObject*) {
  TQuery& nota = *MainTable;
  // Only numbers read from fields go into the text.
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO \"Código Recepção\", R.DATA_RECEPCAO \"Data\",\n"
      "       R.NUMERO_ROMANEIO \"Nº Romaneio\"\n"
      "  FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
      " WHERE R.CODIGO_EMPRESA = " +
          FormatFloat("0", nota.FieldByName("CODIGO_EMPRESA").AsFloat()) +
          "\n"
          "   AND R.ID_ENTIDADE = " +
          FormatFloat("0", EntidadeDaNota(nota)) +
          "\n"
          "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
          "                    WHERE (N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE)\n"
          "                       OR N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)",
      1, 1, 2, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  if (!Editando()) nota.Edit();
  nota.FieldByName("ID_RECEPCAO_PRODUTO").SetValue(escolhida);
  DBEdit16Exit(DBEdit16);
}

// Verifies that the reception may belong to this note. It has no test for edit mode, so it also
// runs when the field is left while the note is only being viewed.
void TF_Nota_Entrada_Detalhe::DBEdit16Exit(TObject*) {
  TQuery& nota = *MainTable;
  TField& recepcao = nota.FieldByName("ID_RECEPCAO_PRODUTO");
  // A note may have no reception; an empty field passes.
  if (recepcao.IsNull()) return;
  // True for a new note, or when the code differs from the one stored. With 500 stored, leaving
  // 500 gives false and typing 501 gives true. Only a changed code has to prove that no other note
  // is linked to the reception.
  const bool mudou =
      nota.State() == dsInsert || (nota.State() == dsEdit && recepcao.OldValue().AsString() != recepcao.AsString());
  // The reception must match company and entity, and its note number and series must not belong to
  // another note. Both subqueries leave out the note's own key, otherwise a saved note would block
  // its own reception.
  auto consulta = NovaConsulta(
      std::string("SELECT /*PRG #1754*/ R.ID_RECEPCAO_PRODUTO FROM NORVA_VEN.RECEPCAO_PRODUTO R\n"
                  " WHERE R.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                  "   AND R.ID_ENTIDADE = :ID_ENTIDADE\n"
                  "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
                  "                    WHERE N.NOTA_ENTRADA = R.NUMERO_NOTA_ENTRADA AND N.SERIE = R.SERIE\n"
                  "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)") +
      (mudou ? "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N\n"
               "                    WHERE N.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO\n"
               "                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)"
             : ""));
  consulta->ParamByName("ID_RECEPCAO_PRODUTO").SetAsFloat(recepcao.AsFloat());
  consulta->ParamByName("CODIGO_EMPRESA").SetAsFloat(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  consulta->ParamByName("ID_ENTIDADE").SetAsFloat(EntidadeDaNota(nota));
  consulta->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  consulta->Open();
  // One message covers every reason for refusal: unknown code, other company, other entity or a
  // reception already taken.
  if (consulta->IsEmpty()) {
    MessageDlg("Recepção do Produto não informada no Sistema!", mtWarning, {mbOK});
    // Clear needs the dataset in edit mode, and this point can be reached while viewing.
    if (!Editando()) nota.Edit();
    recepcao.Clear();
    if (DBEdit16->CanFocus()) DBEdit16->SetFocus();
    Abort();
  }
}
