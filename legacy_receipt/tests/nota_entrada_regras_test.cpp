// The note header of the older screens: defaults of a new note, how the row is stored, the
// delete guard, and the checks before a save, each refusing with its own message and
// leaving the row in edit.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/tests/nota_entrada_antiga_fixture.h"

#include "platform/base/exceptions.h"

#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Drives the note's save through the two real forms without user input. The list form owns the
// query and the detail form saves through it, so both see the same row. Posiciona loads a stored
// note, Novo starts a new one, and both lead to Grava, which reports a refusal as false.
class RegrasTest : public NotaEntradaAntigaDbTest {
protected:
  RegrasTest() {
    lista = MakeComponent<TF_Nota_Entrada>(nullptr);
    lista->Show();
    detalhe = lista->F_Nota_Entrada_Detalhe;
  }
  TQuery& Q() { return lista->Q_Nota_Entrada; }
  // The note as the list reads it from the database.
  void Posiciona(int chave) {
    // The query is closed first so that the new parameters take effect and the row comes fresh
    // from the database, including changes a test has made by SQL.
    Q().Close();
    Q().ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
    Q().ParamByName("CHAVE").SetAsInteger(chave);
    Q().Open();
    // A fatal check in a helper leaves only the helper, not the test that called it.
    ASSERT_EQ(Q().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), chave);
  }
  // Saves the changes as the detail form does; true when the save went through.
  bool Grava(const std::function<void(TDataSet&)>& muda) {
    // Three steps: put the row in edit if needed, apply the caller's change, then run the form's
    // own save. A refusal leaves the row and its changes in place, so a second call with an empty
    // change retries the same edit.
    detalhe->MainTable = &Q();
    // A row already in insert or edit is left as it is, which keeps the values typed before a
    // refused save.
    if (Q().State() == dsBrowse) Q().Edit();
    muda(Q());
    // Has to follow the change, since the change may have set another category.
    VinculaParte();
    try {
      detalhe->Grava();
      return true;
    } catch (const EAbort&) {
      return false;
    }
  }
  // The party edits follow the category (customer for a return), as its exit binds them.
  void VinculaParte() {
    const std::string categoria = Q().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsString();
    // An empty category is settled before the query, which would otherwise be built with nothing
    // after the equals sign.
    const bool devolucao = !categoria.empty() && S("SELECT coalesce(devolucao, 0) FROM norva_mat.categoria_nota_entrada"
                                                   " WHERE sequencial_categoria_entrada = " +
                                                   categoria) == "1";
    detalhe->DBEdit1->SetDataField(devolucao ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
    detalhe->Label1->SetCaption(devolucao ? "Cliente" : "Fornecedor");
  }
  bool Novo(const std::function<void(TDataSet&)>& muda) {
    detalhe->MainTable = &Q();
    // Insert fills the defaults before the change runs, so the caller can already read the new key
    // inside its lambda.
    Q().Insert();
    return Grava(muda);
  }
  // Returns the value as text, so numbers and booleans are compared as strings such as "1" or "t".
  std::string S(const std::string& sql) { return server.scalar(sql); }

  ComponentPtr<TF_Nota_Entrada> lista;
  // Taken from the list form and not owned here; valid only as long as the list lives.
  TF_Nota_Entrada_Detalhe* detalhe = nullptr;
};

// Inserts a row per choice of the company combo and reads the defaults without saving anything.
TEST_F(RegrasTest, ANewNoteStartsWithItsDefaults) {
  struct Caso {
    const char* empresa;  // the combo's choice
    int codigo;
    const char* serie;
  };
  // The last case follows company 2, so getting company 1 with an empty series under <Todas> shows
  // that the earlier choice does not linger.
  for (const Caso& caso : {Caso{"(01)", 1, ""}, Caso{"(02)", 2, "A"}, Caso{"<Todas>", 1, ""}}) {
    SCOPED_TRACE(caso.empresa);
    const TStringList& itens = lista->Combo_Empresa->Items();
    // Matches the beginning of the item only, so the text after the code in brackets does not
    // matter.
    for (int i = 0; i < itens.Count(); ++i)
      if (itens[i].rfind(caso.empresa, 0) == 0) lista->Combo_Empresa->ChooseItem(i);
    Q().Insert();
    EXPECT_EQ(Q().FieldByName("CODIGO_EMPRESA").AsInteger(), caso.codigo);
    EXPECT_EQ(Q().FieldByName("SERIE").AsString(), caso.serie) << "country 598 starts with series A";
    EXPECT_EQ(Q().FieldByName("SITUACAO").AsString(), "A");
    EXPECT_EQ(Q().FieldByName("DESCRICAO_SITUACAO").AsString(), "ABERTA");
    EXPECT_EQ(Q().FieldByName("TIPO_FRETE").AsString(), "C");
    EXPECT_EQ(Q().FieldByName("ORIGEM").AsString(), "M");
    EXPECT_EQ(Q().FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString(), "NE");
    // The key and the password are different on each insert, so the test asks only that they are
    // set.
    EXPECT_GT(Q().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), 0);
    EXPECT_GT(Q().FieldByName("SENHA").AsFloat(), 0);
    // Drops the unsaved row so that the next case starts with a new insert.
    Q().Cancel();
  }
}

// Stores a new note with values that have to be converted, then updates it, and compares the table
// itself rather than the fields on screen.
TEST_F(RegrasTest, TheRowIsStoredByItsInsertAndUpdateRules) {
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET imprime_nota_devolucao = 1 WHERE sequencial_categoria_entrada = 41");
  double chave = 0;
  ASSERT_TRUE(Novo([&](TDataSet& d) {
    // Keeps the key given at insert, the only handle for finding the row again by SQL.
    chave = d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    d.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(21);
    d.FieldByName("CODIGO_CLIENTE").SetAsInteger(0);
    d.FieldByName("CODIGO_CLIENTE_FORNECEDOR").SetAsInteger(21);
    d.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(42);  // a return: the firm prints it
    d.FieldByName("NOTA_ENTRADA").SetAsInteger(7001);
    d.FieldByName("SERIE").SetAsString("1");
    d.FieldByName("ESPECIE").SetAsString("NF");
    d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("01");
    d.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsInteger(51);
    d.FieldByName("DESCONTOS").Clear();
    d.FieldByName("VALOR_TOTAL").SetAsFloat(10);
  }));
  // Goes through an integer type because the text of a double would carry decimals, such as
  // 12.000000. The tail is shared by both queries below.
  const std::string w =
      " FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = " + std::to_string(static_cast<long long>(chave));
  // In SQL a Null in any part makes the whole joined text Null, so the customer, which is expected
  // to be Null, is replaced by the word null first.
  EXPECT_EQ(S("SELECT coalesce(codigo_cliente::text, 'null') || '/' || sequencial_transportadora || '/' || descontos ||"
              " '/' || conferida || '/' || origem" +
              w),
            "null/51/0.00/N/D")
      << "customer 0 stored as Null, the carrier kept, Null discounts as 0, the return is the firm's";

  // An update keeps a supplier 0 as 0 and the stored key of a note the firm prints.
  server.exec("UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = 'GUARDADA' WHERE sequencial_nota_entrada = " +
              std::to_string(static_cast<long long>(chave)));
  Posiciona(static_cast<int>(chave));
  ASSERT_TRUE(Grava([](TDataSet& d) {
    // Typed on purpose to differ from the stored GUARDADA: the save succeeds but the typed key is
    // dropped.
    d.FieldByName("CHAVE_ACESSO_NFE").SetAsString("NOVA");
    d.FieldByName("CODIGO_CLIENTE").SetAsInteger(0);
  }));
  EXPECT_EQ(S("SELECT chave_acesso_nfe || '/' || coalesce(codigo_cliente::text, 'null')" + w), "GUARDADA/null");
}

TEST_F(RegrasTest, ImportedNotesKeepTheirStoredKey) {
  // The last statement has no condition, so every document model becomes non-electronic. Only the
  // imported flag on 101 then separates the two notes in how their key is treated.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET importada = 1, chave_acesso_nfe = 'IMPORTADA' WHERE sequencial_nota_entrada = "
      "101;"
      "UPDATE norva_mat.nota_entrada SET chave_acesso_nfe = 'DIGITADA' WHERE sequencial_nota_entrada = 103;"
      "UPDATE norva_fis.modelo_documento_efd SET eletronico = 0");
  // Both notes get the same edit, so the different results come from the stored rows and not from
  // what was typed.
  for (int chave : {101, 103}) {
    Posiciona(chave);
    ASSERT_TRUE(Grava([](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString("OUTRA"); }));
  }
  EXPECT_EQ(S("SELECT chave_acesso_nfe FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "IMPORTADA");
  EXPECT_EQ(
      S("SELECT coalesce(chave_acesso_nfe, 'null') FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 103"),
      "null")
      << "a typed note's key follows the edit (a non-electronic model clears it)";
}

TEST_F(RegrasTest, ANoteWithADeliveredOrderIsNotDeleted) {
  server.exec(
      "INSERT INTO norva_mat.ordem_compra_entregue (sequencial_nota_entrada, numero_ordem_compra,"
      " ano_ordem_compra) VALUES (101, 55, 2026)");
  Posiciona(101);
  // The two dialogs are expected in this order: the question, answered with yes, and then the
  // refusal.
  ui.ExpectMessage("Deseja excluir registro?").Answer(mrYes);
  ui.ExpectMessage(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
        "EXCLUIR A NOTA")
      .OfType(mtError);
  // The refusal may end in a silent abort, which is swallowed here; what decides the test is the
  // row count afterwards.
  try {
    detalhe->ExcluiRegistro(Q());
  } catch (const EAbort&) {}
  ui.Verify();
  EXPECT_EQ(S("SELECT count(*) FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "1");
}

// The 44 digits of an access key with its check digit.
std::string Chave(const std::string& semDigito) {
  // Modulo 11 with weights 2 to 9 counted from the right. For the short input "123" the sum is 3*2
  // + 2*3 + 1*4 = 16, the remainder is 5, the digit is 11 - 5 = 6, and the result is "1236".
  int soma = 0, peso = 2;
  for (auto it = semDigito.rbegin(); it != semDigito.rend(); ++it) {
    soma += (*it - '0') * peso;
    // After weight 9 the cycle starts again, so the ninth digit from the right has weight 2 like
    // the first.
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
  return semDigito + std::to_string(resto < 2 ? 0 : 11 - resto);
}

// One row per rule: the fixture it needs, the change typed, the message (empty: the save
// goes through) and its kind.
struct Regra {
  const char* nome;
  int nota;
  // Runs before the note is read, so the row and the checks see the prepared data.
  const char* prepara;  // SQL run before, undone by `desfaz`
  // Receives the form as well as the row, because some rules depend on values held by the form and
  // not by a field.
  std::function<void(TDataSet&, TF_Nota_Entrada_Detalhe&)> muda;
  const char* mensagem;
  // Looked at only when a message is expected; for a save that goes through it is a filler.
  TMsgDlgType tipo;
  const char* desfaz;
};

TEST_F(RegrasTest, EachRuleRefusesWithItsMessageAndKeepsTheRowInEdit) {
  // The number at the start of a name groups the cases of one rule. Refused cases are cancelled
  // and leave the note as it was, while cases with an empty message really store their change.
  const Regra regras[] = {
      {"1 API", 101, "", [](TDataSet& d, auto&) { d.FieldByName("IMPORTACAO_ZENTROVA_API").SetAsInteger(1); },
       "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
       "de Manutenção Nota Entrada! ",
       mtError, ""},
      {"2 SEFAZ", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         // The trailing blank does not appear in the expected message, where a comma follows the
         // word directly.
         f.ErroChaveAcessoSefaz = "CANCELADA ";
         d.FieldByName("CHAVE_ACESSO_NFE").SetAsString("5226");
       },
       "Não é permitido gravar essa Nota com a Chave de acesso 5226 pois ela se encontra com a situação CANCELADA, "
       "na SEFAZ! Por favor,verifique! ",
       mtError, ""},
      {"3 serie 919", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         // Turns the rural producer rule on for this case. Series 919 and 970 are the nearest
         // values outside the range, while 920 and 969 are its accepted ends.
         f.vNFE_Produtor_Rural = "1";
         d.FieldByName("SERIE").SetAsString("919");
       },
       "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
       "Parametros Comerciais, aba Faturamento!",
       mtError, ""},
      {"3 serie 970", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         f.vNFE_Produtor_Rural = "1";
         d.FieldByName("SERIE").SetAsString("970");
       },
       "Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração nos "
       "Parametros Comerciais, aba Faturamento!",
       mtError, ""},
      {"3 serie 920", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         f.vNFE_Produtor_Rural = "1";
         d.FieldByName("SERIE").SetAsString("920");
       },
       "", mtError, ""},
      {"3 serie 969", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         f.vNFE_Produtor_Rural = "1";
         d.FieldByName("SERIE").SetAsString("969");
       },
       "", mtError, ""},
      {"3 serie vazia", 101, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         // With the rule on, an empty series still passes, so the range applies only to a series
         // that was filled in.
         f.vNFE_Produtor_Rural = "1";
         d.FieldByName("SERIE").SetAsString("");
       },
       "", mtError, ""},
      {"4 parceiro", 103, "", [](TDataSet& d, auto&) { d.FieldByName("CODIGO_FORNECEDOR").Clear(); },
       "Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada", mtError, ""},
      {"6 fornecedor inativo", 103, "UPDATE norva_ven.entidade SET ativa = 0 WHERE id_entidade = 11",
       [](TDataSet&, auto&) {},
       "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", mtError,
       "UPDATE norva_ven.entidade SET ativa = 1 WHERE id_entidade = 11"},
      {"7 modelo", 103, "", [](TDataSet& d, auto&) { d.FieldByName("CODIGO_MODELO_DOCUMENTO").Clear(); },
       "É necessário informar o Modelo do Documento na Aba Dados! ", mtError, ""},
      {"8 fornecedor", 103, "UPDATE norva_mat.fornecedor SET situacao = 'I'", [](TDataSet&, auto&) {},
       "Fornecedor inexistente ou inativo!", mtError, "UPDATE norva_mat.fornecedor SET situacao = 'A'"},
      {"10 chave", 103, "", [](TDataSet& d, auto&) { d.FieldByName("ID_MODELO_DOCUMENTO_EFD").SetAsInteger(61); },
       "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", mtWarning, ""},
      {"11 complemento", 103, "",
       [](TDataSet& d, auto&) {
         // Number and series both repeat the note's own 5003/1, which is what makes the pair
         // equal.
         d.FieldByName("NOTA_COMPLEMENTO").SetAsInteger(5003);
         d.FieldByName("SERIE_COMPLEMENTO").SetAsString("1");
       },
       "O N° da NF(5003/1) não pode ser igual ao N° da NF Complementar(5003/1)", mtWarning, ""},
      {"11 complemento vazio", 103, "",
       [](TDataSet& d, auto&) {
         // An empty complement number counts as equal to note number 0, yet the message prints it
         // as nothing: "0/1" against "/1".
         d.FieldByName("NOTA_ENTRADA").SetAsInteger(0);
         d.FieldByName("NOTA_COMPLEMENTO").Clear();
         d.FieldByName("SERIE_COMPLEMENTO").SetAsString("1");
       },
       "O N° da NF(0/1) não pode ser igual ao N° da NF Complementar(/1)", mtWarning, ""},
      {"15 recepção", 103, "UPDATE norva_mat.categoria_nota_entrada SET solicita_numero_recepcao = 1",
       [](TDataSet&, auto&) {},
       "A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme "
       "uma Recepção!",
       mtError, "UPDATE norva_mat.categoria_nota_entrada SET solicita_numero_recepcao = 0"},
      {"22 total", 103, "", [](TDataSet& d, auto&) { d.FieldByName("VALOR_TOTAL").SetAsFloat(-0.01); },
       "O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos Produtos ou "
       "dos Serviços ou se o valor do desconto não está deixando o total da nota com valor Negativo!",
       mtWarning, ""},
      {"24 contrato", 103, "",
       [](TDataSet& d, TF_Nota_Entrada_Detalhe& f) {
         f.contrato_despesa = 1;
         d.FieldByName("ID_CONTRATO").SetAsInteger(1);
         // One day before the entry date, the smallest whole-day difference that breaks the rule.
         d.FieldByName("VENCIMENTO_PARCELA").SetAsDateTime(d.FieldByName("DATA_ENTRADA").AsDateTime() - 1);
       },
       "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do "
       "contrato!",
       mtError, ""},
      {"25 permissão", 103,
       "INSERT INTO norva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa,"
       " utiliza_permissao_usuario) VALUES (43, 'RESTRITA', 1, 1)",
       [](TDataSet& d, auto&) { d.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(43); },
       "Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", mtError, ""},
      {"27 origem", 103, "", [](TDataSet& d, auto&) { d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("57"); },
       "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. Por favor, "
       "verifique!",
       mtError, ""},
      {"27 destino", 103, "",
       [](TDataSet& d, auto&) {
         d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("67");
         // Fills the origin so that the check gets past it and stops at the missing destination.
         d.FieldByName("ORIGEM_FRETE").SetAsInteger(1);
       },
       "Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Destino. Por favor, "
       "verifique!",
       mtError, ""},
      {"27 nota fechada", 104, "",
       [](TDataSet& d, auto&) { d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("57"); }, "", mtError, ""},
  };
  // Each case prepares its data, reads the note, resets the form, saves, checks the outcome and
  // undoes the data. The order matters because all cases share one form and one database.
  for (const Regra& regra : regras) {
    SCOPED_TRACE(regra.nome);
    if (*regra.prepara) server.exec(regra.prepara);
    Posiciona(regra.nota);
    // These values live on the form and survive reading another note, so they are reset, or an
    // earlier case's setting would trigger its rule again.
    detalhe->ErroChaveAcessoSefaz = "N";
    detalhe->vNFE_Produtor_Rural.clear();
    detalhe->contrato_despesa = 0;
    // Starts on another tab, so that finding the data tab active later proves that the save
    // switched to it.
    detalhe->PageControl1->SetActivePage(detalhe->TabSheetItens);
    const bool recusa = *regra.mensagem != 0;
    // Expected before the save, because the message comes up while the save is running.
    if (recusa) ui.ExpectMessage(regra.mensagem).OfType(regra.tipo);
    EXPECT_EQ(Grava([&](TDataSet& d) { regra.muda(d, *detalhe); }), !recusa);
    ui.Verify();
    if (recusa) {
      EXPECT_EQ(Q().State(), dsEdit) << "a refused save leaves the row in edit";
      // Gives up the refused edit so that the next case starts from the stored row.
      Q().Cancel();
    }
    // Selected by the text of the name: renaming either case in the table would skip this check
    // without failing.
    if (std::string(regra.nome) == "7 modelo" || std::string(regra.nome) == "10 chave") {
      EXPECT_EQ(detalhe->PageControl1->ActivePage(), detalhe->TabSheetDados);
    }
    // Restores shared rows such as the supplier's status, which later cases rely on. The
    // restricted category 43 has no undo and stays, as no other case uses it.
    if (*regra.desfaz) server.exec(regra.desfaz);
  }
}

TEST_F(RegrasTest, ACaseOnlyDuplicateAsksAndNoKeepsTheEdit) {
  Posiciona(101);
  const char* pergunta =
      "Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em maiúsculo ou "
      "minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?";
  ui.ExpectMessage(pergunta).Answer(mrNo);
  // The new number and the lower-case "nf" make note 101 differ from an existing note only in the
  // case of the species.
  EXPECT_FALSE(Grava([](TDataSet& d) {
    d.FieldByName("NOTA_ENTRADA").SetAsInteger(5002);
    d.FieldByName("ESPECIE").SetAsString("nf");
  }));
  ui.Verify();
  EXPECT_EQ(Q().State(), dsEdit);
  ui.ExpectMessage(pergunta).Answer(mrYes);
  // An empty change is enough: the row is still in edit after the No, so the typed number and
  // species are saved now.
  EXPECT_TRUE(Grava([](TDataSet&) {}));
  ui.Verify();
  EXPECT_EQ(S("SELECT especie FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 101"), "nf");
}

TEST_F(RegrasTest, TheKeyIsCheckedAgainstTheSupplierAndTheChosenCompany) {
  // A key the supplier did not issue: refused for company 1, whose document is a second
  // accepted emitter only when a company is chosen.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 61, especie = 'NFe',"
      " data_emissao = date_trunc('month', current_date) WHERE sequencial_nota_entrada = 103");
  // The key carries year and month of issue. The note was dated the first of the current month, so
  // this part agrees and cannot cause the refusal.
  const std::string aamm = S("SELECT to_char(current_date, 'YYMM')");
  // The pieces have 2, 4, 14, 2, 3, 9, 1 and 8 digits, 43 in all, and Chave adds the last one.
  // Only the emitter's 14 digits differ between the two keys, and each has a valid check digit, so
  // a refusal can come only from the emitter.
  const std::string daEmpresa = Chave("52" + aamm + "03487152000159" + "55" + "001" + "000005003" + "1" + "12345678");
  const std::string deOutro = Chave("52" + aamm + "11111111000191" + "55" + "001" + "000005003" + "1" + "12345678");
  Posiciona(103);
  EXPECT_TRUE(Grava([&](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString(daEmpresa); }));
  Posiciona(103);
  ui.ExpectMessageContaining("Divergencia entre Chave de Acesso e Informação Digitada na Nota");
  EXPECT_FALSE(Grava([&](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString(deOutro); }));
  ui.Verify();
  // The refused edit is dropped before the company choice changes and the note is read again.
  Q().Cancel();
  const TStringList& itens = lista->Combo_Empresa->Items();
  // Compares the whole text, since this item has no name after it.
  for (int i = 0; i < itens.Count(); ++i)
    if (itens[i] == "<Todas>") lista->Combo_Empresa->ChooseItem(i);
  Posiciona(103);
  EXPECT_TRUE(Grava([&](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString(daEmpresa); }))
      << "under <Todas> the emitter is not compared";
}

TEST_F(RegrasTest, ARuralPropertysNoteIsCheckedAgainstItsProducersDocument) {
  // The property has no CNPJ of its own: the producer's CNPJ issues the note.
  server.exec(
      "INSERT INTO norva_pec.pecuarista (codigo_pecuarista, possui_cnpj, cpf_cnpj, cnpj)"
      " VALUES (9101, 1, '12345678901', '11111111000191');"
      "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, codigo_pecuarista) VALUES (9102, 9101);"
      "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 61, especie = 'NFe', id_propriedade_rural = 9102,"
      " data_emissao = date_trunc('month', current_date) WHERE sequencial_nota_entrada = 103");
  const std::string aamm = S("SELECT to_char(current_date, 'YYMM')");
  // The emitter is the producer's cnpj and not the cpf_cnpj value stored beside it. The same
  // emitter is refused in the previous test, where the note has no rural property.
  const std::string doProdutor = Chave("52" + aamm + "11111111000191" + "55" + "001" + "000005003" + "1" + "12345678");
  // Differs from the accepted key only in the emitter and the check digit that follows from it.
  const std::string deOutro = Chave("52" + aamm + "22222222000191" + "55" + "001" + "000005003" + "1" + "12345678");
  Posiciona(103);
  EXPECT_TRUE(Grava([&](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString(doProdutor); }));
  Posiciona(103);
  ui.ExpectMessageContaining("Divergencia entre Chave de Acesso e Informação Digitada na Nota");
  EXPECT_FALSE(Grava([&](TDataSet& d) { d.FieldByName("CHAVE_ACESSO_NFE").SetAsString(deOutro); }));
  ui.Verify();
}

TEST_F(RegrasTest, ACancelledNFeCancelsTheNoteOnItsNextSave) {
  server.exec("UPDATE norva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 901");
  Posiciona(107);
  // Nothing is typed: the save alone picks up the cancelled state of the fiscal note.
  EXPECT_TRUE(Grava([](TDataSet&) {}));
  EXPECT_EQ(S("SELECT situacao FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 107"), "C");
}

// Looks at the lock from inside the save and again after it, since a finished save no longer shows
// what it had locked.
TEST_F(RegrasTest, AnOwnReturnInProductionTakesTheNumberingLockAndTheNextNumber) {
  std::string travas;
  // The hook runs while the save's transaction is still open, the only moment at which its locks
  // can be seen from another connection.
  detalhe->OnCommit = [&](int) {
    // pg_locks lists the whole server, so the query is limited to the current database. The names
    // are sorted to give a fixed order for the comparison.
    travas =
        S("SELECT string_agg(c.relname, ',' ORDER BY c.relname) FROM pg_locks l"
          " JOIN pg_class c ON c.oid = l.relation WHERE l.mode = 'ExclusiveLock'"
          " AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())"
          " AND c.relname IN ('nota_saida', 'nota_entrada')");
  };
  // No note number is typed, so the number checked below has to come from the save.
  ASSERT_TRUE(Novo([](TDataSet& d) {
    d.FieldByName("CODIGO_CLIENTE").SetAsInteger(31);
    d.FieldByName("CODIGO_CLIENTE_FORNECEDOR").SetAsInteger(31);
    d.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(42);
    d.FieldByName("IMPRIME_NOTA").SetAsInteger(1);
    d.FieldByName("SERIE").SetAsString("1");
    d.FieldByName("ESPECIE").SetAsString("NFe");
    d.FieldByName("CODIGO_MODELO_DOCUMENTO").SetAsString("55");
    d.FieldByName("VALOR_TOTAL").SetAsFloat(1);
  }));
  // The hook writes to a local variable of this test, so it is removed as soon as the save is
  // done.
  detalhe->OnCommit = nullptr;
  EXPECT_EQ(travas, "nota_entrada,nota_saida") << "seen from a second connection while the save is open";
  EXPECT_EQ(Q().FieldByName("ORIGEM").AsString(), "D");
  EXPECT_EQ(Q().FieldByName("NOTA_ENTRADA").AsInteger(), 1) << "company 1 issued no note before";
  // Counts locks of any mode on the table, not only the exclusive one looked for during the save.
  EXPECT_EQ(S("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation WHERE c.relname = 'nota_saida'"
              " AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())"),
            "0")
      << "the lock ends with the save";
}

TEST_F(RegrasTest, TheOriginSearchFollowsAChainAndStopsOnACycle) {
  // Two sets of notes: 202 complements 201, which complements nothing, while 301 and 302
  // complement each other.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
      " nota_entrada, serie, nota_complemento, serie_complemento, sequencial_categoria_entrada, situacao, origem,"
      " codigo_indice) VALUES"
      " (201, 1, 21, 9001, '1', NULL, NULL, 41, 'F', 'M', 1), (202, 1, 21, 9002, '1', 9001, '1', 41, 'F', 'M', 1),"
      " (301, 1, 21, 9101, '1', 9102, '1', 41, 'F', 'M', 1), (302, 1, 21, 9102, '1', 9101, '1', 41, 'F', 'M', 1)");
  // The starting note 9003 is not stored, hence key 0. The search goes from its complement 9002
  // (row 202) to 9001 (row 201) and ends there, as that note has no complement.
  const TRetornoNFOrigem cadeia = lista->BuscaNFOrigem({.codigo_empresa = 1,
                                                        .sequencial_nota_entrada = 0,
                                                        .cod_cli_for = 21,
                                                        .Nota_Entrada = 9003,
                                                        .Serie = "1",
                                                        .Nota_Complemento = 9002,
                                                        .Serie_Complemento = "1"});
  EXPECT_EQ(cadeia.sequencial_nota_entrada, 201);
  EXPECT_EQ(cadeia.Nota_Entrada, 9001);
  // Starts at 301 and reaches 302, whose complement is 301 again. A search that did not notice the
  // repeat would never end.
  const TRetornoNFOrigem ciclo = lista->BuscaNFOrigem({.codigo_empresa = 1,
                                                       .sequencial_nota_entrada = 301,
                                                       .cod_cli_for = 21,
                                                       .Nota_Entrada = 9101,
                                                       .Serie = "1",
                                                       .Nota_Complemento = 9102,
                                                       .Serie_Complemento = "1"});
  EXPECT_EQ(ciclo.sequencial_nota_entrada, 302) << "the last new note reached";
}

TEST_F(RegrasTest, TheReceiptStampMustBeKnownExceptForAForeignParty) {
  server.exec(
      "UPDATE norva.config_norva SET codigo_pais_empresa = 5860;"
      "INSERT INTO norva_fis.controle_timbrado (id_controle_timbrado, id_entidade, numero_timbrado, data_validade)"
      " VALUES (71, 11, '14802233', current_date + 100)");
  // Closed so that the country changed by SQL is not hidden by a configuration row read earlier.
  lista->Q_ConfigNorva.Close();
  Posiciona(103);
  ui.ExpectMessage("Número Timbrado inválido ou não cadastrado! Por favor, verifique!").OfType(mtError);
  EXPECT_FALSE(Grava([](TDataSet& d) { d.FieldByName("NUMERO_TIMBRADO").SetAsString("99999999"); }));
  ui.Verify();
  Q().Cancel();

  Posiciona(103);
  // The same unknown number as in the refused save; only the party type differs, so that is what
  // lifts the check.
  EXPECT_TRUE(Grava([](TDataSet& d) {
    d.FieldByName("NUMERO_TIMBRADO").SetAsString("99999999");
    d.FieldByName("TIPO_ENTIDADE").SetAsString("E");
  })) << "a foreign party may carry any letterhead number";

  Posiciona(103);
  EXPECT_TRUE(Grava([](TDataSet& d) { d.FieldByName("NUMERO_TIMBRADO").SetAsString("14802233"); }));
  // The save looks up the typed number and stores the key of the matching control row, here 71.
  EXPECT_EQ(S("SELECT id_controle_timbrado FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada = 103"), "71");
}

TEST_F(RegrasTest, AnEntryDateOtherThanTheGateReceptionsIsAskedAbout) {
  // Reception 81 matches note 103 by company, supplier, number 5003 and series 1. It took place 11
  // days ago and the note was issued 20 days ago, so at first only the entry date is in dispute.
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET possui_recepcao_fisica = 1 WHERE sequencial_categoria_entrada = 41;"
      "UPDATE norva_ven.entidade SET codigo_entidade = 21 WHERE id_entidade = 11;"
      "UPDATE norva_mat.nota_entrada SET data_emissao = current_date - 20 WHERE sequencial_nota_entrada = 103;"
      "INSERT INTO norva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade,"
      " numero_nota_entrada, serie, tipo_documento) VALUES (81, 1, current_date - 11, 11, 5003, '1', 'N')");
  const std::string data = S("SELECT to_char(current_date - 11, 'DD/MM/YYYY')");
  const std::string pergunta =
      "Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das "
      "mercadorias! Recepção Física no. 81 feita na data: " +
      data + "! Deseja atualizar a Data Entrada da Nota? (S/N)";
  // With the reception rules on (flow "EN"), a category that does not move the stock may not
  // have a reception at all.
  Posiciona(103);
  ui.ExpectMessage(
        "A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta "
        "nota.\rNão é possível gravar a nota.")
      .OfType(mtError);
  EXPECT_FALSE(Grava([](TDataSet&) {}));
  ui.Verify();
  Q().Cancel();
  // Changes every category, which removes the first refusal and lets the next save get as far as
  // the date question.
  server.exec("UPDATE norva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S'");

  Posiciona(103);
  ui.ExpectMessage(pergunta).Answer(mrNo);
  // Answering No refuses the save instead of keeping the typed date, and the row stays in edit.
  EXPECT_FALSE(Grava([](TDataSet&) {}));
  ui.Verify();
  ui.ExpectMessage(pergunta).Answer(mrYes);
  // The note is not read again in between: the same edit is saved, and answering Yes moves the
  // entry date to that of the reception.
  EXPECT_TRUE(Grava([](TDataSet&) {}));
  ui.Verify();
  EXPECT_EQ(S("SELECT data_entrada::date = current_date - 11 FROM norva_mat.nota_entrada WHERE sequencial_nota_entrada "
              "= 103"),
            "t");

  // Issued after the goods arrived: refused outright.
  Posiciona(103);
  ui.ExpectMessage(
        "Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior "
        "que a Data da Recepção Física das mercadorias! Recepção Física no. 81 feita na data: " +
        data + "! Verifique!")
      .OfType(mtWarning);
  EXPECT_FALSE(Grava([](TDataSet& d) {
    // The entry date is now 11 days ago, so the issue date becomes 6 days ago and the entry 5 days
    // ago. The issue date must be set first because it is computed from the old entry date; in the
    // other order it would land after the entry.
    d.FieldByName("DATA_EMISSAO").SetAsDateTime(d.FieldByName("DATA_ENTRADA").AsDateTime() + 5);
    d.FieldByName("DATA_ENTRADA").SetAsDateTime(d.FieldByName("DATA_ENTRADA").AsDateTime() + 6);
  }));
  ui.Verify();
}

TEST_F(RegrasTest, SavingAClosedNoteSettlesItsOccurrenceReportAndLocksCompanyAndCategory) {
  // One report is shared by an open note, 103, and a closed one, 104, so the two saves can be
  // compared on the same row.
  server.exec(
      "INSERT INTO norva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, situacao) VALUES (7, 'A');"
      "UPDATE norva_mat.nota_entrada SET id_boletim_ocorrencia_dev = 7 WHERE sequencial_nota_entrada IN (103, 104)");
  Posiciona(103);
  ASSERT_TRUE(Grava([](TDataSet&) {}));
  EXPECT_EQ(S("SELECT situacao FROM norva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 7"), "A")
      << "an open note leaves its report alone";
  // Checked after saving the open note, so the two controls are locked by the save itself and not
  // by the note being closed.
  EXPECT_FALSE(detalhe->DBEdit28->Enabled());
  EXPECT_FALSE(detalhe->b_empresa->Enabled());
  Posiciona(104);
  ASSERT_TRUE(Grava([](TDataSet&) {}));
  // The same empty save settles the report once the note is closed.
  EXPECT_EQ(S("SELECT situacao FROM norva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 7"), "I");
}

}  // namespace
