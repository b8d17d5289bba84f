#pragma once
// The line a refused card adds under "No es una carta válida.": the rule that refused it.
#include <QString>

#include "engine/trick_rules.h"

namespace vantrel {

inline QString refusalReason(Legality legality) {
  switch (legality) {
    case Legality::MustFollowSuit:
      return QStringLiteral("Hay que seguir el palo.");
    case Legality::MustBeatHighest:
      return QStringLiteral("Hay que superar la carta más alta.");
    case Legality::MustTrump:
      return QStringLiteral("Hay que fallar con triunfo.");
    case Legality::Legal:
      break;
  }
  return {};
}

}  // namespace vantrel
