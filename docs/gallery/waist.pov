// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/gallery/waist.png and its side view, from the clone's root:
//
//   ./build/default/vesk /R-2.5 /R3 /A1.2 /B1.6 /P3 /Nwaist /Odocs/gallery/waist.inc /Vdocs/gallery/waist.svg
//   povray -D +Ldocs/gallery +Idocs/gallery/waist.pov +W320 +H240 +A0.1
//
// A plain piece across its waist: the first radius is negative, so that end
// lies below the waist, and the second, positive, above it.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "waist.inc"
camera {
   location <0, 8, -19>
   look_at <0, 3.2, 0>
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
   waist
   pigment { color rgb <0.95, 0.62, 0.22> }
   finish { diffuse 0.75 ambient 0.15 specular 0.4 roughness 0.02 }
}
