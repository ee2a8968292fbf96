/*
 * Narrows a list of price-list records to those whose folded order number or name contains the
 * folded typed text. SetRecords points at the records and drops all cached state. SetFilter folds
 * the texts once per record list and keeps m_matching, the ascending indices of the matching
 * records. Count, Record and PlaceOf translate between shown places and record indices.
 */
#include "model/material_filter.h"

#include <algorithm>

#include "catalogue/material.h"
#include "catalogue/table_rows.h"

namespace belvo {

void MaterialFilter::SetRecords(const std::vector<const CMaterial*>& records)
{
    m_records = &records;
    m_folded.clear();
    m_filter.clear();
    m_matching.clear();
}

void MaterialFilter::SetFilter(std::string_view text)
{
    std::string filter = SearchFold(text);
    if (filter == m_filter || m_records == nullptr) return;
    if (filter.empty()) {
        m_filter.clear();
        m_matching.clear();
        return;
    }
    // A count that differs from the records' size rebuilds the folded texts, which also covers the
    // first letter after SetRecords cleared them.
    if (m_folded.size() != m_records->size()) {
        m_folded.clear();
        m_folded.reserve(m_records->size());
        // Folded one by one, as the price-list view folds its cells: nothing typed spans both.
        for (const CMaterial* record : *m_records)
            m_folded.push_back(SearchFold(record->ObjCislo) + "\n" + SearchFold(record->Nazev));
    }
    // A longer text that holds the shorter one matches only records the shorter one matched.
    const bool narrower = !m_filter.empty() && filter.find(m_filter) != std::string::npos;
    std::vector<std::size_t> candidates;
    // Reuses the previous matches: typing "cih" after "ci" searches only the records that "ci"
    // kept.
    if (narrower) {
        candidates = std::move(m_matching);
    } else {
        candidates.resize(m_records->size());
        for (std::size_t i = 0; i < candidates.size(); ++i) candidates[i] = i;
    }
    m_filter = std::move(filter);
    m_matching.clear();
    for (std::size_t record : candidates)
        if (m_folded[record].find(m_filter) != std::string::npos) m_matching.push_back(record);
}

std::size_t MaterialFilter::Count() const
{
    if (m_records == nullptr) return 0;
    return Active() ? m_matching.size() : m_records->size();
}

std::size_t MaterialFilter::Record(std::size_t shown) const { return Active() ? m_matching.at(shown) : shown; }

std::size_t MaterialFilter::PlaceOf(std::size_t record) const
{
    if (m_records == nullptr || record >= m_records->size()) return npos;
    if (!Active()) return record;
    // The binary search relies on m_matching staying ascending, since candidates are scanned in
    // ascending order.
    const auto found = std::lower_bound(m_matching.begin(), m_matching.end(), record);
    return found != m_matching.end() && *found == record ? static_cast<std::size_t>(found - m_matching.begin()) : npos;
}

}  // namespace belvo
