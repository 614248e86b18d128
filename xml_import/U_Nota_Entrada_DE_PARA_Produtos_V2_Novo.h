#pragma once
// The import form of the NF-e 3.10 and CT-e 2.00 layouts (F_Nota_Entrada_DE_PARA_Produtos_V2_Novo):
// the older sibling of the NF-e 4.00 / CT-e 3.00 form, whose implementation it shares. What
// tells them apart is its row of VariacaoImportacaoXml and the steps it overrides here: the
// 3.10 binding, the paper notes of a CT-e, the CFOP digit rule, the distribution runs, the
// purchase orders as a text list in the header, and an ending that hands the note over to
// the goods-receipt screens itself. It has no unattended mode: its boxes show in every run.
//
// The unit's files: this one and its .cpp (screen, creation, binding, category step,
// conversions, purchase orders) and _Gravacao (referenced documents, the save's own checks
// and its ending).
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "nfe_binding/procNFe_v310/procNFe_v310.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo : public TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo {
public:
  TQuery Q_BuscaNfe{"Q_BuscaNfe"};
  TQuery Q_ParametroCobranca{"Q_ParametroCobranca"};
  TQuery Q_GravaXML{"Q_GravaXML"};
  // The NF-e 3.10 root (ExecutaWS); a CT-e stays in DocXMLCTe.
  procNFe_v310::IXMLTNfeProc* DocXML310 = nullptr;

  // ---- purchase orders in the header
  TLabel* Label2;
  TSpeedButton* B_OrdemCompra;
  TSpeedButton* B_LimpaOC;

  // The category's INFORMAR_QTDE_AUX_MOV_ESTOQUE (read by the NF-e lookup; 0 for a CT-e).
  double calcula_qtd = 0;
  // Prefix of the information boxes' texts; nothing assigns it.
  std::string nNF;

  explicit TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* AOwner);
  // A form that runs this one's steps with a row of its own (the first generation's).
  TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo(TComponent* AOwner, const VariacaoImportacaoXml& Variacao);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo() override;

  void ExecutaWS(const std::string& sEspecie) override;
  IXMLNode* InfNFe() override;
  std::string& TipoDocumento() override;
  void edt_CategoriaEntradaExit(TObject* Sender) override;
  void validaCfopPara() override;
  void validaUnidadeMedida(const std::string& unidade_medida) override;

  // The stock quantity of an item: the purchase conversion of the material's unit times the
  // document's quantity when the category does not ask for it (calcula_qtd 0), else as given.
  double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const std::string& unidade);
  void SetSeqCategoriaEntrada(const Variant& Value) { SeqCategoriaEntrada = Value; }
  void B_OrdemCompraClick(TObject* Sender);
  void B_LimpaOCClick(TObject* Sender);
  // S25: commits, then shows the new note on the list and tells the detail form about it.
  void posicionaNotaImportada(double SequencialNotaEntrada);

protected:
  void GuardaReferencia() override;
  void MostraOrdensCabecalho(bool Nfe) override;
  void LeDocumentosReferenciados() override;
  void gravaArquivoXml() override;
  void VerificaDistribuicao() override;
  void VerificaVinculos() override {}
  void EntregaNota(TObject* Sender, double ChaveNota) override;
  std::string TextoFalhaGravacao(const std::string& Mensagem) override;
  double QuantidadeUnidade(double Material, double QuantidadeDocumento, double Quantidade,
                           const std::string& Unidade) override;
  Variant EmpresaCobranca() override;
};

extern const VariacaoImportacaoXml kVariacaoImportacaoV2;

// A category's INFORMAR_QTDE_AUX_MOV_ESTOQUE (0 when it has none or no such category).
double CalculaQtdCategoria(double Categoria);
// retornaQtd of a form whose category switch is calcula_qtd: the purchase conversion of the
// material's unit (norva_mat.f_fator_conversao_compra) times the document's quantity, not
// rounded, when the switch is 0; else the converted quantity as given.
double QuantidadeUnidadeCompra(double calcula_qtd, double codigoMaterial, double produtoQtde, double qtdeConvertida,
                               const std::string& unidade);

// The documents a bound CT-e (infCte) refers to, into `Documentos` (emptied first): each paper
// note (infNF: model, series, number, day, value; "NF" for model 1, "NFP" for 4), then each
// NF-e key (infNFe) completed from the company's own issued NF-e of that key (`BuscaNfe`:
// parameters chave_acesso and codigo_empresa), "NFe" as model and kind. The older V3 form
// reads them the same way.
void LeDocumentosReferenciadosCTe(IXMLNode* InfCte, TMemoryData& Documentos, TQuery& BuscaNfe, double Empresa);
// The same from the paper notes and NF-e keys a layout keeps elsewhere (a CT-e 1.04 under
// its sender).
void LeDocumentosReferenciadosCTe(const std::vector<IXMLNode*>& Notas, const std::vector<IXMLNode*>& NotasEletronicas,
                                  TMemoryData& Documentos, TQuery& BuscaNfe, double Empresa);
// The open instance (the callers set it; cleared when it goes).
extern TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo* F_Nota_Entrada_DE_PARA_Produtos_V2_Novo;

namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo {
// This unit's own document kind ("NFe" or "CTe"), apart from the newer form's.
extern std::string TipoDocumentoXML;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V2_Novo
