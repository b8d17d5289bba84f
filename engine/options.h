#pragma once
// The four rule options. The settings file keeps them as the letters "S" (on) and
// anything else (off); inside the game they are plain flags.
#include <array>
#include <string>

namespace vantrel {

enum class Option { OrosDoble = 0, UsarDoses = 1, DeMenosDoble = 2, FalloTriunfo = 3 };

using OptionValues = std::array<std::string, 4>;  // gstrOpciones, as stored

inline bool isOn(const OptionValues& values, Option o) {
  return values[static_cast<std::size_t>(o)] == "S";
}

struct RuleOptions {
  bool orosDoble = true;
  bool usarDoses = false;
  bool deMenosDoble = false;
  bool falloTriunfo = false;
  friend constexpr bool operator==(const RuleOptions&, const RuleOptions&) = default;
};

// The edge between the stored letters and the flags.
inline RuleOptions ruleOptionsOf(const OptionValues& values) {
  return {isOn(values, Option::OrosDoble), isOn(values, Option::UsarDoses),
          isOn(values, Option::DeMenosDoble), isOn(values, Option::FalloTriunfo)};
}

}  // namespace vantrel
