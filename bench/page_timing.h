#pragma once

#include "bench/goals.h"
#include "store/page_query.h"

namespace velquin::bench {

/// How many times longer the slowest of the first, middle and last page takes in the large list.
/// The two functions show a page of their list, and return its PageQuery as recounted.
template <class ReadSmall, class ReadLarge>
double pageTimeRatio(int pageSize, ReadSmall readSmall, ReadLarge readLarge) {
    const store::PageQuery small = readSmall(store::PageQuery{pageSize});
    const store::PageQuery large = readLarge(store::PageQuery{pageSize});
    double worst = 0;
    for (const int halves : {0, 1, 2}) {
        const auto place = [halves](store::PageQuery all) {
            return all.at(all.pageCount() * halves / 2);
        };
        Timings inSmall;
        Timings inLarge;
        for (int run = 0; run < 200; ++run) {
            inSmall.measure([&] { readSmall(place(small)); });
            inLarge.measure([&] { readLarge(place(large)); });
        }
        worst = std::max(worst, inLarge.median() / inSmall.median());
    }
    return worst;
}

} // namespace velquin::bench
