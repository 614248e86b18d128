/*
 * Runs the edit screen of a goods-receipt note. The header is the current row of the list form's
 * query, reached as MainTable, while items, taxes, titles and divergences come from queries bound
 * to that row's key. ChamaNotaEntradaDetalheNovo creates or reuses the single form and starts an
 * insert, edit or delete; FormShow then clears the state of the previous note, opens the queries
 * and reads the category's switches. The note's situation decides what ativaDesativaTela locks,
 * and saving or starting a new note tries to close the current one first.
 */
#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"
#include "core/mascara_documento.h"

#include "receipt/U_Consulta_Divergencia_Detalhe.h"
#include "receipt/U_Item_Entrada_Registro.h"
#include "receipt/U_Nota_Entrada_Novo.h"

#include "core/audit_log.h"
#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/formato_campos.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// The one detail form of the module, while it lives.
TF_Nota_Entrada_Detalhe_Novo* Instancia = nullptr;

// These three situations count as closed when saving, starting a new note and locking. "O" is not
// among them: the places that lock the screen test it separately, so B_GravaClick still treats an
// "O" note as open.
bool Fechada(const std::string& situacao) { return situacao == "F" || situacao == "C" || situacao == "R"; }

// A note released after analysis ("L") still has its divergences.
bool ComDivergencias(const std::string& situacao) { return situacao == "D" || situacao == "L"; }

}  // namespace

// Lets code that knows just the interface work on the live form. The reference accessors return
// the form's own members, so writing through them changes the form at once. The object holds a
// plain reference to the form and must be gone before the form's members are; FormDestroy sees to
// that.
class TF_Nota_Entrada_Detalhe_Novo::TPublicacao final : public INotaEntradaDetalheNovo {
public:
  explicit TPublicacao(TF_Nota_Entrada_Detalhe_Novo& f) : f_(f), publicada_(::F_Nota_Entrada_Detalhe_Novo, this) {}
  TQuery* MainTable() override { return f_.MainTable; }
  TQuery& Q_Item_Entrada() override { return f_.Q_Item_Entrada; }
  int& solicita_boletim_ocorrencia() override { return f_.solicita_boletim_ocorrencia; }
  int& FsolicitarBoletimOcorrencia() override { return f_.FsolicitarBoletimOcorrencia; }
  int& Estoque() override { return f_.Estoque; }
  int& vInformarQtdeAuxMovEstoque() override { return f_.vInformarQtdeAuxMovEstoque; }
  int& vRealizaApontamentoRetornoNotaRemessa() override { return f_.vRealizaApontamentoRetornoNotaRemessa; }
  TDBEdit* DBEdit8() override { return f_.DBEdit8; }
  std::string& flag() override { return f_.flag; }
  std::string& InsereDataVencimentoTitulo() override { return f_.InsereDataVencimentoTitulo; }
  double& SequenceNotaEntradaImportacao() override { return f_.SequenceNotaEntradaImportacao; }
  void HabilitaFornecedorOuCliente(int Devolucao) override { f_.HabilitaFornecedorOuCliente(Devolucao); }
  void b_conferir_notaClick(TObject* Sender) override { f_.b_conferir_notaClick(Sender); }

private:
  TF_Nota_Entrada_Detalhe_Novo& f_;
  TPublicaFormulario<INotaEntradaDetalheNovo> publicada_;
};

// Builds the queries, the controls and the timer but opens no dataset: the keys are bound later,
// by FormShow and the Abre methods. Q_Nota_Entrada is not owned here. Both DS_Nota_Entrada and
// MainTable point to it, so it must outlive the form.
TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(TComponent* AOwner, TQuery& Q_Nota_Entrada)
    : TF_DetailGrid2(AOwner), DS_Nota_Entrada("DS_Nota_Entrada", &Q_Nota_Entrada) {
  using F = TF_Nota_Entrada_Detalhe_Novo;
  SetName("F_Nota_Entrada_Detalhe_Novo");
  SetCaption("Detalhes Nota Entrada");
  SetWidth(1150);
  SetHeight(600);
  MainTable = &Q_Nota_Entrada;

  DeclaraItemEntrada(Q_Item_Entrada, Upd_Item_Entrada);  // the item record's statement and updates
  // This second declaration names no statement, since DeclaraItemEntrada has just set it; it adds
  // the events and the caching. With cached updates a posted item stays in the dataset until the
  // updates are applied, and is then written through Upd_Item_Entrada.
  Declara(Q_Item_Entrada, {.CachedUpdates = true,
                           .Update = &Upd_Item_Entrada,
                           .AfterOpen = Bind(this, &F::Q_Item_EntradaAfterOpen),
                           .AfterInsert = Bind(this, &F::Q_Item_EntradaAfterInsert),
                           .BeforePost = Bind(this, &F::Q_Item_EntradaBeforePost),
                           .AfterPost = Bind(this, &F::Q_Item_EntradaAfterPost),
                           .BeforeDelete = Bind(this, &F::Q_Item_EntradaBeforeDelete),
                           .AfterScroll = Bind(this, &F::Q_Item_EntradaAfterScroll)});

  // The note's titles as the payables keep them: the ones carrying its key (their own value)
  // and the ones made elsewhere and linked to it (the part counted for the note).
  Declara(Q_Titulo_Pagar,
          {.Sql = "SELECT /*PRG #1754*/ T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, "
                  "T.VALOR,\n"
                  "       T.VALOR VALOR_TITULO, SUM(T.VALOR) OVER () VALOR_TOTAL, T.VALOR_ABERTO, T.VALOR_ATUALIZADO,\n"
                  "       T.DATA_BAIXA, T.SITUACAO_APROVACAO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA,\n"
                  "       T.CODIGO_ESPECIE ESPECIE, T.RAZAO_SOCIAL_FORNECEDOR\n"
                  "  FROM NORVA_FIN.V_TITULO_PAGAR T\n"
                  " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
                  "                    WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
                  "UNION\n"
                  "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR,\n"
                  "       VN.VALOR_PAGO VALOR_TITULO, SUM(VN.VALOR_PAGO) OVER () VALOR_TOTAL, T.VALOR_ABERTO, "
                  "T.VALOR_ATUALIZADO,\n"
                  "       T.DATA_BAIXA, T.SITUACAO_APROVACAO, T.ORIGEM, T.SEQUENCIAL_TRIBUTACAO_ENTRADA,\n"
                  "       T.CODIGO_ESPECIE ESPECIE, T.RAZAO_SOCIAL_FORNECEDOR\n"
                  "  FROM NORVA_MAT.VENCIMENTOS_NOTA VN\n"
                  "  JOIN NORVA_FIN.V_TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR\n"
                  " WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY DATA_VENCIMENTO, NUMERO_TITULO"});
  // The cross join relies on CONFIG_NORVA holding one row: a second row would double each tax
  // line, and an empty table would leave none. Type 1 is labelled IVA for country 5860 and ICMS
  // for another or a null country. FRETE must be 0 or 1, and 1 leaves out type 11 (ISS). Sorting
  // goes by the label, so the lines come as COFINS, ICMS, IPI, ISS, PIS.
  Declara(Q_Grid_Tributacao,
          {.Sql = "SELECT /*PRG #1754*/ CASE V.CODIGO_TIPO_IMPOSTO\n"
                  "         WHEN 1 THEN CASE WHEN NVL(C.CODIGO_PAIS_EMPRESA, 0) = 5860 THEN 'IVA' ELSE 'ICMS' END\n"
                  "         WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END "
                  "TIPO_IMPOSTO, V.*\n"
                  "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA V CROSS JOIN NORVA.CONFIG_NORVA C\n"
                  " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND ((:FRETE = 0 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11))\n"
                  "        OR (:FRETE = 1 AND V.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
                  "   AND V.CODIGO_TIPO_TRIBUTACAO BETWEEN 1 AND 5\n"
                  " ORDER BY TIPO_IMPOSTO"});
  // The columns, filter, order and AfterOpen handler match those of
  // F_Consulta_Divergencia_Detalhe, so the Conferência tab and that form show a note's divergences
  // alike. A change to one statement belongs in the other as well.
  Declara(Q_Compra, {.Sql = "SELECT /*PRG #1754*/ TIPO, DESCRICAO OCORRENCIA, VALOR_A, VALOR_B\n"
                            "  FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA\n"
                            " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                            " ORDER BY TIPO DESC, ID_NOTA_ENTRADA_DIVERGENCIA",
                     .AfterOpen = FormataValoresDivergencia});
  Declara(
      Q_BO,
      {.Sql = "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.SEQUENCIAL_PEDIDO\n"
              "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV B WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});
  // Bound to the id of a report and not to the note's key, so it cannot join the loop in FormShow
  // that opens the note's queries with one shared parameter name.
  Declara(
      Q_ItemPedidoBO,
      {.Sql =
           "SELECT /*PRG #1754*/ BI.ID_BOLETIM_OCORRENCIA_DEV_ITEM, BI.SEQUENCIAL_ITEM_PEDIDO, IP.SEQUENCIAL_PEDIDO\n"
           "  FROM NORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI\n"
           "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO\n"
           " WHERE BI.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV"});
  Declara(
      Q_Ordem_Compra_Entregue,
      {.Sql = "SELECT /*PRG #1754*/ O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.VALOR_ENTREGUE\n"
              "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE O WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA"});
  // A SUM without GROUP BY returns one row even when nothing matches, and NVL turns its null into
  // 0. A note without costs therefore reads as TOTAL 0 and not as an empty result.
  Declara(Q_Total_Custo, {.Sql = "SELECT /*PRG #1754*/ NVL(SUM(VALOR), 0) TOTAL FROM NORVA_MAT.NOTA_ENTRADA_CUSTO\n"
                                 " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"});
  Declara(Q_VerificaNotasReferenciadas,
          {.Sql = "SELECT /*PRG #1754*/ NORVA_MAT.PKG_NOTA_ENTRADA.VERIFICANOTAREFERENCIADA(:SEQUENCIAL_NOTA_ENTRADA) "
                  "REFERENCIADA\n"
                  "  FROM DUAL"});
  // NVL covers a null column but not a missing row: a company without a row in PARAMETROS gives an
  // empty result, which a reader of these two switches has to allow for.
  Declara(Q_ParametrosFinanceiro,
          {.Sql = "SELECT /*PRG #1754*/ NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA_TITULO_FECHAMENTO_NOTA,\n"
                  "       NVL(PERMITE_APROVACAO_CRIADOR, 0) PERMITE_APROVACAO_CRIADOR\n"
                  "  FROM NORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});

  Declara(Q_Parametros,
          {.Sql = "SELECT /*PRG #1754*/ NVL(LIMITE_QUEBRA_PESO, 0) LIMITE_QUEBRA_PESO FROM NORVA_VEN.PARAMETROS\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // TOLERANCIA_DESC is text padded on the left to nine characters, so that the percentages line
  // up: 5.5 becomes "5.50", then "5,50%", then the same with four spaces before it. The format has
  // room for four digits before the decimal point.
  Declara(
      Q_DivergenciaRecepcaoFisica,
      {.Sql = "SELECT /*PRG #1754*/ D.*, SUBSTR(D.CODIGO_MATERIAL || ' - ' || D.DESCRICAO_MATERIAL, 1, 255) PRODUTO,\n"
              "       LPAD(REPLACE(TO_CHAR(D.TOLERANCIA, 'FM9990.00'), '.', ',') || '%', 9) TOLERANCIA_DESC\n"
              "  FROM NORVA_MAT.PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:P_SEQUENCIAL_NOTA_ENTRADA) D\n"
              " ORDER BY D.CODIGO_MATERIAL"});
  Declara(Q_NumeroNFe,
          {.Sql = "SELECT /*PRG #1753*/ NORVA_MAT.GERAR_NUMERO_NFE(:CODIGO_EMPRESA,:TIPO_NOTA) NUMERO_NOTA FROM DUAL"});
  Declara(
      qryOrdCompAnimais,
      {.Sql =
           "SELECT /*PRG #1754*/ G.ID_NOTA_ENTRADA_ORD_COMP_GADO, G.SEQUENCIAL_NOTA_ENTRADA, G.ID_ORDEM_COMPRA_GADO\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO G\n"
           " WHERE G.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           " ORDER BY G.ID_NOTA_ENTRADA_ORD_COMP_GADO"});

  AddToolButtons(this, ToolBar1, {.Width = 130, .Height = 38, .Left = 3 * LarguraBotao},
                 {
                     {&b_conferir_nota, "b_conferir_nota", "&Fechar Nota", Bind(this, &F::b_conferir_notaClick),
                      "Fecha/Reabre a Nota"},
                     {&b_baixar, "b_baixar", "&Baixar Divergências", Bind(this, &F::b_baixarClick),
                      "Baixa as divergências da nota"},
                 });
  // Stays off until ativaDesativaTela finds the note in situation "V", the one situation that
  // enables it.
  b_baixar->SetEnabled(false);
  // The menu items run the same handlers as the toolbar buttons. The enabled state of a button is
  // not shared with its menu item, so code that changes one must change the other: FormShow does
  // it for FecharNota1 and ativaDesativaTela for BaixarDivergncias1.
  AddMenuItems(
      this, PopupMenu1->Items(),
      {
          {&N2, "N2", "-"},
          {&FecharNota1, "FecharNota1", "Fechar Nota", "", Bind(this, &F::b_conferir_notaClick)},
          {&BaixarDivergncias1, "BaixarDivergncias1", "Baixar Divergências", "", Bind(this, &F::b_baixarClick)},
      });

  // Placed outside PageControl1, so the header stays in view on every tab, and ativaDesativaTela
  // can switch it off as a whole for a locked note.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 96});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 6, 60, 16}, .Caption = "Empresa"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.Parent = Panel1,
                          .Bounds = {8, 22, 300, 22},
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .DataField = "RAZAO_SOCIAL_EMPRESA"});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {316, 6, 60, 16}, .Caption = "Categoria"});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = Panel1,
                          .Bounds = {316, 22, 260, 22},
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .DataField = "NOME_CATEGORIA"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = Panel1, .Bounds = {584, 6, 60, 16}, .Caption = "Nota"});
  DBEdit4 = Add<TDBEdit>(
      this, "DBEdit4",
      {.Parent = Panel1, .Bounds = {584, 22, 100, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "NOTA_ENTRADA"});
  Label4 = Add<TLabel>(this, "Label4", {.Parent = Panel1, .Bounds = {692, 6, 40, 16}, .Caption = "Série"});
  DBEdit5 = Add<TDBEdit>(
      this, "DBEdit5",
      {.Parent = Panel1, .Bounds = {692, 22, 50, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "SERIE"});
  LabelFornecedor =
      Add<TLabel>(this, "LabelFornecedor", {.Parent = Panel1, .Bounds = {8, 48, 80, 16}, .Caption = "Fornecedor"});
  // Bound to the supplier at first. For a return, HabilitaFornecedorOuCliente points this edit,
  // DBEdit11 and DBEdit12 to the customer's fields and changes the label with them.
  DBEdit1 = Add<TDBEdit>(
      this, "DBEdit1",
      {.Parent = Panel1, .Bounds = {8, 64, 80, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "CODIGO_FORNECEDOR"});
  DBEdit11 = Add<TDBEdit>(this, "DBEdit11",
                          {.Parent = Panel1,
                           .Bounds = {92, 64, 130, 22},
                           .ReadOnly = true,
                           .DataSource = &DS_Nota_Entrada,
                           .DataField = "CGC_FORNECEDOR"});
  DBEdit12 = Add<TDBEdit>(this, "DBEdit12",
                          {.Parent = Panel1,
                           .Bounds = {226, 64, 350, 22},
                           .ReadOnly = true,
                           .DataSource = &DS_Nota_Entrada,
                           .DataField = "RAZAO_SOCIAL_FORNECEDOR"});
  Label6 = Add<TLabel>(this, "Label6", {.Parent = Panel1, .Bounds = {584, 48, 60, 16}, .Caption = "Situação"});
  DBEdit6 = Add<TDBEdit>(this, "DBEdit6",
                         {.Parent = Panel1,
                          .Bounds = {584, 64, 158, 22},
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .DataField = "DESCRICAO_SITUACAO"});
  PnChaveAcesso = Add<TPanel>(this, "PnChaveAcesso", {.Parent = Panel1, .Bounds = {750, 6, 390, 40}});
  LabelChave = Add<TLabel>(this, "LabelChave",
                           {.Parent = PnChaveAcesso, .Bounds = {0, 0, 390, 16}, .Caption = "Chave de acesso"});
  DBEdit_ChaveAcessoNFe = Add<TDBEdit>(this, "DBEdit_ChaveAcessoNFe",
                                       {.Parent = PnChaveAcesso,
                                        .Bounds = {0, 16, 390, 22},
                                        .DataSource = &DS_Nota_Entrada,
                                        .DataField = "CHAVE_ACESSO_NFE",
                                        .OnExit = Bind(this, &F::DBEdit_ChaveAcessoNFeExit)});
  // A query needs two things before it can be clicked: AtualizaPainelChave has to show this panel,
  // and DBEdit_ChaveAcessoNFeExit has to enable the two buttons, which it does once the key is not
  // empty.
  PnConsultaChaveAcesso =
      Add<TPanel>(this, "PnConsultaChaveAcesso", {.Parent = Panel1, .Bounds = {750, 48, 140, 44}, .Visible = false});
  SBConsultaSEFAZ = Add<TButton>(this, "SBConsultaSEFAZ",
                                 {.Parent = PnConsultaChaveAcesso,
                                  .Bounds = {0, 0, 68, 22},
                                  .Caption = "Consultar",
                                  .Hint = "Consultar situação da Nota na SEFAZ.",
                                  .Enabled = false,
                                  .OnClick = Bind(this, &F::SBConsultaSEFAZClick)});
  SBSinconizaSEFAZ = Add<TButton>(this, "SBSinconizaSEFAZ",
                                  {.Parent = PnConsultaChaveAcesso,
                                   .Bounds = {70, 0, 68, 22},
                                   .Caption = "Sincronizar",
                                   .Hint = "Sincronizar com SEFAZ.",
                                   .Enabled = false,
                                   .OnClick = Bind(this, &F::SBSinconizaSEFAZClick)});
  LblResultadoSefaz =
      Add<TLabel>(this, "LblResultadoSefaz",
                  {.Parent = PnConsultaChaveAcesso, .Bounds = {0, 24, 140, 16}, .Caption = "", .Visible = false});

  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  TabSheetDados = Add<TTabSheet>(this, "TabSheetDados", {.Parent = PageControl1, .Caption = "&Dados"});
  TabSheetItens = Add<TTabSheet>(this, "TabSheetItens", {.Parent = PageControl1, .Caption = "I&tens"});
  TabSheetImpostos = Add<TTabSheet>(this, "TabSheetImpostos", {.Parent = PageControl1, .Caption = "Imp&ostos"});
  TabSheetCusto = Add<TTabSheet>(this, "TabSheetCusto", {.Parent = PageControl1, .Caption = "Fin&anceiro"});
  TabSheetConferencia = Add<TTabSheet>(this, "TabSheetConferencia", {.Parent = PageControl1, .Caption = "Conferência"});
  for (TTabSheet* aba : {TabSheetDados, TabSheetItens, TabSheetImpostos, TabSheetCusto, TabSheetConferencia})
    aba->SetPageControl(PageControl1);

  Panel24 = Add<TPanel>(this, "Panel24", {.Parent = TabSheetDados, .Align = alClient});
  Label13 = Add<TLabel>(this, "Label13", {.Parent = Panel24, .Bounds = {8, 8, 90, 16}, .Caption = "Data Emissão"});
  DBEdit13 = Add<TDBEdit>(
      this, "DBEdit13",
      {.Parent = Panel24, .Bounds = {8, 24, 100, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "DATA_EMISSAO"});
  Label14 = Add<TLabel>(this, "Label14", {.Parent = Panel24, .Bounds = {116, 8, 90, 16}, .Caption = "Data Entrada"});
  DBEdit14 = Add<TDBEdit>(
      this, "DBEdit14",
      {.Parent = Panel24, .Bounds = {116, 24, 100, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "DATA_ENTRADA"});
  Label7 = Add<TLabel>(this, "Label7", {.Parent = Panel24, .Bounds = {8, 56, 100, 16}, .Caption = "Valor Produtos"});
  DBEdit7 = Add<TDBEdit>(
      this, "DBEdit7",
      {.Parent = Panel24, .Bounds = {8, 72, 110, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "TOTAL_PRODUTOS"});
  Label8 = Add<TLabel>(this, "Label8", {.Parent = Panel24, .Bounds = {126, 56, 100, 16}, .Caption = "Descontos"});
  DBEdit8 = Add<TDBEdit>(
      this, "DBEdit8",
      {.Parent = Panel24, .Bounds = {126, 72, 110, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "DESCONTOS"});
  Label9 =
      Add<TLabel>(this, "Label9", {.Parent = Panel24, .Bounds = {244, 56, 120, 16}, .Caption = "Despesas Acessórias"});
  DBEdit9 = Add<TDBEdit>(this, "DBEdit9",
                         {.Parent = Panel24,
                          .Bounds = {244, 72, 110, 22},
                          .DataSource = &DS_Nota_Entrada,
                          .DataField = "DESPESAS_ACESSORIAS"});
  Label10 = Add<TLabel>(this, "Label10", {.Parent = Panel24, .Bounds = {372, 56, 100, 16}, .Caption = "Valor Total"});
  DBEdit10 = Add<TDBEdit>(
      this, "DBEdit10",
      {.Parent = Panel24, .Bounds = {372, 72, 110, 22}, .DataSource = &DS_Nota_Entrada, .DataField = "VALOR_TOTAL"});

  GroupBox6 = Add<TGroupBox>(
      this, "GroupBox6",
      {.Parent = Panel24, .Bounds = {8, 104, 620, 124}, .Caption = "Boletim Ocorrência", .Visible = false});
  DBGridBO = Add<TDBGrid>(this, "DBGridBO",
                          {.Parent = GroupBox6, .Bounds = {8, 18, 380, 98}, .ReadOnly = true, .DataSource = &DS_BO});
  SetColumns(DBGridBO, {
                           {.FieldName = "ID_BOLETIM_OCORRENCIA_DEV", .Title = "Boletim", .Width = 90},
                           {.FieldName = "SEQUENCIAL_PEDIDO", .Title = "Pedido", .Width = 90},
                       });
  GRB_RegraFinanceira = Add<TGroupBox>(
      this, "GRB_RegraFinanceira",
      {.Parent = GroupBox6, .Bounds = {396, 18, 216, 60}, .Caption = "Regra Financeira", .Visible = false});
  cxDB_RegraFinanceira = Add<TDBRadioGroup>(this, "cxDB_RegraFinanceira",
                                            {.Parent = GRB_RegraFinanceira,
                                             .Bounds = {6, 16, 204, 38},
                                             .DataSource = &DS_Nota_Entrada,
                                             .DataField = "REGRA_FINANCEIRA_DEVOLUCAO",
                                             .Items = {"Reembolso", "Compensação"}});
  cxDB_RegraFinanceira->SetColumns(2);
  // Values pair with Items by position: "Reembolso" stores "R" and "Compensação" stores "C" in
  // REGRA_FINANCEIRA_DEVOLUCAO. Reordering one list without the other would swap the stored rules.
  cxDB_RegraFinanceira->SetValues(TStringList{"R", "C"});

  PanelItens = Add<TPanel>(this, "PanelItens", {.Parent = TabSheetItens, .Align = alTop, .Height = 34});
  b_add_item = Add<TButton>(this, "b_add_item",
                            {.Parent = PanelItens,
                             .Bounds = {4, 4, 80, 26},
                             .Caption = "Adiciona",
                             .OnClick = Bind(this, &F::b_add_itemClick)});
  b_modifica_item = Add<TButton>(this, "b_modifica_item",
                                 {.Parent = PanelItens,
                                  .Bounds = {88, 4, 80, 26},
                                  .Caption = "Modifica",
                                  .OnClick = Bind(this, &F::b_modifica_itemClick)});
  b_exclui_item = Add<TButton>(this, "b_exclui_item",
                               {.Parent = PanelItens,
                                .Bounds = {172, 4, 80, 26},
                                .Caption = "Exclui",
                                .OnClick = Bind(this, &F::b_exclui_itemClick)});
  DBGridItens =
      Add<TDBGrid>(this, "DBGridItens",
                   {.Parent = TabSheetItens, .Align = alClient, .ReadOnly = true, .DataSource = &DS_Item_Entrada});
  SetColumns(DBGridItens, {
                              {.FieldName = "CODIGO_MATERIAL", .Title = "Material", .Width = 60},
                              {.FieldName = "NOME_MATERIAL", .Title = "Descrição", .Width = 260},
                              {.FieldName = "NOME_ALMOXARIFADO", .Title = "Almoxarifado", .Width = 160},
                              {.FieldName = "CODIGO_UNIDADE_MEDIDA", .Title = "Un.", .Width = 36},
                              {.FieldName = "QUANTIDADE", .Title = "Quantidade", .Width = 80},
                              {.FieldName = "VALOR_UNITARIO", .Title = "Valor Unitário", .Width = 90},
                              {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                          });

  PanelTributacao = Add<TPanel>(this, "PanelTributacao", {.Parent = TabSheetImpostos, .Align = alTop, .Height = 34});
  Label31 = Add<TLabel>(this, "Label31",
                        {.Parent = PanelTributacao, .Bounds = {8, 9, 110, 16}, .Caption = "Natureza Operação"});
  // A combo box despite its name. PreencheNaturezasTributacao fills it with the CFOPs of the note,
  // and a change of choice goes through Edit1Change to the description label, the grid and the
  // Processar button.
  Edit1 = Add<TComboBox>(
      this, "Edit1", {.Parent = PanelTributacao, .Bounds = {120, 5, 90, 22}, .OnChange = Bind(this, &F::Edit1Change)});
  Label32 = Add<TLabel>(this, "Label32", {.Parent = PanelTributacao, .Bounds = {218, 9, 420, 16}, .Caption = ""});
  b_gera_tributacao = Add<TButton>(this, "b_gera_tributacao",
                                   {.Parent = PanelTributacao,
                                    .Bounds = {646, 4, 90, 26},
                                    .Caption = "Processar",
                                    .Enabled = false,
                                    .OnClick = Bind(this, &F::b_gera_tributacaoClick)});
  DBGrid4 = Add<TDBGrid>(
      this, "DBGrid4",
      {.Parent = TabSheetImpostos, .Align = alClient, .ReadOnly = true, .DataSource = &ds_grid_tributacao});
  SetColumns(DBGrid4, {
                          {.FieldName = "TIPO_IMPOSTO", .Title = "Tipo Imposto", .Width = 80},
                          {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "Natureza", .Width = 60},
                          {.FieldName = "DESCRICAO_NATUREZA_OPERACAO", .Title = "Descrição", .Width = 200},
                          {.FieldName = "TRIBUTACAO", .Title = "Tipo", .Width = 90},
                          {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 100},
                          {.FieldName = "ALIQUOTA", .Title = "Alíquota", .Width = 70},
                          {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor Imposto", .Width = 100},
                          {.FieldName = "OBSERVACOES", .Title = "Observações", .Width = 160},
                      });

  PanelTitulos = Add<TPanel>(this, "PanelTitulos", {.Parent = TabSheetCusto, .Align = alTop, .Height = 34});
  b_add_titulo = Add<TButton>(this, "b_add_titulo",
                              {.Parent = PanelTitulos,
                               .Bounds = {4, 4, 80, 26},
                               .Caption = "Adiciona",
                               .OnClick = Bind(this, &F::b_add_tituloClick)});
  b_modifica_titulo = Add<TButton>(this, "b_modifica_titulo",
                                   {.Parent = PanelTitulos,
                                    .Bounds = {88, 4, 80, 26},
                                    .Caption = "Modifica",
                                    .OnClick = Bind(this, &F::b_modifica_tituloClick)});
  b_exclui_titulo = Add<TButton>(this, "b_exclui_titulo",
                                 {.Parent = PanelTitulos,
                                  .Bounds = {172, 4, 80, 26},
                                  .Caption = "Exclui",
                                  .OnClick = Bind(this, &F::b_exclui_tituloClick)});
  DBGridTitulos =
      Add<TDBGrid>(this, "DBGridTitulos",
                   {.Parent = TabSheetCusto, .Align = alClient, .ReadOnly = true, .DataSource = &DS_Titulo_Pagar});
  // The Valor column takes VALOR_TITULO and not VALOR, so a title linked to the note shows the
  // part counted for this note, while a title that carries the note's key shows its full value.
  SetColumns(DBGridTitulos, {
                                {.FieldName = "NUMERO_TITULO", .Title = "Título", .Width = 90},
                                {.FieldName = "ESPECIE", .Title = "Espécie", .Width = 50},
                                {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 80},
                                {.FieldName = "VALOR_TITULO", .Title = "Valor", .Width = 90},
                                {.FieldName = "VALOR_ABERTO", .Title = "Valor Aberto", .Width = 90},
                                {.FieldName = "DATA_BAIXA", .Title = "Baixa", .Width = 80},
                            });

  grdDivergencias =
      Add<TDBGrid>(this, "grdDivergencias",
                   {.Parent = TabSheetConferencia, .Align = alClient, .ReadOnly = true, .DataSource = &DS_Compra});
  SetColumns(grdDivergencias, {
                                  {.FieldName = "TIPO", .Title = "Tipo", .Width = 40},
                                  {.FieldName = "OCORRENCIA", .Title = "Ocorrência", .Width = 420},
                                  {.FieldName = "VALOR_A", .Title = "Valor A", .Width = 90},
                                  {.FieldName = "VALOR_B", .Title = "Valor B", .Width = 90},
                              });

  // Hidden until FormShow finds that the category calls for it. Its visibility also serves as the
  // condition for running the query behind it, both in FormShow and when the Conferência tab is
  // opened.
  GroupBoxRecepcaoFisica = Add<TGroupBox>(this, "GroupBoxRecepcaoFisica",
                                          {.Parent = TabSheetConferencia,
                                           .Align = alBottom,
                                           .Height = 190,
                                           .Caption = "Detalhes da Recepção Física",
                                           .Visible = false});
  GroupBoxResolucao = Add<TGroupBox>(
      this, "GroupBoxResolucao",
      {.Parent = GroupBoxRecepcaoFisica, .Align = alRight, .Width = 240, .Caption = "Resolução da Divergência"});
  // Shares its data source with the grid beside it, so COMO_RESOLVER follows the row selected
  // there.
  mmResolucaoDivergecia = Add<TDBMemo>(this, "mmResolucaoDivergecia",
                                       {.Parent = GroupBoxResolucao,
                                        .Align = alClient,
                                        .ReadOnly = true,
                                        .DataSource = &DS_DivergenciaRecepcaoFisica,
                                        .DataField = "COMO_RESOLVER"});
  cxGridDBRecepcaoFisica = Add<TDBGrid>(this, "cxGridDBRecepcaoFisica",
                                        {.Parent = GroupBoxRecepcaoFisica,
                                         .Align = alClient,
                                         .ReadOnly = true,
                                         .DataSource = &DS_DivergenciaRecepcaoFisica});
  SetColumns(cxGridDBRecepcaoFisica, {
                                         {.FieldName = "PRODUTO", .Title = "Produto", .Width = 170},
                                         {.FieldName = "TOLERANCIA_DESC", .Title = "Tolerância", .Width = 66},
                                         {.FieldName = "PESO_NOTA", .Title = "Nota Kg", .Width = 78},
                                         {.FieldName = "QTDE_NOTA", .Title = "Nota Pç", .Width = 56},
                                         {.FieldName = "PESO_RECEPCAO", .Title = "Recep. Kg", .Width = 78},
                                         {.FieldName = "QTDE_RECEPCAO", .Title = "Recep. Pç", .Width = 62},
                                         {.FieldName = "DIFERENCA_PESO", .Title = "Dif. Kg", .Width = 72},
                                         {.FieldName = "DIFERENCA_QTDE", .Title = "Dif. Pç", .Width = 52},
                                     });

  TimerSefaz = Add<TTimer>(this, "TimerSefaz");
  // Off until the key panel needs it. The interval is 6000 ms, so a result text put up by
  // ExecutaChaveSefaz, which restarts the timer, stays for about 6 seconds before TimerSefazTimer
  // clears it.
  TimerSefaz->SetEnabled(false);
  TimerSefaz->SetInterval(6000);
  TimerSefaz->OnTimer = Bind(this, &F::TimerSefazTimer);

  OnDestroy = Bind(this, &F::FormDestroy);
  FirstTabField = DBEdit1;
  PageControl1->SetActivePage(TabSheetDados);
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() {
  // The comparison keeps the destruction of one form from clearing the pointer to another that has
  // registered itself since.
  if (Instancia == this) Instancia = nullptr;
}

// Null before FormCreate has run and again after the form is destroyed, so callers must test it.
// ChamaNotaEntradaDetalheNovo creates a form in that case.
TF_Nota_Entrada_Detalhe_Novo* TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual() { return Instancia; }

void TF_Nota_Entrada_Detalhe_Novo::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  // From here on InstanciaAtual finds the form, and the next line makes it reachable through its
  // interface as well.
  Instancia = this;
  publicacao_ = std::make_unique<TPublicacao>(*this);
  // Created with a null owner, so no owner will free it; FormDestroy has to. The item form below
  // is requested without an owner too.
  F_Consulta_Divergencia_Detalhe = NewComponent<TF_Consulta_Divergencia_Detalhe>(static_cast<TComponent*>(nullptr));
  // The item form of the item subsystems, when this module has it.
  F_Nota_Entrada_Detalhe_Item_Novo =
      CriaEntrada("TF_Nota_Entrada_Detalhe_Item_Novo", {.Owner = nullptr, .Modal = false});
}

// Undoes FormCreate. Each pointer is tested, because the item form may not have been created, and
// set to null after Free so that a later test does not find a dead form. The publication is
// released here, while the members it refers to still exist.
void TF_Nota_Entrada_Detalhe_Novo::FormDestroy(TObject*) {
  if (F_Consulta_Divergencia_Detalhe) F_Consulta_Divergencia_Detalhe->Free();
  F_Consulta_Divergencia_Detalhe = nullptr;
  if (F_Nota_Entrada_Detalhe_Item_Novo) F_Nota_Entrada_Detalhe_Item_Novo->Free();
  F_Nota_Entrada_Detalhe_Item_Novo = nullptr;
  publicacao_.reset();
}

// The queries of this form take their key from here, so MainTable must be open and on the right
// note whenever an Abre method runs. A double holds whole numbers exactly up to 2^53, so a
// sequence number below that loses no digit.
double TF_Nota_Entrada_Detalhe_Novo::ChaveNota() const {
  return MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreItens() {
  Q_Item_Entrada.Close();
  Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Item_Entrada.Open();
  // Set after Open, and so after Q_Item_EntradaAfterOpen has run, which gives these three formats
  // the last word. A quantity of 12.5 keeps one decimal and 12 shows none; a unit value of 3.1
  // shows two decimals and may show up to six; a total of 7 shows two.
  Q_Item_Entrada.FieldByName("QUANTIDADE").DisplayFormat = "###,###,##0.####";
  Q_Item_Entrada.FieldByName("VALOR_UNITARIO").DisplayFormat = "###,###,##0.00####";
  Q_Item_Entrada.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterOpen(TDataSet& DataSet) {
  // The item form's edits show the item's amounts as the grids do: quantities, unit
  // values, amounts and rates in their formats, and without grouping while edited.
  FormataCamposSemFormato(DataSet);
}

void TF_Nota_Entrada_Detalhe_Novo::AbreOrdensCompraAnimais() {
  qryOrdCompAnimais.Close();
  qryOrdCompAnimais.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  qryOrdCompAnimais.Open();
}

// The two halves of the query do not overlap: a title with a row in VENCIMENTOS_NOTA is kept out
// of the first half even when it carries the note's key. It can come just from the second, with
// VALOR_PAGO as its value. A title of 1000 with 300 counted for this note therefore appears once,
// as 300.
void TF_Nota_Entrada_Detalhe_Novo::AbreTitulos() {
  Q_Titulo_Pagar.Close();
  Q_Titulo_Pagar.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Titulo_Pagar.Open();
  for (const char* campo : {"VALOR", "VALOR_TITULO", "VALOR_TOTAL", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
    Q_Titulo_Pagar.FieldByName(campo).DisplayFormat = "###,###,##0.00";
}

// No formats are set here, unlike in the other Abre methods: FormataValoresDivergencia, declared
// as AfterOpen, sets them each time the query opens.
void TF_Nota_Entrada_Detalhe_Novo::AbreDivergencias() {
  Q_Compra.Close();
  Q_Compra.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Compra.Open();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreRecepcaoFisica() {
  Q_DivergenciaRecepcaoFisica.Close();
  Q_DivergenciaRecepcaoFisica.ParamByName("P_SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_DivergenciaRecepcaoFisica.Open();
  // FieldByName needs each of these columns to exist, and they come from D.*, so the row type of
  // PPL_DIVERGENCIA_NOTA must keep their names. Weights show four decimals, PESO_SAIDA three and
  // piece counts two.
  for (const char* campo : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO",
                            "PESO_NF_COMPLEMENTO", "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"})
    Q_DivergenciaRecepcaoFisica.FieldByName(campo).DisplayFormat = "#,###,###,##0.0000";
  Q_DivergenciaRecepcaoFisica.FieldByName("PESO_SAIDA").DisplayFormat = "#,###,###,##0.000";
  for (const char* campo :
       {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO",
        "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"})
    Q_DivergenciaRecepcaoFisica.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
}

// ---------------------------------------------------------------- taxes

// The CFOP box lists the CFOPs of the note's tax lines, the first one chosen.
void TF_Nota_Entrada_Detalhe_Novo::PreencheNaturezasTributacao() {
  // q owns the query and n merely points to it, so q must stay in scope while the rows are read.
  // The key goes into the text through FormatFloat with "0", which writes plain digits: 12345.0
  // becomes 12345, with no decimal point to upset the SQL.
  std::unique_ptr<TQuery> q;
  TQuery* n = AbreConsulta(q,
                           "SELECT /*PRG #1754*/ DISTINCT CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
                           " WHERE CODIGO_NATUREZA_OPERACAO IS NOT NULL AND SEQUENCIAL_NOTA_ENTRADA = " +
                               FormatFloat("0", ChaveNota()) + "\n ORDER BY 1");
  TStringList naturezas;
  for (n->First(); !n->Eof(); n->Next()) naturezas.Add(n->FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
  Edit1->SetItems(naturezas);
  // Index -1 means no choice, for a note without CFOPs. Setting the index from code does not count
  // as a change by the user, so Edit1Change is called by hand to bring the label, the grid and the
  // button in line.
  Edit1->SetItemIndex(naturezas.Count() > 0 ? 0 : -1);
  Edit1Change(Edit1);
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1Change(TObject*) {
  // An empty box skips the lookup and gives a null description; a null, from here or from the
  // lookup, clears the label instead of leaving the name of the previous CFOP.
  const std::string cfop = Trim(Edit1->Text());
  const Variant nome = cfop.empty() ? Variant::Null()
                                    : BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "DESCRICAO", "CODIGO_NATUREZA_OPERACAO",
                                                 "", Variant(cfop));
  Label32->SetCaption(nome.IsNull() ? "" : nome.AsString());
  atualizaGridsTributacao();
}

// The CFOP works as a condition and not as a filter: the query is bound to the note and the
// freight flag, so each choice shows the same tax lines. "0" still loads the grid but leaves
// Processar off, while an empty box returns before the query is touched.
void TF_Nota_Entrada_Detalhe_Novo::atualizaGridsTributacao() {
  const std::string cfop = Trim(Edit1->Text());
  b_gera_tributacao->SetEnabled(!cfop.empty() && cfop != "0");
  if (cfop.empty()) return;
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Grid_Tributacao.ParamByName("FRETE").SetAsFloat(MainTable->FieldByName("EH_FRETE").AsFloat());
  Q_Grid_Tributacao.Open();
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    Q_Grid_Tributacao.FieldByName(campo).DisplayFormat = "#,###,###,##0.00";
  for (const char* campo : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
    Q_Grid_Tributacao.FieldByName(campo).DisplayFormat = "#,###,###,##0.0000";
}

// "Processar": the note saved, its automatic lines generated again from the items (typed
// lines stay).
void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick(TObject*) {
  // SalvaEEdita does nothing unless the note is in edit or insert, so the note is put into edit
  // first. The generation runs in the database and sees stored data, which is why the save comes
  // before it.
  if (!Editando(MainTable)) MainTable->Edit();
  SalvaEEdita();
  // The automatic lines go before new ones are generated, or they would stand twice. NVL makes a
  // line with a null ORIGEM count as automatic, so it is deleted too. This block has no COMMIT of
  // its own; the generating block after it ends with one.
  ExecutaBloco(
      "BEGIN\n DELETE /*PRG# 4488*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = "
      ":SEQUENCIAL_NOTA\n"
      "  AND NVL(ORIGEM, 'A') = 'A';\nEND;");
  ExecutaBloco("BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;");
  // The new lines may carry other CFOPs, so the box is filled again, which also reloads the grid.
  PreencheNaturezasTributacao();
}

// True when the entry date is on or after the configured start. The whole part of a date value is
// the day and the fraction the time, so floor compares by day: a start of 45000.75 and an entry of
// 45000.25 are the same day and give true. A missing start or entry date gives false.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNovaDevolucaoFinanceira() {
  const Variant inicio = RetornaConfig("INICIO_NOVA_DEV_FINANCEIRA");
  const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
  return !inicio.IsNull() && !entrada.IsNull() && std::floor(entrada.AsFloat()) >= std::floor(inicio.AsFloat());
}

// Runs a PL/SQL block on the current note. A block may have no parameter; one that has must name
// the note's key SEQUENCIAL_NOTA, as that is the single parameter bound here.
void TF_Nota_Entrada_Detalhe_Novo::ExecutaBloco(const std::string& Bloco) {
  std::unique_ptr<TQuery> q = NovaConsulta(Bloco);
  if (q->Params().Count() > 0) q->ParamByName("SEQUENCIAL_NOTA").SetAsFloat(ChaveNota());
  q->ExecSQL();
}

// Saves the note through the record form's save and puts it back into edit.
void TF_Nota_Entrada_Detalhe_Novo::SalvaEEdita() {
  // A note that is just being browsed is left as it is, neither saved nor put into edit. If the
  // save raises an exception, Edit below is not reached and the caller's remaining steps do not
  // run.
  if (!Editando(MainTable)) return;
  GravaNaTransacao();
  MainTable->Edit();
}

// ---------------------------------------------------------------- opening, saving, closing

void TF_Nota_Entrada_Detalhe_Novo::FormShow(TObject* Sender) {
  // ChamaNotaEntradaDetalheNovo reuses a live form, so these values may still belong to the note
  // shown before. The category's switches are read further down and some are set just when they
  // apply, which makes the reset necessary.
  v_credito_icms_ativo_permanente = 0;
  vObrigatorioTituloPagar = 0;
  vRealizaApontamentoRetornoNotaRemessa = 0;
  vNFE_Produtor_Rural.clear();
  contrato_despesa = 0;
  flag.clear();
  InsereDataVencimentoTitulo.clear();
  // Assigned before the base FormShow and on each showing. The lambda captures this, so it may be
  // called only while the form lives.
  OnCommit = [this](int op) { enviaReclassificacaoNota(op); };
  TF_DetailGrid2::FormShow(Sender);
  // True for an existing note, false for one being inserted. It is taken after the base FormShow
  // and used further on to choose the tab, to log a changed note number in B_GravaClick and to
  // keep the key panel for new notes.
  auxT = MainTable->State() != dsInsert;

  AbreItens();
  AbreTitulos();
  AbreDivergencias();
  AbreOrdensCompraAnimais();
  valida_ordem_compra_animais = true;
  // These four share the parameter name of the note's key. A query added to this list must use
  // that name too; those keyed by company, report id or another name are opened elsewhere.
  for (TQuery* q : {&Q_Ordem_Compra_Entregue, &Q_Total_Custo, &Q_BO, &Q_VerificaNotasReferenciadas}) {
    q->Close();
    q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    q->Open();
  }

  // A new note starts on its data; an edited one on the tab its caller chose.
  if (!auxT) PageControl1->SetActivePage(TabSheetDados);

  const bool recebida = MainTable->FieldByName("ORIGEM").AsString() == "R";
  for (TControl* c : std::initializer_list<TControl*>{b_add_titulo, b_modifica_titulo, b_exclui_titulo, Panel24,
                                                      b_add_item, b_exclui_item})
    c->SetEnabled(!recebida);
  DBGridTitulos->SetEnabled(true);

  // The category's switches.
  std::unique_ptr<TQuery> categoria;
  // categoria owns the query and c points into it, so both are used down to the test of
  // POSSUI_RECEPCAO_FISICA. A null switch counts as off, except ATUALIZA_ESTOQUE_ENTRADA, where
  // null means "S" and the stock is updated.
  TQuery* c =
      AbreConsulta(categoria,
                   "SELECT /*PRG #1754*/ NVL(OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR,\n"
                   "       NVL(REALIZAR_APONTAMENTO_RET_REM, 0) REALIZAR_APONTAMENTO_RET_REM,\n"
                   "       NVL(SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"
                   "       NVL(ATUALIZA_ESTOQUE_ENTRADA, 'S') ATUALIZA_ESTOQUE_ENTRADA,\n"
                   "       NVL(INFORMAR_QTDE_AUX_MOV_ESTOQUE, 0) INFORMAR_QTDE_AUX_MOV_ESTOQUE,\n"
                   "       NVL(NFE_PRODUTOR_RURAL, 0) NFE_PRODUTOR_RURAL, NVL(CONTRATO_DESPESA, 0) CONTRATO_DESPESA,\n"
                   "       NVL(POSSUI_RECEPCAO_FISICA, 0) POSSUI_RECEPCAO_FISICA\n"
                   "  FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = " +
                       std::to_string(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger()));
  if (!c->IsEmpty()) {
    vObrigatorioTituloPagar = static_cast<int>(c->FieldByName("OBRIGATORIO_TITULO_PAGAR").AsInteger());
    vRealizaApontamentoRetornoNotaRemessa = c->FieldByName("REALIZAR_APONTAMENTO_RET_REM").AsInteger() == 1 ? 1 : 0;
    solicita_boletim_ocorrencia = static_cast<int>(c->FieldByName("SOLICITAR_BOLETIM_OCORRENCIA").AsInteger());
    // "N" alone turns the stock update off; another value leaves it on. Without a category row the
    // else branch below sets 0 instead.
    Estoque = c->FieldByName("ATUALIZA_ESTOQUE_ENTRADA").AsString() == "N" ? 0 : 1;
    // The auxiliary quantity counts under calculation METODO_M alone, which the list form knows.
    // Without that form the test is false and the category's switch is ignored.
    const bool metodoM = F_Nota_Entrada_Novo && F_Nota_Entrada_Novo->vCalculoFaturamento() == "METODO_M";
    vInformarQtdeAuxMovEstoque =
        metodoM ? static_cast<int>(c->FieldByName("INFORMAR_QTDE_AUX_MOV_ESTOQUE").AsInteger()) : 0;
    if (c->FieldByName("NFE_PRODUTOR_RURAL").AsInteger() == 1) vNFE_Produtor_Rural = "1";
    contrato_despesa = static_cast<int>(c->FieldByName("CONTRATO_DESPESA").AsInteger());
  } else {
    // These members are not part of the reset at the top, so without this branch a note with no
    // category row would keep the values of the note shown before.
    solicita_boletim_ocorrencia = 0;
    Estoque = 0;
    vInformarQtdeAuxMovEstoque = 0;
  }
  FsolicitarBoletimOcorrencia = solicita_boletim_ocorrencia;
  // The return's report and its financial rule, and the comparison with the gate.
  GroupBox6->SetVisible(solicita_boletim_ocorrencia == 1);
  // The financial rule needs both the category's request for a report and an entry date on or
  // after the configured start. It sits inside GroupBox6, so it cannot show without that box.
  GRB_RegraFinanceira->SetVisible(solicita_boletim_ocorrencia == 1 && verificaNovaDevolucaoFinanceira());
  // IsEmpty is tested before the field is read, since there is no value to take when the category
  // was not found. Either condition is enough to show the comparison.
  GroupBoxRecepcaoFisica->SetVisible(solicita_boletim_ocorrencia == 1 ||
                                     (!c->IsEmpty() && c->FieldByName("POSSUI_RECEPCAO_FISICA").AsInteger() == 1));
  if (GroupBoxRecepcaoFisica->Visible()) AbreRecepcaoFisica();

  // The mask is worked out from the value in the current row, so it has to be set again for each
  // note. FindField gives null when the query lacks a column, and the mask is then skipped.
  for (const char* campo : {"CGC_FORNECEDOR", "CGC_CLIENTE"})
    if (TField* documento = MainTable->FindField(campo)) documento->EditMask = MascaraDocumento(documento->AsString());
  // The access key shows whole, its 44 digits in groups of four (typed as digits).
  if (TField* chave = MainTable->FindField("CHAVE_ACESSO_NFE")) chave->EditMask = MascaraChaveAcesso(chave->AsString());
  MainTable->DisableControls();
  MainTable->EnableControls();  // the edits show the documents through their masks

  const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
  // Keeps the number the note had on opening, for B_GravaClick to compare with. An inserted note
  // has no old number, which is why that comparison tests auxT first.
  if (MainTable->State() == dsEdit) numero_antigo = MainTable->FieldByName("NOTA_ENTRADA").AsFloat();
  habilitaDesabilitaCampos();
  ativaDesativaTela(!Fechada(situacao) && situacao != "O");
  // Locked and closable are separate questions. For "F" the screen is locked but the button stays
  // on and reads "Reabrir"; for "C", "R" and "O" the screen is locked and the button is off, so
  // those notes cannot be reopened from here.
  b_conferir_nota->SetEnabled(situacao != "C" && situacao != "R" && situacao != "O");
  FecharNota1->SetEnabled(b_conferir_nota->Enabled());

  // Forgets the key check of the previous note. With v_ChaveAcessoNfe empty, the first key typed
  // differs from the last one seen and is therefore queried.
  ErroChaveAcessoSefaz = "N";
  v_ChaveAcessoNfe.clear();
  ChaveSefaz.ErroChaveAcessoSefaz = "N";
  ChaveSefaz.SincronizaTecnoSpeed = 0;
  SBConsultaSEFAZ->SetEnabled(false);
  SBSinconizaSEFAZ->SetEnabled(false);
  // Comes after auxT is known and the controls are locked or unlocked, because the panel depends
  // on both.
  AtualizaPainelChave();
}

void TF_Nota_Entrada_Detalhe_Novo::B_GravaClick(TObject* Sender) {
  if (!Fechada(MainTable->FieldByName("SITUACAO").AsString())) {
    // Moving the focus makes the edit the user was in lose it, so that its text reaches the record
    // and its exit handler runs before the note is checked and saved.
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
    // Saving an open note also tries to close it, unless its divergences already have a write-off
    // date. The caption tells closing from reopening, so this text must stay equal to the one
    // ativaDesativaTela sets, ampersand included; with another text the note would be saved
    // without the attempt.
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled() &&
        b_conferir_nota->Caption() == "&Fechar Nota")
      b_conferir_notaClick(b_conferir_nota);
    // An existing note whose number differs from the one it was opened with leaves an audit entry:
    // opened as 100 and saved as 101, both numbers are logged with the user and the server's date.
    if (auxT && MainTable->FieldByName("NOTA_ENTRADA").AsFloat() != numero_antigo) {
      const std::string usuario = UsuarioBanco();
      GravaLogAuditoria("(Alteração) Numero Antigo da Nota: " + FormatFloat("0", numero_antigo) + " - " +
                            "Numero Novo da Nota: " + MainTable->FieldByName("NOTA_ENTRADA").AsString() +
                            " - Usuário: " + usuario + " - Data: " + FormatDateTime("dd/mm/yyyy", DataHoraServidor()),
                        "update", "F_Nota_Entrada_Detalhe");
    }
  }
  // Tested after the closing attempt, which may have left the note out of edit. Nothing is then
  // pending, so the form closes instead of calling the base save.
  if (!Editando(MainTable)) {
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::B_NovoClick(TObject* Sender) {
  if (!Fechada(MainTable->FieldByName("SITUACAO").AsString())) {
    // A disabled edit cannot take the focus, so it is enabled first. Moving the focus there makes
    // the edit just used hand its text to the record.
    DBEdit1->SetEnabled(true);
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (MainTable->FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull() && b_conferir_nota->Enabled() &&
        b_conferir_nota->Caption() == "&Fechar Nota")
      b_conferir_notaClick(b_conferir_nota);
    // The situation is read again because the closing attempt may have changed it. With
    // divergences the note goes back into edit and Abort stops the handler without a message, so
    // no new record is started over an unresolved note.
    if (ComDivergencias(MainTable->FieldByName("SITUACAO").AsString())) {
      if (!Editando(MainTable)) MainTable->Edit();
      Abort();
    }
  }
  // The screen may still be locked by a closed note, so it is unlocked for the new one. The next
  // line makes sure the base handler starts with MainTable in edit or insert.
  ativaDesativaTela(true);
  if (!Editando(MainTable)) MainTable->Edit();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Novo::FormClose(TObject* Sender, TCloseAction& Action) {
  if (ComDivergencias(MainTable->FieldByName("SITUACAO").AsString()) &&
      MessageDlg("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes) {
    // caNone keeps the form open, and the note returns to edit so that the user can go on. The
    // return leaves the datasets as they are.
    Action = caNone;
    if (!Editando(MainTable)) MainTable->Edit();
    return;
  }
  TF_DetailGrid2::FormClose(Sender, Action);
  Q_Item_Entrada.Close();
  // The base handler can change Action through the reference, so it is tested again: the list is
  // reloaded only if the form really closes.
  if (Action != caNone) {
    // The key is copied before Cancel and Close, as the field no longer holds it afterwards.
    // Closing and opening the query brings the stored rows into the list, and Locate returns to
    // the same note. A new note that was never saved has no row to return to.
    const Variant chave = MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
    if (Editando(MainTable)) MainTable->Cancel();
    MainTable->Close();
    MainTable->Open();
    if (!chave.IsNull()) MainTable->Locate("SEQUENCIAL_NOTA_ENTRADA", chave);
  }
  // Runs even when the base handler refused the close, so the timer stays off until the next key
  // query or panel update.
  TimerSefaz->SetEnabled(false);
}

// ---------------------------------------------------------------- locking

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status) {
  // The caption is more than a label: B_GravaClick and B_NovoClick read it to learn whether the
  // button would close or reopen the note.
  b_conferir_nota->SetCaption(status ? "&Fechar Nota" : "&Reabrir Nota");
  FecharNota1->SetCaption(status ? "Fechar Nota" : "Reabrir Nota");
  // The Impostos tab is not in this list, so its one button is set by hand below, with the same
  // CFOP condition as in atualizaGridsTributacao plus the lock.
  for (TWinControl* c : std::initializer_list<TWinControl*>{Panel1, TabSheetDados, PanelItens, DBGridItens,
                                                            PanelTitulos, DBGridTitulos, TabSheetConferencia})
    HabilitaControles(c, status);
  const std::string cfop = Trim(Edit1->Text());
  b_gera_tributacao->SetEnabled(status && !cfop.empty() && cfop != "0");
  // Has to follow the loop, which has just set the controls of PanelTitulos by status alone.
  if (status && v_credito_icms_ativo_permanente == 1)
    for (TControl* b : std::initializer_list<TControl*>{b_add_titulo, b_modifica_titulo, b_exclui_titulo})
      b->SetEnabled(false);
  Panel1->SetEnabled(status);
  if (!status) {
    // On a locked note the two modify buttons are turned on again after the loop, so its items and
    // titles can still be opened. For titles the exception of v_credito_icms_ativo_permanente
    // holds here too.
    b_modifica_item->SetEnabled(true);
    b_modifica_titulo->SetEnabled(v_credito_icms_ativo_permanente != 1);
  }
  const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
  // Depends on the situation and not on status: writing off divergences is offered in "V" alone,
  // whether the rest of the screen is locked or not.
  b_baixar->SetEnabled(situacao == "V");
  BaixarDivergncias1->SetEnabled(situacao == "V");
  // An imported note keeps what its document fixed: its header and the items' adding.
  if (MainTable->FieldByName("IMPORTADA").AsInteger() == 1) {
    // Done last, because with status true the loop above has turned these controls on.
    HabilitaControles(Panel24, false);
    b_add_item->SetEnabled(false);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos() {
  if (!Q_Item_Entrada.Active()) AbreItens();
  if (!Q_Titulo_Pagar.Active()) AbreTitulos();
  // Once the note has an item or a title, its number, series, supplier or customer and both dates
  // are frozen, since those rows were entered for that note. Removing the last item and title
  // frees them at the next call. Both datasets are opened first if needed, as IsEmpty has to be
  // asked of loaded rows.
  const bool temMovimento = !Q_Item_Entrada.IsEmpty() || !Q_Titulo_Pagar.IsEmpty();
  for (TDBEdit* e : {DBEdit4, DBEdit5, DBEdit1, DBEdit13, DBEdit14}) e->SetEnabled(!temMovimento);
  if (!temMovimento) DBEdit4->SetEnabled(MainTable->State() == dsInsert || DBEdit4->Enabled());
  // The dates are made read-only besides being disabled, so code that enables these edits later,
  // such as ativaDesativaTela, does not by itself make them editable.
  DBEdit13->SetReadOnly(temMovimento);
  DBEdit14->SetReadOnly(temMovimento);
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int Devolucao) {
  // Only 1 means a return from a customer; 0 and other values mean a supplier. The caption and the
  // three fields change together, so that the code, document and name shown belong to the same
  // party. MainTable needs both sets of columns.
  const bool cliente = Devolucao == 1;
  LabelFornecedor->SetCaption(cliente ? "Cliente" : "Fornecedor");
  DBEdit1->SetDataField(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");
  DBEdit11->SetDataField(cliente ? "CGC_CLIENTE" : "CGC_FORNECEDOR");
  DBEdit12->SetDataField(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_FORNECEDOR");
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change(TObject*) {
  TTabSheet* aba = PageControl1->ActivePage();
  // Read once, before a tab's steps may save the note, and used again for the lock at the end.
  const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
  if (aba == TabSheetItens) AbreItens();
  if (aba == TabSheetDados) habilitaDesabilitaCampos();
  if (aba == TabSheetImpostos) {
    // A note without tax lines gets them from its items.
    std::unique_ptr<TQuery> q;
    // The query only asks whether a tax line exists. Lines already there are left alone when the
    // tab is opened again; generating them anew is left to b_gera_tributacaoClick.
    if (AbreConsulta(q, "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                            FormatFloat("0", ChaveNota()))
            ->IsEmpty())
      ExecutaBloco(
          "BEGIN\n norva_mat.pkg_tributacao_entrada.gera_tributacao_item(:sequencial_nota);\n  COMMIT; \nEND;");
    PreencheNaturezasTributacao();
  }
  if (aba == TabSheetConferencia) {
    AbreDivergencias();
    if (GroupBoxRecepcaoFisica->Visible()) AbreRecepcaoFisica();
  }
  if (aba == TabSheetCusto) {
    // An open note in edit is saved before its titles are read, so the list reflects the stored
    // note. For one in "F" the save is skipped.
    if (situacao != "F") SalvaEEdita();
    AbreTitulos();
  }
  // Comes last, since the steps above enable and disable controls of their own and the lock must
  // be applied over them.
  ativaDesativaTela(!Fechada(situacao) && situacao != "O");
}

// ---------------------------------------------------------------- access key

void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer(TObject*) {
  // The timer keeps ticking after a result has been cleared, so ticks with nothing on screen leave
  // at once. The colour is put back because ExecutaChaveSefaz sets it for each result.
  if (!LblResultadoSefaz->Visible()) return;
  LblResultadoSefaz->SetCaption("");
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->Font()->SetColor(clWindowText);
}

// The model is tested first, which spares the lookup for documents other than "55". For those, the
// company's parameter decides, with a null counting as 0 and so as off.
bool TF_Nota_Entrada_Detalhe_Novo::consultaChaveAcessoAtiva() {
  if (MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").AsString() != "55") return false;
  return BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "NVL(CONSULTA_CHAVE_ACESSO_SEFAZ, 0)", "CODIGO_EMPRESA", "",
                    MainTable->FieldByName("CODIGO_EMPRESA").Value())
             .AsFloat() > 0;
}

// The query panel shows only for a note being entered whose company checks its keys.
void TF_Nota_Entrada_Detalhe_Novo::AtualizaPainelChave() {
  // A result belongs to the key it was asked for, so the old text goes and the timer stops before
  // it is decided whether the panel shows.
  LblResultadoSefaz->SetVisible(false);
  LblResultadoSefaz->SetCaption("");
  TimerSefaz->SetEnabled(false);
  const bool mostra = consultaChaveAcessoAtiva() && DBEdit_ChaveAcessoNFe->Enabled() && !auxT;
  PnConsultaChaveAcesso->SetVisible(mostra);
  if (mostra) TimerSefaz->SetEnabled(true);
}

// Runs one step of the key check, given as a member function pointer so that both buttons and the
// exit handler share the preparation and the display. The inputs are copied from the record on
// each call, since ChaveSefaz keeps its values between calls. A missing date is passed as 0.
void TF_Nota_Entrada_Detalhe_Novo::ExecutaChaveSefaz(void (TConsultaChaveAcesso::*Passo)()) {
  ChaveSefaz.Empresa = static_cast<int>(MainTable->FieldByName("CODIGO_EMPRESA").AsInteger());
  ChaveSefaz.Chave = MainTable->FieldByName("CHAVE_ACESSO_NFE").AsString();
  ChaveSefaz.DataEmissao =
      MainTable->FieldByName("DATA_EMISSAO").IsNull() ? 0 : MainTable->FieldByName("DATA_EMISSAO").AsFloat();
  ChaveSefaz.DataEntrada =
      MainTable->FieldByName("DATA_ENTRADA").IsNull() ? 0 : MainTable->FieldByName("DATA_ENTRADA").AsFloat();
  ChaveSefaz.StatusVisivel = false;
  // Stopped during the step so that a tick cannot clear the text in between. The display lambda
  // starts it again, which gives the new result its full interval.
  TimerSefaz->SetEnabled(false);
  auto mostra = [this] {
    ErroChaveAcessoSefaz = ChaveSefaz.ErroChaveAcessoSefaz;
    LblResultadoSefaz->SetCaption(ChaveSefaz.StatusTexto);
    LblResultadoSefaz->Font()->SetColor(ChaveSefaz.StatusCor);
    LblResultadoSefaz->SetVisible(ChaveSefaz.StatusVisivel);
    TimerSefaz->SetEnabled(true);
  };
  try {
    (ChaveSefaz.*Passo)();
  } catch (...) {
    // A failed step may have left a status and an error flag, so they are shown before the
    // exception goes on. Rethrowing also stops the code that called this method.
    mostra();
    throw;
  }
  mostra();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TObject*) {
  const std::string chave = Trim(MainTable->FieldByName("CHAVE_ACESSO_NFE").AsString());
  // An emptied key is not an error: the flag returns to "N" and no query is made.
  if (chave.empty()) {
    ErroChaveAcessoSefaz = "N";
    return;
  }
  SBSinconizaSEFAZ->SetEnabled(true);
  SBConsultaSEFAZ->SetEnabled(true);
  AtualizaPainelChave();
  // Leaving the field again with an unchanged key does not query again; a different key does. The
  // panel condition limits this to new notes of companies that have the check on.
  if (PnConsultaChaveAcesso->Visible() && chave != v_ChaveAcessoNfe) {
    ChaveSefaz.SincronizaTecnoSpeed = 0;
    // Remembered before the query, so a step that raises an exception is not repeated for the same
    // key each time the field is left. The user can still ask again with the buttons.
    v_ChaveAcessoNfe = chave;
    ExecutaChaveSefaz(&TConsultaChaveAcesso::consultaSituacaoSefaz);
  }
  // Also reached when the panel is hidden, so the last key seen is recorded even if it was not
  // queried.
  v_ChaveAcessoNfe = chave;
}

// "Consultar" synchronises first; "Sincronizar" only queries (as the buttons are wired).
void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TObject*) {
  ExecutaChaveSefaz(&TConsultaChaveAcesso::sincronizaManagerSefaz);
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TObject*) {
  ExecutaChaveSefaz(&TConsultaChaveAcesso::consultaSituacaoSefaz);
}

// ---------------------------------------------------------------- creation entry

TForm* ChamaNotaEntradaDetalheNovo(const TArgumentosChamada& Argumentos) {
  // The notes come from the list form's query, so without that form there is nothing to edit and
  // the caller gets null.
  if (!F_Nota_Entrada_Novo) return nullptr;
  TQuery& notas = F_Nota_Entrada_Novo->Q_Nota_Entrada();
  TF_Nota_Entrada_Detalhe_Novo* f = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual();
  if (!f) f = NewComponent<TF_Nota_Entrada_Detalhe_Novo>(Argumentos.Owner, notas);
  // Tipo chooses the operation. A value other than the three tested here starts none, and the form
  // is returned as it stands.
  if (Argumentos.Tipo == "NOVO") {
    // A reused form may still have these edits disabled from an earlier "ALTERA" call, so a new
    // note enables them again. It also starts on the supplier's fields, whatever the previous note
    // showed.
    for (TDBEdit* e : {f->DBEdit2, f->DBEdit13, f->DBEdit14}) e->SetEnabled(true);
    f->HabilitaFornecedorOuCliente(0);
    f->NovoRegistro(notas);
  } else if (Argumentos.Tipo == "ALTERA") {
    // The flags of the list are cleared only when the caller is the list form itself; with another
    // owner the cast gives null and they keep their values.
    if (auto* lista = dynamic_cast<TF_Nota_Entrada_Novo*>(Argumentos.Owner)) {
      lista->vNotaDivergente = false;
      lista->vAtualizaCustoMedio = false;
    }
    // On an existing note the company and the entry date are not to be changed. These settings,
    // the tab and the supplier or customer fields are put in place before AlteraRegistro takes
    // over.
    f->DBEdit2->SetEnabled(false);
    f->DBEdit14->SetEnabled(false);
    // FormShow moves to the data tab for a new note only, so this choice of the items tab holds
    // for an edited one.
    f->PageControl1->SetActivePage(f->TabSheetItens);
    f->HabilitaFornecedorOuCliente(static_cast<int>(notas.FieldByName("DEVOLUCAO").AsInteger()));
    f->AlteraRegistro(notas);
  } else if (Argumentos.Tipo == "EXCLUI") {
    f->ExcluiRegistro(notas);
  }
  return f;
}
