#pragma once
// The note detail's item dialogs laid out in rows: each caption above its edit at (x, y), a
// code edit's search button right beside it (the dialog's F3 handler in the edit clicks it),
// a description level with the edits of its row, the tax tabs of a page control.
#include "platform/db/data_source.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/events.h"
#include "platform/ui/page_control.h"

class TCamposDialogoItem {
public:
  // f3: the key handler of the code edits; teclaCampos: that of the other edits (none when
  // empty).
  TCamposDialogoItem(TComponent* dono, TDataSource* itens, TKeyEvent f3, TKeyEvent teclaCampos = {})
      : dono_(dono), itens_(itens), f3_(std::move(f3)), teclaCampos_(std::move(teclaCampos)) {}

  // An edit `w` wide; `tecla`, when given, in place of the other edits' key handler.
  TDBEdit* Campo(TWinControl* pai, const char* nome, const char* titulo, const char* coluna, int x, int y, int w,
                 TNotifyEvent saida = {}, TKeyEvent tecla = {}) const;
  // A code edit with its search button `botao`, kept in *campoBotao.
  TDBEdit* Codigo(TWinControl* pai, const char* nome, const char* titulo, const char* coluna, int x, int y, int w,
                  const char* botao, TSpeedButton** campoBotao, TNotifyEvent busca, TNotifyEvent saida = {}) const;
  TDBText* Texto(TWinControl* pai, const char* nome, const char* coluna, int x, int y, int w) const;
  TTabSheet* Aba(TPageControl* paginas, const char* nome, const char* titulo) const;

private:
  TComponent* dono_;
  TDataSource* itens_;
  TKeyEvent f3_;
  TKeyEvent teclaCampos_;
};
