/*
 * Designs the lintels over one opening of a wall and books them into the proposal. NavrhniPreklady
 * packs the wall, opening, brick and proposal into a LintelJob and picks one design path from the
 * opening's option bits, in this order: another count, load-bearing, flat, roller shutter. Each
 * path checks with ZedUnesePreklady that the wall can carry the lintels, picks a lintel through
 * the finders below, adds it, then calls OdeberCihlyZaPreklad to take out the base bricks it
 * replaces. A refusal is a warning message captioned with the wall's name.
 * ZvolPrekladyNovehoOtvoru sets the opening's first option bits from the settings and the wall's
 * brick.
 */
#include "walls/lintels.h"

#include <array>
#include <vector>

#include "settings/settings_keys.h"
#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "model/najdi_material.h"
#include "platform/ui.h"
#include "proposal/item_operations.h"
#include "walls/doplnek.h"
#include "walls/okna.h"
#include "walls/zed.h"

namespace belvo {

namespace {

const CCislo kNula(0);
const char kPrilisUzka[] = "Zeď je příliš úzká pro aut. návrh překladu";
const char kNenalezenProSirku[] = "Nenalezen překlad pro šířku otvotu ";

// [a ÷ b]: a at one decimal divided by b (one decimal kept), then rounded to a whole number.
CCislo Courses(CCislo a, const CCislo& b)
{
    a.SetScale(1, true);
    CCislo q = a / b;
    q.SetScale(0, true);
    return q;
}

// Everything one opening's lintel design needs to know.
struct LintelJob {
    // All members are references into NavrhniPreklady's arguments, so a job lives only for that
    // one call.
    const CZed& wall;
    const COkna& opening;
    const CMaterial* brick;  // the brick whose courses the lintels replace
    CNavrh& navrh;
    const CMaterialList& materials;
    const std::string& label;
    CalcContext& context;
    CCislo thickness;        // T
    CCislo n;                // opening count × wall count

    void Refuse(const std::string& text) const
    {
        context.ui.Message(text, wall.Nazev, MessageIcon::Warning);
    }

    // The base bricks that a lintel replaces, and the reduced bricks that fill the
    // course above a low lintel.
    void ReplaceBricks(const CMaterial& lintel) const
    {
        if (brick) OdeberCihlyZaPreklad(navrh, materials, label, lintel, *brick, thickness, n);
    }

    // `count` load-bearing lintels of the order number side by side.
    bool AddLoadBearing(const std::string& objCislo, const CCislo& count) const
    {
        // A missing material is refused by its order number, and the false return keeps Variants
        // from adding polystyrene for a lintel that was never booked. The quantity is n × count,
        // e.g. 2 openings × 1 wall × 3 lintels gives 6.
        const CMaterial* lintel = NajdiMaterial(materials, objCislo);
        if (!lintel) {
            Refuse(ChybiMaterialText(objCislo));
            return false;
        }
        PridejPolozkuKladnou(navrh, label, *lintel, n * count, kNula, false);
        ReplaceBricks(*lintel);
        return true;
    }

    // Polystyrene between the load-bearing lintels of `length` mm.
    void AddPolystyrene(const CCislo& length) const
    {
        // Each listed thickness needs the first polystyrene of type 0 with that width. One missing
        // piece refuses and skips the thicknesses after it, though earlier ones stay booked. The
        // item is the total run over the piece length, e.g. 2 × 1500 mm over pieces 1000 mm long
        // gives 3.
        for (int t : PolystyrenMeziPreklady(thickness, opening.Preklady)) {
            const CMaterial* piece = nullptr;
            for (const CMaterial& m : materials.InGroup(kSkupinaPolystyreny)) {
                if (JeCislo(m.Typ, 0) && m.Sirka == CCislo(t)) {
                    piece = &m;
                    break;
                }
            }
            if (!piece) {
                Refuse("Polystyrén mezi překlady s tloušťkou " + std::to_string(t) + "\nnenalezen v číselníku");
                return;
            }
            CCislo run = n * length;
            run.SetScale(2, true);
            PridejPolozkuKladnou(navrh, label, *piece, run / piece->Delka, kNula, false);
        }
    }

    void OtherCount() const
    {
        // The count comes from the opening's own PocetPrekladu, rounded to a whole number, not
        // from the thickness table. No ZedUnesePreklady check is made here, matching its true
        // answer for this bit.
        const auto lintel = NajdiNosnyPreklad(materials, opening.Sirka, opening.Preklady & kPrekladDelsiUlozeni);
        AddLoadBearing(lintel ? lintel->objCislo : std::string(), CCislo(opening.PocetPrekladu.RoundToInteger()));
    }

    void Variants() const
    {
        // The lintel length comes from the width and the longer-bearing bit. The count comes from
        // PocetNosnychPrekladu. Polystyrene is added only when its bit is set, and it runs along
        // the chosen lintel's length.
        if (!ZedUnesePreklady(thickness, kPrekladNosne, opening.Vylozeni)) return Refuse(kPrilisUzka);
        const auto lintel = NajdiNosnyPreklad(materials, opening.Sirka, opening.Preklady & kPrekladDelsiUlozeni);
        if (!lintel) return Refuse(kNenalezenProSirku + opening.Sirka.Format(context.separators));
        if (!AddLoadBearing(lintel->objCislo, CCislo(PocetNosnychPrekladu(thickness, opening.Preklady)))) return;
        if (opening.Preklady & kPrekladPolystyren) AddPolystyrene(lintel->delka);
    }

    void Flat() const
    {
        // All flat lintels share one length, found once. Each (width, count) pair then needs a
        // flat lintel of exactly that length and width. Bricks are replaced only for the first
        // pair, e.g. thickness 290 gives 115 mm (replacing bricks) then 145 mm. A missing pair
        // refuses, and earlier pairs stay booked.
        if (!ZedUnesePreklady(thickness, kPrekladPloche, opening.Vylozeni)) return Refuse(kPrilisUzka);
        const auto length = NajdiDelkuPlochych(materials, opening.Sirka);
        if (!length) return Refuse(kNenalezenProSirku + opening.Sirka.Format(context.separators));
        bool first = true;
        for (const auto& [width, count] : PlochePreklady(thickness)) {
            const CMaterial* lintel = nullptr;
            for (const CMaterial& m : materials.InGroup(kSkupinaPreklady)) {
                if (JeCislo(m.Typ, kTypPrekladPlochy) && m.Delka == *length &&
                    m.Sirka == CCislo(width)) {
                    lintel = &m;
                    break;
                }
            }
            if (!lintel)
                return Refuse("Nosny preklad s delkou " + length->Format(context.separators) + "\nnenalezen v číselníku");
            PridejPolozkuKladnou(navrh, label, *lintel, n * CCislo(count), kNula, false);
            if (first) ReplaceBricks(*lintel);
            first = false;
        }
    }

    void RollerShutter() const
    {
        if (!ZedUnesePreklady(thickness, kPrekladRoletove, opening.Vylozeni)) return Refuse(kPrilisUzka);
        // The finder's result is looked up again by its order number. The quantity is n, one
        // lintel per opening.
        const CMaterial* found = NajdiRoletovyPreklad(materials, opening.Sirka, thickness, opening.Vylozeni);
        if (!found) return Refuse(kNenalezenProSirku + opening.Sirka.Format(context.separators));
        const CMaterial* lintel = NajdiMaterial(materials, found->ObjCislo);
        PridejPolozkuKladnou(navrh, label, *lintel, n, kNula, false);
        ReplaceBricks(*lintel);
    }
};

}  // namespace

void OdeberCihlyZaPreklad(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                          const CMaterial& lintel, const CMaterial& brick, const CCislo& thickness, const CCislo& n)
{
    // A zero or negative count changes nothing.
    if (!(n > kNula)) return;
    const CCislo lintelH = lintel.ModulVyska();
    const CCislo lintelL = lintel.ModulDelka();
    const CCislo brickH = brick.ModulVyska();
    // A lintel within 20 of a course height counts as filling whole courses. E.g. lintel module
    // 250 × 1250 and brick module 249 high, 250 long and 300 wide, in a 300 wall with n = 1: 1 × 5
    // × 1 = 5 bricks are taken out.
    if (lintelH + CCislo(20) > brickH) {
        const CCislo q = Courses(lintelH, brickH) * Courses(lintelL, brick.ModulDelka()) *
                         Courses(thickness, brick.ModulSirka()) * n;
        PridejPolozku(navrh, label, brick, -q, kNula, false);
        return;
    }
    // Without a reduced brick in the family, or when lintel plus reduced brick would stand more
    // than 20 above one course, nothing is taken out at all.
    const CMaterial* reduced = NajdiDoplnek(materials, brick, kTypBitSnizena);
    if (!reduced) return;
    const CCislo reducedH = reduced->ModulVyska();
    if (!(brickH + CCislo(20) > lintelH + reducedH)) return;
    // The gap above the lintel is filled with reduced bricks, e.g. 249 − 71 = 178 over a reduced
    // height of 174 gives 1 course. Then one course of base bricks along the lintel is removed.
    const CCislo filled = Courses(brickH - lintelH, reducedH) * Courses(lintelL, reduced->ModulDelka()) *
                          Courses(thickness, reduced->ModulSirka()) * n;
    // The plain add: a count that rounds to 0 still makes the reduced brick's item.
    PridejPolozku(navrh, label, *reduced, filled, kNula, false);
    const CCislo q = Courses(lintelL, brick.ModulDelka()) * Courses(thickness, brick.ModulSirka()) * n;
    PridejPolozku(navrh, label, brick, -q, kNula, false);
}

int PocetNosnychPrekladu(const CCislo& thickness, std::int32_t preklady)
{
    // Columns: T < 200, < 220, < 280, < 420, from 420.
    static constexpr std::array<int, 5> withoutInsulation{2, 3, 3, 4, 5};
    static constexpr std::array<int, 5> variantB{2, 2, 3, 3, 5};
    static constexpr std::array<int, 5> variantA{2, 3, 3, 4, 4};
    // The column is chosen by the first bound above the thickness. E.g. T = 300 falls in column 3,
    // giving 4 lintels for variant A, 3 for variant B and 4 without insulation.
    std::size_t column = 4;
    if (thickness < CCislo(200)) column = 0;
    else if (thickness < CCislo(220)) column = 1;
    else if (thickness < CCislo(280)) column = 2;
    else if (thickness < CCislo(420)) column = 3;
    if (preklady & kPrekladBezIzolace) return withoutInsulation[column];
    if (preklady & kPrekladVariantaB) return variantB[column];
    return variantA[column];
}

std::vector<std::pair<int, int>> PlochePreklady(const CCislo& thickness)
{
    struct Row {
        int below;  // the row applies to thicknesses below this
        std::vector<std::pair<int, int>> lintels;
    };
    static const std::vector<Row> rows{
        {140, {{115, 1}}},           {170, {{145, 1}}},           {230, {{175, 1}}},
        {280, {{115, 2}}},           {300, {{115, 1}, {145, 1}}}, {355, {{145, 2}}},
        {375, {{175, 2}}},           {395, {{115, 3}}},           {435, {{115, 2}, {145, 1}}},
        {480, {{145, 3}}},
    };
    // The first row whose bound exceeds the thickness wins, e.g. 250 gives two 115 mm lintels.
    // From 480 up it is two 145 mm and one 175 mm.
    for (const Row& row : rows)
        if (thickness < CCislo(row.below)) return row.lintels;
    return {{145, 2}, {175, 1}};
}

std::vector<int> PolystyrenMeziPreklady(const CCislo& thickness, std::int32_t preklady)
{
    if (preklady & kPrekladBezIzolace) return {};
    const bool variantB = (preklady & kPrekladVariantaB) != 0;
    // Only these exact rounded thicknesses get pieces, e.g. 380 gives 70 and 100 for variant B but
    // only 100 for variant A.
    switch (thickness.RoundToInteger()) {
    case 300: return variantB ? std::vector<int>{90} : std::vector<int>{};
    case 365: return variantB ? std::vector<int>{150} : std::vector<int>{70};
    case 380: return variantB ? std::vector<int>{70, 100} : std::vector<int>{100};
    case 400: return variantB ? std::vector<int>{70, 120} : std::vector<int>{120};
    case 440: return variantB ? std::vector<int>{90} : std::vector<int>{70, 90};
    case 490: return variantB ? std::vector<int>{140} : std::vector<int>{70, 140};
    case 500: return variantB ? std::vector<int>{150} : std::vector<int>{70, 150};
    default: return {};
    }
}

std::optional<NalezenyPreklad> NajdiNosnyPreklad(const CMaterialList& materials, const CCislo& width,
                                                 bool delsiUlozeni)
{
    CCislo required;
    // The opening needs bearing on both sides. Up to 1500 mm wide that adds 250, or 310 with
    // longer bearing, e.g. 1200 → 1510. Wider openings add 400 or 500 whatever the bearing.
    if (width <= CCislo(1500)) required = width + CCislo(delsiUlozeni ? 310 : 250);
    else if (width <= CCislo(1850)) required = width + CCislo(400);
    else required = width + CCislo(500);

    const CMaterial* best = nullptr;
    // The shortest load-bearing lintel at least the required length wins. With equal lengths the
    // first in the list stays, because of the strict comparison.
    for (const CMaterial& m : materials.InGroup(kSkupinaPreklady)) {
        if (JeCislo(m.Typ, kTypPrekladNosny) && m.Delka >= required &&
            (!best || m.Delka < best->Delka))
            best = &m;
    }
    if (!best) return std::nullopt;
    return NalezenyPreklad{best->ObjCislo, best->Delka};
}

std::optional<CCislo> NajdiDelkuPlochych(const CMaterialList& materials, const CCislo& width)
{
    const CCislo required = width + CCislo(250);
    std::optional<CCislo> best;
    // Only the length is returned, so which of several equal flat lintels matched does not matter.
    for (const CMaterial& m : materials.InGroup(kSkupinaPreklady)) {
        if (JeCislo(m.Typ, kTypPrekladPlochy) && m.Delka >= required && (!best || m.Delka < *best))
            best = m.Delka;
    }
    return best;
}

const CMaterial* NajdiRoletovyPreklad(const CMaterialList& materials, const CCislo& width, const CCislo& thickness,
                                      const CCislo& vylozeni)
{
    // A candidate must be at least width + 400 long and no wider than thickness plus overhang.
    const CCislo required = width + CCislo(400);
    const CCislo widest = thickness + vylozeni;
    const CMaterial* taken = nullptr;
    for (const CMaterial& m : materials.InGroup(kSkupinaRoletovePreklady)) {
        if (m.Delka < required || m.Sirka > widest) continue;
        // A later candidate replaces the current one only when it is no longer and at least as
        // wide. So when candidates trade length against width, the result follows the list order.
        if (!taken || (m.Delka <= taken->Delka && m.Sirka >= taken->Sirka)) taken = &m;
    }
    return taken;
}

void NavrhniPreklady(const CZed& wall, const COkna& opening, const CMaterial* brick, CNavrh& navrh,
                     const CMaterialList& materials, const std::string& label, CalcContext& context)
{
    // An opening that offers no lintel choice gets nothing. Otherwise the first kind bit found, in
    // the order below, picks the only path taken.
    if (!opening.MaVolbuPrekladu()) return;
    const LintelJob job{wall, opening, brick, navrh, materials, label, context, wall.Sirka, opening.Pocet * wall.Pocet};
    const std::int32_t bits = opening.Preklady;
    if (bits & kPrekladJinyPocet) job.OtherCount();
    else if (bits & kPrekladNosne) job.Variants();
    else if (bits & kPrekladPloche) job.Flat();
    else if (bits & kPrekladRoletove) job.RollerShutter();
}

bool ZedUnesePreklady(const CCislo& thickness, std::int32_t preklady, const CCislo& vylozeni)
{
    if (preklady & kPrekladJinyPocet) return true;
    if (preklady & kPrekladNosne) return !(thickness < CCislo(140));
    if (preklady & kPrekladPloche) return !(thickness < CCislo(80));
    // E.g. an overhang of 65 lets a roller-shutter lintel sit in walls from 300 mm.
    if (preklady & kPrekladRoletove) return !(thickness < CCislo(365) - vylozeni);
    return true;
}

void ZvolPrekladyNovehoOtvoru(COkna& opening, const CZed& wall, const CMaterialList& materials,
                              const SettingsStore& settings)
{
    // Takes the brick from the wall's saved order number and rotation.
    ZvolPrekladyNovehoOtvoru(opening, wall.ObjCislo, wall.Otoceni, materials, settings);
}

void ZvolPrekladyNovehoOtvoru(COkna& opening, const std::string& objCislo, const CCislo& otoceni,
                              const CMaterialList& materials, const SettingsStore& settings)
{
    // Only an opening still marked as unchosen is touched. Resetting to 0 drops the marker, so
    // later calls leave the choice alone.
    if (opening.Preklady != kPrekladyNezvoleno) return;
    opening.Preklady = 0;
    // A missing value of either setting reads as off here.
    const FlagReading offWhenMissing{"0", YesNoTest::OnlyYes};
    // With the lintels setting off, no kind bit is set, so NavrhniPreklady designs nothing for
    // this opening even though the bits below are still added.
    if (ReadFlag(settings, keys::Preklady, offWhenMissing))
        opening.Preklady = ReadFlag(settings, keys::Nosne, offWhenMissing) ? kPrekladNosne : kPrekladPloche;

    bool longer = false;
    // Longer bearing follows the base brick's DelsiUlozeni of 1. Only when the brick lacks it, and
    // the opening has sides, either edge piece having it is enough.
    if (const CMaterial* brick = NajdiMaterialOtoceni(materials, objCislo, otoceni)) {
        longer = brick->DelsiUlozeni == CCislo(1);
        if (!longer && opening.Strany) {
            const CMaterial* pieceK = NajdiDoplnek(materials, *brick, kTypBitKrajovaK);
            const CMaterial* pieceK2 = NajdiDoplnek(materials, *brick, kTypBitKrajovaKPul);
            longer = (pieceK && pieceK->DelsiUlozeni == CCislo(1)) || (pieceK2 && pieceK2->DelsiUlozeni == CCislo(1));
        }
    }
    if (longer) opening.Preklady |= kPrekladDelsiUlozeni;
    // The polystyrene bit is always set, but only the load-bearing variants path reads it.
    opening.Preklady |= kPrekladPolystyren;
}

}  // namespace belvo
