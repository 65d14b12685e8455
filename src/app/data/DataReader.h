#pragma once
// Typed, range-checked reads from the game data file. The first bad field throws a
// DataError whose text names the file, the field and what was expected.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class DataReader {
  public:
    DataReader(const nlohmann::json& node, std::string file, std::string path = {});

    [[nodiscard]] int Int(std::string_view key, int min, int max) const;
    [[nodiscard]] float Float(std::string_view key, float min, float max) const;
    [[nodiscard]] bool Bool(std::string_view key) const;
    [[nodiscard]] std::string String(std::string_view key, bool allowEmpty = false) const;
    /// A nested object.
    [[nodiscard]] DataReader Object(std::string_view key) const;
    /// A nested array with a size in [minSize, maxSize]; read elements with At().
    [[nodiscard]] DataReader Array(std::string_view key, std::size_t minSize,
                                   std::size_t maxSize) const;
    [[nodiscard]] std::size_t size() const { return node_->size(); }
    [[nodiscard]] DataReader At(std::size_t index) const;
    // Element reads for arrays of plain values.
    [[nodiscard]] int IntAt(std::size_t index, int min, int max) const;
    [[nodiscard]] float FloatAt(std::size_t index, float min, float max) const;
    [[nodiscard]] std::string StringAt(std::size_t index) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    /// The field is there and holds a text (for fields that take a number or a word).
    [[nodiscard]] bool IsString(std::string_view key) const;
    /// The full name of a field of this node, as errors give it ("enemySpawner.bands[2].name").
    [[nodiscard]] std::string PathOf(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view field, std::string_view expected) const;

  private:
    [[nodiscard]] const nlohmann::json& Field(std::string_view key,
                                              std::string_view expected) const;
    [[nodiscard]] int CheckInt(const nlohmann::json& v, const std::string& field, int min,
                               int max) const;
    [[nodiscard]] float CheckFloat(const nlohmann::json& v, const std::string& field, float min,
                                   float max) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

}  // namespace app
