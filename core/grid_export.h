#pragma once
// Export of a grid's view to a spreadsheet file the user chooses.

class TDBGrid;

// Asks for the file (save dialog "Exportar dados do grid"; "Arquivo já existe. Deseja
// substituí-lo?" before replacing one) and writes the grid's visible columns, under their
// captions, with every row of its dataset: numbers and dates as typed cells shown with
// their fields' display masks. The workbook is always an .xlsx: a name chosen with ".xls"
// or without the extension gets ".xlsx". Nothing is written when the user cancels or
// keeps the existing file; a file that cannot be written raises.
void ExportaGridExcel(TDBGrid* Grid);
