/*
 * Tests PreferencesDialog as opened through openFor: it must appear modal over a shown owner,
 * report the choice once through its callback, and then delete itself. The run helper wraps that
 * flow and returns a nested optional. The outer value is empty when the dialog did not open modal
 * or never went away, and the inner one is empty when it was cancelled. Each slot gets a fresh
 * temporary folder and owner from init, so vantrel.ini starts absent unless a test writes it. The
 * tests cover round trips of accepted values, Cancelar and Escape, a saved file left byte for
 * byte, and the texts, mnemonics and tab order.
 */
#include "ui/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;

class PreferencesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void showsWhatItOpensWithAndAcceptsWhatIsChosen();
  void cancelAndEscapeReturnNothing();
  void acceptingTheDefaultsLeavesTheFileUntouched();
  void textsAndKeyboard();

 private:
  // Opens the dialog on `current`, runs `act` on it, and returns what it handed back.
  std::optional<std::optional<Preferences>> run(const Preferences& current,
                                                const std::function<void(QDialog*)>& act);
  QByteArray fileBytes() const;
  void writeFile(const QByteArray& bytes) const;

  QTemporaryDir* dir_ = nullptr;
  ProgramPath program_;
  QWidget* owner_ = nullptr;
};

void PreferencesDialogTest::init() {
  dir_ = new QTemporaryDir;
  // The folder ends in a slash because fileBytes and writeFile append the file name to it
  // directly.
  program_ = {dir_->path().toStdString() + "/", "vantrel"};
  owner_ = new QWidget;
  owner_->show();
}

// QtTest calls this after every slot; deleting the temporary directory also removes it from disk,
// with any ini written in it.
void PreferencesDialogTest::cleanup() {
  delete owner_;
  delete dir_;
}

std::optional<std::optional<Preferences>> PreferencesDialogTest::run(
    const Preferences& current, const std::function<void(QDialog*)>& act) {
  // The callback assigns its argument, so handed gains an outer value only if the dialog reports
  // back, and the inner value is empty for a cancel.
  std::optional<std::optional<Preferences>> handed;
  QPointer<PreferencesDialog> dialog = PreferencesDialog::openFor(
      current, owner_, [&handed](std::optional<Preferences> p) { handed = p; });
  // Checked at once, before act runs, so a dialog shown modeless or not shown at all makes the
  // caller's has_value check fail.
  if (!dialog->isVisible() || !dialog->isModal()) return std::nullopt;
  act(dialog);
  // Deleted once closed, having handed back its answer once.
  if (!QTest::qWaitFor([&] { return dialog.isNull(); })) return std::nullopt;
  return handed;
}

QByteArray PreferencesDialogTest::fileBytes() const {
  QFile file(QString::fromStdString(program_.folder + "vantrel.ini"));
  // An absent or unreadable file reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void PreferencesDialogTest::writeFile(const QByteArray& bytes) const {
  QFile file(QString::fromStdString(program_.folder + "vantrel.ini"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

void PreferencesDialogTest::showsWhatItOpensWithAndAcceptsWhatIsChosen() {
  const Preferences cases[] = {
      {},
      {OpponentLevel::Dificil, true, TableSize::Fit, 3},
      {OpponentLevel::Normal, true, TableSize::Percent125, 1},
      {OpponentLevel::Dificil, false, TableSize::Percent200, 2},
  };
  for (const Preferences& p : cases) {
    // Shown as given and handed back unchanged.
    const auto handed = run(p, [](QDialog* d) {
      QTest::mouseClick(d->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
    });
    QVERIFY(handed.has_value());
    QVERIFY(*handed == p);
  }

  // Chosen with the keyboard alone, from the defaults: Difícil, the keyboard, 150%, Lenta.
  const auto handed = run({}, [](QDialog* d) {
    // Focus opens on cboNivel, so Down moves Normal to Difícil. Two Tabs pass chkTeclado to reach
    // cboTamano, where two Downs move 100% through 125% to 150%. Tab then reaches cboVelocidad,
    // and End picks its last item, Lenta, which is speed 3. Two Backtabs return to chkTeclado for
    // Space to tick it, and Return accepts.
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    for (int i = 0; i < 2; ++i) QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("cboTamano"));
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    QTest::keyClick(d->focusWidget(), Qt::Key_Down);
    QTest::keyClick(d->focusWidget(), Qt::Key_Tab);
    QTest::keyClick(d->focusWidget(), Qt::Key_End);
    QTest::keyClick(d->focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(d->focusWidget(), Qt::Key_Backtab);
    QCOMPARE(d->focusWidget()->objectName(), QStringLiteral("chkTeclado"));
    QTest::keyClick(d->focusWidget(), Qt::Key_Space);
    QTest::keyClick(d->focusWidget(), Qt::Key_Return);
  });
  QVERIFY(handed.has_value() && handed->has_value());
  QVERIFY(**handed == (Preferences{OpponentLevel::Dificil, true, TableSize::Percent150, 3}));

  // Through the file and back.
  SavePreferences(program_, **handed);
  QVERIFY(LoadPreferences(program_) == **handed);
}

void PreferencesDialogTest::cancelAndEscapeReturnNothing() {
  const Preferences p{OpponentLevel::Dificil, true, TableSize::Fit, 3};
  const auto clicked = run(p, [](QDialog* d) {
    // The level is changed before Cancelar, so the test shows that edits made in the dialog are
    // dropped, not handed back.
    d->findChild<QComboBox*>("cboNivel")->setCurrentIndex(0);
    QTest::mouseClick(d->findChild<QPushButton*>("cmdCancelar"), Qt::LeftButton);
  });
  QVERIFY(clicked.has_value() && !clicked->has_value());
  const auto escaped = run(p, [](QDialog* d) {
    d->findChild<QCheckBox*>("chkTeclado")->setChecked(false);
    // Escape goes to whichever widget holds focus, as a user's key press would.
    QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
  });
  QVERIFY(escaped.has_value() && !escaped->has_value());
}

void PreferencesDialogTest::acceptingTheDefaultsLeavesTheFileUntouched() {
  // The file holds a comment line, CRLF endings and an entry that is not one of the dialog's
  // settings. Saving the values that loading produced must leave every one of those bytes as it
  // was.
  const QByteArray file = "; mis notas\r\n[OPCIONES]\r\nJUGADOR1=Ana\r\n";
  writeFile(file);
  const auto handed = run(LoadPreferences(program_), [](QDialog* d) {
    QTest::mouseClick(d->findChild<QPushButton*>("cmdAceptar"), Qt::LeftButton);
  });
  QVERIFY(handed.has_value() && handed->has_value());
  SavePreferences(program_, **handed);
  QCOMPARE(fileBytes(), file);
}

void PreferencesDialogTest::textsAndKeyboard() {
  // Built directly rather than through openFor, so it lives on the stack and is only inspected.
  PreferencesDialog dialog({}, owner_);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferencias"));
  const struct {
    const char* box;
    QString label;
    QStringList items;
  } lists[] = {
      {"cboNivel", "&Nivel de los contrarios", {"Normal", "Difícil"}},
      {"cboTamano",
       "&Tamaño de la mesa",
       {"100%", "125%", "150%", "200%", "Ajustar a la pantalla"}},
      {"cboVelocidad",
       "&Velocidad de los contrarios",
       {"Instantánea", "Rápida", "Normal", "Lenta"}},
  };
  QList<QKeySequence> mnemonics;
  for (const auto& l : lists) {
    auto* box = dialog.findChild<QComboBox*>(l.box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    QCOMPARE(items, l.items);
    // Each list is named by its label, which leads to it.
    QLabel* label = nullptr;
    for (QLabel* candidate : dialog.findChildren<QLabel*>()) {
      // The label is found through its buddy, the link that makes the label's mnemonic move focus
      // to the list.
      if (candidate->buddy() == box) label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), l.label);
    // The three label mnemonics plus those of the checkbox and both buttons make six keys. The set
    // size below fails on any duplicate, and the loop after it fails on any control that lacks a
    // mnemonic.
    mnemonics << QKeySequence::mnemonic(label->text());
  }
  QCOMPARE(dialog.findChild<QCheckBox*>("chkTeclado")->text(),
           QStringLiteral("&Jugar con el teclado"));
  for (const char* name : {"chkTeclado", "cmdAceptar", "cmdCancelar"}) {
    mnemonics << QKeySequence::mnemonic(dialog.findChild<QAbstractButton*>(name)->text());
  }
  QCOMPARE(dialog.findChild<QPushButton*>("cmdAceptar")->text(), QStringLiteral("&Aceptar"));
  QCOMPARE(dialog.findChild<QPushButton*>("cmdCancelar")->text(), QStringLiteral("&Cancelar"));
  // Six controls, six different keys.
  QCOMPARE(QSet<QKeySequence>(mnemonics.begin(), mnemonics.end()).size(), 6);
  for (const QKeySequence& key : mnemonics) QVERIFY(!key.isEmpty());

  // Tab runs top to bottom, then to the buttons and round again.
  QStringList chain;
  QWidget* w = dialog.findChild<QComboBox*>("cboNivel");
  for (int i = 0; i < 6; ++i) {
    chain << w->objectName();
    w = w->nextInFocusChain();
    // Stops that take no Tab focus or carry no object name are skipped, so only the named controls
    // are counted.
    while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty()) {
      w = w->nextInFocusChain();
    }
  }
  QCOMPARE(chain, (QStringList{"cboNivel", "chkTeclado", "cboTamano", "cboVelocidad", "cmdAceptar",
                               "cmdCancelar"}));
  // After six steps the walk stands on a seventh stop, which must be cboNivel again, so the chain
  // closes on itself.
  QCOMPARE(w->objectName(), QStringLiteral("cboNivel"));
}

QTEST_MAIN(PreferencesDialogTest)
#include "preferences_dialog_test.moc"
