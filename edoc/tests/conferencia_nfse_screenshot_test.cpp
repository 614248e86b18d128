// The NFS-e checking document in the preview at 1366x768, on a typed NFS-e of company 1 with
// three services. The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "edoc/U_eDoc.h"

#include "ui_qt/tests/screenshot_fixture.h"

#include "core/clausula_in.h"
#include "framework/C_Preview.h"
#include "platform/ui/application.h"

namespace {

// Stores one invoice with its service items, lets the form's query pick it through IN list 5 and
// prints the report on the screen device. A hook registered before printing takes the picture and
// closes the preview. The previewer in place before the test is put back once printing ends.
class ConferenciaNFSeScreenshotTest : public QtScreenshotTest {};

TEST_F(ConferenciaNFSeScreenshotTest, TheCheckingDocumentShowsTheServicesAndTaxes) {
  CarregaDemo();
  Screen->SetSize(1366, 768);
  // The note, its outgoing note and the items hang together by 878999, and the header total
  // matches the items: 2 x 1500 + 600 + 600 = 4200.
  server.exec(
      "UPDATE norva_fis.empresa SET inscricao_municipal = '4417-3' WHERE codigo_empresa = 1;"
      "INSERT INTO norva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, numero_documento, serie, especie,"
      " forma_emissao, razao_social, nome_dest, cnpj_cpf_dest, logradouro_dest, numero_dest, bairro_dest,"
      " municipio_dest, uf_dest, valor_total, data_emissao, data_criacao) VALUES (878999, 1, 'D', 8999, '900',"
      " 'NFSE', 1, 'CASA DE CARNES BOI GORDO LTDA', 'CASA DE CARNES BOI GORDO LTDA', '07621438000136', 'AV. JK',"
      " '1200', 'CENTRO', 'PALMAS', 'TO', 4200, DATE '2026-12-18', LOCALTIMESTAMP);"
      "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, observacoes_corpo)"
      " VALUES (878999, 878999, 1, 'Serviço prestado na planta de Palmas');"
      "INSERT INTO norva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao,"
      " quantidade, valor_unitario, valor_total, aliquota_percentual_inss, aliquota_percentual_irrf,"
      " aliquota_percentual_pis, aliquota_percentual_cofins, aliquota_percentual_csll, aliquota_percentual_iss)"
      " VALUES (8789991, 878999, 'MANUTENÇÃO DE CÂMARA FRIA', 2, 1500, 3000, 11, 1.5, 0.65, 3, 1, 5),"
      " (8789992, 878999, 'DESOSSA TERCEIRIZADA', 1, 600, 600, 11, 1.5, 0.65, 3, 1, 2),"
      " (8789993, 878999, 'DESOSSA TERCEIRIZADA', 1, 600, 600, 11, 1.5, 0.65, 3, 1, 2)");
  ComponentPtr<TF_eDoc> form = MakeComponent<TF_eDoc>(nullptr);
  // Emptied first, so that ids left in list 5 by other code cannot add notes to the query.
  LimpaClausulaIn(5);
  InsereClausulaIn(5, Variant(878999.0));
  form->Q_DanfeConferenciaNFSe.Open();
  // Three items give two records: the last two differ only in their key, so a query returning one
  // record per item would give 3 and stop the test here.
  ASSERT_EQ(form->Q_DanfeConferenciaNFSe.RecordCount(), 2);
  bool mostrado = false;
  WhenShown("F_Preview", [&](QWidget& preview) {
    mostrado = true;
    ShootWhole(preview, "F_eDoc_RelatorioNFSe");
    preview.close();
  });
  TReportPreviewer* anterior = InstalaVisualizadorRelatorio();
  form->RelatorioNFSe.DeviceType = TppDeviceType::Screen;
  form->RelatorioNFSe.Print();
  SetReportPreviewer(anterior);
  // The picture is taken inside the hook, so without this flag a preview that never opened would
  // go unnoticed.
  EXPECT_TRUE(mostrado);
}

}  // namespace
