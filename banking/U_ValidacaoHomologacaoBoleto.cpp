/*
 * Builds one text key from a title's slip settings and either stores it sealed or compares it,
 * value by value, with the key stored earlier. ValidaHomologacaoBoleto drives the work: it empties
 * the divergence table, loads the account's row into the global HomologacaoBoleto, builds the key
 * and then branches on Homologado. The writing functions take the account, species and title from
 * that global record, not from parameters, so they make sense only between the load and the
 * clearing that ends a check. The outcome outlives the check in the database alone, where
 * ExisteDivergenciaHomologacao counts it.
 */
#include "banking/U_ValidacaoHomologacaoBoleto.h"

#include "core/module_query.h"
#include "core/sealing.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <vector>

// Shared by the load, store and compare functions below, so one check must end before the next
// begins.
THomologacaoBoleto HomologacaoBoleto;

namespace {

// Where a value of the key comes from: the slip row, the financial or the general
// parameters, or what the slip run worked out for the title.
enum class TFonte { Laser, ParametrosFinanceiro, Parametros, Observacao, PostoAgencia, DadosAgencia };

// One row describes one position of the key. A stored key holds values without names, so the order
// of the rows is what gives them meaning: moving, adding or removing a row under version 1 would
// make keys already stored compare against the wrong label or differ in count.
struct TCampoChave {
  TFonte fonte;
  const char* coluna;  // of the data set, for the first three sources
  // Goes to CAMPO_ALTERADO of the divergence row when the value at this position changes.
  const char* rotulo;
};

// Key version 1, in order. The six agency values come joined by "|" already.
constexpr TCampoChave CamposChave[QuantidadeCamposChaveHomologacao] = {
    {TFonte::Laser, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {TFonte::Laser, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {TFonte::Laser, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {TFonte::Laser, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {TFonte::Laser, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {TFonte::Laser, "TAXA_ADICIONAL", "Taxa Adicional"},
    {TFonte::Laser, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {TFonte::Laser, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {TFonte::Laser, "CARTEIRA", "Carteira"},
    {TFonte::Laser, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {TFonte::Laser, "ESPECIE_BOLETO", "Espécie Boleto"},
    {TFonte::Laser, "NOME_CEDENTE", "Nome Cedente"},
    {TFonte::Laser, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {TFonte::Laser, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {TFonte::Laser, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {TFonte::Laser, "USO_BANCO_COBRANCA", "Uso Banco"},
    {TFonte::Laser, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {TFonte::Laser, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {TFonte::Laser, "ACEITE_COBRANCA", "Aceite"},
    {TFonte::Laser, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {TFonte::Laser, "CODIGO_CEDENTE", "Código Cedente"},
    {TFonte::Laser, "DIGITO_CEDENTE", "Dígito Cedente"},
    {TFonte::Laser, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {TFonte::Laser, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {TFonte::Laser, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {TFonte::Laser, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {TFonte::Laser, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {TFonte::Laser, "TIPO_CONTA", "Tipo Conta"},
    {TFonte::Laser, "MULTA", "Multa"},
    {TFonte::Laser, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {TFonte::Laser, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {TFonte::Laser, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {TFonte::Laser, "CIP", "CIP"},
    {TFonte::Laser, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {TFonte::Laser, "DIAS_PROTESTO", "Dias Protesto"},
    {TFonte::Laser, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {TFonte::Laser, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {TFonte::Laser, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {TFonte::Laser, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {TFonte::Laser, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {TFonte::Laser, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {TFonte::ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {TFonte::Observacao, "", "Observação"},
    {TFonte::PostoAgencia, "", "Posto Agência"},
    {TFonte::Laser, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {TFonte::Laser, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {TFonte::DadosAgencia, "", "Agencia Default"},
    {TFonte::DadosAgencia, "", "Dígito Agência Default"},
    {TFonte::DadosAgencia, "", "Agência Correspondente"},
    {TFonte::DadosAgencia, "", "Dígito Agência Correspondente"},
    {TFonte::DadosAgencia, "", "Conta Correspondente"},
    {TFonte::DadosAgencia, "", "Dígito Conta Correspondente"},
    {TFonte::Parametros, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {TFonte::Laser, "NOSSO_NUMERO_INI", "Início Faixa"},
    {TFonte::Laser, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {TFonte::Laser, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {TFonte::Laser, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {TFonte::Laser, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};

// Taken from CamposChave at compile time, so that label i and value i cannot drift apart.
constexpr auto Rotulos = [] {
  std::array<const char*, QuantidadeCamposChaveHomologacao> r{};
  for (int i = 0; i < QuantidadeCamposChaveHomologacao; ++i) r[i] = CamposChave[i].rotulo;
  return r;
}();

// A data set that was not handed over gives an empty value instead of an error, which keeps the
// later positions of the key in place.
std::string Coluna(const TDataSet* dados, const char* coluna) {
  return dados ? dados->FieldByName(coluna).AsString() : std::string();
}

// Clears the check record however the check ends.
struct TLimpaAoSair {
  // Runs on the early returns and on exceptions too, so no title sees the record of the one before
  // it.
  ~TLimpaAoSair() { LimpaHomologacaoBoleto(); }
};

}  // namespace

const std::array<const char*, QuantidadeCamposChaveHomologacao>& RotulosChaveHomologacao() { return Rotulos; }

// Collects one value per row of CamposChave, except that the six agency rows, positions 46 to 51,
// share a single entry added at position 46. That makes 53 entries with 52 separators; the five
// separators inside V_DadosAgenciaBoleto bring them to 57, hence 58 positions. The caller must
// therefore keep those five separators even where the agency values are empty, or the key no
// longer has the count its labels expect.
std::string MontaChaveHomologacao(const TFonteHomologacaoBoleto& Fonte) {
  std::vector<std::string> valores;
  for (const TCampoChave& campo : CamposChave) {
    switch (campo.fonte) {
      case TFonte::Laser: valores.push_back(Coluna(Fonte.Laser, campo.coluna)); break;
      case TFonte::ParametrosFinanceiro: valores.push_back(Coluna(Fonte.ParametrosFinanceiro, campo.coluna)); break;
      case TFonte::Parametros: valores.push_back(Coluna(Fonte.Parametros, campo.coluna)); break;
      case TFonte::Observacao: valores.push_back(Fonte.V_ObservacaoBoleto); break;
      case TFonte::PostoAgencia: valores.push_back(Fonte.V_PostoAgencia); break;
      case TFonte::DadosAgencia:
        // the six values stand in the key as the slip run joined them
        if (&campo == &CamposChave[46]) valores.push_back(Fonte.V_DadosAgenciaBoleto);
        break;
    }
  }
  std::string chave;
  // An empty value still gets its separator: "A", "" and "B" become "A||B", so B stays at the
  // third position.
  for (std::size_t i = 0; i < valores.size(); ++i) chave += (i ? "|" : "") + valores[i];
  return chave;
}

void LimpaHomologacaoBoleto() { HomologacaoBoleto = THomologacaoBoleto{}; }

void LimpaDivergenciaHomologacao() {
  // There is no WHERE: rows go whatever account or title they came from, which lets
  // ExisteDivergenciaHomologacao count the whole table without a filter.
  auto q = NovaConsulta("DELETE FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO");
  NaTransacao(q->Database(), [&] { q->ExecSQL(); });
}

// Fills the global record from the first row found for the species and account. The two
// identifiers are copied from the arguments, as the query does not select them.
void CarregaHomologacaoBoleto(double IdEspecieCobranca, double SequencialContaCorrente) {
  auto q = NovaConsulta(
      "SELECT ID_HOMOLOGACAO_BOLETO, HOMOLOGADO, CHAVE_BOLETO, DATA_CHAVE_BOLETO, USUARIO_CHAVE_BOLETO,"
      "       VERSAO_CHAVE_BOLETO, CONTA_CORRENTE || '-' || DIGITO_CONTA_CORRENTE DESCRICAO_CONTA"
      "  FROM NORVA_FIN.HOMOLOGACAO_BOLETO"
      " WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE");
  q->ParamByName("ID_ESPECIE_COBRANCA").SetAsFloat(IdEspecieCobranca);
  q->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(SequencialContaCorrente);
  q->Open();
  // The record is left as it was, so the caller has to clear it beforehand to recognise a missing
  // row by an identifier of 0.
  if (q->IsEmpty()) return;
  THomologacaoBoleto& h = HomologacaoBoleto;
  h.Id_homologacao_boleto = q->FieldByName("ID_HOMOLOGACAO_BOLETO").AsFloat();
  h.Homologado = q->FieldByName("HOMOLOGADO").AsString();
  h.Chave_boleto = q->FieldByName("CHAVE_BOLETO").AsString();
  h.Data_chave_boleto = q->FieldByName("DATA_CHAVE_BOLETO").AsString();
  h.Usuario_chave_boleto = q->FieldByName("USUARIO_CHAVE_BOLETO").AsString();
  h.Versao_chave_boleto = q->FieldByName("VERSAO_CHAVE_BOLETO").AsString();
  h.Descricao_conta = q->FieldByName("DESCRICAO_CONTA").AsString();
  h.Id_especie_cobranca = IdEspecieCobranca;
  h.sequencial_conta_corrente = SequencialContaCorrente;
}

void ValidaHomologacaoBoleto(const TFonteHomologacaoBoleto& Fonte) {
  // Declared before the first return so that its destructor covers each way out of the function.
  TLimpaAoSair limpa;
  // Leaves before the database is touched when there is no title to check.
  if (!Fonte.Laser || Fonte.Laser->IsEmpty()) return;
  LimpaDivergenciaHomologacao();
  // Needed before the load, which writes nothing when it finds no row; a leftover identifier would
  // pass for this account's.
  LimpaHomologacaoBoleto();

  const TDataSet& laser = *Fonte.Laser;
  const TField& correspondente = laser.FieldByName("SEQ_CONTA_CORRESPONDENTE");
  // The correspondent account wins when the slip has one. With a correspondent of 12 and a default
  // of 7 the row of account 12 is loaded; with a null correspondent, that of account 7.
  const double conta =
      correspondente.IsNull() ? laser.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsFloat() : correspondente.AsFloat();
  CarregaHomologacaoBoleto(laser.FieldByName("ID_ESPECIE_COBRANCA").AsFloat(), conta);
  THomologacaoBoleto& h = HomologacaoBoleto;
  // An account without a homologation row is neither stored, compared nor warned about.
  if (h.Id_homologacao_boleto == 0) return;

  // Set before the branch below, because both the history row and the divergence rows record it.
  h.Sequencial_titulo_receber = laser.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
  // A row that has no version yet counts as version 1, and GravaChaveHomologacao later writes that
  // number back.
  if (h.Versao_chave_boleto.empty() || h.Versao_chave_boleto == "0") h.Versao_chave_boleto = "1";
  // Only version 1 has a key layout here. Another version gives an empty key, for which
  // ComparaChaveHomologacao compares nothing.
  const std::string chave = h.Versao_chave_boleto == "1" ? MontaChaveHomologacao(Fonte) : std::string();
  const std::string selada = chave.empty() ? std::string() : CriptografaTexto('E', chave, "");

  // Both "" and "0" take the storing branch; other values mean the configuration was approved and
  // must match the stored key. The comparison gets the plain key, the storing branch the sealed
  // one.
  if (h.Homologado != "0" && !h.Homologado.empty()) {
    ComparaChaveHomologacao(chave);
  } else {
    // Stored ahead of the message, so the key does not wait for the user's answer, and a failed
    // write leaves by exception before the warning shows.
    GravaChaveHomologacao(selada);
    Application->MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.", MB_ICONWARNING | MB_OK);
  }
}

// Needs the record loaded and its title set. HOMOLOGADO is written only when it was empty: the
// first slip turns "" into '0', and later slips replace the key, date, user and version while
// leaving the state alone.
void GravaChaveHomologacao(const std::string& ChaveSelada) {
  const THomologacaoBoleto& h = HomologacaoBoleto;
  // Read once, so that the key's date and the history row's date are identical.
  const TDateTime agora = DataHoraServidor();
  const std::string usuario = Trim(UsuarioBanco());
  auto chave = NovaConsulta(
      "UPDATE NORVA_FIN.HOMOLOGACAO_BOLETO"
      "   SET CHAVE_BOLETO = :CHAVE_BOLETO, DATA_CHAVE_BOLETO = :DATA_CHAVE_BOLETO,"
      "       USUARIO_CHAVE_BOLETO = :USUARIO_CHAVE_BOLETO, VERSAO_CHAVE_BOLETO = :VERSAO_CHAVE_BOLETO" +
      std::string(h.Homologado.empty() ? ", HOMOLOGADO = '0'" : "") +
      " WHERE ID_HOMOLOGACAO_BOLETO = :ID_HOMOLOGACAO_BOLETO");
  chave->ParamByName("CHAVE_BOLETO").SetAsString(ChaveSelada);
  chave->ParamByName("DATA_CHAVE_BOLETO").SetAsDateTime(agora);
  chave->ParamByName("USUARIO_CHAVE_BOLETO").SetAsString(usuario);
  // Text that is not a number falls back to version 1.
  chave->ParamByName("VERSAO_CHAVE_BOLETO").SetAsInteger(StrToIntDef(Trim(h.Versao_chave_boleto), 1));
  chave->ParamByName("ID_HOMOLOGACAO_BOLETO").SetAsFloat(h.Id_homologacao_boleto);

  auto historico = NovaConsulta(
      "INSERT INTO NORVA_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE,"
      " ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"
      " VALUES (NORVA_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, 'B',"
      " :SEQUENCIAL_TITULO_RECEBER, :USUARIO, :DATA)");
  historico->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(h.sequencial_conta_corrente);
  historico->ParamByName("ID_ESPECIE_COBRANCA").SetAsFloat(h.Id_especie_cobranca);
  historico->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(h.Sequencial_titulo_receber);
  historico->ParamByName("USUARIO").SetAsString(usuario);
  historico->ParamByName("DATA").SetAsDateTime(agora);

  // Both statements share a transaction so that a new key cannot be kept without its history row,
  // nor the reverse.
  NaTransacao(chave->Database(), [&] {
    chave->ExecSQL();
    historico->ExecSQL();
  });
}

void ComparaChaveHomologacao(const std::string& Chave) {
  // An account that has no stored key skips the unsealing and is compared as an empty text.
  const std::string armazenada = HomologacaoBoleto.Chave_boleto.empty()
                                     ? std::string()
                                     : CriptografaTexto('D', HomologacaoBoleto.Chave_boleto, "");
  if (HomologacaoBoleto.Versao_chave_boleto == "1") ComparaCamposChave(armazenada, Chave);
}

// Compares by position. Equal counts are a precondition for that: with one value more or fewer,
// each later value would be held against a neighbour, so a difference in count is reported as a
// single divergence instead.
void ComparaCamposChave(const std::string& Armazenada, const std::string& Atual) {
  const std::vector<std::string> antigos = SeparaTexto(Armazenada, "|");
  const std::vector<std::string> novos = SeparaTexto(Atual, "|");
  if (antigos.size() != novos.size()) {
    // The recorded numbers are the separators, one less than the values: a key of 58 values is
    // recorded as 57.
    GravaDivergenciaHomologacao("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE",
                                std::to_string(static_cast<long>(antigos.size()) - 1),
                                std::to_string(static_cast<long>(novos.size()) - 1));
    Application->MessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!",
                            ".:: Erro ::.", MB_ICONWARNING | MB_OK);
    return;
  }
  // The cap keeps Rotulos[i] within its 58 labels. Positions beyond it, should both keys have
  // them, are not compared.
  const std::size_t quantidade = std::min<std::size_t>(antigos.size(), QuantidadeCamposChaveHomologacao);
  for (std::size_t i = 0; i < quantidade; ++i)
    if (antigos[i] != novos[i]) GravaDivergenciaHomologacao(Rotulos[i], antigos[i], novos[i]);
}

// Each call runs its own transaction, so divergences already written stay if a later one fails.
// CampoAlterado is a label from Rotulos or, for a differing count, the sentence describing it.
void GravaDivergenciaHomologacao(const std::string& CampoAlterado, const std::string& ValorAntigo,
                                 const std::string& ValorNovo) {
  const THomologacaoBoleto& h = HomologacaoBoleto;
  auto q = NovaConsulta(
      "INSERT INTO NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
      " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO)"
      " VALUES (:SEQUENCIAL_CONTA_CORRENTE, :ID_ESPECIE_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :CAMPO_ALTERADO,"
      " :VALOR_ANTIGO, :VALOR_NOVO)");
  q->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(h.sequencial_conta_corrente);
  q->ParamByName("ID_ESPECIE_COBRANCA").SetAsFloat(h.Id_especie_cobranca);
  q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(h.Sequencial_titulo_receber);
  q->ParamByName("CAMPO_ALTERADO").SetAsString(CampoAlterado);
  q->ParamByName("VALOR_ANTIGO").SetAsString(ValorAntigo);
  q->ParamByName("VALOR_NOVO").SetAsString(ValorNovo);
  NaTransacao(q->Database(), [&] { q->ExecSQL(); });
}

// Reads the table and not HomologacaoBoleto, so it can be asked after ValidaHomologacaoBoleto has
// cleared the record.
bool ExisteDivergenciaHomologacao() {
  auto q = NovaConsulta("SELECT COUNT(*) FROM NORVA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO");
  q->Open();
  return q->Fields(0).AsInteger() > 0;
}
