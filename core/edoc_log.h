#pragma once
// What other libraries use of the electronic-document manager (TF_eDoc, in edoc/) without
// linking it: its progress log and which of its tabs shows, while the manager lives.
#include "core/form_interface.h"
#include "platform/ui/graphics.h"

#include <string>

class IEDocLog {
public:
  // Appends one line in the colour (bold unless 0) and lets pending messages run.
  virtual void exibirLog(const std::string& texto, TColor cor) = 0;
  // Whether the manager is on screen, and whether its NF-e or NFS-e tab is visible.
  virtual bool Exibindo() const { return false; }
  virtual bool AbaNFeVisivel() const { return false; }
  virtual bool AbaNFSeVisivel() const { return false; }

protected:
  ~IEDocLog() = default;
};

inline TReferenciaFormulario<IEDocLog> F_eDoc;
