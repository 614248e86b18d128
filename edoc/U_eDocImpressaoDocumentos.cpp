/*
 * Previews or prints the papers that belong to the selected CT-es: contracts and declarations made
 * from stored models, plus the freight letters and fuel orders that the manager form prints
 * itself. ppQ_Reports finds the papers available, FormShow turns them into check boxes, and
 * B_VisualizaClick walks the rows of the ticked kinds. For each model row the CT-e goes under key
 * 17, the model's own queries are built into fontes_, and the paper is made either by the report
 * engine or by merging an office document. Both routes read the current row of ppQ_Reports, so
 * nothing they call may move its cursor. Merged files are tracked in DocOpenOffice until
 * FechaAplicativos deletes them.
 */
#include "edoc/U_eDocImpressaoDocumentos.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "edoc/U_eDoc.h"
#include "edoc/documento_office.h"
#include "edoc/formularios_papel.h"
#include "framework/C_Preview.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/office/errors.h"
#include "platform/os/process.h"
#include "platform/report/report_devices.h"
#include "platform/report/report_template.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

constexpr const char* kTituloAdvertencia = ".:: Advertência ::.";

// The models the session's user may use: one of the user's document groups owns the model's
// folder.
#define RECV_ACESSO_MODELO                                                                                 \
  "       AND EXISTS (SELECT 1 FROM NORVA.GRUPO_DOCUMENTO_PASTA PASTA, NORVA.GRUPO_DOCUMENTO_USUARIO GU\n" \
  "                    WHERE PASTA.ID_GRUPO_DOCUMENTO_PASTA = M.ID_GRUPO_DOCUMENTO_PASTA\n"                \
  "                      AND GU.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO AND GU.USUARIO = TRIM(USER))\n"
// The subcontracted carrier is none of the firm's own companies (the company's CNPJ is kept
// formatted, the entity's as digits: both compared as digits).
#define RECV_SUBCONTRATADO_DE_FORA                                                                                \
  "       AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.ENTIDADE E, NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.EMPRESA EM\n" \
  "                        WHERE E.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND T.ID_ENTIDADE = E.ID_ENTIDADE\n" \
  "                          AND NORVA.SO_NUMERO(EM.CGC) = NORVA.SO_NUMERO(E.CPF_CNPJ))\n"
// A model paper's file: the model's file name with the CT-e's id before its extension, so
// every CT-e has its own file of the model's kind.
#define RECV_ARQUIVO_PAPEL                                                                             \
  "CASE WHEN M.NOME_ARQUIVO LIKE '%.%'\n"                                                              \
  "            THEN REGEXP_REPLACE(M.NOME_ARQUIVO, '^(.*)(\\.[^.]*)$', '\\1-' || C.ID_CTE || '\\2')\n" \
  "            ELSE M.NOME_ARQUIVO || '-' || C.ID_CTE END"
// Key 16 holds the selected CT-es and is only read here, so it must be filled before FormShow
// opens the query.
#define RECV_CTE_SELECIONADO " WHERE C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = 16)\n"

// One row per paper and CT-e, with TIPO telling the four kinds apart. The file name gets the
// CT-e's id: 'contrato.docx' for CT-e 51 becomes 'contrato-51.docx', and a name without a dot
// becomes 'contrato-51'. In the declarations, a TOMADOR_PAPEL outside 0 to 4 makes the CASE null,
// so no declaration is found. Freight letters and fuel orders have no model, hence their 0 and
// NULL columns. The final ORDER BY goes by position: CT-e first, then kind.
constexpr const char* kSqlReports =
    // Contract: a CT-e of a subcontracted trip, in the company's contract model.
    "SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, " RECV_ARQUIVO_PAPEL
    " NOME_ARQUIVO, M.MODELO,\n"
    "       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_CTE NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_VEN.PARAMETROS P, NORVA.MODELO_DOCUMENTO M\n" RECV_CTE_SELECIONADO
    "   AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.CTE_VIAGEM V\n"
    "                WHERE VP.ID_CTE = C.ID_CTE AND V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM\n"
    "                  AND NVL(V.SUBCONTRATACAO, 0) = 1)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n" RECV_ACESSO_MODELO RECV_SUBCONTRATADO_DE_FORA
    "UNION ALL\n"
    // Declarations: each model the CT-e's company keeps for the entity taking the service.
    "SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, " RECV_ARQUIVO_PAPEL
    " NOME_ARQUIVO, M.MODELO,\n"
    "       M.TIPO TIPO_DOCUMENTO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_CTE NUMERO_DOCUMENTO\n"
    "  FROM NORVA_FIS.CTE C, NORVA_VEN.DOCUMENTOS_TRANSPORTADORA D, NORVA.MODELO_DOCUMENTO M\n" RECV_CTE_SELECIONADO
    "   AND D.CODIGO_EMPRESA = C.CODIGO_EMPRESA AND M.ID_MODELO_DOCUMENTO = D.ID_MODELO_DOCUMENTO\n"
    "   AND D.ID_ENTIDADE = CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE WHEN 1 THEN "
    "C.ID_ENTIDADE_EXPEDIDOR\n"
    "                         WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO\n"
    "                         WHEN 4 THEN C.ID_ENTIDADE_TOMADOR END\n"
    "   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n" RECV_ACESSO_MODELO
    "UNION ALL\n"
    // The freight letter of a CT-e that has one.
    "SELECT 0, 'CA', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_CTE\n"
    "  FROM NORVA_FIS.CTE C\n" RECV_CTE_SELECIONADO
    "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)\n"
    "   AND C.TIPO_CTE IN (0, 3)\n" RECV_SUBCONTRATADO_DE_FORA
    "UNION ALL\n"
    // The fuel orders of the CT-e's trip.
    "SELECT 0, 'AB', NULL, NULL, NULL, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_CTE\n"
    "  FROM NORVA_FIS.CTE C\n" RECV_CTE_SELECIONADO
    "   AND EXISTS (SELECT 1 FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
    "                WHERE VP.ID_CTE = C.ID_CTE AND A.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM)\n"
    " ORDER BY 6, 2";

#undef RECV_ACESSO_MODELO
#undef RECV_SUBCONTRATADO_DE_FORA
#undef RECV_ARQUIVO_PAPEL
#undef RECV_CTE_SELECIONADO

// A model's data queries, masters first, each with its master's name.
constexpr const char* kSqlConsultas =
    "SELECT /*PRG #7730*/ Q.NOME, Q.COMANDO_SQL, MQ.NOME NOME_MASTER\n"
    "  FROM NORVA.MODELO_DOCUMENTO_QUERY Q\n"
    "  LEFT JOIN NORVA.MODELO_DOCUMENTO_QUERY MQ ON MQ.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER\n"
    " WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO AND COALESCE(Q.PESQUISA, 0) = 0\n"
    " ORDER BY COALESCE(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY";

// The office program shows a copy when its paper is previewed.
void AbreCopias(const std::vector<std::filesystem::path>& copias) {
  // All copies are passed as arguments of one start of the office program, rather than one start
  // per copy.
  std::vector<std::string> comando{ProgramaOffice()};
  for (const auto& copia : copias) comando.push_back(copia.string());
  os::Start(comando);
}

// Reads in binary mode so that the PDF's bytes arrive unchanged. A file that cannot be opened
// gives an empty string, not an exception.
std::string LeArquivo(const std::filesystem::path& arquivo) {
  std::ifstream in(arquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* AOwner) : TF_Print_Form5(AOwner) {
  SetName("F_eDocImpressaoDocumentos");
  SetCaption("Impressão de Documentos");
  SetPosition(poScreenCenter);
  SetWidth(330);
  SetHeight(175);
  Declara(ppQ_Reports, {.Sql = kSqlReports});

  chkContrato =
      Add<TCheckBox>(this, "chkContrato", {.Bounds = {16, 52, 290, 21}, .Caption = "Contrato Prestação Serviço"});
  chkDeclaracao = Add<TCheckBox>(this, "chkDeclaracao", {.Bounds = {16, 76, 290, 21}, .Caption = "Declaração"});
  chkCartaFrete = Add<TCheckBox>(this, "chkCartaFrete", {.Bounds = {16, 100, 290, 21}, .Caption = "Carta Frete"});
  chkAbastecimento =
      Add<TCheckBox>(this, "chkAbastecimento", {.Bounds = {16, 124, 290, 21}, .Caption = "Abastecimento Viagem"});
}

TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() = default;

void TF_eDocImpressaoDocumentos::FormCreate(TObject* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  DiretorioTemp = PastaTemporariaPrivada();
}

// Maps a TIPO of kSqlReports to its check box. An unknown kind gives null, which FormShow skips.
TCheckBox* TF_eDocImpressaoDocumentos::Caixa(const std::string& tipo) const {
  if (tipo == "CO") return chkContrato;
  if (tipo == "DE") return chkDeclaracao;
  if (tipo == "CA") return chkCartaFrete;
  if (tipo == "AB") return chkAbastecimento;
  return nullptr;
}

// Offers just the papers that the selected CT-es really have. The query is reopened on each
// showing because the selection under key 16 may have changed.
void TF_eDocImpressaoDocumentos::FormShow(TObject* Sender) {
  // 1.
  TF_Print_Form5::FormShow(Sender);
  ppQ_Reports.Close();
  ppQ_Reports.Open();
  // 2.
  for (TCheckBox* caixa : {chkContrato, chkDeclaracao, chkCartaFrete, chkAbastecimento}) {
    // All boxes start cleared and disabled, so a kind without rows cannot be chosen. The loop
    // below then enables and ticks a kind for each of its rows; repeating that for a second row
    // changes nothing.
    caixa->SetChecked(false);
    caixa->SetEnabled(false);
  }
  for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next())
    if (TCheckBox* caixa = Caixa(Texto(ppQ_Reports, "TIPO"))) {
      caixa->SetEnabled(true);
      caixa->SetChecked(true);
    }
  ppQ_Reports.First();
  // 3.
  Software = VerificaSoftware();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject* Sender) {
  // Any sender other than the print button means preview.
  const bool imprimir = Sender == B_Imprime;
  // 1.
  if (!chkContrato->Checked() && !chkDeclaracao->Checked() && !chkCartaFrete->Checked() &&
      !chkAbastecimento->Checked()) {
    MessageDlg("É Necessário Informar um Tipo de Documento!", mtWarning, {mbOK});
    return;
  }
  // 2. Every listed CT-e, whatever its paper.
  for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next())
    if (Texto(ppQ_Reports, "SITUACAO") != "A" && Inteiro(ppQ_Reports, "FORMA_EMISSAO") == 1) {
      // Reached by a CT-e of emission form 1 whose status is not A. One such row stops the whole
      // request before any paper is made, even if the row's own kind is unticked. A CT-e of
      // another emission form passes with any status.
      MessageDlg("O CT-e " + Texto(ppQ_Reports, "NUMERO_DOCUMENTO") +
                     " Não esta com situação Autorizada! Por favor Verifique.",
                 mtWarning, {mbOK});
      return;
    }
  // 3.
  if (chkContrato->Checked() || chkDeclaracao->Checked()) {
    cont = 0;
    // Copies left from the previous request are deleted first, so DocOpenOffice starts empty for
    // this one.
    FechaAplicativos();
    for (ppQ_Reports.First(); !ppQ_Reports.Eof(); ppQ_Reports.Next()) {
      const std::string tipo = Texto(ppQ_Reports, "TIPO");
      if (!(tipo == "CO" && chkContrato->Checked()) && !(tipo == "DE" && chkDeclaracao->Checked())) continue;
      // Key 17 carries exactly one CT-e, the row's own. It must be set before the model's queries
      // are opened, or they would run for the CT-e of the row before.
      LimpaClausulaIn(17);
      InsereClausulaIn(17, Variant(static_cast<double>(Inteiro(ppQ_Reports, "ID_CTE"))));
      ++cont;
      const double id = Num(ppQ_Reports, "ID_MODELO_DOCUMENTO");
      try {
        // Kind R is a report template and needs no office program; any other kind does, so a
        // missing program is reported only for those rows and the walk goes on.
        if (Texto(ppQ_Reports, "TIPO_DOCUMENTO") == "R")
          RelatorioModelo(imprimir);
        else if (Software == "NENHUM")
          Application->MessageBox(
              "Não existe nenhum Software necessário para visualizar o documento!\r"
              "Verifique a instalação do Microsoft Office ou OpenOffice",
              kTituloAdvertencia, MB_ICONERROR);
        else
          OfficeModelo(imprimir);
      } catch (...) {
        // The sources are released on the failing path as well, so no query of this model is still
        // there when the next paper builds its own.
        LiberaFonteDados(id);
        throw;
      }
      LiberaFonteDados(id);
    }
    // Printed copies are no longer needed. After a preview they are kept, because the office
    // program still has them open.
    if (imprimir) FechaAplicativos();
  }
  // 4., 5. The manager that opened the dialog prints its own reports of its selection.
  if (chkCartaFrete->Checked() || chkAbastecimento->Checked()) {
    // Only the freight letter and the fuel orders depend on the manager form; contracts and
    // declarations have been made by this point without it.
    auto* gerenciador = dynamic_cast<TF_eDoc*>(F_eDoc.Get());
    if (!gerenciador) Recusa(std::string(MensagemFuncaoIndisponivel), {.Tipo = mtInformation});
    if (chkCartaFrete->Checked()) gerenciador->imprimeCartaFrete(imprimir);
    if (chkAbastecimento->Checked()) gerenciador->previewAbastecimentoViagem(imprimir);
  }
  // 6.
  Application->MessageBox("Processo Concluído!", ".:: Aviso ::.", MB_ICONINFORMATION);
}

// Builds one source for each query of the model without opening any of them. RelatorioModelo and
// MesclaDocumentos open the top-level ones, and the details follow through AfterScroll.
void TF_eDocImpressaoDocumentos::CriaFonteDados(double ID) {
  auto consultas = Consulta(kSqlConsultas, {{"ID_MODELO_DOCUMENTO", Variant(ID)}});
  for (consultas->First(); !consultas->Eof(); consultas->Next()) {
    TFonte fonte;
    fonte.Nome = Texto(*consultas, "NOME");
    fonte.Master = Texto(*consultas, "NOME_MASTER");
    fonte.Query = NovaConsulta(Texto(*consultas, "COMANDO_SQL"));
    fonte.Query->Name = "RBspd_" + fonte.Nome;
    // The data source points at the query object itself. That object is held by pointer, so its
    // address stays the same when the TFonte is moved into fontes_ or the vector grows.
    fonte.DataSource = std::make_unique<TDataSource>("RBds_" + fonte.Nome, fonte.Query.get());
    // A query's new current row refreshes the queries it leads (their parameters are its
    // fields of the same name), as a detail follows the data source of its master.
    fonte.Query->AfterScroll = [this, nome = fonte.Nome](TDataSet&) { AtualizaDetalhes(nome); };
    fontes_.push_back(std::move(fonte));
  }
}

// Reopens each query whose master is the named one. When a detail in turn gets a current row, its
// own handler comes back here, so a chain such as order, item, tax is refreshed level by level. An
// unknown master name does nothing.
void TF_eDocImpressaoDocumentos::AtualizaDetalhes(const std::string& master) {
  TQuery* mestre = FonteDados(master);
  if (!mestre) return;
  for (TFonte& fonte : fontes_) {
    if (UpperCase(fonte.Master) != UpperCase(master)) continue;
    try {
      TQuery& q = *fonte.Query;
      // The detail is closed before its parameters change, so that opening it again runs the query
      // with the new values.
      q.Close();
      for (int i = 0; i < q.Params().Count(); ++i) {
        TParam& p = q.Params()[i];
        // A parameter with no field of the same name in the master, or whose master is closed,
        // keeps the value it had.
        if (TField* campo = mestre->Active() ? mestre->FindField(p.Name) : nullptr) p.SetValue(campo->Value());
      }
      q.Open();
    } catch (const Exception&) {
      // A detail that cannot follow its master stays as it is.
    }
  }
}

// Releases every source in fontes_; the model id passed in plays no part. Calling it with nothing
// loaded does no harm, which lets it run both before a model is built and after it is used.
void TF_eDocImpressaoDocumentos::LiberaFonteDados(double) {
  // Details first: closing a master must not refresh them.
  for (TFonte& fonte : fontes_) fonte.Query->AfterScroll = nullptr;
  // The data sources go before the queries they point to, which are destroyed by the clear below.
  for (auto f = fontes_.rbegin(); f != fontes_.rend(); ++f) f->DataSource.reset();
  fontes_.clear();
}

// Finds a query by name without regard to case and gives null when there is none. The pointer is
// valid until the next LiberaFonteDados.
TQuery* TF_eDocImpressaoDocumentos::FonteDados(const std::string& Nome) const {
  for (const TFonte& fonte : fontes_)
    if (UpperCase(fonte.Nome) == UpperCase(Nome)) return fonte.Query.get();
  return nullptr;
}

// Makes the current row's paper with the report engine. The order matters: the sources must exist
// before the pipelines are filled, and the pipelines before the template is loaded with them.
void TF_eDocImpressaoDocumentos::RelatorioModelo(bool imprimir) {
  const double id = Num(ppQ_Reports, "ID_MODELO_DOCUMENTO");
  LiberaFonteDados(id);
  CurrentReport = std::make_unique<TppReport>();
  CriaFonteDados(id);
  TppPipelines pipelines;
  for (const TFonte& fonte : fontes_) pipelines.Add(fonte.Nome, fonte.Query.get());
  LoadReportTemplate(*CurrentReport, ppQ_Reports.FieldByName("MODELO").AsString(), pipelines);
  // Only queries without a master are opened here; opening them brings their details along through
  // AtualizaDetalhes.
  for (const TFonte& fonte : fontes_)
    if (fonte.Master.empty()) fonte.Query->Open();
  if (!imprimir) {
    CurrentReport->DeviceType = TppDeviceType::Screen;
    ComponentPtr<TF_Preview> preview = MakeComponent<TF_Preview>(this);
    preview->Execute(*CurrentReport);
  } else {
    // The engine's print dialog: printer, pages and copies.
    CurrentReport->DeviceType = TppDeviceType::Printer;
    ImprimeComDialogo(CurrentReport->Render(), *PrintDialog1);
  }
}

// Makes the current row's paper by merging its office model, then opens or prints the copies. A
// failure while merging is reported and ends only this paper, so the caller goes on to the next
// row.
void TF_eDocImpressaoDocumentos::OfficeModelo(bool imprimir) {
  const double id = Num(ppQ_Reports, "ID_MODELO_DOCUMENTO");
  std::vector<std::filesystem::path> copias;
  try {
    LiberaFonteDados(id);
    CriaFonteDados(id);
    const std::string nome = NomeArquivoAnexo(Texto(ppQ_Reports, "NOME_ARQUIVO"));
    // The extension is compared in lower case, so 'Contrato-51.DOCX' is accepted, while a name
    // with no extension or with another one is refused.
    const std::string extensao = LowerCase(std::filesystem::path(nome).extension().string());
    if (nome.empty() || (extensao != ".docx" && extensao != ".odt"))
      throw office::EOfficeError("Modelo sem arquivo de texto aberto: " + nome);
    std::filesystem::create_directories(DiretorioTemp);
    const std::filesystem::path arquivo = DiretorioTemp / nome;
    GravaArquivoModelo(arquivo, ppQ_Reports.FieldByName("MODELO").AsString());
    // DocOpenOffice gathers the copies of all papers in the request, so the size before merging
    // marks where this paper's copies begin. With 2 files before and 5 after, the copies at
    // positions 2 to 4 belong to it.
    const std::size_t antes = DocOpenOffice.size();
    MesclaDocumentos(arquivo);
    copias.assign(DocOpenOffice.begin() + static_cast<std::ptrdiff_t>(antes), DocOpenOffice.end());
  } catch (const Exception&) {
    Application->MessageBox(
        "Não foi possível acessar o modelo do OpenOffice.\r\n"
        "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!",
        kTituloAdvertencia, MB_ICONWARNING);
    return;
  }
  // A merge that found no data is not an error: the paper is passed over without a message.
  if (copias.empty()) return;
  if (!imprimir) {
    // The paper's copies open in the office program, and stay open.
    try {
      AbreCopias(copias);
    } catch (const Exception&) {
      Application->MessageBox("Não foi possível iniciar o OpenOffice.\r\nVerifique se este software está instalado!",
                              kTituloAdvertencia, MB_ICONWARNING);
    }
    return;
  }
  // One copy each, as PDF, to the current printer, its queue waited for; a failing copy is
  // skipped.
  const std::string impressora = ImpressoraAtual().value_or(std::string());
  for (const auto& copia : copias) {
    // The try sits inside the loop, so one copy that fails to convert or print does not hold back
    // the others.
    try {
      TPrintJob trabalho;
      trabalho.Title = copia.filename().string();
      trabalho.Pdf = LeArquivo(ConvertePdf(copia));
      trabalho.Copies = 1;
      trabalho.PrinterName = impressora;
      PrintJob(trabalho);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      AguardaFilaImpressao(impressora);
    } catch (const Exception&) {}
  }
}

// Fills the model once per data row and adds the resulting files to DocOpenOffice. Rows of
// different top-level queries are not combined: queries with 2 and 1 rows give 3 copies, each
// holding only the fields of its own query. Detail queries supply no fields of their own.
void TF_eDocImpressaoDocumentos::MesclaDocumentos(const std::filesystem::path& Arquivo) {
  // Each top-level query read again for the CT-e now under key 17; every row its own copy.
  std::vector<std::vector<std::pair<std::string, std::string>>> linhas;
  bool algumaConsulta = false;
  for (TFonte& fonte : fontes_) {
    if (!fonte.Master.empty()) continue;
    algumaConsulta = true;
    TQuery& q = *fonte.Query;
    q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
      // Field names are stored in upper case, each with its value as text, in the order of the
      // query's columns.
      std::vector<std::pair<std::string, std::string>> campos;
      for (int i = 0; i < q.FieldCount(); ++i)
        campos.emplace_back(UpperCase(q.Fields(i).FieldName()), Texto(q.Fields(i)));
      linhas.push_back(std::move(campos));
    }
  }
  // A model without data queries, or whose queries found nothing for the CT-e, gives no copy.
  if (!algumaConsulta || linhas.empty()) return;
  for (auto& copia : MesclaCopias(Arquivo, linhas)) DocOpenOffice.push_back(std::move(copia));
}

// Deletes each merged copy and the PDF of the same stem beside it, so 'contrato-51.docx' takes
// 'contrato-51.pdf' with it.
void TF_eDocImpressaoDocumentos::FechaAplicativos() {
  std::error_code erro;
  for (const auto& copia : DocOpenOffice) {
    // The error code overload reports a failure instead of throwing, so a file that is missing or
    // still in use does not stop the rest. The list is emptied either way, and such a file is not
    // tried again.
    std::filesystem::remove(copia, erro);
    std::filesystem::remove(copia.parent_path() / (copia.stem().string() + ".pdf"), erro);
  }
  DocOpenOffice.clear();
}

// Shows the dialog modally and gives back null, since the form has already been released when the
// caller gets control again.
TForm* MostraImpressaoDocumentosEDoc() {
  ComponentPtr<TF_eDocImpressaoDocumentos> form = MakeComponent<TF_eDocImpressaoDocumentos>(nullptr);
  form->ShowModal();
  return nullptr;
}
