#include "xml_import/entradas_importacao.h"

#include "xml_import/U_Dados_XML.h"
#include "xml_import/U_Dados_XML_Novo.h"
#include "xml_import/U_HistoricoManifesto.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "xml_import/U_Nota_Entrada_ExportarXml.h"
#include "xml_import/U_Notas_Destinadas_Mde.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/nota_entrada_lista.h"
#include "platform/base/text.h"
#include "xml_import/documento_xml.h"
#include "xml_import/verificacao_documento.h"

#include <array>

namespace {

using TImportacao = TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
using TImportacaoV2 = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

// The form closes itself (and frees itself once messages run); the caller's release after
// it finds nothing left to do.
struct TLiberaFormulario {
  TImportacao* form;
  ~TLiberaFormulario() {
    if (form) form->Release();
  }
};

std::string UfDaEmpresa(int Empresa) {
  const Variant uf = BuscaCampo("NORVA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "", Variant(static_cast<double>(Empresa)));
  return uf.IsNull() ? std::string() : uf.AsString();
}

void CarregaDocumento(TImportacao& f, const std::string& Xml) {
  f.XMLDocument1.SetActive(false);
  f.XMLDocument1.SetXML(Xml);
}

// The multi import's dates (the CT-e's issue date) and the list's category, applied as the
// clerk's exit of the field; the list's parameters come back.
TParametrosMultiCTe DatasECategoria(TImportacao& f) {
  const TDateTime emissao = f.DataEmissao;
  f.edt_DataEmi->SetDate(emissao);
  f.edt_Data->SetDate(emissao);
  TParametrosMultiCTe parametros;
  if (F_Nota_Entrada_Novo) parametros = F_Nota_Entrada_Novo->ParametrosMultiCTe();
  f.edt_CategoriaEntrada->SetText(parametros.CategoriaEntrada);
  f.edt_CategoriaEntradaExit(f.edt_CategoriaEntrada);
  return parametros;
}

// The issuer's supplier (the lowest code of its entity), 0 when it has none.
double FornecedorDoEmitente(const std::string& Documento) {
  auto fornecedor = NovaConsulta(
      "SELECT /*PRG #1753*/ F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F"
      " JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE WHERE E.CPF_CNPJ = :DOCUMENTO"
      " ORDER BY F.CODIGO_FORNECEDOR");
  fornecedor->ParamByName("DOCUMENTO").SetAsString(Documento);
  fornecedor->Open();
  return fornecedor->IsEmpty() ? 0 : fornecedor->Fields(0).AsFloat();
}

TForm* Despacha(const TArgumentosChamada& a) {
  if (ModoMultiCTe) return ImportaMultiCTe(a);
  return a.Tipo == "NFE" ? ImportaNFe(a) : ImportaCTe(a);
}

// The older form has no unattended mode of its own: the multi import shows it nothing and
// drives it as the clerk would, its boxes included.
TForm* DespachaV2(const TArgumentosChamada& a) {
  if (ModoMultiCTe) return ImportaMultiCTeV2(a);
  return a.Tipo == "NFE" ? ImportaNFeEm<TImportacaoV2>(a) : ImportaCTeEm<TImportacaoV2>(a);
}

}  // namespace

TForm* ImportaNFe(const TArgumentosChamada& a) { return ImportaNFeEm<TImportacao>(a); }
TForm* ImportaCTe(const TArgumentosChamada& a) { return ImportaCTeEm<TImportacao>(a); }

template <class TForma>
TForm* ImportaNFeEm(const TArgumentosChamada& a) {
  TForma* f = NewComponent<TForma>(a.Owner);
  TLiberaFormulario libera{f};
  f->CodigoEmpresa = a.Empresa;
  f->UfEmpresa = UfDaEmpresa(a.Empresa);
  f->nChaveAcesso = a.ChaveNota;
  CarregaDocumento(*f, a.Documento);
  f->ExecutaWS("NFE");
  f->codigo_fornecedor = FornecedorDoEmitente(f->CNPJEmitente);
  f->CodigoEmpresa = a.Empresa;
  f->nChaveAcesso = a.ChaveNota;
  f->nEspecie = "NFE";
  f->ShowModal();
  return nullptr;
}

template <class TForma>
TForm* ImportaCTeEm(const TArgumentosChamada& a) {
  TForma* f = NewComponent<TForma>(a.Owner);
  TLiberaFormulario libera{f};
  CarregaDocumento(*f, a.Documento);
  f->ExecutaWS("CTE");
  f->CodigoEmpresa = a.Empresa;
  f->UfEmpresa = UfDaEmpresa(a.Empresa);
  f->nChaveAcesso = a.ChaveNota;
  f->nEspecie = "CTE";
  f->ShowModal();
  return nullptr;
}

TForm* ImportaMultiCTe(const TArgumentosChamada& a) {
  TImportacao* f = NewComponent<TImportacao>(a.Owner);
  TLiberaFormulario libera{f};
  f->CodigoEmpresa = a.Empresa;
  f->UfEmpresa = UfDaEmpresa(a.Empresa);
  f->nChaveAcesso = a.ChaveNota;
  f->nEspecie = "CTE";
  ModoMultiCTe = true;
  CarregaDocumento(*f, a.Documento);
  f->ExecutaWS("CTE");
  f->HabilitaDesabilitaImpostoEntradaAutomatico();
  LeDocumentoLigado(f->XMLDocument1.DocumentElement(), true, [f] { f->CarregaDadosNotaFiscal(); });
  const TParametrosMultiCTe parametros = DatasECategoria(*f);
  f->MultiCte_CONTA = StrToFloatDef(parametros.ContaContabil, 0);
  f->MultiCte_OBJETO_CUSTO = StrToFloatDef(parametros.ObjetoCusto, 0);
  const Variant conta = BuscaCampo("NORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "", Variant(f->MultiCte_CONTA));
  f->MultiCte_DESCR_CONTA_CONTABIL_MC = conta.IsNull() ? std::string() : conta.AsString();
  const Variant objeto =
      BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", Variant(f->MultiCte_OBJETO_CUSTO));
  f->MultiCte_DESCR_OBJETO_CUSTO_MC = objeto.IsNull() ? std::string() : objeto.AsString();
  f->B_GravaClick(f);
  return nullptr;
}

TForm* ImportaMultiCTeV2(const TArgumentosChamada& a) {
  TImportacaoV2* f = NewComponent<TImportacaoV2>(a.Owner);
  TLiberaFormulario libera{f};
  F_Nota_Entrada_DE_PARA_Produtos_V2_Novo = f;
  f->CodigoEmpresa = a.Empresa;
  f->UfEmpresa = UfDaEmpresa(a.Empresa);
  f->nChaveAcesso = a.ChaveNota;
  f->nEspecie = "CTE";
  CarregaDocumento(*f, a.Documento);
  f->ExecutaWS("CTE");
  f->FormShow(f);
  DatasECategoria(*f);
  f->B_GravaClick(f);
  return nullptr;
}

TForm* ImportaPrimeiraGeracao(const TArgumentosChamada& a) {
  using TPrimeira = TF_Nota_Entrada_DE_PARA_Produtos;
  // The older dialog creates the form unshown and drives it itself.
  if (a.Documento.empty()) return CriaImportacaoXmlAntiga<TPrimeira>(a);
  auto* f = static_cast<TPrimeira*>(CriaImportacaoXmlAntiga<TPrimeira>(a));
  TLiberaFormulario libera{f};
  if (ModoMultiCTe) {
    f->FormShow(f);
    DatasECategoria(*f);
    f->B_GravaClick(f);
    return nullptr;
  }
  if (!f->Contexto.Cte) f->DefineFornecedor(FornecedorDoEmitente(f->Emitente()));
  f->ShowModal();
  return nullptr;
}

std::span<const TEntradaRegistro> EntradasImportacaoXml() {
  static const std::array<TEntradaRegistro, 10> entradas{{
      {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", &Despacha},
      {"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo", &DespachaV2},
      {"TF_Notas_Destinadas_Mde", &ManifestaDestinatario},
      {"TF_HistoricoManifesto", &MostraHistoricoManifesto},
      {"TF_Nota_Entrada_ExportarXml", &ExportaXmlNotas},
      {"TF_Dados_XML_Novo", &CriaDadosXml},
      // The older goods-receipt screens' import: the dialog and the forms it creates by name.
      {"TF_Dados_XML", &EntradaDadosXml},
      {"TF_Nota_Entrada_DE_PARA_Produtos_V3", &CriaImportacaoXmlAntigaV3},
      {"TF_Nota_Entrada_DE_PARA_Produtos_V2", &CriaImportacaoXmlAntigaV2},
      // The first generation (NF-e 2.00, CT-e 1.04), for the older dialog and both unified callers.
      {"TF_Nota_Entrada_DE_PARA_Produtos", &ImportaPrimeiraGeracao},
  }};
  return entradas;
}

void RegistraEntradasImportacaoXml() { RegistraEntradas(EntradasImportacaoXml()); }

extern "C" void RecvEntradasImportacaoXml() {}
