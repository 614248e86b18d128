// Routines of the note header that other areas call: the origin note of a complement or
// return, the card-paid sale behind a return, and a CT-e's carrier following its party.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/module_query.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// The company's entry notes as the origin lookup lists them, for a customer or a supplier
// note, narrowed to the party when the note has one.
std::string ConsultaNotasOrigem(bool Cliente, double Empresa, double Parte) {
  // The quoted captions are also column names that b_NF_OrigemClick reads back, so renaming one
  // breaks the copy there. Each variant prefers its own kind of party and falls back to the other
  // when that code is null.
  std::string sql =
      Cliente ? "SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\",\n"
                "       NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) \"Cliente\",\n"
                "       NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\", N.CHAVE_ACESSO_NFE \"Chave NF\"\n"
              : "SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\",\n"
                "       NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) \"Fornecedor\",\n"
                "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\", N.CHAVE_ACESSO_NFE \"Chave NF\",\n"
                "       NVL(F.CGC, C.CGC) \"CGC\"\n";
  sql +=
      "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA CA ON CA.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      " WHERE N.CODIGO_EMPRESA = " +
      FormatFloat("0", Empresa);
  // A party that is null or 0 adds no filter, so the lookup lists all the company's notes.
  if (Parte > 0)
    sql += Cliente ? "\n   AND NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR) = " + FormatFloat("0", Parte)
                   : "\n   AND NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE) = " + FormatFloat("0", Parte);
  return sql;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::dbNFOrigemKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_NF_Origem->Enabled()) b_NF_Origem->Click();
}

// Lets the user pick the origin note, then copies its number, series and party into this one.
// Nothing changes if the lookup is cancelled or the chosen key finds no note.
void TF_Nota_Entrada_Detalhe::b_NF_OrigemClick(TObject*) {
  TQuery& nota = *MainTable;
  if (dbNFOrigem->CanFocus()) dbNFOrigem->SetFocus();
  // The field DBEdit1 is bound to tells whether this note is for a customer or a supplier.
  const bool cliente = DBEdit1->DataField() == "CODIGO_CLIENTE";
  const std::string sql =
      ConsultaNotasOrigem(cliente, nota.FieldByName("CODIGO_EMPRESA").AsFloat(),
                          nota.FieldByName(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR").AsFloat());
  const Variant chave = F_PesquisaGlobal5->Open(sql, 5, 1, 1, pgWordSearch, "");
  if (chave.IsNull()) return;

  // Wrapping the same SQL lets the filter use the quoted caption, which a WHERE inside the query
  // could not refer to.
  auto origem = NovaConsulta("SELECT * FROM (\n" + sql + "\n) O WHERE O.\"Chave NF\" = :CHAVE");
  origem->ParamByName("CHAVE").SetAsString(chave.AsString());
  origem->Open();
  if (origem->IsEmpty()) return;
  // Edit mode starts only after the checks above, so a cancelled lookup leaves the note
  // unmodified.
  if (!Editando()) nota.Edit();
  nota.FieldByName("NOTA_COMPLEMENTO").SetValue(origem->FieldByName("N° NF").Value());
  nota.FieldByName("SERIE_COMPLEMENTO").SetValue(origem->FieldByName("Série").Value());
  // The customer is read from the origin note itself, because the "Cliente" column may hold a
  // supplier code through its NVL.
  if (cliente)
    nota.FieldByName("CODIGO_CLIENTE")
        .SetValue(BuscaCampo("NORVA_MAT.NOTA_ENTRADA", "CODIGO_CLIENTE", "CHAVE_ACESSO_NFE",
                             "CODIGO_EMPRESA = " + FormatFloat("0", nota.FieldByName("CODIGO_EMPRESA").AsFloat()),
                             chave));
  else
    nota.FieldByName("CODIGO_FORNECEDOR").SetValue(origem->FieldByName("Fornecedor").Value());
  // Assigning the field does not make the control lose focus, so its exit handler is called
  // directly to process the new party.
  DBEdit1Exit(DBEdit1);
}

// True when a return record of this note leads to an order whose charge type is 'CT'. A note
// without a key yet gives false without a query.
bool TF_Nota_Entrada_Detalhe::verificaBOVendaCartao() {
  if (!MainTable || MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").IsNull()) return false;
  auto cartao = NovaConsulta(
      "SELECT /*PRG #1754*/ 1 BO_PEDIDO_VENDA_CARTAO\n"
      "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B\n"
      "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO\n"
      "  JOIN NORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      " WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND E.TIPO = 'CT'");
  cartao->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  cartao->Open();
  return !cartao->IsEmpty();
}

void TF_Nota_Entrada_Detalhe::atualizaTransportadoraCTe() {
  TQuery& nota = *MainTable;
  if (nota.FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() != "57" || !tbsTransporte->TabVisible()) return;
  // With the party unchanged the carrier is left alone, so one chosen by hand survives. The old
  // codes are only compared here, not updated.
  if (nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() == v_codigo_fornecedor_old &&
      nota.FieldByName("CODIGO_CLIENTE").AsFloat() == v_codigo_cliente_old)
    return;
  TField& transportadora = nota.FieldByName("SEQUENCIAL_TRANSPORTADORA");
  const bool inserindo = nota.State() == dsInsert;
  // The customer takes precedence; the supplier counts only when the customer code is blank.
  const double parte = Trim(nota.FieldByName("CODIGO_CLIENTE").AsString()).empty()
                           ? nota.FieldByName("CODIGO_FORNECEDOR").AsFloat()
                           : nota.FieldByName("CODIGO_CLIENTE").AsFloat();
  // Without a party, only a note being inserted loses its carrier; an existing one keeps it.
  if (parte <= 0) {
    if (inserindo && !transportadora.IsNull()) {
      transportadora.Clear();
      nota.FieldByName("RAZAO_SOCIAL").Clear();
    }
    return;
  }

  // The party code is matched against the carrier's entity key. The parameter is named after the
  // supplier but receives the customer code when there is one.
  auto carrier = NovaConsulta(
      "SELECT /*PRG #1754*/ T.SEQUENCIAL_TRANSPORTADORA, T.RAZAO_SOCIAL, E.ID_ENTIDADE\n"
      "  FROM NORVA_VEN.TRANSPORTADORA T\n"
      "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = T.ID_ENTIDADE\n"
      " WHERE E.ID_ENTIDADE = :CODIGO_FORNECEDOR");
  carrier->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(parte);
  carrier->Open();
  // A party that is no carrier clears the field without asking, even on an existing note.
  if (carrier->IsEmpty()) {
    transportadora.Clear();
    DBEdit13Exit(DBEdit13);
    return;
  }
  const Variant achada = carrier->FieldByName("SEQUENCIAL_TRANSPORTADORA").Value();
  // Null is tested first because AsFloat reads it as 0.
  const bool diferente = transportadora.IsNull() || transportadora.AsFloat() != achada.AsFloat();
  if (diferente) {
    // The question appears only when an existing note would have a different carrier replaced; a
    // new note or an empty field is filled directly.
    if (inserindo || transportadora.IsNull() ||
        MessageDlg("Deseja alterar a Transportadora da aba de Transporte ?", mtConfirmation, {mbYes, mbNo}) == mrYes)
      transportadora.SetValue(achada);
  }
  // Runs even when the user answers no, or when the carrier was already right.
  DBEdit13Exit(DBEdit13);
}
