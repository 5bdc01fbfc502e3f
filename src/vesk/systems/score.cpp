// The leaderboard-service system.
#include "vesk/systems/score.hpp"

#include <array>

#include "engine/log.hpp"
#include "vesk/systems/utils.hpp"

namespace vesk {
namespace {

// Talks to an online leaderboard with GET requests whose path carries the operation and its
// values. Each operation looks up its board by name, builds a path and hands it to request with
// the code it needs: the public one for reading, the private one for adding, deleting and
// clearing. A name without a board ends the operation silently, with no request and no callback.
// Failed requests are printed here, and only a successful reply reaches the operation's own
// handler.
void printNetworkError(const std::string& response) {
    engine::print("Network error: " + response);
}

}  // namespace

std::vector<std::string> splitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Each round takes the piece before the next separator, and the rest follows after the loop.
    // "a||b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1) {
        pieces.emplace_back(text.substr(start, at - start));
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

void Score::addScoreboard(const std::string& name, const std::string& privateCode, const std::string& publicCode) {
    // Adding a name again replaces both of its codes.
    boards_[name] = {privateCode, publicCode};
}

const Score::Board* Score::board(const std::string& name) const {
    const auto it = boards_.find(name);
    // The pointer leads into the map, so use it at once and do not keep it: destroy empties the
    // map.
    return it == boards_.end() ? nullptr : &it->second;
}

void Score::request(const std::string& code, const std::string& path,
                    std::function<void(const std::string&)> onSuccess) {
    // The path is appended as it is, since its slashes must survive; callers encode each value
    // they put into it.
    web_.get(base_ + encodeSegment(code) + path, whileAlive([onSuccess = std::move(onSuccess)](const WebReply& r) {
                 if (r.isError) {
                     // The caller's callback is not told about a failure.
                     printNetworkError(r.response);
                 } else {
                     onSuccess(r.response);
                 }
             }));
}

void Score::getScores(const std::string& name, Callback callback, bool ascending, bool bySeconds, bool byDate,
                      const Value& first, const Value& second) {
    const Board* b = board(name);
    if (!b) return;
    std::string path = "/json";
    // The suffixes add up in this fixed order, so all three flags give "/json-seconds-date-asc".
    // Each range value that is not null then follows as a segment of its own.
    if (bySeconds) path += "-seconds";
    if (byDate) path += "-date";
    if (ascending) path += "-asc";
    for (const Value* range : {&first, &second}) {
        if (!range->is_null()) path += "/" + encodeValueSegment(*range);
    }
    request(b->publicCode, path, [callback = std::move(callback)](const std::string& text) {
        if (!callback) return;
        const Value reply = Utils::jsonDecode(text);
        const Value::json_pointer entry("/dreamlo/leaderboard/entry");
        // The entry's presence is checked first because at() throws on a missing path.
        callback(reply.is_object() && reply.contains(entry) ? reply.at(entry) : Value());
    });
}

void Score::getPlayerScore(const std::string& name, Callback callback, const std::string& player) {
    const Board* b = board(name);
    if (!b) return;
    request(b->publicCode, "/pipe-get/" + encodeSegment(player), [callback = std::move(callback)](std::string text) {
        if (!callback) return;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        // The order must match the order of the pieces in the reply, since fields are assigned by
        // position.
        static constexpr std::array<const char*, 6> kFields = {"player", "score", "seconds", "text", "date", "position"};
        Value record = Value::object();
        // Splitting an empty reply would give one empty piece and so a record with an empty
        // player; this check leaves the record empty instead.
        if (!text.empty()) {
            const auto pieces = splitKeepingEmpty(text, '|');
            for (std::size_t i = 0; i < kFields.size() && i < pieces.size(); ++i) record[kFields[i]] = pieces[i];
        }
        callback(record);
    });
}

void Score::newScore(const std::string& name, const std::string& player, double score, std::optional<double> seconds,
                     std::optional<std::string> text) {
    const Board* b = board(name);
    if (!b) return;
    // Segments are told apart by position, so missing seconds are sent as 0 and a missing text as
    // "-" rather than left out.
    const std::string path = "/add/" + encodeSegment(player) + "/" + encodeSegment(numberText(score)) + "/" +
                             encodeSegment(numberText(seconds.value_or(0))) + "/" + encodeSegment(text.value_or("-"));
    // Built now and captured by value, because it is printed only when the reply arrives, after
    // the arguments may be gone. It leaves out the board's codes.
    const std::string line = "Score of " + numberText(score) + " in " + (seconds ? numberText(*seconds) : "NIL") +
                             " seconds with the text '" + text.value_or("") + "' added for '" + player + "' on '" +
                             name + "'";
    request(b->privateCode, path, [line](const std::string&) { engine::print(line); });
}

void Score::deleteScore(const std::string& name, const std::string& player) {
    const Board* b = board(name);
    if (!b) return;
    const std::string line = "Scores deleted for '" + player + "' on '" + name + "'";
    request(b->privateCode, "/delete/" + encodeSegment(player), [line](const std::string&) { engine::print(line); });
}

void Score::clearScores(const std::string& name) {
    const Board* b = board(name);
    if (!b) return;
    const std::string line = "Scores cleared for '" + name + "'";
    request(b->privateCode, "/clear", [line](const std::string&) { engine::print(line); });
}

}  // namespace vesk
