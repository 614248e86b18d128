#pragma once
// What the customer note layouts share: the printer's page geometry, the note, item and
// payable-title queries, the page as a declared table of fields, the CPF/CNPJ pattern, the
// observation slices, the item limit, the job end with the printer choice, the printed mark
// and the company dispatch. Each layout (one unit each) holds its own tables and paging.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/print_exports.h"
#include "platform/report/rdprint.h"

class TDataSet;
class TQuery;

// ---- Texts ----------------------------------------------------------------------------------

// A digits-only CPF or CNPJ in its printed pattern: more than 11 characters as a CNPJ
// (99.999.999/9999-99), else as a CPF (999.999.999-99); missing characters print as nothing,
// so "" gives "..-".
std::string MascaraCpfCnpj(const std::string& Numero);

// Blanks on the left up to Tamanho characters; the text is kept as it is (not trimmed, not cut).
std::string PreencheEsquerda(const std::string& Texto, int Tamanho);

// The observations as one line (JuntaLinhas) cut into Quantidade consecutive slices of Tamanho
// characters; a slice past the text's end is empty.
std::vector<std::string> FatiasObservacao(const std::string& Texto, int Tamanho, int Quantidade);

// The note total in words for the forms that print it: TExtenso's text in capitals, cut into
// Fatias slices of 80 characters, each without accents; an empty slice stays empty (a total of
// zero gives no words).
std::vector<std::string> ExtensoEmFatias(double Valor, int Fatias);

// ---- Queries --------------------------------------------------------------------------------

// The note header query: one row per note with its company, category and party (inner joins),
// the rural property, its postal code's town, the carrier and the nature of operation (outer).
struct TCabecalhoNota {
  std::string_view Tag;           // the program tag, as in "PRG#7783"
  bool PelaParteCliente = false;  // the party through the note's client, else its supplier
  bool HoraEntrada = false;       // with HORA_ENTRADA, the server's time
};
std::string SqlCabecalhoNota(const TCabecalhoNota& Cabecalho);
// The note's items with their material and fiscal classification, by material name.
std::string SqlItensNota(std::string_view Tag);
// The variants: the classification through the material's product row, only materials of the
// given types (with TIPO_MATERIAL), the description from the material alone, the item count
// on every row (QTD_ITENS).
struct TItensNota {
  std::string_view Tag;
  bool ClassificacaoPeloProduto = false;
  std::string_view TiposMaterial = {};  // as "'P','M'"; empty: every material
  bool DescricaoDoMaterial = false;
  bool QuantidadeItens = false;
  bool CodigoClassificacao = false;  // with C.CODIGO_CLASSIFICACAO after the tax situation
};
std::string SqlItensNota(const TItensNota& Itens);
// The note's payable titles of species 'TIT'; without a tag, the text carries none.
std::string SqlTitulosNota(std::string_view Tag);

// A query on "Data_Base" with the note key bound to :SEQUENCIAL_NOTA_ENTRADA, opened on its
// first row.
std::unique_ptr<TQuery> AbreConsultaNota(const std::string& Sql, double Nota);

// ---- The page as a table --------------------------------------------------------------------

enum class TFormatoCampo {
  Texto,       // the column's text, cut to Largura characters when Largura > 0
  Mascara,     // the number with Mascara
  Direita,     // the number with Mascara, right-aligned in Largura (CompletaEsquerda)
  CpfCnpj,     // the column's digits in the CPF/CNPJ pattern
  Preenchida,  // the number with Mascara (the text itself when no mask) padded to Largura by
               // PreencheEsquerda (not trimmed)
  Fixo,        // Campo itself is the text printed
};
enum class TCondicaoCampo { Sempre, MaiorQueZero };

struct TCampoLayout {
  int Linha = 0;
  int Coluna = 0;
  std::string_view Campo;
  TFormatoCampo Formato = TFormatoCampo::Texto;
  std::string_view Mascara = {};
  int Largura = 0;
  TFonte Estilo = {};
  TCondicaoCampo Condicao = TCondicaoCampo::Sempre;
};

inline constexpr std::string_view MascaraValor = "###,###,##0.00";

// The text one field prints from the row; empty when its condition does not hold.
std::string TextoCampo(const TCampoLayout& Campo, const TDataSet& Linha);
// Prints each field of the table from the row, its line moved by Deslocamento.
void ImprimeCampos(TRDprint& Impressora, std::span<const TCampoLayout> Campos, const TDataSet& Linha,
                   int Deslocamento = 0);

// ---- The job --------------------------------------------------------------------------------

struct TGeometriaPagina {
  int Linhas;
  int Colunas;
  TLinha Espacamento;
  TSize Passo;
  bool Gerenciador = true;
};
// Sets the page geometry on the printer; Abrir is the layout's.
void DefineGeometria(TRDprint& Impressora, const TGeometriaPagina& Geometria);

// "A nota possui mais itens que o permitido!" (information, OK) and the silent abort when
// Linhas exceeds Limite.
void RecusaAcimaDoLimite(int Linhas, int Limite);

// The printer set-up dialog once per printer object (Tag 0 → shown, Tag := 1), then Fechar.
// A cancelled dialog drops the job: the silent abort, so the layout marks nothing printed
// and the next print asks again.
void EscolheImpressoraEFecha(TRDprint& Impressora);

// Marks the note printed: USO_INTERNO = 'I' in a block that commits by itself (and so also
// commits whatever the caller's transaction holds).
void MarcaNotaImpressa(std::string_view Tag, double Nota);

// The company dispatch: the note's company read with the layout's tag (empty: none); for a
// company of the table its routine runs with the same three arguments and then the silent
// abort ends the caller's layout. Any other company, none or a note not found: returns.
using TDespachoEmpresa = std::pair<int, TRotinaImpressao>;
void DespachaPorEmpresa(std::span<const TDespachoEmpresa> Tabela, std::string_view Tag, TComponent* Owner,
                        TRDprint* Impressora, double Nota);
