#include "xml_import/U_Dados_XML.h"

#include "xml_import/custo_medio_unitario.h"
#include "xml_import/documento_xml.h"
#include "xml_import/verificacao_documento.h"

#include "core/number_routines.h"
#include "platform/base/text.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

TF_Dados_XML* F_Dados_XML = nullptr;

namespace {

// The import forms, by generation.
constexpr const char* PrimeiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos";
constexpr const char* SegundaGeracao = "TF_Nota_Entrada_DE_PARA_Produtos_V2";
constexpr const char* TerceiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos_V3";

const std::string NaoEncontrada =
    "Nota Fiscal não encontrada! \r\n"
    "Por favor, verifique estes passos:\r\n"
    "\r\n"
    "1) Integridade do XML ( Pode estar corrompido).\r\n"
    "2) Está salvo em formato ANSI.\r\n"
    "Caso afirmativo siga os seguintes passos:\r\n"
    "1) Descarte o XML enviado pelo fornecedor.\r\n"
    "2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o Certificado "
    "Digital.\r\n"
    "3) Salve em formato ANSI.\r\n"
    "4) Importe novamente na pasta do edoc.\r\n"
    "5) Tente novamente.";

std::string SoDigitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos;
}

// The access key of a CT-e text (infCte's Id less "CTe"); empty when it has none.
std::string ChaveDoCTe(const std::string& Texto) {
  TXMLDocument documento;
  documento.LoadFromXML(Texto);
  IXMLNode* raiz = documento.DocumentElement();
  if (raiz && raiz->LocalName() == "cteProc") raiz = ElementoFilho(raiz, "CTe");
  IXMLNode* infCte = ElementoFilho(raiz, "infCte");
  return ChaveCTe(infCte ? infCte->GetAttribute("Id") : std::string());
}

// A CNPJ with its mask, as written when it holds no digit.
std::string Mascarado(std::string Cnpj) { return SoDigitos(Cnpj).empty() ? Cnpj : FormataCNPJ(Cnpj); }

}  // namespace

TF_Dados_XML::TF_Dados_XML(TComponent* AOwner) : TF_Dados_XML_Novo(AOwner) {
  using F = TF_Dados_XML;
  SetName("F_Dados_XML");
  // The folder import's choice repeats whatever order the folder lists its files in.
  PastaPorNome = true;
  B_Importa->OnClick = Bind(this, &F::B_ImportaClick);
  Importar1->OnClick = Bind(this, &F::Importar1Click);
  F_Dados_XML = this;
}

TF_Dados_XML::~TF_Dados_XML() {
  if (F_Dados_XML == this) F_Dados_XML = nullptr;
}

void TF_Dados_XML::FormShow(TObject* Sender) {
  RGPTIPO->SetItemIndex(0);
  TF_Dados_XML_Novo::FormShow(Sender);
}

// The import ---------------------------------------------------------------------------------

void TF_Dados_XML::B_ImportaClick(TObject*) {
  // 1.-3.
  if (!ConfereComando()) return;
  // 4.
  LiberaImportacao();
  FCNPJDestinatario.clear();
  const bool cte = Cte();
  std::string chave;
  if (cte && Pasta()) {
    if (!LocalizaArquivoPasta()) return;
    try {
      inicializaDePara(sXML);
    } catch (...) {
      LiberaImportacao();
      throw;
    }
    chave = ChaveDoCTe(sXML);
  } else if (cte) {
    const std::string texto = LeArquivoCTe();
    try {
      inicializaDePara(texto);
      chave = ChaveDoCTe(texto);
    } catch (const Exception& e) {
      LiberaImportacao();
      Application->MessageBox(e.what(), "Erro ao Recuperar XML do Cte! ", MB_ICONERROR | MB_OK);
      Abort();
    }
  } else {
    chave = edt_ChaveAcesso->Text();
    try {
      std::string formulario;
      const std::string texto = LeNFe(chave, formulario);
      CriaImportacao(formulario, texto);
    } catch (const Exception& e) {
      LiberaImportacao();
      Application->MessageBox(e.what(), "Erro ao importar XML", MB_ICONERROR | MB_OK);
      Abort();
    }
  }
  if (!Importacao) return;

  // 5. A key a note of the company holds (the CT-e's too: it would double stock and payables).
  if (!ConfereDuplicidade(chave)) return LiberaImportacao();
  // 6.
  const std::string empresa = CnpjEmpresa();
  if (!cte) {
    // 7.-8.
    double fornecedor = 0;
    if (!ConfereDestinatario(FCNPJDestinatario, empresa) || !ConfereFornecedor(Importacao->Emitente(), fornecedor))
      return LiberaImportacao();
    Importacao->DefineFornecedor(fornecedor);
  } else if (SoDigitos(Importacao->CNPJEmitenteCTe) != empresa) {
    // 9.
    const std::string texto = "CNPJ do Tomador (" + Mascarado(Importacao->CNPJEmitenteCTe) +
                              ") não confere com a Empresa selecionada (" + Mascarado(empresa) + ")";
    LiberaImportacao();
    Application->MessageBox(texto, "Erro", MB_ICONERROR | MB_OK);
    return;
  }
  // 10.
  MessageDlg("Por favor, informe a data de entrada e a categoria de entrada da nota para que os itens sejam exibidos!",
             mtInformation, {mbOK});
  // 11.
  TForm& form = Importacao->Formulario();
  Importacao = nullptr;
  form.ShowModal();
  form.Release();
  // 12.
  if (edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

IImportacaoXmlAntiga* TF_Dados_XML::inicializaDePara(const std::string& sXML) {
  return CriaImportacao(FormularioCTe(retornaVersao(sXML, "")), sXML);
}

IImportacaoXmlAntiga* TF_Dados_XML::CriaImportacao(const std::string& Nome, const std::string& Texto) {
  if (!EntradaRegistrada(Nome)) {
    ChamaEntrada(Nome, {});
    return nullptr;
  }
  TForm* form = CriaEntrada(Nome, {.Owner = this, .Modal = false});
  Importacao = dynamic_cast<IImportacaoXmlAntiga*>(form);
  if (!Importacao) {
    if (form) form->Free();
    MessageDlg(std::string(MensagemFuncaoIndisponivel), mtInformation, {mbOK});
    return nullptr;
  }
  TContextoImportacaoXml& c = Importacao->Contexto;
  c.Cte = RGPTIPO->ItemIndex() == 1;
  c.Empresa = codEmpresa;
  c.Chave = c.Cte ? std::string() : Trim(edt_ChaveAcesso->Text());
  c.CNPJDestinatario = [this](const std::string& Valor) { CNPJDestinatario(Valor); };
  c.LimpaChave = [this] { edt_ChaveAcesso->SetText(""); };
  c.MoverXML = [this] { moverXML(); };
  c.Servidor = Servidor;
  c.AtualizaCustoMedio = [empresa = c.Empresa](double Nota) { AtualizaCustoMedioUnitarioAntigo(Nota, empresa); };
  Importacao->CarregaDocumento(Texto);
  Importacao->ExecutaWS();
  return Importacao;
}

void TF_Dados_XML::LiberaImportacao() {
  if (!Importacao) return;
  TForm& form = Importacao->Formulario();
  Importacao = nullptr;
  form.Free();
}

std::string TF_Dados_XML::FormularioNFe(const std::string& Versao) const {
  return Versao == "2.00"   ? PrimeiraGeracao
         : Versao == "3.10" ? SegundaGeracao
         : Versao == "4.00" ? TerceiraGeracao
                            : "";
}

std::string TF_Dados_XML::FormularioCTe(const std::string& Versao) const {
  return Versao == "1.04" ? PrimeiraGeracao : Versao == "3.00" || Versao == "4.00" ? TerceiraGeracao : SegundaGeracao;
}

const std::string& TF_Dados_XML::TextoNaoEncontrada() const { return NaoEncontrada; }

std::string TF_Dados_XML::TextoDuplicidade(const std::string& Documento, const std::string& Data) const {
  return "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: " + Documento +
         "\rData de Entrada: " + Data;
}

TForm* EntradaDadosXml(const TArgumentosChamada& a) {
  if (a.Tipo != "ImportaXML") return NewComponent<TF_Dados_XML>(a.Owner);
  TF_Dados_XML* dialogo = F_Dados_XML ? F_Dados_XML : NewComponent<TF_Dados_XML>(a.Owner);
  dialogo->ImportaXML(a.Owner, a.Empresa);
  return nullptr;
}
