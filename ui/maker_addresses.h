#pragma once
// The project's own addresses, shown by the about box and the credits window. Reserved
// example domain: the project names no real person, company or product.
#include <QString>

namespace vantrel {

inline const QString kMakerMail = QStringLiteral("vantrel@example.org");
inline const QString kMakerWeb = QStringLiteral("example.org/vantrel");  // without its scheme

}  // namespace vantrel
