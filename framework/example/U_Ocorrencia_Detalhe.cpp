#include "framework/example/U_Ocorrencia_Detalhe.h"

#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Ocorrencia_Detalhe::TF_Ocorrencia_Detalhe(TComponent* AOwner, TDataSource* DS_Ocorrencia) : TF_DetailGrid2(AOwner) {
  using F = TF_Ocorrencia_Detalhe;
  SetName("F_Ocorrencia_Detalhe");
  SetCaption("Detalhes da Ocorrência");
  Label1 = Add<TLabel>(this, "Label1", {.Caption = "Descrição"});
  DBEdit1 = Add<TDBEdit>(
      this, "DBEdit1", {.DataSource = DS_Ocorrencia, .DataField = "DESCRICAO", .OnExit = Bind(this, &F::DBEdit1Exit)});
  Label2 = Add<TLabel>(this, "Label2", {.Caption = "Valor"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2", {.DataSource = DS_Ocorrencia, .DataField = "VALOR"});
  FirstTabField = DBEdit1;
}

// A refused description shows its message and keeps the focus in the field.
void TF_Ocorrencia_Detalhe::DBEdit1Exit(TObject*) {
  ++saidasDescricao;
  if (Length(Trim(MainTable->FieldByName("DESCRICAO").AsString())) < 3) {
    MessageDlg("A descrição deve ter ao menos 3 letras!", mtWarning, {mbOK});
    Abort();
  }
}
