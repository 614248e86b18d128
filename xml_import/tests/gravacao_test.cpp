// The save over the demo NF-e: its refusals, the note and items it writes, what it learns,
// and a failure that leaves the database as it was.
#include "xml_import/tests/gravacao_fixture.h"

#include "platform/base/datetime.h"
#include "platform/base/text.h"

#include <algorithm>
#include <functional>

using namespace xml_import_testing;

namespace {

// Each case starts from a form that Pronta has made complete, spoils one thing in it and compares
// the refusal with the exact text. The database is shared by the cases, so a note left behind by
// one of them would also fail the count in those that follow.
TEST_F(GravacaoXmlTest, TheChecksRefuseAndWriteNothing) {
  struct Caso {
    // Runs on the form Pronta returns, after the empty PARA columns were filled. Run any earlier,
    // a column blanked here would be filled again and the case would lose its point.
    std::function<void(TImportacao&)> prepara;
    const char* texto;
  } casos[] = {
      {[](TImportacao& f) { f.edt_Data->SetText(""); }, " - Operação não realizada! Data Entrada deve ser informada."},
      {[](TImportacao& f) { f.edt_Data->SetDate(Date() + 1); },
       " - Operação não realizada! Data Entrada não pode ser superior a data atual."},
      {[](TImportacao& f) { f.edt_DataEmi->SetDate(Date() + 1); },
       " - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."},
      {[](TImportacao& f) { f.edt_CategoriaEntrada->SetText(""); },
       " - Operação não realizada! Categoria de Entrada deve ser informada."},
      {[](TImportacao& f) {
         // One blank cell in one row is enough to refuse the whole note. The "090" that Pronta
         // writes into empty IcmsPara cells is what otherwise satisfies this check.
         f.RxMemoryData.First();
         f.RxMemoryData.Edit();
         f.RxMemoryData.FieldByName("IcmsPara").SetAsString("");
         f.RxMemoryData.Post();
       },
       "Erro ao importar nota 123456 -  - Existe campo Para do ICMS que deve ser informado."},
      {[](TImportacao& f) {
         // Moves the first title up by one cent while the items stay as they are, so the
         // comparison of titles with items has to notice a difference as small as 0.01.
         f.RxMTitulos.First();
         f.RxMTitulos.Edit();
         f.RxMTitulos.FieldByName("Valor").SetAsFloat(f.RxMTitulos.FieldByName("Valor").AsFloat() + 0.01);
         f.RxMTitulos.Post();
       },
       "Erro ao importar nota 123456 - Valor dos Títulos não confere com os itens da nota."},
      {[](TImportacao& f) {
         // Flags the rows of 1403 for direct application without adding any cost distribution, so
         // the save finds 0 distributed against the item's 3617,5. All rows of the material are
         // flagged because they are saved together as one item.
         TMemoryData& t = f.RxMemoryData;
         for (t.First(); !t.Eof(); t.Next())
           if (t.FieldByName("ProdutoPara").AsString() == "1403") {
             t.Edit();
             t.FieldByName("AplicacaoDireta").SetAsInteger(1);
             t.Post();
           }
       },
       "Erro ao importar nota 123456 -  - Valor da Distribuição Financeira 0 não confere com os itens da nota. "
       "Item:1403 = 3617,5"},
  };
  for (auto& c : casos) {
    // Drops the form of the case before, so its spoiled dates, rows or titles cannot reach this
    // one; Pronta then loads the document again.
    form.reset();
    c.prepara(Pronta());
    EXPECT_EQ(Gravar(), c.texto);
    EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  }
}

// The items' warehouses are checked against their materials' stock rows (one read for the
// note): a warehouse the material is not kept in stops the save at its item, nothing written.
TEST_F(GravacaoXmlTest, AnItemsWarehouseMustBeOneItsMaterialIsKeptIn) {
  // The form stays the same through both saves below; between them only the warehouse and stock
  // rows in the database change. That ties the refusal to the missing stock row and not to
  // something in the form.
  TImportacao& f = Pronta();
  TMemoryData& t = f.RxMemoryData;
  t.Last();
  // The material is read from the row instead of being written out, so the expected message, the
  // stock row added later and the final query all follow whichever material the last row maps to.
  const std::string material = t.FieldByName("ProdutoPara").AsString();
  t.Edit();
  t.FieldByName("CodigoAlmoxarifado").SetAsFloat(9999);
  t.Post();
  // The dialog has to be announced before the save that opens it. It names both the warehouse and
  // the material, so the clerk can tell which item stopped the note.
  ui.ExpectMessage("ATENÇÃO: O almoxarifado 9999 não está permitido para o material/produto " + material +
                   "!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.")
      .WithCaption("Informação")
      .Answer(mrOk);
  // The refusal's own text is left open here; the dialog announced above carries the exact
  // wording.
  EXPECT_NE(Gravar(), "");
  // Verified before the second save is prepared, so the warning is known to belong to the refused
  // save.
  ui.Verify();
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  // Kept there, the same save goes through.
  server.exec(
      "INSERT INTO norva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa) VALUES (9999, 1)"
      " ON CONFLICT DO NOTHING;"
      "INSERT INTO norva_mat.estoque (codigo_material, codigo_almoxarifado) VALUES (" +
      material + ", 9999)");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  // DISTINCT folds repeated warehouses into one, so the result is "9999" only if no item of this
  // material was written with another warehouse.
  EXPECT_EQ(Conta("SELECT string_agg(DISTINCT codigo_almoxarifado::text, ',') FROM norva_mat.item_entrada i"
                  " JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = '123456'"
                  " AND i.codigo_material = " +
                  material),
            "9999");
}

// Saves twice from one form and then counts the rows, so the counts of 1 note and 2 items cover
// the second click as well as the first.
TEST_F(GravacaoXmlTest, TheNoteItsItemsAndTheLearnedMappingsAreWrittenOnce) {
  Pronta();
  // A single success message is announced for the two saves below, since the second click has
  // nothing to import.
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  EXPECT_TRUE(NotaImportadaXML);
  EXPECT_EQ(Gravar(), "") << "once committed, a second click writes nothing";
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456' AND importada = 1"), "1");
  // The form has a row for each item of the document, but rows mapped to the same material are
  // merged on saving, which leaves two items: one for 1401 and one for 1403.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '123456'"),
            "2");
  // The save stores the pair of DE and PARA codes under the category, here "030" to the "090" that
  // Pronta puts where the lookup gave nothing. Later notes of category 60001 can then be filled
  // from it.
  EXPECT_EQ(Conta("SELECT codigo_st_para FROM norva_mat.depara_situacao_tributaria WHERE codigo_st_de = '030'"
                  " AND sequencial_categoria_entrada = 60001"),
            "090");
  // Checks by size that the document itself was stored with the note. PostgreSQL renders a true
  // boolean as "t".
  EXPECT_EQ(Conta("SELECT length(arquivo_xml) > 5000 FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "t");
}

// A learned mapping the clerk changed is changed in place, not added again.
TEST_F(GravacaoXmlTest, ALearnedMappingTheClerkChangedIsChangedInPlace) {
  // The mapping must exist before Pronta runs, because the lookup that reads it happens when
  // Pronta chooses the category.
  server.exec(
      "INSERT INTO norva_mat.depara_situacao_tributaria (id_depara_situacao_tributaria, sequencial_categoria_entrada,"
      " codigo_st_de, codigo_st_para)"
      " VALUES (nextval('norva_mat.sq_depara_situacao_tributaria'), 60001, '030', '000')");
  TMemoryData& t = Pronta().RxMemoryData;
  int linhas = 0;
  for (t.First(); !t.Eof(); t.Next()) {
    // Rows with another origin code keep what Pronta gave them, so the mapping for "030" is the
    // one the clerk is seen to change.
    if (t.FieldByName("IcmsDe").AsString() != "030") continue;
    ++linhas;
    // Pronta fills IcmsPara with "090" only where it is empty, so finding "000" here shows that
    // the lookup supplied it.
    EXPECT_EQ(t.FieldByName("IcmsPara").AsString(), "000") << "the learned mapping";
    t.Edit();
    t.FieldByName("IcmsPara").SetAsString("090");
    t.Post();
  }
  // Without a row carrying "030" the loop would check and change nothing, and the assertions after
  // it would say nothing about an update.
  ASSERT_GT(linhas, 0);
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  // Joining the values tests two things at once: an untouched mapping would give "000", and a
  // second row added beside it would give two codes separated by a comma, such as "000,090".
  EXPECT_EQ(Conta("SELECT string_agg(codigo_st_para, ',') FROM norva_mat.depara_situacao_tributaria"
                  " WHERE codigo_st_de = '030' AND sequencial_categoria_entrada = 60001"),
            "090");
}

}  // namespace

namespace {

// Every table the save writes, with a digest of its rows.
std::string Estado(recv::testing::TestDatabase& server) {
  // The comparison reaches exactly as far as this list: a table that the save starts to write is
  // watched only once its name is added here.
  static const char* kTabelas[] = {"norva_mat.nota_entrada",
                                   "norva_mat.item_entrada",
                                   "norva_mat.material_fornecedor",
                                   "norva_mat.conversao_unidade",
                                   "norva_mat.depara_natureza_operacao",
                                   "norva_mat.depara_situacao_tributaria",
                                   "norva_mat.depara_situacao_tributaria_ipi",
                                   "norva_mat.depara_st_pis_cofins",
                                   "norva_mat.objeto_custo_item_entrada",
                                   "norva_fin.titulo_pagar",
                                   "norva_fin.custo_titulo_pagar"};
  std::string estado;
  // Each table gives one line of name, row count and MD5 of its rows as text. Sorting the rows by
  // that text makes the digest independent of their physical order, and coalesce turns the null
  // that string_agg gives for an empty table into nothing, as in "norva_mat.nota_entrada=0:".
  for (const char* t : kTabelas)
    estado += std::string(t) + "=" +
              server.scalar(
                  std::string("SELECT count(*) || ':' || coalesce(md5(string_agg(x::text, '|' ORDER BY x::text)), '')"
                              " FROM ") +
                  t + " x") +
              "\n";
  return estado;
}

// Breaks the save at one step after another, from the note's header to the stored document, and
// compares a digest of the tables before and after. The digests can match only if the writes made
// ahead of the failing step are undone with it, so the save has to run as one transaction.
TEST_F(GravacaoXmlTest, AFaultInAnyWriteLeavesTheDatabaseAsItWasAndASecondSaveWritesOnce) {
  // Created once and shared by all the triggers below. Its text is what later tells an injected
  // failure from a refusal by the form's own checks.
  server.exec(
      "CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$");
  struct Falha {
    // Names the step in the assertion messages, since the loop runs the same checks for all of
    // them.
    const char* onde;
    // Makes one step raise. Tables get a trigger; server functions are renamed and replaced by one
    // with the same name and argument types, so the save calls the replacement unchanged. The
    // trigger on arquivo_xml fires for an UPDATE naming that column, so the header's INSERT passes
    // and the failure comes when the document is stored.
    const char* instala;
    // Must undo instala completely, because the next case saves through the same steps. The
    // triggers share the name f, and nota_entrada gets one twice, so the first has to be gone
    // before the second is created.
    const char* remove;
    // Run on the loaded form's database before the state is taken: what makes the save write there.
    const char* prepara = nullptr;
  } falhas[] = {
      {"header",
       "CREATE TRIGGER f BEFORE INSERT ON norva_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.nota_entrada"},
      {"items",
       "CREATE TRIGGER f BEFORE INSERT ON norva_mat.item_entrada FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.item_entrada"},
      {"supplier codes",
       "CREATE TRIGGER f BEFORE INSERT OR UPDATE ON norva_mat.material_fornecedor FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.material_fornecedor"},
      // A factor is written only when the form's differs from the one held: the held one moves.
      {"unit factors",
       "CREATE TRIGGER f BEFORE UPDATE ON norva_mat.conversao_unidade FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.conversao_unidade",
       "UPDATE norva_mat.conversao_unidade SET fator_conversao = fator_conversao + 1 WHERE codigo_material = 1401"},
      {"CFOP mapping",
       "CREATE TRIGGER f BEFORE INSERT OR UPDATE ON norva_mat.depara_natureza_operacao FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.depara_natureza_operacao"},
      {"ICMS mapping",
       "CREATE TRIGGER f BEFORE INSERT OR UPDATE ON norva_mat.depara_situacao_tributaria FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.depara_situacao_tributaria"},
      {"IPI mapping",
       "CREATE TRIGGER f BEFORE INSERT OR UPDATE ON norva_mat.depara_situacao_tributaria_ipi FOR EACH ROW EXECUTE "
       "FUNCTION public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.depara_situacao_tributaria_ipi"},
      {"PIS/COFINS mapping",
       "CREATE TRIGGER f BEFORE INSERT OR UPDATE ON norva_mat.depara_st_pis_cofins FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.depara_st_pis_cofins"},
      {"box counts",
       "ALTER FUNCTION norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(numeric) RENAME TO original_cx;"
       "CREATE FUNCTION norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(p_sequencial_nota_entrada "
       "numeric)"
       " RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$",
       "DROP FUNCTION norva_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(numeric);"
       "ALTER FUNCTION norva_pcp.original_cx(numeric) RENAME TO "
       "pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada"},
      {"payable titles",
       "CREATE TRIGGER f BEFORE INSERT ON norva_fin.titulo_pagar FOR EACH ROW EXECUTE FUNCTION public.falha_injetada()",
       "DROP TRIGGER f ON norva_fin.titulo_pagar"},
      {"title costs",
       "ALTER FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(numeric, numeric, timestamp) RENAME TO"
       " original_custo;"
       "CREATE FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(p_nota numeric, p_titulo numeric,"
       " p_vencimento timestamp) RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$",
       "DROP FUNCTION norva_mat.pkg_nota_entrada_custo__gera_custo_titulo_pagar(numeric, numeric, timestamp);"
       "ALTER FUNCTION norva_mat.original_custo(numeric, numeric, timestamp) RENAME TO"
       " pkg_nota_entrada_custo__gera_custo_titulo_pagar"},
      {"stored document",
       "CREATE TRIGGER f BEFORE UPDATE OF arquivo_xml ON norva_mat.nota_entrada FOR EACH ROW EXECUTE FUNCTION "
       "public.falha_injetada()",
       "DROP TRIGGER f ON norva_mat.nota_entrada"},
  };
  for (const Falha& f : falhas) {
    form.reset();
    Pronta();
    // Runs after the form has read the held factors and before the state is taken. A held factor
    // of 1 becomes 2 while the form still has 1, so the save has a difference to write, and the
    // change itself counts as part of the starting state.
    if (f.prepara) server.exec(f.prepara);
    // Taken as late as possible, after Pronta and prepara have made their own changes, so any
    // difference found later comes from the save.
    const std::string antes = Estado(server);
    server.exec(f.instala);
    const std::string erro = Gravar();
    // rfind with position 0 matches at the very start or not at all, so this tests the prefix of
    // the message without searching the rest.
    EXPECT_EQ(erro.rfind("Erro ao importar nota 123456 - ", 0), 0u) << f.onde << ": " << erro;
    // Shows that the save got as far as the broken step. A refusal by an earlier check would also
    // leave the tables unchanged and would prove nothing about the rollback.
    EXPECT_NE(erro.find("falha injetada"), std::string::npos) << f.onde << ": " << erro;
    EXPECT_EQ(Estado(server), antes) << f.onde;
    server.exec(f.remove);
  }
  // The last form, refused, saves once the fault is gone.
  const std::string titulos = std::to_string(form->RxMTitulos.RecordCount());
  // The title count checked at the end is compared with this number, so it has to be above zero
  // for that check to mean anything.
  ASSERT_NE(titulos, "0");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  // Saves the form whose last attempt failed, without loading it again. The failed save must
  // therefore leave the form's rows intact and must not mark the note as already imported.
  EXPECT_EQ(Gravar(), "");
  // All the failed attempts used this same note number, so a count of 1 also shows that none of
  // them left a note behind.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "1");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING"
                  " (sequencial_nota_entrada) WHERE n.nota_entrada = '123456'"),
            "2");
  // The titles carry the note's number, a dash and a suffix, and there must be as many of them as
  // title rows in the form.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_fin.titulo_pagar WHERE numero_titulo LIKE '123456-%'"), titulos);
}

TEST_F(GravacaoXmlTest, AUnitFactorIsWrittenOnlyWhenItChanged) {
  // Every update of a conversion is recorded.
  server.exec(
      "CREATE TABLE public.fatores_escritos (codigo_material numeric, fator numeric);"
      "CREATE FUNCTION public.registra_fator() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN INSERT INTO public.fatores_escritos VALUES (NEW.codigo_material, NEW.fator_conversao);"
      " RETURN NEW; END $$;"
      "CREATE TRIGGER r BEFORE UPDATE ON norva_mat.conversao_unidade FOR EACH ROW EXECUTE FUNCTION"
      " public.registra_fator()");
  // The conversions Pronta adds are plain inserts that skip existing rows, so they do not fire the
  // update trigger, and the log holds what the save itself updates.
  TImportacao& f = Pronta();
  // The second row's factor is the clerk's; the first keeps the one held.
  TMemoryData& t = f.RxMemoryData;
  // The last row is changed and its values are read back from the same row, so the material and
  // unit queried below belong to the factor set here.
  t.Last();
  t.Edit();
  t.FieldByName("FatorConversao").SetAsFloat(2.5);
  t.Post();
  const std::string material = t.FieldByName("ProdutoPara").AsString();
  // Brought to upper case because the query below compares it with upper(codigo_unidade_medida);
  // the document and the table may write the unit in different case.
  const std::string unidade = UpperCase(t.FieldByName("UnidadeMedida").AsString());
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  // The log must hold this single entry: a factor rewritten with its old value would add another
  // after a comma. The cast to float8 drops trailing zeros, so the stored number prints as 2.5.
  EXPECT_EQ(Conta("SELECT string_agg(codigo_material || ':' || fator::float8, ',') FROM public.fatores_escritos"),
            material + ":2.5");
  EXPECT_EQ(Conta("SELECT fator_conversao::float8 FROM norva_mat.conversao_unidade WHERE codigo_material = " +
                  material + " AND upper(codigo_unidade_medida) = '" + unidade + "'"),
            "2.5");
}

}  // namespace

namespace {

// The demo NF-e with its first item repeated `itens` times.
std::string NFeLonga(int itens) {
  // Cuts the demo text into what precedes the first item, that item, and what follows the last
  // one, then puts the numbered copies in the middle. Everything outside the items, any totals
  // included, stays as in the demo.
  std::string xml = Documento(NFe);
  const auto inicio = xml.find("<det nItem=\"1\">");
  // Adding 6, the length of "</det>", moves the position just past the closing tag. rfind gives
  // the last item's end, while the search below starts at the first item and gives that item's own
  // end.
  const auto fim = xml.rfind("</det>") + 6;
  const auto fimPrimeiro = xml.find("</det>", inicio) + 6;
  const std::string primeiro = xml.substr(inicio, fimPrimeiro - inicio);
  std::string dets;
  for (int i = 1; i <= itens; ++i) {
    std::string d = primeiro;
    // The copy begins with the opening tag, so replacing that many characters from position 0
    // changes the item number and nothing else. With itens = 3 the copies are numbered 1, 2 and 3.
    d.replace(0, std::string("<det nItem=\"1\">").size(), "<det nItem=\"" + std::to_string(i) + "\">");
    dets += d;
  }
  return xml.substr(0, inicio) + dets + xml.substr(fim);
}

TEST_F(GravacaoXmlTest, ALongDocumentShowsItsProgressWhileTheGridIsBuiltAndWhileItIsSaved) {
  std::vector<int> posicoes;
  // Loaded before the callback is set, so the positions collected first come from building the
  // grid and not from reading the document.
  Carrega(NFeLonga(990), "NFE");
  // Samples the bar whenever the program processes messages while the panel is visible. The
  // callback stays in place for the rest of the test, including the time when form has been reset,
  // so it has to test the pointer first.
  ui.WhenProcessingMessages([&] {
    if (form && form->pnlGerandoNota->Visible()) posicoes.push_back(form->pbGerandoNota->Position());
  });
  Categoria(60001);
  EXPECT_EQ(form->RxMemoryData.RecordCount(), 990);
  EXPECT_FALSE(form->pnlGerandoNota->Visible());
  // An ASSERT, because posicoes.back() below is undefined on an empty vector. One repaint per 1 %
  // of 990 rows comes to about 100 samples, so 10 leaves a wide margin.
  ASSERT_GE(posicoes.size(), 10u);
  // Repainted every 1 % or 100 ms: far fewer times than rows (the time part grows with the
  // machine's load, so the bound leaves room for it).
  EXPECT_LT(posicoes.size(), 495u) << "not repainted for every row";
  // The bar may repeat a position but must never move backwards.
  EXPECT_TRUE(std::is_sorted(posicoes.begin(), posicoes.end()));
  // The bar does not run on a scale of 100: its last painted position has to come near the 990
  // rows.
  EXPECT_GT(posicoes.back(), 900);
  // The eight-item document is short: no progress while its grid is built; the save shows it.
  posicoes.clear();
  form.reset();
  Pronta();
  // The callback is still active, so an empty vector means the panel was not visible at any sample
  // while the short grid was built.
  EXPECT_TRUE(posicoes.empty());
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  EXPECT_GE(posicoes.size(), 3u);
  EXPECT_FALSE(form && form->pnlGerandoNota->Visible());
}

}  // namespace

namespace {

// The amounts of a merged item come from all its rows, but it can hold one value for each
// situation, so the row order decides which is kept. The supplier codes AB-12 and HIPO-12 also
// meet here: both reduce to the digits 12, which gives 1403 one learned code.
TEST_F(GravacaoXmlTest, RowsOfOneMaterialBecomeOneItemWithTheLaterRowsSituationsAndTaxDecisions) {
  Pronta();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  // Material 1403: items 1 (AB-12) and 6 (HIPO-12); item 6 comes later and gives the situations.
  const std::string item =
      "SELECT %s FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
      " WHERE n.nota_entrada = '123456' AND i.codigo_material = 1403";
  // Puts the requested expression in place of "%s" in a copy of the query, so the template can be
  // used again. It takes any SQL expression over the item i and the note n, as the check of
  // valor_mercadoria below does.
  auto coluna = [&](const std::string& c) {
    std::string sql = item;
    sql.replace(sql.find("%s"), 2, c);
    return Conta(sql);
  };
  struct Caso {
    const char* coluna;
    const char* valor;
  } casos[] = {
      {"codigo_natureza_operacao", "2102"},
      {"situacao_tributaria_ipi", "003"},
      {"codigo_situacao_tributaria", "090"},
      // IPI 003 and ICMS 090 are not taxed: no credit.
      {"credita_ipi", "0"},
      {"credita_icms", "0"},
      {"valor_desconto_item", "10.00"},
      {"liberado_valor_icms_nfe", "1"},
      {"id_parametro_imp_ent_icms", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(coluna(c.coluna), c.valor) << c.coluna;
  // The goods value is the item's total less its IPI. greatest ignores a null in PostgreSQL, so a
  // missing or negative IPI takes nothing off.
  EXPECT_EQ(coluna("i.valor_mercadoria = i.valor_total - greatest(i.valor_ipi, 0)"), "t");
  // Learned: the ICMS situation the clerk chose for "060", the IPI "53" padded, none for an empty PIS/COFINS.
  EXPECT_EQ(Conta("SELECT codigo_st_para FROM norva_mat.depara_situacao_tributaria WHERE codigo_st_de = '060'"
                  " AND sequencial_categoria_entrada = 60001"),
            "090");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.depara_situacao_tributaria_ipi WHERE codigo_situacao_ipi_de = '053'"
                  " AND sequencial_categoria_entrada = 60001"),
            "1");
  // The supplier's code of 1403 learned as its digits.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004"
                  " AND codigo_material = 1403 AND codigo_material_fornecedor = '12'"),
            "1");
}

}  // namespace

namespace {

TEST_F(GravacaoXmlTest, ACTeWithoutItsParameterRowTeachesOneAndKeepsItsReferencedDocuments) {
  // With the parameter table empty, the row found at the end can only have been written during
  // this test. The category's flag and the unit conversion are set here too, before the document
  // is loaded.
  server.exec(
      "DELETE FROM norva_mat.parametro_import_xml_cte;"
      "UPDATE norva_mat.categoria_nota_entrada SET relacionar_documentos = 1 WHERE sequencial_categoria_entrada = "
      "60002;"
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
      " VALUES (1401, 'UN', 1) ON CONFLICT DO NOTHING");
  // This flag outlives the form, so it is cleared first; the check after the save then speaks for
  // this save alone.
  ParametroCteGravado = false;
  Carrega(Documento(CTe), "CTE");
  MapeiaFreteCte();
  // Only the referenced note the company has closed stays.
  DescartaDocumentosNaoEncontrados();
  // Matched by its beginning, so the test does not depend on the number of the document.
  ui.ExpectMessageContaining("Documento ").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  // In SQL, joining text with a null gives null, so this one comparison also shows that the
  // material, the description and the PIS/COFINS situation are all filled in.
  EXPECT_EQ(Conta("SELECT codigo_material || '/' || material_descricao_de || '/' || cst_pis_cofins"
                  " FROM norva_mat.parametro_import_xml_cte WHERE sequencial_categoria_entrada = 60002"),
            "1401/FRETE/070");
  EXPECT_TRUE(ParametroCteGravado);
  // The expected text is built with one "I" for each related document still in the form, so two of
  // them would give "I,I". This checks both how many were written and the type of each.
  EXPECT_EQ(
      Conta("SELECT string_agg(d.tipo, ',') FROM norva_mat.nota_entrada_documentos d JOIN norva_mat.nota_entrada n"
            " USING (sequencial_nota_entrada) WHERE n.especie = 'CTe' AND n.importada = 1"),
      Conta("SELECT string_agg('I', ',') FROM generate_series(1, " +
            std::to_string(form->RxMemoryDocRelacionados.RecordCount()) + ")"));
}

}  // namespace

namespace {

TEST_F(GravacaoXmlTest, ADirectApplicationMaterialWritesItsCostRowsOrNothingWhenTheyFail) {
  Pronta();
  TMemoryData& t = form->RxMemoryData;
  // Both rows of 1403 must agree, because they are saved as one item.
  for (t.First(); !t.Eof(); t.Next())
    if (t.FieldByName("ProdutoPara").AsString() == "1403") {
      t.Edit();
      t.FieldByName("AplicacaoDireta").SetAsInteger(1);
      t.Post();
    }
  TMemoryData& d = form->RxMDistribuicaoCusto;
  if (!d.Active()) d.Open();
  // 3000 + 617.5 is 3617.5, the full value of the item 1403. Any other sum would be refused by the
  // distribution check before a cost row was written.
  for (double valor : {3000.0, 617.5}) {
    d.Append();
    d.FieldByName("ProdutoPara").SetAsString("1403");
    d.FieldByName("CodigoContaContabil").SetAsFloat(valor == 3000.0 ? 101 : 102);
    d.FieldByName("Valor").SetAsFloat(valor);
    d.Post();
  }
  server.exec(
      "CREATE FUNCTION public.falha_injetada() RETURNS trigger LANGUAGE plpgsql AS"
      " $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$;"
      "CREATE TRIGGER f BEFORE INSERT ON norva_mat.objeto_custo_item_entrada FOR EACH ROW EXECUTE FUNCTION"
      " public.falha_injetada()");
  const std::string erro = Gravar();
  // The injected text shows that the distribution was accepted and that the save failed while
  // inserting the cost rows.
  EXPECT_NE(erro.find("falha injetada"), std::string::npos) << erro;
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE nota_entrada = '123456'"), "0");
  EXPECT_EQ(d.RecordCount(), 2) << "the clerk's rows stay, nothing doubled";
  server.exec("DROP TRIGGER f ON norva_mat.objeto_custo_item_entrada");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  // The account chosen in the form, 101 or 102, ends up in codigo_empenho, and each account keeps
  // its own amount.
  EXPECT_EQ(
      Conta("SELECT string_agg(c.codigo_empenho || ':' || c.valor, ',' ORDER BY c.codigo_empenho)"
            " FROM norva_mat.objeto_custo_item_entrada c JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
            " WHERE n.nota_entrada = '123456'"),
      "101:3000.00,102:617.50");
}

}  // namespace

namespace {

TEST_F(GravacaoXmlTest, ALinkedPurchaseOrderRecordsTheDeliveryAndReceivesNoMoreThanOrdered) {
  // The order leaves room for 100 more of 1403 (1000 ordered, 900 received), less than the note
  // brings, and ample room for 1401 (5000 ordered, none received). One item therefore reaches its
  // limit and the other does not.
  server.exec(
      "INSERT INTO norva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor)"
      " VALUES (2026, 915, 1, 2004);"
      "INSERT INTO norva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
      " quantidade, quantidade_recebida) VALUES (960001, 2026, 915, 1403, 1000, 900), (960002, 2026, 915, 1401, 5000, "
      "0)");
  Pronta();
  // The link is plain text in the form, the order's year and number joined by a slash, matching
  // the order 2026 and 915 inserted above.
  form->Memo_OrdemCompra->Lines().Add("2026/915");
  // A fault in the server's settling leaves nothing.
  server.exec(
      "ALTER FUNCTION norva_mat.pkg_nota_entrada__atualizaordemcompra(numeric) RENAME TO original_oc;"
      "CREATE FUNCTION norva_mat.pkg_nota_entrada__atualizaordemcompra(p numeric) RETURNS void LANGUAGE plpgsql"
      " AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$");
  EXPECT_NE(Gravar().find("falha injetada"), std::string::npos);
  // The delivery record must disappear together with the note when the settling fails, otherwise
  // the second save would record it twice.
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.ordem_compra_entregue WHERE numero_ordem_compra = 915"), "0");
  server.exec(
      "DROP FUNCTION norva_mat.pkg_nota_entrada__atualizaordemcompra(numeric);"
      "ALTER FUNCTION norva_mat.original_oc(numeric) RENAME TO pkg_nota_entrada__atualizaordemcompra");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.ordem_compra_entregue WHERE numero_ordem_compra = 915"), "1");
  // 1403 stops at the 1000 ordered, while 1401 receives exactly what the saved note holds for it.
  // As 1401 started at zero, this also shows that the failed save added nothing. Both sides are
  // rounded to whole numbers so their texts can be compared.
  EXPECT_EQ(
      Conta("SELECT string_agg(codigo_material || ':' || quantidade_recebida::numeric(15,0), ',' ORDER BY"
            " codigo_material) FROM norva_mat.item_compra WHERE numero_ordem_compra = 915"),
      "1401:" +
          Conta("SELECT sum(i.quantidade)::numeric(15,0) FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n"
                " USING (sequencial_nota_entrada) WHERE n.nota_entrada = '123456' AND i.codigo_material = 1401") +
          ",1403:1000");
}

}  // namespace
