// Test-build probe of the slip homologation check: the demo Bradesco title is checked against
// its homologated account, whose own observation replaced the bank's text it was homologated
// with, and the divergence report opens in the preview. The demo cannot carry a sealed key (the
// sealing key belongs to the installation), so the key as homologated is stored here first.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "banking/U_Rel_DivergenciaHomologacao.h"
#include "banking/U_ValidacaoHomologacaoBoleto.h"
#include "core/module_query.h"
#include "core/sealing.h"

namespace {

// Columns of the slip row the demo tables do not hold yet.
constexpr const char* ColunasVazias[] = {
    "IMPRESSAO_VENCIMENTO_FAT",
    "COMPLEMENTO_CEDENTE",
    "VALOR_MINIMO_BOLETO",
    "TAXA_ADICIONAL",
    "PERCENTUAL_MORA_DIARIA",
    "LOCAL_PAGAMENTO",
    "CARTEIRA_IMPRESSAO",
    "ESPECIE_BOLETO",
    "IMPRIME_ENDERECO_CEDENTE",
    "ENDERECO_CEDENTE",
    "IMPRIME_SACADOR_AVALISTA",
    "USO_BANCO_COBRANCA",
    "IMPRIME_DIGITO_VERIFICADOR",
    "NOSSO_NUMERO_REGRA_PADRAO",
    "ACEITE_COBRANCA",
    "CODIGO_CEDENTE_FORMATADO",
    "DIGITO_CEDENTE",
    "CODIGO_EMPRESA_BANCO",
    "IDENTIFICACAO_EMPRESA_COBRANCA",
    "TIPO_CONTA",
    "TIPO_IDENTIFICADOR_BOLETO",
    "COBRANCA_REGISTRADA",
    "TIPO_COBRANCA_CARTEIRA",
    "CIP",
    "BOLETO_RESPONSABILIDADE",
    "DIAS_PROTESTO",
    "CODIGO_CONVENIO_PAGAMENTO",
    "LINHA_DIGITAVEL_RECIB_PAGADOR",
    "OPERACAO_DAYCOVAL",
    "CODIGO_CEDENTE_DAYCOVAL",
    "DIGITO_CEDENTE_DAYCOVAL",
    "NOME_BENEFICIARIO",
    "BANCO_CORRESPONDENTE",
    "PREFIXO_BOLETO",
};

// Runs a query and returns the first field of its first row as text. No rows gives an empty
// string, so a caller cannot tell a missing row from an empty field.
std::string Valor(const std::string& sql) {
  auto q = NovaConsulta(sql);
  q->Open();
  return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

}  // namespace

extern "C" RECV_EXPORT void RecvSonda_DivergenciaHomologacao(void*, bool) {
  ExecutaExportacao([] {
    std::string vazias;
    // Each name becomes a null column under that alias, such as ", CAST(NULL AS VARCHAR(1)) CIP".
    // The leading comma lets the list follow C.FLAG_MENSAGEM directly.
    for (const char* coluna : ColunasVazias) vazias += ", CAST(NULL AS VARCHAR(1)) " + std::string(coluna);
    // The title reaches its account through its own SEQUENCIAL_CONTA_CORRENTE, while the queries
    // below fix account 51002, so the two agree only while title 51002 points to account 51002. A
    // title without a matching ESPECIE_COBRANCA still comes back, thanks to the left join.
    auto laser = NovaConsulta(
        "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.ID_ESPECIE_COBRANCA, T.MULTA, B.NUMERO_DOCUMENTO_BOLETO,"
        "       E.NAO_EMITE_BOLETO_FATURAMENTO, C.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,"
        "       C.SEQ_CONTA_CORRESPONDENTE, C.NOME NOME_CEDENTE, C.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,"
        "       C.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT, C.CARTEIRA, C.CODIGO_CEDENTE, C.NOSSO_NUMERO_INI,"
        "       C.NOSSO_NUMERO_FIM, C.QUANTIDADE_RESTA_MSG, C.FLAG_MENSAGEM" +
        vazias +
        "  FROM NORVA_FIN.TITULO_RECEBER T"
        "  JOIN NORVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
        "  JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"
        "  LEFT JOIN NORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = 51002");
    laser->Open();

    TFonteHomologacaoBoleto fonte;
    // A plain pointer to the open query: laser has to outlive fonte and the copy made of it below.
    fonte.Laser = laser.get();
    // The account's text is taken only when its flag is 1; any other value, null included, falls
    // to the bank's text.
    fonte.V_ObservacaoBoleto = Valor(
        "SELECT CASE WHEN C.UTILIZA_OBSERVACAO_BOLETO = 1 THEN C.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END"
        "  FROM NORVA_FIN.CONTA_CORRENTE C JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = 51002");
    fonte.V_PostoAgencia = Valor(
        "SELECT A.POSTO_AGENCIA FROM NORVA_FIN.CONTA_CORRENTE C"
        "  JOIN NORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = 51002");
    // The quoted bars are data, not concatenation: agency 1234 with digit 5 gives "1234|5||||",
    // six fields with the last four empty.
    fonte.V_DadosAgenciaBoleto = Valor(
        "SELECT A.CODIGO_AGENCIA || '|' || A.DIGITO_AGENCIA || '||||' FROM NORVA_FIN.CONTA_CORRENTE C"
        "  JOIN NORVA_FIN.AGENCIA A ON A.CODIGO_BANCO = C.CODIGO_BANCO AND A.CODIGO_AGENCIA = C.CODIGO_AGENCIA"
        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = 51002");

    // Starts at FROM so that both the key lookup and the update's subquery can put their own
    // column before it.
    const std::string homologacao =
        " FROM NORVA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 51002"
        " AND ID_ESPECIE_COBRANCA = (SELECT ID_ESPECIE_COBRANCA FROM NORVA_FIN.TITULO_RECEBER"
        " WHERE SEQUENCIAL_TITULO_RECEBER = 51002)";
    // A key already stored is kept, so later runs skip this block. With no homologation row the
    // block runs too, but the update then matches nothing.
    if (Valor("SELECT CHAVE_BOLETO" + homologacao).empty()) {
      // The copy differs from fonte only in the observation and reads the same title row.
      TFonteHomologacaoBoleto homologada = fonte;
      homologada.V_ObservacaoBoleto = Valor("SELECT OBSERVACAO_BOLETO FROM NORVA_FIN.BANCO WHERE CODIGO_BANCO = 237");
      auto grava = NovaConsulta(
          "UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE WHERE ID_HOMOLOGACAO_BOLETO = "
          "(SELECT ID_HOMOLOGACAO_BOLETO" +
          homologacao + ")");
      // Built from the copy: a key made from fonte would already hold the account's text, and the
      // observation would no longer differ.
      grava->ParamByName("CHAVE").SetAsString(CriptografaTexto('E', MontaChaveHomologacao(homologada), ""));
      grava->ExecSQL();
    }

    // Must run before ExisteDivergenciaHomologacao, which takes no argument and so depends on what
    // this check left behind. Without a divergence the probe ends with no report.
    ValidaHomologacaoBoleto(fonte);
    if (!ExisteDivergenciaHomologacao()) return;
    ComponentPtr<TF_Rel_DivergenciaHomologacao> relatorio = MakeComponent<TF_Rel_DivergenciaHomologacao>(nullptr);
    relatorio->Pr_ImprimeDivergenciaHomologacao();
  });
}
