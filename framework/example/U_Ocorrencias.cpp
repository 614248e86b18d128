#include "framework/example/U_Ocorrencias.h"

#include "framework/ordena_grid.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

TF_Ocorrencias::TF_Ocorrencias(TComponent* AOwner) : TF_EntryGrid2(AOwner) {
  using F = TF_Ocorrencias;
  SetName("F_Ocorrencias");
  SetCaption("Ocorrências");

  Declara(Q_Ocorrencia, {.Sql = "SELECT /*PRG #9001*/ O.CODIGO, O.DESCRICAO, O.VALOR\n"
                                "  FROM TST.OCORRENCIA O\n"
                                "/* Clausula WHERE */\n"
                                "/* Clausula ORDER BY */\n"
                                " ORDER BY O.CODIGO",
                         .CachedUpdates = true,
                         .Update = &Upd_Ocorrencia,
                         .AfterInsert = Bind(this, &F::Q_OcorrenciaAfterInsert),
                         .BeforePost = Bind(this, &F::Q_OcorrenciaBeforePost)});
  Upd_Ocorrencia.InsertSQL.SetText(
      "INSERT INTO TST.OCORRENCIA (CODIGO, DESCRICAO, VALOR) VALUES (:CODIGO, :DESCRICAO, :VALOR)");
  Upd_Ocorrencia.ModifySQL.SetText(
      "UPDATE TST.OCORRENCIA SET DESCRICAO = :DESCRICAO, VALOR = :VALOR WHERE CODIGO = :OLD_CODIGO");
  Upd_Ocorrencia.DeleteSQL.SetText("DELETE FROM TST.OCORRENCIA WHERE CODIGO = :OLD_CODIGO");
  AddFields(Q_Ocorrencia,
            {
                {.Name = "CODIGO", .Type = ftFloat, .DisplayLabel = "Código"},
                {.Name = "DESCRICAO", .Type = ftString, .Size = 40, .DisplayLabel = "Descrição"},
                {.Name = "VALOR", .Type = ftFloat, .DisplayLabel = "Valor", .DisplayFormat = "###,###,##0.00"},
            });

  DBGrid1 = Add<TDBGrid>(
      this, "DBGrid1",
      {.Align = alClient, .ReadOnly = true, .DataSource = &DS_Ocorrencia, .OnDblClick = Bind(this, &F::B_AlteraClick)});
  SetColumns(DBGrid1, {
                          {.FieldName = "CODIGO", .Title = "Código", .Width = 60},
                          {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 240},
                          {.FieldName = "VALOR", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
                      });
  DBGrid1->OnTitleClick = Bind(this, &F::DBGrid1TitleClick);
  MainTable = &Q_Ocorrencia;
  Grid = DBGrid1;
}

void TF_Ocorrencias::FormCreate(TObject* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  F_Ocorrencia_Detalhe = NewComponent<TF_Ocorrencia_Detalhe>(this, &DS_Ocorrencia);
}

void TF_Ocorrencias::B_NovoClick(TObject*) {
  if (!B_Novo->Enabled()) return;
  F_Ocorrencia_Detalhe->NovoRegistro(Q_Ocorrencia);
}

void TF_Ocorrencias::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Ocorrencia.IsEmpty()) Abort();
  F_Ocorrencia_Detalhe->AlteraRegistro(Q_Ocorrencia);
}

void TF_Ocorrencias::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (!B_Exclui->Enabled() || Q_Ocorrencia.IsEmpty()) Abort();
  F_Ocorrencia_Detalhe->ExcluiRegistro(Q_Ocorrencia);
}

void TF_Ocorrencias::DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

void TF_Ocorrencias::Q_OcorrenciaAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("CODIGO").SetAsFloat(ProximaSequencia("TST.SQ_OCORRENCIA"));
}

void TF_Ocorrencias::Q_OcorrenciaBeforePost(TDataSet& DataSet) {
  if (DataSet.FieldByName("VALOR").AsFloat() < 0) {
    MessageDlg("O valor não pode ser negativo!", mtWarning, {mbOK});
    Abort();
  }
}
