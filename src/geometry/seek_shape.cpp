// placeholder: to be written
#include "geometry/seek_shape.h"
bool seekLength(ConeRequest&, ConeGeometry&, std::FILE*) { return true; }
bool seekTheta(ConeRequest&, ConeGeometry&, std::FILE*) { return true; }
