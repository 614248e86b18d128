#pragma once
// Reading and writing the values of the REST services' JSON replies: the field lookup of the
// integration clients and the services' ISO 8601 date texts.
#include "platform/base/datetime.h"

#include <string>

// The text of the first pair named `value` (the pair's name trimmed, case ignored) in the
// JSON object `json`, searched depth first in pair order: an object is searched through,
// an array through its first element when that is an object (an empty array, or one whose
// first element is not an object, finds nothing there and the walk goes on). Strings come
// without quotes, numbers and literals as JSON writes them. "" when nothing matches or the
// text is not a JSON object; characters outside ASCII are read as "?".
std::string getCamposJsonString(const std::string& json, const std::string& value);

// An ISO 8601 date and time ("yyyy-mm-ddThh:nn:ss[.fff][Z|+hh:mm|-hh:mm]", or a date alone)
// as UTC: a zone offset is applied, a text without a zone is taken as UTC already.
// EConvertError "'<text>' não é uma data e hora válida".
TDateTime IsoParaDataHoraUtc(const std::string& text);

// "yyyy-mm-ddThh:nn:ss.zzzZ": the date and time as given, marked as UTC.
std::string DataHoraIsoMarcadaUtc(TDateTime value);
