// placeholder: to be written
#include "app/output_file.h"
bool openOutputFile(OutputFile&, const std::string&) { return false; }
bool commitOutputFile(OutputFile&, const std::string&) { return false; }
void discardOutputFile(OutputFile&) {}
