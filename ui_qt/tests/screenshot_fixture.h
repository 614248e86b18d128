#pragma once
// Windows drawn off screen and saved as pictures: each goes to RECV_SCREENSHOT_DIR when that
// is set (and stays there), else to a folder of the test that goes with it. A saved picture
// must not be blank.
#include "ui_qt/tests/qt_fixture.h"
#include "ui_qt/tests/whole_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTableView>

#include <cstdlib>
#include <filesystem>
#include <string>

class QtScreenshotTest : public QtDriverTest {
protected:
  QtScreenshotTest()
      : kept_(std::getenv("RECV_SCREENSHOT_DIR")),
        dir_(kept_ ? std::filesystem::path(kept_)
                   : std::filesystem::temp_directory_path() / ("telas_" + server.name())) {
    std::filesystem::create_directories(dir_);
  }
  ~QtScreenshotTest() override {
    if (!kept_) std::filesystem::remove_all(dir_);
  }

  // The folder the pictures go to; a test keeps its other drawings (report pages) there too.
  const std::filesystem::path& Pasta() const { return dir_; }

  // The demo rows of server/ in the test's database.
  void CarregaDemo() {
    const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
    if (std::system(demo.c_str()) != 0) ADD_FAILURE() << "the demo rows did not load";
  }

  // Saves the window as <name>.png and checks that it is not blank.
  void Shoot(QWidget& window, const std::string& name) {
    QApplication::processEvents();
    const QString file = QString::fromStdString((dir_ / (name + ".png")).string());
    ASSERT_TRUE(window.grab().save(file, "PNG"));
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
      for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 4) << name << " looks blank";
  }
  // Shoot, and the window is whole (ExpectWhole).
  void ShootWhole(QWidget& window, const std::string& name) {
    Shoot(window, name);
    ExpectWhole(window, name);
  }

  // The window fits a 1366x768 screen and every caption is drawn whole (ExpectWindowWhole).
  static void ExpectWhole(QWidget& window, const std::string& name) { ExpectWindowWhole(window, name); }

  // Every visible grid's column titles are whole: each column at least as wide as its title,
  // but for the titles in `cortados` (a column whose width the screen fixes below its title).
  static void ExpectColumnTitlesWhole(QWidget& window, const std::string& name, const QSet<QString>& cortados = {}) {
    for (QTableView* grade : window.findChildren<QTableView*>()) {
      QHeaderView* titulos = grade->horizontalHeader();
      if (!grade->isVisibleTo(&window) || !titulos->isVisibleTo(&window) || !grade->model()) continue;
      for (int c = 0; c < titulos->count(); ++c) {
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        const int precisa = titulos->fontMetrics().horizontalAdvance(titulo) + 8;
        if (titulos->isSectionHidden(c) || titulo.trimmed().isEmpty() || cortados.contains(titulo) ||
            titulos->sectionSize(c) >= precisa)
          continue;
        ADD_FAILURE() << name << ": " << grade->objectName().toStdString() << " column \"" << titulo.toStdString()
                      << "\" is " << titulos->sectionSize(c) << " wide, needs " << precisa;
      }
    }
  }

private:
  const char* kept_;
  std::filesystem::path dir_;
};
