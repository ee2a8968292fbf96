/*
 * Builds the HTML page of a proposal and checks it byte for byte, then section by section,
 * covering how item, pallet, transport and total rows appear or are left out. Free helpers cover
 * HtmlText, the code-page conversion and the offered file name. HtmlFilesTest writes real files
 * into a scratch folder. Those tests check that a page lands beside its two pictures and that a
 * logo in the start-up folder overrides the built-in one. Each HtmlPageTest case changes `navrh`,
 * `source` or `options` after the constructor, then calls Page() to render the current state.
 */
#include "proposal/html_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/cp1250.h"
#include "proposal/builtin_pictures.h"
#include "proposal/html_files.h"
#include "proposal/output_fixture.h"
#include "proposal/text_file.h"

namespace belvo {
namespace {

using testing::AddItem;
using testing::AddPallet;
using testing::D;
using testing::ItemSpec;

// The page of a proposal with a brick split into 9 pallets and 50 loose pieces, a mortar sold by
// the piece whose name holds angle brackets, one pallet row, transport and a two-line message.
class HtmlPageTest : public ::testing::Test {
protected:
    // The sample proposal is 9 pallets of 100 bricks at 10.00 plus 50 loose at 12.00, then 12
    // mortar pieces at 150.00 and 9 EUR pallets at 300.00. The WholePage numbers follow from it:
    // material 9 000 + 600 + 1 800 = 11 400, and with the pallets and 500 for transport the total
    // is 14 600.
    HtmlPageTest()
    {
        testing::FillProposal(navrh);
        AddItem(navrh);
        // With ksNaPalete 0 the mortar is sold only by the piece, so it gets one row and no pallet
        // part. The empty ttu2 leaves its U2 cell blank, and vaha 25 adds 12 × 25 = 300 kg to the
        // gross weight.
        AddItem(navrh, {.objCislo = "3801", .nazev = "Malta <M10>", .ksNaPalete = D("0"), .cenaPaleta = D("150.00"),
                        .cenaVolna = D("150.00"), .navrhKs = D("12"), .palet = D("0"), .plusKs = D("12"),
                        .vaha = D("25"), .ttu2 = ""});
        // Nine pallets of 25 kg add 225 kg, so the expected weight is 9 500 + 300 + 225 = 10 025
        // kg.
        AddPallet(navrh, "EUR paleta", "9");
        navrh.DopravaCena = D("500.00");
        navrh.DopravaKm = D("20");
        navrh.DopravaCenaKm = D("25.00");
        // The line feed in the message is expected to come out as a single <BR> between the two
        // sentences.
        navrh.Poselstvi = "Dodání do 14 dnů.\nDěkujeme.";
        source = testing::MakeSampleSource(navrh);
        // The transport totals are set by hand after MakeSampleSource. The page prints them with
        // two decimals, so "605.0000" shows as "605,00".
        source.totals.DopravaBezDPH = D("500.00");
        source.totals.DopravaSDPH = D("605.0000");
    }

    // Builds the page again on every call, so a test can change the fixture between two calls and
    // compare both results.
    std::string Page() const { return BuildHtmlPage(source, options); }

    CNavrh navrh;
    OutputSource source;
    PrintOptions options;
};

// Returns the exact text of one table row in the page's indentation. The left-aligned cells come
// first, then the right-aligned ones, matching how the item rows are written.
std::string Row(std::initializer_list<std::string> left, std::initializer_list<std::string> right)
{
    std::string row = "\t\t\t<TR>\n";
    for (const std::string& text : left) row += "\t\t\t\t<TD align=\"left\">" + text + "</TD>\n";
    for (const std::string& text : right) row += "\t\t\t\t<TD align=\"right\">" + text + "</TD>\n";
    return row + "\t\t\t</TR>\n";
}

// The whole page, byte for byte.
TEST_F(HtmlPageTest, WholePage)
{
    // 10 890,00 is 9 000,00 × 1.21, and each gross amount on the page uses the same factor. The
    // angle brackets of "Malta <M10>" come out as round brackets. The loose row leaves its
    // proposed and correction cells empty.
    const std::string expected =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n"
        "<html>\n"
        "\t<head>\n"
        "\t\t<title>Belvo - </title>\n"
        "\t\t<META http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">\n"
        "\t</head>\n"
        "\t<body>\n"
        "\t\t<P>\n"
        "\t\t\t<IMG src=\"Belvo.bmp\" align=\"right\" height=\"92\" width=\"142\">\n"
        "\t\t\t<br>\n"
        "\t\t\t<FONT size=\"6\"><STRONG>Rodinný dům</STRONG></FONT>&nbsp;\n"
        "\t\t</P>\n"
        "\t\t<STRONG><FONT face=\"Tahoma\" size=\"3\">Brno</FONT></STRONG>\n"
        "\t\t<HR width=\"100%\" align=\"justify\" color=\"#009999\" SIZE=\"4\">\n"
        "\t\t15.5.2016 14:30,  Novák;  projekt 1.2.2016;  ceník CZ20160515 14:30 (Kč);  Novák-7-dum.kar.xml\n"
        "\t\t<br>\n"
        "\t\t<br>\n"
        "\t\t<FONT size=\"5\"></FONT>\n"
        "\t\t<TABLE id=\"Table1\" cellSpacing=\"0\" cellPadding=\"0\" width=\"100%\" border=\"1\" borderColor=\"white\" "
        "borderColorDark=\"#eeeeee\" borderColorLight=\"white\">\n"
        "\t\t\t<TR bgColor=\"#66ffff\">\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">obj. číslo</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">požadovaný materiál</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">ceníková cena</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">U<SUB>2</SUB> [W/m<SUP>2</SUP>K]</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">návrh ks</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">oprava ks</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">celkem ks</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\">sleva %</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\" width=\"100\">cena bez DPH</TD>\n"
        "\t\t\t\t<TD height=\"50\" align=\"middle\" width=\"100\">cena s DPH</TD>\n"
        "\t\t\t</TR>\n" +
        Row({"1234", "Belvo 30 P+D"}, {"10,00", "0,28", "950", "0", "900", "0,0", "9 000,00", "10 890,00"}) +
        Row({"1234", "Belvo 30 P+D(volně)"}, {"12,00", "0,28", "", "", "50", "0,0", "600,00", "726,00"}) +
        Row({"3801", "Malta (M10)"}, {"150,00", "", "12", "0", "12", "0,0", "1 800,00", "2 178,00"}) +
        "\t\t</TABLE>\n"
        "\t\t<HR width=\"100%\" SIZE=\"5\" color=\"#000000\">\n"
        "\t\t<TABLE WIDTH=\"100%\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" bgColor=\"#ffccee\" "
        "borderColorDark=\"#ffccee\" borderColor=\"#ffccee\">\n"
        "\t\t\t<TR>\n"
        "\t\t\t<TR>\n"
        "\t\t\t\t<TD align=\"right\"><B>Materiál celkem</B></TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">11 400,00</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">13 794,00</TD>\n"
        "\t\t\t</TR>\n"
        "\t\t</TABLE>\n"
        "\t\t<BR>\n"
        "\t\t<TABLE WIDTH=\"100%\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ID=\"Table3\" borderColor=\"white\" "
        "borderColorDark=\"#eeeeee\" borderColorLight=\"white\">\n"
        "  <TR bgColor=#e0e0e0>\n"
        "    <TD align=middle >Palety (obaly): </TD>\n"
        "    <TD align=middle width=\"10%\">prodejní  cena</TD>\n"
        "    <TD align=middle width=\"10%\">návrh ks</TD>\n"
        "    <TD align=middle width=\"10%\">oprava ks</TD>\n"
        "    <TD align=middle width=\"10%\">celkem ks</TD>\n"
        "    <TD align=right width=\"5%\">&nbsp;</TD>\n"
        "    <TD align=middle width=100 >cena bez DPH</TD>\n"
        "    <TD align=middle width=100 >cena s DPH</TD></TR>\n"
        "\t\t\t<TR>\n"
        "\t\t\t\t<TD align=\"left\">EUR paleta</TD>\n"
        "\t\t\t\t<TD align=\"right\">300,00</TD>\n"
        "\t\t\t\t<TD align=\"right\">9</TD>\n"
        "\t\t\t\t<TD align=\"right\">0</TD>\n"
        "\t\t\t\t<TD align=\"right\">9</TD>\n"
        "\t\t\t\t<TD align=\"right\" >&nbsp;</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">2 700,00</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">3 267,00</TD>\n"
        "\t\t\t</TR>\n"
        "\t\t</TABLE>\n"
        "\t\t<BR>\n"
        "\t\t<TABLE WIDTH=\"100%\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ID=\"Table2\" borderColor=\"white\" "
        "borderColorDark=\"#eeeeee\" borderColorLight=\"white\">\n"
        "\t\t\t<TR>\n"
        "\t\t\t\t<TD align=\"left\">Doprava  </TD>\n"
        "\t\t\t\t<TD align=\"right\">cena/km 25,00</TD>\n"
        "\t\t\t\t<TD align=\"right\">20 km </TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"20%\">&nbsp;</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">500,00</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">605,00</TD>\n"
        "\t\t\t</TR>\n"
        "\t\t</TABLE>\n"
        "\t\t<HR width=\"100%\" color=\"#ff0000\" SIZE=\"5\">\n"
        "\t\t<TABLE WIDTH=\"100%\" BORDER=\"1\" CELLSPACING=\"0\" CELLPADDING=\"0\" ID=\"Table4\" bgColor=\"#ffaaaa\" "
        "borderColorDark=\"#ffaaaa\" borderColor=\"#ffaaaa\">\n"
        "\t\t\t<TR height=\"50\">\n"
        "\t\t\t\t<TD align=\"left\"><B>Celkem</B></TD>\n"
        "\t\t\t\t<TD align=\"right\">hmotnost brutto</TD>\n"
        "\t\t\t\t<TD align=\"right\">10 025 kg</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"30%\"><B>cena v Kč</B></TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">14 600,00</TD>\n"
        "\t\t\t\t<TD align=\"right\" width=\"100\">17 666,00</TD>\n"
        "\t\t\t</TR>\n"
        "\t\t</TABLE>\n"
        "\t\t<BR>\n"
        "Dodání do 14 dnů.<BR>Děkujeme."
        "\t\t<BR>\n"
        "\t\t<IMG alt=\"\" src=\"Belvo.GIF\" height=\"153\" width=\"256\" align=\"left\"> "
        "<P STYLE=\"margin-left: 8 cm\"><B>Vysvětlivky pro zákazníky</B>\n"
        "\t\t<br>\n"
        "\t\t&nbsp;&nbsp;&nbsp;&nbsp;první číslo objednacího čísla :\n"
        "\t\t<UL>\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">1 ... vlastní výroba – závod Sever\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">2 ... vlastní výroba – závod Jih\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">5 ... vlastní výroba – závod Východ\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">7 ... vlastní výroba – závod Západ\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">3 ... doplňkový sortiment výrobce\n"
        "\t\t\t<li><P STYLE=\"margin-left: 8 cm\">4 ... externí výrobky</li>\n"
        "\t\t</UL>\n"
        "\t</body>\n"
        "</html>";
    // Any change of whitespace, attribute order or number format anywhere on the page fails this
    // comparison.
    EXPECT_EQ(Page(), expected);
}

// The part of the page between two markers (the first `from` and the next `to` after it).
std::string Between(const std::string& page, const std::string& from, const std::string& to)
{
    // If `from` is missing, returns a readable "<no …>" text, so the failed expectation names the
    // marker. If `to` is missing, returns everything to the end of the page. For example,
    // Between("a[b]c", "[", "]") finds start 1 and end 3, so it takes substr(2, 1) = "b".
    const std::size_t start = page.find(from);
    if (start == std::string::npos) return "<no " + from + ">";
    const std::size_t end = page.find(to, start + from.size());
    return page.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

std::string ItemRows(const std::string& page)
{
    // The marker is the end of the item table's header row. That row is the first to close "cena s
    // DPH</TD>" with a line feed and a TR, because the pallet table closes its header on the same
    // line. The result is empty when no item row is written.
    return Between(page, "cena s DPH</TD>\n\t\t\t</TR>\n", "\t\t</TABLE>");
}

TEST_F(HtmlPageTest, OneLineModeWritesTheWholeItem)
{
    // In one-line mode the pallet part and the loose part of an item share one row. That gives 900
    // + 50 = 950 pieces, 9 000 + 600 = 9 600,00, and 9 600 × 1.21 = 11 616,00.
    options.oneLine = true;
    EXPECT_EQ(ItemRows(Page()),
              Row({"1234", "Belvo 30 P+D"}, {"10,00", "0,28", "950", "0", "950", "0,0", "9 600,00", "11 616,00"}) +
                  Row({"3801", "Malta (M10)"}, {"150,00", "", "12", "0", "12", "0,0", "1 800,00", "2 178,00"}));
}

TEST_F(HtmlPageTest, ItemsOfTotalZeroOnlyWithTheZeroOption)
{
    // Leaves a single item of 40 proposed pieces with no pallets and no extra pieces, so its total
    // is 0.
    navrh.Polozky.clear();
    AddItem(navrh, {.navrhKs = D("40"), .palet = D("0"), .plusKs = D("0")});
    EXPECT_EQ(ItemRows(Page()), "");
    options.zeroItems = true;
    // With zeroItems set, the zero row appears, and its correction is total minus proposal, 0 − 40
    // = −40.
    EXPECT_EQ(ItemRows(Page()),
              Row({"1234", "Belvo 30 P+D"}, {"10,00", "0,28", "40", "-40", "0", "0,0", "0,00", "0,00"}));
}

TEST_F(HtmlPageTest, NegativeLoosePartAndNegativeTotal)
{
    // The first item gives 10 × 100 = 1 000 pieces on the pallet row, which is 10 000,00. Its
    // loose row is −50 × 12 = −600,00, and the correction stays 0 because 1 000 − 50 is the
    // proposed 950.
    navrh.Polozky.clear();
    // 10 pallets less 50 pieces: both lines, the loose one at minus the loose price.
    AddItem(navrh, {.palet = D("10"), .plusKs = D("-50")});
    // No pallets and -20 pieces: the total is negative, so the line is priced 0.
    AddItem(navrh, {.objCislo = "2000", .navrhKs = D("0"), .palet = D("0"), .plusKs = D("-20")});
    // No order number: never written.
    AddItem(navrh, {.objCislo = ""});
    // The second item's −20 pieces get the "(volně)" name, because it has no pallets. Its price is
    // 0,00 rather than negative.
    EXPECT_EQ(ItemRows(Page()),
              Row({"1234", "Belvo 30 P+D"}, {"10,00", "0,28", "950", "0", "1 000", "0,0", "10 000,00", "12 100,00"}) +
                  Row({"1234", "Belvo 30 P+D(volně)"}, {"12,00", "0,28", "", "", "-50", "0,0", "-600,00", "-726,00"}) +
                  Row({"2000", "Belvo 30 P+D(volně)"}, {"12,00", "0,28", "0", "-20", "-20", "0,0", "0,00", "0,00"}));
}

// Item discount 10 % on 900 pieces gives 9 000 less 10 % = 8 100,00 and 9 801,00 gross. The
// correction is 900 − 950 = −50.
TEST_F(HtmlPageTest, ItemDiscountAndOverallDiscount)
{
    navrh.Polozky.clear();
    AddItem(navrh, {.palet = D("9"), .plusKs = D("0"), .sleva = D("10.0")});
    navrh.SlevaVse = D("5");
    // The discounted totals are read from source.totals, not worked out from the items, so the
    // test supplies them.
    source.totals.MaterialPoSleveBezDPH = D("7695.0");
    source.totals.MaterialPoSleveSDPH = D("9311.0");
    const std::string page = Page();
    EXPECT_EQ(ItemRows(page),
              Row({"1234", "Belvo 30 P+D"}, {"10,00", "0,28", "950", "-50", "900", "10,0", "8 100,00", "9 801,00"}));
    // Materiál celkem still shows the sample's 11 400,00 beside an item of 8 100,00, because the
    // totals rows print source.totals as they stand. With an overall discount, only the discounted
    // row is bold.
    EXPECT_EQ(Between(page, "borderColor=\"#ffccee\">\n\t\t\t<TR>\n", "\t\t</TABLE>"),
              "\t\t\t<TR>\n"
              "\t\t\t\t<TD align=\"right\">Materiál celkem</TD>\n"
              "\t\t\t\t<TD align=\"right\" width=\"100\">11 400,00</TD>\n"
              "\t\t\t\t<TD align=\"right\" width=\"100\">13 794,00</TD>\n"
              "\t\t\t</TR>\n"
              "\t\t\t<TR>\n"
              "\t\t\t\t<TD align=\"right\"><B>Materiál po slevě  5,0%  celkem</B></TD>\n"
              "\t\t\t\t<TD align=\"right\" width=\"100\">7 695,00</TD>\n"
              "\t\t\t\t<TD align=\"right\" width=\"100\">9 311,00</TD>\n"
              "\t\t\t</TR>\n");
}

TEST_F(HtmlPageTest, WithoutPalletsAndTransportTheTotalFollowsTheGoods)
{
    // With nothing left to charge on the only pallet and no transport price, the pallet table
    // (Table3) and the transport table (Table2) are left out. This holds even though source.totals
    // still holds 500 for transport.
    navrh.Palety.front()->Oprava = D("-9");  // 9 + (-9): nothing left to charge
    navrh.DopravaCena = D("0");
    const std::string page = Page();
    EXPECT_EQ(page.find("Table3"), std::string::npos);
    EXPECT_EQ(page.find("Table2"), std::string::npos);
    // The material table must then be followed directly by the red rule before the grand total.
    EXPECT_NE(page.find("13 794,00</TD>\n\t\t\t</TR>\n\t\t</TABLE>\n\t\t<HR width=\"100%\" color=\"#ff0000\""),
              std::string::npos);
}

TEST_F(HtmlPageTest, OnlyPalletRowsWithSomethingToChargeAreWritten)
{
    // A pallet row with a count of 0 is skipped. The third argument shows in the correction
    // column, so 2 + 1 gives a total of 3.
    AddPallet(navrh, "Malá paleta", "0");
    AddPallet(navrh, "Půlpaleta", "2", "1");
    // The inner Between takes the body of Table3. The outer one skips its header row, and because
    // "@" never occurs it keeps the rest.
    const std::string rows = Between(Between(Page(), "ID=\"Table3\"", "\t\t</TABLE>"), "</TD></TR>\n", "@");
    EXPECT_NE(rows.find("EUR paleta"), std::string::npos);
    EXPECT_EQ(rows.find("Malá paleta"), std::string::npos);
    EXPECT_NE(rows.find("<TD align=\"left\">Půlpaleta</TD>\n"
                        "\t\t\t\t<TD align=\"right\">300,00</TD>\n"
                        "\t\t\t\t<TD align=\"right\">2</TD>\n"
                        "\t\t\t\t<TD align=\"right\">1</TD>\n"
                        "\t\t\t\t<TD align=\"right\">3</TD>\n"),
              std::string::npos);
}

TEST_F(HtmlPageTest, TransportWithoutDistanceOrRate)
{
    // A zero rate empties the rate cell but keeps the distance cell, "20 km ".
    navrh.DopravaCenaKm = D("0");
    EXPECT_NE(Page().find("Doprava  </TD>\n"
                          "\t\t\t\t<TD align=\"right\"></TD>\n"
                          "\t\t\t\t<TD align=\"right\">20 km </TD>\n"),
              std::string::npos);
    // The rate is still 0 from above, so now both cells are empty while the row stays.
    navrh.DopravaKm = D("0");
    EXPECT_NE(Page().find("Doprava  </TD>\n"
                          "\t\t\t\t<TD align=\"right\"></TD>\n"
                          "\t\t\t\t<TD align=\"right\"></TD>\n"
                          "\t\t\t\t<TD align=\"right\" width=\"20%\">&nbsp;</TD>\n"),
              std::string::npos);
}

TEST_F(HtmlPageTest, HeaderOfAOneLineProjectAndAPartialProposal)
{
    // A project name without a line feed leaves the second heading line empty. A cleared
    // lastXmlName leaves nothing after the price list in the information line. The name's angle
    // brackets become round brackets.
    source.project.name = "Garáž <B>";
    navrh.Jmeno = "Garáž <B> - Zeď 1";
    navrh.Cenik = "CZ20160515 14:30 (Kč)";
    source.project.lastXmlName.clear();
    const std::string page = Page();
    EXPECT_NE(page.find("<STRONG>Garáž (B)</STRONG></FONT>&nbsp;\n\t\t</P>\n\t\t<STRONG><FONT face=\"Tahoma\" "
                        "size=\"3\"></FONT></STRONG>\n"),
              std::string::npos);
    EXPECT_NE(page.find("\t\t15.5.2016 14:30,  Novák;  projekt 1.2.2016;  ceník CZ20160515 14:30 (Kč);  \n"),
              std::string::npos);
    // With Nazev empty, the proposal heading shows Jmeno after the same bracket replacement.
    EXPECT_NE(page.find("<FONT size=\"5\">Garáž (B) - Zeď 1</FONT>"), std::string::npos);
    // A proposal saved under a name shows that name.
    navrh.Nazev = "Varianta A";
    EXPECT_NE(Page().find("<FONT size=\"5\">Varianta A</FONT>"), std::string::npos);
}

TEST(HtmlText, RoundBracketsForAngleBrackets)
{
    // Only < and > are replaced. The ampersand and the double quotes pass through unchanged.
    EXPECT_EQ(HtmlText("a<b>&\"c\"<<"), "a(b)&\"c\"((");
    EXPECT_EQ(HtmlText(""), "");
}

TEST(WindowsTextBytes, CodePageAndLineEnds)
{
    // `lossy` starts true so that the test can see the call set it to false. Each line feed
    // becomes CR LF.
    bool lossy = true;
    EXPECT_EQ(WindowsTextBytes("dům\nž\n", &lossy), "d\xF9m\r\n\x9E\r\n");
    EXPECT_FALSE(lossy);
    // The euro sign has a byte of its own in the code page. The check mark has none, so it becomes
    // '?' and sets `lossy`.
    EXPECT_EQ(WindowsTextBytes("€ ✓", &lossy), "\x80 ?");
    EXPECT_TRUE(lossy);
}

TEST(DefaultHtmlFileName, LineFeedsBecomeDashes)
{
    // A line feed in the project name becomes a dash, and " - " is appended.
    EXPECT_EQ(DefaultHtmlFileName("Dům\nBrno"), "Dům-Brno - ");
    EXPECT_EQ(DefaultHtmlFileName("Dům"), "Dům - ");
    // The project's name may be anything: the offered name stays in the dialog's folder.
    EXPECT_EQ(DefaultHtmlFileName("../Dům 3/4\\x"), ".._Dům 3_4_x - ");
}

// Each test gets its own folder under the system temp folder, named after the test. Its "out"
// subfolder receives the written files, and "start" stands in for the start-up folder that
// WriteHtmlPage and WriteHtmlPictures take.
class HtmlFilesTest : public ::testing::Test {
protected:
    HtmlFilesTest()
    {
        root = std::filesystem::temp_directory_path() /
               ("belvo_html_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears any folder left by an earlier run that stopped before the destructor ran.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "out");
        std::filesystem::create_directories(root / "start");
    }
    ~HtmlFilesTest() override { std::filesystem::remove_all(root); }

    // Reads in binary mode so that CR LF bytes come back exactly as written. A file that cannot be
    // opened reads as an empty string.
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path root;
};

TEST_F(HtmlFilesTest, PageInWindows1250WithCrLfAndBothPicturesBesideIt)
{
    // The input has no trailing line feed, so the expected bytes end without CR LF.
    const auto page = root / "out" / "Dům - .html";
    WriteHtmlPage(page.string(), "<p>Dům</p>\n<p>konec</p>", (root / "start").string());
    EXPECT_EQ(Read(page), "<p>D\xF9m</p>\r\n<p>konec</p>");
    // With no logo in "start", both pictures are copied from the built-in data.
    EXPECT_EQ(Read(root / "out" / "Belvo.GIF"), std::string(BuiltinLegendGif()));
    EXPECT_EQ(Read(root / "out" / "Belvo.bmp"), std::string(BuiltinLogoBmp()));
}

TEST_F(HtmlFilesTest, TheStartUpLogoReplacesTheBuiltInOne)
{
    // A logo.bmp in the start-up folder is copied byte for byte as Belvo.bmp.
    std::ofstream(root / "start" / "logo.bmp", std::ios::binary) << "BMvlastni logo";
    WriteHtmlPictures((root / "out").string(), (root / "start").string());
    EXPECT_EQ(Read(root / "out" / "Belvo.bmp"), "BMvlastni logo");
}

TEST_F(HtmlFilesTest, AFolderThatCannotBeWrittenFailsWithTheFileName)
{
    // The "chybi" folder is never created, so writing the page must fail, and the error text must
    // name the file.
    const auto page = root / "chybi" / "navrh.html";
    try {
        WriteHtmlPage(page.string(), "x", (root / "start").string());
        FAIL() << "no failure";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("navrh.html"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace belvo
