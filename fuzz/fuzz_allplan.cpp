// Imports arbitrary bytes as an Allplan part list, once with the Czech and once with the English
// number separators, against a small price list that holds a beam, an insert and a panel with
// its type caption (the parts of the seed files). An import may succeed or end with a
// FileError; any other exception, a crash, a leak or a sanitizer report is a fault. What an
// import yields must be text: the group's name and description, every element's name and the
// unprocessed lines are valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "catalogue/material.h"
#include "catalogue/material_list.h"
#include "foundation/errors.h"
#include "import/allplan_csv.h"
#include "model/element.h"
#include "model/skupina.h"
#include "fuzz_support.h"

using namespace belvo;
using belvo::fuzz::Fault;

namespace {

CCislo N(const char* text) { return CCislo::Parse(text, Separators{}, CCislo::kPoint); }

void Add(CMaterialList& list, const std::string& objCislo, int skupina, int typ, const char* sirka, const char* delka,
         const char* vyska, const std::string& zavod = "Závod")
{
    auto record = std::make_unique<CMaterial>();
    record->ObjCislo = objCislo;
    record->Nazev = "Materiál " + objCislo;
    record->Zavod = zavod;
    record->Skupina = CCislo(skupina);
    record->Typ = CCislo(typ);
    record->Sirka = N(sirka);
    record->Delka = N(delka);
    record->Vyska = N(vyska);
    list.Append(std::move(record));
}

const CMaterialList& Materials()
{
    static const CMaterialList* const list = [] {
        auto* materials = new CMaterialList;
        Add(*materials, "N2000", 6, 0, "120", "2000", "250");
        Add(*materials, "V250", 7, 0, "500", "250", "200");
        Add(*materials, ".", -499, 3, "0", "0", "0", "KSP 25");
        Add(*materials, "K4200", 499, 3, "1200", "4200", "250");
        Add(*materials, "K3000", 499, 3, "1200", "3000", "250");
        return materials;
    }();
    return *list;
}

void ImportOnce(const std::string& bytes, const Separators& separators)
{
    std::istringstream in(bytes, std::ios::binary);
    AllplanImport result;
    try {
        result = ImportujAllplan(in, "strop", "/fuzz/strop.csv", Materials(), separators);
    } catch (const FileError&) {
        return;
    }
    if (!result.skupina) Fault("fuzz_allplan", "no group");
    if (!IsValidUtf8(result.skupina->Nazev) || !IsValidUtf8(result.skupina->Popis))
        Fault("fuzz_allplan", "the group's texts are no valid UTF-8");
    if (!IsValidUtf8(result.nezpracovane)) Fault("fuzz_allplan", "the unprocessed lines are no valid UTF-8");
    for (const auto& element : result.skupina->Prvky) {
        if (!element) Fault("fuzz_allplan", "a null element");
        if (!IsValidUtf8(element->Nazev)) Fault("fuzz_allplan", "an element's name is no valid UTF-8");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ImportOnce(bytes, Separators{",", " "});
    ImportOnce(bytes, Separators{".", ","});
    return 0;
}
