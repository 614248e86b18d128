#pragma once
// recvdesk2's start block (recvdesk2_registro.cpp).
void IniciaRecvdesk2();
