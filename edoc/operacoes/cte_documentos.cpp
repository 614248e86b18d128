// Side operations on the marked CT-e: the XML saved into a folder, the XML and PDF e-mailed to
// the taker through the document server, the DACTE preview (the server's PDFs, the conference
// print for the others) and the billing undo of a trip's CT-e.
#include "edoc/U_eDoc.h"
#include "edoc/selecao_pagina.h"

#include "core/caminhos_edoc.h"
#include "core/clausula_in.h"
#include "core/pdf_routines.h"
#include "core/permission_checks.h"
#include "core/rotinas_tela.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kSqlEmailCTe =
    "SELECT /*PRG #8222*/ ID_ENTIDADE, EMAIL, TIPO_MAIL, ID_ENTIDADE_EMAIL ID_CLIENTE_MAIL\n"
    "  FROM NORVA_VEN.ENTIDADE_EMAIL\n"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'\n"
    " ORDER BY ID_ENTIDADE_EMAIL";

// The answer without its first "OK,".
std::string SemPrimeiroOk(std::string resposta) {
  if (const auto p = resposta.find("OK,"); p != std::string::npos) resposta.erase(p, 3);
  return resposta;
}

}  // namespace

// ---- XML export ----------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoExportaXMLCTe(TQuery& query) {
  const std::string lista = NumerosForaDeAutorizadasOuCanceladas(query);
  RecusaSe(!lista.empty(),
           "A(s) CTe(s) " + lista +
               " selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou "
               "Canceladas! ",
           {.Tipo = mtWarning});
  RecusaSe(query.IsEmpty(), "Atenção! Selecione uma CTe para prosseguir! ", {.Tipo = mtWarning});
}

void TF_eDoc::gerenciaExportacaoCTe() {
  TQuery* selecao = selecionarCTe();
  verificaSelecaoExportaXMLCTe(*selecao);
  const std::string caminho = pastaExportacaoXml();
  if (caminho.empty()) return;
  for (selecao->First(); !selecao->Eof(); selecao->Next()) exportarXMLCTe(Texto(*selecao, "CHAVE_ACESSO"), caminho);
  informarExportacaoXml(caminho);
}

void TF_eDoc::exportarXMLCTe(const std::string& chave, const std::string& caminho) {
  try {
    exibirLog("Recuperando XML", clBlack);
    if (!Q_Parametros.Active()) abrirParametros(empresaAtual());
    const TRespostaEDoc xml = Get(CaminhoEDoc(
        "cte/xml/grupo",
        {{"grupo", Texto(Q_Parametros, "EDOC_GRUPO")}, {"cnpj", Texto(Q_Parametros, "CNPJ")}, {"chave", chave}}));
    validaException(xml);
    GravaArquivoEscolhido(std::filesystem::path(caminho) / (chave + ".xml"), xml.Texto());
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    const std::string texto = "Problemas ao exportar XML!\r" + std::string(e.what());
    MessageDlg(texto, mtError, {mbOK});
    habilitarBotoes(true, false);
    throw Exception(texto);
  }
}

// ---- E-mail --------------------------------------------------------------------------------

void TF_eDoc::reenviarEmailCTe() {
  TQuery* selecao = selecionarCTe();
  verificaSelecaoReenviarEmailCTe(*selecao);
  if (confirmaReenvioEmail("Deseja reenviar o email da CTe?")) gerenciaReenvioEmailsCte(*selecao);
}

void TF_eDoc::verificaSelecaoReenviarEmailCTe(TQuery& query) {
  const std::string lista = NumerosForaDeAutorizadasOuCanceladas(query);
  RecusaSe(!lista.empty(),
           "Para a(s) cte(s) " + lista +
               " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
               "Autorizadas ou Canceladas! ",
           {.Tipo = mtWarning});
  RecusaSe(query.IsEmpty(), "Atenção! Selecione uma CTe para prosseguir! ", {.Tipo = mtWarning});
}

void TF_eDoc::gerenciaReenvioEmailsCte(TQuery& query) {
  static constexpr const char* kPapeis[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
  for (query.First(); !query.Eof(); query.Next()) {
    const int papel = Inteiro(query, "TOMADOR_PAPEL");
    double entidade = 0;
    std::string nome;
    if (papel >= 0 && papel <= 4 && !query.FieldByName("TOMADOR_PAPEL").IsNull()) {
      const std::string prefixo = kPapeis[papel];
      entidade = Num(query, prefixo + "_ID_ENTIDADE");
      nome = Texto(query, prefixo + "_RAZAO_SOCIAL");
    }
    enviarEmailCTe(Texto(query, "CHAVE_ACESSO"), nome, Texto(query, "NUMERO_DOCUMENTO"), entidade);
  }
}

void TF_eDoc::enviarEmailCTe(const std::string& chave, const std::string& nome, const std::string& numero,
                             double id_entidade) {
  try {
    // 1.
    const std::string assunto = "Envio de Conhecimento Transporte Eletrônico CT-e: " + numero;
    const std::string texto = "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico";
    // 2.
    exibirLog("Configurando envio de email...", clBlack);
    exibirLog("Carregando parâmetros...", clBlack);
    auto emails = Consulta(kSqlEmailCTe, {{"ID_ENTIDADE", Variant(id_entidade)}});
    if (emails->IsEmpty()) {
      exibirLog("Não existe email cadastrado para destinatário: " + nome + ", cte :" + numero, clRed);
      return;
    }
    // 3. One request per billing address.
    enviarEmailsEDoc(*emails, "cte/email", chave, assunto, texto, [&](const std::string& resposta, const std::string&) {
      return SemPrimeiroOk(resposta) + "! CTe: " + numero + " ! Destinatário :" + nome;
    });
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // 4.
    habilitarBotoes(true, false);
    exibirLog(e.what(), clRed);
  }
}

// ---- DACTE preview -------------------------------------------------------------------------

void TF_eDoc::previewCTe() {
  // 1.
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  habilitarBotoes(false, false);
  paginaDacte_ = 0;
  try {
    // 2.
    TQuery* selecao = selecionarCTe();
    if (selecao->IsEmpty()) {
      MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK});
    } else {
      // 3.
      TStringList pdfs;
      for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        const std::string situacao = Texto(*selecao, "SITUACAO");
        const std::string chave = Texto(*selecao, "CHAVE_ACESSO");
        if (situacao == "A" || situacao == "C" || Inteiro(*selecao, "FORMA_EMISSAO") == 5) {
          try {
            const TRespostaEDoc endereco = Get(CaminhoEDoc("cte/imprime/pdf", {{"chave", chave}}));
            pdfs.Add(servidorEDoc.Baixa(endereco.Texto(), chave + ".pdf").string());
          } catch (const EAbort&) {
            throw;
          } catch (const std::exception&) {
            // A PDF that cannot be fetched is left out; the others still open.
          }
        } else {
          InsereClausulaIn(Inteiro(*selecao, "DOCUMENTO_MANUAL") != 0 ? 25 : 5, Variant(Num(*selecao, "ID_CTE")));
        }
      }
      // 4.
      if (pdfs.Count() > 0) AbreArquivo(MesclaPDF(pdfs, "Dactes" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
    }
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception&) {
    // 5. Download and merge failures are swallowed.
  }
  habilitarBotoes(true, false);
  paginaDacte_ = 0;
  // 6.
  mostrarConferenciaDacte(0);
  mostrarConferenciaDacte(1);
}

// ---- Billing undo --------------------------------------------------------------------------

void TF_eDoc::btnDesfazerFaturamentoCTeClick(TObject*) {
  // 1.
  VerificaPermissaoCTe();
  // 2.
  TQuery* selecao = selecionarCTe();
  verificaSelecaoFaturamento(*selecao);
  // 3.
  if (MessageDlg("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    throw EAbort();
  // 4.
  habilitarBotoes(false, false);
  // The grid the selection was read from: on the trip page opened from a load the load's own
  // grid is open too, and holds no CT-e.
  TQuery* grade = PageControl1->ActivePage() == TabSheetCTe ? &Q_Cte : &Q_Viagem;
  try {
    if (grade->Active()) {
      const double viagem = grade->FindField("ID_CTE_VIAGEM") ? Num(*grade, "ID_CTE_VIAGEM") : 0;
      for (grade->First(); !grade->Eof(); grade->Next())
        if (Inteiro(*grade, "SEL") == 1) desfazerFaturamentoCTe(viagem, Num(*grade, "ID_CTE"));
    }
  } catch (...) {
    habilitarBotoes(true, false);
    atualizarSelecaoCTe(*selecionarCTe());
    throw;
  }
  // 5.
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  atualizarSelecao(selecionarNFe());
  habilitarBotoes(true, false);
}

void TF_eDoc::desfazerFaturamentoCTe(double id_cte_viagem, double id_cte) {
  TDatabase& base = BaseModulo();
  NaTransacao(base, [&] {
    if (Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty())
      Executa("SELECT /*PRG #8222*/ NORVA_FIS.PKG_CTE__DESFATURAR_CTE_ROMANEIO(0, :ID_CTE)",
              {{"ID_CTE", Variant(id_cte)}});
    else
      Executa("SELECT /*PRG #8222*/ NORVA_FIS.PKG_CTE__DESFATURAR_CTE(:ID_CTE_VIAGEM, :ID_CTE)",
              {{"ID_CTE_VIAGEM", Variant(id_cte_viagem)}, {"ID_CTE", Variant(id_cte)}});
  });
}
