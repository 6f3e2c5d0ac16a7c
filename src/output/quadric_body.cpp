// placeholder: to be written
#include "output/quadric_body.h"
void writeQuadricBody(std::FILE*, bool, double, double) {}
