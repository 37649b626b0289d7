// The clipboard: the text kept in memory without a host, and a host of the
// desktop's kind taking over and giving back.
#include "platform/clipboard.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SchowekObcy : public platform::ClipboardHost {
 public:
  std::string Text() const override { return tekst; }
  void SetText(const std::string& nowy) override { tekst = nowy; }
  std::string tekst = "z innego programu";
};

TEST(Clipboard, KeepsTextInMemoryWithoutAHost) {
  platform::SetClipboardHost(nullptr);
  EXPECT_EQ(platform::ClipboardText(), "");
  platform::SetClipboardText("Wynagrodzenie zasadnicze");
  EXPECT_EQ(platform::ClipboardText(), "Wynagrodzenie zasadnicze");
  platform::SetClipboardText("");
  EXPECT_EQ(platform::ClipboardText(), "");
}

TEST(Clipboard, InstalledHostServesUntilRemovedWhichEmptiesTheMemory) {
  platform::SetClipboardHost(nullptr);
  platform::SetClipboardText("stare");
  SchowekObcy obcy;
  EXPECT_EQ(platform::SetClipboardHost(&obcy), nullptr);
  EXPECT_EQ(platform::ClipboardText(), "z innego programu");
  platform::SetClipboardText("Łódź");
  EXPECT_EQ(obcy.tekst, "Łódź");
  EXPECT_EQ(platform::SetClipboardHost(nullptr), &obcy);
  EXPECT_EQ(platform::ClipboardText(), "");
}

}  // namespace
