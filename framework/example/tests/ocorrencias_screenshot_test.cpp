// The list of occurrences drawn off screen with its rows: what the clerk sees when the
// module opens it. The picture is kept in RECV_SCREENSHOT_DIR when that is set.
#include "ui_qt/tests/qt_fixture.h"

#include "framework/example/U_Ocorrencias.h"

#include <QImage>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>

namespace {

// Distinct colours of a sample of the picture: a blank window has one or two.
int Colours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

TEST_F(QtDriverTest, OcorrenciasRendersItsRowsInTheGrid) {
  const char* kept = std::getenv("RECV_SCREENSHOT_DIR");
  const std::filesystem::path dir =
      kept ? std::filesystem::path(kept) : std::filesystem::temp_directory_path() / ("ocorrencias_" + server.name());
  std::filesystem::create_directories(dir);
  const QString file = QString::fromStdString((dir / "F_Ocorrencias.png").string());

  ComponentPtr<TF_Ocorrencias> lista = MakeComponent<TF_Ocorrencias>(nullptr);
  lista->SetBounds(0, 0, 560, 300);
  WhenShown("F_Ocorrencias", [&](QWidget& window) {
    auto* table = Widget<QTableView>(window, "DBGrid1");
    QAbstractItemModel* model = table->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(model->data(model->index(0, 1)).toString(), "Avaria");
    EXPECT_EQ(model->data(model->index(1, 2)).toString(), "250,50");
    EXPECT_TRUE(model->data(model->index(1, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_TRUE(window.grab().save(file, "PNG"));
    QTest::mouseClick(Widget<QToolButton>(window, "B_Sair"), Qt::LeftButton);
  });
  lista->ShowModal();

  const QImage image(file);
  ASSERT_FALSE(image.isNull());
  EXPECT_GT(image.width(), 300);
  EXPECT_GT(Colours(image), 4) << "the window looks blank";
  if (!kept) std::filesystem::remove_all(dir);
}

}  // namespace
