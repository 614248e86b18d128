#include "edoc/U_Inutilizacao_CTe.h"

#include "edoc/U_eDoc.h"
#include "edoc/inutilizacao_faixa.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// The default emitter (the company's own carrier entity, 0 when none), the last protocol
// and the last answer text.
double vEmitenteDefault = 0;
std::string vProtocolo;
std::string vRetorno;

constexpr const char* kSqlEmpresa =
    "SELECT /*PRG #8106*/ E.CODIGO_EMPRESA \"Empresa\",\n"
    "       '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL \"Razão Social\"\n"
    "  FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS P)\n"
    " ORDER BY 2";

constexpr const char* kSqlFaixa =
    "SELECT /*PRG #8106*/ I.ID_CTE_INUTILIZACAO, I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL,\n"
    "       SUBSTR(I.MOTIVO, 1, 60) MOTIVO, I.DATA_CRIACAO, I.USUARIO_CRIACAO, I.CODIGO_EMPRESA, I.NUMERO_PROTOCOLO,\n"
    "       I.ID_ENTIDADE_EMIT, E.RAZAO_SOCIAL, ETD.NOME, NORVA.SO_NUMERO(ETD.CPF_CNPJ) CNPJ\n"
    "  FROM NORVA_FIS.CTE_INUTILIZACAO I\n"
    "  LEFT JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = I.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE ETD ON ETD.ID_ENTIDADE = I.ID_ENTIDADE_EMIT\n"
    " WHERE I.ID_CTE_INUTILIZACAO = :ID_CTE_INUTILIZACAO";

constexpr const char* kSqlInsereFaixa =
    "INSERT INTO NORVA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,\n"
    "  DATA_CRIACAO, USUARIO_CRIACAO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, ID_ENTIDADE_EMIT)\n"
    "VALUES (:ID_CTE_INUTILIZACAO, :SERIE, :NUMERO_INICIAL, :NUMERO_FINAL, :MOTIVO, SYSDATE, USER, :CODIGO_EMPRESA,\n"
    "  :NUMERO_PROTOCOLO, :ID_ENTIDADE_EMIT)";

constexpr const char* kSqlHistorico =
    "SELECT /*PRG #8106*/ I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) MOTIVO_FORMATADO,\n"
    "       I.DATA_CRIACAO, I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO\n"
    "  FROM NORVA_FIS.CTE_INUTILIZACAO I\n"
    " WHERE I.NUMERO_PROTOCOLO IS NOT NULL AND I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT\n"
    " ORDER BY I.DATA_CRIACAO DESC";

constexpr const char* kSqlBuscaEntidade =
    "SELECT /*PRG #8106*/ NORVA.SO_NUMERO(ETD.CPF_CNPJ) CNPJ, ETD.NOME FROM NORVA_VEN.ENTIDADE ETD\n"
    " WHERE ETD.ID_ENTIDADE = :ID_ENTIDADE";

// The carrier entities that issue CT-e.
constexpr const char* kCondicaoEmitente = "ETD.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1";

constexpr const char* kSqlEmitentePorCodigo =
    "SELECT /*PRG #8106*/ ETD.ID_ENTIDADE FROM NORVA_VEN.ENTIDADE ETD, NORVA_VEN.TRANSPORTADORA TR\n"
    " WHERE ETD.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1\n"
    "   AND ETD.CODIGO_ENTIDADE = :CODIGO_ENTIDADE";

constexpr const char* kSqlEmitenteDaEmpresa =
    "SELECT /*PRG #8106*/ ETD.ID_ENTIDADE, ETD.CODIGO_ENTIDADE\n"
    "  FROM NORVA_VEN.ENTIDADE ETD, NORVA_VEN.TRANSPORTADORA TR, NORVA_FIS.EMPRESA E\n"
    " WHERE ETD.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1\n"
    "   AND NORVA.SO_NUMERO(ETD.CPF_CNPJ) = NORVA.SO_NUMERO(E.CGC) AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY ETD.ID_ENTIDADE";

constexpr const char* kSqlPesquisaEmitente =
    "SELECT ETD.CODIGO_ENTIDADE \"Emitente\", ETD.NOME \"Razão Social\", ETD.ID_ENTIDADE\n"
    "  FROM NORVA_VEN.ENTIDADE ETD, NORVA_VEN.TRANSPORTADORA TR\n"
    " WHERE ETD.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1\n"
    " ORDER BY ETD.NOME";

constexpr const char* kSqlParametros =
    "SELECT /*PRG #8106*/ TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO,\n"
    "       P.EDOC_SENHA,\n"
    "       (SELECT NORVA.SO_NUMERO(ETD.CPF_CNPJ) FROM NORVA_VEN.ENTIDADE ETD WHERE ETD.ID_ENTIDADE = "
    ":ID_ENTIDADE_EMIT) CNPJ\n"
    "  FROM NORVA_NFE.PARAMETROS P, NORVA_FIS.EMPRESA E\n"
    " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND E.CODIGO_EMPRESA = :CODIGO_EMPRESA";

}  // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  using F = TF_Inutilizacao_CTe;
  SetName("F_Inutilizacao_CTe");
  SetCaption("Inutilização CTe");
  SetPosition(poScreenCenter);
  SetWidth(900);
  SetHeight(560);
  Declara(Q_Empresa, {.Sql = kSqlEmpresa});
  AddFields(M_Empresa, {{.Name = "EMPRESA", .Type = ftFloat}});
  upd_inutilizacaoCTe.InsertSQL.SetText(kSqlInsereFaixa);
  Declara(Q_inutilizacaoCTe, {.Sql = kSqlFaixa,
                              .CachedUpdates = true,
                              .Update = &upd_inutilizacaoCTe,
                              .AfterInsert = Bind(this, &F::Q_inutilizacaoCTeAfterInsert),
                              .BeforePost = Bind(this, &F::Q_inutilizacaoCTeBeforePost)});
  Declara(Q_Inutilizacoes, {.Sql = kSqlHistorico});
  AddFields(Q_Inutilizacoes, {{.Name = "DATA_CRIACAO", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy hh:nn:ss"}});
  Declara(Q_BuscaEntidade, {.Sql = kSqlBuscaEntidade});

  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Inutilizar");
  B_Grava->SetHint("Inutiliza faixa de numeração");

  Label6 = Add<TLabel>(this, "Label6", {.Bounds = {12, 52, 60, 16}, .Caption = "Empresa"});
  DBLookupComboBox1 =
      Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                             {.Bounds = {12, 70, 420, 23}, .DataSource = &DS_EmpresaEscolhida, .DataField = "EMPRESA"});
  DBLookupComboBox1->SetListSource(&DS_Empresa);
  DBLookupComboBox1->SetKeyField("Empresa");
  DBLookupComboBox1->SetListField("Razão Social");
  DBLookupComboBox1->OnCloseUp = Bind(this, &F::DBLookupComboBox1CloseUp);
  Label7 = Add<TLabel>(this, "Label7", {.Bounds = {12, 100, 60, 16}, .Caption = "Emitente"});
  edtEmitente =
      Add<TNumEdit>(this, "edtEmitente", {.Bounds = {12, 118, 90, 23}, .OnExit = Bind(this, &F::edtEmitenteExit)});
  edtEmitente->SetDecimals(0);
  edtEmitente->SetShowSeparator(true);
  edtEmitente->SetAlignment(taRightJustify);
  sbEmitente = Add<TSpeedButton>(
      this, "sbEmitente",
      {.Bounds = {104, 118, 23, 23}, .Caption = "...", .Flat = true, .OnClick = Bind(this, &F::sbEmitenteClick)});
  edtEmitente->SetSearchButton(sbEmitente);
  lblEmitente = Add<TDBText>(this, "lblEmitente",
                             {.Bounds = {134, 122, 400, 16}, .DataSource = &DS_inutilizacaoCTe, .DataField = "NOME"});
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 148, 60, 16}, .Caption = "Série"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {12, 166, 70, 23}, .DataSource = &DS_inutilizacaoCTe, .DataField = "SERIE"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {94, 148, 100, 16}, .Caption = "Faixa Inicial"});
  DBEdit2 =
      Add<TDBEdit>(this, "DBEdit2",
                   {.Bounds = {94, 166, 110, 23}, .DataSource = &DS_inutilizacaoCTe, .DataField = "NUMERO_INICIAL"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {216, 148, 100, 16}, .Caption = "Faixa Final"});
  DBEdit3 = Add<TDBEdit>(
      this, "DBEdit3", {.Bounds = {216, 166, 110, 23}, .DataSource = &DS_inutilizacaoCTe, .DataField = "NUMERO_FINAL"});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {12, 196, 60, 16}, .Caption = "Motivo"});
  DBEdit4 = Add<TDBEdit>(
      this, "DBEdit4",
      {.Bounds = {12, 214, 860, 23}, .MaxLength = 60, .DataSource = &DS_inutilizacaoCTe, .DataField = "MOTIVO"});
  cxGrid1 = Add<TDBGrid>(this, "cxGrid1", {.Bounds = {12, 248, 860, 262}, .DataSource = &DS_Inutilizacoes});
  SetColumns(cxGrid1, {{.FieldName = "SERIE", .Title = "Série", .Width = 50, .ReadOnly = true},
                       {.FieldName = "NUMERO_INICIAL", .Title = "Faixa Inicial", .Width = 85, .ReadOnly = true},
                       {.FieldName = "NUMERO_FINAL", .Title = "Faixa Final", .Width = 85, .ReadOnly = true},
                       {.FieldName = "MOTIVO_FORMATADO",
                        .Title = "Motivo",
                        .Width = 280,
                        .ReadOnly = true,
                        .Editor = ceMemo,
                        .PopupWidth = 480},
                       {.FieldName = "DATA_CRIACAO", .Title = "Data", .Width = 130, .ReadOnly = true},
                       {.FieldName = "NUMERO_PROTOCOLO", .Title = "Protocolo", .Width = 120, .ReadOnly = true},
                       {.FieldName = "USUARIO_CRIACAO", .Title = "Usuário", .Width = 80, .ReadOnly = true}});
}

double TF_Inutilizacao_CTe::EmitenteDoGerenciador() const {
  const auto* gerenciador = dynamic_cast<const TF_eDoc*>(Owner());
  if (!gerenciador) gerenciador = dynamic_cast<const TF_eDoc*>(F_eDoc.Get());
  return gerenciador ? gerenciador->FEmitente_CTe : 0;
}

double TF_Inutilizacao_CTe::EmpresaEscolhida() const { return Num(M_Empresa, "EMPRESA"); }

void TF_Inutilizacao_CTe::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_inutilizacaoCTe.Close();
  Q_inutilizacaoCTe.ParamByName("ID_CTE_INUTILIZACAO").Clear();
  Q_inutilizacaoCTe.Open();
  Q_Empresa.Close();
  Q_Empresa.Open();
  M_Empresa.Close();
  M_Empresa.Open();
  M_Empresa.Append();
  M_Empresa.FieldByName("EMPRESA").SetValue(EmpresaAtual());
  M_Empresa.Post();
  Q_inutilizacaoCTe.Edit();  // the empty query starts a row
  const double emitente = EmitenteDoGerenciador();
  if (emitente <= 0) {
    setarEmitenteDefault();
  } else {
    edtEmitente->SetValue(emitente);
    edtEmitenteExit(edtEmitente);
    DBEdit1->SetFocus();
  }
}

void TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_CTE_INUTILIZACAO").SetAsFloat(ProximaSequencia("NORVA_FIS.SQ_CTE_INUTILIZACAO"));
}

// Without a carrier entity of the company's own the range is stored without company.
void TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost(TDataSet& DataSet) {
  if (vEmitenteDefault == 0) DataSet.FieldByName("CODIGO_EMPRESA").Clear();
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(TObject*) {
  if (Editando(M_Empresa)) M_Empresa.Post();
  atualizaGrid();
  setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::edtEmitenteExit(TObject*) {
  const double codigo = edtEmitente->Value();
  if (!Editando(Q_inutilizacaoCTe)) Q_inutilizacaoCTe.Edit();
  // 1.
  if (codigo != 0) {
    const Variant nome = BuscaCampo("NORVA_VEN.ENTIDADE ETD, NORVA_VEN.TRANSPORTADORA TR", "ETD.NOME",
                                    "ETD.CODIGO_ENTIDADE", kCondicaoEmitente, Variant(FormatFloat("0", codigo)));
    lblEmitente->SetCaption(nome.IsNull() ? std::string() : nome.AsString());
  }
  // 2.
  auto emitente = Consulta(kSqlEmitentePorCodigo, {{"CODIGO_ENTIDADE", Variant(static_cast<int>(codigo))}});
  Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT")
      .SetValue(emitente->IsEmpty() ? Variant() : emitente->Fields(0).Value());
  // 3.
  const Variant id = Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").Value();
  const Variant nome = id.IsNull() ? Variant() : BuscaCampo("NORVA_VEN.ENTIDADE", "NOME", "ID_ENTIDADE", "", id);
  Q_inutilizacaoCTe.FieldByName("NOME").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
  // 4.
  atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(TObject*) {
  edtEmitente->SetFocus();
  const Variant escolhido = F_PesquisaGlobal5->Open(kSqlPesquisaEmitente, 3, 2, 3, pgWordSearch, "");
  if (!escolhido.IsNull()) {
    if (!Editando(Q_inutilizacaoCTe)) Q_inutilizacaoCTe.Edit();
    Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").SetValue(escolhido);
    const Variant codigo = BuscaCampo("NORVA_VEN.ENTIDADE", "CODIGO_ENTIDADE", "ID_ENTIDADE", "", escolhido);
    edtEmitente->SetValue(codigo.IsNull() ? 0 : codigo.AsFloat());
  }
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::atualizaGrid() {
  Q_Inutilizacoes.Close();
  Q_Inutilizacoes.ParamByName("ID_ENTIDADE_EMIT").SetValue(Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").Value());
  Q_Inutilizacoes.Open();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  vEmitenteDefault = 0;
  auto proprio = Consulta(kSqlEmitenteDaEmpresa, {{"CODIGO_EMPRESA", Variant(EmpresaEscolhida())}});
  if (proprio->IsEmpty()) return;
  if (!Editando(Q_inutilizacaoCTe)) Q_inutilizacaoCTe.Edit();
  Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").SetValue(proprio->FieldByName("ID_ENTIDADE").Value());
  vEmitenteDefault = Num(*proprio, "ID_ENTIDADE");
  if (edtEmitente->Value() == 0) edtEmitente->SetValue(Num(*proprio, "CODIGO_ENTIDADE"));
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::setarProtocolo(const std::string& numero_protocolo) { vProtocolo = numero_protocolo; }
void TF_Inutilizacao_CTe::setarRetorno(const std::string& retorno_edoc) { vRetorno = retorno_edoc; }

void TF_Inutilizacao_CTe::B_GravaClick(TObject*) {
  if (MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza() {
  ValidaFaixaInutilizacao(Q_inutilizacaoCTe, DBEdit4->Text(), true);
  ExecutaInutilizacao([&] {
    if (!Editando(Q_inutilizacaoCTe)) Q_inutilizacaoCTe.Edit();
    Q_inutilizacaoCTe.FieldByName("CODIGO_EMPRESA").SetAsFloat(EmpresaEscolhida());
    EnviaInutilizacaoCTe(Texto(Q_inutilizacaoCTe, "NUMERO_INICIAL"), Texto(Q_inutilizacaoCTe, "NUMERO_FINAL"),
                         EmpresaEscolhida(), Texto(Q_inutilizacaoCTe, "SERIE"), DBEdit4->Text());
  });
}

void TF_Inutilizacao_CTe::EnviaInutilizacaoCTe(const std::string& numero_inicial, const std::string& numero_final,
                                               double empresa, const std::string& serie, const std::string& motivo) {
  try {
    const Variant emitente = Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").Value();
    // 1.
    auto parametros = Consulta(kSqlParametros, {{"ID_ENTIDADE_EMIT", emitente}, {"CODIGO_EMPRESA", Variant(empresa)}});
    const TDataSet& p = *parametros;
    // 2.
    if (p.IsEmpty()) {
      MessageDlg("Parâmetros não cadastrados para empresa " + FormatFloat("0", empresa) + "! Por Favor verifique!",
                 mtError, {mbOK});
      Abort();
    }
    // 3.
    Q_BuscaEntidade.Close();
    Q_BuscaEntidade.ParamByName("ID_ENTIDADE").SetValue(emitente);
    Q_BuscaEntidade.Open();
    // 4.
    const TServidorEDoc servidor = ServidorInutilizacao(p);
    ServerURL = servidor.Endereco();
    // 5.
    TCamposFormulario campos{{"Ano", AnoInutilizacao(Texto(p, "ANO"))},
                             {"cnpj", Texto(Q_BuscaEntidade, "CNPJ")},
                             {"Serie", serie},
                             {"CTIni", numero_inicial},
                             {"CTFin", numero_final},
                             {"Justificativa", motivo}};
    campos.emplace_back("arquivo", ArquivoInutilizacao(campos));
    // 6.
    const std::string retorno = PostInutilizacao(servidor, "cte/inutiliza", campos);
    // 7.
    validaException(retorno);
    validaRetornoInutilizacao(retorno);
  } catch (const std::exception& e) {
    MostraFalhaInutilizacao(e.what());
  }
}

void TF_Inutilizacao_CTe::validaException(const std::string& retorno) {
  if (FalhaInutilizacao(retorno)) throw Exception(TextoFalhaInutilizacao(retorno));
}

void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const std::string& retorno) {
  const TRetornoInutilizacao lido = LeRetornoInutilizacao(retorno, TCorteRetorno::Palavra);
  setarProtocolo(lido.Protocolo);
  setarRetorno(lido.Mensagem);
  TDatabase& base = Q_inutilizacaoCTe.Database();
  try {
    if (!Editando(Q_inutilizacaoCTe)) Q_inutilizacaoCTe.Edit();
    Q_inutilizacaoCTe.FieldByName("NUMERO_PROTOCOLO").SetAsString(lido.Protocolo);
    Q_inutilizacaoCTe.Post();
    GravaConfirmado(base, [&] { Q_inutilizacaoCTe.ApplyUpdates(); });
    Q_inutilizacaoCTe.CommitUpdates();
  } catch (const std::exception& e) {
    // The server has voided the range: its protocol must not be lost with the row.
    throw Exception(std::string(e.what()) + "\rProtocolo: " + lido.Protocolo);
  }
  MessageDlg(vRetorno, mtInformation, {mbOK});
  NovaFaixa();
}

// The next range: series, numbers and reason empty, the voided range's emitter carried over.
void TF_Inutilizacao_CTe::NovaFaixa() {
  const Variant emitente = Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").Value();
  const std::string nome = Texto(Q_inutilizacaoCTe, "NOME");
  Q_inutilizacaoCTe.Close();
  Q_inutilizacaoCTe.Open();
  Q_inutilizacaoCTe.Edit();
  Q_inutilizacaoCTe.FieldByName("ID_ENTIDADE_EMIT").SetValue(emitente);
  Q_inutilizacaoCTe.FieldByName("NOME").SetAsString(nome);
  atualizaGrid();
}

void MostraInutilizacaoCTe(TComponent* gerenciador) {
  ComponentPtr<TF_Inutilizacao_CTe> f = MakeComponent<TF_Inutilizacao_CTe>(gerenciador);
  f->ShowModal();
}
