/*
 * Builds the SQL for a note's header, items and titles, opens it on the note key, and turns the
 * current row into printed text through tables of TCampoLayout. A layout sets the geometry before
 * it opens the printer, sends its field tables row by row, ends with EscolheImpressoraEFecha and
 * only then calls MarcaNotaImpressa, so a cancelled dialog leaves the note unmarked.
 * DespachaPorEmpresa belongs ahead of a layout's own work, since after a match it leaves by Abort.
 * The one state kept between jobs is the printer object's Tag.
 */
#include "printing/layouts/layouts_comum.h"

#include "core/module_query.h"
#include "core/text_routines.h"
#include "framework/Extenso.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/message_box.h"

namespace {

// Wraps the program tag as an SQL comment, so the statement can be recognised on the server. The
// tag goes into the text unescaped and must not contain a comment terminator. An empty tag adds
// nothing at all.
std::string Marca(std::string_view Tag) { return Tag.empty() ? std::string() : "/*" + std::string(Tag) + "*/"; }

}  // namespace

std::string MascaraCpfCnpj(const std::string& Numero) {
  // Length alone decides the pattern, so the input must be bare digits: 12345678909 gives
  // 123.456.789-09 and 12345678000195 gives 12.345.678/0001-95. A CPF that already carries its
  // punctuation has 14 characters and would be cut as a CNPJ.
  if (Length(Numero) > 11)
    return Copy(Numero, 1, 2) + "." + Copy(Numero, 3, 3) + "." + Copy(Numero, 6, 3) + "/" + Copy(Numero, 9, 4) + "-" +
           Copy(Numero, 13, 2);
  return Copy(Numero, 1, 3) + "." + Copy(Numero, 4, 3) + "." + Copy(Numero, 7, 3) + "-" + Copy(Numero, 10, 2);
}

std::string PreencheEsquerda(const std::string& Texto, int Tamanho) {
  // Kept signed: a text longer than Tamanho gives a negative count, which the test below stops
  // before the cast could turn it into a huge size. "12" in 5 gets three blanks.
  const int faltam = Tamanho - Length(Texto);
  return (faltam > 0 ? std::string(static_cast<std::size_t>(faltam), ' ') : std::string()) + Texto;
}

std::vector<std::string> FatiasObservacao(const std::string& Texto, int Tamanho, int Quantidade) {
  const std::string linha = JuntaLinhas(Texto);
  std::vector<std::string> fatias;
  // Copy counts from 1, so with Tamanho 122 the slices start at 1, 123 and 245. The result has
  // Quantidade entries even for a short text, and anything after the last slice is dropped.
  for (int i = 0; i < Quantidade; ++i) fatias.push_back(Copy(linha, i * Tamanho + 1, Tamanho));
  return fatias;
}

std::vector<std::string> ExtensoEmFatias(double Valor, int Fatias) {
  TExtenso extenso;
  extenso.SetValue(Valor);
  const std::string texto = UpperCase(extenso.Text());
  std::vector<std::string> fatias;
  for (int i = 0; i < Fatias; ++i) {
    // The starts are 1, 81, 161 and so on; a cut may fall in the middle of a word, as only the
    // character count matters here.
    const std::string fatia = Copy(texto, i * 80 + 1, 80);
    fatias.push_back(fatia.empty() ? fatia : RemoveAcentos(fatia));
  }
  return fatias;
}

// Assembles the header text from fixed parts and two options. Whichever party is joined gets the
// alias E and the same _FORNECEDOR column names, so one field table serves notes of clients and of
// suppliers alike.
std::string SqlCabecalhoNota(const TCabecalhoNota& Cabecalho) {
  std::string sql = "SELECT " + Marca(Cabecalho.Tag) +
                    " NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA,\n"
                    "       NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.USO_INTERNO,\n"
                    "       TO_CHAR(NOTA_ENTRADA.DATA_EMISSAO,'DD/MM/YYYY') DATA_EMISSAO,\n"
                    "       TO_CHAR(NOTA_ENTRADA.DATA_ENTRADA,'DD/MM/YYYY') DATA_ENTRADA,\n";
  if (Cabecalho.HoraEntrada) sql += "       TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA,\n";
  // The NVL pairs prefer the rural property's data and fall back to the party's own address when
  // the note has no property. TRANSLATE drops the dot, hyphen and slash, which have no counterpart
  // in its third argument, leaving the digits MascaraCpfCnpj expects. TIPO_FRETE is 1 only for a
  // carrier named PROPRIO; another carrier, or none, gives 2.
  sql +=
      "       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,\n"
      "       NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO,\n"
      "       NOTA_ENTRADA.PESO_LIQUIDO,\n"
      "       TO_CHAR(E.CODIGO_ENTIDADE, '00000000') ||' - '|| E.NOME RAZAO_SOCIAL_FORNECEDOR,\n"
      "       TRANSLATE(E.CPF_CNPJ,'0123456789.-/','0123456789') CGC_FORNECEDOR,\n"
      "       NVL(PR.INSCRICAO_PRODUTOR, E.RG_INSCRICAO) IE_FORNECEDOR,\n"
      "       NVL(PR.DESCRICAO, E.ENDERECO ||' '|| E.NUMERO) ENDERECO_FORNECEDOR,\n"
      "       NVL(PR.BAIRRO, E.BAIRRO) BAIRRO_FORNECEDOR,\n"
      "       NVL(C.DESCRICAO, E.CIDADE) CIDADE_FORNECEDOR,\n"
      "       NVL(PR.CEP, E.CEP) CEP_FORNECEDOR,\n"
      "       E.FONE FONE_FORNECEDOR,\n"
      "       NVL(C.UF, E.UF) UF_FORNECEDOR,\n"
      "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.ENDERECO ||' '||TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
      "       (SELECT SUM(IE.QUANTIDADE_UND) FROM NORVA_MAT.ITEM_ENTRADA IE\n"
      "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,\n"
      "       NVL(TRANSPORTADORA.PLACA_VEICULO, NVL(NOTA_ENTRADA.PLACA_VEICULO, 'DVS')) PLACA_CAMINHAO,\n"
      "       DECODE(TRANSPORTADORA.RAZAO_SOCIAL,'PROPRIO', 1, 2) TIPO_FRETE,\n"
      "       NORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
      "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
      "       NORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_CALCULO_ICMS,\n"
      "       NORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_ICMS,\n"
      "       NORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_IPI\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA\n"
      "  JOIN NORVA_FIS.EMPRESA ON EMPRESA.CODIGO_EMPRESA = NOTA_ENTRADA.CODIGO_EMPRESA\n"
      "  JOIN NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
      "    ON CATEGORIA_NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_CATEGORIA_ENTRADA\n";
  // Inner joins: a note without the chosen party's code yields no row at all, so the option must
  // suit the kind of note being printed.
  sql += Cabecalho.PelaParteCliente
             ? "  JOIN NORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE\n"
               "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = CL.ID_ENTIDADE\n"
             : "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NOTA_ENTRADA.CODIGO_FORNECEDOR\n"
               "  JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n";
  // These joins stay outer because a note may lack a property, a carrier or a nature of operation
  // and must still print. The town is reached through the property's postal code, so without a
  // property C is null and the NVLs above take the party's city and state.
  sql +=
      "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL\n"
      "  LEFT JOIN NORVA_FIN.CEP CEP ON CEP.CEP = PR.CEP\n"
      "  LEFT JOIN NORVA_FIN.CIDADE C ON C.ID_CIDADE = CEP.CODIGO_CIDADE\n"
      "  LEFT JOIN NORVA_VEN.TRANSPORTADORA\n"
      "    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA\n"
      "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO =\n"
      "       NORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
      " WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA";
  return sql;
}

// Leaves the options at their defaults: classification straight from the material, no type filter,
// and the item's own details as description where it has them.
std::string SqlItensNota(std::string_view Tag) { return SqlItensNota(TItensNota{.Tag = Tag}); }

std::string SqlItensNota(const TItensNota& Itens) {
  std::string sql = "SELECT " + Marca(Itens.Tag);
  // The window count is taken after the WHERE clause, so with TiposMaterial it counts just the
  // rows that pass the filter. Each row carries it, which gives the total on the first row without
  // a second query.
  if (Itens.QuantidadeItens) sql += " COUNT(1) OVER() QTD_ITENS,";
  sql +=
      " I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,\n"
      "       I.CODIGO_MATERIAL, ";
  // DECODE treats two nulls as equal, so an item without DETALHES falls back to the material's
  // name.
  sql += Itens.DescricaoDoMaterial ? "M.NOME DESCRICAO" : "DECODE(I.DETALHES,NULL,M.NOME,I.DETALHES) DESCRICAO";
  sql += ", C.CODIGO_NCM,\n       I.CODIGO_SITUACAO_TRIBUTARIA, ";
  if (Itens.CodigoClassificacao) sql += "C.CODIGO_CLASSIFICACAO, ";
  sql += "0 DESCONTO, I.ICMS ALIQUOTA_ICMS";
  if (!Itens.TiposMaterial.empty()) sql += ", M.TIPO_MATERIAL";
  sql +=
      "\n  FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n";
  // Outer joins on both paths, so an item whose material has no classification is still listed,
  // with a null CODIGO_NCM.
  sql +=
      Itens.ClassificacaoPeloProduto
          ? "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
            "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
          : "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n";
  sql += " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n";
  // The list is pasted in as it stands, so it must arrive quoted and separated by commas; it
  // cannot be bound as one parameter.
  if (!Itens.TiposMaterial.empty()) sql += "   AND M.TIPO_MATERIAL IN (" + std::string(Itens.TiposMaterial) + ")\n";
  sql += " ORDER BY M.NOME";
  return sql;
}

// The species join is an inner one, so a title without a species row is left out just like one of
// another species.
std::string SqlTitulosNota(std::string_view Tag) {
  return "SELECT " + Marca(Tag) +
         " TITULO_PAGAR.NUMERO_TITULO,\n"
         "       TO_CHAR(TITULO_PAGAR.DATA_VENCIMENTO, 'DD/MM/YYYY') DATA_VENCIMENTO, TITULO_PAGAR.VALOR\n"
         "  FROM NORVA_FIN.TITULO_PAGAR, NORVA_FIN.ESPECIE_TITULO\n"
         " WHERE TITULO_PAGAR.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
         "   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = TITULO_PAGAR.SEQUENCIAL_ESPECIE_TITULO\n"
         "   AND ESPECIE_TITULO.CODIGO_ESPECIE = 'TIT'";
}

// The SQL must contain the parameter named here, and it is bound before Open because the query
// runs at that point. The caller owns the query; a note that is not found gives a query at Eof
// rather than a null pointer.
std::unique_ptr<TQuery> AbreConsultaNota(const std::string& Sql, double Nota) {
  auto consulta = NovaConsulta(Sql);
  consulta->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota);
  consulta->Open();
  consulta->First();
  return consulta;
}

std::string TextoCampo(const TCampoLayout& Campo, const TDataSet& Linha) {
  // Handled before the lookup because Campo is then the text itself and no column has that name.
  // It follows that Condicao has no effect on a fixed text.
  if (Campo.Formato == TFormatoCampo::Fixo) return std::string(Campo.Campo);
  const TField& campo = Linha.FieldByName(Campo.Campo);
  // Zero and negative values both print as nothing.
  if (Campo.Condicao == TCondicaoCampo::MaiorQueZero && !(campo.AsFloat() > 0)) return {};
  switch (Campo.Formato) {
    case TFormatoCampo::Texto: return Campo.Largura > 0 ? Copy(campo.AsString(), 1, Campo.Largura) : campo.AsString();
    case TFormatoCampo::Mascara: return FormatFloat(Campo.Mascara, campo.AsFloat());
    case TFormatoCampo::Direita: return CompletaEsquerda(FormatFloat(Campo.Mascara, campo.AsFloat()), Campo.Largura);
    case TFormatoCampo::CpfCnpj: return MascaraCpfCnpj(campo.AsString());
    case TFormatoCampo::Preenchida:
      // For example 1234.5 with MascaraValor takes 8 characters, so a Largura of 10 puts two
      // blanks in front.
      return PreencheEsquerda(Campo.Mascara.empty() ? campo.AsString() : FormatFloat(Campo.Mascara, campo.AsFloat()),
                              Campo.Largura);
    // Already answered above; the case stays so that the switch names each format.
    case TFormatoCampo::Fixo: break;
  }
  return {};
}

void ImprimeCampos(TRDprint& Impressora, std::span<const TCampoLayout> Campos, const TDataSet& Linha,
                   int Deslocamento) {
  for (const TCampoLayout& campo : Campos)
    Impressora.ImpF(campo.Linha + Deslocamento, campo.Coluna, TextoCampo(campo, Linha), campo.Estilo);
}

void DefineGeometria(TRDprint& Impressora, const TGeometriaPagina& Geometria) {
  Impressora.TamanhoQteLinhas = Geometria.Linhas;
  Impressora.TamanhoQteColunas = Geometria.Colunas;
  Impressora.TamanhoQteLPP = Geometria.Espacamento;
  Impressora.FonteTamanhoPadrao = Geometria.Passo;
  // Only ever switched on here: with Gerenciador false the printer keeps the setting it already
  // had.
  if (Geometria.Gerenciador) Impressora.UsaGerenciadorImpr = true;
}

void RecusaAcimaDoLimite(int Linhas, int Limite) {
  // The limit itself is allowed: 20 lines of 20 pass, 21 are refused. The message comes first
  // because Abort shows nothing to the user.
  if (Linhas <= Limite) return;
  MessageDlg("A nota possui mais itens que o permitido!", mtInformation, {mbOK});
  Abort();
}

void EscolheImpressoraEFecha(TRDprint& Impressora) {
  if (Impressora.Tag == 0) {
    if (!Impressora.Setup()) Abort();
    Impressora.Tag = 1;
  }
  Impressora.Fechar();
}

// Update and commit travel as one block. A key that matches no note changes nothing and raises no
// error.
void MarcaNotaImpressa(std::string_view Tag, double Nota) {
  auto marca = NovaConsulta("BEGIN\n UPDATE " + Marca(Tag) +
                            " NORVA_MAT.NOTA_ENTRADA \n"
                            "    SET USO_INTERNO = 'I' \n"
                            "  WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA; \n"
                            " COMMIT; \n"
                            "END; ");
  marca->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(Nota);
  marca->ExecSQL();
}

void DespachaPorEmpresa(std::span<const TDespachoEmpresa> Tabela, std::string_view Tag, TComponent* Owner,
                        TRDprint* Impressora, double Nota) {
  auto empresa = NovaConsulta(" SELECT " + Marca(Tag) +
                              " codigo_empresa\n"
                              "   FROM norva_mat.nota_entrada\n"
                              "  WHERE sequencial_nota_entrada = :nota_entrada");
  empresa->ParamByName("nota_entrada").SetAsFloat(Nota);
  empresa->Open();
  if (empresa->Eof() || empresa->FieldByName("codigo_empresa").IsNull()) return;
  // Read before Close, since the row is gone afterwards; the query is closed before the routine
  // starts its own work.
  const double codigo = empresa->FieldByName("codigo_empresa").AsFloat();
  empresa->Close();
  for (const auto& [codigoEmpresa, rotina] : Tabela)
    if (codigo == codigoEmpresa) {
      // The first match wins: Abort leaves the loop by exception, so a second entry for the same
      // company would never run.
      rotina(Owner, Impressora, Nota);
      Abort();
    }
}
