#include "banking/U_EdocImpressaoBoleto.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/pdf_routines.h"
#include "core/session_routines.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Digitos(const std::string& texto) {
  std::string r;
  for (char c : texto)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

}  // namespace

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(TComponent* AOwner) : TFilter(AOwner) {
  SetName("F_eDocImpressaoBoleto");
  SetCaption("Detalhe Nota Faturada");
  ReiniciaAvisoNotificacao();
  MontaDuplicata();
  MontaConsultas();
}

std::string TF_eDocImpressaoBoleto::GeraNossoNumero(double SequencialTitulo) {
  GravaConfirmado(BaseModulo(), [&] {
    auto bloco = NovaConsulta("BEGIN norva_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber); END;");
    bloco->ParamByName("p_sequencial_titulo_receber").SetAsFloat(SequencialTitulo);
    bloco->ExecSQL();
  });
  const Variant numero = BuscaCampo("NORVA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO", "sequencial_titulo_receber", "",
                                    Variant(SequencialTitulo));
  NumeroBoletoTitulo = numero.IsNull() ? std::string() : numero.AsString();
  return NumeroBoletoTitulo;
}

void TF_eDocImpressaoBoleto::GravaBoletoGerado(double SequencialTitulo, const std::string& Arquivo,
                                               const std::string& Origem, double Valor,
                                               const std::vector<std::string>& LinhasInstrucao,
                                               const std::string& MensagemCompleta, const std::string& LinhaDigitavel) {
  std::ifstream arquivo(Arquivo, std::ios::binary);
  if (!arquivo) throw Exception("Arquivo do boleto não encontrado: " + Arquivo);
  std::ostringstream bytes;
  bytes << arquivo.rdbuf();
  TDatabase& base = BaseModulo();
  const bool propria = !base.InTransaction();
  if (propria) base.StartTransaction();
  try {
    std::string colunas, valores;
    for (int i = 1; i <= 8; ++i) {
      colunas += ", LINHA_INSTRUCAO_" + std::to_string(i);
      valores += ", :LINHA_INSTRUCAO_" + std::to_string(i);
    }
    auto insere = NovaConsulta(
        "INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"
        " NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO" +
        colunas +
        ", MENSAGEM_COMPLETA, JUSTIFICATIVA) VALUES (NORVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL,"
        " :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO, :BOLETO_IMPRESSO, :USUARIO_CRIACAO, SYSDATE, :ORIGEM,"
        " :VALOR_BOLETO" +
        valores + ", :MENSAGEM_COMPLETA, :JUSTIFICATIVA)");
    insere->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    insere->ParamByName("NOME_ARQUIVO").SetAsString(std::filesystem::path(Arquivo).filename().string());
    insere->ParamByName("BOLETO_IMPRESSO").SetAsBlob(bytes.str());
    insere->ParamByName("USUARIO_CRIACAO").SetAsString(Trim(UsuarioBanco()));
    insere->ParamByName("ORIGEM").SetAsString(Origem);
    insere->ParamByName("VALOR_BOLETO").SetAsFloat(Valor);
    for (int i = 1; i <= 8; ++i)
      insere->ParamByName("LINHA_INSTRUCAO_" + std::to_string(i))
          .SetAsString(i <= static_cast<int>(LinhasInstrucao.size()) ? LinhasInstrucao[i - 1] : std::string());
    insere->ParamByName("MENSAGEM_COMPLETA").SetAsString(MensagemCompleta);
    insere->ParamByName("JUSTIFICATIVA").SetAsString("");
    insere->ExecSQL();
    auto linha = NovaConsulta(
        "UPDATE NORVA_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
    linha->ParamByName("LINHA").SetAsString(LinhaDigitavel);
    linha->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    linha->ExecSQL();
    if (propria) base.Commit();
  } catch (...) {
    if (propria && base.InTransaction()) base.Rollback();
    throw;
  }
}

std::string TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    auto q = NovaConsulta(
        "SELECT BOLETO_IMPRESSO, NOME_ARQUIVO FROM NORVA_FIN.TITULO_RECEBER_BOLETO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
        " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC");
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
    q->Open();
    if (q->IsEmpty()) return {};
    std::string nome = Trim(q->FieldByName("NOME_ARQUIVO").AsString());
    if (nome.empty())
      nome =
          "Tit" + FormatFloat("0", SequencialTitulo) + Digitos(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now())) + ".pdf";
    const std::filesystem::path caminho = std::filesystem::temp_directory_path() / nome;
    std::ofstream saida(caminho, std::ios::binary | std::ios::trunc);
    saida << q->FieldByName("BOLETO_IMPRESSO").AsString();
    if (!saida) return {};
    return caminho.string();
  } catch (...) {
    return {};
  }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const TStringList& Boletos) {
  try {
    const Variant modo = BuscaCampo("NORVA_RH.FUNCIONARIO", "MODO_EMISSAO_DOCUMENTO_EDOC", "TRIM(USERNAME)", "",
                                    Variant(Trim(UsuarioBanco())));
    const std::string mesclado = MesclaPDF(Boletos, "Merge.pdf");
    const bool visualiza = !modo.IsNull() && Trim(modo.AsString()) == "V";
    return visualiza ? AbreArquivo(mesclado) : ImprimeArquivo(mesclado);
  } catch (...) {
    return false;
  }
}

std::vector<std::string> TF_eDocImpressaoBoleto::LinhasInstrucao(const std::string& Observacao,
                                                                 const std::vector<std::string>& Instrucoes) {
  // Cut at 70 characters (an accented letter counts as one).
  const auto corta = [](const std::string& texto) { return Copy(texto, 1, 70); };
  std::vector<std::string> linhas(8);
  if (Trim(Observacao).empty()) {
    for (size_t i = 0; i < 8 && i < Instrucoes.size(); ++i) linhas[i] = corta(Instrucoes[i]);
    return linhas;
  }
  std::string resto;
  for (char c : Observacao)
    if (c != '\r' && c != '\n') resto += c;
  for (std::string& linha : linhas) {
    const size_t ponto = resto.find('.');
    if (ponto == std::string::npos) continue;
    linha = corta(Trim(resto.substr(0, ponto + 1)));
    resto.erase(0, ponto + 1);
  }
  return linhas;
}
