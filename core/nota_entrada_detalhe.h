#pragma once
// What other subsystems use of the goods-receipt detail form of the unified screens
// (TF_Nota_Entrada_Detalhe_Novo, in receipt/) without linking it: the item form reads the
// category switches and the note's discount edit, the payable form the adding flags, the
// imports the key of the note they saved and the close step. The form sets
// F_Nota_Entrada_Detalhe_Novo while it lives.
//
// The item form (F_Nota_Entrada_Detalhe_Item_Novo) is created by the detail form and
// publishes, through INotaEntradaDetalheItem, the checks the item events call; while no item
// form is in the module those calls are skipped.
#include "core/form_interface.h"

#include <string>

class TObject;
class TQuery;
class TDBEdit;
class TDataSet;

class INotaEntradaDetalheNovo {
public:
  virtual TQuery* MainTable() = 0;
  virtual TQuery& Q_Item_Entrada() = 0;
  virtual int& solicita_boletim_ocorrencia() = 0;
  virtual int& FsolicitarBoletimOcorrencia() = 0;
  virtual int& Estoque() = 0;
  virtual int& vInformarQtdeAuxMovEstoque() = 0;
  virtual int& vRealizaApontamentoRetornoNotaRemessa() = 0;
  virtual TDBEdit* DBEdit8() = 0;
  // "Adiciona" while the note form adds a payable title.
  virtual std::string& flag() = 0;
  // "S" when the note form already put a due date into the new title.
  virtual std::string& InsereDataVencimentoTitulo() = 0;
  // Key of the note an import has just saved.
  virtual double& SequenceNotaEntradaImportacao() = 0;
  virtual void HabilitaFornecedorOuCliente(int Devolucao) = 0;
  // The close or reopen step; raises when the note cannot be closed.
  virtual void b_conferir_notaClick(TObject* Sender) = 0;

protected:
  ~INotaEntradaDetalheNovo() = default;
};

inline TReferenciaFormulario<INotaEntradaDetalheNovo> F_Nota_Entrada_Detalhe_Novo;

// The item form's checks that the detail form's item events run (the item subsystems
// implement them).
class INotaEntradaDetalheItem {
public:
  // After insert.
  virtual void DBEdit18Exit(TObject* Sender) = 0;
  // Before post, in this order; a refusal shows its message and aborts.
  virtual void ChecagensImpostoItem(TDataSet& Item) = 0;
  virtual bool validaSomaParcelaCIAPBem() = 0;
  virtual void GerarBem() = 0;
  virtual void atualizaDadosBemPatrimonio() = 0;
  virtual void Valor_Unitario() = 0;
  virtual void verifica_situacao(const std::string& Icms, const std::string& Ipi, const std::string& PisCofins) = 0;
  // The item's PIS (3) or COFINS (4) rate as a fraction.
  virtual double BuscaAliquotaPisCofins(TDataSet& Item, int Imposto) = 0;
  // After post and before delete.
  virtual void configurarCampoDesconto(double Item, double Desconto, const std::string& Atualiza) = 0;
  virtual void excluirCiapItem(double SequencialItem) = 0;
  // The item form's "adding" flag: a new item skips the lot check.
  virtual bool ClickAdiciona() = 0;

protected:
  ~INotaEntradaDetalheItem() = default;
};

inline TReferenciaFormulario<INotaEntradaDetalheItem> F_Nota_Entrada_Detalhe_Item_Novo;
