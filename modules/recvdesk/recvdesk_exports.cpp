// recvdesk's exports. DBSync and LibExit come from the module life shared by both modules;
// the screen export joins them here.
#include "recvdesk.h"

#include "modules/common/module_life.h"

#include "core/show_form.h"
#include "sister_receipt/U_NotasEntrada.h"

// The finished goods-receipt notes.
extern "C" RECV_EXPORT void Ex_F_NotasEntrada(void*, bool Modal) {
  ExecutaExportacao([Modal] {
    TF_NotasEntrada* F_NotasEntrada = nullptr;
    Application->CreateForm(F_NotasEntrada);
    ExibeFormulario(F_NotasEntrada, Modal);
  });
}
