// The outside programs some tests drive: the X server and its tools (Xvfb, openbox, xdotool,
// xprop) and the PDF utilities. scripts/setup installs every one of them. Where one is missing
// on a workstation, the test that needs it is skipped and says which; under CI (the variable
// CI set, as CI services set it) it fails and says which, so a machine set up incompletely
// never passes by skipping.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

// Whether the run is a CI run: CI is set and neither empty, "0" nor "false".
inline bool runningUnderCI() {
    const char* ci = std::getenv("CI");
    if (!ci) return false;
    const std::string value = ci;
    return !value.empty() && value != "0" && value != "false";
}

// Whether PATH holds an executable of this name.
inline bool toolOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty()) return false;
    const std::string dirs = path;
    for (size_t start = 0; start <= dirs.size();) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
        if (access((dir + "/" + name).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Ends the running test for want of something it needs: skipped with the reason, under CI a
// failure with it. Call it from SetUp or the test body and return when the test is over
// (REQUIRE_TOOLS does both).
inline void missingPrerequisite(const std::string& what) {
    if (runningUnderCI()) GTEST_FAIL() << what << " (scripts/setup installs it)";
    GTEST_SKIP() << what;
}

// Ends the running test as above at the first of these programs that is not on PATH.
inline void requireTools(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (!toolOnPath(tool)) return missingPrerequisite(std::string(tool) + " is missing");
}

// In SetUp or a test body: goes no further when one of the programs is missing.
#define REQUIRE_TOOLS(...)                                                              \
    do {                                                                                \
        requireTools({__VA_ARGS__});                                                    \
        if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return; \
    } while (false)
