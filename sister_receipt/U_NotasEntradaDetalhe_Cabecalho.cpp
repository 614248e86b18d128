// The note header of the detail form: lookups behind the small buttons (F3 in their edits),
// the exit checks that fill the description columns, the commitment's account and cost
// object, and the discount's re-apportionment over the items.
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// Writes a looked-up value into the row (in edit state) and runs the edit's exit check with
// the button as sender; a cancelled search changes nothing.
template <class F>
void Escolhe(TQuery& nota, const std::string& coluna, const Variant& valor, F&& saida) {
  if (valor.IsNull()) return;
  // SetValue needs the row in edit state, so a search made while the note is only browsed starts
  // the edit here, after the cancelled case has already returned.
  if (!Editando(nota)) nota.Edit();
  nota.FieldByName(coluna).SetValue(valor);
  // Runs after the value is in the row, because the exit checks read their code from the note and
  // not from the search result.
  saida();
}

// Accepts an account of the company itself or, when :EMPRESA is a branch code, of the company that
// branch belongs to. The enclosing query must name the account table C and supply the EMPRESA
// parameter.
constexpr const char* kContaDaEmpresa =
    "(C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F\n"
    "                                                      WHERE F.CODIGO_FILIAL = :EMPRESA))";

}  // namespace

// ---------------------------------------------------------------- lookups

void TF_NotasEntradaDetalhe::b_fornecedorClick(TObject* Sender) {
  DBEdit1->SetFocus();
  // ParteCliente decides whether the other party is looked up among customers or suppliers, the
  // same test DBEdit1Exit makes, so the search and the check stay on the same table.
  const std::string sql =
      ParteCliente()
          ? "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\", CGC \"CGC\", NOME_FANTAZIA \"Fantasia\"\n"
            "  FROM NORVA_FIN.CLIENTE"
          : "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\", FANTASIA \"Fantasia\"\n"
            "  FROM NORVA_MAT.FORNECEDOR";
  // Column 3, the CGC, is the value taken, since DBEdit1Exit finds the party by CGC and fills in
  // its code and name from there.
  Escolhe(Nota(), DBEdit1->DataField(), F_PesquisaGlobal5->Open(sql, 3, 1, 1, pgWordSearch, ""),
          [&] { DBEdit1Exit(Sender); });
}

void TF_NotasEntradaDetalhe::b_empresaClick(TObject* Sender) {
  DBEdit5->SetFocus();
  // The WHERE clause keeps the list to companies for which PERMISSAO_EMPRESA returns 1.
  Escolhe(Nota(), "CODIGO_EMPRESA",
          Pesquisa(*F_PesquisaGlobal,
                   "SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\"\n"
                   "  FROM NORVA_FIS.EMPRESA WHERE NORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1",
                   {.ResultField = 1}),
          [&] { DBEdit5Exit(Sender); });
}

void TF_NotasEntradaDetalhe::b_categoriaClick(TObject* Sender) {
  DBEdit28->SetFocus();
  // Lists active categories that either do not use the per-user permission (a null flag counts as
  // 0) or have a row for the connected database user. The user name is upper-cased on the table's
  // side to match USER.
  Escolhe(Nota(), "SEQUENCIAL_CATEGORIA_ENTRADA",
          Pesquisa(*F_PesquisaGlobal,
                   "SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\"\n"
                   "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
                   " WHERE T.ATIVA = 1\n"
                   "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
                   "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
                   "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                   "                      AND UPPER(CU.USERNAME) = USER))",
                   {.ResultField = 2}),
          [&] { DBEdit28Exit(Sender); });
}

void TF_NotasEntradaDetalhe::SpeedButton5Click(TObject* Sender) {
  DBEdit32->SetFocus();
  // Only the properties of the note's entity are listed. DBEdit1Exit sets ID_ENTIDADE when it
  // finds the supplier, so the supplier comes before the property.
  const Variant valor = F_PesquisaGlobal5->Open(
      "SELECT ID_PROPRIEDADE_RURAL \"Propriedade Rural\", DESCRICAO \"Descrição\", CEP \"Cep\",\n"
      "       ENDERECO || ', ' || NUMERO \"Endereço\", TELEFONE \"Telefone\"\n"
      "  FROM NORVA_PEC.PROPRIEDADE_RURAL WHERE ID_ENTIDADE = " +
          FormatFloat("0", Num(Nota(), "ID_ENTIDADE")),
      1, 2, 3, pgWordSearch, "");
  // A null is passed on as it is, so that Escolhe still recognises a cancelled search; anything
  // else is converted to a number first.
  Escolhe(Nota(), "ID_PROPRIEDADE_RURAL", valor.IsNull() ? valor : Variant(valor.AsFloat()),
          [&] { DBEdit32Exit(Sender); });
}

void TF_NotasEntradaDetalhe::SpeedButton9Click(TObject*) {
  DBEdit51->SetFocus();
  const double fornecedor = Num(Nota(), "CODIGO_FORNECEDOR");
  // NVL keeps orders without a status in the list: in SQL a null compared by <> 'CA' is not true,
  // and those rows would drop out.
  std::string sql =
      "SELECT O.ID_ORDEM_COMPRA_GADO \"Ordem Compra\", E.NOME \"Pecuarista\"\n"
      "  FROM NORVA_PEC.ORDEM_COMPRA_GADO O\n"
      "  JOIN NORVA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
      "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
      " WHERE NVL(O.SITUACAO, ' ') <> 'CA'";
  // With no supplier in the note the orders of all suppliers are offered; with one, only the
  // orders of that entity code.
  if (fornecedor != 0) sql += " AND E.CODIGO_ENTIDADE = " + FormatFloat("0", fornecedor);
  // The order has no description column to fill here, hence the empty exit check.
  Escolhe(Nota(), "ID_ORDEM_COMPRA_GADO", F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, ""), [] {});
}

void TF_NotasEntradaDetalhe::SpeedButton10Click(TObject* Sender) {
  DBEdit52->SetFocus();
  Escolhe(Nota(), "SEQUENCIAL_TRANSPORTADORA",
          F_PesquisaGlobal5->Open("SELECT SEQUENCIAL_TRANSPORTADORA \"Código\", RAZAO_SOCIAL \"Razão Social\"\n"
                                  "  FROM NORVA_VEN.TRANSPORTADORA",
                                  1, 2, 1, pgWordSearch, ""),
          [&] { DBEdit52Exit(Sender); });
}

void TF_NotasEntradaDetalhe::b_modalidadeClick(TObject* Sender) {
  DBEdit17->SetFocus();
  // The typed word is matched as a prefix of the description, without regard to case.
  Escolhe(Nota(), "CODIGO_MODALIDADE_TRANSPORTE",
          Pesquisa(*F_PesquisaGlobal,
                   "SELECT /*PRG#4407*/ CODIGO \"Código\", DESCRICAO \"Descrição\"\n"
                   "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE\n"
                   " WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) || '%'",
                   {.ResultField = 1, .WordSearch = true}),
          [&] { DBEdit17Exit(Sender); });
}

void TF_NotasEntradaDetalhe::btnCidadeOrigemClick(TObject* Sender) {
  DBEdit19->SetFocus();
  Escolhe(Nota(), "ORIGEM_FRETE",
          F_PesquisaGlobal5->Open("SELECT ID_CIDADE \"Código\", NOME \"Cidade\", UF FROM NORVA_FIN.CIDADE", 1, 2, 1,
                                  pgWordSearch, ""),
          [&] { DBEdit19Exit(Sender); });
}

void TF_NotasEntradaDetalhe::btnCidadeDestinoClick(TObject* Sender) {
  DBEdit22->SetFocus();
  Escolhe(Nota(), "DESTINO_FRETE",
          F_PesquisaGlobal5->Open("SELECT ID_CIDADE \"Código\", NOME \"Cidade\", UF FROM NORVA_FIN.CIDADE", 1, 2, 1,
                                  pgWordSearch, ""),
          [&] { DBEdit22Exit(Sender); });
}

void TF_NotasEntradaDetalhe::SpeedButton8Click(TObject* Sender) {
  DBEdit50->SetFocus();
  Escolhe(Nota(), "CODIGO_INDICE",
          Pesquisa(*F_PesquisaGlobal, "SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\" FROM NORVA_FIN.INDICE",
                   {.ResultField = 2}),
          [&] { DBEdit50Exit(Sender); });
}

void TF_NotasEntradaDetalhe::B_ModeloDocumentoClick(TObject* Sender) {
  DBEdtModeloDocumento->SetFocus();
  const Variant valor = Pesquisa(*F_PesquisaGlobal,
                                 "SELECT /*PRG #1498*/ CODIGO \"Código\", DESCRICAO \"Descrição\"\n"
                                 "  FROM NORVA_FIS.MODELO_DOCUMENTO_EFD\n"
                                 " WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) || '%'",
                                 {.ResultField = 1, .WordSearch = true});
  // The code goes into the note as text, the form in which DBEdtModeloDocumentoExit trims and
  // looks it up.
  Escolhe(Nota(), "CODIGO_MODELO_DOCUMENTO", valor.IsNull() ? valor : Variant(valor.AsString()),
          [&] { DBEdtModeloDocumentoExit(Sender); });
}

void TF_NotasEntradaDetalhe::SpeedButton6Click(TObject* Sender) {
  DBEdit46->SetFocus();
  // The two conditions are the ones DBEdit46Exit refuses on, so a commitment picked here passes
  // that check.
  std::string sql =
      "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM NORVA_GER.EMPENHO E\n"
      " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1";
  TParametros parametros;
  if (plano_contas_unificado == 1) {
    // Under the unified chart of accounts a commitment is listed only if an account carries its
    // code as number, has no child accounts and belongs to the note's company or to the company of
    // its branch.
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM NORVA_FIS.CONTA_CONTABIL C WHERE C.CONTA = CAST(E.CODIGO_EMPENHO AS "
        "VARCHAR(30))\n"
        "                  AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
        "                  AND " +
        std::string(kContaDaEmpresa) + ")";
    // The parameter is added together with the clause that uses it; without the unified chart the
    // query has no :EMPRESA.
    parametros.emplace_back("EMPRESA", Nota().FieldByName("CODIGO_EMPRESA").Value());
  }
  Escolhe(Nota(), "CODIGO_EMPENHO", Pesquisa(*F_PesquisaGlobal, sql, {.ResultField = 2, .Parametros = parametros}),
          [&] { DBEdit46Exit(Sender); });
}

void TF_NotasEntradaDetalhe::SpeedButton7Click(TObject* Sender) {
  DBEdit47->SetFocus();
  std::string sql =
      "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM NORVA_GER.OBJETO_CUSTO O\n"
      " WHERE O.ATIVO = 1";
  TParametros parametros;
  if (plano_contas_unificado == 1) {
    // Reopens Q_ContaContabil for the commitment now in the note, so the count tested next is not
    // that of an earlier one. The call may also fill, clear or lock the cost object.
    verifica_conta_contabil(Num(Nota(), "CODIGO_EMPENHO"));
    if (!Q_ContaContabil.IsEmpty() && Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1) {
      // Only an account with more than one cost object narrows the list: a count of 3 offers the
      // active ones among those 3, while 0 or 1 leaves the general list of active objects.
      sql +=
          "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO "
          "CO\n"
          "                                  WHERE CO.CODIGO_CONTA_CONTABIL = :CONTA)";
      parametros.emplace_back("CONTA", Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value());
    }
  }
  Escolhe(Nota(), "CODIGO_OBJETO_CUSTO", Pesquisa(*F_PesquisaGlobal, sql, {.ResultField = 2, .Parametros = parametros}),
          [&] { DBEdit47Exit(Sender); });
}

// F3 clicks the field's search button while it is enabled.
void TF_NotasEntradaDetalhe::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // Each edit is paired with its search button; a new lookup needs its pair here for F3 to reach
  // it through this handler.
  const std::pair<TControl*, TSpeedButton*> botoes[] = {
      {DBEdit1, b_fornecedor},  {DBEdit5, b_empresa},      {DBEdit28, b_categoria},    {DBEdit32, SpeedButton5},
      {DBEdit51, SpeedButton9}, {DBEdit52, SpeedButton10}, {DBEdit50, SpeedButton8},   {DBEdit46, SpeedButton6},
      {DBEdit47, SpeedButton7}, {DBEdit17, b_modalidade},  {DBEdit19, btnCidadeOrigem}};
  // The Enabled test makes F3 respect a locked lookup, such as the cost object after
  // verifica_conta_contabil has disabled SpeedButton7.
  for (const auto& [campo, botao] : botoes)
    if (campo == Sender && botao->Enabled()) botao->Click();
}

void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) B_ModeloDocumento->Click();
}

// A memo takes no tab characters: Tab moves on.
void TF_NotasEntradaDetalhe::MemoKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
  if (Key != VK_TAB) return;
  // Zeroing the key consumes it, so the memo does not insert a tab. Focus then goes to the next
  // control, or to the previous one with Shift held.
  Key = 0;
  SelectNext(static_cast<TWinControl*>(Sender), !Shift.Contains(ssShift), true);
}

// ---------------------------------------------------------------- exit checks

void TF_NotasEntradaDetalhe::DBEdit1Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  if (ParteCliente()) {
    // The columns of the supplier side are emptied first, so a note never keeps both parties. The
    // two CLIENTE_FORNECEDOR columns are shared: they hold the code and name of whichever side
    // applies.
    for (const char* campo :
         {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).Clear();
    auto q = Consulta("SELECT /*PRG# 6774*/ codigo_cliente, Razao_Social FROM NORVA_FIN.cliente\nWHERE (cgc = :cgc)",
                      {{"cgc", Variant(Texto(nota, "CGC_CLIENTE"))}});
    // A CGC that is not found leaves code and name null, without a message.
    for (const char* campo : {"CODIGO_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(q->IsEmpty() ? Variant::Null() : q->FieldByName("codigo_cliente").Value());
    for (const char* campo : {"RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR"})
      nota.FieldByName(campo).SetValue(q->IsEmpty() ? Variant::Null() : q->FieldByName("Razao_Social").Value());
    return;
  }
  // The mirror of the customer branch: the customer's columns are emptied before the supplier is
  // looked up.
  for (const char* campo :
       {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
    nota.FieldByName(campo).Clear();
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ codigo_fornecedor, Razao_Social, id_entidade FROM NORVA_MAT.Fornecedor\n"
      "WHERE (cgc = :cgc)",
      {{"cgc", Variant(Texto(nota, "CGC_FORNECEDOR"))}});
  for (const char* campo : {"CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"})
    nota.FieldByName(campo).SetValue(q->IsEmpty() ? Variant::Null() : q->FieldByName("codigo_fornecedor").Value());
  for (const char* campo : {"RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"})
    nota.FieldByName(campo).SetValue(q->IsEmpty() ? Variant::Null() : q->FieldByName("Razao_Social").Value());
  // Written only when a supplier was found; SpeedButton5Click filters the rural properties by this
  // entity.
  if (!q->IsEmpty()) nota.FieldByName("ID_ENTIDADE").SetValue(q->FieldByName("id_entidade").Value());
}

void TF_NotasEntradaDetalhe::DBEdit5Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  nota.FieldByName("RAZAO_SOCIAL_EMPRESA")
      .SetValue(BuscaCampo("NORVA_FIS.Empresa", "Razao_Social", "Codigo_Empresa", "",
                           nota.FieldByName("CODIGO_EMPRESA").Value()));
}

void TF_NotasEntradaDetalhe::DBEdit28Exit(TObject*) {
  // Does not return when the note is only browsed but starts the edit itself, so leaving this
  // field can put the note into edit state.
  if (!Editando(Nota())) Nota().Edit();
  MostraFolders();
  Valida_UF_Destino();
  ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::DBEdit32Exit(TObject*) {
  TQuery& nota = Nota();
  // A property code of 0 leaves the description as it stands.
  if (!Editando(nota) || Num(nota, "ID_PROPRIEDADE_RURAL") == 0) return;
  nota.FieldByName("PROPRIEDADE_RURAL")
      .SetValue(BuscaCampo("NORVA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "",
                           nota.FieldByName("ID_PROPRIEDADE_RURAL").Value()));
}

void TF_NotasEntradaDetalhe::DBEdit52Exit(TObject*) {
  TQuery& nota = Nota();
  TField& transportadora = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  // A zero carrier code returns early, but a null one goes on to the lookup, so the name column is
  // written again for an emptied field.
  if (!Editando(nota) || (!transportadora.IsNull() && transportadora.AsFloat() == 0)) return;
  nota.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA")
      .SetValue(BuscaCampo("NORVA_VEN.TRANSPORTADORA", "RAZAO_SOCIAL", "SEQUENCIAL_TRANSPORTADORA", "",
                           transportadora.Value()));
}

void TF_NotasEntradaDetalhe::MostraPlaca(bool Mostra) {
  for (TControl* c : std::initializer_list<TControl*>{LabelPlaca, DBEditPlaca, DBEditUFPlaca}) c->SetVisible(Mostra);
}

void TF_NotasEntradaDetalhe::DBEdit17Exit(TObject*) {
  TQuery& nota = Nota();
  // Stricter than a test for any editing state: a row being inserted returns here too.
  if (nota.State() != dsEdit) return;
  // An emptied code also takes away the id and description found for the former one and sets the
  // plate flag to 0.
  if (Trim(DBEdit17->Text()).empty()) {
    nota.FieldByName("ID_MODALIDADE_TRANSPORTE").Clear();
    nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").SetAsString("");
    nota.FieldByName("UTILIZA_PLACA").SetAsInteger(0);
    return;
  }
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ ID_MODALIDADE_TRANSPORTE, DESCRICAO, NVL(UTILIZA_PLACA, 0) UTILIZA_PLACA\n"
      "  FROM NORVA_MAT.MODALIDADE_TRANSPORTE WHERE CODIGO = :CODIGO",
      {{"CODIGO", nota.FieldByName("CODIGO_MODALIDADE_TRANSPORTE").Value()}});
  // The lines below read the row that was found, so an unknown code has to be refused before them.
  RecusaSe(q->IsEmpty(), "Modalidade de Transporte não encontrada!", {.Tipo = mtWarning, .Foco = DBEdit17});
  Result = q->FieldByName("ID_MODALIDADE_TRANSPORTE").Value();
  nota.FieldByName("ID_MODALIDADE_TRANSPORTE").SetValue(Result);
  nota.FieldByName("DESCRICAO_MODALIDADE_TRANSP").SetValue(q->FieldByName("DESCRICAO").Value());
  nota.FieldByName("UTILIZA_PLACA").SetValue(q->FieldByName("UTILIZA_PLACA").Value());
  // The plate label and edits are shown only for a mode whose UTILIZA_PLACA is 1; a null flag has
  // become 0 in the query.
  MostraPlaca(Num(*q, "UTILIZA_PLACA") == 1);
}

void TF_NotasEntradaDetalhe::DBEdit19Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  nota.FieldByName("CID_ORIG_DESC")
      .SetValue(BuscaCampo("norva_fin.cidade", "nome", "id_cidade", "", nota.FieldByName("ORIGEM_FRETE").Value()));
}

void TF_NotasEntradaDetalhe::DBEdit22Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  nota.FieldByName("CID_DEST_DESC")
      .SetValue(BuscaCampo("norva_fin.cidade", "nome", "id_cidade", "", nota.FieldByName("DESTINO_FRETE").Value()));
}

void TF_NotasEntradaDetalhe::DBEdit50Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  nota.FieldByName("DESCRICAO_INDICE")
      .SetValue(
          BuscaCampo("norva_fin.indice", "descricao", "codigo_indice", "", nota.FieldByName("CODIGO_INDICE").Value()));
}

void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) nota.Edit();
  const std::string codigo = Trim(Texto(nota, "CODIGO_MODELO_DOCUMENTO"));
  if (!codigo.empty()) {
    auto q = Consulta(
        "SELECT /*PRG #1754*/ Descricao, id_modelo_documento_efd FROM NORVA_fis.modelo_documento_efd\n"
        " WHERE codigo = :codigo",
        {{"codigo", Variant(codigo)}});
    if (q->IsEmpty()) {
      // The description and id of the former model are cleared before the refusal, so the note
      // does not keep them beside a code that does not exist.
      nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").Clear();
      nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Clear();
      Recusa("Modelo do Documento inválido ou não cadastrado!",
             {.Tipo = mtWarning, .Foco = DBEdtModeloDocumento, .Aba = TabSheet1});
    }
    nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").SetValue(q->FieldByName("Descricao").Value());
    nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetValue(q->FieldByName("id_modelo_documento_efd").Value());
    // Comes after the model's id and description are in the note, and runs only for a code that
    // was found.
    ConfiguraNotaEnergia();
  } else {
    nota.FieldByName("DESCRICAO_MODELO_DOCUMENTO").Clear();
    nota.FieldByName("ID_MODELO_DOCUMENTO_EFD").Clear();
  }
  // Reached with a valid code and with an empty one alike, so clearing the model also updates the
  // access key's display.
  ExibeChaveAcesso();
}

void TF_NotasEntradaDetalhe::DBEdit46Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  // The description is looked up even for an empty code, before the return below, so that it
  // follows the code in the row.
  nota.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaCampo("NORVA_ger.Empenho", "Descricao", "Codigo_Empenho", "",
                           nota.FieldByName("CODIGO_EMPENHO").Value()));
  if (Trim(DBEdit46->Text()).empty()) return;
  // Under the unified chart the commitment decides the cost object, so leaving this field may
  // fill, clear or lock it.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(nota, "CODIGO_EMPENHO"));
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ NVL(ATIVO, 0) ATIVO, NVL(TIPO_EMPENHO_FINANCEIRO, 0) FINANCEIRO\n"
      "  FROM NORVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :EMPENHO",
      {{"EMPENHO", Variant(Num(nota, "CODIGO_EMPENHO"))}});
  // A code with no commitment row ends the check here; the two refusals concern existing
  // commitments, first inactive ones and then those not enabled for finance.
  if (q->IsEmpty()) return;
  RecusaSe(Num(*q, "ATIVO") == 0, "Empenho Desativado!!", {.Tipo = mtWarning, .Foco = DBEdit46});
  RecusaSe(Num(*q, "FINANCEIRO") == 0, "Empenho não ativado para Financeiro!!", {.Tipo = mtWarning, .Foco = DBEdit46});
}

void TF_NotasEntradaDetalhe::DBEdit47Exit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  const Variant ativo = BuscaCampo("NORVA_GER.Objeto_Custo", "Ativo", "Codigo_Objeto_Custo", "",
                                   nota.FieldByName("CODIGO_OBJETO_CUSTO").Value());
  nota.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaCampo("NORVA_GER.Objeto_Custo", "Descricao", "Codigo_Objeto_Custo", "",
                           nota.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
  // An empty field passes. With a code typed, a null flag, as for an object that does not exist,
  // is refused just like an inactive one.
  RecusaSe(!Trim(DBEdit47->Text()).empty() && (ativo.IsNull() || ativo.AsFloat() == 0),
           "Objeto de Custo não esta Ativo!!", {.Tipo = mtWarning, .Foco = DBEdit47});
}

void TF_NotasEntradaDetalhe::DBETimbradoExit(TObject*) {
  TQuery& nota = Nota();
  if (!Editando(nota)) return;
  // Without a number, the control id and validity date of the former one are removed as well.
  if (nota.FieldByName("NUMERO_TIMBRADO").IsNull()) {
    nota.FieldByName("ID_CONTROLE_TIMBRADO").Clear();
    nota.FieldByName("DATA_VALIDADE").Clear();
    return;
  }
  // The number is searched among those of the note's supplier, reached through the entity both
  // tables share, so the same number under another supplier is not accepted.
  auto q = Consulta(
      "SELECT /*PRG #6774*/ T.ID_CONTROLE_TIMBRADO, T.DATA_VALIDADE FROM NORVA_FIS.CONTROLE_TIMBRADO T\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE\n"
      " WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND T.NUMERO_TIMBRADO = :NUMERO",
      {{"FORNECEDOR", nota.FieldByName("CODIGO_FORNECEDOR").Value()},
       {"NUMERO", nota.FieldByName("NUMERO_TIMBRADO").Value()}});
  RecusaSe(q->IsEmpty(), "Número Timbrado inválido ou não cadastrado! Por favor, verifique!", {.Tipo = mtError});
  nota.FieldByName("ID_CONTROLE_TIMBRADO").SetValue(q->FieldByName("ID_CONTROLE_TIMBRADO").Value());
  nota.FieldByName("DATA_VALIDADE").SetValue(q->FieldByName("DATA_VALIDADE").Value());
}

// ---------------------------------------------------------------- account and discount

void TF_NotasEntradaDetalhe::verifica_conta_contabil(double codigo_empenho) {
  TQuery& nota = Nota();
  // The query is closed before its parameters change and opened again to run with the new
  // commitment and the note's company.
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("CODIGO_EMPRESA").SetValue(nota.FieldByName("CODIGO_EMPRESA").Value());
  Q_ContaContabil.Open();
  if (!Editando(nota)) nota.Edit();
  // No account found counts as 0 and 0, which leads to the last branch: the cost object is cleared
  // and locked.
  const double centro = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_CENTRO_CUSTO");
  const double objetos = Q_ContaContabil.IsEmpty() ? 0 : Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO");
  // One cost centre and one cost object leave nothing to choose, so the object is filled in and
  // locked. With 1 and 3, or 2 and 1, the next branch opens the field for a choice.
  if (centro == 1 && objetos == 1) {
    nota.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    nota.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    SpeedButton7->SetEnabled(false);
    DBEdit47->SetReadOnly(true);
  } else if (centro != 0) {
    SpeedButton7->SetEnabled(true);
    DBEdit47->SetReadOnly(false);
  } else {
    // An account without a cost centre takes no cost object, so one left from an earlier
    // commitment is removed.
    nota.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    nota.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    SpeedButton7->SetEnabled(false);
    DBEdit47->SetReadOnly(true);
  }
}

// The discount typed is compared with the discount the note had when the form was shown.
void TF_NotasEntradaDetalhe::DBEdit39Exit(TObject*) {
  // rateioValor saves the note with this flag set; an exit check raised during that save returns
  // here and does not start a second apportionment.
  if (emRateio_) return;
  TQuery& nota = Nota();
  new_descontos = Num(nota, "DESCONTOS");
  // Goes on only if the discount changed and at least one side is positive: 0 to 50 and 50 to 0
  // both continue, while 50 to 50 or 0 to -1 return.
  if (new_descontos == old_descontos || (new_descontos <= 0 && old_descontos <= 0)) return;
  // MAXIMO is 1 when at least one item had its taxation changed by hand. COUNT over a column skips
  // nulls, so QTDE is 0 for a note without items and also when no item has the flag filled in.
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ MAX(nvl(tributacao_alterada_manual,0)) MAXIMO,\n"
      "       COUNT(tributacao_alterada_manual) QTDE\n"
      "  FROM norva_mat.item_entrada WHERE sequencial_nota_entrada = :SEQUENCIAL",
      {{"SEQUENCIAL", nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  if (Num(*q, "QTDE") == 0) return;
  if (Num(*q, "MAXIMO") != 1) {
    // With no manual change there is nothing to lose, so the apportionment runs without asking.
    rateioValor();
  } else if (MessageDlg("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações "
                        "serão reprocessadas e as alterações manuais serão perdidas, deseja continuar?",
                        mtWarning, {mbYes, mbNo}) == mrYes) {
    rateioValor();
  } else {
    // On a No the former discount goes back into the note, and the items with their manual changes
    // stay as they were.
    if (!Editando(nota)) nota.Edit();
    nota.FieldByName("DESCONTOS").SetAsFloat(old_descontos);
  }
  new_descontos = old_descontos;
}

void TF_NotasEntradaDetalhe::rateioValor() {
  emRateio_ = true;
  try {
    // The package receives only the note's sequence number, so the typed discount has to be saved
    // before it is called.
    GravaIntermediaria();
  } catch (...) {
    // If the save fails the flag must still be released, or DBEdit39Exit would ignore later
    // discount changes. The exception goes on to the caller and the package is not run.
    emRateio_ = false;
    throw;
  }
  emRateio_ = false;
  Executa("begin\nnorva_mat.pkg_tributacao_entrada.gera_rateio_itens( :p_sequencial_nota_entrada);\nend;",
          {{"p_sequencial_nota_entrada", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
}
