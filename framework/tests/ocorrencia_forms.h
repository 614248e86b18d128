#pragma once
// A small list and record form written as the screens are: the list TF_Ocorrencias owns
// the query of the occurrences and creates its record form once; the record form
// TF_Ocorrencia_Detalhe edits the list's current row through the list's data source.
#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/ordena_grid.h"

#include "core/config_routines.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/labels.h"
#include "platform/ui/message_box.h"

#include <string>
#include <vector>

class TF_Ocorrencia_Detalhe : public TF_DetailGrid2 {
public:
  TLabel* Label1;
  TDBEdit* DBEdit1;
  TLabel* Label2;
  TDBEdit* DBEdit2;

  int saidasDescricao = 0;  // how often DBEdit1Exit ran

  TF_Ocorrencia_Detalhe(TComponent* owner, TDataSource* DS_Ocorrencia) : TF_DetailGrid2(owner) {
    SetName("F_Ocorrencia_Detalhe");
    SetCaption("Detalhes da Ocorrência");
    Label1 = NewControl<TLabel>(this, "Label1", this);
    Label1->SetCaption("Descrição");
    DBEdit1 = NewControl<TDBEdit>(this, "DBEdit1", this);
    DBEdit1->SetDataSource(DS_Ocorrencia);
    DBEdit1->SetDataField("DESCRICAO");
    Label2 = NewControl<TLabel>(this, "Label2", this);
    Label2->SetCaption("Valor");
    DBEdit2 = NewControl<TDBEdit>(this, "DBEdit2", this);
    DBEdit2->SetDataSource(DS_Ocorrencia);
    DBEdit2->SetDataField("VALOR");
    FirstTabField = DBEdit1;

    DBEdit1->OnExit = Bind(this, &TF_Ocorrencia_Detalhe::DBEdit1Exit);
  }

  // A refused description shows its message and keeps the focus in the field.
  void DBEdit1Exit(TObject*) {
    ++saidasDescricao;
    if (Length(Trim(MainTable->FieldByName("DESCRICAO").AsString())) < 3) {
      MessageDlg("A descrição deve ter ao menos 3 letras!", mtWarning, {mbOK});
      Abort();
    }
  }
};

class TF_Ocorrencias : public TF_EntryGrid2 {
public:
  TQuery Q_Ocorrencia;
  TUpdateSQL Upd_Ocorrencia;
  TDataSource DS_Ocorrencia{&Q_Ocorrencia};
  TDBGrid* DBGrid1;
  TF_Ocorrencia_Detalhe* F_Ocorrencia_Detalhe = nullptr;

  explicit TF_Ocorrencias(TComponent* owner) : TF_EntryGrid2(owner) {
    SetName("F_Ocorrencias");
    SetCaption("Ocorrências");
    Q_Ocorrencia.DatabaseName = "Data_Base";
    Q_Ocorrencia.SQL.SetText(
        "SELECT /*PRG #9001*/ O.CODIGO, O.DESCRICAO, O.VALOR\n"
        "  FROM TST.OCORRENCIA O\n"
        "/* Clausula WHERE */\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY O.CODIGO");
    Upd_Ocorrencia.InsertSQL.SetText(
        "INSERT INTO TST.OCORRENCIA (CODIGO, DESCRICAO, VALOR) VALUES (:CODIGO, :DESCRICAO, :VALOR)");
    Upd_Ocorrencia.ModifySQL.SetText(
        "UPDATE TST.OCORRENCIA SET DESCRICAO = :DESCRICAO, VALOR = :VALOR WHERE CODIGO = :OLD_CODIGO");
    Upd_Ocorrencia.DeleteSQL.SetText("DELETE FROM TST.OCORRENCIA WHERE CODIGO = :OLD_CODIGO");
    Q_Ocorrencia.CachedUpdates = true;
    Q_Ocorrencia.UpdateObject = &Upd_Ocorrencia;
    Q_Ocorrencia.AfterInsert = Bind(this, &TF_Ocorrencias::Q_OcorrenciaAfterInsert);
    Q_Ocorrencia.BeforePost = Bind(this, &TF_Ocorrencias::Q_OcorrenciaBeforePost);

    DBGrid1 = NewControl<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetDataSource(&DS_Ocorrencia);
    DBGrid1->SetReadOnly(true);
    for (auto [campo, titulo] : {std::pair{"CODIGO", "Código"}, {"DESCRICAO", "Descrição"}, {"VALOR", "Valor"}}) {
      TColumn* coluna = DBGrid1->AddColumn();
      coluna->SetFieldName(campo);
      coluna->SetTitleCaption(titulo);
    }
    DBGrid1->OnDblClick = Bind(this, &TF_Ocorrencias::B_AlteraClick);
    DBGrid1->OnTitleClick = Bind(this, &TF_Ocorrencias::DBGrid1TitleClick);
    MainTable = &Q_Ocorrencia;
    Grid = DBGrid1;
  }

  void FormCreate(TObject* Sender) override {
    TF_EntryGrid2::FormCreate(Sender);
    F_Ocorrencia_Detalhe = NewComponent<TF_Ocorrencia_Detalhe>(this, &DS_Ocorrencia);
  }
  void B_NovoClick(TObject*) override {
    if (!B_Novo->Enabled()) return;
    F_Ocorrencia_Detalhe->NovoRegistro(Q_Ocorrencia);
  }
  void B_AlteraClick(TObject* Sender) override {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (Q_Ocorrencia.IsEmpty()) Abort();
    F_Ocorrencia_Detalhe->AlteraRegistro(Q_Ocorrencia);
  }
  void B_ExcluiClick(TObject* Sender) override {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!B_Exclui->Enabled() || Q_Ocorrencia.IsEmpty()) Abort();
    F_Ocorrencia_Detalhe->ExcluiRegistro(Q_Ocorrencia);
  }

  void DBGrid1TitleClick(TColumn* Column) { OrdenaPelaColuna(DBGrid1, Column); }

  void Q_OcorrenciaAfterInsert(TDataSet& DataSet) {
    DataSet.FieldByName("CODIGO").SetAsFloat(ProximaSequencia("TST.SQ_OCORRENCIA"));
  }
  void Q_OcorrenciaBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName("VALOR").AsFloat() < 0) {
      MessageDlg("O valor não pode ser negativo!", mtWarning, {mbOK});
      Abort();
    }
  }
};
