// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The table's requests, drawn from the engine in a fixed order: changing
// what is drawn changes every request after it.
#include "support/seeded_requests.h"

#include <utility>

namespace {

const std::vector<std::string> badNumbers = {"1.2.3",
                                             "-",
                                             "2-",
                                             "abc",
                                             "",
                                             "1e5",
                                             "+3",
                                             "--2",
                                             "0x10",
                                             "3,5",
                                             ".",
                                             "-.",
                                             "9" + std::string(60, '0')};

std::string switchText(Choices& choices, std::string letters) {
  static const std::vector<std::string> prefixes = {"/", "/", "/", "-", ""};
  for (char& c : letters) {
    if (choices.percent(30)) c = static_cast<char>(c ^ 0x20);
  }
  return choices.pick(prefixes) + letters;
}

void addValue(Choices& choices, std::vector<std::string>& arguments, const std::string& letters,
              const std::string& value) {
  if (choices.percent(15)) {
    arguments.push_back(switchText(choices, letters));
    arguments.push_back(value);
  } else {
    arguments.push_back(switchText(choices, letters) + value);
  }
}

}  // namespace

Request makeRequest(Choices& choices) {
  Request request;
  std::vector<std::string>& arguments = request.arguments;
  if (choices.percent(1)) return request;  // the empty command line

  const bool broken = choices.percent(35);
  const int fault = static_cast<int>(choices.below(12));
  const bool aGiven = choices.percent(25);
  std::string aText = choices.decimal(0, 3, 6);
  if (aText == "0") aText = "0.5";
  const auto radius = [&] {
    std::string text = choices.decimal(aGiven ? 3 : 1, 30, 15);
    if (text == "1" || text == "0") text = "1.5";
    if (choices.percent(20)) text = "-" + text;
    return text;
  };

  std::vector<std::vector<std::string>> parts;
  const auto part = [&](const std::string& letters, const std::string& value) {
    std::vector<std::string> one;
    addValue(choices, one, letters, value);
    parts.push_back(one);
  };
  part("R", broken && fault == 0 ? choices.pick(badNumbers) : radius());
  if (!(broken && fault == 1)) part("R", radius());
  if (broken && fault == 2) part("R", radius());
  if (aGiven) part("A", broken && fault == 3 ? std::string("0") : aText);
  if (choices.percent(20)) part("B", choices.decimal(0, 5, 8) + "1");
  if (choices.percent(25)) {
    part("L", broken && fault == 4 ? choices.pick(badNumbers) : choices.decimal(1, 60, 10));
  } else if (choices.percent(25)) {
    static const std::vector<std::string> badAngles = {"0", "90", "95.5", "-10"};
    part("T", broken && fault == 5 ? choices.pick(badAngles) : choices.decimal(1, 89, 10));
  }
  // A hollow piece: a wall of up to 0.9, most made, some refused; now and
  // then with a floor, most made, some thicker than the piece.
  if (choices.percent(15)) {
    part("S", choices.decimal(0, 1, 4));
    if (choices.percent(40)) part("F", choices.decimal(0, 3, 4) + "1");
  }
  static const std::vector<std::string> flags = {"C", "PB", "NS", "NB"};
  for (const std::string& flag : flags) {
    if (choices.percent(25)) parts.push_back({switchText(choices, flag)});
  }
  if (broken && fault == 6) parts.push_back({switchText(choices, choices.pick(flags))});
  // A lattice of rods, in the 3.x syntax it needs; now and then without it,
  // or with a wall as well, which are refused.
  if (choices.percent(15)) {
    part("W", choices.decimal(3, 60, 0));
    if (choices.percent(40)) part("D", choices.decimal(0, 2, 4) + "1");
    if (!choices.percent(10)) parts.push_back({switchText(choices, "P3")});
  }
  if (choices.percent(20)) {
    static const std::vector<std::string> names = {"kegel",      "my%scone %d",  "Cone_2",
                                                   "hyper cone", "dur\xc3\xbcm", "x"};
    part("N", choices.pick(names));
  }
  if (broken && fault == 7) {
    static const std::vector<std::string> unknown = {"/X9", "/Q", "/RR2", "/Z", "/Obar.inc"};
    parts.push_back({choices.pick(unknown)});
  }

  std::string output = "cone.inc";
  if (choices.percent(8)) output = "kegel \xc3\xbc.inc";
  if (broken && fault == 8) {
    request.withFolder = true;
    output = "adir";
  }
  if (broken && fault == 9) output = "missing/cone.inc";
  if (!(broken && fault == 10)) part("O", output);
  if (choices.percent(20)) {
    std::string old;
    const int lines = static_cast<int>(choices.below(300));
    for (int i = 0; i < lines; ++i) old += "// old scene line\n";
    request.existing = old;
  }

  // Shuffle the parts, keeping the two radii in their order.
  for (std::size_t i = parts.size(); i > 1; --i) std::swap(parts[i - 1], parts[choices.below(i)]);
  for (const std::vector<std::string>& one : parts) {
    arguments.insert(arguments.end(), one.begin(), one.end());
  }
  // A value switch at the very end with its value missing.
  if (broken && fault == 11) arguments.push_back(switchText(choices, "R"));
  return request;
}

std::string describe(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += " [" + argument + "]";
  return text.empty() ? " (no arguments)" : text;
}
