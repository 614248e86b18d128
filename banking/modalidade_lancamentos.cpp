// Launch forms of the banks whose lists the form holds: the choosers' items with the codes
// they write, and what each choice sets, clears or defaults in the row.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/config_routines.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <algorithm>

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Turns a page enumerator into the subscript of a bank tab's Pagina array, as in
// Pagina[I(TPagina::Pix)]; the explicit cast lets the enumerator serve as an index.
constexpr size_t I(TPagina p) { return static_cast<size_t>(p); }

// One line of a chooser. It holds bare pointers and owns no text, so whatever it points at must
// outlive the table: string literals in the constant tables, the static strings of BradescoCnab240
// in the sorted one.
struct TItem {
  const char* Caption;
  // Kept as text because the leading zero is part of the code and the width differs by bank: "01"
  // in most tables, "071" for Citibank.
  const char* Codigo;
};

// The position of a line is what links the chooser to the code: ItensBradescoPagFor hands out the
// captions in this order and DBComboBox1Change reads the code back by ItemIndex. Position 6 gives
// "31" and position 7 gives "30", so the order does not follow the codes, and a chooser that
// sorted its items would break the link.
const std::vector<TItem> kPagFor{{"Crédito Conta Corrente", "01"},
                                 {"Cheque OP - Ordem Pagamento", "02"},
                                 {"DOC - Documento Ordem de Crédito", "03"},
                                 {"Crédito Conta Corrente Real Time", "05"},
                                 {"TED CIP", "07"},
                                 {"TED STR", "08"},
                                 {"Título de Terceiro (Boleto Bancário)", "31"},
                                 {"Rastreamento de Titulo (DDA)", "30"}};

// DBComboBox2Change relies on these positions as well as on the codes: 0 to 5 are the forms of the
// credit page and index its caption array, 6 and 7 are the slips. Inserting or moving a line here
// means changing the position tests there too.
const std::vector<TItem> kHSBC{{"Crédito Conta Corrente", "01"},
                               {"Crédito Administrativo", "02"},
                               {"DOC - Documento de Crédito", "03"},
                               {"Crédito em Conta Poupança", "05"},
                               {"Emissão de Cheque Salário", "07"},
                               {"Arrecadação de Tributos Federais", "34"},
                               {"Liquidação de Títulos em Carteira de Cobrança no HSBC", "30"},
                               {"Liquidação de Títulos em Carteira em outros Bancos", "31"},
                               {" ", ""}};

const std::vector<TItem> kBB{{"Crédito em Conta Corrente", "01"},
                             {"Crédito Administrativo", "02"},
                             {"DOC/TED - Documento de Crédito", "03"},
                             {"Cartão Salário", "04"},
                             {"Crédito em Conta Poupança", "05"},
                             {"OP à disposição", "10"},
                             {"Liquidação de Títulos do próprio Banco", "30"},
                             {"Pagamento de Títulos de outros Bancos", "31"},
                             {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                             {"Tributo - DARF Normal", "16"},
                             {"Tributo - GPS (Guia da Previdência Social)", "17"},
                             {"Tributo - DARF Simples", "18"},
                             {"Tributo - DARJ", "21"},
                             {"Tributo - GARE-SP ICMS", "22"},
                             {"Tributo - GARE-SP DR", "23"},
                             {"Tributo - GARE-SP ITCMD", "24"}};

// Positions 5 ("16") to 14 ("27") are tested as a range in dbFormaLancamentoRealChange, so a line
// added before or inside that block shifts which forms lose the payee's name.
const std::vector<TItem> kReal{{"Crédito em Conta Corrente", "01"},
                               {"Cheque Pagamento / Administrativo", "02"},
                               {"DOC / TED", "03"},
                               {"Recibo (OP à Disposição)", "10"},
                               {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                               {"Tributo - DARF Normal", "16"},
                               {"Tributo - GPS (Guia da Previdência Social)", "17"},
                               {"Tributo - DARF Simples", "18"},
                               {"Pagamento com Autenticação", "20"},
                               {"Tributo - GARE SP ICMS", "22"},
                               {"Tributo - GARE SP DR", "23"},
                               {"Tributo - GARE SP ITCMD", "24"},
                               {"Tributo - IPVA SP", "25"},
                               {"Tributo - Licenciamento SP", "26"},
                               {"Tributo - DPVAT SP", "27"},
                               {"Liquidação de Títulos do Próprio Banco", "30"},
                               {"Pagamento de Títulos de Outros Bancos", "31"},
                               {"TED - Outra Titularidade", "41"},
                               {"TED - Mesma Titularidade", "43"}};

// Codes have a meaning only within their own bank. Here "05" is DARF Simples, while in the Banco
// do Brasil table "05" is a savings credit, so a code must not be interpreted through another
// bank's table.
const std::vector<TItem> kUnibanco{{"Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "01"},
                                   {"Crédito em Conta Corrente do Unibanco", "02"},
                                   {"OCT (Ordem de Créd. por Teleprocessamento)/Cobrança Especial", "03"},
                                   {"Ordem Pagamento/Cheque Administrativo", "04"},
                                   {"Liquidação de Títulos do Próprio Banco", "30"},
                                   {"Pagamento de Títulos de Outros Bancos", "31"},
                                   {"Tributo - DARF Simples", "05"},
                                   {"Tributo - DARF Normal", "06"},
                                   {"Tributo - GPS (Guia da Previdência Social)", "07"}};

const std::vector<TItem> kCitibank{{"DOC COMPE", "071"},
                                   {"Transf. de fundos de uma conta Citibank para outra conta Citibank", "072"},
                                   {"Cheque administrativo", "073"},
                                   {"Pagamento de título bancário (Ficha de Compensação)", "081"},
                                   {"TED (novo)", "083"}};

const std::vector<TItem> kItau{{"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
                               {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
                               {"DOC \"C\"", "03"},
                               {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
                               {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
                               {"DOC \"D\"", "07"},
                               {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
                               {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
                               {"DARF NORMAL", "16"},
                               {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
                               {"DARF SIMPLES", "18"},
                               {"IPTU", "19"},
                               {"GARE - SP ICMS", "22"},
                               {"IPVA", "25"},
                               {"DPVAT", "27"},
                               {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
                               {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
                               {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
                               {"TED - OUTRO TITULAR", "41"},
                               {"TED - MESMO TITULAR", "43"},
                               {"CARTÃO SALÁRIO", "60"},
                               {"PIX TRANSFERÊNCIA", "45"},
                               {"PIX QR-CODE", "47"}};

// Position 0, the current-account credit, is singled out by number in
// dbFormaLancamentoSantanderChange; it must stay first.
const std::vector<TItem> kSantander{{"Crédito em Conta Corrente", "01"},
                                    {"Transferências para outros bancos (DOC, TED CIP e TED STR)", "03"},
                                    {"Crédito em Conta Poupança", "05"},
                                    {"Ordem de Pagamento/Recibo", "10"},
                                    {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                    {"Tributo - DARF Normal", "16"},
                                    {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                    {"Tributo - DARF Simples", "18"},
                                    {"Caixa \"Autenticação\"", "20"},
                                    {"Tributo - GARE SP ICMS", "22"},
                                    {"Tributo - GARE SP DR", "23"},
                                    {"Tributo - GARE SP ITCMD", "24"},
                                    {"Tributo - IPVA SP, RS e MG", "25"},
                                    {"Tributo - LICENCIAMENTO SP, RS e MG", "26"},
                                    {"Tributo - DPVAT SP, RS e MG", "27"},
                                    {"Liquidação de Títulos do Próprio Banco", "30"},
                                    {"Liquidação de Títulos outros Bancos", "31"},
                                    {"Ordem de Crédito por Teleprocessamento - OCT", "35"}};

// The Bradesco CNAB 240 captions as stored: a tab ends most of them, a blank and a tab three,
// nothing the two slip and two PIX ones.
const std::vector<TItem>& BradescoCnab240() {
  // The list is built once, on the first call, and the same object is returned afterwards, so
  // references to it and the caption pointers in it stay valid for the rest of the run.
  static const std::vector<TItem> itens = [] {
    const std::vector<TItem> base{{"Crédito em Conta Corrente", "01"},
                                  {"Cheque Pagamento / Administrativo", "02"},
                                  {"DOC/TED", "03"},
                                  {"Cartão Salário", "04"},
                                  {"Crédito em Conta Poupança", "05"},
                                  {"OP à Disposição", "10"},
                                  {"Pagamento de Contas e Tributos com Código de Barras", "11"},
                                  {"Tributo - DARF Normal", "16"},
                                  {"Tributo - GPS (Guia da Previdência Social)", "17"},
                                  {"Tributo - DARF Simples", "18"},
                                  {"Tributo - IPTU - Prefeituras", "19"},
                                  {"Pagamento com Autenticação", "20"},
                                  {"Tributo - DARJ", "21"},
                                  {"Tributo - GARE-SP ICMS", "22"},
                                  {"Tributo - GARE-SP DR", "23"},
                                  {"Tributo - GARE-SP ITCMD", "24"},
                                  {"Tributo - IPVA", "25"},
                                  {"Tributo - Licenciamento", "26"},
                                  {"Tributo - DPVAT", "27"},
                                  {"Liquidação de Títulos do Próprio Banco", "30"},
                                  {"Pagamento de Títulos de Outros Bancos", "31"},
                                  {"Extrato de Conta Corrente", "40"},
                                  {"TED - Outra Titularidade", "41"},
                                  {"TED - Mesma Titularidade", "43"},
                                  {"TED para Transferência de Conta Investimento", "44"},
                                  {"Pix Transferência", "45"},
                                  {"Pix QR-CODE", "47"},
                                  {"Débito em Conta Corrente", "50"},
                                  {"Extrato para Gestão de Caixa", "70"},
                                  {"Depósito Judicial em Conta Corrente", "71"},
                                  {"Depósito Judicial em Poupança", "72"},
                                  {"Extrato de Conta Investimento", "73"},
                                  {"Cadastro de favorecidos", "99"}};
    // The captions with their endings exist nowhere as literals, so these strings carry them for
    // the pointers in the table. They are static because the table outlives the lambda that fills
    // it.
    static std::vector<std::string> textos;
    // Room for the full list is taken up front so that push_back does not move the strings. A
    // short one such as "DOC/TED" plus its tab may be stored inside the string object itself, and
    // a move would leave the pointer already taken from it dangling.
    textos.reserve(base.size());
    std::vector<TItem> r;
    for (const TItem& i : base) {
      const std::string c = i.Caption;
      const char* fim = "\t";
      // The ending is part of the caption, not decoration: EscolhaDoClerk compares the chooser's
      // text with the stored description character for character. A caption that lost its tab
      // would no longer equal a description stored with it and would count as a new choice.
      if (c == "Liquidação de Títulos do Próprio Banco" || c == "Pagamento de Títulos de Outros Bancos" ||
          c == "Pix QR-CODE" || c == "Pix Transferência")
        fim = "";
      else if (c == "Cadastro de favorecidos" || c == "TED - Mesma Titularidade" || c == "TED - Outra Titularidade")
        fim = " \t";
      textos.push_back(c + fim);
      r.push_back({textos.back().c_str(), i.Codigo});
    }
    // Sorting moves caption and code together, so the positions differ from the order written
    // above: position 0 is "Cadastro de favorecidos" with "99". The comparison is by byte, not by
    // Portuguese alphabet: "DOC/TED" comes before "Depósito" because capitals sort first, and
    // "Débito" comes after both because its accented letter sorts above plain ones.
    std::sort(r.begin(), r.end(), [](const TItem& a, const TItem& b) { return std::string(a.Caption) < b.Caption; });
    return r;
  }();
  return itens;
}

// Copies the captions in table order, with nothing skipped or merged, so that index n of the
// result is still line n of the table when CodigoDaPosicao is asked for it.
std::vector<std::string> Captions(const std::vector<TItem>& itens) {
  std::vector<std::string> r;
  for (const TItem& i : itens) r.emplace_back(i.Caption);
  return r;
}

// Maps a chooser position to its code. A position outside the table, such as the -1 of a chooser
// with nothing selected, gives nullptr, and callers must test for that before they build a
// std::string from the result.
const char* CodigoDaPosicao(const std::vector<TItem>& itens, int posicao) {
  return posicao >= 0 && posicao < static_cast<int>(itens.size()) ? itens[posicao].Codigo : nullptr;
}

}  // namespace

std::vector<std::string> F::ItensBradescoPagFor() { return Captions(kPagFor); }
std::vector<std::string> F::ItensHSBC() { return Captions(kHSBC); }
std::vector<std::string> F::ItensBB() { return Captions(kBB); }
std::vector<std::string> F::ItensReal() { return Captions(kReal); }
std::vector<std::string> F::ItensUnibanco() { return Captions(kUnibanco); }
std::vector<std::string> F::ItensCitibank() { return Captions(kCitibank); }
std::vector<std::string> F::ItensItau() { return Captions(kItau); }
std::vector<std::string> F::ItensSantander() { return Captions(kSantander); }
// These captions come in the sorted order of BradescoCnab240, the order in which
// DBCBFormaLancamentoBradescoChange later looks up the position.
std::vector<std::string> F::ItensBradescoCnab240() { return Captions(BradescoCnab240()); }

// A chooser also announces the row's stored caption when it shows it; only a pick of the
// clerk on the row's own tab is a choice.
bool F::EscolhaDoClerk(TDBComboBox* chooser) {
  // Both conditions must hold before a change event counts as a choice, since the handlers that
  // call this go on to write into the row.
  if (!RespondeAoClerk() || !Editando()) return false;
  // The chooser is matched to its bank tab through its parent. If that tab is hidden the event
  // does not concern the row's bank and is refused; a chooser whose parent is no tab of the list
  // passes on to the text comparison.
  for (const TAbaBanco& a : Abas)
    if (chooser->Parent() == a.Aba && !a.Aba->TabVisible()) return false;
  // A text equal to the stored description means that the row is being displayed or the same form
  // was picked again, and then no default is reapplied. This is why the handlers call
  // GravaDescricao after this test: writing the description first would make the two texts equal
  // and cancel the choice.
  return chooser->Text() != Campo("DESCRICAO_MODALIDADE").AsString();
}

// The chooser's text goes to DESCRICAO_MODALIDADE as the clerk picked it.
void F::GravaDescricao(TDBComboBox* chooser) {
  if (Editando()) Campo("DESCRICAO_MODALIDADE").SetAsString(chooser->Text());
}

// Completes the PIX key and its type from the supplier's record, using the supplier code of the
// title. The two columns are judged separately, and one that already holds text in the row is left
// as it is, so a key typed by the clerk is not overwritten. The Itaú and Bradesco handlers call it
// for form "45".
void F::ChaveFornecedorPix() {
  const Variant fornecedor = CampoTitulo("CODIGO_FORNECEDOR");
  for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
    TField& campo = Campo(coluna);
    if (!campo.IsNull() && !campo.AsString().empty()) continue;
    const Variant valor = BuscaCampo("NORVA_MAT.Fornecedor", coluna, "Codigo_Fornecedor", "", fornecedor);
    // A lookup that finds nothing leaves the column as an empty string, so the null result is
    // tested before it is read as text.
    campo.SetAsString(valor.IsNull() ? std::string() : valor.AsString());
  }
}

// --- Bradesco, PagFor layout -------------------------------------------------------------

void F::DBComboBox1KeyDown(TObject*, Word& Key, TShiftState) { Key = 0; }
void F::DBComboBox1KeyPress(TObject*, char32_t& Key) { Key = 0; }

// Makes the given page the one visible tab of PageControl2 and activates it. A null caption leaves
// the page's present one. TabSheet_cc serves "01" and "05", TabSheet_doc serves "03", "07" and
// "08", so callers pass a caption for those or the title of the previous form would remain.
void F::MostraPaginaPagFor(TTabSheet* pagina, const char* caption) {
  PageControl2->SetVisible(true);
  for (int i = 0; i < PageControl2->PageCount(); ++i)
    PageControl2->Pages(i)->SetTabVisible(PageControl2->Pages(i) == pagina);
  PageControl2->SetActivePage(pagina);
  if (caption) pagina->SetCaption(caption);
}

// The balance-check time shows and hides with its caption.
void F::MostraHoraConsultaSaldo(TDBEdit* Hora, bool Mostra) {
  // The label is picked by comparing the edit: AdrockDBDateTimeEdit4 belongs to the DOC page and
  // anything else is taken for the current-account one, so the function fits just these two time
  // edits.
  Hora->SetVisible(Mostra);
  (Hora == AdrockDBDateTimeEdit4 ? lblHoraConsultaSaldoDOC : lblHoraConsultaSaldoCC)->SetVisible(Mostra);
}

// Applies a PagFor choice in a fixed order: check that it is a real choice, store the description,
// look up the code, store the code, then set up the page and the dependent fields. Controls are
// set for new and existing rows alike, while most default values are written just for a row being
// inserted.
void F::DBComboBox1Change(TObject*) {
  if (!EscolhaDoClerk(DBComboBox1)) return;
  GravaDescricao(DBComboBox1);
  const char* codigo = CodigoDaPosicao(kPagFor, DBComboBox1->ItemIndex());
  // A null code has to stop the handler here, because the code is turned into a std::string
  // further down.
  if (!codigo || !Editando()) return;
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // Separates defaults from corrections: what depends on this flag is proposed for a new row and
  // leaves the values of an existing row alone when its form is changed.
  const bool novo = Inserindo();
  if (c == "01") {
    MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente");
    DBEdit1->SetReadOnly(false);
    // INSTRUCAO is edited on the Cheque OP page, which this form hides. Emptying it keeps an
    // instruction entered for a cheque from staying in the row unseen.
    Campo("INSTRUCAO").SetAsString("");
    rgTipoDocumentoPagFor->SetVisible(true);
    MostraHoraConsultaSaldo(edtHoraConsultaSaldoCC, false);
    // "05" is the "Outros" line of rgTipoDocumentoPagFor, which is shown for this form and hidden
    // for the real-time credit that shares the page.
    if (novo) Campo("TIPO_DOCUMENTO").SetAsString("05");
  } else if (c == "02") {
    MostraPaginaPagFor(TabSheet_ChequeOp, nullptr);
    DBEdit1->SetReadOnly(true);
  } else if (c == "03" || c == "07" || c == "08") {
    // DOC and the two TEDs share one page and differ by title, by the read-only state of DBEdit1
    // and by the balance-check time.
    MostraPaginaPagFor(TabSheet_doc, c == "03"   ? "DOC - Documento de Ordem de Crédito"
                                     : c == "07" ? "TED CIP"
                                                 : "TED STR");
    // The assignment covers both directions: "07" locks the edit, and "03" or "08" unlocks it
    // again after an earlier "07".
    DBEdit1->SetReadOnly(c == "07");
    AdrockRadioGroup2->SetEnabled(true);
    AdrockRadioGroup3->SetEnabled(true);
    AdrockRadioGroup4->SetEnabled(true);
    // The balance-check time applies to both TEDs, so it shows for "07" and "08" and hides for
    // "03".
    MostraHoraConsultaSaldo(AdrockDBDateTimeEdit4, c != "03");
    // "C" selects "Outra Titularidade" in AdrockRadioGroup2, which is bound to the same column.
    if (c == "07" && novo) Campo("CAMPO_LIVRE").SetAsString("C");
  } else if (c == "05") {
    MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente Real Time");
    DBEdit1->SetReadOnly(false);
    rgTipoDocumentoPagFor->SetVisible(false);
    MostraHoraConsultaSaldo(edtHoraConsultaSaldoCC, true);
  } else if (c == "31") {
    MostraPaginaPagFor(TabSheet_terceiro, nullptr);
    DBEdit1->SetReadOnly(true);
    const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    // Runs the handler of leaving the slip's bank field as if the clerk had just done so, since
    // choosing the form fires no such event. Null is tested first, and a bank of 0 counts as not
    // filled in.
    if (!banco.IsNull() && banco.AsFloat() > 0) BancoFornecedorBoletoExit(PaginaBoletoAtual());
  } else if (c == "30") {
    MostraPaginaPagFor(TabDDA, "Rastreamento de Titulos (DDA)");
    const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    // The extra DDA fields show when the supplier's bank is filled in and is not 237. Bank 341
    // shows the panel; bank 237, an empty text and null hide it.
    Panel14->SetVisible(!banco.IsNull() && !banco.AsString().empty() && banco.AsFloat() != 237);
  }
}

// The Bradesco PagFor pages by the launch form (field configuration and show).
void F::ConfiguraPagFor() {
  // Works from the code stored in the row, not from the chooser, because it also runs when nobody
  // has made a choice. It repeats the page selection of DBComboBox1Change without the edits'
  // read-only and visibility settings, so a change to the pages belongs in both.
  const std::string c = Modalidade();
  // A code without a branch below, or none yet, still gets the page control shown by this line;
  // for "01" MostraPaginaPagFor does it.
  if (c != "01") PageControl2->SetVisible(true);
  if (c == "01") {
    MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente");
    // Written on insertion alone, so configuring the form for an existing row does not alter its
    // document type.
    if (Inserindo()) Campo("TIPO_DOCUMENTO").SetAsString("05");
  } else if (c == "05") {
    MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente Real Time");
  } else if (c == "02") {
    MostraPaginaPagFor(TabSheet_ChequeOp, nullptr);
  } else if (c == "03" || c == "07" || c == "08") {
    MostraPaginaPagFor(TabSheet_doc, c == "03"   ? "DOC - Documento de Ordem de Crédito"
                                     : c == "07" ? "TED CIP"
                                                 : "TED STR");
    if (c == "07" && Inserindo()) Campo("CAMPO_LIVRE").SetAsString("C");
  } else if (c == "30") {
    MostraPaginaPagFor(TabDDA, "Rastreamento de Titulos (DDA)");
    const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
    // Same rule as in DBComboBox1Change, repeated so that the panel is right before any new choice
    // is made.
    Panel14->SetVisible(!banco.IsNull() && !banco.AsString().empty() && banco.AsFloat() != 237);
  } else if (c == "31") {
    // The third party's page shows alone, the active page kept.
    for (int i = 0; i < PageControl2->PageCount(); ++i)
      PageControl2->Pages(i)->SetTabVisible(PageControl2->Pages(i) == TabSheet_terceiro);
  }
}

// --- HSBC --------------------------------------------------------------------------------

void F::DBComboBox2Change(TObject*) {
  // The choice splits into two pages: positions 0 to 5 use the credit page and return early, while
  // the two slip forms continue below with their own fixed values.
  if (!EscolhaDoClerk(DBComboBox2)) return;
  GravaDescricao(DBComboBox2);
  const int item = DBComboBox2->ItemIndex();
  const char* codigo = CodigoDaPosicao(kHSBC, item);
  // A code without characters stops here as well as a null one. The description has been stored by
  // then, but the payment code and the pages stay as they were.
  if (!codigo || !*codigo || !Editando()) return;
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // Ties the colour to the read-only state, so that a locked edit also looks locked; changing one
  // without the other would mislead the clerk.
  const auto escreve = [](TDBEdit* e, bool gravavel) {
    e->SetReadOnly(!gravavel);
    e->SetColor(gravavel ? clWindow : clMenu);
  };
  // Proposes bank 399 just where the bank is null, so a bank already entered survives a change of
  // form.
  const auto banco399 = [&] {
    if (Campo("CODIGO_BANCO_FORNECEDOR").IsNull()) Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("399");
  };
  // The lookup above has already refused negative positions, so item lies between 0 and 5 inside
  // this block and is a valid index of the six captions.
  if (item <= 5) {
    PageControl3->SetVisible(true);
    TabSheet1->SetTabVisible(true);
    TabSheet2->SetTabVisible(false);
    PageControl3->SetActivePage(TabSheet1);
    static const char* const captions[] = {"Crédito em Conta Corrente",           "Crédito Administrativo",
                                           "DOC - Documento de Ordem de Crédito", "Crédito em Conta Poupança",
                                           "Emissão de Cheque Salário",           "Arrecadação de Tributos Federeais"};
    TabSheet1->SetCaption(captions[item]);
    // The INSS code is edited in GrupoINSSHSBC, which shows for position 5 alone. For the other
    // five forms it is cleared, as it would otherwise remain in the row out of sight.
    if (item != 5) LimpaCodigoINSS();
    GrupoINSSHSBC->SetVisible(item == 5);
    // Position 5 has its service type fixed at "95" further down, so the group is locked to keep
    // the clerk from changing it, and unlocked again for the other forms.
    AdrockDBRadioGroup12->SetReadOnly(item == 5);
    // Branch and account open independently. Position 1, the administrative credit, needs the
    // branch and locks the account; position 3, savings, does the reverse; positions 0 and 2 open
    // both; 4 and 5 lock both.
    const bool agencia = item == 0 || item == 1 || item == 2;
    const bool conta = item == 0 || item == 2 || item == 3;
    escreve(DBEdit7, agencia);
    escreve(DBEdit9, agencia);
    escreve(DBEdit8, conta);
    escreve(DBEdit10, conta);
    // The amount is unlocked for positions 0, 2 and 3. For the others its state is left untouched,
    // not locked.
    if (item != 4 && item != 5 && item != 1) escreve(DBEdit3, true);
    if (item == 0 && Inserindo()) Campo("TIPO_CONTA").SetAsString("1");
    // "2" is "Poupança" in AdrockDBRadioGroup6. A savings credit allows no other account type, so
    // it is written to existing rows too, unlike the "1" of position 0, which is proposed for new
    // rows.
    if (item == 3) Campo("TIPO_CONTA").SetAsString("2");
    if (item == 5) Campo("FINALIDADE_DOC").SetAsString("95");
    // Position 2 is the DOC, the one credit form for which no bank is proposed.
    if (item != 2) banco399();
    // Must come after the bank proposal, so that the exit handler works with the bank the row ends
    // up with.
    BancoFornecedorCreditoExit(DBEdit6);
    return;
  }
  PageControl3->SetVisible(true);
  TabSheet1->SetTabVisible(false);
  TabSheet2->SetTabVisible(true);
  PageControl3->SetActivePage(TabSheet2);
  // The slip page is separate from TabSheet1, where the account type and the purpose are edited,
  // so both are given fixed values here whatever the previous form left.
  Campo("TIPO_CONTA").SetAsString("1");
  Campo("FINALIDADE_DOC").SetAsString("1");
  if (c == "30") {
    TabSheet2->SetCaption("Liquidação de Títulos em Carteira de Cobrança no HSBC");
    // The bank is proposed before the exit handler runs, so a row without a bank is handled as
    // 399.
    banco399();
    BancoFornecedorBoletoExit(PaginaBoletoAtual());
  } else {
    TabSheet2->SetCaption("Liquidação de Títulos em Carteira de Cobrança em outros Bancos");
    // Undoes the proposal made for the bank's own slips: choosing "30" on a row without a bank
    // writes 399, and moving on to "31", slips of other banks, clears it. A different bank number
    // is kept.
    if (Campo("CODIGO_BANCO_FORNECEDOR").AsString() == "399") Campo("CODIGO_BANCO_FORNECEDOR").Clear();
  }
}

// --- Banco do Brasil ---------------------------------------------------------------------

void F::dbFormaLancamentoChange(TObject*) {
  // No table lookup takes place here: AplicaFormaLancamentoBB is called once the description is in
  // the row, and the fields are configured after it has done its part.
  if (!EscolhaDoClerk(dbFormaLancamento)) return;
  GravaDescricao(dbFormaLancamento);
  AplicaFormaLancamentoBB();
  ConfiguraCamposModalidade();
}

// --- Banco Real --------------------------------------------------------------------------

void F::dbFormaLancamentoRealChange(TObject*) {
  if (!EscolhaDoClerk(dbFormaLancamentoReal)) return;
  GravaDescricao(dbFormaLancamentoReal);
  const int item = dbFormaLancamentoReal->ItemIndex();
  const char* codigo = CodigoDaPosicao(kReal, item);
  if (!codigo || !Editando()) return;
  const bool novo = Inserindo();
  // Runs for new and existing rows before the new code is stored, so an INSS code entered for the
  // previous form is not carried over.
  LimpaCodigoINSS();
  // General defaults of a new row, written before the branches so that a branch can replace them.
  // A new row with form "30" gets purpose "20" here and ends with "98"; with "01" it gets
  // contributor type 2 here and has it cleared again.
  if (novo) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
    Campo("TIPO_CONTRIBUINTE").SetAsFloat(2);
    Campo("FINALIDADE_DOC").SetAsString("20");
  }
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // Transfers, cheques and slips of other banks identify no taxpayer, so both fields are emptied
  // together; clearing one alone would leave a type without its number.
  const auto contribuinte = [&] {
    Campo("TIPO_CONTRIBUINTE").Clear();
    Campo("ID_CONTRIBUINTE").Clear();
  };
  if (c == "01") {
    // Forms "01" and "10" are paid by the bank itself, so 356 replaces whatever bank the row had,
    // on existing rows too.
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("356");
    contribuinte();
  } else if (c == "02") {
    // A cheque is not paid into an account, so number and digit are emptied together and an old
    // account does not stay behind. The bank is left alone here, unlike in the payment order "10".
    Campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("");
    Campo("DIGITO_CONTA_FORNECEDOR").SetAsString("");
    contribuinte();
  } else if (c == "03" || c == "41" || c == "43") {
    contribuinte();
  } else if (c == "10") {
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("356");
    Campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("");
    Campo("DIGITO_CONTA_FORNECEDOR").SetAsString("");
    contribuinte();
  } else if (c == "11") {
    // Bar-code payments take their purpose from the FGTS flag: a value other than 0 gives "22", 0
    // gives "98". It is set on insertion alone, so changing an existing row to this form keeps its
    // purpose.
    if (novo) Campo("FINALIDADE_DOC").SetAsString(Campo("PAGAMENTO_FGTS").AsFloat() != 0 ? "22" : "98");
  } else if (c == "26" || c == "27") {
    // Unlike the remaining taxes below, vehicle licensing and DPVAT force the purpose on existing
    // rows as well.
    Campo("FINALIDADE_DOC").SetAsString("22");
    if (c == "27") Campo("NUMERO_PARCELA_NOTIFICACAO").SetAsString("5");
  } else if (c == "30") {
    Campo("FINALIDADE_DOC").SetAsString("98");
  } else if (c == "31") {
    Campo("FINALIDADE_DOC").SetAsString("98");
    contribuinte();
  } else if (c != "20") {
    // Reached by the taxes without a branch of their own: "16", "17", "18", "22", "23", "24" and
    // "25". Form "20" is excluded and keeps the general default "20" on a new row.
    if (novo) Campo("FINALIDADE_DOC").SetAsString("22");
    if (novo && c == "18") {
      // A new DARF Simples starts with revenue code 6106 and a gross revenue of zero instead of
      // null; both remain open to change afterwards.
      Campo("CODIGO_RECEITA_TRIBUTO").SetAsString("6106");
      Campo("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
    }
  }
  // Positions 5 to 14 run from DARF Normal "16" to DPVAT "27" and include "20" at position 8. This
  // comes after the defaults on purpose: it also removes the "F" that a new row received above.
  if (item >= 5 && item <= 14) {
    Campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("");
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("");
  }
  // Comes last so that the controls are configured from the finished row; placed earlier, it would
  // work from values that the branches still replace.
  ConfiguraCamposModalidade();
}

// --- Unibanco ----------------------------------------------------------------------------

void F::dbFormaLancamentoUnbChange(TObject*) {
  // Follows the same sequence as the Banco Real handler: general defaults for a new row, then the
  // code, then the corrections of the chosen form, then the configuration of the fields.
  if (!EscolhaDoClerk(dbFormaLancamentoUnb)) return;
  GravaDescricao(dbFormaLancamentoUnb);
  const char* codigo = CodigoDaPosicao(kUnibanco, dbFormaLancamentoUnb->ItemIndex());
  if (!codigo || !Editando()) return;
  const bool novo = Inserindo();
  LimpaCodigoINSS();
  if (novo) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
    Campo("CODIGO_COMPENSACAO").SetAsString("5");
  }
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // The transfer and slip branches call this; the taxes in the last branch set a contributor type
  // of their own instead.
  const auto contribuinte = [&] {
    Campo("TIPO_CONTRIBUINTE").Clear();
    Campo("ID_CONTRIBUINTE").Clear();
  };
  if (c == "01") {
    contribuinte();
    if (novo) Campo("FINALIDADE_DOC").SetAsString("2");
  } else if (c == "02") {
    contribuinte();
    if (novo) {
      Campo("FINALIDADE_DOC").SetAsString("2");
      Campo("CODIGO_COMPENSACAO").SetAsString("5");
    }
    // The Unibanco forms "02", "03" and "04" are settled at the bank itself, so 409 replaces any
    // other bank, in existing rows too. Form "01", credit at other banks, leaves the bank open.
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("409");
  } else if (c == "03") {
    contribuinte();
    // Emptied for existing rows too, so a purpose kept from an earlier form does not go along with
    // the "03" order.
    Campo("FINALIDADE_DOC").SetAsString("");
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("409");
  } else if (c == "04") {
    contribuinte();
    Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("409");
    if (novo) Campo("FINALIDADE_DOC").SetAsString("7");
  } else if (c == "30") {
    contribuinte();
  } else if (c == "31") {
    contribuinte();
    Campo("FINALIDADE_DOC").SetAsString("9");
  } else {
    // What remains here are the taxes "05", "06" and "07". Their contributor type and purpose are
    // fixed, not proposed, and are therefore written to existing rows as well.
    Campo("TIPO_CONTRIBUINTE").SetAsString("1");
    Campo("FINALIDADE_DOC").SetAsString("6");
    if (c == "05" && novo) Campo("CODIGO_RECEITA_TRIBUTO").SetAsString("6106");
  }
  ConfiguraCamposModalidade();
}

// --- Citibank ----------------------------------------------------------------------------

void F::dbFormaLancamentoCtbChange(TObject*) {
  if (!EscolhaDoClerk(dbFormaLancamentoCtb)) return;
  GravaDescricao(dbFormaLancamentoCtb);
  const char* codigo = CodigoDaPosicao(kCitibank, dbFormaLancamentoCtb->ItemIndex());
  if (!codigo || !Editando()) return;
  LimpaCodigoINSS();
  // Purpose and clearing code are emptied on each Citibank choice, for existing rows too, and
  // nothing in this handler proposes new ones.
  Campo("FINALIDADE_DOC").Clear();
  Campo("CODIGO_COMPENSACAO").Clear();
  if (Inserindo()) Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  // The branch office code stays for the administrative cheque, "073"; the other four forms drop
  // it.
  if (std::string(codigo) != "073") Campo("CODIGO_FILIAL").Clear();
  ConfiguraCamposModalidade();
}

// --- Itaú --------------------------------------------------------------------------------

void F::dbFormaLancamentoItauChange(TObject*) {
  if (!EscolhaDoClerk(dbFormaLancamentoItau)) return;
  GravaDescricao(dbFormaLancamentoItau);
  const char* codigo = CodigoDaPosicao(kItau, dbFormaLancamentoItau->ItemIndex());
  if (!codigo || !Editando()) return;
  // Defaults are written before the branches because the PIX one sets the purpose again, and does
  // so for existing rows as well.
  if (Inserindo()) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
    Campo("TIPO_CONTRIBUINTE").SetAsFloat(2);
    Campo("FINALIDADE_DOC").SetAsString("20");
  }
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // The Itaú tab is addressed by its fixed place in Abas, so reordering that list would make this
  // handler work on another bank's pages.
  TAbaBanco& aba = Abas[5];
  // A cheque and a payment order at disposal have no destination account, so the one left by an
  // earlier form is removed.
  if (c == "02" || c == "10") LimpaConta();
  if (c == "45" || c == "47") {
    // A transfer goes by the supplier's key, so key and type are fetched for "45" alone; "47" goes
    // by the QR code and clears both columns below.
    if (c == "45") ChaveFornecedorPix();
    aba.Paginas->SetActivePage(aba.Pagina[I(TPagina::Pix)]);
    // Here the key or the QR code identifies the receiver, so bank and account are removed.
    // Changing from "41" to "45" would otherwise leave the TED's account next to the PIX key.
    Campo("CODIGO_BANCO_FORNECEDOR").Clear();
    Campo("BANCO_CREDITO").Clear();
    LimpaConta();
    // The two PIX forms exclude each other's data: "45" drops the QR code, "47" drops the key and
    // its type, so the row holds one way of addressing the payment.
    if (c == "45") {
      Campo("PIX_QRCODE").Clear();
    } else {
      Campo("TIPO_CHAVE").Clear();
      Campo("CHAVE_PIX").Clear();
    }
    Campo("FINALIDADE_DOC").SetAsString("20");
  }
  if (c != "16") LimpaCodigoINSS();
  aba.Pagina[I(TPagina::Credito)]->SetTabVisible(false);
  ConfiguraCamposModalidade();
}

// --- Santander ---------------------------------------------------------------------------

void F::dbFormaLancamentoSantanderChange(TObject*) {
  if (!EscolhaDoClerk(dbFormaLancamentoSantander)) return;
  GravaDescricao(dbFormaLancamentoSantander);
  const int item = dbFormaLancamentoSantander->ItemIndex();
  const char* codigo = CodigoDaPosicao(kSantander, item);
  if (!codigo || !Editando()) return;
  LimpaCodigoINSS();
  // Position 0 is left out because its own branch settles the bank further down by writing 33. The
  // call comes before the new code goes into the row.
  if (BancoModalidade() == 33 && item != 0) PropoeBancoFornecedor(true);
  if (Inserindo()) Campo("FINALIDADE_DOC").SetAsString("20");
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  if (c == "01") {
    // The clearing code depends on the form: "000" for a credit within the bank, "700" for
    // transfers to other banks. Both are written to existing rows too.
    Campo("CODIGO_COMPENSACAO").SetAsString("000");
    // The bank is compared as text, so an empty one brings up the notice as well. The message
    // offers just OK; afterwards the bank is set to 33 without waiting for a decision.
    if (Campo("CODIGO_BANCO_FORNECEDOR").AsString() != "33") {
      Application->MessageBox(
          "Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o "
          "pagamento!!",
          ".:: Somente Transferência Bancária ::.", MB_ICONINFORMATION | MB_OK);
      Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("33");
    }
  } else if (c == "03") {
    Campo("CODIGO_COMPENSACAO").SetAsString("700");
  } else if (c == "10") {
    LimpaConta();
  }
  if (c != "16") LimpaCodigoINSS();
  // These five forms can carry the title's electronic-payment observation. With "31" and a text in
  // OBSERVACAO_PAGFOR the clerk is warned, but the choice stands and the observation is kept; a
  // text of blanks counts as none.
  const bool permiteObservacao = c == "01" || c == "03" || c == "05" || c == "10" || c == "20";
  if (!permiteObservacao && !Trim(CampoTitulo("OBSERVACAO_PAGFOR").AsString()).empty())
    MessageDlg(
        "Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o "
        "envio.\r\nPor Favor verificar.",
        mtWarning, {mbOK});
  ConfiguraCamposModalidade();
}

// --- Bradesco, CNAB 240 layout -----------------------------------------------------------

void F::DBCBFormaLancamentoBradescoChange(TObject*) {
  if (!EscolhaDoClerk(DBCBFormaLancamentoBradesco)) return;
  GravaDescricao(DBCBFormaLancamentoBradesco);
  // The position refers to the sorted list, so the code has to come from BradescoCnab240 and not
  // from the order in which its lines are written: position 0 gives "99", not "01".
  const char* codigo = CodigoDaPosicao(BradescoCnab240(), DBCBFormaLancamentoBradesco->ItemIndex());
  if (!codigo || !Editando()) return;
  if (Inserindo()) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
    Campo("TIPO_CONTRIBUINTE").SetAsFloat(2);
    // The starting purpose is "01" in this layout, where the Itaú, Real and Santander handlers
    // start with "20".
    Campo("FINALIDADE_DOC").SetAsString("01");
  }
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigo);
  const std::string c = codigo;
  // Fixed place of the Bradesco tab in Abas; it must change together with the order of that list.
  TAbaBanco& aba = Abas[4];
  if (c == "02") LimpaConta();
  // Works as in the Itaú handler: the supplier's key is fetched for "45", bank and account go for
  // both forms, and the data of the PIX form not chosen is cleared. The purpose is not rewritten
  // here, so an existing row keeps the one it has.
  if (c == "45" || c == "47") {
    if (c == "45") ChaveFornecedorPix();
    // The page is made visible before it is activated, since an earlier form may have left its tab
    // hidden.
    aba.Pagina[I(TPagina::Pix)]->SetTabVisible(true);
    aba.Paginas->SetActivePage(aba.Pagina[I(TPagina::Pix)]);
    Campo("CODIGO_BANCO_FORNECEDOR").Clear();
    Campo("BANCO_CREDITO").Clear();
    LimpaConta();
    if (c == "45") {
      Campo("PIX_QRCODE").Clear();
    } else {
      Campo("TIPO_CHAVE").Clear();
      Campo("CHAVE_PIX").Clear();
    }
  }
  if (c != "16") LimpaCodigoINSS();
  ConfiguraCamposModalidade();
}

// --- show-time pages of the Bradesco PagFor and HSBC tabs --------------------------------

void F::TabsAoMostrar() {
  // Brings pages and controls in line with the stored code when the form is shown, as no choice
  // event does this for an existing row. The choosers' handlers make the same settings on a pick,
  // so a rule changed there usually has to change here as well.
  const std::string c = Modalidade();
  // The Bradesco tab serves two layouts. The PageControl2 pages belong to PagFor, so under CNAB
  // 240 this branch is skipped.
  if (TabBradesco->TabVisible() && leiaute_pagfor != "CNAB 240") {
    PageControl2->SetVisible(true);
    if (c == "01") {
      MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente");
      // Showing the form may happen with a row that is not open for change, so this write is
      // guarded by Editando and the document type below by Inserindo.
      if (Editando()) Campo("INSTRUCAO").SetAsString("");
      rgTipoDocumentoPagFor->SetVisible(true);
      DBEdit1->SetReadOnly(false);
      MostraHoraConsultaSaldo(edtHoraConsultaSaldoCC, false);
      if (Inserindo()) Campo("TIPO_DOCUMENTO").SetAsString("05");
    } else if (c == "02") {
      MostraPaginaPagFor(TabSheet_ChequeOp, nullptr);
      DBEdit1->SetReadOnly(true);
    } else if (c == "03" || c == "07" || c == "08") {
      MostraPaginaPagFor(TabSheet_doc, c == "03"   ? "DOC - Documento de Ordem de Crédito"
                                       : c == "07" ? "TED CIP"
                                                   : "TED STR");
      for (TControl* g : std::initializer_list<TControl*>{AdrockRadioGroup2, AdrockRadioGroup3, AdrockRadioGroup4})
        g->SetEnabled(true);
      // Repeats the rule of the chooser's handler: TED CIP locks the edit, DOC and TED STR leave
      // it open.
      DBEdit1->SetReadOnly(c == "07");
      MostraHoraConsultaSaldo(AdrockDBDateTimeEdit4, c != "03");
    } else if (c == "05") {
      MostraPaginaPagFor(TabSheet_cc, "Crédito em Conta Corrente Real Time");
      rgTipoDocumentoPagFor->SetVisible(false);
      DBEdit1->SetReadOnly(false);
      MostraHoraConsultaSaldo(edtHoraConsultaSaldoCC, true);
    } else if (c == "31") {
      PageControl2->SetActivePage(TabSheet_terceiro);
      const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
      // With a bank present, its exit handler is run once so that the slip page starts in the
      // state it would have after the clerk left the field.
      if (!banco.IsNull() && banco.AsFloat() > 0) BancoFornecedorBoletoExit(PaginaBoletoAtual());
      DBEdit1->SetReadOnly(true);
    }
  } else if (TabHSBC->TabVisible()) {
    // Matches by stored code where DBComboBox2Change matches by position, so the order of the
    // pairs is free here. The captions must agree with those of that handler, or the page title
    // would change between showing a row and choosing the same form.
    static const std::vector<std::pair<const char*, const char*>> credito{
        {"01", "Crédito em Conta Corrente"},           {"02", "Crédito Administrativo"},
        {"03", "DOC - Documento de Ordem de Crédito"}, {"05", "Crédito em Conta Poupança"},
        {"07", "Emissão de Cheque Salário"},           {"34", "Arrecadação de Tributos Federeais"}};
    for (const auto& [codigo, caption] : credito) {
      if (c != codigo) continue;
      PageControl3->SetActivePage(TabSheet1);
      TabSheet1->SetCaption(caption);
      // Code "34" is position 5 of the chooser: the INSS panel shows and the service type is
      // locked, as when it is picked.
      GrupoINSSHSBC->SetVisible(c == "34");
      AdrockDBRadioGroup12->SetReadOnly(c == "34");
    }
    if (c == "30" || c == "31") {
      PageControl3->SetActivePage(TabSheet2);
      TabSheet2->SetCaption(c == "30" ? "Liquidação de Títulos em Carteira de Cobrança no HSBC"
                                      : "Liquidação de Títulos em Carteira em outros Bancos");
      const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
      if (!banco.IsNull() && banco.AsFloat() > 0) BancoFornecedorBoletoExit(PaginaBoletoAtual());
    }
  }
}

// The PagFor and HSBC tabs' own controls, beside the generic groups.
void F::CriaControlesPagForHSBC() {
  // The sheets and page controls taken by name must already exist on the form. FindComponent gives
  // null for an unknown name and the cast checks no type, so renaming one of them elsewhere shows
  // up as a failure when it is used.
  TTabSheet* credito = TabSheet_cc = static_cast<TTabSheet*>(FindComponent("TabSheet_cc"));
  TabSheet_terceiro = static_cast<TTabSheet*>(FindComponent("TabSheet_terceiro"));
  PageControl2 = static_cast<TPageControl*>(FindComponent("PageControl2"));
  TabSheet_doc = Add<TTabSheet>(this, "TabSheet_doc", {.Caption = "DOC - Documento de Ordem de Crédito"});
  // The sheet joins the page control after creation, so PageControl2 has to be found before this
  // point. Membership matters: MostraPaginaPagFor hides and shows just the pages that the control
  // lists.
  TabSheet_doc->SetPageControl(PageControl2);
  TabSheet_ChequeOp = Add<TTabSheet>(this, "TabSheet_ChequeOp", {.Caption = "Cheque OP"});
  TabSheet_ChequeOp->SetPageControl(PageControl2);
  TabDDA = Add<TTabSheet>(this, "TabDDA", {.Caption = "Rastreamento de Títulos (DDA)"});
  TabDDA->SetPageControl(PageControl2);
  rgTipoDocumentoPagFor = Add<TDBRadioGroup>(
      this, "rgTipoDocumentoPagFor",
      {.Parent = credito,
       .Caption = "Tipo de Documento",
       .DataSource = DS_Titulo_Modalidade,
       .DataField = "TIPO_DOCUMENTO",
       .Items = {"01 - Nota Fiscal", "02 - Fatura", "03 - Nota Fiscal/Fatura", "04 - Duplicata", "05 - Outros"}});
  // Values pair with the items by position: picking "02 - Fatura" stores "02". Both lists must
  // keep the same length and order, here and in the other groups.
  rgTipoDocumentoPagFor->SetValues(TStringList({"01", "02", "03", "04", "05"}));
  lblHoraConsultaSaldoCC =
      Add<TLabel>(this, "lblHoraConsultaSaldoCC", {.Parent = credito, .Caption = "Hora Consulta Saldo"});
  // HORA_CONSULTA_SALDO has two edits, this one on the credit page and AdrockDBDateTimeEdit4 on
  // the DOC page; MostraHoraConsultaSaldo shows or hides the one of the page in use.
  edtHoraConsultaSaldoCC =
      Add<TDBEdit>(this, "edtHoraConsultaSaldoCC",
                   {.Parent = credito, .DataSource = DS_Titulo_Modalidade, .DataField = "HORA_CONSULTA_SALDO"});
  AdrockRadioGroup2 = Add<TDBRadioGroup>(this, "AdrockRadioGroup2",
                                         {.Parent = TabSheet_doc,
                                          .Caption = "Tipo DOC/TED",
                                          .DataSource = DS_Titulo_Modalidade,
                                          .DataField = "CAMPO_LIVRE",
                                          .Items = {"C (Outra Titularidade)", "D (Mesma Titularidade)"}});
  AdrockRadioGroup2->SetValues(TStringList({"C", "D"}));
  // Fifteen purposes; those the bank's layout names without a text show their codes.
  AdrockRadioGroup3 =
      Add<TDBRadioGroup>(this, "AdrockRadioGroup3",
                         {.Parent = TabSheet_doc,
                          .Caption = "Finalidade",
                          .DataSource = DS_Titulo_Modalidade,
                          .DataField = "FINALIDADE_DOC",
                          .Items = {"Crédito em Conta Corrente", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                    "12", "13", "Restituição de Imposto de Renda", "Outros"}});
  // The values follow the item number up to 14 and then jump: the fifteenth item, "Outros", stores
  // "99", not "15".
  AdrockRadioGroup3->SetValues(
      TStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "99"}));
  AdrockRadioGroup3->SetColumns(4);
  // Despite the same caption and column name, this group writes to the title through
  // DS_TituloPagar, while AdrockRadioGroup3 writes to the payment form's row.
  AdrockRadioGroup4 = Add<TDBRadioGroup>(this, "AdrockRadioGroup4",
                                         {.Parent = TabSheet_doc,
                                          .Caption = "Finalidade",
                                          .DataSource = DS_TituloPagar,
                                          .DataField = "FINALIDADE_DOC",
                                          .Items = {"Crédito em Conta Corrente", "DOC para Depósito Judicial"}});
  AdrockRadioGroup4->SetValues(TStringList({"1", "12"}));
  AdrockDBRadioGroup1 = Add<TDBRadioGroup>(this, "AdrockDBRadioGroup1",
                                           {.Parent = TabSheet_doc,
                                            .Caption = "Tipo Conta",
                                            .DataSource = DS_Titulo_Modalidade,
                                            .DataField = "TIPO_CONTA",
                                            .Items = {"01", "02", "03", "11", "12", "13"}});
  // The account types here have two characters, while the DDA and HSBC groups store "1" and "2" in
  // the same column; a value written by one kind of group matches no item of the other.
  AdrockDBRadioGroup1->SetValues(TStringList({"01", "02", "03", "11", "12", "13"}));
  AdrockDBRadioGroup1->SetColumns(3);
  lblHoraConsultaSaldoDOC =
      Add<TLabel>(this, "lblHoraConsultaSaldoDOC", {.Parent = TabSheet_doc, .Caption = "Hora Consulta Saldo"});
  AdrockDBDateTimeEdit4 =
      Add<TDBEdit>(this, "AdrockDBDateTimeEdit4",
                   {.Parent = TabSheet_doc, .DataSource = DS_Titulo_Modalidade, .DataField = "HORA_CONSULTA_SALDO"});
  Add<TDBEdit>(this, "edtInstrucao",
               {.Parent = TabSheet_ChequeOp, .DataSource = DS_Titulo_Modalidade, .DataField = "INSTRUCAO"});
  cxDBRadioGroup10 = Add<TDBRadioGroup>(this, "cxDBRadioGroup10",
                                        {.Parent = TabDDA,
                                         .Caption = "Tipo Conta",
                                         .DataSource = DS_Titulo_Modalidade,
                                         .DataField = "TIPO_CONTA",
                                         .Items = {"Conta Corrente", "Poupança"},
                                         .OnExit = Bind(this, &F::cxDBRadioGroup10Exit)});
  cxDBRadioGroup10->SetValues(TStringList({"1", "2"}));
  cxDBRadioGroup10->SetColumns(2);
  // Shares TIPO_DOCUMENTO with rgTipoDocumentoPagFor but not its wording: "01" reads "Nota Fiscal"
  // there and "Nota Fiscal / Fatura" here, and "03" differs likewise. The stored code has to be
  // read together with the payment form.
  cxDBRadioGroup18 = Add<TDBRadioGroup>(
      this, "cxDBRadioGroup18",
      {.Parent = TabDDA,
       .Caption = "Tipo de Documento",
       .DataSource = DS_Titulo_Modalidade,
       .DataField = "TIPO_DOCUMENTO",
       .Items = {"01- Nota Fiscal / Fatura", "02 - Fatura", "03 - Nota Fiscal", "04 - Duplicata", "05 - Outros"}});
  cxDBRadioGroup18->SetValues(TStringList({"01", "02", "03", "04", "05"}));
  cxDBRadioGroup18->SetColumns(3);
  // Groups the five DDA edits so that one visibility switch, driven by the supplier's bank,
  // handles them together.
  Panel14 = Add<TPanel>(this, "Panel14", {.Parent = TabDDA});
  // The column name serves as the binding and as part of the component name, so MOEDA becomes
  // edtDDAMOEDA; another column needs just another entry in the list.
  for (const char* campo :
       {"MOEDA", "CAMPO_LIVRE", "DIGITO_CODIGO_BARRA", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO"})
    Add<TDBEdit>(this, std::string("edtDDA") + campo,
                 {.Parent = Panel14, .DataSource = DS_Titulo_Modalidade, .DataField = campo});

  PageControl3 = static_cast<TPageControl*>(FindComponent("PageControl3"));
  TabSheet1 = static_cast<TTabSheet*>(FindComponent("TabSheet1"));
  TabSheet2 = static_cast<TTabSheet*>(FindComponent("TabSheet2"));
  // Creates an edit on the HSBC credit page bound to a column of the payment row, so the six below
  // differ just by name and column.
  const auto edit = [&](const char* nome, const char* campo) {
    return Add<TDBEdit>(this, nome, {.Parent = TabSheet1, .DataSource = DS_Titulo_Modalidade, .DataField = campo});
  };
  // The bank edit is kept in a member because DBComboBox2Change passes it to
  // BancoFornecedorCreditoExit.
  DBEdit6 = edit("DBEdit6", "CODIGO_BANCO_FORNECEDOR");
  DBEdit7 = edit("DBEdit7", "CODIGO_AGENCIA_FORNECEDOR");
  // The numbering does not follow the fields: 7 and 9 are branch and branch digit, 8 and 10
  // account and account digit. DBComboBox2Change locks and unlocks them in these pairs.
  DBEdit9 = edit("DBEdit9", "DIGITO_AGENCIA_FORNECEDOR");
  DBEdit8 = edit("DBEdit8", "CONTA_CORRENTE_FORNECEDOR");
  DBEdit10 = edit("DBEdit10", "DIGITO_CONTA_FORNECEDOR");
  DBEdit3 = edit("DBEdit3", "VALOR");
  AdrockDBRadioGroup12 = Add<TDBRadioGroup>(this, "AdrockDBRadioGroup12",
                                            {.Parent = TabSheet1,
                                             .Caption = "Tipo do Serviço",
                                             .DataSource = DS_Titulo_Modalidade,
                                             .DataField = "FINALIDADE_DOC",
                                             .Items = {"Pagamento Fornecedores", "Pagamento Salários",
                                                       "Pagamento da Guia da Previdência Social", "Tributos"}});
  // The third value, "95", is the one DBComboBox2Change writes when it locks this group for
  // position 5; changing it here alone would leave the locked group without a selection.
  AdrockDBRadioGroup12->SetValues(TStringList({"20", "30", "95", "22"}));
  AdrockDBRadioGroup6 = Add<TDBRadioGroup>(this, "AdrockDBRadioGroup6",
                                           {.Parent = TabSheet1,
                                            .Caption = "Tipo Conta",
                                            .DataSource = DS_Titulo_Modalidade,
                                            .DataField = "TIPO_CONTA",
                                            .Items = {"Conta Corrente", "Poupança"}});
  // The values agree with what DBComboBox2Change writes: "1" for a new current-account credit and
  // "2" for savings.
  AdrockDBRadioGroup6->SetValues(TStringList({"1", "2"}));
  // Holds the INSS code with its description and search button, so that showing or hiding the
  // panel is enough to switch them together.
  GrupoINSSHSBC = Add<TPanel>(this, "GrupoINSSHSBC", {.Parent = TabSheet1});
  Add<TLabel>(this, "Label17", {.Parent = GrupoINSSHSBC, .Caption = "Código Pagamento INSS"});
  DBEdit11 = Add<TDBEdit>(
      this, "DBEdit11",
      {.Parent = GrupoINSSHSBC, .DataSource = DS_Titulo_Modalidade, .DataField = "CODIGO_PARAMETRO_PAG_INSS"});
  Add<TDBText>(
      this, "DBText4",
      {.Parent = GrupoINSSHSBC, .DataSource = DS_Titulo_Modalidade, .DataField = "DESCRICAO_PARAMETRO_PAG_INSS"});
  Add<TSpeedButton>(this, "SpeedButton9", {.Parent = GrupoINSSHSBC, .Hint = "Pesquisa Código INSS"});
}
