// Vantrel: Pocha against three computer players.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/program_path.h"
#include "platform/random.h"
#include "ui/table_window.h"

namespace {

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Qt would abort with a long trace; one plain line says what to do instead.
  if (!displayAvailable()) {
    std::fputs(
        "vantrel: no display found; run it in a desktop session or under xvfb-run -a "
        "build/vantrel\n",
        stderr);
    return 1;
  }
  QApplication app(argc, argv);

  // The one seeding of the run.
  vantrel::SeededRandom random(vantrel::seedFromClock());
  vantrel::ClockPause pause;
  vantrel::QtDesktop desktop;

  vantrel::frmMain table(desktop, random, pause, vantrel::currentProgram());
  table.show();
  return app.exec();
}
