/*
 * Stores and calculates bricks given as a number of pieces. Serialize reads the four first-course
 * and mortar fields only from schema 2 archives and zeroes them for older ones. The static helpers
 * turn a volume into whole pieces and back through the brick's module volume; the form uses them
 * too. VypocetPolozek adds the brick item for Kusu pieces, then, as the switches and the brick
 * ask, mortar or glue over the bricks' face, foundation mortar and perlite over the first course,
 * and finally the children's items.
 */
#include "materials/cihly.h"

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "platform/report_failure.h"
#include "model/najdi_material.h"
#include "materials/element_support.h"
#include "materials/cihly_form.h"
#include "proposal/item_operations.h"
#include "walls/wall_steps.h"

namespace belvo {

namespace {
// Factory kept in classInfo, so that loading an archive can create a CCihly before calling
// Serialize.
std::unique_ptr<CObject> NewCihly() { return std::make_unique<CCihly>(); }

const CCislo kNula(0);
const CCislo kJedna(1);
}  // namespace

// Schema 2 is written; archives of schema 1 still load through the branch in Serialize.
const CRuntimeClass CCihly::classInfo{"CCihly", VERSIONABLE_SCHEMA | 2, &NewCihly, &CPrvek::classInfo};

CCihly::CCihly() { Nazev = "Cihly"; }

void CCihly::Serialize(CArchive& ar)
{
    // Read before any transfer, since it decides whether the four newer fields are in the archive
    // at all.
    const std::uint32_t schema = ar.GetObjectSchema();
    // The order of these transfers is the file format: any change makes existing archives read
    // wrongly.
    ar.Transfer(Nazev).Transfer(MaterialText).Transfer(ObjCislo);
    ar.Transfer(Delka).Transfer(Vyska).Transfer(Sirka).Transfer(Plocha).Transfer(Objem).Transfer(Kusu);
    if (schema >= 2) {
        ar.Transfer(DelkaPrvnihoSaru).Transfer(PocetSaruSPerlitem).Transfer(ZakladaciMalta).Transfer(MaltaNeboLepidlo);
    } else {
        // A schema 1 archive has no first course, no perlite and neither switch, so it loads as if
        // none were asked for.
        DelkaPrvnihoSaru = kNula;
        PocetSaruSPerlitem = kNula;
        ZakladaciMalta = 0;
        MaltaNeboLepidlo = 0;
    }
    SerializePrvky(ar);
}

CCislo CCihly::ObjemModulu(const CMaterial& brick)
{
    return brick.ModulDelka() * brick.ModulSirka() * brick.ModulVyska();
}

CCislo CCihly::KusuObjemu(const CCislo& objem, const CCislo& objemModulu, const CCislo& current)
{
    if (objemModulu > kNula && objem > kNula) {
        // A remainder adds one piece, so any part of a module counts as a whole brick.
        CCislo kusu = objem / objemModulu;
        if (objem % objemModulu != kNula) kusu += kJedna;
        return kusu;
    }
    // Without a volume or a brick module the count typed before is kept, unless it is negative.
    return current > kNula ? current : kNula;
}

CCislo CCihly::ObjemKusu(const CCislo& kusu, const CCislo& objemModulu)
{
    if (kusu > kNula && objemModulu > kNula) return kusu * objemModulu;
    return kNula;
}

void CCihly::VypocetPolozek(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                            CalcContext& context)
{
    // The failures of this class are reported under the shaped bricks' operation name, as the
    // program always has.
    RunReporting(context.ui, "CTvarovky::VypocetPolozek", "Chyba", [&] {
        const CMaterial* brick = NajdiMaterial(materials, ObjCislo);
        if (brick == nullptr) {
            HlasChybejiciMaterial(context.ui, MaterialText, ObjCislo);
        } else {
            PridejPolozkuKladnou(navrh, label, *brick, Kusu, kNula, false);
            // A price variant of the brick gets mortar or glue even with the switch off; the area
            // is the bricks' modular face, module length × module height × pieces.
            if (MaltaNeboLepidlo == 1 || brick->VariantaKod > kNula)
                PridejMaltu(navrh, materials, label, context, *brick, brick->ModulDelka() * brick->ModulVyska() * Kusu,
                            kJedna);
            // The first course is no longer than the bricks laid in a row.
            CCislo prvniSar = brick->ModulDelka() * Kusu;
            // The smaller of the two lengths: with a module length of 250 and 10 bricks, the row
            // is 2500, so a first course given as 4000 is taken as 2500.
            if (!(prvniSar < DelkaPrvnihoSaru)) prvniSar = DelkaPrvnihoSaru;
            if (ZakladaciMalta == 1 && DelkaPrvnihoSaru > kNula)
                PridejZakladaciMaltu(navrh, materials, label, context, *brick, prvniSar, kJedna);
            // This runs with a first-course length of 0 too, unlike the foundation mortar above.
            if (PocetSaruSPerlitem > kNula)
                PridejPerlit(navrh, materials, label, context, *brick, prvniSar, PocetSaruSPerlitem, kJedna);
        }
        // The children are calculated even when this element's brick is missing from the price
        // list.
        ChildrenVypocetPolozek(navrh, materials, label, context);
    });
}

std::unique_ptr<FormModel> CCihly::VytvorDialog(FormHost& host) { return std::make_unique<CihlyForm>(*this, host); }

void CCihly::KontrolaCeniku(std::vector<CChybiMaterial>& missing, const std::string& path,
                            const CMaterialList& materials, const Separators& separators) const
{
    KontrolaMaterialu(missing, path, ObjCislo, MaterialText, materials, separators);
}

}  // namespace belvo
