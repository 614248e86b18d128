// The supplier's bank on the credit and slip pages (its name, the slip's default bar-code
// type), the bank search, the tax payment parameter and the Citibank branch.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <memory>

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// How a credit page's bank field treats its name (A to D) and a slip page's (E, F).
enum class TRegraBanco { A, B, C, D, E, F };

TRegraBanco RegraCredito(int banco, bool cnab240) {
  switch (banco) {
    case 237: return cnab240 ? TRegraBanco::C : TRegraBanco::A;
    case 399: return TRegraBanco::B;
    case 756:
    case 41:
    case 422:
    case 637: return TRegraBanco::D;
    default: return TRegraBanco::C;
  }
}

bool RegraF(int banco) { return banco == 756 || banco == 41 || banco == 422 || banco == 637; }

std::string NomeBanco(const Variant& codigo) {
  if (codigo.IsNull() || Trim(codigo.AsString()).empty()) return {};
  const Variant nome = BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", codigo);
  return nome.IsNull() ? std::string() : nome.AsString();
}

const char* const kMensagemBancoCnab240 = "Banco não encontrado. Verifique!";

// The GPS payment codes by the kind of identifier they are paid with.
const std::pair<const char*, std::vector<const char*>> kCodigosGPS[] = {
    {"1", {"1201", "3204", "4006", "6440"}},
    {"2", {"6009", "6106", "6203", "6300", "8001", "8109", "8133", "8141", "8150", "8168", "8176", "8206", "8257"}},
    {"3", {"2003", "2011", "2020", "2100", "2119", "2305", "2402", "2437", "2445", "2500",
           "2607", "2615", "2631", "2640", "2909", "2917", "3000", "4103", "4316", "5037",
           "5045", "5053", "5061", "5088", "5096", "5100", "5118", "5126", "5134", "6408"}},
    {"6", {"2208", "2216", "2321", "2429", "2658", "2682", "2704", "2712", "2801", "2810", "3107", "6432"}},
    {"7", {"1007", "1104", "1120", "1147", "1406", "1457", "1503", "1554", "1600", "1651", "1708", "6467"}},
    {"8", {"6459", "9008", "9016"}},
    {"9", {"4200", "4308"}},
};

// The wording of the GPS codes the firm's table names; the others read by their code.
std::string DescricaoGPS(const std::string& codigo) {
  static const std::pair<const char*, const char*> descricoes[] = {
      {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
      {"1201", "GRC Contribuinte Individual - DEBCAD (Preenchimento exclusivo pelo INSS)"},
      {"2100", "Empresas em Geral CNPJ"},
      {"2208", "Empresas em Geral CEI"},
      {"2631", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"},
      {"4200", "Pagamento de Débito Administrativo Número do Título de Cobrança (Preenchimento exclusivo pelo INSS)"},
      {"6009", "Pagamento de Dívida Ativa Débito - Referência (Preenchimento exclusivo pelo INSS)"},
      {"9008", "Devolução de Benefício NB (Preenchimento exclusivo pelo INSS)"}};
  for (const auto& [c, d] : descricoes)
    if (codigo == c) return d;
  return "Código de pagamento GPS " + codigo;
}

const std::pair<const char*, const char*> kFiliaisCitibank[] = {
    {"001", "SÃO PAULO"},    {"003", "RIO DE JANEIRO"}, {"004", "CAMPINAS"},       {"006", "RECIFE"},
    {"007", "SALVADOR"},     {"008", "BRASILIA"},       {"009", "BELO HORIZONTE"}, {"010", "CURITUBA"},
    {"011", "PORTO ALEGRE"}, {"016", "RIBEIRÃO PRETO"}, {"021", "CAMPO GRANDE"}};

std::string Literal(const std::string& texto) { return "'" + texto + "'"; }

}  // namespace

std::string F::MontaSQLTipoDocUnb() {
  std::string sql;
  for (const auto& [tipo, codigos] : kCodigosGPS)
    for (const char* codigo : codigos)
      sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT /*PRG #6018 */ " + Literal(codigo) +
             " \"Código\", " + Literal(DescricaoGPS(codigo)) + " \"Descrição\", " + Literal(tipo) +
             " \"Tipo documento\" FROM DUAL";
  return sql + " ORDER BY 3";
}

std::string F::MontaSQLFilialCitiBank() {
  std::string sql;
  for (const auto& [codigo, filial] : kFiliaisCitibank)
    sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT /*PRG #6018 */ " + Literal(codigo) +
           " \"Código\", " + Literal(filial) + " \"Filial\" FROM DUAL";
  return sql;
}

// The default bar-code type of a bank: the first type marked as its default, 0 when none.
double F::TipoCodBarPadraoBanco(double Banco) {
  auto q = NovaConsulta(
      "SELECT ID_TIPO_CODBAR FROM NORVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :codigo_banco"
      " AND CODIGO_BARRA_PADRAO = 1");
  q->ParamByName("codigo_banco").SetAsFloat(Banco);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName("ID_TIPO_CODBAR").AsFloat();
}

void F::LigaBancosFornecedor() {
  for (TAbaBanco& aba : Abas) {
    if (aba.BancoFornecedorCredito) {
      aba.BancoFornecedorCredito->OnExit = Bind(this, &F::BancoCreditoExit);
      aba.BancoFornecedorCredito->OnKeyDown = Bind(this, &F::BancoFornecedorKeyDown);
    }
    if (aba.BuscaBancoCredito) aba.BuscaBancoCredito->OnClick = Bind(this, &F::BuscaBancoFornecedorClick);
  }
  DBEdit6->OnExit = Bind(this, &F::BancoCreditoExit);
  DBEdit11->OnExit = Bind(this, &F::DBEdit11Exit);
  for (TPaginaBoleto& p : PaginasBoleto) {
    p.BancoFornecedor->OnExit = Bind(this, &F::BancoBoletoExit);
    p.BancoFornecedor->OnKeyDown = Bind(this, &F::BancoFornecedorKeyDown);
    p.BuscaBanco->OnClick = Bind(this, &F::BuscaBancoFornecedorClick);
  }
  for (TAbaBanco& aba : Abas)
    if (auto* codigo = dynamic_cast<TDBEdit*>(FindComponent("edtCODIGO_PARAMETRO_PAG_INSS" + aba.Sufixo)))
      codigo->OnExit = Bind(this, &F::CodigoPagamentoExit);
  if (auto* filial = dynamic_cast<TDBEdit*>(FindComponent("edtCODIGO_FILIALCtb")))
    filial->OnExit = Bind(this, &F::dbeFilialCitiBankExit);
}

// Rules A to D of the account-credit pages.
void F::BancoCreditoExit(TObject* Sender) {
  TAbaBanco* aba = AbaAtual();
  if (!aba || !Editando()) return;
  auto* edit = dynamic_cast<TDBEdit*>(Sender);
  TField& codigo = Campo("CODIGO_BANCO_FORNECEDOR");
  switch (RegraCredito(aba->Banco, aba->Cnab240)) {
    case TRegraBanco::A:
    case TRegraBanco::B:
      try {
        if (RegraCredito(aba->Banco, aba->Cnab240) == TRegraBanco::B && (codigo.IsNull() || codigo.AsFloat() == 0))
          return;
        Campo("BANCO_CREDITO").SetAsString(NomeBanco(codigo.Value()));
      } catch (const Exception&) {
        // These pages pass a failing lookup over.
      }
      return;
    case TRegraBanco::C:
      if (Trim(codigo.AsString()).empty()) {
        Campo("BANCO_CREDITO").Clear();
        return;
      }
      Campo("BANCO_CREDITO").SetAsString(NomeBanco(codigo.Value()));
      if (aba->Banco == 1 && codigo.AsFloat() == 1) Campo("CODIGO_COMPENSACAO").SetAsString("");
      if (aba->Banco == 237 && Campo("BANCO_CREDITO").AsString().empty()) {
        MessageDlg(kMensagemBancoCnab240, mtError, {mbOK});
        if (edit) edit->SetFocus();
      }
      return;
    default:
      if (!edit || Trim(edit->Text()).empty()) return;
      if (NomeBanco(codigo.Value()).empty()) {
        MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, {mbOK});
        Campo("BANCO_CREDITO").Clear();
        edit->SetFocus();
        Abort();
      }
      Campo("BANCO_CREDITO").SetAsString(NomeBanco(codigo.Value()));
      return;
  }
}

void F::BancoBoletoExit(TObject* Sender) {
  for (TPaginaBoleto& p : PaginasBoleto)
    if (p.BancoFornecedor == Sender) BancoFornecedorBoletoExit(&p);
}

// Rules E and F of the slip pages: the name, then the bank's default bar-code type when the
// code changed, then the type's exit step.
void F::BancoFornecedorBoletoExit(TPaginaBoleto* pagina) {
  if (!pagina) return;
  const TField& codigo = Campo("CODIGO_BANCO_FORNECEDOR");
  if (RegraF(pagina->Banco)) {
    pagina->LabelBanco->SetCaption(NomeBanco(codigo.Value()));
  } else {
    try {
      pagina->LabelBanco->SetCaption(NomeBanco(codigo.Value()));
    } catch (const Exception&) {
      // These pages pass a failing lookup over.
    }
  }
  const bool texto = !Trim(pagina->BancoFornecedor->Text()).empty();
  if (pagina->Banco == 237 && pagina->Cnab240 && texto && pagina->LabelBanco->Caption().empty()) {
    MessageDlg(kMensagemBancoCnab240, mtError, {mbOK});
    pagina->BancoFornecedor->SetFocus();
  }
  const double banco = codigo.IsNull() || Trim(codigo.AsString()).empty() ? 0 : codigo.AsFloat();
  const bool mudou = texto && banco != NovoCodBanco;
  if (!mudou && !Campo("ID_TIPO_CODBAR").IsNull()) {
    TipoCodBarExit(pagina->TipoCodBar);
    return;
  }
  if (banco != 0) {
    const double tipo = TipoCodBarPadraoBanco(banco);
    NovoCodBanco = banco;
    if (tipo > 0 && Editando()) Campo("ID_TIPO_CODBAR").SetAsFloat(tipo);
  }
  TipoCodBarExit(pagina->TipoCodBar);
}

void F::BancoFornecedorKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != 114) return;
  for (TAbaBanco& a : Abas)
    if (Sender == a.BancoFornecedorCredito && a.BuscaBancoCredito) return a.BuscaBancoCredito->Click();
  for (TPaginaBoleto& p : PaginasBoleto)
    if (Sender == p.BancoFornecedor && (p.ExigeBanco || p.BancoFornecedor->Enabled())) return p.BuscaBanco->Click();
}

void F::BuscaBancoFornecedorClick(TObject* Sender) {
  TDBEdit* edit = nullptr;
  for (TAbaBanco& a : Abas)
    if (Sender == a.BuscaBancoCredito) edit = a.BancoFornecedorCredito;
  for (TPaginaBoleto& p : PaginasBoleto)
    if (Sender == p.BuscaBanco) edit = p.BancoFornecedor;
  if (!edit) return;
  edit->SetFocus();
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant banco = Pesquisa(pesquisa,
                                 "SELECT /*PRG #6018 */ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                                 "  FROM NORVA_FIN.BANCO WHERE NOME LIKE :WordSearch",
                                 {.ResultField = 2, .WordSearch = true});
  if (banco.IsNull()) return;
  Campo("CODIGO_BANCO_FORNECEDOR").SetAsFloat(banco.AsFloat());
  if (edit->OnExit) edit->OnExit(edit);
}

// HSBC's payment parameter: a code not found leaves the description empty and, as the tax
// pages do, no key (a stale key would save the previous parameter).
void F::DBEdit11Exit(TObject*) {
  TField& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
  if (codigo.IsNull() || codigo.AsFloat() == 0 || !Editando()) return;
  try {
    const Variant descricao =
        BuscaCampo("NORVA_RH.PARAMETRO_PAGAMENTO_INSS", "DESCRICAO", "CODIGO", "", codigo.Value());
    const Variant id =
        BuscaCampo("NORVA_RH.PARAMETRO_PAGAMENTO_INSS", "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO", "", codigo.Value());
    Campo("DESCRICAO_PARAMETRO_PAG_INSS").SetAsString(descricao.IsNull() ? std::string() : descricao.AsString());
    if (id.IsNull())
      Campo("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
    else
      Campo("ID_PARAMETRO_PAGAMENTO_INSS").SetAsFloat(id.AsFloat());
  } catch (const Exception&) {
    // A failing lookup leaves the row as it was.
  }
}

// The tax pages' payment code: its key and description, or a message and neither.
void F::CodigoPagamentoExit(TObject*) {
  TField& codigo = Campo("CODIGO_PARAMETRO_PAG_INSS");
  if (codigo.IsNull() || static_cast<long long>(codigo.AsFloat()) == 0 || !Editando()) return;
  try {
    auto q = NovaConsulta(
        "SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM NORVA_RH.PARAMETRO_PAGAMENTO_INSS "
        " WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS");
    // Bound as an integer: the stored code is a text, compared as a number ("0561" is 561).
    q->ParamByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(static_cast<long long>(codigo.AsFloat()));
    q->Open();
    if (q->IsEmpty()) {
      MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, {mbOK});
      Campo("ID_PARAMETRO_PAGAMENTO_INSS").Clear();
      Campo("DESCRICAO_PARAMETRO_PAG_INSS").Clear();
      return;
    }
    Campo("ID_PARAMETRO_PAGAMENTO_INSS").SetValue(q->FieldByName("ID_PARAMETRO_PAGAMENTO_INSS").Value());
    Campo("DESCRICAO_PARAMETRO_PAG_INSS").SetValue(q->FieldByName("DESCRICAO").Value());
  } catch (const Exception&) {
    // Any other failure leaves the row as it was.
  }
}

void F::dbeFilialCitiBankExit(TObject*) {
  auto* rotulo = dynamic_cast<TLabel*>(FindComponent("lblFilialCitiBank"));
  if (!rotulo) return;
  const std::string codigo = Campo("CODIGO_FILIAL").AsString();
  if (codigo.empty()) {
    rotulo->SetCaption("");
    return;
  }
  auto q =
      NovaConsulta("SELECT /*PRG #6018 */ * FROM (" + SQL_FilialCitiBank + ") F WHERE \"Código\" = :codigo_filial");
  q->ParamByName("codigo_filial").SetAsString(codigo);
  q->Open();
  rotulo->SetCaption(q->IsEmpty() ? std::string() : q->Fields(1).AsString());
}

// A payee name typed gives a natural person until the clerk says otherwise.
void F::FavorecidoExit(TObject*) {
  if (!Editando()) return;
  if (!Trim(Campo("RAZAO_SOCIAL_FAVORECIDO").AsString()).empty()) Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
}

// HSBC: the payee's document or account type left without a purpose gives "20".
void F::FinalidadeHSBCExit(TObject*) {
  if (Editando() && Campo("FINALIDADE_DOC").IsNull()) Campo("FINALIDADE_DOC").SetAsString("20");
}

// Bradesco PagFor DOC page: the type shows its purpose group; leaving it without a purpose
// gives 1; the first purpose group leaves a current account; the time gives a DOC/TED type.
void F::AdrockRadioGroup2Click(TObject*) {
  const bool mesma = AdrockRadioGroup2->ItemIndex() == 1;
  AdrockRadioGroup3->SetVisible(!mesma);
  AdrockRadioGroup4->SetVisible(mesma);
}

void F::AdrockRadioGroup2Exit(TObject*) {
  if (!Editando() || !Campo("FINALIDADE_DOC").IsNull()) return;
  Campo("FINALIDADE_DOC").SetAsString("1");
  (AdrockRadioGroup3->Visible() ? static_cast<TWinControl*>(AdrockRadioGroup3) : AdrockRadioGroup4)->SetFocus();
}

void F::AdrockRadioGroup3Exit(TObject*) {
  if (!Editando()) return;
  const TField& conta = Campo("TIPO_CONTA");
  if (conta.IsNull() || conta.AsString() == "1" || conta.AsString() == "2") {
    Campo("TIPO_CONTA").SetAsString("01");
    AdrockDBRadioGroup1->SetFocus();
  }
}

void F::AdrockDBDateTimeEdit4Exit(TObject*) {
  if (Editando()) {
    const std::string tipo = Campo("CAMPO_LIVRE").AsString();
    if (tipo != "C" && tipo != "D") Campo("CAMPO_LIVRE").SetAsString("C");
  }
  AdrockRadioGroup2->SetFocus();
}

// DDA page: leaving the account type without a document type gives "01" and the focus
// goes to the document type, unless that group is hidden.
void F::cxDBRadioGroup10Exit(TObject*) {
  if (!cxDBRadioGroup18->Visible() || !Editando() || !Campo("TIPO_DOCUMENTO").IsNull()) return;
  Campo("TIPO_DOCUMENTO").SetAsString("01");
  cxDBRadioGroup18->SetFocus();
}

void F::LigaFavorecidos() {
  for (const char* sufixo : {"Bradesco", "HSBC", "Sofisa", "Banrisul", "Safra"})
    if (auto* nome = dynamic_cast<TDBEdit*>(FindComponent(std::string("edtRAZAO_SOCIAL_FAVORECIDO") + sufixo)))
      nome->OnExit = Bind(this, &F::FavorecidoExit);
  if (auto* documento = dynamic_cast<TDBEdit*>(FindComponent("edtCNPJ_CPF_FAVORECIDOHSBC")))
    documento->OnExit = Bind(this, &F::FinalidadeHSBCExit);
  AdrockDBRadioGroup6->OnExit = Bind(this, &F::FinalidadeHSBCExit);
  AdrockRadioGroup2->OnClick = Bind(this, &F::AdrockRadioGroup2Click);
  AdrockRadioGroup2->OnExit = Bind(this, &F::AdrockRadioGroup2Exit);
  AdrockRadioGroup3->OnExit = Bind(this, &F::AdrockRadioGroup3Exit);
  AdrockDBDateTimeEdit4->OnExit = Bind(this, &F::AdrockDBDateTimeEdit4Exit);
}
