/*
 * Checks case-insensitive comparison and the two display forms made from a version string.
 */
#include <gtest/gtest.h>

#include "support/text.h"
#include "support/version.h"

namespace tecladix {

TEST(Text, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(string_equal_ci("LeftArrow", "leftarrow"));
    // These Latin-1 letters, like the brackets below, differ only by 0x20, so blindly masking that
    // bit would wrongly equate them.
    EXPECT_FALSE(string_equal_ci("\xC9", "\xE9"));
    EXPECT_FALSE(string_equal_ci("[", "{"));
    EXPECT_FALSE(string_equal_ci("L101", "L101 "));
    // Null equals only null, not empty text.
    EXPECT_FALSE(string_equal_ci("", nullptr));
    EXPECT_TRUE(string_equal_ci(nullptr, nullptr));
}

TEST(Version, ShortLineKeepsTheLastYearAndTheNoticeAll)
{
    const char* what = "@(#)Name 2.0; Copyright (c) 2026, 2027, 2029 An Author (a@b.example)";
    EXPECT_EQ(short_version(what), "Name 2.0; Copyright (c) 2029 An Author <a@b.example>");
    EXPECT_EQ(notice_line(what), "Name 2.0; \xA9 2026, 2027, 2029 An Author <a@b.example>");
}

} // namespace tecladix
