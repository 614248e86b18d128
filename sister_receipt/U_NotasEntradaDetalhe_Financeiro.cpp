// The note's financial distribution ("Financeiro"): rows split the note's value among
// commitments, cost objects and accounts, edited one at a time in the cost dialog or
// generated from an apportionment table.
#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheCusto.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/ordena_grid.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

// Keeps the cost rows of a note in step with its value. The buttons check dates or rights, and
// then hand the dataset to the cost dialog or have a server package generate the rows; the
// dataset's insert and post events come back here to fill defaults and to validate commitment,
// cost object and account. AbreTotais is the step they share: it reads again how much is
// distributed and how much is left, which decides whether a row may be added and what amount a new
// one proposes. The checks rely on RecusaSe leaving the method when its condition holds, so they
// stand ahead of the work they protect.
void TF_NotasEntradaDetalhe::AbreTotais() {
  // The query is closed first so that the open runs it again with the current note's key.
  Q_Total_Custo.Close();
  Q_Total_Custo.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  Q_Total_Custo.Open();
}

// Without a configured start or without an entry date there is nothing to compare and the note
// passes. An entry date equal to the start passes too. The null tests come first in the condition,
// so AsDateTime is read only when both values exist.
void TF_NotasEntradaDetalhe::ChecaDataSistemaCusto() {
  const Variant dataSistema = RetornaConfig("Data_Sistema_Custo_NE");
  TField& entrada = Nota().FieldByName("DATA_ENTRADA");
  RecusaSe(!dataSistema.IsNull() && !entrada.IsNull() && entrada.AsDateTime() < dataSistema.AsDateTime(),
           "Data de Entrada menor que a Data do Sistema de Custo!!!", {.Tipo = mtWarning});
}

// The user may change (or delete) distributions; with payment approval on, the titles that
// were approved or endorsed, of an origin other than "P", need the right to change them too.
// Every title of the note is looked at, each time.
void TF_NotasEntradaDetalhe::ChecaDireitosDistribuicao(bool Excluir) {
  // The argument only chooses the verb of the messages; the rights tested are the same for
  // changing and for deleting.
  const std::string acao = Excluir ? "excluir" : "alterar";
  // USER is the database session's user, so the right is looked up by the login of the connection.
  // A login without an employee row is refused just as one without the right.
  auto usuario = Consulta(
      "SELECT /*PRG# 6774*/ NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0) PERMITE, ALTERAR_DISTRIBUICAO\n"
      "  FROM NORVA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = USER");
  RecusaSe(usuario->IsEmpty() || Num(*usuario, "PERMITE") == 0,
           "Usuário não possui permissão para " + acao + " a Distribuição Financeira !", {.Tipo = mtInformation});
  if (RetornaConfig("APROVACAO_PAGAMENTO").AsInteger() != 1) return;
  // Here null counts as allowed and only a stored 0 goes on to the titles, the reverse of PERMITE
  // above, where null is read as 0 and refuses.
  if (usuario->FieldByName("ALTERAR_DISTRIBUICAO").IsNull() || Num(*usuario, "ALTERAR_DISTRIBUICAO") != 0) return;
  // Q_Titulo_Pagar has to be open on this note. The walk starts from First wherever the cursor
  // stands, and leaves it at the end when no title refuses. A title with situation "A" and origin
  // "P" passes; the same situation with another origin refuses.
  for (Q_Titulo_Pagar.First(); !Q_Titulo_Pagar.Eof(); Q_Titulo_Pagar.Next()) {
    const std::string situacao = Texto(Q_Titulo_Pagar, "SITUACAO_APROVACAO");
    RecusaSe(
        (situacao == "A" || situacao == "V") && Texto(Q_Titulo_Pagar, "ORIGEM") != "P",
        "Usuário não possui permissão para " + acao + " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
        {.Tipo = mtInformation});
  }
}

// The date is checked before the note is saved, so a refused date leaves the edit as it was.
void TF_NotasEntradaDetalhe::b_AdicionaCustoClick(TObject*) {
  ChecaDataSistemaCusto();
  // A note still in edit is saved first because the totals read VALOR_TOTAL from the table, not
  // from the screen.
  if (Editando(Nota())) GravaIntermediaria();
  // Both conditions are needed: a note of 1000 with 1000 distributed is refused, while a note of
  // value 0 with no rows also has 0 left but is let through.
  RecusaSe(
      Q_Total_Custo.Active() && Num(Q_Total_Custo, "A_DISTRIBUIR") == 0 && Num(Q_Total_Custo, "VALOR_DISTRIBUIDO") > 0,
      "Não há mais Saldo a ser Distribuído!!!", {.Tipo = mtWarning});
  F_NotasEntradaDetalheCusto->NovoRegistro(Q_DistribuicaoCusto);
  AbreTotais();
}

void TF_NotasEntradaDetalhe::b_ModificaCustoClick(TObject*) {
  if (Q_DistribuicaoCusto.IsEmpty()) return;
  // This check comes before the rights and before the note is saved, so a row that belongs to the
  // items is turned away with nothing changed.
  Q_validaAlteracaoDistribuicao.Close();
  Q_validaAlteracaoDistribuicao.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  Q_validaAlteracaoDistribuicao.ParamByName("CODIGO_EMPENHO")
      .SetValue(Q_DistribuicaoCusto.FieldByName("CODIGO_EMPENHO").Value());
  Q_validaAlteracaoDistribuicao.Open();
  RecusaSe(!Q_validaAlteracaoDistribuicao.IsEmpty(),
           "Não é permitido alterar esta Distribuição Financeira pois ela é proveniente da distribuição do item. Por "
           "favor, altere a distribuição pelo item !",
           {.Tipo = mtInformation});
  ChecaDireitosDistribuicao(false);
  // A failed save of the note does not stop the change of the distribution: the note's pending
  // changes are dropped and the dialog still opens. The abort is caught ahead of the general case
  // so that its message is not shown twice.
  try {
    if (Editando(Nota())) GravaIntermediaria();
  } catch (const EAbort&) {
    // The header check already said why; its unsaved changes go and the dialog opens.
    Cancela();
    // The note goes back to edit for the dialog; the state is tested because Edit is needed only
    // if Cancela left the note out of it.
    if (!Editando(Nota())) Nota().Edit();
  } catch (const std::exception& e) {
    Application->MessageBox(e.what(), "Atenção", MB_OK | MB_ICONWARNING);
    Cancela();
    if (!Editando(Nota())) Nota().Edit();
  }
  // Set before AlteraRegistro, since that call opens the dialog.
  F_NotasEntradaDetalheCusto->vchecaFormShow = false;
  F_NotasEntradaDetalheCusto->AlteraRegistro(Q_DistribuicaoCusto);
  AbreTotais();
}

// The rights are checked before the dialog is asked to delete, and the totals are read again
// because the removed amount becomes available.
void TF_NotasEntradaDetalhe::b_ExcluiCustoClick(TObject*) {
  if (Q_DistribuicaoCusto.IsEmpty()) return;
  ChecaDireitosDistribuicao(true);
  F_NotasEntradaDetalheCusto->ExcluiRegistro(Q_DistribuicaoCusto);
  AbreTotais();
}

// The key is taken from the sequence at once, so the row has it before it reaches the database; a
// cancelled insert leaves a gap in the numbers.
void TF_NotasEntradaDetalhe::Q_DistribuicaoCustoAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_NOTA_ENTRADA_CUSTO").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA_CUSTO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
  DataSet.FieldByName("ORIGEM").SetAsString("M");
  // The totals are read again just before use, so the proposal is the present balance: with a note
  // of 1000 and stored rows of 300 and 200, the new row starts at 500. The first row proposes the
  // whole value.
  AbreTotais();
  DataSet.FieldByName("VALOR").SetAsFloat(Num(Q_Total_Custo, "A_DISTRIBUIR"));
}

// Scrolling also happens while the dataset opens, so the form and the note are tested before they
// are read. For a note in situation "F" the totals are not reread.
void TF_NotasEntradaDetalhe::Q_DistribuicaoCustoAfterScroll(TDataSet&) {
  if (F_NotasEntrada && Nota().Active() && Texto(Nota(), "SITUACAO") != "F") AbreTotais();
}

// Runs before the row is accepted, so a refusal keeps it in edit with the user's data. The steps
// build on each other: without a commitment the rest is skipped, and the last step applies only to
// the unified chart.
void TF_NotasEntradaDetalhe::Q_DistribuicaoCustoBeforePost(TDataSet& Custo) {
  TF_NotasEntradaDetalheCusto& dialogo = *F_NotasEntradaDetalheCusto;
  const Variant empresa = Nota().FieldByName("CODIGO_EMPRESA").Value();
  const Variant empenho = Custo.FieldByName("CODIGO_EMPENHO").Value();
  // 1. Commitment and cost object of the user.
  if (!empenho.IsNull() && !Custo.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()) {
    // Both branches below use all three names, so one list serves either statement.
    const TParametros parametros = {
        {"OBJETO", Custo.FieldByName("CODIGO_OBJETO_CUSTO").Value()}, {"EMPENHO", empenho}, {"EMPRESA", empresa}};
    if (plano_contas_unificado == 1) {
      auto q = Consulta(
          "SELECT /*PRG# 6774*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
          "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
          "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
          "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(:EMPENHO AS VARCHAR(30))\n"
          "  LEFT JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
          " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1 AND UPPER(FU.USERNAME) = USER\n"
          "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
          "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
          "        (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = :EMPRESA))",
          parametros);
      // With the unified chart an empty result refuses only when the dialog's account has more
      // than one linked cost object: with a count of 2 it refuses, with 0 or 1 it goes on, and
      // step 4 then checks the link itself.
      RecusaSe(q->IsEmpty() && dialogo.Q_ContaContabil.Active() && !dialogo.Q_ContaContabil.IsEmpty() &&
                   Num(dialogo.Q_ContaContabil, "POSSUI_OBJETO_CUSTO") > 1,
               "Objeto Custo e Conta Contábil não cadastrados ou não permitido para o usuário!",
               {.Tipo = mtWarning, .Foco = dialogo.DBEdit1});
    } else {
      auto q = Consulta(
          "SELECT /*PRG# 6774*/ 1 FROM NORVA_GER.EMPENHO_CONTA EC\n"
          "  JOIN NORVA_GER.OBJETO_CUSTO_FUNCIONARIO OF ON OF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO\n"
          "  JOIN NORVA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OF.CODIGO_FUNCIONARIO\n"
          " WHERE EC.CODIGO_OBJETO_CUSTO = :OBJETO AND EC.CODIGO_EMPENHO = :EMPENHO\n"
          "   AND EC.CODIGO_EMPRESA = :EMPRESA AND UPPER(FU.USERNAME) = USER",
          parametros);
      // Without the unified chart no exception is made: commitment, cost object, company and user
      // have to match a row.
      RecusaSe(q->IsEmpty(), "Objeto Custo e Empenho não cadastrados ou não permitido para o usuário!",
               {.Tipo = mtWarning, .Foco = dialogo.DBEdit1});
    }
    // Applies to both kinds of chart, but still inside the block that needs both codes, so a row
    // without a cost object is not tested here.
    auto grupo = Consulta(
        "SELECT /*PRG# 6774*/ 1 FROM NORVA_GER.EMPENHO E\n"
        "  JOIN NORVA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
        " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')",
        {{"EMPENHO", empenho}});
    RecusaSe(grupo->IsEmpty(),
             "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
  }
  // 2.
  if (empenho.IsNull()) return;
  // 3. The account typed.
  if (!Vazio(Custo, "CONTA")) {
    // The typed account is accepted from the note's company or from the company that FILIAL gives
    // for it, and it must have no accounts below it.
    auto conta = Consulta(
        "SELECT /*PRG# 6774*/ C.CODIGO_CONTA_CONTABIL,\n"
        "       NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) FILHOS\n"
        "  FROM NORVA_FIS.CONTA_CONTABIL C\n"
        " WHERE C.CONTA = :CONTA AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
        "        (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = :EMPRESA))",
        {{"CONTA", Variant(Texto(Custo, "CONTA"))}, {"EMPRESA", empresa}});
    RecusaSe(conta->IsEmpty(), "Conta Contábil inválida !", {.Tipo = mtError, .Foco = dialogo.DBEdit3});
    RecusaSe(Num(*conta, "FILHOS") == 1, "Conta Contábil não é do último nível !",
             {.Tipo = mtError, .Foco = dialogo.DBEdit3});
    // The write statements store the key, not the typed text; without this line the account the
    // user typed would not be saved.
    Custo.FieldByName("CODIGO_CONTA_CONTABIL").SetValue(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value());
  }
  // 4. The unified chart of the dialog.
  if (dialogo.plano_contas_unificado != 1) return;
  // Called before the dialog's query is read, so that the tests below concern the commitment being
  // posted.
  dialogo.verifica_conta_contabil(Num(Custo, "CODIGO_EMPENHO"));
  TQuery& contaDialogo = dialogo.Q_ContaContabil;
  if (!contaDialogo.IsEmpty() && Num(contaDialogo, "POSSUI_OBJETO_CUSTO") >= 1) {
    // Once the account has linked cost objects, the row's object must be active and one of them.
    // An empty object equals nothing in SQL, so it is refused as well.
    auto q = Consulta(
        "SELECT /*PRG# 6774*/ 1 FROM NORVA_GER.OBJETO_CUSTO O\n"
        "  JOIN NORVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
        " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO = :OBJETO AND CO.CODIGO_CONTA_CONTABIL = :CONTA",
        {{"OBJETO", Custo.FieldByName("CODIGO_OBJETO_CUSTO").Value()},
         {"CONTA", contaDialogo.FieldByName("CODIGO_CONTA_CONTABIL").Value()}});
    RecusaSe(q->IsEmpty(), "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  }
  // The clearing has to come after the link check, which would refuse an empty object. For an
  // account with one link and no cost centre, object 7 is first checked and then removed, and the
  // row is stored without it.
  if (contaDialogo.IsEmpty() || Num(contaDialogo, "POSSUI_CENTRO_CUSTO") == 0)
    Custo.FieldByName("CODIGO_OBJETO_CUSTO").Clear();
  // Looks at the commitment's own account, not at the one typed in step 3: the commitment must be
  // active and of financial type 1, and the account last-level and within the company.
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ 1 FROM NORVA_GER.EMPENHO E\n"
      "  JOIN NORVA_FIS.CONTA_CONTABIL C ON C.CONTA = CAST(E.CODIGO_EMPENHO AS VARCHAR(30))\n"
      " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
      "   AND NORVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
      "   AND (C.CODIGO_EMPRESA = :EMPRESA OR C.CODIGO_EMPRESA IN\n"
      "        (SELECT F.CODIGO_EMPRESA FROM NORVA_FIS.FILIAL F WHERE F.CODIGO_FILIAL = :EMPRESA))",
      {{"EMPENHO", empenho}, {"EMPRESA", empresa}});
  RecusaSe(q->IsEmpty(),
           "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
           "configurá-la no cadastro de Plano de Contas! ");
}

void TF_NotasEntradaDetalhe::DBGrid9TitleClick(TColumn* Column) { OrdenaGridPeloTitulo(DBGrid9, Column); }

// The table's description goes beside its id, for the question that names it.
void TF_NotasEntradaDetalhe::SpeedButton11Click(TObject*) {
  Edit2->SetFocus();
  const Variant tabela = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM norva_ger.tabela_rateio t", 1,
      2, 1, pgWordSearch, "");
  // Leaving the search without a choice keeps the id and the description already shown.
  if (tabela.IsNull()) return;
  // The "0" format writes the id without decimals or grouping, so 12 gives "12", a text that
  // SpeedButton12Click can convert back.
  Edit2->SetText(FormatFloat("0", tabela.AsFloat()));
  Label39->SetCaption(BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", tabela).AsString());
}

void TF_NotasEntradaDetalhe::SpeedButton12Click(TObject*) {
  ChecaDataSistemaCusto();
  if (Editando(Nota())) GravaIntermediaria();
  const std::string texto = Trim(Edit2->Text());
  if (texto.empty()) return;
  double id = 0;
  // The id may have been typed instead of searched, so its description is looked up again for the
  // question.
  if (TryStrToFloat(texto, id))
    Label39->SetCaption(
        BuscaCampo("NORVA_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", "", Variant(id)).AsString());
  if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label39->Caption() + "?",
                 mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // A text that is not a number stops here, before the server is called.
  if (!TryStrToFloat(texto, id)) throw EConvertError("'" + texto + "' não é um valor numérico válido");
  // The block commits by itself, so the generated rows are permanent when it returns, together
  // with anything else pending in the same session. Cancelling the note afterwards does not take
  // them back.
  Executa(
      "begin\nnorva_ger.pkg_tabela_rateio_item.incluir_nota_entrada_custo(:p_id_tabela_rateio, "
      ":p_sequencial_nota_entrada);\ncommit;\nend;",
      {{"p_id_tabela_rateio", Variant(id)},
       {"p_sequencial_nota_entrada", Nota().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  // The rows were created on the server, so the dataset has to be read again to show them, and the
  // totals after it.
  Q_DistribuicaoCusto.Close();
  Q_DistribuicaoCusto.Open();
  AbreTotais();
}
