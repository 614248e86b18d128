// The framework's forms as the host shows them, before the module has screens of its own.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "core/module_query.h"
#include "framework/C_DetailGrid2.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/declare.h"
#include "platform/ui/labels.h"

#include <string>

namespace {

// A supplier's record, as a record form of the screens is written.
class TF_Entidade : public TF_DetailGrid2 {
public:
  TLabel* L_Codigo;
  TDBEdit* DBE_Codigo;
  TLabel* L_Nome;
  TDBEdit* DBE_Nome;
  TLabel* L_Documento;
  TDBEdit* DBE_Documento;
  TLabel* L_Inscricao;
  TDBEdit* DBE_Inscricao;
  TLabel* L_UF;
  TDBEdit* DBE_UF;
  TDBCheckBox* DBC_Ativa;

  TF_Entidade(TComponent* owner, TDataSource* ds) : TF_DetailGrid2(owner) {
    SetName("F_Entidade");
    SetCaption("Fornecedor");
    L_Codigo = Add<TLabel>(this, "L_Codigo", {.Caption = "Código"});
    DBE_Codigo = Add<TDBEdit>(this, "DBE_Codigo", {.ReadOnly = true, .DataSource = ds, .DataField = "ID_ENTIDADE"});
    L_Nome = Add<TLabel>(this, "L_Nome", {.Caption = "Nome"});
    DBE_Nome = Add<TDBEdit>(this, "DBE_Nome", {.DataSource = ds, .DataField = "NOME"});
    L_Documento = Add<TLabel>(this, "L_Documento", {.Caption = "CPF/CNPJ"});
    DBE_Documento = Add<TDBEdit>(this, "DBE_Documento", {.DataSource = ds, .DataField = "CPF_CNPJ"});
    L_Inscricao = Add<TLabel>(this, "L_Inscricao", {.Caption = "Inscrição"});
    DBE_Inscricao = Add<TDBEdit>(this, "DBE_Inscricao", {.DataSource = ds, .DataField = "RG_INSCRICAO"});
    L_UF = Add<TLabel>(this, "L_UF", {.Caption = "UF"});
    DBE_UF = Add<TDBEdit>(this, "DBE_UF", {.DataSource = ds, .DataField = "UF"});
    DBC_Ativa = Add<TDBCheckBox>(
        this, "DBC_Ativa",
        {.Caption = "Ativa", .DataSource = ds, .DataField = "ATIVA", .ValueChecked = "1", .ValueUnchecked = "0"});
    FirstTabField = DBE_Nome;
  }
};

}  // namespace

extern "C" void RecvSonda_FormulariosExemplo(void*, bool) {
  ExecutaExportacao([] {
    auto entidades = NovaConsulta(
        "SELECT ID_ENTIDADE, NOME, CPF_CNPJ, RG_INSCRICAO, UF, ATIVA FROM NORVA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
    entidades->CachedUpdates = true;
    entidades->Open();
    TDataSource ds("DS_Entidade", entidades.get());
    MakeComponent<TF_Entidade>(nullptr, &ds)->ConsultaRegistro(*entidades);
    F_PesquisaGlobal2->Open("SELECT ID_ENTIDADE CODIGO, NOME, UF FROM NORVA_VEN.ENTIDADE ORDER BY NOME", 1, 2, 1,
                            pgWordSearch);
    throw Exception("Não foi possível gravar a nota: fornecedor inativo");
  });
}
