#pragma once
// The choices of "Juego → Preferencias…", kept in section PREFERENCIAS of the settings
// file. Each default is the game as it plays without them, a value missing or not
// understood reads as its default, and reading never writes: a player who never opens
// the window keeps the file as it was.
#include <string_view>

#include "platform/program_path.h"

namespace vantrel {

inline constexpr std::string_view kPreferencesSection = "PREFERENCIAS";

enum class OpponentLevel { Normal, Dificil };                                  // NIVEL=N|D
enum class TableSize { Percent100, Percent125, Percent150, Percent200, Fit };  // TAMANO
inline constexpr int kSlowestPace = 3;

struct Preferences {
  OpponentLevel level = OpponentLevel::Normal;
  bool keyboard = false;                        // TECLADO=S|N
  TableSize tableSize = TableSize::Percent100;  // 100, 125, 150, 200 or AJUSTAR
  int pace = 0;                                 // VELOCIDAD: 0 at once .. kSlowestPace
  friend bool operator==(const Preferences&, const Preferences&) = default;
};

Preferences LoadPreferences(const ProgramPath& program);

// Writes only the keys whose value the file does not already read as, through the same
// locked, whole-file writer as the settings: choosing the defaults in a file without
// the section leaves it untouched.
void SavePreferences(const ProgramPath& program, const Preferences& preferences);

}  // namespace vantrel
