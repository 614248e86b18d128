#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

#include "platform/report/report_devices.h"

bool TCommonDialog::Execute() { return Application->Driver().ExecuteDialog(*this); }

bool TPrintDialog::Execute() {
  if (!TCommonDialog::Execute()) return false;
  // A file chosen takes the next job; a printer chosen sends it to the printer again.
  ChoosePrintFile(FileName());
  return true;
}
