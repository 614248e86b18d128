#include "xml_import/U_Dados_XML_Novo.h"

#include "xml_import/verificacao_documento.h"

#include "xml_import/documento_xml.h"

#include "core/caminhos_edoc.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/url_encode.h"
#include "platform/os/settings.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

constexpr const char* ChaveRegistro = "Software\\Zentrova\\preferencias\\NotaEntradaImportacaoXML";

// The import forms, by generation.
constexpr const char* PrimeiraGeracao = "TF_Nota_Entrada_DE_PARA_Produtos";
constexpr const char* ImportacaoV2 = "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo";
constexpr const char* ImportacaoV3 = "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo";

const std::string NaoEncontrada =
    "Nota Fiscal não encontrada! \r\n"
    "Por favor, verifique estes passos:\r\n"
    "\r\n"
    "1) Integridade do XML ( Pode estar corrompido).\r\n"
    "2) Está em UTF-8, ISO-8859-1 ou UTF-16, a codificação que o próprio arquivo declara.\r\n"
    "Caso afirmativo siga os seguintes passos:\r\n"
    "1) Descarte o XML enviado pelo fornecedor.\r\n"
    "2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e o Certificado "
    "Digital.\r\n"
    "3) Salve o arquivo como foi baixado, sem convertê-lo.\r\n"
    "4) Importe novamente na pasta do edoc.\r\n"
    "5) Tente novamente.";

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

bool SemExtensao(const std::string& arquivo) { return std::filesystem::path(arquivo).extension().empty(); }

std::string ComExtensaoXml(const std::string& arquivo) { return SemExtensao(arquivo) ? arquivo + ".xml" : arquivo; }

std::string SoDigitos(const std::string& texto) {
  std::string digitos;
  for (char c : texto)
    if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
  return digitos;
}

IXMLNode* Filho(IXMLNode* no, std::string_view nome) { return no ? no->ChildNodes()->FindNode(nome) : nullptr; }

// The CNPJ of an NF-e party (emit, dest), else its CPF.
std::string DocumentoParte(IXMLNode* infNFe, std::string_view parte) {
  IXMLNode* p = Filho(infNFe, parte);
  const std::string cnpj = TextoFilho(p, "CNPJ");
  return cnpj.empty() ? TextoFilho(p, "CPF") : cnpj;
}

IXMLNode* InfNFe(TXMLDocument& documento) {
  IXMLNode* raiz = documento.DocumentElement();
  if (raiz && raiz->LocalName() == "nfeProc") raiz = Filho(raiz, "NFe");
  return Filho(raiz, "infNFe");
}

}  // namespace

TF_Dados_XML_Novo::TF_Dados_XML_Novo(TComponent* AOwner) : TF_Single_Form5(AOwner) {
  using F = TF_Dados_XML_Novo;
  SetName("F_Dados_XML_Novo");
  SetCaption("Dados XML");
  SetWidth(560);
  SetHeight(300);
  SetPosition(poScreenCenter);
  B_Importa = NovoBotao("B_Importa", "&Importa", 0);
  B_Importa->SetHint("Importar arquivo");
  B_Importa->OnClick = Bind(this, &F::B_ImportaClick);
  PosicionaBotao(B_Sair, 1);
  PopupMenu1 = Add<TPopupMenu>(this, "PopupMenu1");
  Importar1 = NovoItem(PopupMenu1, "Importar1", "Importa", "");
  Importar1->OnClick = Bind(this, &F::B_ImportaClick);
  SetPopupMenu(PopupMenu1);

  lblTipoDocumento = Add<TLabel>(this, "lblTipoDocumento", {.Bounds = {12, 52, 110, 16}, .Caption = "Tipo Documento"});
  RGPTIPO = Add<TRadioGroup>(this, "RGPTIPO", {.Bounds = {12, 70, 200, 40}, .Items = {"NFe", "CTe"}, .ItemIndex = 0});
  RGPTIPO->SetColumns(2);
  lblTipoImportacao =
      Add<TLabel>(this, "lblTipoImportacao", {.Bounds = {232, 52, 110, 16}, .Caption = "Tipo Importação"});
  RGTipoImportacao =
      Add<TRadioGroup>(this, "RGTipoImportacao",
                       {.Bounds = {232, 70, 200, 40}, .Enabled = false, .Items = {"Arquivo", "Pasta"}, .ItemIndex = 0});
  RGTipoImportacao->SetColumns(2);
  lblComando = Add<TLabel>(this, "lblComando", {.Bounds = {12, 118, 200, 16}, .Caption = "Chave de Acesso"});
  edt_ChaveAcesso = Add<TEdit>(this, "edt_ChaveAcesso",
                               {.Bounds = {12, 136, 420, 24},
                                .MaxLength = 44,
                                .OnExit = Bind(this, &F::edt_ChaveAcessoExit),
                                .OnKeyDown = Bind(this, &F::edt_ChaveAcessoKeyDown)});
  b_arquivo = Add<TSpeedButton>(this, "b_arquivo",
                                {.Bounds = {436, 136, 26, 24},
                                 .Caption = "...",
                                 .Visible = false,
                                 .Flat = true,
                                 .OnClick = Bind(this, &F::b_arquivoClick)});
  btnImportacaoPasta = Add<TSpeedButton>(this, "btnImportacaoPasta",
                                         {.Bounds = {436, 136, 26, 24},
                                          .Caption = "...",
                                          .Visible = false,
                                          .Flat = true,
                                          .OnClick = Bind(this, &F::btnImportacaoPastaClick)});
  lblChaveAcesso = Add<TLabel>(this, "lblChaveAcesso",
                               {.Bounds = {12, 166, 200, 16}, .Caption = "Chave de Acesso", .Visible = false});
  edtChaveAcesso = Add<TEdit>(this, "edtChaveAcesso",
                              {.Bounds = {12, 184, 420, 24},
                               .Visible = false,
                               .MaxLength = 44,
                               .OnExit = Bind(this, &F::edt_ChaveAcessoExit),
                               .OnKeyDown = Bind(this, &F::edt_ChaveAcessoKeyDown)});
  lblCaminhoBackup =
      Add<TLabel>(this, "lblCaminhoBackup", {.Bounds = {12, 214, 200, 16}, .Caption = "Mover para", .Visible = false});
  edtCaminhoBackup = Add<TEdit>(this, "edtCaminhoBackup",
                                {.Bounds = {12, 232, 420, 24},
                                 .Visible = false,
                                 .MaxLength = 44,
                                 .OnExit = Bind(this, &F::edtCaminhoBackupExit),
                                 .OnKeyDown = Bind(this, &F::edtCaminhoBackupKeyDown)});
  btnCaminhoBackup = Add<TSpeedButton>(this, "btnCaminhoBackup",
                                       {.Bounds = {436, 232, 26, 24},
                                        .Caption = "...",
                                        .Visible = false,
                                        .Flat = true,
                                        .OnClick = Bind(this, &F::btnCaminhoBackupClick)});
  // The radio groups' clicks only once the controls they change exist.
  RGPTIPO->OnClick = Bind(this, &F::rdgTipoDocumentoClick);
  RGTipoImportacao->OnClick = Bind(this, &F::RGTipoImportacaoClick);
  OpenDialog1 = Add<TOpenDialog>(this, "OpenDialog1");
  OpenDialog1->SetFilter("xml|*.xml");
  SelecionaPasta = Add<TOpenDialog>(this, "SelecionaPasta");
  SelecionaPasta->SetTitle("Selecione uma pasta");
  SelecionaPasta->Options = {ofPickFolder};
  OnKeyDown = Bind(this, &F::FormKeyDown);

  Q_ParametrosEDoc.DatabaseName = "Data_Base";
  Q_ParametrosEDoc.SQL.SetText(
      "SELECT /*PRG #1753*/ P.XML_USUARIO, P.XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,\n"
      "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, NORVA.SO_NUMERO(E.CGC) CNPJ,\n"
      "       P.IDENTIFICACAO_AMBIENTE_NFE\n"
      "  FROM NORVA_NFE.PARAMETROS P\n"
      "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
  Q_ConsultaNota.DatabaseName = "Data_Base";
  Q_ConsultaNota.SQL.SetText(
      "SELECT /*PRG #1753*/ * FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CHAVE_ACESSO_NFE = :CHAVE_ACESSO");
  Q_CNPJDestinatario.DatabaseName = "Data_Base";
  Q_CNPJDestinatario.SQL.SetText(
      "SELECT /*PRG #1753*/ CGC FROM NORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  DialogoDadosXml = this;
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() {
  if (DialogoDadosXml == this) DialogoDadosXml = nullptr;
}

void TF_Dados_XML_Novo::FormCreate(TObject* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  edt_ChaveAcesso->SetText("");
  edtChaveAcesso->SetText("");
  edtCaminhoBackup->SetText("");
}

void TF_Dados_XML_Novo::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  if (edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
  vAtivaModoDesenvolvedor = false;
}

void TF_Dados_XML_Novo::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (Key != 'M' || !Shift.Contains(ssCtrl) || !Shift.Contains(ssShift) || Shift.Contains(ssAlt)) return;
  vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
  SetCaption(vAtivaModoDesenvolvedor ? "Dados XML - Modo Desenvolvedor Ativado" : "Dados XML");
}

void TF_Dados_XML_Novo::ImportaXML(TObject*, int CodigoEmpresa) {
  // 1.
  Q_ParametrosEDoc.Close();
  Q_ParametrosEDoc.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_ParametrosEDoc.Open();
  codEmpresa = CodigoEmpresa;
  // 2.
  if (const auto faltando = ConfiguracoesFaltando(Q_ParametrosEDoc, "XML_", TFaltaConfiguracao::Nula);
      !faltando.empty())
    throw Exception(faltando.front());
  // 3.
  delimitador = Q_ParametrosEDoc.FieldByName("EDOC_DELIMITADOR").AsString();
  ambiente_ = Q_ParametrosEDoc.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsString();
  // 4.
  // 5. The credentials leave only in the request's authentication header.
  TConfiguracaoEDoc c = ConfiguracaoEDoc(Q_ParametrosEDoc, "XML_");
  c.AutenticacaoBasica = true;
  Servidor.emplace(std::move(c));
  // 6.
  if (FNotaEntradaNovo) {
    RGPTIPO->SetItemIndex(1);
    RGPTIPO->SetEnabled(false);
  } else {
    RGPTIPO->SetItemIndex(0);
  }
  // 7.
  ShowModal();
}

// Choice of document and import type ---------------------------------------------------------

void TF_Dados_XML_Novo::MostraControlesPasta(bool Mostra) {
  for (TControl* c : std::initializer_list<TControl*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup,
                                                      edtCaminhoBackup, btnCaminhoBackup, btnImportacaoPasta})
    c->SetVisible(Mostra);
  if (Mostra) {
    edt_ChaveAcesso->SetText(carregarRegistro("caminho"));
    edtCaminhoBackup->SetText(carregarRegistro("caminhoBackup"));
  } else {
    edt_ChaveAcesso->SetText("");
  }
  edtChaveAcesso->SetText("");
}

void TF_Dados_XML_Novo::rdgTipoDocumentoClick(TObject*) {
  if (!Cte()) {
    lblComando->SetCaption("Chave de Acesso");
    b_arquivo->SetVisible(false);
    RGTipoImportacao->SetEnabled(false);
    MostraControlesPasta(false);
    return;
  }
  lblComando->SetCaption("Arquivo XML");
  RGTipoImportacao->SetEnabled(true);
  b_arquivo->SetVisible(!Pasta());
  MostraControlesPasta(Pasta());
}

void TF_Dados_XML_Novo::RGTipoImportacaoClick(TObject*) {
  if (Pasta()) {
    lblComando->SetCaption("Caminho");
    b_arquivo->SetVisible(false);
    MostraControlesPasta(true);
    return;
  }
  lblComando->SetCaption("Arquivo XML");
  b_arquivo->SetVisible(true);
  MostraControlesPasta(false);
}

// Pickers and remembered folders -------------------------------------------------------------

void TF_Dados_XML_Novo::b_arquivoClick(TObject*) {
  if (!OpenDialog1->Execute() || Pasta()) return;
  edt_ChaveAcesso->SetText(ComExtensaoXml(OpenDialog1->FileName()));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(TObject*) {
  SelecionaPasta->SetInitialDir(carregarRegistro("caminho"));
  if (!SelecionaPasta->Execute()) return;
  edt_ChaveAcesso->SetText(SelecionaPasta->FileName());
  salvarRegistro(SelecionaPasta->FileName(), "caminho");
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(TObject*) {
  SelecionaPasta->SetInitialDir(carregarRegistro("caminhoBackup"));
  if (!SelecionaPasta->Execute()) return;
  edtCaminhoBackup->SetText(SelecionaPasta->FileName());
  salvarRegistro(SelecionaPasta->FileName(), "caminhoBackup");
}

void TF_Dados_XML_Novo::edt_ChaveAcessoExit(TObject*) {
  if (edt_ChaveAcesso->Text().empty() || !Cte()) return;
  if (!Pasta()) edt_ChaveAcesso->SetText(ComExtensaoXml(edt_ChaveAcesso->Text()));
  salvarRegistro(edt_ChaveAcesso->Text(), "caminho");
}

void TF_Dados_XML_Novo::edt_ChaveAcessoKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_arquivo->Visible()) b_arquivoClick(b_arquivo);
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(TObject*) {
  if (edtCaminhoBackup->Text().empty() || !Cte()) return;
  salvarRegistro(edtCaminhoBackup->Text(), "caminhoBackup");
}

void TF_Dados_XML_Novo::edtCaminhoBackupKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && btnCaminhoBackup->Visible()) btnCaminhoBackupClick(btnCaminhoBackup);
}

void TF_Dados_XML_Novo::salvarRegistro(const std::string& dir, const std::string& campo) {
  os::TUserSettings().WriteString(ChaveRegistro, campo, dir);
}

std::string TF_Dados_XML_Novo::carregarRegistro(const std::string& campo) {
  try {
    return os::TUserSettings().ReadString(ChaveRegistro, campo, "");
  } catch (const std::exception&) {
    return "";
  }
}

// The import ---------------------------------------------------------------------------------

bool TF_Dados_XML_Novo::ConfereComando() {
  // 1.
  if (Trim(edt_ChaveAcesso->Text()).empty()) {
    MessageDlg(!Cte()    ? "É necessário informar uma chave de acesso! Por favor Verifique!"
               : Pasta() ? "É necessário informar o caminho! Por favor Verifique!"
                         : "É necessário informar um arquivo XML CTe válido! Por favor Verifique!",
               mtWarning, {mbOK});
    return false;
  }
  auto recusa = [](TEdit* edit, const char* texto, TMsgDlgType tipo = mtWarning) {
    MessageDlg(texto, tipo, {mbOK});
    if (edit->CanFocus()) edit->SetFocus();
    return false;
  };
  if (Cte() && Pasta()) {
    // 2.
    if (Trim(edtCaminhoBackup->Text()).empty())
      return recusa(edtCaminhoBackup, "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!");
    if (Trim(edtChaveAcesso->Text()).empty())
      return recusa(edtChaveAcesso, "É necessário informar a chave a ser localizada! Por favor Verifique!");
    if (edtChaveAcesso->Text().size() != 44)
      return recusa(edtChaveAcesso, "Informe uma chave válida! Por favor Verifique!");
  } else if (Cte()) {
    // 3.
    edt_ChaveAcesso->SetText(ComExtensaoXml(edt_ChaveAcesso->Text()));
    if (!std::filesystem::is_regular_file(edt_ChaveAcesso->Text()))
      return recusa(edt_ChaveAcesso, "Arquivo Inexistente !", mtError);
  } else if (!vAtivaModoDesenvolvedor) {
    // The key goes into the server's URL: only an access key is sent.
    const std::string chave = edt_ChaveAcesso->Text();
    if (chave.size() != 44 || SoDigitos(chave) != chave)
      return recusa(edt_ChaveAcesso, "Informe uma chave válida! Por favor Verifique!");
  }
  return true;
}

std::string TF_Dados_XML_Novo::LeNFe(const std::string& Chave, std::string& Formulario) {
  std::string texto = vAtivaModoDesenvolvedor ? LeArquivoTexto(ComExtensaoXml(Chave)) : BuscaNFe(Chave);
  // An empty answer of the server is its having no XML for the key, not an empty file.
  if (!vAtivaModoDesenvolvedor && Trim(texto).empty())
    throw Exception("O servidor de XML não possui o XML da chave " + Trim(Chave) + ".");
  VerificaTamanhoDocumento(texto);
  texto = StringReplace(texto, "|", "");
  verificarRetornoServidor(texto);
  Formulario = FormularioNFe(retornaVersao("", texto));
  if (Formulario.empty()) {
    MessageDlg("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!", mtWarning,
               {mbOK});
    Abort();
  }
  return texto;
}

std::string TF_Dados_XML_Novo::LeArquivoCTe() {
  try {
    return LeArquivoTexto(edt_ChaveAcesso->Text());
  } catch (const Exception& e) {
    Application->MessageBox(e.what(), "Erro ao Recuperar XML do Cte! ", MB_ICONERROR | MB_OK);
    Abort();
  }
}

bool TF_Dados_XML_Novo::LocalizaArquivoPasta() {
  // The last match wins: in name order when PastaPorNome, else as the folder lists them.
  const std::string procurada = edtChaveAcesso->Text();
  std::vector<std::filesystem::path> achados;
  std::error_code erro;
  for (const auto& entrada : std::filesystem::directory_iterator(Trim(edt_ChaveAcesso->Text()), erro)) {
    const std::string nome = entrada.path().filename().string();
    if (LowerCase(entrada.path().extension().string()) != ".xml") continue;
    if (nome.find(procurada) == std::string::npos || !entrada.is_regular_file()) continue;
    achados.push_back(entrada.path());
  }
  if (achados.empty()) {
    MessageDlg("Arquivo xml não encontrado!", mtWarning, {mbOK});
    return false;
  }
  const std::filesystem::path arquivo =
      PastaPorNome ? *std::max_element(achados.begin(), achados.end()) : achados.back();
  sXML = LeArquivoTexto(arquivo.string());
  std::filesystem::create_directories(edtCaminhoBackup->Text());
  CaminhoChaveAcesso = Trim(edt_ChaveAcesso->Text());
  CaminhoChaveAcessoBackup = edtCaminhoBackup->Text();
  R = arquivo.filename().string();
  return true;
}

std::string TF_Dados_XML_Novo::FormularioNFe(const std::string& Versao) const {
  return Versao == "2.00" ? PrimeiraGeracao : Versao == "3.10" ? ImportacaoV2 : Versao == "4.00" ? ImportacaoV3 : "";
}

std::string TF_Dados_XML_Novo::FormularioCTe(const std::string& Versao) const {
  return Versao == "1.04" ? PrimeiraGeracao : Versao == "4.00" || Versao == "3.00" ? ImportacaoV3 : ImportacaoV2;
}

void TF_Dados_XML_Novo::B_ImportaClick(TObject*) {
  // 1.-3.
  if (!ConfereComando()) return;
  // 4.
  if (!Cte()) {
    const std::string chave = edt_ChaveAcesso->Text();
    std::string texto, formulario;
    try {
      texto = LeNFe(chave, formulario);
    } catch (const Exception& e) {
      Application->MessageBox(e.what(), "Erro ao importar XML", MB_ICONERROR | MB_OK);
      Abort();
    }
    // 5.-7.
    if (!ConfereNFe(Trim(chave), texto)) return;
    // 8.
    AbreImportacao(formulario, "NFE", Trim(chave), texto);
  } else if (!Pasta()) {
    inicializaDePara(LeArquivoCTe(), "CTE");
  } else {
    if (!LocalizaArquivoPasta()) return;
    inicializaDePara(sXML, "CTE");
  }
  if (edt_ChaveAcesso->CanFocus()) edt_ChaveAcesso->SetFocus();
}

std::string TF_Dados_XML_Novo::BuscaNFe(const std::string& Chave) {
  if (!Servidor) throw Exception("Atenção! Host não configurado!");
  const TConfiguracaoEDoc& c = Servidor->Configuracao();
  return Servidor->Get(CaminhoEDoc("nfe/xml/grupo", {{"chave", Chave}, {"grupo", c.Grupo}, {"cnpj", c.Cnpj}})).Texto();
}

void TF_Dados_XML_Novo::verificarRetornoServidor(const std::string& Texto) {
  const TRespostaEDoc resposta(Texto, delimitador);
  if (!resposta.Excecao()) return;
  if (resposta.Menciona("ESPDMANNFEHANDLENOTFOUNDEXCEPTION")) {
    MessageDlg(TextoNaoEncontrada(), mtWarning, {mbOK});
    throw Exception(TextoNaoEncontrada());
  }
  // The first two fields of the answer are its kind and code.
  throw Exception(resposta.TextoApos(2));
}

std::string TF_Dados_XML_Novo::retornaVersao(const std::string& sfile, const std::string& retorno) {
  if (Cte()) {
    TXMLDocument documento;
    documento.LoadFromXML(sfile);
    IXMLNode* raiz = documento.DocumentElement();
    return raiz ? raiz->GetAttribute("versao") : std::string();
  }
  if (retorno.find("versao=\"2.00\"") != std::string::npos) return "2.00";
  std::string versao;
  if (retorno.find("versao=\"3.10\"") != std::string::npos) versao = "3.10";
  if (retorno.find("versao=\"4.00\"") != std::string::npos) versao = "4.00";
  return versao;
}

void TF_Dados_XML_Novo::inicializaDePara(const std::string& Texto, const std::string& sEspecie) {
  const std::string versao = retornaVersao(Texto, "");
  const std::string formulario = FormularioCTe(versao);
  TXMLDocument documento;
  documento.LoadFromXML(Texto);
  IXMLNode* raiz = documento.DocumentElement();
  if (raiz && raiz->LocalName() == "cteProc") raiz = Filho(raiz, "CTe");
  IXMLNode* infCte = Filho(raiz, "infCte");
  const std::string chave = ChaveCTe(infCte ? infCte->GetAttribute("Id") : std::string());
  // A CT-e imported twice would double its stock and payables.
  if (!ConfereDuplicidade(chave)) return;
  AbreImportacao(formulario, sEspecie, chave, Texto);
}

bool TF_Dados_XML_Novo::ConfereDuplicidade(const std::string& Chave) {
  Q_ConsultaNota.Close();
  Q_ConsultaNota.ParamByName("CODIGO_EMPRESA").SetAsFloat(codEmpresa);
  Q_ConsultaNota.ParamByName("CHAVE_ACESSO").SetAsString(Chave);
  Q_ConsultaNota.Open();
  if (Q_ConsultaNota.IsEmpty()) return true;
  MessageDlg(TextoDuplicidade(Q_ConsultaNota.FieldByName("NOTA_ENTRADA").AsString(),
                              Q_ConsultaNota.FieldByName("DATA_ENTRADA").AsString()),
             mtError, {mbOK});
  return false;
}

const std::string& TF_Dados_XML_Novo::TextoNaoEncontrada() const { return NaoEncontrada; }

std::string TF_Dados_XML_Novo::TextoDuplicidade(const std::string& Documento, const std::string& Data) const {
  return "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\nDocumento: " + Documento +
         "\r\nData de Entrada: " + Data;
}

std::string TF_Dados_XML_Novo::CnpjEmpresa() {
  Q_CNPJDestinatario.Close();
  Q_CNPJDestinatario.ParamByName("CODIGO_EMPRESA").SetAsFloat(codEmpresa);
  Q_CNPJDestinatario.Open();
  return SoDigitos(Q_CNPJDestinatario.FieldByName("CGC").AsString());
}

bool TF_Dados_XML_Novo::ConfereNFe(const std::string& Chave, const std::string& Documento) {
  // 5.
  if (!ConfereDuplicidade(Chave)) return false;
  TXMLDocument documento;
  documento.LoadFromXML(Documento);
  IXMLNode* infNFe = InfNFe(documento);
  // 6. EMPRESA.CGC is stored formatted: digits are compared.
  const std::string empresa = CnpjEmpresa();
  if (!ConfereDestinatario(DocumentoParte(infNFe, "dest"), empresa)) return false;
  // 7.
  double fornecedor = 0;
  return ConfereFornecedor(DocumentoParte(infNFe, "emit"), fornecedor);
}

bool TF_Dados_XML_Novo::ConfereDestinatario(const std::string& Destinatario, const std::string& Empresa) {
  if (ambiente_ != "1" || Empresa == SoDigitos(Destinatario)) return true;
  Application->MessageBox("CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro",
                          MB_ICONERROR | MB_OK);
  return false;
}

bool TF_Dados_XML_Novo::ConfereFornecedor(const std::string& Emitente, double& Codigo) {
  TQuery fornecedor("Q_Fornecedor");
  fornecedor.DatabaseName = "Data_Base";
  fornecedor.SQL.SetText(
      "SELECT /*PRG #1753*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, E.UF\n"
      "  FROM NORVA_MAT.FORNECEDOR F, NORVA_VEN.ENTIDADE E\n"
      " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE AND E.CPF_CNPJ = :CGC\n"
      " ORDER BY F.CODIGO_FORNECEDOR");
  fornecedor.ParamByName("CGC").SetAsString(Emitente);
  fornecedor.Open();
  if (fornecedor.IsEmpty()) {
    Application->MessageBox("Fornecedor não cadastrado", "Importação XML", MB_ICONINFORMATION | MB_OK);
    return false;
  }
  Codigo = fornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat();
  return true;
}

void TF_Dados_XML_Novo::AbreImportacao(const std::string& Formulario, const std::string& Especie,
                                       const std::string& Chave, const std::string& Documento) {
  ChamaEntrada(Formulario, {.Owner = this,
                            .Empresa = codEmpresa,
                            .ChaveNota = Chave,
                            .Tipo = Especie,
                            .Documento = Documento,
                            .Modal = true});
}

void TF_Dados_XML_Novo::moverXML() {
  if (!Cte() || !Pasta() || R.empty()) return;
  const std::filesystem::path origem = std::filesystem::path(CaminhoChaveAcesso) / R;
  if (!std::filesystem::exists(origem)) return;
  {
    std::ofstream saida(std::filesystem::path(CaminhoChaveAcessoBackup) / R, std::ios::binary);
    saida.write(sXML.data(), static_cast<std::streamsize>(sXML.size()));
    if (!saida) throw Exception("Não foi possível gravar o arquivo \"" + (CaminhoChaveAcessoBackup + "/" + R) + "\".");
  }
  std::filesystem::remove(origem);
}

std::string TF_Dados_XML_Novo::retiraCaracteres(const std::string& retorno) {
  static const std::pair<const char*, const char*> trocas[] = {
      {"Á", "A"},  {"À", "A"},  {"Â", "A"}, {"Ä", "A"},  {"Ã", "A"},  {"É", "E"}, {"È", "E"},     {"Ê", "E"},
      {"Ë", "E"},  {"Í", "I"},  {"Ì", "I"}, {"Î", "I"},  {"Ï", "I"},  {"Ó", "O"}, {"Ò", "O"},     {"Ô", "O"},
      {"Ö", "O"},  {"Õ", "O"},  {"Ú", "U"}, {"Ù", "U"},  {"Û", "U"},  {"Ü", "U"}, {"á", "a"},     {"à", "a"},
      {"â", "a"},  {"ä", "a"},  {"ã", "a"}, {"é", "e"},  {"è", "e"},  {"ê", "e"}, {"ë", "e"},     {"í", "i"},
      {"ì", "i"},  {"î", "i"},  {"ï", "i"}, {"ó", "o"},  {"ò", "o"},  {"ô", "o"}, {"ö", "o"},     {"õ", "o"},
      {"ú", "u"},  {"ù", "u"},  {"û", "u"}, {"ü", "u"},  {"Ç", "C"},  {"ç", "c"}, {"ý", "y"},     {"Ý", "Y"},
      {"%", "e"},  {"$", "s"},  {"&", "e"}, {"#", "e"},  {"@", "a"},  {"°", ""},  {"º", ""},      {"ª", ""},
      {"^", ""},   {"~", ""},   {"´", ""},  {"`", ""},   {"Å", "A"},  {"Æ", "A"}, {"Ð", "D"},     {"Ø", "O"},
      {"Þ", "P"},  {"ß", "B"},  {"ð", "O"}, {"ø", "O"},  {"ÿ", "y"},  {"þ", "P"}, {"Ã‡Ãƒ", "CA"}, {"*", ""},
      {"A‡", "C"}, {"i»¿", ""}, {"¿", ""},  {"A§", "C"}, {"A£", "a"}, {"‡", ""},  {"A£o", "ao"},  {"A©", "e"},
      {"§", ""},   {"£", ""},   {"©", ""},
  };
  std::string texto = retorno;
  for (const auto& [de, para] : trocas) texto = StringReplace(texto, de, para);
  return Trim(texto);
}

TForm* CriaDadosXml(const TArgumentosChamada& a) { return NewComponent<TF_Dados_XML_Novo>(a.Owner); }
