// Narrowing a material list as the user types: order number or name, folded as the price-list
// view folds, one more letter searching only what the shorter text kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/material.h"
#include "model/material_filter.h"

namespace belvo {
namespace {

class MaterialFilterTest : public ::testing::Test {
protected:
    MaterialFilterTest()
    {
        for (const auto& [objCislo, nazev] : std::vector<std::pair<std::string, std::string>>{
                 {"101300", "Cihla 30 P+D"}, {"101440", "Cihla 44 T P+D"}, {"103115", "Příčkovka 11,5"},
                 {"150002", "Dlažba Šárka"}, {"PRICKA-1", "Tvárnice"}}) {
            auto m = std::make_unique<CMaterial>();
            m->ObjCislo = objCislo;
            m->Nazev = nazev;
            owned.push_back(std::move(m));
            records.push_back(owned.back().get());
        }
        filter.SetRecords(records);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < filter.Count(); ++i) shown.push_back(records[filter.Record(i)]->ObjCislo);
        return shown;
    }

    std::vector<std::unique_ptr<CMaterial>> owned;
    std::vector<const CMaterial*> records;
    MaterialFilter filter;
};

TEST_F(MaterialFilterTest, NarrowsByOrderNumberOrNameIgnoringCaseAndMarks)
{
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"", {"101300", "101440", "103115", "150002", "PRICKA-1"}},
        {"1013", {"101300"}},
        {"cihla", {"101300", "101440"}},
        {"CIHLA 4", {"101440"}},
        {"pricK", {"103115", "PRICKA-1"}},
        {"šár", {"150002"}},
        {"sar", {"150002"}},
        {"tvarnice", {"PRICKA-1"}},
        {"nic takového", {}},
        // The line feed between the two texts is not a space: nothing spans them.
        {"101300 cihla", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        filter.SetFilter(c.typed);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(filter.Active(), std::string(c.typed) != "");
    }
}

TEST_F(MaterialFilterTest, LetterByLetterAndBackAgain)
{
    for (const char* typed : {"c", "ci", "cih", "ci", "", "1", "10", "101", "1014"}) filter.SetFilter(typed);
    EXPECT_EQ(Shown(), std::vector<std::string>{"101440"});
    // Places and records translate both ways; a hidden record has no place.
    EXPECT_EQ(filter.PlaceOf(1), 0u);
    EXPECT_EQ(filter.PlaceOf(0), MaterialFilter::npos);
    filter.SetFilter("");
    EXPECT_EQ(filter.PlaceOf(3), 3u);
    EXPECT_EQ(filter.PlaceOf(99), MaterialFilter::npos);
    // New records clear the filter.
    filter.SetFilter("cihla");
    filter.SetRecords(records);
    EXPECT_EQ(filter.Count(), records.size());
}

}  // namespace
}  // namespace belvo
