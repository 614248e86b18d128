// Launch forms whose lists the database holds (Banrisul, Safra, Sofisa, Sicoob): the lists,
// one layout routine and one new-row routine driven by the per-bank table, the Banrisul
// compensation chamber and the FGTS boxes.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Lays out the launch-form page and prepares the row for banks 41, 422, 637 and 756, driven by the
// code lists in kListados. Choosing a form runs ModalidadeListadaChange, which copies the form's
// description into the row and has ConfiguraCamposModalidade redo the layout. MostraCamposListados
// opens the page the code belongs to, while LimpaCamposListados empties and defaults the columns
// of a row being inserted. CriaControlesListados builds groups that both reach by name or member,
// so it has to run before them. V_ModalidadePagamento carries the previous code from one cleaning
// to the next.
constexpr size_t I(TPagina p) { return static_cast<size_t>(p); }
// A tab's groups are indexed by the enum's own value, so reordering TGrupoCampos changes which
// group a lookup reaches.
constexpr size_t I(TGrupoCampos g) { return static_cast<size_t>(g); }

// What each listed bank differs in: the codes of each group in the layout routine and in
// the new-row routine, the codes that keep the bar-code type, the chamber's codes.
struct TBancoListado {
  // The key Listado searches by. The layout and new-row routines also test it directly for 41 and
  // 422, so those numbers carry behaviour beyond this table.
  int Banco;
  const char* Camara;  // the chamber group
  // The page lists are tried in the order transfer, slip, accounts, taxes, PIX, and the first that
  // holds the code wins. A code written in two of them opens the earlier page.
  const char* TransferenciaPagina;
  const char* BoletoPagina;
  const char* ContasPagina;
  const char* TributoPagina;
  const char* PixPagina;
  // The new-row lists are read separately from the page lists, so a code added to one is not
  // picked up by the other.
  const char* TransferenciaLimpa;
  const char* BoletoLimpa;
  const char* TributoLimpa;
  const char* PixLimpa;
  const char* MantemTipo;     // transfer codes after which the bar-code type stays
  const char* CamaraCodigos;  // codes whose chamber the routine sets (700 for "03", else 018)
};

// Rows are filled by position, so the strings must follow the field order above. Codes are
// compared as text: "1" would not match "01".
const TBancoListado kListados[] = {
    {41, "rgpBanrisulCamaraCompensacao", "01, 03, 05, 10, 41, 43, 45", "20, 30, 31", "11", "16, 17, 18", "",
     "01, 03, 10, 41, 43, 45", "20, 30, 31", "16, 17, 18", "", "01, 10, 03, 41, 43, 45", "03, 41, 43, 10"},
    {422, "rgpSafraCamaraCompensacao", "CC, DOC, TED, CHQ", "CAB, COB", "", "", "", "CC, DOC, TED, CHQ", "CAB, COB", "",
     "", "", ""},
    {637, "rgpSofisaCamaraCompensacao", "01, 03, 04, 05, 41, 43, 44, 50, 70", "30, 31", "11",
     "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47", "01, 03, 05, 41, 43, 44, 50, 70", "30, 31",
     "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27", "45, 47", "01, 03, 05, 41, 43, 44", "03, 41, 43, 44"},
    {756, "cxDBRadioGroup28", "01, 03, 05, 41, 43", "30, 31", "11", "16, 17, 18", "", "01, 03, 05, 41, 43", "30, 31",
     "16, 17, 18", "", "01, 03, 05, 41, 43", "03, 41, 43"},
};

// A code is "in" a list when it is one of the codes written there.
bool Em(const std::string& codigo, const char* lista) {
  // Without this test an empty code would equal the empty piece that an empty list or a trailing
  // comma produces.
  if (codigo.empty()) return false;
  std::string resto = lista;
  size_t inicio = 0;
  // With the list "01, 03" the first pass compares "01"; inicio then moves to 3 and " 03" is
  // trimmed to "03" for the second. The <= is within bounds because substr accepts a start equal
  // to the size.
  while (inicio <= resto.size()) {
    const size_t fim = resto.find(',', inicio);
    if (Trim(resto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio)) == codigo) return true;
    if (fim == std::string::npos) break;
    inicio = fim + 1;
  }
  return false;
}

// Gives a pointer into the static table, with nothing to free, or nullptr for a bank without a
// row, on which both routines return at once.
const TBancoListado* Listado(int banco) {
  for (const TBancoListado& b : kListados)
    if (b.Banco == banco) return &b;
  return nullptr;
}

}  // namespace

void F::AbreListasBanco() {
  // The lists depend on the row's bank, so each query is closed before its parameter changes and
  // reopened to read that bank's rows.
  for (TQuery* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
    q->Close();
    q->ParamByName("codigo_banco").SetValue(Campo("CODIGO_BANCO_MODALIDADE").Value());
    q->Open();
  }
}

// The layout is redone even when the row is not being edited or Sender is not a lookup; the
// description is then left alone.
void F::ModalidadeListadaChange(TObject* Sender) {
  if (Editando())
    if (auto* lookup = dynamic_cast<TDBLookupComboBox*>(Sender)) {
      const Variant chave = lookup->KeyValue();
      // Locate leaves the query on the row it finds, and the description is read from there. A
      // closed list or a key it does not hold keeps the old description.
      if (Q_ModalidadePagFor.Active() && Q_ModalidadePagFor.Locate("MODALIDADE_PAGAMENTO", chave))
        Campo("DESCRICAO_MODALIDADE").SetAsString(Q_ModalidadePagFor.FieldByName("DESCRICAO_MODALIDADE").AsString());
    }
  ConfiguraCamposModalidade();
}

// The per-bank names lead to one routine, which finds the bank again through BancoModalidade, so
// the name used does not affect the result.
void F::MostraCamposBanrisul() { MostraCamposListados(); }
void F::MostraCamposSafra() { MostraCamposListados(); }
void F::MostraCamposSofisa() { MostraCamposListados(); }
void F::MostraCamposSicoob() { MostraCamposListados(); }
void F::LimpaCamposBanrisul() { LimpaCamposListados(); }
void F::LimpaCamposSafra() { LimpaCamposListados(); }
void F::LimpaCamposSofisa() { LimpaCamposListados(); }
void F::LimpaCamposSicoob() { LimpaCamposListados(); }

// The inner page the code needs, with its fields enabled.
void F::MostraCamposListados() {
  TAbaBanco* aba = AbaAtual();
  const TBancoListado* banco = Listado(BancoModalidade());
  if (!aba || !banco) return;
  const std::string codigo = Modalidade();
  const bool editando = Editando();
  // Hiding comes first and one page is shown afterwards, so a code found in no list ends with the
  // whole page control hidden. An entry of Pagina may be null.
  aba->Paginas->SetVisible(false);
  for (TTabSheet* p : aba->Pagina)
    if (p) p->SetTabVisible(false);
  // The tax branch hides this group, so it is shown again before the code is looked at; otherwise
  // it would stay hidden after a change from a tax to a transfer.
  if (TWinControl* favorecido = aba->Grupo[I(TGrupoCampos::Favorecido)]) favorecido->SetVisible(true);
  // On a new Banrisul or Safra row the values left by the previous code go before the branches set
  // the chamber. Further down, this would wipe a value just written, such as 700 for Banrisul's
  // 03.
  if ((banco->Banco == 41 || banco->Banco == 422) && Inserindo()) {
    Campo("CODIGO_COMPENSACAO").Clear();
    Campo("TIPO_CHAVE").Clear();
  }
  const auto mostra = [&](TPagina pagina) {
    aba->Paginas->SetVisible(true);
    if (TTabSheet* p = aba->Pagina[I(pagina)]) {
      p->SetTabVisible(true);
      aba->Paginas->SetActivePage(p);
    }
  };
  auto* camara = dynamic_cast<TWinControl*>(FindComponent(banco->Camara));
  if (Em(codigo, banco->TransferenciaPagina)) {
    mostra(TPagina::Credito);
    if (banco->Banco == 422) {
      // Safra's own codes: the chamber follows the code and stays closed.
      pnlSafraCamaraCompensacao->SetVisible(codigo != "CHQ");
      aba->Pagina[I(TPagina::Credito)]->SetCaption(codigo == "CHQ" ? "Cheque Administrativo"
                                                                   : "DOC / TED / Crédito em Conta");
      if (codigo != "CHQ") {
        // DOC picks item 0, TED item 1 and CC item 2, so the indexes depend on the item order
        // given in CriaControlesListados.
        rgpSafraCamaraCompensacao->SetItemIndex(codigo == "DOC" ? 0 : codigo == "TED" ? 1 : 2);
        rgpSafraCamaraCompensacao->SetEnabled(false);
      }
    } else if (camara) {
      camara->SetEnabled(true);
      if (banco->Banco == 41) {
        // The PIX controls start closed for a Banrisul transfer and are opened again below for 45,
        // so a change from 45 to another code does not leave them open.
        for (TControl* c : std::initializer_list<TControl*>{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix})
          c->SetEnabled(false);
        HabilitaCampo(edt_Banrisul_chave_pix, false);
        // Codes 03 and 05 dictate chamber 700, 41 and 43 dictate 018, and 45 dictates 009, so the
        // group is closed for them. For 01 and 10 it stays open to the clerk.
        camara->SetEnabled(!Em(codigo, "03, 05, 41, 43, 45"));
        if (editando && Em(codigo, "03, 05")) Campo("CODIGO_COMPENSACAO").SetAsString("700");
        if (editando && Em(codigo, "41, 43")) Campo("CODIGO_COMPENSACAO").SetAsString("018");
        if (codigo == "45") {
          for (TControl* c : std::initializer_list<TControl*>{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix})
            c->SetEnabled(true);
          HabilitaCampo(edt_Banrisul_chave_pix, true);
          camara->SetEnabled(false);
          if (editando) Campo("CODIGO_COMPENSACAO").SetAsString("009");
        }
        // Runs after the enabling and disabling above because the handler reads the key-type
        // group's Enabled state, and a closed group counts as no key.
        ckb_Banrisul_tipo_chave_pixClick(ckb_Banrisul_tipo_chave_pix);
      } else if (Em(codigo, banco->CamaraCodigos)) {
        camara->SetEnabled(false);
        // Written here for a row in dsEdit; on a row being inserted LimpaCamposListados sets the
        // same value. Sofisa's 44, for instance, gives 018.
        if (DS_Titulo_Modalidade->DataSet()->State() == dsEdit)
          Campo("CODIGO_COMPENSACAO").SetAsString(codigo == "03" ? "700" : "018");
      } else if (editando) {
        Campo("CODIGO_COMPENSACAO").Clear();
      }
    }
    if (aba->BancoFornecedorCredito) HabilitaCampo(aba->BancoFornecedorCredito, true);
    if (aba->BuscaBancoCredito) aba->BuscaBancoCredito->SetEnabled(true);
    // Null and zero both count as no supplier bank, and the handler is skipped for them.
    if (!Campo("CODIGO_BANCO_FORNECEDOR").IsNull() && Campo("CODIGO_BANCO_FORNECEDOR").AsFloat() > 0)
      BancoFornecedorCreditoExit(aba->BancoFornecedorCredito);
    // A transfer always goes as "Outros" and "Inclusão". The groups show their columns, so
    // setting them writes the row, which only a row being edited takes.
    if (banco->Banco == 422 && editando) {
      Campo("TIPO_DOCUMENTO").SetAsString("OUT");
      Campo("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
    }
  } else if (Em(codigo, banco->BoletoPagina)) {
    mostra(TPagina::Boleto);
    if (banco->Banco == 422) aba->Pagina[I(TPagina::Boleto)]->SetCaption("Liquidação de cobrança");
    MontaGradeCamposBoleto();
    // There may be no current slip page, and its bank field may be blank; either way the bank
    // handler is not run.
    if (TPaginaBoleto* p = PaginaBoletoAtual(); p && !Trim(p->BancoFornecedor->Text()).empty())
      BancoFornecedorBoletoExit(p);
    // A slip keeps the document type and occurrence the clerk chose; only empty ones are given.
    if (banco->Banco == 422 && editando) {
      if (rgSafraTipoDocumentoTT->ItemIndex() < 0) Campo("TIPO_DOCUMENTO").SetAsString("OUT");
      if (rgSafraCodigoOcorrenciaTT->ItemIndex() < 0) Campo("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
    }
  } else if (*banco->ContasPagina && Em(codigo, banco->ContasPagina)) {
    mostra(TPagina::Contas);
    TPaginaContas* contas = PaginaContasAtual();
    // Layout item 1 asks for "L"; another item, no item or no accounts page falls back to "B".
    ConfiguraLayoutContasTributos(contas && contas->Layout->ItemIndex() == 1 ? "L" : "B");
  } else if (*banco->TributoPagina && Em(codigo, banco->TributoPagina)) {
    mostra(TPagina::Tributo);
    const bool darf = codigo == "16";
    for (TGrupoCampos g : {TGrupoCampos::Referencia, TGrupoCampos::CodigoINSS})
      if (TWinControl* c = aba->Grupo[I(g)]) c->SetVisible(darf);
    if (TWinControl* favorecido = aba->Grupo[I(TGrupoCampos::Favorecido)]) favorecido->SetVisible(false);
    // Codes 16 and 18 take a full date of eight characters, the others in this branch month and
    // year in six. The caption and the length have to change together.
    const bool dia = codigo == "16" || codigo == "18";
    if (aba->LabelExercicio) aba->LabelExercicio->SetCaption(dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
    if (aba->Exercicio) aba->Exercicio->SetMaxLength(dia ? 8 : 6);
  } else if (*banco->PixPagina && Em(codigo, banco->PixPagina)) {
    mostra(TPagina::Pix);
  }
}

// On a row not yet saved: what the code does not use is cleared and its defaults set.
void F::LimpaCamposListados() {
  const TBancoListado* banco = Listado(BancoModalidade());
  // A row not being inserted is left as it is, so the stored columns of an existing title survive
  // a change of layout.
  if (!banco || !Inserindo()) return;
  const std::string codigo = Modalidade();
  const auto limpa = [&](std::initializer_list<const char*> colunas) {
    for (const char* c : colunas) Campo(c).Clear();
  };
  // Null and blank text count alike as empty when deciding whether a default may be written.
  const auto vazio = [&](const char* c) { return Campo(c).IsNull() || Trim(Campo(c).AsString()).empty(); };
  // Set before the branches: the transfer and slip branches clear TIPO_CONTRIBUINTE again, so the
  // 2 lasts for taxes, PIX and codes found in no list.
  Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
  Campo("TIPO_CONTRIBUINTE").SetAsFloat(2);
  if (!Campo("CODIGO_BANCO_FORNECEDOR").IsNull() && Campo("CODIGO_BANCO_FORNECEDOR").AsFloat() == 0)
    Campo("CODIGO_BANCO_FORNECEDOR").Clear();
  const bool safra = banco->Banco == 422;
  if (safra) {
    // These Safra defaults outlive the transfer and slip branches, which for this bank clear
    // FINALIDADE_DOC and leave the payment indicator alone.
    Campo("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
    Campo("TIPO_DOCUMENTO").SetAsString("OUT");
  }
  TPaginaBoleto* boleto = PaginaBoletoAtual();
  auto* camara = dynamic_cast<TWinControl*>(FindComponent(banco->Camara));
  const auto limpaRotulos = [&] {
    if (!boleto) return;
    boleto->LabelBanco->SetCaption("");
    boleto->LabelTipo->SetCaption("");
  };
  const std::initializer_list<const char*> blocos{"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                                  "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"};
  const std::initializer_list<const char*> parametro{"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                                     "ID_PARAMETRO_PAGAMENTO_INSS"};
  if (Em(codigo, banco->TransferenciaLimpa)) {
    // Opened first and closed again further down if the code dictates the chamber, so a group
    // closed by the previous code does not stay closed.
    if (!safra && camara) camara->SetEnabled(true);
    limpa({"CODIGO_BARRA_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "ID_FGTS",
           "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "CODIGO_RECEITA_TRIBUTO",
           "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "EXERCICIO",
           "VALOR_OUTRAS_ENTIDADES", "VALOR_DOCUMENTO"});
    for (const char* c : blocos) Campo(c).Clear();
    for (const char* c : parametro) Campo(c).Clear();
    Campo(safra ? "FINALIDADE_DOC" : "INDICATIVO_FORMA_PAGAMENTO").Clear();
    if (boleto) boleto->CodigoBarra->SetText("");
    // V_ModalidadePagamento still holds the previous code here. On Sofisa, going from 30 to 01
    // clears the bar-code type and its labels, as 30 is not in MantemTipo; going from 01 to 03
    // keeps them. With no previous code they are kept too.
    if (!safra && !V_ModalidadePagamento.empty() && !Em(V_ModalidadePagamento, banco->MantemTipo)) {
      Campo("ID_TIPO_CODBAR").Clear();
      limpaRotulos();
    }
    Q_Grid.Close();
    if (banco->Banco == 41) {
      // Banrisul keeps what the row already holds and fills the empty columns with 5, 20 and 01;
      // Sofisa and Sicoob get the same values written over whatever is there.
      for (const char* c : {"FINALIDADE_TED", "FINALIDADE_DOC", "COMP_TIPO_SERVICO"})
        if (vazio(c))
          Campo(c).SetAsString(std::string(c) == "FINALIDADE_TED"   ? "5"
                               : std::string(c) == "FINALIDADE_DOC" ? "20"
                                                                    : "01");
    } else if (!safra) {
      Campo("FINALIDADE_TED").SetAsString("5");
      Campo("FINALIDADE_DOC").SetAsString("20");
      Campo("COMP_TIPO_SERVICO").SetAsString("01");
    }
    // For banks other than Safra the indicator was emptied earlier in this branch, so it comes
    // back here as 01.
    if (!safra && vazio("INDICATIVO_FORMA_PAGAMENTO")) Campo("INDICATIVO_FORMA_PAGAMENTO").SetAsString("01");
    if (!safra) {
      // Sofisa's 03 gives 700 and its 41 gives 018, both with the group closed; its 01 is outside
      // the list, so the chamber is emptied and the group stays open.
      if (Em(codigo, banco->CamaraCodigos)) {
        if (camara) camara->SetEnabled(false);
        Campo("CODIGO_COMPENSACAO").SetAsString(codigo == "03" ? "700" : "018");
      } else {
        Campo("CODIGO_COMPENSACAO").Clear();
      }
    }
    // Recorded after the comparison above, so that the next change of form sees this code as the
    // previous one.
    V_ModalidadePagamento = codigo;
    // Has to follow the general chamber step, which finds 45 outside the list and empties the
    // column.
    if (banco->Banco == 41 && codigo == "45") {
      Campo("CODIGO_COMPENSACAO").SetAsString("009");
      // Items 0 to 3 are keys and -1 is no choice: in both cases the supplier's bank, account and
      // key are emptied. Item 4, "Dados Bancários", keeps them.
      if (ckb_Banrisul_tipo_chave_pix->ItemIndex() < 4) {
        limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "TIPO_CHAVE", "CHAVE_PIX"});
        LimpaConta();
      }
      limpa({"PIX_QRCODE", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
      for (const char* c : blocos) Campo(c).Clear();
      // Called after the key columns are emptied, so that anything it writes to them stays.
      ChaveFornecedorPix();
    }
  } else if (Em(codigo, banco->BoletoLimpa)) {
    limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL",
           "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE",
           "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES", "CODIGO_BARRA_BOLETO", "DATA_VENCIMENTO_BOLETO",
           "DATA_PAGAMENTO_BOLETO"});
    if (!safra) Campo("INDICATIVO_FORMA_PAGAMENTO").Clear();
    for (const char* c : blocos) Campo(c).Clear();
    for (const char* c : parametro) Campo(c).Clear();
    if (safra) {
      // Safra loses the bar-code type together with its labels; the other banks keep the type and
      // get 3 as the purpose.
      limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
      limpaRotulos();
    } else {
      Campo("FINALIDADE_DOC").SetAsString("3");
    }
    V_ModalidadePagamento = codigo;
  } else if (*banco->TributoLimpa && Em(codigo, banco->TributoLimpa)) {
    limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO",
           "CODIGO_BARRA_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "ID_TIPO_CODBAR",
           "VALOR_DOCUMENTO"});
    for (const char* c : blocos) Campo(c).Clear();
    if (boleto) boleto->CodigoBarra->SetText("");
    limpaRotulos();
    Q_Grid.Close();
    // Code 16 keeps the reference number and the INSS parameter, in line with the groups the
    // layout shows for that code alone.
    if (codigo != "16") {
      Campo("NUMERO_REFERENCIA_TRIBUTO").Clear();
      for (const char* c : parametro) Campo(c).Clear();
    }
    Campo("FINALIDADE_DOC").SetAsString("3");
    V_ModalidadePagamento = codigo;
  } else if (*banco->PixLimpa && Em(codigo, banco->PixLimpa)) {
    // The supplier's bank, account, key and QR code start empty, so nothing entered for another
    // form is carried onto the PIX page.
    limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE",
           "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
    LimpaConta();
    for (const char* c : blocos) Campo(c).Clear();
  }
}

// Safra's chamber group is bound to this handler as well, so Sender tells whose group was clicked.
void F::rgpBanrisulCamaraCompensacaoClick(TObject* Sender) {
  if (!RespondeAoClerk()) return;
  // A group showing the row's stored value is not a choice.
  if (auto* grupo = dynamic_cast<TDBRadioGroup*>(Sender)) {
    const int i = grupo->ItemIndex();
    // An index outside the values gives an empty text, which equals an empty column, so a group
    // with nothing chosen on a row without a chamber also stops at the comparison.
    const std::string valor = i >= 0 && i < grupo->Values().Count() ? grupo->Values()[i] : std::string();
    if (grupo->Field() && valor == grupo->Field()->AsString()) return;
  }
  const bool pix = rgpBanrisulCamaraCompensacao->ItemIndex() == 2;
  // While the group is closed the layout routine has already decided the state of the PIX
  // controls, and it is left alone.
  if (rgpBanrisulCamaraCompensacao->Enabled()) {
    for (TControl* c : std::initializer_list<TControl*>{pnlBanrisulPix, ckb_Banrisul_tipo_chave_pix})
      c->SetEnabled(pix);
    HabilitaCampo(edt_Banrisul_chave_pix, pix);
  }
  const std::string codigo = Modalidade();
  // Under a form other than 45 a new chamber choice drops the key and its type, so the row keeps
  // no PIX key beside a DOC or TED chamber.
  if (codigo != "45" && Editando()) {
    Campo("CHAVE_PIX").Clear();
    Campo("TIPO_CHAVE").Clear();
  }
  // The Sender test keeps a click in Safra's group from raising Banrisul's message. Abort leaves
  // the handler once the clerk has closed the message.
  if (Sender == rgpBanrisulCamaraCompensacao && pix && codigo != "45") {
    Application->MessageBox("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"",
                            ".:: Opção Não Disponível ::.", MB_ICONINFORMATION | MB_OK);
    Abort();
  }
}

// Shared by the FGTS boxes of Banrisul, Sofisa and Sicoob, which all store PAGAMENTO_FGTS.
// Contributor type 2 is set only when a row being inserted has the box ticked; the layout is
// redone for ticking and unticking alike.
void F::CkBPgtoFGTSSicoobPropertiesChange(TObject*) {
  if (!RespondeAoClerk()) return;
  if (!Editando()) return;
  if (Inserindo() && Campo("PAGAMENTO_FGTS").AsString() == "1") Campo("TIPO_CONTRIBUINTE").SetAsFloat(2);
  ConfiguraCamposModalidade();
}

namespace {

// The credit page of each listed bank with its service-type, complement and TED-purpose
// lookups (items from the bank's lists) and, on Sofisa and Sicoob, the payment indicator.
struct TLinhaCreditoListado {
  const char* Pagina;
  const char* FinalidadeDoc;
  const char* CompTipoServico;
  const char* FinalidadeTed;
  const char* Indicativo;
};

// Pages are looked up by these names, so the tabs must exist before CriaControlesListados runs.
// The other names become component names and have to stay distinct.
const TLinhaCreditoListado kCreditoListados[] = {
    {"tabBanrisulContaCorrente", "cmbBanrisulFinalidadeDoc", "cmbBanrisulCompTipoServico", "cmbBanrisulFinalidadeTed",
     nullptr},
    {"tabSafraContaCorrente", "cmbSafraFinalidadeDoc", "cmbSafraCompTipoServico", "cmbSafraFinalidadeTed", nullptr},
    {"tabSofisaContaCorrente", "cmbSofisaFinalidadeDoc", "cmbSofisaCompTipoServico", "cmbSofisaFinalidadeTed",
     "rgSofisaIndicativoFormaPagamento"},
    {"TbSCreditoCCSicoob", "DBLkC_FinalidadeDocSicoob", "DBLkC_CompTipoServicoSicoob", "DBLkC_FinalidadeTedSicoob",
     "rgSicoobIndicativoFormaPagamento"},
};

}  // namespace

void F::CriaControlesListados() {
  for (const TLinhaCreditoListado& linha : kCreditoListados) {
    // One block of three rows, the indicator beside them.
    auto* painel = Add<TPanel>(this, std::string("pnlServico") + linha.FinalidadeDoc,
                               {.Parent = static_cast<TWinControl*>(FindComponent(linha.Pagina)), .Height = 84});
    int linhaLista = 0;
    const auto lista = [&](const char* nome, const char* caption, TDataSource* fonte, const char* campo,
                           const char* descricao) {
      // The rows start at 4, 30 and 56. The last lookup ends at 78, inside the panel's height of
      // 84; a fourth row would need a taller panel.
      const int topo = 4 + 26 * linhaLista++;
      Add<TLabel>(this, std::string("lbl") + nome,
                  {.Parent = painel, .Bounds = {8, topo + 4, 220, 16}, .Caption = caption});
      auto* c = Add<TDBLookupComboBox>(
          this, nome,
          {.Parent = painel, .Bounds = {230, topo, 340, 22}, .DataSource = DS_Titulo_Modalidade, .DataField = campo});
      c->SetListSource(fonte);
      // The list's key has the same column name as DataField: the row stores the code, and
      // descricao is just the text shown.
      c->SetKeyField(campo);
      c->SetListField(descricao);
    };
    lista(linha.FinalidadeDoc, "Tipo do Serviço / Tipo do Pagamento", &DS_FinalidadeDocPagto, "FINALIDADE_DOC",
          "DESCRICAO_FINALIDADE_DOC");
    lista(linha.CompTipoServico, "Complemento Tipo Serviço", &DS_CompTipoServicoPagto, "COMP_TIPO_SERVICO",
          "DESCRICAO_COMP_TIPO_SERVICO");
    lista(linha.FinalidadeTed, "Finalidade TED", &DS_FinalidadeTedPagto, "FINALIDADE_TED", "DESCRICAO_FINALIDADE_TED");
    if (!linha.Indicativo) continue;
    // Placed at 584, clear of the lookups, which end at 230 + 340 = 570.
    auto* indicativo = Add<TDBRadioGroup>(
        this, linha.Indicativo,
        {.Parent = painel,
         .Bounds = {584, 0, 290, 82},
         .Caption = "Indicativo Forma de Pagamento",
         .DataSource = DS_Titulo_Modalidade,
         .DataField = "INDICATIVO_FORMA_PAGAMENTO",
         .Items = {"Débito em Conta Corrente", "Débito Empréstimo/Financiamento", "Débito Cartão de Crédito"}});
    // Values pair with items by position, so the second item stores 02; the two lists have to
    // change together.
    indicativo->SetValues(TStringList({"01", "02", "03"}));
  }
  // Safra's occurrence code and document type, side by side once on the credit page and once
  // on the slip page; the codes the bank's layout leaves without a text show as codes.
  for (const bool slip : {false, true}) {
    auto* painel = Add<TPanel>(
        this, slip ? "pnlSafraOcorrenciaTT" : "pnlSafraOcorrencia",
        {.Parent = static_cast<TWinControl*>(FindComponent(slip ? "tabSafraTitulo" : "tabSafraContaCorrente"))});
    const auto grupo = [&](const char* nome, int esquerda, int largura, const char* caption, const char* campo,
                           std::vector<std::string> itens, TStringList valores) {
      auto* r = Add<TDBRadioGroup>(this, nome,
                                   {.Parent = painel,
                                    .Bounds = {esquerda, 0, largura, 52},
                                    .Caption = caption,
                                    .DataSource = DS_Titulo_Modalidade,
                                    .DataField = campo,
                                    .Items = std::move(itens)});
      r->SetValues(std::move(valores));
      // Seven columns keep the seven document types, and the six occurrence codes, on one line of
      // the group.
      r->SetColumns(7);
      return r;
    };
    TDBRadioGroup* ocorrencia =
        grupo(slip ? "rgSafraCodigoOcorrenciaTT" : "rgSafraCodigoOcorrencia", 0, 400, "Código de Ocorrência",
              "INDICATIVO_FORMA_PAGAMENTO", {"Inclusão", "02", "03", "04", "05", "Desbloqueio"},
              TStringList({"01", "02", "03", "04", "05", "06"}));
    TDBRadioGroup* documento =
        grupo(slip ? "rgSafraTipoDocumentoTT" : "rgSafraTipoDocumento", 410, 420, "Tipo de Documento", "TIPO_DOCUMENTO",
              {"DUP", "NF", "REC", "NFF", "BLQ", "Outros", "NP"},
              TStringList({"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"}));
    (slip ? rgSafraCodigoOcorrenciaTT : rgSafraCodigoOcorrencia) = ocorrencia;
    (slip ? rgSafraTipoDocumentoTT : rgSafraTipoDocumento) = documento;
  }
  // The names passed in have to equal the Camara entries of kListados, by which the routines find
  // the group. The values 700 and 018 are also the ones those routines write, so a chamber
  // dictated by the code shows as a chosen item.
  const auto camara = [&](const char* nome, const char* pagina, std::vector<std::string> itens, TStringList valores) {
    // Sized in a panel of its own: two short items would cut the caption.
    auto* painel =
        Add<TPanel>(this, std::string("pnl") + nome, {.Parent = static_cast<TWinControl*>(FindComponent(pagina))});
    auto* r = Add<TDBRadioGroup>(this, nome,
                                 {.Parent = painel,
                                  .Bounds = {0, 0, 200, 52},
                                  .Caption = "Câmara de Compensação",
                                  .DataSource = DS_Titulo_Modalidade,
                                  .DataField = "CODIGO_COMPENSACAO",
                                  .Items = std::move(itens)});
    r->SetValues(std::move(valores));
    r->SetColumns(2);
    return r;
  };
  camara("rgpSofisaCamaraCompensacao", "tabSofisaContaCorrente", {"DOC", "TED"}, TStringList({"700", "018"}));
  camara("cxDBRadioGroup28", "TbSCreditoCCSicoob", {"DOC", "TED"}, TStringList({"700", "018"}));
  // Held in a member because the layout hides the whole panel for code CHQ.
  pnlSafraCamaraCompensacao = Add<TPanel>(
      this, "pnlSafraCamaraCompensacao", {.Parent = static_cast<TWinControl*>(FindComponent("tabSafraContaCorrente"))});
  rgpSafraCamaraCompensacao = Add<TDBRadioGroup>(this, "rgpSafraCamaraCompensacao",
                                                 {.Parent = pnlSafraCamaraCompensacao,
                                                  .Caption = "Câmara de Compensação",
                                                  .DataSource = DS_Titulo_Modalidade,
                                                  .DataField = "CODIGO_COMPENSACAO",
                                                  .Items = {"DOC", "TED", "CC"},
                                                  .OnClick = Bind(this, &F::rgpBanrisulCamaraCompensacaoClick)});
  // Safra stores 01, 02 and 03 in the column where the two groups above store 700 and 018.
  rgpSafraCamaraCompensacao->SetValues(TStringList({"01", "02", "03"}));
  rgpSafraCamaraCompensacao->SetColumns(3);
  for (const char* pagina : {"tabBanrisulContasTributosComCodigoBarras", "tabSofisaContasTributosComCodigoBarras",
                             "TbSContasTributosComCodigoBarrasSicoob"}) {
    const std::string nome = std::string(pagina) == "tabBanrisulContasTributosComCodigoBarras" ? "cxDBCheckBox2"
                             : std::string(pagina) == "tabSofisaContasTributosComCodigoBarras" ? "cxDBCheckBox1"
                                                                                               : "CkBPgtoFGTSSicoob";
    // The handler compares the column with "1", so ValueChecked must stay in step with it.
    Add<TDBCheckBox>(this, nome,
                     {.Parent = static_cast<TWinControl*>(FindComponent(pagina)),
                      .Caption = "Pagamento de FGTS",
                      .DataSource = DS_Titulo_Modalidade,
                      .DataField = "PAGAMENTO_FGTS",
                      .ValueChecked = "1",
                      .ValueUnchecked = "0",
                      .OnClick = Bind(this, &F::CkBPgtoFGTSSicoobPropertiesChange)});
  }
}
