/*
 * Runs the modal window that lists the correction letters of one invoice and starts the commands
 * on them. gerenciarCCE is the way in: it loads the invoice, refuses it unless authorised, opens
 * the letters and shows the window, so the later handlers can rely on Q_NFe and Q_MainTable being
 * open. A new letter is typed in a dialog created once in FormCreate, which calls back into this
 * form to send it. The outcome of a send or an e-mail run is kept in the state returned by
 * EstadoCartaCorrecao, which the dialog reads through getcStat and getcStatusEmail. Atualiza_Tela
 * matches the buttons and menu items to whether a letter exists.
 */
#include "sister_receipt/U_CartaCorrecaoEletronica.h"

#include "sister_receipt/U_CartaCorrecaoEletronicaDetalhe.h"
#include "sister_receipt/U_CartaCorrecaoEletronicaImpressao.h"

#include "core/caminhos_edoc.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The joins to state and company are inner joins, so an invoice lacking either gives no row at
// all, and gerenciarCCE then refuses it like one that is not authorised.
constexpr const char* kSqlNFe =
    "SELECT /*PRG# 8994*/ N.ID_NOTA_FISCAL, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.CHAVE_ACESSO, N.DATA_EMISSAO,\n"
    "       N.DATA_SAIDA_ENTRADA, N.ID_ENTIDADE_DEST CODIGO_ENTIDADE, N.CNPJ_CPF_DEST, N.NOME_DEST, N.VALOR_TOTAL,\n"
    "       N.SITUACAO, N.CODIGO_EMPRESA, N.TIPO_DOCUMENTO, UF.UF, UF.CODIGO_ORGAO_SEFAZ, UF.FUSO_HORARIO,\n"
    "       N.SEQUENCIAL_TRANSPORTADORA, NORVA.SO_NUMERO(E.CGC) CNPJ_EMITENTE_NFE, E.RAZAO_SOCIAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.ESTADO UF ON UF.CODIGO_ORGAO_SEFAZ = N.UF\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL";

// The NF-e outer-joined with its letters: without letters, one row whose letter columns are
// empty.
constexpr const char* kSqlCartas =
    "SELECT /*PRG# 8994*/ C.ID_NOTA_FISCAL_CCE, N.ID_NOTA_FISCAL, C.TEXTO_CORRECAO, C.SEQUENCIAL_EVENTO,\n"
    "       C.DATA_REGISTRO_EVENTO, C.XML, C.NUMERO_PROTOCOLO, C.DATA_CRIACAO, C.USUARIO_CRIACAO,\n"
    "       C.DATA_ULTIMO_EMAIL, C.USUARIO_ULTIMO_EMAIL,\n"
    "       N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.CHAVE_ACESSO, N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA,\n"
    "       N.ID_ENTIDADE_DEST CODIGO_ENTIDADE, N.CNPJ_CPF_DEST, N.NOME_DEST, N.VALOR_TOTAL, N.CODIGO_EMPRESA,\n"
    "       TO_CHAR(C.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') || '  ' || C.USUARIO_CRIACAO CRIACAO,\n"
    "       TO_CHAR(C.DATA_ULTIMO_EMAIL, 'DD/MM/YYYY HH24:MI:SS') || '  ' || C.USUARIO_ULTIMO_EMAIL EMAIL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  LEFT JOIN NORVA_NFE.NOTA_FISCAL_CCE C ON C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_MAT.ESTADO UF ON UF.CODIGO_ORGAO_SEFAZ = N.UF\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    " ORDER BY C.SEQUENCIAL_EVENTO";

constexpr const char* kSqlParametros =
    "SELECT /*PRG# 8994*/ P.* FROM NORVA_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Gives one row for each "FA" address of the entity, in the order of their ids, so the result can
// be empty or hold several addresses.
constexpr const char* kSqlDadosEmail =
    "SELECT /*PRG# 8994*/ EM.EMAIL FROM NORVA_VEN.ENTIDADE_EMAIL EM\n"
    " WHERE EM.TIPO_MAIL = 'FA' AND EM.ID_ENTIDADE = :ID_ENTIDADE\n"
    " ORDER BY EM.ID_ENTIDADE_EMAIL";

// Finds a row only when an employee's USERNAME, trimmed and upper-cased, equals the database
// login; otherwise the result is empty.
constexpr const char* kSqlUsuarioPreferencias =
    "SELECT /*PRG# 8994*/ UP.ID_USUARIO_PREFERENCIAS, UP.UTILIZA_IMPRESSAO_EDOC, UP.IMPRESSORA, UP.ID_ENTIDADE\n"
    "  FROM NORVA.USUARIO_PREFERENCIAS UP\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = UP.ID_ENTIDADE\n"
    " WHERE UPPER(TRIM(F.USERNAME)) = USER";

// The aggregate returns exactly one row even without letters: NVL turns the missing maximum into
// 0, giving 1. With a highest number of 3 it gives 4.
constexpr const char* kSqlBuscaEvento =
    "SELECT /*PRG# 8994*/ NVL(MAX(SEQUENCIAL_EVENTO), 0) + 1 SEQUENCIAL_EVENTO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL";

// The low byte is red and the high byte blue: 106 * 65536 + 36 * 256 + 10 = 6956042.
constexpr TColor kCorSelecao = TColor(6956042);  // red 10, green 36, blue 106

}  // namespace

// The state is built on the first call and lives until the program ends, so it is shared by every
// instance of the form and outlasts each window. FormShow clears the protocol and the e-mail flag
// for that reason.
TEstadoCartaCorrecao& EstadoCartaCorrecao() {
  static TEstadoCartaCorrecao estado;
  return estado;
}

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(TComponent* AOwner) : TF_EntryGrid5(AOwner) {
  using F = TF_CartaCorrecaoEletronica;
  SetName("F_CartaCorrecaoEletronica");
  SetCaption("Carta de Correção Eletrônica ");
  SetWidth(1000);
  SetHeight(560);

  Declara(Q_NFe, {.Sql = kSqlNFe});
  AddFields(Q_NFe, {{.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = ",0.00"},
                    {.Name = "DATA_EMISSAO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"},
                    {.Name = "DATA_SAIDA_ENTRADA", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"}});
  // The only change written back to a letter is its last e-mail date and user. The row is found by
  // the OLD_ value, the id as it was fetched, and the other columns of the joined query are left
  // alone.
  Upd_MainTable.ModifySQL.SetText(
      "UPDATE NORVA_NFE.NOTA_FISCAL_CCE /*PRG# 8994*/\n"
      "   SET DATA_ULTIMO_EMAIL = :DATA_ULTIMO_EMAIL, USUARIO_ULTIMO_EMAIL = :USUARIO_ULTIMO_EMAIL\n"
      " WHERE ID_NOTA_FISCAL_CCE = :OLD_ID_NOTA_FISCAL_CCE");
  // Changes stay in memory until they are applied through Upd_MainTable, which names the one table
  // to update behind the join.
  Declara(Q_MainTable, {.Sql = kSqlCartas,
                        .CachedUpdates = true,
                        .Update = &Upd_MainTable,
                        .BeforeInsert = Bind(this, &F::MainTableBeforeInsert),
                        .BeforeDelete = Bind(this, &F::MainTableBeforeDelete)});
  AddFields(Q_MainTable, {{.Name = "DATA_REGISTRO_EVENTO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy hh:nn:ss"},
                          {.Name = "DATA_ULTIMO_EMAIL", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy hh:nn:ss"},
                          {.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = ",0.00"}});
  // The inherited pointer must lead to this query, so that the base form works on the letters.
  MainTable = &Q_MainTable;
  Declara(Q_Parametros, {.Sql = kSqlParametros});
  Declara(Q_DadosEmail, {.Sql = kSqlDadosEmail});
  Declara(Q_UsuarioPreferencias, {.Sql = kSqlUsuarioPreferencias});
  Declara(Q_buscaEvento, {.Sql = kSqlBuscaEvento});

  // The toolbar: "&Novo", "&Reenviar Email", "Pre&view", "Im&prime", "&Sair"; no change,
  // delete or locate.
  for (TSpeedButton* b : {B_Altera, B_Exclui, B_Localiza}) {
    b->SetVisible(false);
    b->SetEnabled(false);
  }
  for (TMenuItem* m : {Altera1, Exclui1}) {
    m->SetVisible(false);
    m->SetEnabled(false);
  }
  // The last argument is the place in the toolbar; the resend takes 1 and the preview 2, and print
  // and exit are moved to 3 and 4 below.
  B_Pesquisa_Principal = NovoBotao("B_Pesquisa_Principal", "&Reenviar Email", 1);
  B_Pesquisa_Principal->SetHint("Reenviar Email");
  B_Pesquisa_Principal->SetIconName("mail-send");
  B_Pesquisa_Principal->OnClick = Bind(this, &F::B_Pesquisa_PrincipalClick);
  B_Filtro = NovoBotao("B_Filtro", "Pre&view", 2);
  B_Filtro->SetHint("Preview CCe");
  B_Filtro->OnClick = Bind(this, &F::B_FiltroClick);
  B_Print->SetCaption("Im&prime");
  B_Print->SetHint("Imprimir CCe");
  B_Print->OnClick = Bind(this, &F::B_PrintClick);
  PosicionaBotao(B_Print, 3);
  PosicionaBotao(B_Sair, 4);
  // The resend's caption is wider than a button: it takes half a button more, the others
  // after it move on.
  B_Pesquisa_Principal->SetWidth(LarguraBotao + LarguraBotao / 2);
  // Must follow the placing of the buttons, because it adds to the Left they already have. With a
  // button width of 80, the resend becomes 120 wide and these three move 40 to the right.
  for (TSpeedButton* b : {B_Filtro, B_Print, B_Sair}) b->SetLeft(b->Left() + LarguraBotao / 2);
  ReenviarEmail1 = NovoItem(PopupMenu1, "ReenviarEmail1", "Reenviar Email", "Ctrl+R");
  ItemDoBotao(ReenviarEmail1, B_Pesquisa_Principal);
  Preview1 = NovoItem(PopupMenu1, "Preview1", "Pre&view", "Ctrl+V");
  ItemDoBotao(Preview1, B_Filtro);

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 112, .BevelOuter = bvNone});
  struct Campo {
    TLabel** Rotulo;
    const char* NomeRotulo;
    const char* Texto;
    TDBEdit** Edit;
    const char* Nome;
    const char* Campo;
    TBounds Onde;
  };
  // Each row carries the addresses of the member pointers, so the loop below can store the created
  // label and edit in the form's own members.
  const Campo campos[] = {
      {&lblIdNotaFiscal, "lblIdNotaFiscal", "Id NF-e", &DBEdit1, "DBEdit1", "ID_NOTA_FISCAL", {8, 22, 80, 23}},
      {&lblTipoNota, "lblTipoNota", "Espécie", &DBEdit2, "DBEdit2", "ESPECIE", {96, 22, 56, 23}},
      {&lblSerie, "lblSerie", "Série", &DBEdit3, "DBEdit3", "SERIE", {160, 22, 48, 23}},
      {&lblNumeroDocumento, "lblNumeroDocumento", "Número", &DBEdit4, "DBEdit4", "NUMERO_DOCUMENTO", {216, 22, 90, 23}},
      {&lblChaveAcesso, "lblChaveAcesso", "Chave de Acesso", &DBEdit5, "DBEdit5", "CHAVE_ACESSO", {314, 22, 380, 23}},
      {&lblDataEmissao, "lblDataEmissao", "Data Emissão", &DBEdit6, "DBEdit6", "DATA_EMISSAO", {702, 22, 96, 23}},
      {&lblDataSaidaEntrada,
       "lblDataSaidaEntrada",
       "Data Entrada",
       &DBEdit7,
       "DBEdit7",
       "DATA_SAIDA_ENTRADA",
       {806, 22, 96, 23}},
      {&lblCodigoEntidade,
       "lblCodigoEntidade",
       "Código Fornecedor",
       &DBEdit8,
       "DBEdit8",
       "CODIGO_ENTIDADE",
       {8, 72, 120, 23}},
      {&lblCnpjCpfDest, "lblCnpjCpfDest", "CNPJ/CPF", &DBEdit9, "DBEdit9", "CNPJ_CPF_DEST", {136, 72, 150, 23}},
      {&lblNomeDest, "lblNomeDest", "Nome / Razão Social", &DBEdit10, "DBEdit10", "NOME_DEST", {294, 72, 480, 23}},
      {&lblValorTotal, "lblValorTotal", "Valor Total", &DBEdit11, "DBEdit11", "VALOR_TOTAL", {782, 72, 120, 23}},
  };
  // The label sits 17 above its edit and is 16 high: an edit at 22 has its label from 5 to 21, and
  // one in the second row at 72 has it from 55 to 71.
  for (const Campo& c : campos) {
    *c.Rotulo =
        Add<TLabel>(this, c.NomeRotulo,
                    {.Parent = Panel1, .Bounds = {c.Onde.Left, c.Onde.Top - 17, c.Onde.Width, 16}, .Caption = c.Texto});
    *c.Edit = Add<TDBEdit>(
        this, c.Nome,
        {.Parent = Panel1, .Bounds = c.Onde, .ReadOnly = true, .DataSource = &DS_NFe, .DataField = c.Campo});
  }

  cxGrid1 = Add<TDBGrid>(this, "cxGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_CartaCorrecao,
                          .OnDrawColumnCell = Bind(this, &F::cxGrid1DrawColumnCell)});
  SetColumns(cxGrid1, {{.FieldName = "SEQUENCIAL_EVENTO", .Title = "Id Evento", .Width = 70, .ReadOnly = true},
                       {.FieldName = "NUMERO_PROTOCOLO", .Title = "Protocolo", .Width = 130, .ReadOnly = true},
                       {.FieldName = "DATA_REGISTRO_EVENTO", .Title = "Registrado em", .Width = 140, .ReadOnly = true},
                       {.FieldName = "CRIACAO", .Title = "Criado em", .Width = 190, .ReadOnly = true},
                       {.FieldName = "TEXTO_CORRECAO",
                        .Title = "Texto Correção",
                        .Width = 240,
                        .ReadOnly = true,
                        .Editor = ceMemo,
                        .PopupWidth = 600},
                       {.FieldName = "EMAIL", .Title = "Último Email", .Width = 190, .ReadOnly = true}});
}

// The dialog receives this form twice: as its owner, and as the list it calls to send the text. It
// has to exist before B_NovoClick can run.
void TF_CartaCorrecaoEletronica::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // The entry dialog lives as long as the list.
  F_CartaCorrecaoEletronicaDetalhe = NewComponent<TF_CartaCorrecaoEletronicaDetalhe>(this, *this);
}

void TF_CartaCorrecaoEletronica::gerenciarCCE(int id_nota_fiscal, int& qtdeCCe) {
  // Stored before anything else, because ReabreLista and MaiorEventoGravado take the invoice from
  // this member.
  idNotaFiscal_ = id_nota_fiscal;
  Q_NFe.Close();
  Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
  Q_NFe.Open();
  // Only an NF-e the authority authorised can be corrected.
  if (Q_NFe.IsEmpty() || Texto(Q_NFe, "SITUACAO") != "A") {
    // An id that finds no invoice gets this same message.
    Application->MessageBox("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!", "Atenção",
                            MB_OK | MB_ICONWARNING);
    // Raises the silent EAbort, so qtdeCCe keeps the value the caller gave it.
    Abort();
  }
  setaLabelsNotaEntradaSaida(static_cast<short>(Inteiro(Q_NFe, "TIPO_DOCUMENTO")));
  // A null key means there is no letter to return to; the list stays where opening it put the
  // cursor.
  ReabreLista(Variant());
  // Counts rows that have a letter id, not rows as such: an invoice without letters still yields
  // one joined row, which must count as 0. The bookmark restores the current letter, and the
  // controls are disabled so that the grid does not follow the scan.
  auto contaCartas = [&] {
    int n = 0;
    const TBookmark atual = Q_MainTable.GetBookmark();
    Q_MainTable.DisableControls();
    for (Q_MainTable.First(); !Q_MainTable.Eof(); Q_MainTable.Next())
      if (!Q_MainTable.FieldByName("ID_NOTA_FISCAL_CCE").IsNull()) ++n;
    Q_MainTable.GotoBookmark(atual);
    Q_MainTable.EnableControls();
    return n;
  };
  qtdeCCe = contaCartas();
  // With a highest stored number of 3 the next letter is 4; without letters it is 1.
  idEvento = static_cast<short>(MaiorEventoGravado() + 1);
  // A refused number belongs to the sequence of one invoice, so it is not carried over to the
  // next.
  rejeitadoDuplicado_ = 0;
  ShowModal();
  // ShowModal returns only once the window is closed. This count goes over the rows Q_MainTable
  // holds by then, without querying again.
  qtdeCCe = contaCartas();
}

void TF_CartaCorrecaoEletronica::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  EstadoCartaCorrecao().Protocolo.clear();
  EstadoCartaCorrecao().EmailEnviado = false;
  Q_UsuarioPreferencias.Close();
  Q_UsuarioPreferencias.Open();
  Q_Parametros.Close();
  // The company comes from the invoice, not from the session, so Q_NFe must already be open with
  // its row; gerenciarCCE sees to that before ShowModal.
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetValue(Q_NFe.FieldByName("CODIGO_EMPRESA").Value());
  Q_Parametros.Open();
  Atualiza_Tela();
}

// Closing and opening again is what fetches newly stored letters. The result of Locate is not
// checked, so a key that is no longer there raises no error.
void TF_CartaCorrecaoEletronica::ReabreLista(const Variant& chave) {
  Q_MainTable.Close();
  Q_MainTable.ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNotaFiscal_);
  Q_MainTable.Open();
  if (!chave.IsNull()) Q_MainTable.Locate("ID_NOTA_FISCAL_CCE", chave);
}

// Asks the database instead of the rows in the grid, so letters stored since the list was opened
// count too. Returns 0 when there are none, as the query then gives 1.
int TF_CartaCorrecaoEletronica::MaiorEventoGravado() {
  Q_buscaEvento.Close();
  Q_buscaEvento.ParamByName("ID_NOTA_FISCAL").SetAsFloat(idNotaFiscal_);
  Q_buscaEvento.Open();
  return static_cast<int>(Inteiro(Q_buscaEvento, "SEQUENCIAL_EVENTO")) - 1;
}

std::string TF_CartaCorrecaoEletronica::getcStat() const { return EstadoCartaCorrecao().cStat; }

bool TF_CartaCorrecaoEletronica::getcStatusEmail() const { return EstadoCartaCorrecao().EmailEnviado; }

// Type 1 gets the customer and exit captions; any other value gets the supplier and entry
// captions, which are also the ones the constructor sets.
void TF_CartaCorrecaoEletronica::setaLabelsNotaEntradaSaida(short tipoDocumento) {
  lblCodigoEntidade->SetCaption(tipoDocumento == 1 ? "Código Cliente" : "Código Fornecedor");
  lblDataSaidaEntrada->SetCaption(tipoDocumento == 1 ? "Data Saída" : "Data Entrada");
}

// The null test is needed besides IsEmpty: the outer join returns a row even without letters, and
// print, resend and preview would otherwise be enabled with nothing to act on.
void TF_CartaCorrecaoEletronica::Atualiza_Tela() {
  const bool temCarta =
      Q_MainTable.Active() && !Q_MainTable.IsEmpty() && !Q_MainTable.FieldByName("ID_NOTA_FISCAL_CCE").IsNull();
  for (TSpeedButton* b : {B_Print, B_Pesquisa_Principal, B_Filtro}) b->SetEnabled(temCarta);
  for (TMenuItem* m : {Imprime1, ReenviarEmail1, Preview1}) m->SetEnabled(temCarta);
  B_Novo->SetEnabled(!NO_Insert);
  Novo1->SetEnabled(!NO_Insert);
}

// The same dialog instance serves each new letter, so the previous text and log are cleared first.
// The refresh afterwards enables print, resend and preview once the first letter is in the list.
void TF_CartaCorrecaoEletronica::B_NovoClick(TObject*) {
  F_CartaCorrecaoEletronicaDetalhe->limparFormulario();
  F_CartaCorrecaoEletronicaDetalhe->ShowModal();
  Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::B_Pesquisa_PrincipalClick(TObject*) {
  if (Application->MessageBox("Deseja reenviar XML da Carta de Correção Eletrônica ?", "Atenção",
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  // EnviarXMLCCeDestinatario reports failure by raising, so the error is turned into a message
  // here and the window stays usable.
  try {
    EnviarXMLCCeDestinatario(true);
  } catch (const std::exception& e) {
    MessageDlg(std::string("Problemas ao reenviar e-mail!") + "\r" + e.what(), mtError, {mbOK});
  }
}

// Works in two requests: the first sends the invoice's access key and gets back the address of the
// PDF as plain text, the second downloads that address to a file. setarParametrosCookie comes
// first, ahead of any use of Servidor, which is an optional and starts empty. A key of 43 digits,
// or one with a dot in it, raises before any request is made.
std::string TF_CartaCorrecaoEletronica::BaixaPdfCCe() {
  setarParametrosCookie();
  const std::string chave = Texto(Q_NFe, "CHAVE_ACESSO");
  // The key names the file: 44 digits only.
  if (chave.size() != 44 || chave.find_first_not_of("0123456789") != std::string::npos)
    throw Exception("Atenção! Chave de acesso inválida; o PDF da CCe não foi baixado.");
  const std::string endereco = Trim(Servidor->Get(CaminhoEDoc("nfe/imprime/cce/pdf", {{"chave", chave}})).Texto());
  // The reply may be an error instead of an address, so it is examined before it is used for the
  // download.
  validaException(endereco);
  return Servidor->Baixa(endereco, chave + ".pdf").string();
}

void TF_CartaCorrecaoEletronica::B_FiltroClick(TObject*) {
  // The hourglass lasts as long as this object, so the cursor is restored even when the download
  // raises.
  THourGlass ampulheta;
  AbreArquivo(BaixaPdfCCe());
}

void TF_CartaCorrecaoEletronica::B_PrintClick(TObject*) {
  // Unlike the entry dialog, the print window is created for each click and released when the
  // handler ends.
  ComponentPtr<TF_CartaCorrecaoEletronicaImpressao> impressao =
      MakeComponent<TF_CartaCorrecaoEletronicaImpressao>(Application, *this);
  impressao->ShowModal();
}

void TF_CartaCorrecaoEletronica::cxGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                       TGridDrawState State) {
  TCanvas& canvas = *cxGrid1->Canvas();
  // Red marks a letter that was never e-mailed. Its EMAIL text can consist of just the two blanks
  // that join date and user, so it is trimmed before the test.
  canvas.Font()->SetColor(Trim(Texto(Q_MainTable, "EMAIL")).empty() ? clRed : clBlack);
  // Comes after the red or black choice, so the selected row is white on the selection colour in
  // either case.
  if (State.Contains(gdSelected)) {
    canvas.Brush()->SetColor(kCorSelecao);
    canvas.Font()->SetColor(clWhite);
  }
  // Drawn last, because it paints with the font and brush set above.
  cxGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Abort cancels silently, so the grid can neither add nor remove a row; Upd_MainTable likewise has
// only an update statement.
void TF_CartaCorrecaoEletronica::MainTableBeforeInsert(TDataSet&) { Abort(); }
void TF_CartaCorrecaoEletronica::MainTableBeforeDelete(TDataSet&) { Abort(); }
