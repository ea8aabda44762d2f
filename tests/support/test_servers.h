#pragma once
// The servers of scripts/test (scripts/services): their addresses come in
// environment variables; a plain ctest runs without them.
#include <QtTest>

namespace testing {

// scripts/test started the servers: a test that finds none fails instead of skipping.
inline bool ServersRequired() { return qEnvironmentVariable("LOGGER_TEST_REQUIRE_SERVERS") == QLatin1String("1"); }

}  // namespace testing

// Skips the test function (or, in initTestCase, the test) without the
// server named by `variable`; fails when scripts/test started the servers.
#define REQUIRE_TEST_SERVER(variable)                                                             \
    do {                                                                                          \
        if (qEnvironmentVariableIsEmpty(variable)) {                                              \
            if (testing::ServersRequired())                                                       \
                QFAIL(variable " is not set, though scripts/test started the servers");         \
            QSKIP(variable " is not set: no test server (scripts/test starts one)");             \
        }                                                                                         \
    } while (false)
