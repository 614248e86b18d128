// The grid pages' selection buttons: select all, none or the inverse of the shown rows of the
// purchase-order, load, trip, CT-e and MDF-e pages; the NF-e, NFS-e and imported-document pages
// have none (their panel is hidden).
#include "edoc/U_eDoc.h"

#include "platform/db/field_values.h"
#include "platform/ui/application.h"

#include <vector>

TDBGrid* TF_eDoc::gridAtiva() {
  if (PageControl1->ActivePage() == TabSheetRomaneio) return DBTVRomaneio;
  if (PageControl1->ActivePage() == TabSheetOrdemCompra) return DBTVOrdemCompra;
  return nullptr;
}

void TF_eDoc::marcarGrade(bool Marcar) {
  const int valor = Marcar ? 1 : 0;
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabSheetRomaneio)
    marcarRomaneio(valor);
  else if (paginaMDFeAtiva())
    marcarTodosMDFe(valor);
  else if (pagina == TabSheetOrdemCompra)
    marcarOrdemCompra(valor);
  else if (pagina == TabSheetViagem)
    marcarViagem(valor);
  else if (pagina == TabSheetCTe)
    marcarCTe(valor);
}

void TF_eDoc::inverterGrade() {
  TTabSheet* pagina = PageControl1->ActivePage();
  if (pagina == TabSheetRomaneio)
    inverterRomaneio();
  else if (paginaMDFeAtiva())
    inverterSelecaoMDFe();
  else if (pagina == TabSheetOrdemCompra)
    inverterOrdemCompra();
  else if (pagina == TabSheetViagem)
    inverterViagem();
  else if (pagina == TabSheetCTe)
    inverterCTe();
}

// The grids have no grouping or filter: the rows they show are the dataset's, in its order. Each
// shown row is found again by its document number, so a number shown twice resolves to its first
// row. A negative value inverts each row's mark.
void TF_eDoc::marcarPorNumero(TQuery& Dados, const char* CampoNumero, int Valor) {
  std::vector<Variant> numeros;
  for (Dados.First(); !Dados.Eof(); Dados.Next()) numeros.push_back(Dados.FieldByName(CampoNumero).Value());
  for (const Variant& numero : numeros) {
    if (!Dados.Locate(CampoNumero, numero)) continue;
    const int novo = Valor >= 0 ? Valor : (Inteiro(Dados, "SEL") == 1 ? 0 : 1);
    Dados.Edit();
    Dados.FieldByName("SEL").SetAsInteger(novo);
    Dados.Post();
  }
  Dados.First();
}

void TF_eDoc::reabrirEMarcar(TQuery& Dados, const char* CampoNumero, int Valor) {
  Dados.Close();
  Dados.Open();
  marcarPorNumero(Dados, CampoNumero, Valor);
}

void TF_eDoc::marcarOrdemCompra(int Valor) { reabrirEMarcar(Q_OrdemCompra, "NUMERO_DOCUMENTO", Valor); }
void TF_eDoc::marcarViagem(int Valor) { reabrirEMarcar(Q_Viagem, "NUMERO_DOCUMENTO", Valor); }
void TF_eDoc::marcarCTe(int Valor) { reabrirEMarcar(Q_Cte, "NUMERO_DOCUMENTO", Valor); }
void TF_eDoc::inverterOrdemCompra() { marcarPorNumero(Q_OrdemCompra, "NUMERO_DOCUMENTO", -1); }
void TF_eDoc::inverterViagem() { marcarPorNumero(Q_Viagem, "NUMERO_DOCUMENTO", -1); }
void TF_eDoc::inverterCTe() { marcarPorNumero(Q_Cte, "NUMERO_DOCUMENTO", -1); }

// The grid has no grouping: the rows it shows are the dataset's, in its order and filter.
void TF_eDoc::marcarRomaneio(int Valor) {
  Q_Romaneio.Close();
  Q_Romaneio.Open();
  Q_Romaneio.DisableControls();
  try {
    int limite = -1;
    if (Valor == 1 && Q_Romaneio.RecordCount() > 50 &&
        Application->MessageBox("Deseja selecionar apenas as 50 primeiras NFe´s ?", "Atenção",
                                MB_YESNO | MB_ICONQUESTION) == IDYES) {
      for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        Q_Romaneio.Edit();
        Q_Romaneio.FieldByName("SEL").SetAsInteger(0);
        Q_Romaneio.Post();
      }
      limite = 50;
    }
    int marcadas = 0;
    for (Q_Romaneio.First(); !Q_Romaneio.Eof() && (limite < 0 || marcadas < limite); Q_Romaneio.Next()) {
      Q_Romaneio.Edit();
      Q_Romaneio.FieldByName("SEL").SetAsInteger(Valor);
      Q_Romaneio.Post();
      ++marcadas;
    }
    Q_Romaneio.First();
  } catch (...) {
    Q_Romaneio.EnableControls();
    throw;
  }
  Q_Romaneio.EnableControls();
}

void TF_eDoc::inverterRomaneio() {
  Q_Romaneio.DisableControls();
  try {
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
      Q_Romaneio.Edit();
      Q_Romaneio.FieldByName("SEL").SetAsInteger(Texto(Q_Romaneio, "SEL") == "1" ? 0 : 1);
      Q_Romaneio.Post();
    }
    Q_Romaneio.First();
  } catch (...) {
    Q_Romaneio.EnableControls();
    throw;
  }
  Q_Romaneio.EnableControls();
}
