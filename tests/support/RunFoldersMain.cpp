// The core tests' run folder (the GUI tests register theirs in their main).
#include "support/TestFolders.h"

namespace {
[[maybe_unused]] ::testing::Environment* const runFolders =
    ::testing::AddGlobalTestEnvironment(new testsupport::RunFolders);
}  // namespace
