/*
 * Prints a transit guide or a sanitary certificate for one outgoing note on a grid of lines and
 * columns. B_VisualizaClick opens the note's query, sets the grid from a table keyed by the
 * configured routine's name, opens the printer and passes the form itself to that routine. Routine
 * and form therefore share the query, the printer object, the typed parameters and the totals. The
 * closing blocks are tables of positions, text functions and conditions, and ImprimeFecho walks
 * them for the ImprimeTotais methods. VerificaDiversos must have settled its flag before a block
 * prints.
 */
#include "printing/U_Rel_Nota_Avulsa_Certificado.h"

#include "core/config_routines.h"
#include "core/erro_carregando_dll.h"
#include "core/print_exports.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// The outgoing note's product groups; the plant variant adds the product code with the plant's
// inspection number in front and leaves the emission date out.
std::string SqlRelatorio(bool Tesquira) {
  // The two variants differ in the SELECT list and in the GROUP BY, and both places must change
  // together: a plain column selected but not grouped makes the database reject the query.
  std::string sql = "--GESTÃO VENDAS\nSELECT ";
  if (Tesquira) sql += "ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF CODIGO_PRODUTO_SIF,\n       ";
  // The client is not grouped, so its name, city and address come as a lowest and a highest value;
  // Q_RelatorioCalcFields compares the two ends to tell one value from several. MIN(MIN(...)) OVER
  // () runs over the finished groups and repeats the lowest note number on every row.
  sql +=
      "NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,\n"
      "       ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1,\n"
      "       EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE,\n"
      "       EMPRESA.CIDADE,\n"
      "       EMPRESA.ENDERECO || ' ' || EMPRESA.NUMERO ENDERECO_ORIGEM,\n"
      "       EMPRESA.RAZAO_SOCIAL REMETENTE,\n"
      "       EMPRESA.RAZAO_SOCIAL EMBARCADOR,\n"
      "       MAX(NVL(NOTA.MARCA, ' ')) MARCA,\n"
      "       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,\n"
      "       MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,\n"
      "       EMPRESA.NOME_FANTASIA ESTABELECIMENTO_ORIGEM,\n"
      "       MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,\n"
      "       MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,\n"
      "       MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,\n"
      "       MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,\n"
      "       MIN(MIN(NOTA.NOTA_SAIDA)) OVER () NOTA_INI,\n"
      "       MAX(MAX(NOTA.NOTA_SAIDA)) OVER () NOTA_FIM,\n"
      "       SUM(ITEM.QUANTIDADE) QUANTIDADE,\n"
      "       SUM(ITEM.PESO) PESO,\n";
  // Texts that read DATA_EMISSAO, such as those of the Tervanil guide, need the variant that has
  // this column.
  if (!Tesquira) sql += "       NOTA.DATA_EMISSAO,\n";
  // The windowed sums also run after grouping: two groups weighing 100 and 250 both carry
  // PESO_TOTAL 350 and QUANTIDADE_TOTAL 2, a count of groups and not of items. The outer join
  // keeps items whose product is not registered, and NVL then falls back to the item's own
  // description. Notes in a situation other than 'I' give no rows.
  sql +=
      "       COUNT(*) OVER () QUANTIDADE_TOTAL,\n"
      "       SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,\n"
      "       PRODUTO.ESPECIE_VOLUME VOLUME2,\n"
      "       EMPRESA.SIF,\n"
      "       ITEM.CODIGO_PRODUTO PRODUTO,\n"
      "       NOTA.NOTA_SAIDA\n"
      "  FROM NORVA_MAT.NOTA_SAIDA NOTA, NORVA_FIN.CLIENTE CLIENTE, NORVA_FIS.EMPRESA EMPRESA,\n"
      "       NORVA_MAT.ITEM_NOTA_SERVICO ITEM, NORVA_VEN.PRODUTO PRODUTO\n"
      " WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA\n"
      "   AND NOTA.SITUACAO = 'I'\n"
      "   AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE\n"
      "   AND EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA\n"
      "   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PRODUTO.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO\n"
      " GROUP BY ";
  if (Tesquira) sql += "ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF, ";
  sql +=
      "ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMPRESA.CIDADE, EMPRESA.UF,\n"
      "       EMPRESA.ENDERECO, EMPRESA.NUMERO, EMPRESA.RAZAO_SOCIAL, EMPRESA.NOME_FANTASIA, PRODUTO.ESPECIE_VOLUME,\n"
      "       ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF";
  if (!Tesquira) sql += ", NOTA.DATA_EMISSAO";
  sql += "\n ORDER BY DESCRICAO";
  return sql;
}

// Shared by the geometry table and by B_VisualizaClick, which switches the query's text when the
// configured guide has this name.
constexpr std::string_view kRotinaLumbraz = "ex_impressao_guia_transito_lumbraz";

// One row of the page geometry by routine name: 0 or no value keeps what is in force; no names
// matches any routine; Comestivel -1 any result of the edible check.
struct TGeometriaRotina {
  int Documento;  // rgTipoDocumento: 0 guide, 1 certificate
  // Fewer than five names leave the remaining places empty, and NomeDaLinha skips those.
  std::array<std::string_view, 5> Nomes;
  int Comestivel;
  int Linhas;
  int Colunas;
  std::optional<TLinha> Espacamento;
  std::optional<TSize> Fonte;
};

constexpr int kQualquer = -1;

// DefineGeometria takes the first row that fits, so the order matters. The edible row of the
// Drostel guide has to stand before the row with the same name and kQualquer, and the row without
// names has to close the list of its document, or it would hide the ones after it.
const TGeometriaRotina kGeometrias[] = {
    {0, {"ex_impressao_guia_transito_calbrino_para"}, kQualquer, 51, 136, {}, {}},
    {0,
     {"ex_impressao_guia_transito_sarvinho", "ex_ImpressaoGuiaTransitoSarvinhoLumbraz",
      "ex_impressao_guia_transito_sarvinho_murtavel"},
     kQualquer,
     57,
     155,
     Oito,
     S20cpp},
    {0, {kRotinaLumbraz}, kQualquer, 44, 136, Seis, S20cpp},
    {0, {"ex_impressao_guia_transito_ondramar"}, kQualquer, 64, 160, Oito, S17cpp},
    {0, {"ex_impressao_guia_transito_tervanil"}, kQualquer, 51, 136, Seis, S17cpp},
    {0, {"ex_ImpressaoGuiaTransitoVestrigo"}, kQualquer, 48, 133, Seis, S17cpp},
    {0, {"ex_impressao_guia_transito_melcora"}, kQualquer, 64, 133, Oito, S17cpp},
    {0, {"ex_impressao_guia_transito_tesquira_tirvana"}, kQualquer, 48, 136, {}, {}},
    {0, {"ex_impressao_guia_transito_drostel_beef"}, 1, 63, 140, Oito, S17cpp},
    {0, {"ex_impressao_guia_transito_drostel_beef"}, kQualquer, 44, 136, Seis, S17cpp},
    {0, {"ex_impressao_guia_transito_parvessa_alimentos"}, kQualquer, 44, 136, Seis, S17cpp},
    {0, {}, kQualquer, 44, 136, {}, {}},
    {1,
     {"ex_impressao_certificado_sanitario_caldemor", "ex_impressao_certificado_sanitario_calbrino_para"},
     kQualquer,
     51,
     0,
     {},
     {}},
    {1,
     {"ex_impressao_certificado_sanitario_sarvinho", "ex_impressao_certificado_sanitario_bresquel",
      "ex_impressao_certificado_sanitario_sarvinho_murtavel", "ex_ImpressaoCertificadoSanitarioSarvinhoLumbraz",
      "ex_impressao_certificado_sanitario_sarvinho_corumel"},
     kQualquer,
     57,
     155,
     Oito,
     S20cpp},
    {1, {"ex_impressao_certificado_sanitario_ondramar"}, kQualquer, 64, 160, Oito, S17cpp},
    {1, {"ex_ImpressaoCertificadoSanitarioVestrigo"}, kQualquer, 48, 133, Seis, S17cpp},
    {1, {"ex_impressao_certificado_sanitario_melcora"}, kQualquer, 64, 133, Oito, S17cpp},
    {1, {"ex_impressao_certificado_sanitario_drostel_beef"}, kQualquer, 44, 136, Seis, S17cpp},
    {1, {"ex_impressao_certificado_sanitario_parvessa_alimentos"}, kQualquer, 48, 136, Seis, S17cpp},
    {1, {}, kQualquer, 44, 0, {}, {}},
};

// An empty first name makes the row fit any routine. In the other rows the empty places must be
// skipped, because a setting left blank gives an empty Rotina that would equal them.
bool NomeDaLinha(const TGeometriaRotina& Linha, std::string_view Rotina) {
  if (Linha.Nomes[0].empty()) return true;
  for (std::string_view nome : Linha.Nomes)
    if (!nome.empty() && nome == Rotina) return true;
  return false;
}

// The size test comes first because the subtraction is unsigned and would wrap around for a text
// shorter than the ending.
bool TerminaCom(std::string_view Texto, std::string_view Fim) {
  return Texto.size() >= Fim.size() && Texto.substr(Texto.size() - Fim.size()) == Fim;
}

// ---- The closing blocks -------------------------------------------------------------------------

using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// Diversos and NaoDiversos exclude each other, as do DadosEmpresa and SemDadosEmpresa. The tables
// use such pairs to put one of two texts in about the same place, for example "DIVERSOS" or the
// consignee's name.
enum class TCondicaoFecho { Sempre, DadosEmpresa, SemDadosEmpresa, Diversos, NaoDiversos };

// One text of a closing block: its line and column offset for calculo_faturamento other than
// "METODO_C" and for "METODO_C" (column 0: not printed in that variant).
struct TItemFecho {
  // Lines count from the top of the sheet, while columns are offsets that ImprimeFecho adds to the
  // form's Col. Texto is a plain function pointer, so a text can depend on the form and on
  // settings but cannot carry data of its own.
  int Linha;
  int Coluna;
  int LinhaC;
  int ColunaC;
  std::string (*Texto)(const F&);
  TCondicaoFecho Condicao = TCondicaoFecho::Sempre;
  // Condensed type unless an entry says otherwise; the place and date entries ask for kNormal.
  TFonte Fonte = {comp17};
};

// Reads the current row of Q_Relatorio, so a closing block needs the query open and on a row whose
// values it may show.
std::string Campo(const F& d, std::string_view nome) { return Texto(d.Q_Relatorio, nome); }
std::string SifConfig(std::string_view coluna) { return Trim(RetornaConfig(std::string(coluna)).AsString()); }
std::string Corta(const std::string& texto, int tamanho) { return Copy(texto, 1, tamanho); }
std::string Dia(TDateTime d) { return FormatDateTime("dd", d); }
// The month is printed by name, taken from its number.
std::string Mes(TDateTime d) {
  int ano = 0, mes = 0, dia = 0;
  DecodeDate(d, ano, mes, dia);
  return NomeMes(mes);
}
// The number comes from the edit even when that is hidden. FormShow empties it for a company that
// does not inform one, and the text then ends in "S.I.F" with nothing after it.
std::string OrigemSif(const F& d) { return Campo(d, "ESTABELECIMENTO_ORIGEM") + " - S.I.F " + d.EdtSif->Text(); }

// NOTAS is a calculated field: one number, or a range such as "100 a 105".
std::string Notas(const F& d) { return Campo(d, "NOTAS"); }
std::string Serie(const F& d) { return d.edSerie->Text(); }
// Weight and quantity are the form's totals at the moment of the call, not sums made here, so they
// must be complete before the closing block prints. The weight takes three decimals in a width of
// 15, the quantity two in a width of 10.
std::string Peso(const F& d) { return CompletaEsquerda(FormatFloat(",0.000", d.Total_Peso), 15); }
std::string Quantidade(const F& d) { return CompletaEsquerda(FormatFloat(",0.00", d.Total_Quantidade), 10); }
std::string Graus(const F& d) { return d.edGrau1->Text() + " " + d.edGrau2->Text(); }
std::string PontoEmbarque(const F& d) { return Campo(d, "PONTO_EMBARQUE"); }
std::string Remetente(const F& d) { return Campo(d, "REMETENTE"); }
std::string Embarcador(const F& d) { return Campo(d, "EMBARCADOR"); }
std::string CidadeNota(const F& d) { return d.CIDADE; }
std::string NomeEmpresa(const F& d) { return d.NOME_EMPRESA; }
std::string Tesquira(const F&) { return "TESQUIRA"; }
std::string Diversos(const F&) { return "DIVERSOS"; }
// Prints the form's Consignatario_Ini, not a column of the current row, so that member has to be
// filled before the block runs.
std::string Consignatario(const F& d) { return d.Consignatario_Ini; }
std::string SifTesquira(const F&) { return "S.I.F. " + SifConfig("SIF_TESQUIRA"); }
std::string MeioTransporte(const F& d) { return d.edMeioTransporte->Text(); }
std::string Rodoviario(const F& d) { return "Rodoviário - " + d.edMeioTransporte->Text(); }
// Holds "DIVERSOS" by itself when the lowest and highest destination differ, apart from the
// ImprimeDiversos flag that chooses between the table entries.
std::string Destino(const F& d) { return Campo(d, "DESTINO"); }
std::string HoraLacre(const F& d) { return TimeToStr(d.AdrockDateTimeEdit3->Time()); }
std::string NumeroLacre(const F& d) { return d.edNumeroLacre->Text(); }
// Two digits with a leading zero: 3 copies print as "03".
std::string Vias(const F& d) { return FormatFloat("00", d.edVias->Value()); }
// Day, month and year come from the machine's date at printing. The forms that must show the
// note's emission date use DiaEmissao, MesEmissao and AnoEmissao instead.
std::string DiaHoje(const F&) { return Dia(Date()); }
std::string MesHoje(const F&) { return Mes(Date()); }
std::string AnoHoje(const F&) { return FormatDateTime("yyyy", Date()); }

constexpr TFonte kNormal = {normal};
constexpr auto kSempre = TCondicaoFecho::Sempre;
constexpr auto kDados = TCondicaoFecho::DadosEmpresa;
constexpr auto kSemDados = TCondicaoFecho::SemDadosEmpresa;
constexpr auto kDiversos = TCondicaoFecho::Diversos;
constexpr auto kNaoDiversos = TCondicaoFecho::NaoDiversos;

// The sanitary certificate's closing block as the firm's form takes it.
const TItemFecho kCertificadoSanitario[] = {
    {23, 32, 23, 24, Notas},
    {23, 60, 23, 44, Serie},
    {23, 76, 23, 66, Peso},
    {23, 97, 23, 87, Quantidade},
    {23, 113, 23, 103, Graus},
    {26, 0, 26, 31, PontoEmbarque},
    {26, 0, 26, 95, Remetente},
    {28, 0, 28, 97, Embarcador},
    {26, 37, 26, 37, CidadeNota, kDados},
    {26, 103, 26, 103, NomeEmpresa, kDados},
    {27, 33, 27, 25, Tesquira},
    {27, 103, 27, 89, Diversos, kDiversos},
    {26, 95, 27, 99, Consignatario, kNaoDiversos},
    {28, 47, 28, 47, SifTesquira, kDados},
    {28, 103, 28, 103, NomeEmpresa, kDados},
    {29, 35, 29, 28, MeioTransporte, kSemDados},
    {29, 39, 29, 39, Rodoviario, kDados},
    {29, 96, 29, 96, Diversos, kDiversos},
    {29, 96, 29, 92, Destino, kNaoDiversos},
    {30, 47, 30, 38, HoraLacre},
    {30, 100, 30, 89, NumeroLacre},
    {31, 87, 31, 79, Vias},
    {34, 94, 34, 87, DiaHoje, kSempre, kNormal},
    {34, 106, 34, 97, MesHoje, kSempre, kNormal},
    {34, 135, 34, 122, AnoHoje, kSempre, kNormal},
};

std::string EmbarcadorOrigem(const F& d) { return Embarcador(d) + " " + OrigemSif(d); }
// The city takes 24 places and the comma one more, so from offset 60 it ends at 84, ahead of the
// day at 87.
std::string CidadeRelatorio24(const F& d) { return CompletaEsquerda(Campo(d, "CIDADE"), 24) + ","; }

// The plant's transit guide: the certificate's items, the origin beside the shipper and the
// place line on line 32 in "METODO_C".
const TItemFecho kGuiaTesquira[] = {
    {23, 32, 23, 24, Notas},
    {23, 60, 23, 44, Serie},
    {23, 76, 23, 66, Peso},
    {23, 97, 23, 87, Quantidade},
    {23, 113, 23, 103, Graus},
    {26, 0, 26, 31, PontoEmbarque},
    {26, 0, 26, 95, Remetente},
    {28, 0, 28, 97, EmbarcadorOrigem},
    {26, 37, 26, 37, CidadeNota, kDados},
    {26, 103, 26, 103, NomeEmpresa, kDados},
    {27, 33, 27, 25, Tesquira},
    {27, 103, 27, 89, Diversos, kDiversos},
    {26, 95, 27, 99, Consignatario, kNaoDiversos},
    {28, 47, 28, 47, SifTesquira, kDados},
    {28, 103, 28, 103, NomeEmpresa, kDados},
    {29, 35, 29, 28, MeioTransporte, kSemDados},
    {29, 39, 29, 39, Rodoviario, kDados},
    {29, 96, 29, 96, Diversos, kDiversos},
    {29, 96, 29, 92, Destino, kNaoDiversos},
    {30, 47, 30, 38, HoraLacre},
    {30, 100, 30, 89, NumeroLacre},
    {31, 87, 31, 79, Vias},
    {32, 0, 32, 60, CidadeRelatorio24, kSempre, kNormal},
    {34, 94, 32, 87, DiaHoje, kSempre, kNormal},
    {34, 106, 32, 97, MesHoje, kSempre, kNormal},
    {34, 135, 32, 122, AnoHoje, kSempre, kNormal},
};

// The cut applies to the shipper's name alone; the origin and the plant number follow it in full.
std::string EmbarcadorOrigem35(const F& d) { return Corta(Embarcador(d), 35) + " " + OrigemSif(d); }
std::string NomeEmpresa35(const F& d) { return Corta(d.NOME_EMPRESA, 35); }
std::string CidadeRelatorio(const F& d) { return Campo(d, "CIDADE") + ","; }
// The last two digits of the year. The Tirvana table pairs it with AnoHoje: the four-digit entry
// has column 0 for "METODO_C" and the two-digit one has column 0 for the other modes, so one of
// them prints in either case.
std::string AnoHoje2(const F&) { return FormatDateTime("yy", Date()); }

// The Tirvana plant's guide: one line lower at the top, no plant number, names cut to 35.
const TItemFecho kGuiaTesquiraTirvana[] = {
    {24, 32, 24, 24, Notas},
    {24, 60, 24, 44, Serie},
    {24, 76, 24, 66, Peso},
    {24, 97, 24, 87, Quantidade},
    {24, 113, 24, 103, Graus},
    {26, 0, 26, 31, PontoEmbarque},
    {26, 0, 26, 95, Remetente},
    {28, 0, 28, 97, EmbarcadorOrigem35},
    {26, 37, 26, 37, CidadeNota, kDados},
    {26, 103, 26, 103, NomeEmpresa35, kDados},
    {27, 33, 27, 25, Tesquira},
    {27, 103, 27, 89, Diversos, kDiversos},
    {26, 95, 27, 99, Consignatario, kNaoDiversos},
    {28, 103, 28, 103, NomeEmpresa35, kDados},
    {29, 35, 29, 28, MeioTransporte, kSemDados},
    {29, 39, 29, 39, Rodoviario, kDados},
    {29, 96, 29, 96, Diversos, kDiversos},
    {29, 96, 29, 92, Destino, kNaoDiversos},
    {30, 47, 30, 38, HoraLacre},
    {30, 100, 30, 89, NumeroLacre},
    {31, 87, 31, 79, Vias},
    {32, 0, 32, 60, CidadeRelatorio, kSempre, kNormal},
    {34, 94, 32, 87, DiaHoje, kSempre, kNormal},
    {34, 106, 32, 97, MesHoje, kSempre, kNormal},
    {34, 135, 0, 0, AnoHoje, kSempre, kNormal},
    {0, 0, 32, 122, AnoHoje2, kSempre, kNormal},
};

std::string SifOndramar(const F&) { return "S.I.F. " + SifConfig("SIF_ONDRAMAR"); }

// The Ondramar forms (certificate and guide alike): one variant, lower on the sheet, no weight,
// quantity or firm word.
const TItemFecho kOndramar[] = {
    {38, 32, 38, 32, Notas},
    {38, 60, 38, 60, Serie},
    {38, 113, 38, 113, Graus},
    {41, 31, 41, 31, PontoEmbarque},
    {41, 95, 41, 95, Remetente},
    {42, 103, 42, 103, Diversos, kDiversos},
    {42, 95, 42, 95, Consignatario, kNaoDiversos},
    {43, 97, 43, 97, Embarcador},
    {44, 37, 44, 37, OrigemSif, kSemDados},
    {44, 47, 44, 47, SifOndramar, kDados},
    {44, 103, 44, 103, NomeEmpresa, kDados},
    {45, 35, 45, 35, MeioTransporte, kSemDados},
    {45, 39, 45, 39, Rodoviario, kDados},
    {45, 96, 45, 96, Diversos, kDiversos},
    {45, 96, 45, 96, Destino, kNaoDiversos},
    {46, 47, 46, 47, HoraLacre},
    {46, 100, 46, 100, NumeroLacre},
    {47, 87, 47, 87, Vias},
    {51, 60, 51, 60, CidadeRelatorio24, kSempre, kNormal},
    {51, 87, 51, 87, DiaHoje, kSempre, kNormal},
    {51, 97, 51, 97, MesHoje, kSempre, kNormal},
    {51, 122, 51, 122, AnoHoje, kSempre, kNormal},
};

// An origin typed by the user wins. Blanks alone count as nothing typed, and the origin from the
// query with the S.I.F. number is used then.
std::string OrigemTervanil(const F& d) {
  const std::string digitada = Trim(d.edtEstabelecimentoOrigem->Text());
  return digitada.empty() ? OrigemSif(d) : digitada;
}
std::string Tervanil(const F&) { return "TERVANIL - S.I.F.: " + SifConfig("SIF_TERVANIL"); }
std::string SifTervanil(const F&) { return "S.I.F. " + SifConfig("SIF_TERVANIL"); }
// These three need DATA_EMISSAO in the open query, a column that SqlRelatorio(true) leaves out.
std::string DiaEmissao(const F& d) { return Dia(Data(d.Q_Relatorio, "DATA_EMISSAO")); }
std::string MesEmissao(const F& d) { return Mes(Data(d.Q_Relatorio, "DATA_EMISSAO")); }
std::string AnoEmissao(const F& d) { return FormatDateTime("yyyy", Data(d.Q_Relatorio, "DATA_EMISSAO")); }

// The Tervanil guide: one variant, the typed origin first, the plant's number always, the
// note's emission date on the place line.
const TItemFecho kGuiaTervanil[] = {
    {24, 32, 24, 32, Notas},
    {24, 60, 24, 60, Serie},
    {24, 76, 24, 76, Peso},
    {24, 97, 24, 97, Quantidade},
    {24, 113, 24, 113, Graus},
    {27, 31, 27, 31, PontoEmbarque},
    {27, 95, 27, 95, Remetente},
    {28, 33, 28, 33, Tervanil},
    {28, 103, 28, 103, Diversos, kDiversos},
    {28, 95, 28, 95, Consignatario, kNaoDiversos},
    {29, 97, 29, 97, Embarcador},
    {29, 47, 29, 47, SifTervanil, kDados},
    {30, 37, 30, 37, OrigemTervanil},
    {31, 35, 31, 35, MeioTransporte, kSemDados},
    {31, 39, 31, 39, Rodoviario, kDados},
    {31, 96, 31, 96, Diversos, kDiversos},
    {31, 96, 31, 96, Destino, kNaoDiversos},
    {32, 47, 32, 47, HoraLacre},
    {32, 100, 32, 100, NumeroLacre},
    {33, 87, 33, 87, Vias},
    {35, 60, 35, 60, CidadeRelatorio, kSempre, kNormal},
    {35, 87, 35, 87, DiaEmissao, kSempre, kNormal},
    {35, 97, 35, 97, MesEmissao, kSempre, kNormal},
    {35, 122, 35, 122, AnoEmissao, kSempre, kNormal},
};

// Both switches are settled once for the whole block, so its entries cannot mix variants. The
// company's data counts as wanted only when its parameter row exists and holds 1; a closed or
// empty query means no.
void ImprimeFecho(F& d, std::span<const TItemFecho> Itens) {
  const bool metodoC = Trim(RetornaConfig("calculo_faturamento").AsString()) == "METODO_C";
  const bool dados = d.Q_Verifica_Imprime_Dados.Active() && !d.Q_Verifica_Imprime_Dados.IsEmpty() &&
                     Inteiro(d.Q_Verifica_Imprime_Dados, "IMPRIME_DADOS_CERTIFICADO") == 1;
  for (const TItemFecho& item : Itens) {
    const int linha = metodoC ? item.LinhaC : item.Linha;
    const int coluna = metodoC ? item.ColunaC : item.Coluna;
    // Column 0 drops the entry from this variant. The test looks at the offset in the table,
    // before Col is added.
    if (coluna == 0) continue;
    // Inside the switch, continue moves on to the next entry of the loop, while break leaves just
    // the switch and lets the entry print.
    switch (item.Condicao) {
      case TCondicaoFecho::Sempre: break;
      case TCondicaoFecho::DadosEmpresa:
        if (!dados) continue;
        break;
      case TCondicaoFecho::SemDadosEmpresa:
        if (dados) continue;
        break;
      case TCondicaoFecho::Diversos:
        if (!d.ImprimeDiversos) continue;
        break;
      case TCondicaoFecho::NaoDiversos:
        if (d.ImprimeDiversos) continue;
        break;
    }
    d.RDprint1.ImpF(linha, d.Col + coluna, item.Texto(d), item.Fonte);
  }
}

}  // namespace

// Declares the queries and lays out the parameters. Nothing is opened here: FormShow opens the
// parameter queries and B_VisualizaClick the report.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* AOwner)
    : TF_Print_Form(AOwner) {
  using F = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
  SetName("F_Rel_Nota_Avulsa_Certificado_Inspecao");
  SetCaption("Parâmetros de Impressão do Certificado / Guia");
  SetWidth(560);
  SetHeight(436);

  Declara(Q_Relatorio, {.Sql = SqlRelatorio(false), .OnCalcFields = Bind(this, &F::Q_RelatorioCalcFields)});
  // Filled by Q_RelatorioCalcFields from columns that both variants of the report query supply, so
  // the change of text in B_VisualizaClick does not disturb them.
  AddFields(Q_Relatorio, {{.Name = "NOTAS", .Size = 40, .Kind = fkCalculated},
                          {.Name = "CONSIGNATARIO", .Size = 100, .Kind = fkCalculated},
                          {.Name = "DESTINO", .Size = 70, .Kind = fkCalculated},
                          {.Name = "ENDERECO_DESTINO", .Size = 120, .Kind = fkCalculated},
                          {.Name = "NATUREZA_VOLUME", .Size = 30, .Kind = fkCalculated}});
  // Serves as the store of the plant variant's text, which B_VisualizaClick copies into
  // Q_Relatorio.
  Declara(Q_RelatorioTesquira, {.Sql = SqlRelatorio(true)});
  Declara(Q_Verifica_Imprime_Dados,
          {.Sql = "/* Verifica se a empresa imprimi ou não determinados dados no Certificado*/\n"
                  "SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA\n"
                  "  FROM NORVA_VEN.PARAMETROS\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  // The NVL defaults (series 1, degrees 0, 3 copies) replace nulls in an existing row; a company
  // with no row gets no defaults from them.
  Declara(Q_Parametro_Impressao, {.Sql = "SELECT /*PRG 6005*/ NVL(SERIE_CERTIFICADO, 1) SERIE,\n"
                                         "       NVL(GRAUS_CERTIFICADO, 0) GRAUS,\n"
                                         "       NVL(VIAS_CERTIFICADO, 3) VIAS,\n"
                                         "       INFORMAR_NUMERO_SIF\n"
                                         "  FROM NORVA_VEN.PARAMETROS\n"
                                         " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
  RDprint1.Name = "RDprint1";

  // The order of the items is part of the logic: index 0 is the guide and 1 the certificate, both
  // in kGeometrias and in B_VisualizaClick. No item is selected here.
  rgTipoDocumento = Add<TRadioGroup>(
      this, "rgTipoDocumento",
      {.Bounds = {12, 48, 530, 60}, .Caption = "Tipo Documento", .Items = {"Guia Trânsito", "Certificado Sanitário"}});
  rgTipoDocumento->SetColumns(2);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 120, 40, 16}, .Caption = "Série"});
  edSerie = Add<TEdit>(this, "edSerie", {.Bounds = {12, 136, 60, 22}});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {84, 120, 60, 16}, .Caption = "Graus"});
  edGrau1 = Add<TEdit>(this, "edGrau1", {.Bounds = {84, 136, 60, 22}});
  edGrau2 = Add<TEdit>(this, "edGrau2", {.Bounds = {148, 136, 80, 22}});
  // Graus joins the two edits with a blank, so a value of 0 prints as "0 GRAUS" unless the user
  // changes the unit.
  edGrau2->SetText("GRAUS");
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {240, 120, 40, 16}, .Caption = "Vias"});
  edVias = Add<TNumEdit>(this, "edVias", {.Bounds = {240, 136, 50, 22}});
  edVias->SetDecimals(0);
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {302, 120, 80, 16}, .Caption = "Hora Lacre"});
  AdrockDateTimeEdit3 = Add<TTimeEdit>(this, "AdrockDateTimeEdit3", {.Bounds = {302, 136, 70, 22}});
  Label5 = Add<TLabel>(this, "Label5", {.Bounds = {384, 120, 100, 16}, .Caption = "Número Lacre"});
  edNumeroLacre = Add<TEdit>(this, "edNumeroLacre", {.Bounds = {384, 136, 158, 22}});
  Label6 = Add<TLabel>(this, "Label6", {.Bounds = {12, 166, 120, 16}, .Caption = "Meio Transporte"});
  edMeioTransporte = Add<TEdit>(this, "edMeioTransporte", {.Bounds = {12, 182, 280, 22}});
  Label7 = Add<TLabel>(this, "Label7", {.Bounds = {302, 166, 60, 16}, .Caption = "Placa"});
  edPlaca = Add<TEdit>(this, "edPlaca", {.Bounds = {302, 182, 100, 22}});
  Label8 = Add<TLabel>(this, "Label8", {.Bounds = {12, 212, 200, 16}, .Caption = "Estabelecimento de Origem"});
  edtEstabelecimentoOrigem = Add<TEdit>(this, "edtEstabelecimentoOrigem", {.Bounds = {12, 228, 390, 22}});
  LblSIF = Add<TLabel>(this, "LblSIF", {.Bounds = {414, 212, 40, 16}, .Caption = "SIF"});
  EdtSif = Add<TEdit>(this, "EdtSif", {.Bounds = {414, 228, 128, 22}});
  for (TEdit* e : {edMeioTransporte, edPlaca, edtEstabelecimentoOrigem}) e->SetCharCase(ecUpperCase);
  Label9 = Add<TLabel>(this, "Label9", {.Bounds = {12, 258, 120, 16}, .Caption = "Observações"});
  Memo1 = Add<TMemo>(this, "Memo1", {.Bounds = {12, 274, 530, 110}});
}

// Fills the edits from the company's parameters each time the form shows, which replaces series,
// degrees and copies typed earlier.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  Q_Verifica_Imprime_Dados.Close();
  Q_Verifica_Imprime_Dados.ParamByName("CODIGO_EMPRESA").SetAsInteger(CodigoEmpresa);
  Q_Verifica_Imprime_Dados.Open();

  Q_Parametro_Impressao.Close();
  Q_Parametro_Impressao.ParamByName("CODIGO_EMPRESA").SetAsInteger(CodigoEmpresa);
  Q_Parametro_Impressao.Open();
  edSerie->SetText(Texto(Q_Parametro_Impressao, "SERIE"));
  edGrau1->SetText(Texto(Q_Parametro_Impressao, "GRAUS"));
  edVias->SetText(Texto(Q_Parametro_Impressao, "VIAS"));

  // The edit is emptied as well as hidden because OrigemSif prints its text without asking whether
  // it is visible.
  if (Q_Parametro_Impressao.IsEmpty() || Inteiro(Q_Parametro_Impressao, "INFORMAR_NUMERO_SIF") != 1) {
    EdtSif->SetText("");
    EdtSif->SetVisible(false);
    LblSIF->SetVisible(false);
  } else {
    EdtSif->SetVisible(true);
    LblSIF->SetVisible(true);
    auto sif = Consulta(" SELECT SIF \n   FROM NORVA_FIS.EMPRESA \n  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ",
                        {{"CODIGO_EMPRESA", EmpresaAtual()}});
    EdtSif->SetText(!sif->IsEmpty() && !sif->FieldByName("SIF").IsNull() ? Texto(*sif, "SIF") : std::string());
  }
  // Just this query is closed. Q_Verifica_Imprime_Dados stays open because ImprimeFecho reads it,
  // and would take a closed one as "do not print the company's data".
  Q_Parametro_Impressao.Close();
}

// Runs for each row and turns the paired columns into printable texts. Equal ends give the value
// itself and different ends give "DIVERSOS"; for the notes, 100 and 105 give "100 a 105".
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::Q_RelatorioCalcFields(TDataSet& DataSet) {
  const auto umOuDiversos = [&](std::string_view ini, std::string_view fim) {
    const std::string a = Texto(DataSet, ini);
    return Variant(a == Texto(DataSet, fim) ? a : std::string("DIVERSOS"));
  };
  const std::string ini = Texto(DataSet, "NOTA_INI");
  const std::string fim = Texto(DataSet, "NOTA_FIM");
  DataSet.FieldByName("NOTAS").SetValue(Variant(ini == fim ? ini : ini + " a " + fim));
  DataSet.FieldByName("CONSIGNATARIO").SetValue(umOuDiversos("CONSIGNATARIO_INI", "CONSIGNATARIO_FIM"));
  DataSet.FieldByName("DESTINO").SetValue(umOuDiversos("DESTINO_INI", "DESTINO_FIM"));
  DataSet.FieldByName("ENDERECO_DESTINO").SetValue(umOuDiversos("ENDERECO_DESTINO_INI", "ENDERECO_DESTINO_FIM"));
  // An item without a product code shows its own unit of measure; one with a code shows the
  // product's kind of volume.
  DataSet.FieldByName("NATUREZA_VOLUME")
      .SetValue(Variant(Vazio(DataSet, "PRODUTO") ? Texto(DataSet, "VOLUME1") : Texto(DataSet, "VOLUME2")));
}

// The order is fixed: choose the query's text, open it, set the grid, open the printer, run the
// routine, close the printer. The grid has to be in place before Abrir.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender) {
  if (rgTipoDocumento->ItemIndex() < 0) {
    MessageDlg("Informe o tipo de Documento para imprimir!", mtInformation, {mbOK});
    return;
  }
  // The switch happens once and is not undone while the form lives. It looks at the guide's
  // setting whichever document is chosen, so a certificate then uses the plant variant too. The
  // query is closed before its text is replaced.
  if (!sqlTesquira_ && Trim(RetornaConfig("imprime_guia_transito").AsString()) == kRotinaLumbraz) {
    Q_Relatorio.Close();
    Q_Relatorio.SQL.SetText(Q_RelatorioTesquira.SQL.Text());
    sqlTesquira_ = true;
  }
  Q_Relatorio.Close();
  // Set after a possible change of text, so the parameter belongs to the text about to be opened.
  Q_Relatorio.ParamByName("NOTA_SAIDA").SetAsFloat(SequencialNotaSaida);
  Q_Relatorio.Open();
  // Refuses an empty note before the printer is opened.
  RecusaSe(Q_Relatorio.IsEmpty(), "Não há produtos para imprimir!");

  // The preview depends on which button called: B_Visualiza turns it on, any other sender turns it
  // off.
  RDprint1.OpcoesPreview.Preview = Sender == B_Visualiza;
  const bool guia = rgTipoDocumento->ItemIndex() == 0;
  DefineGeometria(rgTipoDocumento->ItemIndex(),
                  Trim(RetornaConfig(guia ? "imprime_guia_transito" : "imprime_certificado_inspecao").AsString()));
  RDprint1.Abrir();
  if (guia)
    ImprimeGuiaTransito();
  else
    ImprimeCertificadoInspecao();
  RDprint1.Fechar();
}

// For Drostel guides with layout_comestivel 1 the edible row fits and gives 63 lines by 140
// columns; with 0 that row is passed over and the next one gives 44 by 136.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::DefineGeometria(int TipoDocumento, const std::string& Rotina) {
  if (TipoDocumento == 0) {
    // The printer object keeps its values between prints, so the guide starts from 44 by 136
    // again. The certificate has no such reset: a row with 0 columns leaves the width in force.
    RDprint1.TamanhoQteLinhas = 44;
    RDprint1.TamanhoQteColunas = 136;
    // The product check costs a query and can refuse the print, so it runs for these two endings
    // alone. Otherwise layout_comestivel keeps its earlier value, which the table compares just
    // for the Drostel guide.
    if (TerminaCom(Rotina, "_drostel_beef") || TerminaCom(Rotina, "_parvessa_alimentos"))
      layout_comestivel = VerificaProdutoComestivelNaoComestivel();
  }
  for (const TGeometriaRotina& linha : kGeometrias) {
    if (linha.Documento != TipoDocumento || !NomeDaLinha(linha, Rotina)) continue;
    if (linha.Comestivel != kQualquer && linha.Comestivel != layout_comestivel) continue;
    if (linha.Linhas) RDprint1.TamanhoQteLinhas = linha.Linhas;
    if (linha.Colunas) RDprint1.TamanhoQteColunas = linha.Colunas;
    if (linha.Espacamento) RDprint1.TamanhoQteLPP = *linha.Espacamento;
    if (linha.Fonte) RDprint1.FonteTamanhoPadrao = *linha.Fonte;
    // The first fitting row ends the search; going on would let the row without names overwrite
    // its values.
    return;
  }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeGuiaTransito() {
  try {
    // The setting names the routine, and the form is its single argument. The same setting was
    // used to choose the geometry, so the grid and the routine belong together.
    ExportacaoImpressaoDialogo(Trim(RetornaConfig("imprime_guia_transito").AsString()))(this);
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão da(s) guia(s) de transito!", mtError, {mbOK});
  }
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificadoInspecao() {
  try {
    ExportacaoImpressaoDialogo(Trim(RetornaConfig("imprime_certificado_inspecao").AsString()))(this);
  } catch (const ErroCarregandoDll&) {
    MessageDlg("Não foi possível executar a impressão do(s) certificado(s) sanitário!", mtError, {mbOK});
  }
}

// Compares the first consignee and destination, held in the _Ini members, with the current row.
// Both must differ: one consignee with two destinations does not count as several.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Texto(Q_Relatorio, "CONSIGNATARIO");
  Destino_Fim = Texto(Q_Relatorio, "DESTINO");
  // The decision is taken once and kept until ChecouDiversos is cleared, while the _Fim members
  // follow the current row on each call.
  if (ChecouDiversos) return;
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
  ChecouDiversos = true;
}

// Line breaks inside the text become blanks; those after its last printable character stay.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const std::string& Line) {
  const std::size_t n = Trim(Line).size();
  // The result keeps the length of the input, since each break character is replaced by one blank:
  // a carriage return with a line feed gives two.
  std::string resultado = Line;
  for (std::size_t i = 0; i < n && i < resultado.size(); ++i)
    if (resultado[i] == '\r' || resultado[i] == '\n') resultado[i] = ' ';
  return resultado;
}

// The notes of the outgoing note's number within its company; an edible product decides when
// both kinds occur.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  // Searches by the note's number and company, not by the sequential key used for the report. A
  // null COMESTIVEL counts as 0, and items whose product is not registered are left out by the
  // join. With both kinds present the descending order puts 1 first, and that first row is the one
  // returned.
  auto q = Consulta(
      "SELECT /*PRG#8939*/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL \n"
      "  FROM NORVA_MAT.NOTA_SAIDA NOTA, NORVA_MAT.ITEM_NOTA_SERVICO ITEM, NORVA_VEN.PRODUTO PROD\n"
      " WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND PROD.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO\n"
      "   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA\n"
      "   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      " ORDER BY 1 DESC",
      {{"NOTA_SAIDA", NotaSaida}, {"CODIGO_EMPRESA", CodigoEmpresa}});
  // Without a row there is no kind to return, so the print is refused here, before the printer is
  // opened.
  RecusaSe(q->IsEmpty(), "Não há produtos para imprimir!");
  return static_cast<int>(Inteiro(*q, "COMESTIVEL"));
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() {
  // This method and the ones after it print at the positions and with the totals the form holds at
  // the time, so Col, Total_Peso, Total_Quantidade and ImprimeDiversos have to be final before the
  // call.
  ImprimeFecho(*this, kCertificadoSanitario);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioOndramar() {
  // The Ondramar guide prints this same table, so moving an entry for the certificate moves it on
  // the guide as well.
  ImprimeFecho(*this, kOndramar);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTesquira() {
  ImprimeFecho(*this, kGuiaTesquira);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTesquiraTirvana() {
  ImprimeFecho(*this, kGuiaTesquiraTirvana);
}
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoOndramar() { ImprimeFecho(*this, kOndramar); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoTervanil() {
  // Prints the emission date, so Q_Relatorio must still hold the standard text, not the plant
  // variant.
  ImprimeFecho(*this, kGuiaTervanil);
}
