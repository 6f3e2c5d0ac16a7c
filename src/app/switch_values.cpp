// placeholder: to be written
#include "app/switch_values.h"
void processValueSwitch(ValueSwitch, bool, const std::string&, const std::vector<std::string>&,
                        std::size_t&, ConeRequest&) {}
void finishRequest(ConeRequest&) {}
