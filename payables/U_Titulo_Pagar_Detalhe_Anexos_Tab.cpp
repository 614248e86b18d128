// The attachments tab: add, modify and delete through the attachment dialog, the content
// written with the row, and the opening of a stored file.
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/ui/message_box.h"

#include <fstream>
#include <sstream>

using namespace titulo_detalhe;

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(TDataSet& DataSet) {
  // Runs after each reopening of the list, so the two buttons follow its content: without rows
  // there is nothing to modify or delete.
  const bool com = !DataSet.IsEmpty();
  B_ModificaAnexos->SetEnabled(com);
  B_ExcluiAnexos->SetEnabled(com);
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(TObject*) { B_AdicionaAnexos->SetEnabled(true); }

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(TObject*) {
  TDataSet& t = Titulo();
  if (B_AdicionaAnexos->Enabled() && Editando(t)) {
    // The attachment row carries the title's key, so a title still being inserted is saved first.
    // Edit then puts it back in edit state, and the user can go on with it.
    if (t.State() == dsInsert) {
      Grava();
      t.Edit();
    }
    F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
  }
  if (!v_nota_entrada_fechado && !Editando(t)) t.Edit();
  // The list is bound again to the current title's key, since a new value of the parameter takes
  // effect only when the query is reopened. This also runs when the dialog was not opened.
  Q_TituloPagarAnexos.Close();
  Q_TituloPagarAnexos.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldValues("SEQUENCIAL_TITULO_PAGAR"));
  Q_TituloPagarAnexos.Open();
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(TObject*) {
  if (!B_ModificaAnexos->Enabled() || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
  TDataSet& t = Titulo();
  // As when adding, a title not yet stored is saved before its attachment is touched.
  if (t.State() == dsInsert) {
    Grava();
    t.Edit();
  }
  F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(TObject*) {
  if (!B_ExcluiAnexos->Enabled() || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
  F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
  // The parameter keeps its value over the close, so the same title's list is read again without
  // the deleted row.
  Q_TituloPagarAnexos.Close();
  Q_TituloPagarAnexos.Open();
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(TDataSet& DataSet) {
  // The key is set at insert rather than by the database at post, because GravaConteudoAnexo needs
  // it to find the row.
  DataSet.FieldByName("ID_TITULO_PAGAR_ANEXOS").SetAsFloat(ProximaSequencia("NORVA_FIN.SQ_TITULO_PAGAR_ANEXOS"));
  DataSet.FieldByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Titulo().FieldValues("SEQUENCIAL_TITULO_PAGAR"));
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(TDataSet& DataSet) {
  // Abort stops the post, so neither check lets an incomplete row through. The file is checked
  // first: a row lacking both values shows just the file message.
  if (Vazio(DataSet.FieldByName("NOME_ARQUIVO"))) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", mtError, {mbOK});
    Abort();
  }
  if (Vazio(DataSet.FieldByName("DESCRICAO"))) {
    MessageDlg("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.", mtError,
               {mbOK});
    Abort();
  }
}

// Inside the dialog's save, once the row is applied and before the commit: the chosen file's
// content, so that row and content are committed (or rolled back) together.
void TF_Titulo_Pagar_Detalhe::GravaConteudoAnexo(int Operacao) {
  if (Operacao != 0) return;
  TDataSet& DataSet = Q_TituloPagarAnexos;
  // A reference, so clearing it below clears the dialog's own field.
  std::string& arquivo = F_Titulo_Pagar_Detalhe_Anexos->arquivoAnexado;
  // No file was chosen in this opening, for instance when just the description changed; the stored
  // content stays as it is.
  if (arquivo.empty()) return;
  // Text mode would translate line ends on Windows and damage files such as PDFs or images.
  std::ifstream entrada(arquivo, std::ios::binary);
  // The exception leaves before the UPDATE and before the save commits, so no row is kept that
  // names a file whose content could not be read.
  if (!entrada) throw Exception("Não foi possível ler o arquivo \"" + arquivo + "\"");
  std::ostringstream conteudo;
  conteudo << entrada.rdbuf();
  auto grava = NovaConsulta(
      "UPDATE NORVA_FIN.TITULO_PAGAR_ANEXOS\n"
      "   SET ARQUIVO = :ARQUIVO\n"
      "WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS");
  grava->ParamByName("ARQUIVO").SetAsBlob(conteudo.str());
  grava->ParamByName("ID_TITULO_PAGAR_ANEXOS").SetValue(DataSet.FieldValues("ID_TITULO_PAGAR_ANEXOS"));
  grava->ExecSQL();
  // Reached only when the UPDATE went through; after a failure the path is still there for another
  // try.
  arquivo.clear();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column) {
  if (!Column || Column->FieldName() != "NOME_ARQUIVO" || !Q_TituloPagarAnexos.Active() ||
      Q_TituloPagarAnexos.IsEmpty())
    return;
  // The content is fetched by key for the clicked row, from the database and not from the path it
  // was first chosen from.
  auto q = NovaConsulta(
      "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = "
      ":ID_TITULO_PAGAR_ANEXOS");
  q->ParamByName("ID_TITULO_PAGAR_ANEXOS").SetValue(Q_TituloPagarAnexos.FieldValues("ID_TITULO_PAGAR_ANEXOS"));
  q->Open();
  if (q->IsEmpty()) return;
  AbreAnexoTemporario(q->FieldByName("NOME_ARQUIVO").AsString(), q->FieldByName("ARQUIVO").AsString());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TObject*) {
  if (!B_AnexosNotaEntrada->Enabled() || !Q_NotaEntrada.Active() || Q_NotaEntrada.IsEmpty()) return;
  ComponentPtr<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada> viewer =
      MakeComponent<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(nullptr);
  TQuery& q = viewer->Q_NotaEntradaAnexos;
  q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Q_NotaEntrada.FieldValues("SEQUENCIAL_NOTA_ENTRADA"));
  // Opened before the form is shown, so that a note without attachments gets a message instead of
  // an empty grid.
  q.Open();
  if (q.IsEmpty())
    MessageDlg("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.", mtWarning, {mbOK});
  else
    viewer->ShowModal();
}
