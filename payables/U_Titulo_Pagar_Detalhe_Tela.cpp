// The detail form's declared part: the header, the twelve tabs and the print.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/ui/declare.h"

// Builds the header as a list of Add calls. Each one creates a control under its component name,
// with the form as first argument, and the result is kept in the member that the rules and
// handlers use later. Positions are relative to the parent, so Panel1 has to be created before
// anything placed on it.
void TF_Titulo_Pagar_Detalhe::DeclaraCabecalho() {
  using F = TF_Titulo_Pagar_Detalhe;
  // DS_TituloPagar is itself a pointer, unlike the other sources, which are passed by address. It
  // has to be set before this method runs, because its value is copied into every bound control
  // below.
  TDataSource* ds = DS_TituloPagar;
  // One key handler serves the code fields that have a picker beside them. Each field gets its own
  // copy of the binding, and CampoKeyDown has to tell from its arguments which field the key was
  // pressed in.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  // The height has to hold the lowest child: RG_Origem starts at 90 and is 66 high, so it ends at
  // 156 of 160. RegraE15 closes the header through this panel, so a control placed elsewhere would
  // escape that call.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 160});
  Label31 = Add<TLabel>(this, "Label31", {.Parent = Panel1, .Bounds = {8, 4, 60, 16}, .Caption = "Chave"});
  // The key is for display: the field is disabled and painted in the button colour from the start,
  // and none of the rules E1 to E19 whose body is in these sources opens it by name.
  DBEdit6 = Add<TDBEdit>(this, "DBEdit6",
                         {.Parent = Panel1,
                          .Bounds = {8, 20, 70, 22},
                          .Enabled = false,
                          .Color = clBtnFace,
                          .DataSource = ds,
                          .DataField = "SEQUENCIAL_TITULO_PAGAR"});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {86, 4, 60, 16}, .Caption = "Empresa"});
  // Sets the pattern for the coded fields of the header: an edit for the code, a button for the
  // picker, then a text for the description. The edit ends at 126, the button runs from 127 to 149
  // and the text begins at 152. The rules that close such a field name the button as well, since
  // disabling the edit does not disable it.
  DBEdit20 = Add<TDBEdit>(this, "DBEdit20",
                          {.Parent = Panel1,
                           .Bounds = {86, 20, 40, 22},
                           .DataSource = ds,
                           .DataField = "CODIGO_EMPRESA",
                           .OnExit = Bind(this, &F::DBEdit20Exit),
                           .OnKeyDown = f3});
  b_Empresa = Add<TSpeedButton>(
      this, "b_Empresa",
      {.Parent = Panel1, .Bounds = {127, 20, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_EmpresaClick)});
  // The description is a column of the same title record, not a lookup done by the control. It
  // changes when the dataset's own field changes, so the code that writes the company has to see
  // to the name too.
  DBText20 = Add<TDBText>(
      this, "DBText20",
      {.Parent = Panel1, .Bounds = {152, 24, 270, 16}, .DataSource = ds, .DataField = "RAZAO_SOCIAL_EMPRESA"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {426, 4, 100, 16}, .Caption = "Local Cobrança"});
  // The collection place holds a company code of its own, separate from CODIGO_EMPRESA. Several
  // rules decide about this field and B_Local together, E1, E3 and E4 among them, and the last one
  // to speak wins.
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13",
                          {.Parent = Panel1,
                           .Bounds = {426, 20, 40, 22},
                           .DataSource = ds,
                           .DataField = "CODIGO_EMPRESA_LOCAL",
                           .OnExit = Bind(this, &F::DBEdit13Exit),
                           .OnKeyDown = f3});
  B_Local = Add<TSpeedButton>(
      this, "B_Local",
      {.Parent = Panel1, .Bounds = {467, 20, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_LocalClick)});
  DBText13 = Add<TDBText>(
      this, "DBText13",
      {.Parent = Panel1, .Bounds = {492, 24, 270, 16}, .DataSource = ds, .DataField = "RAZAO_SOCIAL_LOCAL"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {766, 4, 60, 16}, .Caption = "Espécie"});
  DBEdit15 = Add<TDBEdit>(this, "DBEdit15",
                          {.Parent = Panel1,
                           .Bounds = {766, 20, 50, 22},
                           .DataSource = ds,
                           .DataField = "CODIGO_ESPECIE",
                           .OnExit = Bind(this, &F::DBEdit15Exit),
                           .OnKeyDown = f3});
  B_Especie = Add<TSpeedButton>(
      this, "B_Especie",
      {.Parent = Panel1, .Bounds = {817, 20, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::B_EspecieClick)});
  DBText15 = Add<TDBText>(
      this, "DBText15",
      {.Parent = Panel1, .Bounds = {842, 24, 160, 16}, .DataSource = ds, .DataField = "DESCRICAO_ESPECIE_TITULO"});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = Panel1, .Bounds = {1006, 4, 60, 16}, .Caption = "Número"});
  // A typed number with no picker, hence no key handler. It is the one field of the closed group
  // in E1 that an approved title keeps open, though E3 may still close it afterwards.
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = Panel1,
                          .Bounds = {1006, 20, 110, 22},
                          .DataSource = ds,
                          .DataField = "NUMERO_TITULO",
                          .OnExit = Bind(this, &F::DBEdit1Exit)});
  Label5 = Add<TLabel>(this, "Label5", {.Parent = Panel1, .Bounds = {8, 48, 80, 16}, .Caption = "Fornecedor"});
  // Contracts depend on this code: the search and the exit check of DBEdit18 both filter by the
  // supplier held in the record at that moment, not by the text on screen.
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = Panel1,
                          .Bounds = {8, 64, 70, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_FORNECEDOR",
                          .OnExit = Bind(this, &F::DBEdit2Exit),
                          .OnKeyDown = f3});
  b_Fornecedor = Add<TSpeedButton>(
      this, "b_Fornecedor",
      {.Parent = Panel1, .Bounds = {79, 64, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_FornecedorClick)});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = Panel1, .Bounds = {104, 68, 300, 16}, .DataSource = ds, .DataField = "RAZAO_SOCIAL_FORNECEDOR"});
  Label33 = Add<TLabel>(this, "Label33", {.Parent = Panel1, .Bounds = {410, 48, 60, 16}, .Caption = "CNPJ"});
  DBText3 =
      Add<TDBText>(this, "DBText3",
                   {.Parent = Panel1, .Bounds = {410, 68, 140, 16}, .DataSource = ds, .DataField = "CGC_FORNECEDOR"});
  // The label, the field and the button of the contract start hidden and are shown as one by
  // RG_OrigemChange. A fourth control for the contract would have to join the list there, or it
  // would stay on screen for other origins.
  Label40 = Add<TLabel>(this, "Label40",
                        {.Parent = Panel1, .Bounds = {565, 48, 60, 16}, .Caption = "Contrato", .Visible = false});
  DBEdit18 = Add<TDBEdit>(this, "DBEdit18",
                          {.Parent = Panel1,
                           .Bounds = {565, 64, 70, 22},
                           .Visible = false,
                           .DataSource = ds,
                           .DataField = "ID_CONTRATO",
                           .OnExit = Bind(this, &F::DBEdit18Exit),
                           .OnKeyDown = f3});
  B_Contrato = Add<TSpeedButton>(this, "B_Contrato",
                                 {.Parent = Panel1,
                                  .Bounds = {636, 64, 22, 22},
                                  .Caption = "...",
                                  .Visible = false,
                                  .OnClick = Bind(this, &F::B_ContratoClick)});
  // These three serve origin "C" and start hidden as well. Their row begins at 100, below the
  // contract's, which ends at 86, so the two groups do not cover each other. RG_OrigemChange sets
  // the same positions again, so a change made here alone is lost as soon as that handler runs on
  // a loaded title.
  lblDocumento = Add<TLabel>(
      this, "lblDocumento", {.Parent = Panel1, .Bounds = {565, 104, 55, 16}, .Caption = "Documento", .Visible = false});
  // Unlike DBEdit18, the document has no exit handler, so typed text is not compared with the
  // enrolments that b_MatriculaClick offers.
  dbdtDocumento = Add<TDBEdit>(this, "dbdtDocumento",
                               {.Parent = Panel1,
                                .Bounds = {622, 100, 74, 22},
                                .Visible = false,
                                .DataSource = ds,
                                .DataField = "DOCUMENTO",
                                .OnKeyDown = f3});
  b_Matricula = Add<TSpeedButton>(this, "b_Matricula",
                                  {.Parent = Panel1,
                                   .Bounds = {698, 99, 22, 22},
                                   .Caption = "...",
                                   .Visible = false,
                                   .OnClick = Bind(this, &F::b_MatriculaClick)});
  // No choices or stored values are given in this call, though the rules address the choices by
  // position: E12 uses index 2, while E14 and E16 leave only index 3. OnEnter is needed as much as
  // the click, since it records the index that a refused change goes back to.
  RG_Origem = Add<TDBRadioGroup>(this, "RG_Origem",
                                 {.Parent = Panel1,
                                  .Bounds = {8, 90, 550, 66},
                                  .Caption = "Origem",
                                  .DataSource = ds,
                                  .DataField = "ORIGEM",
                                  .OnEnter = Bind(this, &F::RG_OrigemEnter),
                                  .OnExit = Bind(this, &F::RG_OrigemExit)});
  // Attached after Add has returned, so nothing done while the group is created and bound can run
  // the click handler.
  RG_Origem->OnClick = Bind(this, &F::RG_OrigemClick);
  RG_Origem->SetColumns(4);
}

// Fills the first tab, and is called by DeclaraAbas once that tab exists. The parent is read from
// TabSheet1 on entry; called any earlier, every control here would be created without the sheet it
// belongs on.
void TF_Titulo_Pagar_Detalhe::DeclaraDocumento() {
  using F = TF_Titulo_Pagar_Detalhe;
  TDataSource* ds = DS_TituloPagar;
  TWinControl* p = TabSheet1;
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  // The helpers capture the locals by reference, which holds because they are used only inside
  // this method. None of them may be stored in an event. Labels are 90 wide unless a longer
  // caption asks for more, as "Vencimento Original" does with 118.
  auto rotulo = [&](const char* nome, const char* caption, int x, int y, int w = 90) {
    return Add<TLabel>(this, nome, {.Parent = p, .Bounds = {x, y, w, 16}, .Caption = caption});
  };
  // The exit handler comes by value and is moved into the control; passing {} leaves the event
  // empty, as for DESPESAS and NUMERO_TITULO_BANCO. The helper sets no key handler, so the fields
  // with a picker, DBEdit4 and DBEdit10, are written out in full instead.
  auto campo = [&](const char* nome, const char* coluna, int x, int y, int w, TNotifyEvent saida) {
    return Add<TDBEdit>(
        this, nome,
        {.Parent = p, .Bounds = {x, y, w, 22}, .DataSource = ds, .DataField = coluna, .OnExit = std::move(saida)});
  };
  // Date fields share one size, 100 by 22, so only the place is given. The third at x 234 ends at
  // 334, which leaves ten units before the currency field at 344.
  auto data = [&](const char* nome, const char* coluna, int x, int y, TNotifyEvent saida) {
    return Add<TDBDateEdit>(
        this, nome,
        {.Parent = p, .Bounds = {x, y, 100, 22}, .DataSource = ds, .DataField = coluna, .OnExit = std::move(saida)});
  };
  auto texto = [&](const char* nome, const char* coluna, int x, int y, int w) {
    return Add<TDBText>(this, nome, {.Parent = p, .Bounds = {x, y, w, 16}, .DataSource = ds, .DataField = coluna});
  };
  Label32 = rotulo("Label32", "Emissão", 8, 4);
  // No exit handler: the issue date is stored without a further step on leaving. Whether it can be
  // typed at all is settled last, by habilita_data_emissao.
  DBDateEdit1 = data("DBDateEdit1", "DATA_EMISSAO", 8, 20, {});
  Label7 = rotulo("Label7", "Vencimento Original", 116, 4, 118);
  // The original due date and the current one are separate columns, each with its own exit
  // handler. RegraE4 counts its days from the original date, so moving the current one does not
  // affect that rule.
  DBDateEdit2 = data("DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL", 116, 20, Bind(this, &F::DBDateEdit2Exit));
  Label8 = rotulo("Label8", "Vencimento", 234, 4);
  DBDateEdit3 = data("DBDateEdit3", "DATA_VENCIMENTO", 234, 20, Bind(this, &F::DBDateEdit3Exit));
  Label12 = rotulo("Label12", "Moeda", 344, 4);
  // RegraE5 closes this field and b_indice together once the title has payments. The description
  // beside it comes from DESCRICAO_INDICE in the same record.
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4",
                         {.Parent = p,
                          .Bounds = {344, 20, 40, 22},
                          .DataSource = ds,
                          .DataField = "CODIGO_INDICE",
                          .OnExit = Bind(this, &F::DBEdit4Exit),
                          .OnKeyDown = f3});
  b_indice = Add<TSpeedButton>(
      this, "b_indice",
      {.Parent = p, .Bounds = {385, 20, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_indiceClick)});
  DBText4 = texto("DBText4", "DESCRICAO_INDICE", 410, 24, 120);
  Label45 = rotulo("Label45", "Cotação Dia", 540, 4);
  DBText28 = texto("DBText28", "COTACAO_DIA", 540, 24, 140);
  Label9 = rotulo("Label9", "Valor", 8, 48);
  DBEdit7 = campo("DBEdit7", "VALOR", 8, 64, 100, Bind(this, &F::DBEdit7Exit));
  Label13 = rotulo("Label13", "Multa % / Valor", 116, 48);
  // The fine is held twice, as a percentage and as an amount, in neighbouring fields under one
  // label. Each half has its own exit handler, so a change to how one follows from the other has
  // to be looked at from both sides. The daily interest for late payment below is laid out the
  // same way.
  dbMultaPerc = campo("dbMultaPerc", "JUROS_MULTA", 116, 64, 45, Bind(this, &F::dbMultaPercExit));
  DBEdit8 = campo("DBEdit8", "MULTA", 163, 64, 70, Bind(this, &F::DBEdit8Exit));
  Label14 = rotulo("Label14", "Mora % / Diária", 240, 48);
  dbMoraPerc = campo("dbMoraPerc", "JUROS_MORA", 240, 64, 45, Bind(this, &F::dbMoraPercExit));
  DBEdit9 = campo("DBEdit9", "MORA_DIARIA", 287, 64, 70, Bind(this, &F::DBEdit9Exit));
  Label15 = rotulo("Label15", "Juros", 364, 48);
  DBEdit12 = campo("DBEdit12", "VALOR_JUROS", 364, 64, 80, Bind(this, &F::DBEdit12Exit));
  Label10 = rotulo("Label10", "Desconto", 452, 48);
  // The discount is read together with the sign in the combo beside it: the same number means a
  // percentage or an amount. The rules that close the discount therefore close DBComboBox1 too,
  // either by Habilita with its own colour or in the list given to Ativa.
  AdrockDBCalcEdit4 = campo("AdrockDBCalcEdit4", "DESCONTO", 452, 64, 80, Bind(this, &F::AdrockDBCalcEdit4Exit));
  DBComboBox1 = Add<TDBComboBox>(this, "DBComboBox1",
                                 {.Parent = p,
                                  .Bounds = {534, 64, 40, 22},
                                  .DataSource = ds,
                                  .DataField = "DESC_TIPO_DESCONTO",
                                  .OnExit = Bind(this, &F::DBComboBox1Exit)});
  // The field works with the sign itself and not with a position in the list, so these texts have
  // to match the values that DESC_TIPO_DESCONTO carries.
  DBComboBox1->SetItems(TStringList{"%", "$"});
  Label11 = rotulo("Label11", "Data Limite Desconto", 580, 48, 120);
  DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO", 580, 64, Bind(this, &F::DBDateEdit4Exit));
  Label16 = rotulo("Label16", "Desconto Diário", 8, 92);
  DBEdit16 = campo("DBEdit16", "DESCONTO_DIARIO", 8, 108, 80, Bind(this, &F::DBEdit16Exit));
  Label17 = rotulo("Label17", "Despesas", 104, 92);
  DBEdit14 = campo("DBEdit14", "DESPESAS", 104, 108, 80, {});
  Label18 = rotulo("Label18", "Taxa Boleto", 184, 92);
  dbEdtTaxaBoleto = campo("dbEdtTaxaBoleto", "TAXA_BOLETO", 184, 108, 80, Bind(this, &F::dbEdtTaxaBoletoExit));
  Label19 = rotulo("Label19", "Abatimento", 272, 92);
  DBText26 = texto("DBText26", "ABATIMENTO", 272, 112, 80);
  Label20 = rotulo("Label20", "Valor Atualizado", 360, 92);
  DBText7 = texto("DBText7", "VALOR_ATUALIZADO", 360, 112, 90);
  Label21 = rotulo("Label21", "Portador", 8, 136);
  // The bank is a code with a picker, so it needs the key handler that the campo helper does not
  // set. NOME_BANCO shows the name from the same record.
  DBEdit10 = Add<TDBEdit>(this, "DBEdit10",
                          {.Parent = p,
                           .Bounds = {8, 152, 50, 22},
                           .DataSource = ds,
                           .DataField = "CODIGO_BANCO",
                           .OnExit = Bind(this, &F::DBEdit10Exit),
                           .OnKeyDown = f3});
  b_Banco = Add<TSpeedButton>(
      this, "b_Banco",
      {.Parent = p, .Bounds = {59, 152, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_BancoClick)});
  DBText10 = texto("DBText10", "NOME_BANCO", 84, 156, 160);
  Label22 = rotulo("Label22", "Número Banco", 250, 136);
  DBEdit11 = campo("DBEdit11", "NUMERO_TITULO_BANCO", 250, 152, 120, {});
  // Starts hidden with both fields inside it, so showing or hiding this one panel is enough. The
  // positions of the two fields count from the panel's corner, not from the tab's.
  pnlFechamentoCambio =
      Add<TPanel>(this, "pnlFechamentoCambio",
                  {.Parent = p, .Bounds = {380, 132, 300, 46}, .Caption = "Fechamento Câmbio", .Visible = false});
  DBDateEdit5 = Add<TDBDateEdit>(this, "DBDateEdit5",
                                 {.Parent = pnlFechamentoCambio,
                                  .Bounds = {8, 20, 100, 22},
                                  .DataSource = ds,
                                  .DataField = "DATA_FECHAMENTO_CAMBIO"});
  // Leaves through DBEdit7Exit, the same handler as the title's value, so a change made there acts
  // on both fields.
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = pnlFechamentoCambio,
                          .Bounds = {116, 20, 100, 22},
                          .DataSource = ds,
                          .DataField = "VALOR_FECHAMENTO_CAMBIO",
                          .OnExit = Bind(this, &F::DBEdit7Exit)});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Parent = p, .Bounds = {690, 4, 300, 180}, .Caption = "Usuários"});
  // Names and columns on one side, member addresses on the other, matched by position alone. A new
  // entry needs both arrays extended at the same place and the size 8 raised in each; swapping two
  // lines in one of them would put a user's name where a date belongs.
  const std::array<std::pair<const char*, const char*>, 8> usuarios{{{"DBText30", "USUARIO_CRIACAO"},
                                                                     {"DBText31", "DATA_CRIACAO"},
                                                                     {"DBText32", "USUARIO_VISTO"},
                                                                     {"DBText33", "DATA_VISTO"},
                                                                     {"DBText34", "USUARIO_APROVACAO"},
                                                                     {"DBText35", "DATA_APROVACAO"},
                                                                     {"DBText36", "USUARIO_REDIRECIONAMENTO"},
                                                                     {"DBText37", "DATA_HORA_REDIRECIONAMENTO"}}};
  std::array<TDBText**, 8> textos{&DBText30, &DBText31, &DBText32, &DBText33,
                                  &DBText34, &DBText35, &DBText36, &DBText37};
  // Two columns and four rows, with the user on the left and the date on the right. Entry 5,
  // DATA_APROVACAO, has remainder 1 and row 2: x is 8 + 130 = 138, y is 20 + 76 = 96, and the
  // width is 155 against 125 on the left. The assignment writes through the stored address into
  // the form's own member.
  for (std::size_t i = 0; i < usuarios.size(); ++i)
    *textos[i] = Add<TDBText>(this, usuarios[i].first,
                              {.Parent = GroupBox1,
                               .Bounds = {8 + static_cast<int>(i % 2) * 130, 20 + static_cast<int>(i / 2) * 38,
                                          125 + static_cast<int>(i % 2) * 30, 16},
                               .DataSource = ds,
                               .DataField = usuarios[i].second});
  // A second page control inside the first tab. Its sheets get both a parent and a SetPageControl
  // call, as the main tabs do in DeclaraAbas.
  pgcObservacao = Add<TPageControl>(this, "pgcObservacao", {.Parent = p, .Bounds = {8, 184, 920, 110}});
  tsObservacao = Add<TTabSheet>(this, "tsObservacao", {.Parent = pgcObservacao, .Caption = "Observação"});
  tsObservacao->SetPageControl(pgcObservacao);
  // Input stops at 1024 characters. The rules lock both memos mostly through their read-only flag,
  // so a long text can still be scrolled and copied on a closed title.
  edmObservacao = Add<TDBMemo>(
      this, "edmObservacao",
      {.Parent = tsObservacao, .Align = alClient, .MaxLength = 1024, .DataSource = ds, .DataField = "OBSERVACAO"});
  tsObservacaoPagEletronico = Add<TTabSheet>(this, "tsObservacaoPagEletronico",
                                             {.Parent = pgcObservacao, .Caption = "Observação Pagamento Eletrônico"});
  tsObservacaoPagEletronico->SetPageControl(pgcObservacao);
  // Limited to 40 characters, far fewer than the general observation, so text cannot simply be
  // moved from one to the other. For a payroll title this is the one field that RegraE10 opens
  // again.
  edmObservacaoPagEletronico = Add<TDBMemo>(this, "edmObservacaoPagEletronico",
                                            {.Parent = tsObservacaoPagEletronico,
                                             .Align = alClient,
                                             .MaxLength = 40,
                                             .DataSource = ds,
                                             .DataField = "OBSERVACAO_PAGFOR"});
}

// Creates the sheets first and fills them afterwards, tab by tab. PageControl1 has to exist on
// entry. Panels that need no later access are kept in local pointers only, since the form given to
// Add is what holds them, while everything that the rules or handlers reach is stored in a member.
void TF_Titulo_Pagar_Detalhe::DeclaraAbas() {
  using F = TF_Titulo_Pagar_Detalhe;
  TDataSource* ds = DS_TituloPagar;
  // Sets the parent, which places the sheet, and then the page control, which makes it one of the
  // tabs. SetTabVisible, used for TabSheet6 by the origin handlers, acts on a tab created this
  // way.
  auto aba = [&](const char* nome, const char* caption) {
    TTabSheet* t = Add<TTabSheet>(this, nome, {.Parent = PageControl1, .Caption = caption});
    t->SetPageControl(PageControl1);
    return t;
  };
  // The grid takes the room that the panels aligned to the top, bottom or right of the same parent
  // leave free, so it needs no size. It is always read-only: rows are changed through the buttons
  // and menus, never in the cells.
  auto grade = [&](TWinControl* pai, const char* nome, TDataSource* fonte) {
    TDBGrid* g = Add<TDBGrid>(this, nome, {.Parent = pai, .Align = alClient, .ReadOnly = true});
    g->SetDataSource(fonte);
    return g;
  };
  // Gives a width but no position. It is used for the buttons of the right-hand panels, and the
  // handler is moved in, so every call has to bind a fresh one.
  auto botao = [&](TWinControl* pai, const char* nome, const char* caption, TNotifyEvent clique) {
    return Add<TButton>(this, nome, {.Parent = pai, .Width = 90, .Caption = caption, .OnClick = std::move(clique)});
  };
  // The calls stand in the order of the tabs, which does not follow the numbers in the names:
  // TabSheet4 comes before TabSheet3. Code that needs a tab should use its member and not count
  // positions.
  TabSheet1 = aba("TabSheet1", "Documento");
  TabSheet2 = aba("TabSheet2", "Distribuição Financeira");
  tbFavorecido = aba("tbFavorecido", "Favorecido");
  TabSheet4 = aba("TabSheet4", "Modalidade Pagamento");
  TabSheet3 = aba("TabSheet3", "Histórico Pagamento");
  TabSheet5 = aba("TabSheet5", "Ocorrências");
  tabAnexos = aba("tabAnexos", "Anexos");
  TabSheet6 = aba("TabSheet6", "Nota Entrada");
  TabSheet7 = aba("TabSheet7", "Histórico Cancelamento PagFor");
  tbs_Conversao = aba("tbs_Conversao", "Conversão");
  tabTitulosAdiantamento = aba("tabTitulosAdiantamento", "Títulos de Adiantamento");
  tbHistoricoCancelamentoBaixa = aba("tbHistoricoCancelamentoBaixa", "Hist. Cancelamento Baixa");
  // Has to come after TabSheet1 has been created, because the method takes that sheet as the
  // parent of all it adds.
  DeclaraDocumento();

  // Distribuição Financeira
  Panel12 = Add<TPanel>(this, "Panel12", {.Parent = TabSheet2, .Align = alTop, .Height = 30});
  Label43 = Add<TLabel>(this, "Label43", {.Parent = Panel12, .Bounds = {8, 8, 40, 16}, .Caption = "Tabela"});
  Edit2 = Add<TEdit>(this, "Edit2",
                     {.Parent = Panel12,
                      .Bounds = {50, 4, 60, 22},
                      .OnExit = Bind(this, &F::Edit2Exit),
                      .OnKeyDown = Bind(this, &F::CampoKeyDown)});
  SpeedButton4 = Add<TSpeedButton>(
      this, "SpeedButton4",
      {.Parent = Panel12, .Bounds = {111, 4, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::SpeedButton4Click)});
  Label44 = Add<TLabel>(this, "Label44", {.Parent = Panel12, .Bounds = {138, 8, 300, 16}, .Caption = ""});
  SpeedButton5 = Add<TSpeedButton>(this, "SpeedButton5",
                                   {.Parent = Panel12,
                                    .Bounds = {440, 4, 80, 22},
                                    .Caption = "Aplicar",
                                    .OnClick = Bind(this, &F::SpeedButton5Click)});
  Panel2 = Add<TPanel>(this, "Panel2", {.Parent = TabSheet2, .Align = alRight, .Width = 100});
  // The right to change the allocation closes these three buttons by name in DireitoDistribuicao.
  // The menu items have the same handlers but an enabled state of their own, so a disabled button
  // does not stop its menu entry; the handler behind them has to hold on its own.
  b_adiciona = botao(Panel2, "b_adiciona", "A&diciona", Bind(this, &F::b_adicionaClick));
  b_modifica = botao(Panel2, "b_modifica", "M&odifica", Bind(this, &F::b_modificaClick));
  b_exclui = botao(Panel2, "b_exclui", "E&xclui", Bind(this, &F::b_excluiClick));
  PopupMenu2 = Add<TPopupMenu>(this, "PopupMenu2");
  // The items are stored in members through the addresses given here, because
  // AtivaDesativaControle switches them one by one. The members are not set until this call is
  // done.
  AddMenuItems(this, PopupMenu2->Items(),
               {{&Adiciona1, "Adiciona1", "A&diciona", "", Bind(this, &F::b_adicionaClick)},
                {&Modifica1, "Modifica1", "M&odifica", "", Bind(this, &F::b_modificaClick)},
                {&Exclui1, "Exclui1", "E&xclui", "", Bind(this, &F::b_excluiClick)}});
  // The panel and the grid share one menu, so a right click beside the buttons gives the same
  // choices as one on a row.
  Panel2->SetPopupMenu(PopupMenu2);
  // Compares the title's value with what has been allocated. The value comes from the title
  // record, the other two figures from DS_Total_Custo, so that source has to be refreshed after a
  // change to the allocation or the line shows old sums.
  TPanel* rodapeCusto = Add<TPanel>(this, "Panel13", {.Parent = TabSheet2, .Align = alBottom, .Height = 24});
  Label46 = Add<TLabel>(this, "Label46", {.Parent = rodapeCusto, .Bounds = {8, 4, 90, 16}, .Caption = "Valor Título"});
  Add<TDBText>(this, "DBText45",
               {.Parent = rodapeCusto, .Bounds = {100, 4, 90, 16}, .DataSource = ds, .DataField = "VALOR"});
  Add<TLabel>(this, "Label48", {.Parent = rodapeCusto, .Bounds = {200, 4, 70, 16}, .Caption = "Distribuído"});
  DBText11 = Add<TDBText>(this, "DBText11",
                          {.Parent = rodapeCusto,
                           .Bounds = {272, 4, 90, 16},
                           .DataSource = &DS_Total_Custo,
                           .DataField = "VALOR_DISTRIBUIDO"});
  Add<TLabel>(this, "Label49", {.Parent = rodapeCusto, .Bounds = {372, 4, 80, 16}, .Caption = "A Distribuir"});
  DBText12 = Add<TDBText>(
      this, "DBText12",
      {.Parent = rodapeCusto, .Bounds = {454, 4, 90, 16}, .DataSource = &DS_Total_Custo, .DataField = "A_DISTRIBUIR"});
  DBGrid2 = grade(TabSheet2, "DBGrid2", &DS_Custo_Titulo_Pagar);
  DBGrid2->SetPopupMenu(PopupMenu2);
  // A double click goes straight to the handler of the modify button and does not look at whether
  // that button is enabled.
  DBGrid2->OnDblClick = Bind(this, &F::b_modificaClick);
  // The order matters beyond the looks: RegraE8 renames the column at index 2, here
  // DESCRICAO_EMPENHO, to "Conta Contábil" or "Empenho". New columns belong at the end, or the
  // index there has to move too.
  SetColumns(DBGrid2, {{.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
                       {.FieldName = "DESCRICAO_OBJETO_CUSTO", .Title = "Objeto Custo", .Width = 300},
                       {.FieldName = "DESCRICAO_EMPENHO", .Title = "Empenho", .Width = 300}});

  // Favorecido
  Add<TLabel>(this, "Label50", {.Parent = tbFavorecido, .Bounds = {8, 8, 80, 16}, .Caption = "Favorecido"});
  // The payee is a coded field like the supplier in the header, with key handler, exit handler and
  // picker. Name, tax number and bank details around it are separate columns of the title record
  // and are not typed here.
  edtFavorecido = Add<TDBEdit>(this, "edtFavorecido",
                               {.Parent = tbFavorecido,
                                .Bounds = {8, 24, 70, 22},
                                .DataSource = ds,
                                .DataField = "CODIGO_FAVORECIDO",
                                .OnExit = Bind(this, &F::edtFavorecidoExit),
                                .OnKeyDown = Bind(this, &F::CampoKeyDown)});
  btnFavorecido = Add<TSpeedButton>(this, "btnFavorecido",
                                    {.Parent = tbFavorecido,
                                     .Bounds = {79, 24, 22, 22},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::btnFavorecidoClick)});
  Add<TLabel>(this, "Label51", {.Parent = tbFavorecido, .Bounds = {110, 8, 80, 16}, .Caption = "Razão Social"});
  DBText40 = Add<TDBText>(
      this, "DBText40",
      {.Parent = tbFavorecido, .Bounds = {110, 28, 320, 16}, .DataSource = ds, .DataField = "RAZAO_FAVORECIDO"});
  lblCNPJ = Add<TLabel>(this, "lblCNPJ", {.Parent = tbFavorecido, .Bounds = {440, 8, 60, 16}, .Caption = "CNPJ"});
  // Read-only and not disabled, so the number can be selected and copied although it cannot be
  // changed.
  DBEdit40 = Add<TDBEdit>(this, "DBEdit40",
                          {.Parent = tbFavorecido,
                           .Bounds = {440, 24, 140, 22},
                           .ReadOnly = true,
                           .DataSource = ds,
                           .DataField = "CGC_FAVORECIDO"});
  Add<TLabel>(this, "Label52", {.Parent = tbFavorecido, .Bounds = {8, 52, 60, 16}, .Caption = "Banco"});
  DBText41 =
      Add<TDBText>(this, "DBText41",
                   {.Parent = tbFavorecido, .Bounds = {8, 70, 200, 16}, .DataSource = ds, .DataField = "BANCO_FAV"});
  Add<TLabel>(this, "Label53", {.Parent = tbFavorecido, .Bounds = {220, 52, 60, 16}, .Caption = "Agência"});
  DBText42 = Add<TDBText>(
      this, "DBText42",
      {.Parent = tbFavorecido, .Bounds = {220, 70, 100, 16}, .DataSource = ds, .DataField = "CODIGO_AGENCIA_FAV"});
  Add<TLabel>(this, "Label54", {.Parent = tbFavorecido, .Bounds = {330, 52, 60, 16}, .Caption = "Conta"});
  DBText43 = Add<TDBText>(
      this, "DBText43",
      {.Parent = tbFavorecido, .Bounds = {330, 70, 120, 16}, .DataSource = ds, .DataField = "CONTA_CORRENTE_FAV"});

  // Modalidade Pagamento
  TPanel* topoModalidade = Add<TPanel>(this, "Panel14", {.Parent = TabSheet4, .Align = alTop, .Height = 30});
  Label47 =
      Add<TLabel>(this, "Label47", {.Parent = topoModalidade, .Bounds = {8, 8, 90, 16}, .Caption = "Valor Carteira"});
  DBText44 = Add<TDBText>(
      this, "DBText44",
      {.Parent = topoModalidade, .Bounds = {100, 8, 100, 16}, .DataSource = ds, .DataField = "VALOR_CARTEIRA"});
  SpeedButton1 = Add<TSpeedButton>(this, "SpeedButton1",
                                   {.Parent = topoModalidade,
                                    .Bounds = {300, 3, 90, 24},
                                    .Caption = "Ad&iciona",
                                    .OnClick = Bind(this, &F::SpeedButton1Click)});
  SpeedButton2 = Add<TSpeedButton>(this, "SpeedButton2",
                                   {.Parent = topoModalidade,
                                    .Bounds = {392, 3, 90, 24},
                                    .Caption = "&Modifica",
                                    .OnClick = Bind(this, &F::SpeedButton2Click)});
  SpeedButton3 = Add<TSpeedButton>(this, "SpeedButton3",
                                   {.Parent = topoModalidade,
                                    .Bounds = {484, 3, 90, 24},
                                    .Caption = "Excl&ui",
                                    .OnClick = Bind(this, &F::SpeedButton3Click)});
  PopupMenu3 = Add<TPopupMenu>(this, "PopupMenu3");
  // Ins, Enter and Ctrl+Del belong to this menu, which hangs on DBGrid3. The menus of the
  // occurrences and the attachments use Ins and Ctrl+Del again for their own grids, so a menu must
  // stay tied to its own grid for a key to reach the right list.
  AddMenuItems(this, PopupMenu3->Items(),
               {{&MenuItem1, "MenuItem1", "Ad&iciona", "Ins", Bind(this, &F::SpeedButton1Click)},
                {&MenuItem2, "MenuItem2", "&Modifica", "Enter", Bind(this, &F::SpeedButton2Click)},
                {&MenuItem3, "MenuItem3", "Excl&ui", "Ctrl+Del", Bind(this, &F::SpeedButton3Click)}});
  DBGrid3 = grade(TabSheet4, "DBGrid3", &DS_Titulo_Modalidade);
  DBGrid3->SetPopupMenu(PopupMenu3);
  // Has a handler of its own here, where the allocation grid uses the one of its modify button. A
  // change to what a double click does has to be made separately for each.
  DBGrid3->OnDblClick = Bind(this, &F::DBGrid3DblClick);
  // Two columns carry the title "Dígito" and only their place tells them apart: the first belongs
  // to the agency, the second to the account. Each has to stay directly behind its number.
  SetColumns(DBGrid3, {{.FieldName = "CODIGO_BANCO_MODALIDADE", .Title = "Banco", .Width = 50},
                       {.FieldName = "MODALIDADE_PAGAMENTO", .Title = "Modalidade", .Width = 74},
                       {.FieldName = "DESCRICAO_MODALIDADE", .Title = "Descrição", .Width = 200},
                       {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
                       {.FieldName = "CODIGO_BANCO_FORNECEDOR", .Title = "Banco Fornecedor", .Width = 110},
                       {.FieldName = "CODIGO_AGENCIA_FORNECEDOR", .Title = "Agencia Fornecedor", .Width = 120},
                       {.FieldName = "DIGITO_AGENCIA_FORNECEDOR", .Title = "Dígito", .Width = 44},
                       {.FieldName = "CONTA_CORRENTE_FORNECEDOR", .Title = "CC Fornecedor", .Width = 100},
                       {.FieldName = "DIGITO_CONTA_FORNECEDOR", .Title = "Dígito", .Width = 44}});

  // Histórico Pagamento
  TPanel* rodapeBaixa = Add<TPanel>(this, "Panel15", {.Parent = TabSheet3, .Align = alBottom, .Height = 110});
  pLegenda = Add<TPanel>(this, "pLegenda", {.Parent = rodapeBaixa, .Bounds = {0, 0, 180, 108}, .Caption = "Legenda"});
  Add<TLabel>(this, "Label55", {.Parent = pLegenda, .Bounds = {8, 24, 80, 16}, .Caption = "Liquidação"});
  Add<TLabel>(this, "Label56", {.Parent = pLegenda, .Bounds = {8, 44, 80, 16}, .Caption = "Estorno"});
  // The button and the entry in PopupMenu4, with Ctrl+P, run the same print handler.
  b_imprimir = Add<TButton>(this, "b_imprimir",
                            {.Parent = pLegenda,
                             .Bounds = {8, 70, 90, 26},
                             .Caption = "Im&prime",
                             .Hint = "Imprime Histórico Pagamento",
                             .OnClick = Bind(this, &F::b_imprimirClick)});
  pMoedaNacional = Add<TPanel>(this, "pMoedaNacional", {.Parent = rodapeBaixa, .Bounds = {185, 0, 608, 108}});
  lbMoedaNacional = Add<TLabel>(this, "lbMoedaNacional",
                                {.Parent = pMoedaNacional, .Bounds = {8, 2, 200, 16}, .Caption = "Moeda Nacional"});
  // Creates a caption and its value on one line. The two pointers are taken by reference, so the
  // call fills the form's own members; passed by value they would stay unset, and later code could
  // not reach the controls.
  auto linha = [&](TLabel*& rotulo, const char* nomeRotulo, const char* caption, TDBText*& valor, const char* nomeValor,
                   TDataSource* fonte, const char* coluna, int y) {
    rotulo = Add<TLabel>(this, nomeRotulo, {.Parent = pMoedaNacional, .Bounds = {8, y, 150, 14}, .Caption = caption});
    valor =
        Add<TDBText>(this, nomeValor,
                     {.Parent = pMoedaNacional, .Bounds = {160, y, 100, 14}, .DataSource = fonte, .DataField = coluna});
  };
  // Lines follow each other every 14 units, from 20 to 76, and the open amount takes 90. The texts
  // in pCotacao and pMoedaEstrangeira use the same heights, so that rate and foreign amount stand
  // level with the line they belong to. Moving one line means moving its partners in the other
  // panels.
  linha(LbOriginal, "LbOriginal", "Original", DBText50, "DBText50", ds, "VALOR_TITULO", 20);
  linha(LbAtualizado, "LbAtualizado", "Atualizado", DBText51, "DBText51", ds, "VALOR_ATUALIZADO", 34);
  // Three lines read "Liquidado" but show different columns of DS_Resumo: the national amount and
  // two foreign ones. The first two lines of the block come from the title record instead, so the
  // block is complete only with both sources open.
  linha(LbNacional, "LbNacional", "Liquidado", DBText52, "DBText52", &DS_Resumo, "VALOR_LIQUIDADO_N", 48);
  linha(LbEstrangeira1, "LbEstrangeira1", "Liquidado", DBText53, "DBText53", &DS_Resumo, "VALOR_LIQUIDADO1_E", 62);
  linha(LbEstrangeira2, "LbEstrangeira2", "Liquidado", DBText54, "DBText54", &DS_Resumo, "VALOR_LIQUIDADO2_E", 76);
  LbAberto =
      Add<TLabel>(this, "LbAberto", {.Parent = pMoedaNacional, .Bounds = {8, 90, 150, 14}, .Caption = "Em Aberto"});
  // A plain label with no data field, so it does not follow the record by itself; its text has to
  // be set by code each time the title or its payments change.
  LbValorAberto =
      Add<TLabel>(this, "LbValorAberto", {.Parent = pMoedaNacional, .Bounds = {160, 90, 100, 14}, .Caption = ""});
  pCotacao = Add<TPanel>(this, "pCotacao",
                         {.Parent = rodapeBaixa, .Bounds = {602, 0, 78, 108}, .Caption = "Cotação", .Visible = false});
  DBText55 = Add<TDBText>(
      this, "DBText55", {.Parent = pCotacao, .Bounds = {4, 34, 70, 14}, .DataSource = ds, .DataField = "VALOR_CAMBIO"});
  DBText56 = Add<TDBText>(
      this, "DBText56", {.Parent = pCotacao, .Bounds = {4, 48, 70, 14}, .DataSource = ds, .DataField = "COTACAO_HOJE"});
  // Starts hidden, like pCotacao, and has an empty heading. Whoever shows it has to give
  // lbMoedaEstrangeira its text as well, since the currency differs from title to title.
  pMoedaEstrangeira =
      Add<TPanel>(this, "pMoedaEstrangeira", {.Parent = rodapeBaixa, .Bounds = {680, 0, 200, 108}, .Visible = false});
  lbMoedaEstrangeira =
      Add<TLabel>(this, "lbMoedaEstrangeira", {.Parent = pMoedaEstrangeira, .Bounds = {8, 2, 180, 16}, .Caption = ""});
  DBText57 = Add<TDBText>(
      this, "DBText57",
      {.Parent = pMoedaEstrangeira, .Bounds = {8, 20, 100, 14}, .DataSource = ds, .DataField = "VALOR_TOTAL"});
  DBText58 = Add<TDBText>(this, "DBText58",
                          {.Parent = pMoedaEstrangeira,
                           .Bounds = {8, 34, 100, 14},
                           .DataSource = ds,
                           .DataField = "VALOR_ATUALIZADO_DOLAR"});
  DBText59 = Add<TDBText>(
      this, "DBText59",
      {.Parent = pMoedaEstrangeira, .Bounds = {8, 48, 100, 14}, .DataSource = ds, .DataField = "VALOR_LIQUIDO_DOLAR"});
  PopupMenu4 = Add<TPopupMenu>(this, "PopupMenu4");
  AddMenuItems(this, PopupMenu4->Items(),
               {{&MenuItem6, "MenuItem6", "Imprime", "Ctrl+P", Bind(this, &F::b_imprimirClick)}});
  DBGrid1 = grade(TabSheet3, "DBGrid1", &DS_Baixa);
  DBGrid1->SetPopupMenu(PopupMenu4);
  // The cells of the payments are painted by the form's own handler. Column widths and alignment
  // are still set in the list below, and the handler receives the result.
  DBGrid1->OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell);
  SetColumns(DBGrid1, {{.FieldName = "CONCILIADO", .Title = "Conc.", .Width = 40},
                       {.FieldName = "DATA", .Title = "Data", .Width = 75},
                       {.FieldName = "TIPO", .Title = "Tipo", .Width = 100},
                       {.FieldName = "CIFRA", .Title = "Moeda", .Width = 45},
                       {.FieldName = "VALOR_BRUTO", .Title = "Bruto", .Width = 80, .Alignment = taRightJustify},
                       {.FieldName = "ACRESCIMOS", .Title = "Acréscimos", .Width = 75, .Alignment = taRightJustify},
                       {.FieldName = "DESCONTOS", .Title = "Descontos", .Width = 75, .Alignment = taRightJustify},
                       {.FieldName = "VALOR_LIQUIDO", .Title = "Líquido", .Width = 80, .Alignment = taRightJustify},
                       {.FieldName = "VALOR_COTACAO", .Title = "Cotação", .Width = 60, .Alignment = taRightJustify},
                       {.FieldName = "BANCO", .Title = "Banco", .Width = 45},
                       {.FieldName = "AGENCIA", .Title = "Agência", .Width = 55},
                       {.FieldName = "CONTA", .Title = "Conta", .Width = 70},
                       {.FieldName = "SITUACAO", .Title = "Situação", .Width = 120},
                       {.FieldName = "DOCUMENTO", .Title = "Documento", .Width = 110},
                       {.FieldName = "OBSERVACAO", .Title = "Observações", .Width = 150},
                       {.FieldName = "USUARIO", .Title = "Usuário", .Width = 80},
                       {.FieldName = "DATA_CRIACAO", .Title = "Data Criação", .Width = 110}});

  // Ocorrências
  TPanel* botoesOcorrencia = Add<TPanel>(this, "Panel16", {.Parent = TabSheet5, .Align = alRight, .Width = 100});
  // Buttons and menu entries have separate handlers on this tab: b_add_ocorrenciaClick here,
  // Adiciona2Click in the menu, and likewise for the removal. Elsewhere in this method a button
  // and its menu entry share one, so a change to adding or removing has to be checked on both
  // paths.
  b_add_ocorrencia = botao(botoesOcorrencia, "b_add_ocorrencia", "Adiciona", Bind(this, &F::b_add_ocorrenciaClick));
  b_del_ocorrencia = botao(botoesOcorrencia, "b_del_ocorrencia", "Exclui", Bind(this, &F::b_del_ocorrenciaClick));
  PopupMenu6 = Add<TPopupMenu>(this, "PopupMenu6");
  AddMenuItems(this, PopupMenu6->Items(),
               {{&Adiciona2, "Adiciona2", "Adiciona", "Ins", Bind(this, &F::Adiciona2Click)},
                {&Exclui2, "Exclui2", "Exclui", "Ctrl+Del", Bind(this, &F::Exclui2Click)}});
  DBGrid4 = grade(TabSheet5, "DBGrid4", &DS_HistoricoOcorrencia);
  DBGrid4->SetPopupMenu(PopupMenu6);
  DBGrid4->OnCellClick = Bind(this, &F::DBGrid4CellClick);
  // The observation shown is OBSERVACAO_MOSTRAR, a column meant for the grid, so the query behind
  // DS_HistoricoOcorrencia has to supply it under exactly this name.
  SetColumns(DBGrid4, {{.FieldName = "ID_HISTORICO_OCORRENCIA", .Title = "Id", .Width = 50},
                       {.FieldName = "DATA", .Title = "Data", .Width = 75},
                       {.FieldName = "USUARIO", .Title = "Usuário", .Width = 80},
                       {.FieldName = "ID_OCORRENCIA_PAGAR", .Title = "Ocorrência", .Width = 70},
                       {.FieldName = "DESCRICAO_OCORRENCIA", .Title = "Descrição", .Width = 200},
                       {.FieldName = "COMPLEMENTO", .Title = "Complemento", .Width = 120},
                       {.FieldName = "OBSERVACAO_MOSTRAR", .Title = "Observação", .Width = 300}});

  // Anexos
  TPanel* botoesAnexo = Add<TPanel>(this, "Panel17", {.Parent = tabAnexos, .Align = alRight, .Width = 100});
  B_AdicionaAnexos = Add<TButton>(this, "B_AdicionaAnexos",
                                  {.Parent = botoesAnexo,
                                   .Width = 90,
                                   .Caption = "&Adiciona",
                                   .Hint = "Adiciona Anexo",
                                   .OnClick = Bind(this, &F::B_AdicionaAnexosClick)});
  B_ModificaAnexos = Add<TButton>(this, "B_ModificaAnexos",
                                  {.Parent = botoesAnexo,
                                   .Width = 90,
                                   .Caption = "&Modifica",
                                   .Hint = "Modifica Anexo",
                                   .OnClick = Bind(this, &F::B_ModificaAnexosClick)});
  B_ExcluiAnexos = Add<TButton>(this, "B_ExcluiAnexos",
                                {.Parent = botoesAnexo,
                                 .Width = 90,
                                 .Caption = "E&xclui   ",
                                 .Hint = "Exclui Anexo",
                                 .OnClick = Bind(this, &F::B_ExcluiAnexosClick)});
  PopupMenu7 = Add<TPopupMenu>(this, "PopupMenu7");
  // Each entry shares its handler with the button of the same purpose, so both follow the same
  // path. The shortcut for the change is Alt+Enter here, where the payment modes use Enter.
  AddMenuItems(this, PopupMenu7->Items(),
               {{&AdicionaAnexo1, "AdicionaAnexo1", "&Adiciona", "Ins", Bind(this, &F::B_AdicionaAnexosClick)},
                {&ModificaAnexo1, "ModificaAnexo1", "&Modifica", "Alt+Enter", Bind(this, &F::B_ModificaAnexosClick)},
                {&ExcluiAnexo1, "ExcluiAnexo1", "&Exclui", "Ctrl+Del", Bind(this, &F::B_ExcluiAnexosClick)}});
  cxGridAnexos = grade(tabAnexos, "cxGridAnexos", &DS_TituloPagarAnexos);
  cxGridAnexos->SetPopupMenu(PopupMenu7);
  // A double click means modify, as in the allocation. The file itself opens from its own column
  // instead, through the link set up below.
  cxGridAnexos->OnDblClick = Bind(this, &F::B_ModificaAnexosClick);
  // The description opens as a memo for long texts. The file name is shown as a link, and its
  // event hands the column on to the form's handler and drops the button number. The lambda holds
  // this, which is valid because the grid belongs to the form.
  SetColumns(cxGridAnexos,
             {{.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 350, .Editor = ceMemo},
              {.FieldName = "NOME_ARQUIVO",
               .Title = "Arquivo",
               .Width = 300,
               .Editor = ceHyperlink,
               .OnButtonClick = [this](TColumn* c, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(c); }}});
  // Hangs on the showing of the tab, so the handler runs again each time the clerk comes back to
  // it and has to cope with being called more than once.
  tabAnexos->OnShow = Bind(this, &F::tabAnexosShow);

  // Nota Entrada / Compensação
  p_Total = Add<TPanel>(this, "p_Total", {.Parent = TabSheet6, .Align = alTop, .Height = 24, .Visible = false});
  const std::array<std::pair<const char*, const char*>, 4> totais{{{"Valor Título", "VALOR_ADIANTAMENTO"},
                                                                   {"Compensado", "T_COMPENSADO"},
                                                                   {"Ressarcido", "T_RESARCIDO"},
                                                                   {"Saldo", "SALDO"}}};
  // Matched by position with the captions and columns above, in the same way as the user texts of
  // the first tab: a fifth total needs an entry in both arrays and a larger size in each.
  std::array<TDBText**, 4> textosTotal{&DBText60, &DBText61, &DBText62, &DBText63};
  for (std::size_t i = 0; i < totais.size(); ++i) {
    // Every total takes 200 units. For the third, i = 2, the label stands at 408 and ends at 488,
    // and the amount runs from 490 to 590, which leaves 18 before the next label at 608.
    const int x = 8 + static_cast<int>(i) * 200;
    // The labels count from one, LabelTotal1 to LabelTotal4, while the texts count from zero,
    // DBText60 to DBText63. The second pattern appends one digit, so it reaches as far as
    // DBText69.
    Add<TLabel>(this, "LabelTotal" + std::to_string(i + 1),
                {.Parent = p_Total, .Bounds = {x, 4, 80, 16}, .Caption = totais[i].first});
    *textosTotal[i] = Add<TDBText>(
        this, "DBText6" + std::to_string(i),
        {.Parent = p_Total, .Bounds = {x + 82, 4, 100, 16}, .DataSource = &DS_Total, .DataField = totais[i].second});
  }
  gbNotaEntrada =
      Add<TGroupBox>(this, "gbNotaEntrada", {.Parent = TabSheet6, .Align = alClient, .Caption = "Nota Entrada"});
  TPanel* botoesNota = Add<TPanel>(this, "Panel18", {.Parent = gbNotaEntrada, .Align = alTop, .Height = 28});
  // The button, the menu entry and Alt+V all lead to SpeedButton6Click, which checks the button's
  // state itself. Disabling the button is therefore enough to stop all three.
  SpeedButton6 = Add<TSpeedButton>(this, "SpeedButton6",
                                   {.Parent = botoesNota,
                                    .Bounds = {4, 2, 100, 24},
                                    .Caption = "&Vencimentos",
                                    .OnClick = Bind(this, &F::SpeedButton6Click)});
  // Stays disabled until Q_NotaEntradaAfterOpen finds a note in the list. That handler is the
  // place to change when the button should depend on more than the presence of a row.
  B_AnexosNotaEntrada = Add<TSpeedButton>(this, "B_AnexosNotaEntrada",
                                          {.Parent = botoesNota,
                                           .Bounds = {108, 2, 100, 24},
                                           .Caption = " &Anexos",
                                           .Enabled = false,
                                           .OnClick = Bind(this, &F::B_AnexosNotaEntradaClick)});
  PopupMenu5 = Add<TPopupMenu>(this, "PopupMenu5");
  AddMenuItems(this, PopupMenu5->Items(),
               {{&Vencimentos1, "Vencimentos1", "&Vencimentos", "Alt+V", Bind(this, &F::SpeedButton6Click)}});
  cxGridDBTableView2 = grade(gbNotaEntrada, "cxGridDBTableView2", &DS_NotaEntrada);
  cxGridDBTableView2->SetPopupMenu(PopupMenu5);
  cxGridDBTableView2->OnDblClick = Bind(this, &F::B_ModificaAnexosClick);
  // The footer under VALOR_PAGO has its own number format. The cells of the three amounts take
  // theirs from the fields, set in Q_NotaEntradaAfterOpen at each opening, so changing the
  // decimals means changing both places.
  SetColumns(cxGridDBTableView2,
             {{.FieldName = "NOTA_ENTRADA", .Title = "Nota Entrada", .Width = 80},
              {.FieldName = "ESPECIE", .Title = "Espécie", .Width = 50},
              {.FieldName = "SERIE", .Title = "Série", .Width = 40},
              {.FieldName = "DATA_ENTRADA", .Title = "Data Entrada", .Width = 80},
              {.FieldName = "DATA_EMISSAO", .Title = "Data Emissão", .Width = 80},
              {.FieldName = "CATEGORIA", .Title = "Categoria", .Width = 160},
              {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90, .Alignment = taRightJustify},
              {.FieldName = "VALOR_PAGO",
               .Title = "Valor Pago",
               .Width = 90,
               .Alignment = taRightJustify,
               .FooterFormat = ",0.00"},
              {.FieldName = "ADIANTAMENTO", .Title = "Valor Adiantamento", .Width = 100, .Alignment = taRightJustify},
              {.FieldName = "ORDEM_COMPRA", .Title = "Ordem Compra", .Width = 160}});
  // Aligned to the bottom with a height of 150, so the notes grid shrinks by that much when the
  // group is shown and grows back when it is hidden.
  gbTipoBaixa = Add<TGroupBox>(
      this, "gbTipoBaixa",
      {.Parent = TabSheet6, .Align = alBottom, .Height = 150, .Caption = "Tipo Baixa", .Visible = false});
  DBGrid6 = grade(gbTipoBaixa, "DBGrid6", &DS_TipoBaixa);
  DBGrid6->OnDblClick = Bind(this, &F::B_ModificaAnexosClick);
  SetColumns(DBGrid6, {{.FieldName = "CHAVE", .Title = "Chave", .Width = 70},
                       {.FieldName = "NUMERO_TITULO", .Title = "Número", .Width = 100},
                       {.FieldName = "FORNECEDOR", .Title = "Fornecedor", .Width = 250},
                       {.FieldName = "DATA_BAIXA", .Title = "Data Baixa", .Width = 80},
                       {.FieldName = "VALOR_PAGO",
                        .Title = "Valor Pago",
                        .Width = 90,
                        .Alignment = taRightJustify,
                        .FooterFormat = ",0.00"}});

  // Histórico Cancelamento PagFor
  DBGrid5 = grade(TabSheet7, "DBGrid5", &DS_HistoricoCancelamentoPagFor);
  SetColumns(DBGrid5, {{.FieldName = "CHAVE", .Title = "Chave", .Width = 60},
                       {.FieldName = "NUMERO_PAGAMENTO", .Title = "Número Pagamento", .Width = 110},
                       {.FieldName = "DATA_PAGAMENTO", .Title = "Data Pagamento", .Width = 90},
                       {.FieldName = "MODALIDADE", .Title = "Modalidade", .Width = 160},
                       {.FieldName = "RETORNO", .Title = "Retorno", .Width = 80},
                       {.FieldName = "DATA_BAIXA", .Title = "Data Baixa", .Width = 80},
                       {.FieldName = "USUARIO", .Title = "Usuário", .Width = 80},
                       {.FieldName = "DATA_CANCELAMENTO", .Title = "Data", .Width = 110}});

  // Conversão
  TPanel* cabecalhoConversao = Add<TPanel>(this, "Panel19", {.Parent = tbs_Conversao, .Align = alTop, .Height = 24});
  // The names "Conversão" and "Data" are the captions a query gives its columns, accent included.
  // They have to match the query's aliases, so a caption changed there for the reader's sake
  // breaks the binding here.
  DBText70 = Add<TDBText>(this, "DBText70",
                          {.Parent = cabecalhoConversao,
                           .Bounds = {8, 4, 100, 16},
                           .DataSource = &DS_ConversaoDestino,
                           .DataField = "Conversão"});
  DBText71 = Add<TDBText>(this, "DBText71",
                          {.Parent = cabecalhoConversao,
                           .Bounds = {110, 4, 100, 16},
                           .DataSource = &DS_ConversaoDestino,
                           .DataField = "Data"});
  // These three texts use the same source as the destination grid below, so they show the values
  // of the row that is current there.
  DBText72 = Add<TDBText>(this, "DBText72",
                          {.Parent = cabecalhoConversao,
                           .Bounds = {212, 4, 100, 16},
                           .DataSource = &DS_ConversaoDestino,
                           .DataField = "VALOR_CONVERSAO"});
  GroupBox3 =
      Add<TGroupBox>(this, "GroupBox3", {.Parent = tbs_Conversao, .Align = alTop, .Height = 160, .Caption = "Origem"});
  // The two conversion grids are the ones in this method without a column list, so what they show
  // depends on the queries behind them. Both use the same drawing handler, which has to tell from
  // its arguments which of them it is painting.
  dbg_Origem = grade(GroupBox3, "dbg_Origem", &DS_ConversaoOrigem);
  dbg_Origem->OnDrawColumnCell = Bind(this, &F::DBGridConversaoDrawColumnCell);
  GroupBox4 = Add<TGroupBox>(this, "GroupBox4", {.Parent = tbs_Conversao, .Align = alClient, .Caption = "Destino"});
  dbg_Destino = grade(GroupBox4, "dbg_Destino", &DS_ConversaoDestino);
  dbg_Destino->OnDrawColumnCell = Bind(this, &F::DBGridConversaoDrawColumnCell);

  // Títulos de Adiantamento
  DBGrid7 = grade(tabTitulosAdiantamento, "DBGrid7", &DS_TitulosAdiantamento);
  // The footer format has a second part for negative sums, so a total below zero is written with a
  // leading minus: -1250 gives -1,250.00, with the separators of the regional settings.
  SetColumns(DBGrid7, {{.FieldName = "CHAVE", .Title = "Chave", .Width = 70},
                       {.FieldName = "NUMERO_TITULO", .Title = "Número Título", .Width = 100},
                       {.FieldName = "VALOR_TITULO", .Title = "Valor Título", .Width = 90, .Alignment = taRightJustify},
                       {.FieldName = "DATA_BAIXA", .Title = "Data Baixa", .Width = 80},
                       {.FieldName = "FORNECEDOR", .Title = "Fornecedor", .Width = 250},
                       {.FieldName = "VALOR_PAGO",
                        .Title = "Valor Pago",
                        .Width = 90,
                        .Alignment = taRightJustify,
                        .FooterFormat = ",0.00;-,0.00"}});
  // Receives the sum already formatted and puts the words in front: "1,250.00" becomes "Total
  // Pago: 1,250.00". It does not look at the column, so a second column with a footer would get
  // the same words.
  DBGrid7->OnGetFooterText = [](TColumn*, std::string& Text) { Text = "Total Pago: " + Text; };

  // Hist. Cancelamento Baixa
  DBGrid8 = grade(tbHistoricoCancelamentoBaixa, "DBGrid8", &DS_HistoricoCancelamento);
  // Two dates stand side by side: DATA_CRIACAO, when the cancellation was recorded, under
  // "Cancelamento", and DATA, that of the payment itself, under "Baixa". The titles carry the
  // difference, as the column names do not.
  SetColumns(DBGrid8, {{.FieldName = "DATA_CRIACAO", .Title = "Cancelamento", .Width = 120},
                       {.FieldName = "USUARIO", .Title = "Usuário", .Width = 90},
                       {.FieldName = "DATA", .Title = "Baixa", .Width = 90},
                       {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify}});
}
