#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/detalhe_comum.h"

#include "platform/ui/declare.h"

using namespace titulo_detalhe;

namespace {

// The note's own attachments, then those of its titles: named by the note, listed among its
// due dates, or payment forms of a livestock settlement that includes the note.
constexpr const char* kSqlAnexos = R"SQL(SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,
       A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_FIN.TITULO_PAGAR_ANEXOS A
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF
                    WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_MAT.VENCIMENTOS_NOTA VN
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR
  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION ALL
SELECT 'T', 'Título' || ' - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM NORVA_PEC.ACERTO_NOTA_FISCAL AN
  JOIN NORVA_PEC.ACERTO_FORMA_PAGAMENTO AF ON AF.ID_ACERTO = AN.ID_ACERTO
  JOIN NORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = AF.SEQUENCIAL_TITULO_PAGAR
  JOIN NORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)SQL";

}  // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  SetCaption("Titulo Pagar Detalhe Anexos Nota Entrada");
  SetWidth(640);
  SetHeight(360);
  Q_NotaEntradaAnexos.DatabaseName = "Data_Base";
  Q_NotaEntradaAnexos.SQL.SetText(kSqlAnexos);
  cxGridAnexos = Add<TDBGrid>(this, "cxGridAnexos", {.Align = alClient, .ReadOnly = true});
  cxGridAnexos->SetDataSource(&DS_NotaEntradaAnexos);
  SetColumns(cxGridAnexos, {{.FieldName = "ORIGEM", .Title = "Origem", .Width = 150},
                            {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 250},
                            {.FieldName = "NOME_ARQUIVO", .Title = "Arquivo", .Width = 200, .Editor = ceHyperlink,
                             .OnButtonClick = [this](TColumn* c, int) {
                               cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(c);
                             }}});
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column) {
  if (!Column || Column->FieldName() != "NOME_ARQUIVO" || Q_NotaEntradaAnexos.IsEmpty()) return;
  const bool nota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  auto q = Consulta(nota ? "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                           " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"
                         : "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS\n"
                           " WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
  q->ParamByName("ID").SetValue(Q_NotaEntradaAnexos.FieldValues("ID_ANEXO"));
  q->Open();
  if (q->IsEmpty()) return;
  AbreAnexoTemporario(q->FieldByName("NOME_ARQUIVO").AsString(), q->FieldByName("ARQUIVO").AsString());
}
