// The elevation sketch of a wall: its outline, the courses of the base brick with the reduced
// ones at the top, the plinth bands with their own courses, the openings laid out along the
// wall with their lintels, the slants at the ends, the dimensions and the legend; nothing for a
// wall without size, and bounded work for absurd counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/material_codes.h"
#include "walls/wall_fixture.h"
#include "walls/wall_sketch.h"

namespace belvo {
namespace {

using test::AddOpening;
using test::AddPlinth;
using test::Material;
using test::Wall;

// Each test works against the fixture's price list. The constructor fills it with the base brick
// and "SB"; cases that need a clean list clear it and put the base brick back.
class WallSketch : public test::WallTest {
protected:
    WallSketch()
    {
        brick = &PutBaseBrick();  // modules 300 × 250 × 250, family 7
        // "SB" is the brick the plinth sections use. Its course height works out to 250 in the
        // cases below, where two courses make a 500 band.
        Put(Material("SB", 1, 0, 300, 250, 249, "9"));
    }

    // The reduced brick of the base brick's family: module height 170.
    void PutReduced() { Put(Material("BS", 1, kTypBitSnizena, 300, 250, 170, "7")); }
    // Load-bearing lintels 1 500 and 2 000 long (module height 250), a flat one 1 500 long
    // (71 high: module 75) and a roller-shutter lintel 1 750 long.
    void PutLintels()
    {
        Put(Material("N15", 9, 1, 70, 1500, 238));
        Put(Material("N20", 9, 1, 70, 2000, 238));
        Put(Material("F15", 9, 2, 115, 1500, 71));
        Put(Material("RO", 10, 0, 300, 1750, 250));
    }

    // The input points into the wall's lists, so the wall must outlive the call. A non-null base
    // replaces the fixture's brick, and default separators format dimensions as "5 000 mm".
    Drawing Sketch(const CZed& wall, bool withPlinths = false, const CMaterial* base = nullptr)
    {
        WallSketchInput input;
        input.delka = wall.Delka;
        input.vyska = wall.Vyska;
        input.sirka = wall.Sirka;
        input.brick = base != nullptr ? base : brick;
        input.withPlinths = withPlinths;
        input.okna = &wall.Okna;
        input.zkoseni = &wall.Zkoseni;
        input.sokly = &wall.Sokly;
        return NakresZdi(input, materials, Separators{});
    }

    static std::vector<DrawingRect> Rects(const Drawing& d, DrawingRole role)
    {
        // Keeps the rectangles of one role in drawing order, so tests compare whole ordered lists.
        std::vector<DrawingRect> out;
        for (const DrawingRect& r : d.rects)
            if (r.role == role) out.push_back(r);
        return out;
    }
    static std::vector<int> LineHeights(const Drawing& d, DrawingRole role)
    {
        std::vector<int> out;
        for (const DrawingLine& l : d.lines)
            if (l.role == role && (out.empty() || out.back() != l.y1)) out.push_back(l.y1);
        return out;
    }
    static bool HasLegend(const Drawing& d, const std::string& line)
    {
        return std::find(d.legend.begin(), d.legend.end(), line) != d.legend.end();
    }
    static std::vector<int> Steps(int from, int step, int count)
    {
        std::vector<int> out;
        for (int i = 0; i < count; ++i) out.push_back(from + i * step);
        return out;
    }

    // Everything lies inside the wall's outline, which is the extent.
    static void ExpectInside(const Drawing& d)
    {
        ASSERT_FALSE(d.rects.empty());
        // The outline runs from 0, 0 to right, top in millimetres, with y growing upward from the
        // wall's foot. Every other shape must fall inside it and have positive size.
        EXPECT_EQ(d.rects[0], (DrawingRect{0, 0, d.right, d.top, DrawingRole::Outline}));
        const auto inside = [&](int x, int y) { return 0 <= x && x <= d.right && 0 <= y && y <= d.top; };
        for (const DrawingRect& r : d.rects) {
            EXPECT_TRUE(inside(r.left, r.bottom) && inside(r.right, r.top)) << static_cast<int>(r.role);
            EXPECT_LT(r.left, r.right);
            EXPECT_LT(r.bottom, r.top);
        }
        for (const DrawingLine& l : d.lines) EXPECT_TRUE(inside(l.x1, l.y1) && inside(l.x2, l.y2));
        for (const DrawingPolygon& p : d.polygons)
            for (const DrawingPoint& point : p.points) EXPECT_TRUE(inside(point.x, point.y));
    }

    const CMaterial* brick = nullptr;
};

TEST_F(WallSketch, DrawsTheCompositionOfTheMainSection)
{
    struct Case {
        int vyska;
        bool reduced;
        std::vector<int> joints;
        std::vector<DrawingRect> reducedCourses;
        std::string legend;
    };
    // A 2500 wall of 250 courses has 10 courses, so 9 joints at 250 to 2250. The joint where
    // reduced courses start is not a Course line, because those courses are drawn as rectangles.
    const int L = 5000;
    const std::vector<Case> cases{
        {2500, false, Steps(250, 250, 9), {}, "Skladba: 10 vrstev po 250 mm"},
        {2500, true, Steps(250, 250, 9), {}, "Skladba: 10 vrstev po 250 mm"},
        {2670, true, Steps(250, 250, 9), {{0, 2500, L, 2670, DrawingRole::ReducedCourse}},
         "Skladba: 10 vrstev po 250 mm + 1 snížená vrstva 170 mm"},
        {2840, true, Steps(250, 250, 9),
         {{0, 2500, L, 2670, DrawingRole::ReducedCourse}, {0, 2670, L, 2840, DrawingRole::ReducedCourse}},
         "Skladba: 10 vrstev po 250 mm + 2 snížené vrstvy po 170 mm"},
        {250, false, {}, {}, "Skladba: 1 vrstva po 250 mm"},
        {750, false, {250, 500}, {}, "Skladba: 3 vrstvy po 250 mm"},
        {340, true, {}, {{0, 0, L, 170, DrawingRole::ReducedCourse}, {0, 170, L, 340, DrawingRole::ReducedCourse}},
         "Skladba: 2 snížené vrstvy po 170 mm"},
        // Whole courses cannot make it: the joints go on from the foot.
        {2510, false, Steps(250, 250, 10), {}, "Výšku 2 510 mm nelze seskládat z vrstev po 250 mm"},
        {2670, false, Steps(250, 250, 10), {}, "Výšku 2 670 mm nelze seskládat z vrstev po 250 mm"},
        // Two reduced courses would need a negative number of whole ones.
        {90, true, {}, {}, "Výšku 90 mm nelze seskládat z vrstev po 250 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vyska);
        materials.Clear();
        // The fixture's brick pointer is reset after Clear, because clearing drops the material it
        // pointed to.
        brick = &PutBaseBrick();
        if (c.reduced) PutReduced();
        auto wall = Wall(300, L, c.vyska);
        // The 2510 and 2670 cases without a reduced brick cannot be built. Their joints still run
        // every 250 from the foot, 10 of them up to 2500, and the legend says the height cannot be
        // made.
        const Drawing d = Sketch(*wall);
        ExpectInside(d);
        EXPECT_EQ(d.right, L);
        EXPECT_EQ(d.top, c.vyska);
        EXPECT_EQ(LineHeights(d, DrawingRole::Course), c.joints);
        for (const DrawingLine& l : d.lines) {
            // The existing comment holds for every case: each joint spans 0 to L and is
            // horizontal.
            EXPECT_EQ(l.x1, 0);  // no openings, no slants: across the whole wall
            EXPECT_EQ(l.x2, L);
            EXPECT_EQ(l.y1, l.y2);
        }
        EXPECT_EQ(Rects(d, DrawingRole::ReducedCourse), c.reducedCourses);
        ASSERT_FALSE(d.legend.empty());
        EXPECT_EQ(d.legend[0], c.legend);
    }
}

TEST_F(WallSketch, ShowsTheDimensionsOutsideTheWall)
{
    auto wall = Wall(300, 5000, 2500);
    const Drawing d = Sketch(*wall);
    // The length is centred under the wall at x 2500, y 0. The height is right-aligned at the left
    // edge, halfway up at 1250.
    EXPECT_EQ(d.texts, (std::vector<DrawingText>{{"5 000 mm", 2500, 0, CanvasAlign::Center, DrawingRole::Dimension},
                                                 {"2 500 mm", 0, 1250, CanvasAlign::Right, DrawingRole::Dimension}}));

    // Without a brick the outline and the dimensions stay, the courses are left out.
    WallSketchInput input;
    input.delka = wall->Delka;
    input.vyska = wall->Vyska;
    // This input has no brick and no opening, slant or plinth lists, and a drawing still comes
    // out.
    const Drawing noBrick = NakresZdi(input, materials, Separators{});
    EXPECT_EQ(noBrick.rects.size(), 1u);
    EXPECT_TRUE(noBrick.lines.empty());
    EXPECT_EQ(noBrick.texts.size(), 2u);
    EXPECT_EQ(noBrick.legend, (std::vector<std::string>{"Materiál není vybrán: vrstvy nejsou zakresleny"}));
}

TEST_F(WallSketch, StacksThePlinthBands)
{
    const int L = 5000;
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::int32_t>> sections;  // courses, Volby
        bool withPlinths;
        std::vector<DrawingRect> plinths;
        std::vector<int> plinthJoints;
        std::vector<int> joints;
        std::vector<std::string> legend;
    };
    const std::vector<Case> cases{
        {"dolní 2 vrstvy", {{2, kSoklVolbyPrvni}}, true, {{0, 0, L, 500, DrawingRole::Plinth}}, {250},
         Steps(750, 250, 7), {"Skladba: 8 vrstev po 250 mm", "Dole sokl 500 mm (2 vrstvy)"}},
        {"sokl nevybrán", {{2, kSoklVolbyPrvni}}, false, {}, {}, Steps(250, 250, 9),
         {"Skladba: 10 vrstev po 250 mm"}},
        {"dolní a horní", {{2, kSoklDolni}, {1, kSoklHorni}}, true,
         {{0, 0, L, 500, DrawingRole::Plinth}, {0, 2250, L, 2500, DrawingRole::Plinth}}, {250}, Steps(750, 250, 6),
         {"Skladba: 7 vrstev po 250 mm", "Dole sokl 500 mm (2 vrstvy)", "Nahoře sokl 250 mm (1 vrstva)"}},
        {"dva dolní", {{1, kSoklDolni}, {3, kSoklDolni | kSoklPerlit}}, true,
         {{0, 0, L, 250, DrawingRole::Plinth}, {0, 250, L, 1000, DrawingRole::Plinth}}, {500, 750},
         Steps(1250, 250, 5), {"Skladba: 6 vrstev po 250 mm", "Dole sokly 1 000 mm (4 vrstvy)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Wall(300, L, 2500);
        for (const auto& [courses, volby] : c.sections) AddPlinth(*wall, "SB", courses, volby);
        const Drawing d = Sketch(*wall, c.withPlinths);
        ExpectInside(d);
        EXPECT_EQ(Rects(d, DrawingRole::Plinth), c.plinths);
        EXPECT_EQ(LineHeights(d, DrawingRole::PlinthCourse), c.plinthJoints);
        EXPECT_EQ(LineHeights(d, DrawingRole::Course), c.joints);
        EXPECT_EQ(d.legend, c.legend);
    }

    // The course height of a section: its stored module, else its brick's; a section with
    // neither is left out and named.
    auto wall = Wall(300, L, 2500);
    // A stored module of 170 wins over SB's 250, giving a band of 2 × 170 = 340.
    AddPlinth(*wall, "SB", 2, kSoklDolni).VyskaModul = CCislo(170);
    AddPlinth(*wall, "??", 2, kSoklDolni).Nazev = "Ztracený";
    const Drawing d = Sketch(*wall, true);
    EXPECT_EQ(Rects(d, DrawingRole::Plinth), (std::vector<DrawingRect>{{0, 0, L, 340, DrawingRole::Plinth}}));
    EXPECT_EQ(LineHeights(d, DrawingRole::PlinthCourse), std::vector<int>{170});
    EXPECT_TRUE(HasLegend(d, "Sokl „Ztracený“ nemá známou výšku a není zakreslen"));
    EXPECT_TRUE(HasLegend(d, "Výšku 2 160 mm nelze seskládat z vrstev po 250 mm"));
}

TEST_F(WallSketch, LaysTheOpeningsOutEvenlyWithoutOverlap)
{
    auto wall = Wall(300, 6000, 2500);
    AddOpening(*wall, 1000, 1500, 3);
    AddOpening(*wall, 900, 2100);  // a door
    const Drawing d = Sketch(*wall);
    ExpectInside(d);
    const std::vector<DrawingRect> openings = Rects(d, DrawingRole::Opening);
    // Gaps of (6 000 - 3 900) / 5 = 420 between the openings and at both ends; windows with
    // the sill at 900, the door from the foot.
    EXPECT_EQ(openings, (std::vector<DrawingRect>{{420, 900, 1420, 2400, DrawingRole::Opening},
                                                  {1840, 900, 2840, 2400, DrawingRole::Opening},
                                                  {3260, 900, 4260, 2400, DrawingRole::Opening},
                                                  {4680, 0, 5580, 2100, DrawingRole::Opening}}));
    EXPECT_TRUE(HasLegend(d, "Otvory rozmístěny rovnoměrně (poloha otvorů se neukládá)"));
    EXPECT_TRUE(HasLegend(d, "Okna mají parapet 900 mm nad patou zdi, pokud se vejdou"));

    // The joints stop at the openings.
    for (const DrawingLine& l : d.lines)
        for (const DrawingRect& o : openings)
            if (o.bottom < l.y1 && l.y1 < o.top) {
                EXPECT_TRUE(l.x2 <= o.left || l.x1 >= o.right) << l.y1;
            }
    // The joint at 1000 crosses all four openings, since the windows span 900 to 2400 and the door
    // 0 to 2100. It is split into five segments.
    EXPECT_EQ(std::count_if(d.lines.begin(), d.lines.end(), [](const DrawingLine& l) { return l.y1 == 1000; }), 5);
}

TEST_F(WallSketch, PlacesOpeningsByTheirKindAndThePlinths)
{
    struct Case {
        const char* name;
        int vyska;      // the wall's
        int sirka;      // the opening's
        int otvor;      // the opening's height
        std::int32_t volby;  // a bottom section of 2 courses; 0: none
        int bottom;
        int top;
    };
    const std::vector<Case> cases{
        {"okno s parapetem", 2500, 1000, 1200, 0, 900, 2100},
        {"okno snížené, aby se vešlo", 2000, 1000, 1500, 0, 500, 2000},
        {"okno vyšší než zeď", 1800, 1000, 2000, 0, 0, 1800},
        {"okno nad soklem", 2500, 1000, 1500, kSoklDolni, 900, 2400},
        {"okno vyšší než místo nad soklem", 2000, 1000, 1800, kSoklDolni, 500, 2000},
        {"okno prochází soklem", 2500, 1000, 1500, kSoklDolni | kSoklOkna, 0, 1500},
        {"dveře na soklu", 2500, 900, 2100, kSoklDolni, 500, 2500},
        {"dveře procházejí soklem", 2500, 900, 2100, kSoklVolbyPrvni, 0, 2100},
        {"dveře širší než zeď", 2500, 9000, 2100, 0, 0, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Wall(300, 5000, c.vyska);
        AddOpening(*wall, c.sirka, c.otvor);
        if (c.volby != 0) AddPlinth(*wall, "SB", 2, c.volby);
        const Drawing d = Sketch(*wall, true);
        ExpectInside(d);
        const std::vector<DrawingRect> openings = Rects(d, DrawingRole::Opening);
        ASSERT_EQ(openings.size(), 1u);
        EXPECT_EQ(openings[0].bottom, c.bottom);
        EXPECT_EQ(openings[0].top, c.top);
        // Widths wider than the wall are cut to its 5000 length. This is why the door of 9000
        // draws 5000 wide.
        EXPECT_EQ(openings[0].right - openings[0].left, std::min(c.sirka, 5000));
    }
}

TEST_F(WallSketch, DrawsTheLintelsTheOptionsDesign)
{
    PutLintels();
    struct Case {
        const char* name;
        std::int32_t preklady;
        int pocetPrekladu;
        int wallLength;
        int wallHeight;
        std::vector<DrawingRect> lintels;
    };
    // An opening 1 200 wide, 1 500 high, its sill at 900: the window spans 1 900 to 3 100 in a
    // wall 5 000 long.
    const std::vector<Case> cases{
        {"nosné varianty: 1 500", kPrekladNosne | kPrekladPolystyren, 0, 5000, 3000,
         {{1750, 2400, 3250, 2650, DrawingRole::Lintel}}},
        {"delší uložení: 1 510 → 2 000", kPrekladNosne | kPrekladDelsiUlozeni, 0, 5000, 3000,
         {{1500, 2400, 3500, 2650, DrawingRole::Lintel}}},
        {"jiný počet", kPrekladJinyPocet, 2, 5000, 3000, {{1750, 2400, 3250, 2650, DrawingRole::Lintel}}},
        {"jiný počet nula", kPrekladJinyPocet, 0, 5000, 3000, {}},
        {"ploché: výška modulu 75", kPrekladPloche, 0, 5000, 3000, {{1750, 2400, 3250, 2475, DrawingRole::Lintel}}},
        {"roletový: 1 750", kPrekladRoletove, 0, 5000, 3000, {{1625, 2400, 3375, 2650, DrawingRole::Lintel}}},
        {"bez překladů", 0, 0, 5000, 3000, {}},
        {"volba ještě neudělána", kPrekladyNezvoleno, 0, 5000, 3000, {}},
        // A wall just larger than the opening: the lintel is cut at the wall's ends and top.
        {"oříznutý", kPrekladNosne, 0, 1300, 2500, {{0, 2400, 1300, 2500, DrawingRole::Lintel}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Wall(300, c.wallLength, c.wallHeight);
        COkna& okno = AddOpening(*wall, 1200, 1500);
        okno.Preklady = c.preklady;
        okno.PocetPrekladu = CCislo(c.pocetPrekladu);
        // A roller-shutter lintel needs 365 mm of wall less its overhang: 300 + 65.
        okno.Vylozeni = CCislo(65);
        const Drawing d = Sketch(*wall);
        ExpectInside(d);
        EXPECT_EQ(Rects(d, DrawingRole::Lintel), c.lintels);
        for (const DrawingLine& l : d.lines)
            for (const DrawingRect& r : c.lintels)
                if (r.bottom < l.y1 && l.y1 < r.top) {
                    // Joints that cross a lintel's height stop at it, as they do at openings.
                    EXPECT_TRUE(l.x2 <= r.left || l.x1 >= r.right) << l.y1;
                }
    }

    // A wall too thin for the kind of lintels gets none, as the computation refuses them.
    for (const auto& [preklady, drawn] : {std::pair{kPrekladNosne, false}, std::pair{kPrekladPloche, true}}) {
        // Load-bearing lintels are refused for a 120 wall and not drawn. A flat lintel in the same
        // wall is drawn.
        auto thin = Wall(120, 5000, 3000);
        AddOpening(*thin, 1200, 1500).Preklady = preklady;
        EXPECT_EQ(Rects(Sketch(*thin), DrawingRole::Lintel).size(), drawn ? 1u : 0u) << preklady;
    }

    // No lintel long enough in the price list: none drawn, and the legend names the opening.
    auto wall = Wall(300, 8000, 2500);
    // The longest listed lintel is 2000, too short for the 3000 opening. Only the 1200 opening
    // gets one, and the legend names the other.
    AddOpening(*wall, 3000, 1500).Preklady = kPrekladNosne;
    AddOpening(*wall, 1200, 1500).Preklady = kPrekladNosne;
    const Drawing d = Sketch(*wall);
    EXPECT_EQ(Rects(d, DrawingRole::Lintel).size(), 1u);
    EXPECT_TRUE(HasLegend(d, "Překlad není v ceníku: Okno"));
}

TEST_F(WallSketch, OpeningsGivenByAreaOnlyAreNamedInTheLegend)
{
    auto wall = Wall(300, 5000, 2500);
    COkna& area = AddOpening(*wall, 1000, 1000, 3);
    // 2 000 000 differs from 1000 × 1000, so the three openings of this entry count as given by
    // area.
    area.Plocha = CCislo(2000000);
    COkna& noHeight = AddOpening(*wall, 0, 0);
    noHeight.Plocha = CCislo(500000);
    AddOpening(*wall, 1000, 1000, 0);  // a count of none draws nothing
    const Drawing d = Sketch(*wall);
    EXPECT_TRUE(Rects(d, DrawingRole::Opening).empty());
    // Three from the first entry and one sized 0 × 0 make four. The opening with a count of 0 is
    // not counted.
    EXPECT_TRUE(HasLegend(d, "Otvory zadané jen plochou nejsou zakresleny: 4"));
    // With nothing drawn, the line about even layout is left out.
    EXPECT_FALSE(HasLegend(d, "Otvory rozmístěny rovnoměrně (poloha otvorů se neukládá)"));
}

TEST_F(WallSketch, OpeningsWiderTogetherThanTheWallOverlapInsideIt)
{
    auto wall = Wall(300, 3000, 2500);
    AddOpening(*wall, 1000, 1000, 4);
    const Drawing d = Sketch(*wall);
    ExpectInside(d);
    const std::vector<DrawingRect> openings = Rects(d, DrawingRole::Opening);
    ASSERT_EQ(openings.size(), 4u);
    // 4 × 1000 exceeds the 3000 wall. The openings are spread from 0 to 3000 and overlap rather
    // than leave the outline.
    EXPECT_EQ(openings.front().left, 0);
    EXPECT_EQ(openings.back().right, 3000);
    EXPECT_TRUE(HasLegend(d, "Otvory jsou dohromady širší než zeď a v nákresu se překrývají"));
}

TEST_F(WallSketch, CutsTheSlantsAtTheEnds)
{
    struct Case {
        const char* name;
        std::vector<int> counts;  // Pocet of each slant, 600 × 300
        std::size_t drawn;
        bool extra;
    };
    const std::vector<Case> cases{
        {"jedno", {1}, 1, false},
        {"jedno na obou koncích", {2}, 2, false},
        {"dvě", {1, 1}, 2, false},
        {"třetí navíc", {1, 1, 1}, 2, true},
        {"moc", {1000000}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto wall = Wall(300, 5000, 2500);
        for (int count : c.counts) {
            auto slant = std::make_unique<CZkoseni>();
            slant->Nazev = "Zkosení";
            slant->Delka = CCislo(600);
            slant->Vyska = CCislo(300);
            slant->Pocet = CCislo(count);
            slant->Plocha = CCislo(90000);
            wall->Zkoseni.push_back(std::move(slant));
        }
        const Drawing d = Sketch(*wall);
        ExpectInside(d);
        ASSERT_EQ(d.polygons.size(), c.drawn);
        // Each slant is a triangle cut from a top corner, 600 along the top and 300 down. A count
        // of 2 on one slant, or two slants, fill both ends.
        EXPECT_EQ(d.polygons[0], (DrawingPolygon{{{0, 2500}, {600, 2500}, {0, 2200}}, DrawingRole::Slant}));
        if (c.drawn == 2) {
            EXPECT_EQ(d.polygons[1], (DrawingPolygon{{{5000, 2500}, {4400, 2500}, {5000, 2200}}, DrawingRole::Slant}));
        }
        // At most two slants are drawn, whatever the counts, including a million. Any beyond are
        // only named in the legend.
        EXPECT_EQ(HasLegend(d, "Zkosení nad dva konce zdi nejsou zakreslena"), c.extra);

        // The joint at 2 250 starts and ends at the slants' hypotenuses.
        const auto joint = std::find_if(d.lines.begin(), d.lines.end(), [](const DrawingLine& l) { return l.y1 == 2250; });
        ASSERT_NE(joint, d.lines.end());
        // The joint at 2250 is 50 below the top. The hypotenuse from (0, 2200) to (600, 2500)
        // crosses that height at 600 × 50 / 300 = 100.
        EXPECT_EQ(joint->x1, 100);
        EXPECT_EQ(joint->x2, c.drawn == 2 ? 4900 : 5000);
    }

    // A slant larger than the wall is cut to it; one without its sizes is named.
    auto wall = Wall(300, 5000, 2500);
    auto big = std::make_unique<CZkoseni>();
    big->Delka = CCislo(9000);
    big->Vyska = CCislo(9000);
    wall->Zkoseni.push_back(std::move(big));
    wall->Zkoseni.push_back(std::make_unique<CZkoseni>());
    const Drawing d = Sketch(*wall);
    ExpectInside(d);
    ASSERT_EQ(d.polygons.size(), 1u);
    // A 9000 × 9000 slant is cut to the whole wall, a triangle from the top edge down to the foot
    // at the left end.
    EXPECT_EQ(d.polygons[0], (DrawingPolygon{{{0, 2500}, {5000, 2500}, {0, 0}}, DrawingRole::Slant}));
    // The empty CZkoseni has no sizes, so it is not drawn and is named instead.
    EXPECT_TRUE(HasLegend(d, "Zkosení bez délky a výšky nejsou zakreslena"));
}

TEST_F(WallSketch, NothingToDrawWithoutASize)
{
    struct Case {
        CCislo delka;
        CCislo vyska;
    };
    for (const Case& c : {Case{CCislo(), CCislo(2500)}, Case{CCislo(5000), CCislo()}, Case{CCislo(0), CCislo(2500)},
                          Case{CCislo(5000), CCislo(-1)}, Case{CCislo(3, 1), CCislo(2500)}}) {
        SCOPED_TRACE(c.delka.Format(Separators{}) + " × " + c.vyska.Format(Separators{}));
        auto wall = Wall(300, 0, 0);
        wall->Delka = c.delka;
        wall->Vyska = c.vyska;
        AddOpening(*wall, 1000, 1000);
        const Drawing d = Sketch(*wall);
        EXPECT_TRUE(d.rects.empty());
        EXPECT_TRUE(d.lines.empty());
        EXPECT_TRUE(d.polygons.empty());
        EXPECT_TRUE(d.texts.empty());
        EXPECT_TRUE(d.legend.empty());
        EXPECT_EQ(d.right - d.left, 0);
    }

    // A wall too large for the sketch's units says so and draws nothing.
    auto wall = Wall(300, 0, 2500);
    // A length of two trillion does not fit the sketch's coordinates. The drawing is empty except
    // for one legend line.
    wall->Delka = CCislo(std::int64_t{2000000000000});
    const Drawing d = Sketch(*wall);
    EXPECT_TRUE(d.rects.empty());
    EXPECT_EQ(d.legend, (std::vector<std::string>{"Zeď je pro nákres příliš velká"}));
}

TEST_F(WallSketch, AbsurdCountsStayBounded)
{
    const auto start = std::chrono::steady_clock::now();
    // A wall 1 000 000 000 high has four million 250 courses. The joints must be capped, as the
    // limit of 50 000 lines and the legend check.
    auto wall = Wall(300, 1000000000, 1000000000);
    AddOpening(*wall, 1000, 1000, 10000);
    COkna& huge = AddOpening(*wall, 0, 0, 1);
    // The huge sizes with an area of 1 make this an opening given by area. It is named, not drawn,
    // so no arithmetic on these sizes reaches the drawing.
    huge.Sirka = CCislo(std::int64_t{4000000000000000000});
    huge.Vyska = CCislo(std::int64_t{4000000000000000000});
    huge.Plocha = CCislo(1);
    const Drawing d = Sketch(*wall);
    ExpectInside(d);
    // Of 10 000 openings only the first 100 are drawn, and the legend gives both counts.
    EXPECT_EQ(Rects(d, DrawingRole::Opening).size(), 100u);
    EXPECT_LE(d.lines.size(), 50000u);
    EXPECT_TRUE(HasLegend(d, "Zakresleno prvních 100 otvorů z 10 000"));
    EXPECT_TRUE(HasLegend(d, "Otvory zadané jen plochou nejsou zakresleny: 1"));
    EXPECT_TRUE(HasLegend(d, "Spáry vrstev nejsou všechny zakresleny: vrstev je příliš mnoho"));

    // A plinth of a trillion courses fills the wall and draws no joints.
    auto low = Wall(300, 5000, 2500);
    // A trillion courses would pass the wall by far. The band is cut to the whole wall, so the
    // second section and the door have no room left.
    AddPlinth(*low, "SB", 2, kSoklDolni).PocetSaru = CCislo(std::int64_t{1000000000000});
    AddPlinth(*low, "SB", 2, kSoklDolni);
    AddOpening(*low, 900, 2100);
    const Drawing filled = Sketch(*low, true);
    ExpectInside(filled);
    EXPECT_EQ(Rects(filled, DrawingRole::Plinth), (std::vector<DrawingRect>{{0, 0, 5000, 2500, DrawingRole::Plinth}}));
    EXPECT_TRUE(filled.lines.empty());
    EXPECT_TRUE(HasLegend(filled, "Sokly jsou vyšší než zeď"));
    EXPECT_TRUE(HasLegend(filled, "Spáry vrstev nejsou všechny zakresleny: vrstev je příliš mnoho"));
    // The time bound covers the whole test and fails if the capped work still takes too long.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace belvo
