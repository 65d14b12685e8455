#pragma once
// A small chart drawn as inline SVG by our own code, so the report needs no script and no
// library from the net: numeric axes with round ticks, shaded bands, lines, dots, and a
// legend. Ranges follow the data unless fixed.
#include <optional>
#include <string>
#include <vector>

namespace app::simulate {

class SvgChart {
  public:
    SvgChart(std::string title, std::string xLabel, std::string yLabel);

    /// A shaded area between two curves (quartiles).
    void Band(const std::vector<double>& xs, const std::vector<double>& low,
              const std::vector<double>& high, const std::string& color);
    void Line(const std::vector<double>& xs, const std::vector<double>& ys,
              const std::string& color, const std::string& name, bool dashed = false);
    void Dots(const std::vector<double>& xs, const std::vector<double>& ys,
              const std::string& color, const std::string& name);
    /// A level line across the chart (a target), named in the legend.
    void Mark(double y, const std::string& color, const std::string& name);
    /// Names the y axis's whole numbers instead of numbering them (rows of a strip chart).
    void RowNames(std::vector<std::string> names);
    void FixY(double low, double high);
    void FixX(double low, double high);

    /// The SVG element; `id` tells this chart's clip area apart from other charts'.
    [[nodiscard]] std::string Render(int id) const;

  private:
    struct Series {
        enum class Kind { Band, Line, Dots, Mark } kind;
        std::vector<double> xs, ys, ys2;
        std::string color, name;
        bool dashed = false;
    };
    struct Range {
        double low = 0.0, high = 1.0;
    };
    [[nodiscard]] Range XRange() const;
    [[nodiscard]] Range YRange() const;

    std::string title_, xLabel_, yLabel_;
    std::vector<Series> series_;
    std::vector<std::string> rows_;
    std::optional<Range> fixedX_, fixedY_;
};

/// Text made safe inside HTML and SVG.
[[nodiscard]] std::string Escape(const std::string& text);
/// A number with at most `digits` decimals and no trailing zeros.
[[nodiscard]] std::string Number(double value, int digits = 1);

}  // namespace app::simulate
