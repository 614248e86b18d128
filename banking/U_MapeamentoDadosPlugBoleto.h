#pragma once
// The JSON bodies sent to the slip-registration service: the title objects of an inclusion
// with their instruction messages, and the batch-print request.
#include "platform/db/dataset.h"
#include "platform/db/query.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The instruction text of the title on Titulos' current row: Dados is reopened (its
// parameters that name a column of Titulos take that column's value) and its
// OBSERVACAO_BOLETO gets the title's placeholders replaced.
std::string ObservacaoBoletoPlugBoleto(const TDataSet& Titulos, TQuery& Dados);
// The instruction messages of a text: up to eight sentences, each up to and including its
// ".", trimmed, cut to 70 characters, without accents; text after the last "." is dropped.
std::vector<std::string> MensagensInstrucaoPlugBoleto(const std::string& Observacao);
// One object per row of Titulos, in order: the inclusion map's 58 keys and then
// "TituloMensagem01".."TituloMensagem08" for the messages there are. Leaves Titulos on its
// last row.
nlohmann::ordered_json MontaJsonBoletosPlugBoleto(TDataSet& Titulos, TQuery& Dados);
// {"TipoImpressao": <print type of Titulos' current row, 0 without the column>, "Boletos": ids}
nlohmann::ordered_json MontaJsonImpressaoPlugBoleto(const TDataSet& Titulos, const std::vector<std::string>& Ids);
