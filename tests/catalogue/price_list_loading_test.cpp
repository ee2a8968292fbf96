/*
 * Tests how price lists are loaded, registered, saved and offered for choice, all driven through
 * one PriceListBed per test. The bed holds the settings, the scripted UI, the document, the loaded
 * list (cenik) and a start-up directory where test files are written. Each test arranges settings
 * and files, calls NactiAktualniCenik, NactiCenik, RegistrujCenik or UlozCenik through the
 * CenikKontext taken from the bed, and then checks the settings left behind, the loaded materials
 * and what the UI and document recorded. Queued answers (ui.choices, ui.fileNames) are consumed in
 * call order; when none is queued, the dialog counts as cancelled.
 */
#include "catalogue/price_list_loading.h"

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/file_path.h"
#include "settings/settings_keys.h"
#include "catalogue/price_list_paths.h"
#include "support/price_list_bed.h"

namespace belvo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using test::PriceListBed;

// Its section is "CZ-Kč" (TwoPriceLists files cz.dat under it), and its default save name is
// "CZ20160515-1430-Kč.dat".
constexpr const char* kCzLabel = "CZ20160515 14:30 (Kč)/KLIC";
// It has no "/key" part; its section is "SK-EUR" and its default save name is
// "SK20160601-0800-EUR.dat".
constexpr const char* kSkLabel = "SK20160601 08:00 (EUR)";
// The exact announcement shown when a price list is registered for the first time, compared as a
// whole line.
constexpr const char* kNewPriceListText = "Pozor: Právě byl načten nový ceník.\r\nZkontrolujte nastavení.";
// The closing message shown when no price list could be loaded at all; it comes after the message
// naming the cause.
constexpr const char* kNoPriceListLine = "Chyba ceníku: Nelze načíst ceník materiálu.\nZkontrolujte v Nastavení.";

// Members are initialised in declaration order, and that order matters: bed refers to web, and
// kontext is taken from the bed that is already built.
class PriceListLoading : public ::testing::Test {
protected:
    // web.requests counts the requests sent to it, which lets the update tests tell whether the
    // web was asked at all.
    test::NoWeb web;
    PriceListBed bed{web};
    CenikKontext kontext = bed.Kontext();

    // Two configured price lists, each with its file in the start-up directory.
    void TwoPriceLists()
    {
        // cz.dat holds 3 materials and sk.dat holds 2, so a material count shows which file was
        // loaded.
        bed.WriteFile("cz.dat", kCzLabel, 3);
        bed.WriteFile("sk.dat", kSkLabel, 2, 200);
        bed.Configure("CZ-Kč", "file", "CenikFileName", "cz.dat");
        bed.Configure("SK-EUR", "file", "CenikFileName", "sk.dat");
        // The sections are ';'-terminated, and this order is the order of the choice lines checked
        // in the second test.
        bed.settings.SetString("Setup", "Ceniky", "CZ-Kč;SK-EUR;");
    }
    std::string Setting(std::string_view section, std::string_view key) const
    {
        // "<missing>" stands for an absent key, so a test can tell an absent key from one set to
        // an empty string.
        return bed.settings.HasKey(section, key) ? bed.settings.GetString(section, key, "") : "<missing>";
    }
};

TEST_F(PriceListLoading, WithoutKnownPriceListsTheSetupKeysLoadTheStartupFile)
{
    const std::string karno = bed.WriteFile("Karno.dat", kCzLabel, 3);
    bed.settings.SetString("Setup", "DPH", "21,0");
    bed.settings.SetString("Setup", "Sleva", "5");

    // Ceniky is not set, so the Setup keys pick Karno.dat; the return value names "Setup" as the
    // source used.
    EXPECT_EQ(NactiAktualniCenik(kontext, true), "Setup");

    EXPECT_THAT(bed.ui.listChoices, IsEmpty());
    EXPECT_EQ(bed.cenik.CenikId, kCzLabel);
    EXPECT_EQ(bed.cenik.materials.size(), 3u);
    // The price list met for the first time is registered, becomes the default and is announced.
    EXPECT_EQ(Setting("Setup", "Ceniky"), "CZ-Kč;");
    EXPECT_EQ(Setting("Setup", "CenikVychozi"), "CZ-Kč");
    EXPECT_EQ(Setting("CZ-Kč", "CenikRadio"), "file");
    // The stored file name may be relative, so it is resolved against the start-up directory
    // before it is compared with the written path.
    EXPECT_EQ(ResolvePriceListPath(bed.startup.Path().string(), Setting("CZ-Kč", "CenikFileName")), karno);
    // The address is built from the program name and the new section name.
    EXPECT_EQ(Setting("CZ-Kč", "CenikUrl"), "http://ceniky.example.invalid/belvo/Karno-CZ-Kč.dat");
    // DPH and Sleva are copied from Setup, while Atyp stays absent because Setup never had it.
    EXPECT_EQ(Setting("CZ-Kč", "DPH"), "21,0");
    EXPECT_EQ(Setting("CZ-Kč", "Sleva"), "5");
    EXPECT_EQ(Setting("CZ-Kč", "Atyp"), "<missing>");
    EXPECT_THAT(bed.ui.MessageLines(), ElementsAre(kNewPriceListText));
    EXPECT_THAT(bed.document.settingsOpened, ElementsAre("CZ-Kč"));
    // A depth of 0 means every wait state that was opened was closed again.
    EXPECT_EQ(bed.ui.waitDepth, 0);
}

TEST_F(PriceListLoading, NewLoadsTheDefaultWithoutAskingAndAChangeAlwaysAsks)
{
    TwoPriceLists();
    bed.settings.SetString("Setup", "CenikVychozi", "SK-EUR");

    // Passing true loads the default SK-EUR with no list dialog; passing false (below) asks even
    // though a default exists.
    EXPECT_EQ(NactiAktualniCenik(kontext, true), "SK-EUR");
    EXPECT_THAT(bed.ui.listChoices, IsEmpty());
    EXPECT_EQ(bed.cenik.CenikId, kSkLabel);
    EXPECT_EQ(bed.cenik.materials.size(), 2u);

    // The scripted UI answers the next list dialog with index 0, the line for CZ-Kč.
    bed.ui.choices.push_back(0);
    EXPECT_EQ(NactiAktualniCenik(kontext, false), "CZ-Kč");
    ASSERT_EQ(bed.ui.listChoices.size(), 1u);
    EXPECT_EQ(bed.ui.listChoices[0].title, "Výběr ceníku");
    EXPECT_THAT(bed.ui.listChoices[0].lines, ElementsAre("CZ-Kč \tfile: cz.dat", "SK-EUR \tfile: sk.dat"));
    EXPECT_EQ(bed.ui.listChoices[0].preselected, 0u);
    EXPECT_EQ(bed.cenik.CenikId, kCzLabel);
    EXPECT_THAT(bed.ui.messages, IsEmpty()) << "both sections are known and configured";

    // Without a default, "new" asks too.
    bed.settings.Remove("Setup", "CenikVychozi");
    // Index 1 picks the SK-EUR line; the dialog count rising to 2 shows that "new" asked this
    // time.
    bed.ui.choices.push_back(1);
    EXPECT_EQ(NactiAktualniCenik(kontext, true), "SK-EUR");
    EXPECT_EQ(bed.ui.listChoices.size(), 2u);
}

TEST_F(PriceListLoading, AChoiceThatIsNoConfiguredSectionFallsBackToSetup)
{
    TwoPriceLists();
    bed.WriteFile("Karno.dat", kCzLabel, 1);
    // The section has a source kind but no file name, so it is listed without being configured.
    bed.settings.SetString("Nový ceník", "CenikRadio", "file");  // never confirmed in the settings
    bed.settings.SetString("Setup", "Ceniky", "CZ-Kč;SK-EUR;Nový ceník;");
    const struct {
        const char* name;
        std::optional<std::size_t> choice;
    } cases[] = {
        {"cancelled", std::nullopt},
        // The line up to its first space is "Nový", which names no section.
        {"a section that is not configured", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bed.ui.choices.push_back(c.choice);
        // In both cases loading falls back to Setup, which reads Karno.dat (1 material) rather
        // than cz.dat (3) or sk.dat (2).
        EXPECT_EQ(NactiAktualniCenik(kontext, false), "Setup");
        EXPECT_EQ(bed.cenik.materials.size(), 1u) << "Setup's Karno.dat";
    }
}

TEST_F(PriceListLoading, NoPriceListAtAllSaysSoAfterTheCause)
{
    // No file was written, so Karno.dat is missing; only the messages and the empty list are
    // checked.
    NactiAktualniCenik(kontext, true);
    EXPECT_TRUE(bed.cenik.materials.empty());
    ASSERT_EQ(bed.ui.messages.size(), 2u);
    EXPECT_EQ(bed.ui.messages[0].icon, MessageIcon::Error);
    EXPECT_THAT(bed.ui.messages[0].text, HasSubstr("Karno.dat"));
    EXPECT_EQ(bed.ui.MessageLines()[1], kNoPriceListLine);
    EXPECT_EQ(bed.ui.messages[1].icon, MessageIcon::Error);
}

TEST_F(PriceListLoading, ADatabaseSourceWithoutADatabaseFallsBackToTheFile)
{
    // The section names a database, but the file name is also set; the 4 materials show that
    // cz.dat was read.
    bed.WriteFile("cz.dat", kCzLabel, 4);
    bed.Configure("CZ-Kč", "db", "DSN", "DSN=Karno");
    bed.settings.SetString("CZ-Kč", "CenikFileName", "cz.dat");
    bed.settings.SetString("Setup", "Ceniky", "CZ-Kč;");
    bed.settings.SetString("Setup", "CenikVychozi", "CZ-Kč");

    EXPECT_EQ(NactiAktualniCenik(kontext, true), "CZ-Kč");
    EXPECT_EQ(bed.cenik.materials.size(), 4u);
    EXPECT_EQ(Setting("CZ-Kč", "CenikRadio"), "db") << "a known section keeps its source";
}

TEST_F(PriceListLoading, TheFileDialogOffersTheSectionsFileAndMayBeCancelled)
{
    TwoPriceLists();
    const std::string other = bed.WriteFile("jiny.dat", kCzLabel, 5);
    // Passing false with BySettings loads without any dialog.
    NactiCenik(kontext, "CZ-Kč", false, PriceListSource::BySettings);
    EXPECT_THAT(bed.ui.fileDialogs, IsEmpty());
    // No file name is queued, so the dialog is cancelled and the 3 materials from the previous
    // load stay.
    NactiCenik(kontext, "CZ-Kč", true, PriceListSource::File);
    ASSERT_EQ(bed.ui.fileDialogs.size(), 1u);
    // The dialog starts at the section's own file, resolved in the start-up directory.
    EXPECT_EQ(bed.ui.fileDialogs[0].initialPath, bed.startup.File("cz.dat"));
    EXPECT_EQ(bed.ui.fileDialogs[0].filter, "Ceniky (*.dat);;Vše (*.*)");
    EXPECT_EQ(bed.cenik.materials.size(), 3u) << "cancelled: the list stays as it was";

    // Choosing jiny.dat loads its 5 materials under the CZ-Kč section.
    bed.ui.fileNames.push_back(other);
    NactiCenik(kontext, "CZ-Kč", true, PriceListSource::File);
    EXPECT_EQ(bed.cenik.materials.size(), 5u);

    // Without the dialog the section's own file is read.
    bed.settings.SetString("Setup", "DlgCenik", "N");
    // With DlgCenik "N" no dialog opens (the count stays 2) and sk.dat is read directly.
    NactiCenik(kontext, "SK-EUR", true, PriceListSource::File);
    EXPECT_EQ(bed.ui.fileDialogs.size(), 2u);
    EXPECT_EQ(bed.cenik.CenikId, kSkLabel);
}

TEST_F(PriceListLoading, TheProjectTakesTheLabelAndTheFormIsRefreshed)
{
    TwoPriceLists();
    bed.document.hasProject = true;
    // With a project open, the loaded label is copied into the project and the form is refreshed
    // once.
    NactiCenik(kontext, "SK-EUR", false, PriceListSource::BySettings);
    EXPECT_EQ(bed.document.projectCenikId, kSkLabel);
    EXPECT_EQ(bed.document.refreshes, 1);
}

TEST_F(PriceListLoading, AFailedLoadEmptiesTheList)
{
    TwoPriceLists();
    NactiCenik(kontext, "CZ-Kč", false, PriceListSource::BySettings);
    ASSERT_EQ(bed.cenik.materials.size(), 3u);
    // Cutting sk.dat to half its bytes makes it unreadable, so loading SK-EUR fails after CZ had
    // loaded 3 materials.
    const std::string damaged = test::TempDir::ReadBytes(bed.startup.File("sk.dat"));
    test::TempDir::WriteBytes(bed.startup.File("sk.dat"), damaged.substr(0, damaged.size() / 2));

    NactiCenik(kontext, "SK-EUR", false, PriceListSource::BySettings);
    // The failed load empties the list rather than keeping CZ's materials.
    EXPECT_TRUE(bed.cenik.materials.empty());
    ASSERT_EQ(bed.ui.messages.size(), 1u);
    EXPECT_THAT(bed.ui.messages[0].text, HasSubstr("sk.dat"));
    EXPECT_EQ(bed.ui.messages[0].icon, MessageIcon::Error);
}

TEST_F(PriceListLoading, TheUpdateTestRunsBeforeTheFileOnlyWhenNoFileIsAsked)
{
    TwoPriceLists();
    // TestWWW "A" turns on the update check for CZ-Kč; NoWeb fails the request, and only the
    // SendRequest message is shown.
    bed.settings.SetString("CZ-Kč", "TestWWW", "A");

    NactiCenik(kontext, "CZ-Kč", false, PriceListSource::BySettings);
    EXPECT_EQ(web.requests, 1);
    EXPECT_THAT(bed.ui.MessageLines(), ElementsAre("SendRequest: chyba v komunikaci s internetem"));
    EXPECT_EQ(bed.cenik.materials.size(), 3u) << "the local file is loaded all the same";

    // A load that asks for a file skips the update check, so the request count stays at 1.
    NactiCenik(kontext, "CZ-Kč", true, PriceListSource::File);
    EXPECT_EQ(web.requests, 1);
}

TEST_F(PriceListLoading, AWebAddressThatIsNoAddressIsRefusedBeforeTheWeb)
{
    TwoPriceLists();
    NactiCenik(kontext, "CZ-Kč", false, PriceListSource::BySettings);
    // The source becomes www with an ftp address, while the list still holds CZ's 3 materials from
    // the load above.
    bed.Configure("CZ-Kč", "www", "CenikUrl", "ftp://ceniky.example.invalid/cz.dat");

    NactiCenik(kontext, "CZ-Kč", false, PriceListSource::BySettings);
    EXPECT_EQ(web.requests, 0);
    EXPECT_THAT(bed.ui.MessageLines(),
                ElementsAre("ParseUrl: zadaná adresa http://ftp://ceniky.example.invalid/cz.dat není ve tvaru "
                            "http://server/cesta/soubor"));
    EXPECT_EQ(bed.cenik.materials.size(), 3u);
}

// --- RegistrujCenik --------------------------------------------------------------------------

TEST_F(PriceListLoading, ANewSectionRecordsWhereItsPriceListCameFrom)
{
    // Each case gives the source kind and value, the CenikRadio expected afterwards, and the key
    // that should hold the value; kRegisterNoSource stores neither.
    const struct {
        std::string_view kind;
        const char* value;
        const char* radio;
        const char* sourceKey;
    } cases[] = {
        {"file", "/data/ceniky/sk.dat", "file", "CenikFileName"},
        {"www", "http://intranet/sk.dat", "www", "CenikUrl"},
        {"db", "DSN=Karno;UID=cenik", "db", "DSN"},
        {kRegisterNoSource, "", "<missing>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind));
        test::NoWeb noWeb;
        // A fresh bed per case keeps settings from one case out of the next; Setup's CenikRadio
        // "db" checks that SK-EUR does not inherit it.
        PriceListBed fresh(noWeb);
        fresh.settings.SetString("Setup", "CenikRadio", "db");
        fresh.settings.SetString("Setup", "Atyp", "15");
        fresh.cenik.CenikId = kSkLabel;
        CenikKontext k = fresh.Kontext();
        RegistrujCenik(k, c.kind, c.value);
        const auto setting = [&](std::string_view key) {
            return fresh.settings.HasKey("SK-EUR", key) ? fresh.settings.GetString("SK-EUR", key, "") : "<missing>";
        };
        EXPECT_EQ(setting("CenikRadio"), c.radio) << "only CZ-Kč takes Setup's source";
        if (c.sourceKey) {
            EXPECT_EQ(setting(c.sourceKey), c.value);
        }
        // For www the given address becomes CenikUrl, so the generated address is checked only for
        // the other kinds.
        if (c.kind != "www") {
            EXPECT_EQ(setting("CenikUrl"), "http://ceniky.example.invalid/belvo/Karno-SK-EUR.dat");
        }
        EXPECT_EQ(setting("Atyp"), "15");
        // SK-EUR is the first section met, so it starts the list on its own.
        EXPECT_EQ(fresh.settings.GetString("Setup", "Ceniky", ""), "SK-EUR;");
        EXPECT_THAT(fresh.document.settingsOpened, ElementsAre("SK-EUR"));
    }
}

TEST_F(PriceListLoading, TheCzechSectionTakesTheSourceOfOlderVersions)
{
    // Keys from older versions sit in Setup; the CZ-Kč section, registered with no source, takes
    // over its radio, DSN and file name.
    bed.settings.SetString("Setup", "CenikRadio", "db");
    bed.settings.SetString("Setup", "DSN", "DSN=Stary");
    bed.settings.SetString("Setup", "CenikFileName", "stary.dat");
    bed.cenik.CenikId = kCzLabel;
    RegistrujCenik(kontext, kRegisterNoSource, "");
    EXPECT_EQ(Setting("CZ-Kč", "CenikRadio"), "db");
    EXPECT_EQ(Setting("CZ-Kč", "DSN"), "DSN=Stary");
    EXPECT_EQ(Setting("CZ-Kč", "CenikFileName"), "stary.dat");
    EXPECT_EQ(Setting("CZ-Kč", "CenikUrl"), "http://ceniky.example.invalid/belvo/Karno-CZ-Kč.dat");
}

TEST_F(PriceListLoading, AKnownSectionOnlyGetsAMissingFileNameRelativeToTheStartupDirectory)
{
    // CZ-Kč is already listed and SK-EUR is the default, so registering must change neither.
    bed.settings.SetString("Setup", "Ceniky", "SK-EUR;CZ-Kč;");
    bed.settings.SetString("Setup", "CenikVychozi", "SK-EUR");
    bed.settings.SetString("CZ-Kč", "TestWWW", "N");
    bed.cenik.CenikId = kCzLabel;

    // A path inside the start-up directory is stored relative, as "cz.dat"; no CenikRadio is added
    // to a known section.
    RegistrujCenik(kontext, "file", bed.startup.File("cz.dat"));
    EXPECT_EQ(Setting("CZ-Kč", "CenikFileName"), "cz.dat");
    EXPECT_EQ(Setting("CZ-Kč", "CenikRadio"), "<missing>");
    EXPECT_EQ(Setting("Setup", "Ceniky"), "SK-EUR;CZ-Kč;");
    EXPECT_EQ(Setting("Setup", "CenikVychozi"), "SK-EUR");

    // A second file does not replace a file name that is already set.
    RegistrujCenik(kontext, "file", bed.startup.File("jiny.dat"));
    EXPECT_EQ(Setting("CZ-Kč", "CenikFileName"), "cz.dat") << "a file name already set stays";
    EXPECT_THAT(bed.ui.messages, IsEmpty()) << "a configured section is not announced";
}

TEST_F(PriceListLoading, ANewSectionJoinsAListThatLostItsLastSeparator)
{
    // The list has lost its final ';', so the separator is restored before SK-EUR is appended;
    // with two sections, no default is set.
    bed.settings.SetString("Setup", "Ceniky", "CZ-Kč");
    bed.cenik.CenikId = kSkLabel;
    RegistrujCenik(kontext, "file", "sk.dat");
    EXPECT_EQ(Setting("Setup", "Ceniky"), "CZ-Kč;SK-EUR;");
    EXPECT_EQ(Setting("Setup", "CenikVychozi"), "<missing>") << "not the only price list";
}

TEST_F(PriceListLoading, AFailingSettingsDialogIsReported)
{
    bed.cenik.CenikId = kSkLabel;
    bed.document.settingsFail = true;
    // The three messages are the announcement, the dialog's failure text and a warning that names
    // the failing call.
    RegistrujCenik(kontext, "file", "sk.dat");
    ASSERT_EQ(bed.ui.messages.size(), 3u);
    EXPECT_EQ(bed.ui.MessageLines()[0], kNewPriceListText);
    EXPECT_EQ(bed.ui.messages[1].text, "dialog nastavení selhal");
    EXPECT_EQ(bed.ui.MessageLines()[2], "Chyba: CBelvoDoc::OnSetup");
    EXPECT_EQ(bed.ui.messages[2].icon, MessageIcon::Warning);
}

// --- UlozCenik -------------------------------------------------------------------------------

TEST_F(PriceListLoading, SavingOffersTheDefaultFileNameAndAddsTheExtension)
{
    const CMaterialList materials = test::SampleMaterials(4);
    // The answer has no extension, so ".dat" is appended; the file is then read back to check the
    // label and the 4 materials.
    bed.ui.fileNames.push_back(bed.startup.File("muj-cenik"));
    EXPECT_EQ(UlozCenik(kontext, materials, kCzLabel, false), SaveResult::Saved);
    ASSERT_EQ(bed.ui.fileDialogs.size(), 1u);
    EXPECT_EQ(bed.ui.fileDialogs[0].initialPath, bed.startup.File("CZ20160515-1430-Kč.dat"));
    const PriceList saved = ReadPriceListFile(bed.startup.File("muj-cenik.dat"), PersistentClasses());
    EXPECT_EQ(saved.CenikId, kCzLabel);
    EXPECT_EQ(saved.materials.size(), 4u);

    // With nothing queued the save is cancelled, and the default file named in the dialog is not
    // written either.
    EXPECT_EQ(UlozCenik(kontext, materials, kCzLabel, false), SaveResult::Cancelled);
    // PathFromUtf8 is used because the name holds "č"; the ASCII SK name below is passed as a
    // plain string.
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(bed.startup.File("CZ20160515-1430-Kč.dat"))));

    // Without the dialog, and in the export mode, the default file is written.
    bed.settings.SetString("Setup", "DlgCenik", "N");
    // With DlgCenik "N" neither desktop mode (false) nor export mode (true) opens a dialog; the
    // two counted dialogs come from above.
    EXPECT_EQ(UlozCenik(kontext, materials, kSkLabel, false), SaveResult::Saved);
    EXPECT_EQ(UlozCenik(kontext, materials, kCzLabel, true), SaveResult::Saved);
    EXPECT_TRUE(std::filesystem::exists(bed.startup.File("SK20160601-0800-EUR.dat")));
    EXPECT_TRUE(std::filesystem::exists(PathFromUtf8(bed.startup.File("CZ20160515-1430-Kč.dat"))));
    EXPECT_EQ(bed.ui.fileDialogs.size(), 2u);
}

TEST_F(PriceListLoading, ALabelCannotMakeTheSaveWriteOutsideTheStartupDirectory)
{
    bed.settings.SetString("Setup", "DlgCenik", "N");
    const CMaterialList materials = test::SampleMaterials(1);
    // Each label is reduced to a plain name, for example "..\\venku" to ".._venku.dat",
    // "/etc/venku" to ".dat" and "CON" to "_CON.dat".
    for (const char* label : {"../../venku", "..\\venku", "/etc/venku", "C:\\venku", "CON"}) {
        SCOPED_TRACE(label);
        EXPECT_EQ(UlozCenik(kontext, materials, label, true), SaveResult::Saved);
    }
    std::vector<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(bed.startup.Path()))
        written.push_back(entry.path().filename().string());
    std::sort(written.begin(), written.end());
    // Exactly five names, one per label, are found in the start-up directory.
    EXPECT_THAT(written, ElementsAre("...dat", ".._venku.dat", ".dat", "C_venku.dat", "_CON.dat"));
}

TEST_F(PriceListLoading, AFailedSaveIsShownOnlyInTheDesktopProgram)
{
    bed.settings.SetString("Setup", "DlgCenik", "N");
    // A start-up directory that does not exist makes every write fail.
    kontext.startupDirectory = bed.startup.File("neexistuje");
    const CMaterialList materials = test::SampleMaterials(1);
    // Export mode (true) reports the failure only through its result; desktop mode also shows one
    // message naming the file.
    EXPECT_EQ(UlozCenik(kontext, materials, kCzLabel, true), SaveResult::Failed);
    EXPECT_THAT(bed.ui.messages, IsEmpty());
    EXPECT_EQ(UlozCenik(kontext, materials, kCzLabel, false), SaveResult::Failed);
    ASSERT_EQ(bed.ui.messages.size(), 1u);
    EXPECT_THAT(bed.ui.messages[0].text, HasSubstr("CZ20160515-1430-Kč.dat"));
}

// --- Choice dialog ---------------------------------------------------------------------------

TEST_F(PriceListLoading, ChoiceLinesShowEachSectionsSource)
{
    bed.Configure("A", "www", "CenikUrl", "http://intranet/a.dat");
    bed.Configure("B", "db", "DSN", "DSN=Karno");
    bed.Configure("C", "file", "CenikFileName", "c.dat");
    bed.settings.SetString("D", "CenikFileName", "d.dat");
    bed.settings.SetString("E", "CenikRadio", "jiny");
    // Each line is the section name, a tab, the kind and the value stored for that kind. D has no
    // kind and shows "?" with its file name, the unknown kind "jiny" shows an empty value, the
    // empty entry is skipped, and F, with no keys, gets no line.
    EXPECT_THAT(PriceListChoiceLines(bed.settings, "A;B;C;D;E;;F;"),
                ElementsAre("A \twww: http://intranet/a.dat", "B \tdb: DSN=Karno", "C \tfile: c.dat", "D \t?: d.dat",
                            "E \tjiny: "));
    // A list naming only one section, apart from a leading empty entry, opens no dialog and gives
    // no choice.
    EXPECT_EQ(VyberCeniku(bed.ui, bed.settings, ";A;"), std::nullopt) << "nothing to choose";
    EXPECT_THAT(bed.ui.listChoices, IsEmpty());
}

}  // namespace
}  // namespace belvo
