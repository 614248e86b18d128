/*
 * Edits one document reference of an entry note, with a page for each kind: entry note, outbound
 * note, cattle receipt, producer note and CT-e. FormShow picks the page from the parent note's
 * TIPO_DOCUMENTOS_RELACIONADOS. Outside the producer note page, a lookup button goes through
 * b_pesquisaClick, which writes the chosen key into the bound field and runs the edit's exit
 * handler; that handler then loads the descriptive columns. Several edits record their value on
 * enter, so that exit can tell a change from a mere pass through the field. The pages share one
 * data source and the members that hold the search result and the previous values.
 */
#include "legacy_receipt/U_Nota_entrada_Detalhe_Documento_Referenciados.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// Numbers read from fields go into the search texts as numeric literals.

// The text of a field as an edit shows it: integral numbers without decimals.
std::string TextoEditado(const TField& campo) {
  // Null becomes an empty string, so callers test a single value with empty() and need no separate
  // null check.
  if (campo.IsNull()) return "";
  // The mask has no decimals, so a key of 1234 gives "1234" and compares equal between enter and
  // exit. A fraction would be rounded away, which makes this suitable for codes and document
  // numbers but not for amounts.
  if (campo.DataType() == ftFloat) return FormatFloat("0", campo.AsFloat());
  return Trim(campo.AsString());
}

// Zero counts as not filled, like null and blanks. FormShow depends on this: a relation column
// that holds 0 must not make the row look like a reference of that kind.
bool Preenchido(const TField& campo) { return !TextoEditado(campo).empty() && TextoEditado(campo) != "0"; }

// State and colour change together, so a locked field is recognisable by the menu colour. The edit
// helper in the constructor applies the same pairing when it creates a field; code that calls
// SetEnabled alone on an edit would leave the colour behind.
void Habilita(TDBEdit* edit, bool habilita) {
  edit->SetEnabled(habilita);
  edit->SetColor(habilita ? clWindow : clMenu);
}

}  // namespace

// Builds the whole form in code: the two declared queries first, then small helpers that create
// bound controls, then the pages and their contents. Detalhe is kept as a pointer and used by
// later handlers, so the parent form has to outlive this one.
TF_Nota_entrada_Detalhe_Documento_Referenciados::TF_Nota_entrada_Detalhe_Documento_Referenciados(
    TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe)
    : TF_DetailGrid5(AOwner), detalhe_(Detalhe) {
  using F = TF_Nota_entrada_Detalhe_Documento_Referenciados;
  SetName("F_Nota_entrada_Detalhe_Documento_Referenciados");
  SetCaption("Detalhes Documentos Relacionados");
  SetWidth(640);
  SetHeight(330);

  // A fixed list taken from DUAL, so no table holds these codes. configuraNotaProdutor defaults to
  // 4, and DBLookupComboBox1CloseUp tests 5, 6 and 7, so a code changed here must be changed there
  // as well.
  Declara(Q_modeloDocumentoFiscal, {.Sql = "SELECT /*PRG #1754*/ 1 MODELO_DOCUMENTO_FISCAL, '1B - Nota Fiscal Avulsa' "
                                           "DESCRICAO_DOCUMENTO_FISCAL FROM DUAL\n"
                                           "UNION ALL SELECT 4, '04 - Nota Fiscal de Produtor' FROM DUAL\n"
                                           "UNION ALL SELECT 5, '55 - Nota Fiscal Eletrônica' FROM DUAL\n"
                                           "UNION ALL SELECT 6, '01 - Nota Fiscal Modelo 1' FROM DUAL\n"
                                           "UNION ALL SELECT 7, 'GTA - Guia Trânsito Animal' FROM DUAL"});
  // Resolves a typed note number for edt_numero_nota_neExit. The party may be a client or a
  // supplier, hence the UNION over both. NVL on SITUACAO keeps notes with a null status, which NOT
  // IN would otherwise drop. NVL to -1 in the subquery matters more: a single null there would
  // make NOT IN reject each row. The note itself and the notes it already references are left out.
  Declara(
      Q_BuscaNota,
      {.Sql =
           "SELECT /*PRG #1754*/ X.* FROM (\n"
           "  SELECT N.NOTA_ENTRADA \"Número Documento\", N.SERIE \"Série\", N.ESPECIE \"Espécie\",\n"
           "         C.RAZAO_SOCIAL \"Fornecedor/Cliente\", N.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\"\n"
           "    FROM NORVA_MAT.NOTA_ENTRADA N JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "   WHERE C.CGC = :CGC AND N.NOTA_ENTRADA = :NOTA_ENTRADA\n"
           "  UNION\n"
           "  SELECT N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, F.RAZAO_SOCIAL, N.SEQUENCIAL_NOTA_ENTRADA\n"
           "    FROM NORVA_MAT.NOTA_ENTRADA N JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
           "N.CODIGO_FORNECEDOR\n"
           "   WHERE F.CGC = :CGC AND N.NOTA_ENTRADA = :NOTA_ENTRADA) X\n"
           "  JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = X.\"Sequencial\"\n"
           " WHERE NVL(N.SITUACAO, 'X') NOT IN ('R', 'C') AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND N.SEQUENCIAL_NOTA_ENTRADA NOT IN (SELECT NVL(D.NOTA_ENTRADA_RELACIONADA, -1)\n"
           "                                           FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
           "                                          WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)"});

  // The pages bind to the same row, and some columns appear on several of them: SERIE is on all
  // five, NUMERO_DOCUMENTO on three. A value entered on one page therefore shows on the others,
  // which is why a page change empties the row through limparCampos.
  TDataSource* ds = &detalhe_->ds_DocumentosRelacionados;
  // Rows of 28 pixels: caption on the left, then the edit, its lookup and what it shows.
  const auto linha = [](int n) { return 8 + 28 * n; };
  // An edit's events come in `ev`.
  const auto edit = [&](TWinControl* pai, const char* nome, const char* campo, TBounds b, bool habilitado = true,
                        TControlInit ev = {}) {
    // The explicit arguments are written over whatever the caller put in ev, so ev is useful only
    // for members not set here, such as the event handlers.
    ev.Parent = pai;
    ev.Bounds = b;
    ev.Enabled = habilitado;
    ev.Color = habilitado ? clWindow : clMenu;
    ev.DataSource = ds;
    ev.DataField = campo;
    return Add<TDBEdit>(this, nome, std::move(ev));
  };
  // The label sits 4 pixels below the top of its row to line up with the edit's text: row 3 starts
  // at 8 + 28 * 3 = 92, so its label is at 96. The default x of 8 is the left column; a second
  // caption on the same row passes its own x.
  const auto rotulo = [&](TWinControl* pai, const char* nome, const std::string& texto, int n, int x = 8) {
    return Add<TLabel>(this, nome, {.Parent = pai, .Bounds = {x, linha(n) + 4, 120, 16}, .Caption = texto});
  };
  // The button takes the row number and its own x, usually 2 pixels after the edit: an edit at 130
  // with width 100 ends at 230 and its button stands at 232.
  const auto lupa = [&](TWinControl* pai, const char* nome, TNotifyEvent clique, int n, int x, std::string dica = "") {
    return Add<TSpeedButton>(this, nome,
                             {.Parent = pai,
                              .Bounds = {x, linha(n), 22, 22},
                              .Caption = "...",
                              .Hint = std::move(dica),
                              .OnClick = std::move(clique)});
  };

  // A page change by the user empties the shared columns, see pc_NotasChange.
  pc_Notas = Add<TPageControl>(this, "pc_Notas", {.Align = alClient, .OnChange = Bind(this, &F::pc_NotasChange)});
  // Each entry pairs the member that receives the page with its control name and caption. The
  // pages must exist before the controls below, which take them as parents.
  const std::pair<TTabSheet**, std::pair<const char*, const char*>> paginas[] = {
      {&ts_nota_entrada, {"ts_nota_entrada", "Nota Entrada"}},
      {&ts_nota_saida, {"ts_nota_saida", "Nota Saída"}},
      {&TabNFP, {"TabNFP", "Recebimento de Gado"}},
      {&TabNP, {"TabNP", "Nota Fiscal Produtor"}},
      {&TabCTe, {"TabCTe", "CT-e"}},
  };
  for (const auto& [pagina, nomes] : paginas) {
    *pagina = Add<TTabSheet>(this, nomes.first, {.Parent = pc_Notas, .Caption = nomes.second});
    (*pagina)->SetPageControl(pc_Notas);
  }
  // The company name is read once, here. A parent without a MainTable gives an empty caption
  // instead of a null dereference, but the handlers reach the note through Nota() and do need the
  // table.
  const std::string empresa =
      detalhe_->MainTable ? detalhe_->MainTable->FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() : std::string();

  // "Nota Entrada"
  lblEmpresaNE = rotulo(ts_nota_entrada, "lblEmpresaNE", empresa, 0);
  lblEmpresaNE->SetWidth(480);
  lblFornecedorClienteNE = rotulo(ts_nota_entrada, "lblFornecedorClienteNE", "Fornecedor/Cliente", 1);
  // On this page CODIGO_FORNECEDOR holds the party's CNPJ, not a supplier code: the search returns
  // the CNPJ column and the exit handler looks it up against CGC. On the cattle receipt page the
  // same column holds the numeric supplier code.
  edt_fornecedor_cliente_ne =
      edit(ts_nota_entrada, "edt_fornecedor_cliente_ne", "CODIGO_FORNECEDOR", {130, linha(1), 130, 22}, true,
           {.OnEnter = Bind(this, &F::edt_fornecedor_cliente_neEnter),
            .OnExit = Bind(this, &F::edt_fornecedor_cliente_neExit),
            .OnKeyDown = Bind(this, &F::edt_fornecedor_cliente_neKeyDown)});
  b_fornecedor_cliente_ne =
      lupa(ts_nota_entrada, "b_fornecedor_cliente_ne", Bind(this, &F::b_fornecedor_cliente_neClick), 1, 262);
  // Disabled because the exit handlers fill it with the name of the party; the same goes for the
  // series, species, access key and entry date below.
  txt_fornecedor_cliente_ne =
      edit(ts_nota_entrada, "txt_fornecedor_cliente_ne", "CLIENTE_FORNECEDOR", {288, linha(1), 330, 22}, false);
  lblNumeroNE = rotulo(ts_nota_entrada, "lblNumeroNE", "Nº Nota", 2);
  edt_numero_nota_ne = edit(ts_nota_entrada, "edt_numero_nota_ne", "NUMERO_DOCUMENTO", {130, linha(2), 100, 22}, true,
                            {.OnEnter = Bind(this, &F::edt_numero_nota_neEnter),
                             .OnExit = Bind(this, &F::edt_numero_nota_neExit),
                             .OnKeyDown = Bind(this, &F::edt_numero_nota_neKeyDown)});
  b_numero_nota_ne = lupa(ts_nota_entrada, "b_numero_nota_ne", Bind(this, &F::b_numero_nota_neClick), 2, 232);
  rotulo(ts_nota_entrada, "lblSerieNE", "Série", 3);
  edt_serie_ne = edit(ts_nota_entrada, "edt_serie_ne", "SERIE", {130, linha(3), 50, 22}, false);
  rotulo(ts_nota_entrada, "lblEspecieNE", "Espécie", 3, 200);
  edt_especie_ne = edit(ts_nota_entrada, "edt_especie_ne", "ESPECIE", {260, linha(3), 60, 22}, false);
  rotulo(ts_nota_entrada, "lblChaveNE", "Chave de Acesso", 4);
  edt_chave_ne = edit(ts_nota_entrada, "edt_chave_ne", "CHAVE_ACESSO", {130, linha(4), 400, 22}, false);
  rotulo(ts_nota_entrada, "lblDataEntradaNE", "Data Entrada", 5);
  edt_data_entrada_ne = edit(ts_nota_entrada, "edt_data_entrada_ne", "DATA_ENTRADA", {130, linha(5), 100, 22}, false);
  lblValorRateio = rotulo(ts_nota_entrada, "lblValorRateio", "Valor Rateio", 6);
  // FormShow hides this field and its label unless the note's RATEIO_MANUAL is "1".
  DBEditValorRateio = edit(ts_nota_entrada, "DBEditValorRateio", "VALOR_RATEIO", {130, linha(6), 100, 22});

  // "Nota Saída"
  lblEmpresaNS = rotulo(ts_nota_saida, "lblEmpresaNS", empresa, 0);
  lblEmpresaNS->SetWidth(480);
  lblRomaneioNS = rotulo(ts_nota_saida, "lblRomaneioNS", "Romaneio", 1);
  // The load list limits which outbound notes the field below can find, so it comes first on the
  // page. Leaving it with a different value clears the note already chosen.
  edt_romaneio_ns = edit(ts_nota_saida, "edt_romaneio_ns", "SEQUENCIAL_ROMANEIO", {130, linha(1), 100, 22}, true,
                         {.OnEnter = Bind(this, &F::edt_romaneio_nsEnter),
                          .OnExit = Bind(this, &F::edt_romaneio_nsExit),
                          .OnKeyDown = Bind(this, &F::edt_romaneio_nsKeyDown)});
  b_romaneio_ns = lupa(ts_nota_saida, "b_romaneio_ns", Bind(this, &F::b_romaneio_nsClick), 1, 232);
  lblNumeroNS = rotulo(ts_nota_saida, "lblNumeroNS", "Nº Nota", 2);
  edt_numero_nota_ns = edit(ts_nota_saida, "edt_numero_nota_ns", "NUMERO_DOCUMENTO", {130, linha(2), 100, 22}, true,
                            {.OnEnter = Bind(this, &F::edt_numero_nota_nsEnter),
                             .OnExit = Bind(this, &F::edt_numero_nota_nsExit),
                             .OnKeyDown = Bind(this, &F::edt_numero_nota_nsKeyDown)});
  b_numero_nota_ns = lupa(ts_nota_saida, "b_numero_nota_ns", Bind(this, &F::b_numero_nota_nsClick), 2, 232);
  txt_numero_documento_ns =
      edit(ts_nota_saida, "txt_numero_documento_ns", "CLIENTE_FORNECEDOR", {260, linha(2), 358, 22}, false);
  rotulo(ts_nota_saida, "lblSerieNS", "Série", 3);
  edt_serie_ns = edit(ts_nota_saida, "edt_serie_ns", "SERIE", {130, linha(3), 50, 22}, false);
  rotulo(ts_nota_saida, "lblEspecieNS", "Espécie", 3, 200);
  edt_especie_ns = edit(ts_nota_saida, "edt_especie_ns", "ESPECIE", {260, linha(3), 60, 22}, false);
  rotulo(ts_nota_saida, "lblChaveNS", "Chave de Acesso", 4);
  edt_chave_ns = edit(ts_nota_saida, "edt_chave_ns", "CHAVE_ACESSO", {130, linha(4), 400, 22}, false);

  // "Recebimento de Gado"
  lblEmpresaRG = rotulo(TabNFP, "lblEmpresaRG", empresa, 0);
  lblEmpresaRG->SetWidth(480);
  lblFornecedorRG = rotulo(TabNFP, "lblFornecedorRG", "Fornecedor", 1);
  // No enter handler here: edtfornExit looks the supplier up on each exit, whether or not the code
  // changed.
  edtforn = edit(TabNFP, "edtforn", "CODIGO_FORNECEDOR", {130, linha(1), 100, 22}, true,
                 {.OnExit = Bind(this, &F::edtfornExit), .OnKeyDown = Bind(this, &F::edtfornKeyDown)});
  B_FORN = lupa(TabNFP, "B_FORN", Bind(this, &F::B_FORNClick), 1, 232);
  txt_descricao_fornecedor =
      edit(TabNFP, "txt_descricao_fornecedor", "DESCRICAO_FORNECEDOR", {260, linha(1), 358, 22}, false);
  lblNotaRG = rotulo(TabNFP, "lblNotaRG", "Nota", 2);
  EDTnfp = edit(TabNFP, "EDTnfp", "ID_NOTA_FISCAL_PRODUTOR", {130, linha(2), 100, 22}, true,
                {.OnExit = Bind(this, &F::EDTnfpExit), .OnKeyDown = Bind(this, &F::EDTnfpKeyDown)});
  BT_NFP = lupa(TabNFP, "BT_NFP", Bind(this, &F::BT_NFPClick), 2, 232);
  txt_descricao_nota = edit(TabNFP, "txt_descricao_nota", "DESCRICAO_NOTA", {260, linha(2), 358, 22}, false);
  rotulo(TabNFP, "lblSerieRG", "Série", 3);
  edtSerie = edit(TabNFP, "edtSerie", "SERIE", {130, linha(3), 50, 22}, false);
  rotulo(TabNFP, "lblValorRG", "Valor", 4);
  // Filled by EDTnfpExit from the cattle receipt's freight, together with txt_valor_frete.
  Editvalor = edit(TabNFP, "Editvalor", "VALOR_TOTAL", {130, linha(4), 100, 22}, false);
  txt_valor_frete = edit(TabNFP, "txt_valor_frete", "VALOR_FRETE", {260, linha(4), 100, 22}, false);
  lblRecebimento = rotulo(TabNFP, "lblRecebimento", "Recebimento", 5);
  edtRecebimento =
      edit(TabNFP, "edtRecebimento", "ID_RECEBIMENTO_GADO", {130, linha(5), 100, 22}, true,
           {.OnExit = Bind(this, &F::edtRecebimentoExit), .OnKeyDown = Bind(this, &F::edtRecebimentoKeyDown)});
  b_recebimento = lupa(TabNFP, "b_recebimento", Bind(this, &F::b_recebimentoClick), 5, 232);

  // "Nota Fiscal Produtor"
  lblModelo = rotulo(TabNP, "lblModelo", "Modelo Documento Fiscal", 0);
  // Both events lead to the same rules, so the species and access key follow the model whether it
  // was picked from the open list or changed with the keyboard.
  DBLookupComboBox1 = Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                                             {.Parent = TabNP,
                                              .Bounds = {130, linha(0), 260, 22},
                                              .DataSource = ds,
                                              .DataField = "NP_MODELO_DOCUMENTO_FISCAL",
                                              .OnExit = Bind(this, &F::DBLookupComboBox1Exit),
                                              .OnCloseUp = Bind(this, &F::DBLookupComboBox1CloseUp)});
  // The list shows the description and stores the code. configuraNotaProdutor opens the query
  // behind it, so the list has rows only after that call.
  DBLookupComboBox1->SetListSource(&DS_modeloDocumentoFiscal);
  DBLookupComboBox1->SetKeyField("MODELO_DOCUMENTO_FISCAL");
  DBLookupComboBox1->SetListField("DESCRICAO_DOCUMENTO_FISCAL");
  lblEspecieNP = rotulo(TabNP, "lblEspecieNP", "Espécie", 0, 410);
  // Disabled because the species is derived from the chosen document model and is not typed.
  DBComboBox1 = Add<TDBComboBox>(this, "DBComboBox1",
                                 {.Parent = TabNP,
                                  .Bounds = {470, linha(0), 80, 22},
                                  .Enabled = false,
                                  .DataSource = ds,
                                  .DataField = "ESPECIE",
                                  .Items = {"NF", "NFe", "NFP"}});
  lblChaveNP = rotulo(TabNP, "lblChaveNP", "Chave de Acesso", 1);
  // Starts enabled, but its real state depends on the model: configuraNotaProdutor and
  // DBLookupComboBox1CloseUp unlock it for an electronic note and lock it otherwise.
  DBEdit10ChaveAcesso = edit(TabNP, "DBEdit10ChaveAcesso", "CHAVE_ACESSO", {130, linha(1), 400, 22});
  lblNumeroNP = rotulo(TabNP, "lblNumeroNP", " Número", 2);
  // Created directly rather than through the edit helper, with input limited to 9 characters.
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = TabNP,
                          .Bounds = {130, linha(2), 100, 22},
                          .MaxLength = 9,
                          .DataSource = ds,
                          .DataField = "NUMERO_DOCUMENTO"});
  lblSerieNP = rotulo(TabNP, "lblSerieNP", "Série / Sub-Série", 2, 250);
  // The series is kept in upper case.
  DBEdit8 = edit(TabNP, "DBEdit8", "SERIE", {370, linha(2), 60, 22}, true, {.OnExit = [this](TObject*) {
                   TField& serie = Linha().FieldByName("SERIE");
                   // The row is touched only when the text really changes, so passing through the
                   // field does not put an unchanged row into edit state. For example "a1" becomes
                   // "A1", while "A1" is left alone.
                   if (!serie.IsNull() && serie.AsString() != UpperCase(serie.AsString())) {
                     EditaLinha();
                     serie.SetAsString(UpperCase(serie.AsString()));
                   }
                 }});
  lblPecuarista = rotulo(TabNP, "lblPecuarista", "Pecuarista", 3);
  DBEdit2 = edit(TabNP, "DBEdit2", "CODIGO_ENTIDADE", {130, linha(3), 100, 22}, true,
                 {.OnEnter = Bind(this, &F::DBEdit2Enter),
                  .OnExit = Bind(this, &F::DBEdit2Exit),
                  .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  SpeedButton3 = lupa(TabNP, "SpeedButton3", Bind(this, &F::SpeedButton3Click), 3, 232, "Pesquisa Proprietários");
  txt_pecuarista = edit(TabNP, "txt_pecuarista", "CLIENTE_FORNECEDOR", {260, linha(3), 358, 22}, false);
  lblPropriedade = rotulo(TabNP, "lblPropriedade", "Propriedade Rural", 4);
  DBEdit3 = edit(TabNP, "DBEdit3", "NP_ID_PROPRIEDADE_RURAL", {130, linha(4), 100, 22}, true,
                 {.OnExit = Bind(this, &F::DBEdit3Exit), .OnKeyDown = Bind(this, &F::DBEdit3KeyDown)});
  SpeedButton12 =
      lupa(TabNP, "SpeedButton12", Bind(this, &F::SpeedButton12Click), 4, 232, "Pesquisa Propriedades Rurais");
  txt_propriedade = edit(TabNP, "txt_propriedade", "DESC_PROPRIEDADE_RURAL", {260, linha(4), 358, 22}, false);
  lblDataEmissaoNP = rotulo(TabNP, "lblDataEmissaoNP", "Data Emissão", 5);
  AdrockDBDateTimeEdit2 = Add<TDBDateEdit>(
      this, "AdrockDBDateTimeEdit2",
      {.Parent = TabNP, .Bounds = {130, linha(5), 100, 22}, .DataSource = ds, .DataField = "DATA_EMISSAO"});

  // "CT-e"
  lblCTe = rotulo(TabCTe, "lblCTe", "CT-e", 0);
  edtNumeroCTe = edit(TabCTe, "edtNumeroCTe", "ID_CTE", {130, linha(0), 100, 22}, true,
                      {.OnEnter = Bind(this, &F::edtNumeroCTeEnter),
                       .OnExit = Bind(this, &F::edtNumeroCTeExit),
                       .OnKeyDown = Bind(this, &F::edtNumeroCTeKeyDown)});
  spbBuscaCTe = lupa(TabCTe, "spbBuscaCTe", Bind(this, &F::spbBuscaCTeClick), 0, 232);
  rotulo(TabCTe, "lblEspecieCTe", "Espécie", 1);
  edt_especie_cte = edit(TabCTe, "edt_especie_cte", "ESPECIE", {130, linha(1), 60, 22}, false);
  rotulo(TabCTe, "lblSerieCTe", "Série", 1, 210);
  edt_serie_cte = edit(TabCTe, "edt_serie_cte", "SERIE", {260, linha(1), 50, 22}, false);
  rotulo(TabCTe, "lblChaveCTe", "Chave de Acesso", 2);
  edt_chave_cte = edit(TabCTe, "edt_chave_cte", "CHAVE_ACESSO", {130, linha(2), 400, 22}, false);
  rotulo(TabCTe, "lblDataEmissaoCTe", "Data Emissão", 3);
  edt_data_emissao_cte = edit(TabCTe, "edt_data_emissao_cte", "DATA_EMISSAO", {130, linha(3), 100, 22});

  // Names the entry note field, the first one on the first page. Once the form is shown,
  // FocaPagina chooses the field that fits the visible page.
  FirstTabField = edt_fornecedor_cliente_ne;
}

// The entry note that owns the reference, as opposed to Linha(), the reference row being edited.
// Precondition: the parent form has a MainTable, since the pointer is dereferenced without a test.
TQuery& TF_Nota_entrada_Detalhe_Documento_Referenciados::Nota() const { return *detalhe_->MainTable; }

// Call this before writing to a field of the row: a dataset accepts field values only in edit or
// insert state. A row being inserted keeps its state, which matters because FormShow,
// configuraNotaProdutor and DBEdit2Exit treat new rows differently.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::EditaLinha() {
  if (Linha().State() != dsEdit && Linha().State() != dsInsert) Linha().Edit();
}

// Sets pages, buttons and locks in stages, where a later stage overrides an earlier one: hide the
// pages, open what the row's state calls for, then narrow to the page of the note's kind, and
// finally place the focus. It also runs after B_NovoClick, so it must undo the locks that a
// previously shown reference left behind.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  TQuery& linha = Linha();
  const auto tem = [&](const char* campo) { return Preenchido(linha.FieldByName(campo)); };
  // 1.
  for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) p->SetTabVisible(false);
  const std::string tipo = Nota().FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString();
  // These three columns tell what a stored row refers to. A page is chosen from them only when
  // exactly one is filled.
  const bool produtor = tem("ID_NOTA_FISCAL_PRODUTOR"), saida = tem("NOTA_SAIDA_RELACIONADA"),
             entrada = tem("NOTA_ENTRADA_RELACIONADA");
  if (linha.State() == dsEdit) {
    // 2. A stored entry or outbound reference keeps its document.
    const auto mostra = [&](TTabSheet* p) {
      p->SetTabVisible(true);
      pc_Notas->SetActivePage(p);
    };
    // A producer note reference stays open to change: its fields are not locked and both buttons
    // remain enabled.
    if (produtor && !saida && !entrada) {
      mostra(TabNFP);
      B_Grava->SetEnabled(true);
      B_Novo->SetEnabled(true);
    } else if (saida && !produtor && !entrada) {
      // The load list and the note number are locked together with their lookup buttons; locking
      // just the edits would leave the buttons able to open a search and write a new key.
      mostra(ts_nota_saida);
      B_Grava->SetEnabled(false);
      B_Novo->SetEnabled(false);
      Habilita(edt_romaneio_ns, false);
      Habilita(edt_numero_nota_ns, false);
      b_romaneio_ns->SetEnabled(false);
      b_numero_nota_ns->SetEnabled(false);
    } else if (entrada && !produtor && !saida) {
      // The party and the note number are locked with their buttons, but DBEditValorRateio is not,
      // so a manual apportionment value can still be edited on a stored reference.
      mostra(ts_nota_entrada);
      B_Novo->SetEnabled(false);
      Habilita(edt_fornecedor_cliente_ne, false);
      Habilita(edt_numero_nota_ne, false);
      b_fornecedor_cliente_ne->SetEnabled(false);
      b_numero_nota_ne->SetEnabled(false);
    } else if (tipo == "NP") {
      mostra(TabNP);
      B_Grava->SetEnabled(true);
      B_Novo->SetEnabled(true);
    }
  } else if (linha.State() == dsInsert) {
    // 3.
    for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP}) p->SetTabVisible(true);
    // A new row needs the buttons, edits and lookups back, since the same form instance may have
    // locked them for a stored reference just before.
    B_Grava->SetEnabled(true);
    B_Novo->SetEnabled(true);
    for (TDBEdit* e :
         {edt_romaneio_ns, edt_numero_nota_ns, edt_fornecedor_cliente_ne, edt_numero_nota_ne, DBEditValorRateio})
      Habilita(e, true);
    for (TSpeedButton* b : {b_romaneio_ns, b_numero_nota_ns, b_fornecedor_cliente_ne, b_numero_nota_ne})
      b->SetEnabled(true);
    // Runs before configuraNotaProdutor below, which writes the default species into the new row.
    // In the opposite order this loop would wipe that default.
    for (const char* campo : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                              "SERIE", "CHAVE_ACESSO", "ESPECIE"})
      linha.FieldByName(campo).Clear();
  }
  // 4. Only the page of the note's kind.
  TTabSheet* pagina = nullptr;
  // A kind outside these five leaves pagina null, and the pages opened above stay as they are. For
  // a new row that means three pages to choose from.
  if (tipo == "NE")
    pagina = ts_nota_entrada;
  else if (tipo == "NS")
    pagina = ts_nota_saida;
  else if (tipo == "RG")
    pagina = TabNFP;
  else if (tipo == "NP")
    pagina = TabNP;
  else if (tipo == "CT")
    pagina = TabCTe;
  if (pagina) {
    // Overrides the visibility set above: a new row of a note of kind "RG" had three pages open
    // and now keeps just TabNFP.
    for (TTabSheet* p : {ts_nota_entrada, ts_nota_saida, TabNFP, TabNP, TabCTe}) p->SetTabVisible(p == pagina);
    pc_Notas->SetActivePage(pagina);
    if (pagina == ts_nota_entrada) {
      // The value to apportion is asked for only when the note apportions by hand.
      const bool manual = Nota().FieldByName("RATEIO_MANUAL").AsString() == "1";
      lblValorRateio->SetVisible(manual);
      DBEditValorRateio->SetVisible(manual);
    }
    // Has to follow the insert stage above, as it fills defaults into columns that stage clears.
    if (pagina == TabNP) configuraNotaProdutor();
  }
  // 5.
  FocaPagina();
}

// Focuses the first key field of the first visible page, in the order entry, outbound, cattle
// receipt. With several pages open the entry note wins. The producer note and CT-e pages have no
// case here, so the focus stays where it is, as it does when the field is locked.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::FocaPagina() {
  TWinControl* primeiro = nullptr;
  if (ts_nota_entrada->TabVisible())
    primeiro = edt_fornecedor_cliente_ne;
  else if (ts_nota_saida->TabVisible())
    primeiro = edt_romaneio_ns;
  else if (TabNFP->TabVisible())
    primeiro = edtforn;
  if (primeiro && primeiro->Enabled() && primeiro->CanFocus()) primeiro->SetFocus();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::pc_NotasChange(TObject*) { limparCampos(); }

// Empties what the pages share, so that a number typed for one kind of document is not carried
// over to another. The two related-note members are not bound to the row, so the loop does not
// reach them and they are reset separately.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::limparCampos() {
  EditaLinha();
  for (const char* campo : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                            "SERIE", "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR",
                            "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
    Linha().FieldByName(campo).Clear();
  nota_entrada_relacionada = Variant::Null();
  nota_saida_relacionada = Variant::Null();
}

namespace {

// A load-list save leaves a reference without outbound note behind; it goes after every
// save of a note that references outbound notes.
void RemoveReferenciasSemNotaSaida(TQuery& nota) {
  // For the other kinds of reference an empty NOTA_SAIDA_RELACIONADA is the normal case. Without
  // this test the delete below would remove each valid reference to an entry note, a cattle
  // receipt or a CT-e.
  if (nota.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").AsString() != "NS") return;
  // NVL to 0 catches both forms of "no outbound note", null and zero. The delete covers the whole
  // note, not just the row on screen.
  auto exclui = NovaConsulta(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "   AND NVL(NOTA_SAIDA_RELACIONADA, 0) = 0");
  exclui->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  exclui->ExecSQL();
}

}  // namespace

// Saves the current reference and starts another. The order matters: the delete works on stored
// rows, so it follows Grava, and FormShow comes last because it reads the state of the row that
// Novo prepared to unlock the fields and clear the columns.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::B_NovoClick(TObject*) {
  FocaPagina();
  ExecutaOnExit();
  Grava();
  RemoveReferenciasSemNotaSaida(Nota());
  Novo();
  FormShow(this);
}

// The inherited save goes first, since the cleanup has to see the row it stored. If the save
// throws, the cleanup does not run.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::B_GravaClick(TObject* Sender) {
  TF_DetailGrid5::B_GravaClick(Sender);
  RemoveReferenciasSemNotaSaida(Nota());
}

// Common path of the lookup buttons: run the search, put column return_field of the chosen row
// into the edit's field, then call the edit's exit handler at once so the descriptive columns are
// loaded without waiting for the focus to move. The choice also stays in the member result, where
// the note handlers pick it up.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_pesquisaClick(TDBEdit* edt_resultado, const std::string& sql,
                                                                      TObject* Sender, int return_field) {
  sql_busca = sql;
  result = F_PesquisaGlobal2->Open(sql_busca, return_field, 1, 1, pgWordSearch);
  EditaLinha();
  TField& campo = *edt_resultado->Field();
  // A search closed without a choice empties the key and skips the exit handler. The dependent
  // columns are dealt with when the user actually leaves the edit and the handler sees the changed
  // value.
  if (result.IsNull()) {
    campo.Clear();
    return;
  }
  campo.SetValue(result);
  // Sender is passed on unchanged, and edt_numero_nota_nsExit relies on it to tell a search from
  // typed input.
  if (edt_resultado->OnExit) edt_resultado->OnExit(Sender);
}

// ------------------------------------------------------------------------ "Nota Entrada"

void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_fornecedor_cliente_neClick(TObject* Sender) {
  if (edt_fornecedor_cliente_ne->CanFocus()) edt_fornecedor_cliente_ne->SetFocus();
  b_pesquisaClick(
      edt_fornecedor_cliente_ne,
      "SELECT /*PRG #1754*/ C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\", C.CODIGO_CLIENTE \"Código\"\n"
      "  FROM NORVA_FIN.CLIENTE C\n"
      " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE)\n"
      "UNION\n"
      "SELECT F.RAZAO_SOCIAL, F.CGC, F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
      " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA N WHERE N.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)",
      Sender, 2);
}

// Remembers the party for the comparison on exit and drops the result of an earlier search, so it
// cannot be taken for the answer to what is typed next.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_fornecedor_cliente_neEnter(TObject*) {
  cgc_anterior = TextoEditado(Linha().FieldByName("CODIGO_FORNECEDOR"));
  result = Variant::Null();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_fornecedor_cliente_neExit(TObject*) {
  cgc_atual = TextoEditado(Linha().FieldByName("CODIGO_FORNECEDOR"));
  // An unchanged party must leave the note alone. Without this return, just tabbing through the
  // field would clear a number already chosen.
  if (cgc_atual == cgc_anterior) return;
  // Stored before the lookup, so a second call with the same party does nothing. After a search
  // the handler runs twice: once from b_pesquisaClick and again when the focus leaves.
  cgc_anterior = cgc_atual;
  EditaLinha();
  // The note belongs to the previous party, so its number and descriptive columns go as soon as
  // the party changes, also when the new one is empty or unknown.
  for (const char* campo :
       {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
    Linha().FieldByName(campo).Clear();
  if (cgc_atual.empty()) return;
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ RAZAO_SOCIAL FROM NORVA_FIN.CLIENTE WHERE CGC = :CGC\n"
      "UNION ALL\n"
      "SELECT RAZAO_SOCIAL FROM NORVA_MAT.FORNECEDOR WHERE CGC = :CGC");
  q->ParamByName("CGC").SetAsString(cgc_atual);
  q->Open();
  // The CNPJ may exist as a client, a supplier or both; one row is enough for the name. With no
  // match the name stays empty, as cleared above, and the typed CNPJ is kept.
  if (!q->IsEmpty()) Linha().FieldByName("CLIENTE_FORNECEDOR").SetAsString(q->FieldByName("RAZAO_SOCIAL").AsString());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_fornecedor_cliente_neKeyDown(TObject*, Word& Key,
                                                                                       TShiftState) {
  // F3 goes through the button's own click, so keyboard and mouse follow the same path. The other
  // key handlers work the same way.
  if (Key == VK_F3) b_fornecedor_cliente_ne->Click();
}

// Returns column 5, the internal sequential number, since a note number alone can repeat across
// parties and series. For a note 1500 with sequential 98231 the field briefly holds 98231;
// edt_numero_nota_neExit then loads the note by that key and puts 1500 back.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_numero_nota_neClick(TObject* Sender) {
  if (edt_numero_nota_ne->CanFocus()) edt_numero_nota_ne->SetFocus();
  const std::string nota = FormatFloat("0", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  const std::string cgc = TextoEditado(Linha().FieldByName("CODIGO_FORNECEDOR"));
  // The party is outside input: it enters the search as a quoted literal.
  const std::string parte = cgc.empty() ? "" : "   AND X.CGC = " + QuotedStr(cgc) + "\n";
  b_pesquisaClick(
      edt_numero_nota_ne,
      "SELECT /*PRG #1754*/ X.NOTA_ENTRADA \"Número Documento\", X.SERIE \"Série\", X.ESPECIE \"Espécie\",\n"
      "       X.RAZAO_SOCIAL \"Fornecedor/Cliente\", X.SEQUENCIAL_NOTA_ENTRADA \"Sequencial\",\n"
      "       X.DATA_ENTRADA \"Data\"\n"
      "  FROM (SELECT N.*, C.CGC, C.RAZAO_SOCIAL FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "          JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "        UNION ALL\n"
      "        SELECT N.*, F.CGC, F.RAZAO_SOCIAL FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "          JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR) X\n"
      " WHERE NVL(X.SITUACAO, 'X') NOT IN ('R', 'C') AND X.SEQUENCIAL_NOTA_ENTRADA <> " +
          nota +
          "\n"
          "   AND X.SEQUENCIAL_NOTA_ENTRADA NOT IN (SELECT NVL(D.NOTA_ENTRADA_RELACIONADA, -1)\n"
          "         FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = " +
          nota + ")\n" + parte,
      Sender, 5);
}

// Clearing result here is what lets the exit handler distinguish typed input, with result null,
// from a choice made in the search.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_neEnter(TObject*) {
  result = Variant::Null();
  seq_anterior = TextoEditado(Linha().FieldByName("NUMERO_DOCUMENTO"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_neExit(TObject*) {
  TQuery& linha = Linha();
  // 1.
  seq_atual = TextoEditado(linha.FieldByName("NUMERO_DOCUMENTO"));
  // A null result means the number was typed, so it has to be turned into a sequential number
  // within the chosen party. After a search result already holds that key, and the field's content
  // must not be read as a note number.
  if (result.IsNull() && !seq_atual.empty()) {
    Q_BuscaNota.Close();
    Q_BuscaNota.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
        .SetAsFloat(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    Q_BuscaNota.ParamByName("CGC").SetAsString(TextoEditado(linha.FieldByName("CODIGO_FORNECEDOR")));
    // Text that is not a number becomes -1, so the query still runs instead of failing on the
    // conversion.
    Q_BuscaNota.ParamByName("NOTA_ENTRADA").SetAsFloat(StrToFloatDef(seq_atual, -1));
    Q_BuscaNota.Open();
    if (!Q_BuscaNota.IsEmpty()) result = Q_BuscaNota.FieldByName("Sequencial").Value();
  }
  // 2.
  if (seq_anterior == seq_atual) return;
  // From here on the reference is identified by the sequential number. Null is stored as well, so
  // a number that was not found does not leave the previous note linked.
  nota_entrada_relacionada = result;
  EditaLinha();
  if (nota_entrada_relacionada.IsNull()) {
    for (const char* campo : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"}) linha.FieldByName(campo).Clear();
    return;
  }
  // Loads by key, with left joins because a note has either a supplier or a client and may lack an
  // electronic document. In the NVL pairs the supplier wins when both exist.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_ENTRADA, NVL(F.CGC, C.CGC) CGC,\n"
      "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL, NF.CHAVE_ACESSO\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
      "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(nota_entrada_relacionada.AsFloat());
  q->Open();
  if (q->IsEmpty()) return;
  // Written back even when the user had given the party, so that after a search without one the
  // row holds the note's own CNPJ and name.
  linha.FieldByName("CODIGO_FORNECEDOR").SetAsString(q->FieldByName("CGC").AsString());
  linha.FieldByName("CLIENTE_FORNECEDOR").SetAsString(q->FieldByName("RAZAO_SOCIAL").AsString());
  // Replaces the sequential number that a search left in the field with the real note number.
  linha.FieldByName("NUMERO_DOCUMENTO").SetValue(q->FieldByName("NOTA_ENTRADA").Value());
  linha.FieldByName("SERIE").SetValue(q->FieldByName("SERIE").Value());
  linha.FieldByName("ESPECIE").SetValue(q->FieldByName("ESPECIE").Value());
  linha.FieldByName("CHAVE_ACESSO").SetValue(q->FieldByName("CHAVE_ACESSO").Value());
  linha.FieldByName("DATA_ENTRADA").SetValue(q->FieldByName("DATA_ENTRADA").Value());
  // Brings the previous values in line with what was just written. Otherwise the next exit would
  // see a difference and, for the party, clear the note that was loaded here.
  cgc_anterior = TextoEditado(linha.FieldByName("CODIGO_FORNECEDOR"));
  seq_anterior = TextoEditado(linha.FieldByName("NUMERO_DOCUMENTO"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_neKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_numero_nota_ne->Click();
}

// ------------------------------------------------------------------------ "Nota Saída"

std::string TF_Nota_entrada_Detalhe_Documento_Referenciados::CondicaoRomaneio() const {
  const std::string fornecedor = FormatFloat("0", Nota().FieldByName("CODIGO_FORNECEDOR").AsFloat());
  // When the note has no supplier, the last branch compares with the note's client code instead.
  const std::string parte = FormatFloat("0", Nota().FieldByName("CODIGO_FORNECEDOR").IsNull()
                                                 ? Nota().FieldByName("CODIGO_CLIENTE").AsFloat()
                                                 : Nota().FieldByName("CODIGO_FORNECEDOR").AsFloat());
  return "(SELECT R1.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R1\n"
         "    JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R1.SEQUENCIAL_TRANSPORTADORA\n"
         "    JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = T.ID_ENTIDADE\n"
         "   WHERE F.CODIGO_FORNECEDOR = " +
         fornecedor +
         "\n"
         "  UNION\n"
         "  SELECT S1.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA S1\n"
         "    JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S1.CODIGO_CLIENTE\n"
         "   WHERE C.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
         "                            WHERE F.CODIGO_FORNECEDOR = " +
         fornecedor +
         ")\n"
         "      OR C.CODIGO_CLIENTE = " +
         parte + ")";
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_romaneio_nsClick(TObject* Sender) {
  if (edt_romaneio_ns->CanFocus()) edt_romaneio_ns->SetFocus();
  b_pesquisaClick(edt_romaneio_ns,
                  "SELECT /*PRG #1754*/ R.SEQUENCIAL_ROMANEIO \"Romaneio\", TRUNC(R.DATA_ROMANEIO) \"Data\",\n"
                  "       R.PLACA || ' / ' || R.UF_PLACA \"Placa / U.F.\"\n"
                  "  FROM NORVA_VEN.ROMANEIO R\n"
                  " WHERE R.SEQUENCIAL_ROMANEIO IN " +
                      CondicaoRomaneio() +
                      "\n"
                      " ORDER BY R.DATA_ROMANEIO DESC",
                  Sender, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_romaneio_nsEnter(TObject*) {
  rom_anterior = TextoEditado(Linha().FieldByName("SEQUENCIAL_ROMANEIO"));
}

// Checks the load list on each exit, even when unchanged, and clears the outbound note only when
// the list is a different one.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_romaneio_nsExit(TObject*) {
  rom_atual = TextoEditado(Linha().FieldByName("SEQUENCIAL_ROMANEIO"));
  if (!rom_atual.empty()) {
    // Asks the database whether the typed number is in the permitted set: the query gives one row
    // if it is and none if not.
    auto q = NovaConsulta("SELECT /*PRG #1754*/ 1 FROM DUAL WHERE :SEQUENCIAL_ROMANEIO IN " + CondicaoRomaneio());
    q->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(StrToFloatDef(rom_atual, -1));
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg(
          "O Romaneio informado não foi transportado pela transportadora informada na nota \rou não possue "
          "nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!",
          mtError, {mbOK});
      // The rejected number is removed and the focus returned before Abort, which leaves the
      // handler through an exception. The comparison below is then not reached, and rom_anterior
      // keeps the last accepted value.
      EditaLinha();
      Linha().FieldByName("SEQUENCIAL_ROMANEIO").Clear();
      if (edt_romaneio_ns->CanFocus()) edt_romaneio_ns->SetFocus();
      Abort();
    }
  }
  if (rom_anterior != rom_atual) {
    EditaLinha();
    for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
      Linha().FieldByName(campo).Clear();
    // Updated after clearing, so a further exit with the same list keeps the note chosen in the
    // meantime.
    rom_anterior = rom_atual;
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_romaneio_nsKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_romaneio_ns->Click();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_numero_nota_nsClick(TObject*) {
  if (edt_numero_nota_ns->CanFocus()) edt_numero_nota_ns->SetFocus();
  const std::string nota = FormatFloat("0", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  // Reused rule for what may be offered: not in status R or C, and not yet referenced by this
  // entry note. The NVL to -1 keeps a null reference from making NOT IN reject each row.
  const std::string naoReferenciada =
      "   AND NVL(S.SITUACAO, 'X') NOT IN ('R', 'C')\n"
      "   AND S.SEQUENCIAL_NOTA_SAIDA NOT IN (SELECT NVL(D.NOTA_SAIDA_RELACIONADA, -1)\n"
      "         FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D WHERE D.SEQUENCIAL_NOTA_ENTRADA = " +
      nota + ")\n";
  // The bound field may not have received the text being typed yet, so the edit's own text is the
  // fallback.
  const std::string romaneio = TextoEditado(Linha().FieldByName("SEQUENCIAL_ROMANEIO")).empty()
                                   ? Trim(edt_romaneio_ns->Text())
                                   : TextoEditado(Linha().FieldByName("SEQUENCIAL_ROMANEIO"));
  // With a load list, the notes of that list and of the lists that name it as their master are
  // offered; without one, those of any permitted list. The text is converted to a number first, so
  // for example "12a" enters the SQL as -1 and not as typed.
  const std::string filtro =
      romaneio.empty() ? " WHERE S.SEQUENCIAL_ROMANEIO IN " + CondicaoRomaneio() + "\n"
                       : " WHERE S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R\n"
                         "                                  WHERE R.SEQUENCIAL_ROMANEIO = " +
                             FormatFloat("0", StrToFloatDef(romaneio, -1)) +
                             "\n                                     OR R.SEQUENCIAL_ROMANEIO_MESTRE = " +
                             FormatFloat("0", StrToFloatDef(romaneio, -1)) + ")\n";
  sql_busca =
      "SELECT /*PRG #1754*/ S.NOTA_SAIDA \"Número Documento\", C.RAZAO_SOCIAL \"Cliente\",\n"
      "       S.SEQUENCIAL_ROMANEIO \"Romaneio\", S.SERIE \"Série\", S.ESPECIE \"Espécie\",\n"
      "       S.SEQUENCIAL_NOTA_SAIDA \"Sequencial\"\n"
      "  FROM NORVA_MAT.NOTA_SAIDA S JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n" +
      filtro + naoReferenciada;
  // Passes the lookup button as the sender, whatever triggered the click. edt_numero_nota_nsExit
  // compares against it to know that result holds a sequential number, column 6, and not a note
  // number.
  b_pesquisaClick(edt_numero_nota_ns, sql_busca, b_numero_nota_ns, 6);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_nsEnter(TObject*) {
  seq_anterior = TextoEditado(Linha().FieldByName("NUMERO_DOCUMENTO"));
}

// Serves two callers. From the search, result holds the sequential number; on a normal exit the
// typed note number is copied into it. The query then filters by the matching column, and its
// first row fills the reference.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_nsExit(TObject* Sender) {
  TQuery& linha = Linha();
  const bool daPesquisa = Sender == b_numero_nota_ns;
  // 1.
  seq_atual = TextoEditado(linha.FieldByName("NUMERO_DOCUMENTO"));
  // After a search the comparison is skipped, because the field then holds a sequential number
  // that could happen to equal the previous note number.
  if (seq_atual == seq_anterior && !daPesquisa) return;
  if (!daPesquisa) result = linha.FieldByName("NUMERO_DOCUMENTO").Value();
  EditaLinha();
  // 2.
  if (result.IsNull()) {
    // An emptied number also clears the columns that describe it; the load list stays, so another
    // note of the same list can be chosen.
    for (const char* campo : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"}) linha.FieldByName(campo).Clear();
    return;
  }
  // 3.
  const std::string romaneio = TextoEditado(linha.FieldByName("SEQUENCIAL_ROMANEIO")).empty()
                                   ? Trim(edt_romaneio_ns->Text())
                                   : TextoEditado(linha.FieldByName("SEQUENCIAL_ROMANEIO"));
  // A typed number can match several notes, for instance with different series; the ordering makes
  // the lowest sequential number win each time. The load list restricts the match in the same way
  // as in the search.
  auto q = NovaConsulta(
      std::string("SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO,\n"
                  "       S.SERIE, S.ESPECIE, C.RAZAO_SOCIAL, NF.CHAVE_ACESSO\n"
                  "  FROM NORVA_MAT.NOTA_SAIDA S\n"
                  "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = S.CODIGO_CLIENTE\n"
                  "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL\n"
                  " WHERE ") +
      (daPesquisa ? "S.SEQUENCIAL_NOTA_SAIDA = :VALOR\n" : "S.NOTA_SAIDA = :VALOR\n") +
      (romaneio.empty()
           ? "   AND S.SEQUENCIAL_ROMANEIO IN " + CondicaoRomaneio() + "\n"
           : "   AND S.SEQUENCIAL_ROMANEIO IN (SELECT R.SEQUENCIAL_ROMANEIO FROM NORVA_VEN.ROMANEIO R\n"
             "        WHERE R.SEQUENCIAL_ROMANEIO = :ROMANEIO OR R.SEQUENCIAL_ROMANEIO_MESTRE = :ROMANEIO)\n") +
      " ORDER BY S.SEQUENCIAL_NOTA_SAIDA");
  q->ParamByName("VALOR").SetAsFloat(result.AsFloat());
  // The parameter exists only in the variant of the SQL with a load list, so it is bound under the
  // same condition.
  if (!romaneio.empty()) q->ParamByName("ROMANEIO").SetAsFloat(StrToFloatDef(romaneio, -1));
  q->Open();
  // 4.
  if (q->IsEmpty()) return;
  // The key goes into a member, while the visible number is written to the row. If the search
  // returned sequential 5012 for note 310, this keeps 5012 and the field changes from 5012 to 310.
  nota_saida_relacionada = q->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
  linha.FieldByName("SEQUENCIAL_ROMANEIO").SetValue(q->FieldByName("SEQUENCIAL_ROMANEIO").Value());
  linha.FieldByName("NUMERO_DOCUMENTO").SetValue(q->FieldByName("NOTA_SAIDA").Value());
  linha.FieldByName("SERIE").SetValue(q->FieldByName("SERIE").Value());
  linha.FieldByName("ESPECIE").SetValue(q->FieldByName("ESPECIE").Value());
  linha.FieldByName("CHAVE_ACESSO").SetValue(q->FieldByName("CHAVE_ACESSO").Value());
  linha.FieldByName("CLIENTE_FORNECEDOR").SetValue(q->FieldByName("RAZAO_SOCIAL").Value());
  // Set to the real number, so the exit that follows when the focus moves on finds no change and
  // does not query again.
  seq_anterior = TextoEditado(q->FieldByName("NOTA_SAIDA"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edt_numero_nota_nsKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_numero_nota_ns->Click();
}

// ------------------------------------------------------------------------ "Recebimento de Gado"

void TF_Nota_entrada_Detalhe_Documento_Referenciados::B_FORNClick(TObject* Sender) {
  if (edtforn->CanFocus()) edtforn->SetFocus();
  // Adds a row with code 0 for all suppliers, which BT_NFPClick understands as no supplier filter.
  // Sorting by the first column puts it before the positive codes.
  b_pesquisaClick(edtforn,
                  "SELECT /*PRG #1754*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\",\n"
                  "       FANTASIA \"Fantasia\" FROM NORVA_MAT.FORNECEDOR\n"
                  "UNION ALL\n"
                  "SELECT 0, '<Todos>', NULL FROM DUAL\n"
                  " ORDER BY 1",
                  Sender, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtfornExit(TObject*) {
  TQuery& linha = Linha();
  const std::string codigo = TextoEditado(linha.FieldByName("CODIGO_FORNECEDOR"));
  EditaLinha();
  if (!codigo.empty() && codigo != "0") {
    const Variant nome =
        BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", Variant(StrToFloatDef(codigo, -1)));
    linha.FieldByName("DESCRICAO_FORNECEDOR").SetValue(nome);
  } else {
    linha.FieldByName("CODIGO_FORNECEDOR").SetAsString("0");
    linha.FieldByName("DESCRICAO_FORNECEDOR").SetAsString("<Todos>");
  }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtfornKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) B_FORN->Click();
}

// Offers producer notes whose purchase order has a cattle receipt. A receipt already in the row
// narrows that to its own order, so the two fields can be filled in either order.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::BT_NFPClick(TObject* Sender) {
  if (EDTnfp->CanFocus()) EDTnfp->SetFocus();
  const double fornecedor = StrToFloatDef(TextoEditado(Linha().FieldByName("CODIGO_FORNECEDOR")), 0);
  const TField& recebimento = Linha().FieldByName("ID_RECEBIMENTO_GADO");
  b_pesquisaClick(
      EDTnfp,
      "SELECT /*PRG #1754*/ NFP.ID_NOTA_FISCAL_PRODUTOR \"Código\", NFP.NUMERO_NOTA_FISCAL_PRODUTOR \"Número\",\n"
      "       TRUNC(NFP.DATA_EMISSAO) \"Data\", NFP.ESPECIE \"Espécie\"\n"
      "  FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP\n"
      " WHERE EXISTS (SELECT 1 FROM NORVA_PEC.RECEBIMENTO_GADO RG\n"
      "                WHERE RG.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO" +
          (recebimento.IsNull() ? std::string()
                                : " AND RG.ID_RECEBIMENTO_GADO = " + FormatFloat("0", recebimento.AsFloat())) +
          ")\n"
          "   AND (" +
          FormatFloat("0", fornecedor) +
          " = 0 OR NFP.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM NORVA_MAT.FORNECEDOR F\n"
          "                                    WHERE F.CODIGO_FORNECEDOR = " +
          FormatFloat("0", fornecedor) +
          "))\n"
          " ORDER BY NFP.DATA_EMISSAO DESC",
      Sender, 1);
}

// Loads the producer note's description, series and freight after a search or typed code. An
// unknown code leaves the row as it is.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::EDTnfpExit(TObject*) {
  TQuery& linha = Linha();
  if (linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").IsNull()) return;
  // An order may have several receipts, so MIN picks one and keeps the result to a single row:
  // with receipts 40 and 52 it is 40. The left join keeps a note whose order has no receipt, with
  // a freight of 0.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ NFP.ID_NOTA_FISCAL_PRODUTOR, NFP.NUMERO_NOTA_FISCAL_PRODUTOR,\n"
      "       TO_CHAR(NFP.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO, NFP.SERIE, RG.ID_RECEBIMENTO_GADO,\n"
      "       NVL(RG.VALOR_FRETE, 0) VALOR_FRETE\n"
      "  FROM NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP\n"
      "  LEFT JOIN NORVA_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO =\n"
      "       (SELECT MIN(R2.ID_RECEBIMENTO_GADO) FROM NORVA_PEC.RECEBIMENTO_GADO R2\n"
      "         WHERE R2.ID_ORDEM_COMPRA_GADO = NFP.ID_ORDEM_COMPRA_GADO)\n"
      " WHERE NFP.ID_NOTA_FISCAL_PRODUTOR = :ID_NOTA_FISCAL_PRODUTOR");
  q->ParamByName("ID_NOTA_FISCAL_PRODUTOR").SetAsFloat(linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").AsFloat());
  q->Open();
  if (q->IsEmpty()) return;
  EditaLinha();
  linha.FieldByName("ID_NOTA_FISCAL_PRODUTOR").SetValue(q->FieldByName("ID_NOTA_FISCAL_PRODUTOR").Value());
  // Builds a readable caption from number and issue date, such as "1520 - 03/04/2020"; the row
  // itself refers to the note by its ID.
  linha.FieldByName("DESCRICAO_NOTA")
      .SetAsString(TextoEditado(q->FieldByName("NUMERO_NOTA_FISCAL_PRODUTOR")) + " - " +
                   q->FieldByName("DATA_EMISSAO").AsString());
  linha.FieldByName("SERIE").SetValue(q->FieldByName("SERIE").Value());
  Habilita(edtSerie, false);
  linha.FieldByName("VALOR_TOTAL").SetAsFloat(q->FieldByName("VALOR_FRETE").AsFloat());
  linha.FieldByName("VALOR_FRETE").SetAsFloat(q->FieldByName("VALOR_FRETE").AsFloat());
  Habilita(Editvalor, false);
  // A receipt the user already chose is kept; the one found by the query is only a default.
  if (linha.FieldByName("ID_RECEBIMENTO_GADO").IsNull())
    linha.FieldByName("ID_RECEBIMENTO_GADO").SetValue(q->FieldByName("ID_RECEBIMENTO_GADO").Value());
  b_recebimento->SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::EDTnfpKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) BT_NFP->Click();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::b_recebimentoClick(TObject* Sender) {
  if (edtRecebimento->CanFocus()) edtRecebimento->SetFocus();
  const TField& produtor = Linha().FieldByName("ID_NOTA_FISCAL_PRODUTOR");
  // With a producer note in the row, just the receipts of its purchase order are offered;
  // otherwise those of any order that has a producer note.
  const std::string ordem = produtor.IsNull()
                                ? " WHERE RG.ID_ORDEM_COMPRA_GADO IN (SELECT NFP.ID_ORDEM_COMPRA_GADO FROM "
                                  "NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP)\n"
                                : " WHERE RG.ID_ORDEM_COMPRA_GADO IN (SELECT NFP.ID_ORDEM_COMPRA_GADO FROM "
                                  "NORVA_PEC.NOTA_FISCAL_PRODUTOR NFP\n"
                                  "                                    WHERE NFP.ID_NOTA_FISCAL_PRODUTOR = " +
                                      FormatFloat("0", produtor.AsFloat()) + ")\n";
  b_pesquisaClick(edtRecebimento,
                  "SELECT /*PRG #1754*/ RG.ID_RECEBIMENTO_GADO \"Código\", RG.DATA_EMISSAO \"Data Emissão\",\n"
                  "       RG.VALOR_FRETE \"Valor\"\n"
                  "  FROM NORVA_PEC.RECEBIMENTO_GADO RG\n" +
                      ordem + " ORDER BY RG.ID_RECEBIMENTO_GADO DESC",
                  Sender, 1);
}

// Takes the freight from the chosen receipt, replacing the value that EDTnfpExit proposed.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtRecebimentoExit(TObject*) {
  TQuery& linha = Linha();
  if (linha.FieldByName("ID_RECEBIMENTO_GADO").IsNull()) return;
  EditaLinha();
  linha.FieldByName("VALOR_FRETE")
      .SetValue(BuscaCampo("NORVA_PEC.RECEBIMENTO_GADO", "VALOR_FRETE", "ID_RECEBIMENTO_GADO", "",
                           linha.FieldByName("ID_RECEBIMENTO_GADO").Value()));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtRecebimentoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_recebimento->Click();
}

// ------------------------------------------------------------------------ "Nota Fiscal Produtor"

void TF_Nota_entrada_Detalhe_Documento_Referenciados::configuraNotaProdutor() {
  Q_modeloDocumentoFiscal.Close();
  Q_modeloDocumentoFiscal.Open();
  // Starting point for the comparison in DBEdit2Exit; DBEdit2Enter replaces it with the row's code
  // once the field gets the focus.
  vPecuaristaOld = CODIGO_PECUARISTA_NOTA != 0 ? CODIGO_PECUARISTA_NOTA : 0;
  TQuery& linha = Linha();
  if (linha.State() == dsInsert) {
    // The date comes from the server, not the workstation, and DateOf drops the time of day.
    linha.FieldByName("DATA_EMISSAO").SetAsDateTime(DateOf(DataHoraServidor()));
    // Model 4 goes with species NFP and a locked access key, the same combination
    // DBLookupComboBox1CloseUp would produce for it. Keep the two in step.
    linha.FieldByName("NP_MODELO_DOCUMENTO_FISCAL").SetAsInteger(4);
    Habilita(DBEdit10ChaveAcesso, false);
    linha.FieldByName("ESPECIE").SetAsString("NFP");
  } else {
    Habilita(DBEdit10ChaveAcesso, linha.FieldByName("ESPECIE").AsString() == "NFe");
    EditaLinha();
  }
}

// Derives the species and the access key's state from the model: 5 gives NFe and opens the key, 6
// gives NF, 7 gives GTA, and 1, 4 or an empty model give NFP.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBLookupComboBox1CloseUp(TObject*) {
  TQuery& linha = Linha();
  EditaLinha();
  const std::string modelo = TextoEditado(linha.FieldByName("NP_MODELO_DOCUMENTO_FISCAL"));
  if (modelo == "5") {
    Habilita(DBEdit10ChaveAcesso, true);
    linha.FieldByName("ESPECIE").SetAsString("NFe");
    if (DBEdit10ChaveAcesso->CanFocus()) DBEdit10ChaveAcesso->SetFocus();
    return;
  }
  // A key belongs to an electronic note, so it is removed when the model is another one; locking
  // the field alone would leave the old key in the row.
  linha.FieldByName("CHAVE_ACESSO").Clear();
  Habilita(DBEdit10ChaveAcesso, false);
  linha.FieldByName("ESPECIE").SetAsString(modelo == "6" ? "NF" : modelo == "7" ? "GTA" : "NFP");
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBLookupComboBox1Exit(TObject* Sender) {
  DBLookupComboBox1CloseUp(Sender);
}

namespace {

// One definition of who counts as a stock farmer, used by the search and by the check in
// DBEdit2Exit, so what can be picked is also accepted. The quoted aliases are case-sensitive in
// Oracle and must be written the same way in the outer queries.
const char* const kPecuaristas =
    "SELECT /*PRG #1754*/ E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ \"CPF/CNPJ\", E.ID_ENTIDADE\n"
    "  FROM NORVA_VEN.ENTIDADE E\n"
    " WHERE EXISTS (SELECT 1 FROM NORVA_VEN.RELACIONAMENTO_ENTIDADE RE\n"
    "                 JOIN NORVA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE\n"
    "                WHERE RE.ID_ENTIDADE = E.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 5)";

}  // namespace

// Does not use b_pesquisaClick: a cancelled search returns before the row is touched, so the
// present farmer is kept instead of cleared. The outer SELECT hides ID_ENTIDADE, which DBEdit2Exit
// reads for itself.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::SpeedButton3Click(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(
      "SELECT \"Entidade\", \"Nome\", \"CPF/CNPJ\" FROM (" + std::string(kPecuaristas) + ") P", 1, 2, 3, pgWordSearch);
  if (escolhido.IsNull()) return;
  EditaLinha();
  Linha().FieldByName("CODIGO_ENTIDADE").SetValue(escolhido);
  DBEdit2Exit(DBEdit2);
}

// Keeps the code found on entry, so DBEdit2Exit can tell whether the farmer of a new row was
// changed.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBEdit2Enter(TObject*) {
  vPecuaristaOld = Linha().FieldByName("CODIGO_ENTIDADE").AsFloat();
}

// Validates the farmer, fills name and entity, and proposes a rural property for a new row.
// SpeedButton3Click calls it directly after a choice.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBEdit2Exit(TObject*) {
  TQuery& linha = Linha();
  EditaLinha();
  // 1.
  const double codigo = linha.FieldByName("CODIGO_ENTIDADE").AsFloat();
  if (codigo == 0) {
    linha.FieldByName("CLIENTE_FORNECEDOR").Clear();
    return;
  }
  // 2.
  auto q = NovaConsulta(std::string("SELECT * FROM (") + kPecuaristas + ") P WHERE \"Entidade\" = :CODIGO");
  q->ParamByName("CODIGO").SetAsFloat(codigo);
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("O Código selecionado não é um pecuarista válido! ", mtInformation, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    linha.FieldByName("CLIENTE_FORNECEDOR").Clear();
    return;
  }
  linha.FieldByName("CLIENTE_FORNECEDOR").SetValue(q->FieldByName("Nome").Value());
  // The row keeps two identifiers: CODIGO_ENTIDADE is what the user types, NP_ID_ENTIDADE the key
  // to which the property search and DBEdit3Exit restrict themselves.
  linha.FieldByName("NP_ID_ENTIDADE").SetValue(q->FieldByName("ID_ENTIDADE").Value());
  // 3. The property is proposed only for a new row whose stock farmer changed.
  if (linha.State() != dsInsert || codigo == vPecuaristaOld) return;
  // The property with the lowest ID is proposed: of 7 and 9 it is 7. The user can replace it
  // through the property field.
  auto p = NovaConsulta(
      "SELECT /*PRG #1754*/ ID_PROPRIEDADE_RURAL FROM NORVA_PEC.PROPRIEDADE_RURAL\n"
      " WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY ID_PROPRIEDADE_RURAL");
  p->ParamByName("ID_ENTIDADE").SetAsFloat(q->FieldByName("ID_ENTIDADE").AsFloat());
  p->Open();
  if (!p->IsEmpty()) {
    linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").SetValue(p->FieldByName("ID_PROPRIEDADE_RURAL").Value());
    linha.FieldByName("DESC_PROPRIEDADE_RURAL")
        .SetValue(BuscaCampo("NORVA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL", "",
                             p->FieldByName("ID_PROPRIEDADE_RURAL").Value()));
    return;
  }
  MessageDlg("Não existe Propriedade Rural cadastrada para o Pecuarista! ", mtInformation, {mbOK});
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // Without a property the farmer's name and any earlier property are removed, so no property of
  // the previous farmer remains in the row.
  linha.FieldByName("CLIENTE_FORNECEDOR").Clear();
  linha.FieldByName("DESC_PROPRIEDADE_RURAL").Clear();
  linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) SpeedButton3->Click();
}

// Lists the properties of the entity in NP_ID_ENTIDADE, so the farmer has to be settled first. As
// with the farmer search, cancelling changes nothing.
void TF_Nota_entrada_Detalhe_Documento_Referenciados::SpeedButton12Click(TObject*) {
  if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  const Variant escolhida = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1754*/ PR.ID_PROPRIEDADE_RURAL \"Propriedade Rural\", PR.INSCRICAO_PRODUTOR \"Inscrição "
      "Produtor\",\n"
      "       PR.CEP \"Cep\", PR.CNPJ_PROPRIEDADE \"CNPJ\", PR.ENDERECO || ' ' || PR.NUMERO \"Endereço\",\n"
      "       PR.TELEFONE \"Telefone\"\n"
      "  FROM NORVA_PEC.PROPRIEDADE_RURAL PR\n"
      " WHERE PR.ID_ENTIDADE = " +
          FormatFloat("0", Linha().FieldByName("NP_ID_ENTIDADE").AsFloat()),
      1, 2, 3, pgWordSearch);
  if (escolhida.IsNull()) return;
  EditaLinha();
  Linha().FieldByName("NP_ID_PROPRIEDADE_RURAL").SetValue(escolhida);
  DBEdit3Exit(DBEdit3);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBEdit3Exit(TObject*) {
  TQuery& linha = Linha();
  if (linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").IsNull()) return;
  EditaLinha();
  // The extra condition ties the property to the current farmer. A code that belongs to someone
  // else finds nothing, and its description is shown empty.
  const Variant descricao =
      BuscaCampo("NORVA_PEC.PROPRIEDADE_RURAL", "DESCRICAO", "ID_PROPRIEDADE_RURAL",
                 "ID_ENTIDADE = " + FormatFloat("0", linha.FieldByName("NP_ID_ENTIDADE").AsFloat()),
                 linha.FieldByName("NP_ID_PROPRIEDADE_RURAL").Value());
  linha.FieldByName("DESC_PROPRIEDADE_RURAL").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::DBEdit3KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) SpeedButton12->Click();
}

// ------------------------------------------------------------------------ "CT-e"

double TF_Nota_entrada_Detalhe_Documento_Referenciados::EntidadeParteNota() const {
  const TQuery& nota = Nota();
  if (nota.FieldByName("CODIGO_FORNECEDOR").AsFloat() > 0) {
    const Variant e = BuscaCampo("NORVA_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "",
                                 nota.FieldByName("CODIGO_FORNECEDOR").Value());
    return e.IsNull() ? 0 : e.AsFloat();
  }
  if (nota.FieldByName("CODIGO_CLIENTE").AsFloat() > 0) {
    const Variant e = BuscaCampo("NORVA_FIN.CLIENTE", "ID_ENTIDADE", "CODIGO_CLIENTE", "",
                                 nota.FieldByName("CODIGO_CLIENTE").Value());
    return e.IsNull() ? 0 : e.AsFloat();
  }
  return 0;
}

namespace {

// An authorised CT-e in which the entity takes part.
std::string CteDaEntidade(const std::string& entidade) {
  // The entity comes in as SQL text, so the search can pass a number and the exit handler the
  // parameter ":ID_ENTIDADE". It may match any of the five roles, and a null role simply does not
  // match. The text ends inside the WHERE clause, so callers continue with AND.
  return "  FROM NORVA_FIS.CTE CT\n"
         "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CT.ID_ENTIDADE_EMITENTE\n"
         " WHERE CT.SITUACAO = 'A'\n"
         "   AND " +
         entidade +
         " IN (CT.ID_ENTIDADE_EMITENTE, CT.ID_ENTIDADE_REMETENTE, CT.ID_ENTIDADE_DESTINATARIO,\n"
         "        CT.ID_ENTIDADE_TOMADOR, CT.ID_ENTIDADE_EXPEDIDOR)\n";
}

}  // namespace

void TF_Nota_entrada_Detalhe_Documento_Referenciados::spbBuscaCTeClick(TObject* Sender) {
  if (edtNumeroCTe->CanFocus()) edtNumeroCTe->SetFocus();
  const std::string nota = FormatFloat("0", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  // Leaves out a CT-e referenced by another entry note; one referenced by this same note is still
  // offered. Column 1 is ID_CTE, the very key the field stores, so unlike the note searches the
  // field needs no correction afterwards.
  b_pesquisaClick(edtNumeroCTe,
                  "SELECT /*PRG #1754*/ CT.ID_CTE \"CTE\", CT.NUMERO_CTE \"Número Documento\", CT.SERIE \"Série\",\n"
                  "       CT.ESPECIE \"Espécie\", E.NOME \"Fornecedor/Cliente\", CT.DATA_EMISSAO \"Data Emissão\",\n"
                  "       CT.CHAVE_ACESSO \"Chave Acesso\"\n" +
                      CteDaEntidade(FormatFloat("0", EntidadeParteNota())) +
                      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
                      "                    WHERE D.ID_CTE = CT.ID_CTE AND D.SEQUENCIAL_NOTA_ENTRADA <> " +
                      nota + ")",
                  Sender, 1);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtNumeroCTeEnter(TObject*) {
  seq_anterior = TextoEditado(Linha().FieldByName("ID_CTE"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtNumeroCTeExit(TObject*) {
  TQuery& linha = Linha();
  seq_atual = TextoEditado(linha.FieldByName("ID_CTE"));
  if (seq_atual == seq_anterior) return;
  // Stored right away, so the exit that follows a search does not repeat the query for the same
  // CT-e.
  seq_anterior = seq_atual;
  EditaLinha();
  if (seq_atual.empty()) {
    // With no CT-e the descriptive columns go, and TIPO with them, so the row no longer claims to
    // be a CT-e reference.
    for (const char* campo : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
      linha.FieldByName(campo).Clear();
    return;
  }
  // The typed CT-e itself, so that the columns and the kind describe the stored reference.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ E.NOME, CT.NUMERO_CTE, CT.SERIE, CT.ESPECIE, CT.CHAVE_ACESSO, CT.DATA_EMISSAO\n" +
      CteDaEntidade(":ID_ENTIDADE") +
      "   AND CT.ID_CTE = :ID_CTE\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D\n"
      "                    WHERE D.ID_CTE = CT.ID_CTE AND CT.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)");
  q->ParamByName("ID_ENTIDADE").SetAsFloat(EntidadeParteNota());
  q->ParamByName("ID_CTE").SetAsFloat(linha.FieldByName("ID_CTE").AsFloat());
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  q->Open();
  if (q->IsEmpty()) return;
  linha.FieldByName("CLIENTE_FORNECEDOR").SetValue(q->FieldByName("NOME").Value());
  linha.FieldByName("NUMERO_DOCUMENTO").SetValue(q->FieldByName("NUMERO_CTE").Value());
  linha.FieldByName("SERIE").SetValue(q->FieldByName("SERIE").Value());
  linha.FieldByName("ESPECIE").SetValue(q->FieldByName("ESPECIE").Value());
  linha.FieldByName("CHAVE_ACESSO").SetValue(q->FieldByName("CHAVE_ACESSO").Value());
  linha.FieldByName("DATA_EMISSAO").SetValue(q->FieldByName("DATA_EMISSAO").Value());
  // Set only after the CT-e was found, so the kind is never marked for a code that matched
  // nothing.
  linha.FieldByName("TIPO").SetAsString("C");
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados::edtNumeroCTeKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) spbBuscaCTe->Click();
}
