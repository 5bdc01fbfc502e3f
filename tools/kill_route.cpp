// Kills a route at every Kth save and resumes it: plays the route once, keeping the documents as a
// kill right after each Kth save would leave them, then starts the game on each of those, continues,
// and checks that the items the route held at the end of the action that saved are held again, no
// fewer and no more (a used item neither lost nor back in the bar). It also checks that each save
// holds its action whole: the table saved equals the table at the end of the dispatch that saved it.
//
//     ondrel2_kill_route [--every K] [--route FILE] [--source DIR]
//
// Prints one line per finding and a summary; exit status 0 when there is none. In-process and on the
// virtual clock: the whole normal route with K = 1 takes about a minute.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "playscript/script.hpp"
#include "vesk/vesk.hpp"

namespace {

namespace fs = std::filesystem;
using vesk::Value;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The items listed in a table, in order (the list ends at the first "empty" or unset key).
std::vector<std::string> heldIn(const Value& table) {
    std::vector<std::string> out;
    for (int i = 1; i <= 100; ++i) {
        const auto it = table.find("item" + std::to_string(i));
        if (it == table.end() || !it->is_string() || *it == "empty") break;
        out.push_back(it->get<std::string>());
    }
    return out;
}

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) out += (out.empty() ? "" : " ") + i;
    return out.empty() ? "(none)" : out;
}

struct KillPoint {
    int save = 0;
    std::uint64_t dispatch = 0;
    std::string file, preferences;      // the documents as the kill leaves them
    std::optional<Value> atActionEnd;   // the live table when the dispatch that saved ended
    bool batchOpenAtEnd = false;        // autosave still off then (a puzzle playing)
};

struct Options {
    int every = 1;
    fs::path source = ONDREL2_SOURCE_DIR;
    fs::path route;
};

startup::Options scriptOptions(const Options& o, const fs::path& script, const fs::path& documents) {
    startup::Options s;
    s.headless = true;
    s.placeholderArt = true;
    s.script = script.string();
    s.assets = (o.source / "assets").string();
    s.shipped = (o.source / "resources").string();
    s.documents = documents.string();
    return s;
}

// The reference run: every Kth save's documents, and the table at the end of its dispatch.
std::vector<KillPoint> playRoute(const Options& o, const fs::path& work, int& saves) {
    std::vector<KillPoint> points;
    std::map<std::uint64_t, std::vector<size_t>> waiting;  // dispatch -> points still to complete
    std::uint64_t ending = 0;  // the dispatch whose end this listener has seen
    const fs::path documents = work / "route";
    fs::create_directories(documents);
    auto complete = [&](KillPoint& k) {
        k.atActionEnd = std::as_const(vesk::core().data()).contents();  // a look, not a change
        k.batchOpenAtEnd = !vesk::core().data().isAutosaveEnabled();
    };
    engine::files().setWriteObserver([&](engine::Dir dir, const std::string& name) {
        if (dir != engine::Dir::Documents || name != vesk::Data::kFile) return;
        if (++saves % o.every != 0) return;
        KillPoint k;
        k.save = saves;
        k.dispatch = engine::dispatchNumber();
        k.file = readAll(documents / vesk::Data::kFile);
        k.preferences = readAll(documents / engine::Preferences::kFileName);
        points.push_back(std::move(k));
        if (points.back().dispatch == 0) return;
        // Nothing writes while a dispatch ends: a save made after this listener saw the end (the store's
        // own listener may come later) finds the table as the dispatch left it.
        if (points.back().dispatch == ending) {
            complete(points.back());
        } else {
            waiting[points.back().dispatch].push_back(points.size() - 1);
        }
    });
    const engine::ListenerId end = engine::onDispatchEnd([&] {
        ending = engine::dispatchNumber();
        const auto it = waiting.find(ending);
        if (it == waiting.end() || !vesk::isLoaded()) return;
        for (size_t i : it->second) complete(points[i]);
        waiting.erase(it);
    });
    const int status = playscript::runScript(scriptOptions(o, o.route, documents));
    engine::removeDispatchEndListener(end);
    engine::files().setWriteObserver(nullptr);
    if (status != 0) {
        std::cerr << "the route itself failed (status " << status << ")\n";
        std::exit(2);
    }
    return points;
}

// Starts the game on the kill's documents, goes on playing and returns the table it settles with.
std::optional<Value> resume(const Options& o, const fs::path& work, const KillPoint& k, bool newGame) {
    const fs::path documents = work / ("kill-" + std::to_string(k.save));
    fs::create_directories(documents);
    writeAll(documents / vesk::Data::kFile, k.file);
    writeAll(documents / engine::Preferences::kFileName, k.preferences);
    const fs::path script = work / "resume.play";
    const fs::path dump = work / "resumed.json";
    writeAll(script, std::string("start\n") + (newGame ? "new-game normal\n" : "continue\n") +
                         "idle\ndump-state " + dump.string() + "\n");
    fs::remove(dump);
    const int status = playscript::runScript(scriptOptions(o, script, documents));
    fs::remove_all(documents);
    if (status != 0 || !fs::exists(dump)) return std::nullopt;
    return Value::parse(readAll(dump), nullptr, false);
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--every" && i + 1 < argc) {
            o.every = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--route" && i + 1 < argc) {
            o.route = argv[++i];
        } else if (a == "--source" && i + 1 < argc) {
            o.source = argv[++i];
        } else {
            std::cerr << "usage: ondrel2_kill_route [--every K] [--route FILE] [--source DIR]\n";
            return false;
        }
    }
    if (o.route.empty()) o.route = o.source / "tests/scripts/route_normal.play";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return 2;
    ::setenv("TZ", "UTC", 1);  // a route's clock times, as CTest plays them
    ::tzset();
    char pattern[] = "/tmp/ondrel2-kill-route-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    const fs::path work = pattern;

    int saves = 0;
    const std::vector<KillPoint> points = playRoute(o, work, saves);
    int tried = 0, torn = 0, lost = 0, extra = 0, stuck = 0, openBatch = 0, outOfPlay = 0;
    for (const KillPoint& k : points) {
        const Value saved = vesk::Data::decodeSaved(k.file);
        // Before the first new game and once the game has ended the title screen starts afresh.
        const bool beforePlay = saved.value("starting", "") == "yes" || saved.value("shouldreset", "") == "yes";
        if (saved.value("shouldreset", "") == "yes") {
            ++outOfPlay;
            continue;
        }
        ++tried;
        // What the player must find again: the items of the action's end, or of the save itself while a
        // puzzle keeps its batch open (what it holds in memory is left unsaved on purpose).
        Value expected = saved;
        if (!k.atActionEnd && k.dispatch != 0) {
            std::cout << "save " << k.save << ": the end of its dispatch was never seen\n";
            ++torn;
        } else if (k.atActionEnd && !k.batchOpenAtEnd) {
            expected = *k.atActionEnd;
            if (saved != vesk::Data::decodeSaved(vesk::Data::encodeSaved(expected))) {
                ++torn;
                std::cout << "save " << k.save << ": not the whole action: the table saved differs from the "
                          << "table at the end of its dispatch\n";
            }
        } else if (k.batchOpenAtEnd) {
            ++openBatch;
        }
        const auto resumed = resume(o, work, k, beforePlay);
        if (!resumed) {
            ++stuck;
            std::cout << "save " << k.save << ": the game did not resume and settle (scene "
                      << saved.value("scene", "?") << ")\n";
            continue;
        }
        const auto want = heldIn(expected);
        const auto got = heldIn(*resumed);
        const std::multiset<std::string> a(want.begin(), want.end()), b(got.begin(), got.end());
        if (a == b) continue;
        std::vector<std::string> missing, more;
        for (const auto& i : a) {
            if (a.count(i) > b.count(i)) missing.push_back(i);
        }
        for (const auto& i : b) {
            if (b.count(i) > a.count(i)) more.push_back(i);
        }
        lost += !missing.empty();
        extra += !more.empty();
        std::cout << "save " << k.save << " (scene " << saved.value("scene", "?") << "): lost " << joined(missing)
                  << "; more than held " << joined(more) << "\n";
    }
    fs::remove_all(work);
    std::cout << "route " << o.route.filename().string() << ": " << saves << " saves, " << tried
              << " kill points tried (every " << o.every << "), " << outOfPlay << " after the end left out; "
              << torn << " saves not whole, " << lost << " with an item lost, " << extra
              << " with an item more than held, " << stuck << " that did not resume; " << openBatch
              << " taken inside a puzzle's open batch\n";
    return torn + lost + extra + stuck == 0 ? 0 : 1;
}
