// placeholder: to be written
#include "geometry/evaluate_shape.h"
double degreesPerRadian() { return 0; }
void evaluateShape(ConeRequest&, ConeGeometry&) {}
