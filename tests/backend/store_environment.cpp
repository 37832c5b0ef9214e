// On PostgreSQL without a cluster to run on, every test is skipped before its fixture is made.
#include "backend/server_test.h"

namespace {

class StoreEnvironment : public testing::Environment {
public:
    void SetUp() override {
        if (!TestDatabase::CanRun()) GTEST_SKIP() << "THIRDTOUCH_TEST_POSTGRESQL names no cluster";
    }
};

[[maybe_unused]] testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new StoreEnvironment);

}  // namespace
