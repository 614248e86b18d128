// Related documents of a note: the value still to apportion by hand over them and the limit
// of what may be apportioned.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

double TF_Nota_Entrada_Detalhe::retornaValorPendenteRel() {
  // The stored total and the stored references count, not the edited ones.
  TQuery pendente("Q_ValorPendenteRel");
  pendente.DatabaseName = "Data_Base";
  pendente.SQL.SetText("SELECT /*PRG #1754*/ N.VALOR_TOTAL - SUM(NVL(D.VALOR_RATEIO, 0)) VALOR_RATEIO\n"
                       "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
                       "  LEFT JOIN NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D ON D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                       " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                       " GROUP BY N.VALOR_TOTAL");
  pendente.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  pendente.Open();
  if (pendente.IsEmpty()) return 0;
  const double valor = pendente.FieldByName("VALOR_RATEIO").AsFloat();
  return valor > 0 ? valor : 0;
}

void TF_Nota_Entrada_Detalhe::validaValorRateioDocRel(TDataSet& Referencia) {
  TQuery outras("Q_RateioDocRel");
  outras.DatabaseName = "Data_Base";
  outras.SQL.SetText("SELECT /*PRG #1754*/ SUM(NVL(VALOR_RATEIO, 0)) VALOR_RATEIO\n"
                     "  FROM NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\n"
                     " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                     "   AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID_NOTA_ENTRADA_DOCUMENTOS");
  outras.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  outras.ParamByName("ID_NOTA_ENTRADA_DOCUMENTOS").SetAsFloat(Referencia.FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS").AsFloat());
  outras.Open();
  const double total = outras.FieldByName("VALOR_RATEIO").AsFloat() + Referencia.FieldByName("VALOR_RATEIO").AsFloat();
  const double nota = MainTable->FieldByName("VALOR_TOTAL").AsFloat();
  if (total > nota) {
    MessageDlg("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ " + FloatToStr(total) +
                   " ultrapassou o valor da nota Fiscal R$ " + FloatToStr(nota) + "! Por Favor Verifique!",
               mtError, {mbOK});
    Abort();
  }
}
