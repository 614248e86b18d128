#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

bool TCommonDialog::Execute() { return Application->Driver().ExecuteDialog(*this); }
