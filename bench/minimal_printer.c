/* The smallest program that starts, prints the tool's version line and
 * ends: the baseline for the tool's start-up alone (vesk --version), with no
 * arithmetic, no search and no file. */
#include <stdio.h>

int main(void) {
  fputs("vesk 1.0\n", stdout);
  return 0;
}
