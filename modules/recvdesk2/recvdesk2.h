/* recvdesk2, the goods-receipt module: what a host program calls.
 *
 *   void DBSync(void* NaoUsado1, void* Conexao, void* NaoUsado2);
 *   void LibExit(void);
 *   void Ex_F_Nota_Entrada_Novo(void* NaoUsado, bool Modal);   the goods-receipt list
 *   void executa_nota_entrada(void* NaoUsado, bool Modal);     the older goods-receipt list
 *   void ex_...(Owner, Impressora, Nota);   the customer note layouts (one per firm or plant):
 *        the list form, its text printer and the note key; found by the lists' print button
 *        through the setting imprime_nota_entrada.
 *
 * See modules/common/module_abi.h for the order of the calls and what each one does. */
#ifndef RECVDESK2_H
#define RECVDESK2_H

#include "modules/common/module_abi.h"

#include <stdbool.h>

#ifdef __cplusplus
class TComponent;
class TRDprint;
typedef TComponent* RecvDono;
typedef TRDprint* RecvImpressora;
extern "C" {
#else
typedef void* RecvDono;
typedef void* RecvImpressora;
#endif

RECV_EXPORT void Ex_F_Nota_Entrada_Novo(void* NaoUsado, bool Modal);
RECV_EXPORT void executa_nota_entrada(void* NaoUsado, bool Modal);

RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_taldrem(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_vasquen(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_lortenza(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_ImpressaoNotaEntradaPalvorin(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_ImpressaoNotaEntradaFenduvalTrocabela(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_nuvestra(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_ImprimeNotaEntradaLortenzaNovo(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_pravelco(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_sarvinho(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_continuo(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_murtavel(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_sarvinho_corumel(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_belquino(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_dulvastro(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_ImprimeNotaEntradaQuelmor(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_tesquira(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_varnesca(RecvDono Owner, RecvImpressora Impressora, double Nota);
RECV_EXPORT void ex_imprime_nota_entrada_morvanta(RecvDono Owner, RecvImpressora Impressora, double Nota);

#ifdef __cplusplus
}
#endif

#endif
