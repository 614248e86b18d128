#pragma once
// The maps from a data set's columns to the keys of the slip-registration service's JSON.
// Each entry names the column, the key and how the value is written; the two lists are built
// once when the module loads and live until it unloads.
#include "platform/db/dataset.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
  TDeDadosParaJSON(std::string NomeColunaDataSet, std::string NomeColunaAPI, TJSONTipoCampo TipoDoCampoJSON);

  const std::string& NomeColunaDataSet() const { return nomeColunaDataSet_; }
  const std::string& NomeColunaAPI() const { return nomeColunaAPI_; }
  TJSONTipoCampo TipoDoCampoJSON() const { return tipoDoCampoJSON_; }
  void SetNomeColunaDataSet(std::string Valor) { nomeColunaDataSet_ = std::move(Valor); }
  void SetNomeColunaAPI(std::string Valor) { nomeColunaAPI_ = std::move(Valor); }
  void SetTipoDoCampoJSON(TJSONTipoCampo Valor) { tipoDoCampoJSON_ = Valor; }

  // Puts the key into Objeto with the value of the data set's current row by the entry's
  // type; a column the data set lacks (or an empty column name) gives the type's default.
  // A key already present keeps its place and takes the new value.
  void Coloca(nlohmann::ordered_json& Objeto, const TDataSet& Dados) const;
  // The value Coloca puts; none for a column of a kind the type cannot write.
  std::optional<nlohmann::ordered_json> Valor(const TDataSet& Dados) const;

private:
  std::string nomeColunaDataSet_;
  std::string nomeColunaAPI_;
  TJSONTipoCampo tipoDoCampoJSON_;
};

using TListaMapeamento = std::vector<TDeDadosParaJSON>;

// The slip inclusion map: the 58 keys of a title object, in the order they are sent.
const TListaMapeamento& ListaMapeamentoBoleto();
// The batch-print map: the print type of the account.
const TListaMapeamento& ListaMapeamentoImpressao();
