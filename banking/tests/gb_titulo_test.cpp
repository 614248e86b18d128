// The slips of the four banks the firm collects with, from their data to the bar code and the
// digitable line, against the codes computed by the published rules.
#include "banking/gb_titulo.h"
#include "banking/tests/casos_codigo_barras.h"

#include "core/check_digits.h"
#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A slip of the bank with the data its free field reads.
TgbTitulo Titulo(int banco, const std::string& agencia, const std::string& conta, const std::string& carteira,
                 const std::string& cedente, const std::string& nossoNumero, TDateTime vencimento, double valor) {
  TgbTitulo t;
  // The bank code is kept as text without leading zeros: bank 33 is stored as "33" and bank 1 as
  // "1".
  t.Cedente.ContaBancaria.Banco.Codigo = std::to_string(banco);
  t.Cedente.ContaBancaria.CodigoAgencia = agencia;
  t.Cedente.ContaBancaria.NumeroConta = conta;
  t.Carteira = carteira;
  t.Cedente.CodigoCedente = cedente;
  t.NossoNumero = nossoNumero;
  t.DataVencimento = vencimento;
  t.ValorDocumento = valor;
  return t;
}

// Holds a slip and the two texts expected of it. The expected texts are plain pointers, but each
// is compared with a std::string, so the characters count and not the addresses.
struct Caso {
  TgbTitulo Titulo;
  const char* Codigo;
  const char* Linha;
};

// Each bank is given just the fields set for it here, with empty text for the rest. Bank 1 needs
// no agency or account, and its 17-digit number starts with the cedente code 2954712; bank 33 gets
// its number with the check digit after a dash.
TEST(GbTituloTest, EachBankFormsItsBarCodeAndLine) {
  const Caso casos[] = {
      {Titulo(1, "", "", "17", "2954712", "29547120000012345", EncodeDate(2024, 11, 29), 1234.56), casos::kBB,
       casos::kLinhaBB},
      {Titulo(237, "3381", "0012345", "09", "", "00000004217", EncodeDate(2025, 3, 10), 980.50), casos::kBradesco,
       casos::kLinhaBradesco},
      {Titulo(341, "0057", "12345", "109", "", "12345678", EncodeDate(2025, 6, 30), 2500.00), casos::kItau,
       casos::kLinhaItau},
      {Titulo(33, "", "", "101", "2827193", "000000001234-3", EncodeDate(2025, 1, 15), 45.99), casos::kSantander,
       casos::kLinhaSantander},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(c.Titulo.CodigoBarras(), c.Codigo) << c.Titulo.Banco();
    EXPECT_EQ(c.Titulo.LinhaDigitavel(), c.Linha) << c.Titulo.Banco();
  }
}

// The factor counts days from 1997-10-07, which is 0, up to 9999 on 2025-02-21. The next day goes
// back to 1000, not to 0, and counting goes on from there: 2025-03-10 is 16 days later, hence
// 1016.
TEST(GbTituloTest, TheDueFactorStartsAgainAt1000) {
  EXPECT_EQ(FatorVencimento(EncodeDate(1997, 10, 7)), 0);
  EXPECT_EQ(FatorVencimento(EncodeDate(2024, 11, 29)), 9915);
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 21)), 9999);
  // Half a day is added to show that the time of day is dropped: noon on the first day of the new
  // cycle still gives 1000 and does not round up to 1001.
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 2, 22) + 0.5), 1000);
  EXPECT_EQ(FatorVencimento(EncodeDate(2025, 3, 10)), 1016);
}

// No expected codes are listed for banks 104 and 756, so their slips are checked by length and by
// the check-digit validators instead of by exact text.
TEST(GbTituloTest, CaixaAndSicoobCodesCarryValidCheckDigitsAndOtherBanksHaveNoLayout) {
  for (const TgbTitulo& t : {Titulo(104, "", "", "", "123456", "14000000000000123", EncodeDate(2025, 5, 5), 10),
                             Titulo(756, "3069", "", "1", "0012345", "00000123", EncodeDate(2025, 5, 5), 10)}) {
    const std::string codigo = t.CodigoBarras();
    // A wrong length ends the test here, because the digit checks that follow would say little
    // about a code that is not 44 long.
    ASSERT_EQ(codigo.size(), 44u);
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(codigo)) << t.Banco();
    EXPECT_TRUE(ValidaLinhaDigitavel(t.LinhaDigitavel())) << t.Banco();
  }
  try {
    // Everything but the bank code is empty or zero, so the error expected must be the one about
    // the missing layout and not one about the slip's data.
    Titulo(422, "", "", "", "", "", 0, 0).CodigoBarras();
    // Reached only if no exception was thrown; without this line a silent success for bank 422
    // would pass the test.
    ADD_FAILURE() << "no layout for 422";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Leiaute de boleto não disponível para o banco 422.");
  }
}

}  // namespace

#include "platform/report/document_render.h"

#include <cairo.h>
#include <zbar.h>

#include <unistd.h>
#include <cstdlib>
#include <cstring>

namespace {

// The bar codes zbar finds on the rendered page (interleaved 2 of 5 only).
std::vector<std::string> Le(const std::string& png) {
  using namespace zbar;
  // Reading position in the PNG bytes. It points at the caller's string without copying it, so it
  // is of use only while that string lives.
  struct Leitura {
    const std::string* dados;
    size_t posicao = 0;
  } leitura{&png};
  // cairo takes a plain C function here, so the lambda captures nothing and gets its state through
  // the closure pointer. cairo asks for the bytes in pieces, and the position carries over from
  // one call to the next.
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(
      [](void* fechamento, unsigned char* destino, unsigned int tamanho) {
        auto* l = static_cast<Leitura*>(fechamento);
        // A request that would run past the end is refused whole, so a truncated picture gives a
        // read error instead of bytes from beyond the string.
        if (l->posicao + tamanho > l->dados->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(destino, l->dados->data() + l->posicao, tamanho);
        l->posicao += tamanho;
        return CAIRO_STATUS_SUCCESS;
      },
      &leitura);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  // Rows are stepped by cairo's stride and not by w * 4, since a row in memory may be longer than
  // its pixels.
  const int passo = cairo_image_surface_get_stride(s);
  const unsigned char* px = cairo_image_surface_get_data(s);
  std::vector<unsigned char> cinza(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A pixel takes four bytes and the fourth is left out. The plain mean of the other three
      // does not depend on the order of the colours: white gives (255 + 255 + 255) / 3 = 255.
      const unsigned char* p = px + y * passo + x * 4;
      cinza[static_cast<size_t>(y) * w + x] = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
    }
  // px points into the surface's own memory, so the surface can go only now that the grey copy is
  // complete.
  cairo_surface_destroy(s);
  zbar_image_scanner_t* scanner = zbar_image_scanner_create();
  // Switches off every symbology first; the next call turns on the one wanted. In the reverse
  // order this call would undo it.
  zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
  zbar_image_scanner_set_config(scanner, ZBAR_I25, ZBAR_CFG_ENABLE, 1);
  zbar_image_t* imagem = zbar_image_create();
  // Y800 is one grey byte per pixel without padding, which is how cinza is laid out.
  zbar_image_set_format(imagem, zbar_fourcc('Y', '8', '0', '0'));
  zbar_image_set_size(imagem, w, h);
  // With no cleanup handler zbar does not free the pixels. The vector keeps them and must outlive
  // the image.
  zbar_image_set_data(imagem, cinza.data(), cinza.size(), nullptr);
  zbar_scan_image(scanner, imagem);
  std::vector<std::string> lidos;
  for (const zbar_symbol_t* s2 = zbar_image_first_symbol(imagem); s2; s2 = zbar_symbol_next(s2))
    lidos.emplace_back(zbar_symbol_get_data(s2));
  // The symbols belong to the image, so their texts are copied into lidos before it is destroyed.
  zbar_image_destroy(imagem);
  zbar_image_scanner_destroy(scanner);
  return lidos;
}

// Goes the whole way from slip to picture and back, so a bar pattern that is drawn wrongly fails
// even when the code's text is right.
TEST(GbTituloTest, TheRenderedSlipScansBackToItsBarCodeAndShowsItsLine) {
  TgbTitulo titulos[] = {Titulo(1, "", "", "17", "2954712", "29547120000012345", EncodeDate(2024, 11, 29), 1234.56),
                         Titulo(237, "3381", "0012345", "09", "", "00000004217", EncodeDate(2025, 3, 10), 980.50),
                         Titulo(341, "0057", "12345", "109", "", "12345678", EncodeDate(2025, 6, 30), 2500.00),
                         Titulo(33, "", "", "101", "2827193", "000000001234-3", EncodeDate(2025, 1, 15), 45.99)};
  titulos[0].Cedente.Nome = "FRIGORÍFICO NORVA";
  titulos[0].Sacado.Nome = "CLIENTE S.A.";
  titulos[0].NumeroDocumento = "4711-1";
  titulos[0].Instrucoes = {"NÃO RECEBER APÓS 30 DIAS"};
  for (const TgbTitulo& t : titulos) {
    const TReportDocument documento = t.Documento();
    // Comparing with a list of one requires exactly one code on the page: none, a second one or a
    // misread digit all fail.
    EXPECT_EQ(Le(RenderPng(documento, 0, 300)), std::vector<std::string>{t.CodigoBarras()}) << t.Banco();
    const std::string linha = t.LinhaDigitavel();
    // The page prints the line with a dot after the fifth digit, so a line starting 1234567890 is
    // looked for as 12345.67890. The first field is enough to show that the line is there.
    EXPECT_NE(PageText(documento.Pages[0]).find(linha.substr(0, 5) + "." + linha.substr(5, 5)), std::string::npos);
  }
  // The process number in the name keeps test runs going on at the same time from writing to the
  // same file.
  const auto arquivo = std::filesystem::temp_directory_path() / ("boleto_" + std::to_string(::getpid()) + ".pdf");
  EXPECT_EQ(titulos[0].GerarPDF(arquivo.string()), std::vector<std::string>{"NÃO RECEBER APÓS 30 DIAS"});
  EXPECT_GT(std::filesystem::file_size(arquivo), 1000u);
  // A picture is saved only when the variable is set; a normal run skips this.
  if (const char* pasta = std::getenv("RECV_SCREENSHOT_DIR"))
    SavePng(titulos[0].Documento(), 0, 100, (std::filesystem::path(pasta) / "Boleto.png").string());
  std::filesystem::remove(arquivo);
}

}  // namespace

#include "banking/U_EdocImpressaoBoleto.h"

namespace {

// The result is always eight lines of at most 70 characters, padded with empty ones. Instructions
// given apart are used when the observation is blank.
TEST(LinhasInstrucaoTest, TheObservationIsCutAtItsFullStops) {
  using L = std::vector<std::string>;
  const auto linhas = [](const std::string& obs, const L& instrucoes = {}) {
    return TF_eDocImpressaoBoleto::LinhasInstrucao(obs, instrucoes);
  };
  // The line break and the blank before "Juros" are trimmed away, and "Protestar" is lost because
  // no full stop closes it.
  EXPECT_EQ(linhas("Não receber após 30 dias.\r\n Juros de 1% ao mês. Protestar"),
            (L{"Não receber após 30 dias.", "Juros de 1% ao mês.", "", "", "", "", "", ""}));
  // The piece is 81 characters long with its full stop, so the cut at 70 takes the full stop too.
  EXPECT_EQ(linhas(std::string(80, 'x') + "."), (L{std::string(70, 'x'), "", "", "", "", "", "", ""}));
  EXPECT_EQ(linhas("sem ponto"), L(8));
  EXPECT_EQ(linhas("  ", {"Instrução um", std::string(75, 'y')}),
            (L{"Instrução um", std::string(70, 'y'), "", "", "", "", "", ""}));
  // Nine pieces for eight lines: the ninth, "i.", is dropped.
  EXPECT_EQ(linhas("a.b.c.d.e.f.g.h.i."), (L{"a.", "b.", "c.", "d.", "e.", "f.", "g.", "h."}));
}

}  // namespace

namespace {

// Leading zeros are removed before padding, so 19 digits ending in 123 come out as 14, while 16
// significant digits are kept whole. Text without digits gives fifteen zeros, one more than "0"
// gives.
TEST(DigitosComZeros14Test, TheDigitsAsANumberOfAtLeastFourteen) {
  const std::pair<const char*, const char*> casos[] = {
      {"", "000000000000000"},   {"sem dígitos", "000000000000000"},        {"12.345.678/0001-90", "12345678000190"},
      {"123", "00000000000123"}, {"0000000000000000123", "00000000000123"}, {"1234567890123456", "1234567890123456"},
      {"0", "00000000000000"},
  };
  for (const auto& [texto, esperado] : casos)
    EXPECT_EQ(TF_eDocImpressaoBoleto::DigitosComZeros14(texto), esperado) << texto;
}

}  // namespace
