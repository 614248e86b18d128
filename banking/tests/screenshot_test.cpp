// The modality form drawn off screen on the demo Bradesco slip: its tab, the chooser's caption,
// the supplier bank and the field grid with the mapped values. The picture is kept in
// RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/screenshot_fixture.h"

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "core/titulo_pagar_modalidade.h"
#include "payables/modalidade_consulta.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

namespace {

// Takes the place of the title detail form: it owns the queries and sources the modality form is
// built on and answers the interface that form asks for them. Members are built in declaration
// order, so each query comes before the TDataSource that takes its address. publicada comes last
// and is therefore destroyed first, while the datasets still exist.
class Modalidades : public TForm, public ITituloPagarDetalheFontes {
public:
  TUpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
  TQuery Q_Titulo_Modalidade{"Q_Titulo_Modalidade"};
  TDataSource DS_Titulo_Modalidade{"DS_Titulo_Modalidade", &Q_Titulo_Modalidade};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  TDataSource DS_TituloPagar{"DS_TituloPagar", &Q_TituloPagar};
  TPublicaFormulario<ITituloPagarDetalheFontes> publicada{F_Titulo_Pagar_Detalhe_Fontes, this};

  // Only sets up names and SQL; both queries stay closed, because the modality query needs its
  // title parameter bound first and each test opens them itself.
  explicit Modalidades(TComponent* owner) : TForm(owner) {
    SetName("F_Titulo_Pagar_Detalhe");
    PreparaConsultaTituloModalidade(Q_Titulo_Modalidade, Upd_Titulo_Modalidade);
    Q_TituloPagar.DatabaseName = "Data_Base";
    Q_TituloPagar.SQL.SetText("SELECT * FROM NORVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = 40001");
  }
  TQuery& ModalidadeQuery() override { return Q_Titulo_Modalidade; }
  TDataSource& ModalidadeFonte() override { return DS_Titulo_Modalidade; }
  bool NotaEntradaFechada() override { return false; }
};

class ModalidadeScreenshotTest : public QtScreenshotTest {
protected:
  ModalidadeScreenshotTest() { CarregaDemo(); }
};

// The checks are handed to WhenShown before AlteraRegistro, the call that opens the form. They run
// inside that call, and their last act is to press B_Sair.
TEST_F(ModalidadeScreenshotTest, TheSlipModalityShowsItsTabAndTheMappedFields) {
  ComponentPtr<Modalidades> modalidades = MakeComponent<Modalidades>(nullptr);
  modalidades->Q_TituloPagar.Open();
  TQuery& q = modalidades->Q_Titulo_Modalidade;
  q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(40001);
  q.Open();
  // The title form's own formats of the modality's values (its Q_Titulo_ModalidadeAfterOpen).
  for (const char* c :
       {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
    if (TField* f = q.FindField(c)) f->DisplayFormat = "##,###,##0.00";
  // The form is given this same query, so the cursor must already stand on the wanted row when
  // AlteraRegistro is called. The key goes in as a double, the way numeric keys are passed
  // throughout these tests.
  ASSERT_TRUE(q.Locate("ID_TITULO_PAGAR_MODALIDADE", Variant(5002.0)));
  ComponentPtr<TF_Titulo_Pagar_Detalhe_Modalidade> form = MakeComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(
      modalidades.get(), &modalidades->DS_Titulo_Modalidade, &modalidades->DS_TituloPagar);
  WhenShown("F_Titulo_Pagar_Detalhe_Modalidade", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit2")->text(), "237");
    // The display format set above gives the cents: 980.5 reads "980,50". Under a thousand, no
    // group separator appears.
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit1")->text(), "980,50");
    EXPECT_EQ(Widget<QComboBox>(window, "DBCBFormaLancamentoBradesco")->currentText(),
              "Pagamento de Títulos de Outros Bancos");
    QAbstractItemModel* grade = Widget<QTableView>(window, "DBCtrlGridBradescoCNAB240")->model();
    ASSERT_EQ(grade->rowCount(), 5);
    // The values of column 1 are gathered first, so the checks below hold whatever the row order,
    // and a failure prints the whole column.
    QStringList valores;
    for (int i = 0; i < grade->rowCount(); ++i) valores << grade->data(grade->index(i, 1)).toString();
    EXPECT_TRUE(valores.contains("3381090000000421700123450")) << valores.join("|").toStdString();
    EXPECT_TRUE(valores.contains("980,50")) << "the slip's value with its cents: " << valores.join("|").toStdString();
    EXPECT_EQ(Widget<QLineEdit>(window, "edtCNPJ_CPF_FAVORECIDOBradescoCNAB240")->text(), "07.621.438/0001-36");
    ShootWhole(window, "F_Titulo_Pagar_Detalhe_Modalidade");
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  form->AlteraRegistro(q);
}

// Each page whose choices the bank's layout gives, drawn on a modality of its own: the listed
// banks' credit pages with their lookups and indicator, Safra's slip page, Unibanco's chamber,
// and the Bradesco PagFor credit, DOC and DDA pages with their groups and captions.
TEST_F(ModalidadeScreenshotTest, TheBankChoicesShowWholeOnTheirPages) {
  // Must run before the form opens. In the test above, bank 237 shows its CNAB240 grid; with this
  // layout rows 5907 to 5909 get the PagFor pages instead.
  server.exec("UPDATE norva_fin.banco SET leiaute_pagfor = 'PAGFOR' WHERE codigo_banco = 237");
  // One row to insert and one page to draw. nome serves as both trace label and picture name, so
  // it has to differ from row to row.
  struct Pagina {
    int id, banco;
    const char *codigo, *descricao, *nome;
  };
  const Pagina paginas[] = {
      {5901, 41, "03", "DOC/TED", "F_Modalidade_Banrisul_Credito"},
      {5902, 422, "TED", "TED", "F_Modalidade_Safra_Credito"},
      {5903, 422, "CAB", "Cobrança Safra", "F_Modalidade_Safra_Boleto"},
      {5904, 637, "41", "TED - Outra Titularidade", "F_Modalidade_Sofisa_Credito"},
      {5905, 756, "01", "Crédito em Conta Corrente", "F_Modalidade_Sicoob_Credito"},
      {5906, 409, "01", "Crédito em Conta Corrente de Outros Bancos (DOC / TED)", "F_Modalidade_Unibanco_Credito"},
      {5907, 237, "05", "Crédito Conta Corrente Real Time", "F_Modalidade_Bradesco_Credito"},
      {5908, 237, "08", "TED STR", "F_Modalidade_Bradesco_DOC"},
      {5909, 237, "30", "Rastreamento de Titulo (DDA)", "F_Modalidade_Bradesco_DDA"},
  };
  // The rows go in before the query opens, so that its result holds them. The texts are joined
  // into the SQL between plain quotes, so a description may not contain an apostrophe. Two columns
  // depend on the bank: row 5902 (bank 422) gets document type 'NF' and a NULL codigo_compensacao,
  // while row 5906 (bank 409) gets '01' and '8'.
  for (const Pagina& p : paginas)
    server.exec(
        "INSERT INTO norva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,"
        " valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade, codigo_banco_fornecedor,"
        " finalidade_doc, comp_tipo_servico, finalidade_ted, indicativo_forma_pagamento, tipo_documento,"
        " codigo_compensacao, tipo_conta, campo_livre, codigo_indice, pagamento_fgts)"
        " VALUES (" +
        std::to_string(p.id) + ", 40001, 100, '" + p.codigo + "', '" + p.descricao + "', " + std::to_string(p.banco) +
        ", '341', '3', '02', '10', '02', " + (p.banco == 422 ? "'NF'" : "'01'") + ", " +
        (p.banco == 409 ? "'8'" : "NULL") + ", '1', 'C', 1, 0)");
  ComponentPtr<Modalidades> modalidades = MakeComponent<Modalidades>(nullptr);
  modalidades->Q_TituloPagar.Open();
  TQuery& q = modalidades->Q_Titulo_Modalidade;
  q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsFloat(40001);
  q.Open();
  ComponentPtr<TF_Titulo_Pagar_Detalhe_Modalidade> form = MakeComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(
      modalidades.get(), &modalidades->DS_Titulo_Modalidade, &modalidades->DS_TituloPagar);
  // One form instance serves all nine rows, so each pass also shows that nothing of the previous
  // page stays behind in the picture.
  for (const Pagina& p : paginas) {
    SCOPED_TRACE(p.nome);
    ASSERT_TRUE(q.Locate("ID_TITULO_PAGAR_MODALIDADE", Variant(double(p.id))));
    WhenShown("F_Titulo_Pagar_Detalhe_Modalidade", [&](QWidget& window) {
      ShootWhole(window, p.nome);
      QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
    });
    form->AlteraRegistro(q);
    // Drops an edit still pending on the row before the next Locate moves the cursor, since
    // leaving a row in edit would post it.
    q.Cancel();
  }
}

}  // namespace
