#include <gtest/gtest.h>

#include <string>

#include "contract.h"
#include "platform/files.h"
#include "platform/gui.h"
#include "platform/system.h"

namespace {

using namespace platform;

constexpr WindowNumber kWindow = 10;

// A window with a folder tree opened at a folder.
ControlId OpenTree(const std::string& folder) {
  WindowRow window;
  window.x = 40;
  window.y = 30;
  window.innerWidth = 480;
  window.innerHeight = 360;
  window.title = "Baum";
  window.style = kWindowSystemMenu;
  EXPECT_TRUE(OpenWindow(kWindow, window));
  ControlRow tree;
  tree.kind = ControlKind::FolderTree;
  tree.x = 10;
  tree.y = 10;
  tree.width = 460;
  tree.height = 300;
  tree.text = folder.c_str();
  return CreateControl(kWindow, 0, tree);
}

// The first event of the tree's window that is not Other; None when none comes in time.
Event NextTreeEvent() {
  const std::uint32_t start = TickCount();
  while (TickCount() - start < 2000) {
    const Event event = WaitEvent(100);
    if (event.kind != EventKind::Other && event.kind != EventKind::None) return event;
  }
  return {};
}

// The scratch folder with folders spelt in mixed case, umlauts and blanks included.
std::string MakeFolders() {
  const std::string base = contract::ScratchFolder();
  for (const char* folder : {"Müller & Söhne", "Müller & Söhne\\Unter Ordner", "Zweiter"}) {
    EXPECT_TRUE(MakeFolder(base + folder).Ok()) << folder;
  }
  EXPECT_TRUE(WriteWholeFile(base + "Datei.txt", {1}).Ok());
  return base;
}

TEST(FolderTreeContract, ItOpensAtTheDeepestFolderThatExistsSpeltAsTheDiskHasIt) {
  const std::string base = MakeFolders();
  struct Case {
    std::string wanted;
    std::string selected;
  };
  const Case cases[] = {
      {UpperCase(base + "Müller & Söhne\\"), base + "Müller & Söhne\\"},
      {base + "müller & söhne\\unter ordner", base + "Müller & Söhne\\Unter Ordner\\"},
      {base + "Müller & Söhne\\fehlt\\auch\\", base + "Müller & Söhne\\"},
      // A file is no entry of the tree.
      {base + "Datei.txt\\", base},
      {"", ""},
  };
  for (const Case& c : cases) {
    const ControlId tree = OpenTree(c.wanted);
    ASSERT_NE(tree, 0);
    EXPECT_EQ(ControlText(tree), c.selected) << c.wanted;
    CloseWindow(kWindow);
  }
  // Set anew, it opens at the new folder.
  const ControlId tree = OpenTree(base);
  SetControlText(tree, base + "ZWEITER");
  EXPECT_EQ(ControlText(tree), base + "Zweiter\\");
  CloseWindow(kWindow);
}

TEST(FolderTreeContract, AClickSelectsTheEntryUnderTheMouseAndIsReported) {
  const std::string base = MakeFolders();
  const ControlId tree = OpenTree(base + "Müller & Söhne\\");
  ASSERT_NE(tree, 0);
  for (const std::string& folder : {base + "Müller & Söhne\\Unter Ordner\\", base + "Zweiter\\",
                                    std::string("C:\\"), std::string()}) {
    contract::ClickFolderEntry(tree, folder);
    const Event event = NextTreeEvent();
    EXPECT_EQ(event.kind, EventKind::Control) << folder;
    EXPECT_EQ(event.window, kWindow) << folder;
    EXPECT_EQ(event.control, tree) << folder;
    EXPECT_EQ(ControlText(tree), folder);
  }
  CloseWindow(kWindow);
}

}  // namespace
