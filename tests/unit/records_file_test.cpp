/*
 * Exercises RecordFile and the free functions around it on real files in a temporary directory,
 * checking both the error numbers raised and the bytes left on disk. The usual path is to seed a
 * file with put_file, open it with a record length and an OpenKind, move values through the
 * in-memory buffer with the field accessors, and let read and write carry that buffer from and to
 * records numbered from 1. The results are then looked at from outside RecordFile, through
 * file_bytes and entries, after the file has been closed if its bytes are compared.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "tests/support/error_number.h"
#include "common/error/shop_error.h"
#include "common/records/file_handles.h"
#include "common/records/file_names.h"
#include "common/records/file_operations.h"
#include "common/records/record_file.h"
#include "common/records/temporary_file.h"
#include "records_temp_dir.h"

namespace shop {
namespace {

using Bytes = std::vector<std::uint8_t>;

using testing::error_number_of;

// GoogleTest builds a new fixture object for each test, so a test starts with its own dir_ and can
// compare entries() with the complete set of names it expects.
class RecordFileTest : public ::testing::Test {
 protected:
  // The stream closes when the function returns, so the bytes are in the file before the test
  // opens it. Binary mode keeps them unchanged, and an existing file of that exact name is
  // replaced.
  void put_file(const std::string& name, const Bytes& bytes) {
    std::ofstream out(dir_.file(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened gives an empty vector, just as an empty file does, so presence
  // has to be checked through entries().
  Bytes file_bytes(const std::string& name) {
    std::ifstream in(dir_.file(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // Names come back in the letter case the directory holds, which is what the tests of name
  // matching depend on. The set makes the unspecified order of the directory iterator irrelevant.
  std::set<std::string> entries() {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.prefix())) {
      names.insert(e.path().filename().string());
    }
    return names;
  }
  Bytes buffer_of(const RecordFile& f) { return Bytes(f.buffer().begin(), f.buffer().end()); }

  testing::RecordsTempDir dir_;
};

TEST_F(RecordFileTest, UpdateCreatesMissingFileEmpty) {
  RecordFile f;
  f.open(dir_.file("PRESS.EST"), 8, OpenKind::Update);
  EXPECT_EQ(f.length(), 0u);
  EXPECT_EQ(f.record_count_from_length(), 0);
  EXPECT_EQ(f.header_count(), 0);
  // Reading a record the file does not have is no error: the buffer is filled with zero bytes and
  // the file stays empty.
  f.read(1);
  EXPECT_EQ(buffer_of(f), Bytes(8, 0));
  EXPECT_EQ(entries(), std::set<std::string>{"PRESS.EST"});
}

TEST_F(RecordFileTest, ReadOnlyOpenOfMissingFileFailsAndCreatesNothing) {
  RecordFile f;
  EXPECT_EQ(error_number_of([&] { f.open(dir_.file("DATA.EST"), 8, OpenKind::SharedRead); }),
            err::kFileNotFound);
  EXPECT_FALSE(f.is_open());
  EXPECT_TRUE(entries().empty());
}

TEST_F(RecordFileTest, RaggedTailIsNeverRead) {
  put_file("RAGGED.EST", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  RecordFile f;
  f.open(dir_.file("RAGGED.EST"), 4, OpenKind::SharedRead);
  EXPECT_EQ(f.length(), 10u);
  // Only whole records count: 10 bytes at 4 bytes a record give 2, with 2 bytes left over.
  EXPECT_EQ(f.record_count_from_length(), 2);
  // Record n starts at byte (n - 1) * 4, so record 2 is bytes 4 to 7, which hold the values 5 to
  // 8.
  f.read(2);
  EXPECT_EQ(buffer_of(f), (Bytes{5, 6, 7, 8}));
  f.read(3);  // bytes 9 and 10 only: not a record
  EXPECT_EQ(buffer_of(f), Bytes(4, 0));
  // Fills the buffer with data again, so that the zeros expected next must come from read(99) and
  // not from the read before it.
  f.read(1);
  f.read(99);
  EXPECT_EQ(buffer_of(f), Bytes(4, 0));
}

TEST_F(RecordFileTest, WritePastEndExtendsWithZeroGap) {
  RecordFile f;
  f.open(dir_.file("MTNC.EST"), 4, OpenKind::Update);
  f.set_text(Field{0, 4}, "ABCD");
  EXPECT_EQ(f.length(), 0u) << "setting a field must not touch the file";
  // Record 3 starts at byte (3 - 1) * 4 = 8, so the file grows to 12 bytes and the two records
  // never written read as zeros.
  f.write(3);
  EXPECT_EQ(f.length(), 12u);
  EXPECT_EQ(f.record_count_from_length(), 3);
  f.close();
  EXPECT_EQ(file_bytes("MTNC.EST"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D'}));
}

TEST_F(RecordFileTest, WriteStoresWholeBufferAsLastRead) {
  put_file("JOB.EST", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'});
  RecordFile f;
  f.open(dir_.file("JOB.EST"), 8, OpenKind::Update);
  // A write stores all eight bytes, not just the field that was set. Without this read the six
  // bytes around XY would be replaced by whatever the buffer held.
  f.read(1);
  // Two views over the same bytes: the second sees what the first set.
  constexpr auto whole = field_view({8});
  // The leading 2 is the number of bytes to skip, so parts[0] covers bytes 2 and 3 and parts[1]
  // the four after them.
  constexpr auto parts = field_view(2, {2, 4});
  f.set_text(parts[0], "XY");
  EXPECT_EQ(f.get_text(whole[0]), "abXYefgh");
  f.write(1);
  f.close();
  EXPECT_EQ(file_bytes("JOB.EST"), (Bytes{'a', 'b', 'X', 'Y', 'e', 'f', 'g', 'h'}));
}

TEST_F(RecordFileTest, FieldsRoundTripThroughTheBuffer) {
  RecordFile f;
  f.open(dir_.file("PAPER.EST"), 32, OpenKind::Update);
  // The fields are packed without gaps, each offset being the previous offset plus the previous
  // width: 0 + 5 = 5, 5 + 2 = 7, 7 + 4 = 11, 11 + 8 = 19, and so on. An overlap would let one set
  // damage the value of another.
  constexpr TextField name{0, 5};
  constexpr Int16Field count{5};
  constexpr SingleField price{7};
  constexpr DoubleField total{11};
  constexpr LongField serial{19};
  constexpr BiasedSizeField across{23};
  constexpr HundredthsField hours{25};
  constexpr TenthsField absorbency{27};
  // Text longer than its field is cut to the width, so the five bytes kept are BOND and the space
  // after it.
  f.set(name, "BOND PAPER");
  f.set(count, -7.5);
  f.set(price, 19.95);
  f.set(total, 1234567.89);
  f.set(serial, 100001);
  f.set(across, 8600);
  f.set(hours, 2.25);
  f.set(absorbency, 4.7);
  f.write(2);
  // Overwrites the values in memory, so the checks below can pass only on what read(2) brings back
  // from the file.
  std::fill(f.buffer().begin(), f.buffer().end(), 0xFF);
  f.read(2);
  EXPECT_EQ(f.get(name), "BOND ");
  // The field holds whole numbers, so -7.5 was rounded to -8 when it was set.
  EXPECT_EQ(f.get(count), -8);
  EXPECT_FLOAT_EQ(f.get(price), 19.95f);
  EXPECT_DOUBLE_EQ(f.get(total), 1234567.89);
  EXPECT_EQ(f.get(serial), 100001);
  EXPECT_EQ(f.get(across), 8600);
  EXPECT_DOUBLE_EQ(f.get(hours), 2.25);
  EXPECT_DOUBLE_EQ(f.get(absorbency), 4.7);
  // The untyped accessors read the same bytes.
  EXPECT_EQ(f.get_text(name), "BOND ");
  // The biased field stores the size minus 32768 in a signed 2-byte integer, so 8600 lies in the
  // file as -24168. This lets two bytes cover 0 to 65535.
  EXPECT_EQ(f.get_int16(across), 8600 - 32768);
  // A field must end inside the 32-byte record. These three would end at bytes 33, 33 and 34, and
  // are refused through typed and untyped accessors alike.
  EXPECT_EQ(error_number_of([&] { f.set_int16(Field{31, 2}, 1); }), err::kIllegalFunctionCall);
  EXPECT_EQ(error_number_of([&] { (void)f.get_text(Field{30, 3}); }), err::kIllegalFunctionCall);
  EXPECT_EQ(error_number_of([&] { f.set(SingleField{30}, 1); }), err::kIllegalFunctionCall);
}

TEST_F(RecordFileTest, HeaderCountIsRoundedSingleOfRecordOne) {
  RecordFile f;
  f.open(dir_.file("JBFILE.EST"), 8, OpenKind::Update);
  f.set_single(Field{0, 4}, 26.6);
  f.write(1);
  // Changes the buffer after the write, so a count taken from the buffer instead of from the file
  // would not be 27.
  f.set_text(Field{0, 8}, "UNTOUCHD");
  EXPECT_EQ(f.header_count(), 27);
  EXPECT_EQ(f.get_text(Field{0, 8}), "UNTOUCHD") << "the header is read beside the buffer";
  f.close();

  // A file shorter than one record has no header.
  put_file("SHORT.EST", {0, 0, 0x80, 0x3F, 0});
  f.open(dir_.file("SHORT.EST"), 8, OpenKind::SharedRead);
  // Five bytes would be enough for the 4-byte count, but with a record length of 8 there is no
  // complete record 1, so the result is 0.
  EXPECT_EQ(f.header_count(), 0);
}

// The result always lies between 0 and most. A NaN yields most and not 0, so a walk over the
// records still covers the whole file when the count is unreadable.
TEST(HeldCount, ADamagedCountNeitherRunsPastTheFileNorStopsTheWalk) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double count;
    std::int64_t most;
    std::int64_t held;
  };
  const Case cases[] = {
      {14, 27, 14},  {27, 27, 27},  {0, 27, 0},  // sound counts are kept
      {13.5, 27, 14}, {14.5, 27, 14}, {26.6, 27, 27},  // rounded half-even, as header_count()
      {28, 27, 27},  {3e9, 27, 27}, {inf, 27, 27}, {nan, 27, 27},  // the file's last record
      {-1, 27, 0},   {-3e9, 27, 0}, {-inf, 27, 0}, {-0.4, 27, 0},
      {nan, 0, 0},   {5, 0, 0},     // a file without records has none
  };
  // Converting a NaN, an infinity or an out-of-range double to an integer is undefined in C++, so
  // such counts have to be limited before any conversion. 3e9 is included because it exceeds a
  // 32-bit integer.
  for (const Case& c : cases) {
    EXPECT_EQ(held_count(c.count, c.most), c.held) << c.count << " of " << c.most;
  }
}

TEST_F(RecordFileTest, HeldHeaderCountHoldsRecordOneToTheFile) {
  RecordFile f;
  f.open(dir_.file("JBFILE.EST"), 8, OpenKind::Update);
  // Five writes fix the file at five records, the limit that the cases below are measured against.
  for (std::int64_t r = 1; r <= 5; ++r) f.write(r);
  struct Case {
    float count;
    std::int64_t held;
    bool beyond;
  };
  // A NaN counts as beyond the file, while -2 does not, although it too is changed, to 0.
  for (const Case c : {Case{3, 3, false}, Case{5, 5, false}, Case{6, 5, true}, Case{3e9, 5, true},
                       Case{std::numeric_limits<float>::quiet_NaN(), 5, true}, Case{-2, 0, false}}) {
    // The single's bytes as a damaged header holds them: a NaN no field setter stores.
    std::memcpy(f.buffer().data(), &c.count, sizeof c.count);
    // Rewriting record 1 leaves the length at five records, so the cases do not affect one
    // another.
    f.write(1);
    EXPECT_EQ(f.held_header_count(), c.held) << c.count;
    EXPECT_EQ(f.header_count_beyond_file(), c.beyond) << c.count;
  }
}

TEST_F(RecordFileTest, NameIsFoundInAnyLetterCase) {
  put_file("CUSTOMER.REC", {'C', 'U', 'S', 'T'});
  RecordFile f;
  f.open(dir_.file("customer.rec"), 4, OpenKind::Update);
  f.read(1);
  EXPECT_EQ(f.get_text(Field{0, 4}), "CUST");
  // The open file reports the spelling found on disk, not the one it was asked for. The write to
  // record 2 therefore extends the same file instead of creating a second one.
  EXPECT_EQ(f.name(), dir_.file("CUSTOMER.REC"));
  f.write(2);
  f.close();
  EXPECT_EQ(entries(), std::set<std::string>{"CUSTOMER.REC"});
  EXPECT_TRUE(file_exists(dir_.file("Customer.Rec")));

  // Nothing matches this name in any letter case, so the file is created with exactly the spelling
  // given.
  f.open(dir_.file("JobKey.Rec"), 4, OpenKind::Update);
  f.close();
  EXPECT_EQ(entries(), (std::set<std::string>{"CUSTOMER.REC", "JobKey.Rec"}));
  EXPECT_FALSE(file_exists(dir_.file("NOPE.REC")));
  EXPECT_FALSE(file_exists(dir_.prefix())) << "a directory is not a file";
}

// Needs a file system that tells letter case apart, since both names must exist side by side.
TEST_F(RecordFileTest, ExactCaseIsPreferredWhenSeveralMatch) {
  put_file("KEY.REC", {1});
  put_file("key.rec", {2});
  EXPECT_EQ(resolve_file_name(dir_.file("key.rec")), dir_.file("key.rec"));
  // Key.rec matches neither name exactly. The expected choice is KEY.REC, which sorts first by
  // byte value.
  EXPECT_EQ(resolve_file_name(dir_.file("Key.rec")), dir_.file("KEY.REC"));
}

TEST(FileNamesTest, JoinPathIsPlainConcatenation) {
  EXPECT_EQ(join_path("", "NextPK.EST"), "NextPK.EST");
  EXPECT_EQ(join_path("/shop/data/", "JBFILE.EST"), "/shop/data/JBFILE.EST");
  // No separator is added, so a directory prefix has to bring its own trailing slash.
  EXPECT_EQ(join_path("/shop/data", "JBFILE.EST"), "/shop/dataJBFILE.EST");
}

TEST_F(RecordFileTest, OperationsOutsideTheOpenModeAreRefused) {
  put_file("DATA.EST", Bytes(8, ' '));
  RecordFile f;
  EXPECT_EQ(error_number_of([&] { f.read(1); }), err::kBadFileNameOrNumber);
  f.open(dir_.file("DATA.EST"), 8, OpenKind::SharedRead);
  EXPECT_EQ(error_number_of([&] { f.write(1); }), err::kPathFileAccess);
  // Record numbers begin at 1, so 0 is refused as a bad argument and not treated as a record past
  // the end.
  EXPECT_EQ(error_number_of([&] { f.read(0); }), err::kIllegalFunctionCall);
  EXPECT_EQ(error_number_of([&] { f.write_text("x"); }), err::kBadFileMode);
  EXPECT_EQ(error_number_of([&] { f.open(dir_.file("DATA.EST"), 0, OpenKind::Update); }),
            err::kIllegalFunctionCall);
  EXPECT_EQ(error_number_of([&] { f.open(dir_.prefix(), 8, OpenKind::SharedRead); }),
            err::kPathFileAccess);
}

TEST_F(RecordFileTest, OutputEmptiesTheFileAndWritesLines) {
  put_file("REPORT.TXT", Bytes(100, 'z'));
  RecordFile f;
  // An output file has no records, so a record length of 0 is accepted here, whereas an Update
  // open refuses it.
  f.open(dir_.file("report.txt"), 0, OpenKind::Output);
  // write_line ends the text with a carriage return and a line feed; write_text adds nothing.
  f.write_line("JOB 1234");
  f.write_text("END");
  EXPECT_EQ(error_number_of([&] { f.read(1); }), err::kBadFileMode);
  f.close();
  const Bytes expected{'J', 'O', 'B', ' ', '1', '2', '3', '4', '\r', '\n', 'E', 'N', 'D'};
  EXPECT_EQ(file_bytes("REPORT.TXT"), expected);
}

TEST_F(RecordFileTest, SortKindsFallBackToReadOnly) {
  if (::geteuid() == 0) GTEST_SKIP() << "file modes do not bind the superuser";
  put_file("CUSTOMER.REC", Bytes(8, 'c'));
  ::chmod(dir_.file("CUSTOMER.REC").c_str(), 0444);
  RecordFile f;
  f.open(dir_.file("CUSTOMER.REC"), 8, OpenKind::SortExclusive);
  EXPECT_FALSE(f.writable());
  f.read(1);
  EXPECT_EQ(f.get_text(Field{0, 8}), "cccccccc");
  EXPECT_EQ(error_number_of([&] { f.write(1); }), err::kPathFileAccess);
  // Ends the exclusive hold first, so that the refusal of the Update open below comes from the
  // file's read-only mode. Unlike the sort kind, Update does not fall back to reading.
  f.close();
  EXPECT_EQ(error_number_of([&] { f.open(dir_.file("CUSTOMER.REC"), 8, OpenKind::Update); }),
            err::kPermissionDenied);
}

TEST_F(RecordFileTest, CloseAllFilesClosesEveryFileAndHandles) {
  // This object has no handle number, so it shows that close_all_files reaches open files outside
  // the handle table too.
  RecordFile loose;
  loose.open(dir_.file("A.EST"), 4, OpenKind::Update);
  file_handle(1).open(dir_.file("B.EST"), 4, OpenKind::Update);
  file_handle(2).open(dir_.file("C.EST"), 4, OpenKind::Update);
  EXPECT_EQ(next_free_handle(), 3);
  close_all_files();
  EXPECT_FALSE(loose.is_open());
  EXPECT_FALSE(file_handle(1).is_open());
  EXPECT_EQ(next_free_handle(), 1);
  // Closed objects open again, and the marks of the first opens are gone.
  loose.open(dir_.file("A.EST"), 4, OpenKind::Update);
  // A shared read is admitted beside the Update open, but a second Update is refused, which proves
  // that the reopened file holds its marks again.
  file_handle(1).open(dir_.file("A.EST"), 4, OpenKind::SharedRead);
  EXPECT_EQ(error_number_of([&] { file_handle(2).open(dir_.file("A.EST"), 4, OpenKind::Update); }),
            err::kPermissionDenied);
  close_all_files();
  // Valid handle numbers run from 1 to kMaxFileHandles; the numbers just outside either end are
  // refused.
  EXPECT_EQ(error_number_of([&] { file_handle(0); }), err::kBadFileNameOrNumber);
  EXPECT_EQ(error_number_of([&] { file_handle(kMaxFileHandles + 1); }), err::kBadFileNameOrNumber);
}

TEST_F(RecordFileTest, DeleteAndRenameFindNamesInAnyCase) {
  put_file("CUSTKEY.REC", {1});
  put_file("OLDKEY.REC", {2});
  // The target differs from CUSTKEY.REC only in letter case and so counts as existing. Otherwise
  // the directory would end up with two names for what is treated as one file.
  EXPECT_EQ(error_number_of([&] { rename_file(dir_.file("oldkey.rec"), dir_.file("CustKey.REC")); }),
            err::kFileAlreadyExists);
  EXPECT_EQ(file_bytes("CUSTKEY.REC"), Bytes{1}) << "an existing file is never replaced";

  delete_file(dir_.file("custkey.rec"));
  rename_file(dir_.file("oldkey.rec"), dir_.file("CustKey.REC"));
  EXPECT_EQ(entries(), std::set<std::string>{"CustKey.REC"});
  // Here the target's only match in any case is the file being renamed, so it is not a collision
  // and the new spelling is stored.
  rename_file(dir_.file("CUSTKEY.REC"), dir_.file("CUSTKEY.REC"));  // case change only
  EXPECT_EQ(entries(), std::set<std::string>{"CUSTKEY.REC"});
  EXPECT_EQ(file_bytes("CUSTKEY.REC"), Bytes{2});

  EXPECT_EQ(error_number_of([&] { delete_file(dir_.file("GONE.REC")); }), err::kFileNotFound);
  EXPECT_EQ(error_number_of([&] { rename_file(dir_.file("GONE.REC"), dir_.file("X.REC")); }),
            err::kFileNotFound);
}

// A missing file is 53, file not found; a file in a directory that is not there is 76, path not
// found, whatever is done with it: an open that would create it, a read-only open, a delete, a
// rename, a temporary file beside it. A directory name that is a file is 76 as well.
TEST_F(RecordFileTest, AMissingDirectoryIsPathNotFound) {
  put_file("PLAIN.REC", {1});
  struct Case {
    const char* what;
    std::function<void(const std::string& directory)> failing;
  };
  const Case cases[] = {
      {"update open", [](const std::string& d) { RecordFile f; f.open(d + "JBFILE.EST", 220, OpenKind::Update); }},
      {"output open", [](const std::string& d) { RecordFile f; f.open(d + "REPORT.TXT", 0, OpenKind::Output); }},
      {"read-only open", [](const std::string& d) { RecordFile f; f.open(d + "PRESS.EST", 8, OpenKind::SharedRead); }},
      {"delete", [](const std::string& d) { delete_file(d + "GONE.REC"); }},
      {"rename", [](const std::string& d) { rename_file(d + "GONE.REC", d + "X.REC"); }},
      {"temporary file", [](const std::string& d) { create_temporary_file(d, "CKEY-", ".TMP", 0600); }},
  };
  // The trailing slash is needed because the cases append the file name directly to the directory.
  const std::string missing = dir_.file("NOWHERE") + "/";
  const std::string not_a_directory = dir_.file("PLAIN.REC") + "/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(error_number_of([&] { c.failing(missing); }), err::kPathNotFound);
    EXPECT_EQ(error_number_of([&] { c.failing(not_a_directory); }), err::kPathNotFound);
  }
  // The same delete in a directory that exists gives the other error number, so the two conditions
  // stay distinct.
  EXPECT_EQ(error_number_of([&] { delete_file(dir_.file("GONE.REC")); }), err::kFileNotFound);
  // None of the failed operations may leave anything behind, neither a created directory nor a
  // temporary file.
  EXPECT_EQ(entries(), std::set<std::string>{"PLAIN.REC"});
}

TEST_F(RecordFileTest, ErrorTextNamesTheFile) {
  try {
    RecordFile f;
    f.open(dir_.file("MISSING.EST"), 4, OpenKind::SharedRead);
    // FAIL returns from the test, so an open that succeeds is reported; without it the catch block
    // would be skipped and the test would pass unchecked.
    FAIL() << "open succeeded";
  } catch (const ShopError& e) {
    EXPECT_NE(std::string(e.what()).find("MISSING.EST"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace shop
