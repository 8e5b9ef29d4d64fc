// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// reckora-cli(6) and reckora-cli --help agree: every command that the program's help
// lists has an entry in the man page, and every long option that a command's help
// lists stands in that command's synopsis and in the OPTIONS section.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "CliTestRun.h"

namespace {

// The man page's source, with roff's escaped minus "\-" read as "-".
std::string ManPage() {
  std::ifstream in(RECKORA_CLI_MAN_PAGE);
  EXPECT_TRUE(in) << "cannot read " << RECKORA_CLI_MAN_PAGE;
  std::stringstream text;
  text << in.rdbuf();
  return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines from ".SH NAME" up to the next ".SH".
std::vector<std::string> Section(const std::vector<std::string>& page, const std::string& name) {
  std::vector<std::string> section;
  bool inside = false;
  for (const std::string& line : page) {
    if (line.rfind(".SH", 0) == 0) {
      inside = line == ".SH " + name;
      continue;
    }
    if (inside) section.push_back(line);
  }
  return section;
}

// The synopsis line of a command: the lines between ".B reckora-cli" followed by
// ".B COMMAND" and the next ".br".
std::string SynopsisOf(const std::vector<std::string>& synopsis, const std::string& command) {
  for (size_t i = 0; i + 1 < synopsis.size(); ++i) {
    if (synopsis[i] != ".B reckora-cli" || synopsis[i + 1] != ".B " + command) continue;
    std::string text;
    for (size_t j = i + 1; j < synopsis.size() && synopsis[j] != ".br"; ++j) text += synopsis[j] + "\n";
    return text;
  }
  return "";
}

// The first group of each line that `pattern` finds in a help text's block: the
// lines after the line `title` up to an empty line or the next block's title.
std::vector<std::string> BlockMatches(const std::string& help, const std::string& title, const std::regex& pattern) {
  std::vector<std::string> found;
  bool inside = false;
  for (const std::string& line : Lines(help)) {
    if (line == title) {
      inside = true;
    } else if (line.empty() || line.back() == ':') {
      inside = false;
    } else if (std::smatch match; inside && std::regex_search(line, match, pattern)) {
      found.push_back(match[1]);
    }
  }
  return found;
}

// The long options a help text lists in its "Options:" block, as "--name".
std::set<std::string> LongOptions(const std::string& help) {
  const std::vector<std::string> options =
      BlockMatches(help, "Options:", std::regex(R"(^\s+(?:-\w,)?(--[a-z][a-z-]*))"));
  return {options.begin(), options.end()};
}

// The commands the program's help lists in its "Subcommands:" block.
std::vector<std::string> Commands(const std::string& help) {
  return BlockMatches(help, "Subcommands:", std::regex(R"(^\s+([a-z]+)\s)"));
}

// Whether an OPTIONS entry (".TP" and then the option's line) names the option.
bool HasOptionEntry(const std::vector<std::string>& options, const std::string& option) {
  const std::regex word("(^|[ \"])" + option + "($|[ \"])");
  for (size_t i = 0; i + 1 < options.size(); ++i) {
    if (options[i] == ".TP" && std::regex_search(options[i + 1], word)) return true;
  }
  return false;
}

const std::vector<std::string> kPage = Lines(ManPage());

TEST(ManPageTest, ListsEveryCommandOfTheHelp) {
  const CliResult help = RunReckoraCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::vector<std::string> commands = Commands(help.out);
  EXPECT_EQ(commands, (std::vector<std::string>{"eval", "best", "solve", "bench", "daily"})) << help.out;
  const std::vector<std::string> synopsis = Section(kPage, "SYNOPSIS");
  const std::vector<std::string> described = Section(kPage, "COMMANDS");
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    EXPECT_NE(SynopsisOf(synopsis, command), "");
    EXPECT_NE(std::find(described.begin(), described.end(), ".B " + command), described.end());
  }
}

TEST(ManPageTest, DescribesEveryLongOptionOfTheProgramsHelp) {
  const CliResult help = RunReckoraCli({"--help"});
  ASSERT_EQ(help.status, 0);
  const std::set<std::string> options = LongOptions(help.out);
  EXPECT_EQ(options, (std::set<std::string>{"--help", "--version"}));
  const std::vector<std::string> described = Section(kPage, "OPTIONS");
  for (const std::string& option : options) {
    EXPECT_TRUE(HasOptionEntry(described, option)) << option;
  }
}

TEST(ManPageTest, ShowsEveryLongOptionOfEachCommandsHelpInItsSynopsisAndOptions) {
  const std::vector<std::string> synopsis = Section(kPage, "SYNOPSIS");
  const std::vector<std::string> described = Section(kPage, "OPTIONS");
  for (const std::string& command : Commands(RunReckoraCli({"--help"}).out)) {
    SCOPED_TRACE(command);
    const CliResult help = RunReckoraCli({command, "--help"});
    ASSERT_EQ(help.status, 0);
    const std::set<std::string> options = LongOptions(help.out);
    // Every command has its --help; the parsing above must have found it.
    EXPECT_TRUE(options.count("--help")) << help.out;
    const std::string line = SynopsisOf(synopsis, command);
    for (const std::string& option : options) {
      SCOPED_TRACE(option);
      EXPECT_TRUE(HasOptionEntry(described, option));
      if (option != "--help") {
        EXPECT_NE(line.find(" " + option), std::string::npos) << line;
      }
    }
  }
}

TEST(ManPageTest, ReadsTheHelpsOptionsAsTheTestExpects) {
  // The parsing of the help above, on the command with the most options.
  EXPECT_EQ(LongOptions(RunReckoraCli({"bench", "--help"}).out),
            (std::set<std::string>{"--help", "--draws", "--seed", "--seconds", "--workers", "--level", "--json",
                                   "--quiet"}));
}

}  // namespace
