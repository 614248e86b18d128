/*
 * Prints the current letter by one of two routes, chosen by a check box that starts from the
 * user's stored preference. Showing the form sets the box and then fills or empties the printer
 * combo to match it. The print button reads both controls and either asks the document server to
 * print or downloads the PDF and hands it to the desktop. The queries, the connection and the
 * answer check belong to the letter list, reached through lista_, so the list must outlive this
 * form.
 */
#include "sister_receipt/U_CartaCorrecaoEletronicaImpressao.h"

#include "sister_receipt/U_CartaCorrecaoEletronica.h"
#include "sister_receipt/carta_correcao_texto.h"

#include "core/caminhos_edoc.h"
#include "core/shell_files.h"
#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <algorithm>

TF_CartaCorrecaoEletronicaImpressao::TF_CartaCorrecaoEletronicaImpressao(TComponent* AOwner,
                                                                         TF_CartaCorrecaoEletronica& lista)
    : TF_Single_Form5(AOwner), lista_(lista) {
  using F = TF_CartaCorrecaoEletronicaImpressao;
  SetName("F_CartaCorrecaoEletronicaImpressao");
  SetCaption("Carta de Correção Eletrônica - Impressão");
  SetWidth(420);
  SetHeight(190);
  B_Imprime = NovoBotao("B_Imprime", "&Imprime", 0);
  B_Imprime->SetHint("Imprimir CCe");
  B_Imprime->SetIconName("document-print");
  B_Imprime->OnClick = Bind(this, &F::B_ImprimeClick);
  PosicionaBotao(B_Sair, 1);

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alClient, .BevelOuter = bvNone});
  cbGerenciadorEdoc = Add<TCheckBox>(this, "cbGerenciadorEdoc",
                                     {.Parent = Panel1,
                                      .Bounds = {16, 14, 250, 20},
                                      .Caption = "Utilizar Gerenciador eDoc",
                                      .OnClick = Bind(this, &F::cbGerenciadorEdocClick)});
  lblImpressora =
      Add<TLabel>(this, "lblImpressora",
                  {.Parent = Panel1, .Bounds = {16, 44, 120, 16}, .Caption = "Impressora", .Visible = false});
  cbImpressora = Add<TComboBox>(
      this, "cbImpressora", {.Parent = Panel1, .Bounds = {16, 62, 370, 23}, .Visible = false, .Style = csDropDownList});
}

void TF_CartaCorrecaoEletronicaImpressao::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  TQuery& preferencias = lista_.Q_UsuarioPreferencias;
  // A preference query that is closed or has no row counts as "no", so the form then opens on the
  // PDF route.
  const bool gerenciador =
      preferencias.Active() && !preferencias.IsEmpty() && Inteiro(preferencias, "UTILIZA_IMPRESSAO_EDOC") != 0;
  cbGerenciadorEdoc->SetChecked(gerenciador);
  // Called directly so that the combo and its label follow the value just set, whatever state the
  // box had before.
  cbGerenciadorEdocClick(cbGerenciadorEdoc);
}

void TF_CartaCorrecaoEletronicaImpressao::cbGerenciadorEdocClick(TObject*) {
  TStringList itens;
  if (cbGerenciadorEdoc->Checked()) {
    const std::vector<std::string> nomes = ImpressorasEDoc(Texto(lista_.Q_Parametros, "IMPRESSORAS_EDOC"));
    for (const std::string& nome : nomes) itens.Add(nome);
    // The preferred printer by its name among those shown; the first one when none matches.
    TQuery& preferencias = lista_.Q_UsuarioPreferencias;
    const std::string preferida =
        preferencias.Active() && !preferencias.IsEmpty() ? Texto(preferencias, "IMPRESSORA") : std::string();
    const auto achada = std::find(nomes.begin(), nomes.end(), preferida);
    cbImpressora->SetItems(std::move(itens));
    // With names A, B, C and preference B the index is 1; an unknown preference gives 0, and an
    // empty list gives -1, no selection.
    cbImpressora->SetItemIndex(nomes.empty()           ? -1
                               : achada == nomes.end() ? 0
                                                       : static_cast<int>(achada - nomes.begin()));
  } else {
    cbImpressora->SetItems(std::move(itens));
  }
  cbImpressora->SetVisible(cbGerenciadorEdoc->Checked());
  lblImpressora->SetVisible(cbGerenciadorEdoc->Checked());
}

void TF_CartaCorrecaoEletronicaImpressao::B_ImprimeClick(TObject*) {
  try {
    THourGlass ampulheta;
    if (cbGerenciadorEdoc->Checked()) {
      // Must come before the request: it builds the connection that lista_.Servidor holds and sets
      // the delimiter validaException splits by.
      lista_.setarParametrosCookie();
      // The first printer of the list is the server's own default: it goes without a name.
      const std::string impressora = cbImpressora->ItemIndex() == 0 ? std::string() : cbImpressora->Text();
      const std::string retorno =
          lista_.Servidor
              ->Get(CaminhoEDoc("nfe/imprime/cce/impressora",
                                {{"chave", Texto(lista_.Q_NFe, "CHAVE_ACESSO")}, {"impressora", impressora}}))
              .Texto();
      // Throws when the server answered with an exception text, so the success message below is
      // not reached.
      lista_.validaException(retorno);
    } else {
      const std::string arquivo = lista_.BaixaPdfCCe();
      if (!ImprimeArquivo(arquivo)) throw Exception("Não foi possível imprimir o arquivo " + arquivo);
    }
  } catch (const std::exception& e) {
    // Whatever standard exception either route raised leaves as the platform's Exception with the
    // same text.
    throw Exception(e.what());
  }
  MessageDlg("Documento impresso na impressora padrão!", mtInformation, {mbOK});
}
