// Header fields of a note: the document model and what it switches (transport and
// electricity sub-tabs, the key check), the series format, the letterhead number, the rural
// property, the currency, the requester and the nature of operation.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/control_placement.h"
#include "core/lookup_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// The three codes whose notes carry transport data. MostraTransporteDaCategoria tests the same
// codes with its own comparison, so a code added here has to be added there too, or the tab would
// differ between leaving the model box and choosing a category.
bool ModeloTransporte(const std::string& modelo) { return modelo == "57" || modelo == "63" || modelo == "67"; }
// Whole strings are compared, leading zero included: "06" matches and "6" does not.
bool ModeloEnergia(const std::string& modelo) {
  return modelo == "06" || modelo == "28" || modelo == "29" || modelo == "66";
}

}  // namespace

// Builds the header controls that are made in code. The letterhead box borrows its data source
// from DBEdit3, so DBEdit3 must already exist with its source set when this runs.
void TF_Nota_Entrada_Detalhe::CriaCabecalho() {
  using F = TF_Nota_Entrada_Detalhe;
  B_ModeloDocumento =
      Add<TSpeedButton>(this, "B_ModeloDocumento",
                        {.Parent = TabSheetDados, .Caption = "...", .OnClick = Bind(this, &F::B_ModeloDocumentoClick)});
  lblTimbrado = Add<TLabel>(this, "lblTimbrado", {.Parent = PnlControleTimbrado, .Caption = "Nº Timbrado"});
  DBETimbrado = Add<TDBEdit>(this, "DBETimbrado",
                             {.Parent = PnlControleTimbrado,
                              .DataSource = DBEdit3->DataSource(),
                              .DataField = "NUMERO_TIMBRADO",
                              .OnExit = Bind(this, &F::DBETimbradoExit)});
  b_solicitante =
      Add<TSpeedButton>(this, "b_solicitante",
                        {.Parent = panel_Solicitante, .Caption = "...", .OnClick = Bind(this, &F::b_solicitanteClick)});
}

// One key handler shared by the lookup boxes: Sender decides which button F3 stands for. Other
// keys go through untouched.
void TF_Nota_Entrada_Detalhe::CampoCabecalhoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == DBEdtModeloDocumento) {
    B_ModeloDocumento->Click();  // the model's button, enabled or not
    return;
  }
  // A sender outside these three gives a null button, and F3 then does nothing. Unlike the model's
  // button, these are clicked only while enabled, so F3 cannot open a search that the form has
  // switched off.
  TSpeedButton* botao = Sender == DBEdit32            ? b_propriedade
                        : Sender == DBEdit31          ? b_indice
                        : Sender == DBEditSolicitante ? b_solicitante
                                                      : nullptr;
  if (botao && botao->Enabled()) botao->Click();
}

// ---------------------------------------------------------------- document model

void TF_Nota_Entrada_Detalhe::B_ModeloDocumentoClick(TObject*) {
  // ResultField 1 returns the code, not the description; the code is what the exit handler looks
  // up.
  const Variant escolhido = Pesquisa(*F_PesquisaGlobal,
                                     "SELECT /*PRG #1498*/ CODIGO \"Código\", DESCRICAO \"Descrição\"\n"
                                     "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD\n"
                                     " WHERE DESCRICAO LIKE :WordSearch\n"
                                     " ORDER BY CODIGO",
                                     {.ResultField = 1, .WordSearch = true});
  // A null result means nothing was picked; leaving before Edit keeps a note that was merely being
  // viewed out of edit state.
  if (escolhido.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString(escolhido.AsString());
  // Writing the field does not fire the box's exit event, so the handler is called by hand to
  // bring the description, the key and the tabs in line with the new code.
  DBEdtModeloDocumentoExit(DBEdtModeloDocumento);
}

// Validates the model code, copies its description and key into the note, then switches the tabs
// that depend on it. The tabs change only when the code differs from the last accepted one, held
// in v_codigo_modelo_documento_old. The access-key part at the end runs for an empty code as well.
void TF_Nota_Entrada_Detalhe::DBEdtModeloDocumentoExit(TObject*) {
  TQuery& nota = *MainTable;
  const std::string modelo = Trim(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString());
  // An empty model is accepted: its description and key go, but the remembered key stays, so the
  // next code entered is still compared with the last one accepted.
  if (modelo.empty()) {
    nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetAsString("");
    nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Clear();
  } else {
    auto consulta = NovaConsulta(
        "SELECT /*PRG #1754*/ DESCRICAO, ID_MODELO_DOCUMENTO_EFD FROM NORVA_FIS.MODELO_DOCUMENTO_EFD\n"
        " WHERE CODIGO = :CODIGO");
    consulta->ParamByName("CODIGO").SetAsString(modelo);
    consulta->Open();
    // Description and key are cleared before the message, so a rejected code never sits beside the
    // data of the former model.
    if (consulta->IsEmpty()) {
      nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetAsString("");
      nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Clear();
      MessageDlg("Modelo do Documento inválido ou não cadastrado!", mtWarning, {mbOK});
      PageControl1->SetActivePage(TabSheetDados);
      if (DBEdtModeloDocumento->CanFocus()) DBEdtModeloDocumento->SetFocus();
      // Abort raises a silent exception: the tab switching and the update of the remembered key
      // are skipped, and focus stays on the box to be corrected.
      Abort();
    }
    nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetValue(consulta->FieldByName("DESCRICAO").Value());
    nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetValue(consulta->FieldByName("ID_MODELO_DOCUMENTO_EFD").Value());
    configuraNotaEnergia();
    // The model at the last accepted exit, kept by its key.
    const std::string anterior = v_codigo_modelo_documento_old == 0
                                     ? std::string()
                                     : BuscaCampo("NORVA_FIS.MODELO_DOCUMENTO_EFD", "CODIGO", "ID_MODELO_DOCUMENTO_EFD",
                                                  "", Variant(v_codigo_modelo_documento_old))
                                           .AsString();
    // Example with NFeEstorno 0: going from 57 to 55 hides the transport tab and clears the
    // freight fields; from 55 to 65 hides it again and clears nothing; from 57 to 67 finds the tab
    // already visible and leaves it and the freight modality alone.
    if (modelo != anterior) {
      // With NFeEstorno at 1 the tab is kept for every model, so this test must come before the
      // one that shows it.
      if (!ModeloTransporte(modelo) && NFeEstorno != 1) {
        tbsTransporte->SetTabVisible(false);
        // The freight fields are cleared only on leaving a transport model; otherwise their values
        // would stay in the note behind a hidden tab.
        if (ModeloTransporte(anterior))
          for (const char* campo : {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
            nota.FieldByName(campo).Clear();
      } else if (!tbsTransporte->TabVisible()) {
        tbsTransporte->SetTabVisible(true);
        configuraModalidadeFrete();
      }
      exibePageControlInferior();
    }
    atualizaTransportadoraCTe();
    // Stored after the comparison above. Stored earlier, the former and the new code would be
    // equal and the tabs would never change.
    v_codigo_modelo_documento_old = nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat();
  }
  ExibeChaveAcesso();
  AtualizaPainelChaveAcesso();
  // A note that already holds an access key has it checked again under the new model, by running
  // the key box's own exit handler.
  if (PnConsultaChaveAcesso->Visible() && !Trim(nota.FieldByName("CHAVE_ACESSO_NFE").AsString()).empty()) {
    // The remembered key and the error flag are reset first, so nothing from the check made under
    // the former model is left when the handler runs.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = "N";
    DBEdit_ChaveAcessoNFeExit(DBEdit_ChaveAcessoNFe);
  }
  // Comes after the handler on purpose: for any model but 55 the flag ends as "N", whatever the
  // handler has put in it.
  if (modelo != "55") ErroChaveAcessoSefaz = "N";
}

// Shows the electricity tab for the energy models and hides it for others, keeping the two
// connection fields in step. It reads the model from the note, not from a parameter, so callers
// must have written CODIGO_MODELO_DOCUMENTO first. Without a main table it does nothing.
void TF_Nota_Entrada_Detalhe::configuraNotaEnergia() {
  if (!MainTable) return;
  TQuery& nota = *MainTable;
  if (!ModeloEnergia(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString())) {
    // An empty value already means none: only a value set is written, so that showing a
    // note does not change it.
    if (Editando())
      for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
        if (!nota.FieldByName(campo).IsNull() && nota.FieldByName(campo).AsFloat() != 0)
          nota.FieldByName(campo).SetAsInteger(0);
    tbsEnergia->SetTabVisible(false);
    return;
  }
  tbsEnergia->SetTabVisible(true);
  auto padrao = NovaConsulta(
      "SELECT /*PRG #1754*/ CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO FROM NORVA_MAT.PARAMETRO_MATERIAIS\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  padrao->ParamByName("CODIGO_EMPRESA").SetAsFloat(nota.FieldByName("CODIGO_EMPRESA").AsFloat());
  padrao->Open();
  // A note that is just being viewed stops here: its tab is shown, but no default is written into
  // it.
  if (padrao->IsEmpty() || !Editando()) return;
  for (const char* campo : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
    TField& valor = nota.FieldByName(campo);
    const double padraoEmpresa = padrao->FieldByName(campo).AsFloat();
    // The company's default fills gaps only. With a default of 3, a note holding null or 0 gets 3
    // and a note holding 2 keeps 2; a default of 0 fills nothing.
    if ((valor.IsNull() || valor.AsFloat() == 0) && padraoEmpresa > 0)
      valor.SetValue(padrao->FieldByName(campo).Value());
  }
}

// ---------------------------------------------------------------- series and letterhead

void TF_Nota_Entrada_Detalhe::DBEdit3Exit(TObject*) {
  // Rewrites the typed series in the format its model prescribes. The text comes from the box and
  // the formatting is done by the database.
  TQuery& nota = *MainTable;
  const std::string serie = DBEdit3->Text();
  if (serie.empty()) return;
  // TO_CHAR leaves a blank for the sign in front of a number, which LTRIM removes. With a format
  // of 000, a series typed as 1 becomes " 001" and is stored as "001".
  auto formato = NovaConsulta(
      "SELECT /*PRG #1754*/ LTRIM(TO_CHAR(TO_NUMBER(:SERIE), M.FORMATO_SERIE)) SERIE_FORMATADA\n"
      "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD M\n"
      " WHERE M.CODIGO = :CODIGO AND M.FORMATO_SERIE IS NOT NULL");
  formato->ParamByName("SERIE").SetAsString(serie);
  formato->ParamByName("CODIGO").SetAsString(nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString());
  formato->Open();  // a series that is no number fails here and reaches the error window
  // No row means that the model is unknown or has no format; the series then stays as typed, and
  // the note is not put into edit state.
  if (formato->IsEmpty()) return;
  if (!Editando()) nota.Edit();
  nota.FieldByName("SERIE").SetAsString(formato->FieldByName("SERIE_FORMATADA").AsString());
}

// Ties the typed letterhead number to its control record for the note's party and brings over the
// key and the expiry date. An empty number clears both.
void TF_Nota_Entrada_Detalhe::DBETimbradoExit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  if (nota.FieldByName("NUMERO_TIMBRADO").IsNull()) {
    nota.FieldByName("ID_CONTROLE_TIMBRADO").Clear();
    nota.FieldByName("DATA_VALIDADE").Clear();
    return;
  }
  // The supplier's code takes precedence; the client's is read only when there is no supplier.
  const bool temFornecedor = !nota.FieldByName("CODIGO_FORNECEDOR").IsNull();
  const double parte =
      temFornecedor ? nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() : nota.FieldByName("CODIGO_CLIENTE").AsFloat();
  // A party whose entity has type 'E' is exempt: the handler returns without looking for a control
  // record, and the typed number is accepted as it is.
  auto estrangeira = NovaConsulta(
      "SELECT /*PRG #1754*/ 1 FROM NORVA_VEN.ENTIDADE E\n"
      " WHERE E.TIPO_ENTIDADE = 'E'\n"
      "   AND (EXISTS (SELECT 1 FROM NORVA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "                   AND F.CODIGO_FORNECEDOR = :CODIGO)\n"
      "        OR EXISTS (SELECT 1 FROM NORVA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = E.ID_ENTIDADE\n"
      "                   AND C.CODIGO_CLIENTE = :CODIGO))");
  estrangeira->ParamByName("CODIGO").SetAsFloat(parte);
  estrangeira->Open();
  if (!estrangeira->IsEmpty()) return;
  // The number alone is not enough: the record must belong to the entity of the note's supplier or
  // client. If several match, the ascending order makes the first row, the one read below, that
  // with the earliest expiry date.
  auto timbrado = NovaConsulta(
      "SELECT /*PRG #1754*/ T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE FROM NORVA_FIS.CONTROLE_TIMBRADO T\n"
      " WHERE T.NUMERO_TIMBRADO = :NUMERO_TIMBRADO\n"
      "   AND T.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
      "                          WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "                         UNION SELECT C.ID_ENTIDADE FROM NORVA_FIN.CLIENTE C\n"
      "                          WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
      " ORDER BY T.DATA_VALIDADE");
  timbrado->ParamByName("NUMERO_TIMBRADO").SetAsString(nota.FieldByName("NUMERO_TIMBRADO").AsString());
  timbrado->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(nota.FieldByName("CODIGO_FORNECEDOR").AsFloat());
  timbrado->ParamByName("CODIGO_CLIENTE").SetAsFloat(nota.FieldByName("CODIGO_CLIENTE").AsFloat());
  timbrado->Open();
  if (timbrado->IsEmpty()) {
    MessageDlg("Número Timbrado inválido ou não cadastrado! Por favor, verifique!", mtError, {mbOK});
    // Leaves before either field is written, so no control record is attached to a number that was
    // refused.
    Abort();
  }
  nota.FieldByName("ID_CONTROLE_TIMBRADO").SetValue(timbrado->FieldByName("ID_CONTROLE_TIMBRADO").Value());
  nota.FieldByName("DATA_VALIDADE").SetValue(timbrado->FieldByName("DATA_VALIDADE").Value());
}

// ---------------------------------------------------------------- property, currency, requester

void TF_Nota_Entrada_Detalhe::b_propriedadeClick(TObject*) {
  TQuery& nota = *MainTable;
  // The party box's bound field tells which kind of party the note has; DefineParteENumeracao sets
  // it when the category is applied. Renaming the field there without changing this test would
  // send clients to the supplier lookup.
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  const Variant entidade = cliente ? BuscaCampo("NORVA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "",
                                                nota.FieldByName("CODIGO_CLIENTE").Value())
                                   : BuscaCampo("NORVA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
                                                nota.FieldByName("CODIGO_FORNECEDOR").Value());
  // The entity key is put into the SQL as text, so it is formatted as a whole number. A party
  // without an entity becomes 0.
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO_PRODUTOR \"Inscrição\", P.DESCRICAO "
      "\"Nome\",\n"
      "       P.ENDERECO \"Endereço\"\n"
      "  FROM NORVA_VEN.V_PROPRIEDADE_RURAL P\n"
      " WHERE P.ID_ENTIDADE = " +
          FormatFloat("0", entidade.IsNull() ? 0 : entidade.AsFloat()),
      1, 4, 1, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  if (!Editando()) nota.Edit();
  // The key goes into the note before the exit handler is called, because the handler looks the
  // property up by this field.
  nota.FieldByName("ID_PROPRIEDADE_RURAL").SetValue(escolhida);
  DBEdit32Exit(DBEdit32);
}

void TF_Nota_Entrada_Detalhe::DBEdit32Exit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  // Both the box and the field must be empty to count as no property. A blank box with a key still
  // in the note goes on to the lookup, which fills the name again.
  if (Trim(DBEdit32->Text()).empty() && nota.FieldByName("ID_PROPRIEDADE_RURAL").IsNull()) {
    nota.FieldByName("DESC_PROPRIEDADE_RURAL").Clear();
    return;
  }
  // The outer joins keep the property when its postal code or city is not registered; its name is
  // still found and the state comes back null.
  auto propriedade = NovaConsulta(
      "SELECT /*PRG #1754*/ P.DESCRICAO, CI.UF FROM NORVA_VEN.V_PROPRIEDADE_RURAL P\n"
      "  LEFT JOIN NORVA_FIN.CEP CE ON CE.CEP = P.CEP\n"
      "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE\n"
      " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
  propriedade->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(nota.FieldByName("ID_PROPRIEDADE_RURAL").AsFloat());
  propriedade->Open();
  if (propriedade->IsEmpty()) return;
  // The property's state replaces the party's state in the note. Edit1Exit compares this field
  // with the company's state, so picking a property can change which natures of operation are
  // accepted.
  nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetValue(propriedade->FieldByName("UF").Value());
  nota.FieldByName("DESC_PROPRIEDADE_RURAL").SetValue(propriedade->FieldByName("DESCRICAO").Value());
}

void TF_Nota_Entrada_Detalhe::b_indiceClick(TObject*) {
  // The description is listed first here, so the code to be stored is result column 2.
  const Variant escolhido = Pesquisa(*F_PesquisaGlobal,
                                     "SELECT /*PRG #1754*/ DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\"\n"
                                     "  FROM NORVA_FIN.INDICE ORDER BY DESCRICAO",
                                     {.ResultField = 2});
  if (escolhido.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_INDICE").SetValue(escolhido);
  DBEdit31Exit(DBEdit31);
}

// Refreshes the currency's description from its code. A null code skips the query, and the
// description is overwritten in either case, so an old name does not remain beside a changed code.
void TF_Nota_Entrada_Detalhe::DBEdit31Exit(TObject*) {
  if (!Editando()) return;
  TField& indice = MainTable->FieldByName("CODIGO_INDICE");
  const Variant descricao = indice.IsNull()
                                ? Variant::Null()
                                : BuscaCampo("NORVA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", indice.Value());
  MainTable->FieldByName("DESCRICAO_INDICE").SetAsString(descricao.AsString());
}

void TF_Nota_Entrada_Detalhe::b_solicitanteClick(TObject*) {
  // The inner join limits the list to employees that have an entity, the record on which the exit
  // handler tests whether the requester is active.
  const Variant escolhido =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG #1754*/ F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\"\n"
               "  FROM NORVA_RH.FUNCIONARIO F JOIN NORVA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
               " WHERE F.NOME LIKE :WordSearch\n"
               " ORDER BY F.NOME",
               {.ResultField = 2, .WordSearch = true});
  if (escolhido.IsNull()) return;
  if (!Editando()) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FUNCIONARIO").SetValue(escolhido);
  DBEditSolicitanteExit(DBEditSolicitante);
}

// Fetches the requester's name and refuses an inactive one. An unknown code is not refused: it
// stores an empty name and skips the activity test.
void TF_Nota_Entrada_Detalhe::DBEditSolicitanteExit(TObject*) {
  TQuery& nota = *MainTable;
  auto funcionario = NovaConsulta(
      "SELECT /*PRG #1754*/ NOME, ID_ENTIDADE FROM NORVA_RH.FUNCIONARIO\n"
      " WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
  funcionario->ParamByName("CODIGO_FUNCIONARIO").SetAsFloat(nota.FieldByName("CODIGO_FUNCIONARIO").AsFloat());
  funcionario->Open();
  const std::string nome = funcionario->IsEmpty() ? std::string() : funcionario->FieldByName("NOME").AsString();
  if (!Editando()) nota.Edit();
  nota.FieldByName("NOME").SetAsString(nome);
  // The name is tested first because the entity key can be read only when a row was found. Any
  // answer other than 1 counts as inactive.
  if (!nome.empty() && EntidadeAtiva(funcionario->FieldByName("ID_ENTIDADE").AsFloat()) != 1) {
    MessageDlg("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
}

// ---------------------------------------------------------------- nature of operation

void TF_Nota_Entrada_Detalhe::Edit1Exit(TObject*) {
  // Checks the typed nature of operation against the register and against the states of company
  // and party, then shows its description and reloads the tax lines. Each refusal leaves through
  // Abort, so the caption and grid change only for an accepted code.
  const std::string texto = Trim(Edit1->Text());
  // Set before any check, so the button follows the text alone: blank or "0" disables it, and
  // other text enables it.
  b_gera_tributacao->SetEnabled(!texto.empty() && texto != "0");
  if (texto.empty()) return;
  auto cfop = NovaConsulta(
      "SELECT /*PRG #1754*/ DESCRICAO, TIPO_NATUREZA FROM NORVA_MAT.NATUREZA_OPERACAO\n"
      " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO");
  double codigo = 0;
  const bool numero = TryStrToFloat(texto, codigo);
  // Text that is no number binds null. In SQL nothing equals null, so the query returns no row and
  // the user gets the ordinary message for an unknown code instead of a conversion error.
  if (numero)
    cfop->ParamByName("CODIGO").SetAsFloat(codigo);
  else
    cfop->ParamByName("CODIGO").Clear();
  cfop->Open();
  // Never returns to its caller, since Abort raises. The checks below rely on that and have no
  // return of their own.
  auto recusa = [this](const char* mensagem) {
    MessageDlg(mensagem, mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    Abort();
  };
  if (cfop->IsEmpty()) recusa("CFOP inexistente !");
  TQuery& nota = *MainTable;
  const Variant pais = RetornaConfig("CODIGO_PAIS_EMPRESA");
  // Freight notes skip the state rules, and so do companies whose configured country is 5860. A
  // missing country setting does not skip them.
  if (nota.FieldByName("EH_FRETE").AsInteger() == 0 && (pais.IsNull() || pais.AsInteger() != 5860)) {
    const std::string tipo = cfop->FieldByName("TIPO_NATUREZA").AsString();
    const std::string ufEmpresa = nota.FieldByName("UF_EMPRESA").AsString();
    const std::string ufParte = nota.FieldByName("UF_CLIENTE_FORNECEDOR").AsString();
    // With the company in SP: a party in SP needs type "DE", one in "EX" needs "EI", and one in MG
    // needs "FE". The last test leaves out "EX", which also differs from the company's state and
    // would otherwise be asked for "FE" as well.
    if (ufEmpresa == ufParte && tipo != "DE") recusa("Não pode utilizar esta CFOP, pois não é de Dentro do Estado!");
    if (ufParte == "EX" && tipo != "EI") recusa("Não pode utilizar esta CFOP, pois não é Exportação/Importação !");
    if (ufEmpresa != ufParte && tipo != "FE" && ufParte != "EX")
      recusa("Não pode utilizar esta CFOP, pois não é Fora do Estado!");
  }
  Label32->SetCaption(cfop->FieldByName("DESCRICAO").AsString());
  // The tax lines shown again, with their formats.
  AbreGridTributacao();
  // Formats belong to the fields of the open query, so they are set after it is opened. FindField
  // returns null for a column the query does not have, and that column is skipped.
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = Q_Grid_Tributacao.FindField(campo)) f->DisplayFormat = "#,###,###,##0.00";
  if (TField* f = Q_Grid_Tributacao.FindField("ALIQUOTA")) f->DisplayFormat = "#,###,###,##0.0000";
}

double TF_Nota_Entrada_Detalhe::arredondaDecimais(unsigned char casas, double valor) {
  return ArredondaValor(casas, valor);
}
