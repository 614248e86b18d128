#pragma once
// The older item form (F_Nota_Entrada_Detalhe_Item): the editor of the note detail form's
// Q_Item_Entrada. The note detail form makes it once, without owner, and drives its
// routines from its own item handlers: the unit stock cost, the tax fields by situation,
// the asset records and CIAP instalments, the note discount against the items' discounts
// and the CFOP exit. Every control is bound to the detail form's DS_Item_Entrada.
#include "framework/C_DetailGrid2.h"

#include "platform/db/query.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <string>

class TDataSource;
class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Item : public TF_DetailGrid2 {
public:
  TPageControl* PageControl1;
  TTabSheet* TabSheetItem;
  TTabSheet* TabSheetIcmsSt;
  TTabSheet* TabSheetImportacao;
  TTabSheet* TabSheetPatrimonio;

  // Material, warehouse and quantities.
  TLabel* Label1;
  TDBEdit* DBEdit1;  // CODIGO_MATERIAL
  TSpeedButton* b_fornecedor;
  TEdit* Edit1;      // the supplier's code of the material
  TLabel* Label11;
  TDBEdit* DBEdit11;  // CODIGO_ALMOXARIFADO
  TSpeedButton* b_almoxarifado;
  TLabel* Label13;
  TDBEdit* DBEdit13;  // QUANTIDADE_CONVERSAO
  TLabel* Label12;
  TDBEdit* DBEdit12;  // PERCENTUAL_DESCONTO_ITEM
  TDBEdit* DBEdit17;  // VALOR_DESCONTO_ITEM
  TLabel* Label18;
  TDBEdit* DBEdit18;  // CODIGO_NATUREZA_OPERACAO
  TLabel* LabelNotaRemessa;
  TDBEdit* edtNotaRemessa;  // NOTA_REMESSA

  // Taxes.
  TLabel* Label4;
  TDBEdit* DBEdit4;    // ICMS
  TDBEdit* DBEdit44;   // VALOR_ICMS_NFE
  TDBEdit* DBEdit16;   // REDUCAO_ICMS
  TDBEdit* DBEdit37;   // ALIQUOTA_ICMS_INTERNO
  TDBEdit* DBEdit45;   // DIFERENCIAL_ALIQUOTA
  TDBEdit* edtIcmsDiferido;  // ICMS_DIFERIDO
  TLabel* Label5;
  TDBEdit* DBEdit5;    // IPI
  TDBEdit* DBEdit48;   // VALOR_IPI_NFE
  TLabel* Label53;
  TDBEdit* DBEdit53;   // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit56;   // VALOR_PIS_NFE
  TDBEdit* DBEdit54;   // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdit57;   // VALOR_COFINS_NFE
  TDBText* DBText14;   // credit base description
  TDBText* DBText15;   // credit type description

  // ICMS ST.
  TGroupBox* GrAproveitamentoCredito;
  TDBEdit* DBEditBaseST;      // BASE_CALCULO_ICMS_ST
  TDBEdit* DBEditAliquotaST;  // ALIQUOTA_ICMS_ST
  TDBEdit* DBEditReducaoST;   // ALIQUOTA_REDUCAO_ICMS_ST
  TDBEdit* DBEditValorST;     // VALOR_ICMS_ST
  TGroupBox* GrSemAproveitamentoCredito;
  TDBLookupComboBox* DBLCBFormatoICMSST;  // FORMATO_ICMS_ST_RETIDO
  TDBEdit* DBEditBaseSTRetido;            // BASE_CALCULO_ICMS_ST_RETIDO
  TDBEdit* DBEditAliquotaSTRetido;        // ALIQUOTA_ICMS_ST_RETIDO
  TDBEdit* DBEditReducaoSTRetido;         // ALIQUOTA_RED_ICMS_ST_RETIDO
  TDBEdit* DbEdtValorSAproveitamentoICMSST;  // VALOR_ICMS_ST_RETIDO

  // Import.
  TLabel* LabelUfDesembaraco;
  TDBEdit* DBEdit66;  // UF_DESEMBARACO
  TDBRadioGroup* cxDBRadioGroup2;  // TIPO_DI
  TDBEdit* DBEdit62;               // NUMERO_DI
  TDBDateEdit* cxDBDateEdit1;      // DATA_REGISTRO_DI
  TDBEdit* DBEdtExportador;        // CODIGO_FORNECEDOR_EXPORTADOR
  TDBEdit* DBEdit67;               // LOCAL_DESEMBARACO
  TDBDateEdit* cxDBDateEdit2;      // DATA_DESEMBARACO
  TDBEdit* DBEdit26;               // BASE_CALCULO_IMPORTACAO
  TDBEdit* DBEdit36;               // DESPESAS_ADUANEIRAS
  TDBEdit* DBEdit64;               // IOF
  TDBRadioGroup* rgTipoIntermediador;  // IMPORT_TIPO_INTERMEDIADOR
  TLabel* lblIntermediador;
  TDBEdit* DBEdtIntermediador;     // IMPORT_ID_ENTIDADE_INTER
  TSpeedButton* b_intermediador;
  TDBText* DBTxtIntermediador;     // NOME_INTERMEDIADOR

  // Asset.
  TLabel* LabelBem;
  TDBEdit* DBEditCodigoBem;  // CODIGO_BEM
  TSpeedButton* b_bem;

  TQuery Q_Categoria{"Q_Categoria"};
  TQuery Q_TotalLote{"Q_TotalLote"};
  TQuery Q_Bem{"Q_Bem"};
  TQuery Q_Objeto_Custo_Empenho{"Q_Objeto_Custo_Empenho"};
  TQuery Q_SeriePlaca{"Q_SeriePlaca"};

  bool ClickAdiciona = false;  // on while the form's own add path runs
  int controle_patrimonial = 0;
  std::string vOperacaoControlePatrimonial;
  double Custo_medio_unit_old = 0, Custo_medio_unit_new = 0;
  // The tax fields follow the situations only once the form has shown a row.
  bool executaVerificaSituacao = false;

  TF_Nota_Entrada_Detalhe_Item(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;

  void DBEdit18Exit(TObject* Sender);
  bool validaSomaParcelaCIAPBem();
  bool GerarBem();
  void atualizaDadosBemPatrimonio();
  void Valor_Unitario(TObject* Sender);
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza_base,
                         bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                         bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                         bool atualiza_valor_cofins, bool atualiza_valor_iss);
  bool configurarCampoDesconto(double sequencial_item_entrada, double desconto_item, const std::string& gravar_valor);
  void excluirCiapItem(double sequencialItemEntrada);

private:
  TF_Nota_Entrada_Detalhe* Detalhe;
  double Cfop_Old = 0;          // the CFOP the credit base and type were last read for
  bool validaBaseCiap = false;  // the instalment check runs once the form has shown
  TQuery& Item();
  TQuery& Nota();
  void AbreCategoria();
  // The stock cost of one item row (the form's row or a complemented note's).
  double CustoItemEstoque(const TDataSet& Linha, double& Divisor);
};

// The one instance, while the note detail form lives.
inline TF_Nota_Entrada_Detalhe_Item* F_Nota_Entrada_Detalhe_Item = nullptr;
