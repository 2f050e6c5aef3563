// Checks a built Windows program from the outside, as a build-time test:
//
//   check_windows_program PROGRAM [--machine i386|amd64] [--gui] [--require-admin]
//                         [--time-stamp SECONDS] [--text TEXT]...
//                         [--imports-only DLL[,DLL...]] [--signed]
//                         [--own-size-below BYTES --items FILE...]
//
// --machine and --gui check the PE header; --require-admin looks for the manifest's request;
// --imports-only refuses any DLL in the import table (the DLLs the system loads before the
// program's first instruction) other than those named, in any letter case;
// --text looks for a text in the bytes; --signed expects an Authenticode signature appended after
// the image, where the loader never maps it, and nothing after the signature; --items checks that
// the files are embedded back to back in the given order and that the program less those items
// stays below the given size. Build paths are refused always, and so is a link time stamp other
// than the one --time-stamp names (none by default): the bytes must not depend on where or when
// they were built.
#include "file_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace package;

std::size_t Find(const Bytes& haystack, const Bytes& needle, std::size_t from = 0) {
  if (needle.empty() || needle.size() > haystack.size()) return std::string::npos;
  for (std::size_t i = from; i + needle.size() <= haystack.size(); ++i) {
    if (haystack[i] == needle[0] && std::memcmp(&haystack[i], needle.data(), needle.size()) == 0) {
      return i;
    }
  }
  return std::string::npos;
}

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// The certificate table must start where the sections' raw data end (padded to eight bytes with
// zeros) and reach the end of the file: then it is no part of the image.
void CheckSignaturePlace(const Bytes& program, std::size_t pe, std::size_t optional) {
  const bool wide = U16(program, optional) == 0x20b;
  const std::size_t security = optional + (wide ? 112 : 96) + 4 * 8;
  const std::uint32_t tableAt = U32(program, security);
  const std::uint32_t tableSize = U32(program, security + 4);
  if (tableAt == 0 || tableSize == 0) {
    Fail("no signature");
    return;
  }
  const std::size_t sections = optional + U16(program, pe + 20);
  std::size_t imageEnd = 0;
  for (std::size_t i = 0; i < U16(program, pe + 6); ++i) {
    const std::size_t header = sections + i * 40;
    const std::size_t end =
        static_cast<std::size_t>(U32(program, header + 20)) + U32(program, header + 16);
    if (end > imageEnd) imageEnd = end;
  }
  if (tableAt < imageEnd || tableAt - imageEnd >= 8) {
    Fail("the signature starts at " + std::to_string(tableAt) + ", the image ends at " +
         std::to_string(imageEnd));
    return;
  }
  for (std::size_t at = imageEnd; at < tableAt; ++at) {
    if (program[at] != 0) Fail("bytes other than padding between the image and the signature");
  }
  if (static_cast<std::size_t>(tableAt) + tableSize != program.size()) {
    Fail("the signature does not end the file");
  }
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Where an address of the loaded image lies in the file; npos when no section holds it.
std::size_t FileOffset(const Bytes& program, std::size_t pe, std::uint32_t address) {
  const std::size_t sections = pe + 24 + U16(program, pe + 20);
  for (std::size_t i = 0; i < U16(program, pe + 6); ++i) {
    const std::size_t section = sections + i * 40;
    const std::uint32_t start = U32(program, section + 12);
    const std::uint32_t size = std::max(U32(program, section + 8), U32(program, section + 16));
    if (address >= start && address - start < size) {
      return U32(program, section + 20) + (address - start);
    }
  }
  return std::string::npos;
}

// The names of the DLLs in the import table, as written there; nullopt when it cannot be read.
std::optional<std::vector<std::string>> ImportedDlls(const Bytes& program, std::size_t pe) {
  const std::size_t optional = pe + 24;
  const bool wide = U16(program, optional) == 0x20b;
  const std::size_t directories = optional + (wide ? 112 : 96);
  if (U32(program, optional + (wide ? 108 : 92)) < 2) return std::vector<std::string>{};
  const std::uint32_t table = U32(program, directories + 8);
  if (table == 0) return std::vector<std::string>{};
  std::size_t at = FileOffset(program, pe, table);
  std::vector<std::string> names;
  for (;; at += 20) {
    if (at == std::string::npos || at + 20 > program.size()) return std::nullopt;
    const std::uint32_t nameAddress = U32(program, at + 12);
    if (nameAddress == 0) return names;
    const std::size_t name = FileOffset(program, pe, nameAddress);
    if (name == std::string::npos || name >= program.size()) return std::nullopt;
    std::string text;
    for (std::size_t i = name; i < program.size() && program[i] != 0; ++i)
      text += static_cast<char>(program[i]);
    names.push_back(text);
  }
}

std::vector<std::string> SplitAtCommas(const std::string& list) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t comma; (comma = list.find(',', from)) != std::string::npos; from = comma + 1)
    parts.push_back(list.substr(from, comma - from));
  parts.push_back(list.substr(from));
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: check_windows_program PROGRAM [checks]\n");
    return 2;
  }
  Bytes program;
  if (!Read(argv[1], program)) {
    Fail(std::string("cannot read ") + argv[1]);
    return 1;
  }
  const std::uint32_t pe = U32(program, 60);
  if (U32(program, pe) != 0x4550) {
    Fail("no PE signature");
    return 1;
  }
  const std::size_t optional = pe + 24;
  for (const char* buildPath : {"/work/", "/build/", "/tmp/", "/home/"}) {
    if (Find(program, AsBytes(buildPath)) != std::string::npos) {
      Fail(std::string("a build path is inside: ") + buildPath);
    }
  }

  std::vector<std::string> items;
  long long ownSizeLimit = -1;
  std::uint32_t timeStamp = 0;
  bool signedProgram = false;
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--machine" && i + 1 < argc) {
      const std::string machine = argv[++i];
      const std::uint16_t expected = machine == "i386" ? 0x14c : 0x8664;
      const std::uint16_t magic = machine == "i386" ? 0x10b : 0x20b;
      if (U16(program, pe + 4) != expected) Fail("machine is not " + machine);
      if (U16(program, optional) != magic) Fail("optional header is not of " + machine);
    } else if (option == "--gui") {
      if (U16(program, optional + 68) != 2) Fail("subsystem is not the Windows GUI");
    } else if (option == "--require-admin") {
      if (Find(program, AsBytes("level=\"requireAdministrator\"")) == std::string::npos) {
        Fail("the manifest does not ask for administrator rights");
      }
    } else if (option == "--time-stamp" && i + 1 < argc) {
      timeStamp = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (option == "--text" && i + 1 < argc) {
      const std::string text = argv[++i];
      if (Find(program, AsBytes(text)) == std::string::npos) Fail("text not found: " + text);
    } else if (option == "--signed") {
      signedProgram = true;
    } else if (option == "--imports-only" && i + 1 < argc) {
      std::vector<std::string> allowed = SplitAtCommas(Lower(argv[++i]));
      const auto imported = ImportedDlls(program, pe);
      if (!imported) Fail("the import table cannot be read");
      for (const std::string& dll : imported.value_or(std::vector<std::string>{})) {
        std::printf("imports %s\n", dll.c_str());
        if (std::find(allowed.begin(), allowed.end(), Lower(dll)) == allowed.end()) {
          Fail("imports " + dll + " directly");
        }
      }
    } else if (option == "--own-size-below" && i + 1 < argc) {
      ownSizeLimit = std::atoll(argv[++i]);
    } else if (option == "--items") {
      while (i + 1 < argc)
        items.push_back(argv[++i]);
    } else {
      Fail("unknown option " + option);
    }
  }

  if (signedProgram) CheckSignaturePlace(program, pe, optional);

  const std::uint32_t linked = U32(program, pe + 8);
  if (linked != timeStamp) {
    Fail("the link time stamp is " + std::to_string(linked) + ", expected " +
         std::to_string(timeStamp));
  }

  if (!items.empty()) {
    std::size_t embedded = 0;
    std::size_t previousEnd = std::string::npos;
    for (const std::string& path : items) {
      Bytes item;
      if (!Read(path, item) || item.empty()) {
        Fail("cannot read item " + path);
        continue;
      }
      const std::size_t at =
          Find(program, item, previousEnd == std::string::npos ? 0 : previousEnd);
      if (at == std::string::npos) {
        Fail("item not embedded (or not after the one before): " + path);
        continue;
      }
      if (previousEnd != std::string::npos && at != previousEnd) {
        Fail("item does not follow the one before directly: " + path);
      }
      previousEnd = at + item.size();
      embedded += item.size();
    }
    const long long own = static_cast<long long>(program.size()) - static_cast<long long>(embedded);
    std::printf("program %zu bytes, embedded items %zu bytes, own code %lld bytes\n",
                program.size(), embedded, own);
    if (ownSizeLimit >= 0 && own >= ownSizeLimit) {
      Fail("own size " + std::to_string(own) + " is not below " + std::to_string(ownSizeLimit));
    }
  }
  return failures == 0 ? 0 : 1;
}
