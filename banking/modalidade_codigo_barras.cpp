// Bar code and digitable line capture: the slip pages' check and split through the bar-code
// type's field map, the field grid, the bar-code type lookups, and the bills pages.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "core/check_digits.h"
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <charconv>
#include <cmath>

using F = TF_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// The callers treat a lone "!" like an empty edit; "!" followed by anything else counts as a code.
bool ApenasExclamacao(const std::string& texto) { return texto == "!"; }

// The value of a column as the grid and the split append to it.
std::string TextoDoCampo(const TField& campo) {
  // A null number reads as "0", while a null of another type gives whatever AsString returns. The
  // format keeps at most two decimals and drops trailing zeros.
  if (campo.DataType() == ftFloat) return FormatFloat("0.##", campo.IsNull() ? 0 : campo.AsFloat());
  return campo.AsString();
}

// The value of a column as the grid shows it: a number with the decimals of its display
// format ("980,50" for "##,###,##0.00") but no grouping, since the cell's text goes back into
// the column as it stands; without a format as the split appends to it.
std::string TextoNaGrade(const TField& campo) {
  // Only the part before the first ';' is used, which is the format for positive numbers. In
  // "##,###,##0.00" the last point is at index 10, the two zeros after it are collected, and the
  // number is written with "0.00". A format that ends in a point gives "0".
  const std::string positivo = campo.DisplayFormat.substr(0, campo.DisplayFormat.find(';'));
  const std::size_t ponto = positivo.rfind('.');
  if (campo.DataType() != ftFloat || campo.IsNull() || ponto == std::string::npos) return TextoDoCampo(campo);
  std::string casas;
  for (std::size_t i = ponto + 1; i < positivo.size() && (positivo[i] == '0' || positivo[i] == '#'); ++i)
    casas += positivo[i];
  return FormatFloat(casas.empty() ? "0" : "0." + casas, campo.AsFloat());
}

// The whole text must be a number: "0000098050" gives 98050, while an empty text, a leading space
// or "12a" raises EConvertError. std::from_chars expects a point as decimal separator, whatever
// the locale.
double LeNumero(const std::string& texto) {
  double valor = 0;
  const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
    throw EConvertError("'" + texto + "' não é um valor numérico válido");
  return valor;
}

}  // namespace

// --- slip pages --------------------------------------------------------------------------

void F::SlipEditKeyDown(TObject* Sender, Word& Key, TShiftState) {
  // Key 13 is Enter. SetarCodBarraBoleto reads the edit again by itself, so the trimming for bank
  // 745 only decides whether there is anything to split.
  if (Key != 13) return;
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina || Sender != pagina->CodigoBarra) return;
  const std::string texto = pagina->Banco == 745 ? Trim(pagina->CodigoBarra->Text()) : pagina->CodigoBarra->Text();
  if (!texto.empty() && !ApenasExclamacao(texto)) SetarCodBarraBoleto();
}

// Checks the code when the edit is left and, for the digitable line, splits it at once. With the
// bar-code layout, leaving the edit only checks it and Enter does the split. Each Abort stops the
// exit before anything is written to the row.
void F::SlipEditExit(TObject* Sender) {
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina || Sender != pagina->CodigoBarra) return;
  const std::string texto = pagina->CodigoBarra->Text();
  if (pagina->ExigeBanco && Trim(pagina->BancoFornecedor->Text()).empty() && !Trim(texto).empty()) {
    Application->MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    pagina->BancoFornecedor->SetFocus();
    Abort();
  }
  const std::string modalidade = Modalidade();
  // Pages keep the launch forms to be checked either in a text or in a set. The test for an empty
  // form matters for the text, because find would locate an empty string in any text.
  const bool validada = pagina->ValidaPorTexto
                            ? !modalidade.empty() && pagina->TextoValidados.find(modalidade) != std::string::npos
                            : pagina->Validados.count(modalidade) > 0;
  const bool linha = pagina->Layout->ItemIndex() == 1;
  if (!texto.empty() && validada) {
    const TConferenciaBoleto conferencia = ConfereCodigoBoleto(texto, linha);
    if (conferencia != TConferenciaBoleto::Correto) {
      MessageDlg(MensagemConferenciaBoleto(conferencia), mtError, {mbOK});
      pagina->CodigoBarra->SetFocus();
      Abort();
    }
    // Bank 33 stores the bar-code form whichever layout was typed, so a digitable line is
    // converted first.
    if (pagina->Banco == 33 && Editando())
      Campo("CODIGO_BARRA_BOLETO").SetAsString(linha ? LinhaDigitavelParaCodigoBarras(texto) : texto);
  }
  if (linha) {
    // The handler takes the key by reference, so it needs a variable and not a literal.
    Word enter = 13;
    SlipEditKeyDown(pagina->CodigoBarra, enter, {});
  }
}

// Splits the typed code into the row's columns, following the map stored for its bar-code type and
// layout. The map is loaded first, the length is checked, the pieces are cut and tested, and only
// then is the row changed. The grid is rebuilt on success and on failure alike.
void F::SetarCodBarraBoleto() {
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina) return;
  const std::string texto = pagina->CodigoBarra->Text();
  if (texto.empty() || ApenasExclamacao(texto)) return;
  struct TMapa {
    std::string Campo;
    int Posicao;
    int Tamanho;
  };
  std::vector<TMapa> mapa;
  int posicaoMaxima = 0;
  {
    // The highest end position is repeated on each record, so any record supplies it. The sort by
    // ORDEM matters because several pieces may go into one column and are joined in that order.
    auto q = NovaConsulta(
        "SELECT /*PRG #6018 */ NOME_CAMPO, POSICAO, TAMANHO,"
        "       MAX(POSICAO + TAMANHO - 1) OVER () POSICAO_MAXIMA"
        "  FROM NORVA_FIN.V_CONFIG_BOLETO"
        " WHERE ID_TIPO_CODBAR = :id_tipo_codbar AND TIPO = :tipo"
        " ORDER BY ORDEM");
    q->ParamByName("id_tipo_codbar").SetValue(Campo("ID_TIPO_CODBAR").Value());
    q->ParamByName("tipo").SetAsInteger(pagina->Layout->ItemIndex() == 1 ? 1 : 0);
    q->Open();
    for (; !q->Eof(); q->Next()) {
      mapa.push_back({UpperCase(Trim(q->FieldByName("NOME_CAMPO").AsString())),
                      static_cast<int>(q->FieldByName("POSICAO").AsFloat()),
                      static_cast<int>(q->FieldByName("TAMANHO").AsFloat())});
      posicaoMaxima = static_cast<int>(q->FieldByName("POSICAO_MAXIMA").AsFloat());
    }
  }
  try {
    // A field at position 38 with length 10 ends at 47, so a 44-digit code is refused. A code
    // longer than needed passes, and an empty map skips both this check and the split.
    if (!mapa.empty() && static_cast<int>(texto.size()) < posicaoMaxima) {
      MessageDlg(
          "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse "
          "banco!\rExistem campos parametrizados que vão até a posição " +
              std::to_string(posicaoMaxima) + " e o código de barras informado possui apenas " +
              std::to_string(texto.size()) + " posições.",
          mtError, {mbOK});
      Abort();
    }
    if (!mapa.empty()) {
      // Every value is read before the row changes, so a piece that is not a number
      // writes nothing.
      std::vector<std::pair<std::string, std::string>> pecas;
      for (const TMapa& m : mapa) {
        // POSICAO counts from 1: position 38 with length 10 becomes substr(37, 10).
        const size_t inicio = m.Posicao > 0 ? static_cast<size_t>(m.Posicao - 1) : 0;
        const std::string peca = inicio < texto.size() ? texto.substr(inicio, m.Tamanho) : std::string();
        if (m.Campo == "VALOR_DOCUMENTO") LeNumero(peca);
        pecas.emplace_back(m.Campo, peca);
      }
      // All mapped columns are cleared before the first write, so a null column below means that
      // its first piece is being written. A second piece for a text column is then appended:
      // "0012" and "345" give "0012345".
      for (const TMapa& m : mapa) Campo(m.Campo.c_str()).Clear();
      for (const auto& [nome, peca] : pecas) {
        TField& campo = Campo(nome.c_str());
        if (campo.IsNull()) {
          // The code carries the amount in cents, so "0000098050" is stored as 980.50.
          if (nome == "VALOR_DOCUMENTO")
            campo.SetAsFloat(LeNumero(peca) / 100);
          else
            campo.SetAsString(peca);
        } else {
          campo.SetAsString(TextoDoCampo(campo) + peca);
        }
      }
    }
  } catch (...) {
    MontaGradeCamposBoleto();
    throw;
  }
  MontaGradeCamposBoleto();
}

// The grid lists the mapped fields of the row's bar-code type for the page's layout. It is
// a memory table: the values never pass through an SQL text.
void F::MontaGradeCamposBoleto() {
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina) return;
  TField& tipo = Campo("ID_TIPO_CODBAR");
  if (tipo.IsNull() || tipo.AsString().empty()) return;
  auto q = NovaConsulta(
      "SELECT /*PRG #6018 */ DISTINCT DESCRICAO, NOME_CAMPO FROM NORVA_FIN.V_CONFIG_BOLETO"
      " WHERE COALESCE(ID_TIPO_CODBAR, 0) = :id_tipo_codbar AND TIPO = :tipo");
  q->ParamByName("id_tipo_codbar").SetAsFloat(tipo.AsFloat());
  q->ParamByName("tipo").SetAsInteger(pagina->Layout->ItemIndex() == 1 ? 1 : 0);
  q->Open();
  // Closed before the check for an empty map, so a type without mapped fields leaves no grid from
  // the previous type, and SetaValorCampoBoleto then has nothing to write back.
  Q_Grid.Close();
  if (q->IsEmpty()) return;
  Q_Grid.Open();
  // While this flag is set the grid's own events are silent. Without it Q_GridBeforeInsert would
  // abort the Append, and the scroll events would write half-built lines into the row.
  montando_ = true;
  for (; !q->Eof(); q->Next()) {
    const std::string nome = q->FieldByName("NOME_CAMPO").AsString();
    std::string valor = TextoNaGrade(Campo(UpperCase(Trim(nome)).c_str()));
    if (valor.empty()) valor = " ";
    Q_Grid.Append();
    Q_Grid.FieldByName("DESCRICAO_CAMPO").SetAsString(q->FieldByName("DESCRICAO").AsString());
    Q_Grid.FieldByName("VALOR_CAMPO").SetAsString(valor);
    Q_Grid.FieldByName("NOME_CAMPO").SetAsString(nome);
    Q_Grid.Post();
  }
  Q_Grid.First();
  montando_ = false;
}

// Copies values from the grid back into the row's columns, either the current line or all of them.
// NOME_CAMPO holds the name of the target column; a line without one is passed over.
void F::SetaValorCampoBoleto(bool todosCampos) {
  if (!DS_Titulo_Modalidade || !DS_Titulo_Modalidade->DataSet() || !Editando()) return;
  if (!Q_Grid.Active() || Q_Grid.IsEmpty()) return;
  // A cell still being edited is posted first, so the value read below is the one just typed.
  if (Q_Grid.State() == dsEdit) Q_Grid.Post();
  const auto escreve = [&] {
    const std::string nome = UpperCase(Trim(Q_Grid.FieldByName("NOME_CAMPO").AsString()));
    if (!nome.empty()) Campo(nome.c_str()).SetAsString(Q_Grid.FieldByName("VALOR_CAMPO").AsString());
  };
  if (!todosCampos) return escreve();
  montando_ = true;
  for (Q_Grid.First(); !Q_Grid.Eof(); Q_Grid.Next()) escreve();
  Q_Grid.First();
  montando_ = false;
}

// Lines come only from MontaGradeCamposBoleto; an insert from anywhere else is cancelled.
void F::Q_GridBeforeInsert(TDataSet&) {
  if (!montando_) Abort();
}

// Saves the line being left before the cursor moves on, so an edited value reaches the row without
// a separate command.
void F::Q_GridBeforeScroll(TDataSet&) {
  if (!montando_) SetaValorCampoBoleto(false);
}

void F::Q_GridAfterScroll(TDataSet&) {
  if (!montando_) SetaValorCampoBoleto(false);
}

// --- bar-code type -----------------------------------------------------------------------

void F::TipoCodBarExit(TObject* Sender) {
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina || Sender != pagina->TipoCodBar) return;
  TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
  if (banco.IsNull() || banco.AsString().empty()) {
    Application->MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    pagina->BancoFornecedor->SetFocus();
    Abort();
  }
  const auto descricao = [&] {
    // The cast to an integer makes bank 33 read "33" in the condition; std::to_string on the
    // floating-point value would give "33.000000".
    const Variant d = BuscaCampo("NORVA_FIN.TIPO_CODBAR", "DESCRICAO", "ID_TIPO_CODBAR",
                                 "CODIGO_BANCO = " + std::to_string(static_cast<long long>(banco.AsFloat())),
                                 Campo("ID_TIPO_CODBAR").Value());
    pagina->LabelTipo->SetCaption(d.IsNull() ? std::string() : d.AsString());
  };
  if (pagina->ExigeBanco) {
    descricao();
  } else {
    try {
      descricao();
    } catch (const Exception&) {
      // These pages pass a failing lookup over: the label keeps its text.
    }
  }
  MontaGradeCamposBoleto();
}

void F::TipoCodBarKeyDown(TObject* Sender, Word& Key, TShiftState) {
  // Key 114 is F3, which stands in for a click on the search button. Whether it works depends on
  // the page: for bank 1 on the type edit being enabled, for pages that require a bank on the
  // button being visible, and otherwise on the button being enabled.
  if (Key != 114) return;
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina || Sender != pagina->TipoCodBar || pagina->Banco == 756) return;
  const bool pode = pagina->Banco == 1   ? pagina->TipoCodBar->Enabled()
                    : pagina->ExigeBanco ? pagina->BuscaTipo->Visible()
                                         : pagina->BuscaTipo->Enabled();
  if (pode) pagina->BuscaTipo->Click();
}

void F::TipoCodBarBuscaClick(TObject*) {
  TPaginaBoleto* pagina = PaginaBoletoAtual();
  if (!pagina) return;
  pagina->TipoCodBar->SetFocus();
  TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
  if (banco.IsNull() || banco.AsString().empty()) {
    // Bank 1 moves the focus without a message and returns; the other pages warn and abort.
    if (pagina->Banco == 1) {
      pagina->BancoFornecedor->SetFocus();
      return;
    }
    Application->MessageBox("Informe o banco do fornecedor/pagamento para continuar!", ".:: Advertência ::.",
                            MB_ICONWARNING | MB_OK);
    pagina->BancoFornecedor->SetFocus();
    Abort();
  }
  TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
  const Variant tipo = Pesquisa(pesquisa,
                                "SELECT /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\"\n"
                                "  FROM NORVA_FIN.TIPO_CODBAR\n"
                                " WHERE CODIGO_BANCO = :codigo_banco AND descricao like :wordsearch",
                                {.ResultField = 2,
                                 .WordSearch = true,
                                 .Parametros = {{"codigo_banco", Variant(static_cast<double>(banco.AsFloat()))}}});
  // A null result leaves the row's type as it was. Otherwise the exit handler is called directly,
  // so the description and the grid follow the new type at once.
  if (tipo.IsNull()) return;
  Campo("ID_TIPO_CODBAR").SetValue(tipo);
  TipoCodBarExit(pagina->TipoCodBar);
}

void F::BancoFornecedorCreditoExit(TDBEdit*) {
  const TField& banco = Campo("CODIGO_BANCO_FORNECEDOR");
  if (banco.IsNull() || banco.AsString().empty() || !Editando()) return;
  Campo("BANCO_CREDITO").SetValue(BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", banco.Value()));
}

// The label takes the text of the chosen item, and an index of -1 is skipped because it has no
// text. The grid is rebuilt because each layout has its own field map.
void F::LayoutBoletoClick(TObject* Sender) {
  if (!RespondeAoClerk()) return;
  for (TPaginaBoleto& p : PaginasBoleto)
    if (p.Layout == Sender && p.Layout->ItemIndex() >= 0)
      p.LabelCodigo->SetCaption(p.Layout->Items()[p.Layout->ItemIndex()]);
  MontaGradeCamposBoleto();
}

void F::rg_Linha_BarraClick(TObject* Sender) {
  if (!RespondeAoClerk()) return;
  for (TPaginaBoleto& p : PaginasBoleto)
    if (p.Layout == Sender && p.Layout->ItemIndex() >= 0)
      p.LabelCodigo->SetCaption(p.Layout->Items()[p.Layout->ItemIndex()]);
  if (Campo("CODIGO_BANCO_FORNECEDOR").IsNull())
    MontaGradeCamposBoleto();
  else
    BancoFornecedorBoletoExit(PaginaBoletoAtual());
}

void F::LimpaCodigoBoletoClick(TObject*) {
  if (TPaginaBoleto* p = PaginaBoletoAtual()) {
    p->CodigoBarra->SetText("");
    p->CodigoBarra->SetFocus();
  }
}

// --- bills pages -------------------------------------------------------------------------

void F::DecodificaCodBarFEBRABAN(const std::string& Codigo, TCodBarFEBRABAN& Resultado) {
  // A bill without an issue date passes 0. Abort raises, so a caller gets past this method only
  // with a code that was decoded correctly.
  const Variant emissao = CampoTitulo("DATA_EMISSAO");
  switch (DecodificaFEBRABAN(Codigo, emissao.IsNull() ? 0 : emissao.AsDateTime(), Resultado)) {
    case TDecodificacaoFEBRABAN::QuantidadeIncorreta:
      MessageDlg("Atenção! Quantidade de dígitos do Código de Barra Incorreta!", mtError, {mbOK});
      Abort();
    case TDecodificacaoFEBRABAN::DigitoIncorreto:
      MessageDlg("Atenção! Dígito Verificador não confere!", mtError, {mbOK});
      Abort();
    case TDecodificacaoFEBRABAN::Correta: break;
  }
}

bool F::CodBarTemVencimento(const std::string& Codigo) {
  const Variant emissao = CampoTitulo("DATA_EMISSAO");
  // The length is tested first, so an incomplete code counts as having no due date and is not
  // passed on.
  return Codigo.size() == 44 && VencimentoFEBRABAN(Codigo, emissao.IsNull() ? 0 : emissao.AsDateTime()) != 0;
}

// "B" opens the bar-code edit and locks the four blocks; any other value does the reverse. The due
// date can be typed only when the code does not contain one, and the amount can never be typed
// here.
void F::ConfiguraLayoutContasTributos(const std::string& Layout) {
  TPaginaContas* contas = PaginaContasAtual();
  if (!contas) return;
  const bool codigo = Layout == "B";
  contas->CodigoBarra->SetReadOnly(!codigo);
  for (TDBEdit* bloco : contas->Blocos) bloco->SetReadOnly(codigo);
  contas->Vencimento->SetReadOnly(CodBarTemVencimento(Campo("CODIGO_BARRA_BOLETO").AsString()));
  contas->Valor->SetReadOnly(true);
}

void F::LayoutContasClick(TObject* Sender) {
  if (!RespondeAoClerk()) return;
  for (TPaginaContas& c : PaginasContas)
    if (c.Layout == Sender) ConfiguraLayoutContasTributos(c.Layout->ItemIndex() == 0 ? "B" : "L");
}

// Fills the due date, the blocks, the line and the amount from the stored bar code. A null sender
// is accepted because BlocoContasExit calls this method that way once the typed blocks form a
// complete code.
void F::CodigoContasExit(TObject* Sender) {
  TPaginaContas* contas = PaginaContasAtual();
  if (!contas || (Sender != contas->CodigoBarra && Sender != nullptr)) return;
  const std::string codigo = Campo("CODIGO_BARRA_BOLETO").AsString();
  if (codigo.empty()) return;
  TCodBarFEBRABAN r;
  DecodificaCodBarFEBRABAN(codigo, r);
  // A code without a due date leaves the date already in the row, and the edit stays open for
  // typing.
  if (r.DataVencimento != 0) Campo("DATA_VENCIMENTO_BOLETO").SetAsDateTime(r.DataVencimento);
  const std::string blocos[] = {r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                                r.linhaDigitavelBloco4};
  for (int i = 0; i < 4; ++i) Campo(("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str()).SetAsString(blocos[i]);
  Campo("LINHA_DIGITAVEL_BOLETO").SetAsString(blocos[0] + blocos[1] + blocos[2] + blocos[3]);
  Campo("VALOR").SetAsFloat(r.Valor);
  if (contas->Banco == 33) Campo("VALOR_DOCUMENTO").SetAsFloat(r.Valor);
  contas->Vencimento->SetReadOnly(r.DataVencimento != 0);
}

// Checks one block as it is left and, when all four are present, derives the bar code from them.
// It acts only in the digitable-line layout; an empty block is let through so that the user can
// move about.
void F::BlocoContasExit(TObject* Sender) {
  TPaginaContas* contas = PaginaContasAtual();
  if (!contas || contas->Layout->ItemIndex() != 1) return;
  int indice = -1;
  for (int i = 0; i < 4; ++i)
    if (contas->Blocos[i] == Sender) indice = i;
  if (indice < 0) return;
  const auto bloco = [&](int i) { return Campo(("LINHA_DIGITAVEL_BLOCO" + std::to_string(i + 1)).c_str()).AsString(); };
  const std::string texto = bloco(indice);
  if (texto.empty()) return;
  if (texto.size() != 12) {
    MessageDlg("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.", mtWarning, {mbOK});
    contas->Blocos[indice]->SetFocus();
    Abort();
  }
  const std::string primeiro = bloco(0);
  // The first block determines the modulus used for the check digit of all four, so the others
  // cannot be checked until it is complete.
  if (primeiro.size() < 12) {
    MessageDlg("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.",
               mtWarning, {mbOK});
    (contas->FocoNoCodigo ? static_cast<TWinControl*>(contas->CodigoBarra) : contas->Blocos[indice])->SetFocus();
    Abort();
  }
  if (!BlocoFEBRABANCorreto(texto, ModuloFEBRABAN(primeiro))) {
    MessageDlg("Atenção! Dígito Verificardo não confere!", mtError, {mbOK});
    (contas->FocoNoCodigo ? contas->Blocos[0] : contas->Blocos[indice])->SetFocus();
    Abort();
  }
  const std::string linha = bloco(0) + bloco(1) + bloco(2) + bloco(3);
  // Four blocks of 12 make 48 digits; with fewer, the bar code is not touched yet. The twelfth
  // digit of each block is its check digit and is dropped, which leaves 4 x 11 = 44 digits for the
  // bar code.
  if (linha.size() != 48) return;
  Campo("CODIGO_BARRA_BOLETO")
      .SetAsString(bloco(0).substr(0, 11) + bloco(1).substr(0, 11) + bloco(2).substr(0, 11) + bloco(3).substr(0, 11));
  CodigoContasExit(nullptr);
}

void F::LimpaCodigoContasClick(TObject*) {
  TPaginaContas* contas = PaginaContasAtual();
  if (!contas) return;
  if (Editando()) Campo("CODIGO_BARRA_BOLETO").Clear();
  contas->CodigoBarra->SetText("");
  contas->CodigoBarra->SetFocus();
}

// The edits are always emptied, the columns only while the row is being edited. The stored bar
// code is not cleared here.
void F::LimpaBlocosContasClick(TObject*) {
  TPaginaContas* contas = PaginaContasAtual();
  if (!contas) return;
  for (TDBEdit* b : contas->Blocos) b->SetText("");
  if (Editando()) {
    for (int i = 1; i <= 4; ++i) Campo(("LINHA_DIGITAVEL_BLOCO" + std::to_string(i)).c_str()).Clear();
    Campo("LINHA_DIGITAVEL_BOLETO").Clear();
  }
}
