// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Switch values: the value text of each value switch is taken, its characters
// checked, converted, range-checked and stored; /O opens the output file at
// once. finishRequest then makes the final checks. The defaults of A and B
// are the values ConeShape starts with.
#include "app/switch_values.h"

#include <cmath>
#include <cstdlib>

#include "app/run_error.h"
#include "geometry/rulings.h"
#include "output/scene_identifier.h"

namespace {

// Beyond these magnitudes a value is refused, so that every later computation
// of the shape stays finite.
constexpr double largestValue = 1e50;
constexpr double smallestAOrB = 1e-50;

// The messages of checkValueText for one switch; each takes errorPrefix and
// the value text.
struct ValueTextMessages {
  const char* invalidCharacter;
  const char* secondPoint;
  const char* misplacedMinus;
};

constexpr ValueTextMessages radiusMessages = {"%s invalid value: %s\n",
                                              "%s extraneous decimal point in radius value: %s\n",
                                              "%s misplaced negative sign in radius value: %s\n"};
constexpr ValueTextMessages lengthMessages = {"%s invalid value: %s\n",
                                              "%s extraneous decimal point in length value: %s\n",
                                              "%s misplaced negative sign in length value: %s\n"};
constexpr ValueTextMessages aMessages = {"%s invalid value: %s\n",
                                         "%s extraneous decimal point in [A] value: %s\n",
                                         "%s misplaced negative sign in [A] value: %s\n"};
constexpr ValueTextMessages bMessages = {"%s invalid value: %s\n",
                                         "%s extraneous decimal point in [B] value: %s\n",
                                         "%s misplaced negative sign in [B] value: %s\n"};
constexpr ValueTextMessages rodCountMessages = {
    "%s invalid value: %s\n", "%s extraneous decimal point in lattice rod count value: %s\n",
    "%s misplaced negative sign in lattice rod count value: %s\n"};
constexpr ValueTextMessages rodDiameterMessages = {
    "%s invalid value: %s\n", "%s extraneous decimal point in lattice rod diameter value: %s\n",
    "%s misplaced negative sign in lattice rod diameter value: %s\n"};
constexpr ValueTextMessages wallMessages = {
    "%s invalid value: %s\n", "%s extraneous decimal point in wall thickness value: %s\n",
    "%s misplaced negative sign in wall thickness value: %s\n"};
constexpr ValueTextMessages floorMessages = {
    "%s invalid value: %s\n", "%s extraneous decimal point in floor thickness value: %s\n",
    "%s misplaced negative sign in floor thickness value: %s\n"};
// The /T messages name no switch.
constexpr ValueTextMessages thetaMessages = {"%s invalid value: %s\n",
                                             "%s extraneous decimal point: %s\n",
                                             "%s misplaced negative sign: %s\n"};

[[noreturn]] void reportValueText(const char* format, const std::string& text) {
  reportError(format, errorPrefix, text.c_str());
}

// The first fault of a value text's characters: digits, one '.' and a '-'
// in the first position only pass.
enum class TextFault { none, invalidCharacter, secondPoint, misplacedMinus };

TextFault valueTextFault(const std::string& text) {
  bool pointSeen = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') continue;
    if (c == '.') {
      if (pointSeen) return TextFault::secondPoint;
      pointSeen = true;
    } else if (c == '-') {
      if (i != 0) return TextFault::misplacedMinus;
    } else {
      return TextFault::invalidCharacter;
    }
  }
  return TextFault::none;
}

void checkValueText(const std::string& text, const ValueTextMessages& messages) {
  switch (valueTextFault(text)) {
    case TextFault::none:
      return;
    case TextFault::invalidCharacter:
      reportValueText(messages.invalidCharacter, text);
    case TextFault::secondPoint:
      reportValueText(messages.secondPoint, text);
    case TextFault::misplacedMinus:
      reportValueText(messages.misplacedMinus, text);
  }
}

// Reads a text that passed checkValueText as a decimal number. A text without
// digits ("", "-", ".", "-.") gives 0; one too large for a double gives an
// infinity, which the range checks refuse.
double convertValue(const std::string& text) {
  if (text.find_first_of("0123456789") == std::string::npos) return 0;
  return std::strtod(text.c_str(), nullptr);
}

// The value text: the attached text, or else the next argument, whole.
std::string takeValueText(bool attached, const std::string& attachedText,
                          const std::vector<std::string>& arguments, std::size_t& index,
                          const char* missingMessage) {
  if (attached) return attachedText;
  if (index >= arguments.size()) reportError(missingMessage, errorPrefix);
  return arguments[index++];
}

void processRadius(const std::string& text, ConeRequest& request) {
  checkValueText(text, radiusMessages);
  if (request.radius1Given && request.radius2Given) {
    reportError("%s extraneous radius value: %s\n", errorPrefix, text.c_str());
  }
  const double value = convertValue(text);
  if (std::fabs(value) > largestValue) {
    reportError("%s radius value out of range: %s\n", errorPrefix, text.c_str());
  }
  if (!request.radius1Given) {
    request.shape.radius1 = value;
    request.radius1Given = true;
  } else {
    request.shape.radius2 = value;
    request.radius2Given = true;
  }
}

// The texts and the limits of a positive value: /L, /A, /B, /D, /S and /F.
struct PositiveValue {
  const ValueTextMessages& textMessages;
  const char* repeatMessage;
  const char* notPositiveMessage;
  const char* outOfRangeMessage;
  double smallest;  // a value below it is out of range; 0 when only the sign counts
};

constexpr PositiveValue lengthValue = {lengthMessages, "%s extraneous hypercone length value: %s\n",
                                       "%s hypercone length value must be greater than zero\n",
                                       "%s hypercone length value out of range: %s\n", 0};
constexpr PositiveValue aValue = {aMessages, "%s extraneous [A] value: %s\n",
                                  "%s [A] value must be greater than zero\n",
                                  "%s [A] value out of range: %s\n", smallestAOrB};
constexpr PositiveValue bValue = {bMessages, "%s extraneous [B] value: %s\n",
                                  "%s [B] value must be greater than zero\n",
                                  "%s [B] value out of range: %s\n", smallestAOrB};
constexpr PositiveValue rodDiameterValue = {
    rodDiameterMessages, "%s extraneous lattice rod diameter value: %s\n",
    "%s lattice rod diameter value must be greater than zero\n",
    "%s lattice rod diameter value out of range: %s\n", 0};
constexpr PositiveValue wallValue = {wallMessages, "%s extraneous wall thickness value: %s\n",
                                     "%s wall thickness value must be greater than zero\n",
                                     "%s wall thickness value out of range: %s\n", 0};
constexpr PositiveValue floorValue = {floorMessages, "%s extraneous floor thickness value: %s\n",
                                      "%s floor thickness value must be greater than zero\n",
                                      "%s floor thickness value out of range: %s\n", 0};

// True when `value`, converted from `text`, is a positive number too small
// for a double: the text has no minus and a digit other than 0, yet the value
// is zero.
bool underflowed(const std::string& text, double value) {
  return value == 0 && text.find('-') == std::string::npos &&
         text.find_first_of("123456789") != std::string::npos;
}

void processPositive(const PositiveValue& kind, const std::string& text, double& value,
                     bool& given) {
  checkValueText(text, kind.textMessages);
  if (given) reportError(kind.repeatMessage, errorPrefix, text.c_str());
  value = convertValue(text);
  if (underflowed(text, value)) reportError(kind.outOfRangeMessage, errorPrefix, text.c_str());
  if (!(value > 0)) reportError(kind.notPositiveMessage, errorPrefix);
  if (value > largestValue || value < kind.smallest) {
    reportError(kind.outOfRangeMessage, errorPrefix, text.c_str());
  }
  given = true;
}

void processTheta(const std::string& text, ConeRequest& request) {
  checkValueText(text, thetaMessages);
  if (request.wish.thetaGiven) {
    reportError("%s extraneous theta angle value: %s\n", errorPrefix, text.c_str());
  }
  request.wish.wantedTheta = convertValue(text);
  if (underflowed(text, request.wish.wantedTheta)) {
    reportError("%s theta angle value out of range: %s\n", errorPrefix, text.c_str());
  }
  if (!(request.wish.wantedTheta > 0)) {
    reportError("%s theta angle value must be greater than zero\n", errorPrefix);
  }
  if (!(request.wish.wantedTheta < 90)) {
    reportError("%s theta angle value must be less than 90\n", errorPrefix);
  }
  request.wish.thetaGiven = true;
}

// True when a text that passed checkValueText has no fraction but zeros.
bool isWholeText(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos || text.find_first_not_of('0', point + 1) == std::string::npos;
}

// /W: the number of rods in each family of the lattice.
void processRodCount(const std::string& text, ConeRequest& request) {
  checkValueText(text, rodCountMessages);
  if (request.rodCountGiven) {
    reportError("%s extraneous lattice rod count value: %s\n", errorPrefix, text.c_str());
  }
  const double value = convertValue(text);
  if (!isWholeText(text) || !(value >= 3 && value <= 1000)) {
    reportError("%s lattice rod count value must be a whole number from 3 to 1000: %s\n",
                errorPrefix, text.c_str());
  }
  request.style.lattice.rodsPerFamily = static_cast<int>(value);
  request.rodCountGiven = true;
}

// /O and /V each name a file, opened at once, with messages of their own.
struct OutputNameSwitch {
  const char* extraneousFormat;  // a second name, with errorPrefix and that name
  const char* openFailure;       // the start of the message when it cannot be opened
  OutputFile ConeRequest::*file;
  bool ConeRequest::*given;
};

constexpr OutputNameSwitch declarationSwitch{
    "%s extraneous output filename: %s\n", "Error opening output file: ", &ConeRequest::outputFile,
    &ConeRequest::outputGiven};
constexpr OutputNameSwitch pictureSwitch{"%s extraneous picture filename: %s\n",
                                         "Error opening picture file: ", &ConeRequest::pictureFile,
                                         &ConeRequest::pictureGiven};

// Opens the file `name` for /O or /V. A second name opens nothing: the run
// then ends, and the first file is discarded with it.
void processOutputName(const std::string& name, const OutputNameSwitch& which,
                       ConeRequest& request) {
  OutputFile& file = request.*which.file;
  bool& given = request.*which.given;
  if (given) reportError(which.extraneousFormat, errorPrefix, name.c_str());
  if (!file.open(name)) {
    throw RunError(which.openFailure + name + "\n", true, FileReason{name, file.error()});
  }
  given = true;
}

void processName(const std::string& text, ConeRequest& request) {
  if (request.nameGiven) {
    reportError("%s extraneous object-name: %s\n", errorPrefix, text.c_str());
  }
  // The name goes into the scene as it is, so it must be one the ray tracer
  // reads there.
  if (!isSceneIdentifier(text)) {
    reportError("%s invalid object name: %s\n", errorPrefix, text.c_str());
  }
  request.style.objectName = text;
  request.nameGiven = true;
}

const char* missingValueMessage(ValueSwitch which) {
  switch (which) {
    case ValueSwitch::radius:
      return "%s radius flag missing value\n";
    case ValueSwitch::length:
      return "%s hypercone length flag missing value\n";
    case ValueSwitch::theta:
      return "%s theta angle flag missing value\n";
    case ValueSwitch::a:
      return "%s [A] value flag missing value\n";
    case ValueSwitch::b:
      return "%s [B] value flag missing value\n";
    case ValueSwitch::output:
      return "%s output filename flag missing value\n";
    case ValueSwitch::picture:
      return "%s picture filename flag missing value\n";
    case ValueSwitch::rodCount:
      return "%s lattice rod count flag missing value\n";
    case ValueSwitch::rodDiameter:
      return "%s lattice rod diameter flag missing value\n";
    case ValueSwitch::name:
      return "%s object-name flag missing value\n";
    case ValueSwitch::wall:
      return "%s wall thickness flag missing value\n";
    case ValueSwitch::floor:
      return "%s floor thickness flag missing value\n";
  }
  __builtin_unreachable();  // every switch is listed above
}

// The lattice's checks: /D only with /W, /W only with /P3 (cylinders and tori
// are the 3.x language's); and its default rod diameter.
void finishLattice(ConeRequest& request) {
  if (request.rodDiameterGiven && !request.rodCountGiven) {
    reportError("%s /D cannot be specified without /W\n", errorPrefix);
  }
  if (!request.rodCountGiven) return;
  if (!request.style.version3Syntax) {
    reportError("%s the lattice (/W) is written in the 3.x syntax only: add /P3\n", errorPrefix);
  }
  if (!request.rodDiameterGiven) {
    request.style.lattice.rodDiameter = defaultRodDiameter(request.shape);
  }
}

// A floor closes a hollow piece, which a lattice is not; its limit, the
// piece's length, is judged once the shape is settled.
void finishFloor(const ConeRequest& request) {
  if (!request.floorGiven) return;
  if (request.rodCountGiven) reportError("%s /F and /W cannot be combined\n", errorPrefix);
  if (!request.wallGiven) {
    reportError("%s the floor (/F) closes a hollow piece only: add /S\n", errorPrefix);
  }
}

// True when `radius` lies from -aValue (inclusive) up to aValue (exclusive).
bool insideWaist(double radius, double a) { return radius >= -a && radius < a; }

}  // namespace

bool valueTextPasses(ValueSwitch which, const std::string& text) {
  switch (which) {
    case ValueSwitch::output:
    case ValueSwitch::picture:
      return true;
    case ValueSwitch::name:
      return isSceneIdentifier(text);
    default:  // a number
      return valueTextFault(text) == TextFault::none;
  }
}

void processValueSwitch(ValueSwitch which, bool attached, const std::string& attachedText,
                        const std::vector<std::string>& arguments, std::size_t& index,
                        ConeRequest& request) {
  const std::string text =
      takeValueText(attached, attachedText, arguments, index, missingValueMessage(which));
  switch (which) {
    case ValueSwitch::radius:
      processRadius(text, request);
      break;
    case ValueSwitch::length:
      processPositive(lengthValue, text, request.wish.wantedLength, request.wish.lengthGiven);
      break;
    case ValueSwitch::theta:
      processTheta(text, request);
      break;
    case ValueSwitch::a:
      processPositive(aValue, text, request.shape.aValue, request.aGiven);
      break;
    case ValueSwitch::b:
      processPositive(bValue, text, request.shape.bValue, request.bGiven);
      break;
    case ValueSwitch::output:
      processOutputName(text, declarationSwitch, request);
      break;
    case ValueSwitch::picture:
      processOutputName(text, pictureSwitch, request);
      break;
    case ValueSwitch::rodCount:
      processRodCount(text, request);
      break;
    case ValueSwitch::rodDiameter:
      processPositive(rodDiameterValue, text, request.style.lattice.rodDiameter,
                      request.rodDiameterGiven);
      break;
    case ValueSwitch::name:
      processName(text, request);
      break;
    case ValueSwitch::wall:
      processPositive(wallValue, text, request.wallThickness, request.wallGiven);
      break;
    case ValueSwitch::floor:
      processPositive(floorValue, text, request.floorThickness, request.floorGiven);
      break;
  }
}

void finishRequest(ConeRequest& request) {
  if (!request.radius1Given || !request.radius2Given) {
    reportError("%s insufficient number of radius values\n", errorPrefix);
  }
  if (!request.outputGiven) reportError("%s no output filename specified\n", errorPrefix);
  if (request.shape.radius1 == request.shape.aValue ||
      request.shape.radius2 == request.shape.aValue) {
    reportError("%s radius value cannot equal [A] value\n", errorPrefix);
  }
  if (insideWaist(request.shape.radius1, request.shape.aValue) ||
      insideWaist(request.shape.radius2, request.shape.aValue)) {
    reportError("%s radius value must be greater than [A] value or less than [-A] value\n",
                errorPrefix);
  }
  if (request.shape.radius1 == request.shape.radius2) {
    reportError("%s the radius of the 1st end may not be equal to the 2nd\n", errorPrefix);
  }
  if (request.wish.thetaGiven && request.wish.lengthGiven) {
    reportError("%s theta value cannot be specified with length value\n", errorPrefix);
  }
  if (request.style.version3Syntax && request.style.betaSyntax) {
    reportError("%s /P3 and /PB cannot be combined\n", errorPrefix);
  }
  // A lattice is rods, with no wall to hollow.
  if (request.wallGiven && request.rodCountGiven) {
    reportError("%s /S and /W cannot be combined\n", errorPrefix);
  }
  finishFloor(request);
  finishLattice(request);
  // The picture moved over the declaration would leave no declaration.
  if (request.pictureGiven && request.outputFile.sharesTargetWith(request.pictureFile)) {
    reportError("%s picture filename is the output filename: %s\n", errorPrefix,
                request.pictureFile.name().c_str());
  }
}
