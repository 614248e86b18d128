// What a slip prints: the slip object filled from the title's slip row, the observation of the
// account or bank with its placeholders, and the standard instruction lines of the billing
// method.
#include "banking/U_EdocImpressaoBoleto.h"

#include "core/module_query.h"
#include "core/number_routines.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace {

std::string TextoNumero(double valor) { return FormatFloat("0", valor); }

// Rule of the portfolio printed on the slip.
std::string CarteiraBoleto(TQuery& q, int banco, const std::string& metodo) {
  const int registrada = static_cast<int>(q.FieldByName("COBRANCA_REGISTRADA").AsInteger());
  const int tipo = static_cast<int>(q.FieldByName("TIPO_COBRANCA_CARTEIRA").AsInteger());
  if (!q.FieldByName("CARTEIRA_IMPRESSAO").IsNull()) {
    if (banco == 741) return "19";
    if (banco == 399 && registrada == 1 && tipo == 0) return "CSB";
    if (banco == 399 && registrada == 0 && tipo == 0) return "CNR";
    return q.FieldByName("CARTEIRA_IMPRESSAO").AsString();
  }
  if (banco == 453) return "CS-46";
  if (banco == 422 && metodo == "METODO_H") return "02";
  if (banco == 399) return registrada == 1 ? "CSB" : "CNR";
  if (banco == 741) return "19";
  return q.FieldByName("CARTEIRA").AsString();
}

// A beneficiary code as a number with leading zeros; a code that is no number ends the run.
std::string CodigoComZeros(const TField& campo, const char* mascara) { return FormatFloat(mascara, campo.AsFloat()); }

}  // namespace

std::string TF_eDocImpressaoBoleto::DigitosComZeros14(const std::string& Texto) {
  std::string digitos = ApenasDigitos(Texto);
  if (digitos.empty()) return std::string(15, '0');
  const size_t primeiro = digitos.find_first_not_of('0');
  digitos = primeiro == std::string::npos ? "0" : digitos.substr(primeiro);
  return digitos.size() >= 14 ? digitos : std::string(14 - digitos.size(), '0') + digitos;
}

void TF_eDocImpressaoBoleto::AbreObservacao(const Variant& Banco, const Variant& Conta) {
  Q_Observacao_Banco.Close();
  Q_Observacao_Banco.ParamByName("BANCO").SetValue(Banco);
  Q_Observacao_Banco.ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(Conta);
  Q_Observacao_Banco.Open();
}

std::string TF_eDocImpressaoBoleto::SubstituiVariaveisObservacao(const std::string& Texto, TQuery& Linha, int Flag,
                                                                 int OpcaoValor) {
  std::string texto = Texto;
  const Variant titulo = Linha.FieldByName("SEQUENCIAL_TITULO_RECEBER").Value();
  // A step whose lookup or conversion fails leaves the text as it stood before it.
  const auto passo = [&](auto&& substitui) {
    const std::string antes = texto;
    try {
      substitui();
    } catch (const std::exception&) {
      texto = antes;
    }
  };
  const auto troca = [&](const char* marca, const std::string& valor) { texto = SubstituiTexto(texto, marca, valor); };
  const auto primeiro = [&](const char* sql) {
    auto q = NovaConsulta(sql);
    q->ParamByName("TITULO").SetValue(titulo);
    q->Open();
    return q->IsEmpty() || q->Fields(0).IsNull() ? std::string() : q->Fields(0).AsString();
  };
  const auto valor = [&](const char* coluna) { return FormatFloat("####0.00", Linha.FieldByName(coluna).AsFloat()); };
  const auto data = [&](const char* coluna) {
    const TField& campo = Linha.FieldByName(coluna);
    if (campo.IsNull() || Trim(campo.AsString()).empty()) return std::string();
    return FormatDateTime("dd/mm/yyyy", campo.AsDateTime());
  };

  passo([&] {
    if (Pos("<numero nota>", texto) > 0)
      troca("<numero nota>",
            primeiro("SELECT NS.NOTA_SAIDA FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                     " JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1"));
  });
  passo([&] {
    if (Pos("<numero pedido>", texto) > 0)
      troca("<numero pedido>",
            primeiro("SELECT P.NUMERO_PEDIDO FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                     " JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
                     " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO ORDER BY P.SEQUENCIAL_PEDIDO LIMIT 1"));
  });
  passo([&] {
    if (Pos("<codigo cliente>", texto) == 0 && Pos("<codigo agente>", texto) == 0) return;
    troca("<codigo cliente>", primeiro("SELECT CODIGO_CLIENTE FROM NORVA_FIN.TITULO_RECEBER"
                                       " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
    troca("<codigo agente>", primeiro("SELECT CODIGO_REPRESENTANTE FROM NORVA_FIN.TITULO_RECEBER"
                                      " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"));
  });
  if (Pos("<valor abatimento>", texto) > 0) {
    ObservacaoValorAbatimento = 1;
    const double abatimento = Linha.FieldByName("DESCONTO_ABATIMENTO").AsFloat();
    if (Flag != 1)
      troca("<valor abatimento>", FormatFloat(",0.00", abatimento));
    else
      troca("<valor abatimento>",
            abatimento > 0 && OpcaoValor == 0
                ? " Conceder Abatimento de R$" + FormatFloat(",0.00", abatimento) + " sobre o Valor do Título"
                : std::string());
  }
  passo([&] { troca("<valor_multa>", valor("VALOR_MULTA")); });
  if (Pos("<dias protesto>", texto) > 0) {
    ObservacaoDiasProtesto = 1;
    const double dias = Linha.FieldByName("DIAS_PROTESTO").AsFloat();
    if (Flag != 1)
      troca("<dias protesto>", FloatToStr(dias));
    else
      troca("<dias protesto>",
            dias > 0 ? "Sujeito a Protesto após " + FloatToStr(dias) + " dias do Vencimento" : std::string());
  }
  passo([&] {
    troca("<valor multa>", valor("VALOR_MULTA"));
    troca("<multa>", valor("MULTA"));
    troca("<percentual multa>", valor("MULTA"));
  });
  passo([&] {
    troca("<valor mora diaria>", valor("MORA_DIARIA"));
    troca("<percentual mora diaria>", valor("PERCENTUAL_MORA_DIARIA"));
  });
  passo([&] {
    troca("<valor desconto>", valor("VALOR_DESCONTO"));
    troca("<percentual desconto>", valor("DESCONTO"));
  });
  passo([&] { troca("<data desconto>", data("DATA_DESCONTO")); });
  passo([&] { troca("<data protesto>", data("DATA_PROTESTO")); });
  return texto;
}

void TF_eDocImpressaoBoleto::PreencheBoleto(int OpcaoValor) {
  TQuery& q = Q_Impressao_Boleto_Laser;
  const auto campo = [&](const char* nome) -> const TField& { return q.FieldByName(nome); };
  const auto texto = [&](const char* nome) { return q.FieldByName(nome).AsString(); };
  const auto inteiro = [&](const char* nome) { return static_cast<int>(q.FieldByName(nome).AsInteger()); };
  const auto cedente = [&](const char* nome) {
    return Q_DadosCedente.IsEmpty() ? std::string() : Q_DadosCedente.FieldByName(nome).AsString();
  };
  const int banco = static_cast<int>(Codigo_Banco);
  const std::string correspondente =
      Banco_Correspondente.IsNull() ? std::string() : TextoNumero(Banco_Correspondente.AsFloat());
  ObservacaoBoleto.clear();
  ObservacaoValorAbatimento = 0;
  ObservacaoDiasProtesto = 0;
  V_ObservacaoBoleto.clear();
  V_PostoAgencia.clear();
  V_DadosAgenciaBoleto.clear();
  // Each title starts from the start values: nothing of the previous title's payer,
  // guarantor or contract is left on this one.
  gbBoleto = TgbTitulo{};
  TgbTitulo& b = gbBoleto;
  TgbContaBancaria& conta = b.Cedente.ContaBancaria;

  if (!campo("LOCAL_PAGAMENTO").IsNull())
    b.LocalPagamento = texto("LOCAL_PAGAMENTO");
  else if (banco == 341)
    b.LocalPagamento = "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ";
  else
    b.LocalPagamento = texto("CIDADE");
  b.Cedente.LinhaDigitavelRecibPagador = texto("LINHA_DIGITAVEL_RECIB_PAGADOR");
  b.DataVencimento = campo("DATA_VENCIMENTO").AsDateTime();
  b.DataJuliana = texto("VENCIMENTO_JULIANO");
  b.Parcela = texto("PARCELA");
  b.TipoIdentificadorBoleto = inteiro("TIPO_IDENTIFICADOR_BOLETO");
  b.CobrancaRegistrada = inteiro("COBRANCA_REGISTRADA");
  conta.Banco.Codigo = banco == 107 || banco == 741 ? "237" : TextoNumero(campo("CODIGO_BANCO").AsFloat());
  b.Cedente.Nome = !Trim(texto("NOME_CEDENTE")).empty() ? texto("NOME_CEDENTE") : cedente("CEDENTE");
  if (banco == 604) b.Cedente.Nome = texto("NOME_BENEFICIARIO");
  if (inteiro("IMPRIME_ENDERECO_CEDENTE") == 1) b.Cedente.EnderecoCedente = texto("ENDERECO_CEDENTE");
  b.Cedente.IdentificacaoEmpresa = texto("IDENTIFICACAO_EMPRESA_COBRANCA");
  b.Cedente.CodigoEmpresaBanco = texto("CODIGO_EMPRESA_BANCO");
  if (banco == 707)
    b.Cedente.CodigoCedente = CodigoComZeros(campo("CODIGO_CEDENTE_DAYCOVAL"), "000000000");
  else if (banco == 33 && Length(texto("CODIGO_CEDENTE")) <= 7)
    b.Cedente.CodigoCedente = CodigoComZeros(campo("CODIGO_CEDENTE"), "0000000");
  else
    b.Cedente.CodigoCedente = CodigoComZeros(campo("CODIGO_CEDENTE"), "000000000");
  b.Cedente.DigitoCodigoCedente = banco == 707 ? texto("DIGITO_CEDENTE_DAYCOVAL") : texto("DIGITO_CEDENTE");
  b.Cedente.CodigoConvenio = banco == 707 || banco == 224 ? texto("OPERACAO_DAYCOVAL") : texto("CODIGO_EMPRESA_BANCO");
  if (banco == 246 || banco == 643) b.Cedente.CodigoConvenio = texto("CODIGO_CONVENIO_PAGAMENTO");
  b.Cedente.Cedente7posicoes = banco == 104 && Length(texto("CODIGO_CEDENTE")) == 7;
  conta.NumeroConta = texto("CONTA_CORRENTE_DEFAULT");
  conta.DigitoConta = texto("DIGITO_CONTA_CORRENTE_DEFAULT");
  conta.TipoConta = texto("TIPO_CONTA");
  conta.BancoCorrespondente = correspondente;
  conta.UsoBanco = texto("USO_BANCO_COBRANCA");
  conta.CIP = texto("CIP");
  conta.ImprimirDigitoBoleto = inteiro("IMPRIME_DIGITO_VERIFICADOR");
  conta.NossoNumeroRegraPadrao = inteiro("NOSSO_NUMERO_REGRA_PADRAO");
  conta.BoletoResponsabilidade = campo("BOLETO_RESPONSABILIDADE").IsNull() ? "B" : texto("BOLETO_RESPONSABILIDADE");
  b.AceiteDocumento = texto("ACEITE_COBRANCA") == "S" ? "adSim" : "adNao";
  if (banco == 453) {
    const std::string identificacao = texto("IDENTIFICACAO_EMPRESA_COBRANCA");
    conta.TipoContrato = Copy(identificacao, 5, 2);
    conta.NumeroContrato = Copy(identificacao, 7, 7);
    conta.DigitoContrato = Copy(identificacao, 14, 1);
  }
  if (correspondente == "320") {
    b.Cedente.RazaoSocial = cedente("CEDENTE");
    b.Cedente.NumeroCPFCGC = DigitosComZeros15(cedente("CGC"));
    b.Cedente.Endereco.Rua = cedente("ENDERECO");
    b.Cedente.Endereco.CEP = Copy(cedente("CEP"), 1, 8);
    b.Cedente.Endereco.Bairro = cedente("BAIRRO");
    b.Cedente.Endereco.Cidade = cedente("CIDADE");
    b.Cedente.Endereco.Estado = Copy(cedente("UF"), 1, 2);
  }
  if (conta.Banco.Codigo == "399" && inteiro("COBRANCA_REGISTRADA") == 0) {
    b.Cedente.Endereco.Rua = texto("ENDERECO_CEDENTE");
    b.Cedente.Endereco.Complemento = texto("COMPLEMENTO_CEDENTE");
  }
  if (!Q_AgenciaBoleto.IsEmpty()) {
    const auto agencia = [&](const char* nome) { return Q_AgenciaBoleto.FieldByName(nome).AsString(); };
    conta.CodigoAgencia = agencia("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = agencia("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = agencia("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = agencia("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = agencia("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = agencia("POSTO_AGENCIA");
    V_PostoAgencia = conta.PostoAgencia;
    V_DadosAgenciaBoleto = conta.CodigoAgencia + "|" + conta.DigitoAgencia + "|" + conta.CodigoAgenciaCorrespondente +
                           "|" + conta.DigitoAgenciaCorrespondente + "|" + conta.NumeroContaCorrespondente + "|" +
                           conta.DigitoContaCorrespondente;
  }
  Q_AgenciaBoleto.Close();
  b.DataDocumento = campo("DATA_EMISSAO").AsDateTime();
  b.NumeroDocumento = NomeArquivoValido(texto("NUMERO_TITULO"));
  b.DataProcessamento = Now();
  b.NossoNumero = NumeroBoletoTitulo;
  b.Carteira = CarteiraBoleto(q, banco, Metodo_Faturamento);
  b.ValorDocumento = campo("VALOR").AsFloat();
  if (OpcaoValor != 2) {
    if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" || Metodo_Faturamento == "METODO_E") {
      b.ValorAbatimento = campo("VALOR_DESCONTO").AsFloat();
      if (Metodo_Faturamento == "METODO_E") b.DataAbatimento = campo("DATA_DESCONTO").AsDateTime();
    } else {
      b.DataDesconto = campo("DATA_DESCONTO").AsDateTime();
      b.ValorDesconto = campo("VALOR_DESCONTO").AsFloat();
    }
    // Money on the slip is a currency of four decimals.
    b.ValorMoraJuros = Calculo_Mora == "METODO_C"
                           ? ArredondaValor(4, campo("VALOR").AsFloat() * campo("MORA_DIARIA").AsFloat() / 100)
                           : campo("MORA_DIARIA").AsFloat();
  }
  b.GeraObsevacaoPadraoVariaveis = 0;
  b.Instrucoes.clear();
  AbreObservacao(correspondente.empty() ? Variant(Codigo_Banco) : Variant(Banco_Correspondente.AsFloat()),
                 campo("SEQ_CONTA_CORRENTE_DEFAULT").Value());
  if (!Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull()) {
    if (correspondente != "320") b.Instrucoes.push_back("  ");
    V_ObservacaoBoleto = Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString();
    const int flag = static_cast<int>(Q_Observacao_Banco.FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger());
    b.GeraObsevacaoPadraoVariaveis = flag;
    ObservacaoBoleto = SubstituiVariaveisObservacao(Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").AsString(), q,
                                                    flag, OpcaoValor);
    b.Instrucoes.push_back(ObservacaoBoleto);
  }
  const bool temObservacao =
      !Q_Observacao_Banco.IsEmpty() && !Q_Observacao_Banco.FieldByName("OBSERVACAO_BOLETO").IsNull();
  Q_Observacao_Banco.Close();
  const std::string especie = Trim(texto("ESPECIE_BOLETO"));
  if (especie == "DM")
    b.EspecieDocumento = "edDuplicataMercantil";
  else if (especie == "DMI")
    b.EspecieDocumento = "edDuplicataMercantialIndicacao";
  b.Sacado.Nome = texto("NOME_CLIENTE");
  if (texto("TIPO_INSCRICAO") == "F") {
    b.Sacado.TipoInscricao = "tiPessoaFisica";
    b.Sacado.NumeroCPFCGC = texto("CNPJ_CLIENTE");
  } else {
    b.Sacado.TipoInscricao = "tiPessoaJuridica";
    b.Sacado.NumeroCPFCGC = DigitosComZeros15(texto("CNPJ_CLIENTE"));
  }
  b.Sacado.Endereco.Rua = texto("ENDERECO");
  b.Sacado.Endereco.CEP = Copy(texto("CEP"), 1, 8);
  b.Sacado.Endereco.Bairro = texto("BAIRRO");
  b.Sacado.Endereco.Cidade = texto("CIDADE");
  b.Sacado.Endereco.Estado = Copy(texto("UF"), 1, 2);
  const bool abatimentoNoBoleto =
      !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1;
  b.DescontoAbatimento =
      abatimentoNoBoleto && ObservacaoValorAbatimento == 0 ? campo("DESCONTO_ABATIMENTO").AsFloat() : 0;
  if (!Banco_Correspondente.IsNull() || inteiro("IMPRIME_SACADOR_AVALISTA") == 1) {
    b.SacadoAvalista.Nome = texto("SACADOR_AVALISTA");
    b.SacadoAvalista.NumeroCPFCGC = DigitosComZeros14(texto("SACADOR_AVALISTA_CNPJ"));
  }
  if (!Q_ParametrosFinanceiro.IsEmpty())
    b.ImprimeComprovanteEntrega =
        Q_ParametrosFinanceiro.FieldByName("IMPRIME_COMPROVANTE_ENTREGA").AsInteger() == 1 ? "aSim" : "aNao";

  // The standard instruction lines of the billing method.
  const double valor = campo("VALOR").AsFloat();
  const std::string multa = FloatToStr(campo("MULTA").AsFloat());
  if (Metodo_Faturamento == "METODO_B" && inteiro("EMPRESA_LOCAL") == 1) {
    b.Instrucoes.push_back("  ");
    b.Instrucoes.push_back(valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                       : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
    b.Instrucoes.push_back("  ");
    b.Instrucoes.push_back("C.N.P.J./CEDENTE - " + cedente("CGC"));
    b.Instrucoes.push_back("  ");
    if (!temObservacao) b.Instrucoes.insert(b.Instrucoes.end(), {"  ", "  "});
    b.Instrucoes.push_back("(" + texto("CODIGO_CLIENTE_REPRESENTANTE") +
                           ") (NF: " + TextoNumero(campo("NOTA_SAIDA").AsFloat()) + ")");
  } else if (Metodo_Faturamento == "METODO_E" && !temObservacao) {
    if (banco == 453) {
      b.EspecieDocumento = "edFatura";
      if (OpcaoValor != 2) b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
      b.Instrucoes.push_back("Sujeito a protesto apos 05 dias do vencimento");
    } else if (correspondente != "320") {
      b.EspecieDocumento = "edFatura";
      if (banco != 1) {
        if (OpcaoValor != 2) b.Instrucoes.push_back("Apos o vencimento cobrar " + multa + "%");
        b.Instrucoes.push_back("***Ordem de pagamento nao quita o boleto***");
        if (ObservacaoDiasProtesto == 0) b.Instrucoes.push_back("Sujeito a protesto apos 03 dias do vencimento");
      }
    }
  } else if (Metodo_Faturamento == "METODO_H" && banco == 107) {
    b.EspecieDocumento = "edFatura";
    if (OpcaoValor != 2)
      b.Instrucoes.push_back("Após o vencimento cobrar R$" + FormatFloat(",0.00", valor * campo("MULTA").AsFloat()) +
                             " diários, referentes a mora.");
    b.Instrucoes.push_back("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  if (OpcaoValor == 2) {
    b.Instrucoes.push_back("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    b.Instrucoes.push_back("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }
}
