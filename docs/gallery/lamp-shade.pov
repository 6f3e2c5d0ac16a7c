// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// To remake docs/gallery/lamp-shade.png and its side view, from the clone's root:
//
//   ./build/default/vesk /R-5 /R-2 /L6 /S0.08 /P3 /N lamp /Odocs/gallery/lamp-shade.inc /Vdocs/gallery/lamp-shade.svg
//   povray -D +Ldocs/gallery +Idocs/gallery/lamp-shade.pov +W320 +H240 +A0.1
//
// A lamp shade: both radii are negative, so the whole piece lies below the
// waist and narrows as it rises (radii 5 and 2 would make a funnel). A
// bulb glows inside it.
#version 3.7;
global_settings { assumed_gamma 1.0 }
#include "lamp-shade.inc"
camera {
   location <0, -3, -18>
   look_at <0, 2.4, 0>
   right x*image_width/image_height
   angle 40
}
light_source { <-8, 14, -14> color rgb 0.7 }
light_source {
   <0, 3.4, 0> color rgb <1, 0.85, 0.6>
   looks_like { sphere { 0, 0.5 pigment { color rgb <1, 0.9, 0.7> } finish { emission 1 } } }
}
background { color rgb <0.12, 0.14, 0.2> }
object {
   lamp
   pigment { color rgb <0.93, 0.86, 0.7> }
   finish { diffuse 0.8 ambient 0.1 }
}
