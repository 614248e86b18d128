// The detail form's locking of the header by its items and titles, the tab changes that
// generate on the server, the freight defaults of a category, and the handlers of the
// header's date, value and partner fields.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

namespace {

bool EmEdicao(const TQuery* q) { return q && (q->State() == dsEdit || q->State() == dsInsert); }

// Reopens a child query of the note for its key.
void AbreDaNota(TQuery& q, const TQuery& nota) {
  q.Close();
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  q.Open();
}

// Runs a server block that generates rows of the note and commits by itself.
void GeraNoServidor(const std::string& Rotina, const TQuery& nota) {
  TQuery bloco("Q_Gera");
  bloco.DatabaseName = "Data_Base";
  bloco.SQL.SetText("BEGIN\n " + Rotina + "(:sequencial_nota);\n  COMMIT; \nEND;");
  bloco.ParamByName("sequencial_nota").SetValue(nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  bloco.ExecSQL();
}

}  // namespace

void TF_Nota_Entrada_Detalhe::habilitaDesabilitaCampos() {
  if (!MainTable) return;
  if (!Q_Item_Entrada.Active()) AbreDaNota(Q_Item_Entrada, *MainTable);
  if (!Q_TituloPagar.Active()) AbreDaNota(Q_TituloPagar, *MainTable);
  const bool comFilhos = !Q_Item_Entrada.IsEmpty() || !Q_TituloPagar.IsEmpty();
  DBEdit4->SetEnabled(!comFilhos && DBEdit28->Enabled());
  for (TControl* campo : std::initializer_list<TControl*>{DBEdit1, DBEdit2, DBEdit3, DBDateEdit1, DBDateEdit2})
    campo->SetEnabled(!comFilhos);
  DBDateEdit1->SetReadOnly(comFilhos);
  DBDateEdit2->SetReadOnly(comFilhos);
}

void TF_Nota_Entrada_Detalhe::exibePageControlInferior() {
  PageControl2->SetVisible(tbsTransporte->TabVisible() || tbsContabil->TabVisible() || tbsEnergia->TabVisible());
}

void TF_Nota_Entrada_Detalhe::configuraModalidadeFrete() {
  if (!tbsTransporte->TabVisible() || !MainTable) return;
  const std::string modelo = MainTable->FieldByName("CODIGO_MODELO_DOCUMENTO").AsString();
  if (modelo != "57" && modelo != "63" && modelo != "67") return;
  if (!EmEdicao(MainTable)) return;
  TQuery padrao("Q_Categoria_Frete");
  padrao.DatabaseName = "Data_Base";
  padrao.SQL.SetText("SELECT /*PRG #1754*/ TIPO_FRETE, ID_MODALIDADE_TRANSPORTE FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                     " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA\n"
                     "   AND (TIPO_FRETE IS NOT NULL OR ID_MODALIDADE_TRANSPORTE IS NOT NULL)");
  padrao.ParamByName("CATEGORIA").SetValue(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  padrao.Open();
  if (padrao.IsEmpty()) return;
  // The defaults apply only when this editing changed the category or the model.
  const bool mudou =
      MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat() != v_sequencial_categoria_entrada_old ||
      MainTable->FieldByName("ID_MODELO_DOCUMENTO_EFD").AsFloat() != v_codigo_modelo_documento_old;
  if (!padrao.FieldByName("TIPO_FRETE").IsNull() && mudou)
    MainTable->FieldByName("TIPO_FRETE").SetAsString(padrao.FieldByName("TIPO_FRETE").AsString());
  if (!padrao.FieldByName("ID_MODALIDADE_TRANSPORTE").IsNull() && mudou)
    MainTable->FieldByName("ID_MODALIDADE_TRANSPORTE").SetValue(padrao.FieldByName("ID_MODALIDADE_TRANSPORTE").Value());
}

void TF_Nota_Entrada_Detalhe::PageControl1Change(TObject*) {
  if (!MainTable) return;
  TTabSheet* const aba = PageControl1->ActivePage();
  const std::string situacao = MainTable->FieldByName("SITUACAO").AsString();
  // A tab whose rows are generated saves the note first, so the rows have a stored parent.
  auto GravaEEdita = [this] {
    if (!EmEdicao(MainTable)) MainTable->Edit();
    Grava();
    MainTable->Edit();
  };
  if (aba == TabSheetImpostos) {
    TQuery linhas("Q_TemTributacao");
    linhas.DatabaseName = "Data_Base";
    linhas.SQL.SetText("SELECT /*PRG #1754*/ COUNT(*) QTD FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    AbreDaNota(linhas, *MainTable);
    if (linhas.FieldByName("QTD").AsInteger() == 0)
      GeraNoServidor("norva_mat.pkg_tributacao_entrada.gera_tributacao_item", *MainTable);
  }
  if (aba == TabSheetItens) {
    AbreDaNota(Q_Item_Entrada, *MainTable);
    if (Q_Item_Entrada.IsEmpty() && GERAR_ITEM_ENTRADA == 1) {
      if (situacao != "F") GravaEEdita();
      GeraNoServidor("norva_mat.pkg_item_entrada.gera_item_entrada", *MainTable);
      AbreDaNota(Q_Item_Entrada, *MainTable);
    }
  }
  if (aba == TabSheetDados) habilitaDesabilitaCampos();
  if (aba == TabSheetCusto) {
    if (situacao != "F") GravaEEdita();
    const Variant inicio = RetornaConfig("DATA_SISTEMA_CUSTO_NE");
    const TField& entrada = MainTable->FieldByName("DATA_ENTRADA");
    if (!inicio.IsNull() && !entrada.IsNull() && inicio.AsFloat() <= entrada.AsDateTime())
      GeraNoServidor("norva_mat.pkg_nota_entrada_custo.Gera_Custo_Nota_Frete", *MainTable);
  }
  if (TabSheetDados->TabVisible() && !auxT) {
    if (!Q_TituloPagar.Active()) AbreDaNota(Q_TituloPagar, *MainTable);
    DBDateEdit1->SetEnabled(Q_TituloPagar.IsEmpty());
    DBDateEdit1->SetReadOnly(!Q_TituloPagar.IsEmpty());
  }
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
  if (aba == TabSheetCusto) AbreDaNota(Q_TituloPagar, *MainTable);
}

namespace {

bool TemBoletim(const TQuery& nota) { return !nota.FieldByName("ID_BOLETIM_OCORRENCIA_DEV").IsNull(); }

}  // namespace

void TF_Nota_Entrada_Detalhe::DBDateEdit1Enter(TObject*) {
  if (FsolicitarBoletimOcorrencia != 1) return;
  const bool trava = TemBoletim(*MainTable) && MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  if (trava)
    MessageDlg("Não é possível alterar a \"Data de Entrada\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
  DBDateEdit1->SetReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe::DBDateEdit2Enter(TObject*) {
  if (FsolicitarBoletimOcorrencia != 1) return;
  const bool trava = TemBoletim(*MainTable) && MainTable->FieldByName("IMPRIME_NOTA").AsInteger() == 1;
  if (trava)
    MessageDlg("Não é possível alterar a \"Data de Emissão\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
  DBDateEdit2->SetReadOnly(trava);
}

void TF_Nota_Entrada_Detalhe::DBEdit7Enter(TObject*) {
  old_total_produtos = MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat();
  if (FsolicitarBoletimOcorrencia != 1) return;
  if (TemBoletim(*MainTable)) {
    MessageDlg("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de "
               "Entrada ",
               mtWarning, {mbOK});
    Abort();
  }
  if (EmEdicao(MainTable)) MainTable->FieldByName("TOTAL_PRODUTOS").SetAsFloat(0);
}

void TF_Nota_Entrada_Detalhe::DBEdit7Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  if (MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() > 0) Valor_Total();
  new_total_produtos = MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat();
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::DBEdit9Enter(TObject*) {
  old_despesas_acessorias = MainTable->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
}

void TF_Nota_Entrada_Detalhe::DBEdit9Exit(TObject*) {
  if (!EmEdicao(MainTable)) return;
  new_despesas_acessorias = MainTable->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  if (MainTable->FieldByName("TOTAL_PRODUTOS").AsFloat() > 0) Valor_Total();
  RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe::DBEdit6Exit(TObject*) {
  if (EmEdicao(MainTable)) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::DBEdit10Enter(TObject*) {
  if (EmEdicao(MainTable)) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::Panel24Exit(TObject*) {
  if (EmEdicao(MainTable)) Valor_Total();
}

void TF_Nota_Entrada_Detalhe::DBEdit1Enter(TObject*) {
  vCGCFornecedorold = MainTable->FieldByName("CODIGO_FORNECEDOR").AsString();
}
