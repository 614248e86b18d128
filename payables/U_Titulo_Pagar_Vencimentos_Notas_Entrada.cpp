/*
 * Lists the payable titles that belong to one entry note, with their open and settled amounts, in
 * a read-only grid. The note's key must be in pb_Sequencial_Nota_Entrada before the form is shown,
 * because FormShow reopens the query and the BeforeOpen handler passes the key on at that moment.
 * Once the rows are there, the AfterOpen handler formats the amounts.
 */
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

namespace {

// One part per way a title belongs to the note; the origin as the view captions it.
constexpr const char* kParte = R"SQL(
SELECT DECODE(T.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas',
              'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM,
       T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, E.DESCRICAO, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,
       T.VALOR, NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,
       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO
  FROM NORVA_FIN.TITULO_PAGAR T
  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO)SQL";

}  // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(TComponent* AOwner)
    : TF_Single_Form5(AOwner) {
  using F = TF_Titulo_Pagar_Vencimentos_Notas_Entrada;
  SetName("F_Titulo_Pagar_Vencimentos_Notas_Entrada");
  SetCaption("Vencimentos da Nota de Entrada");
  SetBounds(0, 0, 820, 320);

  // Both halves share kParte, so their columns match as the union requires. The first takes titles
  // that name the note themselves, the second those linked to it through VENCIMENTOS_NOTA. The NOT
  // EXISTS drops linked titles from the first half, so none comes out twice: a title naming note 5
  // but linked only to note 7 is listed under 7 alone.
  Declara(
      Q_VencimentosNotaEntrada,
      {.Sql =
           std::string("SELECT /* PRG #7927 */ * FROM (") + kParte +
           "\n WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
           "                    WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
           "UNION ALL" +
           kParte +
           "\n WHERE T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM NORVA_MAT.VENCIMENTOS_NOTA V\n"
           "                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)) X\n"
           " ORDER BY DATA_EMISSAO, DATA_VENCIMENTO"});
  Q_VencimentosNotaEntrada.BeforeOpen = Bind(this, &F::Q_VencimentosNotaEntradaBeforeOpen);
  Q_VencimentosNotaEntrada.AfterOpen = Bind(this, &F::Q_VencimentosNotaEntradaAfterOpen);

  DBGrid1 =
      Add<TDBGrid>(this, "DBGrid1", {.Align = alClient, .ReadOnly = true, .DataSource = &DS_VencimentosNotaEntrada});
  SetColumns(DBGrid1, {
                          {.FieldName = "ORIGEM", .Title = "Origem", .Width = 120},
                          {.FieldName = "SEQUENCIAL_TITULO_PAGAR", .Title = "Chave", .Width = 60},
                          {.FieldName = "CODIGO_ESPECIE", .Title = "Espécie", .Width = 50},
                          {.FieldName = "NUMERO_TITULO", .Title = "Número Título", .Width = 100},
                          {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 75},
                          {.FieldName = "DATA_VENCIMENTO", .Title = "Vencimento", .Width = 75},
                          {.FieldName = "VALOR", .Title = "Valor", .Width = 90},
                          {.FieldName = "VALOR_ABERTO", .Title = "Aberto", .Width = 90},
                          {.FieldName = "VALOR_LIQUIDADO", .Title = "Liquidado", .Width = 90},
                      });
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closed first because opening an already open dataset would neither run the query again nor
  // pick up another note's key.
  Q_VencimentosNotaEntrada.Close();
  Q_VencimentosNotaEntrada.Open();
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaBeforeOpen(TDataSet&) {
  Q_VencimentosNotaEntrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(pb_Sequencial_Nota_Entrada);
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Q_VencimentosNotaEntradaAfterOpen(TDataSet& DataSet) {
  // The format is set after opening, when the result's fields exist; a column that is not found is
  // skipped.
  for (const char* campo : {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = ",0.00";
}
