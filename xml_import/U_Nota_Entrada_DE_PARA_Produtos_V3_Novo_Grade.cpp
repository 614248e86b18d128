// The item grid: lookup lists behind the column buttons, the PARA validations and change
// reactions, the material data of every row, units and factors, the purchase-order list and
// the cost distribution it pre-fills.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/clausula_in.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/base/rounding.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

#include <set>

namespace {

// A purchase-order key ("2024/15") as a literal of the list, or empty when the line holds
// anything but digits and the slash (the order memo's own format).
std::string ChaveOrdemLiteral(const std::string& linha) {
  // Trimming comes first, so " 2024/15 " still counts as a key; a blank line gives the empty
  // result that ListaOrdens skips.
  std::string chave = Trim(linha);
  if (chave.empty()) return {};
  // The result is pasted into SQL text, not bound, so one foreign character drops the whole line:
  // "2024/15" becomes '2024/15' in quotes, while "2024-15" gives nothing.
  for (char c : chave)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '/')) return {};
  return "'" + chave + "'";
}

}  // namespace

// The keys of Memo_OrdemCompra as an SQL list ("'2024/15','2024/16'"), empty when none.
static std::string ListaOrdens(TMemo& memo) {
  // Callers test the result before using it: with no keys it is an empty string, and an IN ()
  // without values is not valid SQL.
  std::string lista;
  for (int i = 0; i < memo.Lines().Count(); ++i) {
    const std::string literal = ChaveOrdemLiteral(memo.Lines()[i]);
    if (literal.empty()) continue;
    // The comma is written ahead of a literal and only once the list holds something, so skipped
    // lines leave no stray commas: "2024/15", "" and "2024/16" give two literals and one comma.
    if (!lista.empty()) lista += ",";
    lista += literal;
  }
  return lista;
}

// A read of codes and situations that do not change within a note (the validation handlers
// run once per row and mostly ask the same): kept by its text and values until the next load.
TQuery& TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeituraNota(const std::string& sql, const TParametros& params) {
  // The key is the SQL followed by "|name=value" for each parameter. A null adds only its name, so
  // a null C ("|C") and an empty C ("|C=") are kept apart.
  std::string chave = sql;
  for (const auto& [nome, valor] : params) chave += "|" + nome + (valor.IsNull() ? "" : "=" + valor.AsString());
  // The first request creates an empty slot that the next line fills; if Consulta throws, the slot
  // stays empty and the next call reads again. The query remains owned by leiturasNota_ and is
  // shared by later calls with the same key, so callers read the row it stands on and must not
  // close it, move it or keep the reference past a clearing of the cache.
  auto& lida = leiturasNota_[chave];
  if (!lida) lida = Consulta(sql, params);
  return *lida;
}

// Every item material's name, units, factors and no-order warehouse in one read ("1401,1403").
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeMateriais(const std::string& Materiais) {
  // The old entries go even when the new list is empty. MaterialLido then finds nothing and its
  // callers fall back to their own queries.
  materiaisLidos_.clear();
  if (Materiais.empty()) return;
  // Starts from the requested codes and joins outwards, so a code without a material still returns
  // a row, with CADASTRADO null. The warehouse is the material's own when it belongs to the
  // company; otherwise the lowest-numbered one holding a stock row for the material, in a
  // warehouse of the company or of no company; failing that, the material's own again.
  // CarregaAlmoxarifadoLinha applies the same order of choice in its own queries, so the two must
  // change together.
  auto q = Consulta(
      "SELECT L.CODIGO_MATERIAL, M.CODIGO_MATERIAL CADASTRADO, V.NOME, V.CODIGO_UNIDADE_MEDIDA, V.SITUACAO,\n"
      "       M.APLICACAO_DIRETA,\n"
      "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = "
      "M.CODIGO_ALMOXARIFADO\n"
      "                            AND A.CODIGO_EMPRESA = :EMPRESA)\n"
      "            THEN M.CODIGO_ALMOXARIFADO\n"
      "            ELSE NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ESTOQUE E, NORVA_MAT.V_ALMOXARIFADO A\n"
      "                       WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND A.CODIGO_ALMOXARIFADO = "
      "E.CODIGO_ALMOXARIFADO\n"
      "                         AND NVL(A.CODIGO_EMPRESA, :EMPRESA) = :EMPRESA), M.CODIGO_ALMOXARIFADO) END "
      "CODIGO_ALMOXARIFADO,\n"
      "       C.UNIDADE_MEDIDA_CONVERSAO, C.FATOR_CONVERSAO, U.CODIGO_UNIDADE_MEDIDA UNIDADE_CADASTRADA\n"
      "  FROM (SELECT DISTINCT CAST(X AS NUMERIC) CODIGO_MATERIAL FROM UNNEST(STRING_TO_ARRAY(:MATERIAIS, ',')) X) L\n"
      "  LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = L.CODIGO_MATERIAL\n"
      "  LEFT JOIN NORVA_MAT.V_MATERIAL V ON V.CODIGO_MATERIAL = L.CODIGO_MATERIAL\n"
      "  LEFT JOIN NORVA_MAT.V_CONVERSAO_UNIDADE C ON C.CODIGO_MATERIAL = L.CODIGO_MATERIAL\n"
      "  LEFT JOIN NORVA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = C.UNIDADE_MEDIDA_CONVERSAO",
      {{"EMPRESA", Variant(CodigoEmpresa)}, {"MATERIAIS", Variant(Materiais)}});
  // There is one row per conversion unit, so a material with three units comes three times. Its
  // rows meet in the same map entry: the general fields are written again and each row adds its
  // factor.
  for (; !q->Eof(); q->Next()) {
    TMaterialLido& m = materiaisLidos_[Num(*q, "CODIGO_MATERIAL")];
    m.Cadastrado = !q->FieldByName("CADASTRADO").IsNull();
    // SITUACAO comes from V_MATERIAL through an outer join, so a code absent from that view gives
    // an empty text and counts as not active.
    m.Ativo = Texto(*q, "SITUACAO") == "D";
    m.Nome = Texto(*q, "NOME");
    m.UnidadePrincipal = Texto(*q, "CODIGO_UNIDADE_MEDIDA");
    m.AplicacaoDireta = q->FieldByName("APLICACAO_DIRETA").Value();
    m.Almoxarifado = q->FieldByName("CODIGO_ALMOXARIFADO").Value();
    // A material without conversions has one row with a null unit. Its name, unit and warehouse
    // are already stored by now; there is just no factor to add.
    if (q->FieldByName("UNIDADE_MEDIDA_CONVERSAO").IsNull()) continue;
    const std::string unidade = Texto(*q, "UNIDADE_MEDIDA_CONVERSAO");
    // emplace keeps the first factor when a unit comes up again for the same material.
    m.Fatores.emplace(unidade, q->FieldByName("FATOR_CONVERSAO").Value());
    // This set can be smaller than Fatores: a unit may have a factor without being in
    // UNIDADE_MEDIDA. CarregaMaterialLinha picks the row's unit from this set, while the factor
    // lookup and the unit validation use Fatores.
    if (!q->FieldByName("UNIDADE_CADASTRADA").IsNull()) m.UnidadesCadastradas.insert(unidade);
  }
}

// Afterwards MaterialLido returns null for any code, so the row handlers read the database again
// and see current data.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::EsqueceMateriais() { materiaisLidos_.clear(); }

// Null means "not read in advance", not "does not exist": callers must then ask the database. The
// pointer looks into materiaisLidos_, so it is good only until the next LeMateriais or
// EsqueceMateriais.
const TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TMaterialLido* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MaterialLido(
    const std::string& Material) const {
  if (materiaisLidos_.empty() || Material.empty()) return nullptr;
  // The map is keyed by number, so "1401" and "01401" reach the same material. Text that is not a
  // number is looked up as -1.
  const auto lido = materiaisLidos_.find(StrToFloatDef(Material, -1));
  return lido == materiaisLidos_.end() ? nullptr : &lido->second;
}

// Lines that are not order keys do not count, so a memo holding only other text reports no orders.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TemOrdensCompra() { return !ListaOrdens(*Memo_OrdemCompra).empty(); }

// ---- lookup lists

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AbrePesquisaColuna(const std::string& SQL, int CampoPadrao) {
  // A null answer means nothing was picked. It becomes an empty string, which the button click
  // treats as "leave the row alone".
  const Variant escolhido = F_PesquisaGlobal5->Open(SQL, 1, CampoPadrao, 3, pgWordSearch, "");
  return escolhido.IsNull() ? std::string() : escolhido.AsString();
}

// Leaves its result in ExisteRegraNFE and SQLRegraCFOPNFE, so it has to run right before they are
// read, for the current row. The early return does not touch SQLRegraCFOPNFE, which may still hold
// the text of another row; test ExisteRegraNFE first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DefineRegraCFOP() {
  if (TipoDocumento() != "NFe" && !Variacao.RegraCfopEmTodaLinha) {
    ExisteRegraNFE = false;
    return;
  }
  // Passing through a number normalises the code, and text that is not a number becomes "0", whose
  // digit matches no rule.
  const std::string de = RxMemoryData.Active() && !RxMemoryData.IsEmpty()
                             ? FormatFloat("0", StrToFloatDef(RxMemoryData.FieldByName("CfopDe").AsString(), 0))
                             : std::string();
  const char digito = de.empty() ? ' ' : de[0];
  // The supplier's outgoing CFOP decides the first digit of the entry CFOP: 5102 asks for codes
  // starting with 1, 6102 with 2, 7102 with 3. Any other digit gives 0, meaning no rule, and the
  // callers use SqlCfopPadrao instead.
  const char entrada = digito == '5' ? '1' : digito == '6' ? '2' : digito == '7' ? '3' : 0;
  ExisteRegraNFE = entrada != 0;
  // The text must end inside its WHERE clause, without ORDER BY, because
  // RxMemoryDataCfopParaValidate appends one more AND condition to it.
  SQLRegraCFOPNFE = ExisteRegraNFE ? std::string(
                                         " SELECT CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\"  FROM "
                                         "  NORVA_MAT.NATUREZA_OPERACAO  WHERE  OPERACAO = 'E'  AND "
                                         "SUBSTR(CODIGO_NATUREZA_OPERACAO, 1,1) = '") +
                                         entrada + "' "
                                   : std::string();
}

// The entry CFOPs of the supplier's side of the state line ('DE' inside, 'FE' outside), or
// all of them for an interstate-transport category with an exception for the company's state.
static std::string SqlCfopPadrao(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, bool porEntidade) {
  // Like SQLRegraCFOPNFE, this text stays open for further AND conditions, both the one added at
  // the end here and the one added by the CFOP validation.
  std::string sql =
      "Select CODIGO_NATUREZA_OPERACAO \"Código\", nome \"Descrição\" From NORVA_MAT.NATUREZA_OPERACAO  Where Operacao "
      "= 'E'";
  bool excecao = false;
  // The exception table is read only when vPermiteTrasporteInterestadual is 1, and one row for the
  // pair of state and entry category is enough.
  if (f.vPermiteTrasporteInterestadual == 1) {
    auto q = Consulta(
        "SELECT 1 FROM NORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF"
        " AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
        {{"UF", Variant(f.UfDestinatario)}, {"CATEGORIA", Variant(StrToFloatDef(f.edt_CategoriaEntrada->Text(), 0))}});
    excecao = !q->IsEmpty();
  }
  if (excecao) return sql;
  // Several suppliers can share one document number. The ORDER BY makes the lowest supplier code
  // decide the state, so the answer does not change from one read to the next.
  auto fornecedor =
      porEntidade
          ? Consulta(
                "SELECT F.UF FROM NORVA_VEN.ENTIDADE E JOIN NORVA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE"
                " WHERE E.CPF_CNPJ = :CNPJ ORDER BY F.CODIGO_FORNECEDOR",
                {{"CNPJ", Variant(f.CNPJEmitente)}})
          : Consulta("SELECT F.UF FROM NORVA_MAT.FORNECEDOR F WHERE F.CGC = :CNPJ ORDER BY F.CODIGO_FORNECEDOR",
                     {{"CNPJ", Variant(f.CNPJEmitente)}});
  // An unknown supplier leaves the state empty. It then differs from a company state that is
  // filled in, and the list falls on the 'FE' side.
  const std::string ufFornecedor = fornecedor->IsEmpty() ? std::string() : fornecedor->FieldByName("UF").AsString();
  auto empresa = Consulta("SELECT UF FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :EMPRESA",
                          {{"EMPRESA", Variant(f.CodigoEmpresa)}});
  const std::string ufEmpresa = empresa->IsEmpty() ? std::string() : empresa->FieldByName("UF").AsString();
  return sql + (ufFornecedor == ufEmpresa ? " AND Tipo_Natureza = 'DE'" : " AND Tipo_Natureza = 'FE'");
}

// Opens the list and returns the value picked, not the SQL. An empty result means that nothing was
// picked or that the list number is unknown, in which case no window opens.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::montaSqlPesquisaColuna(int Lista) {
  // The code is pasted into several of the statements below, so it goes through a number first.
  // Without a current row, or with a blank product, it is 0 and the lists tied to a material look
  // for material 0.
  const std::string material =
      RxMemoryData.Active() && !RxMemoryData.IsEmpty()
          ? FormatFloat("0", StrToFloatDef(RxMemoryData.FieldByName("ProdutoPara").AsString(), 0))
          : std::string("0");
  std::string sql;
  int campo = 2;
  switch (Lista) {
    case 0: {
      const std::string ordens = ListaOrdens(*Memo_OrdemCompra);
      if (!ordens.empty()) {
        // The first half lists the materials of the typed orders with their order key, the second
        // half all active materials with a null key. Nulls sort last in PostgreSQL, so ORDER BY 2,
        // 1 puts the ordered materials on top. UNION ALL keeps both rows, so an ordered material
        // shows twice.
        sql =
            "SELECT m.codigo_material \"Código\", SUBSTR(i.ano_ordem_compra || '/' || i.numero_ordem_compra, 1, 15)"
            " \"Ordem Compra\", m.nome \"Descrição\"\n"
            "  FROM norva_mat.item_compra i, norva_mat.v_material m\n"
            " WHERE m.codigo_material = i.codigo_material AND m.situacao = 'D'\n"
            "   AND i.ano_ordem_compra || '/' || i.numero_ordem_compra IN (" +
            ordens +
            ")\n"
            "UNION ALL\n"
            "SELECT codigo_material, CAST(NULL AS VARCHAR(15)), nome FROM NORVA_MAT.V_MATERIAL WHERE Situacao = 'D'\n"
            " ORDER BY 2, 1";
      } else if (Variacao.ListaMaterialComCodigoProduto) {
        sql =
            "SELECT codigo_material \"Código Material\", codigo_produto_importacao \"Código Produto\","
            " nome \"Descrição\" FROM NORVA_MAT.V_MATERIAL WHERE Situacao = 'D' ORDER BY 1";
        // The product code takes the second column of this list, which moves the description to
        // the third; in the two-column lists it is the second.
        campo = 3;
      } else {
        sql =
            "Select codigo_material \"Código\", nome \"Descrição\" From NORVA_MAT.V_MATERIAL   Where Situacao = 'D'"
            " ORDER BY 1";
      }
      break;
    }
    case 1:
      // Refreshes the rule for the row the cursor is on, since the next line reads both of its
      // results.
      DefineRegraCFOP();
      sql = ExisteRegraNFE ? SQLRegraCFOPNFE : SqlCfopPadrao(*this, CfopPorEntidade());
      break;
    case 2:
      sql =
          "SELECT codigo_situacao_tributaria \"Código\", descricao \"Descrição\" FROM norva_fis.situacao_tributaria"
          " ORDER BY 1";
      break;
    case 3:
      // Only situations with Operacao 'E' are offered, here and in the PIS/COFINS list, which is
      // the same condition the IPI and PIS/COFINS validations check.
      sql =
          "SELECT codigo_situacao_ipi \"Código\", descricao \"Descrição\" FROM norva_fis.situacao_tributaria_ipi"
          " WHERE Operacao = 'E' ORDER BY 1";
      break;
    case 4:
      sql =
          "SELECT codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\""
          " FROM norva_fis.situacao_tributaria_pis_cofins WHERE Operacao = 'E' ORDER BY 1";
      break;
    case 5:
      // Offers the company's warehouses that already have a stock row for this material; a
      // material with no stock row in the company gives an empty list.
      sql =
          "SELECT a.codigo_almoxarifado \"Código\", a.nome \"Descrição\" FROM norva_mat.v_almoxarifado a\n"
          " WHERE a.codigo_empresa = " +
          FormatFloat("0", CodigoEmpresa) +
          "\n"
          "   AND EXISTS (SELECT 1 FROM norva_mat.estoque e WHERE e.codigo_almoxarifado = a.codigo_almoxarifado"
          " AND e.codigo_material = " +
          material +
          ")\n"
          " order by 1";
      break;
    case 6:
      sql =
          "SELECT a.codigo_fornecedor \"Código\", a.razao_social \"Razão Social\" FROM norva_mat.fornecedor a order by "
          "1";
      break;
    case 7:
      // Offers the units that have a conversion for this material, which is also what
      // RxMemoryDataUnidadeMaterialValidate demands of a typed unit.
      sql =
          "SELECT u.codigo_unidade_medida \"Código\", u.descricao \"Descrição\" FROM NORVA_MAT.Unidade_Medida u\n"
          " WHERE EXISTS (SELECT 1 FROM NORVA_MAT.Conversao_Unidade c WHERE c.Unidade_Medida_Conversao ="
          " u.codigo_unidade_medida AND c.codigo_material = " +
          material +
          ")\n"
          " ORDER BY u.codigo_unidade_medida";
      break;
    case 8:
      sql =
          "SELECT DISTINCT p.Codigo_Empenho \"Conta Contábil\", p.descricao \"Descrição\"\n"
          "  FROM norva_ger.empenho p, norva_ger.grupo_empenho ge, norva_mat.material m, norva_mat.grupo g\n"
          " WHERE ge.codigo_grupo_empenho = p.codigo_grupo_empenho AND ge.tipo IN ('D', 'I') AND p.ativo = 1\n"
          "   AND m.codigo_material = " +
          material +
          "\n"
          "   AND g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo\n"
          "   AND ((g.codigo_empenho IS NOT NULL AND NVL(g.permite_todas_contas_consumo, 0) = 0"
          " AND p.codigo_empenho = g.codigo_empenho)\n"
          "     OR (g.codigo_empenho IS NULL AND NVL(g.permite_todas_contas_consumo, 0) = 0 AND p.codigo_empenho IN\n"
          "         (SELECT o.codigo_empenho FROM norva_mat.grupo_objeto_empenho o WHERE o.codigo_familia ="
          " g.codigo_familia AND o.codigo_grupo = g.codigo_grupo))\n"
          "     OR NVL(g.permite_todas_contas_consumo, 0) = 1)";
      break;
    case 9: {
      const double conta = RxMDistribuicaoCusto.Active() && !RxMDistribuicaoCusto.IsEmpty()
                               ? Num(RxMDistribuicaoCusto.FieldByName("CodigoContaContabil"))
                               : 0;
      // Closed before the parameters change, so that Open runs the query again for this account
      // rather than keeping the rows of the previous one.
      Q_ContaContabil.Close();
      Q_ContaContabil.ParamByName("CODIGO_CONTA_CONTABIL").SetAsFloat(conta);
      Q_ContaContabil.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
      Q_ContaContabil.Open();
      sql =
          "SELECT O.codigo_objeto_custo \"Código\", O.descricao \"Descrição\" FROM norva_ger.objeto_custo O\n"
          " WHERE O.Ativo = 1 AND EXISTS (SELECT 1 FROM NORVA_GER.Objeto_Custo_Funcionario OF2, NORVA_RH.Funcionario FU"
          " WHERE OF2.codigo_objeto_custo = O.codigo_objeto_custo AND FU.codigo_funcionario = OF2.codigo_funcionario"
          " AND UPPER(FU.Username) = UPPER(USER))";
      // The list always keeps to active cost objects linked to the database user. The extra
      // condition, which limits it to objects tied to the account, is added only when
      // POSSUI_OBJETO_CUSTO is above 1.
      if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName("POSSUI_OBJETO_CUSTO").AsInteger() > 1)
        sql +=
            "\n   AND EXISTS (SELECT 1 FROM norva_fis.conta_contabil_objeto_custo CO WHERE CO.codigo_objeto_custo ="
            " O.codigo_objeto_custo AND CO.codigo_conta_contabil = " +
            FormatFloat("0", conta) + ")";
      break;
    }
    case 10:
      // Issued storage-remittance notes for this supplier that contain the material. DISTINCT is
      // needed because a note with several items of the material would repeat.
      // RxMemoryDataNotaRemessaValidate checks a typed note with the same joins, so a change here
      // belongs there too.
      sql =
          "SELECT DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n"
          "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE C,"
          " NORVA_MAT.FORNECEDOR F, NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P\n"
          " WHERE NS.SITUACAO = 'I' AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
          " AND CP.REMESSA_ARMAZENAGEM = 1\n"
          "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND F.ID_ENTIDADE = C.ID_ENTIDADE"
          " AND F.CODIGO_FORNECEDOR = " +
          FormatFloat("0", codigo_fornecedor) +
          "\n"
          "   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          " AND P.CODIGO_MATERIAL = " +
          material +
          "\n"
          " ORDER BY 2";
      break;
    default: return {};
  }
  return AbrePesquisaColuna(sql, campo);
}

// ---- column buttons and F3

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1PropertiesButtonClick(int Lista) {
  // Opens the list and writes the pick into the current row. The row is put into edit only after
  // something was chosen, so closing the window changes nothing.
  if (!RxMemoryData.Active() || RxMemoryData.IsEmpty()) return;
  // Lists 1 to 4 are the CFOP and tax columns, which automatic taxes own. Abort leaves by the
  // silent EAbort, which the F3 handler catches.
  if (Lista >= 1 && Lista <= 4 && vImpostoEntradaAutomatico) Abort();
  const std::string valor = montaSqlPesquisaColuna(Lista);
  if (valor.empty()) return;
  TMemoryData& t = RxMemoryData;
  auto edita = [&] {
    if (!Editando(t)) t.Edit();
  };
  auto posta = [&] {
    if (Editando(t)) t.Post();
  };
  switch (Lista) {
    case 0: {
      edita();
      t.FieldByName("ProdutoPara").SetAsString(valor);
      // Read back rather than taken from valor, because rxmDataProdutoChange clears the field when
      // the material is refused. An empty field means there is nothing left to do.
      const std::string material = t.FieldByName("ProdutoPara").AsString();
      if (material.empty()) return;
      auto m = Consulta(
          "SELECT NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M",
          {{"M", Variant(StrToFloatDef(material, 0))}});
      int aplicacao = m->IsEmpty() ? 0 : m->FieldByName("APLICACAO_DIRETA").AsInteger();
      const std::string ordens = ListaOrdens(*Memo_OrdemCompra);
      // The orders can only raise the flag from 0 to 1: a purchase request of type 2 for this
      // material, behind one of the typed orders of this supplier, makes it direct application
      // even though the material's own record says otherwise.
      if (aplicacao == 0 && !ordens.empty()) {
        auto r = Consulta(
            "SELECT 1 FROM norva_mat.ordem_compra o, norva_mat.solicitacao_compra sc\n"
            " WHERE sc.numero_processo = o.numero_processo AND sc.ano_processo = o.ano_processo"
            " AND sc.tipo = 2 AND sc.codigo_material = :M AND o.codigo_fornecedor = :F\n"
            "   AND o.ano_ordem_compra || '/' || o.numero_ordem_compra IN (" +
                ordens + ")",
            {{"M", Variant(StrToFloatDef(material, 0))}, {"F", Variant(codFornec)}});
        if (!r->IsEmpty()) aplicacao = 1;
      }
      // Called again because CarregaMaterialLinha posts the row when it finishes; if the change
      // handler ran during the assignment above, the row is no longer in edit.
      edita();
      t.FieldByName("AplicacaoDireta").SetAsInteger(aplicacao);
      posta();
      if (aplicacao == 1 && Variacao.OrdensNoCabecalho) {
        // The header's list is where the older form keeps its orders: copied into the order
        // rows the first time a direct-application material is picked.
        TMemoryData& o = RxMemoryOrdemCompra;
        if (!o.Active()) o.Open();
        // Filled only while the table is empty, so picking a second direct-application material
        // does not add the same orders again.
        if (o.IsEmpty()) {
          // The lines are copied out before any row is posted, so the loop does not depend on the
          // memo staying unchanged. AtualizaListaOrdensCompra, for one, clears and refills it.
          std::vector<std::string> linhas;
          for (int k = 0; k < Memo_OrdemCompra->Lines().Count(); ++k) linhas.push_back(Memo_OrdemCompra->Lines()[k]);
          for (const std::string& linha : linhas) {
            o.Append();
            o.FieldByName("NUMERO_ORDEM_COMPRA").SetAsString(linha);
            o.Post();
          }
        }
        DistribuiCustoOrdemCompra(material);
      } else if (aplicacao == 1 && !ordens.empty()) {
        DistribuiCustoOrdemCompra(material);
      }
      // Comes after the distribution is filled, so the panel opens with the rows of this material,
      // or is hidden when the flag is not 1.
      MostraDistribuicao(material, aplicacao);
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4: {
      // Indexed by the list number; the empty first entry stands for list 0, the material, which
      // has its own case.
      static const char* const kCampos[] = {"", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"};
      edita();
      t.FieldByName(kCampos[Lista]).SetAsString(valor);
      posta();
      break;
    }
    case 5:
      edita();
      t.FieldByName("CodigoAlmoxarifado").SetAsString(valor);
      break;
    case 7: {
      edita();
      t.FieldByName("UnidadeMaterial").SetAsString(valor);
      const std::string material = t.FieldByName("ProdutoPara").AsString();
      const std::string unidade = t.FieldByName("UnidadeMaterial").AsString();
      // Done while the row is still in edit, so the unit and its factor are posted together.
      // AtualizaFatorConversao leaves an edit open when it did not start it.
      if (!material.empty() && !unidade.empty()) AtualizaFatorConversao(material, unidade);
      posta();
      break;
    }
    case 10:
      edita();
      t.FieldByName("NotaRemessa").SetAsString(valor);
      posta();
      break;
    // Lists 6, 8 and 9 also land here: montaSqlPesquisaColuna can open them, but their pick has no
    // field in the item row.
    default: break;
  }
}

// The columns with a lookup list, by field.
namespace {
// Ties a grid field to the list number understood by montaSqlPesquisaColuna and by the button
// click. A new column needs an entry here and a case in both.
struct TBotaoColuna {
  const char* campo;
  int lista;
  bool teclaPropria;  // F3 is the column's own button key
};
constexpr TBotaoColuna kBotoes[] = {{"ProdutoPara", 0, true},      {"CfopPara", 1, true},
                                    {"IcmsPara", 2, true},         {"IpiPara", 3, true},
                                    {"CofinsPara", 4, true},       {"CodigoAlmoxarifado", 5, false},
                                    {"UnidadeMaterial", 7, false}, {"NotaRemessa", 10, false}};
// The result points into the constant table, so nobody has to free it. Null means no column or a
// column without a list, and both callers then do nothing.
const TBotaoColuna* BotaoDaColuna(const TColumn* coluna) {
  if (!coluna) return nullptr;
  for (const TBotaoColuna& b : kBotoes)
    if (coluna->FieldName() == b.campo) return &b;
  return nullptr;
}
}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1PropertiesButtonClick(TColumn* Column, int) {
  if (const TBotaoColuna* b = BotaoDaColuna(Column)) cxGrid1DBBandedTableView1PropertiesButtonClick(b->lista);
}

// F3 opens a column's list for an NF-e without automatic taxes; otherwise only the columns
// whose own key F3 is, whose tax buttons refuse under automatic taxes. The key is taken
// here, so the column's own F3 does not open the list a second time.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1EditKeyDown(TColumn* Column, Word& Key,
                                                                                    TShiftState) {
  if (Key != VK_F3) return;
  // When the event brings no column, the grid's selected one is used.
  const TBotaoColuna* b = BotaoDaColuna(Column ? Column : cxGrid1->SelectedColumn());
  if (!b) return;
  // Three examples. On an NF-e without automatic taxes F3 opens any of the lists. With automatic
  // taxes CfopPara still gets as far as the click, which aborts. On another kind of document
  // CodigoAlmoxarifado does not react, since teclaPropria is false.
  const bool pelaGrade = TipoDocumento() == "NFe" && !vImpostoEntradaAutomatico;
  // Cleared before the next test, so the key is used up even when no list opens. A column without
  // a list returned earlier and keeps its F3.
  Key = 0;
  if (!pelaGrade && !b->teclaPropria) return;
  // The click refuses tax columns through Abort, and the EAbort is swallowed here so that the
  // refusal is simply no reaction. Other exceptions pass through.
  try {
    cxGrid1DBBandedTableView1PropertiesButtonClick(b->lista);
  } catch (const EAbort&) {}
}

// ---- the material

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ProdutoParaPropertiesValidate(TColumn*,
                                                                                                      std::string& Text,
                                                                                                      std::string&,
                                                                                                      bool&) {
  // Reloads the whole grid, not just this row. The typed text is tested only for being empty; the
  // codes are then taken from the rows.
  if (!Text.empty()) AtualizaDadosMateriais();
}

// Sets the filter text before the Resync, because RxMDistribuicaoCustoFilterRecord reads it while
// rows are being fetched. The filter moves to the new material even when the panel ends up hidden.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MostraDistribuicao(const std::string& Material, int AplicacaoDireta) {
  FiltroDistribuicao = Material;
  if (RxMDistribuicaoCusto.Active()) {
    RxMDistribuicaoCusto.SetFiltered(true);
    RxMDistribuicaoCusto.Resync();
  }
  GBDistribuicao->SetVisible(AplicacaoDireta == 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaValidate(TField& Sender) {
  // The older form does nothing here.
  if (!Variacao.RecusaEmCaixa) MarcaAplicacaoDireta(Sender.AsString());
}

// Writes the flag without calling Edit, so the row must already be in edit, as it is while a field
// is being validated. An empty code leaves both the flag and the panel as they are.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::MarcaAplicacaoDireta(const std::string& material) {
  if (material.empty()) return;
  int aplicacao = 0;
  // The value read in advance spares a query; a null flag counts as 0, as the NVL does in the
  // query below.
  if (const TMaterialLido* lido = MaterialLido(material)) {
    aplicacao = lido->AplicacaoDireta.IsNull() ? 0 : static_cast<int>(lido->AplicacaoDireta.AsFloat());
  } else {
    TQuery& m = LeituraNota(
        "SELECT NVL(APLICACAO_DIRETA, 0) APLICACAO_DIRETA FROM NORVA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :M",
        {{"M", Variant(StrToFloatDef(material, 0))}});
    aplicacao = m.IsEmpty() ? 0 : m.FieldByName("APLICACAO_DIRETA").AsInteger();
  }
  RxMemoryData.FieldByName("AplicacaoDireta").SetAsInteger(aplicacao);
  MostraDistribuicao(material, aplicacao);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::rxmDataProdutoChange(TField& Sender) {
  // Also ends the second round: the Clear further down changes this same field, and an empty value
  // stops here.
  if (Sender.AsString().empty()) return;
  // False means that no active material has this code and that the row was not touched, so only
  // the two product fields need clearing.
  if (!CarregaMaterialLinha(false)) {
    // Cleared before the refusal, because the form without RecusaEmCaixa leaves by exception and
    // would otherwise keep the refused code in the row.
    RxMemoryData.FieldByName("ProdutoPara").Clear();
    RxMemoryData.FieldByName("DescricaoProdutoPara").Clear();
    // The older form shows the box and keeps the row as it is now.
    if (!Variacao.RecusaEmCaixa) throw Exception("Material não existe ou está bloqueado!");
    Application->MessageBox(TextoRecusa(" - Material não existe ou está bloqueado!"), "Material",
                            MB_OK | MB_ICONINFORMATION);
  }
}

// Name, units and factor, warehouse and direct application of the current row's material;
// false (nothing changed) when it is not an active material.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaMaterialLinha(bool TodasLinhas) {
  // The row is loaded from the materials read in advance when possible, otherwise from the
  // database; both ways must apply the same rules. It ends posted on success. rxmDataProdutoChange
  // calls it for one row, AtualizaDadosMateriais for each row of its walk.
  TMemoryData& t = RxMemoryData;
  const std::string material = t.FieldByName("ProdutoPara").AsString();
  if (const TMaterialLido* lido = MaterialLido(material)) {
    // Tested before Edit, which is what keeps the row unchanged when false is returned.
    if (!lido->Ativo) return false;
    const std::string dada = t.FieldByName("UnidadeMedida").AsString();
    // With ConversaoAprendida the unit is compared as written in the note; otherwise "cx" is
    // looked up as "CX". The query below does the same with UPPER.
    const std::string unidade = Variacao.ConversaoAprendida ? dada : UpperCase(dada);
    if (!Editando(t)) t.Edit();
    t.FieldByName("DescricaoProdutoPara").SetAsString(lido->Nome);
    t.FieldByName("UnidadeEstoque").SetAsString(lido->UnidadePrincipal);
    // The note's unit is kept when the material has a registered conversion for it, otherwise the
    // material's principal unit is used. A note in CX for a material kept in UN gives CX if CX is
    // registered, else UN.
    t.FieldByName("UnidadeMaterial")
        .SetAsString(lido->UnidadesCadastradas.count(unidade) ? unidade : lido->UnidadePrincipal);
  } else {
    // The same choice made in SQL: the subquery finds the note's unit among the material's
    // registered conversions and COALESCE falls back to the principal unit. A blocked or unknown
    // material returns no row.
    auto m = Consulta(
        "SELECT M.NOME, M.CODIGO_UNIDADE_MEDIDA UNIDADE_MEDIDA_PRINCIPAL,\n"
        "       COALESCE((SELECT MIN(U.CODIGO_UNIDADE_MEDIDA) FROM NORVA_MAT.UNIDADE_MEDIDA U, "
        "NORVA_MAT.CONVERSAO_UNIDADE C\n"
        "             WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = "
        "M.CODIGO_MATERIAL\n"
        "               AND U.CODIGO_UNIDADE_MEDIDA = " +
            std::string(Variacao.ConversaoAprendida ? ":UNIDADE" : "UPPER(:UNIDADE)") +
            "), M.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA\n"
            "  FROM NORVA_MAT.V_MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL AND M.SITUACAO = 'D'",
        {{"UNIDADE", Variant(t.FieldByName("UnidadeMedida").AsString())},
         {"MATERIAL", Variant(StrToFloatDef(material, -1))}});
    if (m->IsEmpty()) return false;
    if (!Editando(t)) t.Edit();
    t.FieldByName("DescricaoProdutoPara").SetAsString(m->FieldByName("NOME").AsString());
    t.FieldByName("UnidadeEstoque").SetAsString(m->FieldByName("UNIDADE_MEDIDA_PRINCIPAL").AsString());
    t.FieldByName("UnidadeMaterial").SetAsString(m->FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
  }
  // This first factor belongs to the unit just chosen. It stays in force if the note's own unit
  // turns out to have no conversion in the last lookup below.
  const std::string unidade = t.FieldByName("UnidadeMaterial").AsString();
  if (!unidade.empty()) AtualizaFatorConversao(material, unidade);
  // Keep it ahead of CarregaAlmoxarifadoLinha, which chooses its query by ordemCompraDireta.
  verificaOrdemCompraDireta();
  CarregaAlmoxarifadoLinha(TodasLinhas);
  if (Editando(t)) t.Post();
  // Looks up the note's own unit and, when it has a factor, replaces the first one. Say CX has
  // factor 12 but is not in UNIDADE_MEDIDA, and the principal unit UN has factor 1:
  // UnidadeMaterial becomes UN with factor 1, and this call then sets the factor to 12. The row is
  // already posted, so the call opens and posts its own edit.
  AtualizaFatorConversao(material, t.FieldByName("UnidadeMedida").AsString());
  return true;
}

// Fills the warehouse and the direct-application flag from the most specific source at hand: the
// typed orders first, then the material read in advance, then the material's record. It neither
// opens nor posts the edit; CarregaMaterialLinha calls it with the row in edit.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaAlmoxarifadoLinha(bool TodasLinhas) {
  TMemoryData& t = RxMemoryData;
  const Variant material(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), -1));
  const Variant empresa(CodigoEmpresa);
  const std::string ordens = ListaOrdens(*Memo_OrdemCompra);
  std::unique_ptr<TQuery> q;
  // For direct orders the order item decides the flag: TIPO_APLICACAO 'A' gives 1, 'E' gives 0 and
  // anything else takes the material's flag. The warehouse is the material's own. The two texts
  // differ in where the company is checked: on the order when the whole grid is reloaded, on the
  // warehouse when a single row is.
  if (!ordens.empty() && ordemCompraDireta != 0) {
    q = Consulta(
        TodasLinhas
            ? "SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE M.APLICACAO_DIRETA END "
              "APLICACAO_DIRETA,\n"
              "       M.CODIGO_ALMOXARIFADO\n"
              "  FROM NORVA_MAT.ORDEM_COMPRA O, NORVA_MAT.ITEM_COMPRA I, NORVA_MAT.MATERIAL M, "
              "NORVA_MAT.V_ALMOXARIFADO A\n"
              " WHERE I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
              "   AND O.CODIGO_EMPRESA = :EMPRESA AND M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
              "   AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
              "   AND O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA IN (" +
                  ordens +
                  ")\n"
                  "   AND M.CODIGO_MATERIAL = :MATERIAL"
            : "SELECT CASE I.TIPO_APLICACAO WHEN 'A' THEN 1 WHEN 'E' THEN 0 ELSE M.APLICACAO_DIRETA END "
              "APLICACAO_DIRETA,\n"
              "       M.CODIGO_ALMOXARIFADO\n"
              "  FROM NORVA_MAT.ITEM_COMPRA I\n"
              "  LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
              "  JOIN NORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO\n"
              "   AND A.CODIGO_EMPRESA = :EMPRESA\n"
              " WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (" +
                  ordens +
                  ")\n"
                  "   AND M.CODIGO_MATERIAL = :MATERIAL",
        {{"EMPRESA", empresa}, {"MATERIAL", material}});
  } else if (!ordens.empty()) {
    // Here the purchase request behind the order item decides: type 2 gives 1, another type gives
    // 0. An item without a request yields null in the CASE, and COALESCE then takes the material's
    // flag. The warehouse likewise comes from the request first and from the material second.
    q = Consulta(
        "SELECT COALESCE(CASE WHEN S.ID_ITEM_COMPRA IS NULL THEN NULL WHEN S.TIPO = 2 THEN 1 ELSE 0 END,\n"
        "           M.APLICACAO_DIRETA) APLICACAO_DIRETA,\n"
        "       NVL(S.CODIGO_ALMOXARIFADO, M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.ITEM_COMPRA I\n"
        "  LEFT JOIN NORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA\n"
        "  LEFT JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
        " WHERE I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA IN (" +
            ordens +
            ")\n"
            "   AND I.CODIGO_MATERIAL = :MATERIAL",
        {{"MATERIAL", material}});
  } else if (const TMaterialLido* lido = MaterialLido(t.FieldByName("ProdutoPara").AsString())) {
    // The company and stock rules for the warehouse were already applied in LeMateriais, so no
    // query is needed. A code without a material record, or a null value, is written as 0, and the
    // return skips the common ending that reads from a query.
    t.FieldByName("CodigoAlmoxarifado")
        .SetAsFloat(lido->Cadastrado && !lido->Almoxarifado.IsNull() ? lido->Almoxarifado.AsFloat() : 0);
    t.FieldByName("AplicacaoDireta")
        .SetAsInteger(lido->Cadastrado && !lido->AplicacaoDireta.IsNull()
                          ? static_cast<int>(lido->AplicacaoDireta.AsFloat())
                          : 0);
    return;
  } else {
    // Two steps: first the material's own warehouse if it belongs to the company; if that gives no
    // row, the lowest-numbered one with a stock row for the material, and the material's own
    // warehouse when there is none.
    q = Consulta(
        "SELECT M.APLICACAO_DIRETA, NVL(M.CODIGO_ALMOXARIFADO, -1) CODIGO_ALMOXARIFADO\n"
        "  FROM NORVA_MAT.MATERIAL M, NORVA_MAT.V_ALMOXARIFADO A\n"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"
        " AND A.CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", empresa}, {"MATERIAL", material}});
    if (q->IsEmpty())
      q = Consulta(
          "SELECT M.APLICACAO_DIRETA,\n"
          "       NVL((SELECT MIN(E.CODIGO_ALMOXARIFADO) FROM NORVA_MAT.ESTOQUE E, NORVA_MAT.V_ALMOXARIFADO A\n"
          "             WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND A.CODIGO_ALMOXARIFADO = E.CODIGO_ALMOXARIFADO\n"
          "               AND NVL(A.CODIGO_EMPRESA, :EMPRESA) = :EMPRESA), M.CODIGO_ALMOXARIFADO) CODIGO_ALMOXARIFADO\n"
          "  FROM NORVA_MAT.MATERIAL M WHERE M.CODIGO_MATERIAL = :MATERIAL",
          {{"EMPRESA", empresa}, {"MATERIAL", material}});
  }
  // Only the first row counts when several order items hold the material. With no row at all, both
  // fields are set to 0, so nothing from an earlier material remains.
  const bool linha = !q->IsEmpty();
  t.FieldByName("CodigoAlmoxarifado").SetAsFloat(linha ? Num(q->FieldByName("CODIGO_ALMOXARIFADO")) : 0);
  t.FieldByName("AplicacaoDireta").SetAsInteger(linha ? static_cast<int>(Num(q->FieldByName("APLICACAO_DIRETA"))) : 0);
}

// Reloads each filled row and, for direct-application ones, the cost distribution. It does nothing
// when the current row has no product, even if other rows do.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaDadosMateriais() {
  TMemoryData& t = RxMemoryData;
  if (!t.Active() || t.IsEmpty() || t.FieldByName("ProdutoPara").AsString().empty()) return;
  // A pending edit is posted before the walk, so the material codes gathered from the grid and the
  // loop both see what was typed last.
  if (Editando(t)) t.Post();
  const TBookmark lembrada = t.GetBookmark();
  // A named object rather than a temporary, so it lives through the whole walk and ends on any way
  // out, including the exception thrown inside the loop.
  TPassagemMateriais passagem(*this, MateriaisDaGrade());
  for (t.First(); !t.Eof(); t.Next()) {
    const std::string material = t.FieldByName("ProdutoPara").AsString();
    if (material.empty()) continue;
    if (!CarregaMaterialLinha(true)) {
      // Under SemAtendente() a refused material ends the whole pass with an exception. Otherwise
      // the message is shown, the product is cleared from that row and the walk goes on with the
      // next one.
      if (SemAtendente()) throw Exception("Material não existe ou está bloqueado!");
      Application->MessageBox(
          TextoRecusa(std::string(Variacao.RecusaEmCaixa ? " - " : "") + "Material não existe ou está bloqueado!"),
          "Material", MB_OK | MB_ICONINFORMATION);
      // CarregaMaterialLinha returned false before opening an edit, so one is opened here. Once
      // cleared, the row is skipped by later passes and does not bring the same message again.
      t.Edit();
      t.FieldByName("ProdutoPara").Clear();
      t.FieldByName("DescricaoProdutoPara").Clear();
      t.Post();
      continue;
    }
    // Read after CarregaMaterialLinha, which has just written the flag. A material that already
    // has distribution rows is left as it is.
    if (t.FieldByName("AplicacaoDireta").AsInteger() == 1) DistribuiCustoOrdemCompra(material);
  }
  // The walk ends past the last row, so the cursor goes back to where the user was, provided that
  // the position still exists.
  if (t.BookmarkValid(lembrada)) t.GotoBookmark(lembrada);
}

// Merges the orders typed in the memo with those of the order table, using CLAUSULA_IN as a
// meeting place: key 98 for the memo, 99 for the table. Without order rows the memo stays as it is
// and the grid is not reloaded.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaListaOrdensCompra() {
  if (!RxMemoryOrdemCompra.Active() || RxMemoryOrdemCompra.IsEmpty()) return;
  // Both keys are emptied first, so that values left by an earlier call do not come back as
  // orders.
  LimpaClausulaIn(99);
  LimpaClausulaIn(98);
  // The memo has to be saved under key 98 before it is cleared below, or the orders typed by hand
  // would be lost.
  for (int i = 0; i < Memo_OrdemCompra->Lines().Count(); ++i) {
    const std::string linha = Trim(Memo_OrdemCompra->Lines()[i]);
    if (!linha.empty()) InsereClausulaIn(98, Variant(linha));
  }
  Memo_OrdemCompra->Lines().Clear();
  for (RxMemoryOrdemCompra.First(); !RxMemoryOrdemCompra.Eof(); RxMemoryOrdemCompra.Next()) {
    // An order that is not found in ORDEM_COMPRA comes back empty and is left out.
    const std::string numero = RetornaNumeroOrdem(RxMemoryOrdemCompra.FieldByName("NUMERO_ORDEM_COMPRA").AsString());
    if (!numero.empty()) InsereClausulaIn(99, Variant(numero));
  }
  // GROUP BY removes repeats: 2024/15 in both the memo and the table becomes one line in the memo.
  auto chaves = Consulta(
      "SELECT CARACTER FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (98, 99) AND CARACTER IS NOT NULL"
      " GROUP BY CARACTER ORDER BY CARACTER",
      {});
  for (chaves->First(); !chaves->Eof(); chaves->Next()) Memo_OrdemCompra->Lines().Add(chaves->Fields(0).AsString());
  // The orders affect the warehouse, the direct-application flag and the cost distribution, so the
  // rows are reloaded against the new list.
  AtualizaDadosMateriais();
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RetornaNumeroOrdem(const std::string& Ordem) {
  // Fixed positions: in "2024/15" the first four characters give 2024, the fifth is the separator
  // and is skipped, and the rest gives 15.
  const double ano = TextoParaValor(Ordem.substr(0, 4), 0);
  // The length is tested because substr throws when it starts beyond the end of the text. A short
  // text gives number 0 instead.
  const double numero = Ordem.size() > 5 ? TextoParaValor(Ordem.substr(5), 0) : 0;
  auto q = Consulta(
      "SELECT NUMERO_ORDEM FROM NORVA_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = :ANO"
      " AND NUMERO_ORDEM_COMPRA = :NUMERO",
      {{"ANO", Variant(ano)}, {"NUMERO", Variant(numero)}});
  // Returns NUMERO_ORDEM as stored rather than the text received; empty when there is no such
  // order.
  return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

// A share of the current item row's cost: each term rounded to cents before it is added.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValorRateado(double Rateio) {
  // Rounding by term can differ from rounding the sum. With a share of 0.333, a product value of
  // 100.01 and freight of 10.01, the terms are 33.30 and 3.33, together 36.63, while the unrounded
  // sum of 36.63666 would give 36.64.
  auto parte = [&](const char* campo) { return RoundHalfEven(Rateio * Num(RxMemoryData.FieldByName(campo)), 2); };
  // The discount is the only term subtracted. IPI and the withheld ICMS-ST are part of the cost
  // only in the variations that set their flags.
  return parte("ProdutoValor") - parte("DescontoItem") + parte("DespesasAcessorias") + parte("ValorFrete") +
         (Variacao.IpiNoLiquido ? parte("ValorIPI") : 0) + (Variacao.RetidoSt ? parte("VALOR_ICMS_ST_RETIDO") : 0);
}

// Pre-fills the distribution from Q_RateioCusto, one row per share. The values come from the
// current item row, so the item table must stand on the right row when this is called.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiCustoOrdemCompra(const std::string& CodigoMaterial) {
  TMemoryData& d = RxMDistribuicaoCusto;
  if (!d.Active()) d.Open();
  FiltroDistribuicao = CodigoMaterial;
  d.SetFiltered(true);
  d.Resync();
  // With the filter on, an empty table means "no rows for this material", not "no rows at all". A
  // material that has a distribution keeps it, so repeated calls neither duplicate rows nor undo
  // changes made to them.
  if (!d.IsEmpty()) return;
  // Closed first, so the new material code takes effect when the query is opened again.
  Q_RateioCusto.Close();
  Q_RateioCusto.ParamByName("CODIGO_MATERIAL").SetAsFloat(StrToFloatDef(CodigoMaterial, -1));
  Q_RateioCusto.Open();
  TMemoryData& i = RxMemoryData;
  for (Q_RateioCusto.First(); !Q_RateioCusto.Eof(); Q_RateioCusto.Next()) {
    const double rateio = Num(Q_RateioCusto.FieldByName("RATEIO"));
    d.Append();
    d.FieldByName("id_item").SetValue(i.FieldByName("id_item").Value());
    // Must be the same text as FiltroDistribuicao, because the filter compares texts; in another
    // form the new row would be hidden and the emptiness test above would not see it next time.
    d.FieldByName("ProdutoPara").SetAsString(CodigoMaterial);
    d.FieldByName("CodigoAlmoxarifado").SetValue(i.FieldByName("CodigoAlmoxarifado").Value());
    d.FieldByName("CodigoContaContabil").SetValue(Q_RateioCusto.FieldByName("CODIGO_EMPENHO").Value());
    d.FieldByName("ContaContabil").SetAsString(Q_RateioCusto.FieldByName("DESC_EMPENHO").AsString());
    // A share without a cost object, null or 0, leaves the code blank rather than showing "0".
    if (Num(Q_RateioCusto.FieldByName("CODIGO_OBJETO_CUSTO")) > 0)
      d.FieldByName("CodigoObjetoCusto")
          .SetAsString(FormatFloat("0", Num(Q_RateioCusto.FieldByName("CODIGO_OBJETO_CUSTO"))));
    d.FieldByName("ObjetoCusto").SetAsString(Q_RateioCusto.FieldByName("DESC_OBJETO_CUSTO").AsString());
    d.FieldByName("Valor").SetAsFloat(ValorRateado(rateio));
    d.Post();
  }
}

// ---- units and factor

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataUnidadeMaterialValidate(TField& Sender) {
  const std::string unidade = Sender.AsString();
  const std::string material = RxMemoryData.FieldByName("ProdutoPara").AsString();
  // With ConversaoAprendida a unit without a conversion is accepted, so nothing is checked.
  if (unidade.empty() || material.empty() || Variacao.ConversaoAprendida) return;
  if (const TMaterialLido* lido = MaterialLido(material)) {
    // The unit is compared exactly as typed, without the upper-casing done in
    // AtualizaFatorConversao. Any unit with a factor passes, even one that is not in
    // UNIDADE_MEDIDA.
    if (!lido->Fatores.count(unidade)) RecusaGrade("Unidade de Medida não cadastrada para este material!", "Atenção");
    return;
  }
  auto q = Consulta(
      "SELECT 1 FROM NORVA_MAT.Conversao_Unidade WHERE Codigo_Material = :MATERIAL"
      " AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
      {{"MATERIAL", Variant(StrToFloatDef(material, -1))}, {"UNIDADE", Variant(unidade)}});
  if (q->IsEmpty()) RecusaGrade("Unidade de Medida não cadastrada para este material!", "Atenção");
}

// Writes the factor for the pair of material and unit. When the pair has no conversion the row
// keeps the factor it had, which CarregaMaterialLinha relies on when it calls this twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(const std::string& CodigoMaterial,
                                                                      const std::string& UnidadeDANFE) {
  if (const TMaterialLido* lido = MaterialLido(CodigoMaterial)) {
    const auto fator = lido->Fatores.find(Variacao.ConversaoAprendida ? UnidadeDANFE : UpperCase(UnidadeDANFE));
    if (fator == lido->Fatores.end()) return;
    TMemoryData& t = RxMemoryData;
    // The edit is posted only if it was opened here. Posting one that belongs to the caller would
    // save a half-filled row and leave its next assignment outside edit state.
    const bool editando = Editando(t);
    if (!editando) t.Edit();
    t.FieldByName("FatorConversao").SetValue(fator->second);
    if (!editando) t.Post();
    return;
  }
  // The same lookup in the database for a material not read in advance; the unit's case and the
  // handling of the edit must match the branch above.
  auto q = Consulta(
      "SELECT FATOR_CONVERSAO FROM NORVA_MAT.V_CONVERSAO_UNIDADE WHERE CODIGO_MATERIAL = :MATERIAL"
      " AND UNIDADE_MEDIDA_CONVERSAO = :UNIDADE",
      {{"MATERIAL", Variant(StrToFloatDef(CodigoMaterial, -1))},
       {"UNIDADE", Variant(Variacao.ConversaoAprendida ? UnidadeDANFE : UpperCase(UnidadeDANFE))}});
  if (q->IsEmpty()) return;
  TMemoryData& t = RxMemoryData;
  const bool editando = Editando(t);
  if (!editando) t.Edit();
  t.FieldByName("FatorConversao").SetValue(q->FieldByName("FATOR_CONVERSAO").Value());
  if (!editando) t.Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange(TField& Sender) {
  // A cleared factor leaves the quantities of the last valid one in place.
  if (Sender.AsString().empty()) return;
  TMemoryData& t = RxMemoryData;
  // The quantity bought is the note's quantity, and the converted one is that times the factor, to
  // three decimals: 2.5 boxes with factor 12 give 30.000.
  const double quantidade = Num(t.FieldByName("ProdutoQtde"));
  t.FieldByName("QuantidadeCompra").SetAsFloat(quantidade);
  t.FieldByName("QuantidadeConvertida").SetAsFloat(RoundHalfEven(Sender.AsFloat() * quantidade, 3));
}

// ---- CFOP and tax situations

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaCfopPara() {
  // Throws when the first digit of the entry CFOP contradicts the direction of the operation and
  // returns quietly otherwise. It does not look at whether the CFOP exists; that is the
  // validation's part.
  const std::string para = FormatFloat("0", StrToFloatDef(RxMemoryData.FieldByName("CfopPara").AsString(), 0));
  char exigido = 0;
  if (TipoDocumento() == "NFe") {
    const std::string de = FormatFloat("0", StrToFloatDef(RxMemoryData.FieldByName("CfopDe").AsString(), 0));
    const char digito = de.empty() ? ' ' : de[0];
    // The same mapping as in DefineRegraCFOP, to be kept in step with it: 5 asks for 1, 6 for 2, 7
    // for 3, and any other digit asks for nothing.
    exigido = digito == '5' ? '1' : digito == '6' ? '2' : digito == '7' ? '3' : 0;
  } else {
    bool excecao = false;
    if (vPermiteTrasporteInterestadual == 1) {
      auto q = Consulta(
          "SELECT 1 FROM NORVA_MAT.CATEGORIA_EXCECAO_UF_CFOP WHERE UF = :UF"
          " AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
          {{"UF", Variant(UfDestinatario)}, {"CATEGORIA", Variant(StrToFloatDef(edt_CategoriaEntrada->Text(), 0))}});
      excecao = !q->IsEmpty();
    }
    // Documents other than the NF-e go by the states: equal ones ask for 1, different ones for 2.
    // An entry category with an exception for the state leaves exigido at 0, so any CFOP passes.
    if (!excecao) exigido = UF == UfDestinatario ? '1' : '2';
  }
  // With CfopDe 6102 the required digit is 2: 2102 passes, while 1102 is refused with the "Fora do
  // Estado" text.
  if (exigido == 0 || (!para.empty() && para[0] == exigido)) return;
  throw Exception(" - O CFOP informado " + RxMemoryData.FieldByName("CfopPara").AsString() + FimCfopInvalido(exigido));
}

const char* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::FimCfopInvalido(char Exigido) {
  static const char* const kFim[] = {
      " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Dentro do Estado! "
      "Por favor, verifique!",
      " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização Fora do Estado! "
      "Por favor, verifique!",
      " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização em Exportação! "
      "Por favor, verifique!"};
  // '3' takes the export text, '2' the out-of-state one, and any other character the in-state one,
  // so the index stays inside the table.
  return kFim[Exigido == '3' ? 2 : Exigido == '2' ? 1 : 0];
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCfopParaValidate(TField& Sender) {
  // While Confere is off, values are accepted without being checked, as in the other tax
  // validations below.
  if (!Confere) return;
  const std::string cfop = Sender.AsString();
  // The rule depends on the current row's CfopDe, so it is worked out again before the two results
  // are read.
  DefineRegraCFOP();
  const std::string lista = ExisteRegraNFE ? SQLRegraCFOPNFE : SqlCfopPadrao(*this, false);
  // The condition is added to the open WHERE clause of the list, so a typed CFOP must be one that
  // the list contains. The text differs by rule and the code is a parameter, so rows with the same
  // CFOP share one cached read.
  TQuery& q = LeituraNota(lista + " AND CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO ",
                          {{"CODIGO_NATUREZA_OPERACAO", Variant(StrToFloatDef(cfop, -1))}});
  // An empty CFOP also finds no row, but clearing the field is allowed.
  if (q.IsEmpty() && !cfop.empty()) RecusaCfopInvalido();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RecusaCfopInvalido() {
  // Comes first because it throws the more specific message when the CFOP is on the wrong side of
  // the state line or border. The general refusal is reached only if the digit is acceptable and
  // the code is still not in the list.
  validaCfopPara();
  RecusaGrade("CFOP Inválido, ou não cadastrado!", "", mtWarning);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaValidate(TField& Sender) {
  // An empty situation is allowed; only a filled one has to exist in the table.
  if (!Confere || Sender.AsString().empty()) return;
  if (LeituraNota("SELECT 1 FROM norva_fis.situacao_tributaria WHERE CODIGO_SITUACAO_TRIBUTARIA = :C",
                  {{"C", Variant(Sender.AsString())}})
          .IsEmpty())
    RecusaGrade("ICMS inválido.", "ICMS");
}

// The type of taxation of a situation ("1" taxed), empty when none.
static std::string TipoTributacao(const char* tabela, const char* chave, const std::string& codigo) {
  // The table and column names are pasted in, so they must be constants of the code, as in the
  // three callers; the situation code itself is bound.
  auto q = Consulta(std::string("SELECT CODIGO_TIPO_TRIBUTACAO FROM ") + tabela + " WHERE " + chave + " = :C",
                    {{"C", Variant(codigo)}});
  return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

// Decides whether the ICMS rate can be typed. On an NF-e the column is locked and the rate left as
// it came; on other documents only a taxed situation opens it, and not under automatic taxes.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIcmsParaChange(TField& Sender) {
  TColumn* aliquota = Coluna("AliquotaIcms");
  if (TipoDocumento() == "NFe") {
    if (aliquota) aliquota->SetReadOnly(true);
    return;
  }
  const bool tributado =
      TipoTributacao("NORVA_FIS.SITUACAO_TRIBUTARIA", "CODIGO_SITUACAO_TRIBUTARIA", Sender.AsString()) == "1";
  // An untaxed situation resets the rate, so the value of a previously taxed one does not stay
  // behind in a locked column.
  if (!tributado) RxMemoryData.FieldByName("AliquotaIcms").SetAsFloat(0);
  if (aliquota) aliquota->SetReadOnly(!tributado || vImpostoEntradaAutomatico);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaValidate(TField& Sender) {
  if (!Confere || Sender.AsString().empty()) return;
  if (LeituraNota("SELECT 1 FROM norva_fis.situacao_tributaria_ipi WHERE CODIGO_SITUACAO_IPI = :C AND Operacao = 'E'",
                  {{"C", Variant(Sender.AsString())}})
          .IsEmpty())
    RecusaGrade("IPI inválido.", "IPI");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataIpiParaChange(TField& Sender) {
  if (!Confere) return;
  // The situation is checked again before the rate is touched, so a refusal that raises leaves the
  // rate as it was.
  RxMemoryDataIpiParaValidate(Sender);
  TColumn* aliquota = Coluna("AliquotaIPI");
  if (TipoDocumento() == "NFe") {
    if (aliquota) aliquota->SetReadOnly(true);
    return;
  }
  const bool tributado =
      TipoTributacao("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "CODIGO_SITUACAO_IPI", Sender.AsString()) == "1";
  // From here on it follows the ICMS handler: an untaxed situation gets rate 0 and a locked
  // column.
  if (!tributado) RxMemoryData.FieldByName("AliquotaIPI").SetAsFloat(0);
  if (aliquota) aliquota->SetReadOnly(!tributado || vImpostoEntradaAutomatico);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(TField& Sender) {
  if (!Confere || Sender.AsString().empty()) return;
  // The non-cumulative rate is preferred, then the cumulative one. With neither, a situation of
  // type 1 stays null, meaning no default, and any other type gives 0.
  TQuery& q = LeituraNota(
      "SELECT NVL(NVL(ALIQ_PIS_NAO_CUMULATIVO, ALIQ_PIS_CUMULATIVO), DECODE(CODIGO_TIPO_TRIBUTACAO, 1, NULL, 0)) PIS,\n"
      "       NVL(NVL(ALIQ_COFINS_NAO_CUMULATIVO, ALIQ_COFINS_CUMULATIVO), DECODE(CODIGO_TIPO_TRIBUTACAO, 1, NULL, 0)) "
      "COFINS\n"
      "  FROM norva_fis.situacao_tributaria_pis_cofins WHERE CODIGO_SITUACAO_PIS_COFINS = :C AND Operacao = 'E'",
      {{"C", Variant(Sender.AsString())}});
  if (q.IsEmpty()) RecusaGrade("PIS/Cofins inválido.", TituloPisCofins());
  // The NF-e 3.10 forms check the situation only: the rates and bases stay as they are.
  if (!Variacao.PisCofinsPadraoEmpresa) return;
  TMemoryData& t = RxMemoryData;
  // A null default leaves both the rate and the base alone. Otherwise the rate is replaced, and
  // the base is filled with the net product value only if it is still 0 and the rate is positive:
  // with 1.65 and a net value of 200 an empty base becomes 200, while a base of 150 stays.
  auto padrao = [&](const char* coluna, const char* aliquota, const char* base) {
    if (q.FieldByName(coluna).IsNull()) return;
    t.FieldByName(aliquota).SetAsFloat(q.FieldByName(coluna).AsFloat());
    if (Num(t.FieldByName(base)) == 0 && Num(t.FieldByName(aliquota)) > 0)
      t.FieldByName(base).SetValue(t.FieldByName("ProdutoValorLiquido").Value());
  };
  padrao("PIS", "AliquotaPis", "BaseCalculoPIS");
  padrao("COFINS", "AliquotaCofins", "BaseCalculoCofins");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(TField& Sender) {
  TColumn* pis = Coluna("AliquotaPis");
  TColumn* cofins = Coluna("AliquotaCofins");
  bool editavel = false;
  if (TipoDocumento() != "NFe") {
    editavel = TipoTributacao("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "CODIGO_SITUACAO_PIS_COFINS",
                              Sender.AsString()) == "1";
    // One situation governs both contributions, so the two rates are reset together.
    if (!editavel) {
      RxMemoryData.FieldByName("AliquotaCofins").SetAsFloat(0);
      RxMemoryData.FieldByName("AliquotaPis").SetAsFloat(0);
    }
  }
  // This permission opens the rates even on an NF-e or for an untaxed situation, but automatic
  // taxes still lock them in the loop below.
  if (permiteAlterarAliqPISCOFINS) editavel = true;
  for (TColumn* c : {pis, cofins})
    if (c) c->SetReadOnly(!editavel || vImpostoEntradaAutomatico);
}

// The "% Redução" editor: only for a situation with a reduction (020, 070).
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid1DBBandedTableView1ReducaoIcmsPropertiesValidate(TColumn*,
                                                                                                      std::string& Text,
                                                                                                      std::string&,
                                                                                                      bool&) {
  if (Text.empty()) return;
  const std::string icms = RxMemoryData.FieldByName("IcmsPara").AsString();
  // Stays empty when the reduction is acceptable; otherwise it holds the reason for refusing.
  std::string texto;
  if (icms.empty())
    texto = "Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!";
  else if (icms != "020" && icms != "070")
    texto = "Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!";
  if (texto.empty()) return;
  // Without an attendant the reason travels as an exception. With one, it is shown, the reduction
  // is cleared and the cursor moves to the ICMS column, where the correction has to be made.
  if (SemAtendente()) throw Exception(texto);
  MessageDlg(texto, mtError, {mbOK});
  TMemoryData& t = RxMemoryData;
  if (!Editando(t)) t.Edit();
  t.FieldByName("ReducaoIcms").Clear();
  if (TColumn* c = Coluna("IcmsPara")) cxGrid1->SetSelectedIndex(c->Index());
  // Stops the validation silently after the message, so the refused text is not accepted by the
  // editor.
  Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(TField& Sender) {
  TMemoryData& t = RxMemoryData;
  const std::string nota = Sender.AsString();
  // The note and its sequence number go together: clearing one clears the other, so the row does
  // not point to a note it no longer names.
  if (nota.empty()) {
    t.FieldByName("SequencialNotaSaida").Clear();
    return;
  }
  // The note number alone is not enough: it must be an issued remittance to this row's supplier
  // and contain this row's material, the same conditions as list 10. Non-numeric text is searched
  // as -1.
  auto q = Consulta(
      "SELECT NS.SEQUENCIAL_NOTA_SAIDA\n"
      "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE C,"
      " NORVA_MAT.FORNECEDOR F, NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO P\n"
      " WHERE NS.SITUACAO = 'I' AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
      " AND CP.REMESSA_ARMAZENAGEM = 1\n"
      "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND F.ID_ENTIDADE = C.ID_ENTIDADE"
      " AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
      " AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND NS.NOTA_SAIDA = :NOTA_SAIDA",
      {{"CODIGO_FORNECEDOR", Variant(codigo_fornecedor)},
       {"CODIGO_MATERIAL", Variant(StrToFloatDef(t.FieldByName("ProdutoPara").AsString(), -1))},
       {"NOTA_SAIDA", Variant(StrToFloatDef(nota, -1))}});
  if (q->IsEmpty()) {
    // Cleared before the refusal, so the sequence number of the previous note does not remain with
    // a note that was not found.
    t.FieldByName("SequencialNotaSaida").Clear();
    RecusaGrade("Nota Remessa inválido ou não localizada.", "Nota Remessa");
  }
  t.FieldByName("SequencialNotaSaida").SetValue(q->Fields(0).Value());
}

// ---- the item table's events

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterScroll(TDataSet& DataSet) {
  // With no rows there is no current material, so the panel is hidden before any field is read.
  if (DataSet.IsEmpty()) {
    GBDistribuicao->SetVisible(false);
    return;
  }
  // The panel follows the cursor: on a direct-application row the distribution is filtered again
  // to that row's material, on any other row it is hidden.
  if (DataSet.FieldByName("AplicacaoDireta").AsInteger() == 1)
    MostraDistribuicao(DataSet.FieldByName("ProdutoPara").AsString(), 1);
  else
    GBDistribuicao->SetVisible(false);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNewRecord(TDataSet& DataSet) {
  // A new row starts with numeric rates instead of nulls.
  for (const char* campo : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"})
    DataSet.FieldByName(campo).SetAsFloat(0);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataBeforeInsert(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataBeforeEdit(TDataSet&) {}
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataBeforeDelete(TDataSet&) {}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataAfterOpen(TDataSet& DataSet) {
  // Affects only what is displayed, not the stored value: two decimals for ICMS and IPI, four for
  // PIS and COFINS, whose rates, such as 0.65 or 7.6, are shown with more precision.
  for (const char* campo : {"AliquotaIcms", "AliquotaIcmsDocumento", "AliquotaIPI"})
    DataSet.FieldByName(campo).DisplayFormat = ",00.00";
  for (const char* campo : {"AliquotaPis", "AliquotaCofins"}) DataSet.FieldByName(campo).DisplayFormat = ",00.0000";
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnVisualizaRegrasImpostosClick(TObject*) {
  // The rule ids are read from the current row, so without one the window is not opened.
  if (!RxMemoryData.Active() || RxMemoryData.IsEmpty()) return;
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(
      Num(RxMemoryData.FieldByName("id_parametro_imp_ent_ICMS")),
      Num(RxMemoryData.FieldByName("id_parametro_imp_ent_IPI")),
      Num(RxMemoryData.FieldByName("id_parametro_imp_ent_PISCOFINS")));
}

// The cost distribution shows the rows of the current material only.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoFilterRecord(TDataSet& DataSet, bool& Accept) {
  // An empty filter text lets all rows through. Otherwise the codes are compared as text, so
  // "01401" does not match "1401" and FiltroDistribuicao must be in the form stored in
  // ProdutoPara.
  Accept = FiltroDistribuicao.empty() || DataSet.FieldByName("ProdutoPara").AsString() == FiltroDistribuicao;
}
