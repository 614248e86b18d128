/* recvdesk, the sister goods-receipt module: what a host program calls.
 *
 *   void DBSync(void* NaoUsado1, void* Conexao, void* NaoUsado2);
 *   void LibExit(void);
 *   void Ex_F_NotasEntrada(void* NaoUsado, bool Modal);   the finished goods-receipt notes
 *
 * See modules/common/module_abi.h for the order of the calls and what each one does. */
#ifndef RECVDESK_H
#define RECVDESK_H

#include "modules/common/module_abi.h"

#ifdef __cplusplus
extern "C" {
#endif

RECV_EXPORT void Ex_F_NotasEntrada(void* NaoUsado, bool Modal);

#ifdef __cplusplus
}
#endif

#endif
