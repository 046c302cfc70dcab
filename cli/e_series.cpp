// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/e_series.h"

#include <array>
#include <cmath>

namespace diplexer::cli {

namespace {

// IEC 60063. E24 and the series below it have two figures, from E48 on three;
// eight E24 values (2.7 to 4.7 and 8.2) and E192's 9.20 differ from the
// rounded powers of ten.
constexpr std::uint16_t kE6[] = {10, 15, 22, 33, 47, 68};
constexpr std::uint16_t kE12[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::uint16_t kE24[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::uint16_t kE48[] = {100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                  178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                  316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                  562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::uint16_t kE96[] = {
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::uint16_t kE192[] = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

constexpr ESeries kSeries[] = {
    {"E6", kE6, 10},    {"E12", kE12, 10},  {"E24", kE24, 10},
    {"E48", kE48, 100}, {"E96", kE96, 100}, {"E192", kE192, 100},
};

// Powers of ten that are exact in double precision.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Values handled: their neighbours' exponents stay within the table above.
constexpr double kLowest = 1e-15;
constexpr double kHighest = 1e15;

// The entry times 10^exponent / scale, with one rounding.
double StandardValue(const ESeries& series, std::size_t index, int decade) {
    const int exponent = decade - (series.scale == 10 ? 1 : 2);
    const double entry = series.table[index];
    return exponent >= 0 ? entry * kPowersOfTen[exponent] : entry / kPowersOfTen[-exponent];
}

}  // namespace

std::span<const ESeries> AllSeries() {
    return kSeries;
}

const ESeries* FindSeries(std::string_view name) {
    for (const ESeries& series : kSeries) {
        if (series.name == name) {
            return &series;
        }
    }
    return nullptr;
}

double NearestStandard(const ESeries& series, double value) {
    if (!(value >= kLowest && value <= kHighest)) {
        return 0;
    }
    // The decade of `value`, give or take one; the neighbours lie in the
    // decades around it.
    const int decade = int(std::floor(std::log10(value)));
    double below = 0;  // the largest standard value not above `value`
    double above = 0;  // the smallest standard value above it
    for (int d = decade - 1; d <= decade + 1; ++d) {
        for (std::size_t i = 0; i < series.table.size(); ++i) {
            const double candidate = StandardValue(series, i, d);
            if (candidate <= value) {
                below = candidate > below ? candidate : below;
            } else if (above == 0 || candidate < above) {
                above = candidate;
            }
        }
    }
    if (below == value || above == 0) {
        return below;
    }
    if (below == 0) {
        return above;
    }
    return value * value > below * above ? above : below;
}

}  // namespace diplexer::cli
