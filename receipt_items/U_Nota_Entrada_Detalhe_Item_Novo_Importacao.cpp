// The "Importação" page (the import declaration, its values, the intermediary and the
// additions) and the remittance note an entry item returns.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "receipt_items/rotinas/adicao_importacao.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/message_box.h"

namespace {

// Builds the value list that SetValues takes for a radio group. Values pair with the group's Items
// by position, so a list must keep the same length and order as its captions.
TStringList Lista(std::initializer_list<const char*> itens) {
  TStringList l;
  for (const char* i : itens) l.Add(i);
  return l;
}

}  // namespace

// Active suppliers by name, for the exporter and the additions' manufacturer.
extern const char* const SqlFornecedoresAtivos;
// The extern declaration just above gives this constant external linkage; a namespace-scope const
// would otherwise be local to this file. The supplier code has to stay the first column, because
// B_exportadorClick asks the search for ResultField 1.
const char* const SqlFornecedoresAtivos =
    "SELECT /*PRG #1757*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CGC\", FANTASIA "
    "\"Fantasia\"\n"
    "  FROM NORVA_MAT.FORNECEDOR WHERE SITUACAO = 'A' AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch\n"
    " ORDER BY RAZAO_SOCIAL";

// Builds the controls of the import pages in code and ties them to the item row through
// DS_Item_Entrada. The tab sheets used as parents must exist before this runs. LayoutImportacao
// and the handlers below use the control pointers assigned here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaImportacao() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = &DS_Item_Entrada;
  // An edit of the item's field; its events in `init`.
  const TDeclaracaoLigada declara(this, ds);
  // The init block comes by value, so the hint can be added before it is moved on to the
  // declaration. Callers pass just the events; a Hint they put there would be overwritten by
  // `dica`.
  const auto Edit = [&](TWinControl* pai, const char* nome, TBounds b, const char* dica, const char* campo,
                        TControlInit init = {}) {
    init.Hint = dica;
    return declara.Campo(pai, nome, b, campo, std::move(init));
  };
  const auto Texto = [&](TWinControl* pai, const char* nome, TBounds b, const char* campo) {
    return Add<TDBText>(this, nome, {.Parent = pai, .Bounds = b, .DataSource = ds, .DataField = campo});
  };
  const auto Botao = [&](TWinControl* pai, const char* nome, TBounds b, auto clique) {
    return Add<TSpeedButton>(this, nome, {.Parent = pai, .Bounds = b, .Caption = "...", .OnClick = Bind(this, clique)});
  };
  // One key handler serves the three edits that have a lookup button. It tells them apart by
  // Sender, so a new edit with F3 also needs a row in the table of ImportacaoKeyDown.
  const auto F3 = Bind(this, &F::ImportacaoKeyDown);

  rgTipoDI = Add<TDBRadioGroup>(this, "rgTipoDI",
                                {.Parent = TS_DeclaracaoImportacao,
                                 .Bounds = {8, 4, 480, 40},
                                 .DataSource = ds,
                                 .DataField = "TIPO_DI",
                                 .Items = {"Declaração de Importação", "Declaração Simplificada de Importação"}});
  // Position decides the stored code: the first caption goes to TIPO_DI as "0" and the second as
  // "1". The two groups on TS_Geral start at "1" instead.
  rgTipoDI->SetValues(Lista({"0", "1"}));
  DBEdit60 = Edit(TS_DeclaracaoImportacao, "DBEdit60", {8, 60, 100, 21}, "Número DI", "NUMERO_DI");
  DBEdit61 = Edit(TS_DeclaracaoImportacao, "DBEdit61", {116, 60, 120, 21}, "Ato Concessório Drawback", "NUMERO_ACDRAW");
  DBEdit62 = Edit(TS_DeclaracaoImportacao, "DBEdit62", {244, 60, 90, 21}, "Data Registro DI", "DATA_REGISTRO_DI");
  DBEdit66 = Edit(TS_DeclaracaoImportacao, "DBEdit66", {8, 100, 40, 21}, "UF Desembaraço", "UF_DESEMBARACO",
                  {.OnExit = Bind(this, &F::DBEdit66Exit), .OnKeyDown = F3});
  B_UF_Desembaracao =
      Botao(TS_DeclaracaoImportacao, "B_UF_Desembaracao", {50, 100, 21, 21}, &F::B_UF_DesembaracaoClick);
  DBTextUFDesembaraco =
      Texto(TS_DeclaracaoImportacao, "DBTextUFDesembaraco", {76, 102, 160, 16}, "UF_DESEMBARACO_DESCRICAO");
  DBEdit63 = Edit(TS_DeclaracaoImportacao, "DBEdit63", {244, 100, 200, 21}, "Local Desembaraço", "LOCAL_DESEMBARACO");
  DBEdit64 = Edit(TS_DeclaracaoImportacao, "DBEdit64", {452, 100, 90, 21}, "Data Desembaraço", "DATA_DESEMBARACO");
  DBEdtExportador =
      Edit(TS_DeclaracaoImportacao, "DBEdtExportador", {8, 140, 80, 21}, "Exportador", "CODIGO_FORNECEDOR_EXPORTADOR",
           {.OnExit = Bind(this, &F::DBEdtExportadorExit), .OnKeyDown = F3});
  B_exportador = Botao(TS_DeclaracaoImportacao, "B_exportador", {90, 140, 21, 21}, &F::B_exportadorClick);
  DBTextExportador =
      Texto(TS_DeclaracaoImportacao, "DBTextExportador", {116, 142, 300, 16}, "RAZAO_FORNECEDOR_EXPORTADOR");

  DBEdit67 = Edit(TS_Valores, "DBEdit67", {8, 20, 110, 21}, "Base Cálculo Imposto", "BASE_CALCULO_IMPORTACAO");
  DBEdit68 = Edit(TS_Valores, "DBEdit68", {126, 20, 110, 21}, "Despesas Aduaneiras", "DESPESAS_ADUANEIRAS");
  DBEdit69 = Edit(TS_Valores, "DBEdit69", {244, 20, 110, 21}, "Valor Imposto Importação", "VALOR_IMPOSTO_IMPORTACAO");
  DBEdit70 = Edit(TS_Valores, "DBEdit70", {362, 20, 110, 21}, "Valor IOF", "IOF");

  // A click runs LayoutImportacao, which tests the position of the choice and not the stored code.
  // "Marítima" must therefore stay the first item, or the renewal value would show for another
  // route.
  rgViaTransporteIntermediador =
      Add<TDBRadioGroup>(this, "rgViaTransporteIntermediador",
                         {.Parent = TS_Geral,
                          .Bounds = {8, 4, 600, 80},
                          .Caption = "Via Transporte Intermediador",
                          .DataSource = ds,
                          .DataField = "TPVIA_TRANSPORTE_INTERMEDIARIO",
                          .Items = {"Marítima", "Fluvial", "Lacustre", "Aérea", "Postar", "Ferroviária", "Rodoviária",
                                    "Conduto / Rede Transmissão", "Meios Próprios", "Entrada / Saída Ficta", "Courier",
                                    "Em mãos", "Por reboque"},
                          .OnClick = Bind(this, &F::rgViaTransporteIntermediadorClick)});
  // Thirteen codes for thirteen captions, each one above its index: choosing "Aérea", at index 3,
  // stores "4". Inserting a caption in the middle would shift the meaning of codes already saved.
  rgViaTransporteIntermediador->SetValues(Lista({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13"}));
  lblValorRenovacao = Add<TLabel>(
      this, "lblValorRenovacao",
      {.Parent = TS_Geral, .Bounds = {616, 8, 260, 16}, .Caption = "Valor Adicional Renovação M. Mercante"});
  DBEdtValorRenovacao = Edit(TS_Geral, "DBEdtValorRenovacao", {616, 26, 110, 21},
                             "Valor Adicional Renovação M. Mercante", "IMPORT_VALOR_ADICIONAL_RENOV");
  rgTipoIntermediador = Add<TDBRadioGroup>(
      this, "rgTipoIntermediador",
      {.Parent = TS_Geral,
       .Bounds = {8, 90, 600, 40},
       .Caption = "Tipo Intermediador",
       .DataSource = ds,
       .DataField = "IMPORT_TIPO_INTERMEDIADOR",
       .Items = {"Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"},
       .OnClick = Bind(this, &F::rgTipoIntermediadorClick)});
  // The second and third choices, stored as "2" and "3", are the ones LayoutImportacao treats as
  // having an intermediary. It sees them as indexes 1 and 2.
  rgTipoIntermediador->SetValues(Lista({"1", "2", "3"}));
  lblIntermediador = Add<TLabel>(this, "lblIntermediador",
                                 {.Parent = TS_Geral, .Bounds = {8, 140, 90, 16}, .Caption = "Intermediador"});
  // The typed id is checked on leaving the edit, and F3 opens the same search as the button beside
  // it. Both ways end in DBIntermediadorExit, which fills the name.
  DBIntermediador = Edit(TS_Geral, "DBIntermediador", {100, 138, 80, 21}, "Intermediador", "IMPORT_ID_ENTIDADE_INTER",
                         {.OnExit = Bind(this, &F::DBIntermediadorExit), .OnKeyDown = F3});
  b_Intermediador = Botao(TS_Geral, "b_Intermediador", {182, 138, 21, 21}, &F::b_IntermediadorClick);
  DBTextIntermediador = Texto(TS_Geral, "DBTextIntermediador", {208, 140, 300, 16}, "NOME_INTERMEDIADOR");

  // The additions page is built by shared code. It reaches this form through the hooks near the
  // end of this file: ItemDaAdicao, DialogoAdicao and GravaItemDaAdicao.
  CriaAdicao(this, TS_Adicao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ImportacaoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // The pairs are put together on each F3, so they hold the control pointers as they are at that
  // moment. A disabled button blocks the key as well, and the button itself is passed as Sender to
  // its handler.
  const std::pair<TObject*, TSpeedButton*> pares[] = {
      {DBEdit66, B_UF_Desembaracao}, {DBEdtExportador, B_exportador}, {DBIntermediador, b_Intermediador}};
  for (const auto& [edit, botao] : pares)
    if (edit == Sender && botao->Enabled() && botao->OnClick) botao->OnClick(botao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TObject*) {
  const Variant uf = Pesquisa(*F_PesquisaGlobal,
                              "SELECT /*PRG #1757*/ UF \"UF\", DESCRICAO \"Descrição\" FROM NORVA_MAT.ESTADO"
                              " WHERE UF <> 'EX' AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY UF",
                              {.ResultField = 1, .WordSearch = true});
  // A null result means nothing was chosen. The row must also be in edit or insert state before
  // its fields are written, so a search made while browsing changes nothing.
  if (uf.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("UF_DESEMBARACO").SetAsString(uf.AsString());
  // Writing the field from code does not make the clerk leave the edit, so the exit handler is
  // called by hand to bring the description in line with the new code.
  DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  const std::string uf = Trim(item.FieldByName("UF_DESEMBARACO").AsString());
  // A blank code gives an empty description without querying. Otherwise the description comes from
  // the state table with 'EX' excluded, the same restriction the search applies.
  item.FieldByName("UF_DESEMBARACO_DESCRICAO")
      .SetValue(uf.empty() ? Variant(std::string{})
                           : BuscaCampo("NORVA_MAT.ESTADO", "DESCRICAO", "UF", "UF <> 'EX'", Variant(uf)));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal, SqlFornecedoresAtivos, {.ResultField = 1, .WordSearch = true});
  // Leaves the exporter as it was when the search is cancelled or the item is not being edited.
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_FORNECEDOR_EXPORTADOR").SetValue(codigo);
  DBEdtExportadorExit(DBEdtExportador);
}

// Only an active supplier is an exporter; anything else clears it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  // The lookup takes the code as text from the item and accepts a supplier just when SITUACAO is
  // 'A', which matches the filter of SqlFornecedoresAtivos. The result is empty when no such
  // supplier is found, and both writes below depend on that.
  auto fornecedor =
      BuscaCampos("NORVA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE", "CODIGO_FORNECEDOR",
                  "SITUACAO = 'A'", Variant(item.FieldByName("CODIGO_FORNECEDOR_EXPORTADOR").AsString()));
  // The name and the entity id are written together, from the same row or both as null. That way
  // the item cannot show one supplier's name with another one's entity.
  item.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR")
      .SetValue(fornecedor ? fornecedor->ParamByName("RAZAO_SOCIAL").Value() : Variant());
  item.FieldByName("ID_ENTIDADE_EXPORTADOR")
      .SetValue(fornecedor ? fornecedor->ParamByName("ID_ENTIDADE").Value() : Variant());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TObject*) {
  const Variant id = Pesquisa(*F_PesquisaGlobal,
                              "SELECT /*PRG #1757*/ ID_ENTIDADE \"Código\", NOME \"Nome\" FROM NORVA_VEN.ENTIDADE"
                              " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME",
                              {.ResultField = 1, .WordSearch = true});
  if (id.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("IMPORT_ID_ENTIDADE_INTER").SetValue(id);
  // Runs the exit handler after the choice, so a searched id goes through the same check and name
  // lookup as a typed one.
  DBIntermediadorExit(DBIntermediador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  // The extra filter is empty, so an entity is accepted whatever its status. The row is read
  // before either field is written, because the id field is both the input of this lookup and one
  // of its outputs.
  auto entidade = BuscaCampos("NORVA_VEN.ENTIDADE", "ID_ENTIDADE, NOME", "ID_ENTIDADE", "",
                              Variant(item.FieldByName("IMPORT_ID_ENTIDADE_INTER").AsString()));
  item.FieldByName("NOME_INTERMEDIADOR").SetValue(entidade ? entidade->ParamByName("NOME").Value() : Variant());
  // An id that is not found is cleared along with the name; a found one is written back as the
  // table holds it.
  item.FieldByName("IMPORT_ID_ENTIDADE_INTER")
      .SetValue(entidade ? entidade->ParamByName("ID_ENTIDADE").Value() : Variant());
}

// Shows or hides the controls that depend on the two radio groups. With Limpa false the data stays
// untouched; with true the values behind the hidden controls are also emptied, provided the item
// is being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutImportacao(bool Limpa) {
  TDataSet& item = *MainTable;
  // With nothing chosen the index is -1, which fits neither test, so the intermediary controls are
  // hidden.
  const int tipo = rgTipoIntermediador->ItemIndex();
  const bool intermediador = tipo == 1 || tipo == 2;
  for (TControl* c :
       std::initializer_list<TControl*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTextIntermediador})
    c->SetVisible(intermediador);
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  lblValorRenovacao->SetVisible(maritima);
  DBEdtValorRenovacao->SetVisible(maritima);
  if (!Limpa || !Editando(item)) return;
  // Without this, an id entered before the choice changed would stay in the row and be saved while
  // its edit is hidden.
  if (!intermediador) {
    item.FieldByName("NOME_INTERMEDIADOR").Clear();
    item.FieldByName("IMPORT_ID_ENTIDADE_INTER").Clear();
  }
  // The renewal value becomes 0 and not null when the route is not the first one. Example: 150
  // typed under "Marítima" turns into 0 when "Aérea" is chosen.
  if (!maritima) item.FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").SetAsFloat(0);
}

// Both click handlers do the whole layout, so a change in one group also applies the rules of the
// other.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TObject*) { LayoutImportacao(true); }
void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TObject*) { LayoutImportacao(true); }

// Additions --------------------------------------------------------------------------------------

const TVariacaoAdicao kVariacaoAdicaoNova{
    .TituloExclui = "Exclui   ",
    .ChavesAoInserir = false,
};

// The shared additions page works on the same row as this form's own edits, so both see the same
// unsaved values.
TDataSet& TF_Nota_Entrada_Detalhe_Item_Novo::ItemDaAdicao() { return *MainTable; }
TF_DetailGrid5* TF_Nota_Entrada_Detalhe_Item_Novo::DialogoAdicao() { return F_NotaEntradaDetalheItemAdicao_Novo; }
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemDaAdicao() { Grava(); }

// Remittance note --------------------------------------------------------------------------------

std::string TF_Nota_Entrada_Detalhe_Item_Novo::SqlNotasRemessa() {
  // The note belongs to a client, while the entry names a supplier; the two meet through their
  // common ID_ENTIDADE. DISTINCT removes repeats those joins can produce. There is no ORDER BY
  // because both callers wrap this text as subquery X and sort outside it. Each caller must supply
  // CODIGO_FORNECEDOR and CODIGO_MATERIAL.
  return "SELECT /*PRG #1757*/ DISTINCT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.DATA_SAIDA, NS.DATA_EMISSAO\n"
         "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
         "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
         "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE\n"
         " WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
         "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_SAIDA_PRODUTO ISP, NORVA_VEN.PRODUTO PR\n"
         "                WHERE ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
         "                  AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO AND PR.CODIGO_MATERIAL = "
         ":CODIGO_MATERIAL)";
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TObject*) {
  // This test is needed here because edtNotaRemessaKeyDown calls the handler directly, without
  // going through a click on the button.
  if (!btnNotaRemessa->Enabled()) return;
  if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
  // The number is cast to text so that LIKE can match part of it. The list comes in order of issue
  // date, and column 1, the note number, is what the search returns.
  const Variant numero =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT X.NOTA_SAIDA \"Nota Saída\", X.DATA_SAIDA \"Data Saída\" FROM (\n" + SqlNotasRemessa() +
                   ") X WHERE CAST(X.NOTA_SAIDA AS VARCHAR(20)) LIKE :WordSearch ORDER BY X.DATA_EMISSAO",
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"CODIGO_FORNECEDOR", Variant(static_cast<double>(Num(Nota(), "CODIGO_FORNECEDOR")))},
                               {"CODIGO_MATERIAL", Variant(static_cast<double>(Num(*MainTable, "CODIGO_MATERIAL")))}}});
  if (numero.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("NOTA_REMESSA").SetValue(numero);
  // The search gives the visible number alone; the exit handler turns it into
  // SEQUENCIAL_NOTA_SAIDA.
  edtNotaRemessaExit(edtNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) btnNotaRemessaClick(btnNotaRemessa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  const std::string texto = Trim(item.FieldByName("NOTA_REMESSA").AsString());
  // Emptying the number is allowed: it removes the link to the outgoing note without a message.
  if (texto.empty()) {
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    return;
  }
  TQuery q("Q_NotaRemessa");
  q.DatabaseName = "Data_Base";
  // Uses the same base query as the search, so a typed number must meet the same conditions as a
  // listed one. If several notes share a number, the first row counts: with sequences 812 and 940
  // the item takes 812.
  q.SQL.SetText("SELECT X.SEQUENCIAL_NOTA_SAIDA FROM (\n" + SqlNotasRemessa() +
                ") X WHERE CAST(X.NOTA_SAIDA AS VARCHAR(20)) = :NOTA_SAIDA ORDER BY X.SEQUENCIAL_NOTA_SAIDA");
  q.ParamByName("CODIGO_FORNECEDOR").SetAsFloat(Num(Nota(), "CODIGO_FORNECEDOR"));
  q.ParamByName("CODIGO_MATERIAL").SetAsFloat(Num(item, "CODIGO_MATERIAL"));
  q.ParamByName("NOTA_SAIDA").SetAsString(texto);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation, {mbOK});
    // The old link is dropped before the abort, so the item cannot keep pointing to the previous
    // note under a number that was not found. Abort then stops whatever action made the clerk
    // leave the edit.
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
    Abort();
  }
  item.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetAsFloat(Num(q, "SEQUENCIAL_NOTA_SAIDA"));
}
