#include "printing/layouts/U_ImpressaoNotaEntradaFenduvalTrocabela.h"

#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr std::string_view Tag = "PRG #7955";
constexpr int MaximoLinhas = 32;
constexpr int TamanhoObservacao = 130;

constexpr TCampoLayout Cabecalho[] = {
    {2, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {negrito, comp12}},
    {3, 126, "XX", Fixo},
    {9, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40, {comp17}},
    {9, 61, "CODIGO_NATUREZA_OPERACAO"},
    {12, 1, "RAZAO_SOCIAL_FORNECEDOR"},
    {12, 108, "CGC_FORNECEDOR", CpfCnpj},
    {12, 142, "DATA_EMISSAO"},
    {14, 1, "ENDERECO_FORNECEDOR"},
    {14, 84, "BAIRRO_FORNECEDOR"},
    {14, 120, "CEP_FORNECEDOR"},
    {14, 142, "DATA_ENTRADA"},
    {16, 1, "CIDADE_FORNECEDOR"},
    {16, 72, "FONE_FORNECEDOR"},
    {16, 101, "UF_FORNECEDOR"},
    {16, 107, "IE_FORNECEDOR"},
    {16, 142, "HORA_ENTRADA"},
    {83, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {comp12}},
};

constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL"},
    {0, 11, "DESCRICAO", Texto, {}, 40},
    {0, 79, "UNIDADE_ENTRADA"},
    {0, 86, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 105, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 137, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 149, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Preenchimento[] = {
    {59, 17, "********", Fixo},  {59, 50, "********", Fixo},  {59, 82, "********", Fixo},  {59, 115, "********", Fixo},
    {59, 150, "********", Fixo}, {61, 17, "********", Fixo},  {61, 50, "********", Fixo},  {61, 115, "********", Fixo},
    {61, 150, "********", Fixo}, {64, 3, "********", Fixo},   {64, 101, "*", Fixo},        {64, 107, "********", Fixo},
    {64, 135, "********", Fixo}, {66, 3, "********", Fixo},   {66, 76, "********", Fixo},  {66, 129, "**", Fixo},
    {66, 135, "********", Fixo}, {68, 5, "********", Fixo},   {68, 27, "********", Fixo},  {68, 55, "*****", Fixo},
    {68, 76, "*****", Fixo},     {68, 125, "********", Fixo}, {68, 150, "********", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {59, 17, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {59, 45, "VALOR_ICMS", Mascara, MascaraValor},
    {59, 83, "0,00", Fixo},
    {59, 115, "0,00", Fixo},
    {59, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {61, 17, "FRETE", Mascara, MascaraValor},
    {61, 45, "0,00", Fixo},
    {61, 83, "0,00", Fixo},
    {61, 115, "VALOR_IPI", Mascara, MascaraValor},
    {61, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {64, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {64, 101, "TIPO_FRETE"},
    {64, 107, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {64, 135, "CGC_TRANSPORTADORA", CpfCnpj},
    {66, 3, "ENDERECO_TRANSPORTADORA"},
    {66, 76, "CIDADE_TRANSPORTADORA"},
    {66, 129, "UF_TRANSPORTADORA"},
    {66, 135, "IE_TRANSPORTADORA"},
    {68, 11, "QUANTIDADE_VOLUMES"},
    {68, 27, "ESPECIE_VOLUMES"},
    {68, 123, "PESO_BRUTO", Direita, MascaraValor, 10},
    {68, 149, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

// The probe on the note: its failure is only reported, the print goes on.
void SondaNota(double Nota) {
  try {
    TQuery sonda;
    sonda.DatabaseName = "Data_Base";
    sonda.SQL.Add(" SELECT /*" + std::string(Tag) + "*/ codigo_empresa");
    sonda.SQL.Add("   FROM norva_mat.nota_entrada");
    sonda.SQL.Add("  WHERE sequencial_nota_entrada = :nota_entrada");
    sonda.ParamByName("nota_entrada").SetAsFloat(Nota);
    sonda.Open();
  } catch (const Exception&) {
    Application->MessageBox("Nota Fiscal não encontrada para impressão.", ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
  }
}

}  // namespace

void ImpressaoNotaEntradaFenduvalTrocabela(TComponent*, TRDprint* Impressora, double Nota) {
  SondaNota(Nota);
  const auto cabecalho =
      AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag, .PelaParteCliente = true, .HoraEntrada = true}), Nota);
  DefineGeometria(*Impressora, {88, 165, Oito, S20cpp});
  Impressora->Abrir();

  // The job end runs in every case once the header query is open.
  struct TFimDoTrabalho {
    TRDprint& Impressora;
    ~TFimDoTrabalho() noexcept(false) {
      if (std::uncaught_exceptions() == 0) {
        EscolheImpressoraEFecha(Impressora);
        return;
      }
      try {
        EscolheImpressoraEFecha(Impressora);
      } catch (...) {  // the first error is the one the caller sees
      }
    }
  } fimDoTrabalho{*Impressora};

  int linha = 0;
  int linhasNaPagina = 0;
  const auto CabecalhoPagina = [&] {
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);
    linha = 23;
    linhasNaPagina = 0;
  };

  while (!cabecalho->Eof()) {
    CabecalhoPagina();
    const auto itens = AbreConsultaNota(SqlItensNota({.Tag = Tag, .QuantidadeItens = true}), Nota);
    const std::string observacao = JuntaLinhas(cabecalho->FieldByName("OBSERVACOES").AsString());
    const int linhasObservacao = (Length(observacao) + TamanhoObservacao - 1) / TamanhoObservacao;
    int impressos = 0;
    double soma = 0;
    for (; !itens->Eof(); itens->Next()) {
      ++linha;
      ++impressos;
      ++linhasNaPagina;
      const bool ultimo = impressos == static_cast<int>(itens->FieldByName("QTD_ITENS").AsFloat());
      if (linhasNaPagina > MaximoLinhas || (ultimo && linhasNaPagina + linhasObservacao > MaximoLinhas)) {
        Impressora->Imp(linha, 10, "A TRANSPORTAR....           " + FormatFloat("##,###,##0.00", soma));
        ImprimeCampos(*Impressora, Preenchimento, *cabecalho);
        Impressora->Novapagina();
        CabecalhoPagina();
        ++linha;
        Impressora->Imp(linha, 10, "DE TRANSPORTE....           " + FormatFloat("##,###,##0.00", soma));
        linhasNaPagina = 2;
        ++linha;
      }
      ImprimeCampos(*Impressora, Item, *itens, linha);
      soma += itens->FieldByName("VALOR_TOTAL").AsFloat();
      if (ultimo)
        for (int inicio = 1; !Trim(Copy(observacao, inicio, Length(observacao))).empty(); inicio += TamanhoObservacao)
          Impressora->Imp(++linha, 11, Copy(observacao, inicio, TamanhoObservacao));
    }

    ImprimeCampos(*Impressora, UltimaPagina, *cabecalho);
    Impressora->Imp(83, 35, Copy("Cliente: " + cabecalho->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), 1, 60));
    Impressora->Imp(83, 100, "Valor Total: " + cabecalho->FieldByName("VALOR_TOTAL").AsString());
    MarcaNotaImpressa(Tag, Nota);

    cabecalho->Next();
    if (!cabecalho->Eof()) Impressora->Novapagina();
  }
}
