// The framework's forms as the host shows them, before the module has screens of its own.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "framework/C_DetailGrid2.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <string>

namespace {

// A supplier's record, as a record form of the screens is written.
class TF_Entidade : public TF_DetailGrid2 {
public:
  TF_Entidade(TComponent* owner, TDataSource* ds) : TF_DetailGrid2(owner) {
    SetName("F_Entidade");
    SetCaption("Fornecedor");
    auto campo = [&](const char* nome, const char* rotulo, const char* coluna) {
      NewControl<TLabel>(this, std::string("L_") + nome, this)->SetCaption(rotulo);
      auto* edit = NewControl<TDBEdit>(this, nome, this);
      edit->SetDataSource(ds);
      edit->SetDataField(coluna);
      return edit;
    };
    campo("DBE_Codigo", "Código", "ID_ENTIDADE")->SetReadOnly(true);
    FirstTabField = campo("DBE_Nome", "Nome", "NOME");
    campo("DBE_Documento", "CPF/CNPJ", "CPF_CNPJ");
    campo("DBE_Inscricao", "Inscrição", "RG_INSCRICAO");
    campo("DBE_UF", "UF", "UF");
    auto* ativa = NewControl<TDBCheckBox>(this, "DBC_Ativa", this);
    ativa->SetCaption("Ativa");
    ativa->SetValueChecked("1");
    ativa->SetValueUnchecked("0");
    ativa->SetDataSource(ds);
    ativa->SetDataField("ATIVA");
  }
};

}  // namespace

extern "C" void RecvSonda_FormulariosExemplo(void*, bool) {
  ExecutaExportacao([] {
    TQuery entidades;
    entidades.DatabaseName = "Data_Base";
    entidades.SQL.SetText(
        "SELECT ID_ENTIDADE, NOME, CPF_CNPJ, RG_INSCRICAO, UF, ATIVA FROM NORVA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
    entidades.CachedUpdates = true;
    entidades.Open();
    TDataSource ds(&entidades);
    MakeComponent<TF_Entidade>(nullptr, &ds)->ConsultaRegistro(entidades);
    F_PesquisaGlobal2->Open("SELECT ID_ENTIDADE CODIGO, NOME, UF FROM NORVA_VEN.ENTIDADE ORDER BY NOME", 1, 2, 1,
                            pgWordSearch);
    throw Exception("Não foi possível gravar a nota: fornecedor inativo");
  });
}
