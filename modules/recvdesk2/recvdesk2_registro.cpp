// recvdesk2's start block: the module's set-up and every subsystem's registry entries, run by the
// start unit when the library loads (and by the screens' walk, which links the same libraries).
#include <array>

#include "banking/entradas_banking.h"
#include "edoc/U_eDoc.h"
#include "integrations/entradas_integracoes.h"
#include "modules/common/module_life.h"
#include "modules/recvdesk2/recvdesk2.h"
#include "modules/recvdesk2/recvdesk2_registro.h"
#include "payables/entradas_titulos.h"
#include "printing/entradas_impressao.h"
#include "receipt/entradas_recepcao.h"
#include "receipt_items/entradas_itens.h"
#include "xml_import/entradas_importacao.h"

namespace {

// The customer print layouts, found by export name; each layout adds its row with its export.
constexpr std::array ExportacoesImpressao{
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho_taldrem", ex_imprime_nota_entrada_sarvinho_taldrem},
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho_vasquen", ex_imprime_nota_entrada_sarvinho_vasquen},
    TExportacaoImpressao{"ex_imprime_nota_entrada_lortenza", ex_imprime_nota_entrada_lortenza},
    TExportacaoImpressao{"ex_ImpressaoNotaEntradaPalvorin", ex_ImpressaoNotaEntradaPalvorin},
    TExportacaoImpressao{"ex_ImpressaoNotaEntradaFenduvalTrocabela", ex_ImpressaoNotaEntradaFenduvalTrocabela},
    TExportacaoImpressao{"ex_imprime_nota_entrada_nuvestra", ex_imprime_nota_entrada_nuvestra},
    TExportacaoImpressao{"ex_ImprimeNotaEntradaLortenzaNovo", ex_ImprimeNotaEntradaLortenzaNovo},
    TExportacaoImpressao{"ex_imprime_nota_entrada_pravelco", ex_imprime_nota_entrada_pravelco},
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho", ex_imprime_nota_entrada_sarvinho},
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho_continuo", ex_imprime_nota_entrada_sarvinho_continuo},
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho_murtavel", ex_imprime_nota_entrada_sarvinho_murtavel},
    TExportacaoImpressao{"ex_imprime_nota_entrada_sarvinho_corumel", ex_imprime_nota_entrada_sarvinho_corumel},
    TExportacaoImpressao{"ex_imprime_nota_entrada_belquino", ex_imprime_nota_entrada_belquino},
    TExportacaoImpressao{"ex_imprime_nota_entrada_dulvastro", ex_imprime_nota_entrada_dulvastro},
    TExportacaoImpressao{"ex_ImprimeNotaEntradaQuelmor", ex_ImprimeNotaEntradaQuelmor},
    TExportacaoImpressao{"ex_imprime_nota_entrada_tesquira", ex_imprime_nota_entrada_tesquira},
    TExportacaoImpressao{"ex_imprime_nota_entrada_varnesca", ex_imprime_nota_entrada_varnesca},
    TExportacaoImpressao{"ex_imprime_nota_entrada_morvanta", ex_imprime_nota_entrada_morvanta},
};

}  // namespace

// One registration per line.
void IniciaRecvdesk2() {
  InicializaModulo(ExportacoesImpressao);
  RegistraEntradas(EntradasRecepcao());
  RegistraEntradas(EntradasItens());
  RegistraEntradasTitulosPagar();
  RegistraEntradasBanking();
  RegistraEntradasEdoc();
  RegistraEntradasImportacaoXml();
  RegistraEntradasImpressao();
  RegistraServicosRecepcao();
  RegistraIntegracoes();
  RegistraEntradas(EntradasIntegracoes());
}
