// The tool's text helpers on their own: what is echoed of user input, and how the progress line
// gives way on a narrow terminal.

#include "arguments.h"
#include "progress_bar.h"

#include <gtest/gtest.h>

namespace {

// The field what appears only in failure messages, where typed might hold bytes that a terminal
// would act on.
struct Echo {
    const char* what;
    std::string typed;
    std::string echoed;
};

// Valid text passes through byte for byte, while every byte of a refused character becomes \x and
// two lower-case hexadecimal digits. U+0085 is valid UTF-8 but a control, so its bytes c2 85 come
// back as \xc2\x85. Several rows sit right beside a boundary, such as U+00A0 after the last C1
// control, to catch a range that is one too wide.
TEST(Printable, KeepsCharactersAndEscapesControlsInvisiblesAndBrokenUtf8) {
    // Some literals are split because a \x escape takes in all hexadecimal digits after it:
    // "\x9b2J" would read 9b2 as one number.
    const Echo cases[] = {
        {"plain text", "create=5", "create=5"},
        {"umlauts and emoji", "l\xc3\xb6sen \xf0\x9f\x98\x80", "l\xc3\xb6sen \xf0\x9f\x98\x80"},
        {"escape sequence", "a\x1b[2Jb", "a\\x1b[2Jb"},
        {"delete", "a\x7f", "a\\x7f"},
        {"C1 control U+0085", "a\xc2\x85z", "a\\xc2\\x85z"},
        {"C1 control U+009B (CSI)",
         "\xc2\x9b"
         "2J",
         "\\xc2\\x9b"
         "2J"},
        {"first character after C1, U+00A0", "\xc2\xa0", "\xc2\xa0"},
        {"surrogate U+D800", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"overlong three bytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"cut-off sequence", "ab\xe2\x82", "ab\\xe2\\x82"},
        {"right-to-left override U+202E",
         "create=\xe2\x80\xae"
         "abc",
         "create=\\xe2\\x80\\xae"
         "abc"},
        {"embedding U+202A", "\xe2\x80\xaa", "\\xe2\\x80\\xaa"},
        {"isolate U+2066", "\xe2\x81\xa6", "\\xe2\\x81\\xa6"},
        {"pop isolate U+2069", "\xe2\x81\xa9", "\\xe2\\x81\\xa9"},
        {"left-to-right mark U+200E", "\xe2\x80\x8e", "\\xe2\\x80\\x8e"},
        {"right-to-left mark U+200F", "\xe2\x80\x8f", "\\xe2\\x80\\x8f"},
        {"Arabic letter mark U+061C", "\xd8\x9c", "\\xd8\\x9c"},
        {"zero-width space U+200B",
         "cre\xe2\x80\x8b"
         "ate",
         "cre\\xe2\\x80\\x8b"
         "ate"},
        {"byte order mark U+FEFF",
         "\xef\xbb\xbf"
         "create",
         "\\xef\\xbb\\xbf"
         "create"},
        {"line separator U+2028", "create\xe2\x80\xa8", "create\\xe2\\x80\\xa8"},
        {"word joiner U+2060", "\xe2\x81\xa0", "\\xe2\\x81\\xa0"},
        {"soft hyphen U+00AD", "\xc2\xad", "\\xc2\\xad"},
        {"tag character U+E0041", "\xf3\xa0\x81\x81", "\\xf3\\xa0\\x81\\x81"},
        {"neighbours of the invisible ones stay, U+2010, U+2027 and U+2070",
         "\xe2\x80\x90\xe2\x80\xa7\xe2\x81\xb0", "\xe2\x80\x90\xe2\x80\xa7\xe2\x81\xb0"},
    };
    for (const Echo& c : cases)
        EXPECT_EQ(cli::printable(c.typed), c.echoed) << c.what;
}

TEST(ProgressLine, GivesUpTheBarThenTheSpeedButKeepsTheShareAndTheTimeLeft) {
    // 100,000 of 1,000,000 mazes in 1 s: 100000 mazes/s, 9 s left.
    const std::string wide = cli::progressLine(100'000, 1'000'000, 1.0, 80);
    // One column less than the terminal has, so the line never fills the last one.
    EXPECT_EQ(wide.size(), 79u);
    EXPECT_EQ(wide.front(), '[');
    EXPECT_NE(wide.find(" 10%  100000 mazes/s  0:09 left"), std::string::npos) << wide;

    // Each narrower width drops a part: at 30 the bar and the speed are gone. At 12 only 11
    // characters may be used, and " 10%  0:09 left" needs 15, so the share stands alone. At 3 even
    // that is cut, to two characters.
    EXPECT_EQ(cli::progressLine(100'000, 1'000'000, 1.0, 30), " 10%  0:09 left");
    EXPECT_EQ(cli::progressLine(100'000, 1'000'000, 1.0, 12), " 10%");
    EXPECT_EQ(cli::progressLine(100'000, 1'000'000, 1.0, 3), " 1");
    // Before the first measurement there is no speed and no time left to show.
    EXPECT_EQ(cli::progressLine(0, 1'000'000, 0.0, 30).substr(0, 1), "[");
    // The line must be shorter than the terminal at each width; at width 1 that leaves only an
    // empty line.
    for (const int width : {1, 5, 17, 30, 38, 40, 80, 200})
        EXPECT_LT(cli::progressLine(123'456, 1'000'000, 2.5, width).size(),
                  static_cast<std::size_t>(std::max(width, 1)))
            << width;
}

} // namespace
