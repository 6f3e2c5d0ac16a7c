// ConeRequest: everything the command line sets for one run.
//
// parseCommandLine fills it switch by switch and finishRequest applies the
// defaults and the checks that need several values; after that it is complete
// and valid, and the geometry, the declaration writer and the statistics only
// read it (the searches also replace bValue, and evaluateShape copies the
// evaluated length into wantedLength when no length was asked for).
#pragma once

#include <string>

#include "app/output_file.h"

struct ConeRequest {
  double radius1 = 0;       // signed radius of the first end; the sign picks the side of the waist
  double radius2 = 0;       // signed radius of the second end
  bool radius1Given = false;
  bool radius2Given = false;

  double aValue = 1;        // A, the waist radius; default 1
  bool aGiven = false;
  double bValue = 1;        // B; default 1, replaced by the searches
  bool bGiven = false;
  double cValue = 1;        // always 1; set by finishRequest

  double wantedLength = 0;  // /L; without /L the evaluated length is copied here
  bool lengthGiven = false;
  double wantedTheta = 0;   // /T, in degrees
  bool thetaGiven = false;

  OutputFile outputFile;    // the file named by /O, proven openable when /O is read
  bool outputGiven = false;

  std::string objectName = "hypercone";  // the name after #declare
  bool nameGiven = false;

  bool betaSyntax = false;    // /PB: end-keyword syntax instead of braces
  bool noStats = false;       // /NS: no statistics comment block in the file
  bool noBounds = false;      // /NB: no bounding sphere
  bool useClippedBy = false;  // /C: clipped_by instead of an intersection
};
