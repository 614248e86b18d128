// The payment modalities of a title as the detail form keeps them: the portfolio value, a new
// row's defaults, the checks of a saved row bank by bank, the favoured party's document check
// digits, and the "Favorecido" tab.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/detalhe_comum.h"
#include "payables/documento_favorecido.h"

#include "core/check_digits.h"
#include "core/module_query.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <set>

using namespace titulo_detalhe;

namespace {

using F = TF_Titulo_Pagar_Detalhe;

// A field holding nothing but spaces counts as empty, so blanks typed into a required field do not
// satisfy it.
bool Vazia(const TField& f) { return Trim(f.AsString()).empty(); }

// Accepts null, which the lookup by control name returns when the modality form is absent, and
// asks CanFocus first because focusing a hidden or disabled control raises an error.
void FocaSe(TWinControl* c) {
  if (c && c->CanFocus()) c->SetFocus();
}

// Turns the stored text into a number, so "01" becomes 1 and matches the lists of codes below.
// Blank or non-numeric text gives -1, which is in none of those lists.
int CodigoModalidade(const TDataSet& m) {
  const std::string texto = Trim(m.FieldByName("MODALIDADE_PAGAMENTO").AsString());
  return texto.empty() ? -1 : static_cast<int>(StrToFloatDef(texto, -1));
}

bool Entre(int v, std::initializer_list<int> lista) { return std::set<int>(lista).count(v) > 0; }

// The PIX fields of a key (45) or QR-code (47) launch form; "todos" adds the account type to
// the fields required (bank 237).
void ChecaPix(TDataSet& m, int modalidade, bool comTipoConta, bool ordemEmailPrimeiro) {
  TField& tipoChave = m.FieldByName("TIPO_CHAVE");
  TField& chave = m.FieldByName("CHAVE_PIX");
  TField& tipoConta = m.FieldByName("TIPO_CONTA");
  // Pads the account type: "1" becomes "01" and "2" becomes "02", while other values, padded ones
  // included, stay as they are. A new row starts with the unpadded form from
  // Q_Titulo_ModalidadeAfterInsert. The change is made in the row being posted, so it is saved
  // with it.
  auto contaComZero = [&] {
    if (tipoConta.AsString() == "1")
      tipoConta.SetAsString("01");
    else if (tipoConta.AsString() == "2")
      tipoConta.SetAsString("02");
  };
  // Key type "02" is an e-mail and needs an @; other key types pass without a look at the key.
  auto email = [&] {
    if (tipoChave.AsString() == "02" && chave.AsString().find('@') == std::string::npos)
      Recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", {.Tipo = mtError});
  };
  // Key type "03" is judged by the length of the trimmed key alone, 11 or 14 characters.
  auto documento = [&] {
    const std::size_t n = Trim(chave.AsString()).size();
    if (tipoChave.AsString() == "03" && n != 14 && n != 11)
      Recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", {.Tipo = mtError});
  };
  if (modalidade == 45) {
    // Kept apart from the general check below, so a chosen key type without its key gets the more
    // precise message.
    if (!Vazia(tipoChave) && Vazia(chave))
      Recusa("O tipo de chave está marcado, necessário informar a chave pix.", {.Tipo = mtWarning});
    // The order decides which message the user sees first and whether the account type is already
    // padded when a check refuses the row. The caller asks for e-mail first exactly when the
    // account type is also required.
    if (ordemEmailPrimeiro) {
      email();
      documento();
      contaComZero();
    } else {
      contaComZero();
      email();
      documento();
    }
    // Evaluated after the format checks, so a malformed key is reported before a missing field.
    // The account type counts only when the bank's rule requires it.
    const bool faltam = Vazia(tipoChave) || Vazia(chave) || Vazia(m.FieldByName("FINALIDADE_DOC")) ||
                        (comTipoConta && Vazia(tipoConta));
    if (faltam)
      Recusa(comTipoConta
                 ? "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para "
                   "a modalidade 45.\r\nFavor Verificar!"
                 : "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                   "45.\r\nFavor Verificar!",
             {.Tipo = mtWarning});
  } else if (modalidade == 47) {
    // Launch form 47 carries a QR code in place of a key, so the key checks do not apply; the
    // account type is padded here as well.
    contaComZero();
    const bool faltam = Vazia(m.FieldByName("PIX_QRCODE")) || Vazia(m.FieldByName("FINALIDADE_DOC")) ||
                        (comTipoConta && Vazia(tipoConta));
    if (faltam)
      Recusa(comTipoConta ? "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                            "modalidade 47.\r\nFavor Verificar!"
                          : "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                            "Verificar!",
             {.Tipo = mtWarning});
  }
}

// Depends on the VALIDAR_CNPJ_CPF setting being exactly 1. A row with neither name nor document
// has no favoured party to check and passes, but a name without a document goes on to the digit
// check.
void ChecaDocumentoFavorecido(TDataSet& m) {
  if (Config("VALIDAR_CNPJ_CPF") != 1) return;
  if (Vazia(m.FieldByName("RAZAO_SOCIAL_FAVORECIDO")) && Vazia(m.FieldByName("CNPJ_CPF_FAVORECIDO"))) return;
  const std::string documento = m.FieldByName("CNPJ_CPF_FAVORECIDO").AsString();
  // Only "J" selects the company check; a blank or any other person type is checked as a CPF.
  if (m.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString() == "J") {
    if (!CnpjValido(documento)) Recusa("CNPJ do Favorecido inválido !", {.Tipo = mtError});
  } else if (!CpfValido(documento)) {
    Recusa("CPF do Favorecido inválido !", {.Tipo = mtError});
  }
}

void ChecaCodigoBarras(TDataSet& m) {
  if (Vazia(m.FieldByName("CODIGO_BARRA_BOLETO")))
    Recusa("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", {.Tipo = mtError});
  // A date stored as zero counts as missing, just like a null one.
  auto semData = [&](const char* c) { return m.FieldByName(c).IsNull() || m.FieldByName(c).AsFloat() == 0; };
  if (semData("DATA_VENCIMENTO_BOLETO"))
    Recusa("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", {.Tipo = mtError});
  if (semData("DATA_PAGAMENTO_BOLETO"))
    Recusa("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", {.Tipo = mtError});
}

// Step 1 of the save, by paying bank: whether the favoured party's document is checked and
// which PIX launch forms carry their own required fields. Banks not listed: nothing.
struct TRegraBanco {
  // A bank's row in the table below. The document rule is a plain function pointer, so the entries
  // can be lambdas without captures and the table can stay constexpr.
  int Banco;
  // The document check applies to this modality and service type.
  bool (*Documento)(int modalidade, double finalidade);
  // PIX checks: none, with the account type required (237) or without (341).
  enum { SemPix, PixComConta, PixSemConta } Pix;
  // Decides which refusal comes first when a row fails both kinds of check. It has no effect for a
  // bank with SemPix.
  bool PixAntesDoDocumento;
};

// Most rules list the modalities that skip the document check, so a code not listed, an unreadable
// one (-1) included, is checked. For bank 1, modality 11 skips it and modality 1 does not. The
// search stops at the first match, so a second entry for the same bank would have no effect.
constexpr TRegraBanco kRegrasBanco[] = {
    {237, [](int, double) { return true; }, TRegraBanco::PixComConta, true},
    {399, [](int, double finalidade) { return finalidade != 22; }, TRegraBanco::SemPix, false},
    {1,
     [](int m, double) {
       return !Entre(m, {11, 16, 17, 18, 21, 22, 23, 24});
     },
     TRegraBanco::SemPix, false},
    {275,
     [](int m, double) {
       return !Entre(m, {16, 17, 18, 22, 23, 24, 25, 26, 27});
     },
     TRegraBanco::SemPix, false},
    {409,
     [](int m, double) {
       return !Entre(m, {5, 6, 7});
     },
     TRegraBanco::SemPix, false},
    {341,
     [](int m, double) {
       return !Entre(m, {16, 17, 18, 19, 22, 25, 27, 28});
     },
     TRegraBanco::PixSemConta, false},
};

}  // namespace

// Runs at each opening of the modality rows and brings the title into line with them: it works out
// what is still free to launch, enables the insert commands by it, stores it as the portfolio
// value and locks the favoured party. It can therefore put the title in edit state and save it.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(TDataSet& DataSet) {
  TDataSet& t = Titulo();
  // 1.
  for (const char* c :
       {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
    if (TField* f = DataSet.FindField(c)) f->DisplayFormat = "##,###,##0.00";
  // 2.
  const double x = Valor_Liquido_Hoje() - Valor_Pago_Sem_Modalidade();
  // 3.
  ReabreBaixa(sql_baixa);
  // 4.
  const bool comLinhas = !DataSet.IsEmpty();
  // The launched and rejected totals are read from the current row, so an empty result has nowhere
  // to read them from and counts as 0. Rejected launches are taken off because their value is free
  // to be launched again.
  const double lancado =
      comLinhas ? Num(DataSet.FieldByName("VALOR_TOTAL_LANCADO")) - Num(DataSet.FieldByName("VALOR_TOTAL_REJEITADO"))
                : 0;
  // What remains to launch. With 1000 net today and 200 paid without modality, x is 800; 500
  // launched and 100 rejected leave 400 occupied, so c is 400.
  const double c = x - lancado;
  // 5.
  SpeedButton1->SetEnabled(c > 0 && !v_nota_entrada_fechado);
  // Copies the button's state so the menu item and the button cannot disagree.
  MenuItem1->SetEnabled(SpeedButton1->Enabled());
  // 6. Not on a read-only view: that opening must leave the locked title as stored.
  if (Vazio(t.FieldByName("DATA_BAIXA")) && (!comLinhas || x > 0) && (AtivaOuDesativa || Editando(t))) {
    // The title must be in edit or insert state before a field is assigned; one already being
    // edited is left as it is.
    if (!Editando(t)) t.Edit();
    const double carteira = comLinhas ? c : x;
    // Floored at zero: with x at 300 and 400 already launched, c is -100 and the portfolio value
    // becomes 0.
    t.FieldByName("VALOR_CARTEIRA").SetAsFloat(carteira < 0 ? 0 : carteira);
    Calcula_Valor_Liquido();
    // Just an existing title is saved at once, and Edit then returns it to the state the form
    // works in. A title still being inserted stays pending until its own save.
    if (t.State() == dsEdit) {
      Grava();
      t.Edit();
    }
  }
  // 7.
  edtFavorecido->SetEnabled(!comLinhas);
  // Both ways of choosing the favoured party are closed once a modality exists, and open again
  // when the last one is gone.
  btnFavorecido->SetEnabled(!comLinhas);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(TDataSet& DataSet) {
  TDataSet& t = Titulo();
  // The key is drawn when the row is inserted, not when it is saved, so a cancelled row can leave
  // a gap in the numbers.
  DataSet.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
      .SetAsFloat(ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  DataSet.FieldByName("MODALIDADE_PAGAMENTO").SetAsString("01");
  DataSet.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Crédito Conta Corrente");
  for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
    DataSet.FieldByName(c).SetAsFloat(0);
  DataSet.FieldByName("CODIGO_INDICE").SetAsFloat(1);
  // Reopened because its result dates from the last opening and would miss rows saved since then.
  Q_Total_Modalidade.Close();
  Q_Total_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Modalidade.Open();
  const double ocupado = Q_Total_Modalidade.IsEmpty()
                             ? 0
                             : Num(Q_Total_Modalidade.FieldByName("VALOR_TOTAL")) -
                                   Num(Q_Total_Modalidade.FieldByName("VALOR_MODALIDADE_BAIXADA"));
  // Proposes what the other modalities leave over. With an updated value of 1000, a VALOR_TOTAL of
  // 700 and a VALOR_MODALIDADE_BAIXADA of 200, 500 is occupied and the new row starts with 500.
  DataSet.FieldByName("VALOR").SetAsFloat(Num(t.FieldByName("VALOR_ATUALIZADO")) - ocupado);
  auto tipo =
      NovaConsulta("SELECT /*PRG #4044*/ TIPO_CONTA FROM NORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR");
  tipo->ParamByName("FORNECEDOR").SetValue(t.FieldValues("CODIGO_FORNECEDOR"));
  tipo->Open();
  // The supplier's type is taken only when it is "2"; a missing supplier, a blank or any other
  // value gives "1".
  DataSet.FieldByName("TIPO_CONTA")
      .SetAsString(!tipo->IsEmpty() && tipo->FieldByName("TIPO_CONTA").AsString() == "2" ? "2" : "1");
}

// Runs before the row is written: an exception or Abort here leaves it unsaved and still in edit,
// and fields assigned here are saved with it. The order of the steps fixes which refusal the user
// meets first.
void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(TDataSet& DataSet) {
  TDataSet& t = Titulo();
  // The modality form (banking's), when it is in the module; its controls by name.
  IModalidadePagamento* forma = ::F_Titulo_Pagar_Detalhe_Modalidade.Get();
  // Gives null when the form is not there, has no component of that name, or the component is not
  // a windowed control; FocaSe accepts that.
  auto controle = [this](const char* nome) -> TWinControl* {
    return F_Titulo_Pagar_Detalhe_Modalidade
               ? dynamic_cast<TWinControl*>(F_Titulo_Pagar_Detalhe_Modalidade->FindComponent(nome))
               : nullptr;
  };
  // A missing bank becomes -1, which matches no rule in step 1; the row is refused for it only in
  // step 6, after the value checks.
  const bool semBanco = Vazia(DataSet.FieldByName("CODIGO_BANCO_MODALIDADE"));
  const int banco = semBanco ? -1 : static_cast<int>(Num(DataSet.FieldByName("CODIGO_BANCO_MODALIDADE")));
  const bool semFavorecido = Vazia(DataSet.FieldByName("CODIGO_BANCO_FORNECEDOR"));
  // Blank or non-numeric text also becomes -1, so it equals no real bank: a modality limited to
  // the same bank is refused, one limited to different banks passes.
  const int bancoFornecedor =
      semFavorecido
          ? -1
          : static_cast<int>(StrToFloatDef(Trim(DataSet.FieldByName("CODIGO_BANCO_FORNECEDOR").AsString()), -1));
  // The code is kept in two forms: the number for the lists, where "01" and "1" are the same, and
  // the text as stored for the exact comparisons such as "31" in the later steps.
  const int modalidade = CodigoModalidade(DataSet);
  const std::string codigo = DataSet.FieldByName("MODALIDADE_PAGAMENTO").AsString();
  // 1.
  for (const TRegraBanco& r : kRegrasBanco) {
    if (r.Banco != banco) continue;
    // Text that is not a number counts as 0, which for bank 399 means the document is checked,
    // since 22 alone skips it.
    const double finalidade = StrToFloatDef(Trim(DataSet.FieldByName("FINALIDADE_DOC").AsString()), 0);
    // Both flags follow the same rule, so bank 237 requires the account type and checks the e-mail
    // first, while bank 341 does neither.
    if (r.PixAntesDoDocumento && r.Pix != TRegraBanco::SemPix)
      ChecaPix(DataSet, modalidade, r.Pix == TRegraBanco::PixComConta, r.Pix == TRegraBanco::PixComConta);
    if (r.Documento(modalidade, finalidade)) ChecaDocumentoFavorecido(DataSet);
    if (!r.PixAntesDoDocumento && r.Pix != TRegraBanco::SemPix)
      ChecaPix(DataSet, modalidade, r.Pix == TRegraBanco::PixComConta, r.Pix == TRegraBanco::PixComConta);
    break;
  }
  // 2.
  if (forma) forma->SetaValorCampoBoleto(true);
  // 3.
  Q_Total_Modalidade.Close();
  // Queried again at save time so the limit is tested against the rows stored now, not those
  // present when the row was opened.
  Q_Total_Modalidade.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_Total_Modalidade.Open();
  const double ocupado = Num(Q_Total_Modalidade.FieldByName("VALOR_TOTAL")) -
                         Num(Q_Total_Modalidade.FieldByName("VALOR_MODALIDADE_BAIXADA"));
  const TField& valor = DataSet.FieldByName("VALOR");
  // In an edit the stored total already contains this row's old value, which must come out before
  // the new one goes in: 900 occupied, an old value of 300 and a new one of 400 give 1000. A new
  // row is not in the total yet, so its value is simply added.
  const double total = RedondaValores(
      DataSet.State() == dsEdit ? ocupado - Numero(valor.OldValue()) + Num(valor) : ocupado + Num(valor), 2);
  // Both sides are rounded to two decimals, so a binary remainder cannot refuse a row that exactly
  // fills the title; an equal total passes.
  if (total > RedondaValores(Num(t.FieldByName("VALOR_LIQUIDO")), 2)) {
    MessageDlg("O valor a pagar não pode ser maior que o valor do título!", mtWarning, {mbOK});
    FocaSe(controle("DBEdit1"));
    Abort();
  }
  // 4.
  const double documento = Num(DataSet.FieldByName("VALOR_DOCUMENTO"));
  // Applies when the slip carries a value and the supplier's bank is not 33; a row without a
  // supplier bank is checked too.
  if (bancoFornecedor != 33 && documento > 0) {
    auto duas = [](double v) { return FormatFloat("0.00", v); };
    const std::string texto = duas(documento);
    // The amounts are compared as text with two decimals, which makes 100.001 and 100 equal.
    // Matching one of the title's three values is enough.
    if (texto != duas(Num(t.FieldByName("VALOR"))) && texto != duas(Num(t.FieldByName("VALOR_ABERTO"))) &&
        texto != duas(Num(t.FieldByName("VALOR_ATUALIZADO")))) {
      MessageDlg(
          "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
          "Verifique!",
          mtWarning, {mbOK});
      FocaSe(controle("DBComboBox1"));
      Abort();
    }
  }
  // 5.
  if (bancoFornecedor == 237 && codigo == "31") {
    // The account is refused when it contains a dot or hyphen before the digits are worked out
    // from it. Both check digits are then computed again, replacing whatever the row held.
    const std::string conta = DataSet.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString();
    if (conta.find_first_of(".-") != std::string::npos)
      Recusa("Atenção! A Conta Corrente informada(" + conta +
                 ") possui caracteres especiais. Verifique o cadastro de Entidades!",
             {.Tipo = mtWarning});
    DataSet.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
        .SetAsString(DigitoContaModulo11(DataSet.FieldByName("CODIGO_AGENCIA_FORNECEDOR").AsString()));
    DataSet.FieldByName("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoContaModulo11(conta));
  }
  // 6.
  if (semBanco) Recusa("É necessário informar o Banco! ", {.Tipo = mtError});
  // 7.
  if (banco == 399) {
    // The two lists are opposites: the first needs the supplier's account in bank 399 itself, the
    // second needs it in another bank.
    if (Entre(modalidade, {1, 2, 5, 7, 34, 30}) && bancoFornecedor != banco)
      Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", {.Tipo = mtWarning});
    if (Entre(modalidade, {3, 31}) && bancoFornecedor == banco)
      Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes",
             {.Tipo = mtWarning});
  } else if (banco == 409 && Entre(modalidade, {2, 3, 4}) && bancoFornecedor != 409) {
    Recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.",
           {.Tipo = mtWarning});
  }
  // 8.
  if (banco == 33 && codigo != "11" && codigo != "30" && codigo != "31")
    DataSet.FieldByName("CODIGO_BARRA_BOLETO").Clear();
  // 9. - 10.
  auto bancoDoBoleto = [&] {
    // Fills the slip's bank only when it is empty, so a bank already given is kept. It is used
    // after step 6, when the paying bank is known to be present.
    if (Vazia(DataSet.FieldByName("CODIGO_BANCO"))) DataSet.FieldByName("CODIGO_BANCO").SetAsFloat(banco);
  };
  // The layout is asked of the modality form, so the test for the form must come before the call;
  // without it, this step is passed over.
  if (banco == 237 && forma && forma->LeiautePagfor() == "CNAB 240") {
    bancoDoBoleto();
    if (codigo == "11") ChecaCodigoBarras(DataSet);
  }
  // 11.
  if (banco == 756) {
    // Bank 756 has no entry in kRegrasBanco, so its document check happens here, after the value
    // and bank checks instead of before them.
    ChecaDocumentoFavorecido(DataSet);
    bancoDoBoleto();
    if (codigo == "11") ChecaCodigoBarras(DataSet);
    // The tax and INSS fields belong to modality 16 for this bank; clearing them removes what is
    // left after the row changes to another modality.
    if (codigo != "16")
      for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                            "ID_PARAMETRO_PAGAMENTO_INSS"})
        DataSet.FieldByName(c).Clear();
  }
}

// Offers the accounts registered for the title's supplier, stores the chosen code and leaves the
// rest to edtFavorecidoExit, so picking from the list and typing the code fill the tab in the same
// way.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject*) {
  TDataSet& t = Titulo();
  if (Vazio(t.FieldByName("CODIGO_FORNECEDOR"))) Recusa("Informe o Fornecedor!", {.Tipo = mtError});
  FocaSe(edtFavorecido);
  // The supplier code is placed in the SQL text itself, and the "0" format writes it as a whole
  // number without separators or decimals.
  const Variant v = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
      "       C.CONTA_CORRENTE || '-' || C.DIGITO_CONTA \"Conta\", C.CODIGO_AGENCIA || '-' || C.DIGITO_AGENCIA "
      "\"Agência\",\n"
      "       F.CGC \"CNPJ\"\n"
      "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
      "  JOIN NORVA_MAT.FORNECEDOR T ON T.ID_ENTIDADE = C.ID_ENTIDADE\n"
      " WHERE T.CODIGO_FORNECEDOR = " +
          FormatFloat("0", Num(t.FieldByName("CODIGO_FORNECEDOR"))),
      1, 2, 3, pgWordSearch, "");
  // Nothing chosen: the title is left unchanged and is not put in edit state.
  if (v.IsNull()) return;
  if (!Editando(t)) t.Edit();
  t.FieldByName("CODIGO_FAVORECIDO").SetValue(v);
  // Called directly because assigning the field in code does not raise the control's exit event.
  edtFavorecidoExit(edtFavorecido);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TObject*) {
  TDataSet& t = Titulo();
  // No favoured party given: the other fields stay as they are and the title is not put in edit
  // state.
  if (Num(t.FieldByName("CODIGO_FAVORECIDO")) == 0) return;
  // T is the title's supplier and F the favoured party, tied by an account registered between the
  // two, so a party without such an account is not found. Where the pair has several accounts, the
  // one with the lowest ID is taken, which makes the choice repeatable. The outer join keeps an
  // account whose bank is not registered.
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ F.RAZAO_SOCIAL, F.CGC, C.CODIGO_BANCO, B.NOME NOME_BANCO, C.CODIGO_AGENCIA, "
      "C.DIGITO_AGENCIA,\n"
      "       C.CONTA_CORRENTE, C.DIGITO_CONTA, C.TIPO_PESSOA_FAVORECIDO\n"
      "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE C\n"
      "  JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE_FAVORECIDO\n"
      "  JOIN NORVA_MAT.FORNECEDOR T ON T.ID_ENTIDADE = C.ID_ENTIDADE\n"
      "  LEFT JOIN NORVA_FIN.BANCO B ON TO_CHAR(B.CODIGO_BANCO) = C.CODIGO_BANCO\n"
      " WHERE T.CODIGO_FORNECEDOR = :FORNECEDOR AND F.CODIGO_FORNECEDOR = :FAVORECIDO\n"
      " ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE FETCH FIRST 1 ROWS ONLY");
  q->ParamByName("FORNECEDOR").SetValue(t.FieldValues("CODIGO_FORNECEDOR"));
  q->ParamByName("FAVORECIDO").SetValue(t.FieldValues("CODIGO_FAVORECIDO"));
  q->Open();
  // Must come before the test below, since both the clearing and the filling assign fields of the
  // title.
  if (!Editando(t)) t.Edit();
  if (q->IsEmpty()) {
    // The shown fields are emptied before the refusal, so the previous party's data does not stay
    // on screen beside a code that was not found.
    for (const char* c :
         {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      t.FieldByName(c).Clear();
    Recusa("Favorecido inválido, ou não ativo no Sistema!", {.Tipo = mtWarning});
  }
  auto texto = [&](const char* c) { return q->FieldByName(c).AsString(); };
  t.FieldByName("RAZAO_FAVORECIDO").SetAsString(texto("RAZAO_SOCIAL"));
  t.FieldByName("CGC_FAVORECIDO").SetAsString(texto("CGC"));
  // The shown fields join number and digit with a hyphen. An account whose bank is not registered
  // has no name to join and shows as "341-".
  t.FieldByName("BANCO_FAV").SetAsString(texto("CODIGO_BANCO") + "-" + texto("NOME_BANCO"));
  t.FieldByName("CODIGO_AGENCIA_FAV").SetAsString(texto("CODIGO_AGENCIA") + "-" + texto("DIGITO_AGENCIA"));
  t.FieldByName("CONTA_CORRENTE_FAV").SetAsString(texto("CONTA_CORRENTE") + "-" + texto("DIGITO_CONTA"));
  // The same data again in separate parts: agency 1234 with digit 5 is shown as "1234-5" above and
  // stored here as "1234" and "5".
  t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE").SetAsString(texto("CODIGO_BANCO"));
  t.FieldByName("AGENCIA_FAVORECIDO_CCE").SetAsString(texto("CODIGO_AGENCIA"));
  t.FieldByName("DIGITO_AGENCIA_CCE").SetAsString(texto("DIGITO_AGENCIA"));
  t.FieldByName("CONTA_FAVORECIDO_CCE").SetAsString(texto("CONTA_CORRENTE"));
  t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE").SetAsString(texto("DIGITO_CONTA"));
  const std::string tipo = texto("TIPO_PESSOA_FAVORECIDO");
  t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE").SetAsString(tipo);
  // Everything but "J" is treated as a person, the same reading as in ChecaDocumentoFavorecido,
  // and the mask is chosen from the same value so that caption and mask agree.
  lblCNPJ->SetCaption(tipo == "J" ? "CNPJ" : "CPF");
  MascaraFavorecido(tipo);
}
