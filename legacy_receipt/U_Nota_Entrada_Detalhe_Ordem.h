#pragma once
// The purchase-order dialog of the older note detail (F_Nota_Entrada_Detalhe_Ordem): adds
// one order the note delivers, typed or searched by its document number, and, when the
// module generates note items from orders, asks the server for the order's open items. It
// edits the detail form's Q_Ordem_Compra_Entregue; the note is the detail form's MainTable.
#include "framework/C_DetailGrid2.h"

#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"
#include "platform/ui/menus.h"

class TF_Nota_Entrada_Detalhe;

class TF_Nota_Entrada_Detalhe_Ordem : public TF_DetailGrid2 {
public:
  // SQL pieces the detail form's order rows share with this dialog: the quoted payment term
  // of an order O, and the condition that O belongs to the supplier family :FORNECEDOR.
  static const char* const PrazoPagamentoSql;
  static const char* const FamiliaFornecedorSql;

  TLabel* Label1;
  TDBEdit* DBEdit1;  // the order's document number
  TMenuItem* Enter1;
  TSpeedButton* b_pesquisa;
  TLabel* Label2;
  TLabel* Edit1;  // order date
  TLabel* Label3;
  TLabel* Edit2;  // purchase process
  TLabel* Label4;
  TLabel* Edit4;  // order value

  TF_Nota_Entrada_Detalhe_Ordem(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void B_NovoClick(TObject* Sender) override;
  void b_pesquisaClick(TObject* Sender);
  void DBEdit1Exit(TObject* Sender);
  void DBEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void GeraItemEntrada();
  void atualizaDados();

private:
  void LimpaRotulos();
  TF_Nota_Entrada_Detalhe* detalhe_;
};
