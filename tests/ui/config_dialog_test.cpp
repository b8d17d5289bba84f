/*
 * Drives the configuration dialog frmConfig through real clicks and key presses, and checks what
 * its OK button hands back. Before each test, init creates an empty temporary folder, loads the
 * default settings from it, shows a plain widget as the table, and builds the dialog over that
 * table with a fake desktop that records message boxes. runWith opens the dialog, queues a script
 * that acts on it once the event loop runs, and then, as the table would, stores, counts and saves
 * every accepted answer. The tests compare the returned GameSetup, the updated settings_ and the
 * raw bytes of the saved file.
 */
#include "ui/config_dialog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "ui/fake_desktop.h"
#include "ui/twips.h"

using namespace vantrel;

namespace {

// Builds expected schedule strings; for example, repeat('N', 26) + "SSSS" is the 30-letter
// default.
std::string repeat(char c, int n) {
  return std::string(static_cast<std::size_t>(n), c);
}

// The [OPCIONES] section and four names written for untouched defaults, with flags saved as S or
// N; tests append the JUGADA lines they expect.
const std::string kHeadOfSavedFile =
    "[OPCIONES]\nOROSDOBLE=S\nUSARDOSES=N\nDEMENOSDOBLE=N\nFALLOTRIUNFO=N\nTIPO=0\n"
    "JUGADOR1=Jugador\nJUGADOR2=Disgusto\nJUGADOR3=Gusto\nJUGADOR4=Susto\n";

}  // namespace

class ConfigDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before each test function and cleanup after it, so every test starts from an
  // empty folder and a new dialog.
  void init();
  void cleanup();

  void firstOpeningWithDefaultsAndOkAtOnce();
  void twosGiveTenCardDeals();
  void blockPressedUnderReadyMadeTypeLeavesAnEmptyCustomList();
  void customListOrosNula();
  void tenthBlockIsRefused();
  void erasingUnderReadyMadeTypeKeepsItsSchedule();
  void emptyNamesStopAtTheFirstEmptyBox();
  void pensemosTicksOrosAgainOnReopening();
  void scheduleWithoutDealsIsRefused();
  void escapeDoesNotLeave();
  void controlsAtTheirPlaces();
  void tabOrderStartsAtOk();
  void handEditedNamesAreCutToEightCharacters();

 private:
  // Aborts the whole run with qFatal when no child has the given object name, so a renamed control
  // fails loudly instead of leaving a null pointer.
  template <class T>
  T* find(const QString& name) const {
    T* w = dialog_->findChild<T*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
  }
  QPushButton* button(const QString& name) const { return find<QPushButton>(name); }
  QCheckBox* option(int i) const { return find<QCheckBox>(QStringLiteral("chkOpciones%1").arg(i)); }
  QRadioButton* gameType(int i) const {
    return find<QRadioButton>(QStringLiteral("optJuego%1").arg(i));
  }
  QLineEdit* nameBox(int i) const { return find<QLineEdit>(QStringLiteral("txtNombre%1").arg(i)); }
  QListWidget* list() const { return find<QListWidget>(QStringLiteral("lstJugadas")); }
  QStringList listed() const {
    QStringList out;
    for (int i = 0; i < list()->count(); ++i) out << list()->item(i)->text();
    return out;
  }
  // Sends a real mouse click, so the button's own click handling runs.
  void click(const QString& name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
  void pressBlock(int i) const { click(QStringLiteral("cmdJugada%1").arg(i)); }
  // The tests expect the list to take the Button colour under a ready-made game type and the Base
  // colour once the type is custom.
  bool listOnColour(QPalette::ColorRole role) const {
    return list()->palette().color(QPalette::Base) == dialog_->palette().color(role);
  }
  // Reads in binary mode so that line endings are compared byte for byte.
  std::string savedFile() const {
    std::ifstream in(settingsFilePath(program_), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // Runs the modal dialog; `script` acts on it once it is showing and should end with OK.
  template <class Script>
  // Opens the dialog, runs the script in it, and returns what OK handed over.
  GameSetup runWith(Script script) {
    std::optional<GameSetup> confirmed;
    // As the table does: what OK answers is kept and saved.
    dialog_->ask(settings_, [this, &confirmed](std::optional<NewGame> chosen) {
      // An answer without a game leaves confirmed empty, so runWith keeps waiting.
      if (!chosen) return;
      settings_ = chosen->settings;
      ++saves_;
      SaveSettings(program_, settings_);
      confirmed = chosen->setup;
    });
    // A zero delay runs the script only after ask has shown the dialog and control is back in the
    // event loop; with dialog_ as the context object, the script is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, dialog_.get(), script);
    QElapsedTimer clock;
    clock.start();
    while (!confirmed && clock.elapsed() < 5000) QTest::qWait(1);
    if (!confirmed) {
      // Closes the dialog and returns a default GameSetup, so the test's comparisons fail rather
      // than block.
      dialog_->done(42);
      qWarning("the dialog was not confirmed");
      return {};
    }
    return *confirmed;
  }

  std::unique_ptr<QTemporaryDir> folder_;
  ProgramPath program_;
  SettingsValues settings_;
  testing::FakeDesktop desktop_;
  int saves_ = 0;
  std::unique_ptr<QWidget> table_;
  std::unique_ptr<frmConfig> dialog_;
};

void ConfigDialogTest::init() {
  folder_ = std::make_unique<QTemporaryDir>();
  QVERIFY(folder_->isValid());
  // The folder path with a trailing slash plus a base name; settingsFilePath builds the file
  // location from this pair.
  program_ = {folder_->path().toStdString() + "/", "vantrel"};
  // The folder is empty, so this yields the defaults.
  settings_ = LoadSettings(program_);
  // A fresh fake desktop, so the recorded message boxes count from zero in each test.
  desktop_ = testing::FakeDesktop();
  saves_ = 0;
  table_ = std::make_unique<QWidget>();
  // A fixed table geometry lets firstOpeningWithDefaultsAndOkAtOnce check that the dialog is
  // centred over it.
  table_->setGeometry(200, 150, 640, 406);
  table_->show();
  dialog_ = std::make_unique<frmConfig>(desktop_, table_.get());
}

void ConfigDialogTest::cleanup() {
  // The dialog is a child of the table, so it must go first; resetting table_ first would let Qt
  // delete the dialog while dialog_ still owned it.
  dialog_.reset();
  table_.reset();
  folder_.reset();
}

void ConfigDialogTest::firstOpeningWithDefaultsAndOkAtOnce() {
  std::array<bool, 4> ticked{};
  QStringList rows, shown;
  bool estandar = false, buttonFace = false, okFocused = false;
  QPoint centre;
  // Everything is read before OK is clicked, since a successful OK hides the dialog.
  const GameSetup setup = runWith([&] {
    for (int i = 0; i < 4; ++i) ticked[i] = option(i)->isChecked();
    std::vector<QLineEdit*> boxes{nameBox(0), nameBox(1), nameBox(2), nameBox(3)};
    // Sorting by y lists the names top to bottom as shown: box 0 is on top, followed by boxes 3, 2
    // and 1.
    std::sort(boxes.begin(), boxes.end(),
              [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
    for (QLineEdit* box : boxes) rows << box->text();
    estandar = gameType(0)->isChecked();
    shown = listed();
    buttonFace = listOnColour(QPalette::Button);
    okFocused = dialog_->focusWidget() == button("cmdOk");
    centre = dialog_->frameGeometry().center();
    click("cmdOk");
  });
  QCOMPARE(ticked, (std::array<bool, 4>{true, false, false, false}));
  QCOMPARE(rows, (QStringList{"Jugador", "Susto", "Gusto", "Disgusto"}));
  QVERIFY(estandar);
  QCOMPARE(shown, (QStringList{"Subir", "Todas", "Bajar", "Subasta"}));
  QVERIFY(buttonFace);
  QVERIFY(okFocused);
  // Centred up to the width of the window frame, unknown before the first showing.
  QVERIFY((centre - table_->frameGeometry().center()).manhattanLength() <= 8);
  QVERIFY(dialog_->isHidden());

  // The default type gives 30 deals: 26 of type N, then 4 of type S.
  QCOMPARE(setup.schedule.mintManos, 30);
  QCOMPARE(setup.schedule.mstrTipJug, repeat('N', 26) + "SSSS");
  QCOMPARE(setup.mintPartida, 0);
  QCOMPARE(setup.names[Seat::Human], std::string("Jugador"));
  QCOMPARE(setup.names[Seat::Left], std::string("Disgusto"));
  QCOMPARE(setup.names[Seat::Right], std::string("Susto"));
  QVERIFY(setup.options == (RuleOptions{true, false, false, false}));
  QCOMPARE(saves_, 1);
  // Under the ready-made type the custom list is not saved, so all nine JUGADA entries are empty.
  QCOMPARE(savedFile(), kHeadOfSavedFile +
                            "JUGADA1=\nJUGADA2=\nJUGADA3=\nJUGADA4=\nJUGADA5=\nJUGADA6=\n"
                            "JUGADA7=\nJUGADA8=\nJUGADA9=\n");
}

void ConfigDialogTest::twosGiveTenCardDeals() {
  const GameSetup setup = runWith([&] {
    // Ticking option 1 adds two deals (30 becomes 32); mstrNumCart holds two digits per deal, so
    // its ending "10101010" means the last four deals have ten cards each.
    option(1)->click();
    click("cmdOk");
  });
  QCOMPARE(setup.schedule.mintManos, 32);
  QCOMPARE(setup.schedule.mstrTipJug, repeat('N', 28) + "SSSS");
  QVERIFY(setup.schedule.mstrNumCart.ends_with("10101010"));
  QCOMPARE(settings_.options.usarDoses, true);
  QVERIFY(savedFile().find("USARDOSES=S\n") != std::string::npos);
}

void ConfigDialogTest::blockPressedUnderReadyMadeTypeLeavesAnEmptyCustomList() {
  settings_.gameType = GameType::ASudar;
  QStringList before, afterFirst, afterSecond;
  bool custom = false, windowColour = false, okFocused = false;
  const GameSetup setup = runWith([&] {
    before = listed();
    // The first press under a ready-made type only switches to the custom type and empties the
    // list; the second press is what adds the block.
    pressBlock(3);  // Ciega
    custom = gameType(3)->isChecked();
    afterFirst = listed();
    windowColour = listOnColour(QPalette::Base);
    okFocused = dialog_->focusWidget() == button("cmdOk");
    pressBlock(3);
    afterSecond = listed();
    click("cmdOk");
  });
  QCOMPARE(before, (QStringList{"Subir", "Ciega", "Nula", "Bajar"}));
  QVERIFY(custom);
  QVERIFY(afterFirst.isEmpty());
  QVERIFY(windowColour);
  QVERIFY(okFocused);
  QCOMPARE(afterSecond, QStringList{"Ciega"});
  // Type index 3 is the custom type, and one Ciega block yields four deals of type C.
  QCOMPARE(setup.mintPartida, 3);
  QCOMPARE(setup.schedule.mstrTipJug, std::string("CCCC"));
  QVERIFY(savedFile().find("TIPO=3\n") != std::string::npos);
  QVERIFY(savedFile().find("JUGADA1=Ciega\nJUGADA2=\n") != std::string::npos);
}

void ConfigDialogTest::customListOrosNula() {
  settings_.gameType = GameType::Personalizada;
  settings_.options.orosDoble = false;
  bool orosUnticked = false, orosTicked = false;
  const GameSetup setup = runWith([&] {
    orosUnticked = !option(0)->isChecked();
    // Pressing Oros also ticks option 0 again, so the saved setup has orosDoble set.
    pressBlock(5);  // Oros
    orosTicked = option(0)->isChecked();
    pressBlock(6);  // Nula
    click("cmdOk");
  });
  QVERIFY(orosUnticked);
  QVERIFY(orosTicked);
  // Eight deals of nine cards each, written as "09" eight times, four for each of the two blocks.
  QCOMPARE(setup.schedule.mstrNumCart, std::string("0909090909090909"));
  QCOMPARE(setup.schedule.mstrTipJug, std::string("OOOOUUUU"));
  QCOMPARE(setup.schedule.mintManos, 8);
  QVERIFY(setup.options.orosDoble);
  // Blocks fill customDeals from slot 0 in the order they were pressed; unused slots stay empty.
  QCOMPARE(settings_.customDeals[0], std::string("Oros"));
  QCOMPARE(settings_.customDeals[1], std::string("Nula"));
  QCOMPARE(settings_.customDeals[2], std::string());
}

void ConfigDialogTest::tenthBlockIsRefused() {
  settings_.gameType = GameType::Personalizada;
  int entries = 0;
  bool okFocused = false;
  const GameSetup setup = runWith([&] {
    // Ten presses leave nine entries; the tenth produces the single warning box that is checked
    // below.
    for (int i = 0; i < 10; ++i) pressBlock(0);
    entries = list()->count();
    okFocused = dialog_->focusWidget() == button("cmdOk");
    click("cmdOk");
  });
  QCOMPARE(entries, 9);
  QVERIFY(okFocused);
  QCOMPARE(desktop_.boxes.size(), std::size_t{1});
  QCOMPARE(desktop_.boxes[0].text, QStringLiteral("Ya no se pueden añadir mas jugadas."));
  QVERIFY(desktop_.boxes[0].icon == Desktop::Icon::Warning);
  QVERIFY(desktop_.boxes[0].buttons == Desktop::Buttons::Ok);
  QCOMPARE(setup.schedule.mintManos, 99);
}

void ConfigDialogTest::erasingUnderReadyMadeTypeKeepsItsSchedule() {
  QStringList afterLast;
  int afterAll = -1;
  bool okFocused = false, stillEstandar = false;
  const GameSetup setup = runWith([&] {
    // Under the ready-made type, erasing changes only the list on screen: the type stays checked
    // and the 30-deal schedule is still returned.
    click("cmdBorrarUltima");
    afterLast = listed();
    okFocused = dialog_->focusWidget() == button("cmdOk");
    click("cmdBorrarTodas");
    afterAll = list()->count();
    okFocused = okFocused && dialog_->focusWidget() == button("cmdOk");
    stillEstandar = gameType(0)->isChecked();
    click("cmdOk");
  });
  QCOMPARE(afterLast, (QStringList{"Subir", "Todas", "Bajar"}));
  QCOMPARE(afterAll, 0);
  QVERIFY(okFocused);
  QVERIFY(stillEstandar);
  QCOMPARE(setup.schedule.mintManos, 30);
}

void ConfigDialogTest::emptyNamesStopAtTheFirstEmptyBox() {
  std::size_t messages = 0;
  bool focusOnBox1 = false, stillOpen = false;
  QString trimmedBox0, box1;
  std::string nameAtMessage;
  int savesAtMessage = -1;
  const GameSetup setup = runWith([&] {
    // Box 0 is padded and should come back trimmed, box 1 holds only spaces and counts as empty,
    // and box 3 is empty too; OK must stop at box 1, the first empty box.
    nameBox(0)->setText("  Ana  ");
    nameBox(1)->setText("   ");
    nameBox(3)->clear();
    click("cmdOk");
    messages = desktop_.boxes.size();
    focusOnBox1 = dialog_->focusWidget() == nameBox(1);
    stillOpen = dialog_->isVisible();
    trimmedBox0 = nameBox(0)->text();
    box1 = nameBox(1)->text();
    // Read while the message is pending; it must still hold the old name, which shows that nothing
    // was stored or saved.
    nameAtMessage = settings_.names[0];
    savesAtMessage = saves_;
    nameBox(1)->setText("Luis");
    nameBox(3)->setText("Pepe");
    click("cmdOk");
  });
  QCOMPARE(messages, std::size_t{1});
  QCOMPARE(desktop_.boxes[0].text, QStringLiteral("Falta el nombre."));
  QVERIFY(focusOnBox1);
  QVERIFY(stillOpen);
  QCOMPARE(trimmedBox0, QStringLiteral("Ana"));
  QCOMPARE(box1, QString());
  QCOMPARE(nameAtMessage, std::string("Jugador"));
  QCOMPARE(savesAtMessage, 0);
  QCOMPARE(setup.names[Seat::Human], std::string("Ana"));
  QCOMPARE(setup.names[Seat::Left], std::string("Luis"));
  QCOMPARE(setup.names[Seat::Right], std::string("Pepe"));
  // JUGADOR1 to JUGADOR4 follow boxes 0 to 3; box 2 keeps its default.
  QVERIFY(savedFile().find("JUGADOR1=Ana\nJUGADOR2=Luis\nJUGADOR3=Gusto\nJUGADOR4=Pepe\n") !=
          std::string::npos);
}

void ConfigDialogTest::pensemosTicksOrosAgainOnReopening() {
  settings_.gameType = GameType::Pensemos;
  QStringList shown;
  // Option 0 is unticked under Pensemos, and that unticked state is what gets saved.
  runWith([&] {
    shown = listed();
    option(0)->click();
    click("cmdOk");
  });
  QCOMPARE(shown, (QStringList{"Subir", "Todas", "Oros", "Bajar", "Libre"}));
  QCOMPARE(settings_.options.orosDoble, false);
  QVERIFY(savedFile().find("OROSDOBLE=N\n") != std::string::npos);

  bool orosTicked = false;
  // On reopening, Pensemos ticks option 0 again whatever was saved, and it gives 34 deals.
  const GameSetup setup = runWith([&] {
    orosTicked = option(0)->isChecked();
    click("cmdOk");
  });
  QVERIFY(orosTicked);
  QVERIFY(setup.options.orosDoble);
  QCOMPARE(setup.schedule.mintManos, 34);
}

void ConfigDialogTest::scheduleWithoutDealsIsRefused() {
  // Only a hand-edited file can hold a block name that no button carries.
  settings_.gameType = GameType::Personalizada;
  settings_.customDeals[0] = "Bogus";
  const std::string fileBefore = savedFile();
  QStringList shown;
  std::size_t messagesAfterBogus = 0, messagesAfterEmpty = 0;
  bool stillOpen = false;
  // The unknown block is listed but yields no deals, so OK is refused just as with an empty list;
  // only after Todas is added does OK go through, with a single save.
  const GameSetup setup = runWith([&] {
    shown = listed();
    click("cmdOk");
    messagesAfterBogus = desktop_.boxes.size();
    click("cmdBorrarTodas");
    click("cmdOk");
    messagesAfterEmpty = desktop_.boxes.size();
    stillOpen = dialog_->isVisible();
    pressBlock(2);  // Todas
    click("cmdOk");
  });
  QCOMPARE(shown, QStringList{"Bogus"});
  QCOMPARE(messagesAfterBogus, std::size_t{1});
  QCOMPARE(messagesAfterEmpty, std::size_t{2});
  for (const auto& box : desktop_.boxes) {
    QCOMPARE(box.text, QStringLiteral("No hay ninguna jugada seleccionada."));
  }
  QVERIFY(stillOpen);
  QCOMPARE(saves_, 1);
  QVERIFY(savedFile() != fileBefore);
  // A single Todas block gives four deals of type N.
  QCOMPARE(setup.schedule.mstrTipJug, std::string("NNNN"));
}

void ConfigDialogTest::escapeDoesNotLeave() {
  bool openAfterEscape = false;
  runWith([&] {
    // Escape must leave the dialog open, and the window flags offer no close, minimise or maximise
    // button, so OK is the only way out.
    QTest::keyClick(dialog_.get(), Qt::Key_Escape);
    openAfterEscape = dialog_->isVisible();
    click("cmdOk");
  });
  QVERIFY(openAfterEscape);
  const Qt::WindowFlags flags = dialog_->windowFlags();
  QVERIFY(!(flags & Qt::WindowCloseButtonHint));
  QVERIFY(!(flags & Qt::WindowMinMaxButtonsHint));
}

void ConfigDialogTest::controlsAtTheirPlaces() {
  QCOMPARE(dialog_->size(), QSize(435, 364));
  QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize());
  QCOMPARE(dialog_->windowTitle(), QStringLiteral("Configuración"));
  QCOMPARE(dialog_->font().family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(dialog_->font().pointSize(), 8);

  struct Place {
    const char* name;
    const char* parent;
    QRect twips;
    const char* caption;
  };
  // Places are given in twips and converted with pxRect; the parent names also check that each
  // control sits inside its frame.
  const Place places[] = {
      {"fraOpciones", "frmConfig", {120, 120, 3015, 1935}, "Opciones de juego:"},
      {"chkOpciones3",
       "fraOpciones",
       {180, 1440, 2775, 255},
       "En los fallos obligatorio tirar triunfo."},
      {"fraNombres", "frmConfig", {3240, 120, 3135, 1935}, "Nombres (max. 8 letras):"},
      {"lblNombre1", "fraNombres", {360, 720, 855, 255}, "Contrario1:"},
      {"txtNombre3", "fraNombres", {1560, 720, 975, 285}, ""},
      {"txtNombre1", "fraNombres", {1560, 1440, 975, 285}, ""},
      {"optJuego3", "fraJugadas", {300, 480, 1935, 255}, "PERSONALIZADA -->"},
      {"optJuego2", "fraJugadas", {300, 1560, 1095, 255}, "A SUDAR."},
      {"lstJugadas", "fraJugadas", {2400, 300, 1275, 1860}, ""},
      {"cmdJugada4", "fraJugadas", {4920, 1380, 1095, 375}, "Subasta"},
      {"cmdJugada7", "fraJugadas", {3840, 1020, 1095, 375}, "Libre"},
      {"cmdBorrarUltima", "fraJugadas", {3840, 1800, 1095, 375}, "Borrar última"},
      {"cmdOk", "frmConfig", {4740, 4680, 1575, 615}, "OK"},
  };
  for (const Place& p : places) {
    QWidget* w = find<QWidget>(p.name);
    QCOMPARE(w->parentWidget()->objectName(), QString(p.parent));
    QCOMPARE(w->geometry(), pxRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    QString caption;
    // The caption comes from whichever kind of widget this is; any other kind has an empty
    // caption.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
    if (auto* f = qobject_cast<QGroupBox*>(w)) caption = f->title();
    if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
    QCOMPARE(caption, QString::fromUtf8(p.caption));
  }

  QCOMPARE(button("cmdJugada0")->toolTip(),
           QStringLiteral("4 rondas de 1 carta y se va subiendo."));
  QCOMPARE(button("cmdJugada4")->toolTip(), QStringLiteral("Se pide sin ver el triunfo."));
  QCOMPARE(gameType(0)->toolTip(), QStringLiteral("Subir, Todas, Bajar, Subastada."));
  QCOMPARE(gameType(3)->toolTip(), QString());

  nameBox(2)->clear();
  // Eleven typed letters keep only the first eight.
  QTest::keyClicks(nameBox(2), "Maximiliano");
  QCOMPARE(nameBox(2)->text(), QStringLiteral("Maximili"));
  // A letter typed into a full name is refused, wherever the cursor stands.
  nameBox(2)->setCursorPosition(3);
  QTest::keyClicks(nameBox(2), "x");
  QCOMPARE(nameBox(2)->text(), QStringLiteral("Maximili"));
  // Eight characters, not eight UTF-16 units: letters beyond the BMP count once.
  const QString cards = QString::fromUtf8("\xF0\x9F\x82\xA1").repeated(10);
  nameBox(2)->clear();
  nameBox(2)->insert(cards);
  QCOMPARE(nameBox(2)->text(), cards.left(16));
  // Eight letters as the reader sees them: an accent typed apart and a joined emoji are
  // each part of one letter, never cut from it.
  const QString accent = QString::fromUtf8("\xCC\x81");
  const QString family =
      QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
  const struct {
    QString typed, kept;
  } cuts[] = {{"Ana Mari" + accent + "a", "Ana Mari" + accent},
              {"Ana " + family.repeated(5), "Ana " + family.repeated(4)},
              {"Jose" + accent + accent + " Luis", "Jose" + accent + accent + " Lui"}};
  // Each case inserts the whole text at once and expects the exact text that remains.
  for (const auto& c : cuts) {
    nameBox(2)->clear();
    nameBox(2)->insert(c.typed);
    QCOMPARE(nameBox(2)->text(), c.kept);
  }
  // An accent typed after the eighth letter joins it.
  nameBox(2)->clear();
  QTest::keyClicks(nameBox(2), "Maximili");
  nameBox(2)->insert(accent);
  QCOMPARE(nameBox(2)->text(), "Maximili" + accent);
}

void ConfigDialogTest::handEditedNamesAreCutToEightCharacters() {
  // Names longer than the box allows, as only a hand-edited file holds them.
  settings_.names = {"Maximiliano",
                     "\xC3\x8D\xC3\xB1igo Ib\xC3\xA1\xC3\xB1"
                     "ez",
                     std::string(20, 'x'), ""};
  // Ten copies of a multi-byte character make this name longer than eight characters.
  for (int i = 0; i < 10; ++i) settings_.names[3] += "\xF0\x9F\x82\xA1";
  QStringList shown;
  runWith([&] {
    for (int i = 0; i < 4; ++i) shown << nameBox(i)->text();
    click("cmdOk");
  });
  // On opening, every stored name is shown cut to eight characters, counting a multi-byte
  // character as one.
  QCOMPARE(shown, (QStringList{"Maximili", QString::fromUtf8("\xC3\x8D\xC3\xB1igo Ib"), "xxxxxxxx",
                               QString::fromUtf8("\xF0\x9F\x82\xA1").repeated(8)}));
  // Clicking OK stores the cut text, not the name that was loaded.
  QCOMPARE(settings_.names[3],
           std::string(QString::fromUtf8("\xF0\x9F\x82\xA1").repeated(8).toStdString()));
}

void ConfigDialogTest::tabOrderStartsAtOk() {
  const QStringList expected{"cmdOk",        "chkOpciones0",    "chkOpciones1",   "chkOpciones2",
                             "chkOpciones3", "txtNombre0",      "txtNombre3",     "txtNombre2",
                             "txtNombre1",   "optJuego0",       "optJuego1",      "optJuego2",
                             "optJuego3",    "cmdBorrarUltima", "cmdBorrarTodas", "cmdJugada0",
                             "cmdJugada1",   "cmdJugada2",      "cmdJugada5",     "cmdJugada7",
                             "cmdJugada3",   "cmdJugada6",      "cmdJugada4",     "lstJugadas"};
  QStringList chain;
  QWidget* w = button("cmdOk");
  // Walks the whole focus chain from OK back to OK and keeps only widgets that accept Tab focus.
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
    w = w->nextInFocusChain();
  } while (w != button("cmdOk"));
  // The list's viewport and similar inner widgets carry no name.
  chain.removeAll(QString());
  // The name boxes come in the order 0, 3, 2, 1, which matches their order from top to bottom on
  // screen.
  QCOMPARE(chain, expected);
}

QTEST_MAIN(ConfigDialogTest)
#include "config_dialog_test.moc"
