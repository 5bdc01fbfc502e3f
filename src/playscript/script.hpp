// Play scripts: a text file of commands that drives the whole game on the headless backend.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "startup/options.hpp"

namespace playscript {

struct Line {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a script into command lines: blanks separate words, "#" starts a comment, double quotes keep
// blanks inside a word. Returns false with `error` on an unclosed quote.
bool parseScript(const std::string& text, std::vector<Line>& lines, std::string& error);

// Runs the script file; the exit status: 0 every line held, 1 a line failed, 2 a bad script.
int runScript(const startup::Options& options);

// Called after each line that held, before the next one runs (a test that looks at the game between
// the steps of a whole route); an empty function for none.
void setLineObserver(std::function<void(const Line&)> observer);

}  // namespace playscript
