// What scripts/demo builds: the target shop_programs, every program a menu of the demo can start
// and the demo-shop maker, and none of the tests (scripts/test builds those).
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

std::string output_of(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return out;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, n);
  return out;
}

TEST(DemoBuild, BuildsEveryProgramTheDemoRunsAndNoTest) {
  const std::string commands =
      output_of("ninja -C '" SHOP_BUILD_DIR "' -t commands shop_programs 2>&1");
  for (const char* program : {"COST", "SCHEDULE", "KALUMER", "ACTUAL", "ORTELAN", "HASKIRO",
                              "VOMIREK", "FENDRIMA", "TALVERO", "NUVELTAS", "VEK", "VOSKA",
                              "TREMOSA", "QUOTE", "JOB",
                              "ZENTHALO", "TORVANE", "BELMISK", "make-demo-shop"}) {
    EXPECT_NE(commands.find(std::string(" -o bin/") + program + " "), std::string::npos)
        << program << " is not built:\n" << commands.substr(0, 2000);
  }
  // Test objects and tools go below tests/ of the build, the test binaries into bin/.
  for (const char* test_output : {" -o tests/", " -o bin/unit_tests", " -o bin/e2e_tests"}) {
    EXPECT_EQ(commands.find(test_output), std::string::npos) << "built for the demo: " << test_output;
  }
}

}  // namespace
