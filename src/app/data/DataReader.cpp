/*
 * Wraps one node of a parsed JSON document with the file name and the node's path, so that a bad
 * value can be reported by its full name. Object, Array and At step down to child readers; the
 * typed reads fetch a value through Field or by index, check its type and, for numbers, its range,
 * and return a copy. A mismatch ends in Fail, which throws. Readers keep a pointer to their node,
 * so the document must outlive them and stay unchanged.
 */
#include "app/data/DataReader.h"

#include <cmath>
#include <sstream>

namespace app {

namespace {
std::string Shown(const nlohmann::json& v) {
    // Capped at 40 bytes plus "..." so that a large object in the wrong place doesn't flood the
    // message.
    std::string text = v.dump();
    constexpr std::size_t kMaxShown = 40;
    return text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
}

std::string Range(auto min, auto max) {
    std::ostringstream s;
    s << "from " << min << " to " << max;
    return s.str();
}
}  // namespace

DataReader::DataReader(const nlohmann::json& node, std::string file, std::string path)
    : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

// Puts no dot at the start of a top-level name and none before an index: "spawner", then "[2]",
// then "x" gives "spawner[2].x".
std::string DataReader::PathOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    if (!key.empty() && key.front() == '[') return path_ + std::string(key);
    return path_ + "." + std::string(key);
}

void DataReader::Fail(std::string_view field, std::string_view expected) const {
    throw DataError(file_ + ": field '" + std::string(field) + "': expected " +
                    std::string(expected));
}

// False for a node that is not an object, and true for a key whose value is null.
bool DataReader::Has(std::string_view key) const {
    return node_->is_object() && node_->contains(key);
}

bool DataReader::IsString(std::string_view key) const {
    return Has(key) && node_->at(std::string(key)).is_string();
}

const nlohmann::json& DataReader::Field(std::string_view key, std::string_view expected) const {
    // Checked before the lookup so that a missing key gives a DataError with the field's name
    // instead of the JSON library's own exception.
    if (!node_->is_object() || !node_->contains(key))
        Fail(PathOf(key), std::string(expected) + ", but it is missing");
    return node_->at(std::string(key));
}

int DataReader::CheckInt(const nlohmann::json& v, const std::string& field, int min,
                         int max) const {
    // A value written as 3.0 is stored as a floating-point number and is refused, even though it
    // is whole.
    if (!v.is_number_integer()) Fail(field, "an integer " + Range(min, max) + ", got " + Shown(v));
    // Above the signed range a value would wrap if read as signed.
    const bool huge = v.is_number_unsigned() &&
                      (max < 0 || v.get<unsigned long long>() > static_cast<unsigned long long>(max));
    // An unsigned 18446744073709551615 would turn into -1 here and could pass a range that allows
    // negatives; `huge` was worked out from the unsigned value, so it is still refused.
    const auto value = v.get<long long>();
    if (huge || value < min || value > max)
        Fail(field, "an integer " + Range(min, max) + ", got " + Shown(v));
    return static_cast<int>(value);
}

float DataReader::CheckFloat(const nlohmann::json& v, const std::string& field, float min,
                             float max) const {
    if (!v.is_number()) Fail(field, "a number " + Range(min, max) + ", got " + Shown(v));
    const double value = v.get<double>();
    // Compared as double, before narrowing, so that a number too large for a float is refused
    // rather than converted.
    if (!std::isfinite(value) || value < min || value > max)
        Fail(field, "a number " + Range(min, max) + ", got " + Shown(v));
    return static_cast<float>(value);
}

int DataReader::Int(std::string_view key, int min, int max) const {
    return CheckInt(Field(key, "an integer " + Range(min, max)), PathOf(key), min, max);
}

float DataReader::Float(std::string_view key, float min, float max) const {
    return CheckFloat(Field(key, "a number " + Range(min, max)), PathOf(key), min, max);
}

bool DataReader::Bool(std::string_view key) const {
    const auto& v = Field(key, "true or false");
    if (!v.is_boolean()) Fail(PathOf(key), "true or false, got " + Shown(v));
    return v.get<bool>();
}

std::string DataReader::String(std::string_view key, bool allowEmpty) const {
    const auto& v = Field(key, "a text");
    if (!v.is_string() || (!allowEmpty && v.get<std::string>().empty()))
        Fail(PathOf(key),
             std::string(allowEmpty ? "a text" : "a non-empty text") + ", got " + Shown(v));
    return v.get<std::string>();
}

DataReader DataReader::Object(std::string_view key) const {
    const auto& v = Field(key, "an object");
    if (!v.is_object()) Fail(PathOf(key), "an object, got " + Shown(v));
    return {v, file_, PathOf(key)};
}

DataReader DataReader::Array(std::string_view key, std::size_t minSize, std::size_t maxSize) const {
    const std::string sizes = minSize == maxSize ? std::to_string(minSize) + " entries"
                                                 : Range(minSize, maxSize) + " entries";
    const auto& v = Field(key, "a list of " + sizes);
    if (!v.is_array() || v.size() < minSize || v.size() > maxSize)
        Fail(PathOf(key), "a list of " + sizes + ", got " +
                              (v.is_array() ? std::to_string(v.size()) + " entries" : Shown(v)));
    return {v, file_, PathOf(key)};
}

// Keep `index` below size(): past the end, the JSON library throws its own exception, not a
// DataError.
DataReader DataReader::At(std::size_t index) const {
    return {node_->at(index), file_, PathOf("[" + std::to_string(index) + "]")};
}

int DataReader::IntAt(std::size_t index, int min, int max) const {
    return CheckInt(node_->at(index), PathOf("[" + std::to_string(index) + "]"), min, max);
}

float DataReader::FloatAt(std::size_t index, float min, float max) const {
    return CheckFloat(node_->at(index), PathOf("[" + std::to_string(index) + "]"), min, max);
}

std::string DataReader::StringAt(std::size_t index) const {
    const auto& v = node_->at(index);
    const std::string field = PathOf("[" + std::to_string(index) + "]");
    if (!v.is_string() || v.get<std::string>().empty())
        Fail(field, "a non-empty text, got " + Shown(v));
    return v.get<std::string>();
}

}  // namespace app
