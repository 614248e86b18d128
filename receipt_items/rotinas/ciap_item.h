#pragma once
// The ICMS asset credit (CIAP) both item forms keep on their asset tab: the credit per unit,
// the instalment count, the instalments the server generates and the clerk may retype, and
// the check that they match the credit before the item is stored. Each form lays the page
// out with its own controls; the rules are these.
//
// Each item form derives from TCiapItem, hands it one TVariacaoCiap row (where the two forms'
// documents part ways) and answers the hooks below.
#include "core/rotinas_tela.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/events.h"

#include <string>

struct TVariacaoCiap {
  const char* SqlParcelas;        // Q_CiapBem: the instalments with their year and month
  const char* SqlExcluiParcelas;  // the block that deletes the item's instalments
  bool DataComoValor;             // the entry date is bound as it stands (else as a date, null as zero)
  bool CreditoZeroConferido;      // a zero credit is also refused when it is not below the unit price
  bool GravaNaPropriaTransacao;   // the item is written in a transaction of its own when none is open
};

class TCiapItem {
public:
  TQuery Q_CiapBem{"Q_CiapBem"};
  TDataSource DS_CiapBem{"DS_CiapBem", &Q_CiapBem};
  TUpdateSQL upd_CiapBem{"upd_CiapBem"};
  int controle_patrimonial = 0;              // the category's asset control
  std::string vOperacaoControlePatrimonial;  // its operation: A acquisition, T transfer, R return
  bool validaBaseCiap = false;               // the instalments are checked against the credit
  double valorBaseCiapOld = 0, valorBaseCiapNew = 0;

  explicit TCiapItem(const TVariacaoCiap& Variacao) : v_(Variacao) {}
  virtual ~TCiapItem() = default;

  void Q_CiapBemBeforeOpen(TDataSet& DataSet);
  // A typed instalment is stored at once.
  void Q_CiapBemAfterPost(TDataSet& DataSet);
  void AbreCiapBem();
  // The instalments against the count and the credit (acquisitions and transfers of a
  // category with asset control); a refusal is shown and gives false.
  bool ConfereParcelasCiap();
  void ExcluiParcelasCiap(double SequencialItem);
  void DBValorCreditoEnter(TObject* Sender);
  // A credit without a count takes 48 instalments; no credit, no count.
  void DBValorCreditoExit(TObject* Sender);
  // The server generates the instalments of the item, stored before and after.
  void bGerarParcelasClick(TObject* Sender);
  // The item row written where it stands, with the detail's item check but without the
  // dataset's own events; its CIAP credit must stay below the unit price.
  void GravaItemCiap();

  virtual TQuery& Nota() = 0;
  virtual void cbNumeroParcelaChange(TObject* Sender) = 0;

protected:
  // The list's statement, updates and events.
  void CriaParcelasCiap();

  // The item row being edited.
  virtual TQuery& ItemCiap() = 0;
  virtual void Q_CiapBemAfterOpen(TDataSet& DataSet) = 0;
  // The stored instalments: how many and their sum.
  virtual void ContaParcelasCiap(double& Parcelas, double& Total) = 0;
  // The count chosen (on the item or in the form's box).
  virtual bool ParcelasInformadas() = 0;
  // The count's box shows that index (0 empty, else the count).
  virtual void MostraParcelas(int Indice) = 0;
  // The instalment value as the form shows it, and shown anew.
  virtual double ValorParcelaMostrado() = 0;
  virtual void MostraValorParcela(double Valor) = 0;
  virtual bool ValorParcelaVisivel() = 0;
  // The depreciation base again after the credit changed.
  virtual void Base_Depreciacao_Bem() = 0;
  // The note detail's preparation of the item before it is written.
  virtual void PreparaItemCiap() = 0;
  // Runs one of the page's blocks.
  virtual void ExecutaBlocoCiap(const std::string& Sql, const TParametros& Parametros) { Executa(Sql, Parametros); }

private:
  const TVariacaoCiap& v_;
};

// An asset back from repair: the register's row (`Q_Bem`) copied into the item's asset fields
// that the item's dataset carries.
void CopiaBemNoItem(TDataSet& Bem, TDataSet& Item);
