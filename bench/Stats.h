/*
 * Times a piece of work and reduces samples to a median or a straight-line fit, with no state kept
 * between calls.
 */
#pragma once
// Small helpers for turning measured samples into figures.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

// Taken by value, so the sort leaves the caller's vector alone. For {4, 1, 3, 2} mid is 2 and the
// result is 0.5 * (2 + 3) = 2.5.
[[nodiscard]] inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : 0.5 * (v[mid - 1] + v[mid]);
}

/// Milliseconds that `work` takes, on the steady clock.
template <class Work>
[[nodiscard]] double TimeMs(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

/// Least-squares line y = a + b x, with its coefficient of determination.
struct LineFit {
    double a = 0.0;
    double b = 0.0;
    double r2 = 0.0;
};

// y must hold at least as many values as x, whose size drives both loops.
[[nodiscard]] inline LineFit FitLine(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sx += x[i];
        sy += y[i];
        sxx += x[i] * x[i];
        sxy += x[i] * y[i];
    }
    LineFit fit;
    // Zero when the x values are all equal, as no slope exists then.
    const double den = n * sxx - sx * sx;
    if (n < 2 || den == 0.0) return fit;
    fit.b = (n * sxy - sx * sy) / den;
    fit.a = (sy - fit.b * sx) / n;
    const double mean = sy / n;
    double ssTot = 0, ssRes = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double e = y[i] - (fit.a + fit.b * x[i]);
        ssRes += e * e;
        ssTot += (y[i] - mean) * (y[i] - mean);
    }
    // A constant y leaves ssTot at 0; the guard avoids dividing by it.
    fit.r2 = ssTot > 0 ? 1.0 - ssRes / ssTot : 1.0;
    return fit;
}

}  // namespace bench
