#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr std::string_view Tag = "PRG#7783";

constexpr TCampoLayout Cabecalho[] = {
    {6, 116, "XX", Fixo},
    {4, 117, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {12, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {12, 51, "CODIGO_NATUREZA_OPERACAO"},
    {16, 1, "RAZAO_SOCIAL_FORNECEDOR"},
    {16, 96, "CGC_FORNECEDOR", CpfCnpj},
    {16, 140, "DATA_EMISSAO"},
    {19, 1, "ENDERECO_FORNECEDOR"},
    {19, 112, "CEP_FORNECEDOR"},
    {19, 140, "DATA_ENTRADA"},
    {21, 1, "CIDADE_FORNECEDOR"},
    {21, 61, "FONE_FORNECEDOR"},
    {21, 89, "UF_FORNECEDOR"},
    {21, 96, "IE_FORNECEDOR"},
    {21, 140, "HORA_ENTRADA"},
};

constexpr TCampoLayout Titulo[] = {
    {0, 101, "NUMERO_TITULO"},
    {0, 123, "DATA_VENCIMENTO"},
    {0, 145, "VALOR", Direita, MascaraValor, 10},
};

constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL"},
    {0, 11, "DESCRICAO", Texto, {}, 40},
    {0, 84, "UNIDADE_ENTRADA"},
    {0, 97, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 113, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 135, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 149, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {56, 19, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {56, 50, "VALOR_ICMS", Mascara, MascaraValor},
    {56, 85, "0,00", Fixo},
    {56, 115, "0,00", Fixo},
    {56, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {59, 19, "FRETE", Mascara, MascaraValor},
    {59, 50, "0,00", Fixo},
    {59, 85, "0,00", Fixo},
    {59, 115, "VALOR_IPI", Mascara, MascaraValor},
    {59, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {63, 95, "TIPO_FRETE"},
    {63, 100, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {63, 126, "CGC_TRANSPORTADORA", CpfCnpj},
    {65, 2, "ENDERECO_TRANSPORTADORA"},
    {65, 90, "CIDADE_TRANSPORTADORA"},
    {65, 120, "UF_TRANSPORTADORA"},
    {65, 126, "IE_TRANSPORTADORA"},
    {68, 11, "QUANTIDADE_VOLUMES"},
    {68, 20, "ESPECIE_VOLUMES"},
    {68, 120, "PESO_BRUTO", Direita, MascaraValor, 10},
    {68, 146, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr TDespachoEmpresa Plantas[] = {
    {4, &imprime_nota_entrada_sarvinho_taldrem},
    {5, &imprime_nota_entrada_sarvinho_vasquen},
};

constexpr int LimiteLinhas = 20;
constexpr int TitulosImpressos = 3;

}  // namespace

void imprime_nota_entrada_sarvinho(TComponent* Owner, TRDprint* Impressora, double Nota) {
  DespachaPorEmpresa(Plantas, {}, Owner, Impressora, Nota);
  const auto cabecalho =
      AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag, .PelaParteCliente = true, .HoraEntrada = true}), Nota);
  const auto titulos = AbreConsultaNota(SqlTitulosNota({}), Nota);
  DefineGeometria(*Impressora, {86, 160, Oito, S20cpp});
  Impressora->Abrir();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);

    // The amount in words from line 27; the titles start on the line of its last slice.
    const std::vector<std::string> extenso = ExtensoEmFatias(cabecalho->FieldByName("VALOR_TOTAL").AsFloat(), 3);
    int linha = 27;
    if (!extenso[0].empty()) Impressora->Imp(linha, 14, extenso[0]);
    for (std::size_t i = 1; i < extenso.size(); ++i)
      if (!extenso[i].empty()) Impressora->Imp(++linha, 14, extenso[i]);
    int titulo = 0;
    for (; !titulos->Eof(); titulos->Next()) {
      if (++titulo > TitulosImpressos) continue;
      if (titulo > 1) ++linha;
      ImprimeCampos(*Impressora, Titulo, *titulos, linha);
    }

    const auto itens = AbreConsultaNota(SqlItensNota(Tag), Nota);
    linha = 32;
    int linhasUsadas = 0;
    for (; !itens->Eof(); itens->Next()) {
      ImprimeCampos(*Impressora, Item, *itens, ++linha);
      ++linhasUsadas;
    }
    ++linha;
    for (const std::string& fatia : FatiasObservacao(cabecalho->FieldByName("OBSERVACOES").AsString(), 80, 3))
      if (!fatia.empty()) {
        Impressora->Imp(linha++, 11, fatia);
        ++linhasUsadas;
      }
    RecusaAcimaDoLimite(linhasUsadas, LimiteLinhas);

    ImprimeCampos(*Impressora, Rodape, *cabecalho);
    impressa = true;
    cabecalho->Next();
  }

  Impressora->Novapagina();
  EscolheImpressoraEFecha(*Impressora);
  if (impressa) MarcaNotaImpressa(Tag, Nota);
}
