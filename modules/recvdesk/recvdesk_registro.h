#pragma once
// recvdesk's start block (recvdesk_registro.cpp).
void IniciaRecvdesk();
