#pragma once
// The document and access-key masks live in core/ (the banking forms show documents too).
#include "core/mascara_documento.h"
