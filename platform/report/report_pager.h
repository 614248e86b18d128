#pragma once
// Lays a banded report out into pages (see report.h for the order of the bands).
#include "platform/report/document.h"

class TppReport;

TReportDocument LayoutReport(TppReport& report);
