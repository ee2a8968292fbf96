/*
 * Works out how a wall's height is built from courses of its base brick and of the reduced brick
 * of its family, once its plinth sections are taken off. SlozeniZdi gathers the modular heights
 * and the plinth sections through SnizenaCihla and SoklyZdi, then calls SlozeniVysky on the
 * remaining height. TextSkladby turns a result into its short text. NabidkaVysekZdi lists heights
 * near the given one that whole courses can reach.
 */
#include "walls/wall_composition.h"

#include "catalogue/material.h"
#include "catalogue/material_codes.h"
#include "catalogue/material_list.h"
#include "model/height_choice.h"
#include "model/najdi_material.h"
#include "walls/doplnek.h"
#include "walls/zed_sokl.h"

namespace belvo {

SkladbaVrstev SlozeniVysky(const CCislo& height, const CCislo& course, const CCislo& reduced)
{
    SkladbaVrstev skladba;
    // A null or non-positive rounded course gives the empty result, with `lzeSestavit` false.
    const std::int64_t whole = course.IsNull() ? 0 : course.RoundToInteger();
    if (whole <= 0 || height.IsNull()) return skladba;
    // Example: a height of 2400, a course of 250 and a reduced course of 200 give n = 9. 2250 and
    // 2450 both miss, but 8 × 250 + 2 × 200 = 2400 matches, so the result is {true, 8, 2}.
    const std::int64_t n = height.RoundToInteger() / whole;
    const CCislo n1(n);
    if (height == n1 * course) return {true, n, 0};
    // Without a reduced brick, only whole courses are tried.
    if (reduced.IsNull()) return skladba;
    if (height == n1 * course + reduced) return {true, n, 1};
    // Two reduced courses stand in for one base course, so there must be one to replace.
    if (n >= 1 && height == (n1 - CCislo(1)) * course + CCislo(2) * reduced) return {true, n - 1, 2};
    return skladba;
}

const CMaterial* SnizenaCihla(const CMaterialList& materials, const CMaterial& brick)
{
    // The family members are searched in order, and the first wall brick with the reduced-type bit
    // and the same price variant is taken.
    for (const CMaterial& candidate : ClenoveRodiny(materials, brick)) {
        if (JeCislo(candidate.Skupina, kSkupinaCihly) && JeCislo(candidate.Typ, kTypBitSnizena) &&
            candidate.Varianta == brick.Varianta)
            return &candidate;
    }
    return nullptr;
}

SoklyVeSkladbe SoklyZdi(const std::vector<std::unique_ptr<CZedSokl>>& sokly, const CMaterialList& materials)
{
    SoklyVeSkladbe result;
    for (const auto& sokl : sokly) {
        // Sections that are null or have a null course count add nothing.
        if (!sokl || sokl->PocetSaru.IsNull()) continue;
        CCislo modul = sokl->VyskaModul;
        // A modular height of null or 0 on the section falls back to that of its brick, and to 0
        // when the brick is not found.
        if (modul.IsNull() || modul == CCislo(0)) {
            const CMaterial* brick = NajdiMaterialOtoceni(materials, sokl->ObjCislo, sokl->Otoceni);
            modul = brick ? brick->ModulVyska() : CCislo(0);
        }
        if (!modul.IsNull()) result.vyska = result.vyska + modul * sokl->PocetSaru;
        // A section that is neither a bottom one nor flagged as a top one adds its height but no
        // courses to either count.
        if (sokl->JeDolni())
            result.dolni += sokl->PocetSaru.RoundToInteger();
        else if ((sokl->Volby & kSoklHorni) != 0)
            result.horni += sokl->PocetSaru.RoundToInteger();
    }
    return result;
}

SkladbaZdi SlozeniZdi(const CCislo& height, const CMaterial& brick, const std::vector<std::unique_ptr<CZedSokl>>& sokly,
                      const CMaterialList& materials)
{
    SkladbaZdi skladba;
    skladba.zakladniVyska = brick.ModulVyska();
    if (const CMaterial* reduced = SnizenaCihla(materials, brick)) skladba.snizenaVyska = reduced->ModulVyska();
    skladba.sokly = SoklyZdi(sokly, materials);
    if (!height.IsNull())
        skladba.vrstvy = SlozeniVysky(height - skladba.sokly.vyska, skladba.zakladniVyska, skladba.snizenaVyska);
    return skladba;
}

std::string TextSkladby(const SkladbaZdi& skladba)
{
    // Example: 2 bottom courses, 8 base courses, 2 reduced and 1 top give "(D2)+(8+2n)+(H1)".
    std::string text = skladba.sokly.dolni > 0 ? "(D" + std::to_string(skladba.sokly.dolni) + ")+(" : "(";
    text += std::to_string(skladba.vrstvy.zakladni);
    if (skladba.vrstvy.snizene > 0) text += "+" + std::to_string(skladba.vrstvy.snizene) + "n";
    text += skladba.sokly.horni > 0 ? ")+(H" + std::to_string(skladba.sokly.horni) + ")" : ")";
    return text;
}

std::vector<std::string> NabidkaVysekZdi(const CCislo& height, const SkladbaZdi& skladba,
                                         const Separators& separators)
{
    std::vector<std::string> lines;
    const CCislo& course = skladba.zakladniVyska;
    const std::int64_t whole = course.IsNull() ? 0 : course.RoundToInteger();
    if (whole <= 0 || height.IsNull()) return lines;
    const CCislo& plinths = skladba.sokly.vyska;
    // Example: a height of 2600, no plinths and a course of 250 give n = 10 and s = 9, so k runs
    // from 12 down to 9. Each k adds one line, or three lines with a reduced brick.
    const std::int64_t n = (height - plinths).RoundToInteger() / whole;
    const std::int64_t s = n > 1 ? n - 1 : 1;
    // The numbers are formatted without a thousands separator.
    const Separators plain{separators.decimal, ""};
    const auto number = [&plain](const CCislo& value) {
        CCislo whole0 = value;
        whole0.SetScale(0, true);
        return whole0.Format(plain);
    };
    const auto height0 = [&](const CCislo& value) {
        CCislo whole0 = value;
        whole0.SetScale(0, true);
        return TextVysky(whole0, plain);
    };
    const CCislo& reduced = skladba.snizenaVyska;
    for (std::int64_t k = s + 3; k >= s; --k) {
        const CCislo kc(k);
        lines.push_back(height0(kc * course + plinths) + " ( " + std::to_string(k) + " vrstev základní výšky " +
                        number(course) + " mm )");
        if (reduced.IsNull()) continue;
        const CCislo k1(k - 1);
        lines.push_back(height0(k1 * course + reduced + plinths) + " ( " + std::to_string(k - 1) +
                        " zákl. výšky " + number(course) + " mm, 1 snížená výška " + number(reduced) + " mm )");
        lines.push_back(height0(k1 * course + CCislo(2) * reduced + plinths) + " ( " + std::to_string(k - 1) +
                        " zákl. výšky " + number(course) + " mm, 2 snížené výšky " + number(reduced) + " mm )");
    }
    return lines;
}

}  // namespace belvo
