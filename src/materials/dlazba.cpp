/*
 * Stores and calculates a paved or formwork area. The archive holds the sizes, group and picture,
 * then the openings, then the children, in a fixed order with no schema check. The calculation
 * counts the pieces the whole area needs, subtracts the pieces each removed area would take, adds
 * the rest to the proposal and then runs the children. DlazbaForm edits it.
 */
#include "materials/dlazba.h"

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "platform/report_failure.h"
#include "model/najdi_material.h"
#include "materials/element_support.h"
#include "materials/dlazba_form.h"
#include "proposal/item_operations.h"

namespace belvo {

namespace {
std::unique_ptr<CObject> NewDlazba() { return std::make_unique<CDlazba>(); }
}  // namespace

const CRuntimeClass CDlazba::classInfo{"CDlazba", 1, &NewDlazba, &CPrvek::classInfo};

CDlazba::CDlazba() { Nazev = "Dlažba"; }

CDlazba::CDlazba(int skupina, int obrazek) : CDlazba()
{
    Skupina = skupina;
    Obrazek = obrazek;
}

void CDlazba::Serialize(CArchive& ar)
{
    ar.Transfer(Nazev).Transfer(MaterialText).Transfer(ObjCislo).Transfer(Delka).Transfer(Sirka).Transfer(Plocha);
    ar.Transfer(Skupina).Transfer(Obrazek);
    SerializeOtvory(ar);
    SerializePrvky(ar);
}

CCislo CDlazba::PlochaKusu(const CMaterial& piece)
{
    // For example, a 300 × 300 mm piece covers 315 × 315 = 99225 mm².
    return (piece.Sirka + CCislo(kSpara)) * (piece.Delka + CCislo(kSpara));
}

CCislo CDlazba::KusuBezOtvoru(const CMaterial& piece) const
{
    // Rounded up: the quotient at one decimal, plus 0.99, the decimals dropped.
    CCislo pieces = NaDesetiny(Plocha, 1) / PlochaKusu(piece) + CCislo(99, 2);
    // For example, 1,000,000 mm² divided by 99225 mm² is about 10.08, plus 0.99 gives 11.07, and
    // dropping the decimals leaves 11. An exact 10.00 becomes 10.99 and stays 10.
    pieces.SetScale(0, false);
    return pieces;
}

void CDlazba::VypocetPolozek(CNavrh& navrh, const CMaterialList& materials, const std::string& label,
                             CalcContext& context)
{
    RunReporting(context.ui, "CDlazba::VypocetPolozek", "Chyba", [&] {
        const CMaterial* piece = NajdiMaterial(materials, ObjCislo);
        if (piece == nullptr) {
            HlasChybejiciMaterial(context.ui, MaterialText, ObjCislo);
        } else {
            CCislo pieces = KusuBezOtvoru(*piece);
            const CCislo face = PlochaKusu(*piece);
            // Each removed area becomes whole pieces on its own before it is subtracted, so every
            // opening is rounded separately.
            for (const CCislo& area : OdebranePlochy()) pieces -= NaDesetiny(area / face, 0);
            PridejPolozkuKladnou(navrh, label, *piece, pieces, CCislo(0), false);
        }
        ChildrenVypocetPolozek(navrh, materials, label, context);
    });
}

std::unique_ptr<FormModel> CDlazba::VytvorDialog(FormHost& host) { return std::make_unique<DlazbaForm>(*this, host); }

void CDlazba::KontrolaCeniku(std::vector<CChybiMaterial>& missing, const std::string& path,
                             const CMaterialList& materials, const Separators& separators) const
{
    KontrolaSOtvory(missing, path, ObjCislo, MaterialText, materials, separators);
}

}  // namespace belvo
