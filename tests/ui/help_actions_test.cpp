/*
 * Checks that ShowHowToPlay writes the page Ayuda_vantrel.htm into the folder it is given and
 * hands that path to the desktop to open, with no message. When the page cannot be written, it
 * opens nothing and shows one OK-only warning naming the path.
 */
#include "ui/help_actions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/fake_desktop.h"

namespace vantrel {

class HelpActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void opensTheWrittenPage() {
    QTemporaryDir dir;
    testing::FakeDesktop desktop;
    // The folder ends in "/", so the expected page path is the folder followed directly by the
    // file name.
    const std::string folder = dir.path().toStdString() + "/";

    ShowHowToPlay(desktop, nullptr, folder, "vantrel");

    const QString page = dir.path() + QStringLiteral("/Ayuda_vantrel.htm");
    QVERIFY(QFile::exists(page));
    QCOMPARE(desktop.opened, QStringList{page});
    // A page written without trouble opens no message box.
    QVERIFY(desktop.boxes.empty());
  }

  void warnsAndOpensNothingWhenThePageCannotBeWritten() {
    QTemporaryDir dir;
    // A directory where the page should go: no one, root included, can write the page.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Ayuda_vantrel.htm")));
    testing::FakeDesktop desktop;

    ShowHowToPlay(desktop, nullptr, dir.path().toStdString() + "/", "vantrel");

    QVERIFY(desktop.opened.isEmpty());
    QCOMPARE(desktop.boxes.size(), std::size_t{1});
    const testing::FakeDesktop::Box& box = desktop.boxes.front();
    // The warning names the full path of the page it failed to write, followed by a full stop.
    QCOMPARE(box.text, QStringLiteral("No se ha podido escribir la página de ayuda en ") +
                           dir.path() + QStringLiteral("/Ayuda_vantrel.htm."));
    QCOMPARE(box.icon, Desktop::Icon::Warning);
    QCOMPARE(box.buttons, Desktop::Buttons::Ok);
  }
};

}  // namespace vantrel

QTEST_MAIN(vantrel::HelpActionsTest)
#include "help_actions_test.moc"
