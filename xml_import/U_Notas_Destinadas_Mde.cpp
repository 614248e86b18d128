#include "xml_import/U_Notas_Destinadas_Mde.h"

#include "core/module_query.h"
#include "platform/base/datetime.h"
#include "platform/base/format.h"
#include "platform/ui/declare.h"

namespace {

constexpr int ItemDesacordo = 4;

// The time zone of the company's state; empty when it has none.
std::string FusoDaEmpresa(int Empresa) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1753*/ ES.FUSO_HORARIO FROM NORVA_FIS.EMPRESA E"
      " JOIN NORVA_MAT.ESTADO ES ON ES.UF = E.UF WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa);
  q->Open();
  return q->IsEmpty() || q->Fields(0).IsNull() ? std::string() : q->Fields(0).AsString();
}

}  // namespace

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* AOwner) : TFilter5(AOwner) {
  SetName("F_Notas_Destinadas_Mde");
  SetCaption("Manifestação do Destinatário");
  SetWidth(520);
  SetHeight(390);
  SpeedButton2->SetCaption("Envia");
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {12, 50, 200, 16}, .Caption = "Chaves"});
  Memo1 = Add<TMemo>(this, "Memo1", {.Bounds = {12, 68, 490, 110}, .Color = clMenu, .ReadOnly = true});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {12, 186, 140, 16}, .Caption = "Data Evento"});
  cxDataEvento = Add<TEdit>(this, "cxDataEvento",
                            {.Bounds = {12, 204, 150, 24}, .Caption = FormatDateTime("dd/mm/yyyy hh:nn:ss", Now())});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {172, 186, 200, 16}, .Caption = "Evento"});
  ComboBox1 = Add<TComboBox>(this, "ComboBox1",
                             {.Bounds = {172, 204, 250, 24},
                              .Items = {"Conhecimento da Operação", "Confirmação da Operação",
                                        "Desconhecimento da Operação", "Operação não realizada", "Desacordo"},
                              .ItemIndex = 0,
                              .Style = csDropDownList});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {12, 236, 200, 16}, .Caption = "Justificativa"});
  Memo2 = Add<TMemo>(this, "Memo2", {.Bounds = {12, 254, 490, 90}});
  Label5 = Add<TLabel>(this, "Label5", {.Bounds = {432, 186, 60, 16}, .Caption = "Fuso"});
  edFuso = Add<TEdit>(this, "edFuso", {.Bounds = {432, 204, 70, 24}, .Caption = "-03:00"});
  SetActiveControl(ComboBox1);
}

void TF_Notas_Destinadas_Mde::PreparaEspecie(bool Cte) {
  if (Cte) {
    ComboBox1->SetItemIndex(ItemDesacordo);
    ComboBox1->SetEnabled(false);
    return;
  }
  TStringList eventos = ComboBox1->Items();
  if (eventos.Count() > ItemDesacordo) eventos.Delete(ItemDesacordo);
  ComboBox1->SetItems(std::move(eventos));
  ComboBox1->SetItemIndex(0);
  ComboBox1->SetEnabled(true);
}

// The NF-e list only loses its last item: positions mean the same in both lists.
int TF_Notas_Destinadas_Mde::Evento() { return ComboBox1->ItemIndex(); }

TForm* ManifestaDestinatario(const TArgumentosChamada& a) {
  auto* f = NewComponent<TF_Notas_Destinadas_Mde>(a.Owner);
  const std::string fuso = FusoDaEmpresa(a.Empresa);
  if (!fuso.empty()) f->edFuso->SetText(fuso);
  f->Memo1->SetText(a.Documento);
  f->PreparaEspecie(a.Tipo == "CTE");
  f->ShowModal();
  return f;
}
