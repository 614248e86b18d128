/*
 * Prints a note whose goods and services fill two separate areas of the same page, breaking to a
 * new page while either still has rows. The entry function opens the queries and feeds goods one
 * at a time to TPaginasNuvestra, which holds the line cursors, the remaining counts and the
 * running sums. After each step QuebraPagina decides whether to print services and whether to turn
 * the page. Pages that are not the last get asterisks in their total boxes; the last one gets the
 * observations, the service totals and the real footer. The note is marked as printed once all of
 * that has been sent.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Nuvestra.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"
#include "printing/layouts/numeracao_nota.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

// Also placed between SQL comment marks in the totals queries below, so it must not contain the
// closing mark.
constexpr std::string_view Tag = "PRG #8153";

constexpr TCampoLayout Cabecalho[] = {
    {3, 86, "NOTA_ENTRADA", Mascara, "000000"},
    {4, 74, "XX", Fixo},
    {11, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {11, 33, "CODIGO_NATUREZA_OPERACAO"},
    {14, 2, "RAZAO_SOCIAL_FORNECEDOR"},
    {14, 63, "CGC_FORNECEDOR", CpfCnpj},
    {14, 86, "DATA_EMISSAO"},
    {16, 2, "ENDERECO_FORNECEDOR"},
    {16, 49, "BAIRRO_FORNECEDOR"},
    {16, 73, "CEP_FORNECEDOR"},
    {16, 86, "DATA_ENTRADA"},
    {18, 2, "CIDADE_FORNECEDOR"},
    {18, 45, "FONE_FORNECEDOR"},
    {18, 59, "UF_FORNECEDOR"},
    {18, 63, "IE_FORNECEDOR"},
};

constexpr TCampoLayout Mercadoria[] = {
    {0, 1, "CODIGO_MATERIAL", Preenchida, {}, 5},
    {0, 11, "DESCRICAO", Texto, {}, 28},
    {0, 57, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 62, "UNIDADE_ENTRADA"},
    {0, 65, "QUANTIDADE_UND", Preenchida, "#,##0.00", 7, {}, MaiorQueZero},
    {0, 74, "VALOR_UNITARIO", Preenchida, MascaraValor, 7, {}, MaiorQueZero},
    {0, 84, "VALOR_TOTAL", Preenchida, MascaraValor, 10, {}, MaiorQueZero},
    {0, 95, "ALIQUOTA_ICMS", Mascara, "#0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Servico[] = {
    {0, 5, "DESCRICAO", Texto, {}, 28},
    {0, 50, "QUANTIDADE_UND", Preenchida, "#,##0.00", 7, {}, MaiorQueZero},
    {0, 65, "VALOR_UNITARIO", Preenchida, MascaraValor, 7, {}, MaiorQueZero},
    {0, 74, "VALOR_TOTAL", Preenchida, MascaraValor, 10, {}, MaiorQueZero},
};

constexpr TCampoLayout PreenchimentoServicos[] = {
    {48, 86, "******", Fixo},
    {53, 86, "******", Fixo},
};

constexpr TCampoLayout Preenchimento[] = {
    {58, 8, "******", Fixo},
    {58, 24, "******", Fixo},
    {58, 50, "******", Fixo},
    {58, 70, "******", Fixo},
    {58, 82, "******", Fixo},
    {60, 8, "******", Fixo},
    {60, 24, "******", Fixo},
    {60, 50, "******", Fixo},
    {60, 70, "******", Fixo},
    {60, 82, "******", Fixo},
    {63, 4, "****************", Fixo},
    {63, 56, "*", Fixo},
    {63, 60, "********", Fixo},
    {63, 75, "********", Fixo},
    {65, 4, "****************", Fixo},
    {65, 48, "****************", Fixo},
    {65, 70, "**", Fixo},
    {65, 75, "*********", Fixo},
    {67, 10, "***", Fixo},
    {67, 20, "*****", Fixo},
    {67, 72, "*******", Fixo},
    {67, 85, "*******", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {58, 8, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {58, 24, "VALOR_ICMS", Mascara, MascaraValor},
    {58, 50, "0,00", Fixo},
    {58, 70, "0,00", Fixo},
    {58, 82, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {60, 8, "FRETE", Mascara, MascaraValor},
    {60, 24, "0,00", Fixo},
    {60, 70, "VALOR_IPI", Mascara, MascaraValor},
    {60, 82, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {63, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {63, 56, "TIPO_FRETE"},
    {63, 75, "CGC_TRANSPORTADORA", CpfCnpj},
    {65, 4, "ENDERECO_TRANSPORTADORA"},
    {65, 48, "CIDADE_TRANSPORTADORA"},
    {65, 70, "UF_TRANSPORTADORA"},
    {65, 75, "IE_TRANSPORTADORA"},
    {67, 10, "QUANTIDADE_VOLUMES"},
    {67, 20, "ESPECIE_VOLUMES"},
    {67, 72, "PESO_BRUTO", Direita, MascaraValor, 10},
    {67, 85, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {84, 87, "NOTA_ENTRADA", Mascara, "000000"},
};

double Soma(const std::string& Sql, double Nota, std::string_view Coluna) {
  // The SQL must use the parameter SEQUENCIAL_NOTA_ENTRADA and give one row. A SUM without GROUP
  // BY does so even when nothing matches; its null is then read as 0.
  const auto soma = AbreConsultaNota(Sql, Nota);
  return soma->FieldByName(Coluna).AsFloat();
}

// The observations split at their line breaks.
std::vector<std::string> LinhasDoTexto(const std::string& Texto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  // Blank lines inside the text are kept and take up a printed line, but a final line break adds
  // none: "a", blank, "b" and a closing break give three entries. An empty text gives an empty
  // list.
  while (inicio < Texto.size()) {
    std::size_t fim = Texto.find('\n', inicio);
    if (fim == std::string::npos) fim = Texto.size();
    std::string linha = Texto.substr(inicio, fim - inicio);
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    linhas.push_back(linha);
    inicio = fim + 1;
  }
  return linhas;
}

// The two areas of the note's pages and what they carry from page to page.
struct TPaginasNuvestra {
  // The references are borrowed from the caller, so the printer and the three queries must outlive
  // this object. Each remaining count has to go down together with a Next on its query, or the
  // counts and the cursors drift apart.
  TRDprint& Impressora;
  TQuery& Nota;
  TQuery& Mercadorias;
  TQuery& Servicos;
  bool TemServicos;
  int mercadoriasRestantes = 0;
  int servicosRestantes = 0;
  int linhaMercadoria = 26;
  int linhaServico = 42;
  int mercadoriasNaPagina = 0;
  int servicosNaPagina = 0;
  double somaMercadorias = 0;
  double somaServicos = 0;

  // The services block, then the page break when anything is left. `Retida`: the last good
  // was held back for the services (it runs as for a full goods area).
  void QuebraPagina(bool Retida) {
    bool quebra = false;
    // Services wait until the goods area of this page is settled: no goods left, ten lines used,
    // or the last good held back.
    if (mercadoriasRestantes == 0 || mercadoriasNaPagina >= 10 || Retida) {
      servicosNaPagina = 0;
      while (servicosRestantes > 0 && servicosNaPagina <= 12) {
        // Keeps one service back while goods remain, so the last page has something for both
        // areas. With 12 goods and 13 services, page one takes 10 goods and 12 services, and page
        // two the other 2 goods and 1 service.
        if (mercadoriasRestantes > 0 && servicosRestantes == 1) break;
        ++servicosNaPagina;
        somaServicos += Servicos.FieldByName("VALOR_TOTAL").AsFloat();
        ImprimeCampos(Impressora, Servico, Servicos, linhaServico);
        Servicos.Next();
        ++linhaServico;
        --servicosRestantes;
      }
      quebra = mercadoriasRestantes > 0 || servicosRestantes > 0;
    }
    // Returning here leaves the page open for the caller, which still has to add the observations
    // and the footer.
    if (!quebra) return;

    if (somaMercadorias > 0)
      Impressora.Imp(linhaMercadoria, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", somaMercadorias));
    if (somaServicos > 0)
      Impressora.Imp(linhaServico, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", somaServicos));
    // The asterisks go where the caller later prints the ISS amount and the services total, so a
    // note without services leaves both boxes untouched.
    if (TemServicos) ImprimeCampos(Impressora, PreenchimentoServicos, Nota);
    ImprimeCampos(Impressora, Preenchimento, Nota);
    Impressora.Imp(84, 87, NumeroImpresso(Nota.FieldByName("NOTA_ENTRADA").AsFloat()));
    Impressora.Novapagina();
    ImprimeCampos(Impressora, Cabecalho, Nota);
    linhaMercadoria = 26;
    linhaServico = 42;

    // A zero sum carries no line; the goods area of the new page starts empty then.
    mercadoriasNaPagina = 0;
    // The carried line counts as one of the ten: 25 goods with a positive sum print as 10, 9 and
    // 6.
    if (somaMercadorias > 0) {
      Impressora.Imp(linhaMercadoria, 2, "DE TRANSPORTE ..... " + FormatFloat(MascaraValor, somaMercadorias));
      mercadoriasNaPagina = 1;
      ++linhaMercadoria;
    }
    if (somaServicos > 0) {
      Impressora.Imp(linhaServico, 2, "DE TRANSPORTE ..... " + FormatFloat(MascaraValor, somaServicos));
      servicosNaPagina = 1;
      ++linhaServico;
    }
  }
};

}  // namespace

void imprime_nota_entrada_nuvestra(TComponent*, TRDprint* Impressora, double Nota) {
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag}), Nota);
  DefineGeometria(*Impressora, {88, 166, Oito, S12cpp});
  Impressora->OpcoesPreview.Preview = true;
  Impressora->Abrir();

  // The job is closed in every case, also after a failure.
  struct TFechaTrabalho {
    TRDprint& Impressora;
    // Destructors are noexcept by default, so without noexcept(false) an error from Fechar would
    // end the program. While another exception is unwinding, a second one leaving the destructor
    // would do the same, hence the catch below.
    ~TFechaTrabalho() noexcept(false) {
      if (std::uncaught_exceptions() == 0) {
        Impressora.Fechar();
        return;
      }
      try {
        Impressora.Fechar();
      } catch (...) {  // the first error is the one the caller sees
      }
    }
  } fechaTrabalho{*Impressora};

  while (!cabecalho->Eof()) {
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);
    // The two item queries split the note by material type, and the quotes belong to the SQL
    // lists. Goods are types P and M, services type S; an item of another type appears in neither
    // area.
    const auto mercadorias = AbreConsultaNota(
        SqlItensNota({.Tag = Tag, .ClassificacaoPeloProduto = true, .TiposMaterial = "'P','M'"}), Nota);
    const auto servicos = AbreConsultaNota(
        SqlItensNota(
            {.Tag = Tag, .ClassificacaoPeloProduto = true, .TiposMaterial = "'S'", .DescricaoDoMaterial = true}),
        Nota);
    TPaginasNuvestra paginas{*Impressora, *cabecalho, *mercadorias, *servicos, servicos->RecordCount() > 0};
    paginas.mercadoriasRestantes = mercadorias->RecordCount();
    paginas.servicosRestantes = servicos->RecordCount();
    mercadorias->First();
    servicos->First();

    // Every pass prints a good or at least one service, so the remaining counts fall to zero and
    // the loop ends.
    while (paginas.mercadoriasRestantes > 0 || paginas.servicosRestantes > 0) {
      bool retida = false;
      if (paginas.mercadoriasRestantes > 0) {
        // The last good waits while more than 12 services remain. With 1 good and 13 services, the
        // first page prints 12 services and the second prints the good with the last service.
        if (paginas.mercadoriasRestantes > 1 || paginas.servicosRestantes <= 12) {
          paginas.somaMercadorias += mercadorias->FieldByName("VALOR_TOTAL").AsFloat();
          const std::string tipo = mercadorias->FieldByName("TIPO_MATERIAL").AsString();
          if (tipo == "P" || tipo == "M") {
            ImprimeCampos(*Impressora, Mercadoria, *mercadorias, paginas.linhaMercadoria);
            ++paginas.mercadoriasNaPagina;
          }
          mercadorias->Next();
          ++paginas.linhaMercadoria;
          --paginas.mercadoriasRestantes;
        } else {
          retida = true;
        }
      }
      paginas.QuebraPagina(retida);
    }

    const auto observacoes = LinhasDoTexto(cabecalho->FieldByName("OBSERVACOES").AsString());
    // The count includes a carried line, so this is the first free line of the goods area: three
    // goods on a single page fill 26 to 28 and the text starts at 29.
    for (std::size_t i = 0; i < observacoes.size(); ++i)
      Impressora->Imp(26 + paginas.mercadoriasNaPagina + static_cast<int>(i), 2, observacoes[i]);

    if (paginas.TemServicos) {
      const std::string marca = "/*" + std::string(Tag) + "*/";
      // Asked of the database for the whole note, separately from the running sum that feeds the
      // carry lines.
      const double totalServicos = Soma(
          "SELECT " + marca +
              " SUM(I.VALOR_TOTAL) TOTAL_SERVICO\n"
              "  FROM NORVA_MAT.ITEM_ENTRADA I JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
              " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND M.TIPO_MATERIAL = 'S'",
          cabecalho->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), "TOTAL_SERVICO");
      const double iss = Soma("SELECT " + marca +
                                  " SUM(NVL(T.IMPOSTO_CREDITADO,0)) VALOR_ISS \n"
                                  "  FROM NORVA_MAT.TRIBUTACAO_ENTRADA T\n"
                                  " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
                                  " AND T.CODIGO_TIPO_IMPOSTO = 11",
                              cabecalho->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat(), "VALOR_ISS");
      Impressora->Imp(53, 84, PreencheEsquerda(FormatFloat(MascaraValor, totalServicos), 10));
      Impressora->Imp(48, 84, PreencheEsquerda(FormatFloat(MascaraValor, iss), 10));
    }
    ImprimeCampos(*Impressora, UltimaPagina, *cabecalho);
    // Comes after the last box has been sent, so an exception while the pages are being built
    // leaves the note unmarked.
    MarcaNotaImpressa(Tag, Nota);
    cabecalho->Next();
  }
}
