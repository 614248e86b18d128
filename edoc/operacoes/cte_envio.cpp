// Sending and resolving the CT-e marked in the CT-e or trip grid: the selection, its check, the
// batch of the older layouts or one request per CT-e for 4.00, and the resolve of each CT-e.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/clausula_in.h"
#include "core/rotinas_tela.h"
#include "edoc/retorno_edoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/net/url_encode.h"
#include "platform/ui/message_box.h"

namespace {

constexpr const char* kSqlCTeSelecionado =
    "SELECT /*PRG #8208*/ C.ID_CTE, C.SERIE, C.ESPECIE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SITUACAO, C.CHAVE_ACESSO,\n"
    "       SUBSTR(NORVA_FIS.PKG_CTE__DESCRICAO_SITUACAO(C.SITUACAO), 1, 100) SITUACAO_NOTA,\n"
    "       C.FORMA_EMISSAO, C.TOMADOR_PAPEL, C.FECHADO, C.VERSAO_MODAL,\n"
    "       CASE C.TOMADOR_PAPEL WHEN 0 THEN C.ID_ENTIDADE_REMETENTE WHEN 1 THEN C.ID_ENTIDADE_EXPEDIDOR\n"
    "         WHEN 2 THEN C.ID_ENTIDADE_RECEBEDOR WHEN 3 THEN C.ID_ENTIDADE_DESTINATARIO\n"
    "         ELSE C.ID_ENTIDADE_TOMADOR END ID_ENTIDADE_EMAIL,\n"
    "       COALESCE(G.DOCUMENTO_MANUAL, 0) DOCUMENTO_MANUAL,\n"
    "       COALESCE(G.DOCUMENTO_EMITIDO_FORA_SISTEMA, 0) DOCUMENTO_EMITIDO_FORA_SISTEMA,\n"
    "       C.ID_ENTIDADE_REMETENTE REMETENTE_ID_ENTIDADE, C.REMETENTE_RAZAO_SOCIAL,\n"
    "       C.ID_ENTIDADE_EXPEDIDOR EXPEDIDOR_ID_ENTIDADE, C.EXPEDIDOR_RAZAO_SOCIAL,\n"
    "       C.ID_ENTIDADE_RECEBEDOR RECEBEDOR_ID_ENTIDADE, C.RECEBEDOR_RAZAO_SOCIAL,\n"
    "       C.ID_ENTIDADE_DESTINATARIO DESTINATARIO_ID_ENTIDADE, C.DESTINATARIO_RAZAO_SOCIAL,\n"
    "       C.ID_ENTIDADE_TOMADOR TOMADOR_ID_ENTIDADE, C.TOMADOR_RAZAO_SOCIAL,\n"
    "       (SELECT NS.ID_NOTA_FISCAL FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "          JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "         WHERE VP.ID_CTE = C.ID_CTE ORDER BY NS.SEQUENCIAL_NOTA_SAIDA LIMIT 1) ID_NOTA_FISCAL,\n"
    "       COALESCE(C.CTE_IMPORTADO_TERCEIRO, 0) CTE_IMPORTADO_TERCEIRO, '' LINHA_DIGITAVEL,\n"
    "       C.ID_ENTIDADE_EMITENTE EMITENTE_ID_ENTIDADE,\n"
    "       (SELECT MIN(CF.ID_CTE_CARTA_FRETE) FROM NORVA_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)\n"
    "         SEQUENCIAL_CARTA_FRETE,\n"
    "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.CTE_CARTA_FRETE CF\n"
    "                           JOIN NORVA_FIS.CTE_CARTA_FRETE_EMISSAO E ON E.ID_CTE_CARTA_FRETE = "
    "CF.ID_CTE_CARTA_FRETE\n"
    "                          WHERE CF.ID_CTE = C.ID_CTE) THEN 1 ELSE 0 END IMPRESSA\n"
    "  FROM NORVA_FIS.CTE C\n"
    "  LEFT JOIN NORVA_FIS.CATEGORIA_CTE G ON G.ID_CATEGORIA_CTE = C.ID_CATEGORIA_CTE\n"
    " WHERE C.ID_CTE IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = 1)\n"
    " ORDER BY C.NUMERO_CTE";

// The outgoing NF-e a CT-e carries, through its trip order (the first one).
constexpr const char* kSqlNotaDoCTe =
    "SELECT /*PRG #8208*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SITUACAO\n"
    "  FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    " WHERE VP.ID_CTE = :ID_CTE\n"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL\n"
    " LIMIT 1";

void Avisa(const std::string& texto) { MessageDlg(texto, mtWarning, {mbOK}); }

std::string NaoRespondido(const std::string& numero) {
  return "CTe " + numero +
         ": o Manager eDoc não retornou a situação deste CTe. Ele permanece em processamento; use "
         "o Resolve para consultá-lo.";
}

}  // namespace

void TF_eDoc::coletarSelecaoGradeCTe(TQuery& grade) {
  if (!grade.Active()) return;
  for (grade.First(); !grade.Eof(); grade.Next())
    if (Texto(grade, "SEL") == "1") InsereClausulaIn(1, Variant(Num(grade, "ID_CTE")));
}

void TF_eDoc::coletarSelecaoCTe() { coletarSelecaoGradeCTe(Q_Cte); }

void TF_eDoc::coletarSelecaoViagem() { coletarSelecaoGradeCTe(Q_Viagem); }

TQuery* TF_eDoc::selecionarCTeMarcados() {
  LimpaClausulaIn(1);
  if (PageControl1->ActivePage() == TabSheetCTe)
    coletarSelecaoCTe();
  else
    coletarSelecaoViagem();
  return selecionarCTeMarcadosSemColeta();
}

TQuery* TF_eDoc::selecionarCTeMarcadosSemColeta() {
  Q_CTeSelecionado.Close();
  if (Q_CTeSelecionado.SQL.Text().empty()) Declara(Q_CTeSelecionado, {.Sql = kSqlCTeSelecionado});
  Q_CTeSelecionado.Open();
  return &Q_CTeSelecionado;
}

bool TF_eDoc::verificarSelecaoEnvioCTe(const std::string& operacao, TQuery& selecao) {
  bool result = true;
  // 1.
  if (selecao.IsEmpty()) {
    Avisa("Atenção! Selecione um CTe para prosseguir! ");
    result = false;
  }
  // 2.
  const std::string situacao = operacao == "E" ? "D" : "P";
  bool fora = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    fora |= Texto(selecao, "SITUACAO") != situacao || Inteiro(selecao, "FECHADO") == 0;
  if (fora) {
    Avisa(operacao == "E" ? "Atenção! Somente é permitido enviar CTe fechado e em Digitação!\r"
                            "Utilize o botão resolver caso tenha CTe em Processamento."
                          : "Atenção! Somente é permitido resolver CTe em Processamento!\r"
                            "Utilize o botão enviar caso tenha CTe em Digitação.");
    result = false;
  }
  // 3. The load's CT-e carry its NF-e: each must be authorised before its CT-e goes.
  if (Q_VerificaFat_NFe_CTe.Active() && !Q_VerificaFat_NFe_CTe.IsEmpty()) {
    std::string lista;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      auto nota = Consulta(kSqlNotaDoCTe, {{"ID_CTE", Variant(Num(selecao, "ID_CTE"))}});
      if (nota->IsEmpty() || Texto(*nota, "SITUACAO") == "A") continue;
      lista += (lista.empty() ? "" : ",") + std::string("CTe ") + Texto(selecao, "NUMERO_DOCUMENTO") + " - NFe " +
               Texto(*nota, "NUMERO_DOCUMENTO");
    }
    if (operacao == "E" && !lista.empty()) {
      Avisa("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!\rVerifique: \r" + lista);
      result = false;
    }
  }
  // 4.
  if (operacao == "E" && formaEmissaoCTe().codigo == 5 && Trim(ComboBoxMotivoContingencia->Text()).empty()) {
    Avisa("Atenção! Informe o motivo da Contingência para prosseguir! ");
    result = false;
  }
  return result;
}

void TF_eDoc::enviarSelecaoCTe(TQuery& selecao) {
  try {
    // 1.
    if (!verificarSelecaoEnvioCTe("E", selecao)) return;
    // 2.
    if (!selecao.IsEmpty()) consultarStatusCTe();
    // 3.
    Log.Limpa();
    TRetornoManager r;
    enviarLoteCTe(selecao, r);
    exibirLog("", clBlack);
    averbarSeguroCTe(selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 4.
    atualizarSelecaoCTe(selecao);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::enviarLoteCTe(TQuery& selecao, TRetornoManager& result) {
  // 1.
  if (Trim(numeracaoAutomaticaManager("CTE")) == "1")
    throw Exception(
        "Atenção! Operação não permitida!\r    O ducumento CT-e está com numeração\r      automática ativa no "
        "ManagerEdoc.");
  if (!Q_Parametros.Active()) abrirParametros(1);
  const TFormaEmissao modo = formaEmissaoCTe();
  if (Trim(Texto(Q_Parametros, "VERSAO_CTE_MODAL")) != "4.00") {
    // 2.
    exibirLog("Montando lote de envio CTe...", clBlack);
    TStringList texto;
    const double numero = gerarLoteEnvioCTe(texto);
    texto.Add("Formato=tx2");
    bool algum = false;
    std::vector<std::pair<std::string, bool>> enviados;  // number, named by an answer line
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      const std::string documento = Texto(selecao, "NUMERO_DOCUMENTO");
      TCTe cte;
      cte.id_cte = static_cast<int>(Num(selecao, "ID_CTE"));
      if (!validarCTeEnvio(documento, cte.id_cte)) continue;
      try {
        setarFormaEmissaoCTe(cte);
        setarCTeProcessamento(cte.id_cte);
        gerarTX2CTe(cte);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        exibirLog(e.what(), clRed);
        continue;
      }
      for (const auto& linha : cte.CTe) texto.Add(linha);
      exibirLog("CTe " + documento + " adicionado ao lote.", clBlack);
      enviados.emplace_back(documento, false);
      algum = true;
    }
    if (algum) exibirLog("Enviando Lote...aguardando retorno da SEFAZ", clBlack);
    validaException(Post(CaminhoEDoc("cte/envia"), {"arquivo=" + UrlEncodeArquivo(TextoTX2CTe(texto))}));
    const std::string lote = std::to_string(static_cast<long long>(numero));
    const TRespostaEDoc consulta =
        Get(CaminhoEDoc("cte/consulta/lote", {{"campos", std::string(CamposEDoc::C1)}, {"lote", lote}}));
    selecao.Close();
    selecao.Open();
    // A batch answers one line per CT-e it holds: more are not read.
    for (const std::string& linha : consulta.Linhas(std::max(enviados.size(), TRespostaEDoc::kLinhasLoteEDoc))) {
      const std::string chave = CampoEDoc(linha, delimitador, 2);
      for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (Texto(selecao, "CHAVE_ACESSO") != chave || chave.empty()) continue;
        TCTe cte;
        cte.id_cte = static_cast<int>(Num(selecao, "ID_CTE"));
        for (auto& [numero, respondido] : enviados) respondido |= numero == Texto(selecao, "NUMERO_DOCUMENTO");
        try {
          TRetornoManager r;
          montarRetornoNFe(cte.id_cte, chave, r, false, modo.descricao, linha);
          tratarRetornoCTe(r, false);
          exibirRetornoCTe(r);
          result = r;
        } catch (const EAbort&) {
          throw;
        } catch (const std::exception& e) {
          setarFormaEmissaoCTe(cte);
          exibirLog(e.what(), clRed);
        }
        break;
      }
    }
    // A CT-e the answer does not name stays in processing; the clerk is told to resolve it.
    for (const auto& [numero, respondido] : enviados)
      if (!respondido) exibirLog(NaoRespondido(numero), clRed);
    return;
  }
  // 3. One request per CT-e, in the order of the shown grid.
  TQuery& grade = PageControl1->ActivePage() == TabSheetViagem ? Q_Viagem : Q_Cte;
  if (!grade.Active()) return;
  for (grade.First(); !grade.Eof(); grade.Next()) {
    const std::string numeroGrade = Texto(grade, "NUMERO_DOCUMENTO");
    bool achou = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next())
      if (Texto(selecao, "NUMERO_DOCUMENTO") == numeroGrade) {
        achou = true;
        break;
      }
    if (!achou) continue;
    TStringList texto;
    texto.Add("Formato=tx2");
    TCTe cte;
    cte.id_cte = static_cast<int>(Num(selecao, "ID_CTE"));
    cte.chave_acesso = Texto(selecao, "CHAVE_ACESSO");
    const std::string documento = Texto(selecao, "NUMERO_DOCUMENTO");
    if (!validarCTeEnvio(cte.chave_acesso, cte.id_cte)) continue;
    setarFormaEmissaoCTe(cte);
    setarCTeProcessamento(cte.id_cte);
    gerarTX2CTe(cte);
    for (const auto& linha : cte.CTe) texto.Add(linha);
    exibirLog("CTe " + documento + " enviado a SEFAZ.", clBlack);
    exibirLog("CTe " + documento + " aguardando retorno da SEFAZ", clBlack);
    validaException(Post(CaminhoEDoc("cte/envia"), {"arquivo=" + UrlEncodeArquivo(TextoTX2CTe(texto))}));
    TRetornoManager r;
    consultarCTe(cte.chave_acesso, r, cte.id_cte);
    if (Trim(r.situacao).empty()) {
      exibirLog(NaoRespondido(documento) + " O servidor respondeu: " + ResumoRetorno(r), clRed);
    } else if (r.situacao != "A") {
      exibirRetornoCTe(r);
    } else {
      try {
        r.descricaoFormaEmissao = modo.descricao;
        tratarRetornoCTe(r, false);
        exibirRetornoCTe(r);
        exibirLog("", clBlack);
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception& e) {
        setarFormaEmissaoCTe(cte);
        exibirLog(e.what(), clRed);
      }
    }
    result = r;
  }
}

void TF_eDoc::resolverSelecaoCTe(TQuery& selecao) {
  try {
    // 1.
    Log.Limpa();
    if (formaEmissaoCTe().codigo != 1) {
      Avisa("Atenção! Somente é possível utilizar o Resolve no modo Normal!");
      return;
    }
    // 2.
    if (!verificarSelecaoEnvioCTe("R", selecao)) return;
    // 3.
    if (!selecao.IsEmpty()) consultarStatusCTe();
    // 4.
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
      TRetornoManager r;
      resolverCTe(Num(selecao, "ID_CTE"), Texto(selecao, "CHAVE_ACESSO"), r);
      exibirLog("", clBlack);
    }
    // 5.
    averbarSeguroCTe(selecao);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // 6.
    atualizarSelecaoCTe(selecao);
    exibirLog(e.what(), clRed);
  }
}

void TF_eDoc::atualizarSelecaoCTe(TQuery& selecao) {
  try {
    std::vector<double> ids;
    if (selecao.Active())
      for (selecao.First(); !selecao.Eof(); selecao.Next()) ids.push_back(Num(selecao, "ID_CTE"));
    TQuery* grade = datasetDocumentoAtual();
    if (!grade) return;
    grade->Close();
    grade->Open();
    for (grade->First(); !grade->Eof(); grade->Next())
      for (double id : ids)
        if (Num(*grade, "ID_CTE") == id) {
          grade->Edit();
          grade->FieldByName("SEL").SetAsInteger(1);
          grade->Post();
        }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    exibirLog(e.what(), clBlack);
  }
}
