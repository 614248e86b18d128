#pragma once
// Members of one subsystem's form that other libraries read without linking it (the note
// list's queries read by payables, the item form's checks called by the note detail). The
// members are declared in core/ as a small interface; the owning form implements it, sets
// the module-wide reference when it is created and clears it when it goes:
//
//   // core/nota_entrada_lista.h
//   class INotaEntradaLista { public: virtual TQuery& Q_Empresa() = 0; ... };
//   inline TReferenciaFormulario<INotaEntradaLista> F_Nota_Entrada_Lista;
//   // receipt/, in TF_Nota_Entrada_Novo
//   TPublicaFormulario<INotaEntradaLista> publicada_{F_Nota_Entrada_Lista, this};
//   // payables/
//   if (F_Nota_Entrada_Lista) F_Nota_Entrada_Lista->Q_Empresa().Open();

// The form that implements I now, or none.
template <class I>
class TReferenciaFormulario {
public:
  I* Get() const { return form_; }
  I* operator->() const { return form_; }
  explicit operator bool() const { return form_ != nullptr; }

  void Set(I* form) { form_ = form; }
  // Clears the reference only when it still names `form` (a later instance keeps its own).
  void Clear(I* form) {
    if (form_ == form) form_ = nullptr;
  }

private:
  I* form_ = nullptr;
};

// A member of the owning form: sets the reference at creation, clears it at destruction.
template <class I>
class TPublicaFormulario {
public:
  TPublicaFormulario(TReferenciaFormulario<I>& referencia, I* form) : referencia_(referencia), form_(form) {
    referencia_.Set(form_);
  }
  ~TPublicaFormulario() { referencia_.Clear(form_); }
  TPublicaFormulario(const TPublicaFormulario&) = delete;
  TPublicaFormulario& operator=(const TPublicaFormulario&) = delete;

private:
  TReferenciaFormulario<I>& referencia_;
  I* form_;
};
