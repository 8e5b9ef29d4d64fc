// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ArchiveRecord.h"

#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/DailyShareLine.h"

namespace Game {
namespace {

// Keeps the first outcome of each archive date in a map and mirrors that map as one text in the
// settings store. The constructor parses the text once; later queries read only the map, and
// Record rewrites the whole text when it adds a date. EntryText and ReadEntry must agree on the
// format, or saved days are dropped at the next load.
constexpr const char* kDaysKey = "archive/days";
constexpr int32_t kMostPoints = 10;

// Empty parts are kept: "a::b" split at ':' gives three parts, and an empty text gives one. The
// parts are views into text, so its characters must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Plain decimal digits only, within 32 bits.
std::optional<int32_t> ReadDigits(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars would take a leading minus, so the first character is tested here. Trailing
  // characters, as in "12x", fail below because stop falls short of end.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// One entry "YYYY-MM-DD:points:away:cpuAway", or nothing when it is not one.
std::optional<std::pair<Date, ArchiveDay>> ReadEntry(std::string_view entry) {
  const std::vector<std::string_view> fields = Split(entry, ':');
  if (fields.size() != 4) return std::nullopt;
  const std::optional<Date> date = ParseIsoDate(fields[0]);
  const std::optional<int32_t> points = ReadDigits(fields[1]);
  const std::optional<int32_t> away = fields[2] == "-" ? std::optional<int32_t>() : ReadDigits(fields[2]);
  const std::optional<int32_t> cpuAway = ReadDigits(fields[3]);
  // ReadDigits never returns a negative number, so points needs only its upper bound tested.
  if (!date || *date < kFirstArchiveDate || !points || *points > kMostPoints || !cpuAway) return std::nullopt;
  // An empty away means either "-" or unreadable digits; only the first is a valid entry.
  if (fields[2] != "-" && !away) return std::nullopt;
  return std::pair{*date, ArchiveDay{*points, away, *cpuAway}};
}

std::string EntryText(const Date& date, const ArchiveDay& day) {
  return IsoDate(date) + ':' + std::to_string(day.points) + ':' + (day.away ? std::to_string(*day.away) : "-") + ':' +
         std::to_string(day.cpuAway);
}

ArchiveDay DayOf(const Verdict& verdict) {
  ArchiveDay day;
  day.points = verdict.points.player;
  if (verdict.AnswerCounts() && verdict.game.Answered()) day.away = verdict.playerMiss.distance;
  day.cpuAway = verdict.cpuMiss;
  return day;
}

}  // namespace

ArchiveRecord::ArchiveRecord(SettingsStorePort& store) : store_(store) {
  const std::optional<std::string> text = store_.ReadText(kDaysKey);
  if (!text) return;
  for (const std::string_view entry : Split(*text, ' ')) {
    if (entry.empty()) continue;
    // A date that stands twice keeps its first entry, as a replay would.
    if (const auto read = ReadEntry(entry)) days_.insert(*read);
  }
}

bool ArchiveRecord::Offered(const Date& date, const Date& today) {
  return date.ok() && date >= kFirstArchiveDate && date <= today;
}

// Summed afresh from the map on each call, so it cannot drift from the recorded days.
ArchiveTally ArchiveRecord::Tally() const {
  ArchiveTally tally;
  for (const auto& [date, day] : days_) {
    ++tally.daysPlayed;
    tally.points += day.points;
  }
  return tally;
}

ArchiveDateState ArchiveRecord::StateOf(const Date& date, const Date& today) const {
  ArchiveDateState state;
  state.offered = Offered(date, today);
  if (const auto found = days_.find(date); found != days_.end()) state.played = found->second;
  return state;
}

ArchiveOutcome ArchiveRecord::Record(const Date& date, const Verdict& verdict) {
  ArchiveOutcome outcome;
  outcome.date = date;
  // try_emplace leaves an existing entry untouched, so on a replay where points at the first
  // outcome and counted is false.
  const auto [where, counted] = days_.try_emplace(date, DayOf(verdict));
  outcome.counted = counted;
  outcome.day = where->second;
  // When saving fails the day still stays in the map, and the next counted play writes it again
  // with the rest.
  if (counted) outcome.saved = Save();
  outcome.tally = Tally();
  // Built from this play's verdict even on a replay, unlike outcome.day.
  outcome.shareLine = DailyShareLine(verdict, date, counted, DailyPlay::Archive);
  return outcome;
}

bool ArchiveRecord::Save() {
  std::string text;
  for (const auto& [date, day] : days_) {
    if (!text.empty()) text += ' ';
    text += EntryText(date, day);
  }
  store_.WriteText(kDaysKey, text);
  return store_.Commit();
}

}  // namespace Game
