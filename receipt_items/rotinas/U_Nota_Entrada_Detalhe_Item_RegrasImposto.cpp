/*
 * Shows, side by side and for reading only, the ICMS, IPI and PIS/COFINS entry rules whose keys
 * the caller passes. ChamaTela creates the form on first use, stores the three keys in it and
 * shows it modally; showing it reopens the three queries, each with its own key. Once a query is
 * open, its AfterOpen event sets the display formats of its fields. The grid rows are filled once,
 * in the constructor, from fixed tables of captions and field names, so those names must match the
 * columns the queries return.
 */
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <initializer_list>
#include <utility>

#include "core/module_query.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"

// The one shared instance. The constructor sets it and the destructor clears it, so ChamaTela can
// test it to know whether the form exists.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto* F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;

namespace {

using Linhas = std::initializer_list<std::pair<const char*, const char*>>;  // caption, field

// The order here is the order on screen. Most names are columns of the rule table brought by R.*;
// the DESCRICAO_ fields and CODIGO_NCM exist only because the query joins or computes them, so
// renaming an alias there means changing it here too.
const Linhas LinhasICMS{{"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"},
                        {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
                        {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
                        {"UF Origem", "UF_ORIGEM"},
                        {"UF Destino", "UF_DESTINO"},
                        {"Natureza", "DESCRICAO_NATUREZA"},
                        {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
                        {"NCM", "CODIGO_NCM"},
                        {"Data Inicial", "DATA_INICIAL"},
                        {"Data Final", "DATA_FINAL"},
                        {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
                        {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
                        {"Alíquota", "ALIQUOTA"},
                        {"Redução", "ALIQUOTA_REDUCAO"},
                        {"ST Interna", "PERC_ST_INTERNO"},
                        {"ST MVA", "PERC_ST_MVA"},
                        {"ST Redução", "PERC_ST_REDUCAO"},
                        {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO"},
                        {"Usuário Criação", "USUARIO_CRIACAO"},
                        {"Data Criação", "DATA_CRIACAO"},
                        {"Usuário Alteração", "USUARIO_ALTERACAO"},
                        {"Data Alteração", "DATA_ALTERACAO"},
                        {"Alíquota Origem", "ALIQUOTA_ORIGEM"},
                        {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO"},
                        {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL"},
                        {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO"}};
// Added as hidden rows with no caption. The two establishment fields are the raw codes whose
// descriptions the visible list shows.
const Linhas OcultasICMS{{"", "SELECIONADO"},
                         {"", "NATUREZA_ESTABELECIMENTO"},
                         {"", "ENQUADRAMENTO_ESTABELECIMENTO"},
                         {"", "ID_CLASSIFICACAO_FISCAL"}};

// IPI rules can name a supplier, hence the supplier rows that the ICMS list does not have. CGC and
// RAZAO_SOCIAL come from the supplier join and stay empty for a rule without one.
const Linhas LinhasIPI{{"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"},
                       {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
                       {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
                       {"Fornecedor", "ID_ENTIDADE"},
                       {"CNPJ", "CGC"},
                       {"Razão Social", "RAZAO_SOCIAL"},
                       {"NCM", "CODIGO_NCM"},
                       {"Data Inicial", "DATA_INICIAL"},
                       {"Data Final", "DATA_FINAL"},
                       {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
                       {"Alíquota", "ALIQUOTA"},
                       {"Usuário Criação", "USUARIO_CRIACAO"},
                       {"Data Criação", "DATA_CRIACAO"},
                       {"Usuário Alteração", "USUARIO_ALTERACAO"},
                       {"Data Alteração", "DATA_ALTERACAO"}};
const Linhas OcultasIPI{{"", "SELECIONADO"}, {"", "ID_CLASSIFICACAO_FISCAL"}};

// Here a rule can carry both a supplier and an establishment type, and the rate is split into one
// for PIS and one for COFINS.
const Linhas LinhasPISCOFINS{{"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"},
                             {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
                             {"Categoria", "DESCRICAO_CATEGORIA_ENTRADA"},
                             {"Fornecedor", "ID_ENTIDADE"},
                             {"CNPJ", "CGC"},
                             {"Razão Social", "RAZAO_SOCIAL"},
                             {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
                             {"NCM", "CODIGO_NCM"},
                             {"Data Inicial", "DATA_INICIAL"},
                             {"Data Final", "DATA_FINAL"},
                             {"Base de Crédito", "CODIGO_BASE_CREDITO"},
                             {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
                             {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
                             {"Alíquota PIS", "ALIQUOTA_PIS"},
                             {"Alíquota COFINS", "ALIQUOTA_COFINS"},
                             {"Crédito Presumido", "CREDITO_PRESUMIDO"},
                             {"Usuário Criação", "USUARIO_CRIACAO"},
                             {"Data Criação", "DATA_CRIACAO"},
                             {"Usuário Alteração", "USUARIO_ALTERACAO"},
                             {"Data Alteração", "DATA_ALTERACAO"}};
// The raw establishment code is hidden because DESCRICAO_ENQUADRAMENTO shows its text.
const Linhas OcultasPISCOFINS{
    {"", "SELECIONADO"}, {"", "ENQUADRAMENTO_ESTABELECIMENTO"}, {"", "ID_CLASSIFICACAO_FISCAL"}};

// The rule's category, supplier and classification, for one rule key.
const char* const FornecedorEClassificacao =
    "LEFT JOIN NORVA_MAT.FORNECEDOR FO ON FO.ID_ENTIDADE = R.ID_ENTIDADE\n"
    "LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL F ON F.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL\n";

// Adds the visible rows first and then the hidden ones; the false passed to AddRow is what hides
// them. It only ever adds, so calling it twice on a grid would double the rows.
void Preenche(TDBVerticalGrid* grade, const Linhas& linhas, const Linhas& ocultas) {
  for (const auto& [titulo, campo] : linhas) grade->AddRow(titulo, campo);
  for (const auto& [titulo, campo] : ocultas) grade->AddRow(titulo, campo, false);
}

// Sets display formats only; the field values are not changed. FindField returns null for a name
// the dataset lacks and that name is skipped, so a misspelt field shows up as an unformatted
// value, not as an error. In the date format nn stands for minutes, because mm already means the
// month.
void Formata(TDataSet& dados, std::initializer_list<const char*> taxas) {
  for (const char* campo : taxas)
    if (TField* f = dados.FindField(campo)) f->DisplayFormat = "#,0.00";
  for (const char* campo : {"DATA_INICIAL", "DATA_FINAL", "DATA_CRIACAO", "DATA_ALTERACAO"})
    if (TField* f = dados.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy hh:nn";
}

}  // namespace

// Creates the controls, fills the grids, prepares the queries and connects the events, in that
// order. No query is opened here, as the keys are not known yet.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(TComponent* owner)
    : TForm(owner) {
  SetName("F_Nota_Entrada_Detalhe_Item_RegrasImposto");
  SetCaption("Regras de Impostos de Entrada");
  SetBounds(0, 0, 1000, 640);
  Sizing = NewNamed<TFormSizing>(this, "Sizing");
  PanelBotoes = NewControl<TPanel>(this, "PanelBotoes", this);
  PanelBotoes->SetAlign(alBottom);
  PanelBotoes->SetHeight(41);
  B_Sair = NewControl<TButton>(this, "B_Sair", PanelBotoes);
  B_Sair->SetCaption("&Sair");
  B_Sair->SetBounds(8, 8, 90, 25);
  // Builds the three group boxes, each with a grid filling it. The tuples hold the addresses of
  // the member pointers, so the loop assigns the members themselves, and component names are made
  // by joining, as in "Grid" + "IPI" giving GridIPI. The first entry spells out std::tuple so that
  // the braced ones after it can take its type.
  for (auto [caixa, grade, nome, titulo] : {std::tuple{&GroupBoxICMS, &GridICMS, "ICMS", " ICMS "},
                                            {&GroupBoxIPI, &GridIPI, "IPI", " IPI "},
                                            {&GroupBoxPISCOFINS, &GridPISCOFINS, "PISCOFINS", " PIS/COFINS "}}) {
    *caixa = NewControl<TGroupBox>(this, std::string("GroupBox") + nome, this);
    (*caixa)->SetCaption(titulo);
    (*caixa)->SetAlign(alLeft);
    *grade = NewControl<TDBVerticalGrid>(this, std::string("Grid") + nome, *caixa);
    (*grade)->SetAlign(alClient);
  }
  GridICMS->SetDataSource(&DS_ICMS);
  GridIPI->SetDataSource(&DS_IPI);
  GridPISCOFINS->SetDataSource(&DS_PISCOFINS);
  Preenche(GridICMS, LinhasICMS, OcultasICMS);
  Preenche(GridIPI, LinhasIPI, OcultasIPI);
  Preenche(GridPISCOFINS, LinhasPISCOFINS, OcultasPISCOFINS);

  for (TQuery* q : {&Q_ICMS, &Q_IPI, &Q_PISCOFINS}) q->DatabaseName = NomeBaseDados;
  // The classification is a left join, so a rule without one still appears, with an empty NCM; the
  // category is an inner join, so a rule whose category is not found gives no row. Codes outside
  // the CASE lists give an empty description. For the DIFAL form only 'D' reads as double base;
  // any other value, NULL included, reads as single base.
  Q_ICMS.SQL.SetText(
      "SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, F.CODIGO_NCM,\n"
      "       CASE R.NATUREZA_ESTABELECIMENTO WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante'\n"
      "            WHEN 3 THEN 'Operador Logístico' WHEN 4 THEN 'Importador' ELSE '' END DESCRICAO_NATUREZA,\n"
      "       CASE R.ENQUADRAMENTO_ESTABELECIMENTO WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional'\n"
      "            ELSE '' END DESCRICAO_ENQUADRAMENTO,\n"
      "       CASE WHEN R.DIFAL_FORMA_CALCULO = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END\n"
      "         DESCRICAO_DIFAL_FORMA_CALCULO,\n"
      "       0 SELECIONADO\n"
      "FROM NORVA_FIS.PARAMETRO_IMP_ENT_ICMS R\n"
      "JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = R.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      "LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL F ON F.ID_CLASSIFICACAO_FISCAL = R.ID_CLASSIFICACAO_FISCAL\n"
      "WHERE R.ID_PARAMETRO_IMP_ENT_ICMS = :id_parametro_imp_ent_icms");
  // The std::string around the first literal is needed because two C strings cannot be joined with
  // +. The shared join text refers to the rule as R, so the rule table must keep that alias here
  // and in the PIS/COFINS query.
  Q_IPI.SQL.SetText(
      std::string(
          "SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, FO.RAZAO_SOCIAL, FO.CGC, F.CODIGO_NCM, 0 SELECIONADO\n"
          "FROM NORVA_FIS.PARAMETRO_IMP_ENT_IPI R\n"
          "JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
          "R.SEQUENCIAL_CATEGORIA_ENTRADA\n") +
      FornecedorEClassificacao + "WHERE R.ID_PARAMETRO_IMP_ENT_IPI = :id_parametro_imp_ent_ipi");
  // ENQUADRAMENTO_ESTABELECIMENTO does not carry the same codes as in the ICMS rules: 1 is 'Pessoa
  // Jurídica' here but 'Consumidor' there, and 2 is 'Pessoa Física' here but 'Simples Nacional'
  // there. The two CASE lists therefore cannot be shared.
  Q_PISCOFINS.SQL.SetText(
      std::string(
          "SELECT R.*, C.DESCRICAO DESCRICAO_CATEGORIA_ENTRADA, FO.RAZAO_SOCIAL, FO.CGC, F.CODIGO_NCM,\n"
          "       CASE R.ENQUADRAMENTO_ESTABELECIMENTO WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física'\n"
          "            WHEN 3 THEN 'Consumidor Final' ELSE '' END DESCRICAO_ENQUADRAMENTO,\n"
          "       0 SELECIONADO\n"
          "FROM NORVA_FIS.PARAMETRO_IMP_ENT_PISCOFINS R\n"
          "JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = "
          "R.SEQUENCIAL_CATEGORIA_ENTRADA\n") +
      FornecedorEClassificacao + "WHERE R.ID_PARAMETRO_IMP_ENT_PISCOFINS = :id_parametro_imp_ent_piscofins");

  OnShow = Bind(this, &TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow);
  Sizing->OnResize = Bind(this, &TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize);
  B_Sair->OnClick = Bind(this, &TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick);
  // These must be in place before FormShow opens the queries, or the first showing would have
  // unformatted rates and dates.
  Q_ICMS.AfterOpen = [this](TDataSet& d) { Q_ICMSAfterOpen(d); };
  Q_IPI.AfterOpen = [this](TDataSet& d) { Q_IPIAfterOpen(d); };
  Q_PISCOFINS.AfterOpen = [this](TDataSet& d) { Q_PISCOFINSAfterOpen(d); };
  // Called by hand to give the boxes their first widths without waiting for a resize. It uses all
  // three boxes, so it has to come after the loop that creates them.
  FormResize(this);
  // Published last, so if anything above raises, the shared pointer does not point at a half-built
  // form.
  F_Nota_Entrada_Detalhe_Item_RegrasImposto = this;
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  // The test keeps the destruction of one instance from clearing the pointer when it already
  // refers to another.
  if (F_Nota_Entrada_Detalhe_Item_RegrasImposto == this) F_Nota_Entrada_Detalhe_Item_RegrasImposto = nullptr;
}

// Entry point for callers, who need not create or free the form: it is owned by Application and
// reused on later calls. It returns only after the user closes the window.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS) {
  // The result of NewComponent is not needed, since the constructor stores the new form in the
  // shared pointer read on the next line.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto) NewComponent<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(Application);
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto* tela = F_Nota_Entrada_Detalhe_Item_RegrasImposto;
  // The keys must be set before ShowModal, because FormShow reads them while the window is
  // opening.
  tela->vID_ParametroICMS = ID_ParametroICMS;
  tela->vID_ParametroIPI = ID_ParametroIPI;
  tela->vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
  tela->ShowModal();
  tela->Close();
}

// Runs at each showing, so a reused form drops the rules of the previous call and reads the
// current ones. A key that matches no rule leaves its own grid without data and does not affect
// the other two.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(TObject*) {
  for (auto [consulta, parametro, chave] : {std::tuple{&Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS},
                                            {&Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI},
                                            {&Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS}}) {
    // The query is closed before its parameter changes, so that Open runs it again with the new
    // key.
    consulta->Close();
    consulta->ParamByName(parametro).SetAsFloat(chave);
    consulta->Open();
  }
}

// Shares the width equally among the three boxes after setting 100 pixels aside. At the initial
// width of 1000 each box gets (1000 - 100) / 3 = 300. The division is whole, so at 1001 each still
// gets 300 and the remainder stays unused.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize(TObject*) {
  const int largura = (Width() - 100) / 3;
  for (TGroupBox* caixa : {GroupBoxICMS, GroupBoxIPI, GroupBoxPISCOFINS}) caixa->SetWidth(largura);
}

// Setting a modal result is what ends ShowModal and returns control to ChamaTela, which does not
// look at which result it was.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(TObject*) { SetModalResult(mrCancel); }

// Lists the percentage fields of the ICMS rule. Codes such as the CFOP and the CST are left out so
// that they do not appear with decimals.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_ICMSAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO",
                    "ALIQUOTA_DIFERIMENTO", "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_IPIAfterOpen(TDataSet& DataSet) { Formata(DataSet, {"ALIQUOTA"}); }

// The credit base and credit type are codes and stay unformatted; the presumed credit is shown
// with two decimals like the two rates.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::Q_PISCOFINSAfterOpen(TDataSet& DataSet) {
  Formata(DataSet, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
}
