// The parties of a note: the receiving company and the supplier or, for a customer return,
// the customer, typed by code or by CNPJ/CPF, with the rural property, the vehicle-plate
// mask and the document-number mask that follow the party.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// A document number as the registers keep it: its digits only, so that what was typed
// never reaches a statement's text.
std::string Digitos(const std::string& texto) {
  // Keeps the ASCII digits and drops the rest, so "12.345/0001" becomes "123450001". A text
  // without digits gives an empty string.
  std::string digitos;
  for (char c : texto)
    if (c >= '0' && c <= '9') digitos += c;
  return digitos;
}

}  // namespace

// Builds the party controls. DBEdit1 starts bound to CODIGO_FORNECEDOR, and its DataField is how
// the methods below tell a supplier note from a customer one, so whatever rebinds this edit also
// switches the searches.
void TF_Nota_Entrada_Detalhe::CriaPartes(TDataSource* DS) {
  using F = TF_Nota_Entrada_Detalhe;
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {384, 6, 80, 16}, .Caption = "Fornecedor"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = Panel1,
                          .Bounds = {384, 22, 70, 24},
                          .DataSource = DS,
                          .DataField = "CODIGO_FORNECEDOR",
                          .OnEnter = Bind(this, &F::DBEdit1Enter),
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnChange = Bind(this, &F::DBEdit1Change),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = Panel1, .Bounds = {458, 6, 80, 16}, .Caption = "CNPJ/CPF"});
  // Shares the enter, change and key handlers with DBEdit1, but has its own exit so that the
  // search knows the document was typed and not the code.
  DBEdtCNPJPessoa = Add<TDBEdit>(this, "DBEdtCNPJPessoa",
                                 {.Parent = Panel1,
                                  .Bounds = {458, 22, 120, 24},
                                  .DataSource = DS,
                                  .DataField = "CGC_FORNECEDOR",
                                  .OnEnter = Bind(this, &F::DBEdit1Enter),
                                  .OnExit = Bind(this, &F::DBEdtCNPJPessoaExit),
                                  .OnChange = Bind(this, &F::DBEdit1Change),
                                  .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_fornecedor = Add<TSpeedButton>(
      this, "b_fornecedor",
      {.Parent = Panel1, .Bounds = {580, 22, 24, 24}, .Caption = "...", .OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = Panel1, .Bounds = {608, 26, 344, 16}, .DataSource = DS, .DataField = "RAZAO_SOCIAL_FORNECEDOR"});
  // The two placeholders have the same bounds as the edits they cover, so moving or resizing
  // DBEdit1 or DBEdtCNPJPessoa means changing them as well.
  edtCodTransparente = Add<TEdit>(this, "edtCodTransparente",
                                  {.Parent = Panel1,
                                   .Bounds = {384, 22, 70, 24},
                                   .Caption = "Código",
                                   .OnEnter = Bind(this, &F::edtCodTransparenteEnter),
                                   .OnExit = Bind(this, &F::edtCodTransparenteExit)});
  edtCNPJTransparente = Add<TEdit>(this, "edtCNPJTransparente",
                                   {.Parent = Panel1,
                                    .Bounds = {458, 22, 120, 24},
                                    .Caption = "CNPJ",
                                    .OnEnter = Bind(this, &F::edtCNPJTransparenteEnter),
                                    .OnExit = Bind(this, &F::edtCodTransparenteExit)});
  // The origin-note controls start hidden. b_fornecedorClick reads the visibility of dbNFOrigem as
  // the sign that the note refers to an origin note.
  lblNFOrigem = Add<TLabel>(this, "lblNFOrigem",
                            {.Parent = Panel1, .Bounds = {8, 52, 80, 16}, .Caption = "NF Origem", .Visible = false});
  dbNFOrigem = Add<TDBEdit>(this, "dbNFOrigem",
                            {.Parent = Panel1,
                             .Bounds = {8, 68, 80, 24},
                             .Visible = false,
                             .DataSource = DS,
                             .DataField = "NOTA_COMPLEMENTO",
                             .OnKeyDown = Bind(this, &F::dbNFOrigemKeyDown)});
  b_NF_Origem = Add<TSpeedButton>(this, "b_NF_Origem",
                                  {.Parent = Panel1,
                                   .Bounds = {90, 68, 24, 24},
                                   .Caption = "...",
                                   .Visible = false,
                                   .OnClick = Bind(this, &F::b_NF_OrigemClick)});
  lblSerieOrigem = Add<TLabel>(this, "lblSerieOrigem",
                               {.Parent = Panel1, .Bounds = {120, 52, 60, 16}, .Caption = "Série", .Visible = false});
  dbSerieOrigem = Add<TDBEdit>(this, "dbSerieOrigem",
                               {.Parent = Panel1,
                                .Bounds = {120, 68, 40, 24},
                                .Visible = false,
                                .DataSource = DS,
                                .DataField = "SERIE_COMPLEMENTO"});
  // Sits in the same row as panel_propriedade; exibePropriedadeRural() keeps Panel1 tall while
  // either of the two is shown.
  PnlControleTimbrado =
      Add<TPanel>(this, "PnlControleTimbrado", {.Parent = Panel1, .Bounds = {170, 52, 200, 40}, .Visible = false});
  panel_propriedade =
      Add<TPanel>(this, "panel_propriedade", {.Parent = Panel1, .Bounds = {384, 52, 450, 40}, .Visible = false});
  DBEdit32 = Add<TDBEdit>(this, "DBEdit32",
                          {.Parent = panel_propriedade,
                           .Bounds = {4, 14, 70, 24},
                           .DataSource = DS,
                           .DataField = "ID_PROPRIEDADE_RURAL",
                           .OnExit = Bind(this, &F::DBEdit32Exit),
                           .OnKeyDown = Bind(this, &F::CampoCabecalhoKeyDown)});
  b_propriedade = Add<TSpeedButton>(this, "b_propriedade",
                                    {.Parent = panel_propriedade,
                                     .Bounds = {76, 14, 24, 24},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_propriedadeClick)});
  DBTextPropriedade = Add<TDBText>(this, "DBTextPropriedade",
                                   {.Parent = panel_propriedade,
                                    .Bounds = {104, 18, 340, 16},
                                    .DataSource = DS,
                                    .DataField = "DESC_PROPRIEDADE_RURAL"});
}

// Settles the party after its code or document was typed. It runs the search, lets the rural
// property override the state, and refreshes the carrier data if the party changed.
// b_fornecedorClick also calls it directly, so that a picked party goes through the same path as a
// typed one.
void TF_Nota_Entrada_Detalhe::DBEdit1Exit(TObject* Sender) {
  TQuery& nota = *MainTable;
  try {
    if (Editando()) {
      // Anything but the document edit as Sender counts as the code edit. "outro" is the
      // counterpart that gets emptied along with it.
      TWinControl* const proprio = Sender == DBEdtCNPJPessoa ? static_cast<TWinControl*>(DBEdtCNPJPessoa) : DBEdit1;
      TWinControl* const outro = proprio == DBEdit1 ? static_cast<TWinControl*>(DBEdtCNPJPessoa) : DBEdit1;
      // An emptied code (or document) empties the other one.
      const std::string campoProprio = static_cast<TDBEdit*>(proprio)->DataField();
      if (nota.FieldByName(campoProprio).IsNull() || nota.FieldByName(campoProprio).AsString().empty())
        nota.FieldByName(static_cast<TDBEdit*>(outro)->DataField()).Clear();
      // The searches read ctrl to choose between document and code, so it has to be set before
      // they are called.
      ctrl = dynamic_cast<TWinControl*>(Sender) ? static_cast<TWinControl*>(Sender) : proprio;
      if (DBEdit1->DataField() == "CODIGO_FORNECEDOR")
        buscaFornecedor();
      else
        buscaCliente();
      // Runs after the search because the search writes the party's own state into the same field.
      // With a supplier in SP and a rural property in MG, UF_CLIENTE_FORNECEDOR ends as MG; a
      // property whose postal code leads to no state leaves SP in place.
      if (!nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
        std::unique_ptr<TQuery> estado;
        TQuery* q = AbreConsulta(estado,
                                 "SELECT /*PRG #6753*/ C.UF FROM NORVA_VEN.V_PROPRIEDADE_RURAL P\n"
                                 "  LEFT JOIN NORVA_FIN.CEP CE ON CE.CEP = P.CEP\n"
                                 "  LEFT JOIN NORVA_FIN.CIDADE C ON C.CODIGO_CIDADE = CE.CODIGO_CIDADE\n"
                                 " WHERE P.ID_PROPRIEDADE_RURAL = " +
                                     FormatFloat("0", nota.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat()));
        if (!q->IsEmpty() && !q->FieldByName("UF").IsNull())
          nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString(q->FieldByName("UF").AsString());
      }
      // The carrier data is refreshed when either code differs from the one last settled, so
      // tabbing through an unchanged party does not trigger it.
      if (nota.FieldByName("CODIGO_CLIENTE").AsFloat() != v_codigo_cliente_old ||
          nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() != v_codigo_fornecedor_old)
        atualizaTransportadoraCTe();
      v_codigo_cliente_old = nota.FieldByName("CODIGO_CLIENTE").AsFloat();
      v_codigo_fornecedor_old = nota.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    }
  } catch (...) {
    // The same three closing steps as on the normal path, repeated here because the searches leave
    // by Abort() when the party is inactive. The exception is then rethrown so that the caller
    // still sees the refusal.
    vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
    codigo_fornecedor_pesquisa_lupa = 0;
    alternaCamposTransparentes();
    throw;
  }
  // Remembers the settled code; buscaFornecedor() compares against it to skip a search that would
  // change nothing.
  vCGCFornecedorold = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
  codigo_fornecedor_pesquisa_lupa = 0;
  alternaCamposTransparentes();
}

// Passes the document edit explicitly, since DBEdit1Exit decides by Sender which of the two fields
// was typed.
void TF_Nota_Entrada_Detalhe::DBEdtCNPJPessoaExit(TObject*) { DBEdit1Exit(DBEdtCNPJPessoa); }

// Finds the supplier by code or document and copies it into the note, then adjusts the property
// panel and the masks. The note must be in edit mode, as fields are cleared from the start.
void TF_Nota_Entrada_Detalhe::buscaFornecedor() {
  TQuery& nota = *MainTable;
  if (!Editando()) return;
  const std::string codigo = nota.FieldByName("CODIGO_FORNECEDOR").AsString();
  // With "120" remembered and "120" in the field nothing is searched. An empty or zero code does
  // not take this exit even if it equals the remembered one, so that a search by document, or the
  // clearing of an emptied party, still happens.
  if (codigo == vCGCFornecedorold && nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() != 0) return;
  // These values belong to the previous party or its contract and title. CODIGO_FORNECEDOR and
  // CGC_FORNECEDOR are not in this list because the search below still has to read them.
  for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
                            "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO",
                            "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
    nota.FieldByName(campo).Clear();
  auto fornecedor = NovaConsulta(
      "SELECT /*PRG #1754*/ CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE\n"
      "  FROM NORVA_MAT.FORNECEDOR\n"
      " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR OR CGC = :CGC_FORNECEDOR");
  // The statement accepts a code or a document, so the side not typed gets a filler value and a
  // leftover in the other field does not influence the result.
  if (ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente) {
    fornecedor->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(0);
    fornecedor->ParamByName("CGC_FORNECEDOR").SetAsString(nota.FieldByName("CGC_FORNECEDOR").AsString());
  } else {
    fornecedor->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    fornecedor->ParamByName("CGC_FORNECEDOR").SetAsString("");
  }
  fornecedor->Open();
  // Cleared after Open(), when the parameters already hold the search values. An unknown supplier
  // thus leaves the party blank and returns without a message, and the masks stay as they were.
  for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
    nota.FieldByName(campo).Clear();
  if (fornecedor->IsEmpty()) return;
  if (fornecedor->RecordCount() == 1) {
    // The party fields are already empty at this point, so an inactive supplier is refused with
    // nothing of it left in the note.
    if (EntidadeAtiva(fornecedor->FieldByName("ID_ENTIDADE").AsFloat()) == 0) {
      MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                 mtError, {mbOK});
      Abort();
    }
    for (const char* campo : {"CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(fornecedor->FieldByName("CODIGO_FORNECEDOR").Value());
    for (const char* campo : {"RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(fornecedor->FieldByName("RAZAO_SOCIAL").Value());
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(fornecedor->FieldByName("UF").Value());
    nota.FieldByName("CGC_FORNECEDOR").SetValue(fornecedor->FieldByName("CGC").Value());
  } else {
    // One CNPJ of several supplier codes: the clerk chooses the code.
    const std::string cnpj = fornecedor->FieldByName("CGC").AsString();
    Variant codigo, uf, razao;
    // If the clerk closes the choice without picking, the three values come back null: the codes,
    // names and state are then emptied while the document stays filled in.
    escolheFornecedorCNPJ(cnpj, codigo, uf, razao);
    for (const char* campo : {"CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(codigo);
    for (const char* campo : {"RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(razao);
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(uf);
    nota.FieldByName("CGC_FORNECEDOR").SetAsString(cnpj);
  }
  // The party's country and kind decide the plate and number masks.
  std::unique_ptr<TQuery> atributos;
  // MAX with GROUP BY reduces several rural properties to one row, and the LEFT JOINs keep a
  // supplier that has no property or no country.
  TQuery* a =
      AbreConsulta(atributos,
                   "SELECT /*PRG #1754*/ P.CODIGO_PAIS, E.TIPO_ENTIDADE, MAX(PR.ID_PROPRIEDADE_RURAL) ID_PROPRIEDADE\n"
                   "  FROM NORVA_MAT.FORNECEDOR F\n"
                   "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                   "  LEFT JOIN NORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE\n"
                   "  LEFT JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
                   " WHERE F.CODIGO_FORNECEDOR = " +
                       FormatFloat("0", nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()) +
                       "\n GROUP BY P.CODIGO_PAIS, E.TIPO_ENTIDADE");
  exibePropriedadeRural(!a->IsEmpty() && !a->FieldByName("ID_PROPRIEDADE").IsNull());
  const bool brasil = !a->IsEmpty() && a->FieldByName("CODIGO_PAIS").AsInteger() == 55;
  // Three letters, a digit, a letter or digit, and two digits: both ABC 1234 and ABC 1D23 fit.
  // Suppliers from other countries, or with no country registered, get a free plate field.
  nota.FieldByName("PLACA_VEICULO").EditMask = brasil ? "LLL 0A00" : "";
  TField& numero = nota.FieldByName("NOTA_ENTRADA");
  // Entities of type "E" have free document numbers. For the others the mask comes from the note
  // parameters; an inactive or empty parameter query gives an empty mask, which also frees the
  // field. Both formats are set so that the number looks the same shown and edited.
  if (!a->IsEmpty() && a->FieldByName("TIPO_ENTIDADE").AsString() == "E") {
    numero.DisplayFormat.clear();
    numero.EditMask.clear();
  } else if (::F_Nota_Entrada) {
    TQuery& parametro = ::F_Nota_Entrada->Q_NotaEntradaParametro();
    const std::string mascara =
        parametro.Active() && !parametro.IsEmpty() ? parametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString() : "";
    numero.DisplayFormat = mascara;
    numero.EditMask = mascara;
  }
}

// Lets the clerk pick among suppliers that share a document. The results go back through the three
// reference parameters, all null when nothing is picked.
void TF_Nota_Entrada_Detalhe::escolheFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo, Variant& UF,
                                                    Variant& RazaoSocial) {
  // The document is placed in the statement text itself, so it has to pass through Digitos()
  // first. The code is the first column and is what the search returns; a change in the column
  // order has to be matched in the numbers after the statement.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\",\n"
      "       ENDERECO \"Endereço\", UF \"UF\"\n"
      "  FROM NORVA_MAT.FORNECEDOR WHERE CGC = '" +
          Digitos(CNPJ) + "'",
      1, 2, 3, pgWordSearch, "");
  Codigo = escolhido;
  UF = Variant::Null();
  RazaoSocial = Variant::Null();
  if (escolhido.IsNull()) return;
  // The search returns just the code, so name and state are read again from the register.
  RazaoSocial = BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", escolhido);
  UF = BuscaCampo("NORVA_MAT.FORNECEDOR", "UF", "CODIGO_FORNECEDOR", "", escolhido);
}

// The customer counterpart of buscaFornecedor(), for notes whose party edits are bound to the
// customer. While V_Carrega_CPF_CNPJ is off it leaves the note untouched.
void TF_Nota_Entrada_Detalhe::buscaCliente() {
  if (!V_Carrega_CPF_CNPJ) return;
  TQuery& nota = *MainTable;
  for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                            "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
    nota.FieldByName(campo).Clear();
  // A document may belong to several customers. The clerk is not asked here: the rows are ordered
  // by code and the first is used, so of codes 15 and 40 the note gets 15.
  auto cliente = NovaConsulta(
      "SELECT /*PRG #1754*/ CODIGO_CLIENTE, RAZAO_SOCIAL, UF, CGC, ID_ENTIDADE\n"
      "  FROM NORVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE OR CGC = :CGC_CLIENTE\n"
      " ORDER BY CODIGO_CLIENTE");
  // The same choice as for suppliers: ctrl tells whether the typed document or the typed code
  // drives the search.
  if (ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente) {
    cliente->ParamByName("CODIGO_CLIENTE").SetAsFloat(0);
    cliente->ParamByName("CGC_CLIENTE").SetAsString(nota.FieldByName("CGC_CLIENTE").AsString());
  } else {
    cliente->ParamByName("CODIGO_CLIENTE").SetAsFloat(nota.FieldByName("CODIGO_CLIENTE").AsFloat());
    cliente->ParamByName("CGC_CLIENTE").SetAsString("");
  }
  cliente->Open();
  if (!cliente->IsEmpty()) {
    // Checked before the customer's data is copied, so an inactive customer's name and state do
    // not reach the note.
    if (EntidadeAtiva(cliente->FieldByName("ID_ENTIDADE").AsFloat()) == 0) {
      MessageDlg("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
                 {mbOK});
      Abort();
    }
    for (const char* campo : {"CODIGO_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(cliente->FieldByName("CODIGO_CLIENTE").Value());
    for (const char* campo : {"RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(cliente->FieldByName("RAZAO_SOCIAL").Value());
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(cliente->FieldByName("UF").Value());
    nota.FieldByName("CGC_CLIENTE").SetValue(cliente->FieldByName("CGC").Value());
  } else {
    // An unknown code or document empties the customer as well, including what was just typed.
    for (const char* campo : {"CODIGO_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "RAZAO_SOCIAL_CLIENTE",
                              "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
      nota.FieldByName(campo).Clear();
  }
  // Comes last because it looks up the property by the CODIGO_CLIENTE settled above; after a
  // failed search that code is empty and the panel is hidden.
  verificaPropriedadeRuralCliente();
}

// Shows or hides the rural property and fits Panel1 to it. The height also depends on
// PnlControleTimbrado, which shares the row, so that panel's visibility should be settled before
// this is called.
void TF_Nota_Entrada_Detalhe::exibePropriedadeRural(bool Exibe) {
  if (Exibe || PnlControleTimbrado->Visible()) {
    Panel1->SetHeight(148);
  } else {
    Panel1->SetHeight(133);
    // Hiding the panel also drops the property, which would otherwise stay in the note unseen.
    // Fields can be written only in edit mode, so a note that is just being viewed keeps its
    // values.
    if (Editando()) {
      MainTable->FieldByName("ID_PROPRIEDADE_RURAL").Clear();
      MainTable->FieldByName("DESC_PROPRIEDADE_RURAL").Clear();
    }
  }
  panel_propriedade->SetVisible(Exibe);
  // On an imported note the property is shown but cannot be changed. With the panel hidden, both
  // controls are disabled as well.
  const bool editavel = Exibe && MainTable && MainTable->FieldByName("IMPORTADA").AsInteger() == 0;
  DBEdit32->SetEnabled(editavel);
  b_propriedade->SetEnabled(editavel);
}

// Repeats just the property test of buscaFornecedor(), without touching the party or the masks, so
// it can run when no new search is made.
void TF_Nota_Entrada_Detalhe::verificaPropriedadeRuralFornecedor() {
  std::unique_ptr<TQuery> atributos;
  // MAX without GROUP BY returns one row even for an unknown supplier, so the null test on
  // ID_PROPRIEDADE is what decides.
  TQuery* a = AbreConsulta(atributos,
                           "SELECT /*PRG #1754*/ MAX(PR.ID_PROPRIEDADE_RURAL) ID_PROPRIEDADE\n"
                           "  FROM NORVA_MAT.FORNECEDOR F\n"
                           "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                           "  LEFT JOIN NORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE\n"
                           " WHERE F.CODIGO_FORNECEDOR = " +
                               FormatFloat("0", MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat()));
  exibePropriedadeRural(!a->IsEmpty() && !a->FieldByName("ID_PROPRIEDADE").IsNull());
}

// Here the inner join returns rows only for a customer that has a property, so it is enough that
// the result is not empty.
void TF_Nota_Entrada_Detalhe::verificaPropriedadeRuralCliente() {
  std::unique_ptr<TQuery> propriedades;
  TQuery* q = AbreConsulta(propriedades,
                           "SELECT /*PRG #6753*/ PR.ID_PROPRIEDADE_RURAL FROM NORVA_VEN.V_PROPRIEDADE_RURAL PR\n"
                           "  JOIN NORVA_FIN.CLIENTE C ON C.ID_ENTIDADE = PR.ID_ENTIDADE\n"
                           " WHERE C.CODIGO_CLIENTE = " +
                               FormatFloat("0", MainTable->FieldByName("CODIGO_CLIENTE").AsFloat()));
  exibePropriedadeRural(!q->IsEmpty());
}

// The field bound to DBEdit1 decides: anything other than CODIGO_FORNECEDOR is treated as a
// customer note.
void TF_Nota_Entrada_Detalhe::verificaPropriedadeRural() {
  if (UpperCase(DBEdit1->DataField()) != "CODIGO_FORNECEDOR")
    verificaPropriedadeRuralCliente();
  else
    verificaPropriedadeRuralFornecedor();
}

// Picks the party from a search list and then settles it through DBEdit1Exit, as if its code had
// been typed. It covers supplier and customer notes, depending on the field DBEdit1 is bound to.
void TF_Nota_Entrada_Detalhe::b_fornecedorClick(TObject*) {
  if (!DBEdit1->CanFocus()) return;
  DBEdit1->SetFocus();
  // Forgets the remembered code, so that picking the very supplier already in the note still runs
  // the search and refreshes its data.
  vCGCFornecedorold = "0";
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  // Both statements have the code as their second column, matching the 2 passed after them,
  // because the result is used as a code below. The two lists have to keep the same column order.
  const Variant escolhido = F_PesquisaGlobal5->Open(
      cliente ? "SELECT /*PRG #1754*/ C.RAZAO_SOCIAL \"Razão Social\", C.CODIGO_CLIENTE \"Código\", C.CGC \"CGC\",\n"
                "       C.NOME_FANTAZIA \"Fantasia\"\n"
                "  FROM NORVA_FIN.CLIENTE C JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
              : "SELECT /*PRG #1754*/ F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\",\n"
                "       E.NOME \"Fantasia\"\n"
                "  FROM NORVA_MAT.FORNECEDOR F JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE",
      2, 1, 1, pgWordSearch, "");
  // Closing the search without a choice leaves the party as it was.
  if (escolhido.IsNull()) return;
  // Holds the picked code while the party is being settled; DBEdit1Exit sets it back to 0 on both
  // its paths.
  codigo_fornecedor_pesquisa_lupa = escolhido.AsFloat();
  const Variant confirmado =
      cliente ? BuscaCampo("norva_fin.cliente", "CODIGO_CLIENTE", "codigo_cliente", "", escolhido)
              : BuscaCampo("norva_mat.fornecedor", "CODIGO_FORNECEDOR", "codigo_fornecedor", "", escolhido);
  TField& campo = MainTable->FieldByName(DBEdit1->DataField());
  // Read before the field is written, because the data-bound edit takes on the new value and the
  // former code would be lost.
  const std::string digitado = DBEdit1->Text();
  // Applies when an origin note is in use and the party really changes. With "120" in the edit and
  // 340 picked, the clerk is warned, 340 is settled, and the origin number and series are emptied
  // because they belonged to 120. Picking 120 again, or starting from an empty edit, goes straight
  // to the plain path below.
  if (!confirmado.IsNull() && !digitado.empty() && confirmado.AsString() != digitado && dbNFOrigem->Visible()) {
    MessageDlg("A Nota Fiscal de origem informada não pertence a esse fornecedor!", mtWarning, {mbYes});
    campo.SetValue(confirmado);
    DBEdit1Exit(DBEdit1);
    MainTable->FieldByName("NOTA_COMPLEMENTO").Clear();
    MainTable->FieldByName("SERIE_COMPLEMENTO").Clear();
    return;
  }
  campo.SetValue(confirmado);
  DBEdit1Exit(DBEdit1);
}

// Offers the companies the user has permission for and runs the choice through DBEdit5Exit, so a
// picked company meets the same checks as a typed one.
void TF_Nota_Entrada_Detalhe::b_empresaClick(TObject*) {
  if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
  const Variant escolhida =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG #1754*/ CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
               "  FROM NORVA_FIS.EMPRESA WHERE NORVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
               " ORDER BY CODIGO_EMPRESA",
               {.ResultField = 1});
  if (escolhida.IsNull()) return;
  // The note must be in edit mode before the code is written, and DBEdit5Exit would otherwise
  // return without doing anything.
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_EMPRESA").SetValue(escolhida);
  DBEdit5Exit(DBEdit5);
}

// Validates the company code and copies the company's name, state and country into the note.
// Outside edit mode it does nothing.
void TF_Nota_Entrada_Detalhe::DBEdit5Exit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  // The permission is part of the WHERE clause, so a forbidden company and an unknown one both
  // come back empty and share one message. The LEFT JOIN still accepts a company that has no
  // country.
  auto empresa = NovaConsulta(
      "SELECT /*PRG #1754*/ E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS\n"
      "  FROM NORVA_FIS.EMPRESA E LEFT JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
      " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
  empresa->ParamByName("CODIGO_EMPRESA").SetAsFloat(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  empresa->Open();
  if (empresa->IsEmpty()) {
    MessageDlg("Empresa não permitida ou não cadastrada!", mtError, {mbOK});
    // The code is emptied and the focus returned before Abort(), since nothing after that call
    // runs.
    nota.FieldByName("CODIGO_EMPRESA").Clear();
    if (DBEdit5->CanFocus()) DBEdit5->SetFocus();
    Abort();
  }
  nota.FieldByName("RAZAO_SOCIAL_EMPRESA").SetValue(empresa->FieldByName("RAZAO_SOCIAL").Value());
  nota.FieldByName("UF_EMPRESA").SetValue(empresa->FieldByName("UF").Value());
  nota.FieldByName("CODIGO_PAIS").SetValue(empresa->FieldByName("CODIGO_PAIS").Value());
  // Called once the new company's state and country are in the note, not before.
  AtualizaPainelChaveAcesso();
  if (!Trim(nota.FieldByName("CHAVE_ACESSO_NFE").AsString()).empty()) {
    // The key is checked again against the new company.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    // The exit handler is called by hand because the key edit itself was not left; a note with a
    // blank key skips this.
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
}

// F3 does the same as the search button, and is ignored while that button is disabled. The code
// and document edits share this handler.
void TF_Nota_Entrada_Detalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_fornecedor->Enabled()) b_fornecedor->Click();
}

void TF_Nota_Entrada_Detalhe::DBEdit5KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_empresa->Enabled()) b_empresa->Click();
}

// Entering the placeholder means the clerk wants the edit beneath it: the placeholder hides itself
// and passes the focus on. Its exit handler then decides whether it should reappear.
void TF_Nota_Entrada_Detalhe::edtCodTransparenteEnter(TObject*) {
  edtCodTransparente->SetVisible(false);
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Nota_Entrada_Detalhe::edtCNPJTransparenteEnter(TObject*) {
  edtCNPJTransparente->SetVisible(false);
  if (DBEdtCNPJPessoa->CanFocus()) DBEdtCNPJPessoa->SetFocus();
}

void TF_Nota_Entrada_Detalhe::edtCodTransparenteExit(TObject*) { alternaCamposTransparentes(); }

// The placeholders lie over the empty party edits that do not have the focus.
void TF_Nota_Entrada_Detalhe::alternaCamposTransparentes() {
  // Without an open note there is no field to test, so the placeholders and the property panel
  // stay as they are.
  if (!MainTable || !MainTable->Active()) return;
  const auto alterna = [&](TDBEdit* campo, TEdit* marcador) {
    // DataField is read at the time of the call, so the test follows the edit when it is bound to
    // the customer's fields. A focused edit counts as not empty, otherwise the placeholder would
    // cover it while the clerk is about to type.
    const bool vazio = MainTable->FieldByName(campo->DataField()).AsString().empty() && !campo->Focused();
    marcador->SetVisible(vazio);
  };
  alterna(DBEdit1, edtCodTransparente);
  alterna(DBEdtCNPJPessoa, edtCNPJTransparente);
  // Also brings the property panel in line with the party, at the cost of a database query on each
  // call, including a plain exit from a placeholder.
  verificaPropriedadeRural();
}
