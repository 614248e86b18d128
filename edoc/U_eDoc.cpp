/*
 * Runs the modal window where a clerk sends, cancels, prints and follows electronic documents.
 * Each entry operation shows the page of its document set, opens that set's query, loads the
 * company's parameters, arranges the buttons and then shows the form. The company is taken from
 * the first open query that has rows, so a document query has to be open before any parameters are
 * read. Most sets are picked through NORVA.CLAUSULA_IN, whose numbers must be in place under the
 * right key before the open. The pages share one command panel and the parameter queries, so
 * changing page loads them again for that page's issuer.
 */
#include "edoc/U_eDoc.h"

#include "core/bitmap.h"
#include "core/caminhos_edoc.h"
#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/global_library.h"
#include "core/lookup_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/sql_blocks.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/http_client.h"
#include "platform/net/url_encode.h"
#include "platform/os/system_info.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <array>
#include <filesystem>

namespace {

// One row per company. The issuer's state decides the SVC column: SP is in the list and gives
// SVC-AN, PR is not and gives SVC-RS. The finance parameters are joined on the left, so a company
// without them still gets its row, with ENVIAR_EMAIL_BOLETO 0.
constexpr const char* kSqlParametros =
    "SELECT /*PRG #8202*/ P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,\n"
    "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, NORVA.SO_NUMERO(E.CGC) CNPJ, P.IMPRESSORAS_EDOC,\n"
    "       P.VERSAO_CTE_MODAL,\n"
    "       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS', 'SC', 'SE', "
    "'SP', 'TO')\n"
    "            THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,\n"
    "       NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO, E.CIDADE, NVL(F.ENVIAR_EMAIL_BOLETO, 0) "
    "ENVIAR_EMAIL_BOLETO,\n"
    "       P.CODIGO_EMPRESA, NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE, "
    "P.ID_CSRT_RESP_TECNICO,\n"
    "       NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO, NVL(P.ATIVA_CONTROLE_EPEC, 0) "
    "ATIVA_CONTROLE_EPEC,\n"
    "       NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO\n"
    "  FROM NORVA_NFE.PARAMETROS P\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIN.PARAMETROS F ON F.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// Trip monitoring comes out as 1 only when the company has it switched on and its integration
// layout is "R"; either condition alone gives 0.
constexpr const char* kSqlParametrosVendas =
    "SELECT /*PRG #8201*/ CASE WHEN NVL(V.UTILIZA_MONITORAMENTO_VIAGEM, 0) = 1 AND V.LAYOUT_INTEGRACAO = 'R'\n"
    "            THEN 1 ELSE 0 END UTILIZA_MONITORAMENTO_VIAGEM,\n"
    "       V.IMPRIME_RECIBO_PGTO_ENTREGA, V.UTILIZA_NFE, V.INTEGRA_SAFE_TRACE, V.NAO_ENVIAR_TRANSP_OP_INTERMUN,\n"
    "       V.ID_DOCUMENTO_TERMO_COMPROMISSO, E.TIPO_PESSOA\n"
    "  FROM NORVA_VEN.PARAMETROS V\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = V.CODIGO_EMPRESA\n"
    " WHERE V.CODIGO_EMPRESA = :CODIGO_EMPRESA";

// The last condition stands between VISUALIZAR marks, which gerenciarNFe uses to switch it on or
// off by name; an edit has to keep both marks. The two protocol columns add the " - " only
// together with a date, so a note without one shows no dangling dash.
constexpr const char* kSqlNFe =
    "SELECT /*PRG #8201*/ NF.ID_NOTA_FISCAL, CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN 'Saída' ELSE 'Entrada' END TIPO,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.ENTIDADE, NF.RAZAO_SOCIAL, NF.DATA_EMISSAO, NF.VALOR_TOTAL,\n"
    "       NF.CHAVE_ACESSO, NF.SITUACAO, NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF') SITUACAO_NOTA,\n"
    "       NF.FORMA_EMISSAO, NORVA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO) DESCRICAO_FORMA_EMISSAO,\n"
    "       NF.NUMERO_PROTOCOLO || CASE WHEN NF.DATA_AUTORIZACAO IS NULL THEN NULL\n"
    "            ELSE ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'DD/MM/YYYY HH24:MI:SS') END PROTOCOLO,\n"
    "       NF.USUARIO_TRANSMISSAO,\n"
    "       NF.PROTOCOLO_CANCELAMENTO || CASE WHEN NF.DATA_CANCELAMENTO IS NULL THEN NULL\n"
    "            ELSE ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'DD/MM/YYYY HH24:MI:SS') END PROTOCOLO_CANCELAMENTO,\n"
    "       NF.USUARIO_CANCELAMENTO, NF.ORIGEM, NF.CODIGO_EMPRESA, NF.SEQUENCIAL_NOTA, NF.TIPO_DOCUMENTO, "
    "V.CNPJ_EMIT,\n"
    "       NORVA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(NF.ID_NOTA_FISCAL) LINHA_DIGITAVEL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN NORVA_NFE.VW_NFE2 V ON V.ID_NOTA = NF.ID_NOTA_FISCAL\n"
    " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "/*VISUALIZAR(I)*/ AND V.VISUALIZAR = 1 /*VISUALIZAR(F)*/";

// Gives the imported note the same column names as kSqlNFe for the fields the two pages have in
// common. The supplier is taken before the customer, for the code as well as for the name, and the
// columns an imported note has no value for are filled with fixed texts.
constexpr const char* kSqlNotasDestinadas =
    "SELECT /*PRG #8201*/ NE.ID_NOTA_FISCAL, NE.SEQUENCIAL_NOTA_ENTRADA, 'Entrada' TIPO, NE.NOTA_ENTRADA "
    "NUMERO_DOCUMENTO,\n"
    "       NE.SERIE, NVL(NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) ENTIDADE,\n"
    "       NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) RAZAO_SOCIAL, NE.DATA_EMISSAO, NE.VALOR_TOTAL,\n"
    "       NE.CHAVE_ACESSO_NFE CHAVE_ACESSO, NE.SITUACAO,\n"
    "       CASE NE.SITUACAO WHEN 'A' THEN 'Aberta' WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada'\n"
    "            WHEN 'R' THEN 'Denegada' WHEN 'D' THEN 'Divergencias' WHEN 'V' THEN 'Advertencias'\n"
    "            WHEN 'O' THEN 'Ag. Análise' WHEN 'L' THEN 'Análisado' ELSE 'Desconhecida' END SITUACAO_NOTA,\n"
    "       'Importação DFe' DESCRICAO_FORMA_EMISSAO, '-' PROTOCOLO, NE.USUARIO USUARIO_TRANSMISSAO,\n"
    "       NVL(NE.IMPORTADA, 0) IMPORTADA, NE.ESPECIE, NE.CODIGO_EMPRESA\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA NE\n"
    "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE\n"
    " WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
    "   AND NE.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA)";

constexpr const char* kSqlPreferencias =
    "SELECT /*PRG #8201*/ ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE\n"
    "  FROM NORVA.USUARIO_PREFERENCIAS\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE";

// The loads are the numbers stored under key 14. SEL arrives as 1 for notes in situation P or D,
// so these are already ticked when the grid opens. The re-entry count is made per load and repeats
// on every note of it.
constexpr const char* kSqlRomaneio =
    "SELECT /*PRG #8201*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.PESO_BRUTO, NF.SITUACAO,\n"
    "       NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF') SITUACAO_NOTA, NF.CHAVE_ACESSO, NF.FORMA_EMISSAO,\n"
    "       NF.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_ROMANEIO,\n"
    "       CASE WHEN NVL(NS.REENTRADA, 0) = 1 THEN 'Sim' ELSE 'Não' END REENTRADA,\n"
    "       (SELECT P.NUMERO_PEDIDO FROM NORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO) "
    "NUMERO_PEDIDO,\n"
    "       NS.SEQUENCIAL_PEDIDO, TO_CHAR(NF.DATA_SAIDA_ENTRADA, 'DD/MM/YYYY') DATA_SAIDA_ENTRADA,\n"
    "       CASE WHEN NVL(NS.REENTRADA, 0) = 1 THEN 'Sim' ELSE 'Não' END REENTREGA,\n"
    "       (SELECT COUNT(*) FROM NORVA_MAT.NOTA_SAIDA R WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
    "           AND NVL(R.REENTRADA, 0) = 1) QTDE_REENTREGA\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)\n"
    " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

// Reads closed CT-e from the list under key 15. A category marked as manual document keeps its
// CT-e unticked even in situation P or D; a CT-e without a category counts as not manual, through
// the left join and the NVL.
constexpr const char* kSqlCte =
    "SELECT /*PRG #8201*/ CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END "
    "SEL,\n"
    "       C.ID_CTE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SERIE, C.SITUACAO,\n"
    "       NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO_CTE, CC.DESCRICAO CATEGORIA,\n"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL, C.CHAVE_ACESSO, C.FORMA_EMISSAO, C.CODIGO_EMPRESA,\n"
    "       NORVA.SO_NUMERO(E.CGC) CNPJ\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    " WHERE C.FECHADO = 1 AND C.ID_CTE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 15)\n"
    " ORDER BY C.NUMERO_CTE, C.ID_CTE";

// Uses key 16, and every MDF-e comes ticked. The columns must stay equal to those of
// kSqlMDFeRomaneioViagem, since Q_MDFe runs either statement under the same grid.
constexpr const char* kSqlMDFe =
    "SELECT /*PRG #8201*/ 1 SEL, M.ID_MDFE, M.NUMERO_MDFE, M.SERIE, M.SITUACAO_MDFE,\n"
    "       NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) DESCRICAO_SITUACAO, M.TOTAL_QUANTIDADE_DOC,\n"
    "       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.CHAVE_ACESSO, M.FORMA_EMISSAO, M.EMITENTE_CNPJ, M.CODIGO_EMPRESA\n"
    "  FROM NORVA_FIS.MDFE M\n"
    " WHERE M.SITUACAO_FECHAMENTO = 'F' AND M.ID_MDFE IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 16)\n"
    " ORDER BY M.NUMERO_MDFE, M.ID_MDFE";

// The list key is a parameter here, not a constant: gerenciarNFSe passes the note's id as the key,
// so the numbers have to be stored under that id.
constexpr const char* kSqlNFSe =
    "SELECT /*PRG #8201*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.SITUACAO,\n"
    "       NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF') SITUACAO_NOTA, NF.CHAVE_ACESSO, NF.FORMA_EMISSAO,\n"
    "       NF.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = :CHAVE)\n"
    " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

// Finds a settlement's notes by two roads: entry notes by their sequential number, return notes by
// their id. The test on TIPO_DOCUMENTO keeps the sequential match to entry notes. Notes of an open
// settlement appear only in situation A, C or G.
constexpr const char* kSqlOrdemCompra =
    "SELECT /*PRG #8201*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL, NF.ID_NOTA_FISCAL,\n"
    "       NF.NUMERO_DOCUMENTO, NF.SERIE, CASE WHEN NF.TIPO_DOCUMENTO = 1 THEN 'Devolução' ELSE 'Entrada' END TIPO,\n"
    "       NF.RAZAO_SOCIAL, NF.VALOR_TOTAL, NF.SITUACAO, NORVA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF') "
    "SITUACAO_NOTA,\n"
    "       NF.CHAVE_ACESSO, NF.FORMA_EMISSAO, NF.TIPO_DOCUMENTO, NF.CODIGO_EMPRESA\n"
    "  FROM NORVA_PEC.ACERTO A\n"
    "  JOIN NORVA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON (NF.TIPO_DOCUMENTO = 0 AND NF.SEQUENCIAL_NOTA = AN.SEQUENCIAL_NOTA_ENTRADA)\n"
    "                               OR NF.ID_NOTA_FISCAL = AN.ID_NOTA_FISCAL_DEVOLUCAO\n"
    " WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
    "   AND (NVL(A.FECHADO, 0) = 1 OR NF.SITUACAO IN ('A', 'C', 'G'))\n"
    " ORDER BY NF.TIPO_DOCUMENTO, NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

// Key 14 holds trip ids here, while kSqlRomaneio reads load numbers under the same key, so the
// list must be filled for the one that is about to open.
constexpr const char* kSqlViagem =
    "SELECT /*PRG #8201*/ CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END "
    "SEL,\n"
    "       C.ID_CTE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SERIE, C.SITUACAO,\n"
    "       NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO_CTE, CC.DESCRICAO CATEGORIA,\n"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL, C.CHAVE_ACESSO, C.FORMA_EMISSAO, C.CODIGO_EMPRESA, C.ID_CTE_VIAGEM,\n"
    "       NORVA.SO_NUMERO(E.CGC) CNPJ\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    " WHERE C.FECHADO = 1 AND C.ID_CTE_VIAGEM IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 14)\n"
    " ORDER BY C.NUMERO_CTE, C.ID_CTE";

// Reaches the CT-e from a load: its outgoing notes give the orders, and the orders give the CT-e.
// The column list repeats kSqlViagem because this text is put into Q_Viagem and feeds the same
// grid.
constexpr const char* kSqlViagemCteNfe =
    "SELECT /*PRG #8201*/ CASE WHEN C.SITUACAO IN ('P', 'D') AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0 THEN 1 ELSE 0 END "
    "SEL,\n"
    "       C.ID_CTE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SERIE, C.SITUACAO,\n"
    "       NORVA_FIS.PKG_CTE.DESCRICAO_SITUACAO(C.SITUACAO) SITUACAO_CTE, CC.DESCRICAO CATEGORIA,\n"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL, C.CHAVE_ACESSO, C.FORMA_EMISSAO, C.CODIGO_EMPRESA, C.ID_CTE_VIAGEM,\n"
    "       NORVA.SO_NUMERO(E.CGC) CNPJ\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
    "  LEFT JOIN NORVA_FIS.CATEGORIA_CTE CC ON CC.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    " WHERE C.FECHADO = 1\n"
    "   AND C.ID_CTE IN (SELECT VP.ID_CTE FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "                      JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "                     WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
    " ORDER BY C.NUMERO_CTE, C.ID_CTE";

// A parameter of 0 switches its half of the condition off, and two zeros give no rows. A load that
// belongs to a master load is searched by the master: load 120 under master 100 looks for 100, and
// without a master it looks for 120.
constexpr const char* kSqlMDFeRomaneioViagem =
    "SELECT /*PRG #8201*/ 1 SEL, M.ID_MDFE, M.NUMERO_MDFE, M.SERIE, M.SITUACAO_MDFE,\n"
    "       NORVA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE) DESCRICAO_SITUACAO, M.TOTAL_QUANTIDADE_DOC,\n"
    "       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.CHAVE_ACESSO, M.FORMA_EMISSAO, M.EMITENTE_CNPJ, M.CODIGO_EMPRESA\n"
    "  FROM NORVA_FIS.MDFE M\n"
    " WHERE M.SITUACAO_FECHAMENTO = 'F'\n"
    "   AND ((:SEQUENCIAL_ROMANEIO <> 0 AND M.SEQUENCIAL_ROMANEIO =\n"
    "          NVL((SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM NORVA_VEN.ROMANEIO R\n"
    "                WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), :SEQUENCIAL_ROMANEIO))\n"
    "        OR (:ID_CTE_VIAGEM <> 0 AND M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM))\n"
    " ORDER BY M.NUMERO_MDFE, M.ID_MDFE";

// The height with the command panel in place. gerenciarNFe sets it again because other paths of
// the same form choose smaller heights.
constexpr int kAlturaComando = 605;

}  // namespace

// Builds the window in code: alert band, pages with their grids, selection bar, command panel,
// printing panel, timers, and at the end the statements and events of the queries. Names matter as
// well as positions, since the grids and labels bind to the column names of the statements above.
// The entry operations later decide which of these parts are visible.
TF_eDoc::TF_eDoc(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  using F = TF_eDoc;
  SetName("F_eDoc");
  SetCaption("Gerenciador e-Doc");
  SetWidth(1000);
  SetHeight(kAlturaComando);
  SetPosition(poScreenCenter);
  ToolBar1->SetVisible(false);

  // The EPEC alert and the certificate notice share the top band side by side: neither lies
  // over the other's text or the alert's button.
  pnlAlerta = Add<TPanel>(this, "pnlAlerta", {.Bounds = {0, 0, 520, 28}, .Visible = false});
  lblTextoDocumentosPendentes = Add<TLabel>(this, "lblTextoDocumentosPendentes",
                                            {.Parent = pnlAlerta,
                                             .Bounds = {40, 6, 476, 16},
                                             .Caption = "Documentos em Contingência não Autorizados: %s (Transmitir)"});
  lblTextoDocumentosPendentes->Font()->SetColor(clRed);
  lblTextoDocumentosPendentes->Font()->SetStyle({fsBold});
  btnContingencia = Add<TSpeedButton>(this, "btnContingencia",
                                      {.Parent = pnlAlerta,
                                       .Bounds = {8, 2, 26, 24},
                                       .Caption = "!",
                                       .Hint = "Visualizar e Transmitir Documentos EPEC não Autorizados",
                                       .OnClick = Bind(this, &F::btnContingenciaClick)});
  // Starts at 520, where the alert panel ends, and its 480 fill the form's width of 1000.
  pnlVerificaCertificado = Add<TPanel>(this, "pnlVerificaCertificado", {.Bounds = {520, 0, 480, 24}});
  lblVerificaCertificado =
      Add<TLabel>(this, "lblVerificaCertificado", {.Parent = pnlVerificaCertificado, .Bounds = {40, 4, 400, 16}});
  lblVerificaCertificado->Font()->SetStyle({fsBold});

  PageControl1 = Add<TPageControl>(this, "PageControl1",
                                   {.Bounds = {4, 28, 624, 300}, .OnChange = Bind(this, &F::PageControl1Change)});
  // The order of the calls below is the order of the tabs.
  auto aba = [&](const char* nome, const char* titulo) {
    TTabSheet* t = Add<TTabSheet>(this, nome, {.Caption = titulo});
    t->SetPageControl(PageControl1);
    return t;
  };
  TabSheetNFe = aba("TabSheetNFe", "NFe");
  TabSheetCTe = aba("TabSheetCTe", "CTe");
  TabSheetNFSe = aba("TabSheetNFSe", "NFSe");
  TabSheetRomaneio = aba("TabSheetRomaneio", "Romaneio");
  TabSheetOrdemCompra = aba("TabSheetOrdemCompra", "Ordem de Compra");
  TabSheetViagem = aba("TabSheetViagem", "Viagem");
  TabSheetMDFe = aba("TabSheetMDFe", "MDFe");
  TabSheetDFe = aba("TabSheetDFe", " DFe ");

  PopupMenuChave = Add<TPopupMenu>(this, "PopupMenuChave");
  // The menu does not open by itself on a right click; it has to be called up by code.
  PopupMenuChave->SetAutoPopup(false);
  AddMenuItems(this, PopupMenuChave->Items(),
               {{&CopiarChaveAcesso1, "CopiarChaveAcesso1", "Copiar Chave Acesso", "",
                 Bind(this, &F::CopiarChaveAcesso1Click)}});

  // One note's captions and values, the same on the NF-e and the DFe page.
  struct TLinhaNota {
    // The address of the form's member, so the helper below can store the control it creates in
    // it.
    TDBText** Valor;
    const char* Nome;
    const char* Rotulo;
    const char* Campo;
  };
  // The rows follow the order of the list, 22 apart from a top of 10: the fourth one, Entidade,
  // lands at 76. Inserting a row moves everything under it down.
  auto pagina = [&](TTabSheet* t, TDataSource* ds, std::initializer_list<TLinhaNota> linhas, const char* sufixo) {
    int i = 0;
    for (const TLinhaNota& l : linhas) {
      const int top = 10 + i * 22;
      Add<TLabel>(this, std::string("lbl") + l.Nome + sufixo,
                  {.Parent = t, .Bounds = {10, top, 120, 18}, .Caption = l.Rotulo});
      *l.Valor = Add<TDBText>(this, std::string(l.Nome) + sufixo,
                              {.Parent = t, .Bounds = {134, top, 470, 18}, .DataSource = ds, .DataField = l.Campo});
      (*l.Valor)->Font()->SetStyle({fsBold});
      ++i;
    }
  };
  pagina(TabSheetNFe, &DS_NFe,
         {{&DBText1, "DBText1", "ID", "ID_NOTA_FISCAL"},
          {&DBText2, "DBText2", "Tipo", "TIPO"},
          {&DBText3, "DBText3", "Documento", "NUMERO_DOCUMENTO"},
          {&DBText5, "DBText5", "Entidade", "ENTIDADE"},
          {&DBText6, "DBText6", "Razão Social", "RAZAO_SOCIAL"},
          {&DBText7, "DBText7", "Data Emissão", "DATA_EMISSAO"},
          {&DBText8, "DBText8", "Valor", "VALOR_TOTAL"},
          {&DBText4, "DBText4", "Chave de Acesso", "CHAVE_ACESSO"},
          {&DBText9, "DBText9", "Situação", "SITUACAO_NOTA"},
          {&DBText10, "DBText10", "Modo", "DESCRICAO_FORMA_EMISSAO"},
          {&DBText11, "DBText11", "Protocolo", "PROTOCOLO"},
          {&DBText12, "DBText12", "Feito por", "USUARIO_TRANSMISSAO"}},
         "");
  DBText4->OnClick = Bind(this, &F::DBText4Click);
  // Stays hidden until gerenciarNFe finds the note in situation "C".
  GroupBoxCancelamento = Add<TGroupBox>(
      this, "GroupBoxCancelamento",
      {.Parent = TabSheetNFe, .Bounds = {300, 186, 310, 66}, .Caption = "Cancelamento", .Visible = false});
  Add<TLabel>(this, "lblProtocoloCancelamento",
              {.Parent = GroupBoxCancelamento, .Bounds = {8, 18, 70, 16}, .Caption = "Protocolo"});
  DBText13 = Add<TDBText>(this, "DBText13",
                          {.Parent = GroupBoxCancelamento,
                           .Bounds = {80, 18, 220, 16},
                           .DataSource = &DS_NFe,
                           .DataField = "PROTOCOLO_CANCELAMENTO"});
  Add<TLabel>(this, "lblUsuarioCancelamento",
              {.Parent = GroupBoxCancelamento, .Bounds = {8, 40, 70, 16}, .Caption = "Feito por"});
  DBText14 = Add<TDBText>(this, "DBText14",
                          {.Parent = GroupBoxCancelamento,
                           .Bounds = {80, 40, 220, 16},
                           .DataSource = &DS_NFe,
                           .DataField = "USUARIO_CANCELAMENTO"});
  pagina(TabSheetDFe, &DS_NotasDestinadas,
         {{&DBTextDFe1, "DBTextDFe1", "ID", "ID_NOTA_FISCAL"},
          {&DBTextDFe2, "DBTextDFe2", "Tipo", "TIPO"},
          {&DBTextDFe3, "DBTextDFe3", "Documento", "NUMERO_DOCUMENTO"},
          {&DBTextDFe5, "DBTextDFe5", "Entidade", "ENTIDADE"},
          {&DBTextDFe6, "DBTextDFe6", "Razão Social", "RAZAO_SOCIAL"},
          {&DBTextDFe7, "DBTextDFe7", "Data Emissão", "DATA_EMISSAO"},
          {&DBTextDFe8, "DBTextDFe8", "Valor", "VALOR_TOTAL"},
          {&DBTextDFe4, "DBTextDFe4", "Chave de Acesso", "CHAVE_ACESSO"},
          {&DBTextDFe9, "DBTextDFe9", "Situação", "SITUACAO_NOTA"},
          {&DBTextDFe10, "DBTextDFe10", "Modo", "DESCRICAO_FORMA_EMISSAO"},
          {&DBTextDFe11, "DBTextDFe11", "Protocolo", "PROTOCOLO"}},
         "");
  // The same handler as on the NF-e page; it decides by the open queries which key to copy.
  DBTextDFe4->OnClick = Bind(this, &F::DBText4Click);

  // Places the button under the grid by its order: 0, 1 and 2 give a left of 8, 148 and 288. The
  // click is left to the caller.
  auto botaoAba = [&](TTabSheet* t, const char* nome, const char* titulo, int ordem) {
    return Add<TButton>(this, nome, {.Parent = t, .Bounds = {8 + ordem * 140, 236, 136, 26}, .Caption = titulo});
  };
  DBTVCte = Add<TDBGrid>(this, "DBTVCte", {.Parent = TabSheetCTe, .Bounds = {4, 4, 608, 226}, .DataSource = &DS_Cte});
  // SEL is the one editable column: the tick box works on the row in memory while the document's
  // own data stay read-only.
  SetColumns(DBTVCte, {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox},
                       {.FieldName = "ID_CTE", .Title = "ID", .Width = 60, .ReadOnly = true},
                       {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 70, .ReadOnly = true},
                       {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
                       {.FieldName = "CATEGORIA", .Title = "Categoria", .Width = 140, .ReadOnly = true},
                       {.FieldName = "VALOR_PRESTACAO_SERVICO_TOTAL",
                        .Title = "Valor",
                        .Width = 80,
                        .Alignment = taRightJustify,
                        .ReadOnly = true},
                       {.FieldName = "SITUACAO_CTE", .Title = "Situação", .Width = 90, .ReadOnly = true},
                       {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
  DBTVMDFe =
      Add<TDBGrid>(this, "DBTVMDFe", {.Parent = TabSheetMDFe, .Bounds = {4, 4, 608, 226}, .DataSource = &DS_MDFe});
  SetColumns(DBTVMDFe, {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox},
                        {.FieldName = "ID_MDFE", .Title = "ID", .Width = 60, .ReadOnly = true},
                        {.FieldName = "NUMERO_MDFE", .Title = "Documento", .Width = 70, .ReadOnly = true},
                        {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
                        {.FieldName = "TOTAL_QUANTIDADE_DOC",
                         .Title = "Documentos",
                         .Width = 70,
                         .Alignment = taRightJustify,
                         .ReadOnly = true},
                        {.FieldName = "TOTAL_VALOR_MERCADORIA_TRANSP",
                         .Title = "Valor da Carga",
                         .Width = 90,
                         .Alignment = taRightJustify,
                         .ReadOnly = true},
                        {.FieldName = "DESCRICAO_SITUACAO", .Title = "Situação", .Width = 90, .ReadOnly = true},
                        {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
  // Taller than the other grids, 258 against 226, because this page has no row of buttons below
  // it.
  DBTVNFSe =
      Add<TDBGrid>(this, "DBTVNFSe", {.Parent = TabSheetNFSe, .Bounds = {4, 4, 608, 258}, .DataSource = &DS_NFSe});
  SetColumns(
      DBTVNFSe,
      {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox},
       {.FieldName = "NUMERO_DOCUMENTO", .Title = "RPS", .Width = 70, .ReadOnly = true},
       {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
       {.FieldName = "RAZAO_SOCIAL", .Title = "Tomador", .Width = 200, .ReadOnly = true},
       {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 80, .Alignment = taRightJustify, .ReadOnly = true},
       {.FieldName = "SITUACAO_NOTA", .Title = "Situação", .Width = 90, .ReadOnly = true},
       {.FieldName = "CHAVE_ACESSO", .Title = "Chave", .Width = 300, .ReadOnly = true}});
  btnAverbarCTe = botaoAba(TabSheetCTe, "btnAverbarCTe", "Averbar Seguro", 0);
  btnAverbarCTe->OnClick = Bind(this, &F::btnAverbarSeguroClick);
  DBTVRomaneio = Add<TDBGrid>(this, "DBTVRomaneio",
                              {.Parent = TabSheetRomaneio, .Bounds = {4, 4, 608, 226}, .DataSource = &DS_Romaneio});
  SetColumns(
      DBTVRomaneio,
      {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox, .ValueChecked = "1", .ValueUnchecked = "0"},
       {.FieldName = "ID_NOTA_FISCAL", .Title = "ID", .Width = 60, .ReadOnly = true},
       {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 70, .ReadOnly = true},
       {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
       {.FieldName = "RAZAO_SOCIAL", .Title = "Razão Social", .Width = 190, .ReadOnly = true},
       {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 80, .Alignment = taRightJustify, .ReadOnly = true},
       {.FieldName = "PESO_BRUTO", .Title = "Peso Bruto", .Width = 80, .Alignment = taRightJustify, .ReadOnly = true},
       {.FieldName = "SITUACAO_NOTA", .Title = "Situação", .Width = 80, .ReadOnly = true},
       {.FieldName = "REENTRADA", .Title = "Reentrada", .Width = 60, .ReadOnly = true},
       {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
  btnObservacoesRomaneio = botaoAba(TabSheetRomaneio, "btnObservacoesRomaneio", "Observações", 0);
  btnObservacoesRomaneio->OnClick = Bind(this, &F::btnObservacoesRomaneioClick);
  btnDesfazerFaturamento = botaoAba(TabSheetRomaneio, "btnDesfazerFaturamento", "Desfazer Faturamento", 1);
  btnDesfazerFaturamento->OnClick = Bind(this, &F::btnDesfazerClick);
  DBTVOrdemCompra =
      Add<TDBGrid>(this, "DBTVOrdemCompra",
                   {.Parent = TabSheetOrdemCompra, .Bounds = {4, 4, 608, 226}, .DataSource = &DS_OrdemCompra});
  SetColumns(
      DBTVOrdemCompra,
      {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox},
       {.FieldName = "ID_NOTA_FISCAL", .Title = "ID", .Width = 60, .ReadOnly = true},
       {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 70, .ReadOnly = true},
       {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
       {.FieldName = "TIPO", .Title = "Tipo", .Width = 70, .ReadOnly = true},
       {.FieldName = "RAZAO_SOCIAL", .Title = "Razão Social", .Width = 180, .ReadOnly = true},
       {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 80, .Alignment = taRightJustify, .ReadOnly = true},
       {.FieldName = "SITUACAO_NOTA", .Title = "Situação", .Width = 80, .ReadOnly = true},
       {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
  btnObservacoesOrdemCompra = botaoAba(TabSheetOrdemCompra, "btnObservacoesOrdemCompra", "Observações", 0);
  DBTVViagem = Add<TDBGrid>(this, "DBTVViagem",
                            {.Parent = TabSheetViagem, .Bounds = {4, 4, 608, 226}, .DataSource = &DS_Viagem});
  SetColumns(DBTVViagem, {{.FieldName = "SEL", .Title = "", .Width = 28, .Editor = ceCheckBox},
                          {.FieldName = "ID_CTE", .Title = "ID", .Width = 60, .ReadOnly = true},
                          {.FieldName = "NUMERO_DOCUMENTO", .Title = "Documento", .Width = 70, .ReadOnly = true},
                          {.FieldName = "SERIE", .Title = "Série", .Width = 40, .ReadOnly = true},
                          {.FieldName = "CATEGORIA", .Title = "Categoria", .Width = 140, .ReadOnly = true},
                          {.FieldName = "VALOR_PRESTACAO_SERVICO_TOTAL",
                           .Title = "Valor",
                           .Width = 80,
                           .Alignment = taRightJustify,
                           .ReadOnly = true},
                          {.FieldName = "SITUACAO_CTE", .Title = "Situação", .Width = 90, .ReadOnly = true},
                          {.FieldName = "CHAVE_ACESSO", .Title = "Chave de Acesso", .Width = 300, .ReadOnly = true}});
  // Has to come after SetColumns, which creates the columns searched here. These two grids react
  // to each tick; the others only keep it.
  DBTVCte->ColumnByFieldName("SEL")->OnChange = Bind(this, &F::cxGridDBTCTeAvulsoSelPropertiesEditValueChanged);
  DBTVViagem->ColumnByFieldName("SEL")->OnChange = Bind(this, &F::cxGridDBTViagemSelPropertiesEditValueChanged);
  btnDesfazerManifestacao = botaoAba(TabSheetViagem, "btnDesfazerManifestacao", "Desfazer Manifestação", 0);
  btnDesfazerManifestacao->OnClick = Bind(this, &F::btnDesfazerFaturamentoCTeClick);
  btnObservacoesViagem = botaoAba(TabSheetViagem, "btnObservacoesViagem", "Observações", 1);
  btnObservacoesViagem->OnClick = Bind(this, &F::btnObservacoesViagemClick);
  btnAverbarViagem = botaoAba(TabSheetViagem, "btnAverbarViagem", "Averbar Seguro", 2);
  btnAverbarViagem->OnClick = Bind(this, &F::btnAverbarSeguroClick);
  btnObservacoesMDFe = botaoAba(TabSheetMDFe, "btnObservacoesMDFe", "Observações", 0);
  btnObservacoesMDFe->OnClick = Bind(this, &F::btnObservacaoMDFeClick);
  btnInserirCondutor = botaoAba(TabSheetMDFe, "btnInserirCondutor", "Inserir Condutor", 1);
  btnInserirCondutor->OnClick = Bind(this, &F::btnInserirCondutorClick);

  // The selection bar serves the pages with a grid of tick boxes, and the entry operations show or
  // hide it.
  Panel4 = Add<TPanel>(this, "Panel4", {.Bounds = {4, 330, 624, 32}, .Visible = false});
  b_InverterSelecao = Add<TButton>(this, "b_InverterSelecao",
                                   {.Parent = Panel4,
                                    .Bounds = {4, 3, 120, 26},
                                    .Caption = "Inverter Seleção",
                                    .OnClick = Bind(this, &F::b_InverterSelecaoClick)});
  b_DesmarcarTodos = Add<TButton>(this, "b_DesmarcarTodos",
                                  {.Parent = Panel4,
                                   .Bounds = {128, 3, 120, 26},
                                   .Caption = "Desmarcar Todos",
                                   .OnClick = Bind(this, &F::b_DesmarcarTodosClick)});
  b_SelecionarTodos = Add<TButton>(this, "b_SelecionarTodos",
                                   {.Parent = Panel4,
                                    .Bounds = {252, 3, 120, 26},
                                    .Caption = "Selecionar Todos",
                                    .OnClick = Bind(this, &F::b_SelecionarTodosClick)});
  btnExportarExcel = Add<TButton>(this, "btnExportarExcel",
                                  {.Parent = Panel4,
                                   .Bounds = {376, 3, 130, 26},
                                   .Caption = "Exportar para Excel",
                                   .Visible = false,
                                   .OnClick = Bind(this, &F::btnExportaRomaneioExcelClick)});

  // The command panel: operations, print, extras; the server group and the log below.
  Panel1 = Add<TPanel>(this, "Panel1", {.Bounds = {632, 28, 364, 546}});
  lblOperacoes =
      Add<TLabel>(this, "lblOperacoes", {.Parent = Panel1, .Bounds = {8, 4, 110, 16}, .Caption = "Operações"});
  LblDanfeDacte =
      Add<TLabel>(this, "LblDanfeDacte", {.Parent = Panel1, .Bounds = {128, 4, 110, 16}, .Caption = "DANFE"});
  lblExtras = Add<TLabel>(this, "lblExtras", {.Parent = Panel1, .Bounds = {248, 4, 110, 16}, .Caption = "Extras"});
  for (TLabel* l : {lblOperacoes, LblDanfeDacte, lblExtras}) l->Font()->SetStyle({fsBold});
  // One command button as data: where to store it, and its column and row in the panel.
  struct TLinhaBotao {
    TButton** Botao;
    const char* Nome;
    const char* Titulo;
    int Coluna, Linha;
    TNotifyEvent Clique;
    bool Visivel;
  };
  // Column 0 holds the operations, 1 the printing and 2 the extras, under the three captions
  // above. btnEncerra starts hidden because closing applies to the MDF-e, whose entry and page
  // show it.
  const std::initializer_list<TLinhaBotao> botoes = {
      {&btnEnvia, "btnEnvia", "Envia", 0, 0, Bind(this, &F::btnEnviaClick), true},
      {&btnResolve, "btnResolve", "Resolve", 0, 1, Bind(this, &F::btnResolveClick), true},
      {&btnCancela, "btnCancela", "Cancela", 0, 2, Bind(this, &F::btnCancelaClick), true},
      {&btnInutiliza, "btnInutiliza", "Inutiliza", 0, 3, Bind(this, &F::btnInutilizaClick), true},
      {&btnEncerra, "btnEncerra", "Encerra", 0, 4, Bind(this, &F::btnEncerraClick), false},
      {&btnImprime, "btnImprime", "Imprime", 1, 0, Bind(this, &F::btnImprimeClick), true},
      {&btnPreview, "btnPreview", "Preview", 1, 1, Bind(this, &F::btnPreviewClick), true},
      {&btnReenvia, "btnReenvia", "Reenvia Email", 1, 2, Bind(this, &F::btnReenviaClick), true},
      {&btnExporta, "btnExporta", "Exporta XML", 1, 3, Bind(this, &F::btnExportaClick), true},
      {&btnDocumentos, "btnDocumentos", "Documentos", 2, 0, Bind(this, &F::btnDocumentosClick), true},
      {&btnCertificados, "btnCertificados", "Certificados", 2, 1, {}, true},
      {&btnComprovantes, "btnComprovantes", "Comprovantes", 2, 2, Bind(this, &F::btnComprovanteClick), true},
      {&btnMonitoramento, "btnMonitoramento", "Monitoramento", 2, 3, Bind(this, &F::BtnMonitoramentoClick), true},
      {&btnTermoCompromisso, "btnTermoCompromisso", "Termo Compromisso", 2, 4, Bind(this, &F::btnTermoCompromissoClick),
       true},
  };
  // Columns are 119 apart and rows 30. The lowest button, in row 4, starts at 144 and ends at 171,
  // just above the manager's group at 178; a sixth row would run into that group.
  for (const TLinhaBotao& b : botoes)
    *b.Botao = Add<TButton>(this, b.Nome,
                            {.Parent = Panel1,
                             .Bounds = {6 + b.Coluna * 119, 24 + b.Linha * 30, 116, 27},
                             .Caption = b.Titulo,
                             .Visible = b.Visivel,
                             .OnClick = b.Clique});

  // Its top is also an input of alturaSemNFe: 607 less 178 gives a height of 429 for a company
  // without NF-e. Moving the group changes that height too.
  pnlGerenciador = Add<TPanel>(this, "pnlGerenciador", {.Parent = Panel1, .Bounds = {2, 178, 360, 366}});
  // Takes the same area as the two group boxes below it and starts hidden; it is the place for the
  // message when the manager cannot be reached.
  pnlStatusComunicacaoManager = Add<TPanel>(this, "pnlStatusComunicacaoManager",
                                            {.Parent = pnlGerenciador, .Bounds = {2, 2, 356, 362}, .Visible = false});
  MemoMensagemFalhaComunicacao =
      Add<TMemo>(this, "MemoMensagemFalhaComunicacao",
                 {.Parent = pnlStatusComunicacaoManager, .Bounds = {4, 4, 348, 354}, .ReadOnly = true});
  MemoMensagemFalhaComunicacao->Font()->SetColor(clRed);
  GroupBoxEdoc = Add<TGroupBox>(this, "GroupBoxEdoc",
                                {.Parent = pnlGerenciador, .Bounds = {2, 2, 356, 220}, .Caption = "Gerenciador e-Doc"});
  lblAmbienteCaption = Add<TLabel>(this, "lblAmbienteCaption",
                                   {.Parent = GroupBoxEdoc, .Bounds = {8, 20, 90, 16}, .Caption = "Ambiente"});
  lblAmbiente = Add<TLabel>(this, "lblAmbiente", {.Parent = GroupBoxEdoc, .Bounds = {100, 20, 250, 16}});
  lblModoCaption =
      Add<TLabel>(this, "lblModoCaption", {.Parent = GroupBoxEdoc, .Bounds = {8, 42, 90, 16}, .Caption = "Modo"});
  // The position of an entry matters: FormShow looks for FS-DA at index 1. The drop-down style
  // keeps the clerk from typing a mode that is not in the list.
  comboModo = Add<TComboBox>(this, "comboModo",
                             {.Parent = GroupBoxEdoc,
                              .Bounds = {100, 38, 150, 24},
                              .Items = {"Normal", "FS-DA", "SCAN", "EPEC"},
                              .ItemIndex = 0,
                              .Style = csDropDownList,
                              .OnChange = Bind(this, &F::comboModoChange)});
  comboModo->OnSelect = Bind(this, &F::comboModoSelect);
  btnAtualizaStatus = Add<TSpeedButton>(this, "btnAtualizaStatus",
                                        {.Parent = GroupBoxEdoc,
                                         .Bounds = {256, 38, 90, 24},
                                         .Caption = "Atualiza",
                                         .Hint = "Consulta e Atualiza Status Serviço",
                                         .OnClick = Bind(this, &F::btnAtualizaStatusClick)});
  lblSefazCaption = Add<TLabel>(this, "lblSefazCaption",
                                {.Parent = GroupBoxEdoc, .Bounds = {8, 68, 90, 16}, .Caption = "Situação SEFAZ"});
  lblSefaz = Add<TLabel>(this, "lblSefaz", {.Parent = GroupBoxEdoc, .Bounds = {100, 68, 250, 16}});
  lblScanCaption = Add<TLabel>(this, "lblScanCaption",
                               {.Parent = GroupBoxEdoc, .Bounds = {8, 88, 90, 16}, .Caption = "Situação SCAN"});
  lblScan = Add<TLabel>(this, "lblScan", {.Parent = GroupBoxEdoc, .Bounds = {100, 88, 250, 16}});
  for (TLabel* l : {lblAmbiente, lblSefaz, lblScan}) l->Font()->SetStyle({fsBold});
  GroupBoxMotivoContingencia = Add<TGroupBox>(
      this, "GroupBoxMotivoContingencia",
      {.Parent = GroupBoxEdoc, .Bounds = {6, 108, 344, 46}, .Caption = "Motivo Contingência", .Visible = false});
  ComboBoxMotivoContingencia = Add<TComboBox>(this, "ComboBoxMotivoContingencia",
                                              {.Parent = GroupBoxMotivoContingencia, .Bounds = {6, 16, 330, 24}});
  lblImpressao =
      Add<TLabel>(this, "lblImpressao", {.Parent = GroupBoxEdoc, .Bounds = {8, 164, 60, 16}, .Caption = "Impressão"});
  CheckUtilizaImpressaoEdoc = Add<TCheckBox>(this, "CheckUtilizaImpressaoEdoc",
                                             {.Parent = GroupBoxEdoc,
                                              .Bounds = {70, 162, 170, 20},
                                              .Caption = "Utilizar Gerenciador eDoc",
                                              .OnClick = Bind(this, &F::CheckUtilizaImpressaoEdocClick)});
  // Index 0 stands for no particular printer: impressoraEDocSelecionada returns a name only from
  // index 1 on.
  ComboBoxImpressoras = Add<TComboBox>(this, "ComboBoxImpressoras",
                                       {.Parent = GroupBoxEdoc,
                                        .Bounds = {70, 186, 280, 24},
                                        .Items = {"Impressora Padrão eDoc"},
                                        .ItemIndex = 0,
                                        .Style = csDropDownList});
  ComboBoxImpressoras->OnSelect = Bind(this, &F::ComboBoxImpressorasCloseUp);
  GroupBoxProgresso = Add<TGroupBox>(this, "GroupBoxProgresso",
                                     {.Parent = pnlGerenciador, .Bounds = {2, 224, 356, 140}, .Caption = "Progresso"});
  RichProgresso =
      Add<TMemo>(this, "RichProgresso", {.Parent = GroupBoxProgresso, .Bounds = {6, 18, 344, 116}, .ReadOnly = true});
  // From here on the log writes to this memo, so the memo must exist before the link is made.
  Log.Vincula(RichProgresso);

  // Lies at the same place as Panel1, and the entry operations show one or the other, depending on
  // whether the company uses NF-e.
  Pnl_Impressao = Add<TPanel>(this, "Pnl_Impressao", {.Bounds = {632, 28, 364, 60}, .Visible = false});
  btnImprimeConvencional = Add<TButton>(this, "btnImprimeConvencional",
                                        {.Parent = Pnl_Impressao,
                                         .Bounds = {4, 4, 70, 26},
                                         .Caption = "Imprime",
                                         .OnClick = Bind(this, &F::btnImprimeNotaClick)});
  btnCancelaIntegral = Add<TButton>(this, "btnCancelaIntegral",
                                    {.Parent = Pnl_Impressao,
                                     .Bounds = {78, 4, 70, 26},
                                     .Caption = "Integral",
                                     .OnClick = Bind(this, &F::BtnCancelaIntegralClick)});
  btnCancelaFormulario = Add<TButton>(this, "btnCancelaFormulario",
                                      {.Parent = Pnl_Impressao,
                                       .Bounds = {152, 4, 80, 26},
                                       .Caption = "Formulário",
                                       .OnClick = Bind(this, &F::BtnCancelaFormularioClick)});
  btnComprovanteConvencional = Add<TButton>(this, "btnComprovanteConvencional",
                                            {.Parent = Pnl_Impressao,
                                             .Bounds = {236, 4, 90, 26},
                                             .Caption = "Comprovante",
                                             .OnClick = Bind(this, &F::btnComprovanteClick)});
  btnDocumentosConvencional = Add<TButton>(
      this, "btnDocumentosConvencional", {.Parent = Pnl_Impressao, .Bounds = {4, 32, 90, 26}, .Caption = "Documentos"});
  lblDataCertificado = Add<TLabel>(this, "lblDataCertificado", {.Parent = Pnl_Impressao, .Bounds = {100, 36, 200, 16}});

  TimerAtualizaStatus = Add<TTimer>(this, "TimerAtualizaStatus");
  // Three minutes, in milliseconds.
  TimerAtualizaStatus->SetInterval(180000);
  TimerAtualizaStatus->OnTimer = Bind(this, &F::TimerAtualizaStatusTimer);
  TimerStandBy = Add<TTimer>(this, "TimerStandBy");
  // Created switched off, so its one-minute interval does not count until something enables it.
  TimerStandBy->SetEnabled(false);
  TimerStandBy->SetInterval(60000);
  TimerStandBy->OnTimer = Bind(this, &F::TimerStandByTimer);
  SelecionaPasta = Add<TOpenDialog>(this, "SelecionaPasta");
  SelecionaPasta->SetTitle("Selecione a pasta de destino");
  // Turns the file dialog into a folder chooser.
  SelecionaPasta->Options = {ofPickFolder};
  SaveDialog1 = Add<TSaveDialog>(this, "SaveDialog1");
  SaveDialog1->SetFilter("XML|*.xml");

  Declara(Q_Parametros, {.Sql = kSqlParametros});
  Declara(Q_ParametrosVendas, {.Sql = kSqlParametrosVendas});
  Declara(Q_NFe, {.Sql = kSqlNFe, .AfterOpen = Bind(this, &F::Q_NFeAfterOpen)});
  Declara(Q_NotasDestinadas, {.Sql = kSqlNotasDestinadas});
  // The OLD_ prefix binds the key as it was read, so the update finds the row even if the field
  // were changed in the meantime.
  Upd_UsuarioPreferencias.ModifySQL.SetText(
      "UPDATE NORVA.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC, IMPRESSORA = "
      ":IMPRESSORA\n"
      " WHERE ID_USUARIO_PREFERENCIAS = :OLD_ID_USUARIO_PREFERENCIAS");
  Upd_UsuarioPreferencias.InsertSQL.SetText(
      "INSERT INTO NORVA.USUARIO_PREFERENCIAS (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, "
      "ID_ENTIDADE)\n"
      "VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)");
  // Edits stay in memory until salvarPreferenciasUsuario applies them at closing. The insert event
  // gives a new row its key.
  Declara(Q_UsuarioPreferencias, {.Sql = kSqlPreferencias,
                                  .CachedUpdates = true,
                                  .Update = &Upd_UsuarioPreferencias,
                                  .AfterInsert = Bind(this, &F::Q_UsuarioPreferenciasAfterInsert)});
  // Cached updates let the clerk tick SEL, a computed column with no table behind it, without a
  // write to the database at each change. The other selection grids are declared the same way.
  Declara(Q_Romaneio, {.Sql = kSqlRomaneio,
                       .CachedUpdates = true,
                       .Update = &Upd_Romaneio,
                       .AfterOpen = Bind(this, &F::Q_RomaneioAfterOpen),
                       .AfterScroll = Bind(this, &F::Q_RomaneioAfterScroll)});
  Declara(Q_Cte,
          {.Sql = kSqlCte, .CachedUpdates = true, .Update = &Upd_Cte, .AfterOpen = Bind(this, &F::Q_CteAfterOpen)});
  Declara(Q_MDFe,
          {.Sql = kSqlMDFe, .CachedUpdates = true, .Update = &Upd_MDFe, .AfterOpen = Bind(this, &F::Q_MDFeAfterOpen)});
  // Shares the load grid's open event, which formats the columns it finds and compares the
  // dataset's address before it does the part meant for loads alone.
  Declara(
      Q_NFSe,
      {.Sql = kSqlNFSe, .CachedUpdates = true, .Update = &Upd_NFSe, .AfterOpen = Bind(this, &F::Q_RomaneioAfterOpen)});
  Declara(Q_OrdemCompra, {.Sql = kSqlOrdemCompra,
                          .CachedUpdates = true,
                          .Update = &Upd_OrdemCompra,
                          .AfterOpen = Bind(this, &F::Q_NFeAfterOpen)});
  Declara(Q_Viagem, {.Sql = kSqlViagem,
                     .CachedUpdates = true,
                     .Update = &Upd_Viagem,
                     .AfterOpen = Bind(this, &F::Q_ViagemAfterOpen),
                     .AfterScroll = Bind(this, &F::Q_ViagemAfterScroll)});
  // Keeps the load-based statement ready: habilitaEdoc_Nfe_Cte copies its text into Q_Viagem,
  // whose grid and events then serve it.
  Declara(Q_ViagemCteNfe, {.Sql = kSqlViagemCteNfe, .AfterOpen = Bind(this, &F::Q_ViagemAfterOpen)});
  // Likewise a source of text, copied into Q_MDFe by habilitaEdocViagem.
  Declara(Q_MDFeRomaneioViagem, {.Sql = kSqlMDFeRomaneioViagem});
  // The working columns at the end come back as 0; only the cancellation dialog writes them.
  Declara(Q_ParametrosPlugBoleto, {});  // its statement is the slip run's (abrirParametrosPlugBoleto)
  Declara(Q_MDFeSelecionado, {});       // its statement is set by selecionarMDFe
  // Reads the notes stored under key 1. The lateral join takes the first outgoing note by
  // sequential number, so a note yields one row even with several of them, and entry notes keep
  // theirs with a null order. QTD_ITENS_LEITOR counts distinct orders within a single order and
  // therefore works as a flag, 0 or 1.
  Declara(
      Q_NFeSelecionada,
      {.Sql =
           "SELECT /*PRG #8205*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.CHAVE_ACESSO, NF.SITUACAO, "
           "NF.FORMA_EMISSAO,\n"
           "       NF.CODIGO_EMPRESA, NF.SEQUENCIAL_NOTA, NVL(V.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA,\n"
           "       NVL(V.IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF, NF.ESPECIE, NF.TIPO_DOCUMENTO,\n"
           "       NF.ID_ENTIDADE_DEST, NF.NOME_DEST, NS.SEQUENCIAL_PEDIDO,\n"
           "       (SELECT COUNT(DISTINCT IP.SEQUENCIAL_PEDIDO) FROM NORVA_VEN.ITEM_PEDIDO IP\n"
           "         WHERE IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND IP.MODO_EMBARQUE = 'L') QTD_ITENS_LEITOR,\n"
           "       0 ID_RECEPCAO_PRODUTO, 0 SEQUENCIAL_PEDIDO_DESTINO, 0 FINALIZADA_TRANFERENCIA_PEDIDO,\n"
           "       0 BOTAO_TRANFERENCIA_PEDIDO\n"
           "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
           "  LEFT JOIN NORVA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
           "  LEFT JOIN LATERAL (SELECT S.SEQUENCIAL_PEDIDO FROM NORVA_MAT.NOTA_SAIDA S\n"
           "       WHERE S.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL ORDER BY S.SEQUENCIAL_NOTA_SAIDA LIMIT 1) NS ON TRUE\n"
           " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
           " ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO",
       .CachedUpdates = true});
  // Feeds the checking report with the notes under key 5. The plate gets " - " and the state only
  // when both are known, so a missing state leaves the bare plate.
  Declara(
      Q_DanfeConferencia,
      {.Sql =
           "SELECT /*PRG #8216*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.RAZAO_SOCIAL, NF.VALOR_TOTAL,\n"
           "       NF.CHAVE_ACESSO, NORVA.FORMATA_CNPJ(V.CNPJ_EMIT) CNPJ_EMIT, V.XNOME_TRANS, "
           "NORVA.FORMATA_CNPJ(V.CPF_CNPJ_TRANS) "
           "CPF_CNPJ_TRANSPORTADORA,\n"
           "       V.PLACA || CASE WHEN V.PLACA IS NOT NULL AND V.UF_PLACA IS NOT NULL THEN ' - ' || V.UF_PLACA END "
           "PLACA_UF,\n"
           "       V.PESO_LIQUIDO\n"
           "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
           "  JOIN NORVA_NFE.VW_NFE2 V ON V.ID_NOTA = NF.ID_NOTA_FISCAL\n"
           " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5)\n"
           " ORDER BY NF.NUMERO_DOCUMENTO"});
  declaraRelatorio();
  declaraRelatorioConferencia();
  declaraRelatorioNFSe();
  declaraComprovantes();
  declaraDocumentosFinanceiros();
  declaraImpressaoConvencional();
  OnClose = Bind(this, &F::FormClose);
}

// Lays the checking report out once, at construction; each printing then only refills it from
// Q_DanfeConferencia.
void TF_eDoc::declaraRelatorio() {
  Relatorio.Name = "Relatorio";
  Relatorio.PrinterSetup.DocumentName = "Documento para Conferência";
  Relatorio.DataPipeline = &Q_DanfeConferencia;
  Relatorio.BeforePrint = [this] { RelatorioBeforePrint(); };
  TppBand& cabecalho = Relatorio.HeaderBand();
  cabecalho.Height = 18;
  ppImageLogo = cabecalho.Add<TppImage>("ppImageLogo", 0, 0, 30, 14);
  ppImageLogo->Stretch = true;
  TppLabel* titulo = cabecalho.Add<TppLabel>("ppLabelTitulo", 35, 4, 160, 6);
  titulo->Caption = "DANFE - Documento Auxiliar da Nota Fiscal Eletrônica";
  titulo->Font.Bold = true;
  titulo->Font.Size = 12;
  TppBand& detalhe = Relatorio.DetailBand();
  detalhe.Height = 104;
  struct TCampo {
    const char* Rotulo;
    const char* Campo;
    double Top;
    const char* Formato = "";
  };
  // Each entry becomes a caption and a value beside it, the field name also naming the control.
  // The rows are 6 apart, from 2 to 56, so the last one ends at 61 and leaves the banners free
  // from 64 on.
  for (const TCampo& c :
       {TCampo{"Número", "NUMERO_DOCUMENTO", 2}, TCampo{"Série", "SERIE", 8},
        TCampo{"Destinatário", "RAZAO_SOCIAL", 14}, TCampo{"Chave de Acesso", "CHAVE_ACESSO", 20},
        TCampo{"Emitente (CNPJ)", "CNPJ_EMIT", 26}, TCampo{"Valor Total", "VALOR_TOTAL", 32, "###,###,##0.00"},
        TCampo{"Transportador", "XNOME_TRANS", 38}, TCampo{"CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA", 44},
        TCampo{"Placa do Veículo", "PLACA_UF", 50}, TCampo{"Peso Líquido", "PESO_LIQUIDO", 56, "###,###,##0.000"}}) {
    TppLabel* l = detalhe.Add<TppLabel>("", 0, c.Top, 35, 5);
    l->Caption = c.Rotulo;
    TppDBText* t = detalhe.Add<TppDBText>(c.Campo, 36, c.Top, 160, 5);
    t->DataField = c.Campo;
    t->DisplayFormat = c.Formato;
    t->Font.Bold = true;
  }
  // Created without a caption: the three labels are kept in members so that their text can be set
  // for the document at hand. They start at 64, 76 and 88, and the last ends at 100 inside a band
  // of 104.
  auto tarja = [&](const char* nome, double top) {
    TppLabel* l = detalhe.Add<TppLabel>(nome, 0, top, 197, 12);
    l->Alignment = TTextAlign::Center;
    l->Font.Size = 28;
    l->Font.Bold = true;
    l->Font.Color = 0x0000FF;
    return l;
  };
  ppLabelTarja1 = tarja("ppLabelTarja1", 64);
  ppLabelTarja2 = tarja("ppLabelTarja2", 76);
  ppLabelTarja3 = tarja("ppLabelTarja3", 88);
}

void TF_eDoc::RelatorioBeforePrint() {
  // The company's logo, once in the form's life; a logo that does not load is left out.
  if (relatorioComLogotipo_) return;
  // Set before the attempt, not after it, so a logo that fails to load is not fetched again at
  // each printing.
  relatorioComLogotipo_ = true;
  try {
    if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppImageLogo->LoadFromBytes(logo->Data());
  } catch (...) {}
}

TF_eDoc::~TF_eDoc() = default;

// ---- Entries -------------------------------------------------------------------------------

void TF_eDoc::escondeTodasAsAbas() {
  // TabSheetNFe is not in this list; a caller that wants it hidden does that itself, as
  // mostraSomente and gerenciarRomaneio do.
  for (TTabSheet* t :
       {TabSheetDFe, TabSheetMDFe, TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetViagem, TabSheetRomaneio})
    t->SetTabVisible(false);
}

// True only when the window was called from the entry-note screen, the imported query is open with
// a row, and that row is flagged as imported. FormShow relies on it too, so the query must stay
// open while the form is visible.
bool TF_eDoc::documentoImportado() const {
  return vIdentificador == "Ex_F_Nota_Entrada_Novo" && Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty() &&
         Inteiro(Q_NotasDestinadas, "IMPORTADA") == 1;
}

// Shows one note and returns its state after the window closes. The note can be the company's own,
// imported, or belong to a company without NF-e, and each case arranges the form differently. When
// there is nothing to show, the result goes back as it was created.
TNFe TF_eDoc::gerenciarNFe(int id_nota_fiscal) {
  TNFe resultado;
  // 1.
  escondeTodasAsAbas();
  btnExportarExcel->SetVisible(false);
  TabSheetNFe->SetTabVisible(true);
  PageControl1->SetActivePage(TabSheetNFe);
  Panel4->SetVisible(false);
  btnComprovantes->SetVisible(true);
  // 2.
  Q_NFe.Close();
  // The condition on VISUALIZAR applies unless the configured country is 5860. It changes the text
  // of the statement, so it has to come before the open.
  AtivaBlocoSQL(Q_NFe, {"VISUALIZAR"}, RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() != 5860);
  Q_NFe.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
  Q_NFe.Open();
  // Closed even when it is not reopened; otherwise a row from an earlier call could make this note
  // look imported.
  Q_NotasDestinadas.Close();
  if (vIdentificador == "Ex_F_Nota_Entrada_Novo") {
    Q_NotasDestinadas.ParamByName("ID_NOTA_FISCAL").SetAsFloat(id_nota_fiscal);
    Q_NotasDestinadas.Open();
  }
  // 3.
  if (Q_NFe.IsEmpty() && (!Q_NotasDestinadas.Active() || Q_NotasDestinadas.IsEmpty())) {
    // Reached only when both searches came back empty; an imported note alone is enough to go on.
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    V_ExistGuiaRecolhimento = false;
    return resultado;
  }
  // 4.
  const double empresa = empresaAtual();
  // The company was read from the query opened above, so these calls cannot move ahead of it.
  abrirParametros(empresa);
  abrirParametrosVendas(empresa);
  utilizaSistemaMonitoramento = Inteiro(Q_ParametrosVendas, "UTILIZA_MONITORAMENTO_VIAGEM") == 1;
  utilizaIntegracaoSafeTrace = Inteiro(Q_ParametrosVendas, "INTEGRA_SAFE_TRACE") == 1;
  const bool nfeEmUso = Inteiro(Q_ParametrosVendas, "UTILIZA_NFE") == 1;
  bool mostrar = false;
  // Tested before the own note: when both queries have a row, the imported arrangement wins.
  if (documentoImportado()) {
    // 5.
    configuraDocumentoImportado();
    // An imported document can be viewed even by a company without NF-e; then the manager's
    // parameters are simply not loaded.
    if (nfeEmUso) {
      carregarParametrosEDoc(Variant());
      Pnl_Impressao->SetVisible(false);
      SetHeight(531);
    }
    mostrar = true;
  } else if (!Q_NFe.IsEmpty()) {
    // 6.
    GroupBoxCancelamento->SetVisible(Texto(Q_NFe, "SITUACAO") == "C");
    // Without NF-e the manager's commands make no sense, so the printing panel takes their place
    // and the certificate is not checked.
    if (!nfeEmUso) {
      Panel1->SetVisible(false);
      pnlVerificaCertificado->SetVisible(false);
      Pnl_Impressao->SetVisible(true);
      SetHeight(alturaSemNFe());
      btnCancelaFormulario->SetEnabled(false);
    } else {
      // Comes first in this branch: the certificate check reads group, CNPJ and notice days from
      // the parameters, and the reason list comes from there as well.
      carregarParametrosEDoc(Variant());
      VerificaVencimentoCertificado("nfe");
      pnlVerificaCertificado->SetVisible(true);
      carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
      Panel1->SetVisible(true);
      Pnl_Impressao->SetVisible(false);
      SetHeight(kAlturaComando);
    }
    V_ExistGuiaRecolhimento = false;
    // A note of this origin may belong to a cattle purchase order. The settlement that holds its
    // sequential number leads to the order, and the order tells whether a collection guide exists;
    // without a settlement the flag stays false.
    if (Texto(Q_NFe, "ORIGEM") == "FE") {
      auto ordem = Consulta(
          "SELECT /*PRG #8201*/ A.ID_ORDEM_COMPRA_GADO FROM NORVA_PEC.ACERTO A\n"
          "  JOIN NORVA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = A.ID_ACERTO\n"
          " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA",
          {{"SEQUENCIAL_NOTA", Q_NFe.FieldByName("SEQUENCIAL_NOTA").Value()}});
      if (!ordem->IsEmpty() && !ordem->Fields(0).IsNull())
        V_ExistGuiaRecolhimento = existeGuiaRecolhimento(ordem->Fields(0).AsFloat(), empresa);
    }
    mostrar = true;
  } else {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
  }
  if (mostrar) {
    // The call waits here until the clerk closes the window.
    ShowModal();
    // 8.
    if (Q_NFe.Active()) {
      // Opened again because the clerk may have sent or cancelled the note in the meantime; the
      // rows read before the window would return the old situation.
      Q_NFe.Close();
      Q_NFe.Open();
    }
    if (Q_NFe.Active() && !Q_NFe.IsEmpty()) {
      resultado.id_nota = Inteiro(Q_NFe, "ID_NOTA_FISCAL");
      resultado.situacao = Texto(Q_NFe, "SITUACAO");
      resultado.descricao_situacao = Texto(Q_NFe, "SITUACAO_NOTA");
    }
  }
  // The flag belongs to this showing only and must not reach the next document.
  V_ExistGuiaRecolhimento = false;
  return resultado;
}

// Reduces the window to what can be done with somebody else's document: view, print and export.
// The page with the imported note replaces the NF-e page, and the mode cannot be changed.
void TF_eDoc::configuraDocumentoImportado() {
  TabSheetNFe->SetTabVisible(false);
  TabSheetDFe->SetTabVisible(true);
  PageControl1->SetActivePage(TabSheetDFe);
  comboModo->SetEnabled(false);
  Panel1->SetVisible(true);
  for (TControl* c : std::initializer_list<TControl*>{
           pnlVerificaCertificado, Pnl_Impressao, GroupBoxCancelamento, GroupBoxEdoc, lblOperacoes, lblExtras, btnEnvia,
           btnResolve, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnEncerra, btnInutiliza, btnCertificados,
           btnCancela, btnReenvia, btnMonitoramento})
    c->SetVisible(false);
  // Preview, print and export together under the print caption.
  btnImprime->SetBounds(LblDanfeDacte->Left(), 24, 114, 27);
  btnPreview->SetBounds(LblDanfeDacte->Left(), 54, 114, 27);
  btnExporta->SetBounds(LblDanfeDacte->Left(), 84, 114, 27);
  for (TButton* b : {btnImprime, btnPreview, btnExporta}) b->SetVisible(true);
  // Compared in capitals. A species other than NFE and CTE leaves both captions as they are.
  const std::string especie = UpperCase(Texto(Q_NotasDestinadas, "ESPECIE"));
  if (especie == "NFE") {
    LblDanfeDacte->SetCaption("DANFE");
    TabSheetDFe->SetCaption(" NFe ");
  } else if (especie == "CTE") {
    LblDanfeDacte->SetCaption("DACTE");
    TabSheetDFe->SetCaption(" CTe ");
  }
}

// The list entries of the other document sets come with their kinds' issues.
void TF_eDoc::gerenciarOrdemCompra(int id_ordem_compra) {
  // Works on the settlement notes of one cattle purchase order. The document query opens first,
  // then the parameters of its company, then the modes, and the window last.
  mostraSomente(TabSheetOrdemCompra);
  btnExportarExcel->SetVisible(false);
  btnComprovantes->SetVisible(false);
  DBTVOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->SetVisible(false);
  // Cleared before the search, so an order without notes leaves through the early return with no
  // flag from an earlier order.
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  Q_OrdemCompra.Close();
  Q_OrdemCompra.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id_ordem_compra);
  Q_OrdemCompra.Open();
  if (Q_OrdemCompra.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  const double empresa = empresaAtual();
  abrirParametrosVendas(empresa);
  carregarParametrosEDoc(Variant());
  VerificaVencimentoCertificado("nfe");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  carregarModosNFe();
  // Both flags describe this order and are set before the window appears; they are cleared once it
  // closes.
  V_ValidaSigSifApuracaoFechamentoAbate = apuracaoAbateFechada(id_ordem_compra);
  V_ExistGuiaRecolhimento = existeGuiaRecolhimento(id_ordem_compra, empresa);
  ShowModal();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
}
void TF_eDoc::gerenciarRomaneio() {
  // Expects the load numbers under key 14. With no notes for them it returns without a message,
  // unlike the other entry operations.
  escondeTodasAsAbas();
  TabSheetNFe->SetTabVisible(false);
  TabSheetRomaneio->SetTabVisible(true);
  PageControl1->SetActivePage(TabSheetRomaneio);
  Panel4->SetVisible(true);
  btnExportarExcel->SetVisible(true);
  btnComprovantes->SetVisible(true);
  // The list is cleared on both ways out: in the handler before the exception goes on, and after
  // the block when all went well.
  try {
    Q_Romaneio.Close();
    Q_Romaneio.Open();
    if (!Q_Romaneio.IsEmpty()) {
      const double empresa = empresaAtual();
      abrirParametros(empresa);
      abrirParametrosVendas(empresa);
      utilizaSistemaMonitoramento = Inteiro(Q_ParametrosVendas, "UTILIZA_MONITORAMENTO_VIAGEM") == 1;
      utilizaIntegracaoSafeTrace = Inteiro(Q_ParametrosVendas, "INTEGRA_SAFE_TRACE") == 1;
      // The same choice as for a single note: printing panel without NF-e, command panel with it.
      if (Inteiro(Q_ParametrosVendas, "UTILIZA_NFE") != 1) {
        Panel1->SetVisible(false);
        pnlVerificaCertificado->SetVisible(false);
        Pnl_Impressao->SetVisible(true);
        SetHeight(alturaSemNFe());
        btnCancelaFormulario->SetEnabled(false);
      } else {
        carregarParametrosEDoc(Variant());
        VerificaVencimentoCertificado("nfe");
        pnlVerificaCertificado->SetVisible(true);
        carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
        carregarModosNFe();
        Panel1->SetVisible(true);
        Pnl_Impressao->SetVisible(false);
        SetHeight(600);
      }
      // The load's links: the CT-e of its trip and its MDF-e.
      const int carga = Inteiro(Q_Romaneio, "SEQUENCIAL_ROMANEIO");
      // The load of the current row, the first after the open, decides the linked trip and MDF-e.
      // When the clerk moves to another load, the grid's scroll event takes over.
      verificarViagemRomaneio(carga);
      habilitaEdocViagem(carga, 0);
      // Chosen again after the links, which may have made further pages visible; the window is to
      // open on the load.
      PageControl1->SetActivePage(TabSheetRomaneio);
      ShowModal();
    }
  } catch (...) {
    LimpaClausulaIn(14);
    throw;
  }
  LimpaClausulaIn(14);
}
// Expects trip ids under key 14 and shows their CT-e, with the MDF-e page added when the trip has
// one.
void TF_eDoc::gerenciarViagem() {
  mostraSomente(TabSheetViagem);
  Q_Viagem.Close();
  // Puts the trip statement back, because habilitaEdoc_Nfe_Cte may have left the load-based one in
  // this query, with a parameter this path does not bind.
  Q_Viagem.SQL.SetText(kSqlViagem);
  Q_Viagem.Open();
  if (Q_Viagem.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  abrirParametrosVendas(empresaAtual());
  // The issuer's CNPJ of the first row selects the parameters for the whole list.
  carregarParametrosEDoc(Q_Viagem.FieldByName("CNPJ").Value());
  VerificaVencimentoCertificado("cte");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  carregarModosCTe();
  btnDocumentos->SetVisible(true);
  for (TButton* b : {btnCertificados, btnTermoCompromisso, btnComprovantes}) b->SetVisible(false);
  LblDanfeDacte->SetCaption("DACTE");
  // No load takes part here, so 0 switches off that half of the MDF-e search.
  habilitaEdocViagem(0, Inteiro(Q_Viagem, "ID_CTE_VIAGEM"));
  ShowModal();
}
// Hides every page but the given one and makes it active. TabSheetNFe is hidden separately because
// escondeTodasAsAbas leaves it alone.
void TF_eDoc::mostraSomente(TTabSheet* pagina) {
  escondeTodasAsAbas();
  TabSheetNFe->SetTabVisible(false);
  pagina->SetTabVisible(true);
  PageControl1->SetActivePage(pagina);
  // The NFS-e page has no selection command, as the NF-e and imported-document pages.
  Panel4->SetVisible(pagina != TabSheetNFSe);
}

// Shows the closed CT-e listed under key 15. The statement of Q_Cte is not exchanged anywhere
// here, so unlike the trip and the MDF-e it needs no resetting.
void TF_eDoc::gerenciarCTe() {
  mostraSomente(TabSheetCTe);
  Q_Cte.Close();
  Q_Cte.Open();
  if (Q_Cte.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  abrirParametrosVendas(empresaAtual());
  carregarParametrosEDoc(Q_Cte.FieldByName("CNPJ").Value());
  VerificaVencimentoCertificado("cte");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  carregarModosCTe();
  btnDocumentos->SetVisible(true);
  // These extras belong to notes, not to a CT-e. FormShow sets some of the buttons again by the
  // active page, so the two places have to agree.
  for (TButton* b : {btnCertificados, btnTermoCompromisso, btnComprovantes}) b->SetVisible(false);
  LblDanfeDacte->SetCaption("DACTE");
  ShowModal();
}

void TF_eDoc::gerenciarMDFe() {
  mostraSomente(TabSheetMDFe);
  Q_MDFe.Close();
  // Needed because habilitaEdocViagem replaces this text with the one for a load or trip, which
  // reads no list.
  Q_MDFe.SQL.SetText(kSqlMDFe);
  Q_MDFe.Open();
  if (Q_MDFe.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  abrirParametrosVendas(empresaAtual());
  carregarParametrosEDoc(Q_MDFe.FieldByName("EMITENTE_CNPJ").Value());
  VerificaVencimentoCertificado("mdfe");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  carregarModosMDFe();
  // btnEncerra is created hidden and comes into view for this kind of document.
  for (TButton* b : {btnEncerra, btnPreview, btnExporta}) b->SetVisible(true);
  for (TButton* b :
       {btnInserirCondutor, btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso, btnCertificados})
    b->SetVisible(false);
  LblDanfeDacte->SetCaption("DAMDFE");
  ShowModal();
}
void TF_eDoc::gerenciarNFSe(int id_nota_fiscal) {
  mostraSomente(TabSheetNFSe);
  btnExportarExcel->SetVisible(false);
  btnComprovantes->SetVisible(false);
  Q_NFSe.Close();
  // The note's id is the key of the list, not a note to search for directly: the numbers must have
  // been stored under it.
  Q_NFSe.ParamByName("CHAVE").SetAsFloat(id_nota_fiscal);
  Q_NFSe.Open();
  if (Q_NFSe.IsEmpty()) {
    MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", mtWarning, {mbOK});
    return;
  }
  const double empresa = empresaAtual();
  abrirParametrosVendas(empresa);
  carregarParametrosEDoc(Variant());
  VerificaVencimentoCertificado("nfse");
  carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
  carregarModosNFSe();
  // Decided after the parameters are loaded, since UTILIZA_NFE comes from the sales parameters
  // opened above.
  if (Inteiro(Q_ParametrosVendas, "UTILIZA_NFE") == 1) {
    Panel1->SetVisible(true);
    Pnl_Impressao->SetVisible(false);
    SetHeight(600);
  } else {
    Panel1->SetVisible(false);
    Pnl_Impressao->SetVisible(true);
    SetHeight(alturaSemNFe());
    btnCancelaFormulario->SetEnabled(false);
  }
  ShowModal();
}
// Swaps only the text of Q_Viagem, so the grid, the update object and the events stay attached.
// The page appears when the load has at least one closed CT-e.
void TF_eDoc::habilitaEdoc_Nfe_Cte(int sequencial_romaneio) {
  Q_Viagem.Close();
  Q_Viagem.SQL = Q_ViagemCteNfe.SQL;
  Q_Viagem.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencial_romaneio);
  Q_Viagem.Open();
  TabSheetViagem->SetTabVisible(!Q_Viagem.IsEmpty());
}

// The caller passes 0 for the part it does not use: a load with no trip, or a trip with no load.
// Both parameters are bound either way, because the statement names both.
void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem) {
  Q_MDFe.Close();
  Q_MDFe.SQL = Q_MDFeRomaneioViagem.SQL;
  Q_MDFe.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencial_romaneio);
  Q_MDFe.ParamByName("ID_CTE_VIAGEM").SetAsFloat(id_cte_viagem);
  Q_MDFe.Open();
  TabSheetMDFe->SetTabVisible(!Q_MDFe.IsEmpty());
}

// The order is a priority: with a load and its MDF-e open together, the load's notes answer. An
// open but empty query is passed over, and the imported note counts last and only for the
// entry-note screen.
TQuery* TF_eDoc::datasetDocumentoAtual() {
  for (TQuery* q : {&Q_NFe, &Q_Romaneio, &Q_OrdemCompra, &Q_Cte, &Q_Viagem, &Q_NFSe, &Q_MDFe})
    if (q->Active() && !q->IsEmpty()) return q;
  if (vIdentificador == "Ex_F_Nota_Entrada_Novo" && Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty())
    return &Q_NotasDestinadas;
  return nullptr;
}

// A company without NF-e: the form loses the command buttons' strip (the manager's group below
// them lives in the same hidden panel, so its height does not count twice) and keeps its pages
// and the printing panel.
int TF_eDoc::alturaSemNFe() { return 607 - pnlGerenciador->Top(); }

// Gives 0 when no document is open, and the parameter queries then look for company 0.
double TF_eDoc::empresaAtual() {
  TQuery* q = datasetDocumentoAtual();
  return q ? Num(*q, "CODIGO_EMPRESA") : 0;
}

// The query is closed first so that the new company takes effect; it would otherwise go on showing
// the rows of the previous one.
void TF_eDoc::abrirParametros(double empresa) {
  Q_Parametros.Close();
  Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  Q_Parametros.Open();
}

void TF_eDoc::abrirParametrosVendas(double empresa) {
  Q_ParametrosVendas.Close();
  Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
  Q_ParametrosVendas.Open();
}

// ---- Form events ---------------------------------------------------------------------------

void TF_eDoc::FormCreate(TObject* Sender) {
  // The base form's set-up runs first, then the working values start from a known state before any
  // entry operation is called.
  TF_Single_Form5::FormCreate(Sender);
  FSQLPlugBoleto.clear();
  FSemControle = false;
  vParametroDataFaturamento = 0;
  vDataFaturamento.clear();
  V_ValidaSigSifApuracaoFechamentoAbate = false;
  V_ExistGuiaRecolhimento = false;
  TabSheetDFe->SetTabVisible(false);
}

// Runs at each ShowModal, after the entry operation has opened its queries, and finishes the
// buttons by the active page. What the entry operations set for these buttons is overruled here.
void TF_eDoc::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  pnlAlerta->SetVisible(false);
  pnlAlerta->SetEnabled(false);
  carregarPreferenciasUsuario();
  lerModoOperacaoServidor();
  // An imported document needs neither mode nor contingency, so the rest of the set-up is skipped
  // and the arrangement made earlier stays.
  if (documentoImportado()) {
    GroupBoxEdoc->SetVisible(false);
    return;
  }
  TTabSheet* pagina = PageControl1->ActivePage();
  // Offered for a single own note only, with origin "A" and situation "A"; the first tests keep
  // the fields from being read on a closed or empty query.
  btnCertificados->SetVisible(pagina == TabSheetNFe && Q_NFe.Active() && !Q_NFe.IsEmpty() &&
                              Texto(Q_NFe, "ORIGEM") == "A" && Texto(Q_NFe, "SITUACAO") == "A");
  btnDocumentos->SetVisible(pagina == TabSheetNFe || pagina == TabSheetRomaneio || pagina == TabSheetViagem ||
                            pagina == TabSheetCTe || pagina == TabSheetNFSe);
  btnTermoCompromisso->SetVisible(pagina == TabSheetRomaneio);
  btnImprimeConvencional->SetEnabled(true);
  // The value comes from the sales parameters, which the NF-e and load entries read before the
  // window opens.
  btnMonitoramento->SetVisible(utilizaSistemaMonitoramento);
  try {
    HabilitarControleContingenciaEPEC(true);
  } catch (const EAbort&) {
    // The EPEC control without its interval (warned): the show's remaining steps end here,
    // the form opens with FS-DA not permitted.
    vPermiteContigenciaFSDA = false;
    return;
  }
  TrataIndicadoresContingencia(formaEmissaoAtual());
  // Asked after the indicators are set up. The test below compares the start of entry 1, so a
  // label that carries extra text after FS-DA is still recognised and marked.
  vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresaAtual());
  // Lists filled before the show are marked now that the permission is known.
  if (!vPermiteContigenciaFSDA && comboModo->Items().Count() > 1 &&
      (comboModo->Items()[1] == "FS-DA" || comboModo->Items()[1].rfind("FS-DA", 0) == 0))
    desabilitarItemModo(comboModo, 1, true);
}

// The preferences are saved first: if that raises, the log is not cleared.
void TF_eDoc::FormClose(TObject*, TCloseAction&) {
  salvarPreferenciasUsuario();
  Log.Limpa();
}

// Adjusts the shared panel to the page just chosen. Three pages are handled, those that can stand
// side by side for a load or trip; the others were arranged by their entry operation.
void TF_eDoc::PageControl1Change(TObject*) {
  if (PageControl1->ActivePage() == TabSheetRomaneio) {
    for (TButton* b : {btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview, btnExporta, btnInutiliza})
      b->SetVisible(true);
    btnEncerra->SetVisible(false);
    btnCertificados->SetVisible(false);
    LblDanfeDacte->SetCaption("DANFE");
    // Loaded again because the MDF-e and trip pages load parameters by their own issuer's CNPJ,
    // and the notes must not go on with those.
    carregarParametrosEDoc(Variant());
    carregarModosNFe();
  }
  if (PageControl1->ActivePage() == TabSheetMDFe) {
    // Read again at each visit, so an MDF-e changed elsewhere shows its present state. The text
    // and parameters are those of the last open.
    Q_MDFe.Close();
    Q_MDFe.Open();
    for (TButton* b : {btnInserirCondutor, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview,
                       btnInutiliza, btnCertificados})
      b->SetVisible(false);
    btnEncerra->SetVisible(true);
    btnExporta->SetVisible(true);
    LblDanfeDacte->SetCaption("DAMDFE");
    // Without a row there is no issuer, and the parameters of the previous page stay in place.
    if (!Q_MDFe.IsEmpty()) {
      carregarParametrosEDoc(Q_MDFe.FieldByName("EMITENTE_CNPJ").Value());
      carregarMotivosContingencia(Texto(Q_Parametros, "EDOC_MOTIVOS_CONTINGENCIA"));
      carregarModosMDFe();
      // The MDF-e status query comes with the MDF-e issue.
    }
  }
  if (PageControl1->ActivePage() == TabSheetViagem) {
    // For a load linked to a trip the CT-e are searched again through the load. A value of 0 means
    // no such link, and Q_Viagem keeps the rows it has.
    if (v_sequencial_romaneio_viagem != 0) habilitaEdoc_Nfe_Cte(v_sequencial_romaneio_viagem);
    if (!Q_Viagem.IsEmpty()) {
      for (TButton* b : {btnComprovantes, btnTermoCompromisso, btnEncerra, btnCertificados}) b->SetVisible(false);
      for (TButton* b : {btnDocumentos, btnPreview, btnExporta, btnInutiliza}) b->SetVisible(true);
      LblDanfeDacte->SetCaption("DACTE");
      carregarParametrosEDoc(Q_Viagem.FieldByName("CNPJ").Value());
      carregarModosCTe();
      // The CT-e status query comes with the CT-e issue.
    }
  }
}

// FindField gives null for a column the statement does not have, so one list of names can serve
// several statements without failing.
void TF_eDoc::Q_CteAfterOpen(TDataSet& DataSet) {
  for (const char* campo : {"VALOR_PREST_SERVICO_TOTAL", "VALOR_PRESTACAO_SERVICO_TOTAL", "VALOR_TOTAL_CARGA"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
}

// Serves the trip statement and the load-based one, which give the value the same column name.
void TF_eDoc::Q_ViagemAfterOpen(TDataSet& DataSet) {
  for (const char* campo : {"VALOR_TOTAL_CARGA", "VALOR_PRESTACAO_SERVICO_TOTAL"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
}

void TF_eDoc::Q_MDFeAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("TOTAL_VALOR_MERCADORIA_TRANSP")) f->DisplayFormat = "###,###,##0.00";
  if (TField* f = DataSet.FindField("TOTAL_QUANTIDADE_DOC")) f->DisplayFormat = "###,###,##0";
}

// The load grid's and the NFS-e grid's formats. Only the load grid remembers its first row's
// load: its scroll event then links trips and MDF-e only when the clerk moves to another load
// (the entry operation links the first one itself).
void TF_eDoc::Q_RomaneioAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("VALOR_TOTAL")) f->DisplayFormat = "###,###,##0.00";
  if (TField* f = DataSet.FindField("PESO_BRUTO")) f->DisplayFormat = "###,###,##0.000";
  if (&DataSet == &Q_Romaneio && !DataSet.IsEmpty())
    v_sequencial_romaneio_selecionado = Inteiro(DataSet, "SEQUENCIAL_ROMANEIO");
}

// Also runs when the purchase-order query opens, which has VALOR_TOTAL as well.
void TF_eDoc::Q_NFeAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("VALOR_TOTAL")) f->DisplayFormat = "###,###,##0.00";
  // Tells the controls bound to the single note to read their fields again.
  DS_NFe.DataEvent(TDataEvent::DataSetChange, nullptr);
}

void TF_eDoc::DBText4Click(TObject*) { CopiarChaveAcesso1Click(nullptr); }

// The company's own note comes first, then the imported one. With neither open the clipboard keeps
// its content.
void TF_eDoc::CopiarChaveAcesso1Click(TObject*) {
  if (Q_NFe.Active() && !Q_NFe.IsEmpty())
    Clipboard().SetAsText(Texto(Q_NFe, "CHAVE_ACESSO"));
  else if (Q_NotasDestinadas.Active() && !Q_NotasDestinadas.IsEmpty())
    Clipboard().SetAsText(Texto(Q_NotasDestinadas, "CHAVE_ACESSO"));
}

// ---- Log, buttons, reasons -------------------------------------------------------------------

void TF_eDoc::exibirLog(const std::string& texto, TColor cor) {
  // The line goes to the log before any dialog, so it is there even while a message is waiting for
  // an answer.
  Log.Adiciona(texto, cor);
  if (RichProgresso->CanFocus()) RichProgresso->SetFocus();
  // For country 5860 the text is shown as an error in a dialog as well; an empty text opens none.
  if (RetornaConfig("CODIGO_PAIS_EMPRESA").AsInteger() == 5860 && !texto.empty())
    MessageDlg("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" + texto,
               mtWarning, {mbOK});
  // Repaints the window in the middle of a long operation. Waiting clicks are handled here too,
  // which is why the buttons should be disabled before a running operation logs.
  Application->ProcessMessages();
}

// Switches the commands as a group around an operation. With Habilitar false and ManterExtras
// true, the first loop disables everything and the second gives back notes, documents and
// vouchers, which can be used without the manager. With Habilitar true the second loop changes
// nothing.
void TF_eDoc::habilitarBotoes(bool Habilitar, bool ManterExtras) {
  for (TControl* c :
       std::initializer_list<TControl*>{btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia,
                                        btnExporta, btnInutiliza, btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio,
                                        btnDocumentos, btnTermoCompromisso, btnObservacoesOrdemCompra, btnComprovantes})
    c->SetEnabled(Habilitar);
  if (ManterExtras)
    for (TControl* c : std::initializer_list<TControl*>{btnObservacoesRomaneio, btnObservacoesOrdemCompra,
                                                        btnDocumentos, btnTermoCompromisso, btnComprovantes})
      c->SetEnabled(true);
}

// Splits the company's reasons at semicolons, trims them and drops the empty ones: " A; ;B;" gives
// "A" and "B". The loop ends when only blanks remain.
void TF_eDoc::carregarMotivosContingencia(const std::string& texto) {
  TStringList motivos;
  std::string resto = texto;
  while (!Trim(resto).empty()) {
    const std::size_t p = resto.find(';');
    const std::string motivo = Trim(resto.substr(0, p));
    if (!motivo.empty()) motivos.Add(motivo);
    resto = p == std::string::npos ? std::string() : resto.substr(p + 1);
  }
  ComboBoxMotivoContingencia->SetItems(motivos);
  // No reason is preselected, so the one used is the clerk's own choice.
  ComboBoxMotivoContingencia->SetItemIndex(-1);
}

// ---- Certificate ------------------------------------------------------------------------------

void TF_eDoc::VerificaVencimentoCertificado(const std::string& tipo) {
  // Emptied first, because the form may still show the notice of an earlier document.
  lblVerificaCertificado->SetCaption("");
  lblVerificaCertificado->Font()->SetColor(clWindowText);
  try {
    // The parameter's own default is repeated here for the case that the query is closed or the
    // field empty.
    const int aviso = Q_Parametros.Active() && !Vazio(Q_Parametros, "QTD_DIAS_NOTIFICACAO")
                          ? Inteiro(Q_Parametros, "QTD_DIAS_NOTIFICACAO")
                          : 50;
    const std::string grupo = Texto(Q_Parametros, "EDOC_GRUPO");
    const std::string cnpj = Texto(Q_Parametros, "CNPJ");
    // A service-invoice certificate is looked up by city, the others by document type; group and
    // CNPJ take part in both.
    const std::string caminho =
        tipo == "nfse" ? CaminhoEDoc("certificado/nfse",
                                     {{"cidade", Texto(Q_Parametros, "CIDADE")}, {"grupo", grupo}, {"cnpj", cnpj}})
                       : CaminhoEDoc("certificado", {{"tipo", tipo}, {"grupo", grupo}, {"cnpj", cnpj}});
    const TRespostaEDoc resposta = Get(caminho);
    // Comes before the text is used: an error answer is not a date and has to be reported as what
    // it is.
    validaException(resposta);
    const std::string validade = Trim(resposta.Texto());
    if (validade.empty()) {
      lblVerificaCertificado->SetCaption("Data de Validade do Certificado não encontrada!");
      return;
    }
    lblDataCertificado->SetCaption(validade);
    // The peer's text goes to TO_DATE only as a date, so its own message never reaches the clerk.
    if (TDateTime vencimento; !TryStrToDateTime(validade, vencimento))
      throw Exception("A data de validade do certificado informada pelo eDoc ('" + Abbreviated(validade, 100) +
                      "') não é uma data válida.");
    // The database's clock counts, not this machine's, and both sides are cut to the day. A
    // certificate that ends tomorrow at any hour gives 1, and one that ended an hour ago today
    // still gives 0.
    auto q = Consulta(
        "SELECT /*PRG #8201*/ TRUNC(TO_DATE(:VENCIMENTO, 'DD/MM/YYYY HH24:MI:SS')) - TRUNC(SYSDATE) DIAS FROM DUAL",
        {{"VENCIMENTO", Variant(validade)}});
    const int dias = q->IsEmpty() ? 0 : q->Fields(0).AsInteger();
    // The notice starts strictly below the limit: with 50 days, 49 left warns and 50 left says
    // nothing. Zero and negative values warn whatever the limit is.
    std::string texto;
    if (dias > 0 && dias < aviso)
      texto = "Faltam " + std::to_string(dias) + " Dia(s) para vencer o Certificado Digital!";
    else if (dias == 0)
      texto = "O Certificado Digital Vence Hoje!";
    else if (dias < 0)
      texto = "O Certificado Digital expirou!";
    lblVerificaCertificado->SetCaption(texto);
    if (!texto.empty()) {
      lblVerificaCertificado->Font()->SetColor(clRed);
      lblDataCertificado->Font()->SetColor(clRed);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // A server that does not answer in time has not said the certificate is missing.
    const auto* rede = dynamic_cast<const ENetError*>(&e);
    // The failure is shown and not passed on, so the window still opens and the clerk can do what
    // needs no certificate. An EAbort, caught above, does go on to the caller.
    MessageDlg((rede && rede->Failure() == TNetFailure::TimedOut
                    ? std::string("Atenção! O Manager eDoc não respondeu a tempo à consulta do certificado digital. "
                                  "Verifique se ele está ativo.\r")
                    : std::string("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                                  "Manager eDoc!\r")) +
                   e.what(),
               mtError, {mbOK});
  }
}

// ---- Print preferences --------------------------------------------------------------------------

void TF_eDoc::carregarPreferenciasUsuario() {
  // Emptied so that the printers of an earlier showing do not remain when the preference turns out
  // to be off.
  ComboBoxImpressoras->SetItems(TStringList());
  auto funcionario =
      Consulta("SELECT /*PRG #8201*/ ID_ENTIDADE FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = :USUARIO",
               {{"USUARIO", Variant(UpperCase(Trim(UsuarioBanco())))}});
  // A database user who is not an employee gets entity 0, and the preferences are then read and
  // saved under 0.
  idEntidade_ = funcionario->IsEmpty() || funcionario->Fields(0).IsNull() ? 0 : funcionario->Fields(0).AsFloat();
  Q_UsuarioPreferencias.Close();
  Q_UsuarioPreferencias.ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade_);
  Q_UsuarioPreferencias.Open();
  const bool semLinha = Q_UsuarioPreferencias.IsEmpty();
  // The row is left in insert or edit state for as long as the window is open, so the handlers can
  // write to it straight away; salvarPreferenciasUsuario posts it at closing.
  if (semLinha)
    Q_UsuarioPreferencias.Insert();
  else
    Q_UsuarioPreferencias.Edit();
  if (semLinha || Inteiro(Q_UsuarioPreferencias, "UTILIZA_IMPRESSAO_EDOC") == 0) {
    CheckUtilizaImpressaoEdoc->SetChecked(false);
    ComboBoxImpressoras->SetVisible(false);
  } else {
    CheckUtilizaImpressaoEdoc->SetChecked(true);
    // Called directly to show the printer list and fill it, whatever setting the tick in code does
    // by itself.
    CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
  }
}

void TF_eDoc::Q_UsuarioPreferenciasAfterInsert(TDataSet& DataSet) {
  // The key comes from the sequence as soon as the row is inserted, before anything is posted.
  DataSet.FieldByName("ID_USUARIO_PREFERENCIAS").SetAsFloat(ProximaSequencia("NORVA.SQ_USUARIO_PREFERENCIAS"));
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject*) {
  // The box may change before the preferences are loaded; there is then no row to write to.
  if (!Q_UsuarioPreferencias.Active()) return;
  if (!Editando(Q_UsuarioPreferencias)) Q_UsuarioPreferencias.Edit();
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    ComboBoxImpressoras->SetVisible(true);
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
    // Runs after the list is made visible and reads the saved printer, so the query must be
    // positioned on the user's row.
    carregarImpressorasEDoc();
  } else {
    // Emptying the list leaves no printer text behind while the box is off.
    ComboBoxImpressoras->SetItems(TStringList());
    ComboBoxImpressoras->SetVisible(false);
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(0);
  }
}

void TF_eDoc::carregarImpressorasEDoc() {
  TStringList impressoras;
  const std::string lista = Q_Parametros.Active() ? Texto(Q_Parametros, "IMPRESSORAS_EDOC") : std::string();
  std::size_t inicio = 0;
  // The bound includes the size, so a text ending in a semicolon takes one more turn with an empty
  // name, which is dropped. "A; ;B" gives two printers.
  while (inicio <= lista.size()) {
    const std::size_t p = lista.find(';', inicio);
    const std::string nome = Trim(lista.substr(inicio, p == std::string::npos ? std::string::npos : p - inicio));
    if (!nome.empty()) impressoras.Add(nome);
    if (p == std::string::npos) break;
    inicio = p + 1;
  }
  ComboBoxImpressoras->SetItems(impressoras);
  const std::string salva = Texto(Q_UsuarioPreferencias, "IMPRESSORA");
  // The first printer is the fallback when the saved one is no longer in the list; -1 means there
  // are none to choose from.
  int escolha = impressoras.Count() > 0 ? 0 : -1;
  for (int i = 0; i < impressoras.Count(); ++i)
    if (impressoras[i] == salva) escolha = i;
  ComboBoxImpressoras->SetItemIndex(escolha);
}

void TF_eDoc::ComboBoxImpressorasCloseUp(TObject*) {
  // Only notes the choice in the row held in memory; the database is written at closing.
  if (!Q_UsuarioPreferencias.Active()) return;
  if (!Editando(Q_UsuarioPreferencias)) Q_UsuarioPreferencias.Edit();
  Q_UsuarioPreferencias.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
}

std::string TF_eDoc::impressoraEDocSelecionada() const {
  // An empty answer tells the caller to name no printer, either because the box is off or because
  // the first entry is selected.
  if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0) return ComboBoxImpressoras->Text();
  return {};
}

void TF_eDoc::salvarPreferenciasUsuario() {
  // Nothing was loaded, for instance when the form closes without having been shown, so there is
  // nothing to save.
  if (!Q_UsuarioPreferencias.Active()) return;
  TDatabase& base = BaseModulo();
  // Makes sure the row can be written whatever state the handlers left it in: a new row when there
  // is none, otherwise an edit.
  if (Q_UsuarioPreferencias.IsEmpty() && !Editando(Q_UsuarioPreferencias)) Q_UsuarioPreferencias.Insert();
  if (!Editando(Q_UsuarioPreferencias)) Q_UsuarioPreferencias.Edit();
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(1);
    // An empty list does not overwrite the printer saved before, so a company whose printers are
    // missing for a while keeps the user's choice.
    if (!ComboBoxImpressoras->Text().empty())
      Q_UsuarioPreferencias.FieldByName("IMPRESSORA").SetAsString(ComboBoxImpressoras->Text());
  } else {
    Q_UsuarioPreferencias.FieldByName("UTILIZA_IMPRESSAO_EDOC").SetAsInteger(0);
    // Switching the manager's printing off also forgets the printer.
    Q_UsuarioPreferencias.FieldByName("IMPRESSORA").SetAsString("");
  }
  Q_UsuarioPreferencias.FieldByName("ID_ENTIDADE").SetAsFloat(idEntidade_);
  Q_UsuarioPreferencias.Post();
  // A transaction is opened only when none is running. Inside a caller's transaction the changes
  // are applied but the commit and the rollback are left to that caller.
  const bool propria = !base.InTransaction();
  if (propria) base.StartTransaction();
  try {
    // Post only put the row into the cache; this call is the one that sends it to the database.
    Q_UsuarioPreferencias.ApplyUpdates();
    if (propria) base.Commit();
  } catch (...) {
    if (propria && base.InTransaction()) base.Rollback();
    throw;
  }
  // Clears the cache after the database has accepted the row. When the apply fails this line is
  // not reached, and the change stays pending.
  Q_UsuarioPreferencias.CommitUpdates();
}

// ---- Small routines ------------------------------------------------------------------------------

void TF_eDoc::Visi() {
  // The bank-slip title query belongs to the outgoing-note side operations' issue.
}

// Asks the company's parameter first and looks for guides only if it is 1, so a company that does
// not record them gets false even where rows exist. The count is on NUMERO_GUIA, which leaves out
// rows without a number.
bool TF_eDoc::existeGuiaRecolhimento(double ordem, double empresa) {
  auto p = Consulta(
      "SELECT /*PRG #8201*/ NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) FROM NORVA_PEC.PARAMETRO_ORDEM_COMPRA_GADO\n"
      " WHERE CODIGO_EMPRESA = :EMPRESA",
      {{"EMPRESA", Variant(empresa)}});
  if (p->IsEmpty() || p->Fields(0).AsInteger() != 1) return false;
  auto g = Consulta(
      "SELECT /*PRG #8201*/ COUNT(NUMERO_GUIA) FROM NORVA_PEC.ORDEM_COMPRA_GUIA_REC_ICMS\n"
      " WHERE ID_ORDEM_COMPRA_GADO = :ORDEM",
      {{"ORDEM", Variant(ordem)}});
  return g->Fields(0).AsInteger() > 0;
}

// True when at least one lot of the order was slaughtered on a day whose assessment has a closing
// date and a situation other than "A". The assessment has to match both by date and by lot; a null
// situation counts as different from "A".
bool TF_eDoc::apuracaoAbateFechada(double ordem) {
  auto q = Consulta(
      "SELECT /*PRG #8201*/ COUNT(*) FROM NORVA_PEC.ACERTO A\n"
      "  JOIN NORVA_PEC.ACERTO_LOTE AL ON AL.ID_ACERTO = A.ID_ACERTO\n"
      "  JOIN NORVA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE\n"
      "  JOIN NORVA_PCP.SIGSIF_APURACAO_ABATE S ON S.DATA_ABATE = L.DATA_ABATE\n"
      "  JOIN NORVA_PCP.SIGSIF_APURACAO_ABATE_LOTE SL ON SL.ID_SIGSIF_APURACAO_ABATE = S.ID_SIGSIF_APURACAO_ABATE\n"
      "                                            AND SL.ID_LOTE_ABATE = L.ID_LOTE_ABATE\n"
      " WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM AND S.FECHAMENTO_DATA IS NOT NULL AND NVL(S.SITUACAO, ' ') <> 'A'",
      {{"ORDEM", Variant(ordem)}});
  // A count without grouping returns exactly one row, so no test for an empty result is needed.
  return q->Fields(0).AsInteger() > 0;
}

// Takes the clock of the database on the DBX connection, so that all stations agree on the date
// whatever their own clocks say.
TDateTime TF_eDoc::ServerDate() {
  TQuery q;
  q.DatabaseName = Global_Library.DBXConnection().DatabaseName();
  q.SQL.SetText("SELECT SYSDATE \"Data\" FROM DUAL");
  q.Open();
  return q.Fields(0).AsDateTime();
}

TDateTime TF_eDoc::fDataServidor() {
  try {
    return ServerDate();
  } catch (...) {
    // The cause is replaced by one plain message; a caller that wants the database's own error
    // calls ServerDate.
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

std::string TF_eDoc::GetNomeDiretorioTemp() {
  // The user's own folder: in the shared one a name can be a link someone left.
  const std::string pasta = PastaTemporariaPrivada().string() + "/";
  // A folder longer than 260 characters, the classic Windows path limit, is answered with an empty
  // text, so the caller has to check for it before adding a file name.
  return pasta.size() <= 260 ? pasta : std::string();
}

double TF_eDoc::tipoDocumentoNFe(double id_nota_fiscal) {
  auto q = Consulta("SELECT /*PRG #8201*/ TIPO_DOCUMENTO FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID",
                    {{"ID", Variant(id_nota_fiscal)}});
  // A note that does not exist gives 0, the same value an entry note has, so the result cannot be
  // used to test for existence.
  return q->IsEmpty() ? 0 : q->Fields(0).AsFloat();
}

std::string TF_eDoc::descricaoSituacaoNFe(const std::string& letra) {
  // The wording comes from the database function that the grids' statements also use, so a letter
  // reads the same in messages and lists.
  auto q = Consulta("SELECT NORVA_NFE.DESCRICAO_SITUACAO(:SITUACAO, 'NF') FROM DUAL", {{"SITUACAO", Variant(letra)}});
  return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}
