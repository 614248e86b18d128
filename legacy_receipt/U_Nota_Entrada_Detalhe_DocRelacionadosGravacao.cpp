// Saving a related document: the row completed and checked before it is posted from the
// reference dialog. A typed note is resolved to its key, duplicates, cancelled notes and the
// note itself are refused, a load list becomes one reference per outbound note, freight
// notes do not share an outbound note, and a typed producer's note is checked down to its
// access key. Every refusal aborts the post and the dialog stays open.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

#include "core/access_key.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// The text of a number field: integral values without decimals, empty when null.
std::string TextoEditado(const TField& campo) {
  if (campo.IsNull()) return "";
  // The "0" format drops the decimals, so a float 1234 becomes "1234". The outbound lookup in
  // sequencial_nota relies on this, because it compares the text with TO_CHAR(S.NOTA_SAIDA).
  if (campo.DataType() == ftFloat) return FormatFloat("0", campo.AsFloat());
  return Trim(campo.AsString());
}

}  // namespace

// The dialog's active page decides what kind of reference the row becomes: TIPO E on the inbound
// page, S on the outbound page. On another page, or with no dialog, a row that holds
// ID_NOTA_FISCAL_PRODUTOR becomes R. The apportionment and producer checks at the end depend on
// the header note in MainTable, not on the page, so they also run for rows that matched none of
// these branches.
void TF_Nota_Entrada_Detalhe::q_DocumentosRelacionadosBeforePost(TDataSet& DataSet) {
  TQuery& nota = *MainTable;
  TF_Nota_entrada_Detalhe_Documento_Referenciados* dialogo = F_Nota_entrada_Detalhe_Documento_Referenciados;
  // Null when the dialog does not exist. The page tests below check pagina before they read a
  // member of dialogo, so that check must stay first in each condition.
  TTabSheet* const pagina = dialogo ? dialogo->pc_Notas->ActivePage() : nullptr;
  const bool inserindo = DataSet.State() == dsInsert;
  // 1.
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // 2.
  if (pagina && pagina == dialogo->TabCTe && Trim(dialogo->edtNumeroCTe->Text()).empty())
    Recusa("Operação não permitida! CTe não informado!", {.Tipo = mtInformation});
  if (pagina && pagina == dialogo->ts_nota_entrada) {
    // 3.
    if (Trim(dialogo->edt_numero_nota_ne->Text()).empty() && dialogo->nota_entrada_relacionada.IsNull())
      Recusa("Operação não permitida! Uma nota de entrada deve ser informada!", {.Tipo = mtInformation});
    // A key already held by the dialog is used as it is, and the typed values are looked up only
    // when it is null. sequencial_nota has already shown its own message when it returns -1, so
    // the abort here adds none.
    if (dialogo->nota_entrada_relacionada.IsNull()) {
      const double chave = sequencial_nota(tn_Entrada);
      if (chave == -1) Abort();
      dialogo->nota_entrada_relacionada = Variant(chave);
    }
    // The duplicate check runs only on insert. verificaNotaRelacionada does not leave out the
    // current row, so on an edit it would find the reference this row has already stored and
    // refuse it. For the same reason NOTA_ENTRADA_RELACIONADA is written only on insert and an
    // edit keeps its stored value.
    if (inserindo && !verificaNotaRelacionada(dialogo->nota_entrada_relacionada)) Abort();
    DataSet.FieldByName("TIPO").SetAsString("E");
    if (inserindo) DataSet.FieldByName("NOTA_ENTRADA_RELACIONADA").SetValue(dialogo->nota_entrada_relacionada);
    // The side that is not used is stored as 0, not null. The outbound and producer branches and
    // the load list inserts keep the same convention.
    DataSet.FieldByName("NOTA_SAIDA_RELACIONADA").SetAsFloat(0);
  } else if (pagina && pagina == dialogo->ts_nota_saida) {
    // 4.
    const bool semRomaneio = Trim(dialogo->edt_romaneio_ns->Text()).empty();
    // Three cases follow. With both boxes empty the post is refused; with only a load list, all
    // its available notes are added; with a note number, a single note is resolved, whether or not
    // a load list was typed too.
    const bool semNumero = Trim(dialogo->edt_numero_nota_ns->Text()).empty();
    if (semRomaneio && semNumero)
      Recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!", {.Tipo = mtInformation});
    if (!semRomaneio && semNumero) {
      // expandeRomaneio writes its rows through its own insert query, so this path gives DataSet
      // neither a TIPO nor a related key.
      expandeRomaneio(DataSet);
      dialogo->B_Sair->Click();
    } else {
      if (dialogo->nota_saida_relacionada.IsNull()) {
        const double chave = sequencial_nota(tn_Saida);
        if (chave == -1) Abort();
        dialogo->nota_saida_relacionada = Variant(chave);
      }
      if (!verificaNotaRelacionada(dialogo->nota_saida_relacionada)) Abort();
      DataSet.FieldByName("TIPO").SetAsString("S");
      DataSet.FieldByName("NOTA_SAIDA_RELACIONADA").SetValue(dialogo->nota_saida_relacionada);
      DataSet.FieldByName("NOTA_ENTRADA_RELACIONADA").SetAsFloat(0);
    }
    // 4.4 An outbound note is carried by one freight note only.
    if (vNF_Frete == "1") {
      // Looks for another inbound note of a freight category that already references this outbound
      // note. The current note is excluded by its key, so its own stored rows do not block it, and
      // a category with a null FRETE counts as not freight. The date is turned into text in the
      // statement because it goes straight into the message, after a reference such as
      // "CTe-123-1".
      auto outra = NovaConsulta(
          "SELECT /*PRG #1754*/ N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, TO_CHAR(N.DATA_ENTRADA, 'DD/MM/YYYY') "
          "DATA_ENTRADA\n"
          "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
          "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
          "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
          "  JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
          " WHERE N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA AND NVL(C.FRETE, 0) = 1\n"
          "   AND D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :NOTA_SAIDA_RELACIONADA");
      outra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
      // The outbound key is read back from the row, so this check has to come after the branch
      // above has assigned it.
      outra->ParamByName("NOTA_SAIDA_RELACIONADA").SetAsFloat(DataSet.FieldByName("NOTA_SAIDA_RELACIONADA").AsFloat());
      outra->Open();
      if (!outra->IsEmpty())
        Recusa(
            "Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
            "referenciada no documento " +
                outra->FieldByName("ESPECIE").AsString() + "-" + TextoEditado(outra->FieldByName("NOTA_ENTRADA")) +
                "-" + outra->FieldByName("SERIE").AsString() + " do dia " +
                outra->FieldByName("DATA_ENTRADA").AsString() + "!",
            {.Tipo = mtInformation});
    }
  } else if (!DataSet.FieldByName("ID_NOTA_FISCAL_PRODUTOR").IsNull()) {
    // 5.
    DataSet.FieldByName("TIPO").SetAsString("R");
    // A producer's note is identified by ID_NOTA_FISCAL_PRODUTOR alone, so both note references
    // are set to 0.
    DataSet.FieldByName("NOTA_ENTRADA_RELACIONADA").SetAsFloat(0);
    DataSet.FieldByName("NOTA_SAIDA_RELACIONADA").SetAsFloat(0);
  }
  // 6.
  if (nota.FieldByName("RATEIO_MANUAL").AsString() == "1") {
    if (DataSet.FieldByName("VALOR_RATEIO").AsFloat() == 0)
      Recusa(
          "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é "
          "obrigatório preencher o Valor de Rateio!",
          {.Tipo = mtError});
    // Runs after the zero test, so validaValorRateioDocRel receives only rows with a nonzero
    // apportionment value.
    validaValorRateioDocRel(DataSet);
  }
  // 7.
  if (nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() != "NP") {
    // The property and the fiscal model belong only to documents of type NP. Clearing them keeps
    // values entered under another choice from being saved with the row.
    DataSet.FieldByName("NP_ID_PROPRIEDADE_RURAL").Clear();
    DataSet.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").Clear();
  } else {
    validaNotaProdutor(DataSet);
  }
}

// Turns one load list into several reference rows. A single select picks the eligible outbound
// notes and each is inserted through Q_InsereNotasRomaneioRef. The dialog is dereferenced without
// a test because the caller gets here only while its outbound page is active.
void TF_Nota_Entrada_Detalhe::expandeRomaneio(TDataSet&) {
  TF_Nota_entrada_Detalhe_Documento_Referenciados& dialogo = *F_Nota_entrada_Detalhe_Documento_Referenciados;
  const std::string romaneio = Trim(dialogo.edt_romaneio_ns->Text());
  // The typed number matches a master list with its children, or one child alone. If 501 and 502
  // have master 500, typing 500 brings the notes of all three lists, while typing 501 brings only
  // those of 501. Both NVL calls around NOT IN matter: one null in the subquery would make the
  // test true for no note, and a note with a null SITUACAO would otherwise drop out.
  auto notas = NovaConsulta(
      "SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, R.TRANSBORDO_CARGA,\n"
      "       R.POSSUI_ROMANEIO_TRANSBORDO, R.SEQUENCIAL_ROMANEIO_MESTRE\n"
      "  FROM NORVA_MAT.NOTA_SAIDA S\n"
      "  JOIN NORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO\n"
      " WHERE (NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO\n"
      "        OR S.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
      "   AND S.SEQUENCIAL_NOTA_SAIDA NOT IN (SELECT NVL(D.NOTA_SAIDA_RELACIONADA, -1)\n"
      "                                         FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
      "                                        WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
      "   AND NVL(S.SITUACAO, 'X') NOT IN ('C', 'R')\n"
      "   AND (:FRETE <> 1 OR NOT EXISTS (\n"
      "        SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
      "          JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA\n"
      "          JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
      "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "         WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA\n"
      "           AND D.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA AND NVL(C.FRETE, 0) = 1))\n"
      " ORDER BY S.SEQUENCIAL_NOTA_SAIDA");
  // A load list that is no number matches nothing (it is never pasted into the statement).
  notas->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloatDef(romaneio, -1));
  // Serves two conditions: it leaves out notes already related to this inbound note, and it keeps
  // this note's own rows out of the freight test.
  notas->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // With 0 the condition ":FRETE <> 1" is true and the NOT EXISTS test has no effect. With 1,
  // notes held by another freight note are left out silently, whereas a single typed note in that
  // situation is refused with a message.
  notas->ParamByName("FRETE").SetAsFloat(vNF_Frete == "1" ? 1 : 0);
  notas->Open();
  // An empty result may mean an unknown load list, or one whose notes are all related already,
  // cancelled, or held by another freight note. The message does not tell these apart.
  if (notas->IsEmpty()) Recusa("Não existem notas disponíveis para o romaneio informado!", {.Tipo = mtInformation});
  for (notas->First(); !notas->Eof(); notas->Next()) {
    const bool semMestre = notas->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE").IsNull();
    const bool transbordo = notas->FieldByName("TRANSBORDO_CARGA").AsString() == "1";
    // These inserts do not pass through the BeforePost handler of the related documents, so the
    // duplicate, status and freight rules must stay in the select above.
    Q_InsereNotasRomaneioRef.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    Q_InsereNotasRomaneioRef.ParamByName("NOTA_SAIDA_RELACIONADA")
        .SetAsFloat(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    Q_InsereNotasRomaneioRef.ParamByName("NOTA_ENTRADA_RELACIONADA").SetAsFloat(0);
    Q_InsereNotasRomaneioRef.ParamByName("TIPO").SetAsString("S");
    // The master list is stored only when there is one and the list is marked TRANSBORDO_CARGA. A
    // note on list 501 with master 500 is saved under 500 when the mark is "1" and under 501
    // otherwise.
    Q_InsereNotasRomaneioRef.ParamByName("SEQUENCIAL_ROMANEIO")
        .SetAsFloat(semMestre || !transbordo ? notas->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat()
                                             : notas->FieldByName("SEQUENCIAL_ROMANEIO_MESTRE").AsFloat());
    Q_InsereNotasRomaneioRef.ExecSQL();
  }
}

// Resolves the values typed in the current row of q_DocumentosRelacionados to the key of exactly
// one note. On failure it shows the reason itself and returns -1, so callers must test for -1
// before using the result as a key.
double TF_Nota_Entrada_Detalhe::sequencial_nota(TTipo_Nota tipo_nota) {
  TDataSet& linha = q_DocumentosRelacionados;
  if (tipo_nota == tn_Entrada) {
    // The issuer may be registered as a customer or as a supplier, so both are searched. UNION,
    // unlike UNION ALL, merges a note found through both into one row; otherwise QTD would be 2
    // and a unique note would be reported as ambiguous. QTD repeats the total on every row, so
    // reading the first row is enough.
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ X.*, COUNT(*) OVER () QTD FROM (\n"
        "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "    JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "   WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE\n"
        "     AND (C.CGC = :CGC OR :CGC = 'null')\n"
        "  UNION\n"
        "  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM NORVA_MAT.NOTA_ENTRADA N\n"
        "    JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
        "   WHERE N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE\n"
        "     AND (F.CGC = :CGC OR :CGC = 'null')) X");
    q->ParamByName("NOTA_ENTRADA").SetAsFloat(linha.FieldByName("NUMERO_DOCUMENTO").AsFloat());
    q->ParamByName("SERIE").SetAsString(linha.FieldByName("SERIE").AsString());
    q->ParamByName("ESPECIE").SetAsString(linha.FieldByName("ESPECIE").AsString());
    // Despite its name, the row's CODIGO_FORNECEDOR is compared with the CGC column. When it is
    // blank the word "null" is bound instead, which makes the second half of the OR true and
    // switches the issuer filter off.
    const std::string cgc = Trim(linha.FieldByName("CODIGO_FORNECEDOR").AsString());
    q->ParamByName("CGC").SetAsString(cgc.empty() ? "null" : cgc);
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("A nota de entrada informada não foi localizada. Por favor, verifique os dados!", mtInformation,
                 {mbOK});
      return -1;
    }
    if (q->FieldByName("QTD").AsInteger() > 1) {
      MessageDlg(
          "Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize "
          "a nota desejada pelo botão de pesquisa!",
          mtInformation, {mbOK});
      return -1;
    }
    // Only inbound notes need this test, since outbound notes are kept in another table with their
    // own keys.
    if (q->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() == ChaveNota()) {
      MessageDlg("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!",
                 mtInformation, {mbOK});
      return -1;
    }
    const std::string situacao = q->FieldByName("SITUACAO").AsString();
    // Only the first letter counts here, so any status beginning with C or R is refused. A note
    // with no status is accepted.
    if (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R')) {
      MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
      return -1;
    }
    return q->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
  }
  // An empty text matches any value; all four are compared as texts.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SITUACAO, COUNT(*) OVER () QTD\n"
      "  FROM NORVA_MAT.NOTA_SAIDA S\n"
      " WHERE TO_CHAR(S.NOTA_SAIDA) = :NOTA_SAIDA\n"
      "   AND (TO_CHAR(S.SEQUENCIAL_ROMANEIO) = :SEQUENCIAL_ROMANEIO OR :SEQUENCIAL_ROMANEIO IS NULL)\n"
      "   AND (S.SERIE = :SERIE OR :SERIE IS NULL)\n"
      "   AND (S.ESPECIE = :ESPECIE OR :ESPECIE IS NULL)");
  // Unlike the other three values, the number has no "IS NULL" alternative, so a blank one matches
  // no note and ends in the not-found message.
  q->ParamByName("NOTA_SAIDA").SetAsString(TextoEditado(linha.FieldByName("NUMERO_DOCUMENTO")));
  q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsString(TextoEditado(linha.FieldByName("SEQUENCIAL_ROMANEIO")));
  q->ParamByName("SERIE").SetAsString(Trim(linha.FieldByName("SERIE").AsString()));
  q->ParamByName("ESPECIE").SetAsString(Trim(linha.FieldByName("ESPECIE").AsString()));
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("A nota de saída informada não foi localizada. Por favor, verifique os dados!", mtInformation, {mbOK});
    return -1;
  }
  // Each filter left blank widens the search. If note 1234 exists in series 1 and 2 and no series
  // was typed, QTD is 2 and the user has to choose, so the first match is never taken by chance.
  if (q->FieldByName("QTD").AsInteger() > 1) {
    MessageDlg(
        "Existe mais de uma nota de saída cadastrada com os parametros informados. \rPor favor, localize a "
        "nota desejada pelo botão de pesquisa!",
        mtInformation, {mbOK});
    return -1;
  }
  const std::string situacao = q->FieldByName("SITUACAO").AsString();
  if (situacao == "C" || situacao == "R") {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  return q->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat();
}

// Returns true when the note is not yet related to the current inbound note, and otherwise shows a
// message and returns false. The column searched follows the dialog's active page, not the
// argument, so the key passed in must be of the kind that page handles. Without a dialog the
// outbound column is searched.
bool TF_Nota_Entrada_Detalhe::verificaNotaRelacionada(const Variant& nota_relacionada) {
  const bool entrada = F_Nota_entrada_Detalhe_Documento_Referenciados &&
                       F_Nota_entrada_Detalhe_Documento_Referenciados->pc_Notas->ActivePage() ==
                           F_Nota_entrada_Detalhe_Documento_Referenciados->ts_nota_entrada;
  // A column name cannot be a bound parameter, so it is joined into the text, but only from these
  // two fixed literals. The values themselves are bound.
  auto q = NovaConsulta(std::string("SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                    "   AND ") +
                        (entrada ? "NOTA_ENTRADA_RELACIONADA" : "NOTA_SAIDA_RELACIONADA") + " = :NOTA_RELACIONADA");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  // A null key is looked up as -1, the same value sequencial_nota uses for "no note".
  q->ParamByName("NOTA_RELACIONADA").SetAsFloat(nota_relacionada.IsNull() ? -1 : nota_relacionada.AsFloat());
  q->Open();
  if (q->IsEmpty()) return true;
  MessageDlg("Documento já relacionado!", mtInformation, {mbOK});
  return false;
}

// Checks in a fixed order: first that the property belongs to the stock farmer, then the required
// fields, and last the access key, for species NFe only. The later steps rely on the earlier ones
// having passed.
void TF_Nota_Entrada_Detalhe::validaNotaProdutor(TDataSet& DataSet) {
  // 1. The property must be the stock farmer's.
  {
    auto q = NovaConsulta(
        "SELECT /*PRG #1754*/ PR.ID_PROPRIEDADE_RURAL FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
        "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE\n"
        "  JOIN NORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE\n"
        " WHERE E.CODIGO_ENTIDADE = :CODIGO_PECUARISTA AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_ENTIDADE\n"
        "   AND PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
    // The names cross here: the row's CODIGO_ENTIDADE feeds :CODIGO_PECUARISTA, while the
    // parameter called CODIGO_ENTIDADE is compared with the entity type code.
    q->ParamByName("CODIGO_PECUARISTA").SetAsFloat(DataSet.FieldByName("CODIGO_ENTIDADE").AsFloat());
    q->ParamByName("CODIGO_ENTIDADE").SetAsFloat(5);
    q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(DataSet.FieldByName("NP_ID_PROPRIEDADE_RURAL").AsFloat());
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Propriedade Rural inválida para o Pecuarista informado ! ", mtInformation, {mbOK});
      // The rejected property is cleared before the abort, so the row left open for editing no
      // longer holds it and another must be chosen.
      DataSet.FieldByName("NP_ID_PROPRIEDADE_RURAL").Clear();
      Abort();
    }
  }
  // 2. to 8.
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
      {"ESPECIE", "A Espécie deve ser informada ! "},
      {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
      {"SERIE", "A Série deve ser informada ! "},
      {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
      {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
      {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "}};
  // The order of the list is the order in which the user sees the messages, and the first empty
  // field stops the loop. A new required field needs only an entry in the table above.
  for (const auto& [campo, mensagem] : obrigatorios)
    if (Vazio(DataSet.FieldByName(campo))) Recusa(mensagem, {.Tipo = mtInformation});
  // 9. An NF-e must carry a key of the property's (or the stock farmer's) document.
  if (DataSet.FieldByName("ESPECIE").AsString() != "NFe") return;
  const std::string chave = Trim(DataSet.FieldByName("CHAVE_ACESSO").AsString());
  if (chave.empty()) Recusa("A chave de acesso deve ser informada quando espécie for NFe! ", {.Tipo = mtInformation});
  // The expected issuer number is the first one found: the property's own CNPJ, then the farmer's
  // CNPJ or CPF_CNPJ depending on POSSUI_CNPJ, then the entity's number. The left joins keep the
  // property's row even when the farmer, postal code, city or state is missing.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ ES.CODIGO_ORGAO_SEFAZ,\n"
      "       COALESCE(PR.CNPJ_PROPRIEDADE, CASE WHEN NVL(PE.POSSUI_CNPJ, 0) = 0 THEN PE.CPF_CNPJ ELSE PE.CNPJ END,\n"
      "                NORVA.SO_NUMERO(E.CPF_CNPJ)) CPF_CNPJ\n"
      "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
      "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE\n"
      "  LEFT JOIN NORVA_PEC.PECUARISTA PE ON PE.ID_ENTIDADE = PR.ID_ENTIDADE\n"
      "  LEFT JOIN NORVA_FIN.CEP CP ON CP.CEP = PR.CEP\n"
      "  LEFT JOIN NORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CP.CODIGO_CIDADE\n"
      "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = CI.UF\n"
      " WHERE PR.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL");
  q->ParamByName("ID_PROPRIEDADE_RURAL").SetAsFloat(DataSet.FieldByName("NP_ID_PROPRIEDADE_RURAL").AsFloat());
  q->Open();
  // Read without an IsEmpty test because the first query of this method has already found this
  // same property.
  const std::string esperado = q->FieldByName("CPF_CNPJ").AsString();
  // The issuer number takes characters 7 to 20 of the key. A shorter key yields whatever follows
  // position 6: 10 characters give 4, and 4 characters give an empty text. Without the min, substr
  // would throw on a key shorter than 6 instead of letting the comparison below refuse it.
  const std::string cnpjChave =
      chave.size() >= 20 ? chave.substr(6, 14) : chave.substr(std::min<std::size_t>(6, chave.size()));
  if (cnpjChave != esperado)
    Recusa("O CNPJ " + cnpjChave +
               " informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
               "Entidade " +
               esperado + " !",
           {.Tipo = mtError});
  // Text that is not a number becomes 0 instead of raising an exception, and leading zeros
  // disappear, so series "001" is passed on as 1.
  const auto inteiro = [](const std::string& texto) { return static_cast<int>(StrToIntDef(Trim(texto), 0)); };
  TF_Nota_entrada_Detalhe_Documento_Referenciados* dialogo = F_Nota_entrada_Detalhe_Documento_Referenciados;
  // While the dialog exists, the date in its edit control takes precedence over the row's
  // DATA_EMISSAO.
  const TDateTime emissao =
      dialogo ? dialogo->AdrockDBDateTimeEdit2->Date() : DataSet.FieldByName("DATA_EMISSAO").AsDateTime();
  // The helper answers with a text: empty means the key agrees with the values passed in, and
  // anything else is shown as the refusal. The document number goes through TextoEditado first, so
  // a float field arrives as plain digits before it is converted to an integer.
  const std::string erro = ValidaChaveAcesso(chave, static_cast<int>(q->FieldByName("CODIGO_ORGAO_SEFAZ").AsInteger()),
                                             esperado, emissao, 55, inteiro(DataSet.FieldByName("SERIE").AsString()),
                                             inteiro(TextoEditado(DataSet.FieldByName("NUMERO_DOCUMENTO"))), "");
  if (!erro.empty()) Recusa(erro, {.Tipo = mtError});
}
