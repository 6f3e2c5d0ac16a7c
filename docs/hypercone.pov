// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The picture of docs/hypercone.png: a hypercone that contains its waist,
// made by vesk and rendered by the ray tracer. To remake it, in this folder:
//
//   vesk /R-2.5 /R3 /A1.2 /B1.6 /Ohypercone.inc
//   povray +Ihypercone.pov +Ohypercone.png +FN +W320 +H320 +A0.1 -D
//
// The file is written in the brace syntax, which the ray tracer reads under
// version 1.0; the rest of the scene is current syntax.
#version 3.7;
global_settings { assumed_gamma 1.0 }

#version 1.0;
#include "hypercone.inc"
#version 3.7;

camera {
   location <0, 8, -19>
   look_at <0, 3, 0>
   angle 40
}
light_source { <-8, 14, -10> color rgb 1 }
light_source { <10, 6, -4> color rgb 0.35 shadowless }
background { color rgb <0.12, 0.14, 0.2> }

plane {
   y, 0
   pigment { checker color rgb <0.78, 0.78, 0.74> color rgb <0.52, 0.54, 0.58> scale 1.5 }
   finish { diffuse 0.8 ambient 0.15 }
}

object {
   hypercone
   pigment { color rgb <0.95, 0.62, 0.22> }
   finish { diffuse 0.75 ambient 0.15 specular 0.4 roughness 0.02 }
}
