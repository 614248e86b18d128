#pragma once
// The one way the module's screen exports show their list form.
#include "platform/base/datetime.h"

class TForm;

// Modal: when the server's clock and the local one are more than 0.125 day apart, either
// way, warns "Data/hora do servidor é muito diferente do computador
// local." and frees the form unshown; otherwise shows it modally and frees it afterwards.
// Not modal: shows the form and leaves it alive (the server is not asked). The form is the
// routine's to free in the modal case, also when something fails.
void ExibeFormulario(TForm* Form, bool Modal);

// The clocks are compared as instants (UTC), so a computer and a server in different time
// zones agree.
// The local clock ExibeFormulario compares with the server's, as days since 1899-12-30 in
// UTC; nullptr restores the system clock.
using TRelogioLocal = TDateTime (*)();
void DefineRelogioLocal(TRelogioLocal Relogio);
