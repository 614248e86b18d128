#pragma once
// TReclassificacao: the stock-reclassification webhook. Reads the reclassified document (a
// composition reception note "NF", a load "FAT", a reclassification production table "OP",
// a deboning table "EP") and its product moves on "Data_Base", so a caller inside its save's
// transaction sends what it is about to commit, and posts one JSON document to the API
// "ZentrovaWebhooks", resource "Reclassificacao", through TConexao (whose log rows commit on
// their own connection).
#include <string>

#include "core/reclassificacao.h"
#include "integrations/integracao_comum.h"
#include "platform/db/dataset.h"

class TReclassificacao : public IReclassificacao {
public:
  // "OK" (also when the resource is off or the document has no reclassification), or the
  // text of what went wrong. Raises only when the webhook connection cannot reach the
  // database or the configuration cannot be read.
  std::string Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                   const std::string& ATipoReclassificacao, const std::string& AJsonRetorno) override;

  // The exchange's time limit handed to the webhook connection.
  long TempoLimiteMs = 60000;
};

// The current row of a dataset as JSON pairs named by its fields in lower case: texts as
// strings (null ""), numbers as numbers (null 0), date-times "yyyy-mm-dd hh:nn:ss", dates
// "yyyy-mm-dd", times "hh:nn:ss" (null as JSON null), Booleans as true/false.
TJSONObject LinhaParaJson(const TDataSet& DataSet);

// Creates TReclassificacao for the goods-receipt forms (core/reclassificacao.h).
void RegistraReclassificacao();
