// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The run sequence: banner, command line, shape, clearing line, declaration,
// statistics, farewell. Every error ends the run here, through RunError.
#include "app/run.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "app/cone_request.h"
#include "app/console_progress.h"
#include "app/error_stream.h"
#include "app/exit_status.h"
#include "app/info_request.h"
#include "app/lattice_refusal.h"
#include "app/parse_command_line.h"
#include "app/run_error.h"
#include "app/search_refusal.h"
#include "app/shell_refusal.h"
#include "app/switch_values.h"
#include "app/terminal_text.h"
#include "app/usage.h"
#include "geometry/cone_geometry.h"
#include "geometry/evaluate_shape.h"
#include "geometry/search/seek_shape.h"
#include "output/declaration.h"
#include "picture/side_view.h"
#include "platform/memory_stream.h"
#include "report/statistics.h"

namespace {

std::string writeErrorMessage(const OutputFile& file) {
  return "Error writing output file: " + file.name() + "\n";
}

// Gives the declaration and, with /V, the picture their new content, as one:
// both are staged before either name changes, devices and pipes are written
// first, after what the console shows so far (a device may be the console
// itself, and so may a file: /dev/stdout with the console sent to a file),
// then the picture is moved into place and the declaration, a scene's own
// file, last. A failed move of the declaration puts the old picture back;
// where even that fails, the error stream says that the picture is new.
void commitFiles(ConeRequest& request, const std::string& declaration, const std::string& picture,
                 std::FILE* console, std::FILE* errors) {
  const auto reasonOf = [](const OutputFile& file) {
    return FileReason{file.name(), file.error()};
  };
  const CommitResult result =
      request.pictureGiven
          ? commitOutputFiles({{request.pictureFile, picture}, {request.outputFile, declaration}},
                              {console, errors})
          : commitOutputFiles({{request.outputFile, declaration}}, {console, errors});
  if (result.failed == &request.pictureFile) {
    throw RunError("Error writing picture file: " + request.pictureFile.name() + "\n", false,
                   reasonOf(request.pictureFile));
  }
  if (result.failed == nullptr) return;
  RunError error(writeErrorMessage(request.outputFile), false, reasonOf(request.outputFile));
  if (result.restoreError != 0) {
    error.addNote(FileReason{
        request.pictureFile.name() + ": holds the new picture; the old one could not be put back",
        result.restoreError});
  }
  throw error;
}

// Evaluates the shape by the path the request asks for: a search, which
// replaces B with the one it found, or one evaluation with the request's B.
SeekEnd settleShape(ConeRequest& request, ConeGeometry& geometry, ConsoleProgress& progress) {
  if (!request.wish.thetaGiven && !request.wish.lengthGiven) {
    evaluateShape(request.shape, geometry);
    return SeekEnd::wishMet;
  }
  const SeekResult result = request.wish.thetaGiven
                                ? seekTheta(request.shape, request.wish, &progress)
                                : seekLength(request.shape, request.wish, &progress);
  request.shape.bValue = result.bValue;
  geometry = result.geometry;
  return result.end;
}

// The whole declaration as text, so that the file is written in one go once
// everything else has succeeded. A stream in memory that fails (memory
// exhausted) ends the run with the file's write error.
std::string declarationText(const ConeRequest& request, const ConeGeometry& geometry, int statWidth,
                            const ShellGeometry* shell) {
  // takeMemoryText throws when the stream failed, so a cut text never
  // reaches the file.
  try {
    MemoryStream memory;
    openMemoryStream(memory);
    writeDeclaration(memory.stream, request.style, request.shape, request.wish, geometry, statWidth,
                     shell);
    return takeMemoryText(memory);
  } catch (const std::bad_alloc&) {
    throw RunError(writeErrorMessage(request.outputFile), false,
                   FileReason{request.outputFile.name(), ENOMEM});
  }
}

// Settles the shape of a finished request and its wall, writes its files
// and prints its measures. Throws RunError on any fault, before a name changes.
void completeRequest(ConeRequest& request, std::FILE* console, std::FILE* errors) {
  ConeGeometry geometry;
  ConsoleProgress progress(console);
  const SeekEnd end = settleShape(request, geometry, progress);
  progress.printClearingLine();
  refuseUnmetSearch(end, request.wish);
  // Without /L the report's length is the evaluated one.
  if (!request.wish.lengthGiven) request.wish.wantedLength = geometry.coneLength;
  // Ends at one height cut no slice out of the hyperboloid: such a file
  // would hold the whole infinite surface.
  if (geometry.endHeight1 == geometry.endHeight2) {
    reportError("%s the two radii give ends at the same height\n", errorPrefix);
  }
  refuseUnreadableLattice(request.shape, geometry, request.style.lattice);

  // The wall is settled on the final shape, before anything is written.
  std::optional<ShellGeometry> settledShell;
  if (request.wallGiven) {
    settledShell =
        settleShell(request.shape, geometry, request.wallThickness, request.floorThickness);
  }
  const ShellGeometry* shell = settledShell ? &*settledShell : nullptr;

  const Lattice& lattice = request.style.lattice;
  const int statWidth = computeStatWidth(request.shape, request.wish, geometry, lattice, shell);
  // The side view shows the final evaluation, the one the declaration holds.
  const std::string picture = request.pictureGiven
                                  ? drawSideView(request.shape, geometry, request.style.objectName,
                                                 !request.style.noBounds, lattice, shell)
                                  : std::string();
  commitFiles(request, declarationText(request, geometry, statWidth, shell), picture, console,
              errors);

  printConsoleStats(console, request.shape, request.wish, geometry, statWidth, lattice, shell);
}

// Drops whatever the run has staged, so that no temporary is left behind.
void discardOutputs(ConeRequest& request) {
  request.outputFile.discard();
  request.pictureFile.discard();
}

// Writes the request's notes on the error stream, once: after the console's
// text so far when both are one file, and never on the console. They are
// written when the command line has been read, or as an error ends the run
// before, so that they come before any error message.
void writeRequestNotes(ConeRequest& request, std::FILE* console, const ErrorStream& errorStream) {
  if (request.notes.empty()) return;
  if (errorStream.stream != nullptr && !errorStream.echoMessages) std::fflush(console);
  writeNotes(errorStream, std::exchange(request.notes, {}));
}

// Shows an error that ends the run: the usage where it asks for it, the
// message on the console and, apart from it, on the error stream, with the
// reasons the system gave. Returns the run's exit status.
int reportRunError(const RunError& error, std::FILE* console, const ErrorStream& errorStream) {
  if (error.showUsage()) printUsage(console);
  std::fputs(terminalLine(error.what()).c_str(), console);
  // The console's text comes first also when both streams share one file.
  // Apart, the console is left to its own flush at the end, where a
  // failed write is still seen with its reason.
  if (!errorStream.echoMessages) std::fflush(console);
  echoMessage(errorStream, error.what());
  if (error.reason().errorNumber != 0) {
    reportReason(errorStream, error.reason().name, error.reason().errorNumber);
  }
  if (error.note().errorNumber != 0) {
    reportReason(errorStream, error.note().name, error.note().errorNumber);
  }
  return exitError;
}

}  // namespace

int runVesk(const std::vector<std::string>& arguments, std::FILE* console, std::FILE* errors) {
  // The version answer stands alone (no banner), so that a script can read
  // its first line as it is.
  const InfoRequest info = infoRequestOf(arguments);
  if (info == InfoRequest::version) {
    printVersion(console);
    return exitSuccess;
  }
  printBanner(console);
  if (arguments.size() <= 1 || info == InfoRequest::help) {
    printUsage(console);
    return info == InfoRequest::help ? exitSuccess : exitEmptyCommandLine;
  }

  const ErrorStream errorStream = errorStreamFor(console, errors);
  ConeRequest request;
  // Whatever ends the run discards what it staged, so that no temporary
  // outlives it.
  try {
    parseCommandLine(arguments, request);
    finishRequest(request);
    writeRequestNotes(request, console, errorStream);

    completeRequest(request, console, errors);
    printFarewell(console);
    return exitSuccess;
  } catch (const RunError& error) {
    discardOutputs(request);
    writeRequestNotes(request, console, errorStream);
    return reportRunError(error, console, errorStream);
  } catch (...) {
    // Anything else (memory exhausted) still leaves no temporary behind, even
    // when nothing catches it further up.
    discardOutputs(request);
    throw;
  }
}
