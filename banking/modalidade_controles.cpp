// The declared part of the bank tabs: one row per tab, per field group, per slip page and per
// bills page, each with the names of its components.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/ui/declare.h"

#include <algorithm>

namespace {

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
constexpr size_t P(TPagina p) { return static_cast<size_t>(p); }
constexpr size_t G(TGrupoCampos g) { return static_cast<size_t>(g); }

// A bank tab: its sheet, caption, the suffix of its components' names, its inner page
// control and the names of its pages (empty = the tab has no such page).
struct TLinhaAba {
  int Banco;
  bool Cnab240;
  const char* Aba;
  const char* Caption;
  const char* Sufixo;
  const char* Paginas;
  std::array<const char*, P(TPagina::Quantidade)> Pagina;  // by TPagina; Nenhuma unused
  std::array<const char*, P(TPagina::Quantidade)> Caption_;
};

const TLinhaAba kAbas[] = {
    {1,
     false,
     "TabBrasil",
     "Banco do Brasil",
     "BB",
     "pgFormaLancBB",
     {"", "TabCreditoCCBB", "TabLiquidacaoBB", "TabTributoBB", "", "", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "", "", ""}},
    {33,
     false,
     "TabSantander",
     "Santander",
     "Santander",
     "pgFormaLancSantander",
     {"", "TabCreditoCCSantander", "TabLiquidacaoSantander", "TabTributoSantander", "TabIpvaSantander",
      "TabContasTributosSantander", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo ", "Ipva",
      "Contas e Tributos com Código de Barras", ""}},
    {41,
     false,
     "tabBanrisul",
     "Banrisul",
     "Banrisul",
     "pgcBanrisulTipoDocumentos",
     {"", "tabBanrisulContaCorrente", "tabBanrisulTT", "tabBanrisulTributo", "",
      "tabBanrisulContasTributosComCodigoBarras", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "",
      "Contas e Tributos com Código de Barras", ""}},
    {237,
     false,
     "TabBradesco",
     "Bradesco",
     "Bradesco",
     "PageControl2",
     {"", "TabSheet_cc", "TabSheet_terceiro", "", "", "", ""},
     {"", "Crédito em Conta Corrente", "Título de Terceiro", "", "", "", ""}},
    {237,
     true,
     "TabBradescoCNAB240",
     "Bradesco",
     "BradescoCNAB240",
     "pgFormaLancBradesco",
     {"", "TabCreditoCCBradesco", "TabLiquidacaoBradesco", "TabTributoBradesco", "TabIpvaBradesco",
      "TabContasTributosBradesco", "TabPix"},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo ", "Ipva",
      "Contas e Tributos com Código de Barras", "Pix"}},
    {341,
     false,
     "TabItau",
     "Itaú",
     "Itau",
     "pgFormaLancItau",
     {"", "TabCreditoCCItau", "TabLiquidacaoItau", "TabTributoItau", "TabIpvaItau", "", "tbPIX"},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo ", "Ipva", "", "Pix"}},
    {356,
     false,
     "TabReal",
     "Banco Real",
     "Real",
     "pgFormaLancReal",
     {"", "TabCreditoCCReal", "TabLiquidacaoReal", "TabTributoReal", "TabIpvaReal", "", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "Ipva", "", ""}},
    {399,
     false,
     "TabHSBC",
     "HSBC",
     "HSBC",
     "PageControl3",
     {"", "TabSheet1", "TabSheet2", "", "", "", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança no HSBC", "", "", "", ""}},
    {409,
     false,
     "TabUnibanco",
     "Unibanco",
     "Unb",
     "pgFormaLancUnb",
     {"", "TabCreditoCCUnb", "TabLiquidacaoUnb", "TabTributoUnb", "", "", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "", "", ""}},
    {422,
     false,
     "tabSafra",
     "Safra",
     "Safra",
     "pgcSafraTipoDocumentos",
     {"", "tabSafraContaCorrente", "tabSafraTitulo", "", "", "", ""},
     {"", "DOC / TED / Crédito em Conta", "Liquidação de cobrança", "", "", "", ""}},
    {637,
     false,
     "tabSofisa",
     "Sofisa",
     "Sofisa",
     "pgcSofisaTipoDocumentos",
     {"", "tabSofisaContaCorrente", "tabSofisaTT", "tabSofisaTributo", "", "tabSofisaContasTributosComCodigoBarras",
      "tabSofisaPIX"},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "",
      "Contas e Tributos com Código de Barras", "Pix"}},
    {745,
     false,
     "TabCitibank",
     "CitiBank",
     "Ctb",
     "pgFormaLancCtb",
     {"", "TabCreditoCCCtb", "TabLiquidacaoCtb", "", "", "", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "", "", "", ""}},
    {756,
     false,
     "TbSSicoob",
     "SICOOB",
     "Sicoob",
     "PgCSicoob",
     {"", "TbSCreditoCCSicoob", "TbSDupBancariaSicoob", "TbSTributoSicoob", "",
      "TbSContasTributosComCodigoBarrasSicoob", ""},
     {"", "Crédito em Conta Corrente", "Liquidação de Títulos em Carteira de Cobrança", "Tributo", "",
      "Contas e Tributos com Código de Barras", ""}},
};

// A field group: the page it lives on (Nenhuma = on the tab, above the pages), its panel's
// name stem and its edits (column, caption).
struct TCampoGrupo {
  const char* Campo;
  const char* Caption;
};
struct TLinhaGrupo {
  TGrupoCampos Grupo;
  TPagina Pagina;
  const char* Nome;
  std::vector<TCampoGrupo> Campos;
  std::vector<int> Bancos{};  // the tabs that have the group; empty = every tab
};

bool TemGrupo(const TLinhaGrupo& grupo, int banco) {
  return grupo.Bancos.empty() || std::find(grupo.Bancos.begin(), grupo.Bancos.end(), banco) != grupo.Bancos.end();
}

const std::vector<TLinhaGrupo>& Grupos() {
  static const std::vector<TLinhaGrupo> grupos{
      {TGrupoCampos::Favorecido, TPagina::Nenhuma, "pnlFavorecido", {{"RAZAO_SOCIAL_FAVORECIDO", "Favorecido"}}},
      {TGrupoCampos::DocumentoFavorecido, TPagina::Nenhuma, "pnlDocFavorecido", {{"CNPJ_CPF_FAVORECIDO", "CNPJ/CPF"}}},
      {TGrupoCampos::BancoFornecedor, TPagina::Credito, "pnlBancoFornecedor", {{"CODIGO_BANCO_FORNECEDOR", "Banco"}}},
      {TGrupoCampos::Conta,
       TPagina::Credito,
       "pnlConta",
       {{"CODIGO_AGENCIA_FORNECEDOR", "Agência"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},
        {"CONTA_CORRENTE_FORNECEDOR", "Conta Corrente"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"}}},
      {TGrupoCampos::TipoServico, TPagina::Credito, "pnlTipoServico", {}},
      {TGrupoCampos::TipoConta, TPagina::Credito, "pnlTipoConta", {{"TIPO_CONTA", "Tipo de Conta"}}, {33}},
      {TGrupoCampos::Camara,
       TPagina::Credito,
       "pnlCamara",
       {{"CODIGO_COMPENSACAO", "Câmara de Compensação"}},
       {33, 409}},
      {TGrupoCampos::Filial, TPagina::Credito, "pnlFilial", {{"CODIGO_FILIAL", "Filial"}}, {745}},
      {TGrupoCampos::FlagFGTS, TPagina::Boleto, "pnlFlagFGTS", {}, {1, 356}},
      {TGrupoCampos::PagadorSacador,
       TPagina::Boleto,
       "pnlPagadorSacador",
       {{"RAZAO_SOCIAL_PAGADOR", "Pagador"},
        {"CNPJ_CPF_PAGADOR", "CNPJ/CPF Pagador"},
        {"RAZAO_SOCIAL_SACADOR", "Sacador"},
        {"CNPJ_CPF_SACADOR", "CNPJ/CPF Sacador"}},
       {341}},
      {TGrupoCampos::Periodo, TPagina::Tributo, "pnlPeriodo", {{"EXERCICIO", "Exercício"}}},
      {TGrupoCampos::Parcela, TPagina::Tributo, "pnlParcela", {{"NUMERO_PARCELA_NOTIFICACAO", "Nº Parcela"}}},
      {TGrupoCampos::ReceitaBruta,
       TPagina::Tributo,
       "pnlReceitaBruta",
       {{"VALOR_RECEITA_BRUTA_ACUMULADA", "Receita Bruta Acumulada"}}},
      {TGrupoCampos::OutrasEntidades,
       TPagina::Tributo,
       "pnlOutrasEntidades",
       {{"VALOR_OUTRAS_ENTIDADES", "Valor Outras Entidades"}}},
      {TGrupoCampos::InscricaoEstadual,
       TPagina::Tributo,
       "pnlInscricaoEstadual",
       {{"INSCRICAO_ESTADUAL", "Inscrição Estadual"}}},
      {TGrupoCampos::DividaAtiva, TPagina::Tributo, "pnlDividaAtiva", {{"CODIGO_DIVIDA_ATIVA", "Dívida Ativa"}}},
      {TGrupoCampos::Honorario, TPagina::Tributo, "pnlHonorario", {{"VALOR_HONORARIO", "Honorários"}}},
      {TGrupoCampos::CodigoINSS,
       TPagina::Tributo,
       "pnlCodigoINSS",
       {{"CODIGO_PARAMETRO_PAG_INSS", "Código Pagamento INSS"}}},
      {TGrupoCampos::Referencia,
       TPagina::Tributo,
       "pnlReferencia",
       {{"NUMERO_REFERENCIA_TRIBUTO", "Número de Referência"}}},
      {TGrupoCampos::TipoServicoTributo,
       TPagina::Tributo,
       "pnlTipoServicoTributo",
       {{"FINALIDADE_DOC", "Tipo do Serviço / Tipo do Pagamento"}}},
      {TGrupoCampos::TipoDocumento,
       TPagina::Tributo,
       "pnlTipoDocumento",
       {{"TIPO_DOCUMENTO", "Tipo de Documento"}},
       {409}},
      {TGrupoCampos::BuscaGPS, TPagina::Tributo, "pnlBuscaGPS", {}, {409}},
      {TGrupoCampos::FGTS,
       TPagina::Tributo,
       "pnlFGTS",
       {{"ID_FGTS", "Identificação FGTS"},
        {"NUMERO_LACRE_CONECT_SOCIAL", "Lacre Conectividade Social"},
        {"DIGITO_LACRE_CONECT_SOCIAL", "Dígito"}}},
  };
  return grupos;
}

// The credit service types of the banks that switch them item by item.
struct TLinhaServicos {
  int Banco;
  bool Cnab240;
  std::vector<std::pair<const char*, const char*>> Credito;
  std::vector<std::pair<const char*, const char*>> Boleto;
};

const std::vector<TLinhaServicos>& Servicos() {
  static const std::vector<TLinhaServicos> servicos{
      {1,
       false,
       {{"20", "Pagamento Fornecedor"},
        {"30", "Pagamento Salários"},
        {"50", "Pagamento Sinistros Segurados"},
        {"60", "Pagamento Despesas Viajante em Trânsito"},
        {"70", "Pagamento Autorizado"},
        {"75", "Pagamento Credenciados"},
        {"80", "Pagto Representantes/Vendedores Autorizados"},
        {"90", "Pagamento Benefícios"},
        {"98", "Pagamento Diversos"},
        {"22", "Pagamento de Contas, Tributos e Impostos"}},
       {{"14", "Consulta de Tributos a pagar"},
        {"22", "Pagamento de Contas, Tributos e Impostos"},
        {"90", "Pagamento Benefícios"},
        {"98", "Pagamento Diversos"}}},
      {33, false, {{"20", "Pagamento Fornecedores"}, {"98", "Pagamentos Diversos"}}, {}},
      {356,
       false,
       {{"20", "Pagamento Fornecedores"}},
       {{"14", "Consulta de Tributos a pagar"},
        {"22", "Pagamento de Contas, Tributos e Impostos"},
        {"90", "Pagamento Benefícios"},
        {"98", "Pagamento Diversos"}}},
      {237,
       true,
       {{"01", " Crédito em Conta"},
        {"02", "Pagamento de Aluguel/Condomínio"},
        {"03", "Pagamento de Duplicata/Títulos"},
        {"04", "Pagamento de Dividendos"},
        {"05", "Pagamento de Mensalidade Escolar"},
        {"06", "Pagamento de Salários"},
        {"07", "Pagamento a Fornecedores"},
        {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
        {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
        {"10", "Pagamento a Correntista"},
        {"11", "Pagamento de Previdência"},
        {"12", "Pagamento de Terceiros"},
        {"13", "Pagamento de Honorários"},
        {"16", "Pagamento de Fundos"},
        {"17", "Pagamento de Bolsa de Estudos"},
        {"18", "Pagamento de Pensão"},
        {"19", "Pagamento de Remuneração"}},
       {{"20", "Pagamento Fornecedores"}, {"98", "Pagamentos Diversos"}, {"22", "Tributos"}}},
      {341,
       false,
       {{"10", "Dividendos"},
        {"15", "Debêntures "},
        {"20", "Fornecedores"},
        {"22", "Tributos"},
        {"30", "Salários"},
        {"40", "Fundos De Investimentos"},
        {"50", "Sinistros De Seguros"},
        {"60", "Despesas Viajante Em Trânsito"},
        {"80", "Representantes Autorizados"},
        {"90", "Benefícios"},
        {"98", "Diversos"}},
       {{"20", "Fornecedores"}, {"98", "Diversos"}, {"22", "Tributos"}}},
      {409,
       false,
       {{"1", "Pagamento Salários"},
        {"2", "Pagamento de Fornecedores"},
        {"3", "Pagamento de Terceiros"},
        {"4", "Seviços"},
        {"7", "Ordem de Pagamento"},
        {"8", "Cheque Administrativo"}},
       {}},
  };
  return servicos;
}

}  // namespace

void F::CriaAbas() {
  for (const TLinhaAba& linha : kAbas) {
    TAbaBanco aba;
    aba.Banco = linha.Banco;
    aba.Cnab240 = linha.Cnab240;
    aba.Aba = Add<TTabSheet>(this, linha.Aba, {.Caption = linha.Caption});
    aba.Aba->SetPageControl(PageControl1);
    const std::string sufixo = linha.Sufixo;
    aba.Sufixo = sufixo;
    aba.Topo = Add<TPanel>(this, "pnlFormaLancamento" + sufixo, {.Parent = aba.Aba, .Height = 36});
    Add<TLabel>(this, "lblFormaLancamento" + sufixo,
                {.Parent = aba.Topo,
                 .Bounds = {8, 10, 130, 16},
                 .Caption = aba.Banco == 237 && !aba.Cnab240 ? "Modalidade" : "Forma de Lançamento"});
    // Groups above the pages first (payee and its document), then the pages with theirs.
    for (const TLinhaGrupo& grupo : Grupos()) {
      if (grupo.Pagina != TPagina::Nenhuma || !TemGrupo(grupo, aba.Banco)) continue;
      TPanel* painel = Add<TPanel>(this, grupo.Nome + sufixo, {.Parent = aba.Aba});
      for (const TCampoGrupo& campo : grupo.Campos) {
        Add<TLabel>(this, std::string("lbl") + campo.Campo + sufixo, {.Parent = painel, .Caption = campo.Caption});
        Add<TDBEdit>(this, std::string("edt") + campo.Campo + sufixo,
                     {.Parent = painel, .DataSource = DS_Titulo_Modalidade, .DataField = campo.Campo});
      }
      if (grupo.Grupo == TGrupoCampos::DocumentoFavorecido) {
        TDBRadioGroup* pessoa = Add<TDBRadioGroup>(this, "rgTipoPessoa" + sufixo,
                                                   {.Parent = painel,
                                                    .DataSource = DS_Titulo_Modalidade,
                                                    .DataField = "TIPO_PESSOA_FAVORECIDO",
                                                    .Items = {"Física", "Jurídica"}});
        pessoa->SetValues(TStringList({"F", "J"}));
        pessoa->SetColumns(2);  // one line: the slip page below keeps its height
      }
      aba.Grupo[G(grupo.Grupo)] = painel;
    }
    aba.Paginas = Add<TPageControl>(this, linha.Paginas, {.Parent = aba.Aba});
    for (size_t p = 1; p < P(TPagina::Quantidade); ++p) {
      if (!*linha.Pagina[p]) continue;
      TTabSheet* pagina = Add<TTabSheet>(this, linha.Pagina[p], {.Caption = linha.Caption_[p]});
      pagina->SetPageControl(aba.Paginas);
      aba.Pagina[p] = pagina;
      // HSBC's credit page has edits of its own.
      for (const TLinhaGrupo& grupo : Grupos()) {
        if (P(grupo.Pagina) != p || !TemGrupo(grupo, aba.Banco) ||
            (aba.Banco == 399 && grupo.Pagina == TPagina::Credito))
          continue;
        TPanel* painel = Add<TPanel>(this, grupo.Nome + sufixo, {.Parent = pagina});
        // Unibanco's chamber is a choice of its three codes; "TED Especial" only for some launch forms.
        if (grupo.Grupo == TGrupoCampos::Camara && aba.Banco == 409) {
          rgCamaraCompensacaoUnb = Add<TDBRadioGroup>(this, "rgCamaraCompensacaoUnb",
                                                      {.Parent = painel,
                                                       .Caption = "Câmara de Compensação",
                                                       .DataSource = DS_Titulo_Modalidade,
                                                       .DataField = "CODIGO_COMPENSACAO",
                                                       .Items = {"DOC", "TED", "TED Especial"},
                                                       .OnClick = Bind(this, &F::EscolhaHabilitadaClick)});
          rgCamaraCompensacaoUnb->SetValues(TStringList({"5", "7", "8"}));
          rgCamaraCompensacaoUnb->SetColumns(3);
          ServicosHabilitados[rgCamaraCompensacaoUnb] = {"5", "7"};
          aba.Grupo[G(grupo.Grupo)] = painel;
          continue;
        }
        for (const TCampoGrupo& campo : grupo.Campos) {
          Add<TLabel>(this, std::string("lbl") + campo.Campo + sufixo, {.Parent = painel, .Caption = campo.Caption});
          TDBEdit* edit =
              Add<TDBEdit>(this, std::string("edt") + campo.Campo + sufixo,
                           {.Parent = painel, .DataSource = DS_Titulo_Modalidade, .DataField = campo.Campo});
          if (grupo.Grupo == TGrupoCampos::Periodo) aba.Exercicio = edit;
          if (grupo.Grupo == TGrupoCampos::Referencia) aba.Referencia = edit;
          if (grupo.Grupo == TGrupoCampos::BancoFornecedor) aba.BancoFornecedorCredito = edit;
        }
        if (grupo.Grupo == TGrupoCampos::Periodo)
          aba.LabelExercicio = static_cast<TLabel*>(FindComponent(std::string("lblEXERCICIO") + sufixo));
        if (grupo.Grupo == TGrupoCampos::Filial) Add<TLabel>(this, "lblFilialCitiBank", {.Parent = painel});
        if (grupo.Grupo == TGrupoCampos::BancoFornecedor)
          aba.BuscaBancoCredito = Add<TSpeedButton>(this, "psqBancoFornecedor" + sufixo,
                                                    {.Parent = painel, .Caption = "...", .Hint = "Pesquisa Banco"});
        if (grupo.Grupo == TGrupoCampos::FlagFGTS)
          Add<TDBCheckBox>(this, "ckPagFGTS" + sufixo,
                           {.Parent = painel,
                            .Caption = "Pagamento de FGTS",
                            .DataSource = DS_Titulo_Modalidade,
                            .DataField = "PAGAMENTO_FGTS",
                            .ValueChecked = "1",
                            .ValueUnchecked = "0",
                            .OnClick = Bind(this, &F::CkBPgtoFGTSSicoobPropertiesChange)});
        aba.Grupo[G(grupo.Grupo)] = painel;
      }
    }
    Abas.push_back(aba);
    if (aba.Pagina[P(TPagina::Boleto)]) CriaPaginaBoleto(Abas.back(), linha.Sufixo);
    if (aba.Pagina[P(TPagina::Contas)]) CriaPaginaContas(Abas.back(), linha.Sufixo);
    CriaServicos(Abas.back());
  }
  TabBrasil = Abas[0].Aba;
  TabSantander = Abas[1].Aba;
  tabBanrisul = Abas[2].Aba;
  TabBradesco = Abas[3].Aba;
  TabBradescoCNAB240 = Abas[4].Aba;
  TabItau = Abas[5].Aba;
  TabReal = Abas[6].Aba;
  TabHSBC = Abas[7].Aba;
  TabUnibanco = Abas[8].Aba;
  tabSafra = Abas[9].Aba;
  tabSofisa = Abas[10].Aba;
  TabCitibank = Abas[11].Aba;
  TbSSicoob = Abas[12].Aba;
  TabBrasil->OnShow = Bind(this, &F::TabBrasilShow);
  TabReal->OnShow = Bind(this, &F::TabRealShow);
  // The credit pages of Banco do Brasil, Real, Unibanco, Itaú, Santander and Bradesco CNAB 240.
  for (const int i : {0, 6, 8, 5, 1, 4})
    if (TTabSheet* credito = Abas[i].Pagina[P(TPagina::Credito)]) credito->OnShow = Bind(this, &F::TabCreditoCCBBShow);
}

void F::CaptionsSimples(const TAbaBanco& Aba) {
  for (const std::string nome : {"rgTipoPessoa", "rgCamaraCompensacao", "rgTipoServico"})
    if (auto* grupo = Find<TRadioGroup>(nome + Aba.Sufixo)) grupo->Font()->SetStyle({});
}

void F::TabBrasilShow(TObject*) { CaptionsSimples(Abas[0]); }

void F::TabRealShow(TObject*) { CaptionsSimples(Abas[6]); }

void F::TabCreditoCCBBShow(TObject* Sender) {
  for (const TAbaBanco& aba : Abas)
    if (aba.Pagina[P(TPagina::Credito)] == Sender) CaptionsSimples(aba);
}

namespace {

// The slip pages: bank, CNAB 240, slip edit, its label, layout radio, type edit, type label,
// type search, supplier-bank edit, its name label, the launch forms checked (or the text
// they are looked up in), and whether the supplier bank comes first.
struct TLinhaBoleto {
  int Banco;
  bool Cnab240;
  const char* Edit;
  const char* Label;
  const char* Layout;
  const char* Tipo;
  const char* LabelTipo;
  const char* BuscaTipo;
  const char* BancoFornecedor;
  const char* LabelBanco;
  const char* Limpa;
  std::vector<const char*> Validados;
  const char* TextoValidados;
};

const std::vector<TLinhaBoleto>& LinhasBoleto() {
  static const std::vector<TLinhaBoleto> linhas{
      {1,
       false,
       "edtCodBarBB",
       "lblCodBarBB",
       "rgTipoLayoutBB",
       "dbtTipoCodBarBB",
       "lblTipoCodBarBB",
       "psqTipoCodBarBB",
       "dbtCodBancoFornBB",
       "lblBancoFornBB",
       "btnApagaCodBarBB",
       {"30", "31"},
       nullptr},
      {33,
       false,
       "edtCodBarSantander",
       "lblCodBarSantander",
       "rgTipoLayoutSantander",
       "dbtTipoCodBarSantander",
       "lblTipoCodBarSantander",
       "psqTipoCodBarSantander",
       "dbtCodBancoFornSantander",
       "lblBancoFornSantander",
       "SpeedButton23",
       {"11", "30", "31"},
       nullptr},
      {41,
       false,
       "edtBanrisulCodBarraTT",
       "lblBanrisulCodBarras",
       "rgpBanrisulTipoLayout",
       "edtBanrisulTipoCodBarraTT",
       "LblTipoCodigoBarraBanrisul",
       "btnBanrisulTipoCodigoBarra",
       "edtBanrisulBancoFornecedorTT",
       "LblBancoFornBanrisul",
       "btnBanrisulCodBarraLimpa",
       {},
       "30, 31"},
      {237,
       false,
       "ed_Codigo_Barra",
       "lb_Linha_Barra",
       "rg_Linha_Barra",
       "dbtTipoCodBar",
       "lblTipoCodBar",
       "psqTipoCodBar",
       "edBanco",
       "lblBancoFornBradesco",
       "SpeedButton1",
       {"31"},
       nullptr},
      {237,
       true,
       "edtCodBarBradesco",
       "Label230",
       "rgTipoLayoutBradesco",
       "dbtTipoCodBarBradesco",
       "lblTipoCodBarBradesco",
       "psqTipoCodBarbradesco",
       "dbtCodBancoFornBradesco",
       "lblBancoFornBradescoCNAB240",
       "SpeedButton26",
       {"19", "30", "31"},
       nullptr},
      {341,
       false,
       "edtCodBarItau",
       "lblCodBarItau",
       "rgTipoLayoutItau",
       "dbtTipoCodBarItau",
       "lblTipoCodBarItau",
       "psqTipoCodBarItau",
       "dbtCodBancoFornItau",
       "lblBancoFornItau",
       "SpeedButton22",
       {"13", "19", "28", "30", "31"},
       nullptr},
      {356,
       false,
       "edtCodBarReal",
       "lblCodBarReal",
       "rgTipoLayoutReal",
       "dbtTipoCodBarReal",
       "lblTipoCodBarReal",
       "psqTipoCodBarReal",
       "dbtCodBancoFornReal",
       "lblBancoFornReal",
       "SpeedButton16",
       {"30", "31"},
       nullptr},
      {399,
       false,
       "edtCodBarHSBC",
       "Label20",
       "rgTipoLayoutHSBC",
       "dbtTipoCodBarHSBC",
       "lblTipoCodBarHSBC",
       "psqTipoCodBarHSBC",
       "DBEdit13",
       "lblBancoFornHSBC",
       "SpeedButton12",
       {"31"},
       nullptr},
      {409,
       false,
       "edtCodBarUnb",
       "lblCodBarUnb",
       "rgTipoLayoutUnb",
       "dbtTipoCodBarUnb",
       "lblTipoCodBarUnb",
       "psqTipoCodBarUnb",
       "dbtCodBancoFornUnb",
       "lblBancoFornUnb",
       "SpeedButton18",
       {"30", "31"},
       nullptr},
      {422,
       false,
       "edtSafraCodBarraTT",
       "lblSafraCodBarras",
       "rgpSafraTipoLayout",
       "edtSafraTipoCodBarraTT",
       "LblTipoCodigoBarraSafra",
       "btnSafraTipoCodigoBarra",
       "edtSafraBancoFornecedorTT",
       "LblBancoFornSafra",
       "btnSafraCodBarraLimpa",
       {},
       "CAB, COB"},
      {637,
       false,
       "edtSofisaCodBarraTT",
       "lblSofisaCodBarras",
       "rgpSofisaTipoLayout",
       "edtSofisaTipoCodBarraTT",
       "LblTipoCodigoBarraSofisa",
       "btnSofisaTipoCodigoBarra",
       "edtSofisaBancoFornecedorTT",
       "LblBancoFornSofisa",
       "btnSofisaCodBarraLimpa",
       {},
       "30, 31"},
      {745,
       false,
       "edtCodBarCtb",
       "lblCodBarCtb",
       "rgTipoLayoutCtb",
       "dbtTipoCodBarCtb",
       "lblTipoCodBarCtb",
       "psqTipoCodBarCtb",
       "dbtCodBancoFornCtb",
       "lblBancoFornCtb",
       "SpeedButton20",
       {"081"},
       nullptr},
      {756,
       false,
       "EdtCodBarraSicoob",
       "Label296",
       "RdGTipoLayoutSicoob",
       "DBEdTipoCodBarSicoob",
       "LblTipoCodigoBarraSicoob",
       "SpBTipoCodigoBarraSicoob",
       "DBEdtCodBancoFornSicoob",
       "LblBancoFornSicoob",
       "SpBCodigoBarraSicoob",
       {},
       "30, 31"},
  };
  return linhas;
}

// The bills pages: bank, bar-code edit, block edits, layout radio, due date, value, the two
// clear buttons.
struct TLinhaContas {
  int Banco;
  const char* Codigo;
  std::array<const char*, 4> Blocos;
  const char* Layout;
  const char* Vencimento;
  const char* Valor;
  const char* LimpaCodigo;
  const char* LimpaBlocos;
};

const TLinhaContas kContas[] = {
    {33,
     "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "rgTipoLayoutSantanderCtaTriComCodigoBarra",
     "edtDataVencimentoSantanderCtaTriComCodigoBarra",
     "edtValorSantanderCtaTriComCodigoBarra",
     "SpeedButton24",
     "SpeedButton28"},
    {41,
     "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosBanrisul",
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
     "edtValorBanrisulCtaTriComCodigoBarra",
     "SpeedButton39",
     "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {237,
     "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "rgTipoLayoutBradescoCtaTriComCodigoBarra",
     "edtDataVencimentoCtaTriComCodigoBarra",
     "edtValorCtaTriComCodigoBarra",
     "SpeedButton27",
     "SpeedButton13"},
    {637,
     "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSofisa",
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
     "edtValorSofisaCtaTriComCodigoBarra",
     "btnCodBarraSofisaCtaTriComCodigoBarra",
     "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {756,
     "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "RdGTipoLayoutTributosSicoob",
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
     "edtValorSicoobCtaTriComCodigoBarra",
     "SpeedButton30",
     "SpeedButton32"},
};

const std::vector<std::string> kItensLayout{"Código de Barra", "Linha Digitável"};

}  // namespace

// The service-type choices of the credit and slip pages, after the pages' own controls.
void F::CriaServicos(TAbaBanco& aba) {
  const std::string& sufixo = aba.Sufixo;
  for (const TLinhaServicos& s : Servicos()) {
    if (s.Banco != aba.Banco || s.Cnab240 != aba.Cnab240) continue;
    const auto radio = [&](const char* nome, TPagina pagina, const auto& itens, TWinControl* pai) {
      if (itens.empty() || !aba.Pagina[P(pagina)]) return static_cast<TDBRadioGroup*>(nullptr);
      std::vector<std::string> textos;
      TStringList valores;
      for (const auto& [valor, texto] : itens) {
        textos.emplace_back(texto);
        valores.Add(valor);
      }
      TDBRadioGroup* r = Add<TDBRadioGroup>(this, nome + sufixo,
                                            {.Parent = pai,
                                             .Caption = "Tipo do Serviço / Tipo do Pagamento",
                                             .DataSource = DS_Titulo_Modalidade,
                                             .DataField = "FINALIDADE_DOC",
                                             .Items = std::move(textos)});
      r->SetValues(std::move(valores));
      std::set<std::string>& habilitados = ServicosHabilitados[r];
      for (const auto& item : itens) habilitados.insert(item.first);
      return r;
    };
    aba.ServicoCredito =
        radio("rgTipoServico", TPagina::Credito, s.Credito,
              aba.Grupo[G(TGrupoCampos::TipoServico)] ? aba.Grupo[G(TGrupoCampos::TipoServico)]
                                                      : static_cast<TWinControl*>(aba.Pagina[P(TPagina::Credito)]));
    aba.ServicoBoleto = radio("rgTipoServicoBoleto", TPagina::Boleto, s.Boleto, aba.Pagina[P(TPagina::Boleto)]);
    // Unibanco's page also carries its chamber: two columns keep it short.
    if (aba.ServicoCredito && aba.Banco == 409) aba.ServicoCredito->SetColumns(2);
    // On the slip page the choice sits under the bar-code rows, ahead of the reader's grid.
    if (aba.ServicoBoleto) {
      aba.ServicoBoleto->SetBounds(8, 108, 620, 64);
      aba.ServicoBoleto->SetColumns(2);
    }
  }
}

// The slip page keeps its fields in three short rows so that the reader's grid, flowing
// below them, gets the height that is left on a 768-line screen.
void F::CriaPaginaBoleto(TAbaBanco& aba, const char* sufixo) {
  for (const TLinhaBoleto& linha : LinhasBoleto()) {
    if (linha.Banco != aba.Banco || linha.Cnab240 != aba.Cnab240) continue;
    TTabSheet* pagina = aba.Pagina[P(TPagina::Boleto)];
    TPaginaBoleto b;
    b.Banco = aba.Banco;
    b.Cnab240 = aba.Cnab240;
    b.Pagina = pagina;
    b.LabelBanco = Add<TLabel>(this, linha.LabelBanco, {.Parent = pagina, .Bounds = {132, 12, 320, 16}});
    Add<TLabel>(this, std::string("lblBancoFornecedorBoleto") + sufixo,
                {.Parent = pagina, .Bounds = {8, 12, 40, 16}, .Caption = "Banco"});
    b.BancoFornecedor = Add<TDBEdit>(this, linha.BancoFornecedor,
                                     {.Parent = pagina,
                                      .Bounds = {52, 8, 50, 22},
                                      .DataSource = DS_Titulo_Modalidade,
                                      .DataField = "CODIGO_BANCO_FORNECEDOR"});
    b.Layout = Add<TRadioGroup>(this, linha.Layout,
                                {.Parent = pagina,
                                 .Bounds = {8, 36, 180, 68},
                                 .Caption = "Tipo Lay-Out",
                                 .Items = kItensLayout,
                                 .ItemIndex = 0,
                                 .OnClick = Bind(this, linha.Banco == 237 && !linha.Cnab240 ? &F::rg_Linha_BarraClick
                                                                                            : &F::LayoutBoletoClick)});
    Add<TLabel>(this, std::string("lblTipoCodBarCaption") + sufixo,
                {.Parent = pagina, .Bounds = {200, 46, 100, 16}, .Caption = "Tipo Cód. Barra"});
    b.BuscaBanco =
        Add<TSpeedButton>(this, std::string("psqBancoFornBoleto") + sufixo,
                          {.Parent = pagina, .Bounds = {104, 8, 22, 22}, .Caption = "...", .Hint = "Pesquisa Banco"});
    b.TipoCodBar = Add<TDBEdit>(this, linha.Tipo,
                                {.Parent = pagina,
                                 .Bounds = {304, 42, 80, 22},
                                 .DataSource = DS_Titulo_Modalidade,
                                 .DataField = "ID_TIPO_CODBAR",
                                 .OnExit = Bind(this, &F::TipoCodBarExit),
                                 .OnKeyDown = Bind(this, &F::TipoCodBarKeyDown)});
    b.BuscaTipo = Add<TSpeedButton>(this, linha.BuscaTipo,
                                    {.Parent = pagina,
                                     .Bounds = {386, 42, 22, 22},
                                     .Caption = "...",
                                     .Hint = "Pesquisa Tipo Código de Barra",
                                     .OnClick = Bind(this, &F::TipoCodBarBuscaClick)});
    b.LabelTipo = Add<TLabel>(this, linha.LabelTipo, {.Parent = pagina, .Bounds = {414, 46, 320, 16}});
    b.LabelCodigo =
        Add<TLabel>(this, linha.Label, {.Parent = pagina, .Bounds = {200, 76, 100, 16}, .Caption = "Código de Barra"});
    b.CodigoBarra = Add<TEdit>(this, linha.Edit,
                               {.Parent = pagina,
                                .Bounds = {304, 72, 380, 22},
                                .MaxLength = 47,
                                .OnExit = Bind(this, &F::SlipEditExit),
                                .OnKeyDown = Bind(this, &F::SlipEditKeyDown)});
    Add<TSpeedButton>(this, linha.Limpa,
                      {.Parent = pagina,
                       .Bounds = {686, 72, 22, 22},
                       .Caption = "X",
                       .Hint = "Limpar",
                       .OnClick = Bind(this, &F::LimpaCodigoBoletoClick)});
    RotulosLeitor.push_back(
        Add<TLabel>(this, std::string("lblLeitorCodBar") + sufixo, {.Parent = pagina, .Caption = "Leitor CodBar"}));
    b.Grade = Add<TDBGrid>(this, std::string("DBCtrlGrid") + sufixo, {.Parent = pagina});
    b.Grade->SetDataSource(&DS_Grid);
    SetColumns(b.Grade, {{.FieldName = "DESCRICAO_CAMPO", .Title = "Campo", .Width = 160, .ReadOnly = true},
                         {.FieldName = "VALOR_CAMPO", .Title = "Valor", .Width = 220}});
    for (const char* codigo : linha.Validados) b.Validados.insert(codigo);
    b.ValidaPorTexto = linha.TextoValidados != nullptr;
    if (b.ValidaPorTexto) b.TextoValidados = linha.TextoValidados;
    b.ExigeBanco = linha.Banco == 41 || linha.Banco == 422 || linha.Banco == 637 || linha.Banco == 756;
    PaginasBoleto.push_back(std::move(b));
  }
}

void F::CriaPaginaContas(TAbaBanco& aba, const char*) {
  for (const TLinhaContas& linha : kContas) {
    if (linha.Banco != aba.Banco) continue;
    TTabSheet* pagina = aba.Pagina[P(TPagina::Contas)];
    TPaginaContas c;
    c.Banco = aba.Banco;
    c.Layout = Add<TRadioGroup>(this, linha.Layout,
                                {.Parent = pagina,
                                 .Caption = "Tipo Lay-Out",
                                 .Items = kItensLayout,
                                 .ItemIndex = 0,
                                 .OnClick = Bind(this, &F::LayoutContasClick)});
    Add<TLabel>(this, std::string("lbl") + linha.Codigo, {.Parent = pagina, .Caption = "Código de Barra"});
    c.CodigoBarra = Add<TDBEdit>(this, linha.Codigo,
                                 {.Parent = pagina,
                                  .MaxLength = 44,
                                  .DataSource = DS_Titulo_Modalidade,
                                  .DataField = "CODIGO_BARRA_BOLETO",
                                  .OnExit = Bind(this, &F::CodigoContasExit)});
    c.LimpaCodigo = Add<TSpeedButton>(
        this, linha.LimpaCodigo,
        {.Parent = pagina, .Caption = "X", .Hint = "Limpar", .OnClick = Bind(this, &F::LimpaCodigoContasClick)});
    Add<TLabel>(this, std::string("lbl") + linha.Blocos[0], {.Parent = pagina, .Caption = "Linha Digitável"});
    for (int i = 0; i < 4; ++i)
      c.Blocos[i] = Add<TDBEdit>(this, linha.Blocos[i],
                                 {.Parent = pagina,
                                  .MaxLength = 12,
                                  .DataSource = DS_Titulo_Modalidade,
                                  .DataField = "LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1),
                                  .OnExit = Bind(this, &F::BlocoContasExit)});
    c.LimpaBlocos = Add<TSpeedButton>(
        this, linha.LimpaBlocos,
        {.Parent = pagina, .Caption = "X", .Hint = "Limpar", .OnClick = Bind(this, &F::LimpaBlocosContasClick)});
    Add<TLabel>(this, std::string("lbl") + linha.Vencimento, {.Parent = pagina, .Caption = "Vencimento"});
    c.Vencimento =
        Add<TDBDateEdit>(this, linha.Vencimento,
                         {.Parent = pagina, .DataSource = DS_Titulo_Modalidade, .DataField = "DATA_VENCIMENTO_BOLETO"});
    Add<TLabel>(this, std::string("lblPagamento") + linha.Codigo, {.Parent = pagina, .Caption = "Pagamento"});
    c.Pagamento =
        Add<TDBDateEdit>(this, std::string("edtDataPagamento") + linha.Codigo,
                         {.Parent = pagina, .DataSource = DS_Titulo_Modalidade, .DataField = "DATA_PAGAMENTO_BOLETO"});
    Add<TLabel>(this, std::string("lbl") + linha.Valor, {.Parent = pagina, .Caption = "Valor"});
    c.Valor =
        Add<TDBEdit>(this, linha.Valor, {.Parent = pagina, .DataSource = DS_Titulo_Modalidade, .DataField = "VALOR"});
    c.FocoNoCodigo = linha.Banco == 41 || linha.Banco == 637;
    PaginasContas.push_back(c);
  }
}
