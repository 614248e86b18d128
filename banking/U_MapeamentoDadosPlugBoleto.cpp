#include "banking/U_MapeamentoDadosPlugBoleto.h"

#include "banking/FMXUtils.h"
#include "banking/UDeDadosParaJSON.h"
#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field.h"

#include <optional>

namespace {

constexpr int MaximoMensagens = 8;
constexpr int TamanhoMensagem = 70;

// A column the caller's titles lack reads 0, the default of a numeric slip field.
double ValorTitulo(const TDataSet& Titulos, const char* coluna) {
  const TField* f = Titulos.FindField(coluna);
  return f ? f->AsFloat() : 0;
}

// The first value a lookup of the title finds; nothing when the lookup fails, so the
// placeholder stays.
std::optional<std::string> Busca(const std::string& sql, double sequencialTitulo) {
  try {
    auto q = NovaConsulta(sql);
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(sequencialTitulo);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

void Substitui(std::string& texto, const std::string& marca, const std::optional<std::string>& valor) {
  if (valor && texto.find(marca) != std::string::npos) texto = StringReplace(texto, marca, *valor, rfReplaceAll);
}

// Parameters of Dados named like a column of Titulos take the current title's value, as a
// detail query bound to its master would.
void VinculaParametros(const TDataSet& Titulos, TQuery& Dados) {
  for (int i = 0; i < Dados.ParamCount(); ++i) {
    TParam& p = Dados.Params()[i];
    if (const TField* f = Titulos.FindField(p.Name)) p.SetValue(f->Value());
  }
}

}  // namespace

std::string ObservacaoBoletoPlugBoleto(const TDataSet& Titulos, TQuery& Dados) {
  Dados.Close();
  VinculaParametros(Titulos, Dados);
  Dados.Open();
  std::string texto = Dados.IsEmpty() ? std::string() : Dados.FieldByName("OBSERVACAO_BOLETO").AsString();
  if (Trim(texto).empty()) return texto;

  const double titulo = ValorTitulo(Titulos, "SEQUENCIAL_TITULO_RECEBER");
  if (texto.find("<numero nota>") != std::string::npos)
    Substitui(texto, "<numero nota>",
              Busca("SELECT N.NOTA_SAIDA FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                    "  JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                    " WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
                    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA",
                    titulo));
  if (texto.find("<numero pedido>") != std::string::npos)
    Substitui(texto, "<numero pedido>",
              Busca("SELECT P.NUMERO_PEDIDO FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                    "  JOIN NORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                    "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
                    " WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"
                    " ORDER BY N.SEQUENCIAL_NOTA_SAIDA",
                    titulo));
  if (texto.find("<codigo cliente>") != std::string::npos)
    Substitui(texto, "<codigo cliente>",
              Busca("SELECT CODIGO_CLIENTE FROM NORVA_FIN.TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                    titulo));
  if (texto.find("<codigo agente>") != std::string::npos)
    Substitui(texto, "<codigo agente>",
              Busca("SELECT CODIGO_REPRESENTANTE FROM NORVA_FIN.TITULO_RECEBER"
                    " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER",
                    titulo));

  const double abatimento = ValorTitulo(Titulos, "DESCONTO_ABATIMENTO");
  Substitui(texto, "<valor abatimento>",
            abatimento > 0
                ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) + " sobre o Valor do Título"
                : std::string());
  Substitui(texto, "<valor_multa>", FormatFloat("####0.00", ValorTitulo(Titulos, "VALOR_MULTA")));
  const TField* protesto = Titulos.FindField("DIAS_PROTESTO");
  const bool comProtesto = protesto && protesto->AsFloat() > 0;
  Substitui(texto, "<dias protesto>",
            comProtesto ? "Sujeito a Protesto após " + protesto->AsString() + " dias do Vencimento" : std::string());
  return texto;
}

std::vector<std::string> MensagensInstrucaoPlugBoleto(const std::string& Observacao) {
  std::vector<std::string> mensagens;
  if (Trim(Observacao).empty()) return mensagens;
  std::string texto = StringReplace(StringReplace(Observacao, "\r", ""), "\n", "");
  for (int i = 0; i < MaximoMensagens; ++i) {
    const int p = Pos(".", texto);
    if (p == 0) break;
    const std::string mensagem = TFMXUtils::RemoveAcento(LeftStr(Trim(Copy(texto, 1, p)), TamanhoMensagem));
    if (!mensagem.empty()) mensagens.push_back(mensagem);
    texto = Copy(texto, p + 1, Length(texto));
  }
  return mensagens;
}

nlohmann::ordered_json MontaJsonBoletosPlugBoleto(TDataSet& Titulos, TQuery& Dados) {
  auto boletos = nlohmann::ordered_json::array();
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
    nlohmann::ordered_json boleto = nlohmann::ordered_json::object();
    for (const TDeDadosParaJSON& entrada : ListaMapeamentoBoleto()) entrada.Coloca(boleto, Titulos);
    const auto mensagens = MensagensInstrucaoPlugBoleto(ObservacaoBoletoPlugBoleto(Titulos, Dados));
    for (std::size_t i = 0; i < mensagens.size(); ++i) {
      boleto[std::string("TituloMensagem0") + static_cast<char>('1' + i)] = mensagens[i];
    }
    boletos.push_back(std::move(boleto));
  }
  return boletos;
}

nlohmann::ordered_json MontaJsonImpressaoPlugBoleto(const TDataSet& Titulos, const std::vector<std::string>& Ids) {
  nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
  for (const TDeDadosParaJSON& entrada : ListaMapeamentoImpressao()) entrada.Coloca(corpo, Titulos);
  corpo["Boletos"] = Ids;
  return corpo;
}
