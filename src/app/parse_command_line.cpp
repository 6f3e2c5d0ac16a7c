// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch recognition: each argument is offered to the switch tests in a fixed
// order (/PB, /P3, /NS, /NB, /C, /R, /L, /T, /A, /B, /O, /V, /W, /D, /N, /S) until
// one takes it.
#include "app/parse_command_line.h"

#include <cstddef>

#include "app/run_error.h"
#include "app/switch_values.h"

namespace {

char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool isPrefix(char c) { return c == '/' || c == '-'; }

bool isLonePrefix(const std::string& text) { return text == "/" || text == "-"; }

// One plain switch: its matchSwitch pattern, the flag it sets and the message
// for a second appearance.
struct PlainSwitch {
  const char* pattern;
  bool DeclarationStyle::*flag;
  const char* repeatMessage;
};

constexpr PlainSwitch plainSwitches[] = {
    {"pb", &DeclarationStyle::betaSyntax, "%s extraneous PB flag: %s\n"},
    {"p3", &DeclarationStyle::version3Syntax, "%s extraneous P3 flag: %s\n"},
    {"ns", &DeclarationStyle::noStats, "%s extraneous NS flag: %s\n"},
    {"nb", &DeclarationStyle::noBounds, "%s extraneous NB flag: %s\n"},
    {"c!", &DeclarationStyle::useClippedBy, "%s extraneous clipped_by flag: %s\n"},
};

// One value switch: its letter, and the pattern of its separate form when that
// is given by matchSwitch (only /T) rather than by the six exact texts.
struct ValueSwitchTest {
  char letter;
  const char* separatePattern;
  ValueSwitch which;
};

constexpr ValueSwitchTest valueSwitches[] = {
    {'r', nullptr, ValueSwitch::radius},      {'l', nullptr, ValueSwitch::length},
    {'t', "t!", ValueSwitch::theta},          {'a', nullptr, ValueSwitch::a},
    {'b', nullptr, ValueSwitch::b},           {'o', nullptr, ValueSwitch::output},
    {'v', nullptr, ValueSwitch::picture},     {'w', nullptr, ValueSwitch::rodCount},
    {'d', nullptr, ValueSwitch::rodDiameter}, {'n', nullptr, ValueSwitch::name},
    {'s', nullptr, ValueSwitch::wall},
};

// True when `text` is the switch's letters alone, without a prefix, in any
// letter case: "pb", "Pb", "c", "C", ... (a '!' in the pattern is no letter).
bool isSwitchName(const PlainSwitch& plain, const std::string& text) {
  std::size_t length = 0;
  while (plain.pattern[length] != '\0' && plain.pattern[length] != '!') ++length;
  if (text.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (toLower(text[i]) != plain.pattern[i]) return false;
  }
  return true;
}

// The /PB, /P3, /NS, /NB and /C test. A lone "/" or "-" that the pattern does not
// match is replaced by the next argument (or by an empty text when none
// follows), which every later test then sees as well.
bool takePlainSwitch(const PlainSwitch& plain, const std::vector<std::string>& arguments,
                     std::size_t& index, std::string& current, ConeRequest& request) {
  bool recognised = matchSwitch(plain.pattern, current);
  if (!recognised && isLonePrefix(current)) {
    current = index < arguments.size() ? arguments[index] : std::string();
    if (index < arguments.size()) ++index;
    recognised = isSwitchName(plain, current);
  }
  if (!recognised) return false;
  if (request.style.*plain.flag) reportError(plain.repeatMessage, errorPrefix, current.c_str());
  request.style.*plain.flag = true;
  return true;
}

// The test of one value switch. The separate form comes first, so an attached
// value text is never empty.
bool takeValueSwitch(const ValueSwitchTest& test, const std::vector<std::string>& arguments,
                     std::size_t& index, const std::string& current, ConeRequest& request) {
  bool separate = false;
  if (test.separatePattern != nullptr) {
    separate = matchSwitch(test.separatePattern, current);
  } else {
    const std::size_t start = (!current.empty() && isPrefix(current[0])) ? 1 : 0;
    separate = current.size() == start + 1 && toLower(current[start]) == test.letter;
  }
  if (separate) {
    processValueSwitch(test.which, false, std::string(), arguments, index, request);
    return true;
  }
  if (!current.empty() && toLower(current[0]) == test.letter) {
    processValueSwitch(test.which, true, current.substr(1), arguments, index, request);
    return true;
  }
  if (current.size() >= 2 && isPrefix(current[0]) && toLower(current[1]) == test.letter) {
    processValueSwitch(test.which, true, current.substr(2), arguments, index, request);
    return true;
  }
  return false;
}

}  // namespace

bool matchSwitch(const char* pattern, const std::string& text) {
  std::string copy;
  copy.reserve(text.size());
  for (char c : text) copy.push_back(toLower(c));
  std::size_t position = (!copy.empty() && isPrefix(copy[0])) ? 1 : 0;
  if (position >= copy.size() || copy[position] != pattern[0]) return false;
  ++position;
  // '!' lets the letter stand alone; a '!' right after it also matches.
  if (pattern[1] == '!' && position == copy.size()) return true;
  return position < copy.size() && copy[position] == pattern[1];
}

void parseCommandLine(const std::vector<std::string>& arguments, ConeRequest& request) {
  std::size_t index = 1;
  while (index < arguments.size()) {
    std::string current = arguments[index];
    ++index;
    bool taken = false;
    for (const PlainSwitch& plain : plainSwitches) {
      if (!taken) taken = takePlainSwitch(plain, arguments, index, current, request);
    }
    for (const ValueSwitchTest& test : valueSwitches) {
      if (!taken) taken = takeValueSwitch(test, arguments, index, current, request);
    }
    if (!taken) reportError("%s invalid parameter: %s\n", errorPrefix, current.c_str());
  }
}
