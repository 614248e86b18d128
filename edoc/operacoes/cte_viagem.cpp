// The transport side of the manager: the trips of the load shown on the load page.
#include "edoc/U_eDoc.h"

#include "platform/db/field_values.h"

namespace {

// The trips of the load's trip orders that have a CT-e.
constexpr const char* kSqlVerificaFatNFeCTe =
    "SELECT /*PRG #8209*/ DISTINCT C.ID_CTE_VIAGEM\n"
    "  FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "  JOIN NORVA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY C.ID_CTE_VIAGEM";

}  // namespace

void TF_eDoc::verificarViagemRomaneio(int sequencial_romaneio) {
  Q_VerificaFat_NFe_CTe.Close();
  if (Q_VerificaFat_NFe_CTe.SQL.Text().empty()) {
    Q_VerificaFat_NFe_CTe.DatabaseName = "Data_Base";
    Q_VerificaFat_NFe_CTe.SQL.SetText(kSqlVerificaFatNFeCTe);
  }
  Q_VerificaFat_NFe_CTe.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencial_romaneio);
  Q_VerificaFat_NFe_CTe.Open();
  // The statement stays open: the send tests whether it holds a row.
  if (Q_VerificaFat_NFe_CTe.IsEmpty()) return;
  v_id_viagem_romaneio = Inteiro(Q_VerificaFat_NFe_CTe, "ID_CTE_VIAGEM");
  v_sequencial_romaneio_viagem = sequencial_romaneio;
  habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}
