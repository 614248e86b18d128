#include "xml_import/U_HistoricoManifesto.h"

#include "platform/ui/declare.h"

TF_HistoricoManifesto::TF_HistoricoManifesto(TComponent* AOwner) : TF_DetailGrid5(AOwner) {
  SetName("F_HistoricoManifesto");
  SetCaption("Histórico de Manifestação do Destinatário");
  SetWidth(820);
  SetHeight(460);
  // Cached and without an update object: nothing typed in the grid is ever written.
  Q_Historico.DatabaseName = "Data_Base";
  Q_Historico.CachedUpdates = true;
  Q_Historico.SQL.SetText(
      "SELECT /*PRG #1753*/ H.*, NORVA_NFE.DESCRICAO_EVENTO_MANIFESTO(H.EVENTO) DESCR_EVENTO\n"
      "  FROM NORVA_NFE.HISTORICO_MANIFESTO H\n"
      " WHERE H.CHAVE_ACESSO = :CHAVE\n"
      " ORDER BY H.DATA_EVENTO DESC");
  B_Novo->SetVisible(false);
  B_Grava->SetCaption("&Sincronizar");
  B_Grava->SetHint("Envia Ciencia da Operação para verificar situação da nota");
  B_Grava->SetVisible(false);
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alBottom, .Height = 130});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Parent = Panel1,
                          .Align = alClient,
                          .MaxLength = 512,
                          .DataSource = &DS_Historico,
                          .DataField = "WEBSERVICE_RETORNO"});
  Add<TLabel>(this, "Label1", {.Parent = Panel1, .Align = alTop, .Caption = "   Retorno Web Service"});
  grd_Historico = Add<TDBGrid>(this, "grd_Historico", {.Align = alClient, .DataSource = &DS_Historico});
  grd_Historico->SetOptions(grd_Historico->Options() - dgEditing);
  SetColumns(grd_Historico, {
                                {.FieldName = "ID_HISTORICO_MANIFESTO", .Visible = false},
                                {.FieldName = "CHAVE_ACESSO", .Title = "Chave", .Width = 300, .ReadOnly = true},
                                {.FieldName = "DESCR_EVENTO", .Title = "Evento", .Width = 180},
                                {.FieldName = "DATA_EVENTO", .Title = "Data Evento", .Width = 130, .ReadOnly = true},
                                {.FieldName = "EVENTO", .Title = "Evento", .Visible = false},
                                {.FieldName = "USUARIO", .Title = "Usuário", .Width = 90, .ReadOnly = true},
                                {.FieldName = "JUSTIFICATIVA", .Title = "Justificativa", .Width = 220},
                            });
}

void TF_HistoricoManifesto::B_GravaClick(TObject*) {
  chave = Q_Historico.ParamByName("CHAVE").AsString();
  Q_Historico.Close();
  Q_Historico.ParamByName("CHAVE").SetAsString(chave);
  Q_Historico.Open();
}

TForm* MostraHistoricoManifesto(const TArgumentosChamada& a) {
  ComponentPtr<TF_HistoricoManifesto> f = MakeComponent<TF_HistoricoManifesto>(a.Owner);
  f->chave = a.ChaveNota;
  f->sEspecie = a.Tipo;
  f->empresa = std::to_string(a.Empresa);
  f->B_Grava->SetVisible(true);
  f->Q_Historico.ParamByName("CHAVE").SetAsString(a.ChaveNota);
  f->Q_Historico.Open();
  f->ShowModal();
  return nullptr;
}
