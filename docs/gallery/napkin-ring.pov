// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/gallery/napkin-ring.png and its side view, from the clone's root:
//
//   ./build/default/vesk /R-2.1 /R2.1 /A2 /L1.6 /S0.15 /P3 /Nring /Odocs/gallery/napkin-ring.inc /Vdocs/gallery/napkin-ring.svg
//   povray -D +Ldocs/gallery +Idocs/gallery/napkin-ring.pov +W320 +H240 +A0.1
//
// A napkin ring: radii of one magnitude and opposite signs give a piece
// symmetric about its waist, 1.6 long. Its wood comes from the ray tracer's
// own include files (Debian's povray-includes).
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "colors.inc"
#include "woods.inc"
#include "napkin-ring.inc"
camera {
   location <0, 6, -11>
   look_at <0, 0.9, 0>
   right x*image_width/image_height
   angle 40
}
light_source { <-8, 14, -10> color White }
light_source { <10, 6, -4> color Gray35 shadowless }
background { color rgb <0.12, 0.14, 0.2> }
plane {
   y, 0
   pigment { color rgb <0.85, 0.83, 0.78> }
   finish { diffuse 0.8 ambient 0.15 }
}
object {
   ring
   texture { T_Wood10 scale 0.6 rotate <90, 0, 20> }
   rotate <0, -25, 0>
}
