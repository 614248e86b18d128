#include "framework/C_Inconsistencia_Contabil.h"

#include "platform/base/string_list.h"
#include "platform/base/text.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"

TF_Inconsistencia_Contabil::TF_Inconsistencia_Contabil(TComponent* AOwner) : TForm(AOwner) {
  SetName("F_Inconsistencia_Contabil");
  SetCaption("Inconsistências Contábeis");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, 600, 360);
  AddFields(Q_Inconsistencia,
            {{.Name = "INCONSISTENCIA", .Type = ftString, .Size = 4000, .DisplayLabel = "Inconsistência"}});
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 40});
  AddToolButtons(this, Panel1, {},
                 {{&B_Sair, "B_Sair", "&Sair", Bind(this, &TF_Inconsistencia_Contabil::B_SairClick)}});
  DBGrid1 = Add<TDBGrid>(this, "DBGrid1", {.Align = alClient, .ReadOnly = true, .DataSource = &DS_Inconsistencia});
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
