/*
 * Lists the entry notes of a company and book period, and starts the work that can be done on the
 * current one: editing in the detail form, correction letters, events, change history and the
 * document manager. Each opening of Q_Nota_Entrada reads the filters from the panel in BeforeOpen,
 * sets the display formats in AfterOpen, and ends in the AfterScroll handler, which turns the
 * history command on or off. The commands read their keys from the query's current row, so they
 * first ask NotaAtual whether there is one. The detail form lives as long as the list and shares
 * its data source, while the correction letter, events and history forms are made per command. The
 * three situation check boxes serve both as filters and as the source of the row colours.
 */
#include "sister_receipt/U_NotasEntrada.h"

#include "sister_receipt/U_CartaCorrecaoEletronica.h"
#include "sister_receipt/U_Consultar_Eventos_NFe.h"
#include "sister_receipt/U_HistoricoAlteracaoNFEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "framework/ordena_grid.h"

#include "core/call_registry.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/situation_colours.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <utility>

namespace {

// The finished notes of the note header view, once each, and once per customer return that
// names them (the return's rows apart): a note that is no return also comes from the NF-e's
// own origins ('E', 'A'). One statement over the note, not a union of the two kinds, so that
// a title click reads the first page in the order of the note's index on the column; the
// columns taken from other rows come from the note's stored copies (LISTA_*), which its
// triggers keep equal to them. No ORDER BY and no filter markers: a title click wraps the
// statement.
constexpr const char* kColunasNota =
    "N.SEQUENCIAL_NOTA_ENTRADA, N.CODIGO_EMPRESA, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_EMISSAO, N.DATA_ENTRADA,\n"
    "       N.DATA_LIVRO, N.USUARIO_BAIXA_DIVERGENCIA, N.DATA_BAIXA_DIVERGENCIA, N.JUSTIFICATIVA_BAIXA_DIVERGEN,\n"
    "       N.DESPESAS_ACESSORIAS, N.VALOR_TOTAL, N.DESCONTOS, N.TOTAL_PRODUTOS, N.VALOR_IPI, N.FRETE,\n"
    "       N.SUBSTITUICAO_ICMS, N.VALOR_SERVICO, N.NOTA_SAIDA, N.ORIGEM, N.OBSERVACOES, N.SITUACAO,\n"
    "       N.CODIGO_OBJETO_CUSTO, N.CODIGO_EMPENHO, N.SEQUENCIAL_CATEGORIA_ENTRADA, N.DOCUMENTO, N.CONFERIDA,\n"
    "       N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE, N.SEQUENCIAL_TRANSPORTADORA, N.NUMERO_COMPLEMENTO, "
    "N.CODIGO_INDICE,\n"
    "       N.ID_PROPRIEDADE_RURAL, N.ID_ORDEM_COMPRA_GADO, N.ESPECIE_VOLUMES, N.PLACA_VEICULO, N.PESO_BRUTO,\n"
    "       N.PESO_LIQUIDO, N.UF, N.DATA_BAIXA_AJUSTE, N.USUARIO_BAIXA_AJUSTE, N.TIPO_FRETE, N.CHAVE_ACESSO_NFE,\n"
    "       N.UF_DESTINO, N.UF_PLACA, N.ID_MODALIDADE_TRANSPORTE, N.ID_MODELO_DOCUMENTO_EFD,\n"
    "       N.OBSERVACAO_MANUAL_LIVRO, N.ID_CONTROLE_TIMBRADO, N.FORMA_PAGAMENTO, N.CODIGO_TIPO_LIGACAO,\n"
    "       N.CODIGO_GRUPO_TENSAO, N.ORIGEM_FRETE, N.DESTINO_FRETE, N.ID_NOTA_FISCAL,\n"
    "       N.RAZAO_SOCIAL_FORNECEDOR, N.CGC_FORNECEDOR, N.ID_ENTIDADE, N.RAZAO_SOCIAL_EMPRESA, N.UF_EMPRESA,\n"
    "       N.NOME_CATEGORIA, N.EH_FRETE, N.DESCRICAO_EMPENHO, N.DESCRICAO_OBJETO_CUSTO,\n";

// The returns and the emitted NF-e are read note by note as the page is fetched (OFFSET 0 keeps
// each a probe of its index: joined plainly, the planner hashes every return and every NF-e the
// years left before the first row).
std::string SqlNotas() {
  // Parameter values that widen the search: CODIGO_EMPRESA 0 takes every permitted company and
  // CHAVE 0 every note. CANCELADA, DENEGADA and FECHADA hold 'S' or 'N' and are joined by OR, so
  // with all three at 'N' no row comes back. A note named by two customer returns gives two rows
  // with the same SEQUENCIAL_NOTA_ENTRADA, so that number alone does not identify a row.
  // ENQUADRAMENTO looks at the customer for a return category and at the supplier otherwise: a
  // customer with both SIMPLES_NACIONAL and CONSUMIDOR_FINAL at 1 gives 2, because the first test
  // wins. EMITENTE becomes 1 when there is no NF-e.
  return std::string("SELECT /*PRG# 6773*/ ") + kColunasNota +
         "       CASE WHEN DC.SEQUENCIAL_NOTA_ENTRADA IS NULL THEN '' ELSE 'DEVOLUCAO' END DESC_ORIGEM,\n"
         "       CASE WHEN DC.SEQUENCIAL_NOTA_ENTRADA IS NULL THEN 0 ELSE DC.ID_DEVOLUCAO_CLIENTE END "
         "ID_DEVOLUCAO_CLIENTE,\n"
         "       CASE WHEN N.DATA_BAIXA_DIVERGENCIA IS NOT NULL THEN 'FECHADA'\n"
         "            ELSE DECODE(N.SITUACAO, 'A', 'ABERTA', 'C', 'CANCELADA', 'R', 'DENEGADA', 'D', 'DIVERGÊNCIAS',\n"
         "                        'V', 'ADVERTÊNCIAS', 'FECHADA') END DESCRICAO_SITUACAO,\n"
         "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.CGC CGC_CLIENTE,\n"
         "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA H\n"
         "                          WHERE H.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 END "
         "HISTORICO,\n"
         "       CASE WHEN DC.SEQUENCIAL_NOTA_ENTRADA IS NULL AND CPR.UF IS NOT NULL THEN CPR.UF\n"
         "            WHEN N.CGC_FORNECEDOR IS NULL THEN C.UF ELSE F.UF END UF_CLIENTE_FORNECEDOR,\n"
         "       N.LISTA_CODIGO_CLIENTE_FORNECEDOR CODIGO_CLIENTE_FORNECEDOR,\n"
         "       N.LISTA_NOME_CLIENTE_FORNECEDOR NOME_CLIENTE_FORNECEDOR,\n"
         "       (SELECT COUNT(*) FROM NORVA_MAT.ENTRADA_TRANSFERENCIA ET\n"
         "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
         "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_PEC.ITEM_ESPECIE_NOTA IE\n"
         "                          WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) THEN 1 ELSE 0 END "
         "AUTOMATICA,\n"
         "       I.DESCRICAO DESCRICAO_INDICE, EF.NOME ENTIDADE_FORNECEDOR, PR.DESCRICAO PROPRIEDADE_RURAL,\n"
         "       TR.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, ES.DESCRICAO NOME_ESTADO,\n"
         "       N.USUARIO_BAIXA_AJUSTE || ' - ' || TO_CHAR(N.DATA_BAIXA_AJUSTE, 'DD/MM/YYYY') AJUSTE,\n"
         "       NVL(C.BENEFICIO_PIS_COFINS, 0) BENEFICIO_PIS_COFINS, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
         "       E.INCIDE_IPI, NF.SITUACAO SITUACAO_NFE,\n"
         "       MT.CODIGO CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP, MT.UTILIZA_PLACA,\n"
         "       T.IMPRIME_NOTA_DEVOLUCAO IMPRIME_NOTA,\n"
         "       N.LISTA_CODIGO_MODELO_DOCUMENTO CODIGO_MODELO_DOCUMENTO, M.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
         "       CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE,\n"
         "       TL.DESCRICAO DESC_TIPO_LIGACAO, GT.DESCRICAO DESC_GRUPO_TENSAO,\n"
         "       CO1.NOME CID_ORIG_DESC, CO2.NOME CID_DEST_DESC,\n"
         "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
         "       NVL(T.SOLICITAR_BOLETIM_OCORRENCIA, 0) SOLICITAR_BOLETIM_OCORRENCIA,\n"
         "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
         "       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
         "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) "
         "DEDUZ_FECP_BASE_COFINS,\n"
         "       CASE WHEN NVL(T.DEVOLUCAO, 0) = 1\n"
         "            THEN CASE WHEN EC.SIMPLES_NACIONAL = 1 THEN 2 WHEN C.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END\n"
         "            ELSE CASE WHEN EF.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END END ENQUADRAMENTO,\n"
         "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
         "       NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE_BENEFICIO_FISCAL_ICMS, C.ORGAO_PUBLICO,\n"
         "       N.LISTA_CCE CCE, N.LISTA_DESC_SITUACAO DESC_SITUACAO, N.LISTA_DESC_FORMA_EMISSAO DESC_FORMA_EMISSAO,\n"
         "       N.LISTA_CRIACAO CRIACAO, NVL(NF.EMITENTE, 1) EMITENTE\n"
         "  FROM NORVA_MAT.V_NOTA_ENTRADA N\n"
         "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE\n"
         "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA_ENTRADA = "
         "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
         "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
         "  LEFT JOIN LATERAL (SELECT DC.SEQUENCIAL_NOTA_ENTRADA, DC.ID_DEVOLUCAO_CLIENTE FROM "
         "NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
         "                      WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA OFFSET 0) DC ON TRUE\n"
         "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
         "  LEFT JOIN NORVA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
         "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
         "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
         "  LEFT JOIN NORVA_FIN.CIDADE CPR ON CPR.CODIGO_CIDADE = PR.CODIGO_CIDADE\n"
         "  LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
         "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = N.UF\n"
         "  LEFT JOIN LATERAL (SELECT NF.SITUACAO, NF.EMITENTE FROM NORVA_NFE.NOTA_FISCAL NF\n"
         "                      WHERE NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL OFFSET 0) NF ON TRUE\n"
         "  LEFT JOIN NORVA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = N.ID_MODALIDADE_TRANSPORTE\n"
         "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
         "  LEFT JOIN NORVA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
         "  LEFT JOIN NORVA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n"
         "  LEFT JOIN NORVA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n"
         "  LEFT JOIN NORVA_FIN.CIDADE CO1 ON CO1.ID_CIDADE = N.ORIGEM_FRETE\n"
         "  LEFT JOIN NORVA_FIN.CIDADE CO2 ON CO2.ID_CIDADE = N.DESTINO_FRETE\n"
         " WHERE (N.ORIGEM IN ('M', 'D', 'R', 'F') OR (DC.SEQUENCIAL_NOTA_ENTRADA IS NULL AND N.ORIGEM IN ('E', "
         "'A')))\n"
         "   AND N.SITUACAO IN ('F', 'D', 'C', 'R')\n"
         "   AND (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
         "   AND N.DATA_LIVRO BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
         "   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS)\n"
         "   AND (:CHAVE = 0 OR N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE)\n"
         "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
         "        OR (T.UTILIZA_PERMISSAO_USUARIO = 1\n"
         "            AND EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
         "                         WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
         "                           AND UPPER(CU.USERNAME) = USER)))\n"
         "   AND ((:CANCELADA = 'S' AND N.SITUACAO = 'C') OR (:DENEGADA = 'S' AND N.SITUACAO = 'R')\n"
         "        OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
         "   AND N.SITUACAO NOT IN ('A', 'D', 'V')";
}

}  // namespace

// Builds the form in code: first the statements and their handlers, then the filter panel, the
// grid, the tool buttons and the menu. No query is opened here; that waits for FormShow or for a
// command, when the controls that BeforeOpen reads exist and hold values.
TF_NotasEntrada::TF_NotasEntrada(TComponent* AOwner) : TF_EntryGrid2(AOwner), publicada_(::F_NotasEntrada, this) {
  using F = TF_NotasEntrada;
  SetName("F_NotasEntrada");
  SetCaption("Notas Entrada");
  SetBounds(0, 0, 1340, 640);

  // Writes back only the note's own columns; what the list reads from joined tables is left out,
  // and so is CCE. The row is found by the OLD_ value of the key. Empty amounts are stored as 0
  // and a customer code of 0 as NULL. The carrier is left as stored when ORIGEM is 'D': the bare
  // ORIGEM in that DECODE is the value the row had before this update, not the :ORIGEM parameter.
  Upd_Nota_Entrada.ModifySQL.SetText(
      "UPDATE NORVA_MAT.NOTA_ENTRADA SET\n"
      "  CODIGO_EMPRESA = :CODIGO_EMPRESA, NOTA_ENTRADA = :NOTA_ENTRADA, SERIE = :SERIE, ESPECIE = :ESPECIE,\n"
      "  DATA_EMISSAO = :DATA_EMISSAO, DATA_ENTRADA = :DATA_ENTRADA,\n"
      "  USUARIO_BAIXA_DIVERGENCIA = :USUARIO_BAIXA_DIVERGENCIA, DATA_BAIXA_DIVERGENCIA = :DATA_BAIXA_DIVERGENCIA,\n"
      "  JUSTIFICATIVA_BAIXA_DIVERGEN = :JUSTIFICATIVA_BAIXA_DIVERGEN,\n"
      "  DESPESAS_ACESSORIAS = NVL(:DESPESAS_ACESSORIAS, 0), VALOR_TOTAL = NVL(:VALOR_TOTAL, 0),\n"
      "  DESCONTOS = NVL(:DESCONTOS, 0), TOTAL_PRODUTOS = NVL(:TOTAL_PRODUTOS, 0), VALOR_IPI = NVL(:VALOR_IPI, 0),\n"
      "  FRETE = NVL(:FRETE, 0), SUBSTITUICAO_ICMS = NVL(:SUBSTITUICAO_ICMS, 0), VALOR_SERVICO = NVL(:VALOR_SERVICO, "
      "0),\n"
      "  NOTA_SAIDA = :NOTA_SAIDA, ORIGEM = :ORIGEM, OBSERVACOES = :OBSERVACOES, SITUACAO = :SITUACAO,\n"
      "  CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO,\n"
      "  SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA, DOCUMENTO = :DOCUMENTO,\n"
      "  CONFERIDA = NVL(:CONFERIDA, 'N'), CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
      "  CODIGO_CLIENTE = DECODE(:CODIGO_CLIENTE, 0, NULL, :CODIGO_CLIENTE),\n"
      "  SEQUENCIAL_TRANSPORTADORA = DECODE(ORIGEM, 'D', SEQUENCIAL_TRANSPORTADORA, :SEQUENCIAL_TRANSPORTADORA),\n"
      "  NUMERO_COMPLEMENTO = :NUMERO_COMPLEMENTO, CODIGO_INDICE = :CODIGO_INDICE,\n"
      "  ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL, ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO,\n"
      "  ESPECIE_VOLUMES = :ESPECIE_VOLUMES, PLACA_VEICULO = :PLACA_VEICULO, PESO_BRUTO = :PESO_BRUTO,\n"
      "  PESO_LIQUIDO = :PESO_LIQUIDO, UF = :UF, DATA_BAIXA_AJUSTE = :DATA_BAIXA_AJUSTE,\n"
      "  USUARIO_BAIXA_AJUSTE = :USUARIO_BAIXA_AJUSTE, TIPO_FRETE = :TIPO_FRETE, CHAVE_ACESSO_NFE = "
      ":CHAVE_ACESSO_NFE,\n"
      "  UF_DESTINO = :UF_DESTINO, UF_PLACA = :UF_PLACA, ID_MODALIDADE_TRANSPORTE = :ID_MODALIDADE_TRANSPORTE,\n"
      "  ID_MODELO_DOCUMENTO_EFD = :ID_MODELO_DOCUMENTO_EFD, OBSERVACAO_MANUAL_LIVRO = :OBSERVACAO_MANUAL_LIVRO,\n"
      "  ID_CONTROLE_TIMBRADO = :ID_CONTROLE_TIMBRADO, FORMA_PAGAMENTO = :FORMA_PAGAMENTO,\n"
      "  CODIGO_TIPO_LIGACAO = :CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO = :CODIGO_GRUPO_TENSAO,\n"
      "  ORIGEM_FRETE = :ORIGEM_FRETE, DESTINO_FRETE = :DESTINO_FRETE\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA");
  // The handlers carry the list's state: BeforeOpen fills the parameters, so code that wants fresh
  // rows only has to close and open the query, and AfterPost calls the database procedure for the
  // posted note.
  Declara(Q_Nota_Entrada, {.Sql = SqlNotas(),
                           .CachedUpdates = true,
                           .Update = &Upd_Nota_Entrada,
                           .BeforeOpen = Bind(this, &F::Q_Nota_EntradaBeforeOpen),
                           .AfterOpen = Bind(this, &F::Q_Nota_EntradaAfterOpen),
                           .BeforePost = Bind(this, &F::Q_Nota_EntradaBeforePost),
                           .AfterPost = Bind(this, &F::Q_Nota_EntradaAfterPost),
                           .AfterScroll = Bind(this, &F::Q_Nota_EntradaAfterScroll)});
  // The label starts with the company code padded to two digits, so company 3 reads "(03) " and
  // then its name. The added row with code 0 stands for all companies; it opens no more than the
  // user may see, because the list's own statement also filters by the permitted companies.
  Declara(Q_Empresa,
          {.Sql = "SELECT /*PRG# 6773*/ CODIGO_EMPRESA, RAZAO_SOCIAL, CGC FROM (\n"
                  "  SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL\n"
                  "         RAZAO_SOCIAL, E.CGC\n"
                  "    FROM NORVA_FIS.EMPRESA E WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
                  "  UNION ALL SELECT 0, '<Todas>', '' FROM DUAL) X\n"
                  " ORDER BY RAZAO_SOCIAL"});
  // Read in B_AlteraClick for the category of the current note, to decide whether the company can
  // be changed in the detail form.
  Declara(Q_Categoria, {.Sql = "SELECT /*PRG# 6773*/ ATUALIZA_ESTOQUE_ENTRADA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                               " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"});
  // Run once per check box in FormShow; it gives the caption and the name of the colour for one
  // situation code.
  Declara(SP_DESCRICAO_SITUACAO_TELAS,
          {.Sql = "SELECT SITUACAO, COR_LABEL FROM NORVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO)"});
  Declara(Q_ConfigNorva, {.Sql = "SELECT /*PRG# 6773*/ CODIGO_PAIS_EMPRESA FROM NORVA.CONFIG_NORVA"});
  // Opened again after each opening of the list, because the document number mask depends on the
  // company.
  Declara(Q_NotaEntradaParametro,
          {.Sql = "SELECT /*PRG# 6773*/ MASCARA_NUMERO_DOCUMENTO FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 62});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 8, 60, 16}, .Caption = "Empresa"});
  Combo_Empresa = Add<TComboBox>(this, "Combo_Empresa",
                                 {.Parent = Panel1,
                                  .Bounds = {8, 26, 330, 24},
                                  .Style = csDropDownList,
                                  .OnChange = Bind(this, &F::Combo_EmpresaChange)});
  Label2 = Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {350, 8, 120, 16}, .Caption = "Período (Livro)"});
  AdrockDateTimeEdit1 = Add<TDateEdit>(this, "AdrockDateTimeEdit1", {.Parent = Panel1, .Bounds = {350, 26, 100, 24}});
  AdrockDateTimeEdit2 = Add<TDateEdit>(this, "AdrockDateTimeEdit2", {.Parent = Panel1, .Bounds = {456, 26, 100, 24}});
  CkbCanceladas =
      Add<TCheckBox>(this, "CkbCanceladas", {.Parent = Panel1, .Bounds = {572, 4, 120, 18}, .Caption = "Canceladas"});
  CkbDenegadas =
      Add<TCheckBox>(this, "CkbDenegadas", {.Parent = Panel1, .Bounds = {572, 22, 120, 18}, .Caption = "Denegadas"});
  CkbFechadas =
      Add<TCheckBox>(this, "CkbFechadas", {.Parent = Panel1, .Bounds = {572, 40, 120, 18}, .Caption = "Fechadas"});
  // All three start checked, so the first search brings closed, cancelled and denied notes alike.
  for (TCheckBox* caixa : {CkbCanceladas, CkbDenegadas, CkbFechadas}) caixa->SetChecked(true);
  b_executa = Add<TButton>(this, "b_executa",
                           {.Parent = Panel1,
                            .Bounds = {706, 22, 90, 28},
                            .Caption = "E&xecuta",
                            .Hint = "Executa a consulta (F9)",
                            .OnClick = Bind(this, &F::b_executaClick)});

  // The grid is read-only: a change to a note goes through the detail form, which a double click
  // opens.
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .OnDblClick = Bind(this, &F::DBGrid1DblClick),
                          .OnTitleClick = Bind(this, &F::DBGrid1TitleClick),
                          .OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell)});
  // CODIGO_CLIENTE_FORNECEDOR, NOME_CLIENTE_FORNECEDOR, CCE and CRIACAO are aliases given in
  // SqlNotas, so a name changed there must be changed here too.
  SetColumns(DBGrid1, {
                          {.FieldName = "CODIGO_MODELO_DOCUMENTO", .Title = "Mod.", .Width = 38},
                          {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40},
                          {.FieldName = "SERIE", .Title = "Série", .Width = 40},
                          {.FieldName = "NOTA_ENTRADA", .Title = "Documento", .Width = 76},
                          {.FieldName = "DESC_SITUACAO", .Title = "Situação", .Width = 110},
                          {.FieldName = "DESC_FORMA_EMISSAO", .Title = "Modo", .Width = 70},
                          {.FieldName = "SEQUENCIAL_CATEGORIA_ENTRADA", .Title = "Categoria", .Width = 64},
                          {.FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Title = "Remetente", .Width = 66},
                          {.FieldName = "NOME_CLIENTE_FORNECEDOR", .Title = "Razão Social", .Width = 300},
                          {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 80},
                          {.FieldName = "DATA_ENTRADA", .Title = "Entrada", .Width = 80},
                          {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 100},
                          {.FieldName = "CCE", .Title = "CCe", .Width = 40, .Color = TColor(13434363)},
                          {.FieldName = "CRIACAO", .Title = "Criação", .Width = 140},
                      });

  AddToolButtons(this, ToolBar1, {.Width = 100, .Height = 38, .Left = 6 * LarguraBotao},
                 {
                     {&BtneDoc, "BtneDoc", "e&Doc", Bind(this, &F::BtneDocClick), "Abrir gerenciador eDoc"},
                     {&btnCartaCorrecao, "btnCartaCorrecao", "&Carta Correção", Bind(this, &F::btnCartaCorrecaoClick),
                      "Impressão da Carta de Correção"},
                     {&btnHistorico, "btnHistorico", "&Histórico", Bind(this, &F::btnHistoricoClick),
                      "Exibir Histórico de Alteração"},
                     {&btnEventos, "btnEventos", "E&ventos", Bind(this, &F::btnEventosClick)},
                 });
  // The eDoc, correction letter and history items share their handlers with the tool buttons, so a
  // change in a handler serves both. The F9 item has its own handler, which looks at the state of
  // the button before it searches.
  AddMenuItems(
      this, PopupMenu1->Items(),
      {
          {&Permisses1, "Permisses1", "Permissões"},
          {&N2, "N2", "-"},
          {&ExecutaConsulta1, "ExecutaConsulta1", "Executa Consulta", "F9", Bind(this, &F::ExecutaConsulta1Click)},
          {&eDoc1, "eDoc1", "e&Doc", "Ctrl+E", Bind(this, &F::BtneDocClick)},
          {&CartaCorreo1, "CartaCorreo1", "&Carta Correção", "Ctrl+R", Bind(this, &F::btnCartaCorrecaoClick)},
          {&Histrico1, "Histrico1", "&Histórico", "Ctrl+H", Bind(this, &F::btnHistoricoClick)},
      });
  // The list never creates or deletes a note.
  B_Novo->SetVisible(false);
  B_Exclui->SetVisible(false);
  // Disabled as well as hidden, so that neither the menu nor a shortcut key can start these
  // commands.
  for (TMenuItem* item : {Novo1, Exclui1, Permisses1}) {
    item->SetEnabled(false);
    item->SetVisible(false);
  }
  // Off until a note is current: the AfterScroll handler is what turns both on, and it first runs
  // when the list is opened.
  btnHistorico->SetEnabled(false);
  Histrico1->SetEnabled(false);

  MainTable = &Q_Nota_Entrada;
  Grid = DBGrid1;
}

TF_NotasEntrada::~TF_NotasEntrada() = default;

// Makes the detail form once, for the life of the list. It receives the address of
// DS_Nota_Entrada, a member of this form, so it must not be used after the list is gone;
// FormDestroy sees to its release.
void TF_NotasEntrada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // Set again after the base handler has run, so that MainTable points at this query whatever that
  // handler left there.
  MainTable = &Q_Nota_Entrada;
  F_NotasEntradaDetalhe = NewComponent<TF_NotasEntradaDetalhe>(Application, &DS_Nota_Entrada);
}

void TF_NotasEntrada::FormDestroy(TObject* Sender) {
  TF_EntryGrid2::FormDestroy(Sender);
  // The detail is the application's: when it goes down it frees it itself, the last made
  // first, so the detail may be gone before this list.
  if (F_NotasEntradaDetalhe && !Application->IsDestroying()) F_NotasEntradaDetalhe->Release();
  // Cleared in both cases, released here or left to the application, so that no later code follows
  // a pointer to a form that is gone.
  F_NotasEntradaDetalhe = nullptr;
}

// Prepares the filters before the base handler runs: if the list is opened from there on,
// BeforeOpen finds a company and a period already chosen. Each showing sets the period back to
// today and the company back to the session's.
void TF_NotasEntrada::FormShow(TObject* Sender) {
  Q_ConfigNorva.Close();
  Q_ConfigNorva.Open();
  PreencheEmpresas();
  // A TDateTime counts days, with the time of day as the fraction, so floor leaves midnight:
  // 45000.75, six in the evening, becomes 45000.
  const TDateTime hoje = std::floor(Now());
  AdrockDateTimeEdit1->SetDate(hoje);
  AdrockDateTimeEdit2->SetDate(hoje);
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  // Drops a single note chosen earlier, so that the list starts with every note that passes the
  // other filters. BeforeOpen would not do this, as it only fills CHAVE when it is null.
  Q_Nota_Entrada.ParamByName("CHAVE").SetAsInteger(0);
  TF_EntryGrid2::FormShow(Sender);

  // The codes are the values of SITUACAO in the note. The colour given to each box here is read
  // back by DBGrid1DrawColumnCell, so the boxes work as the legend of the grid and the two cannot
  // differ.
  const std::pair<TCheckBox*, const char*> caixas[] = {{CkbCanceladas, "C"}, {CkbDenegadas, "R"}, {CkbFechadas, "F"}};
  for (const auto& [caixa, codigo] : caixas) {
    // The one query serves all three codes, so it is closed before each new parameter value; left
    // open, it would go on showing the situation read before.
    SP_DESCRICAO_SITUACAO_TELAS.Close();
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").SetAsString(codigo);
    SP_DESCRICAO_SITUACAO_TELAS.Open();
    caixa->SetCaption(Texto(SP_DESCRICAO_SITUACAO_TELAS, "SITUACAO"));
    caixa->Font()->SetColor(CorPeloNome(Texto(SP_DESCRICAO_SITUACAO_TELAS, "COR_LABEL")));
  }
  SP_DESCRICAO_SITUACAO_TELAS.Close();
}

// Fills the combo box and empresas_ in the same pass, so that position i in one is position i in
// the other. EmpresaSelecionada and Combo_EmpresaChange rest on this: sorting or filtering the
// items alone would make the search run for the wrong company.
void TF_NotasEntrada::PreencheEmpresas() {
  Q_Empresa.Close();
  Q_Empresa.Open();
  TStringList itens;
  empresas_.clear();
  // Position 0 stays chosen when the session's company is not among the rows, for instance when
  // the user has no permission for it.
  int atual = 0;
  const std::int64_t empresaAtual = EmpresaAtual().AsInteger();
  for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
    const int codigo = static_cast<int>(Inteiro(Q_Empresa, "CODIGO_EMPRESA"));
    // The size is taken before push_back, so it is the position this row is about to get.
    if (codigo == empresaAtual) atual = static_cast<int>(empresas_.size());
    empresas_.push_back(codigo);
    itens.Add(Texto(Q_Empresa, "RAZAO_SOCIAL"));
  }
  Combo_Empresa->SetItems(std::move(itens));
  Combo_Empresa->SetItemIndex(atual);
  // The loop has left the query past its last row. Record numbers start at 1 and combo positions
  // at 0, so position 2 is record 3.
  Q_Empresa.SetRecNo(atual + 1);
}

// Turns the combo position into a company code. With empresas_ holding 1, 3 and 0, position 1
// gives 3. No choice (-1) or a position past the end gives 0, which the list's statement takes as
// all permitted companies.
int TF_NotasEntrada::EmpresaSelecionada() const {
  const int i = Combo_Empresa->ItemIndex();
  return i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : 0;
}

// Guard for the commands that need a current note. Active is tested first, so a closed query is
// not asked whether it is empty.
bool TF_NotasEntrada::NotaAtual() { return Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty(); }

// Closing and opening, rather than refreshing, makes BeforeOpen run and take the filters as they
// now stand on the panel.
void TF_NotasEntrada::b_executaClick(TObject*) {
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.Open();
}

// The menu item and its F9 key bypass the button, so its enabled state is checked here; a disabled
// button blocks the search from both.
void TF_NotasEntrada::ExecutaConsulta1Click(TObject* Sender) {
  if (b_executa->Enabled()) b_executaClick(Sender);
}

// Keeps Q_Empresa on the row of the chosen company, with the same step from position to record
// number as in PreencheEmpresas. The list is not searched again until the user asks for it.
void TF_NotasEntrada::Combo_EmpresaChange(TObject*) {
  if (Combo_Empresa->ItemIndex() >= 0) Q_Empresa.SetRecNo(Combo_Empresa->ItemIndex() + 1);
}

// Copies the panel into the parameters, and so runs for each opening, whoever asks for it. A
// changed filter therefore also takes effect when a command such as BtneDocClick reopens the list.
void TF_NotasEntrada::Q_Nota_EntradaBeforeOpen(TDataSet&) {
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  // The time of day is cut from both dates. BETWEEN includes both ends, so the same date in the
  // two boxes asks for that one day.
  Q_Nota_Entrada.ParamByName("DATA_INICIAL").SetAsDate(std::floor(AdrockDateTimeEdit1->Date()));
  Q_Nota_Entrada.ParamByName("DATA_FINAL").SetAsDate(std::floor(AdrockDateTimeEdit2->Date()));
  Q_Nota_Entrada.ParamByName("FECHADA").SetAsString(CkbFechadas->Checked() ? "S" : "N");
  Q_Nota_Entrada.ParamByName("CANCELADA").SetAsString(CkbCanceladas->Checked() ? "S" : "N");
  Q_Nota_Entrada.ParamByName("DENEGADA").SetAsString(CkbDenegadas->Checked() ? "S" : "N");
  // Only a missing value becomes 0. A note number already placed in CHAVE is kept, and the list
  // then stays limited to that note when it is opened again.
  if (Q_Nota_Entrada.ParamByName("CHAVE").IsNull()) Q_Nota_Entrada.ParamByName("CHAVE").SetAsInteger(0);
}

// Sets up how the fields are shown for the rows just read. It runs after each opening because the
// document number mask follows the company chosen for that search.
void TF_NotasEntrada::Q_Nota_EntradaAfterOpen(TDataSet& DataSet) {
  int empresa = EmpresaSelecionada();
  // With all companies chosen there is no single mask, so the session's company supplies it for
  // every row, including the rows of other companies.
  if (empresa <= 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  Q_NotaEntradaParametro.Close();
  Q_NotaEntradaParametro.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  Q_NotaEntradaParametro.Open();
  // FormShow normally has this open already; the test covers an opening of the list that comes
  // before it.
  if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
  // The mask applies only under this country code; under another one the document number keeps the
  // format it has.
  if (Inteiro(Q_ConfigNorva, "CODIGO_PAIS_EMPRESA") == 5860) {
    TField& numero = DataSet.FieldByName("NOTA_ENTRADA");
    // An empty format is assigned when the company has no parameter row, so that the mask of a
    // company searched before does not stay on the field.
    numero.DisplayFormat =
        Q_NotaEntradaParametro.IsEmpty() ? std::string() : Texto(Q_NotaEntradaParametro, "MASCARA_NUMERO_DOCUMENTO");
    numero.EditMask = numero.DisplayFormat;
  }
  // Two decimals are shown even for whole amounts, and thousands are grouped: 1234.5 appears with
  // the digits 1,234.50, using the separators in force.
  for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                            "VALOR_SERVICO", "PESO_BRUTO", "PESO_LIQUIDO"})
    DataSet.FieldByName(campo).DisplayFormat = "###,###,##0.00";
  DataSet.FieldByName("SUBSTITUICAO_ICMS").DisplayFormat = ",0.00";
  for (const char* campo : {"DATA_EMISSAO", "DATA_ENTRADA"}) DataSet.FieldByName(campo).DisplayFormat = "dd/mm/yyyy";
  // The mask has 44 digit places, the length of an NF-e access key. The 0 after the first
  // semicolon keeps the dashes, dots and slash out of the stored value, so the field holds digits
  // only; the underscore marks places not yet typed.
  DataSet.FieldByName("CHAVE_ACESSO_NFE").EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
  // Called directly so that the history command matches the first row at once, and goes off when
  // the search found nothing.
  Q_Nota_EntradaAfterScroll(DataSet);
}

// The history command follows the note's history rows, counted again for a note whose list
// row has none: rows may have come after the list was opened. Nothing is posted.
void TF_NotasEntrada::Q_Nota_EntradaAfterScroll(TDataSet& DataSet) {
  // HISTORICO was worked out when the row was read. A 1 is taken as it is, and only a 0 costs
  // another query, so moving through notes without history runs one count per row.
  bool historico = !DataSet.IsEmpty() && Inteiro(DataSet, "HISTORICO") == 1;
  if (!DataSet.IsEmpty() && !historico) {
    auto q = Consulta(
        "SELECT /*PRG# 6773*/ COUNT(1) QTDE FROM NORVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA\n"
        " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL",
        {{"SEQUENCIAL", Variant(Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA"))}});
    historico = Inteiro(*q, "QTDE") != 0;
  }
  // The button and the menu item are switched together, since both lead to the same handler.
  btnHistorico->SetEnabled(historico);
  Histrico1->SetEnabled(historico);
}

// A double click does what the edit button does, and does nothing while that button is disabled.
void TF_NotasEntrada::DBGrid1DblClick(TObject* Sender) {
  if (B_Altera->Enabled()) B_AlteraClick(Sender);
}

void TF_NotasEntrada::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

// Paints a cell in the colour of the check box for the note's situation. The values come from the
// query's current row, so this relies on the grid making each row current while it draws it.
void TF_NotasEntrada::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State) {
  if (!NotaAtual()) return;
  // White is used only while the grid has the focus; a selected row in a grid without focus keeps
  // its situation colour.
  if (State.Contains(gdSelected) && DBGrid1->Focused()) {
    DBGrid1->Canvas()->Font()->SetColor(clWhite);
  } else {
    const std::string situacao = Texto(Q_Nota_Entrada, "SITUACAO");
    TCheckBox* caixa = nullptr;
    // The settled divergence is tested together with 'F' and before the other codes, in line with
    // DESCRICAO_SITUACAO in the statement: a note with SITUACAO 'C' and a DATA_BAIXA_DIVERGENCIA
    // counts as closed and gets the colour of CkbFechadas, not that of CkbCanceladas.
    if (situacao == "F" || !Q_Nota_Entrada.FieldByName("DATA_BAIXA_DIVERGENCIA").IsNull())
      caixa = CkbFechadas;
    else if (situacao == "C")
      caixa = CkbCanceladas;
    else if (situacao == "R")
      caixa = CkbDenegadas;
    if (caixa) DBGrid1->Canvas()->Font()->SetColor(caixa->Font()->Color());
  }
  // Comes last because it draws the text with the font colour chosen above; a colour set after it
  // would miss this cell.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Opens the current note in the detail form. The base handler runs first, and the check for a
// current note comes after it, so the rest works on the list as that handler leaves it.
void TF_NotasEntrada::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (!NotaAtual()) return;
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(Q_Nota_Entrada.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  Q_Categoria.Open();
  // Only the value 'N' locks the company field and its button; another value leaves them enabled.
  // Both are set on every call, because the same detail form serves note after note and would
  // otherwise keep the state of the one before.
  const bool empresa = Texto(Q_Categoria, "ATUALIZA_ESTOQUE_ENTRADA") != "N";
  F_NotasEntradaDetalhe->DBEdit5->SetEnabled(empresa);
  F_NotasEntradaDetalhe->b_empresa->SetEnabled(empresa);
  // Taken before the detail form gets the query, as the work there can move it to another row.
  const TBookmark marca = Q_Nota_Entrada.GetBookmark();
  F_NotasEntradaDetalhe->AlteraRegistro(Q_Nota_Entrada);
  // The edit may have added history rows without the list changing rows, so the handler is called
  // by hand to bring the history command up to date.
  Q_Nota_EntradaAfterScroll(Q_Nota_Entrada);
  // The bookmark is tested first: if the query was read again meanwhile, the note may no longer be
  // there to return to.
  if (Q_Nota_Entrada.BookmarkValid(marca)) Q_Nota_Entrada.GotoBookmark(marca);
}

// Passes the posted note's number to the database procedure that updates the note. A number of 0
// means there is no note to update, and the call is skipped. It runs for every post on this query,
// including the one in btnCartaCorrecaoClick.
void TF_NotasEntrada::Q_Nota_EntradaAfterPost(TDataSet& DataSet) {
  const double chave = Num(DataSet, "SEQUENCIAL_NOTA_ENTRADA");
  if (chave != 0)
    Executa("BEGIN\n NORVA_MAT.ATUALIZA_NOTA_ENTRADA(:SEQUENCIAL_NOTA);\nEND;", {{"SEQUENCIAL_NOTA", Variant(chave)}});
}

// Lets the user manage the note's correction letters and then puts their number in the CCE column
// of the current row. The edit, the post and the handlers tied to them run inside the try, so a
// failure in one of them also ends in the catch blocks.
void TF_NotasEntrada::btnCartaCorrecaoClick(TObject*) {
  if (!NotaAtual()) return;
  ComponentPtr<TF_CartaCorrecaoEletronica> cartas = MakeComponent<TF_CartaCorrecaoEletronica>(Application);
  try {
    int qtdeCCe = 0;
    // qtdeCCe is handed over to be filled in; it starts at 0, so that is what goes into the row if
    // the form leaves it alone.
    cartas->gerenciarCCE(static_cast<int>(Inteiro(Q_Nota_Entrada, "ID_NOTA_FISCAL")), qtdeCCe);
    // Edit is called only when the row is not being edited yet, so an edit already under way goes
    // on and is posted together with the new count.
    if (!Editando(Q_Nota_Entrada)) Q_Nota_Entrada.Edit();
    Q_Nota_Entrada.FieldByName("CCE").SetAsInteger(qtdeCCe);
    Q_Nota_Entrada.Post();
  } catch (const EAbort&) {
    if (Editando(Q_Nota_Entrada)) Q_Nota_Entrada.Cancel();
  } catch (const std::exception& e) {
    if (Editando(Q_Nota_Entrada)) Q_Nota_Entrada.Cancel();
    Application->MessageBox(std::string("Problemas ao atualizar a quantidade de CCe´s!") + "\r" + e.what(), "Atenção",
                            MB_OK | MB_ICONWARNING);
  }
}

void TF_NotasEntrada::btnEventosClick(TObject*) {
  if (!NotaAtual()) return;
  // EMITENTE must be 0 to get past this test. The statement turns a missing NF-e into 1, so a note
  // without one is refused here too, before its empty ID_NOTA_FISCAL is used.
  if (Inteiro(Q_Nota_Entrada, "EMITENTE") > 0) {
    MessageDlg("Atenção! somente é possível visualizar eventos de NF-e com emissão própria.", mtWarning, {mbOK});
    return;
  }
  ComponentPtr<TF_Consultar_Eventos_NFe> eventos = MakeComponent<TF_Consultar_Eventos_NFe>(Application);
  eventos->ConsultaEventosNFe(Num(Q_Nota_Entrada, "ID_NOTA_FISCAL"));
}

void TF_NotasEntrada::btnHistoricoClick(TObject*) {
  if (!NotaAtual()) return;
  ComponentPtr<TF_HistoricoAlteracaoNFEntrada> historico = MakeComponent<TF_HistoricoAlteracaoNFEntrada>(Application);
  // The number has to be set before ShowModal, because showing the form opens its query with the
  // number held at that moment.
  historico->SetSequencialNota(Num(Q_Nota_Entrada, "SEQUENCIAL_NOTA_ENTRADA"));
  historico->ShowModal();
}

// The document manager is another library's: reached by name; a module without it says so
// and nothing changes.
void TF_NotasEntrada::BtneDocClick(TObject*) {
  if (!NotaAtual() || Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  // The list is left as it is only when the call fails and no entry is registered under that name.
  // A call that fails although the entry exists still goes on to the reopening below, since the
  // manager may have run and changed the document.
  if (!ChamaEntrada("TF_eDoc", {.Owner = this,
                                .Empresa = static_cast<int>(Inteiro(Q_Nota_Entrada, "CODIGO_EMPRESA")),
                                .ChaveNota = std::to_string(Inteiro(Q_Nota_Entrada, "ID_NOTA_FISCAL")),
                                .Tipo = "NFe",
                                .Documento = "Ex_F_Nota_Entrada_Novo",
                                .Modal = true}) &&
      !EntradaRegistrada("TF_eDoc"))
    return;
  // Reads the notes again to show what was changed in the manager. The filters are taken from the
  // panel anew, and the former row is not looked up, unlike in B_AlteraClick.
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.Open();
}
