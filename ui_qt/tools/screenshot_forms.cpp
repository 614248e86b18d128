// Opens three framework forms over a database in Qt windows: a record form of a supplier,
// the search dialog over the suppliers and the error window.
//
//   screenshot_forms --db CONNINFO                       windows on the display
//   screenshot_forms --db CONNINFO --offscreen --screenshot DIR
//                                                         no display: a PNG of every window
#include "ui_qt/qt_driver.h"

#include "framework/C_DetailGrid2.h"
#include "framework/C_Erro.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/data_source.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/db_choice_controls.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/labels.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr const char* kUsage =
    "uso: screenshot_forms --db CONNINFO [--offscreen --screenshot DIR]\n"
    "  Sem tela (DISPLAY/WAYLAND_DISPLAY vazios) use --offscreen --screenshot DIR.\n";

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

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::string conninfo, screenshots;
  bool offscreen = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--db") && i + 1 < argc)
      conninfo = argv[++i];
    else if (!std::strcmp(argv[i], "--screenshot") && i + 1 < argc)
      screenshots = argv[++i];
    else if (!std::strcmp(argv[i], "--offscreen"))
      offscreen = true;
    else
      return std::fputs(kUsage, stderr), 64;
  }
  if (conninfo.empty() || (!offscreen && !HasDisplay())) return std::fputs(kUsage, stderr), 64;
  if (offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  try {
    recv::ui_qt::TQtDriver driver({screenshots, !screenshots.empty()});
    TDatabase dataBase("Data_Base");
    dataBase.Params.SetValue("SERVER NAME", conninfo);
    dataBase.Open();
    Application->SetTitle("Recebimento de Mercadorias");
    Application->CreateForm(F_Erro);
    Application->CreateForm(F_PesquisaGlobal2);
    Application->OnException = Bind(F_Erro, &TF_Erro::Translate);

    TQuery entidades;
    entidades.DatabaseName = "Data_Base";
    entidades.SQL.SetText(
        "SELECT ID_ENTIDADE, NOME, CPF_CNPJ, RG_INSCRICAO, UF, ATIVA FROM NORVA_VEN.ENTIDADE ORDER BY ID_ENTIDADE");
    entidades.CachedUpdates = true;
    entidades.Open();
    TDataSource ds(&entidades);
    ComponentPtr<TF_Entidade> registro = MakeComponent<TF_Entidade>(nullptr, &ds);
    registro->ConsultaRegistro(entidades);

    F_PesquisaGlobal2->Open("SELECT ID_ENTIDADE CODIGO, NOME, UF FROM NORVA_VEN.ENTIDADE ORDER BY NOME", 1, 2, 1,
                            pgWordSearch);
    F_Erro->Translate(nullptr, Exception("Não foi possível gravar a nota: fornecedor inativo"));
    Application->OnException = nullptr;
    for (const std::string& file : driver.Screenshots()) std::printf("%s\n", file.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "screenshot_forms: %s\n", e.what());
    return 1;
  }
  return 0;
}
