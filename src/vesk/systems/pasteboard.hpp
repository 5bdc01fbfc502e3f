// The optional clipboard system `pasteboard`. Phones and tablets use the "pasteboard" plug-in; desktops
// (and Apple TV) take no plug-in, and a desktop copies and pastes texts through its clipboard commands:
// pbcopy and pbpaste on macOS, clip on Windows, xclip on Linux. The commands are started without a
// shell and the text goes through a pipe unchanged; they run until they end.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vesk/plugins.hpp"

namespace vesk {

class Pasteboard : public System {
public:
    using Command = std::vector<std::string>;  // the program and its arguments
    struct Commands {
        Command copy, paste;  // an empty command: not offered
    };
    static Commands commandsFor(const std::string& platform);

    Pasteboard() : System("pasteboard") {}
    ~Pasteboard() override { *alive_ = false; }
    void postInit() override;
    bool hasPlugin() const { return plugin_ != nullptr; }

    // Without the plug-in: only texts of the type "string", handed to the copy command.
    void copy(const std::string& type, const Value& value, const Value& options = nullptr);
    // The listener hears {string = text, url = text}; without the plug-in, the paste command's output
    // (no text when it could not run).
    void paste(std::function<void(const Value&)> listener);
    Value clear();
    Value getType();
    Value setAllowedTypes(const Value& types);

    // Another pair of commands for the desktop (tests).
    void setCommands(Commands commands) { commands_ = std::move(commands); }

private:
    Value call(const std::string& operation, const Value& arguments, PluginListener listener = nullptr);
    std::shared_ptr<Plugin> plugin_;
    std::optional<Commands> commands_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Runs the command without a shell: `input` goes to its standard input through a pipe (which is then
// closed); with `readOutput` its standard output is read whole. Nullopt when it could not be started or
// did not end with status 0.
std::optional<std::string> runCommand(const Pasteboard::Command& command, const std::optional<std::string>& input,
                                      bool readOutput);

}  // namespace vesk
