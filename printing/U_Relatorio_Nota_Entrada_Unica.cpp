#include "printing/U_Relatorio_Nota_Entrada_Unica.h"

#include "core/rotinas_tela.h"
#include "platform/base/format.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"

namespace {

TppLabel* Rotulo(TppBand& banda, const std::string& nome, const std::string& texto, double left, double top,
                 double width, bool negrito, TTextAlign alinhamento = TTextAlign::Left) {
  TppLabel* l = banda.Add<TppLabel>(nome, left, top, width, 5);
  l->Caption = texto;
  l->Font.Size = 9;
  l->Font.Bold = negrito;
  l->Alignment = alinhamento;
  return l;
}

struct TColuna {
  const char* Titulo;
  const char* Campo;
  double Left, Width;
  TTextAlign Alinhamento;
};
constexpr TColuna kColunas[] = {
    {"Item", "CODIGO_MATERIAL", 0, 14, TTextAlign::Right},
    {"Material", "NOME_MATERIAL", 16, 70, TTextAlign::Left},
    {"Almox.", "CODIGO_ALMOXARIFADO", 88, 12, TTextAlign::Right},
    {"Qtde.", "QUANTIDADE_UND", 101, 22, TTextAlign::Right},
    {"Unid.", "UNIDADE_ENTRADA", 125, 12, TTextAlign::Left},
    {"Total", "VALOR_TOTAL", 138, 24, TTextAlign::Right},
    {"C.Médio (R$)", "CUSTO_MEDIO", 164, 26, TTextAlign::Right},
};

}  // namespace

TF_Relatorio_Nota_Entrada_Unica::TF_Relatorio_Nota_Entrada_Unica(TComponent* AOwner, TQuery& Nota)
    : TF_Relatorio_Default(AOwner), nota_(Nota) {
  SetName("F_Relatorio_Nota_Entrada_Unica");
  QuickRep1.PrinterSetup.DocumentName = "Nota de Entrada";
  QuickRep1.PrinterSetup.Orientation = TppOrientation::Portrait;
  // The title in its own label (the report's title field); the base's title label empty, no logo.
  QRLabel1->Caption = "";
  TppLabel* titulo = QuickRep1.HeaderBand().Add<TppLabel>("TituloRelatorio", 44, 6, LarguraUtil() - 44, 8);
  titulo->Caption = "Nota de Entrada";
  titulo->Font.Size = 14;
  titulo->Font.Bold = true;

  Declara(Q_Item_Entrada,
          {.Sql = "SELECT /*PRG #1922*/ I.CODIGO_MATERIAL, MATERIAL.NOME NOME_MATERIAL, I.CODIGO_ALMOXARIFADO,\n"
                  "       I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_TOTAL,\n"
                  "       NORVA_MAT.CUSTO_MEDIO(MATERIAL.CODIGO_MATERIAL,SYSDATE, N.CODIGO_EMPRESA) CUSTO_MEDIO\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA N, NORVA_MAT.ITEM_ENTRADA I, NORVA_MAT.MATERIAL MATERIAL,\n"
                  "       NORVA_MAT.ALMOXARIFADO ALMOXARIFADO\n"
                  " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND I.CODIGO_ALMOXARIFADO > 0 AND I.CODIGO_MATERIAL > 0 AND I.SEQUENCIAL_NOTA_ENTRADA > 0\n"
                  "   AND MATERIAL.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
                  "   AND ALMOXARIFADO.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO\n"
                  "   AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA"});
  AddFields(Q_Item_Entrada, {{.Name = "CODIGO_MATERIAL", .Type = ftFloat, .DisplayFormat = "00000"},
                             {.Name = "NOME_MATERIAL", .Type = ftString, .Size = 100},
                             {.Name = "CODIGO_ALMOXARIFADO", .Type = ftFloat, .DisplayFormat = "000"},
                             {.Name = "QUANTIDADE_UND", .Type = ftFloat, .DisplayFormat = "###,##0.00"},
                             {.Name = "UNIDADE_ENTRADA", .Type = ftString, .Size = 5},
                             {.Name = "VALOR_TOTAL", .Type = ftFloat, .DisplayFormat = "###,##0.00"},
                             {.Name = "CUSTO_MEDIO", .Type = ftFloat, .DisplayFormat = "###,##0.00"}});
  Declara(Query1, {.Sql = "SELECT 1 FROM DUAL"});
  QuickRep1.DataPipeline = &Query1;

  // Corpo: the note, the heading, the column titles and the materials under them.
  TppBand& corpo = QuickRep1.DetailBand();
  corpo.Name = "Corpo";
  corpo.Height = 57;
  struct TCampo {
    TppLabel** Rotulo;
    const char* Nome;
    const char* Titulo;
    double Left, Top;
  };
  for (const TCampo& c : {TCampo{&NotaEntradaID, "NotaEntradaID", "Número", 0, 2},
                          {&EmpresaOrigemID, "EmpresaOrigemID", "Empresa Origem", 64, 2},
                          {&EmpresaDestinoID, "EmpresaDestinoID", "Empresa Destino", 128, 2},
                          {&DataEntrada, "DataEntrada", "Entrada", 0, 14},
                          {&DataEmissao, "DataEmissao", "Emissão", 64, 14},
                          {&TotalItens, "TotalItens", "Total dos Itens", 0, 26},
                          {&TotalGeral, "TotalGeral", "Total da Nota", 64, 26}}) {
    Rotulo(corpo, std::string("Rotulo") + c.Nome, c.Titulo, c.Left, c.Top, 60, true);
    *c.Rotulo = Rotulo(corpo, c.Nome, "", c.Left, c.Top + 5, 60, false);
  }
  Rotulo(corpo, "Titulo_Materiais", "M A T E R I A I S", 0, 38, LarguraUtil(), true, TTextAlign::Center);
  for (const TColuna& c : kColunas)
    Rotulo(corpo, std::string("Titulo_") + c.Campo, c.Titulo, c.Left, 46, c.Width, true, c.Alinhamento);

  // Materiais: one line per item.
  Materiais = corpo.Add<TppSubReport>("Materiais", 0, 52, LarguraUtil(), 5);
  Materiais->DataPipeline = &Q_Item_Entrada;
  TppBand& materiais = Materiais->DetailBand();
  materiais.Height = 5;
  for (const TColuna& c : kColunas) {
    TppDBText* campo = materiais.Add<TppDBText>(c.Campo, c.Left, 0, c.Width, 5);
    campo->DataPipeline = &Q_Item_Entrada;
    campo->DataField = c.Campo;
    campo->Alignment = c.Alinhamento;
    campo->Font.Size = 8;
  }
  QuickRep1.BeforePrint = [this] { QuickRep1BeforePrint(); };
}

// In place of the base's step: no logo.
void TF_Relatorio_Nota_Entrada_Unica::QuickRep1BeforePrint() {
  Query1.Close();
  Query1.Open();
  Q_Item_Entrada.Close();
  Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsInteger(Inteiro(nota_, "SEQUENCIAL_NOTA_ENTRADA"));
  Q_Item_Entrada.Open();
  NotaEntradaID->Caption = Texto(nota_, "NOTA_ENTRADA");
  EmpresaOrigemID->Caption = Texto(nota_, "CODIGO_EMPRESA");
  EmpresaDestinoID->Caption = EmpresaDestino;
  DataEntrada->Caption = Texto(nota_, "DATA_ENTRADA");
  DataEmissao->Caption = Texto(nota_, "DATA_EMISSAO");
  TotalItens->Caption = FormatFloat("###,##0.00", Num(nota_, "TOTAL_PRODUTOS"));
  TotalGeral->Caption = FormatFloat("###,##0.00", Num(nota_, "VALOR_TOTAL"));
}
