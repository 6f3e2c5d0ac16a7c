// The run sequence: banner, command line, shape, clearing line, declaration,
// statistics, farewell. Every error ends the run here, through RunError.
#include "app/run.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/cone_request.h"
#include "app/exit_status.h"
#include "app/parse_command_line.h"
#include "app/run_error.h"
#include "app/switch_values.h"
#include "app/usage.h"
#include "geometry/cone_geometry.h"
#include "geometry/evaluate_shape.h"
#include "geometry/seek_shape.h"
#include "output/declaration.h"
#include "platform/memory_stream.h"
#include "report/statistics.h"

namespace {

// Evaluates the shape by the path the request asks for. Returns false when a
// search could not meet its wish.
bool settleShape(ConeRequest& request, ConeGeometry& geometry, std::FILE* console) {
  if (request.wish.thetaGiven) return seekTheta(request.shape, request.wish, geometry, console);
  if (request.wish.lengthGiven) return seekLength(request.shape, request.wish, geometry, console);
  evaluateShape(request.shape, request.wish, geometry);
  return true;
}

// The whole declaration as text, so that the file is written in one go once
// everything else has succeeded.
std::string declarationText(const ConeRequest& request, const ConeGeometry& geometry,
                            int statWidth) {
  MemoryStream memory;
  openMemoryStream(memory);
  writeDeclaration(memory.stream, request.style, request.shape, request.wish, geometry, statWidth);
  return takeMemoryText(memory);
}

}  // namespace

int runVesk(const std::vector<std::string>& arguments, std::FILE* console) {
  printBanner(console);
  if (arguments.size() <= 1) {
    printUsage(console);
    return ExitEmptyCommandLine;
  }

  // degreesPerRadian() is computed once, on first use; the object name starts
  // as "hypercone" in ConeRequest itself.
  ConeRequest request;
  ConeGeometry geometry;
  try {
    parseCommandLine(arguments, request);
    finishRequest(request);

    const bool wishMet = settleShape(request, geometry, console);
    printClearingLine(console);
    if (!wishMet) {
      if (request.wish.thetaGiven) {
        reportError("%s theta angle value cannot be reached\n", errorPrefix);
      }
      reportError("%s hypercone length value cannot be reached\n", errorPrefix);
    }

    const int statWidth = computeStatWidth(request.shape, request.wish, geometry);
    if (!commitOutputFile(request.outputFile, declarationText(request, geometry, statWidth))) {
      throw RunError("Error writing output file: " + request.outputFile.name + "\n", false);
    }

    printConsoleStats(console, request.shape, request.wish, geometry, statWidth);
    printFarewell(console);
    return ExitSuccess;
  } catch (const RunError& error) {
    discardOutputFile(request.outputFile);
    if (error.showUsage()) printUsage(console);
    std::fputs(error.what(), console);
    return ExitError;
  } catch (...) {
    // Anything else (memory exhausted) still leaves no file behind.
    discardOutputFile(request.outputFile);
    throw;
  }
}
