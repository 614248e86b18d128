#pragma once
// "Parâmetros de Impressão do Certificado / Guia": for one outgoing note, the data typed for
// the transit guide or the sanitary certificate that travel with the goods, the printer's page
// geometry for the customer routine that prints the chosen document (found by the export name
// that imprime_guia_transito or imprime_certificado_inspecao gives), the print job around that
// routine, and the operations the routines call: the consignee check, the edible-product check,
// the line-break cleaner and the closing blocks of the customers' forms.
#include "framework/C_Print_Form.h"
#include "framework/NumEdit.h"
#include "platform/db/query.h"
#include "platform/report/rdprint.h"
#include "platform/ui/check_controls.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/value_edits.h"

#include <string>

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
  TQuery Q_Relatorio{"Q_Relatorio"};
  TQuery Q_RelatorioTesquira{"Q_RelatorioTesquira"};
  TQuery Q_Verifica_Imprime_Dados{"Q_Verifica_Imprime_Dados"};
  TQuery Q_Parametro_Impressao{"Q_Parametro_Impressao"};

  TRadioGroup* rgTipoDocumento;
  TLabel* Label1;
  TEdit* edSerie;
  TLabel* Label2;
  TEdit* edGrau1;
  TEdit* edGrau2;
  TLabel* Label3;
  TNumEdit* edVias;
  TLabel* Label4;
  TTimeEdit* AdrockDateTimeEdit3;
  TLabel* Label5;
  TEdit* edNumeroLacre;
  TLabel* Label6;
  TEdit* edMeioTransporte;
  TLabel* Label7;
  TEdit* edPlaca;
  TLabel* Label8;
  TEdit* edtEstabelecimentoOrigem;
  TLabel* LblSIF;
  TEdit* EdtSif;
  TLabel* Label9;
  TMemo* Memo1;
  TRDprint RDprint1;

  // The note the dialog prints for, set by its caller before showing: the outgoing note's key
  // and number, its company, and the company's city ("city - state") and name.
  double SequencialNotaSaida = 0;
  double NotaSaida = 0;
  int CodigoEmpresa = 0;
  std::string CIDADE;
  std::string NOME_EMPRESA;

  // Written and read by the print routines and the operations below; Col is the column
  // offset every closing block adds to its columns.
  int LinIni = 0;
  int Lin = 0;
  int Col = 0;
  double Total_Quantidade = 0;
  double Total_Peso = 0;
  double Total_Formulario_Qtde = 0;
  double Total_Formulario_Peso = 0;
  std::string Consignatario_Ini;
  std::string Consignatario_Fim;
  std::string Destino_Ini;
  std::string Destino_Fim;
  bool ImprimeDiversos = false;
  bool ChecouDiversos = false;
  int layout_comestivel = 0;

  explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void B_VisualizaClick(TObject* Sender) override;
  void Q_RelatorioCalcFields(TDataSet& DataSet);

  void VerificaDiversos();
  std::string RemoveChar(const std::string& Line);
  int VerificaProdutoComestivelNaoComestivel();

  void ImprimeTotaisCertificadoSanitario();
  void ImprimeTotaisCertificadoSanitarioOndramar();
  void ImprimeTotaisGuiaTransitoTesquira();
  void ImprimeTotaisGuiaTransitoTesquiraTirvana();
  void ImprimeTotaisGuiaTransitoOndramar();
  void ImprimeTotaisGuiaTransitoTervanil();

private:
  void DefineGeometria(int TipoDocumento, const std::string& Rotina);
  void ImprimeGuiaTransito();
  void ImprimeCertificadoInspecao();

  bool sqlTesquira_ = false;
};
