// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/gallery/cooling-tower.png and its side view, from the clone's root:
//
//   ./build/default/vesk /R-4 /R2.8 /A2.4 /B3.5 /P3 /W36 /Ntower /Odocs/gallery/cooling-tower.inc /Vdocs/gallery/cooling-tower.svg
//   povray -D +Ldocs/gallery +Idocs/gallery/cooling-tower.pov +W320 +H240 +A0.1
//
// A cooling tower built as a lattice of straight rods: 36 of each family of
// the hyperboloid's ruling lines, and a ring at each end.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "cooling-tower.inc"
camera {
   location <0, 7, -22>
   look_at <0, 3.4, 0>
   right x*image_width/image_height
   angle 40
}
light_source { <-8, 14, -10> color rgb 1 }
light_source { <10, 6, -4> color rgb 0.35 shadowless }
background { color rgb <0.12, 0.14, 0.2> }
plane {
   y, 0
   pigment { color rgb <0.85, 0.83, 0.78> }
   finish { diffuse 0.8 ambient 0.15 }
}
object {
   tower
   pigment { color rgb <0.72, 0.45, 0.2> }
   finish { diffuse 0.75 ambient 0.15 specular 0.5 roughness 0.02 metallic }
}
