#include "catalogue/web_address.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace belvo {
namespace {

TEST(WebAddress, SplitsTheFormsTheSettingsHold)
{
    const struct {
        const char* address;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
        const char* text;
    } cases[] = {
        {"http://ceniky.example.invalid/belvo/Karno-CZ-Kč.dat", "http", "ceniky.example.invalid", 80,
         "/belvo/Karno-CZ-Kč.dat", "http://ceniky.example.invalid/belvo/Karno-CZ-Kč.dat"},
        {"HTTPS://Ceniky.Example.invalid:8443/a.dat?v=2#kotva", "https", "ceniky.example.invalid", 8443, "/a.dat?v=2",
         "https://ceniky.example.invalid:8443/a.dat?v=2"},
        {"http://intranet", "http", "intranet", 80, "/", "http://intranet/"},
        {"http://10.0.0.5:80/c.dat", "http", "10.0.0.5", 80, "/c.dat", "http://10.0.0.5/c.dat"},
        {"http://[::1]:8080/c.dat", "http", "[::1]", 8080, "/c.dat", "http://[::1]:8080/c.dat"},
        {"http://server?x=1", "http", "server", 80, "/?x=1", "http://server/?x=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const std::optional<WebAddress> parsed = ParseWebAddress(c.address);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->scheme, c.scheme);
        EXPECT_EQ(parsed->host, c.host);
        EXPECT_EQ(parsed->port, c.port);
        EXPECT_EQ(parsed->path, c.path);
        EXPECT_EQ(parsed->Text(), c.text);
    }
}

// Only ASCII letters are lowered: the bytes of a UTF-8 letter stay whatever the C library's
// locale, also under a single-byte Central European one (where the system has one) that would
// take them for letters of its own.
TEST(WebAddress, InternationalNamesKeepTheirLettersUnderAnyLocale)
{
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    for (const char* locale : {".1250", "cs_CZ.ISO-8859-2", "cs_CZ"})
        if (std::setlocale(LC_CTYPE, locale) != nullptr) break;
    const std::optional<WebAddress> parsed = ParseWebAddress("HTTP://Cihelna-DVŮR.example/Ceník.dat");
    const std::string used = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, before.c_str());
    SCOPED_TRACE("locale " + used);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->scheme, "http");
    EXPECT_EQ(parsed->host, "cihelna-dvŮr.example");
    EXPECT_EQ(parsed->path, "/Ceník.dat");
}

TEST(WebAddress, RefusesWhatIsNoWebAddress)
{
    for (const char* address : {"", "ceniky.example.invalid/a.dat", "ftp://server/a.dat", "file:///c:/a.dat",
                                "http://", "http:///a.dat", "http://:80/a.dat", "http://server:0/a",
                                "http://server:65536/a", "http://server:8o/a", "http://server:/a",
                                "http://jan:heslo@server/a.dat", "http://ser ver/a.dat", "http://server/a\nb.dat",
                                "http://ftp://server/a.dat"}) {
        EXPECT_FALSE(ParseWebAddress(address)) << address;
    }
}

}  // namespace
}  // namespace belvo
