#include "core/rotinas_tela.h"

#include "platform/base/exceptions.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/page_control.h"

namespace {

bool semInteracao = false;

void Vincula(TQuery& Query, const TParametros& Parametros) {
  for (const auto& [nome, valor] : Parametros) Query.ParamByName(nome).SetValue(valor);
}

unsigned Icone(TMsgDlgType Tipo) {
  switch (Tipo) {
    case mtWarning: return MB_ICONWARNING;
    case mtInformation: return MB_ICONINFORMATION;
    case mtConfirmation: return MB_ICONQUESTION;
    case mtError: return MB_ICONERROR;
    default: return 0;
  }
}

void DeclaraEventos(TDataSet& d, TDeclaraDataset& e) {
  d.CachedUpdates = e.CachedUpdates;
  d.BeforeOpen = std::move(e.BeforeOpen);
  d.AfterOpen = std::move(e.AfterOpen);
  d.BeforeClose = std::move(e.BeforeClose);
  d.AfterClose = std::move(e.AfterClose);
  d.BeforeInsert = std::move(e.BeforeInsert);
  d.AfterInsert = std::move(e.AfterInsert);
  d.OnNewRecord = std::move(e.OnNewRecord);
  d.BeforeEdit = std::move(e.BeforeEdit);
  d.AfterEdit = std::move(e.AfterEdit);
  d.BeforePost = std::move(e.BeforePost);
  d.AfterPost = std::move(e.AfterPost);
  d.BeforeCancel = std::move(e.BeforeCancel);
  d.AfterCancel = std::move(e.AfterCancel);
  d.BeforeDelete = std::move(e.BeforeDelete);
  d.AfterDelete = std::move(e.AfterDelete);
  d.BeforeScroll = std::move(e.BeforeScroll);
  d.AfterScroll = std::move(e.AfterScroll);
  d.OnCalcFields = std::move(e.OnCalcFields);
  d.OnFilterRecord = std::move(e.OnFilterRecord);
}

}  // namespace

std::unique_ptr<TQuery> Consulta(const std::string& Sql, const TParametros& Parametros) {
  std::unique_ptr<TQuery> q = NovaConsulta(Sql);
  Vincula(*q, Parametros);
  q->Open();
  return q;
}

void Executa(const std::string& Sql, const TParametros& Parametros) {
  std::unique_ptr<TQuery> q = NovaConsulta(Sql);
  Vincula(*q, Parametros);
  q->ExecSQL();
}

void ExecutaConfirmado(const std::string& Sql, const TParametros& Parametros) {
  GravaConfirmado(BaseModulo(), [&] { Executa(Sql, Parametros); });
}

void Recusa(const std::string& Texto, const TRecusa& Como) {
  if (semInteracao) throw Exception(Texto);
  if (Como.Titulo.empty())
    MessageDlg(Texto, Como.Detalhes, Como.Tipo, {mbOK});
  else
    Application->MessageBox(Texto, Como.Titulo, MB_OK | Icone(Como.Tipo), Como.Detalhes);
  if (Como.Aba && Como.Aba->PageControl()) Como.Aba->PageControl()->SetActivePage(Como.Aba);
  if (Como.Foco && Como.Foco->CanFocus()) Como.Foco->SetFocus();
  Abort();
}

void RecusaSe(bool Condicao, const std::string& Texto, const TRecusa& Como) {
  if (Condicao) Recusa(Texto, Como);
}

bool SemInteracao() { return semInteracao; }

TSemInteracao::TSemInteracao() : anterior_(semInteracao) { semInteracao = true; }

TSemInteracao::~TSemInteracao() { semInteracao = anterior_; }

TComInteracao::TComInteracao() : anterior_(semInteracao) { semInteracao = false; }

TComInteracao::~TComInteracao() { semInteracao = anterior_; }

bool Editando(const TDataSet& DataSet) { return DataSet.State() == dsEdit || DataSet.State() == dsInsert; }

bool Editando(const TDataSet* DataSet) { return DataSet && Editando(*DataSet); }

void Declara(TQuery& Query, TDeclaraDataset Declaracao) {
  Query.DatabaseName = Declaracao.DatabaseName;
  if (!Declaracao.Sql.empty()) Query.SQL.SetText(Declaracao.Sql);
  Query.UpdateObject = Declaracao.Update;
  DeclaraEventos(Query, Declaracao);
}

void Declara(TDataSet& DataSet, TDeclaraDataset Declaracao) {
  if (auto* query = dynamic_cast<TQuery*>(&DataSet)) return Declara(*query, std::move(Declaracao));
  if (!Declaracao.Sql.empty() || Declaracao.Update)
    throw Exception(DataSet.Name + ": um conjunto de dados sem SQL não recebe SQL nem objeto de atualização.");
  DeclaraEventos(DataSet, Declaracao);
}
