/*
 * Prints a note with a client and rural property taken from the calling list when its current row
 * is this note, otherwise with the note's own client. The property decides which header query is
 * built and which parameters it needs. For each header row the number is settled first, because
 * every page shows it at top and foot; then the items run with a sum carried over page breaks, and
 * the last page gets observations and totals. The item columns come from the form's callback, so
 * this code controls only their line.
 */
#include "printing/layouts/forma_lortenza.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"
#include "printing/layouts/numeracao_nota.h"
#include "printing/nota_chamadora.h"

namespace {

using enum TFormatoCampo;

constexpr std::string_view Tag = "PRG# 1688";

// Fills the totals and carrier cells of a page that continues, so that no amounts appear before
// the last page. All entries are fixed text, and the query passed along supplies none of it.
constexpr TCampoLayout Preenchimento[] = {
    {41, 24, "******", Fixo},
    {41, 52, "******", Fixo},
    {41, 72, "******", Fixo},
    {41, 94, "******", Fixo},
    {41, 114, "******", Fixo},
    {43, 24, "******", Fixo},
    {43, 52, "******", Fixo},
    {43, 94, "******", Fixo},
    {43, 114, "******", Fixo},
    {46, 24, "****************", Fixo},
    {46, 109, "***", Fixo},
    {46, 114, "********", Fixo},
    {48, 24, "****************", Fixo},
    {48, 81, "*******", Fixo},
    {48, 114, "*********", Fixo},
    {50, 30, "***", Fixo},
    {50, 46, "*****", Fixo},
    {50, 64, "DIVERSAS", Fixo},
    {50, 102, "*******", Fixo},
    {50, 119, "*******", Fixo},
};

// The two totals share column 105 and width 21, so both end at column 125. The carrier's fields
// may be empty, as its join is optional.
constexpr TCampoLayout Totais[] = {
    {41, 24, "BASE_ICMS", Direita, MascaraValor, 15},
    {41, 41, "IMPOSTO_ICMS", Direita, MascaraValor, 15},
    {41, 72, "0,00", Fixo},
    {41, 94, "0,00", Fixo},
    {41, 105, "TOTAL_PRODUTOS", Direita, MascaraValor, 21},
    {43, 24, "FRETE", Direita, MascaraValor, 15},
    {43, 52, "0,00", Fixo},
    {43, 94, "0,00", Fixo},
    {43, 105, "VALOR_TOTAL", Direita, MascaraValor, 21},
    {46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {46, 91, "TIPO_FRETE"},
    {46, 109, "UF_TRANSPORTADORA"},
    {46, 114, "CGC_TRANSPORTADORA"},
    {48, 24, "ENDERECO_TRANSPORTADORA"},
    {48, 81, "CIDADE_TRANSPORTADORA"},
    {50, 30, "QUANTIDADE_VOLUMES"},
    {50, 46, "ESPECIE_VOLUMES"},
    {50, 102, "PESO_BRUTO", Direita, "#,##0.000", 9},
    {50, 119, "PESO_LIQUIDO", Direita, "#,##0.000", 9},
};

// An empty result tells the caller that no property applies. The state registration is preferred
// and the producer's is used when it is null. Null district, city and state come back as the text
// "null", which SemNulo turns into blanks at printing.
std::unique_ptr<TQuery> ConsultaPropriedade(double Propriedade) {
  auto consulta = NovaConsulta(
      "SELECT /*" + std::string(Tag) +
      "*/ endereco, nvl(bairro,'null') bairro,\n"
      "       DECODE(INSCRICAO_ESTADUAL, NULL, INSCRICAO_PRODUTOR, INSCRICAO_ESTADUAL) INSCRICAO_PRODUTOR, CNPJ,\n"
      "       nvl(cidade, 'null') cidade, cep, nvl(uf, 'null') uf, id_propriedade_rural\n"
      "  FROM NORVA_COOP.PROPRIEDADE_RURAL\n"
      " WHERE id_propriedade_rural = :propriedade");
  consulta->ParamByName("propriedade").SetAsFloat(Propriedade);
  consulta->Open();
  return consulta;
}

// Both variants return the same column names for the client's address, so the page header reads
// them without knowing the source. The client is joined through a parameter and not through the
// note's column, which lets the list's client replace it. That join is an inner one: an unknown
// client gives no row and nothing is printed.
std::string SqlCabecalho(bool ComPropriedade) {
  std::string sql =
      "SELECT /*" + std::string(Tag) +
      "*/ NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,\n"
      "       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,\n"
      "       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.OBSERVACOES observacoes_corpo, NOTA_ENTRADA.FRETE,\n"
      "       NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO,\n"
      "       NOTA_ENTRADA.PESO_LIQUIDO,\n"
      "       (SELECT SUM(IE.QUANTIDADE_UND) FROM NORVA_MAT.ITEM_ENTRADA IE\n"
      "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,\n"
      "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.ENDERECO ||' '||TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, '2' TIPO_FRETE,\n"
      "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.CGC CGC_CLIENTE,\n"
      "       CLIENTE.FONE FONE_CLIENTE,\n";
  // The property's values go in as parameters and come back as columns. CNPJ_PROPRIEDADE exists in
  // this variant only. In the other one a client whose state is 'EX' gets blank registration,
  // postal code and state.
  sql += ComPropriedade
             ? "       :ENDERECO_CLIENTE ENDERECO_CLIENTE, :BAIRRO_CLIENTE BAIRRO_CLIENTE,\n"
               "       :INSCRICAO_ESTADUAL_CLIENTE INSCRICAO_ESTADUAL_CLIENTE, :CNPJ_PROPRIEDADE CNPJ_PROPRIEDADE,\n"
               "       :CIDADE_CLIENTE CIDADE_CLIENTE, :CEP_CLIENTE CEP_CLIENTE, :UF_CLIENTE UF_CLIENTE,\n"
             : "       CLIENTE.ENDERECO ||' '||CLIENTE.NUMERO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
               "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
               "       CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,\n"
               "       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,\n";
  sql +=
      "       NORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
      "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
      "       NORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
      "       NORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA\n"
      "  JOIN NORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
      "  LEFT JOIN NORVA_VEN.TRANSPORTADORA\n"
      "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO =\n"
      "       NORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
      " WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
  return sql;
}

// The order by material name is also the printing order. Material is an inner join, so an item
// without a material row is not listed, while a missing fiscal classification does not drop the
// item.
std::string SqlItens() {
  return "SELECT /*" + std::string(Tag) +
         "*/ I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,\n"
         "       I.CODIGO_MATERIAL, M.NOME, C.CODIGO_NCM, I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO, I.ICMS "
         "ALIQUOTA_ICMS,\n"
         "       I.IPI ALIQUOTA_IPI, I.VALOR_IPI\n"
         "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
         "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
         "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = :UF\n"
         "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
         " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
         " ORDER BY M.NOME";
}

// The text "null" stands for an empty district, city or state.
std::string SemNulo(const std::string& Texto) { return Texto == "null" ? std::string() : Texto; }

// Pages the rhythm of 19, then 18 items needs: the Part's budget of 20 a page, raised so that
// the pages never run out before the last break.
int OrcamentoPaginas(int Itens) {
  // The break count follows from breaks after items 19, 37, 55 and so on. For 21 items the values
  // are 2 and 1, so 2 is used; for 199 they are 10 and 11, and the higher one is needed for the
  // last break. Up to 20 items give 1 page, which switches breaks off.
  const int porVinte = (Itens + 19) / 20;
  const int quebras = Itens >= 19 ? (Itens - 19) / 18 + 1 : 0;
  return Itens > 20 ? std::max(porVinte, quebras) : porVinte;
}

// Keeps references to the printer and the header query, which must outlive it. Numero starts empty
// and has to be set for each note before its first page header.
struct TImpressaoLortenza {
  TRDprint& Impressora;
  TQuery& Cabecalho;
  bool ComPropriedade;
  std::string Numero;
  std::string PostoFiscal;

  void CabecalhoPagina(bool Continuacao) {
    const TDataSet& c = Cabecalho;
    Impressora.Imp(3, 112, "X");
    Impressora.Imp(3, 130, Numero);
    Impressora.Imp(8, 24, Copy(c.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(), 1, 25));
    Impressora.Imp(8, 50, c.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    Impressora.Imp(
        11, 24, c.FieldByName("CODIGO_CLIENTE").AsString() + "- " + c.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString());
    std::string cnpj = c.FieldByName("CGC_CLIENTE").AsString();
    // The property's own CNPJ replaces the client's when it is filled. ComPropriedade must be
    // tested first, because the column is absent from the other query variant.
    if (ComPropriedade && !c.FieldByName("CNPJ_PROPRIEDADE").AsString().empty())
      cnpj = c.FieldByName("CNPJ_PROPRIEDADE").AsString();
    Impressora.Imp(11, 101, cnpj);
    if (!c.FieldByName("DATA_EMISSAO").IsNull())
      Impressora.Imp(11, 126, DateTimeToStr(c.FieldByName("DATA_EMISSAO").AsDateTime()));
    Impressora.Imp(13, 24, c.FieldByName("ENDERECO_CLIENTE").AsString());
    Impressora.Imp(13, 81, SemNulo(c.FieldByName("BAIRRO_CLIENTE").AsString()));
    const std::string cep = c.FieldByName("CEP_CLIENTE").AsString();
    // Only a continuation page adds the hyphen: 12345678 becomes 12345-678. The first page prints
    // the code as stored.
    Impressora.Imp(13, 109, Continuacao ? Copy(cep, 1, 5) + "-" + Copy(cep, 6, 3) : cep);
    const std::string entrada = c.FieldByName("DATA_ENTRADA").IsNull()
                                    ? std::string()
                                    : DateTimeToStr(c.FieldByName("DATA_ENTRADA").AsDateTime());
    Impressora.Imp(13, 126, Copy(entrada, 1, 10));
    Impressora.Imp(15, 24, SemNulo(c.FieldByName("CIDADE_CLIENTE").AsString()));
    Impressora.Imp(15, 75, c.FieldByName("FONE_CLIENTE").AsString());
    Impressora.Imp(15, 92, SemNulo(c.FieldByName("UF_CLIENTE").AsString()));
    Impressora.Imp(15, 102, c.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString());
    Impressora.Imp(15, 126, Copy(entrada, 11, 20));
  }

  void Rodape() {
    Impressora.Imp(53, 78, PostoFiscal);
    Impressora.Imp(64, 124, Numero);
  }
};

}  // namespace

void ImprimeNotaFormaLortenza(const TFormaLortenza& Forma, TComponent* Owner, TRDprint* Impressora, double Nota) {
  // The calling list's row of this note: its client, its property, the row that shows the
  // number. Without one (another caller, or a list on another note) the note's own client is
  // printed, no property is used and only the tables are numbered.
  std::optional<TNotaChamadora> lista = BuscaNotaChamadora(Owner);
  // The list's current row may belong to another note; its client and property would then be wrong
  // for this one, so the whole row is dropped.
  if (lista && lista->Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() != Nota) lista.reset();
  double cliente = 0;
  double idPropriedade = 0;
  if (lista) {
    cliente = lista->Q_Nota_Entrada->FieldByName("CODIGO_CLIENTE").AsFloat();
    idPropriedade = *lista->id_propriedade;
  } else {
    const auto nota = AbreConsultaNota(
        "SELECT CODIGO_CLIENTE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
        Nota);
    // If the note does not exist the client stays 0, and the header query, filtered by the same
    // note, finds no row either.
    if (!nota->Eof()) cliente = nota->FieldByName("CODIGO_CLIENTE").AsFloat();
  }

  const auto propriedade = ConsultaPropriedade(idPropriedade);
  const bool comPropriedade = !propriedade->Eof();

  auto cabecalho = NovaConsulta(SqlCabecalho(comPropriedade));
  cabecalho->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota);
  cabecalho->ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
  // These parameters exist only in the SQL built for a property, so this test must agree with the
  // argument given to SqlCabecalho.
  if (comPropriedade) {
    const TDataSet& p = *propriedade;
    cabecalho->ParamByName("ENDERECO_CLIENTE").SetAsString(p.FieldByName("endereco").AsString());
    cabecalho->ParamByName("BAIRRO_CLIENTE").SetAsString(p.FieldByName("bairro").AsString());
    cabecalho->ParamByName("INSCRICAO_ESTADUAL_CLIENTE").SetAsString(p.FieldByName("INSCRICAO_PRODUTOR").AsString());
    cabecalho->ParamByName("CNPJ_PROPRIEDADE").SetAsString(p.FieldByName("CNPJ").AsString());
    cabecalho->ParamByName("CIDADE_CLIENTE").SetAsString(p.FieldByName("cidade").AsString());
    cabecalho->ParamByName("CEP_CLIENTE").SetAsString(p.FieldByName("cep").AsString());
    cabecalho->ParamByName("UF_CLIENTE").SetAsString(p.FieldByName("uf").AsString());
  }
  cabecalho->Open();
  cabecalho->First();

  DefineGeometria(*Impressora, {68, 137, Oito, S17cpp, false});
  Impressora->Abrir();

  const std::string codigoPosto = Trim(RetornaConfig("CODIGO_POSTO_FISCAL").AsString());
  // The fiscal post text is built once for all pages. An empty setting leaves the label without a
  // code.
  TImpressaoLortenza pagina{*Impressora, *cabecalho, comPropriedade, {}, "CODIGO DO POSTO FISCAL: " + codigoPosto};

  while (!cabecalho->Eof()) {
    double numero = cabecalho->FieldByName("NOTA_ENTRADA").AsFloat();
    // Only a note with an empty USO_INTERNO goes through the numbering; any other prints the
    // number it already has. The numbering gets a null list and property 0 when there are none.
    if (cabecalho->FieldByName("USO_INTERNO").AsString().empty())
      numero = NumeraNotaEntrada(
          {.Tag = Tag,
           .Nota = Nota,
           .Empresa = cabecalho->FieldByName("CODIGO_EMPRESA").AsFloat(),
           .Lista = lista ? lista->Q_Nota_Entrada : nullptr,
           .Propriedade = comPropriedade ? propriedade->FieldByName("id_propriedade_rural").AsFloat() : 0});
    pagina.Numero = NumeroImpresso(numero);

    auto itens = NovaConsulta(SqlItens());
    itens->ParamByName("sequencial_nota_entrada").SetAsFloat(Nota);
    itens->ParamByName("UF").SetAsString(cabecalho->FieldByName("UF_CLIENTE").AsString());
    itens->Open();
    // Must be the full number of rows, because the page budget and the decision to break at all
    // are derived from it.
    const int quantidade = itens->RecordCount();
    itens->First();
    const int orcamento = OrcamentoPaginas(quantidade);
    int paginasRestantes = orcamento;

    pagina.CabecalhoPagina(false);
    bool transporta = false;
    double soma = 0;
    int naPagina = 0;
    int linhasTransporte = 0;
    int linha = 18;
    for (; !itens->Eof(); itens->Next()) {
      ++linha;
      // True at the first item after a break, while the sum still holds only the earlier pages. A
      // zero sum prints no carried line.
      if (transporta && soma != 0) {
        Impressora->Imp(linha, 32, "DE TRANSPORTE .....  " + FormatFloat(MascaraValor, soma));
        linhasTransporte = 1;
        transporta = false;
        ++linha;
      }
      ++naPagina;
      Forma.ImprimeItem(*Impressora, *itens, linha);
      soma += itens->FieldByName("VALOR_TOTAL").AsFloat();

      // Tested after the item is printed and added, so the sum sent on includes it. With 37 items
      // the breaks fall after items 19 and 37, and the observations and totals stand on a third
      // page.
      if (naPagina == 19 - linhasTransporte && orcamento > 1) {
        transporta = true;
        ++linha;
        Impressora->Imp(linha, 32, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", soma));
        if (paginasRestantes > 0) {
          // Fillers and foot belong to the page being left, so they must come before Novapagina;
          // the new page then gets its header and the counters start again.
          ImprimeCampos(*Impressora, Preenchimento, *cabecalho);
          pagina.Rodape();
          Impressora->Novapagina();
          pagina.CabecalhoPagina(true);
          linha = 18;
          --paginasRestantes;
          naPagina = 0;
        }
      }
    }

    const auto fatias = FatiasObservacao(cabecalho->FieldByName("observacoes_corpo").AsString(), 80, 3);
    for (int i = 0; i < 3; ++i)
      Impressora->Imp(36 + i, 33, i == 2 ? Trim(fatias[2]) : fatias[static_cast<std::size_t>(i)]);
    ImprimeCampos(*Impressora, Totais, *cabecalho);
    pagina.Rodape();

    cabecalho->Next();
    // A page end is sent only between two notes; after the last one the job is simply closed.
    if (!cabecalho->Eof()) Impressora->Novapagina();
  }
  cabecalho->Close();
  Impressora->Fechar();
}
