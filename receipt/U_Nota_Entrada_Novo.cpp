/*
 * Runs the list of goods-receipt notes and the two import pages beside it, received XML files and
 * batches of CT-e. The filter controls become parameters of Q_Nota_Entrada, and most commands take
 * the current row's key and company and open another form through the registry by name. FormCreate
 * publishes an interface through which other forms reach this one's queries, server settings and
 * batch values. Commands that change notes reopen the list, so keys are copied beforehand. Company
 * 0 stands for all companies, and the imports refuse it.
 */
#include "receipt/U_Nota_Entrada_Novo.h"

#include "receipt/nota_entrada_gravacao.h"

#include "framework/C_Login_Confirmacao.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/ordena_grid.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/erro_carregando_dll.h"
#include "core/print_exports.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/situation_colours.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/soap/base64.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"
#include "platform/xml/document.h"
#include "platform/xml/errors.h"
#include "platform/xml/node.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// Cuts the time off: a TDateTime counts days in its whole part and the time of day in its
// fraction, so 45000.75 becomes 45000.0.
TDateTime Dia(TDateTime valor) { return std::floor(valor); }

}  // namespace

// What the other subsystems read of the list (core/nota_entrada_lista.h).
class TF_Nota_Entrada_Novo::TPublicacao final : public INotaEntradaLista {
public:
  // Constructing the object publishes it as ::F_Nota_Entrada_Novo. f_ is declared ahead of
  // publicada_, so the reference to the form is bound before the object can be reached from
  // elsewhere. Most members hand out references or pointers to the form's own fields, not copies,
  // so what a caller writes through them changes the form.
  explicit TPublicacao(TF_Nota_Entrada_Novo& f) : f_(f), publicada_(::F_Nota_Entrada_Novo, this) {}
  TQuery& Q_Nota_Entrada() override { return f_.Q_Nota_Entrada; }
  TDataSource* DS_Nota_Entrada() override { return &f_.DS_Nota_Entrada; }
  TQuery& Q_ConfigNorva() override { return f_.Q_ConfigNorva; }
  TQuery& Q_Empresa() override { return f_.Q_Empresa; }
  TQuery& Q_ParametrosEDoc() override { return f_.Q_ParametrosEDoc; }
  std::string& vCalculoFaturamento() override { return f_.vCalculoFaturamento; }
  std::string& v_numero_titulo() override { return f_.v_numero_titulo; }
  // Answers nullptr until ConfiguraServidorXML has succeeded once. The pointer leads into the
  // form's optional, whose content a later call for another company replaces.
  const TServidorEDoc* ServidorXML() override { return f_.ServidorXML ? &*f_.ServidorXML : nullptr; }
  void FormShow(TObject* Sender) override { f_.FormShow(Sender); }
  double& id_propriedade() override { return f_.id_propriedade; }
  TRDprint* RDprint() override { return &f_.RDprint; }
  int utiliza_nfe() override { return f_.utiliza_nfe; }
  int tipo_ambiente() override { return f_.tipo_ambiente; }
  const TParametrosMultiCTe& ParametrosMultiCTe() override { return f_.ParametrosMultiCTe; }

private:
  TF_Nota_Entrada_Novo& f_;
  TPublicaFormulario<INotaEntradaLista> publicada_;
};

// Declares the queries and in-memory tables, then builds the pages, grids, buttons and menus in
// code. Parents are created before the controls that name them. No query is opened here; FormShow
// sets the parameters first.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  using F = TF_Nota_Entrada_Novo;
  SetName("F_Nota_Entrada_Novo");
  SetCaption("Notas Entrada");
  SetBounds(0, 0, 1340, 620);

  // Q_Nota_Entrada uses Upd_Nota_Entrada as its update object and works with cached updates: a
  // posted row stays pending in the dataset until the updates are applied or cancelled, which
  // b_imprime_notaClick relies on to drop leftovers.
  DeclaraGravacaoNotaEntrada(Upd_Nota_Entrada);

  // The columns from other tables that a title click sorts by are the note's own LISTA_ copies,
  // which the server keeps and indexes: a sorted first page does not join every note. The
  // allowed companies are one list read before the notes (an array), not a join the planner
  // could put first and run the notes' joins once per company; the NF-e's situation is read for
  // the fetched notes only, never by hashing every emitted NF-e, and so is whether the note is a
  // return (OFFSET 0 keeps that a probe of its index where the planner would hash every return).
  Declara(
      Q_Nota_Entrada,
      {.Sql =
           "SELECT /* PRG# 1753*/ N.*,\n"
           "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, F.UF UF_FORNECEDOR,\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, NVL(PF.CODIGO_PAIS, 55) CODIGO_PAIS,\n"
           "       N.LISTA_NOME_CATEGORIA NOME_CATEGORIA,\n"
           "       NVL(T.OBRIGATORIO_TITULO_PAGAR, 0) OBRIGATORIO_TITULO_PAGAR, NVL(T.LIVRO_FISCAL, 0) LIVRO_FISCAL,\n"
           "       NVL(T.CONTABILIZAR, 0) CONTABILIZAR, NVL(T.REALIZAR_APONTAMENTO_RET_REM, 0) "
           "REALIZAR_APONTAMENTO_RET_REM,\n"
           "       NVL(T.DEVOLUCAO, 0) DEVOLUCAO, T.FRETE EH_FRETE, T.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA,\n"
           "       T.REGISTRO_88_GRF, T.CREDITO_CIAP, T.IMPORTACAO, T.EXIGE_ORDEM_COMPRA_ANIMAIS,\n"
           "       T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.NOTA_COMPLEMENTO CATEGORIA_NOTA_COMPLEMENTO,\n"
           "       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
           "            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', "
           "'DIVERGÊNCIAS',\n"
           "                        'V', 'ADVERTÊNCIAS', 'FECHADA') END DESCRICAO_SITUACAO,\n"
           "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,\n"
           "       CASE WHEN F.CGC IS NULL THEN C.UF ELSE F.UF END UF_CLIENTE_FORNECEDOR,\n"
           "       N.LISTA_CODIGO_CLIENTE_FORNECEDOR CODIGO_CLIENTE_FORNECEDOR,\n"
           "       N.LISTA_NOME_CLIENTE_FORNECEDOR NOME_CLIENTE_FORNECEDOR,\n"
           "       (SELECT COUNT(*) FROM NORVA_MAT.ENTRADA_TRANSFERENCIA ET\n"
           "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
           "       I.DESCRICAO DESCRICAO_INDICE, TR.RAZAO_SOCIAL,\n"
           "       N.LISTA_CODIGO_MODELO_DOCUMENTO CODIGO_MODELO_DOCUMENTO,\n"
           "       NVL(M.DESCRICAO, MC.DESCRICAO) DESCRICAO_MODELO_DOCUMENTO,\n"
           "       N.LISTA_DESC_SITUACAO DESC_SITUACAO,\n"
           "       N.LISTA_DESC_FORMA_EMISSAO DESC_FORMA_EMISSAO,\n"
           "       N.LISTA_CRIACAO CRIACAO,\n"
           "       (SELECT NF.SITUACAO FROM NORVA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL) "
           "SITUACAO_NFE,\n"
           "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
           "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
           "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
           "       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
           "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) "
           "DEDUZ_FECP_BASE_COFINS,\n"
           "       NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
           "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA_ENTRADA = "
           "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
           "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE\n"
           "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
           "  LEFT JOIN NORVA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
           "  LEFT JOIN NORVA_FIS.PAIS PF ON PF.ID_PAIS = EF.ID_PAIS\n"
           "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
           "  LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
           " WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
           "   AND (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
           "   AND N.CODIGO_EMPRESA = ANY (ARRAY(SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS))\n"
           "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
           "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
           "                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA OFFSET 0)\n"
           "   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:DIVERGENTE = 'S' AND N.SITUACAO IN ('D', 'L', 'O'))\n"
           "        OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V') OR (:CANCELADA = 'S' AND N.SITUACAO = 'C')\n"
           "        OR (:DENEGADA = 'S' AND N.SITUACAO = 'R')\n"
           "        OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
           "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
           "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
           "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
           "                      AND UPPER(CU.USERNAME) = USER))\n"
           "   AND (:SEQUENCIAL_NOTA_ENTRADA = 0 OR N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)\n"
           "   AND (:ELIMINAR_FILTRO_DATA = 1 OR :SEQUENCIAL_NOTA_ENTRADA <> 0\n"
           "        OR N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL)",
       .CachedUpdates = true,
       .Update = &Upd_Nota_Entrada,
       .AfterOpen = Bind(this, &F::Q_Nota_EntradaAfterOpen),
       .AfterInsert = Bind(this, &F::Q_Nota_EntradaAfterInsert),
       .BeforePost = Bind(this, &F::Q_Nota_EntradaBeforePost),
       .AfterPost = Bind(this, &F::Q_Nota_EntradaAfterPost),
       .BeforeDelete = Bind(this, &F::Q_Nota_EntradaBeforeDelete)});

  // The permitted companies plus a row with code 0 for all of them. Company 3 reads as "(03) " and
  // its name. PreencheEmpresas copies the rows in this order, and the combo's positions depend on
  // it.
  Declara(
      Q_Empresa,
      {.Sql =
           "SELECT /*PRG #1753*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM (\n"
           "  SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
           "    FROM NORVA_FIS.EMPRESA E WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
           "  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X\n"
           " ORDER BY RAZAO_SOCIAL"});
  Declara(Q_ConfigNorva, {.Sql = "SELECT /*PRG #1753*/ CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO, IMPRIME_NOTA_ENTRADA "
                                 "FROM NORVA.CONFIG_NORVA"});
  Declara(Q_NotaEntradaParametro,
          {.Sql = "SELECT /*PRG #1753*/ MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  Declara(
      qryFluxoEntrada,
      {.Sql = "SELECT /*PRG #1753*/ FLUXO_ENTRADA FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The outer joins keep the company's row even when it has no NF-e parameters. Its host and port
  // are then null, and ConfiguraServidorXML refuses the company with a message.
  Declara(
      Q_ParametrosEDoc,
      {.Sql =
           "SELECT /*PRG #1753*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,\n"
           "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.IDENTIFICACAO_AMBIENTE_NFE,\n"
           "       NORVA.SO_NUMERO(E.CGC) CNPJ, ES.FUSO_HORARIO, E.UF\n"
           "  FROM NORVA_FIS.EMPRESA E\n"
           "  LEFT JOIN NORVA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
           "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = E.UF\n"
           " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Opened once per situation box in FormShow, to give its caption and colour.
  Declara(SP_DESCRICAO_SITUACAO_TELAS,
          {.Sql = "SELECT SITUACAO, COR_LABEL FROM NORVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO)"});

  // The documents issued to the chosen company in the period, with the state of each. Characters
  // 21 and 22 of an access key hold the document model, so 57 there marks a CT-e. The latest event
  // is the history row with the highest id. The upper limit is "before DATA_FINAL + 1", so a
  // document issued at 23:59 on the last day is still included. NOTA_ENTRADA is filled when this
  // company already has a note with the key.
  Declara(
      Q_XMLRecebidos,
      {.Sql =
           "SELECT /*PRG #1753*/ X.CHAVE, DECODE(SUBSTR(X.CHAVE, 21, 2), '57', 'CTe', 'NFe') ESPECIE, "
           "X.CNPJ_EMITENTE,\n"
           "       X.NOME_EMITENTE, X.DATA_EMISSAO, X.VALOR,\n"
           "       DECODE(X.SITUACAO_SEFAZ, '1', 'Autorizada', '2', 'Denegada', '3', 'Cancelada', '') SITUACAO_SEFAZ,\n"
           "       (SELECT CASE H.EVENTO WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da "
           "Operação'\n"
           "                             WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação'\n"
           "                             WHEN '3' THEN 'Desconhecimento' WHEN 'DO' THEN 'Desconhecimento'\n"
           "                             WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não "
           "Realizada'\n"
           "                             WHEN 'X' THEN 'Desacordo' END\n"
           "          FROM NORVA_NFE.HISTORICO_MANIFESTO H\n"
           "         WHERE H.ID_HISTORICO_MANIFESTO = (SELECT MAX(H2.ID_HISTORICO_MANIFESTO)\n"
           "                                             FROM NORVA_NFE.HISTORICO_MANIFESTO H2\n"
           "                                            WHERE H2.CHAVE_ACESSO = X.CHAVE)) ULTIMO_EVENTO,\n"
           "       CASE WHEN X.ARQUIVO_XML IS NULL THEN 'Não' ELSE 'Sim' END POSSUI_XML,\n"
           "       (SELECT MAX(N.NOTA_ENTRADA) FROM NORVA_MAT.NOTA_ENTRADA N\n"
           "         WHERE N.CHAVE_ACESSO_NFE = X.CHAVE AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA) NOTA_ENTRADA\n"
           "  FROM NORVA_FIS.MDE_XMLNFE X\n"
           " WHERE X.CNPJ_DESTINATARIO = (SELECT NORVA.SO_NUMERO(E.CGC) FROM NORVA_FIS.EMPRESA E\n"
           "                               WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
           "   AND X.DATA_EMISSAO >= :DATA_INICIAL AND X.DATA_EMISSAO < :DATA_FINAL + 1\n"
           " ORDER BY X.DATA_EMISSAO, X.CHAVE"});
  // The grid shows this table, which has no SQL behind it, so ticking MARCADO does not touch the
  // database. Apart from MARCADO, its field names match the columns of Q_XMLRecebidos, because
  // btnPesquisarXMLClick copies them by name.
  AddFields(M_XMLRecebidos,
            {
                {.Name = "MARCADO", .Type = ftInteger, .DisplayLabel = "Sel."},
                {.Name = "ESPECIE", .Type = ftString, .Size = 3, .DisplayLabel = "Esp."},
                {.Name = "CHAVE", .Type = ftString, .Size = 44, .DisplayLabel = "Chave de Acesso"},
                {.Name = "CNPJ_EMITENTE", .Type = ftString, .Size = 14, .DisplayLabel = "CNPJ Emitente"},
                {.Name = "NOME_EMITENTE", .Type = ftString, .Size = 100, .DisplayLabel = "Emitente"},
                {.Name = "DATA_EMISSAO", .Type = ftDateTime, .DisplayLabel = "Emissão", .DisplayFormat = "dd/mm/yyyy"},
                {.Name = "VALOR", .Type = ftFloat, .DisplayLabel = "Valor", .DisplayFormat = "###,###,##0.00"},
                {.Name = "SITUACAO_SEFAZ", .Type = ftString, .Size = 20, .DisplayLabel = "Situação SEFAZ"},
                {.Name = "ULTIMO_EVENTO", .Type = ftString, .Size = 40, .DisplayLabel = "Último Evento MDe"},
                {.Name = "POSSUI_XML", .Type = ftString, .Size = 3, .DisplayLabel = "XML"},
                {.Name = "NOTA_ENTRADA", .Type = ftFloat, .DisplayLabel = "Nota"},
            });
  // ARQUIVO has no grid column, yet the import needs it to load the file again. RESULTADO doubles
  // as the state of the row: while it is empty the file is waiting to be imported.
  AddFields(M_MultiCTe, {
                            {.Name = "ARQUIVO", .Type = ftString, .Size = 500, .DisplayLabel = "Arquivo"},
                            {.Name = "CHAVE", .Type = ftString, .Size = 44, .DisplayLabel = "Chave de Acesso"},
                            {.Name = "NUMERO", .Type = ftString, .Size = 20, .DisplayLabel = "Número"},
                            {.Name = "EMITENTE", .Type = ftString, .Size = 100, .DisplayLabel = "Emitente"},
                            {.Name = "EMISSAO", .Type = ftString, .Size = 30, .DisplayLabel = "Emissão"},
                            {.Name = "VALOR", .Type = ftString, .Size = 20, .DisplayLabel = "Valor"},
                            {.Name = "VERSAO", .Type = ftString, .Size = 10, .DisplayLabel = "Versão"},
                            {.Name = "RESULTADO", .Type = ftString, .Size = 500, .DisplayLabel = "Resultado"},
                        });
  // SUCESSO is hidden and gives grdResultadoDrawColumnCell the colour of the line.
  AddFields(M_Resultado, {
                             {.Name = "CHAVE", .Type = ftString, .Size = 44, .DisplayLabel = "Chave"},
                             {.Name = "RESULTADO", .Type = ftString, .Size = 500, .DisplayLabel = "Resultado"},
                             {.Name = "SUCESSO", .Type = ftInteger, .Visible = false},
                         });

  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  TabSheetNotas = Add<TTabSheet>(this, "TabSheetNotas", {.Parent = PageControl1, .Caption = "Notas"});
  TabSheetXML = Add<TTabSheet>(this, "TabSheetXML", {.Parent = PageControl1, .Caption = "XML Recebidos"});
  TabSheetMultiCTe = Add<TTabSheet>(this, "TabSheetMultiCTe", {.Parent = PageControl1, .Caption = "Multi CT-e"});
  TabSheetNotas->SetPageControl(PageControl1);
  TabSheetXML->SetPageControl(PageControl1);
  TabSheetMultiCTe->SetPageControl(PageControl1);
  PageControl1->SetActivePage(TabSheetNotas);

  PanelXML = Add<TPanel>(this, "PanelXML", {.Parent = TabSheetXML, .Align = alTop, .Height = 62});
  LabelEmissaoXML =
      Add<TLabel>(this, "LabelEmissaoXML", {.Parent = PanelXML, .Bounds = {8, 8, 60, 16}, .Caption = "Emissão"});
  DataInicialXMLEd = Add<TDateEdit>(this, "DataInicialXMLEd", {.Parent = PanelXML, .Bounds = {8, 26, 100, 24}});
  DataFinalXMLEd = Add<TDateEdit>(this, "DataFinalXMLEd", {.Parent = PanelXML, .Bounds = {114, 26, 100, 24}});
  btnPesquisarXML = Add<TButton>(this, "btnPesquisarXML",
                                 {.Parent = PanelXML,
                                  .Bounds = {222, 22, 90, 28},
                                  .Caption = "&Pesquisar",
                                  .OnClick = Bind(this, &F::btnPesquisarXMLClick)});
  btnImportarXML = Add<TButton>(this, "btnImportarXML",
                                {.Parent = PanelXML,
                                 .Bounds = {318, 22, 90, 28},
                                 .Caption = "&Importar",
                                 .OnClick = Bind(this, &F::btnImportarXMLClick)});
  btnManifestar = Add<TButton>(this, "btnManifestar",
                               {.Parent = PanelXML,
                                .Bounds = {414, 22, 90, 28},
                                .Caption = "&Manifestar",
                                .OnClick = Bind(this, &F::btnManifestarClick)});
  btnHistoricoXML = Add<TButton>(this, "btnHistoricoXML",
                                 {.Parent = PanelXML,
                                  .Bounds = {510, 22, 90, 28},
                                  .Caption = "&Histórico",
                                  .OnClick = Bind(this, &F::btnHistoricoXMLClick)});
  btnSelecionarTodos = Add<TButton>(this, "btnSelecionarTodos",
                                    {.Parent = PanelXML,
                                     .Bounds = {620, 22, 110, 28},
                                     .Caption = "Selecionar Todos",
                                     .OnClick = Bind(this, &F::btnSelecionarTodosClick)});
  btnDesmarcarTodos = Add<TButton>(this, "btnDesmarcarTodos",
                                   {.Parent = PanelXML,
                                    .Bounds = {736, 22, 110, 28},
                                    .Caption = "Desmarcar Todos",
                                    .OnClick = Bind(this, &F::btnDesmarcarTodosClick)});
  pnlResultado = Add<TPanel>(this, "pnlResultado", {.Parent = TabSheetXML, .Align = alBottom, .Height = 120});
  grdResultado = Add<TDBGrid>(this, "grdResultado",
                              {.Parent = pnlResultado,
                               .Align = alClient,
                               .ReadOnly = true,
                               .DataSource = &DS_Resultado,
                               .OnDrawColumnCell = Bind(this, &F::grdResultadoDrawColumnCell)});
  SetColumns(grdResultado, {{.FieldName = "CHAVE", .Title = "Chave", .Width = 320},
                            {.FieldName = "RESULTADO", .Title = "Resultado", .Width = 600}});
  grdXML = Add<TDBGrid>(this, "grdXML",
                        {.Parent = TabSheetXML,
                         .Align = alClient,
                         .ReadOnly = true,
                         .DataSource = &DS_XMLRecebidos,
                         .OnDblClick = Bind(this, &F::grdXMLDblClick)});
  // The grid is read-only, so the check box shows the mark and does not edit it; the mark changes
  // by a double click on the row or by the two buttons that mark or clear all rows.
  SetColumns(grdXML, {
                         {.FieldName = "MARCADO",
                          .Title = "Sel.",
                          .Width = 32,
                          .Editor = ceCheckBox,
                          .ValueChecked = "1",
                          .ValueUnchecked = "0"},
                         {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40},
                         {.FieldName = "CHAVE", .Title = "Chave de Acesso", .Width = 320},
                         {.FieldName = "NOME_EMITENTE", .Title = "Emitente", .Width = 230},
                         {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 76},
                         {.FieldName = "VALOR", .Title = "Valor", .Width = 90},
                         {.FieldName = "SITUACAO_SEFAZ", .Title = "Situação SEFAZ", .Width = 90},
                         {.FieldName = "ULTIMO_EVENTO", .Title = "Último Evento MDe", .Width = 150},
                         {.FieldName = "POSSUI_XML", .Title = "XML", .Width = 36},
                         {.FieldName = "NOTA_ENTRADA", .Title = "Nota", .Width = 70},
                     });

  PanelMultiCTe = Add<TPanel>(this, "PanelMultiCTe", {.Parent = TabSheetMultiCTe, .Align = alTop, .Height = 62});
  LabelCategoria = Add<TLabel>(this, "LabelCategoria",
                               {.Parent = PanelMultiCTe, .Bounds = {8, 8, 120, 16}, .Caption = "Categoria de Entrada"});
  edtCategoriaEntrada = Add<TEdit>(this, "edtCategoriaEntrada", {.Parent = PanelMultiCTe, .Bounds = {8, 26, 96, 24}});
  btnCategoriaEntrada = Add<TButton>(this, "btnCategoriaEntrada",
                                     {.Parent = PanelMultiCTe,
                                      .Bounds = {104, 26, 24, 24},
                                      .Caption = "...",
                                      .Hint = "Pesquisa a categoria de entrada (F3)",
                                      .OnClick = Bind(this, &F::btnCategoriaEntradaClick)});
  LabelContaContabil = Add<TLabel>(this, "LabelContaContabil",
                                   {.Parent = PanelMultiCTe, .Bounds = {136, 8, 120, 16}, .Caption = "Conta Contábil"});
  edtContaContabil = Add<TEdit>(this, "edtContaContabil", {.Parent = PanelMultiCTe, .Bounds = {136, 26, 96, 24}});
  btnContaContabil = Add<TButton>(this, "btnContaContabil",
                                  {.Parent = PanelMultiCTe,
                                   .Bounds = {232, 26, 24, 24},
                                   .Caption = "...",
                                   .Hint = "Pesquisa a conta contábil (F3)",
                                   .OnClick = Bind(this, &F::btnContaContabilClick)});
  LabelObjetoCusto = Add<TLabel>(this, "LabelObjetoCusto",
                                 {.Parent = PanelMultiCTe, .Bounds = {264, 8, 120, 16}, .Caption = "Objeto de Custo"});
  edtObjetoCusto = Add<TEdit>(this, "edtObjetoCusto", {.Parent = PanelMultiCTe, .Bounds = {264, 26, 96, 24}});
  btnObjetoCusto = Add<TButton>(this, "btnObjetoCusto",
                                {.Parent = PanelMultiCTe,
                                 .Bounds = {360, 26, 24, 24},
                                 .Caption = "...",
                                 .Hint = "Pesquisa o objeto de custo (F3)",
                                 .OnClick = Bind(this, &F::btnObjetoCustoClick)});
  btnSelecionarCTe = Add<TButton>(this, "btnSelecionarCTe",
                                  {.Parent = PanelMultiCTe,
                                   .Bounds = {400, 22, 110, 28},
                                   .Caption = "&Selecionar CT-e",
                                   .OnClick = Bind(this, &F::btnSelecionarCTeClick)});
  btnImportarCTe = Add<TButton>(this, "btnImportarCTe",
                                {.Parent = PanelMultiCTe,
                                 .Bounds = {516, 22, 110, 28},
                                 .Caption = "&Importar CT-e",
                                 .OnClick = Bind(this, &F::btnImportarCTeClick)});
  grdMultiCTe =
      Add<TDBGrid>(this, "grdMultiCTe",
                   {.Parent = TabSheetMultiCTe, .Align = alClient, .ReadOnly = true, .DataSource = &DS_MultiCTe});
  SetColumns(grdMultiCTe, {
                              {.FieldName = "CHAVE", .Title = "Chave de Acesso", .Width = 320},
                              {.FieldName = "NUMERO", .Title = "Número", .Width = 70},
                              {.FieldName = "EMITENTE", .Title = "Emitente", .Width = 200},
                              {.FieldName = "EMISSAO", .Title = "Emissão", .Width = 150},
                              {.FieldName = "VALOR", .Title = "Valor", .Width = 80},
                              {.FieldName = "VERSAO", .Title = "Versão", .Width = 50},
                              {.FieldName = "RESULTADO", .Title = "Resultado", .Width = 300},
                          });
  OpenDialogCTe = Add<TOpenDialog>(this, "OpenDialogCTe");
  OpenDialogCTe->SetFilter("xml|*.xml");
  // Several files can be picked at once; btnSelecionarCTeClick lists them one by one.
  OpenDialogCTe->Options.Include(ofAllowMultiSelect);

  PanelFiltro = Add<TPanel>(this, "PanelFiltro", {.Parent = TabSheetNotas, .Align = alTop, .Height = 62});
  LabelEmpresa =
      Add<TLabel>(this, "LabelEmpresa", {.Parent = PanelFiltro, .Bounds = {8, 8, 50, 16}, .Caption = "Empresa"});
  // Any change of the selection runs Combo_EmpresaCloseUp, so the notes follow the company without
  // a click on the execute button. The date and situation controls below have no such link and
  // wait for it, apart from the date box, which just switches the date fields.
  Combo_Empresa = Add<TComboBox>(this, "Combo_Empresa",
                                 {.Parent = PanelFiltro,
                                  .Bounds = {8, 26, 300, 24},
                                  .Style = csDropDownList,
                                  .OnChange = Bind(this, &F::Combo_EmpresaCloseUp)});
  CheckBox6 = Add<TCheckBox>(this, "CheckBox6",
                             {.Parent = PanelFiltro,
                              .Bounds = {320, 6, 80, 18},
                              .Caption = "Entrada",
                              .OnClick = Bind(this, &F::CheckBox6Click)});
  DataInicialEd = Add<TDateEdit>(this, "DataInicialEd", {.Parent = PanelFiltro, .Bounds = {320, 26, 100, 24}});
  DataFinalEd = Add<TDateEdit>(this, "DataFinalEd", {.Parent = PanelFiltro, .Bounds = {426, 26, 100, 24}});
  CkbAbertas =
      Add<TCheckBox>(this, "CkbAbertas", {.Parent = PanelFiltro, .Bounds = {540, 6, 110, 18}, .Caption = "Abertas"});
  CkbAdvertencia = Add<TCheckBox>(this, "CkbAdvertencia",
                                  {.Parent = PanelFiltro, .Bounds = {540, 24, 110, 18}, .Caption = "Advertências"});
  CkbDivergentes = Add<TCheckBox>(this, "CkbDivergentes",
                                  {.Parent = PanelFiltro, .Bounds = {540, 42, 110, 18}, .Caption = "Divergentes"});
  CkbCanceladas = Add<TCheckBox>(this, "CkbCanceladas",
                                 {.Parent = PanelFiltro, .Bounds = {656, 6, 110, 18}, .Caption = "Canceladas"});
  CkbDenegadas = Add<TCheckBox>(this, "CkbDenegadas",
                                {.Parent = PanelFiltro, .Bounds = {656, 24, 110, 18}, .Caption = "Denegadas"});
  CkbFechadas =
      Add<TCheckBox>(this, "CkbFechadas", {.Parent = PanelFiltro, .Bounds = {656, 42, 110, 18}, .Caption = "Fechadas"});
  for (TCheckBox* caixa :
       {CheckBox6, CkbAbertas, CkbAdvertencia, CkbDivergentes, CkbCanceladas, CkbDenegadas, CkbFechadas})
    caixa->SetChecked(true);
  b_executa = Add<TButton>(this, "b_executa",
                           {.Parent = PanelFiltro,
                            .Bounds = {780, 22, 90, 28},
                            .Caption = "E&xecuta",
                            .Hint = "Executa a consulta (F9)",
                            .OnClick = Bind(this, &F::b_executaClick)});

  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Parent = TabSheetNotas,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .OnDblClick = Bind(this, &F::B_AlteraClick),
                          .OnTitleClick = Bind(this, &F::DBGrid1TitleClick),
                          .OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell)});
  SetColumns(DBGrid1, {
                          {.FieldName = "CODIGO_EMPRESA", .Title = "Emp.", .Width = 36},
                          {.FieldName = "CODIGO_MODELO_DOCUMENTO", .Title = "Mod.", .Width = 36},
                          {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40},
                          {.FieldName = "SERIE", .Title = "Série", .Width = 40},
                          {.FieldName = "NOTA_ENTRADA", .Title = "Documento", .Width = 76},
                          {.FieldName = "DESC_SITUACAO", .Title = "Situação", .Width = 90},
                          {.FieldName = "DESC_FORMA_EMISSAO", .Title = "Modo", .Width = 60},
                          {.FieldName = "NOME_CATEGORIA", .Title = "Categoria", .Width = 240},
                          {.FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Title = "Remetente", .Width = 64},
                          {.FieldName = "NOME_CLIENTE_FORNECEDOR", .Title = "Razão Social", .Width = 270},
                          {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 76},
                          {.FieldName = "DATA_ENTRADA", .Title = "Entrada", .Width = 76},
                          {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                          {.FieldName = "CRIACAO", .Title = "Criação", .Width = 120},
                      });

  // The toolbar buttons and the menu items below share their handlers, so a guard written in a
  // handler covers both routes. Left starts the row seven button widths in.
  AddToolButtons(this, ToolBar1, {.Width = 96, .Height = 38, .Left = 7 * LarguraBotao},
                 {
                     {&BtneDoc, "BtneDoc", "e&Doc", Bind(this, &F::BtneDocClick)},
                     {&b_imprime_nota, "b_imprime_nota", "&Imprime Nota", Bind(this, &F::b_imprime_notaClick)},
                     {&b_recibo, "b_recibo", "&Recibo", Bind(this, &F::b_reciboClick)},
                     {&BtnImprime1, "BtnImprime1", "Re&latório Nota", Bind(this, &F::BtnImprime1Click)},
                     {&btnExportarXML, "btnExportarXML", "Exportar XML", Bind(this, &F::btnExportarXMLClick)},
                     {&btnHistoricoMDe, "btnHistoricoMDe", "Histórico MDe", Bind(this, &F::btnHistoricoMDeClick)},
                     {&btnCancelaNota, "btnCancelaNota", "Cancela Nota", Bind(this, &F::btnCancelaNotaClick)},
                 });
  AddMenuItems(
      this, PopupMenu1->Items(),
      {
          {&N2, "N2", "-"},
          {&ExecutaConsulta1, "ExecutaConsulta1", "Executa Consulta", "F9", Bind(this, &F::ExecutaConsulta1Click)},
          {&eDoc1, "eDoc1", "eDoc", "", Bind(this, &F::BtneDocClick)},
          {&ImprimeNota1, "ImprimeNota1", "Imprime Nota", "", Bind(this, &F::b_imprime_notaClick)},
          {&Recibo1, "Recibo1", "Recibo", "", Bind(this, &F::b_reciboClick)},
          {&RelatorioNota1, "RelatorioNota1", "Relatório Nota", "", Bind(this, &F::BtnImprime1Click)},
          {&ExportarXML1, "ExportarXML1", "Exportar XML", "", Bind(this, &F::btnExportarXMLClick)},
          {&HistoricoMDe1, "HistoricoMDe1", "Histórico MDe", "", Bind(this, &F::btnHistoricoMDeClick)},
          {&CancelaNota1, "CancelaNota1", "Cancela Nota", "", Bind(this, &F::btnCancelaNotaClick)},
      });
  // The listing print of the base stays reachable through the filter; its button is hidden.
  B_Print->SetVisible(false);
  Imprime1->SetVisible(false);
  PrintDialog1 = Add<TPrintDialog>(this, "PrintDialog1");

  // Tells the inherited part of the form which dataset and which grid it works on.
  MainTable = &Q_Nota_Entrada;
  Grid = DBGrid1;
}

// Removes the published object while the queries it refers to still exist, since a destructor's
// body runs before the members are destroyed.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo() { delete publicacao_; }

// Decides whether this screen may be used, and if so publishes it and creates the entry form and
// the XML data form. The publication comes first, so the interface is already in place while those
// two forms are being constructed.
void TF_Nota_Entrada_Novo::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  vAtivaCadNotaEntrada = true;
  // Only 0 turns the unified screens off; any other value, an empty one included, lets them
  // open (2 opens both generations).
  const Variant ativa = RetornaConfig("ATIVA_NOTA_ENTRADA_UNIFICADA");
  if (!ativa.IsNull() && ativa.AsFloat() == 0) {
    vAtivaCadNotaEntrada = false;
    MessageDlg(
        "É necessário configurar o sistema para ativar a utilização da tela! Ative o parâmetro \"Ativa Nota "
        "de Entrada Unificada\" nas Configurações do Sistema!\" ",
        mtError, {mbOK});
    // Closing is posted instead of done here, so that the form finishes its creation first. Until
    // then vAtivaCadNotaEntrada, now false, makes FormShow and FormDestroy return at once.
    Application->Post(this, [this] { Close(); });
    return;
  }
  publicacao_ = new TPublicacao(*this);
  const TArgumentosChamada dono{.Owner = this, .Modal = false};
  // Both forms are created without being shown modally and have this form as owner.
  F_Nota_Entrada_Detalhe_Novo = CriaEntrada("TF_Nota_Entrada_Detalhe_Novo", dono);
  F_Dados_XML_Novo = CriaEntrada("TF_Dados_XML_Novo", dono);
}

// Puts the filter in its starting state, with all situations and the last 60 days, and gives the
// same values to the query before the inherited FormShow runs. This method does not open
// Q_Nota_Entrada itself, yet it reads the first row right after the inherited call, so the
// parameters have to be complete before it.
void TF_Nota_Entrada_Novo::FormShow(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  Q_ConfigNorva.Close();
  Q_ConfigNorva.Open();
  vCalculoFaturamento = Q_ConfigNorva.FieldByName("CALCULO_FATURAMENTO").AsString();

  // These letters belong to the server function and are not the SITUACAO letters of a note. "D"
  // here asks for the open notes' caption and "I" for the divergent ones, while in a note's row
  // "A" is open and "D" divergent, as DBGrid1DrawColumnCell maps them.
  const std::pair<TCheckBox*, const char*> caixas[] = {{CkbAbertas, "D"},     {CkbAdvertencia, "V"},
                                                       {CkbDivergentes, "I"}, {CkbCanceladas, "C"},
                                                       {CkbDenegadas, "R"},   {CkbFechadas, "F"}};
  for (const auto& [caixa, codigo] : caixas) {
    SP_DESCRICAO_SITUACAO_TELAS.Close();
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").SetAsString(codigo);
    SP_DESCRICAO_SITUACAO_TELAS.Open();
    caixa->SetCaption(SP_DESCRICAO_SITUACAO_TELAS.FieldByName("SITUACAO").AsString());
    // The colour is also the legend of the grid: DBGrid1DrawColumnCell takes each row's text
    // colour from the font of the matching box.
    caixa->Font()->SetColor(CorPeloNome(SP_DESCRICAO_SITUACAO_TELAS.FieldByName("COR_LABEL").AsString()));
  }
  SP_DESCRICAO_SITUACAO_TELAS.Close();

  PreencheEmpresas();
  // The day comes from the server's clock, so a workstation with a wrong date still gets the right
  // period. With today as day 45000 the list starts at day 44940.
  const TDateTime hoje = Dia(DataHoraServidor());
  CheckBox6->SetChecked(true);
  DataInicialEd->SetEnabled(true);
  DataFinalEd->SetEnabled(true);
  DataInicialEd->SetDate(hoje - 60);
  DataFinalEd->SetDate(hoje);
  for (TCheckBox* caixa : {CkbAbertas, CkbAdvertencia, CkbDivergentes, CkbCanceladas, CkbDenegadas, CkbFechadas})
    caixa->SetChecked(true);

  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  for (const char* p : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "FECHADA", "CANCELADA", "DENEGADA"})
    Q_Nota_Entrada.ParamByName(p).SetAsString("S");
  // Key 0 turns the single-note filter off. Any other value would also make the SQL ignore the
  // dates.
  Q_Nota_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(0);
  Q_Nota_Entrada.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(0);
  Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDate(hoje - 60);
  Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDate(hoje);
  TF_EntryGrid2::FormShow(Sender);

  // The receiving flow is that of the company of the first note listed. With an empty list company
  // 0 is asked for, and a query without rows leaves vFluxoEntrada empty.
  qryFluxoEntrada.Close();
  qryFluxoEntrada.ParamByName("CODIGO_EMPRESA")
      .SetAsInteger(Q_Nota_Entrada.IsEmpty() ? 0 : Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger());
  qryFluxoEntrada.Open();
  vFluxoEntrada = qryFluxoEntrada.IsEmpty() ? "" : qryFluxoEntrada.FieldByName("FLUXO_ENTRADA").AsString();
  qryFluxoEntrada.Close();

  std::unique_ptr<TQuery> parametros;
  const Variant atual = EmpresaAtual();
  TQuery* q = AbreConsulta(parametros,
                           "SELECT /*PRG#1753*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM NORVA_VEN.PARAMETROS"
                           " WHERE CODIGO_EMPRESA = " +
                               std::to_string(atual.AsInteger()));
  // A company without a parameters row gets 0 in both values. b_imprime_notaClick then treats it
  // as one that does not issue NF-e and prints the customer layout.
  utiliza_nfe = q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName("UTILIZA_NFE").AsInteger());
  tipo_ambiente = q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger());
}

// A form that was switched off in FormCreate skips the inherited clean-up, just as it skipped
// FormShow.
void TF_Nota_Entrada_Novo::FormDestroy(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  TF_EntryGrid2::FormDestroy(Sender);
}

// Fills the combo and empresas_ in the same pass, so position i of one is position i of the other,
// and record i + 1 of Q_Empresa, whose records count from 1. If the current company is the third
// row, the combo index is 2 and the record number 3. When the current company is not among the
// rows, the first one is selected.
void TF_Nota_Entrada_Novo::PreencheEmpresas() {
  Q_Empresa.Close();
  Q_Empresa.Open();
  TStringList itens;
  empresas_.clear();
  int atual = 0;
  const std::int64_t empresaAtual = EmpresaAtual().AsInteger();
  for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
    const int codigo = static_cast<int>(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger());
    if (codigo == empresaAtual) atual = static_cast<int>(empresas_.size());
    empresas_.push_back(codigo);
    itens.Add(Q_Empresa.FieldByName("RAZAO_SOCIAL").AsString());
  }
  Combo_Empresa->SetItems(std::move(itens));
  Combo_Empresa->SetItemIndex(atual);
  Q_Empresa.SetRecNo(atual + 1);
}

// Answers 0 when nothing is selected or the index is outside the list, the same value as the
// all-companies row. In the notes query 0 lifts the company filter, though the list stays within
// EMPRESAS_PERMITIDAS.
int TF_Nota_Entrada_Novo::EmpresaSelecionada() const {
  const int i = Combo_Empresa->ItemIndex();
  return i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : 0;
}

// Reads the whole filter panel into the parameters and reopens the list. Reopening loses the
// current row, so callers that want to stay on a note keep its key and use Locate afterwards.
void TF_Nota_Entrada_Novo::AbreNotas() {
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  const std::pair<const char*, TCheckBox*> situacoes[] = {{"ABERTA", CkbAbertas},       {"DIVERGENTE", CkbDivergentes},
                                                          {"FECHADA", CkbFechadas},     {"ADVERTENCIA", CkbAdvertencia},
                                                          {"CANCELADA", CkbCanceladas}, {"DENEGADA", CkbDenegadas}};
  // The boxes add up, and with none ticked the list is empty. The divergent box brings situations
  // D, L and O. The closed box brings F and also any note with DATA_BAIXA_DIVERGENCIA filled, so a
  // D note with that date appears when either box is ticked.
  for (const auto& [parametro, caixa] : situacoes)
    Q_Nota_Entrada.ParamByName(parametro).SetAsString(caixa->Checked() ? "S" : "N");
  Q_Nota_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(0);
  // With the box unticked this is 1 and the SQL disregards both dates, which CheckBox6Click has
  // blanked by then.
  Q_Nota_Entrada.ParamByName("ELIMINAR_FILTRO_DATA").SetAsInteger(CheckBox6->Checked() ? 0 : 1);
  Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDate(Dia(DataInicialEd->Date()));
  // The SQL compares DATA_ENTRADA with BETWEEN, final day at midnight. New notes get their entry
  // date without a time in Q_Nota_EntradaAfterInsert, so those of the last day are within the
  // range.
  Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDate(Dia(DataFinalEd->Date()));
  Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada_Novo::b_executaClick(TObject*) { AbreNotas(); }

// The menu item and its F9 key obey the state of the button: while b_executa is disabled they do
// nothing.
void TF_Nota_Entrada_Novo::ExecutaConsulta1Click(TObject* Sender) {
  if (b_executa->Enabled()) b_executaClick(Sender);
}

// Moves Q_Empresa to the chosen row, index 0 being record 1, and reopens the notes for that
// company if they were open. The other parameters keep the values of the last run, so dates or
// boxes changed since then take effect at the next AbreNotas.
void TF_Nota_Entrada_Novo::Combo_EmpresaCloseUp(TObject*) {
  if (Combo_Empresa->ItemIndex() >= 0) Q_Empresa.SetRecNo(Combo_Empresa->ItemIndex() + 1);
  if (!Q_Nota_Entrada.Active()) return;
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  Q_Nota_Entrada.Open();
}

// Turns the entry-date filter on and off. Unticking clears and disables the dates; ticking again
// brings back the default last 60 days, not the dates typed before.
void TF_Nota_Entrada_Novo::CheckBox6Click(TObject*) {
  const bool marcada = CheckBox6->Checked();
  DataInicialEd->SetEnabled(marcada);
  DataFinalEd->SetEnabled(marcada);
  if (marcada) {
    const TDateTime hoje = Dia(DataHoraServidor());
    DataInicialEd->SetDate(hoje - 60);
    DataFinalEd->SetDate(hoje);
  } else {
    DataInicialEd->SetText("");
    DataFinalEd->SetText("");
  }
}

void TF_Nota_Entrada_Novo::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

void TF_Nota_Entrada_Novo::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                 TGridDrawState State) {
  // The grid places the dataset on the row being drawn, so SITUACAO below is that row's value and
  // not that of the row the user selected.
  if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty()) return;
  if (State.Contains(gdSelected) && DBGrid1->Focused()) {
    // White is used while the grid has the focus, to stand out on the selection. A selected row in
    // a grid without focus keeps the colour of its situation.
    DBGrid1->Canvas()->Font()->SetColor(clWhite);
  } else {
    const std::string situacao = Q_Nota_Entrada.FieldByName("SITUACAO").AsString();
    const std::pair<const char*, TCheckBox*> cores[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},
                                                        {"F", CkbFechadas},    {"V", CkbAdvertencia},
                                                        {"C", CkbCanceladas},  {"R", CkbDenegadas}};
    TCheckBox* caixa = nullptr;
    for (const auto& [letra, c] : cores)
      if (situacao == letra) caixa = c;
    if (!caixa) return;
    DBGrid1->Canvas()->Font()->SetColor(caixa->Font()->Color());
  }
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Sets the display formats at each opening, after making sure that the two settings queries they
// depend on are open.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen(TDataSet& DataSet) {
  if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
  int empresa = EmpresaSelecionada();
  // All companies have no parameters row of their own, so the current company's is used.
  if (empresa <= 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  Q_NotaEntradaParametro.Close();
  Q_NotaEntradaParametro.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  Q_NotaEntradaParametro.Open();
  // The number mask is applied for one company country code and needs a parameters row to come
  // from. Elsewhere the number keeps its default display.
  if (Q_ConfigNorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860 && !Q_NotaEntradaParametro.IsEmpty()) {
    TField& numero = DataSet.FieldByName("NOTA_ENTRADA");
    numero.DisplayFormat = Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString();
    numero.EditMask = numero.DisplayFormat;
  }
  // FindField answers null for a column the dataset does not have, so such a name is skipped;
  // FieldByName would raise an error.
  for (const char* campo :
       {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI", "VALOR_SERVICO"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  for (const char* campo : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : {"DATA_EMISSAO", "DATA_ENTRADA"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy";
  // The mask has 44 digit places, the length of an access key. The 0 in its second section keeps
  // the separators out of the stored value, so the field holds bare digits, the form in which keys
  // are searched and compared here.
  if (TField* f = DataSet.FindField("CHAVE_ACESSO_NFE"))
    f->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

// Gives a new note its key, company and starting values. Several of the fields are columns that
// the list query computes or joins; a row just inserted has not been through that query, so they
// are filled by hand to let the screen show them.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("TIPO_FRETE").SetAsString("C");
  // The key is drawn when the row is inserted, not when it is saved, so related rows can refer to
  // it at once. A cancelled insert leaves a gap in the sequence.
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA"));
  int empresa = EmpresaSelecionada();
  // A note belongs to one company, so the all-companies choice falls back to the current one.
  if (empresa == 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  DataSet.FieldByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  std::unique_ptr<TQuery> consulta;
  TQuery* q = AbreConsulta(consulta,
                           "SELECT E.RAZAO_SOCIAL, E.UF, P.CODIGO_PAIS FROM NORVA_FIS.EMPRESA E, NORVA_FIS.PAIS P"
                           " WHERE E.ID_PAIS = P.ID_PAIS AND E.CODIGO_EMPRESA = " +
                               std::to_string(empresa));
  // If the company's country is not registered the join returns nothing, and name, state, country
  // and series stay unfilled.
  if (!q->IsEmpty()) {
    DataSet.FieldByName("RAZAO_SOCIAL_EMPRESA").SetAsString(q->FieldByName("RAZAO_SOCIAL").AsString());
    DataSet.FieldByName("UF_EMPRESA").SetAsString(q->FieldByName("UF").AsString());
    DataSet.FieldByName("CODIGO_PAIS").SetValue(q->FieldByName("CODIGO_PAIS").Value());
    if (q->FieldByName("CODIGO_PAIS").AsInteger() == 598) DataSet.FieldByName("SERIE").SetAsString("A");
  }
  DataSet.FieldByName("CONFERIDA").SetAsString("N");
  DataSet.FieldByName("DATA_ENTRADA").SetAsDateTime(Dia(DataHoraServidor()));
  DataSet.FieldByName("SENHA").SetAsFloat(ProximaSequencia("Norva_Mat.SQ_Senha_Nota"));
  // These amounts start at 0 and not null, because a null operand makes a whole SQL sum such as A
  // + B null.
  for (const char* campo :
       {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
    DataSet.FieldByName(campo).SetAsFloat(0);
  // The letter and its description are set as a pair, matching what the query's DECODE gives for
  // "A". ORIGEM "M" is one of the four origins the list query accepts; a note of an origin outside
  // them would not appear in the list.
  DataSet.FieldByName("SITUACAO").SetAsString("A");
  DataSet.FieldByName("DESCRICAO_SITUACAO").SetAsString("ABERTA");
  DataSet.FieldByName("ORIGEM").SetAsString("M");
  DataSet.FieldByName("TRANSFERENCIA").SetAsInteger(0);
  DataSet.FieldByName("CODIGO_INDICE").SetAsInteger(1);
  DataSet.FieldByName("IMPORTADA").SetAsInteger(0);
  DataSet.FieldByName("TIPO_DOCUMENTOS_RELACIONADOS").SetAsString("NE");
  DataSet.FieldByName("RATEIO_MANUAL").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER").SetAsInteger(0);
  DataSet.FieldByName("VOUCHER_UTILIZADO").SetAsInteger(0);
}

// Refuses to delete a note that still has purchase-order deliveries linked to it. The count is
// asked of the server at that moment. Abort raises the silent exception that stops the dataset's
// delete, after the message has explained why.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete(TDataSet& DataSet) {
  std::unique_ptr<TQuery> entregues;
  TQuery* q = AbreConsulta(entregues,
                           "SELECT /*PRG #1753*/ COUNT(*) QTD FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                               std::to_string(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger()));
  if (q->FieldByName("QTD").AsInteger() > 0) {
    MessageDlg(
        "NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
        "EXCLUIR A NOTA",
        mtError, {mbOK});
    Abort();
  }
}

// The guard of the commands that act on the selected note: the list must be open and have a row.
bool TF_Nota_Entrada_Novo::NotaAtual() { return Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty(); }

void TF_Nota_Entrada_Novo::B_NovoClick(TObject*) {
  if (!B_Novo->Enabled()) return;
  // The company may be 0 here when all companies are selected; Q_Nota_EntradaAfterInsert then puts
  // the current company in the new row.
  ChamaEntrada("TF_Nota_Entrada_Detalhe_Novo",
               {.Owner = this, .Empresa = EmpresaSelecionada(), .Tipo = "NOVO", .Modal = true});
}

// Also serves the double click on the grid. The inherited handler runs first, and without a
// current note Abort ends the command silently.
void TF_Nota_Entrada_Novo::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (!NotaAtual()) Abort();
  NotaImportadaXML = false;
  ChamaEntrada("TF_Nota_Entrada_Detalhe_Novo",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Tipo = "ALTERA",
                .Modal = true});
}

// Deleting goes through the same entry form as changing, opened with type "EXCLUI"; this handler
// removes nothing by itself. A disabled button or an empty list ends it with Abort.
void TF_Nota_Entrada_Novo::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (!B_Exclui->Enabled() || !NotaAtual()) Abort();
  ChamaEntrada("TF_Nota_Entrada_Detalhe_Novo",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Tipo = "EXCLUI",
                .Modal = true});
}

// Opens the e-Doc manager on the NF-e of the note. A note without ID_NOTA_FISCAL has no electronic
// document to manage and is refused with a message.
void TF_Nota_Entrada_Novo::BtneDocClick(TObject*) {
  if (!NotaAtual() || Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  if (!EntradaRegistrada("TF_eDoc")) {
    ChamaEntrada("TF_eDoc", {});
    return;
  }
  // The note's key is copied now because AbreNotas closes the query. The manager itself receives
  // ID_NOTA_FISCAL, a different key.
  const Variant nota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value();
  ChamaEntrada("TF_eDoc", {.Owner = this,
                           .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                           .ChaveNota = Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").AsString(),
                           .Tipo = "NFe",
                           .Modal = true});
  // Back on the note the manager worked: the clerk's next command acts on it.
  AbreNotas();
  Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", nota);
}

// The print-data dialog first; on OK the NF-e text file for a company that issues NF-e on a
// category that prints, the customer layout for a company without NF-e or in homologation.
void TF_Nota_Entrada_Novo::b_imprime_notaClick(TObject*) {
  if (!NotaAtual()) return;
  if (!EntradaRegistrada("TF_Nota_Entrada_Impressao")) {
    ChamaEntrada("TF_Nota_Entrada_Impressao", {});
    return;
  }
  // Two outputs are decided separately and may both happen. With utiliza_nfe 1, a printing
  // category and tipo_ambiente 2, both the text file and the layout are produced. With utiliza_nfe
  // 1, a category that does not print and tipo_ambiente 1, neither is, and the user is told so
  // before any dialog opens. With utiliza_nfe 0 it is the layout alone.
  const bool imprimeNota = Q_Nota_Entrada.FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  const bool arquivoTexto = utiliza_nfe == 1 && imprimeNota;
  const bool layout = utiliza_nfe == 0 || tipo_ambiente == 2;
  if (!arquivoTexto && !layout) {
    MessageDlg("A categoria desta nota não permite impressão.", mtInformation, {mbOK});
    return;
  }
  // Company and key are copied before the dialog opens, since its lookups write into this same
  // row.
  const int empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger());
  const std::string chave = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString();
  const double nota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
  // A null answer means the user did not confirm. Otherwise the dialog comes back after its modal
  // run and the ComponentPtr is responsible for freeing it.
  ComponentPtr<TForm> dialogo(ChamaEntrada("TF_Nota_Entrada_Impressao",
                                           {.Owner = this, .Empresa = empresa, .ChaveNota = chave, .Modal = true}));
  if (!dialogo) {
    // The dialog's lookups write into the row; what a cancelled print left there must not
    // reach the next save.
    if (Editando(Q_Nota_Entrada)) Q_Nota_Entrada.Cancel();
    // Cancel above undoes an edit still in progress; CancelUpdates drops what was already posted
    // to the cache. Either one alone could leave a change behind.
    if (Q_Nota_Entrada.UpdatesPending()) Q_Nota_Entrada.CancelUpdates();
    return;
  }
  // The dialog is freed before any printing starts.
  dialogo.reset();
  if (arquivoTexto)
    ChamaEntrada("TF_NFe", {.Owner = this, .Empresa = empresa, .ChaveNota = chave, .Tipo = "ES", .Modal = false});
  if (layout) {
    if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
    try {
      // The layout is a print routine whose name comes from the configuration and which is looked
      // up when needed. A routine that cannot be loaded ends in the message below; other errors
      // raised while printing go on to the caller.
      TRotinaImpressao rotina = ExportacaoImpressao(Trim(Q_ConfigNorva.FieldByName("IMPRIME_NOTA_ENTRADA").AsString()));
      rotina(this, &RDprint, nota);
    } catch (const ErroCarregandoDll&) {
      MessageDlg("Não foi possível executar a impressão da nota!", mtError, {mbOK});
    }
  }
}

// Prints the receipt after the user has identified himself again. The report receives the name
// confirmed in that login, and the number of copies chosen in the print dialog.
void TF_Nota_Entrada_Novo::b_reciboClick(TObject*) {
  if (!NotaAtual()) return;
  if (!EntradaRegistrada("TF_Relatorio_Recibo_Nota")) {
    ChamaEntrada("TF_Relatorio_Recibo_Nota", {});
    return;
  }
  auto* login = NewComponent<TF_Login_Confirmacao>(this);
  login->ShowModal();
  // Both values are copied before Free, because the login form no longer exists after it.
  const bool confirmado = login->conectou == 1;
  const std::string usuario = login->current_user;
  login->Free();
  if (!confirmado) return;
  if (!PrintDialog1->Execute()) return;
  ChamaEntrada("TF_Relatorio_Recibo_Nota",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Tipo = std::to_string(PrintDialog1->Copies()),
                .Documento = usuario,
                .Modal = true});
}

void TF_Nota_Entrada_Novo::BtnImprime1Click(TObject*) {
  if (!NotaAtual()) return;
  ChamaEntrada("TF_Rel_Nota_Entrada_Unica",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Modal = true});
}

void TF_Nota_Entrada_Novo::btnExportarXMLClick(TObject*) {
  // Works on the selected company, which may be 0, and not on the current note, so it needs no row
  // in the list.
  ChamaEntrada("TF_Nota_Entrada_ExportarXml", {.Owner = this, .Empresa = EmpresaSelecionada(), .Modal = true});
}

void TF_Nota_Entrada_Novo::btnHistoricoMDeClick(TObject*) {
  if (!NotaAtual()) return;
  ChamaEntrada("TF_HistoricoManifesto",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("CHAVE_ACESSO_NFE").AsString(),
                .Tipo = Q_Nota_Entrada.FieldByName("ESPECIE").AsString(),
                .Modal = true});
}

// Cancels a note after checking its situation, its NF-e and the user's answer, in that order, so
// the question is asked only when the cancellation can go ahead.
void TF_Nota_Entrada_Novo::btnCancelaNotaClick(TObject*) {
  if (!NotaAtual()) return;
  const std::string situacao = Q_Nota_Entrada.FieldByName("SITUACAO").AsString();
  if (situacao != "A" && situacao != "D" && situacao != "V" && situacao != "L") {
    MessageDlg("Somente notas abertas, com divergências, com advertências ou liberadas podem ser canceladas!",
               mtInformation, {mbOK});
    return;
  }
  // A note linked to an NF-e can be cancelled once that NF-e has situation "C". An NF-e without a
  // situation reads as an empty text and also blocks it.
  if (!Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").IsNull() &&
      Q_Nota_Entrada.FieldByName("SITUACAO_NFE").AsString() != "C") {
    MessageDlg("Cancele a NF-e no Gerenciador e-Doc antes de cancelar a nota!", mtWarning, {mbOK});
    return;
  }
  const std::string numero = Q_Nota_Entrada.FieldByName("NOTA_ENTRADA").AsString();
  if (MessageDlg("Deseja realmente cancelar a nota " + numero + "?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // The key is copied before the question's outcome is written, since the reopening below closes
  // the query it comes from.
  const std::int64_t chave = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
  GravaConfirmado(BaseModulo(), [&] {
    // The UPDATE repeats the situation test of the screen, because the list may be old. If someone
    // closed the note in the meantime, no row matches and the note stays as it is.
    auto cancela = NovaConsulta(
        "UPDATE /*PRG #1753*/ NORVA_MAT.NOTA_ENTRADA SET SITUACAO = 'C'"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND SITUACAO IN ('A', 'D', 'V', 'L')");
    cancela->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(chave);
    cancela->ExecSQL();
  });
  AbreNotas();
  // The note is found again just when the filter still shows it. With the cancelled box unticked
  // it has left the list, and the cursor does not reach it.
  Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(static_cast<double>(chave)));
}

// Loads the document server's settings for one company into ServidorXML, where the published
// interface offers them. A missing host or port raises an exception before the emplace, so the
// settings of an earlier company stay in ServidorXML in that case.
void TF_Nota_Entrada_Novo::ConfiguraServidorXML(int Empresa) {
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("CODIGO_EMPRESA").SetAsInteger(Empresa);
  Q_ParametrosEDoc.Open();
  TConfiguracaoEDoc c = ConfiguracaoEDoc(Q_ParametrosEDoc, "XML_");
  if (c.Host.empty() || c.Porta.empty()) throw Exception("Atenção! Host não configurado para CNPJ " + c.Cnpj);
  c.AutenticacaoBasica = true;
  ServidorXML.emplace(std::move(c));
}

// XML Recebidos ------------------------------------------------------------------------------

namespace {

// Passes a null parent through, so a path can be written as nested calls: if "NFe" is absent, the
// search for "infNFe" and "emit" below it answers null as well and nothing is dereferenced.
IXMLNode* Filho(IXMLNode* no, std::string_view nome) { return no ? no->ChildNodes()->FindNode(nome) : nullptr; }

// The platform's own error for an element holding more than text is English: the clerk reads
// which element of the file is not as the layout writes it.
std::string TextoDoNo(IXMLNode* no) {
  // A missing element reads as empty text. Callers use this to try one element after another, or
  // to leave a column blank.
  if (!no) return std::string();
  try {
    return no->Text();
  } catch (const EXMLDocError& e) {
    // Without an element name there is nothing better to say, so the original error goes on
    // unchanged.
    if (e.Element().empty()) throw;
    throw Exception("o elemento " + e.Element() +
                    " do arquivo não tem um texto único; o documento não segue o leiaute");
  }
}

}  // namespace

// Guards the commands that need one definite company. It tells the user and answers false when all
// companies are selected.
bool TF_Nota_Entrada_Novo::EmpresaInformada() {
  if (EmpresaSelecionada() != 0) return true;
  Application->MessageBox("Empresa não foi selecionada.", "Informação", MB_OK | MB_ICONINFORMATION);
  // The combo sits on the notes page, so it cannot take the focus while another page is showing,
  // and SetFocus on a hidden control raises an error.
  if (Combo_Empresa->CanFocus()) Combo_Empresa->SetFocus();
  return false;
}

// Prepares the received-XML page when the user enters it; the other pages need nothing. The table
// is restarted before the company is checked, and without a company the method ends there, with no
// message. ConfiguraServidorXML comes ahead of the search, so a company without a configured
// server raises its error and the search does not run.
void TF_Nota_Entrada_Novo::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() != TabSheetXML) return;
  // The default period is set while the field is empty, so dates typed by the user survive a
  // change of page.
  if (DataInicialXMLEd->Text().empty()) {
    const TDateTime hoje = Dia(DataHoraServidor());
    DataInicialXMLEd->SetDate(hoje - 60);
    DataFinalXMLEd->SetDate(hoje);
  }
  M_XMLRecebidos.Close();
  M_XMLRecebidos.Open();
  if (EmpresaSelecionada() == 0) return;
  ConfiguraServidorXML(EmpresaSelecionada());
  btnPesquisarXMLClick(nullptr);
}

// Runs the search and copies its rows into the table the grid shows. Since each copied row starts
// with MARCADO 0, a new search loses the marks made before it.
void TF_Nota_Entrada_Novo::btnPesquisarXMLClick(TObject*) {
  if (!EmpresaInformada()) return;
  Q_XMLRecebidos.Close();
  Q_XMLRecebidos.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  Q_XMLRecebidos.ParamByName("DATA_INICIAL").SetAsDate(Dia(DataInicialXMLEd->Date()));
  Q_XMLRecebidos.ParamByName("DATA_FINAL").SetAsDate(Dia(DataFinalXMLEd->Date()));
  Q_XMLRecebidos.Open();
  M_XMLRecebidos.Close();
  M_XMLRecebidos.Open();
  for (Q_XMLRecebidos.First(); !Q_XMLRecebidos.Eof(); Q_XMLRecebidos.Next()) {
    M_XMLRecebidos.Append();
    M_XMLRecebidos.FieldByName("MARCADO").SetAsInteger(0);
    for (const char* campo : {"ESPECIE", "CHAVE", "CNPJ_EMITENTE", "NOME_EMITENTE", "DATA_EMISSAO", "VALOR",
                              "SITUACAO_SEFAZ", "ULTIMO_EVENTO", "POSSUI_XML", "NOTA_ENTRADA"})
      M_XMLRecebidos.FieldByName(campo).SetValue(Q_XMLRecebidos.FieldByName(campo).Value());
    M_XMLRecebidos.Post();
  }
  Q_XMLRecebidos.Close();
  M_XMLRecebidos.First();
}

void TF_Nota_Entrada_Novo::grdXMLDblClick(TObject*) {
  if (!M_XMLRecebidos.Active() || M_XMLRecebidos.IsEmpty()) return;
  M_XMLRecebidos.Edit();
  // Toggles the mark: 1 becomes 0, and anything else becomes 1.
  M_XMLRecebidos.FieldByName("MARCADO").SetAsInteger(M_XMLRecebidos.FieldByName("MARCADO").AsInteger() == 1 ? 0 : 1);
  M_XMLRecebidos.Post();
}

// Walks the whole table, so the grid's current row ends up at the first one whatever it was
// before.
void TF_Nota_Entrada_Novo::MarcaTodos(int Valor) {
  if (!M_XMLRecebidos.Active()) return;
  for (M_XMLRecebidos.First(); !M_XMLRecebidos.Eof(); M_XMLRecebidos.Next()) {
    M_XMLRecebidos.Edit();
    M_XMLRecebidos.FieldByName("MARCADO").SetAsInteger(Valor);
    M_XMLRecebidos.Post();
  }
  M_XMLRecebidos.First();
}

void TF_Nota_Entrada_Novo::btnSelecionarTodosClick(TObject*) { MarcaTodos(1); }

void TF_Nota_Entrada_Novo::btnDesmarcarTodosClick(TObject*) { MarcaTodos(0); }

// Adds one line to the result grid, opening its table at the first use. Lines accumulate until
// btnManifestarClick empties the table.
void TF_Nota_Entrada_Novo::AnotaResultado(const std::string& Chave, const std::string& Texto, bool Sucesso) {
  if (!M_Resultado.Active()) M_Resultado.Open();
  M_Resultado.Append();
  M_Resultado.FieldByName("CHAVE").SetAsString(Chave);
  M_Resultado.FieldByName("RESULTADO").SetAsString(Texto);
  M_Resultado.FieldByName("SUCESSO").SetAsInteger(Sucesso ? 1 : 0);
  M_Resultado.Post();
}

void TF_Nota_Entrada_Novo::grdResultadoDrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                      TGridDrawState State) {
  if (!M_Resultado.Active() || M_Resultado.IsEmpty()) return;
  // Green for success and red for failure, from the hidden SUCESSO of the line being drawn. The
  // colour applies to selected lines as well.
  grdResultado->Canvas()->Font()->SetColor(M_Resultado.FieldByName("SUCESSO").AsInteger() == 1 ? clGreen : clRed);
  grdResultado->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Imports the document of the current row, not of the marked ones; the marks serve
// btnManifestarClick. The file is read from storage, checked step by step, and passed to the
// import form. Each refusal shows its own message and leaves before anything is created.
void TF_Nota_Entrada_Novo::btnImportarXMLClick(TObject*) {
  if (!EmpresaInformada()) return;
  if (!M_XMLRecebidos.Active() || M_XMLRecebidos.IsEmpty()) return;
  const int empresa = EmpresaSelecionada();
  ConfiguraServidorXML(empresa);
  const std::string chave = M_XMLRecebidos.FieldByName("CHAVE").AsString();
  // An empty text means that the summary of the document is known but its file has not been
  // stored, and the message tells the user how to obtain it.
  const std::string xml = BuscaCampo("NORVA_FIS.MDE_XMLNFE", "ARQUIVO_XML", "CHAVE", "", Variant(chave)).AsString();
  if (xml.empty()) {
    MessageDlg("XML da chave " + chave + " não está armazenado! Manifeste a Ciência da Operação e aguarde o download.",
               mtWarning, {mbOK});
    return;
  }
  TXMLDocument documento;
  std::string raiz, versao, emitente;
  try {
    documento.LoadFromXML(xml);
    IXMLNode* r = documento.DocumentElement();
    raiz = r->LocalName();
    versao = r->GetAttribute("versao");
    // For a CT-e this path does not exist and the emitter stays empty. That does no harm, because
    // the supplier check below is made for an NF-e alone.
    IXMLNode* emit = Filho(Filho(Filho(r, "NFe"), "infNFe"), "emit");
    emitente = TextoDoNo(Filho(emit, "CNPJ"));
    // An emitter who is an individual has a CPF in place of the CNPJ.
    if (emitente.empty()) emitente = TextoDoNo(Filho(emit, "CPF"));
    // Raised inside the try so that an unknown root element gets the same message, with the access
    // key, as a file that cannot be parsed.
    if (raiz != "nfeProc" && raiz != "cteProc") throw Exception("o documento não é uma NF-e nem um CT-e");
  } catch (const Exception& e) {
    MessageDlg("Erro ao importar XML: " + std::string(e.what()) + " - Chave de Acesso: " + chave, mtError, {mbOK});
    return;
  }
  const bool cte = raiz == "cteProc";
  // The version is compared as text, exactly as the file writes it: "4.00" passes and "4.0" does
  // not.
  if (!cte && versao != "4.00") {
    MessageDlg("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!", mtWarning, {mbOK});
    return;
  }
  if (cte && versao != "3.00" && versao != "4.00") {
    MessageDlg("Versão de XML não suportada! Apenas permitida versão 3.00 e 4.00 do layout do CTe!", mtWarning, {mbOK});
    return;
  }
  // These two checks cover NF-e; a CT-e goes straight to the import form.
  if (!cte) {
    auto existente = NovaConsulta(
        "SELECT /*PRG #1753*/ NOTA_ENTRADA, DATA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE");
    existente->ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
    existente->ParamByName("CHAVE").SetAsString(chave);
    existente->Open();
    // The search is limited to the selected company, so a note with the same key in another
    // company does not prevent the import.
    if (!existente->IsEmpty()) {
      existente->FieldByName("DATA_ENTRADA").DisplayFormat = "dd/mm/yyyy";
      MessageDlg(
          "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
          "Documento: " +
              existente->FieldByName("NOTA_ENTRADA").AsString() +
              "\rData de Entrada: " + existente->FieldByName("DATA_ENTRADA").DisplayText(),
          mtError, {mbOK});
      return;
    }
    auto fornecedor = NovaConsulta(
        "SELECT /*PRG #1753*/ F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F"
        " JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE E.CPF_CNPJ = :DOCUMENTO");
    fornecedor->ParamByName("DOCUMENTO").SetAsString(emitente);
    fornecedor->Open();
    if (fornecedor->IsEmpty()) {
      Application->MessageBox("Fornecedor não cadastrado", "Importação XML", MB_OK | MB_ICONERROR);
      return;
    }
  }
  // The form gets the access key in ChaveNota and the whole XML text in Documento, so it does not
  // have to read the file again.
  ChamaEntrada("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", {.Owner = this,
                                                            .Empresa = empresa,
                                                            .ChaveNota = chave,
                                                            .Tipo = cte ? "CTE" : "NFE",
                                                            .Documento = xml,
                                                            .Modal = true});
  // Both lists are reloaded: the notes for the one just created, and the received files for their
  // NOTA_ENTRADA column.
  AbreNotas();
  btnPesquisarXMLClick(nullptr);
}

// Sends one manifest event for all the marked documents. It collects the keys, lets a dialog
// choose the event and its text, sends the keys one at a time and writes one result line for each,
// then repeats the search to show the new latest events.
void TF_Nota_Entrada_Novo::btnManifestarClick(TObject*) {
  if (!EmpresaInformada()) return;
  // The grid shows the results of one batch, so those of the previous one go first, even if this
  // one ends up refused.
  if (M_Resultado.Active()) M_Resultado.EmptyTable();
  std::vector<std::string> chaves;
  std::string especie;
  if (M_XMLRecebidos.Active())
    for (M_XMLRecebidos.First(); !M_XMLRecebidos.Eof(); M_XMLRecebidos.Next())
      if (M_XMLRecebidos.FieldByName("MARCADO").AsInteger() == 1) {
        chaves.push_back(M_XMLRecebidos.FieldByName("CHAVE").AsString());
        // The kind of the last marked row stays here and sets the dialog's mode and the treatment
        // of the text for the whole batch.
        especie = M_XMLRecebidos.FieldByName("ESPECIE").AsString();
      }
  // From 1 to 50 keys are accepted; with 0 or 51 the refusal appears as a red line in the result
  // grid and the dialog does not open.
  if (chaves.empty() || chaves.size() > 50) {
    AnotaResultado("", "Selecione no mímino 1 chave e no máximo 50 chaves.", false);
    return;
  }
  const bool cte = especie == "CTe";
  std::string lista;
  // One key per line, with the break placed before each key but the first, so the text has none at
  // its end.
  for (const std::string& chave : chaves) lista += (lista.empty() ? "" : "\r\n") + chave;
  TForm* dialogo = ChamaEntrada(
      "TF_Notas_Destinadas_Mde",
      {.Owner = this, .Empresa = EmpresaSelecionada(), .Tipo = cte ? "CTE" : "NFE", .Documento = lista, .Modal = true});
  // The answers are read through this interface. Without it there is nothing to read, so any form
  // that came back is freed and the command ends.
  if (!F_Notas_Destinadas_Mde) {
    if (dialogo) dialogo->Free();
    return;
  }
  // The three answers are copied before the dialog is freed.
  const bool confirmado = F_Notas_Destinadas_Mde->ModalResultado() == mrOk;
  const int evento = F_Notas_Destinadas_Mde->Evento();
  const std::string texto = F_Notas_Destinadas_Mde->Justificativa();
  if (dialogo) dialogo->Free();
  if (!confirmado) return;
  // Translates the position of the option in the dialog into the event code the server expects:
  // position 0 sends "2", position 2 sends "3". The range test on the next line comes before the
  // table is indexed.
  static constexpr const char* tipos[] = {"2", "1", "3", "4", "1"};
  if (evento < 0 || evento > 4) return;
  // For an NF-e the text goes as justification with positions 2 and 3, which send codes "3" and
  // "4", and is dropped with the others. For a CT-e it goes as an observation, whatever the event.
  const std::string justificativa = !cte && (evento == 2 || evento == 3) ? texto : "";
  const std::string observacao = cte ? texto : "";
  for (const std::string& chave : chaves) {
    // Each key has its own try: a refused key gets a red line with the server's message, and the
    // loop continues with the next one.
    try {
      auto envio = NovaConsulta(
          "SELECT /*PRG #1753*/ NORVA_NFE.PKG_MDE.MANIFESTAR(:P_CHAVE, :P_TIPO, :P_JUSTIFICATIVA,"
          " :P_OBSERVACAO) RESPOSTA FROM DUAL");
      envio->ParamByName("P_CHAVE").SetAsString(chave);
      envio->ParamByName("P_TIPO").SetAsString(tipos[evento]);
      envio->ParamByName("P_JUSTIFICATIVA").SetAsString(justificativa);
      envio->ParamByName("P_OBSERVACAO").SetAsString(observacao);
      // Opening the query is what sends the event, because the server function runs as part of the
      // SELECT; it must not be opened a second time just to read the answer.
      envio->Open();
      AnotaResultado(chave, envio->FieldByName("RESPOSTA").AsString(), true);
    } catch (const Exception& e) {
      AnotaResultado(chave, MensagemServidor(e.what()), false);
    }
  }
  btnPesquisarXMLClick(nullptr);
}

void TF_Nota_Entrada_Novo::btnHistoricoXMLClick(TObject*) {
  // Uses the current row and ignores the marks.
  if (!M_XMLRecebidos.Active() || M_XMLRecebidos.IsEmpty()) return;
  ChamaEntrada("TF_HistoricoManifesto", {.Owner = this,
                                         .Empresa = EmpresaSelecionada(),
                                         .ChaveNota = M_XMLRecebidos.FieldByName("CHAVE").AsString(),
                                         .Tipo = M_XMLRecebidos.FieldByName("ESPECIE").AsString(),
                                         .Modal = true});
}

// Multi CT-e ---------------------------------------------------------------------------------

void TF_Nota_Entrada_Novo::btnCategoriaEntradaClick(TObject*) {
  // Lists the active categories; a null answer means nothing was chosen, and the field keeps its
  // text. The two searches below treat it the same way.
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1753*/ SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\""
      " FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA"
      " WHERE NVL(ATIVA, 0) = 1",
      1, 2, 1, pgWordSearch);
  if (!codigo.IsNull()) edtCategoriaEntrada->SetText(codigo.AsString());
}

void TF_Nota_Entrada_Novo::btnContaContabilClick(TObject*) {
  // Accounts belong to a company, so one must be selected before searching; categories and cost
  // objects are searched without that filter.
  if (!EmpresaInformada()) return;
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1753*/ CODIGO_CONTA_CONTABIL \"Código\", CONTA \"Conta\", DESCRICAO \"Descrição\""
      " FROM NORVA_FIS.CONTA_CONTABIL"
      " WHERE CODIGO_EMPRESA = " +
          std::to_string(EmpresaSelecionada()),
      1, 3, 1, pgWordSearch);
  if (!codigo.IsNull()) edtContaContabil->SetText(codigo.AsString());
}

void TF_Nota_Entrada_Novo::btnObjetoCustoClick(TObject*) {
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1753*/ CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM NORVA_GER.OBJETO_CUSTO", 1, 2,
      1, pgWordSearch);
  if (!codigo.IsNull()) edtObjetoCusto->SetText(codigo.AsString());
}

void TF_Nota_Entrada_Novo::btnSelecionarCTeClick(TObject*) {
  if (!OpenDialogCTe->Execute()) return;
  // The table is opened once and then kept, so a second selection adds its files to those already
  // listed.
  if (!M_MultiCTe.Active()) M_MultiCTe.Open();
  for (const std::string& arquivo : OpenDialogCTe->Files()) ListaArquivoCTe(arquivo);
}

// Adds one row for a file, with the data that identify the CT-e. A file that cannot be read, or is
// something else, still gets its row, with the error in RESULTADO. btnImportarCTeClick skips rows
// with a result, so such a file is shown and not imported. Columns filled before the error keep
// their values.
void TF_Nota_Entrada_Novo::ListaArquivoCTe(const std::string& arquivo) {
  M_MultiCTe.Append();
  M_MultiCTe.FieldByName("ARQUIVO").SetAsString(arquivo);
  try {
    TXMLDocument documento;
    documento.LoadFromFile(arquivo);
    IXMLNode* raiz = documento.DocumentElement();
    if (raiz->LocalName() != "cteProc") throw Exception("o arquivo não é um CT-e");
    IXMLNode* infCte = Filho(Filho(raiz, "CTe"), "infCte");
    std::string chave = infCte ? infCte->GetAttribute("Id") : std::string();
    // The Id attribute is the access key with "CTe" in front; an Id of "CTe35..." becomes "35...".
    // The prefix is removed just when it is at the start, so a bare key passes unchanged.
    if (chave.rfind("CTe", 0) == 0) chave.erase(0, 3);
    IXMLNode* ide = Filho(infCte, "ide");
    IXMLNode* emit = Filho(infCte, "emit");
    M_MultiCTe.FieldByName("CHAVE").SetAsString(chave);
    M_MultiCTe.FieldByName("NUMERO").SetAsString(TextoDoNo(Filho(ide, "nCT")));
    M_MultiCTe.FieldByName("EMITENTE").SetAsString(TextoDoNo(Filho(emit, "xNome")));
    M_MultiCTe.FieldByName("EMISSAO").SetAsString(TextoDoNo(Filho(ide, "dhEmi")));
    M_MultiCTe.FieldByName("VALOR").SetAsString(TextoDoNo(Filho(Filho(infCte, "vPrest"), "vTPrest")));
    M_MultiCTe.FieldByName("VERSAO").SetAsString(raiz->GetAttribute("versao"));
  } catch (const Exception& e) {
    M_MultiCTe.FieldByName("RESULTADO").SetAsString(e.what());
  }
  M_MultiCTe.Post();
}

// Imports the listed files one after another without stopping at a failure. Each row is tested for
// an existing note, sent to the import form for its layout version, and given a result text. The
// list of notes is reloaded once, at the end.
void TF_Nota_Entrada_Novo::btnImportarCTeClick(TObject*) {
  if (!EmpresaInformada()) return;
  if (!M_MultiCTe.Active() || M_MultiCTe.IsEmpty()) return;
  const int empresa = EmpresaSelecionada();
  // A copy of the three fields as they are now. The import forms read it through the published
  // ParametrosMultiCTe, so it is filled before the first of them is called.
  ParametrosMultiCTe = {edtCategoriaEntrada->Text(), edtContaContabil->Text(), edtObjetoCusto->Text()};
  for (M_MultiCTe.First(); !M_MultiCTe.Eof(); M_MultiCTe.Next()) {
    if (!M_MultiCTe.FieldByName("RESULTADO").AsString().empty()) continue;  // done, or not a CT-e
    const std::string chave = M_MultiCTe.FieldByName("CHAVE").AsString();
    const std::string versao = M_MultiCTe.FieldByName("VERSAO").AsString();
    std::string resultado;
    // Asked for each row, immediately before its import. A file listed twice is therefore caught
    // at its second row once the first has created a note with that key.
    const Variant existente = BuscaCampo("NORVA_MAT.NOTA_ENTRADA", "SEQUENCIAL_NOTA_ENTRADA", "CHAVE_ACESSO_NFE",
                                         "CODIGO_EMPRESA = " + std::to_string(empresa), Variant(chave));
    if (!existente.IsNull()) {
      resultado = "Chave já importada nesta empresa.";
    } else {
      // Layout 3.00 goes to the current import form, the first layouts to the first
      // generation, everything else (4.00 included) to the older-layout form.
      const char* entrada = versao == "3.00"                      ? "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"
                            : versao == "1.04" || versao == "2.0" ? "TF_Nota_Entrada_DE_PARA_Produtos"
                                                                  : "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
      // An unregistered form becomes the result of this row and the loop goes on, since the list
      // may hold other versions whose form is available.
      if (!EntradaRegistrada(entrada)) {
        resultado = std::string(MensagemFuncaoIndisponivel);
      } else {
        std::string xml;
        try {
          // The file is read from disk again, so it must still be where it was when listed. If it
          // was moved or deleted, the loading error becomes the row's result.
          TXMLDocument documento;
          documento.LoadFromFile(M_MultiCTe.FieldByName("ARQUIVO").AsString());
          xml = documento.SaveToXML();
          // Tells the rest of the program that a batch is running. It is set around each call and
          // cleared after the handlers, so it does not stay on when an import fails.
          ModoMultiCTe = true;
          // The import answers the forms' questions itself: a refusal reaches it as an exception.
          TSemInteracao semInteracao;
          ChamaEntrada(
              entrada,
              {.Owner = this, .Empresa = empresa, .ChaveNota = chave, .Tipo = "CTE", .Documento = xml, .Modal = true});
          resultado = "Importado";
        } catch (const EAbort&) {
          // A silent abort carries no useful text, so it gets its own wording. Its handler stands
          // before the general one, which would otherwise take it.
          resultado = "Importação cancelada";
        } catch (const Exception& e) {
          const std::string texto = e.what();
          // The import reports a note created with inconsistencies as an exception, recognised by
          // this piece of its message. The wording must stay equal to the one raised there, or the
          // full error text would be shown instead.
          resultado = texto.find("Multi CTe importado com inconsistências") != std::string::npos
                          ? "Importado com inconsistências"
                          : texto;
        }
        ModoMultiCTe = false;
      }
    }
    // Each processed row leaves with a result, including the failed ones, so a second click on the
    // button passes over them. To try a file again, the user selects it again, which adds a new
    // row with an empty result.
    M_MultiCTe.Edit();
    M_MultiCTe.FieldByName("RESULTADO").SetAsString(resultado);
    M_MultiCTe.Post();
  }
  ModoMultiCTe = false;
  M_MultiCTe.First();
  AbreNotas();
}
