// The clipboard system and the desktop's clipboard commands.
#include "vesk/systems/pasteboard.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "engine/log.hpp"
#include "vesk/systems/system.hpp"

// Copies and pastes through the plug-in where there is one, and otherwise by running a clipboard
// command as a child process. For the commands, copy and paste choose a pair, set by the caller or
// by platform, and runCommand connects pipes, spawns the program, feeds or reads it and waits for
// its end. That path blocks the calling thread until the command has finished. The remaining
// operations go to the plug-in alone and give null without it.
extern char** environ;

namespace vesk {
namespace {

bool writeAll(int fd, const std::string& text) {
    // A command that ends before reading everything must not take the game down with SIGPIPE.
    sigset_t pipeSignal, previous;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // Blocks the signal for this thread only; a write to a closed pipe then fails with EPIPE and
    // the loop ends with false.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    std::size_t done = 0;
    bool ok = true;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        // A pipe may take only part of the text, so the next write goes on from here.
        done += static_cast<std::size_t>(n);
    }
    const timespec none{0, 0};
    // Takes a SIGPIPE still pending, without waiting; otherwise it would be delivered as soon as
    // the old mask is back.
    while (sigtimedwait(&pipeSignal, nullptr, &none) == SIGPIPE) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return ok;
}

std::string readAll(int fd) {
    std::string out;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

}  // namespace

std::optional<std::string> runCommand(const Pasteboard::Command& command, const std::optional<std::string>& input,
                                      bool readOutput) {
    if (command.empty()) return std::nullopt;
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // Close-on-exec keeps the child from inheriting the raw pipe ends. Holding the write end of
    // its own input, it would never see that input end. The dup2 copies made for the child stay
    // open.
    if ((input && ::pipe2(in, O_CLOEXEC) != 0) || (readOutput && ::pipe2(out, O_CLOEXEC) != 0)) {
        for (int fd : {in[0], in[1]}) if (fd >= 0) ::close(fd);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    if (readOutput) {
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // The argument array needs writable, null-terminated strings, so it points into this copy,
    // which must outlive the spawn.
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If the parent kept out[1] open, readAll would wait
    // forever for the end of the output.
    for (int fd : {in[0], out[1]}) if (fd >= 0) ::close(fd);
    std::string output;
    bool written = true;
    if (spawned == 0) {
        if (input) written = writeAll(in[1], *input);
        // Closing the write end is what tells the command that the text is complete.
        if (in[1] >= 0) ::close(in[1]);
        if (readOutput) output = readAll(out[0]);
    } else if (in[1] >= 0) {
        ::close(in[1]);
    }
    if (out[0] >= 0) ::close(out[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    // Collects the ended child so that it does not remain as a zombie; a wait interrupted by a
    // signal is repeated.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

Pasteboard::Commands Pasteboard::commandsFor(const std::string& platform) {
    if (platform == "macos") return {{"pbcopy"}, {"pbpaste"}};
    if (platform == "win32") return {{"clip"}, {"powershell", "-NoProfile", "-Command", "Get-Clipboard"}};
    if (platform == "linux") {
        return {{"xclip", "-selection", "clipboard", "-in"}, {"xclip", "-selection", "clipboard", "-out"}};
    }
    // An unlisted platform gets two empty commands, which make copy and paste return without doing
    // anything.
    return {};
}

void Pasteboard::postInit() {
    const SystemInfo& info = core().system();
    if (!info.isDesktop() && !info.isAppleTV()) plugin_ = findPlugin("pasteboard");
}

Value Pasteboard::call(const std::string& operation, const Value& arguments, PluginListener listener) {
    return plugin_ ? plugin_->call(operation, arguments, std::move(listener)) : Value();
}

void Pasteboard::copy(const std::string& type, const Value& value, const Value& options) {
    if (plugin_) {
        call("copy", Value::array({type, value, options}));
        return;
    }
    if (type != "string" || !value.is_string()) return;
    const Commands commands = commands_.value_or(commandsFor(currentPlatform()));
    if (commands.copy.empty()) return;
    if (!runCommand(commands.copy, value.get<std::string>(), false)) {
        engine::print("Pasteboard: " + commands.copy.front() + " could not copy the text");
    }
}

void Pasteboard::paste(std::function<void(const Value&)> listener) {
    if (plugin_) {
        // The answer may come after this system is gone. The weak pointer and the flag cleared by
        // the destructor then drop it, and the lambda never touches the system itself.
        call("paste", Value::array(), [alive = std::weak_ptr<bool>(alive_), listener](const Value& e) {
            if (const auto live = alive.lock(); live && *live && listener) listener(e);
        });
        return;
    }
    const Commands commands = commands_.value_or(commandsFor(currentPlatform()));
    if (commands.paste.empty()) return;
    const auto text = runCommand(commands.paste, std::nullopt, true);
    if (!listener) return;
    // A failed command still reaches the listener, with an empty object; the call happens before
    // paste returns.
    listener(text ? Value{{"string", *text}, {"url", *text}} : Value::object());
}

Value Pasteboard::clear() {
    return call("clear", Value::array());
}

Value Pasteboard::getType() {
    return call("getType", Value::array());
}

Value Pasteboard::setAllowedTypes(const Value& types) {
    return call("setAllowedTypes", Value::array({types}));
}

}  // namespace vesk
