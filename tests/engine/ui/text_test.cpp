/*
 * Checks line breaking, balancing, link tags and fitted sizes of text. Expected positions are
 * computed from the font's own widths and line height where they depend on them, so they hold for
 * whatever font is loaded. Links are probed by pixel, which tests the layout as it is shown.
 */
#include "engine/ui/text.h"

#include "engine/render/font.h"
#include "ui_test.h"

namespace fenwold {
namespace {

using TextTest = UiTest;

TEST_F(TextTest, BreaksAtLineFeedsAndAtSpacesButNotInsideAWord) {
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {""}},
        {"one two one two one", {"one two", "one two", "one"}},
        {"one\n\ntwo\n", {"one", "", "two", ""}},
        {"a pomegranates b", {"a", "pomegranates", "b"}},
    };
    for (const auto& [text, expected] : cases) {
        TextLayout layout;
        // One unit of slack keeps rounding from breaking a line that just fits.
        layout.Break(text, 50, Font::Width("one two", 50) + 1);
        std::vector<std::string_view> lines;
        // Each line is a range into the source text, without the space or line feed that ended it.
        // An empty text still has one line, and a final line feed opens another.
        for (const auto& line : layout.lines) lines.push_back(text.substr(line.begin, line.end - line.begin));
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(TextTest, ABalancedTextLeavesNoWordAloneAndTakesNoMoreLines) {
    constexpr float kSize = 50;
    // Room for five words: plain wrapping leaves "six" alone on the second line.
    RectTransform& rect = AddRect(root, {}, {Font::Width("one two three four five", kSize) + 1, 400});
    Text& text = rect.Add<Text>("one two three <link=\"x\">four</link> five six");
    text.fontSize = kSize;
    text.wrap = true;
    // Where "four" begins the second of two even lines, "four five six".
    const Vec2 evenStart{-Font::Width("four five six", kSize) / 2 + Font::Width("f", kSize),
                         -Font::LineHeight(kSize) / 2};
    EXPECT_FALSE(text.FindLinkAt(Pixel(evenStart)));

    text.balance = true;
    EXPECT_EQ(text.FindLinkAt(Pixel(evenStart)), "x");
    // The same spot on the first line belongs to "one two three", outside the link.
    EXPECT_FALSE(text.FindLinkAt(Pixel({evenStart.x, Font::LineHeight(kSize) / 2})));
}

TEST_F(TextTest, OnlyWholeLinkTagsAreTakenOut) {
    EXPECT_EQ(Text("a <link=\"x\">b</link> c <link=\"y\">d</link>").PlainText(), "a b c d");
    for (const char* text : {"1 < 2", "<link=\"x", "<link=\"x\">open", "</link>"}) {
        // A tag that is cut off, never closed or never opened stays in the text as ordinary
        // characters.
        EXPECT_EQ(Text(text).PlainText(), text);
    }
}

TEST_F(TextTest, ALinkIsHitWhereItIsShownAfterWrappingOrShrinking) {
    RectTransform& rect = AddRect(root, {}, {1000, 200});
    Text& text = rect.Add<Text>("wwwwww <link=\"id\">wwwwww</link>");
    EXPECT_EQ(text.FindLinkAt(Pixel({150, 0})), "id");
    EXPECT_FALSE(text.FindLinkAt(Pixel({-150, 0})));

    rect.sizeDelta.x = 250;
    text.shrinkToFit = true;
    // Shrunk to 250 units and centred, the text ends at 125, so 120 is still on the link and 130
    // is past it.
    EXPECT_EQ(text.FindLinkAt(Pixel({120, 0})), "id");
    EXPECT_FALSE(text.FindLinkAt(Pixel({130, 0})));

    text.wrap = true;
    // Wrapping moves the linked word to the lower line, so its old place on the right no longer
    // answers.
    EXPECT_EQ(text.FindLinkAt(Pixel({-50, -30})), "id");
    EXPECT_FALSE(text.FindLinkAt(Pixel({50, 30})));
}

TEST_F(TextTest, AFittedLabelTakesTheWidthOfItsTextAndOutline) {
    RectTransform& rect = AddRect(root);
    Text& text = rect.Add<Text>();
    text.fitWidth = true;
    text.fontSize = 50;
    text.style.outlineWidth = 0.1f;
    text.SetText("1,250");
    // The outline adds 0.1 * 50 = 5 units on either side; the height is left alone.
    EXPECT_THAT(rect.Size(), IsAt(Font::Width("1,250", 50) + 10, 200));
}

}  // namespace
}  // namespace fenwold
