# cmake -DITEMS=<file|file|...> -DOUTPUT=<source> -P write_item_digests.cmake
#
# Writes the MD5 digest of each embedded item into a source of its own, apart from the items,
# for the setup's check of its payload at start-up. Without items (a build that carries none)
# each digest is that of no bytes.
string(REPLACE "|" ";" items "${ITEMS}")
set(rows "")
foreach(index RANGE 5)
  list(LENGTH items count)
  if(index LESS count)
    list(GET items ${index} item)
    file(MD5 "${item}" digest)
  else()
    set(digest "d41d8cd98f00b204e9800998ecf8427e")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${digest}")
  string(STRIP "${bytes}" bytes)
  string(APPEND rows "    {${bytes}},\n")
endforeach()
file(WRITE "${OUTPUT}.new" "// Made when the setup is built: the MD5 digest of each embedded item.
#include <cstdint>

extern \"C\" const std::uint8_t qvd_item_digests[6][16] = {
${rows}};
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
