// The least window of the table's kind, the floor for the start-up benchmark: a main window
// with the table's client size, a menu bar with its two menus and one bold label.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Vantrel 2.2"));
  window.menuBar()->addMenu(QStringLiteral("Juego"));
  window.menuBar()->addMenu(QStringLiteral("Ayuda"));
  auto* label = new QLabel(QStringLiteral("PUNTUACIÓN"));
  QFont bold(QStringLiteral("DejaVu Sans"));
  bold.setPointSizeF(8.25);
  bold.setBold(true);
  label->setFont(bold);
  label->setFixedSize(640, 406);
  label->setAlignment(Qt::AlignRight | Qt::AlignTop);
  window.setCentralWidget(label);
  window.show();
  return app.exec();
}
