// Binding the supplier's document and reading its header.
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "xml_import/documento_xml.h"
#include "xml_import/verificacao_documento.h"

#include "platform/base/datetime.h"

using namespace procNFe_v400;

// The document's size before it is parsed, then its root, key, items, decimals and dates
// (xml_import/verificacao_documento.h): a refused document is never bound.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaDocumento(const std::string& sEspecie) {
  // An active document has already been parsed, so measuring it then would come too late; the text
  // is measured while it is still inactive, and SetActive(true) parses it afterwards.
  if (!XMLDocument1.Active()) VerificaTamanhoDocumento(XMLDocument1.SaveToXML());
  XMLDocument1.SetActive(true);
  VerificaDocumentoFiscal(XMLDocument1.DocumentElement(), sEspecie != "NFE", Date());
}

// The checks come first, so a refused document changes neither DocXML, DocXMLCTe nor CNPJEmitente.
// Any species text other than exactly "NFE" takes the CT-e path.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const std::string& sEspecie) {
  VerificaDocumento(sEspecie);
  LeDocumentoLigado(XMLDocument1.DocumentElement(), sEspecie != "NFE", [&] {
    if (sEspecie != "NFE") {
      DocXMLCTe = procCTe_v200::GetCteProc(&XMLDocument1);
      CNPJEmitente = LeEmitente(DocXMLCTe->Get_CTe()->Get_infCte(), false);
    } else {
      DocXML = GetNfeProc(&XMLDocument1);
      CNPJEmitente = LeEmitente(DocXML->Get_NFe()->Get_infNFe(), true);
    }
  });
}

// An NF-e issuer without a CNPJ is identified by its CPF; a CT-e passes false, so the same gap
// leaves CNPJEmitente empty.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeEmitente(IXMLNode* Principal, bool CpfNaFalta) {
  IXMLNode* emit = ElementoFilho(Principal, "emit");
  const std::string cnpj = TextoFilho(emit, "CNPJ");
  return cnpj.empty() && CpfNaFalta ? TextoFilho(emit, "CPF") : cnpj;
}

IXMLNode* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::InfNFe() {
  // Binds on first use, so a caller that comes before ExecutaWS still gets the element; later
  // calls reuse DocXML.
  if (!DocXML) DocXML = GetNfeProc(&XMLDocument1);
  return DocXML->Get_NFe()->Get_infNFe();
}

// The NF-e is read by element names, which both NF-e layouts share.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LeCabecalhoDocumento() {
  if (nEspecie == "NFE") {
    IXMLNode* inf = InfNFe();
    // Kept with the "NFe" prefix of the Id attribute; ChaveGravacao strips it when the note is
    // saved.
    ChaveAcessoNFe = inf->GetAttribute("Id");
    IXMLNode* ide = ElementoFilho(inf, "ide");
    DataEmissao = DataDocumento(TextoFilho(ide, ElementoDataEmissaoNFe()));
    NumeroNota = TextoFilho(ide, "nNF");
    Serie = TextoFilho(ide, "serie");
    Especie = TextoFilho(ide, "mod");
    IXMLNode* tot = ElementoFilho(ElementoFilho(inf, "total"), "ICMSTot");
    DespesasAcessorias = TextoFilho(tot, "vOutro");
    ValorTotal = TextoFilho(tot, "vNF");
    Descontos = TextoFilho(tot, "vDesc");
    TotalProdutos = TextoFilho(tot, "vProd");
    ValorIPINota = TextoFilho(tot, "vIPI");
    ValorFrete = TextoFilho(tot, "vFrete");
    SubstituicaoICMS = TextoFilho(tot, "vST");
    IXMLNode* transp = ElementoFilho(inf, "transp");
    // The last volume's weights and species remain.
    PesoBruto.clear();
    EspVol.clear();
    PesoLiquido.clear();
    // Each pass overwrites the last: volumes with pesoB 10 and 15 leave 15, not 25. A note without
    // volumes keeps the texts cleared above, and the save writes an empty weight as 0.
    for (IXMLNode* vol : ElementosFilhos(transp, "vol")) {
      PesoBruto = TextoFilho(vol, "pesoB");
      EspVol = TextoFilho(vol, "esp");
      PesoLiquido = TextoFilho(vol, "pesoL");
    }
    PlacaTransporte = TextoFilho(ElementoFilho(transp, "veicTransp"), "placa");
    UFTransportadora = TextoFilho(ElementoFilho(transp, "transporta"), "UF");
    // Cleared so that a CT-e read earlier on the same form leaves no service value or
    // municipalities on this NF-e.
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
    // Set to "0" rather than left alone, so that no amount of an NF-e read before stays on the
    // form beside the CT-e.
    for (std::string* zero : {&DespesasAcessorias, &Descontos, &TotalProdutos, &ValorIPINota, &ValorFrete,
                              &SubstituicaoICMS, &PesoBruto, &EspVol, &PesoLiquido})
      *zero = "0";
    PlacaTransporte.clear();
    UFTransportadora.clear();
    cMunicipioOrigem = ide->Get_cMunIni();
    cMunicipioDestino = ide->Get_cMunFim();
  }
}
