#include "framework/C_Inconsistencia_Contabil.h"

#include "platform/base/string_list.h"
#include "platform/base/text.h"

TF_Inconsistencia_Contabil::TF_Inconsistencia_Contabil(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Inconsistencia_Contabil");
  SetCaption("Inconsistências Contábeis");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 600, 360);
  Q_Inconsistencia.AddField("INCONSISTENCIA", ftString, 4000).SetDisplayLabel("Inconsistência");
  Panel1 = NewControl<TPanel>(this, "Panel1", this);
  Panel1->SetAlign(alTop);
  Panel1->SetHeight(40);
  B_Sair = NewControl<TSpeedButton>(this, "B_Sair", Panel1);
  B_Sair->SetCaption("&Sair");
  B_Sair->SetBounds(0, 0, 76, 38);
  DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
  DBGrid1->SetAlign(alClient);
  DBGrid1->SetDataSource(&DS_Inconsistencia);
  DBGrid1->SetReadOnly(true);
  B_Sair->OnClick = Bind(this, &TF_Inconsistencia_Contabil::B_SairClick);
}

void TF_Inconsistencia_Contabil::Mostra(const std::string& Mensagem) {
  Q_Inconsistencia.Close();
  Q_Inconsistencia.Open();
  TStringList linhas;
  linhas.SetText(StringReplace(Mensagem, "CTB_ONLINE", "", rfReplaceAll));
  for (const std::string& linha : linhas) {
    std::string texto = Trim(linha);
    while (!texto.empty() && (texto.front() == ':' || texto.front() == '-')) texto = Trim(texto.substr(1));
    if (texto.empty()) continue;
    Q_Inconsistencia.Append();
    Q_Inconsistencia.FieldByName("INCONSISTENCIA").SetAsString(texto);
    Q_Inconsistencia.Post();
  }
  Q_Inconsistencia.First();
  ShowModal();
}

void TF_Inconsistencia_Contabil::B_SairClick(TObject*) { Close(); }
