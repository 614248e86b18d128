// The list and detail forms of payables as the older goods-receipt detail form drives them
// (core/titulo_pagar_nota.h): the list made owned by the application and never shown.
#include "payables/entradas_titulos.h"

#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "core/session_routines.h"
#include "core/sql_blocks.h"
#include "core/titulo_pagar_nota.h"
#include "platform/ui/application.h"

#include <memory>

namespace {

// Drives one private list form and the detail form, which is reached through the global
// F_Titulo_Pagar_Detalhe. That global must point to a form before any call that goes through
// Detalhe().
class TTituloPagarNota final : public ITituloPagarNota {
public:
  TTituloPagarNota() : lista_(NewComponent<TF_Titulo_Pagar>(static_cast<TComponent*>(Application))) {}

  TQuery& Q_TituloPagar() override { return lista_->Q_TituloPagar; }
  void AbreTitulo(double Chave) override {
    TQuery& q = lista_->Q_TituloPagar;
    // Whatever text the query has at this call becomes the form's filter base, so a change made to
    // the SQL before AbreTitulo is part of it.
    lista_->SQL_INICIAL_Filtro = q.SQL.Text();
    lista_->Q_Empresa.Close();
    lista_->Q_Empresa.Open();
    // Parameters are bound while the query is closed, so that Open fetches with the new key
    // instead of leaving the previous rows in place.
    q.Close();
    q.ParamByName("CHAVE").SetAsFloat(Chave);
    q.ParamByName("EMPRESA").SetAsFloat(0);
    q.ParamByName("USUARIO").SetAsString(UsuarioBanco());
    // All three situation parameters get the same value, so none of them is singled out.
    for (const char* situacao : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(situacao).SetAsString("S");
    q.Open();
  }
  void AtivaCriterioChave() override { AtivaBlocoSQL(lista_->Q_TituloPagar, {"CRITERIO-01"}, true); }
  bool& titulo() override { return lista_->titulo; }
  std::string& v_origem() override { return lista_->v_origem; }
  void B_AlteraClick() override { lista_->B_AlteraClick(nullptr); }
  bool& AtivaOuDesativa() override { return Detalhe().AtivaOuDesativa; }
  bool& v_nota_entrada_fechado() override { return Detalhe().v_nota_entrada_fechado; }
  void PreparaDetalheNota() override {
    TF_Titulo_Pagar_Detalhe& d = Detalhe();
    d.B_Novo->SetVisible(false);
    LimpaAtalhoNovo();
    d.Novo1->SetVisible(false);
    d.Novo1->SetEnabled(false);
    d.RG_Origem->SetReadOnly(true);
    d.RG_Origem->SetEnabled(false);
  }
  void LimpaAtalhoNovo() override { Detalhe().Novo1->SetShortCut(0); }
  void MostraDetalhe() override {
    TF_Titulo_Pagar_Detalhe& d = Detalhe();
    // Must precede ShowModal. The pointer refers to a query inside lista_, so it is good only
    // while this adapter's list form exists.
    d.MainTable = &lista_->Q_TituloPagar;
    d.ShowModal();
  }
  void ExcluiRegistro(TQuery& Titulos) override { Detalhe().ExcluiRegistro(Titulos); }

private:
  TF_Titulo_Pagar_Detalhe& Detalhe() { return *F_Titulo_Pagar_Detalhe; }
  std::unique_ptr<TF_Titulo_Pagar> lista_;
};

}  // namespace

// Each call of the registered factory builds a new adapter, and with it a new list form.
void RegistraTituloPagarNota() {
  CriaTituloPagarNota = [] { return std::unique_ptr<ITituloPagarNota>(std::make_unique<TTituloPagarNota>()); };
}
