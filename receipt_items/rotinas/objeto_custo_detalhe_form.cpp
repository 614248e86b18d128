/*
 * Runs the dialog that splits an item's amount among accounts, cost objects, assets and service
 * orders. The constructor builds the boxes, and FormShow arranges them for the note's category. A
 * lookup button writes the chosen code into the row and calls the field's exit handler, which
 * checks it and fills its description. The SQL builders serve both search and check, with Vincula
 * binding their parameters. plano_contas_unificado and Q_ContaContabil are shared state: the first
 * must be read, and the second opened for the row's account, before the rules that depend on them.
 * A refusal by message ends in Abort.
 */
#include "receipt_items/rotinas/objeto_custo_detalhe_form.h"

#include "receipt_items/rotinas/distribuicao_item.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/message_box.h"

#include <cmath>

namespace {

// Matches rows of the note's company or of the company it is a branch of. Each %s stands for the
// company column, which DaEmpresa fills in.
constexpr const char* Empresas =
    "(%s = :CODIGO_EMPRESA OR %s IN (SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI"
    " WHERE FI.CODIGO_FILIAL = :CODIGO_EMPRESA))";

// Replaces the placeholders one by one, searching from the start each time. For C.CODIGO_EMPRESA
// the text begins "(C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR C.CODIGO_EMPRESA IN". The column name
// itself must not contain %s, or the loop would not end.
std::string DaEmpresa(const std::string& coluna) {
  std::string s = Empresas;
  for (std::size_t p; (p = s.find("%s")) != std::string::npos;) s.replace(p, 2, coluna);
  return s;
}

// A condition for a query that names NORVA_GER.OBJETO_CUSTO as O: some employee linked to the cost
// object has the database session's user name. The stored name is upper-cased because USER returns
// it that way for ordinary accounts.
constexpr const char* UsuarioConectado =
    "EXISTS (SELECT 1 FROM NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, NORVA_RH.FUNCIONARIO FU"
    " WHERE OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
    " AND UPPER(FU.USERNAME) = USER)";

}  // namespace

// The referenced-note restriction on an account column, by the note's indicator: 1 the
// accounts of the referenced notes' cost lines, 2 the material group's stock-expense
// account (of the note's company, or also of its head company for the lookups).
std::string TF_Objeto_Custo_Detalhe::RestricaoNotaReferenciada(int Referenciada, const std::string& Conta,
                                                               bool EmpresaPropria) {
  // Conta is pasted into the text, so it must be a column of the query that receives the
  // condition. The parameters used here are among those Vincula knows.
  if (Referenciada == 1)
    return "\n   AND " + Conta +
           " IN (SELECT NC.CODIGO_CONTA_CONTABIL FROM NORVA_MAT.NOTA_ENTRADA_CUSTO NC, "
           "NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS ND"
           " WHERE ND.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
           " AND NC.SEQUENCIAL_NOTA_ENTRADA = ND.NOTA_ENTRADA_RELACIONADA)";
  // The family and group come from the item's material, and only when that material is on an item
  // line of the note.
  if (Referenciada == 2)
    return "\n   AND " + Conta +
           " IN (SELECT GC.CONTA_DESPESA_ESTOQUE FROM NORVA_MAT.GRUPO_CONTA_CONTABIL GC, NORVA_MAT.MATERIAL MR,"
           " NORVA_MAT.ITEM_ENTRADA IR WHERE IR.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
           " AND IR.CODIGO_MATERIAL = :CODIGO_MATERIAL AND MR.CODIGO_MATERIAL = IR.CODIGO_MATERIAL"
           " AND GC.CODIGO_FAMILIA = MR.CODIGO_FAMILIA AND GC.CODIGO_GRUPO = MR.CODIGO_GRUPO AND " +
           (EmpresaPropria ? std::string("GC.CODIGO_EMPRESA = :CODIGO_EMPRESA") : DaEmpresa("GC.CODIGO_EMPRESA")) + ")";
  // Any other indicator adds no condition.
  return {};
}

// The unified-chart account rule: an active financial account of an expense or investment
// group, whose account row (of the note's company or its head company) is a leaf.
std::string TF_Objeto_Custo_Detalhe::SqlContaPlanoUnificado(int Referenciada, bool Pesquisa, bool EmpresaPropria) {
  // DISTINCT merges the repeats that arise when both the company and its head company hold the
  // account. The description comes first and the code second, the order that ResultField 2 in
  // b_empenhoClick relies on. Pesquisa chooses between a list filtered by :WordSearch and the test
  // of a single code.
  return std::string(
             "SELECT /*PRG# 5049*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"\n"
             "  FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G, NORVA_FIS.CONTA_CONTABIL C\n"
             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
             "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
             "   AND C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30)) AND C.CODIGO_GRUPO_EMPENHO = "
             "E.CODIGO_GRUPO_EMPENHO\n"
             "   AND ") +
         DaEmpresa("C.CODIGO_EMPRESA") +
         "\n   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0" +
         RestricaoNotaReferenciada(Referenciada, "C.CODIGO_CONTA_CONTABIL", EmpresaPropria) +
         (Pesquisa ? "\n   AND UPPER(E.DESCRICAO) LIKE :WordSearch\n ORDER BY 1"
                   : "\n   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
}

TF_Objeto_Custo_Detalhe::TF_Objeto_Custo_Detalhe(TComponent* AOwner, const std::string& nome, TDistribuicaoItem& AItem)
    : TF_DetailGrid2(AOwner), Item(AItem) {
  using F = TF_Objeto_Custo_Detalhe;
  // Item is kept as a reference whose datasets the form reads and writes directly, so it must
  // outlive the dialog.
  SetName(nome);
  SetCaption("Detalhes da Distribuição Financeira");
  SetWidth(560);
  SetHeight(276);
  for (TQuery* q : {&Q_INFORMAR_EQUIPAMENTO, &Q_ObjCusto, &Q_ContaContabil}) q->DatabaseName = "Data_Base";
  // NVL turns an unset flag into 0, so FormShow can compare with 1 without testing for null.
  Q_INFORMAR_EQUIPAMENTO.SQL.SetText(
      "SELECT /*PRG# 5049*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,\n"
      "       NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
      " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  Q_ObjCusto.SQL.SetText("SELECT /*PRG# 5049*/ CODIGO_OBJETO_CUSTO FROM NORVA_FIS.BEM WHERE ID_BEM = :ID_BEM");
  // The object's code and description are returned only when the account has exactly one; MAX
  // merely picks that single value. With none or several they are null and the count tells the
  // cases apart. Only the first row is read later, so the ORDER BY decides which account counts
  // when both the company and its head company have one.
  Q_ContaContabil.SQL.SetText(
      "SELECT /*PRG# 5049*/ E.CODIGO_EMPENHO, C.CODIGO_CONTA_CONTABIL, C.CONTA,\n"
      "       NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
      "       (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "         WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
      "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
      "            THEN (SELECT MAX(CO.CODIGO_OBJETO_CUSTO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,\n"
      "       CASE WHEN (SELECT COUNT(*) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
      "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) = 1\n"
      "            THEN (SELECT MAX(O.DESCRICAO) FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, NORVA_GER.OBJETO_CUSTO "
      "O\n"
      "                   WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
      "                     AND O.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO) END DESCRICAO\n"
      "  FROM NORVA_GER.EMPENHO E, NORVA_FIS.CONTA_CONTABIL C\n"
      " WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO AND C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
      "   AND " +
      DaEmpresa("C.CODIGO_EMPRESA") +
      "\n"
      " ORDER BY C.CODIGO_CONTA_CONTABIL");

  // Two binders: declara ties fields to the distribution row, totais to the totals query.
  // Reopening the totals therefore changes DBText3 and DBText4 without touching the row being
  // typed.
  const TDeclaracaoLigada declara(this, &Item.DS_Objeto_Custo_Empenho);
  const TDeclaracaoLigada totais(this, &Item.DS_Total_Custo);

  PNtopo = Add<TPanel>(this, "PNtopo", {.Align = alTop, .Height = 52});
  declara.Rotulo(PNtopo, "Label3", {8, 6, 90, 16}, "Distribuído R$ ");
  DBText3 = totais.Texto(PNtopo, "DBText3", {100, 6, 100, 16}, "VALOR_DISTRIBUIDO");
  declara.Rotulo(PNtopo, "Label4", {210, 6, 100, 16}, "A Distribuir R$ ");
  DBText4 = totais.Texto(PNtopo, "DBText4", {312, 6, 100, 16}, "A_DISTRIBUIR");
  declara.Rotulo(PNtopo, "Label6", {8, 28, 40, 16}, "Valor");
  DBEdit3 = declara.Campo(PNtopo, "DBEdit3", {60, 26, 110, 21}, "VALOR");
  DBEdit3->OnExit = Bind(this, &F::DBEdit3Exit);

  // The positions below are those of the full layout with the asset line; FormShow moves the lines
  // when the asset is hidden.
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Align = alTop, .Height = 110, .Caption = "Destino"});
  Label5 = declara.Rotulo(GroupBox1, "Label5", {8, 20, 90, 16}, "Bem");
  DBEdit4 = declara.Campo(GroupBox1, "DBEdit4", {100, 18, 80, 21}, "CODIGO_BEM");
  DBEdit4->OnExit = Bind(this, &F::DBEdit4Exit);
  DBEdit4->OnKeyDown = Bind(this, &F::DBEdit4KeyDown);
  b_equipamento =
      declara.Botao(GroupBox1, "b_equipamento", {182, 18, 21, 21}, {.OnClick = Bind(this, &F::b_equipamentoClick)});
  DBText5 = declara.Texto(GroupBox1, "DBText5", {208, 20, 300, 16}, "DESCRICAO_BEM");
  Label1 = declara.Rotulo(GroupBox1, "Label1", {8, 50, 90, 16}, "Objeto Custo");
  DBEdit1 = declara.Campo(GroupBox1, "DBEdit1", {100, 48, 80, 21}, "CODIGO_OBJETO_CUSTO");
  DBEdit1->OnExit = Bind(this, &F::DBEdit1Exit);
  DBEdit1->OnKeyDown = Bind(this, &F::DBEdit1KeyDown);
  b_objeto_custo =
      declara.Botao(GroupBox1, "b_objeto_custo", {182, 48, 21, 21}, {.OnClick = Bind(this, &F::b_objeto_custoClick)});
  DBText1 = declara.Texto(GroupBox1, "DBText1", {208, 50, 300, 16}, "DESCRICAO_OBJETO_CUSTO");
  Label2 = declara.Rotulo(GroupBox1, "Label2", {8, 80, 90, 16}, "Conta Contábil");
  DBEdit2 = declara.Campo(GroupBox1, "DBEdit2", {100, 78, 80, 21}, "CODIGO_EMPENHO");
  DBEdit2->OnExit = Bind(this, &F::DBEdit2Exit);
  DBEdit2->OnKeyDown = Bind(this, &F::DBEdit2KeyDown);
  b_empenho = declara.Botao(GroupBox1, "b_empenho", {182, 78, 21, 21}, {.OnClick = Bind(this, &F::b_empenhoClick)});
  DBText2 = declara.Texto(GroupBox1, "DBText2", {208, 80, 300, 16}, "DESCRICAO_EMPENHO");

  // This box and the two service order boxes start hidden, since the category and material are
  // known only when the dialog is shown.
  gpbFrotas = Add<TGroupBox>(this, "gpbFrotas", {.Align = alTop, .Height = 76, .Caption = "Frotas", .Visible = false});
  declara.Rotulo(gpbFrotas, "Label7", {8, 20, 70, 16}, "Quantidade");
  edtQuantidadeComb = declara.Campo(gpbFrotas, "edtQuantidadeComb", {8, 38, 100, 21}, "QUANTIDADE_COMBUSTIVEL");
  declara.Rotulo(gpbFrotas, "Label8", {120, 20, 70, 16}, "KM Atual");
  edtKMAtual = declara.Campo(gpbFrotas, "edtKMAtual", {120, 38, 100, 21}, "KM_ATUAL");

  grpManutencaoIndustrial =
      Add<TGroupBox>(this, "grpManutencaoIndustrial",
                     {.Align = alTop, .Height = 76, .Caption = "Manutenção Industrial", .Visible = false});
  declara.Rotulo(grpManutencaoIndustrial, "Label9", {8, 20, 70, 16}, "Quantidade");
  DBEditQTOS = declara.Campo(grpManutencaoIndustrial, "DBEditQTOS", {8, 38, 100, 21}, "QUANTIDADE_OS_MANUTENCAO");
  declara.Rotulo(grpManutencaoIndustrial, "Label10", {120, 20, 90, 16}, "Ordem Serviço");
  DBEditNROS = declara.Campo(grpManutencaoIndustrial, "DBEditNROS", {120, 38, 80, 21}, "NUM_OS_MANUTENCAO_INDUSTRIAL");
  DBEditNROS->OnExit = Bind(this, &F::DBEditNROSExit);
  DBEditNROS->OnKeyDown = Bind(this, &F::DBEditNROSKeyDown);
  b_pesquisaOrdemServicoFrotas =
      declara.Botao(grpManutencaoIndustrial, "b_pesquisaOrdemServicoFrotas", {202, 38, 21, 21},
                    {.OnClick = Bind(this, &F::b_pesquisaOrdemServicoFrotasClick)});
  DBTextDescOS = declara.Texto(grpManutencaoIndustrial, "DBTextDescOS", {228, 40, 300, 16}, "DESC_ORDEM_SERVICO");

  gpOrdemServicoFrotas =
      Add<TGroupBox>(this, "gpOrdemServicoFrotas",
                     {.Align = alTop, .Height = 76, .Caption = "Ordem de Serviço Frotas", .Visible = false});
  declara.Rotulo(gpOrdemServicoFrotas, "Label11", {8, 20, 70, 16}, "Quantidade");
  DBEdit5 = declara.Campo(gpOrdemServicoFrotas, "DBEdit5", {8, 38, 100, 21}, "QUANTIDADE_OS_MANUTENCAO");
  declara.Rotulo(gpOrdemServicoFrotas, "Label12", {120, 20, 90, 16}, "Ordem Serviço");
  DBEdit6 = declara.Campo(gpOrdemServicoFrotas, "DBEdit6", {120, 38, 80, 21}, "NUM_OS_FROTAS");
  DBEdit6->OnExit = Bind(this, &F::DBEdit6Exit);
  DBEdit6->OnKeyDown = Bind(this, &F::DBEdit6KeyDown);
  b_OrdemServicoFrotas = declara.Botao(gpOrdemServicoFrotas, "b_OrdemServicoFrotas", {202, 38, 21, 21},
                                       {.OnClick = Bind(this, &F::b_OrdemServicoFrotasClick)});
  DBText6 = declara.Texto(gpOrdemServicoFrotas, "DBText6", {228, 40, 300, 16}, "DESC_ORDEM_SERVICO");

  // These amounts reuse the exit handler of the value field, so leaving any of them rereads the
  // totals too.
  for (TDBEdit* e : {edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5}) e->OnExit = Bind(this, &F::DBEdit3Exit);
  // The asset line shows only for a category that names equipment (laid out when shown).
  for (TControl* c : std::initializer_list<TControl*>{Label5, DBEdit4, b_equipamento, DBText5}) c->SetVisible(false);
  FirstTabField = DBEdit3;
  OnShow = Bind(this, &F::FormShow);
}

// Fills whichever of the known parameters the query has, so one routine serves all the variants of
// the SQL text. It must run after the text is set, because the parameters come from it. The values
// are read at the moment of the call, so the row must already hold the code to be tested.
void TF_Objeto_Custo_Detalhe::Vincula(TQuery& q) {
  TDataSet& item = ItemEditado();
  const std::pair<const char*, Variant> valores[] = {
      {"CODIGO_EMPRESA", Variant(Num(Nota(), "CODIGO_EMPRESA"))},
      {"SEQUENCIAL_NOTA_ENTRADA", Variant(Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"))},
      {"CODIGO_MATERIAL", Variant(Num(item, "CODIGO_MATERIAL"))},
      {"CODIGO_EMPENHO", Linha().Active() ? Linha().FieldByName("CODIGO_EMPENHO").Value() : Variant()},
      {"OBJETO_CUSTO", Linha().Active() ? Linha().FieldByName("CODIGO_OBJETO_CUSTO").Value() : Variant()},
      {"CODIGO_CONTA_CONTABIL", Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                                    ? Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL").Value()
                                    : Variant()}};
  // Names the query lacks are skipped, and parameters outside the list, such as WordSearch, are
  // left alone.
  for (const auto& [nome, valor] : valores)
    if (TParam* p = q.Params().FindParam(nome)) {
      // A null is bound as null, not as 0, so an equality test on it matches no row instead of
      // looking for a code 0.
      if (valor.IsNull())
        p->Clear();
      else
        p->SetAsFloat(valor.AsFloat());
    }
}

void TF_Objeto_Custo_Detalhe::FormShow(TObject* Sender) {
  TQuery& linha = Linha();
  // Read before anything else, because the account and cost object rules used further down depend
  // on it.
  plano_contas_unificado = RetornaConfig("plano_contas_unificado").AsInteger();
  FirstTabField = DBEdit3;
  TF_DetailGrid2::FormShow(Sender);
  Atualiza_Valores();

  Q_INFORMAR_EQUIPAMENTO.Close();
  Q_INFORMAR_EQUIPAMENTO.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetAsFloat(Num(ItemEditado(), "SEQUENCIAL_NOTA_ENTRADA"));
  Q_INFORMAR_EQUIPAMENTO.Open();
  // A note without a category row counts as one that asks for no equipment.
  const bool equipamento =
      !Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Num(Q_INFORMAR_EQUIPAMENTO, "INFORMAR_EQUIPAMENTO") == 1;

  // The asset line comes first when the category asks for equipment; else the cost object
  // takes its place.
  for (TControl* c : std::initializer_list<TControl*>{Label5, DBEdit4, b_equipamento, DBText5})
    c->SetVisible(equipamento);
  // With the asset line the cost object sits at 48 and the account at 78 in a box of 110; without
  // it they move up to 18 and 48, and the box shrinks by the same 30 to 80.
  const int linhaObjeto = equipamento ? 48 : 18;
  Label1->SetTop(linhaObjeto + 2);
  DBEdit1->SetTop(linhaObjeto);
  b_objeto_custo->SetTop(linhaObjeto);
  DBText1->SetTop(linhaObjeto + 2);
  // The cost object takes tab position 1 when the asset is hidden, and 2 otherwise.
  DBEdit4->SetTabOrder(1);
  DBEdit1->SetTabOrder(equipamento ? 2 : 1);
  const int linhaConta = linhaObjeto + 30;
  Label2->SetTop(linhaConta + 2);
  DBEdit2->SetTop(linhaConta);
  b_empenho->SetTop(linhaConta);
  DBText2->SetTop(linhaConta + 2);
  GroupBox1->SetHeight(equipamento ? 110 : 80);

  // Limited to a row in edit state; on a new row the account is still to be typed.
  if (linha.State() == dsEdit && plano_contas_unificado == 1) verifica_conta_contabil(Num(linha, "CODIGO_EMPENHO"));

  // The fuel fields need both conditions: a category that asks for equipment and a material of the
  // fuel family.
  const bool frotas = equipamento && MaterialFamiliaCombustivel();
  gpbFrotas->SetVisible(frotas);
  // 352 is the base 276 plus the 76 of the fuel box.
  int altura = frotas ? 352 : 276;

  // Undoes the lock that a trip expense row may have left from an earlier showing. It also enables
  // the cost object button whatever the account says; under the unified chart the DBEdit2Exit call
  // at the end sets that button again.
  for (TControl* c : std::initializer_list<TControl*>{b_empenho, b_equipamento, b_objeto_custo}) c->SetEnabled(true);
  for (TDBEdit* e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) {
    e->SetEnabled(true);
    e->SetColor(clWindow);
    e->Font()->SetColor(clBlack);
    e->Font()->SetStyle({});
  }

  // Both boxes are hidden first, so a box shown for another category does not stay behind. At most
  // one of them comes back.
  grpManutencaoIndustrial->SetVisible(false);
  gpOrdemServicoFrotas->SetVisible(false);
  if (!Q_INFORMAR_EQUIPAMENTO.IsEmpty() && Num(Q_INFORMAR_EQUIPAMENTO, "EXIGE_OS_MNT_APLICACAO_DIRETA") == 1) {
    // "M" asks for an industrial maintenance order and "F" for a fleet order; any other value
    // shows neither box.
    const std::string tipo = Q_INFORMAR_EQUIPAMENTO.FieldByName("TIPO_OS_APLICACAO_DIRETA").AsString();
    if (tipo == "M") {
      grpManutencaoIndustrial->SetVisible(true);
      // Added to the height so far: with the fuel box also shown the form reaches 352 + 76 = 428.
      altura += grpManutencaoIndustrial->Height();
      // Only a new row is prefilled from the note's service orders; an existing one keeps what was
      // stored.
      if (linha.State() == dsInsert) {
        TQuery& os = OrdensServicoIndustriais();
        if (!os.IsEmpty()) {
          linha.FieldByName("QUANTIDADE_OS_MANUTENCAO").SetAsFloat(Num(ItemEditado(), "QUANTIDADE_CONVERSAO"));
          linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetAsFloat(Num(os, "SEQUENCIAL_ORDEM_SERVICO"));
          // Called by hand because writing the field fires no exit event; it looks up the order's
          // description, or clears a number that is not found.
          DBEditNROSExit(DBEditNROS);
        }
      }
    } else if (tipo == "F") {
      gpOrdemServicoFrotas->SetVisible(true);
      altura += gpOrdemServicoFrotas->Height();
    }
  }
  SetHeight(altura);

  // A row made from a trip expense keeps its destination and amount.
  if (ViagemDespesa().Active() && !ViagemDespesa().IsEmpty() && linha.State() != dsInsert) {
    // Must come after the loops above that enable the same controls. With DBEdit2 disabled, the
    // DBEdit2Exit call below returns at once, so it cannot unlock the cost object again.
    for (TControl* c : std::initializer_list<TControl*>{b_empenho, b_equipamento, b_objeto_custo}) c->SetEnabled(false);
    for (TDBEdit* e : {DBEdit2, DBEdit1, DBEdit3, DBEdit4}) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
      e->Font()->SetColor(clNavy);
      e->Font()->SetStyle({fsBold});
    }
    for (TDBEdit* e : {edtQuantidadeComb, edtKMAtual}) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
      e->Font()->SetColor(clNavy);
    }
  }
  // A refused account is reported and keeps the focus; the dialog still opens on the row.
  try {
    // On a row with an account this repeats the check and refills the description, which may put
    // the row in edit state. Only EAbort is swallowed; any other exception, such as a database
    // error, still leaves FormShow.
    DBEdit2Exit(DBEdit2);
  } catch (const EAbort&) {}
}

void TF_Objeto_Custo_Detalhe::Atualiza_Valores() {
  // A close and open makes the query run again, so the figures come from the database and not from
  // rows already fetched.
  TotalCusto().Close();
  TotalCusto().Open();
}

void TF_Objeto_Custo_Detalhe::DBEdit3Exit(TObject*) {
  // Skipped while the value field cannot take the focus, for example when it is disabled.
  if (DBEdit3->CanFocus()) Atualiza_Valores();
}

void TF_Objeto_Custo_Detalhe::B_NovoClick(TObject* Sender) {
  TQuery& total = TotalCusto();
  // Both tests are needed. An item of 500 fully distributed has 0 left and is refused, and with
  // 300 distributed the remaining 200 allows a new row. When both figures are 0 nothing has been
  // distributed yet, so the first row is still allowed.
  if (total.Active() && Num(total, "A_DISTRIBUIR") == 0 && Num(total, "VALOR_DISTRIBUIDO") > 0) {
    MessageDlg("Não há mais Saldo a ser Distribuído!!!", mtWarning, {mbOK});
    // Stops before the inherited step, so no empty row is inserted.
    Abort();
  }
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Account -------------------------------------------------------------------------------------

char TF_Objeto_Custo_Detalhe::ModoConta() {
  // Direct application wins over the chart setting, whether it comes from the form's check box or
  // from the item itself. The letters must stay consecutive from 'A', because DBEdit2Exit turns
  // them into an index for its messages.
  if (AplicacaoDireta() || Num(ItemEditado(), "APLICACAO_DIRETA") == 1) return 'A';
  return plano_contas_unificado != 0 ? 'B' : 'C';
}

std::string TF_Objeto_Custo_Detalhe::SqlContas(bool Pesquisa) {
  // The search and the check of a typed code are built here side by side, so a change to one rule
  // has to be weighed for both. All modes return the description first and the code second.
  const int referenciada = NotaReferenciada();
  const std::string filtro =
      Pesquisa ? "\n   AND UPPER(E.DESCRICAO) LIKE :WordSearch" : "\n   AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO";
  switch (ModoConta()) {
    case 'A': {
      // The material group's own account, the accounts listed for its family and group, or
      // any account when the group allows them all.
      const std::string tipo = Pesquisa ? ",\n       NORVA_GER.GRUPO_EMPENHO G" : std::string();
      // The expense and investment group test applies only to the search; the check of a single
      // code leaves the group type out.
      const std::string tipoCond =
          Pesquisa ? "\n   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')"
                   : std::string();
      // Shared by the three branches of the UNION, so each of them carries the same material,
      // activity and referenced-note conditions.
      const std::string base =
          "SELECT E.DESCRICAO, E.CODIGO_EMPENHO\n  FROM NORVA_GER.EMPENHO E, NORVA_MAT.GRUPO GR, NORVA_MAT.MATERIAL M" +
          tipo +
          "\n WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL AND GR.CODIGO_FAMILIA = M.CODIGO_FAMILIA"
          " AND GR.CODIGO_GRUPO = M.CODIGO_GRUPO AND E.ATIVO = 1" +
          tipoCond + RestricaoNotaReferenciada(referenciada, "E.CODIGO_CONTA_CONTABIL", !Pesquisa) + filtro;
      // At most one branch applies to a group. A group with its own account and the permission at
      // 0 yields that account alone; without an account it yields the listed ones; with the
      // permission at 1 the first two fall away and the third yields any account that passes the
      // base conditions.
      return "SELECT /*PRG# 5049*/ DISTINCT X.DESCRICAO \"Descrição\", X.CODIGO_EMPENHO \"Conta Contábil\" FROM (\n" +
             base +
             "\n   AND GR.CODIGO_EMPENHO IS NOT NULL AND E.CODIGO_EMPENHO = GR.CODIGO_EMPENHO"
             " AND NVL(GR.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0\nUNION\n" +
             base +
             "\n   AND GR.CODIGO_EMPENHO IS NULL AND NVL(GR.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0"
             "\n   AND E.CODIGO_EMPENHO IN (SELECT GO.CODIGO_EMPENHO FROM NORVA_MAT.GRUPO_OBJETO_EMPENHO GO"
             " WHERE GO.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GO.CODIGO_GRUPO = M.CODIGO_GRUPO)\nUNION\n" +
             base + "\n   AND NVL(GR.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 1\n) X ORDER BY 1";
    }
    // The check is held to the note's own company in the referenced-note rule, while the search
    // also takes in its head company.
    case 'B': return SqlContaPlanoUnificado(referenciada, Pesquisa, !Pesquisa);
    default:
      // Without the unified chart, an account is offered when it is linked, for the note's
      // company, to a cost object of the connected user.
      return "SELECT /*PRG# 5049*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\"\n"
             "  FROM NORVA_GER.EMPENHO E, NORVA_GER.GRUPO_EMPENHO G, NORVA_GER.EMPENHO_CONTA EC,\n"
             "       NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF, NORVA_RH.FUNCIONARIO FU\n"
             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
             "   AND G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
             "   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
             "   AND OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO AND FU.CODIGO_FUNCIONARIO = "
             "OCF.CODIGO_FUNCIONARIO\n"
             "   AND UPPER(FU.USERNAME) = USER" +
             filtro + (Pesquisa ? "\n ORDER BY 1" : "");
  }
}

void TF_Objeto_Custo_Detalhe::b_empenhoClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // The search form's query is shared, so it is closed before its text is replaced, and bound only
  // afterwards.
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(SqlContas(true));
  Vincula(F_PesquisaGlobal->Query);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  // Nothing chosen: the row is left untouched and is not put in edit state.
  if (codigo.IsNull()) return;
  if (!Editando(Linha())) Linha().Edit();
  Linha().FieldByName("CODIGO_EMPENHO").SetValue(codigo);
  // Setting the field from code fires no exit event, so the handler is called to check the account
  // and fill its description.
  DBEdit2Exit(DBEdit2);
}

void TF_Objeto_Custo_Detalhe::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  // F3 follows the button's state, so a locked account cannot be changed from the keyboard.
  if (Key == VK_F3 && b_empenho->Enabled()) b_empenhoClick(b_empenho);
}

void TF_Objeto_Custo_Detalhe::DBEdit2Exit(TObject*) {
  TQuery& linha = Linha();
  // An empty account is not an error here, and a field that cannot take the focus is not checked,
  // which keeps locked rows out.
  if (!DBEdit2->CanFocus() || linha.FieldByName("CODIGO_EMPENHO").IsNull()) return;
  // Brings the cost object and its lock in line with the account now in the row, and leaves
  // Q_ContaContabil open for SqlObjetosCusto.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(linha, "CODIGO_EMPENHO"));
  TQuery q("Q_Conta");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(SqlContas(false));
  Vincula(q);
  q.Open();
  if (q.IsEmpty()) {
    // In the order of ModoConta: its 'A', 'B' and 'C' become indexes 0, 1 and 2, so a new mode
    // needs a message in the same place.
    static const char* const mensagens[] = {
        "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste "
        "material! Verifique o cadastro de Conta Contábil!",
        "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o "
        "módulo financeiro! Verifique o cadastro de Conta Contábil!",
        "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser "
        "um empenho financeiro! Verifique no cadastro de empenho!"};
    MessageDlg(mensagens[ModoConta() - 'A'], mtWarning, {mbOK});
    // The focus goes back before Abort, since nothing after Abort runs.
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    Abort();
  }
  if (!Editando(linha)) linha.Edit();
  // The description is read again from the account table, so the text shown always belongs to the
  // accepted code.
  linha.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(BuscaCampo("NORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "",
                           linha.FieldByName("CODIGO_EMPENHO").Value()));
}

// The account's cost centre and cost objects decide whether the row's cost object is
// typed, filled with the account's only one, or cleared.
void TF_Objeto_Custo_Detalhe::verifica_conta_contabil(double codigo_empenho) {
  TQuery& linha = Linha();
  // Reopened on each call, because the row's account may have changed since the last one.
  Q_ContaContabil.Close();
  Q_ContaContabil.ParamByName("CODIGO_EMPENHO").SetAsFloat(codigo_empenho);
  Q_ContaContabil.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
  Q_ContaContabil.Open();
  if (!Editando(linha)) linha.Edit();
  // An account that is not found counts as having no cost centre and no objects, which leads to
  // the last branch.
  const bool achou = !Q_ContaContabil.IsEmpty();
  const double centro = achou ? Num(Q_ContaContabil, "POSSUI_CENTRO_CUSTO") : 0;
  const double objetos = achou ? Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") : 0;
  // The account leaves no choice: its single object is written to the row, and both ways of
  // changing it are closed.
  if (centro == 1 && objetos == 1) {
    linha.FieldByName("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("CODIGO_OBJETO_CUSTO").Value());
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil.FieldByName("DESCRICAO").Value());
    b_objeto_custo->SetEnabled(false);
    DBEdit1->SetReadOnly(true);
  } else if (centro != 0) {
    // A cost centre with no object or several: the user chooses. With three linked objects
    // SqlObjetosCusto offers those three; with none it does not narrow by account.
    b_objeto_custo->SetEnabled(true);
    DBEdit1->SetReadOnly(false);
  } else {
    // Without a cost centre the row may carry no cost object, so one left from a previous account
    // is removed.
    linha.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
    linha.FieldByName("DESCRICAO_OBJETO_CUSTO").Clear();
    b_objeto_custo->SetEnabled(false);
    DBEdit1->SetReadOnly(true);
  }
}

// Cost object -----------------------------------------------------------------------------------

std::string TF_Objeto_Custo_Detalhe::SqlObjetosCusto(bool Pesquisa) {
  // Starts from the active cost objects of the connected user; the conditions below can only
  // narrow that set.
  std::string sql = std::string(
                        "SELECT /*PRG# 5049*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                        "  FROM NORVA_GER.OBJETO_CUSTO O\n"
                        " WHERE O.ATIVO = 1 AND ") +
                    UsuarioConectado;
  // Without the unified chart the object must be linked to the row's account in the note's
  // company. Under the unified chart the account narrows the list only when it has more than one
  // object, so Q_ContaContabil must already be open for that account.
  if (plano_contas_unificado == 0)
    sql +=
        "\n   AND EXISTS (SELECT 1 FROM NORVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
        " AND EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)";
  else if (plano_contas_unificado == 1 && Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty() &&
           Num(Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1)
    sql +=
        "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"
        " WHERE CO.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)";
  // The parameter is named OBJETO_CUSTO, and Vincula uses the same name for the row's cost object;
  // renaming one side alone would leave it unbound.
  sql += Pesquisa ? "\n   AND UPPER(O.DESCRICAO) LIKE :WordSearch\n ORDER BY 1"
                  : "\n   AND O.CODIGO_OBJETO_CUSTO = :OBJETO_CUSTO";
  return sql;
}

void TF_Objeto_Custo_Detalhe::b_objeto_custoClick(TObject*) {
  // Opens Q_ContaContabil for the row's account before the SQL is built from its object count.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(Linha(), "CODIGO_EMPENHO"));
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  F_PesquisaGlobal->Query.Close();
  F_PesquisaGlobal->Query.SQL.SetText(SqlObjetosCusto(true));
  Vincula(F_PesquisaGlobal->Query);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant codigo = F_PesquisaGlobal->Open();
  if (codigo.IsNull()) return;
  if (!Editando(Linha())) Linha().Edit();
  Linha().FieldByName("CODIGO_OBJETO_CUSTO").SetValue(codigo);
  // Checks the chosen object like a typed one and fills its description.
  DBEdit1Exit(DBEdit1);
}

void TF_Objeto_Custo_Detalhe::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_objeto_custo->Enabled()) b_objeto_custoClick(b_objeto_custo);
}

void TF_Objeto_Custo_Detalhe::DBEdit1Exit(TObject*) {
  TQuery& linha = Linha();
  if (!DBEdit1->CanFocus() || linha.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) return;
  // May replace or clear the object in the row, so the query below is bound after it and tests the
  // code that is left.
  if (plano_contas_unificado == 1) verifica_conta_contabil(Num(linha, "CODIGO_EMPENHO"));
  TQuery q("Q_Objeto");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(SqlObjetosCusto(false));
  Vincula(q);
  q.Open();
  if (q.IsEmpty()) {
    MessageDlg("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!", mtWarning, {mbOK});
    // When the account has locked the object field, the focus goes to the asset instead, if that
    // line is shown.
    if (!DBEdit1->ReadOnly() && DBEdit1->CanFocus())
      DBEdit1->SetFocus();
    else if (DBEdit4->Visible() && DBEdit4->CanFocus())
      DBEdit4->SetFocus();
    Abort();
  }
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "",
                           linha.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
}

// Asset -----------------------------------------------------------------------------------------

namespace {

// Active fleet equipment and industrial objects (which count as active).
constexpr const char* SqlEquipamentos =
    "SELECT * FROM (\n"
    "SELECT SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", EQ.NUMERO_PLACA \"Placa\",\n"
    "       B.ID_BEM, B.CODIGO_EMPRESA, EQ.ATIVO_INATIVO, B.DESCRICAO\n"
    "  FROM NORVA_FIS.BEM B JOIN NORVA_FRO.EQUIPAMENTO EQ ON EQ.ID_BEM = B.ID_BEM\n"
    "UNION ALL\n"
    "SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, CAST(NULL AS VARCHAR(10)), B.ID_BEM, B.CODIGO_EMPRESA,\n"
    "       CAST('A' AS VARCHAR(1)), B.DESCRICAO\n"
    "  FROM NORVA_FIS.BEM B JOIN NORVA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM) X\n";

}  // namespace

void TF_Objeto_Custo_Detalhe::b_equipamentoClick(TObject*) {
  if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
  // SqlEquipamentos ends with its subquery named X, so the WHERE added here filters the union as a
  // whole. ResultField 2 is the asset's code, not its internal ID.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               std::string("SELECT /*PRG# 5049*/ X.\"Descrição\", X.\"Código\", X.\"Placa\" FROM (") + SqlEquipamentos +
                   " WHERE X.ATIVO_INATIVO = 'A' AND UPPER(X.DESCRICAO) LIKE :WordSearch) X ORDER BY X.DESCRICAO",
               {.ResultField = 2, .WordSearch = true});
  if (codigo.IsNull()) return;
  if (!Editando(Linha())) Linha().Edit();
  Linha().FieldByName("CODIGO_BEM").SetValue(codigo);
  DBEdit4Exit(DBEdit4);
}

void TF_Objeto_Custo_Detalhe::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) {
  // The asset's F3 obeys the same lock as its button.
  if (Key == VK_F3 && b_equipamento->Enabled()) b_equipamentoClick(b_equipamento);
}

// The asset must be of the note company's group (the company, its head, and their branches).
void TF_Objeto_Custo_Detalhe::DBEdit4Exit(TObject*) {
  TQuery& linha = Linha();
  if (!DBEdit4->CanFocus() || linha.FieldByName("CODIGO_BEM").IsNull()) return;
  Variant idBem;
  // A code of 0 skips the lookup and leaves idBem null, so no cost object is found for it further
  // down.
  if (Num(linha, "CODIGO_BEM") != 0) {
    TQuery q("Q_Bem");
    q.DatabaseName = "Data_Base";
    // Example: if company 5 is a branch of 1, which also has branch 6, assets of 5, 1 and 6 are
    // accepted.
    q.SQL.SetText(std::string("SELECT /*PRG# 5049*/ X.ID_BEM, X.ATIVO_INATIVO, X.DESCRICAO FROM (") + SqlEquipamentos +
                  " WHERE X.\"Código\" = :CODIGO_BEM AND X.CODIGO_EMPRESA IN (\n"
                  "  SELECT :CODIGO_EMPRESA FROM DUAL\n"
                  "  UNION SELECT FI.CODIGO_FILIAL FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                  "  UNION SELECT FI.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL FI WHERE FI.CODIGO_FILIAL = :CODIGO_EMPRESA\n"
                  "  UNION SELECT F2.CODIGO_FILIAL FROM NORVA_FIS.FILIAL FI, NORVA_FIS.FILIAL F2\n"
                  "         WHERE FI.CODIGO_FILIAL = :CODIGO_EMPRESA AND F2.CODIGO_EMPRESA = FI.CODIGO_EMPRESA)) X");
    q.ParamByName("CODIGO_BEM").SetAsFloat(Num(linha, "CODIGO_BEM"));
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
    q.Open();
    if (q.IsEmpty()) {
      MessageDlg("ATENÇÃO: O Bem não foi localizado !", mtError, {mbOK});
      if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
      Abort();
    }
    // The search lists active assets only, but a typed code can be any asset, so the state is
    // tested here with a message of its own.
    if (q.FieldByName("ATIVO_INATIVO").AsString() != "A") {
      MessageDlg("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!", mtError, {mbOK});
      if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
      Abort();
    }
    if (!Editando(linha)) linha.Edit();
    linha.FieldByName("DESCRICAO_BEM").SetValue(q.FieldByName("DESCRICAO").Value());
    // The typed code is not the key of the asset table's ID column, so the ID found here is what
    // the cost object query needs.
    idBem = q.FieldByName("ID_BEM").Value();
  }
  Q_ObjCusto.Close();
  // A null ID matches no row, so the query opens empty instead of keeping the previous asset's
  // result.
  if (idBem.IsNull())
    Q_ObjCusto.ParamByName("ID_BEM").Clear();
  else
    Q_ObjCusto.ParamByName("ID_BEM").SetAsFloat(idBem.AsFloat());
  Q_ObjCusto.Open();
  // An object fixed or ruled out by the account makes the field read-only, and then the asset must
  // not overwrite it.
  if (!DBEdit1->ReadOnly()) {
    if (!Editando(linha)) linha.Edit();
    // The asset's own cost object replaces the one in the row. 0 stands for an asset without one,
    // and DBEdit1Exit then looks it up like any typed code.
    linha.FieldByName("CODIGO_OBJETO_CUSTO")
        .SetAsFloat(Q_ObjCusto.IsEmpty() ? 0 : Num(Q_ObjCusto, "CODIGO_OBJETO_CUSTO"));
    DBEdit1Exit(DBEdit1);
  }
}

// Service orders ----------------------------------------------------------------------------------

void TF_Objeto_Custo_Detalhe::b_pesquisaOrdemServicoFrotasClick(TObject*) {
  // The order number is converted to text because the search compares with LIKE. Only open orders
  // are listed, the newest first.
  const Variant numero = Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG# 5049*/ SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", DESCRICAO_ORDEM_SERVICO \"Descrição\",\n"
      "       DATA_ABERTURA \"Data Abertura\"\n"
      "  FROM NORVA_MAN.ORDEM_SERVICO\n"
      " WHERE DATA_ENCERRAMENTO IS NULL AND CAST(SEQUENCIAL_ORDEM_SERVICO AS VARCHAR(20)) LIKE :WordSearch\n"
      " ORDER BY DATA_ABERTURA DESC",
      {.ResultField = 1, .WordSearch = true});
  // The focus returns to the field even when nothing was chosen.
  if (DBEditNROS->CanFocus()) DBEditNROS->SetFocus();
  if (numero.IsNull()) return;
  if (!Editando(Linha())) Linha().Edit();
  Linha().FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").SetValue(numero);
  DBEditNROSExit(DBEditNROS);
}

void TF_Objeto_Custo_Detalhe::DBEditNROSKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_pesquisaOrdemServicoFrotas->Enabled())
    b_pesquisaOrdemServicoFrotasClick(b_pesquisaOrdemServicoFrotas);
}

// An order that does not exist is cleared without a word.
void TF_Objeto_Custo_Detalhe::DBEditNROSExit(TObject*) {
  TQuery& linha = Linha();
  const Variant descricao =
      linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull()
          ? Variant()
          : BuscaCampo("NORVA_MAN.ORDEM_SERVICO", "DESCRICAO_ORDEM_SERVICO", "SEQUENCIAL_ORDEM_SERVICO", "",
                       linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Value());
  // Existence is counted separately, because an order may exist with a null description, which
  // alone would look the same as a missing order.
  const bool achou = !linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").IsNull() &&
                     BuscaCampo("NORVA_MAN.ORDEM_SERVICO", "COUNT(*)", "SEQUENCIAL_ORDEM_SERVICO", "",
                                linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Value())
                             .AsInteger() > 0;
  // Both branches below write to the row, so it is put in edit state first.
  if (!Editando(linha)) linha.Edit();
  if (achou) {
    linha.FieldByName("DESC_ORDEM_SERVICO").SetValue(descricao);
  } else {
    // Number and description are cleared together, so the row does not keep the text of an earlier
    // order.
    linha.FieldByName("DESC_ORDEM_SERVICO").Clear();
    linha.FieldByName("NUM_OS_MANUTENCAO_INDUSTRIAL").Clear();
  }
}

namespace {

// Open orders of the equipment behind one asset, reached through ID_BEM. The text ends after a
// complete condition, so callers can append further AND clauses.
constexpr const char* SqlOrdensFrotas =
    "SELECT /*PRG# 5049*/ OS.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", OS.DATA_ABERTURA \"Data Abertura\"\n"
    "  FROM NORVA_FRO.ORDEM_SERVICO OS, NORVA_FRO.EQUIPAMENTO EQ, NORVA_FIS.BEM B\n"
    " WHERE OS.DATA_ENCERRAMENTO IS NULL AND EQ.CODIGO_EQUIPAMENTO = OS.CODIGO_EQUIPAMENTO\n"
    "   AND B.ID_BEM = EQ.ID_BEM AND B.CODIGO_BEM = :CODIGO_BEM\n";

}  // namespace

void TF_Objeto_Custo_Detalhe::b_OrdemServicoFrotasClick(TObject*) {
  TQuery& linha = Linha();
  // The order query filters by the row's asset, so without one there is nothing to search for.
  if (linha.FieldByName("CODIGO_BEM").IsNull()) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    Abort();
  }
  const Variant numero =
      Pesquisa(*F_PesquisaGlobal,
               std::string(SqlOrdensFrotas) +
                   "   AND CAST(OS.SEQUENCIAL_ORDEM_SERVICO AS VARCHAR(20)) LIKE :WordSearch\n"
                   " ORDER BY OS.DATA_ABERTURA DESC",
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"CODIGO_BEM", Variant(static_cast<double>(Num(linha, "CODIGO_BEM")))}}});
  if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
  if (numero.IsNull()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("NUM_OS_FROTAS").SetValue(numero);
  DBEdit6Exit(DBEdit6);
}

void TF_Objeto_Custo_Detalhe::DBEdit6KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_OrdemServicoFrotas->Enabled()) b_OrdemServicoFrotasClick(b_OrdemServicoFrotas);
}

void TF_Objeto_Custo_Detalhe::DBEdit6Exit(TObject*) {
  TQuery& linha = Linha();
  // No order number, nothing to check; this comes before the asset test so that a row without an
  // order does not demand an asset.
  if (Num(linha, "NUM_OS_FROTAS") == 0) return;
  if (linha.FieldByName("CODIGO_BEM").IsNull()) {
    MessageDlg("É Necessário Infromar o Bem!", mtWarning, {mbOK});
    Abort();
  }
  TQuery q("Q_OrdemFrotas");
  q.DatabaseName = "Data_Base";
  // Uses the same base as the search, so a typed order must also be open and belong to the row's
  // asset.
  q.SQL.SetText(std::string(SqlOrdensFrotas) + "   AND OS.SEQUENCIAL_ORDEM_SERVICO = :NUM_OS_FROTAS");
  q.ParamByName("CODIGO_BEM").SetAsFloat(Num(linha, "CODIGO_BEM"));
  q.ParamByName("NUM_OS_FROTAS").SetAsFloat(Num(linha, "NUM_OS_FROTAS"));
  q.Open();
  if (!Editando(linha)) linha.Edit();
  if (q.IsEmpty()) {
    MessageDlg("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique.", mtWarning, {mbOK});
    // The refused number is removed before Abort, so it cannot stay in the row and be saved.
    linha.FieldByName("NUM_OS_FROTAS").Clear();
    Abort();
  }
  // Fleet orders show their opening date in the description field. The field is read by the alias
  // that SqlOrdensFrotas gives it, so the two names must match.
  linha.FieldByName("DESC_ORDEM_SERVICO")
      .SetAsString(FormatDateTime("dd/mm/yyyy", q.FieldByName("Data Abertura").AsDateTime()));
}

// These forward to the TDistribuicaoItem given to the constructor. They return references to its
// datasets, not copies, so edits and reopenings made here act on the datasets of the item form as
// well.
TQuery& TF_Objeto_Custo_Detalhe::Linha() { return Item.Q_Objeto_Custo_Empenho; }
TQuery& TF_Objeto_Custo_Detalhe::Nota() { return Item.Nota(); }
TDataSet& TF_Objeto_Custo_Detalhe::ItemEditado() { return Item.ItemDistribuido(); }
TQuery& TF_Objeto_Custo_Detalhe::TotalCusto() { return Item.Q_Total_Custo; }
TQuery& TF_Objeto_Custo_Detalhe::ViagemDespesa() { return Item.Q_Viagem_Despesa; }
bool TF_Objeto_Custo_Detalhe::MaterialFamiliaCombustivel() { return Item.MaterialFamiliaCombustivel(); }
bool TF_Objeto_Custo_Detalhe::AplicacaoDireta() { return Item.cbTipoAplicacao->Checked(); }
int TF_Objeto_Custo_Detalhe::NotaReferenciada() { return Item.NotaReferenciada(); }
TQuery& TF_Objeto_Custo_Detalhe::OrdensServicoIndustriais() { return Item.OrdensServicoDaNota(); }
