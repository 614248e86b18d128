#pragma once
// The XML import dialog of the older goods-receipt screens (F_Dados_XML, "Dados XML"): the
// unified dialog's controls, server parameters, choices, pickers, remembered folders,
// version reading, file move and developer mode, with the older import's own road: the
// dialog creates the import form of the layout by name (core's registry), fills its import
// context, runs its ExecutaWS, checks the document (duplicate key, recipient, supplier, CT-e
// taker) and shows it modally. The older list creates one at its creation and keeps it; its
// "&Importa XML" runs ImportaXML on it (entry "TF_Dados_XML").
#include "xml_import/U_Dados_XML_Novo.h"
#include "xml_import/importacao_xml_antiga.h"

class TF_Dados_XML : public TF_Dados_XML_Novo {
public:
  explicit TF_Dados_XML(TComponent* AOwner);
  ~TF_Dados_XML() override;

  // Written by the import forms' ExecutaWS through their context.
  void CNPJDestinatario(const std::string& Valor) { FCNPJDestinatario = Valor; }
  const std::string& CNPJDestinatario() const { return FCNPJDestinatario; }

  void FormShow(TObject* Sender) override;
  void B_ImportaClick(TObject* Sender);
  void Importar1Click(TObject* Sender) { B_ImportaClick(Sender); }
  // An answer of the document server holding "EXCEPTION" becomes an exception (the not-found
  // answer shows its help text first); any other text is the document.
  void verificaExcecaoManager(const std::string& Texto) { verificarRetornoServidor(Texto); }
  // The import form of a CT-e's layout over the text, ExecutaWS run; null when its entry is
  // not in this module.
  IImportacaoXmlAntiga* inicializaDePara(const std::string& sXML);

  // The import form of the current import (null between imports).
  IImportacaoXmlAntiga* Importacao = nullptr;

protected:
  // The older import forms, the older help text and the duplicate box's "\r" breaks.
  std::string FormularioNFe(const std::string& Versao) const override;
  std::string FormularioCTe(const std::string& Versao) const override;
  const std::string& TextoNaoEncontrada() const override;
  std::string TextoDuplicidade(const std::string& Documento, const std::string& Data) const override;

private:
  std::string FCNPJDestinatario;
  // The import form `Nome` over the text, with this dialog's context; null when unregistered.
  IImportacaoXmlAntiga* CriaImportacao(const std::string& Nome, const std::string& Texto);
  // Frees the import form of a refused document.
  void LiberaImportacao();
};

// The dialog the older list keeps (null when there is none).
extern TF_Dados_XML* F_Dados_XML;

// "TF_Dados_XML": Tipo "ImportaXML" runs ImportaXML for Empresa on the dialog the list keeps
// (made for Owner when there is none yet) and returns nullptr; any other call creates the
// dialog for Owner, unshown, and returns it.
TForm* EntradaDadosXml(const TArgumentosChamada& Argumentos);
