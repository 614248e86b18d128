#pragma once
// The dialog of one livestock item (the unit is named after the cattle it holds) (F_NotasEntradaDetalheItemEspecie):
// edits the current row of the note detail's Q_ItemEspecieNota, opened by its tab's "Modifica" through AlteraRegistro.
// Created by the note detail with the form and released with it. The top panel (kind of animal, head count, unit
// price, unit, total) is locked; the taxes are recomputed from the total as the dialog opens and whenever a situation,
// rate or reduction changes (verifica_situacao), the values kept unrounded.
#include <string>

#include "framework/C_DetailGrid2.h"

#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/keys.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

class TDataSource;
class TDataSet;

class TF_NotasEntradaDetalheItemEspecie : public TF_DetailGrid2 {
public:
  TPanel* Panel1;
  TDBEdit* DBEdit1;  // ID_ESPECIE_GADO
  TSpeedButton* SpeedButton2;
  TDBText* DBText3;
  TDBEdit* DBEdit2;  // QUANTIDADE
  TDBEdit* DBEdit3;  // VALOR_UNITARIO
  TDBEdit* DBEdit5;  // CODIGO_UNIDADE_MEDIDA
  TSpeedButton* SpeedButton3;
  TDBText* DBText2;
  TDBEdit* DBEdit7;      // VALOR_TOTAL
  TGroupBox* GroupBox1;  // "Tributação"
  TDBEdit* DBEdit18;     // CODIGO_NATUREZA_OPERACAO
  TSpeedButton* b_cfop;
  TDBText* DBText1;
  TDBEdit* DBEdit4;  // NCM
  TPageControl* PageControl4;
  TTabSheet* TabSheet10;  // ICMS
  TDBEdit* DBEdit20;      // CODIGO_SITUACAO_TRIBUTARIA
  TSpeedButton* b_STributaria;
  TDBText* DBText6;
  TDBEdit* DBEdit6;   // ALIQUOTA_ICMS
  TDBEdit* DBEdit16;  // REDUCAO_BASE_ICMS
  TDBEdit* DBEdit43;  // BASE_CALCULO_ICMS
  TDBEdit* DBEdit44;  // VALOR_ICMS_NFE
  TDBEdit* Edt_IcmsDiferido;
  TTabSheet* TabSheet12;  // IPI
  TDBEdit* DBEdit38;      // SITUACAO_TRIBUTARIA_IPI
  TSpeedButton* b_pesquisa_st_ipi;
  TDBText* DBText13;
  TDBEdit* DBEdit8;       // ALIQUOTA_IPI_NFE
  TDBEdit* DBEdit47;      // BASE_CALCULO_IPI
  TDBEdit* DBEdit48;      // VALOR_IPI_NFE
  TTabSheet* TabSheet13;  // PIS/COFINS
  TDBEdit* DBEdit49;      // CODIGO_BASE_CREDITO_PISCOFINS
  TSpeedButton* b_base_credito;
  TDBText* DBText14;
  TDBEdit* DBEdit50;  // CODIGO_TIPO_CREDITO_PISCOFINS
  TSpeedButton* b_tipo_credito;
  TDBText* DBText15;
  TDBEdit* DBEdit51;  // SITUACAO_TRIBUTARIA_PIS
  TSpeedButton* b_sit_pis_cofins;
  TDBText* DBText16;
  TDBEdit* DBEdit52;  // BASE_CALCULO_PIS
  TDBEdit* DBEdit53;  // ALIQUOTA_PERCENTUAL_PIS
  TDBEdit* DBEdit54;  // ALIQUOTA_PERCENTUAL_COFINS
  TDBEdit* DBEdit55;  // CRED_PRESUMIDO_PISCOFINS
  TDBEdit* DBEdit56;  // VALOR_PIS_NFE
  TDBEdit* DBEdit57;  // VALOR_COFINS_NFE

  // `Itens` is the detail's DS_ItemEspecieNota.
  TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner, TDataSource* Itens);

  void FormShow(TObject* Sender) override;

  // Sets the tax controls' state by the three situations and recomputes the taxes from the
  // total: `pergunta` asks before recomputing a filled ICMS base, `atualiza` recomputes it
  // without asking; the other three flags say which IPI and PIS/COFINS fields are rewritten.
  void verifica_situacao(const std::string& situacao_icms, const std::string& situacao_ipi,
                         const std::string& situacao_pis_cofins, bool pergunta, bool atualiza, bool atualiza_base_ipi,
                         bool atualiza_valor_ipi, bool atualiza_pis_cofins);

  // Exits.
  void DBEdit2Exit(TObject* Sender);   // head count and unit price: the total
  void DBEdit1Exit(TObject* Sender);   // kind of animal
  void DBEdit5Exit(TObject* Sender);   // unit (also the IPI rate's)
  void DBEdit18Exit(TObject* Sender);  // CFOP (also the NCM's)
  void DBEdit20Exit(TObject* Sender);  // ICMS situation
  void DBEdit38Exit(TObject* Sender);  // IPI situation
  void DBEdit49Exit(TObject* Sender);  // credit base
  void DBEdit50Exit(TObject* Sender);  // credit type
  void DBEdit51Exit(TObject* Sender);  // PIS/COFINS situation
  void DBEdit6Exit(TObject* Sender);   // ICMS rate and reduction, in edit state, when changed
  void Edt_IcmsDiferidoExit(TObject* Sender);
  void DBEdit52Exit(TObject* Sender);  // PIS base and rates, when changed

  // Searches (F3 in their edits).
  void CampoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton2Click(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void b_cfopClick(TObject* Sender);
  void b_STributariaClick(TObject* Sender);
  void b_pesquisa_st_ipiClick(TObject* Sender);
  void b_base_creditoClick(TObject* Sender);
  void b_tipo_creditoClick(TObject* Sender);
  void b_sit_pis_cofinsClick(TObject* Sender);

private:
  TDataSource* itens_;
  // The ICMS and PIS/COFINS situations as shown, and as they were at their edits' last exit.
  std::string codigo_situacao_tributaria_old, codigo_situacao_tributaria_new;
  std::string sit_trib_pis_cofins_old, sit_trib_pis_cofins_new;

  TDataSet& Item() const;
  // verifica_situacao on the row's three situations with the show's flags.
  void Recalcula();
  // Stores a search's answer into `campo` and runs the edit's exit; a cancelled search
  // changes nothing.
  void Escolhe(const Variant& codigo, const char* campo, TDBEdit* edit,
               void (TF_NotasEntradaDetalheItemEspecie::*saida)(TObject*));
};

// The instance the note detail creates at its creation and releases at its destruction.
inline TF_NotasEntradaDetalheItemEspecie* F_NotasEntradaDetalheItemEspecie = nullptr;
