/*
 * Adapts the unified NF-e 3.10 / CT-e 2.00 form to the older dialog. The constructor runs the
 * shared ones with a variation row, then sets the name, handlers and older layout. A first
 * category is checked before the inherited exit runs, and a CT-e's municipality codes are turned
 * into UFs by database lookup, which stops the operation when a city is not found.
 */
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2.h"

#include "core/config_routines.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

TF_Nota_Entrada_DE_PARA_Produtos_V2* F_Nota_Entrada_DE_PARA_Produtos_V2 = nullptr;

namespace U_Nota_Entrada_DE_PARA_Produtos_V2 {
std::string TipoDocumento;
}  // namespace U_Nota_Entrada_DE_PARA_Produtos_V2

TF_Nota_Entrada_DE_PARA_Produtos_V2::TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* AOwner)
    : TF_Nota_Entrada_DE_PARA_Produtos_V2(AOwner, kVariacaoImportacaoV2) {}

TF_Nota_Entrada_DE_PARA_Produtos_V2::TF_Nota_Entrada_DE_PARA_Produtos_V2(TComponent* AOwner,
                                                                         const VariacaoImportacaoXml& Variacao)
    : TImportacaoXmlAntigaEm(AOwner, Variacao) {
  using F = TF_Nota_Entrada_DE_PARA_Produtos_V2;
  SetName("F_Nota_Entrada_DE_PARA_Produtos_V2");
  // The older search of the purchase-order link (the unified one's).
  B_OrdemCompra->OnClick = Bind(this, &F::B_OrdemCompraClick);
  B_LimpaOC->OnClick = Bind(this, &F::B_LimpaOCClick);
  // Comes last, once the base constructors have created the controls it works on.
  AjustaTelaAntiga();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::edt_CategoriaEntradaExit(TObject* Sender) {
  // Text that cannot be read as a number leaves 0, which skips this check and goes on to the
  // inherited exit. With old_Categoria 0, an unregistered 12 is refused here; with old_Categoria 7
  // the same 12 is not looked up.
  double categoria = 0;
  try {
    categoria = edt_CategoriaEntrada->Value();
  } catch (const Exception&) {}
  if (categoria > 0 && old_Categoria == 0 &&
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "SEQUENCIAL_CATEGORIA_ENTRADA", "",
                 Variant(categoria))
          .IsNull()) {
    lblCategoria->SetCaption("");
    RecusaCategoria();
  }
  TImportacaoXmlAntigaEm::edt_CategoriaEntradaExit(Sender);
}

namespace {

std::string UfMunicipio(double Municipio, const char* Falta) {
  // ID_CIDADE is tried first, so it wins when a number exists in both columns. A city found with
  // an empty UF counts as not found.
  for (const char* coluna : {"ID_CIDADE", "CODIGO"}) {
    const Variant uf = BuscaCampo("NORVA_FIN.CIDADE", "UF", coluna, "", Variant(Municipio));
    if (!uf.IsNull() && !uf.AsString().empty()) return uf.AsString();
  }
  MessageDlg(std::string("UF ") + Falta + " não localizado, Verifique se existe a Cidade do XML cadastrada",
             mtInformation, {mbOK});
  // Abort leaves by a silent exception, so callers never receive an empty UF.
  Abort();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaUFOrigem(double Municipio, std::string& UF) {
  UF = UfMunicipio(Municipio, "Origem");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::retornaUFDestino(double Municipio, std::string& UF) {
  UF = UfMunicipio(Municipio, "Destino");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::UfsTransporteCTe(std::string& Origem, std::string& Destino) {
  // A blank or unreadable code becomes 0 and takes the same lookup. If the origin fails, the
  // destination is not tried, so the clerk sees one box.
  retornaUFOrigem(StrToFloatDef(Trim(cMunicipioOrigem), 0), Origem);
  retornaUFDestino(StrToFloatDef(Trim(cMunicipioDestino), 0), Destino);
}

TF_Nota_Entrada_DE_PARA_Produtos_V2::~TF_Nota_Entrada_DE_PARA_Produtos_V2() {
  if (F_Nota_Entrada_DE_PARA_Produtos_V2 == this) F_Nota_Entrada_DE_PARA_Produtos_V2 = nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2::GuardaReferencia() { F_Nota_Entrada_DE_PARA_Produtos_V2 = this; }

std::string& TF_Nota_Entrada_DE_PARA_Produtos_V2::TipoDocumento() {
  return U_Nota_Entrada_DE_PARA_Produtos_V2::TipoDocumento;
}

TForm* CriaImportacaoXmlAntigaV2(const TArgumentosChamada& Argumentos) {
  return CriaImportacaoXmlAntiga<TF_Nota_Entrada_DE_PARA_Produtos_V2>(Argumentos);
}
