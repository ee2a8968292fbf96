/*
 * Computes the ceiling elements laid in bays: how many pieces one bay and all bays take, how the
 * inserts and Hurdis planks are stored, and which items their calculation adds. The form derives
 * PocetKusu through KusuNaPole and KusuCelkem, but VypocetPolozek only adds the stored PocetKusu
 * and does not redo the bay arithmetic. Both elements write their shared bay fields first and
 * their children last. Both also calculate their children when their own material is missing from
 * the price list.
 */
#include "materials/strop.h"

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "platform/report_failure.h"
#include "model/najdi_material.h"
#include "materials/element_support.h"
#include "materials/hurdis_form.h"
#include "materials/velto_form.h"
#include "proposal/item_operations.h"

namespace belvo {

namespace {
std::unique_ptr<CObject> NewVelto() { return std::make_unique<CVelto>(); }
std::unique_ptr<CObject> NewHurdis() { return std::make_unique<CHurdis>(); }

const CCislo kNula(0);
}  // namespace

// Pairs each class name with its factory and with CPrvek as its base.
const CRuntimeClass CVelto::classInfo{"CVelto", 1, &NewVelto, &CPrvek::classInfo};
const CRuntimeClass CHurdis::classInfo{"CHurdis", 1, &NewHurdis, &CPrvek::classInfo};

CCislo KusuNaPole(const CCislo& delka, const CMaterial& piece)
{
    const CCislo length = piece.ModulDelka();
    // A piece with no positive modular length gives 0 pieces, so the division below never runs on
    // zero or a negative length.
    if (!(length > kNula)) return kNula;
    CCislo pieces = NaDesetiny(delka, 1) / length;
    // Only a count with a fraction is raised before rounding. A whole count passes unchanged: 3000
    // mm over a 250 mm modular length gives 12.
    if (pieces.Fraction() != kNula) pieces = NaDesetiny(pieces + CCislo(49, 2), 0);
    return NaDesetiny(pieces, 0);
}

CCislo KusuCelkem(const CCislo& kusuNaPole, const CCislo& pocetPoli)
{
    return NaDesetiny(kusuNaPole * pocetPoli + CCislo(1, 1), 0);
}

void CStropniPole::SerializePole(CArchive& ar)
{
    // The order of these transfers is the stored layout shared by both elements. Reordering it
    // would misread elements stored before the change.
    ar.Transfer(Nazev).Transfer(MaterialText).Transfer(ObjCislo).Transfer(Delka).Transfer(PocetPoli).Transfer(PocetKusu);
}

void CStropniPole::KontrolaCeniku(std::vector<CChybiMaterial>& missing, const std::string& path,
                                  const CMaterialList& materials, const Separators& separators) const
{
    KontrolaMaterialu(missing, path, ObjCislo, MaterialText, materials, separators);
}

CVelto::CVelto() { Nazev = "Stropní vložky"; }

std::unique_ptr<FormModel> CVelto::VytvorDialog(FormHost& host) { return std::make_unique<VeltoForm>(*this, host); }

void CVelto::Serialize(CArchive& ar)
{
    SerializePole(ar);
    SerializePrvky(ar);
}

void CVelto::VypocetPolozek(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                            CalcContext& context)
{
    RunReporting(context.ui, "CVelto::VypocetPolozek", "Chyba", [&] {
        if (NajdiMaterial(materials, ObjCislo) != nullptr)
            PridejObjCislo(navrh, label, materials, ObjCislo, PocetKusu, kNula, false, context);
        else
            HlasChybejiciMaterial(context.ui, MaterialText, ObjCislo);
        // Runs for the children whether or not this element's own material was found.
        ChildrenVypocetPolozek(navrh, materials, label, context);
    });
}

CHurdis::CHurdis() { Nazev = "Stropní systém Hurdis"; }

std::unique_ptr<FormModel> CHurdis::VytvorDialog(FormHost& host) { return std::make_unique<HurdisForm>(*this, host); }

void CHurdis::Serialize(CArchive& ar)
{
    SerializePole(ar);
    // Patky sits between the shared bay fields and the children in the stored layout of a Hurdis
    // element.
    ar.Transfer(Patky);
    SerializePrvky(ar);
}

void CHurdis::VypocetPolozek(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                             CalcContext& context)
{
    RunReporting(context.ui, "CHurdis::VypocetPolozek", "Chyba", [&] {
        const CMaterial* plank = NajdiMaterial(materials, ObjCislo);
        if (plank == nullptr) {
            HlasChybejiciMaterial(context.ui, MaterialText, ObjCislo);
        } else {
            PridejPolozkuKladnou(navrh, label, *plank, PocetKusu, kNula, false);
            if (Patky == 1) {
                // The supports are the records that list the plank's family code. A plank
                // without a code has no supports: an empty family list would otherwise match
                // every record whose own list is empty.
                const CCislo family = plank->KodRodiny();
                if (!family.IsNull()) {
                    // Two supports per plank: 40 planks give 80 of each support record.
                    const CCislo supports = PocetKusu * CCislo(2);
                    // Records with the plank's own order number are skipped, so the plank is not
                    // added a second time as its own support.
                    for (const CMaterial& record : materials.InFamily(family))
                        if (record.ObjCislo != ObjCislo)
                            PridejPolozkuKladnou(navrh, label, record, supports, kNula, false);
                }
            }
        }
        ChildrenVypocetPolozek(navrh, materials, label, context);
    });
}

}  // namespace belvo
