// The interactive composer of TF_Notify: sender, subject and message (typed or from the
// process's texts), the ticked recipients with their addresses, the attachments, and the
// sending through the queue writer.
#include "edoc/notify/U_Notify.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/os/shell.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {

constexpr const char* kSqlDestinatario =
    "SELECT 0 SELECIONADO, ID_ENTIDADE, CODIGO_ENTIDADE CODIGO_CLIENTE, NOME RAZAO_SOCIAL, E_MAIL EMAIL\n"
    "  FROM NORVA_VEN.ENTIDADE\n"
    " WHERE 1 = 2";

constexpr const char* kSqlRemetente =
    "SELECT REMETENTE_DEFAULT, 1 ORDEM\n"
    "  FROM NORVA.PROCESSO_NOTIFICACAO\n"
    " WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO\n"
    "UNION ALL\n"
    "SELECT EE.EMAIL REMETENTE_DEFAULT, 2 ORDEM\n"
    "  FROM NORVA_VEN.ENTIDADE_EMAIL EE\n"
    "  JOIN NORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EE.ID_ENTIDADE\n"
    " WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)\n"
    " ORDER BY 2";

constexpr const char* kSqlEntidade =
    "SELECT E.CODIGO_ENTIDADE, E.NOME, EE.EMAIL, NVL(EE.TIPO_MAIL, 'PE') TIPO_MAIL\n"
    "  FROM NORVA_VEN.ENTIDADE E\n"
    "  LEFT JOIN NORVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE\n"
    " ORDER BY EE.ID_ENTIDADE_EMAIL";

constexpr const char* kSqlInserirNotificacoes =
    "INSERT INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"
    " TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) VALUES"
    " (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, :USUARIO_CRIACAO, 'E', :REMETENTE, :DESTINATARIO,"
    " :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)";

constexpr const char* kSqlInserirAnexoNotificacao =
    "INSERT INTO NORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
    " VALUES (NORVA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)";

constexpr const char* kSqlLocalizaEmailEntidade =
    "SELECT 1 FROM NORVA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = :TIPO_EMAIL AND UPPER(EMAIL) = UPPER(:EMAIL)";

constexpr const char* kSqlInserirEmailEntidade =
    "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
    " VALUES (NORVA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)";

// The address picker's type names.
std::string SqlEmailsEntidade(const std::string& idEntidade, const std::string& tipo) {
  return "SELECT EMAIL \"e-mail\", CASE TIPO_MAIL WHEN 'FI' THEN 'Financeiro' WHEN 'CP' THEN 'Compras' WHEN 'PE' THEN "
         "'Pessoal'"
         " WHEN 'FA' THEN 'Faturamento' WHEN 'CO' THEN 'Comercial' WHEN 'EX' THEN 'Exportação'"
         " ELSE 'Transferencia de Arquivos' END \"Tipo\"\n"
         "  FROM NORVA_VEN.ENTIDADE_EMAIL\n"
         " WHERE ID_ENTIDADE = " +
         idEntidade + " AND TIPO_MAIL <> '" + tipo + "'";
}

std::string SqlAutoTexto(double processo) {
  return "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\"\n"
         "  FROM NORVA.AUTO_TEXTO\n"
         " WHERE ID_PROCESSO_NOTIFICACAO = " +
         FormatFloat("0", processo);
}

}  // namespace

TF_Notify::TF_Notify(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  using F = TF_Notify;
  SetName("F_Notify");
  SetCaption("Notificação");
  SetWidth(760);
  SetHeight(700);
  Declara(qryDestinatario, {.Sql = kSqlDestinatario, .CachedUpdates = true});
  Declara(qryRemetente, {.Sql = kSqlRemetente});
  Declara(qryEntidade, {.Sql = kSqlEntidade});
  Declara(qryInserirNotificacoes, {.Sql = kSqlInserirNotificacoes});
  Declara(qryInserirAnexoNotificacao, {.Sql = kSqlInserirAnexoNotificacao});
  Declara(qryLocalizaEmailEntidade, {.Sql = kSqlLocalizaEmailEntidade});
  Declara(qryInserirEmailEntidade, {.Sql = kSqlInserirEmailEntidade});

  btnEnviar = NovoBotao("btnEnviar", "&Enviar", 0);
  btnEnviar->SetHint("Enviar Notificação");
  btnEnviar->SetIconName("mail-send");
  btnEnviar->OnClick = Bind(this, &F::btnEnviarClick);
  PosicionaBotao(B_Sair, 1);

  pnlCabecalho = Add<TPanel>(this, "pnlCabecalho", {.Align = alTop, .Height = 52, .BevelOuter = bvNone});
  lblRemetente =
      Add<TLabel>(this, "lblRemetente", {.Parent = pnlCabecalho, .Bounds = {8, 4, 200, 16}, .Caption = "Remetente"});
  cmbRemetente = Add<TComboBox>(this, "cmbRemetente",
                                {.Parent = pnlCabecalho, .Bounds = {8, 22, 300, 24}, .Style = csDropDownList});
  lblAssunto =
      Add<TLabel>(this, "lblAssunto", {.Parent = pnlCabecalho, .Bounds = {320, 4, 200, 16}, .Caption = "Assunto"});
  edtAssunto = Add<TEdit>(this, "edtAssunto", {.Parent = pnlCabecalho, .Bounds = {320, 22, 396, 24}, .MaxLength = 200});
  btnLocalizarAssunto = Add<TSpeedButton>(this, "btnLocalizarAssunto",
                                          {.Parent = pnlCabecalho,
                                           .Bounds = {720, 22, 24, 24},
                                           .Caption = "...",
                                           .Hint = "Selecionar o Assunto",
                                           .OnClick = Bind(this, &F::btnLocalizarAssuntoClick)});
  lblMensagem = Add<TLabel>(this, "lblMensagem", {.Align = alTop, .Height = 18, .Caption = "Mensagem"});
  meMensagens = Add<TMemo>(this, "meMensagens", {.Align = alTop, .Height = 248});

  pnlAnexo = Add<TPanel>(this, "pnlAnexo", {.Align = alBottom, .Height = 130, .BevelOuter = bvNone});
  lblAnexo = Add<TLabel>(this, "lblAnexo", {.Parent = pnlAnexo, .Bounds = {8, 4, 60, 16}, .Caption = "Anexo"});
  btnAnexarArquivo = Add<TButton>(this, "btnAnexarArquivo",
                                  {.Parent = pnlAnexo,
                                   .Bounds = {8, 24, 110, 25},
                                   .Caption = "Anexar Arquivo",
                                   .OnClick = Bind(this, &F::btnAnexarArquivoClick)});
  btnRemoverAnexo = Add<TButton>(this, "btnRemoverAnexo",
                                 {.Parent = pnlAnexo,
                                  .Bounds = {8, 54, 110, 25},
                                  .Caption = "Remover Anexo",
                                  .OnClick = Bind(this, &F::btnRemoverAnexoClick)});
  lvAnexos = Add<TListView>(
      this, "lvAnexos",
      {.Parent = pnlAnexo, .Bounds = {126, 4, 618, 120}, .OnDblClick = Bind(this, &F::lvAnexosDblClick)});
  lvAnexos->SetColumns(
      {{.Caption = "Arquivo", .AutoSize = true}, {.Caption = "Tamanho", .Width = 100, .Alignment = taCenter}});
  lvAnexos->SetHotTrack(true);
  opdCaminhoDocumento = Add<TOpenDialog>(this, "opdCaminhoDocumento");
  opdCaminhoDocumento->SetFilter("*.*");

  grpDestinatarios = Add<TGroupBox>(this, "grpDestinatarios", {.Align = alClient, .Caption = "Destinatários"});
  pnlBotoesDestinatario = Add<TPanel>(this, "pnlBotoesDestinatario",
                                      {.Parent = grpDestinatarios, .Align = alTop, .Height = 32, .BevelOuter = bvNone});
  btnEmailDestinatario = Add<TButton>(this, "btnEmailDestinatario",
                                      {.Parent = pnlBotoesDestinatario,
                                       .Bounds = {4, 4, 120, 24},
                                       .Caption = "Adicionar e-mail",
                                       .Hint = "Adicionar um e-mail da entidade",
                                       .OnClick = Bind(this, &F::btnEmailDestinatarioClick)});
  b_SelecionarTodos = Add<TButton>(this, "b_SelecionarTodos",
                                   {.Parent = pnlBotoesDestinatario,
                                    .Bounds = {300, 4, 140, 24},
                                    .Caption = "Selecionar Todos",
                                    .OnClick = Bind(this, &F::b_SelecionarTodosClick)});
  b_DesmarcarTodos = Add<TButton>(this, "b_DesmarcarTodos",
                                  {.Parent = pnlBotoesDestinatario,
                                   .Bounds = {446, 4, 140, 24},
                                   .Caption = "Desmarcar Todos",
                                   .OnClick = Bind(this, &F::b_DesmarcarTodosClick)});
  b_InverterSelecao = Add<TButton>(this, "b_InverterSelecao",
                                   {.Parent = pnlBotoesDestinatario,
                                    .Bounds = {592, 4, 140, 24},
                                    .Caption = "Inverter Seleção",
                                    .OnClick = Bind(this, &F::b_InverterSelecaoClick)});
  grdDestinatario = Add<TDBGrid>(this, "grdDestinatario",
                                 {.Parent = grpDestinatarios, .Align = alClient, .DataSource = &dsDestinatario});
  SetColumns(grdDestinatario,
             {{.FieldName = "SELECIONADO",
               .Title = " ",
               .Width = 28,
               .Editor = ceCheckBox,
               .ValueChecked = "1",
               .ValueUnchecked = "0"},
              {.FieldName = "CODIGO_CLIENTE", .Title = "Código", .Width = 70, .ReadOnly = true},
              {.FieldName = "RAZAO_SOCIAL", .Title = "Razão Social", .Width = 340, .ReadOnly = true},
              {.FieldName = "EMAIL", .Title = "e-mail", .Width = 290, .Editor = ceMemo, .PopupWidth = 420}});
}

void TF_Notify::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  if (!F_PesquisaGlobal2) Application->CreateForm(F_PesquisaGlobal2);
  listaAnexos.clear();
}

void TF_Notify::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  lvAnexos->ClearItems();
  for (const auto& a : listaAnexos) lvAnexos->AddItem(a->nomeArquivo.AsString(), {a->tamanhoArquivo.AsString()});
}

void TF_Notify::FormDestroy(TObject* Sender) {
  listaNotificacoes.clear();
  listaAnexos.clear();
  TF_Single_Form5::FormDestroy(Sender);
}

std::string TF_Notify::TipoEmailProcesso(const std::string& outro) const {
  if (idProcesso == 1) return "FI";
  if (idProcesso == 2) return "CP";
  return outro;
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                                      const std::vector<TEntidade*>& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  pnlAnexo->SetVisible(vExibiListaAnexos);
  meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
  qryDestinatario.Close();
  qryDestinatario.Open();
  qryRemetente.Close();
  qryRemetente.ParamByName("ID_PROCESSO").SetAsFloat(idProcesso);
  qryRemetente.ParamByName("USUARIO").SetAsString(Trim(UsuarioBanco()));
  qryRemetente.Open();
  TStringList remetentes;
  for (qryRemetente.First(); !qryRemetente.Eof(); qryRemetente.Next())
    if (!Vazio(qryRemetente, "REMETENTE_DEFAULT")) remetentes.Add(Texto(qryRemetente, "REMETENTE_DEFAULT"));
  cmbRemetente->SetItems(remetentes);
  cmbRemetente->SetItemIndex(remetentes.Count() > 0 ? 0 : -1);
  alimentarGridDestinatario(ListaEntidade);
  ListaEntidades = ListaEntidade;
}

void TF_Notify::alimentarGridDestinatario(const std::vector<TEntidade*>& ListaEntidade) {
  const std::string tipo = TipoEmailProcesso("");
  qryDestinatario.DisableControls();
  for (TEntidade* entidade : ListaEntidade) {
    qryEntidade.Close();
    qryEntidade.ParamByName("ID_ENTIDADE").SetValue(entidade->idEntidade);
    qryEntidade.Open();
    if (qryEntidade.IsEmpty()) continue;
    std::string emails;
    for (qryEntidade.First(); !qryEntidade.Eof(); qryEntidade.Next())
      if (!tipo.empty() && Texto(qryEntidade, "TIPO_MAIL") == tipo && !Vazio(qryEntidade, "EMAIL"))
        emails += (emails.empty() ? "" : ";") + Texto(qryEntidade, "EMAIL");
    qryEntidade.First();
    qryDestinatario.Append();
    qryDestinatario.FieldByName("SELECIONADO").SetAsInteger(1);
    qryDestinatario.FieldByName("ID_ENTIDADE").SetValue(entidade->idEntidade);
    qryDestinatario.FieldByName("CODIGO_CLIENTE").SetValue(qryEntidade.FieldByName("CODIGO_ENTIDADE").Value());
    qryDestinatario.FieldByName("RAZAO_SOCIAL").SetAsString(Texto(qryEntidade, "NOME"));
    qryDestinatario.FieldByName("EMAIL").SetAsString(emails);
    qryDestinatario.Post();
  }
  qryDestinatario.First();
  qryDestinatario.EnableControls();
}

void TF_Notify::btnLocalizarAssuntoClick(TObject*) {
  const Variant id = F_PesquisaGlobal2->Open(SqlAutoTexto(idProcesso), 1, 2, 1, pgWordSearch);
  if (id.IsNull()) return;
  auto texto = Consulta("SELECT ASSUNTO, MENSAGEM FROM NORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID", {{"ID", id}});
  if (texto->IsEmpty()) return;
  edtAssunto->SetText(Texto(*texto, "ASSUNTO"));
  meMensagens->Lines().Add(Texto(*texto, "MENSAGEM"));
}

void TF_Notify::btnEmailDestinatarioClick(TObject*) {
  if (Editando(qryDestinatario)) qryDestinatario.Post();
  if (qryDestinatario.IsEmpty()) return;
  // Both values are the program's own: the row's numeric entity id and a fixed type code.
  const std::string entidade = FormatFloat("0", Num(qryDestinatario, "ID_ENTIDADE"));
  const Variant email =
      F_PesquisaGlobal2->Open(SqlEmailsEntidade(entidade, TipoEmailProcesso("TODOS")), 1, 1, 1, pgWordSearch);
  if (email.IsNull()) return;
  const std::string atual = Texto(qryDestinatario, "EMAIL");
  qryDestinatario.Edit();
  qryDestinatario.FieldByName("EMAIL").SetAsString(Trim(atual).empty() ? email.AsString()
                                                                       : atual + ";" + email.AsString());
  qryDestinatario.Post();
}

void TF_Notify::MarcaDestinatarios(int modo) {
  if (Editando(qryDestinatario)) qryDestinatario.Post();
  qryDestinatario.DisableControls();
  for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
    const int atual = Inteiro(qryDestinatario, "SELECIONADO");
    const int novo = modo == 2 ? 1 - atual : modo;
    if (novo == atual) continue;
    qryDestinatario.Edit();
    qryDestinatario.FieldByName("SELECIONADO").SetAsInteger(novo);
    qryDestinatario.Post();
  }
  qryDestinatario.First();
  qryDestinatario.EnableControls();
}

void TF_Notify::b_SelecionarTodosClick(TObject*) { MarcaDestinatarios(1); }
void TF_Notify::b_DesmarcarTodosClick(TObject*) { MarcaDestinatarios(0); }
void TF_Notify::b_InverterSelecaoClick(TObject*) { MarcaDestinatarios(2); }

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
  for (const auto& a : listaAnexos)
    if (a->nomeArquivo.AsString() == anexo.nomeArquivo.AsString()) return false;
  auto copia = std::make_unique<TAnexo>(anexo);
  copia->idEntidade = Variant(idEntidade);
  listaAnexos.push_back(std::move(copia));
  return true;
}

void TF_Notify::removerAnexo(const std::string& arquivo) {
  for (auto it = listaAnexos.begin(); it != listaAnexos.end(); ++it)
    if ((*it)->nomeArquivo.AsString() == arquivo) {
      listaAnexos.erase(it);
      return;
    }
}

void TF_Notify::btnAnexarArquivoClick(TObject*) {
  if (!opdCaminhoDocumento->Execute()) return;
  const std::filesystem::path caminho(opdCaminhoDocumento->FileName());
  TAnexo anexo;
  anexo.nomeArquivo = Variant(caminho.filename().string());
  anexo.caminhoArquivo = Variant(caminho.string());
  anexo.tamanhoArquivo = Variant(getTamanhoArquivoFormatado(caminho.string()));
  if (!adicionarAnexo(anexo, 0)) {
    MessageDlg("ATENÇÃO: O Arquivo \" " + anexo.nomeArquivo.AsString() + "\" já foi anexado. Por favor verifique.",
               mtWarning, {mbOK});
    return;
  }
  lvAnexos->AddItem(anexo.nomeArquivo.AsString(), {anexo.tamanhoArquivo.AsString()});
}

void TF_Notify::btnRemoverAnexoClick(TObject*) {
  const TListItem* item = lvAnexos->Selected();
  if (!item) return;
  const std::string nome = item->Caption;
  lvAnexos->DeleteItem(lvAnexos->ItemIndex());
  removerAnexo(nome);
}

void TF_Notify::lvAnexosDblClick(TObject*) {
  const TListItem* item = lvAnexos->Selected();
  if (!item) return;
  for (const auto& a : listaAnexos)
    if (a->nomeArquivo.AsString() == item->Caption) {
      os::ShellOpen(a->caminhoArquivo.AsString());
      return;
    }
}

bool TF_Notify::existeDestinatarioSelecionado() {
  for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next())
    if (Inteiro(qryDestinatario, "SELECIONADO") == 1) return true;
  return false;
}

void TF_Notify::alimentarListaNotificacoes() {
  listaNotificacoes.clear();
  for (qryDestinatario.First(); !qryDestinatario.Eof(); qryDestinatario.Next()) {
    if (Inteiro(qryDestinatario, "SELECIONADO") != 1) continue;
    const std::string id = Texto(qryDestinatario, "ID_ENTIDADE");
    TEntidade* entidade = nullptr;
    for (TEntidade* e : ListaEntidades)
      if (e->idEntidade.AsString() == id) entidade = e;
    if (!entidade) throw Exception("Entidade " + id + " não está na lista de destinatários");
    auto n = std::make_unique<TNotificacoes>();
    notificacoes = n.get();
    n->assunto = Variant(edtAssunto->Text());
    n->mensagem = Variant(meMensagens->Text());
    n->remetente = Variant(cmbRemetente->Text());
    n->destinatario = Variant(Texto(qryDestinatario, "EMAIL"));
    n->tabela = Variant(vTabela);
    n->chave = Variant(id);
    n->nome = Variant(Texto(qryDestinatario, "RAZAO_SOCIAL"));
    n->idProcesso = Variant(idProcesso);
    n->codigoEmpresa = Variant(codigoEmpresa);
    for (const auto& a : listaAnexos) n->ListaAnexos.push_back(std::make_unique<TAnexo>(*a));
    *n->Entidade = TEntidade();
    n->Entidade->idEntidade = entidade->idEntidade;
    for (const auto& t : entidade->ListaTags) n->Entidade->adicionarTag(std::make_unique<TTag>(*t));
    listaNotificacoes.push_back(std::move(n));
  }
}

void TF_Notify::gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista) {
  const std::string tipo = TipoEmailProcesso("PE");
  for (const auto& n : lista) {
    std::string texto = Trim(n->destinatario.AsString()) + ";";
    texto = StringReplace(texto, "\r\n", "");
    size_t inicio = 0;
    for (size_t fim = texto.find(';'); fim != std::string::npos; inicio = fim + 1, fim = texto.find(';', inicio)) {
      const std::string email = Trim(texto.substr(inicio, fim - inicio));
      if (email.empty()) continue;
      try {
        qryLocalizaEmailEntidade.Close();
        qryLocalizaEmailEntidade.ParamByName("ID_ENTIDADE").SetValue(n->chave);
        qryLocalizaEmailEntidade.ParamByName("TIPO_EMAIL").SetAsString(tipo);
        qryLocalizaEmailEntidade.ParamByName("EMAIL").SetAsString(email);
        qryLocalizaEmailEntidade.Open();
        const bool existe = !qryLocalizaEmailEntidade.IsEmpty();
        qryLocalizaEmailEntidade.Close();
        if (existe) continue;
        qryInserirEmailEntidade.ParamByName("ID_ENTIDADE").SetValue(n->chave);
        qryInserirEmailEntidade.ParamByName("TIPO_MAIL").SetAsString(tipo);
        qryInserirEmailEntidade.ParamByName("EMAIL").SetAsString(LowerCase(email));
        qryInserirEmailEntidade.ExecSQL();
      } catch (const Exception&) {
        // An address the register refuses is left out; the e-mail still goes to it.
      }
    }
  }
}

void TF_Notify::btnEnviarClick(TObject*) {
  if (MessageDlg("Deseja Enviar as Notificações?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  try {
    if (Editando(qryDestinatario)) qryDestinatario.Post();
    if (!existeDestinatarioSelecionado()) {
      MessageDlg("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.", mtWarning, {mbOK});
      return;
    }
    alimentarListaNotificacoes();
    std::vector<TNotificacoes*> lista;
    for (const auto& n : listaNotificacoes) lista.push_back(n.get());
    const bool valida = validarListaDeEmail(lista);
    if (valida) {
      gravarEmailsEntidade(listaNotificacoes);
      if (notificar(lista)) MessageDlg("Notificações Geradas com Sucesso!", mtWarning, {mbOK});
    }
    listaNotificacoes.clear();
    notificacoes = nullptr;
    // A refused address leaves the composer open for the clerk to mend it.
    if (valida) Close();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    listaNotificacoes.clear();
    notificacoes = nullptr;
    MessageDlg(std::string("Erro: ") + e.what(), mtError, {mbOK});
  }
}
