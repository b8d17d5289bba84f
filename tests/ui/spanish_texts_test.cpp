// The toolkit's own texts a player can meet are Spanish: the standard buttons of message
// boxes and button boxes, and the edit menu of a text box; with Qt's Spanish file, without
// it, and on the boxes the game itself opens.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <array>
#include <memory>

#include "platform/desktop.h"
#include "platform/spanish.h"

using vantrel::installSpanishTexts;
using vantrel::setSpanishButtonTexts;

namespace {

// One row of the button table: the tag name, the standard button, and the Spanish caption the
// player should read once the mnemonic mark is gone.
struct StandardCase {
  const char* name;
  QDialogButtonBox::StandardButton button;
  const char* spanish;
};

// standardButtons_data crosses these four buttons with three sources of the Spanish, giving twelve
// rows.
constexpr std::array<StandardCase, 4> kStandard{{
    {"ok", QDialogButtonBox::Ok, "Aceptar"},
    {"cancel", QDialogButtonBox::Cancel, "Cancelar"},
    {"yes", QDialogButtonBox::Yes, "Sí"},
    {"no", QDialogButtonBox::No, "No"},
}};

// What the player reads: no mnemonic marks, no shortcut after a tab.
QString shown(QString text) {
  // Keeps only the text before the first tab and then drops every '&', so "&Copiar\tCtrl+C"
  // becomes "&Copiar" and then "Copiar".
  text = text.section(QLatin1Char('\t'), 0, 0);
  return text.remove(QLatin1Char('&'));
}

// Only translators parented to the application are found, and each is both uninstalled and
// deleted, so no Spanish remains installed afterwards.
void removeTranslators() {
  for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

}  // namespace

class SpanishTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every data row, so a translator installed by one row cannot make a later "explicit"
  // row pass without setSpanishButtonTexts doing the work.
  void cleanup() { removeTranslators(); }

  void standardButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("source");  // where the Spanish comes from
    // In the "explicit" rows nothing is installed and the captions are set on the widgets; in the
    // other two rows a translator is installed before the widgets are built.
    for (const char* source : {"explicit", "Qt's file", "our fallback"}) {
      for (const StandardCase& c : kStandard) {
        QTest::addRow("%s, %s", c.name, source)
            << static_cast<int>(c.button) << QString::fromUtf8(c.spanish) << source;
      }
    }
  }

  void standardButtons() {
    QFETCH(int, button);
    QFETCH(QString, spanish);
    QFETCH(QString, source);
    QTemporaryDir empty;
    if (source == QStringLiteral("Qt's file")) {
      installSpanishTexts(*qApp);
      // Two translators under the application is what shows the file was found, rather than the
      // fallback being left alone.
      QCOMPARE(qApp->findChildren<QTranslator*>().size(), 2);  // the file was found
    } else if (source == QStringLiteral("our fallback")) {
      // An empty temporary folder gives installSpanishTexts nothing to load there, so the Spanish
      // must come from the program's own fallback.
      installSpanishTexts(*qApp, empty.path());
    }
    const auto standard = static_cast<QDialogButtonBox::StandardButton>(button);

    QMessageBox message;
    // The QMessageBox and QDialogButtonBox standard buttons share their values, so the same button
    // is asked for in both widgets.
    message.setStandardButtons(static_cast<QMessageBox::StandardButton>(standard));
    QDialogButtonBox buttons(standard);
    if (source == QStringLiteral("explicit")) {
      // Called after the buttons exist, since no translator is installed in this row to name them
      // while they are created.
      setSpanishButtonTexts(message);
      setSpanishButtonTexts(buttons);
    }
    QCOMPARE(shown(message.button(static_cast<QMessageBox::StandardButton>(standard))->text()),
             spanish);
    QCOMPARE(shown(buttons.button(standard)->text()), spanish);
  }

  void textBoxMenu() {
    QTemporaryDir empty;
    // A null folder and an empty one are each tried in turn; removeTranslators at the end of a
    // pass keeps the first pass's translators out of the second.
    for (const QString& folder : {QString(), empty.path()}) {
      installSpanishTexts(*qApp, folder);
      QLineEdit box(QStringLiteral("Ana"));
      // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it
      // at the end of each pass.
      const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
      QStringList texts;
      for (QAction* a : menu->actions()) {
        // Separators are skipped, so only the seven captions are compared, in menu order.
        if (!a->isSeparator()) texts << shown(a->text());
      }
      QCOMPARE(texts, QStringList({"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                                   "Seleccionar todo"}));
      removeTranslators();
    }
  }

  // The game's own boxes, such as "Comenzar otra partida?", with no translation at all.
  void gameBoxes_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("OK") << static_cast<int>(vantrel::Desktop::Buttons::Ok)
                        << QStringList{"Aceptar"};
    QTest::newRow("OK and Cancel") << static_cast<int>(vantrel::Desktop::Buttons::OkCancel)
                                   << QStringList{"Aceptar", "Cancelar"};
  }

  void gameBoxes() {
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QStringList seen;
    // The timer fires on the next pass of an event loop, when the box opened below should be the
    // active modal widget; it records the captions and clicks Ok, which answers either kind of
    // box.
    QTimer::singleShot(0, [&seen] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      for (QAbstractButton* b : box->buttons()) seen << shown(b->text());
      // For the question, answered becomes true only if the callback receives true from this Ok
      // click.
      box->button(QMessageBox::Ok)->click();
    });
    vantrel::QtDesktop desktop;
    bool answered = false;
    if (static_cast<vantrel::Desktop::Buttons>(buttons) == vantrel::Desktop::Buttons::Ok) {
      desktop.openMessage(nullptr, QStringLiteral("Aún no hay puntuación."),
                          vantrel::Desktop::Icon::Information, [&answered] { answered = true; });
    } else {
      desktop.openQuestion(nullptr, QStringLiteral("Comenzar otra partida?"),
                           [&answered](bool ok) { answered = ok; });
    }
    // Keeps processing events until the callback has set answered, or the wait times out.
    QTRY_VERIFY(answered);
    // Button order in a message box follows the platform's layout, so the captions are sorted;
    // "Aceptar" comes before "Cancelar".
    seen.sort();
    QCOMPARE(seen, texts);
  }
};

QTEST_MAIN(SpanishTextsTest)
#include "spanish_texts_test.moc"
