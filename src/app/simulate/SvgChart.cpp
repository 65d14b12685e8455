/*
 * Collects data series and turns them into one SVG string. The adding calls only copy their input
 * into a list; nothing is computed until Render, which settles both axis ranges over the whole
 * list, builds a value-to-pixel scale from each, and then writes grid, frame, clipped data and
 * legend. Series order does not affect the axes, but a later series is painted over an earlier
 * one. The coordinate vectors of a band, line or dot series must be equally long, because the
 * drawing loops run on the length of xs.
 */
#include "app/simulate/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace app::simulate {

namespace {
constexpr double kWidth = 720.0;
constexpr double kLeft = 64.0, kRight = 20.0, kTop = 40.0, kBottom = 48.0;  // margins
constexpr double kPlotW = kWidth - kLeft - kRight, kPlotH = 300.0;
constexpr double kLegendRow = 18.0, kLegendColumn = (kWidth - kLeft) / 2.0;
constexpr int kTargetTicks = 6;
constexpr double kDotRadius = 3.0;

/// A round step near span / count: 1, 2 or 5 times a power of ten.
double TickStep(double span, int count) {
    // A span of 14 over 6 ticks gives raw 2.33 and power 1, so 1 and 2 are too small and the step
    // is 5. The span must be above zero, since the logarithm is not finite otherwise.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    // Reached when raw is more than five powers: 0.07 has power 0.01, even 0.05 is too small, and
    // the step becomes 0.1.
    return 10.0 * power;
}

// Linear map from a value to a pixel. The pixel ends may run backwards, which is how y grows
// upward on a downward SVG axis: low lands on 340 and high on 40. Low and high must differ, or the
// division has no usable result.
struct Scale {
    double low, high;
    double from, to;  // pixels
    [[nodiscard]] double operator()(double v) const {
        return from + (v - low) / (high - low) * (to - from);
    }
};
}  // namespace

// Works on one input character at a time, so the ampersands it writes are not escaped again.
// Apostrophes pass through unchanged; inside an attribute the result needs double quotes around
// it.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Prints a fixed number of decimals and trims afterwards: at two digits, 2.5 goes from 2.50 back
// to 2.5, and 3 from 3.00 to 3. Infinities and NaN become a dash.
std::string Number(double value, int digits) {
    if (!std::isfinite(value)) return "-";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string s = buffer;
    // Zeros may be dropped only behind a decimal point; with digits at 0, a plain 100 would
    // otherwise shrink to 1.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.001 at two digits prints as -0.00 and is trimmed to -0, so the
    // sign is removed here.
    return s == "-0" ? "0" : s;
}

SvgChart::SvgChart(std::string title, std::string xLabel, std::string yLabel)
    : title_(std::move(title)), xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

void SvgChart::Band(const std::vector<double>& xs, const std::vector<double>& low,
                    const std::vector<double>& high, const std::string& color) {
    // The lower curve goes into ys and the upper into ys2; the empty name keeps the band out of
    // the legend.
    series_.push_back({Series::Kind::Band, xs, low, high, color, {}, false});
}

void SvgChart::Line(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::string& color, const std::string& name, bool dashed) {
    series_.push_back({Series::Kind::Line, xs, ys, {}, color, name, dashed});
}

void SvgChart::Dots(const std::vector<double>& xs, const std::vector<double>& ys,
                    const std::string& color, const std::string& name) {
    series_.push_back({Series::Kind::Dots, xs, ys, {}, color, name, false});
}

void SvgChart::Mark(double y, const std::string& color, const std::string& name) {
    // Without xs a mark leaves the x range alone, but its level counts for the y range, so an
    // unfixed axis reaches up to it.
    series_.push_back({Series::Kind::Mark, {}, {y}, {}, color, name, true});
}

void SvgChart::RowNames(std::vector<std::string> names) {
    rows_ = std::move(names);
}

void SvgChart::FixY(double low, double high) {
    fixedY_ = Range{low, high};
}

void SvgChart::FixX(double low, double high) {
    fixedX_ = Range{low, high};
}

SvgChart::Range SvgChart::XRange() const {
    if (fixedX_) return *fixedX_;
    // Starts inverted so that the first point sets both ends; if no series has an x, low stays
    // above high and 0 to 1 is used.
    Range r{std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest()};
    for (const Series& s : series_)
        for (const double x : s.xs) {
            r.low = std::min(r.low, x);
            r.high = std::max(r.high, x);
        }
    if (r.low > r.high) return {0.0, 1.0};
    // A single x value would give a zero span, which neither Scale nor TickStep can take: a lone 5
    // becomes 5 to 6.
    if (r.high - r.low < 1e-9) r.high = r.low + 1.0;
    return r;
}

SvgChart::Range SvgChart::YRange() const {
    if (fixedY_) return *fixedY_;
    // Half a unit of room on both sides centres each row in its strip: three rows give -0.5 to
    // 2.5, so each gets 100 of the 300 pixels, with row 0 at the bottom.
    if (!rows_.empty()) return {-0.5, double(rows_.size()) - 0.5};
    // The low end is held at zero and only the high end follows the data.
    Range r{0.0, std::numeric_limits<double>::lowest()};
    for (const Series& s : series_) {
        for (const double y : s.ys) r.high = std::max(r.high, y);
        for (const double y : s.ys2) r.high = std::max(r.high, y);
    }
    if (r.high <= r.low) r.high = r.low + 1.0;
    // Headroom keeps the highest point off the frame: a maximum of 200 gives an axis up to 210. A
    // fixed range returns earlier and gets none.
    r.high += (r.high - r.low) * 0.05;
    return r;
}

std::string SvgChart::Render(int id) const {
    const Range xr = XRange(), yr = YRange();
    const Scale x{xr.low, xr.high, kLeft, kLeft + kPlotW};
    const Scale y{yr.low, yr.high, kTop + kPlotH, kTop};
    std::size_t named = 0;
    for (const Series& s : series_) named += s.name.empty() ? 0 : 1;
    const double legendTop = kTop + kPlotH + kBottom;
    // Rounds up to whole legend rows: three named series need two rows, so the height is 388 + 36
    // + 8 = 432.
    const double height = legendTop + kLegendRow * double((named + 1) / 2) + 8.0;
    std::ostringstream o;
    o << "<svg class=\"chart\" viewBox=\"0 0 " << kWidth << ' ' << height
      << "\" xmlns=\"http://www.w3.org/2000/svg\" role=\"img\">\n"
      << "<title>" << Escape(title_) << "</title>\n"
      << "<text x=\"" << kLeft << "\" y=\"22\" class=\"ct\">" << Escape(title_) << "</text>\n";
    // Grid and ticks.
    const double xs = TickStep(xr.high - xr.low, kTargetTicks);
    // Begins at the first multiple of the step inside the range: 3 to 17 with step 5 gives 5, 10
    // and 15. The small tolerance keeps a last tick that repeated adding has pushed just past the
    // end.
    for (double v = std::ceil(xr.low / xs) * xs; v <= xr.high + 1e-9; v += xs)
        o << "<line class=\"grid\" x1=\"" << x(v) << "\" y1=\"" << kTop << "\" x2=\"" << x(v)
          << "\" y2=\"" << kTop + kPlotH << "\"/><text class=\"tick\" x=\"" << x(v) << "\" y=\""
          << kTop + kPlotH + 16 << "\" text-anchor=\"middle\">" << Number(v, 2) << "</text>\n";
    if (rows_.empty()) {
        const double ys = TickStep(yr.high - yr.low, kTargetTicks);
        for (double v = std::ceil(yr.low / ys) * ys; v <= yr.high + 1e-9; v += ys)
            o << "<line class=\"grid\" x1=\"" << kLeft << "\" y1=\"" << y(v) << "\" x2=\""
              << kLeft + kPlotW << "\" y2=\"" << y(v) << "\"/><text class=\"tick\" x=\""
              << kLeft - 6 << "\" y=\"" << y(v) + 4 << "\" text-anchor=\"end\">" << Number(v, 2)
              << "</text>\n";
    } else {
        // Row names stand inside the plot, a little above the centre line of their row, and no
        // horizontal grid lines are drawn.
        for (std::size_t i = 0; i < rows_.size(); ++i)
            o << "<text class=\"tick\" x=\"" << kLeft + 4 << "\" y=\"" << y(double(i)) - 10
              << "\">" << Escape(rows_[i]) << "</text>\n";
    }
    o << "<rect class=\"frame\" x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kPlotW
      << "\" height=\"" << kPlotH << "\"/>\n"
      << "<text class=\"axis\" x=\"" << kLeft + kPlotW / 2 << "\" y=\"" << kTop + kPlotH + 36
      << "\" text-anchor=\"middle\">" << Escape(xLabel_) << "</text>\n"
      << "<text class=\"axis\" transform=\"translate(16 " << kTop + kPlotH / 2
      << ") rotate(-90)\" text-anchor=\"middle\">" << Escape(yLabel_) << "</text>\n";
    // Data, clipped to the plot.
    o << "<clipPath id=\"c" << id << "\"><rect x=\"" << kLeft << "\" y=\"" << kTop << "\" width=\"" << kPlotW
      << "\" height=\"" << kPlotH << "\"/></clipPath><g clip-path=\"url(#c" << id << ")\">\n";
    for (const Series& s : series_) {
        if (s.kind == Series::Kind::Band) {
            o << "<polygon fill=\"" << s.color << "\" fill-opacity=\"0.18\" points=\"";
            for (std::size_t i = 0; i < s.xs.size(); ++i) o << x(s.xs[i]) << ',' << y(s.ys[i]) << ' ';
            // Walks back along the upper curve so the polygon closes without crossing itself. The
            // index is unsigned, so it is tested before it is lowered and the loop ends cleanly at
            // 0.
            for (std::size_t i = s.xs.size(); i-- > 0;) o << x(s.xs[i]) << ',' << y(s.ys2[i]) << ' ';
            o << "\"/>\n";
        } else if (s.kind == Series::Kind::Line) {
            o << "<polyline fill=\"none\" stroke=\"" << s.color << "\" stroke-width=\"2.2\""
              << (s.dashed ? " stroke-dasharray=\"6 4\"" : "") << " points=\"";
            for (std::size_t i = 0; i < s.xs.size(); ++i) o << x(s.xs[i]) << ',' << y(s.ys[i]) << ' ';
            o << "\"/>\n";
        } else if (s.kind == Series::Kind::Dots) {
            for (std::size_t i = 0; i < s.xs.size(); ++i)
                o << "<circle cx=\"" << x(s.xs[i]) << "\" cy=\"" << y(s.ys[i]) << "\" r=\""
                  << kDotRadius << "\" fill=\"" << s.color << "\" fill-opacity=\"0.65\"/>";
            o << '\n';
        } else {
            o << "<line x1=\"" << kLeft << "\" x2=\"" << kLeft + kPlotW << "\" y1=\"" << y(s.ys[0])
              << "\" y2=\"" << y(s.ys[0]) << "\" stroke=\"" << s.color
              << "\" stroke-width=\"1.5\" stroke-dasharray=\"3 3\"/>\n";
        }
    }
    o << "</g>\n";
    // Legend under the plot, two named series to a row.
    std::size_t entry = 0;
    for (const Series& s : series_) {
        // Unnamed series must not advance entry, or the legend would have gaps and outgrow the
        // height computed from the named ones.
        if (s.name.empty()) continue;
        // Entries fill left to right, then down: the third has index 2 and lands in the left
        // column of the second row, at 64, 406.
        const double lx = kLeft + kLegendColumn * double(entry % 2);
        const double ly = legendTop + kLegendRow * double(entry / 2);
        ++entry;
        o << "<line x1=\"" << lx << "\" x2=\"" << lx + 22 << "\" y1=\"" << ly << "\" y2=\"" << ly
          << "\" stroke=\"" << s.color << "\" stroke-width=\"" << (s.kind == Series::Kind::Dots ? 7 : 2.5)
          << "\"" << (s.dashed ? " stroke-dasharray=\"5 3\"" : "") << "/><text class=\"legend\" x=\""
          << lx + 28 << "\" y=\"" << ly + 4 << "\">" << Escape(s.name) << "</text>\n";
    }
    o << "</svg>\n";
    return o.str();
}

}  // namespace app::simulate
