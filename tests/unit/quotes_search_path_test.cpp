// The path prompt's search path: what is typed, as the shop typed it on its PCs or as a
// directory of this machine, becomes a directory path; its names are found in any letter case;
// and only a file of the look-up's name passes the file test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "quotes/search_path.h"
#include "tests/unit/records_temp_dir.h"

namespace shop::quotes {
namespace {

struct FormCase {
  const char* typed;
  const char* current;
  const char* expected;
};

TEST(SearchPathForm, TypedTextBecomesADirectoryPath) {
  const FormCase cases[] = {
      // Nothing typed keeps the path offered, whatever it is.
      {"", "/srv/shop/data/", "/srv/shop/data/"},
      {"", "", ""},
      // A drive letter alone names its current directory; with its colon, its top.
      {"A", "/srv/shop/", ""},
      {"A:", "/srv/shop/", "/"},
      {"D:\\", "", "/"},
      // A colon gets its backslash, the path its closing one.
      {"C:DATA", "", "/DATA/"},
      {"C:\\QUOTES", "", "/QUOTES/"},
      {"C:\\QUOTES\\", "", "/QUOTES/"},
      {"\\QUOTES", "", "/QUOTES/"},
      {"QUOTES", "", "QUOTES/"},
      {"OLD\\QUOTES", "", "OLD/QUOTES/"},
      {"..\\OLD", "", "../OLD/"},
      {"\\\\SERVER\\\\SHOP", "", "/SERVER/SHOP/"},
      // This machine's own paths.
      {"/SRV/SHOP", "", "/SRV/SHOP/"},
      {"/SRV/SHOP/", "", "/SRV/SHOP/"},
      // Any other single character stays, as a directory.
      {"\\", "", "/"},
      {".", "", "./"},
      {"5", "", "5/"},
      // Only a letter and a colon at the start are a drive.
      {"AB:CD", "", "AB:/CD/"},
  };
  for (const FormCase& c : cases) {
    EXPECT_EQ(directory_form(c.typed, c.current), c.expected) << "typed \"" << c.typed << "\"";
  }
}

class SearchPathOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_.file("Quotes/Old 1996"));
    std::ofstream(dir_.file("Quotes/Old 1996/qtfile.est")) << "x";
    std::filesystem::create_directories(dir_.file("Quotes/QTFILE.EST"));
  }

  static std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }

  testing::RecordsTempDir dir_;
};

TEST_F(SearchPathOnDisk, NamesTypedInCapitalsAreFoundInTheirOwnCase) {
  EXPECT_EQ(normalise_search_path(upper(dir_.prefix()) + "QUOTES\\OLD 1996", ""),
            dir_.prefix() + "Quotes/Old 1996/");
  // Past a name that matches nothing the rest stays as typed.
  EXPECT_EQ(normalise_search_path(dir_.prefix() + "NEW\\QUOTES", ""),
            dir_.prefix() + "NEW/QUOTES/");
  // Nothing typed is not looked at again.
  EXPECT_EQ(normalise_search_path("", "/NOT/THERE/"), "/NOT/THERE/");
}

TEST_F(SearchPathOnDisk, OnlyAFilePassesTheFileTest) {
  const struct {
    std::string path;
    PathTest expected;
  } cases[] = {
      {dir_.prefix() + "Quotes/Old 1996/", PathTest::kFileFound},  // in any letter case
      {dir_.prefix() + "Quotes/", PathTest::kNoFile},              // a directory of that name
      {dir_.prefix(), PathTest::kNoFile},
      {dir_.prefix() + "Gone/", PathTest::kInvalidPath},
      {dir_.prefix() + "Quotes/Old 1996/qtfile.est/", PathTest::kInvalidPath},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(test_search_path(c.path, "QTFILE.EST"), c.expected) << c.path;
  }
}

}  // namespace
}  // namespace shop::quotes
