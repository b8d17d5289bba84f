#include "help/help_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class HelpPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vantrel_help_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root_ / "Ayuda_vantrel.htm", fs::perms::owner_all, ec);
    fs::remove_all(root_, ec);
  }
  std::string folder() const { return root_.string() + "/"; }

  static std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Splits on CR LF; a bare LF or CR anywhere would show up inside a line.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return lines;
  }

  fs::path root_;
};

TEST_F(HelpPageTest, WritesTheFortyThreeLinesWithCrLf) {
  const HelpPageResult result = WriteHelpPage(folder(), "vantrel");
  ASSERT_TRUE(result.written);
  EXPECT_EQ(result.path, folder() + "Ayuda_vantrel.htm");

  const std::vector<std::string> lines = Lines(ReadAll(result.path));
  ASSERT_EQ(lines.size(), 43u);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
  }

  // Line number (from 1) and its exact bytes; paragraph n is line n + 3.
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "<html><head><meta charset='utf-8'><title>Ayuda_vantrel</title></head>"},
      {2, "<body style='font-family: Arial'><div align='center'><center>"},
      {3, "<table border='0' width='500' cellspacing='0' cellpadding='0'><tr><td width='100%'>"},
      {4, "<u><b>Ayuda para el Vantrel<br><br></b></u>"},
      {6, "<b>Reglas b\xC3\xA1sicas:<br><br></b>"},
      {13,
       "Una vez que se hayan jugado todas la cartas se hace el recuento de la siguiente "
       "manera:<br>"},
      {14,
       "- Si el jugador hace exactamente el n\xC3\xBAmero de bazas que hab\xC3\xAD"
       "a elegido, se le suman 10 puntos por acertar mas otros 5 por cada baza que se haya "
       "hecho.<br>"},
      {15,
       "- Si el jugador hace bazas de mas o de menos, se le restan 5 puntos por cada baza de "
       "diferencia respecto de lo que apost\xC3\xB3.<br><br>"},
      {17, "<b>Funcionamiento del programa<br><br></b>"},
      {34, "<b>Desarrollo del juego<br><br></b>"},
      {41, "<b>Un par de consejos<br><br></b>"},
      {43, "</td></tr></table></center></div></body></html>"},
  };
  for (const auto& [number, text] : expected) {
    EXPECT_EQ(lines[number - 1], text) << "line " << number;
  }

  // Only the heading is underlined, only the heading and four sections are bold, and
  // only paragraphs 10 and 11 end with a single break.
  int underlined = 0, bold = 0, single = 0;
  for (int i = 3; i < 42; ++i) {
    const std::string& line = lines[i];
    underlined += line.starts_with("<u>");
    bold += line.find("<b>") != std::string::npos;
    single += line.find("<br><br>") == std::string::npos;
  }
  EXPECT_EQ(underlined, 1);
  EXPECT_EQ(bold, 5);
  EXPECT_EQ(single, 2);
}

TEST_F(HelpPageTest, ParagraphMarkupOrder) {
  struct Case {
    const char* text;
    bool bold, underline, shortBreak;
    const char* line;
  };
  const Case cases[] = {
      {"  plain  ", false, false, false, "plain<br><br>\r\n"},
      {"short", false, false, true, "short<br>\r\n"},
      {" bold", true, false, false, "<b>bold<br><br></b>\r\n"},
      {"both ", true, true, true, "<u><b>both<br></b></u>\r\n"},
      {"under", false, true, false, "<u>under<br><br></u>\r\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    WriteHelpParagraph(c.text, out, c.bold, c.underline, c.shortBreak);
    EXPECT_EQ(out.str(), c.line) << c.text;
  }
}

TEST_F(HelpPageTest, ReplacesAReadOnlyOldPage) {
  const fs::path page = root_ / "Ayuda_vantrel.htm";
  std::ofstream(page) << "old page";
  fs::permissions(page, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const HelpPageResult result = WriteHelpPage(folder(), "vantrel");
  ASSERT_TRUE(result.written);
  const std::string text = ReadAll(page.string());
  EXPECT_TRUE(text.starts_with("<html>"));
  EXPECT_EQ(text.find("old page"), std::string::npos);
  // A new file, not the old one overwritten (root could write into a read-only file).
  EXPECT_NE(fs::status(page).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(HelpPageTest, IsNamedAndTitledAfterTheProgram) {
  const HelpPageResult result = WriteHelpPage(folder(), "X");
  ASSERT_TRUE(result.written);
  EXPECT_EQ(result.path, folder() + "Ayuda_X.htm");
  EXPECT_TRUE(
      ReadAll(result.path)
          .starts_with("<html><head><meta charset='utf-8'><title>Ayuda_X</title></head>\r\n"));
  // The same request again gives the same page.
  const std::string first = ReadAll(result.path);
  ASSERT_TRUE(WriteHelpPage(folder(), "X").written);
  EXPECT_EQ(ReadAll(result.path), first);
}

TEST_F(HelpPageTest, ReportsAPageThatCannotBeWritten) {
  // Root writes into any folder whatever its permissions, so block the page otherwise:
  // a folder that is really a plain file, a missing folder, a directory in the page's place.
  std::ofstream(root_ / "plain") << "not a folder";
  fs::create_directories(root_ / "taken" / "Ayuda_vantrel.htm");  // empty, so removable
  const std::string blocked[] = {folder() + "plain/", folder() + "missing/", folder() + "taken/"};
  for (const std::string& where : blocked) {
    const HelpPageResult result = WriteHelpPage(where, "vantrel");
    EXPECT_FALSE(result.written) << where;
    EXPECT_EQ(result.path, where + "Ayuda_vantrel.htm");
  }
  EXPECT_TRUE(fs::is_directory(root_ / "taken" / "Ayuda_vantrel.htm"));
}

TEST_F(HelpPageTest, APipeIsLeftAloneAndALinkReplacedNeverFollowed) {
  // A pipe is never opened (it would block the table for good) nor replaced.
  const fs::path page = root_ / "Ayuda_vantrel.htm";
  ASSERT_EQ(mkfifo(page.c_str(), 0644), 0);
  EXPECT_FALSE(WriteHelpPage(folder(), "vantrel").written);
  EXPECT_EQ(fs::symlink_status(page).type(), fs::file_type::fifo);
  fs::remove(page);

  // The page is ours: whatever a link there names keeps its bytes, and the link becomes the
  // page itself.
  const std::string notes = "mis notas\n";
  std::ofstream(root_ / "notes.txt") << notes;
  struct Case {
    const char* name;
    fs::path target;
  };
  const Case cases[] = {{"link to a file", root_ / "notes.txt"},
                        {"link to a device", "/dev/null"},
                        {"link loop", page},
                        {"dangling link", root_ / "nowhere.htm"}};
  for (const Case& c : cases) {
    fs::create_symlink(c.target, page);
    ASSERT_TRUE(WriteHelpPage(folder(), "vantrel").written) << c.name;
    EXPECT_EQ(fs::symlink_status(page).type(), fs::file_type::regular) << c.name;
    EXPECT_TRUE(ReadAll(page.string()).starts_with("<html>")) << c.name;
    EXPECT_EQ(ReadAll((root_ / "notes.txt").string()), notes) << c.name;
    EXPECT_FALSE(fs::exists(root_ / "nowhere.htm")) << c.name;
    fs::remove(page);
  }
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator{}), 1);
}

TEST_F(HelpPageTest, TemporaryFilesOfKilledWritesAreRemoved) {
  // A child that has exited leaves a process number that no longer runs.
  const pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const std::string ofDead = ".Ayuda_vantrel.htm.tmp-" + std::to_string(dead) + "-0";
  const std::string ofLiving = ".Ayuda_vantrel.htm.tmp-" + std::to_string(getppid()) + "-0";
  for (const std::string& name : {ofDead, ofLiving}) std::ofstream(root_ / name) << "half";
  ASSERT_TRUE(WriteHelpPage(folder(), "vantrel").written);
  EXPECT_FALSE(fs::exists(root_ / ofDead));
  EXPECT_TRUE(fs::exists(root_ / ofLiving));
}

}  // namespace
}  // namespace vantrel
