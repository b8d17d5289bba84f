#include "program_path.h"

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#endif

namespace vantrel {

ProgramPath programPathOf(const std::string& executable) {
  const std::filesystem::path p(executable);
  std::string folder = p.parent_path().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return {folder, p.stem().string()};
}

ProgramPath currentProgram() {
#ifdef _WIN32
  char buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  return programPathOf(std::string(buffer, n));
#else
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return programPathOf(ec ? std::string("./vantrel") : exe.string());
#endif
}

}  // namespace vantrel
