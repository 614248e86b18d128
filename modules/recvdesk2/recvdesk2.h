/* recvdesk2, the goods-receipt module: what a host program calls.
 *
 *   void DBSync(void* NaoUsado1, void* Conexao, void* NaoUsado2);
 *   void LibExit(void);
 *   void Ex_F_Nota_Entrada_Novo(void* NaoUsado, bool Modal);   the goods-receipt list
 *   void executa_nota_entrada(void* NaoUsado, bool Modal);     the older goods-receipt list
 *
 * See modules/common/module_abi.h for the order of the calls and what each one does. */
#ifndef RECVDESK2_H
#define RECVDESK2_H

#include "modules/common/module_abi.h"

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

RECV_EXPORT void Ex_F_Nota_Entrada_Novo(void* NaoUsado, bool Modal);
RECV_EXPORT void executa_nota_entrada(void* NaoUsado, bool Modal);

#ifdef __cplusplus
}
#endif

#endif
