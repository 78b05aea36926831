// Recognises which of 88 fixed date and time formats a text is written in.
// Each format has a regular expression built from its name; entries are
// tried in table order and the first match wins, so the order is part of
// the behaviour (01/02/2020 is month first because "mm/dd/yyyy" comes
// before "dd/mm/yyyy").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

// The result when no entry matches.
inline constexpr std::string_view kCannotDetect = "Cannot Detect";

class TDateFormatDetector : public TObject {
public:
  // The table is compiled once per process (PCRE2, JIT-compiled where
  // available); each detector has its own match buffers.
  TDateFormatDetector();
  ~TDateFormatDetector() override;
  TDateFormatDetector(const TDateFormatDetector&) = delete;
  TDateFormatDetector& operator=(const TDateFormatDetector&) = delete;

  // The name of the first format whose pattern matches the prepared value,
  // or "Cannot Detect". The reference stays valid as long as the detector.
  const std::string& DetectFormat(std::string_view value);
  // The table entry DetectFormat names; -1 for "Cannot Detect".
  int DetectFormatIndex(std::string_view value);

  // The text as DetectFormat matches it: blanks and control characters
  // trimmed, upper-cased, then one pair of enclosing double quotes and then
  // one pair of enclosing single quotes removed (doubled quotes inside
  // become one).
  static std::string PrepareText(std::string_view value);

  // The table: 88 entries in the order they are tried.
  int Count() const;
  const std::string& FormatName(int index) const;
  const std::string& Pattern(int index) const;
  // The entry of a format name (exact spelling); -1 when there is none.
  int IndexOfFormat(const std::string& formatName) const;

  // Matches text against one entry's pattern as it stands (no preparation).
  // On a match, captures holds the text of each capture up to the last one
  // that took part (an unset one is empty); the views point into text.
  bool MatchEntry(int index, std::string_view text);
  bool MatchEntry(int index, std::string_view text, std::vector<std::string_view>& captures);

private:
  struct TEntry;
  struct TTable;

  // The compiled table never changes, so every detector shares one,
  // compiled on first use.
  static const TTable& SharedTable();
  int Match(int index, std::string_view text);

  const TTable& FTable;
  struct TMatchData;
  std::unique_ptr<TMatchData> FMatchData; // shared by every match of this detector
  std::string FPrepared;                  // reused buffer of DetectFormat
};
