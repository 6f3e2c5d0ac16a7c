// placeholder: to be written
#include "report/statistics.h"
int statDigitCount(double) { return 1; }
int computeStatWidth(const ConeRequest&, const ConeGeometry&) { return 0; }
void writeStatLine(std::FILE*, const char*, double, int) {}
void writeStatsComments(std::FILE*, const ConeRequest&, const ConeGeometry&, int) {}
void printConsoleStats(std::FILE*, const ConeRequest&, const ConeGeometry&, int) {}
