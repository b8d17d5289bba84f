#pragma once
// Every text a player sees is Spanish, the toolkit's own included: the standard buttons
// ("Aceptar", "Cancelar", "Sí", "No") and the edit menu of a text box.
#include <QString>

class QCoreApplication;
class QDialogButtonBox;
class QMessageBox;

namespace vantrel {

// Installs Qt's Spanish translation (qtbase_es from the Qt translations folder; Debian
// package qt6-translations-l10n) and, beneath it, our own Spanish for the few toolkit texts
// a player can meet, so that they stay Spanish when that file is missing. `folder` is where
// Qt's file is looked for; by default Qt's translations folder.
void installSpanishTexts(QCoreApplication& app, const QString& folder = {});

// Sets the Spanish texts on the standard buttons a box holds, whatever is installed.
void setSpanishButtonTexts(QMessageBox& box);
void setSpanishButtonTexts(QDialogButtonBox& box);

}  // namespace vantrel
