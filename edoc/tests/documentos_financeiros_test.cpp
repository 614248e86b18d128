// "Documentos" and the delivery proof's traceability as the clerk works them on the demo day:
// load 86671's duplicate, slip and card notes (the slip run standing in through core's entry,
// recording what it was handed), the duplicate statement chosen by the company's activity and
// the load's merchants, the card voucher and the company's list, their logos; the proofs of
// load 95011 closing with the slaughter records of its boxes.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "core/call_registry.h"
#include "core/clausula_in.h"
#include "core/impressao_boleto_edoc.h"
#include "core/rotinas_tela.h"
#include "edoc/tests/boleto_teste.h"
#include "edoc/tests/demo_servidor_edoc.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/report/document.h"
#include "platform/report/report.h"
#include "platform/report/testing/report_capture.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

Variant N(double v) { return Variant(v); }

// A 1 × 1 PNG, as a company logo.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c\x63\x38\xa0\xa0"
    "\x00\x00\x02\xa4\x01\x01\xe3\x4c\xa7\x2d\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    69);

class DocumentosFinanceirosTest : public testing::Test, protected TDemoServidorEDoc {
protected:
  DocumentosFinanceirosTest() {
    TextoDadosBoletoEDoc = kTextoLinhas;
    RegistraEntrada("TF_eDocImpressaoBoleto",
                    [this](const TArgumentosChamada& a) -> TForm* { return new TBoletoTeste(a.Owner, registro); });
    form = MakeComponent<TF_eDoc>(nullptr);
  }
  ~DocumentosFinanceirosTest() override {
    RemoveEntrada("TF_eDocImpressaoBoleto");
    TextoDadosBoletoEDoc.clear();
  }

  void Carga(int carga) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, N(carga));
  }
  // The load page of the demo load with every note marked, as the button finds it.
  void NaCarga(int carga) {
    Carga(carga);
    form->TabSheetNFe->SetTabVisible(false);
    form->TabSheetRomaneio->SetTabVisible(true);
    form->PageControl1->SetActivePage(form->TabSheetRomaneio);
    form->Q_Romaneio.Close();
    form->Q_Romaneio.Open();
    form->marcarGrade(true);
  }
  static std::string Paginas(const TReportDocument& d) {
    std::string texto;
    for (const TDocPage& p : d.Pages) texto += PageText(p) + "\n";
    return texto;
  }
  static bool ChavesVazias() {
    return Consulta("SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")->IsEmpty();
  }

  TRegistroBoleto registro;
  recv::testing::ScriptedDriver ui;
  TReportCapture captura;
  ComponentPtr<TF_eDoc> form;
};

}  // namespace

// The clerk marks load 86671's notes and presses "Documentos": the wallet note's standard
// duplicate, the slips of the bank-slip and card notes for viewing, the card note's voucher,
// then the company's list of the three notes; the keys are empty afterwards. With the card
// payment refused the voucher is left out and the list still shows.
TEST_F(DocumentosFinanceirosTest, TheClerksDocumentsAreTheDuplicateTheSlipsTheVoucherAndTheCompanysList) {
  Executa("UPDATE NORVA.CONFIG_NORVA SET IMPRIME_DUPLICATA = 'PADRAO'");
  Carga(86671);
  ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnDocumentos").Close();
  form->gerenciarRomaneio();
  ui.Verify();
  EXPECT_EQ(registro.chamadas, (std::vector<std::string>{"2 notas 86672,86673"}));
  ASSERT_EQ(captura.Previews.size(), 3u);
  const std::string duplicata = Paginas(captura.Previews[0]);
  EXPECT_NE(duplicata.find("DUPLICATA 86671"), std::string::npos) << duplicata;
  EXPECT_EQ(duplicata.find("DUPLICATA 86672"), std::string::npos) << duplicata;
  const std::string voucher = Paginas(captura.Previews[1]);
  for (const char* trecho : {"COMPROVANTE DE PAGAMENTO COM CARTÃO", "FRIGORÍFICO SERRA DOURADA LTDA", "86673", "55173",
                             "VISA", "834201", "Autorizado", "4.275,00"})
    EXPECT_NE(voucher.find(trecho), std::string::npos) << trecho << "\n" << voucher;
  const std::string lista = Paginas(captura.Previews[2]);
  for (const char* trecho :
       {"RELAÇÃO DE DOCUMENTOS", "FRIGORÍFICO SERRA DOURADA LTDA", "86671", "86672", "86673", "12.480,00", "25.105,00"})
    EXPECT_NE(lista.find(trecho), std::string::npos) << trecho << "\n" << lista;
  EXPECT_EQ(form->duplicataEscolhida, &form->Q_Impressao_Duplicata) << "a company outside the two activities";
  EXPECT_TRUE(ChavesVazias());

  Executa("UPDATE NORVA_VEN.HISTORICO_TRANSACAO_CARTAO SET STATUS = 3 WHERE ID_HISTORICO_TRANSACAO_CARTAO = 86671");
  captura.Previews.clear();
  NaCarga(86671);
  form->btnDocumentosClick(nullptr);
  ASSERT_EQ(captura.Previews.size(), 2u);
  EXPECT_NE(Paginas(captura.Previews[1]).find("RELAÇÃO DE DOCUMENTOS"), std::string::npos);
}

// The duplicate statement by the company's activity and the load: outside "FRIG" and "SOAP"
// the standard one; within them method C, or the one without titles when a representative of
// commission kind 3 has an order on the load, or the merchant's when the load is distributed
// "C" or a representative buys for himself. Each reads the wallet note's duplicate its way.
TEST_F(DocumentosFinanceirosTest, TheDuplicateStatementFollowsTheActivityAndTheLoadsMerchants) {
  Executa(
      "INSERT INTO NORVA_FIN.ESPECIE_COMISSAO (ID_ESPECIE_COMISSAO, DESCRICAO, COMPOSICAO) VALUES\n"
      "  (3, 'SEM TÍTULO', NULL), (878901, 'NA RECEPÇÃO', 'R') ON CONFLICT DO NOTHING");
  Executa(
      "INSERT INTO NORVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL, ID_ESPECIE_COMISSAO)\n"
      "VALUES (878901, 2001, 'REPRESENTAÇÕES GOIÁS LTDA', 3), (878902, 1001, 'VALE DO ARAGUAIA', 878901)");
  const struct {
    const char* ramo;
    const char* distribuir;
    int representante;  // of order 86671; 0 none
    TQuery TF_eDoc::*consulta;
    const char* titulo;  // the wallet note's duplicate
  } casos[] = {
      {"FRIGORÍFICO", nullptr, 878901, &TF_eDoc::Q_Impressao_Duplicata, "86671-1"},
      {"FRIG", nullptr, 0, &TF_eDoc::Q_Impressao_Duplicata_MetodoC, "86671"},
      {"SOAP", nullptr, 878901, &TF_eDoc::Q_DuplicataSemTitulo, "86671"},
      {"FRIG", "C", 0, &TF_eDoc::Q_Duplicata_Marchant, "86671"},
      {"FRIG", nullptr, 878902, &TF_eDoc::Q_Duplicata_Marchant, "86671"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.ramo) + " " + (c.distribuir ? c.distribuir : "-") + " " +
                 std::to_string(c.representante));
    Executa("UPDATE NORVA_FIS.EMPRESA SET RAMO_ATIVIDADE = :R WHERE CODIGO_EMPRESA = 1", {{"R", Variant(c.ramo)}});
    Executa("UPDATE NORVA_VEN.ROMANEIO SET DISTRIBUIR = :D WHERE SEQUENCIAL_ROMANEIO = 86671",
            {{"D", c.distribuir ? Variant(c.distribuir) : Variant()}});
    Executa("UPDATE NORVA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = :R WHERE SEQUENCIAL_PEDIDO = 86671",
            {{"R", c.representante ? N(c.representante) : Variant()}});
    NaCarga(86671);
    form->btnDocumentosClick(nullptr);
    ASSERT_EQ(form->duplicataEscolhida, &(form.get()->*c.consulta));
    LimpaClausulaIn(8);
    InsereClausulaIn(8, N(86671));
    TQuery& duplicata = *form->duplicataEscolhida;
    duplicata.Close();
    duplicata.Open();
    ASSERT_EQ(duplicata.RecordCount(), 1);
    EXPECT_EQ(Texto(duplicata, "NUMERO_TITULO"), c.titulo);
    EXPECT_EQ(Num(duplicata, "VALOR"), 12480.0);
    EXPECT_EQ(Texto(duplicata, "RAZAO_SOCIAL"), "AGROPECUÁRIA VALE DO ARAGUAIA LTDA");
    LimpaClausulaIn(8);
  }
}

// Each report's logo is read the first time it prints and kept: one that is no picture leaves
// the voucher without a logo and says nothing, and stays so once a good logo is stored; the
// company's list, first printed after that, shows it.
TEST_F(DocumentosFinanceirosTest, EachLogoIsLoadedOnceAndAnUnreadableOneIsLeftOut) {
  Executa("UPDATE NORVA_FIS.EMPRESA SET LOGOTIPO = CONVERT_TO('não é imagem', 'UTF8') WHERE CODIGO_EMPRESA = 1");
  form->QVoucher.ParamByName("ID_NOTAFISCAL").SetAsFloat(86673);
  form->QVoucher.Open();
  form->ppVoucher.Print();
  EXPECT_TRUE(form->ppImage7->Empty());
  Executa("UPDATE NORVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1", {{"L", Variant::FromBlob(kPng)}});
  form->ppVoucher.Print();
  EXPECT_TRUE(form->ppImage7->Empty()) << "read once in the form's life";
  LimpaClausulaIn(1);
  InsereClausulaIn(1, N(86671));
  form->Q_Relatorio.Open();
  form->ppRelatorio.Print();
  EXPECT_FALSE(form->ppImage3->Empty());
  EXPECT_EQ(captura.Previews.size(), 3u);
}

// Load 95011's note to Boa Mesa (company 2, no NF-e) with the boxes of order 95021: its proof
// closes on a page of its own with the animal the boxes came from — kind, slaughter sequence
// and date, the three boxes' weight at the item's price — and the receipt is left off that
// page; without the company's traceability parameter the proof ends with its receipt.
TEST_F(DocumentosFinanceirosTest, TheProofClosesWithTheSlaughterRecordsOfItsBoxes) {
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, TIPO_DOCUMENTO,\n"
      "  NUMERO_DOCUMENTO, SERIE, ESPECIE, RAZAO_SOCIAL, NOME_DEST, VALOR_TOTAL, DATA_EMISSAO, DATA_CRIACAO)\n"
      "VALUES (878950, 2, 'A', 1, 1, 48213, '1', 'NF', 'SUPERMERCADO BOA MESA LTDA', 'SUPERMERCADO BOA MESA LTDA',\n"
      "  2378.81, DATE '2026-03-10', TIMESTAMP '2026-03-10 08:00:00')");
  Executa(
      "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, DESCRICAO,\n"
      "  UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM)\n"
      "VALUES (878950, 878950, 1, '95011', 'CONTRAFILÉ BOVINO RESFRIADO VÁCUO', 'KG', 55.45, 42.90, 2378.81)");
  Executa("UPDATE NORVA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = 878950 WHERE SEQUENCIAL_NOTA_SAIDA = 95021");
  Executa("UPDATE NORVA_VEN.ITEM_PEDIDO SET VALOR_UNITARIO = 42.90 WHERE SEQUENCIAL_ITEM_PEDIDO = 95021");
  for (int rastreabilidade : {1, 0}) {
    SCOPED_TRACE(rastreabilidade);
    Executa(
        "UPDATE NORVA_VEN.PARAMETROS SET IMPRIME_RECIBO_PGTO_ENTREGA = 1, IMP_RASTREAB_COMPROV_ENTREGA = :R\n"
        " WHERE CODIGO_EMPRESA = 2",
        {{"R", N(rastreabilidade)}});
    captura.Previews.clear();
    ComponentPtr<TF_eDoc> f = MakeComponent<TF_eDoc>(nullptr);
    Carga(95011);
    ui.OnForm("F_eDoc").Click("b_SelecionarTodos").Click("btnComprovanteConvencional").Close();
    ui.OnForm("F_eDoc_Impressao_Comprovantes")
        .Do([](TForm& d) { static_cast<TF_eDoc_Impressao_Comprovantes&>(d).cbxRelacaoCanhotos->SetChecked(false); })
        .Click("B_Visualiza");
    f->gerenciarRomaneio();
    ui.Verify();
    ASSERT_EQ(captura.Previews.size(), 1u);
    const TReportDocument& prova = captura.Previews[0];
    ASSERT_EQ(prova.PageCount(), 1 + rastreabilidade);
    const std::string primeira = PageText(prova.Pages[0]);
    EXPECT_NE(primeira.find("RECIBO"), std::string::npos) << primeira;
    EXPECT_EQ(primeira.find("RASTREABILIDADE"), std::string::npos) << primeira;
    if (!rastreabilidade) continue;
    const std::string ultima = PageText(prova.Pages[1]);
    for (const char* trecho :
         {"RASTREABILIDADE DO ABATE", "BOVINO", "148", "07/03/2026", "CONTRAFILÉ BOVINO RESFRIADO VÁCUO", "55,450",
          "42,90", "2.378,81", "SUPERMERCADO BOA MESA LTDA", "14753698000120", "95021", "48213"})
      EXPECT_NE(ultima.find(trecho), std::string::npos) << trecho << "\n" << ultima;
    EXPECT_EQ(ultima.find("LOJA 2"), std::string::npos) << "only the proof's own order\n" << ultima;
    EXPECT_EQ(ultima.find("RECIBO"), std::string::npos) << ultima;
  }
}
