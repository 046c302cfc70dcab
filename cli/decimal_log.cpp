// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/decimal_log.h"

#include <cmath>
#include <limits>

namespace diplexer::cli {

double DecimalLog(double x) {
    if (std::isnan(x) || x < 0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (std::isinf(x)) {
        return x;
    }
    // x = m * 2^e exactly, with m in [sqrt(0.5), sqrt(2)).
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < 0.70710678118654752440) {
        m *= 2;
        e -= 1;
    }
    // ln(m) = 2 atanh(s) = 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1) / (m + 1),
    // |s| < 0.172: the terms up to s^27 leave less than 1e-20.
    const double s = (m - 1) / (m + 1);
    const double s2 = s * s;
    double series = 0;
    for (int k = 27; k >= 3; k -= 2) {
        series = (series + 1.0 / k) * s2;
    }
    const double lnM = 2 * s + 2 * s * series;
    // ln 2 split so that e * ln2High is exact for every exponent.
    constexpr double ln2High = 6.93147180369123816490e-01;
    constexpr double ln2Low = 1.90821492927058770002e-10;
    constexpr double log10e = 0.43429448190325182765;
    const double lnX = (e * ln2High) + (e * ln2Low + lnM);
    return lnX * log10e;
}

}  // namespace diplexer::cli
