#pragma once
// The slip of a receivable title, in place of the outside slip pack: per bank it forms the
// free field from the beneficiary's data and the nosso número, then the 44-digit bar code and
// the 47-digit digitable line by the FEBRABAN rules. Banks with a layout: 1, 33, 104, 237,
// 341, 756; any other ends with "Leiaute de boleto não disponível para o banco N.".
#include "platform/base/datetime.h"
#include "platform/report/document.h"

#include <string>
#include <vector>

// Days from 07/10/1997 to the due date; from 22/02/2025 on the count starts again at 1000.
int FatorVencimento(TDateTime Vencimento);

struct TgbEndereco {
  std::string Rua{}, Complemento{}, CEP{}, Bairro{}, Cidade{}, Estado{};
};

struct TgbBanco {
  std::string Codigo{};
};

struct TgbContaBancaria {
  TgbBanco Banco{};
  std::string CodigoAgencia{}, DigitoAgencia{};  // branch digits, without check digit
  std::string NumeroConta{}, DigitoConta{}, TipoConta{};
  std::string BancoCorrespondente{};
  std::string CodigoAgenciaCorrespondente{}, DigitoAgenciaCorrespondente{};
  std::string NumeroContaCorrespondente{}, DigitoContaCorrespondente{};
  std::string PostoAgencia{};
  std::string UsoBanco{}, CIP{};
  int ImprimirDigitoBoleto = 0;
  int NossoNumeroRegraPadrao = 0;
  std::string BoletoResponsabilidade{};
  std::string TipoContrato{}, NumeroContrato{}, DigitoContrato{};
};

// The beneficiary. The free field takes its code from CodigoCedente (Santander, Caixa, Sicoob).
struct TgbCedente {
  std::string TipoInscricao = "tiPessoaFisica";
  std::string Nome{}, RazaoSocial{}, NumeroCPFCGC{};
  std::string EnderecoCedente{};
  TgbEndereco Endereco{};
  std::string LinhaDigitavelRecibPagador{};
  std::string IdentificacaoEmpresa{}, CodigoEmpresaBanco{};
  std::string CodigoCedente{}, DigitoCodigoCedente{}, CodigoConvenio{};
  bool Cedente7posicoes = false;
  TgbContaBancaria ContaBancaria{};
};

struct TgbSacado {
  std::string TipoInscricao = "tiPessoaFisica";
  std::string Nome{}, NumeroCPFCGC{};
  TgbEndereco Endereco{};
};

// Starts from the values the run relies on where it sets nothing itself.
class TgbTitulo {
public:
  std::string TipoOcorrencia = "toRemessaRegistrar";
  std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
  TgbCedente Cedente{};
  TgbSacado Sacado{};
  TgbSacado SacadoAvalista{};
  std::string AceiteDocumento = "adNao";
  std::string ImprimeComprovanteEntrega = "aNao";
  std::string ImprimeFichaRegistro = "tNao";
  std::string EspecieDocumento = "edRecibo";
  std::string EmissaoBoleto = "ebClienteEmite";
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;
  std::string Carteira{};     // portfolio
  std::string NossoNumero{};  // as the bank forms it (Santander: with its check digit)
  std::string Modalidade{};   // Sicoob's modality, "01" when empty
  TDateTime DataDocumento = 0, DataVencimento = 0, DataProcessamento = 0;
  std::string DataJuliana{}, Parcela{};
  std::string NumeroDocumento{};
  // Money: currencies of four decimals.
  double ValorDocumento = 0, ValorDesconto = 0, ValorAbatimento = 0, ValorMoraJuros = 0, DescontoAbatimento = 0;
  TDateTime DataDesconto = 0, DataAbatimento = 0;
  int GeraObsevacaoPadraoVariaveis = 0;
  std::vector<std::string> Instrucoes{};
  // A bank's own receipt: its lines take the place of the standard payer's receipt.
  std::vector<std::string> ReciboPersonalizado{};

  // The bank of the slip's layout.
  int Banco() const;
  // The 25 digits after the value; raises for a bank without a layout.
  std::string CampoLivre() const;
  std::string CodigoBarras() const;
  std::string LinhaDigitavel() const;
  // The A4 slip: the payer's receipt and the compensation form with the line and the
  // interleaved 2 of 5 bar code. Returns the instruction lines printed.
  std::vector<std::string> GerarPDF(const std::string& Arquivo) const;
  TReportDocument Documento() const;
};

// The bars of an interleaved 2 of 5 code (an even count of digits): widths in narrow units,
// bar first, alternating bar and space, start and stop included.
std::vector<int> BarrasIntercalado2de5(const std::string& Digitos);

// The digitable line of a 44-digit bar code.
std::string LinhaDigitavelDoCodigo(const std::string& CodigoBarras);
// The general check digit (position 5) of a bar code whose position 5 is left out (43 digits).
int DigitoGeralCodigoBarras(const std::string& CodigoSemDigito);
