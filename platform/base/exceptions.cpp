/*
 * Throws EAbort for code that stops silently; Abort never returns.
 */
#include "platform/base/exceptions.h"

void Abort() { throw EAbort(); }
