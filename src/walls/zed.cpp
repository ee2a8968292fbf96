/*
 * Reads and writes a wall through its archive across five schemas. Fields added by a later schema
 * are read only from that schema on, and are given defaults when an older one is loaded. After
 * loading, a schema-4 wall's single plinth becomes the first plinth section. It also counts the
 * wall's corner ends, opens its form and builds its tree label. The catalogue check reports the
 * wall's own brick, then asks its openings, slants, plinth sections and children in turn, each
 * under the path "parent::Nazev".
 */
#include "walls/zed.h"

#include "model/najdi_material.h"
#include "walls/wall_texts.h"
#include "walls/zed_form.h"

namespace belvo {

namespace {

// The plinth of a schema-4 wall as a plinth section of its own.
std::unique_ptr<CZedSokl> SoklZeStareZdi(const CZed& wall)
{
    // Built only from the schema-4 fields, so the new section shows the plinth just as the old
    // wall stored it, with the number of courses taken from Sokl.
    auto section = std::make_unique<CZedSokl>();
    section->Nazev = "Sokl";
    section->PocetSaru = wall.Sokl;
    section->MaterialText = wall.SoklStaryText;
    section->ObjCislo = wall.SoklStaryObjCislo;
    section->SirkaModul = wall.SoklStarySirka;
    section->Otoceni = wall.SoklStaryOtoceni;
    section->VyskaModul = CCislo(0);
    section->Volby = kSoklVolbyPrevod;
    return section;
}
}  // namespace

// The low bits carry the current schema, 5. GetObjectSchema reports the schema a stored wall was
// written with, and each branch in Serialize tests it.
const CRuntimeClass CZed::classInfo{"CZed", VERSIONABLE_SCHEMA | 5, &CreateObject<CZed>, &CPrvek::classInfo};

CZed::CZed() { Nazev = "Zeď"; }

void CZed::Serialize(CArchive& ar)
{
    const std::uint32_t schema = ar.GetObjectSchema();
    ar.Transfer(Nazev).Transfer(Pocet).Transfer(Popis).Transfer(Sirka).Transfer(Delka).Transfer(Vyska);
    ar.Transfer(MaterialText).Transfer(ObjCislo).Transfer(Otoceni);
    ar.Transfer(Rohy).Transfer(VnitrniRohy).Transfer(TeplaMalta).Transfer(Omitka);
    if (schema >= 2) {
        ar.Transfer(Rohy135).Transfer(SarePerlit);
    } else {
        Rohy135 = CCislo(0);
        SarePerlit = CCislo(0);
    }
    // The base-course mortar flag came with schema 3; older walls load with it cleared.
    if (schema >= 3) ar.Transfer(ZaklMalta);
    else ZaklMalta = 0;
    if (schema >= 4) {
        ar.Transfer(Sokl).Transfer(SoklStarySirka).Transfer(SoklStaryText).Transfer(SoklStaryObjCislo);
        ar.Transfer(SoklStaryOtoceni).Transfer(Skladba);
    } else {
        Sokl = CCislo(0);
        SoklStarySirka = CCislo();
        SoklStaryText.clear();
        SoklStaryObjCislo.clear();
        SoklStaryOtoceni = CCislo();
        Skladba.clear();
    }
    // The plinth sections exist only from schema 5. The lists must keep this order, sections then
    // openings then slants then children, for reading and writing to agree.
    if (schema >= 5) ar.SerializeList(Sokly);
    ar.SerializeList(Okna);
    ar.SerializeList(Zkoseni);
    SerializePrvky(ar);

    // A schema-4 wall had one plinth of its own and counted its perlite courses from the foot
    // of the wall; it becomes the first plinth section, and the perlite courses are counted
    // above it. The old fields stay as they were and are written back unchanged.
    if (ar.IsLoading() && schema == 4 && Sokl > CCislo(0)) {
        Sokly.insert(Sokly.begin(), SoklZeStareZdi(*this));
        // For example, Sokl 2 and SarePerlit 5 give 3 courses above the new section; SarePerlit 1
        // would give -1, which is clamped to 0.
        const CCislo above = SarePerlit - Sokl;
        SarePerlit = above > CCislo(0) ? above : CCislo(0);
    }
}

int CZed::PocetRohu() const
{
    // Only a value of exactly one bit counts as one corner. Any other non-zero value, such as 3
    // with both ends set, gives 2.
    if (Rohy == 0) return 0;
    if (Rohy == kRohPrvni || Rohy == kRohDruhy) return 1;
    return 2;
}

std::unique_ptr<FormModel> CZed::VytvorDialog(FormHost& host) { return std::make_unique<ZedForm>(*this, host); }

std::string CZed::TreeLabel(const Separators& separators) const
{
    // The count is shown only for more than one wall: Nazev "Zeď" with Pocet 3 reads "Zeď, 3".
    if (Pocet > CCislo(1)) return Nazev + ", " + Pocet.Format(separators);
    return Nazev;
}

void CZed::KontrolaCeniku(std::vector<CChybiMaterial>& missing, const std::string& path,
                          const CMaterialList& materials, const Separators& separators) const
{
    // For example, path "Stavba" gives "Stavba::Zeď", and the openings, slants, sections and
    // children report under that.
    const std::string ownPath = path + "::" + Nazev;
    // The brick is looked up by catalogue number and rotation together. A miss is listed with its
    // text and thickness, so the report shows which size was meant.
    if (!NajdiMaterialOtoceni(materials, ObjCislo, Otoceni))
        missing.push_back({Nazev, ObjCislo, MaterialTextSeSirkou(MaterialText, Otoceni, Sirka, separators), ownPath});
    for (const auto& opening : Okna) opening->KontrolaCeniku(missing, ownPath, materials, separators);
    for (const auto& slant : Zkoseni) slant->KontrolaCeniku(missing, ownPath, materials, separators);
    for (const auto& section : Sokly) section->KontrolaCeniku(missing, ownPath, materials, separators);
    ChildrenKontrolaCeniku(missing, ownPath, materials, separators);
}

}  // namespace belvo
