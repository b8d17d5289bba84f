// Renders the help menu's windows to PNG files and writes the how-to-play page beside
// them, for the screenshot script: help_shots <folder>.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>

#include "help/help_page.h"
#include "platform/desktop.h"
#include "ui/about_box.h"
#include "ui/credits_window.h"

namespace {

// Shows the window and lets pending events run so it is laid out and painted before grab() renders
// it, then closes it whether or not the save worked and reports a failure on standard error.
bool Save(QWidget& window, const QString& file) {
  window.show();
  QApplication::processEvents();
  const bool saved = window.grab().save(file);
  window.close();
  if (!saved) std::fprintf(stderr, "help_shots: cannot write %s\n", qPrintable(file));
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: help_shots <folder>\n");
    return 2;
  }
  // Made absolute and ending in a slash, so the file names below can be appended directly.
  const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
  vantrel::QtDesktop desktop;

  vantrel::AboutBox about(desktop);
  vantrel::CreditsWindow credits(desktop);
  bool ok = Save(about, folder + QStringLiteral("about.png"));
  // The call comes before "&& ok" so the credits picture is still saved when the about picture
  // failed.
  ok = Save(credits, folder + QStringLiteral("credits.png")) && ok;

  const vantrel::HelpPageResult page = vantrel::WriteHelpPage(folder.toStdString(), "vantrel");
  if (!page.written) std::fprintf(stderr, "help_shots: cannot write %s\n", page.path.c_str());
  // Exits with 0 only when both pictures and the page were written, 1 otherwise; a wrong argument
  // count gave 2.
  return ok && page.written ? 0 : 1;
}
