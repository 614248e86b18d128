// The slip check, the line-to-code conversion and the collection-bill decoding on the shared
// table of cases.
#include "banking/codigo_barras.h"
#include "banking/tests/casos_codigo_barras.h"

#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

// In the table a null message means accepted. It is turned into an empty string because
// std::string cannot be built from a null pointer, so an accepted code must yield an empty
// message.
TEST(CodigoBarrasTest, EachSlipCaseIsAcceptedOrRefusedWithItsMessage) {
  for (const casos::TCasoBoleto& c : casos::Boletos()) {
    const TConferenciaBoleto r = ConfereCodigoBoleto(c.Texto, c.Linha);
    EXPECT_EQ(std::string(MensagemConferenciaBoleto(r)), c.Mensagem ? c.Mensagem : "") << c.Nome;
  }
}

TEST(CodigoBarrasTest, ANonDigitIsAConversionError) {
  // The X takes the last of 44 places, so the length is right and the character itself causes the
  // error.
  EXPECT_THROW(ConfereCodigoBoleto("0019599150000123456000000295471200000123451X", false), EConvertError);
}

TEST(CodigoBarrasTest, EachValidLineMapsToItsBarCode) {
  // The BB line drops its three field digits 9, 2 and 9. Its general digit 5 moves to the fifth
  // place of the code, followed by 99150000123456 and then the free field.
  const std::pair<const char*, const char*> pares[] = {{casos::kLinhaBB, casos::kBB},
                                                       {casos::kLinhaBradesco, casos::kBradesco},
                                                       {casos::kLinhaItau, casos::kItau},
                                                       {casos::kLinhaSantander, casos::kSantander}};
  for (const auto& [linha, codigo] : pares) EXPECT_EQ(LinhaDigitavelParaCodigoBarras(linha), codigo) << linha;
}

TEST(CodigoBarrasTest, CollectionBillsDecodeIntoBlocksAmountAndDueDate) {
  for (const casos::TCasoConta& c : casos::Contas()) {
    TCodBarFEBRABAN r;
    // The issue date decides whether an embedded date counts: 20230105 lies before an issue on 1
    // March 2025, so the due date stays 0.
    const TDecodificacaoFEBRABAN d =
        DecodificaFEBRABAN(c.Codigo, EncodeDate(c.EmissaoAno, c.EmissaoMes, c.EmissaoDia), r);
    if (c.Mensagem) {
      EXPECT_EQ(d, TDecodificacaoFEBRABAN::DigitoIncorreto) << c.Nome;
      // A refused case has no expected blocks, so indexing them below would go out of range.
      continue;
    }
    ASSERT_EQ(d, TDecodificacaoFEBRABAN::Correta) << c.Nome;
    EXPECT_EQ(r.linhaDigitavelBloco1, c.Blocos[0]) << c.Nome;
    EXPECT_EQ(r.linhaDigitavelBloco2, c.Blocos[1]) << c.Nome;
    EXPECT_EQ(r.linhaDigitavelBloco3, c.Blocos[2]) << c.Nome;
    EXPECT_EQ(r.linhaDigitavelBloco4, c.Blocos[3]) << c.Nome;
    EXPECT_DOUBLE_EQ(r.Valor, c.Valor) << c.Nome;
    EXPECT_DOUBLE_EQ(r.DataVencimento, c.Dia ? EncodeDate(c.Ano, c.Mes, c.Dia) : 0) << c.Nome;
    for (const std::string& bloco : c.Blocos)
      EXPECT_TRUE(BlocoFEBRABANCorreto(bloco, ModuloFEBRABAN(c.Codigo))) << c.Nome << " " << bloco;
  }
}

TEST(CodigoBarrasTest, ABlockWithAnotherCheckDigitIsRefusedAndALongCodeCounted) {
  // Modulo 10 over 50750179202 sums to 34, which gives the digit 6, not 9.
  EXPECT_FALSE(BlocoFEBRABANCorreto("507501792029", 10));
  TCodBarFEBRABAN r;
  EXPECT_EQ(DecodificaFEBRABAN(std::string(45, '8'), 0, r), TDecodificacaoFEBRABAN::QuantidadeIncorreta);
}

}  // namespace
