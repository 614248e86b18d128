#pragma once
// The import form made ready as the clerk leaves it before mapping the rows: the MT chemical
// supplier's NF-e (company 1, supplier 2004) read, dated today and put under category 60001.
// Shared by the import bench and the scale bench's scripted run.

#include "platform/base/datetime.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include <string>

inline void PreparaImportacaoDemo(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f, const std::string& xml) {
  f.CodigoEmpresa = 1;
  f.XMLDocument1.SetXML(xml);
  f.ExecutaWS("NFE");
  f.nEspecie = "NFE";
  f.codigo_fornecedor = 2004;
  f.HabilitaDesabilitaImpostoEntradaAutomatico();
  f.CarregaDadosNotaFiscal();
  f.edt_Data->SetDate(Date());
  f.edt_DataEmi->SetDate(Date());
  f.edt_CategoriaEntrada->SetText("60001");
  f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
}
