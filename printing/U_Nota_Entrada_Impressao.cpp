/*
 * Runs a small dialog that edits the caller's current note in place. FormShow reads the mode,
 * which the property handlers and OK branch on, and puts the note in edit state. Client and
 * carrier are bound to the note's fields, while the property sits in a plain edit and has to be
 * copied over. The search buttons store the choice and then call the exit handler of their field,
 * so typed and searched codes find their names by the same path. OK checks the client, then posts
 * and applies the note.
 */
#include "printing/U_Nota_Entrada_Impressao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"

// NotaChamadora finds the caller's query, data source and property variable from the owner. The
// dialog works through those pointers, so the owner's objects must outlive it, and nota_ must be
// set before the body reads its data source.
TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TComponent* AOwner)
    : TFilter(AOwner), nota_(NotaChamadora(AOwner)) {
  using F = TF_Nota_Entrada_Impressao;
  SetName("F_Nota_Entrada_Impressao");
  SetCaption("Impressão");
  SetWidth(650);  // a company name of 60 characters shows whole
  SetHeight(165);
  OnShow = Bind(this, &F::FormShow);
  TDataSource* ds = nota_.DS_Nota_Entrada;

  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 52, 90, 16}, .Caption = "Cliente"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {110, 48, 80, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_CLIENTE",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_Cliente = Add<TSpeedButton>(
      this, "b_Cliente", {.Bounds = {192, 48, 23, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_ClienteClick)});
  DBText1 = Add<TDBText>(this, "DBText1",
                         {.Bounds = {222, 52, 410, 16}, .DataSource = ds, .DataField = "RAZAO_SOCIAL_CLIENTE"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {12, 82, 90, 16}, .Caption = "Propriedade"});
  // Not bound to the note: its text reaches ID_PROPRIEDADE_RURAL through Edit_PropriedadeExit or
  // B_OKClick.
  Edit_Propriedade = Add<TEdit>(this, "Edit_Propriedade",
                                {.Bounds = {110, 78, 80, 22},
                                 .OnExit = Bind(this, &F::Edit_PropriedadeExit),
                                 .OnKeyDown = Bind(this, &F::Edit_PropriedadeKeyDown)});
  b_propriedade =
      Add<TSpeedButton>(this, "b_propriedade",
                        {.Bounds = {192, 78, 23, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_propriedadeClick)});
  Lb_Propriedade = Add<TLabel>(this, "Lb_Propriedade", {.Bounds = {222, 82, 410, 16}, .Caption = "-"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {12, 112, 90, 16}, .Caption = "Transportadora"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Bounds = {110, 108, 80, 22},
                          .DataSource = ds,
                          .DataField = "SEQUENCIAL_TRANSPORTADORA",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  b_transportadora = Add<TSpeedButton>(
      this, "b_transportadora",
      {.Bounds = {192, 108, 23, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_transportadoraClick)});
  Lb_Transportadora = Add<TLabel>(this, "Lb_Transportadora", {.Bounds = {222, 112, 410, 16}, .Caption = "-"});
}

// The mode has to be read before Edit_PropriedadeExit is called, because that handler picks its
// table by it. The carrier's name does not depend on the mode and is looked up first.
void TF_Nota_Entrada_Impressao::FormShow(TObject*) {
  DBEdit2Exit(nullptr);
  calculo_faturamento = RetornaConfig("calculo_faturamento").AsString();
  if (calculo_faturamento == "METODO_A") {
    for (TControl* c : std::initializer_list<TControl*>{Label2, b_propriedade, Edit_Propriedade, Lb_Propriedade})
      c->SetVisible(true);
    Edit_Propriedade->SetText("");
    Lb_Propriedade->SetCaption("-");
    Edit_Propriedade->SetText(Texto(Nota(), "ID_PROPRIEDADE_RURAL"));
    Edit_PropriedadeExit(nullptr);
  } else if (calculo_faturamento == "METODO_C") {
    for (TControl* c : std::initializer_list<TControl*>{Label1, DBEdit1, b_Cliente, DBText1}) c->SetVisible(false);
    // The exit handler is not called in this mode, so the name beside the code stays "-" until the
    // user leaves the field or picks a property; that handler would try to convert the text to a
    // number even when the note has no property.
    Edit_Propriedade->SetText(Texto(Nota(), "ID_PROPRIEDADE_RURAL"));
  } else {
    for (TControl* c : std::initializer_list<TControl*>{Label2, b_propriedade, Edit_Propriedade, Lb_Propriedade})
      c->SetVisible(false);
    // With the text empty, OK takes the branch that clears the note's property in this mode.
    Edit_Propriedade->SetText("");
  }
  // The bound edits and the handlers write to the note, which needs edit state. The caller's
  // property variable starts at 0, which stands for none chosen until OK stores one.
  if (!Editando(Nota())) Nota().Edit();
  *nota_.id_propriedade = 0;
}

void TF_Nota_Entrada_Impressao::b_ClienteClick(TObject*) {
  DBEdit1->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(
      "SELECT razao_social \"Razão Social\", codigo_cliente \"Código\", cgc \"CGC\", nome_fantazia \"Fantasia\" "
      "FROM NORVA_FIN.CLIENTE",
      2, 1, 1, pgWordSearch);
  // A null choice means nothing was picked, and the note keeps its client.
  if (escolha.IsNull()) return;
  if (!Editando(Nota())) Nota().Edit();
  Nota().FieldByName("CODIGO_CLIENTE").SetValue(escolha);
  // Setting the field by code does not leave the edit, so the name look-up is called by hand.
  DBEdit1Exit(nullptr);
}

// In "METODO_A" the list is narrowed to the client's entity: with client 57 in the note the text
// ends in "c.codigo_cliente = 57"; with no client it offers all properties. The other branch reads
// a different schema, and Edit_PropriedadeExit must look in the same one or the code would get the
// wrong name.
void TF_Nota_Entrada_Impressao::b_propriedadeClick(TObject*) {
  Edit_Propriedade->SetFocus();
  std::string sql;
  if (calculo_faturamento == "METODO_A") {
    sql = "SELECT p.endereco \"Endereço\", p.id_propriedade_rural \"Código\" FROM norva_coop.propriedade_rural p";
    // The client code is a number read from the note, never the clerk's text.
    if (!Vazio(Nota(), "codigo_cliente"))
      sql += " , norva_fin.cliente c WHERE c.id_entidade = p.id_entidade AND c.codigo_cliente = " +
             std::to_string(Inteiro(Nota(), "codigo_cliente"));
  } else {
    sql = "SELECT DESCRICAO \"Descrição\", id_propriedade_rural \"Código\" FROM NORVA_PEC.PROPRIEDADE_RURAL";
  }
  const Variant escolha = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
  if (escolha.IsNull()) return;
  Edit_Propriedade->SetText(escolha.AsString());
  Edit_PropriedadeExit(nullptr);
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick(TObject*) {
  DBEdit2->SetFocus();
  const Variant escolha = F_PesquisaGlobal2->Open(
      "SELECT razao_social \"Razão Social\", sequencial_transportadora \"Código\" FROM NORVA_VEN.TRANSPORTADORA", 2, 1,
      1, pgWordSearch);
  if (escolha.IsNull()) return;
  if (!Editando(Nota())) Nota().Edit();
  Nota().FieldByName("sequencial_transportadora").SetValue(escolha);
  DBEdit2Exit(nullptr);
}

// Stores the name in the note as well, and DBText1 shows it from there. The code is taken from the
// note's field, not from the edit's text.
void TF_Nota_Entrada_Impressao::DBEdit1Exit(TObject*) {
  const Variant nome = BuscaCampo("NORVA_FIN.CLIENTE", "Razao_Social", "CODIGO_CLIENTE", "",
                                  Nota().FieldByName("CODIGO_CLIENTE").Value());
  if (!Editando(Nota())) Nota().Edit();
  Nota().FieldByName("RAZAO_SOCIAL_CLIENTE").SetValue(nome);
}

// Writes a label and leaves the note alone, so FormShow can call it before the note is in edit
// state.
void TF_Nota_Entrada_Impressao::DBEdit2Exit(TObject*) {
  Lb_Transportadora->SetCaption(BuscaCampo("NORVA_VEN.TRANSPORTADORA", "Razao_Social", "sequencial_transportadora", "",
                                           Nota().FieldByName("Sequencial_transportadora").Value())
                                    .AsString());
}

// In "METODO_A" just the label changes and the note waits for OK. Otherwise the conversion comes
// first, so a text that is no number changes neither the label nor the note.
void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit(TObject*) {
  const std::string texto = Edit_Propriedade->Text();
  if (calculo_faturamento == "METODO_A") {
    Lb_Propriedade->SetCaption(
        BuscaCampo("NORVA_COOP.Propriedade_Rural", "endereco", "id_propriedade_rural", "", Variant(texto)).AsString());
    return;
  }
  const double id = StrToFloat(texto);  // the conversion error keeps the focus here
  Lb_Propriedade->SetCaption(
      BuscaCampo("NORVA_PEC.Propriedade_Rural", "descricao", "id_propriedade_rural", "", Variant(texto)).AsString());
  if (!Editando(Nota())) Nota().Edit();
  Nota().FieldByName("ID_PROPRIEDADE_RURAL").SetAsFloat(id);
}

void TF_Nota_Entrada_Impressao::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_Cliente->Enabled()) b_Cliente->Click();
}

void TF_Nota_Entrada_Impressao::Edit_PropriedadeKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_propriedade->Enabled()) b_propriedade->Click();
}

void TF_Nota_Entrada_Impressao::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_transportadora->Click();
}

void TF_Nota_Entrada_Impressao::B_OKClick(TObject*) {
  // Taking the focus away makes the field still being typed in leave, so its value arrives before
  // the checks.
  SetActiveControl(nullptr);
  // "METODO_C" hides the client fields, so no client is demanded there.
  if (calculo_faturamento != "METODO_C") {
    auto existe = Consulta("SELECT 1 FROM norva_fin.cliente  WHERE codigo_cliente = :codigo ",
                           {{"codigo", Variant(Num(Nota(), "codigo_cliente"))}});
    if (Vazio(Nota(), "codigo_cliente") || existe->IsEmpty()) {
      MessageDlg("Cliente não cadastrado !", mtError, {mbOK});
      return;
    }
  }
  // The property is read before anything is written, so a text that is no number stores nothing.
  const std::string propriedade = Trim(Edit_Propriedade->Text());
  const double id = propriedade.empty() ? 0 : StrToFloat(propriedade);
  if (!Editando(Nota())) Nota().Edit();
  // A CGC already in the note is kept. When it is empty, the supplier's CGC is used if some client
  // has it, and an empty text otherwise.
  if (Vazio(Nota(), "CGC_CLIENTE")) {
    auto cgc = Consulta(" SELECT CGC FROM NORVA_FIN.cliente WHERE (cgc = :cgc)",
                        {{"cgc", Variant(Texto(Nota(), "CGC_FORNECEDOR"))}});
    Nota().FieldByName("CGC_CLIENTE").SetAsString(cgc->IsEmpty() ? std::string() : Texto(*cgc, "CGC"));
  }
  // A typed "0" counts as a property and is stored as 0; a blank text clears the field and leaves
  // the caller's variable as FormShow set it.
  if (!propriedade.empty()) {
    *nota_.id_propriedade = id;
    Nota().FieldByName("ID_PROPRIEDADE_RURAL").SetAsFloat(id);
  } else {
    Nota().FieldByName("ID_PROPRIEDADE_RURAL").Clear();
  }
  if (Editando(Nota())) {
    // Post hands the row to the cached updates, ApplyUpdates sends it and CommitUpdates settles
    // the cache. If sending fails, the pending change is dropped and the error goes on, so the
    // dialog does not close with mrOk.
    Nota().Post();
    try {
      Nota().ApplyUpdates();
    } catch (...) {
      Nota().CancelUpdates();
      throw;
    }
    Nota().CommitUpdates();
  }
  SetModalResult(mrOk);
}

void TF_Nota_Entrada_Impressao::B_CancelaClick(TObject*) {
  *nota_.id_propriedade = 0;
  SetModalResult(mrCancel);
}
