// vesk: writes one declaration of a hypercone for the ray tracer's scene language.
#include <cstdio>
#include <string>
#include <vector>

#include "app/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  return runVesk(arguments, stdout);
}
