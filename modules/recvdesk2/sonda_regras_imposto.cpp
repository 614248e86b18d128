// Test-build probes of the entry tax-rule windows, over the demo rules.
#include "modules/common/module_life.h"
#include "modules/common/sonda.h"

#include "platform/base/datetime.h"
#include "platform/db/memory_data.h"
#include "platform/ui/application.h"
#include "receipt_items/rotinas/U_MsgRegraNaoLocalizada.h"
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

extern "C" {
// The viewer on the demo's rules for inputs bought in Mato Grosso.
RECV_EXPORT void RecvSonda_RegrasImposto(void*, bool) {
  // ChamaTela is called on the class, so this probe neither creates nor frees a window itself.
  ExecutaExportacao([] { TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(4005, 4022, 4043); });
}

// The not-found dialog for an item whose IPI rule is missing.
RECV_EXPORT void RecvSonda_RegraNaoLocalizada(void*, bool) {
  ExecutaExportacao([] {
    // Each table gets its columns before Open, then one row through Append, the field writes and
    // Post. A column must be declared here before FieldByName can fill it.
    TMemoryData item, nota;
    item.AddField("CODIGO_MATERIAL", ftInteger);
    item.AddField("NOME_MATERIAL", ftString, 100);
    item.AddField("CODIGO_NCM", ftString, 10);
    for (const char* campo : {"SEQUENCIAL_CATEGORIA_ENTRADA", "CODIGO_FORNECEDOR", "NATUREZA_ESTABELECIMENTO",
                              "ENQUADRAMENTO"})
      nota.AddField(campo, ftInteger);
    for (const char* campo : {"NOME_CATEGORIA", "RAZAO_SOCIAL_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "UF_EMPRESA"})
      nota.AddField(campo, ftString, 100);
    nota.AddField("DATA_ENTRADA", ftDateTime);
    item.Open();
    item.Append();
    item.FieldByName("CODIGO_MATERIAL").SetAsInteger(1502);
    item.FieldByName("NOME_MATERIAL").SetAsString("SAL MINERAL PARA BOVINOS");
    item.FieldByName("CODIGO_NCM").SetAsString("25010020");
    item.Post();
    nota.Open();
    nota.Append();
    nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsInteger(1502);
    nota.FieldByName("NOME_CATEGORIA").SetAsString("COMPRA DE INSUMOS E EMBALAGENS");
    nota.FieldByName("CODIGO_FORNECEDOR").SetAsInteger(4001);
    nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").SetAsString("QUÍMICA SANTA LUZIA LTDA");
    nota.FieldByName("UF_CLIENTE_FORNECEDOR").SetAsString("MT");
    // The supplier is in MT and the company in GO, so the dialog describes a purchase across state
    // lines.
    nota.FieldByName("UF_EMPRESA").SetAsString("GO");
    nota.FieldByName("NATUREZA_ESTABELECIMENTO").SetAsInteger(2);
    nota.FieldByName("ENQUADRAMENTO").SetAsInteger(2);
    nota.FieldByName("DATA_ENTRADA").SetAsDateTime(EncodeDate(2025, 3, 12));
    nota.Post();
    // The dialog is given only the addresses of these two locals, and they point at the tables
    // above, so all four must outlive it.
    TDataSource dsItem(&item), dsNota(&nota);
    auto* dialogo = NewComponent<TF_MsgRegraNaoLocalizada>(Application);
    // The form's global points at this instance before ChamaTela runs, so code that reaches the
    // dialog through the global finds it.
    F_MsgRegraNaoLocalizada = dialogo;
    dialogo->DS_Item = &dsItem;
    dialogo->DS_Nota = &dsNota;
    // Only the second of the three flags is true, matching the missing IPI rule.
    dialogo->ChamaTela(false, true, false);
    Application->ProcessMessages();  // the closed dialog frees itself before its data goes
  });
}
}
