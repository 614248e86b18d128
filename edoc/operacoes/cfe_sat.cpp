// CF-e SAT coupons: the send through the SAT client, the reconcile that sends again a coupon
// the SAT does not hold, and the cancellation inside a transaction on the point-of-sale
// connection (the row marked "C" before the SAT is asked, committed only on its "C"). Every
// step is logged on the caller's tape and in the coupon row.
#include "edoc/U_SAT.h"
#include "edoc/operacoes/operacoes_nfce.h"

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/application.h"

namespace {
// The count and character form needs parentheses: with braces the 40 would be taken as a character
// and the string would be two characters long.
const std::string kTracos(40, '-');
}

// A std::exception thrown by the send does not reach the caller: its text comes back in
// descricaoRetorno, so the caller must test situacao. A failure before the send, such as in the
// CST 900 query, is passed on after the closing lines are logged.
TRetornoManager TOperacoesNFCe::EnviarCFeSAT(double id_Cupom, TRichEdit* mmFita,
                                             const TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio) {
  TRetornoManager r;
  TSAT sat(id_Cupom, FtipoConexao);
  TNFCe cupom;
  cupom.id_NFCe = id_Cupom;
  cupom.TipoEnvio = TipoEnvio;
  const auto fecha = [&] {
    logNFCe(" ", mmFita, id_Cupom, clBlack);
    logNFCe("Término do Envio da CFe ao SAT", mmFita, id_Cupom, clBlack);
    logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  };
  try {
    logNFCe("", mmFita, id_Cupom, clBlack);
    logNFCe(kTracos, mmFita, id_Cupom, clBlack);
    logNFCe("Início do Envio da CFe ao SAT", mmFita, id_Cupom, clBlack);
    logNFCe(" ", mmFita, id_Cupom, clBlack);
    setarNFCeProcessamento(id_Cupom);
    auto cst900 = consultaPDV(
        "SELECT MAX(ID_CUPOM) EXISTE FROM NORVA_PDV.CUPOM_ITEM WHERE ID_CUPOM = :P_ID_CUPOM "
        "AND ICMS_CST = '900'",
        {{"P_ID_CUPOM", Variant(id_Cupom)}});
    // MAX without GROUP BY gives one row even when no item matches, its value then null, so the
    // null test decides: one item with CST 900 gives 1, none gives 0.
    const int existe = !cst900->Eof() && !cst900->Fields(0).IsNull() ? 1 : 0;
    try {
      logNFCe("   Enviando arquivo...", mmFita, id_Cupom, clBlack);
      r = sat.enviarCFESat(existe, cupom, Q_Parametros_NFCe_DBE);
      logNFCe("   Aguardando retorno do SAT...", mmFita, id_Cupom, clBlack);
      logNFCe("   Processando retorno do SAT...", mmFita, id_Cupom, clBlack);
      const std::string& s = r.situacao;
      if (s == "A")
        logNFCe("   Autorizado o uso da CFe", mmFita, id_Cupom, clGreen);
      else if (FormaEmissaoSelecionada.codigo == 1 || (s != "R" && s != "A" && s != "C"))
        logNFCe("   " + r.descricaoRetorno, mmFita, id_Cupom, clRed);
      else
        logNFCe("   " + r.descricaoRetorno, mmFita, id_Cupom, clGreen);
      if (mmFita) mmFita->SelColor = clBlack;
    } catch (const std::exception& e) {
      r.descricaoRetorno = e.what();
      // A failure while logging the error is dropped, so that the caller still gets r with the
      // error's text.
      try {
        logNFCe("   " + r.descricaoRetorno, mmFita, id_Cupom, clRed);
      } catch (const std::exception&) {}
    }
  } catch (...) {
    fecha();
    throw;
  }
  fecha();
  return r;
}

// Asks the SAT before sending, so a coupon it already holds is not sent twice. True means the SAT
// holds the coupon, as "A" or as "C", or that the new send ended in "A". The caller's send type is
// ignored: the send uses TeCFE.
bool TOperacoesNFCe::ReenviarCFe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                                 const std::string&, TTipoEnvioNFCe) {
  auto nfce = consultaPDV("SELECT SITUACAO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM",
                          {{"P_ID_CUPOM", Variant(idCupom)}});
  const std::string situacao = nfce->FieldByName("SITUACAO").AsString();
  TRetornoManager r;
  try {
    TSAT sat(idCupom, FtipoConexao);
    r = sat.ConsultarCFeSAT();
  } catch (const TRegistroNaoEncontrado&) {
    r = TRetornoManager{};
  } catch (const std::exception& e) {
    // Here it is unknown whether the SAT holds the coupon, so the call ends instead of falling
    // through to a new send, as the not-found case above does.
    throw Exception(e.what());
  }
  if (r.situacao == "A" || r.situacao == "C") {
    logNFCe("Atualização realizada!", mmFita, idCupom, clBlack);
    logNFCe(r.descricaoRetorno, mmFita, idCupom, clBlack);
    if (situacao != r.situacao) nfce->Refresh();
    return true;
  }
  if (situacao == "P") setarNFCeDigitacao(idCupom);
  r = EnviarCFeSAT(idCupom, mmFita, FormaEmissaoSelecionada, TeCFE);
  return r.situacao == "A";
}

// A refusal by the SAT is rolled back, logged and returned from normally, as is a coupon not in
// "A"; an error ends in Abort.
void TOperacoesNFCe::CancelarCFe(double id_Cupom, const std::string& chave_Acesso, const std::string& Justificativa,
                                 TRichEdit* mmFita, const std::string& UserName, TTipoEnvioNFCe) {
  TSAT sat(id_Cupom, FtipoConexao);
  const std::string especie = "CFe";
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
  logNFCe("Cancelando " + especie + "...", mmFita, id_Cupom, clBlack);
  auto cupom = consultaPDV("SELECT SITUACAO FROM NORVA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM",
                           {{"P_ID_CUPOM", Variant(id_Cupom)}});
  if (cupom->FieldByName("SITUACAO").AsString() != "A") {
    MessageDlg("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!", mtWarning, {mbOK});
    if (mmFita) mmFita->SelColor = clBlack;
    logNFCe(kTracos, mmFita, id_Cupom, clBlack);
    return;
  }
  TDatabase& conexao = conexaoPDV();
  // A transaction already open is joined, and the Commit or Rollback below then ends that one too.
  if (!conexao.InTransaction()) conexao.StartTransaction();
  try {
    if (existeFechamentoCaixa(id_Cupom)) throw Exception("Fechamento de caixa já realizado.");
    setarNFCeCancelada(id_Cupom, FormatDateTime("dd/mm/yyyy hh:nn:ss", contexto_.fDataServidor()), Justificativa,
                       UserName);
    // The SAT gets this fixed text; the user's Justificativa goes to the coupon row.
    const TRetornoManager r = sat.CancelarCFESAT(chave_Acesso, "Cancelamento da CFe.");
    if (r.situacao == "C") {
      logNFCe("   Evento Registrado e Vinculado a " + especie + "!", mmFita, id_Cupom, clGreen);
      if (conexao.InTransaction()) conexao.Commit();
    } else {
      logNFCe("   " + r.descricaoRetorno, mmFita, id_Cupom, clRed);
      if (conexao.InTransaction()) conexao.Rollback();
    }
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    Application->MessageBox("Ocorreu um erro durante o cancelamento do Cupom! " + mensagem, contexto_.titulo(),
                            MB_OK | MB_ICONERROR);
    if (conexao.InTransaction()) conexao.Rollback();
    logNFCe("   " + mensagem, mmFita, id_Cupom, clRed);
    logNFCe(kTracos, mmFita, id_Cupom, clBlack);
    // The user has already seen the message, so the caller is stopped by a silent exception. The
    // closing dashes are logged above because the last line of the method is not reached.
    Abort();
  }
  logNFCe(kTracos, mmFita, id_Cupom, clBlack);
}
