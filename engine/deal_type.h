#pragma once
// The type of a deal. The schedule stores one letter per deal; the enumeration holds
// that letter, so a letter outside the table (a hand-edited settings file) still
// round-trips to the score sheet and the announcement unchanged.
#include <string_view>

namespace vantrel {

enum class DealType : char {
  Normal = 'N',
  Oros = 'O',
  Subastada = 'S',
  Ciega = 'C',
  Libre = 'L',
  Nula = 'U',
};

constexpr DealType dealTypeOf(char letter) {
  return static_cast<DealType>(letter);
}
constexpr char letterOf(DealType type) {
  return static_cast<char>(type);
}

// "NORMAL", "OROS", "SUBASTADA", "CIEGA", "LIBRE", "NULA"; empty for another letter.
constexpr std::string_view dealTypeWord(DealType type) {
  switch (type) {
    case DealType::Normal:
      return "NORMAL";
    case DealType::Oros:
      return "OROS";
    case DealType::Subastada:
      return "SUBASTADA";
    case DealType::Ciega:
      return "CIEGA";
    case DealType::Libre:
      return "LIBRE";
    case DealType::Nula:
      return "NULA";
  }
  return {};
}

}  // namespace vantrel
