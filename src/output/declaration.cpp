// placeholder: to be written
#include "output/declaration.h"
void writeKeywordLine(std::FILE*, bool, const char*) {}
void writeDeclaration(std::FILE*, const ConeRequest&, const ConeGeometry&, int) {}
