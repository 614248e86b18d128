#include "banking/U_Detalhe_Banco_Cheque_Ano.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TComponent* AOwner, TDataSource* DS_Banco)
    : TF_Detalhe_Banco_Cheque(AOwner, DS_Banco, "F_Detalhe_Banco_Cheque_Ano", "Detalhes do Ano...", "LINHA_ANO",
                              "COLUNA_ANO") {
  Declara(
      Q_QuantidadeCasas,
      {.Sql =
           "SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL UNION ALL SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL"});
  SetBounds(0, 0, 300, 180);
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {16, 108, 100, 16}, .Caption = "Qtd. Caracteres"});
  cmbQuantidadeCasas = Add<TDBLookupComboBox>(
      this, "cmbQuantidadeCasas",
      {.Bounds = {120, 104, 120, 22}, .DataSource = DS_Banco, .DataField = "ANO_QUANTIDADE_CASAS"});
  cmbQuantidadeCasas->SetListSource(&DS_QuantidadeCasas);
  cmbQuantidadeCasas->SetKeyField("CODIGO");
  cmbQuantidadeCasas->SetListField("DESCRICAO");
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(TObject* Sender) {
  Q_QuantidadeCasas.Close();
  Q_QuantidadeCasas.Open();
  TF_Detalhe_Banco_Cheque::FormShow(Sender);
}
