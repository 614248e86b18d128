/*
 * Assembles the older item form and supplies the access its other areas share. The constructor
 * builds the datasets, the layout, the pages and then the tax controls, while FormCreate and
 * FormDestroy make and release two helper dialogs. The item row belongs to the note detail form,
 * so Item and Nota return references into other forms and edits made here act on their data.
 * AbreCategoria loads the note's category and has to run before Categoria can return its columns.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_NotaEntradaDetalheItemAdicao.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"

// What the older XML imports reach of the form (core/nota_entrada_antiga.h).
class TF_Nota_Entrada_Detalhe_Item::TPublicacao final : public INotaEntradaDetalheItemAntigo {
public:
  // Ties this adapter to the global form pointer through publicada_, so callers that know only the
  // interface reach this form.
  explicit TPublicacao(TF_Nota_Entrada_Detalhe_Item& f) : f_(f), publicada_(::F_Nota_Entrada_Detalhe_Item, this) {}
  // Returns a reference to the pointer itself, so a caller can make the form work on another
  // query.
  TQuery*& MainTable() override { return f_.MainTable; }
  void Valor_Unitario(TObject* Sender) override { f_.Valor_Unitario(Sender); }

private:
  TF_Nota_Entrada_Detalhe_Item& f_;
  TPublicaFormulario<INotaEntradaDetalheItemAntigo> publicada_;
};

TF_Nota_Entrada_Detalhe_Item::TF_Nota_Entrada_Detalhe_Item(TComponent* AOwner, TF_Nota_Entrada_Detalhe* ADetalhe)
    : TF_DetailGrid2(AOwner),
      TPartesItem({kVariacaoDistribuicaoAntiga, kVariacaoLoteAntiga, kVariacaoPrevidenciaAntiga, kVariacaoAdicaoAntiga,
                   kVariacaoCiapAntiga, kVariacaoLocalizacaoAntiga, kVariacaoSeriePlacaAntiga}),
      Detalhe(ADetalhe),
      publicacao_(std::make_unique<TPublicacao>(*this)) {
  using F = TF_Nota_Entrada_Detalhe_Item;
  SetName("F_Nota_Entrada_Detalhe_Item");
  SetCaption("Detalhes Item Entrada");
  SetBounds(0, 0, 1016, 742);
  OnDestroy = Bind(this, &F::FormDestroy);
  CriaDatasets();
  CriaLayout();
  // The tabs passed to these page builders must already exist, so the layout is created first.
  CriaLote(this, TabLoteValidade);
  CriaDistribuicao(this, TabSheet2);
  CriaCiap();
  CriaBem();
  CriaAdicao(this, TS_Adicao);
  CriaImportacao();
  DeclaraImpostos();
  DeclaraDifal();
  DeclaraPisCofins();
  DeclaraPrevidencia();
  Sizing = NewComponent<TFormSizing>(static_cast<TComponent*>(this));
  Sizing->OnMove = Bind(this, &F::WMMove);
  FirstTabField = DBEdit1;
}

// Defined here because the header only declares TPublicacao, and the unique_ptr needs the complete
// type to destroy it.
TF_Nota_Entrada_Detalhe_Item::~TF_Nota_Entrada_Detalhe_Item() = default;

// The cost-object and addition dialogs live as long as the form, without owner.
void TF_Nota_Entrada_Detalhe_Item::FormCreate(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormCreate(Sender);
  // The null checks keep a repeated call from replacing a dialog that already exists.
  if (!F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe)
    F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe =
        NewComponent<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe>(static_cast<TComponent*>(nullptr), this);
  if (!F_NotaEntradaDetalheItemAdicao)
    F_NotaEntradaDetalheItemAdicao =
        NewComponent<TF_NotaEntradaDetalheItemAdicao>(static_cast<TComponent*>(nullptr), this);
}

void TF_Nota_Entrada_Detalhe_Item::FormDestroy(TObject*) {
  if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe) F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe->Free();
  // Clearing the pointer after Free leaves nothing dangling and lets FormCreate make the dialog
  // again.
  F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;
  if (F_NotaEntradaDetalheItemAdicao) F_NotaEntradaDetalheItemAdicao->Free();
  F_NotaEntradaDetalheItemAdicao = nullptr;
}

TQuery& TF_Nota_Entrada_Detalhe_Item::Item() { return Detalhe->Q_Item_Entrada; }
// The note row: the detail's record, which is the list's current note.
TQuery& TF_Nota_Entrada_Detalhe_Item::Nota() {
  return Detalhe->MainTable || !::F_Nota_Entrada ? *Detalhe->MainTable : ::F_Nota_Entrada->Q_Nota_Entrada();
}

bool TF_Nota_Entrada_Detalhe_Item::ehVisivel() const { return Visible(); }

void TF_Nota_Entrada_Detalhe_Item::AbreCategoria() {
  Q_Categoria.Close();
  Q_Categoria.ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetValue(Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value());
  Q_Categoria.Open();
  controle_patrimonial = static_cast<int>(Num(Q_Categoria, "CONTROLE_PATRIMONIAL"));
  const std::string operacao =
      Q_Categoria.IsEmpty() ? std::string() : Texto(Q_Categoria, "OPERACAO_CONTROLE_PATRIMONIAL");
  // The operation counts only when asset control is 1, and only its first letter is kept: "TX"
  // gives "T". With another control value, or no operation, it is empty.
  vOperacaoControlePatrimonial =
      controle_patrimonial == 1 ? operacao.substr(0, operacao.empty() ? 0 : 1) : std::string();
}

// A column of the note's category as read on show; 0 when the category is not found.
double TF_Nota_Entrada_Detalhe_Item::Categoria(const char* campo) {
  // A query not yet opened also gives 0, so callers cannot tell a missing category from a stored
  // zero.
  if (!Q_Categoria.Active() || Q_Categoria.IsEmpty()) return 0;
  return Num(Q_Categoria, campo);
}

// The first letter of the note's situation.
std::string TF_Nota_Entrada_Detalhe_Item::SituacaoNota() { return Texto(Nota(), "SITUACAO").substr(0, 1); }
