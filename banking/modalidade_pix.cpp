// PIX keys: the key types and what each allows while a key is typed, the checks and the
// upper-casing when the key field is left, the length each type sets, and Banrisul's lock
// of the supplier's account while a real key is chosen.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/control_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Builds the PIX controls of four banks from kPix and governs what may be typed as a key.
// CriaControlesPix records each bank's controls in PaginasPix, where the handlers find the entry
// of the control that raised the event. The key type then decides which characters pass, the
// maximum length and the checks on leaving the field. Banrisul's type group has its own handler,
// which runs the common one and then locks or opens the supplier's account. The constants are item
// positions in the type group and depend on the order of its items.
constexpr int kTelefone = 0, kEmail = 1, kCpfCnpj = 2;

// Each bank's PIX controls: its tab's page or panel and their names.
struct TLinhaPix {
  int Banco;
  const char* Pagina;
  const char* TipoChave;
  const char* Chave;
  // Null where the bank has no such field, as with Finalidade; the control is then not created.
  const char* QRCode;
  const char* TipoConta;
  const char* Finalidade;
};

const TLinhaPix kPix[] = {
    {341, "tbPIX", "cxTipoChave", "memoChave", "memoQRCode", "rgTipoConta", "cxDBRG_itau_pix"},
    {237, "TabPix", "cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "cxDBRG_tipo_conta",
     "cxDBRG_tipo_do_pagamento"},
    {637, "tabSofisaPIX", "ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "edt_sofisa_pix_qrcode",
     "cxDBRadioGroup34", "ckb_sofisa_tipo_do_pagamento"},
    {41, "pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "edt_Banrisul_chave_pix", nullptr,
     "ckb_Banrisul_tipo_conta_pix", nullptr},
};

const std::vector<std::pair<const char*, const char*>> kFinalidadesItau{{"10", "Dividendos"},
                                                                        {"15", "Debêntures "},
                                                                        {"20", "Fornecedores"},
                                                                        {"22", "Tributos"},
                                                                        {"30", "Salários"},
                                                                        {"40", "Fundos De Investimentos"},
                                                                        {"50", "Sinistros De Seguros"},
                                                                        {"60", "Despesas Viajante Em Trânsito"},
                                                                        {"80", "Representantes Autorizados"},
                                                                        {"90", "Benefícios"},
                                                                        {"98", "Diversos"}};

// Both lists feed FINALIDADE_DOC with different meanings: 10 is "Dividendos" for bank 341 and
// "Transferência Internacional em Real" here. A stored code can be read only together with its
// bank.
const std::vector<std::pair<const char*, const char*>> kFinalidadesCnab{
    {"01", " Crédito em Conta"},
    {"02", "Pagamento de Aluguel/Condomínio"},
    {"03", "Pagamento de Duplicata/Títulos"},
    {"04", "Pagamento de Dividendos"},
    {"05", "Pagamento de Mensalidade Escolar"},
    {"06", "Pagamento de Salários"},
    {"07", "Pagamento a Fornecedores"},
    {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
    {"09", "Repasse de Arrecadação/Pagamento de Tributos"},
    {"10", "Transferência Internacional em Real"},
    {"11", "DOC para Poupança"},
    {"12", "DOC para Depósito Judicial"},
    {"13", "Outros"},
    {"16", "Pagamento de bolsa auxílio"},
    {"17", "Remuneração à cooperado"},
    {"18", "Pagamento de honorários"},
    {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"}};

// The radio group's value for the item chosen, "" for none.
std::string ValorEscolhido(const TDBRadioGroup& grupo) {
  // ItemIndex is -1 when nothing is chosen, so both ends are checked before indexing.
  const int i = grupo.ItemIndex();
  return i >= 0 && i < grupo.Values().Count() ? grupo.Values()[i] : std::string();
}

}  // namespace

void F::CriaControlesPix() {
  for (const TLinhaPix& linha : kPix) {
    auto* pai = dynamic_cast<TWinControl*>(FindComponent(linha.Pagina));
    // The page or panel must already exist under its name; a bank whose page is not found gets no
    // PIX controls and no entry in PaginasPix.
    if (!pai) continue;
    TPaginaPix pix;
    pix.Banco = linha.Banco;
    pix.LimpaAoTrocarTipo = linha.Banco == 341;
    std::vector<std::string> tipos{"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"};
    TStringList valores({"01", "02", "03", "04"});
    if (linha.Banco == 41) {
      // The fifth item, index 4 and value 05, is bank data rather than a key. It goes last so that
      // indexes 0 to 3 mean the same for all the banks.
      tipos.emplace_back("Dados Bancários");
      valores.Add("05");
    }
    pix.TipoChave = Add<TDBRadioGroup>(this, linha.TipoChave,
                                       {.Parent = pai,
                                        .Caption = "Tipo PIX",
                                        .DataSource = DS_Titulo_Modalidade,
                                        .DataField = "TIPO_CHAVE",
                                        .Items = std::move(tipos),
                                        .OnClick = Bind(this, &F::TipoChavePixChange)});
    pix.TipoChave->SetValues(std::move(valores));
    Add<TLabel>(this, std::string("lbl") + linha.Chave, {.Parent = pai, .Caption = "Chave PIX"});
    pix.Chave = Add<TDBMemo>(this, linha.Chave,
                             {.Parent = pai,
                              .Height = 40,
                              .MaxLength = 40,
                              .DataSource = DS_Titulo_Modalidade,
                              .DataField = "CHAVE_PIX",
                              .OnExit = Bind(this, &F::ChavePixExit),
                              .OnKeyPress = Bind(this, &F::ChavePixKeyPress)});
    if (linha.QRCode) {
      Add<TLabel>(this, std::string("lbl") + linha.QRCode, {.Parent = pai, .Caption = "Pix QR-CODE"});
      pix.QRCode =
          Add<TDBMemo>(this, linha.QRCode,
                       {.Parent = pai, .Height = 60, .DataSource = DS_Titulo_Modalidade, .DataField = "PIX_QRCODE"});
    }
    pix.TipoConta = Add<TDBRadioGroup>(this, linha.TipoConta,
                                       {.Parent = pai,
                                        .Caption = "Tipo de Conta",
                                        .DataSource = DS_Titulo_Modalidade,
                                        .DataField = "TIPO_CONTA",
                                        .Items = {"Conta Corrente", "Conta Pagamento", "Conta Poupança"}});
    pix.TipoConta->SetValues(TStringList({"01", "02", "03"}));
    if (linha.Finalidade) {
      const auto& lista = linha.Banco == 341 ? kFinalidadesItau : kFinalidadesCnab;
      std::vector<std::string> itens;
      TStringList codigos;
      for (const auto& [codigo, caption] : lista) {
        itens.emplace_back(caption);
        codigos.Add(codigo);
      }
      pix.Finalidade = Add<TDBRadioGroup>(this, linha.Finalidade,
                                          {.Parent = pai,
                                           .Caption = "Tipo do Serviço / Tipo do Pagamento",
                                           .DataSource = DS_Titulo_Modalidade,
                                           .DataField = "FINALIDADE_DOC",
                                           .Items = std::move(itens)});
      pix.Finalidade->SetValues(std::move(codigos));
    }
    // The entry is stored by copy, so a control assigned to pix after this line would not reach
    // the handlers.
    PaginasPix.push_back(pix);
    if (linha.Banco == 41) {
      ckb_Banrisul_tipo_chave_pix = pix.TipoChave;
      edt_Banrisul_chave_pix = pix.Chave;
      ckb_Banrisul_tipo_conta_pix = pix.TipoConta;
      // Replaces the common handler bound at creation; the Banrisul one calls it itself, so the
      // key's length is still set.
      pix.TipoChave->OnClick = Bind(this, &F::ckb_Banrisul_tipo_chave_pixClick);
    }
  }
}

// Points into PaginasPix, or is null for a control that is neither a key nor a type group, on
// which the handlers do nothing.
TPaginaPix* F::PaginaPixDe(TObject* Controle) {
  for (TPaginaPix& p : PaginasPix)
    if (Controle == p.Chave || Controle == p.TipoChave) return &p;
  return nullptr;
}

// Telefone and CPF/CNPJ take digits and backspace only; a telephone gets its "+55" as its
// second digit is typed.
void F::ChavePixKeyPress(TObject* Sender, char32_t& Key) {
  TPaginaPix* pix = PaginaPixDe(Sender);
  if (!pix) return;
  const int tipo = pix->TipoChave->ItemIndex();
  // E-mail, random key, bank data and no type at all let any character through.
  if (tipo != kTelefone && tipo != kCpfCnpj) return;
  if (!(Key >= U'0' && Key <= U'9') && Key != U'\b') Key = 0;
  if (tipo != kTelefone) return;
  // The text does not yet hold the key being pressed. With "1" in the field and another 1 pressed,
  // it becomes "+551", the caret goes to its end and the pressed digit follows, giving "+5511".
  const std::string texto = pix->Chave->Text();
  if (texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') {
    Campo("CHAVE_PIX").SetAsString("+55" + texto);
    pix->Chave->SetSel(static_cast<int>(pix->Chave->Text().size()), 0);
  }
}

void F::ChavePixExit(TObject* Sender) {
  TPaginaPix* pix = PaginaPixDe(Sender);
  if (!pix) return;
  const int tipo = pix->TipoChave->ItemIndex();
  // Trimmed for the checks, so blanks around an 11-digit CPF are not counted. An empty key passes
  // both checks.
  const std::string chave = Trim(Campo("CHAVE_PIX").AsString());
  if (tipo == kEmail && !chave.empty() && chave.find('@') == std::string::npos) {
    MessageDlg("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError, {mbOK});
    // Focus returns to the key before Abort leaves the handler, so a rejected key is not
    // upper-cased below.
    pix->Chave->SetFocus();
    Abort();
  }
  if (tipo == kCpfCnpj && !chave.empty() && chave.size() != 11 && chave.size() != 14) {
    MessageDlg("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mtError, {mbOK});
    pix->Chave->SetFocus();
    Abort();
  }
  const std::string texto = Campo("CHAVE_PIX").AsString();
  // Written only if the text really changes, so leaving a field already in capitals does not touch
  // the row.
  if (Editando() && UpperCase(texto) != texto) Campo("CHAVE_PIX").SetAsString(UpperCase(texto));
}

// The type sets the key's length; Itaú also empties the key when the clerk changes it.
void F::TipoChavePixChange(TObject* Sender) {
  TPaginaPix* pix = PaginaPixDe(Sender);
  if (!pix) return;
  const int tipo = pix->TipoChave->ItemIndex();
  // A telephone is "+55" plus up to 11 digits, which makes 14, the length of a CNPJ as well.
  // Random key, bank data and no type get 40.
  pix->Chave->SetMaxLength(tipo == kTelefone || tipo == kCpfCnpj ? 14 : tipo == kEmail ? 77 : 40);
  // On the clerk's click the group's value still differs from the column; when the group shows a
  // stored row the two are equal. The length is set in both cases, the key emptied only in the
  // first.
  const bool doClerk = RespondeAoClerk() && pix->TipoChave->Field() &&
                       ValorEscolhido(*pix->TipoChave) != pix->TipoChave->Field()->AsString();
  if (pix->LimpaAoTrocarTipo && doClerk && Editando()) Campo("CHAVE_PIX").SetAsString("");
}

// Banrisul: a real key locks the supplier's bank and account; bank data or no type opens them.
void F::ckb_Banrisul_tipo_chave_pixClick(TObject* Sender) {
  // PaginaPixDe needs the type group as Sender, which is why MostraCamposListados passes it when
  // calling this method directly.
  TipoChavePixChange(Sender);
  const int tipo = ckb_Banrisul_tipo_chave_pix->ItemIndex();
  // A disabled group counts as no key. Index 4, bank data, and -1 fall outside 0 to 3, so they
  // open the account too.
  const bool chave = ckb_Banrisul_tipo_chave_pix->Enabled() && tipo >= 0 && tipo <= 3;
  // The index is a position in Abas and depends on the order in which the tabs are put there.
  TAbaBanco& aba = Abas[2];
  // TDBEdit controls placed directly in the two groups are switched; those nested deeper are not
  // reached. A null group is skipped.
  for (TGrupoCampos g : {TGrupoCampos::BancoFornecedor, TGrupoCampos::Conta})
    if (TWinControl* grupo = aba.Grupo[static_cast<size_t>(g)])
      for (int i = 0; i < grupo->ControlCount(); ++i)
        if (auto* edit = dynamic_cast<TDBEdit*>(grupo->Controls(i))) HabilitaCampo(edit, !chave);
  // The search button follows the fields, or a bank could be looked up while they are locked.
  if (aba.BuscaBancoCredito) aba.BuscaBancoCredito->SetEnabled(!chave);
}
