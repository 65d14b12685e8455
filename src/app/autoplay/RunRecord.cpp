/*
 * Converts finished runs to JSON and back, and appends them to a log with one run per line.
 * Samples are stored as bare number rows to keep the log small, so their meaning rests on
 * position: the writer and the reader must change together. The other fields go by name, and the
 * same keys appear in both directions.
 */
#include "app/autoplay/RunRecord.h"

#include <fstream>

namespace app::autoplay {

using nlohmann::json;

// The end time is in seconds: a score of 300 after 90 s gives 300 / 1.5 = 200. A run without an
// end time gives 0 instead of dividing by zero.
double RunRecord::ExpPerMinute() const {
    return endTime > 0.0 ? score / (endTime / 60.0) : 0.0;
}

// Adds up the counts over all kinds; an empty map gives 0.
std::int32_t Total(const std::map<std::string, std::int32_t>& counts) {
    std::int32_t n = 0;
    for (const auto& [kind, count] : counts) n += count;
    return n;
}

namespace {
json SampleJson(const Sample& s) {
    // Compact rows: time, level, score, health, giant, items, then the gap counts.
    json row = json::array({s.time, s.level, s.score, s.health, s.giant ? 1 : 0, s.items});
    // The gap counts come last, after the six fixed columns, where the reader expects them from
    // index kHead on.
    for (const std::uint16_t n : s.onScreen) row.push_back(n);
    return row;
}

Sample SampleFromJson(const json& row) {
    constexpr std::size_t kHead = 6;
    // The length must match exactly. The indexing below isn't bounds-checked by the library, and a
    // log written with another number of buckets would otherwise be misread.
    if (!row.is_array() || row.size() != kHead + kGapBuckets)
        throw json::type_error::create(302, "a sample row has the wrong length", &row);
    Sample s;
    s.time = row[0].get<float>();
    s.level = row[1].get<std::int32_t>();
    s.score = row[2].get<std::int32_t>();
    s.health = row[3].get<std::int32_t>();
    // Written as 1 or 0, so it is read as a number; asking for a bool would throw.
    s.giant = row[4].get<int>() != 0;
    s.items = row[5].get<std::uint16_t>();
    for (std::size_t i = 0; i < kGapBuckets; ++i) s.onScreen[i] = row[kHead + i].get<std::uint16_t>();
    return s;
}
}  // namespace

json ToJson(const RunRecord& r) {
    // Built first and then moved into the object, which avoids copying what can be a long list.
    json samples = json::array();
    for (const Sample& s : r.samples) samples.push_back(SampleJson(s));
    return {{"strategy", r.strategy},       {"data", r.data},
            {"seed", r.seed},               {"outcome", r.outcome},
            {"endTime", r.endTime},         {"endRealTime", r.endRealTime},
            {"mode", r.mode},               {"startLevel", r.startLevel},
            {"finalLevel", r.finalLevel},   {"score", r.score},
            {"rank", r.rank},               {"levelTimes", r.levelTimes},
            {"hitsByGap", r.hitsByGap},     {"deaths", r.deaths},
            {"revives", r.revives},         {"waves", r.waves},
            {"itemsMet", r.itemsMet},       {"itemsTaken", r.itemsTaken},
            {"offersShown", r.offersShown}, {"offersTaken", r.offersTaken},
            {"adsShown", r.adsShown},       {"samples", std::move(samples)}};
}

// Each key is required: at() throws when one is missing and get_to when its type doesn't fit, so a
// caller gets a whole record or an exception. Unknown extra keys are ignored.
RunRecord RunRecordFromJson(const json& j) {
    RunRecord r;
    j.at("strategy").get_to(r.strategy);
    j.at("data").get_to(r.data);
    j.at("seed").get_to(r.seed);
    j.at("outcome").get_to(r.outcome);
    j.at("endTime").get_to(r.endTime);
    j.at("endRealTime").get_to(r.endRealTime);
    j.at("mode").get_to(r.mode);
    j.at("startLevel").get_to(r.startLevel);
    j.at("finalLevel").get_to(r.finalLevel);
    j.at("score").get_to(r.score);
    j.at("rank").get_to(r.rank);
    j.at("levelTimes").get_to(r.levelTimes);
    j.at("hitsByGap").get_to(r.hitsByGap);
    j.at("deaths").get_to(r.deaths);
    j.at("revives").get_to(r.revives);
    j.at("waves").get_to(r.waves);
    j.at("itemsMet").get_to(r.itemsMet);
    j.at("itemsTaken").get_to(r.itemsTaken);
    j.at("offersShown").get_to(r.offersShown);
    j.at("offersTaken").get_to(r.offersTaken);
    j.at("adsShown").get_to(r.adsShown);
    for (const json& row : j.at("samples")) r.samples.push_back(SampleFromJson(row));
    return r;
}

bool AppendRunLog(const std::string& path, const std::vector<RunRecord>& records,
                  std::string& error) {
    // Append mode keeps earlier runs. The file is opened even for an empty list, so a bad path is
    // reported then too.
    std::ofstream out(path, std::ios::app);
    // dump() without an indent stays on one line and escapes line breaks inside strings, so each
    // line is one complete record.
    for (const RunRecord& r : records) out << ToJson(r).dump() << '\n';
    // Pushes buffered text out before the check, so a failed write shows in the stream's state.
    // Some lines may already be in the file when false is returned.
    out.flush();
    if (out) return true;
    error = "cannot write the autoplay log '" + path + "'";
    return false;
}

}  // namespace app::autoplay
