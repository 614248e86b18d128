#include "framework/C_Listagem.h"

#include "platform/db/dataset.h"
#include "platform/ui/db_grid.h"

#include <algorithm>
#include <vector>

namespace {

constexpr double kMilimetrosPorPixel = 25.4 / 96;

bool Numerico(const TField* campo) {
  if (!campo) return false;
  switch (campo->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftLargeint:
    case ftFloat: return true;
    default: return false;
  }
}

}  // namespace

TF_Listagem::TF_Listagem(TComponent* AOwner) : TF_Relatorio_Default(AOwner) { SetName("F_Listagem"); }

void TF_Listagem::PreparaListagem(TDBGrid& Grid, const std::string& Titulo) {
  QuickRep1.DataPipeline = Grid.DataSet();
  QuickRep1.PrinterSetup.DocumentName = Titulo;
  QRLabel1->Caption = Titulo;

  std::vector<TColumn*> colunas;
  double totalPixels = 0;
  for (int i = 0; i < Grid.ColumnCount(); ++i)
    if (TColumn* coluna = Grid.Columns(i); coluna->Visible()) {
      colunas.push_back(coluna);
      totalPixels += std::max(coluna->Width(), 1);
    }
  // Columns at their screen width, narrowed together when they do not fit the page.
  const double escala = totalPixels > 0 ? std::min(kMilimetrosPorPixel, LarguraUtil() / totalPixels) : 0;

  TppBand& titulos = QuickRep1.ColumnHeaderBand();
  titulos.Name = "ColumnHeaderBand1";
  titulos.Height = 6;
  TppBand& detalhe = QuickRep1.DetailBand();
  detalhe.Name = "DetailBand1";
  detalhe.Height = 4.5;
  double left = 0;
  int n = 0;
  for (TColumn* coluna : colunas) {
    ++n;
    const double largura = std::max(coluna->Width(), 1) * escala;
    const TTextAlign alinhamento = Numerico(coluna->Field()) ? TTextAlign::Right : TTextAlign::Left;
    auto* titulo = titulos.Add<TppLabel>("QRLabelColuna" + std::to_string(n));
    titulo->Caption = coluna->TitleCaption();
    titulo->Left = left;
    titulo->Top = 1;
    titulo->Width = largura - 1;
    titulo->Height = 4.5;
    titulo->Font.Size = 8;
    titulo->Font.Bold = true;
    titulo->Alignment = alinhamento;
    auto* valor = detalhe.Add<TppDBText>("QRDBText" + std::to_string(n));
    valor->DataField = coluna->FieldName();
    valor->Left = left;
    valor->Top = 0.5;
    valor->Width = largura - 1;
    valor->Height = 4;
    valor->Font.Size = 8;
    valor->Alignment = alinhamento;
    left += largura;
  }
  auto* regua = titulos.Add<TppLine>("QRShapeTitulos");
  regua->Position = TppLinePosition::Bottom;
  regua->Top = 5.5;
  regua->Width = LarguraUtil();
  regua->Height = 0.5;
}

void TF_Listagem::Visualiza(TDBGrid& Grid, const std::string& Titulo) {
  PreparaListagem(Grid, Titulo);
  Preview();
}
