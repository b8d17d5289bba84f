#pragma once
#include <string>

namespace vantrel {

struct ProgramPath {
  std::string folder;    // ends in '/'
  std::string baseName;  // the executable's name without extension
};

// The running program's folder and base name.
ProgramPath currentProgram();

// Splits a program file's path into its folder (with a trailing '/') and base name.
ProgramPath programPathOf(const std::string& executable);

}  // namespace vantrel
