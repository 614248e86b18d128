// Writing off a note's divergences ("Baixar Divergências"), and selecting every item of the
// items grid.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_Login_Confirmacao.h"
#include "receipt/U_Consulta_Divergencia_Baixar.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_rows.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <memory>

// Only the existence of a row matters, hence the constant 1. The typed user is trimmed and
// upper-cased, so " abc " finds ABC, but the stored USUARIO is compared as it stands.
void TF_Nota_Entrada_Detalhe::CriaBaixa() {
  Declara(Q_PermissaoBaixarDivergencias,
          {.Sql = "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.PARAMETRO_MATERIAIS_USUARIO_CP\n"
                  " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND USUARIO = TRIM(UPPER(:USUARIO))"});
}

void TF_Nota_Entrada_Detalhe::b_baixarClick(TObject*) {
  TQuery& nota = *MainTable;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  // 1.
  EnviaWebHooks = "N";
  // Reopened so that the check below sees the divergences as they are now.
  Q_Divergencias.Close();
  Q_Divergencias.Open();
  const Variant versao = RetornaConfig("VERSAO_CONTROLE_ESTOQUE");
  // Blocks only when there are divergences and the setting is 2. A null setting is tested before
  // AsInteger and lets the write-off go on.
  if (!Q_Divergencias.IsEmpty() && !versao.IsNull() && versao.AsInteger() == 2) {
    MessageDlg("Não é possível baixar divergências do tipo Recepção Física.", mtWarning, {mbOK});
    Abort();
  }
  // 2. An authorised user confirms the write-off with a login.
  const Variant permite =
      BuscaCampo("NORVA_MAT.PARAMETRO_MATERIAIS", "PERMITE_BAIXAR_DIVERGENCIA_NE", "CODIGO_EMPRESA", "", empresa);
  // A missing parameter, or a value other than 1, skips both the login and the permission check.
  if (!permite.IsNull() && permite.AsFloat() == 1) {
    std::unique_ptr<TF_Login_Confirmacao> login(NewComponent<TF_Login_Confirmacao>(this));
    login->ShowModal();
    if (login->conectou != 1) Abort();
    Q_PermissaoBaixarDivergencias.Close();
    Q_PermissaoBaixarDivergencias.ParamByName("CODIGO_EMPRESA").SetValue(empresa);
    // The permission is looked up for the user typed in the login dialog, who may differ from the
    // one working in the form.
    Q_PermissaoBaixarDivergencias.ParamByName("USUARIO").SetAsString(login->Usuario->Text());
    Q_PermissaoBaixarDivergencias.Open();
    if (Q_PermissaoBaixarDivergencias.IsEmpty()) {
      MessageDlg(
          "ATENÇÃO! Usuário sem permissão para Baixar Divergência!\r"
          "Verifique em Parâmetros de Materiais, aba Compras, sub-aba Usuários!",
          mtWarning, {mbOK});
      Abort();
    }
  }
  // 3. The warning and workflow rules decide.
  const Variant forma =
      BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "FORMA_BAIXAR_DIVERGENCIA", "CODIGO_EMPRESA", "", empresa);
  // Any value other than null or zero leaves the decision to the two checks and returns, so the
  // justification and the closing below are not reached.
  if (!forma.IsNull() && forma.AsFloat() != 0) {
    verificaAdvertencia();
    verificaWorkflow();
    return;
  }
  // 4. A justification, and the note is closed here.
  verificaAdvertenciaObrigatoria();
  {
    std::unique_ptr<TF_Consulta_Divergencia_Baixar> justificativa(
        NewComponent<TF_Consulta_Divergencia_Baixar>(Application));
    // With any other result the note's fields stay untouched, but the screen state is still
    // refreshed at the end.
    if (justificativa->ShowModal() == mrOk) {
      // User and time come from the database session and its server clock, not from the
      // workstation.
      auto agora = NovaConsulta("SELECT /*PRG #1754*/ USER USUARIO, SYSDATE DATA FROM DUAL");
      agora->Open();
      if (!Editando()) nota.Edit();
      nota.FieldByName("USUARIO_BAIXA_DIVERGENCIA").SetValue(agora->FieldByName("USUARIO").Value());
      nota.FieldByName("DATA_BAIXA_DIVERGENCIA").SetValue(agora->FieldByName("DATA").Value());
      nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(justificativa->Memo1->Text());
      nota.FieldByName("DESCRICAO_SITUACAO").SetAsString("FECHADA");
      nota.FieldByName("SITUACAO").SetAsString("F");
      EnviaWebHooks = "S";
      Tipo_Operacao = "I";
      Grava();
      nota.Edit();
    }
  }
  const std::string situacao = nota.FieldByName("SITUACAO").AsString();
  // Situations F, C and R disable the screen. After a confirmed justification the field holds "F",
  // so the argument is false.
  ativaDesativaTela(situacao != "F" && situacao != "C" && situacao != "R");
}

void TF_Nota_Entrada_Detalhe::B_SelecionarTodosClick(TObject*) {
  if (!b_seleciona_tudo->Enabled()) return;
  // Keeps the grid from redrawing at each row of the walk. The calls are counted, so the error
  // path must enable the controls too, or the grid would stay frozen.
  Q_Item_Entrada.DisableControls();
  try {
    for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) DBGrid1->SetCurrentRowSelected(true);
    Q_Item_Entrada.First();
  } catch (...) {
    Q_Item_Entrada.EnableControls();
    throw;
  }
  Q_Item_Entrada.EnableControls();
}
