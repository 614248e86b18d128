// What a screen declares of its datasets: persistent fields as rows, data sources in either
// order beside their datasets, and error texts that name the dataset.
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/field_rows.h"
#include "platform/db/memory_data.h"

#include <optional>

namespace {

// Checks what can be declared about datasets ahead of their use: field rows with type, size,
// format and kind, dataset names in error texts, and data sources tied to a dataset by address.
// Fields are added while a dataset is closed, then it is opened and filled, and calculated and
// lookup values are read from the posted row. The last test varies which of data source and
// dataset is built or destroyed first, using a counting link to see whether notifications arrive.
TEST(FieldRows, DeclareTypeSizeFormatsKindAndVisibilityInOrder) {
  TMemoryData M_UF("M_UF");
  AddFields(M_UF, {{.Name = "SIGLA", .Type = ftString, .Size = 2}, {.Name = "NOME", .Type = ftString, .Size = 30}});
  TMemoryData M_Itens("M_Itens");
  AddFields(
      M_Itens,
      {
          {.Name = "UF", .Type = ftString, .Size = 2, .Visible = false},
          {.Name = "VALOR", .Type = ftFloat, .DisplayLabel = "Valor", .DisplayFormat = "#,##0.00", .Required = true},
          {.Name = "DOBRO", .Type = ftFloat, .DisplayFormat = "#,##0.00", .Kind = fkCalculated},
          {.Name = "NOME_UF",
           .Type = ftString,
           .Size = 30,
           .Kind = fkLookup,
           .KeyFields = "UF",
           .LookupDataSet = &M_UF,
           .LookupKeyFields = "SIGLA",
           .LookupResultField = "NOME"},
      });
  // DOBRO is never stored by the test: VALOR 1234.5 yields 2469, shown as "2.469,00".
  M_Itens.OnCalcFields = [](TDataSet& d) { d.FieldByName("DOBRO").SetAsFloat(2 * d.FieldByName("VALOR").AsFloat()); };
  // Hidden, calculated and lookup fields count too, and their indexes follow the order of the
  // rows.
  ASSERT_EQ(M_Itens.FieldCount(), 4);
  EXPECT_EQ(M_Itens.Fields(0).FieldName(), "UF");
  EXPECT_FALSE(M_Itens.Fields(0).Visible);
  EXPECT_EQ(M_Itens.Fields(0).Size(), 2);
  EXPECT_EQ(M_Itens.FieldByName("VALOR").DisplayLabel(), "Valor");
  EXPECT_TRUE(M_Itens.FieldByName("VALOR").Required);

  // The lookup target is open and filled before the item row is posted, so "PR" can be resolved to
  // "Paraná".
  M_UF.Open();
  M_UF.Append();
  M_UF.FieldByName("SIGLA").SetAsString("PR");
  M_UF.FieldByName("NOME").SetAsString("Paraná");
  M_UF.Post();
  M_Itens.Open();
  M_Itens.Append();
  M_Itens.FieldByName("UF").SetAsString("PR");
  M_Itens.FieldByName("VALOR").SetAsFloat(1234.5);
  M_Itens.Post();
  // The mask "#,##0.00" is written with a comma for thousands and a point for decimals, while the
  // output uses the Brazilian separators: "1.234,50".
  EXPECT_EQ(M_Itens.FieldByName("VALOR").DisplayText(), "1.234,50");
  EXPECT_EQ(M_Itens.FieldByName("DOBRO").DisplayText(), "2.469,00");
  EXPECT_EQ(M_Itens.FieldByName("NOME_UF").AsString(), "Paraná");
}

TEST(DatasetNames, ErrorTextsBeginWithTheDatasetsName) {
  TMemoryData M_Itens("M_Itens");
  AddFields(M_Itens, {{.Name = "VALOR", .Type = ftFloat}});
  struct Caso {
    const char* texto;
    std::function<void()> faz;
  };
  // M_Itens is never opened here. That makes Append fail, and lets AddField get past the
  // open-dataset check to the duplicate one.
  for (const Caso& c : {Caso{"M_Itens: Campo 'NADA' não encontrado.", [&] { M_Itens.FieldByName("NADA"); }},
                        Caso{"M_Itens: Operação não permitida com os dados fechados.", [&] { M_Itens.Append(); }},
                        Caso{"M_Itens: Campo 'VALOR' duplicado.", [&] { M_Itens.AddField("VALOR", ftFloat); }}}) {
    try {
      c.faz();
      ADD_FAILURE() << c.texto;
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), c.texto);
    }
  }
  // With no name there is no "name: " prefix, and the text starts directly at "Campo".
  TMemoryData semNome;
  try {
    semNome.FieldByName("NADA");
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Campo 'NADA' não encontrado.");
  }
}

// A data source declared before its dataset, as a screen may order its members.
struct TelaDeclaradaAoContrario {
  // Members are built in declaration order, so M_Itens does not exist yet here: its address may be
  // kept, but nothing may be called on it. Destruction runs in reverse, so the dataset dies while
  // DS_Itens still refers to it.
  TDataSource DS_Itens{"DS_Itens", &M_Itens};
  TMemoryData M_Itens{"M_Itens"};
};

class Ouvinte : public TDataLink {
public:
  void DataChanged(TField*) override { ++mudancas; }
  int mudancas = 0;
};

TEST(DataSourceOrder, ADataSourceBeforeItsDatasetJoinsItAndEitherMayGoFirst) {
  Ouvinte ouvinte;
  {
    auto tela = std::make_unique<TelaDeclaradaAoContrario>();
    tela->DS_Itens.AddLink(&ouvinte);
    EXPECT_EQ(tela->DS_Itens.State(), dsInactive);
    AddFields(tela->M_Itens, {{.Name = "VALOR", .Type = ftFloat}});
    tela->M_Itens.Open();
    EXPECT_EQ(tela->DS_Itens.State(), dsBrowse);
    // Taken after Open, so the increase checked below can come only from Append.
    const int antes = ouvinte.mudancas;
    tela->M_Itens.Append();
    EXPECT_GT(ouvinte.mudancas, antes) << "the dataset tells the data source declared before it";
    tela->DS_Itens.RemoveLink(&ouvinte);
  }  // the dataset goes first, then its data source
  {
    TMemoryData M_Outro("M_Outro");
    // The optional lets reset destroy the data source while the dataset lives on, the reverse of
    // the order in the block above.
    std::optional<TDataSource> DS_Outro;
    DS_Outro.emplace("DS_Outro", &M_Outro);
    DS_Outro.reset();  // a data source going first leaves its dataset alone
    AddFields(M_Outro, {{.Name = "VALOR", .Type = ftFloat}});
    M_Outro.Open();
    M_Outro.Append();
  }
  {
    // A data source that waited for a dataset and went before it was built is forgotten.
    alignas(TMemoryData) unsigned char lugar[sizeof(TMemoryData)];
    // Only the address matters at this point; no dataset lives in the buffer until the placement
    // new below.
    auto* futuro = reinterpret_cast<TMemoryData*>(lugar);
    { TDataSource esperando("DS_Esperando", futuro); }
    // Built at the very address the destroyed data source was waiting for. Were that source still
    // registered, this dataset would join it, and Open and Append would notify a dead object.
    auto* construido = new (lugar) TMemoryData("M_Depois");
    AddFields(*construido, {{.Name = "VALOR", .Type = ftFloat}});
    construido->Open();
    construido->Append();
    // An object made by placement new in a raw buffer is not destroyed at the end of the scope, so
    // the destructor is called by hand.
    construido->~TMemoryData();
  }
}

}  // namespace
