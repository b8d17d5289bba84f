// Saves the settings again and again, as a confirmed set-up does, for the tests that kill
// a save half-way or run two at once: settings_saver <folder/> <name> <saves>. Each save
// gives the four seats the name with the save's parity appended ("Ana0", "Ana1", ...).
#include <cstdlib>
#include <string>

#include "settings/settings.h"

int main(int argc, char** argv) {
  if (argc != 4) return 2;
  const vantrel::ProgramPath program{argv[1], "vantrel"};
  const std::string name = argv[2];
  const long saves = std::strtol(argv[3], nullptr, 10);
  vantrel::SettingsValues values;
  values.options = {true, false, false, false};
  for (long i = 0; i < saves; ++i) {
    values.names.fill(name + std::to_string(i % 2));
    vantrel::SaveSettings(program, values);
  }
  return 0;
}
