/*
 * Checks the registry layer and the toolkit wrappers built on it, all under HKEY_CURRENT_USER
 * below the scratch key from contract::ScratchKey. The
 * KeyCreate/KeyOpen/KeyQueryValue/KeySetValue/KeyDeleteTree calls return Win32 error codes. The
 * toolkit calls return 1 or 0 and leave a message in LastErrorText, which the tests read right
 * after each call. Plant stores exact bytes with a chosen type, so each read can be compared
 * against known stored bytes.
 */
#include <gtest/gtest.h>

#include "contract.h"
#include "platform/registry.h"
#include "toolkit/last_error.h"
#include "toolkit/registry_access.h"

namespace {

using namespace platform;
using namespace toolkit;

// Joins with a single backslash; a trailing backslash in rest is passed through unchanged, which
// several tests rely on.
std::string Sub(const std::string& rest) {
  return contract::ScratchKey() + "\\" + rest;
}

// The bytes are written exactly as given, so a terminating NUL is stored only if the caller
// includes it. A failing ASSERT here leaves only Plant, not the calling test.
void Plant(const std::string& subKey, const std::string& name, std::uint32_t type,
           const std::string& bytes) {
  RegKey key;
  ASSERT_EQ(KeyCreate(HKEY_CURRENT_USER, subKey, KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  ASSERT_EQ(KeySetValue(key, name, type, bytes.data(), static_cast<std::uint32_t>(bytes.size())),
            ERROR_SUCCESS);
}

TEST(RegistryContract, KeysOpenWithOrWithoutTrailingBackslashAndInAnyLetterCase) {
  RegKey key;
  // The key is created with a trailing backslash and non-ASCII names; both opens below must find
  // that same key.
  ASSERT_EQ(KeyCreate(HKEY_CURRENT_USER, Sub("Größe\\Tiefe\\"), KEY_ALL_ACCESS, key),
            ERROR_SUCCESS);
  KeyClose(key);
  EXPECT_EQ(KeyOpen(HKEY_CURRENT_USER, Sub("Größe\\Tiefe"), KEY_READ, key), ERROR_SUCCESS);
  KeyClose(key);
  // Names match without regard to letter case, including Ö against ö.
  EXPECT_EQ(KeyOpen(HKEY_CURRENT_USER, Sub("GRÖßE\\tiefe\\"), KEY_READ, key), ERROR_SUCCESS);
  KeyClose(key);
  EXPECT_EQ(KeyOpen(HKEY_CURRENT_USER, Sub("Größe\\Fehlt"), KEY_READ, key), ERROR_FILE_NOT_FOUND);
  // A failed open leaves the handle empty rather than holding a stale key.
  EXPECT_EQ(key.get(), 0u);
}

TEST(RegistryContract, ALeadingBackslashNamesNoKey) {
  RegKey key;
  ASSERT_EQ(KeyCreate(HKEY_CURRENT_USER, Sub("A"), KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  KeyClose(key);
  // KeyOpen rejects a leading backslash, while RegistryKeyExists accepts exactly one and already
  // fails on two.
  EXPECT_NE(KeyOpen(HKEY_CURRENT_USER, "\\" + Sub("A"), KEY_READ, key), ERROR_SUCCESS);
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, "\\" + Sub("A")), 1);
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, "\\\\" + Sub("A")), 0);
}

TEST(RegistryContract, AQueryWithoutBufferGivesKindAndSizeAndASmallBufferAsksForMore) {
  // Seven bytes: six letters and the terminating NUL.
  Plant(Sub("Q"), "Wert", REG_SZ, std::string("abcdef\0", 7));
  RegKey key;
  ASSERT_EQ(KeyOpen(HKEY_CURRENT_USER, Sub("Q"), KEY_READ, key), ERROR_SUCCESS);
  std::uint32_t type = 0;
  std::uint32_t size = 0;
  // A null buffer asks only for the type and size; the value name matches in any case.
  ASSERT_EQ(KeyQueryValue(key, "wert", &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_GE(size, 7u);
  char small[3];
  size = sizeof(small);
  // A 3-byte buffer is smaller than the 7 stored bytes, so the call reports ERROR_MORE_DATA and
  // sets size to what is needed.
  EXPECT_EQ(KeyQueryValue(key, "Wert", &type, small, &size), ERROR_MORE_DATA);
  EXPECT_GE(size, 7u);
  EXPECT_EQ(KeyQueryValue(key, "fehlt", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
}

TEST(RegistryContract, TextsReadBackAsTheToolkitPromises) {
  // Stored bytes next to the text expected back: a trailing NUL is dropped, a missing one is
  // tolerated, NULs inside are removed, and a lone NUL reads as empty.
  const std::pair<std::string, std::string> stored[] = {
      {std::string("Grüße") + '\0', "Grüße"},
      {std::string("ohne", 4), "ohne"},
      {std::string("ab\0cd\0", 6), "abcd"},
      {std::string("\0", 1), ""},
  };
  for (const auto& [bytes, text] : stored) {
    Plant(Sub("T"), "v", REG_SZ, bytes);
    EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("T"), "v"), text);
    // A successful read resets the error text to empty.
    EXPECT_EQ(LastErrorText(), "");
  }
  // Only REG_SZ is read as text; REG_DWORD and REG_EXPAND_SZ both give the empty text and the same
  // error.
  Plant(Sub("T"), "d", REG_DWORD, std::string("\x01\x00\x00\x00", 4));
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("T"), "d"), "");
  EXPECT_EQ(LastErrorText(), "ERROR, false type");
  Plant(Sub("T"), "e", REG_EXPAND_SZ, std::string("%TEMP%\0", 7));
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("T"), "e"), "");
  EXPECT_EQ(LastErrorText(), "ERROR, false type");
}

TEST(RegistryContract, TheToolkitRoundTripsTextsNumbersAndTheDefaultValue) {
  ASSERT_EQ(RegistryCreateKey(HKEY_CURRENT_USER, Sub("R\\")), 1);
  ASSERT_EQ(RegistryWriteText(HKEY_CURRENT_USER, Sub("R\\"), "Pfad", "C:\\Übung ä ö ß ´\\"), 1);
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("R\\"), "PFAD"), "C:\\Übung ä ö ß ´\\");
  // The empty value name addresses the key's default value.
  ASSERT_EQ(RegistryWriteText(HKEY_CURRENT_USER, Sub("R\\"), "", "standard"), 1);
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("R\\"), ""), "standard");
  ASSERT_EQ(RegistryWriteNumber(HKEY_CURRENT_USER, Sub("R\\"), "Zahl", 1332), 1);

  RegKey key;
  ASSERT_EQ(KeyOpen(HKEY_CURRENT_USER, Sub("R"), KEY_READ, key), ERROR_SUCCESS);
  std::uint32_t type = 0;
  std::uint8_t data[4] = {};
  std::uint32_t size = sizeof(data);
  ASSERT_EQ(KeyQueryValue(key, "Zahl", &type, data, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_DWORD);
  EXPECT_EQ(size, 4u);
  // 1332 is 0x0534, stored little-endian: data[0] is 0x34 and data[1] is 0x05, so 0x34 | 0x0500
  // gives 1332.
  EXPECT_EQ(data[0] | data[1] << 8, 1332);

  EXPECT_EQ(RegistryCreateKey(HKEY_CURRENT_USER, Sub("R\\")), 1);
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("R\\"), "Pfad"), "C:\\Übung ä ö ß ´\\")
      << "creating an existing key keeps its values";
}

TEST(RegistryContract, ValueOperationsNeedAnExistingKeyAndCreateNone) {
  // Writing under a missing key fails; the next check shows the key was not created as a side
  // effect.
  EXPECT_EQ(RegistryWriteText(HKEY_CURRENT_USER, Sub("Fehlt\\"), "a", "b"), 0);
  EXPECT_EQ(LastErrorText(), "ERROR, sub key dont exist");
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, Sub("Fehlt\\")), 0);
  EXPECT_EQ(LastErrorText(), "ERROR, sub key not found");
  ASSERT_EQ(RegistryCreateKey(HKEY_CURRENT_USER, Sub("D")), 1);
  EXPECT_EQ(RegistryDeleteValue(HKEY_CURRENT_USER, Sub("D"), "fehlt"), 0);
  EXPECT_EQ(LastErrorText(), "ERROR, can´t delete value");
  ASSERT_EQ(RegistryWriteText(HKEY_CURRENT_USER, Sub("D"), "weg", "x"), 1);
  // Deletion matches the value name in any case; afterwards the read gives the empty text.
  EXPECT_EQ(RegistryDeleteValue(HKEY_CURRENT_USER, Sub("D"), "WEG"), 1);
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("D"), "weg"), "");
}

TEST(RegistryContract, ATreeIsDeletedWithItsSubKeys) {
  Plant(Sub("Baum\\Ast\\Zweig"), "v", REG_SZ, std::string("x\0", 2));
  // Nested sub-keys go with the tree; a second delete of the now missing tree must fail.
  EXPECT_EQ(KeyDeleteTree(HKEY_CURRENT_USER, Sub("Baum")), ERROR_SUCCESS);
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, Sub("Baum")), 0);
  EXPECT_NE(KeyDeleteTree(HKEY_CURRENT_USER, Sub("Baum")), ERROR_SUCCESS);
}

TEST(RegistryContract, AKeyDeletedWhileOpenTakesNoMoreValues) {
  RegKey key;
  ASSERT_EQ(KeyCreate(HKEY_CURRENT_USER, Sub("Offen"), KEY_ALL_ACCESS, key), ERROR_SUCCESS);
  // The handle stays open after its key is deleted; writing through it must fail and must not
  // bring the key back.
  ASSERT_EQ(KeyDeleteTree(HKEY_CURRENT_USER, Sub("Offen")), ERROR_SUCCESS);
  const char text[] = "x";
  EXPECT_NE(KeySetValue(key, "v", REG_SZ, text, 2), ERROR_SUCCESS);
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, Sub("Offen")), 0);
}

}  // namespace

namespace {

// A sub-key that names no key must never reach the delete: Windows would empty the root.
TEST(RegistryContract, ATreeDeleteNeedsASubKeyAndTakesAnEmptyKey) {
  Plant(Sub("Bleibt"), "v", REG_SZ, std::string("x\0", 2));
  // Empty, "\\" and "\\\\" are all rejected before any delete happens; the read below proves the
  // scratch key survived.
  for (const char* nothing : {"", "\\", "\\\\"})
    EXPECT_EQ(KeyDeleteTree(HKEY_CURRENT_USER, nothing), ERROR_INVALID_PARAMETER) << nothing;
  EXPECT_EQ(RegistryReadText(HKEY_CURRENT_USER, Sub("Bleibt"), "v"), "x");

  ASSERT_EQ(RegistryCreateKey(HKEY_CURRENT_USER, Sub("Leer")), 1);
  // A trailing backslash is accepted, and a missing key reports ERROR_FILE_NOT_FOUND specifically.
  EXPECT_EQ(KeyDeleteTree(HKEY_CURRENT_USER, Sub("Leer\\")), ERROR_SUCCESS);
  EXPECT_EQ(RegistryKeyExists(HKEY_CURRENT_USER, Sub("Leer")), 0);
  EXPECT_EQ(KeyDeleteTree(HKEY_CURRENT_USER, Sub("Leer")), ERROR_FILE_NOT_FOUND);
}

}  // namespace
