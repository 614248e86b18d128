// Binding the supplier's document and reading its header.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "xml_import/documento_xml.h"

using namespace procNFe_v400;

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const std::string& sEspecie) {
  XMLDocument1.SetActive(true);
  if (sEspecie != "NFE") {
    DocXMLCTe = procCTe_v200::GetCteProc(&XMLDocument1);
    CNPJEmitente = DocXMLCTe->Get_CTe()->Get_infCte()->Get_emit()->Get_CNPJ();
  } else {
    DocXML = GetNfeProc(&XMLDocument1);
    IXMLEmit* emit = DocXML->Get_NFe()->Get_infNFe()->Get_emit();
    CNPJEmitente = emit->Get_CNPJ();
    if (CNPJEmitente.empty()) CNPJEmitente = emit->Get_CPF();
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeCabecalhoDocumento() {
  if (nEspecie == "NFE") {
    if (!DocXML) DocXML = GetNfeProc(&XMLDocument1);
    IXMLInfNFe* inf = DocXML->Get_NFe()->Get_infNFe();
    ChaveAcessoNFe = inf->Get_Id();
    IXMLIde* ide = inf->Get_ide();
    DataEmissao = DataDocumento(ide->Get_dhEmi());
    NumeroNota = ide->Get_nNF();
    Serie = ide->Get_serie();
    Especie = ide->Get_mod();
    IXMLICMSTot* tot = inf->Get_total()->Get_ICMSTot();
    DespesasAcessorias = tot->Get_vOutro();
    ValorTotal = tot->Get_vNF();
    Descontos = tot->Get_vDesc();
    TotalProdutos = tot->Get_vProd();
    ValorIPINota = tot->Get_vIPI();
    ValorFrete = tot->Get_vFrete();
    SubstituicaoICMS = tot->Get_vST();
    IXMLTransp* transp = inf->Get_transp();
    // The last volume's weights and species remain.
    PesoBruto.clear();
    EspVol.clear();
    PesoLiquido.clear();
    IXMLVolList* volumes = transp->Get_vol();
    for (int i = 0; i < volumes->Count(); ++i) {
      IXMLVol* vol = volumes->Get_Item(i);
      PesoBruto = vol->Get_pesoB();
      EspVol = vol->Get_esp();
      PesoLiquido = vol->Get_pesoL();
    }
    PlacaTransporte = transp->Get_veicTransp()->Get_placa();
    UFTransportadora = transp->Get_transporta()->Get_UF();
    valorServico.clear();
    cMunicipioOrigem.clear();
    cMunicipioDestino.clear();
  } else {
    if (!DocXMLCTe) DocXMLCTe = procCTe_v200::GetCteProc(&XMLDocument1);
    procCTe_v200::IXMLInfCte* inf = DocXMLCTe->Get_CTe()->Get_infCte();
    ChaveAcessoNFe = ChaveCTe(inf->Get_Id());
    procCTe_v200::IXMLIde* ide = inf->Get_ide();
    DataEmissao = DataDocumento(ide->Get_dhEmi());
    NumeroNota = ide->Get_nCT();
    Serie = ide->Get_serie();
    Especie = "57";
    ValorTotal = inf->Get_vPrest()->Get_vTPrest();
    valorServico = ValorTotal;
    for (std::string* zero : {&DespesasAcessorias, &Descontos, &TotalProdutos, &ValorIPINota, &ValorFrete,
                              &SubstituicaoICMS, &PesoBruto, &EspVol, &PesoLiquido})
      *zero = "0";
    PlacaTransporte.clear();
    UFTransportadora.clear();
    cMunicipioOrigem = ide->Get_cMunIni();
    cMunicipioDestino = ide->Get_cMunFim();
  }
}
