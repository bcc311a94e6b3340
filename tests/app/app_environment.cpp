// This test program runs in the program's environment.
#include "support/program_environment.h"

namespace {

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ProgramEnvironment);

}  // namespace
