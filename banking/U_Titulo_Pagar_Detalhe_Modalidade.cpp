/*
 * Edits how a payable title is paid electronically: the paying bank, the launch form and the
 * payee's account or PIX key. The modality row and its title arrive through two data sources owned
 * by the caller. The paying bank's code, together with leiaute_pagfor, decides which tab is shown,
 * so the layout must be known before MostraTabBanco runs: FormShow takes it from a row in edit,
 * DBEdit2Exit from the bank's registration. While FormShow resets controls, mostrando_ keeps
 * RespondeAoClerk false. Grava adds checks for one bank before the inherited save, and
 * B_AtualizaCadFornClick copies the payee data back to the supplier.
 */
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banking/U_Banco.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <memory>

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

// Both data sources are kept as bare pointers and must outlive the form. The three document
// columns of the payee, payer and drawer are handed to MascarasDocumento, which works on the
// modality row.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* AOwner,
                                                                       TDataSource* DS_Titulo_Modalidade,
                                                                       TDataSource* DS_TituloPagar)
    : TF_DetailGrid2(AOwner),
      DS_Titulo_Modalidade(DS_Titulo_Modalidade),
      DS_TituloPagar(DS_TituloPagar),
      MascarasDocumento(DS_Titulo_Modalidade, {"CNPJ_CPF_FAVORECIDO", "CNPJ_CPF_PAGADOR", "CNPJ_CPF_SACADOR"}) {
  SetName("F_Titulo_Pagar_Detalhe_Modalidade");
  SetCaption("Modalidade de Pagamento");
  SetBounds(0, 0, 920, 760);

  // This lookup and the three after it are filtered by one bank code, so their parameter has to be
  // set and the query reopened when the paying bank changes.
  Declara(Q_ModalidadePagFor,
          {.Sql = "SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO"
                  "  FROM NORVA_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE CODIGO_BANCO = :codigo_banco"
                  " ORDER BY DESCRICAO_MODALIDADE"});
  Declara(Q_FinalidadeDocPagto, {.Sql = "SELECT FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO"
                                        "  FROM NORVA_FIN.V_FINALIDADE_DOC_PAGTO WHERE CODIGO_BANCO = :codigo_banco"});
  Declara(Q_CompTipoServicoPagto,
          {.Sql = "SELECT COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO"
                  "  FROM NORVA_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE CODIGO_BANCO = :codigo_banco"});
  Declara(Q_FinalidadeTedPagto, {.Sql = "SELECT FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO"
                                        "  FROM NORVA_FIN.V_FINALIDADE_TED_PAGTO WHERE CODIGO_BANCO = :codigo_banco"});
  Declara(
      Q_EmpresaLocal,
      {.Sql = "SELECT cgc, razao_social, tipo_pessoa FROM norva_fis.empresa WHERE codigo_empresa = :codigo_empresa"});
  // Q_Grid gets its fields here by hand; their names are those of the three columns selected by
  // SQL_Boleto.
  AddFields(Q_Grid, {{.Name = "DESCRICAO_CAMPO", .Type = ftString, .Size = 60},
                     {.Name = "VALOR_CAMPO", .Type = ftString, .Size = 60},
                     {.Name = "NOME_CAMPO", .Type = ftString, .Size = 30}});
  Q_Grid.BeforeInsert = Bind(this, &F::Q_GridBeforeInsert);
  Q_Grid.BeforeScroll = Bind(this, &F::Q_GridBeforeScroll);
  Q_Grid.AfterScroll = Bind(this, &F::Q_GridAfterScroll);

  AddToolButtons(
      this, ToolBar1, {.Width = 150, .Height = 38, .Left = 160},
      {{&B_AtualizaCadForn, "B_AtualizaCadForn", "&Atualizar Fornecedor", Bind(this, &F::B_AtualizaCadFornClick),
        "Atualizar dados de conta corrente no cadastro do fornecedor"},
       {&B_Leitor, "B_Leitor", "&Leitor", Bind(this, &F::B_LeitorClick),
        "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"}});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 40});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 12, 90, 16}, .Caption = "Banco Pagador"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = Panel1,
                          .Bounds = {100, 8, 60, 22},
                          .DataSource = DS_Titulo_Modalidade,
                          .DataField = "CODIGO_BANCO_MODALIDADE",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  SpeedButton6 = Add<TSpeedButton>(this, "SpeedButton6",
                                   {.Parent = Panel1,
                                    .Bounds = {162, 8, 22, 22},
                                    .Caption = "...",
                                    .Hint = "Pesquisa Banco",
                                    .OnClick = Bind(this, &F::SpeedButton6Click)});
  SpeedButton7 = Add<TSpeedButton>(this, "SpeedButton7",
                                   {.Parent = Panel1,
                                    .Bounds = {186, 8, 22, 22},
                                    .Caption = "+",
                                    .Hint = "Cadastrar Bancos",
                                    .OnClick = Bind(this, &F::SpeedButton7Click)});
  DBText1 = Add<TDBText>(this, "DBText1",
                         {.Parent = Panel1,
                          .Bounds = {214, 12, 330, 16},
                          .DataSource = DS_Titulo_Modalidade,
                          .DataField = "BANCO_MODALIDADE"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {560, 12, 40, 16}, .Caption = "Valor"});
  DBEdit1 = Add<TDBEdit>(
      this, "DBEdit1",
      {.Parent = Panel1, .Bounds = {604, 8, 120, 22}, .DataSource = DS_Titulo_Modalidade, .DataField = "VALOR"});

  PageControl1 = Add<TPageControl>(this, "PageControl1", {.Align = alClient});
  PageControl1->OnChange = Bind(this, &F::PageControl1Change);
  // The tabs come first: the choosers below take them as parents, and topo searches Abas for the
  // panel at the top of each.
  CriaAbas();
  CriaControlesPagForHSBC();
  CriaControlesListados();

  // The launch-form choosers, each on its tab.
  const auto topo = [&](TTabSheet* aba) -> TWinControl* {
    // A tab listed in Abas gives its top panel; one that is not listed serves as the parent
    // itself.
    for (TAbaBanco& a : Abas)
      if (a.Aba == aba) return a.Topo;
    return aba;
  };
  // These choosers are bound to the description of the launch form, not to its code, and their
  // items are fixed texts. Each has its own change handler.
  const auto escolha = [&](const char* nome, TTabSheet* aba, std::vector<std::string> itens,
                           void (F::*mudanca)(TObject*), TComboBoxStyle estilo) {
    TDBComboBox* c = Add<TDBComboBox>(this, nome,
                                      {.Parent = topo(aba),
                                       .Bounds = {140, 6, 460, 22},
                                       .DataSource = DS_Titulo_Modalidade,
                                       .DataField = "DESCRICAO_MODALIDADE",
                                       .Items = std::move(itens),
                                       .Style = estilo,
                                       .OnChange = Bind(this, mudanca)});
    return c;
  };
  DBComboBox1 = escolha("DBComboBox1", TabBradesco, ItensBradescoPagFor(), &F::DBComboBox1Change, csDropDown);
  // A csDropDown box also accepts typed text, unlike csDropDownList, and the two boxes of that
  // style share these key handlers.
  DBComboBox1->OnKeyDown = Bind(this, &F::DBComboBox1KeyDown);
  DBComboBox1->OnKeyPress = Bind(this, &F::DBComboBox1KeyPress);
  DBComboBox2 = escolha("DBComboBox2", TabHSBC, ItensHSBC(), &F::DBComboBox2Change, csDropDown);
  DBComboBox2->OnKeyDown = Bind(this, &F::DBComboBox1KeyDown);
  DBComboBox2->OnKeyPress = Bind(this, &F::DBComboBox1KeyPress);
  dbFormaLancamento = escolha("dbFormaLancamento", TabBrasil, ItensBB(), &F::dbFormaLancamentoChange, csDropDownList);
  dbFormaLancamentoReal =
      escolha("dbFormaLancamentoReal", TabReal, ItensReal(), &F::dbFormaLancamentoRealChange, csDropDownList);
  dbFormaLancamentoUnb =
      escolha("dbFormaLancamentoUnb", TabUnibanco, ItensUnibanco(), &F::dbFormaLancamentoUnbChange, csDropDownList);
  dbFormaLancamentoCtb =
      escolha("dbFormaLancamentoCtb", TabCitibank, ItensCitibank(), &F::dbFormaLancamentoCtbChange, csDropDownList);
  dbFormaLancamentoItau =
      escolha("dbFormaLancamentoItau", TabItau, ItensItau(), &F::dbFormaLancamentoItauChange, csDropDownList);
  dbFormaLancamentoSantander = escolha("dbFormaLancamentoSantander", TabSantander, ItensSantander(),
                                       &F::dbFormaLancamentoSantanderChange, csDropDownList);
  DBCBFormaLancamentoBradesco = escolha("DBCBFormaLancamentoBradesco", TabBradescoCNAB240, ItensBradescoCnab240(),
                                        &F::DBCBFormaLancamentoBradescoChange, csDropDownList);
  // Unlike the fixed choosers, these store the code in MODALIDADE_PAGAMENTO and take their texts
  // from the list query, so one change handler serves them all. They show nothing useful until
  // that query is open for the paying bank.
  const auto listada = [&](const char* nome, TTabSheet* aba) {
    TDBLookupComboBox* c = Add<TDBLookupComboBox>(this, nome,
                                                  {.Parent = topo(aba),
                                                   .Bounds = {140, 6, 460, 22},
                                                   .DataSource = DS_Titulo_Modalidade,
                                                   .DataField = "MODALIDADE_PAGAMENTO"});
    c->SetListSource(&DS_ModalidadePagFor);
    c->SetKeyField("MODALIDADE_PAGAMENTO");
    c->SetListField("DESCRICAO_MODALIDADE");
    c->OnChange = Bind(this, &F::ModalidadeListadaChange);
    return c;
  };
  cmbBanrisulModalidade = listada("cmbBanrisulModalidade", tabBanrisul);
  cmbSafraModalidade = listada("cmbSafraModalidade", tabSafra);
  cmbSofisaModalidade = listada("cmbSofisaModalidade", tabSofisa);
  DBLkC_ModalidadeSicoob = listada("DBLkC_ModalidadeSicoob", TbSSicoob);

  // The panel is looked up by name and may be null, which is why FormShow tests the pointer before
  // hiding it.
  pnlPagadorItau = static_cast<TPanel*>(FindComponent("pnlPagadorSacadorItau"));
  pnlObservacaoSantander = Add<TPanel>(this, "pnlObservacaoSantander", {.Parent = TabSantander});
  Add<TLabel>(this, "lblObservacaoSantander",
              {.Parent = pnlObservacaoSantander, .Caption = "Observação Pagamento Eletrônico"});
  // Bound to the title, not to the modality row, and therefore read-only here.
  Add<TDBEdit>(this, "edtObservacaoSantander",
               {.Parent = pnlObservacaoSantander,
                .ReadOnly = true,
                .DataSource = DS_TituloPagar,
                .DataField = "OBSERVACAO_PAGFOR"});
  TTabSheet* creditoBanrisul = static_cast<TTabSheet*>(FindComponent("tabBanrisulContaCorrente"));
  // Beside the service lookups, so that the PIX panel below stays on the page.
  rgpBanrisulCamaraCompensacao = Add<TDBRadioGroup>(this, "rgpBanrisulCamaraCompensacao",
                                                    {.Parent = Find<TWinControl>("pnlServicocmbBanrisulFinalidadeDoc"),
                                                     .Bounds = {584, 0, 290, 52},
                                                     .Caption = "Câmara de Compensação",
                                                     .DataSource = DS_Titulo_Modalidade,
                                                     .DataField = "CODIGO_COMPENSACAO",
                                                     .Items = {"DOC", "TED", "PIX"},
                                                     .OnClick = Bind(this, &F::rgpBanrisulCamaraCompensacaoClick)});
  // The values pair with the items by position: DOC stores 700, TED 018 and PIX 009. Grava relies
  // on PIX being at index 2, so a change of order must be made in all three places.
  rgpBanrisulCamaraCompensacao->SetValues(TStringList({"700", "018", "009"}));
  rgpBanrisulCamaraCompensacao->SetColumns(3);
  pnlBanrisulPix = Add<TPanel>(this, "pnlBanrisulPix", {.Parent = creditoBanrisul});
  // The two PIX radio groups used just below must exist by the time their columns are set, so this
  // call cannot move down.
  CriaControlesPix();
  // Banrisul's PIX choices share the credit page: in rows they stay on it.
  ckb_Banrisul_tipo_chave_pix->SetColumns(5);
  ckb_Banrisul_tipo_conta_pix->SetColumns(3);
  LigaBancosFornecedor();
  LigaLeitor();
  LigaFavorecidos();
}

void F::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // The SQL texts are prepared once per form, after the inherited creation.
  SQL_TipoDocUnb = MontaSQLTipoDocUnb();
  SQL_FilialCitiBank = MontaSQLFilialCitiBank();
  // A select on DUAL that yields exactly one row, with marks standing in the quotes where the
  // values go.
  SQL_Boleto =
      " SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO,         '/*VALOR_CAMPO*/' VALOR_CAMPO, "
      "        '/*NOME_CAMPO*/' NOME_CAMPO    FROM DUAL ";
}

// --- helpers -----------------------------------------------------------------------------

TField& F::Campo(const char* nome) const { return DS_Titulo_Modalidade->DataSet()->FieldByName(nome); }

// A column of the current title; Null when the list's query does not carry it.
Variant F::CampoTitulo(const char* nome) const {
  if (!DS_TituloPagar || !DS_TituloPagar->DataSet()) return {};
  // FindField answers null for an absent column where FieldByName would raise, so a title list
  // with fewer columns still works and callers must expect a null Variant.
  TField* campo = DS_TituloPagar->DataSet()->FindField(nome);
  return campo ? campo->Value() : Variant();
}

// Fields of the row may be written in these two states; DBEdit2Exit asks this before it proposes a
// bank or sets the bank's name.
bool F::Editando() const {
  const TDataSetState s = DS_Titulo_Modalidade->DataSet()->State();
  return s == dsEdit || s == dsInsert;
}
// False while FormShow resets the choosers and while the row's data set is missing or closed, so
// that changes made by code are not mistaken for the clerk's.
bool F::RespondeAoClerk() const {
  return !mostrando_ && DS_Titulo_Modalidade && DS_Titulo_Modalidade->DataSet() &&
         DS_Titulo_Modalidade->DataSet()->Active();
}

bool F::Inserindo() const { return DS_Titulo_Modalidade->DataSet()->State() == dsInsert; }

// Answers 0 when there is no data set, it is closed or the column is null, so callers can compare
// codes without testing for null themselves.
int F::BancoModalidade() const {
  TDataSet* q = DS_Titulo_Modalidade->DataSet();
  if (!q || !q->Active()) return 0;
  TField& f = q->FieldByName("CODIGO_BANCO_MODALIDADE");
  return f.IsNull() ? 0 : static_cast<int>(f.AsFloat());
}

std::string F::Modalidade() const { return Campo("MODALIDADE_PAGAMENTO").AsString(); }

// Bank 237 has two layouts and is told apart by leiaute_pagfor: exactly "CNAB 240" takes the entry
// with Cnab240 set, any other text, even an empty one, takes the other. For the remaining banks
// the code alone decides. The result is null when no entry fits, and it points into Abas, so it is
// valid only while that list is not rebuilt.
TAbaBanco* F::AbaAtual() {
  const int banco = BancoModalidade();
  for (TAbaBanco& a : Abas)
    if (a.Banco == banco && (banco != 237 || a.Cnab240 == (leiaute_pagfor == "CNAB 240"))) return &a;
  return nullptr;
}

// Same choice as AbaAtual, made among the slip pages; a bank without one gives null.
TPaginaBoleto* F::PaginaBoletoAtual() {
  const int banco = BancoModalidade();
  for (TPaginaBoleto& p : PaginasBoleto)
    if (p.Banco == banco && (banco != 237 || p.Cnab240 == (leiaute_pagfor == "CNAB 240"))) return &p;
  return nullptr;
}

TPaginaContas* F::PaginaContasAtual() {
  const int banco = BancoModalidade();
  // Bank 237 has an accounts page only in the CNAB 240 layout, so here the other layout ends the
  // search instead of choosing a second entry.
  if (banco == 237 && leiaute_pagfor != "CNAB 240") return nullptr;
  for (TPaginaContas& p : PaginasContas)
    if (p.Banco == banco) return &p;
  return nullptr;
}

void F::LimpaCodigoINSS() {
  Campo("CODIGO_PARAMETRO_PAG_INSS").Clear();
  Campo("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
}

// Empties branch, account and their digits but leaves the supplier's bank, which FormShow clears
// separately.
void F::LimpaConta() {
  for (const char* c : {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                        "DIGITO_CONTA_FORNECEDOR"})
    Campo(c).Clear();
}

// --- show --------------------------------------------------------------------------------

void F::FormShow(TObject* Sender) {
  FirstTabField = DBEdit2;
  // Set before the inherited FormShow, so that it already finds the query of the linked form;
  // without a linked form MainTable is left as it was.
  if (F_Titulo_Pagar_Detalhe_Fontes) MainTable = &F_Titulo_Pagar_Detalhe_Fontes->ModalidadeQuery();
  B_Novo->SetEnabled(true);
  TDataSet& q = *DS_Titulo_Modalidade->DataSet();
  // Read before MostraTabBanco, which needs it for bank 237. A row not in edit keeps the layout
  // last set, for instance by DBEdit2Exit.
  if (q.State() == dsEdit) leiaute_pagfor = Trim(q.FieldByName("LEIAUTE_PAGFOR").AsString());
  if (pnlPagadorItau) pnlPagadorItau->SetVisible(false);
  MostraTabBanco();
  q.DisableControls();
  q.EnableControls();  // the documents' masks set, the edits show them
  TF_DetailGrid2::FormShow(Sender);
  Q_Grid.Close();
  // From here to the reset below, handlers that ask RespondeAoClerk do nothing; otherwise setting
  // an index would act on the row as if the clerk had chosen it.
  mostrando_ = true;
  for (TPaginaBoleto& p : PaginasBoleto) {
    p.CodigoBarra->SetText("");
    // The first layout is preselected except for these three banks, whose chooser is left alone.
    if (p.Banco != 41 && p.Banco != 422 && p.Banco != 637) p.Layout->SetItemIndex(0);
    p.LabelCodigo->SetCaption("Código de Barra");
  }
  for (TPaginaContas& p : PaginasContas)
    if (p.Banco != 41 && p.Banco != 637) p.Layout->SetItemIndex(0);
  mostrando_ = false;
  TabsAoMostrar();
  // The tab is picked by position, so this line depends on the order in which Abas was filled.
  if (TTabSheet* pix = Abas[4].Pagina[static_cast<size_t>(TPagina::Pix)]) pix->SetTabVisible(false);
  AplicaFormaLancamentoBB();
  ConfiguraCamposModalidade();
  // A new row takes the supplier's registered bank and account as defaults. Only blank columns are
  // filled, so a value already on the row wins, and each column has its own try, so one failed
  // lookup does not cost the others.
  if (Inserindo()) {
    const Variant fornecedor = CampoTitulo("CODIGO_FORNECEDOR");
    const std::pair<const char*, const char*> colunas[] = {{"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
                                                           {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente"},
                                                           {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
                                                           {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
                                                           {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
    for (const auto& [coluna, cadastro] : colunas) {
      try {
        if (Campo(coluna).IsNull() || Campo(coluna).AsString().empty())
          Campo(coluna).SetValue(BuscaCampo("NORVA_MAT.Fornecedor", cadastro, "Codigo_Fornecedor", "", fornecedor));
      } catch (const Exception&) {
        // A default that cannot be read leaves the column empty.
      }
    }
  }
  const std::string modalidade = Modalidade();
  // Runs after the defaults, so an account just filled in is removed again when the row is paid by
  // one of these forms. Modality 45 drops the account and PIX_QRCODE and keeps the key; 47 in edit
  // drops the account and the key and keeps PIX_QRCODE. A new row with 47 is left untouched.
  if (modalidade == "45" || (modalidade == "47" && q.State() == dsEdit)) {
    Campo("CODIGO_BANCO_FORNECEDOR").Clear();
    Campo("BANCO_CREDITO").Clear();
    LimpaConta();
    if (modalidade == "45")
      Campo("PIX_QRCODE").Clear();
    else {
      Campo("TIPO_CHAVE").Clear();
      Campo("CHAVE_PIX").Clear();
    }
  }
  const Variant favorecido = CampoTitulo("CODIGO_FAVORECIDO");
  // A null or zero code means that the supplier is the payee. With a favoured party the account on
  // screen is not the supplier's, so copying it to the supplier's registration is disabled.
  const bool temFavorecido = !favorecido.IsNull() && favorecido.AsFloat() > 0;
  B_AtualizaCadForn->SetEnabled(!temFavorecido);
  ConfiguraLeitorCodBar();
  const bool fechada = F_Titulo_Pagar_Detalhe_Fontes && F_Titulo_Pagar_Detalhe_Fontes->NotaEntradaFechada();
  // Comes after the buttons were enabled above, because a closed entry note overrides them: the
  // tabs, the bank, its searches and the save all go dead.
  if (fechada) {
    HabilitaControles(PageControl1, false);
    for (TControl* c : std::initializer_list<TControl*>{DBEdit2, SpeedButton6, SpeedButton7, B_Novo, B_Grava,
                                                        B_AtualizaCadForn, B_Leitor})
      c->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
  } else {
    DBEdit2->SetReadOnly(false);
    DBEdit2->SetEnabled(true);
    SpeedButton6->SetEnabled(true);
    SpeedButton7->SetEnabled(true);
    B_Grava->SetEnabled(true);
    B_Leitor->SetEnabled(true);
  }
  BloqueiaFavorecido(temFavorecido);
  // Taken last, so it holds the supplier's bank after the defaults and clearings above, with 0 for
  // none.
  NovoCodBanco = Campo("CODIGO_BANCO_FORNECEDOR").IsNull() ? 0 : Campo("CODIGO_BANCO_FORNECEDOR").AsFloat();
}

// With a favoured party other than the supplier, the payee and its account come from the
// title: their edits and the supplier-bank searches are locked.
void F::BloqueiaFavorecido(bool bloqueia) {
  static const std::set<std::string> colunas{
      "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
      "DIGITO_CONTA_FORNECEDOR", "RAZAO_SOCIAL_FAVORECIDO",   "CNPJ_CPF_FAVORECIDO"};
  // The controls are found by the column they edit rather than by name, which covers the copies on
  // every bank's tab. Edits on the title's data source are passed over even if their column has
  // the same name.
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* c = Components(i);
    if (auto* e = dynamic_cast<TDBEdit*>(c);
        e && e->DataSource() == DS_Titulo_Modalidade && colunas.count(UpperCase(e->DataField()))) {
      // The lock works one way: called with false, the method changes nothing.
      if (bloqueia) {
        e->SetReadOnly(true);
        e->SetColor(clBtnFace);
      }
    } else if (auto* r = dynamic_cast<TDBRadioGroup*>(c);
               r && bloqueia && UpperCase(r->DataField()) == "TIPO_PESSOA_FAVORECIDO") {
      r->SetReadOnly(true);
    }
  }
  if (bloqueia)
    for (TAbaBanco& a : Abas)
      if (a.BuscaBancoCredito) a.BuscaBancoCredito->SetEnabled(false);
}

// Shows the tab of the current bank and layout and hides the others; with no open data set, all
// are hidden. It must be called again whenever the bank or leiaute_pagfor changes.
void F::MostraTabBanco() {
  TDataSet* q = DS_Titulo_Modalidade->DataSet();
  const bool aberto = q && q->Active();
  const int banco = aberto ? BancoModalidade() : 0;
  for (TAbaBanco& a : Abas)
    a.Aba->SetTabVisible(aberto && a.Banco == banco && (banco != 237 || a.Cnab240 == (leiaute_pagfor == "CNAB 240")));
  if (TAbaBanco* a = AbaAtual(); a && aberto) PageControl1->SetActivePage(a->Aba);
  // Emptied before the lists are opened, so that nothing collected for the previous bank remains.
  V_ModalidadePagamento.clear();
  // For these four banks the lookup lists have to be opened before ConfiguraCamposModalidade sets
  // up the fields.
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756) AbreListasBanco();
  ConfiguraCamposModalidade();
}

void F::PageControl1Change(TObject*) { ConfiguraCamposModalidade(); }

// --- paying bank -------------------------------------------------------------------------

void F::SpeedButton6Click(TObject*) {
  DBEdit2->SetFocus();
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant banco = Pesquisa(pesquisa,
                                 "SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\"\n"
                                 "  FROM Norva_Fin.Banco\n"
                                 " WHERE REMESSA_PAGAMENTO_ELETRONICO is not null and Nome like :wordsearch ",
                                 {.ResultField = 2, .WordSearch = true});
  // Leaving the search without a choice keeps the bank as it is.
  if (banco.IsNull()) return;
  DS_Titulo_Modalidade->DataSet()->Edit();
  Campo("CODIGO_BANCO_MODALIDADE").SetValue(banco);
  // Called directly because a value set by code does not fire the edit's exit event; without it
  // the layout and the tab would still be those of the old bank.
  DBEdit2Exit(DBEdit2);
}

// The bank list, for the clerk to register a bank; nothing is looked up again afterwards.
void F::SpeedButton7Click(TObject*) {
  ComponentPtr<TF_Banco> bancos = MakeComponent<TF_Banco>(this);
  bancos->ShowModal();
}

void F::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  // Goes through the button's own click, so the keyboard search ends in DBEdit2Exit as well.
  if (Key == 114) SpeedButton6->Click();
}

// The supplier's bank proposed for the row: the one stored for this modality, else the
// supplier's, else that of the first active account of the supplier's entity.
void F::PropoeBancoFornecedor(bool substitui) {
  // MAX and MIN keep each subselect to one row, however many accounts the supplier has, and yield
  // null over no rows, which lets COALESCE move on to the next source. With several active
  // accounts the lowest bank code is taken.
  auto proposta = NovaConsulta(
      "SELECT COALESCE((SELECT MAX(M.CODIGO_BANCO_FORNECEDOR) FROM NORVA_FIN.TITULO_PAGAR_MODALIDADE M"
      "                  WHERE M.ID_TITULO_PAGAR_MODALIDADE = CAST(:titulo_modalidade AS NUMERIC)),"
      "                F.CODIGO_BANCO,"
      "                (SELECT MIN(C.CODIGO_BANCO) FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE C"
      "                  WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1)) CODIGO_BANCO"
      "  FROM NORVA_FIN.TITULO_PAGAR T"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
      " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:titulo AS NUMERIC)");
  proposta->ParamByName("titulo_modalidade").SetAsString(Campo("ID_TITULO_PAGAR_MODALIDADE").AsString());
  proposta->ParamByName("titulo").SetAsString(Campo("SEQUENCIAL_TITULO_PAGAR").AsString());
  proposta->Open();
  if (proposta->IsEmpty() || proposta->FieldByName("CODIGO_BANCO").IsNull()) return;
  TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
  if (banco.ReadOnly) return;
  // With substitui the proposal replaces what is there; without it only a blank bank is filled.
  // DBEdit2Exit passes true for a row in edit and false for a new one.
  if (substitui || banco.IsNull() || banco.AsString().empty())
    banco.SetAsString(proposta->FieldByName("CODIGO_BANCO").AsString());
  // The name is looked up from the value now on the row, so it matches the code even when the
  // proposal was not used.
  Campo("BANCO_CREDITO").SetValue(BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value()));
}

void F::DBEdit2Exit(TObject*) {
  TField& banco = Campo("CODIGO_BANCO_MODALIDADE");
  // No bank chosen: the tabs are refreshed and nothing is looked up, so leaving the edit blank
  // gives no message.
  if (banco.IsNull() || banco.AsFloat() == 0) {
    MostraTabBanco();
    return;
  }
  if (Editando()) PropoeBancoFornecedor(!Inserindo());
  const Variant nome = BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO",
                                  " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ", banco.Value());
  const Variant leiaute = BuscaCampo("NORVA_FIN.BANCO", "LEIAUTE_PAGFOR", "CODIGO_BANCO",
                                     " REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ", banco.Value());
  if (Editando()) Campo("BANCO_MODALIDADE").SetValue(nome);
  // Must be set before MostraTabBanco at the end, which reads it to choose between the two tabs of
  // bank 237.
  leiaute_pagfor = leiaute.IsNull() ? std::string() : leiaute.AsString();
  // An unknown bank, one without electronic payment and one with no layout registered all end here
  // with the same message. The tabs are hidden so that nothing can be entered for that bank, and
  // Abort stops the exit without a second message.
  if (Trim(leiaute_pagfor).empty()) {
    MessageDlg("Banco não Localizado! Por favor, verifique!", mtError, {mbOK});
    for (TAbaBanco& a : Abas) a.Aba->SetTabVisible(false);
    Abort();
  }
  MostraTabBanco();
}

// --- save --------------------------------------------------------------------------------

void F::B_GravaClick(TObject* Sender) { TF_DetailGrid2::B_GravaClick(Sender); }

void F::Grava() {
  // The checks below apply to this bank alone; rows of other banks go straight to the inherited
  // save.
  if (BancoModalidade() == 41) {
    const std::string modalidade = Modalidade();
    const bool pix = !modalidade.empty() && std::string("45").find(modalidade) != std::string::npos;
    // Does not return: Abort raises after the message, so the inherited Grava is not reached and
    // the row stays unsaved.
    const auto recusa = [&](const char* texto) {
      Application->MessageBox(texto, ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
      Abort();
    };
    // Index 2 is the PIX item of the clearing-house group, which goes only with a PIX launch form.
    if (rgpBanrisulCamaraCompensacao->ItemIndex() == 2 && !pix)
      recusa("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
    if (pix) {
      const std::string tipo = Campo("TIPO_CHAVE").AsString();
      // Both the radio group and the stored column are tested, so a type held by the row but not
      // offered by the group is refused too.
      if (ckb_Banrisul_tipo_chave_pix->ItemIndex() < 0 || tipo.empty())
        recusa(
            "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
            "prenchido! Por favor verifique");
      // Key type 05 is the one that may go without a key: with "05" a blank CHAVE_PIX passes, with
      // any other type it is refused. Spaces count as blank.
      if (tipo != "05" && Trim(Campo("CHAVE_PIX").AsString()).empty())
        recusa(
            "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" "
            "prenchido! Por favor verifique");
    }
  }
  TF_DetailGrid2::Grava();
}

// --- supplier registration ---------------------------------------------------------------

void F::B_AtualizaCadFornClick(TObject*) {
  if (Application->MessageBox("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                              "cadastro do fornecedor?",
                              Caption(), MB_ICONINFORMATION | MB_YESNO) != IDYES)
    return;
  try {
    const int banco = BancoModalidade();
    const std::string modalidade = Modalidade();
    // Only these banks with modality 45 or 47 write the PIX key, leaving the supplier's account
    // untouched. Bank 341 with 45 updates the key and its type; 341 with another modality, or
    // another bank with 45, updates bank, branch and account instead.
    const bool bancoPix = banco == 341 || banco == 237 || banco == 41 || banco == 637;
    if (!bancoPix || (modalidade != "45" && modalidade != "47")) {
      AtualizaContaFornecedor();
      Application->MessageBox("Dados atualizados!", Caption(), MB_ICONWARNING | MB_OK);
    } else {
      auto atualiza = NovaConsulta(
          "UPDATE /*PRG #6018 */ norva_mat.fornecedor    SET tipo_chave = :tipo_chave, chave_pix = :chave_pix"
          "  WHERE codigo_fornecedor = :codigo_fornecedor");
      atualiza->ParamByName("tipo_chave").SetAsString(Campo("TIPO_CHAVE").AsString());
      atualiza->ParamByName("chave_pix").SetAsString(Campo("CHAVE_PIX").AsString());
      atualiza->ParamByName("codigo_fornecedor").SetValue(CampoTitulo("CODIGO_FORNECEDOR"));
      atualiza->ExecSQL();
    }
  } catch (const EAbort&) {
    // Let through unchanged, so that a deliberate Abort is not reported as a failed update.
    throw;
  } catch (...) {
    // Database errors and the conversion error thrown by AtualizaContaFornecedor both end in this
    // one message; Abort then ends the click without showing the original text.
    Application->MessageBox("Não foi possível atualizar os dados no cad. do forncedor!", Caption(),
                            MB_ICONWARNING | MB_OK);
    Abort();
  }
}

// Overwrites all five bank columns of the supplier, so a column blank on the row is blanked in the
// registration as well. Without a supplier code the WHERE matches no row and nothing changes.
void F::AtualizaContaFornecedor() {
  auto atualiza = NovaConsulta(
      "UPDATE /*PRG #6018 */ norva_mat.fornecedor "
      "   SET codigo_banco = :codigo_banco, codigo_agencia = :codigo_agencia, digito_agencia = :digito_agencia,"
      "       conta_corrente = :conta_corrente, digito_conta_corrente = :digito_conta_corrente"
      " WHERE codigo_fornecedor = :codigo_fornecedor");
  atualiza->ParamByName("codigo_banco").SetAsString(Campo("CODIGO_BANCO_FORNECEDOR").AsString());
  // Branch and account go as numbers: a text that is not one fails the update.
  const auto numero = [&](const char* coluna) {
    // Surrounding spaces are dropped and a blank text becomes null. "00123" goes as the number
    // 123, while "12-3" throws because of the dash, before anything is written.
    const std::string texto = Trim(Campo(coluna).AsString());
    if (texto.empty()) return Variant();
    if (texto.find_first_not_of("0123456789") != std::string::npos)
      throw EConvertError("'" + texto + "' não é um valor numérico válido");
    return Variant(StrToFloat(texto));
  };
  atualiza->ParamByName("codigo_agencia").SetValue(numero("CODIGO_AGENCIA_FORNECEDOR"));
  // The check digits go as text, so one that is a letter is not refused here.
  atualiza->ParamByName("digito_agencia").SetAsString(Campo("DIGITO_AGENCIA_FORNECEDOR").AsString());
  atualiza->ParamByName("conta_corrente").SetValue(numero("CONTA_CORRENTE_FORNECEDOR"));
  atualiza->ParamByName("digito_conta_corrente").SetAsString(Campo("DIGITO_CONTA_FORNECEDOR").AsString());
  atualiza->ParamByName("codigo_fornecedor").SetValue(CampoTitulo("CODIGO_FORNECEDOR"));
  atualiza->ExecSQL();
}
