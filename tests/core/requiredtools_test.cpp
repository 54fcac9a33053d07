// The check of the outside programs some tests drive: found on PATH as the shell finds them; a
// missing one fails the test under CI, naming the program (elsewhere it skips the test).
#include "requiredtools.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    bool m_had = false;
};

void requireMissingTool() {
    requireTools({"sh", "calvix-no-such-tool"});
}

}  // namespace

TEST(RequiredTools, FindsProgramsOnThePathOnly) {
    EXPECT_TRUE(toolOnPath("sh"));
    EXPECT_FALSE(toolOnPath("calvix-no-such-tool"));
    EXPECT_FALSE(toolOnPath(""));
    const ScopedEnv path("PATH", "/nonexistent-calvix-dir");
    EXPECT_FALSE(toolOnPath("sh"));
}

TEST(RequiredTools, CiIsOnlyAValueThatSaysSo) {
    const struct {
        const char* value;
        bool ci;
    } cases[] = {{nullptr, false}, {"", false},    {"0", false},
                 {"false", false}, {"true", true}, {"1", true}};
    for (const auto& c : cases) {
        const ScopedEnv ci("CI", c.value);
        EXPECT_EQ(runningUnderCI(), c.ci) << (c.value ? c.value : "(unset)");
    }
}

TEST(RequiredTools, AMissingToolFailsUnderCiNamingIt) {
    const ScopedEnv ci("CI", "true");
    EXPECT_FATAL_FAILURE(requireMissingTool(), "calvix-no-such-tool is missing");
}
