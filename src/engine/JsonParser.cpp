#include "engine/JsonParser.h"

#include <utility>
#include <vector>

namespace engine {

namespace {

using nlohmann::json;

// Builds the value as the library's own reader would, but stops at the depth limit and
// keeps the path to the value being read, for the error.
class Builder final : public nlohmann::json_sax<json> {
  public:
    explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& value) override { return Put(json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        open_.back().key = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        Refuse(Reason(e));
        return false;
    }

    JsonParser::Result Take() && {
        JsonParser::Result r;
        r.error = std::move(error_);
        r.where = std::move(where_);
        r.tooDeep = tooDeep_;
        if (r.error.empty()) r.value = std::move(root_);
        return r;
    }

  private:
    struct Level {
        json* node;
        std::string key;  // the member being read, in an object
    };

    // The library's texts start with "[json.exception.KIND.N] "; the rest is the reason.
    static std::string Reason(const nlohmann::detail::exception& e) {
        std::string text = e.what();
        if (const auto end = text.find("] "); text.starts_with("[json.exception.") &&
                                              end != std::string::npos)
            text.erase(0, end + 2);
        return text;
    }

    json* Slot() {
        if (open_.empty()) return &root_;
        json& parent = *open_.back().node;
        if (parent.is_array()) {
            parent.push_back(nullptr);
            return &parent.back();
        }
        return &parent[open_.back().key];
    }
    bool Put(json value) {
        *Slot() = std::move(value);
        return true;
    }
    bool Open(json container) {
        if (open_.size() >= maxDepth_) {
            Refuse("nesting deeper than " + std::to_string(maxDepth_) + " levels");
            tooDeep_ = true;
            return false;
        }
        json* slot = Slot();
        *slot = std::move(container);
        open_.push_back({slot, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // A name as JSON writes it without its quotes: no line breaks or other control bytes,
    // so that the path fits in a one-line message.
    static std::string Printable(const std::string& name) {
        const std::string quoted = json(name).dump();
        return quoted.substr(1, quoted.size() - 2);
    }

    // "a.b[2].c": the member or element each open level is reading.
    std::string Path() const {
        std::string path;
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const json& node = *open_[i].node;
            const bool inner = i + 1 < open_.size();  // the element is itself open
            if (node.is_array()) {
                const std::size_t index = node.size() - (inner ? 1 : 0);
                path += "[" + std::to_string(index) + "]";
            } else if (!open_[i].key.empty() || inner) {
                if (!path.empty()) path += '.';
                path += Printable(open_[i].key);
            }
        }
        return path;
    }
    void Refuse(std::string why) {
        if (!error_.empty()) return;
        error_ = std::move(why);
        where_ = Path();
    }

    std::size_t maxDepth_;
    json root_;
    std::vector<Level> open_;
    std::string error_;
    std::string where_;
    bool tooDeep_ = false;
};

}  // namespace

JsonParser::Result JsonParser::Parse(std::string_view text, std::size_t maxDepth) {
    Builder builder(maxDepth);
    const bool parsed = json::sax_parse(text.begin(), text.end(), &builder);
    JsonParser::Result r = std::move(builder).Take();
    if (!parsed && r.error.empty()) r.error = "not valid JSON";
    return r;
}

std::string DumpAsUtf8(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
