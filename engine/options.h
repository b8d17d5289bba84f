#pragma once
// The four rule options as the settings file holds them: "S" on, anything else off.
#include <array>
#include <string>

namespace vantrel {

enum class Option { OrosDoble = 0, UsarDoses = 1, DeMenosDoble = 2, FalloTriunfo = 3 };

using OptionValues = std::array<std::string, 4>;  // gstrOpciones

inline bool isOn(const OptionValues& values, Option o) {
  return values[static_cast<std::size_t>(o)] == "S";
}

}  // namespace vantrel
