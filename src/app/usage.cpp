// placeholder: to be written
#include "app/usage.h"
void printBanner(std::FILE*) {}
void printUsage(std::FILE*) {}
void printFarewell(std::FILE*) {}
void printClearingLine(std::FILE*) {}
