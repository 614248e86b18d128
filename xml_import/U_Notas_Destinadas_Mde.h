#pragma once
// The recipient-manifestation dialog (F_Notas_Destinadas_Mde): the keys to manifest, the
// event and its justification. The list fills it, shows it and sends one event per key on
// OK; while it lives it is published to the list as IManifestacaoDestinatario.
#include "framework/C_Filter5.h"

#include "core/call_registry.h"
#include "core/nota_entrada_lista.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edits.h"
#include "platform/ui/labels.h"

#include <string>

class TF_Notas_Destinadas_Mde : public TFilter5, public IManifestacaoDestinatario {
public:
  TLabel* Label1;
  TMemo* Memo1;  // the keys, one per line
  TLabel* Label2;
  TEdit* cxDataEvento;  // the event's date and time, shown only
  TLabel* Label3;
  TComboBox* ComboBox1;
  TLabel* Label4;
  TMemo* Memo2;  // justification (NF-e) or observation (CT-e)
  TLabel* Label5;
  TEdit* edFuso;

  explicit TF_Notas_Destinadas_Mde(TComponent* AOwner);

  // NF-e: the four events, item 0 chosen, the list open; CT-e: "Desacordo" fixed.
  void PreparaEspecie(bool Cte);

  int ModalResultado() override { return ModalResult(); }
  int Evento() override;
  std::string Justificativa() override { return Memo2->Text(); }

private:
  TPublicaFormulario<IManifestacaoDestinatario> publicada_{F_Notas_Destinadas_Mde, this};
};

// The list's "Manifestar": company, Tipo "NFE"/"CTE", Documento the keys one per line; the
// dialog is shown and returned alive for the list to read and free.
TForm* ManifestaDestinatario(const TArgumentosChamada& Argumentos);
