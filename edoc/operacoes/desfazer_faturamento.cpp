// "Desfazer Faturamento" of the load page: each selected note's billing undone through the
// sales package in its own transaction, the retained ICMS-ST units its note drew given back,
// and the load's reclassification announced to the webhook last, so the peer hears only of an
// undo that is committed with it: a failing call rolls its row back and ends the run, the rows
// before it stay undone.
#include "edoc/U_eDoc.h"

#include "core/call_registry.h"
#include "core/lookup_routines.h"
#include "core/number_routines.h"
#include "core/reclassificacao.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// Q_VerificaControle: the control rows of one outgoing note.
constexpr const char* kSqlVerificaControle =
    "SELECT /*PRG #8217*/ ID_CONTROLE_ICMSST_RETIDO FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO\n"
    " WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA";

// The inner join leaves out control rows whose entry item no longer exists, so the recalculation
// works only on rows with a quantity to compare.
constexpr const char* kSqlControleNota =
    "SELECT /*PRG #8217*/ C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL\n"
    "  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C\n"
    "  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
    " WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA\n"
    " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO";

// What the entry item still holds beside the other outgoing notes' units, and the first of
// their rows, which takes it as available.
constexpr const char* kSqlDisponivelOutrasNotas =
    "SELECT /*PRG #8217*/ IE.QUANTIDADE - SUM(NVL(C.UNIDADES_UTILIZADAS, 0)) OVER () QUANTIDADE,\n"
    "       C.ID_CONTROLE_ICMSST_RETIDO\n"
    "  FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO C\n"
    "  JOIN NORVA_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA\n"
    "   AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
    " WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND C.CODIGO_MATERIAL = :MATERIAL\n"
    "   AND C.SEQUENCIAL_NOTA_SAIDA <> :P_NOTA_SAIDA\n"
    " ORDER BY C.ID_CONTROLE_ICMSST_RETIDO\n"
    " LIMIT 1";

// An order of the load with an item drawn from a stock-account entry whose product has a
// material of an EFD item type, the item with a batch row of an existing product.
constexpr const char* kSqlRomaneioItemLote =
    "SELECT /*PRG #8209*/ 1\n"
    "  FROM NORVA_VEN.PEDIDO P\n"
    "  JOIN NORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_VEN.CONTA_CORRENTE_PRODUTO CCP ON CCP.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA\n"
    "  JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = CCP.SEQUENCIAL_PRODUTO\n"
    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
    "  JOIN NORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD\n"
    " WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_VEN.ITEM_PEDIDO_LOTE L\n"
    "                 JOIN NORVA_VEN.PRODUTO LP ON LP.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
    "                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)\n"
    " LIMIT 1";

// Ids travel as floating numbers and are turned into text without decimals: 1234.0 gives "1234".
std::string NumeroTexto(double v) { return FormatFloat("0", v); }

}  // namespace

// A pure existence test, which enviarWebhookReclassificacao uses to leave out loads without batch
// items.
bool TF_eDoc::romaneioPossuiItemLote(double romaneio) {
  return !Consulta(kSqlRomaneioItemLote, {{"ROMANEIO", Variant(romaneio)}})->IsEmpty();
}

void TF_eDoc::btnDesfazerClick(TObject*) {
  // 1.
  TQuery* selecao = selecionarNFe();
  // Refuses an empty selection or a document out of typing before any question is put to the user.
  verificaSelecaoFaturamento(*selecao);
  // 2.
  if (MessageDlg("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    throw EAbort();
  // 3.
  if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) {
    const std::int64_t reentregas = Inteiro(Q_Romaneio, "QTDE_REENTREGA");
    // Asks only when redeliveries exist and their number differs from those selected: 3 in the
    // load with 2 selected asks, 3 with 3 does not, and neither does a load with none.
    if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
        MessageDlg("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?",
                   mtConfirmation, {mbYes, mbNo}) != mrYes)
      throw EAbort();
  }
  // 4.
  habilitarBotoes(false, false);
  TDatabase& base = BaseModulo();
  // 5.
  for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
    // The loop walks every row of the grid and lets only the marked ones through.
    if (Texto(Q_Romaneio, "SEL") != "1") continue;
    try {
      // One transaction for each marked row: the package call, the ICMS-ST release and the webhook
      // succeed together or are rolled back together. Everything in the lambda reports failure by
      // throwing.
      GravaConfirmado(base, [&] {
        const double romaneio = Num(Q_Romaneio, "SEQUENCIAL_ROMANEIO");
        Executa("BEGIN  NORVA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(:seq_romaneio, :sequencial_pedido); END;",
                {{"seq_romaneio", Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").Value()},
                 {"sequencial_pedido", Q_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").Value()}});
        // Redelivery rows skip the ICMS-ST release; only a plain "Não" enters.
        if (Texto(Q_Romaneio, "REENTREGA") == "Não") {
          const Variant nota = Q_Romaneio.FieldByName("SEQUENCIAL_NOTA_SAIDA").Value();
          if (!Consulta(kSqlVerificaControle, {{"P_NOTA_SAIDA", nota}})->IsEmpty()) {
            // Has to run before the deletion: it finds the entry items through this note's control
            // rows, which the next line removes.
            recalcularControleICMSST(NumeroTexto(nota.AsFloat()));
            excluirControleICMSST(nota.AsFloat());
          }
        }
        enviarWebhookReclassificacao(NumeroTexto(romaneio), "D");
      });
    } catch (...) {
      // The buttons and the selection are brought back before the error goes on, since the rethrow
      // skips the closing steps below.
      habilitarBotoes(true, true);
      atualizarSelecao(selecionarNFe());
      throw;
    }
  }
  // 6.
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  atualizarSelecao(selecionarNFe());
  habilitarBotoes(true, false);
}

// For each entry item this note drew from, works out what remains once the note is left out and
// writes it as available on the first control row of the other notes. For an entry item of 100
// units, with 30 and 20 used by two other notes, that row gets 50. The note's own rows are left
// for excluirControleICMSST to delete.
void TF_eDoc::recalcularControleICMSST(const std::string& SequencialNotaSaida) {
  // 1.
  auto controle = Consulta(kSqlControleNota, {{"P_NOTA_SAIDA", Variant(SequencialNotaSaida)}});
  if (controle->IsEmpty() || Num(*controle, "SEQUENCIAL_NOTA_ENTRADA") == 0) return;
  // 2., 3.
  for (controle->First(); !controle->Eof(); controle->Next()) {
    // The sum is a window over all the other notes' rows and is computed before the limit, so the
    // single row returned already carries the full total. Two control rows for the same entry and
    // material just write the same value twice.
    auto outras = Consulta(kSqlDisponivelOutrasNotas,
                           {{"NOTA_ENTRADA", Variant(NumeroTexto(Num(*controle, "SEQUENCIAL_NOTA_ENTRADA")))},
                            {"MATERIAL", Variant(NumeroTexto(Num(*controle, "CODIGO_MATERIAL")))},
                            {"P_NOTA_SAIDA", Variant(SequencialNotaSaida)}});
    // Without another note there is no row to carry the balance, and a balance of zero or less is
    // not written.
    if (outras->IsEmpty() || Num(*outras, "QUANTIDADE") <= 0) continue;
    Executa(
        "UPDATE /*PRG #8217*/ NORVA_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :QUANTIDADE\n"
        " WHERE ID_CONTROLE_ICMSST_RETIDO = :ID",
        {{"QUANTIDADE", outras->FieldByName("QUANTIDADE").Value()},
         {"ID", outras->FieldByName("ID_CONTROLE_ICMSST_RETIDO").Value()}});
  }
}

void TF_eDoc::excluirControleICMSST(double SequencialNotaSaida) {
  Executa("BEGIN DELETE FROM NORVA_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA; END;",
          {{"P_NOTA_SAIDA", Variant(SequencialNotaSaida)}});
}

// AId_Reclassificacao carries the load number, as the call in btnDesfazerClick shows. With the
// integration not configured, or a load without batch items, it returns quietly and the undo goes
// on.
void TF_eDoc::enviarWebhookReclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao) {
  // 1.
  if (!RecursoIntegracaoConfigurado("ZentrovaWebhooks", "Reclassificacao")) return;
  // A text that is not a number becomes 0 and is looked up as load 0.
  if (!romaneioPossuiItemLote(TextoParaValor(AId_Reclassificacao, 0))) return;
  // 2., 3.
  try {
    // The creating function may be unset, and then the call fails with the unavailable message
    // instead of going through an empty function.
    if (!CriaReclassificacao) throw Exception(std::string(MensagemFuncaoIndisponivel));
    std::unique_ptr<IReclassificacao> reclassificacao = CriaReclassificacao();
    const std::string resultado = reclassificacao->Post_Reclassificacao(AId_Reclassificacao, AOperacao, "FAT", "N");
    // "OK" is the only success; any other answer becomes the error text. Because the call sits
    // inside the row's transaction, that exception also undoes the row's database work.
    if (resultado != "OK") throw Exception(resultado);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception("Erro ao comunicar com o WebHooks \r" + std::string(e.what()));
  }
}
