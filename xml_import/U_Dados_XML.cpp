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

std::string ComExtensaoXml(const std::string& arquivo) {
  return std::filesystem::path(arquivo).extension().empty() ? arquivo + ".xml" : arquivo;
}

// A file of the clerk's: a folder, an empty file or one past the size cap is refused before
// anything reads it as XML.
std::string LeArquivoTexto(const std::string& caminho) {
  std::error_code erro;
  if (std::filesystem::is_directory(caminho, erro))
    throw Exception("\"" + caminho + "\" é uma pasta, não um arquivo XML.");
  const auto tamanho = std::filesystem::file_size(caminho, erro);
  if (!erro && tamanho > TamanhoMaximoDocumento())
    VerificaTamanhoDocumento(std::string(TamanhoMaximoDocumento() + 1, 'x'));
  std::ifstream in(caminho, std::ios::binary);
  if (!in) throw Exception("Não foi possível abrir o arquivo \"" + caminho + "\".");
  std::ostringstream texto;
  texto << in.rdbuf();
  VerificaTamanhoDocumento(texto.str());
  return texto.str();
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
  const bool cte = RGPTIPO->ItemIndex() == 1;
  const bool pasta = cte && RGTipoImportacao->ItemIndex() == 1;
  const std::string comando = Trim(edt_ChaveAcesso->Text());
  auto recusa = [](TEdit* edit, const char* texto, TMsgDlgType tipo = mtWarning) {
    MessageDlg(texto, tipo, {mbOK});
    if (edit->CanFocus()) edit->SetFocus();
  };
  // 1.
  if (comando.empty()) {
    MessageDlg(!cte    ? "É necessário informar uma chave de acesso! Por favor Verifique!"
               : pasta ? "É necessário informar o caminho! Por favor Verifique!"
                       : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!",
               mtWarning, {mbOK});
    return;
  }
  if (pasta) {
    // 2.
    if (Trim(edtCaminhoBackup->Text()).empty())
      return recusa(edtCaminhoBackup, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
    if (Trim(edtChaveAcesso->Text()).empty())
      return recusa(edtChaveAcesso, "É necessário informar a chave a ser localizada! Por favor Verifique!");
    if (edtChaveAcesso->Text().size() != 44)
      return recusa(edtChaveAcesso, "Informe uma chave válida! Por favor Verifique!");
  } else if (cte) {
    // 3.
    edt_ChaveAcesso->SetText(ComExtensaoXml(edt_ChaveAcesso->Text()));
    if (!std::filesystem::is_regular_file(edt_ChaveAcesso->Text()))
      return recusa(edt_ChaveAcesso, "Arquivo Inexistente !", mtError);
  } else if (!vAtivaModoDesenvolvedor) {
    // The key goes into the server's address: only an access key is sent.
    const std::string chave = edt_ChaveAcesso->Text();
    if (chave.size() != 44 || SoDigitos(chave) != chave)
      return recusa(edt_ChaveAcesso, "Informe uma chave válida! Por favor Verifique!");
  }

  // 4.
  LiberaImportacao();
  FCNPJDestinatario.clear();
  std::string chave;
  if (pasta) {
    // The last match in name order wins.
    const std::string procurada = edtChaveAcesso->Text();
    std::vector<std::filesystem::path> achados;
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(comando, erro)) {
      const std::string nome = entrada.path().filename().string();
      if (LowerCase(entrada.path().extension().string()) != ".xml") continue;
      if (nome.find(procurada) == std::string::npos || !entrada.is_regular_file()) continue;
      achados.push_back(entrada.path());
    }
    if (achados.empty()) {
      MessageDlg("Arquivo xml não encontrado!", mtWarning, {mbOK});
      return;
    }
    const std::filesystem::path arquivo = *std::max_element(achados.begin(), achados.end());
    sXML = LeArquivoTexto(arquivo.string());
    std::filesystem::create_directories(edtCaminhoBackup->Text());
    CaminhoChaveAcesso = comando;
    CaminhoChaveAcessoBackup = edtCaminhoBackup->Text();
    R = arquivo.filename().string();
    try {
      inicializaDePara(sXML);
    } catch (...) {
      LiberaImportacao();
      throw;
    }
    chave = ChaveDoCTe(sXML);
  } else if (cte) {
    try {
      const std::string texto = LeArquivoTexto(edt_ChaveAcesso->Text());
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
      std::string texto = vAtivaModoDesenvolvedor ? LeArquivoTexto(ComExtensaoXml(chave)) : BuscaNFe(chave);
      VerificaTamanhoDocumento(texto);
      texto = StringReplace(texto, "|", "");
      verificaExcecaoManager(texto);
      const std::string versao = retornaVersao("", texto);
      const char* formulario = versao == "2.00"   ? PrimeiraGeracao
                               : versao == "3.10" ? SegundaGeracao
                               : versao == "4.00" ? TerceiraGeracao
                                                  : nullptr;
      if (!formulario) {
        MessageDlg("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!",
                   mtWarning, {mbOK});
        Abort();
      }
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
    // 7. Production only; the company's CGC is stored formatted: digits are compared.
    if (Q_ParametrosEDoc.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsString() == "1" &&
        SoDigitos(FCNPJDestinatario) != empresa) {
      LiberaImportacao();
      Application->MessageBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro",
                              MB_ICONERROR | MB_OK);
      return;
    }
    // 8.
    TQuery fornecedor("Q_Fornecedor");
    fornecedor.DatabaseName = "Data_Base";
    fornecedor.SQL.SetText(
        "SELECT /*PRG #1753*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL\n"
        "  FROM NORVA_MAT.FORNECEDOR F JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
        " WHERE E.CPF_CNPJ = :CNPJ\n"
        " ORDER BY F.CODIGO_FORNECEDOR");
    fornecedor.ParamByName("CNPJ").SetAsString(Importacao->Emitente());
    fornecedor.Open();
    if (fornecedor.IsEmpty()) {
      LiberaImportacao();
      Application->MessageBox("Fornecedor não cadastrado", "Importação XML", MB_ICONINFORMATION | MB_OK);
      return;
    }
    Importacao->DefineFornecedor(fornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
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
  const std::string versao = retornaVersao(sXML, "");
  const char* formulario = versao == "1.04"                     ? PrimeiraGeracao
                           : versao == "3.00" || versao == "4.00" ? TerceiraGeracao
                                                                  : SegundaGeracao;
  return CriaImportacao(formulario, sXML);
}

IImportacaoXmlAntiga* TF_Dados_XML::CriaImportacao(const char* Nome, const std::string& Texto) {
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
  c.ServerURL = ServerURL;
  c.ServidorDocumentos = IdHTTP1;
  c.AtualizaCustoMedio = &AtualizaCustoMedioUnitario;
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

std::string TF_Dados_XML::BuscaNFe(const std::string& Chave) {
  THttpRequest pedido = IdHTTP1;
  pedido.Method = "GET";
  pedido.Url = ServerURL + "/ManagerAPIWeb/nfe/xml?ChaveNota=" + UrlEncode(Chave) + "&encode=true&grupo=" +
               UrlEncode(Q_ParametrosEDoc.FieldByName("XML_GRUPO").AsString()) +
               "&cnpj=" + UrlEncode(Q_ParametrosEDoc.FieldByName("CNPJ").AsString());
  const THttpResponse resposta = THttpClient().Send(pedido);
  // An error answer carries the server's exception in its body.
  if (!resposta.IsSuccess() && UpperCase(resposta.Body).find("EXCEPTION") == std::string::npos)
    throw ENetError("HTTP " + std::to_string(resposta.StatusCode) + " " + resposta.ReasonPhrase, resposta.StatusCode);
  return resposta.Body;
}

void TF_Dados_XML::verificaExcecaoManager(const std::string& Texto) {
  const std::string maiusculo = UpperCase(Texto);
  if (maiusculo.find("EXCEPTION") == std::string::npos) return;
  if (maiusculo.find("ESPDMANNFEHANDLENOTFOUNDEXCEPTION") != std::string::npos) {
    MessageDlg(NaoEncontrada, mtWarning, {mbOK});
    throw Exception(NaoEncontrada);
  }
  // The first two fields of the answer are its kind and code.
  std::string resto = Texto;
  for (int i = 0; i < 2; ++i) {
    const auto pos = delimitador.empty() ? std::string::npos : resto.find(delimitador);
    if (pos != std::string::npos) resto.erase(0, pos + 1);
  }
  throw Exception(resto);
}

bool TF_Dados_XML::ConfereDuplicidade(const std::string& Chave) {
  Q_ConsultaNota.Close();
  Q_ConsultaNota.ParamByName("CODIGO_EMPRESA").SetAsFloat(codEmpresa);
  Q_ConsultaNota.ParamByName("CHAVE_ACESSO").SetAsString(Chave);
  Q_ConsultaNota.Open();
  if (Q_ConsultaNota.IsEmpty()) return true;
  MessageDlg("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: " +
                 Q_ConsultaNota.FieldByName("NOTA_ENTRADA").AsString() + "\r" +
                 "Data de Entrada: " + Q_ConsultaNota.FieldByName("DATA_ENTRADA").AsString(),
             mtError, {mbOK});
  return false;
}

std::string TF_Dados_XML::CnpjEmpresa() {
  Q_CNPJDestinatario.Close();
  Q_CNPJDestinatario.ParamByName("CODIGO_EMPRESA").SetAsFloat(codEmpresa);
  Q_CNPJDestinatario.Open();
  return SoDigitos(Q_CNPJDestinatario.FieldByName("CGC").AsString());
}

TForm* EntradaDadosXml(const TArgumentosChamada& a) {
  if (a.Tipo != "ImportaXML") return NewComponent<TF_Dados_XML>(a.Owner);
  TF_Dados_XML* dialogo = F_Dados_XML ? F_Dados_XML : NewComponent<TF_Dados_XML>(a.Owner);
  dialogo->ImportaXML(a.Owner, a.Empresa);
  return nullptr;
}
