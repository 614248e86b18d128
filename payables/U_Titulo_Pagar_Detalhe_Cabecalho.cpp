// The title's identifying fields: company, local company, species, number, supplier, bearer
// bank and currency, with their searches, F3 and exit checks.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/detalhe_comum.h"

#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/base/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

using F = TF_Titulo_Pagar_Detalhe;

// Restricted to the same EMPRESAS_PERMITIDAS that Verifica_Empresa_Permitida reads, so a company
// picked here also passes the check in the field's exit. Both the company and the local company
// use it.
constexpr const char* kSqlEmpresas =
    "SELECT /*PRG #4044*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS P)";

// The search's value into the field, then the field's exit.
void Escolhe(TDataSet& t, const char* coluna, const Variant& valor, TDBEdit* campo,
             void (TF_Titulo_Pagar_Detalhe::*saida)(TObject*), TF_Titulo_Pagar_Detalhe* f) {
  // Without a chosen value the title is not put in edit state and the exit does not run.
  if (valor.IsNull()) return;
  if (!Editando(t)) t.Edit();
  // The value goes in before the exit is called, because the exits look up names and run their
  // checks from the field and the edit's text. Calling the exit here gives a searched code the
  // same checks as a typed one.
  t.FieldByName(coluna).SetValue(valor);
  (f->*saida)(campo);
}

void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

// The one-character replacements of a title number (Latin-1 code points of the description).
std::string NormalizaNumeroTitulo(const std::string& Numero) {
  // The comparison needs whole code points. In UTF-8 "ç" is the two bytes 195 and 167, and a test
  // on bytes would take the 195 for "Ã". Example: "AÇÃO$1" becomes "AÇAO.1", since Ã (195) turns
  // into A, $ (36) into a dot, and Ç (199) is in no range.
  std::u32string texto = DecodeUtf8(Numero);
  for (char32_t& c : texto) {
    switch (c) {
      // The codes are $, @, ^, `, ~, ª, ´ and º; each becomes a dot.
      case 36:
      case 64:
      case 94:
      case 96:
      case 126:
      case 170:
      case 180:
      case 186: c = U'.'; break;
      default:
        // Accented vowels lose their accent and keep their case. Codes between the ranges, such as
        // Ç (199), Ñ (209) and ç (231), stay as they are. Each character is replaced by exactly
        // one, and no replacement is itself replaceable, so normalizing twice gives the same text.
        if (c >= 192 && c <= 196)
          c = U'A';
        else if (c >= 200 && c <= 203)
          c = U'E';
        else if (c >= 204 && c <= 207)
          c = U'I';
        else if (c >= 210 && c <= 214)
          c = U'O';
        else if (c >= 217 && c <= 220)
          c = U'U';
        else if (c >= 224 && c <= 228)
          c = U'a';
        else if (c >= 232 && c <= 235)
          c = U'e';
        else if (c >= 236 && c <= 239)
          c = U'i';
        else if (c >= 242 && c <= 246)
          c = U'o';
        else if (c >= 249 && c <= 252)
          c = U'u';
    }
  }
  std::string resultado;
  for (char32_t c : texto) AppendUtf8(resultado, c);
  return resultado;
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TObject*) {
  Foca(DBEdit20);
  Escolhe(Titulo(), "CODIGO_EMPRESA", F_PesquisaGlobal5->Open(kSqlEmpresas, 1, 2, 1, pgWordSearch, ""), DBEdit20,
          &F::DBEdit20Exit, this);
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(TObject*) {
  Foca(DBEdit13);
  Escolhe(Titulo(), "CODIGO_EMPRESA_LOCAL", F_PesquisaGlobal5->Open(kSqlEmpresas, 1, 2, 1, pgWordSearch, ""), DBEdit13,
          &F::DBEdit13Exit, this);
}

// The species are limited to those granted to the database user, by the same condition that
// DBEdit15Exit applies to a typed code. The two must change together, or the search would offer
// species that the exit then refuses. ResultField 2 returns CODIGO_ESPECIE, the second column.
void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TObject*) {
  Foca(DBEdit15);
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  Escolhe(
      Titulo(), "CODIGO_ESPECIE",
      Pesquisa(
          p,
          "SELECT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\"\n"
          "  FROM NORVA_FIN.ESPECIE_TITULO E\n"
          " WHERE EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO U\n"
          "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
          "                  AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(:USUARIO)))\n"
          " ORDER BY E.DESCRICAO",
          {.ResultField = 2, .WordSearch = false, .Parametros = {{"USUARIO", Variant(std::string(UsuarioBanco()))}}}),
      DBEdit15, &F::DBEdit15Exit, this);
}

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TObject*) {
  Foca(DBEdit2);
  // Suppliers must be active and have an entity in V_ENTIDADE to be listed. A block reported by
  // SITUACAO_FORNECEDOR is not filtered here; DBEdit2Exit tests it after the choice.
  const Variant v = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #4044*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\",\n"
      "       F.NOME_FANTASIA \"Nome Fantasia\"\n"
      "  FROM NORVA_MAT.FORNECEDOR F\n"
      " WHERE F.SITUACAO = 'A'\n"
      "   AND EXISTS (SELECT 1 FROM NORVA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE = F.ID_ENTIDADE)",
      2, 1, 1, pgWordSearch, "");
  Escolhe(Titulo(), "CODIGO_FORNECEDOR", v, DBEdit2, &F::DBEdit2Exit, this);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(TObject*) {
  Foca(DBEdit10);
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  // WordSearch goes with the :wordsearch parameter in the SQL; the species and currency searches
  // have neither.
  Escolhe(Titulo(), "CODIGO_BANCO",
          Pesquisa(p,
                   "SELECT /*PRG #4044*/ B.NOME \"Banco\", B.CODIGO_BANCO \"Código\"\n"
                   "  FROM NORVA_FIN.BANCO B WHERE UPPER(B.NOME) LIKE UPPER(:wordsearch)\n"
                   " ORDER BY B.NOME",
                   {.ResultField = 2, .WordSearch = true}),
          DBEdit10, &F::DBEdit10Exit, this);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(TObject*) {
  Foca(DBEdit4);
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  Escolhe(Titulo(), "CODIGO_INDICE",
          Pesquisa(p,
                   "SELECT /*PRG #4044*/ I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\"\n"
                   "  FROM NORVA_FIN.INDICE I ORDER BY I.DESCRICAO",
                   {.ResultField = 2, .WordSearch = false}),
          DBEdit4, &F::DBEdit4Exit, this);
}

// F3 in a code field clicks its search button.
void TF_Titulo_Pagar_Detalhe::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // Pairs each code field with its search button. A field given this handler but absent from the
  // table ignores F3.
  const std::pair<TObject*, TControl*> botoes[] = {
      {DBEdit20, b_Empresa}, {DBEdit13, B_Local},           {DBEdit15, B_Especie},  {DBEdit2, b_Fornecedor},
      {DBEdit4, b_indice},   {DBEdit10, b_Banco},           {DBEdit18, B_Contrato}, {dbdtDocumento, b_Matricula},
      {Edit2, SpeedButton4}, {edtFavorecido, btnFavorecido}};
  // The Enabled test keeps F3 from getting round a locked field, such as the local company when
  // Preenche_Local_Cobranca has disabled B_Local.
  for (auto [campo, botao] : botoes)
    if (campo == Sender && botao->Enabled()) botao->Click();
}

// Returns silently when the company is permitted and throws otherwise, so the caller's remaining
// steps do not run. Controle may be null; the focus is set before the throw because nothing after
// it would execute.
void TF_Titulo_Pagar_Detalhe::Verifica_Empresa_Permitida(double Empresa, TWinControl* Controle) {
  auto q = NovaConsulta("select * from norva.empresas_permitidas where codigo_empresa = :codigo_empresa");
  q->ParamByName("codigo_empresa").SetAsFloat(Empresa);
  q->Open();
  if (!q->IsEmpty()) return;
  if (Controle && Controle->CanFocus()) Controle->SetFocus();
  throw Exception("Empresa não permitida!");
}

void TF_Titulo_Pagar_Detalhe::Preenche_Local_Cobranca() {
  TDataSet& t = Titulo();
  // For any other origin the local company's value, field and button are left untouched.
  if (t.FieldByName("ORIGEM").AsString() != "M") return;
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL\n"
      "  FROM NORVA_FIN.PARAMETRO_LOCAL_COBRANCA P\n"
      "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL\n"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = UPPER(:USUARIO)");
  q->ParamByName("EMPRESA").SetValue(t.FieldValues("CODIGO_EMPRESA"));
  q->ParamByName("USUARIO").SetAsString(UsuarioBanco());
  q->Open();
  if (!q->IsEmpty()) {
    // A title being inserted takes the configured local company over whatever it had; one being
    // edited takes it only when its own code is 0. With 3 configured, a new title gets 3, while an
    // existing title with 7 keeps 7.
    if (t.State() == dsInsert || (Editando(t) && Num(t.FieldByName("CODIGO_EMPRESA_LOCAL")) == 0)) {
      t.FieldByName("CODIGO_EMPRESA_LOCAL").SetValue(q->FieldValues("CODIGO_EMPRESA_LOCAL"));
      t.FieldByName("RAZAO_SOCIAL_LOCAL").SetValue(q->FieldValues("RAZAO_SOCIAL"));
    }
    // A configured local company locks the field and its search, even when the title kept its own
    // value.
    Habilita(DBEdit13, false, clMenu);
    B_Local->SetEnabled(false);
  } else {
    // Needed when the company changes from one with a configured local company to one without: the
    // earlier lock would otherwise stay.
    Habilita(DBEdit13, true);
    B_Local->SetEnabled(true);
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TObject*) {
  TDataSet& t = Titulo();
  if (DBEdit20->Text().empty() || !Editando(t)) return;
  // Must come first: a company that is not permitted throws here, before the local company and the
  // name are changed to match it.
  Verifica_Empresa_Permitida(StrToFloat(DBEdit20->Text()), DBEdit20);
  Preenche_Local_Cobranca();
  t.FieldByName("RAZAO_SOCIAL_EMPRESA")
      .SetValue(BuscaCampo("NORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", t.FieldValues("CODIGO_EMPRESA")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TObject*) {
  TDataSet& t = Titulo();
  if (DBEdit13->Text().empty() || !Editando(t)) return;
  // The local company is held to the same permission as the company itself.
  Verifica_Empresa_Permitida(StrToFloat(DBEdit13->Text()), DBEdit13);
  t.FieldByName("RAZAO_SOCIAL_LOCAL")
      .SetValue(
          BuscaCampo("NORVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", t.FieldValues("CODIGO_EMPRESA_LOCAL")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TObject*) {
  TDataSet& t = Titulo();
  // Stays null for an empty code, an unknown code and a code not granted to the user, so one
  // message serves them all.
  Variant descricao;
  if (!DBEdit15->Text().empty() && Editando(t)) {
    auto q = NovaConsulta(
        "SELECT /*PRG #4044*/ E.DESCRICAO FROM NORVA_FIN.ESPECIE_TITULO E\n"
        " WHERE E.CODIGO_ESPECIE = :CODIGO\n"
        "   AND EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO U\n"
        "                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
        "                  AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(:USUARIO)))");
    q->ParamByName("CODIGO").SetAsString(DBEdit15->Text());
    q->ParamByName("USUARIO").SetAsString(UsuarioBanco());
    q->Open();
    if (!q->IsEmpty()) descricao = q->FieldValues("DESCRICAO");
  }
  if (descricao.IsNull()) {
    MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtInformation, {mbOK});
    DBEdit15->SetText("");
    if (Editando(t)) {
      // Code and description are cleared together, so that the title keeps neither part of the
      // refused species.
      t.FieldByName("CODIGO_ESPECIE").Clear();
      t.FieldByName("DESCRICAO_ESPECIE_TITULO").Clear();
    }
    // Stops whatever led here, so the description below is written only for an accepted species.
    Abort();
  }
  t.FieldByName("DESCRICAO_ESPECIE_TITULO").SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TObject*) {
  TDataSet& t = Titulo();
  // Compared after normalizing, so a number already in its final form does not write to the field
  // again.
  const std::string normalizado = NormalizaNumeroTitulo(DBEdit1->Text());
  if (normalizado == t.FieldByName("NUMERO_TITULO").AsString()) return;
  if (!Editando(t)) return;  // a locked title keeps its number
  t.FieldByName("NUMERO_TITULO").SetAsString(normalizado);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TObject*) {
  TDataSet& t = Titulo();
  if (DBEdit2->Text().empty() || !Editando(t)) return;
  // In the WHERE clause situacao is the table's own column. The result column of the same name
  // holds what SITUACAO_FORNECEDOR returns, and that is what the test for "B" below reads.
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc,\n"
      "       NORVA_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade\n"
      "  FROM norva_mat.fornecedor WHERE codigo_fornecedor = :codigo AND situacao = 'A'");
  q->ParamByName("codigo").SetAsFloat(StrToFloat(DBEdit2->Text()));
  q->Open();
  // No row means that the code is unknown or the supplier's own SITUACAO is not "A".
  if (q->IsEmpty()) {
    t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").Clear();
    return;
  }
  t.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetValue(q->FieldValues("RAZAO_SOCIAL"));
  t.FieldByName("CGC_FORNECEDOR").SetValue(q->FieldValues("CGC"));
  t.FieldByName("TIPO_PESSOA_FORNECEDOR").SetValue(q->FieldValues("TIPO_PESSOA"));
  // A second status, apart from the supplier's own: the entity behind an active supplier may be
  // inactive. A supplier without an entity id skips this test.
  if (!q->FieldByName("ID_ENTIDADE").IsNull() && EntidadeAtiva(q->FieldByName("ID_ENTIDADE").AsFloat()) == 0) {
    MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               mtError, {mbOK});
    Abort();
  }
  // The block is tested last, so a supplier that is both inactive as an entity and blocked shows
  // just the entity message.
  if (q->FieldByName("SITUACAO").AsString() == "B") {
    Application->MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado", "Fornecedor bloqueado",
                            MB_ICONWARNING | MB_OK);
    Foca(DBEdit2);
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TObject*) {
  TDataSet& t = Titulo();
  if (DBEdit10->Text().empty() || !Editando(t)) return;
  t.FieldByName("NOME_BANCO")
      .SetValue(BuscaCampo("NORVA_FIN.BANCO", "NOME", "CODIGO_BANCO", "", t.FieldValues("CODIGO_BANCO")));
}

void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TObject*) {
  TDataSet& t = Titulo();
  if (Editando(t)) {
    if (!DBEdit4->Text().empty()) {
      t.FieldByName("DESCRICAO_INDICE")
          .SetValue(BuscaCampo("NORVA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", "", t.FieldValues("CODIGO_INDICE")));
    } else {
      MessageDlg("Moeda Inválida", mtWarning, {mbOK});
      Foca(DBEdit4);
    }
    // The four additional amounts take the display format of VALOR, so that all of them are shown
    // alike after a change of currency.
    const std::string formato = t.FieldByName("VALOR").DisplayFormat;
    for (const char* c : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) t.FieldByName(c).DisplayFormat = formato;
  }
  // From here on the code also runs when the title is only being viewed, since the panels have to
  // match its currency in that case too.
  CotacaoDia(true);
  Verifica_Fechamento_Cambio();
  // Foreign means different from the configured national currency: with MOEDA_NACIONAL at 1, a
  // title with code 3 is foreign and gets its currency sign as the caption, and one with code 1 is
  // not.
  const bool estrangeira = Num(t.FieldByName("CODIGO_INDICE")) != Config("MOEDA_NACIONAL");
  Exibe_Paineis_Moeda(estrangeira);
  if (estrangeira) lbMoedaEstrangeira->SetCaption(Cifra_Moeda(Num(t.FieldByName("CODIGO_INDICE"))));
}
