/*
 * Lists attachments drawn from two tables in one grid and opens the one clicked. The creator of
 * the form sets SEQUENCIAL_NOTA_ENTRADA on the query and opens it before showing the form. A click
 * then reads the name and content again by the row's id and hands them to AbreAnexoTemporario.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"

using namespace titulo_detalhe;

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(TComponent* AOwner)
    : TF_Single_Form(AOwner) {
  SetName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
  SetCaption("Titulo Pagar Detalhe Anexos Nota Entrada");
  SetWidth(640);
  SetHeight(360);
  Declara(Q_NotaEntradaAnexos, {.Sql = SqlAnexosNotaEntrada("4044")});
  cxGridAnexos = Add<TDBGrid>(this, "cxGridAnexos", {.Align = alClient, .ReadOnly = true});
  cxGridAnexos->SetDataSource(&DS_NotaEntradaAnexos);
  SetColumns(cxGridAnexos,
             {{.FieldName = "ORIGEM", .Title = "Origem", .Width = 150},
              {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 250},
              {.FieldName = "NOME_ARQUIVO",
               .Title = "Arquivo",
               .Width = 200,
               .Editor = ceHyperlink,
               .OnButtonClick = [this](TColumn* c, int) { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(c); }}});
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(TColumn* Column) {
  if (!Column || Column->FieldName() != "NOME_ARQUIVO" || Q_NotaEntradaAnexos.IsEmpty()) return;
  // ID_ANEXO alone does not tell which table it belongs to. TIPO "N" makes it a key of
  // NOTA_ENTRADA_ANEXOS, and any other value a key of TITULO_PAGAR_ANEXOS, so the SQL of the list
  // must keep returning both columns although the grid shows neither.
  const bool nota = Q_NotaEntradaAnexos.FieldByName("TIPO").AsString() == "N";
  auto q = NovaConsulta(nota ? "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_MAT.NOTA_ENTRADA_ANEXOS\n"
                               " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID"
                             : "SELECT NOME_ARQUIVO, ARQUIVO FROM NORVA_FIN.TITULO_PAGAR_ANEXOS\n"
                               " WHERE ID_TITULO_PAGAR_ANEXOS = :ID");
  q->ParamByName("ID").SetValue(Q_NotaEntradaAnexos.FieldValues("ID_ANEXO"));
  q->Open();
  // The row may have been deleted since the list was loaded; the click then does nothing.
  if (q->IsEmpty()) return;
  AbreAnexoTemporario(q->FieldByName("NOME_ARQUIVO").AsString(), q->FieldByName("ARQUIVO").AsString());
}
