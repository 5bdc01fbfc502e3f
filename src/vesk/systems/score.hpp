// The optional leaderboard-service system `score`: scores of named boards on an online leaderboard
// service, over HTTPS. Every request is a GET of the base address, a board's code and a path; the codes
// come from the caller (`addScoreboard`) and are never stored elsewhere or printed.
#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "vesk/systems/web_request.hpp"

namespace vesk {

class Score : public WebService {
public:
    using Callback = std::function<void(const Value&)>;
    static constexpr char kDefaultBaseAddress[] = "https://www.dreamlo.com/lb/";

    Score() : WebService("score") {}
    void setBaseAddress(const std::string& address) { base_ = address; }  // ends in "/lb/"

    void addScoreboard(const std::string& name, const std::string& privateCode, const std::string& publicCode);
    // The board's entries (the reply's dreamlo.leaderboard.entry; null when the reply has none).
    void getScores(const std::string& name, Callback callback, bool ascending = false, bool bySeconds = false,
                   bool byDate = false, const Value& first = nullptr, const Value& second = nullptr);
    // {player, score, seconds, text, date, position} from the pipe reply; pieces it lacks stay absent.
    void getPlayerScore(const std::string& name, Callback callback, const std::string& player);
    void newScore(const std::string& name, const std::string& player, double score,
                  std::optional<double> seconds = std::nullopt, std::optional<std::string> text = std::nullopt);
    void deleteScore(const std::string& name, const std::string& player);
    void clearScores(const std::string& name);
    void destroy() override { boards_.clear(); }

private:
    struct Board {
        std::string privateCode, publicCode;
    };
    const Board* board(const std::string& name) const;
    void request(const std::string& code, const std::string& path, std::function<void(const std::string&)> onSuccess);
    std::string base_ = kDefaultBaseAddress;
    std::map<std::string, Board> boards_;
};

// The text split at every separator, empty pieces kept, so that fields never shift.
std::vector<std::string> splitKeepingEmpty(std::string_view text, char separator);

}  // namespace vesk
