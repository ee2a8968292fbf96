// ASCII case folding leaves every other byte alone: UTF-8 letters, and bytes of a Windows code
// page, keep their bytes whatever the C library's locale.
#include "foundation/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace belvo {
namespace {

TEST(Ascii, FoldsTheAsciiLettersAlone)
{
    EXPECT_EQ(AsciiLowerCase("DSN=Karno;PWD=Heslo"), "dsn=karno;pwd=heslo");
    EXPECT_EQ(AsciiLowerCase("ČŘŽ Kůň"), "ČŘŽ kůň");  // only the K is ASCII
    EXPECT_EQ(AsciiLowerCase(std::string("\xC8\xC1@[`{", 6)), std::string("\xC8\xC1@[`{", 6));

    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    for (const Case& c : {Case{"UID", "uid", true}, Case{"Password", "PASSWORD", true}, Case{"PWD", "PWD ", false},
                          Case{"Č", "č", false}, Case{"", "", true}, Case{"@", "`", false}})
        EXPECT_EQ(SameIgnoringAsciiCase(c.a, c.b), c.same) << c.a << " / " << c.b;

    EXPECT_TRUE(ContainsIgnoringAsciiCase("FATAL: Password authentication failed", "password authentication"));
    EXPECT_TRUE(ContainsIgnoringAsciiCase("anything", ""));
    EXPECT_FALSE(ContainsIgnoringAsciiCase("(SQLSTATE 08001)", "(sqlstate 28"));
}

}  // namespace
}  // namespace belvo
