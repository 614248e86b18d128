#pragma once
// "Atenção": the notes for which the NF-e text file wrote nothing, with a hint of the master
// data to check. The grid lists "Nota: ...", "Série: ..." and "Destinatário: ..." per note.
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"
#include "platform/ui/string_grid.h"

#include <array>
#include <string>

// 200 rows (from 1) of 4 texts (from 1).
struct TMnota {
  std::array<std::array<std::string, 4>, 200> Linhas{};
  std::string& At(int Linha, int Coluna) { return Linhas.at(Linha - 1).at(Coluna - 1); }
  const std::string& At(int Linha, int Coluna) const { return Linhas.at(Linha - 1).at(Coluna - 1); }
};

class TF_NFe_Msg : public TForm {
public:
  TPanel* Panel_Topo;
  TImage* Image1;
  TLabel* Label1;
  TStringGrid* StringGrid1;
  TPanel* Panel_Botoes;
  TBitBtn* BitBtn_Ok;
  TBitBtn* BitBtn_Dica;
  TPanel* Panel_Dica;
  TGroupBox* GroupBox_Dica;
  TMemo* Memo_Dica;

  explicit TF_NFe_Msg(TComponent* AOwner);

  void preencher_grid(const TMnota& mtx_nota, short mtx_linha);
  void FormShow(TObject* Sender);
  void BitBtn_DicaClick(TObject* Sender);
  void BitBtn_OkClick(TObject* Sender);
};
