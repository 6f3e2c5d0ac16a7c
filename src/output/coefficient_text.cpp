// placeholder: to be written
#include "output/coefficient_text.h"
CoefficientText splitCoefficient(double) { return {}; }
