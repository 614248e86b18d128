// The carrier's e-mail of the loads whose notes were authorised: every note of such a load is
// listed, at most 10 per message ("CONTINUE..." when the load goes on), in the carrier's auto
// text, and queued once per address of the carrier; the queue is sent outside the system.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"

namespace {

// Q_Transportadora: every note of the loads that hold an authorised note under key 15, of
// carriers that take the e-mail, highest load first.
constexpr const char* kSqlTransportadora =
    "SELECT /*PRG #8224*/ R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, T.E_MAIL,\n"
    "       NS.SEQUENCIAL_PEDIDO, NF.NUMERO_DOCUMENTO NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NF.PESO_BRUTO,\n"
    "       NF.VALOR_TOTAL, R.PLACA PLACA_VEICULO, T.RAZAO_SOCIAL\n"
    "  FROM NORVA_VEN.ROMANEIO R\n"
    "  JOIN NORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL\n"
    " WHERE T.ENVIAR_EMAIL_TRANSPORTADORA = 1\n"
    "   AND R.SEQUENCIAL_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA S\n"
    "                                   JOIN NORVA.CLAUSULA_IN CI ON CI.NUMERO = S.ID_NOTA_FISCAL AND CI.CHAVE = 15)\n"
    " ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL";

// Looked up by the auto text id on the note row. Besides subject and body it yields the process
// id, which the notification insert copies into every queued row.
constexpr const char* kSqlAutoTexto =
    "SELECT /*PRG #8224*/ ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM NORVA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID";

// Q_DadosEmailTransp: the carrier entity's addresses with the company's sender and name.
constexpr const char* kSqlDadosEmailTransp =
    "SELECT /*PRG #8224*/ EE.EMAIL DESTINO, P.MAIL_FATURAMENTO_SAIDA REMETENTE, E.RAZAO_SOCIAL\n"
    "  FROM NORVA_VEN.TRANSPORTADORA T\n"
    "  JOIN NORVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA\n"
    "  LEFT JOIN NORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
    " WHERE T.SEQUENCIAL_TRANSPORTADORA = :TRANSPORTADORA AND EE.EMAIL IS NOT NULL\n"
    " ORDER BY EE.ID_ENTIDADE_EMAIL";

// Q_InserirNotificacao: one block that inserts and commits.
constexpr const char* kSqlInserirNotificacao =
    "BEGIN INSERT /*PRG #8224*/ INTO NORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO,\n"
    "  USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)\n"
    "VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(SYSDATE), :USUARIO, 'E', :REMETENTE, :DESTINATARIO,\n"
    "  :ASSUNTO, :MENSAGEM, 0, 'NORVA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA); COMMIT; END;";

// A load of 23 notes therefore goes out as three messages, of 10, 10 and 3 notes.
constexpr int kNotasPorEmail = 10;

// Ids travel as doubles; the "0" mask prints 1234.0 as "1234" in logs and mail text.
std::string NumeroTexto(double v) { return FormatFloat("0", v); }

// Replaces every occurrence and ignores case, so a tag typed in capitals in the auto text is
// filled too.
std::string Substitui(const std::string& texto, const std::string& de, const std::string& para) {
  return StringReplace(texto, de, para, rfReplaceAll | rfIgnoreCase);
}

}  // namespace

// Moves the cursor of the caller's dataset and leaves it on the last row. Key 15 is emptied at the
// start and still holds this run's notes on return.
void TF_eDoc::EnviarEmailTransportadora(TQuery* selecao) {
  if (!selecao) return;
  // 1.
  LimpaClausulaIn(15);
  // Authorised notes alone go under key 15, but the query widens them to their loads: one
  // authorised note in a load of four lists all four.
  for (selecao->First(); !selecao->Eof(); selecao->Next())
    if (Texto(*selecao, "SITUACAO") == "A") InsereClausulaIn(15, selecao->FieldByName("ID_NOTA_FISCAL").Value());
  // The selection's current row, where the walk left it, gives the company and the key.
  selecao->Last();
  // The same company and note id go on every row queued in this run, whichever load the message is
  // about. With an empty selection both stay null, and the run ends below because key 15 holds
  // nothing.
  const Variant empresa = selecao->IsEmpty() ? Variant() : selecao->FieldByName("CODIGO_EMPRESA").Value();
  const Variant chave = selecao->IsEmpty() ? Variant() : selecao->FieldByName("ID_NOTA_FISCAL").Value();
  // 2.
  auto notas = Consulta(kSqlTransportadora);
  if (notas->IsEmpty()) return;
  // 3.
  exibirLog("Enviando e-mail para Transportadora ...", clBlack);
  // 4.
  std::unique_ptr<TQuery> autoTexto, enderecos;
  std::string assunto, mensagem, lista;
  int noGrupo = 0;
  // The header has no step: the body calls Next itself, so that it can look at the following row
  // before deciding whether the message is complete.
  for (notas->First(); !notas->Eof();) {
    // Copied before Next moves the cursor; the comparison and the log lines further down still
    // need the values of the row just listed.
    const double romaneio = Num(*notas, "SEQUENCIAL_ROMANEIO");
    const double transportadora = Num(*notas, "SEQUENCIAL_TRANSPORTADORA");
    const std::string nomeTransportadora = Texto(*notas, "RAZAO_SOCIAL");
    // Zero marks the first note of a message, not of a load, so the text and the addresses are
    // read again for a load's second message.
    if (noGrupo == 0) {
      autoTexto = Consulta(kSqlAutoTexto, {{"ID", notas->FieldByName("ID_AUTO_TEXTO").Value()}});
      enderecos = Consulta(kSqlDadosEmailTransp, {{"TRANSPORTADORA", Variant(transportadora)}, {"EMPRESA", empresa}});
      // The company name comes with the address rows. Without an address it stays empty, and in
      // that case nothing is queued.
      const std::string nomeEmpresa = enderecos->IsEmpty() ? std::string() : Texto(*enderecos, "RAZAO_SOCIAL");
      // Called at once, while the cursor is still on the group's first note, which supplies the
      // plate. The list tag stays in the body until the list is complete.
      const auto preenche = [&](std::string t) {
        t = Substitui(t, "<placa_veiculo>", Texto(*notas, "PLACA_VEICULO"));
        t = Substitui(t, "<sequencial_romaneio>", NumeroTexto(romaneio));
        t = Substitui(t, "<razao_social_empresa>", nomeEmpresa);
        return Substitui(t, "<razao_social_transportadora>", nomeTransportadora);
      };
      assunto = autoTexto->IsEmpty() ? std::string() : preenche(Texto(*autoTexto, "ASSUNTO"));
      mensagem = autoTexto->IsEmpty() ? std::string() : preenche(Texto(*autoTexto, "MENSAGEM"));
    }
    // 5.
    const TField& data = notas->FieldByName("DATA_EMISSAO");
    // A null issue date prints as blank text instead of being formatted.
    lista += "     Pedido: " + Texto(*notas, "SEQUENCIAL_PEDIDO") + "\r\n" +
             "     Nota: " + Texto(*notas, "NOTA_SAIDA") + "\r\n" +
             "     Data: " + (data.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", data.AsDateTime())) +
             "\r\n" + "     Chave de Acesso: " + Texto(*notas, "CHAVE_ACESSO") + "\r\n" +
             "     Peso Bruto: " + Texto(*notas, "PESO_BRUTO") + " Kg \r\n" + "     Valor Total: R$ " +
             Texto(*notas, "VALOR_TOTAL") + "\r\n\r\n";
    ++noGrupo;
    notas->Next();
    // The query orders by load, so the notes of one load are adjacent and comparing with the next
    // row is enough. Eof is tested first, as there is no row to read after the last.
    const bool mesmaCarga = !notas->Eof() && Num(*notas, "SEQUENCIAL_ROMANEIO") == romaneio;
    // A message closes at the tenth note, at a change of load or at the end of the rows. With 23
    // notes it closes after notes 10, 20 and 23, and the first two end in "CONTINUE..."; a load of
    // exactly 10 closes without it.
    if (mesmaCarga && noGrupo < kNotasPorEmail) continue;
    // 6.
    if (noGrupo == kNotasPorEmail && mesmaCarga) lista += "CONTINUE...";
    const std::string texto = Substitui(mensagem, "<lista_dados_notas>", lista);
    // A missing text or address is logged and skips this message; the loop goes on with the next
    // group.
    if (autoTexto->IsEmpty()) {
      exibirLog("Texto de E-mail da Transportadora (" + NumeroTexto(transportadora) + ") não configurado!", clBlack);
    } else if (enderecos->IsEmpty()) {
      exibirLog("Nenhum e-mail da Transportadora (" + NumeroTexto(transportadora) + ") configurado!", clBlack);
    } else {
      bool enviado = false;
      for (enderecos->First(); !enderecos->Eof(); enderecos->Next()) {
        const double id = ProximaSequencia("NORVA.SQ_NOTIFICACAO");
        try {
          // The block commits by itself, so rows queued for earlier addresses stay when a later
          // one fails. Work pending on the same connection would be committed with it.
          Executa(kSqlInserirNotificacao,
                  {{"ID_NOTIFICACAO", Variant(id)},
                   {"ID_PROCESSO_NOTIFICACAO", autoTexto->FieldByName("ID_PROCESSO_NOTIFICACAO").Value()},
                   {"USUARIO", Variant(Trim(UsuarioBanco()))},
                   {"REMETENTE", enderecos->FieldByName("REMETENTE").Value()},
                   {"DESTINATARIO", enderecos->FieldByName("DESTINO").Value()},
                   {"ASSUNTO", Variant(assunto)},
                   {"MENSAGEM", Variant(texto)},
                   {"CHAVE", chave},
                   {"CODIGO_EMPRESA", empresa}});
          enviado = true;
        } catch (const EAbort&) {
          // An abort ends the whole run, while other insert errors are logged and the next address
          // is tried.
          throw;
        } catch (const std::exception&) {
          exibirLog("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário", clBlack);
        }
      }
      // One queued address is enough for this line, which appears once per message, so three times
      // for a load of 23 notes.
      if (enviado)
        exibirLog("E-mail do Romaneio (" + NumeroTexto(romaneio) + ") enviado para Transportadora (" +
                      NumeroTexto(transportadora) + ").",
                  clBlack);
    }
    // Reset after the skipped cases too; otherwise the next carrier's message would start with
    // this group's notes.
    lista.clear();
    noGrupo = 0;
  }
  // 7.
  exibirLog("Envio de email para Transportadora finalizado.", clBlack);
}
