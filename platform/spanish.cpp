/*
 * Makes the toolkit's own texts Spanish in two ways. installSpanishTexts installs a small fallback
 * translator and then, when it loads, Qt's qtbase_es file. Qt asks the translator installed last
 * first, so Qt's file answers when present and the fallback table covers the rest.
 * setSpanishButtonTexts writes the texts straight onto a box's standard buttons, whatever
 * translators are installed.
 */
#include "platform/spanish.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <array>
#include <cstring>

namespace vantrel {
namespace {

struct ButtonText {
  QDialogButtonBox::StandardButton button;
  const char* text;
};

// Buttons outside these five keep whatever text they had.
constexpr std::array<ButtonText, 5> kButtons{{
    {QDialogButtonBox::Ok, "Aceptar"},
    {QDialogButtonBox::Cancel, "Cancelar"},
    {QDialogButtonBox::Yes, "Sí"},
    {QDialogButtonBox::No, "No"},
    {QDialogButtonBox::Close, "Cerrar"},
}};

struct Phrase {
  const char* context;
  const char* source;
  const char* spanish;
};

// The toolkit's texts a player can meet: the standard buttons and a text box's edit menu.
constexpr std::array<Phrase, 12> kPhrases{{
    {"QPlatformTheme", "OK", "Aceptar"},
    {"QPlatformTheme", "Cancel", "Cancelar"},
    {"QPlatformTheme", "&Yes", "&Sí"},
    {"QPlatformTheme", "&No", "&No"},
    {"QPlatformTheme", "Close", "Cerrar"},
    {"QLineEdit", "&Undo", "&Deshacer"},
    {"QLineEdit", "&Redo", "&Rehacer"},
    {"QLineEdit", "Cu&t", "Cor&tar"},
    {"QLineEdit", "&Copy", "&Copiar"},
    {"QLineEdit", "&Paste", "&Pegar"},
    {"QLineEdit", "Delete", "Borrar"},
    {"QLineEdit", "Select All", "Seleccionar todo"},
}};

class SpanishFallback final : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // Matches context and source text only, ignoring disambiguation and count. An unknown pair
  // returns an empty string, which Qt treats as no translation.
  QString translate(const char* context, const char* sourceText, const char* = nullptr,
                    int = -1) const override {
    if (context == nullptr || sourceText == nullptr) return {};
    for (const Phrase& p : kPhrases) {
      if (std::strcmp(p.context, context) == 0 && std::strcmp(p.source, sourceText) == 0) {
        return QString::fromUtf8(p.spanish);
      }
    }
    return {};
  }
  // A plain QTranslator with no loaded file reports itself empty; this one keeps its table in
  // code, so it reports that it is not.
  bool isEmpty() const override { return false; }
};

template <class Box, class Standard>
void setTexts(Box& box) {
  for (const ButtonText& b : kButtons) {
    // QMessageBox and QDialogButtonBox share StandardButton values, so the cast keeps the meaning.
    // button() gives null for a button the box lacks.
    if (QAbstractButton* button = box.button(static_cast<Standard>(b.button))) {
      button->setText(QString::fromUtf8(b.text));
    }
  }
}

}  // namespace

void installSpanishTexts(QCoreApplication& app, const QString& folder) {
  // The translator installed last is asked first: Qt's own file, then ours.
  app.installTranslator(new SpanishFallback(&app));
  // The application owns it as its parent; when loading fails it is never installed and is deleted
  // at once.
  auto* qt = new QTranslator(&app);
  const QString where =
      folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  if (qt->load(QStringLiteral("qtbase_es"), where)) {
    app.installTranslator(qt);
  } else {
    delete qt;
  }
}

void setSpanishButtonTexts(QMessageBox& box) {
  setTexts<QMessageBox, QMessageBox::StandardButton>(box);
}

void setSpanishButtonTexts(QDialogButtonBox& box) {
  setTexts<QDialogButtonBox, QDialogButtonBox::StandardButton>(box);
}

}  // namespace vantrel
