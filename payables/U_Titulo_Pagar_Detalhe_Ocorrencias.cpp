// The occurrences tab: adding through the dialog, deleting under the user's rights and in the
// order title-updating occurrences require, and re-reading the title the database changed.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

namespace {

// A complement that must read as an amount: "1.234,56" or "1234.56"; kept as "1234.56", the
// form the title's abatement total reads.
std::string ComplementoNumerico(const std::string& texto) {
  // The comma decides the reading. With one, dots are thousands separators and are dropped:
  // "1.234,56" becomes "1234,56". Without one, a dot is the decimal mark and turns into a comma,
  // so "1234.56" gives the same text, and "1.234" means 1.234, not 1234.
  std::string normalizado = Trim(texto);
  if (normalizado.find(',') != std::string::npos) {
    std::erase(normalizado, '.');
  } else {
    for (char& c : normalizado)
      if (c == '.') c = ',';
  }
  // The parsed number only validates the text and is then dropped. What is returned is the text
  // itself, so its digits are not rounded.
  double valor = 0;
  if (!TryStrToFloat(normalizado, valor)) StrToFloat(texto);  // the conversion error, with the text typed
  for (char& c : normalizado)
    if (c == ',') c = '.';
  return normalizado;
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::b_add_ocorrenciaClick(TObject*) {
  TDataSet& t = Titulo();
  // 1.
  if (Vazio(t.FieldByName("DATA_BAIXA")) && t.State() == dsEdit) {
    // Pending edits are saved before the dialog opens, because Recarrega_Titulo later overwrites
    // the title's fields with the database's values and unsaved ones would be lost.
    Grava();
    t.Edit();
  } else if (t.State() == dsInsert) {
    // The occurrence carries the title's key, so a new title is stored first, whether or not
    // DATA_BAIXA is filled.
    Grava();
    t.Edit();
  }
  // 2.
  F_Titulo_Pagar_Detalhe_Ocorrencia->NovoRegistro(Q_HistoricoOcorrencia);
  // 3.
  Recarrega_Titulo();
  if (!Editando(t)) t.Edit();
  // Reopening runs the query again, so the list shows the rows as the database now holds them.
  Q_HistoricoOcorrencia.Close();
  Q_HistoricoOcorrencia.Open();
}

// Obeys the button's enabled state, so disabling the button closes this way in too. Exclui2Click
// does the same for deleting.
void TF_Titulo_Pagar_Detalhe::Adiciona2Click(TObject* Sender) {
  if (b_add_ocorrencia->Enabled()) b_add_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::Exclui2Click(TObject* Sender) {
  if (b_del_ocorrencia->Enabled()) b_del_ocorrenciaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterInsert(TDataSet& DataSet) {
  // The server time is read once, so both dates come from one moment: at 14:30 on 5 March, DATA
  // gets 5 March without the time and DATA_CRIACAO keeps 14:30. The deletion order in
  // Q_HistoricoOcorrenciaBeforeDelete depends on that full time.
  const TDateTime agora = DataHoraServidor();
  DataSet.FieldByName("ID_HISTORICO_OCORRENCIA").SetAsFloat(ProximaSequencia("norva_fin.sq_historico_ocorrencia"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  DataSet.FieldByName("USUARIO").SetAsString(UsuarioBanco());
  DataSet.FieldByName("DATA").SetAsDateTime(DateOf(agora));
  DataSet.FieldByName("DATA_CRIACAO").SetAsDateTime(agora);
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforePost(TDataSet& DataSet) {
  // The dialog may not exist when a row is posted; the checks still run, just without moving the
  // focus.
  TWinControl* tipo = F_Titulo_Pagar_Detalhe_Ocorrencia ? F_Titulo_Pagar_Detalhe_Ocorrencia->DBEdit1 : nullptr;
  auto foca = [&] {
    if (tipo && tipo->CanFocus()) tipo->SetFocus();
  };
  // Permission is asked again at post, as the dialog asks it when the type field is left. The same
  // query brings TIPO_COMPLEMENTO for the amount check below.
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ O.DESCRICAO, O.TIPO_COMPLEMENTO,\n"
      "       NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO\n"
      "  FROM NORVA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID");
  q->ParamByName("ID").SetValue(DataSet.FieldValues("ID_OCORRENCIA_PAGAR"));
  q->Open();
  if (!q->IsEmpty() && Num(q->FieldByName("PERMISSAO")) == 0) {
    MessageDlg(MensagemPermissaoOcorrencia(UsuarioBanco(), q->FieldByName("DESCRICAO").AsString()), mtError, {mbOK});
    foca();
    // Abort stops the post without a second message, leaving the row open for correction.
    Abort();
  }
  // Types that take no complement pass because the dialog has put "." in the field.
  if (Vazio(DataSet.FieldByName("COMPLEMENTO"))) {
    MessageDlg("Por Favor informe o Complemento!", mtWarning, {mbOK});
    foca();
    Abort();
  }
  // An abatement's complement is summed by the title's checks: it must be an amount.
  if (!q->IsEmpty() && q->FieldByName("TIPO_COMPLEMENTO").AsString() == "N")
    DataSet.FieldByName("COMPLEMENTO").SetAsString(ComplementoNumerico(DataSet.FieldByName("COMPLEMENTO").AsString()));
}

void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaAfterPost(TDataSet&) {
  if (!F_Titulo_Pagar) return;
  TDataSet& t = Titulo();
  auto valor = [&](const char* c) { return FormatFloat("###,###,##0.00", Num(t.FieldByName(c))); };
  // A one-line picture of the title after an occurrence is posted, taken from the title dataset in
  // memory and not from a fresh query.
  F_Titulo_Pagar->Log_Norva = "Chave: " + t.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsString() +
                              "; Emissao: " + t.FieldByName("DATA_EMISSAO").DisplayText() +
                              "; Vencimento: " + t.FieldByName("DATA_VENCIMENTO").DisplayText() +
                              "; Valor: " + valor("VALOR") + "; Baixa: " + t.FieldByName("DATA_BAIXA").DisplayText() +
                              "; Valor Pago: " + valor("VALOR_PAGO") +
                              "; Local de cobrança: " + t.FieldByName("CODIGO_EMPRESA_LOCAL").AsString();
}

void TF_Titulo_Pagar_Detalhe::b_del_ocorrenciaClick(TObject*) {
  if (!Q_HistoricoOcorrencia.Active() || Q_HistoricoOcorrencia.IsEmpty()) return;
  TDataSet& t = Titulo();
  // 1.
  auto direito = NovaConsulta(
      "SELECT /*PRG #4044*/ F.PERMITE_EXCLUIR_OCORRENCIA,\n"
      "       NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(:ID) PERMISSAO\n"
      "  FROM NORVA_RH.FUNCIONARIO F WHERE F.USERNAME = TRIM(:USUARIO)");
  // One query answers two questions: whether the employee may delete occurrences at all, and
  // whether the user may use this occurrence's type.
  direito->ParamByName("ID").SetValue(Q_HistoricoOcorrencia.FieldValues("ID_OCORRENCIA_PAGAR"));
  direito->ParamByName("USUARIO").SetAsString(UsuarioBanco());
  direito->Open();
  // A user with no FUNCIONARIO row is refused like one without the right. The steps below rely on
  // Recusa not returning.
  if (direito->IsEmpty() || Num(direito->FieldByName("PERMITE_EXCLUIR_OCORRENCIA")) == 0)
    Recusa("Usuário não possui permissão para excluir a Ocorrência !", {.Tipo = mtInformation});
  if (Num(direito->FieldByName("PERMISSAO")) == 0)
    Recusa("Operação não permitida! Usuário: \"" + UsuarioBanco() +
               "\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!",
           {.Tipo = mtError});
  // 2.
  if (Vazio(t.FieldByName("DATA_BAIXA")) && t.State() == dsEdit) {
    // As when adding, pending edits are stored before the re-read replaces them; a title with
    // DATA_BAIXA filled skips this.
    Grava();
    t.Edit();
  }
  // 3.
  const double logistica = Num(Q_HistoricoOcorrencia.FieldByName("ID_OCORRENCIA_LOGISTICA"));
  // A positive ID means the row belongs to a logistics occurrence and is deleted from that screen.
  if (logistica > 0)
    Recusa("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (" + FormatFloat("0", logistica) +
               "). Por favor, efetue a exclusão pela tela de Ocorrência de Logística.",
           {.Tipo = mtInformation});
  // 4.
  F_Titulo_Pagar_Detalhe_Ocorrencia->ExcluiRegistro(Q_HistoricoOcorrencia);
  // 5.
  Recarrega_Titulo();
  if (!Editando(t)) t.Edit();
}

// These rules sit on the dataset's delete event rather than in the button's handler, and a refusal
// here has to stop the delete itself.
void TF_Titulo_Pagar_Detalhe::Q_HistoricoOcorrenciaBeforeDelete(TDataSet& DataSet) {
  // 1. Made by a note's fixed-day due-date rule.
  if (!Vazio(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA")) && DataSet.FieldByName("ORIGEM").AsString() == "A" &&
      DataSet.FieldByName("OBSERVACAO").AsString().substr(0, 5) == "(CVF)")
    Recusa(
        "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
        "Fixo. Por favor verifique.",
        {.Tipo = mtError});
  // 2. Title-updating occurrences go newest first.
  if (Num(DataSet.FieldByName("ATUALIZA_TITULO")) != 1) return;
  // The newest time comes from the database, counting just the types that update the title. With
  // updating occurrences made at 10:00 and 11:00, the 10:00 one is refused until the other is
  // gone; a non-updating one from 12:00 does not matter.
  auto ultima = NovaConsulta(
      "SELECT /*PRG #4044*/ MAX(H.DATA_CRIACAO) ULTIMA FROM NORVA_FIN.HISTORICO_OCORRENCIA H\n"
      "  JOIN NORVA_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :CHAVE AND O.ATUALIZA_TITULO = 1");
  ultima->ParamByName("CHAVE").SetValue(DataSet.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  ultima->Open();
  // Rows are compared by creation time, not by key, so two sharing the newest time can go in
  // either order. A null maximum blocks nothing.
  if (!ultima->FieldByName("ULTIMA").IsNull() &&
      !(ultima->FieldByName("ULTIMA").Value() == DataSet.FieldByName("DATA_CRIACAO").Value()))
    Recusa(
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
        "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
        "excluída.",
        {.Tipo = mtError});
}

// The title as the database holds it after an occurrence changed it: shown, not written back.
void TF_Titulo_Pagar_Detalhe::Recarrega_Titulo() {
  TDataSet& t = Titulo();
  // Runs after success and after failure alike, so the cost list and the controls match the title
  // even when the re-read throws.
  auto restaura = [&] {
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    Q_Custo_Titulo_Pagar.Open();
    // When the note form exists, the controls are left as they are. Otherwise these edits and
    // buttons are closed, and origins M, T and A show Label32 and TabSheet6 while others hide
    // them.
    if (!FormularioNotaExiste()) {
      for (TControl* c :
           std::initializer_list<TControl*>{RG_Origem, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2,
                                            DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor})
        c->SetEnabled(false);
      const std::string origem = t.FieldByName("ORIGEM").AsString();
      const bool nota = origem == "M" || origem == "T" || origem == "A";
      Label32->SetVisible(nota);
      TabSheet6->SetTabVisible(nota);
    }
  };
  try {
    auto q = NovaConsulta(
        "SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,\n"
        "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) VALOR_LIQUIDO,\n"
        "       NORVA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE)) "
        "VALOR_ATUALIZADO\n"
        "  FROM NORVA_FIN.TITULO_PAGAR T\n"
        "  LEFT JOIN NORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    q->ParamByName("CHAVE").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
    q->Open();
    // If the title is not found, its fields stay as they are.
    if (!q->IsEmpty()) {
      if (t.State() != dsEdit) t.Edit();
      // Columns are matched by name: one the title dataset lacks is skipped, and a title field the
      // query does not return keeps its value.
      for (int i = 0; i < q->FieldCount(); ++i) {
        TField& lido = q->Fields(i);
        if (TField* f = t.FindField(lido.FieldName())) f->SetValue(lido.Value());
      }
      // Takes the copied values as the record's current state, so they do not count as edits
      // waiting to be posted.
      t.AcceptRecord();
    }
  } catch (...) {
    restaura();
    throw;
  }
  restaura();
}
