// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch recognition: each argument is offered to the switch tests in a fixed
// order (/PB, /P3, /NS, /NB, /C, /R, /L, /T, /A, /B, /O, /V, /W, /D, /N, /S, /F)
// until one takes it.
#include "app/parse_command_line.h"

#include <cstddef>

#include "app/run_error.h"
#include "app/switch_values.h"

namespace {

char toLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char toUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool isPrefix(char c) { return c == '/' || c == '-'; }

bool isLonePrefix(const std::string& text) { return text == "/" || text == "-"; }

// The length of the one '/' or '-' that may begin `text`.
std::size_t prefixLength(const std::string& text) {
  return (!text.empty() && isPrefix(text[0])) ? 1 : 0;
}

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

// One value switch: its letter, the pattern of its separate form when that
// is given by matchSwitch (only /T) rather than by the six exact texts, and
// what its value is, as the notes name it.
struct ValueSwitchTest {
  char letter;
  const char* separatePattern;
  ValueSwitch which;
  const char* valueName;
};

constexpr ValueSwitchTest valueSwitches[] = {
    {'r', nullptr, ValueSwitch::radius, "radius"},
    {'l', nullptr, ValueSwitch::length, "length"},
    {'t', "t!", ValueSwitch::theta, "angle"},
    {'a', nullptr, ValueSwitch::a, "A value"},
    {'b', nullptr, ValueSwitch::b, "B value"},
    {'o', nullptr, ValueSwitch::output, "file name"},
    {'v', nullptr, ValueSwitch::picture, "picture file name"},
    {'w', nullptr, ValueSwitch::rodCount, "rod count"},
    {'d', nullptr, ValueSwitch::rodDiameter, "rod diameter"},
    {'n', nullptr, ValueSwitch::name, "object name"},
    {'s', nullptr, ValueSwitch::wall, "wall thickness"},
    {'f', nullptr, ValueSwitch::floor, "floor thickness"},
};

// The number of letters of a plain switch: its pattern without a '!'.
std::size_t letterCount(const PlainSwitch& plain) {
  std::size_t length = 0;
  while (plain.pattern[length] != '\0' && plain.pattern[length] != '!') ++length;
  return length;
}

// The switch as the usage text writes it: "/PB", "/C", "/R".
std::string switchName(const PlainSwitch& plain) {
  std::string name = "/";
  for (std::size_t i = 0; i < letterCount(plain); ++i) name.push_back(toUpper(plain.pattern[i]));
  return name;
}

std::string switchName(const ValueSwitchTest& test) { return {'/', toUpper(test.letter)}; }

// The value switch of `letter`, or null.
const ValueSwitchTest* valueSwitchOf(char letter) {
  for (const ValueSwitchTest& test : valueSwitches) {
    if (test.letter == letter) return &test;
  }
  return nullptr;
}

bool namesFile(ValueSwitch which) {
  return which == ValueSwitch::output || which == ValueSwitch::picture;
}

// The argument being examined: its text, which a lone prefix replaces by the
// next argument, and whether that happened.
struct CurrentArgument {
  std::string text;
  bool joined = false;
};

// True when `text` is the switch's letters alone, without a prefix, in any
// letter case: "pb", "Pb", "c", "C", ... (a '!' in the pattern is no letter).
bool isSwitchName(const PlainSwitch& plain, const std::string& text) {
  const std::size_t length = letterCount(plain);
  if (text.size() != length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    if (toLower(text[i]) != plain.pattern[i]) return false;
  }
  return true;
}

// Notes a plain switch that matchSwitch found with characters after its
// letters. When the switch begins with a value switch's letter (/NS and /NB
// with /N), the text may have meant that switch with its value attached.
void noteLeftover(const PlainSwitch& plain, const std::string& text, ConeRequest& request) {
  const std::size_t prefix = prefixLength(text);
  const std::size_t letters = letterCount(plain);
  if (text.size() == prefix + letters) return;
  std::string note =
      text + " was read as " + switchName(plain) + ", ignoring " + text.substr(prefix + letters);
  const ValueSwitchTest* other = valueSwitchOf(plain.pattern[0]);
  const std::string value = text.substr(prefix + 1);
  if (other != nullptr && valueTextPasses(other->which, value)) {
    note += std::string("; for the ") + other->valueName + " " + value + ", write " +
            text.substr(0, prefix + 1) + " " + value;
  }
  request.notes.push_back(note);
}

// The /PB, /P3, /NS, /NB and /C test. A lone "/" or "-" that the pattern does not
// match is replaced by the next argument (or by an empty text when none
// follows), which every later test then sees as well.
bool takePlainSwitch(const PlainSwitch& plain, const std::vector<std::string>& arguments,
                     std::size_t& index, CurrentArgument& current, ConeRequest& request) {
  bool recognised = matchSwitch(plain.pattern, current.text);
  if (recognised) {
    noteLeftover(plain, current.text, request);
  } else if (isLonePrefix(current.text)) {
    current.text = index < arguments.size() ? arguments[index] : std::string();
    current.joined = true;
    if (index < arguments.size()) ++index;
    recognised = isSwitchName(plain, current.text);
  }
  if (!recognised) return false;
  if (request.style.*plain.flag) {
    reportError(plain.repeatMessage, errorPrefix, current.text.c_str());
  }
  request.style.*plain.flag = true;
  return true;
}

// The switch that `text` reads as where it stands as an argument of its own,
// or an empty text. It must begin with a prefix and hold no further '/' (a
// path into a folder is no switch); then it is a plain switch, a value
// switch alone, or a value switch with a value whose characters it takes.
std::string switchReadIn(const std::string& text) {
  if (text.size() < 2 || !isPrefix(text[0]) || text.find('/', 1) != std::string::npos) return {};
  for (const PlainSwitch& plain : plainSwitches) {
    if (matchSwitch(plain.pattern, text)) return switchName(plain);
  }
  const ValueSwitchTest* test = valueSwitchOf(toLower(text[1]));
  if (test == nullptr) return {};
  const std::string value = text.substr(2);
  return value.empty() || valueTextPasses(test->which, value) ? switchName(*test) : std::string();
}

// Notes a file name after /O or /V, taken whole, that reads as a switch.
void noteSwitchLikeName(const ValueSwitchTest& test, const std::string& switchText,
                        const std::string& name, ConeRequest& request) {
  const std::string readAs = switchReadIn(name);
  if (readAs.empty()) return;
  request.notes.push_back(
      switchText + " took the " + test.valueName + " " + name + ", which reads as the switch " +
      readAs + "; to give the switch, name the file first: " + switchText + " filename " + name);
}

// Notes a file name attached to /O or /V without a prefix: the argument's
// first letter became the switch.
void noteBareName(const ValueSwitchTest& test, const std::string& text, ConeRequest& request) {
  request.notes.push_back(text + " was read as " + switchName(test) + " with the " +
                          test.valueName + " " + text.substr(1) + "; to name the file " + text +
                          ", give it after /O or /V");
}

// The test of one value switch. The separate form comes first, so an attached
// value text is never empty.
bool takeValueSwitch(const ValueSwitchTest& test, const std::vector<std::string>& arguments,
                     std::size_t& index, const CurrentArgument& current, ConeRequest& request) {
  const std::string& text = current.text;
  bool separate = false;
  if (test.separatePattern != nullptr) {
    separate = matchSwitch(test.separatePattern, text);
  } else {
    const std::size_t start = prefixLength(text);
    separate = text.size() == start + 1 && toLower(text[start]) == test.letter;
  }
  if (separate) {
    if (namesFile(test.which) && index < arguments.size()) {
      noteSwitchLikeName(test, text, arguments[index], request);
    }
    processValueSwitch(test.which, false, std::string(), arguments, index, request);
    return true;
  }
  if (!text.empty() && toLower(text[0]) == test.letter) {
    if (namesFile(test.which) && !current.joined) noteBareName(test, text, request);
    processValueSwitch(test.which, true, text.substr(1), arguments, index, request);
    return true;
  }
  if (text.size() >= 2 && isPrefix(text[0]) && toLower(text[1]) == test.letter) {
    processValueSwitch(test.which, true, text.substr(2), arguments, index, request);
    return true;
  }
  return false;
}

}  // namespace

bool matchSwitch(const char* pattern, const std::string& text) {
  std::string copy;
  copy.reserve(text.size());
  for (char c : text) copy.push_back(toLower(c));
  std::size_t position = prefixLength(copy);
  if (position >= copy.size() || copy[position] != pattern[0]) return false;
  ++position;
  // '!' lets the letter stand alone; a '!' right after it also matches.
  if (pattern[1] == '!' && position == copy.size()) return true;
  return position < copy.size() && copy[position] == pattern[1];
}

void parseCommandLine(const std::vector<std::string>& arguments, ConeRequest& request) {
  std::size_t index = 1;
  while (index < arguments.size()) {
    CurrentArgument current{arguments[index], false};
    ++index;
    bool taken = false;
    for (const PlainSwitch& plain : plainSwitches) {
      if (!taken) taken = takePlainSwitch(plain, arguments, index, current, request);
    }
    for (const ValueSwitchTest& test : valueSwitches) {
      if (!taken) taken = takeValueSwitch(test, arguments, index, current, request);
    }
    if (!taken) reportError("%s invalid parameter: %s\n", errorPrefix, current.text.c_str());
  }
}
