/*
 * Stands in for the slip run and the standard duplicate when the manager is tested. The form
 * implements the interface the manager calls, writes each call into a record owned by the test and
 * returns the result chosen there, while its duplicate query and report list the notes stored in
 * NORVA.CLAUSULA_IN. The selection must therefore be in that table before a call is made, and the
 * record must outlive the form.
 */
#pragma once
// The slip run standing in for the banking subsystem through core's entry, recording what the
// manager handed it, and a reduced slip-row statement with the run's blocks and parameters.
#include "core/impressao_boleto_edoc.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/form.h"

#include <string>
#include <vector>

// "WHERE 1 = 1" lets each marked block start with AND and be taken out on its own. Block 00
// selects by title under key 10, block 01 by outgoing note under key 9, which drops titles without
// a note. OPCAO_VALOR is a fraction added to the value: 0.1 turns 100 into 110.
inline constexpr const char* kTextoLinhas =
    "SELECT t.* FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO_BANCO, T.CODIGO_BANCO,\n"
    "       COALESCE(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE) SEQ_CONTA_CORRENTE_DEFAULT,\n"
    "       T.ID_INTEGRACAO_PLUGBOLETO, N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA, T.VALOR * (1 + :OPCAO_VALOR) VALOR,\n"
    "       CAST(:DATA_BASE AS DATE) DATA_BASE\n"
    "  FROM NORVA_FIN.TITULO_RECEBER T\n"
    "  LEFT JOIN NORVA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO\n"
    "  LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_RECEBER, NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA\n"
    "               FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "               JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) N\n"
    "         ON N.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    " WHERE T.DATA_BAIXA IS NULL) t\n"
    " WHERE 1 = 1\n"
    "/*CRITERIO-00(I)*/ AND t.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 10) "
    "/*CRITERIO-00(F)*/\n"
    "/*CRITERIO-01(I)*/ AND t.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9) "
    "/*CRITERIO-01(F)*/\n";

// What the stand-in slip run was given: one line per call, the slip notes under key 9.
struct TRegistroBoleto {
  double empresa = 0;
  // Minus one means the setter was not called.
  int enviaApenasSeNaoExistir = -1;
  std::vector<std::string> chamadas;
  // Set by the test to choose what the slip run reports back.
  bool resultado = true;
};

class TBoletoTeste : public TForm, public IImpressaoBoletoEDoc {
public:
  TBoletoTeste(TComponent* owner, TRegistroBoleto& r) : TForm(owner), r_(r) {
    // The standard duplicate: one line per outgoing note under key 8.
    duplicata_.DatabaseName = "Data_Base";
    duplicata_.SQL.SetText(
        "SELECT 'DUPLICATA ' || NUMERO LINHA FROM NORVA.CLAUSULA_IN WHERE CHAVE = 8 ORDER BY NUMERO");
    // The report keeps a pointer to the query, which is declared before it and so is destroyed
    // after it.
    relatorio_.DataPipeline = &duplicata_;
    relatorio_.DetailBand().Height = 6;
    relatorio_.DetailBand().Add<TppDBText>("LINHA", 0, 0, 100, 5)->DataField = "LINHA";
  }
  void DefineEmpresa(double e) override { r_.empresa = e; }
  void DefineEnviaBoletoApenasSeNaoExistir(int v) override { r_.enviaApenasSeNaoExistir = v; }
  // The notes are read during the call, so the record shows the selection as it stood then. They
  // are sorted by number: operation 1 with sending on and notes 7 and 5 gives "1 envia notas 5,7".
  bool GerenciarGeracaoBoleto(TOperacaoBoleto op, bool enviar, bool linha) override {
    auto notas =
        Consulta("SELECT STRING_AGG(NUMERO::TEXT, ',' ORDER BY NUMERO) N FROM NORVA.CLAUSULA_IN WHERE CHAVE = 9");
    r_.chamadas.push_back(std::to_string(static_cast<int>(op)) + (enviar ? " envia" : "") + (linha ? " linha" : "") +
                          " notas " + Texto(*notas, "N"));
    return r_.resultado;
  }
  TQuery& Duplicata() override { return duplicata_; }
  TppReport& RelatorioDuplicata() override { return relatorio_; }

private:
  TRegistroBoleto& r_;
  TQuery duplicata_{"Q_Duplicata"};
  TppReport relatorio_;
};
