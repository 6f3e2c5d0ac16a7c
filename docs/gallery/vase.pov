// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/gallery/vase.png and its side view, from the clone's root:
//
//   ./build/default/vesk /R-1.8 /R2.8 /A1.2 /B2 /S0.2 /F0.3 /P3 /Nvase /Odocs/gallery/vase.inc /Vdocs/gallery/vase.svg
//   povray -D +Ldocs/gallery +Idocs/gallery/vase.pov +W320 +H240 +A0.1
//
// A hollow piece with a wall 0.2 thick and a floor 0.3 thick, a quarter cut
// away so that the cut faces (the colour of the box that cuts them) show the
// wall and the floor.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "vase.inc"
camera {
   location <5, 9, -17>
   look_at <0, 3, 0>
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
difference {
   object {
      vase
      pigment { color rgb <0.35, 0.62, 0.78> }
      finish { diffuse 0.75 ambient 0.15 specular 0.4 roughness 0.02 }
   }
   box {
      <0, -1, -4>, <4, 8, 0>
      pigment { color rgb <0.95, 0.62, 0.22> }
      finish { diffuse 0.75 ambient 0.15 }
   }
}
