// Sharing modes between two real processes: the hold_record_file tool keeps a file open in one,
// this test opens it in the other, both ways round.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/support/error_number.h"
#include "common/error/shop_error.h"
#include "common/records/file_operations.h"
#include "common/records/record_file.h"
#include "common/runtime/test_runtime.h"
#include "records_temp_dir.h"
#include "tests/support/record_file_holder.h"

namespace shop {
namespace {

constexpr std::array<OpenKind, 6> kKinds = {OpenKind::Update,        OpenKind::SharedRead,
                                            OpenKind::SharedUpdate,  OpenKind::SortFirstPass,
                                            OpenKind::SortExclusive, OpenKind::Output};

const char* tool_kind(OpenKind kind) {
  switch (kind) {
    case OpenKind::Update: return "update";
    case OpenKind::SharedRead: return "shared_read";
    case OpenKind::SharedUpdate: return "shared_update";
    case OpenKind::SortFirstPass: return "sort_first_pass";
    case OpenKind::SortExclusive: return "sort_exclusive";
    case OpenKind::Output: return "output";
  }
  return "?";
}

// Whether a file held under the row's kind may meanwhile be opened under the column's, in the
// order of kKinds. Update and the sorter's first pass write and keep others from writing;
// shared read and output keep nobody out; the sorter's other passes keep everybody out.
constexpr bool kMayOpen[6][6] = {
    //  U      SR     SU     SF     SX     O
    {false, true, false, false, false, false},  // Update held
    {true, true, true, true, false, true},      // SharedRead held
    {false, true, true, false, false, true},    // SharedUpdate held
    {false, true, false, false, false, false},  // SortFirstPass held
    {false, false, false, false, false, false}, // SortExclusive held
    {false, true, true, false, false, true},    // Output held
};

// The tool holding a file in another process.
class Holder : public testing::RecordFileHolder {
 public:
  Holder(const std::string& file, OpenKind kind) : RecordFileHolder(file, tool_kind(kind)) {}
};

int open_error(RecordFile& file, const std::string& name, OpenKind kind) {
  try {
    file.open(name, 16, kind);
  } catch (const ShopError& e) {
    return e.number();
  }
  return 0;
}

struct KindPair {
  int held;
  int opened;
};

void PrintTo(const KindPair& pair, std::ostream* out) {
  *out << tool_kind(kKinds[pair.held]) << " then " << tool_kind(kKinds[pair.opened]);
}

class SharingMatrixTest : public ::testing::TestWithParam<KindPair> {
 protected:
  // The file exists beforehand, so that read-only kinds can open it.
  void SetUp() override { std::ofstream(name_).put('x'); }

  testing::RecordsTempDir dir_;
  const std::string name_ = dir_.file("JBFILE.EST");
};

TEST_P(SharingMatrixTest, OtherProcessHoldsFirst) {
  const auto [held, opened] = GetParam();
  const std::string& name = name_;
  Holder holder(name, kKinds[held]);
  ASSERT_EQ(holder.first_line(), "ready");
  RecordFile file;
  EXPECT_EQ(open_error(file, name, kKinds[opened]), kMayOpen[held][opened] ? 0 : err::kPermissionDenied);
  EXPECT_EQ(holder.finish(), 0);
}

TEST_P(SharingMatrixTest, ThisProcessHoldsFirst) {
  const auto [held, opened] = GetParam();
  const std::string& name = name_;
  RecordFile file;
  ASSERT_EQ(open_error(file, name, kKinds[held]), 0);
  Holder holder(name, kKinds[opened]);
  const std::string line = holder.first_line();
  if (kMayOpen[held][opened]) {
    EXPECT_EQ(line, "ready");
    EXPECT_EQ(holder.finish(), 0);
  } else {
    EXPECT_EQ(line.rfind("error 70:", 0), 0u) << line;
    EXPECT_EQ(holder.finish(), err::kPermissionDenied);
  }
}

std::vector<KindPair> all_pairs() {
  std::vector<KindPair> pairs;
  for (int h = 0; h < 6; ++h) {
    for (int o = 0; o < 6; ++o) pairs.push_back({h, o});
  }
  return pairs;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SharingMatrixTest, ::testing::ValuesIn(all_pairs()),
                         [](const auto& info) {
                           return std::string(tool_kind(kKinds[info.param.held])) + "_then_" +
                                  tool_kind(kKinds[info.param.opened]);
                         });

class SharingTest : public ::testing::Test {
 protected:
  testing::RecordsTempDir dir_;
};

TEST_F(SharingTest, SecondOpenInOneProcessCountsAsAnotherProgram) {
  const std::string name = dir_.file("PASSB.EST");
  RecordFile first, second;
  ASSERT_EQ(open_error(first, name, OpenKind::Update), 0);
  EXPECT_EQ(open_error(second, name, OpenKind::Update), err::kPermissionDenied);
  EXPECT_EQ(open_error(second, name, OpenKind::SharedRead), 0);
  first.close();
  second.close();
  EXPECT_EQ(open_error(first, name, OpenKind::Update), 0);
}

TEST_F(SharingTest, ClosingGivesTheFileUpToOthers) {
  const std::string name = dir_.file("CUSTOMER.REC");
  RecordFile file;
  ASSERT_EQ(open_error(file, name, OpenKind::SortExclusive), 0);
  file.close();
  Holder holder(name, OpenKind::Update);
  EXPECT_EQ(holder.first_line(), "ready");
}

// A program started while a file is open (as at a hand-over) must not inherit it: if it did,
// the file's marks would outlive its close.
TEST_F(SharingTest, StartedProgramsDoNotInheritOpenFiles) {
  const std::string name = dir_.file("MHJOB.EST");
  RecordFile file;
  ASSERT_EQ(open_error(file, name, OpenKind::Update), 0);
  Holder bystander(dir_.file("OTHER.EST"), OpenKind::Update);
  ASSERT_EQ(bystander.first_line(), "ready");
  file.close();
  Holder holder(name, OpenKind::Update);
  EXPECT_EQ(holder.first_line(), "ready");
}

TEST_F(SharingTest, NamesInOtherCaseAreOneFile) {
  RecordFile file;
  ASSERT_EQ(open_error(file, dir_.file("CUSTOMER.REC"), OpenKind::Update), 0);
  Holder holder(dir_.file("customer.rec"), OpenKind::Update);
  EXPECT_EQ(holder.first_line().rfind("error 70:", 0), 0u);
}

TEST_F(SharingTest, RefusedOutputLeavesTheHeldFileIntact) {
  const std::string name = dir_.file("REPORT.TXT");
  RecordFile writer;
  ASSERT_EQ(open_error(writer, name, OpenKind::Update), 0);
  writer.write(1);
  RecordFile output;
  EXPECT_EQ(open_error(output, name, OpenKind::Output), err::kPermissionDenied);
  EXPECT_EQ(writer.length(), 16u);
}

// A file that another program holds open, in any mode, is neither deleted nor renamed from
// under it: both fail as a refused open does and the file stays whole. Once it is let go, both
// work again.
class HeldFileTest : public ::testing::TestWithParam<OpenKind> {
 protected:
  void SetUp() override { std::ofstream(name_, std::ios::binary) << std::string(440, 'E'); }
  std::string content() const {
    std::ifstream in(name_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing::RecordsTempDir dir_;
  const std::string name_ = dir_.file("PASSB.EST");
};

using testing::error_number_of;

TEST_P(HeldFileTest, IsNeitherDeletedNorRenamed) {
  Holder holder(name_, GetParam());
  ASSERT_EQ(holder.first_line(), "ready");
  EXPECT_EQ(error_number_of([&] { delete_file(name_); }), err::kPermissionDenied);
  EXPECT_EQ(error_number_of([&] { rename_file(name_, dir_.file("OLD.EST")); }), err::kPermissionDenied);
  if (GetParam() != OpenKind::Output) {
    EXPECT_EQ(content(), std::string(440, 'E'));
  }
  EXPECT_EQ(holder.finish(), 0);

  EXPECT_EQ(error_number_of([&] { rename_file(name_, dir_.file("OLD.EST")); }), 0);
  EXPECT_EQ(error_number_of([&] { delete_file(dir_.file("OLD.EST")); }), 0);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, HeldFileTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(tool_kind(info.param)); });

// An output file that may only be written (its open for reading and writing refused, so that it
// falls back to writing only) holds the marks of an output open all the same: another program
// opens the file beside it exactly as beside any output open.
class WriteOnlyOutput : public ::testing::Test {
 protected:
  // The next `count` opens of the file for reading and writing refused, as on a file of mode
  // 0200 for anyone but root.
  void refuse_read_write_opens(int count) {
    rt_.inject_disk_fault({"REPORT.TXT", FileOperation::kOpenReadWrite, err::kPermissionDenied, count});
  }

  TestRuntime rt_;
  const std::string name_ = rt_.file("REPORT.TXT");
};

class WriteOnlyOutputBeside : public WriteOnlyOutput, public ::testing::WithParamInterface<int> {};

TEST_P(WriteOnlyOutputBeside, AnotherProgramOpensAsBesideAnyOutputOpen) {
  const int opened = GetParam();
  refuse_read_write_opens(1);
  RecordFile output;
  ASSERT_EQ(open_error(output, name_, OpenKind::Output), 0);
  Holder holder(name_, kKinds[opened]);
  const std::string line = holder.first_line();
  if (kMayOpen[5][opened]) {
    EXPECT_EQ(line, "ready");
    EXPECT_EQ(holder.finish(), 0);
  } else {
    EXPECT_EQ(line.rfind("error 70:", 0), 0u) << line;
    EXPECT_EQ(holder.finish(), err::kPermissionDenied);
  }
}

INSTANTIATE_TEST_SUITE_P(AllKinds, WriteOnlyOutputBeside, ::testing::Range(0, 6),
                         [](const auto& info) { return std::string(tool_kind(kKinds[info.param])); });

// Two such outputs hold their marks side by side, each until it is closed.
TEST_F(WriteOnlyOutput, TwoHoldTheirMarksSideBySide) {
  refuse_read_write_opens(2);
  RecordFile first, second, update;
  ASSERT_EQ(open_error(first, name_, OpenKind::Output), 0);
  ASSERT_EQ(open_error(second, name_, OpenKind::Output), 0);
  EXPECT_EQ(open_error(update, name_, OpenKind::Update), err::kPermissionDenied);
  first.close();
  EXPECT_EQ(open_error(update, name_, OpenKind::Update), err::kPermissionDenied);
  second.close();
  EXPECT_EQ(open_error(update, name_, OpenKind::Update), 0);
}

}  // namespace
}  // namespace shop
