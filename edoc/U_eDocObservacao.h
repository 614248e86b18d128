#pragma once
// The observations of the manager's documents (F_eDocObservacao, "Observações"): the memo on
// the manager's observations query, written to every selected document of the kind on save.
#include "framework/C_DetailGrid5.h"

#include "platform/db/query.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_eDoc;

class TF_eDocObservacao : public TF_DetailGrid5 {
public:
  TLabel* Label1;
  TDBMemo* DBMemo1;

  explicit TF_eDocObservacao(TComponent* AOwner);

  void FormShow(TObject* Sender) override;
  void B_GravaClick(TObject* Sender) override;
  void gravaObservacoes();
  void gravarObservacaoEntrada(TQuery* Q_Notas);
  void gravarObservacaoSaida(TQuery* Q_Notas);
  void gravarObservacaoCTe(TQuery* Q_Notas);
  // The document the manager opened the kind "mdf" for: its complementary information.
  void gravarObservacaoMDFe();

private:
  TF_eDoc& Gerenciador() const;
  // The memo's lines, each ended by CR LF.
  std::string TextoObservacoes();
  // The writers' common steps: the question over more than one row, then one statement per
  // row in one transaction.
  void gravar(TQuery* Q_Notas, bool irParaUltimo, const std::string& pergunta, const std::string& sql,
              const std::string& campo);
};

// The manager's observation buttons: after abrirObservacoes, the dialog owned by the manager,
// shown modally and released.
void MostraObservacoesEDoc(TF_eDoc& gerenciador);
