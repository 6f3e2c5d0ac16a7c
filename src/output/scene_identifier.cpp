// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Scene identifiers: the identifier rule and the ray tracer's reserved words.
#include "output/scene_identifier.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Every word the ray tracer 3.7 refuses as a #declare name: its keywords,
// directives and built-in functions and constants, in ascending byte order
// for the binary search below.
// Packed, not one word a line as clang-format would have it.
// clang-format off
constexpr const char* reservedWordTable[] = {
    "aa_level", "aa_threshold", "abs", "absorption", "accuracy", "acos", "acosh", "adaptive",
    "adc_bailout", "agate", "agate_turb", "albedo", "all", "all_intersections", "alpha",
    "altitude", "always_sample", "ambient", "ambient_light", "angle", "anisotropy", "aoi",
    "aperture", "append", "arc_angle", "area_illumination", "area_light", "array", "asc",
    "ascii", "asin", "asinh", "assumed_gamma", "atan", "atan2", "atanh", "autostop", "average",
    "b_spline", "background", "bezier_spline", "bicubic_patch", "bitwise_and", "bitwise_or",
    "bitwise_xor", "black_hole", "blob", "blue", "blur_samples", "bmp", "bokeh", "bounded_by",
    "box", "boxed", "bozo", "break", "brick", "brick_size", "brightness", "brilliance",
    "bump_map", "bump_size", "bumps", "camera", "case", "caustics", "ceil", "cells", "charset",
    "checker", "chr", "circular", "clipped_by", "clock", "clock_on", "collect", "color",
    "color_map", "colour", "colour_map", "component", "composite", "concat", "cone",
    "confidence", "conic_sweep", "conserve_energy", "contained_by", "control0", "control1",
    "coords", "cos", "cosh", "count", "crackle", "crand", "cube", "cubic", "cubic_spline",
    "cubic_wave", "cutaway_textures", "cylinder", "cylindrical", "datetime", "debug", "declare",
    "default", "defined", "degrees", "density", "density_file", "density_map", "dents",
    "deprecated", "df3", "difference", "diffuse", "dimension_size", "dimensions", "direction",
    "disc", "dispersion", "dispersion_samples", "dist_exp", "distance", "div",
    "double_illuminate", "dtag", "eccentricity", "else", "elseif", "emission", "end", "error",
    "error_bound", "evaluate", "exp", "expand_thresholds", "exponent", "exr", "exterior",
    "extinction", "face_indices", "facets", "fade_color", "fade_colour", "fade_distance",
    "fade_power", "falloff", "falloff_angle", "false", "fclose", "file_exists", "filter",
    "finish", "fisheye", "flatness", "flip", "floor", "focal_point", "fog", "fog_alt",
    "fog_offset", "fog_type", "fopen", "for", "form", "frequency", "fresnel", "function",
    "gamma", "gather", "gif", "global_lights", "global_settings", "gradient", "granite", "gray",
    "gray_threshold", "green", "hdr", "height_field", "hexagon", "hf_gray_16", "hierarchy",
    "hollow", "hypercomplex", "if", "ifdef", "iff", "ifndef", "image_map", "image_pattern",
    "importance", "include", "inside", "inside_vector", "int", "interior", "interior_texture",
    "internal", "interpolate", "intersection", "intervals", "inverse", "ior", "irid",
    "irid_wavelength", "isosurface", "jitter", "jpeg", "julia", "julia_fractal", "lambda",
    "lathe", "leopard", "light_group", "light_source", "linear_spline", "linear_sweep", "ln",
    "load_file", "local", "location", "log", "look_at", "looks_like", "low_error_factor",
    "macro", "magnet", "major_radius", "mandel", "map_type", "marble", "material",
    "material_map", "matrix", "max", "max_extent", "max_gradient", "max_intersections",
    "max_iteration", "max_sample", "max_trace", "max_trace_level", "maximum_reuse", "media",
    "media_attenuation", "media_interaction", "merge", "mesh", "mesh2", "mesh_camera",
    "metallic", "method", "metric", "min", "min_extent", "minimum_reuse", "mm_per_unit", "mod",
    "mortar", "natural_spline", "nearest_count", "no", "no_bump_scale", "no_image",
    "no_radiosity", "no_reflection", "no_shadow", "noise_generator", "normal", "normal_indices",
    "normal_map", "normal_vectors", "now", "number_of_sides", "number_of_tiles",
    "number_of_waves", "object", "octaves", "off", "offset", "omega", "omnimax", "on", "once",
    "onion", "open", "orient", "orientation", "orthographic", "ovus", "panoramic", "parallel",
    "parametric", "pass_through", "pattern", "pavement", "perspective", "pgm", "phase", "phong",
    "phong_size", "photons", "pi", "pigment", "pigment_map", "pigment_pattern", "planar",
    "plane", "png", "point_at", "poly", "poly_wave", "polygon", "polynomial", "pot", "pow",
    "ppm", "precision", "precompute", "premultiplied", "pretrace_end", "pretrace_start",
    "prism", "prod", "projected_through", "pwr", "quadratic_spline", "quadric", "quartic",
    "quaternion", "quick_color", "quick_colour", "quilted", "radial", "radians", "radiosity",
    "radius", "rainbow", "ramp_wave", "rand", "range", "ratio", "read", "reciprocal",
    "recursion_limit", "red", "reflection", "reflection_exponent", "refraction", "render",
    "repeat", "rgb", "rgbf", "rgbft", "rgbt", "right", "ripples", "rotate", "roughness",
    "samples", "save_file", "scale", "scallop_wave", "scattering", "seed", "select",
    "shadowless", "sin", "sine_wave", "sinh", "sint16be", "sint16le", "sint32be", "sint32le",
    "sint8", "size", "sky", "sky_sphere", "slice", "slope", "slope_map", "smooth",
    "smooth_triangle", "solid", "sor", "spacing", "specular", "sphere", "sphere_sweep",
    "spherical", "spiral1", "spiral2", "spline", "split_union", "spotlight", "spotted", "sqr",
    "sqrt", "square", "srgb", "srgbf", "srgbft", "srgbt", "statistics", "steps", "str",
    "strcmp", "strength", "strlen", "strlwr", "strupr", "sturm", "substr", "subsurface", "sum",
    "superellipsoid", "switch", "sys", "t", "tan", "tanh", "target", "text", "texture",
    "texture_list", "texture_map", "tga", "thickness", "threshold", "tiff", "tightness",
    "tile2", "tiles", "tiling", "tolerance", "toroidal", "torus", "trace", "transform",
    "translate", "translucency", "transmit", "triangle", "triangle_wave", "triangular", "true",
    "ttf", "turb_depth", "turbulence", "type", "u", "u_steps", "uint16be", "uint16le", "uint8",
    "ultra_wide_angle", "undef", "union", "up", "use_alpha", "use_color", "use_colour",
    "use_index", "utf8", "uv_indices", "uv_mapping", "uv_vectors", "v", "v_steps", "val",
    "variance", "vaxis_rotate", "vcross", "vdot", "version", "vertex_vectors", "vlength",
    "vnormalize", "vrotate", "vstr", "vturbulence", "warning", "warp", "water_level", "waves",
    "while", "width", "wood", "wrinkles", "write", "x", "xyz", "y", "yes", "z",
};
// clang-format on

bool isLetterOrUnderscore(char c) {
  // The ranges are spelled out rather than left to std::isalpha, whose answer depends on the C
  // locale and which is undefined for a negative char. A byte of 0x80 or more, as in UTF-8 text,
  // falls outside all three tests whether char is signed or not, so an accented letter is refused.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

// Kept apart from the letters because the position matters: isSceneIdentifier takes a digit
// anywhere but in first place, so "a1" passes and "1a" does not.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Must give the order the table is sorted in. std::strcmp compares bytes as unsigned char, which
// puts digits and the underscore before the small letters: "mesh2" comes before "mesh_camera", and
// "b_spline" before "background". Without this function std::binary_search would order the
// pointers by address instead of the words by their text. Equal words give false both ways round,
// which is how the search recognises a match.
bool lessThan(const char* left, const char* right) { return std::strcmp(left, right) < 0; }

}  // namespace

// Tests the length, then the characters, then the table, and returns at the first failure. The
// table comes last because its lookup relies on what the character loop has established about the
// name.
bool isSceneIdentifier(const std::string& name) {
  // The limit is inclusive: 255 characters pass and 256 do not. size() counts bytes, which equals
  // the number of characters for any name that gets through the loop below, since that admits
  // ASCII alone.
  if (name.empty() || name.size() > longestSceneIdentifier) return false;
  // Only the first character needs this stricter test; the loop below would let a leading digit
  // through, as in "2nd", while "_2nd" passes both.
  if (!isLetterOrUnderscore(name[0])) return false;
  // Runs over the whole std::string, so a zero byte inside the name is refused here too. The
  // lookup below depends on that: c_str() would be read only up to such a byte, and the part after
  // it would go unexamined.
  for (char c : name) {
    if (!isLetterOrUnderscore(c) && !isDigit(c)) return false;
  }
  // A match must be of the whole word and in the same case: "sphere" is refused, while "Sphere"
  // and "sphere1" are accepted. The search halves the table at each step, so a word added out of
  // order can hide itself or others from it, and a reserved name would then be reported as usable.
  return !std::binary_search(std::begin(reservedWordTable), std::end(reservedWordTable),
                             name.c_str(), lessThan);
}

// The span looks straight at the static table and copies nothing, so it stays valid for the whole
// run and the caller has nothing to free. Its length is taken from the array type, so it follows
// when words are added or removed.
std::span<const char* const> reservedWords() { return reservedWordTable; }
