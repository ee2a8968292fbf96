// The surroundings of a form in the benchmarks: a recording host over a price list of the size
// the maker's database produces.
#pragma once

#include <cstddef>

#include "bench_price_list.h"
#include "support/recording_form_host.h"

namespace belvo::bench {

// One host per process, its price list of `kLargeRecords` records made at the first call.
inline constexpr std::size_t kLargeRecords = 50000;

inline test::RecordingFormHost& LargeHost()
{
    static test::RecordingFormHost host = [] {
        test::RecordingFormHost made;
        made.materials = MakeLargePriceList(kLargeRecords);
        return made;
    }();
    return host;
}

}  // namespace belvo::bench
