// The narrowing of a form's material list as the user types: the records whose order number or
// name contains the typed text, compared as the price-list view's filter compares (lower case,
// without diacritic marks), so that "cihla 30" or "10130" finds the same records in both places.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace belvo {

class CMaterial;

class MaterialFilter {
public:
    // The records to narrow; the filter is cleared. They must outlive the filter or the next call.
    void SetRecords(const std::vector<const CMaterial*>& records);

    // Keeps the records whose order number or name contains `text`; the empty text keeps every
    // record. Typing one more letter only searches the records the shorter text kept, and the
    // folded texts are made once, at the first letter, so a list of 50 000 records narrows
    // without a pause.
    void SetFilter(std::string_view text);

    bool Active() const { return !m_filter.empty(); }
    // The records shown: their number, and the record (its index in the records given) at a place.
    std::size_t Count() const;
    std::size_t Record(std::size_t shown) const;
    // The place at which a record is shown; npos when the filter hides it.
    std::size_t PlaceOf(std::size_t record) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    const std::vector<const CMaterial*>* m_records = nullptr;
    std::vector<std::string> m_folded;     // per record: order number, '\n', name, folded; made lazily
    std::string m_filter;                  // folded
    std::vector<std::size_t> m_matching;   // records that contain the filter, in list order
};

}  // namespace belvo
