/*
 * Loads the first worksheet of an .xlsx into a map keyed by cell reference. The constructor does
 * all the work: it reads the shared strings and the style tables first, because a worksheet cell
 * holds only indexes into them, and then resolves each cell to its text, format code and boldness.
 * After that the zip is closed and lookups use the map alone.
 */
#pragma once
// Reads a workbook back for the tests: the first sheet's cells by reference ("B3") with
// their text or number and their number format, taken from the .xlsx (a zip of XML parts).
#include <zip.h>
#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

struct TXlsxCell {
  std::string Text;  // a text cell's text, or a number's value as written
  bool IsText = false;
  std::string Format;  // the number format's code; "" for the default
  bool Bold = false;
};

class TXlsxReader {
public:
  explicit TXlsxReader(const std::string& file) {
    int error = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!zip) throw std::runtime_error("not a zip: " + file);
    // pugixml doesn't resolve namespaces; local-name() matches an element whatever its prefix.
    sheetName_ = Part(zip, "xl/workbook.xml").select_node("//*[local-name()='sheet']").node().attribute("name").value();
    std::vector<std::string> strings;
    const pugi::xml_document shared = Part(zip, "xl/sharedStrings.xml");  // outlives the loop
    for (auto si : shared.select_nodes("//*[local-name()='si']"))
      strings.push_back(si.node().select_node(".//*[local-name()='t']").node().text().get());
    const pugi::xml_document styles = Part(zip, "xl/styles.xml");
    std::map<int, std::string> codes;
    for (auto fmt : styles.select_nodes("//*[local-name()='numFmt']"))
      codes[fmt.node().attribute("numFmtId").as_int()] = fmt.node().attribute("formatCode").value();
    // Nodes are handles into the styles document, which must outlive both vectors. Cells and
    // formats refer to entries by position, so document order has to be kept.
    std::vector<pugi::xml_node> fonts, xfs;
    for (auto f : styles.select_nodes("//*[local-name()='fonts']/*")) fonts.push_back(f.node());
    for (auto x : styles.select_nodes("//*[local-name()='cellXfs']/*")) xfs.push_back(x.node());
    const pugi::xml_document sheet = Part(zip, "xl/worksheets/sheet1.xml");
    for (auto c : sheet.select_nodes("//*[local-name()='c']")) {
      const pugi::xml_node node = c.node();
      TXlsxCell cell;
      cell.Text = node.child("v").text().get();
      if (std::string(node.attribute("t").value()) == "s") {
        cell.IsText = true;
        // For type "s" the value is an index into the shared strings: "3" stands for the fourth
        // one.
        cell.Text = strings.at(std::stoul(cell.Text));
      }
      // A cell without a style attribute reads as 0, the default style.
      const pugi::xml_node xf = xfs.at(node.attribute("s").as_int());
      const int numFmtId = xf.attribute("numFmtId").as_int();
      // Custom formats have their code in the file. A built-in one has only its number, returned
      // as text (14 gives "14"), and 0 becomes "".
      cell.Format = codes.count(numFmtId) ? codes[numFmtId] : numFmtId ? std::to_string(numFmtId) : "";
      cell.Bold = fonts.at(xf.attribute("fontId").as_int()).child("b");
      cells_[node.attribute("r").value()] = cell;
    }
    zip_close(zip);
  }

  const std::string& SheetName() const { return sheetName_; }
  bool Has(const std::string& ref) const { return cells_.count(ref) > 0; }
  // Raises std::out_of_range for an absent cell; use Has to test for one.
  const TXlsxCell& operator[](const std::string& ref) const { return cells_.at(ref); }

private:
  static pugi::xml_document Part(zip_t* zip, const char* name) {
    pugi::xml_document doc;
    zip_stat_t stat;
    zip_file_t* file = zip_stat(zip, name, 0, &stat) == 0 ? zip_fopen(zip, name, 0) : nullptr;
    // A part that isn't there gives an empty document, whose queries find nothing; a workbook need
    // not have shared strings.
    if (!file) return doc;
    std::string data(stat.size, '\0');
    zip_fread(file, data.data(), stat.size);
    zip_fclose(file);
    doc.load_buffer(data.data(), data.size());
    return doc;
  }

  std::string sheetName_;
  std::map<std::string, TXlsxCell> cells_;
};
