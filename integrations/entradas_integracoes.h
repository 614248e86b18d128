#pragma once
// The integrations' entries into the other subsystems' hooks (core/reclassificacao.h), set by
// each module's start block.
void RegistraIntegracoes();
