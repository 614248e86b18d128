/*
 * Lists the entry notes of the permitted companies, filtered by company, situation and entry date,
 * and opens the detail, import, eDoc and print dialogs for them. The filter controls fill the
 * parameters of one query, and its BeforeOpen handler then switches the optional SQL blocks to
 * match. FormCreate decides whether this list may be used at all; FormShow must follow it to load
 * captions, companies and the settings that the print handlers read later. Other subsystems reach
 * the list through a small published object instead of the form class. FormDestroy takes back the
 * connection mark that FormShow sets.
 */
#include "legacy_receipt/U_Nota_Entrada.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "receipt/nota_entrada_gravacao.h"

#include "framework/C_Login_Confirmacao.h"
#include "framework/ordena_grid.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/erro_carregando_dll.h"
#include "core/module_query.h"
#include "core/print_exports.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/situation_colours.h"
#include "core/sql_blocks.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message_box.h"

#include <cmath>
#include <utility>

namespace {

// Cuts the time of day off a date: a TDateTime counts days with the time as the fraction, so
// 45000.75 becomes 45000.
TDateTime Dia(TDateTime valor) { return std::floor(valor); }

// Runs an anonymous block that ends with its own commit.
void ExecutaBloco(const std::string& Bloco) {
  // The block returns no rows, so it is executed rather than opened. An error raised by the server
  // leaves through the caller, as nothing is caught here.
  auto bloco = NovaConsulta(Bloco);
  bloco->ExecSQL();
}

}  // namespace

// What the other subsystems read of the list (core/nota_entrada_antiga.h).
class TF_Nota_Entrada::TPublicacao final : public INotaEntrada {
public:
  // f_ is declared before publicada_, so the form reference is already bound when this object is
  // handed over for publication, and publicada_ is destroyed first when the object goes.
  explicit TPublicacao(TF_Nota_Entrada& f) : f_(f), publicada_(::F_Nota_Entrada, this) {}
  // The accessors that return a reference or a pointer give out the form's own members: a caller
  // that writes through them changes the list itself. utiliza_nfe and tipo_ambiente come back by
  // value and can only be read.
  TQuery& Q_Nota_Entrada() override { return f_.Q_Nota_Entrada; }
  TDataSource& DS_Nota_Entrada() override { return f_.DS_Nota_Entrada; }
  TQuery& Q_ConfigNorva() override { return f_.Q_ConfigNorva; }
  TQuery& Q_NotaEntradaParametro() override { return f_.Q_NotaEntradaParametro; }
  TRDprint* RDprint() override { return &f_.RDprint; }
  std::string& vCalculoFaturamento() override { return f_.vCalculoFaturamento; }
  std::string& vFluxoEntrada() override { return f_.vFluxoEntrada; }
  int utiliza_nfe() override { return f_.utiliza_nfe; }
  int tipo_ambiente() override { return f_.tipo_ambiente; }
  double& id_propriedade() override { return f_.id_propriedade; }
  int& situacao_impressao() override { return f_.situacao_impressao; }
  bool& telaChamadaNotaEntrada() override { return f_.telaChamadaNotaEntrada; }
  void b_imprime_notaClick(TObject* Sender) override { f_.b_imprime_notaClick(Sender); }
  void b_reciboClick(TObject* Sender) override { f_.b_reciboClick(Sender); }
  void BtnImprime1Click(TObject* Sender) override { f_.BtnImprime1Click(Sender); }

private:
  // Not owned. The form holds this object in publicacao_, so the reference lasts as long as the
  // object does.
  TF_Nota_Entrada& f_;
  TPublicaFormulario<INotaEntrada> publicada_;
};

TF_Nota_Entrada::TF_Nota_Entrada(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  using F = TF_Nota_Entrada;
  // The controls, queries and handlers are all made here in code. The order matters where one part
  // needs another: a panel comes before the controls placed on it, and the grid before its
  // columns.
  SetName("F_Nota_Entrada");
  SetCaption("Notas Entrada");
  SetBounds(0, 0, 1240, 620);  // every column in view on a 1366-wide screen

  // Prepares the update object that the list query names as its Update below. The query caches its
  // updates, so a posted change waits in memory until it is applied or cancelled;
  // b_imprime_notaClick relies on that when a print is given up.
  DeclaraGravacaoNotaEntrada(Upd_Nota_Entrada);

  // The columns from other tables that a title click sorts by are the note's own LISTA_ copies,
  // which the server keeps and indexes: a sorted first page does not join every note. The
  // allowed companies are one list read before the notes (an array), not a join the planner
  // could put first and run the notes' joins once per company; the note's title is read for the
  // fetched notes only, never by hashing every payable title, and so is whether the note is a
  // return (OFFSET 0 keeps that a probe of its index where the planner would hash every return).
  Declara(
      Q_Nota_Entrada,
      {.Sql =
           "SELECT /* PRG# 1753 */ N.*, FU.NOME, EMP.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO "
           "DESCRICAO_OBJETO_CUSTO,\n"
           "       F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, F.CGC CGC_FORNECEDOR, F.CGC_MATRIZ, F.UF UF_FORNECEDOR,\n"
           "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.UF UF_EMPRESA, P.CODIGO_PAIS,\n"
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
           "       CASE WHEN PR.CEP IS NOT NULL AND CPR.UF IS NOT NULL THEN CPR.UF\n"
           "            WHEN F.CGC IS NULL THEN C.UF ELSE F.UF END UF_CLIENTE_FORNECEDOR,\n"
           "       N.LISTA_CODIGO_CLIENTE_FORNECEDOR CODIGO_CLIENTE_FORNECEDOR,\n"
           "       N.LISTA_NOME_CLIENTE_FORNECEDOR NOME_CLIENTE_FORNECEDOR,\n"
           "       (SELECT COUNT(*) FROM NORVA_MAT.ENTRADA_TRANSFERENCIA ET\n"
           "         WHERE ET.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) TRANSFERENCIA,\n"
           "       I.DESCRICAO DESCRICAO_INDICE, PR.DESCRICAO DESC_PROPRIEDADE_RURAL,\n"
           "       :CHAVE WP_CHAVE, :WP_DATA_INICIAL WP_DATA_INICIAL, :WP_DATA_FINAL WP_DATA_FINAL,\n"
           "       TR.RAZAO_SOCIAL,\n"
           "       CASE WHEN BO.ID_BOLETIM_OCORRENCIA_DEV IS NOT NULL THEN 'Pedido: ' || BO.NUMERO_PEDIDO || ' - ' ||\n"
           "            DECODE(BO.OPERACAO, 'I', 'Integral', 'Parcial') END DESC_BOLETIM,\n"
           "       MT.CODIGO CODIGO_MODALIDADE_TRANSPORTE, MT.DESCRICAO DESCRICAO_MODALIDADE_TRANSP,\n"
           "       NVL(MT.UTILIZA_PLACA, 1) UTILIZA_PLACA,\n"
           "       N.LISTA_CODIGO_MODELO_DOCUMENTO CODIGO_MODELO_DOCUMENTO, M.DESCRICAO DESCRICAO_MODELO_DOCUMENTO,\n"
           "       N.LISTA_DESC_SITUACAO DESC_SITUACAO,\n"
           "       N.LISTA_DESC_FORMA_EMISSAO DESC_FORMA_EMISSAO,\n"
           "       N.LISTA_CRIACAO CRIACAO,\n"
           "       CT.NUMERO_TIMBRADO, CT.DATA_VALIDADE, CO.DESCRICAO DESCRICAO_CONTRATO,\n"
           "       NVL(EF.TIPO_ENTIDADE, EC.TIPO_ENTIDADE) TIPO_ENTIDADE,\n"
           "       (SELECT TP.NUMERO_TITULO FROM NORVA_FIN.TITULO_PAGAR TP WHERE TP.SEQUENCIAL_TITULO_PAGAR = "
           "N.SEQUENCIAL_TITULO_PAGAR) NUMERO_TITULO,\n"
           "       (SELECT TP.VALOR FROM NORVA_FIN.TITULO_PAGAR TP WHERE TP.SEQUENCIAL_TITULO_PAGAR = "
           "N.SEQUENCIAL_TITULO_PAGAR) VALOR_TITULO,\n"
           "       TL.DESCRICAO DESC_TIPO_LIGACAO, GT.DESCRICAO DESC_GRUPO_TENSAO,\n"
           "       CO1.NOME CID_ORIG_DESC, CO2.NOME CID_DEST_DESC,\n"
           "       NVL(F.FORMA_CALCULO_DIFAL, 'U') FORMA_CALCULO_DIFAL,\n"
           "       NVL(F.LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS,\n"
           "       NVL(F.NATUREZA_ESTABELECIMENTO, 0) NATUREZA_ESTABELECIMENTO,\n"
           "       NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS,\n"
           "       NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS, 0) "
           "DEDUZ_FECP_BASE_COFINS,\n"
           "       CASE WHEN NVL(T.DEVOLUCAO, 0) = 1\n"
           "            THEN CASE WHEN EC.OPTANTE_SIMPLES = 1 THEN 2 WHEN EC.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END\n"
           "            ELSE CASE WHEN EF.OPTANTE_SIMPLES = 1 THEN 2 ELSE 0 END END ENQUADRAMENTO\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
           "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           "  LEFT JOIN NORVA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
           "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA T ON T.SEQUENCIAL_CATEGORIA_ENTRADA = "
           "N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
           "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE\n"
           "  LEFT JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = N.CODIGO_FUNCIONARIO\n"
           "  LEFT JOIN NORVA_GER.EMPENHO EMP ON CAST(EMP.CODIGO_EMPENHO AS VARCHAR(30)) = N.CODIGO_EMPENHO\n"
           "  LEFT JOIN NORVA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = N.CODIGO_OBJETO_CUSTO\n"
           "  LEFT JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR\n"
           "  LEFT JOIN NORVA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = F.ID_ENTIDADE\n"
           "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  LEFT JOIN NORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
           "  LEFT JOIN NORVA_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
           "  LEFT JOIN NORVA_FIN.CIDADE CPR ON CPR.CODIGO_CIDADE = PR.CODIGO_CIDADE\n"
           "  LEFT JOIN NORVA_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA\n"
           "  LEFT JOIN NORVA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = "
           "N.ID_BOLETIM_OCORRENCIA_DEV\n"
           "  LEFT JOIN NORVA_MAT.MODALIDADE_TRANSPORTE MT ON MT.ID_MODALIDADE_TRANSPORTE = "
           "N.ID_MODALIDADE_TRANSPORTE\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD\n"
           "  LEFT JOIN NORVA_FIS.MODELO_DOCUMENTO_EFD MC ON MC.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
           "  LEFT JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
           "  LEFT JOIN NORVA_FIS.CONTROLE_TIMBRADO CT ON CT.ID_CONTROLE_TIMBRADO = N.ID_CONTROLE_TIMBRADO\n"
           "  LEFT JOIN NORVA_FIN.CONTRATO CO ON CO.ID_CONTRATO = N.ID_CONTRATO\n"
           "  LEFT JOIN NORVA_FIS.V_TIPO_LIGACAO TL ON TL.CODIGO = N.CODIGO_TIPO_LIGACAO\n"
           "  LEFT JOIN NORVA_FIS.V_GRUPO_TENSAO GT ON GT.CODIGO = N.CODIGO_GRUPO_TENSAO\n"
           "  LEFT JOIN NORVA_FIN.CIDADE CO1 ON CO1.CODIGO_CIDADE = N.ORIGEM_FRETE\n"
           "  LEFT JOIN NORVA_FIN.CIDADE CO2 ON CO2.CODIGO_CIDADE = N.DESTINO_FRETE\n"
           " WHERE N.SEQUENCIAL_NOTA_ENTRADA > 0\n"
           "   AND (:CODIGO_EMPRESA = 0 OR N.CODIGO_EMPRESA = :CODIGO_EMPRESA)\n"
           "   AND N.CODIGO_EMPRESA = ANY (ARRAY(SELECT CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS))\n"
           "   AND N.ORIGEM IN ('M', 'D', 'R', 'A')\n"
           "   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
           "                    WHERE DC.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA OFFSET 0)\n"
           "   AND ((:ABERTA = 'S' AND N.SITUACAO = 'A') OR (:DIVERGENTE = 'S' AND N.SITUACAO = 'D')\n"
           "        OR (:ADVERTENCIA = 'S' AND N.SITUACAO = 'V') OR (:CANCELADA = 'S' AND N.SITUACAO = 'C')\n"
           "        OR (:DENEGADA = 'S' AND N.SITUACAO = 'R')\n"
           "        OR (:FECHADA = 'S' AND (N.SITUACAO = 'F' OR N.DATA_BAIXA_DIVERGENCIA IS NOT NULL)))\n"
           "   AND (NVL(T.UTILIZA_PERMISSAO_USUARIO, 0) = 0\n"
           "        OR EXISTS (SELECT 1 FROM NORVA_MAT.CATEGORIA_ENTRADA_USUARIO CU\n"
           "                    WHERE CU.SEQUENCIAL_CATEGORIA_ENTRADA = T.SEQUENCIAL_CATEGORIA_ENTRADA\n"
           "                      AND UPPER(CU.USERNAME) = USER))\n"
           "/* este parametro é utilizado por prgs. que chamam este só para visualizar os detalhes - não retire-o */\n"
           "   /*CHAVE(I)*/ AND N.SEQUENCIAL_NOTA_ENTRADA = DECODE(:CHAVE, 0, N.SEQUENCIAL_NOTA_ENTRADA, :CHAVE) "
           "/*CHAVE(F)*/\n"
           "   /*DATA(I)*/ AND N.DATA_ENTRADA BETWEEN :DATA_INICIAL AND :DATA_FINAL /*DATA(F)*/",
       .CachedUpdates = true,
       .Update = &Upd_Nota_Entrada,
       .BeforeOpen = Bind(this, &F::Q_Nota_EntradaBeforeOpen),
       .AfterOpen = Bind(this, &F::Q_Nota_EntradaAfterOpen),
       .AfterInsert = Bind(this, &F::Q_Nota_EntradaAfterInsert),
       .BeforePost = Bind(this, &F::Q_Nota_EntradaBeforePost),
       .AfterPost = Bind(this, &F::Q_Nota_EntradaAfterPost),
       .BeforeDelete = Bind(this, &F::Q_Nota_EntradaBeforeDelete)});

  // One row per company the user may see, labelled with its code, so company 3 reads "(03) " and
  // its name. The extra row with code 0 stands for all companies: 0 switches off the company
  // condition of the list query, while the condition on permitted companies still holds.
  Declara(
      Q_Empresa,
      {.Sql =
           "SELECT /*PRG #1753*/ CODIGO_EMPRESA, RAZAO_SOCIAL FROM (\n"
           "  SELECT E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA, 2, '0') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
           "    FROM NORVA_FIS.EMPRESA E WHERE NORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
           "  UNION ALL SELECT 0, '<Todas>' FROM DUAL) X\n"
           " ORDER BY RAZAO_SOCIAL"});
  // Read without parameters. FormShow takes the billing calculation from it and the AfterOpen
  // handler the country code, reopening it there if it was closed.
  Declara(Q_ConfigNorva,
          {.Sql = "SELECT /*PRG #1753*/ CODIGO_PAIS_EMPRESA, CALCULO_FATURAMENTO FROM NORVA.CONFIG_NORVA"});
  // Parameters of one company, reloaded after each opening of the list, because the number mask
  // depends on the company chosen.
  Declara(Q_NotaEntradaParametro,
          {.Sql = "SELECT /*PRG #1753*/ MASCARA_NUMERO_DOCUMENTO, PERMITE_VARIAS_ORDENS_COMPRA\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  Declara(
      qryFluxoEntrada,
      {.Sql = "SELECT /*PRG #1753*/ FLUXO_ENTRADA FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // Gives the caption and the colour name for one situation code; FormShow runs it once for each
  // of the six situation boxes.
  Declara(SP_DESCRICAO_SITUACAO_TELAS,
          {.Sql = "SELECT SITUACAO, COR_LABEL FROM NORVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO)"});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 62});
  Label1 = Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 8, 50, 16}, .Caption = "Empresa"});
  // The drop-down list style allows no free typing, so the item index can serve as the position in
  // empresas_. The handler is bound to OnChange, whatever its name suggests.
  Combo_Empresa = Add<TComboBox>(this, "Combo_Empresa",
                                 {.Parent = Panel1,
                                  .Bounds = {8, 26, 300, 24},
                                  .Style = csDropDownList,
                                  .OnChange = Bind(this, &F::Combo_EmpresaCloseUp)});
  // Decides whether the entry dates filter the list at all: the handler enables or empties the two
  // date edits, and the BeforeOpen handler reads the check itself to switch the date block.
  CheckBox6 = Add<TCheckBox>(
      this, "CheckBox6",
      {.Parent = Panel1, .Bounds = {320, 6, 80, 18}, .Caption = "Entrada", .OnClick = Bind(this, &F::CheckBox6Click)});
  DataInicialEd = Add<TDateEdit>(this, "DataInicialEd", {.Parent = Panel1, .Bounds = {320, 26, 100, 24}});
  DataFinalEd = Add<TDateEdit>(this, "DataFinalEd", {.Parent = Panel1, .Bounds = {426, 26, 100, 24}});
  // These six boxes do double duty. Their checks become the situation parameters of the query, and
  // their font colours, loaded in FormShow, become the text colours of the grid rows.
  CkbAbertas =
      Add<TCheckBox>(this, "CkbAbertas", {.Parent = Panel1, .Bounds = {540, 6, 110, 18}, .Caption = "Abertas"});
  CkbAdvertencia = Add<TCheckBox>(this, "CkbAdvertencia",
                                  {.Parent = Panel1, .Bounds = {540, 24, 110, 18}, .Caption = "Advertências"});
  CkbDivergentes = Add<TCheckBox>(this, "CkbDivergentes",
                                  {.Parent = Panel1, .Bounds = {540, 42, 110, 18}, .Caption = "Divergentes"});
  CkbCanceladas =
      Add<TCheckBox>(this, "CkbCanceladas", {.Parent = Panel1, .Bounds = {656, 6, 110, 18}, .Caption = "Canceladas"});
  CkbDenegadas =
      Add<TCheckBox>(this, "CkbDenegadas", {.Parent = Panel1, .Bounds = {656, 24, 110, 18}, .Caption = "Denegadas"});
  CkbFechadas =
      Add<TCheckBox>(this, "CkbFechadas", {.Parent = Panel1, .Bounds = {656, 42, 110, 18}, .Caption = "Fechadas"});
  // Starting with every box checked agrees with the "S" that FormShow sends for the six
  // situations. The loop comes after both date edits exist, because the click handler of CheckBox6
  // touches them should setting the check fire it.
  for (TCheckBox* caixa :
       {CheckBox6, CkbAbertas, CkbAdvertencia, CkbDivergentes, CkbCanceladas, CkbDenegadas, CkbFechadas})
    caixa->SetChecked(true);
  b_executa = Add<TButton>(this, "b_executa",
                           {.Parent = Panel1,
                            .Bounds = {780, 22, 90, 28},
                            .Caption = "E&xecuta",
                            .Hint = "Executa a consulta (F9)",
                            .OnClick = Bind(this, &F::b_executaClick)});

  // Read-only: a note is changed in the detail form, which a double click opens through the same
  // path as the change button.
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1",
                         {.Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_Nota_Entrada,
                          .OnDblClick = Bind(this, &F::DBGrid1DblClick),
                          .OnTitleClick = Bind(this, &F::DBGrid1TitleClick),
                          .OnDrawColumnCell = Bind(this, &F::DBGrid1DrawColumnCell)});
  // A click on a title sorts by that column's field. A new column taken straight from a joined
  // table would bring back the cost that the LISTA_ copies in the query avoid, so it should get
  // such a copy first.
  SetColumns(DBGrid1, {
                          {.FieldName = "CODIGO_EMPRESA", .Title = "Emp.", .Width = 36},
                          {.FieldName = "CODIGO_MODELO_DOCUMENTO", .Title = "Mod.", .Width = 36},
                          {.FieldName = "ESPECIE", .Title = "Esp.", .Width = 40},
                          {.FieldName = "SERIE", .Title = "Série", .Width = 40},
                          {.FieldName = "NOTA_ENTRADA", .Title = "Documento", .Width = 76},
                          {.FieldName = "DESC_SITUACAO", .Title = "Situação", .Width = 90},
                          {.FieldName = "DESC_FORMA_EMISSAO", .Title = "Modo", .Width = 60},
                          {.FieldName = "NOME_CATEGORIA", .Title = "Categoria", .Width = 170},
                          {.FieldName = "CODIGO_CLIENTE_FORNECEDOR", .Title = "Remetente", .Width = 64},
                          {.FieldName = "NOME_CLIENTE_FORNECEDOR", .Title = "Razão Social", .Width = 230},
                          {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 76},
                          {.FieldName = "DATA_ENTRADA", .Title = "Entrada", .Width = 76},
                          {.FieldName = "VALOR_TOTAL", .Title = "Valor Total", .Width = 90},
                          {.FieldName = "CRIACAO", .Title = "Criação", .Width = 120},
                      });

  // The two extra buttons start seven button widths from the left, which leaves that space to the
  // buttons placed before them.
  AddToolButtons(this, ToolBar1, {.Width = 76, .Height = 38, .Left = 7 * LarguraBotao},
                 {
                     {&BtneDoc, "BtneDoc", "e&Doc", Bind(this, &F::BtneDocClick)},
                     {&btnImportaXML, "btnImportaXML", "&Importa XML", Bind(this, &F::btnImportaXMLClick)},
                 });
  // The eDoc and import items share the handlers of the tool buttons. The query item has a handler
  // of its own, because its shortcut must respect the state of the execute button.
  AddMenuItems(
      this, PopupMenu1->Items(),
      {
          {&N2, "N2", "-"},
          {&ExecutaConsulta1, "ExecutaConsulta1", "Executa Consulta", "F9", Bind(this, &F::ExecutaConsulta1Click)},
          {&eDoc1, "eDoc1", "eDoc", "", Bind(this, &F::BtneDocClick)},
          {&ImportaXML1, "ImportaXML1", "Importa XML", "", Bind(this, &F::btnImportaXMLClick)},
      });
  // The listing print stays reachable through the filter; its button and item are hidden.
  B_Print->SetVisible(false);
  Imprime1->SetVisible(false);

  // Hands the inherited form the dataset and the grid it is to work with. FormCreate sets
  // MainTable again after the inherited FormCreate has run.
  MainTable = &Q_Nota_Entrada;
  Grid = DBGrid1;
}

// Defined here and not in the header because publicacao_ owns a TPublicacao, and that type is
// complete only in this source file; deleting it elsewhere would not compile.
TF_Nota_Entrada::~TF_Nota_Entrada() = default;

// Opens the list for use unless the unified entry note is switched on. A missing setting counts as
// off, so the list works for null, 0 or 2 and is refused only for exactly 1.
void TF_Nota_Entrada::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // Set before the test and cleared again on refusal. FormShow and FormDestroy look at this flag
  // first and return at once when it is false.
  vAtivaCadNotaEntrada = true;
  const Variant ativa = RetornaConfig("ATIVA_NOTA_ENTRADA_UNIFICADA");
  if (ativa.IsNull() || ativa.AsFloat() != 1) {
    telaChamadaNotaEntrada = false;
    MainTable = &Q_Nota_Entrada;
    // Made only on the accepted path, so a refused list never offers itself to other subsystems.
    publicacao_ = std::make_unique<TPublicacao>(*this);
    // The detail form gets the list's own data source, so it works on the note that is current in
    // the grid. The add, change and delete handlers count on this form being there.
    F_Nota_Entrada_Detalhe = NewComponent<TF_Nota_Entrada_Detalhe>(this, &DS_Nota_Entrada);
    // Made once, without showing it, and kept for later imports. The result can be null, which is
    // why btnImportaXMLClick and FormDestroy test the pointer before using it.
    F_Dados_XML = CriaEntrada("TF_Dados_XML", {.Owner = this, .Modal = false});
    return;
  }
  vAtivaCadNotaEntrada = false;
  MessageDlg(
      "É necessário configurar o sistema para ativar a utilização da tela! Desative o parâmetro \"Ativa Nota "
      "de Entrada Unificada\" nas Configurações do Sistema!\" ",
      mtError, {mbOK});
  // Posted instead of called, because the form is still being created at this point and closing
  // has to wait until that is over.
  Application->Post(this, [this] { Close(); });
}

// Prepares what the other handlers take for granted: captions and colours of the situation boxes,
// the company list, the first filter, the connection mark and the NF-e settings. The steps on the
// filter come before the inherited FormShow, those that look at the loaded notes after it.
void TF_Nota_Entrada::FormShow(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  Q_ConfigNorva.Close();
  Q_ConfigNorva.Open();
  vCalculoFaturamento = Q_ConfigNorva.FieldByName("CALCULO_FATURAMENTO").AsString();

  // These codes belong to the caption query and are not the letters stored in SITUACAO. Open is
  // "D" here but 'A' in a note, and divergent is "I" here but 'D' in a note, so this table must
  // not be merged with the one in DBGrid1DrawColumnCell.
  const std::pair<TCheckBox*, const char*> caixas[] = {{CkbAbertas, "D"},     {CkbAdvertencia, "V"},
                                                       {CkbDivergentes, "I"}, {CkbCanceladas, "C"},
                                                       {CkbDenegadas, "R"},   {CkbFechadas, "F"}};
  for (const auto& [caixa, codigo] : caixas) {
    // Closed before each new code, as an open query would keep showing the result of the previous
    // parameter.
    SP_DESCRICAO_SITUACAO_TELAS.Close();
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName("SITUACAO").SetAsString(codigo);
    SP_DESCRICAO_SITUACAO_TELAS.Open();
    caixa->SetCaption(SP_DESCRICAO_SITUACAO_TELAS.FieldByName("SITUACAO").AsString());
    // The colour set here is read back for each painted row, so a change to a box's font also
    // recolours the notes of that situation.
    caixa->Font()->SetColor(CorPeloNome(SP_DESCRICAO_SITUACAO_TELAS.FieldByName("COR_LABEL").AsString()));
  }
  SP_DESCRICAO_SITUACAO_TELAS.Close();

  PreencheEmpresas();
  // The day comes from the server, not from the workstation clock. With a server time of 45000.6
  // the first filter runs from 44940 to 45000.
  const TDateTime hoje = Dia(DataHoraServidor());
  DataInicialEd->SetDate(hoje - 60);
  DataFinalEd->SetDate(hoje);

  // The parameters are filled before the inherited FormShow, so that an opening of the list there
  // already finds the company, the situations, the key and the dates.
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  for (const char* p : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "FECHADA", "CANCELADA", "DENEGADA"})
    Q_Nota_Entrada.ParamByName(p).SetAsString("S");
  // Zero means no single note: the DECODE in the query then compares the note's sequence with
  // itself and lets every row pass. With 812 it would keep note 812 alone.
  Q_Nota_Entrada.ParamByName("CHAVE").SetAsInteger(0);
  DefineDatas(hoje - 60, hoje);
  TF_EntryGrid2::FormShow(Sender);

  // Stays set on the connection after this block commits; FormDestroy resets it to 0.
  ExecutaBloco("Begin\n  Norva_mat.pkg_nota_entrada.set_nota_suprimento(1);\ncommit;\nEnd;");

  // Takes the company of the note that is current after the inherited FormShow, or 0 when the list
  // is closed or empty. If the company has no parameter row, vFluxoEntrada is left blank.
  qryFluxoEntrada.Close();
  qryFluxoEntrada.ParamByName("CODIGO_EMPRESA")
      .SetAsInteger(NotaAtual() ? Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger() : 0);
  qryFluxoEntrada.Open();
  vFluxoEntrada = qryFluxoEntrada.IsEmpty() ? "" : qryFluxoEntrada.FieldByName("FLUXO_ENTRADA").AsString();
  qryFluxoEntrada.Close();

  // Reads the NF-e settings of the session's company, not of the one chosen in the combo. The
  // unique_ptr must live as long as q is used.
  std::unique_ptr<TQuery> parametros;
  TQuery* q = AbreConsulta(parametros,
                           "SELECT /*PRG#1753*/ UTILIZA_NFE, IDENTIFICACAO_AMBIENTE_NFE FROM NORVA_VEN.PARAMETROS"
                           " WHERE CODIGO_EMPRESA = " +
                               std::to_string(EmpresaAtual().AsInteger()));
  // Without a parameter row both settings become 0, which b_imprime_notaClick treats as a company
  // without NF-e and sends to the customer layout.
  utiliza_nfe = q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName("UTILIZA_NFE").AsInteger());
  tipo_ambiente = q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger());
}

void TF_Nota_Entrada::FormDestroy(TObject* Sender) {
  if (!vAtivaCadNotaEntrada) return;
  TF_EntryGrid2::FormDestroy(Sender);
  // The mark is the connection's; a module going down after its database closed has none.
  if (BaseModuloConectada()) ExecutaBloco("Begin\n  Norva_mat.pkg_nota_entrada.set_nota_suprimento(0);\ncommit;\nEnd;");
  // The pointers are cleared after the release, so that code running later finds null and not a
  // form on its way out.
  if (F_Nota_Entrada_Detalhe) {
    F_Nota_Entrada_Detalhe->Release();
    F_Nota_Entrada_Detalhe = nullptr;
  }
  if (F_Dados_XML) {
    F_Dados_XML->Release();
    F_Dados_XML = nullptr;
  }
}

// Fills the combo and empresas_ in the same pass, so item i, empresas_[i] and row i + 1 of
// Q_Empresa are the same company. Whoever sorts or filters one of the three must do so with the
// others.
void TF_Nota_Entrada::PreencheEmpresas() {
  Q_Empresa.Close();
  Q_Empresa.Open();
  TStringList itens;
  empresas_.clear();
  // Stays 0 when the session's company is not among the permitted ones, and the first row is then
  // selected.
  int atual = 0;
  const std::int64_t empresaAtual = EmpresaAtual().AsInteger();
  for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) {
    const int codigo = static_cast<int>(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger());
    // The size before the push is the index this company is about to get. With rows 1, 3 and 0 and
    // session company 3, atual becomes 1 and the query is later put on record 2.
    if (codigo == empresaAtual) atual = static_cast<int>(empresas_.size());
    empresas_.push_back(codigo);
    itens.Add(Q_Empresa.FieldByName("RAZAO_SOCIAL").AsString());
  }
  Combo_Empresa->SetItems(std::move(itens));
  Combo_Empresa->SetItemIndex(atual);
  // Record numbers start at 1 and combo indexes at 0. The loop left the query at its end, so it
  // has to be moved back to the selected company for Q_Nota_EntradaAfterOpen.
  Q_Empresa.SetRecNo(atual + 1);
}

// Answers 0 both for the row of all companies and when nothing is selected. The query reads 0 as
// no company restriction, while the XML import refuses it.
int TF_Nota_Entrada::EmpresaSelecionada() const {
  const int i = Combo_Empresa->ItemIndex();
  return i >= 0 && i < static_cast<int>(empresas_.size()) ? empresas_[i] : 0;
}

// Guards the handlers that read fields of the current note; the test for an open query comes
// first, so that emptiness is asked only of an open one.
bool TF_Nota_Entrada::NotaAtual() { return Q_Nota_Entrada.Active() && !Q_Nota_Entrada.IsEmpty(); }

// The date parameters exist only while the block DATA is on; their values wait in the echo
// parameters so that switching the block back on finds them.
void TF_Nota_Entrada::DefineDatas(TDateTime Inicial, TDateTime Final) {
  Q_Nota_Entrada.ParamByName("WP_DATA_INICIAL").SetAsDate(Dia(Inicial));
  Q_Nota_Entrada.ParamByName("WP_DATA_FINAL").SetAsDate(Dia(Final));
  // These two are looked up with FindParam because they may be absent. When they are, the WP_
  // values set above are enough: Q_Nota_EntradaBeforeOpen copies them once the block is back.
  if (TParam* p = Q_Nota_Entrada.Params().FindParam("DATA_INICIAL")) p->SetAsDate(Dia(Inicial));
  if (TParam* p = Q_Nota_Entrada.Params().FindParam("DATA_FINAL")) p->SetAsDate(Dia(Final));
}

// Rebuilds the whole filter from the controls and reopens the list. Other handlers call it with a
// null sender after a dialog that may have changed notes, which works because the sender is not
// used.
void TF_Nota_Entrada::b_executaClick(TObject*) {
  Q_Nota_Entrada.Close();
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  // A note whose divergence was settled matches FECHADA through its settlement date and still
  // matches the box of its own letter, so a settled 'D' note appears if either box is checked.
  // With all six boxes off the list comes back empty.
  const std::pair<const char*, TCheckBox*> situacoes[] = {{"ABERTA", CkbAbertas},       {"DIVERGENTE", CkbDivergentes},
                                                          {"FECHADA", CkbFechadas},     {"ADVERTENCIA", CkbAdvertencia},
                                                          {"CANCELADA", CkbCanceladas}, {"DENEGADA", CkbDenegadas}};
  for (const auto& [parametro, caixa] : situacoes)
    Q_Nota_Entrada.ParamByName(parametro).SetAsString(caixa->Checked() ? "S" : "N");
  // Clears a key left by a caller that opened the list on one note; otherwise the search would
  // stay on that note and BeforeOpen would keep the date block off.
  Q_Nota_Entrada.ParamByName("CHAVE").SetAsInteger(0);
  DefineDatas(DataInicialEd->Date(), DataFinalEd->Date());
  Q_Nota_Entrada.Open();
}

void TF_Nota_Entrada::ExecutaConsulta1Click(TObject* Sender) {
  // The menu shortcut works even when the button cannot be clicked, so the button's state is
  // tested here.
  if (b_executa->Enabled()) b_executaClick(Sender);
}

void TF_Nota_Entrada::Combo_EmpresaCloseUp(TObject*) {
  // Keeps Q_Empresa on the row of the chosen item, since the AfterOpen handler reads the company
  // from that row.
  if (Combo_Empresa->ItemIndex() >= 0) Q_Empresa.SetRecNo(Combo_Empresa->ItemIndex() + 1);
  Q_Nota_Entrada.Close();
  // Only the company changes. Situations and dates stay as they were last sent to the query, so
  // boxes changed since then wait for the execute button; the entry date check is the exception,
  // as BeforeOpen reads it on each opening.
  Q_Nota_Entrada.ParamByName("CODIGO_EMPRESA").SetAsInteger(EmpresaSelecionada());
  Q_Nota_Entrada.Open();
}

// Checking the box again restores the last sixty days up to the server's date, and dates typed
// earlier are lost. The list is not reopened here: the new dates reach the query with the next
// execution.
void TF_Nota_Entrada::CheckBox6Click(TObject*) {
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

void TF_Nota_Entrada::DBGrid1DblClick(TObject* Sender) {
  // Goes by the change button, so a double click cannot open the detail form when that button is
  // disabled.
  if (B_Altera->Enabled()) B_AlteraClick(Sender);
}

void TF_Nota_Entrada::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

// Colours the text of each row by its situation. While a row is being painted the dataset stands
// on that row, so the field read here belongs to the painted note and not to the selected one.
void TF_Nota_Entrada::DBGrid1DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                            TGridDrawState State) {
  if (!NotaAtual()) return;
  // White is meant for the highlighted cell of a focused grid. Without the focus the selected row
  // keeps its situation colour.
  if (State.Contains(gdSelected) && DBGrid1->Focused()) {
    DBGrid1->Canvas()->Font()->SetColor(clWhite);
  } else {
    const std::string situacao = Q_Nota_Entrada.FieldByName("SITUACAO").AsString();
    // Letters as stored in SITUACAO, each paired with the box whose font colour it takes. The
    // settlement date plays no part here: a settled 'D' note keeps the divergent colour even
    // though its description says FECHADA.
    const std::pair<const char*, TCheckBox*> cores[] = {{"D", CkbDivergentes}, {"A", CkbAbertas},
                                                        {"F", CkbFechadas},    {"V", CkbAdvertencia},
                                                        {"C", CkbCanceladas},  {"R", CkbDenegadas}};
    TCheckBox* caixa = nullptr;
    for (const auto& [letra, c] : cores)
      if (situacao == letra) caixa = c;
    if (!caixa) return;
    DBGrid1->Canvas()->Font()->SetColor(caixa->Font()->Color());
  }
  // The font colour has to be set before this call, which draws the text with it.
  DBGrid1->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Fits the SQL text to the filter just before it is sent. A key takes precedence over the dates:
// with CHAVE = 812 the date block goes off even if the entry box is checked, so an old note is
// found outside the chosen period.
void TF_Nota_Entrada::Q_Nota_EntradaBeforeOpen(TDataSet&) {
  const bool comChave = Q_Nota_Entrada.ParamByName("CHAVE").AsFloat() != 0;
  // Switching a block can add or remove its parameters, so this must come before the date values
  // are copied below.
  AtivaBlocoSQL(Q_Nota_Entrada, {"DATA"}, CheckBox6->Checked() && !comChave);
  if (comChave) AtivaBlocoSQL(Q_Nota_Entrada, {"CHAVE"}, true);
  // Copies the dates kept in the WP_ parameters, which sit in the select list and so survive while
  // the date block is off. Without the copy a block just switched on would run with unset dates.
  if (TParam* p = Q_Nota_Entrada.Params().FindParam("DATA_INICIAL"))
    p->SetValue(Q_Nota_Entrada.ParamByName("WP_DATA_INICIAL").Value());
  if (TParam* p = Q_Nota_Entrada.Params().FindParam("DATA_FINAL"))
    p->SetValue(Q_Nota_Entrada.ParamByName("WP_DATA_FINAL").Value());
}

// Sets display formats and edit masks after each opening, as both depend on the fields of the
// opened query and one of them on the company as well.
void TF_Nota_Entrada::Q_Nota_EntradaAfterOpen(TDataSet& DataSet) {
  if (!Q_ConfigNorva.Active()) Q_ConfigNorva.Open();
  int empresa = Q_Empresa.Active() && !Q_Empresa.IsEmpty()
                    ? static_cast<int>(Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger())
                    : 0;
  // The row of all companies carries code 0, which has no parameters of its own, so the session's
  // company supplies them instead.
  if (empresa <= 0) empresa = static_cast<int>(EmpresaAtual().AsInteger());
  Q_NotaEntradaParametro.Close();
  Q_NotaEntradaParametro.ParamByName("CODIGO_EMPRESA").SetAsInteger(empresa);
  Q_NotaEntradaParametro.Open();
  // The company's number mask is applied for this country code alone; for other codes the note
  // number keeps the format it already has. Display and editing share the same mask.
  if (Q_ConfigNorva.FieldByName("CODIGO_PAIS_EMPRESA").AsInteger() == 5860) {
    TField& numero = DataSet.FieldByName("NOTA_ENTRADA");
    numero.DisplayFormat = Q_NotaEntradaParametro.IsEmpty()
                               ? std::string()
                               : Q_NotaEntradaParametro.FieldByName("MASCARA_NUMERO_DOCUMENTO").AsString();
    numero.EditMask = numero.DisplayFormat;
  }
  // FindField answers null for a column the query does not have, so a name in these lists may be
  // missing without an error. A value of 1234.5 is shown with a thousands separator and two
  // decimals.
  for (const char* campo : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                            "VALOR_SERVICO", "VALOR_TITULO"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "###,###,##0.00";
  for (const char* campo : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
  for (const char* campo : {"DATA_EMISSAO", "DATA_ENTRADA"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = "dd/mm/yyyy";
  // The mask takes 44 digits in groups. The 0 after the first semicolon keeps the separators out
  // of the stored value, so the field holds bare digits, and the underscore marks positions not
  // yet typed.
  if (TField* f = DataSet.FindField("CHAVE_ACESSO_NFE"))
    f->EditMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
}

// The inherited step runs first, then the detail form is prepared for a new note and only then
// given the query to insert into. B_AlteraClick follows the same order.
void TF_Nota_Entrada::B_NovoClick(TObject* Sender) {
  TF_EntryGrid2::B_NovoClick(Sender);
  F_Nota_Entrada_Detalhe->PreparaNovo();
  F_Nota_Entrada_Detalhe->NovoRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  F_Nota_Entrada_Detalhe->PreparaAltera();
  F_Nota_Entrada_Detalhe->AlteraRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  // Deletion needs no preparation call; the detail form carries it out on the note that is current
  // in the list.
  F_Nota_Entrada_Detalhe->ExcluiRegistro(Q_Nota_Entrada);
}

void TF_Nota_Entrada::BtneDocClick(TObject*) {
  // The second test reads a field, so it must stay behind NotaAtual, which stops the evaluation
  // when there is no note.
  if (!NotaAtual() || Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").IsNull()) {
    MessageDlg("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!", mtInformation, {mbOK});
    return;
  }
  // An entry that is not registered is called with empty arguments and the handler ends there,
  // without querying the list again. The import, print and receipt handlers take the same early
  // exit.
  if (!EntradaRegistrada("TF_eDoc")) {
    ChamaEntrada("TF_eDoc", {});
    return;
  }
  // The key passed here is ID_NOTA_FISCAL, the NF-e's own number, whereas the print and receipt
  // calls pass SEQUENCIAL_NOTA_ENTRADA.
  ChamaEntrada("TF_eDoc", {.Owner = this,
                           .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                           .ChaveNota = std::to_string(Q_Nota_Entrada.FieldByName("ID_NOTA_FISCAL").AsInteger()),
                           .Tipo = "gerenciarNFe",
                           .Modal = true});
  // The dialog is modal, so this runs after it closes and shows what it changed. The filter is
  // taken afresh from the controls.
  b_executaClick(nullptr);
}

void TF_Nota_Entrada::btnImportaXMLClick(TObject*) {
  // An import needs one definite company, so the row of all companies, which gives 0, is refused
  // and the focus goes to the combo.
  if (EmpresaSelecionada() == 0) {
    Application->MessageBox("Empresa não foi selecionada.", "Informação", MB_OK | MB_ICONINFORMATION);
    Combo_Empresa->SetFocus();
    return;
  }
  if (!F_Dados_XML) {
    ChamaEntrada("TF_Dados_XML", {});
    return;
  }
  // The import dialog the list made at creation runs its ImportaXML for the chosen company.
  ChamaEntrada("TF_Dados_XML", {.Owner = this, .Empresa = EmpresaSelecionada(), .Tipo = "ImportaXML", .Modal = true});
  b_executaClick(nullptr);
}

// As the unified list's: the print-data dialog first; on OK the NF-e text file for a company
// that issues NF-e on a category that prints, the customer layout for a company without NF-e
// or in homologation. The dialog stays owned by the list.
void TF_Nota_Entrada::b_imprime_notaClick(TObject*) {
  if (!NotaAtual()) return;
  if (!EntradaRegistrada("TF_Nota_Entrada_Impressao")) {
    ChamaEntrada("TF_Nota_Entrada_Impressao", {});
    return;
  }
  // Both outputs can apply. A company with NF-e in environment 2 and a printing category gets the
  // text file and the layout; in environment 1 the same category gets the file alone, and a
  // category that does not print gets neither and ends at the message.
  const bool arquivoTexto = utiliza_nfe == 1 && Q_Nota_Entrada.FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  const bool layout = utiliza_nfe == 0 || tipo_ambiente == 2;
  if (!arquivoTexto && !layout) {
    MessageDlg("A categoria desta nota não permite impressão.", mtInformation, {mbOK});
    return;
  }
  // Read before the dialog opens, so the dialog and the text file are given the same company and
  // note.
  const int empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger());
  const std::string chave = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString();
  // The print dialog's entry answers the dialog when the clerk confirmed it.
  TForm* confirmado =
      ChamaEntrada("TF_Nota_Entrada_Impressao", {.Owner = this, .Empresa = empresa, .ChaveNota = chave, .Modal = true});
  if (!confirmado) {
    // Undoes what the dialog left in the note. Cancel drops a row still being edited;
    // CancelUpdates then drops changes already posted to the cache. One does not cover the other,
    // so both are needed, in this order.
    if (Q_Nota_Entrada.State() == dsEdit || Q_Nota_Entrada.State() == dsInsert) Q_Nota_Entrada.Cancel();
    if (Q_Nota_Entrada.UpdatesPending()) Q_Nota_Entrada.CancelUpdates();
    return;
  }
  // Not modal, so the handler goes straight on to the layout when that applies too.
  if (arquivoTexto)
    ChamaEntrada("TF_NFe", {.Owner = this, .Empresa = empresa, .ChaveNota = chave, .Tipo = "ES", .Modal = false});
  if (!layout) return;
  // The configured name is turned into a print routine while the program runs, so a wrong or
  // absent one shows up only here. A loading failure ends in the message; other exceptions pass on
  // to the caller.
  try {
    TRotinaImpressao rotina = ExportacaoImpressao(Trim(RetornaConfig("IMPRIME_NOTA_ENTRADA").AsString()));
    rotina(this, &RDprint, Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão da nota!", mtError, {mbOK});
  }
}

// The receiving user confirms with a login, then the copies are chosen.
void TF_Nota_Entrada::b_reciboClick(TObject*) {
  if (!NotaAtual()) return;
  if (!EntradaRegistrada("TF_Relatorio_Recibo_Nota")) {
    ChamaEntrada("TF_Relatorio_Recibo_Nota", {});
    return;
  }
  auto* login = NewComponent<TF_Login_Confirmacao>(this);
  login->ShowModal();
  // Both values are copied out of the login form before Free, since they cannot be read from it
  // afterwards.
  const bool confirmado = login->conectou == 1;
  const std::string usuario = login->current_user;
  login->Free();
  if (!confirmado) return;
  // Used to ask for the number of copies. The smart pointer disposes of the dialog on both ways
  // out, cancelled or not.
  ComponentPtr<TPrintDialog> impressao = MakeComponent<TPrintDialog>(this);
  if (!impressao->Execute()) return;
  // The general argument fields carry special values here: Tipo holds the number of copies as
  // text, "2" for two, and Documento the user who confirmed the receipt.
  ChamaEntrada("TF_Relatorio_Recibo_Nota",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Tipo = std::to_string(impressao->Copies()),
                .Documento = usuario,
                .Modal = true});
}

// Prints the current note straight away, with no login or print data asked first. The report gets
// the note's company and sequence and is shown modally.
void TF_Nota_Entrada::BtnImprime1Click(TObject*) {
  if (!NotaAtual()) return;
  ChamaEntrada("TF_Rel_Nota_Entrada_Unica",
               {.Owner = this,
                .Empresa = static_cast<int>(Q_Nota_Entrada.FieldByName("CODIGO_EMPRESA").AsInteger()),
                .ChaveNota = Q_Nota_Entrada.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsString(),
                .Modal = true});
}
