// placeholder: to be written
#include "app/parse_command_line.h"
void parseCommandLine(const std::vector<std::string>&, ConeRequest&) {}
bool matchSwitch(const char*, const std::string&) { return false; }
