/*
 * Lists EPEC notes that still lack an authorisation and runs the ticked ones through the manager
 * form. ProcessaNotas walks the ticked rows, regenerates each in the database if asked, writes
 * their ids to CLAUSULA_IN and then lends Q_Nota, filtered to the ticks, to the manager's
 * resolverNFeFacade. The manager reports back through the AoResolverNota callback, which moves the
 * sent counter, and its log is copied into this dialog's memo at the end. Ids under key 2 gather
 * while the dialog lives, so the list can go on showing notes whose status has changed since. A
 * run needs the manager form open, because Gerenciador throws without it.
 */
#include "edoc/U_eDocContingenciaEPEC.h"

#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/grid_export.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <algorithm>

namespace {

// Notes in status P or R are listed, plus the EPEC notes whose ids stand under key 2, whatever
// their status. That second arm gives QTD_AUTORIZADOS something to count: a rejected note sent
// from here and now 'A' stays listed, arrives unticked (SEL 0) and adds one to the authorised
// total. The three QTD columns are window totals over the whole result, so each row carries the
// same values. A note without a model row is shown as model '55', while one whose recipient has no
// ENTIDADE row drops out through the inner join.
constexpr const char* kSqlNota =
    "SELECT /*PRG #8109*/ CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,\n"
    "       NVL(M.CODIGO, '55') MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO,\n"
    "       SUBSTR(NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,\n"
    "       SUBSTR(NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,\n"
    "       NF.CATEGORIA, NF.ID_ENTIDADE_DEST, E.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, E.NOME NOME_DEST,\n"
    "       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,\n"
    "       NF.USUARIO_CRIACAO || ' ' || TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,\n"
    "       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,\n"
    "       NF.PESO_BRUTO, E.NOME RAZAO,\n"
    "       SUM(CASE WHEN NF.SITUACAO IN ('R', 'P') THEN 1 ELSE 0 END) OVER () QTD_ERROS,\n"
    "       SUM(CASE WHEN NF.SITUACAO = 'A' THEN 1 ELSE 0 END) OVER () QTD_AUTORIZADOS,\n"
    "       COUNT(*) OVER () QTD_TOTAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST\n"
    "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD\n"
    " WHERE NF.FORMA_EMISSAO = 4\n"
    "   AND (NF.SITUACAO IN ('P', 'R') OR NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = "
    "2))\n"
    " ORDER BY NF.NUMERO_DOCUMENTO";

// The items of a note by its origin, as the regeneration walks them (:NOTA the note's key).
std::string SqlItensPorOrigem(const std::string& origem) {
  std::string sql;
  // Each further SELECT is appended with UNION ALL, since a plain UNION would merge an id that
  // happens to occur in both tables. Origin FE matches two of the tests below and gets both
  // SELECTs; FEA and FEM get one each.
  auto junta = [&](const char* parte) { sql += (sql.empty() ? "" : "\nUNION ALL\n") + std::string(parte); };
  if (origem == "F")
    junta("SELECT ID_ITEM_SAIDA_PRODUTO ITEM FROM NORVA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA");
  if (origem == "A")
    junta(
        "SELECT SEQUENCIAL_ITEM_NOTA_SERVICO ITEM FROM NORVA_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = "
        ":NOTA");
  if (origem == "ES")
    junta("SELECT SEQUENCIAL_ITEM_ENTRADA ITEM FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  if (origem == "FEA" || origem == "FE")
    junta("SELECT ID_ITEM_ESPECIE_NOTA ITEM FROM NORVA_PEC.ITEM_ESPECIE_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  if (origem == "FEM" || origem == "FE")
    junta(
        "SELECT ID_ITEM_DESCRICAO_NOTA ITEM FROM NORVA_PEC.ITEM_DESCRICAO_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  if (origem == "DS")
    junta(
        "SELECT I.ID_DEVOLUCAO_CLIENTE_ITEM ITEM FROM NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM I\n"
        "  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE D ON D.ID_DEVOLUCAO_CLIENTE = I.ID_DEVOLUCAO_CLIENTE\n"
        " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA");
  if (origem == "DE")
    junta(
        "SELECT I.ID_ITEM_NOTA_DEVOLUCAO ITEM FROM NORVA_PEC.ITEM_NOTA_DEVOLUCAO I\n"
        "  JOIN NORVA_MAT.ENTRADA_NOTA_DEVOLUCAO E ON E.ID_NOTA_DEVOLUCAO = I.ID_NOTA_DEVOLUCAO\n"
        "  JOIN NORVA_MAT.NOTA_DEVOLUCAO D ON D.ID_NOTA_DEVOLUCAO = E.ID_NOTA_DEVOLUCAO\n"
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :NOTA");
  // An origin that matches no test leaves the text empty, which RegeraNotaFiscal takes to mean
  // that only the note itself is generated.
  return sql;
}

}  // namespace

TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  using F = TF_eDocContingenciaEPEC;
  SetName("F_eDocContingenciaEPEC");
  SetCaption("Documentos em Contingência EPEC não Autorizados");
  SetWidth(1340);
  SetHeight(660);
  // SEL is computed by the query and has no table column behind it, so the ticks are kept as
  // cached edits in the dataset.
  Declara(Q_Nota, {.Sql = kSqlNota,
                   .CachedUpdates = true,
                   .AfterOpen = Bind(this, &F::Q_NotaAfterOpen),
                   .AfterScroll = Bind(this, &F::Q_NotaAfterScroll)});
  // The filter is only attached here; it hides nothing until ProcessaNotas switches it on with
  // SetFiltered.
  Q_Nota.OnFilterRecord = Bind(this, &F::Q_NotaFilterRecord);
  AddFields(Q_Nota, {{.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"}});

  // The inherited save button serves as the transmit button, so its click arrives in the
  // B_GravaClick override.
  B_Grava->SetCaption("&Transmitir");
  B_Grava->SetHint("Transmitir NFe");
  B_Novo->SetEnabled(false);
  B_Novo->SetVisible(false);
  B_Sair->SetEnabled(false);
  B_Sair->SetVisible(false);
  AddToolButtons(this, ToolBar1, {.Width = 76, .Height = 38, .Left = 3 * 76},
                 {{&SpeedButton1, "SpeedButton1", "&Grava", Bind(this, &F::B_GravaClick), "Gravar e fechar a tela"},
                  {&b_Resolver, "b_Resolver", "&Resolver", Bind(this, &F::b_ResolverClick), "Resolver NFe"},
                  {&b_localiza, "b_localiza", "&Localiza", Bind(this, &F::b_localizaClick), "Localizar NFe"},
                  {&SpeedButton2, "SpeedButton2", "&Sair", Bind(this, &F::B_SairClick), "Fechar a janela"}});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 36, .BevelOuter = bvNone});
  Label1 =
      Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 10, 140, 16}, .Caption = "Documentos Enviados:"});
  lblTransmQTD = Add<TLabel>(this, "lblTransmQTD", {.Parent = Panel1, .Bounds = {150, 10, 90, 16}, .Caption = "0 / 0"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {260, 10, 80, 16}, .Caption = "Autorizados:"});
  lblAutorizadosQTD =
      Add<TLabel>(this, "lblAutorizadosQTD", {.Parent = Panel1, .Bounds = {345, 10, 60, 16}, .Caption = "0"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {420, 10, 70, 16}, .Caption = "Com Erro:"});
  lblErrosQTD = Add<TLabel>(this, "lblErrosQTD", {.Parent = Panel1, .Bounds = {495, 10, 60, 16}, .Caption = "0"});
  b_SelecionarTodos = Add<TButton>(this, "b_SelecionarTodos",
                                   {.Parent = Panel1,
                                    .Bounds = {700, 6, 120, 24},
                                    .Caption = "Selecionar Todos",
                                    .Hint = "Selecionar Todos",
                                    .OnClick = Bind(this, &F::b_SelecionarTodosClick)});
  b_DesmarcarTodos = Add<TButton>(this, "b_DesmarcarTodos",
                                  {.Parent = Panel1,
                                   .Bounds = {826, 6, 120, 24},
                                   .Caption = "Desmarcar Todos",
                                   .Hint = "Desmarcar Todos",
                                   .OnClick = Bind(this, &F::b_DesmarcarTodosClick)});
  b_InverterSelecao = Add<TButton>(this, "b_InverterSelecao",
                                   {.Parent = Panel1,
                                    .Bounds = {952, 6, 120, 24},
                                    .Caption = "Inverter Seleção",
                                    .Hint = "Inverter Seleção",
                                    .OnClick = Bind(this, &F::b_InverterSelecaoClick)});
  btnExportaRomaneioExcel = Add<TButton>(this, "btnExportaRomaneioExcel",
                                         {.Parent = Panel1,
                                          .Bounds = {600, 6, 90, 24},
                                          .Caption = "Excel",
                                          .Hint = "Exportar para Excel",
                                          .Visible = false,
                                          .OnClick = Bind(this, &F::btnExportaRomaneioExcelClick)});
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Align = alBottom, .Height = 150, .Caption = "Progresso"});
  RichProgresso = Add<TMemo>(this, "RichProgresso", {.Parent = GroupBox1, .Align = alClient, .ReadOnly = true});
  // The log is bound once the memo exists, and from then on EscreveProgresso writes to the memo
  // through it.
  Progresso.Vincula(RichProgresso);
  cxGridNFe = Add<TDBGrid>(this, "cxGridNFe", {.Align = alClient, .DataSource = &DS_Nota});
  SetColumns(
      cxGridNFe,
      {{.FieldName = "SEL",
        .Title = " ",
        .Width = 28,
        .Editor = ceCheckBox,
        .ValueChecked = "1",
        .ValueUnchecked = "0"},
       {.FieldName = "MODELO", .Title = "Mod.", .Width = 36, .ReadOnly = true},
       {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40, .ReadOnly = true},
       {.FieldName = "SERIE", .Title = "Serie ", .Width = 40, .ReadOnly = true},
       {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 70, .ReadOnly = true},
       {.FieldName = "ID_NOTA_FISCAL", .Title = "Chave", .Width = 60, .ReadOnly = true},
       {.FieldName = "MODO", .Title = "Modo ", .Width = 120, .ReadOnly = true},
       {.FieldName = "SITUACAO_NOTA", .Title = "Situação", .Width = 90, .ReadOnly = true},
       {.FieldName = "CODIGO_ENTIDADE_DEST", .Title = "Destinatário", .Width = 75, .ReadOnly = true},
       {.FieldName = "NOME_DEST", .Title = "Razão Social", .Width = 220, .ReadOnly = true},
       {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 75, .ReadOnly = true},
       {.FieldName = "DATA_SAIDA_ENTRADA", .Title = "Saída/Entrada", .Width = 85, .ReadOnly = true},
       {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90, .Alignment = taRightJustify, .ReadOnly = true},
       {.FieldName = "CATEGORIA", .Title = "Categoria ", .Width = 120, .ReadOnly = true},
       {.FieldName = "CRIACAO", .Title = "Usuário Criação", .Width = 170, .ReadOnly = true},
       {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
}

// Reaches the manager form through F_eDoc. The cast yields null both when no form is there and
// when it is of another type; either way the call ends in an exception, so callers need no null
// test.
TF_eDoc& TF_eDocContingenciaEPEC::Gerenciador() const {
  auto* gerenciador = dynamic_cast<TF_eDoc*>(F_eDoc.Get());
  if (!gerenciador) throw Exception("Gerenciador e-Doc não está aberto.");
  return *gerenciador;
}

void TF_eDocContingenciaEPEC::FormCreate(TObject* Sender) {
  TF_DetailGrid5::FormCreate(Sender);
  vEnviandoSefaz = false;
  qtdEnvio = 0;
  // Key 2 is emptied before FormShow opens the list, so ids left from an earlier dialog cannot
  // bring their notes in. ProcessaNotas does not empty it again, which lets the notes of several
  // runs add up.
  LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(TObject* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  reabreLista();
}

void TF_eDocContingenciaEPEC::b_localizaClick(TObject*) { reabreLista(); }

// Running the query anew replaces ticks set by hand with the SEL values the query computes and,
// through Q_NotaAfterOpen, refreshes all three counters.
void TF_eDocContingenciaEPEC::reabreLista() {
  Q_Nota.Close();
  Q_Nota.Open();
}

// The totals can be read from whichever row is current after opening. The error label counts
// pending notes (P) together with rejected ones (R).
void TF_eDocContingenciaEPEC::Q_NotaAfterOpen(TDataSet&) {
  mostraEnviados();
  lblAutorizadosQTD->SetCaption(std::to_string(Inteiro(Q_Nota, "QTD_AUTORIZADOS")));
  lblErrosQTD->SetCaption(std::to_string(Inteiro(Q_Nota, "QTD_ERROS")));
}

void TF_eDocContingenciaEPEC::Q_NotaAfterScroll(TDataSet&) { mostraEnviados(); }

// During a run the manager's resolve sees the ticked rows only: an unticked rejected note
// would refuse the whole run, and only a note handed to the server counts as sent.
void TF_eDocContingenciaEPEC::Q_NotaFilterRecord(TDataSet&, bool& aceita) { aceita = Inteiro(Q_Nota, "SEL") == 1; }

// Called by the manager through AoResolverNota for a note it has handed over. The cap keeps the
// label from passing the list's size: with QTD_TOTAL 12 and qtdEnvio already 12, a further call
// leaves 12.
void TF_eDocContingenciaEPEC::notaEntregue() {
  qtdEnvio = std::min<int>(qtdEnvio + 1, static_cast<int>(Inteiro(Q_Nota, "QTD_TOTAL")));
  mostraEnviados();
}

// The right-hand number is the whole list, not the ticked part, so a run that hands over 3 ticked
// notes out of 12 ends at "3 / 12".
void TF_eDocContingenciaEPEC::mostraEnviados() {
  lblTransmQTD->SetCaption(std::to_string(qtdEnvio) + " / " + std::to_string(Inteiro(Q_Nota, "QTD_TOTAL")));
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(TObject*) { MarcaNotas(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(TObject*) { MarcaNotas(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(TObject*) { MarcaNotas(2); }

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(TObject*) {
  // A closed or empty list exports nothing and shows no message.
  if (Q_Nota.Active() && !Q_Nota.IsEmpty()) ExportaGridExcel(cxGridNFe);
}

// Sets SEL on each row of the list: modo 1 ticks, 0 unticks and 2 inverts. The walk moves the
// dataset's cursor, so the selection ends on the first row rather than where the clerk left it.
void TF_eDocContingenciaEPEC::MarcaNotas(int modo) {
  if (!Q_Nota.Active()) Q_Nota.Open();
  Q_Nota.First();
  // The grid shows every row of the list, in the list's order.
  Q_Nota.DisableControls();
  // The controls have to be enabled again on the failing path as well, or the grid would stop
  // following the dataset.
  try {
    for (Q_Nota.First(); !Q_Nota.Eof(); Q_Nota.Next()) {
      // With modo 2, ticks of 1, 0, 1 become 0, 1, 0; with the other modes modo itself is the
      // value written.
      const int valor = modo == 2 ? (Inteiro(Q_Nota, "SEL") == 1 ? 0 : 1) : modo;
      Q_Nota.Edit();
      Q_Nota.FieldByName("SEL").SetAsInteger(valor);
      Q_Nota.Post();
    }
    Q_Nota.First();
  } catch (...) {
    Q_Nota.EnableControls();
    throw;
  }
  Q_Nota.EnableControls();
}

// Transmits the ticked notes as they stand; b_ResolverClick differs only in passing true, which
// has each note regenerated first.
void TF_eDocContingenciaEPEC::B_GravaClick(TObject*) { ProcessaNotas(false); }

void TF_eDocContingenciaEPEC::b_ResolverClick(TObject*) { ProcessaNotas(true); }

void TF_eDocContingenciaEPEC::HabilitaBotoes(bool Habilitar) {
  B_Grava->SetEnabled(Habilitar);
  b_Resolver->SetEnabled(Habilitar);
}

void TF_eDocContingenciaEPEC::EscreveProgresso(const std::string& texto, TColor cor) { Progresso.Adiciona(texto, cor); }

// One run over the ticked notes. The ids are collected in a first pass over the unfiltered list,
// and only then is the same dataset filtered and passed to the manager. Whatever fails on the way,
// the filter is removed, the buttons are enabled again and the exception goes on to the caller.
void TF_eDocContingenciaEPEC::ProcessaNotas(bool regerar) {
  // 1.
  HabilitaBotoes(false);
  vEnviandoSefaz = true;
  try {
    // 2.
    if (!Q_Nota.Active()) Q_Nota.Open();
    // The clerk may have left the cursor anywhere, and ticked rows above it would be missed if the
    // walk did not start at the top.
    Q_Nota.First();
    // Key 1 is rebuilt for each run, so it carries the notes ticked now and none from the run
    // before.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    // 3.
    for (; !Q_Nota.Eof(); Q_Nota.Next()) {
      if (Inteiro(Q_Nota, "SEL") != 1) continue;
      const double id = Num(Q_Nota, "ID_NOTA_FISCAL");
      // RegeraNotaFiscal commits note by note. If the third of five fails, the first two stay
      // regenerated and the run stops before any note reaches the manager.
      if (regerar) RegeraNotaFiscal(id);
      InsereClausulaIn(1, Variant(id));
      // The id also goes under key 2, so reabreLista still finds the note once it is no longer P
      // or R.
      InsereClausulaIn(2, Variant(id));
    }
    // 4.
    qtdEnvio = 0;
    Progresso.Limpa();
    EscreveProgresso("Aguarde o processamento em vermelho", clRed);
    // 5.
    TF_eDoc& gerenciador = Gerenciador();
    // The manager's selection is closed and opened again only after the ids have been written, so
    // it is not left with rows read before this run.
    gerenciador.Q_NFeSelecionada.Close();
    gerenciador.Q_NFeSelecionada.Open();
    // QTD_TOTAL is a column of each row, so hiding the unticked rows does not change the total
    // shown beside the sent count.
    Q_Nota.SetFiltered(true);
    Q_Nota.First();
    // The callback captures this dialog, which is released when its modal loop ends while the
    // manager lives on. It is therefore cleared on both the normal and the failing path; a
    // callback left behind would point to a destroyed form.
    gerenciador.AoResolverNota = [this](double) { notaEntregue(); };
    try {
      gerenciador.resolverNFeFacade(&Q_Nota);
    } catch (...) {
      gerenciador.AoResolverNota = nullptr;
      throw;
    }
    gerenciador.AoResolverNota = nullptr;
    Q_Nota.SetFiltered(false);
    // 6.
    AtualizaProgresso();
  } catch (...) {
    // The failure may have come before or after the filter was switched on. Switching it off suits
    // both cases and brings the unticked rows back into the grid.
    Q_Nota.SetFiltered(false);
    HabilitaBotoes(true);
    vEnviandoSefaz = false;
    if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
    throw;
  }
  // 7.
  HabilitaBotoes(true);
  vEnviandoSefaz = false;
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
}

// Replaces the waiting message with the manager's log, each line in the colour of the last one: a
// log of two black lines and a final red line is shown all in red. An empty log leaves just the
// closing line.
void TF_eDocContingenciaEPEC::AtualizaProgresso() {
  const auto& linhas = Gerenciador().Log.Linhas();
  // The manager's box shows its whole text in the attributes of its last line.
  const TColor cor = linhas.empty() ? clBlack : linhas.back().Cor;
  Progresso.Limpa();
  for (const auto& linha : linhas) EscreveProgresso(linha.Texto, cor);
  EscreveProgresso("Processo Concluído", clBlack);
}

// Has the database generate the note again, then its items one by one, in a single transaction.
// SEQUENCIAL_NOTA and ORIGEM identify the source record, and the origin also decides which item
// tables are read.
void TF_eDocContingenciaEPEC::RegeraNotaFiscal(double id_nota_fiscal) {
  TDatabase& base = Q_Nota.Database();
  try {
    // A transaction that is already open is joined, and the Commit below then ends it too.
    if (!base.InTransaction()) base.StartTransaction();
    Executa("BEGIN\n NORVA.PKG_RPL.ENABLE_REPLICATION_MODE;\nEND;");
    auto nota =
        Consulta("SELECT /*PRG #8109*/ SEQUENCIAL_NOTA, ORIGEM FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                 {{"ID", Variant(id_nota_fiscal)}});
    const Variant sequencial = nota->FieldByName("SEQUENCIAL_NOTA").Value();
    const std::string origem = Texto(*nota, "ORIGEM");
    Executa("BEGIN\n NORVA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:SEQUENCIAL_NOTA, :ORIGEM, 1);\nEND;",
            {{"SEQUENCIAL_NOTA", sequencial}, {"ORIGEM", Variant(origem)}});
    const std::string sqlItens = SqlItensPorOrigem(origem);
    // Without a SELECT for the origin there are no items to walk, and the note's own generation is
    // committed alone.
    if (!sqlItens.empty()) {
      auto itens = Consulta(sqlItens, {{"NOTA", sequencial}});
      for (; !itens->Eof(); itens->Next())
        Executa("BEGIN\n NORVA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(:ITEM, :ORIGEM, 1);\nEND;",
                {{"ITEM", itens->FieldByName("ITEM").Value()}, {"ORIGEM", Variant(origem)}});
    }
    base.Commit();
    // Replication mode off again: later writes on this connection must run their triggers.
    Executa("BEGIN\n NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
  } catch (const std::exception& e) {
    // The caller receives the original message, but only after the partial work is rolled back and
    // replication mode is switched off on this path as well.
    const std::string mensagem = e.what();
    if (base.InTransaction()) base.Rollback();
    Executa("BEGIN\n NORVA.PKG_RPL.DISABLE_REPLICATION_MODE;\nEND;");
    throw Exception(mensagem);
  }
}

void MostraContingenciaEPEC(TF_eDoc& gerenciador) {
  const int indice = gerenciador.comboModo->ItemIndex();
  // With nothing selected the index is negative and the mode stays empty, which is refused like
  // any mode other than Normal. The comparison ignores case.
  const std::string modo = indice >= 0 ? gerenciador.comboModo->Items()[indice] : std::string();
  if (UpperCase(modo) != "NORMAL") {
    MessageDlg("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique",
               mtWarning, {mbOK});
    return;
  }
  ComponentPtr<TF_eDocContingenciaEPEC> f = MakeComponent<TF_eDocContingenciaEPEC>(&gerenciador);
  f->ShowModal();
}
