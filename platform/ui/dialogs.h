#pragma once
// The common dialogs: open, save and print. Execute goes through the driver and returns
// false when the user cancels; the properties carry the choice.
#include "platform/ui/component.h"
#include "platform/ui/enum_set.h"

#include <string>
#include <vector>

class TCommonDialog : public TComponent {
public:
  using TComponent::TComponent;
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  virtual bool Execute();

private:
  std::string title_;
};

// ofPickFolder: the dialog chooses a folder (FileName is the folder), not a file.
enum TOpenOption { ofAllowMultiSelect, ofPickFolder };
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;

  TOpenOptions Options;
  // Every file chosen, in order; FileName is the first. One file unless ofAllowMultiSelect.
  const std::vector<std::string>& Files() const { return files_; }
  void SetFiles(std::vector<std::string> files) {
    files_ = std::move(files);
    fileName_ = files_.empty() ? std::string() : files_.front();
  }

  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) {
    fileName_ = std::move(fileName);
    files_.assign(1, fileName_);
  }
  // "Planilhas (*.xlsx)|*.xlsx|Todos (*.*)|*.*"
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string filter) { filter_ = std::move(filter); }
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string ext) { defaultExt_ = std::move(ext); }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string dir) { initialDir_ = std::move(dir); }

private:
  std::string fileName_, filter_, defaultExt_, initialDir_;
  std::vector<std::string> files_;
  int filterIndex_ = 1;
};

class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };
enum TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning };
using TPrintDialogOptions = TSet<TPrintDialogOption>;

// Offers "Arquivo PDF" beside the printers (poPrintToFile is on unless a caller takes it off);
// a file chosen is where the next print job goes (ChoosePrintFile).
class TPrintDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;

  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = copies; }
  int FromPage() const { return fromPage_; }
  void SetFromPage(int page) { fromPage_ = page; }
  int ToPage() const { return toPage_; }
  void SetToPage(int page) { toPage_ = page; }
  int MinPage() const { return minPage_; }
  void SetMinPage(int page) { minPage_ = page; }
  int MaxPage() const { return maxPage_; }
  void SetMaxPage(int page) { maxPage_ = page; }
  TPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TPrintRange range) { printRange_ = range; }
  TPrintDialogOptions Options() const { return options_; }
  void SetOptions(TPrintDialogOptions options) { options_ = options; }
  // The printer chosen (empty: the default one).
  const std::string& PrinterName() const { return printerName_; }
  void SetPrinterName(std::string name) { printerName_ = std::move(name); }
  // With poPrintToFile the dialog offers a PDF file beside the printers: the file chosen,
  // empty when a printer was.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
  std::string printerName_, fileName_;
  int copies_ = 1, fromPage_ = 0, toPage_ = 0, minPage_ = 0, maxPage_ = 0;
  TPrintRange printRange_ = prAllPages;
  TPrintDialogOptions options_{poPrintToFile};
};
