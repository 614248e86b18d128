// The NF-e's printed form (DANFE) from the document server, and the XML divergence report of
// the hidden "&Imprimir Divergencias".
#include "xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "framework/C_Preview.h"

#include "core/bitmap.h"
#include "core/caminhos_edoc.h"
#include "core/lookup_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/session_routines.h"
#include "core/shell_files.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/text.h"
#include "platform/ui/message_box.h"

#include <filesystem>

namespace {

// The PDF of the key into the user's private temporary folder; the reason when it could not
// be had. Private: only this button asks the document server for a DANFE.
std::string BaixaDanfe(const TServidorEDoc& servidor, const std::string& chave, std::filesystem::path& arquivo) {
  const std::string endereco = Trim(servidor.Get(CaminhoEDoc("nfe/imprime/danfe", {{"chave", chave}})).Texto());
  if (endereco.empty()) return "o servidor de documentos não informou o endereço do arquivo";
  // The file's address is another server's: the download carries none of the credentials.
  arquivo = servidor.Baixa(endereco, chave + ".pdf");
  return {};
}

}  // namespace

const TServidorEDoc* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ServidorDocumentos() {
  return F_Nota_Entrada_Novo ? F_Nota_Entrada_Novo->ServidorXML() : nullptr;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnPreviewClick(TObject*) {
  const std::string chave = ApenasDigitos(nChaveAcesso);  // the key names a file
  // The user's own temporary folder: in the shared one a name can be a link someone left.
  std::filesystem::path arquivo = PastaTemporariaPrivada() / (chave + ".pdf");
  // An earlier copy is never opened in place of this one.
  std::error_code erro;
  std::filesystem::remove(arquivo, erro);
  std::string falha;
  const TServidorEDoc* servidor = ServidorDocumentos();
  if (!servidor) {
    falha = "o servidor de documentos não está configurado";
  } else {
    try {
      falha = BaixaDanfe(*servidor, chave, arquivo);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      falha = e.what();
    }
  }
  if (!falha.empty()) {
    std::filesystem::remove(arquivo, erro);
    MessageDlg("Não foi possível obter o DANFE: " + falha, mtError, {mbOK});
    return;
  }
  AbreArquivo(arquivo.string());
}

// ---- the divergence report

namespace {

// The divergence report's own layout helpers (report bands, not screen controls): no other
// screen prints this report.
template <class T>
T* Elemento(TppBand& banda, const char* nome, double left, double top, double width, double height) {
  T* e = banda.Add<T>(nome);
  e->Left = left;
  e->Top = top;
  e->Width = width;
  e->Height = height;
  return e;
}

TppLabel* Rotulo(TppBand& banda, const char* nome, const std::string& texto, double left, double top, double width,
                 int tamanho, TTextAlign alinhamento = TTextAlign::Left) {
  TppLabel* l = Elemento<TppLabel>(banda, nome, left, top, width, tamanho >= 10 ? 5 : 4.5);
  l->Caption = texto;
  l->Alignment = alinhamento;
  l->Font.Size = tamanho;
  return l;
}

void Regua(TppBand& banda, double top) { Elemento<TppLine>(banda, "", 0, top, 197.3, 1); }

struct TColunaDivergencia {
  const char* Titulo;
  const char* Campo;
  double Left, Width;
  bool Quebra;  // wraps and grows the line down
};
// The key's 44 digits whole, the date and time whole; the user and the description wrap.
constexpr TColunaDivergencia kColunas[] = {
    {"Data Importação", "DATA_IMPORTACAO", 0, 30, false},
    {"Usuário", "USUARIO_IMPORTACAO", 31, 17, true},
    {"Cód. Divergencia", "CODIGO_RETORNO_SEFAZ", 49, 26, false},
    {"Descrição Divergencia", "DESCRICAO_SEFAZ", 76, 40, true},
    {"Chave NFe", "CHAVE_NFE", 117, 80.3, false},
};

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DeclaraRelatorioDivergencia() {
  TppReport& r = ppRDivergencia;
  r.Name = "ppRDivergencia";
  r.PrinterSetup.DocumentName = "Divergências da importação do XML";
  r.DataPipeline = &Q_Divergencia;
  r.BeforePrint = [this] { ppRDivergenciaBeforePrint(nullptr); };
  TppBand& cabecalho = r.HeaderBand();
  cabecalho.Height = 36;
  ppImageLogo = Elemento<TppImage>(cabecalho, "ppImageLogo", 0, 0, 42.9, 14.8);
  ppImageLogo->Stretch = true;
  Rotulo(cabecalho, "ppLabelTitulo", "RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA", 45, 8, 152.3,
         10, TTextAlign::Right);
  Regua(cabecalho, 15.5);
  Rotulo(cabecalho, "ppLabelEmpresa", "Empresa:", 0, 17.5, 16, 8);
  TppDBText* empresa = Elemento<TppDBText>(cabecalho, "ppDBTextEmpresa", 17, 17.5, 150, 4.5);
  empresa->DataPipeline = &Q_Divergencia;
  empresa->DataField = "RAZAO_SOCIAL";
  empresa->Font.Size = 8;
  Regua(cabecalho, 23);
  TppBand& detalhe = r.DetailBand();
  detalhe.Height = 4.5;
  for (const TColunaDivergencia& c : kColunas) {
    Rotulo(cabecalho, "", c.Titulo, c.Left, 25, c.Width, 8);
    TppDBText* t = Elemento<TppDBText>(detalhe, "", c.Left, 0, c.Width, 4.5);
    t->DataPipeline = &Q_Divergencia;
    t->DataField = c.Campo;
    t->Font.Size = 8;
    t->WordWrap = t->Stretch = c.Quebra;
  }
  Regua(cabecalho, 31);
  TppBand& rodape = r.FooterBand();
  rodape.Height = 8;
  Regua(rodape, 0);
  Rotulo(rodape, "ppLabelProduto", "recvdesk2", 0, 2, 30, 10);
  ppLabelUsuario = Rotulo(rodape, "ppLabelUsuario", "Usuário: ", 32, 2, 50, 10);
  Rotulo(rodape, "ppLabelEmissao", "Emissão:", 85, 2, 17, 10);
  TppSystemVariable* data = Elemento<TppSystemVariable>(rodape, "ppSystemVariableData", 102, 2, 40, 5);
  data->VarType = TppVarType::PrintDateTime;
  data->Font.Size = 10;
  TppSystemVariable* pagina = Elemento<TppSystemVariable>(rodape, "ppSystemVariablePagina", 150, 2, 47.3, 5);
  pagina->VarType = TppVarType::PageNoDesc;
  pagina->Alignment = TTextAlign::Right;
  pagina->Font.Size = 10;
}

// The logo loads once per form, however often the report prints.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ppRDivergenciaBeforePrint(TObject*) {
  if (ppImageLogo->Visible && ppImageLogo->Tag == 0) {
    ppImageLogo->Tag = 1;
    try {
      if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppImageLogo->LoadFromBytes(logo->Data());
    } catch (const std::exception&) {
      // The report prints without it.
    }
  }
  ppLabelUsuario->Caption = "Usuário: " + UsuarioBanco();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TObject*) {
  Q_Divergencia.Close();
  Q_Divergencia.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_Divergencia.ParamByName("DATA_IMPORTACAO").SetAsDateTime(Date());
  Q_Divergencia.Open();
  ppRDivergencia.DeviceType = TppDeviceType::Screen;
  ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
  preview->Execute(ppRDivergencia);
}
