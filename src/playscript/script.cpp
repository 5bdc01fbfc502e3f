// The play-script runner: parses a script, starts the game on the headless backend and plays each line
// through the game's own input, reporting FILE:LINE with what was expected and what was found.
#include "playscript/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/engine.hpp"
#include "engine/headless/harness.hpp"
#include "inventory/inventory_query.hpp"
#include "playscript/probe.hpp"
#include "playscript/temp_documents.hpp"
#include "startup/entry.hpp"
#include "vesk/vesk.hpp"

namespace playscript {

namespace fs = std::filesystem;

bool parseScript(const std::string& text, std::vector<Line>& lines, std::string& error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        Line line{number, {}};
        std::string word;
        bool quoted = false, inWord = false;
        for (char c : raw) {
            if (quoted) {
                if (c == '"') {
                    quoted = false;
                } else {
                    word += c;
                }
            } else if (c == '"') {
                quoted = inWord = true;
            } else if (c == '#') {
                break;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord) line.words.push_back(word);
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (quoted) {
            error = std::to_string(number) + ": unclosed quote";
            return false;
        }
        if (inWord) line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
    }
    return true;
}

namespace {

struct Failure {
    std::string message;
};

// One running game and the state the commands share.
class Runner {
public:
    explicit Runner(const startup::Options& options) : options_(options) {}
    ~Runner() { shutdown(); }

    void prepareDocuments() {
        if (!options_.documents.empty()) {
            documents_ = options_.documents;
            fs::create_directories(documents_);
            return;
        }
        try {
            temporary_.emplace();
        } catch (const std::exception& e) {
            throw Failure{e.what()};
        }
        documents_ = temporary_->path();
    }
    // Ends the game, then its temporary documents folder goes.
    void finish() {
        shutdown();
        temporary_.reset();
    }

    void start() {
        shutdown();
        engine::EngineConfig config;
        config.assets = options_.assets;
        config.shipped = options_.shipped;
        config.documents = documents_;
        config.placeholderArt = options_.placeholderArt;
        config.verbose = options_.verbose;
        config.seed = options_.seed;
        harness_ = std::make_unique<engine::headless::Harness>(config);
        engine::sys().language = options_.locale;
        engine::sys().launchUrls = false;
        if (!options_.time.empty()) engine::wallClock().set(parseTime(options_.time, "--time"));
        startup::main();
        // The entry point seeds from the wall clock; a script's run stays repeatable with its own seed.
        engine::random().seed(options_.seed);
        waitUntil([] { return probe::titleScreenIdle(); }, 30000, "the title screen to be idle");
    }

    void shutdown() {
        if (!harness_) return;
        vesk::unload();
        harness_.reset();
    }

    engine::headless::Harness& game() {
        if (!harness_) throw Failure{"the game is not started (use start first)"};
        return *harness_;
    }

    // Advances in small steps until the condition holds; fails after `limitMs`.
    void waitUntil(const std::function<bool()>& done, double limitMs, const std::string& what) {
        for (double waited = 0; !done(); waited += kStepMs) {
            if (TempDocuments::stopSignal()) throw Failure{"stopped by a signal"};
            if (waited >= limitMs) {
                throw Failure{"expected " + what + " within " + std::to_string(int(limitMs)) +
                              " ms, found it still not so"};
            }
            game().advance(kStepMs);
        }
    }

    // Advances by `ms` in slices, so that a stop signal is heard within one slice of virtual time.
    void advance(double ms) {
        game();  // "wait 0" before a start fails as any other wait does
        constexpr double kSliceMs = 1000;
        for (double left = ms; left > 0; left -= kSliceMs) {
            if (TempDocuments::stopSignal()) throw Failure{"stopped by a signal"};
            game().advance(std::min(left, kSliceMs));
        }
    }

    // A local date and time as seconds since the epoch; `who` names the option or command in the error.
    static double parseTime(const std::string& text, const std::string& who) {
        std::tm tm{};
        int used = 0;
        const bool read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                                      &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &used) == 6 &&
                          used == static_cast<int>(text.size());
        // mktime would turn a 45th of the 13th month into a date of the next year without a word.
        if (!read || !realDateTime(tm)) {
            throw Failure{who + " takes a date and time \"YYYY-MM-DD HH:MM:SS\", found \"" + text + "\""};
        }
        tm.tm_year -= 1900;
        tm.tm_mon -= 1;
        tm.tm_isdst = -1;
        return static_cast<double>(std::mktime(&tm));
    }
    // Year, month (1 to 12) and day as written, before mktime's offsets.
    static bool realDateTime(const std::tm& t) {
        constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (t.tm_year < 1970 || t.tm_year > 9999 || t.tm_mon < 1 || t.tm_mon > 12) return false;
        const bool leap = (t.tm_year % 4 == 0 && t.tm_year % 100 != 0) || t.tm_year % 400 == 0;
        const int days = kDays[t.tm_mon - 1] + (t.tm_mon == 2 && leap ? 1 : 0);
        return t.tm_mday >= 1 && t.tm_mday <= days && t.tm_hour >= 0 && t.tm_hour <= 23 && t.tm_min >= 0 &&
               t.tm_min <= 59 && t.tm_sec >= 0 && t.tm_sec <= 59;
    }

    static constexpr double kStepMs = 50;
    const startup::Options& options_;
    fs::path documents_;
    std::optional<TempDocuments> temporary_;
    std::unique_ptr<engine::headless::Harness> harness_;
};

// Alphas are compared to three decimals: the script writes 0.8, the engine holds a double.
constexpr double kAlphaTolerance = 0.001;

double numberArg(const std::string& word, const std::string& what) {
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || !std::isfinite(v)) throw Failure{what + " must be a number, found \"" + word + "\""};
    return v;
}

// Virtual time a single command may take: an hour covers every timed step of the game, and a typo
// such as 1e15 fails at once instead of running for ever.
constexpr std::uint64_t kMaxCommandMs = 3600000;

// Times are whole milliseconds written in decimal digits, as routes write them: "1.5", "0x10", "1e3" or
// "+5" are typos, not times.
double timeArg(const std::string& word, const std::string& what) {
    std::uint64_t ms = 0;
    // from_chars takes no sign, no space and no prefix; the whole word must be read.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ms);
    if (error != std::errc() || end != word.data() + word.size() || ms > kMaxCommandMs)
        throw Failure{what + " must be whole milliseconds from 0 to " + std::to_string(kMaxCommandMs) +
                      " (one hour), found " + word};
    return static_cast<double>(ms);
}

double alphaArg(const std::string& word) { return numberArg(word, "expect-alpha's VALUE"); }

// Alert buttons are counted from 1; the open alert decides how many there are.
constexpr int kMaxAlertButtons = 16;
int buttonArg(const std::string& word) {
    const double n = numberArg(word, "alert's button");
    if (n != std::floor(n) || n < 1 || n > kMaxAlertButtons)
        throw Failure{"alert's button must be a whole number from 1, found " + word};
    return static_cast<int>(n);
}

std::string stateText(const std::string& key) {
    auto t = vesk::core().data().text(key);
    return t ? *t : "absent";
}

// The names that the player could tap now, for failure messages: listeners that a tap can reach,
// not those inside a hidden or transparent group.
std::string tappableNames() {
    std::vector<std::string> names;
    std::function<void(const engine::ObjectRef&)> walk = [&](const engine::ObjectRef& o) {
        if (!o->canTakeEvents()) return;
        for (const auto& n : o->listenerNames()) {
            if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
        }
        if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
            for (const auto& c : g->children()) walk(c);
        }
    };
    walk(engine::stage().root());
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none)" : out;
}

// A point of the object that no other listening object above it covers: its centre when free, else
// the first free point of a grid over its box.
std::optional<engine::Point> freePointOf(const engine::ObjectRef& target) {
    const engine::Bounds b = target->contentBounds();
    auto freeAt = [&](engine::Point p) {
        if (!target->hits(p)) return false;
        for (const auto& o : engine::stage().hitList(p)) {
            if (o == target) return true;
            if (o->hasTapListener() || o->hasTouchListener()) return false;
        }
        return false;
    };
    const engine::Point centre{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
    if (freeAt(centre)) return centre;
    constexpr int kGrid = 12;
    for (int i = 1; i < kGrid; ++i) {
        for (int j = 1; j < kGrid; ++j) {
            const engine::Point p{b.xMin + b.width() * i / kGrid, b.yMin + b.height() * j / kGrid};
            if (freeAt(p)) return p;
        }
    }
    return std::nullopt;
}

// Every live object stored under field `id` of the object or of anything inside it, outermost first.
void collectStored(const engine::ObjectRef& o, const std::string& id, std::vector<engine::ObjectRef>& out) {
    if (!o || o->isRemoved()) return;
    if (auto found = o->fields.object(id); found && !found->isRemoved() &&
                                           std::find(out.begin(), out.end(), found) == out.end())
        out.push_back(found);
    if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
        for (const auto& c : g->children()) collectStored(c, id, out);
    }
}

// The objects stored under field `id` in the current location's group and its puzzle's groups, at any
// depth.
std::vector<engine::ObjectRef> storedObjects(Runner& r, const std::string& id) {
    r.game();
    std::vector<engine::ObjectRef> out;
    for (const auto& g : {probe::currentLocationGroup(), probe::currentPuzzleGroup()}) collectStored(g, id, out);
    return out;
}

// The one a finger would find: the first shown, else the first at all.
engine::ObjectRef storedObject(Runner& r, const std::string& id) {
    const auto found = storedObjects(r, id);
    for (const auto& o : found) {
        if (o->isShown()) return o;
    }
    if (found.empty())
        throw Failure{"expected an object stored as " + id + " in the current location or its puzzle, found none"};
    return found.front();
}

// Taps a free point of the target; where listeners above cover it everywhere (a close-up's whole-area
// hot spot), taps its centre through the real dispatch, as a finger would, and fails only when the
// tap never reached the named handler.
void tapObject(Runner& r, const engine::ObjectRef& target, const std::string& name) {
    if (auto p = freePointOf(target)) {
        r.game().tap(p->x, p->y);
        return;
    }
    const engine::Bounds b = target->contentBounds();
    bool reached = false;
    const auto previous = engine::watchListenerCalls([&](const std::string& called) { reached |= called == name; });
    r.game().tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    engine::watchListenerCalls(previous);
    if (!reached) throw Failure{"expected the tap to reach " + name + ", found a listener above it took it"};
}

// Taps the hot spot of `name` once it is on screen and free to take the tap (after page fades).
void tapWhenReady(Runner& r, const std::string& name, double limitMs = 10000) {
    r.waitUntil(
        [&] {
            const auto found = engine::stage().findByHandler(name);
            return !found.empty() && freePointOf(found.front()).has_value();
        },
        limitMs, "a hot spot of " + name + " on screen");
    tapObject(r, engine::stage().findByHandler(name).front(), name);
}

void tapNamed(Runner& r, const std::string& name) {
    r.game();
    const auto found = engine::stage().findByHandler(name);
    if (found.empty()) throw Failure{"expected a hot spot of " + name + " on screen, found: " + tappableNames()};
    tapObject(r, found.front(), name);
}

void waitForInGameIdle(Runner& r) {
    r.game();
    if (probe::titleScreenShowing())
        throw Failure{"expected the in-game screen, found the title screen showing"};
    if (probe::leavingForTitle())
        throw Failure{"expected the in-game screen to settle, found it leaving for the title screen (home)"};
    r.waitUntil([] { return probe::inGameIdle(); }, 60000, "the busy flag clear and no location fading");
}

// From the title screen through the difficulty page into the game, skipping the recap as a player does.
void newGame(Runner& r, const std::string& difficulty) {
    r.game();
    if (stateText("starting") != "yes")
        throw Failure{"expected a title screen offering Start (\"starting\" yes), found " + stateText("starting")};
    r.waitUntil([] { return probe::titleScreenIdle(); }, 10000, "the title screen to be idle");
    tapWhenReady(r, "startGameAction");
    r.waitUntil([] { return probe::titleScreenIdle(); }, 10000, "the difficulty page");
    tapWhenReady(r, difficulty == "hard" ? "tapSegment2" : "tapSegment1");
    tapWhenReady(r, "startGameDifficultyAction");
    r.waitUntil([] { return probe::inGameScreenShown(); }, 10000, "the in-game screen");
    r.waitUntil([] { return !engine::stage().findByHandler("skipRecapListener").empty(); }, 15000,
                "the recap's skip hot spot");
    // Without the film its error alert comes first; the player closes it, then skips.
    if (r.game().alert()) r.game().answer(1);
    tapWhenReady(r, "skipRecapListener");
    r.waitUntil([&] { return r.game().alert() != nullptr; }, 5000, "the skip prompt");
    r.game().answer(1);
    waitForInGameIdle(r);
}

void continueGame(Runner& r) {
    r.game();
    if (stateText("starting") == "yes")
        throw Failure{"expected a title screen offering Continue, found a new game (\"starting\" yes)"};
    r.waitUntil([] { return probe::titleScreenIdle(); }, 10000, "the title screen to be idle");
    tapWhenReady(r, "startGameAction");
    r.waitUntil([] { return probe::inGameScreenShown(); }, 10000, "the in-game screen");
    waitForInGameIdle(r);
}

engine::Point centreOf(const engine::ObjectRef& o) {
    const engine::Bounds b = o->contentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
}

// The item's picture in the bar, paged into view through the bar's own arrows.
engine::ObjectRef barItem(Runner& r, const std::string& item) {
    r.game();
    if (!inventory::bar()) throw Failure{"expected the inventory bar, found no in-game screen"};
    if (!inventory::holds(item)) throw Failure{"expected " + item + " in the inventory bar, found it missing"};
    auto o = inventory::itemObject(item);
    if (!inventory::bar()) throw Failure{"expected the inventory bar, found it gone while paging"};
    if (!o) throw Failure{"expected " + item + " shown in the inventory bar, found it could not be paged to"};
    return o;
}

engine::Point combinePoint(const std::string& name) {
    auto p = inventory::combineTarget(name);
    if (!p) throw Failure{"expected the combine panel's " + name + ", found none on screen"};
    return *p;
}

// A player's pause between steps of the combine panel, so each slide has finished.
constexpr double kPanelStepMs = 800;

void combine(Runner& r, const std::vector<std::string>& items) {
    for (const auto& item : items) barItem(r, item);  // all there before anything is touched
    const engine::Point open = combinePoint("open");
    r.game().tap(open.x, open.y);
    r.game().advance(kPanelStepMs);
    for (const auto& item : items) {
        const engine::Point p = centreOf(barItem(r, item));
        r.game().tap(p.x, p.y);
        r.game().advance(kPanelStepMs);
    }
    const engine::Point go = combinePoint("go");
    r.game().tap(go.x, go.y);
    r.game().advance(kPanelStepMs);
}

// A text as one parsable word of the tree dump: quotes and backslashes escaped, line breaks as \n.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

void dumpTree(std::ostream& out, const engine::ObjectRef& o, int depth) {
    static const char* kKinds[] = {"group", "container", "image", "sprite", "rect", "circle", "polygon", "text", "video"};
    out << std::string(depth * 2, ' ') << kKinds[static_cast<int>(o->kind())];
    if (!o->id.empty()) out << " id=" << o->id;
    if (auto img = std::dynamic_pointer_cast<engine::Image>(o)) out << " file=" << img->file;
    if (auto t = std::dynamic_pointer_cast<engine::Text>(o)) {
        const auto lines = t->lines();
        std::string drawn;
        for (size_t i = 0; i < lines.size(); ++i) drawn += (i > 0 ? "\n" : "") + lines[i];
        out << " text=\"" << escaped(t->text()) << "\" lines=\"" << escaped(drawn) << "\"";
    }
    for (const auto& n : o->listenerNames()) out << " on=" << n;
    const engine::Bounds b = o->contentBounds();
    out << " box=" << b.xMin << "," << b.yMin << "," << b.xMax << "," << b.yMax << " alpha=" << o->alpha
        << (o->isVisible ? "" : " hidden") << "\n";
    if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
        for (const auto& c : g->children()) dumpTree(out, c, depth + 1);
    }
}

// One finger pressed at the first point, moved along the polyline through the others over `ms` in
// steps of one frame, then lifted.
constexpr double kSwipeMs = 300;
constexpr double kFrameMs = 1000.0 / 60;
void swipeAlong(Runner& r, const std::vector<engine::Point>& points, double ms) {
    std::vector<double> reach{0};  // path length up to each point
    for (size_t i = 1; i < points.size(); ++i)
        reach.push_back(reach.back() + std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y));
    auto at = [&](double distance) {
        for (size_t i = 1; i < points.size(); ++i) {
            if (distance <= reach[i] || i + 1 == points.size()) {
                const double span = reach[i] - reach[i - 1];
                const double t = span > 0 ? std::clamp((distance - reach[i - 1]) / span, 0.0, 1.0) : 1.0;
                return engine::Point{points[i - 1].x + (points[i].x - points[i - 1].x) * t,
                                     points[i - 1].y + (points[i].y - points[i - 1].y) * t};
            }
        }
        return points.front();
    };
    auto& game = r.game();
    const int steps = std::max(1, static_cast<int>(std::ceil(ms / kFrameMs)));
    game.touch(0, engine::Phase::Began, points.front().x, points.front().y);
    for (int i = 1; i <= steps; ++i) {
        game.advance(ms / steps);
        const engine::Point p = at(reach.back() * i / steps);
        game.touch(0, engine::Phase::Moved, p.x, p.y);
    }
    game.touch(0, engine::Phase::Ended, points.back().x, points.back().y);
}

void swipe(Runner& r, engine::Point from, engine::Point to, double ms) { swipeAlong(r, {from, to}, ms); }

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    if (!f) throw Failure{"expected to write " + path + ", found it could not be written"};
}

using Args = std::vector<std::string>;
constexpr int kAnyMore = std::numeric_limits<int>::max();  // no upper bound on a command's words
struct Command {
    int minArgs, maxArgs;
    std::function<void(Runner&, const Args&)> run;
    // Checks the words before the script runs: an error text, or empty when they are fine.
    std::function<std::string(const Args&)> check = {};
};

// The readers of each command's words; the same readers check a script before it plays, so a bad word
// fails at once and the same way.
engine::Point pointArg(const Args& a, size_t i) { return {numberArg(a[i], "X"), numberArg(a[i + 1], "Y")}; }
double swipeTime(const Args& a, size_t i) { return a.size() > i ? timeArg(a[i], "swipe's MS") : kSwipeMs; }

struct SwipePath {
    double ms;
    std::vector<engine::Point> points;
};
SwipePath pathArgs(const Args& a) {
    if (a.size() % 2 == 0) throw Failure{"swipe-path takes MS and then X Y pairs, found an odd coordinate"};
    SwipePath path{timeArg(a[0], "swipe-path's MS"), {}};
    for (size_t i = 1; i + 1 < a.size(); i += 2) path.points.push_back(pointArg(a, i));
    return path;
}

using Reader = std::function<void(const Args&)>;
std::function<std::string(const Args&)> checkedBy(Reader read) {
    return [read](const Args& a) -> std::string {
        try {
            read(a);
        } catch (const Failure& f) {
            return f.message;
        }
        return {};
    };
}

// Every shown text object of the display tree, in drawing order.
void collectShownTexts(const engine::ObjectRef& o, std::vector<std::string>& out) {
    if (!o->isVisible || o->alpha <= 0) return;
    if (auto t = std::dynamic_pointer_cast<engine::Text>(o); t && t->isShown() && !t->text().empty())
        out.push_back(t->text());
    if (auto g = std::dynamic_pointer_cast<engine::Group>(o)) {
        for (const auto& c : g->children()) collectShownTexts(c, out);
    }
}

void expectText(Runner& r, const std::string& wanted) {
    r.game();
    std::vector<std::string> shown;
    collectShownTexts(engine::stage().root(), shown);
    std::string list;
    for (const auto& t : shown) {
        if (t.find(wanted) != std::string::npos) return;
        list += (list.empty() ? "\"" : ", \"") + escaped(t) + "\"";
    }
    throw Failure{"expected a text containing \"" + wanted + "\" on screen, found " + (list.empty() ? "none" : list)};
}

void expectAbsent(Runner& r, const std::string& id) {
    for (const auto& o : storedObjects(r, id)) {
        if (o->isShown()) throw Failure{"expected no object stored as " + id + " on screen, found one shown"};
    }
}

void answerAlert(Runner& r, const std::string& word) {
    const int n = buttonArg(word);
    const engine::Alert* open = r.game().alert();
    if (!open) throw Failure{"expected an open alert, found none"};
    const int buttons = static_cast<int>(open->buttons.size());
    if (n > buttons) throw Failure{"expected alert button " + word + ", found " + std::to_string(buttons) + " buttons"};
    r.game().answer(n);
}

std::function<void(const Line&)>& lineObserver() {
    static std::function<void(const Line&)> observer;
    return observer;
}

// The command language; every command is one row.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"start", {0, 0, [](Runner& r, const auto&) { r.start(); }}},
        {"restart",
         {0, 0,
          [](Runner& r, const auto&) {
              r.game();  // must be running
              r.start();
          }}},
        {"wait",
         {1, 1, [](Runner& r, const auto& a) { r.advance(timeArg(a[0], "wait's MS")); },
          checkedBy([](const Args& a) { timeArg(a[0], "wait's MS"); })}},
        {"idle", {0, 0, [](Runner& r, const auto&) { waitForInGameIdle(r); }}},
        {"new-game",
         {0, 1,
          [](Runner& r, const auto& a) {
              const std::string difficulty = a.empty() ? "normal" : a[0];
              if (difficulty != "normal" && difficulty != "hard")
                  throw Failure{"expected normal or hard, found " + difficulty};
              newGame(r, difficulty);
          },
          [](const Args& a) -> std::string {
              if (a.empty() || a[0] == "normal" || a[0] == "hard") return {};
              return "expected normal or hard, found \"" + a[0] + "\"";
          }}},
        {"continue", {0, 0, [](Runner& r, const auto&) { continueGame(r); }}},
        {"tap", {1, 1, [](Runner& r, const auto& a) { tapNamed(r, a[0]); }}},
        {"drag",
         {2, 2,
          [](Runner& r, const auto& a) {
              const engine::Point from = centreOf(barItem(r, a[0]));
              const auto targets = engine::stage().findByHandler(a[1]);
              if (targets.empty())
                  throw Failure{"expected a drop target of " + a[1] + " on screen, found: " + tappableNames()};
              auto to = freePointOf(targets.front());
              r.game().drag(from, to ? *to : centreOf(targets.front()));
          }}},
        {"select",
         {1, 1,
          [](Runner& r, const auto& a) {
              const engine::Point p = centreOf(barItem(r, a[0]));
              r.game().tap(p.x, p.y);
          }}},
        {"combine", {2, 4, [](Runner& r, const auto& a) { combine(r, a); }}},
        {"expect-item",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              if (!inventory::holds(a[0])) throw Failure{"expected " + a[0] + " in the inventory, found it missing"};
          }}},
        {"expect-no-item",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              if (inventory::holds(a[0])) throw Failure{"expected no " + a[0] + " in the inventory, found it there"};
          }}},
        // The HUD buttons by their handlers.
        {"back", {0, 0, [](Runner& r, const auto&) { tapNamed(r, "gobackButtonClick"); }}},
        {"home", {0, 0, [](Runner& r, const auto&) { tapNamed(r, "homeButtonClick"); }}},
        {"hint", {0, 0, [](Runner& r, const auto&) { tapNamed(r, "hintButtonClick"); }}},
        {"camera", {0, 0, [](Runner& r, const auto&) { tapNamed(r, "cameraButtonClick"); }}},
        {"inventory", {0, 0, [](Runner& r, const auto&) { tapNamed(r, "inventoryButtonClick"); }}},
        {"tap-id", {1, 1, [](Runner& r, const auto& a) { tapObject(r, storedObject(r, a[0]), a[0]); }}},
        {"swipe",
         {4, 5, [](Runner& r, const auto& a) { swipe(r, pointArg(a, 0), pointArg(a, 2), swipeTime(a, 4)); },
          checkedBy([](const Args& a) {
              pointArg(a, 0);
              pointArg(a, 2);
              swipeTime(a, 4);
          })}},
        {"swipe-id",
         {3, 4,
          [](Runner& r, const auto& a) {
              swipe(r, centreOf(storedObject(r, a[0])), pointArg(a, 1), swipeTime(a, 3));
          },
          checkedBy([](const Args& a) {
              pointArg(a, 1);
              swipeTime(a, 3);
          })}},
        {"swipe-from-id",
         {5, 6,
          [](Runner& r, const auto& a) {
              const engine::Point centre = centreOf(storedObject(r, a[0]));
              const engine::Point offset = pointArg(a, 1);
              swipe(r, {centre.x + offset.x, centre.y + offset.y}, pointArg(a, 3), swipeTime(a, 5));
          },
          checkedBy([](const Args& a) {
              pointArg(a, 1);
              pointArg(a, 3);
              swipeTime(a, 5);
          })}},
        {"swipe-path",
         {5, kAnyMore,
          [](Runner& r, const auto& a) {
              const SwipePath path = pathArgs(a);
              swipeAlong(r, path.points, path.ms);
          },
          checkedBy([](const Args& a) { pathArgs(a); })}},
        {"tap-at",
         {2, 2, [](Runner& r, const auto& a) { r.game().tap(numberArg(a[0], "X"), numberArg(a[1], "Y")); },
          checkedBy([](const Args& a) { pointArg(a, 0); })}},
        {"alert",
         {1, 1, [](Runner& r, const auto& a) { answerAlert(r, a[0]); },
          checkedBy([](const Args& a) { buttonArg(a[0]); })}},
        {"expect-alert",
         {1, 1,
          [](Runner& r, const auto& a) {
              const engine::Alert* al = r.game().alert();
              if (!al) throw Failure{"expected an alert containing \"" + a[0] + "\", found no alert"};
              if (al->title.find(a[0]) == std::string::npos && al->message.find(a[0]) == std::string::npos)
                  throw Failure{"expected an alert containing \"" + a[0] + "\", found \"" + al->title + "\" / \"" +
                                al->message + "\""};
          }}},
        {"set",
         {2, 2,
          [](Runner& r, const auto& a) {
              r.game();
              vesk::core().data().set(a[0], a[1]);
          }}},
        {"clock",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              engine::wallClock().set(Runner::parseTime(a[0], "clock"));
          },
          checkedBy([](const Args& a) { Runner::parseTime(a[0], "clock"); })}},
        {"expect-alpha",
         {2, 2,
          [](Runner& r, const auto& a) {
              const double want = alphaArg(a[1]);
              const engine::ObjectRef o = storedObject(r, a[0]);
              if (std::abs(o->alpha - want) > kAlphaTolerance)
                  throw Failure{"expected " + a[0] + " at alpha " + a[1] + ", found " + std::to_string(o->alpha)};
          },
          checkedBy([](const Args& a) { alphaArg(a[1]); })}},
        {"expect",
         {2, 2,
          [](Runner& r, const auto& a) {
              r.game();
              const std::string found = stateText(a[0]);
              if (found != a[1]) throw Failure{"expected " + a[0] + " = " + a[1] + ", found " + found};
          }}},
        {"expect-scene",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              const std::string found = stateText("scene");
              if (found != a[0]) throw Failure{"expected scene " + a[0] + ", found " + found};
              if (!probe::locationShown(a[0]))
                  throw Failure{"expected location " + a[0] + " built and shown, found it not shown"};
          }}},
        {"expect-line",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              const std::string found = probe::mainLabelText();
              if (found.find(a[0]) == std::string::npos)
                  throw Failure{"expected a line containing \"" + a[0] + "\", found \"" + found + "\""};
          }}},
        {"expect-text", {1, 1, [](Runner& r, const auto& a) { expectText(r, a[0]); }}},
        {"expect-absent", {1, 1, [](Runner& r, const auto& a) { expectAbsent(r, a[0]); }}},
        {"suspend", {0, 0, [](Runner& r, const auto&) { r.game().suspend(); }}},
        {"screenshot",
         {1, 1,
          [](Runner& r, const auto& a) {
              if (!r.game().renderPng(a[0])) throw Failure{"expected a screenshot in " + a[0] + ", found it failed"};
          }}},
        {"dump-state",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              writeFile(a[0], vesk::core().data().contents().dump(2) + "\n");
          }}},
        {"dump-tree",
         {1, 1,
          [](Runner& r, const auto& a) {
              r.game();
              std::ostringstream out;
              dumpTree(out, engine::stage().root(), 0);
              writeFile(a[0], out.str());
          }}},
    };
    return table;
}

// How many words a command takes, as an error message says it: "2", "2 to 4" or "5+".
std::string argumentCount(const Command& c) {
    std::string count = std::to_string(c.minArgs);
    if (c.maxArgs == kAnyMore) return count + "+";
    return c.maxArgs == c.minArgs ? count : count + " to " + std::to_string(c.maxArgs);
}

// Checks every line before anything runs, so a bad script never half-plays.
bool validate(const std::string& file, const std::vector<Line>& lines) {
    bool ok = true;
    for (const auto& line : lines) {
        const auto& name = line.words[0];
        const int args = static_cast<int>(line.words.size()) - 1;
        auto it = commands().find(name);
        if (it == commands().end()) {
            std::cerr << file << ":" << line.number << ": expected a command, found unknown \"" << name << "\"\n";
            ok = false;
        } else if (args < it->second.minArgs || args > it->second.maxArgs) {
            std::cerr << file << ":" << line.number << ": expected " << argumentCount(it->second)
                      << " argument(s) for " << name << ", found " << args << "\n";
            ok = false;
        } else if (it->second.check) {
            const std::string problem = it->second.check(Args(line.words.begin() + 1, line.words.end()));
            if (!problem.empty()) {
                std::cerr << file << ":" << line.number << ": " << name << ": " << problem << "\n";
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace

void setLineObserver(std::function<void(const Line&)> observer) { lineObserver() = std::move(observer); }

int runScript(const startup::Options& options) {
    std::ifstream in(options.script, std::ios::binary);
    if (!in) {
        std::cerr << options.script << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Line> lines;
    std::string error;
    if (!parseScript(text.str(), lines, error)) {
        std::cerr << options.script << ":" << error << "\n";
        return 2;
    }
    if (!validate(options.script, lines)) return 2;
    if (!options.time.empty()) {
        try {
            Runner::parseTime(options.time, "--time");
        } catch (const Failure& f) {
            std::cerr << options.script << ": " << f.message << "\n";
            return 2;
        }
    }

    Runner runner(options);
    int status = 0;
    try {
        runner.prepareDocuments();
    } catch (const Failure& f) {
        std::cerr << options.script << ": " << f.message << "\n";
        return 1;
    }
    for (const auto& line : lines) {
        try {
            std::vector<std::string> args(line.words.begin() + 1, line.words.end());
            commands().at(line.words[0]).run(runner, args);
            if (lineObserver()) lineObserver()(line);
        } catch (const Failure& f) {
            std::cerr << options.script << ":" << line.number << ": " << f.message << "\n";
            status = 1;
        } catch (const std::exception& e) {
            std::cerr << options.script << ":" << line.number << ": the game failed: " << e.what() << "\n";
            status = 1;
        }
        if (status != 0 || TempDocuments::stopSignal()) break;
    }
    runner.finish();
    if (TempDocuments::stopSignal()) TempDocuments::stopNow();
    return status;
}

}  // namespace playscript
