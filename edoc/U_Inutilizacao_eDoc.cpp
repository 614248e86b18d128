/*
 * Takes one typed number range, has the company's document server void it, and stores the row only
 * once the answer has passed its checks. A click on the save button runs confirmation, range
 * check, request, answer checks, database write and a fresh history list, in that order. The mode,
 * the last protocol and the last answer text are kept at namespace level, so every instance of the
 * form shares them. The mode therefore has to be set before the form is shown, because the history
 * query and the request path both depend on it.
 */
#include "edoc/U_Inutilizacao_eDoc.h"

#include "edoc/inutilizacao_faixa.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The service-note mode (1 NFS-e, 0 NF-e), the last protocol and the last answer text.
double vNotaServicoEletronica = 0;
std::string vProtocolo;
std::string vRetorno;

// Opened with a null id, this returns no row and merely supplies the fields of the row to be
// typed. The 60 characters of MOTIVO match the limit of the reason edit.
constexpr const char* kSqlFaixa =
    "SELECT /*PRG #8105*/ I.ID_INUTILIZACAO_NFE, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,\n"
    "       SUBSTR(I.MOTIVO, 1, 60) MOTIVO, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.CODIGO_EMPRESA,\n"
    "       I.NUMERO_PROTOCOLO, I.INDICADOR_OPERACAO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE I\n"
    " WHERE I.ID_INUTILIZACAO_NFE = :ID_INUTILIZACAO_NFE";

// The creation date and user come from the database session through SYSDATE and USER, so values
// held in the row for those two columns are not written.
constexpr const char* kSqlInsereFaixa =
    "INSERT INTO NORVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,\n"
    "  DATA_CRIACAO, USUARIO_CRIACAO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)\n"
    "VALUES (:ID_INUTILIZACAO_NFE, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :MOTIVO, SYSDATE, USER, :CODIGO_EMPRESA,\n"
    "  :NUMERO_PROTOCOLO, :INDICADOR_OPERACAO)";

// Both branches take the company and the mode; the NFS-e branch keeps the company's RPS series.
constexpr const char* kSqlHistorico =
    "SELECT /*PRG #8105*/ I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE I\n"
    " WHERE I.NUMERO_PROTOCOLO IS NOT NULL AND I.CODIGO_EMPRESA = :CODIGO_EMPRESA AND :NOTA_SERVICO = 0\n"
    "UNION ALL\n"
    "SELECT I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO\n"
    "  FROM NORVA_MAT.INUTILIZACAO_NFE I, NORVA_VEN.PARAMETROS P\n"
    " WHERE I.NUMERO_PROTOCOLO IS NOT NULL AND I.CODIGO_EMPRESA = :CODIGO_EMPRESA_NFSE AND :NOTA_SERVICO_NFSE = 1\n"
    "   AND P.CODIGO_EMPRESA = I.CODIGO_EMPRESA AND I.SERIE = P.SERIE_NFSE\n"
    " ORDER BY DATA_CRIACAO DESC";

// The two-digit year follows the database clock, not the workstation's. The join gives a row only
// when the company has both a registration and a parameter record.
constexpr const char* kSqlParametros =
    "SELECT /*PRG #8105*/ TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,\n"
    "       P.EDOC_SENHA, NORVA.SO_NUMERO(E.CGC) CNPJ\n"
    "  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E\n"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  using F = TF_Inutilizacao_eDoc;
  SetName("F_Inutilizacao_eDoc");
  SetCaption("Inutilização");
  SetPosition(poScreenCenter);
  SetWidth(900);
  SetHeight(520);
  upd_inutilizacaoEdoc.InsertSQL.SetText(kSqlInsereFaixa);
  // With cached updates, Post keeps the typed row in memory and the insert runs at ApplyUpdates.
  // That lets the row be filled, sent to the server and completed with the protocol before
  // anything reaches the table.
  Declara(Q_inutilizacaoEdoc, {.Sql = kSqlFaixa,
                               .CachedUpdates = true,
                               .Update = &upd_inutilizacaoEdoc,
                               .AfterInsert = Bind(this, &F::Q_inutilizacaoEdocAfterInsert)});
  Declara(Q_Inutilizacoes, {.Sql = kSqlHistorico});
  AddFields(Q_Inutilizacoes, {{.Name = "DATA_CRIACAO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy hh:nn:ss"}});

  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Inutilizar");
  B_Grava->SetHint("Inutiliza faixa de numeração");

  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 52, 60, 16}, .Caption = "Série"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {12, 70, 70, 23}, .DataSource = &DS_inutilizacaoEdoc, .DataField = "SERIE"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {94, 52, 100, 16}, .Caption = "Faixa Inicial"});
  DBEdit2 =
      Add<TDBEdit>(this, "DBEdit2",
                   {.Bounds = {94, 70, 110, 23}, .DataSource = &DS_inutilizacaoEdoc, .DataField = "NUMERO_INICIAL"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {216, 52, 100, 16}, .Caption = "Faixa Final"});
  DBEdit3 = Add<TDBEdit>(
      this, "DBEdit3", {.Bounds = {216, 70, 110, 23}, .DataSource = &DS_inutilizacaoEdoc, .DataField = "NUMERO_FINAL"});
  Label5 = Add<TLabel>(this, "Label5", {.Bounds = {338, 52, 100, 16}, .Caption = "Operação"});
  // The position in the list is the code stored in INDICADOR_OPERACAO: index 0 is "0 - Entrada"
  // and index 1, the default, is "1 - Saída". Reordering the items or inserting one would change
  // what is stored.
  cmbOperacao = Add<TComboBox>(this, "cmbOperacao",
                               {.Bounds = {338, 70, 130, 23},
                                .Items = {"0 - Entrada", "1 - Saída"},
                                .ItemIndex = 1,
                                .Style = csDropDownList,
                                .OnKeyPress = Bind(this, &F::cmbOperacaoKeyPress)});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {12, 100, 60, 16}, .Caption = "Motivo"});
  DBEdit4 = Add<TDBEdit>(
      this, "DBEdit4",
      {.Bounds = {12, 118, 860, 23}, .MaxLength = 60, .DataSource = &DS_inutilizacaoEdoc, .DataField = "MOTIVO"});
  cxGrid1 = Add<TDBGrid>(this, "cxGrid1", {.Bounds = {12, 152, 860, 310}, .DataSource = &DS_Inutilizacoes});
  SetColumns(cxGrid1, {{.FieldName = "SERIE", .Title = "Série", .Width = 50, .ReadOnly = true},
                       {.FieldName = "NUMERO_INICIAL", .Title = "Faixa Inicial", .Width = 85, .ReadOnly = true},
                       {.FieldName = "NUMERO_FINAL", .Title = "Faixa Final", .Width = 85, .ReadOnly = true},
                       {.FieldName = "MOTIVO_FORMATADO",
                        .Title = "Motivo",
                        .Width = 200,
                        .ReadOnly = true,
                        .Editor = ceMemo,
                        .PopupWidth = 480},
                       {.FieldName = "DATA_CRIACAO", .Title = "Data", .Width = 125, .ReadOnly = true},
                       {.FieldName = "NUMERO_PROTOCOLO", .Title = "Protocolo", .Width = 120, .ReadOnly = true},
                       {.FieldName = "USUARIO_CRIACAO", .Title = "Usuário", .Width = 80, .ReadOnly = true},
                       {.FieldName = "INDICADOR_OPERACAO", .Title = "Operação", .Width = 60, .ReadOnly = true}});
}

void TF_Inutilizacao_eDoc::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  AbreHistorico();
  Q_inutilizacaoEdoc.Close();
  // A comparison with null matches no record, so the query opens empty and ready for a new range.
  // The parameter stays null, which is why the later reopening after a save need not clear it
  // again.
  Q_inutilizacaoEdoc.ParamByName("ID_INUTILIZACAO_NFE").Clear();
  Q_inutilizacaoEdoc.Open();
}

// Company and mode are each bound under two names, one for each half of the UNION. The mode is
// reduced to 0 or 1 because the halves compare with exactly those values: a mode of 2 is bound as
// 1, which switches the first half off and the second on. Unreduced, 2 would match neither half
// and the list would be empty.
void TF_Inutilizacao_eDoc::AbreHistorico() {
  const Variant empresa = EmpresaAtual();
  const Variant modo(vNotaServicoEletronica != 0 ? 1.0 : 0.0);
  Q_Inutilizacoes.Close();
  Q_Inutilizacoes.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Inutilizacoes.ParamByName("CODIGO_EMPRESA_NFSE").SetValue(empresa);
  Q_Inutilizacoes.ParamByName("NOTA_SERVICO").SetValue(modo);
  Q_Inutilizacoes.ParamByName("NOTA_SERVICO_NFSE").SetValue(modo);
  Q_Inutilizacoes.Open();
}

// The row starts at the first typing: its id, and the operation chosen at that moment.
void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_INUTILIZACAO_NFE").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_INUTILIZACAO_NFE"));
  DataSet.FieldByName("INDICADOR_OPERACAO").SetAsInteger(cmbOperacao->ItemIndex());
}

// Only the mouse changes the operation.
void TF_Inutilizacao_eDoc::cmbOperacaoKeyPress(TObject*, char32_t& Key) { Key = 0; }

// The value outlives the form that set it, so whoever shows the dialog has to set the mode each
// time, before FormShow loads the history.
void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
  vNotaServicoEletronica = pnota_servico_eletronica;
}

void TF_Inutilizacao_eDoc::setarProtocolo(const std::string& numero_protocolo) { vProtocolo = numero_protocolo; }
void TF_Inutilizacao_eDoc::setarRetorno(const std::string& retorno_edoc) { vRetorno = retorno_edoc; }

void TF_Inutilizacao_eDoc::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
  // An exception from this check leaves the method before the company is set or any request is
  // made.
  ValidaFaixaInutilizacao(Q_inutilizacaoEdoc, DBEdit4->Text(), false);
  ExecutaInutilizacao([&] {
    const Variant empresa = EmpresaAtual();
    // A row being typed is already in an editing state. One that was posted by an earlier attempt
    // whose write then failed is not, and needs Edit before a field can be assigned.
    if (!Editando(Q_inutilizacaoEdoc)) Q_inutilizacaoEdoc.Edit();
    Q_inutilizacaoEdoc.FieldByName("CODIGO_EMPRESA").SetValue(empresa);
    EnviaInutilizacao(Texto(Q_inutilizacaoEdoc, "NUMERO_INICIAL"), Texto(Q_inutilizacaoEdoc, "NUMERO_FINAL"),
                      empresa.IsNull() ? 0 : empresa.AsFloat(), Texto(Q_inutilizacaoEdoc, "SERIE"), DBEdit4->Text());
  });
}

// Failures other than EAbort are reported here and not rethrown. A normal return therefore does
// not tell the caller that the range was voided.
void TF_Inutilizacao_eDoc::EnviaInutilizacao(const std::string& numero_inicial, const std::string& numero_final,
                                             double empresa, const std::string& serie, const std::string& motivo) {
  try {
    // 1. A company without a parameter row sends to an empty address and fails there.
    auto parametros = Consulta(kSqlParametros, {{"CODIGO_EMPRESA", Variant(empresa)}});
    const TDataSet& p = *parametros;
    // 2.
    const TServidorEDoc servidor = ServidorInutilizacao(p);
    // Stored before the request goes out, so the address can still be read when the request fails.
    ServerURL = servidor.Endereco();
    // 3.-5.
    const std::string retorno =
        PostInutilizacao(servidor, vNotaServicoEletronica != 0 ? "nfse/inutiliza" : "nfe/inutiliza",
                         {{"Grupo", Texto(p, "EDOC_GRUPO")},
                          {"CNPJ", Texto(p, "CNPJ")},
                          {"Ano", AnoInutilizacao(Texto(p, "ANO"))},
                          {"Serie", serie},
                          {"NFIni", numero_inicial},
                          {"NFFin", numero_final},
                          {"Justificativa", motivo}});
    // 6.
    validaException(retorno);
    // Reached only when validaException has not thrown, so an answer recognised as a failure can
    // neither set a protocol nor write the row.
    validaRetornoInutilizacao(retorno);
  } catch (const EAbort&) {
    // An abort passes on to the caller instead of being shown as a failed voiding.
    throw;
  } catch (const std::exception& e) {
    // 7. The typed row stays for another attempt.
    MostraFalhaInutilizacao(e.what());
  }
}

// Turns a failure answer into an exception, which the handler in EnviaInutilizacao shows, so the
// save step is skipped.
void TF_Inutilizacao_eDoc::validaException(const std::string& retorno) {
  if (FalhaInutilizacao(retorno)) throw Exception(TextoFalhaInutilizacao(retorno));
}

// Runs after the server has accepted the range: it reads protocol and message from the answer,
// completes the row, writes it and prepares the form for the next range. An error during the write
// is thrown again with the protocol added after the original text.
void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const std::string& retorno) {
  const TRetornoInutilizacao lido = LeRetornoInutilizacao(retorno, TCorteRetorno::Virgula);
  setarProtocolo(lido.Protocolo);
  setarRetorno(lido.Mensagem);
  TDatabase& base = Q_inutilizacaoEdoc.Database();
  try {
    if (!Editando(Q_inutilizacaoEdoc)) Q_inutilizacaoEdoc.Edit();
    Q_inutilizacaoEdoc.FieldByName("NUMERO_PROTOCOLO").SetAsString(lido.Protocolo);
    // The order matters. Post moves the row into the cache, ApplyUpdates sends it to the database
    // inside GravaConfirmado, and CommitUpdates clears the cache. An exception in the write skips
    // CommitUpdates, so the pending row is not dropped from the cache.
    Q_inutilizacaoEdoc.Post();
    GravaConfirmado(base, [&] { Q_inutilizacaoEdoc.ApplyUpdates(); });
    Q_inutilizacaoEdoc.CommitUpdates();
  } catch (const std::exception& e) {
    // The server has voided the range: its protocol must not be lost with the row.
    throw Exception(std::string(e.what()) + "\rProtocolo: " + lido.Protocolo);
  }
  MessageDlg(vRetorno, mtInformation, {mbOK});
  // The stored row now has a protocol, which the history query demands, so the new range can
  // appear. In NFS-e mode it also has to carry the company's RPS series. The entry query is then
  // reopened empty for another range.
  AbreHistorico();
  Q_inutilizacaoEdoc.Close();
  Q_inutilizacaoEdoc.Open();
}

void MostraInutilizacaoEDoc(TComponent* gerenciador, double tipo) {
  ComponentPtr<TF_Inutilizacao_eDoc> f = MakeComponent<TF_Inutilizacao_eDoc>(gerenciador);
  // Must come before ShowModal, since FormShow reads the mode while the dialog opens. The
  // ComponentPtr releases the form when this function ends, also after an exception.
  f->setarTipoInutilizacao(tipo);
  f->ShowModal();
}
