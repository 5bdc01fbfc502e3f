// A child process saves in a loop and is killed with SIGKILL at random moments: after every kill both
// saved copies decode, and each holds a table that one of the saves wrote (never a torn mix).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "vesk/vesk_fixture.hpp"

namespace vesk::testing {
namespace {

constexpr int kKeys = 600;  // about the size of a game in progress
constexpr int kKills = 30;

std::string keyName(int j) {
    return "k" + std::to_string(j);
}

// Save number i sets key i mod kKeys to i, starting from a table of zeros. So the table that save m
// wrote is known from m alone: key j holds the largest i <= m with i = j (mod kKeys), or 0.
long long lastSave(const Value& table) {
    long long m = 0;
    for (const auto& [key, value] : table.items()) {
        if (value.is_number_integer()) {
            m = std::max(m, value.get<long long>());
        }
    }
    return m;
}

::testing::AssertionResult isASavedTable(const Value& table) {
    if (!table.is_object() || table.size() != kKeys) {
        return ::testing::AssertionFailure() << "the table has " << table.size() << " keys";
    }
    const long long m = lastSave(table);
    for (int j = 0; j < kKeys; ++j) {
        const long long expected = m >= j ? m - (m - j) % kKeys : 0;
        const Value& got = table[keyName(j)];
        if (!got.is_number_integer() || got.get<long long>() != expected) {
            return ::testing::AssertionFailure() << keyName(j) << " holds " << got << " after save " << m;
        }
    }
    return ::testing::AssertionSuccess();
}

// Tells the parent through `ready` once start-up (a load and a save) is over, and again after every
// save, so that the parent can let a chosen number of saves complete before it kills, whatever the
// speed of the build or the load on the machine.
[[noreturn]] void saveForever(int ready) {
    try {
        Data& d = vesk::core().data();
        const char byte = 1;
        if (::write(ready, &byte, 1) != 1) {
            _exit(3);
        }
        for (long long i = lastSave(d.contents()) + 1;; ++i) {
            d.set(keyName(static_cast<int>(i % kKeys)), i);
            if (::write(ready, &byte, 1) != 1) {
                _exit(3);
            }
        }
    } catch (...) {
        _exit(2);
    }
}

// Reads n bytes from the child: n more saves are complete.
bool awaitSaves(int fd, int n) {
    char byte = 0;
    for (int k = 0; k < n; ++k) {
        if (::read(fd, &byte, 1) != 1) return false;
    }
    return true;
}

using CrashTest = FrameworkTest;

TEST_F(CrashTest, AKilledSaveNeverLeavesATornCopy) {
    data().disableAutosave();
    for (int j = 0; j < kKeys; ++j) {
        data().set(keyName(j), 0);
    }
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(data().save());
    const auto saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - before).count();
    vesk::unload();

    // Each kill lets a random number of saves complete, then lands at a random moment of the next one.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> completeSaves(0, 20);
    std::uniform_int_distribution<long long> delayUs(0, std::max<long long>(saveUs, 50));
    long long previous = 0;
    long long completed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            saveForever(ready[1]);
        }
        ::close(ready[1]);
        const bool started = awaitSaves(ready[0], 1);
        const int saves = completeSaves(rng);
        const bool saved = started && awaitSaves(ready[0], saves);
        if (saved) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        ::close(ready[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(started) << "the saving child did not start";
        ASSERT_TRUE(saved) << "the saving child stopped saving";
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
        completed += saves;

        engine::preferences().reload();
        const Value file = fileCopy();
        const Value pref = prefCopy();
        ASSERT_TRUE(isASavedTable(file)) << "file copy after kill " << kill;
        ASSERT_TRUE(isASavedTable(pref)) << "preference copy after kill " << kill;
        const Value& loaded = data().contents();
        ASSERT_TRUE(isASavedTable(loaded)) << "loaded table after kill " << kill;
        EXPECT_GE(lastSave(loaded), previous) << "a kill lost saves that were complete";
        previous = lastSave(loaded);
        vesk::unload();
    }
    RecordProperty("saves", static_cast<int>(previous));
    EXPECT_GE(previous, completed) << "saves the children reported complete were lost";
}

}  // namespace
}  // namespace vesk::testing
