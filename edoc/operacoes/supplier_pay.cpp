// The buyer-financing steps (Supplier Pay) of the selected notes whose customer is financed
// through it: the pre-authorisations checked before a send, the billing and the slips asked
// for after it, and the billing cancelled after a note's cancellation. The work is the sales
// package's; each note's step is logged, a failure as the server's translated text.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

namespace {

// Q_SupplierPayClientes: the notes under key 1 of customers financed by Supplier Pay (credit
// analysis form 2). Filter 0: every such note; filter 1: the authorised notes not issued in
// FS-DA (5), and those issued in FS-DA when authorised, or also in processing where the
// customer's credit-analysis type sends FS-DA notes (SUPPLIER_ENVIO_NFE_FSDA 1).
constexpr const char* kSqlSupplierPayClientes =
    "SELECT /*PRG #8215*/ N.ID_NOTA_FISCAL, N.ESPECIE || ' ' || N.NUMERO_DOCUMENTO::TEXT DOCUMENTO\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = CI.NUMERO\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.ID_TIPO_ANALISE_CREDITO\n"
    " WHERE CI.CHAVE = 1 AND C.FORMA_ANALISE_CREDITO = 2\n"
    "   AND (:FILTRO = 0\n"
    "        OR (COALESCE(N.FORMA_EMISSAO, 1) <> 5 AND N.SITUACAO = 'A')\n"
    "        OR (COALESCE(N.FORMA_EMISSAO, 1) = 5\n"
    "            AND ((COALESCE(TA.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND N.SITUACAO = 'A')\n"
    "                 OR (TA.SUPPLIER_ENVIO_NFE_FSDA = 1 AND N.SITUACAO IN ('A', 'P')))))\n"
    " ORDER BY N.NUMERO_DOCUMENTO, N.ID_NOTA_FISCAL";

// Q_SupplierNotaCancelamento: the note, cancelled, of an order with a Supplier Pay transaction
// whose cancellation was not yet told.
constexpr const char* kSqlSupplierNotaCancelamento =
    "SELECT /*PRG #8215*/ N.ID_NOTA_FISCAL\n"
    "  FROM NORVA_NFE.NOTA_FISCAL N\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN NORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTA AND LENGTH(TRIM(PD.SUPPLIER_CODIGO_TRANSACAO)) > 0\n"
    "   AND N.DATA_CANCELAMENTO IS NOT NULL AND N.SUPPLIER_PAY_DATA_CANCELADA IS NULL\n"
    "   AND C.FORMA_ANALISE_CREDITO = 2";

void Pacote(const char* rotina, double id) {
  Executa(std::string("BEGIN NORVA_VEN.PKG_SUPPLIER_PAY.") + rotina + "(:p_id_nota_fiscal); END;",
          {{"p_id_nota_fiscal", Variant(id)}});
}

}  // namespace

void TF_eDoc::validarPreAutorizacaoSupplier() {
  auto notas = Consulta(kSqlSupplierPayClientes, {{"FILTRO", Variant(0.0)}});
  for (notas->First(); !notas->Eof(); notas->Next()) {
    exibirLog("Supplier Pay - Validando Pré-Autorizações..." + Texto(*notas, "DOCUMENTO"), clBlack);
    try {
      Pacote("REVALIDARPREAUTORIZACAO", Num(*notas, "ID_NOTA_FISCAL"));
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      throw Exception(MensagemServidor(e.what()));
    }
    exibirLog("", clGreen);
    exibirLog("Supplier Pay - Pré-Autorizações - Ok", clGreen);
  }
}

void TF_eDoc::enviarFaturamentoSupplier() {
  auto notas = Consulta(kSqlSupplierPayClientes, {{"FILTRO", Variant(1.0)}});
  for (notas->First(); !notas->Eof(); notas->Next()) {
    const double id = Num(*notas, "ID_NOTA_FISCAL");
    try {
      exibirLog("Supplier Pay - Enviando Faturamento ..." + Texto(*notas, "DOCUMENTO"), clBlack);
      Pacote("ENVIARFATURAMENTO", id);
      exibirLog("Supplier Pay - Faturamento OK", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      setarSituacaoNFe(id, "P", "Problemas ao setar a NFe em processamento\r");
      exibirLog(MensagemServidor(e.what()), clRed);
    }
  }
}

void TF_eDoc::solicitarBoletosSupplier() {
  auto notas = Consulta(kSqlSupplierPayClientes, {{"FILTRO", Variant(1.0)}});
  for (notas->First(); !notas->Eof(); notas->Next()) {
    try {
      exibirLog("Supplier Pay - Solicitando Boletos ..." + Texto(*notas, "DOCUMENTO"), clBlack);
      Pacote("SOLICITARBOLETOS", Num(*notas, "ID_NOTA_FISCAL"));
      exibirLog("Supplier Pay - Boletos Ok", clGreen);
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      exibirLog(MensagemServidor(e.what()), clRed);
    }
  }
}

void TF_eDoc::cancelarFaturamentoSupplier(double id_nota) {
  if (Consulta(kSqlSupplierNotaCancelamento, {{"ID_NOTA", Variant(id_nota)}})->IsEmpty()) return;
  TDatabase& base = BaseModulo();
  try {
    exibirLog("Supplier Pay - Solicitando Cancelamento ...", clBlack);
    GravaConfirmado(base, [&] { Pacote("CANCELARFATURAMENTO", id_nota); });
    exibirLog("Supplier Pay - Cancelamento Ok", clGreen);
  } catch (const EAbort&) {
    if (base.InTransaction()) base.Rollback();
    throw;
  } catch (const std::exception& e) {
    if (base.InTransaction()) base.Rollback();
    const std::string mensagem = MensagemServidor(e.what());
    setarSituacaoNFe(id_nota, "P", "Problemas ao setar a NFe em processamento\r");
    throw Exception(mensagem);
  }
}
