// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch values: the character checks, the conversion, the range checks per
// switch, the limits that keep the shape finite, and the final checks of
// finishRequest in their order.
#include "app/switch_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/parse_request.h"

namespace {

using Arguments = std::vector<std::string>;

// The value 1e`zeros` as a plain decimal text.
std::string oneAndZeros(int zeros) {
  // The digits are written out because an exponent is no way to write a value here: /R1e3 is
  // refused as an invalid value below. For example, oneAndZeros(3) gives "1000". The count must
  // not be negative, since the cast to size_t would turn it into a huge length and the string
  // constructor would throw.
  return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}
// The value 1e-`exponent` as a plain decimal text.
std::string tenToMinus(int exponent) {
  // One zero fewer than the exponent goes after the point, because the final 1 takes the last
  // decimal place: tenToMinus(3) is "0." + "00" + "1", which is 0.001. The exponent must be at
  // least 1; at 0 the count would be -1, which the cast turns into a length no string can have.
  return "0." + std::string(static_cast<std::size_t>(exponent - 1), '0') + "1";
}

// Each row is a whole command line that must pass both the reading of the switches and the final
// checks, after which six stored numbers are compared. The rows fix the defaults (1 for A and B, 0
// for a length or angle not given) and show that radii are stored in the order given, sign
// included. The limit rows prove the bounds inclusive: 1e50 and -1e50 pass as radii, and 1e-50
// passes as A.
TEST(SwitchValues, AcceptsAndStoresValues) {
  const struct {
    const char* name;
    Arguments arguments;
    // Expected results, in the order the rows list them. In the last two, 0 means that /L or /T
    // was not given; it cannot be mistaken for a given zero, since /L0 and /T0 are refused. In the
    // last row the radius 1e-49 passes only because A is 1e-50: measured against the default A of
    // 1, it would lie between -A and A and be refused.
    double radius1, radius2, aValue, bValue, wantedLength, wantedTheta;
  } cases[] = {
      {"signed radii, defaults", {"/R5", "/R-5", "/O/dev/null"}, 5, -5, 1, 1, 0, 0},
      {"A without B", {"/R5", "/R-5", "/A2", "/O/dev/null"}, 5, -5, 2, 1, 0, 0},
      {"B with /L", {"/R5", "/R6", "/B3", "/L10", "/O/dev/null"}, 5, 6, 1, 3, 10, 0},
      {"radius -5 as next argument", {"/R", "-5", "/R6", "/O/dev/null"}, -5, 6, 1, 1, 0, 0},
      {"point forms", {"/R5.", "/R-.5", "/A.25", "/O/dev/null"}, 5, -0.5, 0.25, 1, 0, 0},
      {"theta just inside", {"/R5", "/R6", "/T89.999", "/O/dev/null"}, 5, 6, 1, 1, 0, 89.999},
      {"limits themselves",
       {"/R-" + oneAndZeros(50), "/R" + oneAndZeros(50), "/A" + tenToMinus(50),
        "/B" + oneAndZeros(50), "/L" + oneAndZeros(50), "/O/dev/null"},
       -1e50,
       1e50,
       1e-50,
       1e50,
       1e50,
       0},
      {"tiny A, tiny radii",
       {"/A" + tenToMinus(50), "/B" + tenToMinus(50), "/R" + tenToMinus(49), "/R-.5",
        "/O/dev/null"},
       1e-49,
       -0.5,
       1e-50,
       1e-50,
       0,
       0},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(row.arguments);
    // The numbers of a refused request would tell nothing, so the test ends here at the first row
    // that yields a message. The rows after it are then not run.
    ASSERT_EQ(parsed.message, "") << row.name;
    // EXPECT_EQ compares doubles exactly, with no tolerance. The conversion must therefore give
    // the very double the compiler makes of the literal, also for values such as 89.999 and 1e-50
    // that binary cannot hold exactly.
    EXPECT_EQ(parsed.request.shape.radius1, row.radius1) << row.name;
    EXPECT_EQ(parsed.request.shape.radius2, row.radius2) << row.name;
    EXPECT_EQ(parsed.request.shape.aValue, row.aValue) << row.name;
    EXPECT_EQ(parsed.request.shape.bValue, row.bValue) << row.name;
    EXPECT_EQ(parsed.request.wish.wantedLength, row.wantedLength) << row.name;
    EXPECT_EQ(parsed.request.wish.wantedTheta, row.wantedTheta) << row.name;
  }
}

// Each row must stop with one exact message, so a row with several faults also pins down which is
// found first. Faults met while reading come before the final checks: a lone /R5x is reported for
// its x, not for the missing second radius. Among the final checks, /R5 with /T30 and /L10 reports
// the missing radius before the clash of angle and length. A trailing /X shows that reading has
// already stopped, as it would otherwise be an invalid parameter.
TEST(SwitchValues, RefusesBadValuesWithTheirExactMessages) {
  // One power of ten above the largest accepted value, 1e50. A double still holds it easily, so
  // only the program's own limit can refuse it.
  const std::string huge = oneAndZeros(51);  // 1e51
  // Beyond the largest double, about 1.8e308, so the conversion itself has no finite result. The
  // message must still be the one used for 1e51, quoting the text as typed.
  const std::string overflowing = oneAndZeros(400);
  // One power of ten below the smallest accepted A and B, yet not zero as a double. This tests the
  // lower limit apart from the 1e-400 rows, where the conversion underflows.
  const std::string tiny = tenToMinus(51);  // 1e-51
  const struct {
    // Given to the parser as they stand, with no required switches added. A row for a final check
    // must therefore bring everything the earlier checks ask for: the test of equal radii needs
    // two radii, an output file, and values outside the range from -A to A.
    Arguments arguments;
    // A std::string, because many rows build the text around a long number. It includes the
    // closing newline and quotes only the value, without its switch: /R5x is reported as 5x.
    std::string message;
  } cases[] = {
      // Characters of the value text.
      {{"/R5x"}, "ERROR: invalid value: 5x\n"},
      {{"/R1.2.3"}, "ERROR: extraneous decimal point in radius value: 1.2.3\n"},
      {{"/R5-"}, "ERROR: misplaced negative sign in radius value: 5-\n"},
      {{"/R--5"}, "ERROR: misplaced negative sign in radius value: --5\n"},
      {{"/R+5"}, "ERROR: invalid value: +5\n"},
      {{"/R1e3"}, "ERROR: invalid value: 1e3\n"},
      {{"/R", "1 "}, "ERROR: invalid value: 1 \n"},
      {{"/R", "/O"}, "ERROR: invalid value: /O\n"},
      {{"/L1.2.3"}, "ERROR: extraneous decimal point in length value: 1.2.3\n"},
      {{"/L5-"}, "ERROR: misplaced negative sign in length value: 5-\n"},
      {{"/A1.2.3"}, "ERROR: extraneous decimal point in [A] value: 1.2.3\n"},
      {{"/A5-"}, "ERROR: misplaced negative sign in [A] value: 5-\n"},
      {{"/B1.2.3"}, "ERROR: extraneous decimal point in [B] value: 1.2.3\n"},
      {{"/B5-"}, "ERROR: misplaced negative sign in [B] value: 5-\n"},
      {{"/Bx"}, "ERROR: invalid value: x\n"},
      {{"/T4x"}, "ERROR: invalid value: 4x\n"},
      {{"/T1.2.3"}, "ERROR: extraneous decimal point: 1.2.3\n"},
      {{"/T5-"}, "ERROR: misplaced negative sign: 5-\n"},
      {{"/S1.2.3"}, "ERROR: extraneous decimal point in wall thickness value: 1.2.3\n"},
      {{"/S5-"}, "ERROR: misplaced negative sign in wall thickness value: 5-\n"},
      {{"/Sphere"}, "ERROR: invalid value: phere\n"},
      {{"/F1.2.3"}, "ERROR: extraneous decimal point in floor thickness value: 1.2.3\n"},
      {{"-f5-"}, "ERROR: misplaced negative sign in floor thickness value: 5-\n"},
      {{"floor.inc"}, "ERROR: invalid value: loor.inc\n"},
      {{"/Ffoo"}, "ERROR: invalid value: foo\n"},
      // Missing values.
      {{"/R"}, "ERROR: radius flag missing value\n"},
      {{"/R5", "-l"}, "ERROR: hypercone length flag missing value\n"},
      {{"t"}, "ERROR: theta angle flag missing value\n"},
      {{"/a"}, "ERROR: [A] value flag missing value\n"},
      {{"-B"}, "ERROR: [B] value flag missing value\n"},
      {{"/O"}, "ERROR: output filename flag missing value\n"},
      {{"/R5", "/R6", "/O/dev/null", "-v"}, "ERROR: picture filename flag missing value\n"},
      {{"N"}, "ERROR: object-name flag missing value\n"},
      {{"/R5", "-s"}, "ERROR: wall thickness flag missing value\n"},
      {{"/S1", "F"}, "ERROR: floor thickness flag missing value\n"},
      // Repeats; a third radius only once its characters pass.
      {{"/R5", "/R6", "/R7x"}, "ERROR: invalid value: 7x\n"},
      {{"/R5", "/R6", "/R7"}, "ERROR: extraneous radius value: 7\n"},
      {{"/L7", "L8"}, "ERROR: extraneous hypercone length value: 8\n"},
      {{"/T7", "-t", "8"}, "ERROR: extraneous theta angle value: 8\n"},
      {{"/A7", "/A8"}, "ERROR: extraneous [A] value: 8\n"},
      {{"/B7", "/B0"}, "ERROR: extraneous [B] value: 0\n"},
      {{"/O/dev/null", "/Osecond.pov"}, "ERROR: extraneous output filename: second.pov\n"},
      {{"/V/dev/null", "Vsecond.svg"}, "ERROR: extraneous picture filename: second.svg\n"},
      {{"/Nfirst", "/N", "second"}, "ERROR: extraneous object-name: second\n"},
      {{"/S0.1", "s", "0.2"}, "ERROR: extraneous wall thickness value: 0.2\n"},
      {{"/F0.1", "-F", "0.1"}, "ERROR: extraneous floor thickness value: 0.1\n"},
      // Ranges of each switch.
      {{"/L0"}, "ERROR: hypercone length value must be greater than zero\n"},
      {{"/L-2"}, "ERROR: hypercone length value must be greater than zero\n"},
      {{"/L."}, "ERROR: hypercone length value must be greater than zero\n"},
      {{"/T90"}, "ERROR: theta angle value must be less than 90\n"},
      {{"/T0"}, "ERROR: theta angle value must be greater than zero\n"},
      {{"/T-5"}, "ERROR: theta angle value must be greater than zero\n"},
      {{"/A-"}, "ERROR: [A] value must be greater than zero\n"},
      {{"/A0"}, "ERROR: [A] value must be greater than zero\n"},
      {{"/B-0.0"}, "ERROR: [B] value must be greater than zero\n"},
      {{"/S0"}, "ERROR: wall thickness value must be greater than zero\n"},
      {{"/S-0.5"}, "ERROR: wall thickness value must be greater than zero\n"},
      {{"/F0"}, "ERROR: floor thickness value must be greater than zero\n"},
      {{"/F-."}, "ERROR: floor thickness value must be greater than zero\n"},
      {{"/F" + huge}, "ERROR: floor thickness value out of range: " + huge + "\n"},
      {{"/F" + tenToMinus(400)},
       "ERROR: floor thickness value out of range: " + tenToMinus(400) + "\n"},
      {{"/S" + huge}, "ERROR: wall thickness value out of range: " + huge + "\n"},
      {{"/S" + tenToMinus(400)},
       "ERROR: wall thickness value out of range: " + tenToMinus(400) + "\n"},
      // The limits that keep the shape finite; a fault hides the later arguments.
      {{"/R" + huge, "/X"}, "ERROR: radius value out of range: " + huge + "\n"},
      {{"/R5", "/R-" + huge}, "ERROR: radius value out of range: -" + huge + "\n"},
      {{"/R" + overflowing}, "ERROR: radius value out of range: " + overflowing + "\n"},
      {{"/L" + huge}, "ERROR: hypercone length value out of range: " + huge + "\n"},
      {{"/L" + overflowing}, "ERROR: hypercone length value out of range: " + overflowing + "\n"},
      {{"/A" + huge}, "ERROR: [A] value out of range: " + huge + "\n"},
      {{"/A" + tiny}, "ERROR: [A] value out of range: " + tiny + "\n"},
      {{"/B" + huge}, "ERROR: [B] value out of range: " + huge + "\n"},
      {{"/B" + tiny}, "ERROR: [B] value out of range: " + tiny + "\n"},
      // A positive value too small for a double is out of range, not zero.
      {{"/A" + tenToMinus(400)}, "ERROR: [A] value out of range: " + tenToMinus(400) + "\n"},
      {{"/B" + tenToMinus(400)}, "ERROR: [B] value out of range: " + tenToMinus(400) + "\n"},
      {{"/L" + tenToMinus(400)},
       "ERROR: hypercone length value out of range: " + tenToMinus(400) + "\n"},
      {{"/T" + tenToMinus(400)},
       "ERROR: theta angle value out of range: " + tenToMinus(400) + "\n"},
      {{"/L-" + tenToMinus(400)}, "ERROR: hypercone length value must be greater than zero\n"},
      {{"/T0.000"}, "ERROR: theta angle value must be greater than zero\n"},
      // The output file.
      {{"/R5", "/R6", "/O/no-such-folder/cone.inc", "/X"},
       "Error opening output file: /no-such-folder/cone.inc\n"},
      {{"/R5", "/R6", "/O", ""}, "Error opening output file: \n"},
      // Object names the ray tracer would not read, refused as /N is read.
      {{"/N", "", "/X"}, "ERROR: invalid object name: \n"},
      {{"/Nmy-cone"}, "ERROR: invalid object name: my-cone\n"},
      {{"/N123"}, "ERROR: invalid object name: 123\n"},
      {{"/N2cone"}, "ERROR: invalid object name: 2cone\n"},
      {{"/N", "a cone"}, "ERROR: invalid object name: a cone\n"},
      {{"/N", "a\nb"}, "ERROR: invalid object name: a\nb\n"},
      {{"/N", "a}b"}, "ERROR: invalid object name: a}b\n"},
      {{"/Nmy%scone"}, "ERROR: invalid object name: my%scone\n"},
      {{"/N", "c\xc3\xb4ne"}, "ERROR: invalid object name: c\xc3\xb4ne\n"},
      {{"/Ncone"}, "ERROR: invalid object name: cone\n"},
      {{"/Nunion"}, "ERROR: invalid object name: union\n"},
      {{"/Nx"}, "ERROR: invalid object name: x\n"},
      {{"/Npi"}, "ERROR: invalid object name: pi\n"},
      {{"/N" + std::string(256, 'n')},
       "ERROR: invalid object name: " + std::string(256, 'n') + "\n"},
      {{"/R5", "/V/no-such-folder/side.svg", "/R6", "/X"},
       "Error opening picture file: /no-such-folder/side.svg\n"},
      {{"/R5", "/R6", "/Ocone.inc", "/Vcone.inc"},
       "ERROR: picture filename is the output filename: cone.inc\n"},
      // finishRequest, in its order.
      {{"/PB"}, "ERROR: insufficient number of radius values\n"},
      {{"/R5", "/L0.", "/O/dev/null"}, "ERROR: hypercone length value must be greater than zero\n"},
      {{"/R5", "/O/dev/null", "/T30", "/L10"}, "ERROR: insufficient number of radius values\n"},
      {{"/R5", "/R6"}, "ERROR: no output filename specified\n"},
      {{"/R1", "/R3", "/O/dev/null"}, "ERROR: radius value cannot equal [A] value\n"},
      {{"/R3", "/R2", "/A2", "/O/dev/null"}, "ERROR: radius value cannot equal [A] value\n"},
      {{"/R1", "/R1", "/T30", "/L10", "/O/dev/null"},
       "ERROR: radius value cannot equal [A] value\n"},
      {{"/R-1", "/R3", "/O/dev/null"},
       "ERROR: radius value must be greater than [A] value or less than [-A] value\n"},
      {{"/R0.5", "/R3", "/O/dev/null"},
       "ERROR: radius value must be greater than [A] value or less than [-A] value\n"},
      {{"/R3", "/R-", "/O/dev/null"},
       "ERROR: radius value must be greater than [A] value or less than [-A] value\n"},
      {{"/R3", "/R-2", "/A2.5", "/O/dev/null"},
       "ERROR: radius value must be greater than [A] value or less than [-A] value\n"},
      {{"/R5", "/R5.0", "/O/dev/null"},
       "ERROR: the radius of the 1st end may not be equal to the 2nd\n"},
      {{"/R5", "/R6", "/T30", "/L10", "/O/dev/null"},
       "ERROR: theta value cannot be specified with length value\n"},
      // A floor closes a hollow piece, which a lattice is not.
      {{"/R5", "/R6", "/F1", "/O/dev/null"},
       "ERROR: the floor (/F) closes a hollow piece only: add /S\n"},
      {{"/R5", "/R6", "/F1", "/P3", "/W5", "/O/dev/null"}, "ERROR: /F and /W cannot be combined\n"},
      {{"/R5", "/R6", "/F1", "/S1", "/P3", "/W5", "/O/dev/null"},
       "ERROR: /S and /W cannot be combined\n"},
      {{"/R5", "/R6", "/F1", "/PB", "/P3", "/O/dev/null"},
       "ERROR: /P3 and /PB cannot be combined\n"},
  };
  for (const auto& row : cases) {
    const ParsedRequest parsed = parseRequest(row.arguments);
    // EXPECT rather than ASSERT, so one wrong message does not hide the rows after it. The rows
    // have no names; the printed arguments tell which one failed.
    EXPECT_EQ(parsed.message, row.message) << testing::PrintToString(row.arguments);
    // The usage text is asked for after each of these refusals, including files that cannot be
    // opened, whose messages start with "Error opening" instead of "ERROR:".
    EXPECT_TRUE(parsed.showUsage) << testing::PrintToString(row.arguments);
  }
}

// The accepting side of the name rows above. A name may start with a letter or an underscore and
// go on with digits, while 2cone and 123 are refused.
TEST(SwitchValues, ObjectNameTakesTheNamesTheRayTracerReads) {
  // Case decides for reserved words: Union and X pass here, where union and x are refused. The
  // last name has the greatest length allowed, 255 characters; the refused one above has 256.
  const std::string names[] = {"_", "Cone", "cone_2", "X", "Union", std::string(255, 'n')};
  for (const std::string& name : names) {
    // The name is an argument of its own, so its first letter cannot join the N and be read as /NS
    // or /NB.
    const ParsedRequest parsed = parseRequest({"/R5", "/R6", "/O/dev/null", "/N", name});
    ASSERT_EQ(parsed.message, "") << name;
    // The name must come back unchanged, with its case kept and nothing cut off at 255 characters.
    EXPECT_EQ(parsed.request.style.objectName, name);
  }
}

}  // namespace
