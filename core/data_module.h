#pragma once
// The module's data module: the database object Database1 ("Data_Base") on which every query
// of the module runs, attached by DBSync to the connection the host hands over, and the
// forms' language dispatcher. One instance, DataModule_Library, created by the module start
// (owned by the application object) and freed by LibExit.
#include "platform/db/database.h"
#include "platform/ui/component.h"

// The forms' language, from the connection parameter "LANGUAGE". The module's texts exist
// in Portuguese only, so every language shows them.
struct TsiLangDispatcher {
  int ActiveLanguage = 1;
};

class TDataModule_Library : public TComponent {
public:
  explicit TDataModule_Library(TComponent* AOwner);
  ~TDataModule_Library() override;

  TDatabase Database1;
  TsiLangDispatcher siLangDispatcher_Main;

  // Runs when Database1 logs in by itself from its parameters.
  void Database1AfterConnect(TDatabase& Sender);
};

extern TDataModule_Library* DataModule_Library;
