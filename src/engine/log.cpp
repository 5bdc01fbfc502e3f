// Console diagnostics: one line per call, to stderr unless a test installed its own sink.
#include "engine/log.hpp"

#include <cstdio>

#include "engine/backend.hpp"

namespace engine {
namespace {
std::function<void(const std::string&)>& sink() {
    static auto* s = new std::function<void(const std::string&)>();
    return *s;
}
}  // namespace

void print(const std::string& line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void printVerbose(const std::string& line) {
    if (engineRunning() && engineConfig().verbose) print(line);
}

std::function<void(const std::string&)> setPrintSink(std::function<void(const std::string&)> next) {
    auto previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}
}  // namespace engine
