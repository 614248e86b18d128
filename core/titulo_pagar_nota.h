#pragma once
// The payables list form (TF_Titulo_Pagar, payables/) as the older goods-receipt detail form
// drives it without showing it, since legacy_receipt/ does not link payables/. The payables
// library sets CriaTituloPagarNota when its entries are registered; while it is empty the
// note's title commands are not available in the module.
//
// One object lives for one add, change or delete: it owns the list form (made owned by the
// application, with its detail form) and frees it when it goes.
#include <functional>
#include <memory>
#include <string>

class TQuery;

class ITituloPagarNota {
public:
  virtual ~ITituloPagarNota() = default;
  // The list's main query (cached updates), read and written by the caller.
  virtual TQuery& Q_TituloPagar() = 0;
  // Keeps the query's text as the list's initial SQL, opens the company list and reopens the
  // titles for one key (1 to insert), every company, the database user and every situation.
  virtual void AbreTitulo(double Chave) = 0;
  // Narrows the query to SEQUENCIAL_TITULO_PAGAR = :CHAVE (its block "CRITERIO-01").
  virtual void AtivaCriterioChave() = 0;
  // The list's fields: titulo (the title belongs to a goods-receipt note) and v_origem.
  virtual bool& titulo() = 0;
  virtual std::string& v_origem() = 0;
  // The list's "Altera": the detail form on the current title, or read-only under its rules.
  virtual void B_AlteraClick() = 0;
  // The detail form's switches: editable, and the note is closed (the title read-only).
  virtual bool& AtivaOuDesativa() = 0;
  virtual bool& v_nota_entrada_fechado() = 0;
  // The detail form shown for a note: "Novo" hidden, its menu item hidden, disabled and
  // without shortcut, the origin choice read-only and disabled.
  virtual void PreparaDetalheNota() = 0;
  // Only the shortcut of the detail form's "Novo" menu item goes.
  virtual void LimpaAtalhoNovo() = 0;
  // The detail form, modally, on the list's current title.
  virtual void MostraDetalhe() = 0;
  // The detail form's record delete (question, delete, apply, commit) on the caller's query.
  virtual void ExcluiRegistro(TQuery& Titulos) = 0;
};

inline std::function<std::unique_ptr<ITituloPagarNota>()> CriaTituloPagarNota;
