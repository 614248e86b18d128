// Import data of a note: the import declaration each item of an import category must carry.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/control_placement.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

namespace {

// Stops an import item whose declaration data is incomplete, at the first gap found.
// validaDadosImportacao walks the table CamposImportacao from top to bottom, Falta applies each
// row's kind of requirement to the current record of Q_Item_Entrada, and the row's message and
// control name tell the clerk what to fill in and where.
enum class TExigencia { Preenchido, NaoNulo, NaoZero };

// One requirement per row, so a new mandatory field needs only a new row; its position decides
// when it is asked for.
struct TCampoImportacao {
  const char* Campo;
  TExigencia Exigencia;
  const char* Mensagem;
  const char* Controle;  // the item form's control for the value
};

// In the order the clerk is asked for them; 0 is a value for customs expenses and IOF, not
// for the import tax base.
constexpr TCampoImportacao CamposImportacao[] = {
    {"TIPO_DI", TExigencia::NaoNulo, "Para nota de importação é necessário informar o Tipo DI!", "cxDBRadioGroup2"},
    {"NUMERO_DI", TExigencia::Preenchido, "Para nota de importação é necessário informar o Número DI!", "DBEdit62"},
    {"DATA_REGISTRO_DI", TExigencia::Preenchido, "Para nota de importação é necessário informar a Data Registro DI!",
     "cxDBDateEdit1"},
    {"ID_ENTIDADE_EXPORTADOR", TExigencia::Preenchido, "Código do exportador incorreto ou não informado!",
     "DBEdtExportador"},
    {"UF_DESEMBARACO", TExigencia::Preenchido, "Para nota de importação é necessário informar a UF Desembaraço!",
     "DBEdit66"},
    {"LOCAL_DESEMBARACO", TExigencia::Preenchido, "Para nota de importação é necessário informar o Local Desembaraço!",
     "DBEdit67"},
    {"DATA_DESEMBARACO", TExigencia::Preenchido, "Para nota de importação é necessário informar a Data Desembaraco!",
     "cxDBDateEdit2"},
    {"BASE_CALCULO_IMPORTACAO", TExigencia::NaoZero,
     "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!", "DBEdit26"},
    {"DESPESAS_ADUANEIRAS", TExigencia::NaoNulo,
     "Para nota de importação é necessário informar o valor de despesas aduaneiras!", "DBEdit36"},
    {"IOF", TExigencia::NaoNulo,
     "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!", "DBEdit64"},
};

// Tells whether a value is missing under the given rule. An IOF of 0 passes NaoNulo, a tax base of
// 0 fails NaoZero, and a text of blanks fails Preenchido because it is trimmed first.
bool Falta(const TField& campo, TExigencia exigencia) {
  switch (exigencia) {
    case TExigencia::NaoNulo: return campo.IsNull();
    case TExigencia::Preenchido: return Trim(campo.AsString()).empty();
    case TExigencia::NaoZero: return campo.IsNull() || campo.AsFloat() == 0;
  }
  return false;
}

}  // namespace

void TF_Nota_Entrada_Detalhe::validaDadosImportacao() {
  for (const TCampoImportacao& c : CamposImportacao) {
    if (!Falta(Q_Item_Entrada.FieldByName(c.Campo), c.Exigencia)) continue;
    MessageDlg(c.Mensagem, mtWarning, {mbOK});
    // The item form may not have been created, and the control may not be found by name; in either
    // case only the focus is skipped.
    if (F_Nota_Entrada_Detalhe_Item)
      if (auto* controle = F_Nota_Entrada_Detalhe_Item->Find<TWinControl>(c.Controle)) FocaControle(controle);
    // Ends the caller's operation too, so the clerk sees one message at a time.
    Abort();
  }
}
