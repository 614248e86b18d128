#pragma once
// The "Previdência" page's behaviour both item forms share: the social-security withholding
// of a service item (principal and additional, less what subcontractors withheld and what
// suspension processes leave unwithheld), computed by the server procedure, with the
// processes in their own dialog after the item is stored. Each form lays the page out its
// own way; the handlers are these.
//
// Each item form derives from TPrevidenciaItem, hands it one TVariacaoPrevidencia row (where
// the two forms' documents part ways) and answers the hooks below.
#include "platform/base/variant.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/declare.h"
#include "platform/ui/labels.h"
#include "platform/ui/page_control.h"

#include <memory>
#include <string>
#include <vector>

struct TVariacaoPrevidencia {
  bool CodigoVazioComoTexto;     // an empty code is also "" and a missing description is "" (else null)
  bool AliquotasDiversasNoItem;  // the type's "various rates" flag is kept on the item row
  bool NotaFechadaAborta;        // the contribution box of a closed note ends in the silent abort (else returns)
};

// One of the page's edits as a form lays it out: where it stands and the caption it reads.
struct TCampoRetencao {
  TBounds Bounds;
  const char* Titulo;
};

// A form's layout of the two withholding sub-pages and the page's total.
struct TLayoutRetencoes {
  TBounds Paginas;
  // "Retenção Principal".
  TCampoRetencao Base, Aliquota, Apurada, Subcontratados, Processos, Total;
  TBounds Libera, Detalhes;
  // "Retenção Adicional".
  TCampoRetencao Base15, Aliquota15, Base20, Aliquota20, Base25, Aliquota25, ApuradaAdicional, ProcessosAdicional,
      TotalAdicional;
  TBounds LiberaAdicional, DetalhesAdicional;
  TCampoRetencao TotalGeral;
  const char* TituloLibera;  // the release boxes' caption
};

class TPrevidenciaItem {
public:
  TQuery strprcdCalculaPrevidencia{"strprcdCalculaPrevidencia"};
  TDBCheckBox* chkPossuiContribuicao;
  TDBEdit* edtTipoImposto;  // CODIGO_TIPO_IMPOSTO
  TSpeedButton* btnTipoImposto;
  TDBEdit* edtTipoServico;  // CODIGO_TIPO_SERVICO
  TSpeedButton* btnTipoServico;
  TPageControl* pgctrlPrevidRetencoes;
  TTabSheet* tbPrincipal;
  TTabSheet* tbAdicional;
  TDBEdit* edtPrevBaseCalculo;
  TDBEdit* edtPrincipalAliq;
  TDBEdit* edtPrincipalRetApurada;
  TDBCheckBox* chkLiberaRetencaoPrincipal;
  TDBEdit* edtPrincipalSub;
  TDBEdit* edtPrincipalRetido;
  TLabel* lblPrevProcessoPrincipal;  // "Detalhes": the principal's processes
  TDBEdit* edtPrincipalTotal;
  TDBEdit* edt15Anos;
  TDBEdit* edtAliq15Anos;
  TDBEdit* edt20anos;
  TDBEdit* edtAliq20Anos;
  TDBEdit* edt25Anos;
  TDBEdit* edtAliq25Anos;
  TDBEdit* edtAdicionalApurada;
  TDBCheckBox* chkLiberaRetencaoAdicional;
  TDBEdit* edtValorProcessoAdicional;
  TLabel* lblPrevProcessoAdicional;  // "Detalhes": the additional's processes
  TDBEdit* edtAdicionalTotal;
  TDBEdit* edtTotalGeralPrevidencia;

  explicit TPrevidenciaItem(const TVariacaoPrevidencia& Variacao);
  virtual ~TPrevidenciaItem() = default;

  void btnTipoImpostoClick(TObject* Sender);
  // The type's rates: the gross-revenue rate for a supplier that contributes on its revenue.
  void edtTipoImpostoExit(TObject* Sender);
  void btnTipoServicoClick(TObject* Sender);
  void edtTipoServicoExit(TObject* Sender);
  // The procedure's withholdings, unless the clerk released them for typing; then the totals.
  void CalculaRetencaoPrevidencia();
  void TotalizaPrevidencia();
  void edtPrevBaseCalculoExit(TObject* Sender);
  void edtPrincipalAliqExit(TObject* Sender);
  void edtPrincipalRetApuradaExit(TObject* Sender);
  void edtAdicionalApuradaExit(TObject* Sender);
  void chkLiberaRetencaoPrincipalClick(TObject* Sender);
  void chkLiberaRetencaoAdicionalClick(TObject* Sender);
  // Locking takes the searches and the process dialogs away with the typed fields (tag 1).
  void HabilitaPrevidencia(bool Habilita);
  void chkPossuiContribuicaoClick(TObject* Sender);
  void tbPrevidenciaShow(TObject* Sender);
  // The item is stored first (its process rows point to it), then the dialog's total comes back.
  void AbreProcessosRetencao(int Tipo, const std::string& Campo, double SequencialItem, double CodigoEmpresa);
  static std::string TipoProcessoRetencao(int Tipo);
  void lblPrevProcessoPrincipalClick(TObject* Sender);
  void lblPrevProcessoAdicionalClick(TObject* Sender);

  virtual TQuery& Nota() = 0;
  virtual std::string SituacaoNota() = 0;

protected:
  // The sub-pages on Pai with their edits, boxes and process links (owned by Dono, bound to
  // Fonte), the total on PaiTotal; the computed fields are read-only.
  void CriaRetencoes(TComponent* Dono, TWinControl* Pai, TWinControl* PaiTotal, TDataSource* Fonte,
                     const TLayoutRetencoes& Layout);
  // One edit with its caption as the form shows captions; tag 1 marks what the contribution
  // box opens for typing.
  virtual TDBEdit* EditRetencao(TWinControl* Pai, const char* Nome, const TCampoRetencao& Posicao,
                                const char* DataField, long Tag, TNotifyEvent Saida) = 0;

  // A released withholding is typed (light yellow, black); a held one is the procedure's.
  static void LiberaRetencao(TDBEdit* Edit, bool Liberada);

  // The item row being edited.
  virtual TDataSet& ItemRetido() = 0;
  // The form's searches of a withholding tax type and of a service type (null: none chosen).
  virtual Variant PesquisaTipoImposto() = 0;
  virtual Variant PesquisaTipoServico() = 0;
  // The withholding tax type of that code (its "Nome", rates and "various rates" flag).
  virtual std::unique_ptr<TQuery> TipoImposto(double Codigo) = 0;
  // The controls the contribution box locks and opens.
  virtual std::vector<TWinControl*> PaineisPrevidencia() = 0;
  // The note's discount stays out of the principal's base.
  virtual bool DescontoDesconsiderado() = 0;
  // The item stored without the dataset's before-post, and put back in edit.
  virtual void GravaItemRetido() = 0;

private:
  const TVariacaoPrevidencia& v_;
  void AbreAliquotas(bool Diversas);
};
