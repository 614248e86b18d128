#pragma once
// The traceability export of the integrations subsystem, as the electronic-document manager
// calls it without linking it: the subsystem sets both hooks at module load; while they are
// not in the module the functions are empty.
#include <functional>
#include <string>

#include "platform/ui/graphics.h"

class TMemo;

// (Xml, Opcao, Empresa, Romaneio): sends the load's orders to the traceability partner;
// raises the failure's text.
inline std::function<void(std::string&, bool, double, double)> EnviaRomaneioSafeTrace;
// (Log, Texto, Cor): one line of the progress log, shown at once.
inline std::function<void(TMemo&, const std::string&, TColor)> AdicionaLogSafeTrace;
