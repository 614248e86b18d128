#pragma once
// The older screens' import form of NF-e 4.00 and CT-e 3.00/4.00
// (F_Nota_Entrada_DE_PARA_Produtos_V3, "Importação de XML CTe 3.00 e NFe 4.00"): created by
// the older XML import dialog (TF_Dados_XML) for one document and shown modally. It runs the
// unified form's code through its own row of VariacaoImportacaoXml: no advances, no side
// panels (the purchase orders are a text list of the header), a missing issuer is a box; it
// reads its caller through the import context and keeps the CT-e's start and end states.
#include "xml_import/importacao_xml_antiga.h"

class TF_Nota_Entrada_DE_PARA_Produtos_V3 : public TImportacaoXmlAntigaEm<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo> {
public:
  // ---- purchase orders in the header
  TLabel* Label2;
  TSpeedButton* B_OrdemCompra;
  TSpeedButton* B_LimpaOC;

  std::string UFIni, UFFim;  // a CT-e's start and end states
  // The entry category's INFORMAR_QTDE_AUX_MOV_ESTOQUE, read when the items load (an NF-e's;
  // 0 for a CT-e).
  double calcula_qtd = 0;
  TQuery Q_BuscaNfe{"Q_BuscaNfe"};  // the company's own issued NF-e by access key

  explicit TF_Nota_Entrada_DE_PARA_Produtos_V3(TComponent* AOwner);
  ~TF_Nota_Entrada_DE_PARA_Produtos_V3() override;

  void FormShow(TObject* Sender) override;
  std::string& TipoDocumento() override;
  // The entry category: its description, and while it differs from the one the items were
  // loaded for, its row, switches and box-quantity column (the items load at the first);
  // the automatic titles; the shipment-note and ST base-reduction columns.
  void edt_CategoriaEntradaExit(TObject* Sender) override;
  // The material about to be stored in ProdutoPara: its direct-application flag and the
  // distribution panel (the change that follows works the flag out again from the orders).
  void RxMemoryDataProdutoParaValidate(TField& Sender) override;
  // The item grid's "Nota Remessa" column, shown while the category records shipment returns.
  void exibeColunaNotaRemessa() { AtualizaColunaNotaRemessa(); }
  // The quantity the save writes in the purchase unit (QuantidadeUnidadeCompra by calcula_qtd).
  double retornaQtd(double codigoMaterial, double produtoQtde, double qtdeConvertida, const std::string& unidade);

protected:
  bool ExigeOrdemNoMemo() const override { return true; }
  // A CT-e's UFIni and UFFim.
  void UfsTransporteCTe(std::string& Origem, std::string& Destino) override;
  void GuardaReferencia() override;
  void MostraOrdensCabecalho(bool Nfe) override;
  void LeDocumentosReferenciados() override;
  double QuantidadeUnidade(double Material, double QuantidadeDocumento, double Quantidade,
                           const std::string& Unidade) override;
};

extern const VariacaoImportacaoXml kVariacaoImportacaoAntigaV3;
// The open instance (set at creation; cleared when it goes).
extern TF_Nota_Entrada_DE_PARA_Produtos_V3* F_Nota_Entrada_DE_PARA_Produtos_V3;

namespace U_Nota_Entrada_DE_PARA_Produtos_V3 {
// "NFe" or "CTe", set by each show from the caller's document kind; this unit's own.
extern std::string TipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V3

// The creation entry: the form unshown, owned by Owner; with Documento it is loaded for Tipo
// ("CTE", else NF-e), company Empresa and key ChaveNota, and ExecutaWS has run.
TForm* CriaImportacaoXmlAntigaV3(const TArgumentosChamada& Argumentos);
