// The RPS text of a service note (NFS-e): the general layout of the document server's standard,
// or, for a company in the one municipality of own layout, that municipality's fields with its
// invoice and service blocks. Amounts go with a point and two decimals, quantities as they
// stand, dates as DD/MM/YYYY; the print data's amounts as the printed note shows them
// ("1.234,50").
#include "edoc/operacoes/operacoes_nfse.h"

#include "edoc/operacoes/nfse_municipio.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

#include <initializer_list>

namespace {

// The note's first outgoing note, its service items' sums and the installation's own-layout
// municipality, shared by both layouts.
#define NFSE_ORIGEM                                                                                                    \
  "  FROM NORVA_NFE.NOTA_FISCAL N\n"                                                                                   \
  "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"                                                \
  "  JOIN LATERAL (SELECT S.* FROM NORVA_MAT.NOTA_SAIDA S WHERE S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"                 \
  "        ORDER BY S.SEQUENCIAL_NOTA_SAIDA LIMIT 1) NS ON TRUE\n"                                                     \
  "  LEFT JOIN NORVA_VEN.ENTIDADE T ON T.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"                                           \
  "  LEFT JOIN NORVA_NFE.PARAMETROS PR ON PR.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"                                      \
  "  LEFT JOIN LATERAL (SELECT\n"                                                                                      \
  "         ROUND(SUM(COALESCE(I.BASE_CALCULO_PIS, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_PIS, 0) / 100), 2) PIS,\n"      \
  "         ROUND(SUM(COALESCE(I.BASE_CALCULO_COFINS, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_COFINS, 0) / 100), 2)\n"     \
  "           COFINS,\n"                                                                                               \
  "         ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_CSLL, 0) / 100), 2) CSLL,\n"         \
  "         ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_IRRF, 0) / 100), 2) IRRF,\n"         \
  "         ROUND(SUM(COALESCE(I.VALOR_TOTAL, 0) * COALESCE(I.ALIQUOTA_PERCENTUAL_INSS, 0) / 100), 2) INSS,\n"         \
  "         SUM(I.QUANTIDADE) QUANTIDADE, MAX(I.DESCRICAO) DESCRICAO, MAX(I.VALOR_UNITARIO) VALOR_UNITARIO,\n"         \
  "         MAX(I.ALIQUOTA_PERCENTUAL_ISS) ALIQUOTA_ISS\n"                                                             \
  "         FROM NORVA_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) IT ON TRUE\n" \
  "  CROSS JOIN (SELECT MAX(UPPER(TRIM(NFSE_LAYOUT_PROPRIO_MUNICIPIO))) MUNICIPIO FROM NORVA.CONFIG_NORVA) CFG\n"      \
  " WHERE N.ID_NOTA_FISCAL = :ID_NOTA\n"

#define NFSE_VALOR(x) "TO_CHAR(" x ", 'FM999999999990.00')"

// The print data: the titles' highest number, total, due date (or "Parcelado"), the total in
// words and the customer's billing address (its address when it has none); NULL without titles.
constexpr const char* kSqlDadosImpressao =
    "SELECT /*PRG #8210*/ CASE WHEN COUNT(T.SEQUENCIAL_TITULO_RECEBER) = 0 THEN NULL ELSE\n"
    "       'NumeroFatura=' || MAX(T.NUMERO_TITULO)\n"
    "       || '|ValorTotalLiquido=' || TRANSLATE(TO_CHAR(SUM(T.VALOR), 'FM999,999,999,990.00'), ',.', '.,')\n"
    "       || '|DataVencimentoFatura=' || CASE WHEN COUNT(T.SEQUENCIAL_TITULO_RECEBER) = 1\n"
    "            THEN TO_CHAR(MAX(T.DATA_VENCIMENTO), 'DD/MM/YYYY') ELSE 'Parcelado' END\n"
    "       || '|PrestacaoServ=xxxxx'\n"
    "       || '|ValorExtenso=' || TRIM(NORVA.EXTENSO(SUM(T.VALOR)))\n"
    "       || '|EndCobranca=' || COALESCE(MAX(COALESCE(NULLIF(TRIM(C.ENDERECO_COBRANCA), ''), C.ENDERECO)), '')\n"
    "       END DADOSIMPRESSAO\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA";

// The general layout's fields, in the server's order; the last column (the note key) is not written.
constexpr const char* kSqlTags =
    "SELECT /*PRG #8210*/ N.NUMERO_DOCUMENTO \"NumeroRps\", N.SERIE \"SerieRps\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') \"DataEmissao\", 6 \"TipoTributacao\",\n"
    "       E.CODIGO_MUNICIPIO \"CodigoCidadePrestacao\", N.NOME_DEST \"RazaoSocialTomador\",\n"
    "       N.LOGRADOURO_DEST \"EnderecoTomador\", N.NUMERO_DEST \"NumeroTomador\",\n"
    "       N.MUNICIPIO_DEST \"DescricaoCidadeTomador\", N.CODIGO_MUNICIPIO_DEST \"CodigoCidadeTomador\",\n"
    "       N.UF_DEST \"UfTomador\", N.PAIS_DEST \"PaisTomador\", N.TELEFONE_DEST \"TelefoneTomador\",\n"
    "       N.CEP_DEST \"CepTomador\", N.BAIRRO_DEST \"BairroTomador\", N.CNPJ_CPF_DEST \"CpfCnpjTomador\",\n"
    "       N.INSCRICAO_ESTADUAL_DEST \"InscricaoEstadualTomador\",\n"
    "       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END\n"
    "         \"InscricaoMunicipalPrestador\",\n"
    "       E.RAZAO_SOCIAL \"razaoSocialPrestador\", NS.CODIGO_ATIVIDADE_SERVICO \"CodigoTributacaoMunicipio\",\n"
    "       T.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\",\n"
    "       " NFSE_VALOR("IT.PIS") " \"ValorPis\", " NFSE_VALOR("IT.COFINS") " \"ValorCofins\",\n"
    "       " NFSE_VALOR("IT.CSLL") " \"ValorCsll\", " NFSE_VALOR("IT.IRRF") " \"ValorIr\", " NFSE_VALOR("IT.INSS") " \"ValorInss\",\n"
    "       TRIM_SCALE(IT.QUANTIDADE)::text \"QuantidadeServicos\", IT.DESCRICAO \"DiscriminacaoServico\",\n"
    "       " NFSE_VALOR("IT.VALOR_UNITARIO") " \"ValorUnitarioServico\", " NFSE_VALOR("IT.ALIQUOTA_ISS") " \"AliquotaISS\",\n"
    "       2 \"IssRetido\", N.ID_NOTA_FISCAL \"idIntegracao\",\n"
    "       CAST(:DADOS_IMPRESSAO AS varchar) || '|Observacao=' || COALESCE(NS.OBSERVACOES_CORPO, '') \"dadosimpressao\",\n"
    "       N.ID_NOTA_FISCAL\n" NFSE_ORIGEM
    "   AND UPPER(TRIM(E.CIDADE)) IS DISTINCT FROM CFG.MUNICIPIO";

// The own layout's fields; the last column (the note key) is not written.
constexpr const char* kSqlTagsModeloProprio =
    "SELECT /*PRG #8210*/ N.NUMERO_DOCUMENTO \"Numerort\", N.SERIE \"codigoseriert\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') \"DataEmissaoRT\", 0 \"NumeroNfd\", N.SERIE \"CodSerieDocumento\",\n"
    "       (SELECT MAX(INF.CFOP) FROM NORVA_NFE.ITEM_NOTA INF WHERE INF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL)\n"
    "         \"CodNaturezaOperacao\",\n"
    "       E.CODIGO_MUNICIPIO \"CodigoCidade\",\n"
    "       CASE WHEN PR.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN '555555' ELSE E.INSCRICAO_MUNICIPAL END\n"
    "         \"InscricaoMunicipalEmissor\",\n"
    "       TO_CHAR(N.DATA_EMISSAO, 'DD/MM/YYYY') \"DataEmissao\", N.NOME_DEST \"RazaoTomador\",\n"
    "       N.NOME_DEST \"NomeFantasiaTomador\", N.LOGRADOURO_DEST \"EnderecoTomador\",\n"
    "       N.NUMERO_DEST \"NumeroEnderecoTomador\", N.MUNICIPIO_DEST \"CidadeTomador\", N.UF_DEST \"EstadoTomador\",\n"
    "       N.PAIS_DEST \"PaisTomador\", N.TELEFONE_DEST \"FoneTomador\", N.TELEFONE_DEST \"FaxTomador\",\n"
    "       N.CEP_DEST \"CepTomador\", N.BAIRRO_DEST \"BairroTomador\", E.EMAIL_FINANCEIRO \"EmailTomador\",\n"
    "       N.TIPO_DEST \"tppessoa\", N.CNPJ_CPF_DEST \"CpfCnpjTomador\", N.INSCRICAO_ESTADUAL_DEST\n"
    "         \"InscricaoEstadualTomador\", T.INSCRICAO_MUNICIPAL \"InscricaoMunicipalTomador\",\n"
    "       NS.OBSERVACOES_CORPO \"Observacao\", NULL \"RazaoTransportadora\", NULL \"CpfCnpjTransportadora\",\n"
    "       NULL \"EnderecoTransportadora\", NULL \"DescDeducoesConstrucao\",\n"
    "       " NFSE_VALOR("IT.PIS") " \"Pis\", " NFSE_VALOR("IT.COFINS") " \"Cofins\", " NFSE_VALOR("IT.CSLL") " \"Csll\",\n"
    "       " NFSE_VALOR("IT.IRRF") " \"Irrf\", " NFSE_VALOR("IT.INSS") " \"Inss\",\n"
    "       0 \"TotalDeducoesConstrucao\", 'True' \"TributadoNoMunicipio\",\n"
    "       CAST(:DADOS_IMPRESSAO AS varchar) \"DADOSIMPRESSAO\", N.ID_NOTA_FISCAL \"idIntegracao\",\n"
    "       N.ID_NOTA_FISCAL\n" NFSE_ORIGEM
    "   AND UPPER(TRIM(E.CIDADE)) = CFG.MUNICIPIO";

// The note's titles for the own layout's invoice blocks, with their count.
constexpr const char* kSqlFatura =
    "SELECT /*PRG #8210*/ T.NUMERO_TITULO, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO,\n"
    "       " NFSE_VALOR("T.VALOR") " VALOR, COUNT(*) OVER () CONT\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA\n"
    " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO";

// The own layout's service lines in item order; the last column is not written.
constexpr const char* kSqlItensModeloProprio =
    "SELECT /*PRG #8210*/ TRIM_SCALE(I.QUANTIDADE)::text \"Quantidade\", I.DESCRICAO \"Descricao\",\n"
    "       NS.CODIGO_ATIVIDADE_SERVICO \"Codatividade\", " NFSE_VALOR("I.VALOR_UNITARIO") " \"ValorUnitario\",\n"
    "       " NFSE_VALOR("I.ALIQUOTA_PERCENTUAL_ISS") " \"Aliquota\", 'False' \"ImpostoRetido\"\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA\n"
    " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO";

// The field lines of the row with the server's own spelling of the all-lower-case identifiers:
// the data layer gives such names in capitals.
void CamposComNomes(const TContextoEDoc& contexto, TStringList& lista, const TDataSet& q,
                    std::initializer_list<const char*> minusculos) {
  const int inicio = lista.Count();
  contexto.linhasTX2(lista, q);
  for (int i = inicio; i < lista.Count(); ++i)
    for (const char* nome : minusculos) {
      const std::string maiusculo = UpperCase(nome) + "=";
      if (lista[i].rfind(maiusculo, 0) == 0) lista.Set(i, nome + lista[i].substr(maiusculo.size() - 1));
    }
}

}  // namespace

void TOperacoesNFSe::gerarNFSe(TNFe& nfse) {
  // 1.
  nfse.NFe.Clear();
  nfse.NFe.Add("INCLUIRRPS");
  const Variant id(static_cast<double>(nfse.id_nota));
  TQuery& parametros = contexto_.parametrosEmpresa();
  // 2.
  auto dados = Consulta(kSqlDadosImpressao, {{"ID_NOTA", id}});
  const Variant impressao = dados->IsEmpty() ? Variant() : dados->FieldByName("DADOSIMPRESSAO").Value();
  const TMunicipioLayoutProprio municipio = MunicipioLayoutProprio();
  if (!municipio.E(Texto(parametros, "CIDADE"))) {
    // 3.
    auto tags =
        Consulta(kSqlTags, {{"ID_NOTA", id}, {"DADOS_IMPRESSAO", impressao.IsNull() ? Variant(" ") : impressao}});
    if (!tags->IsEmpty()) CamposComNomes(contexto_, nfse.NFe, *tags, {"dadosimpressao"});
    contexto_.adicionaImpressoraTX2(nfse);
    gerarEmailTX2NFSe(nfse);
    nfse.NFe.Add("SALVARRPS");
  } else {
    // 4.1
    auto tags = Consulta(kSqlTagsModeloProprio, {{"ID_NOTA", id}, {"DADOS_IMPRESSAO", impressao}});
    if (!tags->IsEmpty()) CamposComNomes(contexto_, nfse.NFe, *tags, {"codigoseriert", "tppessoa"});
    contexto_.adicionaImpressoraTX2(nfse);
    nfse.NFe.Add("SALVARRPS");
    // 4.2 A single title gets no invoice block.
    auto faturas = Consulta(kSqlFatura, {{"ID_NOTA", id}});
    if (!faturas->IsEmpty() && Inteiro(*faturas, "CONT") > 1)
      for (faturas->First(); !faturas->Eof(); faturas->Next()) {
        nfse.NFe.Add("INCLUIRFATURA");
        nfse.NFe.Add("NumFatura=" + Texto(*faturas, "NUMERO_TITULO"));
        nfse.NFe.Add("VencimentoFatura=" + Texto(*faturas, "DATA_VENCIMENTO"));
        nfse.NFe.Add("ValorFatura=" + Texto(*faturas, "VALOR"));
        nfse.NFe.Add("SALVARFATURA");
      }
    // 4.3
    auto itens = Consulta(kSqlItensModeloProprio, {{"ID_NOTA", id}});
    for (itens->First(); !itens->Eof(); itens->Next()) {
      nfse.NFe.Add("INCLUIRSERVICO");
      contexto_.linhasTX2(nfse.NFe, *itens);
      nfse.NFe.Add("SALVARSERVICO");
    }
    // 4.4 Outside the RPS block, after the services.
    gerarEmailTX2NFSe(nfse);
  }
  // 5.
  contexto_.gravarTX2NFe(nfse);
}

void TOperacoesNFSe::gerarEmailTX2NFSe(TNFe& nfse) {
  // 1.
  const TEmailsNFe e = contexto_.buscarEmailsNFe(nfse.id_nota);
  const std::string destinatarios = StringReplace(e.Destinatarios, ",", ";");
  const std::string transportadora = StringReplace(e.Transportadora, ",", ";");
  const bool temDestinatarios = !Trim(destinatarios).empty();
  const bool temTransportadora = !Trim(transportadora).empty();
  // 2.
  if (temDestinatarios && temTransportadora) {
    nfse.NFe.Add("EmailDestinatario=" + destinatarios);
    nfse.NFe.Add("EmailCCo=" + transportadora);
  } else if (temDestinatarios || temTransportadora) {
    nfse.NFe.Add("EmailDestinatario=" + (temDestinatarios ? destinatarios : transportadora));
  } else {
    return;
  }
  // 3.
  nfse.NFe.Add("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : " + e.NumeroDocumento);
  nfse.NFe.Add("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}
