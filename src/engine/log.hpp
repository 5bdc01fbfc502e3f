// Console diagnostics: plain lines, no levels. Tests can capture them.
#pragma once
#include <functional>
#include <string>

namespace engine {
void print(const std::string& line);
// A line for --verbose runs only: details a player needs not see on every start.
void printVerbose(const std::string& line);
// Replaces the console sink (nullptr restores stderr); returns the previous one.
std::function<void(const std::string&)> setPrintSink(std::function<void(const std::string&)> sink);
}  // namespace engine
