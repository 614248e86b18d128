#pragma once
// The editor of one related document of a note (F_Nota_entrada_Detalhe_Documento_Referenciados):
// one page per kind of reference, only the page of the note's kind shown. Every control is
// bound to the detail form's reference row (ds_DocumentosRelacionados), which is its
// MainTable; the keys its exits resolve are kept here for the detail form's save checks.
#include "framework/C_DetailGrid5.h"

#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <string>

class TF_Nota_Entrada_Detalhe;

class TF_Nota_entrada_Detalhe_Documento_Referenciados : public TF_DetailGrid5 {
public:
  // Fiscal models of a typed producer's note, with the species each sets.
  TQuery Q_modeloDocumentoFiscal{"Q_modeloDocumentoFiscal"};
  TDataSource DS_modeloDocumentoFiscal{"DS_modeloDocumentoFiscal", &Q_modeloDocumentoFiscal};
  // The entry notes of a party and number not yet referenced by the edited note.
  TQuery Q_BuscaNota{"Q_BuscaNota"};

  TPageControl* pc_Notas;
  // "Nota Entrada"
  TTabSheet* ts_nota_entrada;
  TLabel* lblEmpresaNE;
  TLabel* lblFornecedorClienteNE;
  TDBEdit* edt_fornecedor_cliente_ne;
  TSpeedButton* b_fornecedor_cliente_ne;
  TDBEdit* txt_fornecedor_cliente_ne;
  TLabel* lblNumeroNE;
  TDBEdit* edt_numero_nota_ne;
  TSpeedButton* b_numero_nota_ne;
  TDBEdit* edt_serie_ne;
  TDBEdit* edt_especie_ne;
  TDBEdit* edt_chave_ne;
  TDBEdit* edt_data_entrada_ne;
  TLabel* lblValorRateio;
  TDBEdit* DBEditValorRateio;
  // "Nota Saída"
  TTabSheet* ts_nota_saida;
  TLabel* lblEmpresaNS;
  TLabel* lblRomaneioNS;
  TDBEdit* edt_romaneio_ns;
  TSpeedButton* b_romaneio_ns;
  TLabel* lblNumeroNS;
  TDBEdit* edt_numero_nota_ns;
  TSpeedButton* b_numero_nota_ns;
  TDBEdit* txt_numero_documento_ns;
  TDBEdit* edt_serie_ns;
  TDBEdit* edt_especie_ns;
  TDBEdit* edt_chave_ns;
  // "Recebimento de Gado"
  TTabSheet* TabNFP;
  TLabel* lblEmpresaRG;
  TLabel* lblFornecedorRG;
  TDBEdit* edtforn;
  TSpeedButton* B_FORN;
  TDBEdit* txt_descricao_fornecedor;
  TLabel* lblNotaRG;
  TDBEdit* EDTnfp;
  TSpeedButton* BT_NFP;
  TDBEdit* txt_descricao_nota;
  TDBEdit* edtSerie;
  TDBEdit* Editvalor;
  TDBEdit* txt_valor_frete;
  TLabel* lblRecebimento;
  TDBEdit* edtRecebimento;
  TSpeedButton* b_recebimento;
  // "Nota Fiscal Produtor"
  TTabSheet* TabNP;
  TLabel* lblModelo;
  TDBLookupComboBox* DBLookupComboBox1;
  TLabel* lblEspecieNP;
  TDBComboBox* DBComboBox1;
  TLabel* lblChaveNP;
  TDBEdit* DBEdit10ChaveAcesso;
  TLabel* lblNumeroNP;
  TDBEdit* DBEdit1;
  TLabel* lblSerieNP;
  TDBEdit* DBEdit8;
  TLabel* lblPecuarista;
  TDBEdit* DBEdit2;
  TSpeedButton* SpeedButton3;
  TDBEdit* txt_pecuarista;
  TLabel* lblPropriedade;
  TDBEdit* DBEdit3;
  TSpeedButton* SpeedButton12;
  TDBEdit* txt_propriedade;
  TLabel* lblDataEmissaoNP;
  TDBDateEdit* AdrockDBDateTimeEdit2;
  // "CT-e"
  TTabSheet* TabCTe;
  TLabel* lblCTe;
  TDBEdit* edtNumeroCTe;
  TSpeedButton* spbBuscaCTe;
  TDBEdit* edt_especie_cte;
  TDBEdit* edt_serie_cte;
  TDBEdit* edt_chave_cte;
  TDBEdit* edt_data_emissao_cte;

  std::string sql_busca;
  Variant result;
  std::string seq_anterior, seq_atual;
  std::string cgc_anterior, cgc_atual;
  std::string rom_anterior, rom_atual;
  Variant nota_entrada_relacionada;
  Variant nota_saida_relacionada;
  double vPecuaristaOld = 0;
  double CODIGO_PECUARISTA_NOTA = 0;

  TF_Nota_entrada_Detalhe_Documento_Referenciados(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void pc_NotasChange(TObject* Sender);
  void limparCampos();
  // Searches with the global search over sql_busca; a choice goes into the edit's field and
  // runs the edit's exit with Sender, no choice clears the edit.
  void b_pesquisaClick(TDBEdit* edt_resultado, const std::string& sql, TObject* Sender, int return_field);

  // "Nota Entrada"
  void b_fornecedor_cliente_neClick(TObject* Sender);
  void edt_fornecedor_cliente_neEnter(TObject* Sender);
  void edt_fornecedor_cliente_neExit(TObject* Sender);
  void edt_fornecedor_cliente_neKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_numero_nota_neClick(TObject* Sender);
  void edt_numero_nota_neEnter(TObject* Sender);
  void edt_numero_nota_neExit(TObject* Sender);
  void edt_numero_nota_neKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "Nota Saída"
  void b_romaneio_nsClick(TObject* Sender);
  void edt_romaneio_nsEnter(TObject* Sender);
  void edt_romaneio_nsExit(TObject* Sender);
  void edt_romaneio_nsKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_numero_nota_nsClick(TObject* Sender);
  void edt_numero_nota_nsEnter(TObject* Sender);
  void edt_numero_nota_nsExit(TObject* Sender);
  void edt_numero_nota_nsKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "Recebimento de Gado"
  void B_FORNClick(TObject* Sender);
  void edtfornExit(TObject* Sender);
  void edtfornKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void BT_NFPClick(TObject* Sender);
  void EDTnfpExit(TObject* Sender);
  void EDTnfpKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void b_recebimentoClick(TObject* Sender);
  void edtRecebimentoExit(TObject* Sender);
  void edtRecebimentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "Nota Fiscal Produtor"
  void configuraNotaProdutor();
  void DBLookupComboBox1CloseUp(TObject* Sender);
  void DBLookupComboBox1Exit(TObject* Sender);
  void SpeedButton3Click(TObject* Sender);
  void DBEdit2Enter(TObject* Sender);
  void DBEdit2Exit(TObject* Sender);
  void DBEdit2KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void SpeedButton12Click(TObject* Sender);
  void DBEdit3Exit(TObject* Sender);
  void DBEdit3KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  // "CT-e"
  void spbBuscaCTeClick(TObject* Sender);
  void edtNumeroCTeEnter(TObject* Sender);
  void edtNumeroCTeExit(TObject* Sender);
  void edtNumeroCTeKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
  TQuery& Nota() const;
  TQuery& Linha() const { return *MainTable; }
  // The row in edit or insert state, so that an exit may write it.
  void EditaLinha();
  // Focuses the first edit of the visible page.
  void FocaPagina();
  // The entity of the note's supplier, else of its customer, else 0.
  double EntidadeParteNota() const;
  // The condition on a load list shared by its lookup and exit: carried by the note
  // supplier's carrier, or holding an outbound note to the note's party.
  std::string CondicaoRomaneio() const;
  TF_Nota_Entrada_Detalhe* detalhe_;
};
