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

class Modalidades : public TForm, public ITituloPagarDetalheFontes {
public:
  TUpdateSQL Upd_Titulo_Modalidade{"Upd_Titulo_Modalidade"};
  TQuery Q_Titulo_Modalidade{"Q_Titulo_Modalidade"};
  TDataSource DS_Titulo_Modalidade{"DS_Titulo_Modalidade", &Q_Titulo_Modalidade};
  TQuery Q_TituloPagar{"Q_TituloPagar"};
  TDataSource DS_TituloPagar{"DS_TituloPagar", &Q_TituloPagar};
  TPublicaFormulario<ITituloPagarDetalheFontes> publicada{F_Titulo_Pagar_Detalhe_Fontes, this};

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
  ASSERT_TRUE(q.Locate("ID_TITULO_PAGAR_MODALIDADE", Variant(5002.0)));
  ComponentPtr<TF_Titulo_Pagar_Detalhe_Modalidade> form = MakeComponent<TF_Titulo_Pagar_Detalhe_Modalidade>(
      modalidades.get(), &modalidades->DS_Titulo_Modalidade, &modalidades->DS_TituloPagar);
  WhenShown("F_Titulo_Pagar_Detalhe_Modalidade", [&](QWidget& window) {
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit2")->text(), "237");
    EXPECT_EQ(Widget<QLineEdit>(window, "DBEdit1")->text(), "980,50");
    EXPECT_EQ(Widget<QComboBox>(window, "DBCBFormaLancamentoBradesco")->currentText(),
              "Pagamento de Títulos de Outros Bancos");
    QAbstractItemModel* grade = Widget<QTableView>(window, "DBCtrlGridBradescoCNAB240")->model();
    ASSERT_EQ(grade->rowCount(), 5);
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

}  // namespace
