#include "sister_receipt/campos_dialogo_item.h"

#include "platform/ui/declare.h"

TDBEdit* TCamposDialogoItem::Campo(TWinControl* pai, const char* nome, const char* titulo, const char* coluna, int x,
                                   int y, int w, TNotifyEvent saida, TKeyEvent tecla) const {
  return AddCaptionedField<TDBEdit>(dono_, nome,
                                    {.Parent = pai,
                                     .Caption = titulo,
                                     .LabelBounds = {x, y, w + 40, 16},
                                     .Bounds = {x, y + 16, w, 23},
                                     .DataSource = itens_,
                                     .DataField = coluna,
                                     .OnExit = std::move(saida),
                                     .OnKeyDown = tecla ? std::move(tecla) : teclaCampos_})
      .Edit;
}

TDBEdit* TCamposDialogoItem::Codigo(TWinControl* pai, const char* nome, const char* titulo, const char* coluna, int x,
                                    int y, int w, const char* botao, TSpeedButton** campoBotao, TNotifyEvent busca,
                                    TNotifyEvent saida) const {
  auto c = AddCaptionedField<TDBEdit>(dono_, nome,
                                      {.Parent = pai,
                                       .Caption = titulo,
                                       .LabelBounds = {x, y, 160, 16},
                                       .Bounds = {x, y + 16, w, 23},
                                       .DataSource = itens_,
                                       .DataField = coluna,
                                       .ButtonName = botao,
                                       .ButtonBounds = {x + w + 2, y + 16, 23, 23},
                                       .OnButtonClick = std::move(busca),
                                       .OnExit = std::move(saida),
                                       .OnKeyDown = f3_});
  *campoBotao = c.Button;
  return c.Edit;
}

TDBText* TCamposDialogoItem::Texto(TWinControl* pai, const char* nome, const char* coluna, int x, int y, int w) const {
  return Add<TDBText>(dono_, nome,
                      {.Parent = pai, .Bounds = {x, y + 20, w, 17}, .DataSource = itens_, .DataField = coluna});
}

TTabSheet* TCamposDialogoItem::Aba(TPageControl* paginas, const char* nome, const char* titulo) const {
  TTabSheet* t = Add<TTabSheet>(dono_, nome, {.Parent = paginas, .Caption = titulo});
  t->SetPageControl(paginas);
  return t;
}
