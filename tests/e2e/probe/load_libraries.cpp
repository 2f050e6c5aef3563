// Loads each DLL named on its command line by name alone, as a program that keeps the
// system's default search does: the control that shows a planted DLL beside a program is found
// when the search is not restricted. Exit code: how many could not be loaded.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int failed = 0;
  std::string line = GetCommandLineA();
  // The program's own (quoted) path comes first.
  std::size_t at = line[0] == '"' ? line.find('"', 1) + 1 : line.find(' ');
  while (at != std::string::npos && at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const std::size_t end = line.find(' ', start);
    const std::string name = line.substr(start, end == std::string::npos ? end : end - start);
    if (LoadLibraryA(name.c_str()) == nullptr) ++failed;
    at = end;
  }
  return failed;
}
