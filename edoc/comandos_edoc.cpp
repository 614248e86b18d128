// The command panel: the kind of the shown page, the common guards, the facades that hand the
// selection to each kind's operation, and the print command.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"
#include "edoc/operacoes/operacoes_nfe.h"
#include "edoc/operacoes/operacoes_nfse.h"
#include "edoc/selecao_pagina.h"

#include "core/caminhos_edoc.h"
#include "core/clausula_in.h"
#include "core/pdf_routines.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/http_client.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <fstream>

namespace {

// After a send or an e-mail resend from the load page: the carrier's e-mail and the
// expedition file of the same selection.
void enviarEmailEArquivoExpedicao(TF_eDoc& f) {
  TQuery* selecao = f.selecionarNFe();
  f.EnviarEmailTransportadora(selecao);
  f.enviarArquivoExpedicao(selecao);
}

}  // namespace

bool TF_eDoc::paginaMDFeAtiva() const { return PageControl1->ActivePage() == TabSheetMDFe && Visible(); }

bool TF_eDoc::paginaCTeAtiva() const {
  return PageControl1->ActivePage() == TabSheetCTe || (PageControl1->ActivePage() == TabSheetViagem && Visible());
}

bool TF_eDoc::paginaNFSeAtiva() const { return PageControl1->ActivePage() == TabSheetNFSe && Visible(); }

void TF_eDoc::btnEnviaClick(TObject*) {
  validarDatasFaturamento();
  if (FSemControle)
    Recusa("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle.",
           {.Tipo = mtWarning});
  enviarDocumentos();
  if (TabSheetRomaneio->TabVisible()) enviarEmailEArquivoExpedicao(*this);
}

void TF_eDoc::btnResolveClick(TObject*) {
  validarDatasFaturamento();
  if (FSemControle)
    Recusa("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.", {.Tipo = mtWarning});
  resolverDocumentos();
}

void TF_eDoc::btnCancelaClick(TObject*) {
  validarDatasFaturamento();
  if (FSemControle)
    Recusa("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.",
           {.Tipo = mtWarning});
  cancelarFacade();
}

void TF_eDoc::btnInutilizaClick(TObject*) {
  Log.Limpa();
  inutilizarFacade();
}

void TF_eDoc::btnReenviaClick(TObject*) {
  reenviarEmailFacade();
  if (TabSheetRomaneio->TabVisible()) enviarEmailEArquivoExpedicao(*this);
}
void TF_eDoc::btnExportaClick(TObject*) { exportarXmlFacade(); }
void TF_eDoc::btnPreviewClick(TObject*) { previewFacade(); }
void TF_eDoc::btnImprimeClick(TObject*) { imprimeFacade(); }
void TF_eDoc::b_SelecionarTodosClick(TObject*) { marcarGrade(true); }
void TF_eDoc::b_DesmarcarTodosClick(TObject*) { marcarGrade(false); }
void TF_eDoc::b_InverterSelecaoClick(TObject*) { inverterGrade(); }

namespace {

// The buttons stay off while a send or resolve runs and come back however it ends.
template <class TCorpo>
void ComBotoesDesligados(TF_eDoc& f, TCorpo&& corpo) {
  f.habilitarBotoes(false, false);
  try {
    corpo();
  } catch (...) {
    f.habilitarBotoes(true, false);
    throw;
  }
  f.habilitarBotoes(true, false);
}

}  // namespace

void TF_eDoc::enviarDocumentos() {
  ComBotoesDesligados(*this, [this] {
    if (paginaMDFeAtiva())
      MDFe().enviarMDFe();
    else if (paginaCTeAtiva())
      enviarCTe();
    else if (paginaNFSeAtiva())
      NFSe().enviarNFSe();
    else
      enviarNFe(selecionarNFe());
  });
}

void TF_eDoc::resolverDocumentos() {
  ComBotoesDesligados(*this, [this] {
    if (paginaMDFeAtiva())
      MDFe().resolverMDFe();
    else if (paginaCTeAtiva())
      resolverCTe();
    else if (paginaNFSeAtiva())
      NFSe().resolverNFSe();
    else
      resolverNFeFacade(selecionarNFe());
  });
}

void TF_eDoc::cancelarFacade() {
  try {
    if (paginaMDFeAtiva())
      MDFe().cancelarMDFe();
    else if (paginaCTeAtiva())
      cancelarCTe();
    else
      gerenciaCancelamentoNFe();
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::inutilizarFacade() {
  if (paginaMDFeAtiva()) return;  // no MDF-e voiding: the page hides the button
  if (paginaCTeAtiva()) {
    ChamaEntrada("TF_Inutilizacao_CTe", {.Owner = this, .Modal = true});
    return;
  }
  ChamaEntrada("TF_Inutilizacao_eDoc", {.Owner = this, .Tipo = paginaNFSeAtiva() ? "1" : "0", .Modal = true});
}

void TF_eDoc::reenviarEmailFacade() {
  try {
    if (paginaMDFeAtiva())
      MDFe().reenviarEmailMDFe();
    else if (paginaCTeAtiva())
      reenviarEmailCTe();
    else if (paginaNFSeAtiva())
      NFSe().reenviarEmailNFSe();
    else
      NFe().reenviarEmailNFe();
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

bool TF_eDoc::confirmaReenvioEmail(const std::string& pergunta) {
  if (MessageDlg(pergunta, mtConfirmation, {mbYes, mbNo}) != mrYes) return false;
  Log.Limpa();
  habilitarBotoes(false, false);
  return true;
}

std::string TF_eDoc::pastaExportacaoXml() {
  if (MessageDlg("Deseja realmente Exportar o XML?", mtConfirmation, {mbYes, mbNo}) != mrYes) return {};
  habilitarBotoes(false, false);
  if (!SelecionaPasta->Execute()) return {};
  Log.Limpa();
  return SelecionaPasta->FileName();
}

void TF_eDoc::informarExportacaoXml(const std::string& pasta) {
  exibirLog("", clGreen);
  exibirLog("Xml gerado com Sucesso no caminho: " + pasta, clGreen);
}

void TF_eDoc::exportarXmlFacade() {
  if (documentoImportado()) {
    vTipo = "Exportar";
    try {
      operacaoDocumentoImportado();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog(e.what(), clRed);
    }
    return;
  }
  try {
    gerenciaExportacao();
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    exibirLog("", clRed);
    exibirLog(e.what(), clRed);
  }
  habilitarBotoes(true, false);
}

void TF_eDoc::previewFacade() {
  try {
    if (documentoImportado()) {
      vTipo = "Visualizar";
      operacaoDocumentoImportado();
    } else if (paginaCTeAtiva())
      previewCTe();
    else if (paginaMDFeAtiva())
      MDFe().previewMDFe();
    else if (paginaNFSeAtiva())
      previewNFSe();
    else
      previewNFe();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clRed);
  }
}

TQuery* TF_eDoc::selecionarNFe() {
  LimpaClausulaIn(1);
  LimpaClausulaIn(10);
  if (TabSheetNFe->TabVisible() && Q_NFe.Active() && !Q_NFe.IsEmpty()) {
    InsereClausulaIn(1, Variant(Num(Q_NFe, "ID_NOTA_FISCAL")));
  } else if (TabSheetNFSe->TabVisible() && Q_NFSe.Active() && !Q_NFSe.IsEmpty()) {
    InsereClausulaIn(1, Variant(Num(Q_NFSe, "ID_NOTA_FISCAL")));
    auto titulo = Consulta(
        "SELECT /*PRG #8205*/ MIN(SEQUENCIAL_TITULO_RECEBER) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA",
        {{"NOTA", Q_NFSe.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value()}});
    if (!titulo->Fields(0).IsNull()) InsereClausulaIn(10, titulo->Fields(0).Value());
  } else if (TabSheetOrdemCompra->TabVisible() && Q_OrdemCompra.Active()) {
    InsereMarcadosNaClausula(Q_OrdemCompra, "ID_NOTA_FISCAL", 1);
  } else if (TabSheetRomaneio->TabVisible() && Q_Romaneio.Active()) {
    V_QtdeReentradaSelecionado = 0;
    const TBookmark marca = Q_Romaneio.GetBookmark();
    Q_Romaneio.DisableControls();
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
      if (Texto(Q_Romaneio, "SEL") != "1") continue;
      InsereClausulaIn(1, Variant(Num(Q_Romaneio, "ID_NOTA_FISCAL")));
      if (Texto(Q_Romaneio, "REENTRADA") == "Sim") ++V_QtdeReentradaSelecionado;
    }
    Q_Romaneio.GotoBookmark(marca);
    Q_Romaneio.EnableControls();
  }
  Q_NFeSelecionada.Close();
  Q_NFeSelecionada.Open();
  return &Q_NFeSelecionada;
}

void TF_eDoc::informarResultadoImpressao(const std::vector<std::string>& naoImpressos, bool impresso) {
  std::string lista;
  for (const std::string& n : naoImpressos) lista += (lista.empty() ? "" : ", ") + n;
  const std::string aviso =
      "Os Documentos " + lista + " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!";
  if (!impresso)
    MessageDlg(aviso, mtWarning, {mbOK});
  else if (!naoImpressos.empty())
    MessageDlg(aviso + "\rOS outros Documentos Selecionados foram impressos!", mtWarning, {mbOK});
  else
    MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
}

void TF_eDoc::imprimeFacade() {
  // 1.
  if (documentoImportado()) {
    vTipo = "Imprimir";
    try {
      operacaoDocumentoImportado();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog(e.what(), clRed);
    }
    return;
  }
  // 2., 3.
  if (paginaMDFeAtiva() || paginaCTeAtiva()) {
    try {
      paginaMDFeAtiva() ? MDFe().imprimeMDFe() : imprimeCTe();
    } catch (...) {
      habilitarBotoes(true, false);
      throw;
    }
    habilitarBotoes(true, false);
    return;
  }
  // 4. NF-e, NFS-e included.
  std::vector<std::string> naoImpressos;
  bool impresso = false;
  bool concluido = false;
  TQuery* selecao = nullptr;
  try {
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      habilitarBotoes(true, false);
      Recusa("Nenhum Documento Selecionado para ser Impresso!", {.Tipo = mtWarning});
    }
    definirImpressaoUnidadeTributada(selecao);
    const bool nfse = paginaNFSeAtiva();
    const std::string impressora = impressoraEDocSelecionada();
    const bool modoPdf = Inteiro(*selecao, "IMPRIME_DOCUMENTO_PDF") != 0;
    TStringList pdfs;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      const std::string chave = Texto(*selecao, "CHAVE_ACESSO");
      const std::string situacao = Texto(*selecao, "SITUACAO");
      const bool imprimivel = situacao == "A" || Inteiro(*selecao, "FORMA_EMISSAO") != 1;
      const std::string numero = Texto(*selecao, "NUMERO_DOCUMENTO");
      const std::string serie = Texto(*selecao, "SERIE");
      const std::string cidade = Texto(Q_Parametros, "CIDADE");
      // An NF-e without an access key has nothing the server could print: it is told among
      // the documents not printed, in either mode.
      if (!nfse && Trim(chave).empty()) {
        naoImpressos.push_back(numero);
        continue;
      }
      if (!modoPdf) {
        if (imprimivel) {
          Get(nfse ? CaminhoEDoc("nfse/imprime/impressora", {{"cidade", cidade},
                                                             {"numero", numero},
                                                             {"serie", serie},
                                                             {"chave", chave},
                                                             {"impressora", impressora}})
                   : CaminhoEDoc("nfe/imprime/impressora", {{"chave", chave}, {"impressora", impressora}}));
          impresso = true;
        } else if (situacao == "C" && Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
          InsereClausulaIn(5, Variant(Num(*selecao, "ID_NOTA_FISCAL")));
          impresso = true;
        } else {
          naoImpressos.push_back(numero);
        }
      } else if (imprimivel) {
        const TRespostaEDoc endereco =
            Get(nfse ? CaminhoEDoc("nfse/imprime/pdf",
                                   {{"cidade", cidade}, {"numero", numero}, {"serie", serie}, {"chave", chave}})
                     : CaminhoEDoc("nfe/imprime/pdf", {{"chave", chave}}));
        pdfs.Add(servidorEDoc.BaixaPdf(endereco.Texto(), (nfse ? numero : chave) + ".pdf").string());
      } else {
        InsereClausulaIn(5, Variant(Num(*selecao, "ID_NOTA_FISCAL")));
      }
    }
    if (modoPdf && pdfs.Count() > 0) {
      ImprimeArquivo(MesclaPDF(pdfs, "Danfe" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
      impresso = true;
    }
    concluido = true;
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // A failure ends the NF-e branch: logged, and no report claims the documents printed.
    exibirLog(e.what(), clRed);
  }
  if (concluido) {
    // 5.
    informarResultadoImpressao(naoImpressos, impresso);
    // 6. The cancelled stamp, when the selection's last row is a cancelled note with the stamp on.
    if (selecao && selecao->Active() && !selecao->IsEmpty() && Texto(*selecao, "SITUACAO") == "C" &&
        Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 1) {
      Q_DanfeConferencia.Close();
      Q_DanfeConferencia.Open();
      if (!Q_DanfeConferencia.IsEmpty()) {
        habilitarBotoes(false, false);
        ppLabelTarja1->Caption = "Documento";
        ppLabelTarja2->Caption = " ";
        ppLabelTarja3->Caption = "Cancelado";
        Relatorio.DeviceType = TppDeviceType::Printer;
        try {
          Relatorio.Print();
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          exibirLog(e.what(), clRed);
        }
      }
    }
  }
  habilitarBotoes(true, false);
}
