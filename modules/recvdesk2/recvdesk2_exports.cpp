// recvdesk2's exports. DBSync and LibExit come from the module life shared by both modules;
// the screen exports and the customer print exports join them here.
#include "recvdesk2.h"

#include "modules/common/module_life.h"

#include "core/show_form.h"
#include "legacy_receipt/U_Nota_Entrada.h"
#include "printing/layouts/U_ImpressaoNotaEntradaFenduvalTrocabela.h"
#include "printing/layouts/U_ImpressaoNotaEntradaPalvorin.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Belquino.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Dulvastro.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Lortenza.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Morvanta.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Nuvestra.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Pravelco.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Continuo.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Corumel.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Murtavel.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Tesquira.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Varnesca.h"
#include "printing/layouts/U_ImprimeNotaEntradaLortenzaNovo.h"
#include "printing/layouts/U_ImprimeNotaEntradaQuelmor.h"
#include "receipt/U_Nota_Entrada_Novo.h"

// The goods-receipt list of the unified screens.
extern "C" RECV_EXPORT void Ex_F_Nota_Entrada_Novo(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    TF_Nota_Entrada_Novo* F_Nota_Entrada_Novo = nullptr;
    Application->CreateForm(F_Nota_Entrada_Novo);
    ExibeFormulario(F_Nota_Entrada_Novo, Modal);
  });
}

// The goods-receipt list of the older screens.
extern "C" RECV_EXPORT void executa_nota_entrada(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    TF_Nota_Entrada* F_Nota_Entrada = nullptr;
    Application->CreateForm(F_Nota_Entrada);
    ExibeFormulario(F_Nota_Entrada, Modal);
  });
}

// The customer note layouts: each passes its three arguments on unchanged.
extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_taldrem(TComponent* Owner, TRDprint* Impressora,
                                                                     double Nota) {
  imprime_nota_entrada_sarvinho_taldrem(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_vasquen(TComponent* Owner, TRDprint* Impressora,
                                                                     double Nota) {
  imprime_nota_entrada_sarvinho_vasquen(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_sarvinho(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_continuo(TComponent* Owner, TRDprint* Impressora,
                                                                      double Nota) {
  imprime_nota_entrada_sarvinho_continuo(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_murtavel(TComponent* Owner, TRDprint* Impressora,
                                                                      double Nota) {
  imprime_nota_entrada_sarvinho_murtavel(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_corumel(TComponent* Owner, TRDprint* Impressora,
                                                                     double Nota) {
  imprime_nota_entrada_sarvinho_corumel(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_belquino(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_belquino(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_dulvastro(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_dulvastro(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_ImprimeNotaEntradaQuelmor(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaEntradaQuelmor(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_tesquira(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_tesquira(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_varnesca(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_varnesca(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_morvanta(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_morvanta(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_lortenza(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_lortenza(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_ImpressaoNotaEntradaPalvorin(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImpressaoNotaEntradaPalvorin(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_ImpressaoNotaEntradaFenduvalTrocabela(TComponent* Owner, TRDprint* Impressora,
                                                                     double Nota) {
  ImpressaoNotaEntradaFenduvalTrocabela(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_nuvestra(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_nuvestra(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_ImprimeNotaEntradaLortenzaNovo(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaEntradaLortenzaNovo(Owner, Impressora, Nota);
}

extern "C" RECV_EXPORT void ex_imprime_nota_entrada_pravelco(TComponent* Owner, TRDprint* Impressora, double Nota) {
  imprime_nota_entrada_pravelco(Owner, Impressora, Nota);
}
