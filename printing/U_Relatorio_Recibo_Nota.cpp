/*
 * Lays out the material receipt entirely in code and fills its header lists while it prints. The
 * constructor declares four queries that share the parameter sequencial_nota, then builds the
 * column header and the detail band; it binds no key and opens nothing, so the queries must be
 * open before printing. Q_Recibo drives the report, one detail line per row, while
 * QRBand1BeforePrint walks the other three queries and joins their rows into header captions. The
 * joined strings live at file level, so every instance of the form shares them.
 */
#include "printing/U_Relatorio_Recibo_Nota.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"

namespace {

// The three lists the header band collects, emptied at the start of each of its runs.
std::string OrdensCompra, Autorizantes, Executores;

// Returns the label so that the constructor can keep the ones whose caption is filled in later;
// the purely decorative ones drop the result.
TppLabel* Rotulo(TppBand& banda, const std::string& nome, const std::string& texto, double left, double top,
                 double width, bool negrito, TTextAlign alinhamento = TTextAlign::Left) {
  TppLabel* l = banda.Add<TppLabel>(nome, left, top, width, 5);
  l->Caption = texto;
  l->Font.Size = 9;
  l->Font.Bold = negrito;
  l->Alignment = alinhamento;
  return l;
}

// The field name also serves as the element's name. The element keeps the address of q, so the
// query must live as long as the band; the calls here pass members of the form itself.
TppDBText* Campo(TppBand& banda, TQuery& q, const char* campo, double left, double top, double width,
                 TTextAlign alinhamento = TTextAlign::Left) {
  TppDBText* t = banda.Add<TppDBText>(campo, left, top, width, 5);
  t->DataPipeline = &q;
  t->DataField = campo;
  t->Font.Size = 9;
  t->Alignment = alinhamento;
  return t;
}

}  // namespace

TF_Relatorio_Recibo_Nota::TF_Relatorio_Recibo_Nota(TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
  SetName("F_Relatorio_Recibo_Nota");
  QuickRep1.PrinterSetup.DocumentName = "Recibo Materiais";
  QuickRep1.PrinterSetup.Orientation = TppOrientation::Landscape;
  QRLabel1->Caption = "Recibo Materiais";
  // Read after the orientation is set, so that a width depending on it is the landscape one. The
  // title, rules and page elements below are all placed from this value.
  const double largura = LarguraUtil();
  QRLabel1->Width = largura - 44;
  QRShape1->Width = largura;
  QRShape2->Width = largura;
  QRLabelPagina->Left = largura - 30;
  QRSysData2->Left = largura - 15;

  // The joins are inner ones: an item whose material is not found gives no row. The key selects a
  // single note, so the note and supplier columns repeat on each row and the header band can read
  // them from whichever row is current.
  Declara(Q_Recibo,
          {.Sql = "SELECT Nota_Entrada.Nota_Entrada, Nota_Entrada.Codigo_Fornecedor, Fornecedor.Razao_Social,\n"
                  "       Nota_Entrada.Data_Entrada, Item_Entrada.Codigo_Material, Material.Nome,\n"
                  "       Item_Entrada.Unidade_Entrada, Item_Entrada.Quantidade_Und,\n"
                  "       Item_Entrada.Quantidade_Conferida\n"
                  "  FROM NORVA_MAT.Item_Entrada Item_Entrada, NORVA_MAT.Nota_Entrada Nota_Entrada,\n"
                  "       NORVA_MAT.Fornecedor Fornecedor, NORVA_MAT.Material Material\n"
                  " WHERE Nota_Entrada.Codigo_Fornecedor = Fornecedor.Codigo_Fornecedor\n"
                  "   AND Item_Entrada.Sequencial_Nota_Entrada = Nota_Entrada.Sequencial_Nota_Entrada\n"
                  "   AND Item_Entrada.Codigo_Material = Material.Codigo_Material\n"
                  "   AND Nota_Entrada.Sequencial_Nota_Entrada = :sequencial_nota\n"
                  " ORDER BY Material.Nome"});
  // The quantity masks end in 0.00, so a zero quantity still prints digits instead of a blank.
  AddFields(Q_Recibo, {{.Name = "NOTA_ENTRADA", .Type = ftFloat},
                       {.Name = "CODIGO_FORNECEDOR", .Type = ftFloat},
                       {.Name = "RAZAO_SOCIAL", .Type = ftString, .Size = 100},
                       {.Name = "DATA_ENTRADA", .Type = ftDateTime, .DisplayFormat = "dd/mm/yyyy"},
                       {.Name = "CODIGO_MATERIAL", .Type = ftFloat},
                       {.Name = "NOME", .Type = ftString, .Size = 100},
                       {.Name = "UNIDADE_ENTRADA", .Type = ftString, .Size = 5},
                       {.Name = "QUANTIDADE_UND", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"},
                       {.Name = "QUANTIDADE_CONFERIDA", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"}});
  Declara(Q_Ordem_Compra, {.Sql = "SELECT Ano_Ordem_Compra, Numero_Ordem_Compra\n"
                                  "  FROM NORVA_MAT.Ordem_Compra_Entregue\n"
                                  " WHERE Sequencial_Nota_Entrada = :sequencial_nota\n"
                                  " ORDER BY Ano_Ordem_Compra, Numero_Ordem_Compra"});
  // The approval type of each order picks the branch: 'E' reads Usuario_Alcada_Especial, 'N' reads
  // Usuario_Alcada, and an order of another type adds nobody. UNION also drops duplicates between
  // the branches, so a user found in both is listed once, and ORDER BY 1 sorts the combined
  // result.
  Declara(Q_Autorizante,
          {.Sql = "SELECT DISTINCT U.Username USUARIO\n"
                  "  FROM NORVA_MAT.Ordem_Compra_Entregue OCE\n"
                  "  JOIN NORVA_MAT.Ordem_Compra OC ON OC.Ano_Ordem_Compra = OCE.Ano_Ordem_Compra\n"
                  "   AND OC.Numero_Ordem_Compra = OCE.Numero_Ordem_Compra\n"
                  "  JOIN NORVA_MAT.Usuario_Alcada_Especial UAE\n"
                  "    ON UAE.Sequencial_Alcada_Especial = NORVA_MAT.Sequencial_Alcada(OCE.Ano_Ordem_Compra, "
                  "OCE.Numero_Ordem_Compra)\n"
                  "  JOIN All_Users U ON U.User_Id = UAE.Codigo_Usuario\n"
                  " WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota\n"
                  "   AND NORVA_MAT.Tipo_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra) = 'E'\n"
                  "UNION\n"
                  "SELECT DISTINCT U.Username USUARIO\n"
                  "  FROM NORVA_MAT.Ordem_Compra_Entregue OCE\n"
                  "  JOIN NORVA_MAT.Ordem_Compra OC ON OC.Ano_Ordem_Compra = OCE.Ano_Ordem_Compra\n"
                  "   AND OC.Numero_Ordem_Compra = OCE.Numero_Ordem_Compra\n"
                  "  JOIN NORVA_MAT.Usuario_Alcada UA\n"
                  "    ON UA.Sequencial_Alcada = NORVA_MAT.Sequencial_Alcada(OCE.Ano_Ordem_Compra, "
                  "OCE.Numero_Ordem_Compra)\n"
                  "  JOIN All_Users U ON U.User_Id = UA.Codigo_Usuario\n"
                  " WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota\n"
                  "   AND NORVA_MAT.Tipo_Alcada(OCE.Ano_Ordem_Compra, OCE.Numero_Ordem_Compra) = 'N'\n"
                  " ORDER BY 1"});
  // A user with several items is listed once, and items without a user are left out, which avoids
  // an empty "; " entry in the caption.
  Declara(Q_Executor,
          {.Sql = "SELECT DISTINCT IC.Usuario\n"
                  "  FROM NORVA_MAT.Item_Compra IC\n"
                  "  JOIN NORVA_MAT.Ordem_Compra_Entregue OCE ON OCE.Ano_Ordem_Compra = IC.Ano_Ordem_Compra\n"
                  "   AND OCE.Numero_Ordem_Compra = IC.Numero_Ordem_Compra\n"
                  " WHERE OCE.Sequencial_Nota_Entrada = :sequencial_nota\n"
                  "   AND IC.Usuario IS NOT NULL\n"
                  " ORDER BY 1"});
  QuickRep1.DataPipeline = &Q_Recibo;

  // QRBand1: the column header, at the top of every page.
  TppBand& banda = QuickRep1.ColumnHeaderBand();
  banda.Name = "QRBand1";
  // Just tall enough for the lowest element, the rule at 57 with height 1; another header row
  // means moving the elements below it and raising this value.
  banda.Height = 58;
  // The captions in one column, their values in the next, past the longest caption.
  constexpr double valores = 40;
  // Text rows are 5 high and start 6 apart: 2, 8, 14 and so on to 38. Captions are 38 wide, ending
  // 2 short of the values at 40.
  Rotulo(banda, "QRLabel2", "Nota:", 0, 2, 38, true);
  Campo(banda, Q_Recibo, "NOTA_ENTRADA", valores, 2, 40);
  Rotulo(banda, "QRLabel3", "Fornecedor:", 0, 8, 38, true);
  Campo(banda, Q_Recibo, "CODIGO_FORNECEDOR", valores, 8, 18);
  // Code, dash and name share one row: the code covers 40 to 58, the dash 59 to 62, and the name
  // starts at 63.
  Rotulo(banda, "QRLabel4", "-", valores + 19, 8, 3, false);
  Campo(banda, Q_Recibo, "RAZAO_SOCIAL", valores + 23, 8, 140);
  Rotulo(banda, "QRLabel5", "O.C.:", 0, 14, 38, true);
  // Stays blank until QRBand1BeforePrint sets it, as do QRLabel20 and QRLabel21.
  QRLabel9 = Rotulo(banda, "QRLabel9", "", valores, 14, largura - valores, false);
  Rotulo(banda, "QRLabel6", "Dt. Entrada:", 0, 20, 38, true);
  Campo(banda, Q_Recibo, "DATA_ENTRADA", valores, 20, 40);
  Rotulo(banda, "QRLabel7", "Autorizante Compra:", 0, 26, 38, true);
  QRLabel20 = Rotulo(banda, "QRLabel20", "", valores, 26, largura - valores, false);
  Rotulo(banda, "QRLabel8", "Executor Compra:", 0, 32, 38, true);
  QRLabel21 = Rotulo(banda, "QRLabel21", "", valores, 32, largura - valores, false);
  Rotulo(banda, "QRLabel10", "Receptor Compra:", 0, 38, 38, true);
  // QRBand1BeforePrint leaves this label alone, so the caption given before printing stays on all
  // pages.
  QRLabel22 = Rotulo(banda, "QRLabel22", "", valores, 38, largura - valores, false);
  Rotulo(banda, "QRLabel11", "Itens", 0, 45, 24, true);
  TppLine* regua1 = banda.Add<TppLine>("QRShape3", 0, 50, largura, 1);
  regua1->Position = TppLinePosition::Top;
  struct TColuna {
    const char* Titulo;
    const char* Campo;
    double Left, Width;
    TTextAlign Alinhamento;
  };
  // One table places both the headings and the detail values, which keeps them aligned. Each
  // column starts 4 after the previous one ends, e.g. 24 + 130 = 154 and the next begins at 158.
  const TColuna colunas[] = {{"Código", "CODIGO_MATERIAL", 0, 20, TTextAlign::Right},
                             {"Material", "NOME", 24, 130, TTextAlign::Left},
                             {"Und.", "UNIDADE_ENTRADA", 158, 16, TTextAlign::Left},
                             {"Qtd. Nota", "QUANTIDADE_UND", 178, 40, TTextAlign::Right},
                             {"Qtd. Conferida", "QUANTIDADE_CONFERIDA", 222, 40, TTextAlign::Right}};
  // The prefix keeps a heading's name distinct from the detail element, which is named after the
  // bare field.
  for (const TColuna& c : colunas)
    Rotulo(banda, std::string("Titulo_") + c.Campo, c.Titulo, c.Left, 51, c.Width, true, c.Alinhamento);
  TppLine* regua2 = banda.Add<TppLine>("QRShape4", 0, 57, largura, 1);
  regua2->Position = TppLinePosition::Top;
  banda.BeforePrint = [this] { QRBand1BeforePrint(); };

  TppBand& detalhe = QuickRep1.DetailBand();
  detalhe.Height = 5;
  // The values are as tall as the band, 5, so item lines follow each other without a gap.
  for (const TColuna& c : colunas) Campo(detalhe, Q_Recibo, c.Campo, c.Left, 0, c.Width, c.Alinhamento);
}

// Each list ends with "; ".
void TF_Relatorio_Recibo_Nota::QRBand1BeforePrint() {
  // The handler runs again for each page's header; without clearing, order 815/2024 would read
  // "815/2024; 815/2024; " on the second page.
  OrdensCompra.clear();
  Autorizantes.clear();
  Executores.clear();
  // First() is needed because the previous page's run left the query at its end. The number goes
  // before the year, although the query sorts by year first; a note without orders gives an empty
  // caption.
  for (Q_Ordem_Compra.First(); !Q_Ordem_Compra.Eof(); Q_Ordem_Compra.Next())
    OrdensCompra +=
        Texto(Q_Ordem_Compra, "NUMERO_ORDEM_COMPRA") + "/" + Texto(Q_Ordem_Compra, "ANO_ORDEM_COMPRA") + "; ";
  QRLabel9->Caption = OrdensCompra;
  for (Q_Autorizante.First(); !Q_Autorizante.Eof(); Q_Autorizante.Next())
    Autorizantes += Trim(Texto(Q_Autorizante, "USUARIO")) + "; ";
  QRLabel20->Caption = Autorizantes;
  for (Q_Executor.First(); !Q_Executor.Eof(); Q_Executor.Next())
    Executores += Trim(Texto(Q_Executor, "USUARIO")) + "; ";
  QRLabel21->Caption = Executores;
}
