#pragma once
// Output of a rendered document: every page into one PDF, or one page as a PNG image.
#include "platform/report/document.h"

#include <string>

// The PDF's bytes. EReportError for a document without pages.
std::string RenderPdf(const TReportDocument& document);
void SavePdf(const TReportDocument& document, const std::string& fileName);

// Page `pageIndex` (0-based) at `dpi` dots per inch on white: the page's size in
// millimetres times dpi / 25.4, rounded, in pixels.
std::string RenderPng(const TReportDocument& document, int pageIndex, double dpi);
void SavePng(const TReportDocument& document, int pageIndex, double dpi, const std::string& fileName);
